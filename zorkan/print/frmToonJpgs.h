#pragma once
// The pictures of the card sets side by side, each under its name with a button that shows
// it alone at its own size ("Kaartsoort: " and the set's name).
#include <QPointer>
#include <QDialog>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace tlm {
class Meldingen;
}

class frmToonKaartvorm : public QDialog {
public:
    // Closes itself again when the picture cannot be read.
    frmToonKaartvorm(const QString& programmaMap, const QString& naam, const QString& bestand, tlm::Meldingen& m, QWidget* ouder = nullptr);
    bool geladen = false;
    QLabel* pic2 = nullptr;
};

class frmToonJpgs : public QWidget {
public:
    frmToonJpgs(const QString& programmaMap, tlm::Meldingen& m, QWidget* ouder = nullptr);
    ~frmToonJpgs() override;
    void cmdToon1_Click(int index);

    // sets 1..4: name, picture file, type number
    std::array<std::array<QString, 3>, 5> KaartsoortLijst;
    std::array<QLabel*, 10> Label1{}, Image1{};
    std::array<QPushButton*, 10> cmdToon1{};
    QPointer<frmToonKaartvorm> vergroot;

private:
    QString m_map;
    tlm::Meldingen& m_meldingen;
};
