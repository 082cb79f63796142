// The session store's windows on their real widgets.

#include "diaBackuppen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "ToetsLangeTekst.h"
#include "diaTLMInstellingen.h"
#include "dlgZittingOpzet.h"
#include "frmSchemaVensters.h"
#include "frmSchemaUitleg.h"

#include "Opstart.h"
#include "Printen.h"
#include "TestOmgeving.h"
#include "Vensteropener.h"
#include "Bestanden.h"
#include "Tekst.h"
#include "Codepaginagevallen.h"
#include "Toetsbestanden.h"
#include "modAlgemeen.h"
#include "modHaalSchemadata.h"
#include "modZittingOpzet.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractItemView>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace sessionstore_ui_test {

using namespace talmoro;

namespace {

// The macro must be a string literal, since the compiler joins it to the rest of the path. Tests
// read this master file in place; a test that needs it in its own folder makes a copy.
const QString kMasterSchemas = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt");

// With TLM_SCHERMAFDRUK set to a folder, a window is saved there as a PNG to look at.
void SessieAfdruk(QWidget& w, const char* naam) {
    // Without the variable the window is not shown here at all, so a test that needs a visible
    // window must call show() itself. The result of save() is not checked, so a missing folder
    // gives no picture but fails no test.
    const QByteArray map = qgetenv("TLM_SCHERMAFDRUK");
    if (map.isEmpty()) return;
    w.show();
    w.grab().save(QString::fromLocal8Bit(map) + u'/' + QLatin1String(naam) + QStringLiteral(".png"));
}

// Gives each test its own program folders under a temporary map, with the schema index already
// read. The folders are set first because ZittingenMap is needed for mkpath. The check is an
// EXPECT because an ASSERT returns from its function with a value-less return, which a constructor
// does not allow.
struct SessieUiStaat : TestStaat {
    SessieUiStaat() {
        ZetProgrammaMappen(st, map.path());
        QDir().mkpath(st.ZittingenMap);
        st.SchemaBestand = kMasterSchemas;
        EXPECT_TRUE(modHaalSchemadata::LeesSchemaIndex(st));
    }
};

}  // namespace

TEST(dlgZittingOpzetVenster, MaaktDeZittingMetHetGekozenSchema) {
    SessieUiStaat s;
    // Set before the dialog is made, because the constructor picks the schema that the list opens
    // with.
    s.st.StandaardSchema = QStringLiteral("Howell_6");
    dlgZittingOpzet d(s.st);
    EXPECT_EQ(QStringLiteral("Ingeven zittinggegevens"), d.windowTitle());
    EXPECT_FALSE(d.cmdOK->isEnabled());
    ASSERT_GT(d.cmbSchemas->count(), 3);
    EXPECT_TRUE(d.cmbSchemas->currentText().startsWith("Howell_6"));
    d.txtZitnaam->setText(QStringLiteral("  Club avond 1 "));
    // click() does nothing on a disabled button, so the name must have enabled OK before the click
    // below can make a session.
    EXPECT_TRUE(d.cmdOK->isEnabled());
    SessieAfdruk(d, "dlgZittingOpzet");
    d.cmdOK->click();
    EXPECT_EQ(QDialog::Accepted, d.result());
    // The outer spaces are dropped and the inner ones become underscores; the folder and the
    // session list carry this same form of the name.
    EXPECT_EQ(QStringLiteral("Club_avond_1"), d.txtZitnaam->text());
    EXPECT_TRUE(QFileInfo::exists(s.st.ZittingenMap + "/Club_avond_1/Zitdata.txt"));
    EXPECT_TRUE(QFileInfo::exists(s.st.ZittingenMap + "/Club_avond_1/Spelers.txt"));
    EXPECT_EQ(QStringLiteral("Club_avond_1"), s.st.cmbZittingen.value(0));
}

