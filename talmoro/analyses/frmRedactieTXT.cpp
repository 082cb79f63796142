/*
 * Shows the press text held in RedactieTekst in an editable box, where it can be corrected,
 * printed or written to a text file. The constructor builds the window, then runs the font and
 * size handlers once, and these fill the box through ToonTekst. Text flows from the shared state
 * into the box; printing and saving read the box itself, so corrections typed there go along. The
 * choice to put the names under each other works on RedactieTekst and keeps a copy from the
 * opening to go back to.
 */
#include "frmRedactieTXT.h"

#include "AnalyseKader.h"
#include "Document.h"
#include "Melding.h"
#include "Staat.h"
#include "modRedactie.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The number of a font button is the index here, so the order must match the button labels in the
// constructor. The third button reads "Courier" but sets the family "Courier New".
const char* const kRtFonts[3] = {"Arial", "Times New Roman", "Courier New"};
// Point sizes, used both for the button labels and for the font that is set, so a change here
// alters both together.
const int kRtMaten[3] = {8, 10, 12};
}  // namespace

frmRedactieTXT::frmRedactieTXT(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmRedactieTXT"));
    setWindowTitle(QStringLiteral("Redactie-tekst"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    resize(674, 472);
    setMinimumSize(667, 467);

    auto* lay = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    lay->addWidget(Text1, 1);

    auto* onder = new QHBoxLayout;
    Frame1 = new QGroupBox(QStringLiteral("Lettertype"), this);
    Frame2 = new QGroupBox(QStringLiteral("Lettergrootte"), this);
    auto* f1 = new QVBoxLayout(Frame1);
    auto* f2 = new QVBoxLayout(Frame2);
    const char* fontTeksten[3] = {"Arial", "Times New Roman", "Courier"};
    // One pass makes the font button and the size button with the same number. The lambdas capture
    // i by value, so each button keeps passing its own index after the loop has ended.
    for (int i = 0; i < 3; ++i) {
        optFont[i] = new QRadioButton(QString::fromLatin1(fontTeksten[i]), Frame1);
        optFont[i]->setObjectName(QStringLiteral("optFont%1").arg(i));
        f1->addWidget(optFont[i]);
        connect(optFont[i], &QRadioButton::clicked, this, [this, i] { optFont_Click(i); });
        optSize[i] = new QRadioButton(QString::number(kRtMaten[i]), Frame2);
        optSize[i]->setObjectName(QStringLiteral("optSize%1").arg(i));
        f2->addWidget(optSize[i]);
        connect(optSize[i], &QRadioButton::clicked, this, [this, i] { optSize_Click(i); });
    }
    onder->addWidget(Frame1);
    onder->addWidget(Frame2);
    auto* midden = new QVBoxLayout;
    chkNamenopregel = new QCheckBox(QStringLiteral("Namen onder elkaar i.p.v. achter elkaar"), this);
    chkNamenopregel->setObjectName(QStringLiteral("chkNamenopregel"));
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label1->setWordWrap(true);
    Label2->setWordWrap(true);
    midden->addWidget(chkNamenopregel);
    midden->addWidget(Label1);
    midden->addWidget(Label2);
    midden->addStretch(1);
    onder->addLayout(midden, 1);
    auto* knoppen = new QVBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdOpslaan = new QPushButton(QStringLiteral("Opslaan"), this);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdOpslaan->setObjectName(QStringLiteral("cmdOpslaan"));
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    knoppen->addWidget(cmdPrint);
    knoppen->addWidget(cmdOpslaan);
    knoppen->addWidget(cmdEinde);
    onder->addLayout(knoppen);
    lay->addLayout(onder);

    connect(chkNamenopregel, &QCheckBox::clicked, this, &frmRedactieTXT::chkNamenopregel_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmRedactieTXT::cmdPrint_Click);
    connect(cmdOpslaan, &QPushButton::clicked, this, &frmRedactieTXT::cmdOpslaan_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::close);

    // Load.
    Label1->setText(QStringLiteral("U kunt de tekst aanpassen, kopieren en plakken in een ander document, printen of opslaan."));
    Label2->setText(QStringLiteral("Bij 'Opslaan' moet u een bestandsnaam opgeven, daaraan wordt automatisch '.txt' toegevoegd."));
    // setChecked does not emit clicked, so each handler is called by hand to apply the starting
    // choice: Arial (index 0) at 10 points (index 1 of 8, 10, 12).
    optFont[0]->setChecked(true);
    optFont_Click(0);
    optSize[1]->setChecked(true);
    optSize_Click(1);
    // The text as it was handed over, kept apart from RedactieTekst because chkNamenopregel_Click
    // overwrites that one.
    m_overgedragen = m_st.RedactieTekst;
}

void frmRedactieTXT::ToonTekst() {
    Text1->clear();
    Text1->setPlainText(m_st.RedactieTekst);
}

// Changes a copy of the box's font and sets it back, so the chosen size survives a change of
// family; optSize_Click keeps the family in the same way.
void frmRedactieTXT::optFont_Click(int index) {
    QFont f = Text1->font();
    f.setFamily(QString::fromLatin1(kRtFonts[index]));
    Text1->setFont(f);
    ToonTekst();
}

void frmRedactieTXT::optSize_Click(int index) {
    QFont f = Text1->font();
    f.setPointSize(kRtMaten[index]);
    Text1->setFont(f);
    ToonTekst();
}

void frmRedactieTXT::chkNamenopregel_Click() {
    // Ticking stores the rearranged text in RedactieTekst. Unticking does not undo the
    // rearrangement but puts back the copy taken at the opening.
    m_st.RedactieTekst =
        chkNamenopregel->isChecked() ? modRedactie::NamenOnderElkaar(m_st.RedactieTekst) : m_overgedragen;
    ToonTekst();
}

void frmRedactieTXT::cmdPrint_Click() {
    const QString tekst = Text1->toPlainText();
    // The paper takes family and size from the box. The size is 8, 10 or 12, since optSize_Click
    // sets it in points.
    const tlm::Lettertype letter{Text1->font().family(), static_cast<double>(Text1->font().pointSize())};
    // The drawing function refers to the local text and font, so the document may not outlive this
    // method.
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(),
                            [&](tlm::Tekenvlak& v) { modRedactie::TekenTekst(v, tekst, letter); });
    analyses::PrintAnalyse(m_st, m_keuze, doc, windowTitle());
}

void frmRedactieTXT::cmdOpslaan_Click() {
    // LeesStatus starts at 0 and becomes 1 only when no file name was chosen, so a caller can tell
    // a cancelled save from one that was carried out.
    m_st.LeesStatus = 0;
    // In the user's Documents folder, not wherever the program happens to run.
    Bestandsnaam = m_st.meldingen().kiesOpslaanBestandIn(windowTitle(), m_st.DocumentenMap);
    if (Bestandsnaam.isEmpty()) {
        m_st.LeesStatus = 1;
        return;
    }
    // Bestandsnaam keeps the name as chosen; the file is written under the name OpslaanNaam makes
    // of it, which is also the name shown when writing fails.
    const QString pad = modRedactie::OpslaanNaam(Bestandsnaam);
    QString fout;
    if (!modRedactie::SchrijfTekst(pad, Text1->toPlainText(), &fout))
        m_st.meldingen().waarschuwing(QStringLiteral("De tekst kon niet worden opgeslagen in ") + pad +
                                      QStringLiteral("\n") + fout);
}
