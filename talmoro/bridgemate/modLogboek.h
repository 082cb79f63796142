#pragma once
// Reader of the control software's running log ("BMProlog.log"): the database openings it
// records, the line letters of a date, and the contracts entered at the tables under one
// opening. Every reader streams the file from its first line and closes it at the end.
//
//     auto o = modLogboek::LeesOpeningen(pad, {});            // newest first
//     auto k = modLogboek::KeuzeUitRegel(o->regels[0], o->bestandsregels);
//     auto z = modLogboek::LeesLogContracten(pad, k, voortgang);
//     toon(z->rijen); label->setText(modLogboek::NietGetoondTekst(*z));

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace talmoro::modLogboek {

// One contract from the log; fields 1..13 (index 0 unused), named by the window's headings:
// Lijn, Tafel, Ronde, NZnr, OWnr, Spelnr, Leid, CtrHo, Kleur, Dbl, Res, Uitk, Opm.
struct LogContractRegel {
    std::array<QString, 14> v;
    QString& operator[](int i) { return v[static_cast<size_t>(i)]; }
    const QString& operator[](int i) const { return v[static_cast<size_t>(i)]; }
};
extern const std::array<const char*, 14> kLogKoppen;

// Called with the lines read so far and the file's line count, every VoortgangStap lines.
// Return false to stop reading.
using Voortgang = std::function<bool(long gelezen, long totaal)>;
// 200, or 2000 for a file of more than 10000 lines.
int VoortgangStap(long bestandsregels);

// Parts of a log line.
QString Prefix(const QString& regel);       // before the first run of three blanks, trimmed
QString Bericht(const QString& regel);      // after it, trimmed
bool IsOpening(const QString& bericht);     // "Openen database ..."
QString DatabaseNaam(const QString& bericht);
// The message without a leading "BRIDGEMATE PRO: " (any case) before a contract.
QString ZonderBMPro(const QString& bericht);
// A capital letter and a digit at the start.
bool IsContractBericht(const QString& bericht);
// Seconds of "hh:mm:ss"; -1 when it is not a time.
int Seconden(const QString& tijd);

// Reads the fields of one contract message (its prefix dropped). Empty for a director call;
// every field empty (no line) for an adjusted score without two shares.
std::optional<LogContractRegel> LeesContract(const QString& bericht);

// "ca 123KB" for a file of 123456 bytes; empty when it cannot be opened.
std::optional<QString> BestandsInfo(const QString& pad);

struct Openingen {
    QStringList regels;        // "<prefix>   <name>", newest first
    long bestandsregels = 0;   // lines that are not blank
    long contractregels = 0;   // lines holding "spel " and "ronde "
    QString telling() const {  // "4120 (2312)"
        return QString::number(bestandsregels) + QStringLiteral(" (") + QString::number(contractregels) + u')';
    }
};
// Empty optional when the file cannot be opened or read to its end (`fout` names the file and
// the reason), or when the reading was stopped (`fout` untouched).
[[nodiscard]] std::optional<Openingen> LeesOpeningen(const QString& pad, const Voortgang& voortgang, QString* fout = nullptr);

// The opening chosen in the session list.
struct Keuze {
    QString prefix;            // "dd-mm-yyyy  hh:mm:ss"
    QString naam;              // the database name, whole
    long bestandsregels = 0;   // for the progress
};
Keuze KeuzeUitRegel(const QString& regel, long bestandsregels);

// What one opening of the log holds: the lines from its opening line up to the next
// opening of any database (or the end of the file), whatever their date, so that the
// contracts of an evening that runs past midnight all belong to it.
struct LogOpening {
    std::vector<LogContractRegel> rijen;   // in log order, one per contract line
    QString letters;                       // the line letters of the rows, in order of first appearance
    bool gevonden = false;                 // the chosen opening line is in the file
    QString volgende;                      // the prefix of the next opening; empty: it runs to the end
    // The contract lines of the opening that give no row, and why.
    long oproepen = 0;                     // a director call ("WL OPROEP")
    long onleesbaar = 0;                   // no time stamp, no line letter, or a field order it cannot read
    long eersteOnleesbaar = 0;             // the file line of the first of these (1 = the first line)
};
// Empty optional when the file cannot be opened or read to its end (`fout` names the file and
// the reason), or when the reading was stopped (`fout` untouched).
[[nodiscard]] std::optional<LogOpening> LeesLogContracten(const QString& pad, const Keuze& k, const Voortgang& voortgang,
                                            QString* fout = nullptr);
// For the window: how far the opening was read and which of its lines are not shown, and
// why; a line each (CR LF between them).
QString NietGetoondTekst(const LogOpening& o, const QString& bestandsnaam);

}  // namespace talmoro::modLogboek
