#pragma once
// "Zitting-deelnemers": the participant list of every line of the session, one page per
// line; a click on the page fits it to the window and back; "Print ..." prints every
// ticked line as a print job of its own, "PDF maken ..." puts them in one PDF file.
//
//     frmZitDeelnemers venster(st, keuze, this);
//     venster.exec();

#include "Voorbeeldvenster.h"

#include <memory>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace talmoro {
struct Staat;
}

struct ZitDeelnemersBron {
    explicit ZitDeelnemersBron(talmoro::Staat& st);
    talmoro::Staat& st;
    QStringList lijnen;   // the lines listed (List1)
    tlm::FunctieDocument doc;
};

class frmZitDeelnemers : public tlm::Voorbeeldvenster {
    Q_OBJECT
public:
    frmZitDeelnemers(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmZitDeelnemers() override;

    QGroupBox* Frame1 = nullptr;        // "Print lijn(en)"
    QListWidget* List1 = nullptr;       // the lines, ticked = printed
    QPushButton* cmdSelAlle = nullptr;  // "Selecteer alle"
    QPushButton* cmdSelNiets = nullptr; // "Selecteer niets"
    QPushButton* cmdPrinten = nullptr;  // "Print ..."
    QPushButton* cmdPDF = nullptr;      // "PDF maken ..."

    // The zoom toggle of a click on the page: the whole page in the window, or real size.
    void P1_MouseDown();
    tlm::Document& document() { return m_bron->doc; }
    tlm::Printresultaat cmdPrinten_Click();
    // The ticked lines, a page each, as a PDF file under a name the user confirms (the dated
    // proposal in the PDF folder). The path written, empty when none was.
    QString cmdPDF_Click();

private:
    QStringList Gekozen() const;
    std::unique_ptr<tlm::FunctieDocument> LijnenDocument(const QStringList& lijnen) const;
    frmZitDeelnemers(std::unique_ptr<ZitDeelnemersBron> bron, tlm::Printerkeuze& keuze, QWidget* ouder);
    std::unique_ptr<ZitDeelnemersBron> m_bron;
    tlm::Printerkeuze& m_keuze;
};
