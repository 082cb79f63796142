/*
 * Runs both builders on files in a test folder and compares the file written, lstPID, the counts
 * and the messages. A fixture starts without a pairs file, so the first build makes free slots and
 * a later build in the same test reads back what stands on disk. Failures are told apart by the
 * first message where there is one, because the general message of a failed build comes last.
 */
#include "TestStaat.h"
#include "Toetsbestanden.h"
#include "modParenfile.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace modparenfile_test {

using namespace seatora;

// Puts the state and folders in place for both builders. Keys 100001 to 100300 get a name made
// from the key itself, so the expected slot lines can be read off the keys.
struct PfOpzet : TestStaat {
    PfOpzet() {
        st.VolleNaamPerSpeler.assign(200000, QString());
        for (int k = 100001; k <= 100300; ++k) st.VolleNaamPerSpeler[static_cast<size_t>(k)] = "Naam " + QString::number(k);
        st.SpelersMap = pad("TLMspelers");
        st.CompetitiesMap = pad("Comps");
        st.ActueleCompetitie = "Voorjaar_A";
        st.ActueleRonde = 3;
        schrijf("TLMspelers/TLMspelers.txt", {"kop", "100001,Gr01-,A,B,,C,M,,,,,,,,,,,"});
        QDir().mkpath(pad("Plinto/R"));
        // The folder exists at this point but the file does not; the first successful build
        // creates it.
        st.ParenBestand = pad("Plinto/R/ParenA.txt");
    }
    // Writes a round with the given number of pairs for one line. Pair i has keys 100000 + 2i - 1
    // and 100000 + 2i, so pair 12 is 100023 - 100024. The A01 row is there to be filtered out when
    // another letter is built.
    void ronde(int paren, QChar letter = 'B') {
        QStringList r{"# ronde 3", "A01 100299 - 100300"};
        for (int i = 1; i <= paren; ++i)
            r << QString("%1%2 %3 - %4").arg(letter).arg(i, 2, 10, QChar('0')).arg(100000 + 2 * i - 1).arg(100000 + 2 * i);
        schrijf("Comps/Voorjaar_A/Ronde-3/RondeSpelers.txt", r);
        st.LijnMapNaam = letter;
    }
};

TEST(modParenfile, NieuweRondeVanTwaalfParen) {
    PfOpzet t;
    t.ronde(12);
    modParenfile::MaakParenfileRonde(t.st);
    ASSERT_EQ(t.st.FoutVlag, 0);
    EXPECT_TRUE(t.meldingen.teksten().isEmpty());
    EXPECT_EQ(t.st.AantalVasteParen, 12);
    const QStringList regels = QString::fromLatin1(t.lees("Plinto/R/ParenA.txt")).split("\r\n");
    ASSERT_EQ(regels.size(), 53);  // count, header, 50 slots, the empty text after the last CR LF
    EXPECT_EQ(regels[0], " 50 ");
    EXPECT_EQ(regels[1], "ID\tRust\tAanw\tNamen");
    EXPECT_EQ(regels[2], "0001\t0\t0\t100001-100002-Naam 100001 - Naam 100002");
    EXPECT_EQ(regels[13], "0012\t0\t0\t100023-100024-Naam 100023 - Naam 100024");
    EXPECT_EQ(regels[14], "0013\t0\t0\t000000-000000");

    // Building again changes nothing, also when a pair comes reversed; a new pair is added.
    const QByteArray eerst = t.lees("Plinto/R/ParenA.txt");
    modParenfile::MaakParenfileRonde(t.st);
    EXPECT_EQ(t.lees("Plinto/R/ParenA.txt"), eerst);
    // B01 is a known pair turned round. The eleven other pairs are gone from the round but keep
    // their slots, so the new pair gets 0013.
    t.schrijf("Comps/Voorjaar_A/Ronde-3/RondeSpelers.txt", {"B01 100002 - 100001", "B02 100101 - 100102"});
    modParenfile::MaakParenfileRonde(t.st);
    EXPECT_EQ(t.st.lstPID[12], "0013\t0\t0\t100101-100102-Naam 100101 - Naam 100102");
    EXPECT_EQ(t.st.lstPID[0], "0001\t0\t0\t100001-100002-Naam 100001 - Naam 100002");
}

