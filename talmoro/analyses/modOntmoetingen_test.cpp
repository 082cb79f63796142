// The meetings of the pairs of a line over chosen sessions: the chooser's lists and its
// saved selection, the counting through the movements and the page.

#include "Bestanden.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "ZitdataBestand.h"
#include "modOntmoetingen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>

namespace modOntmoetingen_test {

using namespace modOntmoetingen;

// A store with the program's movement file and sessions written by the test.
struct Store : talmoro::TestStaat {
    Store() {
        st.ZittingenMap = pad("Zittingen");
        st.CompsMap = pad("Comps");
        QDir().mkpath(st.ZittingenMap);
        QDir().mkpath(st.CompsMap);
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), pad("Schemas.txt"));
        st.SchemaBestand = pad("Schemas.txt");
    }
    // A session folder with its line table (per line: pairs, schema, own-schema mark,
    // absent pair, combination mark) and pairs file.
    struct Lijn {
        int paren;
        int schema;
        QString kol9;
        int afwezig = 0;
        QString kol7 = QString();
    };
    void zitting(const QString& map, const QString& datum, const std::vector<Lijn>& lijnen, const QStringList& paren) {
        QDir().mkpath(map);
        talmoro::TekstTabel t(static_cast<int>(lijnen.size()), 15);
        for (int i = 1; i <= static_cast<int>(lijnen.size()); ++i) {
            const Lijn& l = lijnen[static_cast<size_t>(i) - 1];
            t(i, 1) = QString::number(i);
            t(i, 2) = QString(QChar(64 + i));
            t(i, 3) = QString::number(l.paren);
            t(i, 7) = l.kol7;
            t(i, 9) = l.kol9;
            t(i, 12) = QString::number(l.schema);
            t(i, 15) = QString::number(l.afwezig);
        }
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Zitdata.txt", tlm::ZitdataRegels(QFileInfo(map).fileName(), datum, t)));
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Spelers.txt", paren + QStringList{QString()}));
    }
    static QStringList howell8(int eerste, bool gedraaid = false) {
        QStringList r;
        for (int p = 1; p <= 8; ++p) {
            const int a = eerste + 2 * p - 1, b = a + 1;
            r << QStringLiteral("A%1 %2 - %3").arg(p, 2, 10, QChar('0')).arg(gedraaid && p == 1 ? b : a).arg(gedraaid && p == 1 ? a : b);
        }
        return r;
    }
    Item los(const QString& naam, int lijnen) const {
        Item it;
        it.naam = naam;
        it.lijnen = lijnen;
        it.tekst = "01   2026-12-01   " + naam + "  ##Lijnen:" + QString::number(lijnen);
        return it;
    }
};

TEST(Ontmoetingen, SwappedKeysAreOnePairAndTwoSessionsAddUp) {
    Store s;
    s.zitting(s.st.ZittingenMap + "/Een", "01-12-2026", {{8, 108, ""}}, Store::howell8(100000));
    s.zitting(s.st.ZittingenMap + "/Twee", "08-12-2026", {{8, 108, ""}}, Store::howell8(100000, true));
    const Uitkomst u = BerekenOntmoetingen(s.st, {s.los("Een", 1), s.los("Twee", 1)}, 1);
    EXPECT_EQ(s.st.LeesStatus, 0);
    ASSERT_EQ(u.n(), 8);
    EXPECT_EQ(u.paren[0], "100001 - 100002");
    EXPECT_EQ(u.S, 2);
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 8; ++j) EXPECT_EQ(u.telling(i, j), i == j ? 0 : 2) << i << "," << j;
    EXPECT_EQ(u.zittingen, QStringList({"2026-12-01   Een  ##Lijnen:1", "2026-12-01   Twee  ##Lijnen:1"}));
    EXPECT_TRUE(s.env.meldingen.teksten().isEmpty());
}

