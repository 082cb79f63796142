/*
 * Reads and writes the three settings files, builds the season calendar and checks what is typed
 * in the window. The readers start from default or given values and go down the lines, matching on
 * the key; in each of them certain bad values end the reading, and what was read before that
 * stays. The writers turn a struct into "key=value" lines: a file that is not there gets them all,
 * one that is there gets only what differs from `gelezen`. The header struct goes through both
 * LeesMomentIni and LeesIniKop, so its box height can come from either. Ticked days and addresses
 * are kept as positions of two digits, which count only against the same list in the same order.
 */
#include "modInstellingen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Tekst.h"

#include <QLocale>
#include <algorithm>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace webkalo::modInstellingen {

namespace {

// Only the line is put in capitals, so `sleutel` must be given in capitals. It must end in "="
// too: that keeps "KOPHOOG=" from matching a line "kophoogi=7", so the order in which the keys are
// tried does not matter. A line that starts with a blank matches no key.
bool InSleutel(const QString& regel, const char* sleutel) {
    const QLatin1StringView s(sleutel);
    return regel.size() >= s.size() && regel.left(s.size()).toUpper() == s;
}
// A number no whole number of 32 bits holds is no value any setting takes: it reads as the
// lowest whole number, not as what is left of it in 32 bits.
int InGetal(const QString& regel) {
    // The lowest whole number fails the range checks of LeesAfmScriptIni and VulKopStandaard. Cut
    // to 32 bits, 4294967796 would come out as 500 and pass for a box width.
    return tlm::NaarInt32(tlm::Val(tlm::InstellingWaarde(regel))).value_or(std::numeric_limits<int>::min());
}
// The language is fixed and not taken from the computer: MaakSpeelkalender compares the day names
// of this locale with the Dutch name at the start of the moment.
const QLocale& InNl() {
    static const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    return nl;
}
// Stands between the readable text of a list entry and its date. The date behind it has a fixed
// length, 10 characters in Maandlijst and 8 in MaakSpeelkalender, so it can be taken from the
// right end.
const QString kInVeertig(40, u' ');

}  // namespace

// A missing file gives the defaults. A number out of range ends the reading, so the order of the
// lines counts: a name above a bad "Speeldag=30" is kept, a "Tooninval=1" below it is not read.
StartInstellingen LeesAfmScriptIni(const QString& pad) {
    StartInstellingen s;
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return s;
    for (const QString& r : *regels) {
        if (InSleutel(r, "SPEELDAG=")) {
            const int v = InGetal(r);
            // The -1 is a good value here, for no day chosen. The break leaves the loop over the
            // lines, not just this key.
            if (v < -1 || v > 24) break;
            s.speeldag = v;
        } else if (InSleutel(r, "CLUBNAAM=")) {
            s.clubnaam = tlm::InstellingWaarde(r);
        } else if (InSleutel(r, "TOONINVAL=")) {
            const int v = InGetal(r);
            if (v < 0 || v > 2) break;
            s.toonInvallers = v;
        }
    }
    return s;
}

// The order here is the order of the lines in a new file. The name is trimmed on writing, so a
// name typed with blanks around it reads back without them.
QStringList AfmScriptRegels(const StartInstellingen& s) {
    return {QStringLiteral("Speeldag=") + QString::number(s.speeldag), QStringLiteral("Clubnaam=") + s.clubnaam.trimmed(),
            QStringLiteral("Tooninval=") + QString::number(s.toonInvallers)};
}

bool SchrijfAfmScriptIni(const QString& pad, const StartInstellingen& s, const QStringList& gelezen,
                         std::vector<tlm::AndersGezet>* andersGezet) {
    return tlm::SchrijfEigenWijzigingen(pad, gelezen, AfmScriptRegels(s), andersGezet);
}

