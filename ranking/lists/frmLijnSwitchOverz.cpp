/*
 * Shows the line switches of players as pages on screen, and prints them or saves them as PDF from
 * the same document. The constructor only builds the window; LeesLijnWisselingen must be called to
 * read the data, and it runs again whenever the pair choice, the page direction or the column
 * width changes. It stores the result in m_o, sets the page count and shows page 1. The drawing
 * function of m_doc takes its rows from m_o and its layout from the controls.
 */
#include "frmLijnSwitchOverz.h"

#include "Document.h"
#include "Getal.h"
#include "Bestanden.h"
#include "Melding.h"
#include "PdfKnop.h"
#include "Printen.h"
#include "RankStaat.h"
#include "Voorbeeldvenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ranking {

frmLijnSwitchOverz::frmLijnSwitchOverz(RankStaat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmLijnSwitchOverz"));
    setWindowTitle(QStringLiteral("Overzicht Lijn-switching"));
    // The function runs later, each time a page is drawn, and asks opmaak() at that moment.
    // Printing and PDF thus use the layout set in the window. Without rows the page stays blank.
    m_doc = std::make_unique<tlm::FunctieDocument>(1, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
        if (!m_o.rijen.empty()) modLijnSwitch::TekenBlad(v, m_st, m_o, opmaak(), p);
    });
    auto* l = new QVBoxLayout(this);
    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    l->addWidget(P1, 1);
    auto* band = new QHBoxLayout;
    auto* frame2 = new QGroupBox(QStringLiteral("Toon pagina"), this);
    auto* f2 = new QHBoxLayout(frame2);
    f2->addWidget(new QLabel(QStringLiteral("Pagina:"), frame2));
    txtBlad = new QLabel(QStringLiteral("1"), frame2);
    Bladscroll = new QScrollBar(Qt::Horizontal, frame2);
    Bladscroll->setObjectName(QStringLiteral("Bladscroll"));
    Bladscroll->setMinimumWidth(100);
    txtAantPages = new QLabel(frame2);
    f2->addWidget(txtBlad);
    f2->addWidget(Bladscroll);
    f2->addWidget(txtAantPages);
    band->addWidget(frame2);
    auto* frame1 = new QGroupBox(this);
    auto* f1 = new QVBoxLayout(frame1);
    opt1 = new QRadioButton(QStringLiteral("Toon vaste paren"), frame1);
    opt1->setObjectName(QStringLiteral("opt1"));
    opt1->setChecked(true);
    opt2 = new QRadioButton(QStringLiteral("Toon alle paren"), frame1);
    opt2->setObjectName(QStringLiteral("opt2"));
    f1->addWidget(opt1);
    f1->addWidget(opt2);
    band->addWidget(frame1);
    chkA4Liggend = new QCheckBox(QStringLiteral("Toon/print A4-liggend"), this);
    chkA4Liggend->setObjectName(QStringLiteral("chkA4Liggend"));
    band->addWidget(chkA4Liggend);
    band->addWidget(new QLabel(QStringLiteral("Vakbreedte:"), this));
    cmbVakBr = new QComboBox(this);
    cmbVakBr->setObjectName(QStringLiteral("cmbVakBr"));
    // The 27 widths run from 2.0 to 15.0 in steps of 0.5, so index 6 is 2.0 + 6 * 0.5 = 5.0.
    // opmaak() reads the number back from this text.
    for (int i = 0; i < 27; ++i) cmbVakBr->addItem(SingleTekst(2.0f + 0.5f * static_cast<float>(i), st.dec));
    cmbVakBr->setCurrentIndex(6);
    band->addWidget(cmbVakBr);
    band->addStretch();
    cmdPrinten = new QPushButton(QStringLiteral("Print"), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPDF = new QPushButton(QStringLiteral("PDF maken ..."), this);
    cmdPDF->setObjectName(QStringLiteral("cmdPDF"));
    // In a dialog a button with autoDefault becomes the default button when it gets the focus.
    // This one leaves Enter to the others.
    cmdPDF->setAutoDefault(false);
    cmdPDF->setToolTip(QStringLiteral("Maakt van dit overzicht een PDF-bestand, ook zonder printer."));
    cmdEinde = new QPushButton(QStringLiteral("Terug"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setDefault(true);
    band->addWidget(cmdPrinten);
    band->addWidget(cmdPDF);
    band->addWidget(cmdEinde);
    l->addLayout(band);
    resize(900, 950);
    // P1 gets a plain pointer and m_doc remains the owner, so m_doc must not be replaced while P1
    // can still draw it.
    P1->zetDocument(m_doc.get());

    connect(Bladscroll, &QScrollBar::valueChanged, this, [this](int v) {
        // LeesLijnWisselingen moves the scroll bar itself and draws page 1 afterwards, so these
        // signals are skipped.
        if (m_bezig) return;
        txtBlad->setText(QString::number(v));
        P1->toonPagina(v);
        P1->vernieuw();
    });
    // An overview with nothing to show says why.
    connect(opt1, &QRadioButton::clicked, this, [this] { static_cast<void>(LeesLijnWisselingen()); });
    connect(opt2, &QRadioButton::clicked, this, [this] { static_cast<void>(LeesLijnWisselingen()); });
    connect(chkA4Liggend, &QCheckBox::clicked, this, [this] { static_cast<void>(LeesLijnWisselingen()); });
    connect(cmbVakBr, &QComboBox::activated, this, [this] { static_cast<void>(LeesLijnWisselingen()); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPrinten, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        tlm::SchermPrinterkeuze keuze(this, &m_st.meldingen);
        tlm::Print(*m_doc, printer, keuze);
    });
    connect(cmdPDF, &QPushButton::clicked, this, [this] {
        // Without a PDF folder in the settings, the folder TLMpdfs under the program folder is
        // proposed.
        const QString map = m_st.PdfMap.isEmpty() ? tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLMpdfs")) : m_st.PdfMap;
        static_cast<void>(tlm::MaakPdfBestand(*m_doc, m_st.meldingen, tlm::PdfVoorstel(map, QStringLiteral("Lijn-switching.pdf")),
                                              windowTitle()));
    });
}

// Stands here because the header only declares FunctieDocument, and unique_ptr needs the full type
// to delete it.
frmLijnSwitchOverz::~frmLijnSwitchOverz() = default;

// Built anew from the controls at each call, so the page count in bladen() and the drawing work
// with the same settings.
modLijnSwitch::Opmaak frmLijnSwitchOverz::opmaak() const {
    modLijnSwitch::Opmaak m;
    m.liggend = chkA4Liggend->isChecked();
    m.vakBreedte = LeesGetal(cmbVakBr->currentText());
    return m;
}

int frmLijnSwitchOverz::bladen() const { return modLijnSwitch::AantalBladen(m_o, opmaak()); }

// Passes the list of fixed pairs when opt1 is set and nullptr for all pairs. There are three ends:
// a read that failed gives its own error text or a general one, a read without rows also turns
// printing and PDF off, and a read with rows shows page 1. Only the last returns true.
bool frmLijnSwitchOverz::LeesLijnWisselingen() {
    m_o = modLijnSwitch::Lees(m_st, m_st.RankZitPaPad, opt1->isChecked() ? &m_st.VastePaarkeys : nullptr);
    if (!m_o.gelezen) {
        m_st.meldingen.waarschuwing(m_o.fout.isEmpty() ? QStringLiteral("De gegevens hiervoor zijn nog niet voorhanden!") : m_o.fout,
                                    m_st.titel);
        return false;
    }
    if (m_o.rijen.empty()) {
        m_st.meldingen.waarschuwing(QStringLiteral("Nog geen speler-/lijn-informatie bekend.\r\n\r\n"
                                                   "Functioneert voor zittingen die met versie '203g' of hoger zijn geimporteerd!"),
                                    m_st.titel);
        cmdPrinten->setEnabled(false);
        cmdPDF->setEnabled(false);
        return false;
    }
    // An earlier read without rows may have turned these off.
    cmdPrinten->setEnabled(true);
    cmdPDF->setEnabled(true);
    const int n = bladen();
    m_doc->zetAantalPaginas(n);
    // The direction is looked up when a page size is asked for and applies to all pages alike.
    m_doc->zetFormaatPerPagina([this](int) {
        return tlm::Paginaformaat::A4(chkA4Liggend->isChecked() ? tlm::Stand::Liggend : tlm::Stand::Staand);
    });
    // setRange and setValue can both send valueChanged; the flag prevents drawing pages halfway
    // through the change.
    m_bezig = true;
    Bladscroll->setRange(1, n);
    Bladscroll->setValue(1);
    m_bezig = false;
    // Set by hand, because the handler was kept quiet and setValue(1) sends nothing if the bar was
    // already at 1.
    txtBlad->setText(QStringLiteral("1"));
    txtAantPages->setText(QStringLiteral("(Totaal %1)").arg(n));
    P1->toonPagina(1);
    P1->vernieuw();
    return true;
}

}  // namespace ranking
