/*
 * Runs the seating window on one shared Staat: opening a session, filling the board from a chosen
 * source, guarding unsaved work and building the menu of a board row. Opstarten comes first: it
 * decides whether the session opens and fills the member, player and label data the other
 * functions read. HaalParen then lets one source replace the board, and puts the old board back
 * when that fails. BordBewaard stores a picture of the board at moments when nothing on it can be
 * lost; MagSluiten later compares the board with that picture before the window closes. Board
 * cells hold label numbers that index st.lblN, so the two must change together. Results travel
 * through return values as well as flags such as FoutVlag and CtrBestandBestaat.
 */
#include "modHoofdvenster.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Slotbestand.h"
#include "Contractenbestand.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZittingSlot.h"
#include "modAlgemeen.h"
#include "modAfmeldlijst.h"
#include "modBord.h"
#include "modSlepen.h"
#include "modConcept.h"
#include "modKiesRoZi.h"
#include "modMDB.h"
#include "modVasteParen.h"
#include "modZoek.h"
#include "modCTroutines.h"
#include "modSchemas.h"
#include <algorithm>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace seatora::modHoofdvenster {

namespace {

// The row count is tested first, so that cell (1,1) is read only on a board that has a row.
bool TiBovenaan(const Staat& st) { return st.BordTabel.N() >= 1 && st.BordTabel(1, 1) == u"ti"; }

}  // namespace

// The member-group list, in the saved order and selection when one is kept.
void VulGroepen(Staat& st) {
    // Runs before the saved choice is read, because each saved name is checked against
    // LedenGroepLijst below. With FoutVlag 1 both lists stay empty.
    modMDB::MaakLedengroepen(st);
    st.lstB.clear();
    st.lstBGekozen.clear();
    if (st.FoutVlag == 1) return;
    QStringList lijst;
    std::vector<bool> gekozen;
    // A saved item has fixed positions: "00-1-Heren" gives the mark "1" at position 3 and the name
    // "Heren" from position 5. The index in front is not read back; the order of the items
    // themselves is the order of the list.
    for (const QString& item : st.GroepenKeuze.split(u',', Qt::SkipEmptyParts)) {
        if (item.size() < 5) continue;
        const QString tekst = item.mid(5).trimmed();
        // A group that no longer exists, or a name that comes twice, is skipped before either list
        // grows, so lijst and gekozen keep the same length.
        if (!st.LedenGroepLijst.contains(tekst) || lijst.contains(tekst)) continue;
        lijst << tekst;
        gekozen.push_back(item.mid(3, 1) == u"1");
    }
    // Decides how groups outside the saved choice start. Without a saved choice every group is
    // selected; once there is one, a group that is new since then is added at the end, unselected.
    const bool opgeslagen = !st.GroepenKeuze.trimmed().isEmpty();
    for (const QString& g : st.LedenGroepLijst)
        if (!lijst.contains(g)) {
            lijst << g;
            gekozen.push_back(!opgeslagen);
        }
    st.lstB = lijst;
    st.lstBGekozen = gekozen;
}

// Writes the list in the layout that VulGroepen cuts at fixed positions: index, dash, 1 or 0,
// dash, name, comma. The two must change together, or a saved choice is no longer understood.
void GroepenlijstBewaren(Staat& st) {
    QString keuze;
    for (int i = 0; i < st.lstB.size(); ++i) {
        // The selection may be shorter than the list; a group without an entry counts as not
        // selected.
        const bool aan = i < static_cast<int>(st.lstBGekozen.size()) && st.lstBGekozen[static_cast<size_t>(i)];
        keuze += tlm::MetNullen(i, 2) + u'-' + (aan ? u'1' : u'0') + u'-' + st.lstB[i].trimmed() + u',';
    }
    st.GroepenKeuze = keuze;
    // The choice holds for this run; a Seatini.ini that cannot keep it is said there.
    static_cast<void>(modAlgemeen::SchrijfSeatiniIni(st));
}

// Starts again with an empty board and freshly read players. Labels are returned while the old
// board still stands, and new labels are made only after the player table is filled, the same
// order as in Opstarten.
void ToonLeden(Staat& st) {
    modBord::LabelsTerugNaarP2(st);
    st.BordTabel.maak(0);
    st.Markeringen.clear();
    st.lstLijn.clear();
    modMDB::VulSpelersTabel(st);
    modBord::Maak_Naamlabels(st);
}

void LBakkoord(Staat& st) {
    // The choice is put in GroepenKeuze before the players are read again, so that the reload runs
    // with the new selection in place.
    GroepenlijstBewaren(st);
    ToonLeden(st);
}

