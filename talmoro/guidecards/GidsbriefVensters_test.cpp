// The step-5 buttons of the main window open the guide-card windows through the program's
// own window opener, on the demo club.

#include "GidsbriefVensters.h"

#include "Opstart.h"
#include "Printen.h"
#include "Staat.h"
#include "TestKlik.h"
#include "TestOmgeving.h"
#include "IndivTekening.h"
#include "frmGidsbriefjes.h"
#include "frmGidsbriefjesINDIV.h"
#include "frmLocaties.h"
#include "modAlgemeen_Contracten.h"
#include "modGidsbriefjes.h"
#include "frmMain.h"
#include "Opnamevlak.h"
#include "Opmaakkeuring.h"
#include "ToetsLangeNamen.h"
#include "frmToonGB.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace gidsbriefvensters_test {

namespace {

using namespace talmoro;

void GbKopieerMap(const QString& van, const QString& naar) {
    QDir().mkpath(naar);
    for (const QFileInfo& fi : QDir(van).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (fi.isDir()) GbKopieerMap(fi.filePath(), naar + u'/' + fi.fileName());
        else QFile::copy(fi.filePath(), naar + u'/' + fi.fileName());
    }
}

// The main window on a copy of the demo club, its modal windows shown and closed at once.
struct GbOpstelling {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<frmMain> f;
    QStringList modaal;
    std::function<void(QDialog&)> naModaal;

