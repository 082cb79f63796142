/*
 * Shows one of the numbered help texts in a window of fixed size and prints it on request. The
 * constructor lays out the two buttons first, gives the text box the room above them and then
 * fills it. Printing takes its text from that box, so paper and screen have the same content,
 * though not the same font size or line breaks.
 */
#include "frmHelp.h"

#include "Hulpvenster.h"
#include "modHelpTeksten.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

frmHelp::frmHelp(int nummer, tlm::Printerkeuze& printer, QWidget* ouder) : QDialog(ouder), m_printer(printer) {
    setObjectName(QStringLiteral("frmHelp%1").arg(nummer));
    setWindowTitle(QStringLiteral("Talmoro (TLM)"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    // Without a parent there is no height to follow, so a fixed 7640 twips is used.
    const int hoogte = ouder ? ouder->height() : Tw(7640);
    setFixedSize(Tw(9000 - 120), hoogte);

    Text1 = hulpvenster::MaakTekstvak(this, "Text1");
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    Text1->setFont(f);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // no horizontal bar: long lines wrap on screen
    cmdPrinten = new QPushButton(QStringLiteral("Printen"), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));

    // "Sluiten" 80 twips from the right and bottom edges, "Printen" at its height, the text
    // above them across the whole width.
    const QSize knop(Tw(1215), Tw(375));
    // Text 3 gets a wider gap above the buttons: 200 - 80 = 120 twips instead of 160 - 80 = 80.
    const int onder = nummer == 3 ? 200 : 160;
    cmdSluiten->setGeometry(width() - knop.width() - Tw(80), height() - knop.height() - Tw(80), knop.width(), knop.height());
    cmdPrinten->setGeometry(Tw(80), cmdSluiten->y(), knop.width(), knop.height());
    // In a very low parent the height left over could drop below zero; it then becomes 0.
    Text1->setGeometry(0, 0, width(), std::max(0, cmdSluiten->y() - Tw(onder - 80)));
    Text1->setPlainText(modHelpTeksten::VulHelpTekst(nummer).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    connect(cmdPrinten, &QPushButton::clicked, this, &frmHelp::cmdPrinten_Click);
    connect(cmdSluiten, &QPushButton::clicked, this, &QDialog::close);
}

bool frmHelp::cmdPrinten_Click() {
    return hulpvenster::PrintTekst(Text1->toPlainText(), QStringLiteral("Arial"), 10, 4, m_printer, true);
}

}  // namespace talmoro
