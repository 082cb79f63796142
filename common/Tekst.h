#pragma once
// Text files of the suite: Windows-1252 bytes on disk, CR LF written, LF accepted.
// The "write" record format: texts in double quotes, numbers bare, comma separated.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace tlm {

// The text of Windows-1252 bytes (each byte is a character).
QString VanCp1252(const QByteArray& bytes);

// A text in Windows-1252 as the one encoder of the suite's files gives it (CodeerCp1252): its
// bytes and the characters Windows-1252 cannot hold, each of which would be written as a "?".
// The bytes come only with a text that has none of them: the writers (common/Bestanden.h)
// take the encoded text and refuse one that is not whole, naming its letters and the file, so
// that no program writes a "?" unheard. A text checked when it was typed (ControleerCp1252) or
// made to fit (Cp1252Aanpassingen) is always whole.
class Cp1252Codering {
public:
    // True when every character of the text is in Windows-1252.
    bool heel() const { return m_buiten.isEmpty(); }
    // The characters it cannot hold, each once, in the order in which they first stand.
    const QStringList& buiten() const { return m_buiten; }
    // The bytes of a whole text; none when a character could not be held.
    std::optional<QByteArray> bytes() const;
    // The same for the file at `pad`; none, with `fout` set to weigering(pad), when a
    // character could not be held.
    std::optional<QByteArray> bytes(const QString& pad, QString* fout) const;
    // Why a writer refuses the text for the file at `pad` (empty for a whole text): each
    // letter, the line it first stands in, the nearest letter, the file.
    QString weigering(const QString& pad) const;
private:
    friend Cp1252Codering CodeerCp1252(const QString& tekst);
    QByteArray m_bytes;
    QStringList m_buiten;
    QString m_regel;   // the first line that holds one of them
};
[[nodiscard]] Cp1252Codering CodeerCp1252(const QString& tekst);
// Where a text comes from that holds only Windows-1252 letters by its source, as a writer
// without a way to refuse says by the call (Cp1252Bytes).
enum class Cp1252Bron {
    Programma,   // made by the program of digits, codes and fixed texts (a deal line, a log stamp)
    Overgenomen, // a comment line carried over from a file saved as UTF-8 (a letter outside it takes its nearest)
};
// The bytes of such a text, the call naming its source. A character outside Windows-1252
// that it holds all the same takes its nearest letter (Cp1252Voorstel): never a "?".
QByteArray Cp1252Bytes(const QString& tekst, Cp1252Bron bron);
// The byte of one character in Windows-1252; none when it has none.
std::optional<unsigned char> Cp1252Byte(QChar c);

// Splits file content into lines; accepts CR LF and LF; a final line end does not
// make an extra empty line.
QStringList SplitsRegels(const QString& inhoud);
// Takes away the end-of-file character (Ctrl-Z, code 26) that some editors leave after a
// file's last line: the last line that is not blank loses it (and the blanks around it), so a
// line that held nothing else becomes empty. Nothing else changes, and the lines keep their
// numbers.
void LaatEindtekenWeg(QStringList& regels);
// The same for a whole text: an end-of-file character at its end goes, with what follows it
// and the blanks before it on its line; the line end before it stays, so the text is the one
// the mark was put after.
void LaatEindtekenWeg(QString& tekst);
// True when a line holds no data: nothing but blanks (and tabs) and, in a file a spreadsheet
// saves (a CSV file), its separator `scheiding`: a spreadsheet writes an empty row as its
// separators only.
bool IsLegeRegel(QStringView regel, QChar scheiding = QChar());
// Joins lines with CR LF after every line (also the last), as the runtime writes them.
QString VoegRegelsSamen(const QStringList& regels);

// True when the bytes hold at least one non-ASCII character and all of them are whole,
// well-formed UTF-8 sequences (Windows-1252 text of the suite practically never is).
bool IsUtf8(QByteArrayView bytes);
// The text of a file's bytes: UTF-8 when they begin with its byte order mark or are UTF-8
// throughout (a file saved by another editor), UTF-16 (little or big endian) when they begin
// with its byte order mark, else Windows-1252, but a line of it whose high bytes all form
// UTF-8 sequences (a line another tool added) as UTF-8. An end-of-file character (Ctrl-Z) at its end
// goes, as LaatEindtekenWeg takes it away.
QString VanBestandBytes(const QByteArray& bytes);

