#include "modPlintoIndelen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Mapverwijderen.h"
#include "Alleenlezen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modMixParen.h"
#include "modParenfile.h"
#include "modPliData.h"
#include "modPlintoOpzet.h"
#include "modPlintoRun.h"
#include "modRustta.h"
#include "modTerugNaarBord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace seatora::modPlintoIndelen {

namespace {

void PiStatus(const Voortgang& v, const QString& t) {
    if (v.status) v.status(t);
}

QString PiLetter(int lijnNr) { return QString(QChar(64 + lijnNr)); }

// Removes the console's work folder "Indeling" of the optimiser folder, which holds the
// seating lists the console writes for its own command to show them; nothing of the suite
// reads them, and every run of the console writes its own anew (the folder made when it is
// missing, a list of the same line replaced). The folder goes in one step: renamed aside,
// then removed, so that a kill leaves it whole in its place or gone (what lies aside is
// cleared when the optimiser window opens that folder again). It is the club's one folder:
// Seatora holds the club's lock while it runs, so no copy on another computer of the club runs
// the console there meanwhile, and a copy whose lock was taken over writes and removes nothing
// in the club any more. Empty when it is gone (or was not there); else the sentence that says why not.
QString VerwijderWerkmap(const Staat& st) {
    const QString map = tlm::PadIn(st.PlintoMap, QStringLiteral("Indeling"));
    if (!tlm::BestaatMap(map)) return QString();
    QString fout = tlm::AlleenLezenReden(tlm::ZoekPad(map));
    if (fout.isEmpty() && platform::VerwijderMapInEenStap(tlm::ZoekPad(map), tlm::ZoekPad(st.PlintoMap), &fout)) return QString();
    return QStringLiteral("De werkmap '") + QDir::toNativeSeparators(map) +
           QStringLiteral("' van plintoconsole kon niet worden verwijderd: ") + fout +
           QStringLiteral("\r\nDe indelingslijsten daarin worden bij de volgende run overschreven.");
}

}  // namespace

QString TijdTekst(qint64 ms, bool competitie) {
    return tlm::FormatVast(static_cast<double>(ms) / 1000.0, 1, tlm::SysteemDecimaalTeken()) +
           (competitie ? QStringLiteral("sec") : QStringLiteral(" sec"));
}

QString ZittingNrFout(int zittingNr, int hoogsteZittingNr) {
    if (zittingNr <= hoogsteZittingNr + 1) return QString();
    return QStringLiteral("Het Ranking-zittingnr mag niet groter zijn dan ") + QString::number(hoogsteZittingNr + 1) +
           QStringLiteral(", wel kleiner.");
}

QString VorigeRondeZittingFout(const Staat& st, const Invoer& in) {
    const int zitting = st.ActueleRondeZitting;
    if (zitting <= 1) return QString();
    // Every line's chain: each export replays the line's export of the session before, so a
    // chosen line needs its exports of all sessions before this one.
    const QString ronde = modRustta::RondeMapNaam(st, st.ActueleRonde);
    const auto ontbreekt = [&](int lijnNr, int z) {
        const QString naam = QStringLiteral("C") + tlm::MetNullen(z, 2) + PiLetter(lijnNr) + QStringLiteral(".pro");
        return tlm::BestaatBestand(tlm::PadIn(st.PlintoMap, ronde + u'/' + PiLetter(lijnNr) + u'/' + naam)) ? QString() : naam;
    };
    for (int z = 1; z < zitting; ++z) {
        QStringList lijnen, namen;
        for (int i = 0; i < in.aantalZittingLijnen && i < static_cast<int>(in.rijen.size()); ++i) {
            // Line A always: the round's sessions are seated line A first.
            if (i > 0 && !in.rijen[static_cast<size_t>(i)].aangevinkt) continue;
            if (const QString naam = ontbreekt(i + 1, z); !naam.isEmpty()) {
                lijnen << PiLetter(i + 1);
                namen << naam;
            }
        }
        if (lijnen.isEmpty()) continue;
        return QStringLiteral("De vorige zitting is nog niet geoptimaliseerd, dat moet eerst!\r\n\r\n") +
               QStringLiteral("Zitting ") + QString::number(z) +
               (lijnen.size() == 1 ? QStringLiteral(" mist de export van lijn ") : QStringLiteral(" mist de exports van de lijnen ")) +
               lijnen.join(QStringLiteral(", ")) + QStringLiteral(" (") + namen.join(QStringLiteral(", ")) +
               QStringLiteral("): optimaliseer (of synchroniseer) eerst zitting ") + QString::number(z) + QStringLiteral(" opnieuw.");
    }
    return QString();
}

