#pragma once
// The team-of-four program's state: settings from the hand-over file and VTalgdata.ini, the
// session tables that the readers of the federation's guide-card export fill, and the
// victory-point table. One object, owned by main and passed to the windows.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tlm {
class Meldingen;
}

namespace quadrilo {

// The session table (line, pair, match, round) of ";"-joined texts; an empty cell is no
// entry. Reading outside the dimensions gives an empty text.
class ZitspecTabel {
public:
    void maak(int lijnen, int paren, int wedstrijden, int rondes);
    QString cel(int lijn, int paar, int wed, int ronde) const;
    void zet(int lijn, int paar, int wed, int ronde, const QString& tekst);
    int lijnen() const { return m_l; }
    int paren() const { return m_p; }
    int wedstrijden() const { return m_w; }
    int rondes() const { return m_r; }

private:
    int index(int lijn, int paar, int wed, int ronde) const;
    int m_l = -1, m_p = -1, m_w = -1, m_r = -1;
    std::vector<QString> m_cellen;
};

// A text table of fixed columns (rows 0..26 for the lines).
struct Lijntabel {
    explicit Lijntabel(int kolommen) : kolommen(kolommen), cellen(27 * static_cast<size_t>(kolommen)) {}
    QString waarde(int lijn, int kolom) const;
    void zet(int lijn, int kolom, const QString& t);
    void wis() { cellen.assign(cellen.size(), QString()); }
    int kolommen;
    std::vector<QString> cellen;
};

// One pair in the main window's pair lists: line letter, pair number in two digits, label,
// name, session number, and (one-match reader) team name and players. The fields are kept
// apart, so a "," in a name shifts nothing.
using PaarRegel = QStringList;

struct Staat {
    explicit Staat(tlm::Meldingen& m) : meldingen(m) {}
    tlm::Meldingen& meldingen;

    QString ProgrammaMap;          // the club's data folder (Mappen.ini, VTalgdata.ini)
    QString DocumentenMap;         // Mappen.ini WINMAP
    QString ActueleZitting;        // Mappen.ini ACTZIT
    int IsCompetitie = 0;          // Mappen.ini COMPET
    QString ZittingenMap;          // Mappen.ini ZITMAP
    QString PdfMap;                // Mappen.ini TLMPDF: where the PDF files go
    QString LokaleAppdataMap;      // the profile's local application folder (AppData/Local)

    // VTalgdata.ini
    QString CSVPad;
    QString CSVFile;
    QString VTClubNaam;
    // VTalgdata.ini's own lines as they stood when it was last read or written: a save puts on
    // only what changed since (Quadrilo on another computer of the club writes it too).
    QStringList VTalgdataGelezen;

    int LijstenStatus = 0;
    QString GekozenLijnLetters;    // the lines the readers took, in letter order ("ACD")
    int AantalWedstrijden = 0;
    int BekerWedstrijd = 0;
    QString CompNaam;
    QString ZitDatum;
    int XMLCompRondeNr = 0;
    QString XMLZittingNr;

    std::vector<PaarRegel> List2;  // sorted by line letter, then pair number
    std::vector<PaarRegel> List3;  // the pairs of lines with two matches per session
    int AantalLijnen = 0;
    std::array<int, 27> AantalParen{};
    Lijntabel LijnInfoTabel{7};    // 1 letter, 2 teams, 3 pairs, 4 rounds, 5 "1"/"2", 6 "driehoek"/"beker"
    Lijntabel LijnGegevens{4};     // 1 rounds, 2 boards a round, 3 remark
    QStringList DriehoekTafels = QStringList(27);
    QStringList ZitKopTabel = QStringList(11);
    ZitspecTabel Zitspec;
    std::vector<QString> ParenXMLTabel = std::vector<QString>(27 * 33 * 3);  // [lijn][paar][1 team, 2 spelers]
    QString ParenXML(int lijn, int paar, int veld) const;

    // The A4 fill-in guide cards of the selected pairs: rows from 1 (row 0 unused), columns
    // 0..16 (see modA4Gidsbrief); one sheet per selected pair.
    std::vector<QStringList> A4BriefjesTabel;
    int AantalA4Briefjes = 0;
    int A4Modus = 0;

    // The IMP scale and the victory-point table.
    std::vector<int> ImpSchaal;
    int AantalGespeeldeSpellen = 0;

    // The session's team database as found in the federation program's folders.
    QString BWSMap;
    QString BWSNaam;
};

}  // namespace quadrilo
