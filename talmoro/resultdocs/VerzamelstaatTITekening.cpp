/*
 * Draws the collected result of a top-integral group on a preview sheet or on A4 pages, as a
 * ranked pair list, a list per round, or the best pairs of each club. The pair list walks the
 * sorted keys in lstSort1 from last to first and reads each row's figures from UitslagTabel. The
 * club view takes two passes: the pair list is first drawn on a scratch surface to collect keys
 * per club, then BerekenClubBesten turns these into comma-separated entries that TekenClubBesten
 * groups and draws. MaakDocument chooses between these paths. Its documents read the state again
 * when they draw, so the state must outlive them.
 */
#include "VerzamelstaatTITekening.h"

#include "Kopregel.h"
#include "Naampassing.h"

#include "Document.h"
#include "Getallen.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "modAlgemeen_Hulp.h"
#include "Tekenvlak.h"
#include "UitslagVensterHulp.h"
#include "modVerzamelstaat.h"
#include "modZitDefaults.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VerzamelstaatTITekening {

using VerzamelstaatTekening::Formatteer;
using VerzamelstaatTekening::KolomBreedte;
using VerzamelstaatTekening::KolomLinks;

namespace {

constexpr double kBreed = VerzamelstaatTekening::kTabelBreedte;
constexpr double kL = VerzamelstaatTekening::kLinks;   // the table centred: equal margins
constexpr double kT = 20.0;
// Top of the grey header row. Data row n starts at kKop + kRij * n, so row 1 lies directly below
// the header.
constexpr double kKop = 40.0;
const QColor kGrijs(200, 200, 200);

QChar Teken(const Opties& o) { return o.decimaalTeken.isNull() ? tlm::SysteemDecimaalTeken() : o.decimaalTeken; }
bool Butler(const Staat& st) { return st.chkImpScores != 0; }
QString Arial() { return QStringLiteral("Arial"); }
QString Narrow() { return QStringLiteral("Arial Narrow"); }

// Tests the first and last five characters for player number 230 on either side of the dash. Such
// a pair passes by the filters of the pair list and takes no place among a club's best.
bool Plaatsvervanger(const QString& paartekst) {
    return paartekst.left(5) == QLatin1String("230 -") || paartekst.right(5) == QLatin1String("- 230");
}

// A player key of six characters that form a number; -1 otherwise.
int Sleutel(const QString& zes) {
    // Anything but digits gives -1, so callers can test for a key before using it as a row number:
    // "000123" gives 123, "12a" and blanks give -1.
    const QString t = zes.trimmed();
    if (t.isEmpty()) return -1;
    for (QChar c : t)
        if (!c.isDigit()) return -1;
    return t.toInt();
}

// The row of SpelersNBBnrTabel of "A7"; -1 when none.
int NBBrij(const Opties& o, QChar letter, int paar) {
    if (!o.SpelersNBBnrTabel) return -1;
    const QString sleutel = QString(letter) + QString::number(paar);
    // bovenRij is the last row itself, hence the <= in the loop.
    for (int r = 0; r <= o.SpelersNBBnrTabel->bovenRij(); ++r)
        if (o.SpelersNBBnrTabel->waarde(r, 1) == sleutel) return r;
    return -1;
}

// The result text of column 20 as the sheet shows it.
QString Resultaat(const Staat& st, const Opties& o, float w, QChar dec) {
    const int d = o.vijfDecimalen ? 5 : 2;
    // Butler results are stored 10000 too high, so 10012.5 is shown as 12.5. Percentages are
    // stored as they are and get their sign here.
    if (Butler(st)) return Formatteer(static_cast<double>(w) - 10000.0, d, dec);
    return Formatteer(w, d, dec) + u'%';
}

// The numbers packed in a sort key: the row in UitslagTabel, the line (1 for A) and the pair
// number within that line.
struct Sleuteldelen {
    int rij = 0;
    int lijn = 0;
    int paar = 0;
};
Sleuteldelen Delen(const QString& sleutel) {
    return {tlm::GeheelDeel(tlm::Val(sleutel.mid(14, 3))), tlm::GeheelDeel(tlm::Val(sleutel.mid(18, 2))),
            tlm::GeheelDeel(tlm::Val(sleutel.mid(20, 2)))};
}

// The score takes the first 12 characters and has a comma, which becomes a point before Val reads
// it. A butler score still carries its 10000 here.
double SleutelScore(const QString& sleutel) { return tlm::Val(QString(sleutel.left(12)).replace(u',', u'.')); }

QString MetTeken(const QString& getal, QChar dec) { return QString(getal).replace(u'.', dec); }

// Inserts after any equal item, so duplicates stay and the list remains in ascending order,
// provided it was so before the call.
void VoegGesorteerdToe(QStringList& lijst, const QString& item) {
    lijst.insert(std::upper_bound(lijst.begin(), lijst.end(), item), item);
}

// The gender a special list keeps; Alle for the full and the per-club view.
VerzamelstaatTekening::Sekse SekseVan(Beste b) {
    using VerzamelstaatTekening::Sekse;
    switch (b) {
    case Beste::Heren: return Sekse::Heren;
    case Beste::Dames: return Sekse::Dames;
    case Beste::Gemengd: return Sekse::Gemengd;
    case Beste::Alle:
    case Beste::PerClub: break;
    }
    return Sekse::Alle;
}

}  // namespace

