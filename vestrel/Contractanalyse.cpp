/*
 * Counts how often each contract and each result occurs in a session, draws the counts as a chart
 * with tables, and lists in text which directions held which contracts. TelContracten fills a
 * Telling, and TekenAnalyse and RichtingOverzicht only read it. All of them share one numbering:
 * strain 1 to 5 (K, R, H, S, SA), level 1 to 7, result 1 to 13 with 7 for just made, and 14 for
 * all results together. Matchpoints and directions are gathered only when one line is chosen, so
 * the mean percentages and the direction table depend on that choice.
 */
#include "Contractanalyse.h"

#include "Contractgrafiek.h"
#include "Getallen.h"
#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modLeesNBBzittingen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace contractanalyse {

namespace {

// Slot 0 is empty, so that a strain number is the index.
const char* const kCaStrainCodes[6] = {"", "K", "R", "H", "S", "SA"};
// Tahoma is not on the machine: the sans serif of about its width stands in.
const QString kCaTahoma = QStringLiteral("Arial");
const QColor kCaGrijs(180, 180, 180), kCaBand(235, 235, 235), kCaRand(130, 130, 130);

// The three-character code of a contract: "4H ", "3SA".
QString CaCode(int s, int l) {
    QString c = QString::number(l) + QLatin1String(kCaStrainCodes[s]);
    return c.leftJustified(3, u' ');
}

// The middle of a contract's column: margin 6, seven columns of width U for each strain, and 2
// extra between strains. With U = 4, strain 2 level 3 gives 6 + 4 * 9 + 2 + 2 = 46.
double CaKolomX(int s, int l, double U) { return 6 + U * (7 * (s - 1) + l - 1) + U / 2 + 2 * (s - 1); }

// The mean-table rows: all results, two over, one over, made, one down, two down.
const int kCaGemRijen[6] = {14, 9, 8, 7, 6, 5};

}  // namespace

// Gives false for a text that is no contract. The level may then already be written, so the
// outputs count only after true. What follows the strain is ignored: "4HX" reads as 4H.
bool LeesContract(const QString& contract, int* strain, int* level) {
    const QString c = contract.trimmed().toUpper();
    if (c.size() < 2 || c[0] < u'1' || c[0] > u'7') return false;
    *level = c[0].unicode() - u'0';
    // SA must be tried before S, or "3SA" would be read as three spades.
    if (c.mid(1, 2) == u"SA") *strain = 5;
    else if (c[1] == u'K') *strain = 1;
    else if (c[1] == u'R') *strain = 2;
    else if (c[1] == u'H') *strain = 3;
    else if (c[1] == u'S') *strain = 4;
    else return false;
    return true;
}

// Results are numbered around 7: "=" or "C" gives 7, "+2" gives 9, "-3" gives 4. Anything else,
// also an empty text or more than six up or down, gives 0, which the count passes over.
int LeesResultaat(const QString& resultaat) {
    const QString r = resultaat.trimmed().toUpper();
    if (r == u"=" || r == u"C") return 7;
    if (r.size() != 2 || (r[0] != u'+' && r[0] != u'-') || r[1] < u'1' || r[1] > u'6') return 0;
    const int n = r[1].unicode() - u'0';
    return r[0] == u'+' ? 7 + n : 7 - n;
}

// Number of pairs by line id, with one taken off when WT holds a value other than 0. Without the
// table the map is empty; of two rows with the same id the last one counts.
std::map<int, int> LijnInfo(Staat& st) {
    std::map<int, int> info;
    const platform::AccessTabel* lijnen = modLeesNBBzittingen::ZittingTabel(st, "lijnen");
    if (!lijnen) return info;
    for (size_t r = 0; r < lijnen->rijen.size(); ++r) {
        int paren = tlm::GeheelDeel(tlm::Val(lijnen->waarde(r, QStringLiteral("paren"))));
        const QString wt = lijnen->waarde(r, QStringLiteral("WT")).trimmed();
        if (!wt.isEmpty() && tlm::Val(wt) != 0) --paren;
        info[tlm::GeheelDeel(tlm::Val(lijnen->waarde(r, QStringLiteral("id"))))] = paren;
    }
    return info;
}

