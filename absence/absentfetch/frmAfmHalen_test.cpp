/*
 * Drives the start window and the overview it opens as a user would, against a local test site
 * that stands in for the club's site through the http_proxy variable. Each test makes an
 * Opstelling with its own temporary data folder, Quellor.ini and recorder of messages, loads the
 * window, clicks or sets its widgets, and then checks messages, requests, drawn texts or the file
 * left behind. Where dates matter, `vandaag` is fixed at 20 December 2026, so the notices of the
 * 22nd fall in the coming week and those of the 29th do not. The overview is deleted later and not
 * at once, so tests that look at what follows its closing first deliver the DeferredDelete events
 * by hand.
 */
#include "frmAfmHalen.h"
#include "modAbsentfetch.h"

#include "Document.h"
#include "HttpHaler.h"
#include "Opnamevlak.h"
#include "Melding.h"
#include "ProefSite.h"
#include "ToetsPaarnamen.h"
#include "frmToon.h"
#include "Vensterkeuring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace frmAfmHalen_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

using absentfetch::frmAfmHalen;

const QByteArray kMeldingen =
    "-###-\n"
    " #zittingv=20261222#zittingt=dinsdag 22 december#verzonden=20261215-1#absentie=0#clubn=BC Demo#idverz=100001#naverz=Ad#napart=Bep"
    "#idinval1=0#idinval3=0#nainval2=#nbbnr=\n"
    "-###-\n"
    " #zittingv=20261229#zittingt=dinsdag 29 december#verzonden=20261215-2#absentie=1#clubn=BC Demo#idverz=100003#naverz=Cor#napart=Dirk"
    "#idinval1=0#idinval3=0#nainval2=Zo\xc3\xab#nbbnr=\n";

// The ASSERT ends just this helper and not the test that calls it, though the test is still marked
// as failed.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping the test.
QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Passing an empty `quellor` leaves Quellor.ini out altogether, which is the state at a first
// start. The site has an answer for dinsdag-avond only, entry 12 of the list; a test that needs
// other content replaces that answer.
struct Opstelling {
    QTemporaryDir map;
    platform::ProefSite site;
    platform::QtHttpHaler http;
    tlm::TestMeldingen meldingen;
    explicit Opstelling(const QByteArray& quellor) {
        site.zetAntwoord("/afm/dinsdag-avond/afmelddata.txt", 200, kMeldingen);
        EXPECT_TRUE(site.start());
        // Sends requests for the club's domain to the test site, so the addresses stay as the
        // program makes them and can be checked in `site.verzoeken`.
        qputenv("http_proxy", site.proxyAdres().toLatin1());
        if (!quellor.isEmpty()) Schrijf(map.filePath("Quellor.ini"), quellor);
    }
    // Without this a later test would still be pointed at a proxy that has stopped.
    ~Opstelling() { qunsetenv("http_proxy"); }
};

TEST(modAbsentfetch, MappenIniUitDeOuderMapVanDeOntwikkelmap) {
    QTemporaryDir d(QDir::tempPath() + "/mappen-XXXXXX");  // the default name holds the marker
    // The "=" in the folder name puts a second one in the TLMMAP line written below.
    QDir(d.path()).mkpath("club=A/absentFETCH");
    const QString club = d.filePath("club=A");
    Schrijf(club + "/Mappen.ini", ("tlmmap=/eerst\r\nAppExe=x\r\nTLMMAP=" + club + "\r\n").toUtf8());
    // The subfolder has no Mappen.ini of its own; the one in its parent decides.
    EXPECT_EQ(absentfetch::modAbsentfetch::DataMap(club + "/absentFETCH"), club);
    EXPECT_EQ(absentfetch::modAbsentfetch::DataMap(club), club);
    // Neither this folder nor the subfolder name gives a Mappen.ini to go by, and the answer is
    // empty. Form_Load takes an empty folder as a reason to do nothing.
    EXPECT_TRUE(absentfetch::modAbsentfetch::DataMap(d.path()).isEmpty());
    // A Mappen.ini that names another club folder (the club was copied or moved here): the
    // data folder is the one the file lies in.
    Schrijf(club + "/Mappen.ini", "TLMMAP=/elders/club=A\r\n");
    EXPECT_EQ(absentfetch::modAbsentfetch::DataMap(club), club);
}

