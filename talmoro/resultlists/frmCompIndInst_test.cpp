/*
 * Drives the session-choosing dialog and the standing window behind it by setting widgets and
 * calling handlers directly, with files in a test folder as input. Small helpers write session
 * folders in the form the dialog reads; a test then builds the dialog, picks sessions, computes
 * and compares the standing. One test follows the path through to drawing and printing, the others
 * import Stepbridge lists and look at the files that come out. Answers to questions must be queued
 * before the handler that asks them runs, and the standing window has to be inspected while it is
 * still open.
 */
#include "frmCompIndInst.h"

#include "Bestanden.h"
#include "Document.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "frmCompStandInd.h"
#include "modZitData.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace frmcompindinst_test {

namespace {

// Makes the folder first, because writing the file does not have to create it. ASSERT_TRUE needs a
// void function and, when it fails, leaves just this helper: the calling test runs on.
void CiSchrijf(const QString& pad, const QStringList& regels) {
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, regels));
}

// Writes the two files of one session folder. The line table gets a single row, for line A, even
// when the records also name line B.
void CiZitting(const QString& basis, const QString& naam, const QString& datum, const QStringList& records) {
    talmoro::TekstTabel lt(1, 15);
    lt(1, 2) = "A";
    lt(1, 11) = "0";
    lt(1, 12) = "1";
    CiSchrijf(basis + "/" + naam + "/Zitdata.txt", modZitData::ZitdataRegels(naam, datum, lt));
    CiSchrijf(basis + "/" + naam + "/PercZit.txt", records);
}

// One result record of seven fields; line with pair number, pair and score vary, the others are
// fixed. CiRec("A1", "101 - 102", "60") gives a record for A1 with score 60.
QString CiRec(const QString& lp, const QString& paar, const QString& score) {
    return tlm::WriteRegel().tekst("1").tekst("1").tekst(lp).tekst(paar).tekst(score).tekst("24").tekst("0").regel();
}

TEST(frmCompIndInst, KiezenBerekenenEnTonen) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    st.ZittingenMap = ts.pad("Zittingen");
    st.SchemaIndex = QStringList{"", "Howell"};
    st.SpelerNamen.zet(101, "Jan Smit");
    // Two names contain "Zomer" and one does not, for the filter further on; line B occurs in the
    // first session alone.
    CiZitting(st.ZittingenMap, "Zomer 1", "04-06-2024", {CiRec("A1", "101 - 102", "60"), CiRec("B1", "103 - 104", "55")});
    CiZitting(st.ZittingenMap, "Zomer 2", "11-06-2024", {CiRec("A1", "101 - 103", "50")});
    CiZitting(st.ZittingenMap, "Winter", "11-01-2024", {CiRec("A1", "101 - 103", "50")});
    tlm::TestPrinterkeuze keuze;
    frmCompIndInst v(st, keuze, nullptr);
    EXPECT_EQ(v.lst2Sort->count(), 3);
    EXPECT_EQ(v.Label10->text(), "Aantal zittingen: 3");
    // The filter ignores case: "zomer" keeps Zomer 1 and Zomer 2 and drops Winter. Changing the
    // text is enough to refill the list, no handler is called here.
    v.Text1->setText("zomer");
    ASSERT_EQ(v.lst2Sort->count(), 2);
    // The date is turned to year first, 04-06-2024 becoming 2024-06-04, so that sorting as text is
    // also sorting by date.
    EXPECT_EQ(v.lst2Sort->item(0)->text(), "2024-06-04 00 Zomer 1");
    v.cmdSelAlles_Click();
    ASSERT_EQ(v.List1->count(), 2);
    EXPECT_EQ(v.List1->item(1)->text(), "B");
    v.List1->item(1)->setCheckState(Qt::Unchecked);
    int paginas = -1;
    QStringList teksten;
    // Stands in for the modal run of the dialog. The sheet must be read and printed in here, since
    // closing the window empties the table. A failing ASSERT_NE leaves just the lambda; paginas
    // then stays -1 and the check on 2 below fails as well.
    v.toonModaal = [&](QDialog& d) {
        auto* s = qobject_cast<frmCompStandInd*>(&d);
        ASSERT_NE(s, nullptr);
        tlm::Opnamevlak o;
        tlm::TekenDocument(s->voorbeeld(), o);
        teksten = o.tekstregels();
        // This folder disappears when the lambda returns, so afterwards the number of files is
        // checked and not their contents.
        QTemporaryDir pdf;
        keuze.pdfMap = pdf.path();
        s->cmbCopies->setCurrentText("2");
        paginas = s->cmdPrinten_Click();
        s->reject();
    };
    v.cmdToonOverzInd_Click();
    EXPECT_EQ(v.stand().AantalZittingen, 2);
    EXPECT_EQ(v.stand().Lijnen, "A");
    EXPECT_TRUE(teksten.contains("Jan Smit")) << teksten.join('|').toStdString();
    EXPECT_TRUE(teksten.contains("voor lijn: A    "));
    EXPECT_EQ(paginas, 2);   // two copies, two print jobs
    EXPECT_EQ(keuze.bestanden.size(), 2);
    // The standing window empties the table when it closes.
    EXPECT_EQ(v.stand().Tabel.bovenRij(), 0);
}

