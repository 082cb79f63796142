// The windows on the demo club. With RANKING_SCHERMAFDRUKKEN set to a folder, each window is
// also saved there as a PNG, to be looked at.
#include "../core/TestHulp.h"
#include "Modaal.h"
#include "Voorbeeldvenster.h"
#include "diaCriteriaPrimset.h"
#include "frmBereken.h"
#include "frmLijnSwitchOverz.h"
#include "frmMain.h"
#include "frmToonRk.h"
#include "frmUitvoer.h"
#include "modSessies.h"

#include <QComboBox>
#include <QDateTime>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace democlub_test {

using namespace ranking;

namespace {

void KopieerMap(const QString& van, const QString& naar) {
    QDirIterator it(van, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString doel = naar + f.mid(van.size());
        QDir().mkpath(QFileInfo(doel).path());
        QFile::copy(f, doel);
    }
}

// The ranking competitions are listed newest folder first, and the program opens on the
// first. A copy takes the folders' times from the moment each one was filled, in steps of
// the file system's clock: two folders filled within one step tie and then the names
// decide, so which competition the window opens on would depend on how fast the copy ran.
// The copy gets the times the club left: "Demo ranking" last used, the others before it.
void ZetRankingTijden(const QString& rankings, const QStringList& oudNaarNieuw) {
    const qint64 basis = QDateTime(QDate(2026, 12, 1), QTime(20, 0), Qt::UTC).toSecsSinceEpoch();
    for (qsizetype i = 0; i < oudNaarNieuw.size(); ++i) {
        timespec t[2] = {{static_cast<time_t>(basis + 60 * i), 0}, {static_cast<time_t>(basis + 60 * i), 0}};
        const QByteArray pad = QFile::encodeName(rankings + u'/' + oudNaarNieuw[i]);
        ASSERT_EQ(utimensat(AT_FDCWD, pad.constData(), t, 0), 0) << pad.constData();
    }
}

void Bewaar(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("RANKING_SCHERMAFDRUKKEN");
    if (map.isEmpty()) return;
    QDir().mkpath(map);
    w->grab().save(map + u'/' + QString::fromLatin1(naam) + QStringLiteral(".png"));
}

}  // namespace

