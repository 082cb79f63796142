#pragma once
// What the window tests do in the ranking windows and read from them: a loose session's points
// worked out, the table in memory, a row by its player, and a cell changed as a user changes it.

#include "Modaal.h"
#include "Raster.h"
#include "RankStaat.h"
#include "frmBereken.h"
#include "frmMain.h"
#include "frmToonRk.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace ranking::overzichttoets {

// `typ` typed over the main window's "TopScoreParen" as a user types it: the settings shown,
// the box's text selected with Ctrl+A, the keys, and Tab to leave the box.
inline void TypTopScoreParen(frmMain& w, const QString& typ) {
    w.cmdInstel->click();
    QApplication::setActiveWindow(&w);
    w.txtTSP->setFocus();
    QTest::keyClick(w.txtTSP, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.txtTSP, typ);
    QTest::keyClick(w.txtTSP, Qt::Key_Tab);
}

// Steps 1 and 2 of the result window on the loose session `zitting`: its result fetched and
// its points worked out, ready to be stored.
inline void BerekenLosseZitting(frmMain& w, const QString& zitting) {
    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    ASSERT_NE(b, nullptr);
    b->optKiesLosseZit->click();
    const int i = b->cmbZittingen->findText(zitting);
    ASSERT_GE(i, 0) << zitting.toStdString();
    b->cmbZittingen->setCurrentIndex(i);
    b->cmbZittingen_Click();
    b->cmdHaalZit->click();
    ASSERT_TRUE(b->cmdBerekenRP->isEnabled());
    b->cmdBerekenRP->click();
    ASSERT_TRUE(b->cmdVulRankingDim->isEnabled());
}

// Step 3 of the result window `b` whose points are worked out: stored in the column offered,
// or in the one typed (`kolom`); the window then closed.
inline void SlaZittingOp(frmBereken& b, const char* kolom = nullptr) {
    ToonModaal() = [kolom](QDialog& d) {
        auto& dia = static_cast<diaRankzit&>(d);
        if (kolom) dia.cmbOpslagKol->setEditText(QString::fromLatin1(kolom));
        dia.cmdOpslaan->click();
    };
    b.cmdVulRankingDim->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    b.close();
}

// The main window shown and loaded, as Ranking starts.
inline void StartHoofdvenster(frmMain& w) {
    w.show();
    w.Form_Load();
}

// The viewer of the session chosen opened from the main window as a user opens it, and made
// the active window; null when it does not open.
inline frmToonRk* OpenViewer(frmMain& w) {
    w.cmdToonRanking->click();
    frmToonRk* v = w.viewer();
    if (v) {
        QApplication::setActiveWindow(v);
        QApplication::processEvents();
    }
    return v;
}

// The size, cells and column texts of the table in memory.
inline QStringList Inhoud(const RankStaat& st) {
    QStringList r = st.lstToolTips;
    r << QStringLiteral("%1x%2").arg(st.Tabel.R()).arg(st.Tabel.C());
    for (int i = 1; i <= st.Tabel.R(); ++i)
        for (int j = 1; j <= st.Tabel.C(); ++j) r << st.Tabel(i, j);
    return r;
}

// The table row of the player of that name; 0 when none.
inline int RijVan(const RankStaat& st, const QString& naam) {
    for (int r = 1; r <= st.Tabel.R(); ++r)
        if (st.Tabel(r, 2) == naam) return r;
    return 0;
}

// The middle of the viewer's cell of display column `d` at row position `positie`, in the
// grid's viewport.
inline QPoint CelMidden(frmToonRk& v, int d, int positie) {
    const RasterMaten& m = v.P1->maten;
    const double k = m.pxPerMm;
    const double x = (m.links[static_cast<size_t>(d - 1)] + m.links[static_cast<size_t>(d)]) / 2 * k -
                     (d >= 7 ? v.P1->horizontalScrollBar()->value() : 0);
    const double y = (m.kop + (positie - 0.5) * m.rij) * k - v.P1->verticalScrollBar()->value();
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// A right click on the viewer's cell of session column `zit` of table row `rij` (in the
// table's own order), as a user does it.
inline void RechtsklikCel(frmToonRk& v, int rij, int zit) {
    const QPoint p = CelMidden(v, VasteKolommen + zit + 1, rij);
    ASSERT_EQ(QApplication::widgetAt(v.P1->viewport()->mapToGlobal(p)), v.P1->viewport());
    QTest::mouseClick(v.P1->viewport(), Qt::RightButton, {}, p);
}

// The text of that cell replaced as a user does it: a right click, the text selected and
// typed over (or deleted when `tekst` is empty), Enter.
inline void TypInCel(frmToonRk& v, int rij, int zit, const QString& tekst) {
    RechtsklikCel(v, rij, zit);
    ASSERT_TRUE(v.txtCorr->isVisible());
    QTest::keyClick(v.txtCorr, Qt::Key_A, Qt::ControlModifier);
    if (tekst.isEmpty()) QTest::keyClick(v.txtCorr, Qt::Key_Delete);
    else QTest::keyClicks(v.txtCorr, tekst);
    QTest::keyClick(v.txtCorr, Qt::Key_Return);
}

}  // namespace ranking::overzichttoets
