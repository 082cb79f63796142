#include "Document.h"
#include "PdfBestand.h"
#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modPrScherm.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace PrintBord_test {

using namespace seatora;

// A board of n numbered rows with two players each.
struct PrintStaat : TestStaat {
    explicit PrintStaat(int rijen) {
        modAlgemeen::StartInstellingen(st);
        st.lblN.assign(1, Naamlabel{});
        for (int i = 1; i <= 2 * rijen; ++i)
            st.lblN.push_back(Naamlabel{QStringLiteral("Speler%1").arg(i).leftJustified(50) + QStringLiteral(" #1#Gr01- #2#%1 #3#%2").arg(100000 + i).arg(i)});
        modBord::LabelsTerugNaarP2(st);
        st.BordTabel.maak(rijen);
        for (int r = 1; r <= rijen; ++r) {
            st.BordTabel(r, 1) = QStringLiteral("A%1").arg(r);
            st.BordTabel(r, 3) = QStringLiteral("lbl%1").arg(2 * r - 1);
            st.BordTabel(r, 4) = QStringLiteral("+");
            st.BordTabel(r, 5) = QStringLiteral("lbl%1").arg(2 * r);
            st.BordTabel(r, 7) = QString::number(r);
        }
        modBord::ToonDim(st);
    }
};

QString Uitvoer(const QString& programma, const QStringList& argumenten) {
    QProcess p;
    p.start(programma, argumenten);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PrintBord, DrieBladenInPdf) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    PrintStaat t(130);
    const double hoogte = t.st.RegelHoogte;
    auto doc = modPrScherm::PrintDocument(t.st);
    ASSERT_EQ(doc->aantalPaginas(), 3);  // 61, 61 and 8 rows
    const QString pdf = t.pad("bord.pdf");
    ASSERT_TRUE(tlm::SchrijfPdf(pdf, *doc));
    EXPECT_TRUE(Uitvoer("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+3")));
    const QString tekst = Uitvoer("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(tekst.contains("Blad 2 (3)"));
    const QStringList bladen = tekst.split(u'\f');
    ASSERT_GE(bladen.size(), 3);
    EXPECT_TRUE(bladen[1].contains("A62"));
    EXPECT_FALSE(bladen[1].contains("A61 "));
    EXPECT_TRUE(bladen[2].contains("A130"));
    EXPECT_EQ(t.st.RegelHoogte, hoogte);  // the board's row height is kept
}

}  // namespace PrintBord_test