// The order of the lines matters: the addresses must come before the ticked positions, which are
// checked against their number. A missing file gives the defaults and leaves `kop` alone.
MomentInstellingen LeesMomentIni(const QString& pad, KopInstellingen& kop) {
    MomentInstellingen m;
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return m;
    // Stays 0 until an address line is read, so a ticked position that comes before it ends the
    // reading.
    int aantalAdressen = 0;
    for (const QString& r : *regels) {
        if (InSleutel(r, "VAN=")) {
            // A date that is not valid ends the reading before anything is stored, so `van` keeps
            // its default and the lines below are not used.
            if (!QDate::fromString(tlm::InstellingWaarde(r), QStringLiteral("yyyy-MM-dd")).isValid()) break;
            m.van = tlm::InstellingWaarde(r);
        } else if (InSleutel(r, "TOT=")) {
            m.tot = InGetal(r);
        } else if (InSleutel(r, "CHK1=")) {
            m.chk1 = InGetal(r);
        } else if (InSleutel(r, "CHK2=")) {
            m.chk2 = InGetal(r);
        } else if (InSleutel(r, "CHKPOOK=")) {
            m.chkPook = InGetal(r);
        } else if (InSleutel(r, "CONTPERS=")) {
            m.contactpersoon = tlm::InstellingWaarde(r);
        } else if (InSleutel(r, "TXTB2A=") || InSleutel(r, "TXTB2B=") || InSleutel(r, "TXTB2C=") || InSleutel(r, "TXTB2D=")) {
            // The sixth character is the letter of the box: "txtb2c=" gives 'C' - 'A' = 2, the
            // third box. The matched key has seven characters, so position 5 exists.
            m.vakken[static_cast<size_t>(r.at(5).toUpper().unicode() - 'A')] = tlm::InstellingWaarde(r);
        } else if (InSleutel(r, "EINDTIJD=")) {
            m.eindtijd = tlm::InstellingWaarde(r);
        } else if (InSleutel(r, "EADRESSEN=")) {
            // The box's text has several lines but must fit one line of the file, so "##" stands
            // there for each line end; InMomentHeel does the reverse.
            m.adressen = tlm::InstellingWaarde(r).replace(QStringLiteral("##"), QStringLiteral("\r\n"));
            // SchoonAdressen gives an empty text when there is nothing but white space; the text
            // then stays as it was read.
            const QString schoon = SchoonAdressen(m.adressen);
            if (!schoon.isEmpty()) m.adressen = schoon;
            aantalAdressen = static_cast<int>(AdresRegels(m.adressen).size());
            // Ticks are positions in one address list, so those of an earlier list are dropped
            // when a new address line comes.
            m.actEmails.clear();
        } else if (InSleutel(r, "ACTEMAILS=")) {
            const std::vector<int> p = Posities(tlm::InstellingWaarde(r));
            // Positions count from 0: with two addresses 00 and 01 are good, and 02 ends the
            // reading. No tick of such a line is kept, nor anything below it.
            if (std::any_of(p.begin(), p.end(), [&](int i) { return i >= aantalAdressen; })) break;
            m.actEmails = p;
        } else if (InSleutel(r, "DAGEN=")) {
            m.dagen = tlm::InstellingWaarde(r);
        } else if (InSleutel(r, "LEDENBEST=")) {
            m.ledenBest = tlm::InstellingWaarde(r);
        } else if (InSleutel(r, "PARTNERBEST=")) {
            m.partnerBest = tlm::InstellingWaarde(r);
        } else if (InSleutel(r, "TOONPARTNER=")) {
            m.toonPartner = InGetal(r);
        } else if (kop.kopvakho == 0) {
            // Reached by a line that matches no key above, such as the empty one behind the
            // addresses, and only while the height is still 0; a height that was already set is
            // left alone.
            kop.kopvakho = 100;
        }
    }
    return m;
}

