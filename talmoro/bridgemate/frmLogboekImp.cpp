/*
 * Takes the user from a log file to one opening in it, then to its contracts, and saves the shown
 * ones for the contract window. A change of the path field starts the chain: the openings are
 * listed, reading one fills LogRegelTabel and LijnLetters, and the filter derives ToonRegelTabel
 * from the rows. The list, the counts, the picture and the saved file all use ToonRegelTabel, so
 * it has to be rebuilt after the rows or the filter change. Reading, filtering and writing are
 * done by modLogboek and modLogCTR; the window keeps its controls in step with them.
 */
#include "frmLogboekImp.h"
#include "frmLogboekHelp.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TekenPaneel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace talmoro {

namespace {
const QString kLogboekBestand = QStringLiteral("BMProlog.log");
const QString kLogboekGroen = QStringLiteral("background-color: rgb(192, 255, 192);");

// The parent owns the new widget, so nothing here deletes it. The object name lets findChild and
// style sheets reach it.
template <class W>
W* LogboekMaak(QWidget* ouder, const char* naam) {
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

// An option that names a folder: the folder's path as wide as the option is, shortened in
// the middle ("/root/AppData/…/Logs") where it is longer; the whole path in its tool tip.
class MapOptie : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    // The whole path is kept in m_map because text() may hold the shortened form; each new width
    // is fitted from the whole path again.
    void zetMap(const QString& map) {
        m_map = map;
        setToolTip(map);
        pasAan();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QRadioButton::resizeEvent(e);
        pasAan();
    }

private:
    // Room for the text is the width less the indicator, its spacing and 4 pixels. With a width of
    // 300, an indicator of 13 and a spacing of 6, 277 remain.
    void pasAan() {
        QStyleOptionButton o;
        o.initFrom(this);
        const int rest = width() - style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, this) -
                         style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, this) - 4;
        // A very narrow option would give a negative width, so the room stops at 0.
        const QString tekst = fontMetrics().elidedText(m_map, Qt::ElideMiddle, std::max(rest, 0));
        // Setting a caption makes the layout look at the size again, so an unchanged one is left
        // alone.
        if (tekst != text()) setText(tekst);
    }
    QString m_map;
};
}  // namespace

// Just the folder; kiesOptie adds the file name. The same goes for LogMap2.
QString frmLogboekImp::LogMap1() {
    return tlm::PadIn(tlm::LokaleAppdataMap(), QStringLiteral("Bridgemate Control/Logs"));
}
QString frmLogboekImp::LogMap2() {
    return tlm::ProfielPad(QStringLiteral("Desktop/Bwsdata"));
}

