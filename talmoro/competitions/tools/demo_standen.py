#!/usr/bin/env python3
"""Reference figures of the demo club's competitions, computed from their contracts apart
from the program: per played session every pair's matchpoint percentage, and per round
the standing as the correction window shows it (its marks from CompBums.txt, the minimum
number of session scores from MinZit.txt, the weighted average).

    python3 demo_standen.py [club folder] > ../testdata/demo_standen.txt

Scoring: the laws of duplicate bridge (vulnerability by board number); per board every
North-South score is compared with the other North-South scores of its line, two points
for each lower score and one for each equal one; East-West likewise; a board played at
fewer tables than the others is valued up to the line's top (see punten_van); a board not
played ("NG") counts for neither pair, an arbitral score ("ARBS" 60-40) gives each side its
share of the top; a pair's percentage is its points over the boards it played times the
line's top (two less than twice the most tables that played one board). The single session
"Demo dinsdag" is scored the same way."""
import os
import struct
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

HIER = os.path.dirname(os.path.abspath(__file__))
CLUB = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HIER, "..", "..", "..", "demo", "club")


def items(pad):
    """The items of a file in the programs' write style: quoted texts and bare numbers,
    comma separated, one record a line."""
    with open(pad, "rb") as f:
        tekst = f.read().decode("cp1252")
    regels = []
    for regel in tekst.replace("\r\n", "\n").split("\n"):
        if not regel.strip():
            continue
        velden, veld, binnen, gequoot = [], "", False, False
        for c in regel:
            if binnen:
                if c == '"':
                    binnen = False
                else:
                    veld += c
            elif c == '"':
                binnen, gequoot = True, True
            elif c == ",":
                velden.append(veld if gequoot else veld.strip())
                veld, gequoot = "", False
            else:
                veld += c
        velden.append(veld if gequoot else veld.strip())
        regels.append(velden)
    return regels


def plat(pad):
    return [v for regel in items(pad) for v in regel]


# --- The score of a contract ------------------------------------------------------------

# Vulnerability of boards 1..16: (North-South, East-West).
KWETSBAAR = {1: (0, 0), 2: (1, 0), 3: (0, 1), 4: (1, 1), 5: (1, 0), 6: (0, 1), 7: (1, 1), 8: (0, 0),
             9: (0, 1), 10: (1, 1), 11: (0, 0), 12: (1, 0), 13: (1, 1), 14: (0, 0), 15: (1, 0), 16: (0, 1)}