// The schema list shows each schema by its name and rounds; the codes behind it (schema
// number and rounds) are what the session is made from, never in sight, also in the open list.
TEST(dlgZittingOpzetVenster, SchemalijstToontGeenCodes) {
    SessieUiStaat s;
    dlgZittingOpzet d(s.st);
    d.show();
    // Matches either a code of 4, 8 and 2 digits joined by hyphens, or two spaces in a row, which
    // would betray the padding in front of the codes.
    const QRegularExpression code("\\d{4}-\\d{8}-\\d{2}|  ");
    ASSERT_GT(d.cmbSchemas->count(), 3);
    for (int i = 0; i < d.cmbSchemas->count(); ++i) {
        const QString tekst = d.cmbSchemas->itemText(i);
        EXPECT_FALSE(tekst.contains(code)) << tekst.toStdString();
        EXPECT_TRUE(tekst.endsWith("-ronden")) << tekst.toStdString();
        // The item data starts with the visible text and 35 spaces. The codes can therefore be
        // found behind the text in the data while the list shows the text alone.
        EXPECT_EQ(tekst + QString(35, u' '), d.cmbSchemas->itemData(i).toString().left(tekst.size() + 35));
    }
    d.cmbSchemas->showPopup();
    // The open list draws from the view's model, so the text is checked there as well as through
    // itemText.
    for (int i = 0; i < d.cmbSchemas->count(); ++i)
        EXPECT_FALSE(d.cmbSchemas->view()->model()->index(i, 0).data().toString().contains(code));
    d.cmbSchemas->hidePopup();
    // The one chosen makes the session with its schema number.
    const int i = d.cmbSchemas->findText("Howell_8_paren, 7-ronden");
    ASSERT_GE(i, 0);
    d.cmbSchemas->setCurrentIndex(i);
    d.txtZitnaam->setText("Avond");
    d.cmdOK->click();
    const auto zitdata = tlm::LeesTekstBestand(s.st.ZittingenMap + "/Avond/Zitdata.txt");
    ASSERT_TRUE(zitdata.has_value());
    // The quotes make the match cover a whole field: a search for 108 without them would also
    // accept 1108.
    EXPECT_TRUE(zitdata->contains("\"" + QString::number(modZittingOpzet::KeuzeSchemaNummer(d.cmbSchemas->itemData(i).toString())) +
                                  "\"")) << zitdata->toStdString();
    EXPECT_TRUE(s.env.meldingen.teksten().value(0).startsWith("Gekozen schema is:   Howell_8_paren, 7-ronden"));
}

TEST(dlgZittingOpzetVenster, BestaandeNaamLeegtHetVak) {
    SessieUiStaat s;
    // The folder differs from the typed name in its capital only, so the name must be refused even
    // where the file system tells the two apart.
    QDir().mkpath(s.st.ZittingenMap + "/Dinsdag");
    dlgZittingOpzet d(s.st);
    d.txtZitnaam->setText(QStringLiteral("dinsdag"));
    d.cmdOK->click();
    EXPECT_TRUE(d.txtZitnaam->text().isEmpty());
    EXPECT_NE(QDialog::Accepted, d.result());
    d.txtZitnaam->setText(QStringLiteral("a/b"));
    d.cmdOK->click();
    EXPECT_EQ(QStringLiteral("a/b"), d.txtZitnaam->text());  // the box keeps a refused name
}

