#include "TestHulp.h"
#include "modBereken.h"
#include "modRKacties.h"
#include "modSessies.h"
#include "modUitvoer.h"

#include <QRegularExpression>
#include <optional>
#include <QFile>
#include <QDir>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modbereken_test {

using namespace ranking;
using namespace ranking::modBereken;

TEST(RankPunten, DeVierMethodenMetDeStandaardwaarden) {
    struct Geval {
        int methode;
        int letter;
        LijnRij lijn;
        float score;
        int rang;
        bool butler;
        const char* slot;
    } gevallen[] = {
        {0, 1, {8, 0, 100, 0}, 0, 1, false, " 100,0000"},
        {0, 1, {8, 0, 100, 0}, 0, 2, false, " 94,28571"},
        {0, 1, {8, 0, 100, 0}, 0, 3, false, " 88,57143"},
        {0, 1, {8, 0, 100, 0}, 0, 8, false, " 60,00000"},
        {1, 2, {6, 65.2f, 38.4f, 0}, 52.0f, 3, false, " 70,29851"},
        {2, 1, {8, 0, 100, 0}, 57.3f, 1, false, " 90,81481"},
        {2, 1, {8, 0, 100, 0}, 70.0f, 1, false, " 109,6296"},
        {2, 3, {8, 0, 100, 0}, 101.25f, 1, true, " 72,50000"},
        {3, 1, {8, 0, 100, 63.2f}, 45.0f, 1, false, " 55,79259"},
        {2, 4, {8, 0, 100, 0}, 0.0f, 1, false, " 00,00000"},  // below 0 becomes 0
        // A line of one pair gets Top; equal highest and lowest the band's middle.
        {0, 2, {1, 0, 100, 0}, 50, 1, false, " 90,00000"},
        {1, 2, {4, 50, 50, 0}, 50, 1, false, " 70,00000"},
    };
    for (const auto& g : gevallen) {
        Parameters p;
        p.methode = g.methode;
        EXPECT_EQ(PuntenTekst(Punten(p, g.lijn, g.letter, g.score, g.rang, g.butler)).toStdString(), g.slot)
            << "methode " << g.methode + 1 << " score " << g.score;
    }
}

TEST(RankPunten, Rekfactor) {
    struct Geval {
        const char* lz;
        const char *rf, *bz, *sz;
    } gevallen[] = {
        {"3", "1,166667", "46,666665", "11,666666"}, {"5", "0,875000", "35,000000", "8,750000"},
        {"6", "0,777778", "31,111112", "7,777778"},  {"4", "1,000000", "40,000000", "10,000000"},
        {"1", "1,750000", "70,000000", "17,500000"},
    };
    for (const auto& g : gevallen) {
        const Rek r = Rekfactor(QString::fromLatin1(g.lz), 4);
        ASSERT_TRUE(r.geldig);
        EXPECT_EQ(r.rf.toStdString(), g.rf) << g.lz;
        EXPECT_EQ(r.bz.toStdString(), g.bz) << g.lz;
        EXPECT_EQ(r.sz.toStdString(), g.sz) << g.lz;
    }
}

namespace {
void Perczit(test::Omgeving& o, const QString& rel, const QStringList& recs) { o.schrijf(rel, recs); }
}  // namespace

TEST(RankUitslag, ButlerScoresEnRangenInDeLijst) {
    test::Omgeving o;
    Perczit(o, "p.txt",
            {"\"1\",\"1\",\"A1\",\"100001 - 100002\",\"10002,5\",\"24\",\"0\"",
             "\"1\",\"(3)\",\"A2\",\"100003 - 100004\",\"-3,5\",\"24\",\"0\"",
             "\"1\",\"2\",\"A3\",\"100005 - 100006\",\"-1,5\",\"24\",\"0\""});
    Uitslag u;
    u.butler = true;
    QString l3;
    ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("p.txt"), 2, 4, u, &l3));
    EXPECT_EQ(u.lijst[0], "A_096,50000_003_         _100003 - 100004");
    EXPECT_EQ(u.lijst[1], "A_098,50000_002_         _100005 - 100006");
    EXPECT_EQ(u.lijst[2], "A_102,50000_001_         _100001 - 100002");
    EXPECT_EQ(l3, "A=3pa,   ");
    EXPECT_FLOAT_EQ(u.lijnen[1].hoogste, 2.5f);
    EXPECT_FLOAT_EQ(u.lijnen[1].laagste, -3.5f);
    const QStringList rijen = ToonTekst(o.st, u).split("\r\n");
    // -1,50 ends in column 13; the rank "(3)" is shown as 03 from column 17.
    EXPECT_EQ(rijen[1].mid(8, 5), "-1,50");
    EXPECT_EQ(rijen[2].mid(16, 2), "03");
}

TEST(RankUitslag, PercentageKolomZevenEnLijnenPerLetter) {
    test::Omgeving o;
    Perczit(o, "p.txt",
            {"\"1\",\"1\",\"B1\",\"100001 - 100002\",\"52,34\",\"24\",\"0\"",
             "\"1\",\"1\",\"A1\",\"100003 - 100004\",\"60\",\"24\",\"0\"",
             "\"1\",\"2\",\"A2\",\"100005 - 100006\",\"40\",\"24\",\"0\""});
    Uitslag u;
    ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("p.txt"), 2, 4, u));
    EXPECT_EQ(u.lijnLetters, "BA");
    EXPECT_EQ(u.lijnen[1].paren, 2);  // A by its letter, not by first appearance
    EXPECT_EQ(u.lijnen[2].paren, 1);
    EXPECT_TRUE(u.lijst.last().contains("_052,34000_"));
    const QString tekst = ToonTekst(o.st, u);
    const QStringList rijen = tekst.split("\r\n");
    EXPECT_EQ(rijen[0].mid(1, 1), "A");
    const int b = static_cast<int>(rijen.indexOf(QRegularExpression("^ B.*")));
    ASSERT_GT(b, 0);
    EXPECT_EQ(rijen[b].mid(6, 5), "52,34");
    EXPECT_EQ(TitelRegel(false).mid(7, 4), "Zit%");
}

TEST(RankUitslag, FoutenVanHetPercentagebestand) {
    test::Omgeving o;
    Uitslag u;
    EXPECT_FALSE(MaakLijnTabel(o.st, o.pad("weg.txt"), 0, 4, u));
    EXPECT_EQ(o.meldingen.teksten().last(), "Het bestand met de uitslagpercentages van deze zitting bestaat (nog) niet!");
    Perczit(o, "leeg.txt", {});
    EXPECT_FALSE(MaakLijnTabel(o.st, o.pad("leeg.txt"), 0, 4, u));
    EXPECT_EQ(o.meldingen.teksten().last(), "Het bestand met de uitslagpercentages is leeg!");
    Perczit(o, "slecht.txt", {"\"1\",\"1\",\"A1\",\"100001 - 100002\",\"xx\",\"24\",\"0\""});
    EXPECT_FALSE(MaakLijnTabel(o.st, o.pad("slecht.txt"), 0, 4, u));
    EXPECT_EQ(o.meldingen.teksten().last(), "Fout bij het ophalen van de zittingpercentages!\r\nHet bestand '" +
                                                o.pad("slecht.txt") +
                                                "' kan niet worden gelezen: regel 1 geeft de score 'xx', dat is geen getal.");
    EXPECT_TRUE(u.lijst.isEmpty());
    Perczit(o, "twee.txt", {"\"1\",\"1\",\"A1\",\"100001 - 100002\",\"50\",\"24\",\"0\"",
                            "\"1\",\"1\",\"B1\",\"100003 - 100004\",\"50\",\"24\",\"0\""});
    EXPECT_FALSE(MaakLijnTabel(o.st, o.pad("twee.txt"), 3, 4, u));
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith("Deze zitting heeft 2 lijnen"));
}

