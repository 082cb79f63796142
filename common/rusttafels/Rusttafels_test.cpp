// The rest tables of a competition round: listing, reading, the page and the window.

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Rusttafels.h"
#include "frmToonRusttafels.h"

#include "Melding.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "Vensterkeuring.h"

namespace Rusttafels_test {

void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// An optimiser folder with one round of lines A and B, a hidden round and an empty one.
struct Plinto {
    QTemporaryDir map;
    Plinto() {
        Schrijf(ronde() + "/Rustta-A.txt",
                "\"A\",4,6\r\n"
                "\"1\",\"100001-100002 Jan Jansen - Piet Pietersen\",\"1\",\"\",\"1\",\"2\"\r\n"
                "\"2\",\"100003-100004 Ans de Vries - Els Bakker\",\"\",\"1\",\"\",\"1\"\r\n"
                "\"3\",\"100005-100006 Maximiliaan van den Hoogenband-Oosterhout - Wilhelmina Vandersteen\",\"\",\"\",\"\",\"0\"\r\n");
        Schrijf(ronde() + "/Rustta-B.txt", "\"B\",1,4\r\n\"1\",\"100007-100008 Kees - Lies\",\"1\",\"1\"\r\n");
        Schrijf(map.path() + "/.Verborgen/Rustta-C.txt", "\"C\",0,4\r\n");
        QDir().mkpath(map.path() + "/Leeg_Ronde1");
    }
    QString ronde() const { return map.path() + "/Voorjaar_Ronde2"; }
};

// Every window these tests show is checked as the user sees it when it goes.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

TEST(Rusttafels, RoundsWithRestTablesAndTheirLines) {
    Plinto p;
    int beurten = 0;
    EXPECT_EQ(rusttafels::CompetitieRondes(p.map.path(), [&] { ++beurten; }), QStringList{"Voorjaar_Ronde2"});
    EXPECT_GE(beurten, 2);
    QStringList lijnen = rusttafels::Lijnen(p.ronde());
    lijnen.sort();
    EXPECT_EQ(lijnen, QStringList({"A", "B"}));
    EXPECT_TRUE(rusttafels::HeeftRusttabelBestanden(p.map.path()));
    QTemporaryDir leeg;
    EXPECT_FALSE(rusttafels::HeeftRusttabelBestanden(leeg.path()));
}

TEST(Rusttafels, ReadsFewerRowsThanAnnouncedAndKeepsOnlyTheNames) {
    Plinto p;
    rusttafels::Tabel t;
    ASSERT_TRUE(rusttafels::LeesRusttafel(p.ronde(), "A", t));
    EXPECT_EQ(t.N, 4);
    EXPECT_EQ(t.sessies(), 3);
    EXPECT_EQ(t.cel(1, 2), "Jan Jansen - Piet Pietersen");
    EXPECT_EQ(t.cel(1, 3), "1");
    EXPECT_EQ(t.cel(1, 4), "");
    EXPECT_EQ(t.cel(2, 6), "1");
    EXPECT_EQ(t.cel(4, 1), "");
}

TEST(Rusttafels, ReadFailures) {
    Plinto p;
    const struct {
        const char* inhoud;
    } gevallen[] = {{"\"A\",x,6\r\n"},                                   // count no number
                    {"\"A\",1,4\r\n\"1\",\"x\",\"\",\"1\"\r\n\"2\",\"y\",\"\",\"0\"\r\n"},   // row beyond N
                    {"\"A\",1,3\r\n\"1\",\"x\",\"\",\"1\"\r\n"}};          // field beyond C
    for (const auto& g : gevallen) {
        Schrijf(p.ronde() + "/Rustta-Z.txt", g.inhoud);
        rusttafels::Tabel t;
        EXPECT_FALSE(rusttafels::LeesRusttafel(p.ronde(), "Z", t)) << g.inhoud;
    }
    // Damaged files the fuzzing found: a count beyond what a line can hold is refused before
    // anything is made of it, naming the file and the line.
    const struct {
        const char* inhoud;
        const char* fout;
    } beschadigd[] = {
        {"\xff\xa1,5,5100004 \r\nCa S\"A\"\n\",2,57\n", "regel 1: meer paren of velden dan een lijn kan hebben"},
        {"\"A\",2147483647,5\r\n", "regel 1: meer paren of velden dan een lijn kan hebben"},
        {"\"A\",100,5\r\n", "regel 1: meer paren of velden dan een lijn kan hebben"},
        {"\"A\",99,104\r\n", "regel 1: meer paren of velden dan een lijn kan hebben"},
        {"\"A\",1,4\r\n\"1\",\"x\",\"\",\"1\"\r\n\"2\",\"y\",\"\",\"0\"\r\n", "regel 3: meer paren dan de kop noemt"},
    };
    for (const auto& g : beschadigd) {
        Schrijf(p.ronde() + "/Rustta-Z.txt", g.inhoud);
        rusttafels::Tabel t;
        QString fout;
        EXPECT_FALSE(rusttafels::LeesRusttafel(p.ronde(), "Z", t, &fout)) << g.inhoud;
        EXPECT_EQ(fout, QDir::toNativeSeparators(p.ronde() + "/Rustta-Z.txt") + ", " + g.fout) << g.inhoud;
        EXPECT_LE(t.cellen.size(), 100u);
    }
    Schrijf(p.ronde() + "/Rustta-Z.txt", "\"A\",99,103\r\n");
    rusttafels::Tabel grootste;
    EXPECT_TRUE(rusttafels::LeesRusttafel(p.ronde(), "Z", grootste));
    rusttafels::Tabel t;
    EXPECT_FALSE(rusttafels::LeesRusttafel(p.ronde(), "Q", t));
}

// The files a club's rounds hold are read whole: a line with a free slot (fewer rows than
// announced), an empty line, names with hyphens, "van der", "'t", accents and a comma, no line
// end after the last row. A file cut inside a row or with a row taken out is refused, naming
// the file and the line.
TEST(Rusttafels, ReadsWholeOrRefusesNamingFileAndLine) {
    Plinto p;
    const QByteArray kop = "\"Z\",4,5\r\n";
    const QByteArray r1 = "\"1\",\"100001-100002 Jan-Willem van der Berg - Ren\xc3\xa9" "e 't Hart\",\"1\",\"\",\"1\"";
    const QByteArray r2 = "\"2\",\"100003-100004 Brouwer-Smit, A. - \xc3\x87" "elik\",\"\",\"1\",\"1\"";
    const QByteArray r3 = "\"3\",\"100005-100006 Els Mulder - Frits Bosman\",\"\",\"\",\"0\"";
    const QByteArray r4 = "\"4\",\"100007-100008 Karin Dekker - Leo Peeters\",\"1\",\"1\",\"2\"";
    const struct {
        const char* wat;
        QByteArray inhoud;
        int rijen;   // pair rows read, -1: refused
        const char* fout;
    } gevallen[] = {
        {"heel", kop + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n" + r4 + "\r\n", 4, ""},
        {"een vrij plaatsje", kop + r1 + "\r\n" + r2 + "\r\n" + r3 + "\r\n", 3, ""},
        {"een lege regel", kop + r1 + "\r\n\r\n" + r2 + "\r\n" + r3 + "\r\n" + r4 + "\r\n", 4, ""},
        {"geen regeleinde", kop + r1 + "\n" + r2 + "\n" + r3 + "\n" + r4, 4, ""},
        {"afgebroken in een naam", kop + r1 + "\r\n" + r2.left(20), -1,
         "regel 3: een tekst zonder sluitend aanhalingsteken (de regel is afgebroken)"},
        {"afgebroken na een veld", kop + r1 + "\r\n" + r2 + "\r\n" + r3.left(r3.lastIndexOf(',')), -1,
         "regel 4: 4 velden waar de kop er 5 noemt (de regel is afgebroken)"},
        {"een rij eruit", kop + r1 + "\r\n" + r3 + "\r\n" + r4 + "\r\n", -1, "regel 3: paar 3 waar paar 2 hoort te staan"},
    };
    for (const auto& g : gevallen) {
        Schrijf(p.ronde() + "/Rustta-Z.txt", g.inhoud);
        rusttafels::Tabel t;
        QString fout;
        const bool gelezen = rusttafels::LeesRusttafel(p.ronde(), "Z", t, &fout);
        if (g.rijen < 0) {
            EXPECT_FALSE(gelezen) << g.wat;
            EXPECT_EQ(fout.toStdString(), (QDir::toNativeSeparators(p.ronde() + "/Rustta-Z.txt") + ", " + g.fout).toStdString()) << g.wat;
            continue;
        }
        ASSERT_TRUE(gelezen) << g.wat << ": " << fout.toStdString();
        EXPECT_EQ(t.cel(1, 2), QString::fromUtf8("Jan-Willem van der Berg - Ren\xc3\xa9" "e 't Hart")) << g.wat;
        EXPECT_EQ(t.cel(2, 2), QString::fromUtf8("Brouwer-Smit, A. - \xc3\x87" "elik")) << g.wat;
        EXPECT_EQ(t.cel(2, 4), "1") << g.wat;
        EXPECT_EQ(t.cel(2, 5), "1") << g.wat;
        EXPECT_EQ(t.cel(3, 5), "0") << g.wat;
        EXPECT_EQ(t.cel(4, 5), g.rijen == 4 ? "2" : "") << g.wat;
    }
}

TEST(Rusttafels, PageLayout) {
    Plinto p;
    rusttafels::Tabel t;
    ASSERT_TRUE(rusttafels::LeesRusttafel(p.ronde(), "A", t));
    tlm::Opnamevlak v;
    rusttafels::TekenOverzicht(v, t, {"Voorjaar_Ronde2", "A", "BC Proef"}, false);
    ASSERT_NE(v.zoekTekst("Overzicht van Rusttafels voor competitie Voorjaar_Ronde2  Lijn-A."), nullptr);
    ASSERT_NE(v.zoekTekst("BC Proef"), nullptr);
    for (const char* kop : {"Nr", "zit-1", "zit-3", "Tot"}) EXPECT_NE(v.zoekTekst(kop), nullptr) << kop;
    const auto* zit3 = v.zoekTekst("zit-3");
    EXPECT_NEAR(zit3->links + zit3->breedte / 2, 135, 0.01);
    const auto* naam = v.zoekTekst("Jan Jansen - Piet Pietersen");
    ASSERT_NE(naam, nullptr);
    EXPECT_DOUBLE_EQ(naam->x, 26);
    EXPECT_EQ(naam->lettertype.naam, "Arial");
    // The long pair in the narrow face, its first names as initials where it needs more
    // than a point smaller: the surnames whole.
    const auto* lang = v.zoekTekstMet("Hoogenband-Oosterhout");
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->lettertype.naam, "Arial Narrow");
    EXPECT_TRUE(lang->tekst.contains("Vandersteen")) << lang->tekst.toStdString();
    // The total of pair 1 in bold, centred in the total column (140 to 150).
    bool totaalVet = false;
    for (const auto& o : v.zoekTeksten("2"))
        if (std::abs(o.links + o.breedte / 2 - 145) < 0.01) totaalVet = o.lettertype.vet;
    EXPECT_TRUE(totaalVet);
    // Rows 1 and 2 lie 5.6 mm apart from 40.5 on.
    const auto* tweede = v.zoekTekst("Ans de Vries - Els Bakker");
    EXPECT_NEAR(tweede->y - naam->y, 5.6, 1e-9);
}

TEST(Rusttafels, PaperTakesLongListsOnToAFurtherPage) {
    Plinto p;
    QByteArray inhoud = "\"A\",60,4\r\n";
    for (int i = 1; i <= 60; ++i)
        inhoud += "\"" + QByteArray::number(i) + "\",\"100001-100002 Paar " + QByteArray::number(i) + "\",\"\",\"0\"\r\n";
    Schrijf(p.ronde() + "/Rustta-D.txt", inhoud);
    rusttafels::Tabel t;
    ASSERT_TRUE(rusttafels::LeesRusttafel(p.ronde(), "D", t));
    tlm::Opnamevlak papier;
    rusttafels::TekenOverzicht(papier, t, {"R", "D", "C"}, true);
    EXPECT_EQ(papier.pagina(), 2);
    EXPECT_NE(papier.zoekTekst("Paar 60", 2), nullptr);
    tlm::Opnamevlak scherm;
    rusttafels::TekenOverzicht(scherm, t, {"R", "D", "C"}, false);
    EXPECT_EQ(scherm.pagina(), 1);
}

TEST(frmToonRusttafels, ShowsTheFirstRoundAndLineAndPrints) {
    Plinto p;
    tlm::TestMeldingen m;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = p.map.path();
    frmToonRusttafels w(p.map.path(), "BC Proef", m, keuze);
    EXPECT_TRUE(m.teksten().isEmpty());
    EXPECT_EQ(w.cmbComps->count(), 1);
    EXPECT_EQ(w.cmbLijn->count(), 2);
    EXPECT_FALSE(w.tabel().cel(1, 2).isEmpty());
    keuze.annuleren = true;
    w.cmdPrinten->click();
    EXPECT_EQ(w.Status(), 1);
    EXPECT_TRUE(keuze.bestanden.isEmpty());
    keuze.annuleren = false;
    w.cmdPrinten->click();
    EXPECT_EQ(w.Status(), 0);
    EXPECT_EQ(keuze.bestanden.size(), 1);

    // A damaged file is told and the page keeps what it showed.
    Schrijf(p.ronde() + "/Rustta-" + w.cmbLijn->itemText(1).toLatin1() + ".txt", "\"B\",x,4\r\n");
    const QString voor = w.tabel().cel(1, 2);
    w.cmbLijn->setCurrentIndex(1);
    w.cmbLijn_Click();
    EXPECT_EQ(w.Status(), 1);
    const QString lijn = w.cmbLijn->itemText(1);
    EXPECT_EQ(m.teksten().back(), "Fout bij het lezen van Rusttafel " + lijn + ".\r\n" +
                                      QDir::toNativeSeparators(p.ronde() + "/Rustta-" + lijn + ".txt") +
                                      ", regel 1: geen aantal paren en velden");
    EXPECT_EQ(w.tabel().cel(1, 2), voor);
}

// Without a printer the overview still goes out: "Print" says there is no printer and points
// at the PDF way; "PDF maken ..." beside it writes the overview where the user chose and
// names that file.
TEST(frmToonRusttafels, ZonderPrinterEenPdf) {
    Plinto p;
    tlm::TestMeldingen m;
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &m);
    geenPrinter.printerAanwezig = [] { return false; };
    frmToonRusttafels w(p.map.path(), "BC Proef", m, geenPrinter);
    w.show();
    ASSERT_NE(w.cmdPDF, nullptr);
    EXPECT_TRUE(w.cmdPDF->isVisible());
    EXPECT_EQ(w.cmdPDF->text(), "PDF maken ...");
    w.cmdPrinten->click();
    ASSERT_EQ(m.teksten().size(), 1);
    EXPECT_TRUE(m.teksten()[0].contains("geen printer"));
    EXPECT_TRUE(m.teksten()[0].contains("PDF-bestand"));
    QTemporaryDir uit;
    const QString pad = uit.filePath("rusttafels.pdf");
    m.gekozenBestanden = {pad};
    w.cmdPDF->click();
    // The proposal names the round and the line shown.
    EXPECT_TRUE(m.bestandVragen.back().endsWith("|Rusttafels Voorjaar_Ronde2 lijn " + w.cmbLijn->currentText() + ".pdf"))
        << m.bestandVragen.back().toStdString();
    QFile pdf(pad);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(m.teksten().back(), "Het PDF-bestand is klaar:\r\n" + QDir::toNativeSeparators(pad));
    w.close();
}

