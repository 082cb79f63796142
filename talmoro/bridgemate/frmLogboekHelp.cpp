/*
 * Builds the fixed-size window that explains the log import, and prints its text. The wording
 * comes from one function with CR LF line ends; the constructor changes these to LF for the text
 * box, and the print button sends the box's contents on to the printing of the base class.
 */
#include "frmLogboekHelp.h"

#include "Hulpvenster.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

// The log import window's test compares the first line, tabs included, so a change to it has to be
// made there too.
QString LogboekHelpTekst() {
    return UitlegRegels({
        "\t\tTOELICHTING.",
        "Mogelijkheden: Logboekcontracten importeren in Talmoro en/of analyseren.",
        "",
        "Met dit progamma kunt u:",
        "   Contracten uit een logbestand overbrengen naar een zitting in TLM.",
        "   Het bewuste logbestand van NBBR heet 'BMProlog.log'.",
        "   In een logbestand bevinden zich slechts de CONTRACTEN van de lijnen van een gespeelde zitting.",
        "",
        "   WERKWIJZE.",
        "   - Maak in TLM een nieuwe zitting, identiek aan de NBB-zitting, compleet met lijnen, paren en schema's.",
        "     óf: Gebruik een BWS-zitting.",
        "   - Ga naar '6. Contracten ingave ...' en kies bij 'via Logboek': 'Contracten ophalen'.",
        "   - Kies het juiste logbestand.",
        "   - Kies de juiste zitting in het logboek, dat wil zeggen: de datum waarop deze zitting is gespeeld.",
        "     Een datum (met tijdstip) kan meerdere keren voorkomen, bij elke keus ziet u de beschikbare contracten.",
        "   - U kunt nu de getoonde contracten opslaan en kies 'Einde'.",
        "   - Via 'Contracten ingeven/wijzigen', kunt nu de met de knop rechts onderin de contracten binnenhalen.",
        "",
        "Houd rekening met het volgende: ",
        "   - Bestaande scores in TLM worden overschreven!",
        "   - Alleen toe te passen bij parendrives.",
    });
}

frmLogboekHelp::frmLogboekHelp(tlm::Printerkeuze* printerkeuze, QWidget* ouder)
    : UitlegVenster(printerkeuze, ouder) {
    setObjectName(QStringLiteral("frmLogboekHelp"));
    setWindowTitle(QStringLiteral("Toelichting"));
    // With the customize hint the title bar gets just what is listed: a title and a close button,
    // no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Tw(10335), Tw(5505));
    txtHints = hulpvenster::MaakTekstvak(this, "txtHints");
    txtHints->setFont(QFont(QStringLiteral("Arial"), 9));
    txtHints->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // In the numbers given to Tw, the text stops 500 above the bottom edge. The button starts at
    // 420 and is 330 high, which leaves about 80 above it and 90 below.
    txtHints->setGeometry(0, 0, width() - Tw(100), height() - Tw(500));
    txtHints->setPlainText(LogboekHelpTekst().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    cmdPrintToel = new QPushButton(QStringLiteral("Print"), this);
    cmdPrintToel->setObjectName(QStringLiteral("cmdPrintToel"));
    // Push buttons in a dialog react to Enter by default; switched off, so that Enter does not
    // start a print.
    cmdPrintToel->setAutoDefault(false);
    // In the strip below the text, at the right.
    cmdPrintToel->setGeometry(width() - Tw(350) - Tw(1215), height() - Tw(420), Tw(1215), Tw(330));
    connect(cmdPrintToel, &QPushButton::clicked, this, &frmLogboekHelp::cmdPrintToel_Click);
}

// The click ignores the result; a direct caller can use it. The paper gets size 10 where the
// screen has 9.
bool frmLogboekHelp::cmdPrintToel_Click() {
    // Each print is a job of its own, begun and ended here.
    return PrintUitleg(txtHints->toPlainText(), QStringLiteral("Arial"), 10, false);
}

}  // namespace talmoro
