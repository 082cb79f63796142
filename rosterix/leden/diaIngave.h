#pragma once
// "Ingeven persoonsgegevens": the personal data of one player, one row per member
// field. Hands back the 18 field texts; never touches the member table itself.

#include "Staat.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace rosterix {

class diaIngave : public QDialog {
    Q_OBJECT
public:
    // `rij`: the shown row to edit (cells 1..18), or an empty row when adding.
    // `groepTekst`: the group chooser's text; `aanmaken`: a new player.
    diaIngave(Staat& st, const Rij& rij, int regelNummer, bool aanmaken, const QString& groepTekst,
              const QStringList& rubrieken, QWidget* ouder = nullptr);

    Rij IngaveVelden{};
    bool DialoogAfgebroken = false;
    int IngaveFout = 0;

    QLabel* Label1;
    std::array<QLabel*, 19> lbl1{};
    std::array<QLineEdit*, 19> txt1{};
    std::array<QRadioButton*, 19> opt1{};
    QRadioButton* optMan;
    QRadioButton* optVrouw;
    QPushButton* cmdH;
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;

    // What leaving a field does: commas, "Partner" blanks, upper case of the subgroup.
    void VeldVerlaten(int i);
    // The surname check and the copy into IngaveVelden; false keeps the dialog open.
    bool BewaarVelden();

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void KiesTerugkeerveld(int i);
    Staat& m_st;
    bool m_importGroep;
};

}  // namespace rosterix
