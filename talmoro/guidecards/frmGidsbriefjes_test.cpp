// The guide-card windows on their real widgets.

#include "frmGidsbriefjes.h"

#include "Bestanden.h"
#include "Printen.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "Voorbeeldvenster.h"
#include "frmGidsbriefjesINDIV.h"
#include "frmToonGB.h"
#include "GidsRuns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace frmgidsbriefjes_test {

namespace {

using talmoro::TestStaat;

// Session "Avond": line A of 8 pairs (schema 108), line B of 6 pairs whose pair 6 sits
// out (schema 106), line C a combination-table line.
struct GbvStaat : TestStaat {
    // Takes the place of the real printer choice. A test sets its switches before a click and
    // afterwards reads from vragen whether the choice was reached and from bestanden what was
    // printed.
    tlm::TestPrinterkeuze printer;
    // The session has to be complete before a window is built on it, since the window makes its
    // rows and first selection on opening. A test that needs another session changes st between
    // this constructor and the window's.
    GbvStaat() {
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), pad(QStringLiteral("Schemas.txt")));
        st.SchemaBestand = pad(QStringLiteral("Schemas.txt"));
        st.ZittingenMap = pad(QStringLiteral("Zittingen"));
        st.ActieveZitting = QStringLiteral("Avond");
        QDir().mkpath(pad(QStringLiteral("Zittingen/Avond")));
        st.LijnTabel.maak(3, 15);
        // Entry 0 is a filler, so that k is also the column number in LijnTabel. The expected
        // numbers below lean on column 3 (pairs: 8 for A, 6 for B), column 5 (rounds: 7 and 5),
        // column 12 (schema) and column 15 (the pair that sits out, 0 for none).
        const char* rijen[3][16] = {{"", "1", "A", "8", "21", "7", "3", "0", "", "", "", "0", "108", "4", "7", "0"},
                                    {"", "2", "B", "6", "15", "5", "3", "0", "", "", "", "0", "106", "3", "5", "6"},
                                    {"", "3", "C", "2", "4", "2", "2", "1", "", "", "", "0", "0", "1", "2", "0"}};
        for (int l = 1; l <= 3; ++l)
            for (int k = 1; k <= 15; ++k) st.LijnTabel(l, k) = QString::fromLatin1(rijen[l - 1][k]);
        // Indexed by line row, counted from 1: entries 0 to 2 are empty and entry 3 belongs to
        // line C.
        st.CombiTafelLijnen = QStringList{QString(), QString(), QString(), QStringLiteral("AB")};
        printer.pdfMap = pad(QString());
    }
};

// A pixel of the cell (line row, pair) in the given colour, in mm; false when none.
bool ZoekPunt(const GidsSelectie& p7, int rij, int paar, const QColor& kleur, double* x, double* y) {
    // The grid is laid out in mm and the image in pixels, so k converts both ways. The answer goes
    // back in mm because MuisNeer takes mm; the added 0.5 aims at the middle of the pixel, so that
    // rounding cannot end in its neighbour.
    const double k = GidsSelectie::kPxPerMm;
    const double links = GidsSelectie::RasterLinks + (paar - 1) * GidsSelectie::VakBreedte;
    const double top = GidsSelectie::RasterBoven + (rij - 1) * GidsSelectie::RijAfstand;
    // Starts one pixel inside the cell and stops short of its far edge, which keeps the border out
    // of the search. The colour must match exactly, so a blended pixel at the edge of a digit does
    // not count.
    for (int py = static_cast<int>(top * k) + 1; py < static_cast<int>((top + GidsSelectie::VakHoogte) * k) - 1; ++py)
        for (int px = static_cast<int>(links * k) + 1; px < static_cast<int>((links + GidsSelectie::VakBreedte) * k) - 1; ++px)
            if (p7.Beeld().pixelColor(px, py) == kleur) {
                *x = (px + 0.5) / k;
                *y = (py + 0.5) / k;
                return true;
            }
    // Callers wrap this in ASSERT_TRUE: x and y are untouched here, and a click on them would land
    // in the wrong place.
    return false;
}

