#include "frmCompetitie.h"
#include "Vensterkeuring.h"

#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Opstart.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "Vensteropener.h"
#include "modHoofdvenster.h"
#include "modZitData.h"
#include "Tekst.h"
#include "dlgCompOpzet.h"
#include "modComp.h"
#include "modCompBord.h"
#include "modHaalSchemadata.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMap>
#include <QComboBox>
#include <QDir>
#include <functional>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDirIterator>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollArea>
#include "modZitDefaults.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmcompetitie_test {

namespace {

// A club with competition "Najaar" of 2 rounds of 3 sessions, session 2 of round 1 finished.
struct CompVensterStaat : talmoro::TestStaat {
    CompVensterStaat() {
        st.CompsMap = pad("Comps");
        st.MappenBestand = pad("Mappen.ini");
        st.BinMap = "/bin-tlm";
        QDir().mkpath(st.CompsMap);
        modComp::VulCompetitiedata(st, "Najaar", "01-09-2026", "Mitchell MULTI, 7-ronden" + QString(35, u' ') + "0009-00000009-07", 2, 3);
        st.CompZittingTabel.zet(1, 2, 3, "1");
        EXPECT_TRUE(modComp::MaakCompetitie(st, "Najaar"));
        EXPECT_TRUE(modComp::MaakCompetitieDelen(st, "Najaar", 2, 3));
        st.Competitiedata.maak(0, 0);
    }
};

// A chosen session shows "Spelverdeling toev" beside it, its caption whole, within the board;
// the window whole on the screen (every screen the tests run on).
TEST(frmCompetitie, SpelverdelingKnopHeelNaastDeGekozenZitting) {
    CompVensterStaat t;
    frmCompetitie v(t.st);
    v.show();
    QApplication::processEvents();
    for (const int knop : {1, 6}) {
        SCOPED_TRACE(knop);
        v.cmdZ1_Click(knop);
        QApplication::processEvents();
        auto* spelverd = v.findChild<QPushButton*>("cmdSpelverd");
        ASSERT_NE(spelverd, nullptr);
        ASSERT_TRUE(spelverd->isVisible());
        EXPECT_EQ(spelverd->text(), "Spelverdeling toev");
        EXPECT_GE(spelverd->width(), spelverd->fontMetrics().horizontalAdvance(spelverd->text()) + 8);
        EXPECT_TRUE(spelverd->parentWidget()->rect().contains(spelverd->geometry()));
        const QStringList fouten = tlm::toets::KeurVenster(&v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join(u'\n').toStdString();
    }
    v.hide();
}

TEST(frmCompetitie, BordKiesZittingEnAf) {
    CompVensterStaat t;
    frmCompetitie v(t.st);
    ASSERT_EQ(v.cmbActComp->count(), 1);
    EXPECT_EQ(v.lblRonden->text(), "2");
    EXPECT_EQ(v.lblZittingen->text(), "3");
    ASSERT_EQ(v.cmdZ1.size(), 7u);
    EXPECT_EQ(v.cmdZ1[2]->text(), "Zitting-2 AF");
    EXPECT_FALSE(v.cmdZ1[2]->isEnabled());
    EXPECT_EQ(v.cmdZ1[4]->text(), "Kies Zitting-1");
    // Akkoord without a chosen session.
    v.cmdAkkoord_Click();
    EXPECT_EQ(t.env.meldingen.teksten().last(), "U moet nog een zitting kiezen!");
    v.cmdZ1_Click(6);
    EXPECT_EQ(t.st.ActCompRonde, 2);
    EXPECT_EQ(t.st.ActCompZitting, 3);
    EXPECT_EQ(v.lblStatus->text(), "Gekozen: Ronde 2,  Zitting 3");
    const auto mappen = tlm::LeesRegels(t.pad("Mappen.ini"));
    ASSERT_TRUE(mappen);
    EXPECT_TRUE(mappen->contains("ActCom=Najaar"));
    EXPECT_TRUE(mappen->contains("ActCZi=3"));
    // Unticking the AF box of round 1 session 2 opens it again and keeps that in the file.
    v.cmdToonIndeelknoppen_Click();
    v.chkAf[2]->setChecked(false);
    v.chkAf_Click(2);
    EXPECT_EQ(v.cmdZ[2]->text(), "Indelen Zitting-2");
    ASSERT_TRUE(modComp::LeesCompdata(t.st, "Najaar"));
    EXPECT_EQ(t.st.CompZittingTabel(1, 2, 3), "0");
    // Seating round 2 starts the seating program from the binary folder.
    v.cmdR1_Click(2);
    ASSERT_EQ(t.env.processen.starts.size(), 1u);
    EXPECT_EQ(t.env.processen.starts[0].programma, "/bin-tlm/Seatora");
}

// A session of the board whose folder holds no files (emptied, or taken away): choosing it
// names the folder and the way to make the missing sessions, and chooses nothing; "OK" in
// the competition set-up makes them, and the session is chosen after it.
TEST(frmCompetitie, ZittingZonderBestandenNoemtMapEnWeg) {
    CompVensterStaat t;
    const QString leeg = t.st.CompsMap + "/Najaar/Ronde-1/Zitting-3";
    for (const QString& f : QDir(leeg).entryList(QDir::Files)) ASSERT_TRUE(QFile::remove(leeg + u'/' + f));
    ASSERT_TRUE(QDir(t.st.CompsMap + "/Najaar/Ronde-2/Zitting-1").removeRecursively());
    frmCompetitie v(t.st);
    ASSERT_EQ(v.cmdZ1.size(), 7u);
    const auto melding = [&](int ronde, int zitting) {
        return QStringLiteral("Zitting-%1 van ronde %2 van de competitie 'Najaar' is nog niet aangemaakt: in de map '")
                   .arg(zitting)
                   .arg(ronde) +
               QDir::toNativeSeparators(t.st.CompsMap + QStringLiteral("/Najaar/Ronde-%1/Zitting-%2").arg(ronde).arg(zitting)) +
               "' staat geen bestand met zittinggegevens ('Zitdata.txt').\r\n\r\nMaak de ontbrekende zittingen aan: klik "
               "op 'Competitiegegevens aanmaken en instellen', kies de competitie 'Najaar' en klik op 'OK'.";
    };
    for (const auto& [knop, ronde, zitting] : {std::tuple{3, 1, 3}, std::tuple{4, 2, 1}}) {
        SCOPED_TRACE(knop);
        t.env.meldingen.getoond.clear();
        ASSERT_EQ(v.cmdZ1[static_cast<size_t>(knop)]->text(), QStringLiteral("Kies Zitting-%1").arg(zitting));
        v.cmdZ1_Click(knop);
        EXPECT_EQ(QStringList{melding(ronde, zitting)}, t.env.meldingen.teksten());
        EXPECT_EQ(v.lblStatus->text(), "Nog geen zitting gekozen.");
        // "Indelen" says the same.
        t.env.meldingen.getoond.clear();
        v.cmdZ_Click(knop);
        EXPECT_EQ(QStringList{melding(ronde, zitting)}, t.env.meldingen.teksten());
    }
    // The way the message names.
    EXPECT_EQ(v.cmdCompInst->text(), "Competitiegegevens aanmaken en instellen");
    v.cmdCompInst_Click();
    v.cmbComps->setCurrentIndex(v.cmbComps->findText("Najaar"));
    v.cmbComps_Click();
    EXPECT_EQ(v.cmdOKCaanmaak->text(), "OK");
    v.cmdOKCaanmaak_Click();
    EXPECT_TRUE(QFile::exists(leeg + "/Zitdata.txt"));
    EXPECT_TRUE(QFile::exists(t.st.CompsMap + "/Najaar/Ronde-2/Zitting-1/Zitdata.txt"));
    t.env.meldingen.getoond.clear();
    v.cmdZ1_Click(3);  // (this club has no movement file: that is said)
    EXPECT_TRUE(t.env.meldingen.teksten().filter("nog niet aangemaakt").isEmpty()) << t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(v.lblStatus->text(), "Gekozen: Ronde 1,  Zitting 3");
    EXPECT_EQ(t.st.ActCompRonde, 1);
    EXPECT_EQ(t.st.ActCompZitting, 3);
}

// The set-up panel writes each change as it is made (boards per round, here from 4 to 6):
// its button to leave says that it closes ("Sluiten", no "Annuleren" that would undo
// nothing), the panel says the change is stored, and the file read back after "Sluiten"
// holds the change, as the panel said.
TEST(frmCompetitie, InstelpaneelZegtDatElkeWijzigingDirectIsOpgeslagen) {
    CompVensterStaat t;
    frmCompetitie v(t.st);
    v.show();
    QApplication::processEvents();
    v.cmdCompInst->click();
    ASSERT_TRUE(v.Frame2->isVisible());
    ASSERT_EQ(v.cmbComps->currentText(), "Najaar");
    const QString pad = t.st.CompsMap + "/Najaar/Compdata.txt";
    const auto voor = tlm::LeesRegels(pad);
    ASSERT_TRUE(voor);
    ASSERT_EQ(v.cmbSPPR->currentText(), "4");
    // No button of the panel offers to undo.
    for (const QPushButton* k : v.Frame2->findChildren<QPushButton*>()) EXPECT_NE(k->text(), "Annuleren");
    EXPECT_EQ(v.cmdAnnul->text(), "Sluiten");
    EXPECT_TRUE(v.cmdAnnul->isVisible());
    ASSERT_NE(v.lblDirectOpgeslagen, nullptr);
    EXPECT_TRUE(v.lblDirectOpgeslagen->isVisible());
    EXPECT_EQ(v.lblDirectOpgeslagen->text(), "Elke wijziging hierboven wordt direct opgeslagen.");
    // The label stands whole above the buttons, clear of them.
    EXPECT_LE(v.lblDirectOpgeslagen->geometry().bottom(), v.cmdAnnul->geometry().top());
    EXPECT_GE(v.lblDirectOpgeslagen->width(), v.lblDirectOpgeslagen->sizeHint().width());
    // Six boards per round, chosen as a user chooses it: in the file at once.
    const int zes = v.cmbSPPR->findText("6");
    ASSERT_GE(zes, 0);
    v.cmbSPPR->setCurrentIndex(zes);
    emit v.cmbSPPR->activated(zes);
    const auto na = tlm::LeesRegels(pad);
    ASSERT_TRUE(na);
    EXPECT_NE(*na, *voor);
    t.env.meldingen.getoond.clear();
    v.cmdAnnul->click();
    EXPECT_FALSE(v.Frame2->isVisible());
    EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(tlm::LeesRegels(pad), na);  // "Sluiten" keeps what the panel stored
    ASSERT_TRUE(modComp::LeesCompdata(t.st, "Najaar"));
    EXPECT_EQ(t.st.Competitiedata.waarde(0, 6), "6");
}

// A competition file that names no boards per round, its folder read-only (a stick or share
// with read rights only): the set-up opens without a word and writes nothing, showing 4 boards
// a round; a number the user chooses is written at once and read back.
TEST(frmCompetitie, InstelpaneelZonderSpellenPerRondeSchrijftNietsBijHetOpenen) {
    CompVensterStaat t;
    const QString pad = t.st.CompsMap + "/Najaar/Compdata.txt";
    auto regels = tlm::LeesRegels(pad);
    ASSERT_TRUE(regels);
    ASSERT_EQ(regels->at(13), "\"4\"");
    (*regels)[13] = "\"\"";
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(regels->join("\r\n").toLatin1() + "\r\n");
    }
    const QStringList voor = tlm::toets::InhoudVan(t.map.path());
    {
        const tlm::toets::Onveranderbaar slot(t.st.CompsMap + "/Najaar");
        frmCompetitie v(t.st);
        v.show();
        QApplication::processEvents();
        v.cmdCompInst->click();
        ASSERT_TRUE(v.Frame2->isVisible());
        ASSERT_EQ(v.cmbComps->currentText(), "Najaar");
        EXPECT_EQ(v.cmbSPPR->currentText(), "4");
        EXPECT_TRUE(v.cmbSPPR->isEnabled());
        EXPECT_EQ(modComp::SpellenPerRonde(t.st), 4);
        v.cmdAnnul->click();
        EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(tlm::toets::InhoudVan(t.map.path()), voor);
    }
    // The folder writable again: choosing 6 is written, and read back.
    frmCompetitie v(t.st);
    v.cmdCompInst->click();
    EXPECT_EQ(v.cmbSPPR->currentText(), "4");
    const int zes = v.cmbSPPR->findText("6");
    ASSERT_GE(zes, 0);
    v.cmbSPPR->setCurrentIndex(zes);
    emit v.cmbSPPR->activated(zes);
    EXPECT_EQ(tlm::LeesRegels(pad)->at(13), "\"6\"");
    ASSERT_TRUE(modComp::LeesCompdata(t.st, "Najaar"));
    EXPECT_EQ(modComp::SpellenPerRonde(t.st), 6);
    frmCompetitie w(t.st);
    w.cmdCompInst->click();
    EXPECT_EQ(w.cmbSPPR->currentText(), "6");
}

TEST(frmCompetitie, InstellenNieuweCompetitieEnMeerZittingen) {
    CompVensterStaat t;
    frmCompetitie v(t.st);
    v.cmdCompInst_Click();
    EXPECT_TRUE(v.Frame2->isEnabled());
    EXPECT_EQ(v.cmbActComp->count(), 0);
    EXPECT_EQ(v.cmbSPPR->count(), 7);
    v.cmbComps_Click();
    EXPECT_EQ(v.cmbSPPR->count(), 7);
    EXPECT_EQ(v.cmbAantZit->currentText(), "3");
    v.cmbAantZit->setCurrentIndex(3);
    v.cmbAantZit_Click();
    EXPECT_FALSE(QDir(t.st.CompsMap + "/Najaar/Ronde-1/Zitting-4").exists());
    v.cmdOKCaanmaak_Click();
    EXPECT_TRUE(QDir(t.st.CompsMap + "/Najaar/Ronde-2/Zitting-4").exists());
    EXPECT_EQ(v.cmbActComp->count(), 1);
    EXPECT_EQ(v.lblZittingen->text(), "4");
    // A new competition through the set-up dialog.
    dlgCompOpzet d(t.st, 1, 1);
    d.txtCompNaam->setText(" Voorjaar 2027 ");
    EXPECT_TRUE(d.cmdOK->isEnabled());
    d.cmdOK_Click();
    EXPECT_EQ(d.NieuweNaam(), "Voorjaar_2027");
    EXPECT_TRUE(QFile::exists(t.st.CompsMap + "/Voorjaar_2027/Compdata.txt"));
    dlgCompOpzet d2(t.st, 1, 1);
    d2.txtCompNaam->setText("Voorjaar 2027");
    d2.cmdOK_Click();
    EXPECT_EQ(d2.NieuweNaam(), "");
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Deze Competitienaam 'Voorjaar_2027' bestaat al!\r\n\r\nKies een andere naam.");
}

// The set-up dialog asks for a letter the competition's files cannot hold before it makes
// anything ("Nee" back to the field with the name as typed, "Ja" the letters that look like
// it), and stores a date typed with dots as every other competition holds it.
TEST(frmCompetitie, NieuweCompetitieMetVreemdeLetterEnPuntdatum) {
    CompVensterStaat t;
    {
        dlgCompOpzet d(t.st, 1, 1);
        d.txtCompNaam->setText("Najaar Łódź");
        d.txtCompDatum->setText("1.3.2027");
        t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
        d.cmdOK_Click();
        EXPECT_EQ(d.NieuweNaam(), "");
        EXPECT_EQ(d.txtCompNaam->text(), "Najaar Łódź");
        ASSERT_FALSE(t.env.meldingen.teksten().isEmpty());
        EXPECT_TRUE(t.env.meldingen.teksten().last().contains("'Ł' wordt 'L'")) << t.env.meldingen.teksten().last().toStdString();
        EXPECT_FALSE(QDir(t.st.CompsMap + "/Najaar_Lódz").exists());
    }
    dlgCompOpzet d(t.st, 1, 1);
    d.txtCompNaam->setText("Najaar Łódź");
    d.txtCompDatum->setText("1.3.2027");
    t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    d.cmdOK_Click();
    EXPECT_EQ(d.NieuweNaam(), "Najaar_Lódz");
    ASSERT_TRUE(modComp::LeesCompdata(t.st, "Najaar_Lódz"));
    EXPECT_EQ(t.st.Competitiedata(0, 2), "01-03-2027");
}

// A competition of a schema with a long name: the summary and the set-up panel show the
// name and rounds whole, within their labels, and no codes.
TEST(frmCompetitie, LangeSchemanaamHeel) {
    CompVensterStaat t;
    const QString naam = "MultiLijn_Mitchell_OW_slaat_over_na_ronde_5, 7-ronden";
    modComp::VulCompetitiedata(t.st, "Lang", "01-10-2026", naam + QString(35, u' ') + "0408-00000408-07", 1, 1);
    ASSERT_TRUE(modComp::MaakCompetitie(t.st, "Lang"));
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Lang", 1, 1));
    t.st.ActieveCompetitie = "Lang";
    frmCompetitie v(t.st);
    v.show();
    const auto past = [](QLabel* l) {
        const QFontMetrics m(l->font());
        const QRect r = m.boundingRect(QRect(0, 0, l->contentsRect().width(), 100000), Qt::TextWordWrap, l->text());
        return r.width() <= l->contentsRect().width() && r.height() <= l->contentsRect().height();
    };
    ASSERT_EQ(v.cmbActComp->currentText(), "Lang");
    EXPECT_EQ(v.lblSchema->text(), naam);
    EXPECT_TRUE(past(v.lblSchema)) << v.lblSchema->font().pointSizeF();
    v.cmdCompInst_Click();
    v.cmbComps->setCurrentIndex(v.cmbComps->findText("Lang"));
    v.cmbComps_Click();
    EXPECT_EQ(v.lblSchemasoort->text(), naam);
    EXPECT_TRUE(past(v.lblSchemasoort)) << v.lblSchemasoort->font().pointSizeF();
    // A short name again in the label's own font, without a tool tip.
    v.cmbComps->setCurrentIndex(v.cmbComps->findText("Najaar"));
    v.cmbComps_Click();
    EXPECT_EQ(v.lblSchemasoort->text(), "Mitchell MULTI, 7-ronden");
    EXPECT_EQ(v.lblSchemasoort->font(), v.lblCompDatum->font());
    EXPECT_TRUE(v.lblSchemasoort->toolTip().isEmpty());
}

// The set-up dialog refuses a date that is no date, and a name with a quote with the list of
// refused letters that holds the quote; neither makes a folder.
TEST(frmCompetitie, NieuweCompetitieWeigertGeenDatumEnAanhalingsteken) {
    CompVensterStaat t;
    dlgCompOpzet d(t.st, 1, 1);
    EXPECT_TRUE(d.Label1->text().endsWith(".,~/:+\\|{}\"")) << d.Label1->text().toStdString();
    d.txtCompNaam->setText("Winter");
    d.txtCompDatum->setText("morgen");
    d.cmdOK_Click();
    EXPECT_EQ(d.NieuweNaam(), "");
    EXPECT_EQ(t.env.meldingen.teksten().last(),
              "'morgen' is geen datum.\r\nGeef de datum van de competitie als dag-maand-jaar, bijvoorbeeld 01-09-2026.");
    EXPECT_FALSE(QDir(t.st.CompsMap + "/Winter").exists());
    d.txtCompNaam->setText("Win\"ter");
    d.txtCompDatum->setText("01-10-2026");
    d.cmdOK_Click();
    EXPECT_EQ(d.NieuweNaam(), "");
    EXPECT_EQ(t.env.meldingen.teksten().last(), "De letters '.,~/:+\\|{}\"' zijn niet toegestaan in de competitienaam "
                                                "(Win\"ter).\r\n\r\nKies een andere naam.");
    EXPECT_EQ(QDir(t.st.CompsMap).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Najaar"});
    // A date typed short is taken, without its outer blanks, in the files' own form.
    d.txtCompNaam->setText("Winter");
    d.txtCompDatum->setText(" 1-10-2026 ");
    d.cmdOK_Click();
    ASSERT_EQ(d.NieuweNaam(), "Winter");
    ASSERT_TRUE(modComp::LeesCompdata(t.st, "Winter"));
    EXPECT_EQ(t.st.Competitiedata(0, 2), "01-10-2026");
}

// Both views of the window on the screen: the board and the set-up panel (the window check
// looks at whichever is shown when the window closes).
TEST(frmCompetitie, BordEnInstelpaneelOpHetScherm) {
    CompVensterStaat t;
    for (bool instellen : {false, true}) {
        frmCompetitie v(t.st);
        v.show();
        if (instellen) v.cmdCompInst_Click();
        const std::vector<QWidget*> knoppen =
            instellen ? std::vector<QWidget*>{v.cmdCompNieuw, v.cmbAantRO, v.cmbSPPR, v.cmdOKCaanmaak}
                      : std::vector<QWidget*>{v.cmdToonRoZi, v.cmdToonIndeelknoppen, v.cmdCompInst, v.cmdAkkoord};
        for (QWidget* w : knoppen) {
            ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
            EXPECT_EQ(v.childAt(w->mapTo(&v, w->rect().center())), w) << w->objectName().toStdString();
        }
        const QByteArray png = qgetenv("COMP_SCHERMAFDRUKKEN");
        if (!png.isEmpty()) v.grab().save(QString::fromLocal8Bit(png) + (instellen ? "/frmCompetitie_instellen.png" : "/frmCompetitie.png"));
        v.close();
    }
}

// A competition file that holds fewer values than a competition has (the demo once shipped
// one with 5): the windows say so with the file and the line, set nothing from it and write
// nothing to it; the competition can still be removed.
TEST(frmCompetitie, KortCompetitiebestandWordtGeweigerd) {
    CompVensterStaat t;
    QDir().mkpath(t.st.CompsMap + "/Kort");
    const QByteArray kort =
        "\"Ranking competitie\",\"01-12-2026\",\"\",\"\",\"\",\"\",\"\",5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    const QString pad = t.st.CompsMap + "/Kort/Compdata.txt";
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, kort));
    const auto bytes = [&] {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    frmCompetitie v(t.st);
    v.show();
    ASSERT_EQ(v.cmbActComp->count(), 2);
    EXPECT_EQ(v.cmbActComp->currentText(), "Kort");  // the newest first
    const QString melding = t.env.meldingen.teksten().value(0);
    EXPECT_TRUE(melding.contains("Compdata.txt, regel 1:") && melding.contains("er staan 5 competitiegegevens")) << melding.toStdString();
    EXPECT_EQ(v.lblRonden->text(), "...");
    EXPECT_FALSE(v.cmdToonRoZi->isEnabled());
    EXPECT_FALSE(v.Pa->isVisible());
    EXPECT_LE(v.cmdZ1.size(), 1u);  // no board built
    // The set-up panel: nothing can be changed or written; removal is still allowed.
    v.cmdCompInst_Click();
    ASSERT_EQ(v.cmbComps->currentText(), "Kort");
    for (QWidget* w : std::initializer_list<QWidget*>{v.cmbAantRO, v.cmbAantZit, v.cmbSPPR, v.chkCompTI, v.chkButlerComp})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    v.cmbSppr_Click();
    v.chkCompTI_Click();
    v.cmbAantRO->setCurrentIndex(3);
    v.cmbAantRo_Click();
    v.cmdOKCaanmaak_Click();
    EXPECT_EQ(bytes(), kort);
    EXPECT_FALSE(QDir(t.st.CompsMap + "/Kort/Ronde-1").exists());
    // The other competition reads as before.
    v.cmdCompInst_Click();
    v.cmbComps->setCurrentIndex(v.cmbComps->findText("Najaar"));
    v.cmbComps_Click();
    EXPECT_TRUE(v.cmbAantRO->isEnabled());
    EXPECT_EQ(v.lblCompDatum->text(), "01-09-2026");
    v.cmbComps->setCurrentIndex(v.cmbComps->findText("Kort"));
    v.cmbComps_Click();
    EXPECT_TRUE(v.chkVerwComp->isEnabled());
    v.chkVerwComp->click();
    v.cmdCompVerwijderen_Click();
    EXPECT_FALSE(QFile::exists(pad));
    v.cmdAnnul_Click();
    EXPECT_EQ(v.cmbActComp->count(), 1);
    v.close();
}

// A new competition on the demo club's schemas: the multi-line schemas are offered, both
// schema windows open from their buttons, and the competition's line A gets its schema.
TEST(frmCompetitie, NieuweCompetitieKrijgtEenMultiSchema) {
    talmoro::TestStaat t;
    t.st.CompsMap = t.pad("Comps");
    QDir().mkpath(t.st.CompsMap);
    t.st.SchemaBestand = QStringLiteral(TLM_BRONMAP "/demo/club/Schemas.txt");
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaIndex(t.st));
    dlgCompOpzet d(t.st, 1, 2);
    QStringList getoond;
    d.toonModaal = [&](QDialog& w) {
        w.show();
        getoond << w.objectName();
        w.close();
    };
    d.show();
    ASSERT_EQ(d.cmbSchemas->count(), 2);
    // The list shows the name and rounds; the choice keeps its codes.
    EXPECT_EQ(d.cmbSchemas->itemText(0), "MultiLijn, 6-ronden");
    EXPECT_EQ(d.cmbSchemas->itemText(1), "MultiLijn, 7-ronden");
    EXPECT_EQ(d.cmbSchemas->itemData(0).toString(), "MultiLijn, 6-ronden" + QString(35, u' ') + "0308-00000308-06");
    EXPECT_EQ(d.cmbSchemas->itemData(1).toString(), "MultiLijn, 7-ronden" + QString(35, u' ') + "0408-00000408-07");
    EXPECT_EQ(d.cmbSchemas->currentIndex(), 0);
    for (QPushButton* k : {d.Command2, d.Command1}) {
        ASSERT_TRUE(k->isVisible());
        EXPECT_EQ(d.childAt(k->geometry().center()), k) << k->text().toStdString();
        k->click();
    }
    EXPECT_EQ(getoond, QStringList({"frmSchemaUitleg", "diaBekijkSchemas"}));
    d.txtCompNaam->setText("Winter");
    d.cmdOK_Click();
    ASSERT_EQ(d.NieuweNaam(), "Winter");
    EXPECT_EQ(t.st.Competitiedata.waarde(0, 5), "MultiLijn, 6-ronden" + QString(35, u' ') + "0308-00000308-06");
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Winter", 1, 2));
    t.st.ZitdataBestand = t.st.CompsMap + "/Winter/Ronde-1/Zitting-2/Zitdata.txt";
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    EXPECT_EQ(t.st.LijnTabel.waarde(1, 3), "12");
    EXPECT_EQ(t.st.LijnTabel.waarde(1, 12), "312");  // MultiLijn for 12 pairs in 6 rounds
    EXPECT_EQ(t.st.LijnTabel.waarde(1, 5), "6");
    EXPECT_EQ(t.st.LijnTabel.waarde(1, 4), "24");
    EXPECT_EQ(t.st.LijnTabel.waarde(1, 13), "06");
}