namespace {

// The moment's file as Webkalo writes it whole: its own lines, with the line of no key after
// the addresses.
QStringList InMomentHeel(const MomentInstellingen& m) {
    // Works on a copy, since `m` must keep its CR LF for the address box.
    QString adressen = m.adressen;
    adressen.replace(QStringLiteral("\r\n"), QStringLiteral("##"));
    QStringList r{QStringLiteral("Van=") + m.van,
                  QStringLiteral("Tot=") + QString::number(m.tot),
                  QStringLiteral("chk1=") + QString::number(m.chk1),
                  QStringLiteral("chk2=") + QString::number(m.chk2),
                  QStringLiteral("chkPook=") + QString::number(m.chkPook),
                  QStringLiteral("ContPers=") + m.contactpersoon.trimmed()};
    // The letters must follow the order of `vakken`, because LeesMomentIni works out the index
    // from the letter.
    const char* vakSleutels[4] = {"txtb2a=", "txtb2b=", "txtb2c=", "txtb2d="};
    for (int i = 0; i < 4; ++i) r << QLatin1String(vakSleutels[i]) + m.vakken[static_cast<size_t>(i)].trimmed();
    r << QStringLiteral("eindtijd=") + m.eindtijd.trimmed() << QStringLiteral("Eadressen=") + adressen << QString()
      << QStringLiteral("actemails=") + Tweecijferig(m.actEmails) << QStringLiteral("dagen=") + m.dagen
      << QStringLiteral("LedenBest=") + m.ledenBest << QStringLiteral("Partnerbest=") + m.partnerBest
      << QStringLiteral("Toonpartner=") + QString::number(m.toonPartner);
    return r;
}

// The own lines of `bestand` as it holds them (for a save's `gelezen`).
QStringList InZoalsGelezen(const QString& pad, const QStringList& eigen) {
    // An empty list, as for a missing file, makes the save write every setting. Both callers pass
    // the lines of a default struct, so the values in `eigen` are not those of the file.
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    return regels ? tlm::EigenRegelsZoalsGelezen(*regels, eigen) : QStringList{};
}

}  // namespace

QStringList MomentIniRegels(const MomentInstellingen& m) {
    QStringList r = InMomentHeel(m);
    // Takes out only the empty line behind the addresses; the other lines have at least a key. A
    // merge goes by key, and that line has none.
    r.removeAll(QString());
    return r;
}

QStringList MomentIniZoalsGelezen(const QString& pad) { return InZoalsGelezen(pad, MomentIniRegels({})); }

bool SchrijfMomentIni(const QString& pad, const MomentInstellingen& m, const QStringList& gelezen,
                      std::vector<tlm::AndersGezet>* andersGezet) {
    // Cleared first, because the path for a new file does not touch it and the caller would
    // otherwise see the result of an earlier save.
    if (andersGezet) andersGezet->clear();
    // A new file gets the whole form; over one that is there only what changed here goes.
    if (!tlm::LeesRegels(tlm::ZoekPad(pad))) return tlm::SchrijfRegelsAtomair(pad, InMomentHeel(m));
    return tlm::SchrijfEigenWijzigingen(pad, gelezen, MomentIniRegels(m), andersGezet);
}

// What the file does not name keeps the value `k` came in with, so values set before the call show
// through. The two heading lines have no key and are passed over.
void LeesIniKop(const QString& pad, KopInstellingen& k) {
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return;
    for (const QString& r : *regels) {
        const QString w = tlm::InstellingWaarde(r);
        // Gives false for text that is no number, and the loop then stops; the other whole numbers
        // have no such stop and go on with what InGetal makes of them. The limit is tested before
        // the cast because a larger double has no int form.
        const auto kleur = [&](int& doel) {
            bool ok = false;
            const double v = w.toDouble(&ok);
            if (!ok || std::fabs(v) > 2147483647.0) return false;
            doel = static_cast<int>(std::lround(v));
            return true;
        };
        if (InSleutel(r, "KOPVAKBR=")) k.kopvakbr = InGetal(r);
        else if (InSleutel(r, "KOPVAKHO=")) k.kopvakho = InGetal(r);
        else if (InSleutel(r, "KOPTEKST=")) k.koptekst = w;
        else if (InSleutel(r, "KOPFONT=")) k.kopfont = w;
        else if (InSleutel(r, "KOPHOOGI=")) k.kophoogi = InGetal(r);
        else if (InSleutel(r, "KOPHOOG=")) k.kophoog = InGetal(r);
        else if (InSleutel(r, "KOPKLEUR=")) { if (!kleur(k.kopkleur)) break; }
        else if (InSleutel(r, "KOPVET=")) k.kopvet = InGetal(r);
        else if (InSleutel(r, "KOPBACK=")) { if (!kleur(k.kopback)) break; }
        else if (InSleutel(r, "KOPVERTI=")) k.kopverti = InGetal(r);
        else if (InSleutel(r, "KOPVERT=")) k.kopvert = InGetal(r);
        else if (InSleutel(r, "TEKSTLO=")) k.tekstlo = w;
        else if (InSleutel(r, "TEKSTRO=")) k.tekstro = w;
        else if (InSleutel(r, "LOGOFILE=")) k.logofile = w;
        else if (InSleutel(r, "LOGOMARGE=")) k.logomarge = InGetal(r);
        else if (InSleutel(r, "LOGOJN=")) k.logojn = InGetal(r);
    }
}

