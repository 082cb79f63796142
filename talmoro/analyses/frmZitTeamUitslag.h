#pragma once
// "Zitting Teamuitslag (een team = A1+B1+C1+D1)": the session teams of a multi-line
// session, as a participants list or a ranked team result under one of three rules for
// a rest pair, on one tall page on the screen and on as many pages as needed on paper.

#include "AnalyseKader.h"
#include "ZitTeamsTekening.h"
#include "modZitTeams.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTimer;

class frmZitTeamUitslag : public analyses::Voorbeeldkader {
    Q_OBJECT
public:
    frmZitTeamUitslag(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    void Vernieuw();
    void cmdPrinten_Click();
    void cmdScroll_Click();
    void P1_Klik();
    const modZitTeams::ZitTeams& teams() const { return m_z; }
    double Zoomfactor() const { return m_zoom; }
    bool scrollt() const;

    QLabel* Label3 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QCheckBox* chk4Decimalen = nullptr;
    QCheckBox* chkLayoutLang = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;
    QPushButton* cmdScroll = nullptr;

    // Hides the texts and options of the bottom bar (Shift+Ctrl click on it), or shows them.
    void WisselBalk();
    bool balkVerborgen() const { return m_balkVerborgen; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kiesOptie(int toon, int regel);
    void PasBalkAan();
    void teken();
    modZitTeams::TeamsPagina pagina() const;

    modZitTeams::ZitTeams m_z;
    double m_zoom = 1.0;
    QTimer* m_scrollTimer = nullptr;
    int m_scrollStap = 0;
    QHBoxLayout* m_balk = nullptr;
    QVBoxLayout* m_rechts = nullptr;
    int m_balkHoogte = 0;
    bool m_balkVerborgen = false;
};
