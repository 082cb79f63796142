#!/usr/bin/env python3
"""Reference figures of a one-line session whose every pair sits at one table for the whole
evening (North-South the odd pair, East-West the even one), computed from its contracts file
apart from the program: per pair its matchpoint percentage, the boards that count and its rank.

    python3 zitting_referentie.py HandCtr.txt tafels > reference.txt

The contract scores and the matchpoints of a board played at fewer tables than the line has
are the ones the competition reference uses (talmoro/competitions/tools/demo_standen.py).
What a real evening adds is settled here:
- a declarer other than N, Z, O, W in capitals makes the record unreadable: the table did not
  play the board;
- "NG": not played; "PAS": a score of 0, compared as any other;
- "ARBS" with the split "60-40" (or "xx60-x40", the form of the log import): each side gets its
  share of the top, and is not one of the scores the others are compared with;
- a redouble "xx" is scored as such.
A pair's percentage is its matchpoints over the boards it played (arbitral ones included)
times the top; its rank is one more than the pairs with a higher percentage, shown "(n)"
when another pair has the same.

In Butler imps a board's datum is, per side, the average of its scores (passed boards as 0,
arbitral and unplayed ones left out), rounded to a whole number with halves to even and cut
toward zero to a multiple of ten; a score is worth the imps of its difference with the datum
on the international scale (a difference above 10000 is worth 0), an arbitral 60 +3 and 40 -3.
A pair's score is its imps over the boards it played, plus 10000 as the result file keeps it."""
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "competitions", "tools"))
from demo_standen import items, punten_van, score  # noqa: E402


def arbitraal(split):
    if len(split) == 8:
        return int(split[2:4]), int(split[6:8])
    return int(split[0:2]), int(split[3:5])


# The international IMP scale: the highest difference worth 0, 1, 2, ... 24 imps.
IMP_GRENZEN = [10, 40, 80, 120, 160, 210, 260, 310, 360, 420, 490, 590, 740, 890, 1090, 1290, 1490,
               1740, 1990, 2240, 2490, 2990, 3490, 3990, 10000]


def imps(verschil):
    for i, grens in enumerate(IMP_GRENZEN):
        if abs(verschil) <= grens:
            return i if verschil >= 0 else -i
    return 0


def datum(scores):
    if not scores:
        return 0
    gem = round(Fraction(sum(scores), len(scores)))   # halves to even
    return int(gem / 10) * 10 if gem >= 0 else -int(-gem / 10) * 10


def rangen(score):
    uit = {}
    for p in score:
        hoger = sum(1 for q in score if score[q] > score[p])
        gelijk = sum(1 for q in score if score[q] == score[p]) > 1
        uit[p] = "(%d)" % (hoger + 1) if gelijk else str(hoger + 1)
    return uit


def main():
    pad, tafels = sys.argv[1], int(sys.argv[2])
    top = 2 * tafels - 2
    per_spel = {}  # board -> [(ns pair, ew pair, ns score or None, arbitral (ns, ew) or None)]
    for r in items(pad):
        ns, ow, spel = int(r[4]), int(r[5]), int(r[6])
        leider, niveau, kleur, dubbel, uitkomst = r[7], r[8], r[9], r[10], r[11]
        if niveau == "NG":
            continue
        if niveau == "ARBS":
            per_spel.setdefault(spel, []).append((ns, ow, None, arbitraal(kleur)))
            continue
        if niveau != "PAS" and leider not in ("N", "Z", "O", "W"):
            continue
        s = score(spel, leider, niveau, kleur, dubbel, uitkomst)
        if leider in ("O", "W"):
            s = -s
        per_spel.setdefault(spel, []).append((ns, ow, s, None))
    punten, spellen = {}, {}
    for spel, uitslagen in per_spel.items():
        for kant in (0, 1):
            scores = [(u[2] if kant == 0 else -u[2]) for u in uitslagen if u[3] is None]
            for ns, ow, s, arb in uitslagen:
                paar = ns if kant == 0 else ow
                if arb is not None:
                    p = Fraction(arb[kant] * top, 100)
                else:
                    eigen = s if kant == 0 else -s
                    g = sum(2 if eigen > t else 1 if eigen == t else 0 for t in scores) - 1
                    p = punten_van(g, len(scores), top)
                punten[paar] = punten.get(paar, 0) + p
                spellen[paar] = spellen.get(paar, 0) + 1
    pct = {p: punten[p] * 100 / (spellen[p] * top) for p in punten}
    uit = ["# Reference figures computed by tools/zitting_referentie.py from the contracts, apart",
           "# from the program: MP|pair|percentage|boards|rank|matchpoints",
           "# BUTLER|pair|score + 10000|boards|rank|imps"]
    rang = rangen(pct)
    for p in sorted(pct):
        uit.append("MP|%d|%.6f|%d|%s|%s" % (p, float(pct[p]), spellen[p], rang[p], float(punten[p])))

    totaal = {}
    for spel, uitslagen in per_spel.items():
        for kant in (0, 1):
            scores = [(u[2] if kant == 0 else -u[2]) for u in uitslagen if u[3] is None]
            d = datum(scores)
            for ns, ow, s, arb in uitslagen:
                paar = ns if kant == 0 else ow
                if arb is not None:
                    i = {60: 3, 40: -3}.get(arb[kant], 0)
                else:
                    i = imps((s if kant == 0 else -s) - d)
                totaal[paar] = totaal.get(paar, 0) + i
    butler = {p: Fraction(totaal[p], spellen[p]) for p in totaal}
    rang = rangen(butler)
    for p in sorted(butler):
        uit.append("BUTLER|%d|%.6f|%d|%s|%d" % (p, float(10000 + butler[p]), spellen[p], rang[p], totaal[p]))
    sys.stdout.write("\n".join(uit) + "\n")


if __name__ == "__main__":
    main()
