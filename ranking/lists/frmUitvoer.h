#pragma once
// The window "Ranking uitvoerlijsten": the ranking per player as A4 pages, printed, as PDF
// or as CSV.

#include "modUitvoer.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace tlm {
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
    // Builds the list of the kind and shows page 1; false when there is nothing to show.
    bool MaakUitvoerLijst();
    // The ranking per pair: the fixed pairs, or after a question all member pairs played.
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

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void ZetKnoppen(bool aan);
    RankStaat& m_st;
    int m_soort;
    modUitvoer::Uitvoer m_u;
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    bool m_bezig = false;
    QString m_paren;
};

}  // namespace ranking
