/*
 * Builds two fixed-size dialogs from tables of positions in code: the help window with its
 * numbered steps, and a smaller one with two example pictures that are painted at run time. Both
 * use the same small helpers for labels and buttons, which take designed measures and convert them
 * with Tw. The help window first creates everything at its designed place, then trims the label
 * heights, and at the end places the bottom buttons and the frame from the real client size. Its
 * example button opens the picture dialog through a replaceable function, and its print button
 * passes the window to the printer choice given at construction.
 */
#include "frmStepHelp.h"

#include "Hulpvenster.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace talmoro {

using hulpvenster::Tw;

namespace {

// The measures are in twips and relative to `ouder`, which also owns the label. `nr` serves just
// for the object name ("Label7" for 7); storing the pointer under the same number is left to the
// caller.
QLabel* StepLabel(QWidget* ouder, int nr, int x, int y, int b, int h, const QString& tekst) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QStringLiteral("Label%1").arg(nr));
    l->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The parent owns the button. No signal is connected here, so the caller has to do that, and
// `naam` must be plain Latin-1.
QPushButton* StepKnop(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return k;
}

// A label's text: its lines joined by CR LF, shown as line breaks.
QString StepRegels(std::initializer_list<const char*> regels) {
    // The separator stands between entries and not after the last, so three entries give two
    // breaks and no blank line at the end. An entry may be written as several adjacent literals
    // and is still one line.
    QStringList r;
    for (const char* regel : regels) r << QString::fromUtf8(regel);
    return r.join(QLatin1Char('\n'));
}

}  // namespace

// The printer choice is kept by reference and used at a later click, so it has to outlive this
// window.
frmStepHelp::frmStepHelp(tlm::Printerkeuze& printer, QWidget* ouder) : QDialog(ouder), m_printer(printer) {
    setObjectName(QStringLiteral("frmStepHelp"));
    setWindowTitle(QStringLiteral("Help voor Stepbridge-uitslagen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    // Set before the labels are measured further down: they inherit this font, and with another
    // one the trimmed heights would not fit the text.
    QFont klein(QStringLiteral("Arial"));  // the narrow, small window font the layout was made for
    klein.setPixelSize(11);
    setFont(klein);
    // Outer size 10000 x 7650: the client area is that less the border and the caption.
    setFixedSize(Tw(10000 - 120), Tw(7650 - 585));

    // The frame has no geometry of its own until the end of the constructor. The labels can be
    // placed already, since their coordinates count from the frame's corner and not from the
    // window's.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    // The index equals the label's number, so Label[0] stays null and loops over the whole array
    // must skip it.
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
    // The one label that wraps by itself; the others break just where their text has a line break.
    // This is why its height is measured in another way below.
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
    // Done before the measuring loop, so that the headings are measured in bold.
    for (int i : {2, 4}) Label[i]->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Each text block is as high as its lines, so that the blocks stand under each other.
    for (QLabel* l : Label) {
        if (!l) continue;
        // The height of a wrapped text depends on the width, so it is asked for the present width.
        // Label 6 is widened later, from 6495 to about 8180 twips, which can only take lines away,
        // so the height found here stays sufficient.
        const int nodig = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        // Heights only shrink here. A text that needs more than its designed height keeps that
        // height, and no label changes its position.
        if (nodig > 0 && nodig < l->height()) l->resize(l->width(), nodig);
    }
    // Created after the labels because it lies within the area of Label[7], and Qt stacks later
    // siblings on top. Made earlier, it would be covered by the label.
    cmdZieVB1 = StepKnop(Frame1, "cmdZieVB1", QStringLiteral("Bekijk voorbeeld"), 7920, 3000, 1455, 255);
    // The function is looked up at the moment of the click, so a caller can replace it after
    // construction, for instance to avoid the blocking exec.
    toonModaal = [](QDialog& d) { d.exec(); };
    connect(cmdZieVB1, &QPushButton::clicked, this, [this] {
        // The dialog lives on the stack and is gone when this handler ends, so toonModaal must be
        // finished with it when it returns and may not keep a reference.
        diaStepAfb afb(this);
        toonModaal(afb);
    });
    // For this button and the next just the size given here lasts; both are moved below.
    cmdSchermafdruk = StepKnop(this, "cmdSchermafdruk", QStringLiteral("Maak vensterafdruk"), 4200, 6720, 1695, 375);
    cmdTerug = StepKnop(this, "cmdTerug", QStringLiteral("Terug"), 8640, 6720, 975, 375);
    cmdTerug->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128);"));

    // Layout: "Terug" 100 twips from the right and bottom edges, the print button centred
    // beside it, the frame filling the rest with a margin of 100.
    const int binnenB = width(), binnenH = height(), marge = Tw(100);
    // In twips, before rounding: 9880 - 975 - 100 puts the left side at 8805, and 7065 - 375 - 100
    // puts the top at 6590.
    cmdTerug->move(binnenB - cmdTerug->width() - marge, binnenH - cmdTerug->height() - marge);
    // Needs the final position of cmdTerug, so it has to come after that move.
    cmdSchermafdruk->move((binnenB - cmdSchermafdruk->width()) / 2, cmdTerug->y());
    // Leaves one margin above the frame and one between frame and buttons: 6590 - 200 gives a
    // height of 6390 twips. The label widths below are taken from the frame, so its geometry must
    // be set first.
    Frame1->setGeometry(marge, marge, binnenB - 2 * marge, cmdTerug->y() - marge - marge);

    // Lines end at the frame's inner edge rather than at their designed width.
    for (int i = 3; i <= 10; ++i) Label[i]->resize(Frame1->width() - Label[i]->x() - Tw(60), Label[i]->height());

    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSchermafdruk, &QPushButton::clicked, this, [this] { hulpvenster::PrintBeeld(*this, m_printer, false); });
}

