#pragma once
// A spreadsheet workbook opened for reading: its sheets in order and the text of a cell.
// The hand-entry workbook and any workbook of its layout are read through this; the real
// one reads the file with libfreexl, tests give their own cells.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace zorkan {

class Werkboek {
public:
    virtual ~Werkboek() = default;
    // The sheet names in the workbook's order.
    virtual QStringList bladen() const = 0;
    // Makes the sheet of that name (exact) the one whose cells are read; false when none has it.
    virtual bool kiesBlad(const QString& naam) = 0;
    // The cell (row and column from 1, column A is 1) of the chosen sheet as text, the way
    // the sheet shows it; empty when the cell is empty or outside the sheet.
    virtual QString cel(int rij, int kolom) const = 0;
};

// Opens a workbook file: null when it cannot be read.
using WerkboekOpener = std::function<std::unique_ptr<Werkboek>(const QString& pad)>;

// The real reader: an Excel 97-2003 workbook (.xls) through libfreexl.
std::unique_ptr<Werkboek> OpenXlsWerkboek(const QString& pad);

}  // namespace zorkan
