// The windows on the demo club. With RANKING_SCHERMAFDRUKKEN set to a folder, each window is
// also saved there as a PNG, to be looked at.
#include "Toetsbestanden.h"
#include "Opnamevlak.h"
#include "Document.h"
#include "../core/TestHulp.h"
#include "Dialogen.h"
#include "Modaal.h"
#include "Vensterkeuring.h"
#include "Voorbeeldvenster.h"
#include "diaCriteriaPrimset.h"
#include "frmBereken.h"
#include "frmLijnSwitchOverz.h"
#include "frmMain.h"
#include "frmToonRk.h"
#include "frmUitvoer.h"
#include "Overzichttoets.h"
#include "modAlgemeen.h"
#include "modSessies.h"
#include "Getal.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QCheckBox>
#include "modRKacties.h"
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include "Raster.h"
#include <iostream>
#include <QWheelEvent>
#include <QThread>
#include <QScrollBar>
#include <QProcess>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QMap>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

// Every window these tests show is checked as it closes: it fits a small screen, its captions
// read whole and its controls do not lie over each other.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten({
    {"frmUitvoer", "Text1", "the explanation box stands over the page of the list, where its place is given"},
    {"frmUitvoer", "cmdPrintText1", "the explanation box's buttons stand in its lower right corner"},
    {"frmUitvoer", "cmdSluitText1", "the explanation box's buttons stand in its lower right corner"},
});

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace democlub_test {

using namespace ranking;
using namespace ranking::overzichttoets;

namespace {

using tlm::toets::KopieerMap;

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

// The demo's hand-over file names the decimals of the ranking figures, as the main program
// writes it: without it the list shows one average as 83,2 and the next as 81,86666.
TEST(DemoClub, DeLijstenTonenDeGemiddeldenInEenVorm) {
    test::Omgeving o;
    KopieerMap(QStringLiteral(RANKING_DEMO), o.tmp.path());
    ASSERT_TRUE(modAlgemeen::LeesMappenIni(o.st, o.tmp.path()));
    EXPECT_GE(o.st.RankDecimalen, 1);
    EXPECT_LE(o.st.RankDecimalen, 5);
}

// The demo club opens on the ranking session it was last used with, whatever times a copy
// gives its folders.
TEST(DemoClub, OpentOpDeLaatstGebruikteSessie) {
    for (const QStringList& volgorde : {QStringList{"Demo ranking", "Winter 2026", "Dinsdag ranking"},
                                        QStringList{"Dinsdag ranking", "Demo ranking", "Winter 2026"}}) {
        test::Omgeving o;
        KopieerMap(QStringLiteral(RANKING_DEMO), o.tmp.path());
        ZetRankingTijden(o.pad("Rankings"), volgorde);
        frmMain w(o.st);
        w.Form_Load();
        EXPECT_EQ(w.cmbRankComps->currentText(), QStringLiteral("Demo ranking")) << volgorde.join(u',').toStdString();
    }
}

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
    ToonModaal() = [&o](QDialog& d) {
        auto* f = static_cast<frmLijnSwitchOverz*>(&d);
        EXPECT_EQ(f->overzicht().rijen.size(), 3u);  // the fixed pairs of Gr01-
        Bewaar(f, "frmLijnSwitchOverz");
        // Beside "Print" the PDF way, also without a printer: the file where the user chose,
        // named in the message.
        f->show();
        EXPECT_TRUE(f->cmdPDF->isVisible());
        EXPECT_TRUE(f->cmdPDF->isEnabled());
        const QString pad = o.pad("Lijn-switching.pdf");
        o.meldingen.gekozenBestanden = {pad};
        f->cmdPDF->click();
        QFile pdf(pad);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
        EXPECT_EQ(o.meldingen.teksten().back(), "Het PDF-bestand is klaar:\r\n" + QDir::toNativeSeparators(pad));
        f->close();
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
    // The notice reads "hebben/hadden", with a slash, not a backslash between the words.
    EXPECT_TRUE(o.meldingen.teksten().join('|').contains(" - paren waarvan beide spelers een TLM-key hebben/hadden in de "
                                                         "betreffende zittingen.\r\n"));
    EXPECT_FALSE(o.meldingen.teksten().join('|').contains(u'\\'));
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
    o.schrijf("Ranks.ini", {"\"RCINDEX=0\""});  // no session remembered by name: the newest opens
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

namespace {

// A copy of the demo club; the ranking sessions listed Dinsdag, Winter, Demo (newest first).
struct Demo : test::Omgeving {
    Demo() {
        KopieerMap(QStringLiteral(RANKING_DEMO), tmp.path());
        ZetRankingTijden(pad("Rankings"), {"Demo ranking", "Winter 2026", "Dinsdag ranking"});
        schrijf("Ranks.ini", {"\"RCINDEX=0\""});  // no session remembered by name: the newest opens
        st.DocumentenMap = pad("Documenten");
        st.ParenPerGroep = 1;
    }
};

void KiesSessie(frmMain& w, const char* naam) {
    const int i = w.cmbRankComps->findText(QString::fromUtf8(naam));
    ASSERT_GE(i, 0) << naam;
    w.cmbRankComps->setCurrentIndex(i);
    w.cmbRankComps_Click();
}

// Steps 1 to 3 of the result window on a loose session, stored in the column offered or in
// the one typed.
void VerwerkLosseZitting(frmMain& w, const char* zitting, const char* kolom = nullptr) {
    BerekenLosseZitting(w, QString::fromUtf8(zitting));
    if (::testing::Test::HasFatalFailure()) return;
    SlaZittingOp(*w.bereken(), kolom);
}

// The main window on "Demo ranking" and its viewer opened, as a user opens them.
frmToonRk* OpenOverzicht(frmMain& w) {
    StartHoofdvenster(w);
    KiesSessie(w, "Demo ranking");
    return OpenViewer(w);
}

// The demo club with a damaged header in the table of "Demo ranking", the session Ranking
// opens on: it names 32767 rows and 32767 columns and has a line of 32768 column texts.
void BeschadigKop(test::Omgeving& o) {
    QStringList specs;
    for (int i = 0; i <= 32767; ++i) specs << u'"' + QString::number(i) + u'"';
    QStringList regels = QString::fromLatin1(o.bytes("Rankings/Demo ranking/RankDim.txt")).split(QStringLiteral("\r\n"));
    regels[0] = QStringLiteral("\"Demo ranking\",32767,32767");
    regels[2] = specs.join(u',');
    o.schrijf("Rankings/Demo ranking/RankDim.txt", regels.mid(0, regels.size() - 1));
    o.schrijf("Ranks.ini", {"\"RCINDEX=0\"", "\"RCNAAM=Demo ranking\""});
}

}  // namespace

// Ranking opens on the session used last, by its name, although a store made that session's
// folder the newest and so moved it in the list; choosing a session writes no table.
TEST(DemoClub, DeLaatstGebruikteSessieOpNaam) {
    Demo o;
    {
        frmMain w(o.st);
        w.show();
        w.Form_Load();
        ASSERT_EQ(w.cmbRankComps->currentText(), "Dinsdag ranking");
        EXPECT_FALSE(QFile::exists(o.pad("Rankings/Dinsdag ranking/RankDim.txt")));
        KiesSessie(w, "Demo ranking");
        ASSERT_EQ(w.cmbRankComps->currentIndex(), 2);
        VerwerkLosseZitting(w, "Ranking procent");
        EXPECT_TRUE(o.meldingen.teksten().contains("20 rankings verwerkt."));
        w.cmdEinde->click();
    }
    EXPECT_EQ(o.bytes("Ranks.ini"), QByteArray("\"RCINDEX=2\"\r\n\"RCNAAM=Demo ranking\"\r\n"));
    EXPECT_FALSE(QFile::exists(o.pad("Rankings/Dinsdag ranking/RankDim.txt")));
    frmMain w2(o.st);
    w2.Form_Load();
    EXPECT_EQ(w2.cmbRankComps->currentText(), "Demo ranking");
    EXPECT_EQ(w2.cmbRankComps->currentIndex(), 0);  // now the newest folder
    // An older Ranks.ini, with the position only, is still read.
    o.schrijf("Ranks.ini", {"\"RCINDEX=1\""});
    frmMain w3(o.st);
    w3.Form_Load();
    EXPECT_EQ(w3.cmbRankComps->currentText(), "Dinsdag ranking");
}

// The loose session chosen last is found again by name when the main program's session is
// not among the loose ones, and Ranking.ini keeps the position of the one shown.
TEST(DemoClub, DeLosseZittingOpNaam) {
    Demo o;
    o.st.ActieveZitting = QStringLiteral("Niet aanwezig");
    frmMain w(o.st);
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    b->optKiesLosseZit->click();
    const int i = b->cmbZittingen->findText(QStringLiteral("Zomer week 2"));
    ASSERT_GE(i, 1);
    b->cmbZittingen->setCurrentIndex(i);
    b->cmbZittingen_Click();
    b->cmdEinde->click();
    auto ini = tlm::LeesRegels(o.st.RankingIniPad);
    ASSERT_TRUE(ini);
    EXPECT_TRUE(ini->contains("\"LZNAAM=Zomer week 2\""));
    EXPECT_TRUE(ini->contains(QStringLiteral("\"LZINDEX=%1\"").arg(i)));
    // A new loose session moves every position; the window still shows the same one.
    o.schrijf("Zittingen/Nieuwste/Zitdata.txt", {"\"Nieuwste\"", "\"Nieuwste\"", "\"31-12-2026\""});
    KiesSessie(w, "Demo ranking");
    w.cmdVerwerkUitslag->click();
    EXPECT_EQ(w.bereken()->cmbZittingen->currentText(), "Zomer week 2");
    ini = tlm::LeesRegels(o.st.RankingIniPad);
    EXPECT_TRUE(ini->contains(QStringLiteral("\"LZINDEX=%1\"").arg(i + 1)));
}

// A session cell that is no number is not counted as 0: storing a session is refused with the
// player and the column, and the table file stays as it was.
TEST(DemoClub, GeenGetalInDeTabelWeigertHetOpslaan) {
    Demo o;
    QByteArray tabel = o.bytes("Rankings/Demo ranking/RankDim.txt");
    const qsizetype greet = tabel.indexOf("\"Greet van der Laan\"");
    ASSERT_GT(greet, 0);
    const qsizetype cel = tabel.indexOf("\" 81,33334\"", greet);
    ASSERT_GT(cel, 0);
    tabel.replace(cel, 11, "\"abc\"");
    o.schrijf("Rankings/Demo ranking/RankDim.txt", QString::fromLatin1(tabel).split("\r\n").mid(0, 203));
    const QByteArray voor = o.bytes("Rankings/Demo ranking/RankDim.txt");
    frmMain w(o.st);
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    VerwerkLosseZitting(w, "Ranking procent");
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith(
        "De score 'abc' van speler Greet van der Laan (100007) in kolom Zit-10 is geen getal."))
        << o.meldingen.teksten().last().toStdString();
    EXPECT_FALSE(o.meldingen.teksten().join('|').contains("rankings verwerkt"));
    EXPECT_EQ(voor, o.bytes("Rankings/Demo ranking/RankDim.txt"));
}

// A session's percentages from which a pair's record is gone are not its result: fetching it
// names the file and the pair, and nothing can be calculated or stored; the whole file is
// fetched as before.
TEST(DemoClub, UitslagZonderEenPaarWordtNietOpgehaald) {
    Demo o;
    const QString rel = QStringLiteral("Zittingen/Demo dinsdag/PercZit.txt");
    const QByteArray heel = o.bytes(rel);
    QStringList regels = QString::fromLatin1(heel).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 14);
    ASSERT_TRUE(regels[7].contains("\"A8\""));
    regels.removeAt(7);
    o.schrijf(rel, regels);
    const QByteArray zonder = o.bytes(rel);
    frmMain w(o.st);
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    ASSERT_NE(b, nullptr);
    b->optKiesLosseZit->click();
    const int i = b->cmbZittingen->findText(QStringLiteral("Demo dinsdag"));
    ASSERT_GE(i, 0);
    b->cmbZittingen->setCurrentIndex(i);
    b->cmbZittingen_Click();
    o.meldingen.getoond.clear();
    b->cmdHaalZit->click();
    ASSERT_FALSE(o.meldingen.getoond.empty());
    const QString m = o.meldingen.teksten().last();
    EXPECT_EQ(o.meldingen.getoond.back().soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_TRUE(m.contains("Het bestand '" + o.pad(rel) + "' heeft geen uitslag van paar A8, dat volgens '" +
                           o.pad("Zittingen/Demo dinsdag/Spelers.txt") + "' heeft gespeeld"))
        << m.toStdString();
    EXPECT_FALSE(b->cmdBerekenRP->isEnabled());
    EXPECT_FALSE(b->cmdVulRankingDim->isEnabled());
    EXPECT_TRUE(b->Text1->toPlainText().isEmpty());
    EXPECT_EQ(o.bytes(rel), zonder);  // a file that did not read is not written
    // The whole file.
    QFile f(o.pad(rel));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(heel), heel.size());
    f.close();
    o.meldingen.getoond.clear();
    b->cmdHaalZit->click();
    EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(b->cmdBerekenRP->isEnabled());
    const QStringList rijen = b->Text1->toPlainText().split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    EXPECT_EQ(rijen.filter(QRegularExpression(QStringLiteral("^ A "))).size(), 8);
    EXPECT_EQ(rijen.filter(QRegularExpression(QStringLiteral("^ B "))).size(), 6);
    b->close();
    w.close();
}

// The pair championship lists fixed pairs only, not two players who each have a fixed partner.
TEST(DemoClub, ParenKampioenAlleenVasteParen) {
    Demo o;
    frmMain w(o.st);
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    ToonModaal() = [](QDialog& d) { static_cast<diaCriteriaPrimset&>(d).cmdOK->click(); };
    w.cmdPrimset->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    ASSERT_NE(w.uitvoer(), nullptr);
    const auto& u = w.uitvoer()->uitvoer();
    QStringList paren;
    for (int j = 1; j <= u.aantalRegels(); ++j) paren << u.tabel[static_cast<size_t>(j)][5].mid(5);
    EXPECT_FALSE(paren.isEmpty());
    const QStringList vast = {"Anneke Brouwer - Bart de Vries", "Carla Smit - Dirk van Dam", "Els Mulder - Frits Bosman"};
    for (const QString& p : paren) EXPECT_TRUE(vast.contains(p)) << p.toStdString();
    EXPECT_FALSE(paren.contains("Bart de Vries - Carla Smit"));
    EXPECT_FALSE(paren.contains("Dirk van Dam - Els Mulder"));
}

// "Tekst verkleinen" is kept in the session's settings; the competition list and the chart
// give their captions the room they need.
TEST(DemoClub, TekstVerkleinenEnOpschriftenHeel) {
    Demo o;
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    w.cmdToonRanking->click();
    frmToonRk* v = w.viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->chkTekstklein->isChecked());
    v->chkTekstklein->click();
    EXPECT_TRUE(tlm::LeesRegels(o.st.RankingIniPad)->contains("\"TXTKL=1\""));
    v->close();
    KiesSessie(w, "Winter 2026");
    KiesSessie(w, "Demo ranking");
    w.cmdToonRanking->click();
    EXPECT_TRUE(v->chkTekstklein->isChecked());
    v->close();

    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    b->optKiesCompZit->click();
    ASSERT_GT(b->cmbComps->count(), 1);
    QTest::qWait(100);  // a list follows its entries after a short timer, the layout after it
    for (QComboBox* c : {b->cmbComps, b->cmbRondes, b->cmbCompZits}) {
        QStyleOptionComboBox optie;
        optie.initFrom(c);
        optie.editable = false;
        const QRect veld = c->style()->subControlRect(QStyle::CC_ComboBox, &optie, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            EXPECT_GE(veld.width(), c->fontMetrics().horizontalAdvance(c->itemText(i)))
                << c->objectName().toStdString() << ": " << c->itemText(i).toStdString();
    }
    // The lists as wide as their entries widen the window with them: where the screen has room
    // it shows its step buttons whole, without a scroll bar; it opens so again with the choice
    // kept. On a screen too small for it a scroll bar brings them in view.
    const auto stappenHeel = [b](const char* wanneer) {
        EXPECT_EQ(tlm::toets::KeurVenster(b), QStringList()) << wanneer;
        for (QWidget* k : {b->cmdHaalZit, b->cmdBerekenRP, b->cmdVulRankingDim, b->cmdEinde}) {
            if (!tlm::toets::PastZonderSchuiven(b)) tlm::toets::BrengInBeeld(k);
            EXPECT_TRUE(tlm::toets::ToontHeel(k)) << wanneer << ": " << k->objectName().toStdString();
        }
    };
    stappenHeel("gekozen");
    b->close();
    w.cmdVerwerkUitslag->click();
    ASSERT_TRUE(b->optKiesCompZit->isChecked());
    QTest::qWait(100);
    stappenHeel("opnieuw geopend");
    b->optKiesLosseZit->click();
    b->cmdHaalZit->click();
    b->cmdBerekenRP->click();
    b->cmdToonRP->click();
    auto* grafiek = b->findChild<frmToonBer*>();
    ASSERT_NE(grafiek, nullptr);
    for (int c = 0; c < 7; ++c) {
        const QRectF label = grafiek->P1->lijnLabel(c);
        EXPECT_TRUE(grafiek->P1->kader().contains(label)) << "Lijn-" << char('A' + c);
        EXPECT_TRUE(QRectF(grafiek->P1->rect()).contains(label));
    }
    Bewaar(grafiek, "frmToonBer_heel");
    grafiek->close();
    b->close();
}

// The CSV list of the ranking per player, as a user finds it: Shift+Ctrl on the bottom strip
// shows its button; a click there makes the folder NBB4-Diversen, which the club does not have
// yet, and names it; a folder that cannot be made is named in the refusal.
TEST(DemoClub, CsvLijstMaaktZijnMapEnNoemtHem) {
    Demo o;
    const QString map = o.pad("Documenten/NBB4-Diversen");
    ASSERT_FALSE(QFileInfo::exists(map));
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    w.cmdRankSpeler->click();
    frmUitvoer* u = w.uitvoer();
    ASSERT_NE(u, nullptr);
    ASSERT_TRUE(u->isVisible());
    QApplication::setActiveWindow(u);
    auto* strip = u->findChild<QWidget*>(QStringLiteral("P9"));
    ASSERT_NE(strip, nullptr);
    QPoint vrij(-1, -1);  // a place on the strip where no control lies
    for (int y = 2; y < strip->height() && vrij.x() < 0; y += 4)
        for (int x = 2; x < strip->width() && vrij.x() < 0; x += 4)
            if (QApplication::widgetAt(strip->mapToGlobal(QPoint(x, y))) == strip) vrij = QPoint(x, y);
    ASSERT_GE(vrij.x(), 0);
    const auto toonKnop = [&] {
        EXPECT_FALSE(u->cmdMaakCSV->isVisible());
        QTest::mouseClick(strip, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, vrij);
        EXPECT_TRUE(u->cmdMaakCSV->isVisible());
        const QPoint midden = u->cmdMaakCSV->mapToGlobal(u->cmdMaakCSV->rect().center());
        EXPECT_EQ(QApplication::widgetAt(midden), u->cmdMaakCSV);
        QTest::mouseClick(u->cmdMaakCSV, Qt::LeftButton);
    };
    toonKnop();
    EXPECT_TRUE(QFile::exists(map + QStringLiteral("/RankpuntenIndiv.csv")));
    EXPECT_TRUE(o.meldingen.teksten().last().endsWith(map)) << o.meldingen.teksten().last().toStdString();
    // A plain click on the strip hides the button again.
    QTest::mouseClick(strip, Qt::LeftButton, {}, vrij);

    ASSERT_TRUE(QDir(map).removeRecursively());
    const test::Onveranderbaar vast(o.pad("Documenten"));
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
    toonKnop();
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith("Fout bij het opslaan van de CSV-data in '" + map +
                                                        "/RankpuntenIndiv.csv':"))
        << o.meldingen.teksten().last().toStdString();
    EXPECT_FALSE(QFileInfo::exists(map));
    u->close();
}