// With no Quellor.ini the list is filled but stands at entry 0, the domain is empty and locked,
// and choosing a moment leads to the warning.
TEST(frmAfmHalen, EersteStartZonderInstellingen) {
    Opstelling o({});
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.Form_Load();
    auto* cmb = f.findChild<QComboBox*>("cmbSpeeldag");
    ASSERT_EQ(cmb->count(), 25);
    EXPECT_EQ(cmb->itemText(9), "maandag-avond");
    EXPECT_EQ(cmb->currentIndex(), 0);
    cmb->setCurrentIndex(9);
    // Called directly because setCurrentIndex does not emit `activated`, the signal the window
    // listens to.
    f.cmbSpeeldag_Click();
    EXPECT_EQ(o.meldingen.teksten().value(0), "Er is geen DomeinNaam opgegeven, u kunt niet verder!");
    EXPECT_FALSE(f.findChild<QPushButton*>("cmdToon")->isEnabled());
    EXPECT_TRUE(f.findChild<QLineEdit*>("txtDomeinNaam")->isReadOnly());
}

TEST(frmAfmHalen, InstellingenVanHetIndeelprogramma) {
    Opstelling o("SPEELD=0\r\nDOMNAAM=democlub.nl\r\nZOOM=2\r\nGEENVS=0\r\n");
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.Form_Load();
    EXPECT_EQ(f.findChild<QLineEdit*>("txtDomeinNaam")->text(), "democlub.nl");
    // SPEELD=0 selects the first entry, which does not count as a moment, so the refusal comes
    // before anything is fetched.
    EXPECT_FALSE(f.cmdToon_Click());
    EXPECT_EQ(f.FoutVlag, 1);
    EXPECT_EQ(o.meldingen.teksten().value(0), "U moet een speeldag kiezen!");
}

