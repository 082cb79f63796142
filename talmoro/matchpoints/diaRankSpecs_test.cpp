// The ranking-session dialog and the two explanation windows on their real widgets, and the
// button "Berekening uitslagen" of the corrections window; "Toon Rankpunten" on the result
// of the demo club's session.

#include "diaRankSpecs.h"
#include "diaRekenwijze.h"

#include "Bestanden.h"
#include "Opnamevlak.h"
#include "Opstart.h"
#include "Printen.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "Vensteropener.h"
#include "frmMain.h"
#include "frmToonVerzamelst.h"
#include "frmZitCorr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace diarankspecs_test {

namespace {

class RankVenster : public ::testing::Test {
protected:
    void SetUp() override {
        st.RankingsMap = ts.pad("Rankings");
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        QDir().mkpath(st.ZittingenMap + "/Dinsdag");
        QDir().mkpath(st.RankingsMap);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ZittingenMap + "/Dinsdag/Spelers.txt",
                                              {"# demo", "A01 1 - 2", "B01 3 - 4", "C01 5 - 6", "D01 7 - 8"}));
    }
    void Ranking(const QString& naam, const QStringList& regels) {
        QDir().mkpath(st.RankingsMap + u'/' + naam);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.RankingsMap + u'/' + naam + "/Ranking.ini", regels));
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(RankVenster, EersteSessieWordtGekozen) {
    Ranking("Herfst", {R"("COMPL=3")", R"("REKW=2")", R"("CTSP=63,5")"});
    Ranking("Winter", {R"("COMPL=2")", R"("REKW=1")"});
    diaRankSpecs d(st);
    EXPECT_EQ(d.windowTitle(), "Ophalen instellingen van de Ranking-sessie");
    ASSERT_EQ(d.cmbSessies->count(), 2);
    EXPECT_EQ(d.label1->text(), "Deze Sessie heeft standaard 3 Competitie-lijnen.");
    EXPECT_EQ(d.Label6->text(), "Deze zitting bestaat uit 4 lijnen.");
    EXPECT_EQ(st.RankCompl, 3);
    EXPECT_EQ(st.RankAantalLijnen, 4);
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty());

    d.cmbSessies->setCurrentIndex(1);
    d.cmbSessies_Click();
    EXPECT_EQ(st.RankCompl, 0);
    EXPECT_EQ(d.label1->text(), "");
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);

    d.cmbSessies->setCurrentIndex(0);
    d.cmbSessies_Click();
    d.cmdAnnuleren->click();
    EXPECT_EQ(st.RankCompl, 0);
}

