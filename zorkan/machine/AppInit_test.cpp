/*
 * Checks the routines of AppInit and, for the machine file and the belt measurement, those of
 * modMachine and modTransport that work on the same data. Tests build their own TestMachine, put
 * files in its folder with schrijf, call the routines on its Staat and compare the state, the
 * bytes of the file or the texts of the warnings. Within a test the steps often build on each
 * other, since Staat keeps what an earlier call left in it.
 */
#include "AppInit.h"
#include "TestMachine.h"
#include "modMachine.h"
#include "modTransport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace appinit_test {

using namespace zorkan;

TEST(Reeksen, SorteerwaardenEnTeksten) {
    struct Geval { const char* kaart; int waarde; const char* na; };
    // The cases "S" and "H" have no rank and give the bare suit value; "H" must not be taken for
    // the rank of the same letter. "k10" shows that the card itself is put in capitals.
    const Geval gevallen[] = {{"K2", 102, "K2"}, {"SA", 414, "SA"}, {"RB", 211, "RB"}, {"HV", 312, "HV"},
                              {"H10", 310, "H10"}, {"S", 400, "S"}, {"k10", 110, "K10"}, {"H", 300, "H"}};
    for (const Geval& g : gevallen) {
        // A fresh, changeable text for each case, because the call alters it and the second check
        // looks at the result.
        QString k = QString::fromLatin1(g.kaart);
        EXPECT_EQ(g.waarde, AppInit::KaartSorteerWaarde(k)) << g.kaart;
        EXPECT_EQ(QString::fromLatin1(g.na), k);
    }
    EXPECT_EQ("HH", AppInit::KaartTekstVanWaarde(313));
    EXPECT_EQ("K10", AppInit::KaartTekstVanWaarde(110));
    // The "02" behind the suit digit must come out as 2, not as 02.
    EXPECT_EQ("K2", AppInit::KaartTekstVanWaarde(102));
    EXPECT_EQ("...", AppInit::KaartTekstVanWaarde(0));
}

TEST(Reeksen, Bitreeksen) {
    TestMachine t({}, false);
    EXPECT_EQ(5, AppInit::BinairNaarGetal("0101"));
    // The x counts as a one: 2 + 1.
    EXPECT_EQ(3, AppInit::BinairNaarGetal("1x"));
    EXPECT_EQ(0, AppInit::BinairNaarGetal(""));
    int n = 6;
    EXPECT_EQ("000101", AppInit::GetalNaarBinair(t.st, 5, n));
    EXPECT_EQ(5, n);  // the caller's count went down by one
    // Set again because the call before lowered it to 5. Six digits reach 63, so 64 is the first
    // value refused.
    n = 6;
    EXPECT_EQ("", AppInit::GetalNaarBinair(t.st, 64, n));
    EXPECT_EQ("Groter dan 63 is niet toegestaan!", t.meldingen.teksten().value(0));
    n = 4;
    EXPECT_EQ("0000", AppInit::GetalNaarBinair(t.st, 0, n));
    // CR is 13, 0001101, and LF is 10, 0001010; the second character having all seven digits shows
    // that the count starts anew for each.
    EXPECT_EQ("00011010001010", AppInit::CodeerBinair(t.st, "\r\n"));
    EXPECT_EQ("1000001", AppInit::CodeerBinair(t.st, "A"));
    QString komma = "1,5,2";
    EXPECT_EQ("1.5,2", AppInit::KommaNaarPunt(komma));
}

