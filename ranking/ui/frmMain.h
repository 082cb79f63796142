#pragma once
// The start window "Ranking Competities": the ranking sessions, their settings and the
// buttons that open every other window of the program.

#include <QPointer>
#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace ranking {

struct RankStaat;
class frmBereken;
class frmToonRk;
class frmUitvoer;

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(RankStaat& st, QWidget* ouder = nullptr);
    ~frmMain() override;
    // The load handler: folders, sessions, settings and the member file.
    void Form_Load();
    void VulRankComps();
    void cmbRankComps_Click();
    void cmdMaakNieuw_Click();
    void cmdVerwijder_Click();
    void cmdWijzOpslaan_Click();
    // The settings whose boxes differ from what Ranking.ini holds, each with both values.
    QStringList OngeslagenInstellingen() const;
    // The result window's step `stap` (its button's caption) about to compute or store with the
    // settings shown: settings typed and not saved are asked about first. "Ja" saves them, "Nee"
    // puts the boxes back to the settings as saved, "Annuleren" (or a save that failed) keeps
    // what was typed and stops the step. True when the step may go on; the boxes then hold what
    // Ranking.ini holds.
    [[nodiscard]] bool MagRekenen(const QString& stap);
    // The member group chosen in the list: settings typed and not saved are asked about first.
    void cmbLidBestand_Click();
    void cmdVerwerkUitslag_Click();
    void cmdToonRanking_Click();
    void cmdPrimset_Click();
    // Opens the output list of the kind (1 per player, 2 per pair, 3 the individual and 4 the
    // pair championship).
    void OpenUitvoer(int soort);
    // Writes the sample HTML ranking table Slem1.html; no control of the window offers it.
    void MaakHtml();
    frmUitvoer* uitvoer() const;
    void Toon_frame7();
    // The settings shown, taken into memory (top scores as typed, with "." read as ",").
    void NeemInstellingen();
    // Why a top-score box cannot be stored (empty, or no number), naming it; empty when both read.
    QString TopScoreFout() const;

    frmBereken* bereken() const { return m_bereken; }
    frmToonRk* viewer() const { return m_viewer; }

    QComboBox *cmbRankComps, *cmbLn, *cmbAantRanks, *cmbLidBestand;
    QPushButton *cmdMaakNieuw, *cmdVerwijder, *cmdInstel, *cmdVerwerkUitslag, *cmdToonRanking, *cmdRankSpeler,
        *cmdRankPaar, *cmdSpelerk, *cmdPrimset, *cmdWijzOpslaan, *cmdDBgrootte, *cmdEinde;
    QGroupBox *Frame6, *Frame8, *Frame4, *Frame1;
    QLineEdit *txtTSP, *txtTSB, *txtTSV, *txtSgemP, *txtSgemB, *txtBn, *txtSn, *txtGn;
    QCheckBox *chkAan, *chkAlleenLeden;
    QLabel* Label5;
    QPlainTextEdit* Text1;
    QStackedWidget* Frame7;

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void ToonInstellingen();
    void ZetSessieKnoppen(bool aan);
    RankStaat& m_st;
    frmBereken* m_bereken = nullptr;
    frmToonRk* m_viewer = nullptr;
    QPointer<frmUitvoer> m_uitvoer;
    bool m_vullen = false;
    bool m_instellingenGetoond = false;  // the boxes hold the settings of a session read
    [[nodiscard]] bool BewaarInstellingen();
    // Another session chosen in the list while settings are typed and not saved: asked about
    // first. False when the session read last stays chosen ("Annuleren", or a save that failed).
    [[nodiscard]] bool MagWisselen();
    QString OngeslagenTekst(const QStringList& open) const;
    // Takes the group the list shows; `vragen` false where the window chooses it itself.
    void KiesLidGroep(bool vragen);
};

// The naming dialog "Aanmaken Ranking-Sessie".
class diaNaamingave : public QDialog {
    Q_OBJECT
public:
    diaNaamingave(RankStaat& st, QWidget* ouder = nullptr);
    void cmdOK_Click();
    QLineEdit* txtSessie;
    QCheckBox* Check1;
    QComboBox* cmbUit;
    QPushButton *cmdOK, *cmdAnnuleren;
    bool SessieAangemaakt = false;
    QString NieuweSessieNaam;

private:
    RankStaat& m_st;
};

}  // namespace ranking
