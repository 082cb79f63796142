#pragma once
// "Instellingen": colour orders of lines and member groups, the name labels' font and size,
// the default pair source and a few switches of the board.

#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace seatora {

struct Staat;

namespace modInstellingen {
// The row height that goes with the size box's text: 4.23 mm for "9", else 3.93 mm.
double RegelHoogteVoorGrootte(const QString& tekst);
// Takes a colour order over from its boxes (digits 1..hoogste, one per box). False with the
// order unchanged when a box is empty or holds anything else.
bool NeemVolgordeOver(const QStringList& vakken, int hoogste, QString& volgorde);
}  // namespace modInstellingen

class frmInstellingen : public QDialog {
    Q_OBJECT
public:
    explicit frmInstellingen(Staat& st, QWidget* ouder = nullptr);
    // "OK en opslaan".
    void cmdEinde_Click();
    // The absence-list editor's window: only the name labels' font and size, with
    // "Annuleren" beside "OK en opslaan".
    void AlleenLettertype();
    // Writes the settings file on "OK en opslaan"; empty: the seating program's writer.
    std::function<void()> bewaarInstellingen;

    // Left without "OK en opslaan" (the title bar's button, Escape, "Annuleren"): the settings
    // are as they were when the window opened, so that no later save of the settings file (a
    // member group ticked, the program closed) writes what was only tried here.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kleurVak(QLineEdit* vak, bool lijn);
    Staat& m_st;
    std::vector<QLineEdit*> m_txt1, m_txt2;
    QCheckBox *m_wijz1 = nullptr, *m_wijz2 = nullptr;
    QComboBox *m_font = nullptr, *m_fontHo = nullptr;
    QString m_startLijnen, m_startGroepen;
    struct Keuzes {
        QString lijnen, groepen;
        int bron, melding, lettertype, lettergrootte, vastTafelPaar, vulLijn, verwijderLijn;
    };
    Keuzes m_start;
    Keuzes Huidig() const;
};

}  // namespace seatora
