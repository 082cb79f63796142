/*
 * Keeps the table of pairs and the name labels of a BordStaat in step: a seated player is a cell
 * in column 2, 3, 5 or 6 holding "lbl" plus a label number, and that label carries the matching
 * position on the screen. ToonDim goes from cells to positions, Bijwerken_RE from positions back
 * to cells. Operations that add or remove rows often close with NaWijziging, which numbers,
 * redraws and then checks. Rows and labels count from 1; element 0 of both vectors is a
 * placeholder that must stay. Operations share their input and outcome through the state:
 * GekozenRegel is the row to work on, FoutVlag and FoutGezien report back.
 */
#include "modBord.h"

#include "Getallen.h"
#include "Melding.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace afmelding::modBord {

namespace {

int Geheel(const QString& s) { return tlm::RondGeheel(tlm::Val(s)); }

// "ti" in the first cell speaks for the whole table. The renumbering and the list of lines skip
// such a table; PaarNrsREupdaten would otherwise turn "ti" into "t1".
bool TiModus(const BordStaat& st) {
    return st.BordTabel.N() >= 1 && st.BordTabel(1, 1).compare(QStringLiteral("ti"), Qt::CaseInsensitive) == 0;
}

// Other contents of a player cell, such as "0", NaamOntbreekt or a guest's name, are plain text
// and own no label.
bool IsLabel(const QString& cel) { return cel.startsWith(QStringLiteral("lbl")); }

// Writes each row's number into column 7.
void Nummer(BordStaat& st) {
    // The number is stored text, so it is stale after each insert or erase until this has run
    // again.
    for (int r = 1; r <= st.BordTabel.N(); ++r) st.BordTabel(r, 7) = QString::number(r);
}

// The common end of every change: redraw (model part) and check.
void NaWijziging(BordStaat& st, bool hernummer) {
    Nummer(st);
    // Uitbreiden and LijnVerwijderen pass false: they add or remove a block with its own
    // numbering, and the other lines keep theirs.
    if (hernummer) PaarNrsREupdaten(st);
    // ToonDim empties Markeringen, so the check has to follow it; the other way round its marks
    // would be lost.
    ToonDim(st);
    FoutControle(st);
}

// Inserts row `rij` before row `voor` (1 .. N + 1).
void VoegRijIn(BordStaat& st, int voor, const BordRij& rij) {
    // N + 1 appends after the last row. A row of 0 or less becomes 1, which keeps the placeholder
    // at index 0 in front.
    voor = std::clamp(voor, 1, st.BordTabel.N() + 1);
    st.BordTabel.rijen.insert(st.BordTabel.rijen.begin() + voor, rij);
}

}  // namespace

// Row 1 lies at BordBoven itself: with a RegelHoogte of 20 and a BordBoven of 100, row 3 lies at 2
// * 20 + 100 = 140. Bijwerken_RE computes the inverse, so the two must change together.
double SlotBoven(const BordStaat& st, int regel) { return (regel - 1) * st.RegelHoogte + st.BordBoven; }
double SlotLinks(const BordStaat& st, int kolom) {
    return st.KolomMarge + st.KolomPosities[static_cast<size_t>(std::clamp(kolom, 1, 8))] + st.BeschikbaarLinks;
}

// ---------------------------------------------------------------- labels

void Maak_Naamlabels(BordStaat& st) {
    // The placeholder makes a label's number equal to its index, and leaves 0 free to mean no
    // label.
    st.lblN.assign(1, Naamlabel{});
    for (int i = 0; i < st.lstHulp.size(); ++i) {
        const QString& e = st.lstHulp[i];
        const int n = i + 1;
        const int m = e.indexOf(QStringLiteral("#n#"));
        Naamlabel l;
        // The third entry "02#n#Jan" gives the text "Jan #3#3" and group 2. Without "#n#" the
        // whole entry is the text; when the first two characters are no number the group is 0.
        l.tekst = (m >= 0 ? e.mid(m + 3) : e) + QStringLiteral(" #3#") + QString::number(n);
        l.groep = e.left(2).toInt();
        st.lblN.push_back(l);
    }
    LabelsTerugNaarP2(st);
}

