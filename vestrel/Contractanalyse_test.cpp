#include "Contractanalyse.h"

#include "BwsBestand.h"
#include "Contractgrafiek.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "VestrelProef.h"
#include "frmCtrAnalyse.h"
#include "frmMain.h"
#include "modLeesNBBzittingen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace contractanalyse_test {

using vestrelproef::ProefOmgeving;

// Line A (id 3, 14 pairs) and line B (id 5, 14 pairs and a dummy): the declaring rows carry
// the contract, the opponents' rows "-". Lines are read by their id, not their place.
struct Analyse : ProefOmgeving {
    Analyse() {
        QDir().mkpath(st.TempMap);
        st.ZittingBestand = st.TempMap + "/S.ses";
        st.LijnLijst << "A                   3         2" << "B                   5         2";
        st.ZittingTekst = " 3 2 Voorjaar";
        st.ZittingDatum = "15-mrt-2008";
        EXPECT_TRUE(platform::MaakSqliteBestand(st.ZittingBestand,
                                                "[lijnen] id|letter|paren|WT\n3|A|14|0\n5|B|14|1\n"
                                                "[SpelTabel] lijn|spel|richting|contract|resultaat|mp\n"
                                                "3|1|NZ|4H|=|10\n3|1|OW|-||4\n"
                                                "3|2|OW|4H x|=|7.5\n3|2|NZ|-||4.5\n"
                                                "3|3|NZ|4H|+1|12\n"
                                                "3|4|NZ|3SA|-1|2\n"
                                                "3|5|NZ|PAS||6\n3|6|NZ|?||0\n3|7|NZ|2K|-7|0\n"
                                                "5|1|OW|3SA|=|\n1|1|NZ|7SA|=|2\n"));
    }
    const QString titel = "NZ en OW-contracten in deze spellen";
};

TEST(Contractanalyse, ContractEnResultaatcodes) {
    struct Geval {
        const char* tekst;
        bool ok;
        int strain, level;
    };
    for (const Geval& g : std::vector<Geval>{{"4H", true, 3, 4}, {"4H x", true, 3, 4}, {"4Hx", true, 3, 4},
                                             {"3SA", true, 5, 3}, {"3SA xx", true, 5, 3}, {"1K", true, 1, 1},
                                             {"7S", true, 4, 7}, {"-", false, 0, 0}, {"PAS", false, 0, 0},
                                             {"?", false, 0, 0}, {"8H", false, 0, 0}, {"4N", false, 0, 0}}) {
        int s = 0, l = 0;
        EXPECT_EQ(g.ok, contractanalyse::LeesContract(g.tekst, &s, &l)) << g.tekst;
        if (g.ok) EXPECT_EQ(std::make_pair(g.strain, g.level), std::make_pair(s, l)) << g.tekst;
    }
    for (const auto& [tekst, r] : std::vector<std::pair<const char*, int>>{
             {"-6", 1}, {"-1", 6}, {"=", 7}, {"C", 7}, {"+1", 8}, {"+6", 13}, {"-7", 0}, {"", 0}, {"x", 0}})
        EXPECT_EQ(r, contractanalyse::LeesResultaat(tekst)) << tekst;
    EXPECT_EQ(" C", tlm::ResultaatCode(7));
    EXPECT_EQ("-6", tlm::ResultaatCode(1));
}

TEST(Contractanalyse, Rasterstap) {
    for (const auto& [H, stap] : std::vector<std::pair<double, int>>{
             {50, 20}, {50.01, 15}, {90, 15}, {90.5, 10}, {120, 10}, {190, 5}, {190.01, 2}})
        EXPECT_EQ(stap, tlm::GrafiekStap(H)) << H;
}

