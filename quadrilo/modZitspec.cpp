/*
 * Loads a session into Staat from two sources: the guide-card CSV with pairs and rounds, and the
 * result XML with names and the kind of match. The XML comes first where it is used, because its
 * cup flag decides how the CSV rounds are laid out and its names go into the lists and the
 * heading. LeesGidsbriefjesCSV checks the whole CSV before a loader fills a table from it. Each of
 * the three CSV loaders then fills LijnInfoTabel, the pair lists, Zitspec and the heading, in that
 * order, since each step reads results of the earlier ones. A failed read sets LijstenStatus to 1
 * and shows a warning.
 */
#include "modZitspec.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Tekst.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <pugixml.hpp>

namespace quadrilo::modZitspec {

namespace {

bool ZitspecIsRondeRegel(const QString& regel) {
    if (!regel.contains(u';')) return false;
    const QString v = regel.section(u';', 0, 0).trimmed();
    // Needed because all_of is true for an empty text, which would make a line starting with ";" a
    // round line.
    if (v.isEmpty()) return false;
    return std::all_of(v.begin(), v.end(), [](QChar c) { return c.isDigit(); });
}

int ZitspecGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t.trimmed())); }

void ZitspecLeesFout(Staat& st, const QString& pad, const QString& reden) {
    st.LijstenStatus = 1;
    st.meldingen.waarschuwing(LeesfoutTekst(pad, reden));
}

// Boards of a range "a-b": b - a + 1 (0 without a "-").
int ZitspecSpellen(const QString& bereik) {
    if (!bereik.contains(u'-')) return 0;
    return ZitspecGetal(bereik.section(u'-', 1, 1)) - ZitspecGetal(bereik.section(u'-', 0, 0)) + 1;
}

// A board range "a-b" of whole numbers with 1 <= a <= b (blanks around the numbers allowed).
bool IsSpelreeks(const QString& bereik) {
    // At most three digits per number keeps toInt within range; the anchors refuse text around the
    // range, such as "1-8x".
    static const QRegularExpression vorm(QStringLiteral("^\\s*(\\d{1,3})\\s*-\\s*(\\d{1,3})\\s*$"));
    const auto m = vorm.match(bereik);
    if (!m.hasMatch()) return false;
    const int a = m.captured(1).toInt(), b = m.captured(2).toInt();
    return a >= 1 && a <= b;
}

QString ZitspecTwee(int n) { return n < 10 ? u'0' + QString::number(n) : QString::number(n); }

// The pair lists and counts from the chosen records.
void ZitspecVulLijsten(Staat& st, const std::vector<CsvRecord>& recs, bool zevenVelden) {
    st.List2.clear();
    st.List3.clear();
    for (const CsvRecord& r : recs) {
        // Readers take these fields by position: letter, padded number, label, name, session, as
        // in "A", "01", "A1", "Speler 1 - Partner", "5". The one-match loader adds two fields from
        // the XML table behind them. New fields belong at the end.
        PaarRegel e{r.letter, ZitspecTwee(r.paar), r.letter + QString::number(r.paar), LijstNaam(r.naam),
                    QString::number(r.zitting)};
        if (zevenVelden) {
            const int l = r.lijn, p = r.paar;
            e << st.ParenXML(l, p, 1) << st.ParenXML(l, p, 2);
        }
        st.List2.push_back(e);
        // The second match has entries just for lines marked "2", so VulLijnInfoTabel must have
        // run before this.
        if (st.LijnInfoTabel.waarde(r.lijn, 5) == u"2") st.List3.push_back(e);
    }
    auto volgorde = [](const PaarRegel& a, const PaarRegel& b) {
        return a[0] != b[0] ? a[0] < b[0] : a[1].toInt() < b[1].toInt();
    };
    // Numbers are compared as numbers, and a pair that occurs twice keeps its file order.
    std::stable_sort(st.List2.begin(), st.List2.end(), volgorde);
    std::stable_sort(st.List3.begin(), st.List3.end(), volgorde);
    st.AantalParen.fill(0);
    st.AantalLijnen = 0;
    for (const PaarRegel& e : st.List2) {
        const int l = e[0].at(0).unicode() - 64;
        // The list is sorted, so the last entry leaves the highest line and the highest pair
        // number. Lines A with 4 pairs and C with 5 give AantalLijnen 3 and counts 4, 0 and 5.
        st.AantalLijnen = l;
        st.AantalParen[static_cast<size_t>(l)] = e[1].toInt();
    }
}