namespace {
// A line table of two lines written by hand: line A with `a` pair places, line B with `b`.
QStringList Zitdata(int a, int b) {
    QStringList r = {"\"T\"", "\"T\"", "\"01-12-2026\"", "\"\"", "\"\"", "\"\"", "\"\"", "2,15"};
    for (const auto& [letter, n] : {std::pair{"A", a}, std::pair{"B", b}}) {
        const QString c = QString::number(n);
        r << "\"1\"" << QStringLiteral("\"%1\"").arg(letter) << "\"" + c + "\"" << "\"12\"" << "\"3\"" << "\"4\"" << "\"\""
          << "\"\"" << "\"\"" << "\"\"" << "\"0\"" << "\"0\"" << "\"2\"" << "\"3\"" << "\"0\"";
    }
    return r;
}
const char* const kA1 = "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"60\",\"12\",\"0\"";
const char* const kA2 = "\"1\",\"2\",\"A2\",\"100003 - 100004\",\"55\",\"12\",\"0\"";
const char* const kA3 = "\"1\",\"3\",\"A3\",\"100005 - 0\",\"45\",\"12\",\"0\"";
const char* const kB1 = "\"1\",\"1\",\"B1\",\"100007 - 100008\",\"52\",\"12\",\"0\"";
const char* const kB2 = "\"1\",\"2\",\"B2\",\"100009 - 100010\",\"48\",\"12\",\"0\"";
}  // namespace

// The percentages of a session are its whole result only when every pair that played has its
// record: a pair's record left out of the file is refused, naming the file, the pair and the
// pairs file, while a sit-out, an empty place, a place beyond its line's count, a guest and a
// pairs file with comments are read as they stand, and so is a result with no session beside.
TEST(RankUitslag, EenPaarZonderRecordWeigertDeUitslag) {
    const QStringList spelers = {"# T", "A01 100001 - 100002", "A02 100003 - 100004", "A03 100005 - 0",
                                 "B01 100007 - 100008", "B02 100009 - 100010"};
    struct Geval {
        const char* naam;
        QStringList spelers;  // empty: no pairs file beside
        QStringList zitdata;
        QStringList perc;
        int paren;            // pairs read; -1: refused
        const char* zonder;   // the pairs the refusal names
    } gevallen[] = {
        {"whole", spelers, Zitdata(3, 2), {kA1, kA2, kA3, kB1, kB2}, 5, ""},
        {"A2 left out", spelers, Zitdata(3, 2), {kA1, kA3, kB1, kB2}, -1, "paar A2, dat"},
        {"the guest's pair left out", spelers, Zitdata(3, 2), {kA1, kA2, kB1, kB2}, -1, "paar A3, dat"},
        {"two left out", spelers, Zitdata(3, 2), {kA2, kA3, kB2}, -1, "de paren A1, B1, die"},
        {"the last of a line left out", spelers, Zitdata(3, 2), {kA1, kA2, kA3, kB1}, -1, "paar B2, dat"},
        {"a sit-out without record", {"A01 100001 - 100002", "A02 100003 - 100004", "A03 0 - 0", "B01 100007 - 100008",
                                      "B02 100009 - 100010"}, Zitdata(3, 2), {kA1, kA2, kB1, kB2}, 4, ""},
        {"a sit-out written with more blanks", {"A01 100001 - 100002", "A02 100003 - 100004", "A03 0  -  0",
                                                "B01 100007 - 100008", "B02 100009 - 100010"},
         Zitdata(3, 2), {kA1, kA2, kB1, kB2}, 4, ""},
        {"the recovery's sit-out without record", {"A01 100001 - 100002", "A02 100003 - 100004", "A03 STILZIT",
                                                   "B01 100007 - 100008", "B02 100009 - 100010"},
         Zitdata(3, 2), {kA1, kA2, kB1, kB2}, 4, ""},
        {"an empty place", {"A01 100001 - 100002", "A02 100003 - 100004", "A03", "B01 100007 - 100008",
                            "B02 100009 - 100010"}, Zitdata(3, 2), {kA1, kA2, kB1, kB2}, 4, ""},
        {"a place beyond its line's count", spelers, Zitdata(2, 2), {kA1, kA2, kB1, kB2}, 4, ""},
        {"a pairs file with comments", {"# T", "A01 100001 - 100002 # vast", "A02 100003 - 100004", "# invaller",
                                        "A03 100005 - 0", "B01 100007 - 100008", "B02 100009 - 100010"},
         Zitdata(3, 2), {kA1, kA2, kA3, kB1, kB2}, 5, ""},
        {"no line table", spelers, {}, {kA1, kA3, kB1, kB2}, -1, "paar A2, dat"},
        {"no session beside", {}, {}, {kA1, kA3, kB1, kB2}, 4, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::Omgeving o;
        if (!g.spelers.isEmpty()) o.schrijf("Zittingen/T/Spelers.txt", g.spelers);
        if (!g.zitdata.isEmpty()) o.schrijf("Zittingen/T/Zitdata.txt", g.zitdata);
        o.schrijf("Zittingen/T/PercZit.txt", g.perc);
        Uitslag u;
        const bool gelezen = MaakLijnTabel(o.st, o.pad("Zittingen/T/PercZit.txt"), 0, 2, u);
        if (g.paren >= 0) {
            ASSERT_TRUE(gelezen) << o.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(u.lijst.size(), g.paren);
            EXPECT_TRUE(o.meldingen.getoond.empty());
            continue;
        }
        EXPECT_FALSE(gelezen);
        EXPECT_TRUE(u.lijst.isEmpty());
        EXPECT_EQ(o.meldingen.teksten().last(),
                  "Fout bij het ophalen van de zittingpercentages!\r\nHet bestand '" + o.pad("Zittingen/T/PercZit.txt") +
                      "' heeft geen uitslag van " + g.zonder + " volgens '" + o.pad("Zittingen/T/Spelers.txt") +
                      "' heeft gespeeld: het bestand is niet heel.\r\nMaak de zittinguitslag opnieuw in het hoofdprogramma.");
    }
}

// A place the seating kept with two placeholders ("230 - 230") is no pair of the evening:
// Ranking asks no result of it, and a result of it without a board (made before such a place
// was left out) takes no place. Method 1 with a width of 70 gives seven pairs 100, 88,33 ... 30.
TEST(RankUitslag, PlaatsVanTweePlaatshoudersTeltNietMee) {
    QStringList spelers = {"# T"}, perc;
    const double scores[] = {66.5, 61.25, 55.0, 50.0, 45.75, 40.0, 31.5};
    for (int p = 1; p <= 7; ++p) {
        spelers << QStringLiteral("A%1 %2 - %3").arg(p, 2, 10, QChar('0')).arg(100000 + 2 * p - 1).arg(100000 + 2 * p);
        perc << QStringLiteral("\"1\",\"%1\",\"A%1\",\"%2 - %3\",\"%4\",\"21\",\"0\"")
                    .arg(p).arg(100000 + 2 * p - 1).arg(100000 + 2 * p).arg(QString::number(scores[p - 1]).replace('.', ','));
    }
    spelers << "A08 230 - 230";
    for (const bool metRecord : {false, true}) {
        SCOPED_TRACE(metRecord ? "met een record van A8" : "zonder record van A8");
        test::Omgeving o;
        o.schrijf("Zittingen/T/Spelers.txt", spelers);
        o.schrijf("Zittingen/T/Zitdata.txt", Zitdata(8, 0));
        o.schrijf("Zittingen/T/PercZit.txt",
                  metRecord ? perc + QStringList{"\"1\",\"8\",\"A8\",\"230 - 230\",\"0\",\"0\",\"0\""} : perc);
        Uitslag u;
        ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("Zittingen/T/PercZit.txt"), 0, 2, u)) << o.meldingen.teksten().join('|').toStdString();
        ASSERT_EQ(u.lijst.size(), 7);
        EXPECT_EQ(u.lijnen[1].paren, 7);
        for (const QString& r : u.lijst) EXPECT_FALSE(r.contains("230 - 230")) << r.toStdString();
        Parameters p;
        p.methode = 0;
        p.bz = 70;   // the width
        for (int rang = 1; rang <= 7; ++rang)
            EXPECT_NEAR(Punten(p, u.lijnen[1], 1, static_cast<float>(scores[rang - 1]), rang, false), 100.0 - 70.0 * (rang - 1) / 6, 1e-4)
                << rang;
    }
}

