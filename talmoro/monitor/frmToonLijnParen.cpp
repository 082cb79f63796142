/*
 * Shows the text held in st.LijnParenTekst in a read-only dialog, and offers a print of any
 * widget's picture that the dialog's own Print button also uses. The text is copied once, in the
 * constructor, so it must be filled before the dialog is made. The constructor gives the controls
 * their sizes only; their places follow from the work surface at each resize.
 */
#include "frmToonLijnParen.h"

#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "Schuifvlak.h"

#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

frmToonLijnParen::frmToonLijnParen(talmoro::Staat& st, tlm::Printerkeuze& printer, QWidget* monitor)
    : QDialog(monitor), m_printer(printer) {
    setObjectName(QStringLiteral("frmToonLijnParen"));
    setWindowTitle(QStringLiteral("Zittingdeelnemers"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (monitor) setWindowIcon(monitor->window()->windowIcon());
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setPlainText(st.LijnParenTekst);
    Text1->setFont(QFont(QStringLiteral("Arial"), 10));
    Text1->setStyleSheet(QStringLiteral("background: rgb(255,255,192);"));
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->resize(mm(1095 / 56.7), mm(375 / 56.7));
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->resize(mm(1215 / 56.7), mm(375 / 56.7));
    cmdTerug->setDefault(true);
    cmdTerug->setStyleSheet(QStringLiteral("background: rgb(128,255,128);"));
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    // The lambda keeps a reference to st, and m_printer is a reference too, so both must outlive
    // the dialog.
    connect(cmdPrint, &QPushButton::clicked, this, [this, &st] { PrintVensterbeeld(*this, m_printer, st); });
    resize(mm(5000 / 56.7), mm(6000 / 56.7));
    // Needs the resize above: width() is subtracted to put the right edge just inside the
    // monitor's frame. Without a monitor the window system chooses the place.
    if (monitor) {
        const QRect m = monitor->window()->frameGeometry();
        move(m.x() + m.width() - width() - mm(100 / 56.7), m.y() + mm(100 / 56.7));
    }
}

void frmToonLijnParen::resizeEvent(QResizeEvent* e) {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    QDialog::resizeEvent(e);
    const int marge = mm(100 / 56.7);
    cmdTerug->move(vlak->width() - cmdTerug->width() - marge, vlak->height() - cmdTerug->height() - marge);
    // Measured from cmdTerug's new position, so cmdTerug has to be moved first.
    cmdPrint->move(cmdTerug->x() - cmdPrint->width() - mm(600 / 56.7), cmdTerug->y());
    // The strip of 580 left free below the text exceeds the buttons' 375 plus the margin of 100,
    // so the text does not cover them.
    Text1->setGeometry(0, 0, vlak->width(), vlak->height() - mm(580 / 56.7));
}

void PrintVensterbeeld(QWidget& venster, tlm::Printerkeuze& keuze, talmoro::Staat& st) {
    // The window's picture at its own size from 10 mm, narrower where the page needs it: the
    // screen print of every window.
    const QImage beeld = venster.grab().toImage();
    const auto doc = tlm::SchermafdrukDocument(beeld, tlm::Paginaformaat::A4(), 10, 10, beeld.width() / kPxPerMm);
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.dialoog = false;   // on the current printer
    const tlm::Printresultaat r = tlm::Print(*doc, printer, keuze, opdracht);
    // Only the outcome Mislukt is reported; any other outcome ends without a message.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
}
