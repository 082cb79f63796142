/*
 * Manages the folders and text files of a competition, with sessions nested in rounds, and keeps
 * them in step with the tables in Staat. Paths start at CompMap, on which RondeMap and ZittingMap
 * build, so a refused name stops the work before the disk is touched. Readers parse into local
 * values and change the state at the end, while writers use atomic saves. Removal has two stages:
 * a Verwijdering is gathered and put to the user, and the locks are checked again just before the
 * folders go. Failures surface as a false result, often with LeesStatus and a warning.
 */
#include "modComp.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Contractenbestand.h"
#include "Getallen.h"
#include "Melding.h"
#include "Opstart.h"
#include "Samenopslag.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "ZitdataBestand.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "Mapverwijderen.h"
#include "modHaalSchemadata.h"
#include "modHoofdvenster.h"
#include "modZitData.h"
#include "ZittingSlot.h"

#include <QCollator>
#include <QDir>
#include <QRegularExpression>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <limits>

namespace modComp {

namespace {

QString compPadIn(const QString& map, const QString& naam) { return tlm::PadIn(map, naam); }

// Shared failure handling for the plain writers: LeesStatus 1 and a warning made from wat, the
// path and the cause. Success leaves LeesStatus alone, so callers set it to 0 beforehand if an
// earlier failure must not linger.
bool compSchrijf(Staat& st, const QString& pad, const QStringList& regels, const QString& wat) {
    QString fout;
    if (tlm::SchrijfRegelsAtomair(pad, regels, &fout)) return true;
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van ") + wat + QStringLiteral(" in '") +
                                QDir::toNativeSeparators(pad) + QStringLiteral("'.\r\n") + fout);
    return false;
}

int compGetal(const QString& t) { return tlm::GeheelDeel(tlm::Val(t)); }

}  // namespace

// The gate for competition names: a name that is not a single path component, or an unset
// CompsMap, gives nullopt. The round and session paths inherit that refusal. It only builds the
// path and does not look whether the folder exists.
std::optional<QString> CompMap(const Staat& st, const QString& competitie) {
    if (!tlm::IsEnkeleNaam(competitie) || st.CompsMap.isEmpty()) return std::nullopt;
    return compPadIn(st.CompsMap, competitie);
}

std::optional<QString> RondeMap(const Staat& st, const QString& competitie, int ronde) {
    const auto c = CompMap(st, competitie);
    if (!c) return std::nullopt;
    return compPadIn(*c, QStringLiteral("Ronde-") + QString::number(ronde));
}

// For competition Herfst, round 2, session 3 this gives Herfst/Ronde-2/Zitting-3 below CompsMap.
// The numbers are written without leading zeros and are not checked against the size of the
// competition.
std::optional<QString> ZittingMap(const Staat& st, const QString& competitie, int ronde, int zitting) {
    const auto r = RondeMap(st, competitie, ronde);
    if (!r) return std::nullopt;
    return compPadIn(*r, QStringLiteral("Zitting-") + QString::number(zitting));
}

std::optional<QString> ActieveRondeMap(const Staat& st) {
    return RondeMap(st, st.ActieveCompetitie, st.ActCompRonde);
}

