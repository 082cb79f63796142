#pragma once
// The normal frequency sheets of a backup session: per board a grey title band, optionally
// the deal diagram, and a table of every result of the board. A4 portrait, as many blocks a
// page as fit; a block taller than a page runs on over further pages.
//
//     frequentiestaten::Opties o{alleSpellen, txtSpelnr, spelverdelingen};
//     auto ind = frequentiestaten::LayoutData_Toekennen(st, o);
//     auto doc = frequentiestaten::MaakDocument(st, o, ind);   // preview, printer or PDF

#include "Document.h"

#include <QString>

#include <memory>
#include <vector>

namespace vestrel {
struct Staat;
}

namespace frequentiestaten {

using vestrel::Staat;

// The main window's choices that the sheet reads.
struct Opties {
    bool alleSpellen = true;        // "Alle spellen van lijn:" (else GekozenSpellen)
    QString txtSpelnr;              // the board box as typed
    bool spelverdelingen = false;   // "Spelverdelingen ook tonen/printen?"
};

inline constexpr int kMaxPaginas = 30;

struct Indeling {
    bool geldig = false;            // false: nothing can be drawn
    int rijenPerSpel = 0;           // result rows of every block
    double kolomBreedte[12] = {};
    QString kolomKop[12];
    double svBreedte = 0;           // 41 with deals
    double tabelBreedte = 0;
    double blokHoogte = 0;          // pitch of one block
    int blokkenPerPagina = 1;
    int rijenPerStuk = 0;           // a block taller than a page: rows per page piece
    int stukkenPerBlok = 1;
    std::vector<int> spellen;       // the boards drawn, in board order
    int aantalPaginas = 0;
};

// The layout (RijenPerSpel, NaamKeuze, columns, blocks a page, pages). A warning and
// BackupStatus 1 for "Alleen de spelnummer(s):" with an empty board box.
Indeling LayoutData_Toekennen(Staat& st, const Opties& o);

// Draws page `pagina` (from 1); reads the results of its boards from the session database.
void TekenPagina(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int pagina);

// The whole document: opens the session database for every page it draws.
std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Opties& o, const Indeling& ind);

// A percentage cell ("##0.00" with the system's decimal sign); empty stays empty.
QString PercentageTekst(const QString& waarde);

}  // namespace frequentiestaten
