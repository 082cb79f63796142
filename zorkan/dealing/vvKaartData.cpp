/*
 * Turns compact texts about four card sets into the numbers of one active card type. VulKaartData
 * first loads the texts into the list and table of a KaartType; Initieer_GekozenKaartsoort then
 * copies one table row into Dimregels, lets NaarKXa split it into widths and sample points, adds
 * the sign boxes and has Haal_SymbPositie read the symbol line. Parsing works on copies, so the
 * table keeps its texts and a set can be chosen again.
 */
#include "vvKaartData.h"

#include "Getallen.h"
#include "Melding.h"
#include "Tekenvormen.h"

namespace {

// One table cell, with type as its row. Columns 2 to 14 are the ranks, 16 to 19 the suits and 21
// to 24 the letter offsets of those suits.
struct KaartDataCel {
    int type;
    int kolom;
    const char* tekst;
};

// A rank text is the letter width, a "~" and its points; a suit text is points alone. In a point
// the first "-" parts x from y, a second one is the sign of y, and a closing "#" marks it light.
// So in row 12, rank 2 has width 8.9 and first point (0.3, -2). Types 11 and 14 have no column 1
// here, because VulKaartData picks those lines by machine.
const KaartDataCel kKaartDataCellen[] = {
    {11, 2, "9~0.5--2.1|0.5--1.1|0.5-1.1|0.5-2.2|1.8-2.1|1.8--2.1|5.9--1.8|"},
    {11, 3, "9~8.6--1.7|8.6--0.6|8.6-1.6|8.6-2.5|5.4-1.1|3.5--2.7|"},
    {11, 4, "9~2.6--2.4|2.6--1.3|2.6--0|2.6-1.2|2.6-2.5|"},
    {11, 5, "9~8.6-1.9|8.6-0.8|8.6--0.7|8.6--1.5|5.5-2.3|3.7-0#|5-0#|4-2.7#|"},
    {11, 6, "9~0.4-0|5.8-0|5.7--0.8|8.8-0|3.5-2.2|6.5--2.2#|6.5--1.9#|6.5--1.6#|8--1.6|"},
    {11, 7, "9~8.7--1.8|8.7--0.9|8.7-1.2|8.7-2.3|3-0.1|2-0.3|"},
    {11, 8, "9~0.4-0|4.9-0|4.9--0.8|8.7-0|3-2.4|6.5--1.9|"},
    {11, 9, "9~0.6-0|3.7-0|3.8--0.7|8.9-0|5--2|3-2.2#|7--1.8|7-2.2|"},
    {11, 10, "9~3.3--2.3|3.3-0.8|0.5-2.5|6.5--2.3|6.5-0.8|8.8-2.5|"},
    {11, 11, "9~0.5-0|0.5--2.5#|8.9--2.4|8.9--0.6|8.8-2.5#|8.8-1.6#|"},
    {11, 12, "9~0.5-0|8.8-0|0.5--2.2|3.4-2.2|5--1.5|"},
    {11, 13, "9~0.5--2.5|0.5-2.5|8.7--2.5|8.7-2.5|"},
    {11, 14, "9~0.5--2.5|0.5-2.7|3.4--0.3|7-0.7|7--0.4|"},
    {11, 16, "0.4-0.3|2-2.5|3.1-2|3.9-1.4#|4.1-1.7#|5-0.9|"},
    {11, 17, "0.6-1#|1.6-0.75|1.6-1.75#|2.7-1.7|2.7-2.7#|4.1-1|5.1-1.4#|5.7-0|"},
    {11, 18, "1.6-1|1.6-2#|4.5-1.9|4.5-2.8#|5-1.2|"},
    {11, 19, "0.4-0.3|2.5-2|3.5-1.8|4.3-1.4|4.3-2.4#|5-0.8|"},
    {11, 21, "0.4"},
    {11, 22, "0.5"},
    {11, 23, "1.5"},
    {11, 24, "0.5"},
    {12, 1, "A=16 |B=9 |C=7 |D=4 |E0=1|E1=0.8|F=0|G1=8|G2=2|G3=4.5|G4=2.6|H=BnO|I=3|J=0|"},
    {12, 2, "8.9~0.3--2|0.3--1|0.3-0|0.3-1|0.3-2.4|"},
    {12, 3, "9~9--1.9|9--1|9-0|9-1|9-2|4.9-2.3#|2-0.5#|2-1#|2-0#|"},
    {12, 4, "9~2.9--2.3|2.9--1.5|2.9--1|2.9-0|2.9-1|2.9-2.1|"},
    {12, 5, "9~8.9--1.2|8.9--0.1|8.9-0.9|8.9-1.9|4.9-2.3|3.5-2.3#|"},
    {12, 6, "9~0.3-0|5.7-0|8.8-0|6.5--2.5#|"},
    {12, 7, "8.9~8.7--2.3|8.7--1.1|8.7-0|8.7-1.1|8.7-2.4|4.9-2.3#|2-0.5|"},
    {12, 8, "9~0.4-0|0.5-0.5|4.9-0|8.9-0|8.8-0.5|2.5-2.4|"},
    {12, 9, "8.9~0.4-0|3.5--0.3|8.7-0|2.5-2.4#|"},
    {12, 10, "9.1~3-2.4|3-0.8|3--2.2|6-2.4|6-0.8|6--2.2|"},
    {12, 11, "9.5~0.3-0|9.3--2.3|9.3--1.3|3--1.7|"},
    {12, 12, "9.1~0.5--2.1|1.8--1.1|2.5--0.7|0.25-2.2#|"},
    {12, 13, "9.1~0.3-2.7|0.3--2.1|8.9-2.7|8.9--2.1|3--0.7|"},
    {12, 14, "8.2~0.25-2.2|0.2--2.7|3.1-0|6-0.3|6--0.8|"},
    {12, 16, "3.2-0.75#|3.6-1.1#|2.4-0.7|2.4-1.6|"},
    {12, 17, "1.0-0.6|4.5-1.9#|4.7-1.5#|2.4-0.7|2.4-1.6|"},
    {12, 18, "4.5-1.9|4.7-1.5|2.4-0.7|2.4-1.6|"},
    {12, 19, "1.0-0.6#|4.5-1.9#|4.7-1.5#|2.4-1.6|3.2-0.75|3.6-1.1|"},
    {12, 21, "0.4"},
    {12, 22, "0.2"},
    {12, 23, "1.3"},
    {12, 24, "0.1"},
    {13, 1, "A=14.0 |B=7.6 |C=1 |D=0 |E0=1|E1=0.6|F=0|G1=9|G2=2|G3=4.5|G4=2.4|H=BnO|I=5|J=3|"},
    {13, 2, "7.5~0.4--1.9|0.4--1|0.4-0|0.4-1|0.4-1.9|"},
    {13, 3, "7.5~4-1.5#|7.1--1.7|7.1--0.5|7.1-0.5|7.1-1.8|2.5-0.2#|2.5--0.1#|2.5-0.7#|"},
    {13, 4, "7.5~2.4--2|2.4--1|2.4-0|2.4-1|2.4-2|"},
    {13, 5, "7.3~3-1.5#|4-1.5|7--1.6|7--0.5|7-0.5|7-1.5|5--1.6#|"},
    {13, 6, "7.4~0.3-0|4.6-0|7.1-0|2.3-1.4|2.3--1.7|5--1.5#|"},
    {13, 7, "7.4~0.5--0.5#|4-1.5#|7.1--1.8|7.1--0.5|7.1-0.5|7.1-1.8|"},
    {13, 8, "7.4~0.3-0|4-0|7.1-0|2.5-1.9|5--1.7|"},
    {13, 9, "7.5~0.3-0|3-0|7.1-0|2.5-1.9#|5-1.5|5--1.7|"},
    {13, 10, "7.6~0.4-2.6|7.3-2.6|0.4-1.5#|7.3-1.5#|4-0#|4--1.6#|"},
    {13, 11, "7.1~0.4-0|4-0|7-0|2.2-1.4|2.2-0.7#|2.2-0.3#|0.4--1.8#|7.1--1.8#|"},
    {13, 12, "7.1~0.5-2#|0.5--2#|2-0.8|2--0.4|7-2|7--2|7-0#|"},
    {13, 13, "7.1~0.5-2|0.5--2|0.5-0#|6.8-0#|6.8-2|6.8--2|"},
    {13, 14, "7.1~0.5-2|0.5--2|2.2-0.7|7-2#|7--2#|"},
    {13, 16, "0.4-0.4|0.4--0.4|2-2|2--2|3-0.7#|3.4-1.1#|4.3-0.3|"},
    {13, 17, "0.9-0.2|0.2-0.6#|1.2-1.5#|1.6-1.9#|1.8-1|2.4-1.8|3.8-1.3#|4.3-0.9#|"},
    {13, 18, "1.5-0.4|1.5--0.4|3.7-0.7|3.8-1.6|3.7--0.7|3.8--1.6|"},
    {13, 19, "0.4-0.4|0.8-0.8#|2.9-0.7|3.3-1.1|1.9-1.8|"},
    {13, 21, "0.5"},
    {13, 22, "0.5"},
    {13, 23, "1.8"},
    {13, 24, "0.5"},
    {14, 2, "9~0.5--2.1|0.5--1.1|0.5-1.1|0.5-2.2|1.8-2.1|1.8--2.1|5.9--1.8|"},
    {14, 3, "9~8.6--1.9|8.6--0.8|8.6-1.4|8.6-2.3|5.4-1.1|3.5--2.7|"},
    {14, 4, "9~2.6--2.5|2.6--1.4|2.6--0.1|2.6-1.1|2.6-2.4|"},
    {14, 5, "9~8.6-2.1|8.6-0.9|8.6--0.8|8.6--1.4|5.6-2.3|3.7-0#|5-0#|4-2.7#|"},
    {14, 6, "9~0.4-0|5.8-0|5.7--0.8|8.8-0|3.5-2.2|6.5--2.2#|6.5--1.9#|6.5--1.6#|8--1.6|"},
    {14, 7, "9~8.7--1.8|8.7--0.9|8.7-1.2|8.7-2.3|3-0.1|2-0.3|"},
    {14, 8, "9~0.4-0|4.9-0|4.9--0.8|8.7-0|3-2.4|6.5--1.9|"},
    {14, 9, "9~0.6-0|3.7-0|3.8--0.7|8.7-0|5--2|3-2.2#|7--1.8|7-2.2|"},
    {14, 10, "9~3.3--2.3|3.3-0.5|0.6-2.3|6.5--2.2|6.5-0.5|8.5-2.3|"},
    {14, 11, "9~0.5-0|0.5--2.5#|8.9--2.4|8.9--0.6|8.8-2.5#|8.8-1.6#|"},
    {14, 12, "9~0.5-0|8.8-0|0.5--2.2|3.4-2.2|5--1.5|"},
    {14, 13, "9~0.5--2.5|0.5-2.4|8.6--2.5|8.6-2.4|"},
    {14, 14, "9~0.5--2.5|0.5-2.6|2.7--0.3|7-0.6|7--0.4|"},
    {14, 16, "0.4-0.3|2-2.5|3.5-2|4.3-1.6#|5-0.9|"},
    {14, 17, "0.5-1.1#|1.6-1.85#|2.7-2.8#|4-2.6#|5-1.75#|6-1#|"},
    {14, 18, "1.6-0.5|1.6-2#|4.5-1.9|4.5-3.4#|5-1.2|"},
    {14, 19, "0.4-0.3|2.5-1.9|3.5-1.8|4.3-1.4|4.3-2.7#|"},
    {14, 21, "0.4"},
    {14, 22, "0.5"},
    {14, 23, "1.8"},
    {14, 24, "0.5"},
};

// The boxes of the signs as each set prints them (card units), sets 1 to 4: the suits
// Klaveren, Ruiten, Harten, Schoppen (length, half height), then the ranks 2 to 10, B, V, H, A
// (half height, middle above the symbol line).
struct KaartTekenvakken {
    // Index c is suit code 16 + c.
    float kleur[4][2];
    // Index r is rank r + 2, so 9 to 12 are B, V, H and A.
    float rang[13][2];
};
// Indexed by table row minus 11, so the order has to follow types 11 to 14.
const KaartTekenvakken kKaartTekenvakken[4] = {
    {{{6.3f, 2.8f}, {6.1f, 2.1f}, {5.8f, 2.6f}, {6.4f, 2.4f}},
     {{3.2f, 0.6f}, {3.2f, -0.2f}, {2.8f, 0.0f}, {2.5f, 0.3f}, {2.5f, 0.1f}, {2.4f, 0.2f}, {2.5f, 0.2f},
      {2.5f, 0.1f}, {3.3f, 0.6f}, {3.2f, 0.4f}, {3.2f, 0.3f}, {3.3f, -0.5f}, {3.0f, 0.1f}}},
    {{{5.2f, 2.0f}, {4.0f, 3.2f}, {4.9f, 3.2f}, {4.9f, 2.9f}},
     {{2.6f, 0.2f}, {2.79f, -0.5f}, {2.4f, -0.1f}, {2.6f, 0.5f}, {1.9f, 0.0f}, {3.1f, 0.4f}, {2.5f, 0.2f},
      {1.9f, -0.5f}, {3.1f, 0.6f}, {2.9f, 0.2f}, {2.4f, -0.6f}, {3.0f, 0.2f}, {2.8f, -0.3f}}},
    {{{4.75f, 2.55f}, {4.9f, 2.0f}, {4.2f, 3.5f}, {4.7f, 2.7f}},
     {{2.1f, -0.1f}, {2.16f, 0.0f}, {2.9f, -0.6f}, {2.3f, 0.0f}, {1.9f, -0.2f}, {3.1f, 0.4f}, {2.7f, -0.5f},
      {2.0f, -0.2f}, {3.1f, 0.2f}, {1.9f, 0.5f}, {2.5f, 0.1f}, {2.7f, -0.1f}, {2.4f, 0.0f}}},
    {{{5.8f, 2.9f}, {5.0f, 1.6f}, {5.3f, 3.1f}, {6.1f, 4.0f}},
     {{3.2f, 0.6f}, {3.2f, -0.2f}, {2.8f, -0.1f}, {2.5f, 0.3f}, {2.5f, 0.1f}, {2.4f, 0.2f}, {2.5f, 0.2f},
      {2.5f, 0.1f}, {3.2f, 0.5f}, {3.2f, 0.4f}, {3.2f, 0.3f}, {3.3f, -0.6f}, {3.0f, 0.1f}}},
};

// Differs from kKaartLijnL2 in J alone: -7 against -2.
const char* const kKaartLijnL1 = "A=17.1 |B=9 |C=3.5 |D=4.5 |E0=0|E1=2.3|F=0|G1=10|G2=2|G3=4.5|G4=2.4|H=BnO|I=5|J=-7|";
const char* const kKaartLijnL2 = "A=17.1 |B=9 |C=3.5 |D=4.5 |E0=0|E1=2.3|F=0|G1=10|G2=2|G3=4.5|G4=2.4|H=BnO|I=5|J=-2|";
const char* const kKaartLijnL3 = "A=17.1 |B=9 |C=6.5 |D=5.5 |E0=0|E1=3.0|F=0|G1=14|G2=2|G3=7|G4=2.4|H=BnO|I=5|J=-2|";

float kaartVal(const QString& t) { return static_cast<float>(tlm::Val(t)); }
int kaartInt(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

// Parses one sample list (points ended by "|") into list k of KXa.
void kaartLijstNaarKXa(zorkan::KaartType& kt, int k, QString s) {
    // Counts floats, two per point: point n fills entries 2n - 1 and 2n, and entry 0 stays unused.
    int j = 0;
    while (s.contains(QLatin1Char('|'))) {
        QString e = s.left(s.indexOf(QLatin1Char('|')));
        const int q = e.indexOf(QLatin1Char('-'));
        float m = 1;
        // Light is kept as the sign of x: "3.7-0#" is stored as -3.7 and 0. This needs an x above
        // 0, since a negated zero compares equal to zero.
        if (e.endsWith(QLatin1Char('#'))) {
            m = -1;
            e.chop(1);
        }
        // A list has room for 20 points in its 41 entries; a later point is consumed but not
        // stored.
        if (j + 2 <= 40) {
            kt.KXa[static_cast<size_t>(k)][static_cast<size_t>(j + 1)] = kaartVal(q < 0 ? e : e.left(q)) * m;
            kt.KXa[static_cast<size_t>(k)][static_cast<size_t>(j + 2)] = q < 0 ? 0.0f : kaartVal(e.mid(q + 1));
        }
        j += 2;
        s = s.mid(s.indexOf(QLatin1Char('|')) + 1);
    }
}

}  // namespace

namespace zorkan {

// Reads the width that NaarKXa left in Dimregels, so it belongs to the active set. Other ranks
// give 0.
float KaartType::letterBreedte(int rang) const {
    return rang >= 2 && rang <= 14 ? kaartVal(Dimregels[static_cast<size_t>(rang)]) : 0.0f;
}
// Codes 16 to 19 map to columns 21 to 24: in set 2, suit 18 reads column 23, "1.3".
float KaartType::letterOffset(int kleur) const {
    return kleur >= 16 && kleur <= 19 ? kaartVal(Dimregels[static_cast<size_t>(kleur + 5)]) : 0.0f;
}

QString KaartsoortKnopTekst(int set) {
    static const char* const knoppen[] = {"", "NBB-1501/1503", "NBB-duplimate (met barcode)", "Nederlands-1", "NBB-15011"};
    return set >= 1 && set <= 4 ? QString::fromLatin1(knoppen[set]) : QString();
}

}  // namespace zorkan

namespace vvKaartData {

// Replaces the list and table but not the active card type, so a set has to be chosen again before
// new texts take effect.
void VulKaartData(KaartType& kt, const QString& machineNaam) {
    kt.KaartsoortLijst = {};
    kt.KaartsoortTabel = {};
    // The third text is the set's row in KaartsoortTabel.
    const char* const lijst[4][3] = {{"NBB-1501/1503", "NBB-1503.jpg", "11"},
                                     {"NBB-1508 duplimate", "NBB-1508.jpg", "12"},
                                     {"Nederlands-1", "Nederlands-1.jpg", "13"},
                                     {"NBB-15011", "NBB-15011.jpg", "14"}};
    for (size_t s = 0; s < 4; ++s)
        for (size_t k = 0; k < 3; ++k) kt.KaartsoortLijst[s + 1][k] = QString::fromLatin1(lijst[s][k]);
    for (const KaartDataCel& c : kKaartDataCellen)
        kt.KaartsoortTabel[static_cast<size_t>(c.kolom)][static_cast<size_t>(c.type)] = QString::fromLatin1(c.tekst);
    const bool zkr102 = machineNaam == QLatin1String("ZKR102");  // with case
    // Without these two lines an empty symbol line would parse without complaint and leave
    // SymbPositie as it was.
    kt.KaartsoortTabel[1][11] = QString::fromLatin1(zkr102 ? kKaartLijnL1 : kKaartLijnL2);
    kt.KaartsoortTabel[1][14] = QString::fromLatin1(zkr102 ? kKaartLijnL1 : kKaartLijnL3);
}

// Works in place: each rank column keeps only its width, so a second call on the same Dimregels
// would stop at rank 2 for lack of a "~". On failure the columns already done stay parsed and the
// later lists stay zero.
int NaarKXa(KaartType& kt, tlm::Meldingen& m) {
    kt.KXa = {};
    for (int k = 2; k <= 25; ++k) {
        if (k == 15) continue;
        QString s = kt.Dimregels[static_cast<size_t>(k)];
        if (k <= 14) {
            // An empty text fails here too, which is how a row without data is noticed.
            const int p = s.indexOf(QLatin1Char('~'));
            if (p < 0) {
                m.waarschuwing(s + QStringLiteral("\r\nHet eerste getal in dimregel ") + QString::number(k) +
                               QStringLiteral(" klopt niet, of de dubbele punt ontbreekt!\r\n"));
                return 1;
            }
            kt.Dimregels[static_cast<size_t>(k)] = s.left(p);
            s = s.mid(p + 1);
        }
        // KXa ends at list 19; the offsets in columns 21 to 24 stay text for letterOffset.
        if (k < 20) kaartLijstNaarKXa(kt, k, s);
    }
    return 0;
}

// Fields whose key is not in the line keep their earlier values, as SymbPositie is not cleared
// first. The built-in lines name every field, so with them a new set replaces all of them.
bool Haal_SymbPositie(KaartType& kt, QString& regel) {
    zorkan::SymbPositieVelden& p = kt.SymbPositie;
    while (regel.contains(QLatin1Char('|'))) {
        const QString e = regel.left(regel.indexOf(QLatin1Char('|')));
        // An element ending in "?" is passed over: "A=16|A=17.1?|" leaves A at 16.
        if (!e.endsWith(QLatin1Char('?'))) {
            const int is = e.indexOf(QLatin1Char('='));
            if (is < 0) return false;
            // A key that matches no field is ignored without an error.
            const QString sleutel = e.left(is).trimmed().toUpper();
            // H is the one value that is not a number: "BnO" in any case gives 1, other text -1.
            const QString w = e.mid(is + 1).trimmed();
            if (sleutel == QLatin1String("A")) p.A = kaartVal(w);
            else if (sleutel == QLatin1String("B")) p.B = kaartVal(w);
            else if (sleutel == QLatin1String("C")) p.C = kaartVal(w);
            else if (sleutel == QLatin1String("D")) p.D = kaartVal(w);
            else if (sleutel == QLatin1String("E0")) p.E0 = kaartInt(w);
            else if (sleutel == QLatin1String("E1")) p.E1 = kaartVal(w);
            else if (sleutel == QLatin1String("F")) p.F = kaartVal(w);
            else if (sleutel == QLatin1String("G1")) p.G1 = kaartVal(w);
            else if (sleutel == QLatin1String("G2")) p.G2 = kaartVal(w);
            else if (sleutel == QLatin1String("G3")) p.G3 = kaartVal(w);
            else if (sleutel == QLatin1String("G4")) p.G4 = kaartVal(w);
            else if (sleutel == QLatin1String("H")) p.H = w.compare(QLatin1String("BnO"), Qt::CaseInsensitive) == 0 ? 1 : -1;
            else if (sleutel == QLatin1String("I")) {
                p.I = kaartInt(w);
                kt.Label45 = QStringLiteral("Poging(") + QString::number(p.I) + QStringLiteral("):");
            } else if (sleutel == QLatin1String("J")) p.J = kaartInt(w);
        }
        regel = regel.mid(regel.indexOf(QLatin1Char('|')) + 1);
    }
    return true;
}

// The order is fixed: NaarKXa has to cut the row before the boxes can take the widths. A number
// outside 1 to 4 returns 0 without a message, so a caller has to look at KaartsoortNr as well as
// the result.
int Initieer_GekozenKaartsoort(KaartType& kt, int nr, const QString& cameraPositie, tlm::Meldingen& m) {
    kt.KaartsoortNr = nr;
    kt.Dimregels = {};
    if (nr < 1 || nr > 4) {
        kt.KaartsoortNr = 0;
        return 0;
    }
    int rij = kaartInt(kt.KaartsoortLijst[static_cast<size_t>(nr)][2]);
    // A position other than "R" reads ten rows lower: set 1 goes from row 11 to row 1.
    // VulKaartData leaves those rows empty, so NaarKXa then stops with its message.
    if (cameraPositie != QLatin1String("R")) rij -= 10;
    if (rij < 1 || rij > 20) rij = 1;
    // Copied because NaarKXa shortens these texts.
    for (size_t c = 0; c < 26; ++c) kt.Dimregels[c] = kt.KaartsoortTabel[c][static_cast<size_t>(rij)];
    if (NaarKXa(kt, m) == 1) return 1;
    kt.Tekenvakken = {};
    if (rij >= 11 && rij <= 14) {
        const KaartTekenvakken& v = kKaartTekenvakken[rij - 11];
        // Suits lie centred on the symbol line, so their midden is 0. In set 2, suit 16 gets (5.2,
        // 2.0, 0) and rank 2 below gets (8.9, 2.6, 0.2).
        for (size_t c = 0; c < 4; ++c) kt.Tekenvakken[16 + c] = {v.kleur[c][0], v.kleur[c][1], 0};
        for (size_t r = 0; r < 13; ++r)
            kt.Tekenvakken[2 + r] = {kt.letterBreedte(static_cast<int>(r) + 2), v.rang[r][0], v.rang[r][1]};
    }
    // the outlines of the set's signs are read now, not at the first card
    zorkan::RangVorm(kt, 2);
    // Haal_SymbPositie consumes what it is given; the copy keeps Dimregels[1] whole.
    QString regel = kt.Dimregels[1];
    // A line with a broken element undoes the choice without a message, though the fields read
    // before that element keep their new values.
    if (!Haal_SymbPositie(kt, regel)) {
        kt.KaartsoortNr = 0;
        return 0;
    }
    // A reference width of 0 or less would make every lens magnification meaningless.
    if (kt.SymbPositie.A <= 0) {
        m.waarschuwing(QStringLiteral("De kaartsoort heeft geen geldige referentiebreedte (A = ") +
                       QString::number(static_cast<double>(kt.SymbPositie.A)) + QStringLiteral(").\r\nKies een andere kaartsoort."));
        kt.KaartsoortNr = 0;
        return 1;
    }
    return 0;
}

}  // namespace vvKaartData