void OpenCompetitieMap(Staat& st, const QString& competitie) {
    const auto cm = CompMap(st, competitie);
    if (!cm) return;
    // Its rounds are opened with it: a session of a round made anew is built beside its place
    // there, and what a save cut off before its note built goes.
    std::vector<tlm::Schrijfmap> mappen{talmoro::CompetitieSchrijfmap(*cm)};
    // The rounds are listed from the folder as found on disk, not from the count in Compdata.txt,
    // so a round folder beyond that count is opened too. If the folder is not there, the list is
    // empty and only the competition itself is passed on.
    const QString gevonden = tlm::ZoekPad(*cm);
    for (const QString& r : QDir(gevonden).entryList({QStringLiteral("Ronde-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        mappen.push_back({QDir(gevonden).filePath(r), {}});
    static_cast<void>(talmoro::MeldAlleenLezenEenmaal(st, mappen, QStringLiteral("de competitie '") + competitie + u'\''));
}

void OpenZittingMap(Staat& st, const QString& competitie, int ronde, int zitting) {
    if (const auto zm = ZittingMap(st, competitie, ronde, zitting))
        static_cast<void>(talmoro::MeldAlleenLezenEenmaal(
            st, {talmoro::ZittingSchrijfmap(*zm)}, QStringLiteral("de zitting '") + modAlgemeen::CompZittingNaam(competitie, ronde, zitting) + u'\''));
}

// Gives "Herfst Ro2", without the hyphen that ZittingTitel puts after "Ro". These titles are
// written into the line-table files, so a change of form shows up there.
QString RondeTitel(const QString& competitie, int ronde) {
    return competitie + QStringLiteral(" Ro") + QString::number(ronde);
}

QString ZittingTitel(const QString& competitie, int ronde, int zitting) {
    return competitie + QStringLiteral(" Ro-") + QString::number(ronde) + QStringLiteral(" Zit-") +
           QString::number(zitting);
}

QString VandaagTekst(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// --- Compdata.txt ---

QStringList CompdataRegels(const talmoro::TekstTabel& cd, const talmoro::CompZitTabel& t) {
    // The layout that LeesCompdata expects: name and date, five empty values, the count n, the n
    // values, three bounds and then the table. Name and date are fields 1 and 2, so they appear
    // twice. The clamp makes a table without columns write a count of 0 rather than a negative
    // one.
    const int n = std::max(cd.bovenKolom(), 0);
    QStringList r;
    r << tlm::WriteRegel().tekst(cd.waarde(0, 1)).regel() << tlm::WriteRegel().tekst(cd.waarde(0, 2)).regel();
    for (int i = 0; i < 5; ++i) r << tlm::WriteRegel().tekst(QString()).regel();
    r << tlm::WriteRegel().geheel(n).regel();
    for (int i = 1; i <= n; ++i) r << tlm::WriteRegel().tekst(cd.waarde(0, i)).regel();
    r << tlm::WriteRegel().geheel(t.rondes()).geheel(t.zittingen()).geheel(t.velden()).regel();
    // The field index runs fastest, then the session, then the round. With 2 rounds, 3 sessions
    // and 4 fields this adds 24 lines. The reader uses the same nesting, and a different order
    // would put cells in the wrong session without an error.
    for (int a = 1; a <= t.rondes(); ++a)
        for (int b = 1; b <= t.zittingen(); ++b)
            for (int c = 1; c <= t.velden(); ++c) r << tlm::WriteRegel().tekst(t.waarde(a, b, c)).regel();
    return r;
}

// Writes the tables now in memory to the folder of the given name. It does not compare that name
// with field 1 or with the active competition, so the caller must hold the right data.
bool SchrijfCompdata(Staat& st, const QString& naam) {
    st.LeesStatus = 0;
    const auto map = CompMap(st, naam);
    if (!map) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("De competitienaam '") + naam +
                                    QStringLiteral("' is geen geldige mapnaam."));
        return false;
    }
    return compSchrijf(st, compPadIn(*map, QStringLiteral("Compdata.txt")),
                       CompdataRegels(st.Competitiedata, st.CompZittingTabel), QStringLiteral("de competitiegegevens"));
}

// Parses the whole file into locals and assigns to the state after the last cell is read, which is
// how a refusal leaves everything as it was. LeesStatus 2 means there was no text to read and
// gives no message; 1 means damaged content and comes with a warning.
bool LeesCompdata(Staat& st, const QString& naam) {
    st.LeesStatus = 0;
    const auto map = CompMap(st, naam);
    const QString pad = map ? compPadIn(*map, QStringLiteral("Compdata.txt")) : QString();
    const auto inhoud = map ? tlm::LeesTekstBestand(pad) : std::nullopt;
    if (!inhoud) {
        st.LeesStatus = 2;
        return false;
    }
    tlm::ItemLezer lz(*inhoud);
    // A damaged file is named with its line; the state keeps what it held before.
    const auto fout = [&](int regel, const QString& reden) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het inlezen van het competitiebestand ") +
                                    QDir::toNativeSeparators(tlm::ZoekPad(pad)) + QStringLiteral(", regel ") +
                                    QString::number(regel) + QStringLiteral(":\r\n") + reden +
                                    QStringLiteral("\r\n\r\nDe competitie wordt niet ingelezen."));
        return false;
    };
    // No value holds a quote: an odd number of them is a file cut inside a value.
    if (inhoud->count(u'"') % 2 != 0)
        return fout(static_cast<int>(tlm::SplitsRegels(*inhoud).size()),
                    QStringLiteral("het bestand is afgebroken midden in een waarde."));
    const auto kop = lz.volgende(7);
    if (!kop) return fout(lz.regelNummer(), QStringLiteral("het bestand eindigt voor het aantal competitiegegevens."));
    const int regelAantal = lz.regelNummer();
    const auto aantal = lz.volgende();
    // A missing count becomes -1 and so fails the same test as one that is too small. More values
    // than kCompdataWaarden are accepted and kept, up to 1000, which bounds what a damaged count
    // can make the reader fetch.
    const int n = aantal ? compGetal(*aantal) : -1;
    if (n < kCompdataWaarden || n > 1000)
        return fout(regelAantal, QStringLiteral("er staan ") + (aantal ? *aantal : QString()) +
                                     QStringLiteral(" competitiegegevens, er zijn er ") + QString::number(kCompdataWaarden) +
                                     QStringLiteral(" nodig."));
    const auto waarden = lz.volgende(n);
    if (!waarden) return fout(lz.regelNummer(), QStringLiteral("het bestand eindigt midden in de competitiegegevens."));
    const int regelGrenzen = lz.regelNummer();
    const auto grenzen = lz.volgende(3);
    if (!grenzen) return fout(lz.regelNummer(), QStringLiteral("het bestand eindigt voor het aantal rondes en zittingen."));
    // These limits are tested before the table is sized from them. At the largest accepted bounds,
    // 100 by 100 by 20, it has 200,000 cells.
    const int r = compGetal(grenzen->at(0)), z = compGetal(grenzen->at(1)), f = compGetal(grenzen->at(2));
    if (r < 1 || z < 1 || f < kVeldenPerZitting || r > 100 || z > 100 || f > 20)
        return fout(regelGrenzen, QStringLiteral("ongeldig aantal rondes, zittingen of velden (") + grenzen->join(u',') +
                                      QStringLiteral(")."));
    // The numbers of rounds and sessions (values 3 and 4) size the board and every write into
    // the table: they must be the bounds the table was written with.
    const struct {
        int waarde;
        int grens;
        const char* wat;
    } aantallen[] = {{3, r, "het aantal rondes"}, {4, z, "het aantal zittingen per ronde"}};
    for (const auto& a : aantallen) {
        const QString tekst = waarden->at(a.waarde - 1).trimmed();
        const auto getal = tlm::LeesAantal(tekst, 100);
        if (!getal || *getal != a.grens)
            return fout(regelAantal + a.waarde, QString::fromLatin1(a.wat) + QStringLiteral(" (") + tekst +
                                                    QStringLiteral(") past niet bij de grenzen van de zittingentabel op regel ") +
                                                    QString::number(regelGrenzen) + QStringLiteral(" (") + grenzen->join(u',') +
                                                    QStringLiteral(")."));
    }
    talmoro::CompZitTabel t;
    t.maak(r, z, f);
    for (int a = 1; a <= r; ++a)
        for (int b = 1; b <= z; ++b)
            for (int c = 1; c <= f; ++c) {
                const auto cel = lz.volgende();
                if (!cel) return fout(lz.regelNummer(), QStringLiteral("het bestand eindigt midden in de zittingentabel."));
                t.zet(a, b, c, *cel);
            }
    // Nothing below can refuse the file any more, so the state changes from here on. The active
    // date comes from the second heading value, which the writer fills from field 2.
    st.Competitiedata.maak(0, n);
    for (int i = 1; i <= n; ++i) st.Competitiedata(0, i) = waarden->at(i - 1);
    st.CompZittingTabel = std::move(t);
    st.ActieveCompetitieDatum = kop->at(1);
    return true;
}

// Changes memory only. Index 0 is refused even though the table starts at column 0, because
// CompdataRegels writes from 1 and a value there would not reach the file.
bool ZetCompWaarde(Staat& st, int i, const QString& waarde) {
    if (!st.Competitiedata.geldig(0, i) || i < 1) return false;
    st.Competitiedata(0, i) = waarde;
    return true;
}

// Keeps memory and file equal: the old value is read first and put back when the write fails. Note
// that SchrijfCompdata saves the complete tables, so other unsaved changes go along with this one.
bool ZetEnBewaarCompWaarde(Staat& st, const QString& naam, int i, const QString& waarde) {
    const QString oud = st.Competitiedata.waarde(0, i);
    if (!st.Competitiedata.geldig(0, i) || i < 1) return false;
    if (oud == waarde) return true;  // a choice that changes nothing writes nothing
    if (!ZetCompWaarde(st, i, waarde)) return false;
    if (SchrijfCompdata(st, naam)) return true;
    ZetCompWaarde(st, i, oud);
    return false;
}

// Field 6 of the competition data; a value of zero or less falls back to 4, the number
// VulCompetitiedata fills in for a new competition.
int SpellenPerRonde(const Staat& st) {
    const int n = compGetal(st.Competitiedata.waarde(0, 6));
    return n > 0 ? n : 4;
}

// --- PromDegr.txt ---

QStringList PromDegrRegels(int promotie, int degradatie, const QString& tekst) {
    // Numbers that are not negative get a leading space, so 2 becomes " 2" and -1 stays "-1".
    // LeesPromDegr trims the lines before it converts them.
    const auto printGetal = [](int v) { return v < 0 ? QString::number(v) : u' ' + QString::number(v); };
    return {printGetal(promotie), printGetal(degradatie), tekst};
}

bool SchrijfPromDegr(Staat& st) {
    st.LeesStatus = 0;
    const auto map = ActieveRondeMap(st);
    if (!map) {
        st.LeesStatus = 1;
        return false;
    }
    return compSchrijf(st, compPadIn(*map, QStringLiteral("PromDegr.txt")),
                       PromDegrRegels(st.StandaardPromotie, st.StandaardDegradatie, st.PromDegrString),
                       QStringLiteral("de promotie/degradatie-instellingen"));
}

// A file that cannot be read, or whose first two lines are not whole numbers, gives LeesStatus 2
// without a message. A damaged third line or text after it gives 1 and a warning. Both cases reset
// the settings to 0, 0 and an empty string, so those of a round read earlier are not applied to
// this one.
bool LeesPromDegr(Staat& st) {
    st.LeesStatus = 0;
    const auto map = ActieveRondeMap(st);
    const auto inhoud = map ? tlm::LeesTekstBestand(compPadIn(*map, QStringLiteral("PromDegr.txt"))) : std::nullopt;
    const auto regels = inhoud ? std::optional<QStringList>(tlm::SplitsRegels(*inhoud)) : std::nullopt;
    bool ok = regels && regels->size() >= 2;
    int p = 0, d = 0;
    if (ok) {
        bool a = false, b = false;
        p = regels->at(0).trimmed().toInt(&a);
        d = regels->at(1).trimmed().toInt(&b);
        ok = a && b;
    }
    // The line entries as the writer writes them: a letter and four digits each, one for every
    // line of the round, on the third line (empty when no line has its own); a file cut short
    // or without that line is damaged.
    QString reden;
    if (ok) {
        const QString tekst = regels->size() > 2 ? regels->at(2).trimmed() : QString();
        // "A1020B0010" passes as two entries and an empty line passes as none, while "A1020B00"
        // fails. Dividing the length by 5 is therefore exact wherever the number of entries is
        // used, since the comparison comes after the match.
        static const QRegularExpression ingang(QStringLiteral("^([A-Z][0-9]{4})*$"));
        const qsizetype ingangen = tekst.size() / 5;
        if (regels->size() < 3) reden = QStringLiteral("de regel met de lijnen ontbreekt");
        else if (!ingang.match(tekst).hasMatch())
            reden = QStringLiteral("regel 3 ('") + tekst + QStringLiteral("') is afgebroken");
        // The lines of the round are those of its pairs file: an entry fewer is a file cut
        // off between two entries.
        else if (const auto paren = tlm::LeesTekstBestand(compPadIn(*map, QStringLiteral("RondeSpelers.txt")));
                 ingangen > 0 && paren) {
            QString letters;
            for (const QString& item : tlm::PaarItems(*paren)) {
                const QString t = item.trimmed();
                if (!t.isEmpty() && !letters.contains(t.at(0))) letters += t.at(0);
            }
            if (ingangen < letters.size())
                reden = QStringLiteral("regel 3 ('") + tekst + QStringLiteral("') is afgebroken: de ronde heeft ") +
                        QString::number(letters.size()) + QStringLiteral(" lijnen");
        }
        // Blank lines after the third are allowed. The index counts from 0, so the message adds
        // one to name the line as an editor shows it.
        for (int i = 3; i < regels->size() && reden.isEmpty(); ++i)
            if (!regels->at(i).trimmed().isEmpty()) reden = QStringLiteral("na regel 3 staat nog regel ") + QString::number(i + 1);
    }
    if (!ok || !reden.isEmpty()) {
        // Without a reason the fault lies in the first two lines or in the file being unreadable,
        // which stays silent; a reason marks damage and is shown.
        st.LeesStatus = reden.isEmpty() ? 2 : 1;
        if (!reden.isEmpty())
            st.meldingen().waarschuwing(QStringLiteral("De promotie/degradatie-instellingen ") +
                                        QDir::toNativeSeparators(tlm::ZoekPad(compPadIn(*map, QStringLiteral("PromDegr.txt")))) +
                                        QStringLiteral(" zijn beschadigd: ") + reden +
                                        QStringLiteral(".\r\nDe standaardwaarden worden gebruikt; het bestand blijft zoals het is."));
        st.StandaardPromotie = 0;
        st.StandaardDegradatie = 0;
        st.PromDegrString.clear();
        st.PromDegrGelezen = false;
        return false;
    }
    st.StandaardPromotie = p;
    st.StandaardDegradatie = d;
    st.PromDegrString = regels->size() > 2 ? regels->at(2).trimmed() : QString();
    st.PromDegrGelezen = true;
    return true;
}

namespace {
// Never a file the line-table reader would refuse: false, said, when the table cannot be
// written so.
bool compLijnTabelSchrijfbaar(Staat& st, const QString& pad, const QString& titel) {
    const QString reden = tlm::LijnTabelSchrijffout(titel, VandaagTekst(), st.LijnTabel);
    if (reden.isEmpty()) return true;
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("De lijngegevens zijn niet geschreven in '") + QDir::toNativeSeparators(pad) +
                                QStringLiteral("':\r\n") + reden + QStringLiteral("\r\nHet bestand is niet gewijzigd."));
    return false;
}
}  // namespace

