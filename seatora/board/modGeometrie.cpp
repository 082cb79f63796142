/*
 * Works out the board's sizes in millimetres and the window's layout in twips, from the row
 * height, margins and column positions in Staat. The functions keep no state of their own.
 * Indeling comes first: PrintKnop, Panelen and Kolom build on the frame it returns. Kolom's gap
 * and width fit the fields of the same names in Paneelmaten, so a scrolling column can be laid out
 * again with Panelen.
 */
#include "modGeometrie.h"

#include "Getallen.h"
#include "Staat.h"

#include <algorithm>
#include <cmath>

namespace seatora::modGeometrie {

double StartHoogte(const Staat& st) { return 100 * st.RegelHoogte + st.BordLinks + 3; }

double StartBreedte(const Staat& st) { return st.KolomMarge + st.KolomPosities[8] + 0.5; }

double FrameBreedteTwips(const Staat& st) {
    // Indeling adds the same 4 mm to the list's width; change both together, or the two frame
    // widths differ. With the start settings: 56.7 * (147.2 + 5 + 4 + 32 + 5) = 10954.44.
    const double groepBand = 4;
    return kTwipsPerMm * (StartBreedte(st) + kScrollBalk + groepBand + st.NaamKolomBreedte + kScrollBalk);
}

double HoogteNaResize(const Staat& st, int rijen) { return rijen * st.RegelHoogte + st.BordLinks + 3; }

double BordHoogteNaResize(const Staat& st, double huidig, double zichtHoogte) {
    const int rijen = st.BordTabel.N();
    // Without rows the formula would leave only the margin and 3 mm, so the empty grid keeps its
    // height.
    return std::max(rijen > 0 ? HoogteNaResize(st, rijen) : huidig, zichtHoogte);
}

double HoogteNaTekenen(const Staat& st, int rijen, double zichtHoogte) {
    return std::max(rijen * st.RegelHoogte + 10, zichtHoogte);
}

int ScrollMaximum(double bordHoogte, double zichtHoogte) {
    if (bordHoogte <= zichtHoogte) return 0;
    // 637.5 mm of board in a 150 mm view hides 487.5, which becomes 488.
    return tlm::RondGeheel(bordHoogte - zichtHoogte);
}

int RasterLijnLengte(const Staat& st, int rijen) { return tlm::RondGeheel(rijen * st.RegelHoogte); }

double VensterHoogte(double hoogte) { return std::max(hoogte, kMinVensterHoogte); }

Vensterindeling Indeling(const Staat& st, double binnenHoogte) {
    Vensterindeling v;
    const double groepBand = 4;
    const auto frame = afmelding::modVakken::BordFrame(StartBreedte(st), groepBand + st.NaamKolomBreedte, binnenHoogte);
    v.frame4 = frame.frame4;
    v.koppen = frame.koppen;
    v.label1 = frame.label1;
    v.bordLinksMm = frame.bordLinksMm;
    v.lijstLinksMm = frame.lijstLinksMm;
    const auto& K = st.KolomPosities;
    // Column positions are millimetres from the board's left edge, so they are converted before
    // the frame's own twips are added. KolomMarge shifts both ends alike and drops out of the
    // width.
    v.label10 = {(st.KolomMarge + K[3]) * kTwipsPerMm + v.frame4.links, v.frame4.boven - 450, (K[6] - K[3]) * kTwipsPerMm, 200};
    v.rechtsLinks = v.frame4.rechts() + 100;
    v.rechtsBreedte = 4400;
    return v;
}

Vak PrintKnop(const Vensterindeling& v, double knopBreedte, double knopHoogte) {
    afmelding::modVakken::Bordframe frame;
    // Only these two members are filled; if the called PrintKnop comes to use another, copy it
    // here too.
    frame.frame4 = v.frame4;
    frame.bordLinksMm = v.bordLinksMm;
    return afmelding::modVakken::PrintKnop(frame, knopBreedte, knopHoogte);
}

Vak PrintNaarSchermVak(const Vak& knop, double vakBreedte, double vakHoogte) {
    return afmelding::modVakken::PrintNaarSchermVak(knop, vakBreedte, vakHoogte);
}

Vak RechtsOnder(double binnenBreedte, double binnenHoogte, double knopBreedte, double knopHoogte) {
    return afmelding::modVakken::RechtsOnder(binnenBreedte, binnenHoogte, knopBreedte, knopHoogte);
}

Vak ZittingKeuze(double binnenBreedte, double boven, double breedte, double hoogte) {
    return {binnenBreedte - breedte - 120, boven, breedte, hoogte};
}

Vak ZittingKeuzeKop(const Vak& keuze, double breedte, double hoogte) {
    // Centred on the chooser's height: a 195 high caption beside a 315 high chooser at 40 starts
    // at 100.
    return {keuze.links - breedte - 100, keuze.boven + (keuze.hoogte - hoogte) / 2, breedte, hoogte};
}

// Each box is placed from boxes set before it, so the order of the assignments matters.
Paneelindeling Panelen(const Vensterindeling& v, const Paneelmaten& m) {
    Paneelindeling p;
    const double links = v.frame4.rechts() + m.afstand, breedte = m.breedte;
    p.frame2 = {links, v.frame4.boven - 100, m.frame2Breedte, m.frame2Hoogte};
    p.volgordeBoven = p.frame2.onder() - m.volgordeHoogte - 100;
    // The line information beside the member groups, under its caption, down to their bottom.
    const double infoLinks = p.frame2.rechts() + 100, infoBreedte = breedte - m.frame2Breedte - 100;
    p.label9 = {infoLinks, p.frame2.boven + 60, infoBreedte, m.label9Hoogte};
    // Ends level with frame2, or has no height when the caption already reaches below it.
    p.lijnInfo = {infoLinks, p.label9.onder(), infoBreedte, std::max(0.0, p.frame2.onder() - p.label9.onder())};
    p.frame3 = {links, p.frame2.onder() + 140, breedte, m.frame3Hoogte};
    p.frame6 = {links, p.frame3.onder() + 10, breedte, m.frame6Hoogte};
    p.frame1 = {p.frame6.links, p.frame6.onder() + 50, m.frame1Breedte, m.frame1Hoogte};
    // Rounded once here; help1 and instellingen take their tops from this box.
    p.toelichting = {p.frame6.rechts() - m.toelichtingBreedte - 15, std::round(p.frame1.boven + 20), m.toelichtingBreedte,
                     m.knopHoogte};
    p.help1 = {p.toelichting.links - m.help1Breedte - 130, p.toelichting.boven, m.help1Breedte, m.knopHoogte};
    p.instellingen = {p.toelichting.links, p.toelichting.onder(), m.instellingenBreedte, m.knopHoogte};
    // "Rusttafels", when shown, right under "Instellingen".
    p.rusttafels = {p.toelichting.links, p.instellingen.onder(), m.rusttafelsBreedte, m.rusttafelsBreedte > 0 ? m.knopHoogte : 0};
    // The name search would share the line list's place; it stands beside it instead, under
    // "Hints" and left of "Instellingen", so that neither hides the other and the panels fit
    // a small screen.
    const double zoekLinks = p.frame1.rechts() + 100;
    p.frame9 = {zoekLinks, p.help1.onder() + 50, std::max(0.0, p.instellingen.links - 100 - zoekLinks), m.frame9Hoogte};
    // Which box is lowest depends on the heights passed in. A hidden rusttafels has no height and
    // ends where instellingen does, so it adds nothing.
    p.onder = std::max({p.lijnInfo.onder(), p.frame1.onder(), p.frame9.onder(), p.instellingen.onder(), p.rusttafels.onder()});
    return p;
}

Paneelkolom Kolom(const Vensterindeling& v, double binnenBreedte, double onder, double inhoudOnder, double balkBreedte) {
    Paneelkolom k;
    const double boven = v.frame4.boven - 100;
    k.vak = {v.frame4.rechts(), boven, std::max(0.0, binnenBreedte - v.frame4.rechts()), std::max(0.0, onder - boven)};
    // Content that ends exactly at the limit still fits, and the default gap and width then stay.
    k.scrollt = inhoudOnder > onder;
    if (!k.scrollt) return k;
    // Beside the scroll bar: first the gap to the board frame goes, then the panels narrow.
    const double ruimte = std::max(0.0, k.vak.breedte - balkBreedte);
    k.breedte = std::min(kPaneelBreedte, ruimte);
    // With 4820.56 twips of column, a 200 bar leaves 4620.56: full width and a gap of 20.56. A 400
    // bar leaves 4420.56: no gap, and panels that narrow to that.
    k.afstand = std::clamp(ruimte - kPaneelBreedte, 0.0, 100.0);
    return k;
}

}  // namespace seatora::modGeometrie
