#pragma once
// The preview frame of the deal prints: one page at a time on a page picture, the page
// selector ("Pagina:", the page shown, "Totaal: n"), a click on the page that toggles between
// real size and the whole page height, and "Print ...." that prints every board in copies,
// each copy a print job of its own. The copies come from the list "Print-exemplaren:" when
// the window has one, else from the printer dialog.
//
//     tlm::Spelbladvenster v(voorbeeld, [&] { return MaakPrintdocument(); }, keuze, true, this);
//     v.setWindowTitle("Afdrukvoorbeeld spelverdeling");
//     v.exec();

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tlm {

class Document;
class Meldingen;
class Paginabeeld;
class Printerkeuze;

class Spelbladvenster : public QDialog {
public:
    using Printdocument = std::function<std::unique_ptr<Document>()>;
    // `voorbeeld` draws a page for the screen; `print` makes the document of the print run.
    Spelbladvenster(Document& voorbeeld, Printdocument print, Printerkeuze& keuze, bool exemplarenLijst,
                    QWidget* ouder = nullptr);
    ~Spelbladvenster() override;

    // Where a failed print is reported (a cancelled dialog is not reported).
    void zetMeldingen(Meldingen* m, const QString& titel) {
        m_meldingen = m;
        m_titel = titel;
    }
    // The page count of the selector; 0 leaves the selector empty and printing off.
    void zetAantalBladen(int n);

    void ToonBlad();
    void Bladscroll_Change(int waarde);
    void P1_MouseDown();
    // The printer dialog once, then the copies; the number of jobs printed (0 when cancelled
    // or failed).
    int cmdPrinten_Click();

    double Zoomfactor = 1;
    Paginabeeld* P1 = nullptr;
    QLineEdit* txtBlad = nullptr;
    QScrollBar* Bladscroll = nullptr;
    QLineEdit* txtAantPages = nullptr;
    QComboBox* cmbCopies = nullptr;   // null without the list
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;

private:
    Document& m_voorbeeld;
    Printdocument m_print;
    Printerkeuze& m_keuze;
    Meldingen* m_meldingen = nullptr;
    QString m_titel;
    int m_aantal = 0;
};

}  // namespace tlm
