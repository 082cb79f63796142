/*
 * Sets up two preview windows, for the championship per line and for that over all lines, and a
 * help window. Both list constructors build a document on the shared Staat, have MaakVenster wrap
 * it in a window and then hang buttons on that window; nothing is shown until Openen refreshes the
 * preview. Ticking a box changes Staat and refreshes, while the export buttons read Staat at the
 * moment of the click. GemAlleLijnen decides which of the two windows writes a CSV file.
 */
#include "frmPrinten.h"

#include "Bestanden.h"
#include "Melding.h"
#include "PdfKnop.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen.h"
#include "modLijsten.h"
#include "modMaakUitvoer.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace primavo {

namespace {

// A twip is 1/1440 inch, so the result follows the logical DPI of the widget's own axis: at 96
// DPI, 4320 twips give 288 pixels and 13000 give 867, rounded from 866.67.
int PrTwipsNaarPixels(const QWidget* w, int twips, bool breedte) {
    return static_cast<int>(std::lround(twips * (breedte ? w->logicalDpiX() : w->logicalDpiY()) / 1440.0));
}

// A list window made too small springs back: an inner width under `minBreedteMm` to
// `breedteTwips` wide, else an inner height under 60 mm to 3 inches high.
class PrMaatBewaker : public QObject {
public:
    // The guard becomes a child of the window it watches, so Qt deletes it along with that window
    // and no caller keeps a pointer to it.
    PrMaatBewaker(QWidget* venster, double minBreedteMm, int breedteTwips)
        : QObject(venster), m_minBreedteMm(minBreedteMm), m_breedteTwips(breedteTwips) {
        venster->installEventFilter(this);
    }

    // Resizing in here can raise a new Resize event, so each target has to lie above its own
    // threshold or the correction would repeat itself. The values in use do: 9360 twips is 165 mm
    // against 130, 11520 is 203 mm against 160, and 4320 is 76 mm against 60.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Resize) return false;
        auto* w = static_cast<QWidget*>(o);
        const double mmX = w->logicalDpiX() / 25.4, mmY = w->logicalDpiY() / 25.4;
        if (w->width() < m_minBreedteMm * mmX)
            w->resize(PrTwipsNaarPixels(w, m_breedteTwips, true), w->height());
        else if (w->height() < 60 * mmY)
            w->resize(w->width(), PrTwipsNaarPixels(w, 4320, false));
        // False lets the window handle the event itself as well; true would swallow it and leave
        // the layout behind.
        return false;
    }

private:
    double m_minBreedteMm;
    int m_breedteTwips;
};

tlm::Voorbeeldvenster* MaakVenster(tlm::Document& doc, tlm::Printerkeuze& keuze, QWidget* ouder, Staat& st,
                                   double minBreedteMm, int breedteTwips, const QString& titel) {
    auto* v = new tlm::Voorbeeldvenster(doc, keuze, ouder);
    new PrMaatBewaker(v, minBreedteMm, breedteTwips);
    // 13000 twips wide, the screen height less 2000 twips.
    int hoogte = PrTwipsNaarPixels(v, 7640, false);
    // 7640 twips is the lower bound, also used when there is no screen. At 96 DPI that is 509
    // pixels: an available height of 1040 gives 1040 - 133 = 907, but one of 600 would give 467
    // and so becomes 509.
    if (QScreen* s = QApplication::primaryScreen())
        hoogte = std::max(hoogte, s->availableGeometry().height() - PrTwipsNaarPixels(v, 2000, false));
    v->resize(PrTwipsNaarPixels(v, 13000, true), hoogte);
    v->setWindowTitle(titel);
    v->setModal(false);
    v->zetMeldingen(&st.meldingen);
    v->printopdracht().documentnaam = QStringLiteral("Primavo");
    v->cmdEinde->setText(QStringLiteral("Terug"));
    return v;
}

// "PDF maken ..." first in the bar, proposing "<competition>_<naam>.pdf" in the PDF folder.
QPushButton* PdfKnop(tlm::Voorbeeldvenster* v, tlm::Document& doc, Staat& st, const QString& naam) {
    // The name is captured by value because the callers pass a temporary; Staat is captured by
    // reference, so folder and competition are those of the moment the proposal is made.
    // Competition "Winter" with "Clubkampioenen" gives "Winter_Clubkampioenen.pdf", and without a
    // competition the underscore goes too.
    return tlm::VoegPdfKnopToe(*v, doc, st.meldingen, [&st, naam] {
        const QString map = st.PdfMap.isEmpty() ? tlm::PadIn(st.ProgrammaMap, QStringLiteral("TLMpdfs")) : st.PdfMap;
        return tlm::PdfVoorstel(map, (st.ActueleCompetitie.isEmpty() ? QString() : st.ActueleCompetitie + u'_') + naam +
                                         QStringLiteral(".pdf"));
    }, QStringLiteral("Primavo - ") + naam);
}

QPushButton* Knop(const QString& tekst, const char* naam, tlm::Voorbeeldvenster* v) {
    auto* k = new QPushButton(tekst, v);
    k->setObjectName(QString::fromLatin1(naam));
    v->extraBalk()->addWidget(k);
    return k;
}

}  // namespace

