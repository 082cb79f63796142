#pragma once
// "Zitting-percentage vooraf raden": in entry mode the pairs of the single session with a box
// per pair in which its guessed percentage is typed ("Opslaan en Einde" keeps them in
// PercRa.txt); in results mode the pairs ranked by how close their guess came, per line or
// in one overview; the fill-in forms and the ranking print.

#include "AnalyseKader.h"
#include "modPercRaden.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmPercentageRaden : public analyses::Voorbeeldkader {
    Q_OBJECT
public:
    // `uitslag`: opened for the results (else for typing the guesses).
    frmPercentageRaden(talmoro::Staat& st, tlm::Printerkeuze& keuze, bool uitslag, QWidget* ouder = nullptr);

    void ToonOverzicht();
    void cmdPrinten_Click();
    void cmdEinde_Click();
    const modPercRaden::Gegevens& gegevens() const { return m_g; }
    tlm::Document* document() const { return Voorbeeldkader::document(); }
    // The guess boxes in drawing order, each with its own line and row.
    const std::vector<QLineEdit*>& txt1() const { return m_vakken; }
    // Leaving box k (from 0): its value into the guesses; false when it was refused.
    bool txt1_LostFocus(int k);

    QLabel* Label2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option1 = nullptr;
    QCheckBox* chkTotaal = nullptr;
    QCheckBox* chk4Decimalen = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Closing by the title bar or Escape with guesses typed and not saved asks first.
    void done(int r) override;

private:
    void teken();
    modPercRaden::Opmaak opmaak() const;
    void verwijderInvulvakken();
    void zetKleur(QLineEdit* vak, bool focus);
    // The pair of box k as the messages name it ("A1").
    QString VakNaam(int k) const;

    // True when a guess on the screen is not what PercRa.txt holds.
    bool OnbewaardeGokken() const;

    bool m_uitslag;
    bool m_opgeslagen = false;  // "Opslaan en Einde" saved them: the window closes without a question
    modPercRaden::Gokken m_bewaardeGokken;  // the guesses as PercRa.txt held them at the opening
    bool m_geweigerd = false;   // results without a session result: nothing is ranked
    bool m_uitslagTI = false;   // the session result is a top-integral group's
    modPercRaden::Gegevens m_g;
    modPercRaden::Gokken m_gokken;
    std::vector<QLineEdit*> m_vakken;
    std::vector<std::pair<int, int>> m_vakRij;   // line and row of each box
};
