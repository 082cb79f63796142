// The corrections window on its real widgets: typing a correction in the column "Bijz",
// the refusals, the key filter, rows without a score, sessions without corrections, the
// files it leaves and the grid it draws.

#include "frmZitCorr.h"
#include "modZitCorr.h"

#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Getallen.h"
#include "Opnamevlak.h"
#include "ResultatenTestHulp.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "TestOmgeving.h"
#include "Tekst.h"
#include "Toetsbestanden.h"
#include "frmMainUitslag.h"
#include "modAlgemeen_Spelers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmzitcorr_test {

namespace {

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

void Typ(QLineEdit* vak, const QString& tekst) {
    for (const QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(vak, &e);
    }
}

void Enter(QLineEdit* vak) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(vak, &e);
}

void RechtsKlik(frmZitCorr& v, int rij, int kolom = 10) {
    const QPointF p = v.celPunt(rij, kolom);
    QMouseEvent e(QEvent::MouseButtonPress, p, v.P1->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                  Qt::NoModifier);
    QApplication::sendEvent(v.P1, &e);
}

void LinksKlik(frmZitCorr& v, int rij, int kolom) {
    const QPointF p = v.celPunt(rij, kolom);
    QMouseEvent e(QEvent::MouseButtonPress, p, v.P1->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v.P1, &e);
}

void Toets(QWidget* w, int toets, const QString& tekst) {
    QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &e);
}

class ZitCorrVenster : public ::testing::Test {
protected:
    void SetUp() override {
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        map = st.ZittingenMap + "/Dinsdag";
        QDir().mkpath(map);
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 10) = "0";
        st.LijnTabel(1, 11) = "0";
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Spelers.txt",
                                              {"# Dinsdag", "A01 101 - 102", "A02 103 - 104", "A03 105 - 106",
                                               "A04 107 - 108", "A05 109 - 110", "A06 0 - 0", "B01 201 - 202"}));
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(
            map + "/PercZit.txt", {"\"0\",\"1\",\"A2\",\"103 - 104\",\"99\",\"21\",\"0\"",
                                   "\"0\",\"2\",\"A4\",\"107 - 108\",\"60\",\"21\",\"0\"",
                                   "\"0\",\"3\",\"A1\",\"101 - 102\",\"50\",\"21\",\"0\"",
                                   "\"0\",\"4\",\"A5\",\"109 - 110\",\"40,25\",\"21\",\"0\"",
                                   "\"0\",\"5\",\"A3\",\"105 - 106\",\"1\",\"21\",\"0\""}));
    }
    // Right click in "Bijz", the menu item, a fresh text and Enter.
    void Corrigeer(frmZitCorr& v, int rij, const QString& tekst) {
        RechtsKlik(v, rij);
        ASSERT_TRUE(v.mnuPopup->isVisible());
        v.mnuPopup->hide();
        v.mnuZitCorr->trigger();
        ASSERT_TRUE(!v.txtCorr->isHidden());
        v.txtCorr->clear();
        Typ(v.txtCorr, tekst);
        Enter(v.txtCorr);
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    QString map;
};

