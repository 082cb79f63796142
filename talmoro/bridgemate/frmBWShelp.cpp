/*
 * Builds the window that explains importing from a BWS file, with a "Print" button lying over the
 * text. The constructor creates the controls, VulToelichting fills Text1 and sets its font, and
 * PlaatsDelen positions both by hand, as resizeEvent does again later. Printing reads the text and
 * the font family back from Text1, so what VulToelichting sets there also decides what comes out
 * on paper.
 */
#include "frmBWShelp.h"

#include "Hulpvenster.h"
#include "Schuifvlak.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

// The empty string at the start gives the blank first line. UitlegRegels ends each line with CR
// LF, the last one too: the 42 strings here give 42 line ends, a number the tests check, so adding
// or removing a line means changing that count. The sentence that breaks after "voor het" is split
// on purpose into two strings, and the tests expect the break there.
QString BWShelpTekst() {
    return UitlegRegels({
        "",
        "Talmoro (TLM) kan gegevens importeren uit een zitting die is opgezet in NBBR.",
        "    Doel: gebruik kunnen maken van de extra functies die TLM biedt.",
        "",
        "Het importeren gebeurt uit een zgn BWS-bestand, vandaar de naam 'BWS-zitting'.",
        "Dit kan pas vanaf het moment dat de Bridgemates zijn opgestart (lopende zitting) of later vanuit een backup.",
        "De backup MOET dan gemaakt worden met aangevinkte 'Bridgemate PRO/II scorebestanden en Logbestanden'.",
        "Zie ook: '1 Rosterix' > 'Importeer NBBspelers'.",
        "",
        "Er zijn 2 methoden om gebruik te maken van die zittingdata uit NBBR.",
        "   1. Een kopie van de NBBR-zitting (automatisch) aanmaken in TLM en apart de contracten ophalen.",
        "   2. In TLM volledig handmatig eenzelfde zitting opzetten als de NBBR-zitting en apart de contracten ophalen.",
        "",
        "Importmethode 1.",
        "Kies in TLM '3 Losse zitting' en maak een nieuwe zitting met de knop 'Maak een BWS-zitting'.",
        "   Bij een competitiezitting kunt u dit bij doen bij het opzetten van elke zitting.",
        "Kies een bestand eindigend op '.bws'",
        "Er wordt nu automatisch een zitting aangemaakt en de volgende data wordt geimporteerd:",
        "   1. Zittingnaam en Zittingdatum.",
        "   2. Schema's van de lijnen.",
        "   3. Spelverdelingen van de lijnen (indien bekend in NBBR).",
        "   4. Zittingindeling met paarnamen, inclusief combitafels.",
        "Tijdens of na de zitting: ",
        "   5. '6 Contracten…' ophalen/monitoren van de BWS-Contracten",
        "      Men kan hier ook kiezen om na afloop de Logboekcontracten te importeren.",
        "Na einde van de zitting: Tonen/Printen van alle uitvoerlijsten met TLM-opties.",
        "",
        "Importmethode 2.",
        "   1. De NBBR-zitting volledig opnieuw opzetten in TLM.",
        "      Dwz: Spelers, lijnen, parenindelingen, schema's (dezelfde schema's als in NBBR!)",
        "Tijdens of na de zitting:",
        "   2. '6 Contracten…' importeren/monitoren van de BWS-Contracten. ",
        "      Let op dat u altijd de juiste contracten in de juiste zitting importeert.",
        "      Men kan hier ook kiezen om na afloop Logboekcontracten te importeren.",
        "   3. Evt spelverdelingen importeren.",
        "Na einde van de zitting: Tonen/Printen van uitvoerlijsten met TLM-opties.",
        "",
        "",
        "Afwijkende lijnletters.",
        "In NBB-4 kan men de lijnletters wijzigen, bijv. ABC wordt BCE. Dat kan bij speciale zittingen handig zijn voor het",
        "flexibel gebruik van tafelbladen e.d.",
        "TLM kan deze lijnen normaal verwerken.",
    });
}

frmBWShelp::frmBWShelp(tlm::Printerkeuze* printerkeuze, QWidget* ouder) : UitlegVenster(printerkeuze, ouder) {
    setObjectName(QStringLiteral("frmBWShelp"));
    setWindowTitle(QStringLiteral("Importeren van gegevens uit een BWS-bestand."));
    // Naming the hints together with CustomizeWindowHint leaves a title bar with just the title
    // and a close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    Text1 = hulpvenster::MaakTekstvak(this, "Text1");
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // Keeps Enter from pressing "Print", which would open the printer dialog while someone is
    // reading.
    cmdPrint->setAutoDefault(false);
    cmdPrint->resize(Tw(1215), Tw(375));
    connect(cmdPrint, &QPushButton::clicked, this, &frmBWShelp::cmdPrint_Click);
    // The text takes what room there is: made smaller, it scrolls, "Print" keeps its corner.
    setMinimumSize(Tw(3600), Tw(2400));
    resize(Tw(10500), Tw(7500));
    // Text1 must exist by now. Filling does not depend on the size, but PlaatsDelen has to be
    // called here as well, since a hidden window gets its resize event only when it is shown.
    VulToelichting();
    PlaatsDelen();
}

// Can be called again at any time: it replaces the whole text and sets the font anew. The CR LF
// pairs become single LFs for the text box.
void frmBWShelp::VulToelichting() {
    Text1->clear();
    Text1->setFont(QFont(QStringLiteral("Arial"), 9));
    Text1->setPlainText(BWShelpTekst().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmBWShelp::resizeEvent(QResizeEvent* e) {
    // The base class goes first: it moves the size grip that the constructor switched on.
    QDialog::resizeEvent(e);
    PlaatsDelen();
}

void frmBWShelp::PlaatsDelen() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    // The text fills the window; "Print" stands over its top right corner.
    Text1->setGeometry(vlak->rect());
    // Only the horizontal place depends on the window. In the units Tw takes, a surface 10500 wide
    // puts the right edge at 10150 and the left edge at 10150 - 1215 = 8935; the top stays at 100.
    cmdPrint->move(vlak->width() - Tw(350) - cmdPrint->width(), Tw(100));
    // The two overlap, so the button has to be above Text1 in the stacking order; under it, it
    // could be neither seen nor clicked.
    cmdPrint->raise();
}

// The family comes from Text1, but the size 9 is given separately: changing the screen font's size
// in VulToelichting does not change the print.
bool frmBWShelp::cmdPrint_Click() {
    return PrintUitleg(Text1->toPlainText(), Text1->font().family(), 9, true);
}

}  // namespace talmoro
