/*
 * Lets the user pick a ranking session and stores the outcome in the shared Staat at the moment of
 * choosing, not on OK. The constructor fills the list and picks the first session itself, so the
 * state may already have changed before the dialog is shown. OK merely closes the dialog, while
 * the cancel button also sets RankCompl to 0. RankVensterHulp builds this dialog and the notes
 * window for the result windows and hands them to toonModaal.
 */
#include "diaRankSpecs.h"

#include "Melding.h"
#include "Staat.h"
#include "diaRekenwijze.h"
#include "modRankSpecs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

diaRankSpecs::diaRankSpecs(talmoro::Staat& staat, QWidget* ouder) : QDialog(ouder), st(staat) {
    setObjectName(QStringLiteral("diaRankSpecs"));
    setWindowTitle(QStringLiteral("Ophalen instellingen van de Ranking-sessie"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());

    auto* kop = new QLabel(QStringLiteral("Tbv juiste berekening Rankingpunten."), this);
    auto* vraag = new QLabel(QStringLiteral("Kies de Ranking-Sessie waar deze zitting deel van uit maakt:"), this);
    cmbSessies = new QComboBox(this);
    cmbSessies->setObjectName(QStringLiteral("cmbSessies"));
    QFont vet = font();
    vet.setBold(true);
    label1 = new QLabel(this);
    label1->setObjectName(QStringLiteral("label1"));
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    for (QLabel* l : {label1, Label6}) {
        l->setFont(vet);
        l->setAlignment(Qt::AlignCenter);
    }
    auto* waarom = new QLabel(QStringLiteral("Waarom?"), this);
    auto* uitleg = new QLabel(QStringLiteral("Bij een zitting met een afwijkend aantal lijnen (meer of minder dan de "
                                             "standaard) worden de Rankingpunten op een andere manier berekend.  "),
                              this);
    uitleg->setWordWrap(true);
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdAnnuleren);
    knoppen->addWidget(cmdOK);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(kop);
    hoofd->addWidget(vraag);
    hoofd->addWidget(cmbSessies);
    hoofd->addWidget(label1);
    hoofd->addWidget(Label6);
    hoofd->addWidget(waarom);
    hoofd->addWidget(uitleg);
    hoofd->addLayout(knoppen);
    // Must follow the filling of the layout, since sizeHint() counts only what has been added by
    // now.
    setFixedSize(440, sizeHint().height());

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // A choice has already put its value in RankCompl, so cancelling has to clear it; callers test
    // RankCompl > 0 afterwards.
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] {
        st.RankCompl = 0;
        reject();
    });
    // activated fires only when the user picks an item, not on setCurrentIndex, so code that sets
    // the index must call cmbSessies_Click itself.
    connect(cmbSessies, &QComboBox::activated, this, [this] { cmbSessies_Click(); });

    for (const QString& s : modRankSpecs::RankingSessies(st)) {
        cmbSessies->addItem(s);
        QCoreApplication::processEvents();
    }
    // Without sessions nothing is chosen and RankCompl keeps the value it had, also after OK.
    if (cmbSessies->count() > 0) {
        cmbSessies->setCurrentIndex(0);
        cmbSessies_Click();
    }
}

// Applies the current session to the state and shows the result. For a session of four lines, a
// ranking with COMPL=3 gives RankCompl 3 and RankAantalLijnen 4, whereas one with COMPL=2 gives
// RankCompl 0 and a warning. Label6 keeps its previous text when the choice brings none.
void diaRankSpecs::cmbSessies_Click() {
    label1->clear();
    const auto k = modRankSpecs::KiesRankingSessie(st, cmbSessies->currentText());
    label1->setText(k.label1);
    if (!k.Label6.isEmpty()) Label6->setText(k.Label6);
    if (!k.waarschuwing.isEmpty()) st.meldingen().waarschuwing(k.waarschuwing);
}

// Inside this class the bare name means the method, so the dialog type needs the leading ::. The
// dialog lives on the stack, so toonModaal must be done with it on return.
void RankVensterHulp::diaRankSpecs(talmoro::Staat& st) {
    ::diaRankSpecs dia(st, m_ouder);
    toonModaal(dia);
}

void RankVensterHulp::diaRankRekenOpm() {
    ::diaRankRekenOpm dia(m_ouder);
    toonModaal(dia);
}
