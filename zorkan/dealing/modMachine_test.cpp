/*
 * Runs the dealing code against a simulated machine and checks the cards in the compartments, the
 * shared state and the messages to the operator. Each test builds its own TestMachine, prepares
 * its state `st` and often the simulated tray, calls the dealing or start-up code and compares.
 * Time comes from the virtual clock `klok`, so flap times can be checked to the millisecond.
 * Option1_Click sets NOWZ and NOZW itself, so a test that wants another compartment order sets it
 * after that call. Tests that deal by a board first load the three-board file through the helper.
 */
#include "AppInit.h"
#include "Bestandskenmerk.h"
#include "ModSpelKeus.h"
#include "TestMachine.h"
#include "modMachine.h"

#include <QFile>
#include <gtest/gtest.h>

namespace modmachine_test {

using namespace zorkan;

// One board of a PBN file: north spades, east hearts, south diamonds, west clubs, and two
// more boards with the hands turned.
QByteArray DriePbnBorden() {
    // Within a PBN hand the suits come as spades, hearts, diamonds, clubs, split by dots. The
    // letter before the colon names the first hand and the others follow clockwise, so on board 2
    // east holds the spades and north the clubs.
    return "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
           "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n\r\n"
           "[Board \"2\"]\r\n[Dealer \"E\"]\r\n[Vulnerable \"NS\"]\r\n"
           "[Deal \"E:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n\r\n"
           "[Board \"3\"]\r\n[Dealer \"S\"]\r\n[Vulnerable \"EW\"]\r\n"
           "[Deal \"N:AK2.AK2.AK2.AKQJ QJT9.QJT9.QJT9.T 876543.876543..2 ..876543.9876543\"]\r\n";
}

QStringList Kleur(const char* k) {
    QStringList l;
    // Ranks run from low to high, with B, V and H for jack, queen and king, and "10" where PBN
    // writes T. A test that compares with this list unsorted therefore also checks the order in
    // which the cards fell.
    for (const char* r : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"}) l << QLatin1String(k) + QLatin1String(r);
    return l;
}

// Sorts its own copy as text, so "10" comes before "2"; that does not matter as long as both sides
// of a comparison pass through here. Duplicates stay in, so a card that fell twice still shows as
// a difference.
QStringList Gesorteerd(QStringList l) {
    std::sort(l.begin(), l.end());
    return l;
}

// The ASSERT macros need a void function, and a failure leaves this helper, not the test that
// called it. The file name counts too: the log of a run on "serie.pbn" is looked for as
// ZK-serie.log.
void LaadPbn(TestMachine& t) {
    t.schrijf("serie.pbn", DriePbnBorden());
    ModSpelKeus::LaadSpellenbestand(t.st, t.pad("serie.pbn"));
    ASSERT_EQ(0, t.st.FoutStatus);
    ASSERT_EQ(3, t.st.Spellen.hoog);
}

TEST(Kleppen, OpenenEnSluitenOpTijd) {
    platform::MachineModel m;
    m.motorLatentie = 0;
    TestMachine t(m);
    t.st.TijdControleAan = 1;
    modMachine::Init_Tijdcontrole(t.st);
    t.st.GekozenOptie = 6;
    t.st.Looptijden[2] = 500;
    t.st.Looptijdaftrek = 150;
    t.st.Correcties[2] = 10;
    t.st.Houdtijd = 200;
    // The card for compartment 2 is timed from tick 10000 and is due at 10000 + 500 - 150 + 10 =
    // 10360. The flap opens only past that tick: closed at 10360, open at 10361. Relais and
    // kleppen() count from 0, so compartment 2 is index 1 there, while Looptijden, Correcties and
    // VakkenGeopend are indexed by the compartment number itself.
    t.st.Verd[1] = VerdSlot{2, 10000, 210, 17};
    t.klok.verder(10360 - t.klok.tik());
    modMachine::Doe_NOZW(t.st);
    EXPECT_EQ(0, t.st.Relais[1]);
    t.klok.verder(1);
    modMachine::Doe_NOZW(t.st);
    EXPECT_EQ(1, t.st.Relais[1]);
    EXPECT_TRUE(t.st.TVaktie.contains("VAK-2 open (17) R10"));
    EXPECT_EQ(1, t.st.VakkenGeopend[2]);
    EXPECT_EQ("2 ", t.st.VakvlgvanOpenen);
    // Opened at 10361 with a hold time of 200, the flap is still open at 10561 and closes at
    // 10562, again only once the time is exceeded.
    t.klok.verder(200);
    modMachine::RelaisAfval(t.st);
    EXPECT_EQ(1, t.st.Relais[1]);
    t.klok.verder(1);
    modMachine::RelaisAfval(t.st);
    EXPECT_EQ(0, t.st.Relais[1]);
    EXPECT_TRUE(t.st.TVaktie.contains("VAK-2 sluit (17) R10"));
    EXPECT_TRUE(t.sim.kleppen()[1] == false);
}

// A board with a fixed input word that remembers the last output it was given, so one exchange can
// be checked in both directions. Digital_IO returns true to report that the exchange succeeded.
class VasteIngangen : public platform::MotorBord {
public:
    int InitMotoBee() override { return 1; }
    bool Digital_IO(int& in, int uit) override {
        in = waarde;
        laatsteUit = uit;
        return true;
    }
    bool SetMotors(int, int, int, int, int, int, int, int, int) override { return true; }
    int waarde = 37, laatsteUit = -1;
};

TEST(Motorbord, UitgangenEnIngangen) {
    TestMachine t({}, false);
    VasteIngangen bord;
    t.st.bord = &bord;
    // Uitgang[0] is the lowest bit and is printed at the right. Input 37 = 32 + 4 + 1 has bits 0,
    // 2 and 5 on, so KaartbakLDR, Trans1LDR and Noodstop read 1 and the other three read 0.
    t.st.Uitgang = {1, 0, 0, 0};
    modMachine::LeesMotor_IO(t.st);
    EXPECT_EQ("Output: 0001 (1)", t.st.OutputTekst);
    EXPECT_EQ("Input: 100101 (37)", t.st.InputTekst);
    EXPECT_EQ((std::array<int, 6>{1, 0, 1, 0, 0, 1}),
              (std::array<int, 6>{t.st.KaartbakLDR, t.st.ShotLDR, t.st.Trans1LDR, t.st.Trans2LDR, t.st.BordAanw, t.st.Noodstop}));
    // Uitgang[3] is the highest of the four bits and weighs 8. The run tests look at this same
    // element, next to motorAan(), to see that the belt has stopped.
    t.st.Uitgang = {0, 0, 0, 1};
    modMachine::LeesMotor_IO(t.st);
    EXPECT_EQ("Output: 1000 (8)", t.st.OutputTekst);
    EXPECT_EQ(8, bord.laatsteUit);
    // no board found at all
    platform::GeenMotorBord geen;
    t.st.bord = &geen;
    modMachine::InitieerMotobee(t.st);
    EXPECT_EQ(1, t.st.FoutStatus);
    EXPECT_EQ("'MotoBee' is niet gevonden.", t.meldingen.teksten().last());
    // the operator was told: the exchanges after it report nothing more
    const auto gemeld = t.meldingen.getoond.size();
    modMachine::LeesMotor_IO(t.st);
    modMachine::LeesMotor_IO(t.st);
    EXPECT_EQ(t.meldingen.getoond.size(), gemeld);
}

TEST(Verdelen, Optie4DeeltVolgensHetSpel) {
    for (bool nowz : {false, true}) {
        SCOPED_TRACE(nowz ? "NOWZ" : "NOZW");
        TestMachine t;
        LaadPbn(t);
        modOpstart::Option1_Click(t.st, 3);
        // Has to follow Option1_Click, which for option 4 switches NOWZ on and would undo the
        // choice.
        t.st.NOWZ = nowz;
        t.st.ActSpelNr = 1;
        t.sim.vulBak(TestMachine::GesorteerdPak());
        t.st.BordAanwControle = 1;
        ModSpelKeus::VerdeelActSpel(t.st);
        EXPECT_EQ(0, t.st.FoutStatus);
        EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
        EXPECT_EQ(52, t.st.KaartTeller);
        EXPECT_EQ(Gesorteerd(Kleur("S")), Gesorteerd(t.sim.inVak(1)));
        EXPECT_EQ(Gesorteerd(Kleur("H")), Gesorteerd(t.sim.inVak(2)));
        // Compartments 1 and 2 are north and east in both orders. NOWZ puts west in 3 and south in
        // 4, NOZW the other way round; on board 1 south holds the diamonds (R) and west the clubs
        // (K).
        EXPECT_EQ(Gesorteerd(Kleur(nowz ? "K" : "R")), Gesorteerd(t.sim.inVak(3)));
        EXPECT_EQ(Gesorteerd(Kleur(nowz ? "R" : "K")), Gesorteerd(t.sim.inVak(4)));
        EXPECT_EQ("Vakken geopend: 13  13  13  13  (52)", t.st.VakkenGeopendTekst);
        EXPECT_EQ(0, t.st.Uitgang[3]);
        EXPECT_FALSE(t.sim.motorAan());
    }
}

TEST(Verdelen, TestoptiesEenTotDrie) {
    {
        TestMachine t;
        modOpstart::Option1_Click(t.st, 0);
        t.sim.vulBak(TestMachine::GesorteerdPak());
        modMachine::cmdStartKaartlezen_Click(t.st);
        EXPECT_EQ(52, t.st.KaartTeller);
        for (int vak = 1; vak <= 4; ++vak) EXPECT_TRUE(t.sim.inVak(vak).isEmpty());  // no flap in the transport test
        EXPECT_TRUE(t.meldingen.getoond.empty());
    }
    {
        TestMachine t;
        modOpstart::Option1_Click(t.st, 1);
        t.sim.vulBak(TestMachine::GesorteerdPak());
        modMachine::cmdStartKaartlezen_Click(t.st);
        // Option 2 spreads the pack unevenly, but 12 + 18 + 8 + 14 = 52, so no card is lost. The
        // sorted pack starts at K2, which makes the fourth card K5.
        EXPECT_EQ((std::array<qsizetype, 4>{12, 18, 8, 14}),
                  (std::array<qsizetype, 4>{t.sim.inVak(1).size(), t.sim.inVak(2).size(), t.sim.inVak(3).size(), t.sim.inVak(4).size()}));
        EXPECT_EQ("K5", t.sim.inVak(1).value(0));  // card 4 to compartment 1
    }
    {
        TestMachine t;
        modOpstart::Option1_Click(t.st, 2);
        t.sim.vulBak(TestMachine::GesorteerdPak());
        modMachine::cmdStartKaartlezen_Click(t.st);
        // Option 3 deals blocks of thirteen, so a sorted pack leaves one whole suit in a
        // compartment. The lists are compared unsorted: the falling order must be right as well.
        EXPECT_EQ(Kleur("K"), t.sim.inVak(1));
        EXPECT_EQ(Kleur("S"), t.sim.inVak(4));
        EXPECT_EQ(1, t.st.OntkoppelCamera);
    }
}

// The first attempt is made with nothing put in the tray. The second has a card, but the board is
// away while BordAanwControle is on, and it is refused with a message of its own before the belt
// runs.
TEST(Verdelen, WeigeringenVoorDeStart) {
    TestMachine t;
    modOpstart::Option1_Click(t.st, 5);
    modMachine::cmdStartKaartlezen_Click(t.st);
    EXPECT_EQ(1, t.st.FoutStatus);
    EXPECT_TRUE(t.meldingen.teksten().last().contains("De Zorkan kan niet werken"));
    t.sim.vulBak({"K2"});
    t.sim.zetBord(false);
    t.st.BordAanwControle = 1;
    modMachine::cmdStartKaartlezen_Click(t.st);
    EXPECT_EQ(1, t.st.FoutStatus);
    EXPECT_EQ("\r\n\r\nEr is geen bord geplaatst of het bord staat niet goed!!\r\n\r\n", t.meldingen.teksten().last());
    EXPECT_FALSE(t.sim.motorAan());
    // with the board as start switch the run starts anyway
    t.st.BordStart = 1;
    modOpstart::Option1_Click(t.st, 2);
    modMachine::cmdStartKaartlezen_Click(t.st);
    EXPECT_EQ(1, t.st.KaartTeller);
}

TEST(Verdelen, NoodstopMiddenInDeRun) {
    TestMachine t;
    modOpstart::Option1_Click(t.st, 2);
    t.sim.vulBak(TestMachine::GesorteerdPak());
    // The stop is given as a tick of the virtual clock, hence the offset from tik(). After 5000 ms
    // the pack is not yet through, so the run has to be broken off with cards left.
    t.sim.noodstopVanaf(t.klok.tik() + 5000);
    modMachine::cmdStartKaartlezen_Click(t.st);
    EXPECT_EQ(1, t.st.NoodstopActief);
    EXPECT_LT(t.st.KaartTeller, 52);
    EXPECT_FALSE(t.sim.motorAan());
    EXPECT_EQ((std::array<bool, 4>{}), t.sim.kleppen());
    EXPECT_TRUE(t.st.VakkenGeopendTekst.isEmpty());  // no report
    EXPECT_TRUE(t.meldingen.getoond.empty());
}

TEST(Verdelen, GrensVan1800Lussen) {
    TestMachine t;
    modOpstart::Option1_Click(t.st, 0);
    QStringList veel;
    // Four packs make 208 cards. Option 1 does not stop at 52, so the loop limit is what ends this
    // run, at the first count above 1800.
    for (int i = 0; i < 4; ++i) veel << TestMachine::GesorteerdPak();
    t.sim.vulBak(veel);
    modMachine::cmdStartKaartlezen_Click(t.st);
    EXPECT_EQ(1801, t.st.LoopTeller);
    EXPECT_GT(t.st.KaartTeller, 52);
    EXPECT_FALSE(t.sim.kaartOnderCamera().isEmpty());  // cards still in the tray
    EXPECT_FALSE(t.sim.motorAan());
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Fout bij het delen: "));
}

// Option 6 with a card reader that reads the card under the camera: a shuffled pack goes
// by the loaded board, and the log holds the board and the run.
TEST(Verdelen, Optie6MetKaartlezer) {
    TestMachine t;
    t.st.lezer = &t.lezer;
    t.st.CameraAangesloten = 1;
    modOpstart::Option1_Click(t.st, 5);
    LaadPbn(t);
    ASSERT_FALSE(t.st.LogBestandNaam.isEmpty());
    t.st.ActSpelNr = 3;
    // A fixed reordering keeps the run repeatable, yet the cards no longer arrive in the order of
    // the sorted pack, so their place in the pack does not tell the hand they belong to.
    QStringList pak = TestMachine::GesorteerdPak();
    std::reverse(pak.begin(), pak.end());
    std::rotate(pak.begin(), pak.begin() + 17, pak.end());
    t.sim.vulBak(pak);
    ModSpelKeus::VerdeelActSpel(t.st);
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ("Alle 52 kaarten zijn gelezen.", t.st.MeldingTekst);
    // board 3; with NOWZ south goes to compartment 4 and west to 3
    const QStringList noord = t.sim.inVak(1);
    // North's AK2.AK2.AK2.AKQJ holds SA, R2 and the club jack KB. South's 876543.876543..2 holds
    // S5 and K2, and west's ..876543.9876543 holds R8 and K9.
    EXPECT_EQ(13, noord.size());
    EXPECT_TRUE(noord.contains("SA") && noord.contains("KB") && noord.contains("R2"));
    EXPECT_TRUE(t.sim.inVak(4).contains("S5") && t.sim.inVak(4).contains("K2"));
    EXPECT_TRUE(t.sim.inVak(3).contains("K9") && t.sim.inVak(3).contains("R8"));
    EXPECT_EQ(13, t.sim.inVak(2).size());
    QFile log(t.pad("Logbestanden/ZK-serie.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(tekst.contains("--- ActSpelNR: 3 ---\r\nNoord:  SA SH S2 HA HH H2"));
    EXPECT_TRUE(tekst.contains("_____ Gelezen kaarten _____"));
    EXPECT_TRUE(tekst.contains("Hand:  N  O  W  Z\r\n       13 13 13 13\r\n"));
    EXPECT_TRUE(tekst.contains("Grabtijden: n=52  030-030-030"));
}

TEST(Verdelen, RapportVanOnleesbareEnDubbeleKaarten) {
    {  // 55 cards at LDR3, 52 accepted
        TestMachine t;
        t.st.lezer = &t.lezer;
        modOpstart::Option1_Click(t.st, 4);  // option 5, the camera test
        QStringList pak = TestMachine::GesorteerdPak();
        pak.insert(10, "X1");
        pak.insert(20, "X2");
        pak.insert(30, "X3");
        // The three extra names are made unreadable, so 52 real cards are left among the 55.
        // KaartTeller counts the cards that pass, read or not, and the message tells the two
        // groups apart.
        t.lezer.onleesbaar = {"X1", "X2", "X3"};
        t.sim.vulBak(pak);
        modMachine::cmdStartKaartlezen_Click(t.st);
        EXPECT_EQ(55, t.st.KaartTeller);
        EXPECT_EQ("Alle 52 kaarten zijn gelezen. (En 3 onleesbare zijn over)", t.st.MeldingTekst);
        EXPECT_EQ((QStringList{"X1", "X2", "X3"}), t.sim.inVak(0));  // the unreadable ones go to no compartment
    }
    {  // 21 missed, one read twice
        TestMachine t;
        t.st.lezer = &t.lezer;
        modOpstart::Option1_Click(t.st, 4);
        QStringList pak = TestMachine::GesorteerdPak();
        // The first 21 cards of the sorted pack cannot be read; the message names seven of them,
        // K2 to K8, and then breaks off with dots. With the second SA there are 53 cards, of which
        // 32 can be read, the last of them a doublure.
        t.lezer.onleesbaar = pak.mid(0, 21);
        pak << "SA";
        t.sim.vulBak(pak);
        modMachine::cmdStartKaartlezen_Click(t.st);
        EXPECT_EQ("Gemiste kaarten: K2 K3 K4 K5 K6 K7 K8 ....", t.st.MeldingTekst);
        EXPECT_EQ(1, t.st.MeldingFout);
        EXPECT_EQ(" SA", t.st.Doublures);
        EXPECT_TRUE(t.meldingen.teksten().join("|").contains("Mogelijke doublures:  SA"));
    }
}

TEST(Verdelen, BordAlsStartschakelaar) {
    TestMachine t;
    LaadPbn(t);
    modOpstart::Option1_Click(t.st, 3);
    t.st.BordStart = 1;
    t.st.GekozenSpelNr = 1;
    t.st.ActSpelNr = 1;
    t.sim.automatisch = true;
    int gevuld = 0;
    // The pack put in at the start serves the first deal, and the first two refills serve the next
    // two. The third call takes the board away before handing over its pack, so that pack is not
    // dealt and the count stays at 3 x 52 = 156.
    t.sim.bijvullen = [&] {
        if (++gevuld >= 3) t.sim.zetBord(false);  // the operator places three boards
        return TestMachine::GesorteerdPak();
    };
    t.sim.vulBak(TestMachine::GesorteerdPak());
    // The loop is ended from inside, through the turn it gives. Setting the flag before 156 cards
    // have fallen could cut off a board that is still being dealt.
    t.st.geefBeurt = [&] {
        if (t.sim.gevallen().size() >= 156) t.st.StopBordStartLoop = 1;  // then Space
    };
    EXPECT_TRUE(modMachine::BordStartAutom_Loop(t.st));
    EXPECT_EQ(156u, t.sim.gevallen().size());
    EXPECT_EQ("Laatst verwerkte spel = 3", t.st.Label21);
    EXPECT_EQ(3, t.st.GekozenSpelNr);  // not beyond the last board
    for (int vak = 1; vak <= 4; ++vak) EXPECT_EQ(39, t.sim.inVak(vak).size()) << vak;
    EXPECT_EQ(Kleur("S"), t.sim.inVak(1).mid(0, 13));  // board 1: north the spades
}

TEST(OpenerTest, CyclustijdOpDeVirtueleKlok) {
    platform::MachineModel m;
    m.motorLatentie = 0;
    TestMachine t(m);
    // Compartments 2 and 4 are chosen going in. The call changes the array it is given: only the
    // first choice, compartment 2, is still on afterwards.
    std::array<bool, 4> vakken{false, true, false, true};
    EXPECT_EQ("CyclTijd: 91", modMachine::TestOpenerCyclus(t.st, vakken, "40", "50"));
    EXPECT_EQ((std::array<bool, 4>{false, true, false, false}), vakken);
    EXPECT_EQ(60u, t.sim.klepbewegingen().size());
}

// A first start: the example files are put in the program folder and both settings files
// are made from them, with one message.
TEST(Opstart, EersteStartEnVerkeerdeMap) {
    TestMachine t({}, false);
    // Both settings files must be gone, as MaakInstellingenAan passes over a file that exists and
    // tells of a first start only when it made one. The samples must then be in place before
    // vvInit, which makes the settings files from them.
    QFile::remove(t.pad("ZKU.ini"));
    QFile::remove(t.pad("ZKR.ini"));
    modOpstart::ZetVoorbeeldbestandenKlaar(t.programmaMap);
    EXPECT_TRUE(QFile::exists(t.pad("Zorkan Handleiding.pdf")));
    EXPECT_TRUE(QFile::exists(t.pad("Zorkan-N Handleiding.pdf")));
    QFile instructies(t.pad("SerieleCompoortInstallatie.txt"));
    ASSERT_TRUE(instructies.open(QIODevice::ReadOnly));
    EXPECT_TRUE(instructies.readAll().startsWith("Installatie van de seriele poort voor Zorkan-N\r\n"));
    modOpstart::ControleerProgrammaMap(t.st);
    modOpstart::vvInit(t.st);
    EXPECT_EQ(0, t.st.FoutStatus);
    ASSERT_EQ(1u, t.meldingen.getoond.size()) << t.meldingen.teksten().join("|").toStdString();
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("\t\tATTENTIE\r\nHet is de eerste keer"));
    EXPECT_EQ("ZKR-SIM", t.st.AktueleMachineNr);
    // vvInit chooses index 5 itself, and the option number is the index plus one.
    EXPECT_EQ(6, t.st.GekozenOptie);
    // a program folder outside "BridgeZK" ends the program
    TestMachine verkeerd({}, false);
    // Only the name of the parent folder is compared, and here that is "Elders".
    verkeerd.st.ProgrammaMap = verkeerd.tmp.path() + "/Elders/Zorkan";
    modOpstart::ControleerProgrammaMap(verkeerd.st);
    EXPECT_EQ(9, verkeerd.st.FoutStatus);
    // no board: "'MotoBee' is niet gevonden." and the start-up ends
    TestMachine zonder({}, false);
    zonder.sim.aanwezig = false;
    modOpstart::ControleerProgrammaMap(zonder.st);
    // vvInit keeps the status left by InitieerMotobee and puts it back after its later steps, so a
    // missing board still ends in FoutStatus 1 although the relay reset and the option choice come
    // after it.
    modOpstart::vvInit(zonder.st);
    EXPECT_EQ(1, zonder.st.FoutStatus);
    EXPECT_EQ("'MotoBee' is niet gevonden.", zonder.meldingen.teksten().value(0));
    // and the end of the program adds no box of its own
    modOpstart::cmdEinde(zonder.st);
    // cmdEinde still writes the user settings, but it goes on to SetMotors only when the exchange
    // with the board succeeds.
    EXPECT_EQ(zonder.meldingen.getoond.size(), 1u) << zonder.meldingen.teksten().join("|").toStdString();
}

// The club's other computer starts Zorkan at the same moment and makes its settings files
// between this start's check and its making of them: those files are kept byte for byte and
// read, not replaced by the examples; a file still missing is made from its example, and the
// first-start message comes only when this start made one.
TEST(Opstart, InstellingenDieIntussenKwamenBlijven) {
    const QByteArray andereZkr = "[Machine]\r\nAktueleMachineNr=ZKR-BAR\r\n";
    const QByteArray andereZku = "[Gebruiker]\r\nNaam=pc-bar\r\n";
    const struct {
        const char* wat;
        bool zkrIntussen, zkuIntussen;
        bool gemaakt;
    } gevallen[] = {
        {"geen van beide", false, false, true},
        {"ZKR.ini intussen", true, false, true},
        {"beide intussen", true, true, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TestMachine t({}, false);
        QFile::remove(t.pad("ZKU.ini"));
        QFile::remove(t.pad("ZKR.ini"));
        modOpstart::ZetVoorbeeldbestandenKlaar(t.programmaMap);
        QFile zkrVoorbeeld(t.pad("ZKR-voorbeeld.txt")), zkuVoorbeeld(t.pad("ZKU-voorbeeld.txt"));
        ASSERT_TRUE(zkrVoorbeeld.open(QIODevice::ReadOnly));
        ASSERT_TRUE(zkuVoorbeeld.open(QIODevice::ReadOnly));
        const QByteArray zkrUitVoorbeeld = zkrVoorbeeld.readAll(), zkuUitVoorbeeld = zkuVoorbeeld.readAll();
        t.st.GebruikersIniPad = t.pad("ZKU.ini");
        t.st.MachineIniPad = t.pad("ZKR.ini");
        const auto schrijf = [](const QString& pad, const QByteArray& b) {
            QFile f(pad);
            // NewOnly fails when the file exists, so this also proves that nothing was there yet
            // at the moment of the hook.
            ASSERT_TRUE(f.open(QIODevice::NewOnly));
            f.write(b);
        };
        // The hook runs just before a temporary file gets its final name, thus after
        // MaakInstellingenAan has found the settings file missing. The start of the temporary name
        // tells which of the two is being made, so each file from the other computer appears
        // exactly between check and making.
        platform::ZetVoorHernoemen([&](const QString& tijdelijk) {
            const QString naam = QFileInfo(tijdelijk).fileName();
            if (g.zkrIntussen && naam.startsWith(".ZKR.ini.")) schrijf(t.pad("ZKR.ini"), andereZkr);
            if (g.zkuIntussen && naam.startsWith(".ZKU.ini.")) schrijf(t.pad("ZKU.ini"), andereZku);
        });
        const bool gemaakt = modOpstart::MaakInstellingenAan(t.st);
        // The hook refers to locals of this round, so it must be taken away before they go out of
        // scope.
        platform::ZetVoorHernoemen({});
        // One file made is enough for true: in the second case ZKR.ini comes from the other
        // computer, but ZKU.ini is still made here and the first-start message appears.
        EXPECT_EQ(gemaakt, g.gemaakt);
        QFile zkr(t.pad("ZKR.ini")), zku(t.pad("ZKU.ini"));
        ASSERT_TRUE(zkr.open(QIODevice::ReadOnly));
        ASSERT_TRUE(zku.open(QIODevice::ReadOnly));
        EXPECT_EQ(zkr.readAll(), g.zkrIntussen ? andereZkr : zkrUitVoorbeeld);
        EXPECT_EQ(zku.readAll(), g.zkuIntussen ? andereZku : zkuUitVoorbeeld);
        EXPECT_EQ(t.meldingen.getoond.size(), g.gemaakt ? 1u : 0u) << t.meldingen.teksten().join("|").toStdString();
        // nothing of the writing is left in the program folder
        for (const QString& naam : QDir(t.programmaMap).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(naam.startsWith(u'.')) << naam.toStdString();
    }
}

// A settings file that cannot be made (the program folder carries the read-only mark) is said,
// naming the file; nothing is made and no first-start message follows.
TEST(Opstart, InstellingenDieNietKunnenWordenGemaakt) {
    TestMachine t({}, false);
    // The samples are copied while the folder can still be written. Without the sample for ZKR.ini
    // its making would be skipped silently and the message checked below would not come.
    modOpstart::ZetVoorbeeldbestandenKlaar(t.programmaMap);
    QFile::remove(t.pad("ZKR.ini"));
    t.st.GebruikersIniPad = t.pad("ZKU.ini");
    t.st.MachineIniPad = t.pad("ZKR.ini");
    ASSERT_TRUE(platform::ZetAlleenLezen(t.programmaMap, true));
    const bool gemaakt = modOpstart::MaakInstellingenAan(t.st);
    // The mark is taken off before the checks, so a failing check does not leave a read-only
    // folder behind.
    ASSERT_TRUE(platform::ZetAlleenLezen(t.programmaMap, false));
    EXPECT_FALSE(gemaakt);
    EXPECT_FALSE(QFile::exists(t.pad("ZKR.ini")));
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Het bestand '" + QDir::toNativeSeparators(t.pad("ZKR.ini")) +
                                                     "' kan niet worden aangemaakt: "))
        << t.meldingen.teksten()[0].toStdString();
}

// Ticks past 2^31 ms (24.8 days of uptime) time the flaps as before.
TEST(Verdelen, KlokNa25Dagen) {
    TestMachine t;
    // 3000000000 ms is about 34.7 days, above 2^31 = 2147483648 and below 2^32. The clock is moved
    // before the run, so the ticks taken during it all lie past the mark.
    t.klok.verder(3000000000LL);
    modOpstart::Option1_Click(t.st, 2);
    t.sim.vulBak(TestMachine::GesorteerdPak());
    modMachine::cmdStartKaartlezen_Click(t.st);
    for (int vak = 1; vak <= 4; ++vak) EXPECT_EQ(13, t.sim.inVak(vak).size()) << vak;
}

// More than a thousand opener events are all kept.
TEST(Kleppen, OpenerRegelsGroeien) {
    platform::MachineModel m;
    m.motorLatentie = 0;
    TestMachine t(m);
    t.st.GekozenOptie = 4;
    t.st.OpenerHistorieAan = 1;
    t.st.Houdtijd = 5;
    for (int i = 0; i < 600; ++i) {
        // A start time 100000 ms back makes the flap due at once, and the compartments go 1, 2, 3,
        // 4, 1 and so on. The 10 ms that follow exceed the hold time of 5, so each round opens and
        // closes once: 600 x 2 = 1200 lines, the last a closing with stand 0.
        t.st.Verd[1] = VerdSlot{1 + i % 4, t.klok.tik() - 100000, 102, i};
        modMachine::Doe_NOZW(t.st);
        t.klok.verder(10);
        modMachine::RelaisAfval(t.st);
    }
    EXPECT_EQ(1200, t.st.AantalOpenerRegels());
    EXPECT_EQ(0, t.st.OpenerRegels.back().stand);
}

// A run that stops on a full table of cards in transit leaves the belt stopped and the
// flaps closed.
TEST(Verdelen, AfbrekenZetMotorUit) {
    TestMachine t;
    modOpstart::Option1_Click(t.st, 2);
    // Cards that stay in transit keep their place in Verd, so the table fills up and the run
    // breaks off with seven cards counted.
    for (size_t k = 1; k <= 4; ++k) t.st.Looptijden[k] = 100000;  // no flap opens in time
    t.sim.vulBak(TestMachine::GesorteerdPak());
    modMachine::cmdStartKaartlezen_Click(t.st);
    EXPECT_EQ(1, t.st.FoutStatus);
    EXPECT_EQ("Grootte van dim Verd() niet juist!\r\n\r\nEr wordt afgebroken!", t.meldingen.teksten().value(0));
    EXPECT_EQ(7, t.st.KaartTeller);
    EXPECT_FALSE(t.sim.motorAan());
    EXPECT_EQ(0, t.st.Uitgang[3]);
    EXPECT_EQ((std::array<bool, 4>{}), t.sim.kleppen());
}

}  // namespace modmachine_test