TEST(GidsbriefVenster, SelectieBijOpenen) {
    GbvStaat t;
    frmGidsbriefjes v(t.st, t.printer);
    EXPECT_EQ(QStringLiteral("Printen van de gidsbriefjes"), v.windowTitle());
    EXPECT_EQ((std::vector<int>{1, 2}), v.Rijen());  // the combination-table line has no row
    ASSERT_EQ(2u, v.P7->chkLijn.size());
    EXPECT_EQ(QStringLiteral("Lijn B"), v.P7->chkLijn[1]->text());
    // 8 pairs of line A plus 5 of line B; pair 6 of line B starts unselected.
    EXPECT_EQ(13, modGidsbriefjes::AantalGeselecteerd(t.st));
    EXPECT_EQ(0, t.st.GBSelectie(2, 6));
    // Opening the window is enough to create the remarks file, no button is needed.
    EXPECT_TRUE(QFile::exists(t.pad(QStringLiteral("Zittingen/Avond/GBopm/GBopm.txt"))));

    // A click on the number of a green cell keeps it; on its green area it deselects.
    double x = 0, y = 0;
    // A cell is redrawn after a click, so the point is looked up anew before the next one: black
    // is the number, green the area of a selected cell, white that of a deselected cell.
    ASSERT_TRUE(ZoekPunt(*v.P7, 1, 3, Qt::black, &x, &y));
    v.P7->MuisNeer(x, y);
    EXPECT_EQ(1, t.st.GBSelectie(1, 3));
    ASSERT_TRUE(ZoekPunt(*v.P7, 1, 3, QColor(0, 255, 0), &x, &y));
    v.P7->MuisNeer(x, y);
    EXPECT_EQ(0, t.st.GBSelectie(1, 3));
    EXPECT_TRUE(v.P7->lblNamen->text().startsWith(QStringLiteral("A3  ")));
    ASSERT_TRUE(ZoekPunt(*v.P7, 1, 3, Qt::white, &x, &y));
    v.P7->MuisNeer(x, y);
    EXPECT_EQ(1, t.st.GBSelectie(1, 3));
    // The gap between two rows changes nothing; the sit-out pair can be clicked.
    v.P7->MuisNeer(GidsSelectie::RasterLinks + 2, GidsSelectie::RasterBoven + GidsSelectie::VakHoogte + 0.5);
    EXPECT_EQ(1, t.st.GBSelectie(1, 1));
    ASSERT_TRUE(ZoekPunt(*v.P7, 2, 6, Qt::white, &x, &y));
    v.P7->MuisNeer(x, y);
    EXPECT_EQ(1, t.st.GBSelectie(2, 6));
    // A cell selected by hand in an unticked line stays when everything is unticked.
    v.P7->chkLijn[1]->setChecked(false);
    ASSERT_TRUE(ZoekPunt(*v.P7, 2, 2, Qt::white, &x, &y));
    v.P7->MuisNeer(x, y);
    v.chkAlle->setChecked(false);
    EXPECT_EQ(1, t.st.GBSelectie(2, 2));
    EXPECT_EQ(0, t.st.GBSelectie(1, 1));
    // Ticking everything makes the standard selection again: pair 6 of line B is left out,
    // although it was picked by hand above.
    v.chkAlle->setChecked(true);
    EXPECT_EQ(0, t.st.GBSelectie(2, 6));

    // Closing the window empties the selection table, so whatever needs the selection has to run
    // before this click.
    v.cmdEinde->click();
    EXPECT_EQ(0, t.st.GBSelectie.bovenRij());
}

TEST(GidsbriefVenster, LijnZonderParenBlijftUit) {
    GbvStaat t;
    // Column 3 is the number of pairs. It is set to 0 before the window is built, because the
    // ticks are decided on opening.
    t.st.LijnTabel(2, 3) = QStringLiteral("0");
    frmGidsbriefjes v(t.st, t.printer);
    EXPECT_TRUE(v.P7->chkLijn[0]->isChecked());
    EXPECT_FALSE(v.P7->chkLijn[1]->isChecked());
}

