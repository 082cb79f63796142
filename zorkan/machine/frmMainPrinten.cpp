// The operator window's way to the deal sheets of the loaded deals.
#include "Document.h"
#include "Printen.h"
#include "Processen.h"
#include "frmGenereerBDnew.h"
#include "Melding.h"
#include "modPlaybridge.h"
#include "Staat.h"
#include "frmMain.h"
#include "frmPrintSpelverd.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QVBoxLayout>
#include <QDir>
#include <QPushButton>

// Run this once st.Spellen has its range, because the tip is built from it here and does not
// follow later changes. The tip names only the two ends: boards 1, 2 and 4 read as 1 to 4.
void frmMain::PrintenMogelijk() {
    cmdPrintSpelverd->setToolTip(QStringLiteral("Printen van de spellen ") + QString::number(st.Spellen.laag) + QStringLiteral(" tot ") +
                                 QString::number(st.Spellen.hoog));
    cmdPrintSpelverd->setEnabled(true);
}

// One print window at a time: while the pointer is set, a click brings that window forward and no
// second one is made.
void frmMain::cmdPrintSpelverd_Click() {
    if (frmPrintSpelverdVenster) {
        frmPrintSpelverdVenster->raise();
        frmPrintSpelverdVenster->activateWindow();
        return;
    }
    // show() returns while the window is still open, so the fallback printer choice must outlive
    // this call; a plain local would be gone.
    static tlm::SchermPrinterkeuze scherm;
    auto* v = new frmPrintSpelverd(st, printerkeuze ? *printerkeuze : scherm, this);
    frmPrintSpelverdVenster = v;
    v->show();
}

void frmMain::cmdGenereerBD_Click() {
    static platform::EchteProcessen echt;
    // An empty generatorProgramma means Bigdealx beside the running program; a filled one is
    // passed on as it stands.
    const QString generator =
        generatorProgramma.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Bigdealx")) : generatorProgramma;
    frmGenereerBDnew v(st.meldingen, processen ? *processen : echt, st.BigdealMap, generator, this);
    // The hook replaces exec(): it gets the finished dialog, and no modal loop runs unless the
    // hook starts one.
    if (voorModaal) voorModaal(v);
    else v.exec();
}

// A4 is 210 mm wide, so a picture width of 190 leaves 10 on each side.
std::unique_ptr<tlm::Document> frmMain::SchermafdrukDocument(const QImage& beeld) {
    return tlm::SchermafdrukDocument(beeld, tlm::Paginaformaat::A4(), 10, 10, 190);
}

void frmMain::cmdGenereerPB_Click() {
    QDialog v(this);
    v.setObjectName(QStringLiteral("frmGenereerPB"));
    v.setWindowTitle(QStringLiteral("Playbridge"));
    auto* lay = new QVBoxLayout(&v);
    auto* frame = new QGroupBox(QStringLiteral("Genereer spellen met PLAYBRIDGE"), &v);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Werkwijze:"), frame));
    auto* txtURLhelp = new QPlainTextEdit(tlm::modPlaybridge::Werkwijze(st.PlaybridgeMap), frame);
    txtURLhelp->setObjectName(QStringLiteral("txtURLhelp"));
    txtURLhelp->setReadOnly(true);
    txtURLhelp->setMinimumSize(620, 260);
    fl->addWidget(txtURLhelp);
    lay->addWidget(frame);
    // The row has no parent until addLayout hands it to the dialog's layout; the buttons belong to
    // v from the start.
    auto* knoppen = new QHBoxLayout;
    auto* cmbOpenUrl = new QPushButton(QStringLiteral("Open de Link naar: ") + st.PlaybridgeHost, &v);
    cmbOpenUrl->setObjectName(QStringLiteral("cmbOpenUrl"));
    auto* cmdPrint = new QPushButton(QStringLiteral("Print dit scherm"), &v);
    auto* cmdTerug = new QPushButton(QStringLiteral("Terug naar menu"), &v);
    knoppen->addWidget(cmbOpenUrl);
    knoppen->addWidget(cmdPrint);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdTerug);
    lay->addLayout(knoppen);
    // With v as context the connection ends with the dialog, so the lambda cannot run after it.
    connect(cmbOpenUrl, &QPushButton::clicked, &v, [this] { st.meldingen.openExtern(tlm::modPlaybridge::GeneratorAdres(st.PlaybridgeHost)); });
    connect(cmdPrint, &QPushButton::clicked, &v, [this, &v] {
        static tlm::SchermPrinterkeuze scherm;
        tlm::Printerkeuze& keuze = printerkeuze ? *printerkeuze : scherm;
        // The grab draws the dialog with its child widgets, so the buttons appear on the paper
        // too.
        const QImage beeld = v.grab().toImage();
        const auto doc = SchermafdrukDocument(beeld);
        QPrinter printer(QPrinter::HighResolution);
        // Only a finished print closes the dialog; after any other outcome it stays open for
        // another try.
        if (tlm::Print(*doc, printer, keuze).uitkomst == tlm::Printuitkomst::Geprint) v.accept();
    });
    connect(cmdTerug, &QPushButton::clicked, &v, &QDialog::reject);
    if (voorModaal) voorModaal(v);
    else v.exec();
}
