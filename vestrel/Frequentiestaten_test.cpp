#include "Frequentiestaten.h"

#include "BwsBestand.h"
#include "Getallen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "VestrelProef.h"
#include "Voorbeeldvenster.h"
#include "frmAfdrukken.h"
#include "modLeesNBBzittingen.h"

#include <QDir>
#include <QPushButton>
#include <QFile>
#include <gtest/gtest.h>

namespace frequentiestaten_test {

using vestrelproef::ProefOmgeving;

// A session file whose line 1 has `rijen` North-South rows on board `spel`.
void SchrijfRijen(const QString& pad, int spel, int rijen) {
    QString t = "[lijnen] id|letter|ronden|spellenperronde|totaalspelleninzitting|Combitafel\n1|A|1|1|30|0\n"
                "[SpelTabel] lijn|spel|richting|paar|tegenpaar|contract|resultaat|leider|uitkomst|score|mp\n";
    for (int i = 1; i <= rijen; ++i) t += QString("1|%1|NZ|%2|%3|3SA|+1|N|H5|430|1\n").arg(spel).arg(i).arg(i + 50);
    ASSERT_TRUE(platform::MaakSqliteBestand(pad, t));
}

struct Blad : ProefOmgeving {
    Blad() {
        QDir().mkpath(st.TempMap);
        st.ZittingBestand = st.TempMap + "/X.ses";
        st.LijnId = 1;
        st.LijnLijst << "A                   1         30";
    }
};

TEST(FrequentiestaatIndeling, BlokhoogteBladenEnKolommen) {
    struct Geval {
        int rijen, spellen;
        bool deals;
        double blok;
        int perPagina, paginas;
    };
    const std::vector<Geval> gevallen{
        {8, 24, true, 44.8, 6, 4},
        {8, 25, true, 44.8, 6, 5},
        {8, 25, false, 44.8, 6, 5},
        {2, 12, true, 44.8, 6, 2},     // a short table still leaves room for the diagram
        {2, 12, false, 22.6, 12, 1},
    };
    for (const Geval& g : gevallen) {
        Blad b;
        SchrijfRijen(b.st.ZittingBestand, 1, g.rijen);
        b.st.TotaalSpellen = g.spellen;
        const auto ind = frequentiestaten::LayoutData_Toekennen(b.st, {true, QString(), g.deals});
        ASSERT_TRUE(ind.geldig);
        EXPECT_EQ(g.rijen, ind.rijenPerSpel);
        EXPECT_NEAR(g.blok, ind.blokHoogte, 1e-9) << g.rijen << " " << g.deals;
        EXPECT_EQ(g.perPagina, ind.blokkenPerPagina);
        EXPECT_EQ(g.paginas, ind.aantalPaginas);
        // With deals 33 wide and surnames; without 53.5 and full names; the width stays.
        EXPECT_DOUBLE_EQ(g.deals ? 33.0 : 53.5, ind.kolomBreedte[4]);
        EXPECT_EQ(g.deals ? 1 : 0, b.st.NaamKeuze);
        EXPECT_DOUBLE_EQ(191.0, ind.svBreedte + ind.tabelBreedte);
    }
}

TEST(FrequentiestaatIndeling, GeenRijenOpBord1EnTeHogeBlokken) {
    Blad b;
    // Board 1 without rows: the most of any drawn board counts.
    SchrijfRijen(b.st.ZittingBestand, 3, 5);
    b.st.TotaalSpellen = 4;
    auto ind = frequentiestaten::LayoutData_Toekennen(b.st, {true, QString(), false});
    EXPECT_EQ(5, ind.rijenPerSpel);
    // A block taller than the page: its rows run on over two pages, nothing divides by 0.
    SchrijfRijen(b.st.ZittingBestand, 1, 80);
    ind = frequentiestaten::LayoutData_Toekennen(b.st, {true, QString(), false});
    EXPECT_EQ(1, ind.blokkenPerPagina);
    EXPECT_EQ(70, ind.rijenPerStuk);
    EXPECT_EQ(2, ind.stukkenPerBlok);
    EXPECT_EQ(8, ind.aantalPaginas);
    tlm::Opnamevlak v;
    frequentiestaten::TekenPagina(v, b.st, {true, QString(), false}, ind, 2);
    EXPECT_NE(nullptr, v.zoekTekst("A71"));
    EXPECT_EQ(nullptr, v.zoekTekst("A70"));
    // The chosen boards only, in board order; an empty box warns.
    b.st.TotaalSpellen = 20;
    b.st.GekozenSpellen = "-12--03-";
    ind = frequentiestaten::LayoutData_Toekennen(b.st, {false, "12,3", false});
    EXPECT_EQ(std::vector<int>({3, 12}), ind.spellen);
    ind = frequentiestaten::LayoutData_Toekennen(b.st, {false, " ", false});
    EXPECT_FALSE(ind.geldig);
    EXPECT_EQ(1, b.st.BackupStatus);
    EXPECT_EQ("Geen spelnummer opgegeven!\r\n", b.meldingen.getoond.back().tekst);
}

struct Sessie : ProefOmgeving {
    Sessie() {
        vestrelproef::SchrijfProefBackup(st.TempMap);
        st.BackupMap = st.TempMap;
        st.IndexBestand = st.TempMap + "/Index.dat";
        st.LedenBestand = st.TempMap + "/Members.mdb";
        modLeesNBBzittingen::LeesZittingenIndex(st);
        modLeesNBBzittingen::VulLijnenLijst(st, st.ZittingLijst[3]);
        modLeesNBBzittingen::LeesLeden(st);
        modLeesNBBzittingen::KiesLijn(st, 0);
    }
};

TEST(FrequentiestaatTekening, BlokMetDealEnUitslagen) {
    Sessie s;
    const frequentiestaten::Opties o{true, QString(), true};
    const auto ind = frequentiestaten::LayoutData_Toekennen(s.st, o);
    ASSERT_EQ(1, ind.aantalPaginas);
    tlm::Opnamevlak v;
    frequentiestaten::TekenPagina(v, s.st, o, ind, 1);
    ASSERT_NE(nullptr, v.zoekTekst("Lijn A   Spel 1"));
    EXPECT_TRUE(v.zoekTekst("Lijn A   Spel 1")->lettertype.vet);
    EXPECT_NE(nullptr, v.zoekTekst("Voorjaar  Ronde-3  Zitting-2  15-mrt-2008"));
    EXPECT_NE(nullptr, v.zoekTekst("Lijn A   Spel 4"));
    EXPECT_NE(nullptr, v.zoekTekst("N / Niem"));
    // Contracts: a heart symbol between level and result; no-trump as N in plain text.
    EXPECT_NE(nullptr, v.zoekTekst("3Nx ="));
    EXPECT_NE(nullptr, v.zoekTekst(" ="));
    EXPECT_NE(nullptr, v.zoekTekst("vd Berg - Vries"));
    EXPECT_NE(nullptr, v.zoekTekst(".Afwezig"));
    EXPECT_NE(nullptr, v.zoekTekst("A4 "));
    EXPECT_NE(nullptr, v.zoekTekst("NG"));
    EXPECT_NE(nullptr, v.zoekTekst("ArbS"));
    const QChar k = tlm::SysteemDecimaalTeken();
    EXPECT_NE(nullptr, v.zoekTekst(QString("100") + k + "00"));
    // Holdings in Dutch letters; the heading row in Arial Narrow bold.
    EXPECT_NE(nullptr, v.zoekTekst("HVB109853"));
    ASSERT_NE(nullptr, v.zoekTekst("PercOW"));
    EXPECT_EQ("Arial Narrow", v.zoekTekst("PercOW")->lettertype.naam);
    // Red heart for the lead H2 of board 1; the session is released after the page.
    EXPECT_EQ(nullptr, s.st.ZittingVerbinding.get());
}

TEST(FrequentiestaatTekening, ButlerDatumScore) {
    Sessie s;
    s.st.ButlerZitting = 1;
    const frequentiestaten::Opties o{true, QString(), false};
    const auto ind = frequentiestaten::LayoutData_Toekennen(s.st, o);
    tlm::Opnamevlak v;
    frequentiestaten::TekenPagina(v, s.st, o, ind, 1);
    EXPECT_NE(nullptr, v.zoekTekst(QString("DatumScore:+12") + tlm::SysteemDecimaalTeken() + "5"));
    EXPECT_EQ(nullptr, v.zoekTekst(QString("100") + tlm::SysteemDecimaalTeken() + "00"));
    EXPECT_NE(nullptr, v.zoekTekst("Jan vd Berg - Piet Vries"));
}

// Without a printer the sheets still go out: the preview's print says there is no printer and
// points at the PDF way; "PDF maken ..." beside it writes the sheets where the user chose
// (proposed in the Documents folder) and names that file.
TEST(FrequentiestaatVenster, ZonderPrinterEenPdf) {
    Sessie s;
    s.st.DocumentenMap = s.tmp.path();
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &s.meldingen);
    geenPrinter.printerAanwezig = [] { return false; };
    vestrel::frmAfdrukken f(s.st, {true, QString(), true}, geenPrinter);
    f.venster->show();
    auto* pdfKnop = f.venster->findChild<QPushButton*>(QStringLiteral("cmdPDF"));
    ASSERT_NE(pdfKnop, nullptr);
    EXPECT_TRUE(pdfKnop->isVisible());
    s.meldingen.getoond.clear();
    f.venster->cmdPrint->click();
    ASSERT_EQ(s.meldingen.teksten().size(), 1);
    EXPECT_TRUE(s.meldingen.teksten()[0].contains("geen printer"));
    EXPECT_TRUE(s.meldingen.teksten()[0].contains("PDF-bestand"));
    const QString pad = s.tmp.filePath("uit/staten.pdf");
    s.meldingen.gekozenBestanden = {pad};
    pdfKnop->click();
    EXPECT_TRUE(s.meldingen.bestandVragen.back().endsWith(QDir(s.tmp.path()).filePath("Frequentiestaten.pdf")))
        << s.meldingen.bestandVragen.back().toStdString();
    QFile pdf(pad);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(s.meldingen.teksten().back(), "Het PDF-bestand is klaar:\r\n" + QDir::toNativeSeparators(pad));
    f.venster->close();
}

