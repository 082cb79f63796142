/*
 * Shows the notices as one scrollable page, and lets the user block rows, process the notices into
 * the board and print them. Vernieuwen draws m_g into the recording m_opname; Pagina and
 * Afbeelding only replay that recording and lay the ticks of m_vinken over it. Printing makes its
 * own document from m_g instead. Because m_g belongs to the caller and can be refilled while the
 * window is open, the page may lag behind it until the next Vernieuwen, which is why processing
 * starts with one.
 */
#include "frmToon.h"

#include "Document.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "OverzichtTekening.h"
#include "Printen.h"
#include "Schildervlak.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace afmelding {

namespace {
// 96 pixels to the inch and 25.4 mm to the inch: about 3.78 pixels per mm at full size.
constexpr double kFtPxPerMm = 96.0 / 25.4;
}

// The page picture: replays the recorded drawing at the overview's scale.
class frmToon::Pagina : public QWidget {
public:
    explicit Pagina(frmToon& f) : QWidget(nullptr), m_f(f) { setObjectName(QStringLiteral("P1")); }
    // To be called after each new recording, since the page height follows the number of dates and
    // notices. Sizes are cut to whole pixels: 200 mm at 80% is 604.7, so 604. An unchanged size
    // causes no repaint by itself, hence the update().
    void pasAan() {
        const double px = kFtPxPerMm * m_f.m_schaal;
        setFixedSize(static_cast<int>(OverzichtTekening::kBladBreedte * px), static_cast<int>(m_f.paginaHoogte() * px));
        update();
    }

protected:
    // Replays page 1, the one page of the screen recording, without looking at the notices, so a
    // repaint is the same until Vernieuwen records anew. The ticks come last so that the drawing
    // does not cover them.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        const double px = kFtPxPerMm * m_f.m_schaal;
        tlm::Schildervlak v(p, px, px, m_f.m_opname->formaatVanPagina(1));
        v.zetMinimaalEenPixel(true);
        m_f.m_opname->speelAf(v, 1);
        for (const Vink& k : m_f.m_vinken) OverzichtTekening::ZetVinkje(v, k.regel, k.kolom, k.vinkOfKruis, 1.0);
    }

private:
    frmToon& m_f;
};

