#include "Melding.h"
#include "QuadriloDemoTest.h"
#include "Document.h"
#include "PdfBestand.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"
#include "diaKiesActVT.h"
#include "frmA4ToonVTgb.h"
#include "frmGidsbriefjes.h"
#include "frmScorebr.h"
#include "frmTafelopstelling.h"
#include "frmZittinglijstAlle.h"
#include "Opnamevlak.h"
#include "modA4Gidsbrief.h"
#include "modZitspec.h"
#include "Staat.h"
#include "frmMain.h"
#include "modAlgemeen.h"
#include "Beschadigd.h"
#include "BwsBestand.h"
#include "Spelverdeling.h"
#include "Vensterkeuring.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace frmmain_test {

using namespace quadrilo;

using demotest::Bewaar;
using demotest::DemoClub;

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

TEST(frmMain, DemoTweeWedstrijden) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    EXPECT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(d.st.ActueleZitting, "Demo dinsdag");
    EXPECT_EQ(f.lblCSVfile->text(), "Viertallen ronde 2.csv");
    EXPECT_EQ(f.txtClub->text(), "Bridgeclub De Demo");
    ASSERT_EQ(f.lstLijnen->count(), 2);
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    EXPECT_EQ(d.st.LijstenStatus, 0);
    EXPECT_EQ(d.st.AantalWedstrijden, 2);
    EXPECT_EQ(f.grdParen->rowCount(), 14);
    EXPECT_EQ(d.st.LijnInfoTabel.waarde(2, 6), "driehoek");
    EXPECT_TRUE(f.grdParen->item(0, 1)->text().contains(QString::fromUtf8("é"))) << f.grdParen->item(0, 1)->text().toStdString();
    // the club box on focus loss: header and settings
    f.txtClub->setText("  BC Viertal  ");
    f.txtClub_LostFocus();
    EXPECT_EQ(d.st.ZitKopTabel[3], "BC Viertal");
    Staat terug(d.meldingen);
    terug.ProgrammaMap = d.st.ProgrammaMap;
    modAlgemeen::LeesVTalgdata(terug);
    EXPECT_EQ(terug.VTClubNaam, "BC Viertal");
    EXPECT_EQ(terug.CSVFile, "Viertallen ronde 2.csv");
    // A letter the settings file cannot hold: "Nee" stores nothing, "Ja" the nearest letters.
    f.txtClub->setText(QString::fromUtf16(u"BC Łódź"));
    d.meldingen.antwoorden = {tlm::Antwoord::Nee};
    f.txtClub_LostFocus();
    EXPECT_EQ(d.st.VTClubNaam, "BC Viertal");
    d.meldingen.antwoorden = {tlm::Antwoord::Ja};
    f.txtClub_LostFocus();
    EXPECT_EQ(f.txtClub->text(), QString::fromUtf16(u"BC Lódz"));
    modAlgemeen::LeesVTalgdata(terug);
    EXPECT_EQ(terug.VTClubNaam, QString::fromUtf16(u"BC Lódz"));
}

TEST(frmMain, DemoBekerMetXML) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    const QString exp = d.tmp.filePath("Documenten/NBB-Rekenprogramma/Export/");
    d.meldingen.gekozenBestanden = {exp + "Beker ronde 1.csv", exp + "Beker ronde 1.xml"};
    f.cmdKiesCSV->click();
    f.cmdKiesXML->click();
    EXPECT_TRUE(f.lblBeker->isVisible() || !f.isVisible());
    EXPECT_EQ(d.st.BekerWedstrijd, 1);
    f.cmdPrintLijsten->click();
    EXPECT_EQ(d.st.AantalWedstrijden, 1);
    EXPECT_EQ(d.st.LijnInfoTabel.waarde(1, 6), "beker");
    EXPECT_GT(f.grdParen->rowCount(), 0);
    EXPECT_FALSE(d.st.Zitspec.cel(1, 1, 1, 6).isEmpty());
    EXPECT_TRUE(f.grdParen->item(0, 1)->text().contains("(")) << f.grdParen->item(0, 1)->text().toStdString();
    // Every round of the cup is printed: nothing to warn about.
    EXPECT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
}