// Quellor.ini is the seating program's too: the fetcher rewrites its own three keys where
// they stand and keeps every other line; nothing changed leaves the file byte for byte.
TEST(frmAfmHalen, QuellorIniHoudtDeAndereSleutels) {
    // One row of the table: the file before (empty for no file), what the user does, and the exact
    // bytes expected after.
    struct Geval {
        const char* naam;
        QByteArray voor;
        std::function<void(frmAfmHalen&)> doe;   // what the user does before the window goes
        QByteArray na;
    };
    const auto kies = [](int index) {
        return [index](frmAfmHalen& f) { f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(index); };
    };
    const auto niets = [](frmAfmHalen&) {};
    // Own keys come back in capitals on the line where they stood, so "speeld=12" becomes
    // "SPEELD=3", while "zoom=3" belongs to the other program and keeps its small letters. A key
    // that was missing is added at the end, as GEENVS is in the third row. Without a file the
    // three are written in the order DOMNAAM, SPEELD, GEENVS.
    const Geval gevallen[] = {
        {"ongewijzigd met ZOOM", "SPEELD=12\r\nDOMNAAM=democlub.nl\r\nZOOM=0\r\nGEENVS=0\r\n", niets,
         "SPEELD=12\r\nDOMNAAM=democlub.nl\r\nZOOM=0\r\nGEENVS=0\r\n"},
        {"andere speeldag", "SPEELD=12\r\nDOMNAAM=democlub.nl\r\nZOOM=0\r\nGEENVS=0\r\n", kies(9),
         "SPEELD=9\r\nDOMNAAM=democlub.nl\r\nZOOM=0\r\nGEENVS=0\r\n"},
        {"onbekende regels en kleine letters", "; Quellor\r\nzoom=3\r\nspeeld=12\r\nEXTRA=ja\r\ndomnaam=democlub.nl\r\n",
         kies(3), "; Quellor\r\nzoom=3\r\nSPEELD=3\r\nEXTRA=ja\r\nDOMNAAM=democlub.nl\r\nGEENVS=0\r\n"},
        {"geen bestand", "", kies(1), "DOMNAAM=\r\nSPEELD=1\r\nGEENVS=0\r\n"},
    };
    for (const Geval& g : gevallen) {
        // "Einde", and "Terug" from the overview (which closes it and writes again).
        for (bool viaOverzicht : {false, true}) {
            // Fresh for each way of closing, so the second run does not start from the file the
            // first one wrote.
            Opstelling o(g.voor);
            frmAfmHalen f(o.map.path(), o.http, o.meldingen);
            f.vandaag = [] { return QDate(2026, 12, 20); };
            f.Form_Load();
            g.doe(f);
            f.show();
            // The row without a file has no domain and skips the overview. Rows that choose entry
            // 9 or 3 ask for a moment without a prepared answer, but cmdToon_Click opens the
            // overview after a failed fetch too.
            if (viaOverzicht && f.findChild<QComboBox*>("cmbSpeeldag")->currentIndex() > 0 &&
                !f.findChild<QLineEdit*>("txtDomeinNaam")->text().isEmpty()) {
                f.findChild<QPushButton*>("cmdToon")->click();   // "Toon de Meldingen"
                ASSERT_NE(f.overzicht(), nullptr) << g.naam;
                auto* terug = f.overzicht()->findChild<QPushButton*>("cmdEinde");
                ASSERT_EQ(terug->text(), "Terug");
                terug->click();
                // No event loop runs here, so the deletion is delivered by hand. Only then does
                // `destroyed` reach NaOverzicht, which writes the file compared on the next line.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_EQ(Lees(o.map.filePath("Quellor.ini")), g.na) << g.naam << " (Terug)";
            }
            // The overview is a child of this window and has a cmdEinde as well ("Terug");
            // searching direct children alone finds the start window's own.
            auto* einde = f.findChild<QPushButton*>("cmdEinde", Qt::FindDirectChildrenOnly);
            ASSERT_EQ(einde->text(), "Einde");
            einde->click();
            EXPECT_FALSE(f.isVisible()) << g.naam;
            // After "Terug" this is the second write of the same settings, which must not change
            // the file any further.
            EXPECT_EQ(Lees(o.map.filePath("Quellor.ini")), g.na) << g.naam;
        }
    }
}