// A damaged header of the session Ranking opens on: the file is named with what is wrong, the
// window opens without that session, and the other sessions can be chosen.
TEST(DemoClub, BeschadigdeKopOpentZonderDieSessie) {
    Demo o;
    BeschadigKop(o);
    const QByteArray voor = o.bytes("Rankings/Demo ranking/RankDim.txt");
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    const QString melding = "Het bestand '" + o.pad("Rankings/Demo ranking/RankDim.txt") +
                            "' kan niet worden gelezen: regel 1 noemt 32767 regels en 32767 kolommen; een Ranking-tabel "
                            "heeft 1 t/m 700 regels en 6 t/m 105 kolommen.\r\n\r\nDe Sessie 'Demo ranking' wordt niet "
                            "geopend. Herstel het bestand, of verwijder de Sessie.";
    EXPECT_EQ(o.meldingen.teksten().filter("kan niet worden gelezen"), QStringList({melding}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.cmbRankComps->currentText(), "Demo ranking");
    for (QWidget* k : std::initializer_list<QWidget*>{w.Frame6, w.Frame8, w.Frame4, w.cmdToonRanking})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_TRUE(w.cmdVerwijder->isEnabled());
    EXPECT_LE(o.st.Tabel.R(), MaxRegels);
    EXPECT_LE(o.st.Tabel.C(), VasteKolommen + MaxZittingen);
    KiesSessie(w, "Winter 2026");
    EXPECT_TRUE(w.cmdToonRanking->isEnabled());
    EXPECT_FALSE(o.st.AlleenLezen);
    KiesSessie(w, "Demo ranking");
    EXPECT_FALSE(w.cmdToonRanking->isEnabled());
    EXPECT_EQ(o.meldingen.teksten().last(), melding);
    w.close();
    EXPECT_EQ(voor, o.bytes("Rankings/Demo ranking/RankDim.txt"));
}

// The program itself, started as a club starts it on that demo copy: it shows the message that
// names the file, then its window, and stays within ordinary memory.
TEST(DemoClub, ProgrammaStartOpEenBeschadigdeKop) {
    test::Omgeving o;  // the report of the start
    test::Omgeving kopie;
    KopieerMap(QStringLiteral(RANKING_DEMO), kopie.tmp.path());
    BeschadigKop(kopie);
    QDir().mkpath(kopie.pad("Documenten"));
    QFile reg(kopie.pad("registry.ini"));
    ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
    reg.write("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal=" +
              kopie.pad("Documenten").toUtf8() + "\n");
    reg.close();
    const QString verslag = o.pad("verslag.txt");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TLM_MAP"), kopie.tmp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TLM_OPSTART_VERSLAG"), verslag);
    env.insert(QStringLiteral("TLM_OPSTART_SLUIT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(RANKING_PROGRAMMA), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    const auto regels = [&verslag] {
        QFile f(verslag);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n') : QStringList();
    };
    const QString melding = "modaal=QMessageBox|Het bestand '" + kopie.pad("Rankings/Demo ranking/RankDim.txt") +
                            "' kan niet worden gelezen: regel 1 noemt 32767 regels en 32767 kolommen";
    bool gemeld = false, venster = false;
    long piekKb = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000 && p.state() == QProcess::Running && !(gemeld && venster)) {
        QThread::msleep(100);
        QFile status(QStringLiteral("/proc/%1/status").arg(p.processId()));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& r : status.readAll().split('\n'))
                if (r.startsWith("VmHWM:")) piekKb = r.mid(6).trimmed().split(' ').value(0).toLong();
        for (const QString& r : regels()) {
            gemeld = gemeld || r.startsWith(melding);
            venster = venster || (gemeld && r.startsWith(QStringLiteral("venster=ranking::frmMain|")));
        }
    }
    const bool loopt = p.state() == QProcess::Running;
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    EXPECT_TRUE(loopt) << "exit " << p.exitCode();
    EXPECT_TRUE(gemeld) << regels().join(u'\n').toStdString();
    EXPECT_TRUE(venster) << regels().join(u'\n').toStdString();
    EXPECT_GT(piekKb, 0);
    EXPECT_LT(piekKb, 400 * 1024) << piekKb << " kB";
    std::cout << "Ranking op de beschadigde kop: piekgeheugen " << piekKb / 1024 << " MB\n";
}

