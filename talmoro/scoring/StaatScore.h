#pragma once
// State of contract scoring and session results.

#include "Tabellen.h"
#include "UitslagTabellen.h"

#include <QString>
#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

namespace talmoro {

struct StaatScore {
    // contract score and board engine
    // The vulnerability text of the sixteen-board cycle, four characters per board;
    // every contracts reader sets it (modBerekenCtr::StandaardKwetsbaarheid()) when it starts.
    QString KwetsbaarheidCyclus = QStringLiteral(
        "----NZ--OW--NZOWNZ--OW--NZOW----OW--NZOW----NZ--NZOW----NZ--OW--");
    // TopPerSpel and AantalPerSpel (the board tops) live with the schema state.
    std::vector<int> ImpSchaal;          // [1..25] upper bounds of the IMP scale (mod1BerekenMPs::VulImpSchaal)
    QStringList DatumScores{QString()};  // entry b: "<NZ datum>_<OW datum>" of board b (Butler)
    // Combination-table specifications (modCTroutines): [line 0..26] of [row 0..20][field 0..15].
    std::vector<TekstTabel> CTspecsTabel;
    std::vector<int> CTLijnVerwijzing = std::vector<int>(27, 0);  // per line: its combination-table line
    QString CTlijnen;                    // letters of the lines with a CTspecs file
    // end contract score and board engine
    // contracts reader and session results
    int ContraZit = 0;                   // 1 while the record read carries the contrazit marker
    QStringList SplitsTafels{QString()}; // records of board SplitsSpel of line SplitsLijn ("B071205")
    int SplitsLijn = 0;                  // line and board chosen for splitting
    int SplitsSpel = 0;
    int AlleenRekenLijn = 0;             // 1: read only line RekenLijn (frequency tables)
    int RekenLijn = 0;
    int ScorebriefjesLezen = 0;          // 1: pair rows from the score-slip window's line list
    QStringList cmbLijn;                 // score-slip window's line list, entries begin with the letter
    // Top-integral pair list: TIparen[1..TIaantalParen] = line x 100 + pair (element 0 unused);
    // TIparenPerLijn[line] = its pair count when the line is in TIlijnen, else 0.
    std::vector<int> TIparen{0};
    std::vector<int> TIparenPerLijn;
    int TIaantalParen = 0;
    // Result sheet of a line or a top-integral group.
    UitslagTabelT UitslagTabel;
    TekstTabel RangTabel;                // [position][1: rank text, 2: score key]
    int GesorteerdeUitslag = 0;
    float ArbCorrectie = 0;
    float ArbCorrPercentage = 0;
    int RondeKolommen = 17;
    int VerzamelstaatBerekend = 0;
    QStringList lstSort1;                // hidden sorted list of the main window, kept in text order
    // What the result sheet summed of a line's rows (by line, see modCompstand): the texts it
    // read, kept so that rows holding the very same texts are known again without a look at
    // their characters, and the sums it made of them.
    struct LijnSommen {
        int spellen = -1, perRonde = 0, bovenSpel = -1, bovenPaar = -1;
        quint64 stempel = 0;             // ScoreTabelT::stempel() of the table when last compared
        std::vector<QString> cellen;     // the fields summed of the line's rows, field after field
        std::vector<float> rondeSommen;  // [pair][round]
        std::vector<char> rondeGespeeld; // [pair][round]: 1 when the pair played a board of the round
        std::vector<int> gespeeld;       // [pair]: boards played
        std::vector<char> arbitraal;     // [pair]: 1 when a board of the pair was given an arbitral score
    };
    std::vector<LijnSommen> VerzamelstaatSommen;
    // Session result file rows [pair][1..7] and the switches of its writer.
    TekstTabel PercZitRijen;
    int PercZitSchrijven = 0;
    int PercZitToevoegen = 0;
    int PercZitFout = 0;                 // 1 after a failed write in this run: later writes are left out
    int PercZitVerzamelen = 0;           // 1: records are gathered in PercZitVerzameld (2 once any were, 3 once one was refused)
    QByteArray PercZitVerzameld;         // the records gathered, as the file holds them
    // Result dispatch and combination tables.
    float TopCombitafel = 0;
    int ScorekaartModus = 0;
    int AlleenBerekenen = 0;
    int CompOverzichtBezig = 0;
    int chkNZOWuitslag = 0;              // "Aparte NZ-OW uitslag"
    QStringList cmbDummy;                // result line list as shown: only lines with pairs
    // The contracts file read last, its bytes and records: an unchanged file is not parsed again.
    QString ContractenGelezenPad;
    QByteArray ContractenGelezenInhoud;
    std::shared_ptr<const ContractBestand> ContractenGelezen;
    // The score table as the contracts reader left it, with the records and settings it
    // was made from: read a second time from the same, it is kept and taken over.
    struct ContractenTabelKopie {
        quint64 bron = 0;  // the read of the file (ContractBestand::lezing)
        int bovenLijn = -1, bovenSpel = -1, bovenPaar = -1;
        int alleenRekenLijn = 0, rekenLijn = 0, splitsLijn = 0, splitsSpel = 0;
        QStringList combiTafelLijnen;
        std::vector<int> stilzit;  // the sit-out place of every line (0: none)
        bool bewaard = false;  // the fields below hold the table
        ScoreTabelT tabel;
        bool zonderUitslag = false;  // the result fields (7 and 8) of every row of `tabel` are null
        QStringList splitsTafels;
        int contraZit = 0;
        QString melding;       // the warning about refused records; empty: none
        // What the read wrote, board by board (rows of ScoreTabelT by line and board, in
        // the table's order): the records of board s are geschreven[geschrevenBegin[s] ..
        // geschrevenBegin[s + 1]), in the order written. Empty when not known.
        // `van` and `tot` are where the record's line lies in the text read (tot 0: not known).
        struct Geschreven {
            quint32 regel;    // index in the file's records
            quint32 spelers;  // the players of an individual session's rows, ~0: none
            int lijn, spel, nz, ow;
            bool contrazit;
            quint32 van = 0, tot = 0;
        };
        std::vector<size_t> geschrevenBegin;
        std::vector<Geschreven> geschreven;
        QString geschrevenTekst;  // the text the records written were read from
        bool zelfdeInstellingen(const ContractenTabelKopie& o) const {
            return bovenLijn == o.bovenLijn && bovenSpel == o.bovenSpel && bovenPaar == o.bovenPaar &&
                   alleenRekenLijn == o.alleenRekenLijn && rekenLijn == o.rekenLijn && splitsLijn == o.splitsLijn &&
                   splitsSpel == o.splitsSpel && combiTafelLijnen == o.combiTafelLijnen && stilzit == o.stilzit;
        }
        bool zelfdeBron(const ContractenTabelKopie& o) const {
            return bron != 0 && bron == o.bron && zelfdeInstellingen(o);
        }
    };
    ContractenTabelKopie ContractenTabel;
    // end contracts reader and session results
};

}  // namespace talmoro
