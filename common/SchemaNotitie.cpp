/*
 * Builds a read-only notice dialog from a text and a size in twips, and lays its text box over the
 * whole work surface again at each resize.
 */
#include "SchemaNotitie.h"
#include "Schuifvlak.h"

#include <QPlainTextEdit>

namespace tlm {

SchemaNotitie::SchemaNotitie(const QString& tekst, int breedteTwips, int hoogteTwips, QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("frmSbelangrijk"));
    setWindowTitle(QStringLiteral("Belangrijk voor het gebruik van schema's"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    Text1->setPalette(p);
    Text1->setFont(QFont(QStringLiteral("Arial"), 10));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setPlainText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Divides by 15 twips per pixel, rounding to the nearest: 100 twips give 215 / 30 = 7 pixels,
    // where plain division would give 6.
    const auto px = [](int twips) { return (twips * 2 + 15) / 30; };
    // Text1 exists by now; resizeEvent uses it without a test for null.
    resize(px(breedteTwips), px(hoogteTwips));
}

void SchemaNotitie::resizeEvent(QResizeEvent* e) {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    QDialog::resizeEvent(e);
    // Measured after the base class has handled the event, from the surface and not from the
    // dialog itself.
    Text1->setGeometry(0, 0, vlak->width(), vlak->height());
}

}  // namespace tlm