// Creates the controls with their starting contents first and connects the signals after that, so
// filling the lists here runs no handler. No log is opened until the user picks a folder or file.
frmLogboekImp::frmLogboekImp(Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("frmLogboekImp"));
    setWindowTitle(QStringLiteral("Contracten uit een Bridgemate-logbestand overbrengen naar de actuele zitting."));
    setMinimumSize(933, 333);   // 14000 by 5000 twips
    resize(1000, 509);

    // list and picture
    auto* Label9 = new QLabel(QStringLiteral("Contracten (ev. gefilterd) van de gekozen zittingsdatum uit het Logbestand:"), this);
    Label26 = LogboekMaak<QLabel>(this, "Label26");
    Label26->setText(QStringLiteral("Lijn      Tafel     Ronde    NZnr     OWnr    Spelnr   Leid     CtrHo     Kleur    Dbl       Res      Uitk     Opm"));
    Text1 = LogboekMaak<QPlainTextEdit>(this, "Text1");
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setTabStopDistance(40);
    auto* Label12 = new QLabel(QStringLiteral("Groen = aanwezig spelcontract"), this);
    P5a = LogboekMaak<QScrollArea>(this, "P5a");
    P5 = new TekenPaneel(P5a);
    P5->setObjectName(QStringLiteral("P5"));
    P5a->setWidget(P5);
    // The panel keeps the size that TekenAanwezigheid gives it, and the scroll area shows scroll
    // bars when that is larger than the view.
    P5a->setWidgetResizable(false);
    P5a->setMinimumWidth(260);

    // filters
    auto* filters = new QHBoxLayout;
    // Entry 0 is "--", which stands for no restriction: cmdReset_Click goes back to index 0 and
    // cmdZoek_Click turns "--" into 0.
    auto maakFilter = [&](const char* naam, const char* kop) {
        auto* c = LogboekMaak<QComboBox>(this, naam);
        c->addItem(QStringLiteral("--"));
        filters->addWidget(new QLabel(QString::fromLatin1(kop), this));
        filters->addWidget(c);
        return c;
    };
    cmbL = maakFilter("cmbL", "Lijn");
    cmbT = maakFilter("cmbT", "Tafel");
    cmbR = maakFilter("cmbR", "Ronde");
    cmbN = maakFilter("cmbN", "NZ");
    cmbO = maakFilter("cmbO", "OW");
    cmbS = maakFilter("cmbS", "Spel");
    cmdZoek = LogboekMaak<QPushButton>(this, "cmdZoek");
    cmdZoek->setText(QStringLiteral("Zoek"));
    cmdReset = LogboekMaak<QPushButton>(this, "cmdReset");
    cmdReset->setText(QStringLiteral("Reset"));
    filters->addWidget(cmdZoek);
    filters->addWidget(cmdReset);
    filters->addStretch();
    auto* Label30 = new QLabel(QStringLiteral("Spellen per ronde:"), this);
    cmbSppr = LogboekMaak<QComboBox>(this, "cmbSppr");
    for (int i = 1; i <= 12; ++i) cmbSppr->addItem(QString::number(i));
    // Index 3 is the entry "4", as the list starts at 1. No handler is connected to this list, so
    // another choice shows at the next drawing of the picture.
    cmbSppr->setCurrentIndex(3);
    Label30->setToolTip(QStringLiteral("Voorlopige aanname!"));
    cmbSppr->setToolTip(QStringLiteral("Voorlopige aanname!"));
    filters->addWidget(Label30);
    filters->addWidget(cmbSppr);

    // bottom panel: file, session, saving
    auto* Frame3 = new QGroupBox(QStringLiteral("Kies map met bestand 'BMProlog.log' (3 opties)"), this);
    auto* f3 = new QGridLayout(Frame3);
    auto* map1 = LogboekMaak<MapOptie>(Frame3, "opt1");
    auto* map2 = LogboekMaak<MapOptie>(Frame3, "opt2");
    opt1 = map1;
    opt2 = map2;
    // Without the ignored width a long path would set the minimum width of the whole panel, and
    // MapOptie would never get narrow enough to shorten it.
    for (QRadioButton* o : {opt1, opt2}) o->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    opt3 = LogboekMaak<QRadioButton>(Frame3, "opt3");
    map1->zetMap(LogMap1());
    map2->zetMap(LogMap2());
    opt3->setText(QStringLiteral("Kies zelf een map"));
    cmdKiesMap = LogboekMaak<QPushButton>(Frame3, "cmdKiesMap");
    cmdKiesMap->setText(QStringLiteral("Kies"));
    cmdKiesMap->setEnabled(false);
    txtLogPadFile = LogboekMaak<QLineEdit>(Frame3, "txtLogPadFile");
    txtLogPadFile->setReadOnly(true);
    Label6 = LogboekMaak<QLabel>(Frame3, "Label6");
    Label3 = LogboekMaak<QLabel>(Frame3, "Label3");
    Label3->setToolTip(QStringLiteral("Aantal bestandregels en aantal contractregels"));
    f3->addWidget(opt1, 0, 0, 1, 4);
    f3->addWidget(opt2, 1, 0, 1, 4);
    f3->addWidget(opt3, 2, 0, 1, 3);
    f3->addWidget(cmdKiesMap, 2, 3);
    f3->addWidget(txtLogPadFile, 3, 0, 1, 4);
    f3->addWidget(new QLabel(QStringLiteral("Grootte logbestand:"), Frame3), 4, 0);
    f3->addWidget(Label6, 4, 1);
    f3->addWidget(new QLabel(QStringLiteral("Regels:"), Frame3), 4, 2);
    f3->addWidget(Label3, 4, 3);

    auto* Frame2 = new QGroupBox(QStringLiteral("Kies een zittingdatum uit het logbestand"), this);
    auto* f2 = new QGridLayout(Frame2);
    cmbZitting = LogboekMaak<QComboBox>(Frame2, "cmbZitting");
    cmbZitting->setMinimumWidth(260);
    Label1 = LogboekMaak<QProgressBar>(Frame2, "Label1");
    // The range matches the thousandths that voortgang calculates.
    Label1->setRange(0, 1000);
    Label1->setValue(0);
    Label1->setTextVisible(false);
    Label1->setMaximumHeight(10);
    cmdLeesDeZitting = LogboekMaak<QPushButton>(Frame2, "cmdLeesDeZitting");
    cmdLeesDeZitting->setText(QStringLiteral("Lees de zitting"));
    cmdLeesDeZitting->setEnabled(false);
    Label8 = LogboekMaak<QLabel>(Frame2, "Label8");
    Label22 = LogboekMaak<QLabel>(Frame2, "Label22");
    Label28 = LogboekMaak<QLabel>(Frame2, "Label28");
    f2->addWidget(cmbZitting, 0, 0, 1, 2);
    f2->addWidget(Label1, 1, 0, 1, 2);
    f2->addWidget(cmdLeesDeZitting, 2, 0, 1, 2);
    f2->addWidget(new QLabel(QStringLiteral("Aantal getoonde contract-regels:"), Frame2), 3, 0);
    f2->addWidget(Label8, 3, 1);
    f2->addWidget(new QLabel(QStringLiteral("Aantal gewiste regels:"), Frame2), 4, 0);
    f2->addWidget(Label22, 4, 1);
    f2->addWidget(new QLabel(QStringLiteral("Aantal regels met 'NG':"), Frame2), 5, 0);
    f2->addWidget(Label28, 5, 1);
    f2->addWidget(new QLabel(QStringLiteral("(Alle regels met 'Verwijderd' worden niet verwerkt!)"), Frame2), 6, 0, 1, 2);


    auto* Frame1 = new QGroupBox(QStringLiteral("Tbv Talmoro"), this);
    auto* f1 = new QVBoxLayout(Frame1);
    auto* Label4 = new QLabel(QStringLiteral("Na het opslaan sluit u dit programma, kies 'Contracten ingeven.....' en met de "
                                             "knop 'Importeer Logboekctr' kunt u de zitting vullen."), Frame1);
    Label4->setWordWrap(true);
    cmdNaarBestand = LogboekMaak<QPushButton>(Frame1, "cmdNaarBestand");
    cmdNaarBestand->setText(QStringLiteral("Contracten opslaan"));
    cmdNaarBestand->setStyleSheet(kLogboekGroen);
    f1->addWidget(Label4);
    f1->addWidget(cmdNaarBestand);

    cmdInstructie = LogboekMaak<QPushButton>(this, "cmdInstructie");
    cmdInstructie->setText(QStringLiteral("Toelichting"));
    cmdEinde = LogboekMaak<QPushButton>(this, "cmdEinde");
    cmdEinde->setText(QStringLiteral("Einde"));
    auto* rechts = new QVBoxLayout;
    rechts->addStretch();
    rechts->addWidget(cmdInstructie);
    rechts->addWidget(cmdEinde);

    auto* lijstKolom = new QVBoxLayout;
    lijstKolom->addWidget(Label9);
    lijstKolom->addWidget(Label26);
    lijstKolom->addWidget(Text1, 1);
    // Under the list, the width of the list: how far the opening was read and what it does not show.
    lblNietGetoond = LogboekMaak<QLabel>(this, "lblNietGetoond");
    lblNietGetoond->setWordWrap(true);
    lblNietGetoond->hide();   // until an opening is read
    lijstKolom->addWidget(lblNietGetoond);
    auto* plaatjeKolom = new QVBoxLayout;
    plaatjeKolom->addWidget(Label12);
    plaatjeKolom->addWidget(P5a, 1);
    auto* midden = new QHBoxLayout;
    midden->addLayout(lijstKolom, 3);
    midden->addLayout(plaatjeKolom, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(Frame3, 3);
    onder->addWidget(Frame2, 2);
    onder->addWidget(Frame1, 2);
    onder->addLayout(rechts);
    auto* l = new QVBoxLayout(this);
    l->addLayout(midden, 1);
    l->addLayout(filters);
    l->addLayout(onder);

    connect(opt1, &QRadioButton::clicked, this, [this] { kiesOptie(1); });
    connect(opt2, &QRadioButton::clicked, this, [this] { kiesOptie(2); });
    connect(opt3, &QRadioButton::clicked, this, [this] { kiesOptie(3); });
    connect(cmdKiesMap, &QPushButton::clicked, this, &frmLogboekImp::cmdKiesMap_Click);
    connect(txtLogPadFile, &QLineEdit::textChanged, this, &frmLogboekImp::txtLogPadFile_Change);
    // activated comes from a choice by the user and not from setCurrentIndex, so code that sets
    // the index calls cmbZitting_Click itself.
    connect(cmbZitting, &QComboBox::activated, this, &frmLogboekImp::cmbZitting_Click);
    connect(cmdLeesDeZitting, &QPushButton::clicked, this, &frmLogboekImp::cmdLeesDeZitting_Click);
    connect(cmdZoek, &QPushButton::clicked, this, &frmLogboekImp::cmdZoek_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmLogboekImp::cmdReset_Click);
    connect(cmdNaarBestand, &QPushButton::clicked, this, &frmLogboekImp::cmdNaarBestand_Click);
    connect(cmdInstructie, &QPushButton::clicked, this, [this] {
        frmLogboekHelp hulp(nullptr, this);
        // A caller can set toonModaal to look at the window without entering its modal loop.
        if (toonModaal) toonModaal(hulp);
        else hulp.exec();
    });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    // load
    LogCTRpad = QDir(st.ProgrammaMap).filePath(st.LogCTRbestand);
    cmdZoek->setEnabled(false);
    cmdReset->setEnabled(false);
    // The option is hidden but still exists, so opt2 remains a valid pointer.
    if (st.ZOD28Uit == 1) opt2->setVisible(false);
    Label8->setText(QStringLiteral("0"));
    Label22->setText(QStringLiteral("0"));
    Label28->setText(QStringLiteral("0"));
}

