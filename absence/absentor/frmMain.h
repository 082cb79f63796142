#pragma once
// The absence-list editor's main window: the shared board with its column headings and the
// field "Beschikbare spelers", the list's name above it, and beside it the help text, the
// commands to open and save a list, the settings, the internet notices, the print and
// "Einde".

#include "modAbsentor.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tlm { class Printerkeuze; }
namespace platform { class HttpHaler; }
namespace afmelding {
class BordVlak;
class BordMuis;
class BordAfmeldBord;
}

namespace absentor {

struct Staat;
class frmInstellingen;

// Twips at the board's own screen scale (four pixels to the millimetre).
int VensterPx(double twips);

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(Staat& st, QWidget* ouder = nullptr);
    ~frmMain() override;

    // The window arranged for the absence address: the mode on, the caption, the place and
    // size of the window, the empty grid.
    void StartAfmeldadresModus();
    static constexpr double kVensterBreedte = 15450;  // twips
    static constexpr double kMinVensterHoogte = 8600;
    void VensterInstellen();
    // Every control to its place in twips: the board frame with its headings and the field of
    // available players, the help and the actions beside it, the print under the board and
    // "Einde" in the corner; on start-up and on every resize.
    void Plaats();
    // The editor's redraw and list check of the board: the shared routines, which end in this
    // window (the state's hooks); Ververs shows the whole window again.
    void ToonDim();
    void FoutControle();
    void Ververs();

    // "Afmeldlijst OPHALEN" and "Afmeldlijst BEWAREN".
    bool cmdAfmeldlijstOphalen_Click();
    bool cmdAfmeldlijstBewaren_Click();
    // A label let go on the board (x, y in board millimetres) or on the available field.
    void LabelOpBord(int nummer, double xmm, double ymm);
    void LabelNaarBeschikbaar(int nummer);
    // The pop-up menu of row `regel` (only in the auxiliary columns); `kiesUitMenu` answers
    // with the chosen entry's position (-1: none), tests replace it.
    void toonPopMenu(int regel, const QPoint& waar);
    std::function<int(const QStringList& teksten, const QPoint& waar)> kiesUitMenu;
    void VoerUit(modAbsentor::PopActie actie);
    // The red typing box over the chosen auxiliary cell; Enter or leaving it stores the text.
    QLineEdit* txtSpNaam() const { return m_spNaam; }

    // "Instellingen": the settings window (not modal), then the board drawn and checked
    // again. `toonInstellingen` shows it instead and answers whether the settings were
    // confirmed (tests answer it themselves); the result is that answer.
    bool cmdInstellingen_Click();
    std::function<bool(frmInstellingen&)> toonInstellingen;
    // Writes the settings file (when the window closes and on "OK en opslaan"); empty: the
    // editor's own writer with its message on failure.
    std::function<void()> bewaarInstellingen;
    // "Internet-afm": the fetch window of the club's notices (one at a time).
    QWidget* cmdEmailAfm_Click();
    platform::HttpHaler* http = nullptr;
    // "Print": the board on paper after the printer dialog, or with "Print naar scherm"
    // ticked on the screen. False when nothing was printed.
    bool cmdPrintPR_Click();
    // The first page in the picture box "PR" on the window.
    QWidget* PrintNaarScherm();
    tlm::Printerkeuze* printerkeuze = nullptr;
    // A press on the window's free background.
    void AchtergrondGeklikt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);

    afmelding::BordVlak* bord() const { return m_bord; }
    afmelding::BordVlak* beschikbaar() const { return m_beschikbaar; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void bouw();
    // Writes the settings file; on failure the file and the reason are said (on closing with
    // the question whether to close all the same). False when they were not written and, on
    // closing, the editor is to stay open.
    [[nodiscard]] bool BewaarInstellingen(bool bijSluiten);
    void TypenKlaar();
    void PlaatsPrintVlak();

    Staat& m_st;
    afmelding::BordVlak* m_koppen = nullptr;
    afmelding::BordVlak* m_bord = nullptr;
    afmelding::BordVlak* m_beschikbaar = nullptr;
    QLabel* m_label5 = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_versie = nullptr;
    QScrollArea* m_bordScroll = nullptr;
    QScrollArea* m_lijstScroll = nullptr;
    QWidget* m_hulp = nullptr;
    QWidget* m_akties = nullptr;
    QPushButton* m_instellingenKnop = nullptr;
    QPushButton* m_emailAfm = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_einde = nullptr;
    QWidget* m_pr = nullptr;
    QLineEdit* m_spNaam = nullptr;
    int m_typRegel = 0, m_typKolom = 0;
    QCheckBox* m_naarScherm = nullptr;
    afmelding::BordMuis* m_muis = nullptr;
    std::unique_ptr<tlm::Printerkeuze> m_schermKeuze;
    std::unique_ptr<platform::HttpHaler> m_http;
    std::unique_ptr<afmelding::BordAfmeldBord> m_afmBord;
    QPointer<QWidget> m_afmHalen;
    QPointer<QWidget> m_instellingen;
};

}  // namespace absentor