bool SchrijfRondedata(Staat& st, const QString& pad, const QString& titel) {
    st.LeesStatus = 0;
    if (!compLijnTabelSchrijfbaar(st, pad, titel)) return false;  // it stays as it was
    return compSchrijf(st, pad, modZitData::ZitdataRegels(titel, VandaagTekst(), st.LijnTabel),
                       QStringLiteral("de lijngegevens"));
}

namespace {
// The line-table file of a round or session where none reads, made with the line table in
// memory. Where nothing holds the name, it is made in one step that never replaces a file put
// there meanwhile (by the club's other computer, making the same parts): that file is then
// read and kept. A file there already that reads nothing (empty) is written over as before.
bool compMaakLijnbestand(Staat& st, const QString& pad, const QString& titel) {
    if (tlm::BestaatIets(pad)) return SchrijfRondedata(st, pad, titel);
    st.LeesStatus = 0;
    if (!compLijnTabelSchrijfbaar(st, pad, titel)) return false;
    QString fout;
    // The text is encoded before a file is made. If that fails there is no content, and the switch
    // takes the same path as a failed write, with the cause already in fout.
    const auto inhoud =
        tlm::CodeerCp1252(tlm::VoegRegelsSamen(modZitData::ZitdataRegels(titel, VandaagTekst(), st.LijnTabel))).bytes(pad, &fout);
    switch (inhoud ? tlm::MaakBestandAlsNieuw(pad, *inhoud, &fout) : tlm::NieuwBestand::Mislukt) {
    case tlm::NieuwBestand::Gemaakt:
        return true;
    case tlm::NieuwBestand::WasEr:
        // The other file counts as made only if a first value can be read from it. Otherwise it is
        // left in place and reported, because overwriting it could destroy what another computer
        // is writing.
        if (BestaatBestand(pad)) return true;
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + QDir::toNativeSeparators(pad) +
                                    QStringLiteral("' is intussen door een ander programma gemaakt, maar kan niet worden "
                                                   "gelezen. Het is niet overschreven."));
        return false;
    case tlm::NieuwBestand::Mislukt:
        break;
    }
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van de lijngegevens in '") +
                                QDir::toNativeSeparators(pad) + QStringLiteral("'.\r\n") + fout);
    return false;
}
}  // namespace

// --- New competition ---

