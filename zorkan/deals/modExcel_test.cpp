/*
 * Tests the reading of workbook sheets into the deal table, mostly without a file. ProefWerkboek
 * holds cells in a map, Proefblad fills one in the expected layout, and Geef wraps it as the
 * opener that modExcel calls. ProefExcel supplies a fresh Staat and records the messages. One test
 * goes through ModSpelKeus to include the card check, and the last reads the demo workbook with
 * the real reader.
 */
#include "Melding.h"
#include "ModSpelKeus.h"
#include "TestMachine.h"
#include "modExcel.h"

#include <QDir>
#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace modexcel_test {

using namespace zorkan;

// A workbook in memory: cells by sheet, row and column (from 1).
class ProefWerkboek : public Werkboek {
public:
    // The map gives the names in sorted order, not in the order of adding, so expected lists must
    // be sorted too.
    QStringList bladen() const override {
        QStringList l;
        for (const auto& [naam, c] : bladen_) l << naam;
        return l;
    }
    bool kiesBlad(const QString& naam) override {
        if (!bladen_.count(naam)) return false;
        actief_ = naam;
        return true;
    }
    // Uses find because a const map has no operator[]. A sheet or cell that was never set reads as
    // empty, as the interface asks.
    QString cel(int rij, int kolom) const override {
        const auto b = bladen_.find(actief_);
        if (b == bladen_.end()) return QString();
        const auto c = b->second.find({rij, kolom});
        return c == b->second.end() ? QString() : c->second;
    }
    // Sheet name, then {row, column}, both counted from 1. Tests write to it directly to change
    // single cells.
    std::map<QString, std::map<std::pair<int, int>, QString>> bladen_;
    QString actief_;
};

// Board j takes entry (j - 1) % 4, so board 24 gets entry 3, "W / Allen".
const char* const kProefGever[4] = {"N / Niem", "O / N-Z", "Z / O-W", "W / Allen"};

// Sheet "Blad1" with boards at the given row positions (board j in row j + 2), every hand
// filled with a suit per cell; `noordLeeg` rows have north's four cells empty.
ProefWerkboek Proefblad(const std::vector<int>& borden, const std::vector<int>& noordLeeg = {}) {
    ProefWerkboek w;
    auto& b = w.bladen_[QStringLiteral("Blad1")];
    b[{1, 2}] = QStringLiteral("Spel");
    for (int j : borden) {
        const int r = j + 2;
        b[{r, 2}] = QString::number(j);
        b[{r, 3}] = QLatin1String(kProefGever[(j - 1) % 4]);
        b[{r, 4}] = QStringLiteral("N");
        b[{r, 9}] = QStringLiteral("O");
        b[{r, 14}] = QStringLiteral("Z");
        b[{r, 19}] = QStringLiteral("W");
        const bool leeg = std::find(noordLeeg.begin(), noordLeeg.end(), j) != noordLeeg.end();
        // The suit length varies with board, hand and suit, so a shifted column shows up: board 2,
        // north's hearts is 1 + (2 + 0 + 1) % 5 = 4 cards, "AKQT". The hands do not add up to 13
        // cards, so these sheets suit LeesExcelBlad, but not LaadExcelBlad with its check of the
        // boards.
        for (int h = 0; h < 4; ++h)
            for (int k = 0; k < 4; ++k)
                if (!(h == 0 && leeg)) b[{r, 5 + 5 * h + k}] = QStringLiteral("AKQT2").left(1 + (j + h + k) % 5);
    }
    return w;
}

// The opener keeps its own copy of the workbook and gives a new one at each call. Later changes to
// w do not reach it, and a sheet chosen in one call is not still chosen in the next.
WerkboekOpener Geef(const ProefWerkboek& w) {
    return [w](const QString&) { return std::make_unique<ProefWerkboek>(w); };
}

struct ProefExcel {
    TestMachine t{{}, false};
    // LeesExcelBlad opens the workbook itself, so no OpenExcel is needed before it.
    void lees(const ProefWerkboek& w, const QString& blad = QStringLiteral("Blad1")) {
        modExcel::LeesExcelBlad(t.st, QStringLiteral("x.xls"), blad, Geef(w));
    }
};

