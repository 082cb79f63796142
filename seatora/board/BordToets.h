#pragma once
// For the window tests: what the board shows against what its table holds. Every label of
// the table is drawn on its cell (the board's own hit test at the cell's centre finds it),
// and no label is drawn on the board at a cell the table does not give it. Empty when the
// board shows its table; else the faults, one after the other.

#include "BordStaat.h"
#include "BordVlak.h"
#include "modBord.h"

#include <QStringList>
#include <string>

namespace seatora {

inline std::string BordAfwijkingen(const afmelding::BordStaat& st, const afmelding::BordVlak& bord) {
    QStringList fouten;
    const auto midden = [&](int r, int c) {
        return std::pair<double, double>{modBord::SlotLinks(st, c) + (st.NaamKolomBreedte - 2 * st.BeschikbaarLinks) / 2,
                                         modBord::SlotBoven(st, r) + (st.RegelHoogte - 2 * st.BordBoven) / 2};
    };
    std::vector<bool> inTabel(st.lblN.size(), false);
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        for (int c : {2, 3, 5, 6}) {
            const int n = afmelding::LabelNummer(st.BordTabel(r, c));
            if (n <= 0) continue;
            if (n >= static_cast<int>(st.lblN.size())) {
                fouten << QStringLiteral("rij %1 kolom %2: lbl%3 bestaat niet").arg(r).arg(c).arg(n);
                continue;
            }
            inTabel[static_cast<size_t>(n)] = true;
            const auto [x, y] = midden(r, c);
            const int getoond = bord.LabelOp(x, y);
            if (getoond != n)
                fouten << QStringLiteral("rij %1 kolom %2: tabel lbl%3, op het bord lbl%4").arg(r).arg(c).arg(n).arg(getoond);
        }
    for (size_t n = 1; n < st.lblN.size(); ++n)
        if (st.lblN[n].opBord && !inTabel[n]) fouten << QStringLiteral("lbl%1 staat op het bord maar niet in de tabel").arg(n);
    return fouten.join(QStringLiteral("; ")).toStdString();
}

}  // namespace seatora
