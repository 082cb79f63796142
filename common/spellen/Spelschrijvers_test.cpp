/*
 * Checks the CSV, PBN, DLM, DUP and session record texts against literal strings, and reads the
 * first four formats back through LeesBigDealBestand. Serie deals reproducible random boards from
 * a fixed seed, a writer turns them into text, Map saves that text in a temporary directory, and
 * Handen reduces both tables to card numbers for the comparison. The last test feeds hand-written
 * sheets to the Excel CSV reader and reuses one table, so that leftovers of an earlier load would
 * show.
 */
#include "Spelschrijvers.h"

#include "Bestanden.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Tekst.h"
#include "modBigDeal.h"
#include "modExcelCSV.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace spelschrijvers_test {

using namespace tlm;

// A table of `n` random complete deals in Dutch rank letters, as the readers fill it.
TekstTabel Serie(int n, quint32 zaad) {
    // The seed fixes the whole series, so a failing board comes back on the next run. The table
    // has 36 rows, hence n may not exceed 36.
    QRandomGenerator rng(zaad);
    TekstTabel t(36, 22);
    static const char* const rangen[13] = {"A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    for (int b = 1; b <= n; ++b) {
        std::vector<int> kaarten(52);
        for (int i = 0; i < 52; ++i) kaarten[static_cast<size_t>(i)] = i;
        // A Fisher-Yates shuffle: bounded(i + 1) yields 0..i, so a card may also stay where it is.
        for (int i = 51; i > 0; --i) std::swap(kaarten[static_cast<size_t>(i)], kaarten[rng.bounded(i + 1)]);
        std::array<std::array<bool, 52>, 4> heeft{};
        // Position in the shuffled pack decides the seat: 0..12 north, 13..25 east, 26..38 south,
        // 39..51 west. Marking cards instead of appending them lets the loop below write each suit
        // from high to low.
        for (int i = 0; i < 52; ++i) heeft[static_cast<size_t>(i / 13)][static_cast<size_t>(kaarten[static_cast<size_t>(i)])] = true;
        t(b, 1) = QString::number(b);
        t(b, 2) = GeverKwetsbaarVanSpel(b);
        static const char* const zetels[4] = {"N", "O", "Z", "W"};
        for (int z = 0; z < 4; ++z) {
            t(b, 3 + 5 * z) = QLatin1String(zetels[z]);
            for (int k = 0; k < 4; ++k) {
                QString cel;
                for (int r = 0; r < 13; ++r)
                    if (heeft[static_cast<size_t>(z)][static_cast<size_t>(k * 13 + r)]) cel += QLatin1String(rangen[r]);
                // Each seat takes five columns, its letter and four suits: south (z = 2) hearts (k
                // = 1) land in column 4 + 10 + 1 = 15. A void stays an empty cell here, not "-".
                t(b, 4 + 5 * z + k) = cel;
            }
        }
    }
    return t;
}

// The suit cells of a board as card numbers per seat, whatever letters or void marks hold.
std::array<QList<int>, 4> Handen(const TekstTabel& t, int b) {
    // Cards keep the order of their cell, so two equal results mean equal holdings in equal order;
    // only the spelling of ranks and voids drops out.
    std::array<QList<int>, 4> h;
    for (int z = 0; z < 4; ++z)
        for (int k = 0; k < 4; ++k) h[static_cast<size_t>(z)] += KaartenVanCel(t.waarde(b, 4 + 5 * z + k), k);
    return h;
}

// The directory is removed with the object, so it has to outlive the reading of the files written
// into it.
struct Map {
    QTemporaryDir dir;
    QString schrijf(const QString& naam, const QString& tekst) {
        const QString pad = QDir(dir.path()).filePath(naam);
        // Adds the final line end that the writers leave to the saving. EXPECT is used because the
        // ASSERT macros return without a value and do not compile in a function that returns a
        // path.
        EXPECT_TRUE(SchrijfAtomair(pad, CodeerCp1252(tekst + QStringLiteral("\r\n")).bytes().value()));
        return pad;
    }
};

