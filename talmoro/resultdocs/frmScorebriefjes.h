#pragma once
// The window "Printen van scorebriefjes": the line and what the slips show, and from
// here the slips are shown, printed or made into PDF files (one per line).
//
//     ScorebriefjesVensters vensters;        // the program's slip forms and PDF run
//     frmScorebriefjes venster(st, vensters, this);
//     venster.exec();
//
// The slip forms read the options through opties() and cmbLijn.

#include "ScorebriefTI.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}

class frmScorebriefjes;

// What the window opens or starts. The defaults: the top-integral slips in their own
// window; the other slip forms and the PDF run do nothing until the program gives them.
class ScorebriefjesVensters {
public:
    virtual ~ScorebriefjesVensters() = default;
    virtual void toonScorebrTI(talmoro::Staat& st, const ScorebriefTI::Opties& opties, QWidget* ouder);
    // The pair slips form; `verborgen` in a batch run (loaded without being shown).
    virtual void toonScorebrParen(frmScorebriefjes& venster, bool verborgen) { (void)venster; (void)verborgen; }
    virtual void toonScorebrIndiv(frmScorebriefjes& venster) { (void)venster; }
    // The PDF run over the lines of cmbLijn, PDFsoort "C" or "CR"; the default runs it with
    // the slips this library draws (modPdfUitvoer::ScorebriefBronnen).
    virtual void MaakPDFs(frmScorebriefjes& venster, const QString& PDFsoort);
    // The main window's line list is disabled while the window is open.
    virtual void zetLijnlijstAan(bool aan) { (void)aan; }
};

class frmScorebriefjes : public QDialog {
    Q_OBJECT
public:
    frmScorebriefjes(talmoro::Staat& st, ScorebriefjesVensters& vensters, QWidget* ouder = nullptr);
    ~frmScorebriefjes() override;

    QLabel* lblLijn = nullptr;             // "Lijn:"
    QComboBox* cmbLijn = nullptr;
    QCheckBox* chkZitPerc = nullptr;
    QCheckBox* chkZitRang = nullptr;
    QCheckBox* chkNamenTja = nullptr;
    QCheckBox* chkSymbJa = nullptr;
    QLineEdit* txtOpm1 = nullptr;
    QGroupBox* FrameRonden = nullptr;      // "Max aantal ronden printen"
    QRadioButton* opt7ro = nullptr;
    QRadioButton* opt10ro = nullptr;
    QLabel* Label12 = nullptr;             // "Topintegraal"
    QGroupBox* FrameAttentie = nullptr;    // "Attentie!"
    QPushButton* cmdAfdruk = nullptr;
    QPushButton* cmdMaakPDF_C = nullptr;   // "pdf"
    QPushButton* cmdMaakPDF_CR = nullptr;  // "pdf+R"
    QPushButton* cmdEinde = nullptr;

    talmoro::Staat& staat() { return m_st; }
    // The entries of cmbLijn.
    QStringList lijnen() const;
    // The line chosen (its letter code - 64); 0 when the list is empty.
    int gekozenLijn() const;
    // The options as the slip forms read them.
    ScorebriefTI::Opties opties() const;

    void cmbLijn_Click();
    void cmdAfdruk_Click();
    void cmdMaakPDF_C_Click();
    void cmdMaakPDF_CR_Click();
    void cmdEinde_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    talmoro::Staat& m_st;
    ScorebriefjesVensters& m_vensters;
    bool m_gesloten = false;
};
