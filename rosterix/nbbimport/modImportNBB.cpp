/*
 * Turns member exports into rows of the player table. XmlNaarCsv and MdbNaarCsv write the members
 * of an XML file or an Access database as semicolon lines, in the column order that ImportRegel
 * reads from a CSV file. LeesLedenCsv makes of such lines items of 11 comma-separated fields:
 * first name, infix, surname, address, postcode, place, phone, e-mail, country, gender and number.
 * Importeer merges the items into the table by number. Names that the Windows-1252 code page
 * cannot hold take a side road: MaakPassendVoorCp1252 sets them apart while the lines are adapted,
 * and ZetBewaardeNamen puts them back once the items exist.
 */
#include "modImportNBB.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Tekst.h"
#include "modLeden.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <array>
#include <pugixml.hpp>

namespace rosterix::modImportNBB {

namespace {

// An item is later split at its commas without any quoting, so a comma inside a value would shift
// each field after it. "Dijk, van" becomes "Dijk_ van"; line breaks become blanks, so that an item
// stays on one line in the reports.
QString ImportVeld(QString w) {
    w.replace(u',', u'_');
    w.replace(u'\r', u' ');
    w.replace(u'\n', u' ');
    return w;
}

// A temporary CSV line: 16 values each followed by ";".
QString ImportCsvRegel(const QStringList& waarden) {
    // Missing values are written empty, so a caller may pass fewer than 16. A ";" inside a value
    // would start a new column and becomes a comma, which ImportVeld later turns into "_".
    QString r;
    for (int i = 0; i < 16; ++i) {
        QString w = waarden.value(i);
        w.replace(u';', u',');
        r += w + u';';
    }
    return r;
}

QString ImportXmlTekst(const pugi::xml_node& n) { return QString::fromUtf8(n.text().get()); }

}  // namespace

// Strips characters from the front while their Windows-1252 byte is above MaxTekenCode, and stops
// at the first one that is not, or that has no such byte. What follows is left alone, so cleaning
// a number twice gives the same result; the lookup in ZetBewaardeNamen relies on that. A blank
// number comes back as it is.
QString SchoonNummer(const QString& nummer) {
    if (nummer.trimmed().isEmpty()) return nummer;
    QString n = nummer;
    while (!n.isEmpty()) {
        const auto b = tlm::Cp1252Byte(n[0]);
        if (!b || *b <= MaxTekenCode) break;
        n.remove(0, 1);
    }
    return n;
}

// The first blank wins over the first dot: "Heren 1.csv" gives "Heren", "Dames.xml" gives "Dames"
// and "A.B C" gives "A.B". In a line of MdbLedenbestanden this cuts off the padding and the id.
QString Subgroep(const QString& lijstTekst) {
    const qsizetype blank = lijstTekst.indexOf(u' ');
    if (blank >= 0) return lijstTekst.left(blank);
    const qsizetype punt = lijstTekst.indexOf(u'.');
    return punt >= 0 ? lijstTekst.left(punt) : lijstTekst;
}

QString TempCsvPad(const Staat& st, const QString& subgroep) {
    QString naam = subgroep + QStringLiteral(" Temp-NBBXMLtoCSV.csv");
    if (!tlm::IsEnkeleNaam(naam)) {
        // The subgroup comes from outside and may hold path characters; "A/B" becomes "A_B", so
        // that the file lands in ProgrammaMap and not in a folder below it.
        for (QChar& c : naam)
            if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) c = u'_';
        if (naam.startsWith(u'.')) naam.prepend(u'_');
    }
    return tlm::PadIn(st.ProgrammaMap, naam);
}

