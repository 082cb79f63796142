/*
 * Checks how slams are collected, using a small club written to disk: reading members and groups,
 * counting the contracts of a session, and finding and listing the sessions. Each test builds its
 * own Verzameling, which loads the club and fixes the settings for the points. The counting tests
 * then write session folders with a table plan and contracts, run Tel, and read back points,
 * ranking and messages. Messages are caught in a TestMeldingen, so a refused file shows up as a
 * text that can be compared.
 */
#include "Melding.h"
#include "Staat.h"
#include "TestClub.h"
#include "modKlassement.h"
#include "modTLM.h"

#include <QDir>

#include <gtest/gtest.h>

namespace modtlm_test {

using grandelo_testclub::Club;
using grandelo_testclub::Contract;

struct Verzameling {
    Club club;
    tlm::TestMeldingen m;
    // st is constructed from m, so m has to be declared before it.
    grandelo::Staat st{m};
    Verzameling() {
        club.Laad(st);
        // Only members of Gr01- count in these tests. The text has the form that MaakGroepString
        // gives. It is set after Laad, so this value and those below stand whatever Laad filled
        // in.
        st.GRSTRING = "#Gr01-#";
        st.CMB6 = 2;    // 3 points
        st.CMB7 = 5;    // 6 points
        st.CMB6D = 1;   // -1
        st.CMB7D = 3;   // -3
    }
    // Runs the steps in the order they need: the ticked lines become Zfiles, HaalSlems counts
    // those sessions into the points per player, and Rangschik builds the ranking from these
    // points.
    void Tel(const QStringList& zittingen) {
        QStringList regels;
        // The date is the same on each line, also for a session whose own date differs; the folder
        // is found from the session text behind it.
        for (int i = 0; i < zittingen.size(); ++i) regels << modTLM::ZittingRegel(i + 1, "2026-01-01", zittingen[i]);
        modTLM::ZfilesNaarDim(st, regels);
        modTLM::HaalSlems(st);
        modKlassement::Rangschik(st);
    }
    // Gives 0 both for a player without a row and for one with 0 points in that session, so a test
    // that must tell these apart asks SpelerIndex itself. Sessions count from 1 and the vector
    // from 0: session 2 is read from punten[1].
    int Punten(int sleutel, int zitting) const {
        const auto it = st.SpelerIndex.find(sleutel);
        return it == st.SpelerIndex.end() ? 0 : st.SlemPunten[static_cast<size_t>(*it)].punten[static_cast<size_t>(zitting - 1)];
    }
};

TEST(GrandeloLeden, NamesGroupsAndTheGroupList) {
    Verzameling v;
    EXPECT_EQ(v.st.HKEY, 300);
    EXPECT_EQ(v.st.Naam(1), "Jan-Piet Achter-Naam-1");   // names as they are stored
    EXPECT_EQ(v.st.Naam(2), "Anna van Achter-Naam-2");
    EXPECT_EQ(v.st.Naam(9), "Hans Achter-Naam-9");       // the last member line too
    EXPECT_EQ(v.st.Groep(1), "Gr01-");
    EXPECT_EQ(v.st.Groepen, QStringList({"Gr01-", "Gr02-", "Gr05-"}));
    // Each entry gets its own pair of marks, so two entries meet in a double ##.
    EXPECT_EQ(modTLM::MaakGroepString({"Gr01-", "Gr05-"}), "#Gr01-##Gr05-#");
    EXPECT_EQ(v.st.NBBSLMAP, "Slems");
    EXPECT_EQ(v.st.Win2PdfKeuze, 1);
}

// A name is the parts the member has, one blank between them.
TEST(GrandeloLeden, EenLidZonderVoornaam) {
    Verzameling v;
    // Replaces the member file that Verzameling has already loaded, so it has to be read again.
    // The second field is the key, and the fourth to sixth are the parts of the name: the first
    // member has only the sixth, so key 10 becomes "Mulder" without a blank in front.
    grandelo_testclub::Schrijf(v.club.pad("TLMspelers/TLMspelers.txt"),
                               "HKEY=300\r\n1,10,Gr01-,,,Mulder,,,,,,,V,,,,,\r\n2,11,Gr01-,,van der,Berg,,,,,,,M,,,,,\r\n"
                               "3,12,Gr01-,Olga,,Hendriks,,,,,,,V,,,,,\r\n");
    modTLM::LeesSpelerHoofdbestand(v.st);
    EXPECT_EQ(v.st.Naam(10), "Mulder");
    EXPECT_EQ(v.st.Naam(11), "van der Berg");
    EXPECT_EQ(v.st.Naam(12), "Olga Hendriks");
}

// A member file cut short (inside its first, a middle or its last member line) is refused,
// naming the file and the line: no name or group of it is taken, and "Slems ophalen" gathers
// nothing and says why. The files a club's register holds beside it (hyphens, "van der",
// accents, no first name, blank lines, a last line without its line end) are read whole.
TEST(GrandeloLeden, EenAfgebrokenLedenbestandWordtGeweigerd) {
    const QByteArray kop = "HKEY=300\r\n";
    const QByteArray a = "1,10,Gr01-,Jan-Willem,van der,Berg-Smit,,,,,,,M,,,,,\r\n";
    const QByteArray b = "2,11,Gr01-,,,Mulder,,,,,,,V,,,,,\r\n";
    const QByteArray c = "3,12,Gr02-,Renée,,Lefèvre,,,,,,,V,,,,,2100012\r\n";
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        const char* regel;   // empty: read whole
    } gevallen[] = {
        {"heel", kop + a + b + c, ""},
        {"lege-regels-zonder-laatste-regeleinde", kop + "\r\n" + a + "\r\n" + b + c.trimmed(), ""},
        {"afgebroken-in-het-eerste", kop + a.left(25), "regel 2 heeft 5 van de 18 velden"},
        {"afgebroken-in-het-middelste", kop + a + b.left(14), "regel 3 heeft 6 van de 18 velden"},
        {"afgebroken-in-het-laatste", kop + a + b + c.left(c.lastIndexOf(',')), "regel 4 heeft 17 van de 18 velden"},
    };
    // The cuts worked out: 25 characters of a end in "van", inside its fifth field; 14 characters
    // of b end in the M of its sixth; c without its last comma and what follows keeps 17.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Verzameling v;
        const QString pad = v.club.pad("TLMspelers/TLMspelers.txt");
        grandelo_testclub::Schrijf(pad, QString::fromUtf8(g.inhoud));
        // Drops messages from loading the club, so the counts below concern this read alone.
        v.m.getoond.clear();
        modTLM::LeesSpelerHoofdbestand(v.st);
        if (!*g.regel) {
            EXPECT_EQ(v.st.FoutVlag, 0);
            EXPECT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
            EXPECT_EQ(v.st.Naam(10), "Jan-Willem van der Berg-Smit");
            EXPECT_EQ(v.st.Naam(11), "Mulder");
            EXPECT_EQ(v.st.Naam(12), QString::fromUtf8("Renée Lefèvre"));
            EXPECT_EQ(v.st.Groep(12), "Gr02-");
            continue;
        }
        EXPECT_EQ(v.st.FoutVlag, 1);
        // ASSERT and not EXPECT, because the lines below index the first message, which must
        // exist.
        ASSERT_EQ(v.m.teksten().size(), 1);
        EXPECT_TRUE(v.m.teksten()[0].contains(QDir::toNativeSeparators(pad))) << v.m.teksten()[0].toStdString();
        EXPECT_TRUE(v.m.teksten()[0].contains(g.regel)) << v.m.teksten()[0].toStdString();
        EXPECT_EQ(v.st.Naam(10), "");
        EXPECT_EQ(v.st.Groep(10), "");
        // The sessions give no slams: the message says so, naming the file.
        v.m.getoond.clear();
        // This test ticks no sessions, so the message comes from the refused member file and not
        // from a session.
        modTLM::HaalSlems(v.st);
        EXPECT_TRUE(v.st.SlemPunten.empty());
        EXPECT_EQ(v.st.FoutVlag, 1);
        ASSERT_EQ(v.m.teksten().size(), 1);
        EXPECT_TRUE(v.m.teksten()[0].contains(QDir::toNativeSeparators(pad)));
        EXPECT_TRUE(v.m.teksten()[0].endsWith("Er worden geen slems opgehaald."));
    }
}

