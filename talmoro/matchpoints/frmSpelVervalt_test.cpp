// The dialog "Spel vervalt" on its real widgets, and on the real contract entry window.

#include "frmSpelVervalt.h"

#include "Bestanden.h"
#include "Opstart.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "frmContrIngWijz.h"
#include "modLeesCtrTbvWijz.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmspelvervalt_test {

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray VervaltBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Voids and then restores board 5 with a callback that writes and rereads the grid as the contract
// window does, and expects the file to end up byte for byte as it began.
TEST(SpelVervaltVenster, OpschriftenEnRondgang) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 3) = "4";
    // Column 4 is the number of boards, so the dialog must offer 1 to 6.
    st.LijnTabel(1, 4) = "6";
    st.LijnTabel(1, 6) = "3";
    st.LijnTabel(1, 14) = "2";
    st.ContractenBestand = ts.pad("HandCtr.txt");
    // The seventh field is the board: two records belong to board 5 and one to board 6, which must
    // survive the voiding unchanged.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(
        st.ContractenBestand, {R"("1","1","1","1","1","2","5","N","4","H","x","-1","S5")",
                               R"("2_CONTRAZIT","1","2","1","3","4","5","O","3","SA","","C","HA")",
                               R"("3","1","1","2","1","3","6","Z","2","S","","+1","R3")"}));
    const QByteArray oud = VervaltBytes(st.ContractenBestand);
    modLeesCtrTbvWijz::LeesContractenVoorIngave(st, {"A"}, st.CtrWTabel);
    int acties = 0;
    frmSpelVervalt v(st, "A", [&] {
        ++acties;
        // A failed assertion here leaves only the lambda, so the test body goes on after it.
        ASSERT_TRUE(modLeesCtrTbvWijz::SchrijfContractenUitIngave(st, st.CtrWTabel));
        modLeesCtrTbvWijz::LeesContractenVoorIngave(st, {"A"}, st.CtrWTabel);
    });
    EXPECT_EQ(v.windowTitle(), "Spel vervalt");
    EXPECT_EQ(v.lblLijn->text(), "Uit lijn A");
    EXPECT_EQ(v.cmbSpelnr->count(), 6);
    EXPECT_EQ(v.cmdOK->text(), "Spel A1 laten vervallen");
    // Index 4 is board 5, as the list starts at 1. The handler is called by hand because
    // setCurrentIndex does not emit activated.
    v.cmbSpelnr->setCurrentIndex(4);
    v.cmbSpelnr_Click();
    EXPECT_EQ(v.cmdOK->text(), "Spel A5 laten vervallen");
    EXPECT_EQ(v.cmdHerstel->text(), "Spel A5 herstellen");
    EXPECT_EQ(v.cmdHerstel->toolTip(), "Kies een spel waarvan je het contract wilt herstellen");

    v.cmdOK->click();
    EXPECT_EQ(acties, 1);
    // The voided record keeps its contract in the first field, joined by underscores: N, 4, H, x,
    // -1 and S5 follow the 1. The fields after the board number become empty and "NG".
    EXPECT_TRUE(VervaltBytes(st.ContractenBestand).startsWith(R"("1_N_4_H_x_-1_S5","1","1","1","1","2","5","","NG")"));
    EXPECT_TRUE(VervaltBytes(st.ContractenBestand).contains(R"("3","1","1","2","1","3","6","Z","2","S")"));
    v.cmdHerstel->click();
    EXPECT_EQ(acties, 2);
    EXPECT_EQ(VervaltBytes(st.ContractenBestand), oud);
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty());
}

}  // namespace

// On the contract entry window of the demo session: voiding board 1 of line A reaches the
// file and the grid, restoring gives the file back.
TEST(SpelVervaltVensterDemo, OpHetContractvenster) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    const QString club = QStringLiteral(TLM_BRONMAP) + "/demo/club";
    st.ZittingenMap = ts.pad("Zittingen");
    const QString map = st.ZittingenMap + "/Demo dinsdag";
    QDir().mkpath(map);
    // The session is copied to the test's own folder, so voiding a board does not alter the demo
    // files.
    for (const QString f : {"Spelers.txt", "Zitdata.txt", "HandCtr.txt"})
        ASSERT_TRUE(QFile::copy(club + "/Zittingen/Demo dinsdag/" + f, map + u'/' + f));
    ASSERT_TRUE(talmoro::KiesZitting(st, "Demo dinsdag"));
    const QByteArray oud = VervaltBytes(st.ContractenBestand);
    frmContrIngWijz venster(st);
    ASSERT_GT(venster.cmbIngW->count(), 0);
    bool gezien = false;
    // Must be queued before OpenVoor, which blocks in exec(). The timer fires inside the dialog's
    // event loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmSpelVervalt*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gezien = true;
        d->cmdOK->click();
        EXPECT_NE(VervaltBytes(st.ContractenBestand), oud);
        int ng = 0;
        // The callback has reread the grid by now, so the NG rows counted here have been through
        // the file.
        for (int r = 1; r <= st.CtrWTabel.bovenRecord(); ++r)
            if (st.CtrWTabel.waarde(1, r, modLeesCtrTbvWijz::kVeldSpel) == "1" &&
                st.CtrWTabel.waarde(1, r, modLeesCtrTbvWijz::kVeldNiveau) == "NG")
                ++ng;
        EXPECT_GT(ng, 0);
        d->cmdHerstel->click();
        // Ends exec(), without which OpenVoor would not return.
        d->reject();
    });
    frmSpelVervalt::OpenVoor(st, venster);
    // Shows that the timer code found the dialog; the file comparison alone would also pass if
    // nothing had been clicked.
    EXPECT_TRUE(gezien);
    EXPECT_EQ(VervaltBytes(st.ContractenBestand), oud);
}

}  // namespace frmspelvervalt_test
