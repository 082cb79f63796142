#include "modBerekenCtr.h"

#include "Staat.h"
#include "TestOmgeving.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modberekenctr_test {

namespace {

// ---- Independent reference: the Laws of Duplicate Bridge scoring table -------------------
// Written per trick, as the scoring table reads, rather than as the program computes it.

struct Contract {
    int niveau;
    const char* kleur;
};

// Value of trick number k (1-based) bid and made, before doubling.
int RefSlagWaarde(const char* kleur, int k) {
    const std::string s = kleur;
    if (s == "K" || s == "R") return 20;
    if (s == "H" || s == "S") return 30;
    return k == 1 ? 40 : 30;  // no trump: first trick 40, the others 30
}

int RefGemaakt(int niveau, const char* kleur, int doublet, int overslagen, bool kw) {
    const int factor = 1 << doublet;  // 1, 2, 4
    int slagpunten = 0;
    for (int k = 1; k <= niveau; ++k) slagpunten += RefSlagWaarde(kleur, k) * factor;
    int score = slagpunten;
    score += slagpunten >= 100 ? (kw ? 500 : 300) : 50;
    if (niveau == 6) score += kw ? 750 : 500;
    if (niveau == 7) score += kw ? 1500 : 1000;
    score += doublet * 50;  // "for the insult": 50 doubled, 100 redoubled
    for (int k = 1; k <= overslagen; ++k) {
        if (doublet == 0)
            score += RefSlagWaarde(kleur, 2);
        else
            score += (kw ? 200 : 100) * (doublet == 2 ? 2 : 1);
    }
    return score;
}

// Penalty of undertrick number k (1-based).
int RefDownSlag(int k, int doublet, bool kw) {
    if (doublet == 0) return kw ? 100 : 50;
    int p;
    if (kw)
        p = k == 1 ? 200 : 300;
    else
        p = k == 1 ? 100 : (k <= 3 ? 200 : 300);
    return doublet == 2 ? 2 * p : p;
}

int RefDown(int onder, int doublet, bool kw) {
    int totaal = 0;
    for (int k = 1; k <= onder; ++k) totaal += RefDownSlag(k, doublet, kw);
    return -totaal;
}

// What the contracts readers do: "C" / "+n" to ContractScore, "-n" to DownScore.
int ScoreVan(int niveau, const QString& kleur, int doublet, int slagen, int kw) {
    const int nodig = niveau + 6;
    if (slagen >= nodig) {
        const QString res = slagen == nodig ? QStringLiteral("C") : u'+' + QString::number(slagen - nodig);
        return modBerekenCtr::ContractScore(niveau, kleur, doublet, res, kw);
    }
    return modBerekenCtr::DownScore(u'-' + QString::number(nodig - slagen), doublet, kw);
}

TEST(modBerekenCtr, ElkeUitkomstVolgensDeSpelregels) {
    const char* kleuren[] = {"K", "R", "H", "S", "SA"};
    int getest = 0;
    for (int niveau = 1; niveau <= 7; ++niveau)
        for (const char* kleur : kleuren)
            for (int doublet = 0; doublet <= 2; ++doublet)
                for (int kw = 0; kw <= 1; ++kw)
                    for (int slagen = 0; slagen <= 13; ++slagen) {
                        const int nodig = niveau + 6;
                        const int verwacht = slagen >= nodig
                                                 ? RefGemaakt(niveau, kleur, doublet, slagen - nodig, kw)
                                                 : RefDown(nodig - slagen, doublet, kw);
                        ASSERT_EQ(ScoreVan(niveau, QString::fromLatin1(kleur), doublet, slagen, kw), verwacht)
                            << niveau << kleur << " doublet " << doublet << " kw " << kw << " slagen " << slagen;
                        ++getest;
                    }
    EXPECT_EQ(getest, 7 * 5 * 3 * 2 * 14);
}

TEST(modBerekenCtr, VoorbeeldenEnRanden) {
    struct Geval {
        int niveau;
        const char* kleur;
        int doublet;
        const char* res;
        int kw;
        int score;
    };
    const Geval gevallen[] = {
        {3, "SA", 0, "C", 0, 400},    {4, "H", 0, "+1", 1, 650},   {2, "S", 1, "C", 0, 470},
        {1, "K", 2, "C", 0, 230},     {1, "SA", 2, "+1", 1, 1160}, {4, "S", 1, "+1", 1, 990},
        {6, "K", 0, "C", 1, 1370},    {7, "SA", 0, "C", 1, 2220},  {2, "R", 0, "+2", 0, 130},
        {1, "SA", 0, "+3", 0, 180},   {1, "SA", 2, "+6", 1, 3160}, {3, "SA", 0, "+0", 0, 400},
        {2, "H", 1, "C", 0, 470},     // doubled points 120 reach game
        {3, "sa", 0, "C", 0, 50},     // unknown denomination: 0 contract points, part score
        {3, "sa", 0, "+2", 0, 50},    // ... and nothing for undoubled overtricks
        {6, "sa", 1, "+1", 0, 700},   // 50 + 50 insult + 100 overtrick + 500 slam
        {4, "S", 0, "-1", 0, 420},    // a negative value counts as no overtricks
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(modBerekenCtr::ContractScore(g.niveau, QString::fromLatin1(g.kleur), g.doublet,
                                               QString::fromLatin1(g.res), g.kw),
                  g.score)
            << g.niveau << g.kleur << " " << g.res;

    struct Down {
        const char* res;
        int doublet;
        int kw;
        int score;
    };
    const Down downs[] = {
        {"-1", 0, 0, -50},   {"-4", 1, 0, -800},   {"-7", 2, 0, -3400}, {"-3", 1, 1, -800},
        {"-7", 2, 1, -4000}, {"-13", 2, 1, -7600}, {"-13", 0, 0, -650}, {"-2", 2, 0, -600},
    };
    for (const auto& d : downs)
        EXPECT_EQ(modBerekenCtr::DownScore(QString::fromLatin1(d.res), d.doublet, d.kw), d.score) << d.res;
}

// Inputs no deal allows never overflow: a level beyond 7 counts as 7, more than 13 over-
// or undertricks as 13 (the contracts readers refuse such records before they get here).
TEST(modBerekenCtr, OnmogelijkeInvoerBlijftBinnenHetBereik) {
    const int zeven = modBerekenCtr::ContractScore(7, "SA", 2, "+13", 1);
    EXPECT_EQ(modBerekenCtr::ContractScore(99999999, "SA", 2, "+999999999", 1), zeven);
    EXPECT_EQ(modBerekenCtr::ContractScore(7, "SA", 2, "+1e300", 1), zeven);
    EXPECT_EQ(modBerekenCtr::ContractScore(-99999999, "SA", 0, "C", 0), modBerekenCtr::ContractScore(0, "SA", 0, "C", 0));
    EXPECT_EQ(modBerekenCtr::DownScore("-999999999", 2, 1), modBerekenCtr::DownScore("-13", 2, 1));
    EXPECT_EQ(modBerekenCtr::DownScore("-1e300", 2, 0), modBerekenCtr::DownScore("-13", 2, 0));
}

TEST(modBerekenCtr, KwetsbaarheidsCyclusVan16Spellen) {
    // none, NS, EW, both per board 1..16, as the scoring table of the Laws gives them.
    const char* kw[16] = {"-",  "NZ", "OW", "NZOW", "NZ", "OW", "NZOW", "-",
                          "OW", "NZOW", "-", "NZ", "NZOW", "-", "NZ", "OW"};
    const QString cyclus = modBerekenCtr::StandaardKwetsbaarheid();
    ASSERT_EQ(cyclus.size(), 64);
    for (int spel = 1; spel <= 48; ++spel) {
        const std::string v = kw[(spel - 1) % 16];
        const bool nz = v.find("NZ") != std::string::npos, ow = v.find("OW") != std::string::npos;
        EXPECT_EQ(modBerekenCtr::IsKwetsbaar(spel, QStringLiteral("NZ"), cyclus), nz ? 1 : 0) << spel;
        EXPECT_EQ(modBerekenCtr::IsKwetsbaar(spel, QStringLiteral("OW"), cyclus), ow ? 1 : 0) << spel;
        for (const char* anders : {"NS", "EW", "", "nz", "N"})
            EXPECT_EQ(modBerekenCtr::IsKwetsbaar(spel, QString::fromLatin1(anders), cyclus), 0);
    }
    EXPECT_EQ(modBerekenCtr::IsKwetsbaar(0, QStringLiteral("NZ"), cyclus), 0);
    EXPECT_EQ(modBerekenCtr::IsKwetsbaar(-3, QStringLiteral("OW"), cyclus), 0);

    // The program's cycle text: the standard one from the start.
    talmoro::TestStaat ts;
    EXPECT_EQ(ts.st.KwetsbaarheidCyclus, cyclus);
    EXPECT_EQ(modBerekenCtr::IsKwetsbaar(ts.st, 16, QStringLiteral("OW")), 1);
    EXPECT_EQ(modBerekenCtr::IsKwetsbaar(ts.st, 17, QStringLiteral("NZ")), 0);
}

TEST(modBerekenCtr, AantalSpellenEnCoronaSchema) {
    talmoro::TekstTabel lt(3, 15);
    lt(1, 5) = "7"; lt(1, 6) = "4";      // 28
    lt(2, 5) = "9"; lt(2, 6) = "3";      // 27
    lt(3, 5) = ""; lt(3, 6) = "4";       // 0
    EXPECT_EQ(modBerekenCtr::AantalSpellenLijn(lt, 1), 28);
    EXPECT_EQ(modBerekenCtr::AantalSpellenLijn(lt, 2), 27);
    EXPECT_EQ(modBerekenCtr::AantalSpellenLijn(lt, 3), 0);
    EXPECT_EQ(modBerekenCtr::AantalSpellenLijn(lt, 4), 0);

    struct Geval {
        const char* schemas[3];
        int corona;
    };
    const Geval gevallen[] = {
        {{"12", "800", "811"}, 0}, {{"12", "801", ""}, 1}, {{"810", "", ""}, 1}, {{"abc", "", ""}, 0}};
    for (const auto& g : gevallen) {
        for (int l = 1; l <= 3; ++l) lt(l, 12) = QString::fromLatin1(g.schemas[l - 1]);
        EXPECT_EQ(modBerekenCtr::HeeftCoronaSchema(lt), g.corona) << g.schemas[1];
    }
    EXPECT_EQ(modBerekenCtr::HeeftCoronaSchema(talmoro::TekstTabel()), 0);
}

}  // namespace

}  // namespace modberekenctr_test
