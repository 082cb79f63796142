#include "modImportNBB.h"

#include "AccessBestand.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modimportnbb_test {

using namespace rosterix;
namespace imp = rosterix::modImportNBB;

namespace {

void ImpSchrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

void ImpLid(Staat& st, const char* key, const char* groep, const char* nbbnr, const char* achter = "Oud") {
    Rij r{};
    r[kNr] = QString::number(st.SpelerTabel.size() + 1);
    r[kKey] = QString::fromLatin1(key);
    r[kGroep] = QString::fromLatin1(groep);
    r[kNBBnr] = QString::fromLatin1(nbbnr);
    r[kAchternaam] = QString::fromLatin1(achter);
    r[kAdres] = QStringLiteral("Oude straat 1");
    r[kDiv1] = QStringLiteral("blijft");
    st.SpelerTabel.push_back(r);
}

const QString kImpCsvRegel = QStringLiteral("1234567;V;Anna;A.;van;Berg;Dorpsstraat 1;1234 AB;Demodorp;0101-123456;;Nederland");

}  // namespace

TEST(modImportNBB, CsvRegelMetEnZonderKeuzes) {
    EXPECT_EQ("Anna,van,Berg,,,,,,,V,1234567", *imp::ImportRegel(kImpCsvRegel, {}));
    EXPECT_EQ("Anna,van,Berg,Dorpsstraat 1,1234 AB,Demodorp,0101-123456,,Nederland,V,1234567",
              *imp::ImportRegel(kImpCsvRegel, {true, true, true}));
    // Gender words other than exactly M or V give no gender; code 255 before the number goes.
    EXPECT_TRUE(imp::ImportRegel("1;v;A;;;B", {})->endsWith(",,1"));
    EXPECT_TRUE(imp::ImportRegel("1;Vrouw;A;;;B", {})->endsWith(",,1"));
    EXPECT_TRUE(imp::ImportRegel(QString(QChar(0xFF)) + "42;M;A;;;B", {})->endsWith(",M,42"));
    EXPECT_TRUE(imp::ImportRegel(";M;A;;;B", {})->endsWith(",M,"));
    // A comma inside a value keeps the item at 11 fields.
    const QString komma = *imp::ImportRegel("7;M;Jan, Piet;;;Bos", {});
    EXPECT_EQ(11, komma.split(u',').size());
    EXPECT_TRUE(komma.startsWith("Jan_ Piet,"));
    // Six columns do for the fixed fields, not with the address chosen.
    EXPECT_TRUE(imp::ImportRegel("1;M;A;;;B", {}).has_value());
    EXPECT_FALSE(imp::ImportRegel("1;M;A;;;B", {true, false, false}).has_value());
    EXPECT_FALSE(imp::ImportRegel("1;M;A;;B", {}).has_value());
}

// Every line is a member but the export's mark line and the empty ones: an "=" in a value (an
// e-mail address, a street) is the member's own.
TEST(modImportNBB, CsvTekstLeestElkeRegelBehalveHetMerk) {
    QStringList items;
    ASSERT_TRUE(imp::LeesLedenCsv("Import=Speler\r\n" + kImpCsvRegel + "\r\n  \r\n2;M;B;;;C;x=y\r\n", {}, items));
    EXPECT_EQ((QStringList{"Anna,van,Berg,,,,,,,V,1234567", "B,,C,,,,,,,M,2"}), items);
    EXPECT_FALSE(imp::LeesLedenCsv(kImpCsvRegel + "\r\n1;M;A\r\n" + kImpCsvRegel, {}, items));
    EXPECT_EQ(1, items.size());  // the items before the short line stay
}