NaamControle ControleerCompNaam(const QString& invoer, const QString& compsMap) {
    // Empty input gives neither ok nor a message, so the caller can tell "nothing typed" from a
    // refusal. Forbidden characters give a message and leave c.naam empty; a name already in use
    // gives a message with c.naam filled in.
    NaamControle c;
    QString naam = invoer.trimmed();
    if (naam.isEmpty()) return c;
    bool fout = false;
    // Control characters are refused as well as those in kVerbodenTekens: codes below 32, such as
    // a tab, and 127.
    for (const QChar ch : naam) fout = fout || ch.unicode() < 32 || ch.unicode() == 127;
    for (const QChar ch : kVerbodenTekens) fout = fout || naam.contains(ch);
    if (fout) {
        c.melding = QStringLiteral("De letters '") + kVerbodenTekens +
                    QStringLiteral("' zijn niet toegestaan in de competitienaam (") + naam +
                    QStringLiteral(").\r\n\r\nKies een andere naam.");
        return c;
    }
    // Spaces are replaced before the check on existing names, so "Herfst cup" is looked up as
    // Herfst_cup, the folder that would be made. Checking first could miss that folder.
    naam.replace(u' ', u'_');
    c.naam = naam;
    if (!tlm::IsEnkeleNaam(naam) || tlm::BestaatIets(tlm::PadIn(compsMap, naam))) {
        c.melding = QStringLiteral("Deze Competitienaam '") + naam + QStringLiteral("' bestaat al!\r\n\r\nKies een andere naam.");
        return c;
    }
    c.ok = true;
    return c;
}

QString DatumWeigering(const QString& datum) {
    if (modHoofdvenster::IsZitdatum(datum)) return QString();
    return QStringLiteral("'") + datum.trimmed() +
           QStringLiteral("' is geen datum.\r\nGeef de datum van de competitie als dag-maand-jaar, bijvoorbeeld 01-09-2026.");
}

QStringList SchemaSoorten(const QStringList& schemaIndex) {
    // Turns the headings of the movement index into the choices for a new competition, keeping
    // those with MULTI in the name. The loop starts at 1 because position 0 is not used as a
    // movement, and i is kept as the entry's own index in the text.
    QStringList r;
    QString vorigeNaam, vorigeRondes;
    bool eerste = true;
    for (int i = 1; i < schemaIndex.size(); ++i) {
        const QString& kop = schemaIndex.at(i);
        if (kop.isEmpty()) continue;
        const QString naam = kop.mid(22);
        if (!naam.toUpper().contains(QStringLiteral("MULTI"))) continue;
        const QString rondes2 = kop.mid(12, 2);
        // Only neighbours are compared, so a name with the same number of rounds is listed once as
        // long as its headings stand together. Repeats further apart would both appear.
        if (!eerste && naam == vorigeNaam && rondes2 == vorigeRondes) continue;
        eerste = false;
        vorigeNaam = naam;
        vorigeRondes = rondes2;
        // The 35 spaces set the readable name apart from a tail that other code takes apart from
        // the right. The tail is the index in four digits, the first eight characters of the
        // heading and two for the rounds, joined by hyphens. VulCompetitiedata cuts at 11 from the
        // end because 8 + 1 + 2 = 11, so a change here must be made there and in MaakStandaardLijn
        // too.
        r << naam + QStringLiteral(", ") + QString::number(compGetal(rondes2)) + QStringLiteral("-ronden") +
                 QString(35, u' ') + tlm::MetNullen(i, 4) + u'-' + kop.left(8) + u'-' + rondes2;
    }
    return r;
}

void VulCompetitiedata(Staat& st, const QString& naam, const QString& datum, const QString& schemaSoort,
                       int rondes, int zittingen) {
    // Two counts of rounds live side by side. The parameter rondes goes to field 3 and sizes the
    // session table, while AantalRondes comes from the last two characters of schemaSoort and goes
    // to field 14.
    st.AantalRondes = compGetal(schemaSoort.right(2));
    // A text shorter than the 11 characters of the tail holds no movement number, and 0 is used
    // instead.
    st.SchemaNummer = schemaSoort.size() >= 11 ? compGetal(schemaSoort.mid(schemaSoort.size() - 11, 8)) : 0;
    st.Competitiedata.maak(0, kCompdataWaarden);
    auto& cd = st.Competitiedata;
    cd(0, 1) = naam;
    cd(0, 2) = datum;
    cd(0, 3) = QString::number(rondes);
    cd(0, 4) = QString::number(zittingen);
    cd(0, 5) = schemaSoort;
    cd(0, 6) = QStringLiteral("4");
    cd(0, 10) = QStringLiteral("0");
    cd(0, 11) = QStringLiteral("0");
    cd(0, 12) = QString::number(st.SchemaNummer);
    cd(0, 14) = QString::number(st.AantalRondes);
    st.CompZittingTabel.maak(rondes, zittingen, kVeldenPerZitting);
}

// Writes the data already in memory, so VulCompetitiedata or an equivalent has to fill the tables
// first.
bool MaakCompetitie(Staat& st, const QString& naam) {
    const auto map = CompMap(st, naam);
    // Stays empty when the name is refused, because the save is then never attempted. That is why
    // the message adds the cause only if there is one.
    QString fout;
    // The folder with its competition data is made whole in one step: a power cut while it is
    // made leaves no folder that holds part of a competition, nor a name taken by nothing.
    if (!map || !tlm::SchrijfAllesAtomair(tlm::Opslag::TalmoroNieuweCompetitie,
                                          {{compPadIn(*map, QStringLiteral("Compdata.txt")),
                                            tlm::CodeerCp1252(tlm::VoegRegelsSamen(CompdataRegels(st.Competitiedata, st.CompZittingTabel)))}},
                                          &fout, *map)) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("De map van de competitie '") + naam +
                                    QStringLiteral("' kan niet worden gemaakt.") +
                                    (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout));
        return false;
    }
    st.LeesStatus = 0;
    return true;
}

// --- Folder tree ---

void MaakStandaardLijn(Staat& st) {
    // Replaces the line table in memory by a single line A with the standard number of pairs,
    // ready to be written for a round or session. Both the field 5 text and SchemaIndex must be
    // loaded first. A caller that still needs the old line table has to copy it beforehand, as
    // MaakNieuweZitting does.
    const QString soort = st.Competitiedata.waarde(0, 5);
    const int rondes = compGetal(soort.right(2));
    st.AantalRondes = rondes;
    // The first nine characters of the chosen text serve as the search key. The first heading that
    // contains it, and also agrees in pairs and rounds, supplies the number. Without such a
    // heading SchemaNummer keeps the value it had.
    const QString zoek = soort.left(9).toUpper();
    for (int i = 1; i < st.SchemaIndex.size(); ++i) {
        const QString& kop = st.SchemaIndex.at(i);
        if (kop.isEmpty() || !kop.toUpper().contains(zoek)) continue;
        if (compGetal(kop.mid(9, 2)) == st.StandaardParen && compGetal(kop.mid(12, 2)) == rondes) {
            st.SchemaNummer = compGetal(kop.left(8));
            break;
        }
    }
    const int sppr = SpellenPerRonde(st);
    st.LijnTabel.maak(1, 15);
    auto& l = st.LijnTabel;
    l(1, 1) = QStringLiteral("1");
    l(1, 2) = QStringLiteral("A");
    l(1, 3) = QString::number(st.StandaardParen);
    // The product of the two columns after it: 6 rounds of 4 give 24. Whoever changes one of the
    // three has to keep them in agreement.
    l(1, 4) = QString::number(rondes * sppr);
    l(1, 5) = QString::number(rondes);
    l(1, 6) = QString::number(sppr);
    l(1, 12) = QString::number(st.SchemaNummer);
    // SchemaNummer comes from the text of a heading yet is used here as a position in the index.
    // The range test therefore comes before the lookup, and a number outside it leaves the column
    // empty.
    l(1, 13) = st.SchemaNummer >= 0 && st.SchemaNummer < st.SchemaIndex.size()
                   ? st.SchemaIndex.at(st.SchemaNummer).mid(15, 2) : QString();
    l(1, 14) = QString::number(rondes);
    l(1, 15) = QStringLiteral("0");
}

