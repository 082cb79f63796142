// The result by direction: the order of the list, the club assignment, the gender filter,
// the averages and the sheet on the recording surface.

#include "modUitslagNZ.h"

#include "Getallen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "TestOmgeving.h"
#include "ToetsPaarnamen.h"

#include <gtest/gtest.h>

namespace moduitslagnz_test {

namespace {

using modUitslagNZ::Item;
using modUitslagNZ::Sekse;

// A session result: per row the pair label and the score.
talmoro::TekstTabel UnzPercZit(const QList<std::pair<QString, QString>>& rijen) {
    talmoro::TekstTabel t(static_cast<int>(rijen.size()), 7);
    for (int i = 1; i <= rijen.size(); ++i) {
        t(i, 3) = rijen[i - 1].first;
        t(i, 4) = QStringLiteral("%1 - %2").arg(100 + 2 * i).arg(101 + 2 * i);
        t(i, 5) = rijen[i - 1].second;
    }
    return t;
}

QStringList UnzTeksten(const modUitslagNZ::Sorteerlijst& l) {
    QStringList s;
    for (const Item& it : l) s << modUitslagNZ::ItemTekst(it);
    return s;
}

TEST(UitslagNZ, VolgordeVanDeLijst) {
    // Equal scores by pair number; 0 % and Butler imps below zero keep their place too.
    const auto lijst = modUitslagNZ::VulSorteerlijst(UnzPercZit({{"A3", "57,25"}, {"A2", "60"}, {"B1", "50"},
                                                                 {"A1", "57.25"}, {"A7", "-1,25"}, {"A5", "0"},
                                                                 {"A4", "40"}}));
    ASSERT_EQ(lijst.size(), 7u);
    EXPECT_EQ(modUitslagNZ::ItemTekst(lijst[1]), "A NZ 942.750000 03");
    QStringList paren;
    for (const Item& it : lijst) paren << QString(it.lijn) + it.richting() + QString::number(it.paar);
    EXPECT_EQ(paren, (QStringList{"ANZ1", "ANZ3", "ANZ5", "ANZ7", "AOW2", "AOW4", "BNZ1"}));
    EXPECT_FLOAT_EQ(lijst[3].perc, -1.25f);
}

TEST(UitslagNZ, ClubIndelingVerplaatstHetPaar) {
    auto pz = UnzPercZit({{"A1", "55"}, {"A2", "52"}, {"A3", "48"}, {"A4", "45"}, {"B7", "50"}, {"B8", "50"}});
    QStringList clubs = modUitslagNZ::VulClubIndeling(pz);
    EXPECT_EQ(clubs, (QStringList{"", "A0110", "A0201", "A0310", "A0401", "B0710", "B0801"}));
    auto lijst = modUitslagNZ::VulSorteerlijst(pz);
    modUitslagNZ::WijzigClub(clubs, lijst, 3, false);
    EXPECT_EQ(clubs[3], "A0301");
    EXPECT_EQ(UnzTeksten(lijst), (QStringList{"A NZ 945.000000 01", "A OW 948.000000 02", "A OW 952.000000 03",
                                              "A OW 955.000000 04", "B NZ 950.000000 07", "B OW 950.000000 08"}));
    modUitslagNZ::WijzigClub(clubs, lijst, 3, true);
    EXPECT_EQ(clubs[3], "A0310");
    EXPECT_EQ(lijst[1].paar, 3);
    EXPECT_TRUE(lijst[1].nz);
    // A pair without an item changes the table only.
    clubs << "C0910";
    modUitslagNZ::WijzigClub(clubs, lijst, 7, false);
    EXPECT_EQ(clubs[7], "C0901");
    EXPECT_EQ(lijst.size(), 6u);
}

TEST(UitslagNZ, Gemiddelden) {
    const talmoro::Landinstelling nl("nl_NL");   // a Dutch machine: a decimal comma
    const auto lijst = modUitslagNZ::VulSorteerlijst(
        UnzPercZit({{"A1", "60"}, {"A2", "50"}, {"A3", "40"}, {"B1", "50,12345"}, {"C2", "49,87655"}}));
    const auto a = modUitslagNZ::BerekenLijnGemiddelden(lijst, u'A');
    EXPECT_FLOAT_EQ(a.nz, 50.0f);
    EXPECT_FLOAT_EQ(a.ow, 50.0f);
    const auto b = modUitslagNZ::BerekenLijnGemiddelden(lijst, u'B');
    EXPECT_EQ(modUitslagNZ::GemiddeldeTekst(b.ow), "---");
    // Line A unticked: it counts nowhere; the total is the plain mean of the lines.
    auto per = modUitslagNZ::BerekenGemiddeldenPerLijn(lijst, {u'B', u'C'});
    EXPECT_FLOAT_EQ(per[1].nz, 0.0f);
    const auto t = modUitslagNZ::TotaalGemiddelde(per);
    EXPECT_EQ(modUitslagNZ::GemiddeldeTekst(t.nz), "50,12345%");
    EXPECT_EQ(modUitslagNZ::GemiddeldeTekst(t.ow), "49,87655%");
    const auto lijst2 = modUitslagNZ::VulSorteerlijst(
        UnzPercZit({{"A1", "50,12345"}, {"A3", "50,12345"}, {"A5", "50,12345"}, {"B1", "49,87655"}}));
    const auto t2 = modUitslagNZ::TotaalGemiddelde(modUitslagNZ::BerekenGemiddeldenPerLijn(lijst2, {u'A', u'B'}));
    EXPECT_EQ(modUitslagNZ::GemiddeldeTekst(t2.nz), "50,00000%");
}

class UnzSekseTest : public ::testing::Test {
protected:
    void SetUp() override {
        st.PaarTabel.maak(1, 6);
        st.PaarTabel(1, 1) = "000101 - 000102";   // M M
        st.PaarTabel(1, 2) = "000103 - 000104";   // V V
        st.PaarTabel(1, 3) = "000101 - 000103";   // M V
        st.PaarTabel(1, 4) = "230 - 000101";      // missing player
        st.PaarTabel(1, 5) = "000101 - 000999";   // no member record
        st.PaarTabel(1, 6) = "000104 - 000102";   // V M
        for (auto [k, g] : {std::pair{101, "M"}, {102, "M"}, {103, "V"}, {104, "V"}}) {
            talmoro::SpelerKenmerkenMap::Rij r;
            r[3] = QLatin1String(g);
            st.SpelerKenmerken.zetRij(k, r);
        }
    }
    QString Door(Sekse s) {
        QString uit;
        for (int p = 1; p <= 6; ++p)
            if (modUitslagNZ::PastSekse(st, 1, p, s)) uit += QString::number(p);
        return uit;
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(UnzSekseTest, Filters) {
    EXPECT_EQ(Door(Sekse::Alle), "123456");
    EXPECT_EQ(Door(Sekse::Heren), "14");
    EXPECT_EQ(Door(Sekse::Dames), "24");
    EXPECT_EQ(Door(Sekse::Gemengd), "346");
    st.BWSimportZitting = 1;
    EXPECT_EQ(Door(Sekse::Heren), "123456");
    st.BWSimportZitting = 0;
    st.IndivSchema = 1;
    EXPECT_EQ(Door(Sekse::Dames), "123456");
}

class UnzTekenTest : public ::testing::Test {
protected:
    // A Dutch machine: its decimal sign is a comma.
    talmoro::Landinstelling nl{"nl_NL"};
    void SetUp() override {
        st.ZittingTitel = "Dinsdagavond";
        st.ZittingDatum = "05-03-2024";
        st.ClubNaam = "BC Oranje";
        st.PaarTabel.maak(2, 70);
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(UnzTekenTest, KopSectiesEnRijen) {
    const auto lijst = modUitslagNZ::VulSorteerlijst(
        UnzPercZit({{"A1", "57,25"}, {"A3", "57,25"}, {"A5", "41,2"}, {"A2", "60"}, {"A4", "40"}, {"B1", "50"}}));
    modUitslagNZ::Weergave w;
    w.lijn = u'A';
    tlm::Opnamevlak v;
    modUitslagNZ::TekenUitslag(v, st, lijst, w);
    ASSERT_EQ(v.aantalPaginas(), 1);
    const auto* kop = v.zoekTekst("Zittinguitslag");
    ASSERT_NE(kop, nullptr);
    EXPECT_TRUE(kop->lettertype.vet);
    EXPECT_DOUBLE_EQ(kop->lettertype.punten, 14);
    EXPECT_NE(v.zoekTekst("05-03-2024 (uit TLM)"), nullptr);
    EXPECT_NEAR(v.zoekTekst("BC Oranje")->rechts(), 190.0, 1e-6);
    const auto* nz = v.zoekTekst("Lijn A  (Oneven paren)");
    const auto* ow = v.zoekTekst("Lijn A  (Even paren)");
    ASSERT_NE(nz, nullptr);
    ASSERT_NE(ow, nullptr);
    EXPECT_NEAR(nz->y, 38.8, 0.3);
    // Rows: rank, label, percentage bold with its right edge at 153 mm; equal scores by pair.
    // These pairs have no names (nothing is drawn for them).
    const auto rij1 = v.tekstenInBand(1, nz->y + 10.0, nz->y + 15.5);
    ASSERT_EQ(rij1.size(), 3u);
    EXPECT_EQ(rij1[0].tekst, "1");
    EXPECT_EQ(rij1[1].tekst, "A01");
    EXPECT_EQ(rij1[2].tekst, "57,25%");
    EXPECT_TRUE(rij1[2].lettertype.vet);
    EXPECT_NEAR(rij1[2].rechts(), 153.0, 1e-6);
    EXPECT_EQ(v.tekstenInBand(1, nz->y + 15.5, nz->y + 21.0)[1].tekst, "A03");
    EXPECT_EQ(v.tekstenInBand(1, nz->y + 21.0, nz->y + 26.5)[0].tekst, "3");
    // The OW band 12 mm below the line under the last NZ row's text.
    EXPECT_GT(ow->y, nz->y + 4.5 + 3 * 5.5 + 12.0);
    EXPECT_LT(ow->y, nz->y + 4.5 + 4 * 5.5 + 12.0);
    EXPECT_EQ(v.zoekTekst("Gemiddelde percentages per richting."), nullptr);
    EXPECT_EQ(v.zoekTekst("B01"), nullptr);

    // The averages of the shown line; then over the lines with their total.
    w.toonGemiddelden = true;
    tlm::Opnamevlak g;
    modUitslagNZ::TekenUitslag(g, st, lijst, w);
    ASSERT_NE(g.zoekTekst("Gemiddelde percentages per richting."), nullptr);
    EXPECT_NE(g.zoekTekst("Lijn A:"), nullptr);
    EXPECT_NE(g.zoekTekst("51,90000%"), nullptr);
    EXPECT_NE(g.zoekTekst("50,00000%"), nullptr);
    EXPECT_EQ(g.zoekTekst("Totaal Gemiddelde:"), nullptr);
    w.totaal = true;
    w.aangevinkt = {u'A', u'B'};
    tlm::Opnamevlak t;
    modUitslagNZ::TekenUitslag(t, st, lijst, w);
    EXPECT_NE(t.zoekTekst("Lijn B:"), nullptr);
    EXPECT_NE(t.zoekTekst("---"), nullptr);
    const auto* totaal = t.zoekTekst("Totaal Gemiddelde:");
    ASSERT_NE(totaal, nullptr);
    const auto regel = t.tekstenInBand(1, totaal->y - 0.01, totaal->y + 0.01);
    ASSERT_EQ(regel.size(), 3u);
    EXPECT_EQ(regel[1].tekst, "50,95000%");   // (51.9 + 50.0) / 2, each line once
    EXPECT_EQ(regel[2].tekst, "50,00000%");   // line B has no even pair
    EXPECT_TRUE(regel[1].lettertype.vet);
}

// Every pair of the names table: its name ends left of its percentage, and both players show.
TEST_F(UnzTekenTest, ElkeNaamEindigtVoorHetPercentage) {
    const auto& paren = tlm::toets::ToetsPaarnamen();
    QList<std::pair<QString, QString>> rijen;
    for (int i = 0; i < static_cast<int>(paren.size()); ++i) {
        const int p = 2 * i + 1;   // odd pairs: north-south
        rijen.push_back({QStringLiteral("A%1").arg(p), QString::number(100 - i)});
        st.SpelerNamen.zet(100 + 2 * p, tlm::VolleNaam(paren[static_cast<size_t>(i)].eerste));
        st.SpelerNamen.zet(101 + 2 * p, tlm::VolleNaam(paren[static_cast<size_t>(i)].tweede));
    }
    auto pz = UnzPercZit(rijen);
    for (int i = 1; i <= pz.bovenRij(); ++i) {
        const int p = pz(i, 3).mid(1).toInt();
        st.PaarTabel(1, p) = QStringLiteral("%1 - %2").arg(100 + 2 * p).arg(101 + 2 * p);
    }
    const auto lijst = modUitslagNZ::VulSorteerlijst(pz);
    modUitslagNZ::Weergave w;
    w.lijn = u'A';
    tlm::Opnamevlak v;
    modUitslagNZ::TekenUitslag(v, st, lijst, w);
    for (int i = 0; i < static_cast<int>(paren.size()); ++i) {
        const QString naam = paren[static_cast<size_t>(i)].naam();
        SCOPED_TRACE(naam.toStdString());
        const auto* perc = v.zoekTekst(QString::number(100 - i) + ",00%");
        ASSERT_NE(perc, nullptr);
        QStringList getekend;
        for (const auto& t : v.tekstenInBand(1, perc->y - 1.0, perc->y + perc->hoogte + 1.0)) {
            if (t.links < 10.0 + 28.0 - 1e-9 || t.links >= perc->links) continue;
            getekend << t.tekst;
            EXPECT_LE(t.rechts(), perc->links) << t.tekst.toStdString();
        }
        ASSERT_EQ(getekend.size(), 1) << getekend.join('|').toStdString();
        const auto [a, b] = tlm::SplitsPaarNaam(getekend[0]);
        const bool eenSpeler = tlm::VolleNaam(paren[static_cast<size_t>(i)].tweede).isEmpty() ||
                               tlm::VolleNaam(paren[static_cast<size_t>(i)].eerste).isEmpty();
        EXPECT_FALSE(a.isEmpty());
        if (!eenSpeler) EXPECT_FALSE(b.isEmpty()) << getekend[0].toStdString();
    }
}

TEST_F(UnzTekenTest, GeslachtInDeKopEnLegeSectie) {
    const auto lijst = modUitslagNZ::VulSorteerlijst(UnzPercZit({{"A1", "55"}, {"A3", "45"}}));
    modUitslagNZ::Weergave w;
    w.lijn = u'A';
    w.sekse = Sekse::Gemengd;
    w.toonGemiddelden = true;
    tlm::Opnamevlak v;
    modUitslagNZ::TekenUitslag(v, st, lijst, w);
    EXPECT_NE(v.zoekTekst("Zittinguitslag  (beste gemengde paren)"), nullptr);
    // No member records: no pair passes; each band says so on a line of its own.
    EXPECT_EQ(v.zoekTekst("A01"), nullptr);
    const auto* nz = v.zoekTekst("Lijn A  (Oneven paren)");
    const auto* ow = v.zoekTekst("Lijn A  (Even paren)");
    ASSERT_NE(nz, nullptr);
    ASSERT_NE(ow, nullptr);
    const auto geen = v.zoekTeksten("Geen gemengde paren in deze richting.");
    ASSERT_EQ(geen.size(), 2u) << tlm::toets::Teksten(v).toStdString();
    EXPECT_GT(geen[0].y, nz->y + 9.5 - 1e-6);
    EXPECT_LT(geen[0].y + geen[0].hoogte, ow->y);
    EXPECT_GT(geen[1].y, ow->y + 9.5 - 1e-6);
    EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "");
    // The averages count every pair of the line.
    EXPECT_NE(v.zoekTekst("50,00000%"), nullptr);
}

// Rows past the sheet's bottom go on on the next sheet under the header and the band.
TEST_F(UnzTekenTest, LangeLijstLooptDoor) {
    QList<std::pair<QString, QString>> rijen;
    for (int p = 1; p <= 90; ++p) rijen.push_back({QStringLiteral("A%1").arg(p), QString::number(100 - p * 0.5)});
    const auto lijst = modUitslagNZ::VulSorteerlijst(UnzPercZit(rijen));
    modUitslagNZ::Weergave w;
    w.lijn = u'A';
    w.toonGemiddelden = true;
    tlm::Opnamevlak v;
    modUitslagNZ::TekenUitslag(v, st, lijst, w);
    ASSERT_GE(v.aantalPaginas(), 3);
    int getekend = 0;
    for (int p = 1; p <= v.aantalPaginas(); ++p) {
        EXPECT_NE(v.zoekTekst("Zittinguitslag", p), nullptr) << p;
        for (const auto& t : v.tekstenOpPagina(p)) {
            EXPECT_LE(t.y + t.hoogte, 277.0 + 1e-6) << t.tekst.toStdString() << " p" << p;
            if (t.tekst.startsWith(u'A') && t.tekst.size() == 3 && t.tekst.mid(1).toInt() > 0) ++getekend;
        }
    }
    EXPECT_EQ(getekend, 90);
    EXPECT_NE(v.zoekTekst("Lijn A  (Oneven paren)  (vervolg)", 2), nullptr);
    // Ranks go on over the sheets: the last odd pair is rank 45.
    EXPECT_NE(v.zoekTekst("45", 2), nullptr);
    EXPECT_NE(v.zoekTekst("Gemiddelde percentages per richting."), nullptr);
}

// The sheet with the club's longest names, club name and session name, every gender choice
// (a top-integral result too): the title keeps clear of the club name, and no text lies over
// another, over a rule or past the paper.
TEST_F(UnzTekenTest, LangeNamenOpmaak) {
    const auto& lang = tlm::toets::LangeSpelers();
    st.ClubNaam = tlm::toets::LangeClubnaam();
    st.ZittingTitel = tlm::toets::LangeZittingnaam();
    QList<std::pair<QString, QString>> rijen;
    for (int p = 1; p <= 8; ++p) {
        rijen.push_back({QStringLiteral("A%1").arg(p), QString::number(40 + 3 * p)});
        const int k = 100000 + 2 * p;
        st.PaarTabel(1, p) = QStringLiteral("%1 - %2").arg(k).arg(k + 1);
        st.SpelerNamen.zet(k, tlm::VolleNaam(lang[static_cast<size_t>(p) % lang.size()]));
        st.SpelerNamen.zet(k + 1, tlm::VolleNaam(lang[static_cast<size_t>(p + 1) % lang.size()]));
        st.SpelerKenmerken.zetRij(k, {"", "", "", p % 2 ? "M" : "V", "", ""});
        st.SpelerKenmerken.zetRij(k + 1, {"", "", "", p % 4 < 2 ? "M" : "V", "", ""});
    }
    const auto lijst = modUitslagNZ::VulSorteerlijst(UnzPercZit(rijen));
    for (const Sekse sekse : {Sekse::Alle, Sekse::Heren, Sekse::Dames, Sekse::Gemengd}) {
        for (const bool ti : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(sekse) << (ti ? " topint" : ""));
            modUitslagNZ::Weergave w;
            w.lijn = u'A';
            w.sekse = sekse;
            w.topIntegraal = ti;
            w.toonGemiddelden = true;
            tlm::Opnamevlak v;
            modUitslagNZ::TekenUitslag(v, st, lijst, w);
            EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        }
    }
}

// The register's two longest pairs (101 and 100 characters) in the sheet by direction: the
// percentages move into the room the table leaves right of them, so each name stands whole,
// no smaller than the floor (they were drawn in about 5 points and cut, 37 mm empty beside
// them); a sheet of short names keeps its percentages at 133 mm.
TEST_F(UnzTekenTest, LangPaarKrijgtDeRuimteRechtsVanDePercentages) {
    const auto& lang = tlm::toets::LangeSpelers();
    for (const bool kort : {false, true}) {
        SCOPED_TRACE(kort ? "short names" : "long names");
        QList<std::pair<QString, QString>> rijen;
        for (int p = 1; p <= 4; ++p) {
            rijen.push_back({QStringLiteral("A%1").arg(p), QString::number(60 - p)});
            const int k = 100000 + 2 * p;
            st.PaarTabel(1, p) = QStringLiteral("%1 - %2").arg(k).arg(k + 1);
            st.SpelerNamen.zet(k, kort ? QStringLiteral("Jan Smit") : tlm::VolleNaam(lang[static_cast<size_t>((p - 1) / 2)]));
            st.SpelerNamen.zet(k + 1, kort ? QStringLiteral("Els Bos") : tlm::VolleNaam(lang[static_cast<size_t>((p - 1) / 2 + 1)]));
        }
        const auto lijst = modUitslagNZ::VulSorteerlijst(UnzPercZit(rijen));
        modUitslagNZ::Weergave w;
        w.lijn = u'A';
        tlm::Opnamevlak v;
        modUitslagNZ::TekenUitslag(v, st, lijst, w);
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        for (int p = 1; p <= 4; ++p) {
            const QString naam = kort ? QStringLiteral("Jan Smit - Els Bos") : tlm::toets::LangePaarnaam((p - 1) / 2);
            // Whole, or a shorter form of the one order of names (the first names as initials).
            const auto [na, nb] = tlm::SplitsPaarNaam(naam);
            const tlm::Tekenopdracht* t = nullptr;
            for (const QString& vorm : tlm::PaarNaamVormen(tlm::NaamdelenUitTekst(na), tlm::NaamdelenUitTekst(nb)))
                if (!t) t = v.zoekTekst(vorm);
            ASSERT_NE(t, nullptr) << naam.toStdString() << "\n" << tlm::toets::Teksten(v).toStdString();
            EXPECT_GE(t->lettertype.punten, 6.0);
            const QString perc = tlm::FormatVast(60 - p, 2, tlm::SysteemDecimaalTeken()) + u'%';
            const auto* q = v.zoekTekst(perc);
            ASSERT_NE(q, nullptr) << perc.toStdString();
            EXPECT_LE(t->rechts(), q->links - 1.0);
            EXPECT_LE(q->rechts(), 20 + 170 + 1e-6);
            if (kort) EXPECT_NEAR(q->rechts(), 20 + 133, 1e-6);
        }
    }
}

}  // namespace

}  // namespace moduitslagnz_test