// The cup file read without its XML: the forms print rounds 1-4 of 6, and the user is told so,
// with the XML the cup needs; the match column says what the form prints.
TEST(frmMain, BekerZonderXMLZegtWelkeRondesOntbreken) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    d.meldingen.gekozenBestanden = {d.Export("Beker ronde 1.csv")};
    f.cmdKiesCSV->click();
    ASSERT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    struct Geval {
        QPushButton* knop;
        const char* vorm;
        const char* kolom;   // what the match column says
    };
    for (const Geval& g : {Geval{f.cmdPrintLijsten, "Bij één wedstrijd per zitting", "1 per zitting"},
                           Geval{f.cmdGaVerder, "Bij twee wedstrijden per zitting", "2 per zitting"}}) {
        d.meldingen.getoond.clear();
        g.knop->click();
        ASSERT_EQ(d.meldingen.teksten().size(), 1) << g.vorm;
        const QString t = d.meldingen.teksten().first();
        EXPECT_TRUE(t.startsWith(QString::fromUtf8(g.vorm))) << t.toStdString();
        EXPECT_TRUE(t.contains("rondes 1 tot en met 4 afgedrukt, maar lijn A heeft er 6")) << t.toStdString();
        EXPECT_TRUE(t.contains("'Beker ronde 1.xml'")) << t.toStdString();
        ASSERT_GT(f.grdParen->rowCount(), 0);
        for (int r = 0; r < f.grdParen->rowCount(); ++r) EXPECT_EQ(f.grdParen->item(r, 3)->text(), g.kolom) << r;
    }
    // With the XML read, the cup prints all six rounds and nothing is said.
    d.meldingen.getoond.clear();
    d.meldingen.gekozenBestanden = {d.Export("Beker ronde 1.xml")};
    f.cmdKiesXML->click();
    f.cmdPrintLijsten->click();
    EXPECT_TRUE(d.meldingen.teksten().isEmpty()) << d.meldingen.teksten().join("|").toStdString();
    EXPECT_FALSE(d.st.Zitspec.cel(1, 1, 1, 6).isEmpty());
}

// Two matches a session: the column names the lines that play two.
TEST(frmMain, WedstrijdkolomVolgtDeVorm) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.cmdGaVerder->click();
    ASSERT_GT(f.grdParen->rowCount(), 0);
    QStringList twee;
    for (int r = 0; r < f.grdParen->rowCount(); ++r) twee << f.grdParen->item(r, 3)->text();
    EXPECT_TRUE(twee.contains("2 per zitting")) << twee.join("|").toStdString();
    f.cmdPrintLijsten->click();
    for (int r = 0; r < f.grdParen->rowCount(); ++r) EXPECT_EQ(f.grdParen->item(r, 3)->text(), "1 per zitting") << r;
}

// The result file chosen after "Ga verder" fills the competition and date boxes; the guide
// cards then carry what the boxes show, not "Compnaam" and today's date.
TEST(frmMain, XMLNaGaVerderKomtOpDeGidsbriefjes) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.cmdGaVerder->click();
    d.meldingen.gekozenBestanden = {d.Export("Viertallen ronde 2.xml")};
    f.cmdKiesXML->click();
    EXPECT_EQ(f.txtCompNaam->text(), "Demo Viertallen");
    EXPECT_EQ(f.txtDatum->text(), "10 dec 2026");
    modA4Gidsbrief::VulA4Tabel(d.st, {"A1"}, false);
    tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
    modA4Gidsbrief::TekenA4Blad(v, d.st, {}, 1);
    EXPECT_NE(v.zoekTekst("Demo Viertallen  Zitting:3"), nullptr);
    EXPECT_NE(v.zoekTekst("10 dec 2026"), nullptr);
    EXPECT_EQ(v.zoekTekstMet("Compnaam"), nullptr);
}

