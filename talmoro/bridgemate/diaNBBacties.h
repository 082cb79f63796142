#pragma once
// The two dialogs of the exchange with the newer federation program:
//   diaNBBacties  "Akties NBB4 -  TLM ": the overview of every exchange action, printable
//   diaImpExpMap  "Aanmaken van een Verzamelmap": gathers the exchange folders
//
//     diaNBBacties venster(st, ouder);
//     venster.exec();
// Tests set `printerkeuze` to a fake.

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tlm { class Printerkeuze; }

namespace talmoro {
struct Staat;

class diaNBBacties : public QDialog {
    Q_OBJECT
public:
    explicit diaNBBacties(Staat& st, QWidget* ouder = nullptr);
    ~diaNBBacties() override;

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdTerug = nullptr;
    tlm::Printerkeuze* printerkeuze = nullptr;   // the screen's printer dialog unless set

    void cmdPrinten_Click();

private:
    Staat& st;
    std::unique_ptr<tlm::Printerkeuze> m_eigenKeuze;
};

class diaImpExpMap : public QDialog {
    Q_OBJECT
public:
    explicit diaImpExpMap(Staat& st, QWidget* ouder = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QPushButton* cmdVerplaats = nullptr;
    QPushButton* cmdTerug = nullptr;

private:
    Staat& st;
};

}  // namespace talmoro
