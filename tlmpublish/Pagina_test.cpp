#include "Pagina.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "ToetsPaarnamen.h"
#include "TestZitting.h"
#include "modAlg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace pagina_test {

using tlmpublish::test::Zitting;

namespace {

tlmpublish::Keuzes Schaal1() {
    tlmpublish::Keuzes k;
    k.schaal = 3;   // 1.0
    k.margeLR = 10;
    return k;
}

}  // namespace

TEST(Pagina, MeasuresAtScaleOne) {
    const auto m = tlmpublish::InitMaten(Schaal1());
    EXPECT_DOUBLE_EQ(m.S, 1.0);
    EXPECT_DOUBLE_EQ(m.B, 166.0);
    EXPECT_DOUBLE_EQ(m.R, 5.5);
    EXPECT_DOUBLE_EQ(m.H, 10.5);
    EXPECT_DOUBLE_EQ(m.M + m.c[5] - 2 * m.S, 134.0);
    EXPECT_DOUBLE_EQ(m.M + m.c[6] - 5 * m.S, 151.0);
    EXPECT_DOUBLE_EQ(tlmpublish::InitMaten(tlmpublish::Keuzes{}).S, 1.3);
}

// Pair names as a club's register gives them, from short to 71 characters: every name ends
// left of the percentage column, both players show, and a short name stands as it is.
TEST(Pagina, EenNaamPastInZijnKolom) {
    QStringList spelers, records, leden{"HKEY=200"};
    int k = 101, nr = 0;
    for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
        ++nr;
        for (const tlm::Naamdelen* d : {&paar.eerste, &paar.tweede})
            leden << Zitting::Lid(QString::number(k++), d->voornaam, d->tussenvoegsel, d->achternaam);
        spelers << QStringLiteral("A%1 %2 - %3").arg(nr, 2, 10, QChar(u'0')).arg(k - 2).arg(k - 1);
        records << Zitting::Record(QStringLiteral("A%1").arg(nr), QStringLiteral("%1 - %2").arg(k - 2).arg(k - 1),
                                   QString::number(40 + nr), QString::number(nr));
    }
    Zitting z({{"1", "A"}}, spelers, records);
    z.schrijf("TLMspelers/TLMspelers.txt", leden);
    for (const int schaal : {0, 3, 6}) {
        z.st.keuzes = Schaal1();
        z.st.keuzes.schaal = schaal;
        ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
        modAlg::LeesSpelerNamen(z.st);
        modAlg::LeesZitdata(z.st);
        modAlg::LeesSpelers(z.st);
        modAlg::LeesLijnUitslag(z.st);
        const auto m = tlmpublish::InitMaten(z.st.keuzes);
        tlm::Opnamevlak pagina;
        ASSERT_EQ(tlmpublish::ToonRegels(pagina, z.st, m, 1), static_cast<int>(tlm::toets::ToetsPaarnamen().size()));
        nr = 0;
        for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
            ++nr;
            SCOPED_TRACE(paar.naam().toStdString());
            const auto* score = pagina.zoekTekst(QString::number(40 + nr) + ",00%");
            ASSERT_NE(score, nullptr);
            // The name's pieces on the score's row, right of the pair code.
            double rechts = 0;
            QString naam;
            for (const auto& t : pagina.tekstenOpPagina(1))
                if (std::abs(t.y - score->y) < m.R / 2 && t.links >= m.M + m.c[3] - 1e-6 && t.links < score->links) {
                    rechts = std::max(rechts, t.rechts());
                    naam += t.tekst;
                }
            // In its column, or up to the score where that leaves more.
            EXPECT_LE(rechts, std::max(m.M + m.c[4], score->links - 1.5 * m.S) + 1e-6);
            EXPECT_LE(rechts, score->links - 1.5 * m.S + 1e-6);
            if (paar.naam().size() <= 20) EXPECT_EQ(naam, paar.naam());
            for (const tlm::Naamdelen* d : {&paar.eerste, &paar.tweede})
                EXPECT_TRUE(naam.contains(d->achternaam.left(4)) || naam.contains(d->voornaam.left(3))) << naam.toStdString();
        }
    }
}

