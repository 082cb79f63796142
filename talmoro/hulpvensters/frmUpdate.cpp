/*
 * Shows the update history in a window of fixed size that is filled by one text box. All is done
 * in the constructor, and the text is fetched anew for each window.
 */
#include "frmUpdate.h"

#include "Hulpvenster.h"
#include "modUpdating.h"

#include <QPlainTextEdit>

namespace talmoro {

frmUpdate::frmUpdate(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Update-historie"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    // Outer size 9570 x 3480; the text box, the outer size less 100 and 550, fills the client area.
    const QSize tekstvak(hulpvenster::Tw(9570 - 100), hulpvenster::Tw(3480 - 550));
    setFixedSize(tekstvak);
    Text1 = hulpvenster::MaakTekstvak(this, "Text1");
    Text1->setGeometry(QRect(QPoint(0, 0), tekstvak));
    // Long lines run on to the right instead of wrapping, so the horizontal bar is needed to read
    // them.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // replace() changes the string it is called on, so it works on a temporary QString.
    Text1->setPlainText(QString(modUpdating::UpdateHistorie()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace talmoro
