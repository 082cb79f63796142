/*
 * Draws the printed score slips of one line, for pairs or for individual players, stacked on A4
 * pages. BereidVoor runs the calculations on the shared state and returns a Briefjes with the
 * sorted round entries, the page layout and the top per board; MaakDocument then calls Printing or
 * PrintingIndiv once for each page. These walk all the slips but draw those of the wanted page,
 * find a player's or pair's entry for each round and turn the result fields of each board into a
 * cell text and a score. TekenSpelRij draws that row and adds it to a Totalen, from which the
 * round totals and the footer are written.
 */
#include "Scorebriefjes.h"

#include "Bestanden.h"
#include "Bewegingslijst.h"
#include "Contractnotatie.h"
#include "Document.h"
#include "Getallen.h"
#include "Melding.h"
#include "Kopregel.h"
#include "Naampassing.h"
#include "Paarnamen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "VerzamelstaatTekening.h"
#include "frmMainUitslag.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Hulp.h"
#include "modAlgemeen_Spellen.h"
#include "modBerekenCtr.h"
#include "modVerzamelstaat.h"
#include "modzzIndvHaalop.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Scorebriefjes {

namespace {

using VerzamelstaatTekening::Formatteer;

int SbGeheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }
// Stored figures may carry a decimal comma, so it becomes a point before the text is parsed:
// "51,44" gives 51.44.
double SbGetal(const QString& t) { return tlm::Val(QString(t).replace(u',', u'.')); }
QString SbTwee(int v) { return tlm::MetNullen(v, 2); }
QChar SbTeken(const Keuzes& k) {
    // A null character in the choices stands for "not chosen" and falls back to the decimal sign
    // of the system.
    return k.opties.decimaalTeken.isNull() ? tlm::SysteemDecimaalTeken() : k.opties.decimaalTeken;
}
// A number in its shortest decimal form ("-3", "1,5").
QString SbKort(double v, QChar dec) {
    // Format 'g' drops trailing zeros, so 1.50 becomes "1.5" and then "1,5"; from seven digits
    // before the point upwards it would switch to an exponent.
    QString t = QString::number(v, 'g', 7);
    return t.replace(u'.', dec);
}

// The entry of `sleutel` (line letter, number "00", "R", round "00") in the sorted list.
const QString* SbZoek(const QStringList& lijst, const QString& sleutel) {
    // A key sorts before every longer text that starts with it, so the first entry not below the
    // key is the match if there is one: "A01R02" finds "A01R0203:0103T01#03". The list must be
    // sorted by QString's own order. The pointer returned points into the list and holds as long
    // as the list is not changed; no match gives null.
    const auto it = std::lower_bound(lijst.begin(), lijst.end(), sleutel);
    return it != lijst.end() && it->startsWith(sleutel) ? &*it : nullptr;
}

// Where the session line of a slip's head begins (pairs; individual slips), and the room a
// text keeps from the next one.
constexpr double kSbZitRegelX = 113, kSbZitRegelIndivX = 105, kSbKopTussen = 2;

// The right end of the head, in 8 points: returns the left edge of what was drawn. A text
// that has to share the head with the session line keeps to the right of `vanaf`.
double SbKopRechts(tlm::Tekenvlak& v, const Indeling& ind, double briefjeTop, const QString& tekst, double vanaf = 0) {
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
    const double rechts = 10 + ind.BriefjeBreedte;
    // The default `vanaf` of 0 means no limit: the text then keeps its full size however far it
    // reaches to the left.
    if (vanaf <= 0 || v.tekstBreedte(tekst) <= rechts - vanaf) {
        v.tekst(rechts, briefjeTop + 3.6, tekst, tlm::Uitlijning::Rechts);
        return rechts - v.tekstBreedte(tekst);
    }
    tlm::TekenPassend(v, vanaf, rechts - vanaf, briefjeTop + 3.6, tekst, {}, tlm::Uitlijning::Rechts);
    // After fitting, the limit itself is returned and not a measured edge, so that what the caller
    // writes to the left stays clear of the whole room given to this text.
    return vanaf;
}

// The session line of the head from `x` up to the text at the right end.
void SbZitRegel(tlm::Tekenvlak& v, double briefjeTop, const QString& tekst, double rechtsLinks,
                double x = kSbZitRegelX) {
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
    // The room ends 2 mm before the text at the right: with that text starting at 170 and `x` at
    // 113, 55 mm remain.
    tlm::TekenPassend(v, x, rechtsLinks - kSbKopTussen - x, briefjeTop + 3.6, tekst);
}

// A numbered player ("7 Jan Smit", "+A12 Els Bos") on a line of a round column from `links`,
// `breedte` wide: the number whole, the name fitted after it.
void SbGenummerdeSpeler(tlm::Tekenvlak& v, double links, double breedte, double y, const QString& nummer,
                        const tlm::Naamdelen& speler) {
    // Drawing returns the right edge of the text, here with the blank included, so the name gets
    // exactly what the number leaves of the width.
    const double na = v.tekst(links, y, nummer + u' ');
    if (!speler.leeg()) Paarnamen::TekenSpeler(v, na, links + breedte - na, y, speler);
}

// What a slip adds up over its boards.
struct Totalen {
    // One of these is made for each slip. The two Ronde fields are set back to zero by the callers
    // for each round they draw; the other fields run on over all the rounds down to the footer.
    double TotaalGespeeld = 0, TotaalTegen = 0;
    int AantGespeeld = 0, AantTegen = 0;
    long long ImpTotaal = 0;
    double RondeTotaal = 0;
    int RondeAantal = 0;
};