// A store whose table or pairs file cannot be written, through the result window: the table in
// memory and both files stay as they were, no success is reported, and the next change of a
// cell writes no trace of it.
TEST(DemoClub, OpslaanDatNietKanWordtGeschrevenVerandertNiets) {
    for (const bool alleenParen : {false, true}) {
        SCOPED_TRACE(alleenParen ? "RankZitPa.txt vast" : "map vast");
        Demo o;
        frmMain w(o.st);
        w.show();
        w.Form_Load();
        KiesSessie(w, "Demo ranking");
        const QStringList voor = Inhoud(o.st);
        const QByteArray dim = o.bytes("Rankings/Demo ranking/RankDim.txt");
        const QByteArray paren = o.bytes("Rankings/Demo ranking/RankZitPa.txt");
        ASSERT_FALSE(paren.isEmpty());
        {
            const test::Onveranderbaar vast(
                o.pad(alleenParen ? "Rankings/Demo ranking/RankZitPa.txt" : "Rankings/Demo ranking"));
            if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
            o.meldingen.getoond.clear();
            VerwerkLosseZitting(w, "Ranking procent");
        }
        const QStringList m = o.meldingen.teksten();
        EXPECT_TRUE(m.filter("rankings verwerkt").isEmpty()) << m.join('|').toStdString();
        EXPECT_TRUE(!m.isEmpty() && m.last().startsWith("Er is niets opgeslagen")) << m.join('|').toStdString();
        EXPECT_EQ(voor, Inhoud(o.st));
        EXPECT_EQ(dim, o.bytes("Rankings/Demo ranking/RankDim.txt"));
        EXPECT_EQ(paren, o.bytes("Rankings/Demo ranking/RankZitPa.txt"));
        // A cell changed in the viewer afterwards writes the table without the failed store.
        w.cmdToonRanking->click();
        frmToonRk* v = w.viewer();
        ASSERT_NE(v, nullptr);
        QApplication::setActiveWindow(v);
        const int olga = RijVan(o.st, QStringLiteral("Olga Hendriks"));
        ASSERT_GT(olga, 0);
        TypInCel(*v, olga, 10, QStringLiteral("60"));
        const QByteArray na = o.bytes("Rankings/Demo ranking/RankDim.txt");
        EXPECT_NE(dim, na);
        EXPECT_FALSE(na.contains("Ranking procent"));
        const int zit12 = VasteKolommen + 12;
        for (int r = 1; r <= o.st.Tabel.R(); ++r) ASSERT_EQ(o.st.Tabel(r, zit12), "") << r;
        EXPECT_EQ(paren, o.bytes("Rankings/Demo ranking/RankZitPa.txt"));
        v->close();
        w.close();
    }
}

// "Zomer week 1" stored twice: the second time asks first, and Annuleren stores nothing.
// A typed column that holds scores, or a start-ranking column, asks too.
TEST(DemoClub, DubbeleZittingOfGebruikteKolomVraagtEerst) {
    Demo o;
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    VerwerkLosseZitting(w, "Zomer week 1");
    ASSERT_TRUE(o.meldingen.teksten().last().endsWith("rankings verwerkt.")) << o.meldingen.teksten().last().toStdString();
    const QString kop = o.st.lstToolTips.value(VasteKolommen + 12);
    ASSERT_TRUE(kop.endsWith("    Zomer week 1")) << kop.toStdString();
    const QStringList voor = Inhoud(o.st);
    const QByteArray dim = o.bytes("Rankings/Demo ranking/RankDim.txt");
    const QByteArray paren = o.bytes("Rankings/Demo ranking/RankZitPa.txt");
    struct Geval {
        const char* zitting;
        const char* kolom;
        QString vraag;
    };
    const std::vector<Geval> gevallen = {
        {"Zomer week 1", nullptr,
         "Deze zitting (" + kop.simplified() + ") is al opgeslagen in Zit-12.\r\nNogmaals opslaan in Zit-13"},
        {"Zomer week 2", "Zit-2", QStringLiteral("Zit-2 is een kolom van de start-rankings (Zit-1 t/m Zit-5).")},
        {"Zomer week 2", "Zit-7", QStringLiteral("Zit-7 bevat al scores (10-nov-2026 Demo week 2).")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.vraag.toStdString());
        o.meldingen.getoond.clear();
        o.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
        VerwerkLosseZitting(w, g.zitting, g.kolom);
        const QStringList m = o.meldingen.teksten();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.last().startsWith(g.vraag)) << m.join('|').toStdString();
        EXPECT_TRUE(m.filter("rankings verwerkt").isEmpty());
        EXPECT_EQ(voor, Inhoud(o.st));
        EXPECT_EQ(dim, o.bytes("Rankings/Demo ranking/RankDim.txt"));
        EXPECT_EQ(paren, o.bytes("Rankings/Demo ranking/RankZitPa.txt"));
    }
    o.meldingen.antwoorden = {tlm::Antwoord::OK};
    VerwerkLosseZitting(w, "Zomer week 1");
    EXPECT_TRUE(o.meldingen.teksten().last().endsWith("rankings verwerkt."));
    EXPECT_EQ(o.st.lstToolTips.value(VasteKolommen + 13), kop);
    w.close();
}