// Splits one line at its semicolons, with quoted fields allowed. A line that ends in ";" has one
// more, empty field: "a;b;" gives three, and a line of ImportCsvRegel gives 17. An empty line
// gives one empty field, so the result is never empty.
QStringList CsvVelden(const QString& regel) {
    QStringList velden;
    const qsizetype n = regel.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && (regel[i] == u' ' || regel[i] == u'\t')) ++i;
        QString veld;
        if (i < n && regel[i] == u'"') {
            // A quoted field runs to its closing quote; a doubled quote inside is one quote.
            for (++i; i < n; ++i) {
                if (regel[i] != u'"') {
                    veld += regel[i];
                } else if (i + 1 < n && regel[i + 1] == u'"') {
                    veld += u'"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            // Here i stands just past the closing quote, or at the end of the line when the quote
            // is never closed. Searching from i keeps a ";" inside the quotes part of the value.
            const qsizetype puntkomma = regel.indexOf(u';', i);
            veld += regel.mid(i, puntkomma < 0 ? -1 : puntkomma - i);  // what follows the quote, if anything
            i = puntkomma < 0 ? n : puntkomma;
        } else {
            const qsizetype puntkomma = regel.indexOf(u';', i);
            veld = regel.mid(i, puntkomma < 0 ? -1 : puntkomma - i);
            i = puntkomma < 0 ? n : puntkomma;
        }
        velden << veld.trimmed();
        if (i >= n) return velden;
        ++i;  // the ";"
    }
}

bool IsOverslaanRegel(const QString& csvRegel) {
    // An empty line (a spreadsheet saves one as its separators), and the export's mark line
    // "Import=Speler"; every other line is a member, an "=" in its values (an e-mail address)
    // too.
    if (tlm::IsLegeRegel(csvRegel, u';')) return true;
    // Looks at the first field after parsing, so the mark is also found when a spreadsheet has put
    // quotes around it.
    return CsvVelden(csvRegel).value(0).startsWith(QStringLiteral("Import="), Qt::CaseInsensitive);
}

// Gives nothing when the line is too short for the ticked choices; fields whose choice is not
// ticked stay empty in their place, so that an item has 11 fields whatever was chosen.
std::optional<QString> ImportRegel(const QString& csvRegel, const Keuzes& k) {
    const QStringList c = CsvVelden(csvRegel);
    // The minimum is the highest column that will be read, plus one: surname 5, phone 9, e-mail
    // 10, country 11. The tests run from low to high so that the largest need remains; with tel
    // and naw ticked, 12 columns are needed. The indexing below depends on this check.
    int nodig = 6;
    if (k.tel) nodig = 10;
    if (k.email) nodig = 11;
    if (k.naw) nodig = 12;
    if (c.size() < nodig) return std::nullopt;
    // Any other value, a small "m" too, counts as no gender. Importeer then leaves a known
    // member's gender as it is.
    const QString mv = c[1] == QStringLiteral("M") || c[1] == QStringLiteral("V") ? c[1] : QString();
    const QStringList velden = {c[2],
                                c[4],
                                c[5],
                                k.naw ? c[6] : QString(),
                                k.naw ? c[7] : QString(),
                                k.naw ? c[8] : QString(),
                                k.tel ? c[9] : QString(),
                                k.email ? c[10] : QString(),
                                k.naw ? c[11] : QString(),
                                mv,
                                SchoonNummer(c[0])};
    QString item;
    for (qsizetype i = 0; i < velden.size(); ++i) {
        if (i) item += u',';
        item += ImportVeld(velden[i]);
    }
    return item;
}

// Stops at the first line that is too short and returns false; items then holds the members before
// it, so a caller must look at the result before using the list.
bool LeesLedenCsv(const QString& tekst, const Keuzes& k, QStringList& items) {
    items.clear();
    for (const QString& r : tlm::SplitsRegels(tekst)) {
        if (IsOverslaanRegel(r)) continue;
        const auto item = ImportRegel(r, k);
        if (!item) return false;
        items << *item;
    }
    return true;
}