TEST(GrandeloTellen, MadeDownContrazitAndPairCodes) {
    Verzameling v;
    // After its first argument, Contract takes line, NS pair, EW pair, declarer, level and result.
    // "contrazit", in small letters or capitals, swaps the sides: declarer Z then scores for pair
    // 2. The contract at level 5 and the passed board give nothing.
    v.club.Zitting("Zittingen/Een", "2026-01-01", "A01 1 - 2\r\nA02 3 - 4\r\nB07 5 - 6\r\n",
                   Contract("1", 1, 1, 2, "N", "6", "+2") + Contract("2", 1, 1, 2, "Z", "6", "-1") +
                       Contract("3", 1, 1, 2, "O", "7", "C") + Contract("contrazit", 1, 1, 2, "Z", "6", "C") +
                       Contract("CONTRAZIT", 1, 1, 2, "O", "7", "-1") + Contract("5", 2, 7, 1, "N", "6", "") +
                       Contract("6", 1, 1, 2, "N", "5", "C") + Contract("7", 1, 1, 2, "N", "PAS", ""));
    v.Tel({"Een"});
    // Pair 1: +3 (made by 2), -1 (down), -3 (contrazit O -> NS, grand down).
    EXPECT_EQ(v.Punten(1, 1), 3 - 1 - 3);
    // Pair 2: +6 (grand made), +3 (contrazit Z -> EW).
    EXPECT_EQ(v.Punten(3, 1), 9);
    EXPECT_EQ(v.Punten(4, 1), 9);
    // Line 2, NS pair 7: B07, both keys credited, an empty result counts as made.
    EXPECT_EQ(v.Punten(5, 1), 3);
    EXPECT_EQ(v.Punten(6, 1), 3);
    EXPECT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
}

