#include "diaLogImport.h"

#include "TestOmgeving.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace dialogimport_test {

using namespace talmoro;

namespace {
void LogImportLijnen(Staat& st, int n) {
    st.LijnTabel.maak(n, 15);
    for (int i = 1; i <= n; ++i) st.LijnTabel(i, 2) = QString(QChar(u'A' + i - 1));
}
QString LogImportAangevinkt(const diaLogImport& d) {
    QString s;
    for (int i = 0; i < d.List1->count(); ++i)
        if (d.List1->item(i)->checkState() == Qt::Checked) s += d.List1->item(i)->text();
    return s;
}
}  // namespace

TEST(diaLogImport, LijnenAanvinken) {
    struct G { int lijnen; QString aan; bool waarschuwing; };
    const std::vector<G> gevallen = {{3, "ABC", false}, {2, "AB", true}, {4, "ABC", true}};
    for (const auto& g : gevallen) {
        TestStaat t;
        LogImportLijnen(t.st, g.lijnen);
        t.st.LogKop = "05-03-2024  19:30:12 Dinsdag";
        t.st.LogLijnen = "ABC";
        diaLogImport dia(t.st);
        EXPECT_EQ(dia.windowTitle(), "Importeer lijnen uit Logbestand ");
        EXPECT_EQ(dia.Label4->text(), "05-03-2024  19:30:12");
        EXPECT_EQ(dia.Label5->text(), "Dinsdag");
        EXPECT_EQ(dia.Label7->text(), "ABC");
        EXPECT_EQ(dia.List1->count(), 3);
        EXPECT_EQ(LogImportAangevinkt(dia), g.aan) << g.lijnen;
        EXPECT_EQ(dia.Label11->isVisibleTo(&dia), g.waarschuwing);
        if (g.waarschuwing) {
            ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
            EXPECT_EQ(t.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Informatie);
        } else {
            EXPECT_TRUE(t.env.meldingen.getoond.empty());
        }
        dia.show();
        dia.cmdImport->click();
        EXPECT_EQ(t.st.LogLijnen, g.aan);
    }
    TestStaat t;
    LogImportLijnen(t.st, 2);
    t.st.LogKop = "x y";
    t.st.LogLijnen = "ABC";
    diaLogImport dia(t.st);
    EXPECT_EQ(t.env.meldingen.teksten()[0],
              "Er zijn 2 lijnen aangemaakt, maar het logboek bevat 3 lijnen.\r\n"
              "Een combitafel kan niet worden verwerkt, overige tafels wel.");
}

TEST(diaLogImport, NietsImporteren) {
    for (int wijze = 0; wijze < 3; ++wijze) {
        TestStaat t;
        LogImportLijnen(t.st, 2);
        t.st.LogKop = "05-03-2024  19:30:12 Dinsdag";
        t.st.LogLijnen = "AB";
        diaLogImport dia(t.st);
        dia.show();
        if (wijze == 0) {
            for (int i = 0; i < dia.List1->count(); ++i) dia.List1->item(i)->setCheckState(Qt::Unchecked);
            dia.cmdImport->click();
        } else if (wijze == 1) {
            dia.findChild<QPushButton*>("CancelButton")->click();
        } else {
            dia.close();  // the close box acts as "Annuleren"
        }
        EXPECT_EQ(t.st.LogLijnen, "") << wijze;
    }
}

// The dialog says what an import replaces (only the log's boards), and Enter on it, as the
// user sees it, imports nothing: "Annuleren" is its default button.
TEST(diaLogImport, EnterImporteertNiets) {
    TestStaat t;
    LogImportLijnen(t.st, 2);
    t.st.LogKop = "05-03-2024  19:30:12 Dinsdag";
    t.st.LogLijnen = "AB";
    diaLogImport dia(t.st);
    const auto* uitleg = dia.findChild<QLabel*>("Label10");
    ASSERT_NE(uitleg, nullptr);
    EXPECT_EQ(uitleg->text(), "De contracten van de spellen in het logboek worden vervangen; de andere contracten van "
                              "de zitting blijven staan.");
    EXPECT_TRUE(dia.findChild<QPushButton*>("CancelButton")->isDefault());
    EXPECT_FALSE(dia.cmdImport->isDefault());
    // Enter where the user's typing goes (the list of lines has the focus), as a key press.
    QTimer::singleShot(50, &dia, [&dia] {
        QWidget* doel = dia.focusWidget() ? dia.focusWidget() : &dia;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(doel, &enter);
    });
    QTimer::singleShot(3000, &dia, [&dia] { dia.done(99); });  // a dialog Enter did not close
    const int uitkomst = dia.exec();
    EXPECT_EQ(uitkomst, QDialog::Rejected);
    EXPECT_TRUE(t.st.LogLijnen.isEmpty());
}

}  // namespace dialogimport_test