// Every dialog of the program shows its whole title in the frame's title bar: the title in
// a bold face with room beside it for the frame's icon and three buttons, which take about
// 90 px on the usual Linux frames and 160 on Windows (150 at least is asked here). Seen cut
// on a real frame: "Opschonin...euw Sessie" and "Grootte van ...e aanpassen".
TEST(DemoClub, DialoogtitelsPassenInDeTitelbalk) {
    Demo o;
    frmMain w(o.st);
    frmToonRk* v = OpenOverzicht(w);
    ASSERT_NE(v, nullptr);
    const auto past = [](QWidget& d) {
        d.show();
        QApplication::processEvents();
        QFont f = d.font();
        f.setBold(true);
        const int tekst = QFontMetrics(f).horizontalAdvance(d.windowTitle());
        EXPECT_GE(d.width(), tekst + 150) << d.windowTitle().toStdString() << ": " << d.width() << " px";
        d.close();
    };
    {
        diaNieuwSeizoen d(o.st, v, &w);
        past(d);
    }
    {
        frmDBgrootte d(o.st, &w);
        past(d);
    }
    {
        diaClearKol d(o.st, v);
        past(d);
    }
    {
        diaVerwSpeler d(o.st, v);
        past(d);
    }
    {
        diaRankzit d(o.st, &w);
        past(d);
    }
    {
        diaNaamingave d(o.st, &w);
        past(d);
    }
    {
        diaCriteriaPrimset d(o.st, 4, &w);
        past(d);
    }
    // The session list, also for a session with a long name.
    for (const QString naam : {QStringLiteral("Demo ranking"), QStringLiteral("Zomercompetitie dinsdagavond 2026-2027")}) {
        o.st.SessieNaam = naam;
        diaZitspecs d(o.st, &w);
        ASSERT_TRUE(d.windowTitle().endsWith(naam));
        past(d);
    }
    v->close();
    w.close();
}

// The pair championship's list: per pair its number of sessions (column 4 of the list).
QMap<QString, QString> ParenKampioenAantallen(frmMain& w) {
    ToonModaal() = [](QDialog& d) { static_cast<diaCriteriaPrimset&>(d).cmdOK->click(); };
    w.cmdPrimset->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    QMap<QString, QString> r;
    if (!w.uitvoer()) return r;
    const auto& u = w.uitvoer()->uitvoer();
    for (int j = 1; j <= u.aantalRegels(); ++j) r.insert(u.tabel[static_cast<size_t>(j)][5], u.tabel[static_cast<size_t>(j)][4]);
    w.uitvoer()->close();
    return r;
}

// "Zomer week 1" (8 pairs, line A) stored in Zit-12 and, corrected, once more in Zit-12: the
// second store replaces the column's pairs in RankZitPa.txt instead of adding them again, and
// the pair championship counts Zit-12 once. Worked out by hand from the demo's RankZitPa.txt,
// line A, all sessions chosen, minimum 1: Anneke Brouwer - Bart de Vries played A in Zit-6,
// Carla Smit - Dirk van Dam in Zit-6 and 8, Els Mulder - Frits Bosman in Zit-6, 8 and 10;
// with Zit-12 that is 2, 3 and 4 sessions (a second set of Zit-12 pairs made it 3, 4 and 5).
TEST(DemoClub, ZittingNogmaalsInHaarKolomTeltEenKeer) {
    Demo o;
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    const QString pa = QStringLiteral("Rankings/Demo ranking/RankZitPa.txt");
    const auto zit12 = [&] { return tlm::LeesRegels(o.pad(pa))->filter(QRegularExpression("\",\"ZIT.12\"$")).size(); };
    EXPECT_EQ(zit12(), 0);
    const QMap<QString, QString> voor = ParenKampioenAantallen(w);
    EXPECT_EQ(voor.value("(A)  Anneke Brouwer - Bart de Vries"), "001");
    EXPECT_EQ(voor.value("(A)  Carla Smit - Dirk van Dam"), "002");
    EXPECT_EQ(voor.value("(A)  Els Mulder - Frits Bosman"), "003");

    VerwerkLosseZitting(w, "Zomer week 1");
    ASSERT_TRUE(o.meldingen.teksten().last().endsWith("rankings verwerkt.")) << o.meldingen.teksten().last().toStdString();
    ASSERT_EQ(zit12(), 8);
    const QByteArray eenmaal = o.bytes(pa);
    EXPECT_EQ(tlm::LeesRegels(o.pad(pa))->size(), 60 + 8);
    o.meldingen.getoond.clear();
    o.meldingen.antwoorden = {tlm::Antwoord::OK};
    VerwerkLosseZitting(w, "Zomer week 1", "Zit-12");
    const QStringList m = o.meldingen.teksten();
    ASSERT_GE(m.size(), 2);
    // The same players: the column is replaced, nobody loses a score.
    EXPECT_EQ(m.first().toStdString(), ("Zit-12 bevat deze zitting al (" + o.st.lstToolTips.value(VasteKolommen + 12).simplified() +
                                        "). Opslaan vervangt de hele kolom door deze uitslag.\r\n\r\nToch opslaan in Zit-12?")
                                           .toStdString());
    EXPECT_TRUE(m.last().endsWith("rankings verwerkt.")) << m.join('|').toStdString();
    EXPECT_EQ(zit12(), 8);
    EXPECT_EQ(o.bytes(pa), eenmaal);

    const QMap<QString, QString> na = ParenKampioenAantallen(w);
    EXPECT_EQ(na.value("(A)  Anneke Brouwer - Bart de Vries"), "002");
    EXPECT_EQ(na.value("(A)  Carla Smit - Dirk van Dam"), "003");
    EXPECT_EQ(na.value("(A)  Els Mulder - Frits Bosman"), "004");
    EXPECT_TRUE(o.meldingen.teksten().filter("meerdere keren").isEmpty());
    w.close();
}

// "Demo dinsdag" stored in Zit-12 of "Demo ranking" by method 4, then corrected (A3 played
// with a substitute: 100005 - 100031 instead of 100005 - 100006) and stored again in Zit-12.
// The dialog says the evening is in Zit-12 already; the question names Frits Bosman, who
// loses his Zit-12 score: his average is his five scores before it again, (77,33334 +
// 93,33334 + 66,66666 + 82,66666 + 86,66666) / 5 = 81,33333, and RankZitPa.txt seats the
// substitute in his place. Line B's points are those of a first store both times: B6 (62,75 %)
// gets (62,75 - 50) / 13,5 x 20 + 68,53333 = 87,4222 (87,42220 in single precision), 68,53333
// being line B's average ranking without the evening ((68,93333 + 67,86666 + 69,2 + 68,13333)
// / 4; its eight other players came into the table with the evening); with the evening's first
// points in the table it was 89,28 (+1,86).
TEST(DemoClub, GecorrigeerdeAvondVervangtHaarKolom) {
    Demo o;
    frmMain w(o.st);
    StartHoofdvenster(w);
    KiesSessie(w, "Demo ranking");
    w.cmdVerwerkUitslag->click();
    ASSERT_NE(w.bereken(), nullptr);
    w.bereken()->opt1[3]->click();  // "4. Ranking naar rato van Percentage, dynamisch"
    const int zit12 = VasteKolommen + 12;
    const auto rij = [&](const char* key) {
        for (int r = 1; r <= o.st.Tabel.R(); ++r)
            if (o.st.Tabel(r, 1) == QLatin1String(key)) return r;
        return 0;
    };
    VerwerkLosseZitting(w, "Demo dinsdag");
    ASSERT_TRUE(o.meldingen.teksten().last().endsWith("rankings verwerkt.")) << o.meldingen.teksten().join('|').toStdString();
    ASSERT_GT(rij("100027"), 0);
    EXPECT_EQ(o.st.Tabel(rij("100027"), zit12), " 87,42220");
    EXPECT_FALSE(o.st.Tabel(rij("100006"), zit12).isEmpty());
    const QString kop = o.st.lstToolTips.value(zit12);
    ASSERT_EQ(kop, "1-dec-2026    Demo dinsdag");

    for (const char* bestand : {"Zittingen/Demo dinsdag/PercZit.txt", "Zittingen/Demo dinsdag/Spelers.txt"}) {
        QStringList regels = *tlm::LeesRegels(o.pad(bestand));
        regels.replaceInStrings("100005 - 100006", "100005 - 100031");
        o.schrijf(bestand, regels);
    }
    BerekenLosseZitting(w, "Demo dinsdag");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QString label, aangeboden;
    bool labelZichtbaar = false;
    ToonModaal() = [&](QDialog& d) {
        auto& dia = static_cast<diaRankzit&>(d);
        dia.show();
        Bewaar(&dia, "diaRankzit_al_opgeslagen");
        labelZichtbaar = dia.lblAlOpgeslagen->isVisible();
        label = dia.lblAlOpgeslagen->text();
        aangeboden = dia.cmbOpslagKol->currentText();
        dia.cmbOpslagKol->setEditText(QStringLiteral("Zit-12"));
        dia.cmdOpslaan->click();
    };
    o.meldingen.getoond.clear();
    o.meldingen.antwoorden = {tlm::Antwoord::OK};
    w.bereken()->cmdVulRankingDim->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_TRUE(labelZichtbaar);
    EXPECT_EQ(label, "Deze zitting is al opgeslagen in Zit-12. Kies Zit-12 om die kolom door deze uitslag te vervangen (een "
                     "gecorrigeerde zitting); in een andere kolom telt zij twee keer.");
    EXPECT_EQ(aangeboden, "Zit-13");
    const QStringList m = o.meldingen.teksten();
    ASSERT_GE(m.size(), 2);
    EXPECT_EQ(m.first(), "Zit-12 bevat deze zitting al (1-dec-2026 Demo dinsdag). Opslaan vervangt de hele kolom door deze "
                         "uitslag.\r\n\r\nDeze spelers verliezen hun score in Zit-12, zij staan niet (meer) met rankingpunten "
                         "in deze uitslag: Frits Bosman (100006).\r\n\r\nToch opslaan in Zit-12?");
    EXPECT_TRUE(m.last().endsWith("rankings verwerkt.")) << m.join('|').toStdString();
    EXPECT_EQ(o.st.Tabel(rij("100006"), zit12), "");
    EXPECT_EQ(o.st.Tabel(rij("100006"), 4), "81,33333");
    ASSERT_GT(rij("100031"), 0);
    EXPECT_EQ(o.st.Tabel(rij("100031"), zit12), o.st.Tabel(rij("100005"), zit12));
    EXPECT_EQ(o.st.Tabel(rij("100027"), zit12), " 87,42220");
    const QStringList paren = tlm::LeesRegels(o.pad("Rankings/Demo ranking/RankZitPa.txt"))->filter(QRegularExpression("\"ZIT.12\"$"));
    EXPECT_EQ(paren.size(), 14);
    EXPECT_TRUE(paren.contains("\"100005 - 100031\",\"ZITA12\"")) << paren.join('|').toStdString();
    EXPECT_FALSE(paren.contains("\"100005 - 100006\",\"ZITA12\""));
    // The file holds what memory holds.
    EXPECT_TRUE(QString::fromLatin1(o.bytes("Rankings/Demo ranking/RankDim.txt")).contains("\"100006\",\"Frits Bosman\",\"5\",\"81,33333\""));
    w.close();

    // A first store of the corrected evening gives the same table and the same files.
    Demo vers;
    for (const char* bestand : {"Zittingen/Demo dinsdag/PercZit.txt", "Zittingen/Demo dinsdag/Spelers.txt"})
        vers.schrijf(bestand, *tlm::LeesRegels(o.pad(bestand)));
    frmMain v(vers.st);
    StartHoofdvenster(v);
    KiesSessie(v, "Demo ranking");
    v.cmdVerwerkUitslag->click();
    v.bereken()->opt1[3]->click();
    VerwerkLosseZitting(v, "Demo dinsdag");
    EXPECT_EQ(Inhoud(vers.st), Inhoud(o.st));
    EXPECT_EQ(vers.bytes("Rankings/Demo ranking/RankDim.txt"), o.bytes("Rankings/Demo ranking/RankDim.txt"));
    EXPECT_EQ(vers.bytes("Rankings/Demo ranking/RankZitPa.txt"), o.bytes("Rankings/Demo ranking/RankZitPa.txt"));
    v.close();
}

