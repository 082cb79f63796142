#pragma once
// "Help voor Stepbridge-uitslagen": how the results of sessions played on Stepbridge reach
// the competition standing, step by step.

#include <QDialog>
#include <QImage>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace tlm {
class Printerkeuze;
}

namespace talmoro {

// "Afbeeldingen": what to select of a result, on the platform's result page and in the
// result e-mail (example pictures with invented names).
class diaStepAfb : public QDialog {
    Q_OBJECT
public:
    explicit diaStepAfb(QWidget* ouder = nullptr);
    // The two examples: the result page (586 x 433) and the e-mail (590 x 552).
    static QImage VoorbeeldScherm();
    static QImage VoorbeeldMail();

    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QPushButton* OKButton = nullptr;
};

class frmStepHelp : public QDialog {
    Q_OBJECT
public:
    frmStepHelp(tlm::Printerkeuze& printer, QWidget* ouder = nullptr);
    // How the example pictures are shown (exec by default).
    std::function<void(QDialog&)> toonModaal;

    QFrame* Frame1 = nullptr;
    QLabel* Label[11] = {};  // Label1 to Label10
    QPushButton* cmdZieVB1 = nullptr;
    QPushButton* cmdSchermafdruk = nullptr;
    QPushButton* cmdTerug = nullptr;

private:
    tlm::Printerkeuze& m_printer;
};

}  // namespace talmoro
