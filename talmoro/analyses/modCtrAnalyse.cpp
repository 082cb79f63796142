/*
 * Reads a session's contract records, tallies them and draws the tally as a page with a bar chart;
 * it also builds the list from which a session is picked. LeesHandCtr turns the file into rows of
 * 13 fields, TelContracten counts those rows by field index into a Telling, and TekenAnalyse draws
 * from that Telling without going back to the records. On the list side HaalZittingen packs name,
 * padding and line count into one text, which LijnAantal, Zichtbaar and ZittingMap take apart
 * again, so they all depend on its exact layout. No state is kept between calls.
 */
#include "modCtrAnalyse.h"

#include "modZitData.h"

#include "Bestanden.h"
#include "Contractgrafiek.h"
#include "Getallen.h"
#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "ZittingScan.h"
#include "ContractLezer.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace modCtrAnalyse {

QString UitslagCode(int k) { return tlm::ResultaatCode(k).trimmed(); }

// Slot 0 is a filler, so that d indexes the array directly. A d outside 1 to 5 gives a null string
// instead of a read past the array.
QString Denominatie(int d) {
    static const char* const codes[] = {"", "K", "R", "H", "S", "SA"};
    return d >= 1 && d <= 5 ? QString::fromLatin1(codes[d]) : QString();
}

// Status and message are separate channels: a missing file gives 9 with an empty message, a file
// that is not whole gives 1 with the reason, and single unreadable records leave the status at 0
// but fill the message.
std::vector<QStringList> LeesHandCtr(const QString& map, const Keuze& keuze, int& status, QString* melding) {
    status = 0;
    if (melding) melding->clear();
    std::vector<QStringList> r;
    const QString pad = tlm::PadIn(map, QStringLiteral("Handctr.txt"));
    const auto inhoud = tlm::BestaatBestand(pad) ? tlm::LeesTekstBestand(pad) : std::nullopt;
    if (!inhoud) {
        status = 9;
        return r;
    }
    const QString kop = QStringLiteral("Fout bij het lezen van het contractenbestand '") +
                        QDir::toNativeSeparators(tlm::ZoekPad(pad)) + QStringLiteral("'\r\n\r\n");
    const talmoro::ContractBestand b = contractlezer::ParseerContracten(*inhoud);
    // A file that cannot be read whole is not counted in part.
    if (!b.heel()) {
        status = 1;
        if (melding) *melding = kop + contractlezer::OnvolledigReden(b);
        return r;
    }
    // 'A' is 65, so A becomes 1 and B becomes 2, the numbers the file uses for its lines. "Alle"
    // would also give 1, but the filter below tests for that word before it looks at this number.
    const int gekozen = keuze.lijn.isEmpty() ? 0 : keuze.lijn[0].toUpper().unicode() - 64;
    contractlezer::Weigering weigering;
    for (size_t i = 0; i < b.regels.size(); ++i) {
        const talmoro::ContractRegel c = b.regels[i];
        // A record whose line, table, round, pair or board is no number cannot be placed.
        bool getallen = true;
        // This check comes before the filters, so an unreadable record is reported whichever line
        // or declarer was chosen.
        for (const QString* g : {&c.Lijn, &c.Tafel, &c.Ronde, &c.NZ, &c.OW, &c.Spel})
            getallen = getallen && contractlezer::IsGeheelGetal(*g);
        if (!getallen) {
            weigering.onleesbaar(c);
            continue;
        }
        // The order fixes the indexes used from here on: 1 line, 7 declarer, 8 level, 9
        // denomination, 11 result. TelContracten relies on the same positions.
        QStringList f{c.Sleutel, c.Lijn, c.Tafel, c.Ronde, c.NZ, c.OW, c.Spel,
                      c.Leider, c.Niveau, c.Kleur, c.Doublering, c.Resultaat, c.Uitkomst};
        if (keuze.lijn != u"Alle" && tlm::GeheelDeel(tlm::Val(f[1])) != gekozen) continue;
        const QString& leider = f[7];
        // A record with an empty declarer matches none of the four letters and is kept whatever
        // the choice; that is how passed-out boards stay in the count.
        if ((leider == u"N" && !keuze.N) || (leider == u"O" && !keuze.O) || (leider == u"Z" && !keuze.Z) ||
            (leider == u"W" && !keuze.W))
            continue;
        // TelContracten compares with the codes of Denominatie, so a "3N" left as typed would
        // match no denomination and would count as a part score instead of a game.
        if (f[9] == u"N") f[9] = QStringLiteral("SA");   // typed for no trump
        r.push_back(std::move(f));
    }
    if (melding && weigering.aantal() > 0) *melding = kop + weigering.tekst();
    return r;
}

