#pragma once
// The window "Promotie/degradatie doorvoeren": the final standing of the active round with
// the pairs that go up ("_P_") and down ("_D_") marked per line, the new division of the
// pairs over the lines of the next round and, on "Akkoord", that round's line table and
// pairs file.
//
//     frmPromUitv venster(st, ouder);
//     venster.exec();

#include "modPromotie.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
namespace talmoro {
struct Staat;
}

class frmPromUitv : public QDialog {
    Q_OBJECT
public:
    explicit frmPromUitv(talmoro::Staat& st, QWidget* ouder = nullptr);

    QListWidget* lst1 = nullptr;       // the standing of the round
    QPlainTextEdit* Text1 = nullptr;   // promotions and relegations per line
    QListWidget* lstSortC = nullptr;   // the new division
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QPushButton* cmdAkkoord = nullptr;
    QPushButton* cmdEinde = nullptr;

    void ToonEindstand();
    void cmdSorteer_Click();
    bool cmdAkkoord_Click();

    const modPromotie::Eindstand& eindstand() const { return m_eind; }
    const std::vector<modPromotie::NieuwRegel>& indeling() const { return m_indeling; }

private:
    talmoro::Staat& m_st;
    modPromotie::Eindstand m_eind;
    std::vector<modPromotie::NieuwRegel> m_indeling;
};
