#pragma once
// The window that turns one session result into ranking points: 1. fetch the result,
// 2. compute the points, 3. store them in the ranking table.

#include "modBereken.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

#include <memory>

namespace tlm {
class Document;
class Printerkeuze;
}

namespace ranking {

struct RankStaat;
class frmMain;

class frmBereken : public QWidget {
    Q_OBJECT
public:
    frmBereken(RankStaat& st, frmMain* hoofd);
    void Form_Load();
    void opt1_Click(int index);
    void optKiesLosseZit_Click();
    void optKiesCompZit_Click();
    void optUitslagNBBR4_Click();
    void optKiesZOD28_Click();
    void cmbZittingen_Click();
    void cmbComps_Click();
    void cmbRondes_Click();
    void cmbCompZits_Click();
    void chkTI_Click();
    void cmdKiesXML_Click();
    void cmdKiesZOD28_Click();
    void cmdHaalZit_Click();
    void cmdBerekenRP_Click();
    void cmdVulRankingDim_Click();
    void cmdPrintText1_Click();
    // The calculation as "Print" prints it: the result's heading, the title and the text.
    std::unique_ptr<tlm::Document> AfdrukBerekening() const;
    void txtLz_Change();
    void cmdEinde_Click();

    // The percentages file of the chosen source.
    QString PercPad() const;
    // The column text the chosen result is stored under: its date and source.
    QString KolomTekst() const;
    const modBereken::Uitslag& uitslag() const { return m_u; }

    // File choice for the federation sources; a test sets its own.
    std::function<QString(const QString& titel, const QString& map, const QString& filter)> KiesBestand;
    tlm::Printerkeuze* printerkeuze = nullptr;

    QRadioButton *optKiesCompZit, *optKiesLosseZit, *optKiesZOD28, *optUitslagNBBR4;
    QComboBox *cmbComps, *cmbRondes, *cmbCompZits, *cmbZittingen;
    QPushButton *cmdKiesZOD28, *cmdKiesXML, *cmdZOD28UitslagHelp, *cmdXMLUitslagHelp;
    QLineEdit *txtZOD28, *txtXMLbestand;
    QLabel* Label19;
    QCheckBox* chkTI;
    std::array<QRadioButton*, 2> optProc;
    std::array<QRadioButton*, 4> opt1;
    QLabel *lblTitel, *Label3, *Label8;
    QPlainTextEdit* Text1;
    QPushButton* cmdPrintText1;
    QLineEdit *txtLz, *txtRf, *txtBz, *txtSz;
    QPushButton *cmdLreset, *cmdHaalZit, *cmdBerekenRP, *cmdVulRankingDim, *cmdToonRk, *cmdToonRP, *cmdHints,
        *cmdEinde, *cmdSluit;
    QGroupBox* Frame4;

private:
    void LeegResultaat(bool ookLijst = true);
    void ToonBron(modBereken::Bron b);
    void ZetButler(int butler);
    void Toon();
    // The heading printed above the figures: the result's first line and the method, with the
    // top scores the figures are computed with.
    void ZetKop(float tsp, float tsb);
    // Why the points worked out cannot be stored with the settings Ranking.ini now holds
    // (the settings they were computed with, and those saved since); empty when they match.
    QString AndereInstellingen() const;
    RankStaat& m_st;
    frmMain* m_hoofd;
    modBereken::Uitslag m_u;
    std::vector<modBereken::ZittingKeuze> m_losse, m_compZits;
    QString m_xmlBestand, m_zod28Bestand;
    QString m_uitslagKop, m_uitslagNaam, m_uitslagDatum;
    QString m_kopEerste;
    // The settings the points were worked out with (step 2), and the usual number of lines the
    // stretch boxes were computed with.
    struct Gerekend {
        int lijnen = 0;
        float tsp = 0, tsb = 0;
    };
    Gerekend m_gerekend;
    int m_complRek = 0;
    QString m_lzVorig;
    bool m_laden = false;
    std::array<QLabel*, 3> m_compLabels{};
    QLabel* m_losLabel = nullptr;
};

// "Ranking-punten visueel": the bands of the lines and the points of every pair.
class frmToonBer : public QWidget {
    Q_OBJECT
public:
    frmToonBer(const RankStaat& st, const modBereken::Uitslag& u, int lz, float bz, float sz, QWidget* ouder = nullptr);
    class Tekening : public QWidget {
    public:
        using QWidget::QWidget;
        // Pixels per millimetre of the chart: real millimetres, so that the texts keep the
        // room their font needs whatever the window's size.
        double mm() const;
        // The grey frame and the place of the caption "Lijn-A".."Lijn-G" of column c (0..6).
        QRectF kader() const;
        QRectF lijnLabel(int c) const;
        QFont letter() const;

    protected:
        void paintEvent(QPaintEvent*) override;
    };
    Tekening* P1;

private:
    modBereken::Uitslag m_u;
    int m_lz;
    float m_bz, m_sz;
};

// The column choice "Opslaan Rankingpunten" for the evening stored under `kolomTekst`: the empty
// columns, the first of them chosen, and the column that holds this evening already, which a
// line above the list names.
class diaRankzit : public QDialog {
    Q_OBJECT
public:
    diaRankzit(RankStaat& st, QWidget* ouder = nullptr, const QString& kolomTekst = QString());
    QLabel* lblAlOpgeslagen;  // hidden when the evening is in no column yet
    QComboBox* cmbOpslagKol;
    QPushButton *cmdOpslaan, *cmdTerug;
    long long OpslagKolom = 0;
};

}  // namespace ranking
