/*
 * Drives the card-dealing machine by polling: one loop reads the sensors, notes when a card
 * passes, and opens and closes four flaps at computed ticks. cmdStartKaartlezen_Click prepares a
 * run, checks tray and board, hands over to DoeOptie_1 or DoeOptie, then switches the belt off and
 * reports. Inside DoeOptie a card travels from LeesCamera through LaatstGelezen and VorigGelezen
 * to a slot in Verd, where Doe_NOZW finds it when its flap is due and RelaisAfval later closes
 * that flap. All state lives in Staat. FoutStatus is the shared error signal, and since several
 * functions reset it to 0, a caller must test or save it directly after the call it cares about.
 */
#include "modMachine.h"

#include "Camera.h"
#include "AppInit.h"
#include "Getallen.h"
#include "Melding.h"
#include "ModSpelKeus.h"
#include "MotorBord.h"
#include "Staat.h"
#include "modLogFiles.h"

#include <cmath>

namespace modMachine {

namespace {
const QString kMachCrLf = QStringLiteral("\r\n");

// The one clock for card moments, flap times and run times. Its ticks count as milliseconds: the
// run time is divided by 1000 to show seconds.
qint64 MachNu(const Staat& st) { return st.klok->tik(); }

// The text is built by the caller even when the trace is off, so these calls are not free inside
// the polling loop.
void MachSpoor(Staat& st, const QString& tekst) {
    if (st.TijdControleAan) TijdControle(st, tekst);
}

// stand is 1 for open or begin and 0 for closed or end. vakcode is 5 minus the compartment for a
// flap, 5 for a camera reading and 0 for the row written at the first booked card.
void MachOpener(Staat& st, int stand, int vakcode) {
    st.OpenerRegels.push_back({MachNu(st), stand, vakcode});
}

QString MachLinks(const QString& t, int breedte) { return t.leftJustified(breedte, u' '); }
}  // namespace

// ---------------------------------------------------------------- motor board

void InitieerMotobee(Staat& st) {
    st.FoutStatus = 0;
    // A result of 0 also sets MotorBordWeg, after which LeesMotor_IO returns at once and the
    // sensor fields keep their last values.
    if (st.bord->InitMotoBee() == 0) {
        st.meldingen.waarschuwing(QStringLiteral("'MotoBee' is niet gevonden."));
        st.FoutStatus = 1;
        st.MotorBordWeg = true;
    }
}

// Writes the outputs and reads the inputs in one exchange with the board. A change to Uitgang,
// such as the belt in Uitgang[3], therefore reaches the machine at the next call of this function
// and not when the field is set.
void LeesMotor_IO(Staat& st) {
    if (st.MotorBordWeg) return;
    QString uit = QStringLiteral("0000");
    // The text has the highest output first, so position 0 belongs to Uitgang[3]: with the belt
    // alone on it reads "1000", binary for 8.
    uit[3] = st.Uitgang[0] ? u'1' : u'0';
    uit[2] = st.Uitgang[1] ? u'1' : u'0';
    uit[1] = st.Uitgang[2] ? u'1' : u'0';
    uit[0] = st.Uitgang[3] ? u'1' : u'0';
    const int waarde = AppInit::BinairNaarGetal(uit);
    st.OutputTekst = QStringLiteral("Output: ") + uit + QStringLiteral(" (") + QString::number(waarde) + u')';
    int in = 0;
    if (!st.bord->Digital_IO(in, waarde)) {
        st.meldingen.waarschuwing(kMachCrLf + QStringLiteral("Het bestand 'mtb.dll' ontbreekt of is niet vinden!") + kMachCrLf);
        // Remembering the failure keeps the polling loops from showing this warning again at each
        // pass.
        st.MotorBordWeg = true;
        return;
    }
    int cijfers = 6;
    const QString bits = AppInit::GetalNaarBinair(st, in, cijfers);
    st.InputTekst = QStringLiteral("Input: ") + bits + QStringLiteral(" (") + QString::number(in) + u')';
    // Positions count from 1 at the left. Text that is not six long makes all six sensors 0, which
    // the loops take as an empty tray and a pressed emergency stop. The text "100000" sets
    // Noodstop to 1 and the other five to 0.
    auto bit = [&](int pos) { return bits.size() == 6 && bits.at(pos - 1) == u'1' ? 1 : 0; };
    st.KaartbakLDR = bit(6);
    st.ShotLDR = bit(5);
    st.Trans1LDR = bit(4);
    st.Trans2LDR = bit(3);
    st.BordAanw = bit(2);
    st.Noodstop = bit(1);
}

// Sends the state of all four relays together, so a caller changes one element of Relais and the
// other flaps stay as recorded there. On goes out as -1, off as 0.
void NaarRelaisUSB(Staat& st) {
    auto s = [&](int k) { return st.Relais[static_cast<size_t>(k)] ? -1 : 0; };
    st.bord->SetMotors(s(0), 254, s(1), 254, s(2), 254, s(3), 254, 0);
}

void cmdResetRelais_Click(Staat& st) {
    // The recorded relays are cleared along with those on the board; otherwise the next
    // NaarRelaisUSB would switch the old ones on again.
    st.Relais.fill(0);
    st.bord->SetMotors(0, 254, 0, 254, 0, 254, 0, 254, 0);
    st.Uitgang[3] = 0;
    LeesMotor_IO(st);
}

// Leaves NoodstopActief set, so the stop stays visible until the start of the next run clears it.
void Noodstoppen(Staat& st) {
    cmdResetRelais_Click(st);
    st.Uitgang[3] = 0;
    LeesMotor_IO(st);
}

// ---------------------------------------------------------------- machine data

qint64 Looptijd(double afstand, double snelheid) {
    // Written as a negated test so that NaN is caught along with zero and negative speeds; all
    // give a travel time of 0.
    if (!(snelheid > 0)) return 0;
    // Divides in single precision and drops the fraction: a distance of 500 at speed 0.3 gives
    // 1666.67 and so 1666.
    return static_cast<qint64>(std::floor(static_cast<float>(afstand) / static_cast<float>(snelheid)));
}

// Takes the machine's settings from one line of tagged values, derives the travel times and builds
// the lines that show them. It resets FoutStatus, which HaalDataVanAktueleMachineNr has to work
// around.
void TPregelNaarMachineData(Staat& st, QString& regel) {
    // regel is a reference, so the underscore is added to the caller's own text and is still there
    // after the call.
    regel += u'_';
    st.FoutStatus = 0;
    QString w;
    // A tag that is not found leaves its field alone, so the value of a machine loaded earlier
    // stays in force. The same goes for enkel and for the two camera texts.
    auto heel = [&](const char* tag, int& doel) {
        if (AppInit::TagWaarde(regel, QLatin1String(tag), w)) doel = tlm::RondGeheel(tlm::Val(w));
    };
    auto enkel = [&](const char* tag, double& doel) {
        // The value passes through float before it lands in the double: 0.1 is kept as about
        // 0.1000000015. The seven digits used for display hide that remainder.
        if (AppInit::TagWaarde(regel, QLatin1String(tag), w)) doel = static_cast<float>(tlm::Val(w));
    };
    heel("_N:", st.NaloopTijd);
    enkel("_V:", st.Werkspanning);
    heel("_M:", st.Meetafstand);
    enkel("_A:", st.Looptijdaftrek);
    heel("_H:", st.Houdtijd);
    enkel("_B:", st.BandSnelheid);
    // The temporary byte array lives until the end of the full expression, so the pointer handed
    // to heel stays valid during the call. Storing it in a variable first would leave it dangling.
    for (int k = 1; k <= 4; ++k) heel(QStringLiteral("_AF%1:").arg(k).toUtf8().constData(), st.Afstanden[static_cast<size_t>(k)]);
    for (int k = 1; k <= 4; ++k) heel(QStringLiteral("_LC%1:").arg(k).toUtf8().constData(), st.Correcties[static_cast<size_t>(k)]);
    if (AppInit::TagWaarde(regel, QStringLiteral("_CAM:"), w)) st.CameraType = w;
    if (AppInit::TagWaarde(regel, QStringLiteral("_CLR:"), w)) st.CameraPositie = w;
    heel("_CZM:", st.MachineZoom);
    heel("_CSP:", st.BeeldSpiegelen);
    heel("_CFL:", st.BeeldFlippen);
    enkel("_CHV:", st.BeeldVerschuivingHor);
    enkel("_CVV:", st.BeeldVerschuivingVer);
    // Has to come after the tags, since it needs both the distances and the belt speed of this
    // line. Index 0 is not used; compartments run from 1 to 4.
    for (size_t k = 1; k <= 4; ++k) st.Looptijden[k] = Looptijd(st.Afstanden[k], st.BandSnelheid);
    auto getal = [](double v) { return QString::number(static_cast<float>(v), 'g', 7); };
    auto vier = [](auto& a) {
        QStringList l;
        for (size_t k = 1; k <= 4; ++k) l << QString::number(a[k]);
        return l.join(u'-');
    };
    st.MachineInstelRegels = {
        QStringLiteral("Werkspanning:  ") + getal(st.Werkspanning) + QStringLiteral(" Volt"),
        QStringLiteral("BandSnelheid:  ") + getal(st.BandSnelheid),
        QStringLiteral("Meetafstand:    ") + QString::number(st.Meetafstand),
        QStringLiteral("Houdtijd:           ") + QString::number(st.Houdtijd),
        QStringLiteral("Looptijdaftrek:   ") + getal(st.Looptijdaftrek),
        QStringLiteral("NaloopTijd:       ") + QString::number(st.NaloopTijd),
        QStringLiteral("Afstanden:   ") + vier(st.Afstanden),
        QStringLiteral("Correcties:    ") + vier(st.Correcties),
        QStringLiteral("Looptijden:   ") + vier(st.Looptijden),
        QStringLiteral("CameraType:   ") + st.CameraType,
        QStringLiteral("CameraPositie:   ") + st.CameraPositie,
        QStringLiteral("MachineZoom:   ") + QString::number(st.MachineZoom),
        QStringLiteral("Beeld spiegelen:   ") + QString::number(st.BeeldSpiegelen),
        QStringLiteral("Beeld flippen:   ") + QString::number(st.BeeldFlippen),
        QStringLiteral("Beeld verschuiven Hor: ") + getal(st.BeeldVerschuivingHor),
        QStringLiteral("Beeld verschuiven Ver: ") + getal(st.BeeldVerschuivingVer)};
    st.MachineDataKop = QStringLiteral("Machinedata van ") + st.AktueleMachineNr;
}

void HaalDataVanAktueleMachineNr(Staat& st) {
    st.FoutStatus = 0;
    AppInit::ZoekMachineRegel(st);
    // TPregelNaarMachineData sets FoutStatus to 0, so the outcome of the search is saved and put
    // back. The line is parsed whatever that outcome was.
    const int status = st.FoutStatus;
    TPregelNaarMachineData(st, st.MachineRegel);
    st.FoutStatus = status;
}

// ---------------------------------------------------------------- flaps and time trace

void TijdControle(Staat& st, const QString& aktie) {
    // TVtick and TVaktie are parallel lists: row n of one belongs to row n of the other, so they
    // must grow together.
    st.TVtick.push_back(MachNu(st));
    st.TVaktie << aktie;
}

void Init_Tijdcontrole(Staat& st) {
    st.TVregelsBestaan = true;
    // Row 0 is a placeholder in both lists. The first real row is 1, which SluitTijdControle takes
    // as the start of the total time.
    st.TVtick.assign(1, 0);
    st.TVaktie = QStringList{QString()};
    st.TotaaltijdTekst.clear();
}

// Opens the flap of each booked card whose travel time is over. A slot with vak 0 is free, so
// setting vak to 0 at the end is what releases it; without that the flap would be opened again at
// the next call.
void Doe_NOZW(Staat& st) {
    if (st.TijdControleAan && !st.OnderdrukNOZW) TijdControle(st, QStringLiteral("Doe_NOZW: Begin"));
    for (size_t i = 1; i < st.Verd.size(); ++i) {
        zorkan::VerdSlot& s = st.Verd[i];
        const int k = s.vak;
        if (k == 0) continue;
        if (k > 4) {  // no flap for it: only noted
            if (st.GekozenOptie > 3) st.VakvlgvanOpenen += QString::number(k) + u' ';
            s.vak = 0;
            continue;
        }
        const size_t ku = static_cast<size_t>(k);
        // The due tick is the booking tick plus the travel time, less the general deduction, plus
        // the compartment's own correction. Booked at 10000 with travel time 1666, deduction 200
        // and correction 20, the card is due at 11486. A larger correction opens later, a larger
        // deduction earlier.
        const double moment = static_cast<double>(s.tik) + static_cast<double>(st.Looptijden[ku]) -
                              (st.Looptijdaftrek - st.Correcties[ku]);
        // Negated so that the flap opens at the first poll after the due tick; in the example
        // above that is 11487 or later. How promptly it opens depends on how often the loop comes
        // by.
        if (!(static_cast<double>(MachNu(st)) > moment)) continue;
        // Compartments count from 1 and relays from 0.
        st.Relais[ku - 1] = 1;
        NaarRelaisUSB(st);
        if (st.TijdControleAan) {
            st.VakOpenTekst[ku] = u'(' + QString::number(s.nummer) + QStringLiteral(") ") + AppInit::KaartTekstVanWaarde(s.waarde);
            TijdControle(st, QStringLiteral("VAK-%1 open ").arg(k) + st.VakOpenTekst[ku]);
        }
        if (st.OpenerHistorieAan) MachOpener(st, 1, 5 - k);
        ++st.VakkenGeopend[ku];
        // Starts the hold time. A second card for a flap that is still open sets it anew, so the
        // flap stays open long enough for both.
        st.VakOpenTik[ku] = MachNu(st);
        if (st.GekozenOptie > 3) st.VakvlgvanOpenen += QString::number(k) + u' ';
        s.vak = 0;
    }
}

// Closes the flaps that have been open longer than Houdtijd. Option 1 lets cards run through
// without using the flaps, so there is nothing to close.
void RelaisAfval(Staat& st) {
    if (st.GekozenOptie == 1) return;
    if (st.TijdControleAan && !st.OnderdrukNOZW) TijdControle(st, QStringLiteral("RelaisAfval: Begin"));
    for (size_t k = 1; k <= 4; ++k) {
        // A tick of 0 stands for a closed flap. With Houdtijd 300, a flap opened at 5000 closes at
        // the first poll from 5301 on.
        if (st.VakOpenTik[k] <= 0 || MachNu(st) - st.VakOpenTik[k] <= st.Houdtijd) continue;
        st.Relais[k - 1] = 0;
        NaarRelaisUSB(st);
        MachSpoor(st, QStringLiteral("VAK-%1 sluit ").arg(k) + st.VakOpenTekst[k]);
        st.VakOpenTik[k] = 0;
        if (st.OpenerHistorieAan) MachOpener(st, 0, 5 - static_cast<int>(k));
    }
}

// ---------------------------------------------------------------- option loops

namespace {

// The run-on rule: true when the loop is to end. `leeg` holds the tick of the first empty
// tray reading of the run (-1 until then).
bool MachNaloopVoorbij(Staat& st, qint64& leeg) {
    // Once set, leeg is kept even if the tray reads filled again later. With NaloopTijd 3000 and
    // the first empty reading at 20000, the loop ends at the first check after 23000, which leaves
    // time for cards still on the belt.
    if (st.KaartbakLDR == 0 && leeg < 0) leeg = MachNu(st);
    return leeg >= 0 && MachNu(st) - leeg > st.NaloopTijd;
}

// The input reads 0 when the stop is active. NoodstopActief carries that fact out of the loop,
// where cmdStartKaartlezen_Click uses it to skip the reports.
bool MachNoodstop(Staat& st) {
    if (st.Noodstop != 0) return false;
    st.NoodstopActief = 1;
    return true;
}

}  // namespace

// Runs the belt and counts passing cards, with no camera and no flaps.
void DoeOptie_1(Staat& st) {
    st.LoopTeller = 0;
    st.VorigTrans1 = 0;
    st.KaartTeller = 0;
    st.Uitgang[3] = 1;
    LeesMotor_IO(st);
    qint64 leeg = -1;
    while (true) {
        // A limit on passes, not on time: the body runs at most 1800 times, whatever the sensors
        // say.
        if (++st.LoopTeller > 1800) break;
        if (MachNoodstop(st)) break;
        if (MachNaloopVoorbij(st, leeg)) break;
        // Counts on the change from 0 to 1, so a card that covers the sensor for several passes is
        // counted once.
        if (st.VorigTrans1 == 0 && st.Trans1LDR == 1) {
            ++st.KaartTeller;
            MachSpoor(st, QStringLiteral("DoeOptie_1: kaart passeert LDR3"));
        }
        // Must come before the new reading. The other way round, old and new value would be equal
        // at each test and no card would be counted.
        st.VorigTrans1 = st.Trans1LDR;
        LeesMotor_IO(st);
    }
}

// The loop for the options that use flaps. With a camera, a card is read before it reaches the
// sensor that books it, so two codes are under way at once: LaatstGelezen for the newest reading
// and VorigGelezen for the card ahead of it.
void DoeOptie(Staat& st) {
    const int o = st.GekozenOptie;
    const bool camera = o == 5 || o == 6 || o == 7 || o == 9;
    st.VorigTrans1 = 0;
    st.LoopTeller = 0;
    st.KaartTeller = 0;
    if (o >= 4) st.LaatstGelezen.clear();
    if (camera) {
        st.AantalGelezen = 0;
        st.AantalValide = 0;
    }
    QString begin, motor = QStringLiteral("Motor aan");
    if (o == 2 || o == 3) {
        begin = QStringLiteral("DoeOptie_2tm3: Begin");
        motor = QStringLiteral("DoeOptie_2tm3: Motor aan");
    } else if (o == 4) {
        begin = QStringLiteral("DoeOptie_4: Begin");
    } else if (o == 5) {
        begin = QStringLiteral("DoeOptie_5: Begin");
        motor = QStringLiteral("DoeOptie_5: Motor aan");
    } else if (o == 6) {
        begin = QStringLiteral("DoeOptie_6: Begin");
        motor = QStringLiteral("DoeOptie_6: Motor aan");
    }
    if (!begin.isEmpty()) MachSpoor(st, begin);
    if (!camera) {
        st.OntkoppelCamera = 1;
    } else {
        if (o != 5) MachSpoor(st, QStringLiteral("Voor Shot-LDR2 1e (") + QString::number(st.AantalGelezen) + QStringLiteral(")  "));
        // The first card is read before the loop starts. Its code waits in LaatstGelezen until a
        // rising ShotLDR moves it on to VorigGelezen.
        LeesCamera(st);
    }
    LeesMotor_IO(st);
    if (o == 5)
        MachSpoor(st, QStringLiteral("Na   Shot-LDR2 1e ") + QString::number(st.AantalGelezen) + QStringLiteral("  ") + st.LaatstGelezen);
    else if (camera)
        MachSpoor(st, QStringLiteral("Na   Shot-LDR2 1e (") + QString::number(st.AantalGelezen) + QStringLiteral(")  ") + st.LaatstGelezen);

    qint64 leeg = -1;
    int vorigShot = 0;
    while (true) {
        if (++st.LoopTeller > 1800) break;
        if (MachNaloopVoorbij(st, leeg)) break;
        bool stop = false;
        // The options differ in the order of these steps. Option 6 tests the emergency stop before
        // it reads the sensors, and so judges the values of an earlier reading; the others test
        // what they have just read.
        switch (o) {
        case 2:
        case 3:
            LeesMotor_IO(st);
            RelaisAfval(st);
            stop = MachNoodstop(st);
            break;
        case 4:
            LeesMotor_IO(st);
            Doe_NOZW(st);
            RelaisAfval(st);
            stop = MachNoodstop(st);
            break;
        case 6:
            stop = MachNoodstop(st);
            if (!stop) {
                LeesMotor_IO(st);
                Doe_NOZW(st);
                RelaisAfval(st);
            }
            break;
        default:  // 5, 7, 9
            LeesMotor_IO(st);
            RelaisAfval(st);
            Doe_NOZW(st);
            stop = MachNoodstop(st);
            break;
        }
        if (stop) break;
        if (camera) {
            if (vorigShot == 0 && st.ShotLDR == 1) {
                // The code is moved on before LeesCamera overwrites it: with A read first and B
                // now under the camera, VorigGelezen becomes A and LaatstGelezen B. This also
                // happens when the tray is empty and nothing is read, so that the last card can
                // still be booked.
                st.VorigGelezen = st.LaatstGelezen;
                if (st.KaartbakLDR == 1) {
                    if (o != 5) MachSpoor(st, QStringLiteral("Voor Shot-LDR2 -(") + QString::number(st.AantalGelezen) + u')');
                    LeesCamera(st);
                    if (o == 5)
                        MachSpoor(st, QStringLiteral("Na   Shot-LDR2 .. ") + st.LaatstGelezen + QStringLiteral("  Vorige:") + st.VorigGelezen);
                    else
                        MachSpoor(st, QStringLiteral("Na   Shot-LDR2 (") + QString::number(st.AantalGelezen) + QStringLiteral(") ") +
                                          st.LaatstGelezen + QStringLiteral("  Vorige:") + st.VorigGelezen);
                    if (st.FoutStatus == 1) break;
                }
            }
            vorigShot = st.ShotLDR;
        }
        if (st.VorigTrans1 == 0 && st.Trans1LDR == 1) {
            // Raised before the booking, because NOZW_naarDim uses the counter as the number of
            // this card, starting at 1.
            ++st.KaartTeller;
            MachSpoor(st, QStringLiteral("Start vanaf LDR3 (") + QString::number(st.KaartTeller) + QStringLiteral(") ") + st.VorigGelezen);
            // Without a camera no code is known here: options 2 and 3 take the compartment from
            // VakReeks, and option 4 looks the card up in SorteerVolgorde.
            NOZW_naarDim(st, camera ? st.VorigGelezen : QString());
            if (st.OpenerHistorieAan && st.AantalOpenerRegels() == 0) MachOpener(st, 0, 0);
            // NOZW_naarDim reports a full Verd this way; going on would let the card pass without
            // a flap.
            if (st.FoutStatus == 1) break;
        }
        st.VorigTrans1 = st.Trans1LDR;
        // Served a second time in the pass, because a camera reading or a booking may have taken
        // up time in which a flap became due.
        Doe_NOZW(st);
        RelaisAfval(st);
        // The belt is switched on at the end of the first full pass, after the first camera
        // reading. The change goes out with the next LeesMotor_IO.
        if (st.Uitgang[3] == 0) {
            st.Uitgang[3] = 1;
            MachSpoor(st, motor);
        }
    }
}

// Books the card now at the sensor: its compartment, the tick from which its travel time counts,
// and its number. A card for which compartment 0 comes out leaves the slot free, so no flap opens
// for it.
void NOZW_naarDim(Staat& st, QString kaart) {
    MachSpoor(st, QStringLiteral("NOZW_naarDim: Begin"));
    st.FoutStatus = 0;
    const size_t s = VrijeVerdSlot(st);
    if (s == 0) {
        MachSpoor(st, QStringLiteral("NOZW_naarDim: Einde"));
        return;
    }
    zorkan::VerdSlot& v = st.Verd[s];
    const int o = st.GekozenOptie;
    auto wissel = [&] {
        // Swaps compartments 3 and 4 when NOWZ is set: 7 - 3 = 4 and 7 - 4 = 3.
        if (st.NOWZ && (v.vak == 3 || v.vak == 4)) v.vak = 7 - v.vak;
    };
    bool geboekt = true;
    if (o == 2 || o == 3) {
        // A card number beyond the series, or a 0 in it, leaves vak at 0.
        if (st.KaartTeller >= 0 && st.KaartTeller < static_cast<int>(st.VakReeks.size()) &&
            st.VakReeks[static_cast<size_t>(st.KaartTeller)] != 0)
            v.vak = st.VakReeks[static_cast<size_t>(st.KaartTeller)];
        v.tik = MachNu(st);
        v.nummer = st.KaartTeller;
        MachSpoor(st, QStringLiteral("NOZW_naarDim: gevuld, nr:") + QString::number(st.KaartTeller) + QStringLiteral("  ") +
                          QString::number(v.tik));
    } else if (o == 4) {
        // The order is one text with four characters per card: card 1 begins at 0, card 14 at 52.
        // Past the end mid gives an empty text.
        QString code = st.KaartTeller >= 1 ? st.SorteerVolgorde.mid(4 * (st.KaartTeller - 1), 4).trimmed() : QString();
        st.LaatstGelezen = code;
        v.vak = AppInit::BepaalHandVanKaart(st, code);
        wissel();
        v.tik = MachNu(st);
        v.waarde = AppInit::KaartSorteerWaarde(code);
        v.nummer = st.KaartTeller;
        MachSpoor(st, QStringLiteral("NOZW_naarDim: gevuld, nr:") + QString::number(st.KaartTeller) + QStringLiteral("  ") +
                          QString::number(v.tik) + QStringLiteral("  ") + code);
        VulGelezenString(st, st.KaartTeller, code);
    } else if (o == 5 || o == 6) {
        v.vak = kaart.isEmpty() ? 0 : AppInit::BepaalHandVanKaart(st, kaart);
        if (o == 6) wissel();
        v.tik = MachNu(st);
        v.waarde = AppInit::KaartSorteerWaarde(kaart);
        v.nummer = st.KaartTeller;
    } else if (o == 7 || o == 9) {
        // Thirteen cards in turn go to each compartment: cards 1 to 13 to 1, card 14 to 2, card 52
        // to 4. An unread card, or one past 52, gets 0 and no flap.
        v.vak = (kaart.isEmpty() || st.KaartTeller < 1 || st.KaartTeller > 52) ? 0 : (st.KaartTeller - 1) / 13 + 1;
        v.tik = MachNu(st);
        v.waarde = AppInit::KaartSorteerWaarde(kaart);
        v.nummer = st.KaartTeller;
    } else {
        geboekt = false;
    }
    // Zeros are written too, so this row also shows the cards that were booked without a
    // compartment.
    if (geboekt && o > 3) st.VakvlgBijStart += QString::number(v.vak) + u' ';
    MachSpoor(st, QStringLiteral("NOZW_naarDim: Einde"));
}

// Slot 0 is not handed out, since 0 is the answer for "none free". The slot found is not reserved:
// until the caller gives it a nonzero vak, the next call returns the same one.
size_t VrijeVerdSlot(Staat& st) {
    for (size_t i = 1; i < st.Verd.size(); ++i)
        if (st.Verd[i].vak == 0) return i;
    // No free slot: the card would fall into no compartment unseen; the run stops.
    st.meldingen.waarschuwing(QStringLiteral("Grootte van dim Verd() niet juist!") + kMachCrLf + kMachCrLf +
                              QStringLiteral("Er wordt afgebroken!"));
    st.FoutStatus = 1;
    return 0;
}

// Ticks the card off against RestKaarten. A code that is no longer there has been read before and
// is noted as a double; an empty code is passed over, as an unread card is no double.
void KaartLeesControle(Staat& st, QString& code) {
    MachSpoor(st, QStringLiteral("KaartLeesControle: Begin"));
    st.DubbelGelezen = 0;
    st.FoutStatus = 0;
    if (code.size() >= 2) {
        // A plain text search is enough because no full code is part of another one: K10 contains
        // K1, which is not a card.
        const qsizetype p = st.RestKaarten.indexOf(code);
        if (p < 0) {
            st.Doublures += u' ' + code;
            st.DubbelGelezen = 1;
        } else {
            // Takes out the code and the space behind it. Removing SA from "SH SA" leaves "SH ",
            // and removing SH after that leaves an empty text, so the list ends up empty whatever
            // the order of reading.
            st.RestKaarten = st.RestKaarten.left(p) + st.RestKaarten.mid(p + code.size() + 1);
        }
    }
    MachSpoor(st, QStringLiteral("KaartLeesControle: Einde"));
}

// Counts a card that lay under the camera but gave no code. The cast gives null for another kind
// of reader and for no reader at all, and then nothing is counted. The margin kept is that of the
// latest such card.
void TelNietGelezen(Staat& st, const QString& code) {
    const auto* camera = dynamic_cast<const zorkan::CameraKaartLezer*>(st.lezer);
    if (!code.isEmpty() || !camera || !camera->h.KaartNietGelezen) return;
    ++st.NietGelezenMetKaart;
    st.NietGelezenSpeling = camera->h.Speling;
}

QString NietGelezenTekst(const Staat& st) {
    return st.NietGelezenMetKaart > 0 ? zorkan::modHerkenning::NietGelezenInRun(st.NietGelezenMetKaart, st.NietGelezenSpeling) : QString();
}

void VulGelezenString(Staat& st, int nr, const QString& kaart) {
    st.GelezenKaartenLijst += AppInit::GelezenKaartRegel(st, nr, kaart);
}

// Reads the card under the camera and enters the result in all lists of the run. The reading holds
// up the polling loop, so due flaps are served directly before and after it.
void LeesCamera(Staat& st) {
    MachSpoor(st, QStringLiteral("Leescamera: Begin(") + QString::number(st.AantalGelezen + 1) + u')');
    if (st.OpenerHistorieAan) MachOpener(st, 1, 5);
    const int o = st.GekozenOptie;
    if (o == 5 || o == 6 || o == 7 || o == 9) {
        Doe_NOZW(st);
        RelaisAfval(st);
        const qint64 begin = MachNu(st);
        // With no connected reader the code is empty and the card is treated as unread.
        QString code = (st.lezer && st.lezer->aangesloten()) ? st.lezer->lees() : QString();
        // the camera's grab alone, without the waits, the correction and the recognition
        const auto* camera = dynamic_cast<const zorkan::CameraKaartLezer*>(st.lezer);
        // For a reader that is not the camera class, the time of the whole call is taken instead.
        st.GrabTijden.push_back(camera ? camera->Grabtijd : MachNu(st) - begin);
        Doe_NOZW(st);
        RelaisAfval(st);
        ++st.AantalGelezen;
        // Comes before doubles are emptied below; afterwards a double would look like an unread
        // card.
        TelNietGelezen(st, code);
        KaartLeesControle(st, code);
        // A double is handled as unread from here on: it is not counted as valid, and its empty
        // code gives it no compartment.
        if (st.DubbelGelezen == 1) code.clear();
        if (!code.isEmpty()) ++st.AantalValide;
        st.LaatstGelezen = code;
        if (o == 7 || o == 9) {
            // Empty codes are added as well, so that with the placeholder at index 0 card n stays
            // at index n.
            st.HandgeschuddeKaarten << code;
            if (code.isEmpty() && st.AantalGelezen <= 52) st.OnleesbaarBinnen52 = 1;
        }
        VulGelezenString(st, st.AantalGelezen, code);
    }
    if (st.OpenerHistorieAan) MachOpener(st, 0, 5);
    MachSpoor(st, QStringLiteral("Leescamera: Einde(") + QString::number(st.AantalGelezen) + u')');
}

// ---------------------------------------------------------------- the dealing run

void VulpicControleClear(Staat& st) {
    st.GemisteTekst.clear();
    st.BordtijdTekst.clear();
    st.HandTekst.clear();
    // -1 stands for "no count yet", as 0 is a real count.
    st.ControleTellingen.fill(-1);
}

namespace {
// Twenty characters hold seven codes of two: the full list is shown as "K2 K3 K4 K5 K6 K7 K8
// ....".
QString MachGemist(const QString& rest) {
    return rest.size() <= 20 ? rest : rest.left(20) + QStringLiteral(" ....");
}
void MachLog(Staat& st, const QString& tekst) {
    if (!st.LogBestandNaam.isEmpty()) modLogFiles::SchrijfLogregel(st, tekst);
}
}  // namespace

// Fills the check panel with the flap openings per compartment and writes the same to the log.
// GemisteTekst is set only when cards are missing, so it relies on VulpicControleClear having
// emptied it at the start of the run.
void VulpicControle(Staat& st, const QString& bordtijd) {
    if (!st.RestKaarten.isEmpty()) st.GemisteTekst = QStringLiteral("Gemiste kaart(en): ") + MachGemist(st.RestKaarten);
    st.HandTekst = QStringLiteral("Hand:  N     O     W     Z");
    for (size_t k = 0; k < 4; ++k) st.ControleTellingen[k] = st.VakkenGeopend[k + 1];
    st.BordtijdTekst = QStringLiteral("Bordtijd: ") + bordtijd + QStringLiteral(" sec");
    if (st.LogBestandNaam.isEmpty()) return;
    QStringList tellingen;
    for (size_t k = 1; k <= 4; ++k) tellingen << MachLinks(QString::number(st.VakkenGeopend[k]), 2);
    MachLog(st, QStringLiteral("Hand:  N  O  W  Z"));
    MachLog(st, QString(7, u' ') + tellingen.join(u' '));
    MachLog(st, st.BordtijdTekst);
    MachLog(st, st.GemisteTekst);
}

void Bepaal_Grabtijden(Staat& st) {
    const qint64 n = static_cast<qint64>(st.GrabTijden.size());
    qint64 min = 1000000, max = 0, som = 0;
    for (qint64 t : st.GrabTijden) {
        min = std::min(min, t);
        max = std::max(max, t);
        som += t;
    }
    // Guards the division when no reading took place.
    const qint64 gem = n >= 1 ? tlm::RondHalfEven(static_cast<double>(som) / static_cast<double>(n)) : 0;
    st.GrabtijdenTekst = QStringLiteral("Grabtijden: n=") + QString::number(n) + QStringLiteral("  ") + tlm::MetNullen(min, 3) +
                         u'-' + tlm::MetNullen(gem, 3) + u'-' + tlm::MetNullen(max, 3);
    MachLog(st, kMachCrLf + st.GrabtijdenTekst);
}

void cmdStartKaartlezen_Click(Staat& st) {
    // When set, it replaces everything below, including the preparation and the reports.
    if (st.SerieleRun) return st.SerieleRun(st);  // the serial-controller build's own run
    if (st.TijdControleAan) {
        Init_Tijdcontrole(st);
        TijdControle(st, QStringLiteral("cmdStartKaartlezen_Click: Begin"));
    }
    InitieerMotobee(st);
    const int o = st.GekozenOptie;
    const bool camera = o == 5 || o == 6 || o == 7 || o == 9;
    MaakRunKlaar(st);
    st.NoodstopActief = 0;
    // A fresh reading for the two checks that follow. Both return before the belt has been
    // started.
    LeesMotor_IO(st);
    if (st.KaartbakLDR == 0) {
        st.meldingen.waarschuwing(kMachCrLf + QStringLiteral("De Zorkan kan niet werken, controleer de volgende punten: ") +
                                  kMachCrLf + kMachCrLf + QStringLiteral(" - Is de 220V-stekker aangesloten?") + kMachCrLf +
                                  kMachCrLf + QStringLiteral(" - Liggen er kaarten in de kaartbak?") + kMachCrLf + kMachCrLf);
        st.FoutStatus = 1;
        return;
    }
    // BordAanw is 1 when there is no board. Options below 4 are dealt without this check, and it
    // is also skipped when BordStart is not 0.
    if (o >= 4 && st.BordStart == 0 && st.BordAanw == 1 && st.BordAanwControle) {
        st.meldingen.waarschuwing(kMachCrLf + kMachCrLf + QStringLiteral("Er is geen bord geplaatst of het bord staat niet goed!!") +
                                  kMachCrLf + kMachCrLf);
        st.FoutStatus = 1;
        return;
    }
    // Cleared here so that the test after the loop sees what the loop itself reported.
    st.FoutStatus = 0;
    const qint64 start = MachNu(st);
    if (o == 1) DoeOptie_1(st);
    else DoeOptie(st);

    const QString bordtijd = tlm::FormatVast(static_cast<double>(MachNu(st) - start) / 1000.0, 2, tlm::SysteemDecimaalTeken());
    if (st.FoutStatus != 1 && st.FoutStatus != 2) {
        // After an emergency stop the machine is switched off and the function ends: no counts, no
        // log and no closing row in the time trace.
        if (st.NoodstopActief == 1) {
            Noodstoppen(st);
            return;
        }
        TelVakkenGeopend(st, bordtijd);
        MachLog(st, kMachCrLf + QStringLiteral("_____ Gelezen kaarten _____"));
        MachLog(st, st.GelezenKaartenLijst);
        MachLog(st, QStringLiteral("VakvlgBijStart = ") + st.VakvlgBijStart);
        MachLog(st, QStringLiteral("VakvlgvanOpenen= ") + st.VakvlgvanOpenen + kMachCrLf);
        st.LoopsTekst = QStringLiteral("Loops=") + QString::number(st.LoopTeller) + QStringLiteral("   VrrdKrtTeller=") +
                        QString::number(st.KaartTeller);
        // Belt and flaps go off before MeldDeelfouten shows its warnings, so the machine does not
        // run on behind a message.
        cmdResetRelais_Click(st);
        st.Uitgang[3] = 0;
        LeesMotor_IO(st);
        const QString fout = MeldDeelfouten(st, bordtijd, camera);
        if (!fout.isEmpty()) MachLog(st, kMachCrLf + fout);
    } else {
        // Every end of a run leaves the belt stopped and the flaps closed.
        cmdResetRelais_Click(st);
        st.Uitgang[3] = 0;
        LeesMotor_IO(st);
    }
    // Also done after a run that broke off, so the missing cards are shown then too.
    if (camera) {
        bool alles = false;
        st.MeldingTekst = SlotTekst(st.RestKaarten, st.KaartTeller, alles);
        st.MeldingFout = alles ? 0 : 1;
        if (!alles) MachLog(st, kMachCrLf + st.MeldingTekst);
    }
    if (MeldScheveHanden(st))
        MachLog(st, kMachCrLf + QStringLiteral("52 kaarten gelezen maar niet alle handen hebben 13 kaarten!"));
    if (camera) Bepaal_Grabtijden(st);
    SluitTijdControle(st);
}

// Puts the fields of a single run back to their start values; cards or times of the last run would
// otherwise count in this one. omgekeerd has effect for option 3 only.
void MaakRunKlaar(Staat& st, bool omgekeerd) {
    VulpicControleClear(st);
    const int o = st.GekozenOptie;
    // KaartLeesControle removes a code together with one space, so the codes must stay separated
    // by exactly one.
    st.RestKaarten = QStringLiteral(
        "K2 K3 K4 K5 K6 K7 K8 K9 K10 KB KV KH KA R2 R3 R4 R5 R6 R7 R8 R9 R10 RB RV RH RA "
        "H2 H3 H4 H5 H6 H7 H8 H9 H10 HB HV HH HA S2 S3 S4 S5 S6 S7 S8 S9 S10 SB SV SH SA");
    if (o == 2) AppInit::VulGemengdeVakReeks(st);
    if (o == 3) {
        if (omgekeerd) AppInit::VulVakReeksOmgekeerd(st);
        else AppInit::VulVakReeksPerHand(st);
    }
    if (o == 4) AppInit::VulSorteerVolgorde(st);
    // Index 0 is a placeholder, so that the first card read gets index 1.
    if (o == 7 || o == 9) st.HandgeschuddeKaarten = QStringList{QString()};
    st.OnleesbaarBinnen52 = 0;
    st.NietGelezenMetKaart = 0;
    st.VakkenGeopend.fill(0);
    st.Verd.fill(zorkan::VerdSlot{});
    st.OpenerRegels.assign(1, zorkan::OpenerRij{});
    st.GrabTijden.clear();
    st.VakvlgBijStart.clear();
    st.VakvlgvanOpenen.clear();
    st.LaatstGelezen.clear();
    st.VorigGelezen.clear();
    st.Doublures.clear();
    st.GelezenKaartenLijst.clear();
    st.LoopsTekst = QStringLiteral("loops ed");
}

void TelVakkenGeopend(Staat& st, const QString& bordtijd) {
    // Adds up flap openings, not cards: a card without a compartment is missing from the sum even
    // though KaartTeller counted it.
    int som = 0;
    QStringList tellingen;
    for (size_t k = 1; k <= 4; ++k) {
        som += st.VakkenGeopend[k];
        tellingen << QString::number(st.VakkenGeopend[k]);
    }
    st.VakkenGeopendBlauw = som >= 52;
    st.VakkenGeopendTekst = QStringLiteral("Vakken geopend: ") + tellingen.join(QStringLiteral("  ")) +
                            QStringLiteral("  (") + QString::number(som) + u')';
    st.BordtijdTekst = QStringLiteral("Begintijd - Eindtijd = ") + bordtijd + QStringLiteral(" sec");
}

// Shows the warnings for the run and returns the text that the caller logs. Without a camera the
// result is empty, even if the warning about the number of cards was shown.
QString MeldDeelfouten(Staat& st, const QString& bordtijd, bool camera) {
    if (st.GekozenOptie <= 4 && st.KaartTeller != 52) {
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het delen: ") + kMachCrLf + kMachCrLf + QStringLiteral("Er zijn ") +
                                  QString::number(st.KaartTeller) + QStringLiteral(" kaarten verwerkt.") + kMachCrLf);
    }
    if (!camera) return QString();
    VulpicControle(st, bordtijd);
    // Cards that lay under the camera unread: what to try, in the message of the run's faults
    // or on its own. The hand-shuffled options say it where they stop (ModNaarPVbestand).
    const QString nietGelezen = st.GekozenOptie == 5 || st.GekozenOptie == 6 ? NietGelezenTekst(st) : QString();
    // No doubles and 52 cards passed: the one thing left to report is cards that could not be
    // read.
    if (st.Doublures.isEmpty() && st.KaartTeller == 52) {
        if (!nietGelezen.isEmpty()) st.meldingen.waarschuwing(nietGelezen);
        return nietGelezen;
    }
    QString t = QStringLiteral("Fout bij het delen: ") + kMachCrLf + QStringLiteral("Er zijn ") +
                QString::number(st.KaartTeller) + QStringLiteral(" kaarten verwerkt.") + kMachCrLf +
                QStringLiteral("Gelezen kaarten: ") + QString::number(st.AantalGelezen) + kMachCrLf +
                QStringLiteral("Valide kaarten: ") + QString::number(st.AantalValide) + kMachCrLf +
                QStringLiteral("Mogelijke doublures: ") + st.Doublures + kMachCrLf;
    if (!nietGelezen.isEmpty()) t += kMachCrLf + nietGelezen;
    st.meldingen.waarschuwing(t);
    return t;
}