TEST_F(ZitCorrVenster, CorrectiesInTypenEnWeigeren) {
    struct Geval {
        int rij;
        QString eerder;
        QString getypt;
        QString opgeslagen;
        QString score;
        QString melding;
    };
    const std::vector<Geval> gevallen = {
        {1, "", "1.5", "+1,5", "51,5", ""},
        {1, "", "+1,50", "+1,5", "51,5", ""},
        {1, "", "-1,5", "-1,5", "48,5", ""},
        {1, "", "-2.0", "-2", "48", ""},
        {1, "", "0", "0", "50", ""},
        {1, "+3", "", "", "50", ""},
        {2, "", "+2", "", "99", "Waarde te groot!"},
        {3, "", "-2", "", "1", "Waarde te klein!"},
        {4, "+30", "+35", "+35", "95", ""},
        {4, "+30", "+41", "+30", "90", "Waarde te groot!"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt.toStdString());
        QFile::remove(map + "/PercZitCorr.txt");
        ts.env.meldingen.getoond.clear();
        frmZitCorr v(st);
        ASSERT_TRUE(v.heeftGrid());
        if (!g.eerder.isEmpty()) ASSERT_NO_FATAL_FAILURE(Corrigeer(v, g.rij, g.eerder));
        ASSERT_NO_FATAL_FAILURE(Corrigeer(v, g.rij, g.getypt));
        EXPECT_EQ(st.OverzichtTabel(g.rij, 10), g.opgeslagen);
        EXPECT_EQ(st.OverzichtTabel(g.rij, 8), g.score);
        if (g.melding.isEmpty()) {
            EXPECT_TRUE(ts.env.meldingen.getoond.empty());
            EXPECT_FALSE(!v.txtCorr->isHidden());
        } else {
            ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
            EXPECT_EQ(ts.env.meldingen.getoond[0].tekst, g.melding);
            EXPECT_EQ(ts.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
            EXPECT_TRUE(!v.txtCorr->isHidden());  // the box stays open, emptied
            EXPECT_EQ(v.txtCorr->text(), "");
        }
        // The table with the corrected score is on disk at once.
        tlm::ItemLezer lezer(tlm::VanCp1252(Lees(map + "/PercZitGecorr.txt")));
        ASSERT_TRUE(lezer.volgende(2));
        for (int r = 1; r < g.rij; ++r) ASSERT_TRUE(lezer.volgende(10));
        const auto rij = lezer.volgende(10);
        ASSERT_TRUE(rij);
        EXPECT_EQ(rij->at(7), g.score);
        EXPECT_EQ(rij->at(9), g.opgeslagen);
        v.txtCorr->hide();
        v.accept();
        tlm::ItemLezer corr(tlm::VanCp1252(Lees(map + "/PercZitCorr.txt")));
        ASSERT_TRUE(corr.volgende(2));
        for (int r = 1; r < g.rij; ++r) ASSERT_TRUE(corr.volgende(10));
        EXPECT_EQ(corr.volgende(10)->at(9), g.opgeslagen);
    }
}

// The hint under the correction box gives its example in the machine's notation: "+1,5" on a
// Dutch machine, "+1.5" on one with a decimal point; what the hint shows is taken as typed.
TEST_F(ZitCorrVenster, HintInDeNotatieVanDeMachine) {
    const QLocale oud;
    struct Geval {
        QLocale taal;
        const char* hint;
        const char* getypt;
    };
    const Geval gevallen[] = {
        {QLocale(QLocale::Dutch, QLocale::Netherlands),
         "Geef een correctie + of -\n +1,5  is: 1,5% erbij\n -1,5  is: 1,5% eraf", "+1,5"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         "Geef een correctie + of -\n +1.5  is: 1.5% erbij\n -1.5  is: 1.5% eraf", "+1.5"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.hint);
        QLocale::setDefault(g.taal);
        QFile::remove(map + "/PercZitCorr.txt");
        {
            frmZitCorr v(st);
            ASSERT_TRUE(v.heeftGrid());
            RechtsKlik(v, 1);
            v.mnuPopup->hide();
            v.mnuZitCorr->trigger();
            EXPECT_FALSE(v.lblCorr->isHidden());
            EXPECT_EQ(QString::fromUtf8(g.hint), v.lblCorr->text());
            Typ(v.txtCorr, QString::fromUtf8(g.getypt));
            Enter(v.txtCorr);
            EXPECT_EQ(QStringLiteral("+1,5"), st.OverzichtTabel(1, 10));  // as the file keeps it
            EXPECT_EQ(QStringLiteral("51,5"), st.OverzichtTabel(1, 8));   // pair A1's 50 and 1.5
            v.accept();
        }
        QLocale::setDefault(oud);
    }
}

// The corrections cannot be saved: the failure names the file when the correction is typed
// (the window stores each one at once) and again when the window closes, and the window stays
// open with them ("Nee" to the question); once the folder can be written again, closing saves
// them.
TEST_F(ZitCorrVenster, MislukteOpslagHoudtHetVensterOpen) {
    frmZitCorr v(st);
    v.show();
    ASSERT_TRUE(v.heeftGrid());
    ASSERT_TRUE(ts.env.meldingen.getoond.empty());
    const QByteArray voor = Lees(map + "/PercZitCorr.txt"), voorGecorr = Lees(map + "/PercZitGecorr.txt");
    const QString opslagFout = "Fout bij het opslaan van de correcties!\r\nHet bestand '" + map + "/PercZitGecorr.txt' kan niet";
    {
        tlm::toets::Onveranderbaar slot(map);
        ASSERT_TRUE(slot.gelukt);
        ts.env.meldingen.antwoorden = {tlm::Antwoord::OK};  // the failure of the store with the correction
        ASSERT_NO_FATAL_FAILURE(Corrigeer(v, 1, "1.5"));
        ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u) << ts.env.meldingen.teksten().join('|').toStdString();
        EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.startsWith(opslagFout)) << ts.env.meldingen.getoond[0].tekst.toStdString();
        ts.env.meldingen.getoond.clear();
        ts.env.meldingen.antwoorden = {tlm::Antwoord::OK, tlm::Antwoord::Nee};  // the failure, the question
        ASSERT_TRUE(v.isVisible());
        v.accept();
        ASSERT_EQ(ts.env.meldingen.getoond.size(), 2u) << ts.env.meldingen.teksten().join('|').toStdString();
        EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.startsWith(opslagFout)) << ts.env.meldingen.getoond[0].tekst.toStdString();
        EXPECT_EQ(ts.env.meldingen.getoond[1].knoppen, tlm::Knoppen::JaNeeStandaardNee);  // "Nee" first
        EXPECT_TRUE(ts.env.meldingen.getoond[1].tekst.startsWith("De correcties in dit venster zijn niet bewaard."));
        EXPECT_TRUE(v.isVisible()) << ts.env.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(st.OverzichtTabel(1, 10), "+1,5");
        EXPECT_EQ(voor, Lees(map + "/PercZitCorr.txt"));
        EXPECT_EQ(voorGecorr, Lees(map + "/PercZitGecorr.txt"));
        // Enter on the question keeps the window and what was typed in it.
        ts.env.meldingen.getoond.clear();
        ts.env.meldingen.antwoorden = {tlm::Antwoord::OK};  // the failure; the question as Enter answers it
        ts.env.meldingen.alsEnter = true;
        v.accept();
        ASSERT_EQ(ts.env.meldingen.getoond.size(), 2u);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(st.OverzichtTabel(1, 10), "+1,5");
        ts.env.meldingen.alsEnter = false;
        ts.env.meldingen.getoond.clear();
    }
    v.accept();
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
    tlm::ItemLezer corr(tlm::VanCp1252(Lees(map + "/PercZitCorr.txt")));
    ASSERT_TRUE(corr.volgende(2));
    const auto rij = corr.volgende(10);
    ASSERT_TRUE(rij);
    EXPECT_EQ(rij->at(9), "+1,5");
}