// The federation's member CSV as a spreadsheet saves it again: its fields quoted (a quote
// inside doubled, a ";" inside the value's own), blanks and tabs around the fields, "=" in an
// e-mail address, lines of separators only where a line was empty. Six members, each read
// whole, the gender after "V " too.
TEST(modImportNBB, CsvUitEenRekenblad) {
    const QString tekst =
        "Import=Speler\r\n"
        "\"1234567\";\"V\";\"Anna\";\"A.\";\"van\";\"Berg\";\"Dorpsstraat 1\";\"1234 AB\";\"Demodorp\";\"0101-123456\";\"\";\"Nederland\"\r\n"
        "1234568 ;V ; Bea\t;B.; ;Smit ;Kerkweg 2;1234 AC;Demodorp;;bea=smit@voorbeeld.nl;Nederland \r\n"
        ";;;;;;;;;;;\r\n"
        "\"1234569\";\"M\";\"Jan \"\"Sjaak\"\"\";\"J.\";\"de\";\"Wit; jr.\";\"\";\"\";\"\";\"\";\"jan@x.nl\";\"\"\r\n"
        "1234570;M;Piet;P.;;Vos;Laan=1;;;;;\r\n"
        " 1234571 ; V ;Els;E.;;Bos;;;;;;\r\n"
        "1234572;M;Kees;K.;;Dam;;;;;kees@x.nl?a=b;\r\n"
        ";;;;;;;;;;;\r\n;;;;;;;;;;;\r\n";
    QStringList items;
    ASSERT_TRUE(imp::LeesLedenCsv(tekst, {true, true, true}, items));
    EXPECT_EQ((QStringList{"Anna,van,Berg,Dorpsstraat 1,1234 AB,Demodorp,0101-123456,,Nederland,V,1234567",
                           "Bea,,Smit,Kerkweg 2,1234 AC,Demodorp,,bea=smit@voorbeeld.nl,Nederland,V,1234568",
                           "Jan \"Sjaak\",de,Wit; jr.,,,,,jan@x.nl,,M,1234569",
                           "Piet,,Vos,Laan=1,,,,,,M,1234570",
                           "Els,,Bos,,,,,,,V,1234571",
                           "Kees,,Dam,,,,,kees@x.nl?a=b,,M,1234572"}),
              items);
    EXPECT_EQ((QStringList{"1234567", "V", "a;b", "x"}), imp::CsvVelden("\"1234567\" ; V\t;\"a;b\";x"));
}

