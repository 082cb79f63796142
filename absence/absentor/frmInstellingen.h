#pragma once
// The editor's settings window "Instellingen": the name labels' font and size. "OK en
// opslaan" sets the row height by the size, keeps the colour orders of the digit tables and
// writes the settings file; "Annuleren" closes (a font or size chosen stays chosen).

#include <QDialog>
#include <functional>

class QComboBox;
class QCheckBox;

namespace absentor {

struct Staat;

class frmInstellingen : public QDialog {
    Q_OBJECT
public:
    explicit frmInstellingen(Staat& st, QWidget* ouder = nullptr);
    void cmbFont_Click(int index);
    void cmbFontHo_Click(int index);
    void cmdEinde_Click();
    void cmdAnnuleren_Click();
    // Writes the settings file on "OK en opslaan" (the editor's window sets it, with its
    // message on failure).
    std::function<void()> bewaarInstellingen;

private:
    Staat& m_st;
    QComboBox* m_font = nullptr;
    QComboBox* m_fontHo = nullptr;
    QCheckBox* m_meldOphalen = nullptr;
};

}  // namespace absentor