// One file of the corrections that cannot be replaced (the folder can be written): the box
// names that file as the scorer knows it, once, with the reason; not the temporary name its
// new version had beside it. Nothing is changed.
TEST_F(ZitCorrVenster, EenBestandDatNietKanWordenVervangenWordtBijZijnNaamGenoemd) {
    ASSERT_TRUE(modZitCorr::MaakPercZitCorr(st, map));  // corrected before: both files are there
    frmZitCorr v(st);
    v.show();
    ASSERT_TRUE(v.heeftGrid());
    const QByteArray voor = Lees(map + "/PercZitCorr.txt"), voorGecorr = Lees(map + "/PercZitGecorr.txt");
    tlm::toets::Onveranderbaar vast(map + "/PercZitGecorr.txt");
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is hier niet mogelijk";
    ts.env.meldingen.antwoorden = {tlm::Antwoord::OK};
    ASSERT_NO_FATAL_FAILURE(Corrigeer(v, 1, "1.5"));
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u) << ts.env.meldingen.teksten().join('|').toStdString();
    const QString tekst = ts.env.meldingen.getoond[0].tekst;
    EXPECT_EQ(tekst, "Fout bij het opslaan van de correcties!\r\nHet bestand '" + QDir::toNativeSeparators(map) +
                         "/PercZitGecorr.txt' kan niet worden geschreven: de actie is niet toegestaan (het bestand of de map "
                         "is beveiligd).")
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("~tlm")) << tekst.toStdString();
    EXPECT_EQ(tekst.count("PercZitGecorr.txt"), 1) << tekst.toStdString();
    EXPECT_EQ(voor, Lees(map + "/PercZitCorr.txt"));
    EXPECT_EQ(voorGecorr, Lees(map + "/PercZitGecorr.txt"));
    QDir z(map);
    for (const QString& n : z.entryList(QDir::Files | QDir::Hidden)) EXPECT_FALSE(n.contains("~tlm")) << n.toStdString();
}

