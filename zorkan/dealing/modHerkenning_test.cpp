#include "modHerkenning.h"

#include "KaartTekenaar.h"
#include "Melding.h"
#include "vvKaartData.h"

#include <gtest/gtest.h>

namespace modHerkenning_test {

using namespace zorkan;

struct Opstelling {
    KaartType kt;
    tlm::TestMeldingen m;
    Herkenning h{kt, m};
    explicit Opstelling(int set = 1) {
        vvKaartData::VulKaartData(kt, QStringLiteral("ZKR-SIM"));
        vvKaartData::Initieer_GekozenKaartsoort(kt, set, QStringLiteral("R"), m);
    }
    // Grey value v as a colour whose blue component is v.
    static QRgb grijs(int v) { return qRgb(v, v, v); }
};

TEST(Beeld, PointsReadThePixelTheyFallIn) {
    Beeld b;
    EXPECT_NEAR(b.W(), 84.667f, 0.001f);
    EXPECT_NEAR(b.Hgt(), 63.5f, 0.001f);
    b.image().setPixel(3, 2, qRgb(10, 20, 30));
    EXPECT_EQ(b.Point(3 * 0.2645833f + 0.01f, 2 * 0.2645833f + 0.2f), 10 | (20 << 8) | (30 << 16));
    EXPECT_EQ(Kleurwaarde(b.Point(0.8f, 0.53f)), 30);
    EXPECT_EQ(b.Point(-0.1f, 1), -1);
    EXPECT_EQ(b.Point(84.7f, 1), -1);
    EXPECT_EQ(Kleurwaarde(-1), 255);
}

TEST(Grijsgrens, ModeOfTheDarkValues) {
    Opstelling o;
    o.h.Speling = 30;
    o.h.pic1.image().fill(Opstelling::grijs(40));
    modHerkenning::Bepaal_Grijsgrens(o.h);
    EXPECT_EQ(o.h.GrijsGrenswaarde, 70);
    EXPECT_EQ(o.h.lblGrijswaardeLR, QStringLiteral("40-40"));

    // equal counts at 60 and 80: the lower wins
    QImage& img = o.h.pic1.image();
    img.fill(Opstelling::grijs(200));
    const int rij = static_cast<int>(32 / 0.2645833);
    for (int x = 1; x <= 83; x += 2) {
        const int px = static_cast<int>(x / 0.2645833);
        img.setPixel(px, rij, Opstelling::grijs(x < 43 ? 60 : 80));
    }
    modHerkenning::Bepaal_Grijsgrens(o.h);
    EXPECT_EQ(o.h.GrijsGrenswaarde, 90);

    img.fill(Opstelling::grijs(200));
    modHerkenning::Bepaal_Grijsgrens(o.h);
    EXPECT_EQ(o.h.GrijsGrenswaarde, 30);
    EXPECT_EQ(o.h.Label18, QStringLiteral("0"));
}

TEST(Grijsgrens, HalfMeanDisplay) {
    Opstelling o;
    o.h.Speling = 25;
    o.h.optGW1 = true;
    QImage& img = o.h.pic1.image();
    img.fill(Opstelling::grijs(40));
    const int rij = static_cast<int>(32 / 0.2645833);
    img.setPixel(static_cast<int>(1 / 0.2645833), rij, Opstelling::grijs(212));
    img.setPixel(static_cast<int>(83 / 0.2645833), rij, Opstelling::grijs(205));
    modHerkenning::Bepaal_Grijsgrens(o.h);
    EXPECT_EQ(o.h.lblGrijswaardeLR, QStringLiteral("212-205"));
    EXPECT_EQ(o.h.lblGrijsGrenswaarde, QStringLiteral("122.5"));
    EXPECT_EQ(o.h.Label24, QStringLiteral("82.5"));
    EXPECT_EQ(o.h.GrijsGrenswaarde, 65);
}

// A court-card outline: four columns whose first dark point lies at the given heights.
void tekenOmtrek(Beeld& b, const std::array<float, 4>& y) {
    b.image().fill(Opstelling::grijs(230));
    const float W = b.W();
    for (int k = 0; k < 4; ++k) {
        const float xk = (W / 2 - 30) + static_cast<float>(k) * 50.0f / 3.0f;
        b.Vul(xk - 0.1f, y[static_cast<size_t>(k)], xk + 0.1f, 45, Opstelling::grijs(20));
    }
}

TEST(Omtreklijn, FoundWhenTheHeightsStepAtMostOne) {
    Opstelling o(3);
    o.h.GrijsGrenswaarde = 100;
    // picture rows fall on pixel borders: pick heights that are pixel tops
    auto rijTop = [](float mm) { return static_cast<float>(std::floor(mm / 0.2645833) * 0.2645833); };
    tekenOmtrek(o.h.pic1, {rijTop(20.2f), rijTop(20.2f), rijTop(21.0f), rijTop(21.8f)});
    modHerkenning::Bepaal_Omtreklijn(o.h);
    EXPECT_EQ(o.h.OmtrekGevonden, 1);
    // masks painted above the line
    EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(5, 10)), 180);

    tekenOmtrek(o.h.pic1, {rijTop(20.2f), rijTop(20.2f), rijTop(21.9f), rijTop(21.9f)});
    modHerkenning::Bepaal_Omtreklijn(o.h);
    EXPECT_EQ(o.h.OmtrekGevonden, 0);
    EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(5, 10)), 230);
}