bool MagStarten(Staat& st, const Invoer& in) {
    auto& m = st.meldingen();
    if (in.competitie) {
        if (const QString fout = VorigeRondeZittingFout(st, in); !fout.isEmpty()) {
            m.waarschuwing(fout);
            return false;
        }
    }
    if (!in.competitie) {
        if (in.zittingNr <= 0) {
            m.waarschuwing(QStringLiteral("U moet nog een zittingnummer opgegeven, groter dan 0!"));
            return false;
        }
        // A session builds on every session before it: one that is not done for every line
        // is named, to be run again first.
        const modPliData::KetenStand keten =
            modPliData::BepaalKetenStand(modPlintoOpzet::LijnMap(st), u'R', in.aantalOptLijnen);
        if (const QString fout = modPliData::OnvolledigeZittingFout(keten, in.zittingNr); !fout.isEmpty()) {
            m.waarschuwing(fout);
            return false;
        }
        // A number beyond the next session would leave a gap in the chain of exports.
        if (const QString fout = ZittingNrFout(in.zittingNr, in.hoogsteZittingNr); !fout.isEmpty()) {
            m.waarschuwing(fout);
            return false;
        }
        if (in.zittingNr == in.hoogsteZittingNr) {
            const QString vraag =
                st.SyncModus == 1
                    ? QStringLiteral("Controleer of het gekozen zittingnummer (boven) hoort bij de zitting-lijnen hiernaast?\r\n\r\n") +
                          QStringLiteral("De ontmoetingen van zitting ") + QString::number(in.zittingNr) +
                          QStringLiteral(" worden nu in Plinto aangepast.\r\n\r\nWilt u doorgaan?")
                    : QStringLiteral("Het gekozen zittingnummer bestaat al, dat mag. Blijkbaar wilt u de indeling hiervan wijzigen.\r\n\r\nWilt u doorgaan?");
            // "OK" replaces what the optimiser keeps of that session: "Annuleren" is the default.
            if (!m.vraagVerwijderen(vraag, {}, tlm::MeldingSoort::Vraag, tlm::VerliesKnoppen::OKAnnuleren)) {
                st.SyncModus = 0;
                return false;
            }
        }
    }
    bool gekozen = false;
    for (const RijKeuze& r : in.rijen) gekozen = gekozen || r.aangevinkt;
    if (!gekozen) {
        m.waarschuwing(QStringLiteral("U hebt nog geen lijn(en) gekozen!"));
        return false;
    }
    for (int i = 0; i < in.aantalZittingLijnen && i < static_cast<int>(in.rijen.size()); ++i)
        if (in.rijen[static_cast<size_t>(i)].aangevinkt && in.rijen[static_cast<size_t>(i)].schemaBestand.isEmpty()) {
            m.waarschuwing(QStringLiteral("Het schema van lijn ") + PiLetter(i + 1) + QStringLiteral(" is nog niet bekend!"));
            return false;
        }
    if (in.competitie && st.SyncModus == 1 &&
        !m.vraagVerwijderen(QStringLiteral("Plinto onthoudt de indeling van elke geoptimaliseerde zitting.\r\n") +
                                QStringLiteral("Als naderhand een zittingindeling wordt gewijzigd (bijv door absentie van spelers o.d.) dan moet die plinto-data worden aangepast, dat noemen we Synchroniseren.\r\n") +
                                QStringLiteral("Hiermee wordt dus de werkelijk gespeelde indeling van de lijnen alsnog opgeslagen.\r\n\r\n") +
                                QStringLiteral("Controleer of het actuele zittingnummer (zie boven) klopt met de zitting hiernaast?\r\n\r\n") +
                                QStringLiteral("Wilt u doorgaan?"),
                            {}, tlm::MeldingSoort::Vraag, tlm::VerliesKnoppen::OKAnnuleren)) {
        st.SyncModus = 0;
        return false;
    }
    return true;
}

