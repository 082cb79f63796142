#include "frmMain.h"

#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Melding.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Processen.h"
#include "Routines.h"
#include "Staat.h"
#include "Strook.h"
#include "Tekst.h"
#include "Voorbeeldvenster.h"
#include "ZitdataBestand.h"
#include "frmConvert.h"
#include "frmGenereer.h"
#include "frmGenereerBDnew.h"
#include "frmPicSpel.h"
#include "frmPrintSpelverd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include "Vensterkeuring.h"

#include "Toetsbestanden.h"

#include <gtest/gtest.h>

// Every window these tests show is checked when it is hidden or closed.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

namespace frmmain_test {

using namespace zkexporter;

void BewaarBeeld(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZKEXPORTER_SCHERMBEELDEN");
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

// A copy of the demo club, started as the main program starts the exporter.
struct Club {
    QTemporaryDir dir;
    tlm::TestMeldingen m;
    Staat st{m};
    tlm::TestPrinterkeuze keuze;
    platform::TestProcessen processen;
    std::unique_ptr<frmMain> f;
    QStringList getoond;  // titles of the modal windows opened

    explicit Club(const QStringList& mappenExtra = {}) {
        const QDir bron(QStringLiteral(TLM_BRONMAP "/demo/club"));
        QDirIterator it(bron.path(), QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            const QString doel = dir.filePath(bron.relativeFilePath(pad));
            QDir().mkpath(QFileInfo(doel).path());
            QFile::copy(pad, doel);
        }
        if (!mappenExtra.isEmpty()) {
            QStringList regels = *tlm::LeesRegels(map("Mappen.ini"));
            regels += mappenExtra;
            EXPECT_TRUE(tlm::SchrijfRegelsAtomair(map("Mappen.ini"), regels));
        }
        keuze.pdfMap = dir.path();
    }
    QString map(const QString& naam) const { return dir.filePath(naam); }
    frmMain& start() {
        Routines::ZetMappen(st, 2, dir.path());
        f = std::make_unique<frmMain>(st, keuze, processen);
        f->bijModaal = [this](QWidget& w) { getoond << w.windowTitle(); };
        return *f;
    }
    void laadBron(const QString& naam) {
        m.gekozenBestanden.push_back(map("BridgeZK/Bigdeal/" + naam));
        f->cmdKiesSpellenbestand_Click();
    }
};

TEST(frmMain, StartReadsTheSessionAndLoadsASource) {
    Club c;
    frmMain& f = c.start();
    ASSERT_TRUE(f.Laden());
    EXPECT_EQ(f.lblZitting->text(), "Demo dinsdag");
    ASSERT_EQ(f.cmbNBBlijn->count(), 2);
    EXPECT_EQ(f.cmbNBBlijn->currentText(), "A");
    EXPECT_EQ(f.lblAantal->text(), "(21 spellen)");
    EXPECT_TRUE(f.cmdPrintenDoel->isEnabled());  // the demo line A holds deals
    EXPECT_EQ(f.cmdMaakPBN->text(), "Maak PBN van lijn A");
    EXPECT_FALSE(f.cmdExpNaarPelvoro->isEnabled());
    EXPECT_EQ(f.cmdExpNaarPelvoro->text(), "De linker spellen overbrengen naar de zitting");

    c.laadBron("serie24.pbn");
    EXPECT_EQ(f.Label9->text(), "serie24");
    EXPECT_TRUE(f.Label9->isVisibleTo(&f));
    EXPECT_EQ(f.lblLinks->text(), "Hoogste spelnummer: 24");
    EXPECT_EQ(f.lblRechts->text(), "Rood = teveel spellen voor lijn A");
    EXPECT_EQ(c.st.OverTeBrengen.size(), 21);
    EXPECT_TRUE(f.cmdExpNaarPelvoro->isEnabled());
    EXPECT_TRUE(f.cmdNaarConv->isEnabled());
    // boxes 22 to 24 are red: a click at the right end counts 24 boxes
    const QImage& strook = f.pic3->beeld();
    EXPECT_EQ(strook.pixelColor(strook.width() - 5, 22), kStrookRood);
    EXPECT_EQ(ScanStrook(strook, strook.width() - 4, true), 24);
    BewaarBeeld(&f, "frmMain.png");

    f.cmdExpNaarPelvoro_Click();
    EXPECT_EQ(c.m.teksten().last(), "\r\n\r\nDe spelverdeling voor lijn 'A' is overgebracht.\r\n\r\n");
    const auto regels = tlm::LeesRegels(c.st.SpelverdMap + "/SPVD-A.txt");
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->size(), 21);
    EXPECT_TRUE(regels->first().startsWith("\"1\",\"N / Niem\",\"N\","));

    // a cancelled file dialog leaves the source side empty
    f.cmdKiesSpellenbestand_Click();
    EXPECT_FALSE(f.cmdExpNaarPelvoro->isEnabled());
    EXPECT_FALSE(f.Label9->isVisibleTo(&f));
    EXPECT_EQ(c.st.BronGeladen, 0);
}

// A session named at length (70 characters): the label over the line choice shows it whole,
// in a smaller font that fits the label (it was cut at both ends, without a mark), the whole
// name in its tool tip too.
TEST(frmMain, LangeZittingnaamStaatHeelBovenDeLijnkeuze) {
    Club c;
    const QString lang = tlm::toets::LangeZittingnaam();
    ASSERT_EQ(lang.size(), 70);
    frmMain& f = c.start();
    ASSERT_TRUE(f.Laden());
    c.st.ZittingNaam = lang;
    f.optRekProg_Click();
    EXPECT_EQ(f.lblZitting->text(), lang);
    EXPECT_EQ(f.lblZitting->toolTip(), lang);
    const QFontMetrics m(f.lblZitting->font());
    EXPECT_LE(m.horizontalAdvance(lang), f.lblZitting->contentsRect().width());
    EXPECT_GE(f.lblZitting->font().pointSizeF(), 6.0);
    BewaarBeeld(&f, "frmMain_langezitting.png");
}

// "Demo dinsdag" copied from a CD (the files of the session and of its deal folder carry the
// read-only mark): the start says so once, naming the session and the way forward; the window
// shows the session's lines and deals as the files hold them; bringing a source's deals over
// is refused, naming the file, and the deal files stay as they were.
TEST(frmMain, EenZittingVanEenCdEenMeldingEnDeSpellenZoalsZeZijn) {
    Club c;
    const QString zitting = c.map("Zittingen/Demo dinsdag");
    QDirIterator it(zitting, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) ASSERT_TRUE(platform::ZetAlleenLezen(it.next(), true));
    const QStringList voor = tlm::toets::InhoudVan(zitting);
    frmMain& f = c.start();
    ASSERT_TRUE(f.Laden());
    ASSERT_EQ(c.m.teksten().size(), 1) << c.m.teksten().join("\n|").toStdString();
    EXPECT_TRUE(c.m.teksten()[0].startsWith("Er kan niets worden opgeslagen in de zitting 'Demo dinsdag', want deze hebben "
                                            "het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick): "))
        << c.m.teksten()[0].toStdString();
    EXPECT_TRUE(c.m.teksten()[0].contains("of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen."));
    EXPECT_EQ(f.lblZitting->text(), "Demo dinsdag");
    ASSERT_EQ(f.cmbNBBlijn->count(), 2);
    EXPECT_EQ(f.cmbNBBlijn->currentText(), "A");
    EXPECT_EQ(f.lblAantal->text(), "(21 spellen)");
    c.laadBron("serie24.pbn");
    ASSERT_TRUE(f.cmdExpNaarPelvoro->isEnabled());
    f.cmdExpNaarPelvoro_Click();
    ASSERT_EQ(c.m.teksten().size(), 2) << c.m.teksten().join("\n|").toStdString();
    EXPECT_EQ(c.m.teksten()[1], "De spelverdeling voor lijn 'A' kon niet worden weggeschreven.\r\n\r\n" +
                                    QDir::toNativeSeparators(zitting + "/Spelverd/SPVD-A.txt") +
                                    ": het bestand heeft het kenmerk Alleen-lezen\r\n\r\nHet bestaande bestand is ongewijzigd.");
    EXPECT_EQ(f.lblAantal->text(), "(21 spellen)");
    EXPECT_EQ(tlm::toets::InhoudVan(zitting), voor);
}

TEST(frmMain, CtrlClickOnTheSourceStrip) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    c.laadBron("serie12.dlm");
    const QImage& b = f.pic3->beeld();
    // the gap right of box 5: the scan counts five boxes
    int x5 = 0;
    for (int x = b.width() - 1; x > 0; --x)
        if (ScanStrook(b, x, true) == 5 && b.pixelColor(x, 22) == kStrookAchtergrond) {
            x5 = x;
            break;
        }
    ASSERT_GT(x5, 0);
    f.pic3->klik(QPoint(x5, 22), Qt::NoModifier);
    f.pic3->klik(QPoint(x5, 3), Qt::ControlModifier);
    f.pic3->klik(QPoint(x5, 34), Qt::ControlModifier);
    EXPECT_TRUE(c.getoond.isEmpty());
    f.pic3->klik(QPoint(x5, 22), Qt::ControlModifier);
    EXPECT_EQ(c.getoond, QStringList({"Spelverdeling van spel 5"}));
    EXPECT_EQ(c.st.GekozenBronSpel, 5);
}

