#include "frmHusselen.h"

#include <QApplication>

#include "BordToets.h"
#include "PlintoVensters.h"
#include "SchemaVensters.h"
#include "frmSchemaWijz.h"
#include "modAlgemeen.h"
#include "TestStaat.h"
#include "frmMain.h"

#include <QImage>
#include <QListWidget>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace frmhusselen_test {

using namespace seatora;

QStringList HsBord(const Staat& st) {
    QStringList r;
    for (int i = 1; i <= st.BordTabel.N(); ++i) r << st.BordTabel(i, 1) + ":" + st.BordTabel(i, 3) + "-" + st.BordTabel(i, 5);
    return r;
}

TEST(frmHusselen, MengenVerwerkenEnTerugzetten) {
    DemoStaat t;
    t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});
    frmMain f(t.st);
    f.Form_Load();
    const QStringList voor = HsBord(t.st);
    t.st.toeval.seed(5);
    bool getoond = false;
    ASSERT_TRUE(cmdHusselen_Click(f, t.st, [&](QDialog& d) {
        auto& w = static_cast<frmHusselen&>(d);
        w.show();
        getoond = true;
        ASSERT_EQ(w.lstLijn->count(), 2);
        EXPECT_TRUE(w.optPerLijn->isChecked());
        EXPECT_FALSE(w.cmdResetAll->isEnabled());
        EXPECT_TRUE(w.txt3->toPlainText().startsWith("Paar\tIDsp1\tIDsp2\twas\n\nA1\t"));
        w.cmdStart->click();
        EXPECT_EQ(t.meldingen.teksten().last(), "Er is nog geen lijn gekozen!");
        for (int i = 0; i < 2; ++i) w.lstLijn->item(i)->setCheckState(Qt::Checked);
        w.optMeerLijn->setChecked(true);
        w.cmdStart->click();
        EXPECT_EQ(t.meldingen.teksten().last(), "\r\nKlaar met mengen en husselen van de lijnen A,B.\r\n");
        EXPECT_TRUE(w.cmdResetAll->isEnabled());
        EXPECT_FALSE(w.TekenLijnPa().isNull());
        w.cmdHussNaarRE->click();
    }));
    ASSERT_TRUE(getoond);
    const QStringList na = HsBord(t.st);
    EXPECT_NE(na, voor);
    EXPECT_EQ(na.size(), voor.size());
    // Mixed: line A holds players that sat in line B before.
    QStringList spelersA, spelersBvoor;
    for (const QString& r : na)
        if (r.startsWith('A')) spelersA << r.section(':', 1);
    for (const QString& r : voor)
        if (r.startsWith('B')) spelersBvoor << r.section(':', 1);
    bool uitB = false;
    for (const QString& s : spelersA) uitB = uitB || spelersBvoor.contains(s);
    EXPECT_TRUE(uitB);
    auto* reset = f.findChild<QPushButton*>("cmdHusselReset");
    ASSERT_TRUE(reset);
    EXPECT_TRUE(reset->isEnabled());
    cmdHusselReset_Click(f, t.st);
    EXPECT_EQ(HsBord(t.st), voor);
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
}

// The member keys of a board row's two players.
QString HsSleutels(const Staat& st, int rij) {
    QStringList k;
    for (int c : {3, 5}) {
        const int n = modAlgemeen::LabelNummer(st.BordTabel(rij, c));
        k << QString::number(n > 0 ? afmelding::HaalIdUitTekst(st.lblN[static_cast<size_t>(n)].tekst) : 0);
    }
    return k.join(" - ");
}

// The shuffle written onto the board is what the board shows: a drag afterwards keeps it, and
// the transfer writes it.
TEST(frmHusselen, VerwerktBordBlijftBijSlepenEnWordtOvergedragen) {
    DemoStaat t(QStringLiteral("Demo indeling"));
    frmMain f(t.st);
    f.Form_Load();
    ASSERT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
    const QString a1Voor = HsSleutels(t.st, 1);
    t.st.toeval.seed(3);
    ASSERT_TRUE(cmdHusselen_Click(f, t.st, [&](QDialog& d) {
        auto& w = static_cast<frmHusselen&>(d);
        w.show();
        for (int i = 0; i < w.lstLijn->count(); ++i) w.lstLijn->item(i)->setCheckState(Qt::Checked);
        w.cmdStart->click();
        w.cmdHussNaarRE->click();
    }));
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
    const QString a1 = HsSleutels(t.st, 1);
    ASSERT_NE(a1, a1Voor);  // the seed moves A1's pair
    // An available player parked in A1's auxiliary place.
    int vrij = 0;
    for (size_t n = 1; n < t.st.lblN.size() && !vrij; ++n)
        if (!t.st.lblN[n].opBord) vrij = static_cast<int>(n);
    ASSERT_GT(vrij, 0);
    f.LabelOpBord(vrij, modBord::SlotLinks(t.st, 2) + 2, modBord::SlotBoven(t.st, 1) + 1);
    EXPECT_EQ(t.st.BordTabel(1, 2), "lbl" + QString::number(vrij));
    EXPECT_EQ(HsSleutels(t.st, 1).toStdString(), a1.toStdString());
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
    // "Klaar" ends the schema step: then the seating is written.
    if (frmSchemaWijz* schemas = cmdSchemaWijz_Click(f, t.st)) {
        schemas->beeindigProgramma = [] {};
        schemas->cmdEindeOpzetten_Click();
    }
    const QStringList regels = tlm::LeesRegels(t.pad("Zittingen/Demo indeling/Spelers.txt")).value();
    EXPECT_TRUE(regels.contains("A01 " + a1)) << regels.join('|').toStdString();

    // "Reset husselen" shows the board of before the shuffle again.
    cmdHusselReset_Click(f, t.st);
    EXPECT_EQ(HsSleutels(t.st, 1).toStdString(), a1Voor.toStdString());
    EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &f) w->close();
}

