#pragma once
// Text files of the suite: Windows-1252 bytes on disk, CR LF written, LF accepted.
// The "write" record format: texts in double quotes, numbers bare, comma separated.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace tlm {

// Windows-1252 <-> Unicode. Characters Windows-1252 cannot hold become "?".
QString VanCp1252(const QByteArray& bytes);
QByteArray NaarCp1252(const QString& tekst);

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
bool IsUtf8(const QByteArray& bytes);
// The text of a file's bytes: UTF-8 when they begin with its byte order mark or are UTF-8
// throughout (a file saved by another editor), UTF-16 (little or big endian) when they begin
// with its byte order mark, else Windows-1252. An end-of-file character (Ctrl-Z) at its end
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