TEST(Contractanalyse, TellenAlleLijnenEnEenLijn) {
    Analyse a;
    const auto alle = contractanalyse::TelContracten(a.st, "Alle");
    ASSERT_TRUE(alle.gelezen);
    EXPECT_FALSE(alle.EenLijnGekozen);
    EXPECT_EQ(2, alle.AantalCtr[3][4][7]);   // "4H" and "4H x" made
    EXPECT_EQ(1, alle.AantalCtr[3][4][8]);
    EXPECT_EQ(3, alle.AantalCtr[3][4][14]);
    EXPECT_EQ(1, alle.AantalCtr[5][3][6]);
    EXPECT_EQ(1, alle.AantalCtr[5][3][7]);
    EXPECT_EQ(0, alle.AantalCtr[4][3][14]);  // no-trump never under spades
    EXPECT_EQ(0, alle.AantalCtr[1][2][14]);  // seven down has no code
    EXPECT_EQ(1, alle.AantalCtr[5][7][7]);   // a line that is not in the list still counts for all
    EXPECT_EQ(3, alle.MaxAantal);

    const auto a1 = contractanalyse::TelContracten(a.st, "A");
    EXPECT_TRUE(a1.EenLijnGekozen);
    EXPECT_EQ(3, a1.LijnId);
    EXPECT_EQ(12, a1.top());
    EXPECT_EQ(0, a1.AantalCtr[5][3][7]);
    EXPECT_EQ(0, a1.AantalCtr[5][7][14]);   // the row of the line with id 1 is not line A's
    EXPECT_FLOAT_EQ(17.5f, a1.MpCtr[3][4][7]);
    // The whole-number sum: 10, then 17.5 rounds to 18, then 30.
    EXPECT_FLOAT_EQ(30.f, a1.MpCtr[3][4][14]);
    EXPECT_EQ(2, a1.Richting[3][4][1]);
    EXPECT_EQ(1, a1.Richting[3][4][2]);

    const auto b = contractanalyse::TelContracten(a.st, "B");
    EXPECT_EQ(5, b.LijnId);
    EXPECT_EQ(10, b.top());   // 14 pairs less the dummy
    EXPECT_EQ(1, b.AantalCtr[5][3][7]);
    EXPECT_FLOAT_EQ(0.f, b.MpCtr[5][3][7]);   // an empty mp counts 0

    const QString m = contractanalyse::RichtingOverzicht(a1);
    EXPECT_TRUE(m.startsWith("In welke richting zitten de contracten?\r\n\r\nBij de deelscores:\r\n\tKleur\tNZ\tOW\r\n\t1K \t\t\r\n"));
    EXPECT_TRUE(m.contains("\t4H \tx\tx\r\n"));
    EXPECT_TRUE(m.contains("\t3SA\tx\t\r\n"));
    // The directions count every row of a contract, whatever its result (2K seven down).
    EXPECT_TRUE(m.contains("\t2K \tx\t\r\n"));
    EXPECT_TRUE(m.contains("\t\t---------------\r\n\t\t1\t0\r\n\r\nBij de manches:"));
    EXPECT_TRUE(m.contains("\t\t----------------\r\n\t\t2\t1\r\n\r\nBij de slems:"));
    EXPECT_TRUE(m.endsWith("\t7SA\t\t\r\n\t\t----------------\r\n\t\t0\t0"));
}

