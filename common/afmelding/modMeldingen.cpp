/*
 * Turns a text of absence notices into tables for one playing day and applies the rows that still
 * count to a board. LeesBestandSorteren fills lstA, MaakDagenDim counts it per day, and
 * DataNaarDimC builds AfmeldDim for display and AfmeldDimC with the member keys, so these run in
 * that order. Column 9 of AfmeldDimC then carries the decision: the exclusion functions and
 * BlokkeerRegels set it to "1", and the checks and Verwerk pass such rows over. Verwerk reaches
 * the board only through the AfmeldBord interface and returns an outcome per person, from which
 * the report is made.
 */
#include "modMeldingen.h"
#include "modInternetAfm.h"

#include <map>

#include "Tekst.h"

#include <QtCore/qstringalgorithms.h>

#include <algorithm>

namespace afmelding {

namespace {

QString MmDatum(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

bool MmGeenId(const QString& s) { return s.trimmed().isEmpty() || s.trimmed() == QLatin1String("0"); }

// A member key by the notice's rule: the site's key when the sender's key is above 100000,
// else the key found for the federation number.
QString MmSleutel(bool opSleutel, const QString& id, const QString& bnr, const QString& ledenSleutels) {
    if (opSleutel) return id.trimmed();
    if (MmGeenId(bnr)) return QString();
    return TLMid(ledenSleutels, bnr.trimmed());
}

// Two empty keys do not count as the same: a player whose key was not found would otherwise match
// every other unknown one.
bool MmZelfde(const QString& a, const QString& b) { return !a.isEmpty() && a == b; }

// A notice the overview can show: a playing date, an absence kind and the sender's key (a line
// cut short lacks them).
bool MmLeesbaar(const QString& regel) {
    const QString datum = Extract(regel, QStringLiteral("zittingv")).trimmed();
    if (datum.size() != 8 || !QDate::fromString(datum, QStringLiteral("yyyyMMdd")).isValid()) return false;
    const QString absentie = Extract(regel, QStringLiteral("#absentie")).trimmed();
    if (absentie.size() != 1 || absentie[0] < u'0' || absentie[0] > u'3') return false;
    bool geheel = false;
    Extract(regel, QStringLiteral("#idverz")).trimmed().toLongLong(&geheel);
    return geheel;
}

}  // namespace

// "a\nb" becomes "a\r\nb\r\n": once a repair is needed the text also gets a closing line end.
// LeesBestandSorteren splits on CR LF alone, so a text with bare line feeds would reach it as one
// long line.
QByteArray RegeleindenHerstellen(const QByteArray& inhoud) {
    // Only a line feed without its carriage return is repaired: a file that already has
    // CR LF line ends comes back unchanged, however often it is read.
    bool kaal = false;
    for (qsizetype i = 0; i < inhoud.size() && !kaal; ++i)
        kaal = inhoud[i] == '\n' && (i == 0 || inhoud[i - 1] != '\r');
    if (!kaal) return inhoud;
    QByteArray uit;
    uit.reserve(inhoud.size() + inhoud.size() / 16 + 2);
    for (qsizetype i = 0; i < inhoud.size(); ++i) {
        if (inhoud[i] == '\n' && (i == 0 || inhoud[i - 1] != '\r')) uit += '\r';
        uit += inhoud[i];
    }
    if (!uit.endsWith("\r\n")) uit += "\r\n";
    return uit;
}

// The value runs from the = to the next #, with the end trimmed; a missing field and one without =
// both give empty. In " #absentie=1 #idverz=7 #" the name "#absentie" gives "1".
QString Extract(const QString& regel, const QString& naam) {
    const qsizetype p = regel.indexOf(naam);
    if (p < 0) return QString();
    // Starts one past the find because the name may itself begin with #, which would end the field
    // at once.
    qsizetype einde = regel.indexOf(u'#', p + 1);
    if (einde < 0) einde = regel.size();
    const QString stuk = regel.mid(p, einde - p).trimmed();
    const qsizetype is = stuk.indexOf(u'=');
    return is < 0 ? QString() : stuk.mid(is + 1);
}

namespace {

// The byte a character stood for when the text was read as Windows-1252; -1 for a character
// no byte gives (a letter already repaired).
int MmByteVan(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    const auto b = tlm::Cp1252Byte(ch);
    return b ? *b : -1;
}

// The letter of the valid UTF-8 sequence that starts at character i of a text read one byte
// a character, and the number of characters it takes; none (0) where no valid sequence starts
// (no overlong form, no surrogate, nothing above U+10FFFF: as tlm::IsUtf8 judges it).
struct MmLetter {
    char32_t code = 0;
    int lengte = 0;
};
// For C3 AB, read as two characters, the lead gives code 3 and the second byte makes it (3 << 6) |
// 0x2B = 0xEB, the letter ë, with lengte 2.
MmLetter MmUtf8Letter(const QString& t, qsizetype i) {
    const int lead = MmByteVan(t[i]);
    int lengte = 0;
    // Only the second byte has narrower bounds: after E0 it starts at A0 and after F0 at 90
    // against overlong forms, after ED it stops at 9F against surrogates, after F4 at 8F against
    // codes above U+10FFFF.
    int laag = 0x80, hoog = 0xBF;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) lengte = 2, code = static_cast<char32_t>(lead & 0x1F);
    else if (lead >= 0xE0 && lead <= 0xEF) lengte = 3, code = static_cast<char32_t>(lead & 0x0F), laag = lead == 0xE0 ? 0xA0 : 0x80,
                                           hoog = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) lengte = 4, code = static_cast<char32_t>(lead & 0x07), laag = lead == 0xF0 ? 0x90 : 0x80,
                                           hoog = lead == 0xF4 ? 0x8F : 0xBF;
    if (lengte == 0 || i + lengte > t.size()) return {};
    for (int k = 1; k < lengte; ++k) {
        const int b = MmByteVan(t[i + k]);
        if (b < (k == 1 ? laag : 0x80) || b > (k == 1 ? hoog : 0xBF)) return {};
        code = (code << 6) | static_cast<char32_t>(b & 0x3F);
    }
    return {code, lengte};
}

// True when Converteer of the text holds a character Windows-1252 cannot hold.
bool MmVreemd(const QString& t) {
    // Steps through the text just as Converteer does; the two must stay alike, or a notice could
    // be passed over whose shown text does change.
    for (qsizetype i = 0; i < t.size();) {
        if (t[i].unicode() < 0x80) {
            ++i;
            continue;
        }
        if (const MmLetter l = MmUtf8Letter(t, i); l.lengte > 0) {
            if (l.code > 0xFFFF || !tlm::Cp1252Byte(QChar(static_cast<char16_t>(l.code)))) return true;
            i += l.lengte;
            continue;
        }
        if (!tlm::Cp1252Byte(t[i])) return true;
        ++i;
    }
    return false;
}

}  // namespace