// A result file cut short is named with the line where reading stopped; what the good file
// gave stays.
TEST(frmMain, AfgebrokenXMLWordtGenoemd) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    QFile goed(d.Export("Viertallen ronde 2.xml"));
    ASSERT_TRUE(goed.open(QIODevice::ReadOnly));
    const QByteArray inhoud = goed.readAll();
    const QString kapot = d.Export("Kapot.xml");
    QFile k(kapot);
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    k.write(inhoud.left(inhoud.size() / 2));
    k.close();
    d.meldingen.gekozenBestanden = {d.Export("Viertallen ronde 2.xml"), kapot};
    f.cmdKiesXML->click();
    ASSERT_TRUE(d.meldingen.teksten().isEmpty());
    f.cmdKiesXML->click();
    ASSERT_EQ(d.meldingen.teksten().size(), 1);
    const QString m = d.meldingen.teksten()[0];
    EXPECT_TRUE(m.startsWith("Fout bij het lezen van het XML-bestand '" + QDir::toNativeSeparators(kapot) + "'.\r\nregel "))
        << m.toStdString();
    EXPECT_EQ(f.lblXML->text(), "Viertallen ronde 2.xml");
    EXPECT_EQ(f.txtCompNaam->text(), "Demo Viertallen");
}

TEST(frmMain, DemoDeelnemerslijstEnOverbrengen) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    Bewaar(f, "hoofdvenster");
    ASSERT_TRUE(modZitspec::LeesZitlijstCSV(d.st, d.st.CSVPad + "/" + d.st.CSVFile));
    frmZittinglijstAlle lijst(d.st, d.keuze, &f);
    EXPECT_EQ(lijst.AantalBladen(), 1);
    EXPECT_EQ(lijst.venster().txtAantPages->text(), "(Totaal 1)");
    lijst.venster().resize(760, 740);
    Bewaar(lijst.venster(), "deelnemers");
    const QString pdf = d.tmp.filePath("deelnemers.pdf");
    tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v, int) {
        modZitlijst::TekenZitlijst(v, d.st, lijst.zitlijst(), 1, 1);
    });
    ASSERT_TRUE(tlm::SchrijfPdf(pdf, doc));
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QProcess p;
        p.start("pdftotext", {pdf, "-"});
        p.waitForFinished(20000);
        const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(tekst.contains("Zittingdeelnemers en Tafelbezetting")) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromUtf8("Anouk Bléker - Bas Zoëtelief"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains("Wedstr 3")) << tekst.toStdString();
    }

    diaKiesActVT dia(d.st, &f);
    ASSERT_EQ(dia.Combo1->count(), 1);
    Bewaar(dia, "overbrengen");
    dia.cmdOverbrengen_Click();
    EXPECT_EQ(d.meldingen.teksten().last(),
              "Klaar.\r\n\r\nDe spelverdelingen uit 'Demo dinsdag' (lijn A: 21 spellen, lijn B: 24 spellen) zijn naar het "
              "BWS-bestand overgebracht.");
}