TEST(frmSchemaUitlegVenster, TekstEnPrinten) {
    SessieUiStaat s;
    frmSchemaUitleg u(s.st);
    const QString t = u.txtUitleg->toPlainText();
    EXPECT_TRUE(t.startsWith("\t\tHulp bij het gebruik van de schema's."));
    for (const char* kop : {"1. Multiplex-schema's.", "2. Howell-schema's.", "3. Individuele schema's.",
                            "4. Schema's 'HervDoorw'", "5. Diverse andere schema's", "6. Corona-schema's"})
        EXPECT_TRUE(t.contains(QLatin1String(kop))) << kop;
    // The window is given a pointer, so the change of annuleren further on reaches the second
    // click without setting the choice again.
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = s.map.path();
    keuze.annuleren = true;
    u.zetPrinterkeuze(&keuze);
    u.cmdPrint->click();
    // LeesStatus tells the outcome of printing: 1 after a cancelled choice, with no file made, and
    // back to 0 once a print goes through.
    EXPECT_EQ(1, s.st.LeesStatus);
    EXPECT_TRUE(keuze.bestanden.isEmpty());
    keuze.annuleren = false;
    u.cmdPrint->click();
    EXPECT_EQ(0, s.st.LeesStatus);
    EXPECT_EQ(1, keuze.bestanden.size());
}

// ---- Settings dialog ----

namespace {
// An opener whose suppression editor sets the codes a test gives.
struct CodesOpener : Vensteropener {
    // The base class is constructed before the members, so it gets its message handler from the
    // parameter st and not from m_st, which is not bound yet.
    CodesOpener(Staat& st, QString codes) : Vensteropener(st.meldingen()), m_st(st), m_codes(std::move(codes)) {}
    bool open(const QString& naam, Wijze) override {
        geopend << naam;
        // Writing the codes straight into the state stands in for a user who edits them and closes
        // the window. A test can change m_codes between two clicks to give other codes.
        if (naam == u"diaOnderdrukken") m_st.OnderdrukCodes = m_codes;
        return true;
    }
    Staat& m_st;
    QString m_codes;
    QStringList geopend;
};
}  // namespace

