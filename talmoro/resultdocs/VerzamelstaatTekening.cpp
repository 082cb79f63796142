/*
 * Draws the result sheet of one line, reading the computed session result from Staat and changing
 * nothing in it. TekenVerzamelstaat draws the page head, then walks lstSort1 from back to front,
 * filters the pairs, places each row by its column number and repeats the head on a new page when
 * one is full. The same column geometry serves the header row and the pair rows, so a change to it
 * moves both. The session result has to be computed first: without VerzamelstaatBerekend at 1 a
 * page gets its head and no rows. MaakDocument wraps the drawing so that it can be repeated for a
 * print or PDF.
 */
#include "VerzamelstaatTekening.h"

#include "Naampassing.h"
#include "Namen.h"

#include "Document.h"
#include "Getallen.h"
#include "Staat.h"
#include "modAlgemeen_Hulp.h"
#include "Kopregel.h"
#include "Tekenvlak.h"
#include "UitslagVensterHulp.h"
#include "modVerzamelstaat.h"
#include "modZitDefaults.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VerzamelstaatTekening {

namespace {

const QColor kGrijs(200, 200, 200);

QString Arial() { return QStringLiteral("Arial"); }
QString ArialNarrow() { return QStringLiteral("Arial Narrow"); }

QChar Teken(const Opties& o) { return o.decimaalTeken.isNull() ? tlm::SysteemDecimaalTeken() : o.decimaalTeken; }

// The genders of the two players of a pair; false when the pair is always drawn.
bool Geslachten(const Staat& st, const Opties& o, int lijn, int paar, const QString& paartekst,
                QString* g1, QString* g2) {
    // A player not yet named (key 230): always drawn.
    if (const auto [een, twee] = tlm::SplitsPaarNaam(paartekst);
        tlm::HeeftPaarStreep(paartekst) && (een == u"230" || twee == u"230"))
        return false;
    // An imported session takes the genders from SpelersNBBnrTabel. Both are cleared first, so a
    // null table or a pair without a row there leaves them empty, and such a pair then matches
    // none of the three special lists.
    if (st.BWSimportZitting == 1) {
        g1->clear();
        g2->clear();
        if (o.SpelersNBBnrTabel) {
            const QString sleutel = QString(QChar(char16_t(64 + lijn))) + QString::number(paar);
            const auto& t = *o.SpelersNBBnrTabel;
            for (int r = 0; r <= t.bovenRij(); ++r)
                if (t.waarde(r, 1) == sleutel) {
                    *g1 = t.waarde(r, 2);
                    *g2 = t.waarde(r, 3);
                    break;
                }
        }
    } else {
        // Keys of any length: the pair text is split at its " - ".
        const auto [s1, s2] = modVerzamelstaat::SpelerSleutels(paartekst);
        *g1 = st.SpelerKenmerken(tlm::GeheelDeel(tlm::Val(s1)), 3);
        *g2 = st.SpelerKenmerken(tlm::GeheelDeel(tlm::Val(s2)), 3);
    }
    // True means that the genders were looked up, not that they were found; DoorFilter compares
    // them as they are, empty ones included.
    return true;
}

// Decides whether a pair belongs in the chosen list. A pair with an unnamed player passes each
// special list, so "230 - 100004" stands with the men's, the women's and the mixed pairs alike.
bool DoorFilter(const Staat& st, const Opties& o, int lijn, int paar, const QString& paartekst) {
    if (o.sekse == Sekse::Alle) return true;
    QString g1, g2;
    if (!Geslachten(st, o, lijn, paar, paartekst, &g1, &g2)) return true;
    const QString M = QStringLiteral("M"), V = QStringLiteral("V");
    switch (o.sekse) {
    case Sekse::Heren: return g1 == M && g2 == M;
    case Sekse::Dames: return g1 == V && g2 == V;
    case Sekse::Gemengd: return (g1 == M && g2 == V) || (g1 == V && g2 == M);
    case Sekse::Alle: break;
    }
    return true;
}

}  // namespace

