// The lock of the session the main program has active, as the seating program sees it.
#include "ZittingSlot.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <signal.h>

namespace zittingslot_test {

// A program that holds `map` until it is ended.
struct Houder {
    QProcess p;
    explicit Houder(const QString& map) {
        p.start(QStringLiteral(ZITTINGSLOTHOUDER_PATH), {map});
        EXPECT_TRUE(p.waitForReadyRead(10000));
        EXPECT_EQ(p.readAll().trimmed(), "vast");
    }
    ~Houder() {
        p.closeWriteChannel();
        p.waitForFinished(10000);
    }
};

TEST(ZittingSlot, AnderProgrammaHoudtDeZittingVast) {
    QTemporaryDir d;
    const QString dinsdag = d.filePath("Dinsdag"), woensdag = d.filePath("Woensdag");
    QDir().mkpath(dinsdag);
    QDir().mkpath(woensdag);
    EXPECT_FALSE(tlm::ZittingVastgehouden(dinsdag));
    {
        Houder h(dinsdag);
        EXPECT_TRUE(tlm::ZittingVastgehouden(dinsdag));
        EXPECT_FALSE(tlm::ZittingVastgehouden(woensdag));
        EXPECT_FALSE(tlm::ZittingVastgehouden(QString()));
        // A program the holder started itself got the session handed over.
        qputenv("TLM_ZITTING_HOUDER", QByteArray::number(h.p.processId()));
        EXPECT_FALSE(tlm::ZittingVastgehouden(dinsdag));
        qunsetenv("TLM_ZITTING_HOUDER");
        EXPECT_TRUE(tlm::ZittingVastgehouden(dinsdag));
    }
    // Ended: released.
    EXPECT_FALSE(tlm::ZittingVastgehouden(dinsdag));
    EXPECT_FALSE(QFile::exists(dinsdag + "/" + tlm::kZittingSlotBestand));
    // A holder that crashed leaves a stale lock, which counts for nothing.
    {
        Houder h(dinsdag);
        ::kill(static_cast<pid_t>(h.p.processId()), SIGKILL);
        h.p.waitForFinished(10000);
        EXPECT_TRUE(QFile::exists(dinsdag + "/" + tlm::kZittingSlotBestand));
        EXPECT_FALSE(tlm::ZittingVastgehouden(dinsdag));
    }
}

TEST(ZittingSlot, HoudenWisseltMetDeGekozenZitting) {
    QTemporaryDir d;
    const QString dinsdag = d.filePath("Dinsdag"), woensdag = d.filePath("Woensdag");
    QDir().mkpath(dinsdag);
    QDir().mkpath(woensdag);
    const QString slotD = dinsdag + "/" + tlm::kZittingSlotBestand, slotW = woensdag + "/" + tlm::kZittingSlotBestand;
    {
        tlm::ZittingSlot slot;
        slot.Houd(dinsdag);
        EXPECT_EQ(slot.map(), QDir::cleanPath(dinsdag));
        EXPECT_TRUE(QFile::exists(slotD));
        EXPECT_FALSE(tlm::ZittingVastgehouden(dinsdag));  // this program itself
        slot.Houd(woensdag);
        EXPECT_FALSE(QFile::exists(slotD));
        EXPECT_TRUE(QFile::exists(slotW));
        slot.Houd(d.filePath("Bestaat niet"));
        EXPECT_TRUE(slot.map().isEmpty());
        EXPECT_FALSE(QFile::exists(slotW));
        slot.Houd(dinsdag);
        // Another holder cannot take it meanwhile.
        QProcess p;
        p.start(QStringLiteral(ZITTINGSLOTHOUDER_PATH), {dinsdag});
        EXPECT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 1);
    }
    EXPECT_FALSE(QFile::exists(slotD));  // the end of the holder releases it
}

}  // namespace zittingslot_test
