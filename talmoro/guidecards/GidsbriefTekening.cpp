/*
 * Draws the pair guide cards in millimetres on a drawing surface. TekenKaarten walks the places
 * and turns the pages; for each place TekenBriefje lays out head, column band, foot and round rows
 * from one set of card measures. For each row BepaalPaarRonde takes the pair's table, opponent,
 * boards and borrowed table out of the round text, and a combination-table round then replaces
 * part of that. Session data comes from the shared Staat, to which score-form mode also adds
 * entries. Text widths follow the surface's current font, so the font is set before measuring as
 * well as before drawing.
 */
#include "GidsbriefTekening.h"

#include "Getallen.h"
#include "Naampassing.h"
#include "Paarnamen.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen_Hulp.h"
#include "modHaalSchemadata.h"
#include "modLocaties.h"
#include "modLogos.h"
#include "modZitDefaults.h"

namespace {

const QString kGbArial = QStringLiteral("Arial");
const QString kGbSmal = QStringLiteral("Arial Narrow");
constexpr double kGbDik = 0.5;   // the heavy lines under the heading band and above the foot
constexpr double kGbDun = 0.2;

// A pair number as it stands in a round text: two digits, or a blank and the digit.
QString GbTweeTekens(int n) { return n >= 10 ? QString::number(n) : QStringLiteral(" ") + QString::number(n); }

// The table whose entry holds pair `p2` ("NN" form) on the NS side (p2 + "-") or on the EW
// side ("-" + p2); 0 when it is in neither.
int GbTafelVan(const QString& e, const QString& p2, bool* nz) {
    // A table's entry is 8 characters, so table 2 starts at index 8: found there, (8 + 3) / 8 + 1
    // gives 2. The dash keeps the NS search off EW numbers, which are followed by a colon.
    const qsizetype p = e.indexOf(p2 + u'-');
    if (p >= 0) {
        if (nz) *nz = true;
        return 1 + static_cast<int>((p + 1 + 2) / 8);
    }
    // The dash before an EW number is the third character of its entry: for table 2 that is index
    // 10, and (10 + 1) / 8 + 1 gives 2.
    const qsizetype q = e.indexOf(u'-' + p2);
    if (q >= 0) {
        if (nz) *nz = false;
        return 1 + static_cast<int>((q + 1) / 8);
    }
    return 0;
}

// Text centred in card column c (from kolomX[c] to kolomX[c + 1]).
void GbMidden(tlm::Tekenvlak& v, const modGidsbriefjes::KaartMaten& m, double x, int c, double y, const QString& t) {
    const double b = v.tekstBreedte(t);
    v.tekst(x + m.kolomX[c] + (m.kolomX[c + 1] - m.kolomX[c] - b) / 2, y, t);
}

// Name of the line's movement: column 12 holds its number, and the name is what follows "##" in
// that SchemaIndex entry. Empty when the number is out of range or the mark is absent.
QString GbSchemaNaam(const talmoro::Staat& st, int lijn) {
    const int nr = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 12)));
    const QString kop = nr >= 0 && nr < st.SchemaIndex.size() ? st.SchemaIndex[nr] : QString();
    const qsizetype i = kop.indexOf(QStringLiteral("##"));
    return i < 0 ? QString() : kop.mid(i + 2);
}

}  // namespace

double TekenZittingInKop(tlm::Tekenvlak& v, double rechts, double ruimte, double y, const QString& titel,
                         const QString& datum) {
    const QString zit = titel.isEmpty() ? datum : titel + QStringLiteral("   ") + datum;
    // The small margin lets a text through whose room was computed from its own width and came out
    // a rounding error smaller.
    if (v.tekstBreedte(zit) <= ruimte + 1e-9) return v.tekst(rechts, y, zit, tlm::Uitlijning::Rechts) - v.tekstBreedte(zit);
    double links = rechts;
    if (!datum.isEmpty()) {
        v.tekst(rechts, y, datum, tlm::Uitlijning::Rechts);
        links -= v.tekstBreedte(datum);
    }
    const double gat = datum.isEmpty() ? 0.0 : v.tekstBreedte(QStringLiteral("   "));
    // What the date and the three blanks leave for the name: of 60 mm, with a date of 20 and a gap
    // of 3, the name gets 37. Without a date there is no gap to take off.
    const double rest = ruimte - (rechts - links) - gat;
    if (!titel.isEmpty() && rest > 5) {
        const auto plan = tlm::TekenPassend(v, links - gat - rest, rest, y, titel, {}, tlm::Uitlijning::Rechts);
        links -= gat + tlm::Breedte(v, plan);
    }
    return links;
}

