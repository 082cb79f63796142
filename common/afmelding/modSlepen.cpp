/*
 * Turns board positions in millimetres into rows and columns, decides whether a player may sit
 * there, and leaves the seating itself to modBord. A drop passes the session and row checks, then
 * the target from DropDoel, then the occupied checks; only then are labels placed and the board
 * updated through Bijwerken_RE. A double click is turned into such a drop, so both follow the same
 * rules. All state sits in BordStaat: lblN and the rows of BordTabel count from 1, columns 3 and 5
 * are the player places, 2 and 6 the auxiliary ones. Just a cell starting with "lbl" counts as a
 * seated player.
 */
#include "modSlepen.h"

#include "Melding.h"
#include "modBord.h"

#include <cmath>

namespace afmelding::modSlepen {

namespace {

// Positions are used from index 1 and must rise: the column searches below keep the last start
// that is not beyond x.
double SlK(const BordStaat& st, int i) { return st.KolomPosities[static_cast<size_t>(i)]; }

bool SlIsLabel(const QString& cel) { return cel.startsWith(QLatin1String("lbl")); }

// The label that stands on (regel, kolom) by the table, other than `behalve`.
bool SlBezet(const BordStaat& st, int regel, int kolom, int behalve) {
    // Typed text, "0" or a missing name does not occupy a place. `behalve` lets a player be
    // dropped again within his own cell.
    const QString& cel = st.BordTabel(regel, kolom);
    return SlIsLabel(cel) && LabelNummer(cel) != behalve;
}

// In absence-address mode a player who leaves his player place stays in the list struck
// through: "-" and the first 25 characters of his caption, trimmed.
void SlStreepDoor(BordStaat& st, int nummer) {
    // Must run before the label is moved or put back, because the row and column come from where
    // it stands now.
    const Naamlabel& l = st.lblN[static_cast<size_t>(nummer)];
    if (!l.opBord) return;
    const int regel = static_cast<int>(std::floor((l.boven) / st.RegelHoogte)) + 1;
    int kolom = 0;
    for (int i = 1; i <= 7; ++i)
        if (SlK(st, i) <= l.links) kolom = i;
    // Other columns get no mark. A caption "Speler4" padded with blanks leaves "-Speler4" in the
    // cell.
    if ((kolom == 3 || kolom == 5) && regel >= 1 && regel <= st.BordTabel.N())
        st.BordTabel(regel, kolom) = u'-' + l.tekst.left(25).trimmed();
}

}  // namespace

int DropDoel(const BordStaat& st, double x) {
    const double m = st.KolomMarge;
    // Both comparisons are strict and the limits shift by the margin. With column 3 starting at 39
    // and a margin of 0.2, x 39.1 still gives 2, 39.2 gives 0 and 39.3 gives 3.
    for (int c = 2; c <= 6; ++c)
        if (x > SlK(st, c) + m && x < SlK(st, c + 1) + m) return c;
    return 0;
}

long long PartnerSleutel(const QString& paarSleutels, long long sleutel) {
    const QString k = QString::number(sleutel);
    // The partner is cut out by length, not by searching for the separators, so both keys of a
    // pair need the same number of digits.
    const qsizetype n = k.size();
    QString partner;
    const qsizetype p = paarSleutels.indexOf(k + u'-');
    if (p >= 0) partner = paarSleutels.mid(p + n + 1, n);
    // Runs second and overwrites the first result. In "100005-100006#100007-100005#" key 100005
    // first finds 100006, then q = 20 and the six characters from 14 give 100007. With too few
    // characters before the dash the partner becomes empty, hence 0.
    const qsizetype q = paarSleutels.indexOf(u'-' + k);
    if (q >= 0) partner = q - n >= 0 ? paarSleutels.mid(q - n, n) : QString();
    // Keys of another width do not form a number: no partner.
    bool ok = false;
    const long long w = partner.toLongLong(&ok);
    return ok && w > 0 ? w : 0;
}

int PartnerLabel(BordStaat& st, int nummer) {
    const long long k = HaalIdUitTekst(st.lblN[static_cast<size_t>(nummer)].tekst);
    // Fills VastePaarSleutels for this player, so it has to come before the lookup.
    st.LeesVastePaarSleutels(k);
    const long long partner = PartnerSleutel(st.VastePaarSleutels, k);
    if (partner == 0) return 0;
    // Slot 0 is skipped because 0 means no label. A partner without a label on this board also
    // gives 0.
    for (size_t n = 1; n < st.lblN.size(); ++n)
        if (HaalIdUitTekst(st.lblN[n].tekst) == partner) return static_cast<int>(n);
    return 0;
}

bool DropOpBord(BordStaat& st, int nummer, double x, double y) {
    if (nummer <= 0 || nummer >= static_cast<int>(st.lblN.size()) || st.lblN[static_cast<size_t>(nummer)].tekst.isEmpty())
        return false;
    tlm::Meldingen& m = st.meldingen();
    // Column by its bare start, without the margin that DropDoel adds; it serves the two session
    // checks only.
    int kolom = 0;
    for (int i = 1; i <= 7; ++i)
        if (SlK(st, i) <= x) kolom = i;
    // Comes before the row check, so the message also appears for a drop below the last row.
    if (st.IsIndividueel == 1 && kolom != 3) {
        m.waarschuwing(QStringLiteral("Spelers alleen plaatsen in kolom 'Speler'"));
        return false;
    }
    // The absence address reorders no pairs: players go into the auxiliary columns only.
    if (st.AfmeldadresModus == 1 && (kolom == 3 || kolom == 5)) {
        m.waarschuwing(QStringLiteral("Spelers alleen plaatsen in de Hulpkolommen."));
        return false;
    }
    // With rows of 4.23 mm, y = 9 gives floor(2.13) + 1 = row 3. Outside the table the drop is
    // refused silently.
    const int regel = static_cast<int>(std::floor(y / st.RegelHoogte)) + 1;
    if (regel < 1 || regel > st.BordTabel.N()) return false;
    if (st.BordTabel(regel, 1).isEmpty()) {
        m.waarschuwing(QStringLiteral("Spelers kunnen niet op een loze regel geplaatst worden."));
        return false;
    }
    const int doel = DropDoel(st, x);
    if (doel == 0) return false;
    const QString bezet = QStringLiteral("Op deze regel ") + QString::number(regel) +
                          QStringLiteral(" moet Speler1 en/of Speler2 eerst verwijderd worden");
    // "+" may fill both player places, so neither may hold a label, not even the dropped one.
    if (doel == 4 && (SlIsLabel(st.BordTabel(regel, 3)) || SlIsLabel(st.BordTabel(regel, 5)))) {
        m.waarschuwing(bezet);
        return false;
    }
    // A place that holds another player takes no second one: the table could name only one.
    // In the absence address's help columns the player seated there covers his cell: a label
    // let go on him is simply not taken, without a message.
    if (doel != 4 && SlBezet(st, regel, doel, nummer)) {
        if (!(st.AfmeldadresModus == 1 && (doel == 2 || doel == 6))) m.waarschuwing(bezet);
        return false;
    }
    // The old place is marked first; after PlaatsLabel the label no longer stands there.
    if (st.AfmeldadresModus == 1) SlStreepDoor(st, nummer);
    modBord::PlaatsLabel(st, nummer, regel, doel == 4 ? 3 : doel);
    // The partner moves to Speler2 even when he is seated on another row, which he then leaves.
    // Without a partner the player stays on Speler1 and the drop still counts as done.
    if (doel == 4 && st.AfmeldadresModus == 0) {
        const int partner = PartnerLabel(st, nummer);
        if (partner > 0 && partner != nummer)
            modBord::PlaatsLabel(st, partner, regel, 5);
        else
            m.bericht(QStringLiteral("Geen partner te vinden!"));
    }
    if (st.ZoekenAan) modBord::ZoekenHerstellen(st);
    modBord::Bijwerken_RE(st);
    return true;
}

void DropOpBeschikbaar(BordStaat& st, int nummer) {
    if (nummer <= 0 || nummer >= static_cast<int>(st.lblN.size()) || st.lblN[static_cast<size_t>(nummer)].tekst.isEmpty()) return;
    if (st.AfmeldadresModus == 1) SlStreepDoor(st, nummer);
    modBord::ZetLabelTerug(st, nummer);
    modBord::Bijwerken_RE(st);
    if (st.ZoekenAan) modBord::ZoekenHerstellen(st);
}

// Uses the bare column starts. With the last start at 146.5, x = 146.4 gives 7 and 147 gives 9.
int GeselecteerdeKolom(const BordStaat& st, double x) {
    if (x < SlK(st, 1)) return 0;
    if (x >= SlK(st, 8)) return 9;
    int k = 0;
    for (int i = 1; i <= 8; ++i)
        if (SlK(st, i) <= x) k = i;
    return k;
}

// `y` is measured on the whole board, not within the view: scrolled to 100, y = 102 lies below 103
// and gives -1.
int ScrollRichting(double y, double waarde, double zichtHoogte, double bordHoogte, double maximum) {
    if (bordHoogte <= zichtHoogte) return 0;
    if (y > waarde + zichtHoogte - 5 && waarde < maximum) return 1;
    if (y < waarde + 3 && waarde > 0) return -1;
    return 0;
}

// A step is not shortened to fit: from 483 with maximum 488 the value stays 483.
double ScrollStap(double waarde, double maximum, int richting) {
    const double nieuw = waarde + 10.0 * richting;
    return (nieuw < 0 || nieuw > maximum) ? waarde : nieuw;
}

void VerwijderLijnspelers(BordStaat& st, const QString& letter) {
    if (letter.isEmpty()) return;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (st.BordTabel(r, 1).isEmpty() || !st.BordTabel(r, 1).startsWith(letter)) continue;
        for (int c : {3, 5}) {
            if (c == 5 && st.IsIndividueel == 1) continue;
            // The number is read before the cell is overwritten, so the player returns to the
            // available list. An absent pair's "0" is replaced too, while the auxiliary columns
            // stay as they are.
            const int n = LabelNummer(st.BordTabel(r, c));
            if (n > 0) modBord::ZetLabelTerug(st, n);
            st.BordTabel(r, c) = st.NaamOntbreekt;
        }
    }
    modBord::Bijwerken_RE(st);
}

