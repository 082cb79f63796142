#pragma once
// "Maken van Scripts tbv Internetsite ": starts the absence-site script maker or the member
// script window.

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tlm {
class Printerkeuze;
}

namespace talmoro {

struct Staat;

class diaScripts : public QDialog {
    Q_OBJECT
public:
    diaScripts(Staat& st, tlm::Printerkeuze& printer, QWidget* ouder = nullptr);
    // How the member script window is shown (exec by default).
    std::function<void(QDialog&)> toonModaal;

    void cmdScript1_Click();
    void cmdScript2_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* cmdScript1 = nullptr;
    QPushButton* cmdScript2 = nullptr;
    QWidget* P9 = nullptr;
    QPushButton* cmdTerug = nullptr;

private:
    Staat& m_st;
    tlm::Printerkeuze& m_printer;
};

}  // namespace talmoro
