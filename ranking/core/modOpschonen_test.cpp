/*
 * Runs the clean-ups of the ranking table against a session folder on disk and checks three things
 * together: the table in memory, the bytes or lines of RankDim.txt and RankZitPa.txt, and the
 * messages shown. Each case starts from its own fresh table, fills a few cells directly and calls
 * one clean-up or more. The first tests follow values through a clean-up that succeeds. The later
 * ones make the pair file unreadable, or the folder or pair file unwritable, and demand that table
 * and files stay as they were. Tests index cells as (row, column), where session z is column 5 +
 * z.
 */
#include "TestHulp.h"
#include "modOpschonen.h"
#include "modRKacties.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modopschonen_test {

using namespace ranking;

namespace {
// An environment with session "S" and an empty table of 200 rows and 65 columns: five fixed ones
// (key, name, count, average, +of-) and 60 for sessions. The 5 in AantRanks is what NieuwSeizoen
// and ZetCel hand on when they recompute averages.
struct Tabel : test::Omgeving {
    Tabel() {
        sessie(QStringLiteral("S"));
        modRKacties::NieuweTabel(st, 200, 65);
        st.AantRanks = 5;
    }
};
}  // namespace

TEST(RankOpschonen, KolomLeegMetInschuivenEnParen) {
    Tabel o;
    // Session z gets score 40 + z and its own column text, so after the move each value still
    // tells which session it came from.
    for (int z = 1; z <= 10; ++z) {
        o.st.Tabel(1, 5 + z) = QString::number(40 + z);
        o.st.lstToolTips[5 + z] = QStringLiteral("kolom %1").arg(z);
    }
    o.st.Tabel(1, 1) = QStringLiteral("100001");
    o.schrijf("Rankings/S/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\"", "\"100001 - 100002\",\"ZITA07\"",
                                           "\"100001 - 100002\",\"ZITB08\"", "\"100001 - 100002\",\"ZITA10\""});
    EXPECT_EQ(modOpschonen::ClearKolomKeuze(o.st, 5), QStringList({"Zit-6", "Zit-7", "Zit-8", "Zit-9", "Zit-10"}));
    // Session 7 is column 12. Emptying it with the move puts session 8 (48) in column 12 and
    // session 10 (50) in column 14, and leaves column 15 empty.
    ASSERT_TRUE(modOpschonen::MaakKolomLeeg(o.st, 7, true, 5));
    EXPECT_EQ(o.st.Tabel(1, 12), "48");
    EXPECT_EQ(o.st.Tabel(1, 14), "50");
    EXPECT_EQ(o.st.Tabel(1, 15), "");
    EXPECT_EQ(o.st.lstToolTips[12], "kolom 8");
    // The column texts move along with the scores, the default ones too: column 15 takes over the
    // "16" of its right-hand neighbour. Only the last column, which has no neighbour to take from,
    // is given its own number again.
    EXPECT_EQ(o.st.lstToolTips[15], "16");
    EXPECT_EQ(o.st.lstToolTips[65], "65");
    const auto r = tlm::LeesRegels(o.st.RankZitPaPad);
    ASSERT_TRUE(r);
    // The record of session 7 is gone and the later ones are one lower: ZITB08 became ZITB07 and
    // ZITA10 became ZITA09. The first four characters of the tag are kept, so the letter survives;
    // session 6 lies before the gap and keeps its number.
    EXPECT_EQ(r->join(u'|'), "\"100001 - 100002\",\"ZITA06\"|\"100001 - 100002\",\"ZITB07\"|\"100001 - 100002\",\"ZITA09\"");
    // Without moving: only the column and its records go.
    ASSERT_TRUE(modOpschonen::MaakKolomLeeg(o.st, 6, false, 5));
    EXPECT_EQ(o.st.Tabel(1, 11), "");
    EXPECT_EQ(o.st.Tabel(1, 12), "48");
    EXPECT_EQ(tlm::LeesRegels(o.st.RankZitPaPad)->size(), 2);
}

