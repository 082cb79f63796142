/*
 * Shows a fixed Dutch explanation in a read-only text box that fills a dialog window. The wording
 * comes from a static function that needs no window, and the constructor puts it in the box once.
 */
#include "frmUitleg.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vestrel {

QString frmUitleg::Tekst() {
    // Each list element becomes one line of text; adjacent literals inside one element are joined
    // by the compiler, without a break. A leading tab sets off a heading and an empty QString
    // gives a blank line.
    const QStringList regels{
        QStringLiteral("\tDoel."),
        QStringLiteral("Met dit programma kunt je Scorekaartjes maken van reeds gespeelde spellen bijv voor Thuisbridge o.d."),
        QStringLiteral("De essentie van dit programma is dat de zittingdata direct uit de BESTAANDE (OUDE) BACKUPS van "
                       "NBB-versie 2.8 wordt gelezen. Het NBB-Rekenprogramma hoeft dus niet op de pc aanwezig te zijn!"),
        QStringLiteral(" - Van een gekozen zitting-LIJN moet de spelverdeling bekend zijn om de spellen te kunnen voorsorteren."),
        QStringLiteral(" - Van de spelverdeling kan een '.PBN'-bestand worden gemaakt om de spellen machinaal te kunnen schudden."),
        QStringLiteral(" - Met de knop 'Toon/print per hand' worden de spelverdelingen zodanig geprint dat elke speler met een "),
        QStringLiteral("   eigen spel kaarten zelf zijn hand kan indelen."),
        QString(),
        QStringLiteral("\tWat doet dit programma."),
        QStringLiteral("Dit programma toont en/of print de Vestrel van de lijnen van een reeds gespeelde zitting."),
        QStringLiteral("  Per spel wordt het geprinte scorekaartje achterin het board gestopt."),
        QStringLiteral("  Na het spelen van elk spel wordt de uitslag vergeleken met de scores op het kaartje."),
        QStringLiteral("  Er kunnen invullijsten worden geprint waarop de spelers zelf hun score (0 t/m 10) invullen."),
        QStringLiteral("  Na afloop worden de punten van elk spel opgeteld en is de winnaar bekend."),
        QString(),
        QStringLiteral("Voor deze Vestrel geldt het volgende:"),
        QStringLiteral(" - Contracten met 'Arbitrale score' en 'NG' worden niet getoond."),
        QStringLiteral(" - Contracten met doublet of redoublet kunnen naar keus worden getoond."),
        QStringLiteral(" - Bij meer dan 5 contracten vervallen de laagste."),
        QString(),
        QStringLiteral("Vrijwaring"),
        QStringLiteral("Dit programma wordt aangeboden zonder enige garantie, ook niet van bruikbaarheid of geschiktheid "
                       "voor een bepaald doel. De maker aanvaardt geen aansprakelijkheid voor schade of ongemak dat er "
                       "direct of indirect door ontstaat."),
    };
    // The separator goes between elements only, so the text does not end with a newline.
    return regels.join(u'\n');
}

// Qt::Dialog makes this a window of its own even when `ouder` is given; the parent then still owns
// it. The fixed-size hint works only on Windows.
frmUitleg::frmUitleg(QWidget* ouder) : QWidget(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmUitleg"));
    setWindowTitle(QStringLiteral("Toelichting"));
    // At 15 twips to the pixel: 9840 / 15 = 656 and 7095 / 15 = 473.
    resize(656, 473);   // 9840 x 7095 twips
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // Owned by this window through Qt's parent link, so the plain pointer needs no delete.
    txtUitleg = new QPlainTextEdit(this);
    txtUitleg->setObjectName(QStringLiteral("txtUitleg"));
    txtUitleg->setReadOnly(true);
    txtUitleg->setStyleSheet(QStringLiteral("background-color: #FFFFC0;"));
    txtUitleg->setFont(QFont(QStringLiteral("Arial"), 10));
    // Set as plain text, so no character in it is taken as markup.
    txtUitleg->setPlainText(Tekst());
    l->addWidget(txtUitleg);
}

}  // namespace vestrel