Telling TelContracten(Staat& st, const QString& lijnKeuze) {
    Telling t;
    // Any choice but "ALLE" is taken as a line, whatever its case or the blanks around it.
    t.EenLijnGekozen = lijnKeuze.trimmed().toUpper() != u"ALLE";
    if (t.EenLijnGekozen) {
        t.lijnLetter = lijnKeuze.trimmed().left(1);
        // The line is found by its letter in the session's current line list: read by its id.
        for (const QString& e : st.LijnLijst)
            if (e.left(1) == t.lijnLetter) t.LijnId = modLeesNBBzittingen::LijnIdVan(e);
    }
    // On this return and the next `gelezen` is not set here, which tells an unread session from
    // one that was read and holds no contracts.
    if (!modLeesNBBzittingen::OpenZittingDB(st)) return t;
    // A board table that cannot be read whole is said when it is read, and counts nothing.
    const platform::AccessTabel* tabel = modLeesNBBzittingen::ZittingTabel(st, "SpelTabel");
    if (!tabel) return t;
    t.gelezen = true;
    if (t.EenLijnGekozen) {
        const auto info = LijnInfo(st);
        const auto it = info.find(t.LijnId);
        t.paren = it == info.end() ? 0 : it->second;
    }
    const int kLijn = tabel->kolom(QStringLiteral("lijn")), kContract = tabel->kolom(QStringLiteral("contract")),
              kResultaat = tabel->kolom(QStringLiteral("resultaat")), kMp = tabel->kolom(QStringLiteral("mp")),
              kRichting = tabel->kolom(QStringLiteral("richting"));
    // Without contracts nothing can be counted, but the table was read, so `gelezen` stays true.
    if (kContract < 0) return t;
    // A missing column or a row that is too short gives an empty text, so the readers below need
    // no checks of their own.
    const auto veld = [](const QStringList& rij, int k) { return k >= 0 && k < rij.size() ? rij[k] : QString(); };
    // The matchpoints of a contract in the order of its results, for the whole-number sum.
    std::array<std::array<std::array<std::vector<float>, 14>, 8>, 6> mps;
    for (const QStringList& rij : tabel->rijen) {
        if (t.EenLijnGekozen && tlm::GeheelDeel(tlm::Val(veld(rij, kLijn))) != t.LijnId) continue;
        int s = 0, l = 0;
        if (!LeesContract(veld(rij, kContract), &s, &l)) continue;
        // Counted before the result is looked at: a contract without a usable result still shows
        // its direction, though it is not in the chart.
        if (t.EenLijnGekozen) {
            const QString richting = veld(rij, kRichting).trimmed().toUpper();
            if (richting == u"NZ") ++t.Richting[s][l][1];
            else if (richting == u"OW") ++t.Richting[s][l][2];
        }
        const int r = LeesResultaat(veld(rij, kResultaat));
        if (r == 0) continue;
        ++t.AantalCtr[s][l][r];
        if (t.EenLijnGekozen) {
            // An empty mp counts as 0.
            const float mp = static_cast<float>(tlm::LeesDecimaal(veld(rij, kMp).trimmed()));
            t.MpCtr[s][l][r] += mp;
            mps[s][l][r].push_back(mp);
        }
    }
    for (int s = 1; s <= 5; ++s)
        for (int l = 1; l <= 7; ++l) {
            int totaal = 0;
            long long mpTotaal = 0;
            for (int r = 1; r <= 13; ++r) {
                totaal += t.AantalCtr[s][l][r];
                // Rounded after every addition, not once at the end, so the order of adding can
                // change the sum: 2.3 and 2.3 give 2 and then 4, where their plain sum 4.6 would
                // give 5. That is why the single values were kept.
                for (const float mp : mps[s][l][r]) mpTotaal = tlm::RondHalfEven(static_cast<double>(mpTotaal) + mp);
            }
            t.AantalCtr[s][l][14] = totaal;
            t.MpCtr[s][l][14] = static_cast<float>(mpTotaal);
            // The highest total over all contracts sets the scale of the chart.
            if (totaal > t.MaxAantal) t.MaxAantal = totaal;
        }
    return t;
}

QString SessieKop(const Staat& st) {
    if (st.RondeNr == u"-" || st.RondeNr.isEmpty()) return st.ZittingTitel;
    // A title without "Ronde-" gives -1. left() would return the whole title for a negative count,
    // so it is raised to 0 and nothing of the title is kept. "Club Ronde-3" with round 3 and
    // session 2 becomes "Club R-3  Z-2" and the date.
    const qsizetype p = st.ZittingTitel.indexOf(QStringLiteral("Ronde-"));
    return st.ZittingTitel.left(std::max<qsizetype>(0, p)) + QStringLiteral("R-") + st.RondeNr + QStringLiteral("  Z-") +
           st.ZittingNr + QStringLiteral("  ") + modLeesNBBzittingen::ZittingDatumOpmaak(st.ZittingDatum, QStringLiteral("d-mmm-yy"));
}

