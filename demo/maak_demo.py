#!/usr/bin/env python3
"""Writes the demo club: fictional members, a session of two lines and an older Butler
session of one line, both with a contract for every table, round and board."""
import os
import random
import re

HERE = os.path.dirname(os.path.abspath(__file__))
CLUB = os.path.join(HERE, "club")

LEDEN = [
    # key, group, first name, particle, surname, gender
    (101, "Gr01-", "Anneke", "", "Brouwer", "V"), (102, "Gr01-", "Bart", "de", "Vries", "M"),
    (103, "Gr01-", "Carla", "", "Smit", "V"), (104, "Gr01-", "Dirk", "van", "Dam", "M"),
    (105, "Gr01-", "Els", "", "Mulder", "V"), (106, "Gr01-", "Frits", "", "Bosman", "M"),
    (107, "Gr01-", "Greet", "van der", "Laan", "V"), (108, "Gr01-", "Henk", "", "Visser", "M"),
    (109, "Gr01-", "Ineke", "", "Hoekstra", "V"), (110, "Gr01-", "Jan", "", "Kuipers", "M"),
    (111, "Gr01-", "Karin", "", "Dekker", "V"), (112, "Gr01-", "Leo", "", "Peeters", "M"),
    (113, "Gr01-", "Marjan", "", "Jacobs", "V"), (114, "Gr01-", "Nico", "", "Willems", "M"),
    (115, "Gr01-", "Olga", "", "Hendriks", "V"), (116, "Gr01-", "Piet", "", "Bakker", "M"),
    (117, "Gr02-", "Renée", "", "Dubois", "V"), (118, "Gr02-", "Sjoerd", "", "Zoëtmulder", "M"),
    (119, "Gr02-", "Truus", "", "Verbeek", "V"), (120, "Gr02-", "Udo", "", "Maas", "M"),
    (121, "Gr02-", "Vera", "", "Prins", "V"), (122, "Gr02-", "Wim", "", "Koster", "M"),
    (123, "Gr02-", "Yvonne", "", "Blom", "V"), (124, "Gr02-", "Zeger", "", "Kramer", "M"),
    (125, "Gr02-", "Ada", "", "Postma", "V"), (126, "Gr02-", "Bram", "", "Veenstra", "M"),
    (127, "Gr02-", "Cor", "", "Timmer", "M"), (128, "Gr02-", "Dora", "", "Evers", "V"),
]

def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")

def member_line(k, groep, voor, tus, achter, mv):
    fields = [""] * 18
    fields[1], fields[2], fields[3], fields[4], fields[5] = str(k), groep, voor, tus, achter
    fields[12] = mv
    return ",".join(fields)

write(os.path.join(CLUB, "TLMspelers", "TLMspelers.txt"),
      [str(max(l[0] for l in LEDEN))] + [member_line(*l) for l in LEDEN])
write(os.path.join(CLUB, "TLMspelers", "TLMGroepen.txt"), ["Gr01-Dinsdag", "Gr02-Donderdag"])

# Two lines: A, 8 pairs Howell (4 tables, 7 rounds of 3 boards), B, 6 pairs Howell
# (3 tables, 5 rounds of 4 boards; its schema plays six board groups).
LIJNEN = [
    # pairs, boards, groups, boards/round, schema, tables, rounds
    ("A", 8, 21, 7, 3, "{schema8}", 4, 7),
    ("B", 6, 24, 6, 4, "{schema6}", 3, 5),
]
# The older session: one line of 8 pairs scored in Butler imps.
BUTLER_LIJNEN = [("A", 8, 21, 7, 3, "{schema8}", 4, 7)]

def zitdata(name, datum, schemas, lijnen=LIJNEN, butler=False):
    rows = []
    for i, (letter, pairs, boards, groups, sppr, schema, tables, rounds) in enumerate(lijnen, 1):
        rows.append([str(i), letter, str(pairs), str(boards), str(groups), str(sppr), "", "", "", "",
                     "1" if butler else "0", schema.format(**schemas), str(tables), str(rounds), "0"])
    lines = ['"%s"' % name, '"%s"' % name, '"%s"' % datum, '""', '""', '""', '""', "%d,%d" % (len(rows), 15)]
    for r in rows:
        lines += ['"%s"' % c for c in r]
    return lines

SCHEMABESTAND = os.path.join(HERE, "..", "talmoro", "sessionstore", "data", "Schemas.txt")

