#include "BordTekening.h"
#include "Document.h"
#include "Opnamevlak.h"
#include "ToetsPaarnamen.h"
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

// The names of a club's register (initials, two first names, infixes, hyphens, up to 55
// characters) on the board and on its print: every name's text ends within its place (left of
// the line-info marker where that shows), smaller or cut with a mark where it is long, and
// begins as the name does; a short name stays whole.
TEST(PrintBord, NamenPassenInHunPlaats) {
    QStringList namen;
    for (const auto& p : tlm::toets::ToetsPaarnamen()) namen << tlm::VolleNaam(p.eerste) << tlm::VolleNaam(p.tweede);
    namen << "-Oosterhout-van Schaijk-Brinkman";  // struck through on the print
    const int rijen = static_cast<int>(namen.size() + 1) / 2;
    for (const int lijnInfo : {0, 1}) {
        PrintStaat t(rijen);
        t.st.ToonLijnInfo = lijnInfo;
        for (int i = 0; i < namen.size(); ++i)
            t.st.lblN[static_cast<size_t>(i) + 1].tekst = namen[i].leftJustified(50) + QStringLiteral(" #1#Gr01- #2#%1 #3#%2").arg(100001 + i).arg(i + 1);
        modBord::ToonDim(t.st);
        const double W = t.st.NaamKolomBreedte;
        // The text drawn for `kaal`: whole, a shorter form of the one order of names (initials,
        // the infix short), or the beginning of one with the mark of a cut.
        const auto gevonden = [&](const std::vector<tlm::Tekenopdracht>& teksten, const QString& kaal) -> const tlm::Tekenopdracht* {
            QStringList vormen{kaal};
            if (tlm::IsSpelersnaam(kaal)) vormen << tlm::NaamVormen(tlm::NaamdelenUitTekst(kaal));
            for (const auto& o : teksten)
                for (const QString& v : vormen)
                    if (o.tekst == v || (o.tekst.endsWith(QStringLiteral("\u2026")) && v.startsWith(o.tekst.chopped(1).trimmed())))
                        return &o;
            return nullptr;
        };
        // The screen: every label on its place on the board, its name within it.
        tlm::Opnamevlak bord;
        BordTekening::TekenBord(bord, t.st);
        const auto opBord = bord.vanSoort(tlm::Opdrachtsoort::Tekst);
        for (int i = 0; i < namen.size(); ++i) {
            const Naamlabel& l = t.st.lblN[static_cast<size_t>(i) + 1];
            const QString& naam = namen[i];
            const auto* o = gevonden(opBord, naam);
            ASSERT_NE(o, nullptr) << naam.toStdString();
            EXPECT_GE(o->links, l.links) << naam.toStdString();
            EXPECT_LE(o->rechts(), l.links + W - 2 * t.st.BeschikbaarLinks + 1e-6) << naam.toStdString();
            EXPECT_GE(o->tekst.size(), 4) << naam.toStdString();
        }
        EXPECT_NE(bord.zoekTekst("Jan Smit"), nullptr);  // whole
        // The print.
        tlm::Opnamevlak blad;
        modPrScherm::PrintDocument(t.st)->tekenPagina(blad, 1);
        const auto opBlad = blad.vanSoort(tlm::Opdrachtsoort::Tekst);
        // The print strikes through a name marked with "-", and draws it without the mark.
        const auto kaal = [](const QString& naam) { return naam.startsWith('-') ? naam.mid(1) : naam; };
        for (const QString& naam : namen) {
            const auto* o = gevonden(opBlad, kaal(naam));
            ASSERT_NE(o, nullptr) << naam.toStdString();
            // The place begins 0.8 mm left of the name; the marker stands 2.3 mm from its right edge.
            EXPECT_LE(o->rechts(), o->links - 0.8 + W - (lijnInfo ? 2.3 : 0.0) + 1e-6) << naam.toStdString() << " " << lijnInfo;
        }
        EXPECT_NE(blad.zoekTekst("Jan Smit"), nullptr);
        // The struck-through name: its line as long as the name drawn.
        const auto* streep = gevonden(opBlad, kaal(namen.last()));
        ASSERT_NE(streep, nullptr);
        bool lijn = false;
        for (const auto& o : blad.vanSoort(tlm::Opdrachtsoort::Lijn))
            if (std::abs(o.x - streep->links) < 1e-6 && std::abs(o.x2 - streep->rechts()) < 1e-6) lijn = true;
        EXPECT_TRUE(lijn);
    }
}

}  // namespace PrintBord_test