int ZitspecHoogstePaar(const std::vector<CsvRecord>& recs) {
    int p = 0;
    for (const CsvRecord& r : recs) p = std::max(p, r.paar);
    return p;
}

void ZitspecKop(Staat& st, const QString& bron, int spellen, int zitting) {
    st.ZitKopTabel = QStringList(11);
    st.ZitKopTabel[1] = st.CompNaam;
    st.ZitKopTabel[2] = st.ZitDatum;
    st.ZitKopTabel[3] = st.VTClubNaam;
    st.ZitKopTabel[4] = bron;
    st.ZitKopTabel[5] = QString::number(spellen);
    st.ZitKopTabel[6] = QString::number(zitting);
}

std::optional<std::vector<CsvRecord>> ZitspecLees(Staat& st, const QString& pad) {
    st.LijstenStatus = 0;
    QString reden;
    auto recs = LeesGidsbriefjesCSV(pad, &reden);
    if (!recs) ZitspecLeesFout(st, pad, reden);
    return recs;
}

// Keeps the records of the chosen lines. The letters must be capitals, as in the records.
// GekozenLijnLetters gets the letters that really occur, sorted: "CAB" with a file of A and C
// becomes "AC".
std::vector<CsvRecord> ZitspecGekozen(Staat& st, const std::vector<CsvRecord>& recs, const QString& lijnen) {
    std::vector<CsvRecord> uit;
    for (const CsvRecord& r : recs)
        if (lijnen.contains(r.letter)) uit.push_back(r);
    st.GekozenLijnLetters.clear();
    for (const QString& l : LijnenInBestand(uit)) st.GekozenLijnLetters += l;
    return uit;
}

}  // namespace

QString LeesfoutTekst(const QString& pad, const QString& reden) {
    return QStringLiteral("Fout bij het lezen van CSV-bestand '") + QDir::toNativeSeparators(pad) + QStringLiteral("': ") + reden;
}

QString LijstNaam(const QString& naam) {
    QString n = naam;
    return n.replace(u'&', u'-');
}

// Three tables from t, each between its own dashes: 5 gives "-5--6--7-". A search for "-5-"
// therefore does not hit table 15.
QString DriehoekTekst(int t) {
    return u'-' + QString::number(t) + QStringLiteral("--") + QString::number(t + 1) + QStringLiteral("--") +
           QString::number(t + 2) + u'-';
}

