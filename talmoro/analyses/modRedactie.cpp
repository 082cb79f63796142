/*
 * Gives a result text its saved, listed and drawn forms; SchrijfTekst and TekenTekst each bring
 * the line breaks to one form first, on a copy of the text.
 */
#include "modRedactie.h"

#include "Bestanden.h"
#include "Tekenvlak.h"
#include "Tekststroom.h"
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
    // The order matters: every break first becomes a bare LF, so that the last step cannot turn an
    // existing CR LF into CR CR LF. "a", CR LF, "b", CR, "c" ends up with two CR LF breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(u'\n', QStringLiteral("\r\n"));
    return tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(t + QStringLiteral("\r\n")), fout);
}

void TekenTekst(tlm::Tekenvlak& v, const QString& tekst, const tlm::Lettertype& letter) {
    v.zetLettertype(letter);
    // A line wider than the paper goes on on the next lines; an empty one only takes its room.
    tlm::Tekstkolom k;
    k.links = 10.0;
    k.boven = 10.0;
    k.onder = v.paginaformaat().hoogte - 10.0;
    k.breedte = v.paginaformaat().breedte - 2 * k.links;
    k.leegOverslaan = true;
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    tlm::TekenRegels(v, t.split(u'\n'), k, k.boven);
}

}  // namespace modRedactie