double VoorbeeldHoogte(const Staat& st) {
    // The larger of the two counts, so the sheet has room for the sorted keys even when
    // TIaantalParen is lower.
    const int paren = std::max<int>(st.TIaantalParen, static_cast<int>(st.lstSort1.size()));
    // Of the 50, 40 lie above the header row (kKop); the other 10 are for that row and the bottom
    // margin.
    return kRij * paren + 50.0;
}

double ClubVoorbeeldHoogte(const Staat& st, const QStringList& List1) {
    QStringList clubs;
    for (const QString& e : List1) {
        // Field 1 of an entry is the club's index; counting the distinct ones gives the number of
        // clubs.
        const QString index = e.section(u',', 1, 1);
        if (!clubs.contains(index)) clubs << index;
    }
    // A row per entry, an average row and a blank row per club, below the header row.
    const double rijen = static_cast<double>(List1.size() + 2 * clubs.size() + 2);
    // Follows the row count of TekenClubBesten: 6 entries in 2 clubs take 6 + 4 + 2 = 12 rows, the
    // last 2 being the header and the blank row under it. The sheet never gets lower than that of
    // the pair list.
    return std::max(VoorbeeldHoogte(st), kKop + kRij * rijen + 10.0);
}

void TekenKop(tlm::Tekenvlak& v, const Staat& st, const Opties& o, double L, double T) {
    v.zetKleur(Qt::black);
    // A filled strip instead of a line, with its lower edge exactly 12 below T.
    v.vulRechthoek(L, T + 12 - 0.4, kBreed, 0.4, Qt::black);
    QString titel;
    if (o.weergave == Weergave::PerRonde)
        titel = (Butler(st) ? QStringLiteral("Overzicht IMPs per ronde. (Topint ")
                            : QStringLiteral("Overzicht MP per ronde. (Topint ")) + st.TIlijnen + u')';
    else
        titel = QStringLiteral("Zittinguitslag (TopInt ") + st.TIlijnen +
                (Butler(st) ? QStringLiteral(", Butler)") : QStringLiteral(")"));
    // Stays empty for the full list, which leaves the right-hand part of the title line without
    // text.
    QString sub;
    switch (o.beste) {
    case Beste::PerClub: sub = QString::number(o.AantalClubBesten) + QStringLiteral(" beste van de Groep cq Club"); break;
    case Beste::Heren: sub = QStringLiteral("Beste herenparen"); break;
    case Beste::Dames: sub = QStringLiteral("Beste damesparen"); break;
    case Beste::Gemengd: sub = QStringLiteral("Beste gemengde paren"); break;
    case Beste::Alle: break;
    }
    // Each part of the heading gets its own room: the title and the special list's name on
    // the first line, the date, the session and the club on the second.
    talmoro::TekenKopregel(v, L + 1, kBreed - 1, {{{titel, {Arial(), 14, true}, T}, {}, {sub, {Arial(), 14, true}, T}}}, 4.0);
    talmoro::TekenKopregel(v, L + 1, kBreed - 1,
                           {{{st.ZittingDatum + QStringLiteral(" (uit TLM)"), {Arial(), 10, false}, T + 7},
                             {modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel), {Arial(), 10, false}, T + 7},
                             {st.ClubNaam, {Arial(), 8, false}, T + 7.5}}});
    v.zetLettertype({Arial(), 8, false});
}

