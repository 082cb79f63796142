#pragma once
// The window "Ranking uitvoerlijsten": the ranking per player or per pair and the two
// championships as A4 pages, printed, as PDF or (per player) as CSV.

#include "modUitvoer.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace tlm {
class Document;
class FunctieDocument;
class Paginabeeld;
class Printerkeuze;
}  // namespace tlm

namespace ranking {

struct RankStaat;

class frmUitvoer : public QWidget {
    Q_OBJECT
public:
    frmUitvoer(RankStaat& st, int soort, QWidget* ouder = nullptr);
    ~frmUitvoer() override;
    // The first list: the championships ask their sessions first (and stay empty when none
    // are chosen); the rankings build at once.
    void Form_Load();
    void cmdCriteria_Click();
    void cmbMinstens_Click();
    void cmbMagVerval_Click();
    void cmbControle_Click();
    void cmdBereken_Click();
    void cmdPrintText1_Click();
    void cmdSluitText1_Click();
    void ToonToelichting(const QString& tekst);
    // The explanation as "Print" prints it.
    std::unique_ptr<tlm::Document> AfdrukToelichting() const;
    // Builds the list of the kind and shows page 1; false when there is nothing to show.
    [[nodiscard]] bool MaakUitvoerLijst();
    // The ranking per pair: the fixed pairs, or after a question all member pairs played;
    // false (said) when the pair file does not read whole.
    bool KiesParen();
    void Tekenen();
    void cmdPrint_Click();
    void cmdMaakPdf_Click();
    const modUitvoer::Uitvoer& uitvoer() const { return m_u; }
    tlm::FunctieDocument& document() { return *m_doc; }

    // The PDF file name when the PDF printer of the club is not Win2PDF (a test sets its own).
    std::function<QString(const QString& voorstel)> KiesPdfNaam;
    tlm::Printerkeuze* printerkeuze = nullptr;

    tlm::Paginabeeld* P1;
    QScrollBar* Bladscroll;
    QLabel *txtBlad, *txtAantPages, *Label6, *Label2;
    QCheckBox *chk5decim, *chkKleur, *chkPMkolTonen;
    QPushButton *cmdPrint, *cmdMaakPdf, *cmdMaakCSV, *cmdEinde;
    QGroupBox *Frame1, *Frame2;
    QLabel *Label7, *Label3, *Label4, *Label5;
    QComboBox *cmbMinstens, *cmbMagVerval, *cmbControle;
    QPushButton *cmdCriteria, *cmdBereken, *cmdPrintText1, *cmdSluitText1;
    QPlainTextEdit* Text1;
    int ControleKeus = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void ZetKnoppen(bool aan);
    void BlokkeerKnoppen();
    void ZetPdfTip();
    RankStaat& m_st;
    int m_soort;
    modUitvoer::Uitvoer m_u;
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    bool m_bezig = false;
    QString m_paren;
};

}  // namespace ranking
