/*
 * Prepares a run of the optimiser: checks the board, sets up the folders and clears away scripts
 * that an earlier run left. BordNaarLijnRegels turns the board into rows and counts per line;
 * OpeningsMelding and UitgeschakeldeRijen compare those counts with column 3 of the line table, so
 * they need a result taken from the same Staat. ZetRankPaden or ZetCompPaden comes before LijnMap,
 * because they store the folder names in the Staat that LijnMap joins. VvvBestanden lists the
 * leftover scripts of such a folder, and VerwijderVvvBestanden takes that list to delete them.
 */
#include "modPlintoOpzet.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modRustta.h"
#include "modTerugNaarBord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace seatora::modPlintoOpzet {

namespace {

// Shared ending of the messages on the number of lines and on a line's size, so both send the user
// the same way.
const QString kPoTerug = QStringLiteral("Verlaat dit scherm, klik dan rechtsonder op de knop: 'Volgende stap: Naar schema's' en keer terug.");

// Position of a letter in lstLijn, counted from 0, or -1 when it is not listed. BordNaarLijnRegels
// uses it as an index, so it must test for -1 first.
int PoLijnIndex(const Staat& st, const QString& letter) {
    for (int i = 0; i < st.lstLijn.size(); ++i)
        if (st.lstLijn[i] == letter) return i;
    return -1;
}

// A folder that already exists counts as success, which lets the path setters run again for the
// same round.
bool PoMaakMap(const QString& pad, QString* fout) { return tlm::BestaatMap(pad) || tlm::MaakMap(pad, fout); }

// PlintoMap, then PlintoMap\<RondeMap>, then the line folder; ParenBestand beside the latter.
bool PoZetPaden(Staat& st, const QString& rondeMap, const QString& lijnMapNaam, QString* fout) {
    st.RondeMap = rondeMap;
    st.LijnMapNaam = lijnMapNaam;
    // Cleared before the checks, so after a failure ParenBestand is empty and cannot still point
    // at the previous line, while RondeMap and LijnMapNaam already hold the new names.
    st.ParenBestand.clear();
    if (!tlm::IsEnkeleNaam(rondeMap) || rondeMap.trimmed().isEmpty()) return false;
    const QString ronde = tlm::PadIn(st.PlintoMap, rondeMap);
    // Parents are made before children, and the first failure ends the chain, so `fout` describes
    // the folder that stopped it.
    if (!PoMaakMap(tlm::ZoekPad(st.PlintoMap), fout) || !PoMaakMap(ronde, fout) ||
        !PoMaakMap(tlm::PadIn(ronde, lijnMapNaam), fout))
        return false;
    st.ParenBestand = tlm::PadIn(ronde, QStringLiteral("Paren") + lijnMapNaam + QStringLiteral(".txt"));
    return true;
}

QString PoVvvStaart(const QString& uitleg, const QString& bestanden) {
    return uitleg + QStringLiteral(" (of synchroniseren)\r\n") + QStringLiteral("Om te optimaliseren: Verwijder eerst ") +
           bestanden + QStringLiteral(" met 'vvv'.\r\n");
}

}  // namespace

// Two numberings meet here: lijnRegels and regelsPerLijn follow the order of lstLijn, while
// ontbrekendeParen follows the rows of the line table. Their sizes differ when table and list
// disagree, so callers check the bounds of each. With an empty lstLijn the three vectors stay
// empty.
BordParen BordNaarLijnRegels(const Staat& st) {
    BordParen b;
    if (st.lstLijn.isEmpty()) return b;
    b.regelsPerLijn.assign(static_cast<size_t>(st.lstLijn.size()), 0);
    b.ontbrekendeParen.assign(static_cast<size_t>(std::max(st.LijnTabel.rijen(), 0)), 0);
    b.lijnRegels.resize(static_cast<size_t>(st.lstLijn.size()));
    // The rows are gathered per line, so a line whose rows do not stand together keeps them all.
    for (const auto& lijn : modTerugNaarBord::LijnRegelsUitBord(st))
        for (const auto& rij : lijn) {
            const int i = PoLijnIndex(st, rij.letter);
            // Rows of a letter outside lstLijn are dropped, and so are not counted either.
            if (i < 0) continue;
            b.lijnRegels[static_cast<size_t>(i)].push_back(rij);
            ++b.regelsPerLijn[static_cast<size_t>(i)];
            // The letter gives the table row: 'A' is 65, so n is 1 and index 0 is counted; 'B'
            // gives index 1. A letter beyond the table's rows is left out by the bounds test
            // below.
            const int n = rij.letter.front().unicode() - 64;
            const QString ontbreekt = QString::number(st.OntbrekendId);
            if (rij.k1 == ontbreekt && rij.k2 == ontbreekt && n >= 1 && n <= static_cast<int>(b.ontbrekendeParen.size()))
                ++b.ontbrekendeParen[static_cast<size_t>(n - 1)];
        }
    return b;
}