Einde Indelen(Staat& st, const Invoer& in, const Console& console, const Voortgang& v) {
    QElapsedTimer klok;
    klok.start();
    auto& m = st.meldingen();
    const bool sync = st.SyncModus == 1;
    // Per line folder the scripts and exports this run made, so that a refusal removes those only.
    std::vector<std::pair<QString, QStringList>> geschreven;
    // The lines that were not seated, and what the console said about them.
    QStringList mislukt, uitvoer;
    // The lines of the board seated by this run.
    int ingedeeld = 0;
    const auto onthoud = [&geschreven](const QString& map, const QString& naam) {
        for (auto& [m2, namen] : geschreven)
            if (m2 == map) {
                namen << naam;
                return;
            }
        geschreven.push_back({map, {naam}});
    };

    for (int lijnNr = 1; lijnNr <= in.aantalOptLijnen && lijnNr <= static_cast<int>(in.rijen.size()); ++lijnNr) {
        const RijKeuze& rij = in.rijen[static_cast<size_t>(lijnNr - 1)];
        const QString letter = PiLetter(lijnNr);
        const auto klaar = [&] {
            if (v.lijnKlaar) v.lijnKlaar(lijnNr, TijdTekst(klok.elapsed(), in.competitie));
        };
        // Every line starts clean: a failed read-back of an earlier line does not stop this one.
        st.FoutVlag = 0;
        const bool dummy = !in.competitie && rij.dummy;
        if (in.competitie) {
            if (!rij.aangevinkt) {
                klaar();
                continue;
            }
            QString mapFout;
            if (!modPlintoOpzet::ZetCompPaden(st, lijnNr, &mapFout)) {
                m.waarschuwing(QStringLiteral("De map van lijn ") + letter + QStringLiteral(" kan niet worden gemaakt.") +
                               (mapFout.isEmpty() ? QString() : QStringLiteral("\r\n") + mapFout));
                return Einde::Fout;
            }
            modParenfile::MaakParenfileRonde(st);
            if (st.FoutVlag == 1) return Einde::Fout;
        } else if (!rij.aangevinkt && in.zittingNr <= in.hoogsteZittingNr) {
            klaar();
            continue;
        }

        const std::vector<modScript::LijnRij> leeg;
        const auto& rijen = lijnNr <= static_cast<int>(in.lijnRegels.size()) ? in.lijnRegels[static_cast<size_t>(lijnNr - 1)] : leeg;
        modTerugNaarBord::Nummers nummers;
        if (in.competitie) {
            nummers.nieuweParenLijn =
                modMixParen::BepaalNieuweParenLijn(st.lstPID, st.AantalVasteParen, st.MaxVasteParen, rijen);
        } else {
            for (const QString& e : in.nieuweParenAlle)
                if (e.left(2).toInt() == lijnNr) nummers.nieuweParenLijn << e.mid(3);
        }

        modScript::ScriptInvoer si;
        si.rondeMap = st.RondeMap;
        si.lijnMapNaam = st.LijnMapNaam;
        si.dummyLijn = dummy;
        si.syncModus = sync;
        si.competitie = in.competitie;
        si.combiTafel = rij.combiTafel;
        si.samples = st.AantalSamples;
        si.optimaliseerWijze = st.OptimaliseerWijze;
        si.fixItems = rij.fixItems;
        si.nieuweParen = nummers.nieuweParenLijn;
        if (!dummy) {
            si.schemaPad = QStringLiteral("Schema\\NBB\\") + rij.schemaBestand;
            nummers.mix = modMixParen::BepaalMixParen(st, rijen, letter.front());
            if (st.FoutVlag == 1) {
                QStringList gebleven;
                for (const auto& [map, namen] : geschreven) gebleven << modPliData::VerwijderGeschreven(map, namen);
                if (!gebleven.isEmpty())
                    m.waarschuwing(QStringLiteral("Niet alle bestanden van deze poging konden worden verwijderd:\r\n\r\n") +
                                   gebleven.join(QStringLiteral("\r\n")));
                return Einde::Geweigerd;
            }
            si.mixParen = nummers.mix.mixParen;
            si.partnerParen = nummers.mix.partnerParen;
        }
        const modPlintoRun::KetenPlek keten = in.competitie
                                                  ? modPlintoRun::RondeKeten(st.ActueleRondeZitting, letter.front())
                                                  : modPlintoRun::RankingKeten(in.zittingNr, lijnNr, in.aantalOptLijnen);
        si.sessieNr = keten.sessieNr;
        si.exportNaam = keten.exportNaam;
        si.vorigeExportNaam = keten.vorigeExportNaam;
        si.eersteScript = keten.eersteScript;
        // The script replays the export before it in the chain: without that export (a line
        // before it in this run was not seated) the console cannot seat this line either.
        if (!keten.vorigeExportNaam.isEmpty() &&
            !QFile::exists(tlm::PadIn(modPlintoOpzet::LijnMap(st), keten.vorigeExportNaam + QStringLiteral(".pro")))) {
            mislukt << QStringLiteral("Lijn ") + letter + QStringLiteral(": niet ingedeeld, want de export ") +
                           keten.vorigeExportNaam + QStringLiteral(".pro waarop deze lijn voortbouwt ontbreekt.");
            klaar();
            continue;
        }

        PiStatus(v, QStringLiteral("Maak Preset-reeks."));
        const modScript::Presets presets = dummy ? modScript::PresetDummyLijn(st.lstPID)
                                                 : modScript::MaakPresetReeks(st.lstPID, st.AantalVasteParen, rijen, si);
        if (in.competitie && in.rtVorigeRonden && st.ActueleRonde > 0 && st.ActueleRondeZitting == 1)
            modRustta::NeemRusttafelsOver(st, letter.front());

        PiStatus(v, QStringLiteral("Genereer PRO-bestand."));
        const QString lijnMap = modPlintoOpzet::LijnMap(st);
        const QString scriptNaam = keten.exportNaam + QStringLiteral(".vvv");
        const QString exportNaam = keten.exportNaam + QStringLiteral(".pro");
        const QString scriptPad = tlm::PadIn(lijnMap, scriptNaam), exportPad = tlm::PadIn(lijnMap, exportNaam);
        // The console never overwrites an export: the old one is taken away, and put back
        // when no new one comes. An old export that does not read whole could not be put back:
        // its line is not seated and nothing of it is touched.
        std::optional<QByteArray> oudeExport;
        if (!sync && QFileInfo::exists(exportPad)) {
            QString fout;
            oudeExport = tlm::LeesBestand(exportPad, &fout);
            if (!oudeExport) {
                mislukt << QStringLiteral("Lijn ") + letter + QStringLiteral(": niet ingedeeld, want de vorige export kan niet worden gelezen. ") + fout;
                klaar();
                continue;
            }
        }
        QStringList script = modScript::ScriptRegels(si, presets);
        if (sync) script << modScript::SyncIndelingRegels(st.lstPID, st.AantalVasteParen, rijen, si);
        if (!tlm::SchrijfRegelsAtomair(scriptPad, script)) {
            m.bericht(QStringLiteral("Ergens een fout"));
            return Einde::Fout;
        }
        onthoud(lijnMap, scriptNaam);

        if (sync) {
            QString fout;
            if (!modPliData::ScriptWordtExport(lijnMap, keten.exportNaam, &fout)) {
                m.bericht(QStringLiteral("Ergens een fout\r\n") + fout);
                return Einde::Fout;
            }
            onthoud(lijnMap, exportNaam);
            ++ingedeeld;
            klaar();
            continue;
        }

        // A competition line's rest tables are read from the console's log of that line's run,
        // which the console adds to the log there: a log that a run cancelled, failed or killed
        // before left would be read first, as this line's.
        if (in.competitie) {
            if (QString fout; !tlm::VerwijderBestand(tlm::PadIn(st.PlintoMap, QStringLiteral("plinto.log")), &fout)) {
                mislukt << QStringLiteral("Lijn ") + letter +
                               QStringLiteral(": niet ingedeeld, want het logbestand van een eerdere run kan niet worden verwijderd. ") + fout;
                klaar();
                continue;
            }
        }
        // The console writes no export over one that is there: the old one goes first (kept
        // in memory to be put back when no new one comes).
        if (QString fout; !tlm::VerwijderBestand(exportPad, &fout)) {
            mislukt << QStringLiteral("Lijn ") + letter + QStringLiteral(": niet ingedeeld, want de vorige export kan niet worden verwijderd. ") + fout;
            klaar();
            continue;
        }
        const auto herstel = [&] {
            QString fout;
            // put back only while no new export is there (never over one that came meanwhile)
            if (oudeExport && tlm::MaakBestandAlsNieuw(exportPad, *oudeExport, &fout) == tlm::NieuwBestand::Mislukt)
                m.waarschuwing(QStringLiteral("De vorige export '") + QDir::toNativeSeparators(exportPad) +
                               QStringLiteral("' kon niet worden teruggezet: ") + fout);
        };
        PiStatus(v, QStringLiteral("Berekening voor lijn ") + letter + QStringLiteral(" is bezig."));
        const QStringList args = modPlintoRun::ConsoleArgumenten(st, st.RondeMap, st.LijnMapNaam, keten.exportNaam, in.competitie);
        const ConsoleRun run = console(args);
        const ConsoleUitkomst u = run.uitkomst;
        PiStatus(v, QStringLiteral("Berekening klaar."));
        if (u == ConsoleUitkomst::Geannuleerd) {
            QString scriptFout, exportFout;
            const bool scriptWeg = tlm::VerwijderBestand(scriptPad, &scriptFout);
            const bool exportWeg = tlm::VerwijderBestand(exportPad, &exportFout);
            herstel();
            m.waarschuwing(QStringLiteral("Het optimaliseren is afgebroken bij lijn ") + letter +
                           (ingedeeld > 0 ? QStringLiteral(".\r\nDe lijnen daarvoor zijn wel ingedeeld.")
                                          : QStringLiteral(".\r\nGeen lijn is ingedeeld.")) +
                           (scriptWeg ? QString() : QStringLiteral("\r\n\r\n") + scriptFout) +
                           (exportWeg ? QString() : QStringLiteral("\r\n\r\n") + exportFout));
            return Einde::Afgebroken;
        }
        if (u == ConsoleUitkomst::NietGestart) m.waarschuwing(QStringLiteral("Fout in Shell"));
        // A console that did not end well seats nothing: its line keeps its script and its
        // old export, and is named at the end with what the console said.
        if (u == ConsoleUitkomst::NietGestart || u == ConsoleUitkomst::Mislukt) {
            // What the console left of an export is no export.
            QString exportFout;
            const bool exportWeg = tlm::VerwijderBestand(exportPad, &exportFout);
            herstel();
            mislukt << QStringLiteral("Lijn ") + letter + QStringLiteral(": ") +
                           (u == ConsoleUitkomst::NietGestart
                                ? QStringLiteral("plintoconsole kon niet worden gestart.")
                                : QStringLiteral("plintoconsole stopte met een fout (status %1).").arg(run.status)) +
                           (exportWeg ? QString() : QStringLiteral(" ") + exportFout);
            if (!run.uitvoer.trimmed().isEmpty())
                uitvoer << QStringLiteral("--- lijn ") + letter + QStringLiteral(" ---") << run.uitvoer.trimmed().right(1500);
            klaar();
            continue;
        }
        if (QFile::exists(exportPad)) onthoud(lijnMap, exportNaam);

        std::optional<QString> indeling;
        if (!dummy) {
            PiStatus(v, QStringLiteral("Haal nieuwe indeling."));
            indeling = modTerugNaarBord::HaalNieuweIndeling(st, exportPad);
            if (!indeling) {
                herstel();
                m.waarschuwing(QStringLiteral("Fout bij het ophalen van de indeling van lijn ") + letter + u'.');
                mislukt << QStringLiteral("Lijn ") + letter + QStringLiteral(": de indeling kon niet worden opgehaald.");
                klaar();
                continue;
            }
        }
        PiStatus(v, QStringLiteral("Hernoem Z-bestand."));
        // A script that stays blocks the line's next run, which says so then; it is said now too.
        if (QString fout; !tlm::VerwijderBestand(scriptPad, &fout)) m.waarschuwing(fout);
        if (!dummy) {
            PiStatus(v, QStringLiteral("Verwerk Plinto-indeling in de Lijn."));
            modTerugNaarBord::PlintoNaarRe(st, *indeling, lijnNr, nummers);
            ++ingedeeld;
        }
        if (in.competitie) modRustta::BewaarRusttafels(st, letter.front());
        klaar();
    }

    if (const QString fout = VerwijderWerkmap(st); !fout.isEmpty()) m.waarschuwing(fout);
    if (!mislukt.isEmpty()) {
        QString tekst = QStringLiteral("Het indelen met Plinto is niet voor alle lijnen gelukt.\r\n\r\n") +
                        mislukt.join(QStringLiteral("\r\n")) +
                        (ingedeeld > 0 ? QStringLiteral("\r\n\r\nDe andere lijnen zijn wel ingedeeld; deze lijnen staan nog zoals ze stonden.")
                                       : QStringLiteral("\r\n\r\nGeen lijn is ingedeeld.\r\nDe lijnen staan nog zoals ze stonden."));
        if (!uitvoer.isEmpty())
            tekst += QStringLiteral("\r\n\r\nMeldingen van plintoconsole:\r\n") + uitvoer.join(QStringLiteral("\r\n"));
        m.waarschuwing(tekst);
        st.FoutVlag = 1;
        return Einde::Fout;
    }
    st.FoutVlag = 0;
    if (sync)
        m.informatie(in.competitie ? QStringLiteral("Klaar met synchroniseren van deze Competitie-zitting.")
                                   : QStringLiteral("Klaar met synchroniseren van deze Ranking-zitting."));
    else
        m.informatie(QStringLiteral("Klaar met indelen."));
    return Einde::Klaar;
}

}  // namespace seatora::modPlintoIndelen
