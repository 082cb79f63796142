#include "dlgArbScore.h"

#include "Arbitraal.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kPercentages[3] = {"40", "50", "60"};

int KeuzeVan(int aandeel) {
    for (int i = 0; i < 3; ++i)
        if (QString::number(aandeel) == QLatin1String(kPercentages[i])) return i;
    return -1;
}

QGroupBox* MaakKant(const QString& titel, const QString& naam, std::array<QRadioButton*, 3>& knoppen,
                    QWidget* ouder) {
    auto* kader = new QGroupBox(titel, ouder);
    QFont f = kader->font();
    f.setBold(true);
    f.setPointSize(12);
    kader->setFont(f);
    auto* lay = new QVBoxLayout(kader);
    for (int i = 0; i < 3; ++i) {
        knoppen[i] = new QRadioButton(QString::fromLatin1(kPercentages[i]) + u'%', kader);
        knoppen[i]->setObjectName(naam + u'_' + QString::number(i));
        QFont kf = knoppen[i]->font();
        kf.setBold(false);
        kf.setPointSize(QApplication::font().pointSize());
        knoppen[i]->setFont(kf);
        lay->addWidget(knoppen[i]);
    }
    return kader;
}

}  // namespace

dlgArbScore::dlgArbScore(const QString& huidigeKleur, QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("dlgArbScore"));
    setWindowTitle(QStringLiteral("Ingeven Arbitrale scores"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);

    Frame1 = new QGroupBox(QStringLiteral("Ingeven arbitrale score"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { color: blue; font-weight: bold; }"));
    auto* kanten = new QHBoxLayout(Frame1);
    FrameNZ = MaakKant(QStringLiteral("NZ-score"), QStringLiteral("optASnz"), optASnz, Frame1);
    FrameNZ->setObjectName(QStringLiteral("FrameNZ"));
    FrameOW = MaakKant(QStringLiteral("OW-score"), QStringLiteral("optASow"), optASow, Frame1);
    FrameOW->setObjectName(QStringLiteral("FrameOW"));
    kanten->addWidget(FrameNZ);
    kanten->addWidget(FrameOW);

    CancelButton = new QPushButton(QStringLiteral("Annuleren"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    OKButton->setDefault(true);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(CancelButton);
    knoppen->addWidget(OKButton);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Frame1);
    lay->addLayout(knoppen);
    lay->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKButton, &QPushButton::clicked, this, &dlgArbScore::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &dlgArbScore::CancelButton_Click);
    Form_Load(huidigeKleur);
}

void dlgArbScore::Form_Load(const QString& huidigeKleur) {
    if (QWidget* w = parentWidget()) setWindowIcon(w->window()->windowIcon());
    ArbScoreKeuze.clear();
    optASnz[1]->setChecked(true);
    optASow[1]->setChecked(true);
    // The shares of the split the box holds, in any form the contracts file has ("60-40",
    // "NZ60OW40"); a share the dialog does not offer leaves 50 %.
    const auto score = tlm::LeesArbitraleScore(huidigeKleur);
    const int nz = score ? KeuzeVan(score->nz) : -1;
    const int ow = score ? KeuzeVan(score->ow) : -1;
    if (nz >= 0) optASnz[nz]->setChecked(true);
    if (ow >= 0) optASow[ow]->setChecked(true);
}

void dlgArbScore::OKButton_Click() {
    QString keuze;
    for (int i = 0; i < 3; ++i)
        if (optASnz[i]->isChecked()) keuze = QString::fromLatin1(kPercentages[i]) + u'-';
    for (int i = 0; i < 3; ++i)
        if (optASow[i]->isChecked()) keuze += QString::fromLatin1(kPercentages[i]);
    ArbScoreKeuze = keuze;
    accept();
}

void dlgArbScore::CancelButton_Click() {
    ArbScoreKeuze.clear();
    reject();
}