TEST_F(RankVenster, ZonderSessiesHoudtOKRankCompl) {
    st.RankCompl = 2;
    diaRankSpecs d(st);
    EXPECT_EQ(d.cmbSessies->count(), 0);
    d.cmdOK->click();
    EXPECT_EQ(st.RankCompl, 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(RekenwijzeVensters, TekstenEnKnop) {
    diaRekenwijze rw;
    EXPECT_EQ(rw.windowTitle(), "Wijze van berekening");
    EXPECT_TRUE(rw.Text1->isReadOnly());
    EXPECT_TRUE(rw.Text1->toPlainText().startsWith("\t\tWijze van uitslag-berekening in Talmoro.\n"));
    rw.cmdOK->click();
    EXPECT_EQ(rw.result(), QDialog::Accepted);
    diaRankRekenOpm opm;
    EXPECT_EQ(opm.windowTitle(), "Opmerking over berekening van deze Ranking-punten");
    EXPECT_TRUE(opm.Text1->toPlainText().contains(" STANDAARD\tWERKELIJK\n"));
    EXPECT_EQ(opm.findChildren<QPushButton*>().size(), 0);
}

TEST(RekenwijzeVensters, BerekeningUitslagenToontDeRekenwijze) {
    talmoro::TestStaat ts;
    ts.st.ZittingenMap = ts.pad("Zittingen");
    ts.st.ActieveZitting = "Leeg";
    frmZitCorr v(ts.st);
    QString getoond;
    v.toonModaal = [&](QDialog& d) { getoond = d.objectName(); };
    v.cmdBerekUitslagen->click();
    EXPECT_EQ(getoond, "diaRekenwijze");
}


void RankKopieerMap(const QString& van, const QString& naar) {
    QDir().mkpath(naar);
    for (const QFileInfo& fi : QDir(van).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (fi.isDir()) RankKopieerMap(fi.filePath(), naar + u'/' + fi.fileName());
        else QFile::copy(fi.filePath(), naar + u'/' + fi.fileName());
    }
}

// Opens nothing: the main window's other windows play no part here.
struct RankStilleOpener : talmoro::Vensteropener {
    using talmoro::Vensteropener::Vensteropener;
    bool open(const QString&, talmoro::Wijze) override { return true; }
    void sluit(const QString&) override {}
};

// The ranking points drawn on the sheet: the numbers right-aligned at the ranking column,
// whose caption "Rankpu" stands 12 mm to the left of it.
QStringList RankpuntenOpBlad(const tlm::Opnamevlak& v) {
    const tlm::Tekenopdracht* kop = v.zoekTekst("Rankpu");
    if (!kop) return {};
    QStringList punten;
    for (const tlm::Tekenopdracht& t : v.vanSoort(tlm::Opdrachtsoort::Tekst))
        if (t.uitlijning == tlm::Uitlijning::Rechts && std::abs(t.x - (kop->x + 12)) < 0.01) punten << t.tekst;
    return punten;
}

// On a copy of the demo club: the result of "Demo dinsdag", line A, computed by the main
// window; its result window with the program's ranking dialogs; "Toon Rankpunten" ticked and
// the ranking session chosen in the dialog.
TEST(RankDemo, ToonRankpuntenOpDemoDinsdag) {
    talmoro::TestStaat t;
    QDir().mkpath(t.pad("Docs"));
    t.env.register_.zet("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
                        "Folders\\Personal",
                        t.pad("Docs"));
    t.st.ActieveZitting = QStringLiteral("Demo dinsdag");
    RankKopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
    talmoro::ZetProgrammaMappen(t.st, t.map.path());
    RankStilleOpener opener(t.env.meldingen);
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = t.pad("Docs");

    talmoro::frmMain f(t.st);
    f.kiesRekenprogramma = [] { return 2; };
    f.zetOpener(&opener);
    f.zetPrinterkeuze(&printer);
    QStringList getoond;    // the dialogs the ranking box showed
    QStringList sessies;    // the ranking sessions the dialog offered
    QString opname;         // where TLM_SCHERMAFDRUKKEN asks for a picture of the sheet
    const QString afdrukken = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN");
    RankVensterHulp hulp;
    hulp.toonModaal = [&](QDialog& d) {
        getoond << d.objectName();
        if (auto* dia = qobject_cast<diaRankSpecs*>(&d)) {
            for (int i = 0; i < dia->cmbSessies->count(); ++i) sessies << dia->cmbSessies->itemText(i);
            dia->cmbSessies->setCurrentIndex(dia->cmbSessies->findText("Demo ranking"));
            dia->cmbSessies_Click();
            dia->cmdOK->click();
        }
    };
    QStringList zonder, met, vensters;
    bool aangevinkt = false;
    QString label;
    f.toonModaal = [&](QDialog& d) {
        vensters << d.objectName();
        auto* uitslag = qobject_cast<frmToonVerzamelst*>(&d);
        if (!uitslag) return;
        // The window as the main window opens it, on the result it has just computed.
        frmToonVerzamelst w(t.st, printer, hulp, &f);
        w.show();
        zonder = RankpuntenOpBlad(w.opname());
        EXPECT_TRUE(w.chkToonRank->isVisible());
        w.chkToonRank->click();
        aangevinkt = w.chkToonRank->isChecked();
        label = w.Label2->text();
        met = RankpuntenOpBlad(w.opname());
        if (!afdrukken.isEmpty()) w.grab().save(afdrukken + "/rankpunten.png");
        w.cmdRank->click();
        w.close();
    };
    f.Laden();
    ASSERT_TRUE(t.env.meldingen.teksten().isEmpty()) << t.env.meldingen.teksten().join('|').toStdString();
    f.Option1->click();
    f.cmdKiesZitting->click();
    f.cmbZittingen->setCurrentIndex(f.cmbZittingen->findText("Demo dinsdag"));
    f.cmbZittingen_Click();
    f.cmdOK->click();
    f.cmdUitslagen->click();
    f.show();
    f.cmdZittingUitslag->click();

    EXPECT_EQ(QStringList({"frmToonVerzamelst"}), vensters);
    EXPECT_TRUE(t.env.meldingen.teksten().isEmpty()) << t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(sessies.contains("Demo ranking")) << sessies.join('|').toStdString();
    EXPECT_EQ(QStringList({"diaRankSpecs", "diaRankRekenOpm"}), getoond);
    EXPECT_TRUE(aangevinkt);
    EXPECT_NE(t.st.RankCompl, 0);
    EXPECT_EQ(QStringLiteral("(Aant stand lijnen ") + QString::number(t.st.RankCompl) + u')', label);
    EXPECT_TRUE(zonder.isEmpty()) << zonder.join('|').toStdString();
    // Every pair of line A with points above nought has its ranking points, a decimal number.
    ASSERT_GE(met.size(), 2) << met.join('|').toStdString();
    const QRegularExpression getal(QStringLiteral("^\\d+([.,]\\d+)?$"));
    for (const QString& p : met) EXPECT_TRUE(getal.match(p).hasMatch()) << p.toStdString();
    // Drawn from the top of the sheet down, a lower place never earns more.
    for (int i = 1; i < met.size(); ++i)
        EXPECT_GE(QString(met[i - 1]).replace(u',', u'.').toDouble(), QString(met[i]).replace(u',', u'.').toDouble())
            << met.join('|').toStdString();
}

}  // namespace

}  // namespace diarankspecs_test