TEST(frmMain, CombinationLine) {
    Club c;
    // a session whose line A is a combination table: eight boards ending at board 24
    const QString sessie = c.map("Zittingen/Combi");
    QDir().mkpath(sessie);
    tlm::TekstTabel t(1, 13);
    t(1, 1) = "1";
    t(1, 2) = "A";
    t(1, 3) = "6";
    t(1, 4) = "24";
    t(1, 6) = "8";
    t(1, 7) = "1";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(sessie + "/Zitdata.txt", tlm::ZitdataRegels("Combi", "2024-03-12", t)));
    QStringList mappen = *tlm::LeesRegels(c.map("Mappen.ini"));
    mappen.replaceInStrings(QRegularExpression("^ACTZit=.*"), "ACTZit=Combi");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(c.map("Mappen.ini"), mappen));
    QDir().mkpath(c.map("BridgeZK/ZKexporter"));
    frmMain& f = c.start();
    f.Laden();
    EXPECT_TRUE(f.lblCombitafel->isVisibleTo(&f));
    EXPECT_EQ(f.lblAantal->text(), "(8 spellen)");
    c.laadBron("serie24.pbn");
    f.cmdExpNaarPelvoro_Click();
    const auto regels = tlm::LeesRegels(c.st.SpelverdMap + "/SPVD-A.txt");
    ASSERT_TRUE(regels);
    ASSERT_EQ(regels->size(), 8);
    EXPECT_TRUE(regels->first().startsWith("\"17\","));
    EXPECT_TRUE(regels->last().startsWith("\"24\","));
    // the strip shows 17..24; a Ctrl+click on box 3 shows board 19
    const QImage& b = f.pic4->beeld();
    int x3 = 0;
    for (int x = 1; x < b.width(); ++x)
        if (ScanStrook(b, x, false) == 3) {
            x3 = x + 1;
            break;
        }
    f.pic4->klik(QPoint(x3, 25), Qt::ControlModifier);
    EXPECT_EQ(c.getoond.last(), "Spelverdeling van NBB-spel A19");
    BewaarBeeld(&f, "frmMainCombi.png");
}

