#pragma once
// "Spelers toevoegen (speciaal)": the players of a rebuilt internet-scoring session
// become members of group Gr08-.

#include "modRev.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace rosterix {

class diaToevoegen : public QDialog {
    Q_OBJECT
public:
    // Opening changes nothing: the member table and every file stay as they are until the
    // players are added and "Klaar en opslaan" is pressed.
    explicit diaToevoegen(Staat& st, QWidget* ouder = nullptr);
    ~diaToevoegen() override;
    // True unless the dialog was closed with "Klaar en opslaan" after the players were added.
    bool RevAfgebroken = true;
    QComboBox* Combo1;
    QListWidget* lstN2;
    QLabel* lblAantal;
    QPushButton* cmdStart;
    QPushButton* OKButton;
    QPushButton* cmdAnnuleren;
    // Puts the names of the last session rebuilt from the site back into its pair file.
    QPushButton* cmdHerstel;
    void KiesZitting(int i);
    void cmdStart_Click();
    void cmdHerstel_Click();
    // Writes the member file and then the session's pair file; false (after the message) when
    // the member file could not be written, which leaves everything as it was.
    [[nodiscard]] bool Opslaan();
    // "Annuleren", Escape and the close box: the players added are taken out again.
    void reject() override;

private:
    Staat& m_st;
    std::vector<modRev::RevSpeler> m_spelers;
    QString m_pad;
    // What the member table held before the players were added, and the new pair lines.
    std::optional<std::vector<Rij>> m_voor;
    long m_voorKey = 0;
    QString m_paren;
};

}  // namespace rosterix