// Left edges in millimetres from the table's left side. Columns 3 to 19 are 6 mm steps: column 3
// starts at 27, column 4 at 33 and column 19 at 123, which ends at 129, where column 20 begins.
double KolomLinks(int k) {
    if (k <= 1) return 0;
    if (k == 2) return 15;
    if (k <= 19) return 27 + 6.0 * (k - 3);
    if (k == 20) return 129;
    if (k == 21) return 146;
    return 162;
}

// These widths have to agree with KolomLinks: 15 + 12 + 17 times 6 + 17 + 16 + 14 makes 176, the
// value of kTabelBreedte. Changing one width means moving every left edge after it.
double KolomBreedte(int k) {
    if (k <= 1) return 15;
    if (k == 2) return 12;
    if (k <= 19) return 6;
    if (k == 20) return 17;
    if (k == 21) return 16;
    return 14;
}

// Gives 101 mm without ranking points and 81 mm with them, both counted from the 27 mm at which
// column 3 starts.
double NaamBreedte(bool toonRank) {
    // The score stands in column 20 (from 129), the ranking points under their heading from
    // 109: a millimetre stays free before either.
    return (toonRank ? 108.0 : 128.0) - KolomLinks(3);
}

// chkVTimps counts only while chkImpScores is set; with that at 0 the sheet shows percentages
// whatever chkVTimps holds.
Scoresoort SoortVan(const Staat& st) {
    if (st.chkImpScores == 0) return Scoresoort::Percentages;
    return st.chkVTimps != 0 ? Scoresoort::ViertallenImps : Scoresoort::ButlerImps;
}

// The sign is judged on the rounded text, not on the value: -0.04 with one decimal becomes "-0,0"
// and loses its minus, while -0.5 keeps it as "-0,5".
QString Formatteer(double v, int decimalen, QChar decimaalTeken) {
    QString s = tlm::FormatVast(v, decimalen, decimaalTeken);
    // no "-0,0"
    bool nul = true;
    for (QChar c : s)
        if (c.isDigit() && c != u'0') nul = false;
    if (nul && s.startsWith(u'-')) s.remove(0, 1);
    return s;
}

void TekenKop(tlm::Tekenvlak& v, const Staat& st, const Opties& o, double x0, double y0) {
    const double W = 210.0 - 2 * x0;
    // The clamp keeps the letter within A to Z, also for a line number outside 1 to 26.
    const QChar letter(char16_t(64 + std::clamp(st.UitvLijn, 1, 26)));
    v.zetKleur(Qt::black);
    v.vulRechthoek(x0, y0 + 12 - 0.4, W, 0.4, Qt::black);
    const Scoresoort s = SoortVan(st);
    QString titel;
    if (o.weergave == Weergave::PerRonde)
        titel = s == Scoresoort::Percentages ? QStringLiteral("Overzicht MP per ronde voor lijn ")
              : s == Scoresoort::ButlerImps  ? QStringLiteral("Overzicht Butler-IMPs per ronde voor lijn ")
                                             : QStringLiteral("Overzicht Viertallen-IMPs per ronde voor lijn ");
    else
        titel = s == Scoresoort::Percentages ? QStringLiteral("Zittinguitslag voor lijn ")
              : s == Scoresoort::ButlerImps  ? QStringLiteral("Zittinguitslag in Butler-IMPs voor lijn ")
                                             : QStringLiteral("Zittinguitslag in Viertallen-IMPs voor lijn ");
    titel += letter;
    if (o.weergave == Weergave::Einduitslag && s == Scoresoort::Percentages) {
        if (o.sekse == Sekse::Heren) titel += QStringLiteral("  (beste herenparen)");
        if (o.sekse == Sekse::Dames) titel += QStringLiteral("  (beste damesparen)");
        if (o.sekse == Sekse::Gemengd) titel += QStringLiteral("  (beste gemengde paren)");
    }
    // Each part of the heading gets its own room: the title (with the special list's name),
    // the individual drive's mark and the club on the first line, the date and the session on
    // the second.
    const bool indiv = st.IndivSchema == 1;
    // The title starts 1 mm inside the margin and its room is 1 mm shorter, so the right edge
    // stays at x0 + W. In an individual drive the club name moves to the second part and the mark
    // takes the third.
    talmoro::TekenKopregel(v, x0 + 1, W - 1,
                           {{{titel, {Arial(), 14, true}, y0},
                             {indiv ? st.ClubNaam : QString(), {Arial(), 8, false}, y0 + 2},
                             {indiv ? QStringLiteral("(Individuele drive)") : st.ClubNaam,
                              {Arial(), indiv ? 14.0 : 8.0, indiv}, indiv ? y0 : y0 + 2}}},
                           4.0);
    talmoro::TekenKopregel(v, x0, W,
                           {{{st.ZittingDatum + QStringLiteral(" (uit TLM)"), {Arial(), 10, false}, y0 + 7},
                             {modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel), {Arial(), 10, false}, y0 + 7},
                             {}}});
    v.zetLettertype({Arial(), 8, false});
}

