#pragma once
// "Voorkomende contracten in een zitting": pick a single or competition session, one line or
// all, and the declarer directions; the page shows the contracts with their results as a
// bar chart with legends, and prints on A4 (landscape when ticked).

#include "modCtrAnalyse.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Paginabeeld;
class Printerkeuze;
}

class frmCtrAnalyse : public QDialog {
    Q_OBJECT
public:
    frmCtrAnalyse(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmCtrAnalyse() override;

    void HaalZittingen_TLM();
    void List1_Click();
    void cmbLijnen_Click();
    void cmdPrinten_Click();
    const modCtrAnalyse::Telling& telling() const { return m_telling; }
    const std::vector<modCtrAnalyse::Zitting>& zittingen() const { return m_zittingen; }
    tlm::Document* document() const { return m_doc.get(); }
    // The page as it goes to paper (A4, landscape when ticked).
    modCtrAnalyse::Pagina papierPagina() const;

    tlm::Paginabeeld* P1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QListWidget* List1 = nullptr;
    QCheckBox* chk1 = nullptr;
    QCheckBox* chk2 = nullptr;
    QComboBox* cmbLijnen = nullptr;
    QCheckBox* chkN = nullptr;
    QCheckBox* chkZ = nullptr;
    QCheckBox* chkO = nullptr;
    QCheckBox* chkW = nullptr;
    QCheckBox* chkA4hor = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void teken();
    modCtrAnalyse::Pagina pagina() const;

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    std::vector<modCtrAnalyse::Zitting> m_zittingen;
    int m_gekozen = -1;   // the item last clicked
    QString m_gemeld;     // the read warning shown for that session
    QString m_gekozenZitting;
    modCtrAnalyse::Telling m_telling;
    bool m_geteld = false;
    std::unique_ptr<tlm::Document> m_doc;
};