// Letters the member file (Windows-1252) cannot hold take the nearest letter it holds, and
// each member they changed is named once for the file; letters it holds stay without a word.
// A letter with no near letter is left out ("😀"), a name in another script takes its Latin
// spelling ("Иван Петров" is "Ivan Petrov"), but a name part of which no sign comes near a
// letter is kept as read and said so, never emptied.
TEST(modImportNBB, LettersBuitenWindows1252) {
    QStringList items{QString::fromUtf8("Łukasz,,Kowalczyk,,,,,,,M,1001"), QString::fromUtf8("Agnieszka,,Wiśniewska,,,,,,,V,1002"),
                      QString::fromUtf8("Đorđe,,Petrović,Łódźweg 1,,,,,,M,1003"), QString::fromUtf8("Zoë,van der,Groß,,,,,,,V,1004"),
                      QString::fromUtf8("Ayşe,,Çelik,,,,,,,V,1005"), QString::fromUtf8("Jan,,Jansen,,,,,,,M,1006"),
                      QString::fromUtf8("Ingrid 😀,,Bakker,,,,,,,V,1007"), QString::fromUtf8("Иван,,Петров,,,,,,,M,1008"),
                      QString::fromUtf8("☺,,☻,,,,,,,M,1009")};
    tlm::Cp1252Aanpassingen aangepast;
    const auto bewaard = imp::MaakPassendVoorCp1252(items, u',', 0, 1, 2, 10, "Leden.csv", aangepast);
    imp::ZetBewaardeNamen(items, bewaard);
    EXPECT_EQ((QStringList{"Lukasz,,Kowalczyk,,,,,,,M,1001", "Agnieszka,,Wisniewska,,,,,,,V,1002",
                           QString::fromUtf8("Dorde,,Petrovic,Lódzweg 1,,,,,,M,1003"), QString::fromUtf8("Zoë,van der,Groß,,,,,,,V,1004"),
                           QString::fromUtf8("Ayse,,Çelik,,,,,,,V,1005"), "Jan,,Jansen,,,,,,,M,1006",
                           "Ingrid,,Bakker,,,,,,,V,1007", "Ivan,,Petrov,,,,,,,M,1008", QString::fromUtf8("☺,,☻,,,,,,,M,1009")}),
              items);
    tlm::TestMeldingen m;
    EXPECT_TRUE(tlm::ZegAanpassingen(m, aangepast));
    ASSERT_EQ(m.teksten().size(), 1);
    EXPECT_EQ(m.teksten()[0].toStdString(),
              (tlm::AanpassingenInleiding() + "\r\n\r\nLeden.csv:"
               "\r\n    'Łukasz Kowalczyk' wordt 'Lukasz Kowalczyk'"
               "\r\n    'Agnieszka Wiśniewska' wordt 'Agnieszka Wisniewska'"
               "\r\n    'Đorđe Petrović' wordt 'Dorde Petrovic', 'Łódźweg 1' wordt 'Lódzweg 1'"
               "\r\n    'Ayşe Çelik' wordt 'Ayse Çelik'"
               "\r\n    'Ingrid 😀 Bakker' wordt 'Ingrid Bakker' ('😀' weggelaten: daar lijkt geen letter op)"
               "\r\n    'Иван Петров' wordt 'Ivan Petrov'"
               "\r\n    '☺ ☻' blijft zoals het is: geen letter van de naam lijkt op een letter die het spelerbestand kan "
               "bewaren. Typ de naam opnieuw in het ledenoverzicht; tot dan kan het spelerbestand niet worden opgeslagen.")
                  .toStdString());
    // The same file imported again in this run says nothing new.
    QStringList nogEens{QString::fromUtf8("Łukasz,,Kowalczyk,,,,,,,M,1001")};
    tlm::Cp1252Aanpassingen tweede;
    static_cast<void>(imp::MaakPassendVoorCp1252(nogEens, u',', 0, 1, 2, 10, "Leden.csv", tweede));
    EXPECT_FALSE(tlm::ZegAanpassingen(m, tweede));
    EXPECT_EQ(m.teksten().size(), 1);
    // The converted lines of an XML export: the number in column 0, the name in columns 2, 4
    // and 5; a kept name goes back into the item made of its line (number in field 10).
    QStringList regels{QString::fromUtf8("1001;M;Łukasz;Ł.;;Kowalczyk;;;;;;;;;;;"), QString::fromUtf8("1008;M;Иван;И.;;Петров;;;;;;;;;;;"),
                       QString::fromUtf8("1009;M;☺;☺.;;☻;;;;;;;;;;;")};
    tlm::Cp1252Aanpassingen xml;
    const auto x = imp::MaakPassendVoorCp1252(regels, u';', 2, 4, 5, 0, "Club.xml", xml);
    EXPECT_EQ(regels, (QStringList{"1001;M;Lukasz;L.;;Kowalczyk;;;;;;;;;;;", "1008;M;Ivan;I.;;Petrov;;;;;;;;;;;", "1009;M;;.;;;;;;;;;;;;;"}));
    QStringList uitXml{"Lukasz,,Kowalczyk,,,,,,,M,1001", "Ivan,,Petrov,,,,,,,M,1008", ",,,,,,,,,M,1009"};
    imp::ZetBewaardeNamen(uitXml, x);
    EXPECT_EQ(uitXml, (QStringList{"Lukasz,,Kowalczyk,,,,,,,M,1001", "Ivan,,Petrov,,,,,,,M,1008", QString::fromUtf8("☺,,☻,,,,,,,M,1009")}));
}

TEST(modImportNBB, SubgroepEnTijdelijkBestand) {
    EXPECT_EQ("Club", imp::Subgroep("Club 20170125.xml"));
    EXPECT_EQ("Club", imp::Subgroep("Club.csv"));
    EXPECT_EQ("Club", imp::Subgroep("Club 30.csv"));
    TestStaat t;
    EXPECT_EQ(t.pad("Club Temp-NBBXMLtoCSV.csv"), imp::TempCsvPad(t.st, "Club"));
    const QString raar = imp::TempCsvPad(t.st, "../a/b");
    EXPECT_EQ(t.map.path(), QFileInfo(raar).absolutePath());
}