// Works sequence by sequence, so broken and good letters may stand in one text: an ë followed by
// ordinary letters forms no valid sequence and is copied as it is.
QString Converteer(const QString& tekst) {
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size();) {
        if (tekst[i].unicode() >= 0x80) {
            if (const MmLetter l = MmUtf8Letter(tekst, i); l.lengte > 0) {
                uit += QString::fromUcs4(&l.code, 1);
                i += l.lengte;
                continue;
            }
        }
        uit += tekst[i++];
    }
    return uit;
}

// Converts first, then replaces what Windows-1252 cannot hold by the proposal of Cp1252Voorstel. A
// change is noted only when it goes beyond composing letter and accent into one character; without
// aangepast nothing is noted.
QString MeldingTekst(const QString& tekst, tlm::Cp1252Aanpassingen* aangepast, const QString& bestand) {
    const QString t = Converteer(tekst);
    if (tlm::LetterlijkInCp1252(t)) return t;
    const QString uit = tlm::Cp1252Voorstel(t);
    if (aangepast && uit != t.normalized(QString::NormalizationForm_C)) aangepast->noteer(bestand, t, uit);
    return uit;
}

// The six characters before the found text are the key: in "123456,Gr05-,789#" number 789 is found
// at position 6 and gives "123456". The closing # keeps 789 from matching 7890, and p < 6 covers
// both not found and too little text in front.
QString TLMid(const QString& ledenSleutels, const QString& bondsnummer) {
    if (bondsnummer.isEmpty()) return QString();
    const qsizetype p = ledenSleutels.indexOf(QStringLiteral(",Gr05-,") + bondsnummer + u'#');
    if (p < 6) return QString();
    return ledenSleutels.mid(p - 6, 6);
}

