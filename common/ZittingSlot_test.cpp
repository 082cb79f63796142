// The lock of a session, as the programs that hold one and the programs kept out see it.
#include "ZittingSlot.h"

#include "Slotbestand.h"

#include "ZittingHouders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <signal.h>

namespace zittingslot_test {

using tlm::toets::kSeatoraHouder;
using tlm::toets::kTalmoroHouder;
using tlm::toets::ZittingHouderProces;

struct Mappen {
    QTemporaryDir d;
    QString dinsdag = d.filePath("Dinsdag"), woensdag = d.filePath("Woensdag");
    Mappen() {
        QDir().mkpath(dinsdag);
        QDir().mkpath(woensdag);
    }
    QString slot(const QString& map) const { return map + "/" + tlm::kZittingSlotBestand; }
};

// A lock as a program on another computer leaves it: its process number, program and
// computer, written `uurGeleden` hours ago.
void SchrijfVreemdSlot(const QString& pad, int uurGeleden) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345\nTalmoro\nanderepc\n");
    f.close();
    QFile g(pad);
    ASSERT_TRUE(g.open(QIODevice::ReadWrite));
    ASSERT_TRUE(g.setFileTime(QDateTime::currentDateTime().addSecs(-3600LL * uurGeleden), QFileDevice::FileModificationTime));
}

TEST(ZittingSlot, AnderProgrammaHoudtDeZittingVast) {
    Mappen m;
    EXPECT_FALSE(tlm::ZittingVastgehouden(m.dinsdag));
    {
        ZittingHouderProces h(kSeatoraHouder, m.dinsdag);
        const auto houder = tlm::ZittingHouderVan(m.dinsdag);
        ASSERT_TRUE(houder.has_value());
        EXPECT_EQ(houder->programma, "Seatora");
        EXPECT_FALSE(houder->andereComputer);
        EXPECT_EQ(houder->pid, h.p.processId());
        EXPECT_EQ(tlm::HouderTekst(*houder), "Seatora");
        EXPECT_FALSE(tlm::ZittingVastgehouden(m.woensdag));
        EXPECT_FALSE(tlm::ZittingVastgehouden(QString()));
        // This program cannot take it meanwhile.
        tlm::ZittingSlot slot;
        EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Bezet);
        EXPECT_EQ(slot.NeemOver(m.dinsdag), tlm::ZittingSlot::Uitkomst::Bezet);  // not from a program here
        EXPECT_TRUE(slot.map().isEmpty());
        // A program the holder started itself got the session handed over.
        qputenv("TLM_ZITTING_HOUDER", QByteArray::number(h.p.processId()));
        EXPECT_FALSE(tlm::ZittingVastgehouden(m.dinsdag));
        qunsetenv("TLM_ZITTING_HOUDER");
        EXPECT_TRUE(tlm::ZittingVastgehouden(m.dinsdag));
    }
    // Ended: released.
    EXPECT_FALSE(tlm::ZittingVastgehouden(m.dinsdag));
    EXPECT_FALSE(QFile::exists(m.slot(m.dinsdag)));
    // A holder that crashed leaves a stale lock, which counts for nothing.
    {
        ZittingHouderProces h(kTalmoroHouder, m.dinsdag);
        ::kill(static_cast<pid_t>(h.p.processId()), SIGKILL);
        h.p.waitForFinished(10000);
        EXPECT_TRUE(QFile::exists(m.slot(m.dinsdag)));
        EXPECT_FALSE(tlm::ZittingVastgehouden(m.dinsdag));
        tlm::ZittingSlot slot;
        EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
    }
}

// A club copied while Talmoro holds a session open carries that session's lock: in the copy it
// names a Talmoro that runs, but holds the session it was copied from, and keeps no one out of
// the copy's session; the original stays held.
TEST(ZittingSlot, HetSlotInEenKopieVanDeZittingHoudtNiets) {
    Mappen m;
    const QString kopie = m.d.filePath("Kopie/Dinsdag");
    ZittingHouderProces h(kTalmoroHouder, m.dinsdag);
    ASSERT_TRUE(QDir().mkpath(kopie));
    ASSERT_TRUE(QFile::copy(m.slot(m.dinsdag), m.slot(kopie)));
    EXPECT_TRUE(tlm::ZittingVastgehouden(m.dinsdag));
    EXPECT_FALSE(tlm::ZittingVastgehouden(kopie));
    tlm::ZittingSlot slot;
    EXPECT_EQ(slot.Houd(kopie), tlm::ZittingSlot::Uitkomst::Gehouden);
    EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Bezet);
    // The lock the running holder wrote names the folder it holds.
    QFile f(m.slot(m.dinsdag));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().split('\n').value(5), QFileInfo(m.dinsdag).canonicalFilePath().toUtf8());
    EXPECT_EQ(h.Kijk(), "vast");
}