QStringList ParenBestandRegels(int aantal) {
    // For 2 pairs the result is "A01 230 - 230", "A02 230 - 230" and an empty line; for 0 only the
    // empty line remains. Callers pass 0 when EenLijn is not zero.
    QStringList r;
    for (int p = 1; p <= aantal; ++p) r << QStringLiteral("A") + tlm::MetNullen(p, 2) + QStringLiteral(" 230 - 230");
    r << QString();
    return r;
}

tlm::Cp1252Codering ParenBestandInhoud(int aantal) { return tlm::CodeerCp1252(tlm::VoegRegelsSamen(ParenBestandRegels(aantal))); }

// A file that is already there is left alone, even an empty one, unlike the line-table files,
// which are filled again when they hold no value. A file that appears between the test and the
// write also counts as success.
bool MaakParenBestand(Staat& st, const QString& map, const QString& naam) {
    const QString pad = compPadIn(map, naam);
    if (tlm::BestaatBestand(pad)) return true;
    QString fout;
    // Only what the pairs readers read back (no more than 99 places), and never over a file
    // another computer of the club made meanwhile.
    if (tlm::MaakParenBestandAlsNieuw(pad, ParenBestandRegels(st.EenLijn == 0 ? st.StandaardParen : 0), &fout) !=
        tlm::NieuwBestand::Mislukt)
        return true;
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van ") + pad + QStringLiteral(".\r\n") + fout);
    return false;
}

// Tests for content as well as presence: the file must be readable and yield a first value. An
// empty file gives 0, which makes MaakCompetitieDelen fill it.
int BestaatBestand(const QString& pad) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    if (!inhoud) return 0;
    tlm::ItemLezer lz(*inhoud);
    return (!lz.eindeBestand() && lz.volgende()) ? 1 : 0;
}

namespace {
bool compMaakMap(Staat& st, const QString& map) {
    if (modAlgemeen::MaakMapAlsNodig(map) && tlm::BestaatMap(map)) return true;
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("De map '") + QDir::toNativeSeparators(map) +
                                QStringLiteral("' kan niet worden gemaakt."));
    return false;
}
}  // namespace

namespace {

// A round not there yet, made whole in one step: its folder with its line table and pairs and
// the folders of its sessions with theirs. A power cut while it is made leaves the round whole
// or not there (the next "OK" makes it).
bool compMaakNieuweRonde(Staat& st, const QString& competitie, int r, int zittingen, const QString& rm) {
    // Gathers the contents of all files in memory and saves them in a single call at the end, so a
    // refusal halfway through has put nothing on disk. It reports the cause but leaves LeesStatus
    // to MaakCompetitieDelen. As a side effect st.LijnTabel ends up holding the standard line.
    std::vector<tlm::TeSchrijvenBestand> bestanden;
    const auto lijnen = [&](const QString& pad, const QString& titel) {
        MaakStandaardLijn(st);
        if (const QString reden = tlm::LijnTabelSchrijffout(titel, VandaagTekst(), st.LijnTabel); !reden.isEmpty()) {
            st.meldingen().waarschuwing(QStringLiteral("De lijngegevens zijn niet geschreven in '") +
                                        QDir::toNativeSeparators(pad) + QStringLiteral("':\r\n") + reden +
                                        QStringLiteral("\r\nHet bestand is niet gewijzigd."));
            return false;
        }
        bestanden.emplace_back(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(modZitData::ZitdataRegels(titel, VandaagTekst(), st.LijnTabel))));
        return true;
    };
    const QStringList paren = ParenBestandRegels(st.EenLijn == 0 ? st.StandaardParen : 0);
    // Only what the pairs readers read back (no more than 99 places).
    if (const QString reden = tlm::ParenRegelsSchrijffout(paren); !reden.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van ") +
                                    QDir::toNativeSeparators(compPadIn(rm, QStringLiteral("RondeSpelers.txt"))) +
                                    QStringLiteral(".\r\n") + reden);
        return false;
    }
    if (!lijnen(compPadIn(rm, QStringLiteral("Rondedata.txt")), RondeTitel(competitie, r))) return false;
    bestanden.emplace_back(compPadIn(rm, QStringLiteral("RondeSpelers.txt")), tlm::CodeerCp1252(tlm::VoegRegelsSamen(paren)));
    // Each session adds two files to the two of the round, so 3 sessions make 8 files in one save.
    for (int z = 1; z <= zittingen; ++z) {
        const QString zm = compPadIn(rm, QStringLiteral("Zitting-") + QString::number(z));
        if (!lijnen(compPadIn(zm, QStringLiteral("Zitdata.txt")), ZittingTitel(competitie, r, z))) return false;
        bestanden.emplace_back(compPadIn(zm, QStringLiteral("Spelers.txt")), tlm::CodeerCp1252(tlm::VoegRegelsSamen(paren)));
    }
    QString fout;
    if (tlm::SchrijfAllesAtomair(tlm::Opslag::TalmoroCompetitieRonde, bestanden, &fout, rm)) return true;
    st.meldingen().waarschuwing(QStringLiteral("De map '") + QDir::toNativeSeparators(rm) +
                                QStringLiteral("' kan niet worden gemaakt.\r\n") + fout);
    return false;
}

}  // namespace

bool MaakCompetitieDelen(Staat& st, const QString& competitie, int rondes, int zittingen) {
    st.LeesStatus = 0;
    // Can be repeated without harm to existing data. A round that is absent is made as a whole;
    // one that has a folder is completed piece by piece, and files that already hold something are
    // kept. This second path also fills the bare folders that ZetRondes makes.
    for (int r = 1; r <= rondes; ++r) {
        const auto rm = RondeMap(st, competitie, r);
        if (rm && !tlm::BestaatIets(*rm)) {
            if (compMaakNieuweRonde(st, competitie, r, zittingen, *rm)) continue;
            st.LeesStatus = 1;
            return false;
        }
        if (!rm || !compMaakMap(st, *rm)) return false;
        const QString rd = compPadIn(*rm, QStringLiteral("Rondedata.txt"));
        if (!BestaatBestand(rd)) {
            MaakStandaardLijn(st);
            if (!compMaakLijnbestand(st, rd, RondeTitel(competitie, r))) return false;
        }
        if (!MaakParenBestand(st, *rm, QStringLiteral("RondeSpelers.txt"))) return false;
        for (int z = 1; z <= zittingen; ++z) {
            const QString zm = compPadIn(*rm, QStringLiteral("Zitting-") + QString::number(z));
            if (!compMaakMap(st, zm)) return false;
            const QString zd = compPadIn(zm, QStringLiteral("Zitdata.txt"));
            if (!BestaatBestand(zd)) {
                MaakStandaardLijn(st);
                if (!compMaakLijnbestand(st, zd, ZittingTitel(competitie, r, z))) return false;
            }
            if (!MaakParenBestand(st, zm, QStringLiteral("Spelers.txt"))) return false;
        }
    }
    return true;
}

