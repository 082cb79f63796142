#pragma once
// The dealing run of the serial-controller build: the same run as the motor-board build's
// (counters, card bookkeeping, report texts in the shared state) but driven through the
// controller's three commands. The loops poll with sensor requests, end 17 s (options 1
// to 3) or 18 s (options 5 to 9) after the belt starts, and switch the motor off
// themselves; the opener service runs twice per pass and around every camera read.
//
//     zorkan::serieel::NanoRun run{link, testlog};
//     st.SerieleRun = [&](zorkan::Staat& s) { modNanoVerdelen::cmdStartKaartlezen_Click(s, run); };
#include "modMachine.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

namespace zorkan {
struct Staat;
}

namespace zorkan::serieel {
class NanoLink;
class Testlogboek;

// What the serial run keeps beside the shared state.
struct NanoRun {
    NanoRun(NanoLink& l, Testlogboek& t) : link(l), log(t) {}
    NanoLink& link;
    Testlogboek& log;

    bool Omgekeerd = false;        // "Omgekeerd 4 t/m 1" of option 3
    int TestLogAan = 0;
    bool OpstartBezig = false;     // warm-up reads at start-up move no opener
    int N9max = 0;
    qint64 MinTussentijd = 1000, MaxTussentijd = 0;
    qint64 MinCameraTijd = 1000, MaxCameraTijd = 0;
    qint64 MinLeesTijd = 1000, MaxLeesTijd = 0;
    std::array<qint64, 5> OpenTijd{};   // 1..4: tick of the opening, 0 closed
    int NoodstopGeweest = 0;
    // A card that found every queue slot taken: the run stops as the motor-board build does.
    bool GeenVrijeSlot = false;
    static constexpr qint64 kLimietZonderCamera = 17000;
    static constexpr qint64 kLimietMetCamera = 18000;
};

}  // namespace zorkan::serieel

namespace modNanoVerdelen {
using zorkan::Staat;
using zorkan::serieel::NanoRun;

void cmdStartKaartlezen_Click(Staat& st, NanoRun& r);
void DoeOptie_1(Staat& st, NanoRun& r);
void DoeOptie_2tm3(Staat& st, NanoRun& r);
void DoeOptie_4(Staat& st, NanoRun& r);
void DoeOptie_5(Staat& st, NanoRun& r);
void NOZW_naarDim(Staat& st, NanoRun& r, const QString& kaart);
void Doe_NOZW(Staat& st, NanoRun& r);
void RelaisAfval(Staat& st, NanoRun& r);
void OpenSluit(Staat& st, NanoRun& r);
void LeesCamera(Staat& st, NanoRun& r);
// The closing text of a camera run: all read (with the cards over), or the missed cards.
using modMachine::SlotTekst;

// The belt-speed measurement through the controller: true with the speed (mm/ms) when a
// card passed both transport sensors one after the other within 1500 ms; the texts of
// "Meting:" and "1 cm =". LED and motor are off again afterwards in every case.
bool MeetBandsnelheid(Staat& st, NanoRun& r, double& snelheid, QString& meting, QString& eenCm);

// The opener test, thirty times: opener k opens through its box (the controller's opener
// command), stays open at least `houdtijd` ms, closes and rests more than `interval` ms.
// k is the lowest ticked box of `vakken` (1 when none); the other boxes end unticked.
// `knop` colours the "Start" button: true red while the opener is open, false black.
// Busy waits without window events. Returns "CyclTijd: " and the mean cycle in whole ms.
QString TestOpenerCyclus(Staat& st, NanoRun& r, std::array<bool, 4>& vakken, int houdtijd, int interval,
                         const std::function<void(bool open)>& knop);

}  // namespace modNanoVerdelen