TEST(GrandeloTellen, GuestsMissingPlayerAndUntickedGroups) {
    Verzameling v;
    v.club.Zitting("Zittingen/Twee", "2026-01-01", "A01 1 - Piet Gast\r\nA02 230 - 3\r\nA03 7 - 8\r\n",
                   Contract("1", 1, 1, 2, "N", "6", "C") + Contract("2", 1, 1, 2, "O", "6", "C") +
                       Contract("3", 1, 3, 2, "N", "6", "C"));
    v.Tel({"Twee"});
    EXPECT_EQ(v.Punten(1, 1), 3);
    EXPECT_FALSE(v.st.SpelerIndex.contains(3));   // its partner is the missing player
    EXPECT_FALSE(v.st.SpelerIndex.contains(7));   // Gr02- is not ticked: nothing, silently
    // The one message is for the guest. Key 230 is passed over without a message, although its
    // pair made a slam.
    ASSERT_EQ(v.m.getoond.size(), 1u);
    EXPECT_EQ(v.m.getoond[0].tekst, "'Piet Gast' komt niet voor in het spelerbestand van TLM en wordt overgeslagen");
    EXPECT_EQ(v.m.getoond[0].titel, "Opmerking");
}

TEST(GrandeloTellen, OnePlayerTwoSessionsOneRow) {
    Verzameling v;
    v.club.Zitting("Zittingen/Een", "2026-01-01", "A01 1 - 2\r\n", Contract("1", 1, 1, 2, "N", "6", "C"));
    // The players trade places and their pair number goes from 1 to 4, yet the points must land in
    // the rows made by the first session: two rows, not four. Both total 3 + 6 = 9.
    v.club.Zitting("Zittingen/Twee", "2026-01-08", "A04 2 - 1\r\n", Contract("1", 1, 4, 2, "N", "7", "C"));
    v.Tel({"Een", "Twee"});
    EXPECT_EQ(v.st.SlemPunten.size(), 2u);
    EXPECT_EQ(v.Punten(1, 1), 3);
    EXPECT_EQ(v.Punten(1, 2), 6);
    ASSERT_EQ(v.st.Klassement.size(), 2u);
    // Equal totals: the player met later comes first.
    EXPECT_EQ(v.st.Klassement[0], QStringList({"1", v.st.Naam(2), "9", "3", "6"}));
}