// `g` is kept by reference and has to outlive the window. m_indeling is taken from m_o because
// `omgeving` has been moved from by then, so m_o has to be initialised before it.
frmToon::frmToon(AfmeldGegevens& g, OverzichtOmgeving omgeving, DatumOptie optie, int schermZoom, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), m_g(g), m_o(std::move(omgeving)),
      m_indeling(m_o.indeling) {
    setObjectName(QStringLiteral("frmToon"));
    // Closing destroys the window, so whoever keeps a pointer to it needs a guarded one;
    // frmAfmHalen also waits for its `destroyed` signal.
    setAttribute(Qt::WA_DeleteOnClose);
    const char* opt = optie == DatumOptie::A ? "voor de komende speeldag." : optie == DatumOptie::B ? "voor de toekomstige speeldagen."
                                                                                                  : "voor verleden en toekomstige speeldagen.";
    setWindowTitle((m_o.editor ? QStringLiteral("Overzicht van de Internet-afmeldingen ")
                               : QStringLiteral("Overzicht van de INTERNET-afmeldingen ")) + QLatin1String(opt));
    // Indexed by the zoom number of frmAfmHalen's size buttons; a number outside 0 to 4 gives full
    // size.
    static const double zoom[5] = {1, 0.9, 0.8, 0.7, 0.55};
    m_schaal = (schermZoom >= 0 && schermZoom <= 4) ? zoom[schermZoom] : 1.0;
    // An empty recording for now, so that the page has something to replay before the first
    // Vernieuwen.
    m_opname = std::make_unique<tlm::Opnamevlak>();

    auto* hoofd = new QVBoxLayout(this);
    m_P0 = new QScrollArea(this);
    m_P0->setObjectName(QStringLiteral("P0"));
    m_pagina = new Pagina(*this);
    m_P0->setWidget(m_pagina);
    m_P0->setBackgroundRole(QPalette::Dark);
    hoofd->addWidget(m_P0, 1);

    auto* P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    auto* paneel = new QVBoxLayout(P9);
    auto* l1 = new QLabel(QStringLiteral("Doorgestreepte (geblokkeerde) regels worden NIET verwerkt in de zitting."), P9);
    l1->setObjectName(QStringLiteral("Label1"));
    paneel->addWidget(l1);
    auto* onder = new QHBoxLayout;
    m_onder = onder;
    auto* links = new QVBoxLayout;
    auto* l2 = new QLabel(QStringLiteral("Type hier nog te blokkeren regelnummer(s):"), P9);
    l2->setObjectName(QStringLiteral("Label2"));
    m_txtUitsluiten = new QLineEdit(P9);
    m_txtUitsluiten->setObjectName(QStringLiteral("txtUitsluiten"));
    m_txtUitsluiten->setToolTip(QStringLiteral("Voorbeeld:  2,6,12"));
    m_txtUitsluiten->setFixedWidth(110);
    auto* ok = new QPushButton(QStringLiteral("OK"), P9);
    ok->setObjectName(QStringLiteral("Command1"));
    m_chkVerberg = new QCheckBox(QStringLiteral("Verberg geblokkeerde regels"), P9);
    m_chkVerberg->setObjectName(QStringLiteral("chkVerberg"));
    m_chkParenControle = new QCheckBox(QStringLiteral("Parencontrole "), P9);
    m_chkParenControle->setObjectName(QStringLiteral("chkParenControle"));
    m_chkParenControle->setToolTip(QStringLiteral("Meldingen over paren mag u hiermee omzeilen."));
    m_chkParenControle->hide();
    auto* rij = new QHBoxLayout;
    rij->addWidget(m_txtUitsluiten);
    rij->addWidget(ok);
    rij->addStretch();
    links->addWidget(l2);
    links->addLayout(rij);
    links->addWidget(m_chkVerberg);
    onder->addLayout(links, 1);
    m_cmdVerwerkEafm = new QPushButton(QStringLiteral("Verwerk deze meldingen naar de zitting ..."), P9);
    m_cmdVerwerkEafm->setObjectName(QStringLiteral("cmdVerwerkEafm"));
    m_cmdVerwerkEafm->setStyleSheet(QStringLiteral("background-color: #C0FFC0; padding: 3px 8px"));
    // Measured after the style sheet, so that the padding counts and the long text is not cut off
    // in a narrow window.
    m_cmdVerwerkEafm->setMinimumWidth(m_cmdVerwerkEafm->sizeHint().width());
    auto* printen = new QPushButton(QStringLiteral("Printen per speeldag"), P9);
    printen->setObjectName(QStringLiteral("cmdPrinten"));
    auto* terug = new QPushButton(QStringLiteral("Terug"), P9);
    terug->setObjectName(QStringLiteral("cmdEinde"));
    terug->setStyleSheet(QStringLiteral("background-color: #80FF80; padding: 3px 16px"));
    terug->setDefault(true);
    auto* knoppen = new QGridLayout;
    knoppen->addWidget(m_cmdVerwerkEafm, 0, 0);
    knoppen->addWidget(printen, 0, 1);
    knoppen->addWidget(terug, 1, 1, Qt::AlignRight);
    onder->addLayout(knoppen);
    paneel->addLayout(onder);
    hoofd->addWidget(P9);

    connect(ok, &QPushButton::clicked, this, &frmToon::Command1_Click);
    connect(m_chkVerberg, &QCheckBox::toggled, this, [this] { Vernieuwen(); });
    connect(m_cmdVerwerkEafm, &QPushButton::clicked, this, &frmToon::cmdVerwerkEafm_Click);
    connect(printen, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(terug, &QPushButton::clicked, this, &QWidget::close);

    m_optieA = optie == DatumOptie::A;
    // Without a board (the fetcher) there is nothing to process the notices into.
    m_cmdVerwerkEafm->setVisible(m_o.bord != nullptr);
    resize(static_cast<int>((OverzichtTekening::kBladBreedte - 10) * kFtPxPerMm * m_schaal) + 40, 760);
    setMinimumSize(400, 267);
    // Last, because it reads the scale, m_optieA and the input fields and sizes the page, so all
    // of them have to exist by now.
    Vernieuwen();
}

frmToon::~frmToon() = default;

// DagenDim holds one entry more than there are dates, hence the - 1; the cast comes first so that
// an empty list gives -1 and not a huge unsigned number. In the default layout two dates with six
// notices take 26.5 * 2 + 30 + 8 + 20 = 111 mm.
double frmToon::paginaHoogte() const {
    // The page holds every date block (never less than one sheet).
    return std::max(OverzichtTekening::kBladHoogte,
                    OverzichtTekening::OverzichtHoogte(static_cast<int>(m_g.DagenDim.size()) - 1, AantalMeldingen(m_g), m_indeling));
}

// Rebuilds everything that follows from m_g, the board and the input fields. The ticks go, as they
// belong to the drawing they were made on, but m_overzichtVerwerkt stays: a redraw does not make
// processing possible a second time. It can show message boxes, from the drawing and from the pair
// check.
void frmToon::Vernieuwen() {
    // Processing is offered for the coming date only, into a board that holds rows as it does
    // now; the pair check below may take it away again.
    m_cmdVerwerkEafm->setEnabled(m_optieA && m_o.bord && m_o.bord->HeeftRegels() && m_overzichtVerwerkt == 0);
    m_afwijkendeParen = false;
    m_vinken.clear();
    m_opname = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat{OverzichtTekening::kBladBreedte, paginaHoogte(), {}});
    OverzichtTekening::Opties o{m_o.clubNaam, m_chkVerberg->isChecked(), 1.0, m_indeling};
    // Whether rows are blocked follows the text in the box now; which rows follows the last OK.
    // Emptying the box therefore switches blocking off at the next redraw, even without OK.
    const bool blokkeren = !m_txtUitsluiten->text().trimmed().isEmpty();
    // Neither ParenControle below nor Verwerk is handed the list of blocked rows; both work from
    // m_g, so the drawing, which does get the list, has to come before them.
    OverzichtTekening::TekenScherm(*m_opname, m_g, m_o.ledenSleutels, m_geblokkeerd, blokkeren, o,
                                   [this](const QString& w) { if (m_o.meldingen) m_o.meldingen->waarschuwing(w); });
    m_pagina->pasAan();
    m_chkParenControle->setChecked(true);
    if (m_o.bord && m_o.meldingen) {
        // The callback turns the processing button off at the first message. OK does not turn it
        // on again: the answer only goes back to ParenControle. Without a board or a message
        // window there is no check and m_afwijkendeParen stays false.
        const bool gemeld = ParenControle(m_g, *m_o.bord, [this](const QString& melding) {
            m_cmdVerwerkEafm->setEnabled(false);
            return m_o.meldingen->toon(tlm::MeldingSoort::Waarschuwing, melding, QString(), tlm::Knoppen::OKAnnuleren) ==
                   tlm::Antwoord::OK;
        });
        m_afwijkendeParen = gemeld;
    }
}

