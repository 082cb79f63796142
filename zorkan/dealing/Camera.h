#pragma once
// The camera of the dealing machine: a source of frames (the real camera, recorded frames
// from image files, or the simulated machine's camera that draws the card at the shot
// sensor) and the card reader that grabs the latest frame at 320 x 240, corrects it for how
// the camera is mounted and recognises the card.
#include "Staat.h"
#include "modHerkenning.h"
#include "vvKaartData.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {
class MachineSimulator;
}

namespace zorkan {
class KaartTekenaar;

class BeeldBron {
public:
    virtual ~BeeldBron() = default;
    virtual bool aangesloten() const = 0;
    // The latest frame the camera delivered (null when none yet).
    virtual QImage laatsteFrame() = 0;
    // What the camera shows now, for the live preview: no grab, so nothing moves on.
    virtual QImage voorbeeld() { return {}; }
    // Disconnects and connects the camera again (the device and format stay chosen).
    virtual void verbindOpnieuw() {}
    // The devices and formats the operator can choose ("&Formaat...", "C&amera...").
    // The formats are those of the chosen device; the indexes count from 0, -1 for none.
    virtual QStringList apparaten() const { return {}; }
    virtual QStringList formaten() const { return {}; }
    virtual int apparaat() const { return -1; }
    virtual int formaat() const { return -1; }
    virtual void kiesApparaat(int) {}
    virtual void kiesFormaat(int) {}
};

// Recorded frames: the image files in turn, one per grab, starting again after the last.
class BestandBeeldBron : public BeeldBron {
public:
    explicit BestandBeeldBron(QStringList bestanden) : bestanden_(std::move(bestanden)) {}
    bool aangesloten() const override { return !bestanden_.isEmpty(); }
    QImage laatsteFrame() override;
    QImage voorbeeld() override { return laatste_; }  // the frame grabbed last

private:
    QStringList bestanden_;
    int volgende_ = 0;
    QImage laatste_;
};

class CameraKaartLezer;

// The simulated machine's camera: the index of the card at the shot sensor, drawn for the
// chosen card set.
class SimBeeldBron : public BeeldBron {
public:
    SimBeeldBron(platform::MachineSimulator& sim, CameraKaartLezer& lezer) : sim_(sim), lezer_(lezer) {}
    bool aangesloten() const override { return true; }
    QImage laatsteFrame() override;
    QImage voorbeeld() override;
    // one device with one format: what the operator can choose of the simulated camera
    QStringList apparaten() const override { return {QStringLiteral("Camera van de gesimuleerde machine")}; }
    QStringList formaten() const override { return {QStringLiteral("320 x 240, 30 beelden/s")}; }
    int apparaat() const override { return 0; }
    int formaat() const override { return 0; }
    QStringList onleesbaar;  // cards the camera shows blank (tests)
    // What the camera makes of a card's frame (tests: a print it cannot read); none: the frame.
    std::function<QImage(const QString& kaart, const QImage& frame)> bewerk;

private:
    platform::MachineSimulator& sim_;
    CameraKaartLezer& lezer_;
};

// The frame the simulated camera shows of a card (empty: a blank card) for the chosen set.
QImage FrameVanKaart(CameraKaartLezer& lezer, const QString& kaart);

class CameraKaartLezer : public KaartLezer {
public:
    explicit CameraKaartLezer(Staat& st);
    ~CameraKaartLezer() override;
    void zetBron(BeeldBron* bron) { bron_ = bron; }
    BeeldBron* bron() const { return bron_; }
    bool aangesloten() const override { return bron_ && bron_->aangesloten(); }
    QString lees() override;

    // Makes the chosen set (1..4) the active card type; the status word.
    int KiesKaartsoort(int nr);
    CameraInstelling Instelling() const;
    KaartTekenaar& Tekenaar();

    Staat& st;
    KaartType kt;
    Herkenning h;
    qint64 Cameratijd = 0;  // grab and correction of the last reading, ms
    qint64 Grabtijd = 0;    // the grab alone, ms
    int Lezingen = 0;       // readings so far: a new picture in pic1 for each
    bool KaartPan0 = false;  // "Kaart-Pan=0 ivm camera-afstelling"
    // "Plek1" waits after the grab, "Plek2" before the frame is taken into pic2, each for the
    // milliseconds of the delay list ("Delay-tijd voor plek1 of plek2"): a busy wait on the
    // state's clock that gives the window system no turn.
    bool Plek1 = false, Plek2 = false;
    QString PauzeTekst = QStringLiteral("0");
    // "Refresh beelden": after every reading the window shows the new picture at once.
    bool RefreshBeelden = false;
    std::function<void()> vernieuwBeelden;
    // Serves the flaps between the slow steps of a reading, so that a flap opens and closes on
    // time while the picture is processed (the build's own flap routines; none: not served).
    std::function<void()> bedienVakken;

private:
    void Pauzeer();
    void BedienVakken();
    BeeldBron* bron_ = nullptr;
    std::unique_ptr<KaartTekenaar> tekenaar_;
    QString machineVoorData_;
};

}  // namespace zorkan
