/*
 * Shows the declarer performances on one A4 page in an embedded preview. The page is drawn by a
 * function that reads the chosen line at the moment of drawing, so a new choice only needs a
 * refresh of the preview.
 */
#include "frmToonLeiderPr.h"

#include "Document.h"
#include "LeiderPrTekening.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmToonLeiderPr::frmToonLeiderPr(const talmoro::Staat& st, const QStringList& List2, const QStringList& lstLPlijnen,
                                 tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_rijen(List2) {
    setObjectName(QStringLiteral("frmToonLeiderPr"));
    setWindowTitle(QStringLiteral("Toon/print Leider-prestaties"));
    Label1 = new QLabel(QStringLiteral("Kies een lijn:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbLPlijnen = new QComboBox;
    cmbLPlijnen->setObjectName(QStringLiteral("cmbLPlijnen"));
    cmbLPlijnen->addItems(lstLPlijnen);
    // Outside a top-integral session the chooser is hidden but still exists, because the drawing
    // function reads its text in either case.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(cmbLPlijnen)}) {
        w->setToolTip(QStringLiteral("Alleen bij topintegraal-uitslag"));
        w->setVisible(st.TopIntegraal == 1);
    }
    // The function holds st by reference, so the session must outlive this dialog. The rows come
    // from the member copy, so the caller's list need not stay.
    m_doc = std::make_unique<tlm::FunctieDocument>(1, tlm::Paginaformaat::A4(), [this, &st](tlm::Tekenvlak& v, int) {
        LeiderPrTekening::TekenOverzicht(v, st, m_rijen, cmbLPlijnen->currentText());
    });
    m_venster = new tlm::Voorbeeldvenster(*m_doc, keuze, this);
    m_venster->setWindowFlags(Qt::Widget);
    m_venster->cmdPrint->setText(QStringLiteral("Print ..."));
    m_venster->cmdEinde->setText(QStringLiteral("Terug"));
    m_venster->extraBalk()->addWidget(Label1);
    m_venster->extraBalk()->addWidget(cmbLPlijnen);
    // This signal comes only from a choice by the user, not from setting the index in code.
    connect(cmbLPlijnen, &QComboBox::activated, m_venster, &tlm::Voorbeeldvenster::vernieuw);
    connect(m_venster, &QDialog::finished, this, &QDialog::reject);
    auto* laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    laag->addWidget(m_venster);
    resize(900, 760);
}

frmToonLeiderPr::~frmToonLeiderPr() = default;