// The cell text and score of a board from the result fields of the pair's (or
// partnership's) row; the score in percent of the top in a matchpoint session.
void CelUitVelden(const QString& f2, const QString& f3, const QString& f7, const QString& f8, const QString& f12,
                  bool butler, double top, QString& ContractTekst, double& SpelScore) {
    // The side is told by which of `f2` and `f3` is filled, `f2` going first, and its score comes
    // from `f7` or `f8` accordingly. With both empty the text stays empty and the score 0, which
    // TekenSpelRij shows as dashes.
    ContractTekst.clear();
    SpelScore = 0;
    auto zijde = [&](const QString& veld, const QString& score) {
        SpelScore = SbGetal(score);
        // A value with a minus sign gives the contract without a star, or "ArbS" where `f12`
        // begins with "A"; another value gives it a star. TekenSpelRij counts by that star, so the
        // two must stay in step. With the minus sign, "NG" passes through unchanged and is
        // recognised there.
        if (veld.startsWith(u'-')) ContractTekst = f12.startsWith(u'A') ? QStringLiteral("ArbS") : f12;
        else ContractTekst = u'*' + f12;
    };
    if (!f2.isEmpty()) zijde(f2, f7);
    else if (!f3.isEmpty()) zijde(f3, f8);
    // Matchpoints become a percentage of the top: 15 on a top of 24 is 62.5. A top of 0 gives 0
    // instead of a division by zero. Butler scores are left in IMPs.
    if (!butler) SpelScore = top != 0 ? SpelScore / top * 100.0 : 0.0;
}

// One board row: the score and the contract cell, counted into the totals.
void TekenSpelRij(tlm::Tekenvlak& v, const Briefjes& b, bool butler, double kolomLinks, double y,
                  QString ContractTekst, double SpelScore, Totalen& t) {
    const Indeling& ind = b.indeling;
    const QChar dec = SbTeken(b.keuzes);
    const double punten = 8.0 * ind.letterSchaal;
    v.zetLettertype({QStringLiteral("Arial"), punten, false});
    // A board marked "NG" adds nothing to the totals and shows no score, so it does not pull down
    // the round's average.
    if (ContractTekst == QLatin1String("NG")) {
        ContractTekst = QStringLiteral("Niet gesp");
    } else {
        int opvulling;
        if (butler) {
            // Leading blanks line up the figures, as two blanks are as wide as one digit in Arial:
            // "3" gets four blanks and "12" two. The length counts the minus sign too, so "-3"
            // gets two and one more for being negative, three in all.
            const QString plat = QString::number(SpelScore, 'g', 7);
            opvulling = plat.size() == 1 ? 4 : plat.size() == 2 ? 2 : 0;
            if (SpelScore < 0) opvulling += 1;
        } else {
            // The same alignment by the size of the percentage: 7.5 gets four blanks, 62.5 gets
            // two and 100 none.
            opvulling = SpelScore < 10 ? 4 : SpelScore < 100 ? 2 : 0;
        }
        const QString blanco(opvulling, u' ');
        t.RondeTotaal += SpelScore;
        // Each board is rounded, halves to the even number, before it is added, so the IMP total
        // of a slip is a sum of whole numbers. It is kept in matchpoint sessions too, but printed
        // in Butler sessions only.
        t.ImpTotaal += static_cast<long long>(tlm::RondHalfEven(SpelScore));
        // A star counts the board as played, a plain contract as played against. "ArbS" falls in
        // neither group, yet it does count in the round's average further down.
        if (ContractTekst.startsWith(u'*')) {
            t.TotaalGespeeld += SpelScore;
            ++t.AantGespeeld;
        } else if (!ContractTekst.isEmpty() && !ContractTekst.startsWith(u'A')) {
            t.TotaalTegen += SpelScore;
            ++t.AantTegen;
        }
        if (!ContractTekst.isEmpty()) {
            if (butler)
                v.tekst(kolomLinks + ind.ScoreInspring - 1, y, blanco + Formatteer(SpelScore, 0, dec) + QStringLiteral(" imp"));
            else
                v.tekst(kolomLinks + ind.ScoreInspring, y, blanco + Formatteer(SpelScore, 1, dec) + u'%');
            // This is the divisor of the round's average, and counts boards with a cell text: 50,
            // 60 and 40 with a fourth board empty average to 50.
            ++t.RondeAantal;
        } else {
            v.tekst(kolomLinks + ind.ScoreInspring, y, blanco + QStringLiteral("        - - -"));
        }
    }
    // The contract gets the same reduced size as the score, so both keep fitting when many rounds
    // narrow the columns.
    Contractnotatie::PrintContract(v, kolomLinks + ind.ContractInspring, y, ContractTekst, b.keuzes.opties.chkSymbJa,
                                   punten);
}

// Header band texts, cut marks, footer figures and the remark of one slip.
void TekenVoet(tlm::Tekenvlak& v, const Briefjes& b, bool butler, double briefjeTop, double voetTop,
               const Totalen& t, const QString& sessie, const QString& club) {
    const Indeling& ind = b.indeling;
    const QChar dec = SbTeken(b.keuzes);
    v.zetKleur(Qt::black);
    Contractnotatie::Knipstreepjes(v, voetTop + ind.VoetHoogte, ind.BladBreedte);
    const QString voet = Contractnotatie::Voettekst(butler, dec, t.AantGespeeld, t.TotaalGespeeld, t.AantTegen, t.TotaalTegen);
    Contractnotatie::TekenVoetregel(v, 10, ind.BriefjeBreedte, voetTop, voet, sessie, club);
    // The width of the rounds is passed beside that of the slip, as a slip is never narrower than
    // six columns: four rounds of 30 mm fill 120 of its 180 mm.
    Contractnotatie::TekenOpmerking(v, 10, ind.BriefjeBreedte, ind.AantRonden * ind.KolomBreedte, voetTop,
                                    b.keuzes.opties.txtOpm1);
    (void)briefjeTop;
}

}  // namespace

