/*
 * Shows the result of one session per line as a page image, with averages and best pairs by gender
 * on request, and sends that same sheet to a printer or a PDF file. Laden() copies the result once
 * and derives the club division and the sorted list from it; each change of a choice then leads to
 * TekenUitslag(), which collects the choices with weergave() and draws a fresh sheet. Printing and
 * PDF use the sheet last drawn. Drawing, printing and the club correction first check that the
 * session the window was opened on is still the active one.
 */
#include "frmUitslagNZ.h"

#include "Document.h"
#include "FormulierVoorbeeld.h"
#include "Getallen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "frmUitslagNZcorr.h"
#include "modAlgemeen.h"
#include "modCompstand.h"
#include "modVerzamelstaat.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The window is 12300 twips wide; its lower panel 2220 twips high.
constexpr int kNzVensterBreedte = 12300 / 15;
// At 15 twips to the pixel this makes 148 pixels, and the width above 820.
constexpr int kNzPaneelHoogte = 2220 / 15;

// Makes a widget without a parent; the layout it is added to sees to that. The choice is made at
// compile time because a combo box, a list and a spin box have no setText, so that call would not
// compile for them. Text passed for those three is ignored.
template <class W>
W* NzMaak(const char* naam, const QString& tekst = QString()) {
    auto* w = new W;
    w->setObjectName(QLatin1String(naam));
    if constexpr (std::is_base_of_v<QGroupBox, W>) w->setTitle(tekst);
    else if constexpr (!std::is_base_of_v<QComboBox, W> && !std::is_base_of_v<QListWidget, W> &&
                       !std::is_base_of_v<QSpinBox, W>)
        w->setText(tekst);
    return w;
}

}  // namespace

