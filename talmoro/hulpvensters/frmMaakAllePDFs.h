#pragma once
// "Printen van meerdere lijnen tegelijk  en maken van PDF-bestanden": several kinds of
// output of the active session for all lines in one run, on paper or as PDF files.

#include "modPdfUitvoer.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tlm {
class Printerkeuze;
}

namespace talmoro {

struct Staat;

class frmMaakAllePDFs : public QDialog {
    Q_OBJECT
public:
    // What a run drives in the main window: its buttons, the windows a kind leaves loaded,
    // and the source of each kind's documents (null: not made in this version).
    struct Hoofdvenster {
        std::function<void()> spelverdeling;   // "Alle akties rond Spelverdelingen"
        std::function<void()> akkoord;         // "Akkoord"
        std::function<void()> uitslagen;       // "7. Uitslagen van zitting en competitie"
        std::function<void()> compOverzicht;   // "Competitie-overzicht en correcties"
        std::function<void()> terug;           // "Terug" of the results panel
        std::function<void(const QString&)> sluit;
        std::function<std::unique_ptr<modPdfUitvoer::PdfBronnen>(QChar)> bronnen;
    };

    frmMaakAllePDFs(Staat& st, tlm::Printerkeuze& printer, Hoofdvenster hoofd, QWidget* ouder = nullptr);
    ~frmMaakAllePDFs() override;

    void Option1_Click();
    void Option2_Click();
    void Check_Click(int k);
    void cmdStart_Click();
    void cmdEinde_Click();

    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    std::array<QCheckBox*, 6> Check{};   // 1..5
    std::array<QLabel*, 6> Label9{};     // Label91..Label95, by kind box
    QCheckBox* chkInclRPZU = nullptr;
    QCheckBox* chkInclRPSC = nullptr;
    QPushButton* cmdStart = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdEinde = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ZetModus(bool papier);
    void Herstel();
    bool MaakSoort(const QString& soort, int k);
    // The run failed (at the kind box k; 0: before or after the kinds): said, and the
    // hand-over file written back.
    void Fout(int k);
    Staat& m_st;
    tlm::Printerkeuze& m_printer;
    Hoofdvenster m_hoofd;
};

}  // namespace talmoro
