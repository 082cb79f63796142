#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Melding.h"
#include "modAlgemeen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "modZitlijst.h"
#include "modZitspec.h"

#include <QFile>
#include <memory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace modzitlijst_test {

using namespace quadrilo;

// A guide-card file: per line the given pairs with `rondes` round lines each (table of
// pair p: (p + 1) / 2 + 4).
QByteArray Bestand(const std::vector<std::pair<char, int>>& lijnen, int rondes) {
    QByteArray b = "\xEF\xBB\xBF";
    for (const auto& [letter, paren] : lijnen)
        for (int p = 1; p <= paren; ++p) {
            b += QByteArray(1, letter) + QByteArray::number(p) + ";Speler " + QByteArray::number(p) + " & Partner;;;;;;Zitting 5\r\n";
            b += "Ronde;Tafel;Richting;Tegen;Paar;Team;Spellen;Opm\r\n";
            for (int k = 1; k <= rondes; ++k)
                b += QByteArray::number(k) + ";" + QByteArray::number((p + 1) / 2 + 4 + (k > 2 ? 1 : 0)) + ";" +
                     (p % 2 ? "NZ" : "OW") + ";;;;1-8;\r\n";
        }
    return b;
}

struct Lijst {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    modZitlijst::Zitlijst z;
    Lijst(const QByteArray& inhoud) {
        QFile f(map.filePath("g.csv"));
        f.open(QIODevice::WriteOnly);
        f.write(inhoud);
        f.close();
        EXPECT_TRUE(modZitspec::LeesZitlijstCSV(st, map.filePath("g.csv")));
        z = modZitlijst::MaakZitlijst(st);
    }
    std::unique_ptr<tlm::Opnamevlak> teken(int van = 1, int tot = 1) {
        auto v = std::make_unique<tlm::Opnamevlak>();
        modZitlijst::TekenZitlijst(*v, st, z, van, tot);
        return v;
    }
};

TEST(modZitlijst, TweeWedstrijdenPerLijn) {
    Lijst l(Bestand({{'A', 4}, {'C', 5}}, 4));
    l.st.DriehoekTafels[3] = "-5--6--7-";
    modZitspec::VulLijnInfoTabel(l.st, *modZitspec::LeesGidsbriefjesCSV(l.map.filePath("g.csv")));
    EXPECT_EQ(l.z.LijnenReeks, "010203");
    EXPECT_EQ(l.z.EersteWedNr, 5);
    const auto& a1 = l.z.wed1[1][1];
    EXPECT_EQ(a1.label, "A01");   // the byte-order mark does not hide pair 1
    EXPECT_EQ(a1.plaats, "T05-NZ");
    EXPECT_EQ(l.z.wed2[1][1].plaats, "T06-NZ");   // round line 3: match 2
    EXPECT_EQ(modZitlijst::TeamsPerLijn(l.z, 2), 0);
    EXPECT_EQ(modZitlijst::TeamsPerLijn(l.z, 3), 2);   // five pairs: two team rows reserved
    const auto v = l.teken();
    EXPECT_NE(v->zoekTekst("Lijn A"), nullptr);
    EXPECT_EQ(v->zoekTekst("Lijn B"), nullptr);
    EXPECT_NE(v->zoekTekst("Lijn C (driehoek)"), nullptr);
    EXPECT_NE(v->zoekTekst("Wedstr 5"), nullptr);
    EXPECT_NE(v->zoekTekst("Wedstr 6"), nullptr);
    EXPECT_EQ(v->zoekTeksten("C05").size(), 2u);   // five pairs: the third team row is drawn
    // No competition name, club or date: the session alone, no placeholder.
    EXPECT_NE(v->zoekTekst("Zitting 5"), nullptr) << tlm::toets::Teksten(*v).toStdString();
    EXPECT_EQ(v->zoekTekstMet("Compnaam"), nullptr);
    EXPECT_EQ(v->zoekTekst("Club"), nullptr);
    EXPECT_EQ(v->zoekTekst("Bekerwedstrijd"), nullptr);
    EXPECT_EQ(v->zoekTekst("Speler 1 - Partner")->lettertype.naam, "Arial Narrow");
}

TEST(modZitlijst, BladenEnBlokken) {
    // 26 lines of 16 pairs: one line block a page at most; never split.
    std::vector<std::pair<char, int>> lijnen;
    for (char c = 'A'; c <= 'Z'; ++c) lijnen.push_back({c, 16});
    Lijst l(Bestand(lijnen, 2));
    const int bladen = modZitlijst::TelBladen(l.z);
    EXPECT_EQ(bladen, 13);   // a block of 8 teams is 93.2 mm: two blocks a page
    for (int p = 1; p <= bladen; ++p) {
        const auto v = l.teken(p, p);
        EXPECT_EQ(v->aantalPaginas(), 1);
        EXPECT_EQ(v->zoekTeksten("Zittingdeelnemers en Tafelbezetting").size(), 1u);
        const QChar eerste(u'A' + 2 * (p - 1));
        EXPECT_NE(v->zoekTekst(QStringLiteral("Lijn ") + eerste, 1), nullptr) << p;
        // every pair of a block on the page that shows its band
        EXPECT_NE(v->zoekTekst(eerste + QStringLiteral("16"), 1), nullptr) << p;
    }
    const auto alles = l.teken(1, bladen);
    EXPECT_EQ(alles->aantalPaginas(), bladen);
    EXPECT_EQ(l.teken(1, 1)->zoekTekst("Lijn A")->lettertype.naam, "Arial");   // one match a line
}

