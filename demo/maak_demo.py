#!/usr/bin/env python3
"""Writes the demo club: fictional members with their groups, fixed pairs and federation
exports, a session of two lines and an older Butler session of one line, both with a
contract for every table, round and board, and a session rebuilt from the internet-scoring
site with names in its pair file."""
import os
import random
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CLUB = os.path.join(HERE, "club")

LEDEN = [
    # key, group, first name, particle, surname, gender
    (100001, "Gr01-", "Anneke", "", "Brouwer", "V"), (100002, "Gr01-", "Bart", "de", "Vries", "M"),
    (100003, "Gr01-", "Carla", "", "Smit", "V"), (100004, "Gr01-", "Dirk", "van", "Dam", "M"),
    (100005, "Gr01-", "Els", "", "Mulder", "V"), (100006, "Gr01-", "Frits", "", "Bosman", "M"),
    (100007, "Gr01-", "Greet", "van der", "Laan", "V"), (100008, "Gr01-", "Henk", "", "Visser", "M"),
    (100009, "Gr01-", "Ineke", "", "Hoekstra", "V"), (100010, "Gr01-", "Jan", "", "Kuipers", "M"),
    (100011, "Gr01-", "Karin", "", "Dekker", "V"), (100012, "Gr01-", "Leo", "", "Peeters", "M"),
    (100013, "Gr01-", "Marjan", "", "Jacobs", "V"), (100014, "Gr01-", "Nico", "", "Willems", "M"),
    (100015, "Gr01-", "Olga", "", "Hendriks", "V"), (100016, "Gr01-", "Piet", "", "Bakker", "M"),
    (100017, "Gr02-", "Renée", "", "Dubois", "V"), (100018, "Gr02-", "Sjoerd", "", "Zoëtmulder", "M"),
    (100019, "Gr02-", "Truus", "", "Verbeek", "V"), (100020, "Gr02-", "Udo", "", "Maas", "M"),
    (100021, "Gr02-", "Vera", "", "Prins", "V"), (100022, "Gr02-", "Wim", "", "Koster", "M"),
    (100023, "Gr02-", "Yvonne", "", "Blom", "V"), (100024, "Gr02-", "Zeger", "", "Kramer", "M"),
    (100025, "Gr02-", "Ada", "", "Postma", "V"), (100026, "Gr02-", "Bram", "", "Veenstra", "M"),
    (100027, "Gr02-", "Cor", "", "Timmer", "M"), (100028, "Gr02-", "Dora", "", "Evers", "V"),
]

def nbb_nummer(k):
    """Federation number of a member: fixed by the member's place in LEDEN."""
    keys = [l[0] for l in LEDEN]
    return str(2100001 + keys.index(k)) if k in keys else ""

def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")

# Members of the group that collects the federation import (Gr05-): their federation
# subgroup and number, keyed by member key. They stand apart from LEDEN, whose members the
# sessions seat; the member file holds both.
NBB = {
    100029: ("CLUBLEDEN", "1234501"), 100030: ("CLUBLEDEN", "1234502"), 100031: ("CLUBLEDEN", "1234503"),
    100032: ("CLUBLEDEN", "1234504"), 100033: ("VRIJDAG", "2234505"), 100034: ("VRIJDAG", "2234506"),
    100035: ("VRIJDAG", ""), 100036: ("", "99"),
}
NBB_LEDEN = [
    (100029, "Gr05-", "Evert", "", "Groen", "M"), (100030, "Gr05-", "Fenna", "de", "Boer", "V"),
    (100031, "Gr05-", "Gijs", "", "Mertens", "M"), (100032, "Gr05-", "Hanna", "", "Claes", "V"),
    (100033, "Gr05-", "Igor", "", "Wouters", "M"), (100034, "Gr05-", "Joke", "van", "Leeuwen", "V"),
    (100035, "Gr05-", "Kees", "", "Smeets", "M"), (100036, "Gr05-", "Lies", "", "Aerts", "V"),
]
# Members that only the member register and the member script for the club's site show:
# a deceased member, the dummy partner of Jan Kuipers, a particle with an apostrophe, names
# with accents, and subgroups of Gr02- of which two differ only in case. The sessions do not
# seat them. Their status, subgroup and federation number by key.
SCRIPT_LEDEN = [
    (100037, "Gr02-", "Hugo", "", "Overmars", "M"), (100038, "Gr01-", "", "", "Partner_van_Jan", "V"),
    (100039, "Gr02-", "Joost", "'t", "Hart", "M"), (100040, "Gr02-", "Zoë", "", "Müller", "V"),
    (100041, "Gr02-", "José", "", "Gonçalves", "M"),
]
SCRIPT_VELDEN = {
    100037: ("Overleden", "Middag", "2100101"), 100038: ("", "", ""), 100039: ("", "Middag", "4711"),
    100040: ("", "MIDDAG", "2100104"), 100041: ("", "Avond", ""),
}
# The highest key the register has issued (a deleted member's key is never reused).
ALLE_LEDEN = LEDEN + NBB_LEDEN + SCRIPT_LEDEN
HKEY = max(l[0] for l in ALLE_LEDEN)

# Telephone, e-mail and Stepbridge player name of some members (the participant list and
# the Stepbridge standing show them).
CONTACT = {
    100001: ("0101-123401", "anneke.brouwer@voorbeeld.nl", "AnnekeB"),
    100002: ("0101-123402", "", "bartdv"),
    100003: ("", "carla.smit@voorbeeld.nl", "CarlaS"),
    100004: ("0101-123404", "dirk@voorbeeld.nl", ""),
    100005: ("06-12345005", "", "ElsM"),
    100006: ("", "", "FritsB"),
    100008: ("0101-123408", "henk.visser@voorbeeld.nl", ""),
    100010: ("0101-123410", "", "JanK"),
}

def member_line(nr, k, groep, voor, tus, achter, mv):
    fields = [""] * 18
    fields[0], fields[1], fields[2], fields[3], fields[4], fields[5] = str(nr), str(k), groep, voor, tus, achter
    fields[12] = mv
    if k in CONTACT:   # telephone, e-mail and Stepbridge name (Div1)
        fields[6], fields[7], fields[13] = CONTACT[k]
    if k in NBB:
        fields[16], fields[17] = NBB[k]
    elif k in SCRIPT_VELDEN:   # status, subgroup, federation number
        fields[15], fields[16], fields[17] = SCRIPT_VELDEN[k]
    else:
        fields[17] = nbb_nummer(k)
    return ",".join(fields)

GROEPEN = {1: "Dinsdag", 2: "Donderdag", 5: "NBB-leden", 8: "Internet"}
write(os.path.join(CLUB, "TLMspelers", "TLMspelers.txt"),
      ["HKEY=%d" % HKEY] + [member_line(i, *l) for i, l in enumerate(ALLE_LEDEN, 1)])
write(os.path.join(CLUB, "TLMspelers", "TLMGroepen.txt"),
      ["Gr%02d-%s" % (i, GROEPEN.get(i, "")) for i in range(1, 51)])
# Three fixed pairs of Gr01-: key, "-", key, "#" each, on one line.
write(os.path.join(CLUB, "TLMspelers", "Parenmap", "Gr01-.txt"),
      ["".join("%06d-%06d#" % (LEDEN[i][0], LEDEN[i + 1][0]) for i in (0, 2, 4))])
write(os.path.join(CLUB, "SpAdm.ini"), ["OPTIND=0", "LOSTGR=0"])

# Member exports of the federation program in the Documents folder: a CSV and an NBBR-4 XML.
EXPORT = [
    # number, gender, first name, initials, particle, surname, street, postcode, place, phone, e-mail
    ("1234501", "M", "Evert", "E.", "", "Groen", "Kerkstraat 1", "1234 AB", "Demodorp", "0101-111111", "evert@voorbeeld.nl"),
    ("1234502", "V", "Fenna", "F.", "de", "Boer", "Dorpsweg 12", "1234 AC", "Demodorp", "0101-222222", ""),
    ("1234503", "M", "Gijs", "G.", "", "Mertens", "Laan 3", "1234 AD", "Demodorp", "", "gijs@voorbeeld.nl"),
    ("3234507", "V", "Marit", "M.", "", "Peters", "Molenweg 8", "1235 XY", "Buurdorp", "0102-333333", ""),
    ("3234508", "M", "Niels", "N.", "van", "Dongen", "Molenweg 9", "1235 XY", "Buurdorp", "", ""),
    ("3234509", "V", "Olga", "O.", "", "Wijns", "Brink 2", "1235 XZ", "Buurdorp", "", "olga@voorbeeld.nl"),
]
LEDENMAP = os.path.join(CLUB, "Documenten", "NBB4-Leden")
write(os.path.join(LEDENMAP, "Clubleden.csv"),
      ["Import=Speler"] + [";".join(e) + ";Nederland" for e in EXPORT])
