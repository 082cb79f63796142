#pragma once
// The deal picture of one board of the hand-shuffled deal file: board number, dealer and
// vulnerability, a compass and the four hands with a suit sign before each suit. The file
// is read afresh at every opening and its boards replace the deal table.
#include <QDialog>
#include <array>

class QLabel;

namespace zorkan {
struct Staat;
}

class frmPicSpel : public QDialog {
public:
    frmPicSpel(zorkan::Staat& st, int spel, QWidget* ouder = nullptr);

    zorkan::Staat& st;
    int PicSpelNr;
    QWidget* picSpel = nullptr;
    QLabel *lblSpel = nullptr, *lblKwb = nullptr, *Image2 = nullptr;
    std::array<QLabel*, 16> Image3{}, lbl1{};

private:
    void LeesZKDbestand();
    void ToonSpelLayout();
    void ToonSpel(int spel);
};
