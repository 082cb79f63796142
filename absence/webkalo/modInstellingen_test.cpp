/*
 * Tests the settings files, the calendar and the checks through their public functions. The tests
 * on files each make their own temporary folder, so none depends on another. Input is written as
 * raw bytes, and some results are compared byte for byte, which fixes the order of the lines, the
 * spelling of the keys and the CR LF line ends.
 */
#include "modInstellingen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace modInstellingen_test {

using namespace webkalo;
using namespace webkalo::modInstellingen;

// Opened without text mode, so that CR LF is compared as it stands. A file that cannot be opened
// gives no bytes, which makes a comparison with expected content fail.
QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(modInstellingen, MomentIniHeenEnTerug) {
    QTemporaryDir d;
    // The lines stand in the order and spelling in which the program writes them; otherwise the
    // comparison of bytes at the end could not hold.
    const QByteArray bestand =
        "Van=2026-01-01\r\nTot=15\r\nchk1=1\r\nchk2=0\r\nchkPook=1\r\nContPers=Anna\r\ntxtb2a=1\r\ntxtb2b=1\r\ntxtb2c=1,2\r\n"
        "txtb2d=2\r\neindtijd=15:30\r\nEadressen=a@club.nl##b@club.nl##\r\n\r\nactemails=01\r\ndagen=000204\r\n"
        "LedenBest=(Gr01-),(Gr02-)\r\nPartnerbest=Gr01-\r\nToonpartner=1\r\n";
    {
        // The block closes the file before it is read; without that the bytes could still be in
        // the buffer.
        QFile f(d.filePath("dinsdag-avond.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bestand);
    }
    KopInstellingen kop;
    const MomentInstellingen m = LeesMomentIni(d.filePath("dinsdag-avond.ini"), kop);
    EXPECT_EQ(kop.kopvakho, 100);  // the empty line 13
    EXPECT_EQ(m.adressen, "a@club.nl\r\nb@club.nl\r\n");
    // Position 1 is the second of the two addresses, the highest that is accepted here.
    EXPECT_EQ(m.actEmails, std::vector<int>({1}));
    EXPECT_EQ(Posities(m.dagen), std::vector<int>({0, 2, 4}));
    EXPECT_EQ(m.chk2, 0);
    // Goes to a name that does not exist yet, so the whole form is written, with the empty line.
    // Over an existing file the settings would be merged.
    ASSERT_TRUE(SchrijfMomentIni(d.filePath("x.ini"), m));
    EXPECT_EQ(Lees(d.filePath("x.ini")), bestand);
}

TEST(modInstellingen, MomentIniStoptBijAdresBuitenDeLijst) {
    QTemporaryDir d;
    {
        QFile f(d.filePath("m.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // No address makes the count 0, so even position 00 is outside the list. Reading stops
        // there and the line with the days is not reached.
        f.write("Eadressen=\r\n\r\nactemails=00\r\ndagen=01\r\n");
    }
    KopInstellingen kop;
    // Not 0 on purpose: the empty line in the file may fill in only an unset height, so 90 has to
    // stay.
    kop.kopvakho = 90;
    const MomentInstellingen m = LeesMomentIni(d.filePath("m.ini"), kop);
    EXPECT_TRUE(m.dagen.isEmpty());
    EXPECT_EQ(kop.kopvakho, 90);
}

TEST(modInstellingen, AfmScriptIni) {
    QTemporaryDir d;
    const QString pad = d.filePath("AfmScript.ini");
    ASSERT_TRUE(SchrijfAfmScriptIni(pad, {7, QStringLiteral("  BC Demo "), 1}));
    EXPECT_EQ(Lees(pad), "Speeldag=7\r\nClubnaam=BC Demo\r\nTooninval=1\r\n");
    const StartInstellingen s = LeesAfmScriptIni(pad);
    EXPECT_EQ(s.speeldag, 7);
    EXPECT_EQ(s.clubnaam, "BC Demo");
    EXPECT_EQ(s.toonInvallers, 1);
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name stands above the bad day (30 is over 24) and is kept; "Tooninval=1" stands below it
    // and stays at 0. The mixed capitals show that keys are read in either case.
    f.write("clubnaam=X\r\nSPEELDAG=30\r\nTooninval=1\r\n");
    f.close();
    const StartInstellingen t = LeesAfmScriptIni(pad);
    EXPECT_EQ(t.clubnaam, "X");
    EXPECT_EQ(t.speeldag, 0);
    EXPECT_EQ(t.toonInvallers, 0);
}

TEST(modInstellingen, IniKopHeenEnTerug) {
    QTemporaryDir d;
    KopInstellingen k;
    VulKopStandaard(k);
    // Both sizes start unset, so step 7 is filled in and gives 10 + 2 * 7.
    EXPECT_EQ(k.kophoog, 24);
    EXPECT_EQ(k.kopback, 65535);
    // Differs from the value of a new struct, so the check below holds only if the colour really
    // went through the file.
    k.kopkleur = 255;
    ASSERT_TRUE(SchrijfIniKop(d.filePath("IniKop.ini"), "dinsdag-avond", " BC Demo", k));
    const QByteArray b = Lees(d.filePath("IniKop.ini"));
    EXPECT_TRUE(b.startsWith("dinsdag-avond\r\nBC Demo\r\nkopvakbr=750\r\nkopvakho=100\r\nkoptekst=BC bridgeclub\r\n"));
    KopInstellingen l;
    LeesIniKop(d.filePath("IniKop.ini"), l);
    EXPECT_EQ(l.kopkleur, 255);
    EXPECT_EQ(l.tekstro, k.tekstro);
    EXPECT_EQ(l.kophoog, 24);
}

// A header size the window cannot offer takes the start value; one it can offer stays.
TEST(modInstellingen, KopmaatBuitenHetBereik) {
    // The limits themselves stay; one step outside them, or the odd height 71, gives 750 and 100.
    // The last pair is 2^32 + 500 and 2^32 + 100: cut to 32 bits both would be allowed sizes, and
    // the width would come out as 500 instead of 750.
    const struct {
        const char* breedte;
        const char* hoogte;
        int b, h;
    } gevallen[] = {{"999", "130", 999, 130}, {"500", "70", 500, 70},   {"5000", "71", 750, 100},
                    {"499", "132", 750, 100}, {"-3", "68", 750, 100},  {"4294967796", "4294967396", 750, 100}};
    for (const auto& g : gevallen) {
        QTemporaryDir d;
        const QString pad = d.filePath("IniKop.ini");
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("dinsdag-avond\r\nBC Demo\r\nkopvakbr=") + g.breedte + "\r\nkopvakho=" + g.hoogte + "\r\n");
        f.close();
        KopInstellingen k;
        LeesIniKop(pad, k);
        VulKopStandaard(k);
        EXPECT_EQ(k.kopvakbr, g.b) << g.breedte;
        EXPECT_EQ(k.kopvakho, g.h) << g.hoogte;
    }
}

TEST(modInstellingen, Adressen) {
    // Three line ends in a row need more than one pass of the replacing, and the two at the end
    // must become one.
    EXPECT_EQ(SchoonAdressen("a@x.nl\r\n\r\n\r\nb@x.nl\r\n\r\n"), "a@x.nl\r\nb@x.nl\r\n");
    EXPECT_EQ(AdresRegels("a@x.nl\r\nb@x.nl\r\n"), QStringList({"a@x.nl", "b@x.nl"}));
    EXPECT_TRUE(SchoonAdressen("  ").isEmpty());
}

TEST(modInstellingen, Speelkalender) {
    // A day in the middle of the month, to show that the list starts from the first.
    const QStringList maanden = Maandlijst(QDate(2025, 1, 17));
    ASSERT_EQ(maanden.size(), 16);
    EXPECT_EQ(maanden.first(), "januari 2025" + QString(40, ' ') + "2025-01-01");
    // January 2025 begins on a Wednesday, so the Thursdays are 2, 9, 16, 23 and 30. The same month
    // twice covers that whole month.
    const QStringList k = MaakSpeelkalender("donderdag", QDate(2025, 1, 1), QDate(2025, 1, 1));
    EXPECT_EQ(k.first(), "donderdag 2 januari 2025" + QString(40, ' ') + "20250102");
    EXPECT_EQ(k.size(), 5);
    // 1 March 2025 is itself a Saturday, so the first day must count. The part "-middag" must not
    // get in the way of finding the weekday.
    const QStringList z = MaakSpeelkalender("zaterdag-middag", QDate(2025, 3, 1), QDate(2025, 3, 1));
    EXPECT_EQ(z.first().right(8), "20250301");
    EXPECT_EQ(z.last().right(8), "20250329");
    // Six years hold over 300 Tuesdays; the list stops at 82.
    EXPECT_EQ(MaakSpeelkalender("dinsdag", QDate(2025, 1, 1), QDate(2031, 1, 1)).size(), 82);
    EXPECT_TRUE(MaakSpeelkalender("dinsdag", QDate(2025, 5, 1), QDate(2025, 1, 1)).isEmpty());
}

// A closing time with a colon or, as Dutch writes it, a dot, with one or two digits for the
// hour and "uur" behind it or not; the script's form has two digits each and a colon.
TEST(modInstellingen, Eindtijd) {
    const QString schrijfwijze = QStringLiteral("De schrijfwijze is niet juist!\r\n\r\nEnkele voorbeelden: 09:00, 15:00, 18:35.");
    struct Geval {
        const char* in;
        QString melding, vorm;
    };
    const Geval gevallen[] = {
        {"15:30", "", "15:30"},          {"17.00", "", "17:00"},        {" 17.00 ", "", "17:00"},
        {"9:30", "", "09:30"},           {"9.30", "", "09:30"},         {"17.00 uur", "", "17:00"},
        {"00.00", "", "00:00"},          {"23.59", "", "23:59"},
        {"24:00", "Het maximum is 23 uur!", ""},  {"24.00", "Het maximum is 23 uur!", ""},
        {"12:60", "Het maximum is 59 minuten!", ""}, {"12.60", "Het maximum is 59 minuten!", ""},
        // Not a time: the seconds or a second number behind it, a comma, no separator, nothing.
        {"12:3456", schrijfwijze, ""},   {"17,00", schrijfwijze, ""},   {"1700", schrijfwijze, ""},
        {"17.0", schrijfwijze, ""},      {"17..00", schrijfwijze, ""},  {"", schrijfwijze, ""}};
    // Each text goes through both functions, so a message and an empty form must go together, as
    // must no message and a form of two times two digits.
    for (const Geval& g : gevallen) {
        EXPECT_EQ(ControleerEindtijd(g.in), g.melding) << g.in;
        EXPECT_EQ(EindtijdVorm(g.in), g.vorm) << g.in;
    }
}

TEST(modInstellingen, Keuzevakken) {
    const QStringList groepen{"1  (Gr01-)", "2  (Gr02-)", "3  (Gr03-)"};
    // Group 2 is the one not ticked; the cases below use it for the message about a group not
    // selected.
    const std::vector<bool> vink{true, false, true};
    EXPECT_EQ(AangevinkteGroepen(groepen, vink), "#001#003");
    auto f = ControleerVakBijVerlaten(0, "1,2", "#001#003");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->melding, "In vak 'naam1' mag slechts 1 groep gebruikt worden!");
    EXPECT_FALSE(f->waarschuwing);
    f = ControleerVakBijVerlaten(2, "1,2", "#001#003");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->melding, "Groep 2 is niet geselecteerd in bovenstaande lijst!");
    // The zero in front makes no difference, but the empty item between two commas in the next
    // case does.
    EXPECT_FALSE(ControleerVakBijVerlaten(3, "03", "#001#003"));
    EXPECT_TRUE(ControleerVakBijVerlaten(3, "1,,3", "#001#003"));

    // The second box holds no group number, yet gives no fault: partner display puts "1" in it
    // before it would be checked. The first fault is then the empty fourth box.
    std::array<QString, 4> vakken{"1", "anders", "1,3", ""};
    f = ControleerKeuzevakken(vakken, true, groepen, vink, "Gr01-");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->vak, 3);
    EXPECT_TRUE(f->melding.startsWith("Alle vakken moeten voorzien zijn van een groepsnummer!"));
    EXPECT_EQ(vakken[1], "1");
    vakken = {"1", "", "3", "1"};
    // Group 1 is ticked, but the partner file stands at the third entry, so the first box does not
    // fit it.
    f = ControleerKeuzevakken(vakken, true, groepen, vink, "Gr03-");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->melding, "De groep in vak 'naam1' komt niet overeen met de PARTNERgroep!");
    vakken = {"1,2", "1", "1", "1"};
    EXPECT_EQ(ControleerKeuzevakken(vakken, false, groepen, vink, "")->melding,
              "In vak 'naam1' mag slechts 1 ledengroep gebruikt worden!");
    // Group 2 is not ticked, so the comparison with the partner file is passed over and the
    // message about the selection comes, though that file belongs to another group.
    vakken = {"2", "1", "1", "1"};
    EXPECT_EQ(ControleerKeuzevakken(vakken, true, groepen, vink, "Gr03-")->melding,
              "Groep 2 is niet geselecteerd in bovenstaande lijst!");
    // Without partner display the second box keeps its own text and may hold more than one group.
    vakken = {"1", "1,3", "3", "1"};
    EXPECT_FALSE(ControleerKeuzevakken(vakken, false, groepen, vink, ""));
}