// The demo's team evening: the deal files of its lines A and B through the main window's
// button into the team database of the evening, and read back from it.
TEST(frmMain, DemoOverbrengenLijnenAEnB) {
    DemoClub d;
    d.KiesZitting("Demo viertallen");
    frmMain f(d.st, d.keuze);
    f.Laden();
    ASSERT_EQ(d.st.ActueleZitting, "Demo viertallen");
    f.cmdSpelverd->click();
    auto* dia = f.findChild<diaKiesActVT*>();
    ASSERT_NE(dia, nullptr);
    EXPECT_EQ(dia->Label5->text(), "Demo viertallen");
    ASSERT_EQ(dia->Combo1->count(), 1);
    const QString doel = QDir(modAlgemeen::BWSDataMap(d.st)).filePath(dia->Combo1->currentText());
    Bewaar(*dia, "overbrengen_viertallen");
    dia->cmdOverbrengen->click();
    EXPECT_EQ(d.st.LijstenStatus, 0);
    ASSERT_EQ(d.meldingen.teksten().size(), 2);   // the question and the report
    EXPECT_EQ(d.meldingen.teksten().last(),
              "Klaar.\r\n\r\nDe spelverdelingen uit 'Demo viertallen' (lijn A: 32 spellen, lijn B: 32 spellen) zijn naar het "
              "BWS-bestand overgebracht.");

    const auto db = platform::OpenBwsBestand(doel);
    ASSERT_NE(db, nullptr);
    const auto hr = db->leesTabel("HandRecord");
    ASSERT_TRUE(hr.has_value());
    static const char* kolommen[] = {"NorthSpades", "NorthHearts", "NorthDiamonds", "NorthClubs", "EastSpades",
                                     "EastHearts", "EastDiamonds", "EastClubs", "SouthSpades", "SouthHearts",
                                     "SouthDiamonds", "SouthClubs", "WestSpades", "WestHearts", "WestDiamonds", "WestClubs"};
    // Per row "section/board" and the sixteen holdings joined by "|".
    QStringList gelezen;
    for (size_t i = 0; i < hr->rijen.size(); ++i) {
        QStringList r{hr->waarde(i, "Section") + u'/' + hr->waarde(i, "Board")};
        for (const char* k : kolommen) r << hr->waarde(i, k);
        gelezen << r.join(u'|');
    }
    // The older hand of section 1 is gone; lines A and B with their 32 boards each, the
    // sections of the evening's results.
    ASSERT_EQ(gelezen.size(), 64);
    EXPECT_EQ(gelezen.filter(QRegularExpression("^1/")).size(), 32);
    EXPECT_EQ(gelezen.filter(QRegularExpression("^2/")).size(), 32);
    // Line B's first two boards as the demo's deal file has them, in English letters:
    // "A1043" -> "AT43", "HVB3" -> "KQJ3", the void "-" -> "" (none here).
    EXPECT_TRUE(gelezen.contains("2/1|64|K743|AT43|T86|JT8|JT865|J|KQJ3|A9752|2|Q986|542|KQ3|AQ9|K752|A97"))
        << gelezen.join('\n').toStdString();
    EXPECT_TRUE(gelezen.contains("2/2|A96|KJ9|AJT2|832|J|8752|64|AKJT97|T43|AQT43|KQ87|Q|KQ8752|6|953|654"))
        << gelezen.join('\n').toStdString();
    // Every board of both files arrives, holding by holding.
    for (const auto& [letter, sectie] : {std::pair{"A", 1}, std::pair{"B", 2}}) {
        const auto rijen = tlm::LeesSPVDbestand(d.tmp.filePath(QStringLiteral("Zittingen/Demo viertallen/Spelverd/SPVD-%1.txt").arg(letter)));
        ASSERT_TRUE(rijen.has_value());
        for (const QStringList& r : *rijen) {
            QStringList verwacht{QStringLiteral("%1/%2").arg(sectie).arg(r.value(0))};
            for (int h = 0; h < 4; ++h)
                for (int k = 0; k < 4; ++k) verwacht << tlm::ToEng(r.value(3 + 5 * h + k));
            EXPECT_TRUE(gelezen.contains(verwacht.join(u'|'))) << verwacht.join(u'|').toStdString();
        }
    }
}

TEST(frmMain, DemoScorebriefjes) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.cmdScorebr->click();   // no competition known yet: no database
    EXPECT_EQ(f.scorebriefjes(), nullptr);
    ASSERT_EQ(d.meldingen.teksten().size(), 1);
    EXPECT_TRUE(d.meldingen.teksten()[0].startsWith("Het BWS-bestand van deze zitting kan niet"));
    d.meldingen.gekozenBestanden = {d.st.CSVPad + "/Viertallen ronde 2.xml"};
    f.cmdKiesXML->click();
    EXPECT_EQ(f.lblBWS->text(), "BWS: vDemo Viertallen");
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    f.cmdScorebr->click();
    ASSERT_NE(f.scorebriefjes(), nullptr);
    auto& s = *f.scorebriefjes();
    EXPECT_EQ(s.indeling().AantalPaginas, 3);   // 14 slips of 51.7 mm: 5 a page
    EXPECT_FALSE(s.chkInEenKolom->isEnabled());
    EXPECT_EQ(s.venster().txtAantPages->text(), "(Totaal 3)");
    s.venster().resize(800, 740);
    Bewaar(s.venster(), "scorebriefjes");
    // the corrected board 1 of pair A1: its newest entry, 4 S made by North
    tlm::Opnamevlak v;
    const auto uitslagen = modTeamuitslag::Uitslagen::Lees(QDir(d.st.BWSMap).filePath(d.st.BWSNaam));
    ASSERT_TRUE(uitslagen.has_value());
    const modScorebr::Gegevens g{d.st, *uitslagen, modScorebr::Soort::TweeWedstrijden, s.indeling().regels};
    modScorebr::TekenPagina(v, g, s.indeling(), 1);
    EXPECT_NE(v.zoekTekstMet("Paar A1  Anouk Bl"), nullptr);
    EXPECT_NE(v.zoekTekst("420"), nullptr);
    EXPECT_NE(v.zoekTekst("Wedstr 1"), nullptr);
    EXPECT_NE(v.zoekTekst(" NG"), nullptr);    // the erased result at table 3
    EXPECT_NE(v.zoekTekst("60%"), nullptr);    // the arbitral score at table 2
}

