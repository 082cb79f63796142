#include "frmFQSmain.h"

#include "Document.h"
#include "Opstart.h"
#include "Schildervlak.h"
#include "modAlgemeen_Spelers.h"
#include "Opnamevlak.h"
#include "PdfBestand.h"
#include "Opmaakkeuring.h"
#include "ToetsLangeNamen.h"
#include "Toetsbestanden.h"
#include "Printen.h"
#include "ResultatenTestHulp.h"
#include "Voorbeeldvenster.h"
#include "frmFQSinvulForm.h"
#include "frmFQSthuis.h"
#include "frmToonLeiderPr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace frmfqsmain_test {

namespace {

using resultatentest::Gespeeld;

class FQSmainTest : public ::testing::Test {
protected:
    void SetUp() override {
        resultatentest::MaakLijnen(st, {{6, 6, 4, 6}});
        st.ContractenBestand = ts.pad("HandCtr.txt");
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Demo";
        st.DecimaalTeken = u',';
        ASSERT_TRUE(resultatentest::SchrijfBestand(
            st.ContractenBestand, {Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "", "C"),
                                   Gespeeld(1, 1, 3, 4, 1, "W", "3", "SA", "x", "-1"),
                                   Gespeeld(1, 1, 5, 6, 1, "N", "4", "H", "", "+1"),
                                   Gespeeld(1, 1, 1, 2, 2, "O", "2", "S", "", "C")}));
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    tlm::TestPrinterkeuze keuze;
};

TEST_F(FQSmainTest, OpenenZetWaardenEnSluitenZetTerug) {
    {
        frmFQSmain v(st, keuze);
        EXPECT_EQ(v.windowTitle(), "Frequentiestaten en Vestrel");
        EXPECT_EQ(st.AlleenRekenLijn, 1);
        EXPECT_EQ(st.RekenLijn, 1);
        EXPECT_EQ(v.gegevens().MaxSpelnummer, 24);
        EXPECT_EQ(v.lblMax->text(), "(Max=24)");
        EXPECT_EQ(v.opt1_1->text(), "Alle spellen van lijn A");
        EXPECT_TRUE(v.opt1_1->isChecked());
        EXPECT_FALSE(v.txtSpelnr->isEnabled());
        EXPECT_TRUE(v.chkSymbJa->isChecked());
        EXPECT_TRUE(v.optTaal0->isChecked());
        EXPECT_EQ(v.lblKrtTekens->text(), "Kaartkleuren: K,R,H,S,SA (Sans wordt N)");
        // No deal file: the deals stay off.
        EXPECT_FALSE(v.chkSVprinten->isEnabled());
        EXPECT_FALSE(v.chkSVprinten->isChecked());
        v.show();
        EXPECT_TRUE(v.fraLP->isVisible());
        v.Option2->setChecked(true);
        v.Option2_Click();
        EXPECT_TRUE(v.fraThuis->isVisible());
        EXPECT_FALSE(v.fraFreq->isVisible());
        v.cmdEinde_Click();
        EXPECT_EQ(st.AlleenRekenLijn, 0);
    }
    st.chkImpScores = 1;
    frmFQSmain v(st, keuze);
    v.show();
    EXPECT_FALSE(v.fraLP->isVisible());
}

TEST_F(FQSmainTest, OngeldigeSpelnummers) {
    frmFQSmain v(st, keuze);
    v.opt1_2->setChecked(true);
    v.opt1_Click(2);
    v.txtSpelnr->setText("0,30");
    v.VerwerkSpelnrs();
    EXPECT_EQ(st.LeesStatus, 1);
    ASSERT_FALSE(ts.env.meldingen.getoond.empty());
    const QString bereik = QStringLiteral(" (deze lijn heeft de spellen 1 t/m %1)").arg(v.gegevens().MaxSpelnummer);
    ASSERT_LT(v.gegevens().MaxSpelnummer, 30);
    EXPECT_EQ(ts.env.meldingen.getoond.back().tekst, "Geen geldige spelnummers opgegeven!\r\n\r\n  0" + bereik + "\r\n  30" + bereik);
    v.txtSpelnr->setText("3,2,5-9,12");
    ts.env.meldingen.getoond.clear();
    v.VerwerkSpelnrs();
    EXPECT_EQ(v.gegevens().GekozenSpelnummers, "-03--02--05--06--07--08--09--12-");
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
    // Typed with blanks and a semicolon: the same boards, without a word (before, "5-9;12" was
    // read as 5 to 912 and printed every board from 5 on).
    v.txtSpelnr->setText("3, 2 ,5 - 9;12");
    v.VerwerkSpelnrs();
    EXPECT_EQ(v.gegevens().GekozenSpelnummers, "-03--02--05--06--07--08--09--12-");
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
    // A board the line does not have and a text that is no board: said, the others used.
    v.txtSpelnr->setText("3,99,abc");
    v.VerwerkSpelnrs();
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(v.gegevens().GekozenSpelnummers, "-03-");
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond.back().tekst,
              "Niet alle opgegeven spelnummers worden gebruikt:\r\n\r\n  99" + bereik + "\r\n  abc (geen spelnummer)");
}

