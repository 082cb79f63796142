/*
 * Builds a note window with a Dutch explanation of how lines get their schema. The text function
 * is static because its result goes to the base class before this object exists; the constructor
 * then sets the window's buttons and its lifetime.
 */
#include "frmSbelangrijk.h"

namespace seatora {

// Shown beside the schema window, and gone when closed.
frmSbelangrijk::frmSbelangrijk(QWidget* ouder) : tlm::SchemaNotitie(SchemaBelangrijk(), 11400, 4680, ouder) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Qt deletes the object once it has closed, so a window the user can close belongs on the
    // heap, and pointers to it go stale.
    setAttribute(Qt::WA_DeleteOnClose);
}

QString frmSbelangrijk::SchemaBelangrijk() {
    const char* const regels[] = {
        "\tWijze van schema's kiezen.",
        "",
        " Als u een nieuwe zitting aanmaakt moet u daarbij een schema kiezen.",
        " Dat schema zal dan worden toegekend aan lijn A. (kan later nog gewijzigd worden).",
        " Schema's met de letters 'MULTI' in hun naam maken deel uit van een schemagroep.",
        "",
        "Wat is het verschil?",
        "",
        "  Optie 1:  Als lijn A een 'MULTI'-schema heeft dan krijgen de volgende lijnen (B, C enz) automatisch een schema uit die groep.",
        "",
        "  Optie 2:  Als lijn A g\u00e9\u00e9n 'MULTI'-schema heeft dan moet u aan elke lijn handmatig een schema toekennen.",
        "           U kunt dan na het indelen elke lijn een eigen schema geven.",
        "",
        "  Optie 1 kunt u zonodig uitschakelen door 'Multi-gedrag uitschakelen' aan te vinken.",
        "",
        "  Dit alles is niet van toepassing bij Individuele zittingen.",
        "",
    };
    QString t;
    // The last line gets its CR LF too, so splitting gives 18 parts, the last one empty.
    for (const char* r : regels) t += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return t;
}

}  // namespace seatora