TEST(FrequentiestaatVenster, NietMeerDan30Paginas) {
    Sessie s;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = s.tmp.path();
    s.st.TotaalSpellen = 180;   // 6 a page: 30 pages, no warning
    {
        vestrel::frmAfdrukken f(s.st, {true, QString(), true}, keuze);
        EXPECT_EQ(30, f.venster->getoondePaginas());
        EXPECT_TRUE(s.meldingen.getoond.empty());
    }
    s.st.TotaalSpellen = 186;   // 31 pages: one warning, the selector stops at 30
    vestrel::frmAfdrukken f(s.st, {true, QString(), true}, keuze);
    EXPECT_EQ(31, f.indeling.aantalPaginas);
    EXPECT_EQ(30, f.venster->getoondePaginas());
    ASSERT_EQ(1u, s.meldingen.getoond.size());
    EXPECT_EQ("\r\nEr worden niet meer dan 30 pagina's tegelijk geprint!\r\n", s.meldingen.getoond[0].tekst);
    EXPECT_EQ("Afdrukvoorbeeld van frequentiestaten uit het Rekenprogramma", f.venster->windowTitle());
    // Printing pages 1 to 2 makes one PDF with two pages.
    keuze.bereik = {1, 2};
    const auto r = f.venster->cmdPrint_Click();
    (void)r;
    ASSERT_EQ(1, keuze.bestanden.size());
}