// "19-25" on a line of 21 boards: boards 19 to 21 are printed, and 22 to 25 are named as not
// in the line.
TEST_F(FQSmainTest, BereikVoorbijDeLijnNoemtDeSpellenErbuiten) {
    resultatentest::MaakLijnen(st, {{6, 7, 3, 7}});
    frmFQSmain v(st, keuze);
    ASSERT_EQ(v.gegevens().MaxSpelnummer, 21);
    const QString bereik = QStringLiteral(" (deze lijn heeft de spellen 1 t/m 21)");
    v.opt1_2->setChecked(true);
    v.opt1_Click(2);
    v.txtSpelnr->setText("19-25");
    v.VerwerkSpelnrs();
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(v.gegevens().GekozenSpelnummers, "-19--20--21-");
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond.back().tekst,
              "Niet alle opgegeven spelnummers worden gebruikt:\r\n\r\n  19-25: de spellen 22 t/m 25 horen niet bij de lijn" + bereik);
}

TEST_F(FQSmainTest, FrequentiestatenEnLeiders) {
    frmFQSmain v(st, keuze);
    QStringList titels;
    int paginas = 0;
    QStringList leiders;
    v.toonModaal = [&](QDialog& d) {
        titels << d.windowTitle();
        if (auto* vb = qobject_cast<tlm::Voorbeeldvenster*>(&d)) paginas = vb->aantalPaginas();
        if (auto* lp = qobject_cast<frmToonLeiderPr*>(&d)) {
            tlm::Opnamevlak o;
            tlm::TekenDocument(lp->document(), o);
            leiders = o.tekstregels();
        }
    };
    v.cmdAfdrukFS_Click();
    EXPECT_EQ(titels, QStringList{"Afdrukvoorbeeld van frequentiestaten uit het Rekenprogramma"});
    EXPECT_EQ(v.gegevens().veld(1, 1, modFrequentie::kContractNZ), "4H  C");
    // Three rows a board: 8 tables a page, 24 boards.
    EXPECT_EQ(paginas, 3);
    v.cmdLP_Click();
    EXPECT_EQ(titels.last(), "Toon/print Leider-prestaties");
    EXPECT_TRUE(leiders.contains("Lijn A"));
    EXPECT_TRUE(leiders.contains("A01a"));
    EXPECT_TRUE(leiders.contains("A05a"));
    EXPECT_TRUE(leiders.contains("A02a"));
    EXPECT_TRUE(leiders.contains("A04b"));
}

TEST_F(FQSmainTest, ScorekaartjesEnInvullijst) {
    frmFQSmain v(st, keuze);
    int kaartPaginas = -1;
    int vellen = -1;
    QString uitleg;
    v.toonModaal = [&](QDialog& d) {
        if (auto* t = qobject_cast<frmFQSthuis*>(&d)) kaartPaginas = t->indeling().aantalPaginas;
        if (auto* f = qobject_cast<frmFQSinvulForm*>(&d)) {
            EXPECT_EQ(f->cmbAantRo->currentText(), "6");
            EXPECT_EQ(f->cmbSppr->currentText(), "4");
            f->txtKopieen->setValue(3);
            vellen = f->cmdPrinten_Click();
        }
        if (auto* u = qobject_cast<frmFQSuitleg*>(&d)) uitleg = u->windowTitle();
    };
    v.Option2->setChecked(true);
    v.Option2_Click();
    v.cmdThuisFS_Click();
    EXPECT_EQ(kaartPaginas, 6);   // 24 boards, four a page
    QTemporaryDir pdf;
    keuze.pdfMap = pdf.path();
    v.cmdToonPrintInvul_Click();
    EXPECT_EQ(vellen, 3);   // three copies, three sheets
    EXPECT_EQ(keuze.bestanden.size(), 3);
    v.cmdUitleg_Click();
    EXPECT_EQ(uitleg, "Toelichting");
    EXPECT_TRUE(frmFQSuitleg::Tekst().endsWith("vervallen de laagste contracten.\r\n\r\n"));
}

