#pragma once
// "ZKR analyse": the machine test log of the last dealing run as a time chart, with a
// millisecond scale, the camera shots and the cards read, a row per compartment with its
// openings and closings, the empty tray and the motor stop, and the remarks of the run.
// A click on the chart sets the pointer and reads its time.
//
//     frmLogAnalyse venster(programmaMap, meldingen, ouder);
//     venster.exec();

#include "LogAnalyse.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace tlm {
class Meldingen;
}

namespace zorkan::serieel {

class frmLogAnalyse : public QDialog {
    Q_OBJECT
public:
    frmLogAnalyse(const QString& programmaMap, tlm::Meldingen& meldingen, QWidget* ouder = nullptr);

    QLabel* Label1 = nullptr;
    QScrollArea* P0 = nullptr;
    QWidget* P1 = nullptr;
    QListWidget* List1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QWidget* P9 = nullptr;
    QPushButton* cmdToonLogfile = nullptr;
    QLabel* lblVergroting = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdEinde = nullptr;
    QLabel* lblWijzer = nullptr;

    void Combo1_Click();
    void cmdStart_Click();
    void cmdToonLogfile_Click();
    // A click on the chart at chart x (milliseconds from the picture's left edge).
    void P1_MouseDown(double x);

    double vergroting() const { return m_z; }
    const LogAnalyse::Tekening& tekening() const { return m_tekening; }
    std::optional<double> wijzer() const { return m_wijzer; }
    QString logPad() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The height of the chart: the scroll area's less its scroll bar, known before the scroll
    // area has laid out its viewport.
    int beeldHoogte() const;
    class Grafiek;
    QString m_programmaMap;
    tlm::Meldingen& m_meldingen;
    double m_z = 1.25;
    LogAnalyse::Tekening m_tekening;
    std::optional<double> m_wijzer;
};

}  // namespace zorkan::serieel
