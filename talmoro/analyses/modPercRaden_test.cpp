// The percentage game: gathering, guess file, ranking keys, typing rules and pages.

#include "Bestanden.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "ToetsPaarnamen.h"
#include "Tekst.h"
#include "modPercRaden.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modPercRaden_test {

using namespace modPercRaden;

// A single session of `lijnen` lines of `paren` pairs (line A with its last pair absent
// when `afwezig`), with results for line A.
struct Sessie : talmoro::TestStaat {
    Sessie(int lijnen, int paren, bool afwezig, const QStringList& uitslag) {
        st.ZittingenMap = pad("Zittingen");
        st.ActieveZitting = "Raden";
        QDir().mkpath(pad("Zittingen/Raden"));
        st.LijnTabel.maak(lijnen, 15);
        QStringList sp{"# Raden"};
        for (int l = 1; l <= lijnen; ++l) {
            st.LijnTabel(l, 2) = QString(QChar(64 + l));
            st.LijnTabel(l, 3) = QString::number(paren);
            st.LijnTabel(l, 15) = (afwezig && l == 1) ? QString::number(paren) : "0";
            for (int p = 1; p <= paren; ++p)
                sp << QStringLiteral("%1%2 %3").arg(QChar(64 + l)).arg(p, 2, 10, QChar('0'))
                          .arg(afwezig && l == 1 && p == paren ? QStringLiteral("0 - 0")
                                                              : QStringLiteral("%1 - %2").arg(1000 * l + 2 * p).arg(1000 * l + 2 * p + 1));
        }
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(pad("Zittingen/Raden/Spelers.txt"), sp));
        if (!uitslag.isEmpty()) EXPECT_TRUE(tlm::SchrijfRegelsAtomair(pad("Zittingen/Raden/PercZit.txt"), uitslag));
    }
    void gokken(const QByteArray& inhoud) {
        QFile f(pad("Zittingen/Raden/PercRa.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
};

QString Uitslag(const QString& paar, const QString& score, const QString& corr = "0") {
    return "\"1\",\"x\",\"" + paar + "\",\"y\",\"" + score + "\",\"z\"," + corr;
}

TEST(PercRaden, DifferencesRankByFourDecimalsThenRow) {
    Sessie s(1, 4, false, {Uitslag("A1", "50.00"), Uitslag("A2", "50.00"), Uitslag("A3", "55.20"), Uitslag("A4", "50.00")});
    s.gokken("1,1,51.23451\r\n1,2,51.23449\r\n1,3,0\r\n1,4,51.2344\r\n");
    const Gegevens g = HaalParenEnUitslag(s.st, true, false);
    EXPECT_EQ(VerschilTekst(g.rij(1, 1).verschil), " 01.2345");
    EXPECT_EQ(VerschilTekst(g.rij(1, 2).verschil), " 01.2345");
    EXPECT_EQ(VerschilTekst(g.rij(1, 3).verschil), " 55.2000");
    EXPECT_LT(g.rij(1, 3).verschil, 0);
    ASSERT_EQ(g.sleutels.size(), 4);
    QStringList rijen;
    for (const QString& k : g.sleutels) rijen << k.right(2);
    EXPECT_EQ(rijen, QStringList({"04", "01", "02", "03"}));
    EXPECT_EQ(g.sleutels[1], "01___ 01.2345___01");
    EXPECT_EQ(Sleutel(2, 7, -3.5f, true), " 03.5000___02___07");
}

TEST(PercRaden, AbsentPairRowsAndAButlerScoreAndCorrection) {
    Sessie s(2, 14, true, {Uitslag("A1", "10055.00", "-2"), Uitslag("A1", "70.00")});
    const Gegevens g = HaalParenEnUitslag(s.st, true, false);
    EXPECT_EQ(g.rijen[1], 13);
    EXPECT_EQ(g.aantalRegels, 27);
    ASSERT_TRUE(g.rij(1, 1).behaald.has_value());
    EXPECT_FLOAT_EQ(*g.rij(1, 1).behaald, 53.0f);   // the first record, less 10000, with its correction
    EXPECT_FALSE(g.rij(1, 2).behaald.has_value());
    EXPECT_EQ(g.rij(2, 3).label, "B3");
    // A write of every row: 13 records for line A.
    ASSERT_TRUE(SchrijfPercRa(s.pad("PercRa.txt"), g));
    const auto regels = tlm::LeesRegels(s.pad("PercRa.txt"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->size(), 27);
    EXPECT_EQ(regels->at(12), "1,13,0");
}

// A correction with its decimals, as the correction window stores it, counts whole.
TEST(PercRaden, CorrectionWithADecimalComma) {
    const struct {
        const char* corr;
        float behaald;
    } gevallen[] = {{"\"+1,5\"", 56.5f}, {"\"-0,25\"", 54.75f}, {"\"\"", 55.0f}, {"\"2\"", 57.0f}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.corr);
        Sessie s(1, 2, false, {Uitslag("A1", "55,00", QString::fromLatin1(g.corr))});
        const Gegevens gg = HaalParenEnUitslag(s.st, true, false);
        ASSERT_TRUE(gg.rij(1, 1).behaald.has_value());
        EXPECT_FLOAT_EQ(*gg.rij(1, 1).behaald, g.behaald);
    }
}

TEST(PercRaden, GuessFileRoundTripsAndSkipsOnlyTheDamagedRecord) {
    Sessie s(1, 4, false, {});
    const QByteArray goed = "1,1,55.5\r\n1,2,.5\r\n1,3,0\r\n1,4,99.9999\r\n";
    s.gokken(goed);
    Gegevens g = HaalParenEnUitslag(s.st, false, false);
    EXPECT_FLOAT_EQ(g.rij(1, 1).geraden, 55.5f);
    EXPECT_FLOAT_EQ(g.rij(1, 2).geraden, 0.5f);
    ASSERT_TRUE(SchrijfPercRa(PercRaPad(s.st), g));
    QFile f(PercRaPad(s.st));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), goed);
    f.close();

    s.gokken("1,1,55.5\r\nkapot\r\n1,9,3\r\n1,4,42\r\n");
    Uitkomst u;
    g = HaalParenEnUitslag(s.st, false, false, nullptr, &u);
    EXPECT_EQ(u.overgeslagen, 2);
    EXPECT_FLOAT_EQ(g.rij(1, 1).geraden, 55.5f);
    EXPECT_FLOAT_EQ(g.rij(1, 4).geraden, 42.0f);   // after the bad records
}

