#pragma once
// The round clock: settings file, the count-down of rounds and pauses, and the time bar.
// The window tells it how long the clock has run (a monotonic clock, less the time it was
// interrupted); the clock takes every whole second of that, so a late or lost timer tick
// never makes it run slow. What it shows and which tones sound follow from the state alone,
// so tests run a whole evening without waiting.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "Instellingbestand.h"

#include <optional>
#include <vector>

namespace tikkora {

// Tikset.ini: the three boxes' texts and the sound box.
struct Tikset {
    QString ronde = QStringLiteral("30");
    QString alarm = QStringLiteral("5");
    QString pauze = QStringLiteral("2");
    int geluid = 1;
};

// Reads the settings; a missing or unreadable file, or a key that is missing (or -1), gives
// its default. Keys count only in capitals at the start of a line; values are rounded. A time
// that is no number or lies outside 0 to 99 minutes, or a sound value other than 0 or 1, takes
// its default too, and is named in `onbruikbaar` ("ALARM=-5: alarmtijd 5 minuten").
Tikset LeesTikset(const QString& pad, QStringList* onbruikbaar = nullptr);
// What the user is told of the settings that took their default; empty when there are none.
QString OnbruikbaarBericht(const QString& pad, const QStringList& onbruikbaar);
// The four own lines of the file, as they are written.
QStringList TiksetRegels(const Tikset& t);
// The own lines as they stood when the file was read (`gelezen` as read, `onbruikbaar` as
// LeesTikset gave it): a setting that took its default is left out, so that a save writes it.
QStringList TiksetGelezen(const Tikset& gelezen, const QStringList& onbruikbaar);
// Writes the four lines (CR LF) over what the file holds now: only a setting changed since
// `gelezen` (TiksetGelezen; none: every one) goes onto it, so that the clock of another
// computer of the club keeps its saved change; a setting both changed is one of `andersGezet`.
// The file's other lines stay.
[[nodiscard]] bool SchrijfTikset(const QString& pad, const Tikset& t, QString* fout = nullptr,
                                 const QStringList& gelezen = {}, std::vector<tlm::AndersGezet>* andersGezet = nullptr);

// Whole minutes of a box's text (an empty box counts as 0).
int Minuten(const QString& tekst);

enum class Toon { RondeBegin, RondeEinde, Alarm };

// What a tick shows.
struct Beeld {
    QString tekst;     // "29:59"
    QColor kleur;      // green, orange or red
    QString status;    // the status line
    std::vector<Toon> tonen;  // the tones of this tick, in order (when sound is on)
};

class Klok {
public:
    static const QColor kGroen, kOranje, kRood;

    // Start: false (nothing happens) when round and pause are both 0.
    [[nodiscard]] bool start(int rondeMin, int pauzeMin);
    // Why the clock cannot start on these times; empty when it can.
    static QString WaaromNiet(int rondeMin, int pauzeMin);
    // One second: the round and pause times are read anew on every tick.
    Beeld tik(int rondeMin, int alarmMin, int pauzeMin);
    // The clock has run `verstrekenMs` since the start: every whole second of it not yet
    // counted is counted now. The picture of the last, with the tones of all of them (each
    // kind once); empty when no second was added.
    std::optional<Beeld> bij(qint64 verstrekenMs, int rondeMin, int alarmMin, int pauzeMin);
    void reset();

    const QString& fase() const { return m_fase; }
    int toonMin() const { return m_toonMin; }
    int toonSec() const { return m_toonSec; }
    void zetGetoond(int min, int sec) {
        m_toonMin = min;
        m_toonSec = sec;
    }

private:
    QString m_fase;   // "", "rondetijd" or "pauzetijd"
    qint64 m_geteld = 0;   // seconds counted since the start
    int m_rondeMin = 0, m_rondeSec = 0, m_pauzeMin = 0, m_pauzeSec = 0;
    int m_toonMin = 0, m_toonSec = 0;
};

// The time bar in twips: coloured zones of the round, its last minutes and the pause, a
// grey tick per minute and the blue marker on the current minute.
struct Vak {
    int x = 0, breedte = 0;
    QColor kleur;
};
struct Tijdbalk {
    std::vector<Vak> zones;
    std::vector<int> streepjes;
    bool marker = false;
    int markerX = 0, markerY = 277;
    double straal = 0;
    double verhouding = 1;   // height / width of the marker ellipse
};
Tijdbalk TekenTijdbalk(int R, int P, int A, int W, const Klok& klok);

// "Actuele tijd", CR LF, "hh:mm uur".
QString TijdTekst(int uur, int minuut);

}  // namespace tikkora