TEST(frmMain, PdfAutoMakesTheLinePdfsAndEnds) {
    Club c({"PDFAUTO=1", "WIN2PDF=1", "MAAKPDF=1", "ZITPDFMAP=PDFs", "PDFLOGN=LogPdf.txt"});
    frmMain& f = c.start();
    EXPECT_FALSE(f.Laden());
    const QString uss = c.map("Zittingen/Demo dinsdag/USS/PDFs/");
    EXPECT_TRUE(QFile::exists(uss + "2026-12-01_Spelverd_lijn-A.pdf"));
    EXPECT_TRUE(QFile::exists(uss + "2026-12-01_Spelverd_lijn-B.pdf"));
    const auto log = tlm::LeesRegels(c.map("LogPdf.txt"));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->last(), " - Gemaakt: PDF-Spelverdelingen voor lijn: AB");
    EXPECT_TRUE(c.m.getoond.empty());

    // without deals in the first line the window stays open
    Club d({"PDFAUTO=1", "WIN2PDF=1"});
    QFile::remove(d.map("Zittingen/Demo dinsdag/Spelverd/SPVD-A.txt"));
    EXPECT_TRUE(d.start().Laden());
}

// Beside each layout the grid of its page, level with its button, and every caption whole.
TEST(frmPrintSpelverd, EachLayoutShowsItsGridBesideItsButton) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    c.laadBron("serie24.csv");
    c.st.PrintBron = "BRON";
    frmPrintSpelverd v(c.st, c.keuze, &f);
    v.show();
    ASSERT_TRUE(v.Picture1->isVisible());
    const QImage beeld = v.Picture1->pixmap().toImage();
    ASSERT_FALSE(beeld.isNull());
    for (int i = 0; i < tlm::kAantalPrintlayouts; ++i) {
        QRadioButton* o = v.optLay[static_cast<size_t>(i)];
        EXPECT_GE(o->width(), o->sizeHint().width()) << o->text().toStdString();
        // the picture's rows level with the button (and the next 16 pixels) hold grid lines
        ASSERT_EQ(o->parentWidget(), v.Picture1->parentWidget());
        const int boven = o->y() - v.Picture1->y();
        int donker = 0;
        for (int y = std::max(0, boven); y < std::min(beeld.height(), boven + o->height() + 16); ++y)
            for (int x = 0; x < beeld.width(); ++x) donker += qGray(beeld.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(donker, 20) << "layout " << i;
        // the grid does not cover the button, nor the button the grid
        EXPECT_FALSE(o->geometry().intersects(v.Picture1->geometry()));
    }
    EXPECT_EQ(v.childAt(v.Picture1->mapTo(&v, v.Picture1->rect().center())), v.Picture1);
    EXPECT_TRUE(tlm::toets::KeurVenster(&v).isEmpty());
    BewaarBeeld(&v, "frmPrintSpelverd-rasters.png");
    v.close();
}