TEST(modParenfile, RondeFouten) {
    {
        PfOpzet t;  // no RondeSpelers.txt
        t.st.LijnMapNaam = "B";
        modParenfile::MaakParenfileRonde(t.st);
        EXPECT_EQ(t.st.FoutVlag, 1);
        EXPECT_EQ(t.meldingen.teksten(), QStringList({"Er zijn nog geen paren bekend gemaakt in deze ronde!",
                                                      "Fout bij het maken van de Parenfile!"}));
        EXPECT_FALSE(QFile::exists(t.st.ParenBestand));
    }
    {
        // An empty place and a place of two unknown players are no pair of the round: the
        // file holds the other pairs.
        PfOpzet t;
        // B04 gets slot 0002: slot numbers follow the pairs that are kept, not the places of the
        // round.
        t.schrijf("Comps/Voorjaar_A/Ronde-3/RondeSpelers.txt",
                  {"B01 100001 - 100002", "B02 0 - 0", "B03 230 - 230", "B04 100003 - 100004"});
        t.st.LijnMapNaam = "B";
        modParenfile::MaakParenfileRonde(t.st);
        EXPECT_EQ(t.st.FoutVlag, 0);
        EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(t.st.AantalVasteParen, 2);
        EXPECT_EQ(t.st.lstPID[1], "0002\t0\t0\t100003-100004-Naam 100003 - Naam 100004");
    }
    {
        PfOpzet t;  // a key that is no member key still fails the build
        // B02 has the shape of a pair line, so it passes the line check and fails on its key in
        // VoegParenToe. That step adds no message, which leaves the general one alone.
        t.schrijf("Comps/Voorjaar_A/Ronde-3/RondeSpelers.txt", {"B01 100001 - 100002", "B02 10000x - 100003"});
        t.st.LijnMapNaam = "B";
        modParenfile::MaakParenfileRonde(t.st);
        EXPECT_EQ(t.st.FoutVlag, 1);
        EXPECT_EQ(t.meldingen.teksten(), QStringList({"Fout bij het maken van de Parenfile!"}));
    }
    {
        PfOpzet t;  // more pairs than slots: refused with a message
        // One pair finds no slot, and the build is refused before the slots are counted.
        t.ronde(51);
        modParenfile::MaakParenfileRonde(t.st);
        EXPECT_EQ(t.st.FoutVlag, 1);
        ASSERT_EQ(t.meldingen.teksten().size(), 2);
        EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Lijn B heeft meer paren dan de 50 plaatsen"));
    }
    {
        PfOpzet t;  // exactly 50: every slot in use, the box says none are left
        // With no free slot left the count comes from the size of the list. A round may fill it
        // completely, where ranking may not.
        t.ronde(50);
        modParenfile::MaakParenfileRonde(t.st);
        EXPECT_EQ(t.st.FoutVlag, 0);
        EXPECT_EQ(t.st.AantalVasteParen, 50);
    }
}

