#pragma once
// The machine's real camera through Qt Multimedia: the video sink keeps the latest frame,
// which a grab takes. The operator chooses the device and its format.
#include "Camera.h"

#include <QObject>
#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

namespace zorkan {

class QtCameraBron : public QObject, public BeeldBron {
public:
    QtCameraBron();
    ~QtCameraBron() override;
    bool aangesloten() const override;
    QImage laatsteFrame() override { return laatste_; }
    QStringList apparaten() const override;
    QStringList formaten() const override;
    int apparaat() const override { return apparaat_; }
    int formaat() const override { return formaat_; }
    void kiesApparaat(int index) override;
    void kiesFormaat(int index) override;
    // A format as the operator chooses it: "640 x 480, 30 beelden/s".
    static QString FormaatTekst(int breedte, int hoogte, float beeldenPerSeconde);

private:
    std::unique_ptr<QMediaCaptureSession> sessie_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QCamera> camera_;
    QImage laatste_;
    int apparaat_ = -1, formaat_ = -1;
};

}  // namespace zorkan
