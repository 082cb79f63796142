// The library tests measure text for drawings, which needs a Qt application without a screen.
// Their expected texts carry a decimal point, whatever the machine's language: the files
// written with the system's decimal sign are written with a point, unless a test chooses a
// Dutch system itself.
#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