TEST(frmAfmHalen, ToontMeldingenEnKomtTerug) {
    Opstelling o("DOMNAAM=democlub.nl\r\nSPEELD=8\r\n");
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.vandaag = [] { return QDate(2026, 12, 20); };
    f.Form_Load();
    // SPEELD=8 from the file is shown first, so the later 12 in the file can only come from the
    // choice made here.
    EXPECT_EQ(f.findChild<QComboBox*>("cmbSpeeldag")->currentText(), "maandag-middag");
    f.findChild<QComboBox*>("cmbSpeeldag")->setCurrentIndex(12);  // dinsdag-avond
    ASSERT_TRUE(f.cmdToon_Click());
    EXPECT_EQ(o.site.verzoeken.value(0), "GET http://www.democlub.nl/afm/dinsdag-avond/afmelddata.txt HTTP/1.1");
    afmelding::frmToon* t = f.overzicht();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "Overzicht van de meldingen");
    // Option A keeps the coming week: the 22nd, not the 29th.
    EXPECT_EQ(f.gegevens().DagenDim, QStringList({"", "20261222-1"}));
    EXPECT_FALSE(t->findChild<QPushButton*>("cmdVerwerkEafm")->isVisible());
    // The box to bring the start window back is of use only to someone who had switched that
    // window off, which is not so here.
    EXPECT_FALSE(t->findChild<QCheckBox*>("chkWelVoorscherm")->isEnabled());
    t->findChild<QRadioButton*>("optToon_1")->setChecked(true);
    EXPECT_EQ(f.gegevens().DagenDim, QStringList({"", "20261222-1", "20261229-1"}));
    // One request for opening and one for option B. A going off at the same time must not add a
    // third.
    EXPECT_EQ(o.site.verzoeken.size(), 2);
    EXPECT_GT(t->paginaHoogte(), 299.0 - 1e-9);
    // The fetcher's own layout: the first block 6 mm from the top, rows of 5.5 mm, the second
    // block one row and a gap of 8 mm below it.
    EXPECT_DOUBLE_EQ(t->indeling().regelHoogte, 5.5);
    const auto titels = t->opname().zoekTeksten("Meldingen via INTERNET voor:");
    ASSERT_EQ(titels.size(), 2u);
    EXPECT_NEAR(titels[0].y, 6, 0.01);
    // 22 + 4.5 mm of heading, one row of 5.5 and the gap of 8 below the first block's 6 put the
    // second block at 46 mm.
    EXPECT_NEAR(titels[1].y, 6 + 22 + 4.5 + 5.5 + 8, 0.01);
    EXPECT_GE(t->minimumWidth(), 11000 / 15);
    // For looking at the result by eye: with the variable set to a file name, the overview is
    // saved there as a picture.
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) t->grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
    t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window holds the overview in a QPointer, which turns null by itself on deletion.
    EXPECT_EQ(f.overzicht(), nullptr);
    EXPECT_TRUE(f.isVisible());
    // SPEELD changes in its place, and GEENVS, which was not in the file, is added below.
    EXPECT_EQ(Lees(o.map.filePath("Quellor.ini")), "DOMNAAM=democlub.nl\r\nSPEELD=12\r\nGEENVS=0\r\n");
}

