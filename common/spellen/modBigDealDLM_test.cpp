/*
 * Runs LeesDLM on small files written to a temporary folder and compares its status, the board
 * range, table cells and messages. Each test composes a range header and board lines itself. The
 * reader is called directly, without ControleerSpelTabel, so hands of other than 13 cards load
 * here.
 */
#include "Bestanden.h"
#include "Melding.h"
#include "modBigDeal.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace modbigdealdlm_test {

using namespace tlm;

struct DlmBestand {
    // Must stay before pad, whose initializer uses this folder's path; the folder is removed with
    // the object, so keep it alive until the read is done.
    QTemporaryDir tmp;
    QString pad;
    explicit DlmBestand(const QByteArray& inhoud) : pad(QDir(tmp.path()).filePath("serie.dlm")) { EXPECT_TRUE(SchrijfAtomair(pad, inhoud)); }
};

QByteArray Bord(int n, const QByteArray& letters) { return "Board " + QByteArray::number(n).rightJustified(2, '0') + "=" + letters + "\r\n"; }

TEST(LeesDLM, RangeAndCycle) {
    QByteArray in = "[Document]\r\nFrom board=1\r\nTo board=24\r\n";
    for (int b = 1; b <= 26; ++b) in += Bord(b, "aaaaaaaaaaaaabbbbbbbbbbbbb");
    DlmBestand f(in);
    SpelTabel t;
    TestMeldingen m;
    EXPECT_EQ(modBigDealDLM::LeesDLM(f.pad, t, m), 0);
    EXPECT_EQ(t.laag, 1);
    EXPECT_EQ(t.hoog, 24);
    // Dealer and vulnerability repeat every 16 boards, so 17 reads as board 1.
    EXPECT_EQ(t.tabel(17, 2), "N / Niem");
    EXPECT_EQ(t.tabel(24, 1), "24");
    EXPECT_EQ(t.tabel(25, 1), "");
    EXPECT_TRUE(m.getoond.empty());
}

TEST(LeesDLM, Letters) {
    // A letter names the seats of two successive cards: a gives both to north, b the first to
    // north and the second to east, so board 2's spade king goes east.
    DlmBestand f("From board=1\r\nTo board=2\r\n" + Bord(1, QByteArray(26, 'a')) + Bord(2, "b" + QByteArray(25, 'a')));
    SpelTabel t;
    TestMeldingen m;
    ASSERT_EQ(modBigDealDLM::LeesDLM(f.pad, t, m), 0);
    EXPECT_EQ(t.tabel(1, 4), "AHVB1098765432");
    EXPECT_EQ(t.tabel(1, 7), "AHVB1098765432");
    EXPECT_EQ(t.tabel(1, 9), "-");
    EXPECT_EQ(t.tabel(1, 22), "-");
    EXPECT_EQ(t.tabel(1, 8), "");
    EXPECT_TRUE(t.tabel(2, 4).startsWith("AVB"));
    EXPECT_EQ(t.tabel(2, 9), "H");
}

TEST(LeesDLM, OnlyTheRange) {
    struct Geval {
        QByteArray kop;
        std::vector<int> geladen;
    } gevallen[] = {
        {"", {}},
        {"To board=36\r\n", {36}},
        {"From board=5\r\nTo board=8\r\n", {5, 6, 7, 8}},
    };
    // Without a From line the range starts at 36, so a lone To board=36 loads just that board.
    for (const Geval& g : gevallen) {
        // Board 3 occurs twice but lies outside each case's range, so it is not refused as a
        // double.
        QByteArray in = Bord(3, QByteArray(26, 'a')) + g.kop;
        for (int b = 1; b <= 36; ++b) in += Bord(b, QByteArray(26, 'a'));
        DlmBestand f(in);
        SpelTabel t;
        TestMeldingen m;
        EXPECT_EQ(modBigDealDLM::LeesDLM(f.pad, t, m), 0);
        std::vector<int> geladen;
        for (int b = 1; b <= 36; ++b)
            if (!t.tabel(b, 1).isEmpty()) geladen.push_back(b);
        EXPECT_EQ(geladen, g.geladen) << g.kop.toStdString();
    }
}

TEST(LeesDLM, MissingFileStops) {
    SpelTabel t;
    TestMeldingen m;
    EXPECT_EQ(modBigDealDLM::LeesDLM("/bestaat/niet.dlm", t, m), 1);
    EXPECT_EQ(m.teksten().value(0), "Er is een fout opgetreden tijdens het openen van het DLM-spellenbestand!\r\n"
                                    "Het bestand '/bestaat/niet.dlm' kan niet (helemaal) worden gelezen.\r\n");
}

}  // namespace modbigdealdlm_test