// Draws the grey header row over the 22 columns. The club form has its own layout, so it ignores
// the per-round view and leaves the last two columns without a caption.
void TekenKolomKoppen(tlm::Tekenvlak& v, const Staat& st, const Opties& o, bool clubvorm) {
    v.vulRechthoek(kL, kKop, kBreed, kRij, kGrijs);
    v.zetKleur(Qt::black);
    v.lijn(kL, kKop + kRij, kL + kBreed, kKop + kRij);
    const bool perRonde = !clubvorm && o.weergave == Weergave::PerRonde;
    const bool butler = Butler(st);
    for (int k = 1; k <= 22; ++k) {
        QString t;
        bool smal = false;
        if (k == 1) t = QStringLiteral("Rang");
        else if (k == 2) t = QStringLiteral("Paar");
        else if (k <= 18) {
            if (perRonde) {
                smal = true;
                // Round r stands in column r + 2: with 10 rounds, columns 3 to 12 get R1 to R10
                // and columns 13 to 18 stay without a caption.
                if (k - 2 <= st.AantalRondes) t = u'R' + QString::number(k - 2);
            } else if (k == 3) t = QStringLiteral("Paarnaam");
        } else if (k == 19) {
            smal = true;
            if (perRonde && !butler) t = QStringLiteral("C");
        } else if (k == 20) t = clubvorm ? (butler ? QStringLiteral("Gem.Imps") : QStringLiteral("Perc"))
                                         : (butler ? QStringLiteral("Gemid IMP") : QStringLiteral("Perc"));
        else if (!clubvorm) t = k == 21 ? (butler ? QStringLiteral("IMPs") : QStringLiteral("MP")) : QStringLiteral("Spellen");
        if (t.isEmpty()) continue;
        v.zetLettertype({smal ? Narrow() : Arial(), 10, true});
        const double y = v.midden(kKop, kRij);
        // The name caption starts at the left edge like the names below it; the other captions are
        // placed within their column's width.
        if (k == 3 && !perRonde) v.tekst(kL + KolomLinks(3), y, t);
        else v.tekstInKolom(kL + KolomLinks(k), KolomBreedte(k), y, t);
    }
    // Ranking points have no column of their own among the 22. The caption gets a fixed place,
    // near the figures that TekenVerzamelstaat aligns right at 121.
    if (o.toonRank) {
        v.zetLettertype({Arial(), 10, true});
        v.tekst(kL + 109, v.midden(kKop, kRij), QStringLiteral("Rankpu"));
    }
    v.zetVet(false);
}