TEST(ZittingSlot, HoudenWisseltMetDeGekozenZitting) {
    Mappen m;
    {
        tlm::ZittingSlot slot;
        EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
        EXPECT_EQ(slot.map(), QDir::cleanPath(m.dinsdag));
        EXPECT_TRUE(QFile::exists(m.slot(m.dinsdag)));
        EXPECT_FALSE(tlm::ZittingVastgehouden(m.dinsdag));  // this program itself
        EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
        EXPECT_EQ(slot.Houd(m.woensdag), tlm::ZittingSlot::Uitkomst::Gehouden);
        EXPECT_FALSE(QFile::exists(m.slot(m.dinsdag)));
        EXPECT_TRUE(QFile::exists(m.slot(m.woensdag)));
        EXPECT_EQ(slot.Houd(m.d.filePath("Bestaat niet")), tlm::ZittingSlot::Uitkomst::Geen);
        EXPECT_TRUE(slot.map().isEmpty());
        EXPECT_FALSE(QFile::exists(m.slot(m.woensdag)));
        EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
        // Another holder cannot take it meanwhile.
        QProcess p;
        p.start(QString::fromLocal8Bit(kSeatoraHouder), {m.dinsdag});
        EXPECT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 1);
    }
    EXPECT_FALSE(QFile::exists(m.slot(m.dinsdag)));  // the end of the holder releases it
}

