#pragma once
// Two windows with fixed explanations on a light yellow background: "Wijze van berekening"
// (how session and competition results are computed, with "OK") and
// "Opmerking over berekening van deze Ranking-punten" (no button).

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class diaRekenwijze : public QDialog {
    Q_OBJECT
public:
    explicit diaRekenwijze(QWidget* ouder = nullptr);
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdOK = nullptr;
};

class diaRankRekenOpm : public QDialog {
    Q_OBJECT
public:
    explicit diaRankRekenOpm(QWidget* ouder = nullptr);
    QPlainTextEdit* Text1 = nullptr;
};
