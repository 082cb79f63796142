/*
 * Keeps one camera at a time running into a video sink and hands out its newest frame as an image.
 * The sink's signal stores each frame under slot_, and laatsteFrame takes it from there, so a
 * caller gets the last stored frame without waiting for a new one. Choosing a device drops the
 * stored frame and the format choice, so a format has to be chosen after the device.
 */
#include "QtCameraBron.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace zorkan {

QtCameraBron::QtCameraBron() : sessie_(std::make_unique<QMediaCaptureSession>()), sink_(std::make_unique<QVideoSink>()) {
    sessie_->setVideoSink(sink_.get());
    // taken where the frame arrives: a run polls the machine without handling queued events
    connect(
        sink_.get(), &QVideoSink::videoFrameChanged, this,
        [this](const QVideoFrame& f) {
            const QMutexLocker slot(&slot_);
            laatste_ = f;
        },
        Qt::DirectConnection);
    kiesApparaat(0);
}

// Defined here, where the Qt classes the header only declares are complete, as unique_ptr needs to
// delete them.
QtCameraBron::~QtCameraBron() = default;

QImage QtCameraBron::laatsteFrame() {
    QVideoFrame f;
    {
        // The lock covers only the copy; converting to an image happens outside it, so frame
        // delivery need not wait for that.
        const QMutexLocker slot(&slot_);
        f = laatste_;
    }
    return f.isValid() ? f.toImage() : QImage();
}

bool QtCameraBron::aangesloten() const { return camera_ && camera_->isAvailable(); }

QStringList QtCameraBron::apparaten() const {
    QStringList l;
    for (const QCameraDevice& d : QMediaDevices::videoInputs()) l << d.description();
    return l;
}

QStringList QtCameraBron::formaten() const {
    QStringList l;
    if (!camera_) return l;
    for (const QCameraFormat& f : camera_->cameraDevice().videoFormats())
        l << FormaatTekst(f.resolution().width(), f.resolution().height(), f.maxFrameRate());
    return l;
}

QString QtCameraBron::FormaatTekst(int breedte, int hoogte, float beeldenPerSeconde) {
    // Three significant digits: 29.97 shows as 30, 7.5 stays 7.5.
    return QStringLiteral("%1 x %2, %3 beelden/s").arg(breedte).arg(hoogte).arg(static_cast<double>(beeldenPerSeconde), 0, 'g', 3);
}

void QtCameraBron::kiesApparaat(int index) {
    const auto lijst = QMediaDevices::videoInputs();
    sessie_->setCamera(nullptr);
    camera_.reset();
    {
        const QMutexLocker slot(&slot_);
        laatste_ = QVideoFrame();
    }
    // An index outside the list leaves both at -1 and no camera.
    apparaat_ = formaat_ = -1;
    if (index < 0 || index >= lijst.size()) return;
    apparaat_ = index;
    camera_ = std::make_unique<QCamera>(lijst.at(index));
    sessie_->setCamera(camera_.get());
    camera_->start();
}

void QtCameraBron::verbindOpnieuw() {
    // the device chosen before, or the first one when none was found then
    const int formaat = formaat_;
    kiesApparaat(apparaat_ >= 0 ? apparaat_ : 0);
    if (formaat >= 0) kiesFormaat(formaat);
}

void QtCameraBron::kiesFormaat(int index) {
    if (!camera_) return;
    const auto f = camera_->cameraDevice().videoFormats();
    if (index < 0 || index >= f.size()) return;
    camera_->setCameraFormat(f.at(index));
    formaat_ = index;
}

}  // namespace zorkan
