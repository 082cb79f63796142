#pragma once
// Texts typed for the suite's files, which hold Windows-1252: the letters such a file cannot
// hold are found before anything is written (written, each would become "?"), each with the
// nearest letter the file can hold, so that the user can decide what is stored.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tlm {

class Meldingen;

// One character of a text that Windows-1252 cannot hold, and what comes nearest to it there:
// "Ł" gives "L", "ć" "c", "ş" "s", "Đ" "D", "ǘ" "ü"; empty when nothing comes near (a
// Cyrillic or Greek letter, a sign).
struct VreemdTeken {
    QString teken;      // as typed (a character outside the basic plane stays whole)
    QString voorstel;   // Windows-1252 only
};

// True when every character of the text (in its composed form) is in Windows-1252.
bool PastInCp1252(const QString& tekst);
// True when every character as it stands is in Windows-1252: the text can be written as it
// is (an accent stored as a mark of its own after its letter cannot, though its composed
// form fits).
bool LetterlijkInCp1252(const QString& tekst);
// The characters of the text (in its composed form) that Windows-1252 cannot hold, each once,
// in the order in which they first stand.
std::vector<VreemdTeken> TekensBuitenCp1252(const QString& tekst);
// The text in its composed form with each character outside Windows-1252 replaced by its
// proposal (left out when it has none, without leaving a blank doubled or at an end where the
// text had none: "Ingrid 😀 Bakker" gives "Ingrid Bakker").
QString Cp1252Voorstel(const QString& tekst);

// Texts read from a file that Windows-1252 cannot hold (a list another program saved as
// UTF-8), made fit for the suite's files: each character outside it becomes its nearest letter
// (Cp1252Voorstel). Each text that changed is noted with the file it came from, each once, so
// that an import says once per file which texts it changed, never writing a "?".
class Cp1252Aanpassingen {
public:
    // The text as a Windows-1252 file can hold it: the text itself (composed) when it fits.
    QString pas(const QString& bestand, const QString& tekst);
    // The fields of one record (a member line) as such a file can hold them, each through
    // Cp1252Voorstel. A record that changed is noted once under `wie`, the name it stands
    // for as read ("'Łukasz Wiśniewski' wordt 'Lukasz Wisniewski'"); a changed field that
    // is no part of that name is named beside it.
    QStringList pasVelden(const QString& bestand, const QStringList& velden, const QString& wie);
    // Notes a text taken from the file otherwise than it stood, `waarom` (when not empty)
    // saying between brackets what else changed (a comma that would end the entry); the
    // letters without any near letter are named as pas names them.
    void noteer(const QString& bestand, const QString& was, const QString& wordt, const QString& waarom = QString());
    // Takes over what `ander` noted, after what this one holds.
    void voegToe(const Cp1252Aanpassingen& ander);
    bool leeg() const { return m_bestanden.empty(); }
    // Per file its name on a line and under it each text it changed ("    'Łukasz' wordt
    // 'Lukasz'"), a letter without any near letter named as left out; CR LF between lines.
    QString overzicht() const;
private:
    friend bool ZegAanpassingen(Meldingen& meldingen, const Cp1252Aanpassingen& aanpassingen);
    struct Bestand {
        QString naam;
        QStringList teksten;   // as they stood
        QStringList regels;    // what the overview says of each
    };
    Bestand& bestand(const QString& naam);
    std::vector<Bestand> m_bestanden;
};

// Tells the user which texts read from files were taken with other letters (the overview of
// `aanpassingen`, one message), each file's texts once while the program runs: a file read
// again, on every refresh or by the next step, is not said again (Meldingen::eersteKeer).
// True when something was said.
bool ZegAanpassingen(Meldingen& meldingen, const Cp1252Aanpassingen& aanpassingen);
// The sentence that message begins with.
QString AanpassingenInleiding();

// The check of a typed field before it goes into a Windows-1252 file (`bestand` names it in
// the message). A text that fits is given back as it is (composed: an "é" typed as "e" and
// its accent is the one letter "é"). Otherwise the message names each letter and the nearest
// one the file holds, and the user decides: "Ja" gives the proposal, "Nee" (the default)
// gives no value, and the field is to be put right by hand. A letter without any near
// letter is only named: no value.
[[nodiscard]] std::optional<QString> ControleerCp1252(Meldingen& meldingen, const QString& veld, const QString& tekst,
                                                      const QString& bestand);

}  // namespace tlm