// Two tallies run side by side. The kind is counted for every record, so the entries of soort add
// up to n; the contract table takes a record only when denomination, level and result are all
// recognised, so its totals can add up to less.
Telling TelContracten(const std::vector<QStringList>& regels) {
    Telling t;
    t.n = static_cast<int>(regels.size());
    for (const QStringList& f : regels) {
        const QString& niveau = f[8];
        const QString& den = f[9];
        int d = 0;
        for (int i = 1; i <= 5; ++i)
            if (den == Denominatie(i)) d = i;
        // The level must be exactly one character from 1 to 7. Texts such as PAS or NG give 0,
        // which keeps them out of the contract table.
        const int l = niveau.size() == 1 && niveau[0] >= u'1' && niveau[0] <= u'7' ? niveau[0].unicode() - '0' : 0;
        if (d > 0 && l > 0) {
            // Column 14 goes up only together with a result column, so it equals the sum of
            // columns 1 to 13. A result of -7 matches no code and leaves both untouched.
            for (int k = 1; k <= 13; ++k) {
                if (f[11] != UitslagCode(k)) continue;
                ++t.contract[static_cast<size_t>(d)][static_cast<size_t>(l)][static_cast<size_t>(k)];
                ++t.contract[static_cast<size_t>(d)][static_cast<size_t>(l)][14];
            }
        }
        const QString c = niveau + den;
        // 4 is also the rest group: what no test below names stays here, such as 2H, 5H or an
        // arbitral ARBS.
        int soort = 4;
        if (niveau == u"7") soort = 1;
        else if (niveau == u"6") soort = 2;
        else if (c == u"5K" || c == u"5R" || c == u"4H" || c == u"4S" || c == u"3SA") soort = 3;
        else if (niveau == u"PAS") soort = 5;
        else if (niveau == u"NG") soort = 6;
        ++t.soort[static_cast<size_t>(soort)];
    }
    for (int d = 1; d <= 5; ++d)
        for (int l = 1; l <= 7; ++l) t.hoogste = std::max(t.hoogste, t.kol(d, l, 14));
    return t;
}

// A folder is listed only if the first eight items of its Zitdata.txt can be had; the third gives
// the date, the eighth the number of lines.
std::vector<Zitting> HaalZittingen(const talmoro::Staat& st, bool comps, bool losse, const std::function<void()>& beurt) {
    std::vector<Zitting> r;
    const QString ruimte(80, u' ');
    if (losse) {
        for (const QString& naam : analysescan::SubMappen(st.ZittingenMap)) {
            const auto kop = analysescan::EersteItems(
                tlm::PadIn(tlm::PadIn(st.ZittingenMap, naam), QStringLiteral("Zitdata.txt")), 8);
            if (kop)
                r.push_back({naam + ruimte + QString::number(tlm::GeheelDeel(tlm::Val((*kop)[7]))), false,
                             LeesZittingDatum((*kop)[2])});
            // An empty std::function throws when called, hence the test. Folders that were skipped
            // also get their turn.
            if (beurt) beurt();
        }
    }
    if (comps) {
        for (const analysescan::Competitie& c : analysescan::Competities(st.CompsMap, beurt)) {
            for (int ro = 1; ro <= c.rondes; ++ro) {
                for (int z = 1; z <= c.zittingen; ++z) {
                    const auto kop = analysescan::EersteItems(
                        tlm::PadIn(analysescan::CompZittingMap(st.CompsMap, c.naam, ro, z), QStringLiteral("Zitdata.txt")), 8);
                    if (!kop) continue;
                    // ZittingMap finds round, session and name back through "R-", "Z-" and the
                    // digits after them, so a change in this text must be made there too.
                    r.push_back({QStringLiteral("Comp   R-") + QString::number(ro) + QStringLiteral("   Z-") +
                                     QString::number(z) + QStringLiteral("   ") + c.naam + ruimte +
                                     QString::number(tlm::GeheelDeel(tlm::Val((*kop)[7]))),
                                 true, LeesZittingDatum((*kop)[2])});
                }
                if (beurt) beurt();
            }
        }
    }
    return r;
}