// Saved corrections that do not read whole are said, naming the file and the line; the window
// shows the scores without them, offers no correction and writes neither corrections file.
TEST_F(ZitCorrVenster, OnleesbareOpgeslagenCorrectiesBlijvenStaan) {
    const QByteArray kapot = "7,10\r\n\"1\",\"A\",\"01\",\"101\",\"102\",\"\",\"\",\"\",\"\",\"+1,5\"\r\n\"2\",\"A\",\"02";
    ASSERT_TRUE(tlm::SchrijfAtomair(map + "/PercZitCorr.txt", kapot));
    const QByteArray gecorr = "1,10\r\n\"1\",\"A\",\"01\",\"101\",\"102\",\"\",\"\",\"51,5\",\"21\",\"+1,5\"\r\n";
    ASSERT_TRUE(tlm::SchrijfAtomair(map + "/PercZitGecorr.txt", gecorr));
    {
        frmZitCorr v(st);
        ASSERT_TRUE(v.heeftGrid());
        ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
        EXPECT_EQ(ts.env.meldingen.getoond[0].tekst,
                  "De opgeslagen correcties van deze zitting zijn niet te lezen.\r\nHet bestand '" +
                      QDir::toNativeSeparators(map + "/PercZitCorr.txt") +
                      "' is beschadigd (regel 3: het record is afgebroken).\r\n\r\nDe scores worden zonder correcties "
                      "getoond; er kan nu niets worden gecorrigeerd of bewaard. Herstel het bestand, of verwijder het en "
                      "geef de correcties opnieuw.");
        EXPECT_EQ(st.OverzichtTabel(1, 8), "50");
        RechtsKlik(v, 1);
        EXPECT_FALSE(v.mnuPopup->isVisible());
        v.accept();
    }
    EXPECT_EQ(Lees(map + "/PercZitCorr.txt"), kapot);
    EXPECT_EQ(Lees(map + "/PercZitGecorr.txt"), gecorr);
}

TEST_F(ZitCorrVenster, ToetsenfilterLaatGetallenDoor) {
    frmZitCorr v(st);
    RechtsKlik(v, 1);
    v.mnuPopup->hide();
    v.mnuZitCorr->trigger();
    const std::vector<std::pair<QString, QString>> gevallen = {
        {"+1.5", "+1.5"}, {"+1,5", "+1,5"}, {"-2", "-2"}, {"45", "45"},
        {"1a", "1"}, {"+-3", "+3"}, {"1.5.2", "1.52"}, {"x", ""},
    };
    for (const auto& [getypt, blijft] : gevallen) {
        v.txtCorr->clear();
        Typ(v.txtCorr, getypt);
        EXPECT_EQ(v.txtCorr->text(), blijft) << getypt.toStdString();
    }
}

TEST_F(ZitCorrVenster, RijenZonderScoreEnSessiesZonderCorrecties) {
    {
        frmZitCorr v(st);
        for (int rij : {6, 7}) {  // "0 - 0" and a pair without a record
            RechtsKlik(v, rij);
            EXPECT_FALSE(v.mnuPopup->isVisible()) << rij;
            EXPECT_EQ(st.OverzichtTabel(rij, 8), "") << rij;
        }
        RechtsKlik(v, 1, 8);  // another column
        EXPECT_FALSE(v.mnuPopup->isVisible());
        RechtsKlik(v, 1);
        EXPECT_TRUE(v.mnuPopup->isVisible());
        v.mnuPopup->hide();
    }
    for (int kolom : {10, 11}) {  // top-integral, Butler
        st.LijnTabel(1, kolom) = "1";
        frmZitCorr v(st);
        RechtsKlik(v, 1);
        EXPECT_FALSE(v.mnuPopup->isVisible()) << kolom;
        st.LijnTabel(1, kolom) = "0";
    }
}

// A value typed into a cell is taken: a left click in "Bijz" opens the entry box there, and a
// sign or digit typed on a row clicked elsewhere opens that row's box with it. Enter, on the
// grid or on the window, presses no button ("Berekening uitslagen" shows a help text). Where
// nothing can be corrected, what is typed is answered with how (or why not).
TEST_F(ZitCorrVenster, GetypteWaardeInDeCelTeltEnEnterDruktGeenKnop) {
    frmZitCorr v(st);
    v.show();
    ASSERT_TRUE(v.heeftGrid());
    int uitleg = 0;
    v.toonModaal = [&uitleg](QDialog&) { ++uitleg; };
    for (QPushButton* k : {v.cmdBerekUitslagen, v.cmdBijzHulp, v.cmdEinde}) EXPECT_FALSE(k->isDefault()) << k->text().toStdString();

    // "1,5" typed into row 1's "Bijz" after a left click there.
    LinksKlik(v, 1, 10);
    ASSERT_FALSE(v.txtCorr->isHidden());
    Typ(v.txtCorr, "1,5");
    Enter(v.txtCorr);
    EXPECT_EQ(st.OverzichtTabel(1, 10), "+1,5");
    EXPECT_EQ(st.OverzichtTabel(1, 8), "51,5");
    EXPECT_TRUE(v.txtCorr->isHidden());

    // "-2" typed on row 5 (A5, 40,25) after a click on its names: the box opens with the first key.
    LinksKlik(v, 5, 5);
    EXPECT_TRUE(v.txtCorr->isHidden());
    Toets(v.P1, Qt::Key_Minus, "-");
    ASSERT_FALSE(v.txtCorr->isHidden());
    EXPECT_EQ(v.txtCorr->text(), "-");
    Typ(v.txtCorr, "2");
    Enter(v.txtCorr);
    EXPECT_EQ(st.OverzichtTabel(5, 10), "-2");
    EXPECT_EQ(st.OverzichtTabel(5, 8), "38,25");

    // Enter on the grid and on the window: no help window, the window stays.
    Toets(v.P1, Qt::Key_Return, "\r");
    Toets(&v, Qt::Key_Return, "\r");
    EXPECT_EQ(uitleg, 0);
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join("|").toStdString();

    // A digit typed before any row was chosen, in a fresh window: the window says how.
    frmZitCorr w(st);
    Toets(w.P1, Qt::Key_1, "1");
    EXPECT_TRUE(w.txtCorr->isHidden());
    ASSERT_EQ(ts.env.meldingen.teksten().size(), 1);
    EXPECT_TRUE(ts.env.meldingen.teksten()[0].startsWith("Klik eerst in de kolom 'Bijz' bij het paar dat u wilt "
                                                         "corrigeren, en typ dan de correctie"));
    v.accept();
    w.accept();

    // A Butler session takes no corrections: a click opens nothing, a digit says why.
    ts.env.meldingen.getoond.clear();
    st.LijnTabel(1, 11) = "1";
    frmZitCorr butler(st);
    LinksKlik(butler, 1, 10);
    EXPECT_TRUE(butler.txtCorr->isHidden());
    Toets(butler.P1, Qt::Key_1, "1");
    EXPECT_TRUE(butler.txtCorr->isHidden());
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList({"In een zitting met Butlertelling of een topintegraal-zitting "
                                                      "kunnen hier geen correcties worden ingegeven."}));
    st.LijnTabel(1, 11) = "0";
}