// A pair file an older version left with a session's pairs twice: the championship counts
// each pair once in that session, and the warning says so instead of sending the scorer into
// the file.
TEST(DemoClub, DubbeleRegelsTellenEenKeer) {
    Demo o;
    const QString pa = QStringLiteral("Rankings/Demo ranking/RankZitPa.txt");
    QStringList regels = *tlm::LeesRegels(o.pad(pa));
    while (!regels.isEmpty() && regels.last().isEmpty()) regels.removeLast();
    regels += regels.filter("ZITA10");  // Zit-10 of line A once more
    o.schrijf(pa, regels);
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    o.meldingen.getoond.clear();
    const QMap<QString, QString> n = ParenKampioenAantallen(w);
    // Els Mulder - Frits Bosman: line A in Zit-6, 8 and 10.
    EXPECT_EQ(n.value("(A)  Els Mulder - Frits Bosman"), "003");
    const QStringList m = o.meldingen.teksten().filter("meerdere keren");
    ASSERT_EQ(m.size(), 1) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(m[0].startsWith("Let op!\r\nZitting '10' komt meerdere keren voor in bestand '")) << m[0].toStdString();
    EXPECT_TRUE(m[0].endsWith("'.\r\nHet parenkampioenschap telt elk paar maar een keer per zitting.\r\n\r\nU kunt het "
                              "bestand herstellen door die zitting opnieuw op te slaan in haar eigen kolom (Zit-10)."))
        << m[0].toStdString();
    w.close();
}