def score(spel, leider, niveau, kleur, dubbel, uitkomst):
    """The score of the declaring side; 0 for a board passed out."""
    if niveau.upper() == "PAS":
        return 0
    n = int(niveau)
    ns, ow = KWETSBAAR[(spel - 1) % 16 + 1]
    kw = ns if leider in ("N", "Z") else ow
    x = {"": 1, "x": 2, "X": 2, "xx": 4, "XX": 4}[dubbel]
    verschil = 0 if uitkomst.upper() == "C" else int(uitkomst)
    if verschil < 0:
        down = -verschil
        if x == 1:
            return -(100 if kw else 50) * down
        if kw:
            straf = 200 + 300 * (down - 1)
        else:
            straf = 100 + 200 * min(down - 1, 2) + 300 * max(down - 3, 0)
        return -straf * (x // 2)
    per_slag = 20 if kleur in ("K", "R") else 30
    slagen = per_slag * n + (10 if kleur == "SA" else 0)
    punten = slagen * x
    punten += (500 if kw else 300) if punten >= 100 else 50
    if n == 6:
        punten += 750 if kw else 500
    if n == 7:
        punten += 1500 if kw else 1000
    if x > 1:
        punten += 50 * (x // 2)
        punten += verschil * (100 if not kw else 200) * (x // 2)
    else:
        punten += verschil * per_slag
    return punten


# --- One session --------------------------------------------------------------------------

def paren_van(pad):
    """Pair code ("A3") -> the pair's keys ("100005 - 100006") from a pairs file."""
    r = {}
    with open(pad, "rb") as f:
        for regel in f.read().decode("cp1252").splitlines():
            t = regel.strip()
            if not t or t.startswith("#") or " " not in t:
                continue
            code, sleutels = t.split(" ", 1)
            r[code[0] + str(int(code[1:3]))] = sleutels.strip()
    return r


def zitting(map_):
    """Per pair code (percentage as a fraction, boards played) of the session in `map_`."""
    lijnen = {}
    regels = items(os.path.join(map_, "Zitdata.txt"))
    vlak = [v for r in regels for v in r]
    # Seven texts, the line table's counts (rows, 15) and its cells row by row.
    rijen, kolommen = int(vlak[7]), int(vlak[8])
    cellen = vlak[9:]
    for i in range(rijen):
        rij = cellen[i * kolommen:(i + 1) * kolommen]
        lijnen[int(rij[0])] = rij[1]
    per_spel = {}   # (line, board) -> [(ns pair, ew pair, ns score or None, arbitral shares or None)]
    for r in items(os.path.join(map_, "HandCtr.txt")):
        lijn, ns, ow, spel = int(r[1]), int(r[4]), int(r[5]), int(r[6])
        leider, niveau, kleur, dubbel, uitkomst = r[7], r[8], r[9], r[10], r[11]
        if lijn == 0 or niveau in ("", "NG"):   # no line, nothing entered, not played
            continue
        if niveau == "ARBS":
            # The shares of the arbitral split "60-40" (or "xx60-x40"): each side gets its
            # share of the top, and is none of the scores the others are compared with.
            delen = (kleur[2:4], kleur[6:8]) if len(kleur) == 8 else (kleur[0:2], kleur[3:5])
            per_spel.setdefault((lijn, spel), []).append((ns, ow, None, (int(delen[0]), int(delen[1]))))
            continue
        s = score(spel, leider, niveau, kleur, dubbel, uitkomst)
        if leider in ("O", "W"):
            s = -s
        per_spel.setdefault((lijn, spel), []).append((ns, ow, s, None))
    # The top of a line: two less than the most pairs that played one of its boards.
    tops = {}
    for (lijn, spel), uitslagen in per_spel.items():
        tops[lijn] = max(tops.get(lijn, 0), 2 * len(uitslagen) - 2)
    punten, spellen = {}, {}
    for (lijn, spel), uitslagen in per_spel.items():
        top = tops[lijn]
        for kant in (0, 1):   # North-South, then East-West (the scores turned round)
            scores = [(u[2] if kant == 0 else -u[2]) for u in uitslagen if u[3] is None]
            for ns, ow, s, arb in uitslagen:
                if arb is not None:
                    p = Fraction(arb[kant] * top, 100)
                else:
                    eigen = s if kant == 0 else -s
                    g = sum(2 if eigen > t else 1 if eigen == t else 0 for t in scores) - 1
                    p = punten_van(g, len(scores), top)
                sleutel = (lijn, ns if kant == 0 else ow)
                punten[sleutel] = punten.get(sleutel, 0) + p
                spellen[sleutel] = spellen.get(sleutel, 0) + 1
    uit = {}
    for (lijn, paar), p in punten.items():
        uit[lijnen[lijn] + str(paar)] = (p * 100 / (spellen[(lijn, paar)] * tops[lijn]), spellen[(lijn, paar)])
    return uit


def enkel(v):
    """A number as a 4-byte float holds it."""
    return struct.unpack("f", struct.pack("f", v))[0]


def vast(v, decimalen):
    """A number written with `decimalen` decimals, halves away from zero."""
    return Decimal(v).quantize(Decimal(1).scaleb(-decimalen), rounding=ROUND_HALF_UP)


def punten_van(g, n, top):
    """The matchpoints of a score that beats g halves of the other `n` - 1 scores of its
    board. A board played at fewer tables than the line's most is valued as if the missing
    tables had played it: the number compared n becomes n + d expected, with fixed shares
    of the top for two or three scores; the value is then written with one decimal, a last
    5 in two decimals moved a tenth towards the middle of the top."""
    d = round((top + 2 - 2 * n) / 2)   # halves to even, as Python rounds
    if d <= 0:
        return Fraction(g)
    m = n + d
    if n >= 4 or (n == 3 and m < 10):
        v = enkel((g + 1) * m / n - 1)
    elif n == 3:
        v = enkel(top * [0.50, 0.55, 0.60, 0.65, 0.70][g])
    elif n == 2:
        v = enkel(top * [0.55, 0.60, 0.65][g])
    else:
        v = enkel(top * 0.60)
    t = vast(v, 2)
    if str(t)[-1] == "5" and v < top / 2:
        v = enkel(v + 0.1)
    if str(t)[-1] == "5" and v > top / 2:
        v = enkel(v - 0.1)
    return Fraction(vast(v, 1))


# --- The standing of a round --------------------------------------------------------------

def getal(t):
    return Fraction(t.replace(",", ".").strip())


def stand(ronde_map, zittingen, uitslagen):
    """Per pair code of the round its average over sessions 1..`zittingen` (`uitslagen`:
    session number -> {code: (percentage, boards, keys)})."""
    paren = []
    with open(os.path.join(ronde_map, "RondeSpelers.txt"), "rb") as f:
        for regel in f.read().decode("cp1252").splitlines():
            t = regel.strip()
            if not t:
                continue
            code, sleutels = t.split(" ", 1)
            a, b = [k.strip() for k in sleutels.split("-", 1)]
            paren.append((code[0] + code[1:3], a, b))
    marks = []
    bums = os.path.join(ronde_map, "CompBums.txt")
    if os.path.exists(bums):
        regels = items(bums)
        marks = regels[1:]
    minimum = 1
    minzit = os.path.join(ronde_map, "MinZit.txt")
    if os.path.exists(minzit):
        with open(minzit) as f:
            minimum = int(f.read().split()[0]) + 1   # the list's position, counted from 0
    uit = {}
    for code, a, b in paren:
        mark = next((m for m in marks if {m[3], m[4]} == {a, b}), None)
        som, spellen, geteld = Fraction(0), 0, 0
        for z in range(1, zittingen + 1):
            # The first record with either player: a pair keeps its score with a substitute.
            rec = next((v for c, v in uitslagen[z].items() if a in v[2].split(" - ") or b in v[2].split(" - ")), None)
            if rec is None:
                continue
            pct, n = rec[0], rec[1]
            zm = mark[9 + 3 * (z - 1)] if mark else ""
            if zm == "TNM":
                continue
            if zm[:1] in ("+", "-"):
                pct += getal(zm)
            elif zm:
                pct = getal(zm)
            som += pct * n
            spellen += n
            geteld += 1
        gem = som / spellen if spellen >= 1 else Fraction(0)
        if minimum > geteld:
            gem = Fraction(0)
        pm = mark[5] if mark else ""
        if pm[:1] in ("+", "-"):
            gem += getal(pm)
        elif pm and pm != "BUM":
            gem = getal(pm)
        uit[code[0] + str(int(code[1:]))] = gem
    return uit


# The demo's single sessions scored in matchpoints whose result file is shipped.
LOSSE_ZITTINGEN = ["Demo dinsdag"]


def main():
    comps = os.path.join(CLUB, "Comps")
    uit = ["# Reference figures of the demo club's competitions, computed by tools/demo_standen.py from",
           "# the contracts apart from the program.",
           "# ZITTING|competition|round|session|pair|keys|percentage|boards",
           "# STAND|competition|round|sessions counted|pair|average",
           "# LOS|single session|pair|keys|percentage|boards"]
    for naam in LOSSE_ZITTINGEN:
        map_ = os.path.join(CLUB, "Zittingen", naam)
        sleutels = paren_van(os.path.join(map_, "Spelers.txt"))
        for code, (pct, n) in sorted(zitting(map_).items(), key=lambda x: (x[0][0], int(x[0][1:]))):
            uit.append("LOS|%s|%s|%s|%.6f|%d" % (naam, code, sleutels[code], float(pct), n))
    for comp in sorted(os.listdir(comps)):
        data = os.path.join(comps, comp, "Compdata.txt")
        if not os.path.exists(data):
            continue
        waarden = plat(data)
        rondes, per_ronde = int(waarden[10]), int(waarden[11])
        for r in range(1, rondes + 1):
            ronde_map = os.path.join(comps, comp, "Ronde-%d" % r)
            uitslagen = {}
            for z in range(1, per_ronde + 1):
                map_ = os.path.join(ronde_map, "Zitting-%d" % z)
                if not os.path.exists(os.path.join(map_, "HandCtr.txt")):
                    break
                sleutels = paren_van(os.path.join(map_, "Spelers.txt"))
                uitslagen[z] = {}
                for code, (pct, n) in sorted(zitting(map_).items(), key=lambda x: (x[0][0], int(x[0][1:]))):
                    uitslagen[z][code] = (pct, n, sleutels[code])
                    uit.append("ZITTING|%s|%d|%d|%s|%s|%.6f|%d" % (comp, r, z, code, sleutels[code], float(pct), n))
            if uitslagen:
                gespeeld = len(uitslagen)
                for code, gem in sorted(stand(ronde_map, gespeeld, uitslagen).items(),
                                        key=lambda x: (x[0][0], int(x[0][1:]))):
                    uit.append("STAND|%s|%d|%d|%s|%.6f" % (comp, r, gespeeld, code, float(gem)))
    sys.stdout.buffer.write(("\n".join(uit) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main()
