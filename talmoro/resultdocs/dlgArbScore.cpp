/*
 * Builds a modal dialog in which each side, NZ and OW, gets one percentage, and turns the pair
 * into the text left in ArbScoreKeuze. The constructor makes the widgets first and then calls
 * Form_Load, which reads the current split and preselects the matching buttons. A share outside
 * the three fixed options goes through ZetEigen to an extra button, with its number kept in a
 * member. OK reads both sides back through GekozenAandeel; the caller takes the result from
 * ArbScoreKeuze, where empty means no choice.
 */
#include "dlgArbScore.h"

#include "ArbScoreOpties.h"
#include "Arbitraal.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace {

using ArbScoreOpties::kAandelen;

// The side's fourth option shows the current split's share `aandeel` chosen when it is none of
// the three options (100 %, 0 %, 70 %: a director's score the dialog does not offer), so that
// OK keeps it; it hides otherwise.
void ZetEigen(QRadioButton* eigen, std::optional<int> aandeel, int& onthouden) {
    const std::optional<int> getoond = ArbScoreOpties::EigenAandeel(aandeel);
    const bool tonen = getoond.has_value();
    // Kept as a number so that OK need not parse the button's text; 0 stands in while the button
    // is hidden.
    onthouden = getoond.value_or(0);
    eigen->setText(tonen ? QString::number(*getoond) + u'%' : QString());
    eigen->setVisible(tonen);
    // Hiding does not uncheck a button, so this relies on the caller having checked a fixed option
    // first, which clears an earlier own share.
    if (tonen) eigen->setChecked(true);
}

// The share of the option a side has chosen (one always is: the options of a side exclude
// each other).
int GekozenAandeel(const std::array<QRadioButton*, 3>& knoppen, const QRadioButton* eigen, int eigenAandeel) {
    // With 70 as own share and its button checked this starts at 70, and no fixed button replaces
    // it.
    int aandeel = eigen->isChecked() ? eigenAandeel : 0;
    for (int i = 0; i < 3; ++i)
        if (knoppen[i]->isChecked()) aandeel = kAandelen[i];
    return aandeel;
}

// Creates one side's box and hands its buttons back through knoppen and eigen; Qt's parent chain
// owns them all. Radio buttons exclude each other per parent, so a separate box for each side
// keeps the NZ and OW choices independent.
QGroupBox* MaakKant(const QString& titel, const QString& naam, std::array<QRadioButton*, 3>& knoppen,
                    QRadioButton*& eigen, QWidget* ouder) {
    auto* kader = new QGroupBox(titel, ouder);
    QFont f = kader->font();
    f.setBold(true);
    f.setPointSize(12);
    kader->setFont(f);
    auto* lay = new QVBoxLayout(kader);
    for (int i = 0; i < 3; ++i) {
        knoppen[i] = new QRadioButton(QString::number(kAandelen[i]) + u'%', kader);
        knoppen[i]->setObjectName(naam + u'_' + QString::number(i));
        // The box's bold 12 point font is inherited by its children, so each button is set back to
        // normal weight and the application's size.
        QFont kf = knoppen[i]->font();
        kf.setBold(false);
        kf.setPointSize(QApplication::font().pointSize());
        knoppen[i]->setFont(kf);
        lay->addWidget(knoppen[i]);
    }
    eigen = new QRadioButton(kader);
    eigen->setObjectName(naam + QStringLiteral("_3"));
    eigen->setFont(knoppen[0]->font());
    // Hidden explicitly, so that showing the dialog does not reveal it; ZetEigen decides later.
    eigen->setVisible(false);
    lay->addWidget(eigen);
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
    // The selector matches on the object name set just above, which keeps the blue off the nested
    // side boxes.
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { color: blue; font-weight: bold; }"));
    auto* kanten = new QHBoxLayout(Frame1);
    FrameNZ = MaakKant(QStringLiteral("NZ-score"), QStringLiteral("optASnz"), optASnz, optASnzEigen, Frame1);
    FrameNZ->setObjectName(QStringLiteral("FrameNZ"));
    FrameOW = MaakKant(QStringLiteral("OW-score"), QStringLiteral("optASow"), optASow, optASowEigen, Frame1);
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
    // The dialog follows its size hint, so it makes room when a fourth option is visible, and the
    // user cannot resize it.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKButton, &QPushButton::clicked, this, &dlgArbScore::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &dlgArbScore::CancelButton_Click);
    // Must come last, as it checks buttons that have to exist by now.
    Form_Load(huidigeKleur);
}

void dlgArbScore::Form_Load(const QString& huidigeKleur) {
    if (QWidget* w = parentWidget()) setWindowIcon(w->window()->windowIcon());
    // Escape and the window's close button bypass CancelButton_Click, so the result has to be
    // empty from the start.
    ArbScoreKeuze.clear();
    optASnz[1]->setChecked(true);
    optASow[1]->setChecked(true);
    // The shares of the split the box holds, in any form the contracts file has ("60-40",
    // "NZ60OW40", "100-0", "NZ0OW100"); a share the three options do not hold shows as the
    // side's fourth option. Without a split both sides show 50 %.
    const auto score = tlm::LeesArbitraleScore(huidigeKleur);
    // -1 leaves the 50 % default in place. For "60-40" nz becomes 2 and ow 0, the indexes of 60 %
    // and 40 %.
    const int nz = score ? ArbScoreOpties::KeuzeVan(score->nz) : -1;
    const int ow = score ? ArbScoreOpties::KeuzeVan(score->ow) : -1;
    if (nz >= 0) optASnz[nz]->setChecked(true);
    if (ow >= 0) optASow[ow]->setChecked(true);
    // Runs after the defaults, because checking the own share has to take the choice away from 50
    // %. For "70-30" both sides end on their fourth button, with 70 and 30 remembered.
    ZetEigen(optASnzEigen, score ? std::optional<int>(score->nz) : std::nullopt, m_eigenNZ);
    ZetEigen(optASowEigen, score ? std::optional<int>(score->ow) : std::nullopt, m_eigenOW);
}

void dlgArbScore::OKButton_Click() {
    // NZ goes first, then OW. The sides are read separately and need not add up to 100: 60 on both
    // is passed on as chosen. The text is set before accept() ends the dialog.
    ArbScoreKeuze = tlm::ArbitraleSplitsTekst({GekozenAandeel(optASnz, optASnzEigen, m_eigenNZ),
                                               GekozenAandeel(optASow, optASowEigen, m_eigenOW)},
                                              tlm::ArbitraleVorm::Kort);
    accept();
}

void dlgArbScore::CancelButton_Click() {
    ArbScoreKeuze.clear();
    reject();
}