// Olga Hendriks's Zit-10 opened, "1" typed and taken back, Enter: nothing is written and her
// "+of-" stays. Turning the mouse wheel while the box is open ends the change: the box never
// floats over another row.
TEST(DemoClub, CelOngewijzigdOfScrollenInHetOverzicht) {
    Demo o;
    frmMain w(o.st);
    frmToonRk* v = OpenOverzicht(w);
    ASSERT_NE(v, nullptr);
    const int olga = RijVan(o.st, QStringLiteral("Olga Hendriks"));
    ASSERT_GT(olga, 0);
    const QString plusMin = o.st.Tabel(olga, 5);
    ASSERT_FALSE(plusMin.isEmpty());
    const QByteArray dim = o.bytes("Rankings/Demo ranking/RankDim.txt");
    RechtsklikCel(*v, olga, 10);
    ASSERT_TRUE(v->txtCorr->isVisible());
    QTest::keyClick(v->txtCorr, Qt::Key_End);
    QTest::keyClicks(v->txtCorr, QStringLiteral("1"));
    QTest::keyClick(v->txtCorr, Qt::Key_Backspace);
    QTest::keyClick(v->txtCorr, Qt::Key_Return);
    EXPECT_FALSE(v->txtCorr->isVisible());
    EXPECT_EQ(o.st.Tabel(olga, 5), plusMin);
    EXPECT_EQ(dim, o.bytes("Rankings/Demo ranking/RankDim.txt"));

    // The wheel over the open box scrolls the grid and ends the change, storing what was typed.
    // (The box takes no wheel: a user's wheel goes on to the grid under it, where it is sent here.)
    QScrollBar* s = v->P1->verticalScrollBar();
    ASSERT_GT(s->maximum(), 0);
    RechtsklikCel(*v, 1, 7);
    ASSERT_TRUE(v->txtCorr->isVisible());
    QTest::keyClick(v->txtCorr, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(v->txtCorr, QStringLiteral("61"));
    const QPoint op = v->txtCorr->geometry().center();
    QWheelEvent wiel(QPointF(op), QPointF(v->P1->viewport()->mapToGlobal(op)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v->P1->viewport(), &wiel);
    EXPECT_GT(s->value(), 0);
    EXPECT_FALSE(v->txtCorr->isVisible());
    EXPECT_EQ(o.st.Tabel(1, VasteKolommen + 7), "61");
    // Sideways too.
    s->setValue(0);
    RechtsklikCel(*v, 2, 8);
    ASSERT_TRUE(v->txtCorr->isVisible());
    v->P1->horizontalScrollBar()->setValue(v->P1->horizontalScrollBar()->singleStep());
    EXPECT_FALSE(v->txtCorr->isVisible());
    v->close();
    w.close();
}

// The demo's averages are the program's own: four of them worked out apart (single precision
// as the program keeps them, the last five scores summed from the last column back, the
// quotient rounded half up at five decimals), and all of them as a recalculation from the
// same cells leaves them. So a store of "Zomer week 1" changes neither the average nor shows
// a change ("+0,0", "-0,0") of the players who did not play in it.
TEST(DemoClub, GemiddeldenZijnDieVanHetProgramma) {
    Demo o;
    ASSERT_TRUE(modSessies::KiesSessie(o.st, QStringLiteral("Demo ranking")));
    const std::pair<const char*, const char*> apart[] = {
        {"Henk Visser", "75,46667"}, {"Olga Hendriks", "74,13333"}, {"Karin Dekker", "83,20000"}, {"Els Mulder", "77,46666"}};
    for (const auto& [naam, gemidd] : apart) {
        const int r = RijVan(o.st, QString::fromUtf8(naam));
        ASSERT_GT(r, 0) << naam;
        EXPECT_EQ(o.st.Tabel(r, 4), gemidd) << naam;
    }
    const RankTabel voor = o.st.Tabel;
    ASSERT_TRUE(modRKacties::BerekenGemiddelden(o.st, 5));
    for (int r = 1; r <= voor.R(); ++r) EXPECT_EQ(o.st.Tabel(r, 4), voor(r, 4)) << voor(r, 2).toStdString();

    frmMain w(o.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    const RankTabel opgeslagen = o.st.Tabel;
    VerwerkLosseZitting(w, "Zomer week 1");
    ASSERT_TRUE(o.meldingen.teksten().last().endsWith("rankings verwerkt.")) << o.meldingen.teksten().last().toStdString();
    const QStringList gespeeld = {"100001", "100002", "100003", "100004", "100005", "100006", "100007", "100008",
                                  "100010", "100011", "100012", "100013", "100014", "100015", "100016", "100017"};
    int nietGespeeld = 0;
    for (int r = 1; r <= opgeslagen.R(); ++r) {
        if (opgeslagen(r, 1).isEmpty() || gespeeld.contains(opgeslagen(r, 1))) continue;
        ++nietGespeeld;
        SCOPED_TRACE(opgeslagen(r, 2).toStdString());
        EXPECT_EQ(o.st.Tabel(r, 4), opgeslagen(r, 4));
        EXPECT_EQ(o.st.Tabel(r, 5), "");
    }
    EXPECT_EQ(nietGespeeld, 4);
    w.close();
}

// Olga Hendriks's scores emptied one by one in the viewer, as a user does it (right click, the
// text selected and deleted, Enter): when the last goes, her count, average and "+of-" go
// with it; a player without scores shows no change of an average he has not.
TEST(DemoClub, AlleScoresLeegGeenPlusOfMin) {
    Demo o;
    frmMain w(o.st);
    frmToonRk* v = OpenOverzicht(w);
    ASSERT_NE(v, nullptr);
    const int olga = RijVan(o.st, QStringLiteral("Olga Hendriks"));
    ASSERT_GT(olga, 0);
    ASSERT_FALSE(o.st.Tabel(olga, 5).isEmpty());
    std::vector<int> zittingen;
    for (int z = 1; VasteKolommen + z <= o.st.Tabel.C(); ++z)
        if (!o.st.Tabel(olga, VasteKolommen + z).isEmpty()) zittingen.push_back(z);
    ASSERT_GE(zittingen.size(), 6u);
    for (size_t i = 0; i < zittingen.size(); ++i) {
        SCOPED_TRACE(zittingen[i]);
        TypInCel(*v, olga, zittingen[i], QString());
        EXPECT_TRUE(o.st.Tabel(olga, VasteKolommen + zittingen[i]).isEmpty());
        if (i + 1 < zittingen.size()) EXPECT_FALSE(o.st.Tabel(olga, 4).isEmpty());
    }
    EXPECT_EQ(o.st.Tabel(olga, 3), "");
    EXPECT_EQ(o.st.Tabel(olga, 4), "");
    EXPECT_EQ(o.st.Tabel(olga, 5), "");
    // So the file says, as the next start reads it.
    EXPECT_TRUE(modSessies::KiesSessie(o.st, QStringLiteral("Demo ranking")));
    const int terug = RijVan(o.st, QStringLiteral("Olga Hendriks"));
    ASSERT_GT(terug, 0);
    EXPECT_EQ(o.st.Tabel(terug, 5), "");
    v->close();
    w.close();
}

// "Zit-2" typed in the store dialog's column box stays "Zit-2": the box does not complete it
// to the offered Zit-20, so the store asks about Zit-2 (a start-ranking column), and
// "Annuleren" stores nothing anywhere.
TEST(DemoClub, GetypteKolomWordtNietAangevuld) {
    Demo o;
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    const QByteArray dim = o.bytes("Rankings/Demo ranking/RankDim.txt");
    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    ASSERT_NE(b, nullptr);
    b->optKiesLosseZit->click();
    const int i = b->cmbZittingen->findText(QStringLiteral("Ranking procent"));
    ASSERT_GE(i, 0);
    b->cmbZittingen->setCurrentIndex(i);
    b->cmbZittingen_Click();
    b->cmdHaalZit->click();
    b->cmdBerekenRP->click();
    ASSERT_TRUE(b->cmdVulRankingDim->isEnabled());
    // What the box would complete the typed text to: the first offered column it begins.
    for (const auto& paar : {std::pair{"Zit-2", "Zit-20"}, std::pair{"Zit-1", "Zit-12"}}) {
        // Plain names, not a structured binding: the lambda below takes them.
        const char* const typ = paar.first;
        const char* const aangevuld = paar.second;
        SCOPED_TRACE(typ);
        QString getoond;
        ToonModaal() = [&](QDialog& d) {
            auto& dia = static_cast<diaRankzit&>(d);
            ASSERT_EQ(dia.cmbOpslagKol->findText(QString::fromLatin1(typ)), -1);
            ASSERT_GE(dia.cmbOpslagKol->findText(QString::fromLatin1(aangevuld)), 0);
            dia.show();
            QApplication::setActiveWindow(&dia);
            QLineEdit* vak = dia.cmbOpslagKol->lineEdit();
            vak->setFocus();
            QTest::keyClick(vak, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(vak, QString::fromLatin1(typ));
            getoond = dia.cmbOpslagKol->currentText();
            QTest::mouseClick(dia.cmdOpslaan, Qt::LeftButton);
        };
        o.meldingen.getoond.clear();
        o.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
        b->cmdVulRankingDim->click();
        ToonModaal() = [](QDialog& d) { d.exec(); };
        EXPECT_EQ(getoond, QString::fromLatin1(typ));
        ASSERT_EQ(o.meldingen.getoond.size(), 1u);
        EXPECT_TRUE(o.meldingen.teksten()[0].startsWith(QString::fromLatin1(typ) + " is een kolom van de start-rankings"))
            << o.meldingen.teksten()[0].toStdString();
        EXPECT_EQ(dim, o.bytes("Rankings/Demo ranking/RankDim.txt"));
    }
    b->close();
    w.close();
}

// A column text in the store dialog that names no session column of the table ("abc", "Zit-0",
// "Zit-61" in a table of 60 sessions, as its header line reads) is said, with what was typed and
// the columns there are; the dialog stays open, and nothing is stored. A column chosen then in
// the same dialog is stored.
TEST(DemoClub, EenKolomZonderNummerWordtGezegdEnHetVensterBlijftOpen) {
    Demo o;
    frmMain w(o.st);
    StartHoofdvenster(w);
    KiesSessie(w, "Demo ranking");
    const QByteArray dim = o.bytes("Rankings/Demo ranking/RankDim.txt");
    const QByteArray zitPa = o.bytes("Rankings/Demo ranking/RankZitPa.txt");
    ASSERT_TRUE(dim.startsWith("\"Demo ranking\",200,65\r\n"));  // 5 fixed columns and Zit-1 t/m Zit-60
    BerekenLosseZitting(w, QStringLiteral("Ranking procent"));
    frmBereken* b = w.bereken();
    ASSERT_NE(b, nullptr);
    struct Geval {
        const char* typ;
        const char* begin;
    };
    const Geval gevallen[] = {
        {"abc", "'abc' noemt geen kolom: er staat geen nummer van een kolom in.\r\n"},
        {"Zit-", "'Zit-' noemt geen kolom"},
        {"Zit-0", "'Zit-0' is geen geldige kolom: de kolommen beginnen bij Zit-1.\r\n"},
        {"Zit-61", "'Zit-61' is geen geldige kolom: de tabel heeft 60 zittingen (Max=60).\r\n"},
    };
    QStringList getoond;
    bool openNaElke = true;
    QString nogOpen;
    ToonModaal() = [&](QDialog& d) {
        auto& dia = static_cast<diaRankzit&>(d);
        dia.show();
        QApplication::setActiveWindow(&dia);
        QLineEdit* vak = dia.cmbOpslagKol->lineEdit();
        for (const Geval& g : gevallen) {
            vak->setFocus();
            QTest::keyClick(vak, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(vak, QString::fromLatin1(g.typ));
            o.meldingen.getoond.clear();
            QTest::mouseClick(dia.cmdOpslaan, Qt::LeftButton);
            getoond << (o.meldingen.teksten().isEmpty() ? QString() : o.meldingen.teksten().join(u'|'));
            openNaElke = openNaElke && dia.isVisible() && dia.result() == 0 && dia.OpslagKolom == 0;
        }
        nogOpen = dia.isVisible() ? QStringLiteral("open") : QStringLiteral("dicht");
        QTest::mouseClick(dia.cmdTerug, Qt::LeftButton);
    };
    b->cmdVulRankingDim->click();
    ASSERT_EQ(getoond.size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(gevallen[i].typ);
        EXPECT_TRUE(getoond[i].startsWith(QString::fromLatin1(gevallen[i].begin))) << getoond[i].toStdString();
        EXPECT_TRUE(getoond[i].contains("Kies een kolom van Zit-1 t/m Zit-60")) << getoond[i].toStdString();
        EXPECT_FALSE(getoond[i].contains(u'|')) << getoond[i].toStdString();  // one message, no more
    }
    EXPECT_TRUE(openNaElke);
    EXPECT_EQ(nogOpen, "open");
    EXPECT_EQ(dim, o.bytes("Rankings/Demo ranking/RankDim.txt"));
    EXPECT_EQ(zitPa, o.bytes("Rankings/Demo ranking/RankZitPa.txt"));

    // After a refusal the same dialog stores in the column then typed.
    ToonModaal() = [&](QDialog& d) {
        auto& dia = static_cast<diaRankzit&>(d);
        dia.show();
        QLineEdit* vak = dia.cmbOpslagKol->lineEdit();
        vak->setFocus();
        QTest::keyClick(vak, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(vak, QStringLiteral("abc"));
        QTest::mouseClick(dia.cmdOpslaan, Qt::LeftButton);
        QTest::keyClick(vak, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(vak, QStringLiteral("Zit-12"));
        QTest::mouseClick(dia.cmdOpslaan, Qt::LeftButton);
    };
    o.meldingen.getoond.clear();
    b->cmdVulRankingDim->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_TRUE(o.meldingen.teksten().contains("20 rankings verwerkt.")) << o.meldingen.teksten().join('|').toStdString();
    const QStringList regels = QString::fromLatin1(o.bytes("Rankings/Demo ranking/RankDim.txt")).split(QStringLiteral("\r\n"));
    ASSERT_GT(regels.size(), 2);
    EXPECT_TRUE(regels[2].split(u',').value(VasteKolommen + 12).contains("Ranking procent")) << regels[2].toStdString();
    b->close();
    w.close();
}

// Behind the message of a session whose table cannot be read, the window shows nothing of a
// session: not the settings of the session chosen before, nor the defaults of none.
TEST(DemoClub, BeschadigdeKopToontGeenInstellingen) {
    Demo o;
    BeschadigKop(o);
    frmMain w(o.st);
    struct Beeld {
        bool instellingen = true;
        QString label5, topParen;
    };
    std::vector<Beeld> achter;
    o.meldingen.bijTonen = [&](const tlm::TestMeldingen::Getoond& g) {
        if (g.tekst.contains("kan niet worden gelezen"))
            achter.push_back({w.Frame1->isVisible(), w.Label5->text(), w.txtTSP->text()});
    };
    w.show();
    w.Form_Load();
    ASSERT_EQ(achter.size(), 1u);
    EXPECT_FALSE(achter[0].instellingen);
    EXPECT_EQ(achter[0].label5, "");
    EXPECT_EQ(w.txtTSP->text(), "");
    // The settings of a good session shown, then the damaged one chosen.
    KiesSessie(w, "Winter 2026");
    w.cmdInstel->click();
    ASSERT_TRUE(w.Frame1->isVisible());
    ASSERT_FALSE(w.txtTSP->text().isEmpty());
    ASSERT_FALSE(w.Label5->text().isEmpty());
    KiesSessie(w, "Demo ranking");
    ASSERT_EQ(achter.size(), 2u);
    EXPECT_FALSE(achter[1].instellingen);
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_EQ(w.txtTSP->text(), "");
    EXPECT_EQ(w.Label5->text(), "");
    EXPECT_FALSE(w.cmdInstel->isEnabled());
    // A good session again: its settings, and the frame as the user left it.
    KiesSessie(w, "Winter 2026");
    EXPECT_FALSE(w.txtTSP->text().isEmpty());
    w.cmdInstel->click();
    KiesSessie(w, "Dinsdag ranking");
    EXPECT_TRUE(w.Frame1->isVisible());
    o.meldingen.bijTonen = nullptr;
    w.close();
}

// A name with double quotes (Olga "Oli" Hendriks, as the member register stores it) survives a
// store, a change of a cell and a new start: the ranking per player shows it whole, with "'"
// for the quotes that the file cannot hold, and every cell after it stays in its column.
TEST(DemoClub, NaamMetAanhalingstekensBlijftHeel) {
    Demo o;
    QStringList leden = QString::fromLatin1(o.bytes("TLMspelers/TLMspelers.txt")).split(QStringLiteral("\r\n"));
    leden.removeLast();
    const qsizetype lijn = leden.indexOf(QStringLiteral("15,100015,Gr01-,Olga,,Hendriks,,,,,,,V,,,,,2100015"));
    ASSERT_GE(lijn, 0);
    leden[lijn] = QStringLiteral("15,100015,Gr01-,Olga \"Oli\",,Hendriks,,,,,,,V,,,,,2100015");
    o.schrijf("TLMspelers/TLMspelers.txt", leden);
    {
        frmMain w(o.st);
        w.show();
        w.Form_Load();
        KiesSessie(w, "Demo ranking");
        VerwerkLosseZitting(w, "Ranking procent");
        ASSERT_TRUE(o.meldingen.teksten().last().endsWith("rankings verwerkt.")) << o.meldingen.teksten().last().toStdString();
        w.cmdToonRanking->click();
        frmToonRk* v = w.viewer();
        ASSERT_NE(v, nullptr);
        QApplication::setActiveWindow(v);
        QApplication::processEvents();
        TypInCel(*v, 1, 6, QStringLiteral("61"));
        v->close();
        w.cmdEinde->click();
    }
    // The file as another program reads it: every record of the table whole.
    tlm::ItemLezer l(*tlm::LeesTekstBestand(o.pad("Rankings/Demo ranking/RankDim.txt")));
    ASSERT_TRUE(l.regel());
    ASSERT_TRUE(l.regel());
    ASSERT_TRUE(l.volgende(66));
    bool gevonden = false;
    for (int r = 1; r <= 200; ++r) {
        const auto rij = l.volgende(65);
        ASSERT_TRUE(rij) << r;
        if (rij->at(0) != u"100015") continue;
        gevonden = true;
        EXPECT_EQ(rij->at(1), "Olga 'Oli' Hendriks");
        EXPECT_TRUE(ranking::IsGetal(rij->at(3))) << rij->at(3).toStdString();
    }
    EXPECT_TRUE(gevonden);
    EXPECT_TRUE(l.eindeBestand());

    test::Omgeving nieuw;  // a new start of the program on the same club
    KopieerMap(o.tmp.path(), nieuw.tmp.path());
    nieuw.st.DocumentenMap = nieuw.pad("Documenten");
    nieuw.st.ParenPerGroep = 1;
    frmMain w(nieuw.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    w.cmdRankSpeler->click();
    ASSERT_NE(w.uitvoer(), nullptr);
    const auto& u = w.uitvoer()->uitvoer();
    QStringList namen;
    for (int j = 1; j <= u.aantalRegels(); ++j) namen << u.tabel[static_cast<size_t>(j)][2];
    EXPECT_TRUE(namen.contains("Olga 'Oli' Hendriks")) << namen.join('|').toStdString();
    w.uitvoer()->close();
    w.close();
}

// Every window of Ranking, opened on the demo club as a user opens it, so that the window
// check sees each one: fits a small screen, captions whole, no controls over each other.
TEST(DemoClub, AlleVensters) {
    Demo o;
    o.st.MaakPDF = 1;
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    KiesSessie(w, "Demo ranking");
    QStringList geopend;
    const auto toon = [&geopend](QDialog& d) {
        d.show();
        QApplication::processEvents();
        geopend << d.objectName();
        d.reject();
    };
    ToonModaal() = toon;
    w.cmdInstel->click();
    w.cmdMaakNieuw->click();
    w.cmdDBgrootte->click();
    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    b->optKiesCompZit->click();
    QTest::qWait(50);
    Bewaar(b, "frmBereken_competitie");
    b->optKiesLosseZit->click();
    b->cmdHints->click();
    b->cmdHaalZit->click();
    b->cmdBerekenRP->click();
    b->cmdToonRP->click();
    b->cmdVulRankingDim->click();
    for (QWidget* g : b->findChildren<frmToonBer*>()) {
        geopend << g->objectName();
        g->close();
    }
    geopend << b->objectName();
    b->close();
    w.cmdToonRanking->click();
    frmToonRk* v = w.viewer();
    v->cmdHints->click();
    QApplication::processEvents();
    Bewaar(v, "frmToonRk_hints");
    for (QPushButton* k : {v->cmdClearkol, v->cmdVerwSpeler, v->cmdNieuwSeizoen, v->cmdToonLijnS, v->cmdToonTooltips})
        k->click();
    for (QDialog* d : v->findChildren<QDialog*>()) {
        if (!d->isVisible()) continue;
        geopend << d->objectName();
        d->close();
    }
    geopend << v->objectName();
    v->close();
    for (QPushButton* k : {w.cmdRankSpeler, w.cmdRankPaar, w.cmdSpelerk, w.cmdPrimset}) {
        k->click();
        frmUitvoer* u = w.uitvoer();
        ASSERT_NE(u, nullptr);
        geopend << u->objectName();
        if (u->cmbControle->isVisible() && u->cmbControle->count() > 1) {
            u->cmbControle->setCurrentIndex(1);
            u->cmdBereken->click();
        }
        u->close();
    }
    w.close();
    EXPECT_EQ(geopend.size(), 17) << geopend.join(u',').toStdString();
}

namespace {

// The points slot of the pair of `sleutel` in the result window's list; empty when it is not there.
QString PuntenVan(const frmBereken& b, const QString& sleutel) {
    for (const QString& item : b.uitslag().lijst)
        if (item.contains(sleutel)) return item.split(u'_').value(3);
    return QString();
}

// The lines "Print" puts on paper for the result window.
QStringList Afdruk(const frmBereken& b) {
    tlm::Opnamevlak v;
    tlm::TekenDocument(*b.AfdrukBerekening(), v);
    return v.tekstregels();
}

// The result window opened on "Ranking procent" of the demo club, its result fetched (step 1).
frmBereken* HaalRankingProcent(frmMain& w) {
    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    if (!b) return nullptr;
    b->optKiesLosseZit->click();
    b->cmbZittingen->setCurrentIndex(b->cmbZittingen->findText(QStringLiteral("Ranking procent")));
    b->cmbZittingen_Click();
    b->cmdHaalZit->click();
    return b;
}

// The question asked before a step computes with a top score typed and not saved.
QString TopScoreVraag(const char* typ, const char* stap) {
    return QStringLiteral("De instellingen van 'Demo ranking' zijn gewijzigd en nog niet opgeslagen in 'Ranking.ini':\r\n"
                          "TopScoreParen is '%1'; opgeslagen is 63,5.\r\n\r\n"
                          "Wilt u dit opslaan voordat '%2' ermee rekent?\r\n\r\n"
                          "Ja: opslaan en rekenen met wat u hebt ingevoerd.\r\n"
                          "Nee: rekenen met de opgeslagen instellingen; wat u hebt ingevoerd vervalt.\r\n"
                          "Annuleren: er wordt niet gerekend; wat u hebt ingevoerd blijft staan.")
        .arg(QString::fromLatin1(typ), QString::fromLatin1(stap));
}

// "Ranking procent" worked out by hand. "Demo ranking" holds COMPL=2, CTSP=63,5 and method 3
// (balanced); the session has the two lines A and B, so the stretch is 1, the band 40 wide and
// each line 10 lower: line A from 100 to 60 (middle 80), line B from 90 to 50 (middle 70). A
// pair scoring s gets middle + 20 x (s - 50) / (top score - 50):
//   B1 (100011 - 100012, 57,20%): 70 + 20 x 7,2 / 13,5 = 80,66667; with 60: 70 + 14,4 = 84,40000
//   A4 (100007 - 100008, 43,70%): 80 - 20 x 6,3 / 13,5 = 70,66667; with 60: 80 - 12,6 = 67,40000
struct Figuren {
    const char* ctsp;  // the top score in Ranking.ini, the box and the printed heading
    double b1, a4;     // the points worked out by hand
    const char* b1Getoond;  // B1's points as the window shows and prints them, two decimals
};
constexpr Figuren Met635{"63,5", 80.666667, 70.666667, "80,67"};
constexpr Figuren Met60{"60", 84.4, 67.4, "84,40"};

// The points are held in single precision: the fifth decimal may differ by one.
constexpr double Marge = 0.00002;

// The figures of step 2 and everything shown, printed and stored with them follow `f`.
void ControleerFiguren(Demo& o, frmMain& w, frmBereken& b, const Figuren& f) {
    EXPECT_NEAR(LeesGetal(PuntenVan(b, QStringLiteral("100011"))), f.b1, Marge);
    EXPECT_NEAR(LeesGetal(PuntenVan(b, QStringLiteral("100007"))), f.a4, Marge);
    EXPECT_EQ(w.txtTSP->text(), f.ctsp);
    const QByteArray ini = o.bytes("Rankings/Demo ranking/Ranking.ini");
    EXPECT_TRUE(ini.contains(QByteArray("\"CTSP=") + f.ctsp + "\"\r\n")) << ini.toStdString();
    const QStringList papier = Afdruk(b);
    const QString methode =
        QStringLiteral("Berekende Ranking naar percentage, gebalanceerd. (%1% cq 2 imp)").arg(QString::fromLatin1(f.ctsp));
    EXPECT_TRUE(papier.contains(methode)) << papier.join(u'\n').toStdString();
    const auto b1 = std::find_if(papier.begin(), papier.end(),
                                 [](const QString& r) { return r.contains(QStringLiteral("Karin Dekker - Leo Peeters")); });
    ASSERT_NE(b1, papier.end()) << papier.join(u'\n').toStdString();
    EXPECT_TRUE(b1->contains(QString::fromLatin1(f.b1Getoond))) << b1->toStdString();
    EXPECT_TRUE(w.OngeslagenInstellingen().isEmpty()) << w.OngeslagenInstellingen().join('|').toStdString();
}

// After the store: the table's file holds the points as worked out for both pairs.
void ControleerOpgeslagen(Demo& o, frmBereken& b) {
    const QByteArray na = o.bytes("Rankings/Demo ranking/RankDim.txt");
    for (const char* sleutel : {"100011", "100007"}) {
        const QString punten = PuntenVan(b, QString::fromLatin1(sleutel));
        EXPECT_TRUE(na.contains('"' + punten.toLatin1() + '"')) << sleutel << " " << punten.toStdString();
    }
}

}  // namespace

// A top score typed in the main window and not saved ("60" over 63,5) is asked about before the
// result window computes with it: "Ja" saves it and the figures follow it, "Nee" puts the box
// back to 63,5 and the figures follow that, "Annuleren" fetches nothing and keeps what was
// typed. Typed after the result was fetched, step 2 asks. Saved first, or nothing typed: no
// question. In every case the figures, the printed heading, Ranking.ini and the points stored
// in the table agree.
TEST(DemoClub, DeUitslagRekentMetDeTopScoreDieIsOpgeslagen) {
    struct Geval {
        const char* wat;
        const char* typ;        // typed over TopScoreParen; nullptr: nothing
        bool opslaan;           // "Wijzigingen opslaan" pressed after typing
        bool naStap1;           // typed after the result was fetched, before step 2
        tlm::Antwoord antwoord;  // the answer to the question, when one is asked
        const Figuren* f;        // nullptr: nothing fetched
    };
    const Geval gevallen[] = {
        {"niets getypt", nullptr, false, false, tlm::Antwoord::OK, &Met635},
        {"getypt, Ja", "60", false, false, tlm::Antwoord::Ja, &Met60},
        {"getypt, Nee", "60", false, false, tlm::Antwoord::Nee, &Met635},
        {"getypt, Annuleren", "60", false, false, tlm::Antwoord::Annuleren, nullptr},
        {"getypt en opgeslagen", "60", true, false, tlm::Antwoord::OK, &Met60},
        {"getypt na stap 1, Ja", "60", false, true, tlm::Antwoord::Ja, &Met60},
        {"getypt na stap 1, Nee", "60", false, true, tlm::Antwoord::Nee, &Met635},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Demo o;
        frmMain w(o.st);
        StartHoofdvenster(w);
        KiesSessie(w, "Demo ranking");
        ASSERT_EQ(w.txtTSP->text(), "63,5");
        const auto typ = [&] {
            TypTopScoreParen(w, QString::fromLatin1(g.typ));
            if (g.opslaan) w.cmdWijzOpslaan->click();
        };
        if (g.typ && !g.naStap1) typ();
        const bool vraag = g.typ && !g.opslaan;
        const QByteArray tabel = o.bytes("Rankings/Demo ranking/RankDim.txt");
        o.meldingen.getoond.clear();
        o.meldingen.antwoorden = {g.antwoord};
        frmBereken* b = g.naStap1 ? HaalRankingProcent(w) : nullptr;
        if (g.naStap1) {
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->cmdBerekenRP->isEnabled());
            ASSERT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
            typ();
        } else {
            b = HaalRankingProcent(w);
            ASSERT_NE(b, nullptr);
        }
        if (!g.f) {
            ASSERT_EQ(o.meldingen.getoond.size(), 1u) << o.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(o.meldingen.getoond[0].tekst, TopScoreVraag(g.typ, "1. Haal de Zittinguitslag"));
            EXPECT_FALSE(b->cmdBerekenRP->isEnabled());
            EXPECT_TRUE(b->uitslag().lijst.isEmpty());
            EXPECT_EQ(w.txtTSP->text(), g.typ);
            EXPECT_TRUE(o.bytes("Rankings/Demo ranking/Ranking.ini").contains("\"CTSP=63,5\"\r\n"));
            b->close();
            o.meldingen.antwoorden = {tlm::Antwoord::Nee};
            w.close();
            continue;
        }
        ASSERT_TRUE(b->cmdBerekenRP->isEnabled());
        b->cmdBerekenRP->click();
        ASSERT_EQ(o.meldingen.getoond.size(), vraag ? 1u : 0u) << o.meldingen.teksten().join('|').toStdString();
        if (vraag)
            EXPECT_EQ(o.meldingen.getoond[0].tekst,
                      TopScoreVraag(g.typ, g.naStap1 ? "2. Bereken Rankingpunten" : "1. Haal de Zittinguitslag"));
        ControleerFiguren(o, w, *b, *g.f);
        // Stored as worked out: B1's players get B1's points in the table and its file.
        SlaZittingOp(*b);
        EXPECT_NE(o.bytes("Rankings/Demo ranking/RankDim.txt"), tabel);
        ControleerOpgeslagen(o, *b);
        w.close();
    }
}

// A top score typed after the points were worked out, and then saved, no longer matches them:
// their store is refused, saying both values, and nothing is stored until they are worked out
// again. Left ("Nee"), the box goes back to 63,5 and the points worked out with it are stored.
TEST(DemoClub, PuntenVanEenAndereTopScoreWordenNietOpgeslagen) {
    for (const tlm::Antwoord antwoord : {tlm::Antwoord::Ja, tlm::Antwoord::Nee}) {
        const bool ja = antwoord == tlm::Antwoord::Ja;
        SCOPED_TRACE(ja ? "Ja" : "Nee");
        Demo o;
        frmMain w(o.st);
        StartHoofdvenster(w);
        KiesSessie(w, "Demo ranking");
        frmBereken* b = HaalRankingProcent(w);
        ASSERT_NE(b, nullptr);
        b->cmdBerekenRP->click();
        ASSERT_NEAR(LeesGetal(PuntenVan(*b, QStringLiteral("100011"))), Met635.b1, Marge);
        TypTopScoreParen(w, QStringLiteral("60"));
        const QByteArray tabel = o.bytes("Rankings/Demo ranking/RankDim.txt");
        const QByteArray paren = o.bytes("Rankings/Demo ranking/RankZitPa.txt");
        o.meldingen.getoond.clear();
        o.meldingen.antwoorden = {antwoord};
        if (ja) {
            b->cmdVulRankingDim->click();  // the column dialog is not reached
            ASSERT_EQ(o.meldingen.getoond.size(), 2u) << o.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(o.meldingen.getoond[0].tekst, TopScoreVraag("60", "3. Rankingpunten opslaan"));
            EXPECT_EQ(o.meldingen.getoond[1].tekst,
                      "De rankingpunten zijn berekend met andere instellingen dan nu in 'Ranking.ini' staan:\r\n"
                      "TopScoreParen 63,5; opgeslagen is 60.\r\n\r\n"
                      "Er is niets opgeslagen. Bereken de rankingpunten opnieuw (knop '2. Bereken Rankingpunten') en "
                      "sla ze dan op.");
            EXPECT_FALSE(b->cmdVulRankingDim->isEnabled());
            EXPECT_EQ(o.bytes("Rankings/Demo ranking/RankDim.txt"), tabel);
            EXPECT_EQ(o.bytes("Rankings/Demo ranking/RankZitPa.txt"), paren);
            o.meldingen.getoond.clear();
            b->cmdBerekenRP->click();
            EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
        }
        const Figuren& f = ja ? Met60 : Met635;
        SlaZittingOp(*b);
        ControleerFiguren(o, w, *b, f);
        ControleerOpgeslagen(o, *b);
        w.close();
    }
}

// A settings file an older version wrote may lack the number of lines or of last scores, or
// hold one the boxes do not offer. The boxes then show their own, and that is what is computed
// with: nothing is asked before the result is fetched or worked out, nor when the window
// closes, and what the file gets with the choice of the result is what was shown.
TEST(DemoClub, EenInstellingDieHetBestandNietHeeftIsGeenWijziging) {
    const QStringList rest = {"\"CTSP=63,5\"", "\"CTSB=2\"", "\"CTSV=0\"", "\"REKW=2\"", "\"KIESC=0\"", "\"LZINDEX=0\"",
                              "\"CCINDEX=0\"", "\"CRINDEX=0\"", "\"CZINDEX=0\"", "\"TXTKL=0\"", "\"LEDENB=0\"",
                              "\"LEDENBN=Gr01-\"", "\"KAMPA=0\""};
    const struct {
        const char* wat;
        QStringList eigen;  // the lines of the two settings in the file
    } gevallen[] = {
        {"zonder COMPL", {"\"AANTR=5\""}},
        {"zonder AANTR", {"\"COMPL=2\""}},
        {"AANTR buiten de keuzes", {"\"COMPL=2\"", "\"AANTR=9\""}},
        {"zonder beide", {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Demo o;
        o.schrijf("Rankings/Demo ranking/Ranking.ini", g.eigen + rest);
        const QByteArray ini = o.bytes("Rankings/Demo ranking/Ranking.ini");
        frmMain w(o.st);
        StartHoofdvenster(w);
        KiesSessie(w, "Demo ranking");
        o.meldingen.getoond.clear();
        frmBereken* b = HaalRankingProcent(w);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->cmdBerekenRP->isEnabled());
        b->cmdBerekenRP->click();
        EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
        const QString lijnen = w.cmbLn->currentText(), scores = w.cmbAantRanks->currentText();
        b->close();
        w.close();
        EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
        // The choice of the result is kept in the file; the two settings with it are the ones
        // shown and computed with.
        const QByteArray na = o.bytes("Rankings/Demo ranking/Ranking.ini");
        if (na != ini) {
            EXPECT_TRUE(na.contains(("\"COMPL=" + lijnen + "\"\r\n").toLatin1())) << na.toStdString();
            EXPECT_TRUE(na.contains(("\"AANTR=" + scores + "\"\r\n").toLatin1())) << na.toStdString();
        }
    }
}

}  // namespace democlub_test
