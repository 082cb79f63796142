// The choice "Spel splitsen" and the split window on their real widgets: the boxes of the
// North-South pairs, typing group numbers, the refusals, the file it writes and the board
// it draws.

#include "frmSpelSplitsen.h"
#include "frmSpelSplitsenKeus.h"

#include "Opnamevlak.h"
#include "Opstart.h"
#include "ResultatenTestHulp.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "modAlgemeen_Spelers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmspelsplitsen_test {

namespace {

void TypSplits(QLineEdit* vak, QChar c) {
    QKeyEvent e(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(vak, &e);
}

QByteArray SplitsBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

class SplitsVenster : public ::testing::Test {
protected:
    void SetUp() override {
        resultatentest::MaakLijnen(st, {{6, 1, 5, 1}, {4, 1, 3, 1}});
        st.ContractenBestand = ts.pad("HandCtr.txt");
        st.SplitsingenBestand = ts.pad("SpelSplitsingen.txt");
        using resultatentest::Gespeeld;
        ASSERT_TRUE(resultatentest::SchrijfBestand(
            st.ContractenBestand, {Gespeeld(1, 1, 1, 2, 5, "N", "4", "S", "", "C", "H5"),
                                   Gespeeld(1, 1, 3, 4, 5, "N", "4", "S", "", "+1", "S2"),
                                   Gespeeld(1, 1, 5, 6, 5, "N", "3", "SA", "", "C", "RA")}));
        st.SplitsLijn = 1;
        st.SplitsSpel = 5;
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(SplitsVenster, KeuzeVanLijnEnSpel) {
    frmSpelSplitsenKeus keus(st);
    EXPECT_EQ(keus.windowTitle(), "Spel splitsen");
    ASSERT_EQ(keus.cmbLijn->count(), 2);
    EXPECT_EQ(keus.cmbSpelnr->count(), 5);
    int geopend = 0;
    keus.openSplitsVenster = [&](talmoro::Staat& s) {
        ++geopend;
        EXPECT_EQ(s.SplitsLijn, 2);
        EXPECT_EQ(s.SplitsSpel, 3);
    };
    keus.cmbLijn->setCurrentIndex(1);
    keus.cmbLijn_Click();
    EXPECT_EQ(keus.cmbSpelnr->count(), 3);
    keus.cmbSpelnr->setCurrentIndex(2);
    keus.cmdOK->click();
    EXPECT_EQ(geopend, 1);
}

// The choice window is not modal: once another session is the active one, its line and board
// are not offered to that session's split window, and nothing is written there.
TEST_F(SplitsVenster, KeuzeNaEenAndereZittingOpentNiets) {
    st.ActieveZitting = "Dinsdag";
    st.ZittingTitel = "Dinsdag";
    frmSpelSplitsenKeus keus(st);
    keus.show();
    int geopend = 0;
    keus.openSplitsVenster = [&](talmoro::Staat&) { ++geopend; };
    st.ActieveZitting = "Woensdag";
    st.ZittingTitel = "Woensdag";
    keus.cmbLijn->setCurrentIndex(1);
    keus.cmbLijn_Click();
    keus.cmbSpelnr->setCurrentIndex(2);
    keus.cmdOK->click();
    EXPECT_EQ(geopend, 0);
    EXPECT_TRUE(keus.isVisible());
    EXPECT_EQ(st.SplitsLijn, 1);
    EXPECT_EQ(st.SplitsSpel, 5);
    ASSERT_FALSE(ts.env.meldingen.teksten().isEmpty());
    EXPECT_EQ(ts.env.meldingen.teksten().last(),
              "Dit venster hoort bij zitting 'Dinsdag', maar de actieve zitting is nu 'Woensdag'.\n\nEr wordt geen "
              "spel gesplitst. Sluit het venster en open het opnieuw voor de actieve zitting.");
    // Back on its own session the window works again.
    st.ActieveZitting = "Dinsdag";
    keus.cmdOK->click();
    EXPECT_EQ(geopend, 1);
    EXPECT_EQ(st.SplitsLijn, 2);
    EXPECT_EQ(st.SplitsSpel, 3);
}

TEST_F(SplitsVenster, GroepenTypen) {
    frmSpelSplitsen v(st);
    ASSERT_EQ(v.txtGr.size(), 7u);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(v.txtGr[p]->isVisibleTo(&v), p % 2 == 1) << p;
        EXPECT_EQ(v.txtGr[p]->text(), p % 2 == 1 ? "1" : "") << p;
    }
    EXPECT_EQ(st.ScoreTabel(1, 5, 5, 7), "0");  // whole board: 600 is the bottom

    // Keys other than 1..4 are dropped; 5..9 say why.
    TypSplits(v.txtGr[5], u'x');
    TypSplits(v.txtGr[5], u'7');
    EXPECT_EQ(v.txtGr[5]->text(), "1");
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Maximaal 4 groepen!"});

    TypSplits(v.txtGr[5], u'2');
    EXPECT_EQ(v.txtGr[5]->text(), "2");
    EXPECT_EQ(v.huidigeRegel(), "A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,");
    EXPECT_EQ(SplitsBytes(st.SplitsingenBestand), "A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,\r\n");
    EXPECT_NE(st.ScoreTabel(1, 5, 5, 7), "0");  // rescored at once

    // 4 without 3 is refused and stores nothing.
    TypSplits(v.txtGr[1], u'4');
    EXPECT_EQ(ts.env.meldingen.teksten().last(), "De Groep-nummering moet opvolgend zijn!\r\n\r\nU moet dit aanpassen.");
    EXPECT_EQ(SplitsBytes(st.SplitsingenBestand), "A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,\r\n");
    TypSplits(v.txtGr[1], u'1');

    // A second opening shows the stored groups; back to 1 removes the record.
    frmSpelSplitsen opnieuw(st);
    EXPECT_EQ(opnieuw.txtGr[5]->text(), "2");
    EXPECT_EQ(opnieuw.txtGr[3]->text(), "1");
    TypSplits(opnieuw.txtGr[5], u'1');
    EXPECT_EQ(SplitsBytes(st.SplitsingenBestand), "");
}

// Escape in a group box closes the split window as "Akkoord" does; the groups typed are in
// the file already. Escape is no group number: the box keeps its group.
TEST_F(SplitsVenster, EscapeSluitHetVenster) {
    frmSpelSplitsen v(st);
    v.show();
    TypSplits(v.txtGr[5], u'2');
    const QByteArray bestand = SplitsBytes(st.SplitsingenBestand);
    ASSERT_EQ(bestand, "A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,\r\n");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(v.txtGr[5], &esc);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Rejected);
    EXPECT_EQ(v.txtGr[5]->text(), "2");
    EXPECT_EQ(SplitsBytes(st.SplitsingenBestand), bestand);
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty());
}

TEST_F(SplitsVenster, TekeningVanHetSpel) {
    st.SplitsRegels = {QString()};
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.SplitsingenBestand, {"A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,"}));
    frmSpelSplitsen v(st);
    const auto& o = v.opname();
    // Column edges: 74, 16, 16, 12, 14, 14, 11, 11, 14, 13 and 13 mm.
    const auto* groep = o.zoekTekst("Groep-");
    ASSERT_NE(groep, nullptr);
    EXPECT_NEAR((groep->links + groep->rechts()) / 2, 74 + 16 + 16 + 12 + 14 + 14 + 11 + 11 + 14 + 13 + 6.5, 0.01);
    EXPECT_EQ(groep->kleur, QColor(0, 0, 255));
    EXPECT_EQ(o.zoekTeksten("MP").size(), 1u);
    EXPECT_NE(o.zoekTekstMet("Gever/Kwetsb: "), nullptr);
    EXPECT_NE(o.zoekTekst("   Lijn A"), nullptr);
    // Rows of 5.5 mm; pairs 5 and 6 (group 2) shaded in the group's colour.
    const auto maten = spelsplitsentekening::Meet(6);
    std::vector<double> gekleurd;
    for (const auto& op : o.opdrachten()) {
        if (op.soort != tlm::Opdrachtsoort::Vlak || op.kleur != st.GroepKleuren[2]) continue;
        gekleurd.push_back(op.y);
        EXPECT_NEAR(op.hoogte, 5.5, 1e-9);
    }
    ASSERT_EQ(gekleurd.size(), 2u);
    EXPECT_NEAR(gekleurd[0], maten.rijBoven(5), 1e-9);
    EXPECT_NEAR(gekleurd[1], maten.rijBoven(6), 1e-9);
    // The scores and board results of the rows.
    EXPECT_NE(o.zoekTekst("600"), nullptr);
    EXPECT_NE(o.zoekTekst("650"), nullptr);

    st.ImpWeergave = 1;
    frmSpelSplitsen imps(st);
    EXPECT_EQ(imps.opname().zoekTeksten("IMP").size(), 1u);
    EXPECT_EQ(imps.opname().zoekTeksten("MP").size(), 0u);
}

