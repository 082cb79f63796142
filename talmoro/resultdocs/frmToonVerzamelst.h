#pragma once
// The window "Uitslag en Verzamelstaat": the result sheet of the line UitvLijn on a white
// A4 page, with the final view or the scores per round, the best men's, women's or mixed
// pairs, ranking points, printing and the editorial text.
//
//     tlm::SchermPrinterkeuze keuze(this);
//     UitslagVensterHulp hulp;                        // the program's dialogs
//     frmToonVerzamelst venster(st, keuze, hulp, this);
//     venster.exec();
//
// In a result-document run (pdfSoort "Z" or "ZR") the window prints at once on the printer
// given with zetPrinter(), without the printer dialog, and closes itself when it is shown.

#include "VerzamelstaatTekening.h"
#include "frmToonVerzamelstBasis.h"

#include <QString>

class QLabel;
class QPrinter;
class QRadioButton;
class QWidget;
class UitslagVensterHulp;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmToonVerzamelst : public frmToonVerzamelstBasis {
    Q_OBJECT
public:
    frmToonVerzamelst(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, UitslagVensterHulp& hulp,
                      QWidget* ouder = nullptr, const QString& pdfSoort = QString(),
                      QPrinter* printer = nullptr);

    QRadioButton* optUitslag = nullptr;        // "Toon Einduitslag"
    QRadioButton* optVerzamelstaat = nullptr;  // "Toon Scores per Ronde"
    QLabel* Label1 = nullptr;

    // Recomputes the line's result and draws it (on the page, or on the printer while
    // printing).
    void MaakVerzamelstaat();
    void optUitslag_Click();
    void optVerzamelstaat_Click();
    void optSekse_Click();
    void chkToonRank_Click();
    void cmdMaakRedTxt_Click();
    void cmdPrint_Click();

    // The options of the drawing as the controls set them.
    VerzamelstaatTekening::Opties opties() const;
    int tekeningen() const { return m_tekeningen; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString m_pdfSoort;
    int m_printvlag = 0;
    int m_tekeningen = 0;
};