// The demo club's competitions in a folder of the test's own, with a copy of Demo_najaar of
// the same shape, "Najaar_kopie", made later and so listed first.
void KopieerDemoComps(talmoro::TestStaat& t, bool metKopie) {
    const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club/Comps");
    QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = QDir(bron).relativeFilePath(f);
        QStringList doelen{t.pad("Comps/" + rel)};
        if (metKopie && rel.startsWith("Demo_najaar/")) doelen << t.pad("Comps/Najaar_kopie/" + rel.mid(12));
        for (const QString& doel : doelen) {
            QDir().mkpath(QFileInfo(doel).path());
            ASSERT_TRUE(QFile::copy(f, doel));
            QFile(doel).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    t.st.CompsMap = t.pad("Comps");
    t.st.MappenBestand = t.pad("Mappen.ini");
    if (!metKopie) return;
    const QString pad = t.pad("Comps/Najaar_kopie/Compdata.txt");
    auto regels = *tlm::LeesRegels(pad);
    regels[0] = regels[8] = "\"Najaar_kopie\"";
    regels[1] = regels[9] = "\"02-12-2026\"";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, regels));
}

// The session the state names, and the session of Mappen.ini and of the lock, as one text each.
QStringList GenoemdeZittingen(talmoro::TestStaat& t) {
    const auto mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value_or(QStringList());
    const auto waarde = [&](const QString& sleutel) {
        const QStringList r = mappen.filter(QRegularExpression("^" + sleutel + "="));
        return r.isEmpty() ? QString() : r[0].mid(sleutel.size() + 1);
    };
    return {t.st.ActieveCompetitie + QStringLiteral("/Ronde-%1/Zitting-%2").arg(t.st.ActCompRonde).arg(t.st.ActCompZitting),
            waarde("ActCom") + "/Ronde-" + waarde("ActCRo") + "/Zitting-" + waarde("ActCZi"),
            QDir(t.st.CompsMap).relativeFilePath(t.st.ZittingSlot.map()),
            QDir(t.st.CompsMap).relativeFilePath(QFileInfo(t.st.ContractenBestand).path())};
}

