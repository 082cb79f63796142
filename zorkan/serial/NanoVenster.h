#pragma once
// The operator window of the serial build: the shared dealing program's window with what
// the serial build has of its own: the chip list, the port label with its lamp and the
// list of usable ports (shown by the maintenance gesture), "Omgekeerd 4 t/m 1" beside
// option 3, "TestLogboek" and "Toon Logboek" (the chart of the machine test log), the
// opener boxes "Vak-1 N" ... "Vak-4 Z", and no option 4 or dealing-log settings.
//
//     frmMain venster(st);
//     zorkan::serieel::NanoVenster nano(venster, link, run);   // before venster.Laden()
#include <QColor>
#include <QObject>

class frmMain;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zorkan::serieel {
class NanoLink;
struct NanoRun;

class NanoVenster : public QObject {
    Q_OBJECT
public:
    NanoVenster(frmMain& venster, NanoLink& link, NanoRun& run);

    // After the start-up of the shared window: the serial build's captions and state.
    void NaLaden();
    // "Toon Logboek": the chart of the machine test log, modal.
    void cmdToonLogfile_Click();
    // The shared secondary windows with what this build shows in them: its own change
    // log, the trouble-shooting text without the dealing log, and the voltage box's tip.
    void ToonWijzigingen();
    void ToonProblemen();
    void ToonMachineParameters();
    static QString Wijzigingen();
    static QString ProbleemTekst();
    // "Start" of "Testen Optillers ": the opener test through the controller, the button red
    // while the opener is open and black while it rests.
    void cmdStartOptillers_Click();
    void TekenLampje(const QColor& kleur);

    frmMain& venster;
    NanoLink& link;
    NanoRun& run;
    QComboBox* cmbZKRchip = nullptr;
    QLabel *Label60 = nullptr, *Label53 = nullptr, *lampje = nullptr;
    QCheckBox* chkOmgekeerd = nullptr;
    QPushButton* cmdToonLogfile = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace zorkan::serieel
