/*
 * A modal dialog that offers the sheets in st.ExcelBladen and hands the answer back through
 * st.GekozenExcelBlad. The list must be filled before the dialog is built, because the constructor
 * copies it into the box once. An empty GekozenExcelBlad afterwards means that nothing was chosen.
 */
#include "frmKiesExcelBlad.h"

#include "Staat.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmKiesExcelBlad::frmKiesExcelBlad(zorkan::Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("frmKiesExcelBlad"));
    setWindowTitle(QStringLiteral("Kies een blad uit het Excelbestand"));
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Blad met de spelverdelingen:"), this));
    cmbExcelBlad = new QComboBox(this);
    cmbExcelBlad->setObjectName(QStringLiteral("cmbExcelBlad"));
    cmbExcelBlad->setMinimumWidth(260);
    cmbExcelBlad->addItems(st.ExcelBladen.mid(1));  // index 0 is not used
    // Without sheets nothing is selected, and OK then stores an empty name, the same as Cancel.
    cmbExcelBlad->setCurrentIndex(cmbExcelBlad->count() > 0 ? 0 : -1);
    lay->addWidget(cmbExcelBlad);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    knoppen->addWidget(cmdOK);
    knoppen->addWidget(cmdCancel);
    lay->addLayout(knoppen);
    connect(cmdOK, &QPushButton::clicked, this, &frmKiesExcelBlad::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmKiesExcelBlad::cmdCancel_Click);
    // closing the window by its frame counts as Cancel
    st.GekozenExcelBlad.clear();
}

void frmKiesExcelBlad::cmdOK_Click() {
    // Stored before accept, so the name is in place when the caller gets control back.
    st.GekozenExcelBlad = cmbExcelBlad->currentText();
    accept();
}

void frmKiesExcelBlad::cmdCancel_Click() {
    st.GekozenExcelBlad.clear();
    reject();
}
