#pragma once
// The round clock's window: big digits, the time bar above them, the status line, and the
// settings and buttons along the bottom.

#include "Klok.h"

#include <QTime>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tikkora {

// Plays the tone; the program's own plays "1000herz.wav" from the current folder.
class Geluid {
public:
    virtual ~Geluid() = default;
    virtual void SpeelGeluid();
};

class Cijfers;
class Balk;

class Form1 : public QWidget {
public:
    // `pad`: the settings file; `nu`: the time of day (a test gives its own).
    Form1(const QString& pad, Geluid& geluid, std::function<QTime()> nu = [] { return QTime::currentTime(); },
          QWidget* ouder = nullptr);
    ~Form1() override;

    void cmbStart_Click();
    void cmbPauze_Click();
    void cmbReset_Click();
    void cmdOpslaan_Click();
    void chkGeluidaan_Click();
    // The clock tick (Timer1) and the time of day (Timer2).
    void Timer1_Timer();
    void Timer2_Timer();

    const Klok& klok() const { return m_klok; }
    int Loopt = 0;
    QString BewaardeStatus;

    QLineEdit* txtRondetijd;
    QLineEdit* txtAlarmtijd;
    QLineEdit* txtPauzetijd;
    QLabel* Label4;
    QCheckBox* chkGeluidaan;
    QPushButton* cmdOpslaan;
    QPushButton* cmbReset;
    QPushButton* cmbStart;
    QPushButton* cmbPauze;
    QLabel* Label2;
    QLabel* lblTijd;
    QGroupBox* Frame1;
    QTimer* Timer1;
    QTimer* Timer2;
    QWidget* P1;   // the digits
    QWidget* P2;   // the time bar

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ToonTeller(const QString& tekst, const QColor& kleur);
    void TekenTijdbalk();
    void LeesTikset();

    QString m_pad;
    Geluid& m_geluid;
    std::function<QTime()> m_nu;
    Klok m_klok;
    Cijfers* m_cijfers;
    Balk* m_balk;
};

}  // namespace tikkora