// Returns the number of rows drawn. RedactieRegels and clubs may be null; when given, the first
// receives the editorial text and the second the keys and club codes that BerekenClubBesten needs.
int TekenVerzamelstaat(tlm::Tekenvlak& v, const Staat& st, const Opties& o, Doel doel, QString* RedactieRegels,
                       Clublijsten* clubs) {
    const QChar dec = Teken(o);
    const bool perRonde = o.weergave == Weergave::PerRonde;
    const bool butler = Butler(st);
    v.zorgVoorPagina();
    TekenKop(v, st, o, kL, kT);
    TekenKolomKoppen(v, st, o, false);
    Clublijsten eigen;
    Clublijsten& cl = clubs ? *clubs : eigen;
    // The caller's lists are emptied first, so a second drawing with the same lists does not count
    // pairs twice.
    cl.lstC.clear();
    cl.lstGr.clear();
    QString redactie;
    int rijen = 0;        // on this page
    int positie = 0;      // rank position
    const bool pairs = st.IndivSchema == 0;
    const bool bws = st.BWSimportZitting == 1;
    const bool geslacht = o.beste == Beste::Heren || o.beste == Beste::Dames || o.beste == Beste::Gemengd;

    // The keys begin with the score and are walked from the end, so the best pair comes first only
    // if lstSort1 is in ascending order.
    for (qsizetype i = st.lstSort1.size() - 1; i >= 0; --i) {
        const QString& sleutel = st.lstSort1[i];
        const Sleuteldelen d = Delen(sleutel);
        const QChar letter(char16_t(64 + std::clamp(d.lijn, 1, 26)));
        const QString paartekst = st.PaarTabel.waarde(d.lijn, d.paar);
        // With an individual schema, or with player 230 in the pair, none of the tests below
        // apply: the row is drawn whatever the filter or special list.
        if (pairs && !Plaatsvervanger(paartekst)) {
            if (o.filter == Printfilter::Even && d.paar % 2 == 1) continue;
            if (o.filter == Printfilter::Oneven && d.paar % 2 == 0) continue;
            // The imported player-number table counts only for a BWS session. With -1 the player
            // keys in the pair's own text are used instead.
            const int nbb = bws ? NBBrij(o, letter, d.paar) : -1;
            if (geslacht) {
                QString g1, g2;
                if (nbb >= 0) {
                    g1 = o.SpelersNBBnrTabel->waarde(nbb, 2);
                    g2 = o.SpelersNBBnrTabel->waarde(nbb, 3);
                } else {
                    const auto [s1, s2] = modVerzamelstaat::SpelerSleutels(paartekst);
                    const int k1 = Sleutel(s1), k2 = Sleutel(s2);
                    // A player without a usable key keeps an empty gender. That matches neither M
                    // nor V, so the pair drops out of all three special lists.
                    if (k1 >= 0) g1 = st.SpelerKenmerken(k1, 3);
                    if (k2 >= 0) g2 = st.SpelerKenmerken(k2, 3);
                }
                const QString M = QStringLiteral("M"), V = QStringLiteral("V");
                // Both players must be M for the men's list and both V for the women's; the mixed
                // list takes one of each, in either order.
                const bool door = o.beste == Beste::Heren  ? g1 == M && g2 == M
                                  : o.beste == Beste::Dames ? g1 == V && g2 == V
                                                            : (g1 == M && g2 == V) || (g1 == V && g2 == M);
                if (!door) continue;
            } else if (o.beste == Beste::PerClub) {
                QString code;
                bool gevonden = true;
                if (nbb >= 0) code = o.SpelersNBBnrTabel->waarde(nbb, 4).toUpper();
                else {
                    // The pair counts for the club of its first player; the second player's club
                    // is not looked at.
                    const int k1 = Sleutel(modVerzamelstaat::SpelerSleutels(paartekst).first);
                    if (k1 >= 0) code = st.SpelerKenmerken(k1, bws ? 4 : 2).toUpper();
                    else gevonden = !bws;
                }
                if (gevonden) {
                    // A pair without a club code belongs to no club (it is kept in lstC).
                    if (!code.isEmpty() && !cl.lstGr.contains(code)) VoegGesorteerdToe(cl.lstGr, code);
                    // The added dash puts the code at position 23 behind a 22-character key, where
                    // BerekenClubBesten reads it. The key stays in front, so lstC remains sorted
                    // by score.
                    VoegGesorteerdToe(cl.lstC, sleutel + u'-' + code);
                }
            }
        }
        // Counted after the filters, so a pair that was skipped uses up neither a rank position
        // nor a row on the page.
        ++positie;
        ++rijen;
        // Only the print breaks into pages, with both headings repeated; the preview is one sheet
        // made high enough beforehand. The current pair then becomes row 1 of the new page.
        if (doel == Doel::Printer && rijen > kRijenPerPagina) {
            v.nieuwePagina();
            TekenKop(v, st, o, kL, kT);
            TekenKolomKoppen(v, st, o, false);
            rijen = 1;
        }
        const double top = kKop + kRij * rijen;
        if (perRonde) {
            // Edges 1 to 22 are the left sides of the columns and 23 closes the table on the
            // right. The edges between the rounds are grey, the outer ones black.
            for (int e = 1; e <= 23; ++e) {
                const double xe = kL + (e <= 22 ? KolomLinks(e) : kBreed);
                v.zetKleur(e >= 4 && e <= 18 ? kGrijs : QColor(Qt::black));
                v.lijn(xe, top, xe, top + kRij);
            }
        }
        v.zetKleur(Qt::black);
        v.lijn(kL, top + kRij, kL + kBreed, top + kRij);
        auto waarde = [&](int kol) { return st.UitslagTabel.waarde(1, d.rij, kol); };
        const double y0 = top;
        auto cel = [&](double links, double breedte, const QString& t) {
            if (!t.isEmpty()) v.tekstInKolom(links, breedte, v.midden(y0, kRij), t);
        };
        v.zetLettertype({Arial(), 10, true});
        // The rank text belongs to the position in this list and not to the pair.
        const QString rang = st.RangTabel.waarde(positie, 1);
        cel(kL + KolomLinks(1), KolomBreedte(1), rang);
        v.zetLettertype({Arial(), 10, false});
        v.tekst(kL + KolomLinks(2) + 4, v.midden(top, kRij), QString(letter) + QString::number(d.paar));
        QString namen;
        // Where the figures of the row begin: the pair's name may run up to them.
        double naamTot = std::numeric_limits<double>::infinity();
        if (!perRonde) {
            namen = modZitDefaults::PaarNaam(st, d.lijn, d.paar);
        } else {
            v.zetLettertype({Narrow(), 8, false});
            for (int kol = 3; kol <= 19; ++kol) {
                const double w = waarde(kol);
                // Columns past the last round show only values other than 0. With 10 rounds this
                // starts at column 13 and includes column 19.
                if (kol >= st.AantalRondes + 3 && w == 0) continue;
                // A round the pair did not play stays empty: no "0,0" as if scored 0.
                if (kol <= 18 && st.UitslagTabel.nietGespeeld(1, d.rij, kol - 2)) continue;
                cel(kL + KolomLinks(kol), KolomBreedte(kol), Formatteer(w, 1, dec));
            }
        }
        v.zetLettertype({Arial(), 10, true});
        const QString res = Resultaat(st, o, waarde(20), dec);
        cel(kL + KolomLinks(20), KolomBreedte(20), res);
        // The result is centred, so its left edge is the column's left side plus half the space
        // left over. The bold font set above must still be active for this measurement.
        if (!res.isEmpty()) naamTot = kL + KolomLinks(20) + (KolomBreedte(20) - v.tekstBreedte(res)) / 2;
        if (o.toonRank) {
            double punten;
            if (butler) {
                // Butler points are based on the average per board: 30 IMPs over 24 boards gives
                // 1.25. Without boards the average is 0, which avoids a division by zero.
                const double a = waarde(22) != 0 ? waarde(21) / static_cast<double>(waarde(22)) : 0.0;
                punten = st.RankParam[4] * a + st.RankParam[5];
            } else {
                punten = st.RankParam[1] * static_cast<double>(waarde(20)) + st.RankParam[2];
            }
            // Points of 0 or less are not printed, and the name then keeps the room up to the
            // result.
            if (punten > 0) {
                v.zetLettertype({Arial(), 10, false});
                const QString p = Formatteer(punten, std::clamp(st.RankDecimalen, 1, 5), dec);
                v.tekst(kL + 121, v.midden(top, kRij), p, tlm::Uitlijning::Rechts);
                naamTot = std::min(naamTot, kL + 121 - v.tekstBreedte(p));
            }
        }
        // The name is drawn after the figures because naamTot, the left edge of the nearest one,
        // is known only then.
        if (!perRonde) {
            // A name fits its column and the room before the row's figures, never over them.
            v.zetLettertype({Arial(), 10, false});
            const double links = kL + KolomLinks(3);
            const double kolom = VerzamelstaatTekening::NaamBreedte(o.toonRank);
            // Keeps 1.5 free before the figures. A short result starts further right and so leaves
            // the name more room, but the room never drops below the column's own width.
            const double ruimte = std::isinf(naamTot) ? kolom : std::max(kolom, naamTot - 1.5 - links);
            tlm::TekenPassend(v, links, ruimte, v.midden(top, kRij), namen);
        }
        v.zetLettertype({Arial(), 10, false});
        v.tekst(kL + KolomLinks(22) - 4, v.midden(top, kRij), Formatteer(waarde(21), 1, dec), tlm::Uitlijning::Rechts);
        cel(kL + KolomLinks(22), KolomBreedte(22),
            QString::number(static_cast<long long>(tlm::RondHalfEven(static_cast<double>(waarde(22))))));
        // Commas separate the pairs in the editorial text, so a decimal comma in the result
        // becomes a point.
        if (st.KnopRT == 1 && !perRonde)
            redactie += u' ' + rang + u' ' + namen + u' ' + QString(res).replace(u',', u'.') + u',';
    }
    if (geslacht && positie == 0) {
        // A special list that no pair qualifies for says so under its header row.
        v.zetLettertype({Arial(), 10, false});
        v.tekst(kL + KolomLinks(3), v.midden(kKop + kRij, kRij),
                VerzamelstaatTekening::GeenParenTekst(SekseVan(o.beste)));
    }
    if (RedactieRegels) *RedactieRegels = redactie;
    return positie;
}