namespace {

// The title block and the header row of a page.
void TekenPaginakop(tlm::Tekenvlak& v, const Staat& st, const Opties& o) {
    const int L = st.UitvLijn;
    const bool perRonde = o.weergave == Weergave::PerRonde;
    const Scoresoort soort = SoortVan(st);
    const bool indiv = st.IndivSchema == 1;
    const double x0 = kLinks;
    v.zorgVoorPagina();
    TekenKop(v, st, o, kLinks, kBoven);

    // header band
    v.vulRechthoek(x0, kKopRij, kTabelBreedte, kRij, kGrijs);
    v.zetKleur(Qt::black);
    v.lijn(x0, kKopRij + kRij, x0 + kTabelBreedte, kKopRij + kRij);
    // The number of round headings comes from the line's own row in LijnTabel. With 7 there,
    // columns 3 to 9 are headed 1 to 7 and columns 10 to 18 stay without a heading.
    const int groepen = tlm::RondGeheel(tlm::Val(st.LijnTabel.waarde(L, 5)));
    for (int k = 1; k <= 22; ++k) {
        // In the final result the name runs across the place of the round columns, so columns 4 to
        // 19 are left out here and again in the rows.
        if (!perRonde && k >= 4 && k <= 19) continue;
        QString t;
        if (k == 1) t = QStringLiteral("Rang");
        else if (k == 2) t = indiv ? QStringLiteral("Speler") : QStringLiteral("Paar");
        else if (k == 3 && !perRonde) t = indiv ? QStringLiteral("Naam") : QStringLiteral("Paarnaam");
        else if (k == 19) t = soort == Scoresoort::Percentages ? QStringLiteral("C") : QString();
        else if (k <= 18) t = k - 2 <= groepen ? QString::number(k - 2) : QString();
        else if (k == 20) t = soort == Scoresoort::Percentages ? QStringLiteral("Perc")
                            : soort == Scoresoort::ButlerImps ? QStringLiteral("Gemid IMP") : QString();
        else if (k == 21) t = soort == Scoresoort::Percentages ? QStringLiteral("MP") : QStringLiteral("IMPs");
        else t = QStringLiteral("Spellen");
        const bool smal = (k >= 3 && k <= st.AantalRondes + 2) || k == 19;
        v.zetLettertype({smal ? ArialNarrow() : Arial(), 10, true});
        if (t.isEmpty()) continue;
        const double y = v.midden(kKopRij, kRij);
        if (k == 3 && !perRonde) v.tekst(x0 + KolomLinks(3), y, t);
        else v.tekstInKolom(x0 + KolomLinks(k), KolomBreedte(k), y, t);
    }
    if (o.toonRank) {
        v.zetLettertype({Arial(), 10, true});
        // The heading starts at 109 mm, 1 mm past the end of the names' room, and the points below
        // it end at 121 mm.
        v.tekst(x0 + 109, v.midden(kKopRij, kRij), QStringLiteral("Rankpu"));
    }
}

}  // namespace