    explicit GbOpstelling(const QString& zitting = QStringLiteral("Demo dinsdag")) {
        QDir().mkpath(t.pad(QStringLiteral("Docs")));
        t.env.register_.zet(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
            t.pad(QStringLiteral("Docs")));
        t.st.ActieveZitting = zitting;
        // The demo club as it is, with its own schema file (which holds its individual schema).
        GbKopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        ZetProgrammaMappen(t.st, t.map.path());
        printer.pdfMap = t.pad(QStringLiteral("Docs"));
        f = std::make_unique<frmMain>(t.st);
        f->kiesRekenprogramma = [] { return 2; };
        f->zetPrinterkeuze(&printer);
        f->toonModaal = [this](QDialog& d) {
            d.show();
            modaal << d.objectName();
            // With TLM_SCHERMAFDRUK set to a folder, every window is saved there as a PNG.
            const QByteArray map = qgetenv("TLM_SCHERMAFDRUK");
            if (!map.isEmpty()) d.grab().save(QString::fromLocal8Bit(map) + u'/' + d.objectName() + QStringLiteral(".png"));
            if (naModaal) naModaal(d);
            d.close();
        };
        f->Laden();
        f->cmdKiesZitting->click();
        f->cmdOK->click();
        f->cmdGidsbriefjes->click();
    }
};

TEST(GidsbriefVensters, SpeellocatiesVanafStap5) {
    GbOpstelling o;
    o.f->cmdSpeellocsOpgeven->click();
    EXPECT_EQ(QStringList({QStringLiteral("frmLocaties")}), o.modaal);
    EXPECT_FALSE(OpenGidsbriefVenster(*o.f, o.t.st, QStringLiteral("frmBestaatNiet")));
}

// A damaged record in the demo's locations, met as a user meets it: step 5, "Speellocaties
// opgeven", a click in one text box and then in another. The window names the record, and the
// file written on leaving the first box holds it as it stood.
TEST(GidsbriefVensters, BeschadigdeLocatieVanafStap5BlijftStaan) {
    GbOpstelling o;
    const QString pad = o.t.pad(QStringLiteral("Zittingen/Demo dinsdag/GBlocaties/Locaties.txt"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> regels = f.readAll().split('\n');
    f.close();
    ASSERT_TRUE(regels[1].startsWith("2,\"Serre\""));
    const QByteArray kapot = "2,\"Serre \"west\"\",\"\",\"achter de bar\"";
    regels[1] = kapot + "\r";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(regels.join('\n'));
    f.close();

    o.f->show();
    QApplication::processEvents();
    o.t.env.meldingen.getoond.clear();
    bool geklikt = false;
    o.naModaal = [&](QDialog& d) {
        auto* l = qobject_cast<frmLocaties*>(&d);
        if (!l) return;
        // Named as the window opens.
        ASSERT_EQ(1, o.t.env.meldingen.teksten().size());
        const QString melding = o.t.env.meldingen.teksten()[0];
        EXPECT_TRUE(melding.contains(QDir::toNativeSeparators(pad))) << melding.toStdString();
        EXPECT_TRUE(melding.contains(QStringLiteral("regel 2: ") + QString::fromLatin1(kapot))) << melding.toStdString();
        ASSERT_TRUE(QFile::remove(pad));   // so that the test sees it written anew
        QApplication::setActiveWindow(l);
        for (QLineEdit* vak : {l->txtTekst[0][0], l->txtTekst[2][0]}) {
            ASSERT_TRUE(talmoro::toets::Klikbaar(vak)) << vak->objectName().toStdString();
            talmoro::toets::KlikOpPlaats(vak);
            // A click of the pointer gives the box the focus, as its focus rule allows; the
            // test's own event is no pointer's, so the test gives it as the click would.
            ASSERT_TRUE(vak->focusPolicy() & Qt::ClickFocus);
            vak->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            EXPECT_TRUE(vak->hasFocus()) << vak->objectName().toStdString();
        }
        geklikt = true;
    };
    ASSERT_TRUE(talmoro::toets::Klikbaar(o.f->cmdSpeellocsOpgeven));
    talmoro::toets::KlikOpPlaats(o.f->cmdSpeellocsOpgeven);
    ASSERT_TRUE(geklikt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> nu = f.readAll().split('\n');
    ASSERT_GT(nu.size(), 2);
    EXPECT_EQ(kapot + "\r", nu[1]);
    EXPECT_EQ(regels[0], nu[0]);
    EXPECT_EQ(regels[2], nu[2]);
}

// "Print gidsbriefjes en persoonlijke scoreformulieren ..." on the demo session: the first
// sheet shows the locations, the remarks and the club's logo; the score-form button asks the
// main window for the score-form window.
TEST(GidsbriefVensters, GidsbriefjesVanDeDemozitting) {
    GbOpstelling o;
    bool gezien = false;
    o.naModaal = [&](QDialog& d) {
        auto* gb = qobject_cast<frmGidsbriefjes*>(&d);
        if (!gb) return;
        gezien = true;
        EXPECT_TRUE(gb->chkLocatieVermelden->isEnabled());
        gb->chkZitnaam->setChecked(true);
        gb->chkClubnaam->setChecked(true);
        gb->chkToonLeentafel->setChecked(true);
        const auto plaatsen = gb->Kaarten(true);
        ASSERT_EQ(5u, plaatsen.size());
        tlm::Opnamevlak v;
        TekenKaarten(v, o.t.st, gb->Opties(), modGidsbriefjes::BepaalKaartMaten(gb->Opties()), plaatsen, gb->GekozenLogos());
        EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("Grote zaal    begane grond")));
        EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("Spellen ophalen bij tafel 1; pauze na ronde 4")));
        EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("Bridgeclub De Demo")));
        EXPECT_EQ(5u, v.vanSoort(tlm::Opdrachtsoort::Afbeelding).size());  // the logo on every card
        gb->cmdToon1e->click();
        gb->cmdInvulbriefjes->click();
    };
    o.f->cmdGidsbr->click();
    EXPECT_TRUE(gezien);
    // The personal score forms open through the main window's opener.
    EXPECT_EQ(QStringList({QStringLiteral("frmGidsbriefjes"), QStringLiteral("frmToonGB"), QStringLiteral("frmInvulBriefjes")}),
              o.modaal);
    EXPECT_FALSE(o.t.env.meldingen.teksten().join(u'|').contains(QStringLiteral("(frmInvulBriefjes)")));
}

// A club without a printer: "Print ..." says so and points to the window's PDF button, which
// the window has: it writes every selected card as a PDF named after the session's date (as
// the session may hold it, "1-12-2026"), in the PDF folder; the individual cards too.
TEST(GidsbriefVensters, ZonderPrinterDeKaartenAlsPdf) {
    for (const QString zitting : {QStringLiteral("Demo dinsdag"), QStringLiteral("Demo individueel")}) {
        SCOPED_TRACE(zitting.toStdString());
        GbOpstelling o(zitting);
        o.printer.geenPrinter = true;
        bool gezien = false;
        o.naModaal = [&](QDialog& d) {
            QPushButton* printen = d.findChild<QPushButton*>(QStringLiteral("cmdAfdPrinten"));
            QPushButton* pdf = d.findChild<QPushButton*>(QStringLiteral("cmdPDF"));
            if (!printen) return;
            gezien = true;
            ASSERT_NE(pdf, nullptr);
            EXPECT_EQ(pdf->text(), QStringLiteral("PDF maken ..."));
            EXPECT_TRUE(talmoro::toets::Klikbaar(pdf));
            o.t.env.meldingen.getoond.clear();
            printen->click();
            EXPECT_EQ(o.t.env.meldingen.teksten(), QStringList{tlm::kGeenPrinterTekst});
            EXPECT_TRUE(o.printer.bestanden.isEmpty());
            o.t.env.meldingen.getoond.clear();
            o.t.st.ZittingDatum = QStringLiteral("1-12-2026");
            const QString map = o.t.st.PDFMap.isEmpty() ? o.t.st.DocumentenMap : o.t.st.PDFMap;
            const QString voorstel = QDir(map).filePath(QStringLiteral("2026-12-01_Gidsbriefjes.pdf"));
            o.t.env.meldingen.gekozenBestanden = {voorstel};
            talmoro::toets::KlikOpPlaats(pdf);
            EXPECT_EQ(o.t.env.meldingen.bestandVragen, QStringList{QStringLiteral("Gidsbriefjes opslaan als PDF|") + voorstel});
            QFile f(voorstel);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << voorstel.toStdString();
            EXPECT_TRUE(f.read(5).startsWith("%PDF"));
            EXPECT_EQ(o.t.env.meldingen.teksten(),
                      QStringList{QStringLiteral("De gidsbriefjes staan in het PDF-bestand:\r\n") + QDir::toNativeSeparators(voorstel)});
        };
        o.f->cmdGidsbr->click();
        EXPECT_TRUE(gezien);
    }
}