namespace {

// The home place follows from the label's own number, so the places of seated labels stay open as
// gaps until SchikBeschikbaar closes them. The number is not checked here; the callers keep it in
// range.
void LabelNaarHuis(BordStaat& st, int n) {
    Naamlabel& l = st.lblN[static_cast<size_t>(n)];
    l.opBord = false;
    l.links = st.BeschikbaarLinks;
    l.boven = (n - 1) * st.RegelHoogte + st.BordBoven;
}

}  // namespace

void SchikBeschikbaar(BordStaat& st) {
    // The absence address's list keeps every label at its own place: its group strips and
    // initials stand beside those places. A name search places what it found itself.
    if (st.AfmeldadresModus == 1 || st.ZoekenAan) return;
    // Counts only labels that are off the board: with label 2 of four seated, labels 1, 3 and 4
    // get places 0, 1 and 2.
    int plaats = 0;
    for (Naamlabel& l : st.lblN) {
        // The address comparison skips the placeholder, which would otherwise take the first
        // place.
        if (&l == &st.lblN.front() || l.opBord) continue;
        l.links = st.BeschikbaarLinks;
        l.boven = plaats * st.RegelHoogte + st.BordBoven;
        ++plaats;
    }
}

void ZetLabelTerug(BordStaat& st, int n) {
    // A number outside the list is ignored, which lets LijnVerwijderen pass on the number of a
    // cell without looking first whether it holds a label.
    if (n <= 0 || n >= static_cast<int>(st.lblN.size())) return;
    LabelNaarHuis(st, n);
    SchikBeschikbaar(st);
}

// Leaves the table alone: a label whose cell still names it is put back on the board by the next
// ToonDim.
void LabelsTerugNaarP2(BordStaat& st) {
    for (int n = 1; n < static_cast<int>(st.lblN.size()); ++n) LabelNaarHuis(st, n);
    SchikBeschikbaar(st);
}

// Sets the label's position and flag, not the cell; Bijwerken_RE turns the position into a cell.
// On false the label is unchanged.
bool PlaatsLabel(BordStaat& st, int n, int regel, int kolom) {
    if (n <= 0 || n >= static_cast<int>(st.lblN.size())) return false;
    if (kolom != 2 && kolom != 3 && kolom != 5 && kolom != 6) return false;
    if (regel < 1 || regel > st.BordTabel.N()) return false;
    Naamlabel& l = st.lblN[static_cast<size_t>(n)];
    l.opBord = true;
    l.boven = SlotBoven(st, regel);
    l.links = SlotLinks(st, kolom);
    return true;
}

// ---------------------------------------------------------------- table

void Bijwerken_RE(BordStaat& st) {
    if (st.BordTabel.N() == 0) return;
    // The lowest-numbered label on each slot, found by position alone.
    QHash<qint64, int> opSlot;
    // Counts down because a later insert replaces an earlier one: with labels 3 and 7 on one slot,
    // 7 goes in first and 3 takes its place.
    for (int n = static_cast<int>(st.lblN.size()) - 1; n >= 1; --n) {
        const Naamlabel& l = st.lblN[static_cast<size_t>(n)];
        if (!l.opBord) continue;
        // Rounds to the nearest row, then accepts only a label less than half a unit from it. With
        // a row height of 20 from 100, a label at 140 is on row 3; one at 147 rounds to row 3 too
        // but is 7 off and is passed over.
        const int r = static_cast<int>(std::lround((l.boven - st.BordBoven) / st.RegelHoogte)) + 1;
        if (r < 1 || r > st.BordTabel.N() || std::abs(l.boven - SlotBoven(st, r)) >= 0.5) continue;
        for (int c : {2, 3, 5, 6}) {
            if (std::abs(l.links - SlotLinks(st, c)) < 0.5) {
                // Columns stay below 8, so row * 8 + column is unique for each slot: row 3, column
                // 5 gives 29.
                opSlot.insert(static_cast<qint64>(r) * 8 + c, n);
                break;
            }
        }
    }
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        for (int c : {2, 3, 5, 6}) {
            QString& cel = st.BordTabel(r, c);
            // Old label references go first, so a player who moved does not remain in the former
            // cell. Other text stays unless a label now lies on it.
            if (IsLabel(cel)) cel.clear();
            const auto it = opSlot.constFind(static_cast<qint64>(r) * 8 + c);
            if (it != opSlot.constEnd()) cel = QStringLiteral("lbl") + QString::number(*it);
        }
        // A "0" beside a seated player no longer means an absent pair. The cleared cell then
        // counts as empty, and in a pair row FoutControle marks it red.
        if (st.BordTabel(r, 3) == u"0" && IsLabel(st.BordTabel(r, 5))) st.BordTabel(r, 3).clear();
        if (st.BordTabel(r, 5) == u"0" && IsLabel(st.BordTabel(r, 3))) st.BordTabel(r, 5).clear();
    }
    ToonDim(st);
    FoutControle(st);
}