TEST(GidsbriefVenster, InstellingenEnA5) {
    GbvStaat t;
    // Set before the window is built, to show that the boxes take their first state from st.
    t.st.GBClubnaam = 0;
    t.st.GBSchemanr = 1;
    frmGidsbriefjes v(t.st, t.printer);
    EXPECT_FALSE(v.chkClubnaam->isChecked());
    EXPECT_FALSE(v.chkLocatieVermelden->isEnabled());  // the session has no locations
    // Pairs a box with the field it must write; the member pointer lets one loop check them all.
    struct Geval { QCheckBox* box; int talmoro::StaatAlgemeen::* veld; };
    const Geval gevallen[] = {{v.chkZitnaam, &talmoro::StaatAlgemeen::GBZitnaam},
                              {v.chkSPnamen, &talmoro::StaatAlgemeen::GBSpelernamen},
                              {v.chkTegNamen, &talmoro::StaatAlgemeen::GBTegenstanders},
                              {v.chkClubnaam, &talmoro::StaatAlgemeen::GBClubnaam},
                              {v.chkSchemanr, &talmoro::StaatAlgemeen::GBSchemanr},
                              {v.chkNieuwBlad, &talmoro::StaatAlgemeen::GBNieuwBlad},
                              {v.chkToonLeentafel, &talmoro::StaatAlgemeen::GBLeentafel}};
    // Flips each box from whatever state it opened in, so both directions occur: chkClubnaam goes
    // from 0 to 1 and chkSchemanr from 1 to 0.
    for (const Geval& g : gevallen) {
        g.box->setChecked(!g.box->isChecked());
        EXPECT_EQ(g.box->isChecked() ? 1 : 0, t.st.*g.veld) << g.box->objectName().toStdString();
    }
    // Switched off first, so that the tick found after leaving A5 must have been set by the window
    // and was not simply left over.
    v.chkClubnaam->setChecked(false);
    v.chkBreedteA5->setChecked(true);
    EXPECT_FALSE(v.chkClubnaam->isEnabled());
    EXPECT_EQ(0, t.st.GBLocatie);
    // Leaving A5 ticks and enables all three boxes, the location box too, which was disabled when
    // the window opened.
    v.chkBreedteA5->setChecked(false);
    for (QCheckBox* c : {v.chkClubnaam, v.chkSchemanr, v.chkLocatieVermelden}) {
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_TRUE(c->isEnabled());
    }
    EXPECT_EQ(1, t.st.GBClubnaam);
    EXPECT_EQ(1, t.st.GBLocatie);
}

TEST(GidsbriefVenster, PrintenVraagtEerst) {
    GbvStaat t;
    frmGidsbriefjes v(t.st, t.printer);
    // One prepared answer, used up by the first click. The later clicks get past the question and
    // reach the printer choice.
    t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    v.cmdAfdPrinten->click();
    EXPECT_EQ(QStringLiteral("U gaat 13 gidsbriefjes afdrukken..."), t.env.meldingen.teksten().back());
    EXPECT_TRUE(t.printer.vragen.empty());
    // Cancelling in the printer choice is the second way out: nothing is printed, and LeesStatus 1
    // tells that the run was broken off.
    t.printer.annuleren = true;
    v.cmdAfdPrinten->click();
    EXPECT_EQ(1, t.st.LeesStatus);
    EXPECT_TRUE(t.printer.bestanden.isEmpty());
    t.printer.annuleren = false;
    v.cmdAfdPrinten->click();
    EXPECT_EQ(1, t.printer.bestanden.size());
}

// The printer-make rule: a printer whose name holds the word of the setting gets every sheet
// as a print job of its own; an empty setting (the default) gives no printer that.
TEST(GidsbriefVenster, PrintermerkGeeftElkBladEenEigenOpdracht) {
    // The word is looked for anywhere in the printer name, regardless of capitals and of spaces
    // around it: "  brother " matches "Brother HL". An empty word matches no printer, and a
    // printer without a name matches no word.
    const struct {
        const char* naam;
        const char* merk;
        bool eigen;
    } gevallen[] = {{"Kantoor Laser", "", false},        {"KONICA MINOLTA bizhub", "konica", true},
                    {"konica-c250", "KONICA", true},     {"HP LaserJet", "Konica", false},
                    {"", "Konica", false},               {"Brother HL", "  brother ", true}};
    for (const auto& g : gevallen)
        EXPECT_EQ(ElkBladEigenTaak(QString::fromLatin1(g.naam), QString::fromLatin1(g.merk)), g.eigen) << g.naam << "|" << g.merk;

    GbvStaat t;
    EXPECT_EQ(t.st.GBPrinterMerk, "");
    frmGidsbriefjes v(t.st, t.printer);
    EXPECT_TRUE(v.txtPrinterMerk->isVisibleTo(&v));
    v.chkNieuwBlad->setChecked(true);   // three lines on three sheets
    t.printer.naam = "KONICA MINOLTA bizhub";
    v.cmdAfdPrinten->click();
    EXPECT_EQ(1, t.printer.bestanden.size());   // no word set: one job
    // Emptied between the runs, so that the next count covers a single click.
    t.printer.bestanden.clear();
    // The setting is stored at once and without the surrounding spaces.
    v.txtPrinterMerk->setText(" Konica ");
    EXPECT_EQ(t.st.GBPrinterMerk, "Konica");
    v.cmdAfdPrinten->click();
    EXPECT_GE(t.printer.bestanden.size(), 2);  // one job a sheet
    t.printer.bestanden.clear();
    // The word stays set, but this printer's name does not hold it, so the sheets go out in one
    // job again.
    t.printer.naam = "HP LaserJet";
    v.cmdAfdPrinten->click();
    EXPECT_EQ(1, t.printer.bestanden.size());
}

