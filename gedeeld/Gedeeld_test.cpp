// The club's shared files that programs write from what they hold in memory, on two computers
// of one club (TLM_COMPUTERNAAM "pc1" and "pc2"), each changed on both: an addition, a change
// and a removal on each computer. A file whose only writer holds its lock in the club keeps the
// second computer's copy out, naming the first, and when the two take turns both computers'
// changes are in the file. A file written by a program that holds no such lock, or by two
// programs, takes on each save only what that copy changed: the other's changes stay, and a
// setting both changed is said.
#include "Gedeeld.h"

#include "ProgrammaStart.h"
#include "Slotbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace gedeeld {

namespace {

// This process as the computer `naam` of the club.
void AlsComputer(const char* naam) { qputenv(platform::kComputerNaamVar, naam); }

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// TLMGroepen.txt with the texts given (group number, text); every other group without one.
QByteArray Groepen(const std::vector<std::pair<int, const char*>>& teksten) {
    QByteArray b;
    for (int i = 1; i <= 50; ++i) {
        b += QStringLiteral("Gr%1-").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        for (const auto& [n, t] : teksten)
            if (n == i) b += t;
        b += "\r\n";
    }
    return b;
}

// A line of the logo library: the name filled out to 70 characters, its sizes, between quotes.
QByteArray Logo(const char* naam, const char* maten) {
    return '"' + QByteArray(naam).leftJustified(70, ' ') + ',' + maten + "\"\r\n";
}

// An absence list of two table rows and four members; `a1` and `a2` the board's rows.
QByteArray Afmeldlijst(const char* a1, const char* a2) {
    return QByteArray("---Basis---,\r\n---RE---,2,7,Dinsdag.TLMafm,\r\n") + a1 + "\r\n" + a2 +
           "\r\n---lstB---,\r\n0,Gr01-,\r\n---lstHulp---,1,3,\r\n"
           "1,00 #1#Gr01-#a$Bakker#n#Piet Bakker #1#Gr01- #2#100001,\r\n"
           "2,00 #1#Gr01-#a$Bosman#n#Frits Bosman #1#Gr01- #2#100002,\r\n"
           "3,00 #1#Gr01-#a$Dam#n#Dirk van Dam #1#Gr01- #2#100003,\r\n"
           "4,00 #1#Gr01-#a$Laan#n#Greet van der Laan #1#Gr01- #2#100004,\r\n"
           "---SpLijn---,1,0,\r\n---LBdim---,0,3,\r\n0,Gr01-,4,,\r\n---Diverse---,\r\n123456,123456789,\r\n---Einde---,\r\n";
}

using Maker = std::function<std::unique_ptr<Kopie>(const QString&)>;

struct Rij {
    const char* bestand;      // below the club folder
    const char* programma;    // the writing program(s), for the failure message and the lock's word
    const char* slot;         // the club lock of the only writer; none: no lock keeps the other out
    Maker eerste, tweede;     // the copies on pc1 and pc2
    QByteArray voor;
    QStringList wijzigingen1, wijzigingen2;
    QByteArray na;
    QStringList woord;        // what pc2's save says (each part in one message); empty: nothing
};

const char kTlmIniVoor[] =
    "COMPE=0\r\nQVKNOP=0\r\nQVEXE=\r\nCLUBN=BC Noord\r\nKNOPRT=1\r\nRANKAAN=1\r\nMAKEPDF=1\r\nWIN2PDFAAN=0\r\nTLMUSS=1\r\n"
    "ZOD28UIT=0\r\nBWSOK1=1\r\nBWSOK2=1\r\nLOGBOK=0\r\nMINBWS=1\r\nDFIMPG=Gr01-\r\nCVORPB=0\r\nBCSEXE=\r\nSVAUTOM=0\r\n"
    "MELDPAGR=0\r\nGBZD=0\r\nGBSN=0\r\nGBTN=0\r\nGBCN=0\r\nGBSCHN=0\r\nGBLOC=0\r\nGBNEWB=0\r\nGBLT=0\r\nRANKDEC=1\r\n"
    "DEFSCH=\r\nTLMIMEX=0\r\nIMPBRIT=0\r\nODKEYS=\r\nGBPRMERK=\r\nEIGEN=x\r\n";

const char kSeatiniVoor[] =
    "KV1=123456\r\nKV2=123456789\r\nSTAOPH=0\r\nLBSAVE=\r\nLIJNINFO=1\r\nAFML=C:\\Afmeld\\lijst.doc\r\nSPFT=0\r\nSPFTH=1\r\n"
    "MELDOPH=0\r\nTOONVTP=0\r\nCLIENT=0\r\nVERWLIJNSP=0\r\nVULLIJNSP=0\r\nSPMELDNIET=0\r\nEIGEN=x\r\n";

const char kSlemsVoor[] =
    "CHK1=0\r\nCHK2=0\r\nCHK2A=0\r\nCHK4=0\r\nCMB7=0\r\nCMB6=0\r\nCMB7D=0\r\nCMB6D=0\r\nCHKRANG=0\r\nCHKSPECS=0\r\n"
    "NULTO=0\r\nTEXT1=\r\nGRSTRING=abc\r\nFILTER=\r\n";

const char kPublVoor[] =
    "TOONSP=0\r\nKOPITEM=0\r\nLIJNIV=3\r\nSCRSTEP=2\r\nSCRSEC=1\r\nSCHAAL=10\r\nMARGELR=2\r\nPAUZE1=4\r\nPAUZE2=4\r\n"
    "MEHOOG=0\r\nMELEFT=0\r\nMETOP=0\r\nEIGEN=x\r\n";

const char kMomentVoor[] =
    "Van=2026-01-01\r\nTot=15\r\nchk1=1\r\nchk2=1\r\nchkPook=1\r\nContPers=Anna\r\ntxtb2a=1\r\ntxtb2b=1\r\ntxtb2c=1\r\ntxtb2d=1\r\neindtijd=19:30\r\nEadressen=a@club.nl##\r\n\r\nactemails=00\r\ndagen=01\r\nLedenBest=(Gr01-)\r\nPartnerbest=\r\nToonpartner=0\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n";

const char kKopVoor[] =
    "dinsdag-avond\r\nBC Noord\r\nkopvakbr=750\r\nkopvakho=100\r\nkoptekst=BC Noord\r\nkopfont=Arial\r\nkopkleur=0\r\nkophoogi=7\r\nkophoog=24\r\nkopvet=0\r\nkopback=65535\r\nkopverti=0\r\nkopvert=0\r\ntekstlo=abcde\r\ntekstro=afmelden@uwclub.nl\r\nlogofile=\r\nlogomarge=0\r\nlogojn=0\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n";

// A machine line of ZKR.ini as the dealing program writes it: number, machine code, belt
// speed and relay hold time; the other values those of the demo machine.
QByteArray Machine(int n, const char* code, const char* band = "0.25", const char* houd = "200") {
    return QStringLiteral("TP%1_O:%2_V:12Volt_M:100_B:%3_A:150_H:%4_N:2000_AF1:120_AF2:200_AF3:280_AF4:360_LC1:0_LC2:0_"
                          "LC3:0_LC4:0_CAM:sim_CLR:R_CZM:10_CSP:0_CFL:0_CHV:0_CVV:0\r\n")
        .arg(n, 3, 10, QLatin1Char('0'))
        .arg(QLatin1String(code), QLatin1String(band), QLatin1String(houd))
        .toLatin1();
}

std::vector<Rij> Rijen() {
    return {
        // The register: Rosterix alone writes it from its table, and holds its lock in the club.
        // (Talmoro's own write-back of the register is not in this row.)
        {"TLMspelers/TLMspelers.txt", "Rosterix", ".rosterix.lock", RosterixLeden, RosterixLeden,
         "HKEY=100003\r\n"
         "1,100001,Gr01-,Nico,,Willems,,,,,,,,,,,,\r\n"
         "2,100002,Gr01-,Bart,de,Vries,,,,,,,,,,,,\r\n"
         "3,100003,Gr01-,Anna,,Jansen,,,,,,,,,,,,\r\n",
         {"+Eerste||Computer", "100002|7|0101", "-100001"},
         {"+Tweede||Computer", "100002|11|Zwolle", "-100003"},
         "HKEY=100005\r\n"
         "1,100002,Gr01-,Bart,de,Vries,0101,,,,Zwolle,,,,,,,\r\n"
         "2,100004,Gr01-,Eerste,,Computer,,,,,,,,,,,,\r\n"
         "3,100005,Gr01-,Tweede,,Computer,,,,,,,,,,,,\r\n",
         {}},
        {"TLMspelers/TLMGroepen.txt", "Rosterix", ".rosterix.lock", RosterixGroepen, RosterixGroepen,
         Groepen({{3, "Oud"}, {4, "Vrijdag"}}), {"1|Dinsdag", "4|Vrijdagavond"}, {"2|Donderdag", "3|"},
         Groepen({{1, "Dinsdag"}, {2, "Donderdag"}, {4, "Vrijdagavond"}}), {}},
        // A group's fixed pairs: the seating program makes and dissolves them on the file as it
        // reads it at that moment, and holds its lock in the club. (Rosterix's pairs window
        // refuses to save over a pairs file changed since it read it, and offers to read it
        // again with its own changes: its own tests show it.)
        {"TLMspelers/Parenmap/Gr01-A.txt", "Seatora", ".seatora.lock", SeatoraVasteParen, SeatoraVasteParen,
         "100005-100006#\r\n", {"1"}, {"2", "3"}, "100001-100002#100003-100004#\r\n", {}},
        {"SpAdm.ini", "Rosterix", ".rosterix.lock", RosterixInstellingen, RosterixInstellingen,
         "OPTIND=0\r\nEIGEN=x\r\nLOSTGR=0\r\n", {"OPTIND=2"}, {"LOSTGR=5"}, "OPTIND=2\r\nEIGEN=x\r\nLOSTGR=5\r\n", {}},
        {"Slems.ini", "Grandelo", ".grandelo.lock", GrandeloInstellingen, GrandeloInstellingen, kSlemsVoor, {"CHK1=1"},
         {"FILTER=Gr02", "GRSTRING="},
         "CHK1=1\r\nCHK2=0\r\nCHK2A=0\r\nCHK4=0\r\nCMB7=0\r\nCMB6=0\r\nCMB7D=0\r\nCMB6D=0\r\nCHKRANG=0\r\nCHKSPECS=0\r\n"
         "NULTO=0\r\nTEXT1=\r\nGRSTRING=\r\nFILTER=Gr02\r\n",
         {}},

        // The ticked sessions are the program's own list, written whole after its keys: a
        // session ticked or unticked on either computer is so in the file; a key and a section
        // of another version stay.
        {"Slems.ini", "Grandelo", ".grandelo.lock", GrandeloInstellingen, GrandeloInstellingen,
         QByteArray(kSlemsVoor) + "2026-01-06   Dinsdag\r\n2026-01-13   Dinsdag\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\nvrij\r\n",
         {"+2026-01-20   Dinsdag", "-2026-01-06   Dinsdag", "CHK1=1"}, {"-2026-01-13   Dinsdag", "FILTER=Gr02"},
         "CHK1=1\r\nCHK2=0\r\nCHK2A=0\r\nCHK4=0\r\nCMB7=0\r\nCMB6=0\r\nCMB7D=0\r\nCMB6D=0\r\nCHKRANG=0\r\nCHKSPECS=0\r\n"
         "NULTO=0\r\nTEXT1=\r\nGRSTRING=abc\r\nFILTER=Gr02\r\n2026-01-20   Dinsdag\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\nvrij\r\n",
         {}},

        // Primset.ini: Primavo holds its lock in the club, and writes its competition's block
        // over what the file holds then: the other competition's lines, a key it does not know
        // and a section stay.
        {"Primset.ini", "Primavo", ".primavo.lock", PrimavoNajaar, PrimavoNajaar,
         "Voorjaar__CHK1=1\r\nNajaar__CHK1=0\r\nNajaar__CHK2=0\r\nNajaar__CHK3=0\r\nNajaar__CHK4=0\r\nNajaar__CHKTL=0\r\n"
         "Najaar__CHKTZ=0\r\nNajaar__TXTKOP=Kop\r\nNajaar__TXT1=1\r\nNajaar__TXT2=1\r\nNajaar__EXTRA=x\r\n[Oud]\r\nA=1\r\n",
         {"CHK1=1", "TXT2=3"}, {"TXTKOP=Nieuw"},
         "Voorjaar__CHK1=1\r\nNajaar__EXTRA=x\r\n[Oud]\r\nA=1\r\nNajaar__CHK1=1\r\nNajaar__CHK2=0\r\nNajaar__CHK3=0\r\n"
         "Najaar__CHK4=0\r\nNajaar__CHKTL=0\r\nNajaar__CHKTZ=0\r\nNajaar__TXTKOP=Nieuw\r\nNajaar__TXT1=1\r\nNajaar__TXT2=3\r\n",
         {}},
        // Two competitions in turn (a setting the file lacks takes the program's start value).
        {"Primset.ini", "Primavo", ".primavo.lock", PrimavoNajaar, PrimavoVoorjaar, "Voorjaar__CHK1=1\r\nNajaar__CHK1=0\r\n",
         {"CHK1=1"}, {"TXTKOP=Voor"},
         "Najaar__CHK1=1\r\nNajaar__CHK2=0\r\nNajaar__CHK3=0\r\nNajaar__CHK4=1\r\nNajaar__CHKTL=0\r\nNajaar__CHKTZ=0\r\n"
         "Najaar__TXTKOP=\r\nNajaar__TXT1=1\r\nNajaar__TXT2=1\r\nVoorjaar__CHK1=1\r\nVoorjaar__CHK2=0\r\nVoorjaar__CHK3=0\r\n"
         "Voorjaar__CHK4=1\r\nVoorjaar__CHKTL=0\r\nVoorjaar__CHKTZ=0\r\nVoorjaar__TXTKOP=Voor\r\nVoorjaar__TXT1=1\r\n"
         "Voorjaar__TXT2=1\r\n",
         {}},

        // Ranking alone writes its files, and holds its lock in the club.
        {"Ranks.ini", "Ranking", ".ranking.lock", RankingSessiekeuze, RankingSessiekeuze, "\"RCINDEX=0\"\r\n\"RCNAAM=Najaar\"\r\n",
         {"RCINDEX=1", "RCNAAM=Voorjaar"}, {"RCINDEX=2"}, "\"RCINDEX=2\"\r\n\"RCNAAM=Voorjaar\"\r\n", {}},
        // The chosen session's lines are the program's own (a name it no longer writes goes);
        // a key and a section of another version stay where they are.
        {"Ranks.ini", "Ranking", ".ranking.lock", RankingSessiekeuze, RankingSessiekeuze,
         "EXTRA=x\r\n\"RCINDEX=0\"\r\n\"RCNAAM=Najaar\"\r\n[Oud]\r\nA=1\r\n", {"RCINDEX=1", "RCNAAM=Voorjaar"},
         {"RCINDEX=2", "RCNAAM=Voorjaar \"2027\""}, "EXTRA=x\r\n\"RCINDEX=2\"\r\n[Oud]\r\nA=1\r\n", {}},
        {"Rankings/S/RankDim.txt", "Ranking", ".ranking.lock", RankingTabel, RankingTabel,
         "\"S\",4,7\r\n\"Key,Naam,Aant,Gemidd,+of-,Zit-1,Zit-2\"\r\n\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"\r\n"
         "\"100001\",\"Anneke Brouwer\",\"2\",\"55,00000\",\"\",\"50\",\"60\"\r\n"
         "\"100002\",\"Bart de Vries\",\"2\",\"45,00000\",\"\",\"40\",\"50\"\r\n"
         "\"100003\",\"Carla Smit\",\"1\",\"70,00000\",\"\",\"\",\"70\"\r\n"
         "\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
         {"4|1|100004", "4|2|Dirk Jansen", "4|3|1", "4|4|65,00000", "4|7|65", "1|6|52"},
         {"2|2|Bart de Vries-Smit", "3|1|", "3|2|", "3|3|", "3|4|", "3|5|", "3|6|", "3|7|"},
         "\"S\",4,7\r\n\"Key,Naam,Aant,Gemidd,+of-,Zit-1,Zit-2\"\r\n\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"\r\n"
         "\"100001\",\"Anneke Brouwer\",\"2\",\"55,00000\",\"\",\"52\",\"60\"\r\n"
         "\"100002\",\"Bart de Vries-Smit\",\"2\",\"45,00000\",\"\",\"40\",\"50\"\r\n"
         "\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
         "\"100004\",\"Dirk Jansen\",\"1\",\"65,00000\",\"\",\"\",\"65\"\r\n",
         {}},

        {"Rankings/S/Ranking.ini", "Ranking", ".ranking.lock", RankingInstellingen, RankingInstellingen,
         "\"COMPL=4\"\r\n\"CTSP=63,5\"\r\n\"CTSB=2\"\r\n\"CTSV=0\"\r\n\"AANTR=5\"\r\n\"REKW=2\"\r\n\"KIESC=0\"\r\n"
         "\"LZINDEX=0\"\r\n\"CCINDEX=0\"\r\n\"CRINDEX=0\"\r\n\"CZINDEX=0\"\r\n\"TXTKL=0\"\r\n\"LEDENB=0\"\r\n"
         "\"LEDENBN=Gr01-\"\r\n\"KAMPA=0\"\r\n\"EXTRA=x\"\r\n",
         {"COMPL=3", "LEDENBN=Gr02-"}, {"AANTR=6", "TXTKL=1"},
         "\"COMPL=3\"\r\n\"CTSP=63,5\"\r\n\"CTSB=2\"\r\n\"CTSV=0\"\r\n\"AANTR=6\"\r\n\"REKW=2\"\r\n\"KIESC=0\"\r\n"
         "\"LZINDEX=0\"\r\n\"CCINDEX=0\"\r\n\"CRINDEX=0\"\r\n\"CZINDEX=0\"\r\n\"TXTKL=1\"\r\n\"LEDENB=0\"\r\n"
         "\"LEDENBN=Gr02-\"\r\n\"KAMPA=0\"\r\n\"EXTRA=x\"\r\n",
         {}},

        // Talmoro takes no lock in the club (two Talmoros merge their contracts): both have
        // the settings open; each save puts on only its own changes.
        {"TLM.ini", "Talmoro", nullptr, TalmoroInstellingen, TalmoroInstellingen, kTlmIniVoor,
         {"CLUBN=BC Oost", "DEFSCH=Howell"}, {"KNOPRT=0", "DFIMPG="},
         "COMPE=0\r\nQVKNOP=0\r\nQVEXE=\r\nCLUBN=BC Oost\r\nKNOPRT=0\r\nRANKAAN=1\r\nMAKEPDF=1\r\nWIN2PDFAAN=0\r\nTLMUSS=1\r\n"
         "ZOD28UIT=0\r\nBWSOK1=1\r\nBWSOK2=1\r\nLOGBOK=0\r\nMINBWS=1\r\nDFIMPG=\r\nCVORPB=0\r\nBCSEXE=\r\nSVAUTOM=0\r\n"
         "MELDPAGR=0\r\nGBZD=0\r\nGBSN=0\r\nGBTN=0\r\nGBCN=0\r\nGBSCHN=0\r\nGBLOC=0\r\nGBNEWB=0\r\nGBLT=0\r\nRANKDEC=1\r\n"
         "DEFSCH=Howell\r\nTLMIMEX=0\r\nIMPBRIT=0\r\nODKEYS=\r\nGBPRMERK=\r\nEIGEN=x\r\n",
         {}},
        {"TLM.ini", "Talmoro", nullptr, TalmoroInstellingen, TalmoroInstellingen, kTlmIniVoor, {"CLUBN=BC Oost"},
         {"CLUBN=BC West"},
         "COMPE=0\r\nQVKNOP=0\r\nQVEXE=\r\nCLUBN=BC West\r\nKNOPRT=1\r\nRANKAAN=1\r\nMAKEPDF=1\r\nWIN2PDFAAN=0\r\nTLMUSS=1\r\n"
         "ZOD28UIT=0\r\nBWSOK1=1\r\nBWSOK2=1\r\nLOGBOK=0\r\nMINBWS=1\r\nDFIMPG=Gr01-\r\nCVORPB=0\r\nBCSEXE=\r\nSVAUTOM=0\r\n"
         "MELDPAGR=0\r\nGBZD=0\r\nGBSN=0\r\nGBTN=0\r\nGBCN=0\r\nGBSCHN=0\r\nGBLOC=0\r\nGBNEWB=0\r\nGBLT=0\r\nRANKDEC=1\r\n"
         "DEFSCH=\r\nTLMIMEX=0\r\nIMPBRIT=0\r\nODKEYS=\r\nGBPRMERK=\r\nEIGEN=x\r\n",
         {"is gewijzigd sinds het hier werd gelezen", "CLUBN: daar 'BC Oost', hier 'BC West'"}},

        // Talmoro's lists of the club, each written whole from its window: a text, a logo or a
        // ticked session added, changed or removed on either computer is so in the file; a line
        // the program does not read stays.
        {"GBopmAlg/GBopmAlg.txt", "Talmoro", nullptr, TalmoroStandaardteksten, TalmoroStandaardteksten,
         "VT=Koffie\r\nVT=Pauze na ronde 3\r\nVT=Thee\r\nEXTRA=x\r\n", {"+Welkom", "-Koffie", "+Koffie en thee"},
         {"+Tot ziens", "-Thee", "-Pauze na ronde 3", "+Pauze na ronde 2"},
         "VT=Tot ziens\r\nVT=Pauze na ronde 2\r\nVT=Welkom\r\nVT=Koffie en thee\r\nEXTRA=x\r\n", {}},
        {"Logos/LogoInfoMap/LogoInfo.txt", "Talmoro", nullptr, TalmoroLogos, TalmoroLogos,
         Logo("Clublogo", "100,0,0,800,400") + Logo("Sponsor", "50,0,0,400,200") + Logo("Oud", "20,0,0,100,100") +
             Logo("Kerst", "30,0,0,200,200"),
         {"+Nieuw1|60,0,0,500,250", "Clublogo|100,-30,0,800,400", "-Oud"},
         {"+Nieuw2|70,0,0,600,300", "Sponsor|55,0,0,400,200", "-Kerst"},
         Logo("Clublogo", "100,-30,0,800,400") + Logo("Sponsor", "55,0,0,400,200") + Logo("Nieuw2", "70,0,0,600,300") +
             Logo("Nieuw1", "60,0,0,500,250"),
         {}},
        {"Logos/LogoInfoMap/LogoInfo.txt", "Talmoro", nullptr, TalmoroLogos, TalmoroLogos,
         Logo("Clublogo", "100,0,0,800,400") + Logo("Sponsor", "50,0,0,400,200"), {"Clublogo|100,-30,0,800,400"},
         {"Clublogo|100,0,0,900,450", "-Sponsor"}, Logo("Clublogo", "100,0,0,900,450"),
         {"LogoInfo.txt' is gewijzigd sinds het hier werd gelezen", "Clublogo: daar '100,-30,0,800,400', hier '100,0,0,900,450'"}},
        {"Ontm.ini", "Talmoro", nullptr, TalmoroOntmoetingen, TalmoroOntmoetingen,
         "OPTIE=2\r\n2026-12-01   Dinsdag  ##Lijnen:2\r\n2026-12-08   Dinsdag  ##Lijnen:1\r\n"
         "2026-12-15   Dinsdag  ##Lijnen:2\r\n",
         {"+2026-12-22   Dinsdag  ##Lijnen:2", "-2026-12-01   Dinsdag  ##Lijnen:2"},
         {"+2026-12-29   Dinsdag  ##Lijnen:1", "-2026-12-15   Dinsdag  ##Lijnen:2"},
         "OPTIE=2\r\n2026-12-08   Dinsdag  ##Lijnen:1\r\n2026-12-22   Dinsdag  ##Lijnen:2\r\n"
         "2026-12-29   Dinsdag  ##Lijnen:1\r\n",
         {}},
        // An absence list: the editor's board is the list whole. A save over a list the other
        // saved since it was fetched here asks first; the default keeps the other's save.
        {"Afmeldlijsten/Dinsdag.TLMafm", "Absentor", nullptr, AbsentorAfmeldlijst, AbsentorAfmeldlijst,
         Afmeldlijst("A1,,lbl1,+,lbl2,,1,", "A2,:Laat,lbl3,+,lbl4,:Vroeg,2,"), {"1|6|:Eerste", "2|2|:Later", "2|6|"},
         {"1|2|:Tweede", "2|2|:Nooit", "2|6|"}, Afmeldlijst("A1,,lbl1,+,lbl2,:Eerste,1,", "A2,:Later,lbl3,+,lbl4,,2,"),
         {"Dinsdag.TLMafm' is gewijzigd sinds ze hier werd opgehaald (op een andere computer"}},

        // Seatini.ini: the seating program (on pc1) and the absence-list editor (on pc2, which
        // holds no lock in the club) write it, each its own keys and some of both.
        {"Seatini.ini", "Seatora en Absentor", nullptr, SeatoraInstellingen, AbsentorInstellingen, kSeatiniVoor,
         {"KV1=654321", "STAOPH=1"}, {"SPFT=2", "LBSAVE=Gr01", "AFML="},
         "KV1=654321\r\nKV2=123456789\r\nSTAOPH=1\r\nLBSAVE=Gr01\r\nLIJNINFO=1\r\nAFML=\r\nSPFT=2\r\nSPFTH=1\r\n"
         "MELDOPH=0\r\nTOONVTP=0\r\nCLIENT=0\r\nVERWLIJNSP=0\r\nVULLIJNSP=0\r\nSPMELDNIET=0\r\nEIGEN=x\r\n",
         {}},
        {"TLMpubl.ini", "TLMpublish", ".tlmpublish.lock", TlmpublishInstellingen, TlmpublishInstellingen, kPublVoor,
         {"SCHAAL=5"}, {"PAUZE1=7"},
         "TOONSP=0\r\nKOPITEM=0\r\nLIJNIV=3\r\nSCRSTEP=2\r\nSCRSEC=1\r\nSCHAAL=5\r\nMARGELR=2\r\nPAUZE1=7\r\nPAUZE2=4\r\n"
         "MEHOOG=0\r\nMELEFT=0\r\nMETOP=0\r\nEIGEN=x\r\n",
         {}},

        // Quellor.ini: the seating program's fetch window (pc1) and the absence fetcher (pc2,
        // no lock in the club) write it, and a key of both (DOMNAAM).
        {"Quellor.ini", "Seatora en Absentfetch", nullptr, SeatoraAfmeldingen, AbsentfetchInstellingen,
         "SPEELD=3\r\nDOMNAAM=bcnoord.nl\r\nZOOM=1\r\nGEENVS=0\r\nEXTRA=x\r\n", {"SPEELD=5", "ZOOM=2"},
         {"DOMNAAM=bcoost.nl"}, "SPEELD=5\r\nDOMNAAM=bcoost.nl\r\nZOOM=2\r\nGEENVS=0\r\nEXTRA=x\r\n", {}},
        {"Quellor.ini", "Seatora en Absentfetch", nullptr, SeatoraAfmeldingen, AbsentfetchInstellingen,
         "SPEELD=3\r\nDOMNAAM=bcnoord.nl\r\nZOOM=1\r\nGEENVS=0\r\nEXTRA=x\r\n", {"DOMNAAM=bcwest.nl"},
         {"DOMNAAM=bcoost.nl"}, "SPEELD=3\r\nDOMNAAM=bcoost.nl\r\nZOOM=1\r\nGEENVS=0\r\nEXTRA=x\r\n",
         {"Quellor.ini' is gewijzigd", "DOMNAAM: daar 'bcwest.nl', hier 'bcoost.nl'"}},

        // Tikset.ini: the round clock takes no lock; one may run on each computer.
        {"Tikset.ini", "Tikkora", nullptr, TikkoraInstellingen, TikkoraInstellingen,
         "RONDE=30\r\nALARM=5\r\nPAUZE=2\r\nGELUID=1\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n", {"RONDE=25", "GELUID=0"}, {"PAUZE=3"},
         "RONDE=25\r\nALARM=5\r\nPAUZE=3\r\nGELUID=0\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n", {}},
        {"Tikset.ini", "Tikkora", nullptr, TikkoraInstellingen, TikkoraInstellingen,
         "RONDE=30\r\nALARM=5\r\nPAUZE=2\r\nGELUID=1\r\n", {"RONDE=25"}, {"RONDE=20"},
         "RONDE=20\r\nALARM=5\r\nPAUZE=2\r\nGELUID=1\r\n", {"Tikset.ini' is gewijzigd", "RONDE: daar '25', hier '20'"}},

        // AfmScript.ini: the absence site's script maker holds no lock in the club.
        {"AfmeldSiteScript/AfmScript.ini", "Webkalo", nullptr, WebkaloInstellingen, WebkaloInstellingen,
         "Speeldag=3\r\nClubnaam=BC Noord\r\nTooninval=0\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n", {"Clubnaam=BC Oost"},
         {"Speeldag=5", "Tooninval=1"}, "Speeldag=5\r\nClubnaam=BC Oost\r\nTooninval=1\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n", {}},
        {"AfmeldSiteScript/AfmScript.ini", "Webkalo", nullptr, WebkaloInstellingen, WebkaloInstellingen,
         "Speeldag=3\r\nClubnaam=BC Noord\r\nTooninval=0\r\n", {"Speeldag=5"}, {"Speeldag=7"},
         "Speeldag=7\r\nClubnaam=BC Noord\r\nTooninval=0\r\n", {"AfmScript.ini' is gewijzigd", "Speeldag: daar '5', hier '7'"}},

        // A playing moment's own settings and its site header: Webkalo on each computer.
        {"AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini", "Webkalo", nullptr, WebkaloMoment, WebkaloMoment,
         kMomentVoor, {"ContPers=Bert"}, {"eindtijd=20:00"},
         "Van=2026-01-01\r\nTot=15\r\nchk1=1\r\nchk2=1\r\nchkPook=1\r\nContPers=Bert\r\ntxtb2a=1\r\ntxtb2b=1\r\ntxtb2c=1\r\ntxtb2d=1\r\neindtijd=20:00\r\nEadressen=a@club.nl##\r\n\r\nactemails=00\r\ndagen=01\r\nLedenBest=(Gr01-)\r\nPartnerbest=\r\nToonpartner=0\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n", {}},
        {"AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini", "Webkalo", nullptr, WebkaloMoment, WebkaloMoment,
         kMomentVoor, {"ContPers=Bert"}, {"ContPers=Carla"},
         "Van=2026-01-01\r\nTot=15\r\nchk1=1\r\nchk2=1\r\nchkPook=1\r\nContPers=Carla\r\ntxtb2a=1\r\ntxtb2b=1\r\ntxtb2c=1\r\ntxtb2d=1\r\neindtijd=19:30\r\nEadressen=a@club.nl##\r\n\r\nactemails=00\r\ndagen=01\r\nLedenBest=(Gr01-)\r\nPartnerbest=\r\nToonpartner=0\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n",
         {"dinsdag-avond.ini' is gewijzigd", "ContPers: daar 'Bert', hier 'Carla'"}},
        {"AfmeldSiteScript/dinsdag-avond/IniKop.ini", "Webkalo", nullptr, WebkaloKop, WebkaloKop, kKopVoor,
         {"koptekst=BC Oost"}, {"kopkleur=255"},
         "dinsdag-avond\r\nBC Noord\r\nkopvakbr=750\r\nkopvakho=100\r\nkoptekst=BC Oost\r\nkopfont=Arial\r\nkopkleur=255\r\nkophoogi=7\r\nkophoog=24\r\nkopvet=0\r\nkopback=65535\r\nkopverti=0\r\nkopvert=0\r\ntekstlo=abcde\r\ntekstro=afmelden@uwclub.nl\r\nlogofile=\r\nlogomarge=0\r\nlogojn=0\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n", {}},
        {"AfmeldSiteScript/dinsdag-avond/IniKop.ini", "Webkalo", nullptr, WebkaloKop, WebkaloKop, kKopVoor,
         {"koptekst=BC Oost"}, {"koptekst=BC West"},
         "dinsdag-avond\r\nBC Noord\r\nkopvakbr=750\r\nkopvakho=100\r\nkoptekst=BC West\r\nkopfont=Arial\r\nkopkleur=0\r\nkophoogi=7\r\nkophoog=24\r\nkopvet=0\r\nkopback=65535\r\nkopverti=0\r\nkopvert=0\r\ntekstlo=abcde\r\ntekstro=afmelden@uwclub.nl\r\nlogofile=\r\nlogomarge=0\r\nlogojn=0\r\nEXTRA=x\r\n[Oud]\r\nA=1\r\n",
         {"IniKop.ini' is gewijzigd", "koptekst: daar 'BC Oost', hier 'BC West'"}},

        // VTalgdata.ini: Quadrilo takes no lock in the club.
        {"VTalgdata.ini", "Quadrilo", nullptr, QuadriloInstellingen, QuadriloInstellingen,
         "CSVPAD=Export\r\nCSVFILE=uitslag.csv\r\nCLUBN=BC Noord\r\nEIGEN=x\r\n", {"CLUBN=BC Oost"}, {"CSVFILE="},
         "CSVPAD=Export\r\nCSVFILE=\r\nCLUBN=BC Oost\r\nEIGEN=x\r\n", {}},
        {"VTalgdata.ini", "Quadrilo", nullptr, QuadriloInstellingen, QuadriloInstellingen,
         "CSVPAD=Export\r\nCSVFILE=uitslag.csv\r\nCLUBN=BC Noord\r\nEIGEN=x\r\n", {"CLUBN=BC Oost"}, {"CLUBN=BC West"},
         "CSVPAD=Export\r\nCSVFILE=uitslag.csv\r\nCLUBN=BC West\r\nEIGEN=x\r\n",
         {"VTalgdata.ini' is gewijzigd", "CLUBN: daar 'BC Oost', hier 'BC West'"}},

        {"Seatini.ini", "Seatora en Absentor", nullptr, SeatoraInstellingen, AbsentorInstellingen, kSeatiniVoor, {"SPFTH=2"},
         {"SPFTH=0"},
         "KV1=123456\r\nKV2=123456789\r\nSTAOPH=0\r\nLBSAVE=\r\nLIJNINFO=1\r\nAFML=C:\\Afmeld\\lijst.doc\r\nSPFT=0\r\nSPFTH=0\r\n"
         "MELDOPH=0\r\nTOONVTP=0\r\nCLIENT=0\r\nVERWLIJNSP=0\r\nVULLIJNSP=0\r\nSPMELDNIET=0\r\nEIGEN=x\r\n",
         {"Seatini.ini' is gewijzigd sinds het hier werd gelezen", "SPFTH: daar '2', hier '0'"}},

        // ZKR.ini: the dealing program's machine lines, written by both its builds (each with a
        // lock of one copy on its own computer alone). A machine line is known by its text, not
        // by its number (its place): a line added on each computer takes a place of its own, a
        // change and a deletion of each stay, and lines of no machine stay where they are.
        {"BridgeZK/Zorkan/ZKR.ini", "Zorkan", nullptr, ZorkanMachines, ZorkanMachines,
         "; machines van de club\r\nTP000=1\r\n" + Machine(1, "A") + Machine(2, "B") + Machine(3, "C") + Machine(4, "D") +
             Machine(5, "E") + "KALIBRATIE=2026-11-01\r\n",
         {"+F", "B|B|0.3", "-C"}, {"+G", "D|H|180", "-E"},
         "; machines van de club\r\nTP000=1\r\n" + Machine(1, "A") + Machine(2, "B", "0.3") + Machine(3, "D", "0.25", "180") +
             Machine(4, "F") + Machine(5, "G") + "KALIBRATIE=2026-11-01\r\n",
         {}},
        // A machine both changed, each otherwise, and one that one changed and the other deleted:
        // the change of here is saved, and both are said with the machine named.
        {"BridgeZK/Zorkan/ZKR.ini", "Zorkan", nullptr, ZorkanMachines, ZorkanMachines,
         "TP000=1\r\n" + Machine(1, "A") + Machine(2, "B") + Machine(3, "C"), {"B|B|0.3", "-C"}, {"B|B|0.35", "C|H|180"},
         "TP000=1\r\n" + Machine(1, "A") + Machine(2, "B", "0.35") + Machine(3, "C", "0.25", "180"),
         {"ZKR.ini' is gewijzigd sinds het hier werd gelezen", "Machine 'B': daar 'TP002_O:B_V:12Volt_M:100_B:0.3_",
          "hier 'TP002_O:B_V:12Volt_M:100_B:0.35_", "Machine 'C': daar '(verwijderd)', hier 'TP003_O:C_"}},
        // A machine changed there and deleted here, and the default line changed on both.
        {"BridgeZK/Zorkan/ZKR.ini", "Zorkan", nullptr, ZorkanMachines, ZorkanMachines,
         "TP000=1\r\n" + Machine(1, "A") + Machine(2, "B") + Machine(3, "C") + Machine(4, "D"), {"C|B|0.3", "TP000=2"},
         {"-C", "TP000=3"}, "TP000=3\r\n" + Machine(1, "A") + Machine(2, "B") + Machine(3, "D"),
         {"ZKR.ini' is gewijzigd", "Machine 'C': daar 'TP003_O:C_V:12Volt_M:100_B:0.3_", "hier '(verwijderd)'",
          "TP000: daar '2', hier '3'"}},
    };
}

bool ZegtHet(const QStringList& woorden, const QStringList& delen) {
    for (const QString& w : woorden) {
        bool alle = true;
        for (const QString& d : delen) alle = alle && w.contains(d);
        if (alle) return true;
    }
    return false;
}

}  // namespace