Indeling LayoutData_Toekennen(int aantParen, int aantRonden, int spPerRonde, const Keuzes& k, bool indiv) {
    Indeling ind;
    ind.AantParen = std::max(aantParen, 0);
    ind.SpPerRonde = std::max(spPerRonde, 0);
    // These heights must hold the lines that the drawing places below the top of the names band.
    // An individual slip with names has its last line at 11.9 and so takes 16; without names its
    // lowest line is at 4.5 and 8.2 is enough.
    ind.NamenHoogte = indiv ? (k.opties.chkNamenTja ? 16 : 8.2) : (k.opties.chkNamenTja ? 12 : 4.2);
    ind.SpellenHoogte = ind.SpPerRonde * 3.8;
    ind.VoetHoogte = k.opties.txtOpm1.trimmed().isEmpty() ? 7.7 : 10.5;
    // At least one round is taken, which also keeps the division by R below from meeting zero.
    int R = std::max(aantRonden, 1);
    // With `max7` the slip keeps to a portrait page; the drawing loops run to this number, so
    // later rounds are left out of the slip.
    if (R > 7 && k.max7) R = 7;
    ind.AantRonden = R;
    // These counts would run too wide at 30 mm a column: seven rounds of 27 take 189 of the 210 mm
    // of a portrait page, ten take 270 of the 297 mm in landscape.
    const bool smal = R == 7 || R == 10 || (indiv && R == 13);
    if (smal) {
        ind.KolomBreedte = 27;
        ind.ScoreInspring = 1.5;
        ind.ContractInspring = 13;
    } else if (R <= 9) {
        ind.KolomBreedte = 30;
        ind.ScoreInspring = 3;
        ind.ContractInspring = 14.5;
    } else {
        // More rounds than the slip was laid out for: the rounds share the width of ten
        // 27 mm columns, offsets and board text in proportion.
        ind.letterSchaal = 10.0 / R;
        // The total stays at 270 mm: twelve rounds give a scale of 0.833 and columns of 22.5 mm.
        ind.KolomBreedte = 27.0 * ind.letterSchaal;
        ind.ScoreInspring = 1.5 * ind.letterSchaal;
        ind.ContractInspring = 13.0 * ind.letterSchaal;
    }
    if (indiv && R == 13) {
        // Thirteen 27 mm columns are wider than the landscape page: compressed to it.
        ind.letterSchaal = 270.0 / 351.0;
        // Thirteen rounds of 27 mm make 351, brought back to 270: columns of about 20.8 mm with
        // board text of about 6.2 points. A pairs' slip of thirteen rounds gets the same measures
        // from the branch above.
        ind.KolomBreedte = 27.0 * ind.letterSchaal;
        ind.ScoreInspring = 1.5 * ind.letterSchaal;
        ind.ContractInspring = 13.0 * ind.letterSchaal;
    }
    // Up to seven rounds fit upright. R is already cut by `max7` here, so that choice decides the
    // orientation of the page too.
    const bool staand = R <= 7;
    ind.BladBreedte = staand ? 210 : 297;
    ind.BladHoogte = staand ? 297 : 210;
    // The head and the footer are laid out over this width, so a slip of few rounds still gets the
    // width of six columns: three rounds of 30 mm give 180.
    ind.BriefjeBreedte = ind.KolomBreedte * std::max(R, 6);
    ind.BriefjeHoogte = ind.KopHoogte + ind.NamenHoogte + ind.SpellenHoogte + ind.VoetHoogte;
    // The cast drops a slip that would fit only in part. The minimum of one keeps a slip higher
    // than the page printable and the division below valid.
    ind.perPagina = std::max(1, static_cast<int>((ind.BladHoogte - (ind.MargeBoven + ind.MargeOnder)) / ind.BriefjeHoogte));
    // Rounded up: 14 slips at 4 on a page need 4 pages, and no slips need none.
    ind.AantBladen = (ind.AantParen + ind.perPagina - 1) / ind.perPagina;
    return ind;
}

namespace {

// The records of the session result file, each of its seven fields; empty with `fout` set
// when a line is no whole record (the file is then taken as not there).
std::optional<std::vector<QStringList>> SbZitpercRecords(const Staat& st, QString* fout) {
    const QString pad = modVerzamelstaat::PercZitPad(st);
    // A file that is not there is no error: it gives an empty list without a message, while one
    // that cannot be read gives no list at all. Callers depend on that difference.
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return std::vector<QStringList>{};
    const QString getoond = QDir::toNativeSeparators(tlm::ZoekPad(pad));
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) {
        if (fout) *fout = QStringLiteral("Het uitslagbestand '") + getoond + QStringLiteral("' kan niet worden gelezen.");
        return std::nullopt;
    }
    std::vector<QStringList> records;
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString& r = regels->at(i);
        // Blank lines are passed over but still counted, so the number in the message is that of
        // the line in the file.
        if (r.trimmed().isEmpty()) continue;
        tlm::ItemLezer l(r);
        const auto v = l.volgende(7);
        // A whole record has seven fields, no eighth one after them, and an even number of
        // quotation marks, so that a text left open is noticed as well.
        if (!v || r.count(u'"') % 2 != 0 || l.volgende()) {
            if (fout)
                *fout = QStringLiteral("Het uitslagbestand '") + getoond + QStringLiteral("' kan niet helemaal worden gelezen: "
                                                                                       "regel ") +
                        QString::number(i + 1) + QStringLiteral(" is geen volledig record van zeven velden.");
            // One such line drops the records already gathered too, so that no result comes from
            // part of a file.
            return std::nullopt;
        }
        records.push_back(*v);
    }
    return records;
}

}  // namespace

