/*
 * Turns the schema text file into texts for display. A block in that file is a header, a
 * description, a table header and the lines after them that start with "Ronde" in upper or lower
 * case. For a line of the session the path runs from column 12 of LijnTabel to a schema number and
 * from there to the block with that number, while the list of all schemas walks the file by its
 * "##" headers. The file is read anew on each call, so no text is kept between calls.
 */
#include "modSchemaTonen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>

namespace modSchemaTonen {

using talmoro::Staat;

namespace {

int TonenGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

QString TonenRonde(QString regel) {
    // A round ending in a colon has nobody at its last place: "3- 1:" becomes "3- 1: ", so that
    // place stays visible as a blank.
    if (regel.endsWith(u':')) regel += u' ';
    return regel;
}

bool TonenIsRonde(const QString& r) { return r.left(5).toUpper() == u"RONDE"; }

// The lines of schema `nummer` in `regels`: header, description, table header, round lines.
std::optional<QStringList> TonenBlok(const QStringList& regels, int nummer) {
    // The search key is the number padded to eight digits: 104 looks for "00000104" in the first
    // eight characters, and the first match wins.
    const QString gezocht = tlm::MetNullen(nummer, 8);
    for (int i = 0; i < regels.size(); ++i) {
        if (regels[i].left(8) != gezocht) continue;
        // value() gives an empty string past the end of the file, so a block has at least three
        // entries and at(1) and at(2) are valid for the caller.
        QStringList blok{regels[i], regels.value(i + 1), regels.value(i + 2)};
        for (int j = i + 3; j < regels.size() && TonenIsRonde(regels[j]); ++j) blok << regels[j];
        return blok;
    }
    return std::nullopt;
}

void TonenLijn(const Staat& st, const QStringList& regels, int lijn, SchemaTekst& uit) {
    const int nummer = TonenGetal(st.LijnTabel.waarde(lijn, 12));
    if (nummer <= 0) return;
    const auto blok = TonenBlok(regels, nummer);
    if (!blok) return;
    QStringList r;
    r << QStringLiteral("Lijn ") + st.LijnTabel.waarde(lijn, 2);
    // The pair count is the two digits after the "P" of the index entry: "00000104P04R03" gives
    // "04", shown as 4.
    r << blok->at(1) + QStringLiteral("  voor ") + QString::number(TonenGetal(st.SchemaIndex.value(nummer).mid(9, 2))) +
             QStringLiteral(" paren.");
    r << QString(10, u' ') + blok->at(2);
    // Ten characters for the indent above plus two extra: a table header of 10 characters gets 22
    // dashes.
    r << QString(blok->at(2).size() + 12, u'-');
    for (int i = 3; i < blok->size(); ++i) {
        const QString ronde = TonenRonde(blok->at(i));
        // Measured after the blank is added; descriptions and table headers do not count for the
        // width.
        uit.breedste = std::max(uit.breedste, int(ronde.size()));
        r << ronde;
    }
    r << QString();
    uit.tekst += r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QStringList TonenRegels(const Staat& st) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(st.SchemaBestand));
    return inhoud ? tlm::SplitsRegels(*inhoud) : QStringList();
}

}  // namespace

SchemaTekst SchemaTonen(const Staat& st, int lijn) {
    SchemaTekst uit;
    TonenLijn(st, TonenRegels(st), lijn, uit);
    uit.tekst += QStringLiteral("\r\n");
    return uit;
}

SchemaTekst SchemaTonenAlle(const Staat& st) {
    SchemaTekst uit;
    // Read once before the loop and shared by the lines.
    const QStringList regels = TonenRegels(st);
    for (int i = 1; i <= st.LijnTabel.bovenRij(); ++i)
        if (st.LijnTabel.waarde(i, 7) != u"1") TonenLijn(st, regels, i, uit);
    uit.tekst += QStringLiteral("\r\n");
    return uit;
}

bool Liggend(int breedste) { return breedste >= 89; }

std::optional<QStringList> AlleSchemas(const QString& schemaBestand) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(schemaBestand));
    if (!inhoud) return std::nullopt;
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    QStringList rijen;
    for (int i = 0; i < regels.size(); ++i) {
        const QString& kop = regels[i];
        // Eight digits and four groups of three characters put the "##" at position 20 and the
        // schema's name at 22.
        if (kop.mid(20, 2) != u"##") continue;
        rijen << kop;
        const QString beschrijving = regels.value(i + 1);
        // An individual schema shows its own description from "INDIV" on; if the word is missing,
        // indexOf gives -1 and max keeps the whole text.
        if (kop.mid(22, 5).toUpper() == u"INDIV")
            rijen << beschrijving.mid(std::max<qsizetype>(0, beschrijving.toUpper().indexOf(u"INDIV")));
        else
            rijen << QStringLiteral("Voor ") + QString::number(TonenGetal(kop.mid(9, 2))) + QStringLiteral(" paren.");
        rijen << QStringLiteral("\t  ") + regels.value(i + 2);
        int j = i + 3;
        for (; j < regels.size() && TonenIsRonde(regels[j]); ++j) rijen << TonenRonde(regels[j]);
        rijen << QString();
        // j is the first line after the block; the loop's own ++i lands on it, so a header that
        // follows without a blank line is still seen.
        i = j - 1;
    }
    rijen << QString();
    return rijen;
}

QString VolgendHulpBestand(const QString& map) {
    for (int n = 1; n <= 99; ++n) {
        const QString naam = QStringLiteral("SchemasHulp-") + tlm::MetNullen(n, 2) + QStringLiteral(".txt");
        if (!tlm::BestaatBestand(tlm::PadIn(map, naam))) return tlm::PadIn(map, naam);
    }
    return tlm::PadIn(map, QStringLiteral("SchemasHulp-99.txt"));
}

}  // namespace modSchemaTonen
