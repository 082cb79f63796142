/*
 * Shows the standing of one competition line as a paged preview and sends the same list to the
 * printer, to PDF files or to an editorial text. Choosing a line fills m_lijst from the shared
 * state; TekenStand then lays that list out with the current options, so a change of option needs
 * no new calculation. The constructor also reads the data: m_openen holds back the selection
 * handlers meanwhile, and m_heeftLijst tells the actions whether there is a list to work on. The
 * preview widget holds a plain pointer to m_voorbeeld, so it is detached before that document is
 * replaced or destroyed.
 */
#include "frmCompStand.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "Voorbeeldvenster.h"
#include "modComp.h"
#include "modPdfUitvoer.h"
#include "modZitData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

frmCompStand::frmCompStand(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze) {
    setObjectName(QStringLiteral("frmCompStand"));
    setWindowTitle(QStringLiteral("Competiestand "));
    if (ouder) setWindowIcon(ouder->window()->windowIcon());

    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    P9->setFixedHeight(95);  // 25 mm

    Frame1 = new QGroupBox(QStringLiteral("Er wordt geprint per 13 zittingen!"), P9);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    optPr1 = tlm::Optie(QStringLiteral("Zitting   1 t/m 13"), QStringLiteral("optPr1"), Frame1);
    optPr2 = tlm::Optie(QStringLiteral("Zitting 14 t/m 26"), QStringLiteral("optPr2"), Frame1);
    optPr3 = tlm::Optie(QStringLiteral("Zitting 27 t/m 39"), QStringLiteral("optPr3"), Frame1);
    optPr4 = tlm::Optie(QStringLiteral("Zitting 40 t/m 52"), QStringLiteral("optPr4"), Frame1);
    auto* fl = new QGridLayout(Frame1);
    fl->setContentsMargins(4, 2, 4, 2);
    fl->addWidget(optPr1, 0, 0);
    fl->addWidget(optPr2, 1, 0);
    fl->addWidget(optPr3, 0, 1);
    fl->addWidget(optPr4, 1, 1);
    Label4 = new QLabel(QStringLiteral("Er kunnen tot max 52 zittingen worden geprint in porties van 13, op A4-liggend."), P9);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    // A wrapping label can be squeezed into a narrow column; the minimum width keeps its text
    // within the few lines that the fixed panel height has room for.
    Label4->setMinimumWidth(330);

    auto* opties = new QWidget(P9);
    chkPromHide = new QCheckBox(QStringLiteral("Prom/Degr-teken verbergen"), opties);
    chkPromHide->setObjectName(QStringLiteral("chkPromHide"));
    QSizePolicy ruimte = chkPromHide->sizePolicy();
    ruimte.setRetainSizeWhenHidden(true);  // the window is sized before it is shown
    chkPromHide->setSizePolicy(ruimte);
    chkPromHide->hide();
    chk5Dec = new QCheckBox(QStringLiteral("Uitslag in 5 decimalen"), opties);
    chk5Dec->setObjectName(QStringLiteral("chk5Dec"));
    auto* ol = new QVBoxLayout(opties);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(chkPromHide);
    ol->addWidget(chk5Dec);

    frameAfdrukv = new QGroupBox(QStringLiteral("Afdrukvoorbeeld"), P9);
    frameAfdrukv->setObjectName(QStringLiteral("frameAfdrukv"));
    auto* al = new QHBoxLayout(frameAfdrukv);
    al->setContentsMargins(4, 2, 4, 2);
    al->addWidget(new QLabel(QStringLiteral("Pagina:"), frameAfdrukv));
    txtBlad = new QSpinBox(frameAfdrukv);
    txtBlad->setObjectName(QStringLiteral("txtBlad"));
    txtBlad->setRange(1, 1);
    al->addWidget(txtBlad);
    txtAantPages = new QLabel(QStringLiteral("(Totaal 1)"), frameAfdrukv);
    txtAantPages->setObjectName(QStringLiteral("txtAantPages"));
    al->addWidget(txtAantPages);
    frameAfdrukv->hide();

    framePrint = new QGroupBox(QStringLiteral("Printen"), P9);
    framePrint->setObjectName(QStringLiteral("framePrint"));
    Label3 = new QLabel(QStringLiteral("Print Lijn:"), framePrint);
    Label3->setObjectName(QStringLiteral("Label3"));
    cmbPrUitsl = new QComboBox(framePrint);
    cmbPrUitsl->setObjectName(QStringLiteral("cmbPrUitsl"));
    Label2 = new QLabel(QStringLiteral("Aantal exemplaren:"), framePrint);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmbCopies = new QComboBox(framePrint);
    cmbCopies->setObjectName(QStringLiteral("cmbCopies"));
    const QString tip = QStringLiteral("Kies hier het aantal exemplaren want 'Aantal exemplaren' in het dialoogvenster werkt niet. ");
    Label2->setToolTip(tip);
    cmbCopies->setToolTip(tip);
    cmdPrinten = tlm::Knop(QStringLiteral("Print ..."), QStringLiteral("cmdPrinten"), framePrint, QStringLiteral("rgb(192, 255, 192)"));
    auto* pl = new QGridLayout(framePrint);
    pl->setContentsMargins(4, 2, 4, 2);
    pl->addWidget(Label3, 0, 0);
    pl->addWidget(cmbPrUitsl, 0, 1);
    pl->addWidget(Label2, 1, 0);
    pl->addWidget(cmbCopies, 1, 1);
    pl->addWidget(cmdPrinten, 0, 2, 2, 1);

    cmdMaakPDF_E = tlm::Knop(QStringLiteral("pdf"), QStringLiteral("cmdMaakPDF_E"), P9);
    cmdMaakRedTxt = tlm::Knop(QStringLiteral("Redactietekst"), QStringLiteral("cmdMaakRedTxt"), P9);
    cmdEinde = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdEinde"), P9, QStringLiteral("rgb(0, 192, 0)"));
    cmdEinde->setDefault(true);

    auto* hl = new QHBoxLayout(P9);
    hl->setContentsMargins(6, 2, 6, 2);
    hl->addWidget(frameAfdrukv);
    hl->addWidget(Frame1);
    hl->addWidget(Label4);
    hl->addWidget(opties);
    hl->addStretch();
    hl->addWidget(framePrint);
    hl->addWidget(cmdMaakPDF_E, 0, Qt::AlignBottom);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(cmdMaakRedTxt);
    rechts->addStretch();
    rechts->addWidget(cmdEinde);
    hl->addLayout(rechts);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 1, 0, 0);
    lay->addWidget(P1, 1);
    lay->addWidget(P9);

    // 13000 twips wide, the screen height less 2000 twips.
    if (QScreen* s = QApplication::primaryScreen()) {
        // At 96 pixels per inch a pixel is 15 twips: 13000 / 15 gives 867 and 2000 / 15 gives 133.
        // The width is limited to the screen last, so that limit outranks the captions; the height
        // has a floor instead: 560 available gives 427, raised to 470.
        const QRect g = s->availableGeometry();
        // At least as wide as the bottom panel's captions need.
        resize(std::min(std::max(867, minimumSizeHint().width()), g.width()), std::max(470, g.height() - 133));
    }
    // Applied after the resize and stronger than it: on a screen 800 wide the line above gives 800
    // and this makes it 833.
    setMinimumSize(833, 467);

    // Filling the empty box during opening already moves its index from -1 to 0; without the
    // m_openen test that would ask for a list halfway through the constructor.
    connect(cmbPrUitsl, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_openen) cmbPrUitsl_Click();
    });
    connect(chk5Dec, &QCheckBox::clicked, this, &frmCompStand::TekenStand);
    connect(chkPromHide, &QCheckBox::clicked, this, &frmCompStand::TekenStand);
    // Switching range toggles two buttons, one off and one on. Reacting only to the one that goes
    // on draws the standing once.
    for (QRadioButton* o : {optPr1, optPr2, optPr3, optPr4})
        connect(o, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan && !m_openen) TekenStand();
        });
    connect(txtBlad, &QSpinBox::valueChanged, this, [this](int p) { P1->toonPagina(p); });
    connect(cmdPrinten, &QPushButton::clicked, this, &frmCompStand::cmdPrinten_Click);
    connect(cmdMaakPDF_E, &QPushButton::clicked, this, [this] { cmdMaakPDF_E_Click(); });
    connect(cmdMaakRedTxt, &QPushButton::clicked, this, &frmCompStand::cmdMaakRedTxt_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    // Opening.
    const bool ti = m_st.CompTopIntegraal == 1;
    // Read once at opening and used for both the list on screen and the PDF run, so the two agree
    // even if the setting changes meanwhile.
    m_butler = m_st.chkImpScores == 1;
    cmdMaakRedTxt->setVisible(m_st.KnopRT == 1);
    cmdMaakPDF_E->setVisible(m_st.MaakPDF == 1);
    for (int i = 1; i <= 10; ++i) cmbCopies->addItem(QString::number(i));
    // Without the dates the window still opens, but the constructor leaves before m_heeftLijst is
    // set, and the list's actions then return at once.
    if (!modZitData::LeesZittingDatums(m_st)) {  // the reader said which session's file
        Frame1->hide();
        m_openen = false;
        return;
    }
    if (!ti) {
        // A round without settings promotes nobody; a settings file that is there but does not
        // read is said, and the standing shows no promotion either.
        if (!modComp::LeesPromDegr(m_st))
            if (const auto ronde = modComp::ActieveRondeMap(m_st);
                ronde && tlm::BestaatBestand(tlm::PadIn(*ronde, QStringLiteral("PromDegr.txt"))))
                m_st.meldingen().waarschuwing(QStringLiteral("Het bestand '") +
                                              QDir::toNativeSeparators(tlm::PadIn(*ronde, QStringLiteral("PromDegr.txt"))) +
                                              QStringLiteral("' kan niet worden gelezen; de stand toont geen promotie en "
                                                             "degradatie."));
        chkPromHide->show();
    }
    // The session number decides which ranges can be chosen. With 20 sessions the note is hidden,
    // the frame shown, 1-13 and 14-26 are open and the last two disabled; with 6 only the note
    // shows and the range stays at the first.
    const int z = m_st.ActCompZitting;
    Label4->setVisible(z <= 6);
    Frame1->setVisible(z > 6);
    optPr1->setChecked(true);
    optPr2->setEnabled(z >= 14);
    optPr3->setEnabled(z >= 27);
    optPr4->setEnabled(z >= 40);
    cmbPrUitsl->addItems(modCompStandLijst::LijnLetters(m_st));
    Label3->setVisible(!ti);
    cmbPrUitsl->setVisible(!ti);
    m_openen = false;
    m_heeftLijst = true;
    // The box normally stands on 0 already, so this sends no signal; the direct call below is what
    // fills the first list.
    cmbPrUitsl->setCurrentIndex(0);
    cmbPrUitsl_Click();
}

