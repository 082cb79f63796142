/*
 * Shows two fixed texts from modRankSpecs, each in its own dialog around a read-only text box made
 * by the same helper. Neither dialog reads or changes any session state. The first closes with OK
 * as accepted; the second has no button and is closed through the window itself.
 */
#include "diaRekenwijze.h"

#include "modRankSpecs.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box is owned by ouder, which deletes it. Line ends are converted on a copy of the text, so
// "a\r\nb" goes in as "a\nb". The size is fractional because one caller asks for 9.75 points.
QPlainTextEdit* RekenwijzeUitlegVak(QWidget* ouder, const QString& tekst, double punten) {
    auto* t = new QPlainTextEdit(ouder);
    t->setObjectName(QStringLiteral("Text1"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punten);
    t->setFont(f);
    t->setReadOnly(true);
    t->setStyleSheet(QStringLiteral("background-color: #ffffe0;"));
    t->setPlainText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return t;
}

}  // namespace

diaRekenwijze::diaRekenwijze(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("diaRekenwijze"));
    setWindowTitle(QStringLiteral("Wijze van berekening"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    Text1 = RekenwijzeUitlegVak(this, modRankSpecs::RekenwijzeTekst(), 9.75);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdOK);
    // At 96 dots per inch 100 twips is 100 / 1440 * 96 = 6.7, rounded to 7 pixels.
    knoppen->setContentsMargins(0, 0, 7, 7);  // 100 twips from the edges
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(7);
    // Stretch 1 gives the text box all extra height when the window grows; the button row keeps
    // its own.
    l->addWidget(Text1, 1);
    l->addLayout(knoppen);
    resize(720, 520);
}

diaRankRekenOpm::diaRankRekenOpm(QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("diaRankRekenOpm"));
    setWindowTitle(QStringLiteral("Opmerking over berekening van deze Ranking-punten"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    Text1 = RekenwijzeUitlegVak(this, modRankSpecs::RankRekenOpmTekst(), 9);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Text1);
    resize(760, 430);
}