// The slips read the guide-card file as one match per session; the A4 guide cards of the
// two-match evening printed after them show both matches as before, and the slips read
// again ("Naar 1 kolom") change nothing of them either.
TEST(frmMain, A4GidsbriefjesNaDeScorebriefjesHoudenBeideWedstrijden) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    d.meldingen.gekozenBestanden = {d.st.CSVPad + "/Viertallen ronde 2.xml"};
    f.cmdKiesXML->click();
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    const auto kaart = [&] {
        modA4Gidsbrief::VulA4Tabel(d.st, {"A1"}, false);
        tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
        modA4Gidsbrief::TekenA4Blad(v, d.st, {}, 1);
        QStringList t;
        for (const auto& o : v.tekstenOpPagina(1)) t << o.tekst;
        return t;
    };
    const QStringList voor = kaart();
    // The second match: rounds 3 and 4 with their table, boards and opponents.
    ASSERT_TRUE(voor.contains(" Ronde: 3 ") || voor.contains("Ronde: 3")) << voor.join('|').toStdString();
    EXPECT_EQ(voor.filter("Tegen: A5").size(), 2) << voor.join('|').toStdString();
    EXPECT_EQ(voor.filter("spellen: 25-32").size(), 1);
    f.cmdScorebr->click();
    ASSERT_NE(f.scorebriefjes(), nullptr);
    EXPECT_EQ(kaart(), voor);
    f.scorebriefjes()->chkInEenKolom_Click();
    EXPECT_EQ(kaart(), voor);
    EXPECT_EQ(d.st.AantalWedstrijden, 2);
}

// Without a printer the slips still go out: the print button says there is none and points
// to the PDF way, and the window has it: "PDF maken ..." writes every slip page as a PDF file.
TEST(frmMain, ScorebriefjesAlsPdfZonderPrinter) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    d.meldingen.gekozenBestanden = {d.st.CSVPad + "/Viertallen ronde 2.xml"};
    f.cmdKiesXML->click();
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    const auto uitslagen = modTeamuitslag::Uitslagen::Lees(QDir(d.st.BWSMap).filePath(d.st.BWSNaam));
    ASSERT_TRUE(uitslagen.has_value());
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &d.meldingen);
    geenPrinter.printerAanwezig = [] { return false; };
    frmScorebr s(d.st, *uitslagen, geenPrinter);
    s.venster().show();
    ASSERT_NE(s.cmdPDF, nullptr);
    EXPECT_TRUE(s.cmdPDF->isVisible());
    EXPECT_EQ(s.cmdPDF->text(), "PDF maken ...");

    d.meldingen.getoond.clear();
    s.venster().cmdPrint->click();
    ASSERT_EQ(d.meldingen.teksten().size(), 1);
    EXPECT_TRUE(d.meldingen.teksten()[0].contains("geen printer"));
    EXPECT_TRUE(d.meldingen.teksten()[0].contains("PDF-bestand"));

    QTemporaryDir uit;
    const QString pad = uit.filePath("briefjes.pdf");
    d.meldingen.gekozenBestanden = {pad};
    s.cmdPDF->click();
    QFile pdf(pad);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhoud = pdf.readAll();
    EXPECT_TRUE(inhoud.startsWith("%PDF"));
    // 14 slips, 5 a page: three pages.
    EXPECT_EQ(QString::fromLatin1(inhoud).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 3);
    EXPECT_TRUE(d.meldingen.teksten().back().startsWith("Het PDF-bestand is klaar"));
    s.venster().close();
}

