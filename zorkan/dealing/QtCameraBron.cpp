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
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) { laatste_ = f.toImage(); });
    kiesApparaat(0);
}

QtCameraBron::~QtCameraBron() = default;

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
        l << QStringLiteral("%1 x %2, %3 beelden/s").arg(f.resolution().width()).arg(f.resolution().height()).arg(f.maxFrameRate());
    return l;
}

void QtCameraBron::kiesApparaat(int index) {
    const auto lijst = QMediaDevices::videoInputs();
    camera_.reset();
    if (index < 0 || index >= lijst.size()) return;
    camera_ = std::make_unique<QCamera>(lijst.at(index));
    sessie_->setCamera(camera_.get());
    camera_->start();
}

void QtCameraBron::kiesFormaat(int index) {
    if (!camera_) return;
    const auto f = camera_->cameraDevice().videoFormats();
    if (index >= 0 && index < f.size()) camera_->setCameraFormat(f.at(index));
}

}  // namespace zorkan
