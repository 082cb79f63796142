/*
 * Shows a fixed help text on the schema families and prints it. SchemaUitlegTekst supplies the
 * text, the constructor puts it in a read-only field, and cmdPrint_Click turns what that field
 * holds into a document for tlm::Print. The printer choice goes through m_keuze, which points at
 * the window's own screen choice until zetPrinterkeuze replaces it. How a print job ended is
 * passed on through LeesStatus in the shared state and, on failure, a warning.
 */
#include "frmSchemaUitleg.h"

#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "modHoofdvenster.h"

#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talmoro {

// The adjacent literals join into one string, so a line break exists only where \n is written; the
// source lines in between run on as one paragraph that is wrapped on display. Keep the closing
// blank of each piece, or two words grow together. In the table at the end Spelgroepen is half of
// Paren in every row (18 pairs, 9 groups), while the rounds may be fewer: schema 803 has 6 groups
// in 5 rounds. A changed row must still agree with the prose above it, which names 801 up to and
// including 810.
QString SchemaUitlegTekst() {
    return QStringLiteral(
        "\t\tHulp bij het gebruik van de schema's.\n\n"
        "Een schema legt voor een lijn vast: het aantal ronden, de tafels, de spelers, de plaats (NZ of OW) van "
        "elke speler per ronde en tafel, en de spellen die aan elke tafel gespeeld worden.\n"
        "Er bestaan heel veel schema's. Bij een nieuwe zitting kunt u kiezen uit de meest gebruikte; nieuwe "
        "schema's kunnen op verzoek worden toegevoegd.\n\n"
        "1. Multiplex-schema's.\n"
        "   De meest gebruikte schema's, omdat het aantal paren flexibel is. Elk paar ontmoet maximaal 6 (of 7) "
        "andere paren van zijn lijn. Er zijn 6 of 7 ronden: met 6 ronden van 8 tot 24 paren, met 7 ronden van 8 "
        "tot 28 paren. Per lijn een spellenserie 1-24 (of 1-28).\n"
        "   Aan tafels met een nummer boven 6 (of 7) blijft een paar aan zijn tafel zitten (bijvoorbeeld voor een "
        "rolstoelgebruiker). Een afwezig paar is toegestaan.\n\n"
        "2. Howell-schema's.\n"
        "   Elk paar ontmoet elk ander paar. Het aantal paren ligt vast in het schema, en daarmee het aantal "
        "ronden (meer paren, meer ronden). De spellen moeten meestal elke ronde gehaald en teruggebracht worden.\n\n"
        "3. Individuele schema's.\n"
        "   Elke speler krijgt zijn eigen uitslag; de partner wisselt van ronde tot ronde. Spelers en ronden liggen "
        "vast in het schema. De club kiest tussen meerdere spellensets of lenen. Een afwezige speler is niet "
        "toegestaan. De spellen worden meestal elke ronde gehaald.\n"
        "   Schema 'Individueel_08IHOW07': elke speler ontmoet alle anderen; het kan ook in viertallen-imps worden "
        "gerekend.\n"
        "   Individuele schema's waarvan de naam eindigt op 'tp' (tegen partner): elk spel wordt gespeeld tegen de "
        "eigen vaste partner; vaste partners krijgen opvolgende nummers (1 en 2, 3 en 4, enzovoort).\n\n"
        "4. Schema's 'HervDoorw'\n"
        "   Parendrives tussen twee clubs; elke club speelt (bijna) even vaak NZ als OW. Aparte NZ- en "
        "OW-percentages; gemiddelde percentages per lijn, richting en club bepalen de winnende club. De paren van "
        "de ene club krijgen de oneven paarnummers (A1, A3 enzovoort), die van de andere club de even.\n\n"
        "5. Diverse andere schema's\n"
        "   'Scheveningen_6' voor 6 paren in 3 ronden, en een aantal andere schema's.\n\n"
        "6. Corona-schema's\n"
        "   Schema's die de verplaatsingen in de speelzaal beperken: geen leentafels, maar soms meer spelgroepen "
        "dan ronden. De oneven paren blijven de hele zitting aan één tafel, soms op de OW-plaats. De spellen "
        "blijven niet op tafel maar gaan na elke ronde één tafel omhoog, bijvoorbeeld gebracht door het even paar, "
        "en de OW-speler gaat twee tafels omhoog; beide gelden niet voor schema 801 met 8 paren.\n"
        "   Het zijn de schema's 801 tot en met 810; u kunt ze bekijken via 'Diversen'.\n"
        "   Let op: er zijn weinig schema's; clubs met meerdere lijnen lopen snel tegen indelingsproblemen aan; bij "
        "sommige schema's spelen spelers niet alle spelgroepen; niet getest en afgeraden met combitafels of "
        "topintegraal rekenen; niet indelen met de optimalisatie Plinto; het rankingprogramma kan wel gebruikt "
        "worden.\n\n"
        "   Paren   Ronden   Spelgroepen   Schema\n"
        "     8       4          4          801\n"
        "    10       5          5          802\n"
        "    12       5          6          803\n"
        "    14       5          7          804\n"
        "    14       6          7          805\n"
        "    14       7          7          806\n"
        "    16       6          8          807\n"
        "    16       7          8          808\n"
        "    18       6          9          809\n"
        "    18       7          9          810\n");
}

// m_keuze is initialised from m_eigenKeuze, which works because the class declares m_eigenKeuze
// first; members are initialised in the order of declaration, not of this list. m_keuze owns
// nothing, so a choice given from outside must stay alive as long as the window can print.
frmSchemaUitleg::frmSchemaUitleg(Staat& st, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_eigenKeuze(std::make_unique<tlm::SchermPrinterkeuze>(this)),
      m_keuze(m_eigenKeuze.get()) {
    setObjectName(QStringLiteral("frmSchemaUitleg"));
    setWindowTitle(QStringLiteral("Schema-uitleg"));
    txtUitleg = new QTextEdit(this);
    txtUitleg->setObjectName(QStringLiteral("txtUitleg"));
    txtUitleg->setReadOnly(true);
    txtUitleg->setFont(QFont(QStringLiteral("Arial"), 10));
    // Set as plain text, so that nothing in it is taken for HTML and toPlainText() gives it back
    // for printing.
    txtUitleg->setPlainText(SchemaUitlegTekst());
    cmdPrint = new QPushButton(QStringLiteral("Printen"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdEinde = new QPushButton(QStringLiteral("Terug"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdPrint);
    knoppen->addWidget(cmdEinde);
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtUitleg);
    l->addLayout(knoppen);
    resize(760, 640);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSchemaUitleg::cmdPrint_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because the header only forward-declares tlm::Printerkeuze, and the unique_ptr
// needs the complete type to delete it.
frmSchemaUitleg::~frmSchemaUitleg() = default;

// LeesStatus starts at 0 and becomes 1 only when the user cancels. A failed print leaves it at 0
// and is told through the warning, so LeesStatus alone does not show that the printing worked.
void frmSchemaUitleg::cmdPrint_Click() {
    m_st.LeesStatus = 0;
    // The same font and size as on the screen. doc owns the document and has to live until
    // tlm::Print returns, since that gets a reference.
    auto doc = modHoofdvenster::OverzichtDocument(txtUitleg->toPlainText(), QStringLiteral("Arial"), 10);
    QPrinter printer;
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = QStringLiteral("Schema-uitleg");
    const auto r = tlm::Print(*doc, printer, *m_keuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) m_st.LeesStatus = 1;
    else if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen().waarschuwing(r.fout);
}

}  // namespace talmoro
