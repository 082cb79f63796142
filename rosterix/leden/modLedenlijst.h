#pragma once
// Printed member lists of one group: the choice of rows and columns, the page layout in
// millimetres and the list as a document for the preview, the printer and PDF.

#include "Document.h"
#include "Staat.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace rosterix::modLedenlijst {

constexpr int kPaginaLimiet = 30;
const QStringList& Schalen();   // "0,7" .. "1,3" in the list's order: 0.7, 0.8 .. 1.3

// The subgroups of the group chosen ("Gr05-..."): trimmed, in capitals, "GEEN" for none,
// each once, alphabetical.
QStringList VulSubgroepen(const Staat& st, const QString& groepKeus);

struct PrintTabel {
    std::vector<QStringList> PrintDim;   // one row per printed player, the chosen cells
    QStringList GekozenRubrieken;
    QString SubgroepTekst;
};

// kolommen: the chosen member-table columns (4..18), in member-table order; titels: their
// titles. subgroepen: the ticked subgroup names; empty when the group has no subgroup list.
PrintTabel GroepsNamenNaarPrintDim(const Staat& st, const QString& groepKeus, const std::vector<int>& kolommen,
                                   const QStringList& titels, const QStringList& subgroepen);
// By the "Achternaam" column, case ignored; equal names keep their order.
void SorteerHP(PrintTabel& t);

struct BladLayout {
    double schaal = 1.0;
    double marge = 0.8;      // cell margin
    double kop = 15.0;       // header band
    double rij = 4.5;        // column headings and rows
    std::vector<double> x;   // column positions, x[0] = 0 .. x[k+1] = table width
    double breedte = 0.0;
    tlm::Paginaformaat formaat;
    bool teBreed = false;    // wider than landscape A4: the right-hand columns are cut off
    int kolommen = 0;        // the columns drawn (RegNr included): those that fit on the paper
    double getekend = 0.0;   // the width of the columns drawn, x[kolommen]
    int regelsPerPagina = 55;
    int paginas = 1;
};

tlm::Stand KiesStand(double tabelBreedte, bool* teBreed = nullptr);
int RegelsPerPagina(double schaal, tlm::Stand stand);
BladLayout Maak_BladLayout(const PrintTabel& t, double schaal);

struct Koptekst {
    QString AppExeNaam;
    QString groep;   // the text of the group choice
    QString datum;   // the date in the short date format
};

class LedenlijstDocument : public tlm::Document {
public:
    LedenlijstDocument(PrintTabel tabel, double schaal, Koptekst kop);
    const BladLayout& layout() const { return m_layout; }
    const PrintTabel& tabel() const { return m_tabel; }
    // At most kPaginaLimiet pages are offered.
    int aantalPaginas() override;
    tlm::Paginaformaat formaat(int) override { return m_layout.formaat; }
    void tekenPagina(tlm::Tekenvlak& v, int pagina) override;

private:
    void PrintKop(tlm::Tekenvlak& v) const;
    double KopBreedte(const tlm::Tekenvlak& v) const;
    void PrintRubrieken(tlm::Tekenvlak& v) const;
    void PrintRegels(tlm::Tekenvlak& v, int eersteRij) const;

    PrintTabel m_tabel;
    BladLayout m_layout;
    Koptekst m_kop;
};

}  // namespace rosterix::modLedenlijst