TEST(RankOpschonen, NieuwSeizoen) {
    Tabel o;
    o.st.Tabel(1, 1) = QStringLiteral("100001");
    for (int z = 1; z <= 12; ++z) o.st.Tabel(1, 5 + z) = QString::number(z * 2);
    // Player 2 has two scores with gaps around them, fewer than the five that will be kept; player
    // 3 has none at all.
    o.st.Tabel(2, 1) = QStringLiteral("100002");
    o.st.Tabel(2, 5 + 3) = QStringLiteral("40");
    o.st.Tabel(2, 5 + 9) = QStringLiteral("50");
    o.st.Tabel(3, 1) = QStringLiteral("100003");
    o.schrijf("Rankings/S/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\""});
    // The table has 60 session columns, so 61 is refused before anything is touched.
    EXPECT_FALSE(modOpschonen::NieuwSeizoen(o.st, 61));
    EXPECT_EQ(o.st.Tabel(1, 6), "2");
    ASSERT_TRUE(modOpschonen::NieuwSeizoen(o.st, 5));
    QStringList r1, r2, r3;
    for (int z = 1; z <= 6; ++z) {
        r1 << o.st.Tabel(1, 5 + z);
        r2 << o.st.Tabel(2, 5 + z);
        r3 << o.st.Tabel(3, 5 + z);
    }
    // The scores are gathered from the right until there are five (24, 22, 20, 18, 16) and put
    // back in their old order, the newest in Zit-5.
    EXPECT_EQ(r1, QStringList({"16", "18", "20", "22", "24", ""}));
    // The two scores found, 50 and 40, take Zit-5 and Zit-4 in order of session. The places before
    // them are filled with their average, (50 + 40) / 2 = 45.
    EXPECT_EQ(r2, QStringList({"45", "45", "45", "40", "50", ""}));
    // Without any score the average counts as 0, so a player who never played starts with zeros,
    // not with empty cells.
    EXPECT_EQ(r3, QStringList({"0", "0", "0", "0", "0", ""}));
    EXPECT_FALSE(QFile::exists(o.st.RankZitPaPad));
    EXPECT_TRUE(QFile::exists(o.st.RankZitPaPad + "-kopie"));
    const QString gemidd = o.st.Tabel(1, 4);
    ASSERT_FALSE(gemidd.isEmpty());
    // With k = 0 all session columns are emptied. The pair file is already gone after the first
    // call, which must not make this one fail.
    ASSERT_TRUE(modOpschonen::NieuwSeizoen(o.st, 0));
    EXPECT_EQ(o.st.Tabel(1, 6), "");
    EXPECT_EQ(o.st.Tabel(1, 5), "");
    EXPECT_EQ(o.st.Tabel(1, 4), gemidd);  // the basis of the first seating of the new season
}