// Over a header file that is there, the moment and the club's name head it as Webkalo holds
// them, the key it does not know stays where it stood, and the settings the file lacks follow.
TEST(modInstellingen, IniKopOverEenBestaandBestand) {
    QTemporaryDir d;
    const QString pad = d.filePath("IniKop.ini");
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dinsdag-avond\r\nBC Oud\r\nkopvakbr=600\r\nEXTRA=x\r\n");
    }
    KopInstellingen k;
    LeesIniKop(pad, k);
    // Must be taken before the save. It holds just the width, the only known key in the file; the
    // other settings are not in it and so are written.
    const QStringList gelezen = IniKopZoalsGelezen(pad);
    k.koptekst = QStringLiteral("Nieuw");
    ASSERT_TRUE(SchrijfIniKop(pad, "dinsdag-avond", " BC Nieuw ", k, gelezen));
    // The width was not changed and keeps its place. The height was 0 and is written as 100, while
    // the font and the other texts stay empty because VulKopStandaard was not called.
    EXPECT_EQ(Lees(pad), "dinsdag-avond\r\nBC Nieuw\r\nkopvakbr=600\r\nEXTRA=x\r\nkopvakho=100\r\nkoptekst=Nieuw\r\n"
                         "kopfont=\r\nkopkleur=0\r\nkophoogi=0\r\nkophoog=0\r\nkopvet=0\r\nkopback=0\r\nkopverti=0\r\n"
                         "kopvert=0\r\ntekstlo=\r\ntekstro=\r\nlogofile=\r\nlogomarge=0\r\nlogojn=0\r\n");
}

}  // namespace modInstellingen_test
