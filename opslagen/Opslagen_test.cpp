// The kill table: every save of several files, and every file or folder made in steps, run on
// the programs' own saves with the demo club, and cut off as a power cut cuts it off: a kill at
// every step of the save (during each write, in the middle of its bytes, and after each file
// took its place), and a full disk at each write. After each, the program's next start opens
// the old state or the new one, whole, in the figures written by hand for the row, and says
// nothing false: a save cut off by a full disk says so, and never what it says on success.
// A save the programs make without a row here fails the table. The same saves are held at their
// steps while a program starts on the club's other computer.
#include "Opslagtabel.h"

#include "Afbreken.h"
#include "Bestandskenmerk.h"
#include "Samenschrijven.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace opslagen {

namespace {

std::vector<Rij> AlleRijen() {
    std::vector<Rij> r;
    for (auto deel : {ProefRijen, SeatoraRijen, RankingRijen, TalmoroRijen, GrandeloRijen, RosterixRijen, ZorkanRijen})
        for (Rij& rij : deel()) r.push_back(std::move(rij));
    return r;
}

const std::vector<Rij>& Rijen() {
    static const std::vector<Rij> rijen = AlleRijen();
    return rijen;
}

// What a save cut off left of its own in the folders (and below them): notes, files written
// beside their place, temporary files and folders.
QStringList Resten(const QStringList& mappen) {
    QStringList r;
    for (const QString& m : mappen) {
        if (!QFileInfo(m).isDir()) continue;
        QDirIterator it(m, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QString naam = QFileInfo(p).fileName();
            if (platform::IsNotaNaam(naam) || platform::IsKlaarNaam(naam) || platform::IsTijdelijkeNaam(naam)) r << p;
        }
    }
    return r;
}

std::string Tekst(const QString& t) { return t.toStdString(); }

}  // namespace

class Opslagtabel : public testing::TestWithParam<size_t> {};

// Every save the programs make has its row (and every row a save): a save added later, which
// must name itself to the shared routine, fails here until the table runs it.
TEST(Opslagtabel, ElkeOpslagHeeftEenRij) {
    std::set<int> gezien;
    for (const Rij& r : Rijen()) gezien.insert(static_cast<int>(r.opslag));
    for (int i = 0; i < static_cast<int>(tlm::Opslag::Aantal); ++i)
        EXPECT_TRUE(gezien.count(i)) << "no row for the save " << tlm::OpslagNaam(static_cast<tlm::Opslag>(i));
}

TEST_P(Opslagtabel, AfgebrokenOpslagLaatOudOfNieuwHeel) {
    const Rij& rij = Rijen().at(GetParam());
    const std::string naam = tlm::OpslagNaam(rij.opslag);
    SCOPED_TRACE(naam + ": " + Tekst(rij.wat));
    // The old state as the program opens it, and the new one after the save run whole.
    {
        auto g = rij.maak();
        ASSERT_EQ(Tekst(g->stand()), Tekst(rij.oud));
    }
    QList<tlm::toets::Opslagstap> stappen;
    {
        auto g = rij.maak();
        bool gelukt = false;
        stappen = tlm::toets::StappenVan([&] { return g->opslaan(); }, &gelukt);
        ASSERT_TRUE(gelukt);
        EXPECT_EQ(Tekst(g->stand()), Tekst(rij.nieuw));
        EXPECT_TRUE(Resten(g->mappen()).isEmpty()) << Tekst(Resten(g->mappen()).join(u' '));
    }
    bool eigen = false;
    for (const auto& s : stappen) eigen = eigen || s.opslag == QString::fromLatin1(naam.c_str());
    ASSERT_TRUE(eigen) << "the save does not go through the shared routine under its own name";
    int gedood = 0, vol = 0;
    for (const auto& s : stappen) vol += s.schrijft();
    for (const auto& stap : stappen) {
        for (const char* wijze : {"dood", "vol"}) {
            const bool vol = QByteArray(wijze) == "vol";
            if (vol && !stap.schrijft()) continue;
            gedood += !vol;
            SCOPED_TRACE(QStringLiteral("stap %1 van %2 (%3 %4 %5), %6")
                             .arg(stap.nummer)
                             .arg(stappen.size())
                             .arg(stap.opslag, stap.soort, stap.bestand)
                             .arg(vol ? QStringLiteral("de schijf vol") : QStringLiteral("stroom uitgevallen"))
                             .toStdString());
            auto g = rij.maak();
            QTemporaryDir d;
            const QString uit = d.filePath(QStringLiteral("meldingen.txt"));
            const auto a = tlm::toets::DraaiInKind(
                stap.nummer, wijze,
                [&] {
                    const bool goed = g->opslaan();
                    QFile f(uit);
                    if (f.open(QIODevice::WriteOnly)) f.write(g->meldingen().join(QStringLiteral("\n|")).toUtf8());
                    return goed;
                },
                QString(), uit);
            if (!vol) {
                ASSERT_TRUE(a.gedood);
                const QString na = g->stand();
                EXPECT_TRUE(na == rij.oud || na == rij.nieuw) << Tekst(na);
            } else {
                ASSERT_FALSE(a.gedood);
                EXPECT_EQ(a.code, 1) << "a save that found the disk full says it succeeded";
                EXPECT_TRUE(a.uitvoer.contains(QStringLiteral("de schijf is vol"))) << Tekst(a.uitvoer);
                if (!rij.gelukt.isEmpty()) EXPECT_FALSE(a.uitvoer.contains(rij.gelukt)) << Tekst(a.uitvoer);
                EXPECT_EQ(Tekst(g->stand()), Tekst(rij.oud));
            }
            EXPECT_TRUE(Resten(g->mappen()).isEmpty()) << Tekst(Resten(g->mappen()).join(u' '));
        }
    }
    // What the row ran, for the test's report (--gtest_output=xml).
    RecordProperty("stappen", static_cast<int>(stappen.size()));
    RecordProperty("gedood", gedood);
    RecordProperty("volleSchijf", vol);
}