TEST(modImportNBB, BestandenPerBron) {
    TestStaat t;
    const QString m = t.pad("Docs/NBB4-Leden");
    ImpSchrijf(m + "/Vier.XML", "<ReportableMembersList><Members><ReportableMember><LeagueId>1</LeagueId>"
                                "</ReportableMember></Members></ReportableMembersList>");
    ImpSchrijf(m + "/Drie.xml", "<ReportableMembersList><Members><ReportableMember><A/></ReportableMember>"
                                "</Members></ReportableMembersList>");
    ImpSchrijf(m + "/Ander.xml", "<iets/>");
    ImpSchrijf(m + "/Leden.Csv", "Import=Speler\r\n1;M;A;;;B\r\n");
    ImpSchrijf(m + "/Los.csv", "1;M;A;;;B\r\n");
    EXPECT_EQ(QStringList{"Vier.XML"}, imp::BestandenVoorBron(m, imp::Bron::XmlR4));
    EXPECT_EQ(QStringList{"Drie.xml"}, imp::BestandenVoorBron(m, imp::Bron::XmlR3));
    EXPECT_EQ(QStringList{"Leden.Csv"}, imp::BestandenVoorBron(m, imp::Bron::Csv));
    EXPECT_TRUE(imp::BestandenVoorBron(t.pad("weg"), imp::Bron::Csv).isEmpty());
}

TEST(modImportNBB, XmlNBBR4EnNBBR3) {
    TestStaat t;
    ImpSchrijf(t.pad("v4.xml"),
               "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<ReportableMembersList><Name>Vrijdag</Name><Members>"
               "<ReportableMember><Achternaam>Partner van lid 12</Achternaam><LeagueId>\xFF" "0012</LeagueId>"
               "<Geslacht>Female</Geslacht><Voornaam>Ren\xE9</Voornaam><voornaam>fout</voornaam>"
               "<Telefoon1>111</Telefoon1><Telefoon2>  </Telefoon2><Email>r@x.nl</Email></ReportableMember>"
               "<ReportableMember><Achternaam>Bos</Achternaam><Geslacht>unknown</Geslacht>"
               "<Telefoon1>111</Telefoon1><Telefoon2>222</Telefoon2></ReportableMember>"
               "</Members></ReportableMembersList>");
    QString naam;
    const auto r4 = imp::XmlNaarCsv(t.pad("v4.xml"), imp::XmlSoort::NBBR4, naam);
    ASSERT_TRUE(r4);
    EXPECT_EQ("Vrijdag", naam);
    EXPECT_EQ((QStringList{QString::fromUtf8("0012;V;René;;;Partner_van_lid_12;;;;111;r@x.nl;;;;;;"),
                           ";;;;;Bos;;;;222;;;;;;;"}),
              *r4);
    // The CSV reader takes the converted lines.
    QStringList items;
    ASSERT_TRUE(imp::LeesLedenCsv(r4->join("\r\n"), {false, true, true}, items));
    EXPECT_EQ(QString::fromUtf8("René,,Partner_van_lid_12,,,,111,r@x.nl,,V,0012"), items[0]);

    ImpSchrijf(t.pad("v3.xml"), "<ReportableMembersList><Name>Oud</Name><Members><ReportableMember>"
                                "<a>Smit</a><b>Laan 1</b><c/><d>77</d><e>s@x.nl</e><f/><zz>MAN</zz><h/>"
                                "<i>Dorp</i><j>1234 AB</j><k>555</k><l></l><m>de</m><n>J.</n><o>Jan</o><p>weg</p>"
                                "</ReportableMember><ReportableMember><a>Kort</a></ReportableMember></Members>"
                                "</ReportableMembersList>");
    const auto r3 = imp::XmlNaarCsv(t.pad("v3.xml"), imp::XmlSoort::NBBR3, naam);
    ASSERT_TRUE(r3);
    EXPECT_EQ((QStringList{"77;M;Jan;J.;de;Smit;Laan 1;1234 AB;Dorp;555;s@x.nl;;;;;;", ";;;;;Kort;;;;;;;;;;;"}), *r3);

    ImpSchrijf(t.pad("kapot.xml"), "<ReportableMembersList><Name>X</Name><Members>");
    EXPECT_FALSE(imp::XmlNaarCsv(t.pad("kapot.xml"), imp::XmlSoort::NBBR4, naam));
    EXPECT_EQ("", naam);
    ImpSchrijf(t.pad("leeg.xml"), "<ReportableMembersList><Name>L</Name><Members/></ReportableMembersList>");
    EXPECT_TRUE(imp::XmlNaarCsv(t.pad("leeg.xml"), imp::XmlSoort::NBBR4, naam)->isEmpty());
}