// Every window of the program that prints has the PDF way beside its print button: without
// a printer the print says so and points at it, the button is there, a click writes the
// pages as a PDF file where the user chose, and the message names that file. The room plan,
// the participant list and the guide cards (through their A4 preview).
TEST(frmMain, VenstersDiePrintenMakenOokEenPdf) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    ASSERT_TRUE(modZitspec::LeesZitlijstCSV(d.st, d.st.CSVPad + "/" + d.st.CSVFile));
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &d.meldingen);
    geenPrinter.printerAanwezig = [] { return false; };
    QTemporaryDir uit;
    struct Geval {
        const char* wat;
        std::function<void(const std::function<void(tlm::Voorbeeldvenster&, QPushButton*)>&)> open;
    };
    const std::vector<Geval> gevallen = {
        {"Tafelopstelling", [&](const auto& kijk) {
             frmTafelopstelling t(d.st, 1, geenPrinter);
             kijk(t.venster(), t.cmdPDF);
         }},
        {"Tafelopstelling, 1 wedstrijd", [&](const auto& kijk) {
             frmTafelopstelling t(d.st, 0, geenPrinter);
             kijk(t.venster(), t.cmdPDF);
         }},
        {"Zittingdeelnemers", [&](const auto& kijk) {
             frmZittinglijstAlle l(d.st, geenPrinter);
             kijk(l.venster(), l.cmdPDF);
         }},
        {"Gidsbriefjes", [&](const auto& kijk) {
             frmGidsbriefjes g(d.st, false, geenPrinter);
             g.cmdAlles->click();
             bool gezien = false;
             g.toonA4 = [&](frmA4ToonVTgb& a4) {
                 gezien = true;
                 kijk(a4.venster(), a4.cmdPdf);
             };
             g.cmdPrintA4->click();
             EXPECT_TRUE(gezien);
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        g.open([&](tlm::Voorbeeldvenster& venster, QPushButton* pdfKnop) {
            venster.show();
            ASSERT_NE(pdfKnop, nullptr);
            EXPECT_TRUE(pdfKnop->isVisible());
            EXPECT_TRUE(pdfKnop->isEnabled());
            d.meldingen.getoond.clear();
            venster.cmdPrint->click();
            ASSERT_EQ(d.meldingen.teksten().size(), 1) << d.meldingen.teksten().join('|').toStdString();
            EXPECT_TRUE(d.meldingen.teksten()[0].contains("geen printer"));
            EXPECT_TRUE(d.meldingen.teksten()[0].contains("PDF-bestand"));
            const QString pad = uit.filePath(QString::fromLatin1(g.wat) + ".pdf");
            d.meldingen.gekozenBestanden = {pad};
            pdfKnop->click();
            QFile pdf(pad);
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pad.toStdString();
            EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
            ASSERT_FALSE(d.meldingen.teksten().isEmpty());
            EXPECT_TRUE(d.meldingen.teksten().back().contains("klaar")) << d.meldingen.teksten().back().toStdString();
            EXPECT_TRUE(d.meldingen.teksten().back().endsWith(QDir::toNativeSeparators(pad)))
                << d.meldingen.teksten().back().toStdString();
            venster.close();
        });
    }
}

// The team database with one page of its entries zeroed, as a failing disk leaves it: no
// slips are made of the entries before the damage, and the message names the file.
TEST(frmMain, BeschadigdeDatabaseGeeftGeenScorebriefjes) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    d.meldingen.gekozenBestanden = {d.st.CSVPad + "/Viertallen ronde 2.xml"};
    f.cmdKiesXML->click();
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    const QString pad = QDir(d.st.BWSMap).filePath(d.st.BWSNaam);
    ASSERT_TRUE(pad.endsWith("/BWSdata/vDemo Viertallen - Competitieronde 2 - Zitting 3.bws")) << pad.toStdString();
    // Page 6 holds entries 155 to 226 of ReceivedData (sqlite3 stops there: "database disk image is malformed").
    ASSERT_TRUE(tlm::toets::NulPagina(pad, 6));
    d.meldingen.getoond.clear();
    f.cmdScorebr->click();
    EXPECT_EQ(f.scorebriefjes(), nullptr);
    ASSERT_EQ(d.meldingen.teksten().size(), 1);
    EXPECT_TRUE(d.meldingen.teksten()[0].startsWith("Het bestand '" + pad +
                                                    "' is beschadigd: de tabel 'ReceivedData' kan niet helemaal worden gelezen"))
        << d.meldingen.teksten()[0].toStdString();
    EXPECT_TRUE(d.meldingen.teksten()[0].endsWith("Zonder een leesbaar BWS-bestand kunnen geen scorebriefjes worden gemaakt."));
    EXPECT_EQ(d.st.LijstenStatus, 1);
}