TEST(frmToonRusttafels, OpenerRefusesWithoutRestTables) {
    QTemporaryDir leeg;
    tlm::TestMeldingen m;
    tlm::TestPrinterkeuze keuze;
    bool getoond = false;
    ToonRusttafels(leeg.path(), "C", m, keuze, nullptr, [&](QDialog&) { getoond = true; });
    EXPECT_FALSE(getoond);
    EXPECT_EQ(m.teksten(), QStringList{"Er zijn geen Competities-Ronden met rusttafels voorhanden."});
    Plinto p;
    ToonRusttafels(p.map.path(), "C", m, keuze, nullptr, [&](QDialog& d) { getoond = d.objectName() == "frmToonRusttafels"; });
    EXPECT_TRUE(getoond);
}

// The overview with a club's longest names: the title with a long round name, the club, and
// every pair within its column, on the screen and on paper.
TEST(Rusttafels, LangeNamenOpHetOverzicht) {
    rusttafels::Tabel t;
    t.N = 8;
    t.C = 3 + 4;
    t.cellen.assign(9, QStringList(t.C + 1));
    for (int r = 1; r <= t.N; ++r) {
        t.cellen[static_cast<size_t>(r)][1] = QString::number(r);
        t.cellen[static_cast<size_t>(r)][2] = tlm::toets::LangePaarnaam(r);
        for (int k = 3; k <= t.C; ++k) t.cellen[static_cast<size_t>(r)][k] = QString::number((r + k) % 3);
    }
    const rusttafels::Kop kop{tlm::toets::LangeZittingnaam(), "A", tlm::toets::LangeClubnaam()};
    for (bool papier : {false, true}) {
        tlm::Opnamevlak v;
        rusttafels::TekenOverzicht(v, t, kop, papier);
        const QStringList fouten = tlm::toets::Opmaakfouten(v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        EXPECT_NE(v.zoekTekstMet("Barneveld"), nullptr);   // the surname stays the longest
        EXPECT_NE(v.zoekTekstMet("Bridgeclub"), nullptr);
    }
}

}  // namespace Rusttafels_test