frmUitslagNZ::frmUitslagNZ(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QWidget(ouder, Qt::Window), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmUitslagNZ"));
    setWindowTitle(QStringLiteral("Uitslag en gemiddelde percentages"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    // The default runs the dialog modally. A caller can replace the function to handle the dialog
    // without waiting for a user.
    toonModaal = [](QDialog& d) { d.exec(); };

    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    P7 = new tlm::Paginabeeld;
    P7->setObjectName(QStringLiteral("P7a"));
    laag->addWidget(P7, 1);

    auto* P9 = new QWidget;
    P9->setObjectName(QStringLiteral("P9"));
    P9->setFixedHeight(kNzPaneelHoogte);
    laag->addWidget(P9);
    auto* rooster = new QGridLayout(P9);
    rooster->setContentsMargins(8, 6, 14, 6);

    auto* lijnKeuze = new QHBoxLayout;
    lijnKeuze->addWidget(new QLabel(QStringLiteral("Toon lijn:")));
    cmbCCLijnen = NzMaak<QComboBox>("cmbCCLijnen");
    lijnKeuze->addWidget(cmbCCLijnen);
    lijnKeuze->addStretch();
    lblPagina = NzMaak<QLabel>("lblPagina", QStringLiteral("Pagina:"));
    spnPagina = NzMaak<QSpinBox>("spnPagina");
    spnPagina->setMinimum(1);
    lijnKeuze->addWidget(lblPagina);
    lijnKeuze->addWidget(spnPagina);
    rooster->addLayout(lijnKeuze, 0, 0);
    optLijnGem = NzMaak<QRadioButton>("optLijnGem", QStringLiteral("Bereken gemiddelde % van deze lijn."));
    optTotGem = NzMaak<QRadioButton>("optTotGem", QStringLiteral("Bereken gemiddelde % van alle geselecteerde lijnen:"));
    rooster->addWidget(optLijnGem, 1, 0);
    rooster->addWidget(optTotGem, 2, 0);
    cmdToon = NzMaak<QPushButton>("cmdToon", QStringLiteral("Toon gemidd %"));
    rooster->addWidget(cmdToon, 3, 0, Qt::AlignLeft);

    lstLijnen = NzMaak<QListWidget>("lstLijnen");
    lstLijnen->setFixedWidth(70);
    rooster->addWidget(lstLijnen, 0, 1, 4, 1);

    fraSekse = NzMaak<QGroupBox>("fraSekse", QStringLiteral("Toon de beste paren"));
    auto* sekse = new QVBoxLayout(fraSekse);
    optSekse1 = NzMaak<QRadioButton>("optSekse1", QStringLiteral("Beste Herenparen"));
    optSekse2 = NzMaak<QRadioButton>("optSekse2", QStringLiteral("Beste Damesparen"));
    optSekse3 = NzMaak<QRadioButton>("optSekse3", QStringLiteral("Beste gemengde paren"));
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3}) sekse->addWidget(o);
    rooster->addWidget(fraSekse, 0, 2, 4, 1);

    auto* knoppen = new QVBoxLayout;
    cmdClubCorr = NzMaak<QPushButton>("cmdClubCorr", QStringLiteral("evt. clubcorrectie "));
    cmdPrint = NzMaak<QPushButton>("cmdPrint", QStringLiteral("Printen"));
    // The same sheet as a PDF file: for a club without a printer, or to print elsewhere.
    cmdPDF = NzMaak<QPushButton>("cmdPDF", QStringLiteral("PDF maken ..."));
    cmdPDF->setToolTip(QStringLiteral("Maakt van de getoonde uitslag per richting een PDF-bestand."));
    cmdEinde = NzMaak<QPushButton>("cmdEinde", QStringLiteral("Terug"));
    cmdPrint->setStyleSheet(QStringLiteral("QPushButton { background: #C0FFC0; }"));
    cmdEinde->setStyleSheet(QStringLiteral("QPushButton { background: #80FF80; }"));
    knoppen->addWidget(cmdClubCorr);
    knoppen->addWidget(cmdPrint);
    knoppen->addWidget(cmdPDF);
    knoppen->addStretch();
    knoppen->addWidget(cmdEinde);
    rooster->addLayout(knoppen, 0, 3, 4, 1);
    rooster->setColumnStretch(0, 1);
    for (QPushButton* k : {cmdToon, cmdClubCorr, cmdPrint, cmdPDF, cmdEinde}) {
        k->setAutoDefault(false);
        k->setMinimumWidth(k->sizeHint().width() + 12);
    }

    // The line group and the gender group are exclusive apart.
    optLijnGem->setAutoExclusive(false);
    optTotGem->setAutoExclusive(false);
    // The option's text names the chosen line, so it has to change along with the combo box before
    // the sheet is redrawn.
    connect(cmbCCLijnen, &QComboBox::activated, this, [this] {
        optLijnGem->setText(QStringLiteral("Bereken gemiddelde % van lijn ") + cmbCCLijnen->currentText());
        TekenUitslag();
    });
    connect(optLijnGem, &QRadioButton::clicked, this, [this] {
        // Without auto-exclusion a click on an option that is already on would switch it off.
        // Setting it again keeps exactly one of the two options on.
        optLijnGem->setChecked(true);
        optTotGem->setChecked(false);
        optLijnGem_Click();
    });
    connect(optTotGem, &QRadioButton::clicked, this, [this] {
        optTotGem->setChecked(true);
        optLijnGem->setChecked(false);
        optTotGem_Click();
    });
    connect(lstLijnen, &QListWidget::itemChanged, this, [this] {
        // itemChanged also fires while Laden() fills the list. Ticks affect the sheet when
        // averages over the selected lines are being shown, so in other cases nothing is redrawn.
        if (ToonGemiddelden == 1 && optTotGem->isChecked()) TekenUitslag();
    });
    connect(cmdToon, &QPushButton::clicked, this, [this] {
        // Averages stay on while lines, ticks or genders change, until a click on one of the two
        // average options sets this back to 0.
        ToonGemiddelden = 1;
        TekenUitslag();
    });
    for (QRadioButton* o : {optSekse1, optSekse2, optSekse3})
        connect(o, &QRadioButton::clicked, this, &frmUitslagNZ::TekenUitslag);
    connect(cmdClubCorr, &QPushButton::clicked, this, &frmUitslagNZ::cmdClubCorr_Click);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdPDF, &QPushButton::clicked, this, [this] { static_cast<void>(cmdPDF_Click()); });
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
    // Turning a page shows another page of the existing document; nothing is drawn anew.
    connect(spnPagina, &QSpinBox::valueChanged, this, [this](int p) { P7->toonPagina(p); });

    // At the top of the screen, centred, 600 twips less high than the screen.
    setFixedWidth(kNzVensterBreedte);
    const QRect scherm = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
    // The 600 twips are 40 pixels: a usable height of 1080 gives 1040. On a very low screen the
    // height stays at 400.
    resize(kNzVensterBreedte, std::max(400, scherm.height() - 40));
    // The margin left over is halved: on a screen 1920 wide, (1920 - 820) / 2 puts the window 550
    // pixels from the left edge.
    move(scherm.x() + (scherm.width() - kNzVensterBreedte) / 2, scherm.y());
    // Comes last, because it fills the widgets and draws the first sheet.
    Laden();
}

frmUitslagNZ::~frmUitslagNZ() = default;