// Option A keeps today and the six days after it, B everything from today, any other value all
// dates. Each call starts afresh, so the lists and noted changes of an earlier reading are gone.
void LeesBestandSorteren(AfmeldGegevens& g, const QString& inhoud, DatumOptie optie, const QDate& vandaag) {
    const QString dag = MmDatum(vandaag), weekEinde = MmDatum(vandaag.addDays(6));
    g.lstA.clear();
    g.OnleesbareRegels.clear();
    g.Aangepast = {};
    const QStringList regels = inhoud.split(QStringLiteral("\r\n"));
    for (qsizetype nr = 0; nr < regels.size(); ++nr) {
        const QString& r = regels[nr];
        if (r.contains(QStringLiteral("-###-")) || r.isEmpty() || !r.startsWith(QStringLiteral(" #"))) continue;
        const QString regel = r + QStringLiteral(" #");
        // Judged before the date filter, so unreadable lines are reported under each option. The
        // number counts from 1 over all lines of the text, skipped ones included, so the line can
        // be looked up in the file.
        if (!MmLeesbaar(regel)) {
            g.OnleesbareRegels << static_cast<int>(nr + 1);
            continue;
        }
        const QString datum = Extract(regel, QStringLiteral("zittingv"));
        if (optie == DatumOptie::A && (datum < dag || datum > weekEinde)) continue;
        if (optie == DatumOptie::B && datum < dag) continue;
        // Date first, so a day's notices lie together as MaakDagenDim needs; then the sending
        // field, which decides what counts as later when rows exclude each other.
        const QString sleutel = datum + u'_' + Extract(regel, QStringLiteral("verzonden")) + u'_' +
                                Extract(regel, QStringLiteral("#absentie"));
        g.lstA.push_back({sleutel, regel});
        // What the tables will show of it, noted where a letter changes (looked at field by
        // field only in a notice that holds such a letter).
        if (!QtPrivate::isAscii(QStringView(regel)) && MmVreemd(regel))
            for (const QString& veld : {QStringLiteral("zittingt"), QStringLiteral("#clubn"), QStringLiteral("#naverz"),
                                        QStringLiteral("#napart"), QStringLiteral("#nainval1"), QStringLiteral("#nainval2"),
                                        QStringLiteral("#nainval3")})
                static_cast<void>(MeldingTekst(Extract(regel, veld), &g.Aangepast, g.Bestand));
    }
    std::stable_sort(g.lstA.begin(), g.lstA.end(), [](const Melding& a, const Melding& b) {
        const int c = QString::compare(a.sleutel, b.sleutel, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.regel < b.regel;
    });
}

QString OnleesbaarBericht(const AfmeldGegevens& g, const QString& bestand) {
    const auto n = g.OnleesbareRegels.size();
    if (n == 0) return QString();
    QStringList nummers;
    for (int r : g.OnleesbareRegels) nummers << QString::number(r);
    return QString::number(n) + (n == 1 ? QStringLiteral(" melding kon niet worden gelezen") : QStringLiteral(" meldingen konden niet worden gelezen")) +
           QStringLiteral("\r\nin ") + bestand + (n == 1 ? QStringLiteral(": regel ") : QStringLiteral(": regels ")) +
           nummers.join(QStringLiteral(", "));
}

// Needs lstA sorted, as a day is closed when the next key has another date. Three notices on one
// day and two on the next give "", "yyyyMMdd-3", "yyyyMMdd-2"; the empty first entry makes days
// count from 1.
void MaakDagenDim(AfmeldGegevens& g) {
    g.DagenDim = QStringList{QString()};
    int teller = 0;
    for (size_t i = 0; i < g.lstA.size(); ++i) {
        ++teller;
        const QString dag = g.lstA[i].sleutel.left(8);
        if (i + 1 == g.lstA.size() || g.lstA[i + 1].sleutel.left(8) != dag) {
            g.DagenDim << dag + u'-' + QString::number(teller);
            teller = 0;
        }
    }
}

int AantalVanDag(const AfmeldGegevens& g, int d) {
    // Position 9 lies just past the eight date digits and the dash. A day out of range gives 0, so
    // DataNaarDimC then makes tables without rows.
    return (d >= 1 && d < g.DagenDim.size()) ? g.DagenDim[d].mid(9).trimmed().toInt() : 0;
}

int AantalMeldingen(const AfmeldGegevens& g) { return static_cast<int>(g.lstA.size()); }

// Row i of both tables is the same notice, in the order of lstA. Column 9 is emptied here, so
// exclusions have to be worked out anew after each call.
void DataNaarDimC(AfmeldGegevens& g, int d, const QString& ledenSleutels) {
    g.HuidigeDag = d;
    const int n = AantalVanDag(g, d);
    g.AfmeldDim.maak(n, 8);
    g.AfmeldDimC.maak(n, 11);
    const QString dag = g.DagenDim.value(d).left(8);
    int i = 0;
    for (const Melding& m : g.lstA) {
        if (m.sleutel.left(8) != dag || i >= n) continue;
        ++i;
        const QString& r = m.regel;
        g.ZittingTekst = MeldingTekst(Extract(r, QStringLiteral("zittingt")));
        const QString idinval1 = Extract(r, QStringLiteral("#idinval1")), nainval2 = Extract(r, QStringLiteral("#nainval2")),
                      idinval3 = Extract(r, QStringLiteral("#idinval3"));
        g.AfmeldDim(i, 1) = QString::number(i);
        g.AfmeldDimC(i, 1) = QString::number(i);
        // A sender key that is no whole number leaves this notice out, not the rest.
        bool geheel = false;
        const qlonglong idverz = Extract(r, QStringLiteral("#idverz")).trimmed().toLongLong(&geheel);
        if (!geheel) continue;
        const QString absentie = Extract(r, QStringLiteral("#absentie"));
        g.AfmeldDim(i, 2) = absentie;
        g.AfmeldDim(i, 3) = MeldingTekst(Extract(r, QStringLiteral("#naverz")));
        g.AfmeldDim(i, 4) = MeldingTekst(Extract(r, QStringLiteral("#napart")));
        QString invaller, soort;
        if (!MmGeenId(idinval1)) {
            invaller = Extract(r, QStringLiteral("#nainval1"));
            soort = QStringLiteral("1");
        }
        if (!MmGeenId(idinval3)) {
            invaller = Extract(r, QStringLiteral("#nainval3"));
            soort = QStringLiteral("2");
        }
        if (!nainval2.isEmpty()) {
            invaller = QStringLiteral("     ") + MeldingTekst(nainval2);
            soort = QStringLiteral("3");
        }
        g.AfmeldDim(i, 5) = soort == u"3" ? invaller : MeldingTekst(invaller);
        g.AfmeldDim(i, 6) = Extract(r, QStringLiteral("#nbbnr"));
        g.AfmeldDim(i, 8) = soort;

        const bool opSleutel = idverz > 100000;
        g.AfmeldingenMetTLMid = opSleutel ? 1 : 0;
        g.AfmeldDimC(i, 2) = absentie;
        g.AfmeldDimC(i, 7) = Extract(r, QStringLiteral("#invalkeus"));
        g.AfmeldDimC(i, 8) = Extract(r, QStringLiteral("#islid"));
        g.AfmeldDimC(i, 9) = QString();
        // Without a member register the federation numbers cannot become member keys.
        if (g.AlleenTLMid && !opSleutel) continue;
        g.AfmeldDimC(i, 3) = MmSleutel(opSleutel, Extract(r, QStringLiteral("#idverz")), Extract(r, QStringLiteral("#bnrverz")), ledenSleutels);
        g.AfmeldDimC(i, 4) = MmSleutel(opSleutel, Extract(r, QStringLiteral("#idpart")), Extract(r, QStringLiteral("#bnrpart")), ledenSleutels);
        // An outsider's name goes onto the board as it is shown: repaired like the names.
        QString c5;
        if (opSleutel) {
            if (!MmGeenId(idinval1))
                c5 = idinval1.trimmed();
            else if (!MmGeenId(idinval3))
                c5 = idinval3.trimmed();
            else if (!nainval2.trimmed().isEmpty())
                c5 = QStringLiteral("###") + MeldingTekst(nainval2);
        } else {
            // By federation number the later source wins: a key found for the third field replaces
            // the first, and a typed name in nainval2 replaces both. The ### in front is how
            // EmailAfm_3 in modInternetAfm recognises an outsider.
            c5 = MmSleutel(false, QString(), Extract(r, QStringLiteral("#bnrinval1")), ledenSleutels);
            const QString k3 = MmSleutel(false, QString(), Extract(r, QStringLiteral("#bnrinval3")), ledenSleutels);
            if (!k3.isEmpty()) c5 = k3;
            if (!nainval2.trimmed().isEmpty()) c5 = QStringLiteral("###") + MeldingTekst(nainval2);
        }
        g.AfmeldDimC(i, 5) = c5;
    }
}

bool IsGeblokkeerd(const tlm::TekstTabel& dimC, int rij) { return dimC.waarde(rij, 9) == QLatin1String("1"); }

// The later row wins, with the two players in either order: pair A-B in row 1 is excluded by B-A
// in row 3. Both keys must be known, since MmZelfde refuses empty ones.
void Uitsluitingen_Bepalen(tlm::TekstTabel& dimC) {
    const int n = dimC.bovenRij();
    for (int i = n; i >= 2; --i)
        for (int j = 1; j < i; ++j) {
            const QString p = dimC(i, 3), q = dimC(i, 4), a = dimC(j, 3), b = dimC(j, 4);
            if ((MmZelfde(a, p) && MmZelfde(b, q)) || (MmZelfde(a, q) && MmZelfde(b, p))) dimC(j, 9) = QStringLiteral("1");
        }
}

// Wider than the pair rule: the sender of a later row excludes earlier rows in which he is sender
// or partner. Going up from the bottom matters: with A-B, B-C and C-D, row 3 excludes row 2, and
// row 2 then no longer excludes row 1.
void Uitsl_Speler_Bepalen(tlm::TekstTabel& dimC) {
    const int n = dimC.bovenRij();
    for (int i = n; i >= 2; --i) {
        if (IsGeblokkeerd(dimC, i)) continue;
        for (int j = 1; j < i; ++j)
            if (MmZelfde(dimC(i, 3), dimC(j, 3)) || MmZelfde(dimC(i, 3), dimC(j, 4))) dimC(j, 9) = QStringLiteral("1");
    }
}

// Text that is no number and numbers outside the table are ignored.
void BlokkeerRegels(tlm::TekstTabel& dimC, const QStringList& regels) {
    for (const QString& s : regels) {
        bool ok = false;
        const int k = s.trimmed().toInt(&ok);
        if (ok && k >= 1 && k <= dimC.bovenRij()) dimC(k, 9) = QStringLiteral("1");
    }
}

// Starts at the bottom and stops at the first clash, so a further one shows only at a next call.
// Outsiders are compared too, by ### and name.
std::optional<QString> ControleDuoInvaller(const tlm::TekstTabel& dim, const tlm::TekstTabel& dimC) {
    for (int a = dimC.bovenRij(); a >= 2; --a) {
        if (IsGeblokkeerd(dimC, a) || dimC(a, 5).isEmpty()) continue;
        for (int i = a - 1; i >= 1; --i)
            if (!IsGeblokkeerd(dimC, i) && dimC(i, 5) == dimC(a, 5))
                return QStringLiteral("Invaller ") + dim.waarde(i, 5) + QStringLiteral(" komt 2x voor. (op regel ") +
                       QString::number(i) + QStringLiteral(" en ") + QString::number(a) + u')';
    }
    return std::nullopt;
}

// Rows go from top to bottom, so a later notice works on the board as earlier ones left it. The
// count covers rows not excluded, whatever their outcome, and NaVerwerking runs once, also when
// nothing was applied.
std::vector<Vink> Verwerk(const AfmeldGegevens& g, AfmeldBord& bord, int* verwerkt) {
    std::vector<Vink> vinken;
    int teller = 0;
    const auto& c = g.AfmeldDimC;
    for (int r = 1; r <= c.bovenRij(); ++r) {
        if (IsGeblokkeerd(c, r)) continue;
        ++teller;
        Verwerking v;
        v.regel = r;
        v.soort = c(r, 2);
        v.invallerNaam = g.AfmeldDim.waarde(r, 5);
        auto zet = [&](int kolom) {
            v.kolom = kolom;
            v.naam = g.AfmeldDim.waarde(r, kolom);
        };
        const bool ja = c(r, 7) == QLatin1String("ja");
        if (v.soort == QLatin1String("0")) {
            zet(3);
            vinken.push_back({r, 3, bord.EmailAfm_1(v, c(r, 3))});
            zet(4);
            vinken.push_back({r, 4, bord.EmailAfm_1(v, c(r, 4))});
        } else if (v.soort == QLatin1String("1") || v.soort == QLatin1String("2")) {
            const int weg = v.soort == QLatin1String("1") ? 3 : 4, blijft = 7 - weg;
            zet(weg);
            vinken.push_back({r, weg, bord.EmailAfm_1(v, c(r, weg))});
            // The absent player goes first, then the substitute is placed with the one who stays;
            // that outcome is marked in column 5, the substitute's.
            if (ja) {
                zet(blijft);
                vinken.push_back({r, 5, bord.EmailAfm_3(v, c(r, blijft), c(r, 5))});
            }
        } else if (v.soort == QLatin1String("3")) {
            zet(3);
            vinken.push_back({r, 3, bord.EmailAfm_2(v, c(r, 3))});
            zet(4);
            vinken.push_back({r, 4, bord.EmailAfm_2(v, c(r, 4))});
        }
    }
    bord.NaVerwerking();
    if (verwerkt) *verwerkt = teller;
    return vinken;
}

// Groups by row, so two failures in one row give one line, such as "regel 4: X en invaller Y".
// Geweigerd counts too, although it has no mark in the overview.
QStringList NietVerwerkt(const AfmeldGegevens& g, const std::vector<Vink>& vinken) {
    std::map<int, QStringList> rijen;
    for (const Vink& v : vinken) {
        if (v.vinkOfKruis != modInternetAfm::NietVerwerkt && v.vinkOfKruis != modInternetAfm::Geweigerd) continue;
        const QString naam = g.AfmeldDim.waarde(v.regel, v.kolom).trimmed();
        rijen[v.regel] << (v.kolom == 5 ? QStringLiteral("invaller ") + naam : naam);
    }
    QStringList uit;
    for (const auto& [regel, namen] : rijen)
        uit << QStringLiteral("regel ") + QString::number(regel) + QStringLiteral(": ") + namen.join(QStringLiteral(" en "));
    return uit;
}

// The first number includes excluded rows; the second is doorlopen less the rows with a failure.
// With 10 rows, 8 gone through and both persons of one row failing, it reads 10 and 7.
QString VerwerkRapport(const AfmeldGegevens& g, const std::vector<Vink>& vinken, int doorlopen) {
    const QStringList niet = NietVerwerkt(g, vinken);
    QString rapport = QStringLiteral("Alle ") + QString::number(g.AfmeldDimC.bovenRij()) +
                      QStringLiteral(" regels zijn doorlopen, ") + QString::number(doorlopen - niet.size()) +
                      QStringLiteral(" regels zijn verwerkt.");
    if (!niet.isEmpty())
        rapport += QStringLiteral("\r\n\r\nNiet verwerkt (zie de kruisjes en de meldingen); verwerk deze met de hand:\r\n") +
                   niet.join(QStringLiteral("\r\n"));
    return rapport;
}

// Empty for the same pair in either order and for pairs without a shared player; a message comes
// only when a player is shared but the pairs differ.
QString ParenAfwijking(const AfmeldGegevens& g, int i, const AfmeldBord::Paar& p) {
    const QString a = g.AfmeldDimC.waarde(i, 3), b = g.AfmeldDimC.waarde(i, 4);
    if ((MmZelfde(p.id3, a) && MmZelfde(p.id5, b)) || (MmZelfde(p.id3, b) && MmZelfde(p.id5, a))) return QString();
    if (!(MmZelfde(p.id3, a) || MmZelfde(p.id3, b) || MmZelfde(p.id5, a) || MmZelfde(p.id5, b))) return QString();
    return QStringLiteral("Afwijkende paren gevonden:\r\n\r\nIn de ZITTINGLIJST regel ") + QString::number(p.regel) +
           QStringLiteral(":\r\n    (") + p.naam3 + QStringLiteral(" - ") + p.naam5 +
           QStringLiteral(")\r\nIn de AFMELDLIJST regel ") + QString::number(i) + QStringLiteral(":\r\n    (") +
           g.AfmeldDim.waarde(i, 3) + QStringLiteral(" - ") + g.AfmeldDim.waarde(i, 4) +
           (g.AlleenTLMid ? QStringLiteral(")\r\n\r\nU moet dit eerst verhelpen d.m.v een nieuwe afmelding waardoor de voorgaande(n) vervallen.")
                          : QStringLiteral(")\r\n\r\n\r\nU moet dit eerst verhelpen, bijv. d.m.v een nieuwe afmelding waardoor de voorgaande(n) vervallen."));
}

// True when at least one difference was shown, also if the user chose to go on.
bool ParenControle(const AfmeldGegevens& g, const AfmeldBord& bord, const std::function<bool(const QString&)>& toon) {
    const auto paren = bord.GeplaatsteParen();
    bool gemeld = false;
    for (int i = 1; i <= g.AfmeldDimC.bovenRij(); ++i) {
        if (IsGeblokkeerd(g.AfmeldDimC, i)) continue;
        const QString a = g.AfmeldDimC(i, 3), b = g.AfmeldDimC(i, 4);
        for (const auto& p : paren) {
            // ParenAfwijking gives empty for an equal pair as well as for an unrelated one, so the
            // equal pair is tested here to end the search for this notice.
            if ((MmZelfde(p.id3, a) && MmZelfde(p.id5, b)) || (MmZelfde(p.id3, b) && MmZelfde(p.id5, a))) break;
            const QString melding = ParenAfwijking(g, i, p);
            if (melding.isEmpty()) continue;
            gemeld = true;
            // Cancel: the editor goes on with the next notice, the seating program stops.
            if (!toon(melding)) {
                if (!g.AlleenTLMid) return true;
                break;
            }
        }
    }
    return gemeld;
}

}  // namespace afmelding