TEST_F(SplitsVenster, ZonderContractenGeenVakken) {
    st.ContractenBestand = ts.pad("ontbreekt.txt");
    frmSpelSplitsen v(st);
    EXPECT_TRUE(v.txtGr.empty());
    EXPECT_EQ(ts.env.meldingen.teksten().size(), 1u);
}

TEST(SplitsVensterToelichting, Tekst) {
    diaSpelSplitsenToel t;
    const QStringList regels = t.Text1->toPlainText().split(u'\n');
    ASSERT_EQ(regels.size(), 14);
    EXPECT_EQ(regels[0], "Een spel splitsen, wanneer?");
    EXPECT_EQ(regels[9], QString::fromUtf8("    Standaard bestaat een spel uit \xc3\xa9\xc3\xa9n groep: Groep 1."));
}

}  // namespace

// The demo club's session, board 3 of line A; with TLM_SCHERMAFDRUK set the window is saved
// as a picture there.
TEST(SplitsVensterDemo, DemoDinsdag) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    const QString club = QStringLiteral(TLM_BRONMAP) + "/demo/club";
    st.SpelersMap = club + "/TLMspelers";
    ASSERT_TRUE(modAlgemeen::LeesSpelerNamen(st));
    st.ZittingenMap = ts.pad("Zittingen");
    const QString map = st.ZittingenMap + "/Demo dinsdag";
    QDir().mkpath(map);
    for (const QString f : {"Spelers.txt", "Zitdata.txt", "HandCtr.txt"})
        ASSERT_TRUE(QFile::copy(club + "/Zittingen/Demo dinsdag/" + f, map + u'/' + f));
    ASSERT_TRUE(talmoro::KiesZitting(st, "Demo dinsdag"));
    // The main window's line list, as the session choice fills it.
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) st.cmbUitvLijn << st.LijnTabel(l, 2);
    st.SplitsLijn = 1;
    st.SplitsSpel = 3;
    frmSpelSplitsen v(st);
    ASSERT_GT(v.txtGr.size(), 1u);
    int vakken = 0;
    for (size_t p = 1; p < v.txtGr.size(); ++p) vakken += v.txtGr[p]->isVisibleTo(&v) ? 1 : 0;
    EXPECT_GT(vakken, 1);
    for (size_t p = v.txtGr.size() - 1; p >= 1; --p) {
        if (!v.txtGr[p]->isVisibleTo(&v)) continue;
        TypSplits(v.txtGr[p], u'2');
        break;
    }
    EXPECT_FALSE(v.huidigeRegel().isEmpty());
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList()) << ts.env.meldingen.teksten().join("|").toStdString();
    v.show();
    if (!qEnvironmentVariableIsEmpty("TLM_SCHERMAFDRUK")) v.grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
}

}  // namespace frmspelsplitsen_test
