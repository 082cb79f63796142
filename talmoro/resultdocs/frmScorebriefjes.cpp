/*
 * Shows the slip options and starts what the user asks for: a preview or a PDF run. The
 * constructor fills the line list from the session state, and that list and the check boxes are
 * then read again at each click. Every slip form is reached through ScorebriefjesVensters, which
 * also switches the main window's line list off at opening and on again at closing. A top-integral
 * session uses no line choice and takes its own path.
 */
#include "frmScorebriefjes.h"

#include "Getallen.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "UitslagVensterHulp.h"
#include "frmPrintScorebr_TI.h"
#include "modPdfUitvoer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Vensterdelen.h"

// The printer choice and the helper are locals that the preview uses by reference. That works
// because exec() returns only when the preview has ended.
void ScorebriefjesVensters::toonScorebrTI(talmoro::Staat& st, const ScorebriefTI::Opties& opties, QWidget* ouder) {
    tlm::SchermPrinterkeuze keuze(ouder);
    UitslagVensterHulp hulp;
    frmPrintScorebr_TI venster(st, opties, keuze, hulp, ouder);
    venster.exec();
}

// The lines and options are taken at the moment of the click, so changes made in the window after
// an earlier run count. The kind is copied because the run gets a variable of its own, not the
// caller's constant.
void ScorebriefjesVensters::MaakPDFs(frmScorebriefjes& venster, const QString& PDFsoort) {
    modPdfUitvoer::ScorebriefBronnen bronnen(venster.lijnen(), venster.opties());
    QString soort = PDFsoort;
    modPdfUitvoer::MaakPDFs(venster.staat(), soort, bronnen);
}

namespace {

QCheckBox* Vak(const QString& tekst, const QString& naam, QWidget* ouder, const QString& tip = QString()) {
    auto* c = new QCheckBox(tekst, ouder);
    c->setObjectName(naam);
    if (!tip.isEmpty()) c->setToolTip(tip);
    return c;
}

using tlm::Knop;

// Reads a table cell, which holds text, as a rounded whole number; the pair counts are compared
// through this.
int Geheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

}  // namespace

