#pragma once
// "Overzicht van de INTERNET-afmeldingen": the notices of the fetched dates on a page that
// scrolls, blocking of rows, the pair check against the board, processing into the board
// and printing per date.

#include "OverzichtTekening.h"
#include "modMeldingen.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tlm { class Document; class Meldingen; class Opnamevlak; class Printerkeuze; }

namespace afmelding {

enum class DatumOptie;

// What the overview needs of its host program.
struct OverzichtOmgeving {
    tlm::Meldingen* meldingen = nullptr;
    AfmeldBord* bord = nullptr;           // the board notices are processed into (may be absent)
    tlm::Printerkeuze* printerkeuze = nullptr;  // the printer dialog; absent: the screen's
    QString ledenSleutels;
    QString clubNaam;
    // Shared with the host: set once notices of any overview were processed.
    int* internetAfmVerwerkt = nullptr;
    // The absence-list editor: notices with federation numbers are shown but not processed,
    // and `lijstMetBondsnummers` tells whether the open list names its players that way.
    bool editor = false;
    std::function<bool()> lijstMetBondsnummers;
    // The page layout of the host program.
    OverzichtTekening::Indeling indeling;
};

class frmToon : public QWidget {
    Q_OBJECT
public:
    frmToon(AfmeldGegevens& g, OverzichtOmgeving omgeving, DatumOptie optie, int schermZoom, QWidget* ouder = nullptr);
    ~frmToon() override;
    // The refresh on the page: tables, rules, drawing, pair check.
    void Vernieuwen();
    void Command1_Click();
    // Processing acts on the notices and the board as they are at the click: the page is
    // drawn anew first (the tables then hold the date shown), and nothing is processed while
    // a notice's pair sits apart on the board or the board holds no rows.
    void cmdVerwerkEafm_Click();
    bool cmdPrinten_Click();
    // What "Printen per speeldag" prints: the dates shown, with the rows and blocks as the
    // page now shows them.
    std::unique_ptr<tlm::Document> PrintDocument();
    double schaal() const { return m_schaal; }
    // Height in mm of the page picture (all date blocks).
    double paginaHoogte() const;
    const tlm::Opnamevlak& opname() const { return *m_opname; }
    const std::vector<Vink>& vinken() const { return m_vinken; }
    QImage Afbeelding(double pxPerMm = 4.0) const;
    // A host's own controls (options, refresh) in the bottom panel, beside the blocking ones.
    void VoegToeAanPaneel(QWidget* w);
    // A host's own page layout (row height, gaps, type size); takes effect at the next refresh.
    void zetIndeling(const OverzichtTekening::Indeling& ind) { m_indeling = ind; }
    const OverzichtTekening::Indeling& indeling() const { return m_indeling; }

private:
    AfmeldGegevens& m_g;
    OverzichtOmgeving m_o;
    OverzichtTekening::Indeling m_indeling;
    double m_schaal = 1;
    int m_overzichtVerwerkt = 0;
    bool m_optieA = false;            // the coming date only: the notices may be processed
    bool m_afwijkendeParen = false;  // the last pair check found a notice whose pair sits apart
    QStringList m_geblokkeerd{QString()};
    std::unique_ptr<tlm::Opnamevlak> m_opname;
    std::vector<Vink> m_vinken;
    class Pagina;
    Pagina* m_pagina = nullptr;
    QScrollArea* m_P0 = nullptr;
    QLineEdit* m_txtUitsluiten = nullptr;
    QCheckBox* m_chkVerberg = nullptr;
    QCheckBox* m_chkParenControle = nullptr;
    QPushButton* m_cmdVerwerkEafm = nullptr;
    QHBoxLayout* m_onder = nullptr;
};

}  // namespace afmelding