TEST(Reeksen, VakReeksenEnSorteerVolgorde) {
    TestMachine t({}, false);
    AppInit::VulGemengdeVakReeks(t.st);
    // Entry n counts the cards for compartment n; entry 0 would catch a card without one. The four
    // counts below add up to 52, which leaves none for it.
    std::array<int, 5> tel{};
    for (int n = 1; n <= 52; ++n) ++tel[static_cast<size_t>(t.st.VakReeks[static_cast<size_t>(n)])];
    EXPECT_EQ(12, tel[1]);
    EXPECT_EQ(18, tel[2]);
    EXPECT_EQ(8, tel[3]);
    EXPECT_EQ(14, tel[4]);
    EXPECT_EQ((std::array<int, 4>{2, 4, 3, 1}), (std::array<int, 4>{t.st.VakReeks[1], t.st.VakReeks[2], t.st.VakReeks[3], t.st.VakReeks[4]}));
    EXPECT_EQ(2, t.st.VakReeks[52]);
    // The entry behind the last card must be cleared, not left over.
    EXPECT_EQ(0, t.st.VakReeks[53]);
    AppInit::VulVakReeksPerHand(t.st);
    EXPECT_EQ(1, t.st.VakReeks[13]);
    // 13 and 14 are the two sides of the border between the first two blocks.
    EXPECT_EQ(2, t.st.VakReeks[14]);
    AppInit::VulSorteerVolgorde(t.st);
    EXPECT_EQ(208, t.st.SorteerVolgorde.size());
    // K10 is the ninth card, so its field starts at 8 * 4 = 32; SA, the last one, starts at 51 * 4
    // = 204.
    EXPECT_EQ("K10", t.st.SorteerVolgorde.mid(32, 4).trimmed());
    EXPECT_EQ("SA", t.st.SorteerVolgorde.mid(204, 4).trimmed());
    EXPECT_EQ("N / Niem", AppInit::GeefGeverKwetsbaar(1));
    EXPECT_EQ("W / O-W", AppInit::GeefGeverKwetsbaar(16));
    // The pattern repeats after 16 boards, so 17 reads as 1; board 0 does not exist and gives an
    // empty text.
    EXPECT_EQ("N / Niem", AppInit::GeefGeverKwetsbaar(17));
    EXPECT_EQ("", AppInit::GeefGeverKwetsbaar(0));
}

TEST(Reeksen, HandVanKaart) {
    TestMachine t({}, false);
    AppInit::VulTestSpellen(t.st);
    t.st.GekozenOptie = 5;
    // Anything but 1 selects the first test deal, where each hand holds one whole suit; 1 selects
    // the second, where the suits are mixed.
    t.st.Opt5Test = 0;
    EXPECT_EQ(1, AppInit::BepaalHandVanKaart(t.st, "K10"));
    EXPECT_EQ(4, AppInit::BepaalHandVanKaart(t.st, "SA"));
    EXPECT_EQ(0, AppInit::BepaalHandVanKaart(t.st, "   "));
    t.st.Opt5Test = 1;
    // One card from each of the four hands, so that each range of positions is used once.
    EXPECT_EQ(1, AppInit::BepaalHandVanKaart(t.st, "HA"));
    EXPECT_EQ(2, AppInit::BepaalHandVanKaart(t.st, "SB"));
    EXPECT_EQ(3, AppInit::BepaalHandVanKaart(t.st, "S8"));
    EXPECT_EQ(4, AppInit::BepaalHandVanKaart(t.st, "H2"));
    // These options have no deal text, so even a card that stands in both test deals gives 0.
    for (int o : {1, 2, 3, 7}) {
        t.st.GekozenOptie = o;
        EXPECT_EQ(0, AppInit::BepaalHandVanKaart(t.st, "HA"));
    }
}

TEST(Reeksen, KortPad) {
    // A fixed width of 100 per character makes the expected cut easy to work out.
    auto breedte = [](const QString& s) { return static_cast<int>(s.size()) * 100; };
    EXPECT_EQ("C:\\kort", AppInit::KortPadIn("C:\\kort", 2000, breedte));
    // The full text needs 2600. Five letters a side need 10 + 7 = 17 characters, 1700, which is
    // too wide; four a side need 1500.
    EXPECT_EQ("abcd ..... wxyz", AppInit::KortPadIn("abcdefghijklmnopqrstuvwxyz", 1600, breedte));
    EXPECT_EQ("", AppInit::KortPadIn("", 10, breedte));
}

// ------------------------------------------------------------------ ZKU.ini