TEST_F(FQSmainTest, InvullijstGeannuleerdPrintNiets) {
    tlm::TestPrinterkeuze k;
    k.annuleren = true;
    frmFQSinvulForm f(k);
    EXPECT_EQ(f.cmdPrinten_Click(), 0);
}

}  // namespace

}  // namespace frmfqsmain_test

namespace frmfqsmain_test {

namespace {

// The demo club: the frequency tables of "Demo dinsdag" with its deals. With TLM_BEELDMAP
// set, the first page of each document is saved there as a picture to look at.
void FqBewaar(tlm::Document& doc, const QString& naam) {
    const QString map = qEnvironmentVariable("TLM_BEELDMAP");
    if (!map.isEmpty()) tlm::PaginaAfbeelding(doc, 1, 4.0).save(map + u'/' + naam + QStringLiteral(".png"));
}

void FqKopieer(const QString& van, const QString& naar) {
    QDir().mkpath(naar);
    for (const QFileInfo& i : QDir(van).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (i.isDir()) FqKopieer(i.filePath(), naar + u'/' + i.fileName());
        else QFile::copy(i.filePath(), naar + u'/' + i.fileName());
    }
}

TEST(FQSdemo, DemoDinsdag) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    FqKopieer(QStringLiteral(TLM_BRONMAP "/demo/club"), ts.map.path());
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), ts.pad("Schemas.txt"));
    talmoro::ZetProgrammaMappen(st, ts.map.path());
    ASSERT_TRUE(talmoro::KiesZitting(st, "Demo dinsdag"));
    EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(st));
    st.cmbUitvLijn = QStringList{"A", "B"};
    st.UitvLijn = 1;
    st.ClubNaam = "Bridgeclub De Demo";
    tlm::TestPrinterkeuze keuze;
    frmFQSmain v(st, keuze);
    EXPECT_TRUE(v.chkSVprinten->isChecked());   // the session has deal files
    int paginas = 0;
    v.toonModaal = [&](QDialog& d) {
        if (auto* vb = qobject_cast<tlm::Voorbeeldvenster*>(&d)) {
            paginas = vb->aantalPaginas();
            vb->show();
            const QString map = qEnvironmentVariable("TLM_BEELDMAP");
            if (!map.isEmpty()) vb->grab().save(map + QStringLiteral("/frmFQSafdrukken.png"));
        }
        if (auto* t = qobject_cast<frmFQSthuis*>(&d)) {
            EXPECT_GT(t->indeling().aantalPaginas, 0);
            FqBewaar(*t->document(), "frmFQSthuis");
        }
        if (auto* lp = qobject_cast<frmToonLeiderPr*>(&d)) FqBewaar(lp->document(), "frmToonLeiderPr");
        if (auto* f = qobject_cast<frmFQSinvulForm*>(&d)) FqBewaar(f->document(), "frmFQSinvulForm");
    };
    v.cmdAfdrukFS_Click();
    // 21 boards of 4 tables: with deals 6 tables a page.
    EXPECT_EQ(paginas, 4);
    const auto o = v.afdrukOpties();
    auto doc = FQSafdrukken::MaakDocument(st, v.gegevens(), o, FQSafdrukken::BepaalIndeling(st, v.gegevens(), o));
    FqBewaar(*doc, "frequentiestaat");
    tlm::Opnamevlak rec;
    tlm::TekenDocument(*doc, rec, 1, 1);
    EXPECT_NE(rec.zoekTekst("Lijn A   Spel 1"), nullptr);
    EXPECT_NE(rec.zoekTekst("N / Niem"), nullptr);
    EXPECT_NE(rec.zoekTekst("B1064"), nullptr);   // North's spades of board 1 in Dutch letters
    v.cmdLP_Click();
    v.Option2->setChecked(true);
    v.Option2_Click();
    v.opt3x1->setChecked(true);
    v.cmdThuisFS_Click();
    v.cmdToonPrintInvul_Click();
    const QString map = qEnvironmentVariable("TLM_BEELDMAP");
    if (!map.isEmpty()) {
        v.show();
        v.grab().save(map + QStringLiteral("/frmFQSmain.png"));
    }
}

// The frequency sheets (with and without the deals, and as the PDF per line), the declarer
// performances, the home-bridge score cards in both layouts and the fill-in form, each for
// the demo session under the long session name, with the long names of the register and the
// club: no two texts over each other, none over a rule or past the paper.
// With TLM_BEELDMAP naming a folder, the first page of a recording as a PDF there, to look at.
void BewaarBeeldVan(const tlm::Opnamevlak& v, const char* naam) {
    const QString map = qEnvironmentVariable("TLM_BEELDMAP");
    if (map.isEmpty()) return;
    tlm::OpnameDocument doc(v);
    static_cast<void>(tlm::SchrijfPdf(map + u'/' + QString::fromLatin1(naam) + QStringLiteral(".pdf"), doc, {.maakMap = true}));
}

