/*
 * Writes the current ranking out as CSV or HTML and tells the user how it went. SlemsCSV and
 * HtmlTekst only build text from the Staat, so they can be used without touching the disk;
 * MaakSlemsCSV and MaakHtmlBestand choose the folder, save that text through SlemSchrijf and
 * report success. Both formats take their rows from SlemTabel and their extra columns from
 * KolomTitels, so the ranking, grouped or not, has to be up to date before either is called.
 */
#include "modMaakUitvoer.h"

#include "Bestanden.h"
#include "CsvVeld.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modKlassement.h"

#include <QDir>

namespace {

const QString kSlemCrLf = QStringLiteral("\r\n");


// Names, titles and cells go through this before they enter the page; a club name with "&" or "<"
// would otherwise be read as markup.
QString SlemHtml(const QString& s) { return s.toHtmlEscaped(); }

// Returns a reference into st, not a copy, so it holds only as long as that table is not rebuilt.
// The two tables differ just in the rank column: "2", "3" against "(2)", "(2)".
const std::vector<grandelo::KlassementRij>& SlemTabel(const grandelo::Staat& st) {
    return st.RangExEquo == 1 ? st.KlassementExEquo : st.Klassement;
}

// Writes the file; a failure is said, naming the file and the reason.
bool SlemSchrijf(grandelo::Staat& st, const QString& map, const QString& naam, const QString& tekst) {
    QString fout;
    const QString pad = tlm::PadIn(map, naam);
    // The text is encoded as Windows-1252, the character set that the page names in its header;
    // the two have to change together.
    if (tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(tekst), &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Het bestand '") + naam + QStringLiteral("' kan niet worden gemaakt!") +
                              kSlemCrLf + kSlemCrLf + QDir::toNativeSeparators(pad) + QStringLiteral(": ") + fout);
    return false;
}

void SlemMeldKlaar(grandelo::Staat& st, const QString& soort, const QString& naam, const QString& map) {
    st.meldingen.informatie(kSlemCrLf + QStringLiteral("Het ") + soort + QStringLiteral("-bestand '") + naam +
                            QStringLiteral("' is met succes aangemaakt.") + kSlemCrLf + kSlemCrLf +
                            QStringLiteral("Het bevindt zich in de volgende map: ") + kSlemCrLf + map);
}

}  // namespace

namespace grandelo {
// 9 March 2026 gives "09-03-2026"; an invalid date gives an empty text.
QString KorteDatum(const QDate& datum) { return datum.toString(QStringLiteral("dd-MM-yyyy")); }
}  // namespace grandelo

namespace modMaakCSV {

QString SlemsCSV(const grandelo::Staat& st) {
    // With ToonSpecs off there are no extra titles, and that also limits the rows below to rank,
    // name and total.
    const QStringList titels = st.ToonSpecs == 1 ? modKlassement::KolomTitels(st) : QStringList();
    QString t = QStringLiteral("Rang;Naam;Totaal");
    for (const QString& k : titels) t += u';' + tlm::CsvVeld(k);
    t += kSlemCrLf;
    for (const auto& rij : SlemTabel(st)) {
        QStringList cellen;
        // The titles decide the number of cells, not the row: a longer row is cut and a shorter
        // one is filled with empty fields, so each line has as many fields as the heading.
        for (qsizetype c = 0; c < 3 + titels.size(); ++c) cellen << tlm::CsvVeld(rij.value(c));
        t += cellen.join(u';') + kSlemCrLf;
    }
    return t;
}

bool MaakSlemsCSV(grandelo::Staat& st) {
    const QString map = modAlgemeen::MaakUitvoerMap(st.DataMap);
    // SlemSchrijf has already given the message with the reason, so a failure is only passed on
    // here and the success message is skipped.
    if (!SlemSchrijf(st, map, grandelo::kCsvNaam, SlemsCSV(st))) return false;
    SlemMeldKlaar(st, QStringLiteral("CSV"), grandelo::kCsvNaam, map);
    return true;
}

}  // namespace modMaakCSV

namespace modMaakHtml {

QString HtmlTekst(const grandelo::Staat& st, const QDate& datum) {
    const QStringList titels = st.ToonSpecs == 1 ? modKlassement::KolomTitels(st) : QStringList();
    // The two title rows span the whole table: rank, name and total plus one column per title.
    const QString k = QString::number(3 + titels.size());
    QString h = QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<title>Grandelo</title><STYLE TYPE=text/css>BODY { font-family:sans-serif;}"
        "H5 { font-weight:normal;}</STYLE></head><body>");
    h += QStringLiteral("<table BORDER=1 FRAME=BOX RULES=ALL cellspacing=0>");
    h += QStringLiteral("<tr ><td colspan=") + k + QStringLiteral(" BGCOLOR=#99CCFF align=center><font size=5><b>") +
         QStringLiteral("Grandelo per ") + grandelo::KorteDatum(datum) + QStringLiteral("</b></font></td></tr>");
    h += QStringLiteral("<tr ><td colspan=") + k + QStringLiteral(" align=center><font size=2>") +
         SlemHtml(tlm::BridgeclubNaam(st.ClubNaam)) + QStringLiteral("</font></td></tr>");
    h += QStringLiteral("<tr BGCOLOR=#E0E0E0 align=center><td><font size=3><b>Rang</b></font></td>"
                        "<td align=left><font size=3><b>Speler</b></font></td><td><font size=3><b>Totaal</b></font></td>");
    for (const QString& t : titels) h += QStringLiteral("<td><font size=3><b>") + SlemHtml(t) + QStringLiteral("</b></font></td>");
    h += QStringLiteral("</b></font></tr>");
    for (const auto& rij : SlemTabel(st)) {
        h += QStringLiteral("<tr align=center><font size=2>");
        h += QStringLiteral("<td><b>") + SlemHtml(rij.value(0)) + QStringLiteral("</b></td>");
        h += QStringLiteral("<td align=left>") + SlemHtml(rij.value(1)) + QStringLiteral("</td>");
        h += QStringLiteral("<td><b>") + SlemHtml(rij.value(2)) + QStringLiteral("</b></td>");
        for (qsizetype c = 3; c < 3 + titels.size(); ++c) {
            const QString cel = rij.value(c);
            // A session without points is left blank to keep the table readable, whereas the CSV
            // keeps its "0". After grouping the zeros are already empty texts and take the other
            // branch.
            h += cel == u"0" ? QStringLiteral("<td>&nbsp;</td>") : QStringLiteral("<td >") + SlemHtml(cel) + QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral("</font></table></body> </html>");
    return h;
}

bool MaakHtmlBestand(grandelo::Staat& st) {
    const QString map = modAlgemeen::MaakUitvoerMap(st.ProgrammaMap);
    // The date is filled in here and not in HtmlTekst, so that the page text depends only on what
    // is passed in. The closing line end is added here as well.
    if (!SlemSchrijf(st, map, grandelo::kHtmlNaam, HtmlTekst(st, QDate::currentDate()) + kSlemCrLf)) return false;
    SlemMeldKlaar(st, QStringLiteral("HTML"), grandelo::kHtmlNaam, map);
    return true;
}

}  // namespace modMaakHtml