TEST(frmPrintSpelverd, SourceAndLinesPrints) {
    Club c({"MAAKPDF=1", "WIN2PDF=1"});
    frmMain& f = c.start();
    f.Laden();
    c.laadBron("serie24.csv");
    c.st.PrintBron = "BRON";
    frmPrintSpelverd bron(c.st, c.keuze, &f);
    EXPECT_FALSE(bron.cmdMaakPDF_S->isVisibleTo(&bron));
    int paginas = 0;
    bron.voorTonen = [&paginas](tlm::Voorbeeldvenster& v) {
        paginas = v.findChild<tlm::Paginabeeld*>() ? 1 : 0;
        BewaarBeeld(&v, "voorbeeld.png");
    };
    bron.cmdToon_Click();
    EXPECT_EQ(paginas, 1);

    f.cmdPrintenDoel_Click();
    ASSERT_TRUE(f.printDoel);
    EXPECT_EQ(f.printDoel->Bron, "DOEL");
    EXPECT_TRUE(f.printDoel->cmdMaakPDF_S->isVisibleTo(f.printDoel));
    EXPECT_EQ(f.printDoel->cmbLijn->count(), 2);
    BewaarBeeld(f.printDoel, "frmPrintSpelverd.png");
    f.printDoel->cmdMaakPDF_S_Click();
    EXPECT_TRUE(QFile::exists(c.map("Zittingen/Demo dinsdag/USS/PDFs/2026-12-01_Spelverd_lijn-B.pdf")));
    EXPECT_TRUE(c.m.teksten().contains("Gemaakt: PDF-Spelverdelingen voor lijn: AB"));
    EXPECT_EQ(c.st.DoelLijn, "A");  // the window keeps its line
}

// "Maak PDFs" with an extra top margin of 99999 mm: refused with what the layout can take;
// no PDF is written and nothing says "is klaar" or "Gemaakt". "Tonen/Printen" refuses it too.
TEST(frmPrintSpelverd, ExtraBovenmargeDieNietPastMaaktGeenPdf) {
    Club c({"MAAKPDF=1", "WIN2PDF=1"});
    frmMain& f = c.start();
    f.Laden();
    f.cmdPrintenDoel_Click();
    ASSERT_TRUE(f.printDoel);
    frmPrintSpelverd& v = *f.printDoel;
    v.txtExtraMarge->setText("99999");
    int getoond = 0;
    v.voorTonen = [&getoond](tlm::Voorbeeldvenster&) { ++getoond; };
    c.m.getoond.clear();
    v.cmdMaakPDF_S_Click();
    v.cmdToon_Click();
    const QString fout = "De extra bovenmarge van 99999 mm past niet op het blad: bij de layout '4x8' moet ze tussen -3 en "
                         "13 mm liggen.\r\nEr is niets getoond, geprint of gemaakt.";
    EXPECT_EQ(c.m.teksten(), QStringList({fout, fout}));
    EXPECT_EQ(getoond, 0);
    EXPECT_FALSE(QFile::exists(c.map("Zittingen/Demo dinsdag/USS/PDFs/2026-12-01_Spelverd_lijn-A.pdf")));
    v.txtExtraMarge->setText("5");
    c.m.getoond.clear();
    v.cmdMaakPDF_S_Click();
    EXPECT_TRUE(QFile::exists(c.map("Zittingen/Demo dinsdag/USS/PDFs/2026-12-01_Spelverd_lijn-A.pdf")));
    EXPECT_TRUE(c.m.teksten().contains("Gemaakt: PDF-Spelverdelingen voor lijn: AB"));
}

