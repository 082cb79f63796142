#include "Instellingbestand.h"

#include "Bestanden.h"
#include "Tekst.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace instellingbestand_test {

using namespace tlm;

TEST(Instellingbestand, SleutelOpHoofdletterbegin) {
    EXPECT_EQ("BC Zuid", *SleutelWaarde("clubn=BC Zuid", "CLUBN="));
    EXPECT_EQ("a=b", *SleutelWaarde("X=a=b", "X="));
    EXPECT_FALSE(SleutelWaarde("CLUB=1", "CLUBN=").has_value());
    EXPECT_EQ("2", *ZoekInstelling({"A=1", "B=2", "B=3"}, "B="));
    EXPECT_FALSE(ZoekInstelling({"A=1"}, "C=").has_value());
}

TEST(Instellingbestand, EigenRegelsOpHunPlaats) {
    // Own keys in place (any case), a second line of a key goes, the others stay in order,
    // a key the file lacks goes at the end.
    EXPECT_EQ(VervangEigenRegels({"; opmerking", "speeld=3", "ZOOM=0", "SPEELD=4", "", "X=1"}, {"SPEELD=9", "GEENVS=1"}),
              QStringList({"; opmerking", "SPEELD=9", "ZOOM=0", "", "X=1", "GEENVS=1"}));
    EXPECT_EQ(VervangEigenRegels({}, {"A=1", "B="}), QStringList({"A=1", "B="}));
    // "AB=" is another key than "A=".
    EXPECT_EQ(VervangEigenRegels({"AB=5", "A=0"}, {"A=1"}), QStringList({"AB=5", "A=1"}));
}