void VulLijnspelers(BordStaat& st, const QString& letter) {
    if (letter.isEmpty()) return;
    // Runs on through all rows and never goes back, so no label is handed out twice.
    size_t volgende = 1;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (st.BordTabel(r, 1).isEmpty() || !st.BordTabel(r, 1).startsWith(letter)) continue;
        for (int c : {3, 5}) {
            if (c == 5 && st.IsIndividueel == 1) continue;
            // Any other content, such as typed text or a missing name, counts as empty and is
            // filled.
            if (SlIsLabel(st.BordTabel(r, c))) continue;
            while (volgende < st.lblN.size() && st.lblN[volgende].opBord) ++volgende;
            // When the free labels run out, the remaining places keep their content.
            if (volgende >= st.lblN.size()) continue;
            modBord::PlaatsLabel(st, static_cast<int>(volgende), r, c);
            ++volgende;
        }
    }
    modBord::Bijwerken_RE(st);
}

namespace {

bool SlHeeftLabel(const BordStaat& st, int regel, int kolom) {
    return regel >= 1 && regel <= st.BordTabel.N() && st.BordTabel(regel, kolom).startsWith(QLatin1String("lbl"));
}

// The bounds check lets callers ask about the row after the last one.
bool SlGenummerd(const BordStaat& st, int regel) {
    return regel >= 1 && regel <= st.BordTabel.N() && !st.BordTabel(regel, 1).isEmpty();
}

}  // namespace

