// The main program holds the lock of the session it has active, for the other programs:
// taken with each hand-over of the session, moved to the next session chosen.
#include "Opstart.h"
#include "TestOmgeving.h"
#include "ZittingSlot.h"
#include "modAlgemeen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace actievezittingslot_test {

TEST(ActieveZittingSlot, MappenIniHoudtDeGekozenZitting) {
    talmoro::TestStaat t;
    for (const char* z : {"Zittingen/Dinsdag", "Zittingen/Woensdag"}) {
        QDir().mkpath(t.pad(z));
        QFile f(t.pad(z) + "/Zitdata.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"x\",\"x\",\"2026-12-01\"\r\n");
    }
    t.st.ZittingenMap = t.pad("Zittingen");
    const QString dinsdag = t.pad("Zittingen/Dinsdag/") + tlm::kZittingSlotBestand;
    const QString woensdag = t.pad("Zittingen/Woensdag/") + tlm::kZittingSlotBestand;
    // These sessions hold no pairs file (the answer says so); only their lock counts here.
    static_cast<void>(talmoro::KiesZitting(t.st, "Dinsdag"));
    ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(t.st));
    EXPECT_TRUE(QFile::exists(dinsdag));
    EXPECT_EQ(t.st.ZittingSlot.map(), t.pad("Zittingen/Dinsdag"));
    static_cast<void>(talmoro::KiesZitting(t.st, "Woensdag"));
    ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(t.st));
    EXPECT_FALSE(QFile::exists(dinsdag));
    EXPECT_TRUE(QFile::exists(woensdag));
    t.st.ZittingSlot.LaatLos();
    EXPECT_FALSE(QFile::exists(woensdag));
}

}  // namespace actievezittingslot_test
