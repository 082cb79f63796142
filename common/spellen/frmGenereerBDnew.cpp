/*
 * Builds a fixed-size dialog that runs an external deal generator and moves the file it makes to
 * the deal folder. The constructor lays out the widgets, reads the output format and connects the
 * signals; a format that is too long locks the input frame. Each edit of the file name cleans the
 * text and decides whether the start button is enabled. A click checks the number of boards,
 * clears the deal folder, starts the generator with fresh entropy and then moves its output, in
 * that order. Label4 shows the outcome until the name is edited again.
 */
#include "frmGenereerBDnew.h"

#include "Bestandsacties.h"
#include "BigDealRun.h"
#include "Melding.h"
#include "Processen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>

namespace {

// Makes a named widget at a fixed place, with x and y counted from the parent's corner. The parent
// owns the result, so no caller deletes it.
template <class T>
T* genMaak(QWidget* ouder, const char* naam, int x, int y, int b, int h) {
    auto* w = new T(ouder);
    w->setObjectName(QLatin1String(naam));
    w->setGeometry(x, y, b, h);
    return w;
}

QFont genLetter(double punten, bool vet) {
    QFont f;
    f.setPointSizeF(punten);
    f.setBold(vet);
    return f;
}

}  // namespace

// The message and process objects are kept as references and must outlive the dialog; the two
// strings are copied.
frmGenereerBDnew::frmGenereerBDnew(tlm::Meldingen& m, platform::Processen& p, const QString& bigdealMap, const QString& generator,
                                   QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint),
      m_meldingen(m),
      m_processen(p),
      m_bigdealMap(bigdealMap),
      m_generator(generator) {
    setObjectName(QStringLiteral("frmGenereerBDnew"));
    setWindowTitle(QStringLiteral("Genereer spelverdelingen met BigDeal"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setFixedSize(457, 287);
    auto* frame = genMaak<QGroupBox>(this, "Frame1", 8, 8, 441, 241);
    Frame1 = frame;
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: #0000ff; font-weight: bold; }"));
    Label5 = genMaak<QLabel>(frame, "Label5", 16, 6, 409, 40);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setWordWrap(true);
    auto* l3 = genMaak<QLabel>(frame, "Label3", 20, 56, 153, 17);
    l3->setText(QStringLiteral("Aantal spellen:"));
    l3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l3->setFont(genLetter(9.75, false));
    cmbAantSp = genMaak<QComboBox>(frame, "cmbAantSp", 184, 52, 65, 26);
    cmbAantSp->setEditable(true);
    cmbAantSp->setFont(genLetter(9.75, true));
    auto* l2 = genMaak<QLabel>(frame, "Label2", 0, 96, 173, 17);
    l2->setText(QStringLiteral("Type de bestandsnaam: "));
    l2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l2->setFont(genLetter(9.75, false));
    Text1 = genMaak<QLineEdit>(frame, "Text1", 184, 92, 153, 25);
    Text1->setFont(genLetter(9.75, true));
    Label1 = genMaak<QLabel>(frame, "Label1", 344, 96, 60, 17);
    Label1->setFont(genLetter(9.75, true));
    cmdBigdeal = genMaak<QPushButton>(frame, "cmdBigdeal", 144, 140, 160, 33);
    cmdBigdeal->setStyleSheet(QStringLiteral("background: #c0ffc0;"));
    // Stays off until Text1_Change sees a name, since the field starts empty.
    cmdBigdeal->setEnabled(false);
    Label4 = genMaak<QLabel>(frame, "Label4", 16, 184, 416, 45);
    Label4->setWordWrap(true);
    Label4->setText(QStringLiteral("..."));
    Label6 = genMaak<QLabel>(this, "Label6", 8, 256, 353, 28);
    Label6->setWordWrap(true);
    cmdEinde = genMaak<QPushButton>(this, "cmdEinde", 368, 256, 81, 25);
    cmdEinde->setText(QStringLiteral("Einde"));
    cmdEinde->setStyleSheet(QStringLiteral("background: #80ff80;"));

    for (int i = 1; i <= 36; ++i) cmbAantSp->addItem(QString::number(i));
    // The list starts at 1, so index 23 selects 24 boards.
    cmbAantSp->setCurrentIndex(23);
    // only the allowed characters can be typed
    Text1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_-]*")), Text1));
    Label5->setText(QStringLiteral("Deze spelverdelingen worden gegenereerd met het programma BigDeal."));
    Label6->setText(QStringLiteral("Standaard wordt het PBN-formaat gegenereerd, evt wijzigen in 'Bigdeal.ini'."));
    BDprogMap = QDir(m_bigdealMap).filePath(QStringLiteral("BDprog"));
    // Read once per dialog: a format changed while the window is open is not noticed until a new
    // one is constructed.
    UitvoerFormaat = tlm::modBigDealRun::LeesBigDealFormaat(BDprogMap);

    // Connected before the format check below, which may return early; cmdEinde must work in that
    // case too.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(cmdBigdeal, &QPushButton::clicked, this, [this] { cmdBigdeal_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    if (UitvoerFormaat.size() >= 4) {
        m_meldingen.waarschuwing(QStringLiteral("Er mag slechts 1 formaat van 3 letters worden opgegeven.\r\n\r\nU moet dat eerst wijzigen!"));
        // Disabling the frame disables its children, the name field and start button among them.
        // cmdEinde is a child of the dialog itself, so the window can still be closed.
        Frame1->setEnabled(false);
        return;
    }
    Label1->setText(QStringLiteral(".") + UitvoerFormaat);
    cmdBigdeal->setText(QStringLiteral("Maak het ") + UitvoerFormaat.toUpper() + QStringLiteral("-bestand"));
    // The generator's log of an earlier run is not this run's.
    QString fout;
    if (!tlm::VerwijderBestand(QDir(BDprogMap).filePath(QStringLiteral("deallog.txt")), &fout)) m_meldingen.waarschuwing(fout);
}