TEST(frmConvert, OwnFormatDisabledAndDup1SavedOverTheSource) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    c.laadBron("serie24.dup");
    ASSERT_EQ(c.st.HoogsteBronSpel(), 24);
    frmConvert v(c.st, &f);
    EXPECT_FALSE(v.opt1[3]->isEnabled());
    EXPECT_TRUE(v.opt1[4]->isEnabled());
    EXPECT_FALSE(v.cmdStartConv->isEnabled());
    v.opt1[4]->click();
    EXPECT_TRUE(v.cmdStartConv->isEnabled());
    v.cmdStartConv_Click();
    EXPECT_TRUE(c.m.teksten().last().contains("en opgeslagen als  DUP-bestand:  'serie24.dup'"));
    QFile dup(c.map("BridgeZK/Bigdeal/serie24.dup"));
    ASSERT_TRUE(dup.open(QIODevice::ReadOnly));
    const QByteArray inhoud = dup.readAll();
    EXPECT_EQ(inhoud.size(), 24 * 156 + 2);
    EXPECT_EQ(inhoud.mid(156 * 5 + 146, 10), "YN1  1 24 ");
    BewaarBeeld(&v, "frmConvert.png");
}

// A series on a stick or a CD that cannot be written (its files read-only, nothing can be made
// in its folder, not even by the administrator the tests run as): the PBN file and the saved
// Playbridge page are read whole without a word, nothing appears beside them, and the series
// converts into the club's deal folder.
TEST(frmMain, ASeriesOnAStickThatCannotBeWrittenIsRead) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    QTemporaryDir stick;
    for (const char* n : {"BridgeZK/Bigdeal/serie24.pbn", "BridgeZK/PlayBridge/playbridge-goulash.html"}) {
        const QString doel = stick.filePath(QFileInfo(QString::fromLatin1(n)).fileName());
        ASSERT_TRUE(QFile::copy(c.map(QString::fromLatin1(n)), doel));
        ASSERT_TRUE(QFile::setPermissions(doel, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    const auto inhoud = [&] { return tlm::toets::InhoudVan(stick.path()); };
    const QStringList voor = inhoud();
    tlm::toets::Onveranderbaar vast(stick.path());
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    c.m.gekozenBestanden.push_back(stick.filePath("serie24.pbn"));
    f.cmdKiesSpellenbestand_Click();
    EXPECT_EQ(c.st.HoogsteBronSpel(), 24);
    EXPECT_EQ(f.lblLinks->text(), "Hoogste spelnummer: 24");
    f.opt1[1]->click();
    c.m.gekozenBestanden.push_back(stick.filePath("playbridge-goulash.html"));
    f.cmdKiesSpellenbestand_Click();
    EXPECT_EQ(c.st.HoogsteBronSpel(), 8);
    EXPECT_EQ(c.st.BronFormaat, "TML");
    EXPECT_TRUE(c.m.getoond.empty()) << c.m.teksten().join('|').toStdString();
    EXPECT_EQ(voor, inhoud());
    {
        frmConvert v(c.st, &f);
        v.opt1[0]->click();
        v.cmdStartConv_Click();
    }
    EXPECT_TRUE(c.m.teksten().last().contains("en opgeslagen als  CSV-bestand:  'playbridge-goulash.csv'"))
        << c.m.teksten().last().toStdString();
    EXPECT_TRUE(QFile::exists(c.map("BridgeZK/Bigdeal/playbridge-goulash.csv")));
}

// A conversion whose file cannot be written into the deal folder names that file, the one it
// could not write, not the source it was read from; nothing else is said after it.
TEST(frmConvert, ATargetThatCannotBeWrittenIsNamed) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    c.laadBron("serie24.pbn");
    ASSERT_EQ(c.st.HoogsteBronSpel(), 24);
    // a folder where the file would go: no one can write the file there
    const QString doel = c.map("BridgeZK/Bigdeal/serie24.csv");
    ASSERT_TRUE(QFile::remove(doel));
    ASSERT_TRUE(QDir().mkpath(doel + "/bezet"));
    c.m.getoond.clear();
    {
        frmConvert v(c.st, &f);
        v.opt1[0]->click();
        v.cmdStartConv_Click();
    }
    ASSERT_EQ(c.m.teksten().size(), 1) << c.m.teksten().join('|').toStdString();
    const QString tekst = c.m.teksten().first();
    EXPECT_TRUE(tekst.startsWith("Er is een probleem met het bestand  '" + QDir::toNativeSeparators(doel) + "'\r\n\r\n"))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("serie24.pbn")) << tekst.toStdString();
    EXPECT_TRUE(tekst.endsWith("Deze aktie wordt afgebroken!\r\n\r\n")) << tekst.toStdString();
    EXPECT_EQ(c.st.FoutStatus, 1);
    EXPECT_TRUE(QDir(doel + "/bezet").exists());
}