// Defined here because the header only declares Opnamevlak, and the unique_ptr needs the complete
// type to delete it.
frmLogboekImp::~frmLogboekImp() = default;

// Turns the chosen option into a path in the text field; the field's change signal does the rest.
// The picture goes first, since it belongs to the log chosen earlier.
void frmLogboekImp::kiesOptie(int n) {
    P5->opname = nullptr;
    P5->update();
    if (n == 3) {
        cmdKiesMap->setEnabled(true);
        cmdKiesMap->setStyleSheet(kLogboekGroen);
        // The caption serves as a placeholder path. No such file is expected, so the change
        // handler empties the openings and stops until cmdKiesMap supplies a real path.
        txtLogPadFile->setText(opt3->text());
        return;
    }
    cmdKiesMap->setStyleSheet(QString());
    // The signal comes only when the text differs, so clicking the same option twice does not read
    // the log again.
    txtLogPadFile->setText((n == 1 ? LogMap1() : LogMap2()) + u'/' + kLogboekBestand);
    // Puts the cursor at the end, so that the file name is in view when the path is longer than
    // the field.
    txtLogPadFile->end(false);
}

void frmLogboekImp::cmdKiesMap_Click() {
    const QString pad = st.meldingen().kiesBestandMetFilter(QStringLiteral("log-file (BmProLog.log)"), QStringLiteral("C:\\"),
                                                            QStringLiteral("log-file (BmProLog.log);;Alle bestanden (*)"));
    // An empty answer means the choice was cancelled. Clearing the field also clears the openings
    // of the log before it, through the change handler.
    if (pad.isEmpty()) {
        txtLogPadFile->clear();
        return;
    }
    txtLogPadFile->setText(pad);
    txtLogPadFile->end(false);
}

