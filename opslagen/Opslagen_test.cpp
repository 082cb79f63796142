// The kill table: every save of several files, and every file or folder made in steps, run on
// the programs' own saves with the demo club, and cut off as a power cut cuts it off: a kill at
// every step of the save (during each write, in the middle of its bytes, and after each file
// took its place), and a full disk at each write. After each, the program's next start opens
// the old state or the new one, whole, in the figures written by hand for the row, and says
// nothing false: a save cut off by a full disk says so, and never what it says on success.
// A save the programs make without a row here fails the table.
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