// The steps at which a save is held while the other computer starts: the first of each kind
// (a folder made, a write, the note, a file in its place, a file gone, the note gone), the
// second file in its place (between two renames), and the last step. Every step of every save
// would add minutes to the table; the steps of one kind do the same to the other start (the
// kill columns above run every step).
QList<tlm::toets::Opslagstap> Houdstappen(const QList<tlm::toets::Opslagstap>& stappen) {
    QList<tlm::toets::Opslagstap> r;
    QStringList gezien;
    int vervang = 0;
    for (const auto& s : stappen) {
        const bool tweedeVervang = s.soort == u"vervang" && ++vervang == 2;
        const bool eerste = !gezien.contains(s.soort);
        gezien << s.soort;
        if (eerste || tweedeVervang || s.nummer == stappen.back().nummer) r << s;
    }
    return r;
}

// The club on two computers: every save held at its steps (by the shared save's hook, until
// the test lets it go) while the program starts on the other computer of the club (another
// computer name, a folder for temporary files of its own). While the save's marks are young
// the other start leaves them, and the save goes through. With them made old (the other start
// takes the save for one its computer cut off) the other start finishes or undoes it. Either
// way the next start opens the old state or the new one, whole, and the saving program said
// what is on disk: success only with the new state, and a failure only with the old.
TEST_P(Opslagtabel, EenStartOpDeAndereComputerTerwijlDeOpslagWacht) {
    const Rij& rij = Rijen().at(GetParam());
    SCOPED_TRACE(std::string(tlm::OpslagNaam(rij.opslag)) + ": " + Tekst(rij.wat));
    QList<tlm::toets::Opslagstap> stappen;
    {
        auto g = rij.maak();
        bool gelukt = false;
        stappen = tlm::toets::StappenVan([&] { return g->opslaan(); }, &gelukt);
        ASSERT_TRUE(gelukt);
    }
    int gehouden = 0;
    for (const auto& stap : Houdstappen(stappen)) {
        for (const bool oud : {false, true}) {
            // Young marks, which the other start leaves, where the save has files beside their
            // place or half in place (a folder made, a write, between renames); old ones at every step.
            if (!oud && stap.soort != u"map" && stap.soort != u"schrijf" && stap.soort != u"vervang") continue;
            SCOPED_TRACE(QStringLiteral("stap %1 van %2 (%3 %4 %5), %6")
                             .arg(stap.nummer)
                             .arg(stappen.size())
                             .arg(stap.opslag, stap.soort, stap.bestand)
                             .arg(oud ? QStringLiteral("de merken oud") : QStringLiteral("de merken jong"))
                             .toStdString());
            ++gehouden;
            auto g = rij.maak();
            QTemporaryDir d;
            const QString uit = d.filePath(QStringLiteral("meldingen.txt"));
            bool bereikt = false;
            const auto a = tlm::toets::HoudBijStap(
                stap.nummer,
                [&] {
                    const bool goed = g->opslaan();
                    QFile f(uit);
                    if (f.open(QIODevice::WriteOnly)) f.write(g->meldingen().join(QStringLiteral("\n|")).toUtf8());
                    return goed;
                },
                [&] {
                    if (oud) tlm::toets::MaakMerkenOud(g->mappen(), 3600);
                    static_cast<void>(tlm::toets::OpAndereComputer(QStringLiteral("pc-ander"), [&] { return g->andereStart(); }));
                },
                uit, &bereikt);
            ASSERT_TRUE(bereikt);
            ASSERT_FALSE(a.gedood);
            ASSERT_TRUE(a.code == 0 || a.code == 1) << a.code;
            const QString na = g->stand();
            if (a.code == 0) {
                EXPECT_EQ(Tekst(na), Tekst(rij.nieuw)) << "the save says it succeeded: " << Tekst(a.uitvoer);
            } else {
                EXPECT_EQ(Tekst(na), Tekst(rij.oud)) << "the save says it failed: " << Tekst(a.uitvoer);
                if (!rij.gelukt.isEmpty()) EXPECT_FALSE(a.uitvoer.contains(rij.gelukt)) << Tekst(a.uitvoer);
            }
            // Young marks are the other computer's: its start leaves them.
            if (!oud) EXPECT_EQ(a.code, 0) << Tekst(a.uitvoer);
            EXPECT_TRUE(Resten(g->mappen()).isEmpty()) << Tekst(Resten(g->mappen()).join(u' '));
        }
    }
    RecordProperty("gehouden", gehouden);
}

INSTANTIATE_TEST_SUITE_P(Opslagen, Opslagtabel, testing::Range<size_t>(0, Rijen().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             const Rij& r = Rijen().at(i.param);
                             std::string n = tlm::OpslagNaam(r.opslag);
                             // Two rows of one save (a new folder and one that is there) apart.
                             size_t k = 0;
                             for (size_t j = 0; j < i.param; ++j) k += Rijen().at(j).opslag == r.opslag;
                             return k == 0 ? n : n + "_" + std::to_string(k + 1);
                         });

}  // namespace opslagen
