/*
 * Reads a scoring program's log in two passes. LeesOpeningen lists the database openings for the
 * user; KeuzeUitRegel takes the picked line apart again; LeesLogContracten then reads the file
 * anew, finds that opening and parses the contract messages up to the next one. Both passes cut
 * lines with the same Prefix, Bericht and DatabaseNaam: a change to one of these has to hold for
 * both, or a listed opening is no longer found. Lines that yield no contract are counted, and
 * NietGetoondTekst puts those counts into words.
 */
#include "modLogboek.h"

#include "Arbitraal.h"
#include "Bestanden.h"
#include "Tekst.h"

#include <QFile>
#include <QFileInfo>

namespace talmoro::modLogboek {

// The index is the field number in LogContractRegel; entry 0 is blank because the fields count
// from 1.
const std::array<const char*, 14> kLogKoppen = {"",      "Lijn", "Tafel", "Ronde", "NZnr", "OWnr", "Spelnr",
                                               "Leid",  "CtrHo", "Kleur", "Dbl",   "Res",  "Uitk", "Opm"};

namespace {

// Separates the date and time of a line from its message. The two blanks inside "05-03-2024
// 19:30:00" are one too few to split there.
const QString kLogDrieSpaties = QStringLiteral("   ");

// Streams the lines of a log file, decoded as single-byte text. The end of the lines is the
// end of the file or a read error: `leesfout` tells them apart, and its reason names the file.
class LogRegelStroom {
public:
    // Keeps the path as given for the messages, while the file opened is the one ZoekPad finds for
    // it.
    explicit LogRegelStroom(const QString& pad) : m_pad(pad), m_f(tlm::ZoekPad(pad)) {}
    bool open(QString* fout) {
        if (QFileInfo(m_f.fileName()).isDir() || !m_f.open(QIODevice::ReadOnly)) {
            if (fout) *fout = QStringLiteral("Het logbestand '") + m_pad + QStringLiteral("' kan niet worden geopend.");
            return false;
        }
        return true;
    }
    bool volgende(QString& regel) {
        // Read first, then look: a file whose size says nothing (or that fails) only tells
        // by the read itself.
        QByteArray b = m_f.readLine();
        // Looked at before the emptiness test: a failed read also gives an empty array and would
        // otherwise pass for the end of the file, turning half a log into a complete one.
        if (m_f.error() != QFileDevice::NoError) {
            m_leesfout = true;
            return false;
        }
        // A blank line still carries its line end here, so an empty array means the end. After the
        // line end is cut the caller may get an empty text together with true.
        if (b.isEmpty()) return false;
        while (!b.isEmpty() && (b.endsWith('\n') || b.endsWith('\r'))) b.chop(1);
        regel = tlm::VanCp1252(b);
        return true;
    }
    // After the last line: true when the reading stopped on an error, with its reason.
    bool leesfout(QString* fout) const {
        if (m_leesfout && fout) *fout = tlm::LeesfoutTekst(m_pad, m_f.errorString());
        return m_leesfout;
    }

private:
    QString m_pad;
    QFile m_f;
    bool m_leesfout = false;
};

// The text after the first occurrence of the key; a null string without it, which the callers trim
// or cut without harm.
QString LogNa(const QString& s, const QString& sleutel) {
    const qsizetype i = s.indexOf(sleutel);
    return i < 0 ? QString() : s.mid(i + sleutel.size());
}

}  // namespace

// 10000 lines still report every 200, 10001 every 2000, so a long log does not spend its time on
// progress calls.
int VoortgangStap(long bestandsregels) { return bestandsregels > 10000 ? 2000 : 200; }

// The part before the first three blanks. A line without them is all prefix and has no message.
QString Prefix(const QString& regel) {
    const qsizetype i = regel.indexOf(kLogDrieSpaties);
    return (i < 0 ? regel : regel.left(i)).trimmed();
}

QString Bericht(const QString& regel) {
    const qsizetype i = regel.indexOf(kLogDrieSpaties);
    // The split is at the first three blanks; further blanks are trimmed, so a wider gap gives the
    // same message.
    return i < 0 ? QString() : regel.mid(i + 3).trimmed();
}

bool IsOpening(const QString& bericht) { return bericht.startsWith(QLatin1String("Openen database")); }

QString DatabaseNaam(const QString& bericht) {
    // The name starts after "Bwsdata\" (8 characters), or at position 7 when that folder is not
    // named. It ends at the first blank and loses its last four characters: "Bwsdata\TLM00.bws"
    // gives "TLM00". Four characters or fewer leave nothing.
    const qsizetype i = bericht.indexOf(QLatin1String("Bwsdata\\"));
    QString t = (i >= 0 ? bericht.mid(i + 8) : bericht.mid(7)).trimmed();
    const qsizetype b = t.indexOf(u' ');
    if (b >= 0) t = t.left(b);
    return t.size() > 4 ? t.left(t.size() - 4) : QString();
}

bool IsContractBericht(const QString& b) {
    // A capital and a digit, as in "A12". The test below 128 is needed because isDigit also
    // accepts digits of other scripts.
    return b.size() >= 2 && b[0] >= u'A' && b[0] <= u'Z' && b[1].isDigit() && b[1].unicode() < 128;
}

QString ZonderBMPro(const QString& bericht) {
    // The heading is 16 characters long and is compared without case. It is dropped only when a
    // letter and a digit follow, so other messages with this heading stay whole and are not taken
    // for contracts.
    if (bericht.size() >= 18 && bericht.left(16).toUpper() == QLatin1String("BRIDGEMATE PRO: ") &&
        IsContractBericht(bericht.mid(16, 2).toUpper()))
        return bericht.mid(16);
    return bericht;
}

int Seconden(const QString& tijd) {
    const QStringList d = tijd.trimmed().split(u':');
    // -1 stands for a text that is no time, which the caller uses as its test of a line's heading.
    // "19:30:05" gives 68400 + 1800 + 5 = 70205.
    if (d.size() != 3) return -1;
    bool a = false, b = false, c = false;
    const int h = d[0].toInt(&a), m = d[1].toInt(&b), s = d[2].toInt(&c);
    // A time of the day: hours 0..23, minutes and seconds 0..59.
    if (!a || !b || !c || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return -1;
    return h * 3600 + m * 60 + s;
}

// Parses a message by the place of its comma-separated fields. There are three outcomes: nullopt
// for a call for the director, a record with field 1 empty for a line that cannot be read, and
// otherwise a record. The caller counts the first two apart, so field 1 must not be filled for an
// unreadable line.
std::optional<LogContractRegel> LeesContract(const QString& bericht) {
    LogContractRegel r;
    QString opmerking;
    bool gewist = false, verwijderd = false;
    const QStringList velden = bericht.split(u',');
    for (int n = 1; n <= velden.size(); ++n) {
        const QString f = velden[n - 1].trimmed();
        const QString U = f.toUpper();
        // The remark and the erased flag follow the last field looked at: an ordinary field after
        // them clears both.
        opmerking.clear();
        if (U.contains(QLatin1String("VERKEERDE RICHTING"))) opmerking = QStringLiteral("Contrazit");
        if (U.contains(QLatin1String("WL OPROEP"))) return std::nullopt;
        if (U.contains(QLatin1String("NIET GESPEELD"))) {
            // Ends the reading at once; later fields are not looked at, and at the end this
            // outranks the other remarks.
            verwijderd = true;
            break;
        }
        if (U.contains(QLatin1String("SCORE GEWIST"))) {
            gewist = true;
            continue;
        }
        gewist = false;
        switch (n) {
        case 1:
            if (!f.isEmpty()) {
                // The letter becomes the line number and the rest is the table: "B12" gives line
                // "2" and table "12".
                r[1] = QString::number(f[0].unicode() - 64);
                r[2] = f.mid(1);
            }
            break;
        case 2: {
            const qsizetype s = f.indexOf(u'-');
            // "3-4" gives NS 3 and EW 4; without a dash the whole text is the NS number and EW
            // stays empty.
            r[4] = (s < 0 ? f : f.left(s)).trimmed();
            r[5] = s < 0 ? QString() : f.mid(s + 1).trimmed();
            break;
        }
        case 3: r[3] = LogNa(f, QStringLiteral("ronde")).trimmed(); break;
        case 4: r[6] = LogNa(f, QStringLiteral("spel")).trimmed(); break;
        case 5: {
            // Empty parts are skipped so that double blanks do not shift the words, and value()
            // gives an empty text for a word that is not there.
            const QStringList w = f.split(u' ', Qt::SkipEmptyParts);
            const QString eerste = w.value(0);
            if (eerste == u"PAS") {
                r[8] = QStringLiteral("PAS");
            } else if (eerste == u"door") {
                // An adjusted score "(60%-40%)", "(100%-0%)": stored as "NZ60OW40", "NZ100OW0",
                // as the scoring reads it back.
                QString t = LogNa(f, QStringLiteral("("));
                // Drops the closing bracket: "60%-40%)" becomes "60%-40%", which is then stored as
                // "NZ60OW40".
                t.chop(1);
                const auto split = tlm::ArbitraleSplits(t, tlm::ArbitraleVorm::Lang);
                // Without two shares the line is not read (counted and named as unreadable).
                if (!split) return LogContractRegel{};
                r[8] = QStringLiteral("ARBS");
                r[9] = *split;
            } else if (!eerste.isEmpty()) {
                r[8] = eerste;
                r[9] = w.value(1);
                QString res;
                // The double is optional, so the result is the third or the fourth word depending
                // on it.
                if (w.value(2) == u"x" || w.value(2) == u"xx") {
                    r[10] = w.value(2);
                    res = w.value(3);
                } else {
                    res = w.value(2);
                }
                // A result of one character, such as "=", means just made and is stored as "C";
                // "+1" or "-2" is kept as it stands.
                r[11] = res.size() == 1 ? QStringLiteral("C") : res;
                // The declarer is the last character of the whole field, whatever the number of
                // words before it.
                r[7] = f.right(1);
            }
            break;
        }
        // The card after "=", blanks dropped first so that a ten ("H10") keeps its rank.
        case 6: r[12] = LogNa(f, QStringLiteral("=")).trimmed().left(3); break;
        // Fields after the sixth carry no value, but the text tests above the switch still apply
        // to them.
        default: break;
        }
    }
    r[13] = verwijderd ? QStringLiteral("Verwijderd") : gewist ? QStringLiteral("Gewist") : opmerking;
    return r;
}

std::optional<QString> BestandsInfo(const QString& pad) {
    if (pad.trimmed().isEmpty()) return std::nullopt;
    const QString p = tlm::ZoekPad(pad);
    QFileInfo fi(p);
    QFile f(p);
    if (fi.isDir() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Whole thousands of bytes, rounded down: 1999 bytes show as "ca 1KB", fewer than 1000 as "ca
    // 0KB".
    return QStringLiteral("ca ") + QString::number(f.size() / 1000) + QStringLiteral("KB");
}

std::optional<Openingen> LeesOpeningen(const QString& pad, const Voortgang& voortgang, QString* fout) {
    LogRegelStroom s(pad);
    if (!s.open(fout)) return std::nullopt;
    Openingen o;
    QString regel;
    while (s.volgende(regel)) {
        if (regel.trimmed().isEmpty()) continue;
        // Counts lines that are not blank. This total comes back through Keuze as the goal of the
        // second pass, which counts its progress the same way.
        ++o.bestandsregels;
        // A quick test on two words, without parsing, so this number may differ from the contracts
        // read later.
        if (regel.contains(QLatin1String("spel ")) && regel.contains(QLatin1String("ronde "))) ++o.contractregels;
        const QString b = Bericht(regel);
        // Prepended, so the last opening in the file heads the list. The parts are joined with the
        // three blanks at which KeuzeUitRegel splits them again.
        if (IsOpening(b)) o.regels.prepend(Prefix(regel) + kLogDrieSpaties + DatabaseNaam(b));
        // A callback that returns false cancels: the result is empty but `fout` is left alone,
        // unlike after a read error. The goal is passed as 0 because the total is not yet known.
        if (voortgang && o.bestandsregels % 2000 == 0 && !voortgang(o.bestandsregels, 0)) return std::nullopt;
    }
    if (s.leesfout(fout)) return std::nullopt;
    return o;
}

Keuze KeuzeUitRegel(const QString& regel, long bestandsregels) {
    Keuze k;
    const qsizetype i = regel.indexOf(kLogDrieSpaties);
    // Must mirror how LeesOpeningen built the line: the pair of prefix and name is what identifies
    // the opening in the second pass.
    k.prefix = (i < 0 ? regel : regel.left(i)).trimmed();
    k.naam = i < 0 ? QString() : regel.mid(i + 3).trimmed();
    k.bestandsregels = bestandsregels;
    return k;
}

std::optional<LogOpening> LeesLogContracten(const QString& pad, const Keuze& k, const Voortgang& voortgang,
                                            QString* fout) {
    LogRegelStroom s(pad);
    if (!s.open(fout)) return std::nullopt;
    const int stap = VoortgangStap(k.bestandsregels);
    LogOpening o;
    QString regel;
    // `regelnr` counts blank lines too, so it is the line number an editor shows, and goes into
    // the message. `gelezen` leaves them out and serves the progress.
    long gelezen = 0, regelnr = 0;
    const auto onleesbaar = [&] {
        // The post-increment lets only the first unreadable line set the number; later ones just
        // raise the count.
        if (o.onleesbaar++ == 0) o.eersteOnleesbaar = regelnr;
    };
    while (s.volgende(regel)) {
        ++regelnr;
        if (regel.trimmed().isEmpty()) continue;
        ++gelezen;
        if (voortgang && gelezen % stap == 0 && !voortgang(gelezen, k.bestandsregels)) return std::nullopt;
        // (The cheap test first: most lines are no opening.)
        if (regel.contains(QLatin1String("Openen database"))) {
            const QString b = Bericht(regel);
            if (IsOpening(b)) {
                // Tested before the match, so the next opening ends the reading even when its
                // prefix and name equal the chosen ones.
                if (o.gevonden) {
                    o.volgende = Prefix(regel);
                    break;  // the chosen opening ends at the next one
                }
                // Both must agree: the same session may be opened at several times.
                o.gevonden = Prefix(regel) == k.prefix && DatabaseNaam(b) == k.naam;
                continue;
            }
        }
        // Contracts before the chosen opening belong to another one and are neither read nor
        // counted.
        if (!o.gevonden) continue;
        const QString m = ZonderBMPro(Bericht(regel));
        const bool contract = IsContractBericht(m);
        // A line that reads as a contract line but is none of the form is counted, not passed over.
        if (!contract) {
            // The same two words as in LeesOpeningen, so a damaged contract line shows up in the
            // count.
            if (regel.contains(QLatin1String("spel ")) && regel.contains(QLatin1String("ronde "))) onleesbaar();
            continue;
        }
        const qsizetype vier = regel.indexOf(QLatin1String("    "));
        const QString kop = vier < 0 ? regel : regel.left(vier);
        const qsizetype sp = kop.indexOf(u' ');
        // The heading up to four blanks must be a date, a blank and a valid time. Seconden trims,
        // so two blanks between them are fine.
        if (sp <= 0 || Seconden(kop.mid(sp + 1)) < 0) {
            onleesbaar();
            continue;
        }
        auto r = LeesContract(m);
        if (!r) {
            ++o.oproepen;
            continue;
        }
        // The sign from LeesContract that the line could not be read, for instance an adjusted
        // score without two shares.
        if ((*r)[1].isEmpty()) {
            onleesbaar();
            continue;
        }
        // Each line letter once, in the order in which the log first names it.
        if (!o.letters.contains(m[0])) o.letters += m[0];
        o.rijen.push_back(std::move(*r));
    }
    // The lines before a read error are not the opening's lines.
    if (s.leesfout(fout)) return std::nullopt;
    return o;
}

QString NietGetoondTekst(const LogOpening& o, const QString& bestandsnaam) {
    // Without the opening nothing was read, so the counts have nothing to tell and are left out.
    if (!o.gevonden) return QStringLiteral("Deze opening staat niet (meer) in '") + bestandsnaam + QStringLiteral("'.");
    // `volgende` is filled only when a following opening stopped the reading; empty therefore
    // means that the file ran out.
    QString t = o.volgende.isEmpty()
                    ? QStringLiteral("Gelezen tot het einde van het logbestand.")
                    : QStringLiteral("Gelezen tot de volgende opening (") + o.volgende + QStringLiteral(").");
    QStringList niet;
    if (o.oproepen > 0)
        niet << QString::number(o.oproepen) +
                    (o.oproepen == 1 ? QStringLiteral(" regel met een oproep van de wedstrijdleiding (WL OPROEP)")
                                     : QStringLiteral(" regels met een oproep van de wedstrijdleiding (WL OPROEP)"));
    if (o.onleesbaar > 0)
        niet << QString::number(o.onleesbaar) +
                    (o.onleesbaar == 1 ? QStringLiteral(" onleesbare contractregel: regel ")
                                       : QStringLiteral(" onleesbare contractregels, de eerste is regel ")) +
                    QString::number(o.eersteOnleesbaar) + QStringLiteral(" van '") + bestandsnaam + u'\'';
    // Added only when something was left out; two reasons are parted by "; ".
    if (!niet.isEmpty()) t += QStringLiteral("\r\nNiet getoond: ") + niet.join(QStringLiteral("; ")) + u'.';
    return t;
}

}  // namespace talmoro::modLogboek
