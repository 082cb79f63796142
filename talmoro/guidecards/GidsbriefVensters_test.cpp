// The step-5 buttons of the main window open the guide-card windows through the program's
// own window opener, on the demo club.

#include "GidsbriefVensters.h"

#include "Opstart.h"
#include "Printen.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "frmGidsbriefjes.h"
#include "frmMain.h"
#include "Opnamevlak.h"

#include <QCheckBox>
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

    GbOpstelling() {
        QDir().mkpath(t.pad(QStringLiteral("Docs")));
        t.env.register_.zet(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
            t.pad(QStringLiteral("Docs")));
        t.st.ActieveZitting = QStringLiteral("Demo dinsdag");
        GbKopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad(QStringLiteral("Schemas.txt")));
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

}  // namespace

}  // namespace gidsbriefvensters_test
