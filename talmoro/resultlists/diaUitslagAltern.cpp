/*
 * Builds a small dialog in its constructor and lets two buttons write their outcome to the shared
 * state before they close it. The caller reads the result from that state after exec() and not
 * from the dialog.
 */
#include "diaUitslagAltern.h"

#include "Staat.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

diaUitslagAltern::diaUitslagAltern(talmoro::Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaUitslagAltern"));
    setWindowTitle(QStringLiteral("Alternatieve uitslag-opties"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (ouder) setWindowIcon(ouder->windowIcon());
    auto* laag = new QVBoxLayout(this);
    // Widgets made without a parent are adopted by the dialog once their layouts are attached to
    // it, so Qt deletes them with it.
    auto* frame = new QGroupBox(QStringLiteral("Opties voor:"));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* f = new QVBoxLayout(frame);
    Label1 = new QLabel(QStringLiteral("Voor deze optie is het nodig dat (in de ledenadministratie) de leden van elke "
                                       "club worden ingevoerd in een eigen ledengroep.") +
                        QStringLiteral("\r\n") + QStringLiteral("Op die manier ligt vast welke leden bij welke club horen."));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    f->addWidget(Label1);
    auto* regel = new QLabel(QStringLiteral("Berekening van gemiddelde % van een aantal beste paren per club."));
    regel->setObjectName(QStringLiteral("Label2"));
    regel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    regel->setWordWrap(true);
    f->addWidget(regel);
    auto* keuze = new QHBoxLayout;
    keuze->addWidget(new QLabel(QStringLiteral("Aantal beste paren per club:")));
    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (int i = 1; i <= 10; ++i) Combo1->addItem(QString::number(i));
    // Indexes count from 0, so index 2 selects the third entry, the number 3.
    Combo1->setCurrentIndex(2);
    keuze->addWidget(Combo1);
    keuze->addStretch();
    OKButton = new QPushButton(QStringLiteral("Bereken"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    keuze->addWidget(OKButton);
    f->addLayout(keuze);
    laag->addWidget(frame);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"));
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    onder->addWidget(cmdAnnuleren);
    laag->addLayout(onder);
    // Without this Qt would let Enter press one of these buttons, and so change the state unasked.
    for (QPushButton* k : {OKButton, cmdAnnuleren}) k->setAutoDefault(false);

    // The number is stored before accept(), so it is there when exec() returns. The entries are
    // the texts 1 to 10, so toInt() always finds a number.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        m_st.AantalBesteParenPerClub = Combo1->currentText().toInt();
        accept();
    });
    // The zero is written only here. Escape goes straight to reject() and leaves the earlier
    // number standing.
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] {
        m_st.AantalBesteParenPerClub = 0;
        reject();
    });
    setFixedWidth(460);
}