TEST(Contractanalyse, PaginaAlleLijnenEenLijnEnButler) {
    Analyse a;
    modLeesNBBzittingen::MaakZittingTitel(a.st);
    EXPECT_EQ("Voorjaar  R-3  Z-2  15-mrt-08", contractanalyse::SessieKop(a.st));
    const double Hf = 150;
    {
        const auto t = contractanalyse::TelContracten(a.st, "Alle");
        tlm::Opnamevlak v;
        contractanalyse::TekenAnalyse(v, a.st, t, 270, Hf);
        EXPECT_NE(nullptr, v.zoekTekst("De getoonde gegevens zijn voor alle lijnen samen."));
        EXPECT_NE(nullptr, v.zoekTekst("Kies een lijn om de gemiddelde score-percentages per contract te zien."));
        EXPECT_NE(nullptr, v.zoekTekst("Voorjaar  R-3  Z-2  15-mrt-08"));
        EXPECT_NE(nullptr, v.zoekTekst("Aantal contracten: 6"));
        EXPECT_NE(nullptr, v.zoekTekst(": 4x"));   // made: 4H twice, 3SA and 7SA
        EXPECT_NE(nullptr, v.zoekTekst("=50%"));   // hearts 3 of 6
        EXPECT_NE(nullptr, v.zoekTekst("3x"));     // the total above the 4H bar
        EXPECT_EQ(nullptr, v.zoekTekstMet("Gemiddeld"));
    }
    {
        const auto t = contractanalyse::TelContracten(a.st, "A");
        tlm::Opnamevlak v;
        contractanalyse::TekenAnalyse(v, a.st, t, 270, Hf);
        EXPECT_EQ(nullptr, v.zoekTekst("De getoonde gegevens zijn voor alle lijnen samen."));
        EXPECT_NE(nullptr, v.zoekTekst("Gemiddeld score-percentage per contract over alle resultaten"));
        EXPECT_NE(nullptr, v.zoekTekst("Gemiddeld score-percentage bij resultaat: Contract gemaakt"));
        EXPECT_NE(nullptr, v.zoekTekst("Gemiddeld score-percentage bij resultaat: Contract +2"));
        EXPECT_NE(nullptr, v.zoekTekst("Gemiddeld score-percentage bij resultaat: Contract -2"));
        EXPECT_NE(nullptr, v.zoekTekst("83%"));    // 30 / (12 x 3)
        EXPECT_NE(nullptr, v.zoekTekst("73%"));    // 17.5 / (12 x 2)
        EXPECT_NE(nullptr, v.zoekTekst("100%"));   // 12 / 12 one over
    }
    {
        // A line without a top gets "-" for its percentages.
        auto t = contractanalyse::TelContracten(a.st, "A");
        t.paren = 3;
        tlm::Opnamevlak v;
        contractanalyse::TekenAnalyse(v, a.st, t, 270, Hf);
        EXPECT_FALSE(v.zoekTeksten("-").empty());
        EXPECT_EQ(nullptr, v.zoekTekst("83%"));
    }
    {
        // Butler: no mean rows, the graph 34.8 taller: its base line lower.
        const auto t = contractanalyse::TelContracten(a.st, "A");
        tlm::Opnamevlak mp, butler;
        contractanalyse::TekenAnalyse(mp, a.st, t, 270, Hf);
        a.st.ButlerZitting = 1;
        contractanalyse::TekenAnalyse(butler, a.st, t, 270, Hf);
        EXPECT_EQ(nullptr, butler.zoekTekstMet("Gemiddeld"));
        const auto basis = [](const tlm::Opnamevlak& v) { return v.vanSoort(tlm::Opdrachtsoort::Lijn)[0].y; };
        EXPECT_NEAR(basis(butler) - basis(mp), 34.8, 1e-9);
        EXPECT_NEAR(basis(mp), Hf - 31 - 45.8 + 15, 1e-9);
    }
}

TEST(Contractanalyse, RasterBovenDeHoogsteStaaf) {
    Analyse a;
    contractanalyse::Telling t;
    t.AantalCtr[1][1][7] = 40;
    t.AantalCtr[1][1][14] = 40;
    t.MaxAantal = 40;
    tlm::Opnamevlak v;
    contractanalyse::TekenAnalyse(v, a.st, t, 270, 31 + 45.8 + 50);   // H = 50: step 20
    EXPECT_EQ(2u, v.zoekTeksten("60").size());
    EXPECT_EQ(0u, v.zoekTeksten("80").size());
    EXPECT_EQ(2u, v.zoekTeksten("40x").size());   // the segment and the total above it
    // Nothing counted: one step, no bars, zeros in the boxes, no strain percentages.
    contractanalyse::Telling leeg;
    tlm::Opnamevlak l;
    contractanalyse::TekenAnalyse(l, a.st, leeg, 270, 31 + 45.8 + 50);
    EXPECT_EQ(2u, l.zoekTeksten("20").size());
    EXPECT_EQ(0u, l.zoekTeksten("40").size());
    EXPECT_NE(nullptr, l.zoekTekst("Aantal contracten: 0"));
    EXPECT_EQ(nullptr, l.zoekTekstMet("%"));
}