// A cell left with the value it had writes nothing and keeps the player's "+of-"; the last
// score emptied empties the count and the average.
TEST(RankOpschonen, CelZonderWijzigingSchrijftNiets) {
    struct Geval {
        const char* tekst;
        bool gewijzigd;
    };
    // ZetCel compares trimmed texts first and then the numbers, so a leading space, an extra zero
    // or a point for the comma is no change. "67,3333" is another number, and an empty text
    // empties the cell.
    const Geval gevallen[] = {{" 67,33333", false}, {"67,33333", false}, {"67,333330", false}, {"67.33333", false},
                              {"67,3333", true}, {"68", true}, {"", true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        Tabel o;
        o.st.SessieNaam = QStringLiteral("S");
        o.st.Tabel(1, 1) = QStringLiteral("100015");
        for (int c = 6; c <= 10; ++c) o.st.Tabel(1, c) = QStringLiteral("70");
        o.st.Tabel(1, 11) = QStringLiteral(" 67,33333");
        ASSERT_TRUE(modRKacties::BerekenGemiddelden(o.st, 5));
        // Set after the averages are computed, because computing them again would overwrite it:
        // the value still being there shows that ZetCel stopped before recomputing.
        o.st.Tabel(1, 5) = QStringLiteral("-9,4");
        ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
        const QByteArray voor = o.bytes("Rankings/S/RankDim.txt");
        EXPECT_TRUE(modOpschonen::ZetCel(o.st, 1, 11, QString::fromLatin1(g.tekst)));
        EXPECT_EQ(g.gewijzigd, voor != o.bytes("Rankings/S/RankDim.txt"));
        if (!g.gewijzigd) {
            EXPECT_EQ(o.st.Tabel(1, 5), "-9,4");
            // The stored text keeps its leading space too, since the typed variant is not written
            // over it.
            EXPECT_EQ(o.st.Tabel(1, 11), " 67,33333");
        }
    }
    Tabel o;
    o.st.Tabel(1, 1) = QStringLiteral("100015");
    o.st.Tabel(1, 11) = QStringLiteral(" 67,33333");
    ASSERT_TRUE(modRKacties::BerekenGemiddelden(o.st, 5));
    EXPECT_EQ(o.st.Tabel(1, 3), "1");
    ASSERT_TRUE(modOpschonen::ZetCel(o.st, 1, 11, QString()));
    EXPECT_EQ(o.st.Tabel(1, 3), "");
    EXPECT_EQ(o.st.Tabel(1, 4), "");
}

TEST(RankOpschonen, GrootteAanpassen) {
    Tabel o;
    // Nothing is used yet, so the lower bounds of 100 rows and 10 sessions apply.
    auto m = modOpschonen::MinimumGrootte(o.st);
    EXPECT_EQ(m.regels, 100);
    EXPECT_EQ(m.zittingen, 10);
    for (int r = 1; r <= 150; ++r) o.st.Tabel(r, 1) = QString::number(100000 + r);
    o.st.Tabel(1, 5 + 57) = QStringLiteral("50");
    // Rows are checked before sessions. 140 is below the last used row, 150; in the next call the
    // rows fit and 56 is below the used session 57.
    EXPECT_FALSE(modOpschonen::GrootteAanpassen(o.st, 140, 60));
    EXPECT_EQ(o.meldingen.teksten().last(), "Regel 150 is niet leeg, U kunt niet kleiner dan 150");
    EXPECT_FALSE(modOpschonen::GrootteAanpassen(o.st, 150, 56));
    EXPECT_EQ(o.meldingen.teksten().last(), "Zitting 57 is niet leeg, U kunt niet kleiner dan 57");
    ASSERT_TRUE(modOpschonen::GrootteAanpassen(o.st, 150, 80));
    EXPECT_EQ(o.st.Tabel.R(), 150);
    // The size asked for counts sessions only, the table counts all columns: 80 + 5 = 85. That
    // total is also what the first line of RankDim.txt ends with.
    EXPECT_EQ(o.st.Tabel.C(), 85);
    EXPECT_EQ(o.st.Tabel(1, 62), "50");
    EXPECT_TRUE(tlm::LeesRegels(o.st.RankDimPad)->at(0).endsWith(",150,85"));
}

TEST(RankOpschonen, SpelersVerwijderen) {
    Tabel o;
    const char* rij[][2] = {{"100001", "Anneke Brouwer"}, {"100002", "Bart de Vries"}, {"100003", "Cor"}};
    for (int i = 0; i < 3; ++i) {
        o.st.Tabel(i + 1, 1) = QString::fromLatin1(rij[i][0]);
        o.st.Tabel(i + 1, 2) = QString::fromLatin1(rij[i][1]);
    }
    // The name is split at its last space, so "Bart de Vries" is listed as "Vries Bart de". A name
    // without a space gets one added behind it, which is why "Cor" has six spaces before the ##.
    EXPECT_EQ(modOpschonen::SpelerLijst(o.st),
              QStringList({"Brouwer Anneke     ##100001", "Cor      ##100003", "Vries Bart de     ##100002"}));
    ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
    o.schrijf("Rankings/S/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\"", "\"100002 - 100003\",\"ZITA06\""});
    ASSERT_TRUE(modOpschonen::VerwijderSpelers(o.st, {QStringLiteral("100001")}));
    // The rows below move up one place, and the row that was last in use is left empty.
    EXPECT_EQ(o.st.Tabel(1, 1), "100002");
    EXPECT_EQ(o.st.Tabel(3, 1), "");
    EXPECT_EQ(tlm::LeesRegels(o.st.RankZitPaPad)->join(u'|'), "\"100002 - 100003\",\"ZITA06\"");
    // The backup still has both records, because it is taken from the file as it was before the
    // removal.
    EXPECT_EQ(tlm::LeesRegels(o.st.RankZitPaPad + "-kopie")->size(), 2);
}