// The optimiser's own pairs file that does not read whole (cut short of the slots its first
// line announces, a slot line cut in its record, a file that cannot be read) is named and not
// written over; the round's pairs file with a line that is no pair line is named too.
TEST(modParenfile, BestaandParenbestandNietHeel) {
    PfOpzet t;
    t.ronde(4);
    modParenfile::MaakParenfileRonde(t.st);
    ASSERT_EQ(t.st.FoutVlag, 0);
    // A whole file, from which the damaged ones are made and which is put back at the end.
    const QStringList heel = QString::fromLatin1(t.lees("Plinto/R/ParenA.txt")).split("\r\n");
    // One way to damage the pairs file: a name for the test output, the lines to write, and the
    // start of the expected message.
    struct Geval {
        const char* naam;
        QStringList regels;
        QString melding;
    };
    const QString bestand = "Het parenbestand van Plinto '" + QDir::toNativeSeparators(t.st.ParenBestand) + "'";
    const Geval gevallen[] = {
        {"afgesneden", heel.mid(0, 32), bestand + " houdt 30 plaatsen, maar kondigt er 50 aan (regel 1): het is niet heel."},
        {"regel afgesneden", heel.mid(0, 5) + QStringList{"0004\t0"}, bestand + ", regel 6 is geen plaats van een paar: '0004\t0'."},
        {"geen aantal", QStringList{"x"} + heel.mid(1, 52), bestand + ", regel 1: het aantal plaatsen is niet te lezen."},
    };
    for (const Geval& g : gevallen) {
        t.schrijf("Plinto/R/ParenA.txt", g.regels);
        // Read back from disk, so the comparison below is byte for byte with what the build found.
        const QByteArray voor = t.lees("Plinto/R/ParenA.txt");
        // Otherwise value(0) would still be the first message of an earlier run.
        t.meldingen.getoond.clear();
        modParenfile::MaakParenfileRonde(t.st);
        EXPECT_EQ(t.st.FoutVlag, 1) << g.naam;
        // The message goes on with advice about a backup, so its start is compared.
        EXPECT_TRUE(t.meldingen.teksten().value(0).startsWith(g.melding)) << t.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(t.lees("Plinto/R/ParenA.txt"), voor) << g.naam;
    }
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(t.st.ParenBestand));
    modParenfile::MaakParenfileRonde(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    // The path is still a link, so the failed build put no file of its own in its place.
    EXPECT_TRUE(QFileInfo(t.st.ParenBestand).isSymLink());
    // The round's pairs with a line that is no pair line.
    ASSERT_TRUE(QFile::remove(t.st.ParenBestand));
    // With a whole pairs file back, the build gets past LaadSlots and reaches the round's lines.
    t.schrijf("Plinto/R/ParenA.txt", heel);
    t.schrijf("Comps/Voorjaar_A/Ronde-3/RondeSpelers.txt", {"B01 100001 - 100002", "B02 1000"});
    t.meldingen.getoond.clear();
    modParenfile::MaakParenfileRonde(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_TRUE(t.meldingen.teksten().value(0).endsWith("Regel 2 is geen paarregel: 'B02 1000'")) << t.meldingen.teksten().value(0).toStdString();
}

TEST(modParenfile, RankingGroepEnGrenzen) {
    // One ranking build: the group's pair line goes in; the flag, the first message and the text
    // in PlintoMelding are expected out.
    struct Geval {
        int gebruikt;  // slots in use in the existing file
        QString groep;
        int fout;
        QString melding;
        QString frame;
    };
    // From 113 used slots, one new pair leaves 125 - 114 = 11 and no message; two leave 10 and the
    // message appears. From 124, the first pair takes the last slot and the second finds none, so
    // the full list is refused.
    const std::vector<Geval> gevallen{
        {0, "100001-100002#100003-100004#", 0, "", ""},
        {0, "100001-100002#100003-100004", 0, "", ""},  // the last pair is lost without "#"
        {113, "100001-100002#", 0, "", ""},
        {113, "100001-100002#100003-100004#", 0,
         "Attentie: In het TLM-parenbestand kunnen nog maximaal 10 vaste paren worden toegevoegd i.v.m. de functionaliteit van plinto.",
         ""},
        {124, "100001-100002#100003-100004#", 1, "Fout bij het maken van de Parenfile!",
         "Attentie!\r\n\r\n Plinto kan niet functioneren omdat het maximaal aantal vaste paren (125) is bereikt!"},
    };
    for (const Geval& g : gevallen) {
        // A new state for each case, so no flag or message of the case before is seen.
        PfOpzet t;
        t.st.RankGroep = "Gr01-DINSDAG";
        t.schrijf("TLMspelers/Parenmap/Gr01-DINSDAG.txt", {g.groep});
        // With 0 no file is written and LaadSlots makes 125 free slots. Otherwise the used slots
        // hold keys from 100102-100103 on, which do not match the group's pairs, and counts 2 and
        // 3, which a build must leave alone.
        if (g.gebruikt > 0) {
            QStringList f{" 125 ", "ID\tRust\tAanw\tNamen"};
            for (int i = 1; i <= 125; ++i)
                f << QString("%1\t2\t3\t%2").arg(i, 4, 10, QChar('0')).arg(i <= g.gebruikt ? QString("%1-%2-x - y").arg(100100 + 2 * i).arg(100101 + 2 * i) : "000000-000000");
            t.schrijf("Plinto/R/ParenA.txt", f);
        }
        modParenfile::MaakParenfileRanking(t.st);
        EXPECT_EQ(t.st.FoutVlag, g.fout) << g.gebruikt;
        EXPECT_EQ(t.meldingen.teksten().value(0), g.melding) << g.gebruikt;
        EXPECT_EQ(t.st.PlintoMelding, g.frame) << g.gebruikt;
        if (g.gebruikt == 0) {
            // Without the closing "#" the second pair is dropped and one slot is used.
            EXPECT_EQ(t.st.AantalVasteParen, g.groep.endsWith('#') ? 2 : 1);
            EXPECT_EQ(t.st.lstPID.size(), 125);
        }
        if (g.gebruikt == 113 && g.fout == 0) EXPECT_EQ(t.st.lstPID[0], "0001\t2\t3\t100102-100103-x - y");  // counts kept
    }
    PfOpzet t;
    // No pair file is made for this group, so GroepParen gives an empty optional and the message
    // names the group.
    t.st.RankGroep = "Gr09-LEEG";
    modParenfile::MaakParenfileRanking(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_TRUE(t.meldingen.teksten().value(0).startsWith("Er zijn nog geen samengestelde paren voor de groep/subgroep:  Gr09-LEEG'"));
}

TEST(modParenfile, LangeNamenBlijvenBinnenDeRegel) {
    PfOpzet t;
    // 40 and 30 characters are more than the 50 there is room for, so both names are cut to 25.
    t.st.VolleNaamPerSpeler[100001] = QString(40, 'a');
    t.st.VolleNaamPerSpeler[100002] = QString(30, 'b');
    t.ronde(1);
    modParenfile::MaakParenfileRonde(t.st);
    ASSERT_EQ(t.st.FoutVlag, 0);
    // The line has 9 characters of number, counts and tabs, 14 of keys and 25 + 3 + 25 of names:
    // 76, and with the 2 added exactly 78.
    EXPECT_LE(t.st.lstPID[0].size() + 2, modParenfile::kMaxRegelLengte);  // room for two-digit counts
    EXPECT_TRUE(t.st.lstPID[0].startsWith("0001\t0\t0\t100001-100002-aaaa"));
}

}  // namespace modparenfile_test