// Reads blocks of a pair line, a heading line and one to six round lines. The first error rejects
// the whole file and puts the reason in fout, if given, so callers never get part of a file. Lines
// without ";" are skipped between blocks, but not between a pair line and its heading.
std::optional<std::vector<CsvRecord>> LeesGidsbriefjesCSV(const QString& pad, QString* fout) {
    auto mis = [&](const QString& f) -> std::optional<std::vector<CsvRecord>> {
        if (fout) *fout = f;
        return std::nullopt;
    };
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return mis(QStringLiteral("het bestand kan niet worden geopend"));
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    static const QRegularExpression label(QStringLiteral("^([A-Za-z])(\\d{1,2})$"));
    std::vector<CsvRecord> recs;
    for (qsizetype i = 0; i < regels.size();) {
        QString regel = regels[i].trimmed();
        // With the byte-order mark still in front, the label of the first pair would not match.
        if (regel.startsWith(QChar(0xFEFF))) regel.remove(0, 1);
        // (a blank line that a spreadsheet saved as its separators is a blank line)
        if (tlm::IsLegeRegel(regel, u';') || !regel.contains(u';')) {
            ++i;
            continue;
        }
        const QStringList v = regel.split(u';');
        const auto m = label.match(v[0].trimmed());
        if (!m.hasMatch()) return mis(QStringLiteral("regel ") + QString::number(i + 1) + QStringLiteral(": geen paar"));
        CsvRecord r;
        r.letter = m.captured(1).toUpper();
        // The pattern admits A to Z alone, so the line is 1 to 26 and fits the arrays of 27 used
        // further on.
        r.lijn = r.letter.at(0).unicode() - 64;
        r.paarTekst = m.captured(2);
        r.paar = r.paarTekst.toInt();
        if (r.paar < 1 || r.paar > 32) return mis(QStringLiteral("regel ") + QString::number(i + 1) + QStringLiteral(": paarnummer buiten 1-32"));
        r.naam = v.value(1).trimmed();
        // Drops the seven letters of "Zitting" from field 7: "Zitting 5" gives 5.
        r.zitting = ZitspecGetal(v.value(7).mid(7));
        ++i;
        // The words of the heading are not checked; it must have a ";" and not be a round line.
        if (i >= regels.size() || !regels[i].contains(u';') || ZitspecIsRondeRegel(regels[i]))
            return mis(QStringLiteral("regel ") + QString::number(i + 1) + QStringLiteral(": geen kopregel"));
        ++i;
        while (i < regels.size() && ZitspecIsRondeRegel(regels[i])) {
            const QString spellen = regels[i].section(u';', 6, 6);
            if (!IsSpelreeks(spellen))
                return mis(QStringLiteral("regel ") + QString::number(i + 1) + QStringLiteral(": de spellen '") + spellen +
                           QStringLiteral("' zijn geen reeks van-tot (zoals 1-8)"));
            r.rondes << regels[i++].trimmed();   // (without an editor's blanks after the line)
        }
        // Later code relies on both limits: the loaders read rondes[0] without a test, and the cup
        // layout of LeesZitlijstCSV stores each round in a table made for six.
        if (r.rondes.isEmpty() || r.rondes.size() > 6)
            return mis(QStringLiteral("paar ") + r.letter + r.paarTekst + QStringLiteral(": geen rondes of meer dan zes"));
        recs.push_back(std::move(r));
    }
    return recs;
}

QStringList LijnenInBestand(const std::vector<CsvRecord>& recs) {
    QStringList l;
    for (const CsvRecord& r : recs)
        if (!l.contains(r.letter)) l << r.letter;
    l.sort();
    return l;
}

void VulLijnInfoTabel(Staat& st, const std::vector<CsvRecord>& recs) {
    st.LijnInfoTabel.wis();
    std::array<int, 27> paren{};
    std::array<int, 27> rondes{};
    for (const CsvRecord& r : recs) {
        paren[static_cast<size_t>(r.lijn)] = std::max(paren[static_cast<size_t>(r.lijn)], r.paar);
        // Pair 1 sets the number of rounds of its line; until it is met, the first pair found
        // does. Pair 2 with 4 rounds followed by pair 1 with 2 gives 2.
        if (r.paar == 1 || rondes[static_cast<size_t>(r.lijn)] == 0) rondes[static_cast<size_t>(r.lijn)] = static_cast<int>(r.rondes.size());
    }
    for (int l = 1; l <= 26; ++l) {
        const int p = paren[static_cast<size_t>(l)];
        if (p == 0) continue;
        const int ro = rondes[static_cast<size_t>(l)];
        st.LijnInfoTabel.zet(l, 1, QString(QChar(64 + l)));
        st.LijnInfoTabel.zet(l, 2, QString::number(tlm::RondHalfEven(p / 2.0)));
        st.LijnInfoTabel.zet(l, 3, QString::number(p));
        st.LijnInfoTabel.zet(l, 4, QString::number(ro));
        // A cup line is one match whatever its length; otherwise more than two rounds means two
        // matches. Four rounds give "2", or "1" for a cup. BekerWedstrijd must therefore be set
        // before the CSV is read.
        st.LijnInfoTabel.zet(l, 5, (st.BekerWedstrijd == 1 || ro <= 2) ? QStringLiteral("1") : QStringLiteral("2"));
        if (st.BekerWedstrijd == 1)
            st.LijnInfoTabel.zet(l, 6, QStringLiteral("beker"));
        else if (!st.DriehoekTafels.value(l).isEmpty())
            st.LijnInfoTabel.zet(l, 6, QStringLiteral("driehoek"));
    }
}

