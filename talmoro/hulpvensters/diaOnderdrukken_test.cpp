// The suppression dialog on its real widgets.

#include "diaOnderdrukken.h"

#include "Hulpvenster.h"
#include "Printen.h"
#include "TestOmgeving.h"
#include "modOnderdrukken.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace diaonderdrukken_test {

using namespace talmoro;

namespace {

// The dialog keeps references to the state and the printer, so it is declared last: members are
// destroyed in reverse order and it goes first.
struct OdOpstelling {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<diaOnderdrukken> d;
    explicit OdOpstelling(const QString& codes) {
        // Set before the dialog is made, because the constructor reads the ticks from it.
        t.st.OnderdrukCodes = codes;
        d = std::make_unique<diaOnderdrukken>(t.st, printer);
        d->show();
    }
    // Clicks the entry of `token` as the user does.
    void klik(const char* token) {
        for (int g = 1; g <= 6; ++g)
            for (int i = 0; i < d->lstA[g]->count(); ++i) {
                QListWidgetItem* it = d->lstA[g]->item(i);
                // The "#" belongs to the comparison, so that a token that is merely the tail of a
                // longer one does not match.
                if (it->text().endsWith(u'#' + QString::fromLatin1(token))) {
                    // Emitting the signal runs the dialog's own click handler without needing
                    // mouse positions.
                    emit d->lstA[g]->itemClicked(it);
                    return;
                }
            }
        ADD_FAILURE() << token;
    }
    // The ticked tokens without their "#", in the order of the lists.
    QStringList aangevinkt() const {
        QStringList r;
        for (int g = 1; g <= 6; ++g)
            for (int i = 0; i < d->lstA[g]->count(); ++i)
                if (d->lstA[g]->item(i)->checkState() == Qt::Checked) {
                    const QString t = d->lstA[g]->item(i)->text();
                    r << t.mid(t.indexOf(u'#') + 1);
                }
        return r;
    }
};

}  // namespace

TEST(diaOnderdrukken, AanvinkenGeeftTabelvolgorde) {
    OdOpstelling o("");
    EXPECT_TRUE(o.aangevinkt().isEmpty());
    // Clicked in the reverse of the table order, to show that the result follows the table.
    o.klik("ODZORKAN");
    o.klik("ODBUTLER");
    EXPECT_EQ(-1, o.d->lstA[1]->currentRow());
    o.d->cmdOK->click();
    EXPECT_EQ("#ODBUTLER#ODZORKAN", o.t.st.OnderdrukCodes);
    EXPECT_EQ(2, o.t.st.AantalOnderdrukt);
    EXPECT_EQ(QDialog::Accepted, o.d->result());
}

TEST(diaOnderdrukken, AllesEnAnnuleren) {
    {
        OdOpstelling o("#ODRANK");
        o.d->cmdSelectAll->click();
        o.d->cmdOK->click();
        EXPECT_EQ(u'#' + modOnderdrukken::AlleTokens().join(u'#'), o.t.st.OnderdrukCodes);
        // The whole table has 25 entries; the one ticked at the start is not counted twice.
        EXPECT_EQ(25, o.t.st.AantalOnderdrukt);
    }
    {
        OdOpstelling o("#ODRANK#ODSCOREB");
        EXPECT_EQ(QStringList({"ODRANK", "ODSCOREB"}), o.aangevinkt());
        o.d->cmdDeSelectAll->click();
        o.d->cmdAnnuleren->click();
        // Clearing the ticks touches the items only, so the string is unchanged when the dialog is
        // cancelled.
        EXPECT_EQ("#ODRANK#ODSCOREB", o.t.st.OnderdrukCodes);
        EXPECT_EQ(QDialog::Rejected, o.d->result());
    }
}

TEST(diaOnderdrukken, OnbekendTokenAlleenDoorOKWeg) {
    for (int manier = 0; manier < 3; ++manier) {  // OK, Annuleren, close box
        // ODOUD has no entry in the table and ODFREQ starts ticked. OK therefore leaves an empty
        // string, while the two other ways out keep both tokens.
        OdOpstelling o("#ODOUD#ODFREQ");
        o.klik("ODFREQ");  // unticked ...
        if (manier == 0) o.d->cmdOK->click();
        if (manier == 1) o.d->cmdAnnuleren->click();
        if (manier == 2) o.d->close();
        EXPECT_EQ(manier == 0 ? "" : "#ODOUD#ODFREQ", o.t.st.OnderdrukCodes) << manier;
    }
}

TEST(diaOnderdrukken, MatenEnSchuifbalk) {
    OdOpstelling o("");
    // Far below the minimum in both directions; the dialog must come out at its fixed width and
    // least height.
    o.d->resize(400, 100);
    EXPECT_EQ(hulpvenster::Tw(9800), o.d->width());
    EXPECT_GE(o.d->height(), hulpvenster::Tw(5000));
    // Six groups: 25 entries of 270 plus 60 per list, 300 between, 70 above and 150 below.
    EXPECT_EQ(70 + 25 * 270 + 6 * 60 + 6 * 300 + 150, o.d->InhoudHoogte);
    EXPECT_TRUE(o.d->VScroll1->isEnabled());  // 5000 twips do not hold them
    EXPECT_EQ(200, o.d->VScroll1->singleStep());
    EXPECT_EQ(2000, o.d->VScroll1->pageStep());
    const int top = o.d->lstA[1]->y();
    // The lists move at once, as the value's signal calls PlaatsLijsten directly: 600 twips is 40
    // pixels up. The value lies well within the range, since the inner area holds less than half
    // of the 9130 twips.
    o.d->VScroll1->setValue(600);
    EXPECT_EQ(top - hulpvenster::Tw(600), o.d->lstA[1]->y());
    // Each list stands 300 below the one before it, its caption just above it.
    for (int g = 2; g <= 6; ++g) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach the first
        // row below it.
        EXPECT_EQ(o.d->lstA[g - 1]->geometry().bottom() + 1 + hulpvenster::Tw(300), o.d->lstA[g]->y()) << g;
        EXPECT_EQ(o.d->lstA[g]->y(), o.d->Label1[g]->geometry().bottom() + 1) << g;
    }
}

TEST(diaOnderdrukken, ShiftCtrlOpDeStrookToontDeKeys) {
    OdOpstelling o("");
    // Shift alone must show nothing and Shift with Ctrl one message, so exactly one is expected
    // after both presses.
    for (auto toetsen : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::ShiftModifier | Qt::ControlModifier}) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), o.d->P9->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, toetsen);
        // Sent straight to the strip, where the dialog's event filter sees it before the call
        // returns.
        QApplication::sendEvent(o.d->P9, &e);
    }
    ASSERT_EQ(1u, o.t.env.meldingen.getoond.size());
    EXPECT_EQ("Onderdruk-keys", o.t.env.meldingen.getoond[0].titel);
    EXPECT_EQ(modOnderdrukken::AlleTokens().join(u'\n'), o.t.env.meldingen.getoond[0].tekst);
}

}  // namespace diaonderdrukken_test