TEST(frmMain, DemoTafelopstelling) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    EXPECT_FALSE(f.Frame6->isVisibleTo(&f));
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    EXPECT_TRUE(f.Frame6->isVisibleTo(&f));
    f.cmdTafels[3]->click();
    auto* o = f.opstelling(false);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Keuze(), 3);
    EXPECT_EQ(o->plan().AantalTafelrijen, 2);   // A: 4 tables, B: 3 tables, a row each
    o->cmdK_Click(1, 2);                          // row 1 blue
    f.cmdTafels[1]->click();                      // already open: only to the front
    EXPECT_EQ(f.opstelling(false), o);
    EXPECT_EQ(o->Keuze(), 3);
    Bewaar(o->venster(), "tafelopstelling");
    f.cmdPrintLijsten->click();                   // one match: the other window
    EXPECT_EQ(f.opstelling(false), nullptr);
    f.cmdOptie3->click();
    ASSERT_NE(f.opstelling(true), nullptr);
    EXPECT_TRUE(f.opstelling(true)->Option2->isVisibleTo(&f.opstelling(true)->venster()));
}

// Every window of the program as a scorer opens it on the demo club, at the size it opens
// with: each is checked as it closes (fits the screen, captions whole, nothing on top of
// another control).
TEST(frmMain, ElkVensterOpHetKleineScherm) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.show();
    d.meldingen.gekozenBestanden = {d.Export("Viertallen ronde 2.xml")};
    f.cmdKiesXML->click();
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    QApplication::processEvents();
    EXPECT_TRUE(tlm::toets::KeurVenster(&f).isEmpty()) << tlm::toets::KeurVenster(&f).join('\n').toStdString();
    // The buttons below the table layout that "Ga verder" shows: in view without scrolling where
    // the screen has room for the window, else reached by scrolling.
    QApplication::processEvents();
    for (QWidget* k : {static_cast<QWidget*>(f.cmdZittinglijst), static_cast<QWidget*>(f.cmdScorebr),
                       static_cast<QWidget*>(f.cmdSpelverd), static_cast<QWidget*>(f.cmdTafels[4])}) {
        if (!tlm::toets::PastZonderSchuiven(&f)) tlm::toets::BrengInBeeld(k);
        EXPECT_TRUE(tlm::toets::ToontHeel(k)) << k->objectName().toStdString();
    }
    std::vector<bool> gezien;
    f.toonGidsbriefjes = [&](frmGidsbriefjes& g) {
        g.show();
        gezien.push_back(true);
        g.close();
    };
    f.cmdGidsbriefjes->click();
    for (int k = 1; k <= 4; ++k) {
        f.cmdTafels[k]->click();
        f.opstelling(false)->venster().close();
    }
    f.cmdScorebr->click();
    ASSERT_NE(f.scorebriefjes(), nullptr);
    f.scorebriefjes()->venster().close();
    f.cmdSpelverd->click();
    auto* dia = f.findChild<diaKiesActVT*>();
    ASSERT_NE(dia, nullptr);
    dia->close();
    ASSERT_TRUE(modZitspec::LeesZitlijstCSV(d.st, d.st.CSVPad + "/" + d.st.CSVFile));
    {
        frmZittinglijstAlle lijst(d.st, d.keuze, &f);
        lijst.venster().show();
        lijst.venster().close();
    }
    f.cmdPrintLijsten->click();
    f.cmdGidsbriefjes_1->click();
    f.cmdOptie3->click();
    ASSERT_NE(f.opstelling(true), nullptr);
    f.opstelling(true)->venster().close();
    EXPECT_EQ(gezien.size(), 2u);
    f.close();
}