// Checks the number of lines, their sizes and then the mix of players and placeholders. The mix
// check comes last and its text replaces an earlier one.
QString OpeningsMelding(const Staat& st, const BordParen& b) {
    const int lijnen = st.LijnTabel.rijen();
    QString melding;
    if (lijnen == 1 && !b.ontbrekendeParen.empty() &&
        tlm::Val(st.LijnTabel.waarde(1, 3)) == b.ontbrekendeParen[0])
        melding = QStringLiteral("Er is slechts 1 lijn en daarin komen géén paren voor, er kan dus niet ingedeeld worden!");
    if (lijnen != st.lstLijn.size())
        melding = QStringLiteral("Het aantal lijnen is gewijzigd of was nog niet bekend, daarvoor moet het juiste schema worden gezocht.\r\n\r\n") +
                  kPoTerug;
    for (int p = 0; p < st.lstLijn.size() && p < static_cast<int>(b.regelsPerLijn.size()); ++p) {
        // Column 3 holds the size the table expects for the line. If it says 2 for the second line
        // and the board has 1 row, the message names line B, from 65 + 1.
        if (tlm::Val(st.LijnTabel.waarde(p + 1, 3)) != b.regelsPerLijn[static_cast<size_t>(p)]) {
            melding = QStringLiteral("De grootte van lijn ") + QChar(65 + p) +
                      QStringLiteral(" is gewijzigd of was nog niet bekend, daarvoor moet het juiste schema worden gezocht.\r\n\r\n") +
                      kPoTerug;
            break;
        }
        if (!melding.isEmpty()) break;
    }
    const QString ontbreekt = QString::number(st.OntbrekendId);
    const bool eerder = !melding.isEmpty();
    for (size_t n = 0; n < b.lijnRegels.size(); ++n) {
        bool plaatsvervanger = false, echt = false;
        for (const auto& r : b.lijnRegels[n])
            for (const QString& k : {r.k1, r.k2}) {
                // An empty key is neither placeholder nor player, so a half-filled pair does not
                // trigger the message by itself.
                if (k == ontbreekt) plaatsvervanger = true;
                else if (!k.isEmpty()) echt = true;
            }
        if (plaatsvervanger && echt) {
            melding = QStringLiteral("In lijn ") + st.lstLijn.value(static_cast<int>(n)) +
                      QStringLiteral(" zijn speler(s) opgegeven maar ook '(naam ontbreekt)', dat is niet toegestaan!");
            break;
        }
        if (eerder) break;
    }
    return melding;
}

// The cell is trimmed first, so " 1 " still marks a combination line; an empty cell counts as an
// ordinary one.
int AantalGewoneLijnen(const Staat& st) {
    int n = 0;
    for (int i = 1; i <= st.LijnTabel.rijen(); ++i)
        if (st.LijnTabel.waarde(i, 7).trimmed() != u"1") ++n;
    return n;
}