// Draws from back to front: bands, headings, axis, grid, bars, the two boxes over the chart, and
// the mean table below it. A later part covers an earlier one, so the order matters.
void TekenAnalyse(tlm::Tekenvlak& v, const Staat& st, const Telling& t, double breedte, double vensterHoogte) {
    const double W = breedte, Hf = vensterHoogte;
    // A Butler session has no mean table, so T is 0 and its height goes to the chart.
    const int T = st.ButlerZitting != 0 ? 0 : 6;
    // B is the room for the mean table, H the height of the chart and Y0 its base line; y grows
    // downwards. For a window height of 200 and six rows, B = 45.8, H = 123.2 and Y0 = 138.2. U
    // divides what is left after the margins 6 and 8 and four gaps of 2 over the 35 columns, so
    // the last column ends at W - 8.
    const double B = T * 5.8 + 11, H = Hf - 31 - B, Y0 = H + 15, U = (W - 22) / 35;
    const auto midden = [&](const QString& tekst, double y) { v.tekst(W / 2, y, tekst, tlm::Uitlijning::Midden); };

    for (int s = 1; s <= 5; ++s) v.vulRechthoek(CaKolomX(s, 1, U) - U / 2, 15, 7 * U, H + 8.5, kCaBand);
    v.zetKleur(Qt::black);
    v.zetLettertype({kCaTahoma, 12, true});
    midden(QStringLiteral("Overzicht van alle zitting-contracten met hun resultaten."), 1);
    v.zetLettertype({kCaTahoma, 7});
    midden(QStringLiteral("De grafiek-hoogten geven aan hoe vaak een contract en een resultaat voorkomt in deze zitting."), 6);
    if (!t.EenLijnGekozen) {
        v.zetLettertype({kCaTahoma, 9, true});
        midden(QStringLiteral("De getoonde gegevens zijn voor alle lijnen samen."), 10.5);
    }
    // The session at the left, clear of the centred line about all lines.
    v.zetLettertype({kCaTahoma, 8});
    double sessieRuimte = W - 12;
    if (!t.EenLijnGekozen) {
        // Measured in the font the centred line is drawn in; if one changes, the other must too.
        // Half of the free width, less the margin and a little space, is left for the session, but
        // at least 20.
        const double b = v.tekstBreedte({kCaTahoma, 9, true}, QStringLiteral("De getoonde gegevens zijn voor alle lijnen samen."));
        sessieRuimte = std::max(20.0, (W - b) / 2 - 6 - 2);
    }
    tlm::TekenPassend(v, 6, sessieRuimte, 10.7, SessieKop(st));

    v.zetKleur(kCaRand);
    v.lijn(6, Y0, W - 8, Y0);
    static const tlm::Kaartkleur kleuren[4] = {tlm::Kaartkleur::Klaveren, tlm::Kaartkleur::Ruiten, tlm::Kaartkleur::Harten,
                                               tlm::Kaartkleur::Schoppen};
    for (int s = 1; s <= 5; ++s)
        for (int l = 1; l <= 7; ++l) {
            const double x = CaKolomX(s, l, U);
            v.zetKleur(Qt::black);
            v.zetLettertype({QStringLiteral("Arial"), 10, true});
            v.tekst(x, Y0 + 0.4, QString::number(l), tlm::Uitlijning::Midden);
            v.zetKleur(kCaGrijs);
            v.lijn(x, Y0, x, Y0 + 1);
            v.zetKleur(Qt::black);
            // Only the four suits have a symbol; `kleuren` has no entry for SA, which is written
            // as letters.
            if (s <= 4) {
                v.zetLettertype({QStringLiteral("Symbol"), 10});
                v.kaartkleur(x + 0.2, Y0 + 4.1, kleuren[s - 1], tlm::Uitlijning::Midden);
            } else {
                v.zetLettertype({kCaTahoma, 10});
                v.tekst(x, Y0 + 3.8, QStringLiteral("SA"), tlm::Uitlijning::Midden);
            }
        }

    // Grid: n steps of G rows, always one step of room above the highest bar.
    v.zetLettertype({kCaTahoma, 8});
    const int G = tlm::GrafiekStap(H);
    // With steps of 5, a maximum of 12 gives three steps, and so does 10: a bar that ends on a
    // grid line still gets a free step above it.
    const int n = t.MaxAantal / G + 1;
    // k is the number of results per unit of height, so a count w lies w / k above the base line.
    // Grid and bars must use the same k.
    const double k = tlm::GrafiekSchaal(t.MaxAantal, G, H);
    for (int w = G; w <= n * G; w += G) {
        const double y = Y0 - w / k;
        v.zetKleur(kCaGrijs);
        v.lijn(6, y, W - 8, y);
        v.zetKleur(Qt::black);
        const QString cijfers = QString::number(w);
        const double top = y - v.tekstHoogte() / 2;
        // Placed as the runtime prints a number, a blank on each side; drawn without the blanks,
        // so that the digits' box stays off the axes.
        const double blanco = v.tekstBreedte(QStringLiteral(" "));
        v.tekst(6 - 1.2 - v.tekstBreedte(cijfers) + blanco, top, cijfers);
        v.tekst(W - 8.5 + blanco, top, cijfers);
    }
    v.zetKleur(kCaGrijs);
    v.lijn(6, Y0, 6, Y0 - n * G / k);
    v.lijn(W - 8, Y0, W - 8, Y0 - n * G / k);

    v.zetKleur(Qt::black);
    v.zetLettertype({kCaTahoma, 6});
    for (int s = 1; s <= 5; ++s)
        for (int l = 1; l <= 7; ++l)
            if (t.AantalCtr[s][l][14] > 0) tlm::TekenContractStaaf(v, CaKolomX(s, l, U), Y0, k, t.AantalCtr[s][l], 0, W - 8 - 0.3);

    // The box of results three over to three down.
    std::array<int, 14> perResultaat{};
    std::array<int, 6> perStrain{};
    for (int s = 1; s <= 5; ++s)
        for (int l = 1; l <= 7; ++l) {
            // Sums all thirteen results, though the box shows seven of them; the totals per strain
            // include the others, so the two boxes need not add up to the same number.
            for (int r = 1; r <= 13; ++r) perResultaat[r] += t.AantalCtr[s][l][r];
            perStrain[s] += t.AantalCtr[s][l][14];
        }
    v.vulRechthoek(9, 18, 38, 22, Qt::white);
    v.zetLettertype({kCaTahoma, 7});
    const double regel = v.tekstHoogte();
    static const char* const plusMin[7] = {"Aantal keer 3 upslagen", "Aantal keer 2 upslagen", "Aantal keer 1 upslag",
                                           "Aantal keer Contract",   "Aantal keer 1 downslag", "Aantal keer 2 downslagen",
                                           "Aantal keer 3 downslagen"};
    for (int i = 0; i < 7; ++i) {
        v.tekst(10, 18.6 + i * regel, QString::fromLatin1(plusMin[i]));
        // Runs from result 10 (three over) down to 4 (three down), in the order of `plusMin`; i =
        // 3 is result 7, just made.
        v.tekst(39, 18.6 + i * regel, QStringLiteral(": ") + QString::number(perResultaat[10 - i]) + u'x');
    }
    // The box of the strains.
    v.vulRechthoek(60, 18, 35, 22, Qt::white);
    int N = 0;
    for (int s = 1; s <= 5; ++s) N += perStrain[s];
    static const char* const strainNamen[6] = {"", "in Klaveren", "in Ruiten", "in Harten", "in Schoppen", "in Sans"};
    v.tekst(61, 18.6 + regel, QStringLiteral("waarvan:"));
    for (int s = 1; s <= 5; ++s) {
        // The first two rows are for the total and "waarvan:", so strain 1 stands on the third.
        const double y = 18.6 + (s + 1) * regel;
        v.tekst(61, y, QString::fromLatin1(strainNamen[s]));
        v.tekst(77, y, QStringLiteral(": ") + QString::number(perStrain[s]) + u'x');
        // Each share is rounded by itself, so they need not add up to 100: three strains with one
        // contract each give 33% three times. Without contracts the shares are left out, as N is
        // the divisor.
        if (N > 0) v.tekst(86, y, u'=' + QString::number(std::lround(perStrain[s] * 100.0 / N)) + u'%');
    }
    v.tekst(61, 18.6, QStringLiteral("Aantal contracten: ") + QString::number(N));

    // The mean score table (none in a Butler session).
    for (int i = 1; i <= T; ++i) {
        const double Yi = Y0 + 9 + (i - 1) * 5.8;
        for (int s = 1; s <= 5; ++s) v.vulRechthoek(CaKolomX(s, 1, U) - U / 2, Yi + 3, 7 * U, 2.8, kCaBand);
        v.zetLettertype({kCaTahoma, 7});
        // For all lines together no matchpoints were gathered. The bands stay, and the hint comes
        // once, on the first row.
        if (!t.EenLijnGekozen) {
            if (i == 1) v.tekst(6, Yi, QStringLiteral("Kies een lijn om de gemiddelde score-percentages per contract te zien."));
            continue;
        }
        const int r = kCaGemRijen[i - 1];
        const QString bij = QStringLiteral("Gemiddeld score-percentage bij resultaat: ");
        v.tekst(6, Yi, r == 14  ? QStringLiteral("Gemiddeld score-percentage per contract over alle resultaten")
                       : r == 7 ? bij + QStringLiteral("Contract gemaakt")
                       : r > 7  ? bij + QStringLiteral("Contract +") + QString::number(r - 7)
                                : bij + QStringLiteral("Contract -") + QString::number(7 - r));
        const int top = t.top();
        const double ty = Yi + 3 + (2.8 - v.tekstHoogte()) / 2;
        for (int s = 1; s <= 5; ++s)
            for (int l = 1; l <= 7; ++l) {
                // The percentage is the matchpoint sum over the top times the number of results:
                // 30 points in 3 results with top 20 is 30 / 60, so 50%. A contract without this
                // result keeps an empty cell, which also avoids dividing by 0.
                const int c = t.AantalCtr[s][l][r];
                if (c <= 0) continue;
                // A line without a top (fewer than four pairs) has no percentage.
                const QString p = top > 0 ? QString::number(std::lround(t.MpCtr[s][l][r] / (double(top) * c) * 100)) + u'%'
                                          : QStringLiteral("-");
                v.tekst(CaKolomX(s, l, U), ty, p, tlm::Uitlijning::Midden);
            }
    }
}