// Loads the chosen lines for two matches of two rounds each.
bool LeesZitspec2wed(Staat& st, const QString& pad, const QString& gekozenLijnen) {
    const auto alle = ZitspecLees(st, pad);
    if (!alle) return false;
    VulLijnInfoTabel(st, *alle);
    const auto recs = ZitspecGekozen(st, *alle, gekozenLijnen);
    ZitspecVulLijsten(st, recs, false);
    st.Zitspec.maak(st.AantalLijnen, ZitspecHoogstePaar(recs), 2, 2);
    st.LijnGegevens.wis();
    int spellen = 0, zitting = 0;
    for (const CsvRecord& r : recs) {
        // Rounds 1 to 4 go to match 1 round 1, match 1 round 2, match 2 round 1 and match 2 round
        // 2. The pair number and name are put behind the round line, at fields 8 and 9 when it is
        // "1;5;NZ;;;;1-8;". Further rounds are not stored; RondesNietAfgedrukt reports them.
        for (int k = 0; k < std::min<int>(4, static_cast<int>(r.rondes.size())); ++k)
            st.Zitspec.zet(r.lijn, r.paar, k / 2 + 1, k % 2 + 1, r.rondes[k] + u';' + r.paarTekst + u';' + r.naam);
        const int s = ZitspecSpellen(r.rondes[0].section(u';', 6, 6));
        st.LijnGegevens.zet(r.lijn, 1, QStringLiteral("1"));
        st.LijnGegevens.zet(r.lijn, 2, QString::number(s));
        // The heading takes the first count that is not 0, in file order.
        if (spellen == 0) spellen = s;
        if (zitting == 0) zitting = r.zitting;
    }
    ZitspecKop(st, QStringLiteral("(uit TLM-CSV)"), spellen, zitting);
    return true;
}

// Loads the chosen lines as one match, with up to four rounds or six for a cup, and adds the XML
// names to the pair lists.
bool LeesZitspec1wed(Staat& st, const QString& pad, const QString& gekozenLijnen) {
    const auto alle = ZitspecLees(st, pad);
    if (!alle) return false;
    VulLijnInfoTabel(st, *alle);
    const auto recs = ZitspecGekozen(st, *alle, gekozenLijnen);
    ZitspecVulLijsten(st, recs, true);
    const int rondes = AfgedrukteRondes(st);
    st.Zitspec.maak(st.AantalLijnen, ZitspecHoogstePaar(recs), 1, rondes);
    st.LijnGegevens.wis();
    int spellen = 0, zitting = 0;
    for (const CsvRecord& r : recs) {
        for (int k = 0; k < std::min<int>(rondes, static_cast<int>(r.rondes.size())); ++k)
            st.Zitspec.zet(r.lijn, r.paar, 1, k + 1, r.rondes[k] + u';' + r.paarTekst + u';' + r.naam);
        const int s = ZitspecSpellen(r.rondes[0].section(u';', 6, 6));
        // Here column 1 is the number of the pair's last round in the file, which can lie beyond
        // the rounds stored.
        st.LijnGegevens.zet(r.lijn, 1, r.rondes.last().section(u';', 0, 0).trimmed());
        st.LijnGegevens.zet(r.lijn, 2, QString::number(s));
        if (spellen == 0) spellen = s;
        if (zitting == 0) zitting = r.zitting;
    }
    ZitspecKop(st, QStringLiteral("(uit NBB4-CSV)"), spellen, zitting);
    return true;
}

int AfgedrukteRondes(const Staat& st) { return st.BekerWedstrijd == 1 ? 6 : 4; }

