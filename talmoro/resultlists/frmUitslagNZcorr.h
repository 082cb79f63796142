#pragma once
// "Corrigeer paar voor de juiste club": in a match between two clubs the pairs of club X
// play on odd numbers, those of club Y on even ones. Here the user marks the pairs that
// were seated on the other club's number; each change moves the pair to the other group
// of the result window at once. The changes live in that window's memory only.
//
//     frmUitslagNZcorr venster(st, percZit, clubIndeling, lijst, resultaatvenster);
//     venster.exec();

#include "modUitslagNZ.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

class frmUitslagNZcorr : public QDialog {
    Q_OBJECT
public:
    frmUitslagNZcorr(const talmoro::Staat& st, const talmoro::TekstTabel& percZit, QStringList& clubIndeling,
                     modUitslagNZ::Sorteerlijst& lijst, QWidget* ouder = nullptr);

    // The click of the club X box of row i (from 1).
    void chkX_Click(int i);

    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QScrollArea* P0 = nullptr;
    QWidget* P1 = nullptr;
    // Per row i (1..n) its controls; index 0 is unused.
    std::vector<QLabel*> lbl1;
    std::vector<QCheckBox*> chkX;
    std::vector<QCheckBox*> chkY;
    std::vector<QLabel*> lblN;
    QPushButton* cmdTerug = nullptr;
    int BezigMetVullen = 0;

    // The coloured bands of the panel, in pixels: a yellow band with "Lijn X" at each new
    // line, a cyan shade behind every odd row of the whole list.
    struct Band {
        int y = 0;
        int hoogte = 0;
        QString lijn;   // "Lijn A" for a line band, empty for a shaded row
    };
    const std::vector<Band>& banden() const { return m_banden; }

private:
    void VulPaarnrs();
    void ZetVinkjes();

    const talmoro::Staat& m_st;
    const talmoro::TekstTabel& m_percZit;
    QStringList& m_clubIndeling;
    modUitslagNZ::Sorteerlijst& m_lijst;
    std::vector<Band> m_banden;
};