// A series converted to DUP loads again as the program starts, "Dup1" off: every board with
// the hands it was written from.
TEST(frmConvert, TheDupFileWrittenLoadsAgainWithDup1Off) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    ASSERT_TRUE(QFile::remove(c.map("BridgeZK/Bigdeal/serie24.dup")));
    c.laadBron("serie24.pbn");
    ASSERT_EQ(c.st.HoogsteBronSpel(), 24);
    const tlm::SpelTabel geschreven = c.st.Bron;
    ASSERT_FALSE(f.chkDup1->isChecked());
    {
        frmConvert v(c.st, &f);
        v.opt1[3]->click();
        ASSERT_EQ(v.opt1[3]->text(), "naar DUP-formaat");
        v.cmdStartConv_Click();
        EXPECT_TRUE(c.m.teksten().last().contains("'serie24.dup'")) << c.m.teksten().last().toStdString();
    }
    c.m.getoond.clear();
    c.laadBron("serie24.dup");
    EXPECT_TRUE(c.m.getoond.empty()) << c.m.teksten().join("|").toStdString();
    ASSERT_EQ(c.st.HoogsteBronSpel(), 24);
    EXPECT_EQ(f.lblLinks->text(), "Hoogste spelnummer: 24");
    for (int b = 1; b <= 24; ++b)
        for (int k : {2, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22})
            EXPECT_EQ(c.st.Bron.tabel(b, k).trimmed(), geschreven.tabel(b, k).trimmed()) << "board " << b << " column " << k;
}

TEST(frmPicSpel, SavesDealPicturesWithTheFolderChooser) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    c.laadBron("serie24.pbn");
    frmPicSpel p(c.m, c.st.Bron.tabel, 5, "Spelverdeling van spel 5", [](int i) { return QString::number(i); }, c.st.BigdealMap, &f);
    BewaarBeeld(&p, "frmPicSpel.png");
    const QString doel = c.map("Plaatjes");
    QDir().mkpath(doel);
    bool opgeslagen = false;
    p.bijModaal = [&](QDialog& d) {
        if (auto* s = dynamic_cast<diaSaveFig*>(&d)) {
            s->cmdKiesMap_Click();
            EXPECT_EQ(s->txtMap->text(), doel);
            s->spnTot->setValue(6);
            EXPECT_EQ(s->cmdOpslaan_Click(), 2);
            opgeslagen = true;
        } else if (auto* k = dynamic_cast<frmKiesMap*>(&d)) {
            k->kies(doel);
            k->cmdOK_Click();
        }
    };
    p.cmdOpslaan_Click();
    EXPECT_TRUE(opgeslagen);
    QImage beeld(doel + "/Spel-5.png");
    EXPECT_EQ(beeld.size(), QSize(289, 241));
    EXPECT_TRUE(QFile::exists(doel + "/Spel-6.png"));

    // a folder that does not exist is reported by the chooser
    frmKiesMap k(c.m, c.map("bestaat-niet"), &f);
    EXPECT_EQ(c.m.teksten().last(), "Map " + c.map("bestaat-niet") + " is niet te vinden!\r\n\r\nKies een andere map.");
}

TEST(frmMain, GeneratorWindowsAndExit) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    f.cmdPlaybridge_Click();
    f.cmdCSVuitleg_Click();
    f.cmdBigdealNew_Click();
    EXPECT_EQ(c.getoond, QStringList({"Playbridge", "Excel", "Genereer spelverdelingen met BigDeal"}));
    frmGenereerUitleg pb(false, c.m, c.keuze, "www.playbridge.com", &f);
    EXPECT_EQ(pb.cmbOpenUrl->text(), "Link naar: www.playbridge.com");
    pb.cmbOpenUrl_Click();
    EXPECT_EQ(c.m.geopend, QStringList({"http://www.playbridge.com/pb_generators.php"}));
    EXPECT_EQ(PlaybridgeUitleg().count("\r\n"), 13);
    BewaarBeeld(&pb, "frmGenereerPB.png");
    c.keuze.annuleren = true;
    EXPECT_FALSE(pb.cmdPrintScherm_Click());
    c.keuze.annuleren = false;
    EXPECT_TRUE(pb.cmdPrintScherm_Click());
    EXPECT_EQ(c.keuze.bestanden.size(), 1);

    // "Alleen Bigdeal" leaves only the BigDeal choice
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(c.st.ZKDiniPad, {"ALLEENBD=1", "CONVERTENG=0"}));
    frmMain g(c.st, c.keuze, c.processen);
    g.Laden();
    EXPECT_FALSE(g.opt1[1]->isEnabled());
    EXPECT_FALSE(g.opt1[2]->isEnabled());
    EXPECT_TRUE(g.opt1[0]->isEnabled());
    c.st.AlleenBD = false;
    g.chkAlleenBD->setChecked(false);
    g.cmdEinde_Click();
    EXPECT_EQ(*tlm::LeesRegels(c.st.ZKDiniPad), QStringList({"ALLEENBD=0", "CONVERTENG=0"}));
}