// The initializer list creates the document before the body hands it to MaakVenster. The click
// handlers capture this, so the object must still exist whenever a button can be clicked.
frmPrinten::frmPrinten(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : m_st(st), m_doc(std::make_unique<modLijsten::PerLijnDocument>(st)) {
    // The championship per line, named as the main window's button and caption name it (it was
    // titled "Zittinguitslag", as a session's result).
    venster = MaakVenster(*m_doc, keuze, ouder, st, 130, 9360, QStringLiteral("Uitvoerlijsten - Lijnkampioenen"));
    venster->printopdracht().paginabereik = true;
    cmdPDF = PdfKnop(venster, *m_doc, st, QStringLiteral("Lijnkampioenen"));
    cmdMaakCSV = Knop(QStringLiteral("MaakCSV"), "cmdMaakCSV", venster);
    cmdMaakHtml = Knop(QStringLiteral("MaakHTML"), "cmdMaakHtml", venster);
    QObject::connect(cmdMaakCSV, &QPushButton::clicked, venster, [this] { cmdMaakCSV_Click(); });
    QObject::connect(cmdMaakHtml, &QPushButton::clicked, venster, [this] { cmdMaakHtml_Click(); });
}

// Defined here because the header only forward-declares tlm::Document, and unique_ptr needs the
// complete type to delete it.
frmPrinten::~frmPrinten() = default;

void frmPrinten::Openen() {
    venster->vernieuw();
    // One constant both sets the limit and fills in the number in the warning, so the two cannot
    // drift apart.
    if (venster->zetPaginaLimiet(modLijsten::kPaginaLimiet))
        m_st.meldingen.waarschuwing(QStringLiteral("\nEr worden niet meer dan %1 pagina's tegelijk geprint!\n")
                                        .arg(modLijsten::kPaginaLimiet));
    venster->toonPagina(1);
    venster->show();
    venster->raise();
}

// Each writer says where its file went, or that it could not be made.
void frmPrinten::cmdMaakCSV_Click() {
    // With averages taken over all lines a click does nothing here, without a message;
    // frmPrintenTI tests for the opposite, so for any setting just one of the two windows writes
    // CSV.
    if (m_st.GemAlleLijnen == 0) static_cast<void>(modMaakCSV::MaakCSVLijn(m_st));
}

// Unlike the CSV export this does not test GemAlleLijnen, and the other window makes the identical
// call.
void frmPrinten::cmdMaakHtml_Click() { static_cast<void>(modMaakHtml::MaakKampioenHtml(m_st)); }

void frmPrinten::close() { venster->close(); }

frmPrintenTI::frmPrintenTI(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : m_st(st), m_doc(std::make_unique<modLijsten::AlleLijnenDocument>(st)) {
    venster = MaakVenster(*m_doc, keuze, ouder, st, 160, 11520, QStringLiteral("Uitvoerlijsten - Clubkampioenen (alle lijnen)"));
    auto* frame = new QGroupBox(QStringLiteral("Instellingen"), venster);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* l = new QHBoxLayout(frame);
    cmdBewaren = new QPushButton(QStringLiteral("Bewaren"), frame);
    cmdBewaren->setObjectName(QStringLiteral("cmdBewaren"));
    chkToonAantZit = new QCheckBox(QStringLiteral("Toon aantal zittingen"), frame);
    chkToonAantZit->setObjectName(QStringLiteral("chkToonAantZit"));
    chkToonLijn = new QCheckBox(QStringLiteral("Toon lijn"), frame);
    chkToonLijn->setObjectName(QStringLiteral("chkToonLijn"));
    l->addWidget(cmdBewaren);
    l->addWidget(chkToonAantZit);
    l->addWidget(chkToonLijn);
    venster->extraBalk()->addWidget(frame);
    cmdPDF = PdfKnop(venster, *m_doc, st, QStringLiteral("Clubkampioenen"));
    cmdMaakCSV = Knop(QStringLiteral("MaakCSV"), "cmdMaakCSV", venster);
    cmdMaakHtml = Knop(QStringLiteral("MaakHTML"), "cmdMaakHtml", venster);
    QObject::connect(cmdMaakCSV, &QPushButton::clicked, venster, [this] { cmdMaakCSV_Click(); });
    QObject::connect(cmdMaakHtml, &QPushButton::clicked, venster, [this] { cmdMaakHtml_Click(); });
    QObject::connect(cmdBewaren, &QPushButton::clicked, venster, [this] { cmdBewaren_Click(); });
    // The signal toggled also fires when code changes the box, not just on a user's click, which
    // is why Openen needs m_openen.
    QObject::connect(chkToonLijn, &QCheckBox::toggled, venster, [this] { chkToonLijn_Click(); });
    QObject::connect(chkToonAantZit, &QCheckBox::toggled, venster, [this] { chkToonAantZit_Click(); });
}

frmPrintenTI::~frmPrintenTI() = default;

void frmPrintenTI::Openen() {
    // While the flag is set both toggle handlers return at once. Otherwise setChecked would
    // refresh the preview before both boxes are in place, and would write back 1 for a stored
    // value such as 2, which merely counts as ticked.
    m_openen = true;
    chkToonLijn->setChecked(m_st.ToonLijn != 0);
    chkToonAantZit->setChecked(m_st.ToonAantZit != 0);
    m_openen = false;
    venster->vernieuw();
    venster->toonPagina(1);
    venster->show();
    venster->raise();
}

void frmPrintenTI::chkToonLijn_Click() {
    if (m_openen) return;
    // This changes Staat in memory only; it reaches Primset.ini when the settings are written, by
    // cmdBewaren for instance.
    m_st.ToonLijn = chkToonLijn->isChecked() ? 1 : 0;
    venster->vernieuw();
}

void frmPrintenTI::chkToonAantZit_Click() {
    if (m_openen) return;
    m_st.ToonAantZit = chkToonAantZit->isChecked() ? 1 : 0;
    venster->vernieuw();
}

// Writes all settings of the current competition, so its switches, heading and minimums as well as
// the two boxes in this window. Success gives no message; on failure the reason in fout ends up in
// the warning.
void frmPrintenTI::cmdBewaren_Click() {
    QString fout;
    if (!modAlgemeen::SchrijfPrimsetIni(m_st, &fout))
        m_st.meldingen.waarschuwing(modAlgemeen::PrimsetNietBewaard(m_st, fout));
}

void frmPrintenTI::cmdMaakCSV_Click() {
    if (m_st.GemAlleLijnen != 0) static_cast<void>(modMaakCSV::MaakCSVAlleLijnen(m_st));
}

void frmPrintenTI::cmdMaakHtml_Click() { static_cast<void>(modMaakHtml::MaakKampioenHtml(m_st)); }

void frmPrintenTI::close() { venster->close(); }

// Qt::Window makes this a separate top-level window even with a parent, which still owns and
// deletes it.
frmToelichting::frmToelichting(QWidget* ouder) : QWidget(ouder, Qt::Window) {
    setWindowTitle(QStringLiteral("Toelichting"));
    setMinimumSize(267, 267);
    resize(560, 520);
    if (ouder) setWindowIcon(ouder->windowIcon());
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Text1);
    // Plain text keeps the line breaks and indentation as typed. The text quotes button captions
    // such as 'Bereken' and 'Controle', so it has to change along with them. Its sample minimums
    // are rounded up: 16.67 to 17 and 12.5 to 13.
    Text1->setPlainText(QStringLiteral(
        "Toelichting op het gebruik van dit programma.\n\n"
        "DOEL.\n"
        "   Dit programma berekent het club- of lijnkampioenschap van een parencompetitie.\n"
        "   Elke lijn heeft zijn kampioen; de kampioen van de A-lijn is de clubkampioen.\n"
        "   U kunt ook kiezen voor één kampioen over alle lijnen samen.\n\n"
        "Hoe wordt men Club- cq Lijnkampioen?\n"
        "   1. Een paar moet een minimum aantal zittingen van de competitie met dezelfde partner\n"
        "      gespeeld hebben. Over deze (of meer) zittingen wordt het gemiddelde percentage\n"
        "      berekend, desgewenst gewogen. Het paar met het hoogste gemiddelde is lijnkampioen.\n"
        "   2. Het minimum geeft u per lijn. Voorbeeld voor een competitie van 5 rondes van\n"
        "      5 zittingen: voor de A-lijn 2/3 van de competitiezittingen, 2/3 x 25 = 17,\n"
        "      voor de andere lijnen de helft, 1/2 x 25 = 13.\n\n"
        "Welke percentages worden genomen?\n"
        "   De zittingpercentages van alle rondes van de competitie.\n\n"
        "Gebruik programma.\n"
        "   - Kies de competitie (in Talmoro).\n"
        "   - Vul per lijn het minimum aantal zittingen in.\n"
        "   - Druk op 'Bereken' per lijn of voor alle lijnen tegelijk.\n"
        "   - Bekijk de andere opties en typ de koptekst voor de lijsten.\n"
        "   - Druk op 'Controle' voor gedetailleerde informatie.\n"
        "   Bij het verlaten van het programma worden de instellingen per competitie bewaard.\n\n"
        "Mogelijke uitvoer.\n"
        "   - Printen.\n"
        "   - Html voor internet.\n"
        "   - CSV tbv import in Excel.\n\n"
        "Beperking.\n"
        "   - Alleen wedstrijden met scoremethode in Procenten, dus geen Butlertelling.\n\n"
        "\tVRIJWARING\n"
        "   Dit programma wordt geleverd zoals het is, zonder enige garantie. De gebruiker is zelf\n"
        "   verantwoordelijk voor het controleren van de uitkomsten.\n\n"
        "Gebruiksvoorwaarden en kosten.\n"
        "   Het programma mag vrij worden gebruikt door de club. Vragen en opmerkingen via het\n"
        "   bestuur van de club.\n"));
}

}  // namespace primavo