QString ZitpercTopIntegraal(const Staat& st) {
    const auto records = SbZitpercRecords(st, nullptr);
    if (!records || records->empty()) return QString();
    QString lijnen;
    for (const QStringList& v : *records) {
        // A single record with another kind of score makes the answer empty. So does a file that
        // is missing or cannot be read whole.
        if (!modVerzamelstaat::IsTopIntegraalScore(v[4])) return QString();
        const QString paar = v[2].trimmed();
        // Each line letter is taken once, in the order of the file: records for A1, A2 and B1 give
        // "AB".
        if (!paar.isEmpty() && !lijnen.contains(paar.front())) lijnen += paar.front();
    }
    return lijnen;
}

QString ZitpercFout(const Staat& st) {
    QString fout;
    // The records are read just for the message; an empty answer means that the file was read
    // whole or is not there.
    static_cast<void>(SbZitpercRecords(st, &fout));
    return fout;
}

QString Lees_Zitperc(const Staat& st, int lijn, int paar, QString* rang, double* correctie) {
    // The results are cleared first, so a pair that is not found leaves an empty rank and no
    // correction, and not the values of the slip before.
    if (rang) rang->clear();
    if (correctie) *correctie = 0;
    // A file with a record that cannot be read gives no result at all (said at the window's
    // start): never a result read from a damaged file.
    const auto records = SbZitpercRecords(st, nullptr);
    if (!records) return QStringLiteral("0");
    const QString sleutel = QChar(char16_t(64 + lijn)) + QString::number(paar);
    for (const QStringList& v : *records) {
        const QString veld3 = v[2].trimmed();
        if (veld3.isEmpty() || veld3 != sleutel) continue;
        if (rang) *rang = v[1];
        const double corr = v[6].isEmpty() ? 0.0 : SbGetal(v[6]);
        if (correctie) *correctie = corr;
        // Without a correction the field goes back as it stands in the file, possibly with a
        // comma. With one the sum is written with a point: "51,44" and "1,5" give "52.94". A
        // caller should therefore read the answer through SbGetal, which takes both. "0" means
        // that there is no result.
        if (corr == 0) return v[4];
        return QString::number(SbGetal(v[4]) + corr, 'g', 7);
    }
    return QStringLiteral("0");
}

double IndivLijnTop(const Staat& st, int lijn) {
    const int spelers = SbGeheel(st.LijnTabel.waarde(lijn, 3));
    // An absent player lowers the top by two: 16 players give 14, or 12 when one of them is
    // absent.
    double top = SbGeheel(st.LijnTabel.waarde(lijn, 15)) != 0 ? spelers - 4 : spelers - 2;
    if (st.IndivSchema == 1) {
        // This schema replaces the top above. The players who rest are taken off first, one in
        // variant 1 and two in variant 2, as PrintingIndiv shows them at the rest table: 13, 14
        // and 12 players in the three cases all give 4. Dividing by 2.0 keeps a half where the
        // number is odd.
        if (st.IndivVariant == 1) top = (spelers - 1) / 2.0 - 2;
        else if (st.IndivVariant == 2) top = (spelers - 2) / 2.0 - 2;
        else top = spelers / 2.0 - 2;
    }
    return top;
}

// Readies the state and the layout for drawing, and must run before the slips are drawn from a
// newly chosen line: the contracts are read first, then the top is set for pairs, and then each
// board is calculated. The state is changed along the way.
Briefjes BereidVoor(Staat& st, int lijn, const Keuzes& k, bool indiv) {
    Briefjes b;
    b.LijnNr = lijn;
    b.LijnLetter = QString(QChar(char16_t(64 + lijn)));
    b.indiv = indiv;
    b.keuzes = k;
    b.List1 = Bewegingslijst::Bouw(st, {b.LijnLetter}, indiv ? Bewegingslijst::Soort::SlipIndiv
                                                              : Bewegingslijst::Soort::SlipParen);
    if (indiv && st.IndivSchema == 1) modAlgemeen::BouwIndivSchema(st);
    const int paren = SbGeheel(st.LijnTabel.waarde(lijn, 3));
    b.indeling = LayoutData_Toekennen(paren, SbGeheel(st.LijnTabel.waarde(lijn, 14)),
                                      SbGeheel(st.LijnTabel.waarde(lijn, 6)), k, indiv);
    if (indiv) b.LijnTop = IndivLijnTop(st, lijn);
    // The result file is checked here so that the user is warned once; the drawing itself passes
    // silently over a file it cannot read and leaves the session result out.
    if (k.opties.chkZitPerc && !indiv)
        if (const QString fout = ZitpercFout(st); !fout.isEmpty())
            st.meldingen().waarschuwing(fout + QStringLiteral("\r\nDe scorebriefjes worden zonder zittingsuitslagen getoond."));
    // A line beyond the end of the list counts as one without combined tables.
    const int ct = lijn < static_cast<int>(st.CTLijnVerwijzing.size()) ? st.CTLijnVerwijzing[static_cast<size_t>(lijn)] : 0;
    if (!indiv && ct > 0) frmMainUitslag::BerekenCTtafels(st, ct);
    if (st.cmbLijn.isEmpty()) st.cmbLijn = QStringList{b.LijnLetter};
    // The flag is up just while the contracts are read, and must be lowered again so that later
    // reading does not run in this mode.
    st.ScorebriefjesLezen = 1;
    modAlgemeen::LeesContracten(st);
    st.ScorebriefjesLezen = 0;
    const bool butler = st.chkImpScores != 0;
    if (!indiv && !butler) modAlgemeen::BepaalTopLijn(st, lijn);
    const int spellen = indiv ? SbGeheel(st.LijnTabel.waarde(lijn, 4)) : modBerekenCtr::AantalSpellenLijn(st, lijn);
    for (int spel = 1; spel <= spellen; ++spel) mod1BerekenMPs::BerekenSpelLijn(st, lijn, spel);
    // The top for pairs comes from the state once it has been determined there. In a Butler
    // session of pairs it keeps its initial value, which CelUitVelden then does not use.
    if (!indiv && !butler) b.LijnTop = st.TopPerSpel;
    return b;
}