// Keeps the letters and counts again from 1 whenever the letter differs from that of the previous
// filled row; empty rows do not interrupt the count. A1, A1, empty, A3, B2 becomes A1, A2, A3, B1.
// Inserting code relies on this to resolve double numbers.
void PaarNrsREupdaten(BordStaat& st) {
    if (TiModus(st)) return;
    QChar vorige;
    int teller = 0;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        QString& c1 = st.BordTabel(r, 1);
        if (c1.isEmpty()) continue;
        const QChar letter = c1[0];
        teller = (letter != vorige) ? 1 : teller + 1;
        c1 = QString(letter) + QString::number(teller);
        vorige = letter;
    }
}

void MaakLegeRegelNaLijn(BordStaat& st) {
    for (int r = 1; r < st.BordTabel.N(); ++r) {
        const QString a = st.BordTabel(r, 1), b = st.BordTabel(r + 1, 1);
        if (!a.isEmpty() && !b.isEmpty() && a[0] != b[0]) {
            // The empty row lands between the two lines, so the next pass sees an empty cell and
            // does not insert again. N is read anew each pass as the table grows. GekozenRegel is
            // left at the last insertion.
            st.GekozenRegel = r + 1;
            BlankoRegelInvoegen(st);
        }
    }
}

void LijnLettersToekennen(BordStaat& st, const std::vector<int>& groottes) {
    size_t lijn = 0;
    int nr = 0;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (st.BordTabel(r, 1).isEmpty()) continue;
        // Sizes {3, 0, 2} give A1 to A3, then C1 and C2: a size of 0 uses up its letter. Rows
        // beyond the total all go to the letter after the last size, here D.
        while (lijn < groottes.size() && nr >= groottes[lijn]) {
            ++lijn;
            nr = 0;
        }
        ++nr;
        st.BordTabel(r, 1) = QChar(static_cast<char16_t>(u'A' + lijn)) + QString::number(nr);
    }
}

int PaarRegels(const BordStaat& st) {
    int n = 0;
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        if (!st.BordTabel(r, 1).isEmpty()) ++n;
    return n;
}

void VerplaatsDeRegel(BordStaat& st, int lijnNr, int regelNr) {
    int n = 0;
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        if (!st.BordTabel(r, 1).isEmpty()) ++n;
    // The number of lines is estimated from the number of pairs: 19 gives 1, 20 to 35 gives 2, 36
    // gives 3.
    const int lijnen = n < 20 ? 1 : (n <= 35 ? 2 : n / 18 + 1);
    const int c = n / lijnen;
    const int t = std::clamp(c * (lijnNr - 1) + c / 2, 1, std::max(1, st.BordTabel.N() - 1));
    if (regelNr < 1 || regelNr > st.BordTabel.N()) return;
    BordRij bewaard = st.BordTabel.rijen[static_cast<size_t>(regelNr)];
    bewaard[7].clear();
    st.BordTabel.rijen.erase(st.BordTabel.rijen.begin() + regelNr);
    st.BordTabel.rijen.insert(st.BordTabel.rijen.begin() + t, bewaard);
    // Only column 7 is renewed; the moved row keeps its pair number, and redrawing is left to the
    // caller.
    Nummer(st);
}