TEST(Ontmoetingen, PairOneIsNotFoundInElevenAndTheAbsentPairCountsNothing) {
    Store s;
    const QString map = s.st.ZittingenMap + "/Eigen";
    QStringList paren;
    for (int p = 1; p <= 12; ++p) paren << QStringLiteral("A%1 %2 - %3").arg(p, 2, 10, QChar('0')).arg(10 * p).arg(10 * p + 1);
    // The line's own movement (column 9 "0" takes the session's own file too); pair 12 absent.
    s.zitting(map, "01-12-2026", {{12, 500, "0", 12}}, paren);
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Schemas.txt",
                                          {"00000500P12R03T03G03##Eigen", "Schemanr:500", "T01", "Ronde 1| 1- 2:A| 3- 4:B|11-12:C",
                                           "Ronde 2| 1-11:A| 2-12:B", "Ronde 3| 2- 3:A|11-12:B", "00000501P04R01T01G01##x"}));
    const Uitkomst u = BerekenOntmoetingen(s.st, {s.los("Eigen", 1)}, 1);
    ASSERT_EQ(u.n(), 12);
    EXPECT_EQ(u.telling(1, 2), 1);
    EXPECT_EQ(u.telling(1, 11), 1);
    EXPECT_EQ(u.telling(1, 12), 0);   // "11-12" does not hold pair 1
    EXPECT_EQ(u.telling(11, 12), 0);  // pair 12 is absent
    EXPECT_EQ(u.telling(2, 3), 1);
    EXPECT_EQ(u.telling(3, 4), 1);
}

TEST(Ontmoetingen, ASessionWithoutTheLineAddsItsPairsButNoMeetings) {
    Store s;
    s.zitting(s.st.ZittingenMap + "/Een", "01-12-2026", {{8, 108, ""}}, Store::howell8(100000));
    s.zitting(s.st.ZittingenMap + "/B", "01-12-2026", {{8, 108, ""}, {8, 108, ""}},
              Store::howell8(100000) + QStringList{"B01 7 - 8", "B02 9 - 10"});
    const Uitkomst b = BerekenOntmoetingen(s.st, {s.los("Een", 1), s.los("B", 2)}, 2);
    ASSERT_EQ(b.n(), 2);
    EXPECT_EQ(b.zittingen.size(), 1);   // only the session with line B is listed
    // No pair at all: nothing computed.
    BerekenOntmoetingen(s.st, {s.los("Een", 1)}, 2);
    EXPECT_EQ(s.st.LeesStatus, 1);
}

TEST(Ontmoetingen, ColumnWidthAndPageSize) {
    const struct {
        int n;
        double cw, breedte;
        int paginas;
    } gevallen[] = {{8, 4.3, 210, 1}, {29, 4.3, 210, 1}, {30, 128.5 / 30, 210, 1}, {40, 3.2125, 210, 1},
                    {41, 3.2, 213.2, 1}, {95, 3.2, 386, 1}, {96, 3.2, 389.2, 2}};
    for (const auto& g : gevallen) {
        const Opmaak o = BepaalOpmaak(g.n);
        EXPECT_NEAR(o.cw, g.cw, 1e-9) << g.n;
        EXPECT_NEAR(o.breedte, g.breedte, 1e-9) << g.n;
        EXPECT_NEAR(o.hoogte, g.breedte + 87, 1e-9) << g.n;
        EXPECT_EQ(o.paginas, g.paginas) << g.n;
        EXPECT_NEAR(o.X[6], 61.5 + o.cw, 1e-9);
    }
}

