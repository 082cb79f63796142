#include "frmMain.h"

#include "Melding.h"
#include "Vensterdelen.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace setupaid {

frmMain::frmMain(Omgeving& omgeving, QWidget* ouder) : QWidget(ouder), m_o(omgeving) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("TLM-setupaid"));
    auto* lay = new QVBoxLayout(this);
    auto* kop = new QLabel(QStringLiteral("Installeren van hulpbestanden nodig voor o.a. Talmoro (TLM)."), this);
    kop->setStyleSheet(QStringLiteral("font-weight: bold"));
    lay->addWidget(kop);
    lay->addWidget(new QLabel(QStringLiteral("(Als 'Halvisto' op de pc aanwezig is dan is dit niet nodig)"), this));
    auto* admin = new QHBoxLayout;
    auto* rood = new QLabel(QStringLiteral("(U dient dit programma te starten als  'Administrator')"), this);
    rood->setStyleSheet(QStringLiteral("color: #FF0000"));
    cmdVraag = tlm::Knop(QStringLiteral("?"), QStringLiteral("cmdVraag"), this);
    cmdVraag->setToolTip(QStringLiteral("Als Administator, hoe?"));
    cmdVraag->setFixedWidth(28);
    admin->addWidget(rood);
    admin->addWidget(cmdVraag);
    admin->addStretch(1);
    lay->addLayout(admin);

    auto* lijst = new QGridLayout;
    lstOcx = new QListWidget(this);
    lstOcx->setObjectName(QStringLiteral("lstOcx"));
    lstOcx->addItems(Besturingen());
    lstOcx->setSelectionMode(QAbstractItemView::NoSelection);
    lstOcx->setFocusPolicy(Qt::NoFocus);
    lstOcx->setFixedHeight(3 * lstOcx->sizeHintForRow(0) + 2 * lstOcx->frameWidth());
    lijst->addWidget(lstOcx, 0, 0, 3, 1);
    for (int k = 0; k < 3; ++k) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblStatus%1").arg(k));
        lblStatus.push_back(l);
        lijst->addWidget(l, k, 1);
    }
    lijst->setColumnStretch(1, 1);
    lay->addLayout(lijst);

    lstTTF = new QListWidget(this);
    lstTTF->setObjectName(QStringLiteral("lstTTF"));
    lstTTF->addItems({QStringLiteral("ARIALN.TTF"), QStringLiteral("ARIALNI.TTF"), QStringLiteral("ARIALNB.TTF"),
                      QStringLiteral("ARIALNBI.TTF")});
    lstTTF->hide();
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblTTFstatus%1").arg(i));
        l->hide();
        lblTTFstatus.push_back(l);
    }
    cmdStarten = tlm::Knop(QStringLiteral("Installeer"), QStringLiteral("cmdStarten"), this);
    cmdCopyFile = tlm::Knop(QStringLiteral("Installeer"), QStringLiteral("cmdCopyFile"), this);
    cmdCopyFile->hide();
    cmdInstallTTF = tlm::Knop(QStringLiteral("Install_TTF"), QStringLiteral("cmdInstallTTF"), this);
    cmdInstallTTF->hide();
    lay->addWidget(cmdStarten, 0, Qt::AlignLeft);
    lblResultaat = new QLabel(this);
    lblResultaat->setObjectName(QStringLiteral("lblResultaat"));
    lay->addWidget(lblResultaat);

    auto* kader = new QGroupBox(this);
    auto* kl = new QVBoxLayout(kader);
    for (const QString& t :
         {QStringLiteral("Als u Error '380' tegenkomt dan ontbreekt op uw computer het lettertype 'Arial Narrow'.  "),
          QStringLiteral("Kopieer dan de 4 bestanden in de ondermap 'Hulpfiles' (die eindigen op 'TTF') naar de"),
          QStringLiteral("volgende map:"), QStringLiteral(" 'C:\\Windows\\Fonts\\Arial'."), QStringLiteral("(Wellicht is een herstart nodig)")})
        kl->addWidget(new QLabel(t, kader));
    lay->addWidget(kader);

    auto* onder = new QHBoxLayout;
    auto* versie = new QLabel(QStringLiteral("Versie 101a"), this);
    lblWindowsMap = new QLabel(QStringLiteral("WindowsMap is: ") + m_o.windowsMap, this);
    lblWindowsMap->setObjectName(QStringLiteral("lblWindowsMap"));
    lblWindowsMap->setStyleSheet(QStringLiteral("color: #808080; font-size: 7pt"));
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this);
    onder->addWidget(versie);
    onder->addWidget(lblWindowsMap, 1);
    onder->addWidget(cmdEinde);
    lay->addLayout(onder);

    connect(cmdStarten, &QPushButton::clicked, this, &frmMain::cmdStarten_Click);
    connect(cmdCopyFile, &QPushButton::clicked, this, &frmMain::cmdCopyFile_Click);
    connect(cmdInstallTTF, &QPushButton::clicked, this, &frmMain::cmdInstallTTF_Click);
    connect(cmdVraag, &QPushButton::clicked, this, &frmMain::cmdVraag_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);

    // A fixed size, centred on the screen.
    setFixedSize(sizeHint().expandedTo(QSize(520, 0)));
    if (QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void frmMain::cmdStarten_Click() {
    cmdCopyFile_Click();
    cmdInstallTTF_Click();
    lblResultaat->setText(QStringLiteral("De benodigde bestanden zijn verwerkt.\r\nAls de foutmelding blijft moet u de pc herstarten."));
}

void frmMain::cmdCopyFile_Click() {
    for (QLabel* l : lblStatus) l->clear();
    const QStringList s = KopieerBesturingen(m_o);
    for (size_t k = 0; k < lblStatus.size() && k < static_cast<size_t>(s.size()); ++k) lblStatus[k]->setText(s.at(static_cast<int>(k)));
}

void frmMain::cmdInstallTTF_Click() {
    const QStringList s = InstalleerFonts(m_o);
    for (size_t i = 0; i < lblTTFstatus.size() && i < static_cast<size_t>(s.size()); ++i)
        lblTTFstatus[i]->setText(s.at(static_cast<int>(i)));
}

void frmMain::cmdVraag_Click() {
    m_o.meldingen.bericht(QStringLiteral("Hoe start je als 'Administrator'?\r\n\r\nRechtsklik op de bestandsnaam 'TLMsetupaid.exe' en "
                                         "kies dan 'Als Administrator uitvoeren'\r\n \r\n"),
                          QStringLiteral("TLM"));
}

}  // namespace setupaid