// The order matters here: the controls are made first, then the list is filled, and only then is
// the caption of the print button derived from the list. The signals are connected last, so
// filling the controls starts none of the handlers.
frmScorebriefjes::frmScorebriefjes(talmoro::Staat& st, ScorebriefjesVensters& vensters, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_vensters(vensters) {
    setObjectName(QStringLiteral("frmScorebriefjes"));
    setWindowTitle(QStringLiteral("Printen van scorebriefjes"));
    setModal(true);
    if (ouder) setWindowIcon(ouder->window()->windowIcon());

    auto* kop = new QLabel(QStringLiteral("Bepaal hier wat u op het scorebriefje wilt zien."), this);
    kop->setObjectName(QStringLiteral("Label1"));
    lblLijn = new QLabel(QStringLiteral("Lijn:"), this);
    lblLijn->setObjectName(QStringLiteral("lblLijn"));
    cmbLijn = new QComboBox(this);
    cmbLijn->setObjectName(QStringLiteral("cmbLijn"));
    QFont f = cmbLijn->font();
    f.setBold(true);
    f.setPointSize(12);
    cmbLijn->setFont(f);
    Label12 = new QLabel(QStringLiteral("Topintegraal"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setStyleSheet(QStringLiteral("color: red;"));
    chkZitPerc = Vak(QStringLiteral("Zitting-% tonen"), QStringLiteral("chkZitPerc"), this,
                     QStringLiteral("Wel/niet weergeven van het percentage van de zittinguitslag"));
    chkZitRang = Vak(QStringLiteral("ZittingRang tonen"), QStringLiteral("chkZitRang"), this,
                     QStringLiteral("Wel/niet weergeven van het rangnummer van de zittinguitslag"));
    chkNamenTja = Vak(QStringLiteral("Namen van tegenstanders tonen"), QStringLiteral("chkNamenTja"), this);
    chkSymbJa = Vak(QStringLiteral("Kaartsymbolen ipv letters"), QStringLiteral("chkSymbJa"), this,
                    QStringLiteral("Bij een zwart/wit printer zijn symbolen minder duidelijk"));
    auto* lblOpm = new QLabel(QStringLiteral("Opmerking onder op het scorebriefje:"), this);
    lblOpm->setObjectName(QStringLiteral("lblOpm"));
    txtOpm1 = new QLineEdit(this);
    txtOpm1->setObjectName(QStringLiteral("txtOpm1"));
    txtOpm1->setToolTip(QStringLiteral("Deze vrije tekst verschijnt onder elk scorebriefje"));
    FrameRonden = new QGroupBox(QStringLiteral("Max aantal ronden printen"), this);
    FrameRonden->setObjectName(QStringLiteral("FrameRonden"));
    opt7ro = new QRadioButton(QStringLiteral("Max 7 ronden"), FrameRonden);
    opt7ro->setObjectName(QStringLiteral("opt7ro"));
    opt7ro->setToolTip(QStringLiteral("Op A4-staand, kan op elke printer."));
    opt10ro = new QRadioButton(QStringLiteral("Max 10 ronden"), FrameRonden);
    opt10ro->setObjectName(QStringLiteral("opt10ro"));
    opt10ro->setToolTip(QStringLiteral("Op A4-liggend, als de printer dit toelaat."));
    auto* lr = new QVBoxLayout(FrameRonden);
    lr->addWidget(opt7ro);
    lr->addWidget(opt10ro);
    FrameAttentie = new QGroupBox(QStringLiteral("Attentie!"), this);
    FrameAttentie->setObjectName(QStringLiteral("FrameAttentie"));
    // The rule names this one box, so its colour is not set on other group boxes or on the label
    // inside.
    FrameAttentie->setStyleSheet(QStringLiteral("QGroupBox#FrameAttentie { color: blue; }"));
    // The slips rank each pair as the top-integral result over the chosen lines ranks it.
    auto* att = new QLabel(QStringLiteral("De Rang op de scorebriefjes is die van de Topintegraal-uitslag over de gekozen "
                                          "lijnen."),
                           FrameAttentie);
    att->setWordWrap(true);
    auto* la = new QVBoxLayout(FrameAttentie);
    la->addWidget(att);
    cmdAfdruk = new QPushButton(this);
    cmdAfdruk->setObjectName(QStringLiteral("cmdAfdruk"));
    cmdAfdruk->setDefault(true);
    const QString pdfTip = QStringLiteral("Maakt achtereenvolgend van elke lijn een PDF-bestand.");
    cmdMaakPDF_C = Knop(QStringLiteral("pdf"), QStringLiteral("cmdMaakPDF_C"), this);
    cmdMaakPDF_C->setToolTip(pdfTip);
    cmdMaakPDF_CR = Knop(QStringLiteral("pdf+R"), QStringLiteral("cmdMaakPDF_CR"), this);
    cmdMaakPDF_CR->setToolTip(pdfTip);
    cmdEinde = Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(kop);
    auto* lijn = new QHBoxLayout;
    lijn->addWidget(lblLijn);
    lijn->addWidget(cmbLijn);
    lijn->addWidget(Label12);
    lijn->addStretch();
    lay->addLayout(lijn);
    for (QWidget* w : std::initializer_list<QWidget*>{chkZitPerc, chkZitRang, chkNamenTja, chkSymbJa, lblOpm, txtOpm1,
                                                      FrameRonden, FrameAttentie})
        lay->addWidget(w);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdAfdruk, 1);
    knoppen->addWidget(cmdMaakPDF_C);
    knoppen->addWidget(cmdMaakPDF_CR);
    lay->addLayout(knoppen);
    auto* strook = new QHBoxLayout;
    strook->addStretch();
    strook->addWidget(cmdEinde);
    lay->addLayout(strook);

    // Opening.
    for (int i = 0; i < m_st.cmbUitvLijn.size(); ++i) {
        const int l = i + 1;
        if (m_st.TopIntegraal != 0) continue;
        if (!m_st.CombiTafelLijnen.value(l).isEmpty()) continue;
        if (Geheel(m_st.LijnTabel.waarde(l, 3)) <= 0) continue;
        cmbLijn->addItem(m_st.cmbUitvLijn[i]);
    }
    // With an empty list, as in every top-integral session, the main window's list is left alone
    // at opening. Closing still asks to switch it on.
    if (cmbLijn->count() > 0) {
        cmbLijn->setCurrentIndex(0);
        m_vensters.zetLijnlijstAan(false);
    }
    for (QCheckBox* c : {chkZitPerc, chkZitRang, chkNamenTja, chkSymbJa}) c->setChecked(true);
    // From here chkUitslag_TI decides what is visible, while the loop above looks at TopIntegraal.
    // A top-integral session needs both set to get the red label together with an empty list.
    const bool ti = m_st.chkUitslag_TI != 0;
    lblLijn->setVisible(!ti);
    cmbLijn->setVisible(!ti);
    Label12->setVisible(ti);
    FrameAttentie->setVisible(ti);
    // The top-integral caption is fixed. Otherwise the handler is called directly, because
    // selecting an entry from code does not emit activated.
    if (ti) cmdAfdruk->setText(QStringLiteral("Toon/Print scorebriefjes Topintegraal. (over alle lijnen)"));
    else cmbLijn_Click();
    chkZitPerc->setText(m_st.chkImpScores != 0 ? QStringLiteral("Zitting-IMPs tonen") : QStringLiteral("Zitting-% tonen"));
    txtOpm1->clear();
    opt10ro->setChecked(true);
    // The choice of rounds stays hidden with 10 selected, and opties() does not pass it on.
    FrameRonden->setVisible(false);
    cmdMaakPDF_C->setVisible(m_st.MaakPDF == 1);
    // The second PDF button has one condition more: it is also hidden for an individual movement
    // (IndivSchema 1).
    cmdMaakPDF_CR->setVisible(m_st.MaakPDF == 1 && m_st.IndivSchema != 1);

    connect(cmbLijn, &QComboBox::activated, this, [this](int) { cmbLijn_Click(); });
    connect(cmdAfdruk, &QPushButton::clicked, this, &frmScorebriefjes::cmdAfdruk_Click);
    connect(cmdMaakPDF_C, &QPushButton::clicked, this, &frmScorebriefjes::cmdMaakPDF_C_Click);
    connect(cmdMaakPDF_CR, &QPushButton::clicked, this, &frmScorebriefjes::cmdMaakPDF_CR_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmScorebriefjes::cmdEinde_Click);
}

// Covers a window destroyed without a close event, for instance one that was never shown; the main
// window's list would otherwise stay disabled.
frmScorebriefjes::~frmScorebriefjes() {
    if (!m_gesloten) m_vensters.zetLijnlijstAan(true);
}

QStringList frmScorebriefjes::lijnen() const {
    QStringList l;
    for (int i = 0; i < cmbLijn->count(); ++i) l << cmbLijn->itemText(i);
    return l;
}

// Works from the letter and not from the row, because skipped lines leave gaps: with B left out, C
// stands in row 1 but still gives 67 - 64 = 3. An entry must therefore begin with its capital line
// letter.
int frmScorebriefjes::gekozenLijn() const {
    const QString t = cmbLijn->currentText();
    return t.isEmpty() ? 0 : t.front().unicode() - 64;
}

// Fields without a control here, such as toonRank, keep the default of the struct; the preview
// changes that one itself.
ScorebriefTI::Opties frmScorebriefjes::opties() const {
    ScorebriefTI::Opties o;
    o.chkZitPerc = chkZitPerc->isChecked();
    o.chkZitRang = chkZitRang->isChecked();
    o.chkNamenTja = chkNamenTja->isChecked();
    o.chkSymbJa = chkSymbJa->isChecked();
    o.txtOpm1 = txtOpm1->text();
    return o;
}

// Only the first character of the entry goes into the caption, so any text after the letter is
// dropped. An empty list leaves the caption without a letter.
void frmScorebriefjes::cmbLijn_Click() {
    cmdAfdruk->setText(QStringLiteral("Toon/Print scorebriefjes voor lijn ") + cmbLijn->currentText().left(1));
}

// The top-integral case must come first: its line list is empty, so the check on the chosen line
// would stop it with the warning.
void frmScorebriefjes::cmdAfdruk_Click() {
    if (m_st.chkUitslag_TI != 0) {
        m_vensters.toonScorebrTI(m_st, opties(), this);
        return;
    }
    const int lijn = gekozenLijn();
    // No line to choose (every line a combination table or without pairs) counts as a
    // line without pairs.
    if (lijn <= 0 || Geheel(m_st.LijnTabel.waarde(lijn, 3)) == 0) {
        m_st.meldingen().waarschuwing(QStringLiteral("Deze lijn heeft GEEN paren!"));
        return;
    }
    // An individual movement has its own form. For pairs, PDFauto 1 marks a batch run, in which
    // the form is loaded without being shown.
    if (m_st.IndivSchema == 1) m_vensters.toonScorebrIndiv(*this);
    else m_vensters.toonScorebrParen(*this, m_st.PDFauto == 1);
}

void frmScorebriefjes::cmdMaakPDF_C_Click() {
    // Cleared before the run receives the state, so a value left by an earlier action does not
    // carry over into it.
    m_st.PrintIpvPDF = 0;
    m_vensters.MaakPDFs(*this, QStringLiteral("C"));
}

void frmScorebriefjes::cmdMaakPDF_CR_Click() {
    m_st.PrintIpvPDF = 0;
    m_vensters.MaakPDFs(*this, QStringLiteral("CR"));
}

void frmScorebriefjes::cmdEinde_Click() { close(); }

// The flag makes the switch happen once: a second close event, or the destructor after this one,
// finds it set and does nothing more.
void frmScorebriefjes::closeEvent(QCloseEvent* e) {
    if (!m_gesloten) {
        m_gesloten = true;
        m_vensters.zetLijnlijstAan(true);
    }
    QDialog::closeEvent(e);
}