// A guess stays with its pair: after the seating changed (pairs swapped between lines, a pair
// written with its players the other way round, a pair gone) every guess is found on the row
// where its pair sits now; the guess of a pair that no longer plays is counted, not given to
// another pair. The guess file keeps its layout.
TEST(PercRaden, GuessStaysWithItsPairWhenTheSeatingChanges) {
    Sessie s(2, 3, false, {});
    Gegevens g = HaalParenEnUitslag(s.st, false, false);
    ASSERT_EQ(g.rij(1, 1).paar, "1002 - 1003");
    g.rij(1, 1).geraden = 51;  // A01 1002 - 1003
    g.rij(1, 2).geraden = 52;  // A02 1004 - 1005
    g.rij(1, 3).geraden = 53;  // A03 1006 - 1007
    g.rij(2, 1).geraden = 61;  // B01 2002 - 2003
    g.rij(2, 2).geraden = 62;  // B02 2004 - 2005
    g.rij(2, 3).geraden = 63;  // B03 2006 - 2007
    ASSERT_TRUE(SchrijfPercRa(PercRaPad(s.st), g));
    EXPECT_EQ(tlm::LeesRegels(PercRaPad(s.st))->value(0), "1,1,51");
    EXPECT_EQ(tlm::LeesRegels(PercRaParenPad(PercRaPad(s.st)))->value(3), "2,1,\"2002 - 2003\"");

    // Seated again: A01 and B02 swapped, A03 written the other way round, B03 replaced.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(s.pad("Zittingen/Raden/Spelers.txt"),
                                          {"A01 2004 - 2005", "A02 1004 - 1005", "A03 1007 - 1006", "B01 2002 - 2003",
                                           "B02 1002 - 1003", "B03 3001 - 3002"}));
    Uitkomst u;
    g = HaalParenEnUitslag(s.st, false, false, nullptr, &u);
    EXPECT_FLOAT_EQ(g.rij(1, 1).geraden, 62.0f);
    EXPECT_FLOAT_EQ(g.rij(1, 2).geraden, 52.0f);
    EXPECT_FLOAT_EQ(g.rij(1, 3).geraden, 53.0f);
    EXPECT_FLOAT_EQ(g.rij(2, 1).geraden, 61.0f);
    EXPECT_FLOAT_EQ(g.rij(2, 2).geraden, 51.0f);
    EXPECT_FLOAT_EQ(g.rij(2, 3).geraden, 0.0f);  // a new pair: no guess of another
    EXPECT_EQ(u.vervallen, 1);
    EXPECT_EQ(u.overgeslagen, 0);
}

