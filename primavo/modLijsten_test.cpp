#include "modLijsten.h"

#include "Melding.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "Opmaakkeuring.h"
#include "ToetsPaarnamen.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modlijsten_test {

namespace {

struct Lijst {
    tlm::TestMeldingen m;
    primavo::Staat st{m};
    // `aantallen` rows per line A, B, ...
    explicit Lijst(std::vector<int> aantallen) {
        st.KopTekst = "Kampioenen";
        st.ClubNaam = "De Demo";
        st.ActueleCompetitie = "Voorjaar";
        st.L = static_cast<int>(aantallen.size());
        st.Minima.assign(aantallen.size() + 1, " 1");
        for (size_t l = 0; l < aantallen.size(); ++l)
            for (int i = 1; i <= aantallen[l]; ++i)
                st.UitslagTabel.push_back({primavo::LijnLetter(static_cast<int>(l) + 1), QString::number(i),
                                           QStringLiteral("Paar %1").arg(i), "3", "54,321", {}});
    }
};

}  // namespace

TEST(Lijsten, PageFlowKeepsBlocksWholeAndSkipsEmptyLines) {
    struct Geval { std::vector<int> aantallen; std::vector<int> paginas; };
    const Geval gevallen[] = {
        {{}, {}},
        {{10, 0, 10}, {1, 1}},          // line B has no block
        {{30, 20}, {1, 2}},             // together too tall: B starts page 2
        {{48}, {1}},
        {{49}, {2}},                    // never fits: a fresh page, not split
    };
    for (const auto& g : gevallen) {
        Lijst l(g.aantallen);
        std::vector<int> paginas;
        for (const auto& b : modLijsten::PaginaStroom(l.st)) paginas.push_back(b.pagina);
        EXPECT_EQ(paginas, g.paginas);
    }
    // 40 pages: one block of 40 rows fills a page (30 + 40 x 4.8 + 15 = 237), two do not.
    Lijst veel(std::vector<int>(26, 40));
    EXPECT_EQ(modLijsten::TelPaginas(veel.st), 26);
}

TEST(Lijsten, PerLineBlockDrawsTitleMinimumAndAverage) {
    Lijst l({2, 1});
    l.st.Minima[1] = " 1";
    modLijsten::PerLijnDocument doc(l.st);
    tlm::Opnamevlak v;
    tlm::TekenDocument(doc, v);
    EXPECT_EQ(v.aantalPaginas(), 1);
    ASSERT_NE(v.zoekTekst("Lijn A"), nullptr);
    ASSERT_NE(v.zoekTekst("(Minimum= 1)"), nullptr);
    const tlm::Tekenopdracht* gem = v.zoekTekst("54,321 %");
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->lettertype.vet);
    EXPECT_NEAR(gem->links + gem->breedte / 2, 20 + (111 + 128) / 2.0, 0.01);
    ASSERT_NE(v.zoekTekst("Kampioenen"), nullptr);
}

TEST(Lijsten, AllLinesFortyNineRowsASheetAndOneLongPreview) {
    Lijst l({60, 40});
    modLijsten::AlleLijnenDocument print(l.st);
    EXPECT_EQ(print.aantalPaginas(), 3);
    tlm::Opnamevlak v;
    tlm::TekenDocument(print, v);
    EXPECT_EQ(v.aantalPaginas(), 3);
    EXPECT_DOUBLE_EQ(modLijsten::VoorbeeldHoogte(100), 544.6);
    EXPECT_DOUBLE_EQ(modLijsten::VoorbeeldHoogte(0), 297.0);
    modLijsten::AlleLijnenDocument voorbeeld(l.st, true);
    EXPECT_EQ(voorbeeld.aantalPaginas(), 1);
    EXPECT_DOUBLE_EQ(voorbeeld.formaat(1).hoogte, 544.6);
    l.st.ToonLijn = 1;
    tlm::Opnamevlak v2;
    tlm::TekenDocument(voorbeeld, v2);
    EXPECT_NE(v2.zoekTekst("B   Paar 40"), nullptr);
    EXPECT_NE(v2.zoekTekst("    Paar"), nullptr);
}

