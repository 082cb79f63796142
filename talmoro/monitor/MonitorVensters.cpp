/*
 * Opens, raises and closes the monitor's windows, finding open ones among Qt's top-level widgets
 * by object name, so that no pointer to them is kept here. Windows opened here delete themselves
 * on close. One monitor is shown at a time: a request while one is visible only brings it forward,
 * and its printer, parent and contract window arguments are then ignored.
 */
#include "MonitorVensters.h"

#include "Melding.h"
#include "Staat.h"
#include "frmMain.h"
#include "frmMonitor.h"
#include "frmPicSpel.h"
#include "frmScorekaart.h"

#include <QApplication>
#include <QPointer>

namespace {

QWidget* MonVindVenster(const QString& naam) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == naam) return w;
    return nullptr;
}

void MonToonMonitor(talmoro::Staat& st, tlm::Printerkeuze* printer, QWidget* ouder, frmContrIngWijz* contr) {
    QWidget* open = MonVindVenster(QStringLiteral("frmMonitor"));
    if (open && open->isVisible()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* m = new frmMonitor(st, printer, ouder ? ouder->window() : nullptr, contr);
    m->setAttribute(Qt::WA_DeleteOnClose);
    // The main window's session header follows the contracts the monitor fetches.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* hoofd = qobject_cast<talmoro::frmMain*>(w)) {
            // The QPointer turns null when the main window is destroyed, so a refresh that ends
            // after that does nothing here.
            m->naVerversing = [hoofd = QPointer<talmoro::frmMain>(hoofd)] {
                if (hoofd) hoofd->ToonContractenKop();
            };
            break;
        }
    // The first refresh ran inside the constructor, before naVerversing was set; this call makes
    // up for it.
    if (m->naVerversing) m->naVerversing();
    m->show();
}

}  // namespace

bool OpenMonitorVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam == u"frmMonitor") {
        MonToonMonitor(st, &f.printerkeuze(), &f, nullptr);
        return true;
    }
    if (naam == u"frmScorekaart") {
        auto* kaart = new frmScorekaart(st, f.printerkeuze(), st.SnelSpelLijn, st.SnelSpelNr,
                                        talmoro::KaartOpener::SnelOpzoeken, &f);
        kaart->setAttribute(Qt::WA_DeleteOnClose);
        kaart->show();
        return true;
    }
    if (naam == u"frmPicSpel") {
        auto* beeld = new frmPicSpel(st, f.printerkeuze(), st.SnelSpelLijn, st.SnelSpelNr, &f);
        beeld->setAttribute(Qt::WA_DeleteOnClose);
        beeld->show();
        return true;
    }
    return false;
}

void ToonMonitorUitgebreid(talmoro::Staat& st, QWidget* ouder, frmContrIngWijz* contr) {
    if (st.IndivSchema == 1) {
        st.meldingen().waarschuwing(QStringLiteral("Monitoren van Individuele zittingen is niet mogelijk."));
        return;
    }
    // The constructor reads this flag in Form_Load, so it has to be 1 before the monitor is made
    // and can go back to 0 directly afterwards.
    st.MonitorUitgebreid = 1;
    MonToonMonitor(st, nullptr, ouder, contr);
    st.MonitorUitgebreid = 0;
}

void SluitMonitorVenster(const QString& naam) {
    if (QWidget* w = MonVindVenster(naam)) w->close();
}