def ronden(schema):
    """The movement of a shipped schema: per round the tables as (NS pair, EW pair, group)."""
    with open(SCHEMABESTAND, encoding="cp1252") as f:
        tekst = f.read()
    blok = tekst.split("Schemanr:%s " % schema, 1)[1].split("\n\n", 1)[0]
    return [[(int(ns), int(ow), g) for ns, ow, g in re.findall(r"(\d+)-\s*(\d+):([A-Z])", regel)]
            for regel in blok.splitlines() if regel.startswith("Ronde")]

KLEUREN = ["K", "R", "H", "S", "SA"]
LEIDERS = ["N", "O", "Z", "W"]
UITKOMST = ["-2", "-1", "-1", "C", "C", "C", "C", "+1", "+1", "+2"]
STARTKAART = [k + w for k in "SHRK" for w in ["A", "H", "V", "B", "10", "9", "7", "5", "3"]]

def contract(rng):
    """One played board: declarer, level, denomination, doubling, result and lead."""
    if rng.random() < 0.06:
        return ["N", "PAS", "", "", "", ""]
    niveau = rng.choice([1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6])
    uitkomst = rng.choice(UITKOMST)
    slagen = niveau + 6 + (0 if uitkomst == "C" else int(uitkomst))
    if slagen > 13:
        uitkomst = "C"
    dubbel = "x" if uitkomst.startswith("-") and rng.random() < 0.2 else ""
    return [rng.choice(LEIDERS), str(niveau), rng.choice(KLEUREN), dubbel, uitkomst, rng.choice(STARTKAART)]

def contracten(lijnen, schemas, seed, bijzonder=()):
    """A record for every table, round and board of every line, in line order. `bijzonder`
    maps (line, round, table, board index) to fixed items (a board not played, an
    arbitral score)."""
    rng = random.Random(seed)
    regels = []
    sleutel = 0
    for lijn, (letter, pairs, boards, groups, sppr, schema, tables, rounds) in enumerate(lijnen, 1):
        for ronde, tafels in enumerate(ronden(schema.format(**schemas)), 1):
            for tafel, (ns, ow, groep) in enumerate(tafels, 1):
                eerste = (ord(groep) - ord("A")) * sppr + 1
                for i in range(sppr):
                    sleutel += 1
                    items = dict(bijzonder).get((lijn, ronde, tafel, i)) or contract(rng)
                    velden = [str(sleutel), str(lijn), str(tafel), str(ronde), str(ns), str(ow),
                              str(eerste + i)] + items
                    regels.append(",".join('"%s"' % v for v in velden))
    return regels

def paren(lijnen, keys):
    spelers = []
    k = 0
    for letter, pairs, *_ in lijnen:
        for p in range(1, pairs + 1):
            spelers.append("%s%02d %d - %d" % (letter, p, keys[k], keys[k + 1]))
            k += 2
    return spelers

def main(schema8="108", schema6="106"):
    write(os.path.join(CLUB, "TLM.ini"), ["CLUBN=Bridgeclub De Demo", "KNOPRT=1", "RANKAAN=1", "MAKEPDF=1",
                                           "TLMUSS=1", "BWSOK1=1", "BWSOK2=1", "MINBWS=1", "RANKDEC=1"])
    sessie = os.path.join(CLUB, "Zittingen", "Demo dinsdag")
    write(os.path.join(sessie, "Zitdata.txt"), zitdata("Demo dinsdag", "01-12-2026",
                                                       {"schema8": schema8, "schema6": schema6}))
    schemas = {"schema8": schema8, "schema6": schema6}
    keys = [l[0] for l in LEDEN]
    write(os.path.join(sessie, "Spelers.txt"), ["# Demo dinsdag"] + paren(LIJNEN, keys))
    # Line A, round 2, table 3, its first board not played; line B, round 4, table 1, its
    # second board an arbitral score.
    write(os.path.join(sessie, "HandCtr.txt"),
          contracten(LIJNEN, schemas, 2026, {(1, 2, 3, 0): ["N", "NG", "", "", "", ""],
                                             (2, 4, 1, 1): ["N", "ARBS", "40-60", "", "", ""]}))

    butler = os.path.join(CLUB, "Zittingen", "Demo november Butler")
    write(os.path.join(butler, "Zitdata.txt"),
          zitdata("Demo november Butler", "24-11-2026", schemas, BUTLER_LIJNEN, butler=True))
    # Other partnerships: the members in another order.
    anders = keys[::-1]
    write(os.path.join(butler, "Spelers.txt"), ["# Demo november Butler"] + paren(BUTLER_LIJNEN, anders))
    write(os.path.join(butler, "HandCtr.txt"), contracten(BUTLER_LIJNEN, schemas, 1124))
    kampioen_competitie()
    publiceer_demo()