// Two competitions of the same shape. A session chosen in the one stays the choice only while
// the list shows that one: after the set-up panel (which lists the newest first) or another
// choice in the list, "Akkoord" asks for a session and opens nothing; a session chosen anew is
// the one the state, Mappen.ini, the lock and the paths name.
TEST(frmCompetitie, AkkoordOpentDeGekozenZittingOfGeen) {
    for (const bool viaPaneel : {true, false}) {
        SCOPED_TRACE(viaPaneel ? "instelpaneel" : "lijst");
        talmoro::TestStaat t;
        KopieerDemoComps(t, true);
        t.st.ActieveCompetitie = "Demo_najaar";
        frmCompetitie v(t.st);
        ASSERT_EQ(v.cmbActComp->itemText(0), "Najaar_kopie");
        ASSERT_EQ(v.cmbActComp->currentText(), "Demo_najaar");
        v.cmdZ1_Click(3);
        ASSERT_EQ(v.lblStatus->text(), "Gekozen: Ronde 1,  Zitting 3");
        const QStringList gekozen(4, "Demo_najaar/Ronde-1/Zitting-3");
        ASSERT_EQ(GenoemdeZittingen(t), gekozen);
        if (viaPaneel) {
            v.cmdCompInst_Click();
            v.cmdAnnul_Click();
        } else {
            v.cmbActComp->setCurrentIndex(0);
            v.cmbActComp_Click();
        }
        ASSERT_EQ(v.cmbActComp->currentText(), "Najaar_kopie");
        EXPECT_EQ(v.lblStatus->text(), "Nog geen zitting gekozen.");
        // "Akkoord" opens no session of the copy: off, or the question for a session.
        if (v.cmdAkkoord->isEnabled()) {
            v.cmdAkkoord_Click();
            EXPECT_EQ(t.env.meldingen.teksten().last(), "U moet nog een zitting kiezen!");
        }
        EXPECT_FALSE(v.GekozenMetAkkoord());
        EXPECT_EQ(v.result(), 0);
        // The state, Mappen.ini and the paths still name the one session chosen; its lock went
        // with the choice, so that another program may take it.
        const QStringList genoemd = GenoemdeZittingen(t);
        EXPECT_EQ(genoemd.value(0), gekozen.value(0));
        EXPECT_EQ(genoemd.value(1), gekozen.value(1));
        EXPECT_EQ(genoemd.value(3), gekozen.value(3));
        EXPECT_TRUE(t.st.ZittingSlot.map().isEmpty());
        EXPECT_FALSE(QFile::exists(t.pad("Comps/Demo_najaar/Ronde-1/Zitting-3/.TLMactief.lock")));
        EXPECT_FALSE(QFile::exists(t.pad("Comps/Najaar_kopie/Ronde-1/Zitting-3/.TLMactief.lock")));
        // Back on the first competition without a new choice: still no session to take.
        if (!viaPaneel) {
            v.cmbActComp->setCurrentIndex(v.cmbActComp->findText("Demo_najaar"));
            v.cmbActComp_Click();
            v.cmdToonRoZi_Click();
            v.cmdAkkoord_Click();
            EXPECT_FALSE(v.GekozenMetAkkoord());
            v.cmbActComp->setCurrentIndex(0);
            v.cmbActComp_Click();
        }
        // A session of the copy chosen on its board.
        v.cmdToonRoZi_Click();
        v.cmdZ1_Click(5);
        v.cmdAkkoord_Click();
        EXPECT_TRUE(v.GekozenMetAkkoord());
        EXPECT_EQ(GenoemdeZittingen(t), QStringList(4, "Najaar_kopie/Ronde-2/Zitting-2"));
        EXPECT_TRUE(QFile::exists(t.pad("Comps/Najaar_kopie/Ronde-2/Zitting-2/.TLMactief.lock")));
        EXPECT_FALSE(QFile::exists(t.pad("Comps/Demo_najaar/Ronde-1/Zitting-3/.TLMactief.lock")));
    }
}

