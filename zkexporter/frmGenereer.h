#pragma once
// The two explanation windows of the generator frame: deals from the Playbridge web
// generator (with its link) and deals typed in the prepared spreadsheet sheets. "Print dit
// scherm" prints the window's image after the printer dialog.
#include <QDialog>

#include <memory>

class QImage;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tlm {
class Document;
class Meldingen;
class Printerkeuze;
}  // namespace tlm

namespace zkexporter {

// The thirteen lines of each window's text box, each ended by CR LF.
QString PlaybridgeUitleg();
QString ExcelUitleg();
// The page of the web generator on `host`.
QString PlaybridgeAdres(const QString& host);

class frmGenereerUitleg : public QDialog {
public:
    // `excel`: the spreadsheet window, else the Playbridge window.
    frmGenereerUitleg(bool excel, tlm::Meldingen& m, tlm::Printerkeuze& keuze, const QString& host, QWidget* ouder = nullptr);
    void cmbOpenUrl_Click();
    // Prints the window after the printer dialog and closes it; false when cancelled.
    bool cmdPrintScherm_Click();
    // The page it prints: the window's picture, 250 mm wide, smaller where it would pass the foot.
    static std::unique_ptr<tlm::Document> SchermafdrukDocument(const QImage& beeld);

    tlm::Meldingen& meldingen;
    tlm::Printerkeuze& keuze;
    QString host;
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton *cmbOpenUrl = nullptr, *cmdPrintScherm = nullptr, *CancelButton = nullptr;
};

}  // namespace zkexporter
