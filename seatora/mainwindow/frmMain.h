#pragma once
// The seating main window: the session heading, the board with the available players,
// the pair sources and the commands that finish the lines.

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <array>
#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace tlm { class Printerkeuze; }
namespace platform { class HttpHaler; }

namespace afmelding { class BordVlak; class BordMuis; class BordAfmeldBord; }

namespace seatora {

struct Staat;
using afmelding::BordVlak;

// Twips at the board's own screen scale (four pixels to the millimetre).
int VensterPx(double twips);

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Staat& st, QWidget* ouder = nullptr);
    ~frmMain() override;

    // The load: start-up, session heading and the default pair source fetched quietly.
    void Form_Load();
    // What this window works on, for a second start of the program (AlGestartToestand).
    QString Toestand() const;
    // A label let go on the board (x, y in board millimetres) or on the available list.
    void LabelOpBord(int nummer, double xmm, double ymm);
    void LabelNaarBeschikbaar(int nummer);
    // Asks for the size of a new line (4..24 pairs); 0 when cancelled. Tests replace it.
    std::function<int()> kiesLijnGrootte;
    // The ranking session chooser: session and number of lines (empty session: cancelled).
    std::function<std::pair<QString, int>()> kiesRankingSessie;
    // The line that takes the left-over pair of an odd number (0: at random).
    std::function<int(int lijnen)> kiesStilzitLijn;
    void cmdRanking_Click();
    void Text2_Change(const QString& tekst);
    void ZoekenHerstellen();

    void Opt_Click(int index);
    void cmdHaalParen_Click();
    void cmdIndelingAkkoord_Click();
    // Shows the whole window state again after a change of the board.
    void Ververs();
    // The window stays disabled while `venster` (the schema window after "Volgende stap", the
    // combination-table window after it) is open: the seating was handed to the session, and
    // an edit of the board then would be lost.
    void UitgeschakeldTijdens(QWidget* venster);
    // After a command rewrote the board table: the board redrawn from the table (every label
    // of the table on its place, every other one back on the list of available players),
    // checked, and the window state shown again.
    void BordOpnieuw();
    // The member-group list: shown from the state, read back into it, locked or open for changes.
    void ToonGroepen();
    void LeesGroepen();
    void ZetGroepenBewerken(bool bewerken);
    BordVlak* bord() const { return m_bord; }
    // "Print": the board on paper, after the printer dialog. False when nothing was printed.
    bool cmdPrintPR_Click();
    // "Print" with "Print naar scherm" ticked: the board's print page in the preview window.
    QWidget* PrintNaarScherm();
    // "Hints" and "Toelichting": not modal, one window each.
    QWidget* cmdHelp1_Click();
    QWidget* cmdToelichting_Click();
    // "Haal RankAfmParen": the board cleared, a ticked member group chosen, its fixed pairs
    // on the board. The chooser answers as KiesRankAfmeldlijst; tests replace it.
    void cmdHaalRankParen_Click();
    std::function<int()> kiesRankAfmeldlijst;
    // "Instellingen": the settings window (modal), then the board drawn and checked again.
    // True when the settings were confirmed.
    bool cmdInstellingen_Click();
    // Shows the settings window; tests answer it themselves (true: confirmed).
    std::function<bool(class frmInstellingen&)> toonInstellingen;
    // "Internet afmeldingen": the fetch window of the club's notices (one at a time).
    QWidget* cmdEmailAfm_Click();
    // The HTTP transfer of the notices; tests put their own here.
    platform::HttpHaler* http = nullptr;
    // "Rusttafels": the optimiser's rest tables of the competition rounds, or a warning when
    // no round has them. `toonRusttafels` shows the window modally (tests replace it).
    void cmdToonRusttafels_Click();
    std::function<void(QDialog&)> toonRusttafels;
    // Shows the optimiser window modally (tests answer it themselves).
    std::function<void(QDialog&)> toonPlinto;
    // The printer dialog; tests put a TestPrinterkeuze here.
    tlm::Printerkeuze* printerkeuze = nullptr;
    // The absence-list editor's arrangement of this window (absence-address mode): only the
    // help, the open and save commands, the settings and the notices beside the board.
    void StartAfmeldadresModus();
    // Writes the settings file when the window closes; empty: the seating program's writer.
    std::function<void()> bewaarInstellingen;

    // Width, place and caption of the window: a fixed width, centred, nearly the screen's
    // height (never below the least height).
    void VensterInstellen();
    // Places the board frame, its headings and the print button in twips, and the panels to
    // the right of it; runs at the start and on every resize.
    void PlaatsBord();
    // The session chooser: filled with the active session when empty, which chooses it;
    // choosing hides the chooser and its caption and shows the session's heading.
    void VulZittingen();
    void cmbZittingen_Click();
    // The caption of the button the board shows to hand its seating to the session; empty
    // when it shows none.
    QString OverdrachtKnop() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bouw();
    void toonPopMenu(int regel, const QPoint& waar);
    // The player information boxes, the seating by double click at the board's pointer and
    // the hidden "Print naar scherm" box (Shift+Ctrl+click on the window shows it).
    void VerbindBordhulp();
    // A press on the window's free background: hides the information boxes; Shift+Ctrl with
    // the left button shows "Print naar scherm", any other press hides it and the print on
    // the screen.
    void AchtergrondGeklikt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);

    Staat& m_st;
    BordVlak* m_koppen = nullptr;
    BordVlak* m_bord = nullptr;
    BordVlak* m_beschikbaar = nullptr;
    QLabel* m_kop = nullptr;
    QLabel* m_schema = nullptr;
    QLabel* m_label5 = nullptr;
    QLineEdit* m_datum = nullptr;
    QLineEdit* m_zoek = nullptr;
    QLabel* m_gevonden = nullptr;
    QPlainTextEdit* m_lijnInfo = nullptr;
    QListWidget* m_groepen = nullptr;
    QPushButton *m_omhoog = nullptr, *m_omlaag = nullptr, *m_selWissen = nullptr, *m_lbAkkoord = nullptr,
                *m_wijzigen = nullptr;
    std::array<QRadioButton*, 7> m_opt{};
    QPushButton *m_haalParen = nullptr, *m_verwijderLeeg = nullptr, *m_evenParen = nullptr, *m_inval = nullptr,
                *m_nieuweLijn = nullptr, *m_laatsteLijn = nullptr, *m_akkoord = nullptr, *m_einde = nullptr,
                *m_clear = nullptr, *m_bewaren = nullptr,
                *m_ranking = nullptr, *m_tiOpdelen = nullptr;
    QPushButton* m_rusttafels = nullptr;
    QPushButton* m_bewaren1 = nullptr;  // "Bewaar concept" where the processing panel stood
    QList<QPointer<QWidget>> m_vervolgVensters;  // schema and combination-table windows open
    QComboBox* m_maxLijnGr = nullptr;
    QComboBox* m_zittingen = nullptr;
    QListWidget* m_lijnen = nullptr;
    bool m_zittingInfo = false;  // the session's data file was found at the start
    bool m_zittingVast = false;  // another program holds the session open
    QWidget *m_plintoRij = nullptr, *m_husselRij = nullptr;
    // The panels right of the board frame, placed in twips in their column (`m_panelen`),
    // which scrolls when the window is too low for them.
    void PlaatsPanelen();
    QScrollArea* m_panelen = nullptr;
    QPointer<QWidget> m_hints, m_toelichting;
    QPointer<QWidget> m_rapport;  // the report of lines by ranking
    // The hidden "Print naar scherm" box and the print on the screen it leads to.
    QCheckBox* m_naarScherm = nullptr;
    afmelding::BordMuis* m_muis = nullptr;
    std::unique_ptr<tlm::Printerkeuze> m_schermKeuze;
    std::unique_ptr<platform::HttpHaler> m_http;
    std::unique_ptr<afmelding::BordAfmeldBord> m_afmBord;
    QPointer<QWidget> m_afmHalen;
};

}  // namespace seatora
