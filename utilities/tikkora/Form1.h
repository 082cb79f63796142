#pragma once
// The round clock's window: big digits, the time bar above them, the status line, and the
// settings and buttons along the bottom.

#include "Klok.h"

#include <QElapsedTimer>
#include <QTime>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tlm { class Meldingen; }

namespace tikkora {

// Plays the tone "1000herz.wav" that the build puts beside the program, through the first
// sound player found (aplay, paplay, pw-play), without waiting for it.
class Geluid {
public:
    virtual ~Geluid() = default;
    // False when it cannot sound (see Belemmering).
    virtual bool SpeelGeluid();
    // Why it cannot sound, in a few Dutch words; empty when it can.
    virtual QString Belemmering() const;
    // The tone in the program's own folder, whatever the working folder.
    static QString ToonPad();
    static QString Speler();
};

class Cijfers;
class Balk;

class Form1 : public QWidget {
public:
    // `pad`: the settings file; `nu`: the time of day (a test gives its own).
    Form1(const QString& pad, Geluid& geluid, tlm::Meldingen& meldingen,
          std::function<QTime()> nu = [] { return QTime::currentTime(); }, QWidget* ouder = nullptr);
    ~Form1() override;

    // Once the window is shown: says which settings of the file took their default.
    void Laden();

    void cmbStart_Click();
    void cmbPauze_Click();
    void cmbReset_Click();
    void cmdOpslaan_Click();
    void chkGeluidaan_Click();
    // The clock tick (Timer1) and the time of day (Timer2).
    void Timer1_Timer();
    void Timer2_Timer();

    const Klok& klok() const { return m_klok; }
    // The clock the count-down follows, in ms (a test gives its own).
    void zetKlok(std::function<qint64()> ms) { m_ms = std::move(ms); }
    // How long the clock has run since "Start", the interruptions left out.
    qint64 Verstreken() const;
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
    tlm::Meldingen& m_meldingen;
    QStringList m_onbruikbaar;   // the settings that took their default
    QStringList m_gelezen;       // the own lines as read or last saved (TiksetGelezen)
    std::function<QTime()> m_nu;
    Klok m_klok;
    QElapsedTimer m_monotoon;
    std::function<qint64()> m_ms;
    qint64 m_opgebouwd = 0;   // ms run before the last interruption
    qint64 m_sinds = 0;       // m_ms() when it last (re)started
    Cijfers* m_cijfers;
    Balk* m_balk;
};

}  // namespace tikkora