// The club's name typed (and left with Tab), another number of ranking decimals chosen and the
// PDF driver switched off, then the window left with Escape in place of "Terug": the settings
// are as before, and the next save of TLM.ini (as the program's close writes it) keeps the old
// name; "Terug" afterwards saves what is typed then.
TEST(diaTLMInstellingenVenster, VerlatenZonderTerugSchrijftNietsVanWatWerdGetypt) {
    SessieUiStaat s;
    // The driver must count as present, or the check box is disabled and the click on it below
    // changes nothing.
    s.st.Win2PDFAanwezig = 1;
    s.st.Win2PDFaan = 1;
    s.st.RankDecimalen = 3;
    s.st.ClubNaam = QStringLiteral("BC De Troef");
    {
        diaTLMInstellingen d(s.st);
        d.show();
        d.txtClubnaam->setText(QStringLiteral("BC Nieuw"));
        // setText does not emit editingFinished and setCurrentIndex does not emit activated, so
        // both signals are sent by hand to act as a user would.
        emit d.txtClubnaam->editingFinished();
        d.cmbRankdec->setCurrentIndex(0);
        emit d.cmbRankdec->activated(0);
        d.chkWin2PDF->click();
        // Shows that the edit has already reached the state while the window is open. Without this
        // the checks after Escape would also pass if nothing had ever been changed.
        ASSERT_EQ(s.st.ClubNaam, QStringLiteral("BC Nieuw"));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent handles the key before it returns, so the result can be checked at once
        // without running an event loop.
        QApplication::sendEvent(&d, &escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(s.st.ClubNaam, QStringLiteral("BC De Troef"));
    EXPECT_EQ(s.st.RankDecimalen, 3);
    EXPECT_EQ(s.st.Win2PDFaan, 1);
    // Writes the file from the state after the window is destroyed, so a value that was restored
    // on screen alone would show up here.
    ASSERT_TRUE(modAlgemeen::SchrijfInstellingenMeld(s.st));
    auto ini = tlm::LeesTekstBestand(s.st.InstellingenBestand);
    ASSERT_TRUE(ini.has_value());
    EXPECT_TRUE(ini->contains("BC De Troef")) << ini->toStdString();
    EXPECT_FALSE(ini->contains("BC Nieuw")) << ini->toStdString();
    diaTLMInstellingen d(s.st);
    // No editingFinished follows this time: "Terug" has to take the name from the box itself.
    d.txtClubnaam->setText(QStringLiteral("BC Nieuw"));
    d.cmdTerug->click();
    ini = tlm::LeesTekstBestand(s.st.InstellingenBestand);
    ASSERT_TRUE(ini.has_value());
    EXPECT_TRUE(ini->contains("BC Nieuw")) << ini->toStdString();
}

TEST(diaTLMInstellingenVenster, ZonderCodesAllesAan) {
    SessieUiStaat s;
    s.st.Win2PDFAanwezig = 1;
    s.st.Win2PDFaan = 1;
    s.st.RankDecimalen = 3;
    s.st.ClubNaam = QStringLiteral("BC De Troef");
    diaTLMInstellingen d(s.st);
    // The constructor derives the flags below from the suppression codes, so they are checked
    // before any button is used. ZOD28Uit runs the other way round from the rest: 0 means not
    // suppressed.
    EXPECT_TRUE(d.Label10->text().isEmpty());
    EXPECT_EQ(1, s.st.RankAan);
    EXPECT_EQ(1, s.st.MaakPDF);
    EXPECT_EQ(1, s.st.KnopRT);
    EXPECT_EQ(1, s.st.TLMussAan);
    EXPECT_EQ(1, s.st.BWSok1);
    EXPECT_EQ(1, s.st.BWSok2);
    EXPECT_EQ(0, s.st.ZOD28Uit);
    EXPECT_EQ(1, s.st.MinBWS);
    EXPECT_EQ(QStringLiteral("3"), d.cmbRankdec->currentText());
    EXPECT_EQ(QStringLiteral("BC De Troef"), d.txtClubnaam->text());
    EXPECT_TRUE(d.chkWin2PDF->isEnabled());
    EXPECT_TRUE(d.chkWin2PDF->isChecked());
    // isHidden() tells whether a widget was hidden explicitly. isVisible() would be false for each
    // child here, as the window has not been shown unless a picture is asked for.
    EXPECT_FALSE(d.cmbRankdec->isHidden());
    EXPECT_FALSE(d.Frame2->isHidden());
    EXPECT_FALSE(d.Label5->isHidden());
    EXPECT_EQ(QStringLiteral("Ranking-systeem is actief"), d.Label5->text());
    SessieAfdruk(d, "diaTLMInstellingen");

    d.txtClubnaam->setText(QStringLiteral("BC Nieuw"));
    d.cmdTerug->click();
    const auto ini = tlm::LeesTekstBestand(s.st.InstellingenBestand);
    ASSERT_TRUE(ini.has_value());
    EXPECT_TRUE(ini->contains("BC Nieuw"));
    EXPECT_TRUE(QFileInfo::exists(s.st.MappenBestand));
}

// TLM.ini that cannot be written: "Terug" says so, naming the file, and the window stays
// open with what was set; once the file can be written, "Terug" saves it and closes.
TEST(diaTLMInstellingenVenster, MislukteOpslagHoudtHetVensterOpen) {
    SessieUiStaat s;
    s.st.ClubNaam = QStringLiteral("BC De Troef");
    // Saved once beforehand, so that there is a file to block and a known content to compare with
    // after the failed save.
    ASSERT_TRUE(modAlgemeen::SchrijfInstellingen(s.st));
    const QString voor = tlm::LeesTekstBestand(s.st.InstellingenBestand).value_or(QString());
    ASSERT_TRUE(voor.contains("BC De Troef"));
    diaTLMInstellingen d(s.st);
    d.show();
    d.txtClubnaam->setText(QStringLiteral("BC Nieuw"));
    {
        // The file stays blocked as long as this object lives. The inner braces end that before
        // the second click, which has to succeed.
        tlm::toets::Onveranderbaar slot(s.st.InstellingenBestand);
        ASSERT_TRUE(slot.gelukt);
        d.cmdTerug->click();
        ASSERT_EQ(1, s.env.meldingen.teksten().size());
        // Only the start is compared, since the reason after the line break comes from the system
        // and can differ.
        EXPECT_TRUE(s.env.meldingen.teksten()[0].startsWith(
            "De instellingen kunnen niet opgeslagen worden in " + QDir::toNativeSeparators(s.st.InstellingenBestand) + ":\r\n"))
            << s.env.meldingen.teksten()[0].toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QStringLiteral("BC Nieuw"), d.txtClubnaam->text());
        EXPECT_EQ(voor, tlm::LeesTekstBestand(s.st.InstellingenBestand).value_or(QString()));
    }
    d.cmdTerug->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(tlm::LeesTekstBestand(s.st.InstellingenBestand).value_or(QString()).contains("BC Nieuw"));
}

// The club name as a club writes it (the shared cases): "Terug" names a letter TLM.ini cannot
// hold with the nearest one. "Ja" saves the proposal; "Nee" saves nothing and keeps the window
// with the typed name.
TEST(diaTLMInstellingenVenster, ClubnaamMetLettersBuitenDeCodepagina) {
    tlm::toets::VoorElkGeval(tlm::toets::kTypgevallen, "BC ",
                             [&](const tlm::toets::Typgeval& g, const QString& getypt, tlm::Antwoord antwoord) {
        // Each case starts from a fresh state, so messages and saved names of one case cannot
        // influence the next.
        SessieUiStaat s;
        s.st.ClubNaam = QStringLiteral("BC De Troef");
        ASSERT_TRUE(modAlgemeen::SchrijfInstellingen(s.st));
        // Read as bytes and not as text, because the test is about how each letter is stored in
        // the file's code page.
        const QByteArray voor = tlm::LeesBestand(s.st.InstellingenBestand).value_or(QByteArray());
        diaTLMInstellingen d(s.st);
        d.show();
        d.txtClubnaam->setText(getypt);
        // The answer must be ready before the click, as the question is asked and answered while
        // the click is being handled.
        s.env.meldingen.antwoorden = {antwoord};
        d.cmdTerug->click();
        tlm::toets::ControleerVraag(s.env.meldingen.teksten(), g, "Clubnaam", getypt, "TLM.ini");
        const QByteArray na = tlm::LeesBestand(s.st.InstellingenBestand).value_or(QByteArray());
        if (antwoord == tlm::Antwoord::Nee) {
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(getypt, d.txtClubnaam->text());
            EXPECT_EQ(voor, na);
            return;
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(na.contains("BC " + QByteArray(g.bytes))) << na.toStdString();
        // A question mark would mean that a letter had been lost in the conversion instead of
        // being replaced by its nearest one.
        EXPECT_FALSE(na.contains('?'));
    });
}

TEST(diaTLMInstellingenVenster, OnderdrukkenEnPdfDriver) {
    SessieUiStaat s;
    s.st.Win2PDFAanwezig = 0;  // the driver is not installed
    s.st.Win2PDFaan = 1;
    diaTLMInstellingen zonder(s.st);
    EXPECT_FALSE(zonder.chkWin2PDF->isEnabled());
    EXPECT_FALSE(zonder.chkWin2PDF->isChecked());
    EXPECT_EQ(0, s.st.Win2PDFaan);

    // Opening the first window has just set Win2PDFaan to 0, so it is switched on again; otherwise
    // the 0 expected after "#ODPDF" would prove nothing.
    s.st.Win2PDFAanwezig = 1;
    s.st.Win2PDFaan = 1;
    CodesOpener opener(s.st, QStringLiteral("#ODPDF"));
    diaTLMInstellingen d(s.st, &opener);
    d.cmdOD->click();
    EXPECT_EQ(QStringList{"diaOnderdrukken"}, opener.geopend);
    EXPECT_EQ(QStringLiteral("Er is 1 functie onderdrukt."), d.Label10->text());
    EXPECT_EQ(0, s.st.MaakPDF);
    EXPECT_EQ(0, s.st.Win2PDFaan);
    EXPECT_TRUE(d.chkWin2PDF->isHidden());

    // The new text replaces the earlier one. It holds seven codes, so the label must say 7; with
    // "#ODPDF" still counted it would say 8.
    opener.m_codes = QStringLiteral("#ODBUTLERX#ODRANK#ODNBB4ZD#ODMEDIA#ODUSS#ODNBB28#ODNBB4SP");
    d.cmdOD->click();
    EXPECT_EQ(QStringLiteral("Er zijn 7 functies onderdrukt."), d.Label10->text());
    EXPECT_EQ(0, s.st.RankAan);
    EXPECT_EQ(0, s.st.BWSok1);
    EXPECT_EQ(0, s.st.KnopRT);
    EXPECT_EQ(0, s.st.TLMussAan);
    EXPECT_EQ(1, s.st.ZOD28Uit);
    EXPECT_TRUE(d.Frame2->isHidden());
    EXPECT_TRUE(d.cmbRankdec->isHidden());
    EXPECT_TRUE(d.txtDefImpGroep->isHidden());
    EXPECT_TRUE(s.st.OnderdrukCodes.contains("ODBUTLER"));  // a code counts anywhere in the text
}

// ---- Backups ----

TEST(diaBackuppenVenster, KeuzeEnNaamSluitenElkaarUit) {
    SessieUiStaat s;
    s.st.BackupStandaardMap = s.pad("Docs/Backups-TLM");
    // Only the parent folder is made here, which leaves Backups-TLM for the window to create.
    QDir().mkpath(s.pad("Docs"));
    diaBackuppen d(s.st);
    EXPECT_TRUE(QFileInfo(s.st.BackupStandaardMap).isDir());  // made on opening
    QFile f(s.st.BackupStandaardMap + "/Demo start.zip");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The file was added after the window had filled its list, so the list has to be built again.
    // An empty file will do, as its name is all that is shown.
    d.ToonBackups();
    ASSERT_EQ(1, d.lstBU->count());
    EXPECT_FALSE(d.cmdBUterug->isEnabled());
    EXPECT_FALSE(d.cmdMaakBackup->isEnabled());
    // The signal is sent by hand because no mouse is used; selecting the item in code would not
    // emit itemClicked.
    emit d.lstBU->itemClicked(d.lstBU->item(0));
    EXPECT_EQ(QStringLiteral("Demo start.zip"), d.txtBUgekozen->text());
    EXPECT_TRUE(d.cmdBUterug->isEnabled());
    EXPECT_TRUE(d.cmdVerwBU->isEnabled());
    SessieAfdruk(d, "diaBackuppen");
    // A name for a new backup clears the chosen one, so that restoring and removing are never
    // enabled together with making.
    d.txtMaakBUnaam->setText(QStringLiteral("Nieuw"));
    EXPECT_TRUE(d.txtBUgekozen->text().isEmpty());
    EXPECT_FALSE(d.cmdBUterug->isEnabled());
    EXPECT_FALSE(d.cmdVerwBU->isEnabled());
    EXPECT_TRUE(d.cmdMaakBackup->isEnabled());
}

// ---- Schema windows ----

TEST(SchemaVensters, ZittingSchemasEnAlleSchemas) {
    SessieUiStaat s;
    s.st.LijnTabel.maak(2, 15);
    const char* lijnen[][2] = {{"A", "108"}, {"B", "106"}};
    for (int i = 1; i <= 2; ++i) {
        // Column 2 holds the line letter and column 12 the schema number, the column from which
        // BouwIndivSchema also takes it. Both are stored as text.
        s.st.LijnTabel(i, 2) = lijnen[i - 1][0];
        s.st.LijnTabel(i, 12) = lijnen[i - 1][1];
    }
    s.st.cmbPr = QStringList{"A", "B"};
    frmSchemaTonen t(s.st);
    EXPECT_TRUE(t.chkAlle->isChecked());
    EXPECT_FALSE(t.cmbSchemaLijn->isEnabled());
    EXPECT_TRUE(t.txtSchema->toPlainText().startsWith("Lijn A\n"));
    EXPECT_TRUE(t.txtSchema->toPlainText().contains("Lijn B\n"));
    SessieAfdruk(t, "frmSchemaTonen");
    // With "all" switched off the list decides: index 1 is line B. SchemaTonen is then called
    // directly to build the text again.
    t.chkAlle->setChecked(false);
    t.cmbSchemaLijn->setCurrentIndex(1);
    t.SchemaTonen();
    EXPECT_TRUE(t.txtSchema->toPlainText().startsWith("Lijn B\n"));
    EXPECT_FALSE(t.txtSchema->toPlainText().contains("Lijn A"));

    // Copied before the window is made, so that the file is there when its constructor fills the
    // list.
    QFile::copy(kMasterSchemas, s.pad("Schemas.txt"));
    diaBekijkSchemas b(s.st);
    ASSERT_GT(b.lstSchemas->count(), 10);
    EXPECT_TRUE(b.lstSchemas->item(0)->text().contains("##"));
}

TEST(SchemaVensters, SchemadataZonderFederatieprogramma) {
    SessieUiStaat s;
    frmSchemasNaarBestand f(s.st);
    EXPECT_EQ(QStringLiteral("321,322,323,324,325,326"), f.txtNummers->text());
    f.cmdHaalop->click();
    EXPECT_EQ(QStringList{"Kan geen Datamap vinden!"}, s.env.meldingen.teksten());
    EXPECT_FALSE(f.cmdOpslaan->isEnabled());
    f.txtResultaat->setPlainText("\n00000321P14R07T07G07##Multiplex_93\nSchemanr:321 Multiplex_93");
    // The handler is called directly, because click() would depend on whether the button is
    // enabled, and it was disabled after the failed fetch.
    f.cmdOpslaan_Click();
    EXPECT_EQ(QStringLiteral("De schema's zijn opgeslagen in bestand '") + s.pad("SchemasHulp-01.txt") + "'.",
              s.env.meldingen.teksten().last());
    QFile h(s.pad("SchemasHulp-01.txt"));
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    // Opened without text mode, so the line ends are compared as stored. Each "\n" became "\r\n",
    // the empty first line is kept and the last line gets an end of its own.
    EXPECT_EQ(QByteArray("\r\n00000321P14R07T07G07##Multiplex_93\r\nSchemanr:321 Multiplex_93\r\n"), h.readAll());
}

// A schema text with the club's longest names and a line wider than the page, printed
// portrait and landscape: every line on the paper, none over another.
TEST(SchemaVensters, LangeNamenOpmaak) {
    const QString tekst = talmoro::toets::LangeTekst();
    // The round line has 13 groups of 7 characters, 12 bars between them and "Ronde 1|" in front:
    // 111 characters, which forces the layout to deal with a line wider than the page.
    const QString schema = QString(tekst).replace(u'\n', QStringLiteral("\r\n")) +
                           "\r\nRonde 1| 1- 2:A| 3- 4:A| 5- 6:A| 7- 8:A| 9-10:A|11-12:A|13-14:A|15-16:A|17-18:A|19-20:A|21-22:A|23-24:A|25-26:A";
    for (const bool liggend : {false, true}) {
        const auto doc = SchemaDocument(schema, liggend);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        // Comparing the joined faults with an empty text makes a failure print each fault,
        // followed by the texts that were drawn.
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        // An empty page would have no layout faults either, so this proves that the round line
        // really was drawn.
        EXPECT_NE(v.zoekTekstMet("Ronde 1| 1- 2:A"), nullptr);
    }
}

}  // namespace sessionstore_ui_test