// A pairs file that does not read keeps the pairs of the removed player: that is said, the
// file stays as it is, and the removal does not end as done.
TEST(RankOpschonen, SpelersVerwijderenMetOnleesbaarParenbestand) {
    Tabel o;
    o.st.Tabel(1, 1) = QStringLiteral("100001");
    o.st.Tabel(1, 2) = QStringLiteral("Anneke Brouwer");
    o.st.Tabel(2, 1) = QStringLiteral("100002");
    o.st.Tabel(2, 2) = QStringLiteral("Bart de Vries");
    ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
    o.schrijf("Rankings/S/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\"", "\"100002 - 100003\""});  // a record cut short
    const QByteArray zitpa = o.bytes("Rankings/S/RankZitPa.txt");
    // Emptied so that the count below covers the messages of the removal alone. Exactly one is
    // expected: reading the pair file comes first, and its failure ends the clean-up there.
    o.meldingen.getoond.clear();
    EXPECT_FALSE(modOpschonen::VerwijderSpelers(o.st, {QStringLiteral("100001")}));
    EXPECT_EQ(o.bytes("Rankings/S/RankZitPa.txt"), zitpa);
    const QStringList teksten = o.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 1) << teksten.join("|").toStdString();
    EXPECT_TRUE(teksten[0].startsWith("Fout bij het lezen van '" + o.st.RankZitPaPad + "'")) << teksten[0].toStdString();
}

namespace {

// The clean-ups that write the table and the pair file, the session column emptied being `zit`.
struct Opschoning {
    const char* naam;
    std::function<bool(RankStaat&)> doe;
};
// The session number is captured by value, because the functions are called after this one has
// returned.
std::vector<Opschoning> Opschoningen(int zit) {
    return {
        {"spelers verwijderen", [](RankStaat& st) { return modOpschonen::VerwijderSpelers(st, {QStringLiteral("100001")}); }},
        {"nieuw seizoen", [](RankStaat& st) { return modOpschonen::NieuwSeizoen(st, 3); }},
        {"tabel leeg", [](RankStaat& st) { return modOpschonen::MaakTabelLeeg(st); }},
        {"zittingkolom leeg", [zit](RankStaat& st) { return modOpschonen::MaakKolomLeeg(st, zit, true, 5); }},
    };
}

// Players 100001 and 100002 with 8 session scores each, and `plusMin` in their +of- column.
void TweeSpelers(RankStaat& st, const QString& plusMin = QString()) {
    for (int i = 1; i <= 2; ++i) {
        st.Tabel(i, 1) = QString::number(100000 + i);
        st.Tabel(i, 2) = QStringLiteral("Speler %1").arg(i);
        st.Tabel(i, 5) = plusMin;
        for (int z = 1; z <= 8; ++z) st.Tabel(i, 5 + z) = QString::number(50 + z + i);
    }
}

}  // namespace

// A clean-up that cannot be stored (the session folder is read-only) is not reported as done,
// leaves the table in memory as the file still has it and keeps the pairs file.
TEST(RankOpschonen, NietBewaardeOpschoningBlijftUit) {
    std::vector<Opschoning> gevallen = Opschoningen(2);
    // WisPlusMin writes only the table file, so it belongs here, where the whole folder is fixed,
    // and not in the test that fixes the pair file alone. The "+1,5" gives it something to put
    // back.
    gevallen.push_back({"kolom +of- leeg", [](RankStaat& st) { return modOpschonen::WisPlusMin(st); }});
    for (const Opschoning& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tabel o;
        TweeSpelers(o.st, QStringLiteral("+1,5"));
        ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
        o.schrijf("Rankings/S/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\""});
        const RankTabel voor = o.st.Tabel;
        const QByteArray dim = o.bytes("Rankings/S/RankDim.txt"), zitpa = o.bytes("Rankings/S/RankZitPa.txt");
        const QString map = o.pad("Rankings/S");
        const test::Onveranderbaar vast(map);
        // The skip returns from the whole test, not just from this case.
        if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
        o.meldingen.getoond.clear();
        EXPECT_FALSE(g.doe(o.st));
        // All 200 x 65 cells are compared; ASSERT stops at the first that differs instead of
        // reporting thousands.
        for (int r = 1; r <= voor.R(); ++r)
            for (int c = 1; c <= voor.C(); ++c) ASSERT_EQ(o.st.Tabel(r, c), voor(r, c)) << r << "," << c;
        EXPECT_EQ(o.bytes("Rankings/S/RankDim.txt"), dim);
        EXPECT_EQ(o.bytes("Rankings/S/RankZitPa.txt"), zitpa);
        ASSERT_FALSE(o.meldingen.teksten().isEmpty());
        EXPECT_TRUE(o.meldingen.teksten().last().startsWith("Fout bij het opslaan van")) << o.meldingen.teksten().last().toStdString();
        // "klaar" and "schoon" occur in the closing messages of VerwijderSpelers and
        // MaakTabelLeeg, which may appear only after a successful save.
        EXPECT_TRUE(o.meldingen.teksten().filter("klaar").isEmpty());
        EXPECT_TRUE(o.meldingen.teksten().filter("schoon").isEmpty());
    }
}

