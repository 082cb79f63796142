#pragma once
// The read-only mark for the tests of every program: a file or folder that carries it for as
// long as the object lives, as a file copied from a CD does.
#include "Bestandskenmerk.h"

#include <QString>

#include <gtest/gtest.h>

namespace tlm::toets {

struct MetAlleenLezen {
    QString pad;
    explicit MetAlleenLezen(QString p) : pad(std::move(p)) {
        EXPECT_TRUE(platform::ZetAlleenLezen(pad, true)) << pad.toStdString();
    }
    ~MetAlleenLezen() { static_cast<void>(platform::ZetAlleenLezen(pad, false)); }
    MetAlleenLezen(const MetAlleenLezen&) = delete;
    MetAlleenLezen& operator=(const MetAlleenLezen&) = delete;
};

}  // namespace tlm::toets
