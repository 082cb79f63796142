/*
 * Lays lines of text out on A4 pages, expanding tabs first so that BreekRegel splits the text as
 * it is printed.
 */
#include "Tekstafdruk.h"

namespace ranking {

QString TabsUitgeschreven(const QString& regel) {
    QString t;
    for (const QChar c : regel) {
        // Counts from the text built so far: after 3 characters a tab adds 5 blanks, after 8 a
        // full 8.
        if (c == u'\t') t += QString(8 - t.size() % 8, u' ');
        else t += c;
    }
    return t;
}

std::unique_ptr<tlm::Document> TekstDocument(const QStringList& regels, const Tekstopmaak& o) {
    const tlm::Paginaformaat a4 = tlm::Paginaformaat::A4();
    return std::make_unique<tlm::StroomDocument>(a4, [regels, o, a4](tlm::Tekenvlak& v) {
        v.zetLettertype(o.letter);
        const double breedte = a4.breedte - 2 * o.links;
        int n = 0;
        for (const QString& regel : regels)
            for (const QString& deel : tlm::BreekRegel(v, TabsUitgeschreven(regel), breedte)) {
                // Tested before drawing, so exactly 60 pieces at the default leave no empty second
                // page.
                if (n == o.perPagina) {
                    v.nieuwePagina();
                    n = 0;
                }
                v.tekst(o.links, o.boven + n * o.regelafstand, deel);
                ++n;
            }
    });
}

}  // namespace ranking