// A pairs file beside that does not read: the result is not taken, and the message names it.
TEST(RankUitslag, OnleesbaarParenbestandErnaastWeigertDeUitslag) {
    test::Omgeving o;
    o.schrijf("Zittingen/T/PercZit.txt", {kA1});
    const QString spelers = o.pad("Zittingen/T/Spelers.txt");
    test::MaakToetsMap(spelers);  // a folder where the file should be
    Uitslag u;
    EXPECT_FALSE(MaakLijnTabel(o.st, o.pad("Zittingen/T/PercZit.txt"), 0, 2, u));
    EXPECT_TRUE(o.meldingen.teksten().last().contains("Het bestand '" + spelers + "' kan niet worden gelezen"))
        << o.meldingen.teksten().last().toStdString();
}

TEST(RankUitslag, TopScoreGelijkAanGemiddeldeWeigert) {
    test::Omgeving o;
    Perczit(o, "p.txt", {"\"1\",\"1\",\"A1\",\"100001 - 100002\",\"55\",\"24\",\"0\""});
    Uitslag u;
    ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("p.txt"), 2, 1, u));
    Parameters p;
    p.methode = 2;
    p.tsp = 50;
    EXPECT_FALSE(BerekenPunten(o.st, u, p));
    EXPECT_TRUE(u.lijst[0].contains("_         _"));
}

namespace {
struct Opslag : test::Omgeving {
    Uitslag u;
    Opslag() {
        st.SpelerNamen[100001] = QStringLiteral("Anneke Brouwer");
        Perczit(*this, "Zittingen/Z/PercZit.txt",
                {"\"1\",\"1\",\"B1\",\"100123 - 100045\",\"57,3\",\"24\",\"0\"",
                 "\"1\",\"2\",\"C1\",\"100001 - 100002\",\"50\",\"24\",\"0\"",
                 "\"1\",\"1\",\"C2\",\"100003 - Jansen\",\"60\",\"24\",\"0\""});
        sessie(QStringLiteral("R"));
        modRKacties::NieuweTabel(st, 200, 65);
        st.AantRanks = 5;
        EXPECT_TRUE(MaakLijnTabel(st, pad("Zittingen/Z/PercZit.txt"), 2, 4, u));
        Parameters p;
        EXPECT_TRUE(BerekenPunten(st, u, p));
    }
};
}  // namespace

// The store of the fixture leaves out the pair of Jansen, who has no member key: it ends with
// a warning that says so, not with the count alone.
const QString kVierMetJansen = QStringLiteral("4 rankings verwerkt.\r\n\r\nNiet verwerkt: het paar van Jansen.");

TEST(RankOpslag, PuntenStartrankingsEnParen) {
    Opslag o;
    const auto r = Opslaan(o.st, o.u, 7, KolomSpec("2026-01-05", "Z", false), o.pad("Zittingen/Z/PercZit.txt"));
    EXPECT_EQ(r.aantal, 4);
    EXPECT_TRUE(r.geschreven);
    EXPECT_TRUE(o.meldingen.teksten().contains(
        "De speler Jansen heeft geen NBBnr of zijn NBBnr komt in TLM niet voor, hij wordt overgeslagen!"));
    EXPECT_EQ(o.meldingen.teksten().last(), kVierMetJansen);
    EXPECT_EQ(o.meldingen.getoond.back().soort, tlm::MeldingSoort::Waarschuwing);
    // Line C players: start rankings 60 in Zit-1..5, the points in Zit-7.
    int rij = 0;
    for (int i = 1; i <= 4; ++i)
        if (o.st.Tabel(i, 1) == "100001") rij = i;
    ASSERT_GT(rij, 0);
    EXPECT_EQ(o.st.Tabel(rij, 2), "Anneke Brouwer");
    for (int c = 6; c <= 10; ++c) EXPECT_EQ(o.st.Tabel(rij, c), "60");
    EXPECT_EQ(o.st.Tabel(rij, 11), "");
    EXPECT_EQ(o.st.Tabel(rij, 12).size(), 9);
    EXPECT_EQ(o.st.Tabel(rij, 3), "5");
    EXPECT_EQ(o.st.lstToolTips[12], "5-jan-2026    Z");
    const auto paren = tlm::LeesRegels(o.st.RankZitPaPad);
    ASSERT_TRUE(paren);
    EXPECT_EQ(paren->join(u'|'),
              "\"100045 - 100123\",\"ZITB07\"|\"100001 - 100002\",\"ZITC07\"|\"000000 - 100003\",\"ZITC07\"");
}

TEST(RankOpslag, KolomBuitenDeTabelOfOnderEenWordtGeweigerd) {
    Opslag o;
    for (long long n : {0LL, -3LL, 70000LL}) {
        const auto r = Opslaan(o.st, o.u, n, QString(), o.pad("Zittingen/Z/PercZit.txt"));
        EXPECT_EQ(r.aantal, 0);
        EXPECT_FALSE(r.geschreven);
    }
    const auto r = Opslaan(o.st, o.u, 61, QString(), o.pad("Zittingen/Z/PercZit.txt"));
    EXPECT_FALSE(r.geschreven);
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith("Teveel zittingen! (Max=60)"));
    EXPECT_FALSE(QFile::exists(o.st.RankZitPaPad));
    for (int r2 = 1; r2 <= 200; ++r2) ASSERT_EQ(o.st.Tabel(r2, 1), "");
}

TEST(RankOpslag, KolomKeuzeSlaatStartkolommenOver) {
    Opslag o;
    QStringList k = KolomKeuze(o.st);
    EXPECT_EQ(k.first(), "Zit-6");
    EXPECT_EQ(k.size(), 55);
    o.st.StartRankingsAan = false;
    EXPECT_EQ(KolomKeuze(o.st).first(), "Zit-1");
    EXPECT_EQ(KolomUitTekst("Zit-12"), 12);
    EXPECT_EQ(KolomUitTekst("7"), 7);
    EXPECT_EQ(KolomUitTekst("Zit-x"), 0);
}

namespace {
// Everything the table holds in memory: the cells of every row and the column texts.
QStringList Inhoud(const RankStaat& st) {
    QStringList r = st.lstToolTips;
    r << QString::number(st.Tabel.R()) << QString::number(st.Tabel.C());
    for (int i = 1; i <= st.Tabel.R(); ++i)
        for (int j = 1; j <= st.Tabel.C(); ++j) r << st.Tabel(i, j);
    return r;
}
}  // namespace

