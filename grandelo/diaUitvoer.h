#pragma once
// "Uitvoerkeuze": the ranking as an HTML page or a CSV file, printed, or as a PDF file.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tlm {
class Printerkeuze;
}

namespace grandelo {

struct Staat;

class diaUitvoer : public QDialog {
    Q_OBJECT
public:
    diaUitvoer(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder);
    void cmdHTML_Click();
    void cmdCSV_Click();
    void cmdPrinten_Click();
    void cmdPDF_Click();
    void cmdHelp1_Click();
    // The column width chosen for grouped printing, in mm.
    int KolomBreedte() const;
    static QString PdfUitleg();

    QGroupBox* fraAnders;
    QPushButton* cmdHTML;
    QPushButton* cmdCSV;
    QGroupBox* fraPdf;
    QPushButton* cmdPrinten;
    QPushButton* cmdPDF;
    QPushButton* cmdHelp1;
    QLabel* lblNormaal;
    QLabel* lblGroep;
    QComboBox* cmbkolbr;
    QPushButton* cmdTerug;

private:
    Staat& m_st;
    tlm::Printerkeuze& m_keuze;
};

}  // namespace grandelo