void Printing(tlm::Tekenvlak& v, Staat& st, const Briefjes& b, int van, int tot) {
    const Indeling& ind = b.indeling;
    const Keuzes& k = b.keuzes;
    const QChar dec = SbTeken(k);
    const bool butler = st.chkImpScores != 0;
    const int lijn = b.LijnNr;
    const int afwezig = SbGeheel(st.LijnTabel.waarde(lijn, 15));
    const int ctLijn = lijn < static_cast<int>(st.CTLijnVerwijzing.size()) ? st.CTLijnVerwijzing[static_cast<size_t>(lijn)] : 0;
    // The first letter of this text decides further on which of the two lines of a combined table
    // counts as the first; it stays empty for a line without combined tables.
    const QString combi = ctLijn > 0 && st.CombiTafelLijnen.size() > 1 ? st.CombiTafelLijnen.value(ctLijn) : QString();
    Contractnotatie::Paginering pag;
    // A session result file of a top-integral group: each head says so, as the group's own
    // slips do.
    const QString tiLijnen = ZitpercTopIntegraal(st);
    const QString zitKop = tiLijnen.isEmpty() ? QStringLiteral("Zitting%:") : QStringLiteral("Zitting%: (TI:") + tiLijnen + QStringLiteral(") ");
    for (int p = 1; p <= ind.AantParen; ++p) {
        // An absent pair is passed over before the paging is asked, so it leaves no gap on the
        // page. In a line with combined tables it does get a slip, since it can play there.
        if (ctLijn == 0 && p == afwezig) continue;
        bool stop = false;
        // The paging keeps its count from slip to slip, so it has to be asked for the slips of
        // earlier pages as well. A refusal passes over this slip, or ends the loop once `stop` is
        // set.
        if (!pag.volgende(v, ind.BladHoogte, ind.BriefjeHoogte, van, tot, stop)) {
            if (stop) break;
            continue;
        }
        const double BriefjeTop = ind.MargeBoven + (pag.BriefjeOpBlad - 1) * ind.BriefjeHoogte;
        const double NamenTop = BriefjeTop + ind.KopHoogte;
        const double SpellenTop = NamenTop + ind.NamenHoogte;
        const double VoetTop = SpellenTop + ind.SpellenHoogte;
        Totalen t;
        QString rang;
        double correctie = 0;
        double ZitPerc = 0;
        QString zitting;   // the session line of the head
        if (!butler) {
            ZitPerc = SbGetal(Lees_Zitperc(st, lijn, p, &rang, &correctie));
            // A result of 0 is taken as none, so such a slip has no session line and its name may
            // run on up to the date.
            if (ZitPerc != 0 && k.opties.chkZitPerc) {
                zitting = zitKop + Formatteer(ZitPerc, 2, dec) + u'%';
                if (correctie != 0) zitting += QStringLiteral("  (Corr=") + SbKort(correctie, dec) + u')';
                if (k.opties.chkZitRang) zitting += QStringLiteral("   Rang:") + rang;
                // Each line below the first loses RankParam[3] once more. With parameters 0.5, 10
                // and 5, a result of 52.94 in line B gives 26.47 + 10 - 5 = 31.47, shown with one
                // decimal. Zero and negative points are not shown.
                const double rp = st.RankParam[1] * ZitPerc + st.RankParam[2] - (lijn - 1) * st.RankParam[3];
                if (k.opties.toonRank && rp > 0) zitting += QStringLiteral("   Rankpu: ") + Formatteer(rp, 1, dec);
            }
        }
        // The head: the names up to the session line (a Butler session writes it at the end),
        // the session line up to the date.
        const double datumLinks = SbKopRechts(v, ind, BriefjeTop, st.ZittingDatum);
        const bool zitRegel = !zitting.isEmpty() || (butler && k.opties.chkZitPerc);
        // With a session line the name gets 113 - 2 - 11 = 100 mm. For Butler that room is kept
        // free here already, though the line is written after the rounds.
        Contractnotatie::TekenKop(v, BriefjeTop, b.LijnLetter + QString::number(p) + QStringLiteral("  ") +
                                                     Paarnamen::PaarNaam(st, lijn, p),
                                  (zitRegel ? kSbZitRegelX : datumLinks) - kSbKopTussen - 11);
        if (!zitting.isEmpty()) SbZitRegel(v, BriefjeTop, zitting, datumLinks);

        for (int r = 1; r <= ind.AantRonden; ++r) {
            const double KolomLinks = 10 + (r - 1) * ind.KolomBreedte;
            const QString* entry = SbZoek(b.List1, b.LijnLetter + SbTwee(p) + u'R' + SbTwee(r));
            v.zetKleur(Qt::black);
            v.rechthoek(KolomLinks, SpellenTop, ind.KolomBreedte, ind.SpellenHoogte);
            if (!entry) {   // no seat in this round: both frames only
                v.rechthoek(KolomLinks, NamenTop, ind.KolomBreedte, ind.NamenHoogte);
                continue;
            }
            // In "A01R0203:0103T01#03" the characters from position 6 give opponent 3, and the
            // last two give board 3 as the first of the round.
            int TegenPaar = SbGeheel(entry->mid(6, 2));
            QString tegenLetter = b.LijnLetter;
            int RondeSoort = 0;
            if (st.PaarTabel.waarde(lijn, TegenPaar).toUpper() == u"0" || entry->right(2) == u"00") RondeSoort = 1;
            // Set after the sit-out test, so it takes precedence over it. The search below leaves
            // it at 2 where the pair is found at a combined table and turns it into 0 elsewhere.
            if (afwezig > 0 && ctLijn > 0) RondeSoort = 2;
            int eerste = SbGeheel(entry->right(2));
            QStringList CombiUitslagen;
            bool combiRonde = false;
            if (RondeSoort == 2 && ctLijn < static_cast<int>(st.CTspecsTabel.size())) {
                const talmoro::TekstTabel& ctSpecs = st.CTspecsTabel[static_cast<size_t>(ctLijn)];
                // A row holds two sides: columns 3 and 5 give the line letter and pair number of
                // the first, columns 4 and 6 those of the second. Both are searched, and the first
                // empty round ends the rows.
                for (int s = 0; s <= 1 && !combiRonde; ++s) {
                    for (int rij = 1; rij <= 20; ++rij) {
                        const QString ronde = ctSpecs.waarde(rij, 2);
                        if (ronde.isEmpty()) break;
                        if (SbGeheel(ronde) == r && ctSpecs.waarde(rij, 3 + s) == b.LijnLetter &&
                            SbGeheel(ctSpecs.waarde(rij, 5 + s)) == p) {
                            combiRonde = true;
                            // Column 14 holds the results of the boards, parted by "#", with the
                            // fields of one board parted by ":".
                            CombiUitslagen = ctSpecs.waarde(rij, 14).split(u'#');
                            break;
                        }
                    }
                }
                if (combiRonde) {
                    if (!combi.isEmpty() && b.LijnLetter == combi.left(1)) {
                        tegenLetter = ctSpecs.waarde(r, 4);
                        TegenPaar = SbGeheel(ctSpecs.waarde(r, 6));
                    } else {
                        tegenLetter = ctSpecs.waarde(r, 3);
                        TegenPaar = SbGeheel(ctSpecs.waarde(r, 5));
                    }
                    eerste = SbGeheel(ctSpecs.waarde(1, 9));
                }
                RondeSoort = combiRonde ? 2 : 0;
            }
            t.RondeTotaal = 0;
            t.RondeAantal = 0;
            if (RondeSoort != 1) {
                for (int i = 1; i <= ind.SpPerRonde; ++i) {
                    const int spel = eerste + i - 1;
                    // Rows are 3.7 apart while the frame counts 3.8 for each: with four boards the
                    // last row starts at 11.5 in a frame of 15.2.
                    const double y = SpellenTop + (i - 1) * 3.7 + 0.4;
                    QString ct;
                    double score = 0;
                    if (combiRonde) {
                        // A board without a result gives an empty text and so no valid leader; the
                        // cell then stays empty and shows dashes.
                        const QStringList d = CombiUitslagen.value(i - 1).split(u':');
                        const QString leider = d.value(1).toUpper();
                        const QString cel = leider.toLower() + d.value(2);
                        const bool nzTekst = leider == u"N" || leider == u"Z";
                        const bool owTekst = leider == u"W" || leider == u"O";
                        const bool eersteLetter = !combi.isEmpty() && b.LijnLetter == combi.left(1);
                        if (nzTekst || owTekst) {
                            score = SbGetal(eersteLetter ? d.value(6) : d.value(7));
                            // The first line of the combination is treated as North-South and the
                            // other as East-West. A contract led by W thus gets the star on a slip
                            // of the second line and none on a slip of the first.
                            const bool eigenZijde = (nzTekst && eersteLetter) || (owTekst && !eersteLetter);
                            if (d.value(2).startsWith(u'-')) ct = d.value(2).mid(1).startsWith(u'A') ? QStringLiteral("ArbS") : cel;
                            else ct = eigenZijde ? u'*' + cel : cel;
                        }
                    } else {
                        CelUitVelden(st.ScoreTabel.waarde(lijn, spel, p, 2), st.ScoreTabel.waarde(lijn, spel, p, 3),
                                     st.ScoreTabel.waarde(lijn, spel, p, 7), st.ScoreTabel.waarde(lijn, spel, p, 8),
                                     st.ScoreTabel.waarde(lijn, spel, p, 12), butler, b.LijnTop, ct, score);
                    }
                    TekenSpelRij(v, b, butler, KolomLinks, y, ct, score, t);
                }
            }
            v.zetKleur(Qt::black);
            v.rechthoek(KolomLinks, NamenTop, ind.KolomBreedte, ind.NamenHoogte);
            // The board rows set their own, possibly reduced, size, so the names band goes back to
            // 8 points.
            v.zetLettertype({QStringLiteral("Arial"), 8, false});
            if (RondeSoort != 1 && k.opties.chkNamenTja) {
                // The opponents may belong to another line, so their names are looked up there:
                // "B" is 66 - 64 = 2. Without a letter it is the slip's own line.
                const int tegenLijn = tegenLetter.isEmpty() ? lijn : tegenLetter.front().unicode() - 64;
                // Within this block `eerste` is the first player and hides the number of the first
                // board, which the board range after the block uses again.
                const auto [eerste, tweede] = Paarnamen::Spelers(st, tegenLijn, TegenPaar);
                Contractnotatie::TekenTegenstanders(v, KolomLinks, NamenTop, eerste, tweede, ind.KolomBreedte);
            }
            // A matchpoint round shows the average of its boards, a Butler round their sum.
            if (!butler && t.RondeAantal > 0) t.RondeTotaal /= t.RondeAantal;
            if (RondeSoort == 1) v.tekst(KolomLinks + 5, SpellenTop + 0.4, QStringLiteral("--- STILZIT ---"));
            v.tekst(KolomLinks + 1, NamenTop + 0.5, tegenLetter + QString::number(TegenPaar));
            const QString reeks = u'(' + QString::number(eerste) + u'-' + QString::number(eerste + ind.SpPerRonde - 1) + u')';
            const double reeksLinks = KolomLinks + ind.KolomBreedte - 0.5 - v.tekstBreedte(reeks);
            // The round's total between the opponents' number and the boards' range.
            if (RondeSoort != 1 && t.RondeAantal > 0)
                tlm::TekenPassend(v, KolomLinks + 8.5, reeksLinks - 0.5 - (KolomLinks + 8.5), NamenTop + 0.5,
                                  Contractnotatie::RondeTotaal(butler, t.RondeTotaal, dec));
            v.tekst(KolomLinks + ind.KolomBreedte - 0.5, NamenTop + 0.5, reeks, tlm::Uitlijning::Rechts);
        }
        TekenVoet(v, b, butler, BriefjeTop, VoetTop, t, modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel), st.ClubNaam);
        if (butler) {
            // Called for the rank alone; the session result of a Butler slip is the IMP total
            // gathered over the rounds, which is why this line can be written only now.
            Lees_Zitperc(st, lijn, p, &rang, &correctie);
            if (k.opties.chkZitPerc) {
                QString s = QStringLiteral("Zitting-IMPs: ") + Formatteer(static_cast<double>(t.ImpTotaal), 1, dec);
                if (k.opties.chkZitRang)
                    s += (tiLijnen.isEmpty() ? QStringLiteral("   Rang:") : QStringLiteral("   Rang (TI:") + tiLijnen + QStringLiteral("):")) + rang;
                const int aantal = t.AantGespeeld + t.AantTegen;
                if (k.opties.toonRank && aantal > 0) {
                    // The ranking points rest on the average per board: 24 IMPs over 12 boards
                    // count as 2. The test on `aantal` keeps a slip without counted boards from
                    // dividing by zero.
                    const double rp = static_cast<double>(t.ImpTotaal) / aantal * st.RankParam[4] + st.RankParam[5] -
                                      (lijn - 1) * st.RankParam[6];
                    if (rp > 0) s += QStringLiteral("    Rankpu: ") + Formatteer(rp, 1, dec);
                }
                SbZitRegel(v, BriefjeTop, s, datumLinks);
            }
        }
    }
}