QStringList RankingCompetities(const Staat& st) {
    if (st.RankingMap.isEmpty()) return {};
    return QDir(tlm::ZoekPad(st.RankingMap)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// aantalOptLijnen is reset to 0 before anything can fail, and an ini without COMPL= succeeds with
// that 0. rankGroep is written only when LEDENBN= is met, so otherwise the caller's old value
// remains. If a key occurs twice, the last one counts.
bool LeesRankingIni(const Staat& st, const QString& competitie, int& aantalOptLijnen, QString& rankGroep) {
    aantalOptLijnen = 0;
    if (!tlm::IsEnkeleNaam(competitie)) return false;
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(tlm::PadIn(st.RankingMap, competitie + QStringLiteral("/Ranking.ini"))));
    if (!inhoud) return false;
    tlm::ItemLezer lezer(*inhoud);
    while (const auto item = lezer.volgende()) {
        if (const auto c = tlm::SleutelWaarde(*item, QStringLiteral("COMPL="))) {
            bool ok = false;
            const double v = c->trimmed().toDouble(&ok);
            const auto n = ok ? tlm::NaarInt16(static_cast<double>(tlm::RondHalfEven(v))) : std::nullopt;
            if (!n) return false;
            aantalOptLijnen = *n;
        } else if (const auto g = tlm::SleutelWaarde(*item, QStringLiteral("LEDENBN="))) {
            rankGroep = *g;
        }
    }
    return true;
}

// Works on a copy of the name because replace changes the string in place: "Dinsdag middag"
// becomes folder Dinsdag_middag, with ParenA.txt beside its line folder A.
bool ZetRankPaden(Staat& st, const QString& competitie, QString* fout) {
    return PoZetPaden(st, QString(competitie).replace(u' ', u'_'), QStringLiteral("A"), fout);
}

bool ZetCompPaden(Staat& st, int lijnNr, QString* fout) {
    return PoZetPaden(st, modRustta::RondeMapNaam(st, st.ActueleRonde), QString(QChar(64 + lijnNr)), fout);
}

QString LijnMap(const Staat& st) { return tlm::PadIn(st.PlintoMap, st.RondeMap + u'/' + st.LijnMapNaam); }

QString ZoekSchemaBestand(const Staat& st, int schemaNr) {
    // The file name has room for three digits, so a number outside 0 to 999 has no file.
    if (schemaNr < 0 || schemaNr > 999) return QString();
    const QString map = tlm::ZoekPad(tlm::PadIn(st.PlintoMap, QStringLiteral("Schema/NBB")));
    const QString begin = u'N' + tlm::MetNullen(schemaNr, 3);
    // The prefix match accepts anything after the three digits. For 12, both N0121.txt and
    // N012_Howell_12.txt fit, and the name order decides, giving N0121.txt.
    for (const QString& naam : QDir(map).entryList(QDir::Files, QDir::Name))
        if (naam.startsWith(begin, Qt::CaseInsensitive) && naam.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            return naam;
    return QString();
}

// Returns bare names without the folder; VerwijderVvvBestanden needs them in that form, together
// with the same folder.
QStringList VvvBestanden(const QString& lijnMap) {
    QStringList namen;
    for (const QString& naam : QDir(tlm::ZoekPad(lijnMap)).entryList(QDir::Files, QDir::Name))
        if (naam.endsWith(QStringLiteral(".vvv"), Qt::CaseInsensitive)) namen << naam;
    return namen;
}

// Names the files in the plural because a ranking competition keeps the scripts of several lines
// in one folder; VvvLijnTekst speaks of a single line's file.
QString VvvRankingTekst(const QString& lijnPad, const QStringList& namen) {
    return QStringLiteral("In de map ") + QDir::toNativeSeparators(lijnPad) +
           QStringLiteral(" bevinden zich de volgende bestanden die eindigen op '.vvv' in plaats van '.pro', daar IS IETS VERKEERD gegaan.\r\n\r\n") +
           namen.join(QStringLiteral(", ")) +
           QStringLiteral("\r\n\r\nHet nummer in de bestandsnaam geeft de betreffende zitting aan gevolgd door de lijn.") +
           PoVvvStaart(QStringLiteral(" Deze zitting is dus niet goed geoptimaliseerd en u MOET dat alsnog doen."),
                       QStringLiteral("de bestanden")) +
           QStringLiteral("Om te synchroniseren: Vervang de letters 'vvv' in elke bestandsnaam door 'pro'.\r\n") +
           QStringLiteral("Hebt u daarna nog problemen neem dan contact op met de leiding.\r\n");
}

QString VvvLijnTekst(const QString& rondePad, QChar letter, const QStringList& namen) {
    return QStringLiteral("In de map ") + QDir::toNativeSeparators(rondePad + u'/' + letter) +
           QStringLiteral(" bevinden zich de volgende bestanden die eindigen op '.vvv' in plaats van '.pro', daar IS IETS VERKEERD gegaan.\r\n\r\n") +
           namen.join(QStringLiteral(", ")) + QStringLiteral("\r\n\r\n") +
           PoVvvStaart(QStringLiteral("Deze lijn ") + letter + QStringLiteral(" is dus niet goed geoptimaliseerd en u MOET dat alsnog doen."),
                       QStringLiteral("het bestand")) +
           QStringLiteral("Om te synchroniseren: Vervang de letters 'vvv' in de bestandsnaam door 'pro'.\r\n") +
           QStringLiteral("Hebt u daarna nog problemen neem dan contact op met de leiding.\r\n");
}

QString VvvVraag() {
    return QStringLiteral("\r\nZal TLM deze bestanden nu verwijderen? Daarna kunt u deze zitting opnieuw optimaliseren.\r\n") +
           QStringLiteral("(Annuleren laat ze staan; het optimaliseren blijft dan geblokkeerd.)");
}

// Stops at the first file that cannot be removed, so those before it are already gone; listing the
// folder again shows what is left. An empty list succeeds.
bool VerwijderVvvBestanden(const QString& lijnMap, const QStringList& namen, QString* fout) {
    const QString map = tlm::ZoekPad(lijnMap);
    for (const QString& naam : namen) {
        // Skips names with a path in them or another ending, so a .pro file in the list is left
        // alone.
        if (!tlm::IsEnkeleNaam(naam) || !naam.endsWith(QStringLiteral(".vvv"), Qt::CaseInsensitive)) continue;
        const QString pad = QDir(map).filePath(naam);
        // A link is not followed: it stays, and the optimising stays blocked.
        if (QFileInfo(pad).isSymLink()) {
            if (fout) *fout = QStringLiteral("Het bestand '") + QDir::toNativeSeparators(pad) +
                              QStringLiteral("' is een koppeling en wordt niet verwijderd.");
            return false;
        }
        if (!tlm::VerwijderBestand(pad, fout)) return false;
    }
    return true;
}

std::vector<bool> UitgeschakeldeRijen(const Staat& st, const BordParen& b, int aantalOptLijnen) {
    std::vector<bool> uit(static_cast<size_t>(std::max(aantalOptLijnen, 0)), false);
    for (int p = 0; p < aantalOptLijnen; ++p) {
        // More standard lines than the board has: with 4 rows and 3 lines, index 3 is switched
        // off.
        if (p >= st.lstLijn.size()) {
            uit[static_cast<size_t>(p)] = true;
            continue;
        }
        // A line is switched off when its placeholder pairs equal its size in column 3. A table
        // with a single line is exempt, and a row beyond the table stays available.
        if (st.LijnTabel.rijen() > 1 && p < static_cast<int>(b.ontbrekendeParen.size()) &&
            tlm::Val(st.LijnTabel.waarde(p + 1, 3)) == b.ontbrekendeParen[static_cast<size_t>(p)])
            uit[static_cast<size_t>(p)] = true;
    }
    return uit;
}

std::vector<bool> DummyLijnen(const std::vector<bool>& aangevinkt, int zittingNr, int hoogsteZittingNr) {
    std::vector<bool> dummy(aangevinkt.size(), false);
    // Unticked lines become dummies only in a session after the highest one so far. With highest
    // 7, session 8 inverts the ticks, while session 5 gives no dummies.
    if (zittingNr > hoogsteZittingNr)
        for (size_t i = 0; i < aangevinkt.size(); ++i) dummy[i] = !aangevinkt[i];
    return dummy;
}

}  // namespace seatora::modPlintoOpzet
