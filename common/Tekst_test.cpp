#include "Tekst.h"
#include "NederlandseTaal.h"

#include <gtest/gtest.h>
#include <QHash>
#include <vector>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace tekst_test {

using namespace tlm;

TEST(Cp1252, HeenEnTerugByteVoorByte) {
    QByteArray alle;
    for (int b = 0; b < 256; ++b) alle.append(static_cast<char>(b));
    EXPECT_EQ(alle, CodeerCp1252(VanCp1252(alle)).bytes());
    const QByteArray naam("Ren\xE9 B\xEBrg \x80");
    EXPECT_EQ(QString::fromUtf8("René Bërg €"), VanCp1252(naam));
    EXPECT_EQ(naam, CodeerCp1252(QString::fromUtf8("René Bërg €")).bytes());
    // A character Windows-1252 cannot hold gives no bytes, only its name.
    const Cp1252Codering schoppen = CodeerCp1252(QString::fromUtf8("♠ 4"));
    EXPECT_FALSE(schoppen.heel());
    EXPECT_EQ(std::nullopt, schoppen.bytes());
    EXPECT_EQ(QStringList{QString::fromUtf8("♠")}, schoppen.buiten());
    for (int b = 0; b < 256; ++b) EXPECT_EQ(static_cast<unsigned char>(b), Cp1252Byte(VanCp1252(QByteArray(1, static_cast<char>(b)))[0]));
    EXPECT_EQ(std::nullopt, Cp1252Byte(QChar(0x0141)));
}

// Long texts, ASCII or with one other character anywhere (the conversion takes plain ASCII
// at once): every character as the byte-by-byte rule gives it; a character outside
// Windows-1252 gives no bytes and is named.
TEST(Cp1252, LangeTekstenZoalsPerTeken) {
    QHash<char16_t, char> naarByte;
    for (int b = 0; b < 256; ++b) {
        const QString t = VanCp1252(QByteArray(1, static_cast<char>(b)));
        naarByte.insert(t.at(0).unicode(), static_cast<char>(b));
    }
    const auto perTeken = [&](const QString& t) {
        QByteArray uit;
        for (QChar c : t) uit.append(naarByte.value(c.unicode(), '?'));
        return uit;
    };
    QString ascii;
    for (int i = 0; i < 300; ++i) ascii.append(QChar(static_cast<char16_t>(i % 128)));
    EXPECT_EQ(QByteArray(), CodeerCp1252(QString()).bytes());
    EXPECT_EQ(QByteArray(), CodeerCp1252(QStringLiteral("")).bytes());
    EXPECT_EQ(perTeken(ascii), CodeerCp1252(ascii).bytes());
    EXPECT_EQ(300, CodeerCp1252(ascii).bytes()->size());
    const char16_t anderen[] = {0xE9, 0xA0, 0xFF, 0x80, 0x81, 0x9F, 0x20AC, 0x0178, 0x2660, 0x0100, 0xFFFD};
    for (const char16_t c : anderen) {
        for (const int plek : {0, 1, 7, 8, 15, 16, 31, 32, 33, 150, 298, 299}) {
            QString t = ascii;
            t[plek] = QChar(c);
            const Cp1252Codering uit = CodeerCp1252(t);
            if (naarByte.contains(c)) {
                EXPECT_EQ(perTeken(t), uit.bytes()) << int(c) << " op " << plek;
                EXPECT_EQ(300, uit.bytes()->size());
            } else {
                EXPECT_EQ(std::nullopt, uit.bytes()) << int(c) << " op " << plek;
                EXPECT_EQ(QStringList{QString(QChar(c))}, uit.buiten());
            }
        }
    }
}

// Why a writer refuses a text: each letter once, the line it first stands in, the nearest
// letter and the file, by hand. A character outside the basic plane is one character.
TEST(Cp1252, WeigeringNoemtLetterRegelEnBestand) {
    const Cp1252Codering c = CodeerCp1252(QString::fromUtf8("OPMLIJN01=Zoë Groß\r\nOPMLIJN02=Pauze – koffie ≥ 10 min, Łukasz\r\n"
                                                             "OPMLIJN03=Łukasz\r\n"));
    EXPECT_EQ((QStringList{QString::fromUtf8("≥"), QString::fromUtf8("Ł")}), c.buiten());
    EXPECT_EQ(c.weigering("/club/Zittingen/Avond/GBopm/GBopm.txt"),
              QString::fromUtf8("De letters '≥' en 'Ł' in 'OPMLIJN02=Pauze – koffie ≥ 10 min, Łukasz' kunnen niet worden bewaard "
                                "in 'GBopm.txt', dat alleen de letters van Windows-1252 kent: er zou een '?' van worden. Daarom "
                                "is 'GBopm.txt' niet geschreven. De letters die erop lijken: '≥' wordt '>=' en 'Ł' wordt 'L'."));
    const Cp1252Codering lach = CodeerCp1252(QString::fromUtf8("A😀B😀"));
    EXPECT_EQ(QStringList{QString::fromUtf8("😀")}, lach.buiten());
    EXPECT_EQ(lach.weigering("x.txt"), QString::fromUtf8("De letter '😀' in 'A😀B😀' kan niet worden bewaard in 'x.txt', dat alleen "
                                                         "de letters van Windows-1252 kent: er zou een '?' van worden. Daarom is "
                                                         "'x.txt' niet geschreven."));
    EXPECT_EQ(QString(), CodeerCp1252(QString::fromUtf8("Zoë")).weigering("x.txt"));
}