// The demo's individual evening: the guide-card button opens the individual guide cards, one
// card for each of the eight players, naming the partner and the opponents of every round.
TEST(GidsbriefVensters, IndividueleGidsbriefjesVanDeDemozitting) {
    GbOpstelling o(QStringLiteral("Demo individueel"));
    ASSERT_EQ(1, o.t.st.IndivSchema);
    bool gezien = false;
    o.naModaal = [&](QDialog& d) {
        auto* gb = qobject_cast<frmGidsbriefjesINDIV*>(&d);
        if (!gb) return;
        gezien = true;
        EXPECT_EQ(8, modGidsbriefjes::AantalGeselecteerd(o.t.st));
        const auto plaatsen = gb->Kaarten(false);
        ASSERT_EQ(8u, plaatsen.size());
        tlm::Opnamevlak v;
        modIndivGids::TekenIndivKaarten(v, o.t.st, gb->Opties(),
                                        modGidsbriefjes::IndivKaartMaten(gb->cmbGBafstand->currentText().toDouble()), plaatsen);
        // Every player's name, and the remark of the session, are on the cards.
        for (const char* naam : {"Renée Dubois", "Sjoerd Zoëtmulder", "Yvonne Blom", "Zeger Kramer"})
            EXPECT_NE(nullptr, v.zoekTekstMet(QString::fromUtf8(naam))) << naam;
        EXPECT_NE(nullptr, v.zoekTekstMet(QStringLiteral("Individueel: u speelt elke ronde met een andere partner")));
        gb->cmdToon1e->click();
        gb->cmdAfdPrinten->click();
    };
    o.f->cmdGidsbr->click();
    EXPECT_TRUE(gezien);
    EXPECT_EQ(QStringList({QStringLiteral("frmGidsbriefjesINDIV"), QStringLiteral("frmToonGB")}), o.modaal);
    ASSERT_EQ(1, o.printer.bestanden.size());
    // Only the count before printing: the session's files read without a fault.
    ASSERT_EQ(1, o.t.env.meldingen.teksten().size()) << o.t.env.meldingen.teksten().join(u'|').toStdString();
    EXPECT_TRUE(o.t.env.meldingen.teksten()[0].startsWith(QStringLiteral("U gaat 8 gidsbriefjes afdrukken")));

    // Its contracts fit its schema: every one is read into the score table.
    o.t.env.meldingen.getoond.clear();
    modAlgemeen::LeesContracten(o.t.st);
    EXPECT_EQ(0, o.t.st.LeesStatus);
    EXPECT_TRUE(o.t.env.meldingen.teksten().isEmpty()) << o.t.env.meldingen.teksten().join(u'|').toStdString();
}