// Changes the lines in place and returns the names it could not adapt, keyed by cleaned number,
// for ZetBewaardeNamen. The column numbers are parameters because the caller decides the layout of
// the lines; the split at the separator knows no quotes.
QHash<QString, QStringList> MaakPassendVoorCp1252(QStringList& regels, QChar scheiding, int voornaam, int tusv, int achternaam,
                                                  int nummer, const QString& bestand, tlm::Cp1252Aanpassingen& aangepast) {
    QHash<QString, QStringList> bewaard;
    const std::array<int, 3> naamVelden{voornaam, tusv, achternaam};
    for (QString& regel : regels) {
        if (tlm::LetterlijkInCp1252(regel)) continue;
        QStringList velden = regel.split(scheiding);
        const QString wie = tlm::VoegNaamSamen({velden.value(voornaam), velden.value(tusv), velden.value(achternaam)});
        // A name part of which no letter comes near one of the file's would be left empty (the
        // member without a surname lost): it is kept as read, and said so.
        QStringList delen;
        bool houden = false;
        for (const int v : naamVelden) {
            const QString deel = velden.value(v);
            // Kept in the form an item field has, commas replaced, because ZetBewaardeNamen puts
            // the parts straight into an item.
            delen << ImportVeld(deel.trimmed());
            // One name part that has text but whose proposal comes out blank is enough to keep the
            // whole name; a part that was already empty does not count.
            houden = houden || (!deel.trimmed().isEmpty() && tlm::Cp1252Voorstel(deel).trimmed().isEmpty());
        }
        if (!houden) {
            velden = aangepast.pasVelden(bestand, velden, wie);
            regel = velden.join(scheiding);
            continue;
        }
        // The line itself still gets the proposals in all its fields; only the map carries the
        // name as read. The key is taken after this step, so it matches the number that the item
        // will get from the same line.
        for (QString& v : velden) v = tlm::Cp1252Voorstel(v);
        regel = velden.join(scheiding);
        bewaard.insert(SchoonNummer(velden.value(nummer)), delen);
        aangepast.noteerGehouden(bestand, wie,
                                 QStringLiteral("geen letter van de naam lijkt op een letter die het spelerbestand kan "
                                                "bewaren. Typ de naam opnieuw in het ledenoverzicht; tot dan kan het "
                                                "spelerbestand niet worden opgeslagen."));
    }
    return bewaard;
}

// Must run after the items are made and before Importeer. It replaces the three name fields of an
// item whose cleaned number is in the map and leaves the other fields alone.
void ZetBewaardeNamen(QStringList& items, const QHash<QString, QStringList>& bewaard) {
    if (bewaard.isEmpty()) return;
    for (QString& item : items) {
        QStringList f = item.split(u',');
        const auto it = bewaard.constFind(SchoonNummer(f.value(10)));
        if (it == bewaard.cend() || f.size() < 3) continue;
        for (int i = 0; i < 3; ++i) f[i] = it->value(i);
        item = f.join(u',');
    }
}

// Judges by tags in the raw text, without parsing. The closing ">" matters:
// "<ReportableMembersList>" alone does not count as a member. A file with no members is therefore
// Geen, and a LeagueId tag tells NBBR4 from NBBR3.
XmlSoort SoortXml(const QString& tekst) {
    if (!tekst.contains(QStringLiteral("<ReportableMember>"))) return XmlSoort::Geen;
    return tekst.contains(QStringLiteral("<LeagueId>")) ? XmlSoort::NBBR4 : XmlSoort::NBBR3;
}

bool IsLedenCsv(const QString& tekst) { return tekst.contains(QStringLiteral("Import=Speler")); }

// Opens each file with the right extension, since the extension alone does not tell the two XML
// kinds apart or a member CSV from another one. Files that cannot be read are passed over, and a
// database source or a missing folder gives an empty list.
QStringList BestandenVoorBron(const QString& map, Bron bron) {
    QStringList uit;
    const QString echteMap = tlm::ZoekPad(map);
    if (bron == Bron::Mdb || !tlm::BestaatMap(echteMap)) return uit;
    const QString ext = bron == Bron::Csv ? QStringLiteral(".csv") : QStringLiteral(".xml");
    const QDir d(echteMap);
    for (const QString& naam : d.entryList(QDir::Files, QDir::Unsorted)) {
        if (!naam.endsWith(ext, Qt::CaseInsensitive)) continue;
        const auto tekst = tlm::LeesTekstBestand(d.filePath(naam));
        if (!tekst) continue;
        const bool hoort = bron == Bron::Csv     ? IsLedenCsv(*tekst)
                           : bron == Bron::XmlR4 ? SoortXml(*tekst) == XmlSoort::NBBR4
                                                 : SoortXml(*tekst) == XmlSoort::NBBR3;
        if (hoort) uit << naam;
    }
    uit.sort(Qt::CaseInsensitive);
    return uit;
}