TEST(frmMain, ZittinglijstLeesfout) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    QFile::remove(d.tmp.filePath("Documenten/NBB-Rekenprogramma/Export/Viertallen ronde 2.csv"));
    d.meldingen.getoond.clear();
    f.cmdZittinglijst->click();   // no list window: it would wait for the user
    EXPECT_EQ(d.st.LijstenStatus, 1);
    EXPECT_EQ(d.meldingen.teksten(),
              QStringList({"Fout bij het lezen van CSV-bestand '" +
                           QDir::toNativeSeparators(d.tmp.filePath("Documenten/NBB-Rekenprogramma/Export/Viertallen ronde 2.csv")) +
                           "': het bestand kan niet worden geopend"}));
    EXPECT_FALSE(f.cmdZittinglijst->isEnabled());
}

// A file that cannot be read leaves nothing to work on: the buttons on the tables of the
// previous file go, and the next start still opens the file that could be read.
TEST(frmMain, MisluktCSVNaGoedBestand) {
    DemoClub d;
    frmMain f(d.st, d.keuze);
    f.Laden();
    f.txtDriehoek->setText("B1");
    f.cmdGaVerder->click();
    ASSERT_TRUE(f.Frame6->isVisibleTo(&f));
    f.cmdTafels[1]->click();
    ASSERT_NE(f.opstelling(false), nullptr);
    const QByteArray ini = [&] {
        QFile i(d.tmp.filePath("VTalgdata.ini"));
        return i.open(QIODevice::ReadOnly) ? i.readAll() : QByteArray();
    }();
    QFile kapot(d.Export("kapot.csv"));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("A1;Jan & Piet;;;;;;Zitting 1\r\nRonde;Tafel\r\n1;1;NZ;A2;2;;x-y;\r\n");
    kapot.close();
    d.meldingen.getoond.clear();
    d.meldingen.gekozenBestanden = {d.Export("kapot.csv")};
    f.cmdKiesCSV->click();
    EXPECT_EQ(d.meldingen.teksten(),
              QStringList({"Fout bij het lezen van CSV-bestand '" + QDir::toNativeSeparators(d.Export("kapot.csv")) +
                           "': regel 3: de spellen 'x-y' zijn geen reeks van-tot (zoals 1-8)"}));
    for (QWidget* w : std::initializer_list<QWidget*>{f.cmdGaVerder, f.cmdPrintLijsten, f.cmdZittinglijst, f.cmdScorebr})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f.Frame6, f.cmdGidsbriefjes, f.cmdGidsbriefjes_1, f.cmdOptie3})
        EXPECT_FALSE(w->isVisibleTo(&f)) << w->objectName().toStdString();
    EXPECT_EQ(f.opstelling(false), nullptr);
    EXPECT_EQ(f.lblCSVfile->text(), "kapot.csv");
    QFile na(d.tmp.filePath("VTalgdata.ini"));
    ASSERT_TRUE(na.open(QIODevice::ReadOnly));
    EXPECT_EQ(na.readAll(), ini);
    EXPECT_EQ(d.st.CSVFile, "Viertallen ronde 2.csv");

    // A good file again: the readers are back.
    d.meldingen.gekozenBestanden = {d.Export("Viertallen ronde 2.csv")};
    f.cmdKiesCSV->click();
    EXPECT_TRUE(f.cmdGaVerder->isEnabled());
    EXPECT_TRUE(f.cmdScorebr->isEnabled());
    EXPECT_FALSE(f.Frame6->isVisibleTo(&f));
    f.cmdGaVerder->click();
    EXPECT_TRUE(f.Frame6->isVisibleTo(&f));
}

}  // namespace frmmain_test