// A session never corrected: opening and closing writes no corrections file (a missing one
// reads as no entries), also when the folder cannot be written, and says nothing.
TEST_F(ZitCorrVenster, OpenenEnSluitenZonderWijziging) {
    for (const bool alleenLezen : {true, false}) {
        SCOPED_TRACE(alleenLezen);
        if (alleenLezen) ASSERT_TRUE(platform::ZetAlleenLezen(map, true));
        {
            frmZitCorr v(st);
            EXPECT_EQ(v.windowTitle(), "Correcties op de Zittingenuitslag");
            EXPECT_EQ(v.lblSpec->text(), "Betreft zitting:  Dinsdag");
            v.accept();
            EXPECT_FALSE(v.isVisible());
        }
        if (alleenLezen) ASSERT_TRUE(platform::ZetAlleenLezen(map, false));
        EXPECT_FALSE(QFile::exists(map + "/PercZitGecorr.txt"));
        EXPECT_FALSE(QFile::exists(map + "/PercZitCorr.txt"));
        EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join('|').toStdString();
    }
}

// A session corrected before (its corrections file there, its entries empty): opening and
// closing keeps the corrected table beside it, as the result reads it.
TEST_F(ZitCorrVenster, OpenenEnSluitenNaEerdereCorrecties) {
    ASSERT_TRUE(modZitCorr::MaakPercZitCorr(st, map));
    {
        frmZitCorr v(st);
        v.accept();
    }
    const QByteArray leeg = "\"\",\"\",\"\",\"\",\"\"\r\n";
    EXPECT_EQ(Lees(map + "/PercZitGecorr.txt"),
              "7,10\r\n"
              "\"1\",\"A\",\"01\",\"101\",\"102\",\"\",\"\",\"50\",\"21\",\"\"\r\n"
              "\"2\",\"A\",\"02\",\"103\",\"104\",\"\",\"\",\"99\",\"21\",\"\"\r\n"
              "\"3\",\"A\",\"03\",\"105\",\"106\",\"\",\"\",\"1\",\"21\",\"\"\r\n"
              "\"4\",\"A\",\"04\",\"107\",\"108\",\"\",\"\",\"60\",\"21\",\"\"\r\n"
              "\"5\",\"A\",\"05\",\"109\",\"110\",\"\",\"\",\"40,25\",\"21\",\"\"\r\n"
              "\"6\",\"A\",\"06\",\"0\",\"0\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"7\",\"B\",\"01\",\"201\",\"202\",\"\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(Lees(map + "/PercZitCorr.txt"),
              "7,10\r\n"
              "\"1\",\"A\",\"01\",\"101\",\"102\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"2\",\"A\",\"02\",\"103\",\"104\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"3\",\"A\",\"03\",\"105\",\"106\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"4\",\"A\",\"04\",\"107\",\"108\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"5\",\"A\",\"05\",\"109\",\"110\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"6\",\"A\",\"06\",\"0\",\"0\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"7\",\"B\",\"01\",\"201\",\"202\",\"\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
}

TEST_F(ZitCorrVenster, DecimalenSchrijvenDezelfdeTabel) {
    frmZitCorr v(st);
    ASSERT_NO_FATAL_FAILURE(Corrigeer(v, 5, "+1,5"));
    const QByteArray voor = Lees(map + "/PercZitGecorr.txt");
    EXPECT_NE(v.opname().zoekTekst("41,75"), nullptr);
    QFile::remove(map + "/PercZitGecorr.txt");
    v.cmbAfr->setCurrentText("0");
    EXPECT_EQ(Lees(map + "/PercZitGecorr.txt"), voor);
    EXPECT_NE(v.opname().zoekTekst("42"), nullptr);
    EXPECT_EQ(v.opname().zoekTekst("41,75"), nullptr);
    v.cmbAfr->setCurrentText("3");
    EXPECT_NE(v.opname().zoekTekst("41,750"), nullptr);
}

TEST_F(ZitCorrVenster, NieuwPaarHoudtCorrectiesBijHunPaar) {
    {
        frmZitCorr v(st);
        ASSERT_NO_FATAL_FAILURE(Corrigeer(v, 1, "+1,5"));
        ASSERT_NO_FATAL_FAILURE(Corrigeer(v, 5, "-2"));
        v.accept();
    }
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Spelers.txt",
                                          {"A01 101 - 102", "A07 111 - 112", "A02 103 - 104", "A03 105 - 106",
                                           "A04 107 - 108", "A05 109 - 110", "A06 0 - 0", "B01 201 - 202"}));
    frmZitCorr v(st);
    const auto& t = st.OverzichtTabel;
    ASSERT_EQ(t.bovenRij(), 8);
    EXPECT_EQ(t(1, 10), "+1,5");
    EXPECT_EQ(t(1, 8), "51,5");
    EXPECT_EQ(t(2, 3), "07");
    EXPECT_EQ(t(2, 10), "");
    EXPECT_EQ(t(6, 3), "05");
    EXPECT_EQ(t(6, 10), "-2");
    EXPECT_EQ(t(6, 8), "38,25");
}