// A store that cannot be written whole leaves the table in memory and both files as they
// were, and says so; nothing later writes its points without their pairs.
TEST(RankOpslag, MisluktSchrijvenLaatTabelEnBestandenZoalsZeWaren) {
    enum class Fout { MapVast, ParenVast, ParenOnleesbaar };
    for (const Fout fout : {Fout::MapVast, Fout::ParenVast, Fout::ParenOnleesbaar}) {
        SCOPED_TRACE(static_cast<int>(fout));
        Opslag o;
        const QString perc = o.pad("Zittingen/Z/PercZit.txt");
        ASSERT_TRUE(Opslaan(o.st, o.u, 7, KolomSpec("2026-01-05", "Z", false), perc).geschreven);
        if (fout == Fout::ParenOnleesbaar) {
            ASSERT_TRUE(QFile::remove(o.st.RankZitPaPad));
            ASSERT_TRUE(QDir().mkdir(o.st.RankZitPaPad));  // there, but no file that can be read
        }
        const QStringList voor = Inhoud(o.st);
        const QByteArray dim = o.bytes("Rankings/R/RankDim.txt"), paren = o.bytes("Rankings/R/RankZitPa.txt");
        std::optional<test::Onveranderbaar> vast;
        if (fout == Fout::MapVast) vast.emplace(o.pad("Rankings/R"));
        if (fout == Fout::ParenVast) vast.emplace(o.st.RankZitPaPad);
        if (vast && !vast->gelukt) GTEST_SKIP() << "chattr +i is not possible here";
        o.meldingen.getoond.clear();
        const auto r = Opslaan(o.st, o.u, 8, KolomSpec("2026-01-12", "Z2", false), perc);
        EXPECT_FALSE(r.geschreven);
        EXPECT_EQ(voor, Inhoud(o.st));
        EXPECT_EQ(dim, o.bytes("Rankings/R/RankDim.txt"));
        EXPECT_EQ(paren, o.bytes("Rankings/R/RankZitPa.txt"));
        const QStringList m = o.meldingen.teksten();
        EXPECT_TRUE(m.filter("rankings verwerkt").isEmpty()) << m.join('|').toStdString();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.last().startsWith("Er is niets opgeslagen")) << m.join('|').toStdString();
        if (fout == Fout::MapVast) EXPECT_TRUE(m.last().contains("de tabel is zoals zij was"));
        else if (fout == Fout::ParenVast)
            EXPECT_TRUE(m.last().contains(o.pad("Rankings/R/RankDim.txt") + "' is teruggezet zoals het was"));
        // A pair file that does not read stops the store before RankDim.txt is written at all.
        else EXPECT_TRUE(m.last().contains("bij de opgeslagen paren in '" + o.st.RankZitPaPad + "' worden gezet")) << m.last().toStdString();
        vast.reset();
        // The next write (a cell changed, another store) holds no trace of the failed store.
        ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
        EXPECT_FALSE(o.bytes("Rankings/R/RankDim.txt").contains("12-jan-2026"));
        EXPECT_EQ(dim, o.bytes("Rankings/R/RankDim.txt"));
    }
}

namespace {
// A ranking of ten players, three scores each (Zit-1 .. Zit-3), the last three averaged, no
// start rankings; an evening of two lines computed by method 4 ("dynamisch") and stored in
// Zit-4 as "3-mrt-2026    Dinsdag".
//   key     name           Zit-1..3   Gemidd
//   100001  Anna Aarts     60 70 80   70
//   100002  Bert Bos       50 60 70   60
//   100003  Cor Cats       40 50 60   50
//   100004  Dini Dam       80 80 80   80
//   100005  Eef Eik        30 40 50   40
//   100006  Frits Fok      70 70 70   70
//   100007  Gijs Gras      10 20 30   20
//   100008  Hans Hek       60 70 80   70
//   100009  Ids IJzer      50 50 50   50
//   100010  Jop Jansma     90 90 90   90
// Method 4 with the defaults (top score 63,5, middle 50, width 40): points = (S - 50) / 13,5 x
// 20 + the line's average ranking, so S 63,5 gives A + 20, 56,75 A + 10, 50 A, 43,25 A - 10
// and 36,5 A - 20.
struct DinsdagRanking : test::Omgeving {
    const QString kolomTekst = KolomSpec("2026-03-03", "Dinsdag", false);
    DinsdagRanking() {
        sessie(QStringLiteral("R"));
        modRKacties::NieuweTabel(st, 20, 65);
        st.AantRanks = 3;
        st.StartRankingsAan = false;
        const struct {
            const char* key;
            const char* naam;
            int s[3];
        } spelers[] = {{"100001", "Anna Aarts", {60, 70, 80}}, {"100002", "Bert Bos", {50, 60, 70}},
                       {"100003", "Cor Cats", {40, 50, 60}},   {"100004", "Dini Dam", {80, 80, 80}},
                       {"100005", "Eef Eik", {30, 40, 50}},    {"100006", "Frits Fok", {70, 70, 70}},
                       {"100007", "Gijs Gras", {10, 20, 30}},  {"100008", "Hans Hek", {60, 70, 80}},
                       {"100009", "Ids IJzer", {50, 50, 50}},  {"100010", "Jop Jansma", {90, 90, 90}}};
        int r = 0;
        for (const auto& p : spelers) {
            ++r;
            st.Tabel(r, 1) = QString::fromLatin1(p.key);
            st.Tabel(r, 2) = QString::fromLatin1(p.naam);
            for (int z = 0; z < 3; ++z) st.Tabel(r, VasteKolommen + 1 + z) = QString::number(p.s[z]);
        }
        EXPECT_TRUE(modRKacties::BerekenGemiddelden(st, 3));
        EXPECT_TRUE(modRKacties::SchrijfRankDim(st));
    }
    // Steps 1 to 3: the evening's records fetched, method 4, stored in Zit-4 (the question,
    // if any, answered "OK").
    Uitslag u;
    OpslagUitkomst avond(const QStringList& records) {
        schrijf("Zittingen/Dinsdag/PercZit.txt", records);
        u = Uitslag{};
        EXPECT_TRUE(MaakLijnTabel(st, pad("Zittingen/Dinsdag/PercZit.txt"), 3, 2, u, nullptr, nullptr, kolomTekst));
        Parameters p;
        p.methode = 3;
        EXPECT_TRUE(BerekenPunten(st, u, p));
        meldingen.antwoorden = {tlm::Antwoord::OK};
        return Opslaan(st, u, 4, kolomTekst, pad("Zittingen/Dinsdag/PercZit.txt"));
    }
    int rij(const char* key) const {
        for (int r = 1; r <= st.Tabel.R(); ++r)
            if (st.Tabel(r, 1) == QLatin1String(key)) return r;
        return 0;
    }
};

QString PercRecord(const char* code, const char* rang, const char* paar, const char* score) {
    return QStringLiteral("\"1\",\"%1\",\"%2\",\"%3\",\"%4\",\"24\",\"0\"").arg(rang, code, paar, score);
}
}  // namespace