void frmToon::Command1_Click() {
    // "2,6,12" becomes "2", "6" and "12", each part as typed. An empty box gives a list with one
    // empty text, but blocking is then off in Vernieuwen.
    m_geblokkeerd = m_txtUitsluiten->text().split(u',');
    Vernieuwen();
}

// Runs through the refusals first and hands the board to Verwerk only after the user's OK. It
// works once per window: m_overzichtVerwerkt is set after Verwerk, so a refusal or a Cancel leaves
// a later try open.
void frmToon::cmdVerwerkEafm_Click() {
    tlm::Meldingen& m = *m_o.meldingen;
    if (m_overzichtVerwerkt == 1) {
        if (m_o.internetAfmVerwerkt) *m_o.internetAfmVerwerkt = 1;
        m.waarschuwing(QStringLiteral("U kunt niet nogmaals deze regels verwerken!"));
        m_cmdVerwerkEafm->setEnabled(false);
        return;
    }
    // What is processed is what is there now: the notices as last fetched (fetching again
    // leaves the page as it was) and the board as it now is, not what the window saw when it
    // opened or last drew. The page is drawn anew from them, the pair check looks at the board
    // again, and a board that no longer holds rows gets nothing.
    if (!m_o.bord || !m_o.bord->HeeftRegels()) {
        m.waarschuwing(QStringLiteral("Er is geen lijst met spelers geladen; de meldingen kunnen niet worden verwerkt.\r\n\r\n"
                                      "Laad eerst de lijst van de zitting."));
        return;
    }
    Vernieuwen();
    if (m_afwijkendeParen) return;   // said by the pair check; the button is off
    if (m_o.editor) {
        // The callback is optional, so it is tested before it is called.
        if (m_o.bord && m_o.bord->HeeftRegels() && m_o.lijstMetBondsnummers && m_o.lijstMetBondsnummers()) {
            m.waarschuwing(QStringLiteral("Deze afmeldlijst is niet geschikt voor verwerking van Internet-afmeldingen!\r\n"
                                          "Hij is gemaakt in 'Halvisto' met NBB-gegevens.\r\n\r\n"
                                          "U zult de spelers handmatig moeten verwerken."));
            return;
        }
        if (m_g.AfmeldingenMetTLMid == 0) {
            m.waarschuwing(QStringLiteral("Deze Internet-afmeldingen kunnen niet worden verwerkt!\r\n"
                                          "Die zijn gemaakt met 'Halvisto' tbv NBBR.\r\n\r\n"
                                          "U zult de spelers handmatig moeten verwerken."));
            return;
        }
    }
    if (m_g.AfmeldDimC.bovenRij() < 1) {
        m.waarschuwing(QStringLiteral("Er zijn geen afmeldingen!"));
        return;
    }
    if (m_o.internetAfmVerwerkt) *m_o.internetAfmVerwerkt = 1;
    if (m.toon(tlm::MeldingSoort::Geen,
               QStringLiteral("U dient zelf te controleren of deze zitting de juiste is!\r\n\r\n"
                              "Weet u zeker dat u deze meldingen in de zitting wilt verwerken?"),
               QString(), tlm::Knoppen::OKAnnuleren) != tlm::Antwoord::OK)
        return;
    int verwerkt = 0;
    // The ticks go over the drawing that is already there, so a repaint is enough. Vernieuwen at
    // this point would clear them again.
    m_vinken = Verwerk(m_g, *m_o.bord, &verwerkt);
    m_pagina->update();
    m_overzichtVerwerkt = 1;
    // Which notices did nothing is said, not only how many were gone through.
    m.informatie(VerwerkRapport(m_g, m_vinken, verwerkt));
}