TEST(Ontmoetingen, PageColoursTheCountsFromThreeAndTalliesTheLegend) {
    talmoro::TestStaat t;
    t.st.ClubNaam = "Bridgeclub De Demo";
    t.st.SpelerNamen.zet(100001, "Anne de Wit");
    Uitkomst u;
    u.lijnLetter = "A";
    u.S = 3;
    u.paren = {"100001 - 999999", "3 - 4", "5 - 6", "7 - 8", "9 - 10", "11 - 12", "13 - 14", "15 - 16"};
    u.tabel.assign(9, std::vector<int>(9, 0));
    const int tellingen[] = {3, 4, 5, 6, 7, 9};
    for (int k = 0; k < 6; ++k) u.tabel[1][static_cast<size_t>(k) + 2] = u.tabel[static_cast<size_t>(k) + 2][1] = tellingen[k];
    u.tabel[2][3] = u.tabel[3][2] = 1;
    const Opmaak o = BepaalOpmaak(8);
    tlm::Opnamevlak zonder, met;
    TekenPagina(zonder, t.st, u, o, false, 1);
    TekenPagina(met, t.st, u, o, true, 1);
    const auto kaders = [](const tlm::Opnamevlak& v) {
        std::vector<tlm::Tekenopdracht> r;
        for (const auto& op : v.vanSoort(tlm::Opdrachtsoort::Rechthoek))
            if (op.kleur != QColor(Qt::black)) r.push_back(op);
        return r;
    };
    EXPECT_TRUE(kaders(zonder).empty());
    const auto k = kaders(met);
    ASSERT_EQ(k.size(), 12u);   // both cells of each of the six pairs of pairs
    const QColor verwacht[] = {{241, 196, 15}, {230, 126, 34}, {255, 0, 0}, {66, 220, 245}, {66, 167, 245}, {66, 99, 245}};
    std::vector<QColor> kleuren;
    for (const auto& op : k) kleuren.push_back(op.kleur);
    for (const QColor& c : verwacht) EXPECT_EQ(std::count(kleuren.begin(), kleuren.end(), c), 2) << c.name().toStdString();
    EXPECT_LT(k[0].lijndikte, k[2].lijndikte);   // three meetings: a thin frame

    // Names by key, an unknown key as itself; the counts 0 to S in the legend, halved.
    EXPECT_NE(met.zoekTekst("Anne de Wit - 999999"), nullptr);
    EXPECT_NE(met.zoekTekst("1-ontmoetingen:  1 x"), nullptr);
    EXPECT_NE(met.zoekTekst("3-ontmoetingen:  1 x"), nullptr);
    EXPECT_NE(met.zoekTekst("0-ontmoetingen:  21 x"), nullptr);
    EXPECT_EQ(met.zoekTekstMet("4-ontmoetingen"), nullptr);   // not above S
    EXPECT_NE(met.zoekTekst("Lijn A"), nullptr);
    EXPECT_NE(met.zoekTekst("8 paren"), nullptr);
    EXPECT_NE(met.zoekTekst("Bridgeclub De Demo"), nullptr);
    EXPECT_NE(met.zoekTekst("34"), nullptr);   // row total of pair 1
}