TEST(frmCompIndInst, Stepbridge) {
    // A named object, so that the Dutch number format holds until the end of the test; "56,73"
    // depends on it.
    const talmoro::Landinstelling nl("nl_NL");   // a Dutch machine: a decimal comma
    talmoro::TestStaat ts;
    auto& st = ts.st;
    st.ZittingenMap = ts.pad("Zittingen");
    CiSchrijf(ts.pad("Stepbridge/Zomer step 1/Step.txt"),
              {"Stepbridge 5-3-2024", "1.\tAaa - Bbb*\t56,73%", "2.\tCcc - Ddd\t43,27%"});
    tlm::TestPrinterkeuze keuze;
    frmCompIndInst v(st, keuze, nullptr);
    v.optStepbr->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand.
    v.optStepbr_Click();
    EXPECT_EQ(v.StepbridgeModus(), 1);
    ASSERT_EQ(v.lst2Sort->count(), 1);
    EXPECT_EQ(v.lst2Sort->item(0)->text(), "2024-03-05 00 Zomer step 1");
    v.cmdSelAlles_Click();
    EXPECT_TRUE(v.cmdSplitsSteplijnen->isEnabled());
    ASSERT_TRUE(v.cmdVerwerken_Click());
    // The pair "Aaa - Bbb*" is split into two players who share 56,73 and take rows 1 and 2. The
    // name without its asterisk shows that it was stripped.
    EXPECT_EQ(v.stand().Tabel(1, 3), "Bbb");
    EXPECT_EQ(v.stand().Tabel(2, 3), "Aaa");
    EXPECT_EQ(v.stand().Tabel(1, 4), "56,73");
}

// "Nee" to the asterisk question keeps the asterisks, also when the scoring option is chosen
// again and the lists are read anew.
TEST(frmCompIndInst, StepbridgeHoudtHetAntwoordOpDeSterretjesvraag) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    st.ZittingenMap = ts.pad("Zittingen");
    CiSchrijf(ts.pad("Stepbridge/Zomer step 1/Step.txt"), {"Stepbridge 5-3-2024", "1.\tAaa - Bbb*\t56,73%"});
    tlm::TestPrinterkeuze keuze;
    frmCompIndInst v(st, keuze, nullptr);
    // Queued before the source is switched, because that is when the question comes. There is one
    // answer for the whole test, although the lists are read twice.
    ts.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    v.optStepbr->setChecked(true);
    v.optStepbr_Click();
    const auto perc = [&] { return tlm::LeesTekstBestand(ts.pad("SB/Zomer step 1/PercZit.txt")).value_or("<geen>"); };
    EXPECT_TRUE(perc().contains("\"Aaa - Bbb*\"")) << perc().toStdString();
    // Unlike setChecked, click() emits clicked, so this rereads the lists through the connected
    // handler.
    v.opt1_0->click();
    ASSERT_EQ(v.lst2Sort->count(), 1);
    EXPECT_TRUE(perc().contains("\"Aaa - Bbb*\"")) << perc().toStdString();
}