TEST(modExcel, BoardsInRows3To26AndTheRankLetters) {
    ProefExcel p;
    std::vector<int> b;
    for (int j = 1; j <= 24; ++j) b.push_back(j);
    ProefWerkboek w = Proefblad(b);
    // Sheet column 5 lands in table column 4, since the table starts at sheet column B. K, Q and T
    // turn into H, V and 10, which gives "HV102".
    w.bladen_[QStringLiteral("Blad1")][{3, 5}] = QStringLiteral("KQT2");
    w.bladen_[QStringLiteral("Blad1")][{3, 3}] = QStringLiteral("n / niem");  // small letters pass
    p.lees(w);
    EXPECT_EQ(p.t.st.FoutStatus, 0);
    EXPECT_TRUE(p.t.meldingen.getoond.empty());
    EXPECT_EQ(p.t.st.Spellen.laag, 1);
    EXPECT_EQ(p.t.st.Spellen.hoog, 24);
    const tlm::TekstTabel& t = p.t.st.Spellen.tabel;
    EXPECT_EQ(t(1, 4), "HV102");
    EXPECT_EQ(t(1, 1), "1");
    // The layout test ignores case in this cell, but the table keeps the text as typed.
    EXPECT_EQ(t(1, 2), "n / niem");
    EXPECT_EQ(t(24, 2), "W / Allen");
    EXPECT_EQ(t(24, 3), "N");
    EXPECT_EQ(t(24, 8), "O");
    EXPECT_EQ(t(24, 18), "W");
    EXPECT_EQ(t(2, 5), "AHV10");   // "AKQT"
    EXPECT_EQ(t(3, 5), "AHV102");  // "AKQT2"
    EXPECT_EQ(t(4, 5), "A");
    // Board 25 has no row in the sheet, so its place in the table stays empty.
    EXPECT_EQ(t(25, 4), "");
}

// In the first case board 5 lacks north, so the range ends at 4. In the second the gap at 3 leaves
// the range at 1 to 6. In the third 40 rows are offered and reading stops at board 36, in row 38.
TEST(modExcel, RowsWithoutNorthAreSkippedAndTheRangeFollowsTheRowsRead) {
    struct Geval {
        std::vector<int> borden, noordLeeg;
        int laag, hoog;
    };
    const Geval gevallen[] = {
        {{1, 2, 3, 4, 5}, {5}, 1, 4},     // a last row without north: not a board
        {{1, 2, 3, 4, 5, 6}, {3}, 1, 6},  // a gap between boards: the boards keep their rows
        {[] { std::vector<int> v; for (int j = 1; j <= 40; ++j) v.push_back(j); return v; }(), {}, 1, 36},  // to row 38
    };
    for (const Geval& g : gevallen) {
        ProefExcel p;
        p.lees(Proefblad(g.borden, g.noordLeeg));
        EXPECT_EQ(p.t.st.FoutStatus, 0);
        EXPECT_EQ(p.t.st.Spellen.laag, g.laag);
        EXPECT_EQ(p.t.st.Spellen.hoog, g.hoog);
        // A row without north is passed over before any cell is copied, so its number and the
        // other hands must be missing too.
        for (int j : g.noordLeeg)
            for (int k = 1; k <= 22; ++k) EXPECT_EQ(p.t.st.Spellen.tabel(j, k), "") << j << " " << k;  // east and the rest too
        // The highest board must still stand in the row of its own number, so a gap does not move
        // later boards up.
        EXPECT_EQ(p.t.st.Spellen.tabel(g.hoog, 1), QString::number(g.hoog));
    }
}