// "Dinsdag" stored in Zit-4, then corrected and stored once more in Zit-4: the column becomes
// the corrected evening for every player, who no longer played it loses its score (and is
// named in the question), each pair of the column is recorded once, and method 4 takes each
// line's average ranking from the table as it stood without Zit-4 (the first points of the
// evening in it gave line A 67,5 instead of 65: every pair 2,5 more). Every figure is that of
// a first store of the corrected evening into the table without Zit-4.
TEST(RankOpslag, GecorrigeerdeAvondInHaarEigenKolom) {
    // First store: line A (Anna 70, Bert 60, Cor 50, Dini 80) A = 65; line B (Eef 40, Frits 70,
    // Gijs 20, Hans 70) A = 50. A1 63,5: 85; A2 36,5: 45; B1 56,75: 60; B2 43,25: 40.
    const QStringList eerste = {PercRecord("A1", "1", "100001 - 100002", "63,5"),
                                PercRecord("A2", "2", "100003 - 100004", "36,5"),
                                PercRecord("B1", "1", "100005 - 100006", "56,75"),
                                PercRecord("B2", "2", "100007 - 100008", "43,25")};
    struct Speler {
        const char* key;
        const char* zit4;    // the score in Zit-4 ("" none)
        const char* gemidd;  // over Zit-4, Zit-3 and Zit-2, or Zit-3 .. Zit-1 without Zit-4
    };
    struct Geval {
        const char* wat;
        QStringList records;
        const char* verliezers;  // who the question names ("" nobody)
        std::vector<Speler> spelers;
        QStringList paren;  // RankZitPa.txt
    };
    const Geval gevallen[] = {
        // B1 and B2 corrected to 50 each: line B's pairs A = 50 points each. Eef (50 + 50 +
        // 40) / 3 = 46,66667; Frits 190 / 3 = 63,33333; Gijs 100 / 3 = 33,33333; Hans 200 / 3
        // = 66,66666 (as singles); line A as first stored: Anna 235 / 3 = 78,33334, Bert 215 / 3
        // = 71,66666, Cor 155 / 3 = 51,66667, Dini 205 / 3 = 68,33334.
        {"same players",
         {eerste[0], eerste[1], PercRecord("B1", "(1)", "100005 - 100006", "50"), PercRecord("B2", "(1)", "100007 - 100008", "50")},
         "",
         {{"100001", " 85,00000", "78,33334"}, {"100002", " 85,00000", "71,66666"}, {"100003", " 45,00000", "51,66667"},
          {"100004", " 45,00000", "68,33334"}, {"100005", " 50,00000", "46,66667"}, {"100006", " 50,00000", "63,33333"},
          {"100007", " 50,00000", "33,33333"}, {"100008", " 50,00000", "66,66666"}, {"100009", "", "50,00000"},
          {"100010", "", "90,00000"}},
         {"\"100001 - 100002\",\"ZITA04\"", "\"100003 - 100004\",\"ZITA04\"", "\"100005 - 100006\",\"ZITB04\"",
          "\"100007 - 100008\",\"ZITB04\""}},
        // Ids for Frits in B1: line B (Eef 40, Ids 50, Gijs 20, Hans 70) A = 45: B1 55, B2 35.
        // Frits has Zit-3 .. Zit-1 again: 70; Ids 155 / 3 = 51,66667; Eef 145 / 3 = 48,33333;
        // Gijs 85 / 3 = 28,33333; Hans 185 / 3 = 61,66667.
        {"a substitute swapped",
         {eerste[0], eerste[1], PercRecord("B1", "1", "100005 - 100009", "56,75"), eerste[3]},
         "Frits Fok (100006)",
         {{"100001", " 85,00000", "78,33334"}, {"100002", " 85,00000", "71,66666"}, {"100003", " 45,00000", "51,66667"},
          {"100004", " 45,00000", "68,33334"}, {"100005", " 55,00000", "48,33333"}, {"100006", "", "70,00000"},
          {"100007", " 35,00000", "28,33333"}, {"100008", " 35,00000", "61,66667"}, {"100009", " 55,00000", "51,66667"},
          {"100010", "", "90,00000"}},
         {"\"100001 - 100002\",\"ZITA04\"", "\"100003 - 100004\",\"ZITA04\"", "\"100005 - 100009\",\"ZITB04\"",
          "\"100007 - 100008\",\"ZITB04\""}},
        // Gijs and Hans in line A, Cor and Dini in line B: line A (Anna 70, Bert 60, Gijs 20,
        // Hans 70) A = 55: A1 75, A2 35; line B (Eef 40, Frits 70, Cor 50, Dini 80) A = 60:
        // B1 70, B2 50. Anna 225 / 3 = 75; Bert 205 / 3 = 68,33334; Gijs 85 / 3 = 28,33333;
        // Hans 185 / 3 = 61,66667; Eef 160 / 3 = 53,33333; Frits 210 / 3 = 70; Cor 160 / 3 =
        // 53,33333; Dini 210 / 3 = 70.
        {"a pair moved to the other line",
         {eerste[0], PercRecord("A2", "2", "100007 - 100008", "36,5"), eerste[2], PercRecord("B2", "2", "100003 - 100004", "43,25")},
         "",
         {{"100001", " 75,00000", "75,00000"}, {"100002", " 75,00000", "68,33334"}, {"100003", " 50,00000", "53,33333"},
          {"100004", " 50,00000", "70,00000"}, {"100005", " 70,00000", "53,33333"}, {"100006", " 70,00000", "70,00000"},
          {"100007", " 35,00000", "28,33333"}, {"100008", " 35,00000", "61,66667"}, {"100009", "", "50,00000"},
          {"100010", "", "90,00000"}},
         {"\"100001 - 100002\",\"ZITA04\"", "\"100007 - 100008\",\"ZITA04\"", "\"100005 - 100006\",\"ZITB04\"",
          "\"100003 - 100004\",\"ZITB04\""}},
        // Gijs went home, Hans played with a guest, who has no member key: their pair gets no
        // ranking, and both lose Zit-4 (Gijs 20 and Hans 70 again). Line B's players with a
        // record: Eef 40, Frits 70, Hans 70: A = 60; B1 70: Eef 160 / 3 = 53,33333, Frits 70.
        // The pair of Hans stays in RankZitPa.txt, the guest as 000000.
        {"a player made no pair",
         {eerste[0], eerste[1], eerste[2], PercRecord("B2", "2", "100008 - Gast", "43,25")},
         "Gijs Gras (100007), Hans Hek (100008)",
         {{"100001", " 85,00000", "78,33334"}, {"100002", " 85,00000", "71,66666"}, {"100003", " 45,00000", "51,66667"},
          {"100004", " 45,00000", "68,33334"}, {"100005", " 70,00000", "53,33333"}, {"100006", " 70,00000", "70,00000"},
          {"100007", "", "20,00000"}, {"100008", "", "70,00000"}, {"100009", "", "50,00000"}, {"100010", "", "90,00000"}},
         {"\"100001 - 100002\",\"ZITA04\"", "\"100003 - 100004\",\"ZITA04\"", "\"100005 - 100006\",\"ZITB04\"",
          "\"000000 - 100008\",\"ZITB04\""}},
    };
    const int zit4 = VasteKolommen + 4;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DinsdagRanking o;
        ASSERT_TRUE(o.avond(eerste).geschreven);
        ASSERT_EQ(o.st.Tabel(o.rij("100006"), zit4), " 60,00000");
        ASSERT_EQ(o.st.Tabel(o.rij("100006"), 4), "66,66666");  // 200 / 3
        o.meldingen.getoond.clear();
        ASSERT_TRUE(o.avond(g.records).geschreven) << o.meldingen.teksten().join('|').toStdString();
        const QStringList m = o.meldingen.teksten();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.first(), QStringLiteral("Zit-4 bevat deze zitting al (3-mrt-2026 Dinsdag). Opslaan vervangt de hele kolom "
                                            "door deze uitslag.") +
                                 (QByteArray(g.verliezers).isEmpty()
                                      ? QString()
                                      : QStringLiteral("\r\n\r\nDeze spelers verliezen hun score in Zit-4, zij staan niet "
                                                       "(meer) met rankingpunten in deze uitslag: ") +
                                            QString::fromUtf8(g.verliezers) + u'.') +
                                 QStringLiteral("\r\n\r\nToch opslaan in Zit-4?"));
        EXPECT_EQ(o.meldingen.getoond.front().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
        for (const Speler& sp : g.spelers) {
            const int r = o.rij(sp.key);
            ASSERT_GT(r, 0) << sp.key;
            EXPECT_EQ(o.st.Tabel(r, zit4), QString::fromLatin1(sp.zit4)) << sp.key;
            EXPECT_EQ(o.st.Tabel(r, 4), QString::fromLatin1(sp.gemidd)) << sp.key;
        }
        EXPECT_EQ(*tlm::LeesRegels(o.st.RankZitPaPad), g.paren);
        // A first store of the corrected evening gives the same table, files and points.
        DinsdagRanking vers;
        ASSERT_TRUE(vers.avond(g.records).geschreven);
        EXPECT_EQ(Inhoud(vers.st), Inhoud(o.st));
        EXPECT_EQ(vers.u.lijst, o.u.lijst);
        EXPECT_EQ(vers.bytes("Rankings/R/RankDim.txt"), o.bytes("Rankings/R/RankDim.txt"));
        EXPECT_EQ(vers.bytes("Rankings/R/RankZitPa.txt"), o.bytes("Rankings/R/RankZitPa.txt"));
    }
}

