#pragma once
// The output-list windows ("Uitvoerlijsten - Lijnkampioenen" and "Uitvoerlijsten -
// Clubkampioenen (alle lijnen)"): the per-line list and the list over all
// lines, each a preview with print, "PDF maken ...", "MaakCSV" and "MaakHTML"; and the help window.
#include <QWidget>
#include <memory>

class QCheckBox;
class QPushButton;
class QTextEdit;

namespace tlm {
class Printerkeuze;
class Voorbeeldvenster;
class Document;
}  // namespace tlm

namespace primavo {

struct Staat;

class frmPrinten {
public:
    frmPrinten(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder);
    ~frmPrinten();
    // Counts the pages (warning above the limit) and shows page 1.
    void Openen();
    void cmdMaakCSV_Click();
    void cmdMaakHtml_Click();
    void close();
    tlm::Voorbeeldvenster* venster;
    QPushButton* cmdMaakCSV;
    QPushButton* cmdMaakHtml;
    QPushButton* cmdPDF;   // "PDF maken ...": the list as a PDF file, also without a printer
private:
    Staat& m_st;
    std::unique_ptr<tlm::Document> m_doc;
};

class frmPrintenTI {
public:
    frmPrintenTI(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder);
    ~frmPrintenTI();
    void Openen();
    void cmdMaakCSV_Click();
    void cmdMaakHtml_Click();
    void cmdBewaren_Click();
    void chkToonLijn_Click();
    void chkToonAantZit_Click();
    void close();
    tlm::Voorbeeldvenster* venster;
    QPushButton* cmdMaakCSV;
    QPushButton* cmdMaakHtml;
    QPushButton* cmdBewaren;
    QPushButton* cmdPDF;   // "PDF maken ..."
    QCheckBox* chkToonAantZit;
    QCheckBox* chkToonLijn;
private:
    Staat& m_st;
    std::unique_ptr<tlm::Document> m_doc;
    bool m_openen = false;
};

class frmToelichting : public QWidget {
public:
    explicit frmToelichting(QWidget* ouder);
    QTextEdit* Text1;
};

}  // namespace primavo