QString GeenParenTekst(Sekse s, const QString& waar) {
    QString paren;
    switch (s) {
    case Sekse::Heren: paren = QStringLiteral("herenparen"); break;
    case Sekse::Dames: paren = QStringLiteral("damesparen"); break;
    case Sekse::Gemengd: paren = QStringLiteral("gemengde paren"); break;
    case Sekse::Alle: return QString();
    }
    return QStringLiteral("Geen ") + paren + QStringLiteral(" in ") + waar + u'.';
}

// Returns the number of pairs drawn, which is also the last rank position used. The editorial text
// is built up during the same walk over the cells, so it follows the order and the filter of the
// sheet.
int TekenVerzamelstaat(tlm::Tekenvlak& v, const Staat& st, const Opties& o, QString* RedactieRegels) {
    const int L = st.UitvLijn;
    const QChar letter(char16_t(64 + std::clamp(L, 1, 26)));
    const bool perRonde = o.weergave == Weergave::PerRonde;
    const Scoresoort soort = SoortVan(st);
    const QChar dec = Teken(o);
    const double x0 = kLinks;
    TekenPaginakop(v, st, o);
    // The head is already on the page here, so a session not yet computed gives a sheet with
    // headings, no rows and an untouched RedactieRegels.
    if (st.VerzamelstaatBerekend != 1) return 0;

    // The line number lowers the ranking points further on: line A loses nothing, line C twice the
    // deduction in RankParam.
    const int n = L;
    int k = 0;       // rank position
    int rij = 0;     // row on this page
    // The rows a page holds (a preview page can be long enough for all of them).
    const int perPagina =
        std::max(1, static_cast<int>((v.paginaformaat().hoogte - kBoven - kKopRij - kRij) / kRij + 1e-9));
    QString redactie;
    // lstSort1 ascends, so the best pair is at its end. The signed index lets the loop stop at -1
    // and skip an empty list.
    for (qsizetype i = st.lstSort1.size() - 1; i >= 0; --i) {
        const QString& entry = st.lstSort1[i];
        // The last two characters of an entry are the pair number: an entry ending in "--03" gives
        // pair 3.
        const int paar = tlm::GeheelDeel(tlm::Val(entry.right(2)));
        const QString paartekst = st.PaarTabel.waarde(L, paar);
        // This and the filter come before ++k, so a pair that is passed over uses up neither a
        // rank position nor a row.
        if (paartekst.isEmpty()) continue;
        if (!DoorFilter(st, o, L, paar, paartekst)) continue;
        ++k;
        // The page is turned just before a row that no longer fits, so no empty page follows a
        // full one. An A4 page has (297 - 20 - 40 - 5.5) / 5.5 = 42.09, so 42 rows; row 43 becomes
        // row 1 of the next page while k runs on.
        if (++rij > perPagina) {
            v.nieuwePagina();
            TekenPaginakop(v, st, o);
            rij = 1;
        }
        const double top = kKopRij + kRij * rij;
        if (perRonde) {
            // Draws 22 left edges and, at e = 23, the right side of the table. The 15 lines
            // between the round columns are grey, the others black.
            for (int e = 1; e <= 23; ++e) {
                const double xe = x0 + (e <= 22 ? KolomLinks(e) : kTabelBreedte);
                v.zetKleur(e >= 4 && e <= 18 ? kGrijs : QColor(Qt::black));
                v.lijn(xe, top, xe, top + kRij);
            }
        }
        v.zetKleur(Qt::black);
        v.lijn(x0, top + kRij, x0 + kTabelBreedte, top + kRij);

        auto waarde = [&](int kol) { return static_cast<double>(st.UitslagTabel.waarde(L, paar, kol)); };
        // The pair's name is drawn after the figures of its row, up to the first of them.
        QString naam;
        tlm::Lettertype naamLetter;
        // Infinity stands for a row in which no figure limits the name yet; each figure drawn to
        // the right of the name pulls naamTot back to its own left edge.
        double naamY = 0, naamTot = std::numeric_limits<double>::infinity();
        for (int kol = 1; kol <= 22; ++kol) {
            if (!perRonde && kol >= 4 && kol <= 19) continue;
            const bool rondeKol = perRonde && kol >= 3 && kol <= 19;
            v.zetLettertype({rondeKol ? ArialNarrow() : Arial(), rondeKol ? 8.0 : 11.0, kol == 1 || kol == 20});
            QString t;
            // The rank text goes by position k among the drawn rows, not by pair: the second row
            // of a special list shows RangTabel row 2.
            if (kol == 1) t = st.RangTabel.waarde(k, 1);
            else if (kol == 2) t = QString(letter) + QString::number(paar);
            else if (kol == 3 && !perRonde) t = modZitDefaults::PaarNaam(st, L, paar);
            else if (rondeKol) {
                const double w = waarde(kol);
                // A round the pair did not play stays empty: no "0,0" as if scored 0.
                const bool nietGespeeld = kol <= 18 && st.UitslagTabel.nietGespeeld(L, paar, kol - 2);
                // A round within AantalRondes that was played for 0 shows "0,0". Columns past the
                // last round stay empty at 0, and so does the correction in column 19; a
                // correction of -3 shows as "-3,0".
                if (!nietGespeeld && !(kol >= st.AantalRondes + 3 && w == 0)) t = Formatteer(w, 1, dec);
            } else if (kol == 20) {
                if (soort == Scoresoort::Percentages) t = Formatteer(waarde(20), 2, dec) + u'%';
                else if (soort == Scoresoort::ButlerImps) t = Formatteer(waarde(20) - 10000.0, 2, dec);
            } else if (kol == 21) t = Formatteer(waarde(21), 1, dec);
            else if (kol == 22) t = QString::number(static_cast<long long>(tlm::RondHalfEven(waarde(22))));
            const double y = v.midden(top, kRij);
            const double links = x0 + KolomLinks(kol);
            if (kol == 20 && o.toonRank && soort != Scoresoort::ViertallenImps) {
                double punten;
                if (soort == Scoresoort::ButlerImps) {
                    // The average per board is total IMPs over boards played; a pair with 0 boards
                    // counts as 0 instead of dividing by zero.
                    const double a = waarde(22) != 0 ? waarde(21) / waarde(22) : 0.0;
                    punten = st.RankParam[4] * a + st.RankParam[5] - (n - 1) * st.RankParam[6];
                } else {
                    punten = st.RankParam[1] * waarde(20) + st.RankParam[2] - (n - 1) * st.RankParam[3];
                }
                // Points of zero or less are not drawn. With factor 0.5 and constant -25 on line
                // A, 60% gives 5 and is shown, 50% gives 0 and leaves the place empty.
                if (punten > 0) {
                    const int d = std::clamp(st.RankDecimalen, 1, 5);
                    v.zetLettertype({Arial(), 11, false});
                    const QString p = Formatteer(punten, d, dec);
                    v.tekst(x0 + 121, y, p, tlm::Uitlijning::Rechts);
                    naamTot = std::min(naamTot, x0 + 121 - v.tekstBreedte(p));
                    // The score of column 20 is drawn and measured after this with the surface's
                    // current font, so the bold one has to be put back.
                    v.zetLettertype({Arial(), 11, true});
                }
            }
            if (!t.isEmpty()) {
                if (kol == 2) v.tekst(links + 4, y, t);
                else if (kol == 3 && !perRonde) {
                    naam = t;
                    // The font is kept with the name because the columns after it change the
                    // surface's font before the name is drawn.
                    naamLetter = v.lettertype();
                    naamY = y;
                } else if (kol == 20) {
                    v.tekst(links + KolomBreedte(20) - 2, y, t, tlm::Uitlijning::Rechts);
                    naamTot = std::min(naamTot, links + KolomBreedte(20) - 2 - v.tekstBreedte(t));
                } else if (kol == 21) {
                    v.tekst(links + KolomBreedte(21) - 4, y, t, tlm::Uitlijning::Rechts);
                    naamTot = std::min(naamTot, links + KolomBreedte(21) - 4 - v.tekstBreedte(t));
                } else {
                    v.tekstInKolom(links, KolomBreedte(kol), y, t);
                    // Column 1 lies left of the name and must not limit it. The text is centred,
                    // so its left edge is half the spare width into the column.
                    if (kol > 3) naamTot = std::min(naamTot, links + (KolomBreedte(kol) - v.tekstBreedte(t)) / 2);
                }
            }
            // A pair adds its rank, name and score, as in " 1 Name 57.12%,". The decimal comma
            // becomes a point because the comma closes each pair's entry.
            if (st.KnopRT == 1) {
                if (kol == 1) redactie += u' ' + t;
                else if (kol == 3) redactie += u' ' + t;
                else if (kol == 20 && soort != Scoresoort::ViertallenImps)
                    redactie += u' ' + QString(t).replace(u',', u'.') + u',';
            }
        }
        // A name fits its column, and the room its row leaves before the first figure:
        // narrower, smaller, or cut per player, never over the figures.
        if (!naam.isEmpty()) {
            const double links = x0 + KolomLinks(3);
            // The room ends 1.5 mm before the leftmost figure. If that figure starts 130 mm into
            // the table, the room is 130 - 1.5 - 27 = 101.5 mm, a little more than the fixed 101.
            const double ruimte = std::isinf(naamTot) ? NaamBreedte(o.toonRank) : naamTot - 1.5 - links;
            v.zetLettertype(naamLetter);
            tlm::TekenPassend(v, links, std::max(NaamBreedte(o.toonRank), ruimte), naamY, naam);
        }
    }
    if (k == 0 && !perRonde && soort == Scoresoort::Percentages && o.sekse != Sekse::Alle) {
        // A special list that no pair qualifies for says so under its header row.
        v.zetLettertype({Arial(), 11, false});
        v.tekst(x0 + KolomLinks(3), v.midden(kKopRij + kRij, kRij), GeenParenTekst(o.sekse));
    }
    // The text is added to what the caller already has, so a caller that draws again has to clear
    // it first, as MaakDocument does.
    if (RedactieRegels) *RedactieRegels += redactie;
    return k;
}

// Uses the page layout in reverse: 60 entries need 40 + 5.5 times 61 + 20 = 395.5 mm, while a
// short line keeps the 297 mm of A4. Entries that are later filtered out are counted too, so the
// page can be longer than its rows.
double VoorbeeldHoogte(const Staat& st) {
    return std::max(297.0, kKopRij + kRij * (static_cast<double>(st.lstSort1.size()) + 1) + kBoven);
}

// The options are copied into the document, but st is held by reference and RedactieRegels by
// pointer; both, and the table that the options point to, have to outlive the document.
std::unique_ptr<tlm::Document> MaakDocument(const Staat& st, const Opties& o, QString* RedactieRegels) {
    return std::make_unique<tlm::StroomDocument>(tlm::Paginaformaat::A4(), [&st, o, RedactieRegels](tlm::Tekenvlak& v) {
        // Clearing at the start of each drawing keeps a repeated one from doubling the editorial
        // text.
        if (RedactieRegels) RedactieRegels->clear();
        TekenVerzamelstaat(v, st, o, RedactieRegels);
    });
}

}  // namespace VerzamelstaatTekening
