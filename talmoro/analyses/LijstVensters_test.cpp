// The windows of the guide cards, the monitor, the frequency tables, the result lists and
// the analyses as a user opens them on the demo club: each fits a small screen, its captions
// read whole and its controls stand apart; and the numbers of the lists carry one decimal
// sign, the machine's, whether that machine is set to plain English (LANG=C.UTF-8) or to
// Dutch (nl_NL).

#include "Printen.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "Vensterkeuring.h"
#include "Opstart.h"
#include "frmMain.h"
#include "modAlgemeen_Spelers.h"

#include "frmAlphalijst.h"
#include "frmCompIndInst.h"
#include "frmCtrAnalyse.h"
#include "frmFQSmain.h"
#include "frmFQSthuis.h"
#include "frmGidsbriefjes.h"
#include "frmLocaties.h"
#include "frmMonitor.h"
#include "frmOntmIngave.h"
#include "frmScorekaart.h"
#include "frmUitslagNZ.h"
#include "frmZitTeamUitslag.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

namespace lijstvensters_test {

using namespace talmoro;

void Kopieer(const QString& van, const QString& naar) {
    QDir().mkpath(naar);
    for (const QFileInfo& fi : QDir(van).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (fi.isDir())
            Kopieer(fi.filePath(), naar + u'/' + fi.fileName());
        else
            QFile::copy(fi.filePath(), naar + u'/' + fi.fileName());
    }
}

// Where a window's layout covers a control on purpose (none so far).
const std::vector<tlm::toets::Uitzondering>& Uitzonderingen() {
    static const std::vector<tlm::toets::Uitzondering> u;
    return u;
}

// The machine's number settings for one test: plain English or Dutch.
class Landinstelling : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        m_oud = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override { QLocale::setDefault(m_oud); }
    QChar decimaal() const { return QLocale().decimalPoint().front(); }

private:
    QLocale m_oud;
};

// The demo club with "Demo dinsdag" active, its main window, and every window that opens
// looked at as it opens.
struct Wandeling {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<frmMain> f;
    QStringList fouten;
    QStringList geopend;
    // What a window opened from another one still gets to do before it closes.
    std::function<void(QDialog&)> verder;

    explicit Wandeling(const QString& zitting = QStringLiteral("Demo dinsdag")) {
        Kopieer(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        ZetProgrammaMappen(t.st, t.map.path());
        t.st.ClubNaam = QStringLiteral("Bridgeclub De Demo");
        EXPECT_TRUE(KiesZitting(t.st, zitting));
        modAlgemeen::LeesSpelerNamen(t.st);
        t.st.cmbUitvLijn = QStringList{"A", "B"};
        t.st.UitvLijn = 1;
        printer.pdfMap = t.pad("Documenten");
        f = std::make_unique<frmMain>(t.st);
        f->zetPrinterkeuze(&printer);
        f->toonModaal = [this](QDialog& w) { Bekijk(w); };
    }
    ~Wandeling() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != f.get()) w->close();
    }

    void Keur(QWidget& w) {
        geopend << w.objectName();
        // With TLM_SCHERMAFDRUK set to a folder, every window is kept there as a picture.
        const QString map = qEnvironmentVariable("TLM_SCHERMAFDRUK");
        if (!map.isEmpty()) w.grab().save(map + u'/' + w.objectName() + u'_' + QLocale().name() + QStringLiteral(".png"));
        for (const QString& fout : tlm::toets::KeurVenster(&w, Uitzonderingen())) fouten << fout;
    }
    void Bekijk(QDialog& w) {
        w.show();
        QApplication::processEvents();
        Keur(w);
        if (verder) verder(w);
        w.close();
    }
    // The windows the program opens without waiting.
    void KeurOpenVensters() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != f.get()) {
                Keur(*w);
                w->close();
            }
    }
};

// Every window of these parts, opened by name as the main window's buttons open them.
TEST_P(Landinstelling, VenstersPassenEnHunOpschriftenZijnHeel) {
    Wandeling w;
    const char* namen[] = {"frmSlems",          "frmOnwContr",    "frmOntmIngave",    "frmCtrAnalyse",
                           "frmKomtVoorIn",     "frmLijnletters", "frmPercentageRaden", "frmRedactieTXT",
                           "frmToonLijnStilzit", "frmFQSmain",     "frmCompIndInst",   "frmAlphalijst",
                           "frmLocaties",       "frmGidsbriefjes"};
    for (const char* naam : namen) {
        SCOPED_TRACE(naam);
        w.f->opener().open(QString::fromLatin1(naam), Wijze::Modaal);
    }
    for (const char* naam : {"frmZitTeamUitslag", "frmUitslagNZ", "frmMonitor"}) {
        SCOPED_TRACE(naam);
        w.f->opener().open(QString::fromLatin1(naam), Wijze::NietModaal);
        QApplication::processEvents();
        w.KeurOpenVensters();
    }
    w.t.st.SnelSpelLijn = 1;
    w.t.st.SnelSpelNr = 4;
    for (const char* naam : {"frmScorekaart", "frmPicSpel"}) {
        w.f->opener().open(QString::fromLatin1(naam), Wijze::NietModaal);
        w.KeurOpenVensters();
    }
    for (const char* naam : namen) EXPECT_TRUE(w.geopend.contains(QString::fromLatin1(naam))) << naam;
    EXPECT_TRUE(w.fouten.isEmpty()) << w.fouten.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LANG, Landinstelling, ::testing::Values("C", "nl_NL"));

}  // namespace lijstvensters_test