// Without a printer the run says so before it asks anything, and prints nothing.
TEST(GidsbriefVenster, GeenPrinterGezegdVoorDeVraag) {
    GbvStaat t;
    t.printer.geenPrinter = true;
    frmGidsbriefjes v(t.st, t.printer);
    // Drops what opening the window may have said; the comparison below is with the complete list
    // of messages.
    t.env.meldingen.getoond.clear();
    v.cmdAfdPrinten->click();
    // An exact list: had the question about the number of cards been asked as well, there would be
    // a second text.
    EXPECT_EQ(t.env.meldingen.teksten(), QStringList{tlm::kGeenPrinterTekst});
    EXPECT_TRUE(t.printer.vragen.empty());
    EXPECT_TRUE(t.printer.bestanden.isEmpty());
}

// The score-form run asks nothing and prints nothing, fills the two lists and opens the
// score-form window.
TEST(GidsbriefVenster, ScoreformulierenVerzamelen) {
    GbvStaat t;
    frmGidsbriefjes v(t.st, t.printer);
    int geopend = 0;
    // Runs in place of the modal window. ScoreformulierModus is checked inside it because the mode
    // is on during the run and back at 0 once the click has returned.
    v.openInvulBriefjes = [&] {
        ++geopend;
        EXPECT_EQ(1, t.st.ScoreformulierModus);
    };
    const auto vragen = t.env.meldingen.getoond.size();
    v.cmdInvulbriefjes->click();
    EXPECT_EQ(1, geopend);
    EXPECT_EQ(vragen, t.env.meldingen.getoond.size());
    EXPECT_TRUE(t.printer.vragen.empty());
    EXPECT_EQ(0, t.st.ScoreformulierModus);
    // 56 entries for line A and 25 for line B, 81 together. The round in which a pair of line B
    // sits out is counted here too.
    EXPECT_EQ(8 * 7 + 5 * 5, t.st.GBLeentafels.size());
    EXPECT_EQ(5, t.st.GBRondeBijzonderheden.size());  // every pair of line B sits out once
    EXPECT_TRUE(t.st.GBRondeBijzonderheden.contains(QStringLiteral("B010100" "01- STILZIT -#")));
}

TEST(GidsbriefVenster, EersteBladEnLogos) {
    GbvStaat t;
    QDir().mkpath(t.pad(QStringLiteral("Logos/LogoAfb")));
    QDir().mkpath(t.pad(QStringLiteral("Logos/LogoInfoMap")));
    // The logo picture and its list must be on disk before the window is built, since lstLogoKeus
    // is filled on opening.
    QImage b(40, 20, QImage::Format_RGB32);
    b.fill(Qt::red);
    b.save(t.pad(QStringLiteral("Logos/LogoAfb/#1p Kerst.bmp")), "BMP");
    // Three records go in and two come out in the list: "Club", which has no "#" in front, is left
    // out. Of the other two, "#1p Kerst" starts ticked.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.pad(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt")),
                                          {QStringLiteral("\"#1p Kerst,50,600,1200,300,150\""),
                                           QStringLiteral("\"#2 Sponsor,50,0,0,1,1\""), QStringLiteral("\"Club,50,0,0,1,1\"")}));
    frmGidsbriefjes v(t.st, t.printer);
    ASSERT_EQ(2, v.lstLogoKeus->count());
    EXPECT_EQ(QStringLiteral("#1p Kerst"), v.lstLogoKeus->item(0)->text());
    EXPECT_EQ(Qt::Checked, v.lstLogoKeus->item(0)->checkState());
    EXPECT_EQ(Qt::Unchecked, v.lstLogoKeus->item(1)->checkState());
    EXPECT_EQ(1u, v.GekozenLogos().size());

    v.chkNieuwBlad->setChecked(true);
    EXPECT_EQ(5u, v.Kaarten(true).size());  // five cards of line A fill the first sheet
    QStringList getoond;
    // Replaces the modal display, which would wait for a user. The names are collected in order,
    // and the preview is worked while it exists: it opens scaled down and its button brings it to
    // full size.
    v.toonModaal = [&](QDialog& d) {
        getoond << d.objectName();
        if (auto* view = qobject_cast<frmToonGB*>(&d)) {
            EXPECT_LT(view->P5->zoom(), 1.0);
            view->cmdToon1op1->click();
            EXPECT_DOUBLE_EQ(1.0, view->P5->zoom());
        }
    };
    v.cmdToon1e->click();
    v.cmdLogoMaken->click();
    v.cmdGBonderhoud->click();
    // Compares the order too: one window for each click, none of them opened twice.
    EXPECT_EQ(QStringList({"frmToonGB", "frmMaakLogos", "frmGBLijnTxt"}), getoond);
    EXPECT_EQ(QStringLiteral("GIDS"), t.st.LogoModus);
    EXPECT_FALSE(v.picLogoHulp.isNull());
    EXPECT_TRUE(QDir(t.pad(QStringLiteral("Logos/LogoInfoMap"))).exists());
}

