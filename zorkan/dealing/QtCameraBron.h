#pragma once
// The machine's real camera through Qt Multimedia: the video sink keeps the latest frame,
// which a grab takes. The frames are kept as the camera delivers them, also while a dealing
// run gives the window system no turn. The operator chooses the device and its format.
#include "Camera.h"

#include <QMutex>
#include <QObject>
#include <QVideoFrame>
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
    QImage laatsteFrame() override;
    QImage voorbeeld() override { return laatsteFrame(); }
    void verbindOpnieuw() override;
    QStringList apparaten() const override;
    QStringList formaten() const override;
    int apparaat() const override { return apparaat_; }
    int formaat() const override { return formaat_; }
    void kiesApparaat(int index) override;
    void kiesFormaat(int index) override;
    // A format as the operator chooses it: "640 x 480, 30 beelden/s".
    static QString FormaatTekst(int breedte, int hoogte, float beeldenPerSeconde);
    // The sink the camera delivers its frames to.
    QVideoSink* sink() const { return sink_.get(); }

private:
    std::unique_ptr<QMediaCaptureSession> sessie_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QCamera> camera_;
    mutable QMutex slot_;     // the camera's own thread delivers the frames
    QVideoFrame laatste_;
    int apparaat_ = -1, formaat_ = -1;
};

}  // namespace zorkan
