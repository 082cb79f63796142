/*
 * Turns the scores of a session into one table per board with a row for each table played, and on
 * request into a list of averages per declarer. BouwFrequentieTabel first fills the shared score
 * table along one of three paths (combined line, ordinary line or top-integral); one common loop
 * then copies it into fg. Declarer results travel as text: from the board tables to lstLP, from
 * there to LeiderIds, and through BerekenLeiderGemiddelden to List2. The caller must have set
 * fg.MaxSpelnummer, as it sizes the tables.
 */
#include "modFrequentie.h"

#include "Spelnummers.h"

#include "Namen.h"

#include "Getallen.h"
#include "Staat.h"
#include "frmMainUitslag.h"
#include "mod1BerekenMPs.h"
#include "mod1Uitslag.h"
#include "mod1UitslagTI.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Spellen.h"
#include "modCompstand.h"
#include "modZitDefaults.h"

#include <QLocale>

#include <algorithm>

namespace modFrequentie {

namespace {

int FrqGeheel(const QString& t) { return tlm::GeheelDeel(tlm::Val(t)); }

// Index 0 does not count as a line, and the bounds are tested before at(), which requires a valid
// index.
bool FrqIsCombiLijn(const Staat& st, int lijn) {
    return st.CombiTafelLijnen.size() > 1 && lijn > 0 && lijn < st.CombiTafelLijnen.size() &&
           !st.CombiTafelLijnen.at(lijn).isEmpty();
}

QString FrqPerc(float v, QChar dec) { return modCompstand::EnkelTekst(v, dec); }

// The sorted list boxes of the old window order their items without regard to case.
void FrqSorteer(QStringList& l) {
    // Being stable, the sort keeps items that differ only in case in the order in which they were
    // added.
    std::stable_sort(l.begin(), l.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

}  // namespace

// A board outside the table gives an empty text, so callers can ask for any number.
QString FrequentieGegevens::veld(int spel, int rij, int v) const {
    if (spel < 0 || spel >= static_cast<int>(Tabel.size())) return QString();
    return Tabel[static_cast<size_t>(spel)].waarde(rij, v);
}

// Changes the caller's text too: "12,5" is left behind as "12.5" and 12.5 is returned. Pass a copy
// where the comma has to stay.
float MaakPunt(QString& tekst) {
    tekst.replace(u',', u'.');
    return static_cast<float>(tlm::Val(tekst));
}

QString VerwerkSpelnrs(const QString& tekst, int maxSpelnummer) { return tlm::LeesSpelnummers(tekst, maxSpelnummer).gekozen; }

int RijenVoorParen(int bovenPaar) { return tlm::RondGeheel(bovenPaar / 2.0); }

// Returns false when the scores could not be obtained. Each path returns before maakTabel, so
// fg.Tabel then keeps its earlier contents while lstLP, List2 and LeiderIds are already empty.
// leiderGevuld may be null.
bool BouwFrequentieTabel(Staat& st, FrequentieGegevens& fg, bool leider, bool* leiderGevuld) {
    fg.lstLP.clear();
    fg.List2.clear();
    fg.LeiderIds.clear();
    if (leiderGevuld) *leiderGevuld = false;
    const bool ti = st.TopIntegraal == 1;
    if (ti) st.RekenLijn = 1;
    const int L = st.RekenLijn;
    const bool combi = !ti && FrqIsCombiLijn(st, L);
    const QChar dec = st.DecimaalTeken;

    // Called only after the scores have been read, because the number of rows follows from the
    // score table. The extra element lets a board number serve as index: 36 boards need 37 tables,
    // and number 0 stays unused.
    auto maakTabel = [&] {
        fg.R = RijenVoorParen(std::max(0, st.ScoreTabel.bovenPaar()));
        fg.Tabel.assign(static_cast<size_t>(std::max(0, fg.MaxSpelnummer) + 1), TekstTabel(fg.R, 11));
    };

    int eerste = 1, laatste = fg.MaxSpelnummer;
    if (combi) {
        if (!mod1Uitslag::BerekenLijnScores(st, L)) {
            st.LeesStatus = 1;
            return false;
        }
        maakTabel();
        modAlgemeen::BepaalTopCombitafel(st, L);
        for (int b = 1; b <= std::min(fg.MaxSpelnummer, st.ScoreTabel.bovenSpel()); ++b)
            mod1BerekenMPs::BerekenSpelLijn(st, L, b);
        const auto& ctSpecs = L < static_cast<int>(st.CTspecsTabel.size()) ? st.CTspecsTabel[static_cast<size_t>(L)]
                                                                         : TekstTabel();
        // A combined line brings its own first and last board; they are clipped below like the
        // other ranges.
        eerste = FrqGeheel(ctSpecs.waarde(1, 9));
        laatste = FrqGeheel(ctSpecs.waarde(1, 10));
    } else if (!ti) {
        modAlgemeen::LeesContracten(st);
        if (st.LeesStatus != 0) return false;
        maakTabel();
        modAlgemeen::BepaalTopLijn(st, L);
        for (int b = 1; b <= std::min(fg.MaxSpelnummer, st.ScoreTabel.bovenSpel()); ++b)
            mod1BerekenMPs::BerekenSpelLijn(st, L, b);
    } else {
        frmMainUitslag::BouwTIparen(st);
        mod1UitslagTI::BerekenTIScores(st);
        if (st.LeesStatus != 0) return false;
        maakTabel();
        modAlgemeen::BepaalTopLijn(st, 1);
        for (int b = 1; b <= std::min(fg.MaxSpelnummer, st.ScoreTabel.bovenSpel()); ++b) {
            mod1BerekenMPs::BerekenSpelTI(st, 1, b);
            for (int r = 1; r <= st.ScoreTabel.bovenPaar(); ++r) {
                if (st.ScoreTabel(1, b, r, 2).isEmpty()) continue;
                QString& sleutel = st.ScoreTabel(1, b, r, 11);
                // Positions 6 and 7 of the key give the row of the opposing pair, whose field 8 is
                // added behind a '#'. The loop below reads it back from position 12, so the key
                // must be eleven characters long before this step.
                const int ow = FrqGeheel(sleutel.mid(6, 2));
                sleutel += u'#' + st.ScoreTabel.waarde(1, b, ow, 8);
            }
        }
    }
    const float top = static_cast<float>(st.TopPerSpel);
    const bool butler = st.chkImpScores == 1;
    eerste = std::max(eerste, 1);
    // With 30 as last board, a MaxSpelnummer of 24 and 28 boards in the score table, this gives
    // 24. If the result lies below eerste, the loop runs zero times and the board tables stay
    // empty.
    laatste = std::min({laatste, fg.MaxSpelnummer, st.ScoreTabel.bovenSpel()});
    fg.Combitafel = combi;
    fg.EersteSpel = eerste;
    fg.LaatsteSpel = laatste;

    const int bovenPaar = st.ScoreTabel.bovenPaar();
    for (int b = eerste; b <= laatste; ++b) {
        TekstTabel& t = fg.Tabel[static_cast<size_t>(b)];
        int n = 0;
        for (int r = 1; r <= bovenPaar; ++r) {
            const QString f2 = st.ScoreTabel(L, b, r, 2);
            if (f2.isEmpty()) continue;
            if (n >= fg.R) break;   // never more rows than the table holds
            const QString s = st.ScoreTabel(L, b, r, 12).toUpper();
            int e = 0;
            if (!ti) {
                if (!f2.startsWith(u'-')) {
                    // Finds the opponents of a pair that has a contract: for row 3 that is the row
                    // with "-3-" in field 3. If there is none, e stays 0. In the other branch the
                    // field itself names the opponents after its '-'.
                    const QString zoek = u'-' + QString::number(r) + u'-';
                    for (int g = 1; g <= bovenPaar; ++g)
                        if (st.ScoreTabel(L, b, g, 3) == zoek) {
                            e = g;
                            break;
                        }
                } else {
                    e = FrqGeheel(f2.mid(1));
                }
                // The index is tested first because e comes from a search or from text. The comma
                // is replaced in the score table itself, not only in the copy.
                if (st.ScoreTabel.geldig(L, b, e, 8)) st.ScoreTabel(L, b, e, 8).replace(u',', u'.');
            }
            const bool pas = s == u"PAS", ng = s == u"NG";
            const bool arb = !pas && !ng && s.startsWith(u'A');
            ++n;
            if (pas) {
                t(n, kContractNZ) = t(n, kContractOW) = QStringLiteral("Pas");
                t(n, kScoreNZ) = st.ScoreTabel(L, b, r, 5);
            } else if (ng) {
                t(n, kContractNZ) = t(n, kContractOW) = QStringLiteral("NG");
            } else if (arb) {
                t(n, kContractNZ) = t(n, kContractOW) = QStringLiteral("Arbs");
            } else {
                // The first letter is the declarer and the rest the contract: "N3SA" gives "N" and
                // "3SA". Only the declaring side's contract column is filled, so the other stays
                // empty.
                const QString leiderLetter = s.left(1);
                t(n, kLeider) = leiderLetter;
                const bool nz = leiderLetter == u"N" || leiderLetter == u"Z";
                t(n, nz ? kContractNZ : kContractOW) = s.mid(1);
                t(n, kUitkomst) = st.ScoreTabel(L, b, r, 13);
                t(n, kScoreNZ) = st.ScoreTabel(L, b, r, 5);
            }
            if (!ng) t(n, kResultaatNZ) = st.ScoreTabel(L, b, r, 7);
            if (!ti) {
                t(n, kPaarNZ) = QString::number(r);
                t(n, kPaarOW) = QString::number(e);
                if (!ng) t(n, kResultaatOW) = st.ScoreTabel.waarde(L, b, e, 8);
            } else {
                // The key has fixed positions: 2 is the letter, 3 and 4 the NS pair, 9 and 10 the
                // EW pair, and 12 onwards the EW result added above. Going through a number drops
                // the leading zero, so "A03" is shown as "A3".
                const QString k = st.ScoreTabel(L, b, r, 11);
                const QString letter = k.mid(2, 1);
                t(n, kPaarNZ) = letter + QString::number(FrqGeheel(k.mid(3, 2)));
                t(n, kPaarOW) = letter + QString::number(FrqGeheel(k.mid(9, 2)));
                if (!ng) t(n, kResultaatOW) = k.mid(12);
            }
            if (!butler && !ng) {
                // A result of 7.5 with a top of 12 gives 62.5. MaakPunt works on the cell itself,
                // so the result column holds a decimal point afterwards, while the percentage is
                // formatted with dec.
                t(n, kPercNZ) = FrqPerc(MaakPunt(t(n, kResultaatNZ)) / top * 100.0f, dec);
                t(n, kPercOW) = FrqPerc(MaakPunt(t(n, kResultaatOW)) / top * 100.0f, dec);
            }
        }
        if (butler) {
            // leider is this function's own copy; clearing it here also skips the closing block,
            // so with imp scores no declarer averages are made.
            leider = false;
        } else if (leider && !combi) {
            for (int r = 1; r <= fg.R; ++r) {
                const QString d = t(r, kLeider);
                if (d.isEmpty()) continue;
                const bool nz = d == u"N" || d == u"Z";
                const QString id = t(r, nz ? kPaarNZ : kPaarOW);
                QString perc = t(r, nz ? kPercNZ : kPercOW);
                // N and O take the first name of the pair and suffix 'a', Z and W the second name
                // and 'b'.
                const bool eersteSpeler = d == u"N" || d == u"O";
                int lijn = L;
                QString letter = QChar(static_cast<char16_t>(64 + L));
                int paar = FrqGeheel(id);
                if (ti) {
                    letter = id.left(1);
                    lijn = letter.isEmpty() ? 0 : letter.front().unicode() - 64;
                    paar = FrqGeheel(id.mid(1));
                }
                // The pair's name split at its " - " only: a hyphen inside a name stays in it.
                const auto [eerste, tweede] = tlm::SplitsPaarNaam(modZitDefaults::PaarNaam(st, lijn, paar));
                QString naam = eersteSpeler ? eerste : tweede;
                // The item is split at commas again: a comma in a name must not shift its fields.
                naam = naam.trimmed().replace(u',', u' ');
                // A decimal comma would add a field when the item is split again.
                perc.replace(u',', u'.');
                // An item looks like "A07a,naam,62.5,12": player, name, percentage, board. The
                // player part is four characters for pair numbers up to 99, and the grouping below
                // relies on that length.
                fg.lstLP << letter + tlm::MetNullen(paar, 2) + (eersteSpeler ? u'a' : u'b') + u',' + naam + u',' +
                                perc + u',' + QString::number(b);
            }
        }
    }
    if (leider) {
        // Sorting comes before collecting the ids, because LeiderIds, and with it List2, takes
        // over this order.
        FrqSorteer(fg.lstLP);
        fg.lstLPlijnen.clear();
        for (const QString& item : fg.lstLP) {
            const QString id = item.left(4);
            // Builds a text such as "#A07a#A07b", in which each player appears once.
            if (!fg.LeiderIds.contains(u'#' + id)) fg.LeiderIds += u'#' + id;
            if (!fg.lstLPlijnen.contains(id.left(1))) fg.lstLPlijnen << id.left(1);
        }
        FrqSorteer(fg.lstLPlijnen);
        BerekenLeiderGemiddelden(fg, dec);
        if (leiderGevuld) *leiderGevuld = true;
    }
    return true;
}

// Percentages of 60 and 45.5 for player A07a give "A07a#naam#52,75%#2x" with a decimal comma. The
// boards weigh equally, and the items in lstLP must already carry a decimal point.
void BerekenLeiderGemiddelden(FrequentieGegevens& fg, QChar decimaalTeken) {
    fg.List2.clear();
    const QStringList ids = fg.LeiderIds.split(u'#', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        int aantal = 0;
        float som = 0.0f;
        QString naam;
        for (const QString& item : fg.lstLP) {
            const QStringList d = item.split(u',');
            // Items with fewer than four fields are passed over, so the reads of fields 1 and 2
            // below stay in range.
            if (d.size() < 4 || d.first() != id) continue;
            ++aantal;
            naam = d.at(1);
            // A copy, because MaakPunt needs a text it may change and d is const.
            QString p = d.at(2);
            som += MaakPunt(p);
        }
        // Prevents a division by zero for an id without a usable item, which then gets an average
        // of 0.
        const float gem = aantal > 0 ? som / static_cast<float>(aantal) : 0.0f;
        fg.List2 << id + u'#' + naam + u'#' + tlm::FormatVast(gem, 2, decimaalTeken) + QStringLiteral("%#") +
                        QString::number(aantal) + u'x';
    }
}

}  // namespace modFrequentie