namespace {

// The folder itself and every folder below it, without following links, in the order of
// their names with numbers by value ("Ronde-2" before "Ronde-10").
QStringList compMappenIn(const QString& map) {
    QStringList r;
    // Hidden folders are included, so a lock or results inside one are not overlooked. Links are
    // left out, which keeps the walk within this folder.
    QDirIterator it(map, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    QCollator volgorde;
    volgorde.setNumericMode(true);
    std::sort(r.begin(), r.end(), volgorde);
    // Added after sorting, so the folder itself is first whatever its name.
    r.prepend(map);
    return r;
}

// "Ronde-1 Zitting-3" for a folder of competition `competitie`.
QString compZittingNaam(const Staat& st, const QString& competitie, const QString& map) {
    const auto c = CompMap(st, competitie);
    // The folder comes in as it is spelled on disk, so the competition path is looked up the same
    // way; otherwise the relative path could come out wrong.
    const QString rel = c ? QDir(tlm::ZoekPad(*c)).relativeFilePath(map) : map;
    return QString(rel).replace(u'/', u' ');
}

// Adds what removing one folder would mean, without changing anything. The folder goes into mappen
// once, and each folder in its tree is checked for a lock (vast) and for contracts or results
// (gespeeld); one session can be in both. A folder that is not there adds nothing.
void compVoegToe(const Staat& st, const QString& competitie, const std::optional<QString>& map, Verwijdering& v) {
    if (!map || !tlm::BestaatMapOpSchijf(*map)) return;
    const QString gevonden = tlm::ZoekPad(*map);
    v.mappen << gevonden;
    for (const QString& m : compMappenIn(gevonden)) {
        const QString naam = compZittingNaam(st, competitie, m);
        if (const auto houder = tlm::ZittingHouderVan(m)) v.vast << naam + QStringLiteral(" (") + tlm::HouderTekst(*houder) + u')';
        const tlm::Speelgegevens g = tlm::SpeelgegevensVan(m);
        if (g.iets()) v.gespeeld << naam + QStringLiteral(": ") + tlm::SpeelgegevensTekst(g);
    }
}

// The folders `mappen` that are there, as they lie on disk, ready to go: nullopt (said) while
// another program holds a session in one of them. The session this program holds goes with
// its folder: its lock is let go.
std::optional<QStringList> compTeVerwijderen(Staat& st, const QList<std::optional<QString>>& mappen) {
    QStringList gevondenen;
    for (const auto& map : mappen) {
        if (!map || !tlm::BestaatMapOpSchijf(*map)) continue;
        const QString gevonden = tlm::ZoekPad(*map);
        // A session another program took up after the question stays.
        for (const QString& m : compMappenIn(gevonden))
            if (const auto houder = tlm::ZittingHouderVan(m)) {
                st.LeesStatus = 1;
                st.meldingen().waarschuwing(QStringLiteral("De map '") + QDir::toNativeSeparators(m) +
                                            QStringLiteral("' is in gebruik door ") + tlm::HouderTekst(*houder) +
                                            QStringLiteral(" en wordt niet verwijderd."));
                return std::nullopt;
            }
        gevondenen << gevonden;
    }
    // Reached only when no folder was refused, so a refusal does not cost this program its own
    // lock. Letting go happens before the caller moves the folders.
    if (const QString gehouden = st.ZittingSlot.map(); !gehouden.isEmpty() && !gevondenen.isEmpty()) {
        const auto schoon = [](const QString& p) { return QDir::cleanPath(QFileInfo(tlm::ZoekPad(p)).absoluteFilePath()); };
        const QString g = schoon(gehouden);
        for (const QString& gevonden : gevondenen) {
            const QString f = schoon(gevonden);
            // The added slash matters: without it, removing Zitting-1 would also match a lock held
            // in Zitting-10.
            if (g == f || g.startsWith(f + u'/')) st.ZittingSlot.LaatLos();
        }
    }
    return gevondenen;
}

// Removes the folders `mappen` (those there) together: one in one step (renamed aside), several
// (a session's folder in every round) gathered in `samenIn` and removed in one step; cut off,
// the next start finishes or undoes it whole.
bool compVerwijderSamen(Staat& st, const QList<std::optional<QString>>& mappen, const QString& samenIn) {
    const auto weg = compTeVerwijderen(st, mappen);
    if (!weg) return false;
    const QStringList& gevondenen = *weg;
    // Folders that are already gone count as removed, so repeating a removal succeeds.
    if (gevondenen.isEmpty()) return true;
    QString fout;
    // In one step: renamed aside, then removed; cut off, the next start finishes it.
    if (gevondenen.size() == 1 ? platform::VerwijderMapInEenStap(gevondenen.front(), st.CompsMap, &fout)
                               : platform::VerwijderMappenInEenStap(gevondenen, tlm::ZoekPad(samenIn), &fout))
        return true;
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("De map '") + QDir::toNativeSeparators(gevondenen.size() == 1 ? gevondenen.front() : samenIn) +
                                QStringLiteral("' kan niet worden verwijderd.\r\n") + fout);
    return false;
}

// Fewer rounds or sessions (`nieuw` the table and the value `waarde` of Compdata.txt field `i`):
// Compdata.txt with the new count and the folders `mappen` going, as one save, so that a kill
// or power cut leaves the old count with every folder or the new one without them (never a
// count that a folder gone is still counted in, nor folders a later larger count brings back).
// Memory changes only with the save.
bool compMinder(Staat& st, const QString& competitie, const QList<std::optional<QString>>& mappen, const talmoro::CompZitTabel& nieuw,
                int i, const QString& waarde, const QString& wat) {
    const auto comp = CompMap(st, competitie);
    if (!comp) return false;
    const auto weg = compTeVerwijderen(st, mappen);
    if (!weg) return false;
    // CompdataRegels reads from the state, so the new table and count must be in memory before the
    // file content is built. These copies undo that when the count cannot be set or the save
    // fails, and memory then matches the old file again.
    const talmoro::CompZitTabel oudeTabel = st.CompZittingTabel;
    const QString oudeWaarde = st.Competitiedata.waarde(0, i);
    st.CompZittingTabel = nieuw;
    if (!ZetCompWaarde(st, i, waarde)) {
        st.CompZittingTabel = oudeTabel;
        return false;
    }
    tlm::Samenopslag opslag;
    const QString pad = compPadIn(*comp, QStringLiteral("Compdata.txt"));
    opslag.schrijven.emplace_back(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(CompdataRegels(st.Competitiedata, st.CompZittingTabel))));
    // The folders travel in the same save as the new Compdata.txt. Removing them in a separate
    // call would bring back the moment at which count and folders disagree.
    opslag.mappenWeg = *weg;
    QString fout;
    if (tlm::SlaSamenOp(tlm::Opslag::TalmoroCompetitieMinder, opslag, &fout)) return true;
    st.CompZittingTabel = oudeTabel;
    static_cast<void>(ZetCompWaarde(st, i, oudeWaarde));
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("Het aantal ") + wat + QStringLiteral(" van de competitie '") + competitie +
                                QStringLiteral("' is niet veranderd.\r\n") + fout);
    return false;
}

// One path can yield at most one folder, so the argument for the gathering place is not used here.
bool compVerwijder(Staat& st, const std::optional<QString>& map) {
    return compVerwijderSamen(st, {map}, QString());
}
}  // namespace