// "Annuleren" on the question of a store into the evening's own column changes nothing, and
// the column offered stays the first empty one; the evening's own column is offered besides.
TEST(RankOpslag, EigenKolomVraagtEerstEnWordtAangeboden) {
    DinsdagRanking o;
    const QStringList records = {PercRecord("A1", "1", "100001 - 100002", "63,5"), PercRecord("B1", "1", "100005 - 100006", "56,75")};
    ASSERT_TRUE(o.avond(records).geschreven);
    EXPECT_EQ(KolomKeuze(o.st).value(0), "Zit-5");
    EXPECT_FALSE(KolomKeuze(o.st).contains("Zit-4"));
    EXPECT_EQ(KolomKeuze(o.st, o.kolomTekst).mid(0, 2), QStringList({"Zit-4", "Zit-5"}));
    EXPECT_EQ(KolomKeuze(o.st, KolomSpec("2026-03-10", "Dinsdag", false)).value(0), "Zit-5");
    const QStringList voor = Inhoud(o.st);
    const QByteArray dim = o.bytes("Rankings/R/RankDim.txt"), paren = o.bytes("Rankings/R/RankZitPa.txt");
    o.schrijf("Zittingen/Dinsdag/PercZit.txt", {PercRecord("A1", "1", "100001 - 100009", "63,5"), records[1]});
    Uitslag u;
    ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("Zittingen/Dinsdag/PercZit.txt"), 3, 2, u, nullptr, nullptr, o.kolomTekst));
    Parameters p;
    p.methode = 3;
    ASSERT_TRUE(BerekenPunten(o.st, u, p));
    o.meldingen.getoond.clear();
    o.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_FALSE(Opslaan(o.st, u, 4, o.kolomTekst, o.pad("Zittingen/Dinsdag/PercZit.txt")).geschreven);
    ASSERT_EQ(o.meldingen.teksten().size(), 1);
    EXPECT_TRUE(o.meldingen.teksten()[0].contains("verliezen hun score in Zit-4, zij staan niet (meer) met rankingpunten "
                                                  "in deze uitslag: Bert Bos (100002)."))
        << o.meldingen.teksten()[0].toStdString();
    EXPECT_EQ(voor, Inhoud(o.st));
    EXPECT_EQ(dim, o.bytes("Rankings/R/RankDim.txt"));
    EXPECT_EQ(paren, o.bytes("Rankings/R/RankZitPa.txt"));
}

// A session whose date and name stand over a used column already is stored again only when
// the user says so; the same for a column that holds scores or is a start-ranking column.
TEST(RankOpslag, DubbeleZittingOfGebruikteKolomVraagtEerst) {
    Opslag o;
    const QString perc = o.pad("Zittingen/Z/PercZit.txt");
    const QString kop = KolomSpec("2026-01-05", "Zomer week 1", false);
    ASSERT_TRUE(Opslaan(o.st, o.u, 6, kop, perc).geschreven);
    const QStringList voor = Inhoud(o.st);
    const QByteArray dim = o.bytes("Rankings/R/RankDim.txt"), paren = o.bytes("Rankings/R/RankZitPa.txt");
    struct Geval {
        long long kolom;
        QString kop;
        QString vraag;
    };
    const std::vector<Geval> gevallen = {
        {7, kop,
         "Deze zitting (5-jan-2026 Zomer week 1) is al opgeslagen in Zit-6.\r\nNogmaals opslaan in Zit-7 telt haar twee keer "
         "mee in de gemiddelden en in het parenkampioenschap.\r\n\r\nToch opslaan in Zit-7?"},
        {6, KolomSpec("2026-01-12", "Zomer week 2", false),
         "Zit-6 bevat al scores (5-jan-2026 Zomer week 1). Die van de spelers van deze zitting worden overschreven; de "
         "andere spelers houden hun score in Zit-6.\r\n\r\nToch opslaan in Zit-6?"},
        {2, KolomSpec("2026-01-12", "Zomer week 2", false),
         "Zit-2 is een kolom van de start-rankings (Zit-1 t/m Zit-5). Wat daar staat wordt overschreven, en spelers die "
         "nieuw in de tabel komen krijgen daar hun start-ranking in plaats van de rankingpunten.\r\n\r\nToch opslaan in "
         "Zit-2?"},
    };
    // Each answered "Annuleren", and each answered as Enter does ("Annuleren" is the default).
    for (const bool enter : {false, true})
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.kolom);
            SCOPED_TRACE(enter ? "Enter" : "Annuleren");
            o.meldingen.getoond.clear();
            o.meldingen.alsEnter = enter;
            o.meldingen.antwoorden.clear();
            if (!enter) o.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
            EXPECT_FALSE(Opslaan(o.st, o.u, g.kolom, g.kop, perc).geschreven);
            ASSERT_EQ(o.meldingen.getoond.size(), 1u);
            EXPECT_EQ(o.meldingen.teksten()[0], g.vraag);
            EXPECT_EQ(o.meldingen.getoond[0].knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
            EXPECT_EQ(voor, Inhoud(o.st));
            EXPECT_EQ(dim, o.bytes("Rankings/R/RankDim.txt"));
            EXPECT_EQ(paren, o.bytes("Rankings/R/RankZitPa.txt"));
        }
    o.meldingen.alsEnter = false;
    // Another session in an empty column: no question. The same session again, confirmed.
    o.meldingen.getoond.clear();
    EXPECT_TRUE(Opslaan(o.st, o.u, 7, KolomSpec("2026-01-12", "Zomer week 2", false), perc).geschreven);
    EXPECT_TRUE(o.meldingen.teksten().filter("Toch opslaan").isEmpty());
    EXPECT_EQ(o.meldingen.teksten().last(), kVierMetJansen);
    o.meldingen.antwoorden = {tlm::Antwoord::OK};
    EXPECT_TRUE(Opslaan(o.st, o.u, 8, kop, perc).geschreven);
    EXPECT_EQ(o.st.lstToolTips[13], "5-jan-2026    Zomer week 1");
    // Without start rankings an empty early column asks nothing.
    o.st.StartRankingsAan = false;
    modRKacties::NieuweTabel(o.st, 200, 65);
    o.meldingen.getoond.clear();
    EXPECT_TRUE(Opslaan(o.st, o.u, 2, kop, perc).geschreven);
    EXPECT_TRUE(o.meldingen.teksten().filter("Toch opslaan").isEmpty());
    EXPECT_EQ(o.meldingen.teksten().last(), kVierMetJansen);
}