// "Printen per speeldag" with 49 notices on one date and 120 on the next: every notice is on
// paper. The fetcher's rows are 5.5 mm from 32.5 mm: (290 - 32.5) / 5.5 gives 46 rows a sheet,
// so the first date takes two sheets (46 + 3) and the second three (46 + 46 + 28), each under
// the date's heading.
TEST(frmAfmHalen, LangeDatumGeheelOpPapier) {
    QByteArray meldingen = "-###-\n";
    const auto voegToe = [&meldingen](const char* datum, const char* tekst, const QString& naam, int i) {
        // The first arg call has three strings and fills %1 to %3 together; each later call fills
        // the lowest number left, so their order has to follow the template. `absentie` runs
        // through 0 to 3, and the serial number is padded to four digits (7 becomes 0007).
        meldingen += QStringLiteral(" #zittingv=%1#zittingt=%2#verzonden=20261215-%3#absentie=%4#clubn=BC Demo"
                                    "#idverz=%5#naverz=%6#napart=Maat%7#idinval1=0#idinval3=0#nainval2=#nbbnr=\n")
                         .arg(QLatin1String(datum), QLatin1String(tekst), QString::number(i).rightJustified(4, u'0'))
                         .arg(i % 4)
                         .arg(100000 + i)
                         .arg(naam)
                         .arg(i)
                         .toLatin1();
    };
    for (int i = 1; i <= 49; ++i) voegToe("20261222", "dinsdag 22 december", QStringLiteral("Ad%1").arg(i), i);
    for (int i = 1; i <= 120; ++i) voegToe("20261229", "dinsdag 29 december", QStringLiteral("Cor%1").arg(i), i);
    Opstelling o("DOMNAAM=democlub.nl\r\nSPEELD=12\r\n");
    o.site.zetAntwoord("/afm/dinsdag-avond/afmelddata.txt", 200, meldingen);
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.vandaag = [] { return QDate(2026, 12, 20); };
    f.Form_Load();
    ASSERT_TRUE(f.cmdToon_Click());
    afmelding::frmToon* t = f.overzicht();
    ASSERT_NE(t, nullptr);
    // The notices of the 29th lie outside option A, so without B there would be two sheets and not
    // five.
    t->findChild<QRadioButton*>("optToon_1")->setChecked(true);
    ASSERT_EQ(f.gegevens().DagenDim, QStringList({"", "20261222-49", "20261229-120"}));
    auto doc = t->PrintDocument();
    ASSERT_EQ(doc->aantalPaginas(), 5);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    // Which names belong on which sheet, in order of page: 46 + 3 for the first date, 46 + 46 + 28
    // for the second. The sheet count starts again at each date.
    const struct {
        const char* naam;
        int van, tot;
        const char* blad;
    } bladen[] = {{"Ad", 1, 46, "Blad 1 van 2"},   {"Ad", 47, 49, "Blad 2 van 2"},   {"Cor", 1, 46, "Blad 1 van 3"},
                  {"Cor", 47, 92, "Blad 2 van 3"}, {"Cor", 93, 120, "Blad 3 van 3"}};
    for (int p = 1; p <= 5; ++p) {
        const auto& b = bladen[p - 1];
        EXPECT_EQ(v.zoekTeksten("Meldingen via INTERNET voor:", p).size(), 1u) << p;
        EXPECT_NE(v.zoekTekst(QString::fromLatin1(b.blad), p), nullptr) << p;
        // The height of an A4 sheet in millimetres.
        EXPECT_EQ(static_cast<int>(v.formaatVanPagina(p).hoogte), 297);
        for (int i = b.van; i <= b.tot; ++i) {
            const auto* naam = v.zoekTekst(QString::fromLatin1(b.naam) + QString::number(i), p);
            ASSERT_NE(naam, nullptr) << b.naam << i << " op blad " << p;
            // Rows start 26.5 mm below the block's top at 6 mm, so no name may stand above 32.5
            // mm, in the heading, or end below 290 mm.
            EXPECT_GE(naam->y, 6 + 26.5 - 1e-9) << i;
            EXPECT_LE(naam->y + naam->hoogte, 290.0) << b.naam << i;
        }
    }
    // Searched without a page number, over the whole document: a name printed on both sides of a
    // page break would give 2, a lost one 0.
    for (int i = 1; i <= 49; ++i) EXPECT_EQ(v.zoekTeksten(QStringLiteral("Ad%1").arg(i)).size(), 1u) << i;
    for (int i = 1; i <= 120; ++i) EXPECT_EQ(v.zoekTeksten(QStringLiteral("Cor%1").arg(i)).size(), 1u) << i;
    t->close();
}

// "PDF maken ..." on the overview: the notices as "Printen per speeldag" prints them, in a
// PDF under the name the user chooses; cancelled, nothing is written. The button is there
// for the club the no-printer message points to it.
TEST(frmAfmHalen, PdfMakenVanHetOverzicht) {
    Opstelling o("DOMNAAM=democlub.nl\r\nSPEELD=12\r\n");
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.vandaag = [] { return QDate(2026, 12, 20); };
    f.Form_Load();
    ASSERT_TRUE(f.cmdToon_Click());
    afmelding::frmToon* t = f.overzicht();
    ASSERT_NE(t, nullptr);
    auto* knop = t->findChild<QPushButton*>("cmdPDF");
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->text(), "PDF maken ...");
    EXPECT_TRUE(knop->isVisibleTo(t));
    // The recorder has no file name ready yet and answers as a user who cancels.
    EXPECT_FALSE(f.cmdPDF_Click());   // cancelled: no file
    ASSERT_EQ(o.meldingen.bestandVragen.size(), 1);
    // The recorder joins the dialog's title and the proposed path with a bar. The proposal is in
    // TLMpdfs because `pdfMap` is empty.
    EXPECT_EQ(o.meldingen.bestandVragen[0], "Internet-afmeldingen opslaan als PDF|" +
                                                o.map.filePath("TLMpdfs/Afmeldingen_dinsdag-avond.pdf"));
    EXPECT_EQ(o.meldingen.bestandFilters.value(0), "PDF-bestanden (*.pdf)");
    EXPECT_FALSE(QFile::exists(o.map.filePath("TLMpdfs/Afmeldingen_dinsdag-avond.pdf")));
    // A folder that does not exist and a name without extension: the folder has to be made and
    // ".pdf" added.
    const QString pad = o.map.filePath("elders/meldingen");
    o.meldingen.gekozenBestanden = {pad};
    o.meldingen.getoond.clear();
    // This time through the button, which tests the connection to cmdPDF_Click as well.
    knop->click();
    ASSERT_TRUE(QFile::exists(pad + ".pdf"));
    EXPECT_TRUE(Lees(pad + ".pdf").startsWith("%PDF"));
    EXPECT_EQ(o.meldingen.teksten(), QStringList({"Het PDF-bestand met de meldingen is klaar:\r\n\r\n" +
                                                  QDir::toNativeSeparators(pad + ".pdf")}));
    // The PDF holds the pages "Printen per speeldag" prints.
    EXPECT_EQ(t->PrintDocument()->aantalPaginas(), 1);
    t->close();
}