// Each line must hold a "=": SchrijfIniKop cuts the key off there, and a line without one would
// leave an empty key that matches every line of the file.
QStringList IniKopRegels(const KopInstellingen& k) {
    const auto g = [](int v) { return QString::number(v); };
    return {"kopvakbr=" + g(k.kopvakbr), "kopvakho=" + g(k.kopvakho), "koptekst=" + k.koptekst, "kopfont=" + k.kopfont,
            "kopkleur=" + g(k.kopkleur), "kophoogi=" + g(k.kophoogi), "kophoog=" + g(k.kophoog), "kopvet=" + g(k.kopvet),
            "kopback=" + g(k.kopback), "kopverti=" + g(k.kopverti), "kopvert=" + g(k.kopvert), "tekstlo=" + k.tekstlo,
            "tekstro=" + k.tekstro, "logofile=" + k.logofile, "logomarge=" + g(k.logomarge), "logojn=" + g(k.logojn)};
}

QStringList IniKopZoalsGelezen(const QString& pad) { return InZoalsGelezen(pad, IniKopRegels({})); }

bool SchrijfIniKop(const QString& pad, const QString& moment, const QString& clubnaam, KopInstellingen& k,
                   const QStringList& gelezen, std::vector<tlm::AndersGezet>* andersGezet) {
    if (andersGezet) andersGezet->clear();
    // Only a 0 is replaced here; the check on the allowed sizes is in VulKopStandaard. It has to
    // come before IniKopRegels, which puts the sizes into the lines to write.
    if (k.kopvakbr == 0) k.kopvakbr = 750;
    if (k.kopvakho == 0) k.kopvakho = 100;
    const QStringList eigen = IniKopRegels(k);
    const QStringList kop{moment, clubnaam.trimmed()};
    const auto bestaand = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!bestaand) return tlm::SchrijfRegelsAtomair(pad, kop + eigen);
    // The file starts with the moment and the club's name, two lines of no key: they are
    // Webkalo's own and are written as it holds them; only the settings changed here go over
    // the rest, whose other lines stay.
    const auto isEigen = [&](const QString& regel) {
        // Compares up to and including the "=", without regard to capitals: "KopVakBr=600" is
        // known by the key of "kopvakbr=750", whatever the value.
        const QString hoog = regel.trimmed().toUpper();
        return std::any_of(eigen.begin(), eigen.end(),
                           [&](const QString& e) { return hoog.startsWith(e.left(e.indexOf(u'=') + 1).toUpper()); });
    };
    // A copy, since the lines as read are needed below to see whether anything changed.
    QStringList rest = *bestaand;
    // Takes off at most two heading lines and stops at the first line with a known key. A file
    // that begins with "kopvakbr=600" therefore loses nothing, and gets the heading in front of
    // it.
    for (int i = 0; i < 2 && !rest.isEmpty() && !isEigen(rest.first()); ++i) rest.removeFirst();
    const QStringList nieuw = kop + tlm::VoegEigenWijzigingenIn(rest, gelezen, eigen, andersGezet);
    // With nothing changed the file is not written again, and that counts as a good save.
    if (nieuw == *bestaand) return true;
    return tlm::SchrijfRegelsAtomair(pad, nieuw);
}

