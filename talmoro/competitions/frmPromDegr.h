#pragma once
// The window "Promotie/Degradatie CompRonde r": per line of the active round how many pairs
// go up and down at the end of the round, with each line's new number of pairs; "Opslaan
// en terug" keeps the settings in the round's PromDegr.txt.
//
//     frmPromDegr venster(st, ouder);
//     venster.exec();

#include <QDialog>
#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;
namespace talmoro {
struct Staat;
}

class frmPromDegr : public QDialog {
    Q_OBJECT
public:
    explicit frmPromDegr(talmoro::Staat& st, QWidget* ouder = nullptr);
    ~frmPromDegr() override;

    QComboBox* cmbStdProm = nullptr;   // "Standaard promotie-aantal:"
    QComboBox* cmbStdDegr = nullptr;   // "Standaard degradatie-aantal:"
    QPushButton* cmdDefInvullen = nullptr;
    QPushButton* cmdAnnuleren = nullptr;
    // What to set, shown while the round has no settings saved.
    QLabel* lblUitleg = nullptr;
    QPushButton* cmdAkkoord = nullptr;
    QScrollArea* Frame2 = nullptr;
    // One entry per line (index 0 = line A).
    std::vector<QLabel*> lblL;
    std::vector<QLineEdit*> txtH;
    std::vector<QComboBox*> cmbProm;
    std::vector<QComboBox*> cmbDegr;
    std::vector<QLineEdit*> txtN;

    int Lijnen() const { return static_cast<int>(lblL.size()); }
    void Bereken_PromDegr();
    QString Maak_PromDegr_string() const;
    void cmdDefInvullen_Click();
    int Sluitwijze() const { return m_sluitwijze; }

protected:
    void done(int r) override;

private:
    void BouwRegels(int lijnen);
    // Sets row i (0 = line A) to `prom` promotions and `degr` relegations as far as the
    // line's pairs in competition allow; its lists offer only what the line can give.
    void ZetRij(int i, int prom, int degr);
    // The line's pairs in competition: its current number less its pairs out of
    // competition; -1 when the number is not known.
    int TelbareParen(int i) const;

    talmoro::Staat& m_st;
    bool m_klaar = false;
    int m_sluitwijze = 0;
    QWidget* m_vlak = nullptr;
    std::vector<int> m_buiten;  // per line its pairs out of competition in the round overview
};