std::string FqFouten(tlm::Document& doc, const tlm::toets::Naamkeuring& namen = {}) {
    tlm::Opnamevlak v;
    tlm::TekenDocument(doc, v);
    return talmoro::toets::Opmaakfouten(v, namen);
}

TEST(FQSdemo, OpmaakMetLangeNamen) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), ts.map.path());
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), ts.pad("Schemas.txt"));
    const QString zitting = tlm::toets::LangeZittingnaam();
    tlm::toets::KopieerMap(ts.pad("Zittingen/Demo dinsdag"), ts.pad("Zittingen/" + zitting));
    talmoro::ZetProgrammaMappen(st, ts.map.path());
    ASSERT_TRUE(talmoro::KiesZitting(st, zitting));
    ASSERT_TRUE(talmoro::toets::ZetLangeNamen(st));
    st.cmbUitvLijn = QStringList{"A", "B"};
    st.UitvLijn = 1;
    tlm::TestPrinterkeuze keuze;
    frmFQSmain v(st, keuze);
    QStringList gezien;
    v.toonModaal = [&](QDialog& d) {
        if (auto* t = qobject_cast<frmFQSthuis*>(&d)) {
            gezien << "thuis";
            EXPECT_EQ(FqFouten(*t->document()), "");
        }
        if (auto* lp = qobject_cast<frmToonLeiderPr*>(&d)) {
            gezien << "leiders";
            EXPECT_EQ(FqFouten(lp->document()), "");
        }
        if (auto* f = qobject_cast<frmFQSinvulForm*>(&d)) {
            gezien << "invul";
            EXPECT_EQ(FqFouten(f->document()), "");
        }
    };
    for (bool spelverdelingen : {true, false}) {
        SCOPED_TRACE(spelverdelingen);
        v.chkSVprinten->setChecked(spelverdelingen);
        v.cmdAfdrukFS_Click();
        const auto o = v.afdrukOpties();
        auto doc = FQSafdrukken::MaakDocument(st, v.gegevens(), o, FQSafdrukken::BepaalIndeling(st, v.gegevens(), o));
        // Beside the deals the sheet names each pair by infix and surname.
        EXPECT_EQ(FqFouten(*doc, {.korteVorm = spelverdelingen}), "");
        // The heading gives the session and the club the room of its band after the board's
        // title: both whole (they were cut to "...zitti..." at 6 points beside 66 mm of
        // empty band), neither smaller than the floor, apart and within the band.
        tlm::Opnamevlak kop;
        tlm::TekenDocument(*doc, kop, 1, 1);
        const tlm::Tekenopdracht* z = kop.zoekTekst(zitting);
        const tlm::Tekenopdracht* c = kop.zoekTekst(st.ClubNaam);
        const tlm::Tekenopdracht* titel = kop.zoekTekst(QStringLiteral("Lijn A   Spel 1"));
        ASSERT_NE(z, nullptr) << tlm::toets::Teksten(kop).toStdString();
        ASSERT_NE(c, nullptr) << tlm::toets::Teksten(kop).toStdString();
        ASSERT_NE(titel, nullptr);
        EXPECT_GE(z->lettertype.punten, 7.0);
        EXPECT_GE(c->lettertype.punten, 7.0);
        EXPECT_GT(z->links, titel->rechts());
        EXPECT_LT(z->rechts(), c->links);
        EXPECT_LE(c->rechts(), 200.0);
        BewaarBeeldVan(kop, spelverdelingen ? "fqs_kop_spelverdeling" : "fqs_kop");
    }
    v.cmdLP_Click();
    v.Option2->setChecked(true);
    v.Option2_Click();
    for (bool drieBijEen : {false, true}) {
        SCOPED_TRACE(drieBijEen);
        (drieBijEen ? v.opt3x1 : v.opt2x2)->setChecked(true);
        v.cmdThuisFS_Click();
    }
    v.cmdToonPrintInvul_Click();
    EXPECT_EQ(gezien, QStringList({"leiders", "thuis", "thuis", "invul"}));
    for (int lijn = 1; lijn <= 2; ++lijn) {
        SCOPED_TRACE(lijn);
        auto pdf = FQSafdrukken::MaakPdfDocument(st, lijn);
        ASSERT_NE(pdf, nullptr);
        // The demo session has its deals: the PDF prints them, each pair by its surnames.
        EXPECT_EQ(FqFouten(*pdf, {.korteVorm = true}), "");
    }
}

}  // namespace

}  // namespace frmfqsmain_test