TEST(frmCtrAnalyse, LijnkeuzeRichtingsberichtEnPrint) {
    Analyse a;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = a.tmp.path();
    auto* f = new vestrel::frmCtrAnalyse(a.st, keuze);
    EXPECT_EQ("Contract-analyse", f->windowTitle());
    ASSERT_EQ(3, f->cmbLijnen->count());
    EXPECT_EQ("Alle", f->cmbLijnen->currentText());
    EXPECT_FALSE(f->beeld().isNull());
    EXPECT_TRUE(a.meldingen.getoond.empty());   // no direction message for all lines
    EXPECT_EQ(nullptr, a.st.ZittingVerbinding);

    f->cmbLijnen->setCurrentIndex(1);
    f->cmbLijnen_Click();
    ASSERT_EQ(1u, a.meldingen.getoond.size());
    EXPECT_EQ(a.titel, a.meldingen.getoond[0].titel);
    EXPECT_TRUE(a.meldingen.getoond[0].tekst.contains("\t4H \tx\tx"));
    f->Form_Resize();
    EXPECT_EQ(2u, a.meldingen.getoond.size());

    EXPECT_TRUE(f->cmdPrinten_Click());
    EXPECT_EQ(3u, a.meldingen.getoond.size());
    ASSERT_EQ(1, keuze.bestanden.size());
    QProcess p;
    p.start("pdftotext", {"-layout", keuze.bestanden[0], "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("Overzicht van alle zitting-contracten met hun resultaten.")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Aantal contracten: 4"));

    // Cancel: nothing printed, the status word says so.
    keuze.annuleren = true;
    EXPECT_FALSE(f->cmdPrinten_Click());
    EXPECT_EQ(1, a.st.BackupStatus);
    EXPECT_EQ(1, keuze.bestanden.size());

    f->cmbLijnen->setCurrentIndex(0);
    f->cmbLijnen_Click();
    EXPECT_EQ(3u, a.meldingen.getoond.size());
    // Another session chosen in the main window meanwhile: its lines are taken at the next counting.
    a.st.LijnLijst << "C                   1         2";
    f->cmbLijnen_Click();
    ASSERT_EQ(4, f->cmbLijnen->count());
    f->cmbLijnen->setCurrentIndex(3);
    f->cmbLijnen_Click();
    EXPECT_EQ(1, f->telling.LijnId);
    EXPECT_EQ(1, f->telling.AantalCtr[5][7][7]);
    f->cmdEinde_Click();
}

// The analysis page with the longest session name the backup gives, for all lines and for one
// line, on the screen's widths and on paper: the session beside the titles, nothing over another.
TEST(Contractanalyse, LangeZittingnaamZonderOverlap) {
    Analyse a;
    a.st.ZittingTekst = " 3 2 " + tlm::toets::LangeZittingnaam();
    modLeesNBBzittingen::MaakZittingTitel(a.st);
    for (const char* lijn : {"Alle", "A"})
        for (const auto& [breedte, hoogte] : std::vector<std::pair<double, double>>{{210, 290}, {270, 150}, {180, 200}}) {
            SCOPED_TRACE(std::string(lijn) + " " + std::to_string(breedte));
            const auto t = contractanalyse::TelContracten(a.st, lijn);
            tlm::Opnamevlak v(tlm::Paginaformaat{breedte, hoogte, {}});
            contractanalyse::TekenAnalyse(v, a.st, t, breedte, hoogte);
            const QStringList fouten = tlm::toets::Opmaakfouten(v);
            EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
            EXPECT_NE(nullptr, v.zoekTekstMet(tlm::toets::LangeZittingnaam().left(20))) << tlm::toets::Teksten(v).toStdString();
        }
}

}  // namespace contractanalyse_test
