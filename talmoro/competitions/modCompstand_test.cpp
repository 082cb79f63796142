#include "modCompstand.h"

#include "Bestanden.h"
#include "TestOmgeving.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "modComp.h"
#include "modCompStandLijst.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"

#include <QDir>
#include <QFileInfo>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modcompstand_test {

namespace {

using talmoro::TestStaat;

QByteArray StandBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void StandSchrijf(const QString& pad, const QStringList& regels) {
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, regels));
}

// A round of competition "Test" with its pairs and session results.
struct RondeStaat : TestStaat {
    QString ronde;
    RondeStaat(int zittingen = 6) {
        st.CompsMap = pad("Comps");
        st.ActieveCompetitie = "Test";
        st.ActCompRonde = 1;
        st.DecimaalTeken = u',';
        st.Competitiedata.maak(0, 15);
        st.Competitiedata(0, 4) = QString::number(zittingen);
        ronde = st.CompsMap + "/Test/Ronde-1";
        QDir().mkpath(ronde);
    }
    void paren(const QStringList& regels) { StandSchrijf(ronde + "/RondeSpelers.txt", regels); }
    void uitslag(int z, const QStringList& records) {
        StandSchrijf(ronde + QStringLiteral("/Zitting-%1/PercZit-%1.txt").arg(z), records);
    }
};

// One row of a hand-made overview with the given sessions (score, boards).
void ZetRij(talmoro::TekstTabel& t, int rij, const QString& k1, const QString& k2,
            std::initializer_list<std::pair<const char*, const char*>> zittingen) {
    t(rij, 1) = QString::number(rij);
    t(rij, 2) = "A";
    t(rij, 3) = QStringLiteral("%1").arg(rij, 2, 10, QChar(u'0'));
    t(rij, 4) = k1;
    t(rij, 5) = k2;
    int s = 1;
    for (const auto& [score, borden] : zittingen) {
        t(rij, modCompstand::ScoreKolom(s)) = score;
        t(rij, modCompstand::ScoreKolom(s) + 1) = borden;
        ++s;
    }
}

TEST(CompOverzicht, SessieScoreVanVeldVijf) {
    RondeStaat r;
    r.st.ActCompZitting = 1;
    r.uitslag(1, {"\"1\",\"\",\"A1\",\"1 - 2\",\"10001,25\",\"24\",\"0\"",
                  "\"1\",\"\",\"A2\",\"3 - 4\",\"56,3\",\"24\",\"0\"",
                  "\"1\",\"\",\"A3\",\"5 - 6\",\"1000\",\"24\",\"0\"",
                  "\"1\",\"\",\"A4\",\"7 - 8\",\"50\",\"24\",\"1,5\""});
    ASSERT_TRUE(modCompstand::LeesPercZit(r.st, r.ronde + "/Zitting-1/PercZit-1.txt", 1));
    EXPECT_EQ(r.st.PercZitTabel(1, 5), "1,25");
    EXPECT_EQ(r.st.PercZitTabel(2, 5), "56,3");
    EXPECT_EQ(r.st.PercZitTabel(3, 5), "1000");
    // The overview adds the session correction (field 7) to the score.
    r.paren({"A01 7 - 8"});
    modCompstand::BouwCompOverzicht(r.st);
    EXPECT_EQ(r.st.CorrectieTabel(1, 8), "51,5");
    EXPECT_TRUE(r.st.CorrectieTabelVolledig);
}

TEST(CompOverzicht, SpelersWordenOpHeleSleutelsGevonden) {
    RondeStaat r;
    r.st.ActCompZitting = 2;
    r.paren({"# ronde 1", "A01 5 - 6", "", "A02   27 - 28"});
    // "15 - 27": key 5 is no player of it, key 27 is (a substitute played with 15).
    r.uitslag(1, {"\"1\",\"\",\"A1\",\"15 - 27\",\"61\",\"24\",\"0\"", "\"1\",\"\",\"A2\",\"5 - 6\",\"40\",\"20\",\"0\""});
    modCompstand::BouwCompOverzicht(r.st);
    const auto& t = r.st.CorrectieTabel;
    ASSERT_EQ(t.bovenRij(), 2);
    ASSERT_EQ(t.bovenKolom(), 13);
    EXPECT_EQ(t(1, 4), "5");
    EXPECT_EQ(t(1, 8), "40");
    EXPECT_EQ(t(1, 9), "20");
    EXPECT_EQ(t(2, 3), "02");
    EXPECT_EQ(t(2, 4), "27");
    EXPECT_EQ(t(2, 8), "61");
    // Session 2 has no results: one message, empty cells, the overview goes on.
    EXPECT_EQ(r.env.meldingen.teksten(), QStringList{"Van Ronde-1 Zitting-2 is geen uitslag bekend!"});
    EXPECT_EQ(t(1, 11), "");
    EXPECT_TRUE(r.st.CorrectieTabelVolledig);
}

