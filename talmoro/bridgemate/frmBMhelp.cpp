/*
 * Builds the window that explains playing a session with Bridgemates: one text with two buttons
 * below it. BMhelpTekst makes the text, the constructor puts it in Text1, and printing takes it
 * back out of Text1, so screen and paper hold the same words. No Qt layout is used: PlaatsDelen
 * computes the positions, called by the constructor and again by resizeEvent. Text1 and both
 * buttons must therefore exist before PlaatsDelen first runs.
 */
#include "frmBMhelp.h"

#include "Hulpvenster.h"
#include "Schuifvlak.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

// CR LF stands only between the lines, so the last line has none after it. The tests look for each
// heading directly after an empty line and in this order, so a heading needs the QString() before
// it. They also expect the space at the end of "Houd rekening met het volgende: ".
QString BMhelpTekst() {
    const QStringList r{
        QStringLiteral("\t\tGebruik van de BRIDGEMATES als invoermedium."),
        QString(),
        QStringLiteral("Voorwaarde:"),
        QStringLiteral("   Op deze pc moet een werkend Bridgemate-systeem staan. Dat is het geval als de club het "
                       "NBB-Rekenprogramma of Bridge-IT gebruikt."),
        QString(),
        QStringLiteral("Gebruik."),
        QStringLiteral("   - Maak in Talmoro (TLM) een parenzitting aan, met lijnen, paren en schema's."),
        QStringLiteral("   - Ga naar stap '6. Contracten ingave ...' en kies 'Start Bridgemates'."),
        QStringLiteral("   - Kies in dat venster eerst (eenmalig) het programma 'Bridgemate Control Software' (BCS)."),
        QStringLiteral("     BCS verzorgt het contact met de Bridgemates en staat in de programmamap van het "
                       "NBB-Rekenprogramma of van Bridge-IT."),
        QString(),
        QStringLiteral("Instellingen voor de Bridgemates."),
        QStringLiteral("   Alle instellingen maakt u in BCS:"),
        QStringLiteral("   - Menu 'Extra > Instellingen > Bridgemate'."),
        QStringLiteral("   - Tabblad 'Bridgemate': kies 'Bridgemate Control' (niet 'Rekenprogramma')."),
        QStringLiteral("   - Tabblad 'Bridgemate II': knop 'Instellingen', kies daar de derde optie "
                       "'Geen namenbestand...' en klik op OK."),
        QStringLiteral("   - Ga terug naar dezelfde plaats: nu zijn alle opties beschikbaar."),
        QStringLiteral("   - Overige instellingen vindt u onder 'Extra > Instellingen > Algemeen'."),
        QString(),
        QStringLiteral("De zitting spelen."),
        QStringLiteral("   Tijdens het spelen kunt u de zitting volgen en de contracten in TLM inlezen, zodat de "
                       "uitslag direct berekend kan worden."),
        QStringLiteral("   - Een klik op een paarnummer of op de letter van een spelset laat zien wie wat waar speelt."),
        QStringLiteral("   - Met de rechter muisknop op een paarnummer krijgt u de deelnemerslijst."),
        QStringLiteral("   - Met de rechter muisknop op een spel krijgt u de scorekaart en de spelverdeling."),
        QString(),
        QStringLiteral("Via TLM-menu 'Contracten ingeven/wijzigen', kunt u:"),
        QStringLiteral("   1. De contracten ophalen met de knop 'Importeer uit BWS'."),
        QStringLiteral("   2. Correcties maken op een spel."),
        QString(),
        QStringLiteral("Houd rekening met het volgende: "),
        QStringLiteral("   - Bestaande scores in TLM worden altijd overschreven!"),
        QStringLiteral("   - Alleen voor parenzittingen."),
        QStringLiteral("   - Zittingen met een individueel schema zijn niet mogelijk."),
    };
    return r.join(QStringLiteral("\r\n"));
}

frmBMhelp::frmBMhelp(tlm::Printerkeuze* printerkeuze, QWidget* ouder)
    : UitlegVenster(printerkeuze, ouder) {
    setObjectName(QStringLiteral("frmBMhelp"));
    setWindowTitle(QStringLiteral("Uitleg over het gebruik van Bridgemates met TLM."));
    // CustomizeWindowHint switches off the default title bar buttons; only the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    Text1 = hulpvenster::MaakTekstvak(this, "Text1");
    Text1->setFont(QFont(QStringLiteral("Arial"), 9));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdPrintToel = new QPushButton(QStringLiteral("Print"), this);
    cmdPrintToel->setObjectName(QStringLiteral("cmdPrintToel"));
    cmdEinde = new QPushButton(QStringLiteral("Terug"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    for (QPushButton* k : {cmdPrintToel, cmdEinde}) {
        // A button in a QDialog is auto-default unless told otherwise, and Enter could then start
        // a print while the user is only reading.
        k->setAutoDefault(false);
        k->resize(Tw(1215), Tw(330));
    }
    // The box gets single LFs, which is also what toPlainText gives back; BMhelpTekst itself keeps
    // CR LF for its other callers.
    Text1->setPlainText(BMhelpTekst().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    connect(cmdPrintToel, &QPushButton::clicked, this, &frmBMhelp::cmdPrintToel_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    // The text takes what room there is: made smaller, it scrolls, the buttons keep their corner.
    setMinimumSize(Tw(4800), Tw(3000));
    resize(Tw(12000), Tw(7650));
    // Qt holds back the resize event of a hidden window until it is shown, so this call gives the
    // controls their places before that.
    PlaatsDelen();
}

// Runs on each change of size, and also when the window is first shown.
void frmBMhelp::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    PlaatsDelen();
}

// Everything is measured from the surface's current size, so calling this again is harmless. The
// lower bound of 0 keeps the text from getting a negative width or height on a very small surface.
void frmBMhelp::PlaatsDelen() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    // The text over the window less a strip at the bottom; "Terug" at the bottom right and
    // "Print" at its height to its left.
    Text1->setGeometry(0, 0, std::max(0, vlak->width() - Tw(100)), std::max(0, vlak->height() - Tw(500)));
    // Worked out in the units Tw takes, for a surface of 12000 by 7650: the text ends at 7150,
    // this button starts at 7300 and, being 330 high, ends at 7630. Its right edge is at 12000 -
    // 350 = 11650.
    cmdEinde->move(vlak->width() - Tw(350) - cmdEinde->width(), vlak->height() - Tw(350));
    // Placed from cmdEinde, so that button has to be moved first. In the same example its right
    // edge comes at 11650 - 1215 - 600 = 9835.
    cmdPrintToel->move(cmdEinde->x() - Tw(600) - cmdPrintToel->width(), cmdEinde->y());
}

// Size 10 is for paper only; the screen uses 9. A click drops the returned bool, which serves
// direct callers.
bool frmBMhelp::cmdPrintToel_Click() {
    // Each print is a job of its own, begun and ended here.
    return PrintUitleg(Text1->toPlainText(), QStringLiteral("Arial"), 10, false);
}

}  // namespace talmoro
