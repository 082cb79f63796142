#pragma once
// The window "Afdrukvoorbeeld van de scorebriefjes" of a top-integral session: on opening
// it scores every board over the group, builds the round list and lays the slips out;
// the preview offers at most 15 pages, printing prints all (or the pages chosen).
//
//     ScorebriefTI::Opties opties = scorebriefjes.opties();   // the slip options window
//     frmPrintScorebr_TI venster(st, opties, keuze, hulp, this);
//     venster.exec();

#include "ScorebrVoorbeeld.h"
#include "ScorebriefTI.h"

#include <memory>

class UitslagVensterHulp;

namespace talmoro {
struct Staat;
}

// Holds what the slips draw from, made before the preview (its base) is built.
struct ScorebrTIBron {
    ScorebrTIBron(talmoro::Staat& st, const ScorebriefTI::Opties& opties);
    talmoro::Staat& st;
    ScorebriefTI::Opties opties;
    ScorebriefTI::Gegevens gegevens;
    ScorebriefTI::Indeling indeling;
    tlm::FunctieDocument doc;
};

class frmPrintScorebr_TI : public ScorebrVoorbeeld {
    Q_OBJECT
public:
    frmPrintScorebr_TI(talmoro::Staat& st, const ScorebriefTI::Opties& opties, tlm::Printerkeuze& keuze,
                       UitslagVensterHulp& hulp, QWidget* ouder = nullptr);
    ~frmPrintScorebr_TI() override;

    const ScorebriefTI::Indeling& indeling() const { return m_bron->indeling; }
    const ScorebriefTI::Gegevens& gegevens() const { return m_bron->gegevens; }
    tlm::Document& document() { return m_bron->doc; }

protected:
    void ZetToonRank(bool aan) override { m_bron->opties.toonRank = aan; }

private:
    frmPrintScorebr_TI(std::unique_ptr<ScorebrTIBron> bron, tlm::Printerkeuze& keuze, UitslagVensterHulp& hulp,
                       QWidget* ouder);
    std::unique_ptr<ScorebrTIBron> m_bron;
};