TEST(frmMain, SpreadsheetAndPlaybridgeSources) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    f.opt1[2]->click();
    c.m.gekozenBestanden.push_back(c.map("BridgeZK/Excelmap/cursus-les1.csv"));
    f.cmdKiesSpellenbestand_Click();
    EXPECT_EQ(c.st.HoogsteBronSpel(), 8);
    EXPECT_TRUE(f.cmdNaarConv->isEnabled());
    f.opt1[1]->click();
    c.m.gekozenBestanden.push_back(c.map("BridgeZK/PlayBridge/playbridge-goulash.html"));
    f.cmdKiesSpellenbestand_Click();
    EXPECT_EQ(c.st.HoogsteBronSpel(), 8);
    EXPECT_EQ(c.st.BronFormaat, "TML");
    // the page was only read: no copy of it stays beside it
    EXPECT_FALSE(QFile::exists(c.map("BridgeZK/PlayBridge/playbridge-goulash.htmltmp")));
    EXPECT_TRUE(c.m.getoond.empty()) << c.m.teksten().join('|').toStdString();
}

TEST(frmMain, WithoutZkdIniThePanelStaysEmpty) {
    Club c({"PDFAUTO=1", "WIN2PDF=1"});
    QFile::remove(c.map("BridgeZK/ZKexporter/ZKD.ini"));
    frmMain& f = c.start();
    EXPECT_TRUE(f.Laden());  // no PDF run either
    EXPECT_EQ(f.cmbNBBlijn->count(), 0);
    EXPECT_TRUE(c.m.getoond.empty());
    f.cmdEinde_Click();
    EXPECT_TRUE(QFile::exists(c.map("BridgeZK/ZKexporter/ZKD.ini")));
}

TEST(frmMain, DeleteAsksFirst) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    const QString pad = c.st.SpelverdMap + "/SPVD-A.txt";
    c.m.antwoorden.push_back(tlm::Antwoord::Annuleren);
    f.cmdSCVerwijder_Click();
    EXPECT_EQ(c.m.teksten().last(), "\r\nU gaat de spelverdeling van lijn A verwijderen!\r\n\r\nWeet u dat zeker?\r\n");
    EXPECT_TRUE(QFile::exists(pad));
    f.cmdSCVerwijder_Click();
    EXPECT_FALSE(QFile::exists(pad));
    EXPECT_EQ(f.pic4->beeld().pixelColor(3, 22), kStrookOmlijnd);  // the strip shows the empty line
}

// A deal file that cannot be removed (its folder made unchangeable) stays, and that is said,
// naming the file; the strip shows the line's boards, which are still there.
TEST(frmMain, ADealFileThatStaysIsSaid) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    const QString pad = c.st.SpelverdMap + "/SPVD-A.txt";
    ASSERT_TRUE(QFile::exists(pad));
    const QColor gevuld = f.pic4->beeld().pixelColor(3, 22);
    ASSERT_NE(gevuld, kStrookOmlijnd);
    {
        tlm::toets::Onveranderbaar vast(c.st.SpelverdMap);
        if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
        c.m.antwoorden.push_back(tlm::Antwoord::OK);
        f.cmdSCVerwijder_Click();
        EXPECT_TRUE(QFile::exists(pad));
        EXPECT_TRUE(c.m.teksten().last().startsWith("De spelverdeling van lijn A is niet verwijderd.\r\n\r\nHet bestand '" +
                                                     QDir::toNativeSeparators(pad) + "' kan niet worden verwijderd: "))
            << c.m.teksten().last().toStdString();
        EXPECT_EQ(f.pic4->beeld().pixelColor(3, 22), gevuld);
    }
    c.m.antwoorden.push_back(tlm::Antwoord::OK);
    f.cmdSCVerwijder_Click();
    EXPECT_FALSE(QFile::exists(pad));
    EXPECT_EQ(f.pic4->beeld().pixelColor(3, 22), kStrookOmlijnd);
}