// A result file that exists but does not read is named with its line, and the overview
// stops there: a standing without that session would look complete.
TEST(CompOverzicht, BeschadigdeUitslagStoptHetOverzicht) {
    const struct {
        const char* wat;
        QStringList records;
        int regel;
    } gevallen[] = {
        {"a record of six fields", {"\"2\",\"\",\"A1\",\"5 - 6\",\"61\",\"24\",\"0\"", "\"2\",\"\",\"A2\",\"27 - 28\",\"40\",\"20\""}, 2},
        {"a score that is no number", {"\"2\",\"\",\"A1\",\"5 - 6\",\"zestig\",\"24\",\"0\""}, 1},
        {"boards that are no number", {"", "\"2\",\"\",\"A1\",\"5 - 6\",\"61\",\"2x\",\"0\""}, 2},
        {"a record cut short", {"\"2\",\"\",\"A1\",\"5 - 6\",\"61\""}, 1},
        // Cut inside its last field, the correction: seven fields, the last one half.
        {"a record cut inside its last field", {"\"2\",\"\",\"A1\",\"5 - 6\",\"61\",\"24\",\"-1"}, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        RondeStaat r;
        r.st.ActCompZitting = 3;
        r.paren({"A01 5 - 6", "A02 27 - 28"});
        r.uitslag(1, {"\"1\",\"\",\"A1\",\"5 - 6\",\"50\",\"24\",\"0\"", "\"1\",\"\",\"A2\",\"27 - 28\",\"50\",\"24\",\"0\""});
        r.uitslag(2, g.records);
        r.uitslag(3, {"\"3\",\"\",\"A1\",\"5 - 6\",\"55\",\"24\",\"0\""});
        modCompstand::BouwCompOverzicht(r.st);
        EXPECT_FALSE(r.st.CorrectieTabelVolledig);
        ASSERT_EQ(r.env.meldingen.teksten().size(), 1);
        const QString m = r.env.meldingen.teksten().first();
        EXPECT_TRUE(m.startsWith("De uitslag van Ronde-1 Zitting-2 is beschadigd:\r\n")) << m.toStdString();
        EXPECT_TRUE(m.contains("PercZit-2.txt, regel " + QString::number(g.regel) + " ")) << m.toStdString();
        EXPECT_EQ(r.st.CorrectieTabel(1, 11), "");  // nothing of the damaged file
        EXPECT_EQ(r.st.CorrectieTabel(1, 14), "");  // and no session after it
        EXPECT_FALSE(modCompstand::LeesPercZit(r.st, r.ronde + "/Zitting-2/PercZit-2.txt", 2));
        EXPECT_EQ(r.st.LeesStatus, 1);
        EXPECT_EQ(r.st.PercZitTabel.bovenRij(), 0);
    }
}

// A result of an earlier session that lacks records of pairs of the round (a cut copy)
// stops the overview, naming the file and the pairs: those pairs would otherwise get no
// score for that session, as if they had not played. A pair the session's own line table
// does not hold (added to the round later) is not looked for.
TEST(CompOverzicht, UitslagZonderParenVanDeRondeStoptHetOverzicht) {
    const QString a1 = "\"1\",\"\",\"A1\",\"1 - 2\",\"55\",\"24\",\"0\"";
    const QString a2 = "\"1\",\"\",\"A2\",\"3 - 4\",\"45\",\"24\",\"0\"";
    const QString b1 = "\"1\",\"\",\"B1\",\"5 - 6\",\"60\",\"24\",\"0\"";
    const QString b2 = "\"1\",\"\",\"B2\",\"7 - 8\",\"50\",\"24\",\"0\"";
    const QString b3 = "\"1\",\"\",\"B3\",\"9 - 10\",\"40\",\"24\",\"0\"";
    const struct {
        const char* wat;
        QStringList records;
        int lijnBParen;  // pairs of line B in the session's Zitdata.txt; 0: no such file
        QString mist;    // empty: the overview is made
    } gevallen[] = {
        {"whole", {a1, a2, b1, b2, b3}, 0, ""},
        {"cut after A2", {a1, a2}, 0, "lijn B (B1 t/m B3)"},
        {"cut after B1", {a1, a2, b1}, 0, "lijn B (B2 t/m B3)"},
        {"A2 and B2 gone", {a1, b1, b3}, 0, "lijn A (A2), lijn B (B2)"},
        {"B3 not in the session's table", {a1, a2, b1, b2}, 2, ""},
        {"B2 gone, B3 not in the session's table", {a1, a2, b1}, 2, "lijn B (B2)"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        RondeStaat r;
        r.st.ActCompZitting = 2;
        r.paren({"A01 1 - 2", "A02 3 - 4", "B01 5 - 6", "B02 7 - 8", "B03 9 - 10"});
        r.uitslag(1, g.records);
        r.uitslag(2, {"\"2\",\"\",\"A1\",\"1 - 2\",\"50\",\"24\",\"0\"", "\"2\",\"\",\"A2\",\"3 - 4\",\"50\",\"24\",\"0\"",
                      "\"2\",\"\",\"B1\",\"5 - 6\",\"50\",\"24\",\"0\"", "\"2\",\"\",\"B2\",\"7 - 8\",\"50\",\"24\",\"0\"",
                      "\"2\",\"\",\"B3\",\"9 - 10\",\"50\",\"24\",\"0\""});
        if (g.lijnBParen > 0) {
            talmoro::TekstTabel lijnen(2, 15);
            lijnen(1, 2) = "A";
            lijnen(1, 3) = "2";
            lijnen(2, 2) = "B";
            lijnen(2, 3) = QString::number(g.lijnBParen);
            StandSchrijf(r.ronde + "/Zitting-1/Zitdata.txt", tlm::ZitdataRegels("Z1", "01-09-2026", lijnen));
        }
        modCompstand::BouwCompOverzicht(r.st);
        const QString pad = QDir::toNativeSeparators(r.ronde + "/Zitting-1/PercZit-1.txt");
        if (g.mist.isEmpty()) {
            EXPECT_TRUE(r.st.CorrectieTabelVolledig);
            EXPECT_EQ(r.env.meldingen.teksten(), QStringList{});
            EXPECT_EQ(r.st.CorrectieTabel(3, 8), "60");  // B1's session 1
            continue;
        }
        EXPECT_FALSE(r.st.CorrectieTabelVolledig);
        EXPECT_EQ(r.env.meldingen.teksten(),
                  QStringList{"De uitslag van Ronde-1 Zitting-1 mist de paren van " + g.mist + ":\r\n" + pad +
                              "\r\n\r\nBereken de uitslag van deze zitting opnieuw."});
        EXPECT_EQ(r.st.CorrectieTabel(4, 8), "");  // nothing of the short file
        EXPECT_EQ(r.st.CorrectieTabel(1, 11), "");  // and no session after it
    }
}

// A pair that missed one evening of the round: its place in that session's pairs file is the
// sit-out, and the result has no record of it. The overview is made, that pair's cells of the
// evening are empty and the standing does not count the evening for it; only a pair the
// session's pairs file seats (or a place it does not name at all) without a record makes the
// result cut. Round pairs A01 .. A04; session 1 whole (A04 47,5 over 24 boards), session 2
// with A01 .. A03 and, per case, A04 (60 over 24).
TEST(CompOverzicht, PaarDatEenAvondMistLaatDeRondeTellen) {
    const QString a4 = "\"2\",\"\",\"A4\",\"7 - 8\",\"60\",\"24\",\"0\"";
    const struct {
        const char* wat;
        const char* plaats;  // A04's line in Zitting-2/Spelers.txt; nullptr: no such line
        const char* afwezig;  // line A's column 15 in Zitting-2/Zitdata.txt
        bool inUitslag;
        const char* melding;  // "": the overview is made
        const char* gemiddelde;  // A04's average, weighted, minimum 1
    } gevallen[] = {
        // (47,5 x 24 + 60 x 24) / 48 = 53,75
        {"seated and in the result", "A04 7 - 8", "0", true, "", "53,75"},
        {"seated and its record cut off", "A04 7 - 8", "0", false, "mist", ""},
        // Session 1 alone: 47,5 x 24 / 24.
        {"the sit-out, column 15 its number", "A04 0 - 0", "4", false, "", "47,5"},
        {"the sit-out, column 15 0", "A04 0 - 0", "0", false, "", "47,5"},
        {"the recovery's sit-out mark", "A04 STILZIT", "0", false, "", "47,5"},
        {"an empty place", "A04", "0", false, "", "47,5"},
        // A session imported from a terminal database lists the pairs that played only; its
        // line table names the absent pair.
        {"no line, column 15 its number", nullptr, "4", false, "", "47,5"},
        {"no line, column 15 0", nullptr, "0", false, "niet genoemd", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        RondeStaat r;
        r.st.ActCompZitting = 2;
        r.paren({"A01 1 - 2", "A02 3 - 4", "A03 5 - 6", "A04 7 - 8"});
        r.uitslag(1, {"\"1\",\"\",\"A1\",\"1 - 2\",\"55\",\"24\",\"0\"", "\"1\",\"\",\"A2\",\"3 - 4\",\"45\",\"24\",\"0\"",
                      "\"1\",\"\",\"A3\",\"5 - 6\",\"52,5\",\"24\",\"0\"", "\"1\",\"\",\"A4\",\"7 - 8\",\"47,5\",\"24\",\"0\""});
        QStringList records{"\"2\",\"\",\"A1\",\"1 - 2\",\"50\",\"24\",\"0\"", "\"2\",\"\",\"A2\",\"3 - 4\",\"40\",\"24\",\"0\"",
                            "\"2\",\"\",\"A3\",\"5 - 6\",\"50\",\"24\",\"0\""};
        if (g.inUitslag) records << a4;
        r.uitslag(2, records);
        QStringList spelers{"A01 1 - 2", "A02 3 - 4", "A03 5 - 6"};
        if (g.plaats) spelers << g.plaats;
        StandSchrijf(r.ronde + "/Zitting-2/Spelers.txt", spelers);
        talmoro::TekstTabel lijnen(1, 15);
        lijnen(1, 2) = "A";
        lijnen(1, 3) = "4";
        lijnen(1, 15) = g.afwezig;
        StandSchrijf(r.ronde + "/Zitting-2/Zitdata.txt", tlm::ZitdataRegels("Z2", "08-09-2026", lijnen));
        modCompstand::BouwCompOverzicht(r.st);
        const auto& t = r.st.CorrectieTabel;
        const QString zitting2 = QDir::toNativeSeparators(r.ronde + "/Zitting-2/");
        if (QByteArray(g.melding) == "mist") {
            EXPECT_FALSE(r.st.CorrectieTabelVolledig);
            EXPECT_EQ(r.env.meldingen.teksten(),
                      QStringList{"De uitslag van Ronde-1 Zitting-2 mist de paren van lijn A (A4):\r\n" + zitting2 +
                                  "PercZit-2.txt\r\n\r\nBereken de uitslag van deze zitting opnieuw."});
            continue;
        }
        if (QByteArray(g.melding) == "niet genoemd") {
            EXPECT_FALSE(r.st.CorrectieTabelVolledig);
            EXPECT_EQ(r.env.meldingen.teksten(),
                      QStringList{"De uitslag van Ronde-1 Zitting-2 heeft geen score van lijn A (A4), en het parenbestand "
                                  "van de zitting noemt die plaatsen niet:\r\n" +
                                  zitting2 +
                                  "Spelers.txt\r\n\r\nZo is niet te zien of die paren gespeeld hebben. Zet elke plaats in "
                                  "het parenbestand, een paar dat niet speelde als stilzit (\"0 - 0\"), en bereken de "
                                  "uitslag van deze zitting opnieuw."});
            continue;
        }
        ASSERT_TRUE(r.st.CorrectieTabelVolledig) << r.env.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(r.env.meldingen.teksten(), QStringList{});
        ASSERT_EQ(t(4, 4), "7");
        EXPECT_EQ(t(4, 8), "47,5");
        EXPECT_EQ(t(4, 11), g.inUitslag ? "60" : "");  // session 2: score and boards
        EXPECT_EQ(t(4, 12), g.inUitslag ? "24" : "");
        EXPECT_EQ(t(3, 11), "50");  // the pairs that played have their scores
        modCompstand::BerekenCompStand(r.st, true, 1);
        EXPECT_EQ(t(4, 7), g.gemiddelde);
        // With two sessions needed, a pair that missed one has no average.
        modCompstand::BerekenCompStand(r.st, true, 2);
        EXPECT_EQ(t(4, 7), g.inUitslag ? "53,75" : "0");
    }
}

// Each session's result file counts as it is, whichever kind of result it holds: that of a
// top-integral group (its scores with six decimals) or each line's own. A session whose file
// holds the other kind than the competition's setting is said once, naming the session and
// the group, and the standing list marks it: "*" in its heading and a line naming it.
TEST(CompOverzicht, UitslagVanDeAndereSoortWordtGemeldEnGemarkeerd) {
    // Per session the two records (A1, B1) as a line result and as the group AB's.
    const char* const perLijn[][2] = {{"61,25", "38,75"}, {"47,5", "52,5"}};
    const char* const groep[][2] = {{"00055,500000", "00044,500000"}, {"00049,250000", "00050,750000"}};
    const QString sessie2TI = "De uitslag van Ronde-1 Zitting-2 is de topintegraal-uitslag van de groep AB, terwijl de "
                              "competitie niet topintegraal is: de competitie telt voor deze zitting de percentages van "
                              "de groep.\r\n\r\nWilt u de uitslag per lijn, haal dan in die zitting het vinkje "
                              "'Topintegraal uitslag' weg.";
    const QString sessie1Lijn = "De uitslag van Ronde-1 Zitting-1 is de uitslag per lijn, terwijl de competitie "
                                "topintegraal is: de competitie telt voor deze zitting de percentages per lijn.\r\n\r\n"
                                "Wilt u de topintegraal-uitslag, zet dan in die zitting het vinkje 'Topintegraal "
                                "uitslag' aan.";
    const struct {
        const char* wat;
        int compTI;
        bool ti[2];          // session 1 and 2 hold the group's result
        QStringList meldingen;
        const char* regel;   // the line under the heading ("" none)
        const char* kop[2];  // the headings of sessions 1 and 2
        const char* scores[2][2];  // A1 and B1 in session 1 and 2, as the overview holds them
        const char* gemiddelde[2];  // A1's and B1's average
    } gevallen[] = {
        {"per lijn, alles per lijn", 0, {false, false}, {}, "", {"Zit-1", "Zit-2"},
         {{"61,25", "38,75"}, {"47,5", "52,5"}}, {"54,375", "45,625"}},
        {"per lijn, zitting 2 topintegraal", 0, {false, true}, {sessie2TI}, "* Topintegraal-uitslag geteld: Zit-2 (groep AB)",
         {"Zit-1", "Zit-2*"}, {{"61,25", "38,75"}, {"49,25", "50,75"}}, {"55,25", "44,75"}},
        {"topintegraal, alles topintegraal", 1, {true, true}, {}, "", {"Zit-1", "Zit-2"},
         {{"55,5", "44,5"}, {"49,25", "50,75"}}, {"52,375", "47,625"}},
        {"topintegraal, zitting 1 per lijn", 1, {false, true}, {sessie1Lijn}, "* Uitslag per lijn geteld: Zit-1",
         {"Zit-1*", "Zit-2"}, {{"61,25", "38,75"}, {"49,25", "50,75"}}, {"55,25", "44,75"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        RondeStaat r;
        r.st.ActCompZitting = 2;
        r.st.CompTopIntegraal = g.compTI;
        r.st.ZittingDatums = QStringList{QString(), "01-09-2026", "08-09-2026"};
        r.paren({"A01 1 - 2", "B01 3 - 4"});
        for (int z = 1; z <= 2; ++z) {
            const auto& score = g.ti[z - 1] ? groep[z - 1] : perLijn[z - 1];
            r.uitslag(z, {QStringLiteral("\"%1\",\"1\",\"A1\",\"1 - 2\",\"%2\",\"24\",\"0\"").arg(z).arg(score[0]),
                          QStringLiteral("\"%1\",\"1\",\"B1\",\"3 - 4\",\"%2\",\"24\",\"0\"").arg(z).arg(score[1])});
        }
        modCompstand::BouwCompOverzicht(r.st);
        ASSERT_TRUE(r.st.CorrectieTabelVolledig);
        EXPECT_EQ(r.env.meldingen.teksten(), g.meldingen);
        for (const auto& m : r.env.meldingen.getoond) EXPECT_EQ(m.soort, tlm::MeldingSoort::Informatie);
        // The figures are those of the files.
        const auto& t = r.st.CorrectieTabel;
        for (int z = 1; z <= 2; ++z)
            for (int rij = 1; rij <= 2; ++rij)
                EXPECT_EQ(t(rij, modCompstand::ScoreKolom(z)), g.scores[z - 1][rij - 1]) << z << rij;
        modCompstand::BerekenCompStand(r.st, false, 0);
        EXPECT_EQ(t(1, 7), g.gemiddelde[0]);
        EXPECT_EQ(t(2, 7), g.gemiddelde[1]);

        // The standing list of line A (top-integral: both lines).
        const auto lijst = modCompStandLijst::VulStandTabel(r.st, 1, false);
        EXPECT_EQ(modCompStandLijst::AndereSoortRegel(lijst), QString::fromUtf8(g.regel));
        tlm::Opnamevlak v;
        tlm::TekenDocument(*modCompStandLijst::MaakDocument(lijst, {}, modCompStandLijst::Doel::Printer), v);
        for (int z = 0; z < 2; ++z) EXPECT_NE(v.zoekTekst(QString::fromUtf8(g.kop[z])), nullptr) << g.kop[z];
        int sterren = 0;
        for (const QString& tekst : v.tekstregels())
            if (tekst.contains(u'*')) ++sterren;
        EXPECT_EQ(sterren, g.meldingen.isEmpty() ? 0 : 2) << v.tekstregels().join(" | ").toStdString();
        if (*g.regel) EXPECT_NE(v.zoekTekst(QString::fromUtf8(g.regel)), nullptr);
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "");
    }
}

// A session of one line holds the same figures as a line result and as a group's: whichever
// form its file has, nothing is said or marked, in a competition of either kind.
TEST(CompOverzicht, EenLijnIsGeenAndereSoort) {
    for (int compTI : {0, 1})
        for (const char* score : {"61,25", "00061,250000"}) {
            SCOPED_TRACE(std::to_string(compTI) + score);
            RondeStaat r;
            r.st.ActCompZitting = 1;
            r.st.CompTopIntegraal = compTI;
            r.st.ZittingDatums = QStringList{QString(), "01-09-2026"};
            r.paren({"A01 1 - 2", "A02 3 - 4"});
            r.uitslag(1, {QStringLiteral("\"1\",\"1\",\"A1\",\"1 - 2\",\"%1\",\"24\",\"0\"").arg(score),
                          QStringLiteral("\"1\",\"2\",\"A2\",\"3 - 4\",\"%1\",\"24\",\"0\"").arg(score)});
            modCompstand::BouwCompOverzicht(r.st);
            ASSERT_TRUE(r.st.CorrectieTabelVolledig);
            EXPECT_TRUE(r.env.meldingen.teksten().isEmpty()) << r.env.meldingen.teksten().join(u'|').toStdString();
            EXPECT_EQ(r.st.CorrectieTabel(1, modCompstand::ScoreKolom(1)), "61,25");
            EXPECT_EQ(modCompStandLijst::AndereSoortRegel(modCompStandLijst::VulStandTabel(r.st, 1, false)), QString());
        }
}

TEST(CompOverzicht, PaarZonderSpelersStoptEnSchrijftGeenMarkeringen) {
    RondeStaat r;
    r.st.ActCompZitting = 1;
    r.paren({"A01 1 - 2", "B03 230 - 4", "B04 5 - 6"});
    StandSchrijf(r.ronde + "/CompBums.txt", {"1,25", "\"1\",\"A\",\"01\",\"1\",\"2\",\"BUM\"" + QString(",\"\"").repeated(19)});
    const QByteArray voor = StandBytes(r.ronde + "/CompBums.txt");
    modCompstand::BouwCompOverzicht(r.st);
    EXPECT_FALSE(r.st.CorrectieTabelVolledig);
    EXPECT_EQ(r.st.RondeParenFout, 1);
    EXPECT_EQ(r.env.meldingen.teksten().value(0),
              "Van sommige Competitie-Paren zijn geen spelernamen opgegeven. \r\n\r\nEr kan derhalve geen competitieoverzicht worden gemaakt.");
    EXPECT_FALSE(modCompstand::SchrijfCompBums(r.st));
    EXPECT_EQ(StandBytes(r.ronde + "/CompBums.txt"), voor);
}

TEST(CompStand, GewogenEnGewoonGemiddeldeEnMinimum) {
    TestStaat t;
    auto& st = t.st;
    st.DecimaalTeken = u',';
    st.ActCompZitting = 2;
    st.CorrectieTabel.maak(1, 13);
    ZetRij(st.CorrectieTabel, 1, "1", "2", {{"52", "24"}, {"60", "12"}});
    modCompstand::BerekenCompStand(st, true, 1);
    EXPECT_EQ(st.CorrectieTabel(1, 7), "54,66667");
    modCompstand::BerekenCompStand(st, false, 1);
    EXPECT_EQ(st.CorrectieTabel(1, 7), "56");
    struct {
        const char* paarMark;
        const char* gem;
    } gevallen[] = {{"", "0"}, {"+1,5", "1,5"}, {"45", "45"}, {"BUM", "0"}};
    for (const auto& g : gevallen) {
        st.CorrectieTabel(1, 6) = g.paarMark;
        modCompstand::BerekenCompStand(st, true, 3);
        EXPECT_EQ(st.CorrectieTabel(1, 7), g.gem) << g.paarMark;
    }
}

TEST(CompStand, ZittingMarkeringen) {
    TestStaat t;
    auto& st = t.st;
    st.DecimaalTeken = u',';
    st.ActCompZitting = 2;
    st.CorrectieTabel.maak(1, 13);
    ZetRij(st.CorrectieTabel, 1, "1", "2", {{"50", "24"}, {"60", "24"}});
    modCompstand::BerekenCompStand(st, true, 0);
    st.CorrectieTabelKopie = st.CorrectieTabel;
    struct {
        const char* mark;
        const char* score;
        const char* gem;
    } gevallen[] = {{"+2", "52", "56"}, {"+0", "50", "55"}, {"", "50", "55"}, {"45,5", "45,5", "52,75"},
                    {"TNM", "", "60"}, {"", "50", "55"}};
    for (const auto& g : gevallen) {
        st.CorrectieTabel(1, 10) = g.mark;
        modCompstand::BerekenCompStand(st, true, 0);
        EXPECT_EQ(st.CorrectieTabel(1, 8), g.score) << g.mark;
        EXPECT_EQ(st.CorrectieTabel(1, 7), g.gem) << g.mark;
    }
}

// A replacement score for a session the pair missed (its substitutes played; no boards of its
// own) counts with the session's boards, the most any pair played in it: pair 1 played 52 %
// over 20 boards in session 1 and missed session 2 (24 boards for the others); with 45 for
// session 2 the weighted average is (52 x 20 + 45 x 24) / 44 = 48,18182, the plain one
// (52 + 45) / 2 = 48,5. Taken away, the average is 52 again. A session no pair played has no
// boards: a replacement there does not show as a score.
TEST(CompStand, VervangendeScoreVanEenGemisteZittingTeltMetDeSpellen) {
    TestStaat t;
    auto& st = t.st;
    st.DecimaalTeken = u',';
    st.ActCompZitting = 3;
    st.CorrectieTabel.maak(2, 16);
    ZetRij(st.CorrectieTabel, 1, "1", "2", {{"52", "20"}, {"", ""}, {"", ""}});
    ZetRij(st.CorrectieTabel, 2, "3", "4", {{"50", "24"}, {"55", "24"}, {"", ""}});
    modCompstand::BerekenCompStand(st, true, 0);
    st.CorrectieTabelKopie = st.CorrectieTabel;
    EXPECT_EQ(st.CorrectieTabel(1, 7), "52");
    st.CorrectieTabel(1, modCompstand::MarkKolom(2)) = "45";
    modCompstand::BerekenCompStand(st, true, 0);
    EXPECT_EQ(st.CorrectieTabel(1, modCompstand::ScoreKolom(2)), "45");
    EXPECT_EQ(st.CorrectieTabel(1, modCompstand::ScoreKolom(2) + 1), "24");
    EXPECT_EQ(st.CorrectieTabel(1, 7), "48,18182");
    modCompstand::BerekenCompStand(st, false, 0);
    EXPECT_EQ(st.CorrectieTabel(1, 7), "48,5");
    // With a minimum of two sessions the replacement is the second.
    modCompstand::BerekenCompStand(st, false, 2);
    EXPECT_EQ(st.CorrectieTabel(1, 7), "48,5");
    st.CorrectieTabel(1, modCompstand::MarkKolom(2)).clear();
    modCompstand::BerekenCompStand(st, true, 0);
    EXPECT_EQ(st.CorrectieTabel(1, 7), "52");
    EXPECT_EQ(st.CorrectieTabel(1, modCompstand::ScoreKolom(2) + 1), "");
    // Session 3 is played by no pair yet.
    EXPECT_EQ(modCompstand::ZittingSpellen(st.CorrectieTabelKopie, 3), 0);
    st.CorrectieTabel(1, modCompstand::MarkKolom(3)) = "45";
    modCompstand::BerekenCompStand(st, true, 0);
    EXPECT_EQ(st.CorrectieTabel(1, modCompstand::ScoreKolom(3)), "");
    EXPECT_EQ(st.CorrectieTabel(1, 7), "52");
}

TEST(CompStand, MarkeringenVanCompBumsOpSpelers) {
    RondeStaat r(2);
    r.st.ActCompZitting = 2;
    r.st.CorrectieTabel.maak(2, 13);
    ZetRij(r.st.CorrectieTabel, 1, "11", "12", {{"50", "24"}});
    ZetRij(r.st.CorrectieTabel, 2, "21", "22", {{"50", "24"}});
    StandSchrijf(r.ronde + "/CompBums.txt",
                 {"1,13", "\"1\",\"A\",\"01\",\"22\",\"21\",\"BUM\",\"\",\"\",\"\",\"TNM\",\"\",\"\",\"+3\""});
    r.st.BumsBestaat = 1;
    ASSERT_TRUE(modCompstand::LeesCompBums(r.st));
    modCompstand::ZetBumsInTabel(r.st);
    EXPECT_EQ(r.st.CorrectieTabel(2, 6), "BUM");
    EXPECT_EQ(r.st.CorrectieTabel(2, 10), "TNM");
    EXPECT_EQ(r.st.CorrectieTabel(2, 13), "+3");
    EXPECT_EQ(r.st.CorrectieTabel(1, 6), "");
    // Counts that are no counts refuse the file (found by fuzzing: "1E40" rows).
    for (const char* grenzen : {"1E40,13", "1,1E40", "-1,13", "1.5,13", "x,13"}) {
        StandSchrijf(r.ronde + "/CompBums.txt", {grenzen, "\"1\",\"A\""});
        EXPECT_FALSE(modCompstand::LeesCompBums(r.st)) << grenzen;
        EXPECT_EQ(r.st.LeesStatus, 1) << grenzen;
    }
}

// A marks file that does not read whole is named with its line, its table is not taken, and
// SchrijfCompBums never writes over it; a whole one read and written unchanged writes nothing.
TEST(CompBums, BeschadigdBestandNaamtDeRegelEnBlijftStaan) {
    RondeStaat r(1);
    r.st.ActCompZitting = 1;
    r.st.CorrectieTabel.maak(2, 10);
    ZetRij(r.st.CorrectieTabel, 1, "11", "12", {{"50", "24"}});
    ZetRij(r.st.CorrectieTabel, 2, "21", "22", {{"50", "24"}});
    r.st.CorrectieTabelVolledig = true;
    const QString rij1 = "\"1\",\"A\",\"01\",\"11\",\"12\",\"BUM\",\"\",\"\",\"\",\"\"";
    const QString rij2 = "\"2\",\"A\",\"02\",\"21\",\"22\",\"\",\"\",\"\",\"\",\"+1,5\"";
    const struct {
        const char* wat;
        QStringList regels;
        int regel;
        const char* reden;
    } gevallen[] = {
        {"telling", {"2,1x", rij1, rij2}, 1, "er staan geen geldige aantallen rijen en kolommen (2,1x)."},
        {"te weinig kolommen", {"2,3", rij1, rij2}, 1, "er staan geen geldige aantallen rijen en kolommen (2,3)."},
        {"rij afgebroken", {"2,10", rij1, rij2.left(28)}, 3, "de rij heeft 7 in plaats van 10 waarden."},
        {"rij te lang", {"2,10", rij1 + ",\"x\"", rij2}, 2, "de rij heeft 11 in plaats van 10 waarden."},
        {"laatste waarde afgebroken", {"2,10", rij1, rij2.left(rij2.size() - 2)}, 3, "de rij is afgebroken midden in een waarde."},
        {"rijen ontbreken", {"3,10", rij1, rij2}, 4, "het bestand eindigt na 2 van de 3 rijen."},
        {"regel te veel", {"1,10", rij1, rij2}, 3, "na de 1 rijen staat nog een regel."},
        {"leeg", {}, 1, "het bestand is leeg."},
    };
    const QString pad = r.ronde + "/CompBums.txt";
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(g.regels)).bytes().value()));
        const QByteArray voor = StandBytes(pad);
        const auto l = modCompstand::LeesBumsBestand(pad);
        EXPECT_EQ(l.uitkomst, modCompstand::BumsLezing::Beschadigd);
        EXPECT_EQ(l.regel, g.regel);
        EXPECT_EQ(l.reden, QString::fromUtf8(g.reden));
        r.env.meldingen.getoond.clear();
        r.st.BumsTabel.maak(0, 0);
        EXPECT_FALSE(modCompstand::LeesCompBums(r.st));
        EXPECT_EQ(r.st.LeesStatus, 1);
        EXPECT_EQ(r.st.BumsTabel.bovenRij(), 0);
        ASSERT_EQ(r.env.meldingen.teksten().size(), 1);
        EXPECT_TRUE(r.env.meldingen.teksten()[0].contains("CompBums.txt, regel " + QString::number(g.regel) + ": " + g.reden));
        r.env.meldingen.getoond.clear();
        EXPECT_FALSE(modCompstand::SchrijfCompBums(r.st));
        EXPECT_EQ(r.env.meldingen.teksten().size(), 1);
        EXPECT_EQ(StandBytes(pad), voor);
    }
    // A whole file: read; written again unchanged it is not touched.
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen({"2,10", rij1, rij2})).bytes().value()));
    r.env.meldingen.getoond.clear();
    ASSERT_TRUE(modCompstand::LeesCompBums(r.st));
    r.st.BumsBestaat = 1;
    modCompstand::ZetBumsInTabel(r.st);
    EXPECT_EQ(r.st.CorrectieTabel(1, 6), "BUM");
    EXPECT_EQ(r.st.CorrectieTabel(2, 10), "+1,5");
    const QDateTime tijd = QFileInfo(pad).lastModified();
    QFile(pad).setFileTime(tijd.addSecs(-100), QFileDevice::FileModificationTime);
    const QDateTime oud = QFileInfo(pad).lastModified();
    EXPECT_TRUE(modCompstand::SchrijfCompBums(r.st));
    EXPECT_EQ(QFileInfo(pad).lastModified(), oud);
    EXPECT_TRUE(r.env.meldingen.teksten().isEmpty());
    // A missing file is no fault: the overview has no saved marks, and the first close writes it.
    QFile::remove(pad);
    EXPECT_FALSE(modCompstand::LeesCompBums(r.st));
    EXPECT_TRUE(r.env.meldingen.teksten().isEmpty());
    EXPECT_TRUE(modCompstand::SchrijfCompBums(r.st));
    EXPECT_TRUE(QFile::exists(pad));
}