// Names as a club's register gives them (40, 55 and 71 characters, infixes, hyphens) as the
// sender, partner and substitute of a notice: on the overview and on paper each ends left of
// the next column.
TEST(frmAfmHalen, EenNaamPastInZijnKolom) {
    QByteArray meldingen = "-###-\n";
    int i = 0;
    // Each pair fills all three name columns: its full name as the sender, its second member as
    // the partner, and its full name again as the substitute.
    for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
        ++i;
        meldingen += QStringLiteral(" #zittingv=20261222#zittingt=dinsdag 22 december#verzonden=20261215-%1#absentie=1"
                                    "#clubn=BC Demo#idverz=%2#naverz=%3#napart=%4#idinval1=0#idinval3=0#nainval2=%5#nbbnr=\n")
                         .arg(i)
                         .arg(100000 + i)
                         .arg(paar.naam(), tlm::VolleNaam(paar.tweede), paar.naam())
                         .toUtf8();
    }
    Opstelling o("DOMNAAM=democlub.nl\r\nSPEELD=12\r\n");
    o.site.zetAntwoord("/afm/dinsdag-avond/afmelddata.txt", 200, meldingen);
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.vandaag = [] { return QDate(2026, 12, 20); };
    f.Form_Load();
    ASSERT_TRUE(f.cmdToon_Click());
    afmelding::frmToon* t = f.overzicht();
    ASSERT_NE(t, nullptr);
    tlm::Opnamevlak papier;
    auto doc = t->PrintDocument();
    tlm::TekenDocument(*doc, papier);
    // The columns' edges are the grid's vertical lines.
    for (const tlm::Opnamevlak* v : {&t->opname(), static_cast<const tlm::Opnamevlak*>(&papier)}) {
        // An edge is a line with the same x at both ends and longer than 10 mm, which leaves out
        // short strokes. Rows and blocks repeat the same edges, so they are sorted and then
        // reduced to one each; std::unique only removes neighbours and needs the sorting first.
        std::vector<double> randen;
        for (const auto& l : v->vanSoort(tlm::Opdrachtsoort::Lijn, 1))
            if (std::abs(l.x - l.x2) < 1e-9 && l.y2 - l.y > 10) randen.push_back(l.x);
        std::sort(randen.begin(), randen.end());
        randen.erase(std::unique(randen.begin(), randen.end(), [](double a, double b) { return std::abs(a - b) < 1e-6; }), randen.end());
        ASSERT_GE(randen.size(), 5u);
        // The texts to check are recognised by how they begin: the first three characters of a
        // full name, or the first two of the initials.
        QStringList begin;
        for (const auto& paar : tlm::toets::ToetsPaarnamen())
            for (const tlm::Naamdelen* d : {&paar.eerste, &paar.tweede}) {
                begin << tlm::VolleNaam(*d).left(3);
                // A name that gave way to its column begins with its initials.
                if (!d->voornaam.isEmpty()) begin << tlm::Voorletters(d->voornaam).left(2);
            }
        int namen = 0;
        for (const auto& tk : v->tekstenOpPagina(1)) {
            if (!std::any_of(begin.begin(), begin.end(), [&tk](const QString& b) { return tk.tekst.trimmed().startsWith(b); })) continue;
            // The first edge to the right of where the text starts is the border it may not cross.
            // The small margin keeps an edge at the very start of the text from being taken for
            // that border.
            const auto volgende = std::upper_bound(randen.begin(), randen.end(), tk.links + 1e-6);
            if (volgende == randen.end()) continue;
            EXPECT_LE(tk.rechts(), *volgende + 1e-6) << tk.tekst.toStdString();
            ++namen;
        }
        // Guards against a loop that finds no names and so passes without checking any. It is a
        // minimum, because other texts may begin with the same letters.
        EXPECT_GE(namen, 3 * static_cast<int>(tlm::toets::ToetsPaarnamen().size()));
    }
    t->close();
}

