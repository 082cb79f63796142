/*
 * Pins down the optimiser's script line by line. MaakPresetReeks sorts the pair slots into present
 * and absent against the board rows, ScriptRegels turns that result and the ScriptInvoer into
 * commands, and SyncIndelingRegels writes the seating of a synchronised line. The tests keep one
 * ScriptInvoer and change its fields between calls, so a later check rests on the values that
 * earlier steps left in it.
 */
#include "modScript.h"

#include <gtest/gtest.h>

namespace modscript_test {

using namespace seatora::modScript;

// 50 slots, the first 12 in use: pair n holds keys 1000(2n-1) and 1000(2n).
QStringList ScPid(int gebruikt = 12, int aantal = 50) {
    QStringList pid;
    for (int i = 1; i <= aantal; ++i)
        pid << QString("%1\t0\t0\t%2").arg(i, 4, 10, QChar('0'))
                   .arg(i <= gebruikt ? QString("%1-%2-Naam %3 - Naam %4").arg(100000 + 2 * i - 1).arg(100000 + 2 * i).arg(2 * i - 1).arg(2 * i)
                                      : QString("000000-000000"));
    return pid;
}

QString K(int n) { return QString::number(100000 + n); }

// The shared starting input; a test overrides what it needs. The folder, line and export names
// come back joined in the expected commands: "Winter_Ronde2", "B" and "C02B" give "IMPORT
// Winter_Ronde2/B/C02B.pro;".
ScriptInvoer ScWinter() {
    ScriptInvoer in;
    in.rondeMap = "Winter_Ronde2";
    in.lijnMapNaam = "B";
    in.exportNaam = "C03B";
    in.vorigeExportNaam = "C02B";
    in.schemaPad = "Schema\\NBB\\N207_Mitchell_7_tafels.txt";
    in.sessieNr = 3;
    in.competitie = true;
    return in;
}

TEST(modScript, VoorbeeldVanEenCompetitieronde) {
    ScriptInvoer in = ScWinter();
    in.nieuweParen = {"123456-234567_051"};
    in.fixItems = {"B7 Naam 13 - Naam 14  >>  B12" + QString(20, ' ') + "0007"};
    // Rows 1..9: pairs 1, 2, 3, 6, 7, 8, the new pair, and an empty position at row 9.
    std::vector<LijnRij> rijen;
    // The size is read before the row is added, so these six pairs get rows 1 to 6; pair p has
    // members K(2p-1) and K(2p).
    for (int p : {1, 2, 3, 6, 7, 8}) rijen.push_back({"B", static_cast<int>(rijen.size()) + 1, K(2 * p - 1), K(2 * p)});
    rijen.push_back({"B", 7, "123456", "234567"});
    rijen.push_back({"B", 8, K(2 * 10), K(2 * 10 - 1)});  // pair 10 the other way round
    rijen.push_back({"B", 9, "", ""});
    const Presets p = MaakPresetReeks(ScPid(), 12, rijen, in);
    EXPECT_EQ(p.aanwezig, " 0001 0002 0003 0006 0007 0008 0010");
    EXPECT_EQ(p.aantalAanwezig, 8);
    // 50 slots less the 7 seated ones. The new pair has no slot: it counts among the 8 present but
    // is not listed in aanwezig, so present and absent add up to 51.
    EXPECT_EQ(p.aantalAfwezig, 43);
    EXPECT_EQ(p.legePaarNr, 9);
    const QStringList s = ScriptRegels(in, p);
    ASSERT_GE(s.size(), 13);
    EXPECT_EQ(s[0], "IMPORT Winter_Ronde2/B/C02B.pro;");
    EXPECT_EQ(s[1], "SESSION 3;");
    EXPECT_EQ(s[2], "SCHEMA Schema\\NBB\\N207_Mitchell_7_tafels.txt;");
    EXPECT_EQ(s[3], "SAMPLES 200;");
    EXPECT_EQ(s[4], "PRESENT 8;");
    EXPECT_EQ(s[5], "Invallers 123456-234567;");
    EXPECT_EQ(s[6], "ABSENT 43, ");
    // Pairs 4, 5, 9, 11 and 12 are in use but not seated; from 0013 on the unused slots count as
    // absent too.
    EXPECT_TRUE(s[7].startsWith(" 0004 0005 0009 0011 0012 0013 ")) << s[7].toStdString();
    EXPECT_TRUE(s[7].endsWith(" 0050;"));
    // 7 is the pair number, not its place: Naam 13 and Naam 14 are pair 7, which sits in row 5
    // here. 12 is the place after ">>".
    EXPECT_EQ(s[8], "FIX 7 12;");
    EXPECT_EQ(s[9], "Rusttafel 9;");
    EXPECT_EQ(s[10], "OPTIMAL c;");
    EXPECT_EQ(s[11], "EXPORT Winter_Ronde2\\B\\C03B.pro;");
    EXPECT_EQ(s[12], "EXPORT -p;");
    EXPECT_EQ(s.size(), 13);

    in.combiTafel = true;
    EXPECT_TRUE(ScriptRegels(in, p).contains("Combitafel 9;"));
    in.competitie = false;  // a ranking competition: neither
    const QStringList r = ScriptRegels(in, p);
    // The space after "tafel" matters: it matches "Rusttafel 9;" and "Combitafel 9;" but not
    // "7_tafels.txt" in the SCHEMA line.
    EXPECT_FALSE(r.join('\n').contains("tafel "));
    EXPECT_FALSE(r.contains("EXPORT -p;"));
}

TEST(modScript, EersteScriptSyncEnDummy) {
    ScriptInvoer in = ScWinter();
    in.eersteScript = true;
    in.optimaliseerWijze = 2;
    const std::vector<LijnRij> rijen{{"B", 1, K(1), K(2)}, {"B", 2, K(3), K(4)}};
    Presets p = MaakPresetReeks(ScPid(), 12, rijen, in);
    QStringList s = ScriptRegels(in, p);
    EXPECT_EQ(s[0], "Lijn Winter_Ronde2/B;");
    EXPECT_EQ(s[1], "Paren Winter_Ronde2/ParenB.txt;");
    EXPECT_FALSE(s.join('\n').contains("OPTIMAL"));  // PLIOPT= 2: no optimisation line

    in.eersteScript = false;
    in.syncModus = true;
    // A fixed place is set on purpose, to show that a synchronising run leaves it out of the
    // script.
    in.fixItems = {"x  >>  B3" + QString(20, ' ') + "0001"};
    s = ScriptRegels(in, p);
    EXPECT_EQ(s[0], "LGO -w Winter_Ronde2/B/C02B.pro;");
    EXPECT_FALSE(s.join('\n').contains("FIX"));
    EXPECT_FALSE(s.join('\n').contains("EXPORT"));

    in.syncModus = false;
    in.dummyLijn = true;
    in.fixItems.clear();
    in.mixParen = {"100001-100003#MIX 1 2"};
    // A dummy line seats nobody, so all 5 slots are absent although 3 are in use. The schema path
    // and the mix pair are still set in the input, yet neither gives a command.
    p = PresetDummyLijn(ScPid(3, 5));
    s = ScriptRegels(in, p);
    EXPECT_EQ(s, QStringList({"IMPORT Winter_Ronde2/B/C02B.pro;", "SESSION 3;", "SAMPLES 200;", "PRESENT 0;",
                              "ABSENT 5, ", " 0001 0002 0003 0004 0005;", "EXPORT Winter_Ronde2\\B\\C03B.pro;",
                              "EXPORT -p;"}));
}

TEST(modScript, MixEnPartnerParen) {
    ScriptInvoer in = ScWinter();
    // This mix pair takes one member from pair 1 and one from pair 2, so neither slot may be
    // listed as absent. Pair 5 likewise counts as present when K(9) plays with the partner named
    // in partnerParen.
    in.mixParen = {K(1) + "-" + K(3) + "#MIX 1 2"};
    in.partnerParen = {"0005#" + K(9) + "-123456"};
    const std::vector<LijnRij> rijen{{"B", 1, K(1), K(3)}, {"B", 2, K(9), "123456"}, {"B", 3, K(7), K(8)}};
    const Presets p = MaakPresetReeks(ScPid(), 12, rijen, in);
    EXPECT_FALSE(p.afwezig.contains(" 0001"));
    EXPECT_FALSE(p.afwezig.contains(" 0002"));
    EXPECT_FALSE(p.afwezig.contains(" 0005"));
    EXPECT_TRUE(p.afwezig.startsWith(" 0003 0006 0007"));  // pair 3 stayed away
    EXPECT_TRUE(ScriptRegels(in, p).contains("MIX 1 2;"));

    in.nieuweParen = {"123456-234567_051"};
    // Expected numbers by row: the mix pair gives 1, pair 2 reversed gives 2, the empty place 0,
    // the new pair 51. Row 5 still gives 5, though K(9) sits with another partner than
    // partnerParen names. The last row, without a line letter, adds nothing.
    const std::vector<LijnRij> sync{{"B", 1, K(1), K(3)}, {"B", 2, K(4), K(3)}, {"B", 3, "", ""},
                                    {"B", 4, "123456", "234567"}, {"B", 5, K(9), "999999"}, {"", 0, "", ""}};
    const QStringList r = SyncIndelingRegels(ScPid(), 12, sync, in);
    EXPECT_EQ(r, QStringList({"Indeling 1 2 0 51 5;", "#     Dit is een gesynchroniseerde lijn.",
                              "# 1 (1) 100001-100002-Naam 1 - Naam 2 + 100003-100004-Naam 3 - Naam 4",
                              "# 2 (2) 100003-100004-Naam 3 - Naam 4", "# 3 --", "# 4 (51) 123456-234567",
                              "# 5 (5) 100009-100010-Naam 9 - Naam 10"}));
}

}  // namespace modscript_test