TEST_F(ZitCorrVenster, ZonderUitslagGeenGrid) {
    QFile::remove(map + "/PercZit.txt");
    {
        frmZitCorr v(st);
        EXPECT_FALSE(v.heeftGrid());
        EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Van deze Zitting is geen uitslag bekend!"});
        EXPECT_EQ(ts.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
        v.accept();
    }
    EXPECT_FALSE(QFile::exists(map + "/PercZitGecorr.txt"));
}

TEST_F(ZitCorrVenster, GridOpHetTekenvlak) {
    frmZitCorr v(st);
    const auto& o = v.opname();
    for (const QString kop : {"Nr", "PaNr", "Paarnamen", "Zitting%", "Bijz"}) EXPECT_NE(o.zoekTekst(kop), nullptr) << kop.toStdString();
    EXPECT_EQ(o.zoekTekst("Sp1ID"), nullptr);
    EXPECT_EQ(o.zoekTekst("Sp"), nullptr);
    const auto* a5 = o.zoekTekst("A5");
    ASSERT_NE(a5, nullptr);
    EXPECT_TRUE(a5->lettertype.vet);
    EXPECT_EQ(a5->kleur, QColor(0, 0, 255));
    const auto* b1 = o.zoekTekst("B1");
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->kleur, QColor(Qt::black));
    EXPECT_NE(o.zoekTekst("40,25"), nullptr);

    v.chkHideKol34->setChecked(false);
    EXPECT_NE(v.opname().zoekTekst("Sp1ID"), nullptr);
    EXPECT_NE(v.opname().zoekTekst("Sp2ID"), nullptr);
    EXPECT_NE(v.opname().zoekTekst("109"), nullptr);
    EXPECT_EQ(v.opname().zoekTekst("Sp"), nullptr);

    const std::vector<std::pair<QString, double>> hoogtes = {{"8", 4.5}, {"9", 4.5}, {"10", 4.7}, {"11", 4.9}, {"12", 5.2}};
    for (const auto& [punten, hoogte] : hoogtes) {
        v.cmbTextHo->setCurrentText(punten);
        EXPECT_DOUBLE_EQ(v.maten().rijHoogte, hoogte);
        EXPECT_DOUBLE_EQ(v.maten().hoogteTotaal, 5.0 + 7 * hoogte);
        const auto* t = v.opname().zoekTekst("A5");
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->y, 5.0 + 4 * hoogte - 0.5);
        EXPECT_LT(t->y, 5.0 + 5 * hoogte);
        EXPECT_DOUBLE_EQ(t->lettertype.punten, punten.toDouble());
    }
    st.chkImpScores = 1;
    frmZitCorr imps(st);
    EXPECT_NE(imps.opname().zoekTekst("Imps"), nullptr);
    EXPECT_EQ(imps.lblSpec->text(), "Betreft zitting:  Dinsdag  (Butlertelling)");
}