TEST(modImportNBB, MembersMdbLijstEnLeden) {
    platform::GeheugenAccess db;
    platform::AccessTabel best{"ledenbestanden", {"id", "bestandsnaam"}, {{"7", "Club"}, {"1234", "Groot bestand"}}};
    platform::AccessTabel leden{
        "leden",
        {"voornaam", "tussenvoegsel", "voorletters", "achternaam", "bestand", "telefoon1", "telefoon2", "email",
         "geslacht", "bondsnummer", "adres", "postcode", "plaats", "land", "status"},
        {{"Piet", "", "P.", "Zee", "7", "1", "", "", "Man", "9", "", "", "", "NL", "Lid"},
         {"Ans", "de", "A.", "Bos", "7", "1", "2", "", "vrouw", "8", "", "", "", "NL", "Lid"},
         {"Dood", "", "", "Weg", "7", "", "", "", "Man", "5", "", "", "", "", "Overleden"},
         {"Geen", "", "", "", "7", "", "", "", "Man", "4", "", "", "", "", "Lid"},
         {"Ander", "", "", "Groot", "1234", "", "", "", "niet bekend", "3", "", "", "", "", "Lid"}}};
    db.tabelLijst = {best, leden};
    const auto lijst = imp::MdbLedenbestanden(db);
    ASSERT_TRUE(lijst);
    EXPECT_EQ("Club" + QString(50, u' ') + "007", (*lijst)[0]);
    EXPECT_EQ(7, imp::MdbId((*lijst)[0]));
    EXPECT_EQ(1234, imp::MdbId((*lijst)[1]));  // the whole id, not its last three digits
    EXPECT_EQ("Club", imp::Subgroep((*lijst)[0]));
    const auto regels = imp::MdbNaarCsv(db, 7);
    ASSERT_TRUE(regels);
    EXPECT_EQ((QStringList{"8;V;Ans;A.;de;Bos;;;;2;;;;;;;", "9;M;Piet;P.;;Zee;;;;1;;;;;;;"}), *regels);
    EXPECT_EQ(QStringList{"3;;Ander;;;Groot;;;;;;;;;;;"}, *imp::MdbNaarCsv(db, 1234));
    EXPECT_FALSE(imp::MdbNaarCsv(db, 99));
    platform::GeheugenAccess leeg;
    leeg.tabelLijst = {platform::AccessTabel{"ledenbestanden", {"id", "bestandsnaam"}, {}}};
    EXPECT_FALSE(imp::MdbLedenbestanden(leeg));
}