void TekenVoetregel(tlm::Tekenvlak& v, double links, double rechts, double y, const QString& opm,
                    const QString& rechtsTekst) {
    double eind = rechts;
    const QString opmTekst = opm.trimmed().isEmpty() ? QString() : opm;
    if (!rechtsTekst.trimmed().isEmpty()) {
        // The remark is drawn bold, so it is measured bold here; the surface's own font stays as
        // it is until the remark is drawn.
        tlm::Lettertype vet = v.lettertype();
        vet.vet = true;
        const double ruimte =
            tlm::VerdeelBreedte(v, {{opmTekst, vet}, {rechtsTekst.trimmed(), v.lettertype()}}, rechts - links - 2)[1];
        const auto plan = tlm::TekenPassend(v, rechts - ruimte, ruimte, y, rechtsTekst.trimmed(), {}, tlm::Uitlijning::Rechts);
        // Counts from the text as fitted, not from its share, so the remark gets any room the
        // right-hand text left over, less the 2 mm between them.
        eind = rechts - tlm::Breedte(v, plan) - 2;
    }
    if (opmTekst.isEmpty()) return;
    v.zetVet(true);
    tlm::TekenPassend(v, links, eind - links, y, opm);
    v.zetVet(false);
}

std::vector<GidsLogo> LaadGidsLogos(const talmoro::Staat& st, const QStringList& records) {
    std::vector<GidsLogo> uit;
    for (const QString& rec : records) {
        const auto r = modLogos::LeesLogoRecord(rec);
        if (!r) continue;
        const QImage beeld = modLogos::LaadLogoAfbeelding(st, r->naam);
        if (beeld.isNull()) continue;
        const double mmPerPixel = modLogos::kTwipsPerPixel / modLogos::TwipsPerMM;
        // The scale is a percentage held within 1 to 100, so a logo is never enlarged and never
        // shrinks to nothing. It works on the size only; the position is taken unscaled.
        const double f = std::clamp(r->schaal, 1, 100) / 100.0;
        uit.push_back({beeld, r->links / modLogos::TwipsPerMM, r->boven / modLogos::TwipsPerMM,
                       beeld.width() * mmPerPixel * f, beeld.height() * mmPerPixel * f});
    }
    return uit;
}

// Example with 4 boards per round and entries " 1- 2:A| 3- 4:B|": pair 4 is found on the EW side
// of table 2, its opponent is 3, and letter B is group 2, so the boards are "05-08". A pair at no
// table gives the defaults back, with gevonden false.
PaarRonde BepaalPaarRonde(const QString& rondeTekst, int paar, int stilzit, int spellenPerRonde, int lijnRondes) {
    PaarRonde r;
    const QString e = rondeTekst.mid(7);
    r.tafel = GbTafelVan(e, GbTweeTekens(paar), &r.nz);
    if (r.tafel == 0) return r;
    r.gevonden = true;
    const QString cel = e.mid((r.tafel - 1) * 8, 8);
    r.tegen = tlm::GeheelDeel(tlm::Val((r.nz ? cel.mid(3, 2) : cel.left(2)).trimmed()));
    // An entry cut off before its board letter counts as a blank one, which also guarantees that
    // the index written below exists.
    const QChar g = cel.size() >= 7 ? cel[6] : QChar(u' ');
    if (g == u'@' || g == u' ' || g < u'A' || g > u'Z') return r;  // no boards, nothing to borrow
    const int groep = g.unicode() - 64;
    const int eerste = spellenPerRonde * (groep - 1) + 1;
    r.spellen = tlm::MetNullen(eerste, 2) + u'-' + tlm::MetNullen(eerste + spellenPerRonde - 1, 2);
    QString kopie = e;
    // Blanks the pair's own board letter, otherwise the search for another table with the same
    // letter could find the pair's own table. The first other match is the one used.
    kopie[(r.tafel - 1) * 8 + 6] = u' ';
    const qsizetype c = kopie.indexOf(g);
    if (c >= 0) r.leentafel = 1 + static_cast<int>((c + 1) / 8);
    const int stilzitTafel = stilzit > 0 ? GbTafelVan(kopie, GbTweeTekens(stilzit), nullptr) : 0;
    // The borrowed table is dropped when its number is above the line's round count and the
    // sit-out pair sits there. With 6 rounds, a match at table 7 holding that pair becomes 0; at
    // table 5 it stays.
    if (r.leentafel > lijnRondes && r.leentafel == stilzitTafel) r.leentafel = 0;
    return r;
}