// ---------------------------------------------------------------------------------------
// The example pictures

namespace {

// Invented pairs with their percentages, as a result lists them.
const char* const kStepParen[][2] = {
    {"Aaltje - Bram", "63,54%"},  {"Cees - Dirkje", "58,33%"}, {"Evert - Fenna", "55,21%"},
    {"Gijs - Hanna", "52,08%"},   {"Ids - Jikke", "50,00%"},   {"Klaas - Lies", "48,96%"},
    {"Meint - Nel", "46,88%"},    {"Otto - Pien", "44,79%"},   {"Rinse - Sjoukje", "41,67%"},
    {"Tjeerd - Uilke", "38,54%"}};

// A highlighted block as a selection shows it: white text on dark blue.
void StepSelectie(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor(0, 84, 166));
    // The white pen stays set on the painter, and the callers rely on that for the text they draw
    // next. Text outside the block needs its own pen.
    p.setPen(Qt::white);
}

// The ranked pairs in two columns from `y`, highlighted down to the last pair.
int StepParen(QPainter& p, int x, int y, int breedte) {
    const int helft = 5, regel = 18;
    // The block is slightly larger than the text: 4 pixels extra left and right, and 5 * 18 + 6 =
    // 96 high.
    StepSelectie(p, QRect(x - 4, y - 2, breedte + 8, helft * regel + 6));
    for (int i = 0; i < 10; ++i) {
        // Fills the left column first. With x = 28, y = 196 and breedte = 530, i = 7 gives column
        // 1 and row 2, so rank 8 is drawn at 293, 245.
        const int kolom = i / helft, rij = i % helft;
        const int kx = x + kolom * breedte / 2;
        // drawText takes the baseline, not the top, hence the 13 pixels within a row of 18.
        const int ky = y + rij * regel + 13;
        p.drawText(kx, ky, QStringLiteral("%1.").arg(i + 1));
        p.drawText(kx + 24, ky, QString::fromLatin1(kStepParen[i][0]));
        p.drawText(kx + breedte / 2 - 60, ky, QString::fromLatin1(kStepParen[i][1]));
    }
    return y + helft * regel + 6;
}

}  // namespace