// Only north's cells are filled: the CSV writer takes an incomplete deal and gives the thirteen
// other suits as empty quotes. "AH10" becomes "AKT", and the "-" becomes empty too.
TEST(Spelschrijvers, CsvFields) {
    TekstTabel t(36, 22);
    t(1, 1) = "1";
    t(1, 2) = "N / Niem";
    t(1, 4) = "AH10";
    t(1, 5) = "-";
    t(1, 6) = "VB";
    const auto csv = modConvertToCSV::ConvNaarCSV(t);
    ASSERT_TRUE(csv);
    EXPECT_EQ(*csv, "\"AKT\",\"\",\"QJ\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"N/Niem\"");
    EXPECT_FALSE(modConvertToCSV::ConvNaarCSV(TekstTabel(36, 22)));
}

TEST(Spelschrijvers, DlmPlaceholdersAndChecks) {
    const TekstTabel t = Serie(24, 7);
    const auto dlm = modConvertToDLM::ConvNaarDLM(t, 24);
    ASSERT_TRUE(dlm);
    const QStringList r = dlm->split("\r\n");
    // Ten header lines and two lines for each of 99 boards, with no line end after the last, which
    // would add an empty element to the split.
    ASSERT_EQ(r.size(), 10 + 2 * 99);
    EXPECT_EQ(r[0], "[Document]");
    EXPECT_EQ(r[5], "To board=24");
    EXPECT_EQ(r[10], "Duplicates 01=0");
    EXPECT_TRUE(r[11].startsWith("Board 01="));
    // "Board 01=" is 9 characters, followed by 26 letters for the deal and 3 check digits.
    EXPECT_EQ(r[11].size(), 9 + 26 + 3);
    // Board b starts at index 10 + 2 * (b - 1) and its deal is one line further, so board 25, the
    // first above the range, is at 59.
    EXPECT_EQ(r[10 + 2 * 24 + 1], "Board 25=aaaaaabffffffkkkkkklpppppp" + modConvertToDLM::DLMcontrolegetal(25, "aaaaaabffffffkkkkkklpppppp"));
    EXPECT_EQ(r.last().left(9), "Board 99=");
    // Letters that occur an even number of times cancel out, which leaves b (98) and l (108): 98
    // xor 108 = 14, and 14 xor board 1 = 15.
    EXPECT_EQ(modConvertToDLM::DLMcontrolegetal(1, "aaaaaabffffffkkkkkklpppppp"), "015");
    EXPECT_EQ(modConvertToDLM::HandVanKaart(t, 1, u'S', u'A'), modConvertToDLM::HandVanKaart(t, 1, u'S', u'A'));
    TekstTabel leeg(36, 22);
    // With a highest board of 0 no board has to hold a deal, so an empty table converts. With 1 it
    // does as well, and board 1 carries the placeholder.
    EXPECT_TRUE(modConvertToDLM::ConvNaarDLM(leeg, 0)->contains("To board=0\r\n"));
    EXPECT_TRUE(modConvertToDLM::ConvNaarDLM(leeg, 1)->contains("Board 01=aaaaaabffffffkkkkkklpppppp015"));
}

TEST(Spelschrijvers, DupRecords) {
    const TekstTabel t = Serie(24, 8);
    const auto dup = modConvertToDUP::ConvNaarDUP(t, 24, 0);
    const auto dup1 = modConvertToDUP::ConvNaarDUP(t, 24, 1);
    ASSERT_TRUE(dup && dup1);
    EXPECT_EQ(dup->size(), 24 * 156);
    // The information field fills the last ten characters of a record, 146..155. In variant 0 the
    // second record holds NUL characters there, while variant 1 repeats the field and has 1 where
    // variant 0 has 0.
    EXPECT_EQ(dup->mid(146, 10), "YN1  0 24 ");
    EXPECT_EQ(dup->mid(156 + 146, 10), QString(10, QChar(0)));
    for (int b = 0; b < 24; ++b) EXPECT_EQ(dup1->mid(156 * b + 146, 10), "YN1  1 24 ");
    EXPECT_EQ(dup->at(78), QChar(6));
    TekstTabel gat = t;
    // Taking north's spades and hearts away makes board 3 incomplete, and one such board within
    // the range refuses the whole file.
    gat(3, 4).clear();
    gat(3, 5).clear();
    EXPECT_FALSE(modConvertToDUP::ConvNaarDUP(gat, 24, 0));  // board 3 lacks cards
    // A range of no boards succeeds with an empty text, which differs from the empty optional of a
    // refusal.
    EXPECT_EQ(*modConvertToDUP::ConvNaarDUP(TekstTabel(36, 22), 0, 0), "");
}

