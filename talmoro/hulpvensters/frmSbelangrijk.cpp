#include "frmSbelangrijk.h"

#include "Hulpvenster.h"

#include <QPlainTextEdit>

namespace talmoro {

frmSbelangrijk::frmSbelangrijk(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("frmSbelangrijk"));
    setWindowTitle(QStringLiteral("Belangrijk voor het gebruik van schema's"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    Text1 = hulpvenster::MaakTekstvak(this, "Text1");
    Text1->clear();
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    Text1->setFont(f);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resize(hulpvenster::Tw(11010 - 120), hulpvenster::Tw(4680 - 585));  // outer size less border and caption
    SchemaBelangrijk();
}

QString frmSbelangrijk::Tekst() {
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

void frmSbelangrijk::SchemaBelangrijk() { Text1->setPlainText(QString(Tekst()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))); }

void frmSbelangrijk::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Text1->setGeometry(0, 0, width(), height());
}

}  // namespace talmoro