// Reads a whole text file (Windows-1252, or UTF-8 as VanBestandBytes tells). Empty optional
// when it cannot be opened or not be read to its end (LeesBestand: `fout` names the file and
// the reason). The suite always writes Windows-1252.
[[nodiscard]] std::optional<QString> LeesTekstBestand(const QString& pad, QString* fout = nullptr);
// Reads a file as lines, as LeesTekstBestand.
[[nodiscard]] std::optional<QStringList> LeesRegels(const QString& pad, QString* fout = nullptr);

// True when `s` is exactly the ASCII text `t` (a cheap check for short fixed items).
template <size_t N>
inline bool IsTekst(const QString& s, const char (&t)[N]) {
    if (s.size() != static_cast<qsizetype>(N - 1)) return false;
    const QChar* d = s.constData();
    for (size_t i = 0; i + 1 < N; ++i)
        if (d[i].unicode() != static_cast<unsigned char>(t[i])) return false;
    return true;
}

// A character of a text item as the write format holds it. The format has no escape: a double
// quote would end the item and a line end the record, so the one is written as "'" and the
// other as a blank; every other character stands as it is. Every writer of a file in this
// format passes its texts through this one rule, so that the item reader gets each value back
// whole (in this form).
constexpr char16_t WriteTeken(char16_t c) {
    return c == u'"' ? u'\'' : (c == u'\r' || c == u'\n') ? u' ' : c;
}
// True when the text holds a character that WriteTeken changes.
bool HeeftWriteTeken(const QString& s);
// The value as a text item of the write format holds it, without its quotes: the text with
// every character through WriteTeken (the text itself when nothing changes).
QString WriteWaarde(const QString& s);
// The value as one quoted text item of the write format: WriteWaarde(s) between double quotes.
QString WriteTekst(const QString& s);

// One record in the write format, built field by field.
class WriteRegel {
public:
    WriteRegel& tekst(const QString& s);       // "s", as WriteTekst writes it
    WriteRegel& getal(double v);               // bare number, "." as decimal point
    WriteRegel& geheel(long long v);           // bare whole number
    QString regel() const { return m_regel; }  // without line end
private:
    void komma();
    QString m_regel;
    bool m_leeg = true;
};

// A number as the runtime's write statement puts it: shortest form that reads back,
// "." as decimal point, no leading zero before the point ("0.5" is written ".5").
QString WriteGetal(double v);

// The club as a printed or published heading names it: "Bridgeclub " and the name, unless the
// name already begins with "Bridgeclub" (in any case): then the name as it is.
QString BridgeclubNaam(const QString& clubNaam);

// Reads items of the write format one by one, as the runtime's input statement does:
// an item ends at a comma or at the end of the line; leading and trailing blanks of an
// unquoted item are dropped; a quoted item runs to its closing quote and loses the quotes
// (what follows up to the next comma or line end is skipped).
class ItemLezer {
public:
    explicit ItemLezer(QString inhoud);
    // The next item; empty optional when reading past the end of the file.
    std::optional<QString> volgende();
    // Reads n items; empty optional when the file ends before that.
    std::optional<QStringList> volgende(int n);
    // True when nothing is left to read (only line ends or blanks remain).
    bool eindeBestand() const;
    // Reads the rest of the current line whole (the runtime's line input).
    std::optional<QString> regel();
    // 1-based number of the line the next item comes from.
    int regelNummer() const { return m_regelNr; }
    // True when the last item read ended at a comma (more items follow on its line).
    bool naKomma() const { return m_naItem; }
private:
    void slaRegeleindeOver();
    QString m_t;
    qsizetype m_pos = 0;
    int m_regelNr = 1;
    bool m_naItem = false;  // the last item ended at a comma
};
// Every item of one line (or text), as ItemLezer reads them one by one.
QStringList LeesItems(const QString& regel);

}  // namespace tlm