frmCompStand::~frmCompStand() {
    // P1 is a child widget and is deleted only after this class's members are gone, so it must let
    // go of the preview document first.
    if (P1) P1->zetDocument(nullptr);
    // Leaving the window empties the list.
    m_lijst = {};
}

modCompStandLijst::Opties frmCompStand::opties() const {
    modCompStandLijst::Opties o;
    o.vijfDecimalen = chk5Dec->isChecked();
    o.promVerbergen = chkPromHide->isChecked();
    // The ranges are numbered 1 to 4, with 1 as the fallback: optPr3 gives 3, sessions 27 to 39.
    o.bereik = optPr4->isChecked() ? 4 : optPr3->isChecked() ? 3 : optPr2->isChecked() ? 2 : 1;
    return o;
}

void frmCompStand::cmbPrUitsl_Click() {
    if (!m_heeftLijst) return;
    m_lijst = modCompStandLijst::VulStandTabel(m_st, std::max(cmbPrUitsl->currentIndex(), 0) + 1, m_butler);
    TekenStand();
}

void frmCompStand::TekenStand() {
    if (!m_heeftLijst) return;
    // The assignment below replaces the document P1 is still pointing at, so it is detached first.
    P1->zetDocument(nullptr);
    m_voorbeeld = modCompStandLijst::MaakDocument(m_lijst, opties(), modCompStandLijst::Doel::Voorbeeld);
    const int n = m_voorbeeld->aantalPaginas();
    // The preview pages a list only when it does not fit on one page.
    frameAfdrukv->setVisible(n > 1);
    // A shorter document can push the page number down: from page 3 to 1 when one page is left.
    // Unblocked, that would ask P1 for a page while it has no document.
    txtBlad->blockSignals(true);
    txtBlad->setRange(1, n);
    txtBlad->setValue(1);
    txtBlad->blockSignals(false);
    txtAantPages->setText(QStringLiteral("(Totaal ") + QString::number(n) + u')');
    P1->zetDocument(m_voorbeeld.get());
    P1->toonPagina(1);
}