TEST(GebruikersIni, SleutelsEnWaarden) {
    TestMachine t({}, false);
    t.st.GebruikersIniPad = t.pad("ZKU.ini");
    struct Geval { const char* regel; bool nowz; };
    // The value must be exactly 1 as a number, and the key must begin the line: the last case has
    // a blank before it and is passed over.
    for (const Geval& g : {Geval{"OPTNOWZ=1", true}, Geval{"optnowz=1.0", true}, Geval{"OPTNOWZ=-1", false},
                           Geval{"OPTNOWZ=2", false}, Geval{"OPTNOWZ=", false}, Geval{"OPTNOWZ=x", false},
                           Geval{" OPTNOWZ=1", false}}) {
        // Reset for each case, so that a true can only come from the line just read.
        t.st.NOWZ = false;
        t.schrijf("ZKU.ini", QByteArray(g.regel) + "\r\n");
        AppInit::LeesGebruikersIni(t.st);
        EXPECT_EQ(g.nowz, t.st.NOWZ) << g.regel;
    }
    // One file with a key in small letters, a number followed by a word, a value that holds "="
    // itself and three values out of their ranges.
    t.schrijf("ZKU.ini", "maxlogdagen=7 days\r\nMACHNR=zkr=sim\r\nKRTSRT=9\r\nGEVOELSINDEX=12\r\nBORDSTART=3\r\nLOGAAN=1\r\n");
    t.st.GevoelsIndex = -1;
    AppInit::LeesGebruikersIni(t.st);
    EXPECT_EQ("7 days", t.st.MaxLogDagenTekst);
    EXPECT_EQ(7, t.st.MaxLogDagen);
    EXPECT_EQ("zkr=sim", t.st.AktueleMachineNr);
    // out of range: the start values
    EXPECT_EQ(0, t.st.GekozenKaartSoort);
    EXPECT_EQ(-1, t.st.GevoelsIndex);
    EXPECT_EQ(0, t.st.BordStart);
    EXPECT_EQ(1, t.st.LogAan);
    const QStringList r = AppInit::GebruikersIniRegels(t.st);
    // The position in the list counts here: 9 is the line that the serial build takes out.
    EXPECT_EQ("MAXLOGDAGEN=7 days", r[9]);
    EXPECT_EQ("GEVOELSINDEX=-1", r[10]);
}