TEST(modZitlijst, BekerEnLeeg) {
    Lijst leeg("geen puntkomma hier\r\n");
    EXPECT_EQ(leeg.z.LijnenReeks, "");
    EXPECT_EQ(modZitlijst::TelBladen(leeg.z), 1);
    EXPECT_EQ(leeg.st.ZitKopTabel[5], "0");

    Lijst beker(Bestand({{'A', 4}}, 6));
    beker.st.BekerWedstrijd = 1;
    ASSERT_TRUE(modZitspec::LeesZitlijstCSV(beker.st, beker.map.filePath("g.csv")));
    beker.z = modZitlijst::MaakZitlijst(beker.st);
    EXPECT_FALSE(beker.st.Zitspec.cel(1, 1, 1, 6).isEmpty());
    const auto v = beker.teken();
    EXPECT_NE(v->zoekTekst("Bekerwedstrijd"), nullptr);
    EXPECT_NE(v->zoekTekst("T05-NZ"), nullptr);
}

// The participant list of one-match, two-match and cup lines with a club's longest names:
// the title, the competition line and the club each in their own room, each pair's name
// within its column and clear of its team.
TEST(modZitlijst, LangeNamenOpDeDeelnemerslijst) {
    struct Geval {
        const char* wat;
        int rondes;
        bool beker;
    };
    for (const Geval& g : {Geval{"one match", 2, false}, Geval{"two matches", 4, false}, Geval{"cup match", 6, true}}) {
        SCOPED_TRACE(g.wat);
        Lijst l(Bestand({{'A', 4}, {'B', 4}}, g.rondes));
        if (g.beker) {
            l.st.BekerWedstrijd = 1;
            ASSERT_TRUE(modZitspec::LeesZitlijstCSV(l.st, l.map.filePath("g.csv")));
            l.z = modZitlijst::MaakZitlijst(l.st);
        }
        l.st.ZitKopTabel[1] = tlm::toets::LangeZittingnaam();
        l.st.ZitKopTabel[2] = "30 december 2026";
        l.st.ZitKopTabel[3] = tlm::toets::LangeClubnaam();
        for (int lijn = 1; lijn <= 2; ++lijn)
            for (int k = 1; k <= 4; ++k) {
                l.z.wed1[static_cast<size_t>(lijn)][static_cast<size_t>(k)].naam = tlm::toets::LangePaarnaam(k - 1);
                l.z.wed2[static_cast<size_t>(lijn)][static_cast<size_t>(k)].naam = tlm::toets::LangePaarnaam(k - 1);
                l.st.ParenXMLTabel[static_cast<size_t>((lijn * 33 + k) * 3 + 1)] = "Klaverjagers Noord";
            }
        const auto v = l.teken();
        const QStringList fouten = tlm::toets::Opmaakfouten(*v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        EXPECT_NE(v->zoekTekstMet("Veld-Groot"), nullptr);   // the surname stays whole longest
        EXPECT_NE(v->zoekTekstMet("Klaverjagers"), nullptr);
    }
}

// The exchange folders gathered (the hand-over names the gathering folder as the Documents
// folder): the team database is still found in the federation program's folder in the
// Documents folder itself.
TEST(QuadriloBws, DatabaseInDeDocumentenmapNaHetVerzamelen) {
    QTemporaryDir d;
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    const QString bws = d.filePath("Documenten/NBB-Rekenprogramma/BWSdata");
    ASSERT_TRUE(tlm::MaakMap(bws) && tlm::MaakMap(d.filePath("Documenten/TLM-ImportExport")));
    ASSERT_TRUE(tlm::SchrijfAtomair(bws + "/vWinter COMPETITIERONDE 2 ZITTING 3.bws", "x"));
    st.DocumentenMap = d.filePath("Documenten/TLM-ImportExport");
    st.LokaleAppdataMap = d.filePath("Lokaal");
    st.CompNaam = "Winter";
    st.XMLCompRondeNr = 2;
    st.XMLZittingNr = "3";
    ASSERT_TRUE(modAlgemeen::ZoekBWSbestand(st));
    EXPECT_EQ(bws.toStdString(), st.BWSMap.toStdString());
    EXPECT_EQ("vWinter COMPETITIERONDE 2 ZITTING 3.bws", st.BWSNaam.toStdString());
}

}  // namespace modzitlijst_test