void PrintingIndiv(tlm::Tekenvlak& v, Staat& st, const Briefjes& b, int van, int tot) {
    const Indeling& ind = b.indeling;
    const Keuzes& k = b.keuzes;
    const QChar dec = SbTeken(k);
    const bool butler = st.chkImpScores != 0;
    const int lijn = b.LijnNr;
    const int afwezig = SbGeheel(st.LijnTabel.waarde(lijn, 15));
    Contractnotatie::Paginering pag;
    for (int p = 1; p <= ind.AantParen; ++p) {
        if (p == afwezig) continue;
        bool stop = false;
        if (!pag.volgende(v, ind.BladHoogte, ind.BriefjeHoogte, van, tot, stop)) {
            if (stop) break;
            continue;
        }
        const double BriefjeTop = ind.MargeBoven + (pag.BriefjeOpBlad - 1) * ind.BriefjeHoogte;
        const double NamenTop = BriefjeTop + ind.KopHoogte;
        const double SpellenTop = NamenTop + ind.NamenHoogte;
        const double VoetTop = SpellenTop + ind.SpellenHoogte;
        Totalen t;
        double ZitScoreSom = 0;
        int ZitAantSpellen = 0;
        // The head: the player up to the session line (written at the end), the title and the
        // date right of it.
        v.zetLettertype({QStringLiteral("Arial"), 8, false});
        // The session line depends on totals that are known after the last round, so its room is
        // measured beforehand with a wide sample text and kept free of the title.
        const double zitRuimte = k.opties.chkZitPerc ? v.tekstBreedte(QStringLiteral("Zitting-IMPs: -0000")) : 0;
        const double titelLinks =
            SbKopRechts(v, ind, BriefjeTop,
                        modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel) + QStringLiteral(",  ") + st.ZittingDatum,
                        kSbZitRegelIndivX + zitRuimte + (k.opties.chkZitPerc ? kSbKopTussen : 0));
        Contractnotatie::TekenKop(v, BriefjeTop, b.LijnLetter + QString::number(p) + QStringLiteral("  ") +
                                                     Paarnamen::PaarNaam(st, lijn, p),
                                  (k.opties.chkZitPerc ? kSbZitRegelIndivX : titelLinks) - kSbKopTussen - 11);
        const QString eigen = SbTwee(p);
        for (int r = 1; r <= ind.AantRonden; ++r) {
            const double KolomLinks = 10 + (r - 1) * ind.KolomBreedte;
            const QString stil = st.StilzitSpelers.value(r);
            // The text for a round holds two digits for each resting player: "0512" rests player 5
            // in variant 1, and players 5 and 12 in variant 2.
            const bool rust = (st.IndivVariant == 1 && SbGeheel(stil.left(2)) == p) ||
                              (st.IndivVariant == 2 && (SbGeheel(stil.mid(0, 2)) == p || SbGeheel(stil.mid(2, 2)) == p));
            const QString* entry = rust ? nullptr : SbZoek(b.List1, b.LijnLetter + eigen + u'R' + SbTwee(r));
            v.zetKleur(Qt::black);
            v.rechthoek(KolomLinks, SpellenTop, ind.KolomBreedte, ind.SpellenHoogte);
            v.rechthoek(KolomLinks, NamenTop, ind.KolomBreedte, ind.NamenHoogte);
            v.zetLettertype({QStringLiteral("Arial"), 8, false});
            if (rust) {
                const QString rt = QStringLiteral("- RUSTTAFEL -");
                v.tekst(KolomLinks + 1 + (ind.KolomBreedte - v.tekstBreedte(rt)) / 2, NamenTop + 0.4, rt);
                continue;
            }
            if (!entry) continue;   // no seat in this round
            // In "A11R0109-09_1110_12T01#01" the partner of player 11 is 9, at position 6, and the
            // first board is 1.
            const int PartnerNr = SbGeheel(entry->mid(6, 2));
            const int eerste = SbGeheel(entry->right(2));
            // The partnership may be stored in either order, so both are compared. The place where
            // it is found is also its row in the score table; without one, `veld` gives empty
            // texts and the boards show dashes.
            const QString p1 = QString::number(p) + u',' + QString::number(PartnerNr);
            const QString p2 = QString::number(PartnerNr) + u',' + QString::number(p);
            int RondePaarNr = 0;
            for (int kk = 1; kk <= st.RondeTafelParen.posities(); ++kk) {
                const QString w = st.RondeTafelParen.waarde(r, kk, 2);
                if (w == p1 || w == p2) {
                    RondePaarNr = kk;
                    break;
                }
            }
            t.RondeTotaal = 0;
            t.RondeAantal = 0;
            for (int i = 1; i <= ind.SpPerRonde; ++i) {
                const int spel = eerste + i - 1;
                const double y = SpellenTop + (i - 1) * 3.7 + 0.4;
                auto veld = [&](int f) { return RondePaarNr > 0 ? st.ScoreTabel.waarde(lijn, spel, RondePaarNr, f) : QString(); };
                // A board marked "NG" is kept out of both the sum and the number of boards, so it
                // does not lower the session percentage.
                if (veld(12) != u"NG") {
                    ++ZitAantSpellen;
                    ZitScoreSom += SbGetal(veld(7)) + SbGetal(veld(8));
                }
                QString ct;
                double score = 0;
                CelUitVelden(veld(2), veld(3), veld(7), veld(8), veld(12), butler, b.LijnTop, ct, score);
                TekenSpelRij(v, b, butler, KolomLinks, y, ct, score, t);
            }
            v.zetLettertype({QStringLiteral("Arial"), 8, false});
            if (k.opties.chkNamenTja) {
                // The four seat fields of the entry: North and South, East and West.
                const QString nz = entry->mid(9, 5), ow = entry->mid(14, 5);
                QString o1, o2;
                // The opponents are the two seats of the other direction: with "09_11" and
                // "10_12", player 11 gets 10 and 12. A player found in no seat gets no opponents.
                if (SbGeheel(nz.mid(0, 2)) == p || SbGeheel(nz.mid(3, 2)) == p) {
                    o1 = ow.mid(0, 2);
                    o2 = ow.mid(3, 2);
                } else if (SbGeheel(ow.mid(0, 2)) == p || SbGeheel(ow.mid(3, 2)) == p) {
                    o1 = nz.mid(0, 2);
                    o2 = nz.mid(3, 2);
                }
                if (!o1.isEmpty()) {
                    const int a = SbGeheel(o1), c = SbGeheel(o2);
                    // An individual's place in the pairs table holds one player, so the first of
                    // the two names is the one to show; the number stands before it even when the
                    // name is empty.
                    SbGenummerdeSpeler(v, KolomLinks + 1, ind.KolomBreedte - 2, NamenTop + 8.2, QString::number(a),
                                       Paarnamen::Spelers(st, lijn, a).first);
                    SbGenummerdeSpeler(v, KolomLinks + 1, ind.KolomBreedte - 2, NamenTop + 11.9, QString::number(c),
                                       Paarnamen::Spelers(st, lijn, c).first);
                }
            }
            if (!butler && t.RondeAantal > 0) t.RondeTotaal /= t.RondeAantal;
            // The partner is shown whether or not names are chosen, as the pairing is needed on
            // the slip in both cases.
            SbGenummerdeSpeler(v, KolomLinks + 1, ind.KolomBreedte - 2, NamenTop + 0.5,
                               u'+' + b.LijnLetter + QString::number(PartnerNr), Paarnamen::Spelers(st, lijn, PartnerNr).first);
            if (t.RondeAantal > 0)
                v.tekst(KolomLinks + 3, NamenTop + 4.5, Contractnotatie::RondeTotaal(butler, t.RondeTotaal, dec));
            v.tekst(KolomLinks + ind.KolomBreedte - 0.5, NamenTop + 4.5,
                    u'(' + QString::number(eerste) + u'-' + QString::number(eerste + ind.SpPerRonde - 1) + u')',
                    tlm::Uitlijning::Rechts);
        }
        v.zetLettertype({QStringLiteral("Arial"), 8, false});
        if (k.opties.chkZitPerc) {
            if (butler) {
                SbZitRegel(v, BriefjeTop, QStringLiteral("Zitting-IMPs: ") + QString::number(t.ImpTotaal), titelLinks,
                           kSbZitRegelIndivX);
            } else if (ZitAantSpellen > 0 && b.LijnTop > 0) {
                // The points scored against the most that could be scored: 130 over 24 boards with
                // a top of 10 is 130 / 240, or 54.17 %. The test before it keeps the divisor above
                // zero.
                const double ZitPerc = ZitScoreSom / (ZitAantSpellen * b.LijnTop) * 100.0;
                SbZitRegel(v, BriefjeTop, QStringLiteral("Zitting%: ") + Formatteer(ZitPerc, 2, dec) + u'%', titelLinks,
                           kSbZitRegelIndivX);
            }
        }
        // The session text stays empty here, because the head of an individual slip already shows
        // the title.
        TekenVoet(v, b, butler, BriefjeTop, VoetTop, t, QString(), st.ClubNaam);
    }
}

std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Briefjes& b) {
    const tlm::Paginaformaat f = tlm::Paginaformaat::A4(b.indeling.liggend() ? tlm::Stand::Liggend : tlm::Stand::Staand);
    // The slips are copied into the function but the state is held by reference, so the state must
    // outlive the document, and changes made to it before a page is drawn show on that page. Each
    // call draws one page, with `p` as both first and last.
    return std::make_unique<tlm::FunctieDocument>(b.indeling.AantBladen, f, [&st, b](tlm::Tekenvlak& v, int p) {
        if (b.indiv) PrintingIndiv(v, st, b, p, p);
        else Printing(v, st, b, p, p);
    });
}

}  // namespace Scorebriefjes
