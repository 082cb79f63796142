// The top-integral groups dialog on its real widgets: typing, the refusals on "Akkoord",
// the file it writes and reads back.

#include "frmTItoewijzing.h"

#include "Bestanden.h"
#include "Staat.h"
#include "TestOmgeving.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmtitoewijzing_test {

namespace {

// The marker text keeps a missing file distinct from an empty one in a comparison.
QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

// Sends real key events, so the dialog's event filter runs for each character; setText would go
// round it.
void Typ(QLineEdit* vak, const QString& tekst) {
    for (const QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(vak, &e);
    }
}

class TIgroepenTest : public ::testing::Test {
protected:
    // Call this before making a dialog: its constructor takes the folder and the number of lines
    // from st.
    void Lijnen(int n) {
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        map = st.ZittingenMap + "/Dinsdag";
        QDir().mkpath(map);
        st.LijnTabel.maak(n, 15);
    }
    talmoro::TestStaat ts;
    // Refers into ts, which therefore has to be declared before it.
    talmoro::Staat& st = ts.st;
    QString map;
};

TEST_F(TIgroepenTest, GroepenNaarBestandEnTerug) {
    Lijnen(4);
    {
        frmTItoewijzing d(st);
        EXPECT_EQ(d.windowTitle(), "Toewijzing lijnen aan Topintegraal-groep(en) ");
        EXPECT_EQ(d.lblAantal->text(), "Deze zitting heeft 4 lijnen.");
        // Reversed letters and mixed case, to show that neither order nor case reaches the file.
        Typ(d.txt1[1], "ba");
        Typ(d.txt1[2], "DC");
        d.cmdAkkoord->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // One two-digit group number per line, in line order: A and B in 01, C and D in 02, the other
    // 22 in 00. The length is 5 + 26 * 3 = 83.
    QString verwacht = "TIgr:01,01,02,02,";
    for (int i = 5; i <= 26; ++i) verwacht += "00,";
    ASSERT_EQ(verwacht.size(), 83);
    EXPECT_EQ(Lees(map + "/TIgr.txt"), "\"" + verwacht.toLatin1() + "\"\r\n");
    // A second dialog, so that the groups come from the disk and not from the first one's members.
    frmTItoewijzing d(st);
    EXPECT_EQ(d.tigroepen(), verwacht);
    EXPECT_EQ(d.txt1[1]->text(), "AB");  // alphabetical
    EXPECT_EQ(d.txt1[2]->text(), "CD");
    EXPECT_EQ(d.txt1[3]->text(), "");
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
}

TEST_F(TIgroepenTest, TypenEnWeigeren) {
    Lijnen(2);
    frmTItoewijzing d(st);
    Typ(d.txt1[1], "ab");
    EXPECT_EQ(d.txt1[1]->text(), "AB");
    Typ(d.txt1[1], "c1-");
    EXPECT_EQ(d.txt1[1]->text(), "AB");
    // Three keys but one message: 'c' is a letter beyond the two lines, while '1' and '-' are
    // refused silently.
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Deze lijn bestaat niet."});
}

TEST_F(TIgroepenTest, AkkoordWeigert) {
    Lijnen(4);
    struct Geval { std::vector<QString> boxen; QString melding; };
    // With four lines, AB and BC make four letters, so the count passes and the double B is named.
    // AAB and BB make five, and then the count is reported instead of the doubles.
    const std::vector<Geval> gevallen = {
        {{"AB", "BC"}, "Lijn B komt 2 keer voor.\r\n"},
        {{"AAB", "BB"}, "Er zijn meer lijnen opgegeven dan er in werkelijkheid zijn."},
        {{"AB", "CDA"}, "Er zijn meer lijnen opgegeven dan er in werkelijkheid zijn."},
        {{"AA", "CC"}, "Lijn A komt 2 keer voor.\r\nLijn C komt 2 keer voor.\r\n"},
        {{"A", "E"}, "Deze lijn bestaat niet."},   // pasted, not typed
        {{"A1"}, "Deze lijn bestaat niet."},
    };
    for (const auto& g : gevallen) {
        ts.env.meldingen.getoond.clear();
        frmTItoewijzing d(st);
        // setText sends no key events, so the boxes reach Akkoord unfiltered; the boxes start at
        // 1, hence i + 1.
        for (size_t i = 0; i < g.boxen.size(); ++i) d.txt1[i + 1]->setText(g.boxen[i]);
        d.cmdAkkoord->click();
        EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{g.melding}) << g.melding.toStdString();
        // A dialog that was never closed still has result 0.
        EXPECT_EQ(d.result(), 0);
        EXPECT_FALSE(QFile::exists(map + "/TIgr.txt"));
    }
}

TEST_F(TIgroepenTest, LeegAlleLijnenEnAnnuleren) {
    Lijnen(3);
    {
        frmTItoewijzing d(st);
        // Empty boxes are a valid answer: the file is written with group 00 for all 26 lines.
        d.cmdAkkoord->click();
    }
    QString leeg = "TIgr:";
    for (int i = 1; i <= 26; ++i) leeg += "00,";
    EXPECT_EQ(Lees(map + "/TIgr.txt"), "\"" + leeg.toLatin1() + "\"\r\n");
    frmTItoewijzing d(st);
    d.cmdAlle->click();
    EXPECT_EQ(d.txt1[1]->text(), "ABC");
    d.cmdAnnuleren->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // "ABC" stood in box 1, yet the file still holds the zeros written earlier.
    EXPECT_EQ(Lees(map + "/TIgr.txt"), "\"" + leeg.toLatin1() + "\"\r\n");
}

TEST_F(TIgroepenTest, MisluktSchrijvenHoudtHetVensterOpen) {
    Lijnen(2);
    // A folder with something in it under the file's own name makes the write fail.
    QDir().mkpath(map + "/TIgr.txt/bezet");
    frmTItoewijzing d(st);
    d.txt1[1]->setText("AB");
    d.cmdAkkoord->click();
    // An assert, since the next line reads element 0.
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.startsWith("Fout bij het opslaan van '"));
    EXPECT_EQ(d.result(), 0);
}

}  // namespace

}  // namespace frmtitoewijzing_test