// A clean-up whose pair file cannot be replaced or deleted after the table file was written
// (the file is fixed: the read-only mark is no hint of it) puts the table file back: both files
// and the table in memory are as they were, and nothing is said to be done.
TEST(RankOpschonen, ParenDieNietMeeKunnenLatenDeTabelZoalsZijWas) {
    // Session 6 has a record of its own and one of session 7 after it, so emptying the column
    // would both drop and renumber pairs.
    for (const Opschoning& g : Opschoningen(6)) {
        SCOPED_TRACE(g.naam);
        Tabel o;
        TweeSpelers(o.st);
        ASSERT_TRUE(modRKacties::BerekenGemiddelden(o.st, 5));
        ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
        o.schrijf("Rankings/S/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\"", "\"100002 - 100003\",\"ZITA07\""});
        const RankTabel voor = o.st.Tabel;
        const QStringList voorSpecs = o.st.lstToolTips;
        const QByteArray dim = o.bytes("Rankings/S/RankDim.txt"), zitpa = o.bytes("Rankings/S/RankZitPa.txt");
        o.meldingen.getoond.clear();
        {
            const test::Onveranderbaar vast(o.st.RankZitPaPad);
            if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
            EXPECT_FALSE(g.doe(o.st));
        }
        for (int r = 1; r <= voor.R(); ++r)
            for (int c = 1; c <= voor.C(); ++c) ASSERT_EQ(o.st.Tabel(r, c), voor(r, c)) << r << "," << c;
        // The column texts must come back as well: the new season resets them and emptying a
        // column moves them before the save is tried.
        EXPECT_EQ(o.st.lstToolTips, voorSpecs);
        EXPECT_EQ(o.bytes("Rankings/S/RankDim.txt"), dim);
        EXPECT_EQ(o.bytes("Rankings/S/RankZitPa.txt"), zitpa);
        const QStringList m = o.meldingen.teksten();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_TRUE(m.last().contains(o.st.RankZitPaPad) && m.last().contains("er is niets gewijzigd")) << m.last().toStdString();
        EXPECT_TRUE(m.filter("klaar").isEmpty());
        EXPECT_TRUE(m.filter("schoon").isEmpty());
    }
}

TEST(RankOpschonen, CelInvoerEnWijzigen) {
    EXPECT_EQ(modOpschonen::CelTeken("", u'7'), QChar(u'7'));
    EXPECT_EQ(modOpschonen::CelTeken("5", u'.'), QChar(u','));
    EXPECT_EQ(modOpschonen::CelTeken("5,2", u'.'), std::nullopt);  // one decimal comma
    EXPECT_EQ(modOpschonen::CelTeken("", u','), std::nullopt);
    EXPECT_EQ(modOpschonen::CelTeken("5", u'-'), std::nullopt);
    EXPECT_EQ(modOpschonen::CelTeken("5", u'a'), std::nullopt);
    Tabel o;
    o.st.Tabel(1, 1) = QStringLiteral("100001");
    o.st.Tabel(1, 6) = QStringLiteral("50");
    EXPECT_FALSE(modOpschonen::ZetCel(o.st, 2, 6, "40"));  // no player in row 2
    EXPECT_EQ(o.st.Tabel(2, 6), "");
    // Column 3, the count, is computed and cannot be typed in; of the fixed columns ZetCel accepts
    // only the average, column 4.
    EXPECT_FALSE(modOpschonen::ZetCel(o.st, 1, 3, "4"));
    ASSERT_TRUE(modOpschonen::ZetCel(o.st, 1, 7, "60"));
    // The row's average follows the new score at once: (50 + 60) / 2 = 55, written with five
    // decimals.
    EXPECT_EQ(o.st.Tabel(1, 4), "55,00000");
}

}  // namespace modopschonen_test
