#pragma once
// "SvReverse": recovers a session that was being scored over the internet when its PC
// broke down, from the files on the internet-scoring site; and "Werkvolgorde ", the four
// steps from recovery to results.

#include "modSvReverse.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QGroupBox;

namespace tlm {
class Printerkeuze;
}
namespace platform {
class Downloader;
}

namespace talmoro {

struct Staat;

class diaToonVolgorde : public QDialog {
    Q_OBJECT
public:
    diaToonVolgorde(tlm::Printerkeuze& printer, QWidget* ouder = nullptr);
    // Prints what the box holds (the user may have changed it). False when cancelled.
    bool cmdPrinten_Click();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* OKButton = nullptr;

private:
    tlm::Printerkeuze& m_printer;
};

class diaSvReverse : public QDialog {
    Q_OBJECT
public:
    diaSvReverse(Staat& st, platform::Downloader& downloader, tlm::Printerkeuze& printer, QWidget* ouder = nullptr);
    // How the order of work is shown (exec by default).
    std::function<void(QDialog&)> toonModaal;

    modSvReverse::Einde cmdStart_Click();
    void cmdToonWerkVolgorde_Click();

    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtClubNaam = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtZitnaam = nullptr;
    QPushButton* cmdStart = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* cmdToonWerkVolgorde = nullptr;
    QPushButton* cmdEinde = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void NaamGewijzigd();
    Staat& m_st;
    platform::Downloader& m_downloader;
    tlm::Printerkeuze& m_printer;
    modSvReverse::Voortgang m_voortgang;
};

}  // namespace talmoro
