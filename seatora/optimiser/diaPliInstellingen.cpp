/*
 * Shows the optimiser's general settings and lets the user change them. The constructor builds the
 * widgets, loads them from Staat and only then connects the handlers. Those write a change
 * straight into Staat at the moment of the click, so "OK en Opslaan" has nothing left to collect:
 * it writes the settings file from Staat and closes. "Annuleren" closes without writing that file.
 */
#include "diaPliInstellingen.h"

#include "Melding.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "modPliInstellingen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace seatora {

// Keeps a reference to `st`, which the handlers write to, so it must outlive the dialog. The
// window flags are given in full, leaving a title bar with a close button and a fixed-size frame
// on Windows.
diaPliInstellingen::diaPliInstellingen(Staat& st, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_st(st) {
    setObjectName(QStringLiteral("diaPliInstellingen"));
    setWindowTitle(QStringLiteral("Plinto Algemen Instellingen"));
    setModal(true);
    auto* vl = new QVBoxLayout(this);

    auto* samplesRij = new QHBoxLayout;
    auto* lblSamples = new QLabel(QStringLiteral("Samples:"), this);
    lblSamples->setToolTip(QStringLiteral("Aantal bereken-pogingen"));
    cmbSamples = new QComboBox(this);
    cmbSamples->setObjectName(QStringLiteral("cmbSamples"));
    cmbSamples->setToolTip(QStringLiteral("Maximaal aantal pogingen om een betere optimalisatie te bereiken."));
    // The handler turns the shown text back into the number, so entries must stay plain integers.
    for (int n : {100, 200, 400, 600, 800, 1000, 1200}) cmbSamples->addItem(QString::number(n));
    samplesRij->addWidget(lblSamples);
    samplesRij->addWidget(cmbSamples);
    samplesRij->addStretch(1);
    vl->addLayout(samplesRij);

    chkBatch = new QCheckBox(QStringLiteral("Toon plinto-acties (testen)"), this);
    chkBatch->setObjectName(QStringLiteral("chkBatch"));
    chkBatch->setToolTip(QStringLiteral("Toont de berekende waardes tijdens de optimalisatie, nuttig om Samples uit te proberen bijv."));
    vl->addWidget(chkBatch);

    auto* logboek = new QGroupBox(QStringLiteral("Logboek"), this);
    auto* ll = new QVBoxLayout(logboek);
    chkLogboekAan = new QCheckBox(QStringLiteral("Logboek uit/aan"), logboek);
    chkLogboekAan->setObjectName(QStringLiteral("chkLogboekAan"));
    ll->addWidget(chkLogboekAan);
    auto* niveaus = new QHBoxLayout;
    // The ids given to the group are the log levels 0 to 2 themselves, so idClicked delivers the
    // value to store. Without an explicit id Qt would assign negative ones.
    auto* groepLog = new QButtonGroup(this);
    const QString namen[] = {QStringLiteral("Minimaal"), QStringLiteral("Uitgebreid"), QStringLiteral("Met matrices")};
    for (int i = 0; i < 3; ++i) {
        optLog[i] = tlm::Optie(namen[i], QStringLiteral("optLog") + QString::number(i), logboek);
        groepLog->addButton(optLog[i], i);
        niveaus->addWidget(optLog[i]);
    }
    optLog[0]->setToolTip(QStringLiteral("Niveau van detailweergave, 0=minimaal, 2=met matrixes."));
    ll->addLayout(niveaus);
    auto* logUitleg =
        new QLabel(QStringLiteral("Met logboek 'Aan' (testen) worden geen Rusttafels opgehaald bij CompetitieRondes. "), logboek);
    logUitleg->setWordWrap(true);
    ll->addWidget(logUitleg);
    vl->addWidget(logboek);

    auto* optim = new QGroupBox(QStringLiteral("Optimalisatie"), this);
    auto* ol = new QVBoxLayout(optim);
    optOptimC = tlm::Optie(QStringLiteral("Ontmoetingen en Balans"), QStringLiteral("optOptimC"), optim);
    optOptimO = tlm::Optie(QStringLiteral("Alleen de Ontmoetingen"), QStringLiteral("optOptimO"), optim);
    // Hidden but still in use: a stored OptimaliseerWijze of 1 checks this button, and the visible
    // one then stands unchecked until it is clicked.
    optOptimO->setVisible(false);
    ol->addWidget(optOptimC);
    ol->addWidget(optOptimO);
    vl->addWidget(optim);

    auto* info1 = new QLabel(this);
    info1->setObjectName(QStringLiteral("lblInfo1"));
    auto* info2 = new QLabel(this);
    info2->setObjectName(QStringLiteral("lblInfo2"));
    vl->addWidget(info1);
    vl->addWidget(info2);

    auto* knoppen = new QHBoxLayout;
    cmdOk = tlm::Knop(QStringLiteral("OK en Opslaan"), QStringLiteral("cmdOk"), this);
    cmdAnnuleren = tlm::Knop(QStringLiteral("Annuleren"), QStringLiteral("cmdAnnuleren"), this);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdOk);
    knoppen->addWidget(cmdAnnuleren);
    vl->addLayout(knoppen);

    // The values as they stand; showing them changes nothing.
    chkBatch->setChecked(st.ToonOptimaliseerActies == 1);
    // The switches are whole numbers in Staat, and only 1 counts as on.
    chkLogboekAan->setChecked(st.LogboekAan == 1);
    // The levels can be chosen only while the log is on; the click handler of chkLogboekAan keeps
    // this up to date.
    for (auto* o : optLog) o->setEnabled(st.LogboekAan == 1);
    // The level is used as an array index, so a value outside 0 to 2 must not get through; no
    // level button is checked then.
    if (st.LogboekNiveau >= 0 && st.LogboekNiveau <= 2) optLog[static_cast<size_t>(st.LogboekNiveau)]->setChecked(true);
    (st.OptimaliseerWijze == 1 ? optOptimO : optOptimC)->setChecked(true);
    // findText gives -1 for a number that is not in the list, such as 500. The box then shows no
    // choice, and AantalSamples keeps its value until the user picks one.
    cmbSamples->setCurrentIndex(cmbSamples->findText(QString::number(st.AantalSamples)));
    info1->setText(QStringLiteral("Bij Ranking: Maximaal aantal 'vaste paren' voor het hele seizoen ïs 125."));
    info2->setText(QStringLiteral("Bij Competitie-Rondes: Maximaal aantal 'vaste paren' per ronde is 50."));

    // `activated`, `clicked` and `idClicked` report actions by the user, not setChecked or
    // setCurrentIndex. With `toggled` or `currentIndexChanged` instead, later changes made in code
    // would also write to Staat.
    connect(cmbSamples, qOverload<int>(&QComboBox::activated), this,
            [this](int) { m_st.AantalSamples = cmbSamples->currentText().toInt(); });
    connect(chkBatch, &QCheckBox::clicked, this, [this] { m_st.ToonOptimaliseerActies = chkBatch->isChecked() ? 1 : 0; });
    connect(chkLogboekAan, &QCheckBox::clicked, this, [this] {
        m_st.LogboekAan = chkLogboekAan->isChecked() ? 1 : 0;
        // Only the buttons are greyed out; LogboekNiveau keeps its value while the log is off, so
        // switching it on again brings back the same level.
        for (auto* o : optLog) o->setEnabled(m_st.LogboekAan == 1);
    });
    connect(groepLog, &QButtonGroup::idClicked, this, [this](int id) { m_st.LogboekNiveau = id; });
    // 0 stands for meetings and balance together, 1 for the meetings alone.
    connect(optOptimC, &QRadioButton::clicked, this, [this] { m_st.OptimaliseerWijze = 0; });
    connect(optOptimO, &QRadioButton::clicked, this, [this] { m_st.OptimaliseerWijze = 1; });
    connect(cmdOk, &QPushButton::clicked, this, &diaPliInstellingen::cmdOk_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

// Writes the settings from Staat to their file. On failure the user is told the path and the
// reason, and the values in Staat stay as chosen.
void diaPliInstellingen::SlaInstellingenOp() {
    QString fout;
    if (!modPliInstellingen::Save_TLMpliIniFile(m_st, &fout))
        m_st.meldingen().waarschuwing(QStringLiteral("De Plinto-instellingen konden niet worden opgeslagen in ") +
                                      m_st.OptInstellingenPad + QStringLiteral(".\r\n") + fout);
}

// SlaInstellingenOp returns no result, so the dialog closes after a failed save too, once the
// warning has been shown.
void diaPliInstellingen::cmdOk_Click() {
    SlaInstellingenOp();
    accept();
}

}  // namespace seatora