// In most fields 0 or an empty text counts as unset. Call it after the files are read, since it
// fills only what they left open.
void VulKopStandaard(KopInstellingen& k) {
    // A size the window cannot offer (the width 500 to 999, the height 70 to 130 in steps of
    // 2) takes the start value, as an unset one does: the header is never made at a size
    // that cannot be chosen.
    if (k.kopvakbr < 500 || k.kopvakbr > 999) k.kopvakbr = 750;
    if (k.kopvakho < 70 || k.kopvakho > 130 || k.kopvakho % 2 != 0) k.kopvakho = 100;
    if (k.koptekst.isEmpty()) k.koptekst = QStringLiteral("BC bridgeclub");
    if (k.kopfont.isEmpty()) k.kopfont = QStringLiteral("Arial");
    // The step and the height belong together and are set as a pair: step 7 gives 10 + 2 * 7 = 24.
    // A height that is set leaves the step as it is.
    if (k.kophoog == 0) {
        k.kophoogi = 7;
        k.kophoog = 10 + 2 * k.kophoogi;
    }
    if (k.kopback == 0) k.kopback = 65535;
    // Follows from its step like the height, but without the 10: step 3 gives 6, and step 0 leaves
    // it at 0.
    if (k.kopvert == 0) k.kopvert = 2 * k.kopverti;
    if (k.tekstlo.isEmpty()) k.tekstlo = QStringLiteral("abcde");
    if (k.tekstro.isEmpty()) k.tekstro = QStringLiteral("afmelden@uwclub.nl");
}

QString SchoonAdressen(const QString& tekst) {
    // Trimming also takes the line ends at both sides. The replacing below has to be repeated:
    // three line ends in a row become two in the first pass and one in the second.
    QString t = tekst.trimmed();
    if (t.isEmpty()) return QString();
    while (t.contains(QStringLiteral("\r\n\r\n"))) t.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"));
    while (t.endsWith(QStringLiteral("\r\n"))) t.chop(2);
    // The one line end put back closes the last address, so that a further address can be added
    // straight behind it.
    return t + QStringLiteral("\r\n");
}