// Writes a club's average into field 0 of each of its entries. An entry has 7 fields or more
// (average, index, place, pair, name, result, club code), and what follows the seventh is dropped.
void ZetClubGemiddelde(QStringList& lstPerc, const QString& index, const QString& gemiddelde) {
    // A decimal comma would split the field in two, since the entry is joined with commas.
    const QString gem = QString(gemiddelde).replace(u',', u'.');
    for (QString& e : lstPerc) {
        const QStringList f = e.split(u',');
        if (f.size() < 7 || f[1] != index) continue;
        e = QStringList({gem, f[1], f[2], f[3], f[4], f[5], f[6]}).join(u',');
    }
}

// Picks the best N pairs of each club from the lists that TekenVerzamelstaat filled, and returns
// them as entries for TekenClubBesten. The keys in cl.lstC are changed on the way, so the lists
// must be filled again before another call.
QStringList BerekenClubBesten(const Staat& st, const Opties& o, Clublijsten& cl) {
    const int N = o.AantalClubBesten;
    const bool butler = Butler(st);
    const int d = o.vijfDecimalen ? 5 : 2;
    const QString leeg = QStringLiteral("00000,000000--000-0000-0000000000");
    auto code = [](const QString& e) { return e.mid(23).toUpper(); };
    // Clubs with too few pairs leave the view.
    for (const QString& club : cl.lstGr) {
        int n = 0;
        for (const QString& e : cl.lstC)
            if (code(e) == club) ++n;
        if (n >= N) continue;
        for (qsizetype i = cl.lstC.size() - 1; i >= 0; --i) {
            // Overwriting the code keeps the key but detaches it from its club. The club stays in
            // lstGr, finds no pairs below and so yields no entries.
            if (code(cl.lstC[i]) == club) cl.lstC[i] = cl.lstC[i].left(23) + QStringLiteral("0000000000");
            else if (code(cl.lstC[i]).isEmpty()) cl.lstC[i] = leeg;
        }
    }
    // The replaced keys can be out of order now, and the walk from the end below needs ascending
    // scores to meet the best pairs first.
    std::sort(cl.lstC.begin(), cl.lstC.end());
    QStringList lstPerc;
    for (qsizetype idx = 0; idx < cl.lstGr.size(); ++idx) {
        const QString club = cl.lstGr[idx];
        // The index is the club's place in lstGr with leading zeros, as 00, 01, 02, so that
        // comparing it as text follows the number.
        const QString index = tlm::MetNullen(idx, 2);
        int plaats = 0;
        int gelijst = 0;
        double som = 0;
        for (qsizetype i = cl.lstC.size() - 1; i >= 0; --i) {
            const QString& e = cl.lstC[i];
            if (code(e) != club) continue;
            const Sleuteldelen sd = Delen(e);
            const QString paartekst = st.PaarTabel.waarde(sd.lijn, sd.paar);
            if (st.IndivSchema == 0 && !Plaatsvervanger(paartekst)) {
                ++plaats;
                // The pair after the Nth ends the walk before it is added to the sum or the list.
                if (plaats > N) break;
                som += SleutelScore(e) - (butler ? 10000.0 : 0.0);
            }
            const QChar letter(char16_t(64 + std::clamp(sd.lijn, 1, 26)));
            // Written with a point whatever the sheet's sign, because the comma separates the
            // fields.
            const QString res = Resultaat(st, o, st.UitslagTabel.waarde(1, sd.rij, 20), u'.');
            lstPerc << QStringList({QString(), index, QString::number(plaats), QString(letter) + QString::number(sd.paar),
                                    modZitDefaults::PaarNaam(st, sd.lijn, sd.paar), res, club, QString(), QString()})
                           .join(u',');
            ++gelijst;
        }
        if (som != 0 && gelijst > 0) {
            // With N = 3 and results of 60, 55 and 50 the sum is 165 and the average 55. Field 0
            // of these entries was left empty until this point.
            const double gem = som / gelijst;
            ZetClubGemiddelde(lstPerc, index, Formatteer(gem, d, u'.') + (butler ? QString() : QStringLiteral("%")));
        }
    }
    return lstPerc;
}