void frmCompStand::cmdPrinten_Click() {
    if (!m_heeftLijst) return;
    QPrinter* printer = m_printer;
    if (!printer) {
        if (!m_eigenPrinter) m_eigenPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = m_eigenPrinter.get();
    }
    // Laid out anew for the printer, and before the dialog opens, because the dialog needs the
    // page count as its upper limit.
    auto doc = modCompStandLijst::MaakDocument(m_lijst, opties(), modCompStandLijst::Doel::Printer);
    // While the PDF run has set kind "E" the printer question is skipped. Otherwise a cancelled
    // question prints nothing and leaves LeesStatus at 1.
    if (!m_pdfSoort.contains(u'E')) {
        tlm::Paginabereik bereik{0, 0};
        tlm::Printvraag vraag;
        vraag.maxPagina = doc->aantalPaginas();
        if (!m_printerkeuze.kies(*printer, vraag, bereik)) {
            m_st.LeesStatus = 1;
            return;
        }
    }
    m_st.LeesStatus = 0;
    // Every copy is a print job of its own; an empty or non-numeric number prints none.
    const int kopieen = tlm::GeheelDeel(tlm::Val(cmbCopies->currentText()));
    tlm::Printopdracht opdracht;
    // The question has been settled above; it must not come back for every copy.
    opdracht.dialoog = false;
    opdracht.documentnaam = QStringLiteral("Competitiestand");
    for (int i = 0; i < kopieen; ++i) {
        const tlm::Printresultaat r = tlm::Print(*doc, *printer, m_printerkeuze, opdracht);
        // A failed job ends the series: if the third of five copies fails, m_taken has risen by 2
        // and one message appears instead of three.
        if (r.uitkomst == tlm::Printuitkomst::Mislukt) {
            m_st.meldingen().waarschuwing(r.fout);
            break;
        }
        ++m_taken;
    }
}

QStringList frmCompStand::cmdMaakPDF_E_Click() {
    if (!m_heeftLijst) return {};
    // The kind is set only for the length of the run and put back to "0" afterwards, so that a
    // later print asks for the printer again.
    m_pdfSoort = QStringLiteral("E");
    modCompStandLijst::CompStandBronnen bronnen(opties(), m_butler);
    const QStringList r = modPdfUitvoer::MaakPDFs(m_st, m_pdfSoort, bronnen);
    m_pdfSoort = QStringLiteral("0");
    // Back on the first line, drawn again.
    if (cmbPrUitsl->count() > 0) {
        // This signals only if another line was chosen; the direct call also refills the list when
        // the first line was already current.
        cmbPrUitsl->setCurrentIndex(0);
        cmbPrUitsl_Click();
    }
    return r;
}

void frmCompStand::cmdMaakRedTxt_Click() {
    if (!m_heeftLijst) return;
    // Made from the list on screen without the display options, so five decimals or hidden
    // promotion signs are not passed on. The text is kept even when no viewer is set.
    m_redactieTekst = modCompStandLijst::RedactieTekst(m_st, m_lijst);
    if (ToonRedactieTekst) ToonRedactieTekst(m_redactieTekst);
}