void frmGenereerBDnew::Text1_Change() {
    Label4->setText(QStringLiteral("..."));
    const QString schoon = tlm::modBigDealRun::FiltreerNaam(Text1->text());
    // setText emits textChanged, so this method runs again, nested, with the cleaned text. That is
    // why the next line reads the field afresh instead of using a saved copy.
    if (schoon != Text1->text()) Text1->setText(schoon);  // pasted text keeps only what may be typed
    cmdBigdeal->setEnabled(!Text1->text().trimmed().isEmpty());
}

void frmGenereerBDnew::cmdBigdeal_Click() {
    using namespace tlm::modBigDealRun;
    bool getal = false;
    // The combo box is editable, so its text can be anything: "24" gives 24, while "abc" or an
    // empty field leaves getal false.
    const int aantal = cmbAantSp->currentText().trimmed().toInt(&getal);
    if (!getal || aantal < 1 || aantal > 36) {
        m_meldingen.waarschuwing(QStringLiteral("Het aantal spellen moet een getal van 1 tot 36 zijn."));
        return;
    }
    QStringList achtergebleven;
    if (!RuimBigDealMapOp(m_bigdealMap, &achtergebleven)) {
        m_meldingen.waarschuwing(QStringLiteral("De map '") + m_bigdealMap + QStringLiteral("' bestaat niet."));
        return;
    }
    // Files left behind are only reported; the run goes on.
    if (!achtergebleven.isEmpty())
        m_meldingen.waarschuwing(achtergebleven.join(QStringLiteral("\r\n")) +
                                 QStringLiteral("\r\n\r\nDe spellen worden wel gemaakt; deze bestanden blijven in de map staan."));
    const QString naam = Text1->text().trimmed();
    // Drawn anew for each click and kept in the member, which holds the value passed to the latest
    // run.
    Entropie = NieuweEntropie(*QRandomGenerator::global());
    // The output is collected directly after this call, so the deal file must be in BDprogMap by
    // the time it returns.
    const platform::StartResultaat r = m_processen.start(m_generator, Argumenten(aantal, naam, Entropie), false, true, BDprogMap);
    if (!r.gestart) {
        m_meldingen.waarschuwing(QStringLiteral("Fout in Shell"));
        Label4->setText(QStringLiteral("Fout in Shell"));
    }
    QStringList fouten;
    const QStringList verplaatst = VerplaatsUitvoer(BDprogMap, m_bigdealMap, UitvoerFormaat, &fouten);
    // One failed move is enough to end here, even if other files were moved; those are then not
    // listed.
    if (!fouten.isEmpty()) {
        m_meldingen.waarschuwing(fouten.join(QStringLiteral("\r\n")));
        Label4->setText(QStringLiteral("Niet elk spellenbestand is opgeslagen."));
        return;
    }
    if (verplaatst.isEmpty()) {
        // After a failed start the label keeps "Fout in Shell" instead of this text.
        if (r.gestart) Label4->setText(QStringLiteral("Er is geen spellenbestand aangemaakt."));
        return;
    }
    Label4->setText(QStringLiteral("Opgeslagen in bestand: '") + verplaatst.join(QStringLiteral("', '")) + QStringLiteral("'\r\nIn map: '") +
                    m_bigdealMap + QStringLiteral("'"));
}
