#pragma once
// State of the movement schemas, the board tops and labels, and the session's deal files.

#include "Tabellen.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform { class AccessBron; }

namespace talmoro {

// Seats of an individual schema read from the schema file: [round 1..R][table 1..T]
// items 1..4 the players North, South, East, West, item 5 the board group (0: not in play).
class IndivSchemaTabelT {
public:
    void maak(int rondes, int tafels) {
        m_r = std::max(rondes, 0);
        m_t = std::max(tafels, 0);
        m_cellen.assign(static_cast<size_t>(m_r + 1) * static_cast<size_t>(m_t + 1), {});
    }
    int rondes() const { return m_r; }
    int tafels() const { return m_t; }
    // The item, 0 outside the table.
    int waarde(int ronde, int tafel, int item) const {
        if (ronde < 0 || ronde > m_r || tafel < 0 || tafel > m_t || item < 0 || item > 5) return 0;
        return m_cellen[idx(ronde, tafel)][static_cast<size_t>(item)];
    }
    void zet(int ronde, int tafel, int item, int v) {
        if (ronde < 0 || ronde > m_r || tafel < 0 || tafel > m_t || item < 0 || item > 5) return;
        m_cellen[idx(ronde, tafel)][static_cast<size_t>(item)] = v;
    }

private:
    size_t idx(int r, int t) const { return static_cast<size_t>(r) * static_cast<size_t>(m_t + 1) + static_cast<size_t>(t); }
    int m_r = 0, m_t = 0;
    std::vector<std::array<int, 6>> m_cellen;
};

// The players on each side of each table in play, per round of an individual session:
// [round 0..R][position 0..P][column 0..2]; column 1 "03,12", column 2 "3,12".
// Position 2k-1 is the North-South side of the k-th table in play, 2k its East-West side.
class RondeTafelParenT {
public:
    void maak(int rondes, int posities) {
        m_r = std::max(rondes, 0);
        m_p = std::max(posities, 0);
        m_cellen.assign(static_cast<size_t>(m_r + 1) * static_cast<size_t>(m_p + 1), {});
    }
    int rondes() const { return m_r; }
    int posities() const { return m_p; }
    // The text, empty outside the table.
    QString waarde(int ronde, int positie, int kolom) const {
        if (ronde < 0 || ronde > m_r || positie < 0 || positie > m_p || kolom < 0 || kolom > 2) return QString();
        return m_cellen[idx(ronde, positie)][static_cast<size_t>(kolom)];
    }
    // Grows the table when the round or position lies beyond it.
    void zet(int ronde, int positie, int kolom, const QString& v) {
        if (ronde < 0 || positie < 0 || kolom < 0 || kolom > 2) return;
        if (ronde > m_r || positie > m_p) groei(std::max(ronde, m_r), std::max(positie, m_p));
        m_cellen[idx(ronde, positie)][static_cast<size_t>(kolom)] = v;
    }

private:
    void groei(int r, int p) {
        RondeTafelParenT n;
        n.maak(r, p);
        for (int i = 0; i <= m_r; ++i)
            for (int j = 0; j <= m_p; ++j) n.m_cellen[n.idx(i, j)] = m_cellen[idx(i, j)];
        *this = std::move(n);
    }
    size_t idx(int r, int p) const { return static_cast<size_t>(r) * static_cast<size_t>(m_p + 1) + static_cast<size_t>(p); }
    int m_r = 0, m_p = 0;
    std::vector<std::array<QString, 3>> m_cellen;
};

struct StaatSchemas {
    // --- Movement schemas (Schemas.txt) ---
    // Header line of every schema of the file in use, indexed by schema number
    // 0..MaxSchemaNr; empty where the file has no such schema.
    QStringList SchemaIndex;
    int MaxSchemaNr = 0;
    // Round strings of one line's schema, 1..rounds (element 0 empty):
    // "01-03-| 1- 8:C| 2- 7:D".
    QStringList SchemaRondes{QString()};
    // Header and number of the schema found last by the lookup per line.
    QString SchemaKopTekst;
    int GevondenSchemaNr = 0;

    // --- The federation program and its schema database ---
    QString RekenprogrammaMap;         // its data root; empty when none was found
    QString SchemaDatPad;              // RekenprogrammaMap\Data\Schema.dat
    QString RekenprogrammaInstallMap;
    int NBBRegisterGevonden = 0;
    int GekozenRekenprogramma = 0;     // 1 federation program, 2 Bridge-It
    TekstTabel NBBledenTabel;          // NBBlidSpecs.txt as read back, [row][1..6]
    int Win2PDFAanwezig = 0;           // the PDF driver was found at start
    // The open schema database (read only), and how one is opened: a test gives fake tables.
    std::shared_ptr<platform::AccessBron> SchemaDatabase;
    std::function<std::shared_ptr<platform::AccessBron>(const QString&)> OpenAccess;
    // The schema fetched last: its header and its text lines 1..n (element 0 empty).
    QStringList SchemaTekstRegels{QString()};

    // --- Individual schemas ---
    IndivSchemaTabelT IndivSchemaTabel;
    int IndivTafels = 0;
    int IndivSpelgroepen = 0;
    RondeTafelParenT RondeTafelParen;

    // --- Board tops ---
    // Matchpoint top of one board of the line processed last.
    int TopPerSpel = 0;
    // Pair rows with a result per board, 0..board bound of ScoreTabel (element 0 is 0).
    std::vector<int> AantalPerSpel;
    // The counts made of each line (by line) with the boards counted and the score table's
    // stamp then (ScoreTabelT::stempel): counted again only when the table changed since.
    struct GeteldeLijn {
        quint64 stempel = 0;
        long long van = 0, tot = -1;
        std::vector<int> aantal;
        int top = 0;
    };
    std::vector<GeteldeLijn> GeteldeLijnen;
    // Dealer and vulnerability labels of one 16-board cycle at 1..16; entry 0 empty.
    std::array<QString, 17> GeverKwetsbaarTabel{};

    // The combination-table specifications (CTspecsTabel) live with the scoring state.

    // --- Deal files and the Bridgemate database of the session ---
    QString BWSbestand;         // path of the session's Bridgemate database
    QString SpelverdMap;        // session folder + "\Spelverd"
    QString SpelverdLijnen;     // per line its letter when it has a deal file, else "-"
    QString lblSPVDserie = QStringLiteral("Spelverd: --");  // caption of the main window's label
    TekstTabel SpelverdelingTabel;  // [board 0..36][field 0..22]
    int LaatsteSpelnummer = 0;
};

}  // namespace talmoro
