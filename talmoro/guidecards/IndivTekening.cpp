/*
 * Builds and draws the guide card of one player of an individual session. The schema is first
 * flattened into one text record per round, then each record is read back by fixed character
 * positions into a SpelerRonde, and the card draws one row from each. Writer and reader must
 * therefore agree on the record layout, and the reader also looks in the schema table again to
 * find a table with the same boards. Drawing goes head, column bar, foot, rows, and in score-form
 * mode it also appends to a list in the shared state.
 */
#include "IndivTekening.h"

#include "Getallen.h"
#include "GidsbriefTekening.h"
#include "Naampassing.h"
#include "Paarnamen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen_Hulp.h"
#include "modZitDefaults.h"

namespace modIndivGids {

namespace {

const QString kIndArial = QStringLiteral("Arial");
const QString kIndSmal = QStringLiteral("Arial Narrow");

// The text in Arial when it fits `breedte`, else in Arial Narrow, cut until it fits.
void IndMidden(tlm::Tekenvlak& v, const modGidsbriefjes::KaartMaten& m, double x, int c, double y, const QString& t) {
    // Half of the space left in the column goes before the text: in a column 20 wide a text of 8
    // starts 6 from the left edge. The width is measured at the moment of drawing, so the font has
    // to be set before the call.
    v.tekst(x + m.kolomX[c] + (m.kolomX[c + 1] - m.kolomX[c] - v.tekstBreedte(t)) / 2, y, t);
}

}  // namespace

QStringList VulSpelerRondes(const talmoro::Staat& st, int speler) {
    QStringList uit;
    const auto& s = st.IndivSchemaTabel;
    const QString kop = QStringLiteral("01") + tlm::MetNullen(speler, 2);
    for (int a = 1; a <= s.rondes(); ++a) {
        const QString ronde = kop + u'R' + tlm::MetNullen(a, 2);
        QString rec;
        // The break below leaves only the seat loop; the isEmpty test is what stops the table
        // loop, so the lowest table that seats the player wins.
        for (int b = 1; b <= s.tafels() && rec.isEmpty(); ++b)
            for (int z = 1; z <= 4; ++z)
                if (s.waarde(a, b, z) == speler) {
                    rec = ronde + u'T' + tlm::MetNullen(b, 2) + u'_';
                    for (int k = 1; k <= 4; ++k) rec += tlm::MetNullen(s.waarde(a, b, k), 2);
                    // Group 1 becomes 'A' and group 3 becomes 'C'. A group of 0 would give '@',
                    // which the reader does not accept as a letter, so that row shows no boards.
                    rec += QChar(64 + s.waarde(a, b, 5));
                    break;
                }
        // Both forms keep the full 20 characters, so the reader's positions also hold for a round
        // without a seat.
        if (rec.isEmpty()) rec = ronde + (st.IndivVariant >= 1 ? QStringLiteral("T00_00000000A") : QStringLiteral("T00_00000000 "));
        uit << rec;
    }
    return uit;
}

// Positions in the record, counted from 0: round at 5, table at 8, the four seats at 11 to 18, the
// group letter at 19. This works only while every number takes exactly two characters. A record
// that is too short gives the default result, neither playing nor sitting out, which the card
// shows as a row with just its round number.
SpelerRonde LeesSpelerRonde(const talmoro::Staat& st, const QString& record, int speler, int spellenPerRonde) {
    SpelerRonde r;
    if (record.size() < 20) return r;
    r.ronde = tlm::GeheelDeel(tlm::Val(record.mid(5, 2)));
    const QString stoelen = record.mid(11, 8);
    if (stoelen == u"00000000") {
        // Without sit-out players in the schema the round is merely empty, so the card leaves out
        // "Rust".
        r.rust = st.IndivVariant >= 1;
        return r;
    }
    int stoel = 0;
    int n[5] = {0, 0, 0, 0, 0};
    for (int k = 1; k <= 4; ++k) {
        n[k] = tlm::GeheelDeel(tlm::Val(stoelen.mid((k - 1) * 2, 2)));
        // Seats count from 1, leaving 0 to mean not found; if a number stands in the record twice,
        // the first seat counts.
        if (n[k] == speler && stoel == 0) stoel = k;
    }
    if (stoel == 0) return r;
    r.speelt = true;
    r.tafel = tlm::GeheelDeel(tlm::Val(record.mid(8, 2)));
    static const char* richting[] = {"", "-N", "-Z", "-O", "-W"};
    r.richting = QString::fromLatin1(richting[stoel]);
    // Seats 1 and 2 play together, as do 3 and 4. For "09030601" player 1 has seat 4, so the
    // partner is seat 3, player 6, and the opponents are seats 1 and 2, players 9 and 3.
    const int partner[] = {0, 2, 1, 4, 3};
    r.partner = n[partner[stoel]];
    r.tegen1 = stoel <= 2 ? n[3] : n[1];
    r.tegen2 = stoel <= 2 ? n[4] : n[2];
    const QChar g = record.at(19);
    if (g >= u'A' && g <= u'Z') {
        const int groep = g.unicode() - 64;
        // With 3 boards per round, group 3 starts at (3 - 1) * 3 + 1 = 7 and the text becomes
        // "07-09".
        const int eerste = (groep - 1) * spellenPerRonde + 1;
        r.spellen = tlm::MetNullen(eerste, 2) + u'-' + tlm::MetNullen(eerste + spellenPerRonde - 1, 2);
        const auto& s = st.IndivSchemaTabel;
        // This reads the current schema by the round taken from the record, so the record must
        // come from that same schema. The loop stops at the first match, and 0 remains when no
        // other table has the group.
        for (int b = 1; b <= s.tafels() && r.leentafel == 0; ++b)
            if (b != r.tafel && s.waarde(r.ronde, b, 5) == groep) r.leentafel = b;
    }
    return r;
}

void TekenIndivBriefje(tlm::Tekenvlak& v, talmoro::Staat& st, const IndivOpties& o, const modGidsbriefjes::KaartMaten& m,
                       int lijn, int speler, double x, double y) {
    const QStringList rondes = VulSpelerRondes(st, speler);
    const double W = m.tekstBreedte;
    // The number of rows comes from the line, not from the number of records; rows beyond the last
    // record stay empty.
    const int R = modGidsbriefjes::LijnRondes(st, lijn);
    const double B = m.kopHoogte + R * m.regelHoogte;
    const QString letter = st.LijnTabel.waarde(lijn, 2).trimmed();
    v.zetKleur(Qt::black);
    v.zetLijndikte(0.2);

    // The session at the right of the head, the player and his name up to it: each the room
    // it needs, or what the other leaves (tlm::VerdeelBreedte); the date always whole.
    const tlm::Lettertype kopLetter{kIndArial, 12, true}, zitLetter{kIndSmal, 10};
    const QString titel = QStringLiteral("Speler ") + letter + QString::number(speler);
    const QString kopTekst =
        o.spelerNamen ? titel + QStringLiteral(":  ") + tlm::VolleNaam(Paarnamen::Spelers(st, lijn, speler).first) : titel;
    v.zetLettertype(zitLetter);
    // Left limit of the session text, and so the right limit for the name. Without a session text
    // the name may run to the card's edge.
    double kopEind = x + W;
    if (o.zitnaam) {
        const QString naam = modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel).trimmed();
        const QString datum = st.ZittingDatum.trimmed();
        const QString zit = naam + QStringLiteral("   ") + datum;
        // Index 1 is the session's share, following the order of the texts in the list. The 2
        // taken off the width is the gap that the name drawing below keeps as well.
        const double ruimte = tlm::VerdeelBreedte(v, {{kopTekst, kopLetter}, {zit, zitLetter}}, W - 2)[1];
        kopEind = TekenZittingInKop(v, x + W, ruimte, y + 0.5, naam, datum);
    }
    v.zetLettertype(kopLetter);
    if (o.spelerNamen) {
        const double na = v.tekst(x, y, titel + QStringLiteral(":  "));
        Paarnamen::TekenSpeler(v, na, kopEind - 2 - na, y, Paarnamen::Spelers(st, lijn, speler).first);
    } else {
        v.tekst(x, y, titel);
    }
    v.zetLettertype({kIndSmal, 10});
    // The grey bar goes down before the column titles, otherwise it would cover them.
    v.vulRechthoek(x, y + 5.8, W, 4.4, QColor(210, 210, 210));
    v.lijn(x, y + 5.8, x + W, y + 5.8);
    const int nr = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 12)));
    const QString kop = nr >= 0 && nr < st.SchemaIndex.size() ? st.SchemaIndex[nr] : QString();
    // Only what follows "##" is shown; without that mark, or with a number outside the index, the
    // name after "Schema: " stays empty.
    const qsizetype hekjes = kop.indexOf(QStringLiteral("##"));
    v.tekst(x + W, y + 5.8, QStringLiteral("Schema: ") + (hekjes < 0 ? QString() : kop.mid(hekjes + 2)), tlm::Uitlijning::Rechts);
    IndMidden(v, m, x, 1, y + 5.8, QStringLiteral("Ronde"));
    IndMidden(v, m, x, 2, y + 5.8, QStringLiteral("Tafel"));
    IndMidden(v, m, x, 3, y + 5.8, QStringLiteral("Tegen"));
    IndMidden(v, m, x, 4, y + 5.8, QStringLiteral("Spellen"));
    IndMidden(v, m, x, 5, y + 5.8, QStringLiteral("LeenTafel"));
    v.tekst(x + m.kolomX[6], y + 5.8, QStringLiteral("Partner"));
    v.tekst(x + m.kolomX[7], y + 5.8, QStringLiteral("Tegenspelers"));
    v.zetLijndikte(0.5);
    v.lijn(x, y + m.kopHoogte, x + W, y + m.kopHoogte);
    v.lijn(x, y + B, x + W, y + B);
    v.zetLijndikte(0.2);

    const double voet = y + B + (m.voetHoogte - v.tekstHoogte()) / 2;
    v.tekst(x, voet, QStringLiteral("Opm:"));
    const QString opm = lijn < st.GBopmLijnTeksten.size() ? st.GBopmLijnTeksten[lijn] : QString();
    TekenVoetregel(v, x + 10, x + W, voet, opm, QStringLiteral("Individuele drive   ") + st.ClubNaam);

    const int spr = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 6)));
    const QString sleutel = letter.right(1) + tlm::MetNullen(speler, 2);
    for (int i = 1; i <= R; ++i) {
        // Every round has its own record, so a round without data never takes another's row.
        const SpelerRonde r = i <= rondes.size() ? LeesSpelerRonde(st, rondes[i - 1], speler, spr) : SpelerRonde{};
        // The list is only added to here, so a caller that wants the entries of one run must empty
        // it first. Player 1 of line A borrowing from table 2 in round 2 gives "A01R0202".
        if (st.ScoreformulierModus == 1 && r.speelt)
            st.GBLeentafels << sleutel + u'R' + tlm::MetNullen(i, 2) + tlm::MetNullen(r.leentafel, 2);
        // Set again for every row and before the height is measured, since the vertical centring
        // depends on it.
        v.zetLettertype({kIndArial, 10});
        const double ty = y + m.kopHoogte + (i - 1) * m.regelHoogte + (m.regelHoogte - v.tekstHoogte()) / 2;
        IndMidden(v, m, x, 1, ty, QString::number(i));
        if (r.rust) {
            IndMidden(v, m, x, 2, ty, QStringLiteral("Rust"));
        } else if (r.speelt) {
            IndMidden(v, m, x, 2, ty, QString::number(r.tafel) + r.richting);
            IndMidden(v, m, x, 3, ty, QString::number(r.tegen1) + QStringLiteral("en") + QString::number(r.tegen2));
            IndMidden(v, m, x, 4, ty, r.spellen);
            if (r.leentafel > 0) IndMidden(v, m, x, 5, ty, QString::number(r.leentafel));
            // The number ends 4 past the column edge and the name starts at 5, so numbers of one
            // and two digits line up on the right.
            v.tekst(x + m.kolomX[6] + 4, ty, QString::number(r.partner), tlm::Uitlijning::Rechts);
            // Partner and opponents each within their column; both opponents always show.
            if (o.spelerNamen) {
                tlm::Naamdelen partner = Paarnamen::Spelers(st, lijn, r.partner).first;
                // A partner without a name is shown as a dash next to the number.
                if (partner.leeg()) partner.achternaam = QStringLiteral("-");
                Paarnamen::TekenSpeler(v, x + m.kolomX[6] + 5, m.kolomX[7] - m.kolomX[6] - 1.5 - 5, ty, partner);
            }
            if (o.tegNamen)
                Paarnamen::TekenPaarNaam(v, x + m.kolomX[7], m.kolomX[8] - m.kolomX[7] - 0.5, ty,
                                         Paarnamen::Spelers(st, lijn, r.tegen1).first,
                                         Paarnamen::Spelers(st, lijn, r.tegen2).first);
            v.zetLettertype({kIndArial, 10});
        }
        v.lijn(x, y + m.kopHoogte + i * m.regelHoogte, x + W, y + m.kopHoogte + i * m.regelHoogte);
    }
}

void TekenIndivKaarten(tlm::Tekenvlak& v, talmoro::Staat& st, const IndivOpties& o, const modGidsbriefjes::KaartMaten& m,
                       const std::vector<modGidsbriefjes::KaartPlaats>& plaatsen) {
    int blad = 1;
    v.zorgVoorPagina();
    for (const auto& p : plaatsen) {
        // Pages only go forward, so the places must be in rising sheet order; a sheet number that
        // is skipped leaves a blank page. For these cards the paar field of a place holds the
        // player number.
        for (; blad < p.blad; ++blad) v.nieuwePagina();
        TekenIndivBriefje(v, st, o, m, p.lijn, p.paar, m.margeLinks, p.y);
    }
}

}  // namespace modIndivGids