TEST(RankBronnen, LosseZittingenNieuwsteEerstEnIndividueel) {
    test::Omgeving o;
    o.schrijf("Zittingen/Oud/Zitdata.txt", {"\"Oud\"", "\"Oud\"", "\"01-11-2026\""});
    o.schrijf("Zittingen/Nieuw/Zitdata.txt", {"\"Nieuw\"", "\"Nieuw\"", "\"08-12-2026\""});
    o.schrijf("Zittingen/Ook nieuw/Zitdata.txt", {"\"Ook nieuw\"", "\"Ook nieuw\"", "\"08-12-2026\""});
    QDir().mkpath(o.pad("Zittingen/Geen"));
    int voorkeur = -2;
    auto z = LosseZittingen(o.st, &voorkeur);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].naam, "Ook nieuw");
    EXPECT_EQ(z[1].naam, "Nieuw");
    EXPECT_EQ(z[2].datum, "2026-11-01");
    EXPECT_EQ(voorkeur, 0);
    o.st.ActieveZitting = QStringLiteral("Oud");
    LosseZittingen(o.st, &voorkeur);
    EXPECT_EQ(voorkeur, 2);
    o.schrijf("Zittingen/Oud/Spelers.txt", {"# Oud", "A01 100001", "A02 100002"});
    o.schrijf("Zittingen/Nieuw/Spelers.txt", {"A01 100001 - 100002"});
    EXPECT_TRUE(IsIndividueleZitting(o.pad("Zittingen/Oud/Spelers.txt")));
    EXPECT_FALSE(IsIndividueleZitting(o.pad("Zittingen/Nieuw/Spelers.txt")));
}

TEST(RankBronnen, CompetitieZittingenEnButlerVlag) {
    test::Omgeving o;
    o.schrijf("Comps/Winter/Compdata.txt",
              {"\"Winter\",\"01-10-2026\",\"a\",\"b\",\"c\",\"d\",\"e\",5,1,2,3,4,5,6,7,8,9,10,1,12"});
    o.schrijf("Comps/Winter/Ronde-1/Zitting-2/Zitdata.txt", {"\"Z2\"", "\"Z2\"", "\"08-10-2026\""});
    o.schrijf("Comps/Winter/Ronde-1/Zitting-1/Zitdata.txt", {"\"Z1\"", "\"Z1\"", "\"01-10-2026\""});
    EXPECT_EQ(Competities(o.st), QStringList{"Winter"});
    EXPECT_EQ(Rondes(o.st, "Winter"), QStringList{"Ronde-1"});
    const auto z = CompZittingen(o.st, "Winter", "Ronde-1");
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].naam, "Zitting-1");
    EXPECT_EQ(z[1].datum, "2026-10-08");
    EXPECT_EQ(CompZitNr("Zitting-2"), "2");
    EXPECT_EQ(IsButlerZitting(o.pad("Comps/Winter/Compdata.txt"), Bron::Competitie), 1);
    EXPECT_EQ(IsButlerZitting(o.pad("Comps/Winter/weg.txt"), Bron::Competitie), 0);
}

// The member file is the one place of a player's name: a name it corrects ("Zoetmulder" to
// "Zoëtmulder", a double surname after a marriage) reaches the table at the next store, for a
// player who is in the table already; a key the member file no longer holds keeps its name.
TEST(RankOpslag, GecorrigeerdeNaamBereiktDeTabel) {
    Opslag o;
    ASSERT_TRUE(Opslaan(o.st, o.u, 7, KolomSpec("2026-01-05", "Z", false), o.pad("Zittingen/Z/PercZit.txt")).geschreven);
    const auto rij = [&](const char* key) {
        for (int i = 1; i <= o.st.Tabel.R(); ++i)
            if (o.st.Tabel(i, 1) == QLatin1String(key)) return i;
        return 0;
    };
    ASSERT_GT(rij("100123"), 0);
    EXPECT_EQ(o.st.Tabel(rij("100123"), 2), "");  // not in the member file
    o.st.SpelerNamen[100001] = QStringLiteral("Anneke Brouwer-Smit");
    o.st.SpelerNamen[100002] = QStringLiteral("Sjoerd Zo\u00ebtmulder");
    o.st.SpelerNamen[100045] = QStringLiteral("Olga \"Oli\" Hendriks");
    ASSERT_TRUE(Opslaan(o.st, o.u, 8, KolomSpec("2026-01-12", "Z2", false), o.pad("Zittingen/Z/PercZit.txt")).geschreven);
    EXPECT_EQ(o.st.Tabel(rij("100001"), 2), "Anneke Brouwer-Smit");
    EXPECT_EQ(o.st.Tabel(rij("100002"), 2), QStringLiteral("Sjoerd Zo\u00ebtmulder"));
    EXPECT_EQ(o.st.Tabel(rij("100045"), 2), "Olga 'Oli' Hendriks");  // as the file holds it
    EXPECT_EQ(o.st.Tabel(rij("100123"), 2), "");
    // The file holds the corrected names, and a new start of the session reads them back.
    ASSERT_TRUE(modSessies::KiesSessie(o.st, QStringLiteral("R")));
    EXPECT_EQ(o.st.Tabel(rij("100002"), 2), QStringLiteral("Sjoerd Zo\u00ebtmulder"));
}

// Choosing a session gives every player of its table the name the member file has for his
// key now; a player whose key the member file does not hold keeps the name the table has.
TEST(RankOpslag, GekozenSessieToontDeNamenVanHetLedenbestand) {
    Opslag o;
    o.st.SpelerNamen[100002] = QStringLiteral("Bart de Vries");
    ASSERT_TRUE(Opslaan(o.st, o.u, 7, KolomSpec("2026-01-05", "Z", false), o.pad("Zittingen/Z/PercZit.txt")).geschreven);
    o.st.SpelerNamen.assign(MaxSleutel + 1, QString());
    o.st.SpelerNamen[100001] = QStringLiteral("Anneke Zo\u00ebtmulder");
    ASSERT_TRUE(modSessies::KiesSessie(o.st, QStringLiteral("R")));
    QStringList namen;
    for (int i = 1; i <= 4; ++i) namen << o.st.Tabel(i, 1) + u'=' + o.st.Tabel(i, 2);
    namen.sort();
    EXPECT_EQ(namen, QStringList({QStringLiteral("100001=Anneke Zo\u00ebtmulder"), "100002=Bart de Vries", "100045=", "100123="}));
    // The ranking per player lists the corrected name.
    modUitvoer::Uitvoer u;
    o.st.ParenPerGroep = 2;  // no member groups: every player
    ASSERT_TRUE(modUitvoer::BerekenRankingSpelers(o.st, {}, u));
    QStringList lijst;
    for (int j = 1; j <= u.aantalRegels(); ++j) lijst << u.tabel[static_cast<size_t>(j)][2];
    EXPECT_TRUE(lijst.contains(QStringLiteral("Anneke Zo\u00ebtmulder"))) << lijst.join('|').toStdString();
}

