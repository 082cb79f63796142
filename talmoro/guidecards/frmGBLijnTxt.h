#pragma once
// The window "Gidsbriefjes: teksten voor opmerkingen": the remark of every line of the session
// (GBopm.txt) and the standard texts of every session (GBopmAlg.txt), written when it closes.
//
//     frmGBLijnTxt venster(st, modGidsbriefjes::GidsLijnen(st), ouder);
//     venster.exec();

#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talmoro {
struct Staat;
}

class frmGBLijnTxt : public QDialog {
    Q_OBJECT
public:
    static constexpr double kMaxTekstBreedte = 125.0;  // mm, the widest standard text

    // `lijnen`: the line numbers that get a row, in order.
    frmGBLijnTxt(talmoro::Staat& st, std::vector<int> lijnen, QWidget* ouder = nullptr);

    QGroupBox* Frame2 = nullptr;
    std::vector<QLabel*> lblL0;
    std::vector<QLineEdit*> txt0;
    QPushButton* cmdKopieVerder = nullptr;
    QPushButton* cmdSchoon = nullptr;
    QComboBox* cmbVrijeteksten = nullptr;
    QPushButton* cmdBewaren = nullptr;
    QPushButton* cmdVerwVrijeTekst = nullptr;
    QPushButton* cmdKiesVT = nullptr;
    QPushButton* cmdUitleg1 = nullptr;
    QPushButton* cmdEinde = nullptr;
    int ActieveLijnTekst = 0;  // row index + 1 of the current line, 0 none

    // The width in millimetres of `tekst` in the standard-text box's font.
    double TekstBreedteMM(const QString& tekst) const;

    void KiesLijn(int rij);  // a click on row `rij` (1..)
    void cmbVrijeteksten_Change();
    void cmdBewaren_Click();
    void cmdVerwVrijeTekst_Click();
    void cmdKiesVT_Click();
    void cmdKopieVerder_Click();
    void cmdSchoon_Click();
    void cmdUitleg1_Click();
    // Stores the texts and writes both files (once they have been written, not again);
    // false when a file could not be written (the writer has said why).
    bool Sluiten();
    // Sluiten, and when that fails the question whether the window may close all the same.
    // First every text is checked for the files' code page: after "Nee" to a proposal the
    // window stays, nothing written, the typed text in its box to be put right.
    bool MagSluiten();
    // Escape: closes as the close box does, saving first.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void HerstelLijnKleuren();
    // Each line text and standard text with a letter the files cannot hold is named with the
    // nearest one (ControleerCp1252): "Ja" puts the proposal in its place; false after a
    // "Nee", that text shown.
    bool TekstenPassen();
    void ToonEerste();

    talmoro::Staat& m_st;
    std::vector<int> m_lijnen;
    bool m_gesloten = false;
    bool m_bezig = false;
};