def xml_tekst(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
xml = ['<?xml version="1.0" encoding="windows-1252"?>', "<ReportableMembersList>", "  <Name>Vrijdag</Name>",
       "  <Members>"]
for nr, mv, voor, vl, tus, achter, adres, pc, plaats, tel, email in EXPORT[3:] + EXPORT[:2]:
    xml += ["    <ReportableMember>", "      <LeagueId>%s</LeagueId>" % nr,
            "      <Geslacht>%s</Geslacht>" % ("Male" if mv == "M" else "Female"),
            "      <Voornaam>%s</Voornaam>" % xml_tekst(voor), "      <Voorletters>%s</Voorletters>" % vl,
            "      <Tussenvoegsel>%s</Tussenvoegsel>" % tus, "      <Achternaam>%s</Achternaam>" % xml_tekst(achter),
            "      <Adres>%s</Adres>" % xml_tekst(adres), "      <Postcode>%s</Postcode>" % pc,
            "      <Plaats>%s</Plaats>" % plaats, "      <Telefoon1>%s</Telefoon1>" % tel,
            "      <Telefoon2></Telefoon2>", "      <Email>%s</Email>" % email, "    </ReportableMember>"]
xml += ["  </Members>", "</ReportableMembersList>"]
write(os.path.join(LEDENMAP, "Vrijdag 20261201.xml"), xml)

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
    # Ranking-point formulas (standard lines; lines of the session; text; six numbers of our
    # own), so that "Toon Rankpunten" on "Demo dinsdag" (two lines, ranking session "Demo
    # ranking" with two standard lines) shows ranking points.
    write(os.path.join(CLUB, "RankFormulesKort.csv"), [
        "2;1;RP = 0,2 x perc - 4;0,2;-4;0,5;0,2;-4;0,5",
        "2;2;RP = 0,2 x perc - 5 - (lijn - 1) x 0,5;0,2;-5;0,5;0,2;-5;0,5"])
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
    demo_ranking_zittingen()
    demo_federatie_uitslagen()
    demo_ranking()
    kampioen_competitie()
    demo_najaar()
    demo_najaar_correcties()
    publiceer_demo()

    # A session rebuilt from the internet-scoring site: names in its pair file, not keys yet.
    rev = os.path.join(CLUB, "Zittingen", "Proef_Rev")
    write(os.path.join(rev, "Zitdata.txt"), zitdata("Proef_Rev", "08-12-2026", {"schema8": schema8},
                                                    LIJNEN[:1]))
    write(os.path.join(rev, "Spelers.txt"), [
        "A01 Anne de Wit - Bert Zwart", "A02 Carla van der Berg - Daan Kok", "A03 Eva Smit - AFW Afwezig",
        "A04 Frank Jansen - Gerda Post", "A05 Hans Vos - Iris Maas", "A06 Joop de Graaf - Karel Bos",
        "A07 Lotte Dekker - Mark Meijer", "A08 STILZIT"])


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
    schemas = {"schema8": "108", "schema6": "106"}
    schrijf_compdata(comp, KAMPIOEN_COMP, "03-03-2026", rondes, zittingen,
                     "Howell_8_paren, 7-ronden" + " " * 35 + "0108-00000108-07", 3, 108, 7)
    # Line A: eight pairs of the first sixteen members; line B: six pairs of the rest.
    # In round 2 two pairs of line A swap partners, so the championship has partnerships
    # with fewer sessions.
    for r in range(1, rondes + 1):
        ronde = os.path.join(comp, "Ronde-%d" % r)
        write(os.path.join(ronde, "Rondedata.txt"), zitdata("%s Ro%d" % (KAMPIOEN_COMP, r), "%02d-03-2026" % (2 + 7 * r), schemas))
        paren_ = []
        for i in range(8):
            a, b = keys[2 * i], keys[2 * i + 1]
            if r == 2 and i in (6, 7):
                a, b = (keys[12], keys[15]) if i == 6 else (keys[14], keys[13])
            paren_.append(("A", i + 1, a, b))
        for i in range(6):
            paren_.append(("B", i + 1, keys[16 + 2 * i], keys[17 + 2 * i]))
        spelers = ["%s%02d %d - %d" % p for p in paren_]
        write(os.path.join(ronde, "RondeSpelers.txt"), spelers)
        if r == 1:
            # The third pair of line A plays out of competition.
            schrijf_compbums(ronde, paren_, zittingen, {("A", 3, 6): "BUM"})
        for z in range(1, zittingen + 1):
            zit = os.path.join(ronde, "Zitting-%d" % z)
            write(os.path.join(zit, "Zitdata.txt"),
                  zitdata("%s Ro-%d Zit-%d" % (KAMPIOEN_COMP, r, z), "%02d-03-2026" % (2 + 7 * r + z), schemas))
            write(os.path.join(zit, "Spelers.txt"), spelers)
            write(os.path.join(zit, "HandCtr.txt"), contracten(LIJNEN, schemas, 300 + 10 * r + z))
    write(os.path.join(CLUB, "Mappen.ini"), [
        "TLMmap=.", "AppExe=Talmoro", "ZITmap=Zittingen", "SpeMap=TLMspelers", "COMMAP=Comps",
        "ACTZit=Demo dinsdag", "INDIVI=0", "Compet=0", "ActCom=" + KAMPIOEN_COMP, "ActCRo=2", "ActCZi=2",
        "ZinfoF=Zitdata.txt", "ZspeFi=Spelers.txt", "Clubna=Bridgeclub De Demo",
        # What the member register takes: its settings folder, fixed pairs per subgroup, the
        # group of federation imports and the Documents folder with the member exports.
        "ADMMap=.", "INDmap=.", "NEWPAGR=1", "DFIMPG=Gr05-", "ZOD28UIT=0", "WINMAP=Documenten", "ODKEYS=",
        # The decimals of the ranking figures, from TLM.ini.
        "RANKDEC=1"])


def schrijf_compdata(comp, naam, datum, rondes, zittingen, soort, spellen, schema, schema_rondes, af=()):
    """Compdata.txt as the competition window writes it: name and date, five empty items,
    the 15 competition values and the finished marks of the sessions in `af` ((round, session))."""
    waarden = [naam, datum, str(rondes), str(zittingen), soort, str(spellen), "", "", "", "0", "0", str(schema), "",
               str(schema_rondes), ""]
    cellen = []
    for r in range(1, rondes + 1):
        for z in range(1, zittingen + 1):
            cellen += ["", "", "1" if (r, z) in af else "", "", ""]
    write(os.path.join(comp, "Compdata.txt"),
          ['"%s"' % naam, '"%s"' % datum] + ['""'] * 5 + [str(len(waarden))] + ['"%s"' % w for w in waarden] +
          ["%d,%d,5" % (rondes, zittingen)] + ['"%s"' % c for c in cellen])


def schrijf_compbums(ronde, paren_, zittingen, marks):
    """CompBums.txt as the correction window keeps it: per pair of the round its number,
    line, pair number, keys, pair mark and the marks of its sessions; `marks` maps (line,
    pair number, column) to a mark."""
    kolommen = 3 * zittingen + 7
    regels = ["%d,%d" % (len(paren_), kolommen)]
    for rij, (letter, nr, a, b) in enumerate(paren_, 1):
        cellen = [str(rij), letter, "%02d" % nr, str(a), str(b)]
        cellen += [marks.get((letter, nr, k), "") for k in range(6, kolommen + 1)]
        regels.append(",".join('"%s"' % c for c in cellen))
    write(os.path.join(ronde, "CompBums.txt"), regels)


# The session results of the competitions (PercZit-<z>.txt) are not written here: they are the
# main program's own, computed from the contracts written here (the test CompDemo.
# UitslagenPassenBijDeContracten writes them with COMP_DEMO_UITVOER set to a folder).

# A pairs competition as the competition window makes it: two rounds of three sessions,
# lines A and B of eight pairs, round 1 played (session 1 with its contracts, one pair with
# a substitute in session 2), and its promotion and relegation settings (2 up, 2 down).
NAJAAR = "Demo_najaar"
NAJAAR_LIJNEN = [("A", 8, 21, 7, 3, "{schema8}", 4, 7), ("B", 8, 21, 7, 3, "{schema8}", 4, 7)]


def demo_najaar():
    keys = [l[0] for l in ALLE_LEDEN][:32]
    comp = os.path.join(CLUB, "Comps", NAJAAR)
    rondes, zittingen = 2, 3
    schrijf_compdata(comp, NAJAAR, "01-09-2026", rondes, zittingen,
                     "Howell_8_paren, 7-ronden" + " " * 35 + "0108-00000108-07", 3, 108, 7, af=((1, 1), (1, 2)))
    schemas = {"schema8": "108"}
    paren_r = paren(NAJAAR_LIJNEN, keys)
    for r in range(1, rondes + 1):
        ronde = os.path.join(comp, "Ronde-%d" % r)
        write(os.path.join(ronde, "Rondedata.txt"),
              zitdata("%s Ro%d" % (NAJAAR, r), "01-09-2026", schemas, NAJAAR_LIJNEN))
        write(os.path.join(ronde, "RondeSpelers.txt"), paren_r)
        for z in range(1, zittingen + 1):
            zit = os.path.join(ronde, "Zitting-%d" % z)
            datum = "%02d-%02d-2026" % (1 + 7 * ((r - 1) * zittingen + z - 1) % 28, 9 + ((r - 1) * zittingen + z) // 4)
            write(os.path.join(zit, "Zitdata.txt"),
                  zitdata("%s Ro-%d Zit-%d" % (NAJAAR, r, z), datum, schemas, NAJAAR_LIJNEN))
            spelers = paren_r
            if r == 1 and z == 2:
                # A substitute played with the first player of A03.
                spelers = [p.replace("A03 100005 - 100006", "A03 100005 - 100035") for p in paren_r]
            write(os.path.join(zit, "Spelers.txt"), spelers)
            # Sessions 1 and 2 of round 1 have been played; session 3's contracts were
            # entered in the program and are kept as they are.
            if r == 1 and z <= 2:
                write(os.path.join(zit, "HandCtr.txt"), contracten(NAJAAR_LIJNEN, schemas, 900 + z))
    write(os.path.join(comp, "Ronde-1", "PromDegr.txt"), [" 2", " 2", "A0002B0200"])


def demo_najaar_correcties():
    """Marks of round 1 of Demo_najaar as the correction window keeps them: a correction
    on session 2 of A05, session 1 of B07 not counted, A08 out of competition; and a
    minimum of two session scores."""
    keys = [l[0] for l in ALLE_LEDEN][:32]
    paren_ = []
    for letter, aantal, *_ in NAJAAR_LIJNEN:
        for nr in range(1, aantal + 1):
            paren_.append((letter, nr, keys[2 * len(paren_)], keys[2 * len(paren_) + 1]))
    ronde = os.path.join(CLUB, "Comps", NAJAAR, "Ronde-1")
    schrijf_compbums(ronde, paren_, 3, {("A", 5, 13): "+1,5", ("B", 7, 10): "TNM", ("A", 8, 6): "BUM"})
    write(os.path.join(ronde, "MinZit.txt"), [" 1"])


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

# --- Ranking competitions (the Ranking program) -------------------------------------------

def k6(k):
    return "%06d" % k

def komma(v, heel=2, dec=5):
    t = ("%0*.*f" % (heel + dec + 1, dec, v)) if v >= 0 else ("-%0*.*f" % (heel + dec + 1, dec, -v))
    return t.replace(".", ",")

def perczit(records):
    return ['"%s","%s","%s","%s","%s","%s","0"' % r for r in records]

def ranking_uitslag(nr, paren):
    """A fixed, varied result: percentages per pair of one session (paren: list of (a, b) keys)."""
    uit = []
    for i, p in enumerate(paren):
        pct = 50 + ((i * 37 + nr * 11) % 23 - 11) * 0.9
        uit.append((p, round(pct, 2)))
    return uit

def demo_ranking_zittingen():
    """Loose sessions (percentages and Butler) and a competition session with their result files."""
    leden = [l[0] for l in LEDEN][:20]
    paren = [(leden[i], leden[i + 1]) for i in range(0, 20, 2)]
    for naam, datum, butler in [("Ranking procent", "15-12-2026", 0), ("Ranking butler", "08-12-2026", 1)]:
        map_ = os.path.join(CLUB, "Zittingen", naam)
        lines = ['"%s"' % naam, '"%s"' % naam, '"%s"' % datum, '""', '""', '""', '""', "2,15"]
        for i, letter in enumerate("AB", 1):
            row = [str(i), letter, "5", "20", "5", "4", "", "", "", "", str(butler), "105", "2", "5", "0"]
            lines += ['"%s"' % c for c in row]
        write(os.path.join(map_, "Zitdata.txt"), lines)
        write(os.path.join(map_, "Spelers.txt"), ["# " + naam] + ["%s%02d %d - %d" % ("AB"[i // 5], i % 5 + 1, a, b)
                                                                   for i, (a, b) in enumerate(paren)])
        recs = []
        for lijn in range(2):
            deel = ranking_uitslag(7 + butler + lijn, paren[lijn * 5:lijn * 5 + 5])
            deel.sort(key=lambda x: -x[1])
            for rang, ((a, b), pct) in enumerate(deel, 1):
                score = komma(10000 + (pct - 50) / 4, 1, 2) if butler else komma(pct, 1, 2)
                recs.append(("1", str(rang), "%s%d" % ("AB"[lijn], paren.index((a, b)) % 5 + 1),
                             "%s - %s" % (k6(a), k6(b)), score, "20"))
        write(os.path.join(map_, "PercZit.txt"), perczit(recs))
    # A competition of one round of one session: line A of ten pairs, a Mitchell of five
    # tables, with its contracts.
    comp = os.path.join(CLUB, "Comps", "Ranking competitie")
    schrijf_compdata(comp, "Ranking competitie", "01-12-2026", 1, 1, "", 4, 0, 0, af=((1, 1),))
    lijnen = [("A", 10, 20, 5, 4, "205", 5, 5)]
    spelers = ["A%02d %d - %d" % (i + 1, a, b) for i, (a, b) in enumerate(paren)]
    ronde = os.path.join(comp, "Ronde-1")
    write(os.path.join(ronde, "Rondedata.txt"), zitdata("Ranking competitie Ro1", "01-12-2026", {}, lijnen))
    write(os.path.join(ronde, "RondeSpelers.txt"), spelers)
    zit = os.path.join(ronde, "Zitting-1")
    write(os.path.join(zit, "Zitdata.txt"), zitdata("Ranking competitie", "01-12-2026", {}, lijnen))
    write(os.path.join(zit, "Spelers.txt"), spelers)
    write(os.path.join(zit, "HandCtr.txt"), contracten(lijnen, {}, 1201))

def demo_federatie_uitslagen():
    """An NBBR-4 XML result and an NBB-2.8 result text in the Documents exchange folders."""
    leden = [l[0] for l in LEDEN][:12]
    paren = [(leden[i], leden[i + 1]) for i in range(0, 12, 2)]
    deel = sorted(ranking_uitslag(5, paren), key=lambda x: -x[1])
    xml = ['<?xml version="1.0" encoding="utf-8"?>', "<SessionResultExport>",
           "  <Session><SessionName>Federatie avond</SessionName><SessionDate>2026-12-10</SessionDate></Session>",
           "  <Results>"]
    for rang, ((a, b), pct) in enumerate(deel, 1):
        xml += ["    <ReportableSessionResult>", "      <SectionLetters>A</SectionLetters>",
                "      <ScoreMethod>Matchpoint</ScoreMethod>",
                "      <PlayerOne><LeagueId>%s</LeagueId></PlayerOne>" % nbb_nummer(a),
                "      <PlayerTwo><LeagueId>%s</LeagueId></PlayerTwo>" % nbb_nummer(b),
                "      <ParticipantLabel>A%d</ParticipantLabel>" % (paren.index((a, b)) + 1),
                "      <ParticipantRank>%d</ParticipantRank>" % rang,
                "      <Result>%.2f</Result>" % pct, "      <NumberOfBoards>24</NumberOfBoards>",
                "    </ReportableSessionResult>"]
    xml += ["  </Results>", "</SessionResultExport>"]
    write(os.path.join(CLUB, "Documenten", "NBB4-Uitslagen", "Federatie avond.xml"), xml)
    namen = {l[0]: "%s %s" % (l[2], l[4]) for l in LEDEN}
    recs = []
    for rang, ((a, b), pct) in enumerate(sorted(ranking_uitslag(6, paren), key=lambda x: -x[1]), 1):
        recs.append('"1","%d","A%d","%s - %s","%s","24","%s - %s"' % (
            rang, paren.index((a, b)) + 1, nbb_nummer(a), nbb_nummer(b), komma(pct, 1, 2), namen[a], namen[b]))
    write(os.path.join(CLUB, "Documenten", "ZOD28-Uitslagen", "Clubdrive_03-12-2026_0.txt"), recs)

# The ranking program's own tool that stores results in a ranking session, as a club does in
# its result window (build it first: make build).
SCHRIJFDEMORANKING = os.environ.get("SCHRIJFDEMORANKING",
                                    os.path.join(HERE, "..", "build", "bin", "SchrijfDemoRanking"))

def demo_ranking():
    """Ranking session "Demo ranking": six sessions of 20 members, method 2, two lines, stored
    by the ranking program itself, so that its table and averages are the program's own."""
    leden = [l[0] for l in LEDEN][:20]
    map_ = os.path.join(CLUB, "Rankings", "Demo ranking")
    write(os.path.join(map_, "Ranking.ini"), ['"%s"' % x for x in [
        "COMPL=2", "CTSP=63,5", "CTSB=2", "CTSV=0", "AANTR=5", "REKW=2", "KIESC=0", "LZINDEX=0", "CCINDEX=0",
        "CRINDEX=0", "CZINDEX=0", "TXTKL=0", "LEDENB=0", "LEDENBN=Gr01-", "KAMPA=0"]])
    with tempfile.TemporaryDirectory() as weken:
        for z in range(6):
            # Pairs rotate over the sessions; the first five pairs play in line A.
            volgorde = leden[z % 20:] + leden[:z % 20]
            paren = [(volgorde[i], volgorde[i + 1]) for i in range(0, 20, 2)]
            dag, maand = (z * 7 + 3, 11) if z * 7 + 3 <= 30 else (z * 7 + 3 - 30, 12)
            naam = "Demo week %d" % (z + 1)
            zmap = os.path.join(weken, naam)
            write(os.path.join(zmap, "Zitdata.txt"), ['"%s"' % naam, '"%s"' % naam, '"%02d-%02d-2026"' % (dag, maand)])
            recs = []
            for lijn in range(2):
                letter = "AB"[lijn]
                deel = ranking_uitslag(z + lijn, paren[lijn * 5:lijn * 5 + 5])
                for rang, ((a, b), pct) in enumerate(sorted(deel, key=lambda x: -x[1]), 1):
                    nr = paren.index((a, b)) % 5 + 1
                    recs.append(("1", str(rang), "%s%d" % (letter, nr), "%s - %s" % (k6(a), k6(b)), komma(pct, 1, 2), "20"))
            write(os.path.join(zmap, "PercZit.txt"), perczit(recs))
        if not os.path.exists(SCHRIJFDEMORANKING):
            raise SystemExit("%s ontbreekt: eerst bouwen (make build)" % SCHRIJFDEMORANKING)
        subprocess.run([SCHRIJFDEMORANKING, CLUB, "Demo ranking", weken], check=True)
    # The program opens on the ranking session used last, by its name.
    write(os.path.join(CLUB, "Ranks.ini"), ['"RCINDEX=0"', '"RCNAAM=Demo ranking"'])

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

def demo_bws():
    """A terminal database as the federation program leaves it (SQLite, the tables and
    columns the imports read): lines A and B of three tables with seven pairs each, pair 7
    of both at a combination table (section 3), players of the Gr05- members by federation
    number, the deals and the results the terminals received. As in the newer federation
    program's databases, the custom pair columns hold the pair numbers too."""
    import random
    import sqlite3
    map_ = os.path.join(CLUB, "Documenten", "NBB-Rekenprogramma", "BWSdata")
    os.makedirs(map_, exist_ok=True)
    pad = os.path.join(map_, "Demo BWS.bws")
    if os.path.exists(pad):
        os.remove(pad)
    db = sqlite3.connect(pad)
    c = db.cursor()
    c.execute("CREATE TABLE Session (ID INTEGER, Name TEXT, Date TEXT, Time TEXT)")
    c.execute("INSERT INTO Session VALUES (1, 'Demo BWS A/B', '2023-03-05 00:00:00', '19:30')")
    c.execute("CREATE TABLE Section (ID INTEGER, Letters TEXT, Tables INTEGER, MissingPair INTEGER)")
    c.executemany("INSERT INTO Section VALUES (?,?,?,?)", [(1, "A", 3, 0), (2, "B", 3, 0), (3, "C", 1, 0)])
    c.execute("CREATE TABLE RoundData (Section INTEGER, [Table] INTEGER, Round INTEGER, NSPair INTEGER,"
              " EWPair INTEGER, LowBoard INTEGER, HighBoard INTEGER, Custom_NSPair INTEGER, Custom_EWPair INTEGER)")
    rondes = []
    for sectie in (1, 2):
        for r in range(1, 4):
            for t in range(1, 4):
                g = (t - r) % 3
                ew = 4 + (t + r - 2) % 3
                rondes.append((sectie, t, r, t, ew, 2 * g + 1, 2 * g + 2, t, ew))
    for r in range(1, 4):   # the combination table: pair 7 of A against pair 7 of B
        rondes.append((3, 1, r, 7, 7, 2 * ((1 - r) % 3) + 1, 2 * ((1 - r) % 3) + 2, 7, 7))
    c.executemany("INSERT INTO RoundData VALUES (?,?,?,?,?,?,?,?,?)", rondes)
    c.execute("CREATE TABLE PlayerNumbers (Section INTEGER, [Table] INTEGER, Direction TEXT, Number TEXT, Name TEXT)")
    leden = [(NBB[k][1], "%s %s%s" % (v, (t + " ") if t else "", a)) for k, _, v, t, a, _ in NBB_LEDEN if NBB[k][1]]
    # Guests carry numbers of their own (a session with a combination table needs one for
    # every player); two are no member of the club.
    gasten = [("1", "Gast Een"), ("2", "Gast Twee"), ("3300001", "Piet Gastspeler"), ("3300002", "Riet Gastspeler")]
    spelers = leden + gasten
    rijen = []
    i = 0
    for sectie in (1, 2):
        for t in range(1, 4):
            for d in "NSEW":
                nummer, naam = spelers[i % len(spelers)]
                rijen.append((sectie, t, d, nummer, naam))
                i += 1
    # The combination table: its four seats carry no number, only the names of the players
    # of pair 7 of line A (North-South) and of line B (East-West), who have their own rows
    # in their lines.
    ct = [("3300011", "Kees Combi"), ("3300012", "Karin Combi"), ("3300013", "Bert Combi"), ("3300014", "Bea Combi")]
    rijen += [(1, 4, "N") + ct[0], (1, 4, "S") + ct[1], (2, 4, "E") + ct[2], (2, 4, "W") + ct[3]]
    rijen += [(3, 1, d, "", naam) for d, (_, naam) in zip("NSEW", ct)]
    c.executemany("INSERT INTO PlayerNumbers VALUES (?,?,?,?,?)", rijen)
    kolommen = ["%s%s" % (h, k) for h in ("North", "East", "South", "West") for k in ("Spades", "Hearts", "Diamonds", "Clubs")]
    c.execute("CREATE TABLE HandRecord (Section INTEGER, Board INTEGER, %s)" % ", ".join(k + " TEXT" for k in kolommen))
    rng = random.Random(2023)
    rangen = "AKQJT98765432"
    for sectie in (1, 2):
        for spel in range(1, 7):
            kaarten = [(k, r) for k in range(4) for r in rangen]
            rng.shuffle(kaarten)
            hand = [sorted(kaarten[h * 13:(h + 1) * 13], key=lambda x: (x[0], rangen.index(x[1]))) for h in range(4)]
            waarden = ["".join(r for k, r in hand[h] if k == kl) for h in range(4) for kl in range(4)]
            c.execute("INSERT INTO HandRecord VALUES (?,?,%s)" % ",".join("?" * 16), [sectie, spel] + waarden)
    c.execute("CREATE TABLE ReceivedData (ID INTEGER, Section INTEGER, [Table] INTEGER, Round INTEGER, Board INTEGER,"
              " PairNS INTEGER, PairEW INTEGER, Declarer INTEGER, [NS/EW] TEXT, Contract TEXT, Result TEXT,"
              " LeadCard TEXT, Remarks TEXT, DateLog TEXT, TimeLog TEXT)")
    ontvangen = []
    kleuren = ["C", "D", "H", "S", "NT"]
    for sectie, t, r, ns, ew, laag, hoog, _, _ in rondes:
        if sectie == 3:
            continue
        for spel in range(laag, hoog + 1):
            n = len(ontvangen) + 1
            niveau = rng.randint(1, 4)
            contract = "%d %s" % (niveau, rng.choice(kleuren))
            if rng.random() < 0.1:
                contract += " x"
            res = rng.choice(["=", "=", "+1", "-1", "+2", "-2"])
            opm = ""
            if n == 5:
                contract, res = "PASS", ""
            if n == 9:
                opm = "Wrong direction"
            if n == 14:
                contract, res, opm = "", "", "60%-40%"
            lead = rng.choice("SHDC") + rng.choice(["A", "K", "Q", "J", "10", "9", "2"])
            ontvangen.append((n, sectie, t, r, spel, ns, ew, 0, rng.choice("NESW"), contract, res,
                              "" if contract in ("PASS", "") else lead, opm, "2023-03-05", "20:%02d:00" % (n % 60)))
    # A result entered twice and erased the first time.
    ontvangen.append((len(ontvangen) + 1, 1, 1, 1, 1, 1, 4, 0, "N", "4 H", "=", "SK", "Result erased", "2023-03-05", "21:00:00"))
    c.executemany("INSERT INTO ReceivedData VALUES (%s)" % ",".join("?" * 15), ontvangen)
    db.commit()
    db.close()


# --- Frequency tables, summer standing and Stepbridge ------------------------------------
# Deal files for every board of "Demo dinsdag", four loose "Zomer" sessions with a result
# file, and Stepbridge result lists of our own making with fictional names.
GEVERS = ["N / Niem", "O / N-Z", "Z / O-W", "W / Allen", "N / N-Z", "O / O-W", "Z / Allen", "W / Niem",
          "N / O-W", "O / Allen", "Z / Niem", "W / N-Z", "N / Allen", "O / Niem", "Z / N-Z", "W / O-W"]

def _spelverdeling(rng, spel):
    kaarten = [(k, r) for k in range(4) for r in range(13)]
    rng.shuffle(kaarten)
    rangen = "AKQJT98765432"
    velden = [str(spel), GEVERS[(spel - 1) % 16]]
    for h, zit in enumerate("NOZW"):
        hand = kaarten[h * 13:(h + 1) * 13]
        velden.append(zit)
        for kleur in range(4):
            tekst = "".join(rangen[r] for k, r in sorted(hand, key=lambda x: x[1]) if k == kleur)
            velden.append(tekst or "-")
    return ",".join('"%s"' % v for v in velden)

def frequentie_demo():
    rng = random.Random(1717)
    sessie = os.path.join(CLUB, "Zittingen", "Demo dinsdag")
    for letter, pairs, boards, *_ in LIJNEN:
        write(os.path.join(sessie, "Spelverd", "SPVD-%s.txt" % letter),
              [_spelverdeling(rng, b) for b in range(1, boards + 1)])
    keys = [l[0] for l in LEDEN]
    for week in range(1, 5):
        naam = "Zomer week %d" % week
        zit = os.path.join(CLUB, "Zittingen", naam)
        write(os.path.join(zit, "Zitdata.txt"), zitdata(naam, "%02d-07-2026" % (7 * week - 6), {"schema8": "108"},
                                                        LIJNEN[:1]))
        # Other partnerships each week; not every member plays every week.
        spelers = keys[week - 1:] + keys[:week - 1]
        spelers = [k for i, k in enumerate(spelers) if (i + week) % 9 != 0][:16]
        paren_ = [("A", p, "%d - %d" % (spelers[2 * p - 2], spelers[2 * p - 1]),
                   _kampioen_score(week, 1, p, "A"), 21) for p in range(1, 9)]
        write(os.path.join(zit, "Spelers.txt"), ["# " + naam] + ["A%02d %s" % (p[1], p[2]) for p in paren_])
        write(os.path.join(zit, "PercZit.txt"), _perczit_regels(1, paren_))
    stap = os.path.join(CLUB, "Stepbridge")
    write(os.path.join(stap, "Zomer online 1", "Step.txt"), [
        "Stepbridge clubdrive Bridgeclub De Demo  7-7-2026", "", "Rang\tPaar\tScore",
        "1.\tAnnekeB - bartdv*\t61,25%", "2.\tCarlaS - ElsM\t55,10%", "3.\tFritsB - JanK*\t49,80%",
        "4.\tZwaluw - Merel\t44,00%", "5.\tVink - Mus*\t39,85%"])
    write(os.path.join(stap, "Zomer online 2", "Step.txt"), [
        "Stepbridge clubdrive Bridgeclub De Demo  14-7-2026", "", "UITSLAG A-LIJN",
        "1.\tCarlaS - bartdv\t58,40%", "2.\tAnnekeB - FritsB*\t52,20%", "3.\tZwaluw - Merel\t39,40%",
        "UITSLAG B-LIJN", "1.\tElsM - JanK\t57,00%", "2.\tVink - Mus*\t43,00%"])

# --- A session in play for the live monitor ----------------------------------------------
# "Demo live": the lines of "Demo dinsdag" with the first three rounds entered (one board
# not played, one arbitral score, one played the wrong way round, the rest still empty),
# deals for the first boards of line A, and the session's terminal database whose
# received results hold round 4 of line A.
GEVER_CYCLUS = ["N / Niem", "O / N-Z", "Z / O-W", "W / Allen", "N / N-Z", "O / O-W", "Z / Allen", "W / Niem",
                "N / O-W", "O / Allen", "Z / Niem", "W / N-Z", "N / Allen", "O / Niem", "Z / N-Z", "W / O-W"]


def demo_live(schema8="108", schema6="106"):
    import random
    import sqlite3
    schemas = {"schema8": schema8, "schema6": schema6}
    sessie = os.path.join(CLUB, "Zittingen", "Demo live")
    write(os.path.join(sessie, "Zitdata.txt"), zitdata("Demo live", "15-12-2026", schemas))
    keys = [l[0] for l in LEDEN]
    write(os.path.join(sessie, "Spelers.txt"), ["# Demo live"] + paren(LIJNEN, keys[4:] + keys[:4]))
    regels = []
    sleutel = 0
    rng = random.Random(1512)
    ronde4 = []
    for lijn, (letter, pairs, boards, groups, sppr, schema, tables, rounds) in enumerate(LIJNEN, 1):
        for ronde, tafels in enumerate(ronden(schema.format(**schemas)), 1):
            for tafel, (ns, ow, groep) in enumerate(tafels, 1):
                eerste = (ord(groep) - ord("A")) * sppr + 1
                for i in range(sppr):
                    sleutel += 1
                    items = ["", "", "", "", "", ""]
                    if ronde <= 3:
                        items = contract(rng)
                    if (lijn, ronde, tafel, i) == (1, 1, 2, 0):
                        items = ["N", "NG", "", "", "", ""]
                    if (lijn, ronde, tafel, i) == (2, 2, 1, 1):
                        items = ["N", "ARBS", "60-40", "", "", ""]
                    naam = str(sleutel) + ("_CONTRAZIT" if (lijn, ronde, tafel, i) == (1, 3, 3, 1) else "")
                    velden = [naam, str(lijn), str(tafel), str(ronde), str(ns), str(ow), str(eerste + i)] + items
                    regels.append(",".join('"%s"' % v for v in velden))
                    if lijn == 1 and ronde == 4:
                        ronde4.append((tafel, ns, ow, eerste + i))
    write(os.path.join(sessie, "HandCtr.txt"), regels)

    # Deals of line A for boards 1 to 9.
    kaarten_rangen = ["A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"]
    deals = []
    for spel in range(1, 10):
        kaarten = [(k, r) for k in range(4) for r in range(13)]
        rng.shuffle(kaarten)
        rij = [str(spel), GEVER_CYCLUS[(spel - 1) % 16]]
        for h, zit in enumerate("NOZW"):
            hand = kaarten[h * 13:(h + 1) * 13]
            rij.append(zit)
            for kl in range(4):
                kleur = "".join(kaarten_rangen[r] for k, r in sorted(hand, key=lambda x: x[1]) if k == kl)
                rij.append(kleur or "-")
        deals.append(",".join('"%s"' % v for v in rij))
    write(os.path.join(sessie, "Spelverd", "SPVD-A.txt"), deals)

    # The session's terminal database: round 4 of line A received.
    pad = os.path.join(sessie, "TLM00.bws")
    if os.path.exists(pad):
        os.remove(pad)
    db = sqlite3.connect(pad)
    c = db.cursor()
    c.execute("CREATE TABLE ReceivedData (ID INTEGER, Section INTEGER, [Table] INTEGER, Round INTEGER, Board INTEGER,"
              " PairNS INTEGER, PairEW INTEGER, Declarer INTEGER, [NS/EW] TEXT, Contract TEXT, Result TEXT,"
              " LeadCard TEXT, Remarks TEXT, DateLog TEXT, TimeLog TEXT)")
    ontvangen = []
    for n, (tafel, ns, ow, spel) in enumerate(ronde4, 1):
        ontvangen.append((n, 1, tafel, 4, spel, ns, ow, 0, rng.choice("NESW"), "%d %s" % (rng.randint(1, 4), rng.choice("CDHS")),
                          rng.choice(["=", "+1", "-1"]), "S" + rng.choice("AKQJ"), "", "2026-12-15", "20:%02d:00" % n))
    c.executemany("INSERT INTO ReceivedData VALUES (%s)" % ",".join("?" * 15), ontvangen)
    db.commit()
    db.close()


def backup_demo():
    """One zip backup of the demo club in the Documents folder's Backups-TLM, so that the
    backup list and a restore can be tried at once. Fixed dates keep the file the same."""
    import zipfile
    mappen = ["Comps", "Zittingen", "TLMspelers", "GBopmAlg", "Logos", "Rankings", "Plinto", "Stepbridge"]
    bestanden = ["Primset.ini", "Slems.ini", "Seatini.ini"]
    doel = os.path.join(CLUB, "Documenten", "Backups-TLM")
    os.makedirs(doel, exist_ok=True)
    pad = os.path.join(doel, "Demo start.zip")
    with zipfile.ZipFile(pad, "w", zipfile.ZIP_DEFLATED) as z:
        def voeg(rel):
            vol = os.path.join(CLUB, rel)
            if os.path.isdir(vol):
                info = zipfile.ZipInfo(rel.replace(os.sep, "/") + "/", (2026, 12, 1, 20, 0, 0))
                info.external_attr = 0o40755 << 16 | 0x10
                z.writestr(info, b"")
                for naam in sorted(os.listdir(vol)):
                    voeg(os.path.join(rel, naam))
            elif os.path.isfile(vol):
                info = zipfile.ZipInfo(rel.replace(os.sep, "/"), (2026, 12, 1, 20, 0, 0))
                info.external_attr = 0o644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(vol, "rb") as f:
                    z.writestr(info, f.read())
        for item in bestanden + mappen:
            voeg(item)
    tijd = 1796155200  # 2026-12-01 20:00 UTC
    os.utime(pad, (tijd, tijd))


# --- Analyses ------------------------------------------------------------------------
# "Demo dinsdag" gets a slam and an improbable pair of contracts on boards of line A, the
# guesses of the percentage game, and the optimiser folder a rest-table file of our own for
# round 2 of the demo competition.
def _naam(k):
    lid = next(l for l in LEDEN if l[0] == k)
    return " ".join(d for d in (lid[2], lid[3], lid[4]) if d)

def analyses_demo():
    sessie = os.path.join(CLUB, "Zittingen", "Demo dinsdag")
    pad = os.path.join(sessie, "HandCtr.txt")
    with open(pad, encoding="cp1252") as f:
        regels = f.read().splitlines()
    # Board 6 of line A: North-South 4S made at its first table, East-West 4S one down at
    # its second; board 4: a small slam in no trump made at its first table.
    wijzig = {("1", "6"): [["N", "4", "S", "", "C", "H5"], ["O", "4", "S", "", "-1", "RV"]],
              ("1", "4"): [["Z", "6", "SA", "", "C", "SV"]]}
    uit = []
    for regel in regels:
        velden = [v.strip('"') for v in regel.split(",")]
        nieuw = wijzig.get((velden[1], velden[6]))
        if nieuw:
            velden = velden[:7] + nieuw.pop(0)
        uit.append(",".join('"%s"' % v for v in velden))
    write(pad, uit)
    # The guesses: line, row, percentage with a point.
    gissingen = []
    for lijn, (letter, pairs, *_rest) in enumerate(LIJNEN, 1):
        for rij in range(1, pairs + 1):
            gissingen.append("%d,%d,%s" % (lijn, rij, ("%.2f" % (45 + (lijn * 7 + rij * 3) % 17 + rij / 4)).rstrip("0").rstrip(".")))
    write(os.path.join(sessie, "PercRa.txt"), gissingen)
    # Rest tables of round 2 (two sessions) of line A.
    ronde = os.path.join(CLUB, "Plinto", KAMPIOEN_COMP + "_Ronde2")
    rust = ['"A",6,5']
    keys = [l[0] for l in LEDEN]
    for p in range(1, 7):
        a, b = keys[2 * p - 2], keys[2 * p - 1]
        z1, z2 = ("1" if p == 5 else ""), ("1" if p in (2, 6) else "")
        rust.append('"%d","%06d-%06d %s - %s","%s","%s","%d"' % (p, a, b, _naam(a), _naam(b), z1, z2,
                                                                 int(bool(z1)) + int(bool(z2))))
    write(os.path.join(ronde, "Rustta-A.txt"), rust)
def demo_svreverse():
    """The recovery dialog of an internet-scored session opens with the last names used."""
    write(os.path.join(CLUB, "Scorevia", "Rev_Clubnaam.txt"), ["Demo", "Dinsdag 16-12"])


def _logo_bmp(pad, breedte, hoogte):
    """The demo club's own logo: a dark blue field with a white band and four suit dots."""
    rij = (breedte * 3 + 3) & ~3
    kleuren = [(0, 0, 0), (200, 0, 0), (200, 0, 0), (0, 0, 0)]
    data = bytearray()
    for y in range(hoogte - 1, -1, -1):  # bottom row first
        regel = bytearray()
        for x in range(breedte):
            r, g, b = (20, 50, 120)
            if hoogte // 3 <= y < 2 * hoogte // 3:
                r, g, b = (255, 255, 255)
                for i, kleur in enumerate(kleuren):
                    mx, my = breedte * (2 * i + 1) // 8, hoogte // 2
                    if (x - mx) ** 2 + (y - my) ** 2 <= (hoogte // 8) ** 2:
                        r, g, b = kleur
            regel += bytes((b, g, r))
        data += regel + bytes(rij - len(regel))
    kop = b"BM" + (54 + len(data)).to_bytes(4, "little") + bytes(4) + (54).to_bytes(4, "little")
    info = (40).to_bytes(4, "little") + breedte.to_bytes(4, "little") + hoogte.to_bytes(4, "little")
    info += (1).to_bytes(2, "little") + (24).to_bytes(2, "little") + bytes(4) + len(data).to_bytes(4, "little")
    info += (3780).to_bytes(4, "little") * 2 + bytes(8)
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    with open(pad, "wb") as f:
        f.write(kop + info + data)


def gidsbriefjes_demo():
    """Guide cards of "Demo dinsdag": line A plays in the big room, line B in the conservatory;
    a remark per line, two standard remarks, and the club's logo in the head of every card."""
    sessie = os.path.join(CLUB, "Zittingen", "Demo dinsdag")
    teksten = {1: ("Grote zaal", "", "begane grond"), 2: ("Serre", "", "achter de bar")}
    regels = []
    for n in range(1, 51):
        t = teksten.get(n, ("", "", ""))
        regels.append("%d,%s" % (n, ",".join('"%s"' % v for v in t)))
    tafels = "".join("%s%02d%02d," % (letter, t, loc)
                     for letter, tafels_, loc in (("A", 4, 1), ("B", 3, 2)) for t in range(1, tafels_ + 1))
    regels.append('"%s"' % tafels)
    write(os.path.join(sessie, "GBlocaties", "Locaties.txt"), regels)
    write(os.path.join(sessie, "GBopm", "GBopm.txt"),
          ["OPMLIJN01=Spellen ophalen bij tafel 1; pauze na ronde 4", "OPMLIJN02=Pauze na ronde 3"])
    write(os.path.join(CLUB, "GBopmAlg", "GBopmAlg.txt"),
          ["VT=Pauze na ronde 3", "VT=Spellen ophalen bij de wedstrijdleiding"])
    naam = "#1p Clublogo De Demo"
    _logo_bmp(os.path.join(CLUB, "Logos", "LogoAfb", naam + ".bmp"), 120, 40)
    # Scale 50 %, 120 mm from the left edge, at the top of the card (8 mm = 454 twips);
    # 120 x 40 pixels are 1800 x 600 twips, at 50 % 900 x 300.
    write(os.path.join(CLUB, "Logos", "LogoInfoMap", "LogoInfo.txt"),
          ['"%s,50,6804,454,900,300"' % naam.ljust(70)])


def scoreformulier_logo_demo():
    """The personal score forms get a logo of their own ("#2": score forms only, "p": ticked
    at once), in the empty cell under the last round of a line of seven rounds."""
    naam = "#2p Clublogo scoreformulier"
    _logo_bmp(os.path.join(CLUB, "Logos", "LogoAfb", naam + ".bmp"), 120, 40)
    pad = os.path.join(CLUB, "Logos", "LogoInfoMap", "LogoInfo.txt")
    with open(pad, encoding="cp1252") as f:
        regels = [r.rstrip("\r\n") for r in f if r.strip()]
    # Scale 100 %: 120 x 40 pixels are 1800 x 600 twips; at 125 mm, 235 mm of the page.
    regels.append('"%s,100,7088,13325,1800,600"' % naam.ljust(70))
    write(pad, regels)

# Absence lists and internet absence notices for the seating program: an absence list of
# "Demo dinsdag" as it went to the absence address, the settings of the notice fetch, and a
# notice file of the playing moment "dinsdag-avond" that `make run P=Seatora` serves from a
# local stand-in of the club's site (demo/site, reached as http://www.democlub.nl/...).
def afmelding_demo():
    import datetime
    keys = [l[0] for l in LEDEN]
    leden = {l[0]: l for l in LEDEN}

    def volle_naam(k):
        l = leden[k]
        return " ".join(x for x in (l[2], l[3], l[4]) if x)

    # The label texts of the members of groups Gr01- and Gr02-, in the list's sorted order.
    groepen = ["Gr01-", "Gr02-"]
    hulp = []
    for k in keys:
        l = leden[k]
        g = groepen.index(l[1])
        naam = volle_naam(k)
        hulp.append("%02d #1#%s#a$%s#n#%s%s #1#%s #2#%d" % (g, l[1], l[4], naam, " " * max(0, 50 - len(naam)), l[1], k))
    hulp.sort(key=str.lower)
    label = {int(h.rsplit("#2#", 1)[1]): i + 1 for i, h in enumerate(hulp)}
    rijen = []
    for r, regel in enumerate(paren(LIJNEN, keys), start=1):
        code, a, _, b = regel.split()
        rijen.append("%s%d,,lbl%d,+,lbl%d,,%d," % (code[0], int(code[1:]), label[int(a)], label[int(b)], r))
    lijst = ["---Basis---,", "---RE---,%d,7,Demo dinsdag.TLMafm," % len(rijen)] + rijen
    lijst += ["---lstB---,"] + ["%d,%s," % (i, g) for i, g in enumerate(groepen)]
    lijst += ["---lstHulp---,1,%d," % (len(hulp) - 1)] + ["%d,%s," % (i + 1, h) for i, h in enumerate(hulp)]
    lijst += ["---SpLijn---,1,0,", "---LBdim---,1,3,"]
    lijst += ["%d,%s,%d,," % (i, g, sum(1 for l in LEDEN if l[1] == g)) for i, g in enumerate(groepen)]
    lijst += ["---Diverse---,", "123456,123456789,", "---Einde---,"]
    write(os.path.join(CLUB, "Afmeldlijsten", "Demo dinsdag.TLMafm"), lijst)

    write(os.path.join(CLUB, "Quellor.ini"), ["SPEELD=12", "DOMNAAM=democlub.nl", "ZOOM=0", "GEENVS=0"])

    # The site writes UTF-8 with LF line ends. Every Tuesday from December 2026 to the end of
    # 2027 has the same few notices: a pair absent, a sender with an outside substitute, a
    # partner absent with a member substituting, and a notice cancelled by a later one.
    def melding(datum, verzonden, absentie, verz, part, extra=""):
        return (" #zittingv=%s#zittingt=Dinsdag-avond %s#verzonden=%s#absentie=%d#clubn=Democlub"
                "#idverz=%d#naverz=%s#bnrverz=%s#idpart=%d#napart=%s#bnrpart=%s#nbbnr=%s#islid=ja%s"
                % (datum, datum[6:] + "-" + datum[4:6] + "-" + datum[:4], verzonden, absentie, verz, volle_naam(verz),
                   nbb_nummer(verz), part, volle_naam(part), nbb_nummer(part), nbb_nummer(verz), extra))
    regels = ["-###- Afmeldingen dinsdag-avond -###-"]
    dag = datetime.date(2026, 12, 1)
    while dag <= datetime.date(2027, 12, 31):
        d = dag.strftime("%Y%m%d")
        v = (dag - datetime.timedelta(days=3)).strftime("%Y-%m-%d")
        regels += [
            melding(d, v + " 09:12", 0, 100003, 100004, "#idinval1=0#idinval3=0#nainval2=#invalkeus=nee"),
            melding(d, v + " 10:40", 1, 100017, 100018, "#idinval1=0#idinval3=0#nainval2=Gérard Buitenhuis#invalkeus=ja"),
            melding(d, v + " 11:05", 2, 100009, 100010, "#idinval1=100027#nainval1=Cor Timmer#idinval3=0#nainval2=#invalkeus=ja"),
            melding(d, v + " 12:30", 1, 100005, 100006, "#idinval1=0#idinval3=0#nainval2=#invalkeus=nee"),
            melding(d, v + " 18:45", 3, 100005, 100006, "#idinval1=0#idinval3=0#nainval2=#invalkeus=nee"),
        ]
        dag += datetime.timedelta(days=7)
    pad = os.path.join(HERE, "site", "afm", "dinsdag-avond", "afmelddata.txt")
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    with open(pad, "wb") as f:
        f.write("\n".join(regels).encode("utf-8") + b"\n")


# One more notice each Tuesday on the stand-in site: a sender absent whose outside substitute
# is typed with an "ö", sent after the others of that day.
def afmelding_umlaut_demo():
    pad = os.path.join(HERE, "site", "afm", "dinsdag-avond", "afmelddata.txt")
    with open(pad, "rb") as f:
        regels = f.read().decode("utf-8").rstrip("\n").split("\n")
    uit = []
    for r in regels:
        uit.append(r)
        if "#idverz=100005#" in r and "#absentie=3#" in r:
            nieuw = (r.replace("#absentie=3#", "#absentie=1#").replace(" 18:45", " 19:02")
                     .replace("#idinval1=0#idinval3=0#nainval2=#invalkeus=nee",
                              "#idinval1=0#idinval3=0#nainval2=J\u00f6rg Schr\u00f6der#invalkeus=ja"))
            for oud, ander in (("100005", "100013"), ("100006", "100014")):
                nieuw = nieuw.replace("#idverz=" + oud, "#idverz=" + ander).replace("#idpart=" + oud, "#idpart=" + ander)
            l13, l14 = [l for l in LEDEN if l[0] == 100013][0], [l for l in LEDEN if l[0] == 100014][0]
            naam = lambda l: " ".join(x for x in (l[2], l[3], l[4]) if x)
            velden = nieuw.split("#")
            for i, v in enumerate(velden):
                if v.startswith("naverz="):
                    velden[i] = "naverz=" + naam(l13)
                elif v.startswith("napart="):
                    velden[i] = "napart=" + naam(l14)
                elif v.startswith("bnrverz=") or v.startswith("nbbnr="):
                    velden[i] = v.split("=")[0] + "=" + nbb_nummer(100013)
                elif v.startswith("bnrpart="):
                    velden[i] = "bnrpart=" + nbb_nummer(100014)
            uit.append("#".join(velden))
    with open(pad, "wb") as f:
        f.write("\n".join(uit).encode("utf-8") + b"\n")


# The absence site's data of the playing moment "dinsdag-avond" as Webkalo keeps it: the
# moment's settings (season from December 2026, every Tuesday up to March ticked, two notice
# addresses, groups 1 and 2 in the site's name boxes, partners from Gr01-'s pair file), the
# site header and its logo. Closing the moment's window in Webkalo makes webkalo.js from them.
def afmeldsite_demo():
    moment = "dinsdag-avond"
    map_ = os.path.join(CLUB, "AfmeldSiteScript", moment)
    with open(os.path.join(CLUB, "TLMspelers", "TLMspelers.txt"), encoding="cp1252") as f:
        velden = [r.rstrip("\r\n").split(",") for r in f.readlines()[1:] if r.strip()]
    groepen = sorted({v[2] + v[16].upper() for v in velden}, key=str.lower)
    nummer = {g: i + 1 for i, g in enumerate(groepen)}
    g1, g2 = nummer["Gr01-"], nummer["Gr02-"]
    dinsdagen = 0
    import datetime
    dag = datetime.date(2026, 12, 1)
    while dag < datetime.date(2027, 4, 1):
        dinsdagen += 1
        dag += datetime.timedelta(days=7)
    write(os.path.join(map_, moment + ".ini"), [
        "Van=2026-12-01", "Tot=15", "chk1=1", "chk2=1", "chkPook=1", "ContPers=Anneke Brouwer",
        "txtb2a=%d" % g1, "txtb2b=%d" % g1, "txtb2c=%d,%d" % (g1, g2), "txtb2d=%d,%d" % (g1, g2), "eindtijd=17:00",
        "Eadressen=wedstrijdleider@democlub.nl##secretaris@democlub.nl##", "", "actemails=00",
        "dagen=" + "".join("%02d" % i for i in range(dinsdagen)), "LedenBest=(Gr01-),(Gr02-)",
        "Partnerbest=Gr01-", "Toonpartner=1"])
    write(os.path.join(map_, "IniKop.ini"), [
        moment, "Democlub", "kopvakbr=750", "kopvakho=100", "koptekst=Democlub afmelden", "kopfont=Arial",
        "kopkleur=8388608", "kophoogi=7", "kophoog=24", "kopvet=1", "kopback=65535", "kopverti=10", "kopvert=20",
        "tekstlo=dinsdagavond 19:30 uur", "tekstro=wedstrijdleider@democlub.nl", "logofile=000001.bmp",
        "logomarge=5", "logojn=1"])
    _logo_bmp(os.path.join(map_, "000001.bmp"), 120, 80)


def schema_demo():
    """The movement list in the data folder, and a session of two lines with a sit-out each
    (a combination table can join them) for the seating program's schema window."""
    with open(SCHEMABESTAND, "rb") as f:
        inhoud = f.read()
    with open(os.path.join(CLUB, "Schemas.txt"), "wb") as f:
        f.write(inhoud)
    keys = [l[0] for l in LEDEN]
    lijnen = [("A", 6, 20, 6, 4, "{schema6}", 3, 5), ("B", 6, 20, 6, 4, "{schema6}", 3, 5)]
    sessie = os.path.join(CLUB, "Zittingen", "Demo combitafel")
    regels = zitdata("Demo combitafel", "2026-12-15", {"schema6": "106"}, lijnen)
    # Column 15 of each line: pair 6 is its sit-out place.
    for lijn in (0, 1):
        regels[8 + lijn * 15 + 14] = '"6"'
    write(os.path.join(sessie, "Zitdata.txt"), regels)
    spelers = ["# Demo combitafel"]
    k = 0
    for letter, pairs, *_ in lijnen:
        for p in range(1, pairs):
            spelers.append("%s%02d %d - %d" % (letter, p, keys[k + 6], keys[k + 7]))
            k += 2
        spelers.append("%s%02d 0 - 0" % (letter, pairs))
    write(os.path.join(sessie, "Spelers.txt"), spelers)

# The dealing machine's program folder with the simulated machine "ZKR-SIM" chosen, and one
# series of 24 boards as BigDeal writes it, in its five formats.
def zorkan_demo():
    import random
    rng = random.Random(2724)
    map_zk = os.path.join(CLUB, "BridgeZK", "Zorkan")
    write(os.path.join(map_zk, "ZKU.ini"), [
        "MACHNR=ZKR-SIM", "SPELING=25", "OPTNOWZ=1", "KRTSRT=1", "BORDSTART=0", "BORDAANW=1", "ALLEOPTIES=1",
        "GENEREEROPTIES=0", "LOGAAN=1", "MAXLOGDAGEN=30", "GEVOELSINDEX=0"])
    write(os.path.join(map_zk, "ZKR.ini"), [
        "TP000=1",
        "TP001_O:ZKR-SIM_V:12Volt_M:100_B:0.25_A:150_H:200_N:2000_AF1:120_AF2:200_AF3:280_AF4:360"
        "_LC1:0_LC2:0_LC3:0_LC4:0_CAM:sim_CLR:R_CZM:10_CSP:0_CFL:0_CHV:0_CVV:0"])
    rangen = "AKQJT98765432"
    kleuren = "SHDC"
    index52 = [k + r for k in "SHRK" for r in "AHVBT98765432"]  # card numbers 1..52
    gevers = "NESW"
    kwetsbaar = ["None", "NS", "EW", "All", "NS", "EW", "All", "None", "EW", "All", "None", "NS", "All", "None", "NS", "EW"]
    csv_kw = {"None": "-", "NS": "NS", "EW": "EW", "All": "ALL"}
    borden = []
    for spel in range(1, 25):
        kaarten = list(range(52))  # suit * 13 + rank, ranks A..2
        rng.shuffle(kaarten)
        handen = [sorted(kaarten[h * 13:(h + 1) * 13]) for h in range(4)]  # N, E, S, W
        borden.append(handen)
    def suits(hand):
        return ["".join(rangen[c % 13] for c in hand if c // 13 == k) for k in range(4)]
    bigdeal = os.path.join(CLUB, "BridgeZK", "Bigdeal")
    pbn, csv, bri, dup, dge = ["% PBN 1.0", '[Generator "Big Deal version 1.0"]', ""], [], [], [], "\x06"
    for spel, handen in enumerate(borden, 1):
        kw = kwetsbaar[(spel - 1) % 16]
        gever = gevers[(spel - 1) % 4]
        pbn += ['[Event "Demo serie"]', '[Board "%d"]' % spel, '[Dealer "%s"]' % gever, '[Vulnerable "%s"]' % kw,
                '[Deal "N:%s"]' % " ".join(".".join(suits(h)) for h in handen), ""]
        velden = [s_ for h in handen for s_ in suits(h)]
        csv.append(",".join('"%s"' % v for v in velden + [str(spel), "%s/%s" % (gever, csv_kw[kw])]))
        cijfers = "".join("%02d" % (c + 1) for h in handen[:3] for c in h)
        bri.append(cijfers)
        dup.append(cijfers + ("YN1 %2d 24" % spel).ljust(78 if spel == 1 else 68))
        for h, hand in enumerate(handen):
            sk = suits(hand)
            dge += sk[0] + "\x03" + sk[1] + "\x04" + sk[2] + "\x05" + sk[3] + ("\x06" if spel < 24 or h < 3 else "")
    write(os.path.join(bigdeal, "serie24.pbn"), pbn)
    write(os.path.join(bigdeal, "serie24.csv"), csv)
    write(os.path.join(bigdeal, "serie24.bri"), [" ".join(bri)])
    write(os.path.join(bigdeal, "serie24.dup"), ["".join(dup)])
    write(os.path.join(bigdeal, "serie24.dge"), [dge])


# --- Team-of-four session for QuadriloNBB4 -------------------------------------------------
# The federation program's guide-card exports of a team session (two matches per session;
# line B a triangle of three teams) and of a cup match, their pair-result XML, the program's
# settings file, and a team database (SQLite form) in the folders of federation program 3
# (score slips: corrected, erased, passed and "60%" results) and of program 4 (the deal
# transfer; the profile folder of `make run` is "Profiel").
VT_SPELERS = ["Anouk Bléker", "Bas Zoëtelief", "Chris Jönsson", "Dieuwke Mérel", "Emiel Brouwer",
              "Fleur Dekker", "Gerrit Hoëvel", "Hanneke Smit", "Ivo Visser", "Joke Möller",
              "Karel Peeters", "Lotte Willems", "Maarten Bakker", "Noor Évers", "Otto Kramer",
              "Petra Postma", "Quinten Blom", "Roos Maas", "Stijn Prins", "Tineke Koster",
              "Ugo Timmer", "Vera Jacobs", "Wout Hendriks", "Xandra Mulder", "Yorick Laan",
              "Zara Dam", "Arie Vos", "Bea Kuipers"]
VT_TEAMS = ["De Ruiters", "Klaverjagers", "Hoge Harten", "Schoppenvrouw", "Sans Atout", "De Zuidwesters",
            "Noordster", "Dubbel Fit"]
# The team evening of 10 December (competition round 2, session 3): line A four teams, line B
# three teams in a triangle; four rounds (two matches of two rounds) of eight boards, every
# table of a round playing the same eight. The guide cards, the team database and the main
# program's session "Demo viertallen" below are all made from this.
VT_RONDEN, VT_SPELLEN_PER_RONDE = 4, 8
VT_AVOND = (("A", 8, 0, VT_TEAMS[:4], False), ("B", 6, 16, VT_TEAMS[4:7], True))


def _vt_record(letter, paar, naam, zitting, rondes):
    regels = ["%s%d;%s;;;;;;Zitting %d" % (letter, paar, naam, zitting),
              "Ronde;Tafel;Richting;Tegenstander;Paar;Team;Spellen;Opmerking"]
    for r in rondes:
        regels.append(";".join(str(v) for v in r))
    return regels + [""]


def _vt_paren(letter, aantal, eerste_speler, teams):
    uit = {}
    for p in range(1, aantal + 1):
        a = VT_SPELERS[(eerste_speler + 2 * p - 2) % len(VT_SPELERS)]
        b = VT_SPELERS[(eerste_speler + 2 * p - 1) % len(VT_SPELERS)]
        uit[p] = ("%s & %s" % (a, b), teams[(p - 1) // 2])
    return uit


def _vt_rondes_twee(paar, paren, sppr, driehoek):
    """Four round lines: two matches of two rounds; team t meets the next team (triangle:
    every team meets both others)."""
    teams = (paren + 1) // 2
    team = (paar - 1) // 2
    rondes = []
    if driehoek:
        # Three teams at three tables: the NS pair of team t at table t against the EW pair of
        # the next team; in match 2 the other way round.
        for k in range(4):
            wed = k // 2
            ns = (paar - 1) % 2 == wed
            tafel = team if ns else (team + 2) % 3
            tegen_team = (team + 1) % 3 if ns else (team + 2) % 3
            tegen = 2 * tegen_team + 1 + (1 - (paar - 1) % 2)
            eerste = k * sppr + 1
            rondes.append((k + 1, tafel + 1, "NZ" if ns else "OW", "B%d" % tegen, tegen, "",
                           "%d-%d" % (eerste, eerste + sppr - 1), ""))
        return rondes
    for k in range(4):
        wed = k // 2
        if driehoek:
            tegen_team = (team + 1 + wed) % teams
        else:
            tegen_team = team ^ 1 if wed == 0 else (team + 2) % teams if teams > 2 else team ^ 1
        tegen = 2 * tegen_team + 1 + (paar - 1) % 2
        koppel = min(team, tegen_team) // 2 if wed == 0 else min(team, tegen_team)   # the match's two tables
        tafel = koppel * 2 + 1 + (paar - 1) % 2
        richting = "NZ" if (paar + k + (team > tegen_team)) % 2 else "OW"
        eerste = k * sppr + 1
        rondes.append((k + 1, tafel, richting, "%s%d" % ("AB"[0], tegen), tegen, "", "%d-%d" % (eerste, eerste + sppr - 1), ""))
    return rondes


def viertallen_demo():
    export = os.path.join(CLUB, "Documenten", "NBB-Rekenprogramma", "Export")
    os.makedirs(export, exist_ok=True)
    regels = []
    xml = []
    tafels = []   # (section, round, table, NS pair, EW pair, boards "a-b") of every table
    for letter, aantal, eerste, teams, driehoek in VT_AVOND:
        for p, (naam, team) in _vt_paren(letter, aantal, eerste, teams).items():
            rondes = [tuple([r[0], r[1], r[2], letter + str(r[4])] + list(r[4:]))
                      for r in _vt_rondes_twee(p, aantal, VT_SPELLEN_PER_RONDE, driehoek)]
            regels += _vt_record(letter, p, naam, 3, rondes)
            xml.append((letter + str(p), team, naam))
            for r in rondes:
                if r[2] == "NZ":
                    tafels.append((ord(letter) - 64, r[0], r[1], p, r[4], r[6]))
    with open(os.path.join(export, "Viertallen ronde 2.csv"), "wb") as f:
        f.write(b"\xef\xbb\xbf" + "\r\n".join(regels).encode("utf-8") + b"\r\n")
    _vt_xml(os.path.join(export, "Viertallen ronde 2.xml"), "Demo Viertallen", 2, 3, "2026-12-10", "Viertal-8", xml)

    # The cup match: two teams, six rounds of four boards, one match.
    regels = []
    xml = []
    for p, (naam, team) in _vt_paren("A", 4, 8, ["Noordster", "Dubbel Fit"]).items():
        tegen = (p + 1) % 4 + 1
        rondes = [(k + 1, 1 + (p - 1) % 2, "NZ" if (p + k) % 2 else "OW", "A%d" % tegen, tegen, "",
                   "%d-%d" % (4 * k + 1, 4 * k + 4), "") for k in range(6)]
        regels += _vt_record("A", p, naam, 1, rondes)
        xml.append(("A%d" % p, team, naam))
    with open(os.path.join(export, "Beker ronde 1.csv"), "wb") as f:
        f.write(b"\xef\xbb\xbf" + "\r\n".join(regels).encode("utf-8") + b"\r\n")
    _vt_xml(os.path.join(export, "Beker ronde 1.xml"), "Demo Beker", 1, 1, "2026-12-12", "Beker-4", xml)

    write(os.path.join(CLUB, "VTalgdata.ini"),
          ["CSVPAD=Documenten/NBB-Rekenprogramma/Export", "CSVFILE=Viertallen ronde 2.csv", "CLUBN=Bridgeclub De Demo"])

    naam = "vDemo Viertallen - Competitieronde 2 - Zitting 3.bws"
    _vt_bws(os.path.join(CLUB, "Documenten", "NBB-Rekenprogramma", "BWSdata", naam), tafels)
    _vt_bws(os.path.join(CLUB, "Profiel", "Appdata", "Local", "NBB-Rekenprogramma-4", "BWSData", naam), tafels)


def _vt_xml(pad, comp, ronde, zitting, datum, beweging, paren):
    from xml.sax.saxutils import escape
    r = ['<?xml version="1.0" encoding="utf-8"?>', "<SessionExport>",
         "  <CompetitionName>%s</CompetitionName>" % comp,
         "  <CompetitionRoundNumber>%d</CompetitionRoundNumber>" % ronde,
         "  <SessionNumber>%d</SessionNumber>" % zitting, "  <SessionDate>%sT00:00:00</SessionDate>" % datum,
         "  <Movements><ReportableMovement><UniversalId>%s</UniversalId></ReportableMovement></Movements>" % beweging,
         "  <Results>"]
    for label, team, namen in paren:
        r += ["    <ReportableSessionResult>", "      <ParticipantLabel>%s</ParticipantLabel>" % label,
              "      <TeamName>%s</TeamName>" % escape(team),
              "      <ParticipantName>%s (%s)</ParticipantName>" % (escape(namen), label),
              "    </ReportableSessionResult>"]
    r += ["  </Results>", "</SessionExport>"]
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    with open(pad, "wb") as f:
        f.write("\r\n".join(r).encode("utf-8") + b"\r\n")


def _vt_bws(pad, tafels):
    """A team database: HandRecord (hands of an older session, replaced by the transfer) and
    ReceivedData of every table of the session with a corrected result (the newest entry
    counts), an erased one, a passed board and an arbitral "60%"."""
    import sqlite3
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    if os.path.exists(pad):
        os.remove(pad)
    db = sqlite3.connect(pad)
    c = db.cursor()
    kol = ["NorthSpades", "NorthHearts", "NorthDiamonds", "NorthClubs", "EastSpades", "EastHearts", "EastDiamonds",
           "EastClubs", "SouthSpades", "SouthHearts", "SouthDiamonds", "SouthClubs", "WestSpades", "WestHearts",
           "WestDiamonds", "WestClubs"]
    c.execute("CREATE TABLE HandRecord (Section INTEGER, Board INTEGER, %s)" % ", ".join(k + " TEXT" for k in kol))
    c.execute("INSERT INTO HandRecord VALUES (1, 1, %s)" % ",".join(["'AKQ'"] * 16))
    c.execute("CREATE TABLE ReceivedData (ID INTEGER, Section INTEGER, [Table] INTEGER, Round INTEGER, Board INTEGER,"
              " PairNS INTEGER, PairEW INTEGER, Declarer INTEGER, [NS/EW] TEXT, Contract TEXT, Result TEXT,"
              " LeadCard TEXT, Remarks TEXT, DateLog TEXT, TimeLog TEXT, Erased INTEGER)")
    rng = random.Random(3030)
    rijen = []
    n = 0
    for sectie, ronde, tafel, ns, ow, spellen in sorted(tafels):
        eerste, laatste = (int(x) for x in spellen.split("-"))
        for spel in range(eerste, laatste + 1):
            n += 1
            contract = "%d %s" % (rng.randint(1, 4), rng.choice(["C", "D", "H", "S", "NT"]))
            res = rng.choice(["=", "+1", "-1", "=", "-2"])
            opm = ""
            if (sectie, ronde, tafel, spel) == (1, 1, 1, 3):
                contract, res = "PASS", ""
            if (sectie, ronde, tafel, spel) == (1, 1, 2, 5):
                contract, res, opm = "", "", "60%-40%"
            rijen.append((n, sectie, tafel, ronde, spel, ns, ow, 1, rng.choice("NESW"), contract, res, "SA", opm,
                          "2026-12-10", "20:%02d:00" % (n % 60), 0))
    # board 1 at table 1 of line A corrected later; board 2 at table 3 erased
    n += 1
    rijen.append((n, 1, 1, 1, 1, 1, 3, 1, "N", "4 S", "=", "HK", "", "2026-12-10", "21:30:00", 0))
    n += 1
    rijen.append((n, 1, 3, 1, 2, 5, 7, 1, "N", "", "", "", "Result erased", "2026-12-10", "21:31:00", 1))
    c.executemany("INSERT INTO ReceivedData VALUES (%s)" % ",".join("?" * 16), rijen)
    # The session and the players' federation numbers, as every terminal database has them.
    c.execute("CREATE TABLE Session (ID INTEGER, Name TEXT, Date TEXT, Time TEXT)")
    c.execute("INSERT INTO Session VALUES (1, ?, '2026-12-10 00:00:00', '19:30')",
              (os.path.splitext(os.path.basename(pad))[0][1:],))
    c.execute("CREATE TABLE PlayerNumbers (Section INTEGER, [Table] INTEGER, Direction TEXT, Number TEXT, Name TEXT)")
    spelers = []
    for sectie, tafel in sorted({(t[0], t[2]) for t in tafels}):
        for k, richting in enumerate("NESW"):
            spelers.append((sectie, tafel, richting, str(8000000 + 100 * sectie * 10 + 10 * tafel + k), ""))
    c.executemany("INSERT INTO PlayerNumbers VALUES (?,?,?,?,?)", spelers)
    db.commit()
    db.close()



# --- The team evening's deals for the team database --------------------------------------
# "Demo viertallen": the team evening of 10 December as the main program holds it, the lines
# and boards of the guide cards and the team database (VT_AVOND): line A of 8 pairs at 4
# tables, line B of 6 pairs at 3, each 4 rounds of 8 boards, 4 board groups, 32 boards in
# play; no pair movement (schema 0: the teams' movement is the federation program's). The
# dealing machine dealt both lines: their deal files, in the main program's Dutch card
# letters. QuadriloNBB4's "Spelverdeling naar VT-bestand ..." on this session (`make run
# P=QuadriloNBB4`) writes sections 1 and 2 into the team database, the sections of its results.
VT_ZITTING = "Demo viertallen"
VT_ZITTING_LIJNEN = [
    # pairs, boards, groups, boards/round, schema, tables, rounds
    (letter, paren_, VT_RONDEN * VT_SPELLEN_PER_RONDE, VT_RONDEN, VT_SPELLEN_PER_RONDE, "0", (paren_ + 1) // 2, VT_RONDEN)
    for letter, paren_, *_ in VT_AVOND
]


def _vt_spelverdeling(rng, spel):
    """One deal-file record as the main program writes it: ranks A H V B 10 9 .. 2, a void "-"."""
    kaarten = [(k, r) for k in range(4) for r in range(13)]
    rng.shuffle(kaarten)
    rangen = ["A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"]
    velden = [str(spel), GEVERS[(spel - 1) % 16]]
    for h, zit in enumerate("NOZW"):
        hand = sorted(kaarten[h * 13:(h + 1) * 13], key=lambda x: x[1])
        velden.append(zit)
        for kleur in range(4):
            velden.append("".join(rangen[r] for k, r in hand if k == kleur) or "-")
    return ",".join('"%s"' % v for v in velden)


def viertallen_zitting_demo():
    sessie = os.path.join(CLUB, "Zittingen", VT_ZITTING)
    write(os.path.join(sessie, "Zitdata.txt"), zitdata(VT_ZITTING, "10-12-2026", {}, VT_ZITTING_LIJNEN))
    keys = [l[0] for l in LEDEN]
    write(os.path.join(sessie, "Spelers.txt"), ["# " + VT_ZITTING] + paren(VT_ZITTING_LIJNEN, keys))
    rng = random.Random(3110)
    for letter, pairs, boards, groups, sppr, *_ in VT_ZITTING_LIJNEN:
        write(os.path.join(sessie, "Spelverd", "SPVD-%s.txt" % letter),
              [_vt_spelverdeling(rng, b) for b in range(1, groups * sppr + 1)])

# --- The seating optimiser ---------------------------------------------------------------
# Its folder "Plinto" with the console's settings and seed and a movement file per schema of
# the shipped movement list, made by plinto_schemas; a ranking competition whose pairs it
# keeps apart ("Dinsdag ranking", two standard lines, member group Gr03- with its pairs file)
# for the session "Demo indeling" (lines of 8 and 6 pairs).

def plinto_schema(blok):
    """One block of Schemas.txt (header, description, heading, round lines) as the optimiser
    reads a movement: a comment, "pairs tables rounds board-sets", then per round and table
    the NS pair, the EW pair and the board set."""
    kop = blok[0]
    nummer, paren, ronden, tafels, groepen = (int(kop[0:8]), int(kop[9:11]), int(kop[12:14]),
                                              int(kop[15:17]), int(kop[18:20]))
    naam = kop[22:]
    regels = ["# Schema %d %s" % (nummer, naam.replace("_", " ")),
              "# paren tafels ronden spelgroepen", "%d %d %d %d" % (paren, tafels, ronden, groepen)]
    for r, regel in enumerate(blok[3:3 + ronden], 1):
        regels.append("# ronde %d" % r)
        for cel in regel.split("|")[1:]:
            ns, rest = cel.split("-", 1)
            ow, letter = rest.split(":", 1)
            regels.append("%d %d %s" % (int(ns), int(ow), letter.strip() or "0"))
    return "N%03d_%s.txt" % (nummer, naam), regels

def plinto_schemas(inhoud):
    """Every block of the movement list, as (file name, lines)."""
    regels = inhoud.split("\r\n")
    uit = []
    for i, r in enumerate(regels):
        if len(r) > 22 and r[20:22] == "##":
            j = i + 3
            while j < len(regels) and regels[j].startswith("Ronde"):
                j += 1
            uit.append(plinto_schema(regels[i:j]))
    return uit

def plinto_demo():
    map_ = os.path.join(CLUB, "Plinto")
    write(os.path.join(map_, "plinto.ini"), ["# Instellingen van de optimaliseringsconsole", "SAMPLES - 200"])
    write(os.path.join(map_, "seed.txt"), ["1207"])
    # The seating program's optimiser settings: the window opens on "Dinsdag ranking".
    write(os.path.join(map_, "TLMpli.ini"), ["SAMP=200", "BATCHAAN=0", "PLILAAN=0", "PLILMOD=0", "PLIOPT=0",
                                             "DEFPRC=Dinsdag ranking", "RTOVERN=0"])
    with open(SCHEMABESTAND, "rb") as f:
        inhoud = f.read().decode("cp1252")
    for naam, regels in plinto_schemas(inhoud):
        write(os.path.join(map_, "Schema", "NBB", naam), regels)
    rank = os.path.join(CLUB, "Rankings", "Dinsdag ranking")
    write(os.path.join(rank, "Ranking.ini"), ['"COMPL=2"', '"AANTR=4"', '"LEDENBN=Gr03-"'])
    # The pairs of "Demo indeling" but its last one, which the optimiser then sees as new.
    keys = [l[0] for l in LEDEN]
    paren_ = sum(p for _, p, *_ in LIJNEN)
    write(os.path.join(CLUB, "TLMspelers", "Parenmap", "Gr03-.txt"),
          ["".join("%06d-%06d#" % (keys[2 * i], keys[2 * i + 1]) for i in range(paren_ - 1))])
# The dealing machine's further deal sources and its card-set pictures: a hand-shuffled deal
# file of the program's own format, the series as a DLM file, a saved Playbridge page, the
# generator's settings file, and one picture per card set (drawn here, PNG data).
def zorkan_bronnen_demo():
    import random, struct, zlib
    rng = random.Random(2825)
    bridgezk = os.path.join(CLUB, "BridgeZK")
    borden = []
    for spel in range(1, 13):
        kaarten = list(range(52))  # card numbers - 1: spades ace .. clubs two
        rng.shuffle(kaarten)
        borden.append([sorted(kaarten[h * 13:(h + 1) * 13]) for h in range(4)])  # N, E, S, W
    # the program's own deal file: boards 1 to 6 read from hand-shuffled boards
    write(os.path.join(bridgezk, "ZKDmap", "handgeschud.zkd"),
          ["%02d" % spel + "".join(chr(65 + c) for h in handen for c in h) for spel, handen in enumerate(borden[:6], 1)])
    # DLM: one letter per pair of cards naming the two seats
    dlm = ["[Document]", "Headline=Demo serie", "From board=1", "To board=12"]
    for spel, handen in enumerate(borden, 1):
        zetel = {}
        for h, hand in enumerate(handen):
            for c in hand:
                zetel[c] = h
        letters = "".join("abcdefghijklmnop"[zetel[2 * i] * 4 + zetel[2 * i + 1]] for i in range(26))
        dlm.append("Board %02d=%s" % (spel, letters))
    write(os.path.join(bridgezk, "Bigdeal", "serie12.dlm"), dlm)
    # a saved Playbridge page
    rangen = "AKQJT98765432"
    def hand_pb(hand):
        return "  ".join(" ".join(rangen[c % 13] for c in hand if c // 13 == k) or "-" for k in range(4))
    kw = ["Neither", "N-S", "E-W", "Both"]
    pb = ["Playbridge Hand Generator", ""]
    for spel, handen in enumerate(borden[:8], 1):
        n, e, z, w = handen
        pb += ["BOARD: %2d      Dealer: %s" % (spel, "NESW"[(spel - 1) % 4]), "Vul: %s  ." % kw[(spel - 1) % 4],
               "N:" + hand_pb(n), hand_pb(z) + " .", "E:" + hand_pb(e), hand_pb(w), ""]
    write(os.path.join(bridgezk, "PlayBridge", "playbridge-demo.txt"), pb)
    write(os.path.join(bridgezk, "Bigdeal", "BDprog", "bigdeal.ini"), ["[BigDeal]", "FORMATS=pbn", "OWNER=Demo club"])
    # the card-set pictures: a card with its index at the top left, a set colour each
    def png(pad, breedte, hoogte, pixel):
        rijen = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(breedte)) for y in range(hoogte))
        def blok(soort, data):
            return struct.pack(">I", len(data)) + soort + data + struct.pack(">I", zlib.crc32(soort + data) & 0xffffffff)
        inhoud = b"\x89PNG\r\n\x1a\n" + blok(b"IHDR", struct.pack(">IIBBBBB", breedte, hoogte, 8, 2, 0, 0, 0)) + \
            blok(b"IDAT", zlib.compress(rijen, 9)) + blok(b"IEND", b"")
        os.makedirs(os.path.dirname(pad), exist_ok=True)
        with open(pad, "wb") as f:
            f.write(inhoud)
    sets = [("NBB-1503.jpg", (30, 60, 160)), ("NBB-1501.jpg", (30, 60, 160)), ("NBB-1508.jpg", (20, 120, 60)), ("Nederlands-1.jpg", (170, 40, 40)),
            ("NBB-15011.jpg", (120, 60, 150))]
    for naam, kleur in sets:
        def pixel(x, y, kleur=kleur):
            if x < 6 or y < 6 or x >= 174 or y >= 254:
                return (255, 255, 255)
            if x < 8 or y < 8 or x >= 172 or y >= 252:
                return (40, 40, 40)
            if 14 <= x < 40 and 14 <= y < 24:
                return (20, 20, 20)                      # rank
            if 18 <= x < 36 and 28 <= y < 46 and abs(x - 27) + abs(y - 37) < 10:
                return (200, 0, 0)                       # suit
            if 30 <= x < 150 and 60 <= y < 200 and (x // 12 + y // 12) % 2 == 0:
                return kleur                             # the picture
            return (250, 250, 245)
        png(os.path.join(bridgezk, "Zorkan", naam), 180, 260, pixel)


# --- The dealing program's hand-entry workbook ------------------------------------------
# "Zorkan-tabel.xls" in BridgeZK/Excelmap: the sheet "Handingave" to type boards into (board
# numbers, dealer and vulnerability, seat letters), and two course sets typed in it, one in
# Dutch rank letters and one in English ones. Written as an Excel 97-2003 file by the small
# writer below (BIFF8 records in a compound file), so no spreadsheet module is needed.
def _xls_record(soort, data):
    import struct
    return struct.pack("<HH", soort, len(data)) + data


def _xls_werkboek(pad, bladen):
    """bladen: [(name, {(row, col): text or number})], rows and columns from 0."""
    import struct
    teksten = []
    index = {}
    for _, cellen in bladen:
        for waarde in cellen.values():
            if isinstance(waarde, str) and waarde not in index:
                index[waarde] = len(teksten)
                teksten.append(waarde)
    def unicode_tekst(t, kort=False):
        data = t.encode("utf-16-le")
        return (struct.pack("<B", len(t)) if kort else struct.pack("<H", len(t))) + b"\x01" + data
    bof = lambda dt: _xls_record(0x0809, struct.pack("<HHHHII", 0x0600, dt, 0x0DBB, 0x07CC, 0, 6))
    eof = _xls_record(0x000A, b"")
    kop = bof(0x0005) + _xls_record(0x0042, struct.pack("<H", 1200))
    for _ in range(4):
        kop += _xls_record(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + unicode_tekst("Arial", True))
    for i in range(16):
        kop += _xls_record(0x00E0, struct.pack("<HHHBBBBIIH", 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    kop += _xls_record(0x00E0, struct.pack("<HHHBBBBIIH", 0, 0, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    sst = struct.pack("<II", len(teksten), len(teksten))
    for t in teksten:
        sst += unicode_tekst(t)
    assert len(sst) <= 8224, "the strings of the demo workbook need a CONTINUE record"
    staart = _xls_record(0x00FC, sst) + eof
    grootte_bladnamen = sum(len(_xls_record(0x0085, b"\0" * 6 + unicode_tekst(n, True))) for n, _ in bladen)
    bladdata = []
    for naam, cellen in bladen:
        rijen = max(r for r, _ in cellen) + 1
        kolommen = max(k for _, k in cellen) + 1
        d = bof(0x0010) + _xls_record(0x0200, struct.pack("<IIHHH", 0, rijen, 0, kolommen, 0))
        for (r, k) in sorted(cellen):
            w = cellen[(r, k)]
            if isinstance(w, str):
                d += _xls_record(0x00FD, struct.pack("<HHHI", r, k, 16, index[w]))
            else:
                d += _xls_record(0x0203, struct.pack("<HHHd", r, k, 16, float(w)))
        bladdata.append(d + eof)
    positie = len(kop) + grootte_bladnamen + len(staart)
    stroom = kop
    for (naam, _), d in zip(bladen, bladdata):
        stroom += _xls_record(0x0085, struct.pack("<IBB", positie, 0, 0) + unicode_tekst(naam, True))
        positie += len(d)
    stroom += staart + b"".join(bladdata)
    lengte = len(stroom)
    stroom += b"\0" * (max(4096, -(-lengte // 512) * 512) - lengte)  # a stream under 4096 bytes would go to the mini stream
    n = len(stroom) // 512
    fat_sectoren = 1
    while n + 1 + fat_sectoren > 128 * fat_sectoren:
        fat_sectoren += 1
    assert fat_sectoren <= 109
    fat = [i + 1 for i in range(n - 1)] + [0xFFFFFFFE, 0xFFFFFFFE] + [0xFFFFFFFD] * fat_sectoren
    fat += [0xFFFFFFFF] * (128 * fat_sectoren - len(fat))
    def dir_entry(naam, soort, kind, start, grootte):
        nm = naam.encode("utf-16-le") + b"\0\0"
        return (nm.ljust(64, b"\0") + struct.pack("<HBBIII", len(nm) if naam else 0, soort, 1 if naam else 0, 0xFFFFFFFF, 0xFFFFFFFF, kind)
                + b"\0" * 16 + struct.pack("<I", 0) + b"\0" * 16 + struct.pack("<III", start, grootte, 0))
    mappen = (dir_entry("Root Entry", 5, 1, 0xFFFFFFFE, 0) + dir_entry("Workbook", 2, 0xFFFFFFFF, 0, max(lengte, 4096))
              + dir_entry("", 0, 0xFFFFFFFF, 0, 0) * 2)
    difat = [n + 1 + i for i in range(fat_sectoren)] + [0xFFFFFFFF] * (109 - fat_sectoren)
    kopblok = (bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 16 + struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + b"\0" * 6
               + struct.pack("<IIIIIIIII", 0, fat_sectoren, n, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
               + struct.pack("<109I", *difat))
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    with open(pad, "wb") as f:
        f.write(kopblok + stroom + mappen + struct.pack("<%dI" % len(fat), *fat))


def zorkan_werkboek_demo():
    import random
    gever = ["N / Niem", "O / N-Z", "Z / O-W", "W / Allen", "N / N-Z", "O / O-W", "Z / Allen", "W / Niem",
             "N / O-W", "O / Allen", "Z / Niem", "W / N-Z", "N / Allen", "O / Niem", "Z / N-Z", "W / O-W"]
    def sjabloon(aantal):
        cellen = {(0, 1): "Spel", (0, 2): "Gever / Kwetsb", (0, 4): "Noord", (0, 9): "Oost", (0, 14): "Zuid", (0, 19): "West"}
        for start in (4, 9, 14, 19):
            for i, kleur in enumerate(["Schoppen", "Harten", "Ruiten", "Klaveren"]):
                cellen[(1, start + i)] = kleur
        for spel in range(1, aantal + 1):
            r = spel + 1
            cellen[(r, 1)] = spel
            cellen[(r, 2)] = gever[(spel - 1) % 16]
            for k, zetel in ((3, "N"), (8, "O"), (13, "Z"), (18, "W")):
                cellen[(r, k)] = zetel
        return cellen
    def les(seed, aantal, rangen):
        rng = random.Random(seed)
        cellen = sjabloon(aantal)
        for spel in range(1, aantal + 1):
            kaarten = list(range(52))
            rng.shuffle(kaarten)
            for h in range(4):  # N, E, S, W
                hand = sorted(kaarten[h * 13:(h + 1) * 13])
                for kleur in range(4):
                    tekst = "".join(rangen[c % 13] for c in hand if c // 13 == kleur)
                    if tekst:
                        cellen[(spel + 1, 4 + 5 * h + kleur)] = tekst
        return cellen
    _xls_werkboek(os.path.join(CLUB, "BridgeZK", "Excelmap", "Zorkan-tabel.xls"),
                  [("Handingave", sjabloon(36)),
                   ("Les 1", les(2826, 16, ["A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"])),
                   ("Les 2", les(2827, 8, list("AKQJT98765432")))])


# --- Slam ranking and free federation numbers -------------------------------------------
# The slam ranking's team-session folder and import group in Mappen.ini, a team-of-four
# match as the federation program leaves it (its name begins with a lower-case "v") with
# slams of the Gr05- members, the ranking's settings with the slams of a loose session, a
# competition session and the team match chosen, and the federation program's member
# database (under NBB-Rekenprogramma, which `make run` names as its data root).
def _voeg_toe_aan_mappen(regels):
    pad = os.path.join(CLUB, "Mappen.ini")
    with open(pad, "rb") as f:
        bestaand = f.read().decode("cp1252").split("\r\n")
    sleutels = {r.split("=", 1)[0].upper() for r in bestaand if "=" in r}
    write(pad, [r for r in bestaand if r] + [r for r in regels if r.split("=", 1)[0].upper() not in sleutels])


def slem_demo():
    import sqlite3
    _voeg_toe_aan_mappen(["NBBSLMAP=NBB4-VTzittingSlems", "DFIMPG=Gr05-", "TLMPDF=TLMpdfs", "WIN2PDF=1"])
    os.makedirs(os.path.join(CLUB, "Documenten", "NBB4-VTzittingSlems"), exist_ok=True)
    write(os.path.join(CLUB, "Documenten", "NBB4-VTzittingSlems", "Lees mij.txt"),
          ["Deze map vult Grandelo met de viertallenzittingen uit de BWS-bestanden."])
    map_ = os.path.join(CLUB, "Documenten", "NBB-Rekenprogramma", "BWSdata")
    os.makedirs(map_, exist_ok=True)
    pad = os.path.join(map_, "vDemo viertallen.bws")
    if os.path.exists(pad):
        os.remove(pad)
    db = sqlite3.connect(pad)
    c = db.cursor()
    c.execute("CREATE TABLE Session (ID INTEGER, Name TEXT, Date TEXT, Time TEXT)")
    c.execute("INSERT INTO Session VALUES (1, 'Demo viertallen ronde 1', '2026-11-26 00:00:00', '19:30')")
    c.execute("CREATE TABLE PlayerNumbers (Section INTEGER, [Table] INTEGER, Direction TEXT, Number TEXT, Name TEXT)")
    spelers = [(1, 1, "N", "1234501", "Evert Groen"), (1, 1, "S", "1234502", "Fenna de Boer"),
               (1, 1, "E", "2234505", "Igor Wouters"), (1, 1, "W", "2234506", "Joke van Leeuwen"),
               (1, 2, "N", "1234503", "Gijs Mertens"), (1, 2, "S", "1234504", "Hanna Claes"),
               (1, 2, "E", "99", "Lies Aerts"), (1, 2, "W", "3300001", "Piet Gastspeler")]
    c.executemany("INSERT INTO PlayerNumbers VALUES (?,?,?,?,?)", spelers)
    c.execute("CREATE TABLE ReceivedData (ID INTEGER, Section INTEGER, [Table] INTEGER, Round INTEGER, Board INTEGER,"
              " PairNS INTEGER, PairEW INTEGER, Declarer INTEGER, [NS/EW] TEXT, Contract TEXT, Result TEXT,"
              " LeadCard TEXT, Remarks TEXT, DateLog TEXT, TimeLog TEXT)")
    # Tables 1 and 2 of a match: pairs 1 and 3 at table 1, 4 and 2 at table 2.
    spellen = [(1, 1, 1, 3, "N", "4 S", "="), (2, 1, 1, 3, "E", "3 NT", "+1"), (3, 1, 1, 3, "N", "6 S", "="),
               (12, 1, 1, 3, "E", "7 H", "-1"), (1, 2, 4, 2, "S", "4 S", "-1"), (3, 2, 4, 2, "S", "6 NT x", "+1"),
               (7, 2, 4, 2, "N", "2 H", "="), (15, 2, 4, 2, "N", "6 D", "-2")]
    c.executemany("INSERT INTO ReceivedData VALUES (%s)" % ",".join("?" * 15),
                  [(i, 1, t, 1, b, ns, ew, 0, d, ct, r, "SA", "", "2026-11-26", "20:%02d:00" % i)
                   for i, (b, t, ns, ew, d, ct, r) in enumerate(spellen, 1)])
    db.commit()
    db.close()
    write(os.path.join(CLUB, "Slems.ini"), [
        "CHK1=1", "CHK2=1", "CHK2A=0", "CHK4=1", "CMB7=3", "CMB6=1", "CMB7D=2", "CMB6D=1", "CHKRANG=1",
        "CHKSPECS=1", "NULTO=0", "TEXT1=Los:1-3#Competitie:4#Viertallen:5#",
        "GRSTRING=#Gr01-##Gr02-##Gr05-CLUBLEDEN##Gr05-VRIJDAG##Gr05-#", "FILTER=",
        "2026-12-01   Demo dinsdag", "2026-09-01   C-  1        1          Demo_najaar",
        "2026-11-26   VT-Demo viertallen ronde 1uitDoc"])
    # The federation program's member database (SQLite form): numbers in use, a deceased
    # member, one without a surname and numbers above and at the bound.
    data = os.path.join(CLUB, "NBB-Rekenprogramma", "data")
    os.makedirs(data, exist_ok=True)
    mdb = os.path.join(data, "Members.mdb")
    if os.path.exists(mdb):
        os.remove(mdb)
    db = sqlite3.connect(mdb)
    c = db.cursor()
    c.execute("CREATE TABLE leden (bondsnummer TEXT, achternaam TEXT, tussenvoegsel TEXT, voornaam TEXT, status TEXT)")
    c.executemany("INSERT INTO leden VALUES (?,?,?,?,?)", [
        ("9998", "Groen", "", "Evert", ""), ("17", "Boer", "de", "Fenna", ""), ("250", "Mertens", "", "Gijs", ""),
        ("312", "Overmars", "", "Hugo", "Overleden"), ("4711", "", "", "Naamloos", ""),
        ("1000000", "Claes", "", "Hanna", ""), ("1000001", "Wouters", "", "Igor", "")])
    db.commit()
    db.close()


# --- Backups of the federation program 2.8 (Vestrel-ZOD28) --------------------------

def _nbb28_score(niveau, kleur, dbl, slagen, kwetsbaar):
    """Duplicate score of a contract for the declaring side (slagen: over/under tricks)."""
    if slagen < 0:
        u = -slagen
        if dbl == 0:
            return -(100 if kwetsbaar else 50) * u
        if kwetsbaar:
            straf = 200 + 300 * (u - 1)
        else:
            straf = 100 + 200 * min(u - 1, 2) + 300 * max(u - 3, 0)
        return -straf * dbl
    per = 20 if kleur in ("K", "R") else 30
    punten = (per * niveau + (10 if kleur == "SA" else 0)) * (1, 2, 4)[dbl]
    score = punten + (50 if punten < 100 else (500 if kwetsbaar else 300))
    score += (0, 50, 100)[dbl]
    score += slagen * (per if dbl == 0 else (200 if kwetsbaar else 100) * dbl)
    if niveau == 6:
        score += 750 if kwetsbaar else 500
    if niveau == 7:
        score += 1500 if kwetsbaar else 1000
    return score


def _nbb28_zitting(pad, lijnen, rng, butler=False, combi=False):
    """A session database of the federation program 2.8 in SQLite form: per line four
    tables, four rounds of three boards (12 boards), pairs 1-4 North-South, 5-8 East-West."""
    import sqlite3
    if os.path.exists(pad):
        os.remove(pad)
    db = sqlite3.connect(pad)
    c = db.cursor()
    c.execute("CREATE TABLE lijnen (id INTEGER, letter TEXT, ronden INTEGER, spellenperronde INTEGER,"
              " totaalspelleninzitting INTEGER, Combitafel INTEGER, combiNZlijn INTEGER, combiOWlijn INTEGER,"
              " omschrijving TEXT, topmp REAL, paren INTEGER, WT INTEGER)")
    c.execute("CREATE TABLE overzichtspellen (lijn INTEGER, spelnummer INTEGER, topmp REAL, topmpti REAL,"
              " spellabel INTEGER, datumscore REAL, datumscoreTI REAL)")
    c.execute("CREATE TABLE paren (lijn INTEGER, paarnummer INTEGER, idspeler1 INTEGER, idspeler2 INTEGER,"
              " competitiepaarid INTEGER, percentage REAL, rangweergave TEXT, percentageTI REAL,"
              " rangTIweergave TEXT, totaalmpinlijn REAL, totaalmpti REAL)")
    c.execute("CREATE TABLE SpelTabel (lijn INTEGER, spel INTEGER, richting TEXT, paar INTEGER, tegenpaar INTEGER,"
              " contract TEXT, resultaat TEXT, leider TEXT, uitkomst TEXT, ContractTegenstander TEXT,"
              " ResultaatTegenstander TEXT, leidertegenstander TEXT, uitkomsttegenstander TEXT, score TEXT,"
              " mp REAL, MPtopintegraal REAL, geenpaar INTEGER, nietgespeeld INTEGER)")
    kol = ["%s%s" % (h, k) for h in ("noord", "oost", "zuid", "west") for k in ("schoppen", "harten", "ruiten", "klaver")]
    c.execute("CREATE TABLE spelverdeling (lijn INTEGER, spel INTEGER, %s)" % ", ".join(k + " TEXT" for k in kol))
    rangen = "AKQJT98765432"
    kwetsbaar_cyclus = ["-", "NZ", "OW", "A", "NZ", "OW", "A", "-", "OW", "A", "-", "NZ", "A", "-", "NZ", "OW"]
    spelers = iter(range(1, 200))
    alle = {}
    for lijn, letter, met_deals in lijnen:
        is_combi = combi and lijn == 1
        c.execute("INSERT INTO lijnen VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
                  (lijn, letter, 4, 3, 12, -1 if is_combi else 0, 1 if is_combi else 0, 2 if is_combi else 0,
                   "Combitafel A-B" if is_combi else "Lijn " + letter, 6, 8, 0))
        for spel in range(1, 13):
            c.execute("INSERT INTO overzichtspellen VALUES (?,?,?,?,?,?,?)",
                      (lijn, spel, 6, 6 * len(lijnen) + (len(lijnen) - 1), spel, 0, 0))
        for paar in range(1, 9):
            if lijn == 1 and paar == 8:
                ids = (0, 0)   # an absent pair
            else:
                ids = (next(spelers) % 14 + 1, next(spelers) % 14 + 1)
            c.execute("INSERT INTO paren (lijn, paarnummer, idspeler1, idspeler2, competitiepaarid) VALUES (?,?,?,?,?)",
                      (lijn, paar) + ids + (0,))
        for spel in range(1, 13):
            kaarten = [(k, r) for k in range(4) for r in rangen]
            rng.shuffle(kaarten)
            hand = [sorted(kaarten[h * 13:(h + 1) * 13], key=lambda x: (x[0], rangen.index(x[1]))) for h in range(4)]
            waarden = ["".join(r for k, r in hand[h] if k == kl) or "-" for h in range(4) for kl in range(4)]
            if met_deals:
                c.execute("INSERT INTO spelverdeling VALUES (?,?,%s)" % ",".join("?" * 16), [lijn, spel] + waarden)
            kw = kwetsbaar_cyclus[(spel - 1) % 16]
            rijen = []
            for tafel in range(4):
                ns = tafel + 1
                ow = 5 + (tafel + (spel - 1) // 3) % 4
                r = rng.random()
                if r < 0.05:
                    rijen.append((ns, ow, "PAS", "", "", "", 0, "0"))
                    continue
                if r < 0.09:
                    rijen.append((ns, ow, "?", "", "", "", None, "?"))
                    continue
                niveau = rng.choice([1, 2, 2, 3, 3, 4, 4, 4, 5, 6])
                kleur = rng.choice(["K", "R", "H", "S", "SA"])
                dbl = 1 if rng.random() < 0.1 else 0
                leider = rng.choice("NOZW")
                slagen = rng.choice([-2, -1, 0, 0, 0, 1, 1, 2])
                if niveau + slagen > 7:
                    slagen = 7 - niveau
                kwets = kw == "A" or (kw == "NZ" and leider in "NZ") or (kw == "OW" and leider in "OW")
                punten = _nbb28_score(niveau, kleur, dbl, slagen, kwets)
                nz_score = punten if leider in "NZ" else -punten
                res = "=" if slagen == 0 else "%+d" % slagen
                ctr = "%d%s%s" % (niveau, kleur, " x" if dbl else "")
                uitk = rng.choice("SHRK") + rng.choice(["A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"])
                rijen.append((ns, ow, ctr, res, leider, uitk, nz_score, str(nz_score)))
            gespeeld = [x for x in rijen if x[6] is not None]
            for ns, ow, ctr, res, leider, uitk, nz, score in rijen:
                if nz is None:
                    mp_ns = mp_ow = 0
                else:
                    hoger = sum(1 for x in gespeeld if x[6] < nz)
                    gelijk = sum(1 for x in gespeeld if x[6] == nz) - 1
                    mp_ns = 2 * hoger + gelijk
                    mp_ow = 2 * (len(gespeeld) - 1) - mp_ns
                if butler and nz is not None:
                    mp_ns = round((nz - sum(x[6] for x in gespeeld) / len(gespeeld)) / 30, 1)
                    mp_ow = -mp_ns
                ns_kant = leider in "NZ" or ctr in ("PAS", "?")
                rij_ns = (lijn, spel, "NZ", ns, ow, ctr if ns_kant else "-", res if ns_kant else "",
                          leider if ns_kant else "", uitk if ns_kant else "", "" if ns_kant else ctr,
                          "" if ns_kant else res, "" if ns_kant else leider, "" if ns_kant else uitk,
                          score, mp_ns, mp_ns, 0, -1 if score == "?" else 0)
                rij_ow = (lijn, spel, "OW", ow, ns, "-" if ns_kant else ctr, "" if ns_kant else res,
                          "" if ns_kant else leider, "" if ns_kant else uitk, ctr if ns_kant else "",
                          res if ns_kant else "", leider if ns_kant else "", uitk if ns_kant else "",
                          score if score == "?" else str(-int(score)), mp_ow, mp_ow, 0, -1 if score == "?" else 0)
                alle.setdefault(spel, []).append(rij_ns)
                c.execute("INSERT INTO SpelTabel VALUES (%s)" % ",".join("?" * 18), rij_ns)
                c.execute("INSERT INTO SpelTabel VALUES (%s)" % ",".join("?" * 18), rij_ow)
    db.commit()
    db.close()


def nbb28_demo():
    """A backup of the federation program 2.8 as Vestrel-ZOD28 reads it, in the Documents
    folder's Backups-NBB: the index, two competition sessions (the second with a combined
    table), a free top-integral and a free Butler session, an open session as temp.ses and
    the members, all in the SQLite form of the reader; deals for line A."""
    import random
    import sqlite3
    import tempfile
    import zipfile
    rng = random.Random(2008)
    doel = os.path.join(CLUB, "Documenten", "Backups-NBB")
    os.makedirs(doel, exist_ok=True)
    with tempfile.TemporaryDirectory() as werk:
        def db(naam, tabellen):
            pad = os.path.join(werk, naam)
            d = sqlite3.connect(pad)
            for kop, rijen in tabellen:
                d.execute("CREATE TABLE %s" % kop)
                n = kop.count(",") + 1
                d.executemany("INSERT INTO %s VALUES (%s)" % (kop.split(" ")[0], ",".join("?" * n)), rijen)
            d.commit()
            d.close()
        db("Index.dat", [
            ("competitieZittingen (zittingnummer INTEGER, competitierondenummer INTEGER, competitieID INTEGER,"
             " filenaam TEXT, status TEXT, datum TEXT, verwerkt INTEGER, [top-integraal] INTEGER)",
             [(1, 3, 1, "\\C0001003001.ses", "Gesloten", "2008-03-04 00:00:00", -1, 0),
              (2, 3, 1, "\\C0001003002.ses", "Gesloten", "2008-03-15 00:00:00", -1, 0),
              (1, 1, 1, "\\C0001001001.ses", "Gesloten", "2006-11-07 00:00:00", -1, 0)]),
            ("competities (id INTEGER, filenaam TEXT, naam TEXT, plaats TEXT, status TEXT, scoremethode TEXT)",
             [(1, "\\C0001.cmp", "Voorjaarscompetitie", "Demoklaveren", "Open", "0")]),
            ("competitieronden (status TEXT, id INTEGER, competitieid INTEGER, competitierondenummer INTEGER)",
             [("Open", 11, 1, 3), ("Gesloten", 12, 1, 1)]),
            ("zittingen (ID INTEGER, filenaam TEXT, naam TEXT, plaats TEXT, status TEXT, datum TEXT,"
             " scoremethode INTEGER, topintegraal INTEGER)",
             [(1, "\\Z0001.ses", "Paasdrive", "Demoklaveren", "Gesloten", "2008-03-24 00:00:00", 0, -1),
              (2, "\\Z0002.ses", "Viertallen Butler", "Demoklaveren", "Gesloten", "2008-04-08 00:00:00", 1, 0),
              (3, "\\Z0003.ses", "Individueel", "Demoklaveren", "Gesloten", "2008-04-10 00:00:00", 2, 0),
              (4, "\\Z0004.ses", "Lopende avond", "Demoklaveren", "Open", "2008-04-22 00:00:00", 0, 0)]),
        ])
        leden = [(1, "Anneke", "", "Brouwer"), (2, "Bart", "de", "Vries"), (3, "Carla", "van der", "Smit"),
                 (4, "Dirk", "van", "Dam"), (5, "Els", "ter", "Mulder"), (6, "Frits", "", "Bosman"),
                 (7, "Greet", "van der", "Laan"), (8, "Henk", "", "Visser"), (9, "Ineke", "van den", "Hoek"),
                 (10, "Jan", "", "Kuipers"), (11, "Karin", "de", "Dekker"), (12, "Leo", "", "Peeters"),
                 (14, "Nico", "ter", "Willems"), (15, "Olga", "", "Hendriks")]
        db("Members.mdb", [("leden (id INTEGER, voornaam TEXT, tussenvoegsel TEXT, achternaam TEXT)", leden)])
        _nbb28_zitting(os.path.join(werk, "C0001003001.ses"), [(1, "A", True), (2, "B", False)], rng)
        _nbb28_zitting(os.path.join(werk, "C0001003002.ses"), [(1, "A", True), (2, "B", False)], rng, combi=True)
        _nbb28_zitting(os.path.join(werk, "Z0001.ses"), [(1, "A", True), (2, "B", False)], rng)
        _nbb28_zitting(os.path.join(werk, "Z0002.ses"), [(1, "A", True)], rng, butler=True)
        _nbb28_zitting(os.path.join(werk, "temp.ses"), [(1, "A", True)], rng)
        pad = os.path.join(doel, "Demo-NBB28.zip")
        with zipfile.ZipFile(pad, "w", zipfile.ZIP_DEFLATED) as z:
            for naam in ["Index.dat", "Members.mdb", "C0001003001.ses", "C0001003002.ses", "Z0001.ses",
                         "Z0002.ses", "temp.ses"]:
                info = zipfile.ZipInfo(naam, (2008, 4, 22, 23, 0, 0))
                info.external_attr = 0o644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(os.path.join(werk, naam), "rb") as f:
                    z.writestr(info, f.read())
    tijd = 1796155200  # 2026-12-01 20:00 UTC
    os.utime(pad, (tijd, tijd))


# --- The deal exporter ------------------------------------------------------------------
# ZKexporter's settings file in its folder, the PDF keys it reads in Mappen.ini, a sheet
# typed in the spreadsheet and saved as CSV (";" between the cells, 23 cells a row) and a
# Playbridge page saved as HTML that holds the PBN export of eight boards.
def zkexporter_demo():
    import random
    rng = random.Random(3001)
    bridgezk = os.path.join(CLUB, "BridgeZK")
    write(os.path.join(bridgezk, "ZKexporter", "ZKD.ini"), ["ALLEENBD=0", "CONVERTENG=0"])
    _voeg_toe_aan_mappen(["MAAKPDF=1", "ZITPDFMAP=PDFs", "PDFAUTO=0", "PDFLOGN=LogPdf.txt", "PRIPVPDF=0"])
    nl = ["A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"]
    en = "AKQJT98765432"
    def deal():
        kaarten = list(range(52))  # suit * 13 + rank, spades first, ranks ace .. two
        rng.shuffle(kaarten)
        return [sorted(kaarten[h * 13:(h + 1) * 13]) for h in range(4)]  # N, E, S, W
    def suits(hand, rangen):
        return ["".join(rangen[c % 13] for c in hand if c // 13 == k) for k in range(4)]
    blad = ["Verdeling1;;;;;;;;;;;;;;;;;;;;;;",
            "Spel;Gever;N;Schoppen;Harten;Ruiten;Klaveren;O;Schoppen;Harten;Ruiten;Klaveren;"
            "Z;Schoppen;Harten;Ruiten;Klaveren;W;Schoppen;Harten;Ruiten;Klaveren;Opmerking"]
    for spel in range(1, 9):
        cellen = [str(spel), ""]
        for zetel, hand in zip("NOZW", deal()):
            cellen += [zetel] + [s_ or "-" for s_ in suits(hand, nl)]
        blad.append(";".join(cellen + ["Les %d" % ((spel + 1) // 2)]))
    blad.append(";".join(["9", ""] + ["", "", "", "", ""] * 4 + [""]))  # a row not filled in
    write(os.path.join(bridgezk, "Excelmap", "cursus-les1.csv"), blad)
    gevers = "NESW"
    kwetsbaar = ["None", "NS", "EW", "All", "NS", "EW", "All", "None"]
    pagina = ["% PBN 2.1 - Playbridge export", "<html><head><title>Playbridge PBN export</title></head><body><pre>",
              '[Event "Playbridge Goulash"]', '[Site "Playbridge"]']
    for spel in range(1, 9):
        pagina += ['[Board "%d"]' % spel, '[Dealer "%s"]' % gevers[(spel - 1) % 4], '[Vulnerable "%s"]' % kwetsbaar[spel - 1],
                   '[Deal "N:%s"]' % " ".join(".".join(suits(h, en)) for h in deal()), ""]
    pagina += ["</pre></body></html>"]
    write(os.path.join(bridgezk, "PlayBridge", "playbridge-goulash.html"), pagina)


if __name__ == "__main__":
    import sys
    main(*sys.argv[1:])
    frequentie_demo()
    seating_demo()
    demo_bws()
    demo_live()
    demo_svreverse()
    gidsbriefjes_demo()
    analyses_demo()
    scoreformulier_logo_demo()
    afmelding_demo()
    afmelding_umlaut_demo()
    afmeldsite_demo()
    schema_demo()
    plinto_demo()
    zorkan_demo()
    zorkan_bronnen_demo()
    zorkan_werkboek_demo()
    viertallen_demo()
    viertallen_zitting_demo()
    slem_demo()
    nbb28_demo()
    zkexporter_demo()
    # Last: the backup holds the club as the steps above left it.
    backup_demo()