// Files saved as UTF-8 by another editor are read as UTF-8; the suite's own Windows-1252
// files, whose accented letters never form UTF-8 sequences, stay as they were.
TEST(BestandTekst, Utf8OfWindows1252) {
    struct Geval {
        const char* naam;
        QByteArray bytes;
        const char* tekst;  // UTF-8 in the source
    };
    const std::vector<Geval> gevallen = {
        {"alleen ASCII", "Brouwer", "Brouwer"},
        {"Windows-1252", "Brouw\xE9r \x80", "Brouwér €"},
        {"UTF-8", "Brouw\xC3\xA9r \xE2\x82\xAC", "Brouwér €"},
        {"UTF-8 met byte order mark", "\xEF\xBB\xBF" "Jo\xC3\xABlle", "Joëlle"},
        {"byte order mark, verder ASCII", "\xEF\xBB\xBF" "Jan", "Jan"},
        {"afgebroken UTF-8-reeks", "Brouw\xC3", "BrouwÃ"},
        {"te lange vorm", "\xC0\xAF", "À¯"},
        {"UTF-8 en losse 1252-letter", "\xC3\xA9 \xE9", "Ã© é"},
        {"een UTF-8-regel in Windows-1252", "Brouw\xE9r\r\nZo\xC3\xAB \xC5\x81ukaszewska\r\nJo\xEBlle\r\n",
         "Brouwér\r\nZoë Łukaszewska\r\nJoëlle\r\n"},
        {"een UTF-8-regel als laatste, met LF", "Brouw\xE9r\nZo\xC3\xAB\n", "Brouwér\nZoë\n"},
        {"een UTF-8-regel zonder regeleinde", "Jo\xEBlle\r\nZo\xC3\xAB", "Joëlle\r\nZoë"},
        {"UTF-16 LE met byte order mark", QByteArray("\xFF\xFE" "J\0\xEB\0" "l\0\xAC\x20", 10), "Jël€"},
        {"UTF-16 BE met byte order mark", QByteArray("\xFE\xFF" "\0J\0\xEB\0l\x20\xAC", 10), "Jël€"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(VanBestandBytes(g.bytes), QString::fromUtf8(g.tekst));
    }
}

// The end-of-file mark an old copy tool puts after a file: the text is the one it was put
// after, its last line end kept; a mark inside the text is the text's own.
TEST(Bestandstekst, EindtekenWeg) {
    struct Geval {
        const char* naam;
        QByteArray bytes;
        const char* tekst;
    };
    const std::vector<Geval> gevallen = {
        {"na het laatste regeleinde", "a\r\nb\r\n\x1a", "a\r\nb\r\n"},
        {"op een eigen regel", "a\r\nb\r\n\x1a\r\n", "a\r\nb\r\n"},
        {"twee keer, met blanks", "a\r\nb\r\n  \x1a\x1a \r\n\r\n", "a\r\nb\r\n"},
        {"direct na de laatste regel", "a\r\nb\x1a", "a\r\nb"},
        {"met LF", "a\nb\n\x1a", "a\nb\n"},
        {"in Windows-1252", "Jo\xEBlle\r\n\x1a", "Jo\xC3\xABlle\r\n"},
        {"in UTF-8 met byte order mark", "\xEF\xBB\xBF" "Jo\xC3\xABlle\r\n\x1a", "Jo\xC3\xABlle\r\n"},
        {"midden in de tekst", "a\x1a\r\nb\r\n", "a\x1a\r\nb\r\n"},
        {"zonder teken", "a\r\nb \r\n", "a\r\nb \r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(VanBestandBytes(g.bytes), QString::fromUtf8(g.tekst));
    }
    // Lines: the last line that is not blank loses it, and keeps its number.
    QStringList regels{"a", "b\x1a", "  "};
    LaatEindtekenWeg(regels);
    EXPECT_EQ(QStringList({"a", "b", "  "}), regels);
}

TEST(Regels, CrLfEnLf) {
    EXPECT_EQ(QStringList({"a", "b", ""}), SplitsRegels("a\r\nb\n\r\n"));
    EXPECT_EQ(QStringList({"a", "b"}), SplitsRegels("a\r\nb"));
    EXPECT_EQ("a\r\nb\r\n", VoegRegelsSamen({"a", "b"}));
}

TEST(WriteFormaat, Regel) {
    WriteRegel r;
    r.tekst("A").geheel(7).getal(0.5).getal(-1.25).tekst("x, y").getal(10000.5);
    EXPECT_EQ("\"A\",7,.5,-1.25,\"x, y\",10000.5", r.regel());
    EXPECT_EQ("0", WriteGetal(0));
    EXPECT_EQ("-.5", WriteGetal(-0.5));
    EXPECT_EQ("45.138889", WriteGetal(45.138889));
}

// The write format has a point in its numbers on a Dutch machine too: a comma there would
// split the number into two items of the record.
TEST(WriteFormaat, GetalMetPuntInElkeTaal) {
    const auto toets = [](const char* taal) {
        EXPECT_EQ(".15", WriteGetal(0.15)) << taal;
        EXPECT_EQ("-1.25", WriteGetal(-1.25)) << taal;
        EXPECT_EQ("45.138889", WriteGetal(45.138889)) << taal;
        EXPECT_EQ("1E+20", WriteGetal(1e20).toUpper()) << taal;
        EXPECT_EQ("3.14159265358979", WriteGetal(3.14159265358979)) << taal;
        EXPECT_EQ("\"A\",.5,7", WriteRegel().tekst("A").getal(0.5).geheel(7).regel()) << taal;
    };
    toets("C");
    tlm::toets::NederlandseTaal nl;
    TLM_VEREIS_NEDERLANDSE_TAAL(nl);
    toets("nl_NL");
}

// Every text written as an item of the write format is read back whole: the format has no
// escape, so a double quote comes back as "'" and a line end as a blank; the other items of
// the record stay where they belong. Ordinary texts are written byte for byte as before.
TEST(WriteFormaat, ElkeTekstKomtHeelTerug) {
    struct Geval {
        QString waarde, geschreven, gelezen;
    };
    const std::vector<Geval> gevallen = {
        {"Anneke Brouwer", "\"Anneke Brouwer\"", "Anneke Brouwer"},
        {"", "\"\"", ""},
        {"x, y", "\"x, y\"", "x, y"},
        {" 57,25000", "\" 57,25000\"", " 57,25000"},
        {"Olga \"Oli\" Hendriks", "\"Olga 'Oli' Hendriks\"", "Olga 'Oli' Hendriks"},
        {"\"", "\"'\"", "'"},
        {"12\"", "\"12'\"", "12'"},
        {"twee\r\nregels", "\"twee  regels\"", "twee  regels"},
        {"een\nregel", "\"een regel\"", "een regel"},
        {"Zoë Müller", "\"Zoë Müller\"", "Zoë Müller"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.waarde.toStdString());
        EXPECT_EQ(WriteTekst(g.waarde), g.geschreven);
        const QString regel = WriteRegel().tekst("voor").tekst(g.waarde).geheel(7).tekst("na").regel();
        EXPECT_EQ(regel, "\"voor\"," + g.geschreven + ",7,\"na\"");
        // Through the file's bytes and back, as the programs read it.
        ItemLezer l(VanCp1252(CodeerCp1252(VoegRegelsSamen({regel, regel})).bytes().value()));
        for (int i = 0; i < 2; ++i) {
            const auto items = l.volgende(4);
            ASSERT_TRUE(items);
            EXPECT_EQ(*items, QStringList({"voor", g.gelezen, "7", "na"}));
        }
        EXPECT_TRUE(l.eindeBestand());
    }
    EXPECT_FALSE(HeeftWriteTeken("Anneke Brouwer, 57,25"));
    EXPECT_TRUE(HeeftWriteTeken("a\"b"));
}

TEST(ItemLezer, ItemsZoalsDeRuntime) {
    ItemLezer l("\"A\",7, 12 ,\"x, y\" \r\n\"\",,3\n\nlaatste");
    const QStringList verwacht = {"A", "7", "12", "x, y", "", "", "3", "laatste"};
    for (const QString& v : verwacht) {
        auto it = l.volgende();
        ASSERT_TRUE(it.has_value()) << v.toStdString();
        EXPECT_EQ(v, *it);
    }
    EXPECT_TRUE(l.eindeBestand());
    EXPECT_FALSE(l.volgende().has_value());
}

TEST(ItemLezer, RegelNummersEnHeleRegel) {
    ItemLezer l("a,b\r\nhele regel, met komma\r\nc");
    EXPECT_EQ("a", *l.volgende());
    EXPECT_EQ("b", *l.volgende());
    EXPECT_EQ(2, l.regelNummer());
    EXPECT_EQ("hele regel, met komma", *l.regel());
    EXPECT_EQ("c", *l.volgende());
    EXPECT_FALSE(l.volgende(1).has_value());
}

TEST(Tekst, BridgeclubNaam) {
    EXPECT_EQ(tlm::BridgeclubNaam("De Demo"), "Bridgeclub De Demo");
    EXPECT_EQ(tlm::BridgeclubNaam("Bridgeclub De Demo"), "Bridgeclub De Demo");
    EXPECT_EQ(tlm::BridgeclubNaam("BRIDGECLUB Noord "), "BRIDGECLUB Noord");
    EXPECT_EQ(tlm::BridgeclubNaam("BC Zuid"), "Bridgeclub BC Zuid");
}

}  // namespace tekst_test