// allesGelezen is an output and is set on both paths. With nothing missing and a counter of 54,
// the text ends in "(En 2 onleesbare zijn over)".
QString SlotTekst(const QString& gemist, int kaartTeller, bool& allesGelezen) {
    allesGelezen = gemist.trimmed().isEmpty();
    if (allesGelezen) {
        QString t = QStringLiteral("Alle 52 kaarten zijn gelezen.");
        // the cards that passed beyond the 52 read ones
        if (kaartTeller > 52)
            t += QStringLiteral(" (En ") + QString::number(kaartTeller - 52) + QStringLiteral(" onleesbare zijn over)");
        return t;
    }
    return QStringLiteral("Gemiste kaarten: ") + MachGemist(gemist);
}

// Applies to option 6 with exactly 52 cards passed. A card without a code opens no flap, so a
// single unread card already leaves one hand at 12 and gives the warning.
bool MeldScheveHanden(Staat& st) {
    if (st.GekozenOptie != 6 || st.KaartTeller != 52) return false;
    bool scheef = false;
    for (size_t k = 1; k <= 4; ++k) scheef = scheef || st.VakkenGeopend[k] != 13;
    if (scheef) st.meldingen.waarschuwing(QStringLiteral("52 kaarten gelezen maar niet alle handen hebben 13 kaarten!"));
    return scheef;
}