// A guest played without a federation number (key 0): his pair gets no ranking points, the
// others do, and the store says so without calling the guest's number unknown.
TEST(RankOpslag, GastZonderNummerKrijgtGeenPunten) {
    test::Omgeving o;
    o.st.SpelerNamen[100001] = QStringLiteral("Anneke Brouwer");
    Perczit(o, "Gasten.tmp",
            {"\"1\",\"1\",\"A1\",\"100003 - 100004\",\"57,3\",\"24\",\"0\"",
             "\"1\",\"2\",\"A2\",\"100001 - 0\",\"50\",\"24\",\"0\"", "\"1\",\"3\",\"A3\",\"0 - 100002\",\"42,7\",\"24\",\"0\""});
    o.sessie(QStringLiteral("R"));
    modRKacties::NieuweTabel(o.st, 200, 65);
    o.st.AantRanks = 5;
    Uitslag u;
    ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("Gasten.tmp"), 2, 1, u));
    ASSERT_TRUE(BerekenPunten(o.st, u, {}));
    const auto r = Opslaan(o.st, u, 7, KolomSpec("2026-01-05", "Gasten.xml (NBB4)", false), o.pad("Gasten.tmp"));
    EXPECT_TRUE(r.geschreven);
    EXPECT_EQ(r.aantal, 2);
    EXPECT_TRUE(o.meldingen.teksten().contains(
        "Het paar van de gast zonder NBBnr (partner van Anneke Brouwer) krijgt geen rankingpunten: een gast is geen lid "
        "van de club."))
        << o.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(o.meldingen.teksten().filter("komt in TLM niet voor").isEmpty());
    EXPECT_EQ(o.meldingen.teksten().last().toStdString(),
              "2 rankings verwerkt.\r\n\r\nNiet verwerkt: het paar van de gast zonder NBBnr (partner van 100002), "
              "het paar van de gast zonder NBBnr (partner van Anneke Brouwer).");
    // The pairs with one member are in the pair file, the guest as 000000.
    EXPECT_EQ(tlm::LeesRegels(o.st.RankZitPaPad)->join(u'|'),
              "\"100003 - 100004\",\"ZITA07\"|\"000000 - 100001\",\"ZITA07\"|\"000000 - 100002\",\"ZITA07\"");
}

// A store into a column replaces the column's pairs of the stored session's players in
// RankZitPa.txt: a pair with one of them goes (its players' scores in the column are this
// session's now), a pair none of whose players played keeps its record, and the other columns
// stay as they were.
TEST(RankOpslag, OpslagInKolomVervangtHaarParen) {
    test::Omgeving o;
    o.sessie(QStringLiteral("R"));
    modRKacties::NieuweTabel(o.st, 200, 65);
    o.st.AantRanks = 5;
    o.schrijf("Rankings/R/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA07\"", "\"100003 - 100004\",\"ZITA07\"",
                                           "\"100005 - 100006\",\"ZITA07\"", "\"100001 - 100002\",\"ZITA06\""});
    Perczit(o, "Avond.tmp",
            {"\"1\",\"1\",\"A1\",\"100001 - 100009\",\"57,3\",\"24\",\"0\"",
             "\"1\",\"2\",\"A2\",\"100004 - 100003\",\"42,7\",\"24\",\"0\""});
    Uitslag u;
    ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("Avond.tmp"), 2, 1, u));
    ASSERT_TRUE(BerekenPunten(o.st, u, {}));
    const auto r = Opslaan(o.st, u, 7, KolomSpec("2026-01-05", "Avond", false), o.pad("Avond.tmp"));
    ASSERT_TRUE(r.geschreven) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(tlm::LeesRegels(o.st.RankZitPaPad)->join(u'|'),
              "\"100005 - 100006\",\"ZITA07\"|\"100001 - 100002\",\"ZITA06\"|\"100001 - 100009\",\"ZITA07\"|"
              "\"100003 - 100004\",\"ZITA07\"");
}

// The processing list shows a pair's two names whole, however long: a member
// "Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk" with "J.P. Brink" is not cut.
TEST(RankUitslag, LangePaarnaamHeelInDeVerwerkingslijst) {
    test::Omgeving o;
    o.st.SpelerNamen[100001] = QStringLiteral("Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk");
    o.st.SpelerNamen[100002] = QStringLiteral("J.P. Brink");
    o.st.SpelerNamen[100003] = QStringLiteral("Carla Smit");
    o.st.SpelerNamen[100004] = QStringLiteral("Dirk van Dam");
    Perczit(o, "p.txt", {"\"1\",\"1\",\"A1\",\"100001 - 100002\",\"52,94\",\"24\",\"0\"",
                         "\"1\",\"2\",\"A2\",\"100003 - 100004\",\"47,06\",\"24\",\"0\""});
    Uitslag u;
    ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("p.txt"), 0, 1, u));
    const QStringList rijen = ToonTekst(o.st, u).split("\r\n");
    ASSERT_GE(rijen.size(), 2);
    // From column 34, after the columns of the title line.
    EXPECT_EQ(rijen[0].mid(33), "Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk - J.P. Brink");
    EXPECT_EQ(rijen[0].mid(6, 5), "52,94");
    EXPECT_EQ(rijen[1].mid(33), "Carla Smit - Dirk van Dam");
    EXPECT_EQ(TitelRegel(false).mid(33, 4), "Paar");
}

// The processing list names every player it can: a member by his key, a guest (key 0) by the
// name the federation export gives him, a player the main program writes by name (he has no
// key) by that name; a key that is no key shows "?", a guest the export does not name nothing.
TEST(RankUitslag, GastMetNaamInDeVerwerkingslijst) {
    test::Omgeving o;
    o.st.SpelerNamen[100002] = QStringLiteral("J.P. Brink");
    o.st.SpelerNamen[100003] = QStringLiteral("Carla Smit");
    o.st.SpelerNamen[100004] = QStringLiteral("Dirk van Dam");
    Perczit(o, "p.tmp", {"\"1\",\"1\",\"A1\",\"100003 - 0\",\"60\",\"24\",\"Carla Smit - Jan Gast\"",
                         "\"1\",\"2\",\"A2\",\"Jan-Willem de Wit - 100002\",\"55\",\"24\",\"0\"",
                         "\"1\",\"3\",\"A3\",\"0 - 100004\",\"45\",\"24\",\"0\"",
                         "\"1\",\"4\",\"A4\",\"12345678 - 100004\",\"40\",\"24\",\"+1,5\""});
    Uitslag u;
    ASSERT_TRUE(MaakLijnTabel(o.st, o.pad("p.tmp"), 0, 1, u)) << o.meldingen.teksten().join('|').toStdString();
    const QStringList rijen = ToonTekst(o.st, u).split("\r\n");
    ASSERT_GE(rijen.size(), 4);
    EXPECT_EQ(rijen[0].mid(33), "Carla Smit - Jan Gast");
    EXPECT_EQ(rijen[1].mid(33), "Jan-Willem de Wit - J.P. Brink");
    EXPECT_EQ(rijen[2].mid(33), " - Dirk van Dam");
    EXPECT_EQ(rijen[3].mid(33), "? - Dirk van Dam");
    // The names ride along with the points: step 2 keeps them, the store still knows the guest.
    ASSERT_TRUE(BerekenPunten(o.st, u, {}));
    EXPECT_EQ(ToonTekst(o.st, u).split("\r\n")[0].mid(33), "Carla Smit - Jan Gast");
    o.sessie(QStringLiteral("R"));
    modRKacties::NieuweTabel(o.st, 200, 65);
    QStringList niet;
    EXPECT_EQ(OpslaanRankingpunten(o.st, u, 7, &niet), 0);
    EXPECT_TRUE(niet.contains("het paar van de gast zonder NBBnr (partner van Carla Smit)")) << niet.join('|').toStdString();
}

}  // namespace modbereken_test
