#pragma once
// The playing-day data window of one playing moment: season calendar, notice addresses,
// contact person, closing time, member groups, partner file and the site's four name boxes.
// Closing it normally checks everything, makes the data script and saves the settings.

#include "modMaakSript.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace webkalo {

struct Staat;

// What the start window hands over.
struct AfmeldOpdracht {
    QString clubnaam;
    int toonInvallers = 0;
    std::function<void()> vernieuwStart;  // the start window's list of moments with a script
};

class frmAfmelden : public QWidget {
    Q_OBJECT
public:
    frmAfmelden(Staat& st, AfmeldOpdracht opdracht, QWidget* ouder = nullptr);
    ~frmAfmelden() override;
    void Form_Load();
    void MaakSpeelkalender();
    void VulAfmeldadressen();
    void lst1_Click();
    void VulPartnerbestanden();
    bool txtEindtijd_LostFocus();
    bool txtB2_LostFocus(int vak);
    void chkWijzData_Click();
    // The close checks and the script; false when the close is refused.
    bool ProbeerSluiten();
    void cmbAfbreken_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void VulMaandlijsten();
    void KnoppenSelectie();
    void HerstelLedengroepen();
    void ScriptAanmaken();
    void SchrijfMomentIni();
    std::vector<bool> GroepVinken() const;
    QStringList Groepen() const;
    QStringList AangevinkteGroepen() const;

    Staat& m_st;
    AfmeldOpdracht m_o;
    std::vector<QStringList> m_ledenVelden;
    std::vector<Lid> m_leden;
    QDate m_startMaand;
    int m_afbreken = 0;
    bool m_gesloten = false;
    QString m_bewaardeDagen, m_bewaardeGroepen, m_bewaardPartner;
    int m_bewaardToonPartner = 0;
    QStringList m_momentGelezen;  // the moment's settings file as read or last saved
    bool m_vult = false;

    QListWidget* m_lstDagen = nullptr;
    QPushButton* m_cmdSelect = nullptr;
    QPushButton* m_cmdDeselect = nullptr;
    QCheckBox* m_chkWijzData = nullptr;
    QComboBox* m_cmbVan = nullptr;
    QComboBox* m_cmbTot = nullptr;
    QPushButton* m_cmdMaakDatums = nullptr;
    QPlainTextEdit* m_txtEmailadressen = nullptr;
    QListWidget* m_lstActEmails = nullptr;
    QLineEdit* m_txtContactPers = nullptr;
    QLineEdit* m_txtEindtijd = nullptr;
    QCheckBox* m_chk1 = nullptr;
    QCheckBox* m_chk2 = nullptr;
    QPlainTextEdit* m_txt1 = nullptr;
    QLabel* m_lblAantal = nullptr;
    QListWidget* m_lst1 = nullptr;
    QCheckBox* m_chkToonPartner = nullptr;
    QComboBox* m_cmbPartner = nullptr;
    std::array<QLineEdit*, 4> m_txtB2{};
    QLineEdit* m_Text1 = nullptr;
    QCheckBox* m_chkPartnerOok = nullptr;
};

}  // namespace webkalo
