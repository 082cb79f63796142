/*
 * Checks the way from the federation databases to the pair lines, and on to the board, with
 * in-memory databases and a member file written for each test. NbbStaat sets up a complete,
 * consistent set of data; a test then spoils or replaces one part of it and looks at the result,
 * the messages and the state. Most tests build their entries with VulCompetities and VulRonden and
 * pass them to Akkoord, so the entry format is tested along with the steps.
 */
#include "modNBBComp.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modHoofdvenster.h"

#include <gtest/gtest.h>

#include <map>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modnbbcomp_test {

using namespace seatora;
using platform::AccessTabel;
using platform::GeheugenAccess;

namespace {

AccessTabel NbTabel(const QString& naam, const QStringList& kolommen, const std::vector<QStringList>& rijen) {
    AccessTabel t;
    t.naam = naam;
    t.kolommen = kolommen;
    t.rijen = rijen;
    return t;
}

// Builds one comma-separated member record of 18 fields. Index i here is column i + 1 in
// LedenTabel, so f[1], f[2] and f[17] are the columns 2, 3 and 18 that MaakParenRegels reads.
QString NbLid(const QString& key, const QString& groep, const QString& voor, const QString& achter, const QString& nbb) {
    QStringList f(18);
    f[1] = key; f[2] = groep; f[3] = voor; f[5] = achter; f[17] = nbb;
    return f.join(',');
}

// A federation data root with an index, one competition of two rounds and its members; the
// databases are fakes handed out by path.
struct NbbStaat : TestStaat {
    std::map<QString, GeheugenAccess> dbs;
    NbbStaat() {
        modAlgemeen::StartInstellingen(st);
        st.SpelersMap = pad("TLMspelers");
        // Has to be set before DataMap is called below, because the paths of all the fake
        // databases derive from it.
        st.NBBDataRoot = pad("NBBR");
        QDir().mkpath(pad("NBBR/Data"));
        const QString data = modNBBComp::DataMap(st);
        // The second competition has a file name that climbs out of the data folder, for the test
        // on refused names.
        dbs[data + "/Index.dat"].tabelLijst = {
            NbTabel("competities", {"naam", "filenaam", "id"}, {{"Wintercompetitie", "\\comp7.mdb", "7"}, {"Zomer", "\\..\\x.mdb", "8"}}),
            NbTabel("competitieronden", {"competitierondenummer", "ID", "competitieid"},
                  {{"1", "71", "7"}, {"2", "72", "7"}, {"1", "81", "8"}})};
        dbs[data + "/comp7.mdb"].tabelLijst = {NbTabel("paren", {"compronde", "lijn", "idspeler1", "idspeler2"},
                                                     {{"1", "2", "5", "6"},
                                                      {"1", "1", "1", "2"},
                                                      {"2", "1", "1", "6"},
                                                      {"1", "1", "3", "4"}})};
        // Jan's number has seven digits here and ten, with leading zeros, in the member file
        // below, so the two match only after padding.
        dbs[data + "/Members.mdb"].tabelLijst = {
            NbTabel("leden", {"ID", "achternaam", "tussenvoegsel", "voornaam", "bondsnummer"},
                  {{"1", "Berg", "van der", "Jan", "1234567"},
                   {"2", "Smit", "", "Piet", "22"},
                   {"3", "Dam", "", "Kees", "33"},
                   {"4", "Bos", "", "Els", "44"},
                   {"5", "Vos", "", "Ria", "55"},
                   {"6", "Wit", "", "Ton", "66"}})};
        // The path is looked up at the moment of opening and a copy is handed out, so changes a
        // test makes in `dbs` after construction still count. A path that is not in the map gives
        // an empty database. The lambda holds `this`, so the object must stay where it is.
        st.omgeving.openAccess = [this](const QString& p) {
            auto db = std::make_unique<GeheugenAccess>();
            if (auto it = dbs.find(p); it != dbs.end()) *db = it->second;
            return std::unique_ptr<platform::AccessBron>(std::move(db));
        };
        leden({NbLid("100001", "Gr05-", "Jan", "Berg", "0001234567"), NbLid("100002", "Gr05-", "Piet", "Smit", "22"),
               NbLid("100003", "Gr05-", "Kees", "Dam", "33"), NbLid("100004", "Gr05-", "Els", "Bos", "44"),
               NbLid("100005", "Gr05-", "Ria", "Vos", "55"), NbLid("100006", "Gr05-", "Ton", "Wit", "66")});
    }
    // Akkoord has the member file read again through MaakParenRegels, so a test can call this once
    // more to work with other members.
    void leden(const QStringList& regels) { schrijf("TLMspelers/TLMspelers.txt", QStringList{"100006"} + regels); }
    // Returns a reference into the map, so a test can damage a table in place.
    GeheugenAccess& index() { return dbs[modNBBComp::DataMap(st) + "/Index.dat"]; }
};

// Competition 7 has two of the three rounds in the index; the round of competition 8 must not show
// up.
TEST(NBBComp, LijstenEnIds) {
    NbbStaat t;
    const QStringList comps = modNBBComp::VulCompetities(t.index());
    ASSERT_EQ(comps.size(), 2);
    EXPECT_EQ(comps[0], "Wintercompetitie" + QString(45, ' ') + "## \\comp7.mdb -# 7");
    EXPECT_EQ(modNBBComp::HaalID(comps[0]), 7);
    EXPECT_EQ(modNBBComp::HaalID("zonder id"), 0);
    const QStringList ronden = modNBBComp::VulRonden(t.index(), 7);
    EXPECT_EQ(ronden, (QStringList{"1" + QString(45, ' ') + "-# 71", "2" + QString(45, ' ') + "-# 72"}));
}

TEST(NBBComp, DeelnemersWordenParenregelsPerLijn) {
    NbbStaat t;
    const QStringList comps = modNBBComp::VulCompetities(t.index());
    ASSERT_TRUE(modNBBComp::Akkoord(t.st, comps[0], modNBBComp::VulRonden(t.index(), 7)[0]));
    // Line 1 in the order the database gives, then line 2; leading zeros of a federation
    // number in the member file match.
    EXPECT_EQ(t.st.CompParenRegels, (QStringList{"A01 100001 - 100002", "A02 100003 - 100004", "B01 100005 - 100006"}));
    EXPECT_EQ(t.st.GekozenNBBCompetitie, "Wintercompetitie");
    EXPECT_EQ(t.st.GekozenNBBRonde, "1");
    EXPECT_TRUE(t.meldingen.teksten().isEmpty());
}

// Round 2 holds just the pair of players 1 and 6, one with a middle part in the name and one
// without, so a doubled blank would show.
TEST(NBBComp, NamenMetEnZonderTussenvoegsel) {
    NbbStaat t;
    auto paren = modNBBComp::LeesCompParen(t.dbs[modNBBComp::DataMap(t.st) + "/comp7.mdb"], "2" + QString(45, ' ') + "-# 72");
    ASSERT_EQ(paren.size(), 1u);
    ASSERT_TRUE(modNBBComp::LeesSpelerGegevens(t.st, t.dbs[modNBBComp::DataMap(t.st) + "/Members.mdb"], paren));
    EXPECT_EQ(paren[0].naam1, "Jan van der Berg");
    EXPECT_EQ(paren[0].naam2, "Ton Wit");
}

// Piet's number is in the member file, but under Gr01-, so he must be reported as missing, and he
// alone. CompParenRegels stays empty although the lines were already built locally.
TEST(NBBComp, LidInEenAndereGroepOntbreekt) {
    NbbStaat t;
    t.leden({NbLid("100001", "Gr05-", "Jan", "Berg", "1234567"), NbLid("100002", "Gr01-", "Piet", "Smit", "22"),
             NbLid("100003", "Gr05-", "Kees", "Dam", "33"), NbLid("100004", "Gr05-", "Els", "Bos", "44"),
             NbLid("100005", "Gr05-", "Ria", "Vos", "55"), NbLid("100006", "Gr05-", "Ton", "Wit", "66")});
    const QStringList comps = modNBBComp::VulCompetities(t.index());
    t.st.FoutVlag = 1;
    EXPECT_FALSE(modNBBComp::Akkoord(t.st, comps[0], modNBBComp::VulRonden(t.index(), 7)[0]));
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("De volgende speler(s) komen nog niet voor in het TLM-ledenbestand (Gr05-)"));
    EXPECT_TRUE(t.meldingen.teksten()[0].endsWith("Piet Smit   NBBnr:22\n"));
    EXPECT_TRUE(t.st.CompParenRegels.isEmpty());
}

