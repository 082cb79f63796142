// The line-table file: a writer never writes a table its reader refuses.

#include "ZitdataBestand.h"

#include "Bestanden.h"
#include "Tekst.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zitdatabestand_test {

namespace {

// Two lines of 8 and 6 pairs, 7 rounds of 3 boards, schema 108 and 106.
tlm::TekstTabel Tabel() {
    tlm::TekstTabel t(2, 15);
    const char* rijen[2][15] = {{"1", "A", "8", "21", "7", "3", "", "", "", "", "", "108", "4", "7", "0"},
                                {"2", "B", "6", "15", "5", "3", "", "", "", "", "", "106", "3", "5", "0"}};
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 15; ++k) t(i, k) = QString::fromLatin1(rijen[i - 1][k - 1]);
    return t;
}

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

}  // namespace

// Each table the reader refuses is named, line and column, and not written; the tables beside
// them that real sessions hold (empty cells, a decimal comma, 99 boards, 26 lines) are written
// and read back as they are.
TEST(LijnTabelSchrijven, WatDeLezerWeigertWordtNietGeschreven) {
    struct Geval {
        const char* naam;
        int lijn, kolom;
        const char* waarde;
        const char* fout;  // empty: written
    };
    const Geval gevallen[] = {
        {"zoals-het-is", 0, 0, "", ""},
        {"lege-cel", 2, 15, "", ""},
        {"decimale-komma", 1, 6, "3,0", ""},
        {"negenennegentig-spellen", 1, 4, "99", ""},
        {"spellen-105", 1, 4, "105", "Lijn A: het aantal spellen (kolom 4) wordt 105; een lijn kan ten hoogste 99 spellen hebben."},
        {"spellen-693", 2, 4, "693", "Lijn B: het aantal spellen (kolom 4) wordt 693; een lijn kan ten hoogste 99 spellen hebben."},
        {"tekst-per-ronde", 1, 6, "abc", "Lijn A: 'abc' is geen geldige waarde voor het aantal spellen per ronde (kolom 6)."},
        {"groepen-maal-spellen", 1, 6, "15", "Lijn A: 7 spelgroepen van 15 spellen per ronde geven meer dan de 99 spellen die een "
                                             "lijn kan hebben."},
        {"paren-100", 2, 3, "100", "Lijn B: het aantal paren (kolom 3) wordt 100; dat kan ten hoogste 99 zijn."},
        {"negatieve-ronden", 1, 14, "-7", "Lijn A: '-7' is geen geldige waarde voor het aantal ronden (kolom 14)."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir map;
        const QString pad = map.filePath("Zitdata.txt");
        const QByteArray oud = "\"oud\"\r\n";
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, oud));
        tlm::TekstTabel t = Tabel();
        if (g.lijn > 0) t(g.lijn, g.kolom) = QString::fromLatin1(g.waarde);
        EXPECT_EQ(tlm::LijnTabelSchrijffout("Dinsdag", "01-12-2026", t), QString::fromUtf8(g.fout));
        QString fout;
        const bool geschreven = tlm::SchrijfLijnTabel(pad, "Dinsdag", "01-12-2026", t, &fout);
        EXPECT_EQ(geschreven, *g.fout == 0);
        if (!geschreven) {
            EXPECT_EQ(fout, QString::fromUtf8(g.fout));
            EXPECT_EQ(Lees(pad), oud);
            continue;
        }
        const tlm::LijnTabelGelezen terug = tlm::LeesLijnTabel(tlm::VanCp1252(Lees(pad)));
        ASSERT_TRUE(terug.ok);
        for (int i = 1; i <= 2; ++i)
            for (int k = 1; k <= 15; ++k) EXPECT_EQ(terug.tabel(i, k), t(i, k)) << i << "," << k;
    }
}

TEST(LijnTabelSchrijven, ZesentwintigLijnenWelSevenentwintigNiet) {
    tlm::TekstTabel t(26, 15);
    for (int i = 1; i <= 26; ++i) t(i, 2) = QString(QChar(64 + i));
    EXPECT_EQ(tlm::LijnTabelSchrijffout("Groot", "01-12-2026", t), QString());
    tlm::TekstTabel te(27, 15);
    EXPECT_EQ(tlm::LijnTabelSchrijffout("Groot", "01-12-2026", te), "Een zitting kan ten hoogste 26 lijnen hebben, niet 27.");
    // A name with a tab would make the file unreadable; a quote and a line end become what the
    // format writes for them, and read back.
    EXPECT_FALSE(tlm::LijnTabelSchrijffout("Dins\tdag", "01-12-2026", Tabel()).isEmpty());
    EXPECT_EQ(tlm::LijnTabelSchrijffout("Dinsdag \"12\"\n", "01-12-2026", Tabel()), QString());
    EXPECT_EQ(tlm::LijnTabelSchrijffout("Café 't Hoekje", "01-12-2026", Tabel()), QString());
}

TEST(LijnTabelSchrijven, EenMapDieNietBestaatZegtWaarom) {
    QTemporaryDir map;
    QString fout;
    EXPECT_FALSE(tlm::SchrijfLijnTabel(map.filePath("weg/Zitdata.txt"), "Dinsdag", "01-12-2026", Tabel(), &fout));
    EXPECT_FALSE(fout.isEmpty());  // the reason; the caller names the file, as with every atomic write
}

}  // namespace zitdatabestand_test
