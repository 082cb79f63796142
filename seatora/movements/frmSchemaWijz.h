#pragma once
// The line schema window: one row per line with its schema, boards per round and scoring;
// the search of the movement list, a schema change in three steps, the MULTI switch and the
// end of the set-up. With it the boards-per-round dialog, the schema viewer and the notice
// on the use of schemas.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace seatora {

struct Staat;

class frmSchemaWijz : public QWidget {
    Q_OBJECT
public:
    explicit frmSchemaWijz(Staat& st, QWidget* ouder = nullptr);
    ~frmSchemaWijz() override;
    // The opening: rows, texts, the notice when changes are no longer allowed, the check.
    void Form_Load();

    void cmdZoek_Click();
    void combo1_Click();
    void cmdToonSchemaNieuw_Click();
    void lblS_Click(int lijn);
    void cmdLS_Click(int lijn);
    void cmdSW_Click(int lijn);
    void cmdSchemaOK_Click();
    void chkMultiUit_Click();
    void cmdTerug_Click();
    void cmdEindeOpzetten_Click();
    void cmdSchemaToel_Click();
    void VerbergWijzer();
    QWidget* cmdBekijkSchemas_Click();
    QWidget* cmdBelangrijk_Click();

    // Ends the seating program (all its windows close).
    std::function<void()> beeindigProgramma;
    // Opens the combination-table window; without it the set-up ends as "Klaar" does.
    std::function<void()> openCombiTafels;
    // Shows the pair board again on the session as written.
    std::function<void()> herlaadHoofdvenster;
    // A seating that waited for this step (Staat::IndelingOpen) is left unwritten: the pair
    // board shown as it stands, instead of herlaadHoofdvenster.
    std::function<void()> terugNaarBord;
    // That seating written at "Klaar".
    std::function<void()> naVastleggen;
    // The boards-per-round dialog: modal; tests answer it.
    std::function<void(int lijn)> kiesSpellen;

    int gekozenLijn() const { return m_gekozenLijn; }
    bool rijPast(int lijn) const { return lijn >= 1 && lijn < static_cast<int>(m_past.size()) && m_past[lijn]; }

    QComboBox *cmbApa, *cmbAro, *combo1;
    QPushButton *cmdZoek, *cmdToonSchemaNieuw, *cmdSchemaOK, *cmdBekijkSchemas, *cmdSchemaToel, *cmdBelangrijk,
        *cmdTerug, *cmdEindeOpzetten;
    QCheckBox* chkMultiUit;
    QPlainTextEdit *Text1, *Text2;
    QLabel *lblText1Titel, *lblText2Titel, *lblLijstTitel, *lblAantal, *lblNietWijzigen, *lblSchemanr;
    std::vector<QLabel*> lblL, lblS, lblSP, lblScM;  // 1-based
    std::vector<QPushButton*> cmdLS, cmdSW;          // 1-based

protected:
    void mousePressEvent(QMouseEvent* e) override;
    // Closed in any way but "Klaar": a seating that waited for this step is put back.
    void closeEvent(QCloseEvent* e) override;

private:
    void MaakLijnRegels();
    void ToonLijnSchemas();
    void ToetsLijnSchemas();
    void ZoekSchemas(int rondes, int paren);
    void ToonHuidigSchema(int lijn);

    Staat& m_st;
    QWidget* m_P1 = nullptr;
    QScrollArea* m_P0 = nullptr;
    std::vector<QFrame*> m_rijen;  // 1-based
    std::vector<int> m_paren, m_stilzit;
    std::vector<bool> m_past;
    int m_gekozenLijn = 0;
    QPointer<QWidget> m_bekijk, m_belangrijk;
};

// "Wijzig spellen per ronde voor deze lijn": boards per round of TeWijzigenLijn.
class diaWijzigSPPR : public QDialog {
    Q_OBJECT
public:
    // `huidig`: the value the row shows (0 or beyond 12 preselects nothing).
    diaWijzigSPPR(Staat& st, int huidig, QWidget* ouder = nullptr);
    void cmdOK_Click();
    QComboBox* cmbSPPR;
    QPushButton *cmdOK, *CancelButton;

private:
    Staat& m_st;
};

// "Een Lijn toevoegen": the number of pairs of a new line, into NieuweLijnParen;
// DialoogGeannuleerd 1 until OK.
class diaLijnToevoegen : public QDialog {
    Q_OBJECT
public:
    explicit diaLijnToevoegen(Staat& st, QWidget* ouder = nullptr);
    void OKButton_Click();
    QComboBox* cmbNL;
    QPushButton *OKButton, *CancelButton;

private:
    Staat& m_st;
};

// "Bekijk de voorhanden schema's": the whole movement list as one read-only text.
class diaBekijkSchemas : public QWidget {
    Q_OBJECT
public:
    explicit diaBekijkSchemas(Staat& st, QWidget* ouder = nullptr);
    QPlainTextEdit* txtSchemas;
    QPushButton* cmdEinde;
};

}  // namespace seatora
