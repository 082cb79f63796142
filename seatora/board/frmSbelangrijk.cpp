#include "frmSbelangrijk.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace seatora {

frmSbelangrijk::frmSbelangrijk(QWidget* ouder) : QDialog(ouder, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSbelangrijk"));
    setWindowTitle(QStringLiteral("Belangrijk voor het gebruik van schema's"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setFont(QFont(QStringLiteral("Arial"), 10));
    Text1->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    // The box always fills the window.
    l->addWidget(Text1);
    Text1->setPlainText(SchemaBelangrijk());
    resize(11400 / 15, 4680 / 15);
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
    for (const char* r : regels) t += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return t;
}

}  // namespace seatora