TEST(modImportNBB, VerversenEnToevoegen) {
    TestStaat t;
    ImpLid(t.st, "100001", "Gr05-", "0012345");
    ImpLid(t.st, "100002", "Gr01-", "777");       // another group: untouched
    ImpLid(t.st, "100003", "Gr05-", "12345");      // the same number later: not refreshed
    t.st.HoogsteKey = 0;
    const QStringList items = {
        "Jan,,Smit,,,,,,,M,12345",     // refreshes the first with 0012345 (leading zero ignored)
        "Jan2,,Smit,,,,,,,M,12345",    // twice, present: refreshed again
        " Piet , de ,Bos,,,,,,,M,777", // new in Gr05-
        "Piet,,Bos,,,,,,,M,777",       // twice, new: skipped and listed
        "Geen,,Nummer,,,,,,,V,",       // no number
    };
    const auto u = imp::Importeer(t.st, items, "Vrijdag");
    EXPECT_EQ(2, u.ververst);
    EXPECT_EQ(1, u.toegevoegd);
    EXPECT_EQ(QStringList{"Geen,,Nummer,,,,,,,V,"}, u.nietVerwerkt);
    EXPECT_EQ(QStringList{"Piet,,Bos,,,,,,,M,777"}, u.overgeslagen);
    const Rij& eerste = t.st.SpelerTabel[0];
    EXPECT_EQ("Jan2", eerste[kVoornaam]);
    EXPECT_EQ("Oude straat 1", eerste[kAdres]);  // an empty item field keeps the member's
    EXPECT_EQ("blijft", eerste[kDiv1]);
    EXPECT_EQ("VRIJDAG", eerste[kNBBgr]);
    EXPECT_EQ("0012345", eerste[kNBBnr]);
    EXPECT_EQ("Oud", t.st.SpelerTabel[1][kAchternaam]);
    EXPECT_EQ("Oud", t.st.SpelerTabel[2][kAchternaam]);
    ASSERT_EQ(4u, t.st.SpelerTabel.size());
    const Rij& nieuw = t.st.SpelerTabel[3];
    EXPECT_EQ("100001", nieuw[kKey]);  // HoogsteKey 0 gives 100001
    EXPECT_EQ("4", nieuw[kNr]);
    EXPECT_EQ("Gr05-", nieuw[kGroep]);
    EXPECT_EQ("Piet", nieuw[kVoornaam]);
    EXPECT_EQ("de", nieuw[kTusv]);
    EXPECT_EQ("777", nieuw[kNBBnr]);
    EXPECT_TRUE(imp::TellingTekst(u).startsWith(
        "Aantal spelers geupdate (ververst): 2\r\nAantal nieuwe spelers toegevoegd: 1\r\nAantal spelers niet verwerkt: 1"));
}

// Whether a refresh changes a member's field: the field's box ticked or not, and the source
// holding the field or not (the NBBR-4 XML export has no country; a member's empty e-mail
// in the export is a field the source does not hold for him).
struct VerversGeval {
    const char* bron;  // "csv" or "xml"
    bool naw, tel, email;
    int kolom;
    const char* verwacht;
};

class VerversVeld : public ::testing::TestWithParam<VerversGeval> {};