TEST(NBBComp, OntbrekendBondsnummerBreektAf) {
    NbbStaat t;
    // Fourth row, fifth column: the federation number of Els Bos, who plays in round 1.
    t.dbs[modNBBComp::DataMap(t.st) + "/Members.mdb"].tabelLijst[0].rijen[3][4] = "";
    const QStringList comps = modNBBComp::VulCompetities(t.index());
    EXPECT_FALSE(modNBBComp::Akkoord(t.st, comps[0], modNBBComp::VulRonden(t.index(), 7)[0]));
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].endsWith("Spelers met ontbrekend NBB-nr:\n- Els Bos\n"));
}

// Without its map entry the members database opens as an empty one. There is no table and no
// reason to add, so the message is the bare sentence.
TEST(NBBComp, LedendatabaseOnleesbaar) {
    NbbStaat t;
    t.dbs.erase(modNBBComp::DataMap(t.st) + "/Members.mdb");
    const QStringList comps = modNBBComp::VulCompetities(t.index());
    EXPECT_FALSE(modNBBComp::Akkoord(t.st, comps[0], modNBBComp::VulRonden(t.index(), 7)[0]));
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Fout bij het lezen van Ledenbestand."});
}

// The refused name gives an empty path, and Akkoord stops on that before it opens any database.
TEST(NBBComp, BestandsnaamBuitenDeDatamapWordtGeweigerd) {
    NbbStaat t;
    const QStringList comps = modNBBComp::VulCompetities(t.index());
    EXPECT_EQ(modNBBComp::CompetitiePad("/d", comps[1]), "");
    EXPECT_EQ(modNBBComp::CompetitiePad("/d", comps[0]), "/d/comp7.mdb");
    EXPECT_FALSE(modNBBComp::Akkoord(t.st, comps[1], modNBBComp::VulRonden(t.index(), 8)[0]));
}