TEST(modExcel, ASheetOfAnotherLayoutOrWithoutBoardOne) {
    struct Geval {
        int rij, kolom;
        const char* tekst;
    };
    // Each case spoils one of the six cells that identify the layout. The last one shows that the
    // seat letters, unlike the dealer cell, are compared with case.
    const Geval anders[] = {{3, 2, "2"}, {3, 3, "O / N-Z"}, {3, 4, "Z"}, {3, 9, "N"}, {3, 14, ""}, {3, 19, "w"}};
    for (const Geval& g : anders) {
        ProefExcel p;
        ProefWerkboek w = Proefblad({1, 2, 3});
        w.bladen_[QStringLiteral("Blad1")][{g.rij, g.kolom}] = QLatin1String(g.tekst);
        p.lees(w);
        EXPECT_EQ(p.t.st.FoutStatus, 1) << g.kolom;
        EXPECT_EQ(p.t.meldingen.teksten(),
                  QStringList{"\r\nDe indeling van het gekozen blad 'Blad1' bevat geen geschikte kaartverdeling!\r\n"});
        EXPECT_EQ(p.t.st.Spellen.hoog, 0);
    }
    ProefExcel p;
    // Here the layout is right, because the north cells are no part of that test. Boards 2 and 3
    // are read before the missing north hand of board 1 is noticed.
    p.lees(Proefblad({1, 2, 3}, {1}));
    EXPECT_EQ(p.t.st.FoutStatus, 1);
    EXPECT_EQ(p.t.meldingen.teksten(), QStringList{"Bij spel 1 is de noordhand leeg!\r\n\r\nEr wordt afgebroken!"});
    EXPECT_EQ(p.t.st.Spellen.laag, 0);
    EXPECT_EQ(p.t.st.Spellen.hoog, 0);
    // Board 2 had "AHV" here after reading, so an empty cell proves that the table was wiped and
    // not just its range.
    EXPECT_EQ(p.t.st.Spellen.tabel.waarde(2, 4), "");
}

TEST(modExcel, OpeningTheWorkbookAndAMissingSheet) {
    ProefExcel p;
    ProefWerkboek w = Proefblad({1});
    // Naming the key is enough to create the sheet, without cells.
    w.bladen_[QStringLiteral("Les 2")];
    modExcel::OpenExcel(p.t.st, QStringLiteral("x.xls"), Geef(w));
    EXPECT_EQ(p.t.st.FoutStatus, 0);
    EXPECT_EQ(p.t.st.ExcelBladen, (QStringList{"", "Blad1", "Les 2"}));
    // a sheet the workbook lacks (an empty name after Cancel): no message, the choice stops
    p.lees(w, QString());
    EXPECT_EQ(p.t.st.FoutStatus, 1);
    EXPECT_TRUE(p.t.meldingen.getoond.empty());
    modExcel::OpenExcel(p.t.st, QStringLiteral("x.xls"), [](const QString&) { return std::unique_ptr<Werkboek>(); });
    EXPECT_EQ(p.t.st.FoutStatus, 1);
    // This is the only message, so the missing sheet before it added none.
    EXPECT_EQ(p.t.meldingen.teksten(), QStringList{"\r\nEr is een fout opgetreden tijdens het openen van het Excel-bestand\r\n"});
}

// The deal choice takes a sheet's boards only when each holds 52 different cards, 13 to a
// hand: a hand typed in wrong is a board dealt wrong, so nothing loads and the message names
// the board.
TEST(modExcel, ASheetWithACardTwiceLoadsNothingInTheDealChoice) {
    // Proefblad's hands are no full deal, so this sheet is filled by hand with two complete
    // boards.
    ProefWerkboek w;
    auto& b = w.bladen_[QStringLiteral("Blad1")];
    b[{1, 2}] = QStringLiteral("Spel");
    for (int j = 1; j <= 2; ++j) {
        const int r = j + 2;
        b[{r, 2}] = QString::number(j);
        b[{r, 3}] = QLatin1String(kProefGever[j - 1]);
        for (int h = 0; h < 4; ++h) {
            // The seat letters go in columns 4, 9, 14 and 19, where the layout test looks for
            // them.
            b[{r, 4 + 5 * h}] = QStringLiteral("NOZW").mid(h, 1);
            b[{r, 5 + 5 * h + h}] = QStringLiteral("AKQJT98765432");  // north the spades, east the hearts ...
        }
    }
    // Each call uses a new machine, so the failing load cannot profit from boards or messages of
    // the good one.
    const auto laad = [&](const ProefWerkboek& blad) {
        ProefExcel p;
        ModSpelKeus::LaadExcelBlad(p.t.st, QStringLiteral("x.xls"), QStringLiteral("Blad1"), Geef(blad));
        return std::make_pair(p.t.st.FoutStatus, std::make_pair(p.t.st.Spellen.hoog, p.t.meldingen.teksten()));
    };
    const auto goed = laad(w);
    EXPECT_EQ(goed.first, 0);
    EXPECT_EQ(goed.second.first, 2);
    EXPECT_TRUE(goed.second.second.isEmpty()) << goed.second.second.join("|").toStdString();

    // board 2: east typed the ace of spades for the two of hearts
    b[{4, 11}] = QStringLiteral("AKQJT9876543");
    // East still has 13 cards, twelve hearts and this ace, so counting cards per hand would not
    // find the mistake. The ace of spades is now with north and east, and the two of hearts with
    // nobody.
    b[{4, 10}] = QStringLiteral("A");
    const auto fout = laad(w);
    EXPECT_EQ(fout.first, 1);
    // Board 1 is still correct, but one wrong board makes the whole sheet fail.
    EXPECT_EQ(fout.second.first, 0);
    ASSERT_EQ(fout.second.second.size(), 1);
    EXPECT_TRUE(fout.second.second[0].startsWith("Spel 2 in het bestand 'x.xls' is geen geldige spelverdeling:"))
        << fout.second.second[0].toStdString();
}