// `w` changes only on success; a caller that wants the old frame gone must hide it first.
bool ToonWijzer(const BordStaat& st, Wijzer& w, int regel, int kolom) {
    if (!SlGenummerd(st, regel)) return false;
    if (kolom == 4) {
        if (st.IsIndividueel == 1 || SlHeeftLabel(st, regel, 3) || SlHeeftLabel(st, regel, 5)) return false;
    } else {
        const bool toegestaan = kolom == 3 || (kolom == 5 && st.IsIndividueel != 1);
        if (!toegestaan || SlHeeftLabel(st, regel, kolom)) return false;
    }
    w.regel = regel;
    w.kolom = kolom;
    return true;
}

QRectF WijzerVak(const BordStaat& st, const Wijzer& w) {
    if (!w.aan()) return {};
    const double top = (w.regel - 1) * st.RegelHoogte - 0.2, hoogte = st.RegelHoogte + 0.8;
    // Spans from Speler1 to the end of Speler2: 106.5 - 39 + 0.8 = 68.3 mm, against 32.8 mm for a
    // single place.
    if (w.kolom == 4) return {SlK(st, 3) + st.KolomMarge - 0.1, top, SlK(st, 6) - SlK(st, 3) + 0.8, hoogte};
    return {SlK(st, w.kolom) + st.KolomMarge - 0.1, top, SlK(st, 4) - SlK(st, 3) + 0.8, hoogte};
}