// Gives the warning text for lines with more rounds than are printed, or an empty text when there
// are none. It reads GekozenLijnLetters and LijnInfoTabel, so LeesZitspec1wed or LeesZitspec2wed
// must have run first. A line A with six rounds outside a cup gives "lijn A heeft er 6".
QString RondesNietAfgedrukt(const Staat& st, const QString& csvPad, bool tweeWedstrijden) {
    const int gedrukt = tweeWedstrijden ? 4 : AfgedrukteRondes(st);
    QStringList lijnen;
    for (const QChar letter : st.GekozenLijnLetters) {
        const int l = letter.unicode() - 64;
        const int rondes = ZitspecGetal(st.LijnInfoTabel.waarde(l, 4));
        if (rondes > gedrukt)
            lijnen << QStringLiteral("lijn ") + letter + QStringLiteral(" heeft er ") + QString::number(rondes);
    }
    if (lijnen.isEmpty()) return {};
    // The XML name is derived from the CSV name and not looked up: "g.csv" gives "g.xml".
    const QString xml = QFileInfo(csvPad).completeBaseName() + QStringLiteral(".xml");
    return (tweeWedstrijden ? QStringLiteral("Bij twee wedstrijden per zitting") : QStringLiteral("Bij één wedstrijd per zitting")) +
           QStringLiteral(" worden de rondes 1 tot en met ") + QString::number(gedrukt) +
           QStringLiteral(" afgedrukt, maar ") + lijnen.join(QStringLiteral(", ")) +
           QStringLiteral(": de latere rondes staan niet op de gidsbriefjes en lijsten.\r\n\r\n"
                          "Is dit een bekerwedstrijd, lees dan eerst het uitslag-XML-bestand '") +
           xml + QStringLiteral("' met \"Kies het uitslag-XML-bestand (teamnamen)\" en kies daarna "
                                "\"Print de lijsten ... (1 wedstrijd / beker)\".");
}

// Loads each line of the file for the participant list; GekozenLijnLetters is left as it was.
bool LeesZitlijstCSV(Staat& st, const QString& pad) {
    const auto recs = ZitspecLees(st, pad);
    if (!recs) return false;
    VulLijnInfoTabel(st, *recs);
    ZitspecVulLijsten(st, *recs, false);
    const bool beker = st.BekerWedstrijd == 1;
    st.Zitspec.maak(st.AantalLijnen, ZitspecHoogstePaar(*recs), beker ? 1 : 2, beker ? 6 : 2);
    st.LijnGegevens.wis();
    int spellen = 0, zitting = 0;
    for (const CsvRecord& r : *recs) {
        for (int k = 0; k < static_cast<int>(r.rondes.size()); ++k) {
            const QString cel = r.rondes[k] + u';' + r.paarTekst + u';' + r.naam;
            // A cup keeps its rounds in one match. Otherwise round 3 opens match 2, and that is
            // where MaakZitlijst finds the second seat.
            if (beker) st.Zitspec.zet(r.lijn, r.paar, 1, k + 1, cel);
            else if (k < 4) st.Zitspec.zet(r.lijn, r.paar, k / 2 + 1, k % 2 + 1, cel);
        }
        st.LijnGegevens.zet(r.lijn, 1, QStringLiteral("1"));
        // The board count comes from pair A1 alone and stays 0 when that pair is absent.
        if (r.lijn == 1 && r.paar == 1) spellen = ZitspecSpellen(r.rondes[0].section(u';', 6, 6));
        if (zitting == 0) zitting = r.zitting;
    }
    ZitspecKop(st, QStringLiteral("(uit TLM-CSV)"), spellen, zitting);
    return true;
}