// Every guide card of the demo session with the longest names of a Dutch club, its club name
// and a 68-character session name, with the club's logo in the head: the pair's own names,
// the session, the logo, the opponents and the locations each keep their own room, on the
// printed sheets, on the first sheet the view shows and on the logo work sheet; and so on
// the individual cards.
TEST(GidsbriefVensters, KaartenMetLangeNamenOverlappenNiet) {
    struct Geval {
        const char* wat;
        bool a5, zitnaam, laatsteNiet;
    };
    const std::vector<Geval> gevallen = {
        {"A4, everything shown", false, true, false},
        {"A4 without the session: the names run up to the logo", false, false, false},
        {"13 cm for A5, the last round left out", true, true, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        GbOpstelling o;
        bool gezien = false;
        o.naModaal = [&](QDialog& d) {
            auto* gb = qobject_cast<frmGidsbriefjes*>(&d);
            if (!gb) return;
            gezien = true;
            ASSERT_TRUE(talmoro::toets::ZetLangeNamen(o.t.st));
            for (QCheckBox* c : {gb->chkSPnamen, gb->chkTegNamen, gb->chkClubnaam, gb->chkSchemanr,
                                 gb->chkLocatieVermelden, gb->chkToonLeentafel})
                c->setChecked(true);
            gb->chkZitnaam->setChecked(g.zitnaam);
            gb->chkBreedteA5->setChecked(g.a5);
            gb->chkNietTonenLaRo->setChecked(g.laatsteNiet);
            ASSERT_EQ(1u, gb->GekozenLogos().size());
            const auto opties = gb->Opties();
            const auto maten = modGidsbriefjes::BepaalKaartMaten(opties);
            // Every sheet of the print run.
            tlm::Opnamevlak alle;
            TekenKaarten(alle, o.t.st, opties, maten, gb->Kaarten(false), gb->GekozenLogos());
            EXPECT_EQ(talmoro::toets::Opmaakfouten(alle), "") << tlm::toets::Teksten(alle).toStdString();
            EXPECT_FALSE(alle.vanSoort(tlm::Opdrachtsoort::Afbeelding).empty());
            // The pair's own names are there, both players of them.
            const auto* kop = alle.zoekTekstMet(QStringLiteral("Barneveld"));
            ASSERT_NE(nullptr, kop) << tlm::toets::Teksten(alle).toStdString();
            EXPECT_TRUE(kop->tekst.contains(QStringLiteral(" - "))) << kop->tekst.toStdString();
            // The logo work sheet: the first sheet with frames and without logos.
            auto kader = opties;
            kader.metKader = true;
            tlm::Opnamevlak werkblad;
            TekenKaarten(werkblad, o.t.st, kader, modGidsbriefjes::BepaalKaartMaten(kader), gb->Kaarten(true), {});
            EXPECT_EQ(talmoro::toets::Opmaakfouten(werkblad), "");
            // "Toon 1e printblad": the page the view shows.
            gb->toonModaal = [&](QDialog& w) {
                auto* view = qobject_cast<frmToonGB*>(&w);
                ASSERT_NE(nullptr, view);
                tlm::Opnamevlak eerste;
                tlm::TekenDocument(view->document(), eerste);
                EXPECT_EQ(1, eerste.aantalPaginas());
                EXPECT_EQ(talmoro::toets::Opmaakfouten(eerste), "");
            };
            gb->cmdToon1e->click();
            // "Print alle geselecteerde (groene) gidsbriefjes ...": what the printer got.
            const size_t voor = o.printer.opnames.size();
            gb->cmdAfdPrinten->click();
            ASSERT_EQ(voor + 1, o.printer.opnames.size());
            EXPECT_EQ(alle.aantalPaginas(), o.printer.opnames.back()->aantalPaginas());
            EXPECT_EQ(talmoro::toets::Opmaakfouten(*o.printer.opnames.back()), "");
        };
        o.f->cmdGidsbr->click();
        EXPECT_TRUE(gezien);
    }

    // The individual evening's cards, drawn as its window draws them.
    GbOpstelling o(QStringLiteral("Demo individueel"));
    bool gezien = false;
    o.naModaal = [&](QDialog& d) {
        auto* gb = qobject_cast<frmGidsbriefjesINDIV*>(&d);
        if (!gb) return;
        gezien = true;
        ASSERT_TRUE(talmoro::toets::ZetLangeNamen(o.t.st));
        for (QCheckBox* c : {gb->chkZitnaam, gb->chkSPnamen, gb->chkTegNamen}) c->setChecked(true);
        tlm::Opnamevlak v;
        modIndivGids::TekenIndivKaarten(v, o.t.st, gb->Opties(),
                                        modGidsbriefjes::IndivKaartMaten(gb->cmbGBafstand->currentText().toDouble()),
                                        gb->Kaarten(false));
        EXPECT_GT(v.tekstregels().size(), 8);
        EXPECT_EQ(talmoro::toets::Opmaakfouten(v), "") << tlm::toets::Teksten(v).toStdString();
        gb->cmdAfdPrinten->click();
        ASSERT_FALSE(o.printer.opnames.empty());
        EXPECT_EQ(talmoro::toets::Opmaakfouten(*o.printer.opnames.back()), "");
    };
    o.f->cmdGidsbr->click();
    EXPECT_TRUE(gezien);
}

}  // namespace

}  // namespace gidsbriefvensters_test