TEST(MaakPDFperLijn, DateOfTheSession) {
    EXPECT_EQ(ZittingDatumVan("2024-03-12"), QDate(2024, 3, 12));
    EXPECT_EQ(ZittingDatumVan("12-03-2024"), QDate(2024, 3, 12));
}

TEST(MaakPDFperLijn, PrinterOrNameAsked) {
    // printing in place of PDF files: one print job per line, no file in the session
    Club c({"PRIPVPDF=1", "WIN2PDF=1"});
    c.start().Laden();
    ASSERT_EQ(MaakPDFperLijn(c.st, {}, c.keuze), 0);
    EXPECT_EQ(c.keuze.bestanden.size(), 2);
    EXPECT_TRUE(c.keuze.vragen.empty());  // no printer dialog
    EXPECT_FALSE(QDir(c.map("Zittingen/Demo dinsdag/USS/PDFs")).exists());
    // without the PDF driver the name is asked per line; a cancelled name skips the line
    Club d({"WIN2PDF=0"});
    d.start().Laden();
    d.m.gekozenBestanden.push_back(d.map("lijnA.pdf"));
    ASSERT_EQ(MaakPDFperLijn(d.st, {}, d.keuze), 0);
    EXPECT_TRUE(QFile::exists(d.map("lijnA.pdf")));
    // The dialog proposes the line's own name in the session's PDF folder, PDF files only.
    ASSERT_FALSE(d.m.bestandVragen.isEmpty());
    const QString voorstel = d.m.bestandVragen.first().section(u'|', 1);
    EXPECT_TRUE(voorstel.startsWith(d.map("Zittingen/Demo dinsdag/USS/PDFs/"))) << voorstel.toStdString();
    EXPECT_TRUE(voorstel.endsWith("_Spelverd_lijn-A.pdf")) << voorstel.toStdString();
    EXPECT_EQ(d.m.bestandFilters.value(0), "PDF-bestanden (*.pdf)");
    EXPECT_TRUE(d.m.teksten().contains("De PDF-spelverdeling van Lijn A is klaar."));
    EXPECT_EQ(d.m.teksten().last(), "Gemaakt: PDF-Spelverdelingen voor lijn: A");
}

// "met BIGDEAL" runs our generator in the deal folder's BDprog; its file is then read.
TEST(frmMain, GenerateWithBigDealAndLoad) {
    Club c;
    frmMain& f = c.start();
    f.Laden();
    platform::EchteProcessen echt;
    frmMain g(c.st, c.keuze, echt);
    g.generatorProgramma = QStringLiteral(TLM_BINMAP "/Bigdealx");
    g.bijModaal = [](QWidget& w) {
        auto& v = static_cast<frmGenereerBDnew&>(w);
        v.cmbAantSp->setCurrentText("16");
        v.Text1->setText("week12");
        v.cmdBigdeal_Click();
        EXPECT_TRUE(v.Label4->text().contains("week12.pbn")) << v.Label4->text().toStdString();
    };
    g.cmdBigdealNew_Click();
    ASSERT_TRUE(QFile::exists(c.map("BridgeZK/Bigdeal/week12.pbn")));
    c.m.gekozenBestanden.push_back(c.map("BridgeZK/Bigdeal/week12.pbn"));
    g.cmdKiesSpellenbestand_Click();
    EXPECT_EQ(c.st.HoogsteBronSpel(), 16);
    EXPECT_EQ(c.st.OverTeBrengen.size(), 16);
}

// "Print dit scherm" of both explanation windows, and of a window taller than the page would
// hold at 250 mm: the picture on the paper, in its own proportions.
TEST(frmGenereerUitleg, SchermafdrukOpHetPapier) {
    Club c;
    frmGenereerUitleg pb(false, c.m, c.keuze, "www.playbridge.com"), excel(true, c.m, c.keuze, "");
    const QImage hoog(400, 900, QImage::Format_RGB32);
    for (const QImage& beeld : {pb.grab().toImage(), excel.grab().toImage(), hoog}) {
        auto doc = frmGenereerUitleg::SchermafdrukDocument(beeld);
        tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
        ASSERT_EQ(1, tlm::TekenDocument(*doc, v));
        const QStringList fouten = tlm::toets::Opmaakfouten(v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        const auto b = v.vanSoort(tlm::Opdrachtsoort::Afbeelding);
        ASSERT_EQ(1u, b.size());
        EXPECT_NEAR(b[0].hoogte / b[0].breedte, static_cast<double>(beeld.height()) / beeld.width(), 1e-9);
        EXPECT_LE(b[0].breedte, 250.0);
    }
}

}  // namespace frmmain_test
