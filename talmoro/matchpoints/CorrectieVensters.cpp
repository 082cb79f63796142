/*
 * Turns a window name into a form on screen: the first form is made on the heap and outlives the
 * call, the second lives on the stack until it is closed.
 */
#include "CorrectieVensters.h"

#include "diaRekenwijze.h"
#include "frmSpelSplitsenKeus.h"

bool OpenCorrectieVenster(talmoro::Staat& st, const QString& naam, QWidget* ouder) {
    if (naam == u"frmSpelSplitsenKeus") {
        auto* keus = new frmSpelSplitsenKeus(st, ouder);
        // No pointer is kept after this call, so the window has to delete itself when it closes.
        keus->setAttribute(Qt::WA_DeleteOnClose);
        keus->show();
        return true;
    }
    if (naam == u"diaRekenwijze") {
        diaRekenwijze uitleg(ouder);
        uitleg.exec();
        return true;
    }
    return false;
}