// At its smallest the window still shows every caption whole.
TEST_F(ZitCorrVenster, KleinsteVensterSnijdtGeenTeksten) {
    frmZitCorr v(st);
    v.show();
    v.resize(v.minimumSize());
    QApplication::processEvents();
    EXPECT_GE(v.minimumWidth(), 8500 / 15);
    for (QWidget* w : v.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->parentWidget() != &v) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QPushButton*>(w)) continue;
        EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString() << " "
                                                     << w->property("text").toString().toStdString();
    }
}

// The correction typed in the window reaches the session result file through the result
// action's second run.
TEST(ZitCorrVensterUitslag, CorrectieKomtInDeUitslag) {
    talmoro::TestStaat ts;
    ASSERT_NO_FATAL_FAILURE(resultatentest::OpenTestZitting(ts, "paren"));
    ts.st.UitvLijn = 1;
    struct Vensters : frmMainUitslag::UitslagVensters {
        talmoro::Staat* st = nullptr;
        int geopend = 0;
        void toonZitCorr() override {
            ++geopend;
            frmZitCorr v(*st);
            RechtsKlik(v, 3);
            v.mnuPopup->hide();
            v.mnuZitCorr->trigger();
            Typ(v.txtCorr, "+1,5");
            Enter(v.txtCorr);
            v.accept();
        }
    } vensters;
    vensters.st = &ts.st;
    frmMainUitslag::cmdZitCorr_Click(ts.st, vensters);
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList());
    EXPECT_EQ(vensters.geopend, 1);
    const auto regels = tlm::LeesRegels(ts.st.ZittingenMap + "/Paren/PercZit.txt");
    ASSERT_TRUE(regels);
    bool gevonden = false;
    for (const QString& r : *regels) {
        tlm::ItemLezer l(r);
        const auto v = l.volgende(7);
        ASSERT_TRUE(v);
        if (v->at(2) != "A3") continue;
        gevonden = true;
        // The session result file writes numbers with the system's decimal sign: "1,5" on a
        // Dutch system.
        EXPECT_EQ(v->at(6), QStringLiteral("1") + tlm::SysteemDecimaalTeken() + u'5');
    }
    EXPECT_TRUE(gevonden);
}