// A contracts file cut short or damaged by hand: the lines that hold no contract are named
// with the file, and the session counts nothing (the other session still does).
TEST(GrandeloTellen, DamagedContractLinesAreNamedAndTheSessionCountsNothing) {
    Verzameling v;
    v.club.Zitting("Zittingen/Een", "2026-01-01", "A01 1 - 2\r\nA02 3 - 4\r\n",
                   Contract("1", 1, 1, 2, "N", "6", "C") + "\"2\",\"1\",\"1\",\"1\",\"2\",\"1\",\"1\",\"O\",\"7\"\r\n" +
                       Contract("3", 1, 1, 2, "O", "7", "C") + "\r\n" + Contract("4", 1, 1, 2, "N", "6", "C") +
                       "\"5\",\"1\",\"1\",\"1\",\"2\",\"1\",\"1\",\"N\",\"6\",\"S\",\"\",\"C\",\"\",\"x\"\r\n");
    v.club.Zitting("Zittingen/Twee", "2026-01-08", "A01 1 - 2\r\n", Contract("1", 1, 1, 2, "N", "6", "C"));
    v.Tel({"Een", "Twee"});
    // The whole contracts in Een would give player 1 points, but a damaged line refuses the entire
    // file. Its column stays, so Twee is still read as session 2.
    EXPECT_EQ(v.Punten(1, 1), 0);
    EXPECT_EQ(v.Punten(1, 2), 3);
    EXPECT_FALSE(v.st.SpelerIndex.contains(3));
    ASSERT_EQ(v.m.teksten().size(), 1);
    EXPECT_EQ(v.m.teksten()[0],
              "Het contractenbestand '" + QDir::toNativeSeparators(v.club.pad("Zittingen/Een/HandCtr.txt")) +
                  "' is beschadigd. Deze regels kunnen niet worden gelezen:\r\n\r\n"
                  "regel 2: 9 velden in plaats van 13: \"2\",\"1\",\"1\",\"1\",\"2\",\"1\",\"1\",\"O\",\"7\"\r\n"
                  "regel 6: 14 velden in plaats van 13: \"5\",\"1\",\"1\",\"1\",\"2\",\"1\",\"1\",\"N\",\"6\",\"S\",\"\",\"C\",\"\",\"x\""
                  "\r\n\r\nDe slems van deze zitting tellen niet mee.");
}

// Cut inside its last record, wherever the cut lies, the file is refused.
TEST(GrandeloTellen, EenAfgebrokenContractenbestandTeltNiet) {
    const QString laatste = Contract("2", 1, 1, 2, "N", "7", "-1").trimmed();
    // left returns the whole text when the length asked for is not shorter than it, so the record
    // must stay longer than 49 characters for each case to be a real cut.
    for (const qsizetype lengte : {10, 30, 40, 45, 47, 48, 49}) {
        SCOPED_TRACE(laatste.left(lengte).toStdString());
        Verzameling v;
        v.club.Zitting("Zittingen/Een", "2026-01-01", "A01 1 - 2\r\n", Contract("1", 1, 1, 2, "N", "6", "C") + laatste.left(lengte));
        v.Tel({"Een"});
        // The first contract is whole and would give player 1 a row; that there is none shows the
        // file is refused as a whole.
        EXPECT_FALSE(v.st.SpelerIndex.contains(1));
        ASSERT_EQ(v.m.teksten().size(), 1);
        EXPECT_TRUE(v.m.teksten()[0].endsWith("De slems van deze zitting tellen niet mee.")) << v.m.teksten()[0].toStdString();
    }
}

TEST(GrandeloTellen, NoContractsFileIsReported) {
    Verzameling v;
    v.club.Zitting("Zittingen/Leeg", "2026-01-01", "A01 1 - 2\r\n", QString());
    v.Tel({"Leeg"});
    // The session is named by its session text, not by its path.
    EXPECT_EQ(v.m.teksten(), QStringList({"'Leeg' heeft nog geen contracten."}));
}

