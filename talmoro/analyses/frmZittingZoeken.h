#pragma once
// "Speler komt voor in?": the sessions in which a chosen player occurs, printable as a list;
// "Toon zittinglijnen met een stilzittafel": the lines of the stored sessions that had a
// sit-out, counted per line letter.

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmKomtVoorIn : public QDialog {
    Q_OBJECT
public:
    frmKomtVoorIn(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    void lstSpelers_Click();
    void cmdPrint_Click();
    // The heading and the result lines as they are printed.
    QStringList Afdruk() const;

    QCheckBox* chkLos = nullptr;
    QCheckBox* chkComp = nullptr;
    QListWidget* lstSpelers = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdEinde = nullptr;

private:
    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    int m_zoekBeurt = 0;   // a newer search stops the listing of an older one
};

class frmToonLijnStilzit : public QDialog {
    Q_OBJECT
public:
    explicit frmToonLijnStilzit(talmoro::Staat& st, QWidget* ouder = nullptr);

    void Option1_Click();
    void Option2_Click();

    QLabel* Label2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QCheckBox* chkRank = nullptr;
    QCheckBox* chkBWS = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdTerug = nullptr;

private:
    talmoro::Staat& m_st;
};