// A damaged PercZitGecorr.txt keeps the result from being made, and so the corrections
// window that writes that file anew: the corrections action offers to set it aside. "Nee"
// leaves every file as it was and opens nothing; "Ja" keeps the damaged file byte for byte
// under its new name, opens the window, which makes the file again from the saved entries,
// and the result holds the correction again.
TEST(ZitCorrVensterUitslag, BeschadigdCorrectiebestandWordtOpzijGezet) {
    talmoro::TestStaat ts;
    ASSERT_NO_FATAL_FAILURE(resultatentest::OpenTestZitting(ts, "paren"));
    ts.st.UitvLijn = 1;
    const QString map = ts.st.ZittingenMap + "/Paren";
    struct Vensters : frmMainUitslag::UitslagVensters {
        talmoro::Staat* st = nullptr;
        int geopend = 0;
        QString typ;  // typed for pair A3, when not empty
        void toonZitCorr() override {
            ++geopend;
            frmZitCorr v(*st);
            if (!typ.isEmpty()) {
                RechtsKlik(v, 3);
                v.mnuPopup->hide();
                v.mnuZitCorr->trigger();
                Typ(v.txtCorr, typ);
                Enter(v.txtCorr);
            }
            v.accept();
        }
    } vensters;
    vensters.st = &ts.st;
    vensters.typ = "+1,5";
    frmMainUitslag::cmdZitCorr_Click(ts.st, vensters);
    ASSERT_EQ(1, vensters.geopend);
    const QByteArray heel = Lees(map + "/PercZitGecorr.txt");
    const QByteArray beschadigd = heel.left(heel.size() - 9);  // cut inside the last record
    const auto correctieA3 = [&]() {
        for (const QString& r : tlm::LeesRegels(map + "/PercZit.txt").value_or(QStringList())) {
            tlm::ItemLezer l(r);
            const auto v = l.volgende(7);
            if (v && v->at(2) == "A3") return v->at(6);
        }
        return QStringLiteral("<geen A3>");
    };
    const QString anderhalf = QStringLiteral("1") + tlm::SysteemDecimaalTeken() + u'5';
    ASSERT_EQ(anderhalf, correctieA3());

    ASSERT_TRUE(tlm::SchrijfAtomair(map + "/PercZitGecorr.txt", beschadigd));
    const QByteArray uitslag = Lees(map + "/PercZit.txt");
    vensters.typ.clear();
    vensters.geopend = 0;
    ts.env.meldingen.getoond.clear();
    ts.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    frmMainUitslag::cmdZitCorr_Click(ts.st, vensters);
    ASSERT_EQ(1u, ts.env.meldingen.getoond.size()) << ts.env.meldingen.teksten().join('|').toStdString();
    const auto& vraag = ts.env.meldingen.getoond.front();
    EXPECT_EQ(tlm::MeldingSoort::Vraag, vraag.soort);
    EXPECT_TRUE(vraag.tekst.startsWith("De correcties op de zittinguitslag zijn niet te lezen.\nHet bestand '" +
                                       QDir::toNativeSeparators(map + "/PercZitGecorr.txt") + "' is beschadigd ("))
        << vraag.tekst.toStdString();
    EXPECT_TRUE(vraag.tekst.endsWith("Zal het beschadigde bestand opzij worden gezet als 'PercZitGecorr.txt.beschadigd' "
                                     "(het blijft daar zoals het is), zodat het venster kan openen?"))
        << vraag.tekst.toStdString();
    EXPECT_EQ(0, vensters.geopend);
    EXPECT_EQ(beschadigd, Lees(map + "/PercZitGecorr.txt"));
    EXPECT_EQ(uitslag, Lees(map + "/PercZit.txt"));
    EXPECT_FALSE(QFile::exists(map + "/PercZitGecorr.txt.beschadigd"));

    ts.env.meldingen.getoond.clear();
    ts.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    frmMainUitslag::cmdZitCorr_Click(ts.st, vensters);
    EXPECT_EQ(1u, ts.env.meldingen.getoond.size()) << ts.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(1, vensters.geopend);
    EXPECT_EQ(beschadigd, Lees(map + "/PercZitGecorr.txt.beschadigd"));
    EXPECT_EQ(heel, Lees(map + "/PercZitGecorr.txt"));  // made again from the saved entries
    EXPECT_EQ(anderhalf, correctieA3());
    // A second damaged file is set aside beside the first.
    ASSERT_TRUE(tlm::SchrijfAtomair(map + "/PercZitGecorr.txt", "x"));
    ts.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    frmMainUitslag::cmdZitCorr_Click(ts.st, vensters);
    EXPECT_EQ(QByteArray("x"), Lees(map + "/PercZitGecorr.txt.beschadigd-2"));
    EXPECT_EQ(beschadigd, Lees(map + "/PercZitGecorr.txt.beschadigd"));
    EXPECT_EQ(heel, Lees(map + "/PercZitGecorr.txt"));
}

}  // namespace

// The demo club's session: every pair with its name and score; with TLM_SCHERMAFDRUK set the
// window is saved as a picture there.
TEST(ZitCorrVensterDemo, DemoDinsdag) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    const QString club = QStringLiteral(TLM_BRONMAP) + "/demo/club";
    st.SpelersMap = club + "/TLMspelers";
    ASSERT_TRUE(modAlgemeen::LeesSpelerNamen(st));
    st.ZittingenMap = ts.pad("Zittingen");
    st.ActieveZitting = "Demo dinsdag";
    const QString map = st.ZittingenMap + "/Demo dinsdag";
    QDir().mkpath(map);
    for (const QString f : {"Spelers.txt", "PercZit.txt"})
        ASSERT_TRUE(QFile::copy(club + "/Zittingen/Demo dinsdag/" + f, map + u'/' + f));
    st.LijnTabel.maak(1, 15);
    frmZitCorr v(st);
    ASSERT_TRUE(v.heeftGrid());
    EXPECT_EQ(st.OverzichtTabel.bovenRij(), 14);  // the comment line is no pair
    EXPECT_EQ(st.OverzichtTabel(5, 8), "50,2381");  // pair A5, from the contracts
    RechtsKlik(v, 5);
    v.mnuPopup->hide();
    v.mnuZitCorr->trigger();
    Typ(v.txtCorr, "+1,5");
    Enter(v.txtCorr);
    EXPECT_EQ(st.OverzichtTabel(5, 8), "51,7381");
    EXPECT_NE(v.opname().zoekTekstMet("51,7"), nullptr);
    v.show();
    if (!qEnvironmentVariableIsEmpty("TLM_SCHERMAFDRUK")) v.grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
    v.accept();
}

}  // namespace frmzitcorr_test