TEST(GrandeloZittingen, FoldersOfTheThreeKinds) {
    Verzameling v;
    // CompTekst and ZittingMapVan have to agree on the layout: what the first writes, the second
    // takes apart again. The round has two figures here and one in the next check.
    EXPECT_EQ(modTLM::ZittingMapVan(v.st, modTLM::CompTekst(12, 3, "Voorjaar")),
              v.club.pad("Comps/Voorjaar/Ronde-12/Zitting-3"));
    EXPECT_EQ(modTLM::ZittingMapVan(v.st, "C-  1        2          Najaar"), v.club.pad("Comps/Najaar/Ronde-1/Zitting-2"));
    EXPECT_EQ(modTLM::ZittingMapVan(v.st, "VT-Match 1uitDoc"), v.club.pad("Docs/Slems/VT-Match 1uitDoc"));
    // A text in neither the competition nor the team form is taken as a loose session.
    EXPECT_EQ(modTLM::ZittingMapVan(v.st, "Dinsdag"), v.club.pad("Zittingen/Dinsdag"));
    EXPECT_EQ(modTLM::ZittingMapVan(v.st, "../buiten"), "");
}

TEST(GrandeloZittingen, ListOfLooseCompetitionAndTeamSessions) {
    Verzameling v;
    const QString spelers = "A01 1 - 2\r\n";
    const QString ctr = Contract("1", 1, 1, 2, "N", "6", "C");
    // The dates in this test stand in three forms: day first, year first, and with a time behind
    // them. The list lines show year, month, day for each.
    v.club.Zitting("Zittingen/Avond bws-ranking", "01-12-2026", spelers, ctr);
    v.club.Zitting("Zittingen/Geen contracten", "2026-12-02", spelers, QString());
    v.club.Zitting("Zittingen/Middag", "2026-12-03", spelers, ctr);
    v.club.Zitting("Zittingen/Zomer", "2026-12-04", spelers, ctr);
    grandelo_testclub::Schrijf(v.club.pad("Comps/Voorjaar/Compdata.txt"),
                               "\"Voorjaar\",\"\",\"\",\"\",\"\",\"\",\"\",4,\"P\",\"0\",2,2,2,2,1,\"\",\"\",\"\",\"\"\r\n");
    v.club.Zitting("Comps/Voorjaar/Ronde-1/Zitting-2", "2026-03-10", spelers, ctr);
    v.club.Zitting("Comps/Voorjaar/Ronde-2/Zitting-1", "2026-03-17", spelers, ctr);
    v.club.Zitting("Comps/Voorjaar/Ronde-2/Zitting-2", "2026-03-18", spelers, QString());
    v.club.Zitting("Docs/Slems/VT-Match 1uitDoc", "2023-03-05 00:00:00", spelers, ctr);
    // Anders lies beside the team session and has contracts too, yet the team count below stays 1.
    v.club.Zitting("Docs/Slems/Anders", "2023-03-05", spelers, ctr);

    auto l = modTLM::VulZittingLijst(v.st, true, true, false, true);
    // Sessions without contracts are left out: "Geen contracten" here, and Zitting-2 of Ronde-2 in
    // the next count.
    EXPECT_EQ(l.los, 3);
    EXPECT_EQ(l.comp, 2);
    EXPECT_EQ(l.team, 1);
    EXPECT_EQ(l.regels[0], "01   2026-12-01   Avond bws-ranking");
    // Loose sessions come first, then competition, then team, with one numbering through all
    // three. An earlier date can therefore stand below a later one.
    EXPECT_EQ(l.regels[3], "04   2026-03-10   " + modTLM::CompTekst(1, 2, "Voorjaar"));
    EXPECT_EQ(l.regels[5], "06   2023-03-05   VT-Match 1uitDoc");
    EXPECT_EQ(modTLM::SelectieDeel(l.regels[0]), "2026-12-01   Avond bws-ranking");

    // The filter holds parts separated by commas. A session stays when its text contains one of
    // them, in capitals or not; Zomer contains neither and drops out. The result keeps the order
    // of the list, not that of the filter.
    v.st.FILTER = "MIDDAG,bws-rank";
    l = modTLM::VulZittingLijst(v.st, false, true, true, false);
    EXPECT_EQ(l.regels, QStringList({"01   2026-12-01   Avond bws-ranking", "02   2026-12-03   Middag"}));
    EXPECT_TRUE(modTLM::VulZittingLijst(v.st, false, false, false, false).regels.isEmpty());
}

}  // namespace modtlm_test
