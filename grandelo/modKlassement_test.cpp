/*
 * Checks the ranking, the grouping of sessions and the slam settings on a Staat built in memory,
 * with TestMeldingen collecting the messages so that their exact text can be compared. Vul
 * prepares the ranking tests: it writes names, points and session labels and then runs Rangschik,
 * which Groepeer depends on. The grouping checks call ControleerGroepering on a bare Staat, as it
 * needs only the text and the number of sessions. The settings tests write lines, read them back
 * and compare fields and messages.
 */
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modKlassement.h"

#include <gtest/gtest.h>

namespace modklassement_test {

// A collection with the given points per player (rows in order), keys 1, 2, ...
grandelo::Staat& Vul(grandelo::Staat& st, const std::vector<std::vector<int>>& punten) {
    // A name is looked up by its key, so the list needs a slot for each key used; slot 0 stays
    // empty because key 0 marks a row that Rangschik skips.
    st.SpelerNaam.assign(100, QString());
    st.SlemPunten.clear();
    st.Zfiles.clear();
    st.ZitKolomLabels.clear();
    // The first player sets the number of sessions, so all rows should have the same length.
    const size_t k = punten.empty() ? 0 : punten[0].size();
    for (size_t s = 1; s <= k; ++s) {
        st.Zfiles << QString("2026-01-01   Z%1").arg(s);
        // Two digits, "01", as in the converted grouping lines; with "1" Groepeer would match
        // nothing.
        st.ZitKolomLabels << QString("%1").arg(s, 2, 10, QChar('0'));
    }
    for (size_t r = 0; r < punten.size(); ++r) {
        const int sleutel = static_cast<int>(r + 1);
        st.SpelerNaam[static_cast<size_t>(sleutel)] = QString("Speler %1").arg(sleutel);
        // The total starts at 0 and is worked out by Rangschik below.
        st.SlemPunten.push_back({sleutel, 0, punten[r]});
    }
    modKlassement::Rangschik(st);
    return st;
}

QStringList Kolom(const std::vector<grandelo::KlassementRij>& t, int c) {
    QStringList k;
    for (const auto& r : t) k << r.value(c);
    return k;
}

TEST(GrandeloKlassement, OrderAndSharedRanks) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    // Players 1, 3 and 5 share 8 points and player 6 has none, so five rows remain and the last
    // player is filtered out.
    Vul(st, {{8}, {12}, {8}, {3}, {8}, {0}});
    EXPECT_EQ(Kolom(st.Klassement, 2), QStringList({"12", "8", "8", "8", "3"}));
    // Of equal totals the player met later comes first.
    EXPECT_EQ(Kolom(st.Klassement, 1), QStringList({"Speler 2", "Speler 5", "Speler 3", "Speler 1", "Speler 4"}));
    EXPECT_EQ(Kolom(st.Klassement, 0), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Kolom(st.KlassementExEquo, 0), QStringList({"1", "(2)", "(2)", "(2)", "5"}));
    EXPECT_EQ(st.GroepRegels, QStringList({"1:-01-"}));
}

TEST(GrandeloKlassement, ZeroAndNegativeTotalsOnlyWhenAsked) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    // Player 1 adds up to -1, which counts as 0 and is hidden until NulTonen is 1.
    Vul(st, {{-2, 1}, {3, 0}});
    ASSERT_EQ(st.Klassement.size(), 1u);
    EXPECT_EQ(st.Klassement[0], QStringList({"1", "Speler 2", "3", "3", "0"}));
    st.NulTonen = 1;
    modKlassement::Rangschik(st);
    ASSERT_EQ(st.Klassement.size(), 2u);
    // The total is shown as 0, but the session cells keep the real points, -2 and 1.
    EXPECT_EQ(st.Klassement[1], QStringList({"2", "Speler 1", "0", "-2", "1"}));
    EXPECT_EQ(st.SlemPunten[0].totaal, 0);
}

