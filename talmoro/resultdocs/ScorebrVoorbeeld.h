#pragma once
// The frame of the score-slip previews (pairs, individual, top-integral): the title
// "Afdrukvoorbeeld van de scorebriefjes", "Printen ..." with the page range in the print
// dialog, "Terug", the ranking controls in the bottom bar and at most 15 pages shown.
//
//     class frmPrintX : public ScorebrVoorbeeld {
//         frmPrintX(...) : ScorebrVoorbeeld(doc, st, keuze, &hulp, "frmPrintX", true, ouder) {
//             chkToonRank->setEnabled(...);   // the window's own settings
//             Toon();                          // placed, pages counted, page 1 shown
//         }
//         void ZetToonRank(bool aan) override { opties.toonRank = aan; }
//     };

#include "Voorbeeldvenster.h"

class QCheckBox;
class QLabel;
class QPushButton;
class UitslagVensterHulp;

namespace talmoro {
struct Staat;
}

class ScorebrVoorbeeld : public tlm::Voorbeeldvenster {
    Q_OBJECT
public:
    static constexpr int MaxBladen = 15;

    QCheckBox* chkToonRank = nullptr;    // "Toon Rankingpunten"
    QPushButton* cmdRankToel = nullptr;  // "?"
    QLabel* Label2 = nullptr;            // "(Aant stand lijnen n)"
    QPushButton* cmdPrinten = nullptr;   // "Printen ..."
    QPushButton* cmdAnnuleren = nullptr; // "Terug"

    // Asks for the ranking when it is ticked (unticked again when none is chosen) and draws
    // the slips with or without ranking points.
    void chkToonRank_Click();
    // The notes on ranking points.
    void cmdRankToel_Click();

protected:
    // The window `naam` on `doc`; with `rank` the ranking controls, whose dialogs `hulp`
    // gives (without it they do nothing).
    ScorebrVoorbeeld(tlm::Document& doc, talmoro::Staat& st, tlm::Printerkeuze& keuze, UitslagVensterHulp* hulp,
                     const QString& naam, bool rank, QWidget* ouder);
    // After the window's own settings: 12500 twips wide (wider when the bottom bar needs
    // it, so that no control is cut off), the screen height less 500 twips, at the top,
    // centred across; the pages counted (a warning beyond 15) and page 1 shown.
    void Toon();
    // The slips' choice of ranking points.
    virtual void ZetToonRank(bool aan) = 0;
    void ToonAantStandLijnen();

    talmoro::Staat& m_st;
    UitslagVensterHulp* m_hulp;
};