// A nickname between double quotes in a Stepbridge list: the session's files hold each field
// between double quotes, so the quote becomes an apostrophe, and the window says so once,
// naming the list and the name as it stood and as it became; the standing finds the pair by
// it. Read again, nothing is said again.
TEST(frmCompIndInst, StepbridgeZegtEenAanhalingstekenDatEenApostrofWordt) {
    const talmoro::Landinstelling nl("nl_NL");
    talmoro::TestStaat ts;
    auto& st = ts.st;
    st.ZittingenMap = ts.pad("Zittingen");
    CiSchrijf(ts.pad("Stepbridge/Zomer step 1/Step.txt"),
              {"Stepbridge 5-3-2024", "1.\tJan \"Bolle\" de Vries - Ingrid de la Rie\t56,73%", "2.\tCcc - Ddd\t43,27%"});
    tlm::TestPrinterkeuze keuze;
    frmCompIndInst v(st, keuze, nullptr);
    ts.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    v.optStepbr->setChecked(true);
    v.optStepbr_Click();
    // The result file by hand.
    EXPECT_EQ(tlm::LeesTekstBestand(ts.pad("SB/Zomer step 1/PercZit.txt")).value_or("<geen>"),
              "\"1\",\"1\",\"A\",\"Jan 'Bolle' de Vries - Ingrid de la Rie\",\"56,73\",\"24\",\"0\"\r\n"
              "\"1\",\"2\",\"A\",\"Ccc - Ddd\",\"43,27\",\"24\",\"0\"\r\n");
    // Other messages, such as the asterisk question, may have been shown too; just those naming
    // the player count.
    QStringList gezegd;
    for (const auto& m : ts.env.meldingen.getoond)
        if (m.tekst.contains("Bolle")) gezegd << m.tekst;
    ASSERT_EQ(gezegd.size(), 1) << ts.env.meldingen.teksten().join("|").toStdString();
    EXPECT_TRUE(gezegd[0].contains(QDir::toNativeSeparators(ts.pad("Stepbridge/Zomer step 1/Step.txt")) +
                                   ":\r\n    'Jan \"Bolle\" de Vries - Ingrid de la Rie' wordt 'Jan 'Bolle' de Vries - Ingrid de la "
                                   "Rie' (een dubbel aanhalingsteken kan in de bestanden van de zitting niet staan en is een "
                                   "apostrof geworden)"))
        << gezegd[0].toStdString();
    ASSERT_EQ(v.lst2Sort->count(), 1);
    v.cmdSelAlles_Click();
    ASSERT_TRUE(v.cmdVerwerken_Click());
    QStringList spelers;
    // Table rows start at 1. Both partners are looked up by name wherever they stand, as their
    // order does not matter here.
    for (int r = 1; r <= v.stand().Tabel.bovenRij(); ++r) spelers << v.stand().Tabel(r, 3);
    EXPECT_TRUE(spelers.contains("Jan 'Bolle' de Vries")) << spelers.join('|').toStdString();
    EXPECT_TRUE(spelers.contains("Ingrid de la Rie")) << spelers.join('|').toStdString();
    // The lists read again (another scoring option): not said again.
    ts.env.meldingen.getoond.clear();
    // With the earlier messages cleared, the loop below sees just what the second reading shows;
    // an answer is ready should the question come again.
    ts.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    v.opt1_0->click();
    for (const auto& m : ts.env.meldingen.getoond) EXPECT_FALSE(m.tekst.contains("Bolle")) << m.tekst.toStdString();
}

}  // namespace

}  // namespace frmcompindinst_test