// True only when something was printed. Cancelling gives false without a message; a failure is
// also reported.
bool frmToon::cmdPrinten_Click() {
    std::unique_ptr<tlm::SchermPrinterkeuze> scherm;
    tlm::Printerkeuze* keuze = m_o.printerkeuze;
    // `scherm` owns the dialog until the function ends; `keuze` only points to it or to the
    // chooser the host supplied.
    if (!keuze) {
        scherm = std::make_unique<tlm::SchermPrinterkeuze>(this);
        keuze = scherm.get();
    }
    auto doc = PrintDocument();
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = QStringLiteral("Internet-afmeldingen");
    const tlm::Printresultaat r = tlm::Print(*doc, printer, *keuze, opdracht);
    // The tables hold the last date printed; the last date drawn on the screen is the same.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt && m_o.meldingen) m_o.meldingen->waarschuwing(r.fout);
    return r.uitkomst == tlm::Printuitkomst::Geprint;
}

// Drawn from m_g as it is now, with the same blocking and hiding as the screen but without the
// window's zoom and without the ticks. Each date starts on a new page. When the layout is not
// fitted to the paper, a long date goes on over more sheets: 120 notices at 50 rows a sheet give
// 50, 50 and 20.
std::unique_ptr<tlm::Document> frmToon::PrintDocument() {
    const bool blokkeren = !m_txtUitsluiten->text().trimmed().isEmpty();
    return OverzichtTekening::PrintDocument(m_g, m_o.ledenSleutels, m_geblokkeerd, blokkeren,
                                            {m_o.clubNaam, m_chkVerberg->isChecked(), 1.0, m_indeling});
}

// Position 1 lies between the column with the block list and the buttons. A second widget lands
// before the first one added, as it takes the same position.
void frmToon::VoegToeAanPaneel(QWidget* w) { m_onder->insertWidget(1, w); }

// The size comes from the recording and not from paginaHoogte(), so picture and drawing fit
// together even when m_g has been refilled since. The window's zoom plays no part: 200 mm at 4
// pixels per mm is 800 pixels. A new QImage has undefined contents, so it is filled white first.
QImage frmToon::Afbeelding(double pxPerMm) const {
    const auto f = m_opname->formaatVanPagina(1);
    QImage beeld(static_cast<int>(f.breedte * pxPerMm), static_cast<int>(f.hoogte * pxPerMm), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    tlm::Schildervlak v(p, pxPerMm, pxPerMm, f);
    m_opname->speelAf(v, 1);
    for (const Vink& k : m_vinken) OverzichtTekening::ZetVinkje(v, k.regel, k.kolom, k.vinkOfKruis, 1.0);
    return beeld;
}

}  // namespace afmelding