QString GeslachtXml(const QString& woord) {
    const QString w = woord.toUpper();
    if (w == QStringLiteral("MALE") || w == QStringLiteral("MAN")) return QStringLiteral("M");
    if (w == QStringLiteral("FEMALE") || w == QStringLiteral("VROUW")) return QStringLiteral("V");
    return QString();
}

QString GeslachtMdb(const QString& woord) {
    const QString w = woord.toUpper();
    if (w == QStringLiteral("MAN")) return QStringLiteral("M");
    if (w == QStringLiteral("VROUW")) return QStringLiteral("V");
    return QString();
}

// Returns nothing when the file cannot be read or parsed or has no list name; a list without
// members gives an empty result instead. The list's name goes out through naam.
std::optional<QStringList> XmlNaarCsv(const QString& pad, XmlSoort soort, QString& naam) {
    naam.clear();
    const auto tekst = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    if (!tekst) return std::nullopt;
    const QByteArray utf8 = tekst->toUtf8();
    pugi::xml_document doc;
    // The text has already been decoded and is encoded again as UTF-8, so the encoding is given
    // outright rather than left to the file's own declaration.
    if (!doc.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), pugi::parse_default, pugi::encoding_utf8))
        return std::nullopt;
    const pugi::xpath_node naamKnoop = doc.select_node("/ReportableMembersList/Name");
    if (!naamKnoop) return std::nullopt;
    naam = ImportXmlTekst(naamKnoop.node());
    QStringList regels;
    for (const pugi::xpath_node& x : doc.select_nodes("/ReportableMembersList/Members/ReportableMember")) {
        QStringList w(16);
        QString tel1, tel2;
        if (soort == XmlSoort::NBBR4) {
            const pugi::xml_node m = x.node();
            const auto t = [&m](const char* n) { return ImportXmlTekst(m.child(n)); };
            w[0] = t("LeagueId");
            w[1] = GeslachtXml(t("Geslacht"));
            w[2] = t("Voornaam");
            w[3] = t("Voorletters");
            w[4] = t("Tussenvoegsel");
            w[5] = t("Achternaam");
            w[6] = t("Adres");
            w[7] = t("Postcode");
            w[8] = t("Plaats");
            tel1 = t("Telefoon1");
            tel2 = t("Telefoon2");
            w[10] = t("Email");
            // Blanks become underscores so the words stay together as one surname: "Partner van
            // Jan" becomes "Partner_van_Jan".
            if (w[5].left(7).trimmed().toUpper() == QStringLiteral("PARTNER") && w[5].contains(u' '))
                w[5].replace(u' ', u'_');
        } else {
            // This kind is read by the position of the child, not by its tag. An empty element
            // still takes up a position; comments and white space between elements do not, because
            // parse_default drops them. Positions without a case are skipped.
            int pos = 0;
            for (const pugi::xml_node& c : x.node().children()) {
                const QString v = ImportXmlTekst(c);
                switch (++pos) {
                    case 1: w[5] = v; break;
                    case 2: w[6] = v; break;
                    case 4: w[0] = v; break;
                    case 5: w[10] = v; break;
                    case 7: w[1] = GeslachtXml(v); break;
                    case 9: w[8] = v; break;
                    case 10: w[7] = v; break;
                    case 11: tel1 = v; break;
                    case 12: tel2 = v; break;
                    case 13: w[4] = v; break;
                    case 14: w[3] = v; break;
                    case 15: w[2] = v; break;
                    default: break;
                }
            }
        }
        // The second phone number goes first; the first serves only when the second is blank.
        w[9] = tel2.trimmed().isEmpty() ? tel1 : tel2;
        w[0] = SchoonNummer(w[0]);
        regels << ImportCsvRegel(w);
    }
    return regels;
}