// The entry starts with "1234", of which the first three characters count, so it finds the added
// row of round 123.
TEST(NBBComp, RondenummerWordtOpDrieTekensAfgekapt) {
    NbbStaat t;
    auto& paren = t.dbs[modNBBComp::DataMap(t.st) + "/comp7.mdb"].tabelLijst[0].rijen;
    paren.push_back({"123", "1", "1", "2"});
    const auto gelezen = modNBBComp::LeesCompParen(t.dbs[modNBBComp::DataMap(t.st) + "/comp7.mdb"], "1234" + QString(45, ' ') + "-# 9");
    ASSERT_EQ(gelezen.size(), 1u);
    EXPECT_EQ(gelezen[0].ronde, "123");
}

// A table of the federation databases that cannot be read whole: no entry, no pair and no
// name of it is used, and the message gives the reason.
TEST(NBBComp, BeschadigdeTabelGeeftNietsEnZegtWaarom) {
    // The entries are made before the damage, because Akkoord needs them later and the damaged
    // table gives none.
    NbbStaat t;
    const QString comp7 = modNBBComp::DataMap(t.st) + "/comp7.mdb";
    const QStringList comps = modNBBComp::VulCompetities(t.index());
    const QString ronde = modNBBComp::VulRonden(t.index(), 7)[0];
    t.index().beschadigd["competities"] = "Het bestand 'Index.dat' is beschadigd: competities";
    QString fout;
    EXPECT_TRUE(modNBBComp::VulCompetities(t.index(), &fout).isEmpty());
    EXPECT_EQ(fout, "Het bestand 'Index.dat' is beschadigd: competities");
    // Damage counts per table: the rounds in the same index still load, and the successful call
    // empties the reason left in `fout`.
    EXPECT_EQ(modNBBComp::VulRonden(t.index(), 7, &fout).size(), 2);
    EXPECT_TRUE(fout.isEmpty());

    t.dbs[comp7].beschadigd["paren"] = "Het bestand 'comp7.mdb' is beschadigd: paren";
    EXPECT_FALSE(modNBBComp::Akkoord(t.st, comps[0], ronde));
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Het bestand 'comp7.mdb' is beschadigd: paren"});

    // The pairs are read before the members, so this damage has to be cleared or Akkoord would
    // stop there again and never reach the members table.
    t.dbs[comp7].beschadigd.clear();
    t.dbs[modNBBComp::DataMap(t.st) + "/Members.mdb"].beschadigd["leden"] = "Het bestand 'Members.mdb' is beschadigd: leden";
    EXPECT_FALSE(modNBBComp::Akkoord(t.st, comps[0], ronde));
    // The message about the pairs is still in the list, hence the last one is compared. Here the
    // reason follows a fixed sentence, whereas for the pairs it was the whole message.
    EXPECT_EQ(t.meldingen.teksten().back(), "Fout bij het lezen van Ledenbestand.\n\nHet bestand 'Members.mdb' is beschadigd: leden");
    EXPECT_TRUE(t.st.CompParenRegels.isEmpty());
}

