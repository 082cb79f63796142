/*
 * Copies an .xls file into memory as one grid of strings per sheet. OpenXlsWerkboek walks the
 * sheets through freexl and turns each cell into text with XlsCelTekst. A failing workbook or
 * sheet call gives null for the whole file, while a cell that cannot be read just stays empty. The
 * reader has to pick a sheet with kiesBlad before cel returns any text.
 */
#include "Werkboek.h"

#include <freexl.h>

#include <QFile>
#include <cmath>
#include <vector>

namespace zorkan {
namespace {

// The whole workbook is read once on opening: freexl keeps every sheet in memory, and the
// cells are copied out so the handle is closed before anything else happens.
class XlsWerkboek : public Werkboek {
public:
    QStringList bladen() const override { return namen_; }
    // An unknown name leaves the earlier choice in force. Of two equal names the first is taken.
    bool kiesBlad(const QString& naam) override {
        const qsizetype i = namen_.indexOf(naam);
        if (i < 0) return false;
        actief_ = static_cast<int>(i);
        return true;
    }
    QString cel(int rij, int kolom) const override {
        if (actief_ < 0 || rij < 1 || kolom < 1) return QString();
        const Blad& b = bladen_[static_cast<size_t>(actief_)];
        if (rij > b.rijen || kolom > b.kolommen) return QString();
        // Cells lie row after row, counted from 0: in a sheet of 22 columns, row 3 column 2 is (3
        // - 1) * 22 + 1 = 45.
        return b.cellen[static_cast<size_t>((rij - 1) * b.kolommen + (kolom - 1))];
    }

    struct Blad {
        int rijen = 0, kolommen = 0;
        std::vector<QString> cellen;
    };
    // namen_ and bladen_ run in step: the index of a name is the index of its grid.
    QStringList namen_;
    std::vector<Blad> bladen_;
    int actief_ = -1;
};

// A number as the sheet shows it in its general format: whole numbers without decimals.
QString XlsGetal(double d) {
    // The finite and size tests come before the cast, which is undefined for a value outside
    // qint64. 7.0 becomes "7", 2.5 goes on to the general format.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 15);
}

QString XlsCelTekst(const FreeXL_CellValue& v) {
    switch (v.type) {
    case FREEXL_CELL_INT: return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return XlsGetal(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    default: return QString();
    }
}

// Closes the handle on every way out of OpenXlsWerkboek, the early returns included. It must not
// be copied, or the same handle would be closed twice.
struct XlsHandvat {
    const void* h = nullptr;
    ~XlsHandvat() {
        if (h) freexl_close(h);
    }
};

}  // namespace

std::unique_ptr<Werkboek> OpenXlsWerkboek(const QString& pad) {
    if (!QFile::exists(pad)) return nullptr;
    XlsHandvat hv;
    const QByteArray naam = QFile::encodeName(pad);
    if (freexl_open(naam.constData(), &hv.h) != FREEXL_OK) return nullptr;
    unsigned int aantal = 0;
    if (freexl_get_info(hv.h, FREEXL_BIFF_SHEET_COUNT, &aantal) != FREEXL_OK) return nullptr;
    auto boek = std::make_unique<XlsWerkboek>();
    for (unsigned int s = 0; s < aantal; ++s) {
        const char* bladnaam = nullptr;
        if (freexl_get_worksheet_name(hv.h, static_cast<unsigned short>(s), &bladnaam) != FREEXL_OK) return nullptr;
        boek->namen_ << (bladnaam ? QString::fromUtf8(bladnaam) : QString());
        XlsWerkboek::Blad blad;
        unsigned int rijen = 0;
        unsigned short kolommen = 0;
        // The sheet has to be made active first: the dimensions and the cell values are those of
        // the active sheet.
        if (freexl_select_active_worksheet(hv.h, static_cast<unsigned short>(s)) != FREEXL_OK ||
            freexl_worksheet_dimensions(hv.h, &rijen, &kolommen) != FREEXL_OK)
            return nullptr;
        blad.rijen = static_cast<int>(rijen);
        blad.kolommen = kolommen;
        blad.cellen.resize(static_cast<size_t>(rijen) * kolommen);
        for (unsigned int r = 0; r < rijen; ++r)
            for (unsigned short k = 0; k < kolommen; ++k) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(hv.h, r, k, &v) == FREEXL_OK)
                    blad.cellen[static_cast<size_t>(r) * kolommen + k] = XlsCelTekst(v);
            }
        boek->bladen_.push_back(std::move(blad));
    }
    return boek;
}

}  // namespace zorkan
