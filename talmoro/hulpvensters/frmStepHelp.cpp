#include "frmStepHelp.h"

#include "Hulpvenster.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

namespace {

QLabel* StepLabel(QWidget* ouder, int nr, int x, int y, int b, int h, const QString& tekst) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QStringLiteral("Label%1").arg(nr));
    l->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* StepKnop(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return k;
}

// A label's text: its lines joined by CR LF, shown as line breaks.
QString StepRegels(std::initializer_list<const char*> regels) {
    QStringList r;
    for (const char* regel : regels) r << QString::fromUtf8(regel);
    return r.join(QLatin1Char('\n'));
}

}  // namespace

frmStepHelp::frmStepHelp(tlm::Printerkeuze& printer, QWidget* ouder) : QDialog(ouder), m_printer(printer) {
    setObjectName(QStringLiteral("frmStepHelp"));
    setWindowTitle(QStringLiteral("Help voor Stepbridge-uitslagen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    QFont klein(QStringLiteral("Arial"));  // the narrow, small window font the layout was made for
    klein.setPixelSize(11);
    setFont(klein);
    // Outer size 10000 x 7650: the client area is that less the border and the caption.
    setFixedSize(Tw(10000 - 120), Tw(7650 - 585));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Label[1] = StepLabel(Frame1, 1, 120, 240, 9135, 255, QStringLiteral("Het tonen cq printen van een Stepbridge-Competitieoverzict"));
    Label[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label[1]->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    Label[2] = StepLabel(Frame1, 2, 360, 840, 2535, 255, QStringLiteral("A. Eenmalig voorwerk:"));
    Label[3] = StepLabel(Frame1, 3, 600, 1080, 8655, 615,
                         StepRegels({"1. Ga in de map 'Talmoro' (of TLM of een andere naam) en maak daarin de map: 'Stepbridge'.",
                                     "2. Zoek het programma 'Kladblok' en sleep dit naar de onderbalk (Taakbalk) zodat je het "
                                     "met 1 muisklik kunt starten."}));
    Label[4] = StepLabel(Frame1, 4, 360, 1920, 4695, 255, QStringLiteral("B. Akties per gespeelde zitting:"));
    Label[5] = StepLabel(Frame1, 5, 600, 2160, 8655, 375,
                         QStringLiteral("Ga met Verkenner in de map 'Stepbridge' en maak er een nieuwe map, bijv: "
                                        "'Step01-7mei', (mag u vrij kiezen). "));
    Label[6] = StepLabel(Frame1, 6, 1440, 2400, 6495, 615,
                         QStringLiteral("(De zittinguitslag is op het Stepbridge-scherm zichtbaar kort nadat de zitting is "
                                        "afgelopen, daarna niet meer. Ook wordt een (uitgebreide) uitslag naar de "
                                        "deelnemers gemaild.)"));
    Label[6]->setWordWrap(true);
    Label[7] = StepLabel(Frame1, 7, 600, 3000, 8775, 1215,
                         StepRegels({"1. Kopiëer van de uitslag (welke van de twee is niet belangrijk) het deel tot de laatste speler.",
                                     "2. Hoe? Trek met de muis een rechthoek om het gewenste deel (van linksboven naar rechtsonder). ",
                                     "3. Het geselecteerde deel is nu donker van kleur, rechstsklik op een donker deel en kies "
                                     "'Kopiëren'.",
                                     "4. Start nu 'Kladblok' (vanaf de Taakbalk), rechsklik erin en kies 'Plakken'.",
                                     "Als het goed is zijn nu alle deelnemers te zien met de tekst erboven. Van die boventekst "
                                     "gebruikt TLM alleen de datum."}));
    Label[8] = StepLabel(Frame1, 8, 600, 4200, 8655, 1335,
                         StepRegels({"Dit bestand moet worden opgeslagen in de betreffende zittingmap die zojuist is aangemaakt. "
                                     "(dus 'Step01-7mei')",
                                     "5. Kies 'Bestand' > 'Opslaan als ...'.",
                                     "6. Kies nu de map (bijv Step01-7mei) en type (onder in het scherm) de verplichte "
                                     "bestandsnaam: 'Step.txt'.",
                                     "7. Kies nu de knop 'Opslaan' en klaar is kees. "}));
    Label[9] = StepLabel(Frame1, 9, 600, 5160, 8655, 495,
                         StepRegels({"U kunt nu de Competitiestand tonen cq printen.",
                                     "Elke volgende zittinguitslag komt in een eigen map, bijv: 'Step02-14mei' en de "
                                     "bestandsnaam is weer 'Step.txt'."}));
    Label[10] = StepLabel(Frame1, 10, 600, 5760, 8655, 495,
                          StepRegels({"Als u de volledige naam van een speler wilt zien i.p.v van de Stepnaam moet u het "
                                      "volgende doen:",
                                      "Ga naar 'Rosterix' en type de Stepnaam van de betreffende speler in de kolom 'Div1'.  "
                                      "(Niet hoofdlettergevoelig)"}));
    for (int i : {2, 4}) Label[i]->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cmdZieVB1 = StepKnop(Frame1, "cmdZieVB1", QStringLiteral("Bekijk voorbeeld"), 7920, 3000, 1455, 255);
    cmdZieVB1->setEnabled(false);  // the example pictures are not in this version
    cmdSchermafdruk = StepKnop(this, "cmdSchermafdruk", QStringLiteral("Maak vensterafdruk"), 4200, 6720, 1695, 375);
    cmdTerug = StepKnop(this, "cmdTerug", QStringLiteral("Terug"), 8640, 6720, 975, 375);
    cmdTerug->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128);"));

    // Layout: "Terug" 100 twips from the right and bottom edges, the print button centred
    // beside it, the frame filling the rest with a margin of 100.
    const int binnenB = width(), binnenH = height(), marge = Tw(100);
    cmdTerug->move(binnenB - cmdTerug->width() - marge, binnenH - cmdTerug->height() - marge);
    cmdSchermafdruk->move((binnenB - cmdSchermafdruk->width()) / 2, cmdTerug->y());
    Frame1->setGeometry(marge, marge, binnenB - 2 * marge, cmdTerug->y() - marge - marge);

    // Lines end at the frame's inner edge rather than at their designed width.
    for (int i = 3; i <= 10; ++i) Label[i]->resize(Frame1->width() - Label[i]->x() - Tw(60), Label[i]->height());

    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSchermafdruk, &QPushButton::clicked, this, [this] { hulpvenster::PrintBeeld(*this, m_printer, false); });
}

}  // namespace talmoro