// True means the user agreed and the board has been emptied. With no groups, or after a cancel, it
// returns false and has changed nothing.
bool GroepenWijzigen(Staat& st) {
    if (st.lstB.isEmpty()) return false;
    // The seating on the board goes with the names: "Annuleren" is the default.
    if (!st.meldingen().vraagVerwijderen(QStringLiteral("Als u verder gaat worden alle namen verwijderd en opnieuw opgehaald!"),
                                         {}, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return false;
    st.BordTabel.maak(0);
    st.Markeringen.clear();
    st.lstLijn.clear();
    // Entry 0 stays: label numbers count from 1, since 0 in a cell means that no label stands
    // there.
    st.lblN.resize(1);
    return true;
}

// Swaps a group with its neighbour: i = 2 and richting = -1 trade places 2 and 1. A move past
// either end does nothing. The moved group ends selected and the one it traded with unselected,
// whatever they were before.
void GroepVerplaatsen(Staat& st, int i, int richting) {
    const int j = i + richting;
    if (i < 0 || j < 0 || i >= st.lstB.size() || j >= st.lstB.size()) return;
    st.lstB.swapItemsAt(i, j);
    // Fills a shorter selection up with "not selected", so that both i and j exist in it before
    // they are written.
    st.lstBGekozen.resize(static_cast<size_t>(st.lstB.size()), false);
    st.lstBGekozen[static_cast<size_t>(j)] = true;
    st.lstBGekozen[static_cast<size_t>(i)] = false;
}

// Only answers whether sign-off lists may be made, and tells the user why not. A board of fewer
// than two rows counts as having no pairs.
bool MaakAfmeldlijstenMag(Staat& st) {
    if (st.BordTabel.N() < 2) {
        st.meldingen().waarschuwing(QStringLiteral("Haal eerst de paren op."));
        return false;
    }
    if (st.IsIndividueel == 1) {
        st.meldingen().waarschuwing(QStringLiteral("Niet voor Individuele zittingen."));
        return false;
    }
    return true;
}

void BestaatCtrBestand(Staat& st) {
    // The flag starts at 0 on each call, so every early return below means "no contracts". A whole
    // round ("1" in RondeIndeling) is not looked at, nor is a session without a folder.
    st.CtrBestandBestaat = 0;
    if (st.RondeIndeling == u"1") return;
    const QString map = modMDB::ZittingMap(st);
    if (map.isEmpty()) return;
    const QString pad = tlm::PadIn(map, QStringLiteral("HandCtr.txt"));
    // Three outcomes: a file with a contract gives 1; a file that reads but holds none, or no file
    // at all, gives 0; a file that cannot be read gives 1 and a warning.
    if (tlm::ContractenbestandHeeftContract(pad)) {
        st.CtrBestandBestaat = 1;
        return;
    }
    // A contracts file that is there but does not read may hold contracts: the session is then
    // taken as played, so that no line or pair position changes under them.
    if (tlm::BestaatBestand(pad)) {
        QString fout;
        if (!tlm::LeesBestand(pad, &fout)) {
            st.CtrBestandBestaat = 1;
            st.meldingen().waarschuwing(fout + QStringLiteral("\r\n\r\nDe zitting kan contracten hebben: alleen de "
                                                              "paarnamen kunnen worden gewijzigd."));
        }
    }
}

namespace {

// The session as the messages name it.
QString ZittingNaam(const Staat& st) {
    // In a competition the name is put together from its parts: competition "Winter", session 3
    // and round 2 give "Winter  Zitting-3 (Ronde-2)". A loose session goes by its own name.
    return st.IsCompetitie == 1 ? st.ActueleCompetitie + QStringLiteral("  Zitting-") + QString::number(st.ActueleRondeZitting) +
                                      QStringLiteral(" (Ronde-") + QString::number(st.ActueleRonde) + u')'
                                : st.ActueleZitting;
}

}  // namespace

QString ZittingVastMelding(const Staat& st, const tlm::ZittingHouder& houder) {
    const QString naam = ZittingNaam(st);
    // A holder without a program name is taken to be Talmoro. Only that text advises starting the
    // seating from there; for another program the message just names it.
    const QString programma = houder.programma.isEmpty() ? QStringLiteral("Talmoro") : houder.programma;
    if (programma != u"Talmoro")
        return QStringLiteral("Let op. De zitting '") + naam + QStringLiteral("' is geopend in ") + programma +
               QStringLiteral(".\r\n\r\nZolang ") + programma +
               QStringLiteral(" deze zitting open houdt, kan de indeling hier niet worden gewijzigd.");
    return QStringLiteral("Let op. De zitting '") + naam +
           QStringLiteral("' is in Talmoro geopend als actieve zitting.\r\n\r\n") +
           QStringLiteral("Zolang Talmoro deze zitting open houdt, kan de indeling hier niet worden gewijzigd.\r\n") +
           QStringLiteral("Start het indelen vanuit Talmoro, of kies daar eerst een andere zitting.");
}

// Only makes the text for a session that was taken over while it was being seated here. The stop
// on writing that the text announces is not set here.
QString ZittingOvergenomenMelding(const Staat& st, const tlm::ZittingHouder& houder) {
    return QStringLiteral("Let op. De zitting '") + ZittingNaam(st) + QStringLiteral("' is intussen toch geopend door ") +
           tlm::HouderTekst(houder) +
           QStringLiteral(".\r\n\r\nWat hier is ingedeeld, wordt niet meer naar de zitting geschreven: zo overschrijven de "
                          "twee computers elkaars indeling niet.\r\nSluit Seatora, of sluit de zitting daar en start het "
                          "indelen opnieuw.");
}

// True means this program may go on with the session. When another holder is found, the answer is
// that of NeemZittingTochOver, which gets the message, the lock and the folder; otherwise the
// session is claimed without a question.
bool NeemZitting(Staat& st, const std::function<void()>& voorDeWaarschuwing) {
    const QString map = modMDB::ZittingMap(st);
    if (const auto houder = tlm::ZittingHouderVan(map)) {
        // The caller gets its turn before the question appears. The callback may be empty, and is
        // not called when the session is free.
        if (voorDeWaarschuwing) voorDeWaarschuwing();
        return tlm::NeemZittingTochOver(st.meldingen(), st.ZittingSlot, map, *houder, ZittingVastMelding(st, *houder));
    }
    // Free, or held by the main program that started this one: then it stays held there
    // (Bezet), and this program seats it all the same, as it was handed over.
    static_cast<void>(st.ZittingSlot.Houd(map));
    return true;
}

QString AlGestartToestand(const Staat& st, bool zittingGeladen, bool zittingVast) {
    const QString opnieuw = QStringLiteral("en kies daarna opnieuw 'Deze zitting indelen' in Talmoro.");
    const QString naam = ZittingNaam(st);
    // Without a loaded session the other arguments say nothing, so this case is handled before
    // zittingVast is looked at.
    if (!zittingGeladen || naam.trimmed().isEmpty())
        return QStringLiteral("Er is al een Seatora geopend, zonder zitting.\r\nSluit die Seatora ") + opnieuw;
    if (zittingVast)
        return QStringLiteral("Er is al een Seatora geopend met de zitting '") + naam +
               QStringLiteral("'; daar kan de indeling niet worden gewijzigd, want de zitting was in een ander programma "
                              "geopend toen die Seatora startte.\r\nSluit die Seatora ") +
               opnieuw;
    return QStringLiteral("Er is al een Seatora geopend, die de zitting '") + naam +
           QStringLiteral("' indeelt.\r\nMaak het indelen daar af (of sluit die Seatora) ") + opnieuw;
}

// Used when the running Seatora gives no answer: the session is then found from outside. It
// collects the club's session folders and looks which sessions there are held by the same houder.
// If the club cannot be read, the list stays empty and the general message follows.
QString AlGestartZonderAntwoord(const QString& map, const tlm::SlotInhoud& houder) {
    QStringList mappen;
    if (const auto club = tlm::LeesClub(tlm::MappenIniPad(map))) {
        mappen << club->Map(club->mappen.ZITMAP) << club->Map(club->mappen.INDMAP);
        // The rounds of the active competition hold their sessions one level deeper.
        if (!club->mappen.COMMAP.isEmpty() && !club->mappen.ACTCOM.isEmpty()) {
            // Each folder under the active competition is added as a place to search, as its
            // sessions do not stand directly in the competition folder.
            const QDir comp(QDir(club->Map(club->mappen.COMMAP)).filePath(club->mappen.ACTCOM));
            for (const QString& r : comp.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) mappen << comp.filePath(r);
        }
    }
    const QStringList zittingen = tlm::ZittingenVanHouder(mappen, houder);
    const QString opnieuw = QStringLiteral("en kies daarna opnieuw 'Deze zitting indelen' in Talmoro.");
    // A session is named only when exactly one is found. With none, or with several, it cannot be
    // told which one the other window is busy with, so the message leaves the name out.
    if (zittingen.size() != 1)
        return QStringLiteral("Er is al een Seatora geopend, die nu bezig is en geen antwoord gaf.\r\nWacht tot die Seatora "
                              "klaar is, maak het indelen daar af (of sluit die Seatora) ") +
               opnieuw;
    return QStringLiteral("Er is al een Seatora geopend, die nu bezig is en geen antwoord gaf; volgens het slot van de "
                          "zitting heeft die Seatora de zitting '") +
           QFileInfo(zittingen[0]).fileName() +
           QStringLiteral("' geopend.\r\nWacht tot die Seatora klaar is, maak het indelen daar af (of sluit die Seatora) ") +
           opnieuw;
}

bool AlleenNamen(const Staat& st) { return modMDB::AlleenNamenZitting(st); }

// The result tells whether the session opened. Apart from the early return for missing folders, a
// failed opening still runs to the end, so that the groups, players and labels are there either
// way.
bool Opstarten(Staat& st) {
    st.ZittingFout.clear();
    st.HulpkolomTonen = 1;
    st.AfmeldadresModus = 0;
    modAlgemeen::StartInstellingen(st);
    if (st.MappenOntbreken) return false;  // said; nothing of the club is read or made
    // The folder of the session (of the round, when a whole round is seated): what a save
    // killed while writing left there goes, and files with the read-only mark are said once,
    // with the way forward (not again for a club said already); the session is then shown as
    // its files hold it, and a save says why it fails.
    if (const QString map = modMDB::ZittingMap(st); !map.isEmpty()) {
        // The messages speak of the round when a whole round is seated, and otherwise of the
        // session as ZittingNaam writes it.
        const QString wat = st.IsCompetitie == 1 && st.RondeIndeling == u"1"
                                ? QStringLiteral("de ronde '") + st.ActueleCompetitie + QStringLiteral("  Ronde-") +
                                      QString::number(st.ActueleRonde) + u'\''
                                : QStringLiteral("de zitting '") + ZittingNaam(st) + u'\'';
        // What this program writes there: the line table and the pairs (with the reference of
        // the pairs that played), the switch file, and a combination table's own schemas; a
        // result, a PDF or any other file of the session is not its business.
        const QStringList bestanden = {QFileInfo(modMDB::ZitdataPad(st)).fileName(), QFileInfo(modMDB::SpelersPad(st)).fileName(),
                                       QStringLiteral("SpelersCtr.txt"), QStringLiteral("Zitini.txt"),
                                       QStringLiteral("CTspecs-*.txt"), QStringLiteral("Schemas.txt")};
        // OpenSchrijfmappen returning false marks the session as read-only; opening goes on all
        // the same. AlleenLezenGemeld is handed over to remember what has been said already.
        st.ZittingAlleenLezen = !tlm::OpenSchrijfmappen({{map, bestanden}}, wat, st.meldingen(), &st.AlleenLezenGemeld);
    }
    st.MeldSpelersNiet = 1;
    // A failure here only gives a warning: the rest of the opening does not depend on this folder.
    if (QString fout, map = tlm::PadIn(st.DocumentenMap, QStringLiteral("NBB4-ZittingIndelingen"));
        !modAlgemeen::MaakMapAan(map, &fout))
        st.meldingen().waarschuwing(QStringLiteral("De map '") + QDir::toNativeSeparators(map) +
                                    QStringLiteral("' kan niet worden gemaakt.\r\n") + fout);
    modMDB::LeesLedenSleutels(st);
    // Must come before the line table is read, because CtrBestandBestaat decides below which of
    // the two ways of reading is taken.
    BestaatCtrBestand(st);
    modSchemas::LeesSchemasTxt(st);
    // The line table: a session whose info file is missing, or does not read whole, opens
    // nothing (a whole round not seated yet, or a session with contracts, has no message for a
    // missing file).
    if (st.RondeIndeling != u"1" && st.CtrBestandBestaat == 0) {
        modMDB::LeesZitdata(st);
        modMDB::ToonLijnInfo(st);
    } else {
        modMDB::LeesZittingInfo(st);
    }
    // FoutVlag 2 blocks the opening only for the case that went through LeesZitdata above. For a
    // whole round, or a session with contracts, the same flag is let pass; a filled ZittingFout
    // blocks in every case.
    bool ok = st.ZittingFout.isEmpty() && !(st.FoutVlag == 2 && st.RondeIndeling != u"1" && st.CtrBestandBestaat == 0);
    // Its pairs as well: a pairs file without all the pairs of the lines opens nothing either.
    st.LegePlaatsen.clear();
    // The pairs are checked only when the lines came in well, since the check holds the pairs
    // against those lines.
    if (ok) {
        st.ZittingFout = modMDB::ParenbestandFout(st);
        // Places that the pairs file lacks (the line table saved without its pairs) can be seated
        // again: the session opens with them empty when the user says so ("Nee" the default), and
        // nothing is written until the seating is saved.
        const QStringList leeg = st.ZittingFout.isEmpty() ? QStringList() : modMDB::OntbrekendePlaatsen(st);
        // The question begins with the first paragraph of the fault text, cut at the first blank
        // line: "A", blank line, "B" gives "A". The rest of that text is replaced by the choice
        // offered here.
        if (!leeg.isEmpty() &&
            st.meldingen().vraagVerwijderen(st.ZittingFout.section(QStringLiteral("\r\n\r\n"), 0, 0) +
                                            QStringLiteral("\r\n\r\nWilt u de zitting openen met deze plaatsen leeg, om ze "
                                                           "opnieuw in te delen? Er wordt niets opgeslagen voordat u de "
                                                           "indeling zelf opslaat.\r\nBij 'Nee' wordt de zitting niet "
                                                           "geopend en schrijft Seatora er niets naar."))) {
            // After a "yes" the empty places are kept in LegePlaatsen and the fault is cleared, so
            // ok stays true and the session opens.
            st.LegePlaatsen = leeg;
            st.ZittingFout.clear();
        } else if (!st.ZittingFout.isEmpty()) {
            // The warning is shown only when no question was asked. Someone who answered "Nee" has
            // just read the same fault and need not see it twice.
            if (leeg.isEmpty()) st.meldingen().waarschuwing(st.ZittingFout);
            ok = false;
        }
    }
    // Comes after the pairs check, because only then is ok final.
    modCTroutines::ZittingGeopend(st, ok);
    VulGroepen(st);
    // The players are read before the labels are made, and the round's players in between;
    // Maak_Naamlabels closes the sequence.
    modMDB::VulSpelersTabel(st);
    modMDB::LeesRondeSpelers(st);
    modBord::Maak_Naamlabels(st);
    return ok;
}

// Gives the heading for the three kinds of work: a loose session, a whole round, and one session
// of a competition. Only the last can get the addition from the line table.
QString ZittingKop(const Staat& st) {
    if (st.IsCompetitie != 1) return QStringLiteral("Indelen van losse Zitting: ") + st.ActueleZitting;
    if (st.RondeIndeling == u"1")
        return QStringLiteral("Indelen van Competitie: ") + st.ActueleCompetitie + QStringLiteral("  Ronde-") +
               QString::number(st.ActueleRonde);
    QString kop = QStringLiteral("Indelen van Competitie: ") + st.ActueleCompetitie + QStringLiteral("  Zitting-") +
                  QString::number(st.ActueleRondeZitting) + QStringLiteral(" (Ronde-") +
                  QString::number(st.ActueleRonde) + u')';
    if (st.LijnTabel.waarde(1, 9) == u"1") kop += QStringLiteral(" (is BWS)");
    return kop;
}

// The index is the option number that OptieTekst names and Opt_Click stores in OphaalOptie.
// Options 1 and 4 are not switched on by any condition here.
std::array<bool, 7> ZichtbareOpties(const Staat& st) {
    std::array<bool, 7> zicht{};
    zicht[0] = true;
    // Another round or a concept can bring other lines with it, so both need permission to change
    // the lines. A loose session with EenLijn at 1 does not get them either.
    if (st.WijzigenToegestaan != 0 && (st.IsCompetitie == 1 || st.EenLijn != 1)) zicht[2] = zicht[5] = true;
    // The federation participants: only where the lines may not be changed, and not when
    // the hand-over switches that source off for a seating per session.
    zicht[3] = st.WijzigenToegestaan == 0 &&
               !(st.ZOD28Uit == 1 && st.RondeIndeling != u"1" && st.IsIndividueel != 1);
    // A sign-off list is for pairs, and not for a session in which only names may change.
    zicht[6] = st.IsIndividueel != 1 && !AlleenNamen(st);
    return zicht;
}

// The numbers must stay equal to those in ZichtbareOpties and HaalParenUitBron. An unknown number
// gives an empty text.
QString OptieTekst(const Staat& st, int optie) {
    switch (optie) {
    case 0: return QStringLiteral("uit de actuele Zitting");
    case 1: return QStringLiteral("uit Afmeldlijst-DocTxt");
    case 2: return st.IsCompetitie == 1 ? QStringLiteral("Uit de CompetitieRonde")
                                        : QStringLiteral("uit de Comp-Ronde of losse Zitting");
    case 3: return QStringLiteral("uit NBB-Competitie-Ronde");
    case 4: return QStringLiteral("uit Ladder-CompRANG TopInt");
    case 5: return QStringLiteral("uit bewaard Concept");
    case 6: return QStringLiteral("uit TLM-afmeldlijst");
    }
    return QString();
}

void Opt_Click(Staat& st, int optie) {
    // Choosing a source changes nothing on the board: a fetch replaces the seating only when it
    // succeeds, so a cancelled or failed one leaves the work on the board as it was.
    st.OphaalOptie = optie;
}

void BordLeegmaken(Staat& st) {
    // The labels go back while the board still exists; after that the board and what belongs to it
    // are emptied.
    modBord::LabelsTerugNaarP2(st);
    st.BordTabel.maak(0);
    st.Markeringen.clear();
    st.lstLijn.clear();
    st.TopIntegraalLijst = 0;
    st.Label5 = QStringLiteral("...");
    // The empty board becomes the kept picture, so closing the window right after this asks
    // nothing about unsaved players.
    BordBewaard(st);
}

namespace {

// What a fetch may change of the board and its heading, kept so that a fetch that is
// cancelled or fails ends with the board as it was.
struct BordMoment {
    // Copies the values rather than referring to them, so the moment stays as it was while the
    // fetch changes st.
    explicit BordMoment(const Staat& st)
        : bord(st.BordTabel), labels(st.lblN), markeringen(st.Markeringen), lijnen(st.lstLijn),
          labelTeksten(st.LabelTekstTabel), label5(st.Label5), ti(st.TopIntegraalLijst), foutGezien(st.FoutGezien) {}
    // Puts back the board and its heading only. FoutVlag, the chosen concept name and the chosen
    // round or session stay as the fetch left them, so a caller can still see how it ended.
    void terug(Staat& st) const {
        st.BordTabel = bord;
        st.lblN = labels;
        st.Markeringen = markeringen;
        st.lstLijn = lijnen;
        st.LabelTekstTabel = labelTeksten;
        st.Label5 = label5;
        st.TopIntegraalLijst = ti;
        st.FoutGezien = foutGezien;
    }
    // The board and the labels must be restored as a set: a cell holds a number into lblN, and
    // with other labels the same number would point at another player.
    afmelding::BordTabelT bord;
    std::vector<afmelding::Naamlabel> labels;
    std::vector<afmelding::Markering> markeringen;
    QStringList lijnen;
    std::vector<QString> labelTeksten;
    QString label5;
    int ti, foutGezien;
};

void Getekend(const std::function<void()>& getekend) {
    // The callback is optional, and calling an empty std::function throws.
    if (getekend) getekend();
}

}  // namespace

// Reads a sign-off list onto the board; false means it was not taken. It does not restore or
// record the board itself: HaalParen does both around it.
bool KiesAfmeldlijst(Staat& st, const std::function<void()>& getekend) {
    st.FoutVlag = 0;
    // Without a file chooser the result is empty, which is handled as a cancelled choice.
    const QString gekozen = st.omgeving.kiesBestand
                                ? st.omgeving.kiesBestand(tlm::PadIn(st.DataMap, QStringLiteral("Afmeldlijsten")),
                                                          QStringLiteral("Afmeldlijst (*.") + st.AfmeldlijstExtensie +
                                                              QStringLiteral(")"))
                                : QString();
    // A cancelled choice, or a list that cannot be read, leaves the board as it was.
    if (gekozen.isEmpty()) {
        st.FoutVlag = 1;
        return false;
    }
    // Takes the part after the last slash of either kind. For "C:\Lijst\a.txt" the last backslash
    // is at 8, so the name starts at 9: "a.txt". Without a slash both searches give -1 and the
    // whole text is the name; a path that ends in a slash gives an empty name, refused below.
    const QString naam = gekozen.mid(std::max(gekozen.lastIndexOf(u'/'), gekozen.lastIndexOf(u'\\')) + 1);
    if (naam.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("U moet een TLM-afmeldlijst kiezen."));
        st.FoutVlag = 1;
        return false;
    }
    // A list of another session, or of other lines, replaces the board only when the user says so.
    if (st.AfmeldadresModus != 1) {
        // An empty question means that the list fits the session. Otherwise it goes on only with
        // the user's consent, and a refusal counts as a cancel.
        if (const QString vraag = modAfmeldlijst::AfwijkendeAfmeldlijst(st, gekozen);
            !vraag.isEmpty() && !st.meldingen().vraagVerwijderen(vraag)) {
            st.FoutVlag = 1;
            return false;
        }
    }
    if (!modAfmeldlijst::LeesAfmeldlijst(st, gekozen,
                                         st.AfmeldadresModus == 1 ? QStringLiteral("1,2,3,4,5,6,7,") : QStringLiteral("2,4,")))
        return false;
    // The name and the heading are set only once the list has been read, so they do not name a
    // list that failed.
    st.AfmeldlijstNaam = naam;
    st.Label5 = QStringLiteral("(Opgehaald uit TLM-Afmeldlijst)");
    // The order counts: labels return to their own place, the board gets its label numbers, and
    // only then is it drawn and checked for faults. The other sources close with the same four
    // steps, with SpelerIdsNaarLabelnrs as the second one where player ids are read.
    modBord::LabelsTerugNaarP2(st);
    modBord::LabelnrsNaarRE_vanuitClient(st);
    modBord::ToonDim(st);
    modBord::FoutControle(st);
    // The window shows the board before the message speaks of it.
    Getekend(getekend);
    if (st.MeldingNaOphalen != 0 && st.OphalenZonderMelding != 1)
        st.meldingen().bericht(
            QStringLiteral("Wat u ziet zijn de spelers zoals ze op de gekozen TLM-AFMELDLIJST staan.\n\n"
                           "U kunt er de laatste hand aan leggen voordat u de indeling doorstuurt\n"
                           "naar de ACTUELE zitting in het Rekenprogramma."));
    return true;
}

namespace {

// True only when a source has filled the board. On false, st may be half changed, as the heading
// and lstLijn are cleared before any reading; HaalParen must then put it back.
bool HaalParenUitBron(Staat& st, const std::function<void()>& getekend) {
    // Goes first, before the heading is cleared, because KiesAfmeldlijst sets its own heading
    // after a good read.
    if (st.OphaalOptie == 6) return KiesAfmeldlijst(st, getekend);
    st.Label5 = QStringLiteral("...");
    st.lstLijn.clear();
    // Closes a fetch: the window is always redrawn, while the message is left out when
    // OphalenZonderMelding is 1.
    const auto melding = [&](const QString& bron) {
        // The window shows the board before the message speaks of it.
        Getekend(getekend);
        if (st.OphalenZonderMelding != 1)
            st.meldingen().bericht(QStringLiteral("De paren/spelers zijn opgehaald uit: \n\n\t") + bron);
    };
    if (st.OphaalOptie == 0) {
        // Only the wording differs between the three cases; LeesZittingParen below is called the
        // same way for each.
        QString bron;
        if (st.IsCompetitie != 1) {
            st.Label5 = QStringLiteral("(Opgehaald uit de Actuele Zitting)");
            bron = QStringLiteral("de actuele zitting");
        } else if (st.RondeIndeling != u"1") {
            st.Label5 = QStringLiteral("(Opgehaald uit de Actuele CompZitting)");
            bron = QStringLiteral("de Actuele CompZitting");
        } else {
            st.Label5 = QStringLiteral("(Opgehaald uit de Actuele CompRonde)");
            bron = QStringLiteral("de Actuele CompRonde");
        }
        modMDB::LeesZittingParen(st);
        // The heading already names the new source at this point. Returning false is enough, since
        // HaalParen restores the old heading with the board.
        if (st.FoutVlag == 1) return false;
        modBord::LabelsTerugNaarP2(st);
        modLeesUitZitting::SpelerIdsNaarLabelnrs(st);
        modBord::ToonDim(st);
        modBord::FoutControle(st);
        melding(bron);
        return true;
    }
    if (st.OphaalOptie == 2) {
        st.DialoogGeannuleerd = 0;
        st.GekozenRondeZitting.clear();
        if (st.omgeving.kiesRondeZitting) {
            const QStringList ronden = modKiesRoZi::VulcmbKeus(st, modKiesRoZi::VulCompetitieRonden(st));
            // Loose sessions are offered only outside a competition; within one, the dialog gets
            // an empty list and is told so by its last argument.
            const QStringList zittingen =
                st.IsCompetitie == 1 ? QStringList() : modKiesRoZi::VulcmbKeus(st, modKiesRoZi::VulLosseZittingen(st));
            st.GekozenRondeZitting = st.omgeving.kiesRondeZitting(ronden, zittingen, st.IsCompetitie != 1);
            if (st.GekozenRondeZitting.isEmpty()) st.DialoogGeannuleerd = 1;
        }
        if (st.DialoogGeannuleerd == 1) {
            // The flag is cleared again once it has been seen, so that this cancel does not work
            // on into a later dialog.
            st.DialoogGeannuleerd = 0;
            return false;
        }
        modMDB::LeesSpelersTxt(st);
        if (st.FoutVlag == 1) return false;
        modBord::LabelsTerugNaarP2(st);
        modLeesUitZitting::SpelerIdsNaarLabelnrs(st);
        modBord::ToonDim(st);
        modBord::FoutControle(st);
        // The first ten characters of the choice are left out of the heading and the message; what
        // follows is shown without surrounding spaces.
        const QString bron = st.GekozenRondeZitting.mid(10).trimmed();
        st.Label5 = QStringLiteral("(Opgehaald uit: ") + bron + u')';
        melding(bron);
        return true;
    }
    if (st.OphaalOptie == 3) {
        // Starts as failed and is cleared only when the dialog exists and confirms, so a missing
        // dialog ends like a cancelled one.
        st.FoutVlag = 1;
        if (st.omgeving.kiesNBBDeelnemers && st.omgeving.kiesNBBDeelnemers()) st.FoutVlag = 0;
        if (st.FoutVlag == 1) return false;
        // The rows come from st.CompParenRegels and not from a file of the session. If they cannot
        // be put on the board, the fetch fails like any other.
        if (!modMDB::ParenNaarBord(st, st.CompParenRegels, false, QStringLiteral("de NBB-competitie"))) return false;
        modBord::LabelsTerugNaarP2(st);
        modLeesUitZitting::SpelerIdsNaarLabelnrs(st);
        modBord::ToonDim(st);
        modBord::FoutControle(st);
        Getekend(getekend);
        // This source looks at MeldingNaOphalen and has its own text, so it draws the window
        // itself instead of going through melding.
        if (st.MeldingNaOphalen != 0)
            st.meldingen().bericht(QStringLiteral("Dit zijn de deelnemers uit de NBB-competitie: \n\n\t\t") +
                                   st.GekozenNBBCompetitie + QStringLiteral("  Ronde-") + st.GekozenNBBRonde +
                                   QStringLiteral(".\n\nDie kunt u gebruiken als basis om de ACTUELE Competitie-ronde in te delen."));
        return true;
    }
    if (st.OphaalOptie == 5) {
        st.FoutVlag = 0;
        st.ConceptBestandNaam.clear();
        if (st.omgeving.kiesBestand) st.ConceptBestandNaam = st.omgeving.kiesBestand(st.ConceptenMap, QStringLiteral("*.txt"));
        // An empty name is a cancel and ends silently; a path that ends in a slash is a folder,
        // and that is told to the user below.
        if (st.ConceptBestandNaam.isEmpty()) {
            st.FoutVlag = 1;
            return false;
        }
        if (st.ConceptBestandNaam.endsWith(u'/') || st.ConceptBestandNaam.endsWith(u'\\')) {
            st.FoutVlag = 1;
            st.meldingen().waarschuwing(QStringLiteral("U moet een concept-bestand kiezen."));
            return false;
        }
        if (!modAlgemeen::LeesConcept(st, QStringLiteral("1,2,"))) return false;
        modBord::LabelsTerugNaarP2(st);
        modBord::LabelnrsNaarRE_vanuitClient(st);
        modBord::ToonDim(st);
        modBord::FoutControle(st);
        st.Label5 = QStringLiteral("(Opgehaald uit Concept)");
        melding(QStringLiteral("Concept: '") + st.ConceptBestandNaam + u'\'');
        return true;
    }
    // An option without a branch above, such as 1 or 4, ends as "nothing fetched", and HaalParen
    // leaves the board as it was.
    return false;
}

}  // namespace

bool HaalParen(Staat& st, const std::function<void()>& getekend) {
    // Taken before the source is called, because the source clears the heading and lstLijn before
    // it knows whether it can be read.
    const BordMoment voor(st);
    const bool gelukt = HaalParenUitBron(st, getekend);
    if (!gelukt) voor.terug(st);
    else BordBewaard(st);   // what a source holds is not lost with the window
    return gelukt;
}

bool BewaarConcept(Staat& st) {
    if (st.BordTabel.N() < 2) {
        st.meldingen().waarschuwing(QStringLiteral("Er is nog geen indeling in de maak."));
        return false;
    }
    // An empty result means that no concept was written. The board then stays marked as unsaved,
    // so that MagSluiten still asks.
    if (modAlgemeen::BewaarConcept(st).isEmpty()) return false;
    BordBewaard(st);
    return true;
}

// Writes the board as a flat list, row by row and seven entries a row. Row 2, column 3 stands at
// index 9, and 9 % 7 + 1 gives column 3 again; the counting functions below rely on this.
QStringList BordStand(const Staat& st) {
    QStringList stand;
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        for (int k = 1; k <= 7; ++k) {
            // A label by its member's key (its caption follows the settings), else by its text.
            const QString& cel = st.BordTabel(r, k);
            const int n = afmelding::LabelNummer(cel);
            // A number without a label in lblN is not followed; the cell is then kept as plain
            // text.
            if (n > 0 && n < static_cast<int>(st.lblN.size())) {
                const QString& tekst = st.lblN[static_cast<size_t>(n)].tekst;
                const long long sleutel = afmelding::HaalIdUitTekst(tekst);
                // The "#" marks a cell that holds a player: a member with key 1234 becomes
                // "#1234", a label without a key becomes "#" and its text. The counting functions
                // recognise players by this sign.
                stand << u'#' + (sleutel > 0 ? QString::number(sleutel) : tekst);
            } else {
                stand << cel;
            }
        }
    return stand;
}

// To be called after the board has its final content, since the picture is taken at once. From
// then on OnbewaardeSpelers measures changes from here.
void BordBewaard(Staat& st) {
    st.BewaardeBordStand = BordStand(st);
    // What stands on the board now is kept: an optimiser run before it is no longer its source.
    st.PlintoBordStand.clear();
    st.PlintoVastgelegd.clear();
}

namespace {
// The players of the board `nu` (in player or auxiliary places) that stand where `toen` did
// not have them, and all players on it.
std::pair<int, int> VerplaatsteSpelers(const QStringList& nu, const QStringList& toen) {
    // spelers counts those in a new place, ergens all players found. Swapping two players gives 2
    // in spelers. A player who was taken off the board is not in nu, and so is not counted.
    int spelers = 0, ergens = 0;
    for (qsizetype i = 0; i < nu.size(); ++i) {
        const int kolom = static_cast<int>(i % 7) + 1;
        // Columns 2, 3, 5 and 6 are the places where a player can stand; the other three are
        // passed over.
        if (kolom != 2 && kolom != 3 && kolom != 5 && kolom != 6) continue;
        if (!nu[i].startsWith(u'#')) continue;
        ++ergens;
        // A place beyond the end of toen did not exist then, so a player on an added row counts as
        // moved.
        if (i >= toen.size() || toen[i] != nu[i]) ++spelers;
    }
    return {spelers, ergens};
}

// The player places of the board `nu` that hold another player, or none, than in `toen`.
int GewijzigdePlaatsen(const QStringList& nu, const QStringList& toen) {
    int n = 0;
    // Runs to the end of the longer board. QStringList::value gives an empty text past the end, so
    // places on added or removed rows are compared as empty ones.
    for (qsizetype i = 0; i < std::max(nu.size(), toen.size()); ++i) {
        const int kolom = static_cast<int>(i % 7) + 1;
        if (kolom != 2 && kolom != 3 && kolom != 5 && kolom != 6) continue;
        const QString a = nu.value(i), b = toen.value(i);
        // At least one side must hold a player, so a change in other text does not count. An
        // emptied place does count here, unlike in VerplaatsteSpelers.
        if (a != b && (a.startsWith(u'#') || b.startsWith(u'#'))) ++n;
    }
    return n;
}

// The optimiser's files that count the evening first: its updated pair files and rest tables.
QStringList OptimiserBestandenVoorop(QStringList namen) {
    const auto rang = [](const QString& n) {
        if (n.contains(QStringLiteral("_upd."), Qt::CaseInsensitive)) return 0;
        if (n.startsWith(QStringLiteral("Rustta"), Qt::CaseInsensitive)) return 1;
        return 2;
    };
    // The sort is stable, so names of equal rank keep their order: "a.txt", "Rustta1.txt",
    // "x_upd.txt" become "x_upd.txt", "Rustta1.txt", "a.txt".
    std::stable_sort(namen.begin(), namen.end(), [&](const QString& a, const QString& b) { return rang(a) < rang(b); });
    return namen;
}

QString SpelersMetDeHand(int n) {
    return n == 1 ? QStringLiteral("1 speler") : QStringLiteral("%1 spelers").arg(n);
}
}  // namespace

// Has three kinds of answer. No value means that nothing can be lost; 0 means that the board
// changed but no player stands in a new place, for instance after one was removed; a higher number
// counts the players in new places.
std::optional<int> OnbewaardeSpelers(const Staat& st) {
    const QStringList nu = BordStand(st);
    if (nu == st.BewaardeBordStand) return std::nullopt;
    const auto [spelers, ergens] = VerplaatsteSpelers(nu, st.BewaardeBordStand);
    // A board without players holds nothing to lose.
    if (ergens == 0) return std::nullopt;
    return spelers;
}

namespace {
// The optimiser's files named in a question: those that count the evening first, six at most.
QString OptimiserBestandenTekst(const QStringList& namen) {
    constexpr qsizetype kMaxGenoemd = 6;
    // The files are put in order before the list is cut, so the ones that matter most are among
    // those named. With eight files, six are named and " en nog 2" follows.
    QString bestanden = OptimiserBestandenVoorop(namen).mid(0, kMaxGenoemd).join(QStringLiteral(", "));
    if (namen.size() > kMaxGenoemd) bestanden += QStringLiteral(" en nog %1").arg(namen.size() - kMaxGenoemd);
    return bestanden;
}
}  // namespace

QString PlintoNaResetTekst(const Staat& st) {
    // An empty text also serves as the sign that no reset is outstanding; MagSluiten tests for it.
    if (st.PlintoNaReset.isEmpty()) return QString();
    return QStringLiteral("Met 'Reset Plinto' staat de indeling van vóór Plinto weer op het bord, maar Plinto heeft zijn "
                          "indeling al vastgelegd in zijn eigen bestanden (") +
           OptimiserBestandenTekst(st.PlintoNaReset) +
           QStringLiteral("): daarin telt deze avond mee met de indeling die van het bord is gehaald, ook als u het "
                          "venster sluit.\r\nZet dat recht met de knop 'Plinto': deel deze zitting daar opnieuw in, of "
                          "synchroniseer zodra de indeling van deze avond vaststaat.");
}

// True means that the window may close. It asks nothing only when the board holds nothing unsaved
// and no reset is outstanding. overdrachtKnop is the caption of the hand-over button, or empty
// when that should not be mentioned.
bool MagSluiten(Staat& st, const QString& overdrachtKnop) {
    const auto spelers = OnbewaardeSpelers(st);
    // After "Reset Plinto" the optimiser's files still count the evening with the seating taken
    // back: said before the window closes, also when the board holds nothing unsaved.
    const QString naReset = PlintoNaResetTekst(st);
    if (!spelers) {
        // With nothing unsaved on the board, only the warning about the reset can still hold up
        // the closing.
        if (naReset.isEmpty()) return true;
        return st.meldingen().vraagVerwijderen(naReset + QStringLiteral("\r\n\r\nWilt u het venster toch sluiten?"));
    }
    const QString nietBewaard = QStringLiteral("deze indeling is nog niet bewaard, niet in de zitting en niet als concept.");
    QString wat = naReset.isEmpty() ? QString() : naReset + QStringLiteral("\r\n\r\n");
    // PlintoBordStand is filled only as long as no later BordBewaard has cleared it, so a seating
    // that has been kept since then takes the other branch.
    if (!st.PlintoBordStand.isEmpty()) {
        // Seated by the optimiser: its files hold this seating already, and count the evening.
        const QString bestanden = OptimiserBestandenTekst(st.PlintoVastgelegd);
        // Measured against the board as the optimiser left it, and not against the last kept
        // board: only what was changed by hand afterwards should be counted.
        const int daarna = GewijzigdePlaatsen(BordStand(st), st.PlintoBordStand);
        wat += QStringLiteral("De indeling op het bord komt van Plinto") +
              (daarna > 0 ? QStringLiteral("; daarna hebt u er %1 met de hand verplaatst").arg(SpelersMetDeHand(daarna))
                          : QString()) +
              QStringLiteral("; ") + nietBewaard +
              QStringLiteral("\r\n\r\nPlinto heeft zijn indeling wel al vastgelegd in zijn eigen bestanden") +
              (bestanden.isEmpty() ? QString() : QStringLiteral(" (") + bestanden + u')') +
              QStringLiteral(": daarin telt deze avond al mee, en dat blijft zo als u het venster sluit.");
    } else {
        // 0 is a change without a player in a new place, for which a count would read oddly; the
        // text then only says that the seating was changed.
        wat += *spelers == 0 ? QStringLiteral("De indeling op het bord is gewijzigd")
                             : QStringLiteral("Er ") + (*spelers == 1 ? QStringLiteral("staat ") : QStringLiteral("staan ")) +
                                   SpelersMetDeHand(*spelers) +
                                   QStringLiteral(" op het bord die u daar met de hand hebt neergezet");
        wat += QStringLiteral("; ") + nietBewaard;
    }
    // The caption as the board shows it; one that holds an apostrophe stands between double quotes.
    const auto knop = [](const QString& t) { return t.contains(u'\'') ? u'"' + t + u'"' : u'\'' + t + u'\''; };
    // The question names the ways to keep the work; the hand-over button is added only when its
    // caption was given.
    return st.meldingen().vraagSluitenZonderBewaren(
        wat, knop(QStringLiteral("Bewaar concept")) +
                 (overdrachtKnop.isEmpty() ? QString() : QStringLiteral(" of met ") + knop(overdrachtKnop)));
}

Knoppen ToonKnoppen(const Staat& st) {
    Knoppen k;
    if (st.BordTabel.N() == 0) return k;
    // The buttons that change the rows need permission to change the lines and are not for
    // individual sessions.
    const bool wijzig = st.WijzigenToegestaan != 0 && st.IsIndividueel != 1;
    k.verwijderLeeg = wijzig;
    k.akkoord = !st.lstLijn.isEmpty();
    k.evenParen = wijzig;
    k.husselen = k.lijnen = k.bewaarConcept = true;
    // Comes after the general settings on purpose: with "ti" at the top, verwijderLeeg goes on
    // even when wijzig is false.
    if (st.BordTabel(1, 1) == u"ti") k.maxLijnGr = k.opdelenTI = k.verwijderLeeg = true;
    if (st.BordTabel(1, 1) == u"ra") k.opdelenRanking = true;
    return k;
}

namespace {
QChar LaatsteLetter(const Staat& st) {
    // Searches from the bottom up and skips rows without a number, so a last numbered row "C4"
    // gives "C". A board without numbered rows gives a null character, which callers must test
    // for.
    for (int r = st.BordTabel.N(); r >= 1; --r)
        if (!st.BordTabel(r, 1).isEmpty()) return st.BordTabel(r, 1)[0];
    return QChar();
}
}  // namespace

QString NieuweLijnTekst(const Staat& st) {
    // The letter is named only where lines may be added in the ordinary way; otherwise the general
    // caption is used.
    if (st.EenLijn != 0 || st.WijzigenToegestaan != 1) return QStringLiteral("Nieuwe lijn toevoegen");
    const QChar l = LaatsteLetter(st);
    if (l.isNull()) return QStringLiteral("Nieuwe lijn toevoegen");
    // After Z there is no next letter, and the empty text says so. Lowercase letters sort after Z
    // and end here as well. For "C4" the next step gives "Nieuwe lijn D toevoegen".
    if (l >= u'Z') return QString();
    return QStringLiteral("Nieuwe lijn ") + QChar(l.unicode() + 1) + QStringLiteral(" toevoegen");
}

QString LaatsteLijnTekst(const Staat& st) {
    const QChar l = LaatsteLetter(st);
    // Line A is not offered for removal, so one line always remains; without a line there is
    // nothing to name.
    if (l.isNull() || l == u'A') return QString();
    return QStringLiteral("Laatste lijn ") + l + QStringLiteral(" verwijderen");
}

// Collects flags first and makes the items afterwards, in a fixed order. Later steps overrule
// earlier ones, so the order of the blocks is part of the rules. It also changes st: a search is
// ended and the contracts flag is renewed. A row outside the board gives no items.
std::vector<PopItem> PopMenu(Staat& st, int regel) {
    std::vector<PopItem> items;
    if (regel < 1 || regel > st.BordTabel.N()) return items;
    // Ends a running search before the row is read, so that the menu is based on the restored
    // board.
    if (st.ZoekenAan) modZoek::ZoekenHerstellen(st);
    const QString c1 = st.BordTabel(regel, 1);
    const QString r = QString::number(regel);
    const bool genummerd = !c1.isEmpty();
    // A pair needs a label in both column 3 and column 5; players in auxiliary places do not make
    // one.
    const bool paar = modAlgemeen::LabelNummer(st.BordTabel(regel, 3)) > 0 && modAlgemeen::LabelNummer(st.BordTabel(regel, 5)) > 0;
    bool regelVerw = false, regelInv = false, toev = false, vast = false, verwLijn = false, vulLijn = false;
    bool stilzit = st.WijzigenToegestaan != 0;
    if (paar) vast = true;
    if (genummerd) {
        vulLijn = st.MenuVulLijnSpelers == 1;
        verwLijn = st.MenuVerwijderLijnSpelers == 1;
        stilzit = true;
    } else {
        stilzit = false;
    }
    if (st.IsIndividueel == 1) vast = false;
    // Looked up again for each menu, because contracts can be entered while the window is open.
    BestaatCtrBestand(st);
    const auto alleenNamen = [&]() {
        // Once the session has begun, everything that changes lines or rows goes off. stilzit and
        // vast are left alone here.
        if (tlm::Val(st.LijnTabel.waarde(1, 9)) > 0 || st.CtrBestandBestaat == 1) vulLijn = verwLijn = regelVerw = regelInv = toev = false;
    };
    alleenNamen();
    if (st.WijzigenToegestaan != 0) {
        if (st.EenLijn == 1 && genummerd && st.IsIndividueel != 1) {
            stilzit = st.WijzigenToegestaan == 1;
            vast = paar;
        }
        if (st.EenLijn == 0) {
            // A numbered row can be removed or get a new row before it; a row without a number can
            // only become a numbered one. So regelVerw and toev do not occur together.
            if (genummerd) {
                regelVerw = regelInv = true;
                stilzit = st.WijzigenToegestaan == 1 && !(st.RondeIndeling == u"1" && st.IsCompetitie == 1);
                if (paar) vast = true;
            } else {
                toev = true;
            }
        }
        // Needed a second time: the block above can switch regelVerw, regelInv and toev on again,
        // and contracts must still overrule that.
        alleenNamen();
    }
    // The last word on these flags: with "ti" at the top the lines have not been made yet, so
    // nothing can be done per line.
    if (st.BordTabel.waarde(1, 1) == u"ti") vulLijn = verwLijn = stilzit = false;
    const QString lijn = genummerd ? c1.left(1) : QString();
    if (regelVerw) items.push_back({PopActie::RegelVerw, QStringLiteral("Verwijder regel ") + r});
    if (regelInv) items.push_back({PopActie::RegelInv, QStringLiteral("Invoegen nieuwe LIJN-regel op ") + r});
    if (stilzit) items.push_back({PopActie::Stilzit, QStringLiteral("Op regel ") + r + QStringLiteral(" geen speler(s) (=stilzit)")});
    if (toev) {
        // The new number follows from the row above: "B7" gives "B8". If that row has no number,
        // there is nothing to count on from and the item is left out.
        const QString boven = st.BordTabel.waarde(regel - 1, 1);
        if (!boven.isEmpty())
            items.push_back({PopActie::LijnregelToev, QStringLiteral("Toevoegen paarnummer ") + boven[0] +
                                                          QString::number(tlm::GeheelDeel64(tlm::Val(boven.mid(1))) + 1)});
    }
    if (vast) {
        // The text decides too: when MenuTekst returns nothing for this row, the item does not
        // appear.
        if (const QString tekst = modVasteParen::MenuTekst(st, regel); !tekst.isEmpty()) items.push_back({PopActie::VastPaar, tekst});
    }
    if (verwLijn) items.push_back({PopActie::VerwLijnSpelers, QStringLiteral("Verwijder alle spelers uit lijn ") + lijn + QStringLiteral("...")});
    if (vulLijn) items.push_back({PopActie::VulLijnSpelers, QStringLiteral("Vul lijn ") + lijn + QStringLiteral(" met spelers.")});
    return items;
}

void VoerUit(Staat& st, PopActie actie, int regel) {
    // Must be set before the action, as most of the functions called below get no row as an
    // argument and rely on st for it.
    st.GekozenRegel = regel;
    switch (actie) {
    case PopActie::RegelVerw: modBord::RegelVerwijderen(st); break;
    case PopActie::RegelInv: modBord::RegelInvoegen(st); break;
    case PopActie::LijnregelToev: modBord::LijnregelToevoegen(st); break;
    case PopActie::Stilzit: modBord::MaakStilzitPaar(st); break;
    case PopActie::VastPaar: static_cast<void>(modVasteParen::MaakVastPaar(st)); break;  // a refusal or failure is said there
    case PopActie::VerwLijnSpelers: {
        // The line is the first character of the pair number: "B3" belongs to line "B". Its
        // players are removed only after confirmation.
        const QString lijn = st.BordTabel.waarde(regel, 1).left(1);
        if (st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat u alle paren uit lijn ") + lijn +
                                                 QStringLiteral(" wilt verwijderen?"),
                                             {}, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
            modSlepen::VerwijderLijnspelers(st, st.BordTabel.waarde(regel, 1).left(1));
        break;
    }
    case PopActie::VulLijnSpelers: modSlepen::VulLijnspelers(st, st.BordTabel.waarde(regel, 1).left(1)); break;
    }
}

// Moves substitutes from the auxiliary columns 2 and 6 into free places of the pair. Column 2
// tries place 3 first and then 5, column 6 the other way round. With both places free and both
// columns filled, 2 goes to 3 and 6 to 5; with only place 3 free, 2 takes it and 6 stays where it
// is.
void InvallersInschuiven(Staat& st) {
    const auto label = [&](int r, int c) { return modAlgemeen::LabelNummer(st.BordTabel(r, c)); };
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (st.BordTabel(r, 1).isEmpty()) continue;
        // The free places are tracked here because moving a label does not change the board cell
        // at once; without the flags two substitutes could end up in the same place.
        bool vrij3 = label(r, 3) == 0, vrij5 = label(r, 5) == 0;
        const auto verplaats = [&](int n, int doel) {
            // Only the horizontal position of the label changes; its row stays the same.
            st.lblN[static_cast<size_t>(n)].links = modBord::SlotLinks(st, doel);
        };
        if (const int n = label(r, 2); n > 0 && n < static_cast<int>(st.lblN.size())) {
            if (vrij3) { verplaats(n, 3); vrij3 = false; }
            else if (vrij5) { verplaats(n, 5); vrij5 = false; }
        }
        if (const int n = label(r, 6); n > 0 && n < static_cast<int>(st.lblN.size())) {
            if (vrij5) verplaats(n, 5);
            else if (vrij3) verplaats(n, 3);
        }
    }
    // One update after all rows, to bring the board in line with the moved labels. Earlier in the
    // loop it would change the cells that are still being read.
    modBord::Bijwerken_RE(st);
}

// Only answers whether a line may be added; the adding itself is not done here. At 25 lines the
// user gets a warning but the answer is still true, and from 26 on it is refused.
bool NieuweLijnMag(Staat& st) {
    if (TiBovenaan(st)) {
        st.meldingen().waarschuwing(QStringLiteral("U moet eerst de lijnen indelen!"));
        return false;
    }
    if (st.LijnTabel.rijen() >= 26) {
        st.meldingen().waarschuwing(
            QStringLiteral("Er kunnen geen lijnen meer worden toegevoegd, lijn Z is de hoogste (26e) lijn!"));
        return false;
    }
    if (st.LijnTabel.rijen() == 25)
        st.meldingen().waarschuwing(
            QStringLiteral("Als er Combitafels nodig zijn dienen de laatste lijnen niet ingedeeld te worden!\r\n\r\n"
                           "Het maximum is 26 lijnen, inclusief Combitafels."));
    return true;
}

void LaatsteLijnVerwijderen(Staat& st) {
    if (TiBovenaan(st)) {
        st.meldingen().waarschuwing(QStringLiteral("U moet eerst de lijnen indelen!"));
        return;
    }
    // The line to remove follows from the lowest numbered row of the board. Without one, nothing
    // happens and nothing is said.
    const QChar l = LaatsteLetter(st);
    if (l.isNull()) return;
    if (!st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat lijn ") + l + QStringLiteral(" verwijderd moet worden?"),
                                         {}, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    modBord::LijnVerwijderen(st, QString(l));
}

}  // namespace seatora::modHoofdvenster