// A comment line at the top of a pairs file ("#", as every reader of it takes it) does not
// hide the session; an individual session (no pairs) and combination lines are left out.
TEST(Ontmoetingen, ChooserListsSessionsPastCommentsWithoutCombinationLines) {
    Store s;
    s.zitting(s.st.ZittingenMap + "/Dinsdag", "01-12-2026", {{8, 108, ""}, {8, 108, ""}, {4, 0, "", 0, "1"}},
              Store::howell8(100000));
    s.zitting(s.st.ZittingenMap + "/Commentaar", "02-12-2026", {{8, 108, ""}}, QStringList{"# Commentaar"} + Store::howell8(0));
    s.zitting(s.st.ZittingenMap + "/Indiv", "03-12-2026", {{8, 108, ""}}, QStringList{"A01 5", "A02 6"});
    const Lijst l = LeesLosseZittingen(s.st);
    ASSERT_EQ(l.items.size(), 2u);
    const auto dinsdag = std::find_if(l.items.begin(), l.items.end(), [](const Item& i) { return i.naam == "Dinsdag"; });
    ASSERT_NE(dinsdag, l.items.end());
    EXPECT_TRUE(dinsdag->tekst.endsWith("   2026-12-01   Dinsdag  ##Lijnen:2")) << dinsdag->tekst.toStdString();
    EXPECT_EQ(dinsdag->sleutel(), "2026-12-01   Dinsdag  ##Lijnen:2");
    EXPECT_TRUE(std::any_of(l.items.begin(), l.items.end(), [](const Item& i) { return i.naam == "Commentaar"; }));
    EXPECT_EQ(l.hoogsteLijnen, 2);
    // The comment is no pair of the line.
    const auto comm = std::find_if(l.items.begin(), l.items.end(), [](const Item& i) { return i.naam == "Commentaar"; });
    EXPECT_EQ(BerekenOntmoetingen(s.st, {*comm}, 1).n(), 8);

    // Competition sessions: three rounds of two named, round 3 not made yet.
    const QString comp = s.st.CompsMap + "/Voorjaar";
    QDir().mkpath(comp);
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(comp + "/Compdata.txt",
                                          {"\"Voorjaar\"", "\"01-01-2026\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "4", "1", "2", "3", "2"}));
    for (int r = 1; r <= 2; ++r)
        for (int z = 1; z <= 2; ++z)
            s.zitting(comp + QStringLiteral("/Ronde-%1/Zitting-%2").arg(r).arg(z), "0" + QString::number(r) + "-02-2026",
                      {{8, 108, ""}}, Store::howell8(100000));
    const Lijst c = LeesCompZittingen(s.st);
    ASSERT_EQ(c.items.size(), 4u);
    EXPECT_EQ(c.items[3].tekst, "04   2026-02-02   C-  2        2          Voorjaar  ##Lijnen:1");
    EXPECT_EQ(ZittingRegel(c.items[3]), "2026-02-02   Ronde-2  Zitting-2   Comp:Voorjaar  ##Lijnen:1");
    const Uitkomst u = BerekenOntmoetingen(s.st, c.items, 1);
    EXPECT_EQ(u.telling(1, 2), 4);
}

TEST(Ontmoetingen, ItemNumbersFromHundredSortInTextOrder) {
    Store s;
    for (int i = 1; i <= 101; ++i)
        s.zitting(s.st.ZittingenMap + QStringLiteral("/Z%1").arg(i, 3, 10, QChar('0')), "01-12-2026", {{8, 108, ""}},
                  Store::howell8(100000));
    const Lijst l = LeesLosseZittingen(s.st);
    ASSERT_EQ(l.items.size(), 101u);
    QStringList nummers;
    for (const auto& it : l.items) nummers << it.tekst.section(' ', 0, 0);
    EXPECT_LT(nummers.indexOf("10"), nummers.indexOf("100"));
    EXPECT_LT(nummers.indexOf("100"), nummers.indexOf("11"));
}

TEST(Ontmoetingen, SettingsFileRoundTripsByteForByte) {
    talmoro::TestStaat t;
    const QByteArray inhoud = "OPTIE=2\r\n2026-12-01   Dinsdag  ##Lijnen:2\r\n2026-12-08   Na  ##Lijnen:1\r\n";
    QFile f(t.pad("Ontm.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
    f.close();
    Instellingen i;
    ASSERT_TRUE(LeesInstellingen(t.pad("Ontm.ini"), i));
    EXPECT_EQ(i.soort, 2);
    EXPECT_EQ(i.sleutels.size(), 2);
    ASSERT_TRUE(BewaarInstellingen(t.pad("Ontm2.ini"), i.soort, i.sleutels));
    QFile g(t.pad("Ontm2.ini"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), inhoud);
    EXPECT_FALSE(LeesInstellingen(t.pad("Ontbreekt.ini"), i));
    EXPECT_EQ(i.soort, 0);
}

// The saved selection ticks an item whose key it holds, blanks and tabs at the key's ends
// aside: a key cut at 40 characters in the middle of a blank run still matches its saved,
// trimmed line; another session's key does not.
TEST(Ontmoetingen, SavedSelectionTicksItemsByTrimmedKey) {
    Instellingen inst;
    inst.soort = LosseZittingen;
    inst.sleutels = {"2026-12-01   Dinsdag  ##Lijnen:2", "2026-12-08   Najaarscompetitie ronde 12"};
    const struct {
        const char* tekst;
        bool gekozen;
    } gevallen[] = {
        {"1    2026-12-01   Dinsdag  ##Lijnen:2", true},
        // The key is the 40 characters from the sixth: "2026-12-08   Najaarscompetitie ronde 12 ".
        {"2    2026-12-08   Najaarscompetitie ronde 12  ##Lijnen:1", true},
        {"3    2026-12-15   Dinsdag  ##Lijnen:2", false},
        {"4    2026-12-01   Dinsdag  ##Lijnen:1", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Item it;
        it.tekst = QString::fromLatin1(g.tekst);
        EXPECT_EQ(inst.kiest(it), g.gekozen);
    }
}

}  // namespace modOntmoetingen_test
