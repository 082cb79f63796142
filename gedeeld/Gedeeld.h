#pragma once
// One copy of a program on one computer of a club, open on a shared file of the club: it read
// what it needs when it was opened, as the program does at its start, and holds it in memory.
// Each program's copies are built with that program's headers alone (delen/).
#include <QString>
#include <QStringList>

#include <memory>

namespace gedeeld {

class Kopie {
public:
    virtual ~Kopie() = default;
    // One change, as the user makes it in the program's window; the forms are the copy's own:
    //   settings:  "KEY=value"                        (the setting of that key gets the value)
    //   members:   "+Voornaam|Tusv|Achternaam"        (a new member)
    //              "-<key>"                           (the member with that key goes)
    //              "<key>|<column>|<value>"           (one field of a member)
    //   groups:    "<number>|<text>"                  (the text of group Gr<number>-)
//   a table:   "<row>|<column>|<value>"           (one cell)
//   pairs:     "<row>"                            (the board row's two players made a pair, or not)
//   machines:  "+<code>"                          (a new machine line: the first line's boxes, that code)
//              "-<code>"                          (that machine's line goes)
//              "<code>|<box>|<value>"             (one box of that machine's line, "B", "H", "N" or "CAM")
//              "TP000=<n>"                        (the default line)
    virtual void Wijzig(const QString& wijziging) = 0;
    // The program's own save of what it holds.
    virtual bool Bewaar() = 0;
    // What the program said, every message in order.
    virtual QStringList Woorden() const = 0;
};

// The copies, each on the club in `club`:
std::unique_ptr<Kopie> TalmoroInstellingen(const QString& club);   // TLM.ini
std::unique_ptr<Kopie> RosterixLeden(const QString& club);         // TLMspelers/TLMspelers.txt
std::unique_ptr<Kopie> RosterixGroepen(const QString& club);       // TLMspelers/TLMGroepen.txt
std::unique_ptr<Kopie> RosterixInstellingen(const QString& club);  // SpAdm.ini
std::unique_ptr<Kopie> SeatoraInstellingen(const QString& club);   // Seatini.ini
std::unique_ptr<Kopie> SeatoraVasteParen(const QString& club);     // TLMspelers/Parenmap/Gr01-A.txt
std::unique_ptr<Kopie> AbsentorInstellingen(const QString& club);  // Seatini.ini
std::unique_ptr<Kopie> GrandeloInstellingen(const QString& club);  // Slems.ini
std::unique_ptr<Kopie> SeatoraAfmeldingen(const QString& club);    // Quellor.ini (the fetch window)
std::unique_ptr<Kopie> AbsentfetchInstellingen(const QString& club);  // Quellor.ini
std::unique_ptr<Kopie> QuadriloInstellingen(const QString& club);  // VTalgdata.ini
std::unique_ptr<Kopie> TlmpublishInstellingen(const QString& club);  // TLMpubl.ini
std::unique_ptr<Kopie> RankingSessiekeuze(const QString& club);    // Ranks.ini
std::unique_ptr<Kopie> RankingTabel(const QString& club);          // Rankings/S/RankDim.txt
std::unique_ptr<Kopie> RankingInstellingen(const QString& club);   // Rankings/S/Ranking.ini
std::unique_ptr<Kopie> TikkoraInstellingen(const QString& club);   // Tikset.ini
std::unique_ptr<Kopie> WebkaloInstellingen(const QString& club);   // AfmeldSiteScript/AfmScript.ini
std::unique_ptr<Kopie> WebkaloMoment(const QString& club);  // AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini
std::unique_ptr<Kopie> WebkaloKop(const QString& club);     // AfmeldSiteScript/dinsdag-avond/IniKop.ini
std::unique_ptr<Kopie> PrimavoNajaar(const QString& club);         // Primset.ini, competition "Najaar"
std::unique_ptr<Kopie> PrimavoVoorjaar(const QString& club);       // Primset.ini, competition "Voorjaar"
// Lists of the club that a program without a lock in the club writes whole from its window:
std::unique_ptr<Kopie> TalmoroStandaardteksten(const QString& club);  // GBopmAlg/GBopmAlg.txt
std::unique_ptr<Kopie> TalmoroLogos(const QString& club);             // Logos/LogoInfoMap/LogoInfo.txt
std::unique_ptr<Kopie> TalmoroOntmoetingen(const QString& club);      // Ontm.ini
std::unique_ptr<Kopie> AbsentorAfmeldlijst(const QString& club);      // Afmeldlijsten/Dinsdag.TLMafm
std::unique_ptr<Kopie> ZorkanMachines(const QString& club);        // BridgeZK/Zorkan/ZKR.ini

}  // namespace gedeeld