// Builds a text table with tabs, three groups one after the other. With all lines together no
// directions were counted, so every contract is listed without an x and the totals are 0.
QString RichtingOverzicht(const Telling& t) {
    const QString crlf = QStringLiteral("\r\n"), tab = QStringLiteral("\t");
    QString m = QStringLiteral("In welke richting zitten de contracten?") + crlf + crlf;
    struct Groep {
        const char* kop;
        std::vector<std::pair<int, int>> contracten;   // strain, level
        int streepjes;
    };
    // Writes out a strain with its lowest and highest level as single contracts: {3, {4, 5}}
    // becomes (3, 4) and (3, 5).
    const auto reeks = [](std::initializer_list<std::pair<int, std::pair<int, int>>> d) {
        std::vector<std::pair<int, int>> v;
        for (const auto& [s, lv] : d)
            for (int l = lv.first; l <= lv.second; ++l) v.emplace_back(s, l);
        return v;
    };
    // The groups hold 16, 9 and 10 contracts, together all 35, each of them once. A level moved to
    // another group must be taken out of its old one.
    const Groep groepen[3] = {
        {"Bij de deelscores:", reeks({{1, {1, 4}}, {2, {1, 4}}, {3, {1, 3}}, {4, {1, 3}}, {5, {1, 2}}}), 15},
        {"Bij de manches:", reeks({{1, {5, 5}}, {2, {5, 5}}, {3, {4, 5}}, {4, {4, 5}}, {5, {3, 5}}}), 16},
        {"Bij de slems:", reeks({{1, {6, 7}}, {2, {6, 7}}, {3, {6, 7}}, {4, {6, 7}}, {5, {6, 7}}}), 16},
    };
    for (int g = 0; g < 3; ++g) {
        if (g > 0) m += crlf;
        m += QString::fromLatin1(groepen[g].kop) + crlf + tab + QStringLiteral("Kleur") + tab + QStringLiteral("NZ") + tab +
             QStringLiteral("OW") + crlf;
        int nz = 0, ow = 0;
        for (const auto& [s, l] : groepen[g].contracten) {
            // Counts contracts, not boards: 4H played three times by NZ is one x and adds 1. A
            // contract held in both directions adds to both totals.
            const bool a = t.Richting[s][l][1] != 0, b = t.Richting[s][l][2] != 0;
            nz += a;
            ow += b;
            m += tab + CaCode(s, l) + tab + (a ? QStringLiteral("x") : QString()) + tab + (b ? QStringLiteral("x") : QString()) + crlf;
        }
        m += tab + tab + QString(groepen[g].streepjes, u'-') + crlf + tab + tab + QString::number(nz) + tab + QString::number(ow);
        // The last group gets no line end, so the text does not close with an empty line.
        if (g < 2) m += crlf;
    }
    return m;
}

}  // namespace contractanalyse
