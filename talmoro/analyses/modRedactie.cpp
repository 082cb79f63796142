#include "modRedactie.h"

#include "Bestanden.h"
#include "Tekenvlak.h"
#include "Tekst.h"

namespace modRedactie {

QString OpslaanNaam(const QString& naam) {
    return naam.endsWith(QStringLiteral(".txt"), Qt::CaseSensitive) ? naam : naam + QStringLiteral(".txt");
}

QString NamenOnderElkaar(const QString& tekst) {
    QString t = tekst;
    return t.replace(QStringLiteral(", "), QStringLiteral("\r\n"));
}

bool SchrijfTekst(const QString& pad, const QString& tekst, QString* fout) {
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(u'\n', QStringLiteral("\r\n"));
    return tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(t + QStringLiteral("\r\n")), fout);
}

void TekenTekst(tlm::Tekenvlak& v, const QString& tekst, const tlm::Lettertype& letter) {
    v.zetLettertype(letter);
    const double boven = 10.0, links = 10.0;
    const double onder = v.paginaformaat().hoogte - 10.0;
    const double breedte = v.paginaformaat().breedte - 2 * links;
    double y = boven;
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& alinea : t.split(u'\n')) {
        // A line wider than the paper goes on on the next lines.
        for (const QString& regel : tlm::BreekRegel(v, alinea, breedte)) {
            if (y + v.tekstHoogte() > onder) {
                v.nieuwePagina();
                y = boven;
            }
            if (!regel.isEmpty()) v.tekst(links, y, regel);
            y += v.tekstHoogte();
        }
    }
}

}  // namespace modRedactie