TEST(CompBums, TwintigParenZesZittingenVierActief) {
    RondeStaat r(6);
    r.st.ActCompZitting = 4;
    r.st.CorrectieTabel.maak(20, 19);
    for (int i = 1; i <= 20; ++i) {
        ZetRij(r.st.CorrectieTabel, i, QString::number(100 + i), QString::number(200 + i),
               {{"50", "24"}, {"51", "24"}, {"52", "24"}, {"53", "24"}});
        for (int s = 1; s <= 4; ++s) r.st.CorrectieTabel(i, modCompstand::MarkKolom(s)) = QStringLiteral("M%1").arg(s);
    }
    r.st.CorrectieTabelVolledig = true;
    // The file already holds a mark of session 5 for the pair 101 - 201 (its keys swapped).
    StandSchrijf(r.ronde + "/CompBums.txt",
                 {"1,25", "\"1\",\"A\",\"01\",\"201\",\"101\",\"\"" + QString(",\"\"").repeated(15) + ",\"TNM\"" +
                              QString(",\"\"").repeated(3)});
    ASSERT_TRUE(modCompstand::SchrijfCompBums(r.st));
    const auto regels = tlm::LeesRegels(r.ronde + "/CompBums.txt");
    ASSERT_EQ(regels->size(), 21);
    EXPECT_EQ(regels->at(0), "20,25");
    tlm::ItemLezer lz(regels->at(1));
    const auto cellen = lz.volgende(25);
    ASSERT_TRUE(cellen);
    for (int k = 1; k <= 25; ++k) {
        QString verwacht;
        if (k <= 6) verwacht = r.st.CorrectieTabel(1, k);
        if (k == 10 || k == 13 || k == 16 || k == 19) verwacht = QStringLiteral("M%1").arg((k - 7) / 3);
        if (k == 22) verwacht = "TNM";  // a later session's mark survives
        EXPECT_EQ(cellen->at(k - 1), verwacht) << k;
    }
    // Read and written again: the same bytes.
    const QByteArray voor = StandBytes(r.ronde + "/CompBums.txt");
    ASSERT_TRUE(modCompstand::LeesCompBums(r.st));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(r.ronde + "/CompBums.txt", modCompstand::TabelRegels(r.st.BumsTabel)));
    EXPECT_EQ(StandBytes(r.ronde + "/CompBums.txt"), voor);
}

