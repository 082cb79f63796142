/*
 * Builds a dialog that shows a fixed Dutch help text about the member register in a read-only box,
 * with one button that closes it. The text comes from the static Tekst(), so it can be read
 * without making a window.
 */
#include "frmToelichting.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rosterix {

QString frmToelichting::Tekst() {
    // One entry is one paragraph, and an empty QString() gives a blank line. Neighbouring literals
    // within one QStringLiteral form a single entry, split only in the source.
    const QStringList r = {
        QStringLiteral("\t\t\tGebruik van Rosterix."),
        QStringLiteral("Hier legt u de namen van de spelers vast; ze worden bewaard voor latere zittingen."),
        QStringLiteral("Bij het indelen van een zitting kiest u uit deze namen."),
        QStringLiteral("Een zitting kan ook zonder spelersnamen worden opgezet en verwerkt (bijv. om te testen); "
                       "alleen een competitie-overzicht is dan niet mogelijk."),
        QString(),
        QStringLiteral(" - Minimaal de achternaam ('Achternaam') moet worden ingevuld, de rest is naar keuze."),
        QStringLiteral(" - Spelers kunnen worden verdeeld over groepen (max 50, Gr01 t/m GR50). Bij het indelen "
                       "worden de spelers per groep getoond. Of u groepen gebruikt is uw eigen keus."),
        QStringLiteral(" - Een groepsnaam kan worden aangevuld met een eigen tekst."),
        QStringLiteral(" - De kolom 'NBBgr' kan dienen als onderverdeling binnen een groep."),
        QStringLiteral(" - Printen gaat per groep, met de kolommen van uw keus; een te brede lijst gaat vanzelf "
                       "over op liggend A4, en de tekst kan worden geschaald zodat alles past."),
        QString(),
        QStringLiteral(" Attentie!"),
        QStringLiteral(" - Groep 'Gr05-' is gereserveerd voor spelers die uit het NBB-Rekenprogramma worden "
                       "geïmporteerd. Houd ze gelijk met dat programma: het aanmaken van een BWS-zitting gebruikt ze."),
        QStringLiteral(" - De basis van die lijst is het NBB-nummer, dat maar één keer voorkomt; spelers zonder "
                       "NBB-nummer worden niet geïmporteerd."),
        QStringLiteral(" - De kolom 'NBBgr' is daar de ledengroep van het NBB-Rekenprogramma."),
        QStringLiteral(" - NBB-nummers in andere groepen dan 'Gr05-' worden niet gebruikt."),
    };
    // The breaks come between the entries, so the text does not end in one.
    return r.join(QStringLiteral("\r\n"));
}

// The widgets get the dialog as parent and are deleted with it, so the public pointers hold only
// while the dialog lives.
frmToelichting::frmToelichting(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("frmToelichting"));
    setWindowTitle(QStringLiteral("Toelichting"));
    txtUitleg = new QPlainTextEdit(Tekst(), this);
    txtUitleg->setObjectName(QStringLiteral("txtUitleg"));
    txtUitleg->setReadOnly(true);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    txtUitleg->setFont(f);
    txtUitleg->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    // As the default button it also answers to Enter.
    cmdTerug->setDefault(true);
    cmdTerug->setStyleSheet(QStringLiteral("background: rgb(128,255,128)"));
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    // Stretch 1 against 0: when the window grows, the text box takes the extra height and the
    // button keeps its own.
    l->addWidget(txtUitleg, 1);
    l->addWidget(cmdTerug, 0, Qt::AlignRight);
    // Integer division: 6500 / 15 gives a height of 433.
    resize(560, 6500 / 15);
}

}  // namespace rosterix