// Reads the session's result, fills the line choices and draws the first sheet. In competition
// mode it warns and stops before anything is read.
void frmUitslagNZ::Laden() {
    // An empty surface with its document, so that m_doc exists even when no sheet is ever drawn.
    m_opname = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat::A4());
    m_doc = std::make_unique<tlm::OpnameDocument>(*m_opname);
    lblPagina->hide();
    spnPagina->hide();
    // Folder and title together identify the session this window belongs to; EigenZitting()
    // compares them with the active one later.
    m_zittingMap = modAlgemeen::ZittingMap(m_st);
    m_zittingNaam = m_st.ZittingTitel;
    if (m_st.CompetitieModus == 1) {
        m_st.meldingen().waarschuwing(QStringLiteral("Niet bij Competities."));
        // The close button is not in this list, so the window can still be left.
        for (QWidget* w : std::initializer_list<QWidget*>{cmbCCLijnen, optLijnGem, optTotGem, lstLijnen, cmdToon,
                                                          fraSekse, cmdClubCorr, cmdPrint, cmdPDF})
            w->setEnabled(false);
        return;
    }
    // The window keeps its own copy of the result: other windows may read another one
    // while this one stays open.
    // A result that cannot be read is said there and leaves the table empty: no pair is shown.
    static_cast<void>(modCompstand::LeesPercZit(m_st, modVerzamelstaat::PercZitPad(m_st), 1));
    m_percZit = m_st.PercZitTabel;
    // A top-integral group's result: the title says so.
    if (const auto records = modVerzamelstaat::LeesPercZitRecords(modVerzamelstaat::PercZitPad(m_st)))
        m_topIntegraal = modVerzamelstaat::IsTopIntegraal(*records);
    m_clubIndeling = modUitslagNZ::VulClubIndeling(m_percZit);
    // Both are built from the window's own copy, not from the table in the state, which another
    // window may fill again.
    m_lijst = modUitslagNZ::VulSorteerlijst(m_percZit);
    for (int i = 1; i <= m_st.LijnTabel.bovenRij(); ++i) {
        // A line without a positive number in column 3 is not offered: with A at 7 and B at 0, the
        // combo box and the list get just A.
        if (tlm::Val(m_st.LijnTabel.waarde(i, 3)) <= 0) continue;
        const QString letter = m_st.LijnTabel.waarde(i, 2);
        cmbCCLijnen->addItem(letter);
        auto* item = new QListWidgetItem(letter, lstLijnen);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every line starts ticked, so the average over the selected lines begins with all the
        // lines offered.
        item->setCheckState(Qt::Checked);
    }
    if (cmbCCLijnen->count() > 0)
        optLijnGem->setText(QStringLiteral("Bereken gemiddelde % van lijn ") + cmbCCLijnen->currentText());
    // Hidden for an individual scheme and for an imported BWS session. weergave() sees that the
    // frame is hidden and then passes no gender choice.
    fraSekse->setVisible(!(m_st.IndivSchema > 0 || m_st.BWSimportZitting == 1));
    // Without lines there is nothing to draw, and TekenUitslag() returns at once; the buttons that
    // need a sheet are switched off to match.
    const bool lijnen = cmbCCLijnen->count() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{optLijnGem, optTotGem, cmdToon, fraSekse, cmdClubCorr, cmdPrint, cmdPDF})
        w->setEnabled(lijnen);
    // Must be set before the call below, as TekenUitslag() does nothing until then. setChecked
    // does not emit clicked, hence the direct call to the handler.
    m_geladen = true;
    optLijnGem->setChecked(true);
    optLijnGem_Click();
}

// Gathers the present choices into one value, so that the drawing code does not have to know the
// widgets. An empty combo box gives a null character as the line.
modUitslagNZ::Weergave frmUitslagNZ::weergave() const {
    modUitslagNZ::Weergave w;
    w.lijn = cmbCCLijnen->currentText().isEmpty() ? QChar() : cmbCCLijnen->currentText().front();
    // isHidden and not isVisible: the first sheet is drawn from the constructor, before the window
    // is shown, when isVisible would be false for every widget.
    if (!fraSekse->isHidden()) {
        if (optSekse1->isChecked()) w.sekse = modUitslagNZ::Sekse::Heren;
        else if (optSekse2->isChecked()) w.sekse = modUitslagNZ::Sekse::Dames;
        else if (optSekse3->isChecked()) w.sekse = modUitslagNZ::Sekse::Gemengd;
    }
    w.toonGemiddelden = ToonGemiddelden == 1;
    w.totaal = optTotGem->isChecked();
    w.topIntegraal = m_topIntegraal;
    // Ticked lines are passed along whether or not the total is chosen; w.totaal tells which of
    // the two applies.
    for (int i = 0; i < lstLijnen->count(); ++i)
        if (lstLijnen->item(i)->checkState() == Qt::Checked) w.aangevinkt << lstLijnen->item(i)->text().front();
    return w;
}