int TekenClubBesten(tlm::Tekenvlak& v, const Staat& st, const Opties& o, const QStringList& List1, Doel doel) {
    // The club list keeps its numbers with a point; the sheet shows the system's sign.
    const QChar dec = Teken(o);
    const bool butler = Butler(st);
    v.zorgVoorPagina();
    TekenKop(v, st, o, kL, kT);
    TekenKolomKoppen(v, st, o, true);
    // The clubs, by average (highest first; equal averages: the higher index first).
    struct Club {
        QString index;
        QString gemiddelde;
        QString code;
        std::vector<QStringList> regels;
    };
    std::vector<Club> clubs;
    for (const QString& e : List1) {
        const QStringList f = e.split(u',');
        // Shorter entries are passed over, as fields up to 6 are read below.
        if (f.size() < 7) continue;
        auto it = std::find_if(clubs.begin(), clubs.end(), [&](const Club& c) { return c.index == f[1]; });
        if (it == clubs.end()) {
            clubs.push_back({f[1], f[0], f[6], {}});
            it = clubs.end() - 1;
        }
        it->regels.push_back(f);
    }
    auto getal = [](const QString& g) { return tlm::Val(QString(g).remove(u'%')); };
    std::stable_sort(clubs.begin(), clubs.end(), [&](const Club& a, const Club& b) {
        // Clubs without an average go to the end and are not compared by number.
        if (a.gemiddelde.isEmpty() != b.gemiddelde.isEmpty()) return b.gemiddelde.isEmpty();
        const double ga = getal(a.gemiddelde), gb = getal(b.gemiddelde);
        if (ga != gb) return ga > gb;
        return a.index > b.index;
    });
    // The names end before the widest result the column holds.
    const QString breedsteUitslag = butler ? QStringLiteral("-000,00000") : QStringLiteral("100,00000%");
    // Names start at 27 and results end at 142, so the room between them is 115, less the widest
    // result and a gap of 2.
    const double ruimte = 142 - 27 - v.tekstBreedte(tlm::Lettertype{Arial(), 10, false}, breedsteUitslag) - 2;
    int rij = 1;
    int nr = 0;
    for (Club& c : clubs) {
        ++nr;
        std::stable_sort(c.regels.begin(), c.regels.end(),
                         [](const QStringList& a, const QStringList& b) { return a[2].toInt() < b[2].toInt(); });
        v.zetLettertype({Arial(), 10, false});
        for (const QStringList& f : c.regels) {
            // Counting on before drawing leaves row 1 blank on the first page, where rij starts at
            // 1. After a page break it starts at 0 and the first pair stands directly below the
            // header.
            ++rij;
            const double y = v.midden(kKop + kRij * rij, kRij);
            v.tekst(kL + 18, y, f[3]);
            tlm::TekenPassend(v, kL + 27, ruimte, y, f[4]);
            v.tekst(kL + 142, y, MetTeken(f[5], dec), tlm::Uitlijning::Rechts);
        }
        ++rij;
        const double top = kKop + kRij * rij;
        const double y = v.midden(top, kRij);
        v.zetLettertype({Arial(), 10, true});
        v.tekst(kL + 5, y, QString::number(nr));
        v.tekst(kL + 45, y, QStringLiteral("Gemiddelde voor: ") + c.code);
        if (!c.gemiddelde.isEmpty()) v.tekst(kL + 144, y, MetTeken(c.gemiddelde, dec));
        v.zetVet(false);
        v.zetKleur(Qt::black);
        v.lijn(kL, top + kRij, kL + kBreed, top + kRij);
        // Leaves a blank row between this club's average and the next club.
        ++rij;
        // Tested only between clubs, so a club's pairs and its average stay on one page. The last
        // club starts no new page, which would hold nothing but headings.
        if (doel == Doel::Printer && rij > 43 && &c != &clubs.back()) {
            v.nieuwePagina();
            TekenKop(v, st, o, kL, kT);
            TekenKolomKoppen(v, st, o, true);
            rij = 0;
        }
    }
    return nr;
}