// Each line is the file's name, 50 blanks and its id. The id travels in the text itself: MdbId
// reads it back from behind the last blank. When the database does not open, fout stays empty.
std::optional<QStringList> MdbLedenbestanden(const platform::AccessBron& db, QString* fout) {
    if (fout) fout->clear();
    if (!db.open()) return std::nullopt;
    const auto t = db.leesTabel(QStringLiteral("ledenbestanden"));
    if (fout) *fout = t.reden();
    if (!t || t->rijen.empty()) return std::nullopt;
    QStringList uit;
    for (size_t i = 0; i < t->rijen.size(); ++i)
        uit << t->waarde(i, QStringLiteral("bestandsnaam")) + QString(50, u' ') +
                   tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(t->waarde(i, QStringLiteral("id")))), 3);
    return uit;
}

// Without a blank lastIndexOf gives -1, so the whole text is read as the number.
long MdbId(const QString& lijstTekst) {
    const QString t = lijstTekst.trimmed();
    return tlm::GeheelDeel64(tlm::Val(t.mid(t.lastIndexOf(u' ') + 1)));
}

std::optional<QStringList> MdbNaarCsv(const platform::AccessBron& db, long id, QString* fout) {
    if (fout) fout->clear();
    if (!db.open()) return std::nullopt;
    auto t = db.leesTabel(QStringLiteral("leden"));
    if (fout) *fout = t.reden();
    if (!t) return std::nullopt;
    // Keeps the members of the chosen file that have a surname and a status other than
    // "Overleden"; a null status drops the row as well.
    const auto houd = [id](const platform::AccessTabel& tab, size_t r) {
        const QString status = tab.waarde(r, QStringLiteral("status"));
        return tlm::GeheelDeel64(tlm::Val(tab.waarde(r, QStringLiteral("bestand")))) == id &&
               !tab.waarde(r, QStringLiteral("achternaam")).isEmpty() && !status.isNull() &&
               status != QStringLiteral("Overleden");
    };
    platform::AccessTabel leden = t->filter(houd);
    // No members left counts as failure here, unlike in XmlNaarCsv, which returns an empty list.
    if (leden.rijen.empty()) return std::nullopt;
    leden.sorteer(QStringLiteral("achternaam"));
    QStringList regels;
    for (size_t r = 0; r < leden.rijen.size(); ++r) {
        const auto v = [&](const char* k) { return leden.waarde(r, QString::fromLatin1(k)); };
        const QString tel2 = v("telefoon2");
        regels << ImportCsvRegel({SchoonNummer(v("bondsnummer")), GeslachtMdb(v("geslacht")), v("voornaam"),
                                  v("voorletters"), v("tussenvoegsel"), v("achternaam"), v("adres"), v("postcode"),
                                  v("plaats"), tel2.trimmed().isEmpty() ? v("telefoon1") : tel2, v("email")});
    }
    return regels;
}

// Makes numbers comparable that differ only in leading zeros: "00123" and "123" both give "123",
// and "000" gives "0". A number with any other character in it is only trimmed, so "A012" keeps
// its zero.
QString VergelijkNummer(const QString& nummer) {
    QString n = nummer.trimmed();
    bool cijfers = !n.isEmpty();
    for (QChar c : n) cijfers = cijfers && c.isDigit();
    if (!cijfers) return n;
    while (n.size() > 1 && n.startsWith(u'0')) n.remove(0, 1);
    return n;
}