TEST(Lensvergroting, EdgesAndMagnification) {
    Opstelling o(1);
    o.h.GrijsGrenswaarde = 100;
    o.kt.SymbPositie.H = -1;
    Beeld& b = o.h.pic1;
    b.image().fill(Opstelling::grijs(230));
    b.Vul(3.0f, 31, 3.1f, 32, Opstelling::grijs(20));
    b.Vul(70.6f, 31, 70.7f, 32, Opstelling::grijs(20));
    modHerkenning::Bepaal_Lensvergroting(o.h);
    EXPECT_EQ(o.h.LinkerRand, 3);
    EXPECT_EQ(o.h.RechterRand, 71);
    EXPECT_FLOAT_EQ(o.h.Lensvergroting, 70 / 17.1f);
}

TEST(Lensvergroting, SensitivityOffsetNeedsBothPointsDark) {
    Opstelling o(1);
    o.h.GrijsGrenswaarde = 100;
    o.h.GevoelOffset = 0.25f;
    Beeld& b = o.h.pic1;
    b.image().fill(Opstelling::grijs(230));
    // one pixel row dark at column 3 (band row 30.75): the point 0.25 below lies in the
    // next pixel row, light
    const int rij = static_cast<int>(30.75 / 0.2645833);
    b.image().setPixel(static_cast<int>(3 / 0.2645833), rij, Opstelling::grijs(20));
    modHerkenning::Bepaal_Lensvergroting(o.h);
    EXPECT_EQ(o.h.LinkerRand, 0);
    o.h.GevoelOffset = 0;
    modHerkenning::Bepaal_Lensvergroting(o.h);
    EXPECT_EQ(o.h.LinkerRand, 3);
}

TEST(LeesKaart, NegativeMagnificationGivesTheLensMessage) {
    // print on the left only: (2 - 5) / A is below 0, and stops the reading as 0 does
    Opstelling o(1);
    o.h.txtGelezenKaart = QStringLiteral("Harten V");
    o.h.pic1.image().fill(Opstelling::grijs(230));
    o.h.pic1.Vul(5, 31, 5.5f, 32.5f, Opstelling::grijs(40));
    modHerkenning::LeesKaart(o.h);
    EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty());
    EXPECT_EQ(o.h.FaseNr, 2);
    EXPECT_EQ(o.h.txtGelezenKaart, QStringLiteral("Harten V"));
    ASSERT_EQ(o.m.getoond.size(), 1u);
    EXPECT_EQ(o.m.getoond[0].tekst, QStringLiteral("De Lens-vergroting kan niet worden bepaald.\r\nEr moet een kaart in het kaartvak liggen!"));
    // the top 12 picture units are masked
    EXPECT_EQ(Kleurwaarde(o.h.pic1.Point(40, 5)), 180);
}

TEST(LeesKaart, EveryCardOfEverySetIsRead) {
    const QString kleuren = QStringLiteral("KRHS");
    const QStringList rangen = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"};
    for (int set = 1; set <= 4; ++set) {
        Opstelling o(set);
        KaartTekenaar t(o.kt);
        int goed = 0;
        QStringList fout;
        for (QChar k : kleuren)
            for (const QString& r : rangen) {
                const QString code = QString(k) + r;
                o.h.pic1 = Beeld(t.Frame(code));
                modHerkenning::LeesKaart(o.h);
                if (o.h.GelezenKaartCode == code) ++goed;
                else fout << code + QLatin1Char('>') + o.h.GelezenKaartCode;
            }
        EXPECT_EQ(goed, 52) << "set " << set << ": " << fout.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(LeesKaart, TextAndColourOfAReading) {
    Opstelling o(2);
    KaartTekenaar t(o.kt);
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("HV")));
    modHerkenning::LeesKaart(o.h);
    EXPECT_EQ(o.h.txtGelezenKaart, QStringLiteral("Harten V"));
    EXPECT_TRUE(o.h.txtGelezenKaartGeel);
    EXPECT_EQ(o.h.GelezenKaartCode, QStringLiteral("HV"));
    EXPECT_EQ(o.h.FaseNr, 9);
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("S10")));
    modHerkenning::LeesKaart(o.h);
    EXPECT_EQ(o.h.txtGelezenKaart, QStringLiteral("Schoppen 10"));
    EXPECT_EQ(o.h.GelezenKaartCode, QStringLiteral("S10"));
}