// Without a session result no guess can be compared: the gathering says so (the ranking is
// refused); a result file that does not read whole is named.
TEST(PercRaden, NoRankingWithoutAResult) {
    Sessie zonder(1, 2, false, {});
    Uitkomst u;
    HaalParenEnUitslag(zonder.st, true, false, nullptr, &u);
    EXPECT_EQ(u.uitslagFout, "Van deze zitting is nog geen uitslag berekend: de geraden percentages kunnen nog niet "
                             "worden vergeleken.\n\nMaak eerst de zittinguitslag (stap 7, 'Zittinguitslag').");
    Sessie kapot(1, 2, false, {Uitslag("A1", "50.00"), "\"1\",\"x\",\"A2"});
    HaalParenEnUitslag(kapot.st, true, false, nullptr, &u);
    EXPECT_TRUE(u.uitslagFout.startsWith("De zittinguitslag is niet te lezen: de geraden percentages kunnen niet worden "
                                         "vergeleken.\nHet bestand '"))
        << u.uitslagFout.toStdString();
    EXPECT_TRUE(u.uitslagFout.endsWith("PercZit.txt' is beschadigd (regel 2: het record is afgebroken).")) << u.uitslagFout.toStdString();
    // A result without a pair of the session is not its result.
    Sessie half(1, 2, false, {Uitslag("A1", "50.00")});
    HaalParenEnUitslag(half.st, true, false, nullptr, &u);
    EXPECT_TRUE(u.uitslagFout.contains("' heeft geen uitslag van paar A2: de geraden percentages kunnen niet worden "
                                       "vergeleken."))
        << u.uitslagFout.toStdString();
    Sessie met(1, 2, false, {Uitslag("A1", "50.00"), Uitslag("A2", "45.00")});
    HaalParenEnUitslag(met.st, true, false, nullptr, &u);
    EXPECT_TRUE(u.uitslagFout.isEmpty()) << u.uitslagFout.toStdString();
}

// The ranking knows whose result it compares with: a top-integral group's (scores with six
// decimals, as the group's sheet writes them), titled "(TopInt)", or each line's own.
TEST(PercRaden, UitslagVanDeTopintegraleGroep) {
    Uitkomst u;
    Sessie lijnen(1, 2, false, {Uitslag("A1", "50.00"), Uitslag("A2", "45.00")});
    HaalParenEnUitslag(lijnen.st, true, false, nullptr, &u);
    EXPECT_FALSE(u.topIntegraal);
    Sessie groep(1, 2, false, {Uitslag("A1", "00050.000000"), Uitslag("A2", "00045.000000")});
    HaalParenEnUitslag(groep.st, true, false, nullptr, &u);
    EXPECT_TRUE(u.uitslagFout.isEmpty()) << u.uitslagFout.toStdString();
    EXPECT_TRUE(u.topIntegraal);
}

// Every name of the club's register fits its column on both pages: on the fill-in form it ends
// before the guess box, in the ranking before the guessed percentage; both players show.
TEST(PercRaden, NaamPastInZijnKolom) {
    for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
        SCOPED_TRACE(paar.naam().toStdString());
        Sessie s(1, 2, false, {Uitslag("A1", "50.00"), Uitslag("A2", "45.00")});
        s.st.SpelerNamen.zet(1002, tlm::VolleNaam(paar.eerste));
        s.st.SpelerNamen.zet(1003, tlm::VolleNaam(paar.tweede));
        s.st.SpelerNamen.zet(1004, tlm::VolleNaam(paar.tweede));
        s.st.SpelerNamen.zet(1005, tlm::VolleNaam(paar.eerste));
        s.st.PaarTabel.maak(1, 2);
        s.st.PaarTabel(1, 1) = "1002 - 1003";
        s.st.PaarTabel(1, 2) = "1004 - 1005";
        for (const bool uitslag : {false, true}) {
            Opmaak o;
            o.uitslag = uitslag;
            tlm::Opnamevlak v;
            v.zetOpPapier(true);
            TekenOverzicht(v, HaalParenEnUitslag(s.st, uitslag, false), o);
            const std::vector<double> k = Kolommen(uitslag);
            const double grens = 18 + (uitslag ? k[4] : k[3] - 2);
            int gevonden = 0;
            for (const auto& t : v.vanSoort(tlm::Opdrachtsoort::Tekst)) {
                if (!t.tekst.contains(" - ")) continue;
                ++gevonden;
                EXPECT_LT(t.rechts(), grens) << t.tekst.toStdString();
                const QStringList delen = t.tekst.split(" - ");
                ASSERT_EQ(delen.size(), 2);
                EXPECT_FALSE(delen[0].trimmed().isEmpty());
                EXPECT_FALSE(delen[1].trimmed().isEmpty());
            }
            EXPECT_EQ(gevonden, 2);
        }
    }
}

