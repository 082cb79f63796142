/*
 * A modal dialog that lets the user pick one entry from either of two lists, rounds or loose
 * sessions. One combo box serves both: toon refills it whenever a radio button is clicked, and the
 * OK button copies its text to m_gekozen. Kies wraps building, showing and reading the dialog in
 * one call.
 */
#include "diaKiesRoZi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace seatora {

diaKiesRoZi::diaKiesRoZi(const QStringList& ronden, const QStringList& zittingen, bool zittingenMogelijk,
                         QWidget* ouder)
    : QDialog(ouder), m_ronden(ronden), m_zittingen(zittingen) {
    setObjectName(QStringLiteral("diaKiesRoZi"));
    setWindowTitle(QStringLiteral("Parenindeling ophalen"));
    auto* l = new QVBoxLayout(this);
    m_opt1 = new QRadioButton(QStringLiteral("Paren ophalen uit een Competitie-Ronde "), this);
    m_opt1->setObjectName(QStringLiteral("Option1"));
    m_opt2 = new QRadioButton(QStringLiteral("Paren ophalen uit een losse Zitting"), this);
    m_opt2->setObjectName(QStringLiteral("Option2"));
    m_opt2->setEnabled(zittingenMogelijk);
    l->addWidget(m_opt1);
    l->addWidget(m_opt2);
    m_frame = new QGroupBox(QStringLiteral("Kies een CompetitieRonde of een losse Zitting"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    auto* fl = new QVBoxLayout(m_frame);
    m_keus = new QComboBox(m_frame);
    m_keus->setObjectName(QStringLiteral("cmbKeus"));
    m_keus->setMinimumWidth(360);
    fl->addWidget(m_keus);
    l->addWidget(m_frame);
    auto* knoppen = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("Paren importeren"), this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("CancelButton"));
    knoppen->addWidget(m_ok);
    knoppen->addWidget(annuleren);
    l->addLayout(knoppen);
    connect(m_opt1, &QRadioButton::clicked, this, [this]() { toon(true); });
    connect(m_opt2, &QRadioButton::clicked, this, [this]() { toon(false); });
    connect(m_ok, &QPushButton::clicked, this, [this]() {
        // The only place that sets the choice, so cancelling or closing leaves it empty.
        m_gekozen = m_keus->currentText();
        accept();
    });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    // setChecked does not emit clicked, so toon has to be called here to fill the box for the
    // first time.
    m_opt1->setChecked(true);
    toon(true);
}

void diaKiesRoZi::toon(bool ronden) {
    QFont vet = m_opt1->font(), gewoon = vet;
    vet.setBold(true);
    gewoon.setBold(false);
    m_opt1->setFont(ronden ? vet : gewoon);
    m_opt2->setFont(ronden ? gewoon : vet);
    m_frame->setTitle(ronden ? QStringLiteral("Kies een Competitie-Ronde") : QStringLiteral("Kies een Losse Zitting"));
    // Without clearing first, the entries of the other list would stay in the box.
    m_keus->clear();
    m_keus->addItems(ronden ? m_ronden : m_zittingen);
    if (m_keus->count() > 0) m_keus->setCurrentIndex(0);
    // An empty list leaves nothing to import; OK comes back when the other option has entries.
    m_ok->setEnabled(m_keus->count() > 0);
}

QString diaKiesRoZi::Kies(const QStringList& ronden, const QStringList& zittingen, bool zittingenMogelijk,
                          QWidget* ouder) {
    diaKiesRoZi d(ronden, zittingen, zittingenMogelijk, ouder);
    // The result code is not needed: an empty text already tells the caller that nothing was
    // chosen.
    d.exec();
    return d.gekozen();
}

}  // namespace seatora