TEST(Spelschrijvers, PbnOfALine) {
    TekstTabel t = Serie(3, 9);
    // Overwrites north's hearts on board 2; the PBN writer does not ask for 52 cards.
    t(2, 5) = "-";  // a void
    const QString tekst = modConvertToPBN::MaakPBNtekst(t);
    EXPECT_TRUE(tekst.startsWith("% PBN 1.0\r\n[Generator \"Big Deal version 1.1\"]\r\n\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"));
    EXPECT_TRUE(tekst.contains("[Board \"2\"]\r\n[Dealer \"E\"]\r\n[Vulnerable \"NS\"]\r\n"));
    EXPECT_TRUE(tekst.contains("[Board \"3\"]\r\n[Dealer \"S\"]\r\n[Vulnerable \"EW\"]\r\n"));
    // Section 0 is the text before the first deal, so section 2 starts at the deal of board 2. The
    // next line takes north's hand, up to the blank, and its second suit, hearts.
    const QString deal2 = tekst.section("[Deal \"N:", 2, 2).section(u'"', 0, 0);
    EXPECT_EQ(deal2.section(u' ', 0, 0).section(u'.', 1, 1), "");
    // The blank line between header and first board belongs to MaakPBNtekst alone.
    EXPECT_FALSE(modConvertToPBN::ConvNaarPBN(t).contains("\"]\r\n\r\n[Board \"1\"]"));
}

// Every written format read back gives the same boards, hands, dealers and vulnerabilities.
TEST(Spelschrijvers, RoundTrips) {
    const TekstTabel bron = Serie(24, 11);
    Map map;
    TestMeldingen m;
    struct Geval {
        const char* naam;
        QString tekst;
        BigDealOpties opties;
    };
    const std::vector<Geval> gevallen = {
        {"serie.csv", *modConvertToCSV::ConvNaarCSV(bron), {false, true, true}},
        {"serie.pbn", modConvertToPBN::ConvNaarPBN(bron), {}},
        {"serie.dlm", *modConvertToDLM::ConvNaarDLM(bron, 24), {}},
        {"serie.dup", *modConvertToDUP::ConvNaarDUP(bron, 24, 0), {true, true, true}},
        {"serie1.dup", *modConvertToDUP::ConvNaarDUP(bron, 24, 1), {true, true, true}},
    };
    // Each format gets a fresh table, so boards of the previous one cannot hide a failed read. The
    // message collector is shared and must still be empty after the last format.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        SpelTabel t;
        ASSERT_EQ(LeesBigDealBestand(map.schrijf(g.naam, g.tekst), t, m, g.opties), 0);
        EXPECT_EQ(t.laag, 1);
        EXPECT_EQ(t.hoog, 24);
        for (int b = 1; b <= 24; ++b) {
            EXPECT_EQ(t.tabel(b, 1), QString::number(b));
            EXPECT_EQ(t.tabel(b, 2), bron(b, 2)) << b;
            EXPECT_EQ(Handen(t.tabel, b), Handen(bron, b)) << b;
        }
    }
    EXPECT_TRUE(m.getoond.empty()) << m.teksten().join('|').toStdString();
}

TEST(Spelschrijvers, FilesByteForByte) {
    const TekstTabel bron = Serie(2, 12);
    const QByteArray dup = CodeerCp1252(*modConvertToDUP::ConvNaarDUP(bron, 2, 0) + "\r\n").bytes().value();
    EXPECT_EQ(dup.size(), 2 * 156 + 2);
    EXPECT_EQ(dup.at(78), '\x06');
    // Offset 150 of the second record lies in its unused information field: the NUL has to survive
    // the encoding as one byte, or later records would shift.
    EXPECT_EQ(dup.at(156 + 150), '\0');
    EXPECT_EQ(modSPVD::SpvdRecord(bron, 1).left(20), "\"1\",\"N / Niem\",\"N\",\"");
}

