#pragma once
// Helpers of the window tests: a copy of the demo club and pictures of windows.

#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace rosterix::uitest {

using tlm::toets::KopieerMap;

// Keeps a picture when ROSTERIX_AFDRUK names a folder (for looking at the windows).
inline void Bewaar(QWidget& w, const char* naam) {
    const QImage beeld = w.grab().toImage();
    EXPECT_FALSE(beeld.isNull());
    const QString map = qEnvironmentVariable("ROSTERIX_AFDRUK");
    if (!map.isEmpty()) beeld.save(QDir(map).filePath(QString::fromLatin1(naam)));
}

}  // namespace rosterix::uitest