bool OnEven(int waarde) { return waarde != 2 * (waarde / 2); }

void lstLijnBijwerken(BordStaat& st) {
    // An empty table leaves the old list standing, while a "ti" table empties it.
    if (st.BordTabel.N() == 0) return;
    st.lstLijn.clear();
    if (TiModus(st)) return;
    QSet<QChar> gezien;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        const QString c1 = st.BordTabel(r, 1);
        if (c1.isEmpty() || gezien.contains(c1[0])) continue;
        gezien.insert(c1[0]);
        st.lstLijn << QString(c1[0]);
    }
    st.lstLijn.sort();
}

void ToonDim(BordStaat& st) {
    st.Markeringen.clear();
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (st.BordTabel(r, 6).contains(QStringLiteral("(was"))) st.BordTabel(r, 6).clear();
        for (int c : {2, 3, 5, 6}) {
            const int n = LabelNummer(st.BordTabel(r, c));
            // Positions are derived again from the cells, which moves labels along when rows
            // shift. A label that no cell names any more is not sent home here, so code that
            // erases seated players must call ZetLabelTerug first.
            if (n > 0) PlaatsLabel(st, n, r, c);
        }
    }
    // The players left stand together in the list, without the gaps of those seated.
    SchikBeschikbaar(st);
    lstLijnBijwerken(st);
    st.TopIntegraalLijst = TiModus(st) ? 1 : 0;
    // The pairs that sit at one table all session, when the settings ask to show them; the
    // drawing's callers keep their own failure flag.
    if (st.ToonVastTafelPaar == 1 && st.AfmeldadresModus == 0) {
        const int vlag = st.FoutVlag;
        st.BepaalLijnSchemas();
        st.FoutVlag = vlag;
    }
    st.VasteParenTonen();
    st.BordGetekend();
}

// ---------------------------------------------------------------- checks

void FoutControle(BordStaat& st) {
    // Without rows FoutGezien and the marks keep their earlier values.
    if (st.BordTabel.N() == 0) return;
    st.FoutGezien = 0;
    st.Markeringen.clear();
    const auto rood = [&](int r, int c) {
        st.Markeringen.push_back({MarkSoort::Rood, r, c});
        st.FoutGezien = 1;
    };
    // Judges one player cell; `hulp` is the column beside it that gets the question mark. Only red
    // raises FoutGezien. NaamOntbreekt and "0" pass without a mark.
    const auto speler = [&](int r, int c, int hulp) {
        const QString& cel = st.BordTabel(r, c);
        if (cel == st.NaamOntbreekt || cel == u"0") return;
        if (IsLabel(cel)) {
            const int n = LabelNummer(cel);
            if (n <= 0 || n >= static_cast<int>(st.lblN.size())) return;
            if (st.lblN[static_cast<size_t>(n)].tekst.trimmed().toUpper().startsWith(QStringLiteral("PARTNER")))
                st.Markeringen.push_back({MarkSoort::Vraag, r, hulp});
            return;
        }
        if (cel.isEmpty()) return rood(r, c);
        if (st.OntbrekendeNaamTekst.contains(cel)) st.Markeringen.push_back({MarkSoort::Vraag, r, hulp});
        else if (!IsGastNaam(st, cel)) rood(r, c);   // a guest by his name is a player
    };
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        if (!st.BordTabel(r, 1).isEmpty()) {
            speler(r, 3, 2);
            // With IsIndividueel 1 a numbered row is judged on column 3 alone; the jump also
            // passes over the yellow marks below.
            if (st.IsIndividueel == 1) continue;
            speler(r, 5, 6);
        }
        for (int c : {2, 6})
            if (IsLabel(st.BordTabel(r, c))) st.Markeringen.push_back({MarkSoort::Geel, r, c});
    }
    st.BordGecontroleerd();
}