TEST(LeesKaart, NoRankShowsOneMoreThanTheAttempts) {
    Opstelling o(1);
    KaartTekenaar t(o.kt);
    QImage img = t.Frame(QStringLiteral("K7"));
    // wipe the letter, keep the symbol and the right end
    Beeld b(img);
    b.Vul(42, 20, 74, 44, Opstelling::grijs(235));
    b.Vul(74.5f, 31, 75.5f, 32.5f, Opstelling::grijs(40));
    o.h.pic1 = b;
    modHerkenning::LeesKaart(o.h);
    EXPECT_TRUE(o.h.GelezenKaartCode.isEmpty());
    EXPECT_FALSE(o.h.txtGelezenKaartGeel);
    EXPECT_EQ(o.h.FaseNr, 9);
    EXPECT_EQ(o.h.lblPogingnr, QStringLiteral("6"));
}

TEST(LeesKaart, EqualMatchesGoToTheLowestSuit) {
    Opstelling o(1);
    KaartTekenaar t(o.kt);
    // every suit list empty: all match, clubs wins
    for (int c = 16; c <= 19; ++c) o.kt.KXa[static_cast<size_t>(c)] = {};
    o.h.pic1 = Beeld(t.Frame(QStringLiteral("S5")));
    modHerkenning::LeesKaart(o.h);
    EXPECT_TRUE(o.h.txtGelezenKaart.startsWith(QStringLiteral("Klaveren"))) << o.h.txtGelezenKaart.toStdString();
}

TEST(Correctie, ZoomShiftMirror) {
    KaartType kt;
    kt.SymbPositie.J = -2;
    kt.SymbPositie.C = 3.5f;
    CameraInstelling c;
    c.MachineZoom = 10;
    auto r = modHerkenning::BerekenCorrectie(kt, c, 100, 50);
    EXPECT_FLOAT_EQ(r.x2, 4 - 3.5f);
    EXPECT_FLOAT_EQ(r.w2, 92);
    EXPECT_FLOAT_EQ(r.h2, 46);
    kt.SymbPositie.J = 0;
    c.MachineZoom = 0;
    c.VerschuivingHor = 2;
    EXPECT_FLOAT_EQ(modHerkenning::BerekenCorrectie(kt, c, 100, 50).x2, -1.5f);
    c.CameraPositie = QStringLiteral("L");
    EXPECT_FLOAT_EQ(modHerkenning::BerekenCorrectie(kt, c, 100, 50).x2, 5.5f);
    c.CameraPositie = QStringLiteral("r");
    EXPECT_FLOAT_EQ(modHerkenning::BerekenCorrectie(kt, c, 100, 50).x2, 0);
    c.BeeldSpiegelen = 1;
    c.BeeldFlippen = 1;
    r = modHerkenning::BerekenCorrectie(kt, c, 100, 50);
    EXPECT_FLOAT_EQ(r.x1, 100);
    EXPECT_FLOAT_EQ(r.w1, -100);
    EXPECT_FLOAT_EQ(r.h1, -50);
    c.KaartPan0 = true;
    c.CameraPositie = QStringLiteral("R");
    EXPECT_FLOAT_EQ(modHerkenning::BerekenCorrectie(kt, c, 100, 50).x2, 2);
}

TEST(Correctie, MirrorPaintsRightToLeft) {
    Opstelling o(1);
    o.kt.SymbPositie = {};
    o.h.pic2.image().fill(Qt::white);
    o.h.pic2.image().setPixel(0, 0, qRgb(0, 0, 0));
    CameraInstelling c;
    c.BeeldSpiegelen = 1;
    modHerkenning::CorrigeerCameraPositie(o.h, c);
    EXPECT_EQ(o.h.pic1.image().pixel(319, 0), qRgb(0, 0, 0));
    EXPECT_EQ(o.h.pic1.image().pixel(0, 0), qRgb(255, 255, 255));
}

}  // namespace modHerkenning_test
