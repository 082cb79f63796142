#pragma once
// "Afdrukvoorbeeld van de scorebriefjes" of one line of a pair session (frmPrintScorebr)
// or an individual session (frmPrintScorebr_INDIV): on opening the contracts are read and
// every board of the line scored; the preview offers at most 15 pages, a print covers the
// pages chosen in the printer dialog (all by default).
//
//     Scorebriefjes::Keuzes k{scorebriefjes.opties(), scorebriefjes.opt7ro->isChecked()};
//     frmPrintScorebr venster(st, lijn, k, keuze, hulp, this);
//     venster.exec();

#include "ScorebrVoorbeeld.h"
#include "Scorebriefjes.h"

#include <memory>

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

class frmPrintScorebr : public ScorebrVoorbeeld {
    Q_OBJECT
public:
    // `hulp` gives the ranking dialogs; without it the rank-point controls stay hidden.
    frmPrintScorebr(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k, tlm::Printerkeuze& keuze,
                    UitslagVensterHulp* hulp, QWidget* ouder = nullptr);
    ~frmPrintScorebr() override;

    const Scorebriefjes::Briefjes& briefjes() const { return m_bron->briefjes; }
    tlm::Document& document() { return m_bron->doc; }

protected:
    frmPrintScorebr(std::unique_ptr<ScorebrBron> bron, tlm::Printerkeuze& keuze, UitslagVensterHulp* hulp,
                    QWidget* ouder);
    void ZetToonRank(bool aan) override { m_bron->briefjes.keuzes.opties.toonRank = aan; }

private:
    std::unique_ptr<ScorebrBron> m_bron;
};

class frmPrintScorebr_INDIV : public frmPrintScorebr {
    Q_OBJECT
public:
    frmPrintScorebr_INDIV(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k, tlm::Printerkeuze& keuze,
                          QWidget* ouder = nullptr);
};