std::unique_ptr<tlm::Document> MaakDocument(const Staat& st, const Opties& o, Doel doel) {
    // The scratch surface is thrown away: this drawing serves to fill the club lists with the same
    // filters and order as the visible list. The options are copied into the function, the state
    // is held by reference.
    const auto clubBesten = [&st, o]() {
        Clublijsten cl;
        tlm::Opnamevlak kladblad(tlm::Paginaformaat{210.0, VoorbeeldHoogte(st), {}});
        TekenVerzamelstaat(kladblad, st, o, Doel::Voorbeeld, nullptr, &cl);
        return BerekenClubBesten(st, o, cl);
    };
    if (doel == Doel::Voorbeeld) {
        if (o.beste == Beste::PerClub) {
            // The club view's preview is as long as its rows: its club list, worked out once,
            // gives the height and the drawing.
            const QStringList lijst = clubBesten();
            return std::make_unique<tlm::FunctieDocument>(
                1, tlm::Paginaformaat{210.0, ClubVoorbeeldHoogte(st, lijst), {}},
                [&st, o, lijst](tlm::Tekenvlak& v, int) { TekenClubBesten(v, st, o, lijst, Doel::Voorbeeld); });
        }
        return std::make_unique<tlm::FunctieDocument>(
            1, tlm::Paginaformaat{210.0, VoorbeeldHoogte(st), {}},
            [&st, o](tlm::Tekenvlak& v, int) { TekenVerzamelstaat(v, st, o, Doel::Voorbeeld); });
    }
    // The print needs no height beforehand, so its club list is worked out while drawing, from the
    // state as it is then.
    auto teken = [&st, o, clubBesten](tlm::Tekenvlak& v) {
        if (o.beste == Beste::PerClub) TekenClubBesten(v, st, o, clubBesten(), Doel::Printer);
        else TekenVerzamelstaat(v, st, o, Doel::Printer);
    };
    return std::make_unique<tlm::StroomDocument>(tlm::Paginaformaat::A4(), teken);
}

}  // namespace VerzamelstaatTITekening
