/*
 * Lets the user pick one of two programs in a small modal dialog. The radio button handlers store
 * the choice in RekenprogrammaKeus as soon as a button goes on, so OK only has to close the
 * dialog, and KiesRekenprogramma reads the field once exec() has returned.
 */
#include "diaRekProgkeus.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tlm {

diaRekProgkeus::diaRekProgkeus(QWidget* ouder) : QDialog(ouder) {
    setWindowTitle(QStringLiteral("Maak een keus"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    auto* frame = new QGroupBox(this);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Op deze computer zijn 2 Rekenprogramma's aangetroffen."), frame));
    fl->addWidget(new QLabel(QStringLiteral("Maak een keus"), frame));
    QFont vet = font();
    vet.setBold(true);
    Option1 = new QRadioButton(QStringLiteral("NBB-Rekenprogamma"), frame);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setFont(vet);
    Option2 = new QRadioButton(QStringLiteral("Bridge-It"), frame);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setFont(vet);
    fl->addWidget(Option1);
    fl->addWidget(Option2);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addWidget(cmdOK, 0, Qt::AlignHCenter);
    // toggled fires for the button going off as well as the one going on; without the test on aan,
    // the button going off could overwrite the new choice.
    connect(Option1, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan) { RekenprogrammaKeus = 1; cmdOK->setEnabled(true); }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan) { RekenprogrammaKeus = 2; cmdOK->setEnabled(true); }
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // Has to follow the connects: this first toggle sets RekenprogrammaKeus to 1. Done earlier, it
    // would leave the field at 0 with Option1 visibly selected.
    Option1->setChecked(true);
}

int KiesRekenprogramma(QWidget* ouder) {
    diaRekProgkeus d(ouder);
    d.exec();
    // The result of exec() plays no part, so closing with Esc also gives 1 or 2.
    return d.RekenprogrammaKeus;
}

}  // namespace tlm
