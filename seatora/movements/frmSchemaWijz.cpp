/*
 * Lets the user give each line of a session another schema and another number of boards per round,
 * and ends the set-up once the schemas fit. Form_Load must follow construction: it reads the pair
 * counts, builds a row per line and tests the schemas. A change runs from a search through combo1
 * and a row's button to cmdSchemaOK_Click, with the schema number kept in the hidden lblSchemanr
 * and the line in m_gekozenLijn. A seating that is still open in Staat is written by
 * cmdEindeOpzetten_Click and put back when the window closes in another way. Three small dialogs
 * for boards per round, a new line and viewing schemas follow at the end.
 */
#include "frmSchemaWijz.h"

#include "frmSbelangrijk.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "Vensterdelen.h"
#include "modMDB.h"
#include "modSchemaWijz.h"
#include "modSchemas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace seatora {

namespace {

constexpr int kSwSchemaBreedte = 300;  // pixels of a row's schema text

// The style hint makes Qt pick another typewriter font where Courier New is missing, so that
// columns in the schema texts stay aligned.
QFont SwVastFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

// A label that answers a click.
class SwKlikLabel : public QLabel {
public:
    SwKlikLabel(const QString& t, QWidget* ouder, std::function<void()> klik)
        : QLabel(t, ouder), m_klik(std::move(klik)) {
        setCursor(Qt::PointingHandCursor);
    }
protected:
    // The base class is not called and the event stays accepted, so a press on this label does not
    // travel on to frmSchemaWijz::mousePressEvent. A marked row therefore keeps its blue frame
    // when a schema text is clicked.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && m_klik) m_klik();
    }
private:
    std::function<void()> m_klik;
};

QLabel* SwLabel(const QString& t, const QString& naam, QWidget* ouder) {
    auto* l = new QLabel(t, ouder);
    l->setObjectName(naam);
    return l;
}

// Default for beeindigProgramma. Closing the windows one by one gives each its own closeEvent, and
// with Qt's standard setting the application ends after the last visible one.
void SwSluitAlles() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
}

const QString kSwKnopStijl = QStringLiteral("QPushButton#cmdSchemaOK { background: #22b14c; color: white; font-weight: bold; }"
                                            "QPushButton#cmdSchemaOK:disabled { background: #a8d8b0; }");

}  // namespace