// Removes the folder only: the count in field 3 and the session table stay as they are. ZetRondes
// is the way to change the count together with the folders.
bool VerwijderRonde(Staat& st, const QString& competitie, int ronde) {
    return compVerwijder(st, RondeMap(st, competitie, ronde));
}

bool VerwijderZitting(Staat& st, const QString& competitie, int rondes, int zitting) {
    // The session's folder in every round, in one step: a kill between rounds leaves no mix.
    QList<std::optional<QString>> mappen;
    // A refused competition name puts nullopt entries in this list, and the test on comp below
    // then stops before anything is removed.
    for (int r = 1; r <= rondes; ++r) mappen << ZittingMap(st, competitie, r, zitting);
    const auto comp = CompMap(st, competitie);
    return comp && compVerwijderSamen(st, mappen, *comp);
}

bool VerwijderCompetitie(Staat& st, const QString& competitie) {
    // Only a named folder directly inside CompsMap: CompMap refuses an empty name or a path.
    return compVerwijder(st, CompMap(st, competitie));
}

Verwijdering RondesWeg(const Staat& st, const QString& competitie, int n) {
    Verwijdering v;
    // The table and field 3 may differ, so the larger one is taken and no folder is missed. Going
    // from 5 rounds to 3 looks at round 5 and then round 4. This is only the preview, meant for
    // the question to the user.
    const int oud = std::max(st.CompZittingTabel.rondes(), compGetal(st.Competitiedata.waarde(0, 3)));
    for (int r = oud; r > n; --r) compVoegToe(st, competitie, RondeMap(st, competitie, r), v);
    return v;
}

Verwijdering ZittingenWeg(const Staat& st, const QString& competitie, int n) {
    Verwijdering v;
    // The rounds come from field 3 alone, the same source ZetZittingen uses for its list of
    // folders, so that question and removal cover the same rounds.
    const int rondes = compGetal(st.Competitiedata.waarde(0, 3));
    const int oud = std::max(st.CompZittingTabel.zittingen(), compGetal(st.Competitiedata.waarde(0, 4)));
    for (int r = 1; r <= rondes; ++r)
        for (int z = oud; z > n; --z) compVoegToe(st, competitie, ZittingMap(st, competitie, r, z), v);
    return v;
}

Verwijdering CompetitieWeg(const Staat& st, const QString& competitie) {
    Verwijdering v;
    compVoegToe(st, competitie, CompMap(st, competitie), v);
    return v;
}

namespace {
QString compLijst(const QStringList& namen) {
    QString t;
    for (const QString& n : namen) t += QStringLiteral("   ") + n + QStringLiteral("\r\n");
    return t;
}
// False, with a warning that names them, while another program holds one of the sessions.
bool compVrij(Staat& st, const Verwijdering& v, const QString& nietsVeranderd) {
    if (v.vast.isEmpty()) return true;
    st.LeesStatus = 1;
    st.meldingen().waarschuwing((v.vast.size() == 1 ? QStringLiteral("Deze zitting is in gebruik en kan nu niet worden verwijderd:")
                                                     : QStringLiteral("Deze zittingen zijn in gebruik en kunnen nu niet worden "
                                                                      "verwijderd:")) +
                                QStringLiteral("\r\n\r\n") + compLijst(v.vast) + QStringLiteral("\r\n") + nietsVeranderd);
    return false;
}
}  // namespace

bool VraagVerwijderen(Staat& st, const Verwijdering& v, const QString& kop, const QString& vraag,
                      const QString& nietsVeranderd) {
    // There are three outcomes. A session in use is reported and refused without a question. If
    // nothing has been played, vraag is asked with OK and Cancel. Otherwise a longer text is
    // shown, opened by kop, that lists what would be lost. True only means the user agreed; the
    // locks are tested again at removal.
    const QString crlf = QStringLiteral("\r\n");
    if (!compVrij(st, v, nietsVeranderd)) return false;
    if (v.gespeeld.isEmpty())
        return st.meldingen().vraagVerwijderen(vraag, QString(), tlm::MeldingSoort::Vraag, tlm::VerliesKnoppen::OKAnnuleren);
    const bool een = v.gespeeld.size() == 1;
    const QString tekst = kop + crlf + crlf +
                          (een ? QStringLiteral("Deze zitting bevat contracten of een uitslag; die gaan dan verloren:")
                               : QStringLiteral("Deze zittingen bevatten contracten of een uitslag; die gaan dan verloren:")) +
                          crlf + compLijst(v.gespeeld) + crlf +
                          (een ? QStringLiteral("Wilt u deze zitting echt verwijderen?")
                               : QStringLiteral("Wilt u deze zittingen echt verwijderen?"));
    return st.meldingen().vraagVerwijderen(tekst);
}

bool ZetRondes(Staat& st, const QString& map, int n) {
    // This is a reference to the table in the state, so oud is copied out before that table is
    // replaced.
    const auto& t = st.CompZittingTabel;
    const int oud = t.rondes();
    // An unchanged count and one below 1 both return true without doing anything, so true does not
    // prove that n is now the count.
    if (n == oud || n < 1) return true;
    if (!st.Competitiedata.geldig(0, kCompdataWaarden)) return false;  // no competition read
    // Checked here as well as in compMinder, because this warning lists all the sessions in use at
    // once and says that the count is unchanged.
    if (n < oud && !compVrij(st, RondesWeg(st, map, n), QStringLiteral("Het aantal competitieronden is niet veranderd.")))
        return false;
    talmoro::CompZitTabel nieuw = t;
    nieuw.behoudMaak(n, t.zittingen(), kVeldenPerZitting);
    if (n < oud) {
        QList<std::optional<QString>> weg;
        // From 5 rounds to 3 this lists Ronde-5 and Ronde-4. Memory is still untouched, and
        // compMinder changes it together with the files.
        for (int r = std::max(oud, compGetal(st.Competitiedata.waarde(0, 3))); r > n; --r) weg << RondeMap(st, map, r);
        return compMinder(st, map, weg, nieuw, 3, QString::number(n), QStringLiteral("competitieronden"));
    }
    st.CompZittingTabel = nieuw;
    bool ok = true;
    // Starts at the old count rather than one above it, so going from 2 to 4 also restores Ronde-2
    // if its folder is missing. These are bare folders; their files come from MaakCompetitieDelen.
    for (int r = std::max(1, compGetal(st.Competitiedata.waarde(0, 3))); r <= n; ++r) {
        const auto rm = RondeMap(st, map, r);
        // Because ok stands last, the next folder is still tried after one has failed. The new
        // count is saved in that case too, but the result is false.
        ok = rm && compMaakMap(st, *rm) && ok;
    }
    if (!ZetCompWaarde(st, 3, QString::number(n))) return false;
    return SchrijfCompdata(st, map) && ok;
}