// A session chosen in one competition, then one of another competition: "Akkoord" reads the
// pairs of the session chosen, sized by that session's own line table, without a word.
TEST(frmCompetitie, AkkoordNaEenAndereCompetitieLeestDeParenZonderFout) {
    talmoro::TestStaat t;
    KopieerDemoComps(t, false);
    t.st.ActieveCompetitie = "Demo_najaar";
    frmCompetitie v(t.st);
    v.cmdToonRoZi_Click();
    v.cmdZ1_Click(4);  // round 2, session 1 of Demo_najaar (three sessions a round)
    ASSERT_EQ(v.lblStatus->text(), "Gekozen: Ronde 2,  Zitting 1");
    v.cmbActComp->setCurrentIndex(v.cmbActComp->findText("Demo Voorjaarscompetitie"));
    v.cmbActComp_Click();
    v.cmdToonRoZi_Click();
    v.cmdZ1_Click(4);  // round 2, session 2 of the spring competition (two a round)
    ASSERT_EQ(v.lblStatus->text(), "Gekozen: Ronde 2,  Zitting 2");
    t.env.meldingen.getoond.clear();
    v.cmdAkkoord_Click();
    EXPECT_EQ(t.env.meldingen.teksten().size(), 0) << t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(v.GekozenMetAkkoord());
    // Every pair of the session is placed.
    EXPECT_TRUE(modZitDefaults::OntbrekendeParen(t.st).isEmpty()) << modZitDefaults::OntbrekendeParen(t.st).toStdString();
}

