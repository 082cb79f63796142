/*
 * Builds three explanation dialogs and the word-wrapping label they share. Each builder creates a
 * dialog with the passed window as parent, fills a vertical layout and returns it without showing
 * it, so the caller decides how it is opened. Qt's parent link deletes the dialog with its parent;
 * when the parent is null the caller has to delete it. The folder pictures are painted in code
 * from indented text lines, so no image files are involved.
 */
#include "frmHulpvensters.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace webkalo {

namespace {

// Shared by the three dialogs: a title bar with a close button, without minimize or maximize
// buttons.
constexpr auto kHvVensterVlaggen = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A folder tree as an explorer shows it: one row per entry, folders yellow, files white.
QPixmap HvBoom(const QStringList& regels) {
    // Row height and picture width in pixels. The width does not follow the text, so a long or
    // deeply indented name is cut off at the right edge.
    const int rij = 20, breed = 230;
    // The 8 spare pixels are split over top and bottom, since the rows start at y = 4. Five
    // entries give 5 * 20 + 8 = 108 pixels.
    QPixmap p(breed, rij * static_cast<int>(regels.size()) + 8);
    p.fill(Qt::white);
    QPainter v(&p);
    v.setPen(QColor(90, 90, 90));
    // A one-pixel outline covers one pixel more than the size given, hence the - 1 to keep the
    // right and bottom edges inside the picture.
    v.drawRect(0, 0, breed - 1, p.height() - 1);
    for (int i = 0; i < regels.size(); ++i) {
        const QString r = regels[i];
        // Nesting is read from the leading spaces, 6 pixels for each. "    /donderdag" has four,
        // so its box starts at 8 + 24 = 32 and its text at 52. Trailing spaces would count too, so
        // entries must not have them.
        const int inspring = static_cast<int>(r.size() - r.trimmed().size()) * 6;
        // A leading slash is what marks an entry as a folder; without it the entry gets the pale
        // file box.
        const bool map = r.trimmed().startsWith(u'/');
        const int y = 4 + i * rij;
        v.fillRect(8 + inspring, y + 4, 14, 11, map ? QColor(255, 210, 80) : QColor(235, 235, 245));
        v.drawRect(8 + inspring, y + 4, 14, 11);
        v.drawText(28 + inspring, y + 14, r.trimmed());
    }
    return p;
}

}  // namespace

