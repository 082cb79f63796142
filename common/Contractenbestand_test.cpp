/*
 * Checks how a contracts file is judged to hold a contract, first on text in memory, then on a
 * session folder and on files on disk. The in-memory cases set the rule: a record counts once a
 * field past the seventh holds more than blanks. The file tests then use reading the whole file as
 * text as the yardstick and demand the same answer from the block reader, first for chosen bytes
 * with a known outcome and then for random ones. Each test works in its own temporary folder, and
 * several rewrite the same file between checks, so the order of writes and checks matters there.
 */
#include "Contractenbestand.h"

#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Seven filled fields and the rest empty: the last field that may be filled without counting as a
// contract is the seventh.
const char* const kLeeg1 = R"("1","1","1","1","8","1","1","","","","","","")";
const char* const kLeeg2 = R"("2","1","1","1","8","1","2","","","","","","")";

// The filled field need not be the eighth: "PAS" stands in the ninth with the eighth empty, and it
// still counts.
TEST(Contractenbestand, EenContractMaaktDeZittingGespeeld) {
    const struct Geval {
        const char* naam;
        QString inhoud;
        bool gespeeld;
    } gevallen[] = {
        {"leeg bestand", "", false},
        {"lege regels", "\r\n  \r\n", false},
        {"de lege records van de contractingave", QString(kLeeg1) + "\r\n" + kLeeg2 + "\r\n", false},
        {"een contract", QString(kLeeg1) + "\r\n" + R"("2","1","1","1","8","1","2","W","5","N","","+1","HH")" + "\r\n", true},
        {"alleen een pas", R"("1","1","1","1","8","1","1","","PAS","","","","")", true},
        {"alleen het teken van een contrazit", R"("1","1","1","1","8","1","1","","","","","","","ContraZit")", true},
        {"regeleinden LF", QString(kLeeg1) + "\n" + R"("2","1","1","1","8","1","2","N","3","S","","C","")", true},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(tlm::HeeftContract(g.inhoud), g.gespeeld) << g.naam;
}

// What a session folder holds that cannot be made again: contracts (not the empty records
// of the contract entry) and a result file, in any letter case.
TEST(Contractenbestand, SpeelgegevensVanEenZittingsmap) {
    QTemporaryDir map;
    // The file closes when the lambda returns, so its bytes are on disk before the next check. A
    // second write under the same name replaces the first. ASSERT_TRUE leaves only the lambda, not
    // the test.
    const auto schrijf = [&](const QString& naam, const QByteArray& inhoud) {
        QFile f(map.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    };
    // Looks at the folder anew on each call, so every check below sees the writes and removals
    // done up to then.
    const auto tekst = [&] { return tlm::SpeelgegevensTekst(tlm::SpeelgegevensVan(map.path())); };
    EXPECT_FALSE(tlm::SpeelgegevensVan(map.path()).iets());
    EXPECT_FALSE(tlm::SpeelgegevensVan(map.filePath("bestaat-niet")).iets());
    EXPECT_FALSE(tlm::SpeelgegevensVan(QString()).iets());
    schrijf("Zitdata.txt", "\"Zitting\"\r\n");
    schrijf("HandCtr.txt", QByteArray(kLeeg1) + "\r\n");
    EXPECT_EQ(tekst(), "");
    schrijf("percZIT-3.TXT", "\"3\",\"1\",\"A1\",\"1 - 2\",\"55\",\"21\",\"0\"\r\n");
    EXPECT_EQ(tekst(), "een uitslag");
    schrijf("HandCtr.txt", QByteArray(R"("1","1","1","1","8","1","1","W","3","S","","-1","H3")") + "\r\n");
    EXPECT_EQ(tekst(), "contracten en een uitslag");
    ASSERT_TRUE(QFile::remove(map.filePath("percZIT-3.TXT")));
    EXPECT_EQ(tekst(), "contracten");
}

TEST(Contractenbestand, BestandOokInAndereLettergrootte) {
    QTemporaryDir map;
    // The path asked for and the name written below differ in case, so where the file system tells
    // them apart the last check passes only through the name lookup.
    const QString pad = map.filePath("HandCtr.txt");
    EXPECT_FALSE(tlm::ContractenbestandHeeftContract(pad));   // missing
    EXPECT_FALSE(tlm::ContractenbestandHeeftContract(QString()));
    QFile f(map.filePath("handctr.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"("1","1","1","1","8","1","1","N","4","H","","C","")" "\r\n");
    // The file object lives on to the end of the test, so without this close the bytes could still
    // be in its buffer when the file is read.
    f.close();
    EXPECT_TRUE(tlm::ContractenbestandHeeftContract(pad));
}

// The file is read a block at a time up to its first contract; the answer is the one the
// whole file read as text gives, whatever stands in it and wherever a block ends.
bool SchrijfBestand(const QString& pad, const QByteArray& bytes) {
    QFile f(pad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// ASCII bytes as an editor saves them in "Unicode": UTF-16 with its byte order mark.
QByteArray Utf16(const QByteArray& ascii, bool bigEndian) {
    // Each ASCII byte becomes one two-byte unit with a zero high byte: "N" (0x4E) is written as 00
    // 4E big-endian and 4E 00 little-endian.
    QByteArray uit = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const char c : ascii) {
        if (bigEndian) uit += '\0';
        uit += c;
        if (!bigEndian) uit += '\0';
    }
    return uit;
}

bool AlsTekst(const QString& pad) {
    const auto inhoud = tlm::LeesTekstBestand(pad);
    return inhoud && tlm::HeeftContract(*inhoud);
}

TEST(Contractenbestand, BestandGeeftHetAntwoordVanZijnTekst) {
    QTemporaryDir map;
    const QString pad = map.filePath("HandCtr.txt");
    const QByteArray leeg = QByteArray(kLeeg1) + "\r\n";
    QByteArray groot;  // the empty records of a contract entry, far over a block
    while (groot.size() < 3 * 4096 + 100) groot += leeg;
    // Has no line end, so that each case can choose how the record ends: CR LF, LF, a lone CR or
    // the end of the file.
    const QByteArray contract = R"("9","1","1","1","8","1","9","N","4","H","","C","")";
    // In the block boundary case the contract starts at byte 4090, so six of its bytes fall in the
    // first block of 4096 and the rest in the next. The NUL case passes its length, 15, because a
    // plain literal would end at the NUL. The literal after a byte order mark is split since
    // "\xBF1" would be read as one escape.
    const struct Geval {
        const char* naam;
        QByteArray bytes;
        bool gespeeld;
    } gevallen[] = {
        {"leeg", "", false},
        {"alleen regeleinden en blanco's", " \r\n\t\r\n\x1a", false},
        {"lege records", leeg + QByteArray(kLeeg2) + "\r\n", false},
        {"veel lege records", groot, false},
        {"het eerste record een contract", contract + "\r\n" + groot, true},
        {"alleen het laatste record een contract", groot + contract + "\r\n", true},
        {"het laatste record zonder regeleinde", groot + contract, true},
        {"het laatste record eindigt op CR", groot + contract + "\r", true},
        {"een contract over een blokgrens", groot.left(4090) + contract + "\r\n", true},
        {"regeleinden LF", QByteArray(kLeeg1) + "\n" + contract + "\n", true},
        {"regeleinden CR binnen de regel", R"("1","1","1","1","8","1","1")" "\r" R"("N")", true},
        {"CR binnen de regel na een komma", R"("1","1","1","1","8","1","1",)" "\r" R"("N")", true},
        {"veld van alleen blanco's", "\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"  \",\"\t\", ,\"\"", false},
        {"veld niet gesloten", R"("1","1","1","1","8","1","1",")", false},
        {"komma in een veld tussen aanhalingstekens", R"("1,2,3,4,5,6","1","x")", false},
        {"tekst na het sluitende aanhalingsteken", R"(1,1,1,1,8,1,"1"N,"")", false},
        {"einde-bestandteken voor het veld", "1,1,1,1,8,1,1,\x1aN", false},
        {"einde-bestandteken in het veld", "1,1,1,1,8,1,1,N\x1a", true},
        {"een nul-teken", QByteArray("1,1,1,1,8,1,1,\0", 15), true},
        {"harde spatie in Windows-1252", "1,1,1,1,8,1,1,\xA0,\xA0\r\n", false},
        {"harde spatie in UTF-8", "1,1,1,1,8,1,1,\xC2\xA0\r\n", false},
        {"teken buiten ASCII in Windows-1252", "1,1,1,1,8,1,1,\xE9\r\n", true},
        {"teken buiten ASCII in UTF-8", "1,1,1,1,8,1,1,\xC3\xA9\r\n", true},
        {"harde spatie en daarna een contract", "1,1,1,1,8,1,1,\xA0\r\n" + contract, true},
        {"met byte order mark", "\xEF\xBB\xBF" + leeg + contract, true},
        {"byte order mark en een lege regel", "\xEF\xBB\xBF" + leeg, false},
        {"byte order mark en een harde spatie", "\xEF\xBB\xBF" "1,1,1,1,8,1,1,\xC2\xA0", false},
        {"UTF-16 LE, lege records", Utf16(leeg + leeg, false), false},
        {"UTF-16 BE, lege records", Utf16(leeg + leeg, true), false},
        {"UTF-16 LE met een contract", Utf16(leeg + contract + "\r\n", false), true},
    };
    for (const Geval& g : gevallen) {
        // Stops the test on failure, as the file could otherwise still hold the bytes of the
        // previous case.
        ASSERT_TRUE(SchrijfBestand(pad, g.bytes));
        // Ties the expected value to the text reading first, so a failure shows which of the two
        // ways departs from the table.
        EXPECT_EQ(AlsTekst(pad), g.gespeeld) << g.naam;
        EXPECT_EQ(tlm::ContractenbestandHeeftContract(pad), g.gespeeld) << g.naam;
    }
}

TEST(Contractenbestand, WillekeurigeBestandenGevenHetAntwoordVanHunTekst) {
    // Records of the characters that divide them, blanks, letters and bytes outside ASCII.
    QTemporaryDir map;
    const QString pad = map.filePath("HandCtr.txt");
    const char tekens[] = {'"', '"', ',', ',', ',', ',', ' ', '\t', '\r', '\n', '\x1a', 'N', '1',
                           '\xA0', '\xC2', '\xE9', '\x81', '\xEF', '\xBB', '\xBF'};
    // A fixed seed gives the same files on every run, so a failure can be repeated.
    QRandomGenerator rnd(69);
    int gespeeld = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes;
        // Every tenth file may be up to 8999 bytes, enough to run over two block ends; the others
        // stay under 80 and can be empty.
        const int lengte = rnd.bounded(i % 10 == 0 ? 9000 : 80);
        for (int k = 0; k < lengte; ++k) {
            // Mostly empty fields, so that the eighth is often reached empty.
            const int r = rnd.bounded(100);
            // Of 100 draws 55 give a comma, 7 a quote, and the other 38 pick evenly from the 20
            // entries above, where repeated characters weigh more.
            bytes += r < 55 ? ',' : r < 62 ? '"' : tekens[rnd.bounded(static_cast<int>(sizeof tekens))];
        }
        ASSERT_TRUE(SchrijfBestand(pad, bytes));
        const bool verwacht = AlsTekst(pad);
        gespeeld += verwacht;
        // Percent encoding keeps control characters and bytes outside ASCII readable in the
        // failure message.
        ASSERT_EQ(tlm::ContractenbestandHeeftContract(pad), verwacht) << bytes.toPercentEncoding().constData();
    }
    // Both answers came up often.
    EXPECT_GT(gespeeld, 300);
    EXPECT_LT(gespeeld, 2700);
}

}  // namespace
