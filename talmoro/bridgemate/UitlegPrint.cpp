#include "UitlegPrint.h"

#include "Document.h"
#include "Tekenvlak.h"
#include "Tekststroom.h"

#include <QStringList>

namespace talmoro {

std::unique_ptr<tlm::Document> UitlegDocument(const QString& tekst, int grootte) {
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList regels = t.split(u'\n');
    return std::make_unique<tlm::StroomDocument>(tlm::Paginaformaat::A4(), [regels, grootte](tlm::Tekenvlak& v) {
        v.zetLettertype({QStringLiteral("Arial"), static_cast<double>(grootte)});
        const tlm::Paginaformaat f = tlm::Paginaformaat::A4();
        // Wrapped at the blanks; a word wider than the page over as many lines as it needs.
        tlm::Tekstkolom k;
        k.links = 20.0;
        k.breedte = f.breedte - 40.0;
        k.boven = 20.0;
        k.onder = f.hoogte - 20.0;
        QStringList r = regels;
        for (QString& regel : r) regel.replace(u'\t', QStringLiteral("        "));
        tlm::TekenRegels(v, r, k, 20.0 + 4 * v.tekstHoogte());
    });
}

}  // namespace talmoro
