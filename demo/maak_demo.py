#!/usr/bin/env python3
"""Writes the demo club: fictional members, one single session with two lines."""
import os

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
# (3 tables, 5 rounds of 4 boards).
LIJNEN = [
    # pairs, boards, groups, boards/round, schema, tables, rounds
    ("A", 8, 21, 7, 3, "{schema8}", 4, 7),
    ("B", 6, 20, 5, 4, "{schema6}", 3, 5),
]

def zitdata(name, datum, schemas):
    rows = []
    for i, (letter, pairs, boards, groups, sppr, schema, tables, rounds) in enumerate(LIJNEN, 1):
        rows.append([str(i), letter, str(pairs), str(boards), str(groups), str(sppr), "", "", "", "",
                     "0", schema.format(**schemas), str(tables), str(rounds), "0"])
    lines = ['"%s"' % name, '"%s"' % name, '"%s"' % datum, '""', '""', '""', '""', "%d,%d" % (len(rows), 15)]
    for r in rows:
        lines += ['"%s"' % c for c in r]
    return lines

def main(schema8="108", schema6="106"):
    write(os.path.join(CLUB, "TLM.ini"), ["CLUBN=Bridgeclub De Demo", "KNOPRT=1", "RANKAAN=1", "MAKEPDF=1",
                                           "TLMUSS=1", "BWSOK1=1", "BWSOK2=1", "MINBWS=1", "RANKDEC=1"])
    sessie = os.path.join(CLUB, "Zittingen", "Demo dinsdag")
    write(os.path.join(sessie, "Zitdata.txt"), zitdata("Demo dinsdag", "01-12-2026",
                                                       {"schema8": schema8, "schema6": schema6}))
    spelers = ["# Demo dinsdag"]
    keys = [l[0] for l in LEDEN]
    k = 0
    for letter, pairs, *_ in LIJNEN:
        for p in range(1, pairs + 1):
            spelers.append("%s%02d %d - %d" % (letter, p, keys[k], keys[k + 1]))
            k += 2
    write(os.path.join(sessie, "Spelers.txt"), spelers)
    open(os.path.join(sessie, "HandCtr.txt"), "wb").close()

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
