#include "OverzichtTekening.h"

#include "Document.h"
#include "Opnamevlak.h"
#include "modMeldingen.h"

#include <gtest/gtest.h>

namespace OverzichtTekening_test {

using namespace afmelding;

// Two dates with 4 and 2 notices.
AfmeldGegevens TweeDagen() {
    QString b;
    const char* data[] = {"20261217", "20261217", "20261217", "20261217", "20261224", "20261224"};
    const char* codes[] = {"0", "1", "3", "2", "1", "1"};
    for (int i = 0; i < 6; ++i)
        b += QStringLiteral(" #zittingv=%1#zittingt=Donderdag 17 dec#verzonden=%2#absentie=%3#idverz=10000%2#naverz=Naam%2"
                            "#idpart=20000%2#napart=Partner%2#idinval1=0#idinval3=0#nainval2=%4\r\n")
                 .arg(QLatin1String(data[i])).arg(i + 1).arg(QLatin1String(codes[i]))
                 .arg(i == 3 ? QStringLiteral("Buiten") : QString());
    AfmeldGegevens g;
    g.GekozenSpeeldag = "donderdag-middag";
    LeesBestandSorteren(g, b, DatumOptie::C, QDate(2026, 1, 1));
    MaakDagenDim(g);
    return g;
}

TEST(OverzichtTekening, KolommenEnHoogte) {
    const double verwacht[] = {0, 7, 16, 63, 110, 167, 187, 190};
    for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(OverzichtTekening::KolomPos[k], verwacht[k - 1]);
    EXPECT_DOUBLE_EQ(OverzichtTekening::OverzichtHoogte(2, 6), 26.5 * 2 + 30 + 8 + 20);
}

TEST(OverzichtTekening, TweedeBlokOnderEerste) {
    AfmeldGegevens g = TweeDagen();
    tlm::Opnamevlak v(tlm::Paginaformaat{210, 400, {}});
    OverzichtTekening::TekenScherm(v, g, QString(), {}, false, {"De Club", false, 1.0}, nullptr);
    const auto titels = v.zoekTeksten("Meldingen via INTERNET voor:");
    ASSERT_EQ(titels.size(), 2u);
    EXPECT_DOUBLE_EQ(titels[0].y, 10);
    EXPECT_DOUBLE_EQ(titels[1].y - titels[0].y, 54.5);
    // The session text starts with the chosen playing moment.
    EXPECT_NE(v.zoekTekst("donderdag-middag 17 dec"), nullptr);
    // Code 2 without substitute: a red "???"; the unknown outsider after five blanks.
    EXPECT_NE(v.zoekTekst("???"), nullptr);
    EXPECT_NE(v.zoekTekst("     Buiten"), nullptr);
    // Column texts start 0.8 after the edge.
    const auto* naam = v.zoekTekst("Naam1");
    ASSERT_NE(naam, nullptr);
    EXPECT_DOUBLE_EQ(naam->x, 10 + 16 + 0.8);
}

TEST(OverzichtTekening, SessietekstZonderSpatie) {
    AfmeldGegevens g = TweeDagen();
    for (auto& m : g.lstA) m.regel.replace("#zittingt=Donderdag 17 dec", "#zittingt=Donderdag");
    tlm::Opnamevlak v(tlm::Paginaformaat{210, 400, {}});
    OverzichtTekening::TekenScherm(v, g, QString(), {}, false, {"C", false, 1.0}, nullptr);
    // One word: the whole text is the word that the playing moment replaces.
    EXPECT_EQ(v.zoekTeksten("donderdag-middag").size(), 2u);
}

TEST(OverzichtTekening, GeblokkeerdeRegelsVerbergen) {
    AfmeldGegevens g = TweeDagen();
    tlm::Opnamevlak zicht(tlm::Paginaformaat{210, 400, {}}), verborgen(tlm::Paginaformaat{210, 400, {}});
    OverzichtTekening::TekenScherm(zicht, g, QString(), {"2"}, true, {"C", false, 1.0}, nullptr);
    OverzichtTekening::TekenScherm(verborgen, g, QString(), {"2"}, true, {"C", true, 1.0}, nullptr);
    EXPECT_NE(zicht.zoekTekst("Naam2"), nullptr);
    EXPECT_EQ(verborgen.zoekTekst("Naam2"), nullptr);
    // The hatched row keeps its black block in column 2.
    bool zwart = false;
    for (const auto& o : zicht.vanSoort(tlm::Opdrachtsoort::Vlak))
        if (o.kleur == QColor(Qt::black) && o.x == 17 && o.breedte == 9) zwart = true;
    EXPECT_TRUE(zwart);
}

TEST(OverzichtTekening, PrintEenDatumPerPagina) {
    AfmeldGegevens g = TweeDagen();
    auto doc = OverzichtTekening::PrintDocument(g, QString(), {}, false, {"C", false, 1.0});
    ASSERT_EQ(doc->aantalPaginas(), 2);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    EXPECT_DOUBLE_EQ(v.zoekTeksten("Meldingen via INTERNET voor:", 1)[0].y, 10);
    EXPECT_DOUBLE_EQ(v.zoekTeksten("Meldingen via INTERNET voor:", 2)[0].y, 10);
    EXPECT_NE(v.zoekTekst("Naam5", 2), nullptr);
}

}  // namespace OverzichtTekening_test
