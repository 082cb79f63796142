#pragma once
// "Ontmoetingen ": the chooser of the sessions (single or competition sessions) and the line
// over which the meetings tables are made; the kind and the ticked sessions can be kept in
// Ontm.ini in the program folder. "Toon/print ontmoetingen" opens the table.

#include "modOntmoetingen.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmOntmIngave : public QDialog {
    Q_OBJECT
public:
    frmOntmIngave(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    void Option1_Click();
    void Option2_Click();
    void List1_Click();
    void cmdSelectAlles_Click();
    void cmdSelectNiets_Click();
    void cmdSelSave_Click();
    void cmdStart_Click();

    // The ticked items in list order.
    std::vector<modOntmoetingen::Item> Gekozen() const;
    const modOntmoetingen::Lijst& lijst() const { return m_lijst; }
    // Shows the meetings window modally (tests replace it).
    std::function<void(QDialog&)> toonModaal;

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QListWidget* List1 = nullptr;
    QComboBox* cmbLijn = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* cmdSelectAlles = nullptr;
    QPushButton* cmdSelectNiets = nullptr;
    QPushButton* cmdSelSave = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdEinde = nullptr;

private:
    void vulLijst(int soort);
    void markeer(const modOntmoetingen::Instellingen& inst);
    QString instellingenPad() const;

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    modOntmoetingen::Lijst m_lijst;
    int m_soort = modOntmoetingen::GeenSoort;
    // The saved selection as read or last saved here.
    modOntmoetingen::Instellingen m_gelezen;
};
