/*
 * Reads the demo club's deal files and card set pictures from the source tree, and checks that the
 * three deal formats agree on the same board. One message collector runs through all the deal
 * reads, so a warning from the first three shows up in a single check.
 */
#include "Melding.h"
#include "ZKDbestand.h"
#include "modBigDeal.h"
#include "modPlaybridge.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace demobronnen_test {

// TLM_BRONMAP has to be a string literal, since it is joined to the path at compile time.
QString DemoPad(const char* deel) { return QDir(QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK")).filePath(QLatin1String(deel)); }

TEST(DemoBronnen, TheDemoDealSourcesRead) {
    tlm::TestMeldingen m;
    tlm::SpelTabel t;
    EXPECT_EQ(tlm::LeesBigDealBestand(DemoPad("Bigdeal/serie12.dlm"), t, m), 0);
    EXPECT_EQ(t.laag, 1);
    EXPECT_EQ(t.hoog, 12);
    // Reuses t, so hoog going from 12 to 8 shows that the second read replaced the first range.
    EXPECT_EQ(tlm::modPlaybridge::LeesPlaybridge(DemoPad("PlayBridge/playbridge-demo.txt"), t, m), 0);
    EXPECT_EQ(t.hoog, 8);
    tlm::ZkdInhoud z;
    ASSERT_TRUE(tlm::LeesZkdBestand(DemoPad("ZKDmap/handgeschud.zkd"), z));
    EXPECT_EQ(z.borden.size(), 6u);
    EXPECT_TRUE(z.overgeslagen.isEmpty());
    EXPECT_TRUE(m.getoond.empty()) << m.teksten().join("|").toStdString();
    // the same boards in the DLM file and the deal file
    tlm::SpelTabel d, k;
    ASSERT_EQ(tlm::LeesBigDealBestand(DemoPad("Bigdeal/serie12.dlm"), d, m), 0);
    tlm::ZkdNaarSpelTabel(z.borden, k);
    for (int col = 4; col <= 22; ++col)
        if (col != 8 && col != 13 && col != 18) EXPECT_EQ(d.tabel(3, col), k.tabel(3, col)) << col;
    // and in the saved Playbridge page, south's hand included
    tlm::SpelTabel p;
    ASSERT_EQ(tlm::modPlaybridge::LeesPlaybridge(DemoPad("PlayBridge/playbridge-demo.txt"), p, m), 0);
    EXPECT_EQ(tlm::ControleerSpelTabel(DemoPad("PlayBridge/playbridge-demo.txt"), p, m), 0) << m.teksten().join("|").toStdString();
    for (int col : {4, 9, 14, 15, 16, 17, 19, 22}) EXPECT_EQ(p.tabel(3, col), d.tabel(3, col)) << col;
}

TEST(DemoBronnen, TheCardSetPicturesLoad) {
    for (const char* n : {"Zorkan/NBB-1503.jpg", "Zorkan/NBB-1508.jpg", "Zorkan/Nederlands-1.jpg", "Zorkan/NBB-15011.jpg"}) {
        const QImage i(DemoPad(n));
        // A picture that fails to load has size 0 by 0, so this also catches a missing file.
        EXPECT_EQ(i.size(), QSize(180, 260)) << n;
    }
}

}  // namespace demobronnen_test