QLabel* WkLabel(const QString& tekst, QWidget* ouder, bool vet) {
    auto* l = new QLabel(tekst, ouder);
    l->setWordWrap(true);
    if (vet) {
        // Changes a copy of the label's own font, so that family and size stay as they were.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QDialog* MaakHelp2(QWidget* venster) {
    auto* d = new QDialog(venster, kHvVensterVlaggen);
    d->setObjectName(QStringLiteral("frmHelp2"));
    d->setWindowTitle(QStringLiteral("Toelichting voor dit scherm"));
    if (venster) d->setWindowIcon(venster->windowIcon());
    auto* l = new QVBoxLayout(d);
    l->addWidget(WkLabel(QStringLiteral("Dit zijn de handelingen voor dit scherm:"), d, true));
    for (const char* t : {"1. Maak de Speelkalender van het Competitieseizoen.", "2. Type de voorkomende afmeld/emailadressen. ",
                          "Klik daarna in vak 3, dan verschijnen ze.", "3. Aanvinken wie de actuele afmeldadressen zijn.",
                          "4. Invullen/aanvinken bij 'Diverse'. ", "5. Kies de Spelergroepen tbv van de keuzelijsten op Internet."})
        l->addWidget(WkLabel(QString::fromUtf8(t), d));
    l->addWidget(WkLabel(QStringLiteral("Al deze ingaven worden PER SPEELMOMENT bewaard."), d, true));
    // Gives the dialog its final size first, because the placement below subtracts its height.
    d->adjustSize();
    if (venster) {
        // 200 twips: 13 pixels.
        const QRect v = venster->frameGeometry();
        // Lower left corner of the window: with its bottom at 800 and a dialog 300 high, the top
        // comes at 800 - 13 - 300 = 487.
        d->move(v.left() + 13, v.bottom() - 13 - d->frameGeometry().height());
    }
    return d;
}

QDialog* MaakHelpPartner(QWidget* venster) {
    auto* d = new QDialog(venster, kHvVensterVlaggen);
    d->setObjectName(QStringLiteral("frmHelpPartner"));
    d->setWindowTitle(QStringLiteral("Partnerbestand"));
    if (venster) d->setWindowIcon(venster->windowIcon());
    auto* l = new QVBoxLayout(d);
    auto* t = new QPlainTextEdit(d);
    t->setObjectName(QStringLiteral("txtPartner"));
    // The text can still be selected and copied.
    t->setReadOnly(true);
    t->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    t->setFont(QFont(QStringLiteral("Arial"), 9));
    t->setPlainText(QStringLiteral(
        "\t\tGebruik 'Toon Partner'\n\nWanneer u hiervoor kiest, wordt bij het afmelden op de 'Afmeldsite' "
        "automatisch de naam van de 'vaste' partner getoond.\nDe partner-naam hoeft dan niet meer te worden ingegeven.\n\n"
        "Voorwaarde is, dat in 'Rosterix > Onderhoud paren' elk lid aan zijn of haar vaste (speel-)partner is gekoppeld.\n\n"
        "Heeft een lid tijdelijk GEEN vaste partner, maak dan gebruik van een fictief lid, dat is aangemaakt met de naam "
        "'PartnerX'.\n(voor 'X' kiest u een logisch volgnummer, bv '0' t/m '9') \nU kunt een lid dan tijdelijk koppelen aan "
        "zo'n fictief lid.\n\n"));
    t->setMinimumSize(520, 230);
    l->addWidget(t);
    return d;
}

QDialog* MaakSitestructuur(QWidget* ouder) {
    auto* d = new QDialog(ouder, kHvVensterVlaggen);
    d->setObjectName(QStringLiteral("diaSitestructuur"));
    d->setWindowTitle(QStringLiteral("Voorbeeld Sitestructuur"));
    // The QDialog selector keeps the yellow off the button, which would inherit a rule without a
    // selector.
    d->setStyleSheet(QStringLiteral("QDialog { background-color: #FFFFC0 }"));
    auto* l = new QVBoxLayout(d);
    l->addWidget(WkLabel(QStringLiteral("Gedeeltelijke site-structuur"), d, true));
    auto* plaatjes = new QHBoxLayout;
    auto* boom1 = new QLabel(d);
    boom1->setObjectName(QStringLiteral("Image1"));
    // The two spaces per level in these strings set the depth drawn, so they are part of the
    // picture.
    boom1->setPixmap(HvBoom({QStringLiteral("/public_html"), QStringLiteral("  /afm"), QStringLiteral("    /dinsdag-avond"),
                             QStringLiteral("    /donderdag"), QStringLiteral("  index.html")}));
    auto* boom2 = new QLabel(d);
    boom2->setObjectName(QStringLiteral("Image2"));
    boom2->setPixmap(HvBoom({QStringLiteral("/afm"), QStringLiteral("  /donderdag"), QStringLiteral("    webkalo.js"),
                             QStringLiteral("    000001.jpg"), QStringLiteral("    afmelddata.txt")}));
    plaatjes->addWidget(boom1);
    plaatjes->addWidget(boom2);
    plaatjes->addStretch();
    l->addLayout(plaatjes);
    // Write access for the web server's user only: a folder everybody may write into lets any
    // other account on the host change the club's notices.
    l->addWidget(WkLabel(QStringLiteral("Geef voor zowel de map \u2018/afm\u2019 als de map \u2018/donderdag\u2019 afzonderlijk "
                                        "schrijfrecht aan de gebruiker van de webserver (bijvoorbeeld \u20180755\u2019 met die "
                                        "gebruiker als eigenaar), niet aan iedereen (dus niet \u20180777\u2019). "
                                        "(Rechtsklik op de map, of vraag het de beheerder van de site)"), d));
    l->addWidget(WkLabel(QStringLiteral("Ditzelfde geldt ook voor het bestand \u2018afmelddata.txt\u2019 (bijvoorbeeld "
                                        "\u20180644\u2019). Dit bestand wordt automatisch aangemaakt bij de eerste afmelding. "), d));
    auto* terug = new QPushButton(QStringLiteral("Terug"), d);
    terug->setObjectName(QStringLiteral("cmdTerug"));
    l->addWidget(terug, 0, Qt::AlignRight);
    // Accepting hides the dialog but does not delete it; it lives on until its owner removes it.
    QObject::connect(terug, &QPushButton::clicked, d, &QDialog::accept);
    // Fixes the width at which the long labels wrap, leaving the height to follow from the text.
    d->setFixedWidth(520);
    return d;
}

}  // namespace webkalo
