#pragma once
// "Ontmoetingstabellen": the meetings table of one line over the chosen sessions on an A4
// page (grown beyond 40 pairs), with the colour marks of pairs that met three times or more,
// and its print.

#include "AnalyseKader.h"
#include "modOntmoetingen.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;

class frmOntmoetingen : public analyses::Voorbeeldkader {
    Q_OBJECT
public:
    frmOntmoetingen(talmoro::Staat& st, tlm::Printerkeuze& keuze, const std::vector<modOntmoetingen::Item>& gekozen,
                    int lijn, QWidget* ouder = nullptr);

    void chkKleur_Click();
    void cmdPrinten_Click();
    const modOntmoetingen::Uitkomst& uitkomst() const { return m_u; }
    const modOntmoetingen::Opmaak& opmaak() const { return m_o; }
    tlm::Document* document() const { return Voorbeeldkader::document(); }

    QCheckBox* chkKleur = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;
    QGroupBox* frameAfdrukv = nullptr;
    QScrollBar* Bladscroll = nullptr;
    QLabel* txtBlad = nullptr;
    QLabel* txtAantPages = nullptr;

private:
    void toon();

    modOntmoetingen::Uitkomst m_u;
    modOntmoetingen::Opmaak m_o;
};
