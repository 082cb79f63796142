#pragma once
// Drawing measures text with the application's fonts, which needs a QGuiApplication.
// The library tests run without one; drawing tests call this first.

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

inline void ZorgVoorGuiApp() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char naam[] = "talmoro_core_test";
    static char* argv[] = {naam, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}
