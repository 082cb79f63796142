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
    // The devices and formats the operator can choose ("&Formaat...", "C&amera...").
    virtual QStringList apparaten() const { return {}; }
    virtual QStringList formaten() const { return {}; }
    virtual void kiesApparaat(int) {}
    virtual void kiesFormaat(int) {}
};

// Recorded frames: the image files in turn, one per grab, starting again after the last.
class BestandBeeldBron : public BeeldBron {
public:
    explicit BestandBeeldBron(QStringList bestanden) : bestanden_(std::move(bestanden)) {}
    bool aangesloten() const override { return !bestanden_.isEmpty(); }
    QImage laatsteFrame() override;

private:
    QStringList bestanden_;
    int volgende_ = 0;
};

class CameraKaartLezer;

// The simulated machine's camera: the index of the card at the shot sensor, drawn for the
// chosen card set.
class SimBeeldBron : public BeeldBron {
public:
    SimBeeldBron(platform::MachineSimulator& sim, CameraKaartLezer& lezer) : sim_(sim), lezer_(lezer) {}
    bool aangesloten() const override { return true; }
    QImage laatsteFrame() override;
    QStringList onleesbaar;  // cards the camera shows blank (tests)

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

private:
    BeeldBron* bron_ = nullptr;
    std::unique_ptr<KaartTekenaar> tekenaar_;
    QString machineVoorData_;
};

}  // namespace zorkan