TEST(GrandeloGroeperen, LinesAreCheckedAndConverted) {
    struct Geval {
        QString tekst;
        int zittingen;
        QStringList regels;
    };
    // In order: a plain list, a reversed range with a repeated session, a range cut off at the
    // last session, spaces around the hyphen, a stray letter, and blank lines between two groups.
    const Geval gevallen[] = {
        {"Ronde 1 : 1-3,5", 8, {"Ronde1:-01-02-03-05-"}},
        {"A:5,3-1,2", 8, {"A:-05-01-02-03-"}},
        {"Viert:13-18", 15, {"Viert:-13-14-15-"}},
        {"Ronde 1 : 1 - 3", 8, {"Ronde1:-01-02-03-"}},
        {"x:1a-3", 8, {"x:-01-02-03-"}},
        {"Ronde1:1-5\n\n  \nRonde2:6-10\n", 10, {"Ronde1:-01-02-03-04-05-", "Ronde2:-06-07-08-09-10-"}},
    };
    for (const auto& g : gevallen) {
        tlm::TestMeldingen m;
        grandelo::Staat st(m);
        const auto r = modGroeperenJa::ControleerGroepering(st, g.tekst, g.zittingen);
        ASSERT_TRUE(r.has_value()) << g.tekst.toStdString();
        EXPECT_EQ(*r, g.regels) << g.tekst.toStdString();
        EXPECT_TRUE(m.teksten().isEmpty());
    }
}

TEST(GrandeloGroeperen, FaultsAreReportedWithTheLineNumber) {
    struct Geval {
        QString tekst;
        QString melding;
    };
    // Sessions 0 and 99 are merely skipped, and the line fails because none is left. The line
    // without a colon is number 3, since the blank line is not counted. 99999 does not fit in 16
    // bits and fails outright, with a shorter message.
    const Geval gevallen[] = {
        {"B:0,99", "Bij Groeperen: Typefout in regel 1   (B:0,99)\r\n\r\nGeen geldige zittingnummer(s) opgegeven!. Lees de toelichting."},
        {"A:1\n\nB:2\nC 3", "Bij Groeperen: Typefout in regel 3   (C 3)\r\n\r\nHet teken ':' ontbreekt. Lees de toelichting."},
        {"A:1-99999", "Bij Groeperen: Typefout in regel 1   (A:1-99999)\r\n\r\nLees de toelichting."},
    };
    for (const auto& g : gevallen) {
        tlm::TestMeldingen m;
        grandelo::Staat st(m);
        EXPECT_FALSE(modGroeperenJa::ControleerGroepering(st, g.tekst, 20).has_value());
        EXPECT_EQ(st.FoutVlag, 1);
        EXPECT_EQ(m.teksten(), QStringList({g.melding}));
    }
}

TEST(GrandeloGroeperen, SumsRanksAndKeepsTablesOnFailure) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    // Worked out for the groups below: player 1 gets 3 + 4 + 4 = 11, player 4 gets 5 - 4 - 4 = -3,
    // which ranks as 0 and so comes last.
    Vul(st, {{1, 2, 0, 4}, {0, 0, 5, 0}, {3, 0, 0, 0}, {5, 0, 0, -4}});
    ASSERT_TRUE(modGroeperenJa::Groepeer(st, "Een:1-2\nTwee:3,4\nVier:4", 4));
    EXPECT_EQ(st.GroeperenAan, 1);
    ASSERT_EQ(st.Klassement.size(), 4u);
    // Session 4 counts in two groups, twice in the total.
    EXPECT_EQ(st.Klassement[0], QStringList({"1", "Speler 1", "11", "3", "4", "4"}));
    EXPECT_EQ(st.Klassement[1], QStringList({"2", "Speler 2", "5", "", "5", ""}));
    EXPECT_EQ(st.Klassement[2], QStringList({"3", "Speler 3", "3", "3", "", ""}));
    EXPECT_EQ(st.Klassement[3], QStringList({"4", "Speler 4", "0", "5", "-4", "-4"}));   // a negative sum: 0
    EXPECT_EQ(modKlassement::KolomTitels(st), QStringList({"Een", "Twee", "Vier"}));

    // A copy, to show that a rejected text changes neither the rows nor the titles of the earlier
    // grouping.
    const auto voor = st.Klassement;
    EXPECT_FALSE(modGroeperenJa::Groepeer(st, "Fout zonder dubbele punt", 4));
    EXPECT_EQ(st.Klassement, voor);
    EXPECT_EQ(modKlassement::KolomTitels(st), QStringList({"Een", "Twee", "Vier"}));
}

