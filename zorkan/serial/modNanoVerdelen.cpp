/*
 * Deals playing cards into four compartments in one timed run, and also measures the belt speed
 * and test-cycles one opener. A run polls the sensors through the link in NanoRun; in the dealing
 * options a rise of the first transport sensor puts a card in the queue in Staat, and its opener
 * opens once the card's travel time has passed. Everything waits on the clock in the calling
 * thread, so openers are served during a run only when a loop calls OpenSluit.
 * cmdStartKaartlezen_Click has to come before the option routines, because they rely on the opener
 * times and the full-queue flag it clears.
 */
#include "modNanoVerdelen.h"

#include "AppInit.h"
#include "Camera.h"
#include "Getallen.h"
#include "Melding.h"
#include "MotorBord.h"
#include "Staat.h"
#include "Testlogboek.h"
#include "modMachine.h"
#include "modNANO.h"

#include <QDateTime>

namespace modNanoVerdelen {

namespace {

const QString kNanoRunCrLf = QStringLiteral("\r\n");

// Times in this code are readings of this clock in msec, so a test can put its own clock in Staat.
qint64 nanoNu(const Staat& st) { return st.klok->tik(); }

// Busy wait, no window events: until the clock reads more than now + ms.
void nanoWacht(Staat& st, qint64 ms) {
    // The end is exclusive: from 1000 with ms = 10 the loop stops at the first reading of 1011 or
    // later. Openers are not served meanwhile, so waits inside a card loop have to stay short.
    const qint64 t = nanoNu(st) + ms;
    while (st.klok->tik() <= t) st.klok->rust();
}

void nanoSpoor(Staat& st, const QString& tekst) {
    if (st.TijdControleAan) modMachine::TijdControle(st, tekst);
}

// TestLogAan is copied from st.LogAan at the start of DoeOptie_5, so until then these calls follow
// the value left in the NanoRun.
void nanoLog(Staat& st, NanoRun& r, const QString& tekst) {
    if (r.TestLogAan == 1) r.log.Gestempeld(nanoNu(st), tekst);
}

void nanoLogRegel(NanoRun& r, const QString& tekst) {
    if (r.TestLogAan == 1) r.log.Regel(tekst);
}

// Option 8 is not in this list although it also runs through DoeOptie_5: LeesCamera then returns
// without reading a card.
bool nanoCamera(int o) { return o == 5 || o == 6 || o == 7 || o == 9; }

// Gives a reference to the live sensor state, not a snapshot. A value that is needed later, such
// as the previous level for edge detection, must be copied.
const zorkan::serieel::SensorStand& nanoSensor(const NanoRun& r) { return r.link.Sensoren; }

}  // namespace

// ---------------------------------------------------------------- openers

void Doe_NOZW(Staat& st, NanoRun& r) {
    // Opens the compartment of each queued card whose time has come. Cards are compared with the
    // clock one by one, so the order of the slots does not matter.
    if (st.TijdControleAan && !st.OnderdrukNOZW) modMachine::TijdControle(st, QStringLiteral("Doe_NOZW: Begin"));
    // Every queue slot is served: a machine may hold more than two cards between the first
    // transport sensor and their openers.
    for (size_t i = 1; i < st.Verd.size(); ++i) {
        // Slot 0 is skipped because VrijeVerdSlot uses 0 to say that nothing is free.
        zorkan::VerdSlot& s = st.Verd[i];
        const int k = s.vak;
        // A vak of 0 marks a served slot or a card without a compartment. Such a card gets no
        // opener and stays on the belt.
        if (k < 1 || k > 4) continue;
        const size_t ku = static_cast<size_t>(k);
        // With tik 5000, running time 600, deduction 50 and correction 10 the moment is 5560, and
        // the opener goes at the first pass that reads 5561 or later.
        const double moment = static_cast<double>(s.tik) + static_cast<double>(st.Looptijden[ku]) - st.Looptijdaftrek +
                              st.Correcties[ku];
        if (!(static_cast<double>(nanoNu(st)) > moment)) continue;
        r.link.ZetOpenerVakje(k, true);
        nanoLog(st, r, QStringLiteral("-- VAK-%1 open voor kaart ").arg(k) + QString::number(s.waarde));
        ++st.VakkenGeopend[ku];
        // A second card for a compartment that is still open renews this time, so the opener stays
        // open for a full Houdtijd after the last card.
        r.OpenTijd[ku] = nanoNu(st);
        if (st.GekozenOptie >= 4) st.VakvlgvanOpenen += QString::number(k) + u' ';
        // Clearing vak keeps the next pass from opening again for the same card.
        s.vak = 0;
    }
}

// Shuts openers that have been open longer than Houdtijd. Opened at 5561 with a Houdtijd of 200,
// one shuts at 5762 or later; an OpenTijd of 0 means shut. Option 1 only counts cards, so it has
// nothing to shut.
void RelaisAfval(Staat& st, NanoRun& r) {
    if (st.GekozenOptie == 1) return;
    if (st.TijdControleAan && !st.OnderdrukNOZW) modMachine::TijdControle(st, QStringLiteral("RelaisAfval: Begin"));
    for (int k = 1; k <= 4; ++k) {
        const size_t ku = static_cast<size_t>(k);
        if (r.OpenTijd[ku] == 0 || nanoNu(st) - r.OpenTijd[ku] <= st.Houdtijd) continue;
        r.link.ZetOpenerVakje(k, false);
        r.link.ZetOpeners();
        nanoLog(st, r, QStringLiteral("--- VAK-%1 sluit.").arg(k));
        r.OpenTijd[ku] = 0;
    }
}

void OpenSluit(Staat& st, NanoRun& r) {
    // Shutting goes first: an opener whose time is up shuts and, if a next card is due in the same
    // pass, opens again with a new time. The other way round the new card would simply extend the
    // old opening.
    RelaisAfval(st, r);
    Doe_NOZW(st, r);
}

// ---------------------------------------------------------------- queueing and reading

void NOZW_naarDim(Staat& st, NanoRun& r, const QString& kaart) {
    // Puts the card now at the first transport sensor in the queue. The caller must raise
    // KaartTeller first, because it serves here as the card's number counted from 1.
    st.FoutStatus = 0;
    const size_t slot = modMachine::VrijeVerdSlot(st);
    // With the queue full the card cannot be given an opener; the flag makes the card loops stop
    // instead of dealing on without it.
    if (slot == 0) {
        r.GeenVrijeSlot = true;
        return;
    }
    // The highest slot used so far, written at the end of the test log to show how full the queue
    // became.
    r.N9max = std::max(r.N9max, static_cast<int>(slot));
    zorkan::VerdSlot& v = st.Verd[slot];
    const int o = st.GekozenOptie;
    QString code = kaart;
    // These options work without the camera: the compartment comes from VakReeks, indexed by the
    // card number. A number outside the series, or a 0 in it, assigns nothing.
    if (o == 2 || o == 3) {
        const int n = st.KaartTeller;
        if (n >= 0 && n < static_cast<int>(st.VakReeks.size()) && st.VakReeks[static_cast<size_t>(n)] != 0)
            v.vak = st.VakReeks[static_cast<size_t>(n)];
        v.tik = nanoNu(st);
        v.nummer = n;
    } else if (o == 5 || o == 6 || o == 7 || o == 9) {
        // Options 7 and 9 deal by position in blocks of 13: card 13 gives 12 / 13 + 1 = 1, card 14
        // gives 2 and card 52 gives 4. Unread cards and cards after the 52nd get 0.
        if (o == 7 || o == 9)
            v.vak = (code.isEmpty() || st.KaartTeller < 1 || st.KaartTeller > 52) ? 0 : (st.KaartTeller - 1) / 13 + 1;
        else
            v.vak = code.isEmpty() ? 0 : AppInit::BepaalHandVanKaart(st, code);
        // Swaps compartments 3 and 4, since 7 - 3 = 4 and 7 - 4 = 3.
        if (o == 6 && st.NOWZ && (v.vak == 3 || v.vak == 4)) v.vak = 7 - v.vak;
        v.tik = nanoNu(st);
        v.waarde = AppInit::KaartSorteerWaarde(code);
        v.nummer = st.KaartTeller;
        if (o == 5 || o == 6)
            nanoLogRegel(r, QString::number(v.tik) + QStringLiteral(",  NOZWnaarDim: Kaart -") + kaart + QStringLiteral("  n9=") +
                                QString::number(slot) + QStringLiteral(",  ") + QString::number(v.vak) + QStringLiteral(", ") +
                                QString::number(v.waarde) + QStringLiteral(", ") + QString::number(v.nummer));
    }
    // Order of queueing; Doe_NOZW builds VakvlgvanOpenen in the order of opening, so the two can
    // be compared.
    if (o >= 4) st.VakvlgBijStart += QString::number(v.vak) + u' ';
}

void LeesCamera(Staat& st, NanoRun& r) {
    nanoSpoor(st, QStringLiteral("Leescamera: Begin(") + QString::number(st.AantalGelezen + 1) + u')');
    const int o = st.GekozenOptie;
    if (!nanoCamera(o)) return;
    // Reading a card blocks the loop, so the openers are served just before and just after it.
    // While OpstartBezig is set they are left alone.
    const auto openers = [&] {
        if (!r.OpstartBezig) OpenSluit(st, r);
    };
    const qint64 begin = nanoNu(st);
    openers();
    // Without a connected reader the code stays empty and the card goes on as an unread one.
    QString code = (st.lezer && st.lezer->aangesloten()) ? st.lezer->lees() : QString();
    const qint64 eind = nanoNu(st);
    const auto* camera = dynamic_cast<const zorkan::CameraKaartLezer*>(st.lezer);
    // Splits the time into shot and decoding. With a Cameratijd of 120, a reading of 180 msec
    // gives 120 for the shot and 60 for decoding; for another kind of reader the whole time counts
    // as shot and decoding is 0.
    const qint64 shot = camera ? std::min(eind - begin, camera->Cameratijd) : eind - begin;
    st.GrabTijden.push_back(shot);
    if (r.TestLogAan == 1) {
        r.MinCameraTijd = std::min(r.MinCameraTijd, shot);
        r.MaxCameraTijd = std::max(r.MaxCameraTijd, shot);
        r.log.Gestempeld(begin + shot, QStringLiteral("Einde Camerashot. Tijd: ") + QString::number(shot) + QStringLiteral(" msec"));
        const qint64 lees = eind - begin - shot;
        r.MinLeesTijd = std::min(r.MinLeesTijd, lees);
        r.MaxLeesTijd = std::max(r.MaxLeesTijd, lees);
        r.log.Gestempeld(eind, QStringLiteral("Einde Leeskaart, Tijd: ") + QString::number(lees) + QStringLiteral(" msec"));
    }
    openers();
    // Raised before the storing below, which uses it as the card's position, and also for cards
    // that could not be read.
    ++st.AantalGelezen;
    modMachine::TelNietGelezen(st, code);
    modMachine::KaartLeesControle(st, code);
    // A card marked as read twice goes on as unread: it is not counted as valid and gets no
    // compartment from its code.
    if (st.DubbelGelezen == 1) code.clear();
    if (!code.isEmpty()) ++st.AantalValide;
    st.LaatstGelezen = code;
    if (st.FoutStatus != 1) modMachine::VulGelezenString(st, st.AantalGelezen, code);
    if ((o == 7 || o == 9) && st.FoutStatus != 1) {
        // Unread cards are added as empty entries, so the place in the list still matches the
        // order of reading.
        st.HandgeschuddeKaarten << code;
        if (code.isEmpty() && st.AantalGelezen <= 52) st.OnleesbaarBinnen52 = 1;
    }
}

// ---------------------------------------------------------------- option routines

namespace {

// The run-on rule of the card loops: true when the tray has been empty long enough.
bool nanoLeeg(Staat& st, NanoRun& r, qint64& leegSinds, qint64 naloop) {
    // leegSinds must start at 0 in the caller; it takes the time of the first empty reading and
    // keeps it for the rest of the loop.
    if (nanoSensor(r).LdrKaartbak != 0) return false;
    if (leegSinds == 0) leegSinds = nanoNu(st);
    return nanoNu(st) - leegSinds > naloop;
}

}  // namespace

void DoeOptie_1(Staat& st, NanoRun& r) {
    int vorig = 0;
    st.KaartTeller = 0;
    r.link.ZetUitgangVakje(4, true);
    const qint64 t = nanoNu(st);
    qint64 leeg = 0;
    while (nanoNu(st) <= t + NanoRun::kLimietZonderCamera) {
        r.link.VraagSensoren();
        nanoWacht(st, 15);
        // The 800 msec taken off here come back in the wait after the loop: with a NaloopTijd of
        // 2000 the belt runs on for more than 1200 msec in the loop and then 800 more.
        if (nanoLeeg(st, r, leeg, st.NaloopTijd - 800)) break;
        if (nanoSensor(r).Noodstop == 0) {
            r.NoodstopGeweest = 1;
            break;
        }
        // Counts only the change from 0 to 1, so a card that covers the sensor for several passes
        // counts once.
        if (vorig == 0 && nanoSensor(r).LdrTrans1 == 1) ++st.KaartTeller;
        vorig = nanoSensor(r).LdrTrans1;
    }
    nanoWacht(st, 800);
    r.link.ZetUitgangVakje(4, false);
    r.link.ZetUitgangen();
}

void DoeOptie_2tm3(Staat& st, NanoRun& r) {
    int vorig = 0;
    st.KaartTeller = 0;
    r.link.ZetUitgangVakje(4, true);
    const qint64 t = nanoNu(st);
    qint64 leeg = 0;
    while (nanoNu(st) <= t + NanoRun::kLimietZonderCamera) {
        if (nanoLeeg(st, r, leeg, st.NaloopTijd - 800)) break;
        if (nanoSensor(r).Noodstop == 0) {
            r.NoodstopGeweest = 1;
            break;
        }
        // Called at both ends of the pass, so that the sensor request and the wait in between
        // delay an opener as little as possible.
        OpenSluit(st, r);
        r.link.VraagSensoren();
        nanoWacht(st, 15);
        if (vorig == 0 && nanoSensor(r).LdrTrans1 == 1) {
            ++st.KaartTeller;
            NOZW_naarDim(st, r, QString());
        }
        vorig = nanoSensor(r).LdrTrans1;
        OpenSluit(st, r);
        if (r.GeenVrijeSlot) break;
    }
    // From here on the queue is no longer served, so the last cards must have reached their
    // openers during the run-on in the loop.
    nanoWacht(st, 1000);
    r.link.ZetUitgangVakje(4, false);
}

void DoeOptie_4(Staat&, NanoRun&) {}

void DoeOptie_5(Staat& st, NanoRun& r) {
    int vorigTrans = 0;
    st.LaatstGelezen.clear();
    st.KaartTeller = 0;
    st.AantalGelezen = 0;
    st.AantalValide = 0;
    const qint64 begin = nanoNu(st);
    r.TestLogAan = st.LogAan;
    if (r.TestLogAan == 1) {
        r.log.Open();
        const qint64 nu = nanoNu(st);
        r.log.Gestempeld(nu, QStringLiteral("Zorkan: ") + st.AktueleMachineNr);
        r.log.Gestempeld(nu, QStringLiteral("BandSnelh: ") + QString::number(static_cast<float>(st.BandSnelheid * 100), 'g', 7) +
                                 QStringLiteral("cm/sec, Houdtijd: ") + QString::number(st.Houdtijd) + QStringLiteral("msec"));
        r.log.LegeRegel();
        r.log.Gestempeld(nu, QStringLiteral("----- Begin van ROUTINE voor optie: ") + QString::number(st.GekozenOptie) +
                                 QStringLiteral(" -----"));
        r.log.Gestempeld(nu, QStringLiteral("----- ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                                 QStringLiteral(" -----"));
    }
    nanoLogRegel(r, QString());
    nanoLog(st, r, QStringLiteral("Camerashot van 1e kaart."));
    // The first card is read before the motor starts. Later cards are read when the shot sensor
    // rises, so reading runs one card ahead of dealing.
    LeesCamera(st, r);
    nanoLog(st, r, QStringLiteral("Na Shot-Leescamera: ") + st.LaatstGelezen + QStringLiteral("  Vorige kaart:") + st.VorigGelezen);
    r.link.ZetUitgangVakje(4, true);

    const qint64 t = nanoNu(st);
    int vorigShot = 0;
    qint64 laatsteShot = 0, leeg = 0;
    bool leegGemeld = false;
    while (nanoNu(st) <= t + NanoRun::kLimietMetCamera) {
        if (nanoSensor(r).LdrKaartbak == 0) {
            if (!leegGemeld) nanoLog(st, r, QStringLiteral("Kaartbak leeg"));
            leegGemeld = true;
        }
        if (nanoLeeg(st, r, leeg, st.NaloopTijd)) break;
        OpenSluit(st, r);
        if (nanoSensor(r).Noodstop == 0) {
            r.NoodstopGeweest = 1;
            break;
        }
        r.link.VraagSensoren();
        nanoWacht(st, 10);
        // A rise means the next card lies ready. The code read earlier moves to VorigGelezen even
        // with an empty tray, so that the last card can still be queued below. Example: A is read
        // at the start; at the rise A becomes the previous card and B is read.
        if (vorigShot == 0 && nanoSensor(r).LdrShot == 1) {
            st.VorigGelezen = st.LaatstGelezen;
            if (nanoSensor(r).LdrKaartbak == 1) {
                LeesCamera(st, r);
                if (r.TestLogAan == 1) {
                    r.log.LegeRegel();
                    // laatsteShot starts at 0, so the first interval is the bare clock reading;
                    // intervals of 1500 msec or more stay out of the maximum.
                    const qint64 tussen = nanoNu(st) - laatsteShot;
                    r.MinTussentijd = std::min(r.MinTussentijd, tussen);
                    if (tussen < 1500) r.MaxTussentijd = std::max(r.MaxTussentijd, tussen);
                    nanoLog(st, r, QStringLiteral("Na Shot-Leescamera: ") + st.LaatstGelezen + QStringLiteral("  Vorige kaart:") +
                                       st.VorigGelezen + QStringLiteral(",  Tussentijd:") + QString::number(tussen) +
                                       QStringLiteral(" msec"));
                    laatsteShot = nanoNu(st);
                }
            }
        }
        vorigShot = nanoSensor(r).LdrShot;
        if (vorigTrans == 0 && nanoSensor(r).LdrTrans1 == 1) {
            ++st.KaartTeller;
            // The card at the transport sensor is the one read before the newest, hence
            // VorigGelezen. The shot block has to stay above this one: if both sensors rise in the
            // same pass, the codes must have moved on first.
            NOZW_naarDim(st, r, st.VorigGelezen);
        }
        vorigTrans = nanoSensor(r).LdrTrans1;
        OpenSluit(st, r);
        if (r.GeenVrijeSlot) break;
    }
    nanoWacht(st, 100);
    r.link.ZetOpenerVakje(1, false);
    r.link.ZetOpeners();
    r.link.ZetUitgangVakje(4, false);
    if (r.TestLogAan == 1) {
        nanoLog(st, r, QStringLiteral("Motor stopt."));
        nanoLog(st, r, QStringLiteral("Einde routine.  (") + QString::number(nanoNu(st) - begin) + QStringLiteral(" msec)"));
        r.log.LegeRegel();
        using zorkan::serieel::Testlogboek;
        r.log.Regel(QStringLiteral("Shot-Shot tijd: ") + Testlogboek::MinMax(r.MinTussentijd, r.MaxTussentijd));
        r.log.Regel(Testlogboek::VolgendeZone(QStringLiteral("Shottijd:")) + Testlogboek::MinMax(r.MinCameraTijd, r.MaxCameraTijd));
        r.log.Regel(Testlogboek::VolgendeZone(QStringLiteral("Decodering:")) + Testlogboek::MinMax(r.MinLeesTijd, r.MaxLeesTijd));
        r.log.Regel(QStringLiteral("N9max = ") + QString::number(r.N9max));
        r.log.LegeRegel();
        r.log.Regel(st.GelezenKaartenLijst);
    }
}

// ---------------------------------------------------------------- the run

void cmdStartKaartlezen_Click(Staat& st, NanoRun& r) {
    if (st.TijdControleAan) {
        modMachine::Init_Tijdcontrole(st);
        modMachine::TijdControle(st, QStringLiteral("cmdStartKaartlezen_Click: Begin"));
    }
    r.link.VraagSensoren();
    nanoWacht(st, 10);
    r.link.VraagSensoren();
    r.N9max = 0;
    // Minimums start high and maximums at 0, so that the first measurement replaces them. A
    // minimum of 1000 in the log can therefore mean that nothing shorter was measured.
    r.MinTussentijd = r.MinCameraTijd = r.MinLeesTijd = 1000;
    r.MaxTussentijd = r.MaxCameraTijd = r.MaxLeesTijd = 0;
    const int o = st.GekozenOptie;
    modMachine::MaakRunKlaar(st, r.Omgekeerd);
    r.NoodstopGeweest = 0;
    r.GeenVrijeSlot = false;
    r.OpenTijd.fill(0);
    // A change of a box sends the boxes. Switching off and then on makes sure the command goes out
    // even when the box was already on.
    r.link.ZetUitgangVakje(1, false);
    r.link.ZetUitgangVakje(1, true);
    r.link.VraagSensoren();

    if (nanoSensor(r).LdrKaartbak == 0) {
        st.meldingen.waarschuwing(kNanoRunCrLf + QStringLiteral("De zorkan kan niet werken, controleer de volgende punten: ") +
                                  kNanoRunCrLf + kNanoRunCrLf + QStringLiteral(" - Is de 220V-stekker aangesloten?") + kNanoRunCrLf +
                                  kNanoRunCrLf + QStringLiteral(" - Liggen er kaarten in de kaartbak?") + kNanoRunCrLf + kNanoRunCrLf);
        st.FoutStatus = 1;
        return;
    }
    // Checked only for options from 4 up except 8, and only when BordStart is 0 and the board
    // check is switched on.
    if (o >= 4 && o != 8 && st.BordStart == 0 && nanoSensor(r).BordAfwezig == 1 && st.BordAanwControle) {
        st.meldingen.waarschuwing(kNanoRunCrLf + kNanoRunCrLf + QStringLiteral("Er is geen bord geplaatst of het bord staat niet goed!!") +
                                  kNanoRunCrLf + kNanoRunCrLf);
        st.FoutStatus = 1;
        return;
    }
    st.FoutStatus = 0;
    const qint64 t0 = nanoNu(st);
    if (o == 1) DoeOptie_1(st, r);
    else if (o == 2 || o == 3) DoeOptie_2tm3(st, r);
    else if (o == 4) DoeOptie_4(st, r);
    else DoeOptie_5(st, r);

    const bool camera = nanoCamera(o);
    // Seconds with two decimals: 83450 msec becomes 83.45, written with the system's decimal sign.
    const QString bordtijd = tlm::FormatVast(static_cast<double>(nanoNu(st) - t0) / 1000.0, 2, tlm::SysteemDecimaalTeken());
    if (st.FoutStatus != 1 && st.FoutStatus != 2) {
        if (r.NoodstopGeweest == 1) {
            r.link.Noodstoppen();
            return;
        }
        modMachine::TelVakkenGeopend(st, bordtijd);
        st.LoopsTekst = QStringLiteral(" VrrdKrtTeller=") + QString::number(st.KaartTeller);
        r.link.cmdResetRelais_Click();
        r.link.ZetUitgangVakje(4, false);
        // (the camera options are 5 to 9: their remarks follow the card count's warning)
        if (camera) nanoLogRegel(r, QStringLiteral("Opmerkingen"));
        const QString fout = modMachine::MeldDeelfouten(st, bordtijd, camera);
        if (!fout.isEmpty()) nanoLogRegel(r, fout);
    } else {
        // A run stopped inside its loop still leaves the belt stopped and the openers shut.
        r.link.cmdResetRelais_Click();
        r.link.ZetUitgangVakje(4, false);
    }
    if (camera) {
        bool alles = false;
        // alles goes in as false, so the closing message counts as an error unless SlotTekst sets
        // it.
        st.MeldingTekst = SlotTekst(st.RestKaarten, st.KaartTeller, alles);
        st.MeldingFout = alles ? 0 : 1;
        nanoLogRegel(r, st.MeldingTekst);
        // Switched off before the log closes, so that later log calls write nothing.
        r.TestLogAan = 0;
        r.log.Sluit();
    }
    modMachine::MeldScheveHanden(st);
    modMachine::Bepaal_Grabtijden(st);
    modMachine::SluitTijdControle(st);
}

// ---------------------------------------------------------------- belt speed

bool MeetBandsnelheid(Staat& st, NanoRun& r, double& snelheid, QString& meting, QString& eenCm) {
    // Times one card between the two transport sensors. The result is true only after a valid
    // measurement; otherwise snelheid and st.BandSnelheid keep their old values and meting or a
    // warning tells why.
    meting = QStringLiteral("(...)");
    eenCm.clear();
    bool gelukt = false;
    r.link.ZetUitgangVakje(2, true);
    r.link.VraagSensoren();
    nanoWacht(st, 10);
    // The second sensor must read 0 beforehand, otherwise the timing loop would stop at its first
    // pass.
    if (nanoSensor(r).LdrTrans2 == 1) {
        st.meldingen.waarschuwing(QStringLiteral("De LDR voor de bandsnelheidsmeting staat niet goed!") + kNanoRunCrLf + kNanoRunCrLf +
                                  QStringLiteral("Deze moet u eerst goedzetten.") + kNanoRunCrLf + kNanoRunCrLf +
                                  QStringLiteral("Er wordt afgebroken."));
    } else if (nanoSensor(r).LdrKaartbak == 0) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen kaart in de kaarthouder of de stroom is niet aangesloten.") + kNanoRunCrLf +
                                  kNanoRunCrLf + QStringLiteral("Vul de kaarthouder met een 1 kaart en probeer het nogmaals."));
    } else {
        r.link.ZetUitgangVakje(4, true);
        const qint64 t0 = nanoNu(st);
        qint64 t1 = -1, t2 = -1;
        while (nanoNu(st) <= t0 + 1500) {
            r.link.VraagSensoren();
            nanoWacht(st, 10);
            if (t1 < 0 && nanoSensor(r).LdrTrans1 == 1) t1 = nanoNu(st);
            if (nanoSensor(r).LdrTrans2 == 1) {
                t2 = nanoNu(st);
                break;
            }
        }
        // Only a card seen at the first sensor before the second gives a time to divide by.
        if (t1 >= 0 && t2 > t1) {
            // The distance is in mm, so the speed is in mm per msec: 150 mm in 300 msec gives 0.5,
            // shown as 20.0 msec for 1 cm.
            snelheid = static_cast<float>(st.Meetafstand / static_cast<double>(t2 - t1));
            st.BandSnelheid = snelheid;
            const QChar dt = tlm::SysteemDecimaalTeken();
            meting = QStringLiteral("Gemeten waarde ") + tlm::FormatVast(snelheid, 3, dt);
            eenCm = QStringLiteral("1 cm =") + tlm::FormatVast(10.0 / snelheid, 1, dt) + QStringLiteral(" msec");
            gelukt = true;
        } else {
            meting = QStringLiteral("Niet gelukt");
        }
    }
    r.link.ZetUitgangVakje(2, false);
    r.link.ZetUitgangVakje(4, false);
    // Drops the 1 that ended the timing, so that a 1 seen afterwards can only come from a new
    // sensor line.
    r.link.Sensoren.LdrTrans2 = 0;
    r.link.VraagSensoren();
    nanoWacht(st, 10);
    return gelukt;
}

// ---------------------------------------------------------------- opener test

QString TestOpenerCyclus(Staat& st, NanoRun& r, std::array<bool, 4>& vakken, int houdtijd, int interval,
                         const std::function<void(bool open)>& knop) {
    // The boxes are looked at in order and each ticked one unticks the others, so the
    // lowest ticked box wins.
    int k = 1;
    // Counting down leaves the lowest ticked box in k: with 2 and 4 ticked, k becomes 2 and box 4
    // is unticked below. With nothing ticked opener 1 is tested and the boxes stay empty.
    for (int i = 4; i >= 1; --i)
        if (vakken[static_cast<size_t>(i - 1)]) k = i;
    for (size_t i = 0; i < 4; ++i) vakken[i] = vakken[i] && static_cast<int>(i) + 1 == k;
    const qint64 t0 = nanoNu(st);
    // Holds up the caller for all 30 cycles; knop, which may be empty, lets the window show each
    // change.
    for (int n = 0; n < 30; ++n) {
        r.link.ZetOpenerVakje(k, true);
        if (knop) knop(true);
        const qint64 open = nanoNu(st);
        while (nanoNu(st) - open < houdtijd) st.klok->rust();
        r.link.ZetOpenerVakje(k, false);
        if (knop) knop(false);
        nanoWacht(st, interval);
    }
    // Average per cycle, including the time the commands take: a houdtijd of 100 and an interval
    // of 200 give at least 301.
    return QStringLiteral("CyclTijd: ") + tlm::FormatVast(static_cast<double>(nanoNu(st) - t0) / 30.0, 0, tlm::SysteemDecimaalTeken());
}

}  // namespace modNanoVerdelen
