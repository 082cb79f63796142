#pragma once
// "Afdrukvoorbeeld van de scorebriefjes" of one line of a pair session (frmPrintScorebr)
// or an individual session (frmPrintScorebr_INDIV): on opening the contracts are read and
// every board of the line scored; the preview offers at most 15 pages, a print covers the
// pages chosen in the printer dialog (all by default).
//
//     Scorebriefjes::Keuzes k{scorebriefjes.opties(), scorebriefjes.opt7ro->isChecked()};
//     frmPrintScorebr venster(st, lijn, k, keuze, hulp, this);
//     venster.exec();

#include "Scorebriefjes.h"
#include "Voorbeeldvenster.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class UitslagVensterHulp;

namespace talmoro {
struct Staat;
}

// What the slips draw from, made before the preview (its base) is built.
struct ScorebrBron {
    ScorebrBron(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k, bool indiv);
    talmoro::Staat& st;
    Scorebriefjes::Briefjes briefjes;
    tlm::FunctieDocument doc;
};

class frmPrintScorebr : public tlm::Voorbeeldvenster {
    Q_OBJECT
public:
    static constexpr int MaxBladen = 15;

    // `hulp` gives the ranking dialogs; without it the rank-point controls stay hidden.
    frmPrintScorebr(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k, tlm::Printerkeuze& keuze,
                    UitslagVensterHulp* hulp, QWidget* ouder = nullptr);
    ~frmPrintScorebr() override;

    QCheckBox* chkToonRank = nullptr;    // "Toon Rankingpunten"
    QPushButton* cmdRankToel = nullptr;  // "?"
    QLabel* Label2 = nullptr;            // "(Aant stand lijnen n)"
    QPushButton* cmdPrinten = nullptr;   // "Printen ..."
    QPushButton* cmdAnnuleren = nullptr; // "Terug"

    void chkToonRank_Click();
    const Scorebriefjes::Briefjes& briefjes() const { return m_bron->briefjes; }
    tlm::Document& document() { return m_bron->doc; }

protected:
    frmPrintScorebr(std::unique_ptr<ScorebrBron> bron, tlm::Printerkeuze& keuze, UitslagVensterHulp* hulp,
                    QWidget* ouder);

private:
    void ToonAantStandLijnen();
    std::unique_ptr<ScorebrBron> m_bron;
    UitslagVensterHulp* m_hulp;
};

class frmPrintScorebr_INDIV : public frmPrintScorebr {
    Q_OBJECT
public:
    frmPrintScorebr_INDIV(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k, tlm::Printerkeuze& keuze,
                          QWidget* ouder = nullptr);
};