bool frmLogboekImp::voortgang(long gelezen, long totaal) {
    // A total of zero would divide by zero; the bar then stays where it is.
    if (totaal > 0) Label1->setValue(static_cast<int>(1000.0 * gelezen / totaal));
    // Keeps the window painting during a long read, but also lets clicks through in the middle of
    // it. That is why cmdLeesDeZitting_Click has m_bezig.
    QApplication::processEvents();
    return true;
}

// Runs for each change of the path, by an option, a file choice or a clear. The old openings and
// counts are removed before anything is read, so the early returns below leave none of them on
// show.
void frmLogboekImp::txtLogPadFile_Change() {
    cmbZitting->clear();
    Text1->clear();
    Label6->clear();
    Label3->clear();
    cmdLeesDeZitting->setEnabled(false);
    QString pad = txtLogPadFile->text();
    pad.replace(u'\\', u'/');
    const auto info = modLogboek::BestandsInfo(pad);
    // No file at this path is not reported, as the placeholder of option 3 and a cancelled choice
    // come here too.
    if (!info) return;
    Label6->setText(*info);
    QString fout;
    const auto o = modLogboek::LeesOpeningen(pad, [this](long g, long t) { return voortgang(g, t); }, &fout);
    if (!o) {
        // A log that does not read to its end lists none of its openings.
        if (!fout.isEmpty()) st.meldingen().waarschuwing(fout);
        return;
    }
    // Kept for cmdLeesDeZitting_Click, which needs the line count to work out the chosen opening.
    m_bestandsregels = o->bestandsregels;
    cmbZitting->addItems(o->regels);
    Label3->setText(o->telling());
    if (cmbZitting->count() > 0) {
        cmbZitting->setCurrentIndex(0);
        // Called by hand, since setting the index from code does not send activated.
        cmbZitting_Click();
    }
    cmdLeesDeZitting->setEnabled(cmbZitting->count() > 0);
}