TEST(Pagina, LineColours) {
    struct Geval { int lijn; QColor kleur; };
    for (const Geval g : {Geval{1, QColor(255, 0, 0)}, Geval{2, QColor(0, 0, 255)}, Geval{3, QColor(255, 255, 0)},
                          Geval{9, QColor(255, 0, 0)}, Geval{26, QColor(0, 0, 255)}})
        EXPECT_EQ(tlmpublish::LijnKleur(g.lijn), g.kleur) << g.lijn;
}

TEST(Pagina, HeadingAndRows) {
    Zitting z({{"1", "A"}, {"2", "B"}, {"3", "C"}}, {"C01 101 - 102", "C02 103 - 123", "C03 230 - 101", "C04 1 - 2"},
              {Zitting::Record("C1", "101 - 102", "61,2", "1"), Zitting::Record("C3", "230 - 101", "40", "3"),
               Zitting::Record("C2", "103 - 123", "52,35", "2")});
    z.st.keuzes = Schaal1();
    z.st.keuzes.toonSp = 1;
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesSpelerNamen(z.st);
    modAlg::LeesZitdata(z.st);
    modAlg::LeesSpelers(z.st);
    modAlg::LeesLijnUitslag(z.st);
    const auto m = tlmpublish::InitMaten(z.st.keuzes);

    tlm::Opnamevlak kop;
    tlmpublish::ToonKop(kop, z.st, m, 3);
    EXPECT_NE(kop.zoekTekst("Tussenstand"), nullptr);
    EXPECT_NE(kop.zoekTekst("Dinsdag"), nullptr);    // "BWS-" dropped
    EXPECT_NE(kop.zoekTekst("Lijn- C"), nullptr);
    EXPECT_NE(kop.zoekTekst("Spellen"), nullptr);

    tlm::Opnamevlak pagina;
    EXPECT_EQ(tlmpublish::ToonRegels(pagina, z.st, m, 3), 3);
    EXPECT_DOUBLE_EQ(tlmpublish::PaginaHoogte(z.st, m, 3), 3 * 5.5);
    const tlm::Tekenopdracht* score = pagina.zoekTekst("61,20%");
    ASSERT_NE(score, nullptr);
    EXPECT_NEAR(score->rechts(), 134.0, 1e-9);
    ASSERT_EQ(pagina.zoekTeksten("21,0").size(), 3u);
    EXPECT_NEAR(pagina.zoekTeksten("21,0")[0].rechts(), 151.0, 1e-9);
    // The pair with the placeholder key shows its own record.
    EXPECT_NE(pagina.zoekTekst("40,00%"), nullptr);
    EXPECT_NE(pagina.zoekTekst("(naam ontbreekt) - Piet Jansen"), nullptr);
    // Odd rows banded; yellow bands for line C.
    int banden = 0;
    bool geel = false;
    for (const auto& o : pagina.opdrachten()) {
        if (o.soort != tlm::Opdrachtsoort::Vlak) continue;
        if (o.kleur == QColor(192, 255, 255)) ++banden;
        if (o.kleur == QColor(255, 255, 0)) geel = true;
    }
    EXPECT_EQ(banden, 2);
    EXPECT_TRUE(geel);
}

TEST(Pagina, ButlerSessionShowsImps) {
    Zitting z({{"1", "A"}}, {"A01 101 - 102"}, {Zitting::Record("A1", "101 - 102", "10001,25")});
    z.st.keuzes = Schaal1();
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesZitdata(z.st);
    modAlg::LeesSpelers(z.st);
    modAlg::LeesLijnUitslag(z.st);
    const auto m = tlmpublish::InitMaten(z.st.keuzes);
    tlm::Opnamevlak kop, pagina;
    tlmpublish::ToonKop(kop, z.st, m, 1);
    tlmpublish::ToonRegels(pagina, z.st, m, 1);
    EXPECT_NE(kop.zoekTekst("Gem.IMP"), nullptr);
    EXPECT_NE(pagina.zoekTekst("1,25"), nullptr);
}

