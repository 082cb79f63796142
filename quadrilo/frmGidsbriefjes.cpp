/*
 * Shows a grid with a cell for each pair and turns the selected cells into a set of A4 sheets that
 * are previewed and printed. The label stored in a cell under Qt::UserRole is what links the grid
 * to the state: GekozenParen() collects these labels and cmdPrintA4_Click() hands them on. The
 * sheets are first worked out in a copy of the state; only after the checks and the user's consent
 * do the table and the count go into the shared state, from which the preview window draws. A
 * change of selection only updates the counter.
 */
#include "frmGidsbriefjes.h"

#include "Melding.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "frmA4ToonVTgb.h"
#include "modA4Gidsbrief.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quadrilo {

frmGidsbriefjes::frmGidsbriefjes(Staat& st, bool eenWedstrijd, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_een(eenWedstrijd), m_keuze(keuze) {
    setObjectName(m_een ? QStringLiteral("frmGidsbriefjes_1") : QStringLiteral("frmGidsbriefjes"));
    setWindowTitle(m_een ? QStringLiteral("Gidsbriefjes (1 wedstrijd per zitting)") : QStringLiteral("Gidsbriefjes (2 wedstrijden per zitting)"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    auto* hoofd = new QVBoxLayout(this);
    auto* uitleg = new QLabel(QStringLiteral("Klik de paren aan waarvan u een gidsbriefje wilt afdrukken."), this);
    hoofd->addWidget(uitleg);

    // Lines by pair numbers: a cell per pair of the chosen lines.
    int paren = 0;
    std::vector<int> lijnen;
    for (int l = 1; l <= 26; ++l)
        if (st.AantalParen[static_cast<size_t>(l)] > 0) {
            lijnen.push_back(l);
            paren = std::max(paren, st.AantalParen[static_cast<size_t>(l)]);
        }
    // The line with the most pairs sets the number of columns. Lines of 6 and 8 pairs give 2 rows
    // of 8 cells, of which the shorter line leaves some unused.
    grdParen = new QTableWidget(static_cast<int>(lijnen.size()), paren, this);
    grdParen->setObjectName(QStringLiteral("grdParen"));
    grdParen->setSelectionMode(QAbstractItemView::MultiSelection);
    grdParen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdParen->horizontalHeader()->setDefaultSectionSize(38);
    grdParen->verticalHeader()->setDefaultSectionSize(24);
    grdParen->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background-color: rgb(0, 128, 0); color: white; }"));
    QStringList koppen;
    for (int p = 1; p <= paren; ++p) koppen << QString::number(p);
    grdParen->setHorizontalHeaderLabels(koppen);
    QStringList rijkoppen;
    for (size_t i = 0; i < lijnen.size(); ++i) {
        const int l = lijnen[i];
        const QString letter(QChar(64 + l));
        rijkoppen << QStringLiteral("Lijn ") + letter;
        for (int p = 1; p <= paren; ++p) {
            auto* it = new QTableWidgetItem;
            const QString label = letter + QString::number(p);
            // The number of pairs alone does not decide: a cell counts only when an entry of List2
            // has exactly this label, such as 'C7', as its value(2).
            const bool bestaat = std::any_of(st.List2.begin(), st.List2.end(), [&](const PaarRegel& e) { return e.value(2) == label; });
            if (bestaat) {
                it->setText(label);
                it->setData(Qt::UserRole, label);
                it->setTextAlignment(Qt::AlignCenter);
            } else {
                // Without flags the cell cannot be selected, so 'Alle paren' does not pick it up.
                // It also gets no label, which GekozenParen() checks again.
                it->setFlags(Qt::NoItemFlags);
            }
            grdParen->setItem(static_cast<int>(i), p - 1, it);
        }
    }
    grdParen->setVerticalHeaderLabels(rijkoppen);
    hoofd->addWidget(grdParen, 1);

    auto* knoppen = new QHBoxLayout;
    cmdAlles = new QPushButton(QStringLiteral("Alle paren"), this);
    cmdAlles->setObjectName(QStringLiteral("cmdAlles"));
    cmdGeen = new QPushButton(QStringLiteral("Geen paren"), this);
    cmdGeen->setObjectName(QStringLiteral("cmdGeen"));
    lblAantal = new QLabel(this);
    lblAantal->setObjectName(QStringLiteral("lblAantal"));
    chkOpA4 = new QCheckBox(QStringLiteral("op A4"), this);
    chkOpA4->setObjectName(QStringLiteral("chkOpA4"));
    cmdPrintA4 = new QPushButton(QStringLiteral("Print de invul- gidsbriefjes op A4...."), this);
    cmdPrintA4->setObjectName(QStringLiteral("cmdPrintA4"));
    cmdPrintA4->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    cmdEinde = new QPushButton(QStringLiteral("Terug"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    knoppen->addWidget(cmdAlles);
    knoppen->addWidget(cmdGeen);
    knoppen->addWidget(lblAantal);
    knoppen->addStretch(1);
    knoppen->addWidget(chkOpA4);
    knoppen->addWidget(cmdPrintA4);
    knoppen->addWidget(cmdEinde);
    hoofd->addLayout(knoppen);

    connect(cmdAlles, &QPushButton::clicked, this, [this] { grdParen->selectAll(); });
    connect(cmdGeen, &QPushButton::clicked, this, [this] { grdParen->clearSelection(); });
    connect(grdParen, &QTableWidget::itemSelectionChanged, this, [this] { TelGekozen(); });
    connect(cmdPrintA4, &QPushButton::clicked, this, [this] { cmdPrintA4_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
    toonA4 = [](frmA4ToonVTgb& a4) { a4.venster().exec(); };
    // Sets the counter to 0 at the start, since no selection signal has come yet.
    TelGekozen();
    // With 12 pairs and 3 lines this gives 600 x 238. Fewer than 8 pairs are sized as 8, and the
    // width stops at 1100.
    resize(std::min(1100, 120 + 40 * std::max(paren, 8)), 160 + 26 * static_cast<int>(lijnen.size()));
}

QStringList frmGidsbriefjes::GekozenParen() const {
    std::vector<std::pair<int, int>> plaatsen;
    for (const QTableWidgetItem* it : grdParen->selectedItems())
        if (!it->data(Qt::UserRole).toString().isEmpty()) plaatsen.emplace_back(it->row(), it->column());
    // selectedItems() promises no order, so the cells are sorted by row and then by column.
    // Sorting numbers instead of labels keeps A2 before A10. The order matters further on, where
    // sheet b is matched with entry b - 1 of this list.
    std::sort(plaatsen.begin(), plaatsen.end());
    QStringList l;
    for (const auto& [r, k] : plaatsen) l << grdParen->item(r, k)->data(Qt::UserRole).toString();
    return l;
}

// Selects or releases the cell with this label and leaves the other cells as they are. An unknown
// pair label changes nothing, and a real change updates the counter through the selection signal.
void frmGidsbriefjes::KiesPaar(const QString& label, bool aan) {
    for (int r = 0; r < grdParen->rowCount(); ++r)
        for (int k = 0; k < grdParen->columnCount(); ++k)
            if (QTableWidgetItem* it = grdParen->item(r, k); it && it->data(Qt::UserRole).toString() == label) it->setSelected(aan);
}

void frmGidsbriefjes::TelGekozen() {
    lblAantal->setText(QString::number(GekozenParen().size()) + QStringLiteral(" paren gekozen"));
}

void frmGidsbriefjes::cmdPrintA4_Click() {
    chkOpA4->setChecked(true);
    // A4Modus is 1 from here until the preview is done. The early returns below set it back to 0
    // themselves, and a new one has to do the same.
    m_st.A4Modus = 1;
    const QStringList paren = GekozenParen();
    if (paren.isEmpty()) {
        m_st.A4Modus = 0;
        m_st.meldingen.waarschuwing(QStringLiteral("Kies eerst een of meer paren in het rooster."));
        return;
    }
    // The sheets are filled first, so that a match that does not fit is refused before the question.
    Staat proef = m_st;
    // Fills the table in the copy, so that a refusal or a cancel leaves the former sheets and
    // their count in m_st as they were.
    modA4Gidsbrief::VulA4Tabel(proef, paren, m_een);
    if (m_een && m_st.BekerWedstrijd != 1)
        for (int b = 1; b <= proef.AantalA4Briefjes; ++b) {
            const modA4Gidsbrief::Blad blad = modA4Gidsbrief::BepaalBlad1(proef, b);
            // 32 boards are accepted and 33 are refused. The first pair over the limit ends the
            // whole print job; the message finds its label by taking sheet b as the pair at b - 1.
            // The check is skipped when BekerWedstrijd is 1 and for two matches per session.
            if (blad.TotaalSpellen > 32) {
                m_st.A4Modus = 0;
                m_st.meldingen.waarschuwing(QStringLiteral("Paar ") + paren[b - 1] + QStringLiteral(" speelt ") +
                                            QString::number(blad.TotaalSpellen) +
                                            QStringLiteral(" spellen in deze wedstrijd.\r\nEen A4-gidsbriefje heeft plaats voor hoogstens 32 spellen."));
                return;
            }
        }
    if (!m_st.meldingen.vraagOKAnnuleren(QStringLiteral("U gaat ") + QString::number(paren.size()) + QStringLiteral(" gidsbriefjes afdrukken..."))) {
        m_st.A4Modus = 0;
        return;
    }
    // The table and the count must be in m_st before the preview is built: its constructor reads
    // the count for the document and for the text on the print button.
    m_st.A4BriefjesTabel = std::move(proef.A4BriefjesTabel);
    m_st.AantalA4Briefjes = proef.AantalA4Briefjes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmA4ToonVTgb a4(m_st, m_een, m_keuze, this);
    // The wait cursor covers only the building of the window. It has to be restored before the
    // window is shown, or it would stay while the user works there.
    QApplication::restoreOverrideCursor();
    // The preview lives on the stack and is gone when this method ends. The default call blocks
    // until the window closes; another function put in toonA4 must not keep the reference after it
    // returns.
    toonA4(a4);
    m_st.A4Modus = 0;
}

}  // namespace quadrilo
