/*
 * Builds a check list from the ticked member files of the import window, shows it on a scrollable
 * canvas and prints it. VulControleLijst reads each ticked file through ImportUitCSV of the import
 * window, which leaves the players in that window's Items, and adds them to lstN9 before the next
 * file overwrites them. The canvas and the printed document are both drawn from lstN9 and the
 * state of chkSort, so paper and screen follow the same order. The import window is held by
 * reference and must outlive the dialog.
 */
#include "diaControleNBB.h"

#include "Melding.h"
#include "Printen.h"
#include "Schildervlak.h"
#include "frmImportNBB.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <cmath>

namespace rosterix {

// The whole list drawn in millimetres on white, as tall as its lines.
class ControleVlak : public QWidget {
public:
    ControleVlak(const diaControleNBB& d, QWidget* ouder) : QWidget(ouder), m_d(d) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    // One factor serves both axes, taken from the vertical resolution: at 96 dpi it is 96 / 25.4,
    // about 3.78 pixels a millimetre.
    double pxPerMm() const { return logicalDpiY() / 25.4; }
    // To be called after each change of lstN9. The fixed height is what makes P0 scroll, while the
    // width keeps following the scroll area. The update() is needed too: a list that only changes
    // its order keeps its height, so no resize would repaint it.
    void Vernieuw() {
        setFixedHeight(static_cast<int>(std::lround(
            modControleNBB::SchermHoogte(static_cast<int>(m_d.lstN9.size())) * pxPerMm())));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double k = pxPerMm();
        tlm::Schildervlak v(p, k, k, tlm::Paginaformaat{width() / k, height() / k, {}});
        v.zetMinimaalEenPixel(true);
        modControleNBB::TekenRegels(v, m_d.lstN9, m_d.chkSort->isChecked(), 0, static_cast<int>(m_d.lstN9.size()),
                                    modControleNBB::SchermBoven, modControleNBB::SchermLinks);
    }

private:
    const diaControleNBB& m_d;
};

diaControleNBB::diaControleNBB(Staat& st, frmImportNBB& import, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_import(import), m_keuze(keuze) {
    setObjectName(QStringLiteral("diaControleNBB"));
    setWindowTitle(QStringLiteral("Controle NBB-spelers op ontbrekende NBBnrs en M/V"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    if (ouder) setWindowIcon(ouder->windowIcon());

    P0 = new QScrollArea(this);
    P0->setObjectName(QStringLiteral("P0"));
    P0->setWidgetResizable(true);
    P0->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The canvas gets the dialog while chkSort does not exist yet. That is allowed because it only
    // stores the reference here and reads the list and the check box when it paints.
    P1 = new ControleVlak(*this, P0);
    P1->setObjectName(QStringLiteral("P1"));
    P0->setWidget(P1);
    chkSort = new QCheckBox(QStringLiteral("Sorteer op naam"), this);
    chkSort->setObjectName(QStringLiteral("chkSort"));
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->setStyleSheet(QStringLiteral("background: rgb(128,255,128)"));
    // With autoDefault off, Enter in the dialog neither prints nor closes it.
    for (QPushButton* k : {cmdPrint, cmdTerug}) k->setAutoDefault(false);

    auto* l = new QGridLayout(this);
    l->addWidget(P0, 0, 0, 5, 1);
    l->setRowStretch(0, 1);
    l->addWidget(chkSort, 2, 1);
    l->addWidget(cmdPrint, 3, 1);
    l->addWidget(cmdTerug, 4, 1);
    l->setColumnStretch(0, 1);

    connect(chkSort, &QCheckBox::toggled, this, [this] { VulControleLijst(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::reject);

    // The list must be filled before the size is worked out, as the height follows from its number
    // of lines.
    VulControleLijst();
    // 10500 twips wide; as tall as the list, between 7600 twips and the screen less 1000.
    const int breedte = 700;
    // At 15 twips a pixel (96 dpi) 10500 twips are 700 pixels, 7600 are 507 and the 1000 kept free
    // of the screen are 67.
    const int minimum = 507;
    int hoogte = static_cast<int>(modControleNBB::SchermHoogte(static_cast<int>(lstN9.size())) * P1->pxPerMm()) + 67;
    const QScreen* scherm = QApplication::primaryScreen();
    if (scherm) hoogte = std::min(hoogte, scherm->availableGeometry().height() - 67);
    setFixedWidth(breedte);
    setMinimumHeight(minimum);
    // The minimum wins over the screen: with 540 pixels available the bound is 540 - 67 = 473, yet
    // the window still opens 507 high.
    resize(breedte, std::max(minimum, hoogte));
}

void diaControleNBB::VulControleLijst() {
    lstN9.clear();
    // Becomes 1 when a file is refused below; the list then ends at that file and the rest is not
    // read.
    IngaveFout = 0;
    const bool opNaam = chkSort->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0; i < m_import.lstNBBbest->count(); ++i) {
        if (m_import.lstNBBbest->item(i)->checkState() != Qt::Checked) continue;
        // A file that cannot be read has shown its own message and adds nothing.
        if (!m_import.ImportUitCSV(m_import.lstNBBbest->item(i)->text())) continue;
        if (!modControleNBB::VoegBestandToe(lstN9, m_import.Items, m_import.ImportSubgroep, opNaam)) {
            // The wait cursor is taken off for the message and put back after it, so that the
            // restore behind the loop still has a cursor to take off.
            QApplication::restoreOverrideCursor();
            m_st.env.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van CSV-ledenbestanden."));
            IngaveFout = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            break;
        }
    }
    QApplication::restoreOverrideCursor();
    P1->Vernieuw();
}

void diaControleNBB::cmdPrint_Click() {
    // After this call 1 means that the user cancelled. A print that failed is told with its reason
    // and leaves 0.
    IngaveFout = 0;
    auto doc = modControleNBB::MaakDocument(lstN9, chkSort->isChecked());
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.paginabereik = true;
    opdracht.documentnaam = windowTitle();
    const tlm::Printresultaat r = tlm::Print(*doc, printer, m_keuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) IngaveFout = 1;
    else if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.env.meldingen.waarschuwing(r.fout);
    P1->update();
}

}  // namespace rosterix
