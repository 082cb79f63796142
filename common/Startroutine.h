#pragma once
// The start of every window program of the suite: Qt's own texts in Dutch, windows kept on
// the screen, the club's data folder, and one running copy per data folder that a second
// start brings forward.
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QApplication;
class QLocalServer;

namespace tlm {

class Slotbestand;
struct SlotInhoud;

// Qt's standard dialogs and buttons in Dutch ("Annuleren", "Bestandsnaam:"). False when the
// catalogue is not installed.
bool InstalleerNederlands(QApplication& app);

// Every top-level window the program shows is kept within the available screen: a window
// larger than the screen shrinks as far as its layout lets it, and one that stands over an
// edge is moved inside.
void InstalleerVensterregels(QApplication& app);

// A window its own code made larger than the screen once it was shown, or larger than the
// smallest screen can hold, is fitted again (with a scroll area when it now needs one) as soon
// as its events have run; this does it now (the window tests, before they look at a window).
// Nothing for a window that fits.
void PasGegroeidVensterInScherm(QWidget* venster);

// Shrinks one top-level window into the available geometry of its screen and, unless
// `verplaatsen` is false, moves it inside, with its frame.
void PasInScherm(QWidget* venster, bool verplaatsen = true);
// The frame a window has, or, before the window manager put one around it, will get: the
// widest the program's windows on the screen have.
QMargins VerwachtKader(const QWidget* venster);

// A window the user works in (a main window, dialog or tool window), not a pop-up, tool
// tip or splash.
bool IsGewoonVenster(const QWidget* venster);

// Lifts a window above the others and gives it the focus, restoring it when minimised.
void BrengNaarVoren(QWidget* venster);

class Startroutine : public QObject {
public:
    // Installs the Dutch texts and the window rules, and finds the data folder
    // (TLM_MAP, else ~/TLM).
    explicit Startroutine(QApplication& app);
    ~Startroutine() override;

    const QString& dataMap() const { return m_dataMap; }

    // Holds the lock of one running copy `slotNaam` of the program on the data folder while
    // the program runs (a lock of this computer, ProgrammaSlotPad). When another copy holds
    // it, that copy is asked to bring its window forward, `melding` tells the user, with what
    // that copy works on (its Toestand; empty when it does not say), and the answer is false:
    // this copy ends.
    [[nodiscard]] bool EnigeKopie(const QString& slotNaam, const std::function<void(const QString& andere)>& melding);
    [[nodiscard]] bool EnigeKopie(const QString& slotNaam, const std::function<void()>& melding);
    // EnigeKopie for a program that writes the club's shared files from what it holds in memory:
    // it also holds the lock of its one running copy in the club folder (ClubSlotPad), made
    // fresh while it runs, which keeps out a copy on another computer that shares the club.
    // Such a copy is said (ClubSlotTekst, naming that computer) and the answer is false.
    // The lock is made fresh by the timer "clubslotVerversen" (a child of this object); when
    // another copy took it over meanwhile, that is said once, naming its computer, and every
    // save into the club is refused from then on (ZetClubAlleenBekijken).
    [[nodiscard]] bool EnigeKopieInClub(const QString& slotNaam, const std::function<void(const QString& andere)>& melding);
    [[nodiscard]] bool EnigeKopieInClub(const QString& slotNaam, const std::function<void()>& melding);
    // After EnigeKopie said no: the running copy as its lock names it (its process, its start
    // mark), for a program that tells more of it than the copy answered (a copy busy saving
    // does not answer).
    const std::optional<SlotInhoud>& andereHouder() const;
    // True while this copy holds its lock.
    bool slotVast() const;

    // What this copy works on, in a sentence that a second start shows beside its "already
    // started" (Seatora: the session it seats).
    void zetToestand(std::function<QString()> toestand) { m_toestand = std::move(toestand); }

    // The window that comes forward when the program is started again (else the first
    // visible window).
    void zetHoofdvenster(QWidget* venster) { m_hoofdvenster = venster; }

    // The name of the local socket on which the copy holding lock file `slotPad` listens.
    static QString SocketNaam(const QString& slotPad);

private:
    void NaarVorenGevraagd();

    QString m_dataMap;
    QString m_dataMapFout;   // why the data folder could not be made, when it could not
    std::unique_ptr<Slotbestand> m_slot;
    std::unique_ptr<Slotbestand> m_clubSlot;
    std::unique_ptr<std::optional<SlotInhoud>> m_andereHouder;
    bool m_zonderSlot = false;  // no lock could be made: the program runs without
    bool m_clubOvergenomen = false;  // the club lock was taken over elsewhere (said once)
    QLocalServer* m_server = nullptr;
    std::function<QString()> m_toestand;
    QPointer<QWidget> m_hoofdvenster;
};

}  // namespace tlm