# --- Club championship and standings display -------------------------------------------
# A pairs competition of two rounds of two sessions with lines A and B, session results in
# every session, one pair out of competition, and Mappen.ini naming it active; the demo
# session gets a result and two pictures for the standings display.
KAMPIOEN_COMP = "Demo Voorjaarscompetitie"


def _kampioen_score(ronde, zitting, paar, lijn):
    """A fixed, varied percentage with two decimals for the demo results."""
    v = ((ronde * 131 + zitting * 71 + paar * 197 + ord(lijn) * 13) * 7919) % 2600
    return 37.5 + v / 100.0


def _perczit_regels(zitting_nr, paren):
    """Result records: session, rank, pair code, keys, score, boards, correction."""
    regels = []
    for lijn in sorted({p[0] for p in paren}):
        rij = sorted([p for p in paren if p[0] == lijn], key=lambda p: -p[3])
        for rang, (l, nr, sleutels, score, spellen) in enumerate(rij, 1):
            regels.append('"%d","%d","%s%d","%s","%s","%d","0"' % (
                zitting_nr, rang, l, nr, sleutels, ("%.2f" % score).replace(".", ","), spellen))
    return regels


def kampioen_competitie():
    keys = [l[0] for l in LEDEN]
    comp = os.path.join(CLUB, "Comps", KAMPIOEN_COMP)
    rondes, zittingen = 2, 2
    waarden = ['"%s"' % KAMPIOEN_COMP, '"2026-03-03"', '""', '""', '""', '""', '""', "4",
               '"Procenten"', '"0"', str(rondes), str(zittingen), "%d,%d,1" % (rondes, zittingen)]
    waarden += ['""'] * (rondes * zittingen)
    write(os.path.join(comp, "Compdata.txt"), waarden)
    # Line A: eight pairs of the first sixteen members; line B: six pairs of the rest.
    # In round 2 two pairs of line A swap partners, so the championship has partnerships
    # with fewer sessions.
    for r in range(1, rondes + 1):
        ronde = os.path.join(comp, "Ronde-%d" % r)
        write(os.path.join(ronde, "RondeData.txt"),
              zitdata("Ronde %d" % r, "2026-03-%02d" % (2 + 7 * r), {"schema8": "108", "schema6": "106"}))
        paren = []
        for i in range(8):
            a, b = keys[2 * i], keys[2 * i + 1]
            if r == 2 and i in (6, 7):
                a, b = (keys[12], keys[15]) if i == 6 else (keys[14], keys[13])
            paren.append(("A", i + 1, a, b))
        for i in range(6):
            paren.append(("B", i + 1, keys[16 + 2 * i], keys[17 + 2 * i]))
        if r == 1:
            bum = paren[2]
            write(os.path.join(ronde, "CompBums.txt"),
                  ["1,6", '"1","%s%d","","%d","%d","BUM"' % (bum[0], bum[1], bum[2], bum[3])])
        for z in range(1, zittingen + 1):
            zit = os.path.join(ronde, "Zitting-%d" % z)
            write(os.path.join(zit, "Zitdata.txt"),
                  zitdata("%s R%d Z%d" % (KAMPIOEN_COMP, r, z), "2026-03-%02d" % (2 + 7 * r + z),
                          {"schema8": "108", "schema6": "106"}))
            write(os.path.join(zit, "Spelers.txt"),
                  ["# Ronde %d zitting %d" % (r, z)] + ["%s%02d %d - %d" % p for p in paren])
            uitslag = [(l, nr, "%d - %d" % (a, b), _kampioen_score(r, z, nr, l), 21 if l == "A" else 20)
                       for (l, nr, a, b) in paren]
            write(os.path.join(zit, "PercZit-%d.txt" % z), _perczit_regels(z, uitslag))
    write(os.path.join(CLUB, "Mappen.ini"), [
        "TLMmap=.", "AppExe=Talmoro", "ZITmap=Zittingen", "SpeMap=TLMspelers", "COMMAP=Comps",
        "ACTZit=Demo dinsdag", "INDIVI=0", "Compet=0", "ActCom=" + KAMPIOEN_COMP, "ActCRo=2", "ActCZi=2",
        "ZinfoF=Zitdata.txt", "ZspeFi=Spelers.txt", "Clubna=Bridgeclub De Demo"])