bool ZetZittingen(Staat& st, const QString& map, int n) {
    const auto& t = st.CompZittingTabel;
    const int oud = t.zittingen();
    if (n == oud || n < 1) return true;
    if (!st.Competitiedata.geldig(0, kCompdataWaarden)) return false;  // no competition read
    if (n < oud && !compVrij(st, ZittingenWeg(st, map, n), QStringLiteral("Het aantal zittingen is niet veranderd.")))
        return false;
    talmoro::CompZitTabel nieuw = t;
    nieuw.behoudMaak(t.rondes(), n, kVeldenPerZitting);
    // The sessions beyond the new count, in every round, go with the new count as one save.
    QList<std::optional<QString>> weg;
    const int rondes = compGetal(st.Competitiedata.waarde(0, 3));
    // Going from 4 sessions to 3 in a competition of 2 rounds lists Zitting-4 of both rounds. When
    // the count grows there is normally nothing to list, and compMinder then just saves the larger
    // count. No folders are made for the new sessions here.
    for (int z = std::max(oud, compGetal(st.Competitiedata.waarde(0, 4))); z > n; --z)
        for (int r = 1; r <= rondes; ++r) weg << ZittingMap(st, map, r, z);
    return compMinder(st, map, weg, nieuw, 4, QString::number(n), QStringLiteral("zittingen"));
}

bool IsGespeeld(const Staat& st, const QString& map) {
    // Looks only at the first session of round 1: the fifth value of PercZit-1.txt must differ
    // from zero. A missing file or one with fewer than five values counts as not played, and
    // results in later sessions make no difference.
    const auto zm = ZittingMap(st, map, 1, 1);
    const auto inhoud = zm ? tlm::LeesTekstBestand(compPadIn(*zm, QStringLiteral("PercZit-1.txt"))) : std::nullopt;
    if (!inhoud) return false;
    tlm::ItemLezer lz(*inhoud);
    const auto vijf = lz.volgende(5);
    return vijf && tlm::LeesDecimaal(vijf->at(4)) != 0;
}

bool MaakNieuweZitting(Staat& st) {
    const auto zm = ZittingMap(st, st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting);
    if (!zm) return false;
    Verwijdering v;
    compVoegToe(st, st.ActieveCompetitie, zm, v);
    const QString naam = ZittingTitel(st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting);
    // A session that is neither in use nor played is replaced without a question, as nothing would
    // be lost.
    if (!v.vast.isEmpty() || !v.gespeeld.isEmpty()) {
        const QString kop = QStringLiteral("De zitting '") + naam +
                            QStringLiteral("' wordt verwijderd en als gewone zitting opnieuw aangemaakt.");
        if (!VraagVerwijderen(st, v, kop, kop, QStringLiteral("De zitting is niet veranderd."))) return false;
    }
    // The session's folder goes and a plain one with its line table and pairs takes its place,
    // as one save: a kill or power cut leaves the imported session whole or the plain one.
    const auto weg = compTeVerwijderen(st, {zm});
    if (!weg) return false;
    // Schema path, session path and line table are overwritten while the new session is prepared.
    // The lambda puts these three back and returns false, so each failure after this point must
    // leave through terug().
    const QString oudSchema = st.SchemaBestand, oudPad = st.ZittingPad;
    const auto oudeLijn = st.LijnTabel;
    const auto terug = [&] {
        st.SchemaBestand = oudSchema;
        st.ZittingPad = oudPad;
        st.LijnTabel = oudeLijn;
        return false;
    };
    // The order counts: the path is set, the index is read, and MaakStandaardLijn then searches
    // that index for a suitable movement.
    st.SchemaBestand = compPadIn(st.ProgrammaMap, QStringLiteral("Schemas.txt"));
    // A movement list that cannot be read is said by the reader (LeesStatus 1).
    static_cast<void>(modHaalSchemadata::LeesSchemaIndex(st));
    MaakStandaardLijn(st);
    // The folder as it lies on disk: the new one takes its place under that name.
    const QString plaats = weg->isEmpty() ? *zm : weg->front();
    const QString zitdata = compPadIn(plaats, QStringLiteral("Zitdata.txt"));
    const QString spelers = compPadIn(plaats, QStringLiteral("Spelers.txt"));
    // Never a file its reader would refuse: the session stays as it was.
    if (const QString reden = tlm::LijnTabelSchrijffout(naam, VandaagTekst(), st.LijnTabel); !reden.isEmpty()) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("De lijngegevens zijn niet geschreven in '") + QDir::toNativeSeparators(zitdata) +
                                    QStringLiteral("':\r\n") + reden + QStringLiteral("\r\nDe zitting is niet veranderd."));
        return terug();
    }
    const QStringList paren = ParenBestandRegels(st.EenLijn == 0 ? st.StandaardParen : 0);
    if (const QString reden = tlm::ParenRegelsSchrijffout(paren); !reden.isEmpty()) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van ") + QDir::toNativeSeparators(spelers) +
                                    QStringLiteral(".\r\n") + reden + QStringLiteral("\r\nDe zitting is niet veranderd."));
        return terug();
    }
    tlm::Samenopslag opslag;
    opslag.schrijven.emplace_back(zitdata, tlm::CodeerCp1252(tlm::VoegRegelsSamen(modZitData::ZitdataRegels(naam, VandaagTekst(), st.LijnTabel))));
    opslag.schrijven.emplace_back(spelers, tlm::CodeerCp1252(tlm::VoegRegelsSamen(paren)));
    // When the session already exists, this path is also the one in mappenWeg, so the same save
    // takes the old folder away and puts the new one in its place. Files left from the old
    // session, such as results, are therefore not carried over.
    opslag.nieuweMap = plaats;
    opslag.mappenWeg = *weg;
    QString fout;
    if (!tlm::SlaSamenOp(tlm::Opslag::TalmoroCompetitieGewoneZitting, opslag, &fout)) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("De zitting '") + naam + QStringLiteral("' is niet veranderd.\r\n") + fout);
        return terug();
    }
    // Set only after the save has succeeded, so the state does not point to a session that was not
    // made.
    st.ZittingPad = *zm;
    return true;
}

std::vector<CompetitieItem> LeesCompetities(const Staat& st) {
    std::vector<CompetitieItem> r;
    // Folders without a readable Compdata.txt, or with fewer than two values in it, are left out.
    // Only those two are read, so a competition damaged further on is still listed and its damage
    // shows up in LeesCompdata.
    const QDir d(tlm::ZoekPad(st.CompsMap));
    for (const QString& map : tlm::MapInhoud(d.path(), {}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(d.path(), map + QStringLiteral("/Compdata.txt")));
        if (!inhoud) continue;
        tlm::ItemLezer lz(*inhoud);
        const auto kop = lz.volgende(2);
        if (!kop) continue;
        r.push_back({map, kop->at(0), kop->at(1)});
    }
    // Newest date first; equal dates by name, descending; a text that is no date counts as the oldest.
    const auto dag = [](const CompetitieItem& c) {
        // The forms a competition date is accepted in when it is typed.
        const QDate dt = QDate::fromString(modHoofdvenster::DatumSleutel(c.datum), Qt::ISODate);
        // The smallest possible number stands in for an unreadable date, which puts such a
        // competition at the end because the newest come first.
        return dt.isValid() ? dt.toJulianDay() : std::numeric_limits<qint64>::min();
    };
    // Names are compared without regard to case, so two can be equal. The stable sort then keeps
    // them in the order in which the folders were listed.
    std::stable_sort(r.begin(), r.end(), [&](const CompetitieItem& a, const CompetitieItem& b) {
        if (dag(a) != dag(b)) return dag(a) > dag(b);
        return QString::compare(a.naam, b.naam, Qt::CaseInsensitive) > 0;
    });
    return r;
}

}  // namespace modComp
