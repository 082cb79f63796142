#pragma once
// The ranking controls of a score-slip preview's bottom bar: "Toon Rankingpunten", its
// yellow "?" (the notes on ranking points) and the caption "(Aant stand lijnen n)".

#include "Vensterdelen.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

struct RankBalk {
    QCheckBox* chkToonRank;
    QPushButton* cmdRankToel;
    QLabel* Label2;
};

inline RankBalk MaakRankBalk(QWidget* venster, QBoxLayout* balk) {
    RankBalk r{new QCheckBox(QStringLiteral("Toon Rankingpunten"), venster),
               tlm::Knop(QStringLiteral("?"), QStringLiteral("cmdRankToel"), venster, QStringLiteral("yellow")),
               new QLabel(venster)};
    r.chkToonRank->setObjectName(QStringLiteral("chkToonRank"));
    r.Label2->setObjectName(QStringLiteral("Label2"));
    balk->addWidget(r.chkToonRank);
    balk->addWidget(r.cmdRankToel);
    balk->addWidget(r.Label2);
    return r;
}
