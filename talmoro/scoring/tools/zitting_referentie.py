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
when another pair has the same."""
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "competitions", "tools"))
from demo_standen import items, punten_van, score  # noqa: E402


def arbitraal(split):
    if len(split) == 8:
        return int(split[2:4]), int(split[6:8])
    return int(split[0:2]), int(split[3:5])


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
           "# from the program: pair|percentage|boards|rank|matchpoints"]
    for p in sorted(pct):
        hoger = sum(1 for q in pct if pct[q] > pct[p])
        gelijk = sum(1 for q in pct if pct[q] == pct[p]) > 1
        rang = "(%d)" % (hoger + 1) if gelijk else str(hoger + 1)
        uit.append("%d|%.6f|%d|%s|%s" % (p, float(pct[p]), spellen[p], rang, float(punten[p])))
    sys.stdout.write("\n".join(uit) + "\n")


if __name__ == "__main__":
    main()