// A picture file that is no picture (damaged, or another file renamed) is named on its
// page instead of leaving the display blank.
TEST(Pagina, UnreadablePictureIsNamedOnItsPage) {
    tlmpublish::Keuzes k;
    const auto m = tlmpublish::InitMaten(k);
    tlm::Opnamevlak v;
    tlmpublish::ToonAfbeelding(v, m, m.W, QImage(), "Kapot.bmp");
    const auto* t = v.zoekTekst("De afbeelding 'Kapot.bmp' kan niet worden gelezen.");
    ASSERT_NE(t, nullptr);
    EXPECT_LT(t->y, tlmpublish::AfbeeldingPaginaHoogte(m, QImage()));
}

TEST(Pagina, PictureKeepsItsProportions) {
    QImage beeld(100, 300, QImage::Format_RGB32);
    EXPECT_DOUBLE_EQ(tlmpublish::AfbeeldingHoogte(140, beeld), 420.0);
}

// The results file gone while the display runs: no line shows the standings read before, only
// the words that there are none; the lines keep their places, and the standings come back
// with the file.
TEST(Pagina, VerdwenenUitslagToontGeenOudeStand) {
    Zitting z({{"1", "A"}, {"2", "B"}}, {"A01 101 - 102", "A02 103 - 123", "B01 101 - 123", "B02 102 - 103"},
              {Zitting::Record("A1", "101 - 102", "54,5"), Zitting::Record("A2", "103 - 123", "45,5", "2"),
               Zitting::Record("B1", "101 - 123", "61,25"), Zitting::Record("B2", "102 - 103", "38,75", "2")});
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesSpelerNamen(z.st);
    modAlg::LeesZitdata(z.st);
    modAlg::LeesSpelers(z.st);
    modAlg::LeesLijnUitslag(z.st, false);
    ASSERT_EQ(z.st.LeesFout, 0);
    const auto m = tlmpublish::InitMaten(Schaal1());
    const auto regels = [&](int lijn) {
        tlm::Opnamevlak v(tlm::Paginaformaat{m.B, 200, {}});
        const int r = tlmpublish::ToonRegels(v, z.st, m, lijn);
        return std::pair{r, v.tekstregels()};
    };
    ASSERT_EQ(regels(2).first, 2);
    ASSERT_TRUE(regels(2).second.contains("61,25%"));

    const QString pad = z.map.filePath("Zittingen/Dinsdag/PercZit.txt");
    const QByteArray inhoud = [&] {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(QFile::remove(pad));
    modAlg::LeesLijnUitslag(z.st, false);
    EXPECT_EQ(z.st.LeesFout, 1);
    EXPECT_TRUE(z.st.GeenUitslag);
    EXPECT_TRUE(z.meldingen.teksten().isEmpty());   // the running display shows no box
    EXPECT_EQ(z.st.LijnAantallen, (std::vector<int>{0, 0, 0}));   // both lines still come by
    for (int lijn : {1, 2}) {
        const auto [r, teksten] = regels(lijn);
        EXPECT_EQ(r, 0) << lijn;
        EXPECT_EQ(teksten, QStringList{"Er zijn nog geen berekende uitslagen voorhanden."}) << lijn;
        EXPECT_DOUBLE_EQ(tlmpublish::PaginaHoogte(z.st, m, lijn), 10.0) << lijn;
    }

    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    f.close();
    modAlg::LeesLijnUitslag(z.st, false);
    EXPECT_FALSE(z.st.GeenUitslag);
    EXPECT_EQ(z.st.LijnAantallen, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(regels(2).first, 2);
    EXPECT_TRUE(regels(2).second.contains("61,25%"));
}

// The heading strip with a session's long name, at the scales the display offers: the name in
// the room right of the large "Lijn- A" title, never through it, nor past the strip.
TEST(Pagina, KopMetLangeZittingnaam) {
    Zitting z({{"1", "A"}, {"2", "B"}}, {"A01 101 - 102"}, {Zitting::Record("A1", "101 - 102", "61,2", "1")});
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesZitdata(z.st);
    struct Geval {
        int schaal, toonSp, kopItem, individueel;
        QString voor;
    };
    for (const Geval g : {Geval{3, 0, 0, 0, ""}, Geval{3, 1, 1, 1, "BWS-"}, Geval{6, 1, 0, 0, ""}, Geval{0, 0, 1, 0, ""},
                          Geval{23, 1, 0, 0, ""}}) {
        z.st.keuzes = Schaal1();
        z.st.keuzes.schaal = g.schaal;
        z.st.keuzes.toonSp = g.toonSp;
        z.st.keuzes.kopItem = g.kopItem;
        z.st.Individueel = g.individueel;
        z.st.ZittingNaam = g.voor + tlm::toets::LangeZittingnaam();
        const auto m = tlmpublish::InitMaten(z.st.keuzes);
        for (const int lijn : {1, 2}) {
            tlm::Paginaformaat strook;
            strook.breedte = m.B;
            strook.hoogte = m.H;
            tlm::Opnamevlak v(strook);
            tlmpublish::ToonKop(v, z.st, m, lijn);
            ASSERT_NE(v.zoekTekst(QStringLiteral("Lijn- ") + QChar(u'A' + lijn - 1)), nullptr);
            const QString fouten = tlm::toets::Opmaakfouten(v).join(u'\n');
            EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString() << "\nschaal " << g.schaal << ", lijn " << lijn;
        }
    }
}

// The rows of a result page as the display paints them, with a club's longest names and the
// long session name, in each size the display offers, with and without the players' column:
// no text over another, nothing past the painted strip.
TEST(Pagina, RegelsMetLangeNamen) {
    QStringList spelers, records, leden{"HKEY=200"};
    const auto& lang = tlm::toets::LangeSpelers();
    const int n = static_cast<int>(lang.size());
    for (int nr = 1; nr <= n; ++nr) {
        const int a = 100 + 2 * nr, b = a + 1;
        for (const int k : {a, b}) {
            const tlm::Naamdelen& d = lang[static_cast<size_t>((k == a ? nr - 1 : nr) % n)];
            leden << Zitting::Lid(QString::number(k), d.voornaam, d.tussenvoegsel, d.achternaam);
        }
        spelers << QStringLiteral("A%1 %2 - %3").arg(nr, 2, 10, QChar(u'0')).arg(a).arg(b);
        records << Zitting::Record(QStringLiteral("A%1").arg(nr), QStringLiteral("%1 - %2").arg(a).arg(b),
                                   QString::number(60 - nr), QString::number(nr));
    }
    Zitting z({{"1", "A"}}, spelers, records);
    z.schrijf("TLMspelers/TLMspelers.txt", leden);
    for (const int schaal : {0, 3, 6, 23}) {
        for (const int toonSp : {0, 1}) {
            z.st.keuzes = Schaal1();
            z.st.keuzes.schaal = schaal;
            z.st.keuzes.toonSp = toonSp;
            ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
            modAlg::LeesSpelerNamen(z.st);
            modAlg::LeesZitdata(z.st);
            z.st.ZittingNaam = tlm::toets::LangeZittingnaam();
            modAlg::LeesSpelers(z.st);
            modAlg::LeesLijnUitslag(z.st);
            const auto m = tlmpublish::InitMaten(z.st.keuzes);
            tlm::Paginaformaat f;
            f.breedte = m.B;
            f.hoogte = std::max(tlmpublish::PaginaHoogte(z.st, m, 1), 1.0);
            tlm::Opnamevlak v(f);
            ASSERT_EQ(tlmpublish::ToonRegels(v, z.st, m, 1), n);
            // The display's sizes follow its scale, the readable floor and the room that counts too.
            const QString fouten = tlm::toets::Opmaakfouten(v, {.vloer = 6 * m.S, .ruimte = 5 * m.S, .rijMaat = false}).join(u'\n');
            EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString() << "\nschaal " << schaal << ", spelers " << toonSp;
            EXPECT_NE(v.zoekTekstMet("Veld-Groot"), nullptr) << tlm::toets::Teksten(v).toStdString();   // the surname stays
        }
    }
}

}  // namespace pagina_test