TEST(NBBComp, BronDrieZetDeParenOpHetBord) {
    NbbStaat t;
    t.st.MeldingNaOphalen = 1;
    // Takes the place of the participants window: it picks the first competition and its first
    // round and passes on the result of Akkoord.
    t.st.omgeving.kiesNBBDeelnemers = [&]() {
        const QStringList comps = modNBBComp::VulCompetities(t.index());
        return modNBBComp::Akkoord(t.st, comps[0], modNBBComp::VulRonden(t.index(), 7)[0]);
    };
    modHoofdvenster::Opt_Click(t.st, 3);
    ASSERT_TRUE(modHoofdvenster::HaalParen(t.st));
    QStringList kolom1;
    for (int r = 1; r <= t.st.BordTabel.N(); ++r) kolom1 << t.st.BordTabel(r, 1);
    // The board drops the leading zero of the pair number, A01 becoming A1, and has an empty row
    // after each line, which makes five rows for three pairs.
    EXPECT_EQ(kolom1, (QStringList{"A1", "A2", "", "B1", ""}));
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_EQ(t.meldingen.teksten()[0], "Dit zijn de deelnemers uit de NBB-competitie: \n\n\t\tWintercompetitie  Ronde-1.\n\n"
                                        "Die kunt u gebruiken als basis om de ACTUELE Competitie-ronde in te delen.");
    // Cancelled: the board keeps the participants and nothing is said.
    t.st.omgeving.kiesNBBDeelnemers = []() { return false; };
    modHoofdvenster::Opt_Click(t.st, 3);
    EXPECT_FALSE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(t.st.BordTabel.N(), 5);
    EXPECT_EQ(t.st.BordTabel(4, 1), "B1");
    // The first, successful choice had set this to 0 in Akkoord. The cancelled one does not reach
    // Akkoord, so the 1 comes from the main window's side.
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(t.meldingen.teksten().size(), 1);
}

}  // namespace

}  // namespace modnbbcomp_test
