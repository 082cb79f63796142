/*
 * Runs the score card window on a made-up line, with clicks given by code instead of a user.
 * ZetLijn fills the state before the window is made, because the constructor already draws from
 * it. One test checks captions, sheet size and zoom steps; the other cancels a print and then
 * completes one into a temporary folder.
 */
#include "frmToonSckrt.h"

#include "Opnamevlak.h"
#include "Printen.h"
#include "TestOmgeving.h"
#include "Voorbeeldvenster.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmtoonsckrt_test {

namespace {

void ZetLijn(talmoro::Staat& st, int paren, int rondes, int sppr) {
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 3) = QString::number(paren);
    st.LijnTabel(1, 5) = QString::number(rondes);
    st.LijnTabel(1, 6) = QString::number(sppr);
    st.UitvLijn = 1;
    st.ZittingTitel = "Dinsdagavond";
    st.ZittingDatum = "05-03-2024";
    st.ScoreTabel.maak(1, rondes * sppr, paren);
    for (int s = 1; s <= rondes * sppr; ++s)
        for (int r = 1; r <= paren; ++r) {
            st.ScoreTabel(1, s, r, 1) = QString::number(r);
            if (r % 2 == 1) {
                st.ScoreTabel(1, s, r, 2) = "3SA";
                st.ScoreTabel(1, s, r, 4) = "+1";
                st.ScoreTabel(1, s, r, 5) = "430";
                st.ScoreTabel(1, s, r, 7) = QString::number(s % 7);
            } else {
                st.ScoreTabel(1, s, r, 2) = "-" + QString::number(r - 1) + "-";
                st.ScoreTabel(1, s, r, 6) = "-430";
                st.ScoreTabel(1, s, r, 8) = QString::number(6 - s % 7);
            }
        }
}

}  // namespace

TEST(frmToonSckrt, OpentEnZoomt) {
    talmoro::TestStaat t;
    ZetLijn(t.st, 16, 8, 3);
    tlm::TestPrinterkeuze keuze;
    frmToonSckrt venster(t.st, keuze);
    venster.show();
    EXPECT_EQ(venster.windowTitle(), "Scorekaarten");
    EXPECT_EQ(venster.findChild<QPushButton*>("cmdPrint")->text(), "Printen ...");
    EXPECT_EQ(venster.findChild<QPushButton*>("cmdEinde")->text(), "Einde");
    EXPECT_EQ(venster.findChild<QLabel*>("Label2")->text(), "Klik in het beeld voor 1x vergroting.");
    EXPECT_EQ(venster.voorbeeld().aantalPaginas(), 1);
    // The terms add up to 428, the expected height for the 24 boards.
    EXPECT_DOUBLE_EQ(venster.voorbeeld().formaat(1).hoogte, 10 + 6 * 63 + 25 + 15);
    EXPECT_FALSE(venster.P6a->beeld().isNull());

    struct Klik { Qt::MouseButton knop; Qt::KeyboardModifiers toetsen; double zoom; };
    // The steps build on each other, as each starts from the zoom the one before left. The right
    // click and the click with Alt come at 3.8, so a wrongly accepted one would show as a change.
    const std::vector<Klik> kliks = {
        {Qt::LeftButton, Qt::NoModifier, 2.0},
        {Qt::LeftButton, Qt::NoModifier, 1.0},
        {Qt::LeftButton, Qt::ControlModifier, 1.0},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 3.8},
        {Qt::RightButton, Qt::NoModifier, 3.8},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 3.8},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 1.0},
    };
    for (const auto& k : kliks) {
        emit venster.P6a->geklikt(k.knop, k.toetsen);
        // The window's own value and that of the page are both checked, since the first could
        // change without the sheet being redrawn.
        EXPECT_DOUBLE_EQ(venster.zoom(), k.zoom);
        EXPECT_DOUBLE_EQ(venster.P6a->zoom(), k.zoom);
    }
}

TEST(frmToonSckrt, PrintenEnAnnuleren) {
    talmoro::TestStaat t;
    ZetLijn(t.st, 16, 8, 3);
    // Declared before the window, so the folder is removed only after the window is gone.
    QTemporaryDir map;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = map.path();
    frmToonSckrt venster(t.st, keuze);
    venster.show();
    emit venster.P6a->geklikt(Qt::LeftButton, Qt::NoModifier);

    keuze.annuleren = true;
    venster.findChild<QPushButton*>("cmdPrint")->click();
    EXPECT_EQ(t.st.LeesStatus, 1);
    EXPECT_TRUE(keuze.bestanden.isEmpty());

    // The window keeps a reference to keuze, so the changed flag counts for the next click.
    keuze.annuleren = false;
    venster.findChild<QPushButton*>("cmdPrint")->click();
    EXPECT_EQ(t.st.LeesStatus, 0);
    EXPECT_EQ(venster.laatstePrint().paginas, 2);
    EXPECT_DOUBLE_EQ(venster.zoom(), 1.0);
    // An ASSERT, because the lines below index the list and must not run when it is empty.
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(keuze.bestanden[0]));
    // Without the variable the string is empty and nothing is copied; QFile::copy does not
    // overwrite an existing file.
    const QString png = qEnvironmentVariable("TLM_KAART_PNG");   // to look at a page by hand
    if (!png.isEmpty()) QFile::copy(keuze.bestanden[0], png);
}

}  // namespace frmtoonsckrt_test
