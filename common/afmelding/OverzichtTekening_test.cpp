#include "OverzichtTekening.h"

#include "Document.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "modMeldingen.h"

#include <algorithm>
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

// `n` notices on one date, each sender "Speler<i>" (sent in order), every absence kind.
AfmeldGegevens EenDatum(int n) {
    QString b;
    for (int i = 1; i <= n; ++i)
        b += QStringLiteral(" #zittingv=20261217#zittingt=Donderdag 17 dec#verzonden=%1#absentie=%2#idverz=%3"
                            "#naverz=Speler%4#idpart=%5#napart=Maat%4#idinval1=0#idinval3=0#nainval2=\r\n")
                 .arg(QString::number(i).rightJustified(4, u'0'))
                 .arg(i % 4)
                 .arg(100000 + 2 * i)
                 .arg(i)
                 .arg(100001 + 2 * i);
    AfmeldGegevens g;
    LeesBestandSorteren(g, b, DatumOptie::C, QDate(2026, 1, 1));
    MaakDagenDim(g);
    return g;
}

// A date with more notices than one sheet holds goes on over the next sheets, each under the
// date's heading: every sender is printed once, on the paper, with its own row number, and
// the grid of every sheet stays on the sheet. The editor's rows are 5 mm from 36.5 mm, so
// (290 - 36.5) / 5 = 50 rows a sheet.
TEST(OverzichtTekening, LangeDatumGaatDoorOpHetVolgendeBlad) {
    const struct {
        int meldingen;
        std::vector<int> rijenPerBlad;
    } gevallen[] = {{49, {49}}, {50, {50}}, {51, {50, 1}}, {120, {50, 50, 20}}};
    for (const auto& geval : gevallen) {
        AfmeldGegevens g = EenDatum(geval.meldingen);
        ASSERT_EQ(AantalMeldingen(g), geval.meldingen);
        OverzichtTekening::Indeling ind;
        ind.passendOpPapier = false;
        auto doc = OverzichtTekening::PrintDocument(g, QString(), {}, false, {"De Club", false, 1.0, ind});
        const int bladen = static_cast<int>(geval.rijenPerBlad.size());
        ASSERT_EQ(doc->aantalPaginas(), bladen) << geval.meldingen;
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        int eerste = 1;
        for (int p = 1; p <= bladen; ++p) {
            // The heading on every sheet, and which sheet of the date it is.
            ASSERT_EQ(v.zoekTeksten("Meldingen via INTERNET voor:", p).size(), 1u) << p;
            const auto* blad = v.zoekTekstMet("Blad ", p);
            if (bladen > 1) {
                ASSERT_NE(blad, nullptr) << p;
                EXPECT_EQ(blad->tekst, QStringLiteral("Blad %1 van %2").arg(p).arg(bladen));
            } else {
                EXPECT_EQ(blad, nullptr);
            }
            const int rijen = geval.rijenPerBlad[static_cast<size_t>(p - 1)];
            for (int i = eerste; i < eerste + rijen; ++i) {
                const auto* naam = v.zoekTekst(QStringLiteral("Speler%1").arg(i), p);
                ASSERT_NE(naam, nullptr) << geval.meldingen << " Speler" << i << " op blad " << p;
                // Row i of the date is row i - eerste + 1 of the sheet.
                EXPECT_NEAR(naam->y, 10 + 26.5 + (i - eerste) * 5, 5.0) << i;
                EXPECT_LE(naam->y + naam->hoogte, 290.0) << i;
                const auto* nr = v.zoekTekst(QString::number(i), p);
                ASSERT_NE(nr, nullptr) << i;
                EXPECT_NEAR(nr->y, naam->y, 0.01) << i;
            }
            for (const auto& o : v.opPagina(p)) {
                EXPECT_LE(std::max(o.y, o.y2) + (o.soort == tlm::Opdrachtsoort::Lijn ? 0 : o.hoogte), 290.0 + 1e-9)
                    << geval.meldingen << " blad " << p << " " << o.tekst.toStdString();
            }
            eerste += rijen;
        }
        // Every sender exactly once in the whole print.
        for (int i = 1; i <= geval.meldingen; ++i)
            EXPECT_EQ(v.zoekTeksten(QStringLiteral("Speler%1").arg(i)).size(), 1u) << i;
        EXPECT_EQ(v.zoekTekst(QStringLiteral("Speler%1").arg(geval.meldingen + 1)), nullptr);
    }
}

// The seating program's overview fitted to the paper keeps each date on one sheet, scaled.
TEST(OverzichtTekening, PassendOpPapierBlijftEenBladPerDatum) {
    AfmeldGegevens g = EenDatum(120);
    auto doc = OverzichtTekening::PrintDocument(g, QString(), {}, false, {"De Club", false, 1.0});
    ASSERT_EQ(doc->aantalPaginas(), 1);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    for (int i = 1; i <= 120; ++i) {
        const auto* naam = v.zoekTekst(QStringLiteral("Speler%1").arg(i));
        ASSERT_NE(naam, nullptr) << i;
        EXPECT_LE(naam->y + naam->hoogte, 290.0) << i;
    }
    EXPECT_EQ(v.zoekTekstMet("Blad "), nullptr);
}