TEST(PercRaden, TypingRules) {
    const talmoro::Landinstelling nl("nl_NL");   // a Dutch machine: a decimal comma
    const struct {
        const char* tekst;
        int positie;
        char c;
        char uit;   // 0: dropped
    } gevallen[] = {{"55", 2, '.', ','}, {"", 0, '0', 0}, {"5", 1, '0', '0'}, {"", 0, ',', ','},
                    // Kept as typed: the save refuses a text that is not one number.
                    {"5,", 2, ',', ','}, {"5", 1, 'a', 'a'}, {"5", 1, '-', '-'}, {"5", 1, ' ', ' '},
                    {"5", 1, '7', '7'},  {"5", 1, '\x01', 0}};
    for (const auto& g : gevallen) {
        const auto r = Toets(QString::fromLatin1(g.tekst), g.positie, QChar(g.c));
        if (g.uit == 0)
            EXPECT_FALSE(r.has_value()) << g.tekst << g.c;
        else
            EXPECT_EQ(r, std::optional<QChar>(QChar(g.uit))) << g.tekst << g.c;
    }
    EXPECT_EQ(GokTekst(*LeesGok("55,50")), "55,5");
    EXPECT_FLOAT_EQ(*LeesGok(",5"), 0.5f);
    EXPECT_FLOAT_EQ(*LeesGok(""), 0.0f);
    EXPECT_FLOAT_EQ(*LeesGok("99,9999"), 99.9999f);
    EXPECT_FALSE(LeesGok(",").has_value());
    // Not one number: nothing, never another number.
    for (const char* t : {"5 5", "55,,5", "5.5,5", "1.000,5", "1e2", "inf", "-5", "5a"})
        EXPECT_FALSE(LeesGok(QString::fromLatin1(t)).has_value()) << t;
    EXPECT_FLOAT_EQ(*LeesGok("55.25"), 55.25f);
    EXPECT_FLOAT_EQ(*LeesGok(" 5, "), 5.0f);
    EXPECT_EQ(GokTekst(0.5f), "0,5");
    EXPECT_EQ(GokTekst(0), "");
}

TEST(PercRaden, PreviewHeightAndOverviewPagesOfFifty) {
    Opmaak o;
    Gegevens veertig;   // three lines, 40 rows in all
    veertig.aantalLijnen = 3;
    veertig.aantalRegels = 40;
    EXPECT_NEAR(SchermHoogte(veertig, o), 252.4, 1e-9);

    Sessie s(3, 40, false, {});
    const Gegevens g = HaalParenEnUitslag(s.st, true, true);
    o.uitslag = true;
    o.totaal = true;
    tlm::Opnamevlak v;
    v.zetOpPapier(true);
    TekenOverzicht(v, g, o);
    ASSERT_EQ(v.aantalPaginas(), 3);
    const auto rangen = [&](int p) {
        int n = 0;
        for (const auto& t : v.tekstenOpPagina(p))
            if (t.lettertype.vet && t.lettertype.punten == 10 && t.x < 36 && t.tekst.toInt() > 0) ++n;
        return n;
    };
    EXPECT_EQ(rangen(1), 50);
    EXPECT_EQ(rangen(2), 50);
    EXPECT_EQ(rangen(3), 20);
    EXPECT_NE(v.zoekTekst("Zittinguitslag 'Percentage raden'", 3), nullptr);

    // Per line on paper: a page for every line; the fill-in forms too, with writing boxes.
    o.totaal = false;
    tlm::Opnamevlak perLijn;
    perLijn.zetOpPapier(true);
    TekenOverzicht(perLijn, HaalParenEnUitslag(s.st, true, false), o);
    EXPECT_EQ(perLijn.aantalPaginas(), 3);
    o.uitslag = false;
    tlm::Opnamevlak invul;
    invul.zetOpPapier(true);
    TekenOverzicht(invul, HaalParenEnUitslag(s.st, false, false), o);
    EXPECT_EQ(invul.aantalPaginas(), 3);
    EXPECT_NE(invul.zoekTekst("Noteer hier de"), nullptr);
}

}  // namespace modPercRaden_test
