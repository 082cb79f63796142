/*
 * Builds a dialog that shows a fixed Dutch explanation of pairs, groups and subgroups in a
 * read-only box that fills the whole window. It has no button of its own and is closed from the
 * title bar.
 */
#include "frmUitleg.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace rosterix {

QString frmUitleg::Tekst() {
    // One entry is one line on the screen, since the box does not wrap; an empty QString() gives a
    // blank line.
    const QStringList r = {
        QStringLiteral("\tHet vormen van paren in TLM is nodig om de volgende redenen:"),
        QString(),
        QStringLiteral("1. Een voorstel voor het indelen van een zitting op rankingpunten heeft de paren nodig."),
        QStringLiteral("2. Bij het handmatig indelen worden beide spelers van een paar in één keer geplaatst."),
        QString(),
        QStringLiteral("\t Uitleg PAREN, GROEPEN en SUBGROEPEN: "),
        QStringLiteral("De spelers kunnen worden verdeeld over maximaal 50 groepen (Gr01-, Gr02-, enz.)."),
        QStringLiteral("Binnen elke groep kan een SUBGROEP worden gebruikt voor een verdere onderverdeling."),
        QStringLiteral("Een paar wordt altijd gevormd uit spelers van dezelfde groep en subgroep."),
        QString(),
        QStringLiteral("\t Voorbeeld:"),
        QStringLiteral("Groep 'Gr05-' is vast bestemd voor het importeren van NBB-spelers."),
        QStringLiteral("Deze worden verdeeld in subgroepen: de ledenbestanden van het NBB-Rekenprogramma."),
        QStringLiteral("Het gebruik van subgroepen is naar keuze."),
        QStringLiteral(" Als u een paar samenstelt zit dat altijd GEBONDEN aan de Groep (Gr..-) EN zijn Subgroep."),
    };
    return r.join(QStringLiteral("\r\n"));
}

frmUitleg::frmUitleg(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("frmUitleg"));
    setWindowTitle(QStringLiteral("Uitleg paren samenstellen"));
    // This replaces all the window flags, so Qt::Dialog has to be named again to keep it a window
    // of its own. With CustomizeWindowHint only the hints listed here apply: a title and a close
    // button, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    txtUitleg = new QPlainTextEdit(Tekst(), this);
    txtUitleg->setObjectName(QStringLiteral("txtUitleg"));
    txtUitleg->setReadOnly(true);
    // Without wrapping a long line runs on past the edge, and the horizontal scroll bar appears
    // when it does.
    txtUitleg->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtUitleg->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtUitleg->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    txtUitleg->setFont(f);
    txtUitleg->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
    auto* l = new QVBoxLayout(this);
    // No margins, so the text box reaches the window's edges.
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(txtUitleg);
    resize(640, 360);
}

}  // namespace rosterix