// Choosing an option takes the averages off the sheet; they come back with cmdToon. The ticks do
// not count for a single line, so the list is disabled.
void frmUitslagNZ::optLijnGem_Click() {
    lstLijnen->setEnabled(false);
    ToonGemiddelden = 0;
    TekenUitslag();
}

void frmUitslagNZ::optTotGem_Click() {
    lstLijnen->setEnabled(true);
    ToonGemiddelden = 0;
    TekenUitslag();
}

// The window keeps the result of the session it was opened on, but draws the heading, the
// names and the genders from the active session: once another session is active, a new
// sheet would put that session's title and players over this one's figures.
bool frmUitslagNZ::EigenZitting() {
    return modAlgemeen::IsNogActieveZitting(m_st, m_zittingMap, m_zittingNaam,
                                            QStringLiteral("De uitslag wordt niet opnieuw getekend of geprint."));
}

// Draws a new sheet from the present choices and keeps the user on the same page where possible.
// If another session is active by now, the old sheet stays as it is.
void frmUitslagNZ::TekenUitslag() {
    if (!m_geladen || cmbCCLijnen->count() == 0) return;
    if (!EigenZitting()) return;
    // The document refers to this surface, so both are replaced together: first the surface, then
    // the drawing, then the document over it.
    m_opname = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat::A4());
    modUitslagNZ::TekenUitslag(*m_opname, m_st, m_lijst, weergave());
    m_doc = std::make_unique<tlm::OpnameDocument>(*m_opname);
    const int paginas = m_opname->aantalPaginas();
    // Page 3 of an old sheet becomes page 2 when the new one has two pages. Without pages this
    // gives 0, which the max calls below lift to 1, the lowest value of the spin box.
    const int pagina = std::min(spnPagina->value(), paginas);
    P7->zetDocument(m_doc.get());
    {
        // Changing the maximum or the value would emit valueChanged and show a page halfway
        // through. With the signals blocked, the page is shown once, at the end.
        const QSignalBlocker blok(spnPagina);
        spnPagina->setMaximum(std::max(1, paginas));
        spnPagina->setValue(std::max(1, pagina));
    }
    lblPagina->setVisible(paginas > 1);
    spnPagina->setVisible(paginas > 1);
    P7->toonPagina(std::max(1, pagina));
}

// Prints the sheet as it was last drawn, without drawing it again, and returns true only when it
// was really printed.
bool frmUitslagNZ::cmdPrint_Click() {
    if (!m_geladen || !m_doc || m_doc->aantalPaginas() == 0) return false;
    if (!EigenZitting()) return false;
    if (!printer) {
        // Made at the first print and kept, so a later print from this window uses the same
        // printer object; a printer set from outside goes first.
        if (!m_eigenPrinter) m_eigenPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = m_eigenPrinter.get();
    }
    tlm::Printopdracht o;
    o.documentnaam = QStringLiteral("Zittinguitslag");
    const tlm::Printresultaat r = tlm::Print(*m_doc, *printer, m_keuze, o);
    // Just a failure is reported. Another outcome that is not a print, such as cancelling, also
    // returns false but without a message.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen().waarschuwing(r.fout);
    return r.uitkomst == tlm::Printuitkomst::Geprint;
}

// Returns an empty string when there is no sheet or another session is active. The proposed file
// name includes the chosen line, so sheets of different lines get different names.
QString frmUitslagNZ::cmdPDF_Click() {
    if (!m_geladen || !m_doc || m_doc->aantalPaginas() == 0) return QString();
    if (!EigenZitting()) return QString();
    return FormulierPdfMaken(m_st, *m_doc, QStringLiteral("Uitslag per richting opslaan als PDF"),
                             FormulierPdfVoorstel(m_st, QStringLiteral("_Uitslag_NZ-OW_lijn-"), cmbCCLijnen->currentText()),
                             QStringLiteral("Zittinguitslag per richting"),
                             QStringLiteral("De uitslag per richting staat in het PDF-bestand:"));
}

// The correction window works with the copied result, the club division and the sorted list of
// this window. However it is closed, the sheet is drawn again afterwards, and TekenUitslag()
// checks the session once more because it may have changed in the meantime.
void frmUitslagNZ::cmdClubCorr_Click() {
    if (!m_geladen) return;
    if (!EigenZitting()) return;
    frmUitslagNZcorr venster(m_st, m_percZit, m_clubIndeling, m_lijst, this);
    toonModaal(venster);
    TekenUitslag();
}