TEST(GedeeldeBestanden, TweeComputersBewarenElkHunWijzigingen) {
    const QByteArray eerder = qgetenv(platform::kComputerNaamVar);
    for (const Rij& r : Rijen()) {
        SCOPED_TRACE(std::string(r.bestand) + " (" + r.programma + ")");
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString club = d.filePath(QStringLiteral("Bridgeclub"));
        const QString pad = club + u'/' + QString::fromLatin1(r.bestand);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pad).path()));
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(r.voor);
        }
        const auto wijzig = [](Kopie& k, const QStringList& wijzigingen) {
            for (const QString& w : wijzigingen) k.Wijzig(w);
            EXPECT_TRUE(k.Bewaar()) << k.Woorden().join(u'\n').toStdString();
        };
        std::unique_ptr<Kopie> tweede;
        if (r.slot) {
            const QString slot = QString::fromLatin1(r.slot);
            AlsComputer("pc1");
            std::unique_ptr<tlm::Slotbestand> slot1, slot2;
            ASSERT_EQ(tlm::NeemClubSlot(slot1, club, slot), tlm::ClubSlotUitkomst::Vast);
            // The second computer is kept out, with the first one named.
            AlsComputer("pc2");
            std::optional<tlm::SlotInhoud> houder;
            EXPECT_EQ(tlm::NeemClubSlot(slot2, club, slot, &houder), tlm::ClubSlotUitkomst::Bezet);
            ASSERT_TRUE(houder.has_value());
            EXPECT_EQ(houder->computer, QStringLiteral("pc1"));
            EXPECT_TRUE(tlm::ClubSlotTekst(QString::fromLatin1(r.programma), *houder)
                            .startsWith(QString::fromLatin1(r.programma) +
                                        QStringLiteral(" is in deze clubmap al gestart op de computer 'pc1'.")));
            // They take turns: the first saves and ends, then the second starts.
            AlsComputer("pc1");
            {
                const std::unique_ptr<Kopie> eerste = r.eerste(club);
                wijzig(*eerste, r.wijzigingen1);
                EXPECT_TRUE(eerste->Woorden().isEmpty()) << eerste->Woorden().join(u'\n').toStdString();
            }
            slot1.reset();
            AlsComputer("pc2");
            ASSERT_EQ(tlm::NeemClubSlot(slot2, club, slot), tlm::ClubSlotUitkomst::Vast);
            tweede = r.tweede(club);
            wijzig(*tweede, r.wijzigingen2);
        } else {
            // Both have the file open at once; the first saves, then the second.
            AlsComputer("pc1");
            const std::unique_ptr<Kopie> eerste = r.eerste(club);
            AlsComputer("pc2");
            tweede = r.tweede(club);
            AlsComputer("pc1");
            wijzig(*eerste, r.wijzigingen1);
            EXPECT_TRUE(eerste->Woorden().isEmpty()) << eerste->Woorden().join(u'\n').toStdString();
            AlsComputer("pc2");
            wijzig(*tweede, r.wijzigingen2);
        }
        EXPECT_EQ(Lees(pad).toStdString(), r.na.toStdString());
        if (r.woord.isEmpty())
            EXPECT_TRUE(tweede->Woorden().isEmpty()) << tweede->Woorden().join(u'\n').toStdString();
        else
            EXPECT_TRUE(ZegtHet(tweede->Woorden(), r.woord)) << tweede->Woorden().join(u'\n').toStdString();
    }
    if (eerder.isNull()) qunsetenv(platform::kComputerNaamVar);
    else qputenv(platform::kComputerNaamVar, eerder);
}

}  // namespace gedeeld
