#include "Processen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(Processen, StartMetArgumentenZonderShell) {
    QTemporaryDir d;
    const QString uit = d.path() + "/uit.txt";
    EchteProcessen p;
    // An argument with shell characters arrives as it is: no shell sees it.
    const auto r = p.start("/bin/sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "x", "a; rm -rf $HOME", uit}, true, true);
    ASSERT_TRUE(r.gestart);
    EXPECT_EQ(0, r.exitCode);
    QFile f(uit);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("a; rm -rf $HOME"), f.readAll());
}

TEST(Processen, MislukteStartGemeld) {
    EchteProcessen p;
    const auto r = p.start("/bestaat/niet", {}, false, true);
    EXPECT_FALSE(r.gestart);
    EXPECT_FALSE(r.fout.isEmpty());
    EXPECT_FALSE(VensterZoeker().vind("Talmoro"));
}