// Works from lstLijn, so that list must be current. The outcome is in FoutVlag, and the first line
// that fails ends the check. When A4 is "0" on both sides and the line runs to A6, the message
// names A4 and asks for A6.
void ContrStilzitHoogstenr(BordStaat& st) {
    st.FoutVlag = 0;
    const int N = st.BordTabel.N();
    for (const QString& letter : st.lstLijn) {
        QString stilzit, laatste;
        for (int r = 1; r <= N - 1; ++r) {
            const QString c1 = st.BordTabel(r, 1);
            if (c1.isEmpty() || c1[0] != letter[0]) continue;
            if (st.BordTabel(r, 3) == u"0" && st.BordTabel(r, 5) == u"0") stilzit = c1;
            const QString volgend = st.BordTabel(r + 1, 1);
            if (volgend.isEmpty() || volgend[0] != letter[0]) {
                laatste = c1;
                break;
            }
        }
        if (!stilzit.isEmpty() && stilzit != laatste) {
            st.meldingen().waarschuwing(
                QStringLiteral("Om te HUSSELEN moet een stilzit altijd het hoogste paarnummer in de lijn zijn.\r\n\r\n") +
                QStringLiteral("In lijn ") + letter + QStringLiteral(" is de STILZIT ") + stilzit +
                QStringLiteral(".\r\nMaak paar ") + laatste +
                QStringLiteral(" de STILZIT, de stilzit kan na het husselen nog gewijzigd worden."));
            st.FoutVlag = 1;
            return;
        }
    }
}

// ---------------------------------------------------------------- rows and lines

void BlankoRegelInvoegen(BordStaat& st) {
    VoegRijIn(st, st.GekozenRegel, BordRij{});
    NaWijziging(st, true);
}

void LijnregelToevoegen(BordStaat& st) {
    const int r = st.GekozenRegel;
    const QString boven = st.BordTabel.waarde(r - 1, 1);
    if (boven.isEmpty()) return;  // no line above to continue
    BordRij rij{};
    // Below A4 this makes A5; an A5 already underneath becomes A6 in the renumbering of
    // NaWijziging.
    rij[1] = QString(boven[0]) + QString::number(Geheel(boven.mid(1)) + 1);
    if (st.IsIndividueel != 1) rij[4] = QStringLiteral("+");
    VoegRijIn(st, r, rij);
    NaWijziging(st, true);
}

void RegelsAchterToevoegen(BordStaat& st, int aantal) {
    QChar letter(u'A');
    for (int r = st.BordTabel.N(); r >= 1; --r)
        if (!st.BordTabel(r, 1).isEmpty()) {
            letter = QChar(st.BordTabel(r, 1)[0].unicode() + 1);
            break;
        }
    // After Z there is no letter left and nothing is added. A small letter, such as the t of "ti",
    // also lies beyond Z.
    if (letter > u'Z' || aantal <= 0) return;
    // Lines are kept apart by an empty row; one is added only if the table does not already end in
    // one.
    if (st.BordTabel.N() > 0 && !st.BordTabel(st.BordTabel.N(), 1).isEmpty()) st.BordTabel.rijen.push_back(BordRij{});
    for (int i = 1; i <= aantal; ++i) {
        BordRij rij{};
        rij[1] = QString(letter) + QString::number(i);
        // NaamOntbreekt rather than an empty cell, since FoutControle marks an empty one red.
        rij[3] = st.NaamOntbreekt;
        if (st.IsIndividueel != 1) {
            rij[4] = QStringLiteral("+");
            rij[5] = st.NaamOntbreekt;
        }
        st.BordTabel.rijen.push_back(rij);
    }
    st.BordTabel.rijen.push_back(BordRij{});
    Nummer(st);
}

void Uitbreiden(BordStaat& st, int aantal) {
    RegelsAchterToevoegen(st, aantal);
    st.LijnTabelUitbreiden();
    NaWijziging(st, false);
}