// Works straight on st.SpelerTabel, without undoing anything when keys run out halfway. Only
// members of ImportGroep are matched; the same number in another group does not stop a new row
// from being added.
Uitkomst Importeer(Staat& st, const QStringList& items, const QString& subgroep) {
    Uitkomst u;
    const QString sub = subgroep.toUpper();
    // The first member of the collecting group for each number.
    QHash<QString, size_t> aanwezig;
    for (size_t i = 0; i < st.SpelerTabel.size(); ++i) {
        const Rij& r = st.SpelerTabel[i];
        if (r[kGroep] != st.ImportGroep || r[kNBBnr].trimmed().isEmpty()) continue;
        const QString n = VergelijkNummer(r[kNBBnr]);
        // The map holds positions rather than references, since rows are added to the table
        // further on. The test before the insert keeps the first member; QHash would otherwise
        // replace it with the last.
        if (!aanwezig.contains(n)) aanwezig.insert(n, i);
    }

    // The member column of each item field after the name: an item field is empty when its
    // box was not ticked or the source does not hold it.
    static constexpr std::array<std::pair<int, int>, 7> kOverige = {
        {{3, kAdres}, {4, kPostc}, {5, kPlaats}, {6, kTelef}, {7, kEmail}, {8, kLand}, {9, kMV}}};
    const auto nieuw = [&sub](Rij& r, const QStringList& f) {
        r[kVoornaam] = f.value(0).trimmed();
        r[kTusv] = f.value(1).trimmed();
        r[kAchternaam] = f.value(2).trimmed();
        for (const auto& [veld, kolom] : kOverige) r[kolom] = f.value(veld).trimmed();
        r[kNBBgr] = sub;
    };
    // A refresh takes what the source gives and keeps the rest: an unticked box, a field the
    // source does not hold or one it leaves empty never empties what the member has. The
    // name is taken whole, but never without a surname (a member without one is lost).
    const auto ververs = [&sub](Rij& r, const QStringList& f) {
        if (!f.value(2).trimmed().isEmpty()) {
            r[kVoornaam] = f.value(0);
            r[kTusv] = f.value(1);
            r[kAchternaam] = f.value(2);
        }
        for (const auto& [veld, kolom] : kOverige)
            if (!f.value(veld).trimmed().isEmpty()) r[kolom] = f.value(veld);
        // The subgroup is overwritten on each refresh, so a member found in two files ends up with
        // that of the file imported last.
        r[kNBBgr] = sub;
    };
    // Numbers added during this call. A second item with such a number goes to overgeslagen and
    // the first one's values stay; a member who was there before the call is refreshed by each
    // item that has his number.
    QSet<QString> dezeFile;
    bool keysOp = false;
    for (const QString& item : items) {
        if (item.trimmed().isEmpty()) continue;
        const QStringList f = item.split(u',');
        const QString nummer = f.value(10).trimmed();
        if (nummer.isEmpty()) {
            u.nietVerwerkt << item;
            continue;
        }
        const QString sleutel = VergelijkNummer(nummer);
        if (const auto it = aanwezig.constFind(sleutel); it != aanwezig.cend()) {
            // Refreshed, also when a member added from this file holds the number already.
            if (dezeFile.contains(sleutel)) {
                u.overgeslagen << item;
                continue;
            }
            ververs(st.SpelerTabel[*it], f);
            ++u.ververst;
            continue;
        }
        // Stands after the lookup on purpose: when the keys are used up, known members further on
        // in the list are still refreshed and only new ones are skipped.
        if (keysOp) {
            u.overgeslagen << item;
            continue;
        }
        const auto key = modLeden::VolgendeKey(st);
        if (!key) {
            keysOp = true;
            u.overgeslagen << item;
            continue;
        }
        Rij r{};
        r[kNr] = QString::number(st.SpelerTabel.size() + 1);
        r[kKey] = QString::number(*key);
        r[kGroep] = st.ImportGroep;
        nieuw(r, f);
        // The number is stored as the source writes it, leading zeros included; the shortened form
        // serves only as the key of the lookup.
        r[kNBBnr] = nummer;
        st.SpelerTabel.push_back(r);
        // Without this entry a second item with the same number would add the player again.
        aanwezig.insert(sleutel, st.SpelerTabel.size() - 1);
        dezeFile.insert(sleutel);
        ++u.toegevoegd;
    }
    return u;
}

QString NietVerwerktTekst(const Uitkomst& u) {
    return QStringLiteral("Niet verwerkte spelers ivm ontbrekend NBBnummer!\r\n") +
           u.nietVerwerkt.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Members without a number are not counted here; NietVerwerktTekst reports those. The list of
// skipped items appears only when there are any.
QString TellingTekst(const Uitkomst& u) {
    QString t = QStringLiteral("Aantal spelers geupdate (ververst): ") + QString::number(u.ververst) +
                QStringLiteral("\r\nAantal nieuwe spelers toegevoegd: ") + QString::number(u.toegevoegd);
    if (!u.overgeslagen.isEmpty())
        t += QStringLiteral("\r\nAantal spelers niet verwerkt: ") + QString::number(u.overgeslagen.size()) +
             QStringLiteral("\r\n") + u.overgeslagen.join(QStringLiteral("\r\n"));
    return t;
}

}  // namespace rosterix::modImportNBB
