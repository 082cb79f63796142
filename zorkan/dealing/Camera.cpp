/*
 * Turns a camera frame into a card code, and produces the frames of the simulated camera. A
 * reading first takes its settings and card table from the shared state, then grabs, scales,
 * corrects and recognises, and writes its results back to that state. The simulated source uses
 * the reader's own card table and settings to undo that same correction beforehand, so a change to
 * one side of the geometry must suit the other.
 */
#include "Camera.h"

#include "KaartTekenaar.h"
#include "MachineSimulator.h"
#include "Getallen.h"
#include "MotorBord.h"
#include "modMachine.h"

#include <QPainter>

namespace zorkan {

QImage BestandBeeldBron::laatsteFrame() {
    if (bestanden_.isEmpty()) return {};
    // The counter itself is not wrapped; the remainder picks the file. With 4 files the fifth grab
    // (counter 4) takes file 0 again.
    const QString pad = bestanden_.at(volgende_ % bestanden_.size());
    ++volgende_;
    laatste_ = QImage(pad);
    return laatste_;
}

QImage SimBeeldBron::laatsteFrame() {
    // Time moves on before the card is looked up, so the frame shows the card lying there once the
    // grab is over.
    sim_.verder(30);  // the grab
    return voorbeeld();
}

QImage SimBeeldBron::voorbeeld() {
    const QString kaart = sim_.kaartOnderCamera();
    const QImage frame = FrameVanKaart(lezer_, onleesbaar.contains(kaart) ? QString() : kaart);
    return bewerk ? bewerk(kaart, frame) : frame;
}

QImage FrameVanKaart(CameraKaartLezer& lezer, const QString& getoond) {
    KaartTekenaar& tekenaar = lezer.Tekenaar();  // makes the chosen set active first
    // The camera sees the card as the machine's mounting turns it: the correction undone,
    // the card drawn at the frame's own scale.
    const auto r = modHerkenning::BerekenCorrectie(lezer.kt, lezer.Instelling(), static_cast<float>(kBeeldBreedte * kMmPerPixel),
                                                   static_cast<float>(kBeeldHoogte * kMmPerPixel));
    const auto px = [](float v) { return static_cast<double>(v) / kMmPerPixel; };
    QRectF bronRect(px(r.x2), px(r.y2), px(r.w2), px(r.h2));
    // A negative width means a mirrored picture. The card is drawn unmirrored and the whole frame
    // is turned over at the end, so the rectangle must first go to its mirror place: 10 to 250 in
    // a width of 320 becomes 70 to 310, and the final mirroring brings it back to 10 to 250.
    if (r.w1 < 0) bronRect.moveLeft(kBeeldBreedte - bronRect.right());
    if (r.h1 < 0) bronRect.moveTop(kBeeldHoogte - bronRect.bottom());
    const QImage frame = tekenaar.FrameVoorCamera(getoond, bronRect);
    return frame.mirrored(r.w1 < 0, r.h1 < 0);
}

CameraKaartLezer::CameraKaartLezer(Staat& s) : st(s), h(kt, s.meldingen) {
    h.tik = [this] { return st.klok->tik(); };
}

// Defined here because the header only declares KaartTekenaar, and unique_ptr needs the complete
// type to delete it.
CameraKaartLezer::~CameraKaartLezer() = default;

KaartTekenaar& CameraKaartLezer::Tekenaar() {
    if (kt.KaartsoortNr != st.GekozenKaartSoort) KiesKaartsoort(st.GekozenKaartSoort);
    if (!tekenaar_) tekenaar_ = std::make_unique<KaartTekenaar>(kt);
    return *tekenaar_;
}

int CameraKaartLezer::KiesKaartsoort(int nr) {
    if (machineVoorData_ != st.AktueleMachineNr || kt.KaartsoortLijst[1][0].isEmpty()) {
        vvKaartData::VulKaartData(kt, st.AktueleMachineNr);
        machineVoorData_ = st.AktueleMachineNr;
    }
    // The drawer caches frames by set, card and shift only, so it is dropped with every choice of
    // set. References obtained earlier from Tekenaar() end here.
    tekenaar_.reset();
    return vvKaartData::Initieer_GekozenKaartsoort(kt, nr, st.CameraPositie, st.meldingen);
}

CameraInstelling CameraKaartLezer::Instelling() const {
    CameraInstelling c;
    c.CameraPositie = st.CameraPositie;
    c.MachineZoom = st.MachineZoom;
    c.BeeldSpiegelen = st.BeeldSpiegelen;
    c.BeeldFlippen = st.BeeldFlippen;
    c.VerschuivingHor = static_cast<float>(st.BeeldVerschuivingHor);
    c.VerschuivingVer = static_cast<float>(st.BeeldVerschuivingVer);
    c.KaartPan0 = KaartPan0;
    return c;
}

void CameraKaartLezer::Pauzeer() {
    // until the tick exceeds the start of the wait plus the delay: with delay 0 until the
    // clock moves on
    const double tot = static_cast<double>(st.klok->tik()) + tlm::Val(PauzeTekst);
    while (static_cast<double>(st.klok->tik()) <= tot) st.klok->rust();
}

void CameraKaartLezer::BedienVakken() {
    if (bedienVakken) bedienVakken();
}

QString CameraKaartLezer::lees() {
    // a margin that is no number leaves the previous one in force
    bool getal = false;
    const double speling = st.SpelingTekst.trimmed().toDouble(&getal);
    if (getal) h.Speling = tlm::RondGeheel(speling);
    // Steps of 0.05 written with two decimals: index 3 gives "0.15", index 0 or lower plain "0".
    h.GevoelOffsetTekst = st.GevoelsIndex <= 0 ? QStringLiteral("0") : QString::number(st.GevoelsIndex * 0.05, 'f', 2);
    if (kt.KaartsoortNr != st.GekozenKaartSoort || machineVoorData_ != st.AktueleMachineNr) KiesKaartsoort(st.GekozenKaartSoort);
    // The settings above are taken over even without a source, but such a call is not counted in
    // Lezingen.
    if (!bron_ || kt.KaartsoortNr == 0) return {};
    const auto spoor = [this](const char* tekst) {
        if (st.TijdControleAan) modMachine::TijdControle(st, QLatin1String(tekst));
    };
    spoor("Grab: Begin");
    const qint64 t0 = st.klok->tik();
    QImage frame = bron_->laatsteFrame();
    // Taken before the Plek1 wait, which therefore counts in Cameratijd only: a grab of 30 and a
    // wait of 21 give 30 here and 51 there.
    Grabtijd = st.klok->tik() - t0;
    spoor("Net na Grabframe");
    if (Plek1) Pauzeer();
    BedienVakken();
    // the frame into pic2, then corrected into pic1
    if (Plek2) Pauzeer();
    if (!frame.isNull()) h.pic2 = Beeld(frame.size() == QSize(kBeeldBreedte, kBeeldHoogte)
                                           ? frame
                                           : frame.scaled(kBeeldBreedte, kBeeldHoogte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    spoor("Net na Clipboardcopy");
    modHerkenning::CorrigeerCameraPositie(h, Instelling());
    BedienVakken();
    spoor("Net na paintpic in pic1");
    Cameratijd = st.klok->tik() - t0;
    h.StartTik = st.klok->tik();
    modHerkenning::LeesKaart(h);
    ++Lezingen;
    // what the operator window and the read log show of this reading
    st.Leestijd = h.lblLeestijd;
    st.Pogingnr = h.FaseNr == 9 ? h.lblPogingnr : QString();
    st.FaseNr = h.FaseNr;
    st.SymbF = kt.SymbPositie.F;
    st.SymbG1 = kt.SymbPositie.G1;
    BedienVakken();
    if (RefreshBeelden && vernieuwBeelden) vernieuwBeelden();
    spoor("Lezen: Einde");
    return h.GelezenKaartCode;
}

}  // namespace zorkan
