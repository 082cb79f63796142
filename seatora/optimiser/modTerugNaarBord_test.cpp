#include "TestStaat.h"
#include "modTerugNaarBord.h"

#include <gtest/gtest.h>

namespace modterugnaarbord_test {

using namespace seatora;

// Line A: pairs 1 (100001-100002), 2 (100003-100004), 3 (100005-100006 seated reversed)
// and an empty place; line B: one pair. Slots 0001..0003 hold line A's pairs.
struct TnOpzet : TestStaat {
    TnOpzet() {
        for (int i = 1; i <= 8; ++i)
            st.lblN.push_back(Naamlabel{QString("Speler %1 #1#Gr01- #2#%2 #3#%1").arg(i).arg(100000 + i)});
        VulBord(st, {"A1|+|lbl1|lbl2|", "A2|+|lbl3|lbl4|", "A3|+|lbl6|lbl5|", "A4|+|0|0|", "|||", "B1|+|lbl7|lbl8|", "|||"});
        st.lstPID = {"0001\t0\t0\t100001-100002-a", "0002\t0\t0\t100003-100004-b", "0003\t0\t0\t100005-100006-c",
                     "0004\t0\t0\t000000-000000"};
        st.AantalVasteParen = 3;
        st.MaxVasteParen = 125;
        st.NaamPerSpeler.assign(200000, QString());
        st.NaamPerSpeler[190001] = "Gast";
        st.NaamPerSpeler[190002] = "Invaller";
    }
};

TEST(modTerugNaarBord, ExportLezen) {
    TnOpzet t;
    QDir().mkpath(t.pad("Plinto/Winter/A"));
    const QByteArray export_ = "Lijn Winter/A;\r\nMix 1 199;\r\nMix 2 3;\r\nindeLING 3 1 0 2;\r\n# 1 (3) c\r\n";
    QFile f(t.pad("Plinto/Winter/A/R01A.pro"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(export_);
    f.close();
    auto lijst = modTerugNaarBord::HaalNieuweIndeling(t.st, t.pad("Plinto/Winter/A/R01A.pro"));
    ASSERT_TRUE(lijst);
    EXPECT_EQ(*lijst, "3 1 0 2");
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_EQ(t.lees("Plinto/Winter/A/R01A.pro"),
              QByteArray("Lijn Winter/A;\r\nMix 2 3;\r\nindeLING 3 1 0 2;\r\n# 1 (3) c\r\n\r\n"));
    lijst = modTerugNaarBord::HaalNieuweIndeling(t.st, t.pad("Plinto/Winter/A/R01A.pro"));
    EXPECT_EQ(lijst.value_or(""), "3 1 0 2");  // read twice, the same list

    EXPECT_FALSE(modTerugNaarBord::HaalNieuweIndeling(t.st, t.pad("Plinto/Winter/A/R02A.pro")));
    EXPECT_EQ(t.st.FoutVlag, 1);
}

TEST(modTerugNaarBord, RijenNaarDeZitlijst) {
    TnOpzet t;
    const auto regels = modTerugNaarBord::LijnRegelsUitBord(t.st);
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0][2].k1, "100006");
    EXPECT_EQ(regels[0][3].k1, "");
    modTerugNaarBord::PlintoNaarRe(t.st, "3 1 0 2", 1, {});
    EXPECT_TRUE(t.meldingen.teksten().isEmpty());
    const auto rij = [&](int r) {
        return QStringList{t.st.BordTabel(r, 1), t.st.BordTabel(r, 3), t.st.BordTabel(r, 5), t.st.BordTabel(r, 7)};
    };
    EXPECT_EQ(rij(1), QStringList({"A1", "lbl6", "lbl5", "1"}));  // pair 3, found reversed
    EXPECT_EQ(rij(2), QStringList({"A2", "lbl1", "lbl2", "2"}));
    EXPECT_EQ(rij(3), QStringList({"A3", "0", "0", "3"}));
    EXPECT_EQ(rij(4), QStringList({"A4", "lbl3", "lbl4", "4"}));
    EXPECT_EQ(rij(6), QStringList({"B1", "lbl7", "lbl8", "6"}));  // other lines stay
}

TEST(modTerugNaarBord, NieuwPaarEnOntbrekendPaar) {
    TnOpzet t;
    modTerugNaarBord::Nummers n;
    n.nieuweParenLijn = {"190001-190002_126"};
    modTerugNaarBord::PlintoNaarRe(t.st, "1 2 3 126", 1, n);
    EXPECT_EQ(t.st.BordTabel(4, 1), "A4");
    EXPECT_EQ(t.st.BordTabel(4, 3), "Gast");
    EXPECT_EQ(t.st.BordTabel(4, 4), "+");
    EXPECT_EQ(t.st.BordTabel(4, 5), "Invaller");
    EXPECT_EQ(t.meldingen.teksten(),
              QStringList({"Attentie: op regel A4 zit een ontbrekend paar, zoek en versleep het naar hier."}));
}

// A second seating of the same line starts from the board as the first left it: each position
// takes the row where its pair stands now, not where it stood before the first.
TEST(modTerugNaarBord, TweedeIndelingVanHetBordZoalsHetNuIs) {
    TnOpzet t;
    const auto rij = [&](int r) { return (t.st.BordTabel(r, 1) + ":" + t.st.BordTabel(r, 3) + "-" + t.st.BordTabel(r, 5)).toStdString(); };
    modTerugNaarBord::PlintoNaarRe(t.st, "3 1 0 2", 1, {});
    ASSERT_EQ(rij(1), "A1:lbl6-lbl5");
    modTerugNaarBord::PlintoNaarRe(t.st, "2 3 1 0", 1, {});
    EXPECT_EQ(rij(1), "A1:lbl3-lbl4");
    EXPECT_EQ(rij(2), "A2:lbl6-lbl5");
    EXPECT_EQ(rij(3), "A3:lbl1-lbl2");
    EXPECT_EQ(rij(4), "A4:0-0");
    EXPECT_EQ(rij(6), "B1:lbl7-lbl8");
    EXPECT_TRUE(t.meldingen.teksten().isEmpty());
}

// An empty position takes the line's own empty place, not a half-filled row of a line above
// it (whose player would then stand on the board twice).
TEST(modTerugNaarBord, LegePlaatsUitDeEigenLijn) {
    TnOpzet t;
    VulBord(t.st, {"A1|+|lbl1|lbl2|", "A2|+|lbl3||", "A3|+|lbl6|lbl5|", "|||", "B1|+|lbl7|lbl8|", "B2|+|0|0|", "|||"});
    t.st.lstPID.insert(3, "0004\t0\t0\t100007-100008-d");
    t.st.AantalVasteParen = 4;
    modTerugNaarBord::PlintoNaarRe(t.st, "0 4", 2, {});
    EXPECT_EQ(t.st.BordTabel(5, 1), "B1");
    EXPECT_EQ(t.st.BordTabel(5, 3), "0");
    EXPECT_EQ(t.st.BordTabel(5, 5), "0");
    EXPECT_EQ(t.st.BordTabel(6, 1), "B2");
    EXPECT_EQ(t.st.BordTabel(6, 3), "lbl7");
    EXPECT_EQ(t.st.BordTabel(2, 3), "lbl3");  // line A as it was
}

}  // namespace modterugnaarbord_test