void TekenBriefje(tlm::Tekenvlak& v, talmoro::Staat& st, const modGidsbriefjes::KaartOpties& o,
                  const modGidsbriefjes::KaartMaten& m, int lijn, int paar, double x, double y,
                  const std::vector<GidsLogo>& logos) {
    const double W = m.tekstBreedte, K = m.kopHoogte, R = m.regelHoogte, V = m.voetHoogte;
    const int rondes = modGidsbriefjes::LijnRondes(st, lijn);
    // Number of rows drawn, which fixes the foot too: 7 rounds with the last left out give 6 rows,
    // and B lies 6 row heights below T.
    const int n = std::max(0, rondes - (o.nietLaatsteRonde ? 1 : 0));
    const double T = y + K, B = T + n * R;
    const QString letter = st.LijnTabel.waarde(lijn, 2).trimmed().right(1);
    const bool vorm = st.ScoreformulierModus == 1;
    v.zetKleur(Qt::black);
    v.zetLijndikte(kGbDun);

    // 1-3. Head.
    if (o.metKader) v.rechthoek(x, y, W, K);
    // The head's line keeps clear of the logos that lie on it. Of the room left between them,
    // the pair and its names take the first part where they fit whole, else the widest; the
    // session the last part after it with room for it, or a share of the names' part: each
    // what it needs, or what the other leaves (tlm::VerdeelBreedte).
    const tlm::Lettertype kopLetter{o.a5 ? kGbSmal : kGbArial, 12, true}, zitLetter{kGbSmal, 10};
    // Must be set before kopOnder and kopNodig below, which are measured in this font.
    v.zetLettertype(kopLetter);
    const QString paarTitel = QStringLiteral("Paar ") + letter + QString::number(paar);
    const QString kopTekst = o.spelerNamen ? paarTitel + QStringLiteral(":  ") + Paarnamen::PaarNaam(st, lijn, paar) : paarTitel;
    const double kopOnder = y + v.tekstHoogte();
    struct Ruimte {
        double van, tot;
        double breedte() const { return tot - van; }
    };
    // Free stretches of the head's line, kept from left to right; the choice of the session's
    // place relies on that order. Score-form mode paints no logos, so there the line stays whole.
    std::vector<Ruimte> vrij{{x, x + W}};
    if (!vorm)
        for (const GidsLogo& l : logos) {
            // Logo heights are stored for a card at the top margin. With a margin of 10, a logo at
            // 12 lies at 102 on a card that starts at 100. The painting at the end uses the same
            // shift.
            const double boven = l.y + y - m.margeBoven;
            if (boven >= kopOnder || boven + l.hoogte <= y) continue;
            std::vector<Ruimte> rest;
            for (const Ruimte& r : vrij) {
                // Cuts the logo out with 1 mm clear on both sides: a stretch of 10 to 190 with a
                // logo from 80 to 110 becomes 10 to 79 and 111 to 190. A logo beside the stretch
                // leaves it whole.
                if (l.x - 1 > r.van) rest.push_back({r.van, std::min(r.tot, l.x - 1)});
                if (l.x + l.breedte + 1 < r.tot) rest.push_back({std::max(r.van, l.x + l.breedte + 1), r.tot});
            }
            vrij.clear();
            for (const Ruimte& r : rest)
                if (r.breedte() > 1) vrij.push_back(r);
        }
    // Logos may cover the whole line; the full width then comes back, so that there is always a
    // stretch to index.
    if (vrij.empty()) vrij.push_back({x, x + W});
    size_t naamDeel = 0;
    const double kopNodig = v.tekstBreedte(kopTekst) + 2;
    for (size_t i = 0; i < vrij.size(); ++i)
        if (vrij[i].breedte() > vrij[naamDeel].breedte()) naamDeel = i;
    // Overrules the widest stretch with the leftmost one that holds the heading whole, which
    // leaves later stretches free for the session.
    for (size_t i = 0; i < vrij.size(); ++i)
        if (vrij[i].breedte() >= kopNodig) {
            naamDeel = i;
            break;
        }
    const Ruimte naamRuimte = vrij[naamDeel];
    // Right limit for the names. It moves left only when the session shares their stretch, to the
    // left edge of what was really drawn.
    double kopEind = naamRuimte.tot;
    if (o.zitnaam) {
        // The date whole at the right, the session's name fitted before it.
        const QString titel = o.a5 ? QString() : modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel).trimmed();
        const QString datum = st.ZittingDatum.trimmed();
        const QString zit = titel + QStringLiteral("   ") + datum;
        const double zitNodig = v.tekstBreedte(zitLetter, zit);
        // The last part after the names' that has room for the session (25 mm at least, or
        // the whole of a shorter one); else it shares the names' part.
        Ruimte zitDeel = naamRuimte;
        for (size_t i = naamDeel + 1; i < vrij.size(); ++i)
            if (vrij[i].breedte() >= std::min(25.0, zitNodig)) zitDeel = vrij[i];
        // None after it: the widest part before the names' with that room (the heading left of
        // a logo), rather than a share of the names' own.
        if (zitDeel.van == naamRuimte.van && zitDeel.tot == naamRuimte.tot)
            for (size_t i = 0; i < naamDeel; ++i)
                if (vrij[i].breedte() >= std::min(25.0, zitNodig) &&
                    (zitDeel.van == naamRuimte.van || vrij[i].breedte() > zitDeel.breedte()))
                    zitDeel = vrij[i];
        const bool samen = zitDeel.tot == naamRuimte.tot && zitDeel.van == naamRuimte.van;
        const double ruimte = samen ? tlm::VerdeelBreedte(v, {{kopTekst, kopLetter}, {zit, zitLetter}}, naamRuimte.breedte() - 2)[1]
                                    : zitDeel.breedte();
        v.zetLettertype(zitLetter);
        const double links = TekenZittingInKop(v, zitDeel.tot, ruimte, y + 0.8, titel, datum);
        if (samen) kopEind = links;
    }
    // The session was drawn in its own smaller font, so the heading font is set again.
    v.zetLettertype(kopLetter);
    if (o.spelerNamen) {
        const double na = v.tekst(naamRuimte.van, y, paarTitel + QStringLiteral(":  "));
        Paarnamen::TekenPaarNaam(v, na, kopEind - 2 - na, y, st, lijn, paar);
    } else {
        tlm::TekenPassend(v, naamRuimte.van, kopEind - 2 - naamRuimte.van, y, paarTitel);
    }
    v.zetLettertype({kGbSmal, 10});
    // 4-6. Heading band and column headings.
    v.vulRechthoek(x, T - 4.4, W, 4.4, QColor(210, 210, 210));
    v.lijn(x, y + 5.8, x + W, y + 5.8);
    if (!o.a5) {
        const double loc = v.tekstBreedte(QStringLiteral("Speellocatie:"));
        if (o.schemanr) {
            const QString schema = QStringLiteral("Schema: ") + GbSchemaNaam(st, lijn);
            // Ends 10 mm left of the location heading, whose width was measured above in the same
            // font.
            v.tekst(x + W - loc - 10 - v.tekstBreedte(schema), T - 4.4, schema);
        }
        v.tekst(x + W, T - 4.4, QStringLiteral("Speellocatie:"), tlm::Uitlijning::Rechts);
    }
    GbMidden(v, m, x, 1, T - 4.4, QStringLiteral("Ronde"));
    GbMidden(v, m, x, 2, T - 4.4, QStringLiteral("Tafel"));
    GbMidden(v, m, x, 3, T - 4.4, QStringLiteral("Tegenpaar"));
    GbMidden(v, m, x, 4, T - 4.4, QStringLiteral("Spellen"));
    if (o.leentafel) GbMidden(v, m, x, 5, T - 4.4, QStringLiteral("LeenTafel"));
    v.tekst(x + m.kolomX[6], T - 4.4, QStringLiteral("Namen tegenstanders"));
    v.zetLijndikte(kGbDik);
    v.lijn(x, T, x + W, T);

    // 8. Foot.
    v.zetLijndikte(kGbDun);
    if (o.metKader) v.rechthoek(x, B, W, V);
    v.zetLijndikte(kGbDik);
    v.lijn(x, B, x + W, B);
    v.zetLijndikte(kGbDun);
    v.zetLettertype({kGbSmal, 10});
    const double voetY = B + (V - v.tekstHoogte()) / 2;
    v.tekst(x + m.kolomX[1], voetY, QStringLiteral("Opm:"));
    const QString opm = lijn < st.GBopmLijnTeksten.size() ? st.GBopmLijnTeksten[lijn] : QString();
    QString voetRechts;
    if (!o.a5 && o.clubnaam) voetRechts = st.ClubNaam;
    // The A5 head shows only the date, so the session's name goes in the foot there, in the place
    // the club name has on the wide card.
    if (o.a5 && o.zitnaam) voetRechts = modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel);
    TekenVoetregel(v, x + m.kolomX[2], x + W, voetY, opm, voetRechts);

    // 9-10. The rounds.
    const int spr = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 6)));
    const int lijnRondes = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 5)));
    const int stilzit = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 15)));
    // A movement that cannot be read was said by the reader (LeesStatus 1).
    static_cast<void>(modHaalSchemadata::LeesSchemaRondes(st, lijn, tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 12)))));
    // 0 means that the line has no combination table; meeting the sit-out pair is then a real
    // sit-out.
    const int ctLijn = lijn < static_cast<int>(st.CTLijnVerwijzing.size()) ? st.CTLijnVerwijzing[static_cast<size_t>(lijn)] : 0;
    const QString sleutel = letter + tlm::MetNullen(paar, 2);
    for (int r = 1; r <= n; ++r) {
        const QString tekst = r < st.SchemaRondes.size() ? st.SchemaRondes[r] : QString();
        PaarRonde pr = BepaalPaarRonde(tekst, paar, stilzit, spr, lijnRondes);
        // Added for every row, also when the pair is not found: pair 4 of line A in round 3,
        // borrowing from table 2, gives "A04R0302", and without a borrowed table the last digits
        // are 00.
        if (vorm) st.GBLeentafels << sleutel + u'R' + tlm::MetNullen(r, 2) + tlm::MetNullen(pr.leentafel, 2);
        const double rijTop = T + (r - 1) * R;
        v.zetLettertype({kGbArial, 10});
        const double ty = rijTop + (R - v.tekstHoogte()) / 2;
        GbMidden(v, m, x, 1, ty, QString::number(r));
        const QString bijzKop = sleutel + tlm::MetNullen(r, 2) + QStringLiteral("00");
        if (pr.gevonden && stilzit > 0 && pr.tegen == stilzit && ctLijn == 0) {
            v.tekst(x + m.kolomX[2], ty, QStringLiteral("- STILZIT -"));
            if (vorm) st.GBRondeBijzonderheden << bijzKop + QStringLiteral("01- STILZIT -#");
        } else if (pr.gevonden) {
            const bool combi = stilzit > 0 && pr.tegen == stilzit && ctLijn != 0;
            QString code;
            QString namen;
            QString label;
            int tegenLijn = 0, tegenPaar = 0;   // the opponents of a combination-table round
            if (combi) {
                const QString ct = ctLijn < st.CombiTafelLijnen.size() ? st.CombiTafelLijnen[ctLijn] : QString();
                const QString eigen = QString(QChar(64 + lijn));
                const QString d = ct.left(1) == eigen ? QStringLiteral("NZ") : ct.mid(1, 1) == eigen ? QStringLiteral("OW") : QString();
                const QString ctLetter = st.LijnTabel.waarde(ctLijn, 2).trimmed().right(1);
                label = QStringLiteral("CombiT-") + ctLetter + QStringLiteral("1-") + d;
                v.zetLettertype({kGbSmal, 10});
                v.tekst(x + m.kolomX[2] - 2, ty, label);
                const auto ctSpecs = [&](int rij, int veld) {
                    if (ctLijn < 0 || ctLijn >= static_cast<int>(st.CTspecsTabel.size())) return QString();
                    return st.CTspecsTabel[static_cast<size_t>(ctLijn)].waarde(rij, veld).trimmed();
                };
                // The boards come from the first row of the combination table, whatever the round,
                // and replace those of the movement: 25 and 28 give "25-28".
                pr.spellen = tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(ctSpecs(1, 9))), 2) + u'-' +
                             tlm::MetNullen(tlm::GeheelDeel64(tlm::Val(ctSpecs(1, 10))), 2);
                pr.leentafel = 0;
                if (o.tegNamen && !d.isEmpty()) {
                    const QString tl = d == u"NZ" ? ctSpecs(r, 4) : ctSpecs(r, 3);
                    const QString tn = d == u"NZ" ? ctSpecs(r, 6) : ctSpecs(r, 5);
                    code = tl + tn;
                    tegenLijn = tl.isEmpty() ? 0 : tl[0].toUpper().unicode() - 64;
                    tegenPaar = tlm::GeheelDeel(tlm::Val(tn));
                    namen = modZitDefaults::PaarNaam(st, tegenLijn, tegenPaar);
                }
            }
            // The location at the right end of the row, the opponents' names up to it.
            const QString loc = o.locatie && !combi
                                    ? modLocaties::LocatieRegel(st, letter.isEmpty() ? QChar(u' ') : letter[0], pr.tafel)
                                    : QString();
            v.zetLettertype({kGbSmal, 10});
            // Measured in the narrow font in which the location is drawn below, so the names end
            // 1.5 mm before its real left edge.
            const double locLinks = x + m.kolomX[8] - (loc.isEmpty() ? 0.0 : v.tekstBreedte(loc));
            if (o.tegNamen) {
                v.zetLettertype({o.a5 ? kGbSmal : kGbArial, 10});
                const double namenX = x + m.kolomX[6];
                const double ruimte = locLinks - 1.5 - namenX;
                if (combi) Paarnamen::TekenPaarNaam(v, namenX, ruimte, ty, st, tegenLijn, tegenPaar);
                else Paarnamen::TekenPaarNaam(v, namenX, ruimte, ty, st, lijn, pr.tegen);
            }
            v.zetLettertype({kGbSmal, 10});
            if (combi) {
                GbMidden(v, m, x, 3, ty, code);
            } else {
                GbMidden(v, m, x, 2, ty, QString::number(pr.tafel) + (pr.nz ? QStringLiteral("-NZ") : QStringLiteral("-OW")));
                GbMidden(v, m, x, 3, ty, QString::number(pr.tegen));
            }
            GbMidden(v, m, x, 4, ty, pr.spellen);
            if (o.leentafel && pr.leentafel > 0) GbMidden(v, m, x, 5, ty, QString::number(pr.leentafel));
            if (!loc.isEmpty()) v.tekst(x + m.kolomX[8], ty, loc, tlm::Uitlijning::Rechts);
            if (vorm && combi) {
                QString e = bijzKop + QStringLiteral("02") + label + u'#' + pr.spellen;
                // The code is padded to exactly 3 characters, "B4" to "B4 ", so the names behind
                // it start at a fixed distance from the boards.
                if (o.tegNamen) e += code.leftJustified(3, u' ').left(3) + namen;
                st.GBRondeBijzonderheden << e;
            }
        }
        v.zetLijndikte(kGbDun);
        v.lijn(x, rijTop + R, x + m.kolomX[8], rijTop + R);
    }

    // 11. Frame round the rows, and the logos.
    if (n < 1) return;
    if (o.metKader) v.rechthoek(x, T, W, B - T);
    if (vorm) return;
    for (const GidsLogo& l : logos) v.afbeelding(l.x, l.y + y - m.margeBoven, l.breedte, l.hoogte, l.beeld);
}

void TekenKaarten(tlm::Tekenvlak& v, talmoro::Staat& st, const modGidsbriefjes::KaartOpties& o,
                  const modGidsbriefjes::KaartMaten& m, const std::vector<modGidsbriefjes::KaartPlaats>& plaatsen,
                  const std::vector<GidsLogo>& logos) {
    int blad = 1;
    v.zorgVoorPagina();
    for (const auto& p : plaatsen) {
        // Only moves forward, so the places must come in ascending sheet order. Sheets 1 and 3
        // without a 2 would leave an empty page between them.
        for (; blad < p.blad; ++blad) v.nieuwePagina();
        TekenBriefje(v, st, o, m, p.lijn, p.paar, m.margeLinks, p.y, logos);
    }
}