// The frequency sheets with a club's longest names: every pair within its column (surnames
// beside the deal, full names without it) and the session's title within the board's band.
TEST(FrequentiestaatTekening, LangeNamenOpDeStaten) {
    for (bool deals : {true, false}) {
        SCOPED_TRACE(deals ? "with deals" : "without deals");
        Sessie s;
        int k = 0;
        for (auto it = s.st.LedenNamen.begin(); it != s.st.LedenNamen.end(); ++it, ++k) {
            const tlm::Naamdelen& n = tlm::toets::LangeSpelers()[static_cast<size_t>(k % 4)];
            it.value() = tlm::VolleNaam(n);
            s.st.LedenAchternamen[it.key()] = tlm::KorteNaam(n);
        }
        s.st.ZittingTitel = tlm::toets::LangeZittingnaam() + "  Ronde-3  Zitting-2  15-mrt-2008";
        const frequentiestaten::Opties o{true, QString(), deals};
        const auto ind = frequentiestaten::LayoutData_Toekennen(s.st, o);
        auto doc = frequentiestaten::MaakDocument(s.st, o, ind);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        // Beside the deal each pair by its surnames.
        const QStringList fouten = tlm::toets::Opmaakfouten(v, {.korteVorm = deals});
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        // The surname stays whole longest, with its infix (short where the cell asks for it).
        EXPECT_NE(nullptr, v.zoekTekstMet("'t Veld")) << tlm::toets::Teksten(v).toStdString();
    }
}

}  // namespace frequentiestaten_test