TEST(GebruikersIni, HeenEnTerugByteVoorByte) {
    TestMachine t;
    // The single byte \xe9 shows that the text goes through reading and saving without a change of
    // encoding. The lines stand in the order of AppGebruikersRegels.
    const QByteArray inhoud("MACHNR=ZKR-SIM\r\nSPELING=3\xe9\r\nOPTNOWZ=1\r\nKRTSRT=2\r\nBORDSTART=1\r\nBORDAANW=0\r\n"
                            "ALLEOPTIES=1\r\nGENEREEROPTIES=1\r\nLOGAAN=0\r\nMAXLOGDAGEN=14\r\nGEVOELSINDEX=4\r\n");
    t.schrijf("ZKU.ini", inhoud);
    AppInit::LeesGebruikersIni(t.st);
    ASSERT_TRUE(AppInit::SchrijfGebruikersIni(t.st));
    QFile f(t.pad("ZKU.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(inhoud, f.readAll());
}

// A key of another version and a section stay where they are; the settings are written in
// their place, and read back as saved.
TEST(GebruikersIni, OnbekendeSleutelEnSectieBlijven) {
    TestMachine t;
    const QByteArray eigen1("MACHNR=ZKR-SIM\r\nSPELING=3\r\nOPTNOWZ=1\r\nKRTSRT=2\r\nBORDSTART=1\r\nBORDAANW=0\r\n"),
        eigen2("ALLEOPTIES=1\r\nGENEREEROPTIES=1\r\nLOGAAN=0\r\nMAXLOGDAGEN=14\r\nGEVOELSINDEX=4\r\n");
    t.schrijf("ZKU.ini", "EXTRA=x\r\n" + eigen1 + eigen2 + "[Oud]\r\nA=1\r\n");
    AppInit::LeesGebruikersIni(t.st);
    // The one setting changed between reading and saving; only its line may differ in the file
    // afterwards.
    t.st.GekozenKaartSoort = 3;
    ASSERT_TRUE(AppInit::SchrijfGebruikersIni(t.st));
    QFile f(t.pad("ZKU.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(("EXTRA=x\r\n" + QByteArray(eigen1).replace("KRTSRT=2", "KRTSRT=3") + eigen2 + "[Oud]\r\nA=1\r\n").toStdString(),
              f.readAll().toStdString());
    // Put to another value first, so that the 3 below can only come from the file.
    t.st.GekozenKaartSoort = 0;
    AppInit::LeesGebruikersIni(t.st);
    EXPECT_EQ(3, t.st.GekozenKaartSoort);
}

// ------------------------------------------------------------------ ZKR.ini

TEST(MachineIni, LijstEnZoeken) {
    TestMachine t({}, false);
    t.st.MachineIniPad = t.pad("ZKR.ini");
    t.schrijf("ZKR.ini",
              "TP000=2\r\nTP001_O:abc_V:12Volt_B:0.25\r\ntp002_O:LAAG_V:12Volt_B:0.25\r\nTP003_O:kort_B:1\r\n"
              "TP004=_O:Zkr102_V:12Volt_M:100\r\nTP005_O:ZKR102_V:24Volt_M:100\r\n");
    AppInit::LeesMachineLijst(t.st);
    // "tp002" is left out for its small letters and TP003 for its length; the code that occurs
    // twice stays in twice.
    EXPECT_EQ((QStringList{"ABC", "ZKR102", "ZKR102"}), t.st.MachineLijst);
    t.st.AktueleMachineNr = "zkr102";
    AppInit::ZoekMachineRegel(t.st);
    EXPECT_EQ(0, t.st.FoutStatus);
    // TP004 and TP005 hold the same code in different capitals; the first one in the file is
    // taken.
    EXPECT_TRUE(t.st.MachineRegel.startsWith("TP004"));
    t.st.AktueleMachineNr = "NIETS";
    AppInit::ZoekMachineRegel(t.st);
    EXPECT_EQ(0, t.st.FoutStatus);
    EXPECT_TRUE(t.st.MachineRegel.startsWith("TP004"));  // a line found earlier stays in force
    // With no earlier line to fall back on, the same unknown code now gives status 2 and the
    // warning.
    t.st.MachineRegel.clear();
    AppInit::ZoekMachineRegel(t.st);
    EXPECT_EQ(2, t.st.FoutStatus);
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Er zijn geen machine-gegevens voorhanden!"));
    // A missing file ends the search before the check for an empty MachineRegel, so the status is
    // 1 and not 2.
    QFile::remove(t.pad("ZKR.ini"));
    AppInit::ZoekMachineRegel(t.st);
    EXPECT_EQ(1, t.st.FoutStatus);
    EXPECT_EQ("\r\nHet bestand " + t.pad("ZKR.ini") + " is niet te vinden!\r\n", t.meldingen.teksten().last());
}

TEST(MachineIni, MachinedataUitEenRegel) {
    TestMachine t({}, false);
    struct Geval { const char* regel; qint64 loop1; int houd; };
    // The travel time is the distance divided by the belt speed: 300 / 0.25 = 1200 and 300 / 0.35
    // = 857.1, so 857, whichever tag stands first. The halves go to the even neighbour: 150.5
    // gives 150 and 151.5 gives 152.
    for (const Geval& g : {Geval{"TP001_O:X_AF1:300_B:0.25_H:150.5", 1200, 150}, Geval{"TP001_O:X_B:0.35_AF1:300_H:151.5", 857, 152},
                           Geval{"TP001_O:X_A:90_AF1:300_B:0.25", 1200, 0}}) {
        // The third line has no "_H:"; without this reset it would show the 152 of the line
        // before.
        t.st.Houdtijd = 0;
        QString r = QString::fromLatin1(g.regel);
        modMachine::TPregelNaarMachineData(t.st, r);
        EXPECT_EQ(g.loop1, t.st.Looptijden[1]) << g.regel;
        EXPECT_EQ(g.houd, t.st.Houdtijd) << g.regel;
    }
    EXPECT_FLOAT_EQ(90, t.st.Looptijdaftrek);  // "_A:" never read inside "_AF1:"
    QString r = "TP001_O:X_V:12Volt_CLR:R_CVV:1.5";
    modMachine::TPregelNaarMachineData(t.st, r);
    EXPECT_DOUBLE_EQ(1.5, t.st.BeeldVerschuivingVer);
    EXPECT_DOUBLE_EQ(12, t.st.Werkspanning);
    ASSERT_EQ(16, t.st.MachineInstelRegels.size());
    EXPECT_EQ("CameraPositie:   R", t.st.MachineInstelRegels[10]);
    EXPECT_EQ("Werkspanning:  12 Volt", t.st.MachineInstelRegels[0]);
    // This line has neither "_AF1:" nor "_B:"; the 1200 was left by the last line of the loop
    // above.
    EXPECT_EQ("Looptijden:   1200-0-0-0", t.st.MachineInstelRegels[8]);
    // no belt speed: travel times 0, no division
    t.st.BandSnelheid = 0;
    // A distance without a "_B:" tag, so the speed of 0 set above stays in use.
    QString leeg = "TP002_O:Y_AF1:300";
    modMachine::TPregelNaarMachineData(t.st, leeg);
    EXPECT_EQ(0, t.st.Looptijden[1]);
    EXPECT_EQ(" 1 cm =  msec", modTransport::EenCmTekst(0));
}

TEST(MachineIni, VensterlijstVerwijderenEnBijwerken) {
    TestMachine t;
    // These lines are too short for AppInit's machine list, while the window's list takes them.
    t.schrijf("ZKR.ini", "TP000=0\r\nTP001_O:A_B:0.25\r\nTP002_O:B_B:0.25\r\nTP003_O:C_B:0.25\r\n");
    modTransport::Lijst l;
    modTransport::LoadInifile_ZKR(t.st, l);
    ASSERT_EQ(3, l.MachineRegels.size());  // short lines are listed in the window
    modTransport::Verwijder(l, 1);
    // Deleting moves the following line up to index 1 but leaves its number, TP003, as it is.
    EXPECT_TRUE(l.MachineRegels[1].startsWith("TP003"));
    modTransport::Velden v;
    modTransport::ToonMachineParameters(t.st, l.MachineRegels[1], v);
    EXPECT_EQ("C", v.oms);
    modTransport::Update(l, 1, v);
    // Update numbers the line after its place, index 1 becoming TP002, and writes empty tags too,
    // such as "_M:".
    EXPECT_TRUE(l.MachineRegels[1].startsWith("TP002_O:C_V:Volt_M:_B:0.25"));
    EXPECT_TRUE(l.MachineRegels[1].endsWith("_CHV:_CVV:"));
    // The default position counts from 1, so 2 is the last of the two lines left; it has to
    // survive the round trip through the file.
    l.DefaultPositie = 2;
    ASSERT_TRUE(modTransport::SaveInifile_ZKR(t.st, l));
    modTransport::Lijst terug;
    modTransport::LoadInifile_ZKR(t.st, terug);
    EXPECT_EQ(2, terug.DefaultPositie);
    EXPECT_EQ(l.MachineRegels, terug.MachineRegels);
    // a voltage written with "Volt"
    modTransport::ToonMachineParameters(t.st, "TP009_O:Z_V:12Volt_B:0,3", v);
    EXPECT_EQ("12", v.spanning);
    // The comma in "0,3" is shown as a point, and the speed in Staat follows it.
    EXPECT_EQ("0.3", v.bandsnelheid);
    // Compared as float, since 0.3 has no exact binary value.
    EXPECT_FLOAT_EQ(0.3f, static_cast<float>(t.st.BandSnelheid));
}

// The machine window's list takes the file's lines without an editor's blanks and tabs at their
// ends: the last value of a machine line and the default position read as in the plain file.
TEST(MachineIni, VensterlijstZonderBlanksAanDeEinden) {
    TestMachine t;
    // Blanks and tabs stand after "TP000=", behind the last values and before a "TP": each spot
    // where they could spoil a number or hide a line.
    t.schrijf("ZKR.ini", "TP000= 2 \t\r\nTP001_O:A_B:0.25_CVV:3 \t \r\n  TP002_O:B_B:0.5\t\r\n");
    modTransport::Lijst l;
    modTransport::LoadInifile_ZKR(t.st, l);
    EXPECT_EQ(2, l.DefaultPositie);
    EXPECT_EQ(l.MachineRegels, QStringList({"TP001_O:A_B:0.25_CVV:3", "TP002_O:B_B:0.5"}));
    modTransport::Velden v;
    modTransport::ToonMachineParameters(t.st, l.MachineRegels[0], v);
    // The last value runs to the end of its line, so blanks left there would have become part of
    // it.
    EXPECT_EQ("3", v.vert);
}

// Saving the machine list keeps the file's lines of no machine where they stand: a note, a key
// of another version. A save that changes nothing writes nothing.
TEST(MachineIni, OpslaanHoudtRegelsZonderMachine) {
    TestMachine t;
    // The blank after 0.25 and the empty last line are there on purpose: the list drops the blank,
    // yet the unchanged save must leave both in the file.
    const QByteArray voor = "; machine in de clubzaal\r\nTP000=1\r\nTP001_O:A_B:0.25 \r\nKALIBRATIE=2026-11-01\r\n\r\n";
    t.schrijf("ZKR.ini", voor);
    modTransport::Lijst l;
    modTransport::LoadInifile_ZKR(t.st, l);
    ASSERT_EQ(l.MachineRegels, QStringList({"TP001_O:A_B:0.25"}));
    ASSERT_TRUE(modTransport::SaveInifile_ZKR(t.st, l));
    QFile f(t.pad("ZKR.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), voor);
    // Closed before the next save, because on Windows an open file can keep it from being
    // replaced.
    f.close();
    l.MachineRegels[0] = "TP001_O:A_B:0.3";
    ASSERT_TRUE(modTransport::SaveInifile_ZKR(t.st, l));
    // The changed line takes its old place between the note and the unknown key.
    EXPECT_EQ(tlm::LeesRegels(t.pad("ZKR.ini")).value_or(QStringList{}),
              QStringList({"; machine in de clubzaal", "TP000=1", "TP001_O:A_B:0.3", "KALIBRATIE=2026-11-01"}));
}

// A machine file as an earlier version wrote it (numbers that no longer match the places after
// a deletion, a line with "=" after its number, a line of small letters, a short line, a note)
// reads as before; the file a save then writes reads in every reader of the program.
TEST(MachineIni, NieuwBestandLeestInDeLezersEnOudBestandAlsVoorheen) {
    TestMachine t;
    t.schrijf("ZKR.ini", "; machine in de clubzaal\r\nTP000=2\r\nTP001_O:A_V:12Volt_B:0.25\r\ntp002_O:LAAG_V:12Volt_B:0.25\r\n"
                         "TP004=_O:ZKR102_V:12Volt_M:100_B:0.3\r\nTP005_O:C_B:1\r\nKALIBRATIE=2026-11-01\r\n");
    modTransport::Lijst l;
    modTransport::LoadInifile_ZKR(t.st, l);
    EXPECT_EQ(2, l.DefaultPositie);
    // The window lists the short TP005 line but not the one in small letters; LeesMachineLijst
    // below also leaves out the short one, hence two codes.
    EXPECT_EQ(l.MachineRegels,
              QStringList({"TP001_O:A_V:12Volt_B:0.25", "TP004=_O:ZKR102_V:12Volt_M:100_B:0.3", "TP005_O:C_B:1"}));
    AppInit::LeesMachineLijst(t.st);
    EXPECT_EQ((QStringList{"A", "ZKR102"}), t.st.MachineLijst);
    modTransport::Verwijder(l, 0);
    l.DefaultPositie = 1;
    ASSERT_TRUE(modTransport::SaveInifile_ZKR(t.st, l));
    QFile f(t.pad("ZKR.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The lines left are numbered from 1 again, and the "=" behind the old TP004 stays. The line
    // in small letters is no machine of the list, so it keeps its text and its place.
    EXPECT_EQ(f.readAll().toStdString(),
              "; machine in de clubzaal\r\nTP000=1\r\ntp002_O:LAAG_V:12Volt_B:0.25\r\nTP001=_O:ZKR102_V:12Volt_M:100_B:0.3\r\n"
              "TP002_O:C_B:1\r\nKALIBRATIE=2026-11-01\r\n");
    modTransport::Lijst terug;
    modTransport::LoadInifile_ZKR(t.st, terug);
    EXPECT_EQ(1, terug.DefaultPositie);
    EXPECT_EQ(terug.MachineRegels, QStringList({"TP001=_O:ZKR102_V:12Volt_M:100_B:0.3", "TP002_O:C_B:1"}));
    EXPECT_EQ(terug.MachineRegels, l.MachineRegels);  // the window holds the file as saved
    AppInit::LeesMachineLijst(t.st);
    EXPECT_EQ((QStringList{"ZKR102"}), t.st.MachineLijst);
    t.st.AktueleMachineNr = "zkr102";
    // Cleared so that the search has to find the renumbered line and cannot pass on an older one.
    t.st.MachineRegel.clear();
    AppInit::ZoekMachineRegel(t.st);
    EXPECT_EQ(0, t.st.FoutStatus);
    EXPECT_EQ("TP001=_O:ZKR102_V:12Volt_M:100_B:0.3", t.st.MachineRegel);
    modTransport::Velden v;
    modTransport::ToonMachineParameters(t.st, terug.MachineRegels[0], v);
    EXPECT_EQ("ZKR102", v.oms);
    EXPECT_EQ("0.3", v.bandsnelheid);
}

// A machine file an editor saved with a byte-order mark and a final Ctrl-Z reads whole; a save that
// changes nothing leaves it as it is, and one that changes a line writes the file plainly.
TEST(MachineIni, BestandMetBomEnEindteken) {
    TestMachine t;
    // The three bytes in front are the UTF-8 byte-order mark and \x1A is Ctrl-Z. If the mark
    // stayed in the text, the first line would not begin with "TP000=" and the default position
    // would be lost.
    const QByteArray voor = "\xEF\xBB\xBFTP000=1\r\nTP001_O:A_V:12Volt_B:0.25\r\nTP002_O:B_V:12Volt_B:0.25\r\n\x1A";
    t.schrijf("ZKR.ini", voor);
    modTransport::Lijst l;
    modTransport::LoadInifile_ZKR(t.st, l);
    EXPECT_EQ(1, l.DefaultPositie);
    ASSERT_EQ(l.MachineRegels, QStringList({"TP001_O:A_V:12Volt_B:0.25", "TP002_O:B_V:12Volt_B:0.25"}));
    ASSERT_TRUE(modTransport::SaveInifile_ZKR(t.st, l));
    QFile f(t.pad("ZKR.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), voor);
    f.close();
    modTransport::Verwijder(l, 0);
    ASSERT_TRUE(modTransport::SaveInifile_ZKR(t.st, l));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The rewritten file has neither mark, and the remaining machine has moved from TP002 to
    // TP001.
    EXPECT_EQ(f.readAll().toStdString(), "TP000=1\r\nTP001_O:B_V:12Volt_B:0.25\r\n");
}

// A machine file that is there but does not read is not written over; one that is gone gets the
// window's lines.
TEST(MachineIni, OnleesbaarBestandBlijftStaan) {
    TestMachine t;
    modTransport::Lijst l;
    modTransport::LoadInifile_ZKR(t.st, l);
    ASSERT_EQ(1, l.MachineRegels.size());
    // A real change, so that the save has something to write; an unchanged list could succeed
    // without touching the file.
    l.MachineRegels[0].replace("_H:200", "_H:250");
    ASSERT_TRUE(QFile::remove(t.pad("ZKR.ini")));
    // A folder of the same name exists as a path but cannot be read as a file, which sets it apart
    // from a missing file.
    ASSERT_TRUE(QDir().mkdir(t.pad("ZKR.ini")));  // in its place something that does not read
    // A copy from before the failing save, to show that the failure leaves the window's lines
    // alone.
    const modTransport::Lijst voor = l;
    EXPECT_FALSE(modTransport::SaveInifile_ZKR(t.st, l));
    EXPECT_EQ(1, t.st.FoutStatus);
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("\r\nFout bij het opslaan in " + t.pad("ZKR.ini")));
    EXPECT_TRUE(t.meldingen.teksten().last().contains("Het bestand is niet overschreven; er is niets opgeslagen."));
    EXPECT_TRUE(QFileInfo(t.pad("ZKR.ini")).isDir());
    EXPECT_EQ(voor.MachineRegels, l.MachineRegels);
    // With the folder gone the path is simply missing, and the same save now succeeds.
    ASSERT_TRUE(QDir().rmdir(t.pad("ZKR.ini")));
    ASSERT_TRUE(modTransport::SaveInifile_ZKR(t.st, l));
    // The second line of the simulated machine file, with the changed hold time, behind the
    // default position.
    EXPECT_EQ(tlm::LeesRegels(t.pad("ZKR.ini")).value_or(QStringList{}),
              QStringList({"TP000=1", QString(QString::fromLatin1(zorkan::kSimZKR).split("\r\n").at(1)).replace("_H:200", "_H:250")}));
}

TEST(MachineIni, BandsnelheidMeten) {
    TestMachine t;
    // One card in the tray is enough for one measurement. The second call starts with that card
    // where the first one left it, so the order of the two calls matters.
    t.sim.vulBak({"SA"});
    const modTransport::Meting m = modTransport::MeetBandsnelheid(t.st);
    ASSERT_TRUE(m.gelukt) << t.meldingen.teksten().join("|").toStdString();
    // A tolerance is needed because the speed comes from measured times and not from the setting
    // itself.
    EXPECT_NEAR(0.25, m.snelheid, 0.01);
    EXPECT_EQ(0, t.st.Uitgang[3]);  // motor off again
    // the card stopped under LDR4: its warning
    EXPECT_FALSE(modTransport::MeetBandsnelheid(t.st).gelukt);
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De LDR voor de bandsnelheidsmeting staat niet goed!"));
    // an empty tray: its warning; the motor stays off
    TestMachine leeg;
    // A machine of its own, whose tray was never filled.
    EXPECT_FALSE(modTransport::MeetBandsnelheid(leeg.st).gelukt);
    EXPECT_TRUE(leeg.meldingen.teksten().last().startsWith("Er is geen kaart in de kaarthouder"));
    EXPECT_FALSE(leeg.sim.motorAan());
}

// A sensor that sees LDR3 and LDR4 in the same exchange gives no speed instead of a
// division by zero.
TEST(MachineIni, MetingZonderTijdsverschil) {
    platform::MachineModel m;
    // No distance means no time between the two sensors, the divisor of the speed.
    m.meetAfstand = 0;  // LDR4 reached in the same exchange as LDR3
    TestMachine t(m);
    t.sim.vulBak({"SA"});
    const modTransport::Meting r = modTransport::MeetBandsnelheid(t.st);
    EXPECT_FALSE(r.gelukt);
    EXPECT_EQ("Er kon geen snelheid bepaald worden!", t.meldingen.teksten().last());
}

// The list of cards read: before the recognition's last phase the phase alone; after it the
// phase with the attempt and the compartment (3 and 4 exchanged for NOWZ).
TEST(Reeksen, RegelVanEenGelezenKaart) {
    TestMachine t({}, false);
    // Without times the two columns and the blanks before them make seven blanks; phase 0 follows,
    // with no attempt behind it.
    EXPECT_EQ("07 SA " + QString(7, u' ') + " 0  \r\n", AppInit::GelezenKaartRegel(t.st, 7, "SA"));
    // Two times, of which the line must show the last, 31.
    t.st.GrabTijden = {28, 31};
    t.st.Leestijd = "12";
    t.st.FaseNr = 5;
    // An empty card code still takes its three places, so the columns stay in line.
    EXPECT_EQ("12     31  12 5  \r\n", AppInit::GelezenKaartRegel(t.st, 12, ""));
    t.st.GekozenOptie = 6;
    t.st.VolgensSpel = true;
    t.st.ActSpelNr = 1;
    // A hundred blanks fill the first two hands and put K2 at position 101, the first of hand 3.
    // Entry 0 is empty because boards count from 1.
    t.st.VerdeelString = QStringList{QString(), QString(100, u' ') + "K2 "};  // K2 in hand 3
    t.st.FaseNr = 9;
    t.st.Pogingnr = "3";
    t.st.NOWZ = false;
    EXPECT_EQ("01 K2  31  12 9-3 v3 \r\n", AppInit::GelezenKaartRegel(t.st, 1, "K2"));
    t.st.NOWZ = true;
    // The same card and deal as above: NOWZ alone turns compartment 3 into 4.
    EXPECT_EQ("01 K2  31  12 9-3 v4 \r\n", AppInit::GelezenKaartRegel(t.st, 1, "K2"));
    t.st.Leestijd = "105";  // longer than its width: written whole
    // H10 is not in this deal, so the compartment is 0, which the exchange for NOWZ leaves alone.
    EXPECT_EQ("01 H10 31  105 9-3 v0 \r\n", AppInit::GelezenKaartRegel(t.st, 1, "H10"));
}

}  // namespace appinit_test