// The pair names of a club's register, from short to 71 characters, in both printed lists:
// each name ends left of the next column, and a short name stands whole.
TEST(Lijsten, EenNaamPastInZijnKolom) {
    Lijst l({});
    int i = 0;
    for (const auto& paar : tlm::toets::ToetsPaarnamen())
        l.st.UitslagTabel.push_back({"A", QString::number(++i), paar.naam(), "3", "54,321", {}});
    l.st.L = 1;
    for (const bool alle : {false, true}) {
        SCOPED_TRACE(alle ? "alle lijnen" : "per lijn");
        tlm::Opnamevlak v;
        if (alle) {
            modLijsten::AlleLijnenDocument doc(l.st);
            tlm::TekenDocument(doc, v);
        } else {
            modLijsten::PerLijnDocument doc(l.st);
            tlm::TekenDocument(doc, v);
        }
        const auto teksten = v.tekstenOpPagina(1);
        i = 0;
        for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
            SCOPED_TRACE(paar.naam().toStdString());
            // The row by its rank, in the first column; the name is what stands after it.
            const QString rang = QString::number(++i);
            const auto r = std::find_if(teksten.begin(), teksten.end(),
                                        [&](const tlm::Tekenopdracht& t) { return t.tekst == rang && t.links < 20 + 14; });
            ASSERT_NE(r, teksten.end());
            // The name up to 1.5 mm before the row's next figure (the count or the average,
            // centred in the column from 96), in its column or beyond where that leaves room.
            QString naam;
            double naamRechts = 0, figuur = 20 + 170;
            for (const auto& t : teksten) {
                if (std::abs(t.y - r->y) >= 2.0) continue;
                if (t.links >= 20 + 14 - 1e-6 && t.links < 20 + 60) {
                    naam += t.tekst;
                    naamRechts = std::max(naamRechts, t.rechts());
                } else if (t.links >= 20 + 60) {
                    figuur = std::min(figuur, t.links);
                }
            }
            EXPECT_LE(naamRechts, figuur - 1.5 + 1e-6) << naam.toStdString();
            EXPECT_LE(naamRechts, std::max(20.0 + 96, figuur - 1.5) + 1e-6) << naam.toStdString();
            if (paar.naam().size() <= 25) EXPECT_EQ(naam, paar.naam());
            // The first player's name begins, or the initials it gives way to.
            EXPECT_TRUE(naam.startsWith(tlm::VolleNaam(paar.eerste).left(3)) ||
                        (!paar.eerste.voornaam.isEmpty() && naam.startsWith(tlm::Voorletters(paar.eerste.voornaam))))
                << naam.toStdString();
            EXPECT_TRUE(naam.contains(" - ")) << naam.toStdString();
        }
    }
}

// Both lists with a club's longest names, club name and a long heading of the club's own:
// the heading, the club name and the competition each in their own room, on the paper; a
// pair never past its column.
TEST(Lijsten, OpmaakMetLangeNamen) {
    Lijst l({3, 2});
    l.st.KopTekst = QStringLiteral("Clubkampioenschap parenbridge ") + tlm::toets::LangeZittingnaam();
    l.st.ClubNaam = tlm::toets::LangeClubnaam();
    l.st.ActueleCompetitie = tlm::toets::LangeZittingnaam() + QStringLiteral(" (tweede helft)");
    for (size_t i = 0; i < l.st.UitslagTabel.size(); ++i) l.st.UitslagTabel[i].paar = tlm::toets::LangePaarnaam(static_cast<int>(i));
    struct Geval {
        bool alle;
        int toonLijn, toonAantZit;
    };
    for (const Geval g : {Geval{false, 0, 0}, Geval{true, 0, 0}, Geval{true, 1, 1}, Geval{true, 0, 1}}) {
        l.st.ToonLijn = g.toonLijn;
        l.st.ToonAantZit = g.toonAantZit;
        tlm::Opnamevlak v;
        if (g.alle) {
            modLijsten::AlleLijnenDocument doc(l.st);
            tlm::TekenDocument(doc, v);
        } else {
            modLijsten::PerLijnDocument doc(l.st);
            tlm::TekenDocument(doc, v);
        }
        const QString fouten = tlm::toets::Opmaakfouten(v).join(u'\n');
        EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString() << "\nalle lijnen " << g.alle << ", lijn " << g.toonLijn
                                      << ", zittingen " << g.toonAantZit;
    }
}

}  // namespace modlijsten_test