TEST(GrandeloGroeperen, ManySessionsNeedAGroupingText) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    // The limit lies between 36 and 37 sessions: with 37 a blank text is refused, with 36 it is
    // accepted.
    Vul(st, {std::vector<int>(37, 1)});
    EXPECT_FALSE(modGroeperenJa::Groepeer(st, "  ", 37));
    EXPECT_EQ(m.teksten(), QStringList({"U moet eerst opgeven wat gegroepeerd moet worden!"}));
    Vul(st, {std::vector<int>(36, 1)});
    EXPECT_TRUE(modGroeperenJa::Groepeer(st, "", 36));
    // No groups means that every total is 0, and such rows are dropped.
    EXPECT_TRUE(st.Klassement.empty());
}

TEST(GrandeloInstellingen, SettingsFileRoundTrip) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    st.CHK1 = 1;
    st.CHK4 = 1;
    st.CMB6 = -1;
    st.CMB7 = 9;
    st.CMB6D = 2;
    st.ToonSpecs = 1;
    // Line ends are stored as "#", and the blank line at the end is lost: the text comes back with
    // a single line end after "Ronde2:6-10".
    st.GroepTekst = "Ronde1:1-5\r\nRonde2:6-10\r\n\r\n";
    st.GRSTRING = "#Gr01-#";
    st.FILTER = "avond";
    const QStringList regels = modAlgemeen::SlemsIniRegels(st, {"2026-12-01   Dinsdag"});
    EXPECT_EQ(regels, QStringList({"CHK1=1", "CHK2=0", "CHK2A=0", "CHK4=1", "CMB7=9", "CMB6=-1", "CMB7D=-1", "CMB6D=2",
                                   "CHKRANG=0", "CHKSPECS=1", "NULTO=0", "TEXT1=Ronde1:1-5#Ronde2:6-10#",
                                   "GRSTRING=#Gr01-#", "FILTER=avond", "2026-12-01   Dinsdag"}));
    grandelo::Staat terug(m);
    // Three extra lines test the reader: a key in lower case, a key that leaves no trace in what
    // is checked below, and an empty line. None of them may raise a message.
    modAlgemeen::LeesSlemsIniRegels(terug, regels + QStringList({"chk2=1", "CMBLEDENB=3", ""}));
    EXPECT_EQ(terug.CHK1, 1);
    EXPECT_EQ(terug.CHK2, 0);
    EXPECT_EQ(terug.CMB6, -1);   // small slams made then count 0 points
    EXPECT_EQ(grandelo::PuntenGemaakt(terug.CMB6), 0);
    // The settings hold list positions, not points: position 9 stands for 10 points made, position
    // 2 for -2 points down, and -1 for none.
    EXPECT_EQ(grandelo::PuntenGemaakt(terug.CMB7), 10);
    EXPECT_EQ(grandelo::PuntenDown(terug.CMB6D), -2);
    EXPECT_EQ(terug.GroepTekst, "Ronde1:1-5\nRonde2:6-10\n");
    EXPECT_EQ(terug.ZittingSelectie, QStringList({"2026-12-01   Dinsdag", "chk2=1"}));   // a lower-case key is a selection
    EXPECT_TRUE(m.teksten().isEmpty());
    // Only the first selection is passed on, leaving out the added "chk2=1", so the written lines
    // must equal the first set.
    EXPECT_EQ(modAlgemeen::SlemsIniRegels(terug, terug.ZittingSelectie.mid(0, 1)), regels);
}

TEST(GrandeloInstellingen, MissingFileOrBadPositionIsReported) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    st.ProgrammaMap = "/nonexistent-grandelo";
    modAlgemeen::LeesSlemsIni(st);
    EXPECT_EQ(m.teksten(), QStringList({"\r\nFout bij het lezen van het slem.ini-bestand.\r\n"}));
    grandelo::Staat st2(m);
    // Position 12 is refused and reading stops there: CHK1, read before it, is kept, while CHK2
    // after it stays 0.
    modAlgemeen::LeesSlemsIniRegels(st2, {"CHK1=1", "CMB6=12", "CHK2=1"});
    EXPECT_EQ(st2.CHK1, 1);
    EXPECT_EQ(st2.CMB6, -1);
    EXPECT_EQ(st2.CHK2, 0);
    // Both Staat objects report to the same m, so this counts the message about the missing file
    // as well.
    EXPECT_EQ(m.teksten().size(), 2);
    EXPECT_EQ(modAlgemeen::HekjesNaarRegels("a#b"), "a\nb");
}

}  // namespace modklassement_test