TEST(DemoClub, DeVenstersOpDeDemoclub) {
    test::Omgeving o;
    KopieerMap(QStringLiteral(RANKING_DEMO), o.tmp.path());
    ZetRankingTijden(o.pad("Rankings"), {"Dinsdag ranking", "Winter 2026", "Demo ranking"});
    o.st.DocumentenMap = o.pad("Documenten");
    o.st.ParenPerGroep = 1;
    o.st.MaakPDF = 1;
    o.st.RankDecimalen = 1;
    o.st.ClubNaam = QStringLiteral("Bridgeclub De Demo");
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    const int demo = w.cmbRankComps->findText(QStringLiteral("Demo ranking"));
    ASSERT_GE(demo, 0);
    w.cmbRankComps->setCurrentIndex(demo);
    w.cmbRankComps_Click();
    EXPECT_EQ(w.cmbLidBestand->currentText(), "Gr01-");
    EXPECT_FALSE(w.cmbAantRanks->isEnabled());
    Bewaar(&w, "frmMain");
    w.cmdInstel->click();
    Bewaar(&w, "frmMain_instellingen");

    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    b->optKiesLosseZit->click();
    const int i = b->cmbZittingen->findText(QStringLiteral("Ranking procent"));
    ASSERT_GE(i, 0);
    b->cmbZittingen->setCurrentIndex(i);
    b->cmbZittingen_Click();
    b->cmdHaalZit->click();
    ASSERT_TRUE(b->cmdBerekenRP->isEnabled()) << o.meldingen.teksten().join('|').toStdString();
    b->cmdBerekenRP->click();
    EXPECT_TRUE(b->cmdVulRankingDim->isEnabled());
    EXPECT_FALSE(b->Text1->toPlainText().trimmed().isEmpty());
    Bewaar(b, "frmBereken");
    ASSERT_TRUE(b->cmdToonRP->isEnabled());
    b->cmdToonRP->click();
    auto* grafiek = b->findChild<frmToonBer*>();
    ASSERT_NE(grafiek, nullptr);
    Bewaar(grafiek, "frmToonBer");
    grafiek->close();
    ToonModaal() = [](QDialog& d) {
        auto* dia = static_cast<diaRankzit*>(&d);
        Bewaar(dia, "diaRankzit");
        EXPECT_EQ(dia->cmbOpslagKol->currentText(), "Zit-12");
        dia->cmdOpslaan->click();
    };
    b->cmdVulRankingDim->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_TRUE(o.meldingen.teksten().contains("20 rankings verwerkt."));

    w.cmdToonRanking->click();
    ASSERT_NE(w.viewer(), nullptr);
    EXPECT_TRUE(w.viewer()->P1->gevuld[17]);
    Bewaar(w.viewer(), "frmToonRk");
    ToonModaal() = [](QDialog& d) {
        auto* f = static_cast<frmLijnSwitchOverz*>(&d);
        EXPECT_EQ(f->overzicht().rijen.size(), 3u);  // the fixed pairs of Gr01-
        Bewaar(f, "frmLijnSwitchOverz");
    };
    w.viewer()->cmdToonLijnS->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };

    w.cmdRankSpeler->click();
    ASSERT_NE(w.uitvoer(), nullptr);
    EXPECT_EQ(w.uitvoer()->uitvoer().aantalRegels(), 16);  // the members of Gr01- among the 20
    Bewaar(w.uitvoer(), "frmUitvoer");

    // The fixed pairs of Gr01- (Parenmap) ranked by the sum of their averages.
    EXPECT_FALSE(o.st.VastePaarkeys.isEmpty());
    w.cmdRankPaar->click();
    ASSERT_NE(w.uitvoer(), nullptr);
    EXPECT_EQ(w.uitvoer()->uitvoer().aantalRegels(), 3);
    Bewaar(w.uitvoer(), "frmUitvoer_paren");

    // The championships over the stored sessions, their sessions chosen in the dialog.
    ToonModaal() = [](QDialog& d) {
        Bewaar(&d, "diaCriteriaPrimset_indiv");
        static_cast<diaCriteriaPrimset&>(d).cmdOK->click();
    };
    w.cmdSpelerk->click();
    ASSERT_NE(w.uitvoer(), nullptr);
    EXPECT_EQ(w.uitvoer()->uitvoer().aantalRegels(), 6);  // the players of the fixed pairs of Gr01-
    w.uitvoer()->cmbControle->setCurrentIndex(1);
    w.uitvoer()->cmdBereken->click();
    EXPECT_TRUE(w.uitvoer()->Text1->isVisible());
    Bewaar(w.uitvoer(), "frmUitvoer_indiv");
    ToonModaal() = [](QDialog& d) {
        Bewaar(&d, "diaCriteriaPrimset_paren");
        static_cast<diaCriteriaPrimset&>(d).cmdOK->click();
    };
    w.cmdPrimset->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_TRUE(o.meldingen.teksten().join('|').contains("ATTENTIE"));
    ASSERT_NE(w.uitvoer(), nullptr);
    EXPECT_GT(w.uitvoer()->uitvoer().aantalRegels(), 0);
    EXPECT_EQ(w.uitvoer()->Label6->text(), QStringLiteral("Aantal paren: %1").arg(w.uitvoer()->uitvoer().aantalRegels()));
    Bewaar(w.uitvoer(), "frmUitvoer_parenkampioen");
}

// Choosing another ranking session loads that session's member group and its fixed pairs,
// whichever session the window opened on.
TEST(DemoClub, EenAndereSessieLaadtHaarVasteParen) {
    test::Omgeving o;
    KopieerMap(QStringLiteral(RANKING_DEMO), o.tmp.path());
    ZetRankingTijden(o.pad("Rankings"), {"Demo ranking", "Winter 2026", "Dinsdag ranking"});
    o.st.ParenPerGroep = 1;
    frmMain w(o.st);
    w.Form_Load();
    ASSERT_EQ(w.cmbRankComps->currentText(), QStringLiteral("Dinsdag ranking"));
    EXPECT_NE(w.cmbLidBestand->currentText(), QStringLiteral("Gr01-")) << o.st.LidGroepen.join(u',').toStdString();
    const QString dinsdag = o.st.VastePaarkeys;

    w.cmbRankComps->setCurrentIndex(w.cmbRankComps->findText(QStringLiteral("Demo ranking")));
    w.cmbRankComps_Click();
    EXPECT_EQ(w.cmbLidBestand->currentText(), QStringLiteral("Gr01-"));
    EXPECT_EQ(o.st.LedenGroepNaam, QStringLiteral("Gr01-"));
    EXPECT_EQ(o.st.VastePaarkeys, modSessies::HaalPaarkeys(o.st, QStringLiteral("Gr01-")));
    EXPECT_EQ(o.st.VastePaarkeys.count(u'#'), 3);  // the three fixed pairs of Gr01-
    EXPECT_NE(o.st.VastePaarkeys, dinsdag);
}

}  // namespace democlub_test