// Reads the match details, team names and player names from the result XML. The old values are
// replaced once the file has parsed, so a failed read leaves them in place.
bool LeesVTParenzitUitslagXML(Staat& st, const QString& pad) {
    st.LijstenStatus = 0;
    pugi::xml_document doc;
    // A file that does not read whole is not parsed: the part before a read error can be a
    // well-formed document that lacks teams.
    QString leesfout;
    const auto gelezen = tlm::LeesBestand(pad, &leesfout);
    const bool open = gelezen.has_value();
    const QByteArray inhoud = gelezen.value_or(QByteArray());
    const pugi::xml_parse_result r = doc.load_buffer(inhoud.constData(), static_cast<size_t>(inhoud.size()));
    if (!open || !r) {
        st.LijstenStatus = 1;
        QString tekst = QStringLiteral("Fout bij het lezen van het XML-bestand '") + QDir::toNativeSeparators(pad) +
                        QStringLiteral("'.");
        if (!open && QFileInfo::exists(pad)) tekst += QStringLiteral("\r\n") + leesfout;
        if (open) {
            // The parser gives a byte offset; the newlines before it plus one make the line
            // number.
            const int regel = static_cast<int>(inhoud.left(static_cast<qsizetype>(r.offset)).count('\n')) + 1;
            tekst += QStringLiteral("\r\nregel %1: %2").arg(regel).arg(QString::fromLatin1(r.description()));
        }
        st.meldingen.waarschuwing(tekst);
        return false;
    }
    auto tekst = [&](const char* xpath) {
        const pugi::xpath_node n = doc.select_node(xpath);
        return n ? QString::fromUtf8(n.node().child_value()).trimmed() : QString();
    };
    st.ParenXMLTabel.assign(st.ParenXMLTabel.size(), QString());
    st.BekerWedstrijd = tekst("//Movements/ReportableMovement/UniversalId").toUpper().contains(QStringLiteral("BEKER")) ? 1 : 0;
    st.CompNaam = tekst("//CompetitionName");
    st.XMLCompRondeNr = tekst("//CompetitionRoundNumber").toInt();
    st.XMLZittingNr = tekst("//SessionNumber");
    // The first ten characters drop a time behind the date. An invalid date leaves ZitDatum empty,
    // and the heading then omits it.
    const QDate d = QDate::fromString(tekst("//SessionDate").left(10), Qt::ISODate);
    static const char* maanden[] = {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
    st.ZitDatum = d.isValid() ? QString::number(d.day()) + u' ' + QString::fromLatin1(maanden[d.month() - 1]) + u' ' +
                                    QString::number(d.year())
                              : QString();
    static const QRegularExpression label(QStringLiteral("^([A-Za-z])(\\d{1,2})$"));
    for (const pugi::xpath_node& n : doc.select_nodes("//Results/ReportableSessionResult")) {
        const auto m = label.match(QString::fromUtf8(n.node().child_value("ParticipantLabel")).trimmed());
        if (!m.hasMatch()) continue;
        const int l = m.captured(1).toUpper().at(0).unicode() - 64;
        const int p = m.captured(2).toInt();
        // Each line has 33 places, 0 to 32. Pair 33 of line A would land on place 0 of line B.
        if (p < 0 || p > 32) continue;
        QString namen = QString::fromUtf8(n.node().child_value("ParticipantName"));
        namen.replace(u'&', u'-');
        // Cuts from the last "(" onward, so "X - Y (12)" becomes "X - Y" and earlier brackets
        // stay.
        if (namen.contains(u'(')) namen = namen.left(namen.lastIndexOf(u'('));
        namen = namen.trimmed();
        if (namen.toUpper().contains(QStringLiteral("ONBEKEND"))) namen.clear();
        // Three cells per pair, with the team in cell 1 and the players in cell 2: A1 uses (1 * 33
        // + 1) * 3 + 1 = 103 and 104. The team name is kept even when the players' names were
        // cleared as unknown.
        st.ParenXMLTabel[static_cast<size_t>((l * 33 + p) * 3 + 1)] = QString::fromUtf8(n.node().child_value("TeamName")).trimmed();
        st.ParenXMLTabel[static_cast<size_t>((l * 33 + p) * 3 + 2)] = namen;
    }
    return true;
}

}  // namespace quadrilo::modZitspec