QStringList AdresRegels(const QString& tekst) {
    QStringList r = tekst.split(QStringLiteral("\r\n"));
    // The closing line end makes split give one empty item too many. Empty text also splits into
    // one empty item, so it gives an empty list and the number of addresses is 0.
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

QStringList Maandlijst(const QDate& basis) {
    QStringList l;
    // Counted from the first of the month, because adding a month to 31 January would give a day
    // at the end of February. From January 2025 the list runs to April 2026.
    const QDate eerste(basis.year(), basis.month(), 1);
    for (int i = 0; i < 16; ++i) {
        const QDate d = eerste.addMonths(i);
        l << InNl().toString(d, QStringLiteral("MMMM yyyy")) + kInVeertig + d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return l;
}

QStringList MaakSpeelkalender(const QString& moment, const QDate& vanMaand, const QDate& totMaand) {
    const QDate eerste(vanMaand.year(), vanMaand.month(), 1);
    // The first of the next month less one day gives the last day whatever the length of the
    // month: for January, 1 February becomes 31 January.
    const QDate laatste = QDate(totMaand.year(), totMaand.month(), 1).addMonths(1).addDays(-1);
    const QString hoog = moment.toUpper();
    const QString drie = hoog.left(3);
    // The length of the Dutch day name, so that "zaterdag-middag" is cut to "ZATERDAG". A moment
    // that starts with none of these keeps 0; its empty name then matches the first day of the
    // month.
    int lengte = 0;
    if (drie == QLatin1String("ZON")) lengte = 6;
    else if (drie == QLatin1String("MAA") || drie == QLatin1String("DIN") || drie == QLatin1String("VRI")) lengte = 7;
    else if (drie == QLatin1String("WOE") || drie == QLatin1String("ZAT")) lengte = 8;
    else if (drie == QLatin1String("DON")) lengte = 9;
    const QString dagnaam = hoog.left(lengte);
    const auto lang = [](const QDate& d) { return InNl().toString(d, QStringLiteral("dddd d MMMM yyyy")); };
    // Seven days in a row hold each weekday once, so a full day name is found in the loop. The
    // seventh day stays only when the first three letters fit but the rest of the name does not.
    QDate start = eerste.addDays(6);
    for (int i = 0; i <= 6; ++i) {
        if (lang(eerste.addDays(i)).toUpper().startsWith(dagnaam)) {
            start = eerste.addDays(i);
            break;
        }
    }
    QStringList kalender;
    // At most 82 dates, so the highest position is 81 and fits the two digits in which ticked days
    // are saved.
    for (int j = 0; j <= 81; ++j) {
        const QDate d = start.addDays(7 * j);
        // Also ends at once when `totMaand` lies before `vanMaand`; the list is then empty.
        if (d > laatste) break;
        const QString l = lang(d);
        // The long date loses its day name but keeps the blank after it, and the moment comes in
        // its place: "dinsdag-avond" with " 7 januari 2025".
        kalender << moment + l.mid(l.indexOf(u' ')) + kInVeertig + d.toString(QStringLiteral("yyyyMMdd"));
    }
    return kalender;
}

std::vector<int> Posities(const QString& tweeCijfers) {
    std::vector<int> p;
    // Takes two characters at a time: "000204" gives 0, 2 and 4. With an odd length the last
    // character is read by itself.
    for (qsizetype i = 0; i + 1 < tweeCijfers.size() + 1; i += 2) {
        const QString paar = tweeCijfers.mid(i, 2);
        if (paar.isEmpty()) break;
        p.push_back(tlm::GeheelDeel(tlm::Val(paar)));
    }
    return p;
}

// The reverse of Posities, which cuts after every second character; the two therefore fit together
// for positions from 0 to 99.
QString Tweecijferig(const std::vector<int>& posities) {
    QString t;
    for (int p : posities) t += tlm::MetNullen(p, 2);
    return t;
}

namespace {

// Hours and minutes of a closing time: "17:00", "17.00", "9.30", "9:30 uur".
std::optional<std::pair<int, int>> Eindtijd(const QString& tekst) {
    // Tests the form only: "24:00" gets through and is refused by ControleerEindtijd. The anchors
    // at both ends keep out "12:3456". Being static, it is compiled once.
    static const QRegularExpression vorm(QStringLiteral("^(\\d{1,2})[:.](\\d{2})(?:\\s*uur)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = vorm.match(tekst.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    return std::pair{m.captured(1).toInt(), m.captured(2).toInt()};
}

}  // namespace

QString ControleerEindtijd(const QString& tekst) {
    const auto t = Eindtijd(tekst);
    // The form comes first, then the hour, then the minutes; "24:60" therefore gets the message
    // about the hour.
    if (!t) return QStringLiteral("De schrijfwijze is niet juist!\r\n\r\nEnkele voorbeelden: 09:00, 15:00, 18:35.");
    if (t->first > 23) return QStringLiteral("Het maximum is 23 uur!");
    if (t->second > 59) return QStringLiteral("Het maximum is 59 minuten!");
    return QString();
}

QString EindtijdVorm(const QString& tekst) {
    if (!ControleerEindtijd(tekst).isEmpty()) return QString();
    // Has a value for certain, since an empty message means that the same text was parsed above.
    // "9.30 uur" gives 9 and 30, and so "09:30".
    const auto t = Eindtijd(tekst);
    return tlm::MetNullen(t->first, 2) + u':' + tlm::MetNullen(t->second, 2);
}

QString AangevinkteGroepen(const QStringList& groepen, const std::vector<bool>& aangevinkt) {
    QString t;
    // Entries past the end of `aangevinkt` count as not ticked. The number is the text before the
    // first blank: "3  (Gr03-)" gives "#003". The fixed width matters to the search in
    // InNietAangevinkt, where "#1" would also be found in "#12".
    for (qsizetype i = 0; i < groepen.size(); ++i)
        if (static_cast<size_t>(i) < aangevinkt.size() && aangevinkt[static_cast<size_t>(i)])
            t += u'#' + tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(groepen.at(i).section(u' ', 0, 0))), 3);
    return t;
}

namespace {

const QString kInSchrijfwijze = QStringLiteral(
    "Alle vakken moeten voorzien zijn van een groepsnummer!\r\nVak 1 mag slechts 1 groep bevatten, de overige mogen meer "
    "groepen hebben.\r\nSchrijfwijze bijv: 1,3,5");

// The first item of the box that is no ticked group (or no whole number).
std::optional<QString> InNietAangevinkt(const QString& tekst, const QString& aangevinkt) {
    QString t = tekst.trimmed();
    // With a comma at the end the last item of the split is always empty, and the loop leaves it
    // out. So "1,3" and "1,3," read the same, while the empty item in "1,,3" is refused.
    if (!t.endsWith(u',')) t += u',';
    const QStringList delen = t.split(u',');
    for (qsizetype i = 0; i + 1 < delen.size(); ++i) {
        const QString item = delen.at(i).trimmed();
        bool ok = false;
        // Goes by the number and not by the spelling: "03" becomes 3 and is looked up as "#003".
        const int n = item.toInt(&ok);
        if (!ok || n < 1) return kInSchrijfwijze;
        if (!aangevinkt.contains(u'#' + tlm::MetNullen(n, 3)))
            return QStringLiteral("Groep ") + QString::number(n) + QStringLiteral(" is niet geselecteerd in bovenstaande lijst!");
    }
    return std::nullopt;
}

}  // namespace

std::optional<VakFout> ControleerVakBijVerlaten(int vak, const QString& tekst, const QString& aangevinkt) {
    const QString t = tekst.trimmed();
    // An empty box may be left; only ControleerKeuzevakken, at closing, asks for a value.
    if (t.isEmpty()) return std::nullopt;
    if (vak == 0 && t.contains(u','))
        return VakFout{vak, QStringLiteral("In vak 'naam1' mag slechts 1 groep gebruikt worden!"), false};
    if (const auto fout = InNietAangevinkt(t, aangevinkt)) return VakFout{vak, *fout, true};
    return std::nullopt;
}

std::optional<VakFout> ControleerKeuzevakken(std::array<QString, 4>& vakken, bool toonPartner, const QStringList& groepen,
                                             const std::vector<bool>& aangevinkt, const QString& partnerBestand) {
    // Made once from the list as it is ticked now; all the boxes are checked against it.
    const QString vinken = AangevinkteGroepen(groepen, aangevinkt);
    for (int b = 0; b < 4; ++b) {
        QString& vak = vakken[static_cast<size_t>(b)];
        if (b == 1 && toonPartner) {
            // Runs after box 0 has passed its checks, so the copy needs none. It changes the
            // caller's array, and stays there even when a later box fails.
            vak = vakken[0];
            continue;
        }
        const QString t = vak.trimmed();
        if (t.isEmpty()) return VakFout{b, kInSchrijfwijze, true};
        if (b == 0 && t.contains(u','))
            return VakFout{b, QStringLiteral("In vak 'naam1' mag slechts 1 ledengroep gebruikt worden!"), false};
        if (b == 0 && toonPartner) {
            const int n = t.toInt();
            // Takes group n to stand at place n - 1 of the list. Text that is no number gives 0
            // and so -1, which skips this part; InNietAangevinkt below then gives the message. The
            // same goes for a group that is not ticked.
            const qsizetype eigen = n - 1;
            if (eigen >= 0 && eigen < groepen.size() && static_cast<size_t>(eigen) < aangevinkt.size() &&
                aangevinkt[static_cast<size_t>(eigen)]) {
                for (qsizetype i = 0; i < groepen.size(); ++i) {
                    // A fault only when another entry carries the partner file: box 0 holding 1
                    // with partner file "Gr03-" fails on "3  (Gr03-)". When no entry has that
                    // file, there is no message.
                    if (i != eigen && groepen.at(i).contains(u'(' + partnerBestand + u')'))
                        return VakFout{b, QStringLiteral("De groep in vak 'naam1' komt niet overeen met de PARTNERgroep!"), false};
                }
            }
        }
        if (const auto fout = InNietAangevinkt(t, vinken)) return VakFout{b, *fout, true};
    }
    return std::nullopt;
}

}  // namespace webkalo::modInstellingen