// The bytes of every file of a folder tree, by relative path.
std::map<QString, QByteArray> Boom(const QString& map) {
    std::map<QString, QByteArray> r;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile b(f);
        r[QDir(map).relativeFilePath(f)] = b.open(QIODevice::ReadOnly) ? b.readAll() : QByteArray("?");
    }
    return r;
}

// Demo_najaar set up with 2 sessions a round instead of 3: the question names round 1's
// session 3 with its contracts and result; "Nee" keeps every file of the competition and the
// number 3. Deleting the whole competition names every played session; "Nee" keeps it too.
TEST(frmCompetitie, MinderZittingenGenoemdEnNeeHoudtZe) {
    talmoro::TestStaat t;
    KopieerDemoComps(t, false);
    t.st.ActieveCompetitie = "Demo_najaar";
    const QString comp = t.pad("Comps/Demo_najaar");
    const auto voor = Boom(comp);
    frmCompetitie v(t.st);
    v.cmdCompInst_Click();
    v.cmbComps->setCurrentIndex(v.cmbComps->findText("Demo_najaar"));
    v.cmbComps_Click();
    ASSERT_EQ(v.cmbAantZit->currentText(), "3");
    t.env.meldingen.getoond.clear();
    t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    v.cmbAantZit->setCurrentIndex(1);
    v.cmbAantZit_Click();
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    const auto& vraag = t.env.meldingen.getoond[0];
    EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_EQ(vraag.tekst, "Let op!\r\nU gaat het aantal zittingen verminderen.\r\nAls een competitie-zitting verwijderd wordt "
                           "dan wordt die zitting in alle competitie-rondes volledig verwijderd!\r\n\r\nDeze zitting bevat "
                           "contracten of een uitslag; die gaan dan verloren:\r\n   Ronde-1 Zitting-3: contracten en een uitslag"
                           "\r\n\r\nWilt u deze zitting echt verwijderen?");
    EXPECT_EQ(v.cmbAantZit->currentText(), "3");
    EXPECT_EQ(Boom(comp), voor);
    // Enter answers "Nee" as well.
    t.env.meldingen.alsEnter = true;
    v.cmbAantZit->setCurrentIndex(1);
    v.cmbAantZit_Click();
    EXPECT_EQ(v.cmbAantZit->currentText(), "3");
    EXPECT_EQ(Boom(comp), voor);
    t.env.meldingen.alsEnter = false;
    // The whole competition.
    t.env.meldingen.getoond.clear();
    t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    v.chkVerwComp->click();
    v.cmdCompVerwijderen_Click();
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    const QString tekst = t.env.meldingen.getoond[0].tekst;
    EXPECT_TRUE(tekst.startsWith("Weet u zeker dat u competitie 'Demo_najaar' volledig wil verwijderen?\r\n\r\n")) << tekst.toStdString();
    for (const char* zitting : {"Ronde-1 Zitting-1: contracten en een uitslag", "Ronde-1 Zitting-2: contracten en een uitslag",
                                "Ronde-1 Zitting-3: contracten en een uitslag"})
        EXPECT_TRUE(tekst.contains(QStringLiteral("\r\n   ") + zitting + "\r\n")) << zitting << "\n" << tekst.toStdString();
    EXPECT_EQ(Boom(comp), voor);
    // "Ja" to fewer sessions: session 3 of both rounds goes, the others stay.
    t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    v.cmbAantZit->setCurrentIndex(1);
    v.cmbAantZit_Click();
    EXPECT_FALSE(QDir(comp + "/Ronde-1/Zitting-3").exists());
    EXPECT_FALSE(QDir(comp + "/Ronde-2/Zitting-3").exists());
    EXPECT_TRUE(QFile::exists(comp + "/Ronde-1/Zitting-1/HandCtr.txt"));
    ASSERT_TRUE(modComp::LeesCompdata(t.st, "Demo_najaar"));
    EXPECT_EQ(t.st.Competitiedata(0, 4), "2");
}

// Choosing the same competition in the list again keeps the session chosen on its board.
TEST(frmCompetitie, ZelfdeCompetitieHoudtDeKeuze) {
    talmoro::TestStaat t;
    KopieerDemoComps(t, true);
    t.st.ActieveCompetitie = "Demo_najaar";
    frmCompetitie v(t.st);
    v.cmdZ1_Click(3);
    v.cmbActComp_Click();
    EXPECT_EQ(v.lblStatus->text(), "Gekozen: Ronde 1,  Zitting 3");
    v.cmdAkkoord_Click();
    EXPECT_TRUE(v.GekozenMetAkkoord());
    EXPECT_EQ(GenoemdeZittingen(t), QStringList(4, "Demo_najaar/Ronde-1/Zitting-3"));
}

