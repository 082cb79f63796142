/*
 * Builds two text windows, one with hints and one with notes, from fixed texts, and prints the
 * notes. Both constructors take their text box from HlpTekstvak, fix their size and then let
 * HlpPlaats put them in the parent's bottom right corner. Printing takes the text from the box,
 * hands it to a StroomDocument whose callback is TekenToelichting, and sends that through
 * tlm::Print with the printer choice passed to the constructor. That choice is held by reference,
 * so it must outlive the window.
 */
#include "frmHelpVensters.h"

#include "Printen.h"
#include "Tekenvlak.h"

#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHBoxLayout>

namespace seatora {

namespace {

// Makes the yellow text box both windows share. Lines do not wrap, since the texts carry their own
// line breaks and indents. The horizontal bar starts switched off; both constructors turn it on
// again where needed, as the longest lines are wider than the window.
QPlainTextEdit* HlpTekstvak(QWidget* ouder, const char* naam, const QString& tekst, bool alleenLezen) {
    auto* t = new QPlainTextEdit(tekst, ouder);
    t->setObjectName(QString::fromLatin1(naam));
    t->setReadOnly(alleenLezen);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    t->setFont(f);
    t->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
    return t;
}

// Bottom right inside the main window, 100 twips from its edges.
void HlpPlaats(QWidget& w, const QWidget* ouder) {
    // Without a parent there is nothing to align to, and the window manager chooses the place.
    if (!ouder) return;
    const QRect o = ouder->frameGeometry();
    // 100 twips at 15 to the pixel is 6.67, rounded to 7. A parent frame at left 100, 1000 wide,
    // puts a window of 518 at 100 + 1000 - 518 - 7 = 575. The window's own size is used here, so
    // it must be fixed before this call.
    w.move(o.left() + o.width() - w.width() - 7, o.top() + o.height() - w.height() - 7);
}

}  // namespace

QString frmHelp1::Tekst() {
    const QStringList r = {
        QStringLiteral("\t\t\tHints voor indeling van de spelers:"),
        QStringLiteral("Algemeen"),
        QStringLiteral(" - In de kolom 'Beschikbare spelers' verschijnen alle spelers uit de groepen die zijn aangevinkt in"),
        QStringLiteral("    'Spelergroepen'. Alleen deze spelers kunnen worden ingedeeld."),
        QStringLiteral("    De te tonen volgorde kunt u daar ook aanpassen."),
        QStringLiteral(" - RODE markeringen in de middenkolommen MOETEN worden voorzien van een speler."),
        QStringLiteral(" - Bij een nog onbekende speler kunt u 'naam ontbreekt' laten staan."),
        QStringLiteral(" - Tip: Zorg dat er zgn 'dummy'-spelers zijn aangemaakt met een naam die begint met 'Partner' (bijv "),
        QStringLiteral("    Partner1, Partner2 enz), dan kunt u die probleemloos gebruiken en naderhand invullen."),
        QStringLiteral(" - In de Hulpkolommen kunt u spelers tijdelijk parkeren, alleen de 2 middelste speler-kolommen worden"),
        QStringLiteral("    in de zitting ingedeeld."),
        QStringLiteral("    Hulpkolom wordt ook gebruikt voor Internet-invallers, indien van toepassing."),
        QString(),
        QStringLiteral("Het plaatsen van spelers op de regel met een paarnummer gebeurt als volgt:"),
        QStringLiteral(" - SLEEP een speler naar de gewenste positie of terug naar 'Beschikbare spelers'."),
        QStringLiteral(" - SLEEP een speler naar '+' om tegelijk de partner te plaatsen."),
        QStringLiteral(" - Selecteer een Spelervak en DUBBELKLIK op een 'beschikbare speler'."),
        QStringLiteral(" - Selecteer het '+'-vak en DUBBELKLIK op een 'beschikbare speler' om tegelijk de partner te plaatsen."),
        QStringLiteral(" - RECHTSKLIK in een REGEL om te verwijderen, in te voegen of voor andere opties."),
        QStringLiteral(" - Een Lijn automatisch VULLEN met spelers: RECHTSKLIK op een regel. (zie Instellingen)"),
        QStringLiteral(" - Alle spelers uit een LIJN verwijderen: RECHTSKLIK op een regel. (zie Instellingen) "),
        QStringLiteral(" - Een complete LIJN toevoegen of verwijderen: zie de knoppen. (niet bij een Individueel schema)")};
    // Lines are joined with CR LF and the last one gets it too, so splitting the text again yields
    // one empty entry at the end.
    return r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString frmToelichting::Tekst() {
    const QStringList r = {
        QStringLiteral("\t\t\tToelichting op het Seatora."),
        QStringLiteral(" - Een nieuw opgezette Zitting (of CompetitieRonde) wordt standaard voorzien van 1 lijn (de A-lijn)."),
        QStringLiteral("    Voor bepaalde schema's is slechts 1 lijn mogelijk (individuele) maar voor andere schema's bijv 'Multiplex' kunt u meerdere lijnen toevoegen. Rechtsklik daarvoor op de onderste regel en de optie komt in beeld."),
        QStringLiteral(" - Met de knop 'Haal de paren op' krijgt u de lijn(en) en paren in beeld."),
        QStringLiteral(" - Als de indeling nog niet definitief is kunt u die opslaan als 'Concept' om later verder te werken."),
        QStringLiteral(" - U kunt een parenindeling ophalen uit 'Concept' of uit de 'Actuele Zitting' of uit een Zitting cq Ronde naar keus."),
        QStringLiteral(" - Als u het scherm verlaat via de knop rechtsonder wordt de indeling als definitief beschouwd!"),
        QStringLiteral(" - Als u het scherm verlaat via de knop (kruisje) rechtsboven dan worden wijzigingen NIET doorgevoerd!"),
        QString(),
        QStringLiteral("De kolom 'Beschikbare spelers'"),
        QStringLiteral(" - Alle spelers die in 'Rosterix' zijn benoemd worden hier per Groep getoond en kunt u gebruiken."),
        QStringLiteral("    U (ver-)sleept vervolgens de spelers naar de kolommen 'Speler1' en 'Speler2'."),
        QStringLiteral("    U kunt ook een spelervak selecteren, daarin wordt de speler geplaats na dubbelklikken op een 'beschikbare speler'."),
        QStringLiteral(" - De te tonen volgorde van de spelergroepen kunt u wijzigen bij 'Spelergroepen'."),
        QStringLiteral(" - Achter op de naam van een speler kan een gekleurd vakje staan (bij competities). Dat is de kleur van de lijn waar"),
        QStringLiteral("   de speler in de competitie is ingedeeld. Uit te schakelen door 'Lijninfo' af te vinken."),
        QStringLiteral(" - Rechtsklik op een speler voor meer informatie."),
        QString(),
        QStringLiteral("HULPMIDDELEN om de spelers in te delen. (zie vooral ook 'Hints')"),
        QStringLiteral(" - Als er al een contractenbestand aanwezig is dan kan zijn de mogelijkheden uiteraard beperkt."),
        QStringLiteral(" - RECHTSKLIK OP EEN REGEL voor opties als: Verwijderen, invoegen ed."),
        QStringLiteral("    RECHTSKLIK op de onderste lege regel om een lijn TOE TE VOEGEN of om de laatste lijn te VERWIJDEREN."),
        QStringLiteral("    Afhankelijk van het soort regel komen er andere functies in beeld."),
        QStringLiteral("    Als er in de zitting al een contractenbestand aanwezig is dan zijn de mogelijkheden uiteraard beperkter."),
        QStringLiteral("    Door het contractenbestand te verwijderen krijgt u weer alle mogelijkheden in beeld."),
        QStringLiteral(" - Husselen."),
        QStringLiteral("    Hiermee kunt u de paren in de lijnen door elkaar husselen."),
        QStringLiteral("    Dat kunt u doen binnen Lijnen of over meerdere Lijnen (gemixed). Bijv voor een ludieke drive."),
        QStringLiteral(" - Plinto."),
        QStringLiteral("    Dit vervangt het husselen. Hiermee worden o.a. de ontmoetingen tussen paren over meerdere zittingen geoptimaliseert."),
        QStringLiteral("    Optimaliseren wil hier zeggen: streven naar een gelijk aantal ontmoetingen van de paren."),
        QString(),
        QStringLiteral("ALGEMEEN."),
        QStringLiteral(" - De grote RODE markeringen MOETEN worden voorzien van spelers."),
        QStringLiteral(" - Bij 'Instellingen' kunt u kleuren en keuzes naar wens instellen.")};
    // Ends in CR LF like the hints; TekenToelichting drops the empty last entry this gives.
    return r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

frmHelp1::frmHelp1(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("frmHelp1"));
    setWindowTitle(QStringLiteral("Hints"));
    // CustomizeWindowHint turns off the default title bar buttons, leaving the title and the close
    // button named here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    // Not read-only: the user may type in the hints, but nothing here stores the changes.
    txtHelp = HlpTekstvak(this, "txtHelp", Tekst(), false);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(txtHelp);
    // Twips to pixels at 15 each: 518 by 330. HlpPlaats needs this size, so it comes after.
    setFixedSize(7770 / 15, 4950 / 15);
    HlpPlaats(*this, ouder);
}

frmToelichting::frmToelichting(tlm::Printerkeuze& keuze, QWidget* ouder) : QDialog(ouder), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmToelichting"));
    setWindowTitle(QStringLiteral("Toelichting"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    // Read-only, so what gets printed is the text as Tekst gives it.
    txtToel = HlpTekstvak(this, "txtToel", Tekst(), true);
    txtToel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cmdPrintToel = new QPushButton(QStringLiteral("Print"), this);
    cmdPrintToel->setObjectName(QStringLiteral("cmdPrintToel"));
    cmdEinde = new QPushButton(QStringLiteral("Terug"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    // In a QDialog a push button is auto-default, and Enter would then press one of them; here
    // that could start a print at once.
    for (QPushButton* k : {cmdPrintToel, cmdEinde}) k->setAutoDefault(false);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(cmdPrintToel);
    knoppen->addWidget(cmdEinde);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 13, 8);
    // The stretch of 1 gives the text box all the height the button row does not need.
    l->addWidget(txtToel, 1);
    l->addLayout(knoppen);
    // 613 by 434 pixels, again set before the window is placed.
    setFixedSize(9195 / 15, 6510 / 15);
    HlpPlaats(*this, ouder);
    connect(cmdPrintToel, &QPushButton::clicked, this, [this] { cmdPrintToel_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::close);
}

// Lays the text out line by line and asks for a new page when the next line would not fit. The
// line height is measured from the font, so the font has to be set before the loop.
void TekenToelichting(tlm::Tekenvlak& v, const QString& tekst) {
    tlm::Lettertype f;
    f.naam = QStringLiteral("Times New Roman");
    f.punten = 10;
    v.zetLettertype(f);
    v.zetKleur(Qt::black);
    // Millimetres on A4 paper: the text runs from 15 to 282 of the 297 in height and starts 20
    // from the left edge.
    const double boven = 15, onder = 282, links = 20;
    double y = boven;
    QStringList regels = tekst.split(QStringLiteral("\r\n"));
    // Drops only the one empty entry caused by the closing line break; blank lines inside the text
    // stay.
    if (!regels.isEmpty() && regels.last().isEmpty()) regels.removeLast();
    for (const QString& r : regels) {
        // Checked before drawing, so no line crosses the bottom margin. With a line height of 4
        // the 66th line starts at 275 and ends at 279; the next would end at 283 and opens a new
        // page.
        if (y + v.tekstHoogte() > onder) {
            v.nieuwePagina();
            y = boven;
        }
        QString t = r;
        // Tabs become eight spaces each, so that the width measured below is that of the text
        // drawn.
        t.replace(u'\t', QStringLiteral("        "));
        // Cut at the paper's right edge, not wrapped.
        while (!t.isEmpty() && links + v.tekstBreedte(t) > 210) t.chop(1);
        // Blank lines draw nothing but still move y down, which keeps the space between
        // paragraphs.
        if (!t.isEmpty()) v.tekst(links, y, t);
        y += v.tekstHoogte();
    }
}

bool frmToelichting::cmdPrintToel_Click() {
    // The text box returns its lines with a bare line feed, while TekenToelichting splits on CR
    // LF; without this the whole text would count as one line and be cut off at the paper's edge.
    const QString tekst = txtToel->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // The callback holds tekst by reference, which works because both live until this method
    // returns, after printing.
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [&tekst](tlm::Tekenvlak& v) { TekenToelichting(v, tekst); });
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = windowTitle();
    opdracht.dialoog = false;  // straight to the printer, as the notes always were
    const tlm::Printresultaat r = tlm::Print(doc, printer, m_keuze, opdracht);
    // Only an outcome of Geprint counts as success; every other outcome gives false.
    return r.uitkomst == tlm::Printuitkomst::Geprint;
}

}  // namespace seatora