bool DubbelKlik(BordStaat& st, Wijzer& w, int nummer) {
    if (nummer <= 0 || nummer >= static_cast<int>(st.lblN.size()) || st.lblN[static_cast<size_t>(nummer)].opBord) return false;
    if (st.BordTabel.N() <= 0 || !w.aan()) return false;
    // The copy is needed because the pointer is cleared before the drop; after a refused drop it
    // stays hidden.
    const Wijzer was = w;
    // The seating goes as a drop in the middle of the marked place.
    const double y = (was.regel - 1) * st.RegelHoogte + st.RegelHoogte / 2;
    // Must land inside the column by DropDoel's limits: "+" between 71 and 74.5 gives 72.75,
    // column 3 gives 39 + 0.2 + 1 = 40.2.
    const double x = was.kolom == 4 ? (SlK(st, 4) + SlK(st, 5)) / 2 : SlK(st, was.kolom) + st.KolomMarge + 1;
    VerbergWijzer(w);
    if (!DropOpBord(st, nummer, x, y)) return false;
    const int n = st.BordTabel.N();
    if (st.IsIndividueel == 1) {
        ToonWijzer(st, w, was.regel + 1, was.kolom);
        return true;
    }
    // After Speler1 the pointer goes to Speler2 of the same row, or stays hidden when that place
    // is taken.
    if (was.kolom == 3) {
        if (was.regel < n - 1 && !SlHeeftLabel(st, was.regel, 5)) ToonWijzer(st, w, was.regel, 5);
        return true;
    }
    // The limit n - 1 leaves room to skip one blank row and still stay in the table: from row 2
    // with row 3 blank the pointer goes to row 4. If a player sits there, it stays hidden.
    if (was.regel < n - 1) {
        int regel = was.regel;
        if (!SlGenummerd(st, regel + 1)) ++regel;
        if (!SlHeeftLabel(st, regel + 1, 3) && !SlHeeftLabel(st, regel + 1, 5))
            ToonWijzer(st, w, regel + 1, was.kolom == 4 ? 4 : 3);
    }
    return true;
}

QString SpelerInfo(const BordStaat& st, int nummer) {
    if (nummer <= 0 || nummer >= static_cast<int>(st.lblN.size())) return QString();
    const QString& tekst = st.lblN[static_cast<size_t>(nummer)].tekst;
    QString info = QStringLiteral("    Spelergegevens:\r\nNaam:  ") + tekst.left(25) + QStringLiteral("\r\nSpelerID:  ") +
                   QString::number(HaalIdUitTekst(tekst)) + QStringLiteral("\r\n");
    // The group line appears only when the group is listed in lstB; otherwise the text ends after
    // the SpelerID.
    const QString groep = HaalNaamUitTekst(tekst);
    for (const QString& b : st.lstB) {
        if (b == groep) {
            info += QStringLiteral("LedenGroep:  ") + b + QStringLiteral("\r\n");
            break;
        }
    }
    return info;
}

}  // namespace afmelding::modSlepen
