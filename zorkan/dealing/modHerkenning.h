#pragma once
// Reading one card from the corrected camera picture: the grey threshold, the outline line
// of a court card, the lens magnification, then suit symbol and rank letter by the sample
// points of the active card type. Also the frame correction that paints a grabbed frame,
// mirrored, flipped, shifted and zoomed, into the recognition picture. Window-free: what
// the window shows is left in the texts of this object.
#include "Beeld.h"

#include <QString>
#include <array>
#include <functional>

namespace tlm {
class Meldingen;
}

namespace zorkan {
struct KaartType;

// The camera parameters of the current machine.
struct CameraInstelling {
    QString CameraPositie = QStringLiteral("R");
    int MachineZoom = 0;
    int BeeldSpiegelen = 0, BeeldFlippen = 0;
    float VerschuivingHor = 0, VerschuivingVer = 0;
    bool KaartPan0 = false;  // "Kaart-Pan=0 ivm camera-afstelling"
};

struct Herkenning {
    Herkenning(const KaartType& k, tlm::Meldingen& m) : kt(k), meldingen(m) {}
    const KaartType& kt;
    tlm::Meldingen& meldingen;
    std::function<qint64()> tik;   // the millisecond tick; none: 0

    Beeld pic1, pic2;

    // Settings and display options, read live
    int Speling = 25;
    QString GevoelOffsetTekst = QStringLiteral("0");
    bool optGW1 = false;             // "laagste+halve gemidd"
    bool ToonSamplesOmtrek = false;  // "Toon samples bij Zudev"
    bool ToonLensvergroting = false;
    bool ToonTestlijn = false, ToonSamples1 = false, SampleStip = false;
    bool ToonSamples = false;        // sample view "Toon Uit/Aan "
    QString SampleLetter, SamplePoging;
    // How the build probes: the motor-board build takes a point's grey from its colour text
    // and steps finely; the serial build takes the colour value modulo 256 (-1 outside the
    // picture, so dark) and steps coarser.
    bool GrijsModulo = false;
    float SymbStapX = 0.1f, SymbStapY = 0.2f;      // the symbol's left edge (y in units of s)
    float LetterStapX = 0.12f, LetterStapY = 0.3f; // the rank sign's edges
    float BandStap = 1.0f;                         // the magnification band

    // Outputs
    int GrijsGrenswaarde = 0;
    // what the threshold's line showed: the most frequent dark grey (0: none) and how many of
    // its points were dark and how many light
    int Inktgrijs = 0, DonkerOpLijn = 0, LichtOpLijn = 0;
    int OmtrekGevonden = 0;
    // The last reading read no card while the picture did show one (print and paper along the
    // threshold's line, or the frame of a court picture): the card lay there, but its print did
    // not come out dark enough or sharp enough.
    bool KaartNietGelezen = false;
    int LinkerRand = 0, RechterRand = 0;
    // the same edges placed to the pixel (picture units; 0: not found)
    float LinkerRandFijn = 0, RechterRandFijn = 0;
    float Lensvergroting = 0;
    float GevoelOffset = 0;
    float HorLijnSymb = 0;
    // where the scans found the symbol's begin and end and the letter's begin and end (card units)
    float SymboolBegin = 0, SymboolEinde = 0, LetterBegin = 0, LetterEinde = 0;
    // the slope of the symbol's line, the symbol's last column and half its height, and where
    // the letter's print ends above and below the line (card units, y down; 0: not measured)
    float SymboolHelling = 0, SymboolRechts = 0, SymboolHalf = 0, LetterBoven = 0, LetterOnder = 0;
    // How far the picture's sign lay from each sign of the set in the last reading, by rank
    // (2..14) and suit (16..19): the share of its print off that sign plus the share of that
    // sign's print it leaves light; -1 where no comparison was made (the suit and rank read
    // by the sample points are held against the others).
    std::array<float, 20> Vormafwijking{};
    // Per other suit (16..19) in the last reading of a suit: the share of the part where the suit
    // read alone prints that the picture inks, and of the part where that other suit alone
    // prints (-1: too small a part to say, or not compared).
    std::array<std::array<float, 2>, 20> VormVerschil{};
    int FaseNr = 0;
    int FoutStatus = 0;
    QString GelezenKaartCode;
    std::array<std::array<float, 3>, 31> SamplesDim{};
    qint64 StartTik = 0;

    // Texts of the window
    QString lblGrijswaardeLR, Label18, Label19, Label24, lblGrijsGrenswaarde;
    QString txtGelezenKaart, lblPogingnr, lblLeestijd;
    bool txtGelezenKaartGeel = false;
};

namespace modHerkenning {

void Bepaal_Grijsgrens(Herkenning& h);
void Bepaal_Omtreklijn(Herkenning& h);
void Bepaal_Lensvergroting(Herkenning& h);
// Reads pic1 into GelezenKaartCode (empty: no card).
void LeesKaart(Herkenning& h);
void ToonSamplesDim(Herkenning& h);
// What to try when a card lies there but is not read, with the margin `speling` in force:
// "Probeer een grotere 'Speling' (nu 25, bijvoorbeeld 50) of stel de camera scherper."
QString LeesAdvies(int speling);
// The message of one reading that read no card while one lay there.
QString NietGelezenMelding(int speling);
// What the window says after reading `h` once: the message above when a card lay there
// unread, empty otherwise and when the reading said so itself (a print it could not measure,
// FaseNr 2).
QString NietGelezenAdvies(const Herkenning& h);
// The message at the end of a run in which `aantal` cards lay under the camera unread.
QString NietGelezenInRun(int aantal, int speling);
// Paints pic2 into pic1, corrected for how the camera is mounted.
void CorrigeerCameraPositie(Herkenning& h, const CameraInstelling& c);

// The source rectangle and destination of the correction, in picture units (for tests).
struct Correctie {
    float x1, y1, w1, h1, x2, y2, w2, h2;
};
Correctie BerekenCorrectie(const KaartType& kt, const CameraInstelling& c, float Wp, float Hp);

inline constexpr QRgb kMaskerGrijs = 0xffb4b4b4;   // (180, 180, 180)
inline constexpr QRgb kMerkZwart = 0xff000000;
inline constexpr QRgb kMerkGrijs = 0xffc0c0c0;     // (192, 192, 192)

}  // namespace modHerkenning
}  // namespace zorkan
