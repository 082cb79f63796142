/*
 * Fills card sequences and test deals into the shared Staat, turns cards, bit strings and deal
 * texts from one form into another, and reads and writes the settings and machine files. A deal is
 * one text of four 50-character hands, so BepaalHandVanKaart and MaakSpelOverzicht find a hand by
 * position alone. Reading the settings also leaves a snapshot in GebruikersIniGelezen; saving
 * compares with it, so a read comes before a save. The machine lookups share LeesZKR and
 * AppMachineRegel and report through FoutStatus: 1 without the file, 2 without a machine line.
 */
#include "AppInit.h"

#include "Bestanden.h"
#include "Instellingbestand.h"
#include "Getallen.h"
#include "Kaartnotatie.h"
#include "modBigDeal.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"

#include <QScopeGuard>

namespace AppInit {

namespace {
const QString kAppCrLf = QStringLiteral("\r\n");

// Four places hold the longest code, "K10", and still leave a blank behind it.
QString AppPadVeld(const QString& t) { return t.leftJustified(4, u' '); }

int AppWaarde(const QString& tekst) { return tlm::RondGeheel(tlm::Val(tekst)); }
}  // namespace

void VulTestSpellen(Staat& st) {
    // leftJustified pads but does not cut: a hand text longer than 50 characters would push the
    // hands behind it out of their fields.
    auto spel = [](const char* n, const char* o, const char* z, const char* w) {
        return QString::fromLatin1(n).leftJustified(50, u' ') + QString::fromLatin1(o).leftJustified(50, u' ') +
               QString::fromLatin1(z).leftJustified(50, u' ') + QString::fromLatin1(w).leftJustified(50, u' ');
    };
    // Deals are numbered from 1, as ActSpelNr is. Thirteen codes with their blanks take about 40
    // characters; the padding brings each hand to 50.
    st.TestSpellen[1] = spel("K2 K3 K4 K5 K6 K7 K8 K9 K10 KB KV KH KA ", "R2 R3 R4 R5 R6 R7 R8 R9 R10 RB RV RH RA ",
                             "H2 H3 H4 H5 H6 H7 H8 H9 H10 HB HV HH HA ", "S2 S3 S4 S5 S6 S7 S8 S9 S10 SB SV SH SA");
    st.TestSpellen[2] = spel("KA RA HA SA KH RH HH SH KV RV HV SV KB ", "RB HB SB K10 R10 H10 S10 K9 R9 H9 S9 K8 R8 ",
                             "H8 S8 K7 R7 H7 S7 K6 R6 H6 S6 K5 R5 H5 ", "S5 K4 R4 H4 S4 K3 R3 H3 S3 K2 R2 H2 S2");
    st.AantalTestSpellen = 2;
}

QStringList GesorteerdPak() {
    static const char* const kRangen[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"};
    QStringList p;
    // Suit outside, rank inside: a card's index is 13 * suit + rank, so K10 stands at 8 and SA at
    // 51.
    for (const char* kleur : {"K", "R", "H", "S"})
        for (const char* r : kRangen) p << QLatin1String(kleur) + QLatin1String(r);
    return p;
}

// Joins the pack into 52 fields of four characters, 208 in all; the card with index i starts at 4
// * i, K10 at 32.
void VulSorteerVolgorde(Staat& st) {
    QString s;
    for (const QString& k : GesorteerdPak()) s += AppPadVeld(k);
    st.SorteerVolgorde = s;
}

void VulGemengdeVakReeks(Staat& st) {
    // The compartments do not get equal shares here: 12, 18, 8 and 14 cards for 1 to 4.
    static const int kReeks[52] = {2, 4, 3, 1, 3, 1, 2, 4, 1, 2, 2, 4, 1, 2, 4, 1, 2, 3, 1, 2, 4, 1, 2, 2, 4, 2,
                                   1, 4, 3, 2, 3, 1, 2, 4, 4, 2, 1, 4, 3, 2, 4, 3, 2, 3, 1, 2, 4, 4, 2, 1, 4, 2};
    // Clears the entries outside 1 to 52 as well, so nothing of an earlier sequence is left there.
    st.VakReeks.fill(0);
    for (int i = 0; i < 52; ++i) st.VakReeks[static_cast<size_t>(i + 1)] = kReeks[i];
}

void VulVakReeksPerHand(Staat& st) {
    st.VakReeks.fill(0);
    // Integer division makes blocks of 13: card 13 gives 12 / 13 + 1 = 1, card 14 gives 2, card 52
    // gives 4.
    for (int n = 1; n <= 52; ++n) st.VakReeks[static_cast<size_t>(n)] = (n - 1) / 13 + 1;
}

QString GelezenKaartRegel(const Staat& st, int nr, const QString& kaart) {
    const auto links = [](const QString& t, int breedte) { return t.leftJustified(breedte, u' '); };
    // The latest grab time is the one of this card; back() may not be called on an empty list, so
    // without times the column stays blank.
    const QString grab = st.GrabTijden.empty() ? QString() : QString::number(st.GrabTijden.back());
    // The widths are minimums: a longer time is written whole and moves the rest of the line to
    // the right.
    QString r = tlm::MetNullen(nr, 2) + u' ' + links(kaart, 3) + u' ' + links(grab, 3) + u' ' + links(st.Leestijd, 2);
    if (!st.Pogingnr.isEmpty()) {
        int vak = BepaalHandVanKaart(st, kaart);
        // 7 - vak exchanges 3 and 4 and is applied to those two alone; 0 (card not in the deal), 1
        // and 2 stay as they are.
        if (st.NOWZ && (vak == 3 || vak == 4)) vak = 7 - vak;
        r += u' ' + links(QString::number(st.FaseNr) + u'-' + st.Pogingnr, 3) + QStringLiteral(" v") + links(QString::number(vak), 2);
    } else {
        r += u' ' + QString::number(st.FaseNr) + QStringLiteral("  ");
    }
    return r + QStringLiteral("\r\n");
}

void VulVakReeksOmgekeerd(Staat& st) {
    st.VakReeks.fill(0);
    // The mirror of VulVakReeksPerHand: cards 1 to 13 give 4 - 0 = 4, card 14 gives 3, card 52
    // gives 4 - 3 = 1.
    for (int n = 1; n <= 52; ++n) st.VakReeks[static_cast<size_t>(n)] = 4 - (n - 1) / 13;
}

// Finds the card's place in the text of the deal in play and derives the hand, 1 to 4, from the
// 50-character field it falls in. The search is case sensitive. The result is 0 when the option
// has no deal or the deal lacks the card.
int BepaalHandVanKaart(const Staat& st, const QString& kaart) {
    // Without this test an empty text would be found at the very start, and a blank at the first
    // separator, and both would count as hand 1.
    if (kaart.trimmed().isEmpty()) return 0;
    QString spel;
    if (st.GekozenOptie == 5) {
        spel = st.TestSpellen[st.Opt5Test == 1 ? 2 : 1];
    } else if (st.GekozenOptie == 4 || st.GekozenOptie == 6) {
        // value() gives an empty text for a board number outside the list, which ends in 0 instead
        // of an access out of range.
        if (st.VolgensSpel) spel = st.VerdeelString.value(st.ActSpelNr);
        else if (st.ActSpelNr >= 1 && st.ActSpelNr <= 2) spel = st.TestSpellen[static_cast<size_t>(st.ActSpelNr)];
    }
    // Positions count from 1 here; a card that is not found gives -1 + 1 = 0 and passes all four
    // ranges.
    const qsizetype p = spel.indexOf(kaart) + 1;
    if (p >= 1 && p <= 50) return 1;
    if (p >= 51 && p <= 100) return 2;
    if (p >= 101 && p <= 150) return 3;
    if (p >= 151 && p <= 200) return 4;
    return 0;
}

// Hundreds for the suit plus the rank, so that plain number order sorts by suit and then by rank:
// HV gives 300 + 12 = 312. KaartTekstVanWaarde takes the number apart again.
int KaartSorteerWaarde(QString& kaart) {
    kaart = kaart.toUpper();
    double w = 0;
    // at(0) is not allowed on an empty text; the blank in its place leads to the default and a
    // suit value of 0.
    switch (kaart.isEmpty() ? u' ' : kaart.at(0).unicode()) {
    case u'S': w = 400; break;
    case u'H': w = 300; break;
    case u'R': w = 200; break;
    case u'K': w = 100; break;
    default: break;
    }
    const QString rang = kaart.mid(1);
    // contains() is also true for an empty rank, so a bare suit such as "S" ends here with its
    // suit value, 400.
    if (QStringLiteral("BVHA").contains(rang)) {
        if (rang == u"B") w += 11;
        else if (rang == u"V") w += 12;
        else if (rang == u"H") w += 13;
        else if (rang == u"A") w += 14;
        return static_cast<int>(w);
    }
    return tlm::RondGeheel(w + tlm::Val(rang));
}

QString KaartTekstVanWaarde(int waarde) {
    // 0 stands for no card and gets a placeholder text.
    if (waarde == 0) return QStringLiteral("...");
    const QString t = QString::number(waarde);
    // The first digit is the suit; outside 1 to 4 the suit stays empty, which also keeps the index
    // into "KRHS" in range.
    const int d = t.at(0).digitValue();
    const QString kleur = (d >= 1 && d <= 4) ? QString(QStringLiteral("KRHS").at(d - 1)) : QString();
    const QString rest = t.mid(1);
    QString rang;
    if (rest == u"11") rang = QStringLiteral("B");
    else if (rest == u"12") rang = QStringLiteral("V");
    else if (rest == u"13") rang = QStringLiteral("H");
    else if (rest == u"14") rang = QStringLiteral("A");
    else rang = QString::number(tlm::GeheelDeel64(tlm::Val(rest)));
    return kleur + rang;
}

// Adds weights from the right-hand end. Each character other than '0' counts as a one, so "1x"
// gives 2 + 1 = 3, and an empty text gives 0. The weight is an int that doubles after each digit,
// so the text may have at most 30 digits.
int BinairNaarGetal(const QString& tekst) {
    int w = 0, gewicht = 1;
    for (qsizetype i = tekst.size() - 1; i >= 0; --i, gewicht *= 2)
        if (tekst.at(i) != u'0') w += gewicht;
    return w;
}

QString GetalNaarBinair(Staat& st, int waarde, int& cijfers) {
    // From here on cijfers is the number of the highest bit, not the count: 6 digits become 5, and
    // the limit below is 2^6 - 1 = 63.
    --cijfers;
    const long long grens = (1LL << (cijfers + 1)) - 1;
    if (waarde > grens) {
        st.meldingen.waarschuwing(QStringLiteral("Groter dan ") + QString::number(grens) +
                                  QStringLiteral(" is niet toegestaan!"));
        return QString();
    }
    QString s;
    long long v = waarde;
    // Highest bit first, subtracting each weight that fits: for 5 in six digits the weights 32, 16
    // and 8 give 0, 4 gives 1 and leaves 1, 2 gives 0 and 1 gives 1, so "000101".
    for (int i = cijfers; i >= 0; --i) {
        if (v < (1LL << i)) {
            s += u'0';
        } else {
            s += u'1';
            v -= 1LL << i;
        }
    }
    return s;
}

QString KommaNaarPunt(QString& tekst) {
    // Replaces the first comma alone, in the caller's text as well as in the result: "1,5,2"
    // becomes "1.5,2".
    const qsizetype p = tekst.indexOf(u',');
    if (p >= 0) tekst[p] = u'.';
    return tekst;
}

QString GeefGeverKwetsbaar(int spel) { return tlm::GeverKwetsbaarVanSpel(spel); }

QString MaakSpelOverzicht(const Staat& st) {
    static const char* const kNamen[4] = {"NOORD", "OOST", "ZUID", "WEST"};
    // An unknown board number gives an empty text; the overview then shows "-" for all suits.
    const QString spel = st.VerdeelString.value(st.ActSpelNr);
    QString uit;
    for (int h = 0; h < 4; ++h) {
        uit += QLatin1String(kNamen[h]) + kAppCrLf;
        const QStringList kaarten = spel.mid(50 * h, 50).split(u' ', Qt::SkipEmptyParts);
        for (const char* kleur : {"S", "H", "R", "K"}) {
            QString rangen;
            // Ranks follow one another without a separator, in the order of the deal text: SA and
            // S10 become "A10".
            for (const QString& k : kaarten)
                if (k.startsWith(QLatin1String(kleur))) rangen += k.mid(1);
            uit += QLatin1String(kleur) + u' ' + (rangen.isEmpty() ? QStringLiteral("-") : rangen) + kAppCrLf;
        }
    }
    return uit;
}

QString VertaalKaartenNL(QString& tekst) { return tlm::VertaalKaartenNL(tekst); }
QString VertaalWindrichtingNL(const QString& tekst) { return tlm::VertaalWindrichtingNL(tekst); }
QString VertaalKwetsbaarPBN(const QString& woord) { return tlm::VertaalKwetsbaarPBN(woord); }
QString VertaalKwetsbaarCSV(const QString& woord) { return tlm::VertaalKwetsbaarCSVNL(woord); }
QString VertaalKwetsbaarPlaybridge(const QString& woord) { return tlm::VertaalKwetsbaarPlaybridge(woord); }

QString CodeerBinair(Staat& st, const QString& tekst) {
    QString uit;
    for (const QChar c : tekst) {
        // Set anew for each character because GetalNaarBinair lowers it; declared outside the
        // loop, the second character would get six digits.
        int cijfers = 7;
        uit += GetalNaarBinair(st, tlm::Cp1252Byte(c).value_or('?'), cijfers);   // as the runtime's Asc gives it
    }
    return uit;
}

QString VerwijderSpaties(QString& tekst) {
    // Takes out blanks only, tabs stay; the caller's text changes too.
    tekst.remove(u' ');
    return tekst;
}

// Keeps equally long pieces of both ends around a row of dots and shortens them by one character a
// side until the text fits. With 100 per character and room for 1600, 26 letters end at four a
// side: 4 + 7 + 4 = 15 characters, 1500.
QString KortPadIn(const QString& pad, int ruimte, const std::function<int(const QString&)>& breedte) {
    if (pad.isEmpty()) return QString();
    if (breedte(pad) <= ruimte) return pad;
    int n = tlm::RondGeheel(pad.size() / 2.0);
    QString kandidaat = pad;
    for (; n >= 1; --n) {
        kandidaat = pad.left(n) + QStringLiteral(" ..... ") + pad.right(n);
        if (breedte(kandidaat) < ruimte) return kandidaat;
    }
    // Nothing fitted: the shortest attempt is returned although it is wider than the room.
    return kandidaat;
}

QString ZetVersie(Staat& st) {
    st.ProgrammaVersie = st.SerieleBouw ? QStringLiteral("NANO-202") : QStringLiteral("103h");
    return QStringLiteral("Programmaversie: ") + st.ProgrammaVersie;
}

void OpenDealSpreadsheet(Staat& st) {
    st.meldingen.openExtern(tlm::PadIn(st.ExcelMap, QStringLiteral("Zorkan-tabel.xls")));
}

// ---------------------------------------------------------------- user settings

namespace {
// The keys of ZKU.ini, of both builds.
constexpr const char* kGebruikersSleutels[] = {"MACHNR=",  "SPELING=",     "OPTNOWZ=",      "BORDSTART=",
                                               "BORDAANW=", "KRTSRT=",      "ALLEOPTIES=",   "GENEREEROPTIES=",
                                               "LOGAAN=",  "MAXLOGDAGEN=", "GEVOELSINDEX=", "ZKRCH="};
}  // namespace

// Takes over the settings found in the file; one without a line keeps its present value, and of
// two lines with the same key the later one counts. The guard runs when the function is left,
// after the loop, so the snapshot is built from the settings just read.
void LeesGebruikersIni(Staat& st) {
    st.FoutStatus = 0;
    st.GebruikersIniGelezen.clear();
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(st.GebruikersIniPad));
    if (!regels) return;
    // (The own lines as read, set when the reading ends.)
    const auto gelezen =
        qScopeGuard([&st, &regels] { st.GebruikersIniGelezen = tlm::EigenRegelsZoalsGelezen(*regels, GebruikersIniRegels(st)); });
    const auto& kSleutels = kGebruikersSleutels;
    auto vinkje = [](int w) { return (w == 0 || w == 1) ? w : 0; };  // out of range: unticked
    for (const QString& r : *regels) {
        int sleutel = -1;
        // The index found here is the case number below, so the order of kGebruikersSleutels is
        // fixed and 12 is its length: a new key needs its place there, this count and a case. The
        // key must start the line; a blank before it makes the line unknown, small letters do not.
        for (int i = 0; i < 12 && sleutel < 0; ++i)
            if (r.left(static_cast<qsizetype>(qstrlen(kSleutels[i]))).toUpper() == QLatin1String(kSleutels[i])) sleutel = i;
        if (sleutel < 0) continue;
        const QString waarde = tlm::InstellingWaarde(r);
        const int w = AppWaarde(waarde);
        switch (sleutel) {
        case 0: st.AktueleMachineNr = waarde; break;
        case 1: st.SpelingTekst = waarde; break;
        case 2:
            // Exactly 1 is needed, without rounding: "1.0" sets it, "-1" and "2" do not.
            st.NOWZ = tlm::Val(waarde) == 1;
            st.NOZW = !st.NOWZ;
            break;
        case 3: st.BordStart = (w == 0 || w == 1) ? w : 0; break;
        case 4: st.BordAanwControle = vinkje(w); break;
        case 5: st.GekozenKaartSoort = (w >= 0 && w <= 4) ? w : 0; break;
        case 6: st.ToonAlleOpties = vinkje(w); break;
        case 7: st.ToonGenerOpties = vinkje(w); break;
        case 8: st.LogAan = vinkje(w); break;
        case 9:
            // The text is kept beside the number because it is written back as it was: "7 days"
            // counts as 7 and stays "7 days" in the file.
            st.MaxLogDagenTekst = waarde;
            st.MaxLogDagen = w;
            break;
        // -1 is a valid value as well as the fallback, unlike the settings above, which fall back
        // to 0.
        case 10: st.GevoelsIndex = (w >= -1 && w <= 10) ? w : -1; break;
        case 11: st.ChipIndex = w == 1 ? 1 : 0; break;  // no such entry: the first, "Nano"
        default: break;
        }
    }
}

static QStringList AppGebruikersRegels(const Staat& st) {
    return {QStringLiteral("MACHNR=") + st.AktueleMachineNr,
            QStringLiteral("SPELING=") + st.SpelingTekst,
            QStringLiteral("OPTNOWZ=") + (st.NOWZ ? u'1' : u'0'),
            QStringLiteral("KRTSRT=") + QString::number(st.GekozenKaartSoort),
            QStringLiteral("BORDSTART=") + QString::number(st.BordStart),
            QStringLiteral("BORDAANW=") + QString::number(st.BordAanwControle),
            QStringLiteral("ALLEOPTIES=") + QString::number(st.ToonAlleOpties),
            QStringLiteral("GENEREEROPTIES=") + QString::number(st.ToonGenerOpties),
            QStringLiteral("LOGAAN=") + QString::number(st.LogAan),
            QStringLiteral("MAXLOGDAGEN=") + st.MaxLogDagenTekst,
            QStringLiteral("GEVOELSINDEX=") + QString::number(st.GevoelsIndex)};
}

QStringList GebruikersIniRegels(const Staat& st) {
    QStringList regels = AppGebruikersRegels(st);
    if (st.SerieleBouw) {  // the chip in place of the dealing log's days, as the last line
        // Position 9 is the MAXLOGDAGEN= line of AppGebruikersRegels; a line added or moved before
        // it there must change this number too.
        regels.removeAt(9);
        regels << QStringLiteral("ZKRCH=") + QString::number(st.ChipIndex);
    }
    return regels;
}

bool SchrijfGebruikersIni(Staat& st) {
    // The keys of both builds are the program's own (the serial build writes no MAXLOGDAGEN=,
    // the other no ZKRCH=); a key of another version, and every other line, stays. Only a
    // setting changed since the file was read goes onto it: Zorkan on another computer of the
    // club may have saved its own change meanwhile.
    const QString pad = tlm::ZoekPad(st.GebruikersIniPad);
    const QStringList eigen = GebruikersIniRegels(st);
    const std::optional<QStringList> bestaand = tlm::LeesRegels(pad);
    // Three states meet here: the file as it is now, the own lines as last read or saved, and the
    // settings in memory. A missing file counts as an empty one.
    const QStringList samen = tlm::VoegEigenWijzigingenIn(bestaand.value_or(QStringList{}), st.GebruikersIniGelezen, eigen);
    // The block of own keys as it now stands, in the program's order.
    QStringList blok;
    for (const QString& e : eigen) {
        // The "=" belongs to the key, so a longer key that begins with the same letters does not
        // match.
        const QString sleutel = e.left(e.indexOf(u'=') + 1).toUpper();
        for (const QString& r : samen)
            if (r.left(sleutel.size()).toUpper() == sleutel) {
                blok << r;
                break;
            }
    }
    QStringList sleutels;
    for (const char* s : kGebruikersSleutels) sleutels << QLatin1String(s);
    const QStringList nieuw = tlm::VervangEigenBlok(bestaand.value_or(QStringList{}), sleutels, blok);
    // A file that already has these lines is not written. After a failed write the snapshot stays
    // as it was, so the next save still sees the same changes.
    if (!(bestaand && *bestaand == nieuw) && !tlm::SchrijfRegelsAtomair(pad, nieuw)) return false;
    st.GebruikersIniGelezen = eigen;
    return true;
}

// ---------------------------------------------------------------- machine file

bool TagWaarde(const QString& regel, const QString& tag, QString& waarde) {
    const qsizetype p = regel.indexOf(tag);
    // waarde is left untouched here; MachineCode relies on that for its empty result.
    if (p < 0) return false;
    const qsizetype begin = p + tag.size();
    // The search begins behind the tag, whose own "_" would otherwise end the value at once. The
    // last value of a line has no "_" after it and runs to the end.
    const qsizetype eind = regel.indexOf(u'_', begin);
    waarde = eind < 0 ? regel.mid(begin) : regel.mid(begin, eind - begin);
    return true;
}

int VoorkeurMachinePositie(const QStringList& regels, const QString& machineNr, int standaard) {
    int positie = standaard;
    // No break on a match: a later line replaces an earlier one.
    for (int i = 0; i < regels.size(); ++i)
        if (regels.at(i).toUpper().contains(machineNr.toUpper())) positie = i + 1;
    return positie;
}

QString MachineCode(const QString& regel) {
    QString code;
    TagWaarde(regel, QStringLiteral("_O:"), code);
    return code;
}

namespace {
// Keeps out the "TP000=" line, notes and short lines: "TP003_O:kort_B:1" has 16 characters and is
// no machine line here. "TP" must be in capitals.
bool AppMachineRegel(const QString& r) { return r.size() > 20 && r.startsWith(u"TP") && r.contains(u"_O:"); }
}  // namespace

std::optional<QStringList> LeesZKR(Staat& st) {
    auto regels = tlm::LeesRegels(tlm::ZoekPad(st.MachineIniPad));
    if (regels)
        for (QString& r : *regels) r = r.trimmed();
    if (!regels) {
        st.meldingen.waarschuwing(kAppCrLf + QStringLiteral("Het bestand ") + st.MachineIniPad +
                                  QStringLiteral(" is niet te vinden!") + kAppCrLf);
        st.FoutStatus = 1;
    }
    return regels;
}

void ZoekMachineRegel(Staat& st) {
    st.FoutStatus = 0;
    const auto regels = LeesZKR(st);
    if (!regels) return;
    for (const QString& r : *regels) {
        // The first line with the code wins, and the whole code must match, in capitals or not.
        if (AppMachineRegel(r) && MachineCode(r).toUpper() == st.AktueleMachineNr.toUpper()) {
            st.MachineRegel = r;
            break;
        }
    }
    // MachineRegel is not cleared before the search, so a line found earlier stays in force when
    // the code is not found now. A caller that needs a fresh answer clears it first.
    if (!st.MachineRegel.trimmed().isEmpty()) return;
    st.meldingen.waarschuwing(
        QStringLiteral("Er zijn geen machine-gegevens voorhanden!") + kAppCrLf + kAppCrLf + QStringLiteral("Controleer:") +
        kAppCrLf + QStringLiteral("1. Of bij 'Instellingen' het juiste machinenummer is opgegeven.") + kAppCrLf +
        QStringLiteral("2. Of het bestand 'ZKR.INI' bestaat.") + kAppCrLf + kAppCrLf +
        QStringLiteral("Start het programma opnieuw.") + kAppCrLf);
    st.FoutStatus = 2;
}

void LeesMachineLijst(Staat& st) {
    st.FoutStatus = 0;
    // Cleared before the file is read: without the file the list is empty and FoutStatus is 1.
    // Codes that occur twice are listed twice.
    st.MachineLijst.clear();
    const auto regels = LeesZKR(st);
    if (!regels) return;
    for (const QString& r : *regels)
        if (AppMachineRegel(r)) st.MachineLijst << MachineCode(r).toUpper();
}

}  // namespace AppInit