TEST(CompPerc, NegentienKolommenBijZittingVier) {
    RondeStaat r(6);
    r.st.ActCompZitting = 4;
    r.st.CorrectieTabel.maak(2, 19);
    ZetRij(r.st.CorrectieTabel, 1, "1", "2", {{"50", "24"}});
    ZetRij(r.st.CorrectieTabel, 2, "3", "4", {{"50,5", "24"}});
    modCompstand::BerekenCompStand(r.st, true, 1);
    ASSERT_TRUE(modCompstand::SchrijfCompPerc(r.st));
    const auto regels = tlm::LeesRegels(r.ronde + "/CompPerc.txt");
    ASSERT_EQ(regels->size(), 3);
    EXPECT_EQ(regels->at(0), "2,19");
    EXPECT_EQ(regels->at(2).count(u','), 18 + 2);  // 19 cells, two decimal commas
    EXPECT_TRUE(regels->at(2).startsWith("\"2\",\"A\",\"02\",\"3\",\"4\",\"\",\"50,5\",\"50,5\",\"24\""));
}

TEST(CompCorrectie, InvoerOpEenScoreVan96) {
    struct {
        const char* invoer;
        bool correctie;
        bool ok;
        const char* opgeslagen;
        const char* melding;
    } gevallen[] = {
        {"+5", true, false, "", "Waarde te groot!"}, {"+4", true, true, "+4", ""},
        {"-96", true, true, "-96", ""},               {"-97", true, false, "", "Waarde te klein!"},
        {"1.5", true, true, "+1,5", ""},              {"0", true, true, "+0", ""},
        {"45.66", false, true, "45,66", ""},          {"+45", false, true, "45", ""},
        {"100", false, true, "100", ""},              {"101", false, false, "", "Waarde te groot!"},
        {"  ", true, true, "", ""},
    };
    for (const auto& g : gevallen) {
        const auto m = modCompstand::NeemMarkOver(g.invoer, g.correctie, 96.0f);
        EXPECT_EQ(m.ok, g.ok) << g.invoer;
        EXPECT_EQ(m.opgeslagen, g.opgeslagen) << g.invoer;
        EXPECT_EQ(m.melding, g.melding) << g.invoer;
    }
}

TEST(CompCorrectie, GetoetstTegenDeOngemarkeerdeWaarde) {
    TestStaat t;
    auto& st = t.st;
    st.DecimaalTeken = u',';
    st.ActCompZitting = 1;
    st.CorrectieTabel.maak(1, 10);
    ZetRij(st.CorrectieTabel, 1, "1", "2", {{"96", "24"}});
    modCompstand::BerekenCompStand(st, true, 1);
    st.CorrectieTabelKopie = st.CorrectieTabel;
    st.CorrectieTabel(1, 10) = "+4";
    st.CorrectieTabel(1, 6) = "+3";
    modCompstand::BerekenCompStand(st, true, 1);
    EXPECT_EQ(st.CorrectieTabel(1, 8), "100");
    EXPECT_EQ(st.CorrectieTabel(1, 7), "103");
    // A new session correction is checked against 96, not against the marked 100.
    EXPECT_FLOAT_EQ(modCompstand::CorrectieBasis(st, 1, 10, true, 1), 96.0f);
    // A pair correction against the average without the pair's own mark (100).
    EXPECT_FLOAT_EQ(modCompstand::CorrectieBasis(st, 1, 6, true, 1), 100.0f);
}

}  // namespace

}  // namespace modcompstand_test