// The overview with a club's longest names: the club beside the title and clear of the
// legend, the session text within its room, every sender, partner and substitute within
// its column, on the screen and on paper.
TEST(OverzichtTekening, LangeNamenOpHetOverzicht) {
    using tlm::toets::LangeSpelers;
    QString b;
    for (int i = 1; i <= 8; ++i) {
        const QString verz = tlm::VolleNaam(LangeSpelers()[static_cast<size_t>(i % 4)]);
        const QString part = tlm::VolleNaam(LangeSpelers()[static_cast<size_t>((i + 1) % 4)]);
        const QString inval = i % 4 == 1 ? tlm::VolleNaam(LangeSpelers()[static_cast<size_t>((i + 2) % 4)]) : QString();
        b += QStringLiteral(" #zittingv=20261217#zittingt=%6#verzonden=%1#absentie=%2#idverz=%3"
                            "#naverz=%4#idpart=%5#napart=%7#idinval1=0#idinval3=0#nainval2=%8\r\n")
                 .arg(QString::number(i).rightJustified(4, u'0'))
                 .arg(i % 4)
                 .arg(100000 + 2 * i)
                 .arg(verz)
                 .arg(100001 + 2 * i)
                 .arg(tlm::toets::LangeZittingnaam(), part, inval);
    }
    AfmeldGegevens g;
    LeesBestandSorteren(g, b, DatumOptie::C, QDate(2026, 1, 1));
    MaakDagenDim(g);
    ASSERT_EQ(AantalMeldingen(g), 8);
    const OverzichtTekening::Opties o{tlm::toets::LangeClubnaam(), false, 1.0};
    tlm::Opnamevlak scherm(tlm::Paginaformaat{210, 400, {}});
    OverzichtTekening::TekenScherm(scherm, g, QString(), {}, false, o, nullptr);
    auto doc = OverzichtTekening::PrintDocument(g, QString(), {}, false, o);
    tlm::Opnamevlak papier;
    tlm::TekenDocument(*doc, papier);
    for (const tlm::Opnamevlak* v : {&scherm, &papier}) {
        const QStringList fouten = tlm::toets::Opmaakfouten(*v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        // The surname stays whole longest.
        EXPECT_NE(v->zoekTekstMet("Veld-Groot"), nullptr) << tlm::toets::Teksten(*v).toStdString();
        EXPECT_NE(v->zoekTekstMet("Bridgeclub"), nullptr);
    }
}

// A substitute from outside the club with the longest name (50 letters) in the overview:
// whole or cut with the mark in its column, the indent the list gives it left out where it
// would make the name smaller, no smaller than the floor.
TEST(OverzichtTekening, LangeInvallerVanBuitenLeesbaarInZijnKolom) {
    const QString inval = tlm::VolleNaam(tlm::toets::LangeSpelers()[0]);
    const QString b = QStringLiteral(" #zittingv=20261217#zittingt=dinsdag#verzonden=0001#absentie=1#idverz=100002"
                                     "#naverz=Jan Smit#idpart=100003#napart=Els Bos#idinval1=0#idinval3=0#nainval2=%1\r\n")
                          .arg(inval);
    AfmeldGegevens g;
    LeesBestandSorteren(g, b, DatumOptie::C, QDate(2026, 1, 1));
    MaakDagenDim(g);
    ASSERT_EQ(AantalMeldingen(g), 1);
    const OverzichtTekening::Opties o{QStringLiteral("BC Troef"), false, 1.0};
    auto doc = OverzichtTekening::PrintDocument(g, QString(), {}, false, o);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    EXPECT_EQ(tlm::toets::Opmaakfouten(v), QStringList());
    const tlm::Tekenopdracht* t = v.zoekTekstMet(QStringLiteral("Veld-Groot"));
    ASSERT_NE(t, nullptr) << tlm::toets::Teksten(v).toStdString();
    // Whole, a shorter form (initials, the infix short), or that cut with the mark.
    const tlm::Naamdelen& d = tlm::toets::LangeSpelers()[0];
    const QStringList vormen = tlm::NaamVormen(d);
    EXPECT_TRUE(vormen.contains(t->tekst) ||
                (t->tekst.endsWith(QChar(0x2026)) &&
                 std::any_of(vormen.begin(), vormen.end(), [&](const QString& f) { return f.startsWith(t->tekst.chopped(1)); })))
        << t->tekst.toStdString();
    EXPECT_GE(t->lettertype.punten, 6.0);
    // It stands from the column's left, the indent gone: the column from 110 mm of the table.
    EXPECT_LE(t->links, OverzichtTekening::kMarge + OverzichtTekening::KolomPos[5] + 1.0);
}

}  // namespace OverzichtTekening_test