// The main program hands the session over to the seating program it starts on it: that
// one then holds it, and the main program, asking again, finds it held.
TEST(ZittingSlot, OvergedragenAanHetGestarteProgramma) {
    Mappen m;
    tlm::ZittingSlot talmoro;
    ASSERT_EQ(talmoro.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
    talmoro.DraagOver();
    EXPECT_TRUE(talmoro.map().isEmpty());
    {
        ZittingHouderProces seatora(kSeatoraHouder, m.dinsdag);
        EXPECT_EQ(talmoro.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Bezet);
        const auto houder = tlm::ZittingHouderVan(m.dinsdag);
        ASSERT_TRUE(houder.has_value());
        EXPECT_EQ(houder->programma, "Seatora");
    }
    EXPECT_EQ(talmoro.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
}

// Runs this program's events until `klaar` holds, at most five seconds.
template <typename F>
bool WachtOp(F klaar) {
    for (int i = 0; i < 500; ++i) {
        if (klaar()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return klaar();
}

// A session handed over to a program that is not waited for comes back once that program
// has ended: unless another session was taken, or none kept, meanwhile, or the caller says
// it is no longer the session it works on.
TEST(ZittingSlot, TerugNaHetEindeVanHetGestarteProgramma) {
    int argc = 1;
    char naam[] = "zittingslot_test";
    char* argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);
    Mappen m;
    enum class Tussendoor { Niets, AndereZitting, LaatLos, NietMeerActief };
    for (const Tussendoor t : {Tussendoor::Niets, Tussendoor::AndereZitting, Tussendoor::LaatLos, Tussendoor::NietMeerActief}) {
        tlm::ZittingSlot talmoro;
        ASSERT_EQ(talmoro.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
        talmoro.DraagOver();
        auto seatora = std::make_unique<ZittingHouderProces>(kSeatoraHouder, m.dinsdag);
        bool actief = true;
        talmoro.NeemTerugNa([&] { return seatora && seatora->p.state() != QProcess::NotRunning; },
                            [&] { return actief; });
        EXPECT_TRUE(talmoro.wachtOpTerugkeer());
        // While it runs nothing is taken back, and asking for the session finds it held.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(60);
        }
        EXPECT_TRUE(talmoro.map().isEmpty());
        EXPECT_TRUE(tlm::ZittingVastgehouden(m.dinsdag));
        if (t == Tussendoor::AndereZitting) {
            EXPECT_EQ(talmoro.Houd(m.woensdag), tlm::ZittingSlot::Uitkomst::Gehouden);
        } else if (t == Tussendoor::LaatLos) {
            talmoro.LaatLos();
        } else if (t == Tussendoor::NietMeerActief) {
            actief = false;
        } else {
            // A try for the same session while it is away keeps the watch.
            EXPECT_EQ(talmoro.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Bezet);
        }
        seatora.reset();  // Seatora ends
        if (t == Tussendoor::Niets) {
            EXPECT_TRUE(WachtOp([&] { return !talmoro.map().isEmpty(); }));
            EXPECT_EQ(talmoro.map(), QDir::cleanPath(m.dinsdag));
            EXPECT_TRUE(QFile::exists(m.slot(m.dinsdag)));
        } else {
            EXPECT_TRUE(WachtOp([&] { return !talmoro.wachtOpTerugkeer(); }));
            EXPECT_EQ(talmoro.map(), t == Tussendoor::AndereZitting ? QDir::cleanPath(m.woensdag) : QString());
            EXPECT_FALSE(QFile::exists(m.slot(m.dinsdag)));
        }
        EXPECT_FALSE(talmoro.wachtOpTerugkeer());
    }
}

// A lock written on another computer: held while it is less than a day old (whether its
// program still runs cannot be told from here), stale after that; the user may set it
// aside and take the session over.
TEST(ZittingSlot, SlotVanEenAndereComputer) {
    ASSERT_NE(QSysInfo::machineHostName(), "anderepc");
    Mappen m;
    SchrijfVreemdSlot(m.slot(m.dinsdag), 2);
    const auto houder = tlm::ZittingHouderVan(m.dinsdag);
    ASSERT_TRUE(houder.has_value());
    EXPECT_TRUE(houder->andereComputer);
    EXPECT_EQ(houder->programma, "Talmoro");
    EXPECT_EQ(houder->computer, "anderepc");
    EXPECT_EQ(houder->pid, 12345);
    EXPECT_TRUE(tlm::HouderTekst(*houder).startsWith("Talmoro op de computer 'anderepc' (sinds "))
        << tlm::HouderTekst(*houder).toStdString();
    tlm::ZittingSlot slot;
    EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Bezet);
    EXPECT_TRUE(QFile::exists(m.slot(m.dinsdag)));  // still there: no one here may remove it unasked

    // Asked: the warning with the question and its risk; "Nee" keeps out, "Ja" takes over.
    tlm::TestMeldingen meldingen;
    meldingen.antwoorden = {tlm::Antwoord::Nee, tlm::Antwoord::Ja};
    EXPECT_FALSE(tlm::ZittingTochOpenen(meldingen, *houder, "Let op. Bezet."));
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    const auto& vraag = meldingen.getoond.front();
    EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);   // Enter keeps out
    EXPECT_TRUE(vraag.tekst.startsWith("Let op. Bezet.\r\n\r\nDe zitting is geopend door Talmoro op de computer 'anderepc'"));
    EXPECT_TRUE(vraag.tekst.contains("overschrijven de twee computers elkaars indeling, paren en contracten"));
    EXPECT_TRUE(vraag.tekst.endsWith("Wilt u de zitting toch openen?"));
    EXPECT_TRUE(tlm::ZittingTochOpenen(meldingen, *houder, "Let op. Bezet."));
    tlm::TestMeldingen enter;
    enter.alsEnter = true;
    EXPECT_FALSE(tlm::ZittingTochOpenen(enter, *houder, "Let op. Bezet."));
    EXPECT_TRUE(QFile::exists(m.slot(m.dinsdag)));
    EXPECT_EQ(slot.NeemOver(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
    EXPECT_FALSE(tlm::ZittingVastgehouden(m.dinsdag));  // now this program's own
    slot.LaatLos();
    EXPECT_FALSE(QFile::exists(m.slot(m.dinsdag)));

    // A lock on this computer is only shown, never offered to be set aside.
    {
        ZittingHouderProces h(kSeatoraHouder, m.woensdag);
        tlm::TestMeldingen mm;
        EXPECT_FALSE(tlm::ZittingTochOpenen(mm, *tlm::ZittingHouderVan(m.woensdag), "Let op. Bezet."));
        ASSERT_EQ(mm.getoond.size(), 1u);
        EXPECT_EQ(mm.getoond.front().knoppen, tlm::Knoppen::OK);
        EXPECT_EQ(mm.getoond.front().tekst, "Let op. Bezet.");
    }

    // More than a day old: stale, taken without a question.
    SchrijfVreemdSlot(m.slot(m.dinsdag), 25);
    EXPECT_FALSE(tlm::ZittingVastgehouden(m.dinsdag));
    EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
}

// A program on another computer that still runs holds the session; the user opens it here
// anyway: the lock is taken over (also while the holder keeps its file open), the holder sees
// that its lock was taken and by which computer, and its end leaves this program's lock.
TEST(ZittingSlot, TochOpenenNeemtHetSlotOverVanEenProgrammaDatNogLoopt) {
    ASSERT_NE(QSysInfo::machineHostName(), "anderepc");
    Mappen m;
    ZittingHouderProces daar(kTalmoroHouder, m.dinsdag, QStringLiteral("anderepc"));
    const auto houder = tlm::ZittingHouderVan(m.dinsdag);
    ASSERT_TRUE(houder.has_value());
    EXPECT_TRUE(houder->andereComputer);
    EXPECT_EQ(houder->computer, "anderepc");
    EXPECT_EQ(houder->pid, daar.p.processId());
    EXPECT_EQ(daar.Kijk(), "vast");
    tlm::ZittingSlot hier;
    EXPECT_EQ(hier.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Bezet);
    EXPECT_EQ(daar.Kijk(), "vast");
    EXPECT_EQ(hier.NeemOver(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
    EXPECT_EQ(hier.map(), QDir::cleanPath(m.dinsdag));
    EXPECT_FALSE(tlm::ZittingVastgehouden(m.dinsdag));  // this program's own now
    EXPECT_EQ(daar.Kijk(), QStringLiteral("kwijt ") + QSysInfo::machineHostName());
    EXPECT_EQ(daar.Kijk(), QStringLiteral("kwijt ") + QSysInfo::machineHostName());  // and stays so
    const QByteArray vanHier = [&] {
        QFile f(m.slot(m.dinsdag));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_TRUE(vanHier.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    daar.Stop();
    QFile f(m.slot(m.dinsdag));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vanHier);
    EXPECT_TRUE(hier.Controleer());
}

// Two programs on two computers, one session: the first holds it, the second opens it anyway.
// The first is told once, naming the second's computer, and asking for the session again it
// finds the other holding it; letting go leaves the other's lock.
TEST(ZittingSlot, EenOvergenomenSlotWordtEenmaalGemeld) {
    Mappen m;
    const auto opComputer = [](const char* naam) { qputenv(tlm::kComputerNaamVar, naam); };
    tlm::ZittingSlot eerste, tweede;
    std::vector<tlm::ZittingHouder> gemeld;
    eerste.BijVerlies([&gemeld](const tlm::ZittingHouder& h) { gemeld.push_back(h); });
    opComputer("pc-zaal");
    ASSERT_EQ(eerste.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
    EXPECT_TRUE(eerste.Controleer());
    opComputer("pc-bar");
    const auto houder = tlm::ZittingHouderVan(m.dinsdag);
    ASSERT_TRUE(houder.has_value());
    EXPECT_EQ(houder->computer, "pc-zaal");
    ASSERT_EQ(tweede.NeemOver(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
    opComputer("pc-zaal");
    EXPECT_TRUE(gemeld.empty());
    EXPECT_FALSE(eerste.Controleer());
    EXPECT_FALSE(eerste.Controleer());
    ASSERT_EQ(gemeld.size(), 1u);
    EXPECT_EQ(gemeld[0].computer, "pc-bar");
    EXPECT_TRUE(gemeld[0].andereComputer);
    EXPECT_TRUE(eerste.overgenomen());
    EXPECT_EQ(eerste.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Bezet);
    eerste.LaatLos();
    opComputer("pc-bar");
    EXPECT_TRUE(tweede.Controleer());
    EXPECT_TRUE(QFile::exists(m.slot(m.dinsdag)));
    tweede.LaatLos();
    EXPECT_FALSE(QFile::exists(m.slot(m.dinsdag)));
    qunsetenv(tlm::kComputerNaamVar);
}

// A lock that does not say who holds it (its program ended while it made it, or garbage)
// keeps no one out: it is taken without a question. So is one removed by hand under the
// holder: that holds it again at its next look.
TEST(ZittingSlot, EenLeegOfOnleesbaarSlotTeltNiet) {
    Mappen m;
    for (const QByteArray& inhoud : {QByteArray(), QByteArray("12345\nTal"), QByteArray("\x01\x02 onzin \xff")}) {
        SCOPED_TRACE(inhoud.toHex().toStdString());
        {
            QFile f(m.slot(m.dinsdag));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(inhoud);
        }
        EXPECT_FALSE(tlm::ZittingHouderVan(m.dinsdag).has_value());
        tlm::ZittingSlot slot;
        EXPECT_EQ(slot.Houd(m.dinsdag), tlm::ZittingSlot::Uitkomst::Gehouden);
        EXPECT_TRUE(QFile::remove(m.slot(m.dinsdag)));
        EXPECT_TRUE(slot.Controleer());
        EXPECT_TRUE(QFile::exists(m.slot(m.dinsdag)));
    }
}

}  // namespace zittingslot_test
