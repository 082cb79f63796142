// The recovery dialog and its order of work on their real widgets.

#include "diaSvReverse.h"

#include "Bestanden.h"
#include "Downloader.h"
#include "Opstart.h"
#include "Printen.h"
#include "TestOmgeving.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace diaSvReverse_test {

using namespace talmoro;

// Serves a site from a local folder; "absent" has no transfer program.
class SvrTestDownloader : public platform::Downloader {
public:
    bool aanwezig() const override { return !afwezig; }
    bool haal(const platform::FtpAccount&, const QString& bron, const QString& doel, QString* fout) override {
        if (QFile::copy(site.path() + u'/' + bron, doel)) return true;
        *fout = "550";
        return false;
    }
    bool afwezig = false;
    QTemporaryDir site;
};

struct SvrOpstelling {
    TestStaat t;
    SvrTestDownloader downloader;
    tlm::TestPrinterkeuze printer;
    QTemporaryDir pdf;
    SvrOpstelling() {
        ZetProgrammaMappen(t.st, t.map.path());
        printer.pdfMap = pdf.path();
    }
    std::unique_ptr<diaSvReverse> open() {
        auto d = std::make_unique<diaSvReverse>(t.st, downloader, printer);
        d->show();
        return d;
    }
};

TEST(diaSvReverse, StartAlleenMetBeideNamenEnDeLaatsteNamenTerug) {
    SvrOpstelling o;
    auto d = o.open();
    EXPECT_FALSE(d->cmdStart->isEnabled());
    EXPECT_EQ(QStringLiteral("Deze functie is bedoeld voor de volgende (nood-)situatie. "), d->Label7->text());
    d->txtClubNaam->setText("Klaver");
    EXPECT_FALSE(d->cmdStart->isEnabled());
    d->txtZitnaam->setText("  ");
    EXPECT_FALSE(d->cmdStart->isEnabled());
    d->txtZitnaam->setText("Avond");
    EXPECT_TRUE(d->cmdStart->isEnabled());
    EXPECT_EQ(QStringLiteral("De nieuwe Zittingnaam wordt: \n\t'Avond_Rev'.\n"), d->Text1->toPlainText());
    EXPECT_EQ(QLineEdit::Password, d->Text2->echoMode());

    // A run without password writes nothing; a run with one writes the names for next time.
    EXPECT_EQ(modSvReverse::Einde::GeenWachtwoord, d->cmdStart_Click());
    d->Text2->setText("geheim");
    EXPECT_EQ(modSvReverse::Einde::DownloadMislukt, d->cmdStart_Click());
    EXPECT_TRUE(d->Text1->toPlainText().contains("2. 'zitinfo.js' niet gedownload (550)."));
    d.reset();
    auto opnieuw = o.open();
    EXPECT_EQ(QStringLiteral("Klaver"), opnieuw->txtClubNaam->text());
    EXPECT_EQ(QStringLiteral("Avond"), opnieuw->txtZitnaam->text());
    EXPECT_TRUE(opnieuw->cmdStart->isEnabled());
    EXPECT_TRUE(opnieuw->Text2->text().isEmpty());
}

TEST(diaSvReverse, ZonderOverdrachtsprogrammaTweeMeldingen) {
    SvrOpstelling o;
    o.downloader.afwezig = true;
    auto d = o.open();
    ASSERT_EQ(2u, o.t.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("U mist curl op uw pc, u kunt niet verder!"), o.t.env.meldingen.getoond[1].tekst);
    EXPECT_FALSE(d->cmdStart->isEnabled());
    EXPECT_TRUE(d->Label7->text().isEmpty());
}

TEST(diaSvReverse, ShiftCtrlVerbergtHetWachtwoordvak) {
    SvrOpstelling o;
    auto d = o.open();
    QMouseEvent klik(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(d.get(), &klik);
    EXPECT_TRUE(d->Text2->isHidden());
    EXPECT_TRUE(d->Label10->isHidden());
    QApplication::sendEvent(d.get(), &klik);
    EXPECT_FALSE(d->Text2->isHidden());
}

TEST(diaSvReverse, WerkvolgordeTonenEnPrinten) {
    SvrOpstelling o;
    auto d = o.open();
    bool getoond = false;
    d->toonModaal = [&](QDialog& v) {
        auto& w = dynamic_cast<diaToonVolgorde&>(v);
        getoond = true;
        EXPECT_EQ(QStringLiteral("Werkvolgorde "), w.windowTitle());
        EXPECT_TRUE(w.Text1->toPlainText().startsWith("\tWerkvolgorde voor het veiligstellen"));
        // What the user typed in the box is what is printed; a cancel prints nothing.
        w.Text1->setPlainText("Eigen regel");
        o.printer.annuleren = true;
        EXPECT_FALSE(w.cmdPrinten_Click());
        o.printer.annuleren = false;
        EXPECT_TRUE(w.cmdPrinten_Click());
    };
    d->cmdToonWerkVolgorde_Click();
    EXPECT_TRUE(getoond);
    EXPECT_EQ(1, o.printer.bestanden.size());
}

TEST(diaSvReverse, OpDeDemoclubGevuld) {
    // The demo club's last recovery names; with TLM_SCHERMAFDRUK the dialog is saved to look at.
    SvrOpstelling o;
    QDir().mkpath(o.t.pad("Scorevia"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP "/demo/club/Scorevia/Rev_Clubnaam.txt"), o.t.pad("Scorevia/Rev_Clubnaam.txt")));
    auto d = o.open();
    EXPECT_EQ(QStringLiteral("Demo"), d->txtClubNaam->text());
    EXPECT_EQ(QStringLiteral("Dinsdag 16-12"), d->txtZitnaam->text());
    EXPECT_TRUE(d->cmdStart->isEnabled());
    const QString map = qEnvironmentVariable("TLM_SCHERMAFDRUK");
    if (!map.isEmpty()) d->grab().save(map + "/diaSvReverse.png");
}

}  // namespace diaSvReverse_test