// The overview opens over the start window, not at the screen's left edge, and within the
// screen.
TEST(frmAfmHalen, OverzichtOpentBovenHetStartvenster) {
    Opstelling o("DOMNAAM=democlub.nl\r\nSPEELD=12\r\n");
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.vandaag = [] { return QDate(2026, 12, 20); };
    f.Form_Load();
    f.show();
    // in the middle of the screen (420 px from the left on one of 1366 px)
    const QRect midden = f.screen()->availableGeometry();
    // Placed well away from the left edge, so that an overview opening at the edge cannot pass as
    // centred over this window.
    f.move(midden.x() + (midden.width() - f.width()) / 2, 120);
    ASSERT_TRUE(f.cmdToon_Click());
    afmelding::frmToon* t = f.overzicht();
    ASSERT_NE(t, nullptr);
    const QRect scherm = t->screen()->availableGeometry();
    EXPECT_GT(t->x(), scherm.left()) << "aan de linkerrand";
    // Two pixels of room for the halving of odd widths in whole numbers.
    EXPECT_LE(std::abs(t->geometry().center().x() - f.geometry().center().x()), 2)
        << t->x() << " " << t->width() << " " << f.x() << " " << f.width();
    EXPECT_GE(t->x(), scherm.left());
    // QRect::right() is the last pixel inside: 1365 for a screen of 1366 from 0, hence the + 1.
    EXPECT_LE(t->x() + t->width(), scherm.right() + 1);
    t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Notices that cannot be read are told, with their lines, and leave no empty rows; the club
// name of the heading comes from the notices that can.
TEST(frmAfmHalen, OnleesbareMeldingenGemeld) {
    Opstelling o("DOMNAAM=democlub.nl\r\nSPEELD=12\r\n");
    o.site.zetAntwoord("/afm/dinsdag-avond/afmelddata.txt", 200,
                       kMeldingen + "-###-\n #zittingv=2026122#verzonden=3#absentie=1#clubn=BC Demo#idverz=100005#naverz=Eva\n"
                                    "-###-\n #zittingv=20261222#zittingt=dinsdag 22 december#verzonden=20261215-9#abs\n");
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.vandaag = [] { return QDate(2026, 12, 20); };
    f.Form_Load();
    ASSERT_TRUE(f.cmdToon_Click());
    const QString pad = QDir::toNativeSeparators(o.map.filePath("AfmeldData/dinsdag-avond.txt"));
    // Exactly one message: the good notice of the 22nd keeps the list from being empty, so
    // cmdToon_Click does not read again with option B and repeat the warning.
    EXPECT_EQ(o.meldingen.teksten(), QStringList({"2 meldingen konden niet worden gelezen\r\nin " + pad + ": regels 6, 8"}));
    afmelding::frmToon* t = f.overzicht();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(f.gegevens().lstA.size(), 1u);   // option A: the coming week, the one good notice of the 22nd
    EXPECT_FALSE(t->opname().zoekTeksten("BC Demo ").empty());
    EXPECT_TRUE(t->opname().zoekTeksten("Eva").empty());
    t->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With GEENVS=1 the overview opens from Form_Load and the start window is never shown. Closing the
// overview ends the program, unless "Voorscherm weer tonen." was ticked: then the start window
// appears and GEENVS goes back to 0.
TEST(frmAfmHalen, ZonderVoorschermEindigtNaHetOverzicht) {
    for (bool welVoorscherm : {false, true}) {
        Opstelling o("DOMNAAM=democlub.nl\r\nSPEELD=12\r\nGEENVS=1\r\n");
        frmAfmHalen f(o.map.path(), o.http, o.meldingen);
        f.vandaag = [] { return QDate(2026, 12, 20); };
        bool beeindigd = false;
        // Connected before Form_Load, which opens the overview at once.
        QObject::connect(&f, &frmAfmHalen::Beeindigd, [&] { beeindigd = true; });
        f.Form_Load();
        afmelding::frmToon* t = f.overzicht();
        ASSERT_NE(t, nullptr);
        auto* wel = t->findChild<QCheckBox*>("chkWelVoorscherm");
        EXPECT_TRUE(wel->isEnabled());
        EXPECT_EQ(f.ZonderVoorscherm, 1);
        wel->setChecked(welVoorscherm);
        t->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Beeindigd has to come even from a window that was not visible when it was closed.
        EXPECT_EQ(beeindigd, !welVoorscherm);
        EXPECT_EQ(f.isVisible(), welVoorscherm);
        EXPECT_EQ(Lees(o.map.filePath("Quellor.ini")),
                  welVoorscherm ? "DOMNAAM=democlub.nl\r\nSPEELD=12\r\nGEENVS=0\r\n"
                                : "DOMNAAM=democlub.nl\r\nSPEELD=12\r\nGEENVS=1\r\n");
    }
}

// A failed download outweighs the wish to skip the start window: the user gets the message, an
// empty overview and then the start window, where the domain or the moment can be changed.
TEST(frmAfmHalen, MisluktDownloadToontLeegOverzichtEnDanHetVoorscherm) {
    Opstelling o("DOMNAAM=democlub.nl\r\nSPEELD=12\r\nGEENVS=1\r\n");
    o.site.zetAntwoord("/afm/dinsdag-avond/afmelddata.txt", 404, "Not Found");
    Schrijf(o.map.filePath("oud.txt"), "x");
    frmAfmHalen f(o.map.path(), o.http, o.meldingen);
    f.Form_Load();
    ASSERT_NE(f.overzicht(), nullptr);
    EXPECT_EQ(f.FoutVlag, 1);
    EXPECT_EQ(o.meldingen.teksten().value(0),
              "Het afmeld-bestand op de site is (nog) niet voorhanden.\r\nEr zijn waarschijnlijk nog geen afmeldingen.");
    // Just the empty entry at index 0, which Indeling counts as no dates at all.
    EXPECT_EQ(f.gegevens().DagenDim, QStringList({""}));
    EXPECT_EQ(f.overzicht()->opname().zoekTeksten(" Er zijn nog geen afmeldingen voor de komende speeldagen!").size(), 1u);
    f.overzicht()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // ZonderVoorscherm is set after a successful fetch only and is still 0 here, so NaOverzicht
    // shows the window, unticks the box and saves GEENVS=0.
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.findChild<QCheckBox*>("chkGeenVoorscherm")->isChecked());
    EXPECT_EQ(Lees(o.map.filePath("Quellor.ini")), "DOMNAAM=democlub.nl\r\nSPEELD=12\r\nGEENVS=0\r\n");
}

}  // namespace frmAfmHalen_test