// The demo club's competitions, copied to a folder of the test's own.
TEST(frmCompetitie, DemoClubNajaar) {
    talmoro::TestStaat t;
    const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club/Comps");
    QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString doel = t.pad("Comps/" + QDir(bron).relativeFilePath(f));
        QDir().mkpath(QFileInfo(doel).path());
        ASSERT_TRUE(QFile::copy(f, doel));
    }
    t.st.CompsMap = t.pad("Comps");
    t.st.MappenBestand = t.pad("Mappen.ini");
    t.st.ActieveCompetitie = "Demo_najaar";
    frmCompetitie v(t.st);
    EXPECT_GE(v.cmbActComp->findText("Demo_najaar"), 0);
    EXPECT_EQ(v.cmbActComp->currentText(), "Demo_najaar");
    EXPECT_EQ(v.lblRonden->text(), "2");
    EXPECT_EQ(v.lblZittingen->text(), "3");
    ASSERT_EQ(v.cmdZ1.size(), 7u);
    EXPECT_EQ(v.cmdZ1[1]->text(), "Zitting-1 AF");
    EXPECT_EQ(v.cmdZ1[3]->text(), "Kies Zitting-3");
    v.cmdZ1_Click(3);
    EXPECT_EQ(t.st.LijnTabel.waarde(2, 3), "8");
    const QByteArray png = qgetenv("COMP_SCHERMAFDRUK");
    if (!png.isEmpty()) {
        v.show();
        v.grab().save(QString::fromLocal8Bit(png));
    }
}

// The demo competition copied as "Kapot" with 9 rounds and 9 sessions in values 3 and 4 but
// the bounds line 2,3,5: the file is refused, named with its line, and no board is built
// whose buttons would write past the table.
TEST(frmCompetitie, RondesEnZittingenBovenDeTabelWordenGeweigerd) {
    talmoro::TestStaat t;
    const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club/Comps/Demo_najaar");
    QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString doel = t.pad("Comps/Kapot/" + QDir(bron).relativeFilePath(f));
        QDir().mkpath(QFileInfo(doel).path());
        ASSERT_TRUE(QFile::copy(f, doel));
        QFile(doel).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString pad = t.pad("Comps/Kapot/Compdata.txt");
    auto regels = *tlm::LeesRegels(pad);
    regels[0] = regels[8] = "\"Kapot\"";
    regels[1] = regels[9] = "\"01-10-2026\"";
    regels[10] = regels[11] = "\"9\"";
    ASSERT_EQ(regels[23], "2,3,5");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, regels));
    const QByteArray voor = tlm::LeesTekstBestand(pad)->toLatin1();
    t.st.CompsMap = t.pad("Comps");
    t.st.MappenBestand = t.pad("Mappen.ini");
    t.st.ActieveCompetitie = "Kapot";
    frmCompetitie v(t.st);
    const QStringList m = t.env.meldingen.teksten();
    ASSERT_EQ(m.size(), 1) << m.join(" | ").toStdString();
    EXPECT_TRUE(m[0].contains("Compdata.txt, regel 11:")) << m[0].toStdString();
    EXPECT_TRUE(m[0].contains("het aantal rondes (9) past niet bij de grenzen van de zittingentabel op regel 24 (2,3,5)"))
        << m[0].toStdString();
    EXPECT_LE(v.cmdZ1.size(), 1u);   // no buttons (at most the hidden template)
    EXPECT_FALSE(v.cmdToonIndeelknoppen->isEnabled());
    v.cmdToonIndeelknoppen->click();
    EXPECT_LE(v.chkAf.size(), 1u);
    EXPECT_EQ(tlm::LeesTekstBestand(pad)->toLatin1(), voor);
}

// Values 3 and 4 larger than the table in memory all the same: the board has buttons only
// for the sessions the table holds, and "AF" of round 1 session 3 marks that session, not
// one of the next round.
TEST(frmCompetitie, KnoppenAlleenVoorZittingenVanDeTabel) {
    CompVensterStaat t;
    frmCompetitie v(t.st);
    ASSERT_TRUE(modComp::ZetCompWaarde(t.st, 3, "9"));
    ASSERT_TRUE(modComp::ZetCompWaarde(t.st, 4, "9"));
    v.cmdToonRoZi_Click();
    ASSERT_EQ(v.cmdZ1.size(), 7u);   // 2 rounds of 3 sessions, as the table holds
    ASSERT_EQ(v.chkAf.size(), 7u);
    v.cmdToonIndeelknoppen_Click();
    v.chkAf[3]->setChecked(true);
    v.chkAf_Click(3);
    EXPECT_EQ(t.st.CompZittingTabel(1, 3, 3), "1");
    EXPECT_EQ(t.st.CompZittingTabel(2, 1, 3), "");
}

// The competition lists are light yellow; their chosen entry reads dark on light or light on
// dark, never white on light yellow.
TEST(frmCompetitie, GekozenRegelVanDeLijstIsLeesbaar) {
    CompVensterStaat t;
    modComp::VulCompetitiedata(t.st, "Voorjaar", "01-03-2027", "Mitchell MULTI, 7-ronden" + QString(35, u' ') + "0009-00000009-07", 1, 1);
    ASSERT_TRUE(modComp::MaakCompetitie(t.st, "Voorjaar"));
    frmCompetitie v(t.st);
    v.show();
    ASSERT_GE(v.cmbActComp->count(), 2);
    v.cmbActComp->showPopup();
    QApplication::processEvents();
    QAbstractItemView* lijst = v.cmbActComp->view();
    ASSERT_TRUE(lijst->isVisible());
    const QModelIndex gekozen = lijst->currentIndex();
    ASSERT_TRUE(gekozen.isValid());
    const QRect rij = lijst->visualRect(gekozen);
    const QImage beeld = lijst->viewport()->grab().toImage();
    // The two colours of the row: the most frequent (the background) and the one farthest
    // from it in lightness (the letters).
    QMap<QRgb, int> tel;
    for (int y = rij.top() + 1; y < rij.bottom(); ++y)
        for (int x = rij.left() + 1; x < rij.right(); ++x) ++tel[beeld.pixel(x, y)];
    ASSERT_FALSE(tel.isEmpty());
    QRgb achter = tel.firstKey();
    for (auto i = tel.cbegin(); i != tel.cend(); ++i)
        if (i.value() > tel[achter]) achter = i.key();
    const int licht = QColor(achter).lightness();
    int verschil = 0;
    for (auto i = tel.cbegin(); i != tel.cend(); ++i) verschil = std::max(verschil, std::abs(QColor(i.key()).lightness() - licht));
    EXPECT_GT(verschil, 150) << "achtergrond " << QColor(achter).name().toStdString();
    // The chosen row stands out from the other rows: its background is not theirs.
    const QModelIndex ander = lijst->model()->index(gekozen.row() == 0 ? 1 : 0, 0);
    const QRect andereRij = lijst->visualRect(ander);
    QMap<QRgb, int> telAnder;
    for (int y = andereRij.top() + 1; y < andereRij.bottom(); ++y)
        for (int x = andereRij.left() + 1; x < andereRij.right(); ++x) ++telAnder[beeld.pixel(x, y)];
    QRgb achterAnder = telAnder.firstKey();
    for (auto i = telAnder.cbegin(); i != telAnder.cend(); ++i)
        if (i.value() > telAnder[achterAnder]) achterAnder = i.key();
    EXPECT_GT(std::abs(QColor(achter).lightness() - QColor(achterAnder).lightness()), 100)
        << "gekozen " << QColor(achter).name().toStdString() << ", andere " << QColor(achterAnder).name().toStdString();
    v.cmbActComp->hidePopup();
}

}  // namespace


