#pragma once
// "Optimalisering van de ontmoetingen met Plinto": the optimiser window over the session on
// the main window's board. A ranking competition is chosen in the window; a competition
// round comes from the hand-over. Per line row a tick, the fixed pairs and the movement file;
// "Start het optimaliseren" runs the console line by line, cancellable, with progress.

#include "modPlintoIndelen.h"
#include "modPliData.h"
#include "modPlintoOpzet.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace seatora {

struct Staat;

class frmPlinto : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRijen = 10;
    explicit frmPlinto(Staat& st, QWidget* ouder = nullptr);

    // Opening: settings, the board's pairs, the checks, the set-up of the mode.
    void Form_Load();
    void ToonMelding(const QString& tekst);
    void StartKnopBijwerken();
    void VergrendelLijnRegels(int vlag);
    // Ranking competition.
    void VulRankComps();
    void cmbRankComps_Click();
    void BepaalLaatsteZitting();
    void txtZitnr_Change();
    bool txtZitnr_LostFocus();
    void BepaalDummyLijnen();
    // Competition round.
    void CompRondeOpzetten();
    void ZoekBwsSchemaNrs();
    void ZoekSchemaBestanden();
    void MeldVvvRanking();
    void MeldVvvLijn(QChar letter);
    void chkLijn_Click(int index);
    // The run and the synchronise and delete buttons.
    void cmdStart_Click();
    void cmdSync0_Click();
    void cmdSync_Click();
    void cmdVerwijder_Click();
    void cmdVerwZitPliData_Click();
    void cmdF_Click(int index);
    void cmdEinde_Click();
    // The pair table, the new pairs and the fixed-pair entries read from the board as it is
    // now: each run starts from it.
    void BordOpnieuwLezen();

    // The console run: the real one starts plintoconsole with a cancellable progress window;
    // tests put their own here.
    modPlintoIndelen::Console console;
    // Scrolls the main window's board to its top (true) or bottom.
    std::function<void(bool)> schuifBord;
    // Shows a dialog modally (tests answer it themselves).
    std::function<void(QDialog&)> toonModaal;

    // State read by tests and the run.
    modPlintoOpzet::BordParen bordParen;
    int AantalOptLijnen = 0, AantalZittingLijnen = 0, ZittingNr = 0, HoogsteZittingNr = 0;
    // The ranking competition's chain of exports: HoogsteZittingNr is its last session done
    // for every line.
    modPliData::KetenStand Keten;
    int MeldingGetoond = 0, VvvBestandenGevonden = 0, Meld9 = 0;
    std::array<int, kRijen + 1> DummyLijn{};
    std::array<QString, kRijen + 1> SchemaBestand;
    // BwsSchemaNrs: the schema number of every ordinary line in the chosen series, "0" for a
    // line the series has none or several for.
    QStringList BwsSchemaNrs, NieuweParenAlle;
    modPlintoIndelen::Einde laatsteEinde = modPlintoIndelen::Einde::Fout;

    // Controls (index 1..10 for "Lijn A".."Lijn J").
    QGroupBox *Frame1, *Frame2, *Frame3, *FrameBWS, *Frame10;
    QLabel *Label1, *Label7, *Label8, *Label9, *Label12, *Label13, *Label14, *Label17, *lblStatus, *lblTijd;
    QCheckBox* chkRTvorRonden;
    QComboBox *cmbRankComps, *cmbSchGr;
    QLineEdit* txtZitnr;
    std::array<QCheckBox*, kRijen + 1> chkLijn{}, chkCT{};
    std::array<QPushButton*, kRijen + 1> cmdF{};
    std::array<QComboBox*, kRijen + 1> cmbF{};
    std::array<QLabel*, kRijen + 1> lblDL{}, lblSchNr{};
    QProgressBar* prgVoortgang;
    QPushButton *cmdSync0, *cmdSync, *cmdPliInstel, *cmdStart, *cmdWatisPlinto, *cmdWelke, *cmdVerplaatsUP,
        *cmdVerplaatsDown, *cmdEinde, *cmdVerwijder, *cmdVerwZitPliData, *cmdCThelp, *cmdHelp1;

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bouw();
    void rijenOpzetten(bool competitie);
    void toonDummyLijnen();
    void zetSchemaLabel(int rij, const QString& naam);
    modPlintoIndelen::Invoer invoer() const;
    QString lijnPadTekst() const;
    void toon(QDialog& d);
    // Scripts of a run that did not finish: named, and removed when the user agrees (true);
    // left, and the window locked, when not.
    [[nodiscard]] bool RuimVvvOp(const QString& lijnMap, const QStringList& namen, const QString& tekst);
    Staat& m_st;
    bool m_geblokkeerd = false;
    // The chosen ranking competition is set up whole (folders, pairs file, rows).
    bool m_rankKlaar = false;
    // The rows were disabled because the chosen competition's name is one the optimiser uses.
    bool m_rijenUitVoorNaam = false;
};

// The real console: plintoconsole from the programs' folder, run in PlintoMap with the given
// arguments; a small window shows that it works (its output too when the settings ask for
// it) and "Annuleren" ends it. Its exit status and output come back with the outcome.
modPlintoIndelen::ConsoleRun DraaiPlintoConsole(Staat& st, const QStringList& argumenten, QWidget* ouder);

}  // namespace seatora