def _bmp(pad, breedte, hoogte, kleur):
    """A small 24-bit BMP: a colour field with a lighter diagonal band."""
    rij = (breedte * 3 + 3) & ~3
    data = bytearray()
    for y in range(hoogte):
        regel = bytearray()
        for x in range(breedte):
            licht = abs((x * hoogte) // breedte - y) < hoogte // 8
            r, g, b = (min(255, c + 90) for c in kleur) if licht else kleur
            regel += bytes((b, g, r))
        data += regel + bytes(rij - len(regel))
    kop = b"BM" + (54 + len(data)).to_bytes(4, "little") + bytes(4) + (54).to_bytes(4, "little")
    info = (40).to_bytes(4, "little") + breedte.to_bytes(4, "little") + hoogte.to_bytes(4, "little")
    info += (1).to_bytes(2, "little") + (24).to_bytes(2, "little") + bytes(4) + len(data).to_bytes(4, "little")
    info += (2835).to_bytes(4, "little") * 2 + bytes(8)
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    with open(pad, "wb") as f:
        f.write(kop + info + data)


def publiceer_demo():
    keys = [l[0] for l in LEDEN]
    sessie = os.path.join(CLUB, "Zittingen", "Demo dinsdag")
    uitslag = []
    k = 0
    for letter, pairs, *_ in LIJNEN:
        for p in range(1, pairs + 1):
            uitslag.append((letter, p, "%d - %d" % (keys[k], keys[k + 1]), _kampioen_score(0, 1, p, letter),
                            21 if letter == "A" else 20))
            k += 2
    regels = _perczit_regels(1, uitslag)
    write(os.path.join(sessie, "PercZit.txt"), [r.replace('"1",', '"0",', 1) for r in regels])
    _bmp(os.path.join(sessie, "Afbeeldingen", "Clubavond.bmp"), 240, 160, (30, 90, 160))
    _bmp(os.path.join(sessie, "Afbeeldingen", "Viertallen.bmp"), 160, 240, (160, 60, 40))
    write(os.path.join(sessie, "PublAfb.txt"), ["Afbeeldingen", "1 Clubavond.bmp", "1 Viertallen.bmp"])


def seating_demo():
    """A ranking session and a competition of one round, for the seating program."""
    keys = [l[0] for l in LEDEN]
    rank = os.path.join(CLUB, "Rankings", "Winter 2026")
    write(os.path.join(rank, "Ranking.ini"), ['"COMPL=2"', '"AANTR=3"'])
    titels = ["Key", "Naam", "Aant", "Gemidd", "+of-", "Zit-1"]
    rows = []
    for i, l in enumerate(LEDEN):
        naam = " ".join(x for x in (l[2], l[3], l[4]) if x)
        gemidd = "%.2f" % (40 + (i * 37) % 23)
        aant = 2 if i % 9 == 4 else 6
        rows.append([str(l[0]), naam, str(aant), gemidd, "0", gemidd])
    cells = ['"%s"' % c for r in rows for c in r]
    write(os.path.join(rank, "RankDim.txt"),
          ['"Winter 2026",%d,%d' % (len(rows), len(titels)), '"%s"' % " ".join(titels),
           ",".join(str(i) for i in range(1, len(titels) + 2))] + cells)

    # A session still to be seated: no contracts yet, so every line command may be used.
    nieuw = os.path.join(CLUB, "Zittingen", "Demo indeling")
    write(os.path.join(nieuw, "Zitdata.txt"), zitdata("Demo indeling", "2026-12-08",
                                                      {"schema8": "108", "schema6": "106"}))
    write(os.path.join(nieuw, "Spelers.txt"), ["# Demo indeling"] + paren(LIJNEN, keys))

    ronde = os.path.join(CLUB, "Comps", "Demo competitie", "Ronde-1")
    write(os.path.join(ronde, "Rondedata.txt"), zitdata("Demo competitie", "2026-11-24",
                                                        {"schema8": "108", "schema6": "106"}))
    spelers = []
    k = 0
    for letter, pairs, *_ in LIJNEN:
        for p in range(1, pairs + 1):
            spelers.append("%s%02d %d - %d" % (letter, p, keys[(k + 3) % len(keys)], keys[(k + 8) % len(keys)]))
            k += 2
    write(os.path.join(ronde, "RondeSpelers.txt"), spelers)

if __name__ == "__main__":
    import sys
    main(*sys.argv[1:])
    seating_demo()