// Lines of the given sizes on the board, every pair of two registered players.
void HsLijnen(TestStaat& t, const std::vector<int>& maten) {
    QStringList rijen;
    int label = 0;
    for (size_t n = 0; n < maten.size(); ++n) {
        t.st.lstLijn << QString(QChar(65 + static_cast<int>(n)));
        for (int j = 1; j <= maten[n]; ++j) {
            t.st.lblN.push_back(Naamlabel{QString("S #1#Gr01- #2#%1 #3#1").arg(100001 + label++)});
            t.st.lblN.push_back(Naamlabel{QString("S #1#Gr01- #2#%1 #3#1").arg(100001 + label++)});
            rijen << QString("%1%2|+|lbl%3|lbl%4|").arg(QChar(65 + static_cast<int>(n))).arg(j).arg(label - 1).arg(label);
        }
        rijen << "|||";
    }
    VulBord(t.st, rijen);
    t.st.NaamPerSpeler.assign(200000, QString());
}

TEST(frmHusselen, GeweigerdMengenLaatDeLijnenZoalsZeWaren) {
    TestStaat t;
    HsLijnen(t, {10, 11, 2});
    frmHusselen w(t.st);
    w.show();
    const QString rapport = w.txt3->toPlainText();
    for (int i = 0; i < 3; ++i) w.lstLijn->item(i)->setCheckState(Qt::Checked);
    w.optMeerLijn->setChecked(true);
    w.cmdStart->click();
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("In sommige lijnen zitten te weinig paren"));
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(w.txt3->toPlainText(), rapport);
    for (int j = 1; j <= 10; ++j) EXPECT_EQ(w.lijnen().lijnPa[1][static_cast<size_t>(j)].wasPaar, QString::number(j));
    // Accepting writes the unchanged seating back.
    w.cmdHussNaarRE->click();
    EXPECT_EQ(t.st.BordTabel(1, 1), "A1");
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl1");
}

// Every pair number of the shuffle picture reads on its box: within each box the text
// differs clearly from the box's own shade, also on the near-white boxes of the high pair
// numbers of lines A and B.
TEST(frmHusselen, PaarnummersLeesbaarOpHunVak) {
    TestStaat t;
    HsLijnen(t, {12, 12, 12});
    frmHusselen w(t.st);
    w.show();
    const QImage beeld = w.TekenLijnPa().toImage();
    const auto helder = [](QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); };
    constexpr double px = 4.0;
    for (int n = 1; n <= 3; ++n)
        for (int j = 1; j <= 12; ++j) {
            const QRect vak(static_cast<int>(((j - 1) * 3.6 + 10) * px) + 2, static_cast<int>(((n - 1) * 12.0 + 3) * px) + 2,
                            static_cast<int>(3.6 * px) - 4, static_cast<int>(4 * px) - 4);
            const double grond = helder(beeld.pixel(vak.topLeft()));
            double verschil = 0;
            for (int y = vak.top(); y <= vak.bottom(); ++y)
                for (int x = vak.left(); x <= vak.right(); ++x) verschil = std::max(verschil, std::abs(helder(beeld.pixel(x, y)) - grond));
            EXPECT_GT(verschil, 100) << "lijn " << n << " paar " << j;
        }
}

// "Reset husselen" and "Reset Plinto" put back a board kept before: it names its players by
// their name labels. Once the labels are made anew ("Wijzigen" of the member groups, fewer
// groups chosen) they are other players: nothing is put back, with a word, and the board the
// user fetched since stays.
TEST(frmHusselen, TerugzettenNaNieuweNamen) {
    for (const bool plinto : {false, true}) {
        SCOPED_TRACE(plinto ? "Reset Plinto" : "Reset husselen");
        DemoStaat t(QStringLiteral("Demo indeling"));
        frmMain f(t.st);
        f.show();
        f.Form_Load();
        ASSERT_GT(t.st.BordTabel.N(), 10);
        if (plinto) {
            f.toonPlinto = [](QDialog& d) { d.reject(); };
            ASSERT_TRUE(cmdNaarPlinto_Click(f, t.st));
        } else {
            ASSERT_TRUE(cmdHusselen_Click(f, t.st, [](QDialog&) {}));
        }
        f.findChild<QPushButton*>("cmdVolgorde")->click();  // "Wijzigen", answered OK
        auto* lijst = f.findChild<QListWidget*>("lstB");
        for (int i = 1; i < lijst->count(); ++i) lijst->item(i)->setCheckState(Qt::Unchecked);
        f.findChild<QPushButton*>("LBakkoord")->click();
        f.findChild<QPushButton*>("cmdHaalParen")->click();
        const QStringList nu = HsBord(t.st);
        t.meldingen.getoond.clear();
        if (plinto) cmdPlintoReset_Click(f, t.st);
        else cmdHusselReset_Click(f, t.st);
        ASSERT_EQ(t.meldingen.teksten().size(), 1);
        EXPECT_TRUE(t.meldingen.teksten().first().contains("opnieuw opgehaald")) << t.meldingen.teksten().first().toStdString();
        EXPECT_EQ(HsBord(t.st), nu);
        EXPECT_EQ(BordAfwijkingen(t.st, *f.bord()), "");
        EXPECT_FALSE(f.findChild<QPushButton*>(plinto ? "cmdPlintoReset" : "cmdHusselReset")->isEnabled());
    }
}

}  // namespace frmhusselen_test
