#include "UitlegPrint.h"

#include "Document.h"
#include "Tekenvlak.h"

#include <QStringList>

namespace talmoro {

std::unique_ptr<tlm::Document> UitlegDocument(const QString& tekst, int grootte) {
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList regels = t.split(u'\n');
    return std::make_unique<tlm::StroomDocument>(tlm::Paginaformaat::A4(), [regels, grootte](tlm::Tekenvlak& v) {
        v.zetLettertype({QStringLiteral("Arial"), static_cast<double>(grootte)});
        const tlm::Paginaformaat f = tlm::Paginaformaat::A4();
        const double links = 20.0, breedte = f.breedte - 40.0, onder = f.hoogte - 20.0;
        const double h = v.tekstHoogte();
        double y = 20.0 + 4 * h;
        auto schrijf = [&](const QString& s) {
            if (y + h > onder) {
                v.nieuwePagina();
                v.zetLettertype({QStringLiteral("Arial"), static_cast<double>(grootte)});
                y = 20.0;
            }
            v.tekst(links, y, s);
            y += h;
        };
        for (const QString& regel : regels) {
            QString r = regel;
            r.replace(u'\t', QStringLiteral("        "));
            // Wrapped at the blanks; a word wider than the page over as many lines as it needs.
            for (const QString& deel : tlm::BreekRegel(v, r, breedte)) schrijf(deel);
        }
    });
}

}  // namespace talmoro