// The individual window: every player selected but the absent one; the score-form run.
TEST(GidsbriefVensterIndiv, SelectieEnScoreformulieren) {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    auto& st = t.st;
    st.ZittingenMap = t.pad(QStringLiteral("Zittingen"));
    st.ActieveZitting = QStringLiteral("Indiv");
    QDir().mkpath(t.pad(QStringLiteral("Zittingen/Indiv")));
    st.IndivSchema = 1;
    st.IndivVariant = 1;
    st.LijnTabel.maak(1, 15);
    // Laid out like the rows of GbvStaat: column 3 holds 9 players, column 5 the 3 rounds, and
    // column 15 makes player 9 the absent one. That leaves 8 cards.
    const char* a[] = {"", "1", "A", "9", "9", "3", "3", "0", "", "", "", "0", "900", "2", "3", "9"};
    for (int k = 1; k <= 15; ++k) st.LijnTabel(1, k) = QString::fromLatin1(a[k]);
    frmGidsbriefjesINDIV v(st, printer);
    // The schema is read when the window opens; give it one here.
    st.IndivSchemaTabel.maak(3, 2);
    // One row per round, two tables of four players each; the fifth number is no player. Player 8
    // is missing from round 2 and player 5 from round 3, which gives the two rounds subtracted
    // below.
    const int tafels[3][2][5] = {{{1, 2, 3, 4, 1}, {5, 6, 7, 8, 2}},
                                 {{9, 3, 6, 1, 1}, {2, 7, 4, 5, 1}},
                                 {{8, 9, 2, 6, 2}, {1, 4, 3, 7, 3}}};
    // The schema table counts from 1 and the array from 0.
    for (int r = 1; r <= 3; ++r)
        for (int tf = 1; tf <= 2; ++tf)
            for (int k = 1; k <= 5; ++k) st.IndivSchemaTabel.zet(r, tf, k, tafels[r - 1][tf - 1][k - 1]);
    EXPECT_EQ(8, modGidsbriefjes::AantalGeselecteerd(st));
    EXPECT_TRUE(v.chkZitnaam->isChecked());
    EXPECT_EQ(QStringLiteral("10"), v.cmbGBafstand->currentText());
    EXPECT_EQ(31, v.cmbGBafstand->count());
    v.openInvulBriefjes = [] {};
    v.cmdInvulbriefjes->click();
    // 24 - 2 = 22. Unlike in the pairs run, a round sat out gives no entry here.
    EXPECT_EQ(8 * 3 - 2, st.GBLeentafels.size());  // players 5 and 8 sit out one round each
    // The question comes before the printer choice, so its text with the number of cards is there
    // even though the run is then cancelled.
    printer.annuleren = true;
    v.cmdAfdPrinten->click();
    EXPECT_EQ(1, st.LeesStatus);
    EXPECT_EQ(QStringLiteral("U gaat 8 gidsbriefjes afdrukken..."), t.env.meldingen.teksten().back());
}

}  // namespace

}  // namespace frmgidsbriefjes_test
