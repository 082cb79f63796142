/*
 * Lets the user pick one entry from a list of database files and leaves its text in
 * st.GekozenBWSregel. BWSkeuzeRegels turns the old-to-new order of List2 round and drops the
 * leading stamp. The constructor reads st.BWSkeuzeMap and clears the earlier choice, so a text
 * found afterwards comes from OKButton_Click.
 */
#include "diaKiesBWS.h"

#include "Staat.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talmoro {

QStringList BWSkeuzeRegels(const QStringList& List2) {
    QStringList r;
    // The order is reversed, not sorted: with n entries, box entry i is List2[n - 1 - i].
    // "2024030519:30:00  05mrt2024  Donderdag" loses 8 date and 8 time characters and, once
    // trimmed, reads "05mrt2024  Donderdag". An entry of 16 characters or fewer becomes an empty
    // line but keeps its place.
    for (auto it = List2.crbegin(); it != List2.crend(); ++it) r << it->mid(16).trimmed();
    return r;
}

diaKiesBWS::diaKiesBWS(Staat& staat, const QStringList& List2, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("diaKiesBWS"));
    setWindowTitle(QStringLiteral("BWS-bestand kiezen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    lblMap = new QLabel(this);
    lblMap->setObjectName(QStringLiteral("lblMap"));
    auto* frame = new QGroupBox(QStringLiteral("Kies de zitting"), this);
    frame->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
    cmbBWSfiles = new QComboBox(frame);
    cmbBWSfiles->setObjectName(QStringLiteral("cmbBWSfiles"));
    cmbBWSfiles->setEditable(false);
    cmbBWSfiles->setMinimumWidth(420);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(cmbBWSfiles);
    CancelButton = new QPushButton(QStringLiteral("Annuleren"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    OKButton->setDefault(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(CancelButton);
    knoppen->addStretch();
    knoppen->addWidget(OKButton);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblMap);
    l->addWidget(frame);
    l->addLayout(knoppen);
    connect(OKButton, &QPushButton::clicked, this, &diaKiesBWS::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &diaKiesBWS::CancelButton_Click);

    // load
    lblMap->setText(QStringLiteral("Uit map: ") + st.BWSkeuzeMap);
    // Cleared on opening, because the close box does not pass through CancelButton_Click and would
    // otherwise leave the previous choice standing.
    st.GekozenBWSregel.clear();
    cmbBWSfiles->clear();
    cmbBWSfiles->addItems(BWSkeuzeRegels(List2));
    if (cmbBWSfiles->count() > 0) cmbBWSfiles->setCurrentIndex(0);
}

void diaKiesBWS::OKButton_Click() {
    // An empty box has index -1 and gives an empty string, yet the dialog is still accepted. The
    // caller must therefore test the string and not the result of exec().
    st.GekozenBWSregel = cmbBWSfiles->currentIndex() >= 0 ? cmbBWSfiles->currentText() : QString();
    accept();
}

void diaKiesBWS::CancelButton_Click() {
    st.GekozenBWSregel.clear();
    reject();
}

}  // namespace talmoro