TEST_P(VerversVeld, AlleenWatDeBronGeeftVeranderd) {
    const VerversGeval g = GetParam();
    TestStaat t;
    Rij r{};
    r[kNr] = "1";
    r[kKey] = "100001";
    r[kGroep] = "Gr05-";
    r[kVoornaam] = "Mar";
    r[kAchternaam] = "Peters";
    r[kTelef] = "oud-tel";
    r[kEmail] = "oud@mail";
    r[kAdres] = "Oud 1";
    r[kPostc] = "9999 ZZ";
    r[kPlaats] = "Oudorp";
    r[kLand] = "Belgie";
    r[kMV] = "V";
    r[kNBBnr] = "3234507";
    t.st.SpelerTabel.push_back(r);
    QString tekst;
    if (QByteArray(g.bron) == "csv") {
        tekst = "Import=Speler\r\n3234507;V;Marit;M.;;Peters;Molenweg 8;1235 XY;Buurdorp;0102-333333;;Nederland\r\n";
    } else {
        ImpSchrijf(t.pad("Vrijdag.xml"),
                   "<ReportableMembersList><Name>Vrijdag</Name><Members><ReportableMember><LeagueId>3234507</LeagueId>"
                   "<Geslacht>Female</Geslacht><Voornaam>Marit</Voornaam><Voorletters>M.</Voorletters><Tussenvoegsel>"
                   "</Tussenvoegsel><Achternaam>Peters</Achternaam><Adres>Molenweg 8</Adres><Postcode>1235 XY</Postcode>"
                   "<Plaats>Buurdorp</Plaats><Telefoon1>0102-333333</Telefoon1><Telefoon2></Telefoon2><Email></Email>"
                   "</ReportableMember></Members></ReportableMembersList>");
        QString naam;
        const auto regels = imp::XmlNaarCsv(t.pad("Vrijdag.xml"), imp::XmlSoort::NBBR4, naam);
        ASSERT_TRUE(regels);
        tekst = regels->join("\r\n");
    }
    QStringList items;
    ASSERT_TRUE(imp::LeesLedenCsv(tekst, {g.naw, g.tel, g.email}, items));
    const auto u = imp::Importeer(t.st, items, "Vrijdag");
    EXPECT_EQ(1, u.ververst);
    ASSERT_EQ(1u, t.st.SpelerTabel.size());
    EXPECT_EQ(QString::fromUtf8(g.verwacht), t.st.SpelerTabel[0][g.kolom]);
    EXPECT_EQ("Marit", t.st.SpelerTabel[0][kVoornaam]);  // the name always comes from the source
    EXPECT_EQ("VRIJDAG", t.st.SpelerTabel[0][kNBBgr]);
}

INSTANTIATE_TEST_SUITE_P(
    AangevinktEnInDeBron, VerversVeld,
    ::testing::Values(
        // ticked, held: taken from the source
        VerversGeval{"csv", true, false, false, kAdres, "Molenweg 8"}, VerversGeval{"csv", true, false, false, kLand, "Nederland"},
        VerversGeval{"xml", true, false, false, kPlaats, "Buurdorp"}, VerversGeval{"xml", false, true, false, kTelef, "0102-333333"},
        // unticked, held: kept
        VerversGeval{"csv", false, false, false, kAdres, "Oud 1"}, VerversGeval{"csv", false, false, false, kLand, "Belgie"},
        VerversGeval{"xml", false, false, false, kPostc, "9999 ZZ"}, VerversGeval{"xml", false, false, true, kTelef, "oud-tel"},
        // ticked, not held: kept (no country in the XML export, no e-mail for this member)
        VerversGeval{"xml", true, false, false, kLand, "Belgie"}, VerversGeval{"xml", false, false, true, kEmail, "oud@mail"},
        VerversGeval{"csv", false, false, true, kEmail, "oud@mail"},
        // unticked, not held: kept
        VerversGeval{"xml", false, false, false, kLand, "Belgie"}, VerversGeval{"csv", false, false, false, kEmail, "oud@mail"}));

TEST(modImportNBB, VerversenZonderAchternaamHoudtDeNaam) {
    TestStaat t;
    ImpLid(t.st, "100001", "Gr05-", "55", "Bos");
    t.st.SpelerTabel[0][kVoornaam] = "Els";
    const auto u = imp::Importeer(t.st, {",,,,,,,,,V,55"}, "Club");
    EXPECT_EQ(1, u.ververst);
    EXPECT_EQ("Els", t.st.SpelerTabel[0][kVoornaam]);
    EXPECT_EQ("Bos", t.st.SpelerTabel[0][kAchternaam]);
    EXPECT_EQ("V", t.st.SpelerTabel[0][kMV]);
}

TEST(modImportNBB, GeenSleutelsMeerOver) {
    TestStaat t;
    t.st.HoogsteKey = HoogsteBruikbareKey - 1;
    const auto u = imp::Importeer(t.st, {"A,,B,,,,,,,M,1", "C,,D,,,,,,,M,2", "E,,F,,,,,,,M,3"}, "X");
    EXPECT_EQ(1, u.toegevoegd);
    EXPECT_EQ(2, u.overgeslagen.size());
    EXPECT_EQ(1u, t.env.meldingen.getoond.size());
}

}  // namespace modimportnbb_test