// Choosing an opening reads nothing yet: it takes away the text and counts of the previous one and
// makes the read button available.
void frmLogboekImp::cmbZitting_Click() {
    Text1->clear();
    lblNietGetoond->clear();
    lblNietGetoond->hide();
    Label1->setValue(0);
    Label8->setText(QStringLiteral("0"));
    Label22->setText(QStringLiteral("0"));
    Label28->setText(QStringLiteral("0"));
    cmdLeesDeZitting->setEnabled(true);
}

// Reads the chosen opening and brings the lists, the counts and the picture in line with it.
// m_bezig stops a second start while voortgang lets events through; the two buttons are disabled
// over the same stretch.
void frmLogboekImp::cmdLeesDeZitting_Click() {
    if (m_bezig || cmbZitting->currentText().isEmpty()) return;
    m_bezig = true;
    cmdLeesDeZitting->setEnabled(false);
    cmdNaarBestand->setEnabled(false);
    Label8->setText(QStringLiteral("0"));
    Label22->setText(QStringLiteral("0"));
    Label28->setText(QStringLiteral("0"));
    QString pad = txtLogPadFile->text();
    pad.replace(u'\\', u'/');
    const QString regel = cmbZitting->currentText();
    auto voort = [this](long g, long t) { return voortgang(g, t); };
    // Dropped before the read starts, so that a repaint during the progress does not show the
    // previous picture.
    P5->opname = nullptr;
    Label1->setValue(0);
    Text1->clear();
    LogRegelTabel.clear();
    LijnLetters.clear();
    const auto k = modLogboek::KeuzeUitRegel(regel, m_bestandsregels);
    QString fout;
    // When reading fails, LogRegelTabel and LijnLetters stay empty. The steps below still run and
    // leave an empty list with searching disabled, and the label tells the reason.
    if (auto z = modLogboek::LeesLogContracten(pad, k, voort, &fout)) {
        LogRegelTabel = std::move(z->rijen);
        LijnLetters = z->letters;
        // Puts the letters in alphabetical order for the line filter: letters found as "CAB" are
        // offered as A, B, C.
        std::sort(LijnLetters.begin(), LijnLetters.end());
        lblNietGetoond->setText(modLogboek::NietGetoondTekst(*z, QFileInfo(pad).fileName()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else {
        lblNietGetoond->setText(fout.isEmpty() ? QStringLiteral("Het logbestand '") + QFileInfo(pad).fileName() +
                                                     QStringLiteral("' kan niet worden gelezen.")
                                               : fout);
    }
    lblNietGetoond->show();
    // The order matters. The filter lists need the new rows, the reset drops a filter left from
    // the previous opening, the list is then built without restriction, and the picture is drawn
    // from that result.
    vulFilterLijsten();
    cmdReset_Click();
    ToonContractRegels();
    const bool iets = !LogRegelTabel.empty();
    // Without rows the panel keeps the null drawing set above and stays empty.
    if (iets) TekenAanwezigheid();
    cmdZoek->setEnabled(iets);
    cmdReset->setEnabled(iets);
    cmdLeesDeZitting->setEnabled(true);
    cmdNaarBestand->setEnabled(true);
    m_bezig = false;
}

void frmLogboekImp::vulFilterLijsten() {
    // veld is the column that FilterLijst collects the values from. The line filter is filled
    // separately, from LijnLetters.
    const struct { QComboBox* c; int veld; } lijsten[] = {{cmbT, 2}, {cmbR, 3}, {cmbN, 4}, {cmbO, 5}, {cmbS, 6}};
    for (const auto& l : lijsten) {
        l.c->clear();
        // These lists get no "--" here; cmdReset_Click counts on FilterLijst to put the
        // unrestricted entry first.
        l.c->addItems(modLogCTR::FilterLijst(LogRegelTabel, l.veld));
    }
    cmbL->clear();
    cmbL->addItem(QStringLiteral("--"));
    // With the letters "ABC" the list has four entries, "--" included.
    for (const QChar c : LijnLetters) cmbL->addItem(QString(c));
}

// Resets the choices and the filter but not the list on screen. That follows at the next
// cmdZoek_Click, or at once when cmdLeesDeZitting_Click calls this.
void frmLogboekImp::cmdReset_Click() {
    for (QComboBox* c : {cmbL, cmbT, cmbR, cmbN, cmbO, cmbS}) c->setCurrentIndex(0);
    filter = {};
}

// Copies the choices into the filter, with 0 for no restriction, and then rebuilds the list before
// the picture, because the picture is drawn from the filtered rows.
void frmLogboekImp::cmdZoek_Click() {
    auto waarde = [](QComboBox* c) {
        const QString t = c->currentText();
        return t == u"--" ? 0 : modLogCTR::LogGetal(t);
    };
    const QString l = cmbL->currentText();
    // Capital letters become line numbers from 1: "A" is 65 - 64 = 1 and "B" is 2. An empty list
    // counts as no restriction.
    filter.lijn = (l == u"--" || l.isEmpty()) ? 0 : l[0].unicode() - 64;
    filter.tafel = waarde(cmbT);
    filter.ronde = waarde(cmbR);
    filter.nz = waarde(cmbN);
    filter.ow = waarde(cmbO);
    filter.spel = waarde(cmbS);
    ToonContractRegels();
    TekenAanwezigheid();
}

void frmLogboekImp::ToonContractRegels() {
    // Filters the full set of rows and not the previous result, so a wider filter brings rows
    // back.
    ToonRegelTabel = modLogCTR::FilterRegels(LogRegelTabel, filter);
    Label8->setText(QString::number(ToonRegelTabel.getoond));
    Label22->setText(QString::number(ToonRegelTabel.gewist));
    Label28->setText(QString::number(ToonRegelTabel.nietGespeeld));
    // Only the name and prefix are used here, so the line count is passed as 0.
    const auto k = modLogboek::KeuzeUitRegel(cmbZitting->currentText(), 0);
    Text1->setPlainText(modLogCTR::ToonTekst(ToonRegelTabel, k.naam, k.prefix).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmLogboekImp::TekenAanwezigheid() {
    // m_opname owns the drawing and P5 merely points to it. Replacing it deletes the old one, so
    // P5 has to get the new pointer before it next paints.
    m_opname = std::make_unique<tlm::Opnamevlak>();
    const auto m = modLogCTR::TekenAanwezigheid(*m_opname, ToonRegelTabel, cmbSppr->currentText().toInt());
    P5->resize(mm(m.breedte), mm(m.hoogte));
    P5->opname = m_opname.get();
    P5->update();
}

// Saves the rows as filtered at this moment: with line B and board 05 chosen, a single contract
// can be all that is written. Before any reading the file holds just the opening record and the
// message reports 0 contracts.
void frmLogboekImp::cmdNaarBestand_Click() {
    long n = 0;
    const QStringList regels = modLogCTR::LogCTRregels(cmbZitting->currentText(), ToonRegelTabel, LijnLetters, &n);
    QString fout;
    if (!modLogCTR::SchrijfLogCTR(LogCTRpad, regels, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + LogCTRpad +
                                    QStringLiteral("' kon niet worden geschreven: ") + fout +
                                    QStringLiteral("\r\nEr zijn geen contracten bewaard."));
        // Returns before LogCTRGeschreven is touched, so after a failed write it keeps its earlier
        // value.
        return;
    }
    // Keeps the bytes as they are on disk after the write, so that the contents of the file can
    // later be compared with what this window wrote. If reading back fails, the value is empty.
    st.LogCTRGeschreven = tlm::LeesBestand(LogCTRpad).value_or(QByteArray());
    st.meldingen().informatie(QStringLiteral("Er zijn ") + QString::number(n) +
                              QStringLiteral(" contracten tijdelijk bewaard."));
}

}  // namespace talmoro