TEST(LeesExcelCSV, HeadingAndEmptyCells) {
    Map map;
    TestMeldingen m;
    SpelTabel t;
    // 22 cells with seven cards per seat, 28 in all: the reader does not demand a full deal. The
    // "x" in the second cell is not kept, as column 2 comes out as "N / Niem".
    const QString rij = "1;x;N;AH;VB;10;98;O;-;AH;VB;1098;Z;VB;10;98;AH;W;1098;-;AH;VB;";
    const QString goed = map.schrijf("blad.csv", "Verdeling1;;;\r\nSpel;Gever;N;S;H;R;K\r\n;;" + rij + "\r\n2;x;N;;;;;O\r\n");
    EXPECT_EQ(modExcelCSV::LeesExcelCSV(goed, t, m), 0);
    EXPECT_TRUE(m.getoond.empty());
    EXPECT_EQ(t.tabel(1, 1), "1");
    EXPECT_EQ(t.tabel(1, 2), "N / Niem");
    EXPECT_EQ(t.tabel(1, 4), "AH");
    EXPECT_EQ(t.tabel(1, 22), "VB");
    EXPECT_EQ(t.tabel(2, 1), "");  // north empty: passed over
    EXPECT_EQ(t.laag, 1);
    EXPECT_EQ(t.hoog, 1);

    // The second line says "Bord" where the accepted sheets say "Spel" or "SPEL". The refusal also
    // empties the table, which still held board 1 of the load before.
    const QString fout = map.schrijf("fout.csv", "Verdeling1\r\nBord;N;S\r\n" + rij + "\r\n");
    EXPECT_EQ(modExcelCSV::LeesExcelCSV(fout, t, m), 1);
    EXPECT_EQ(m.teksten().last(), "De inhoud van dit bestand is niet juist!\r\n\r\nKies een ander bestand.");
    EXPECT_EQ(t.tabel(1, 1), "");

    // a board above 36 after board 1: board 1 is taken, and the message says so (not that 36
    // boards were taken); with no board before it the load stops with that one message
    const QString teveel = map.schrijf("teveel.csv", "x\r\nSPEL\r\n" + rij + "\r\n40" + rij.mid(1) + "\r\n");
    EXPECT_EQ(modExcelCSV::LeesExcelCSV(teveel, t, m), 0);
    EXPECT_EQ(m.teksten().last(), "\r\nIn het bestand 'teveel.csv' staat een spel met een nummer boven 36, het hoogste dat de "
                                  "spellentabel kan houden; daar stopt het lezen.\r\nGenomen is spel 1.\r\n");
    EXPECT_EQ(t.tabel(1, 1), "1");
    TestMeldingen m3;
    const QString alleenTeHoog = map.schrijf("37-40.csv", "x\r\nSPEL\r\n37" + rij.mid(1) + "\r\n40" + rij.mid(1) + "\r\n");
    EXPECT_EQ(modExcelCSV::LeesExcelCSV(alleenTeHoog, t, m3), 1);
    EXPECT_EQ(m3.teksten(), QStringList{"\r\nIn het bestand '37-40.csv' staat een spel met een nummer boven 36, het hoogste dat "
                                        "de spellentabel kan houden; daar stopt het lezen.\r\nEr is geen spel genomen.\r\n"});
    // The previous load left 1 here, so 0 shows that a load without boards resets the range.
    EXPECT_EQ(t.hoog, 0);

    // the end-of-file character some editors leave after the last line is no row
    TestMeldingen m2;
    const QString eind = map.schrijf("eind.csv", "x\r\nSPEL\r\n" + rij + "\r\n\x1a");
    EXPECT_EQ(modExcelCSV::LeesExcelCSV(eind, t, m2), 0);
    EXPECT_TRUE(m2.getoond.empty()) << m2.teksten().join("|").toStdString();
    EXPECT_EQ(t.tabel(1, 4), "AH");
}

}  // namespace spelschrijvers_test