void SluitTijdControle(Staat& st) {
    if (!st.TijdControleAan) return;
    // Runs from row 1 to the last row so far, before the closing row is added. With the
    // placeholder alone the difference is 0.
    st.TotaaltijdTekst = QStringLiteral("Totaaltijd: ") +
                         QString::number(st.TVtick.back() - (st.TVtick.size() > 1 ? st.TVtick[1] : st.TVtick.back())) +
                         QStringLiteral(" msec");
    TijdControle(st, QStringLiteral("cmdStartKaartlezen_Click: Einde van deze routine"));
}

// Waits for boards and deals one game for each board placed. The result is true when
// StopBordStartLoop ended the wait and false when a start by hand was asked for; in that case
// StopBordStartLoop stays 1.
bool BordStartAutom_Loop(Staat& st) {
    // How often the board sensor is looked at while the machine waits for a board: a board is
    // placed by hand, and dealing it starts as soon after as the eye can tell.
    constexpr int kBordKijkMs = 30;
    // Starts as "no board", so a board that already lies there is dealt at once.
    int vorig = 1;
    while (st.StopBordStartLoop != 1) {
        // Gives the rest of the program its turn, so that the stop and hand-start flags tested
        // here can change while this loop waits.
        if (st.wachtBeurt) st.wachtBeurt(kBordKijkMs);
        else if (st.geefBeurt) st.geefBeurt();
        if (st.HandStartGevraagd == 1) {
            st.StopBordStartLoop = 1;
            st.BordStart = 0;
            break;
        }
        LeesMotor_IO(st);
        // Reacts to the change from absent (1) to present (0). A board left in place is dealt
        // once; it has to be taken away before the next one counts.
        if (st.BordAanw == 0 && vorig == 1) {
            ModSpelKeus::VerdeelActSpel(st);
            st.Label21 = QStringLiteral("Laatst verwerkte spel = ") + QString::number(st.ActSpelNr);
            st.GekozenSpelNr = ModSpelKeus::VolgendSpel(st, st.GekozenSpelNr, 1);
            st.ActSpelNr = st.GekozenSpelNr;
        }
        vorig = st.BordAanw;
    }
    if (st.HandStartGevraagd == 1) {
        st.HandStartGevraagd = 0;
        return false;
    }
    st.StopBordStartLoop = 0;
    return true;
}

