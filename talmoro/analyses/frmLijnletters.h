#pragma once
// "Print grote letters op A4 voor de lijnen A t/m Z ": a preview of the first letter(s) and
// the print of the range, portrait one a page or landscape two a sheet, in copies.

#include "modLijnletters.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Paginabeeld;
class Printerkeuze;
}

class frmLijnletters : public QDialog {
    Q_OBJECT
public:
    frmLijnletters(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmLijnletters() override;

    void TekenLetters();
    void cmdPrinten_Click();
    modLijnletters::Keuze keuze() const;
    tlm::Document* document() const { return m_doc.get(); }
    int DialoogGeannuleerd() const { return m_geannuleerd; }

    tlm::Paginabeeld* P1 = nullptr;
    QRadioButton* optStaand = nullptr;
    QRadioButton* optLiggend = nullptr;
    QComboBox* cmbVan = nullptr;
    QComboBox* cmbTot = nullptr;
    QComboBox* cmbFont = nullptr;
    QComboBox* cmbCopies = nullptr;
    QLineEdit* txtTitel = nullptr;
    QCheckBox* chkTitel = nullptr;
    QCheckBox* chkKader = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;

private:
    void vanTot_Click();

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    int m_geannuleerd = 0;
    std::unique_ptr<tlm::Document> m_doc;
};