frmSchemaWijz::frmSchemaWijz(Staat& st, QWidget* ouder) : QWidget(ouder, Qt::Window), m_st(st) {
    setObjectName(QStringLiteral("frmSchemaWijz"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Both hooks get a working default here and may be replaced by the owner afterwards, as the
    // tests do to keep the program running.
    beeindigProgramma = SwSluitAlles;
    kiesSpellen = [this](int lijn) {
        // The dialog starts at the number the row shows; an empty label reads as 0, which selects
        // nothing. Its caption uses TeWijzigenLijn, so that must be set before this hook runs.
        diaWijzigSPPR d(m_st, lblSP[lijn]->text().toInt(), this);
        d.move(pos() + QPoint(200, 120));
        d.exec();
    };

    auto* hoofd = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* uitleg = SwLabel(QStringLiteral("Hier kunt u het schema van een lijn en het aantal spellen per ronde wijzigen. "),
                           QStringLiteral("lblUitleg"), this);
    uitleg->setWordWrap(true);
    links->addWidget(uitleg);
    auto* kopRij = new QHBoxLayout;
    kopRij->addWidget(SwLabel(QStringLiteral("Huidige lijnschema's: "), QStringLiteral("lblHuidig"), this));
    kopRij->addStretch(1);
    auto* spellenKop = SwLabel(QStringLiteral("Spellen\nper\nRonde"), QStringLiteral("lblSpellenKop"), this);
    spellenKop->setAlignment(Qt::AlignCenter);
    kopRij->addWidget(spellenKop);
    kopRij->addSpacing(70);
    links->addLayout(kopRij);

    m_P0 = new QScrollArea(this);
    m_P0->setObjectName(QStringLiteral("P0"));
    // P1 follows the width of the scroll area and grows with the rows that MaakLijnRegels puts in
    // it.
    m_P0->setWidgetResizable(true);
    m_P0->setMinimumWidth(560);
    m_P1 = new QWidget;
    m_P1->setObjectName(QStringLiteral("P1"));
    m_P0->setWidget(m_P1);
    links->addWidget(m_P0, 1);

    auto* onder = new QHBoxLayout;
    auto* indiv = SwLabel(QStringLiteral("Bij een INDIVIDUELE zitting moet u 'paren' lezen als 'spelers'."),
                          QStringLiteral("lblIndiv"), this);
    indiv->setWordWrap(true);
    onder->addWidget(indiv, 1);
    onder->addWidget(SwLabel(QStringLiteral("Scoremethode:\n% = Procent\nB = Butler-imps"), QStringLiteral("lblLegenda"), this));
    links->addLayout(onder);

    lblText1Titel = SwLabel(QStringLiteral("Schema"), QStringLiteral("lblText1Titel"), this);
    links->addWidget(lblText1Titel);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFont(SwVastFont());
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    links->addWidget(Text1, 1);

    chkMultiUit = new QCheckBox(QStringLiteral("'Multi'-gedrag uitschakelen."), this);
    chkMultiUit->setObjectName(QStringLiteral("chkMultiUit"));
    auto* knoppen = new QHBoxLayout;
    cmdTerug = tlm::Knop(QStringLiteral("<< Terug naar paren"), QStringLiteral("cmdTerug"), this);
    cmdSchemaToel = tlm::Knop(QStringLiteral("Toelichting"), QStringLiteral("cmdSchemaToel"), this);
    cmdBelangrijk = tlm::Knop(QStringLiteral("Belangrijk"), QStringLiteral("cmdBelangrijk"), this, QStringLiteral("yellow"));
    cmdEindeOpzetten = tlm::Knop(QStringLiteral("Klaar"), QStringLiteral("cmdEindeOpzetten"), this);
    knoppen->addWidget(cmdTerug);
    knoppen->addWidget(chkMultiUit);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdSchemaToel);
    knoppen->addWidget(cmdBelangrijk);
    knoppen->addWidget(cmdEindeOpzetten);
    links->addLayout(knoppen);
    hoofd->addLayout(links, 3);

    auto* rechts = new QVBoxLayout;
    auto* zoek = new QGridLayout;
    zoek->addWidget(SwLabel(QStringLiteral("Aantal paren:"), QStringLiteral("lblApa"), this), 0, 0);
    cmbApa = new QComboBox(this);
    cmbApa->setObjectName(QStringLiteral("cmbApa"));
    // This box is not editable, so a search can only ask for an even number of pairs from 2 to 32.
    // The box for rounds below does accept typed text.
    for (int p = 2; p <= 32; p += 2) cmbApa->addItem(QString::number(p));
    zoek->addWidget(cmbApa, 0, 1);
    zoek->addWidget(SwLabel(QStringLiteral("Aantal ronden:"), QStringLiteral("lblAro"), this), 1, 0);
    cmbAro = new QComboBox(this);
    cmbAro->setObjectName(QStringLiteral("cmbAro"));
    cmbAro->setEditable(true);
    for (int r = 2; r <= 15; ++r) cmbAro->addItem(QString::number(r));
    zoek->addWidget(cmbAro, 1, 1);
    cmdZoek = tlm::Knop(QStringLiteral("Zoek"), QStringLiteral("cmdZoek"), this);
    zoek->addWidget(cmdZoek, 0, 2, 2, 1);
    rechts->addLayout(zoek);
    lblLijstTitel = SwLabel(QString(), QStringLiteral("lblLijstTitel"), this);
    rechts->addWidget(lblLijstTitel);
    combo1 = new QComboBox(this);
    combo1->setObjectName(QStringLiteral("combo1"));
    combo1->setMinimumWidth(340);
    rechts->addWidget(combo1);
    lblAantal = SwLabel(QString(), QStringLiteral("lblAantal"), this);
    lblAantal->setStyleSheet(QStringLiteral("color: red;"));
    rechts->addWidget(lblAantal);
    lblSchemanr = SwLabel(QString(), QStringLiteral("lblSchemanr"), this);
    // Never shown: the label serves as storage for the schema number between the choice in combo1
    // and the buttons that view or apply it.
    lblSchemanr->setVisible(false);
    auto* bekijkRij = new QHBoxLayout;
    cmdToonSchemaNieuw = tlm::Knop(QStringLiteral("Bekijk dit schema"), QStringLiteral("cmdToonSchemaNieuw"), this);
    cmdBekijkSchemas = tlm::Knop(QStringLiteral("Bekijk schema's"), QStringLiteral("cmdBekijkSchemas"), this);
    bekijkRij->addWidget(cmdToonSchemaNieuw);
    bekijkRij->addWidget(cmdBekijkSchemas);
    rechts->addLayout(bekijkRij);
    cmdSchemaOK = tlm::Knop(QString(), QStringLiteral("cmdSchemaOK"), this);
    cmdSchemaOK->setStyleSheet(kSwKnopStijl);
    cmdSchemaOK->setMinimumHeight(56);
    rechts->addWidget(cmdSchemaOK);
    lblText2Titel = SwLabel(QStringLiteral("Geselecteerde schema:"), QStringLiteral("lblText2Titel"), this);
    rechts->addWidget(lblText2Titel);
    lblNietWijzigen = SwLabel(QString(), QStringLiteral("lblNietWijzigen"), this);
    lblNietWijzigen->setStyleSheet(QStringLiteral("color: red;"));
    lblNietWijzigen->setWordWrap(true);
    lblNietWijzigen->setVisible(false);
    rechts->addWidget(lblNietWijzigen);
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFont(SwVastFont());
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    rechts->addWidget(Text2, 1);
    hoofd->addLayout(rechts, 2);

    connect(cmdZoek, &QPushButton::clicked, this, &frmSchemaWijz::cmdZoek_Click);
    // activated comes only from a choice by the user. Filling or clearing the list in code, as
    // ZoekSchemas does, therefore does not count as choosing a schema.
    connect(combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { combo1_Click(); });
    connect(cmdToonSchemaNieuw, &QPushButton::clicked, this, &frmSchemaWijz::cmdToonSchemaNieuw_Click);
    connect(cmdSchemaOK, &QPushButton::clicked, this, &frmSchemaWijz::cmdSchemaOK_Click);
    // clicked rather than toggled, so that setting the box in Form_Load does not write the setting
    // back.
    connect(chkMultiUit, &QCheckBox::clicked, this, &frmSchemaWijz::chkMultiUit_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &frmSchemaWijz::cmdTerug_Click);
    connect(cmdEindeOpzetten, &QPushButton::clicked, this, &frmSchemaWijz::cmdEindeOpzetten_Click);
    connect(cmdSchemaToel, &QPushButton::clicked, this, &frmSchemaWijz::cmdSchemaToel_Click);
    connect(cmdBekijkSchemas, &QPushButton::clicked, this, [this] { cmdBekijkSchemas_Click(); });
    connect(cmdBelangrijk, &QPushButton::clicked, this, [this] { cmdBelangrijk_Click(); });
    resize(1100, 720);
}

void frmSchemaWijz::Form_Load() {
    setWindowTitle(QStringLiteral("Lijnschema's aanpassen van zitting: '") + m_st.ActueleZitting + u'\'');
    cmbApa->setCurrentText(QStringLiteral("12"));
    cmbAro->setCurrentText(QStringLiteral("6"));
    const int L = m_st.LijnTabel.rijen();
    // Slot 0 stays unused in these lists, so that the line number is the index, as in LijnTabel.
    m_paren.assign(static_cast<size_t>(L + 1), 0);
    m_stilzit.assign(static_cast<size_t>(L + 1), 0);
    for (int i = 1; i <= L; ++i) {
        // Column 3 gives the number of pairs and column 15 the value for the sit-out. Blank or
        // unreadable text becomes 0, which the code below treats as no pairs or no sit-out.
        m_paren[i] = m_st.LijnTabel.waarde(i, 3).trimmed().toInt();
        m_stilzit[i] = m_st.LijnTabel.waarde(i, 15).trimmed().toInt();
    }
    // The order matters: the rows must exist before ToonLijnSchemas can fill their labels and
    // before ToetsLijnSchemas can colour them.
    MaakLijnRegels();
    ToonLijnSchemas();
    const bool wijzigen = m_st.WijzigenToegestaan != 0;
    Text2->clear();
    Text2->setVisible(wijzigen);
    lblText2Titel->setVisible(wijzigen);
    lblNietWijzigen->setVisible(!wijzigen);
    if (!wijzigen) {
        lblNietWijzigen->setText(QStringLiteral("Wijzigen niet meer toegestaan, er zijn al contracten verwerkt!") +
                                 QStringLiteral(" U zult het contractenbestand eerst moeten verwijderen.") + u'\n' +
                                 QStringLiteral("U kunt nog wel de schema's bekijken."));
        // Without these buttons cmdLS_Click cannot be reached by the mouse, and only that method
        // enables cmdSchemaOK. Searching and viewing remain possible.
        for (int i = 1; i <= L; ++i) {
            cmdLS[i]->setVisible(false);
            cmdSW[i]->setVisible(false);
        }
    }
    chkMultiUit->setChecked(m_st.MultiUit == 1);
    ToetsLijnSchemas();
    cmdSchemaOK->setText(QString());
    cmdSchemaOK->setEnabled(false);
    cmdToonSchemaNieuw->setEnabled(false);
    // With two or more lines that have a sit-out the button announces the step to the combined
    // tables; with none or one it reads "Klaar". This sets the caption only: the real next step
    // comes from EindeOpzetten.
    int k = 0;
    for (int i = 1; i <= L; ++i)
        if (m_stilzit[i] != 0) ++k;
    cmdEindeOpzetten->setText(k > 1 ? QStringLiteral("Volgende: Combitafels >>") : QStringLiteral("Klaar"));
}

void frmSchemaWijz::MaakLijnRegels() {
    // A widget can have one layout, so the old one has to go before a new one is set on P1.
    // Deleting a layout leaves its widgets alive, which is why the row frames are deleted
    // separately; their labels and buttons go with them.
    delete m_P1->layout();
    for (QFrame* r : m_rijen)
        if (r) delete r;
    const int L = m_st.LijnTabel.rijen();
    m_rijen.assign(static_cast<size_t>(L + 1), nullptr);
    lblL.assign(static_cast<size_t>(L + 1), nullptr);
    // Copies of a list that holds only null pointers, so this must come before the loop fills
    // lblL. The same goes for cmdSW below.
    lblS = lblSP = lblScM = lblL;
    cmdLS.assign(static_cast<size_t>(L + 1), nullptr);
    cmdSW = cmdLS;
    auto* vl = new QVBoxLayout(m_P1);
    vl->setSpacing(0);
    for (int i = 1; i <= L; ++i) {
        const QString n = QString::number(i);
        auto* rij = new QFrame(m_P1);
        rij->setObjectName(QStringLiteral("rij") + n);
        // The rule names the frame by its object name. QLabel derives from QFrame, so a rule for
        // QFrame alone would draw the border around the labels in the row too.
        rij->setStyleSheet(QStringLiteral("QFrame#rij%1 { border: 2px solid transparent; border-bottom: 1px solid #c0c0c0; }").arg(i));
        auto* hl = new QHBoxLayout(rij);
        hl->setContentsMargins(4, 3, 4, 3);
        lblL[i] = SwLabel(QStringLiteral("Lijn ") + QChar(64 + i) + u':', QStringLiteral("lblL") + n, rij);
        lblL[i]->setStyleSheet(QStringLiteral("background: blue; color: white; padding: 2px;"));
        lblL[i]->setFixedWidth(52);
        // The line number is captured by value, so each row keeps its own after the loop has moved
        // on.
        lblS[i] = new SwKlikLabel(QString(), rij, [this, i] { lblS_Click(i); });
        lblS[i]->setObjectName(QStringLiteral("lblS") + n);
        lblS[i]->setToolTip(QStringLiteral("Klik om het schema te bekijken"));
        lblS[i]->setFixedWidth(kSwSchemaBreedte);
        cmdLS[i] = tlm::Knop(QStringLiteral("Wijzig"), QStringLiteral("cmdLS") + n, rij);
        cmdLS[i]->setToolTip(QStringLiteral("Als u het schema wilt wijzigen moet u eerste rechts een schema zoeken."));
        lblSP[i] = SwLabel(QString(), QStringLiteral("lblSP") + n, rij);
        lblSP[i]->setFixedWidth(28);
        lblSP[i]->setAlignment(Qt::AlignCenter);
        cmdSW[i] = tlm::Knop(QStringLiteral("Wijzig"), QStringLiteral("cmdSW") + n, rij);
        lblScM[i] = SwLabel(QString(), QStringLiteral("lblScM") + n, rij);
        lblScM[i]->setFixedWidth(18);
        hl->addWidget(lblL[i]);
        hl->addWidget(lblS[i]);
        hl->addWidget(cmdLS[i]);
        hl->addStretch(1);
        hl->addWidget(lblSP[i]);
        hl->addWidget(cmdSW[i]);
        hl->addWidget(lblScM[i]);
        connect(cmdLS[i], &QPushButton::clicked, this, [this, i] { cmdLS_Click(i); });
        connect(cmdSW[i], &QPushButton::clicked, this, [this, i] { cmdSW_Click(i); });
        vl->addWidget(rij);
        m_rijen[i] = rij;
    }
    vl->addStretch(1);
}

// Refreshes the texts of the existing rows from Staat, to be called after a schema has changed. A
// line without pairs is skipped and keeps the labels it has, which are empty just after
// MaakLijnRegels.
void frmSchemaWijz::ToonLijnSchemas() {
    const QFontMetrics fm(font());
    for (int i = 1; i < static_cast<int>(lblS.size()); ++i) {
        if (m_paren[i] == 0) continue;
        // Text that is too wide loses characters from the end until it fits the 300 pixels of the
        // label. cmdLS_Click passes this label text on to MengingGeweigerd, so its form matters
        // beyond the display.
        QString t = modSchemaWijz::RijTekst(m_st, i, m_paren[i]);
        while (!t.isEmpty() && fm.horizontalAdvance(t) > kSwSchemaBreedte) t.chop(1);
        lblS[i]->setText(t);
        lblSP[i]->setText(modSchemaWijz::RijSpellen(m_st, i));
        lblScM[i]->setText(modSchemaWijz::RijScore(m_st, i));
    }
}

// Stores the verdict per line in m_past and shows a line that does not fit in red.
// cmdEindeOpzetten_Click relies on m_past, so run this again after each change of a schema.
void frmSchemaWijz::ToetsLijnSchemas() {
    m_past = modSchemaWijz::ToetsLijnSchemas(m_st, m_paren);
    for (int i = 1; i < static_cast<int>(lblS.size()); ++i)
        lblS[i]->setStyleSheet(m_past[i] ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
}

void frmSchemaWijz::ZoekSchemas(int rondes, int paren) {
    combo1->clear();
    Text2->clear();
    const QStringList gevonden = modSchemaWijz::ZoekSchemas(m_st, rondes, paren);
    combo1->addItems(gevonden);
    // Adding items to an empty combo box selects the first one. Without this line cmdLS_Click
    // would find a text there and offer a schema that the user never chose.
    combo1->setCurrentIndex(-1);
    lblLijstTitel->setText(gevonden.isEmpty() ? QString()
                                              : QStringLiteral("Schema's voor ") + QString::number(paren) +
                                                    QStringLiteral("-paren en ") + QString::number(rondes) +
                                                    QStringLiteral("-ronden:"));
    lblAantal->setText(QString::number(gevonden.size()) + QStringLiteral(" schema's gevonden"));
}

// A new search drops the pending change: the OK button goes off, no line is chosen any more and
// the blue frame disappears. The typed number of rounds is reduced to a whole number before the
// search.
void frmSchemaWijz::cmdZoek_Click() {
    cmdSchemaOK->setText(QString());
    cmdSchemaOK->setEnabled(false);
    m_gekozenLijn = 0;
    VerbergWijzer();
    ZoekSchemas(tlm::GeheelDeel(tlm::Val(cmbAro->currentText())), tlm::GeheelDeel(tlm::Val(cmbApa->currentText())));
}

void frmSchemaWijz::combo1_Click() {
    // The number has to be stored now, because cmdToonSchemaNieuw_Click and cmdSchemaOK_Click read
    // it from this label and not from the list. Text2 is cleared since it may still show the
    // previous choice.
    lblSchemanr->setText(QString::number(modSchemaWijz::NummerVanKeuze(combo1->currentText())));
    Text2->clear();
    cmdToonSchemaNieuw->setEnabled(true);
}

void frmSchemaWijz::cmdToonSchemaNieuw_Click() {
    // LeesSchemaTekst leaves its result in m_st.SchemaTekstRegels, which ToonHuidigSchema uses
    // too, so the lines are copied straight after the call. Entry 0 is skipped; a list with no
    // more than that entry gives an empty pane.
    modSchemas::LeesSchemaTekst(m_st, 1, lblSchemanr->text().toInt());
    QString t;
    for (int r = 1; r < m_st.SchemaTekstRegels.size(); ++r) t += m_st.SchemaTekstRegels[r] + u'\n';
    Text2->setPlainText(t);
}

void frmSchemaWijz::ToonHuidigSchema(int lijn) {
    // A line whose schema does not fit gets an empty pane and title, so that the text of another
    // line does not linger there.
    if (!rijPast(lijn)) {
        Text1->clear();
        lblText1Titel->clear();
        return;
    }
    // Column 12 of LijnTabel holds the schema number of the line.
    modSchemas::LeesSchemaTekst(m_st, lijn, m_st.LijnTabel.waarde(lijn, 12).toInt());
    QString t;
    for (int r = 1; r < m_st.SchemaTekstRegels.size(); ++r) t += m_st.SchemaTekstRegels[r] + u'\n';
    Text1->setPlainText(t);
    lblText1Titel->setText(QStringLiteral("Actuele schema van lijn ") + QChar(64 + lijn));
    lblText1Titel->setStyleSheet(QStringLiteral("color: black;"));
}

void frmSchemaWijz::lblS_Click(int lijn) { ToonHuidigSchema(lijn); }

void frmSchemaWijz::cmdLS_Click(int lijn) {
    // The button has two uses. With no schema chosen on the right it only shows the current schema
    // and empties the search results. Setting m_gekozenLijn to 0 also makes an OK button that is
    // still enabled do nothing.
    if (combo1->currentText().isEmpty()) {
        ToonHuidigSchema(lijn);
        m_gekozenLijn = 0;
        combo1->clear();
        Text2->clear();
        lblLijstTitel->clear();
        lblAantal->clear();
        lblSchemanr->clear();
        VerbergWijzer();
        return;
    }
    VerbergWijzer();
    // The blue border takes the place of the transparent one that a row normally has, and marks
    // the line that is about to change. VerbergWijzer has run first, so one row at most is marked.
    m_rijen[lijn]->setStyleSheet(
        QStringLiteral("QFrame#rij%1 { border: 2px solid blue; }").arg(lijn));
    Text1->clear();
    lblText1Titel->clear();
    lblLijstTitel->clear();
    // Tested before the line is remembered: on a refusal the OK button is disabled and the schema
    // is not offered for this line.
    if (modSchemaWijz::MengingGeweigerd(m_st, lblS[lijn]->text(), combo1->currentText())) {
        m_st.meldingen().waarschuwing(
            QStringLiteral("Binnen een zitting mogen Individuele-schema's NIET gemengd worden met Paren-schema's."));
        cmdSchemaOK->setEnabled(false);
        return;
    }
    // Nothing is stored yet. The line waits here until cmdSchemaOK_Click confirms it, while the
    // schema number waits in lblSchemanr.
    m_gekozenLijn = lijn;
    cmdToonSchemaNieuw->setEnabled(true);
    cmdSchemaOK->setText(QStringLiteral("Nieuwe Schema voor lijn ") + QChar(64 + lijn) + u'\n' + QStringLiteral("Akkoord?"));
    cmdSchemaOK->setEnabled(true);
}

void frmSchemaWijz::cmdSW_Click(int lijn) {
    // Must be set before the hook runs: diaWijzigSPPR reads it for its caption and again when it
    // stores the choice.
    m_st.TeWijzigenLijn = lijn;
    if (kiesSpellen) kiesSpellen(lijn);
    // Runs after a cancelled dialog as well and then shows the stored value again. Column 6 holds
    // the boards per round; 0 or unreadable text leaves the label empty.
    lblSP[lijn]->setText(m_st.LijnTabel.waarde(lijn, 6).toInt() == 0 ? QString() : modSchemaWijz::RijSpellen(m_st, lijn));
}

void frmSchemaWijz::cmdSchemaOK_Click() {
    const int lijn = m_gekozenLijn;
    // No line is pending after a new search or after a row button without a chosen schema; the
    // click is then ignored.
    if (lijn < 1) return;
    // The change goes into Staat first, because the two refreshes at the end of this method read
    // the rows and the verdicts from there.
    modSchemaWijz::ZetSchema(m_st, lijn, lblSchemanr->text().toInt());
    m_st.meldingen().bericht(QStringLiteral("Schema voor lijn ") + QChar(64 + lijn) + QStringLiteral(" is aangepast."));
    // An empty list means that the next change has to start with a new choice: cmdLS_Click then
    // only shows the current schema.
    combo1->clear();
    Text2->clear();
    cmdSchemaOK->setEnabled(false);
    cmdSchemaOK->setText(QStringLiteral("klaar"));
    ToonLijnSchemas();
    ToetsLijnSchemas();
}

// The setting is written at once, without waiting for "Klaar". When ZetMultiUit reports failure
// the user gets a warning and the box keeps its new state.
void frmSchemaWijz::chkMultiUit_Click() {
    if (!modSchemaWijz::ZetMultiUit(m_st, chkMultiUit->isChecked()))
        m_st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven naar ") + m_st.ZitiniBestand);
}

void frmSchemaWijz::cmdTerug_Click() {
    // A seating not yet written is put back as the window closes; the board stays as it is.
    if (!m_st.IndelingOpen.open && herlaadHoofdvenster) herlaadHoofdvenster();
    close();
}

void frmSchemaWijz::closeEvent(QCloseEvent* e) {
    // Catches each way of closing, the title bar included, while a seating is still open. It is
    // put back before terugNaarBord is called, so that the main window finds the restored state.
    // cmdEindeOpzetten_Click must therefore write the seating before it calls close().
    if (m_st.IndelingOpen.open) {
        modMDB::IndelingTerugzetten(m_st);
        if (terugNaarBord) terugNaarBord();
    }
    QWidget::closeEvent(e);
}

frmSchemaWijz::~frmSchemaWijz() {
    // Gone with its main window: nothing of the seating was written.
    modMDB::IndelingTerugzetten(m_st);
}

void frmSchemaWijz::cmdEindeOpzetten_Click() {
    // One line in red is enough to stop here, before anything is written or closed. The verdicts
    // are those of the last ToetsLijnSchemas.
    for (int i = 1; i < static_cast<int>(m_past.size()); ++i)
        if (!m_past[i]) {
            m_st.meldingen().waarschuwing(QStringLiteral("De schema's van de lijn(en) kloppen niet. (rode tekst)") +
                                          QStringLiteral("\r\n\r\n") +
                                          QStringLiteral("U moet het aantal paren herstellen (knop 'Terug') of een ander schema kiezen."));
            return;
        }
    // The step ends: the seating that waited for it goes to the session now, as one. One that
    // cannot be written (said there) keeps the window open, the files as they were.
    if (m_st.IndelingOpen.open) {
        if (!modMDB::IndelingVastleggen(m_st)) return;
        if (naVastleggen) naVastleggen();
    }
    if (m_belangrijk) m_belangrijk->close();
    if (m_bekijk) m_bekijk->close();
    // The outcome is kept in a local variable before closing. WA_DeleteOnClose deletes the window
    // later, from the event loop, so m_st and the hooks can still be used in the rest of this
    // method.
    const modSchemaWijz::Einde einde = modSchemaWijz::EindeOpzetten(m_st);
    close();
    switch (einde) {
    case modSchemaWijz::Einde::ProgrammaNaMelding26:
        m_st.meldingen().waarschuwing(
            QStringLiteral("U kunt geen combitafels instellen omdat het maximum aantal lijnen (26) is opgebruikt.\r\n") +
            QStringLiteral("U dient eerst lijn(en) te verwijderen!\r\n"));
        break;
    case modSchemaWijz::Einde::ProgrammaNaTopintegraal:
        m_st.meldingen().informatie(
            QStringLiteral("Deze zitting is ingesteld voor een Topintegraal uitslag, dan zijn combitafels niet mogelijk!\r\n\r\n") +
            QStringLiteral("Deze zittingindeling wordt nu beeindigd."));
        break;
    case modSchemaWijz::Einde::Combitafels:
        // When the next step opens, the program must go on, so the method returns. Without this
        // hook the case ends the program like the others, which first show their message if they
        // have one.
        if (openCombiTafels) {
            openCombiTafels();
            return;
        }
        break;
    case modSchemaWijz::Einde::Programma:
        break;
    }
    if (beeindigProgramma) beeindigProgramma();
}

void frmSchemaWijz::cmdSchemaToel_Click() { m_st.meldingen().bericht(modSchemaWijz::Toelichting(), QStringLiteral("Toelichting.")); }

// Puts the normal style back on all rows. It only removes the mark: m_gekozenLijn and the OK
// button keep their state, so a click on the background does not cancel a pending change.
void frmSchemaWijz::VerbergWijzer() {
    for (int i = 1; i < static_cast<int>(m_rijen.size()); ++i)
        m_rijen[i]->setStyleSheet(
            QStringLiteral("QFrame#rij%1 { border: 2px solid transparent; border-bottom: 1px solid #c0c0c0; }").arg(i));
}

void frmSchemaWijz::mousePressEvent(QMouseEvent* e) {
    VerbergWijzer();
    QWidget::mousePressEvent(e);
}

QWidget* frmSchemaWijz::cmdBekijkSchemas_Click() {
    // A viewer that is already open is brought to the front instead of making a second one. It is
    // returned so that a caller can reach the window.
    if (!m_bekijk) m_bekijk = new diaBekijkSchemas(m_st, this);
    m_bekijk->show();
    m_bekijk->raise();
    return m_bekijk;
}

QWidget* frmSchemaWijz::cmdBelangrijk_Click() {
    if (!m_belangrijk) m_belangrijk = new frmSbelangrijk(this);
    m_belangrijk->show();
    m_belangrijk->raise();
    return m_belangrijk;
}

// ------------------------------------------------------------------ boards per round

diaWijzigSPPR::diaWijzigSPPR(Staat& st, int huidig, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaWijzigSPPR"));
    setWindowTitle(QStringLiteral("Wijzig spellen per ronde voor deze lijn"));
    auto* vl = new QVBoxLayout(this);
    vl->addWidget(new QLabel(QStringLiteral("Kies het aantal Spellen per Ronde"), this));
    auto* lijn = SwLabel(QStringLiteral("voor lijn ") + QChar(64 + st.TeWijzigenLijn) + u':', QStringLiteral("lblLijn"), this);
    vl->addWidget(lijn);
    cmbSPPR = new QComboBox(this);
    cmbSPPR->setObjectName(QStringLiteral("cmbSPPR"));
    for (int i = 1; i <= 12; ++i) cmbSPPR->addItem(QString::number(i));
    // The entries run from 1 to 12, so the index is one less than the number: 4 boards is index 3.
    // A value outside that range, such as the 0 of an empty label, selects nothing.
    cmbSPPR->setCurrentIndex(huidig >= 1 && huidig <= 12 ? huidig - 1 : -1);
    vl->addWidget(cmbSPPR);
    auto* knoppen = new QHBoxLayout;
    cmdOK = tlm::Knop(QStringLiteral("OK"), QStringLiteral("cmdOK"), this);
    CancelButton = tlm::Knop(QStringLiteral("Annuleren"), QStringLiteral("CancelButton"), this);
    knoppen->addWidget(cmdOK);
    knoppen->addWidget(CancelButton);
    vl->addLayout(knoppen);
    connect(cmdOK, &QPushButton::clicked, this, &diaWijzigSPPR::cmdOK_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void diaWijzigSPPR::cmdOK_Click() {
    // With nothing selected, OK passes on 0 as the choice.
    const int keuze = cmbSPPR->currentIndex() < 0 ? 0 : cmbSPPR->currentText().toInt();
    modSchemaWijz::ZetSpellenPerRonde(m_st, m_st.TeWijzigenLijn, keuze);
    accept();
}

// ------------------------------------------------------------------ a new line

diaLijnToevoegen::diaLijnToevoegen(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaLijnToevoegen"));
    setWindowTitle(QStringLiteral("Een Lijn toevoegen"));
    // Counts as cancelled from the start, so that Escape or the title bar gives the same answer as
    // "Annuleren". Only OKButton_Click sets it to 0.
    m_st.DialoogGeannuleerd = 1;
    auto* vl = new QVBoxLayout(this);
    vl->addWidget(new QLabel(QStringLiteral("Kies hier het aantal paren voor de nieuwe lijn:"), this));
    cmbNL = new QComboBox(this);
    cmbNL->setObjectName(QStringLiteral("cmbNL"));
    cmbNL->setEditable(true);
    for (int i = 4; i <= 24; i += 2) cmbNL->addItem(QString::number(i));
    cmbNL->setCurrentText(QStringLiteral("8"));
    vl->addWidget(cmbNL);
    auto* knoppen = new QHBoxLayout;
    OKButton = tlm::Knop(QStringLiteral("OK"), QStringLiteral("OKButton"), this);
    CancelButton = tlm::Knop(QStringLiteral("Annuleren"), QStringLiteral("CancelButton"), this);
    knoppen->addWidget(OKButton);
    knoppen->addWidget(CancelButton);
    vl->addLayout(knoppen);
    connect(OKButton, &QPushButton::clicked, this, &diaLijnToevoegen::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        m_st.DialoogGeannuleerd = 1;
        reject();
    });
}

void diaLijnToevoegen::OKButton_Click() {
    // A typed text is read as a number; beyond 16 bits it counts as no number.
    const auto n = tlm::NaarInt16(static_cast<double>(tlm::RondHalfEven(tlm::Val(cmbNL->currentText()))));
    // Text without a usable number, or a number such as 40000, is stored as 0 pairs while the
    // dialog still counts as accepted. The caller therefore has to look at NieuweLijnParen as well
    // as at DialoogGeannuleerd.
    m_st.NieuweLijnParen = n.value_or(0);
    m_st.DialoogGeannuleerd = 0;
    accept();
}

// ------------------------------------------------------------------ schema viewer

diaBekijkSchemas::diaBekijkSchemas(Staat& st, QWidget* ouder) : QWidget(ouder, Qt::Window) {
    setObjectName(QStringLiteral("diaBekijkSchemas"));
    setWindowTitle(QStringLiteral("Bekijk de voorhanden schema's"));
    // Closing destroys the viewer, so opening it again reads the schema file anew. While it stays
    // open it keeps the text it read at the start.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(480, 360);
    auto* vl = new QVBoxLayout(this);
    txtSchemas = new QPlainTextEdit(this);
    txtSchemas->setObjectName(QStringLiteral("txtSchemas"));
    txtSchemas->setReadOnly(true);
    txtSchemas->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSchemas->setFont(SwVastFont());
    vl->addWidget(txtSchemas, 1);
    cmdEinde = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdEinde"), this);
    auto* hl = new QHBoxLayout;
    hl->addStretch(1);
    hl->addWidget(cmdEinde);
    vl->addLayout(hl);
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
    // The result is tested before use: a file that cannot be read gives the message below instead
    // of an empty window.
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(st.DataMap, QStringLiteral("Schemas.txt")));
    txtSchemas->setPlainText(inhoud ? modSchemas::SchemasTonen(*inhoud)
                                    : QStringLiteral("Er is nog geen Schemabestand aanwezig!"));
    // Slightly narrower than the parent but never below the minimum size: a parent of 1100 by 720
    // gives 1040 by 720. Without a parent Qt chooses the size.
    if (ouder) resize(std::max(480, ouder->width() - 60), std::max(360, ouder->height()));
}

}  // namespace seatora