// Answers the session-kind question with `keuze`; the import window chooses `database`.
struct KeuzeOpener : talmoro::Vensteropener {
    KeuzeOpener(talmoro::TestStaat& t, int keuze, QString database)
        : Vensteropener(t.env.meldingen), st(t.st), keuze(keuze), database(std::move(database)) {}
    bool open(const QString& naam, talmoro::Wijze) override {
        geopend << naam;
        if (naam == u"diaBWScompzitting") st.BWSkeuze = keuze;
        if (naam == u"frmBWSzitting" && !database.isEmpty()) {
            // As the import window leaves a session: its database path and its own schemas.
            st.BWSbestand = database;
            EXPECT_TRUE(tlm::SchrijfRegelsAtomair(tlm::PadIn(st.ZittingPad, "BWSpad.txt"), {"\"" + database + "\""}));
            EXPECT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"),
                                    tlm::PadIn(st.ZittingPad, "Schemas.txt")));
            st.BWSbestand = "(gekozen)";  // the path itself comes back from BWSpad.txt
            geimporteerd = true;
        } else if (naam == u"frmBWSzitting") {
            st.BWSbestand.clear();
        }
        return true;
    }
    talmoro::Staat& st;
    int keuze;
    QString database;
    QStringList geopend;
    bool geimporteerd = false;
};

TEST(frmCompetitie, ZittingsknopVraagtDeSoortZitting) {
    // Round 1, session 1 is button 1 of the seating column; `bws` marks it as imported
    // from a terminal database, `contracten` gives it a contracts file.
    struct Geval {
        int keuze;
        bool bws;
        bool contracten;
        QString database;
        QStringList geopend;
        bool seatora;
        bool opnieuw;       // the session folder was made anew
        bool waarschuwing;  // the contracts warning
        bool leeg = false;  // the contracts file holds only the empty records of the contract entry
    };
    const Geval gevallen[] = {
        {0, false, false, "", {"diaBWScompzitting"}, false, false, false},
        {3, false, true, "", {"diaBWScompzitting"}, false, false, false},
        {3, true, true, "", {"diaBWScompzitting"}, true, false, true},
        {1, false, true, "", {"diaBWScompzitting"}, true, false, true},
        {1, false, true, "", {"diaBWScompzitting"}, true, false, false, true},
        {1, true, true, "", {"diaBWScompzitting"}, true, true, false},
        {2, false, false, "", {"diaBWScompzitting", "frmBWSzitting"}, false, false, false},
        {2, true, true, "/x/v1.bws", {"diaBWScompzitting", "frmBWSzitting"}, true, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "keuze " << g.keuze << " bws " << g.bws << " leeg " << g.leeg);
        CompVensterStaat t;
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        const QString zm = t.pad("Comps/Najaar/Ronde-1/Zitting-1");
        modCompBord::KiesZitting(t.st, "Najaar", 1, 1);
        ASSERT_TRUE(modHoofdvenster::MaakPaden(t.st, QString()));
        ASSERT_TRUE(modZitData::LeesZitdata(t.st));
        t.st.LijnTabel(1, 9) = g.bws ? "1" : "0";
        ASSERT_TRUE(QDir(zm).exists());
        t.st.ZittingPad = zm;
        ASSERT_TRUE(modZitData::SchrijfZitdata(t.st));
        if (g.contracten)
            ASSERT_TRUE(tlm::SchrijfAtomair(zm + "/HandCtr.txt", g.leeg ? R"("1","1","1","1","8","1","1","","","","","","")" "\r\n"
                                                                        : R"("1","1","1","1","8","1","1","N","3","N","","C","")" "\r\n"));
        const int meldingen = t.env.meldingen.teksten().size();

        frmCompetitie v(t.st);
        KeuzeOpener opener(t, g.keuze, g.database);
        v.zetOpener(&opener);
        v.cmdZ_Click(1);

        EXPECT_EQ(opener.geopend, g.geopend);
        EXPECT_EQ(t.env.processen.starts.size(), g.seatora ? 1u : 0u);
        if (g.seatora && !t.env.processen.starts.empty())
            EXPECT_TRUE(t.env.processen.starts[0].programma.endsWith("Seatora"));
        EXPECT_EQ(QFile::exists(zm + "/HandCtr.txt"), g.contracten && !g.opnieuw);
        if (g.opnieuw) EXPECT_EQ(t.st.BWSimportZitting, 0);
        if (opener.geimporteerd) {
            // After an import the session's own schema file and database path are in use.
            EXPECT_EQ(t.st.BWSimportZitting, 1);
            EXPECT_EQ(t.st.BWSbestand, g.database);
            EXPECT_EQ(QFileInfo(t.st.SchemaBestand).absoluteFilePath(), QFileInfo(zm + "/Schemas.txt").absoluteFilePath());
        }
        QStringList nieuw = t.env.meldingen.teksten().mid(meldingen);
        if (g.opnieuw && g.contracten) {
            // The session made anew loses its contracts: the question names it (answered "Ja").
            ASSERT_FALSE(nieuw.isEmpty());
            EXPECT_EQ(nieuw[0], "De zitting 'Najaar Ro-1 Zit-1' wordt verwijderd en als gewone zitting opnieuw aangemaakt.\r\n\r\n"
                                "Deze zitting bevat contracten of een uitslag; die gaan dan verloren:\r\n"
                                "   Ronde-1 Zitting-1: contracten\r\n\r\nWilt u deze zitting echt verwijderen?");
            nieuw.removeFirst();
        }
        EXPECT_EQ(nieuw.size() == 1 && nieuw[0].startsWith("LET OP:"), g.waarschuwing) << nieuw.join(" | ").toStdString();
        if (!g.waarschuwing) EXPECT_TRUE(nieuw.isEmpty()) << nieuw.join(" | ").toStdString();
        if (g.leeg) EXPECT_EQ(t.st.WijzigenOk, 1);   // the seating may still change
    }
}

// A session imported from a terminal database, with contracts, seated by hand instead: "Nee"
// to the question that names it keeps the session whole and starts no seating.
TEST(frmCompetitie, OpnieuwAanmakenNeeHoudtDeContracten) {
    CompVensterStaat t;
    const QString zm = t.pad("Comps/Najaar/Ronde-1/Zitting-1");
    modCompBord::KiesZitting(t.st, "Najaar", 1, 1);
    ASSERT_TRUE(modHoofdvenster::MaakPaden(t.st, QString()));
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    t.st.LijnTabel(1, 9) = "1";
    t.st.ZittingPad = zm;
    ASSERT_TRUE(modZitData::SchrijfZitdata(t.st));
    ASSERT_TRUE(tlm::SchrijfAtomair(zm + "/HandCtr.txt", R"("1","1","1","1","8","1","1","N","3","N","","C","")" "\r\n"));
    ASSERT_TRUE(tlm::SchrijfAtomair(zm + "/PercZit-1.txt", R"("1","1","A1","1 - 2","55","21","0")" "\r\n"));
    const auto voor = Boom(zm);
    frmCompetitie v(t.st);
    KeuzeOpener opener(t, 1, "");
    v.zetOpener(&opener);
    t.env.meldingen.getoond.clear();
    t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    v.cmdZ_Click(1);
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains("   Ronde-1 Zitting-1: contracten en een uitslag\r\n"));
    EXPECT_EQ(Boom(zm), voor);
    EXPECT_TRUE(t.env.processen.starts.empty());
}