// A value is the text after the first "=" without the blanks and tabs at its ends; the blanks
// inside stay.
TEST(Instellingbestand, WaardeZonderBlanksAanDeEinden) {
    const struct {
        const char* regel;
        const char* waarde;
    } gevallen[] = {
        {"ACTZIT=Demo dinsdag ", "Demo dinsdag"}, {"CHK1=Ja\t", "Ja"},  {"CLUBNA= \tDe  Demo \t ", "De  Demo"},
        {"X=a = b", "a = b"},                     {"LEEG=", ""},         {"zonder teken ", "zonder teken"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(InstellingWaarde(QString::fromUtf8(g.regel)), QString::fromUtf8(g.waarde)) << g.regel;
    EXPECT_EQ("Demo dinsdag", *SleutelWaarde("actzit=Demo dinsdag\t", "ACTZIT="));
}

// Writing a program's own lines over a file keeps the lines it has no key for, where they were.
TEST(Instellingbestand, SchrijfEigenRegelsHoudtDeRest) {
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath("Quellor.ini");
    ASSERT_TRUE(SchrijfAtomair(pad, QByteArray("; club\r\nSPEELD=3\r\nNIEUW=ja\r\n\r\nZOOM=2\r\n \t \r\n\x1a")));
    ASSERT_TRUE(SchrijfEigenRegels(pad, {"SPEELD=7", "GEENVS=1"}));
    EXPECT_EQ(LeesBestand(pad), QByteArray("; club\r\nSPEELD=7\r\nNIEUW=ja\r\n\r\nZOOM=2\r\nGEENVS=1\r\n"));
    // A file that is not there gets the own lines alone.
    const QString nieuw = map.filePath("Nieuw.ini");
    ASSERT_TRUE(SchrijfEigenRegels(nieuw, {"A=1", "B="}));
    EXPECT_EQ(LeesBestand(nieuw), QByteArray("A=1\r\nB=\r\n"));
    // A file that holds these lines already is not written again (its LF line ends stay).
    ASSERT_TRUE(SchrijfAtomair(nieuw, QByteArray("A=1\nB=\n")));
    ASSERT_TRUE(SchrijfEigenRegels(nieuw, {"A=1", "B="}));
    EXPECT_EQ(LeesBestand(nieuw), QByteArray("A=1\nB=\n"));
    ASSERT_TRUE(SchrijfEigenRegels(nieuw, {"A=2", "B="}));
    EXPECT_EQ(LeesBestand(nieuw), QByteArray("A=2\r\nB=\r\n"));
}

// What a save puts onto a settings file that another wrote meanwhile: only the keys changed
// here; the keys changed there stay; a key both changed is said, with the value kept; unknown
// keys and lines of no key stay where they are.
TEST(Instellingbestand, EigenWijzigingenOpWatErNuStaat) {
    const struct {
        const char* wat;
        QStringList bestaand, gelezen, eigen, uit;
        QStringList andersGezet;  // "KEY|there|here"
    } gevallen[] = {
        {"niets hier gewijzigd: het bestand blijft", {"A=1", "B=9", "X=x"}, {"A=1", "B=2"}, {"A=1", "B=2"}, {"A=1", "B=9", "X=x"}, {}},
        {"hier A, daar B", {"; kop", "A=1", "B=9", "X=x"}, {"A=1", "B=2"}, {"A=5", "B=2"}, {"; kop", "A=5", "B=9", "X=x"}, {}},
        {"beide A, elk anders", {"a=7", "B=2"}, {"A=1", "B=2"}, {"A=5", "B=2"}, {"A=5", "B=2"}, {"A|7|5"}},
        {"beide A, dezelfde waarde", {"A=5", "B=2"}, {"A=1", "B=2"}, {"A=5", "B=2"}, {"A=5", "B=2"}, {}},
        {"een sleutel die het bestand mist komt erbij", {"X=x"}, {"A=1", "B=2"}, {"A=1", "B=3"}, {"X=x", "A=1", "B=3"}, {}},
        {"een nieuwe sleutel van hier", {"A=1"}, {"A=1"}, {"A=1", "N=ja"}, {"A=1", "N=ja"}, {}},
        {"nooit gelezen: alles van hier", {"A=7", "B=9"}, {}, {"A=1", "B=2"}, {"A=1", "B=2"}, {}},
        {"waarden met blanks aan de einden zijn dezelfde", {"A= 1 ", "B=9"}, {"A=1"}, {"A=1", "B=4"}, {"A=1", "B=4"}, {}},
    };
    for (const auto& g : gevallen) {
        std::vector<AndersGezet> anders;
        EXPECT_EQ(VoegEigenWijzigingenIn(g.bestaand, g.gelezen, g.eigen, &anders), g.uit) << g.wat;
        QStringList a;
        for (const AndersGezet& x : anders) a << x.sleutel + u'|' + x.daar + u'|' + x.hier;
        EXPECT_EQ(a, g.andersGezet) << g.wat;
    }
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath("Seatini.ini");
    ASSERT_TRUE(SchrijfAtomair(pad, QByteArray("KV1=654321\r\nSPFT=2\r\n")));
    std::vector<AndersGezet> anders;
    ASSERT_TRUE(SchrijfEigenWijzigingen(pad, {"KV1=123456", "SPFT=0"}, {"KV1=123456", "SPFT=1"}, &anders));
    EXPECT_EQ(LeesBestand(pad), QByteArray("KV1=654321\r\nSPFT=1\r\n"));
    EXPECT_EQ(AndersGezetTekst(pad, anders),
              QStringLiteral("Het instellingenbestand '") + QDir::toNativeSeparators(pad) +
                  "' is gewijzigd sinds het hier werd gelezen (op een andere computer of door een ander programma). Wat u "
                  "hier niet wijzigde, houdt de waarde die daar werd opgeslagen.\r\n\r\nDeze instellingen zijn daar en hier "
                  "gewijzigd; de waarde van hier is opgeslagen:\r\n  SPFT: daar '2', hier '1'");
    EXPECT_TRUE(AndersGezetTekst(pad, {}).isEmpty());
}

// Keys that are a program's whole: every line of them goes (quoted or not, in any case, also
// one it no longer writes), the new lines stand where the first stood; the rest stays.
TEST(Instellingbestand, EigenBlokVervangtAlleRegelsVanDeSleutels) {
    const QStringList sleutels{"RCINDEX=", "RCNAAM="};
    EXPECT_EQ(VervangEigenBlok({"EXTRA=x", "\"RCINDEX=0\"", "[Oud]", "rcnaam=Najaar", "A=1", "  "}, sleutels, {"\"RCINDEX=2\""}),
              QStringList({"EXTRA=x", "\"RCINDEX=2\"", "[Oud]", "A=1"}));
    EXPECT_EQ(VervangEigenBlok({"EXTRA=x"}, sleutels, {"RCINDEX=1", "RCNAAM=B"}), QStringList({"RCINDEX=1", "RCNAAM=B", "EXTRA=x"}));
    EXPECT_EQ(VervangEigenBlok({}, sleutels, {"RCINDEX=1"}), QStringList({"RCINDEX=1"}));
}

// A list of records that two copies write: what a save puts onto the file as the other left it.
// Records keyed by the text before their comma; the file's other lines stay where they are.
TEST(Instellingbestand, EigenRecordsOpWatErNuStaat) {
    const auto naam = [](const QString& r) { return r.section(u',', 0, 0); };
    const struct {
        const char* wat;
        QStringList bestaand, gelezen, eigen, uit;
        QStringList andersGezet;  // "key|there|here"
    } gevallen[] = {
        {"niets hier gewijzigd: het bestand blijft", {"a,1", "c,3", "x"}, {"a,1", "b,2"}, {"a,1", "b,2"}, {"a,1", "c,3", "x"}, {}},
        {"hier een erbij, daar een erbij", {"a,1", "b,2", "d,4"}, {"a,1", "b,2"}, {"a,1", "b,2", "c,3"},
         {"a,1", "b,2", "d,4", "c,3"}, {}},
        {"hier een weg, daar een anders", {"a,1", "b,9"}, {"a,1", "b,2"}, {"b,2"}, {"b,9"}, {}},
        {"hier een anders, daar een weg", {"b,2"}, {"a,1", "b,2"}, {"a,1", "b,5"}, {"b,5"}, {}},
        {"beide dezelfde anders, elk anders", {"a,7", "b,2"}, {"a,1", "b,2"}, {"a,5", "b,2"}, {"a,5", "b,2"}, {"a|a,7|a,5"}},
        {"beide dezelfde anders, gelijk", {"a,5"}, {"a,1"}, {"a,5"}, {"a,5"}, {}},
        {"hier weg, daar anders", {"a,7", "b,2"}, {"a,1", "b,2"}, {"b,2"}, {"b,2"}, {"a|a,7|"}},
        {"hier anders, daar weg", {"b,2"}, {"a,1", "b,2"}, {"a,5", "b,2"}, {"b,2", "a,5"}, {"a||a,5"}},
        {"beide weg", {"b,2"}, {"a,1", "b,2"}, {"b,2"}, {"b,2"}, {}},
        {"nooit gelezen: wat hier staat komt erbij of erover", {"a,7", "z,0"}, {}, {"a,1", "b,2"}, {"a,1", "z,0", "b,2"}, {}},
        {"een tweede regel van een sleutel van hier gaat", {"a,7", "a,8", "b,2"}, {"a,7", "b,2"}, {"a,5", "b,2"}, {"a,5", "b,2"}, {}},
        {"lege regels aan het eind gaan", {"a,1", "", " "}, {"a,1"}, {"a,1", "b,2"}, {"a,1", "b,2"}, {}},
    };
    for (const auto& g : gevallen) {
        std::vector<AndersGezet> anders;
        EXPECT_EQ(VoegEigenRecordWijzigingenIn(g.bestaand, g.gelezen, g.eigen, naam, &anders), g.uit) << g.wat;
        QStringList a;
        for (const AndersGezet& x : anders) a << x.sleutel + u'|' + x.daar + u'|' + x.hier;
        EXPECT_EQ(a, g.andersGezet) << g.wat;
    }
    // Whole lines as keys (a choice of items): ticked here and there, unticked here and there.
    EXPECT_EQ(VoegEigenRecordWijzigingenIn({"OPTIE=1", "a", "c", "d"}, {"OPTIE=1", "a", "b"}, {"OPTIE=1", "b", "e"}),
              QStringList({"OPTIE=1", "c", "d", "e"}));
}

}  // namespace instellingbestand_test
