#pragma once
// "Opgeven van FIX-paar ": gives a present pair of one line one of the line's fixed-table
// pair numbers for the whole session. "Klaar" hands the list to the optimiser window.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace seatora {

struct Staat;

class diaFix : public QDialog {
    Q_OBJECT
public:
    // `lijnNr` the window's row (1 = A); `nieuweParenAlle` the ranking competition's new pairs.
    diaFix(Staat& st, int lijnNr, const QStringList& nieuweParenAlle, QWidget* ouder = nullptr);
    // The line's entries as the optimiser window holds them, each with the member keys of its
    // pair (twelve digits; empty where not known).
    void ZetLijst(const QStringList& lijst, const QStringList& sleutels = {});
    QStringList Lijst() const;
    QStringList Sleutels() const;

    bool cmbSpelers_Click();
    bool cmbVastPaar_Click();
    void cmdOk_Click();
    void cmdSelVerwijder_Click();
    void cmdKlaar_Click();

    QLabel *Label1, *Label2;
    QComboBox *cmbSpelers, *cmbVastPaar;
    QListWidget* List1;
    QPushButton *cmdOk, *cmdSelVerwijder, *cmdKlaar, *cmdAnnuleren;
    int Status = 0;

private:
    Staat& m_st;
    int m_lijnNr;
    QStringList m_pid, m_nieuweParen;
    int m_aantalVaste = 0;
};

}  // namespace seatora