// A change of the board or the set-up panel that cannot be saved (the competition's folder
// made unwritable) is said, naming the competition file; the file, the table and the screen
// stay as they were.
TEST(frmCompetitie, NietBewaardeWijzigingBlijftUit) {
    CompVensterStaat t;
    frmCompetitie v(t.st);
    const QString compdata = t.pad("Comps/Najaar/Compdata.txt");
    const auto bytes = [&] {
        QFile f(compdata);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray voor = bytes();
    ASSERT_FALSE(voor.isEmpty());
    tlm::toets::Onveranderbaar slot(t.pad("Comps/Najaar"));
    if (!slot.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    const auto genoemd = [&] {
        const QStringList teksten = t.env.meldingen.teksten();
        return teksten.size() == 1 && teksten[0].contains("'" + QDir::toNativeSeparators(compdata) + "'");
    };

    // "AF" for round 1 session 1.
    v.cmdToonIndeelknoppen_Click();
    const QString af = t.st.CompZittingTabel(1, 1, 3);
    t.env.meldingen.getoond.clear();
    v.chkAf[1]->setChecked(true);
    v.chkAf_Click(1);
    EXPECT_TRUE(genoemd()) << t.env.meldingen.teksten().join("|").toStdString();
    EXPECT_FALSE(v.chkAf[1]->isChecked());
    EXPECT_EQ(v.cmdZ1[1]->text(), "Kies Zitting-1");
    EXPECT_TRUE(v.cmdZ1[1]->isEnabled());
    EXPECT_EQ(t.st.CompZittingTabel(1, 1, 3), af);
    EXPECT_EQ(bytes(), voor);

    // Boards per round and the top-integral box in the set-up panel.
    v.cmdCompInst_Click();
    const QString spellen = v.cmbSPPR->currentText();
    ASSERT_FALSE(spellen.isEmpty());
    const struct {
        const char* wat;
        std::function<void()> doe;
        int waarde;
    } gevallen[] = {
        {"spellen per ronde", [&] { v.cmbSPPR->setCurrentIndex(v.cmbSPPR->findText(spellen == "6" ? "5" : "6")); v.cmbSppr_Click(); }, 6},
        {"topintegraal", [&] { v.chkCompTI->setChecked(!v.chkCompTI->isChecked()); v.chkCompTI_Click(); }, 10},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const QString waarde = t.st.Competitiedata.waarde(0, g.waarde);
        const bool ti = v.chkCompTI->isChecked();
        t.env.meldingen.getoond.clear();
        g.doe();
        EXPECT_TRUE(genoemd()) << t.env.meldingen.teksten().join("|").toStdString();
        EXPECT_EQ(t.st.Competitiedata.waarde(0, g.waarde), waarde);
        EXPECT_EQ(v.cmbSPPR->currentText(), spellen);
        EXPECT_EQ(v.chkCompTI->isChecked(), ti);
        EXPECT_EQ(bytes(), voor);
    }
}

namespace {

// The demo club, with its competition "Demo Voorjaarscompetitie" (2 rounds of 2 sessions) the
// active one; the files below `cd` (relative to the club) carry the read-only mark.
struct CdCompetitie {
    talmoro::TestStaat t;
    QString comp;
    explicit CdCompetitie(const QString& cd) {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        talmoro::ZetProgrammaMappen(t.st, t.map.path());
        t.st.BinMap = "/bin-tlm";
        t.st.ActieveCompetitie = "Demo Voorjaarscompetitie";
        comp = t.pad("Comps/Demo Voorjaarscompetitie");
        QDirIterator it(t.pad(cd), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) EXPECT_TRUE(platform::ZetAlleenLezen(it.next(), true));
    }
};

}  // namespace

// A competition copied from a CD: opening the competition window says so once, in one
// sentence that names the competition, its file and the way forward; choosing a session below
// it says nothing more and reads it as its files hold it. Ticking a session "AF" cannot be
// saved: the box and the board stay as the file has them, and nothing is written.
TEST(frmCompetitie, EenCompetitieVanEenCdEenMeldingEnDeBestandenZoalsZeZijn) {
    CdCompetitie c("Comps/Demo Voorjaarscompetitie");
    const QStringList voor = tlm::toets::InhoudVan(c.comp);
    frmCompetitie v(c.t.st);
    QStringList teksten = c.t.env.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 1) << teksten.join("\n|").toStdString();
    EXPECT_EQ(teksten[0], "Er kan niets worden opgeslagen in de competitie 'Demo Voorjaarscompetitie', want het bestand "
                          "'Compdata.txt' heeft het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde "
                          "stick);\r\nhaal dat kenmerk weg (Verkenner, Eigenschappen van het bestand '" +
                              QDir::toNativeSeparators(c.comp + "/Compdata.txt") +
                              "') en open het opnieuw, of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen.");
    // The board as Compdata.txt holds it: 2 rounds of 2 sessions, none finished.
    EXPECT_EQ(v.cmbActComp->currentText(), "Demo Voorjaarscompetitie");
    EXPECT_EQ(v.lblRonden->text(), "2");
    EXPECT_EQ(v.lblZittingen->text(), "2");
    ASSERT_EQ(v.cmdZ1.size(), 5u);
    EXPECT_EQ(v.cmdZ1[3]->text(), "Kies Zitting-1");
    v.cmdZ1_Click(3);
    EXPECT_EQ(c.t.env.meldingen.teksten().size(), 1) << c.t.env.meldingen.teksten().join("\n|").toStdString();
    EXPECT_EQ(v.lblStatus->text(), "Gekozen: Ronde 2,  Zitting 1");
    EXPECT_EQ(c.t.st.ZittingDatum, "17-03-2026");
    EXPECT_GE(c.t.st.LijnTabel.bovenRij(), 1);
    // "AF" for round 1 session 2: the save fails (said by the writer), the box goes back.
    v.cmdToonIndeelknoppen_Click();
    ASSERT_FALSE(v.chkAf[2]->isChecked());
    const QString af = c.t.st.CompZittingTabel(1, 2, 3);
    v.chkAf[2]->setChecked(true);
    v.chkAf_Click(2);
    EXPECT_FALSE(v.chkAf[2]->isChecked());
    EXPECT_EQ(v.cmdZ[2]->text(), "Indelen Zitting-2");
    EXPECT_TRUE(v.cmdZ[2]->isEnabled());
    EXPECT_EQ(c.t.st.CompZittingTabel(1, 2, 3), af);
    teksten = c.t.env.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 2) << teksten.join("\n|").toStdString();
    EXPECT_TRUE(teksten[1].contains("Compdata.txt")) << teksten[1].toStdString();
    EXPECT_EQ(tlm::toets::InhoudVan(c.comp), voor);
}

// Only a session of the competition copied from a CD: the window opens without a word;
// choosing that session says it once, naming its files; choosing another session and this
// one again says nothing more.
TEST(frmCompetitie, EenZittingVanEenCdWordtBijHetKiezenEenKeerGemeld) {
    CdCompetitie c("Comps/Demo Voorjaarscompetitie/Ronde-2/Zitting-1");
    const QStringList voor = tlm::toets::InhoudVan(c.comp);
    frmCompetitie v(c.t.st);
    EXPECT_TRUE(c.t.env.meldingen.getoond.empty()) << c.t.env.meldingen.teksten().join("\n|").toStdString();
    ASSERT_EQ(v.cmdZ1.size(), 5u);
    v.cmdZ1_Click(3);
    const QStringList teksten = c.t.env.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 1) << teksten.join("\n|").toStdString();
    EXPECT_TRUE(teksten[0].startsWith("Er kan niets worden opgeslagen in de zitting 'Demo Voorjaarscompetitie  Zitting-1 "
                                      "(Ronde-2)', want deze hebben het kenmerk Alleen-lezen (zoals na kopiëren van een cd of "
                                      "een beveiligde stick): HandCtr.txt, PercZit-1.txt, Spelers.txt, Zitdata.txt;\r\n"
                                      "haal dat kenmerk weg (Verkenner, Eigenschappen van de map '" +
                                      QDir::toNativeSeparators(c.comp + "/Ronde-2/Zitting-1") + "'"))
        << teksten[0].toStdString();
    EXPECT_EQ(v.lblStatus->text(), "Gekozen: Ronde 2,  Zitting 1");
    EXPECT_EQ(c.t.st.ZittingDatum, "17-03-2026");
    v.cmdZ1_Click(1);
    v.cmdZ1_Click(3);
    EXPECT_EQ(c.t.env.meldingen.teksten().size(), 1) << c.t.env.meldingen.teksten().join("\n|").toStdString();
    EXPECT_EQ(tlm::toets::InhoudVan(c.comp), voor);
}

}  // namespace frmcompetitie_test
