// The result window by direction, its club correction and the best-pairs dialog, driven
// offscreen on a session of two lines.

#include "frmUitslagNZ.h"

#include "Opnamevlak.h"
#include "Printen.h"
#include "TestOmgeving.h"
#include "UitslagVensterHulp.h"
#include "Vensteropener.h"
#include "diaUitslagAltern.h"
#include "frmMain.h"
#include "frmUitslagNZcorr.h"
#include "modAlgemeen_Spelers.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace frmuitslagnz_test {

namespace {

class frmUitslagNZTest : public ::testing::Test {
protected:
    // A Dutch machine: its decimal sign is a comma.
    talmoro::Landinstelling nl{"nl_NL"};
    void SetUp() override {
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Wisselbeker";
        QDir().mkpath(st.ZittingenMap + "/Wisselbeker");
        st.ZittingTitel = "Wisselbeker";
        st.ZittingDatum = "05-03-2024";
        st.LijnTabel.maak(3, 15);
        const char* lijnen[] = {"", "A", "B", "C"};
        const char* paren[] = {"", "6", "4", "0"};
        for (int i = 1; i <= 3; ++i) {
            st.LijnTabel(i, 2) = QLatin1String(lijnen[i]);
            st.LijnTabel(i, 3) = QLatin1String(paren[i]);
        }
        st.PaarTabel.maak(3, 6);
        // Row 7 is a pair without players, to show how the correction window lists it.
        Schrijf({R("A1", "55,5"), R("A2", "52,25"), R("A3", "60"), R("A4", "47,75"), R("A5", "44,5"),
                 R("A6", "40"), R("B1", "50"), R("B2", "51", "0 - 0"), R("B3", "49")});
    }
    static QString R(const QString& paar, const QString& score, const QString& spelers = "101 - 102") {
        return QStringLiteral("\"1\",\"1\",\"%1\",\"%2\",\"%3\",\"24\",\"\"").arg(paar, spelers, score);
    }
    void Schrijf(const QStringList& regels) {
        QFile f(st.ZittingenMap + "/Wisselbeker/PercZit.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((regels.join("\r\n") + "\r\n").toLatin1());
    }
    static double Y(const tlm::Opnamevlak& v, const QString& tekst) {
        const auto* t = v.zoekTekst(tekst);
        return t ? t->y : -1;
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    tlm::TestPrinterkeuze keuze;
};

// The title says which kind of result the session result file holds.
TEST_F(frmUitslagNZTest, TitelZegtWelkeUitslag) {
    {
        frmUitslagNZ venster(st, keuze);
        EXPECT_NE(venster.voorbeeld().zoekTekst("Zittinguitslag"), nullptr);
        EXPECT_EQ(venster.voorbeeld().zoekTekstMet("TopInt"), nullptr);
    }
    Schrijf({R("A1", "00055,500000"), R("A2", "00052,250000"), R("A3", "00060,000000"), R("A4", "00047,750000"),
             R("A5", "00044,500000"), R("A6", "00040,000000"), R("B1", "00050,000000"), R("B3", "00049,000000")});
    frmUitslagNZ venster(st, keuze);
    EXPECT_NE(venster.voorbeeld().zoekTekst("Zittinguitslag (TopInt)"), nullptr);
    EXPECT_NE(venster.voorbeeld().zoekTekst("60,00%"), nullptr);
}

// Without a printer the window's own PDF button makes the sheet shown a PDF (the printer's
// message pointed to a button the window did not have), named after the session's date.
TEST_F(frmUitslagNZTest, ZonderPrinterEenPdf) {
    st.DocumentenMap = ts.pad("Docs");
    st.ZittingDatum = "5-3-2024";
    keuze.geenPrinter = true;
    frmUitslagNZ venster(st, keuze);
    ASSERT_NE(venster.cmdPDF, nullptr);
    EXPECT_EQ(venster.cmdPDF->text(), "PDF maken ...");
    EXPECT_TRUE(venster.cmdPDF->isEnabled());
    const QString voorstel = ts.pad("Docs") + "/2024-03-05_Uitslag_NZ-OW_lijn-A.pdf";
    ts.env.meldingen.gekozenBestanden = {voorstel};
    EXPECT_EQ(venster.cmdPDF_Click(), voorstel);
    EXPECT_EQ(ts.env.meldingen.bestandVragen, QStringList{"Uitslag per richting opslaan als PDF|" + voorstel});
    QFile f(voorstel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_EQ(ts.env.meldingen.teksten().last(),
              "De uitslag per richting staat in het PDF-bestand:\r\n" + QDir::toNativeSeparators(voorstel));
}

TEST_F(frmUitslagNZTest, LadenEnKeuzes) {
    frmUitslagNZ venster(st, keuze);
    EXPECT_EQ(venster.windowTitle(), "Uitslag en gemiddelde percentages");
    EXPECT_EQ(venster.width(), 820);
    ASSERT_EQ(venster.cmbCCLijnen->count(), 2);
    EXPECT_EQ(venster.cmbCCLijnen->itemText(1), "B");
    ASSERT_EQ(venster.lstLijnen->count(), 2);
    EXPECT_EQ(venster.lstLijnen->item(1)->checkState(), Qt::Checked);
    EXPECT_FALSE(venster.lstLijnen->isEnabled());
    EXPECT_TRUE(venster.optLijnGem->isChecked());
    EXPECT_EQ(venster.optLijnGem->text(), "Bereken gemiddelde % van lijn A");
    EXPECT_FALSE(venster.fraSekse->isHidden());
    EXPECT_EQ(venster.ToonGemiddelden, 0);
    const auto& v = venster.voorbeeld();
    EXPECT_NE(v.zoekTekst("Lijn A  (Oneven paren)"), nullptr);
    EXPECT_NE(v.zoekTekst("60,00%"), nullptr);
    EXPECT_EQ(v.zoekTekst("Gemiddelde percentages per richting."), nullptr);

    // "Toon gemidd %": the shown line's averages (NZ 60, 55.5, 44.5; OW 52.25, 47.75, 40).
    venster.cmdToon->click();
    EXPECT_EQ(venster.ToonGemiddelden, 1);
    EXPECT_NE(venster.voorbeeld().zoekTekst("53,33333%"), nullptr);
    EXPECT_NE(venster.voorbeeld().zoekTekst("46,66667%"), nullptr);
    // Averages over the ticked lines: choosing the option hides them until asked again.
    venster.optTotGem->click();
    EXPECT_FALSE(venster.optLijnGem->isChecked());
    EXPECT_TRUE(venster.lstLijnen->isEnabled());
    EXPECT_EQ(venster.ToonGemiddelden, 0);
    venster.cmdToon->click();
    EXPECT_NE(venster.voorbeeld().zoekTekst("Lijn B:"), nullptr);
    EXPECT_NE(venster.voorbeeld().zoekTekst("Totaal Gemiddelde:"), nullptr);
    venster.lstLijnen->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(venster.voorbeeld().zoekTekst("Lijn B:"), nullptr);
    EXPECT_EQ(venster.voorbeeld().zoekTekst("---"), nullptr);

    // Another line.
    venster.cmbCCLijnen->setCurrentIndex(1);
    emit venster.cmbCCLijnen->activated(1);
    EXPECT_EQ(venster.optLijnGem->text(), "Bereken gemiddelde % van lijn B");
    EXPECT_NE(venster.voorbeeld().zoekTekst("Lijn B  (Even paren)"), nullptr);
    EXPECT_NE(venster.voorbeeld().zoekTekst("B02"), nullptr);

    // A gender view: no member records, so no pair passes.
    venster.optSekse1->click();
    EXPECT_NE(venster.voorbeeld().zoekTekst("Zittinguitslag  (beste herenparen)"), nullptr);
    EXPECT_EQ(venster.voorbeeld().zoekTekst("B01"), nullptr);
}

// The window is not modal and keeps the result of its own session. Once another session is
// the active one, no sheet is drawn, printed or corrected with that session's title, date and
// players over these figures; the sheet shown stays that of its own session.
TEST_F(frmUitslagNZTest, NaEenAndereZittingGeenNieuwBlad) {
    keuze.pdfMap = ts.pad("pdf");
    QDir().mkpath(keuze.pdfMap);
    frmUitslagNZ venster(st, keuze);
    int gecorrigeerd = 0;
    venster.toonModaal = [&gecorrigeerd](QDialog&) { ++gecorrigeerd; };
    venster.show();
    ASSERT_NE(venster.voorbeeld().zoekTekst("Wisselbeker"), nullptr);
    QDir().mkpath(st.ZittingenMap + "/Zomer");
    st.ActieveZitting = "Zomer";
    st.ZittingTitel = "Zomer";
    st.ZittingDatum = "12-07-2026";
    const QString melding =
        "Dit venster hoort bij zitting 'Wisselbeker', maar de actieve zitting is nu 'Zomer'.\n\nDe uitslag wordt niet "
        "opnieuw getekend of geprint. Sluit het venster en open het opnieuw voor de actieve zitting.";
    venster.cmdToon->click();
    EXPECT_EQ(ts.env.meldingen.teksten().value(ts.env.meldingen.teksten().size() - 1), melding);
    EXPECT_EQ(venster.voorbeeld().zoekTekst("Zomer"), nullptr);
    EXPECT_EQ(venster.voorbeeld().zoekTekst("12-07-2026 (uit TLM)"), nullptr);
    EXPECT_NE(venster.voorbeeld().zoekTekst("Wisselbeker"), nullptr);
    venster.optSekse2->click();
    EXPECT_EQ(venster.voorbeeld().zoekTekst("Zomer"), nullptr);
    EXPECT_FALSE(venster.cmdPrint_Click());
    EXPECT_TRUE(keuze.bestanden.isEmpty());
    venster.cmdClubCorr->click();
    EXPECT_EQ(gecorrigeerd, 0);
    EXPECT_EQ(ts.env.meldingen.teksten().count(melding), 4);
    // Back on its own session the window draws again.
    st.ActieveZitting = "Wisselbeker";
    st.ZittingTitel = "Wisselbeker";
    st.ZittingDatum = "05-03-2024";
    venster.cmdToon->click();
    EXPECT_NE(venster.voorbeeld().zoekTekst("Wisselbeker"), nullptr);
    EXPECT_TRUE(venster.cmdPrint_Click());
}

TEST_F(frmUitslagNZTest, ClubcorrectieVerplaatstHetPaar) {
    frmUitslagNZ venster(st, keuze);
    int geopend = 0;
    venster.toonModaal = [&](QDialog& d) {
        auto& c = dynamic_cast<frmUitslagNZcorr&>(d);
        ++geopend;
        EXPECT_EQ(c.windowTitle(), "Corrigeer paar voor de juiste club");
        EXPECT_EQ(c.height(), 576);
        ASSERT_EQ(c.chkX.size(), 10u);
        if (geopend == 1) {
            // Line bands over the whole list; the shading alternates across them.
            QStringList banden;
            for (const auto& b : c.banden()) banden << (b.lijn.isEmpty() ? QString::number(b.y) : b.lijn);
            EXPECT_EQ(banden, (QStringList{"Lijn A", "20", "52", "84", "Lijn B", "136", "168"}));
            EXPECT_EQ(c.lblN[8]->text(), "Afwezig ");
            EXPECT_TRUE(c.lblN[8]->alignment() & Qt::AlignRight);
            EXPECT_EQ(c.lbl1[3]->text(), " A3");
            EXPECT_TRUE(c.chkX[3]->isChecked());
            EXPECT_FALSE(c.chkY[3]->isChecked());
            EXPECT_FALSE(c.chkY[3]->isEnabled());
            EXPECT_TRUE(c.chkY[4]->isChecked());
            c.chkX[3]->click();   // pair A3 belongs to club Y
            EXPECT_TRUE(c.chkY[3]->isChecked());
        } else {
            // The correction is kept while the result window stays open.
            EXPECT_FALSE(c.chkX[3]->isChecked());
            EXPECT_TRUE(c.chkY[3]->isChecked());
        }
        c.cmdTerug->click();
    };
    venster.cmdClubCorr_Click();
    EXPECT_EQ(venster.ClubIndeling()[3], "A0301");
    const auto& v = venster.voorbeeld();
    EXPECT_GT(Y(v, "A03"), Y(v, "Lijn A  (Even paren)"));
    // Ranked first among the even pairs, the odd pairs renumbered.
    EXPECT_EQ(v.tekstenInBand(1, Y(v, "A03") - 0.01, Y(v, "A03") + 0.01).front().tekst, "1");
    EXPECT_EQ(v.tekstenInBand(1, Y(v, "A01") - 0.01, Y(v, "A01") + 0.01).front().tekst, "1");
    venster.cmdClubCorr_Click();
    EXPECT_EQ(geopend, 2);
    // A new window starts from the pair numbers again.
    frmUitslagNZ opnieuw(st, keuze);
    EXPECT_EQ(opnieuw.ClubIndeling()[3], "A0310");
}

TEST_F(frmUitslagNZTest, BwsImportZonderGeslachtsfilter) {
    st.BWSimportZitting = 1;
    frmUitslagNZ venster(st, keuze);
    EXPECT_TRUE(venster.fraSekse->isHidden());
}

TEST_F(frmUitslagNZTest, NietBijCompetities) {
    st.CompetitieModus = 1;
    frmUitslagNZ venster(st, keuze);
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Niet bij Competities."});
    EXPECT_EQ(venster.cmbCCLijnen->count(), 0);
    EXPECT_FALSE(venster.cmdPrint->isEnabled());
    EXPECT_FALSE(venster.cmdPrint_Click());
    venster.cmdClubCorr_Click();
}

TEST_F(frmUitslagNZTest, ZonderUitslagBestand) {
    QFile::remove(st.ZittingenMap + "/Wisselbeker/PercZit.txt");
    frmUitslagNZ venster(st, keuze);
    EXPECT_EQ(ts.env.meldingen.teksten().size(), 1);
    EXPECT_NE(venster.voorbeeld().zoekTekst("Lijn A  (Even paren)"), nullptr);
    EXPECT_EQ(venster.voorbeeld().zoekTekst("1"), nullptr);
    venster.cmdToon->click();
    EXPECT_EQ(venster.voorbeeld().zoekTeksten("---").size(), 2u);
}

TEST_F(frmUitslagNZTest, Printen) {
    keuze.pdfMap = ts.pad("pdf");
    QDir().mkpath(keuze.pdfMap);
    frmUitslagNZ venster(st, keuze);
    keuze.annuleren = true;
    EXPECT_FALSE(venster.cmdPrint_Click());
    EXPECT_TRUE(keuze.bestanden.isEmpty());
    keuze.annuleren = false;
    EXPECT_TRUE(venster.cmdPrint_Click());
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_GT(QFile(keuze.bestanden[0]).size(), 500);
}

// The main window opens the result by direction (a second opening replaces the first) and
// gives the result windows the best-pairs dialog.
TEST_F(frmUitslagNZTest, VanuitHetHoofdvenster) {
    talmoro::frmMain f(st);
    f.zetPrinterkeuze(&keuze);
    f.toonModaal = [](QDialog& d) {
        if (auto* dia = qobject_cast<diaUitslagAltern*>(&d)) {
            dia->Combo1->setCurrentIndex(5);
            dia->OKButton->click();
        }
    };
    EXPECT_TRUE(f.opener().open("frmUitslagNZ", talmoro::Wijze::NietModaal));
    EXPECT_TRUE(f.opener().open("frmUitslagNZ", talmoro::Wijze::NietModaal));
    const auto vensters = f.findChildren<frmUitslagNZ*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(vensters.size(), 1);
    EXPECT_FALSE(vensters[0]->isHidden());
    EXPECT_EQ(vensters[0]->cmbCCLijnen->count(), 2);
    EXPECT_EQ(f.uitslagHulp().diaUitslagAltern(), 6);
    EXPECT_EQ(st.AantalBesteParenPerClub, 6);
}

// The demo club's played session by direction, with the names and genders of its members.
// With TLM_SCHERMAFDRUK set the window is saved there as a picture, to look at.
TEST(frmUitslagNZDemo, OpDeDemoclub) {
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    const QString club = QStringLiteral(TLM_BRONMAP) + "/demo/club";
    st.ZittingenMap = club + "/Zittingen";
    st.ActieveZitting = "Demo dinsdag";
    st.ZittingTitel = "Demo dinsdag";
    st.ClubNaam = "BC Demo";
    st.SpelersMap = club + "/TLMspelers";
    st.ZitdataBestand = st.ZittingenMap + "/Demo dinsdag/Zitdata.txt";
    st.SpelersBestand = st.ZittingenMap + "/Demo dinsdag/Spelers.txt";
    ASSERT_TRUE(modZitData::LeesZitdata(st));
    st.MaxParen = 8;
    ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
    ASSERT_TRUE(modAlgemeen::LeesSpelerNamen(st));
    EXPECT_TRUE(modAlgemeen::LeesSpelerGegevens(st));
    tlm::TestPrinterkeuze keuze;
    frmUitslagNZ venster(st, keuze);
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty()) << ts.env.meldingen.teksten().join(u'|').toStdString();
    ASSERT_EQ(venster.cmbCCLijnen->count(), 2);
    venster.cmdToon->click();
    const auto& v = venster.voorbeeld();
    const auto* a01 = v.zoekTekst("A01");
    ASSERT_NE(a01, nullptr);
    const auto rij = v.tekstenInBand(1, a01->y - 0.01, a01->y + 0.01);
    ASSERT_EQ(rij.size(), 4u);
    EXPECT_EQ(rij[2].tekst, modZitDefaults::PaarNaam(st, 1, 1));
    EXPECT_TRUE(rij[2].tekst.contains(" - ")) << rij[2].tekst.toStdString();
    EXPECT_NE(v.zoekTekst("Gemiddelde percentages per richting."), nullptr);
    // The demo's pairs are a woman and a man: every pair is a mixed pair.
    venster.optSekse3->click();
    EXPECT_NE(venster.voorbeeld().zoekTekst("A01"), nullptr);
    venster.optSekse1->click();
    EXPECT_EQ(venster.voorbeeld().zoekTekst("A01"), nullptr);
    venster.optSekse3->click();
    const QString afdruk = qEnvironmentVariable("TLM_SCHERMAFDRUK");
    if (!afdruk.isEmpty()) {
        venster.resize(venster.width(), 1000);
        venster.show();
        venster.grab().save(afdruk);
        venster.toonModaal = [&](QDialog& d) {
            d.show();
            d.grab().save(QString(afdruk).replace(".png", "-corr.png"));
        };
        venster.cmdClubCorr_Click();
        diaUitslagAltern dia(st);
        dia.show();
        dia.grab().save(QString(afdruk).replace(".png", "-altern.png"));
    }
}

TEST(diaUitslagAltern, BerekenAnnulerenEnSluiten) {
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    EXPECT_EQ(st.AantalBesteParenPerClub, 0);
    {
        diaUitslagAltern d(st);
        EXPECT_EQ(d.windowTitle(), "Alternatieve uitslag-opties");
        EXPECT_EQ(d.Combo1->currentText(), "3");
        EXPECT_EQ(d.Combo1->count(), 10);
        EXPECT_TRUE(d.Label1->text().contains("eigen ledengroep.\r\nOp die manier"));
        d.Combo1->setCurrentIndex(4);
        d.OKButton->click();
        EXPECT_EQ(st.AantalBesteParenPerClub, 5);
    }
    {
        diaUitslagAltern d(st);
        d.close();
        EXPECT_EQ(st.AantalBesteParenPerClub, 5);
    }
    {
        diaUitslagAltern d(st);
        d.cmdAnnuleren->click();
        EXPECT_EQ(st.AantalBesteParenPerClub, 0);
    }
}

}  // namespace

}  // namespace frmuitslagnz_test