QString TestOpenerCyclus(Staat& st, std::array<bool, 4>& vakken, const QString& houdtijd, const QString& interval) {
    int vak = 1;
    // Going down from 3 leaves the lowest ticked compartment in vak. With none ticked compartment
    // 1 is tested, though vakken then stays all false.
    for (int k = 3; k >= 0; --k)
        if (vakken[static_cast<size_t>(k)]) vak = k + 1;
    for (int k = 0; k < 4; ++k) vakken[static_cast<size_t>(k)] = vakken[static_cast<size_t>(k)] && k + 1 == vak;
    const qint64 h = tlm::RondHalfEven(tlm::Val(houdtijd));
    const qint64 t = tlm::RondHalfEven(tlm::Val(interval));
    const qint64 start = MachNu(st);
    for (int i = 0; i < 30; ++i) {
        // One cycle holds the flap open for at least h and closed for more than t. With 100 and
        // 200 that makes at least 301 milliseconds.
        st.Relais[static_cast<size_t>(vak - 1)] = 1;
        NaarRelaisUSB(st);
        qint64 moment = MachNu(st);
        while (MachNu(st) - moment < h) st.klok->rust();
        st.Relais[static_cast<size_t>(vak - 1)] = 0;
        NaarRelaisUSB(st);
        moment = MachNu(st);
        while (MachNu(st) - moment <= t) st.klok->rust();
    }
    const qint64 eind = MachNu(st);
    // The mean over the 30 cycles, so the time spent on sending the relay states is included.
    return QStringLiteral("CyclTijd: ") + QString::number(tlm::RondHalfEven(static_cast<double>(eind - start) / 30.0));
}

}  // namespace modMachine