void LijnVerwijderen(BordStaat& st, const QString& letter) {
    if (letter.isEmpty()) return;
    std::vector<int> rijen;
    bool spelers = false;
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        const QString c1 = st.BordTabel(r, 1);
        if (c1.isEmpty() || c1[0] != letter[0]) continue;
        rijen.push_back(r);
        for (int c : {2, 3, 5, 6})
            if (IsLabel(st.BordTabel(r, c))) spelers = true;
    }
    if (rijen.empty()) return;
    // Asked only when someone is seated in the line. Cancelling returns before anything has
    // changed.
    if (spelers && !st.meldingen().vraagVerwijderen(QStringLiteral("Let op: Alle spelers in deze lijn worden ook verwijderd!"),
                                                    QString(), tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // Must come before the erase: the cells are what tells which labels belong to this line.
    for (int r : rijen)
        for (int c : {2, 3, 5, 6}) ZetLabelTerug(st, LabelNummer(st.BordTabel(r, c)));
    int eind = rijen.back();
    // The separating row goes along with its line: rows 5 to 8 with an empty row 9 erase 5 to 9.
    // All between the first and last row found is erased, so a line's rows must stand together.
    if (eind + 1 <= st.BordTabel.N() && st.BordTabel(eind + 1, 1).isEmpty()) ++eind;
    st.BordTabel.rijen.erase(st.BordTabel.rijen.begin() + rijen.front(), st.BordTabel.rijen.begin() + eind + 1);
    st.LijnTabelInkorten();
    NaWijziging(st, false);
}

void RegelInvoegen(BordStaat& st) {
    const int r = st.GekozenRegel;
    if (r < 1 || r > st.BordTabel.N()) return;
    BordRij rij{};
    // The new row briefly shares its pair number with the chosen one. With A3 chosen, the new row
    // stays A3 and the old one becomes A4 in the renumbering.
    rij[1] = st.BordTabel(r, 1);
    rij[4] = st.BordTabel(r, 4);
    VoegRijIn(st, r, rij);
    NaWijziging(st, true);
}

void RegelVerwijderen(BordStaat& st) {
    const int r = st.GekozenRegel;
    if (r < 1 || r > st.BordTabel.N()) return;
    // Refusing a row with players means no label can lose its cell here; "0" or plain text does
    // not hold the removal back.
    for (int c : {2, 3, 5, 6})
        if (st.BordTabel(r, c).contains(QStringLiteral("lbl"))) {
            st.meldingen().waarschuwing(QStringLiteral("Deze regel ") + QString::number(r) +
                                        QStringLiteral(" mag niet worden verwijderd, eerst de spelers verwijderen!"));
            return;
        }
    st.BordTabel.rijen.erase(st.BordTabel.rijen.begin() + r);
    NaWijziging(st, true);
}

void MaakStilzitPaar(BordStaat& st) {
    const int r = st.GekozenRegel;
    if (r < 1 || r > st.BordTabel.N()) return;
    const QString c1 = st.BordTabel(r, 1);
    if (c1.isEmpty()) {
        st.meldingen().waarschuwing(
            QStringLiteral("Niet op een loze regel, maar op een regel met een paarnummer. (bijv A3)"));
        return;
    }
    for (int c : {2, 3, 5, 6})
        if (IsLabel(st.BordTabel(r, c))) {
            st.meldingen().waarschuwing(QStringLiteral("Eerst de spelers naar een andere regel verplaatsen!"));
            return;
        }
    for (int i = 1; i <= st.BordTabel.N(); ++i) {
        const QString a = st.BordTabel(i, 1);
        if (i == r || a.isEmpty() || a[0] != c1[0]) continue;
        if (st.BordTabel(i, 3) == u"0" && st.BordTabel(i, 5) == u"0") {
            st.meldingen().waarschuwing(QStringLiteral("In deze ") + c1[0] +
                                        QStringLiteral("-lijn komt al een AFWEZIG PAAR (=stilzit) voor."));
            return;
        }
    }
    st.BordTabel(r, 3) = QStringLiteral("0");
    st.BordTabel(r, 5) = st.IsIndividueel == 1 ? QString() : QStringLiteral("0");
    st.BordTabel(r, 2).clear();
    st.BordTabel(r, 6).clear();
    Bijwerken_RE(st);
}

void EvenParenMaken(BordStaat& st) {
    if (TiModus(st)) return;
    lstLijnBijwerken(st);
    // A copy, because ToonDim rebuilds st.lstLijn inside the loop.
    const QStringList lijnen = st.lstLijn;
    for (const QString& letter : lijnen) {
        int laatste = 0;
        for (int r = 1; r <= st.BordTabel.N(); ++r) {
            const QString c1 = st.BordTabel(r, 1);
            if (c1.isEmpty() || c1[0] != letter[0]) continue;
            const QString v = st.BordTabel.waarde(r + 1, 1);
            if (v.isEmpty() || v[0] != letter[0]) {
                laatste = r;
                break;
            }
        }
        if (laatste == 0) continue;
        const int a = Geheel(st.BordTabel(laatste, 1).mid(1));
        // The last pair number serves as the size of the line: A7 gets an A8, A6 is left alone,
        // and a line of one pair stays as it is.
        if (!OnEven(a) || a < 3) continue;
        BordRij rij{};
        rij[1] = letter + QString::number(a + 1);
        VoegRijIn(st, laatste + 1, rij);
        Nummer(st);
        st.GekozenRegel = laatste + 1;
        if (st.EvenParenMetStilzit == 1 || st.OphaalOptie == 2 || st.OphaalOptie == 4) MaakStilzitPaar(st);
        ToonDim(st);
    }
    FoutControle(st);
}

void cmdEvenParenMaken_Click(BordStaat& st) {
    if (st.BordTabel.N() >= 1 && st.BordTabel(1, 1) == u"ti") {
        st.meldingen().waarschuwing(QStringLiteral("U moet eerst de lijnen indelen!"));
        return;
    }
    // The flag holds for this run only and is put back to 0 afterwards. Together with the test in
    // EvenParenMaken, the added pair becomes a stilzit for OphaalOptie 1, 2 and 4, and stays open
    // otherwise.
    st.EvenParenMetStilzit = st.OphaalOptie == 1 ? 1 : 0;
    EvenParenMaken(st);
    st.EvenParenMetStilzit = 0;
}

void cmdVerwijderLegeRegels_Click(BordStaat& st) {
    const bool ti = TiModus(st);
    // The new list starts with the placeholder, so that its rows count from 1 again.
    std::vector<BordRij> nieuw{BordRij{}};
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        const BordRij& rij = st.BordTabel.rijen[static_cast<size_t>(r)];
        // A row without a pair number separates lines and is kept, as is one with "0" in column 3.
        // One label or NaamOntbreekt in a player column also keeps the row.
        bool leeg = !rij[1].isEmpty() && rij[3] != u"0";
        for (int c : {2, 3, 5, 6})
            if (rij[static_cast<size_t>(c)].contains(QStringLiteral("lbl")) ||
                rij[static_cast<size_t>(c)].contains(st.NaamOntbreekt))
                leeg = false;
        if (!leeg) nieuw.push_back(rij);
    }
    (void)ti;
    st.BordTabel.rijen = std::move(nieuw);
    NaWijziging(st, true);
}

// ---------------------------------------------------------------- search

void ZoekenHerstellen(BordStaat& st) {
    for (size_t i = 1; i < st.lblN.size(); ++i) {
        Naamlabel& l = st.lblN[i];
        l.zoekStip = false;
        l.zichtbaar = true;
        if (!l.opBord) ZetLabelTerug(st, static_cast<int>(i));
    }
    // While ZoekenAan is set SchikBeschikbaar returns at once, also from within ZetLabelTerug
    // above. The flag must therefore fall before the call below, or the list would keep the gaps
    // of the seated players.
    st.ZoekenAan = false;
    st.SelectieHoogte = 0;
    SchikBeschikbaar(st);
}

}  // namespace afmelding::modBord
