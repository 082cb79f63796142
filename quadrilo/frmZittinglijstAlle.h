#pragma once
// "Zittingdeelnemers": the session participant list in the suite's preview window (A4
// portrait, at most 32 pages), printed whole with "Printen ...".
#include "modZitlijst.h"

#include <memory>

class QPushButton;
class QWidget;

namespace tlm {
class FunctieDocument;
class Printerkeuze;
class Voorbeeldvenster;
}  // namespace tlm

namespace quadrilo {

class frmZittinglijstAlle {
public:
    frmZittinglijstAlle(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmZittinglijstAlle();

    tlm::Voorbeeldvenster& venster() { return *m_venster; }
    const modZitlijst::Zitlijst& zitlijst() const { return m_zitlijst; }
    int AantalBladen() const { return m_bladen; }
    int exec();

    QPushButton* cmdPDF = nullptr;   // "PDF maken ..."

private:
    Staat& m_st;
    modZitlijst::Zitlijst m_zitlijst;
    int m_bladen = 0;
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    std::unique_ptr<tlm::Voorbeeldvenster> m_venster;
};

}  // namespace quadrilo