QDate LeesZittingDatum(const QString& tekst) { return modZitData::LeesZittingDatum(tekst); }

// Meant for display: with the padding and the line count gone, this text can no longer be given to
// LijnAantal or ZittingMap.
QString Zitting::lijstTekst() const {
    const QString zicht = Zichtbaar(tekst);
    return datum.isValid() ? zicht + QStringLiteral("   (") + datum.toString(QStringLiteral("dd-MM-yyyy")) + u')' : zicht;
}

void SorteerOpDatum(std::vector<Zitting>& zittingen) {
    std::stable_sort(zittingen.begin(), zittingen.end(), [](const Zitting& a, const Zitting& b) {
        // Dated sessions go before undated ones. Two undated ones compare as equal, and the stable
        // sort then leaves them in the order they came in.
        if (a.datum.isValid() != b.datum.isValid()) return a.datum.isValid();
        return a.datum > b.datum;
    });
}

// A count of one digit brings along a blank from the padding: " 2" gives 2, "12" gives 12.
int LijnAantal(const QString& itemTekst) { return tlm::GeheelDeel(tlm::Val(itemTekst.right(2))); }

// The three characters cover a count of two digits and one blank; trimming removes the rest of the
// padding. Pass the full item text: an already visible "Dinsdag" would come back as "Dins".
QString Zichtbaar(const QString& itemTekst) { return itemTekst.left(itemTekst.size() - 3).trimmed(); }

QString ZittingMap(const talmoro::Staat& st, const Zitting& z) {
    const QString zicht = Zichtbaar(z.tekst);
    if (!z.comp) return tlm::PadIn(st.ZittingenMap, zicht) + u'/';
    // "Comp   R-r   Z-z   competition"
    const qsizetype pr = zicht.indexOf(QStringLiteral("R-"));
    // The name stands last, so the first "R-" and the first "Z-" after it belong to the prefix,
    // even if the competition's name contains such letters. In "Comp   R-2   Z-4   Voorjaar" they
    // are found at 7 and 13.
    const qsizetype pz = zicht.indexOf(QStringLiteral("Z-"), pr);
    const int ronde = tlm::GeheelDeel(tlm::Val(zicht.mid(pr + 2, 2)));
    const int zitting = tlm::GeheelDeel(tlm::Val(zicht.mid(pz + 2, 2)));
    // Skips the digits of the session number, however many there are; what remains after trimming
    // is the competition's name.
    qsizetype na = pz + 2;
    while (na < zicht.size() && zicht[na].isDigit()) ++na;
    return analysescan::CompZittingMap(st.CompsMap, zicht.mid(na).trimmed(), ronde, zitting) + u'/';
}

namespace {

const QString kCaTahoma = QStringLiteral("DejaVu Sans");   // stands in for Tahoma

// Where the three legend fields stand on the chart, in mm.
constexpr double kCaLegendaLinks = 7.1, kCaLegendaRechts = 84.0, kCaLegendaOnder = 41.0 + 18.5;

// A number as the runtime prints it: a blank for the sign of a positive number.
QString caGetal(long long v) { return v < 0 ? QString::number(v) : u' ' + QString::number(v); }

}  // namespace

