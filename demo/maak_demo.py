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

if __name__ == "__main__":
    import sys
    main(*sys.argv[1:])