QImage diaStepAfb::VoorbeeldScherm() {
    QImage beeld(586, 433, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the whole picture must be filled before anything is
    // drawn on it.
    beeld.fill(QColor(236, 240, 245));
    QPainter p(&beeld);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.fillRect(0, 0, 586, 34, QColor(40, 90, 60));
    p.setPen(Qt::white);
    p.drawText(12, 22, QStringLiteral("Online bridge - Uitslag"));
    // The session's data, the heading and the ranked pairs: all selected.
    StepSelectie(p, QRect(16, 50, 554, 360));
    const char* const gegevens[] = {"Gespeeld: 7-5-2026 20:00", "Aantal spellen: 24", "Spelvorm: Parenwedstrijd",
                                    "Telling: Matchpoints", "Niveau: Club"};
    for (int i = 0; i < 5; ++i) p.drawText(28, 72 + i * 18, QString::fromLatin1(gegevens[i]));
    // A bold copy for the heading alone; `f` is set again afterwards, since the painter keeps its
    // font and the pairs would come out bold.
    QFont vet = f;
    vet.setBold(true);
    p.setFont(vet);
    p.drawText(28, 184, QStringLiteral("Uitslag Clubavond"));
    p.setFont(f);
    // Paints its own highlight in the same colour, from x = 24 to 562, which falls within the
    // block already there and so leaves no visible edge.
    StepParen(p, 28, 196, 530);
    p.fillRect(16, 410, 554, 23, QColor(236, 240, 245));
    // The highlight ends at y = 410, so the line below it is on the light background and would
    // hardly show in white.
    p.setPen(QColor(90, 90, 90));
    p.drawText(28, 426, QStringLiteral("Klik op een paar voor de spellen"));
    return beeld;
}

QImage diaStepAfb::VoorbeeldMail() {
    QImage beeld(590, 552, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.fillRect(0, 0, 590, 30, QColor(225, 228, 235));
    p.setPen(Qt::black);
    p.drawText(12, 20, QStringLiteral("Onderwerp: Uitslag van uw zitting"));
    // The opening text with the date, then the ranked pairs down to the last pair.
    StepSelectie(p, QRect(16, 46, 558, 250));
    // The rank and percentage in this text repeat the third entry of kStepParen, so a change there
    // has to be made here too. The empty strings keep their row of 18 pixels.
    const char* const tekst[] = {"Beste bridger,", "", "Hierbij de uitslag van de zitting van 7-5-2026.",
                                 "U bent 3e geworden met 55,21%.", ""};
    for (int i = 0; i < 5; ++i) p.drawText(28, 68 + i * 18, QString::fromLatin1(tekst[i]));
    StepParen(p, 28, 160, 530);
    p.setPen(QColor(90, 90, 90));
    // The closing lines stand below the highlight, which ends at y = 296, to show that the
    // selection stops before them.
    p.drawText(28, 330, QStringLiteral("Met vriendelijke groet,"));
    p.drawText(28, 348, QStringLiteral("Het wedstrijdteam"));
    return beeld;
}

diaStepAfb::diaStepAfb(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("diaStepAfb"));
    setWindowTitle(QStringLiteral("Afbeeldingen"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    // The client area is 6840 x 5790 twips. The right picture ends at 3720 + 2895 = 6615 and the
    // button at 5280 + 375 = 5655, so both stay inside.
    setFixedSize(Tw(6960 - 120), Tw(6210 - 420));
    QFont klein(QStringLiteral("Arial"));  // the small window font of the help window
    klein.setPixelSize(11);
    setFont(klein);
    Label5 = StepLabel(this, 5, 2280, 480, 2655, 255, QStringLiteral("Wat moet je selecteren?"));
    Label5->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Label2 = StepLabel(this, 2, 240, 1080, 3135, 255, QStringLiteral("Geselecteerd op het Stepbridge-scherm."));
    Label3 = StepLabel(this, 3, 3720, 1080, 2775, 255, QStringLiteral("Geselecteerd op  het email-scherm."));
    const auto plaatje = [this](const char* naam, int x, const QImage& beeld) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(naam));
        l->setFrameShape(QFrame::Box);
        // The picture is stretched to the label without keeping its proportions: 586 x 433 goes
        // into a box that is higher than wide. The pixmap itself keeps its full size.
        l->setScaledContents(true);
        l->setGeometry(Tw(x), Tw(1320), Tw(2895), Tw(3015));
        l->setPixmap(QPixmap::fromImage(beeld));
        return l;
    };
    Image2 = plaatje("Image2", 240, VoorbeeldScherm());
    Image3 = plaatje("Image3", 3720, VoorbeeldMail());
    Label4 = StepLabel(this, 4, 1800, 5040, 3135, 255, QStringLiteral("Selecteer dus tot en met de laatste speler."));
    OKButton = StepKnop(this, "OKButton", QStringLiteral("Terug"), 5760, 5280, 975, 375);
    OKButton->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128);"));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace talmoro
