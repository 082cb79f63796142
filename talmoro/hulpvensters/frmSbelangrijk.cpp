/*
 * Puts together the fixed notice on how the lines of a session get their schema and hands it, with
 * the window size, to the base class; nothing else is set here.
 */
#include "frmSbelangrijk.h"

namespace talmoro {

// The outer size less border and caption.
frmSbelangrijk::frmSbelangrijk(QWidget* ouder) : tlm::SchemaNotitie(Tekst(), 11010 - 120, 4680 - 585, ouder) {}

QString frmSbelangrijk::Tekst() {
    // Neighbouring literals without a comma form one entry, so the long 'MULTI' line counts once
    // and the array has fifteen entries. The empty ones become blank lines.
    static const char* const regels[] = {
        "\tWijze van schema's kiezen.",
        "",
        " Als u een nieuwe zitting aanmaakt moet u daarbij een schema kiezen.",
        " Dat schema zal dan worden toegekend aan lijn A. (kan later nog gewijzigd worden).",
        " Schema's met de letters 'MULTI' in hun naam maken deel uit van een schemagroep.",
        "",
        "Wat is het verschil?",
        "",
        "  - Als lijn A een 'MULTI'-schema heeft dan krijgen de volgende lijnen (B, C enz) automatisch een schema uit "
        "die groep.",
        "",
        "  - Als lijn A géén 'MULTI'-schema heeft dan moet u aan elke lijn handmatig een schema toekennen.",
        "    U kunt dan na het indelen elke lijn een eigen schema geven.",
        "",
        "    Dit is niet van toepassing op Individuele zittingen.",
        "",
    };
    QString t;
    for (const char* r : regels) t += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return t;
}

}  // namespace talmoro