// The order of drawing matters, as later fills cover earlier ones: grey blocks, heading, axes,
// scale, bars and then the white legend fields with their texts. Sizes are in mm and y grows
// downwards.
void TekenAnalyse(tlm::Tekenvlak& v, const Telling& t, const Pagina& p) {
    const QColor grijs1(130, 130, 130), grijs2(180, 180, 180), grijs7(235, 235, 235);
    // y0 is the base line of the bars. The width holds 35 columns and four gaps of 2 between the
    // five blocks, hence the 8: a page 280 wide gives W = 266 and c = 258 / 35, about 7.37.
    const double H = p.H, y0 = H + 15, W = p.breedte - 14, c = (W - 8) / 35;
    // The middle of a column, with 2 extra for each block before it. At a width of 280, 1K stands
    // at about 9.7 and 4S at 192.6.
    const auto midden = [c](int d, int l) { return ((d - 1) * 7 + (l - 1)) * c + 6 + c / 2 + 2 * (d - 1); };

    for (int d = 1; d <= 5; ++d) v.vulRechthoek(midden(d, 1) - c / 2, 15, 7 * c, H + 8.5, grijs7);

    v.zetKleur(Qt::black);
    v.zetLettertype({kCaTahoma, 12, true});
    const QString titel = QStringLiteral("Overzicht van alle zitting-contracten met hun resultaten.");
    v.tekst(p.breedte / 2, 1, titel, tlm::Uitlijning::Midden);
    // Measured here because the width depends on the font set at this moment; the club name
    // further down needs this edge after the font has changed.
    const double titelLinks = (p.breedte - v.tekstBreedte(titel)) / 2;
    v.zetLettertype({kCaTahoma, 7});
    const QString uitleg =
        QStringLiteral("De grafiek-hoogten geven aan hoe vaak een contract en een resultaat voorkomt in deze zitting.");
    v.tekst(p.breedte / 2, 6, uitleg, tlm::Uitlijning::Midden);
    const double uitlegLinks = (p.breedte - v.tekstBreedte(uitleg)) / 2;
    v.zetLettertype({kCaTahoma, 9, true});
    const QString lijnen = p.eenLijn ? QStringLiteral("De getoonde gegevens zijn voor lijn ") + p.lijn
                                     : QStringLiteral("De getoonde gegevens zijn voor alle lijnen samen.");
    v.tekst(p.breedte / 2, 10.5, lijnen, tlm::Uitlijning::Midden);
    const double lijnenLinks = (p.breedte - v.tekstBreedte(lijnen)) / 2;
    // The club and the session at the left keep clear of the centred lines: the club on up
    // to two lines left of the title and its explanation, the session on one line left of
    // the line text, each smaller and then cut with the mark where they must.
    v.zetLettertype({kCaTahoma, 8});
    tlm::Passing twee;
    twee.regels = 2;
    twee.hoogte = 10.3 - 2.3;
    tlm::TekenPassend(v, 6, std::min(titelLinks, uitlegLinks) - 7, 2.3, p.clubNaam, twee);
    v.zetLettertype({kCaTahoma, 8, true});
    v.zetKleur(QColor(0, 0, 255));
    QString zitting = p.zitting.trimmed();
    if (zitting.startsWith(QStringLiteral("Comp"))) zitting = zitting.mid(4).trimmed();
    tlm::TekenPassend(v, 6, lijnenLinks - 7, 10.7, zitting);
    v.zetKleur(Qt::black);

    // n counts records, not contracts. A session with nothing but passed-out boards goes on to the
    // chart and gets empty columns.
    if (t.n == 0) {
        v.zetLettertype({kCaTahoma, 12, true});
        v.tekst(30, 50, QStringLiteral("Deze lijn heeft nog geen contracten!"));
        return;
    }

    v.zetKleur(grijs1);
    v.lijn(6, y0, W + 6, y0);
    const tlm::Kaartkleur kleuren[] = {tlm::Kaartkleur::Klaveren, tlm::Kaartkleur::Ruiten, tlm::Kaartkleur::Harten,
                                       tlm::Kaartkleur::Schoppen};
    for (int d = 1; d <= 5; ++d) {
        for (int l = 1; l <= 7; ++l) {
            const double x = midden(d, l);
            v.zetKleur(Qt::black);
            v.zetLettertype({QStringLiteral("Arial"), 10, true});
            v.tekst(x, y0 + 0.4, QString::number(l), tlm::Uitlijning::Midden);
            v.zetKleur(grijs2);
            v.lijn(x, y0, x, y0 + 1);
            v.zetKleur(Qt::black);
            v.zetLettertype({kCaTahoma, 10});
            if (d <= 4)
                v.kaartkleur(x, y0 + 4.1, kleuren[d - 1], tlm::Uitlijning::Midden);
            else
                v.tekst(x, y0 + 3.8, QStringLiteral("SA"), tlm::Uitlijning::Midden);
        }
    }

    // The scale: m lines of s records, the top of the chart at m * s.
    v.zetLettertype({kCaTahoma, 8});
    const int s = tlm::GrafiekStap(H);
    // q is the number of records per mm, so a bar of n records is n / q high and a larger q makes
    // lower bars.
    double q = tlm::GrafiekSchaal(t.hoogste, s, H);
    // The legend fields stand over the first columns (x 7.1 to 84, down to y 59.5): the
    // scale is taken so much finer that the bars there, with their totals, stay below them.
    {
        v.zetLettertype({kCaTahoma, 6});
        // The room between the base line and the legends, less the total printed above a bar. It
        // is measured in size 6 because the bars are drawn in that size; size 8 is then restored
        // for the scale.
        const double ruimte = y0 - kCaLegendaOnder - 0.5 - v.tekstHoogte();
        v.zetLettertype({kCaTahoma, 8});
        // On a low chart little or no room is left. Without this test the division below could
        // flatten the bars, or work with zero or a negative number.
        if (ruimte > 10)
            for (int d = 1; d <= 5; ++d)
                for (int l = 1; l <= 7; ++l) {
                    const double x = midden(d, l);
                    if (x + 6 < kCaLegendaLinks || x - 2 > kCaLegendaRechts) continue;
                    q = std::max(q, t.kol(d, l, 14) / ruimte);
                }
    }
    // The integer division puts the last line one step above the highest full step: a highest bar
    // of 3 with step 10 gives one line at 10, a bar of 30 gives lines up to 40.
    for (int w = s; w <= (t.hoogste / s + 1) * s; w += s) {
        const double y = y0 - w / q;
        v.zetKleur(grijs2);
        v.lijn(6, y, 6 + W, y);
        v.zetKleur(Qt::black);
        // The scale on both sides of the chart, each number clear of its axis and on the paper.
        v.tekst(6 - 0.5, y - v.tekstHoogte() / 2, QString::number(w), tlm::Uitlijning::Rechts);
        v.tekst(W + 6 + 0.5, y - v.tekstHoogte() / 2, caGetal(w));
    }
    v.zetKleur(grijs2);
    v.lijn(6, y0, 6, y0 - H);
    v.lijn(W + 6, y0, W + 6, y0 - H);

    v.zetLettertype({kCaTahoma, 6});
    for (int d = 1; d <= 5; ++d)
        for (int l = 1; l <= 7; ++l)
            if (t.kol(d, l, 14) > 0) tlm::TekenContractStaaf(v, midden(d, l), y0, q, t.contract[static_cast<size_t>(d)][static_cast<size_t>(l)], c);

    // The legend fields, above the bars under them.
    std::array<int, 14> uitslagTotaal{};
    std::array<int, 6> kleurTotaal{};
    for (int d = 1; d <= 5; ++d)
        for (int l = 1; l <= 7; ++l) {
            for (int k = 1; k <= 13; ++k) uitslagTotaal[static_cast<size_t>(k)] += t.kol(d, l, k);
            kleurTotaal[static_cast<size_t>(d)] += t.kol(d, l, 14);
        }
    // The legends in the narrower sans serif, so that the counts keep clear of the texts.
    v.zetLettertype({QStringLiteral("Arial"), 7});
    const double r7 = v.tekstHoogte();
    v.vulRechthoek(7.2, 16.2, 38, 21.5, Qt::white);
    const char* const upDown[] = {"Aantal keer 3 upslagen", "Aantal keer 2 upslagen", "Aantal keer 1 upslag",
                                  "Aantal keer Contract",   "Aantal keer 1 downslag", "Aantal keer 2 downslagen",
                                  "Aantal keer 3 downslagen"};
    for (int i = 0; i < 7; ++i) {
        const double y = 16.8 + i * r7;
        v.tekst(8.2, y, QString::fromLatin1(upDown[i]));
        // 10 - i runs from column 10 (+3) through 7 (made) to 4 (-3). Results further from the
        // contract are not shown, so the seven counts can add up to less than the number of
        // contracts.
        v.tekst(37.2, y, QStringLiteral(": ") + QString::number(uitslagTotaal[static_cast<size_t>(10 - i)]) + u'x');
    }

    v.vulRechthoek(49, 16.2, 35, 21.5, Qt::white);
    int som = 0;
    for (int d = 1; d <= 5; ++d) som += kleurTotaal[static_cast<size_t>(d)];
    v.tekst(50, 16.8, QStringLiteral("Aantal contracten: ") + QString::number(som));
    v.tekst(50, 16.8 + r7, QStringLiteral("waarvan:"));
    const char* const kleurNamen[] = {"", "in Klaveren", "in Ruiten", "in Harten", "in Schoppen", "in Sans"};
    for (int d = 1; d <= 5; ++d) {
        const double y = 16.8 + (d + 1) * r7;
        const int kt = kleurTotaal[static_cast<size_t>(d)];
        v.tekst(50, y, QString::fromLatin1(kleurNamen[d]));
        v.tekst(66, y, QStringLiteral(": ") + QString::number(kt) + u'x');
        // som is 0 when every record was passed out or otherwise outside the contract table, and
        // there is then nothing to divide by. Shares are rounded one by one: three equal ones show
        // 33% each.
        if (som > 0) v.tekst(75, y, u'=' + QString::number(std::lround(kt * 100.0 / som)) + u'%');
    }

    // The box ends at 41 + 18.5 = 59.5. This edge, its left side 7.1 and the right side 49 + 35 =
    // 84 of the box above recur in the kCaLegenda constants; move them together, or bars may slip
    // behind the legends.
    v.vulRechthoek(7.1, 41, 38, 18.5, Qt::white);
    const char* const soorten[] = {"",          "Aantal Grootslems:", "Aantal Kleinslems:", "Aantal Manches:",
                                   "Aantal Deelscores:", "Aantal PAS:", "Aantal Niet Gesp:"};
    int alle = 0;
    // These shares are taken over all kinds, passed out and not played included, while the shares
    // per denomination use contracts alone. Three games and one PAS give 75% here.
    for (int k = 1; k <= 6; ++k) alle += t.soort[static_cast<size_t>(k)];
    for (int k = 1; k <= 6; ++k) {
        const double y = 41.6 + (k - 1) * r7;
        const int n = t.soort[static_cast<size_t>(k)];
        v.tekst(8.1, y, QString::fromLatin1(soorten[k]));
        v.tekst(30.1, y, caGetal(n));
        if (alle > 0) v.tekst(38.1, y, QString::number(std::lround(n * 100.0 / alle)) + u'%');
    }
}

}  // namespace modCtrAnalyse