TEST(modExcel, TheHandEntryWorkbookOfTheDemoClub) {
    const QString pad = QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK/Excelmap/Zorkan-tabel.xls");
    ProefExcel p;
    // No opener is given, so the default one reads the real file.
    modExcel::OpenExcel(p.t.st, pad);
    ASSERT_EQ(p.t.st.FoutStatus, 0);
    EXPECT_EQ(p.t.st.ExcelBladen, (QStringList{"", "Handingave", "Les 1", "Les 2"}));
    modExcel::LeesExcelBlad(p.t.st, pad, QStringLiteral("Les 2"));
    EXPECT_EQ(p.t.st.FoutStatus, 0);
    EXPECT_EQ(p.t.st.Spellen.laag, 1);
    EXPECT_EQ(p.t.st.Spellen.hoog, 8);
    const tlm::TekstTabel& t = p.t.st.Spellen.tabel;
    EXPECT_EQ(t(1, 1), "1");
    EXPECT_EQ(t(1, 2), "N / Niem");
    EXPECT_EQ(t(1, 4), "");          // a void
    EXPECT_EQ(t(1, 5), "B10752");    // "JT752"
    EXPECT_EQ(t(1, 6), "HV98763");   // "KQ98763"
    int kaarten = 0;
    // Columns 4 to 22 hold the suits, except 8, 13 and 18 with the seat letters. Each "10" has two
    // characters but is one card, so it is subtracted once: "B10752" counts 6 - 1 = 5.
    for (int k = 4; k <= 22; ++k)
        if (k != 8 && k != 13 && k != 18) kaarten += static_cast<int>(t(1, k).size() - t(1, k).count(QStringLiteral("10")));
    EXPECT_EQ(kaarten, 52);
    // the empty sheet to type in: board 1 has no north hand
    modExcel::LeesExcelBlad(p.t.st, pad, QStringLiteral("Handingave"));
    EXPECT_EQ(p.t.st.FoutStatus, 1);
    EXPECT_EQ(p.t.meldingen.teksten(), QStringList{"Bij spel 1 is de noordhand leeg!\r\n\r\nEr wordt afgebroken!"});
    // a file that is no workbook
    p.t.schrijf(QStringLiteral("geen.xls"), "Spel;N / Niem\r\n");
    modExcel::OpenExcel(p.t.st, p.t.pad(QStringLiteral("geen.xls")));
    EXPECT_EQ(p.t.st.FoutStatus, 1);
    modExcel::OpenExcel(p.t.st, p.t.pad(QStringLiteral("bestaatniet.xls")));
    EXPECT_EQ(p.t.st.FoutStatus, 1);
    // One message each for the empty sheet, the file that is no workbook and the file that does
    // not exist.
    EXPECT_EQ(p.t.meldingen.getoond.size(), 3u);
}

}  // namespace modexcel_test
