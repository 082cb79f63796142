/*
 * Builds one HTML page as a single text and saves it in the Rankings folder. RankingHtml joins the
 * head, which opens the body, to the table, which closes it again, so the two parts belong
 * together in that order. MaakRankingHtml writes the result and turns a failure into a warning for
 * the user.
 */
#include "modMaakHtmls.h"

#include "Bestanden.h"
#include "Melding.h"
#include "RankStaat.h"

#include <QStringList>

namespace ranking::modMaakHtmls {

namespace {

// Used both for the colspan of the title rows and for the cells per row, so it has to equal the
// number of comma-separated headings in HtmlTabel, now 11.
constexpr int HtmlKolommen = 11;
constexpr int HtmlRijen = 25;

QString HtmlKop() {
    return QStringLiteral("<html><head><title>Rankings Donderdagavond</title>"
                          "<STYLE TYPE=text/css>BODY { font-family:sans-serif;}H5 { font-weight:normal;}</STYLE>"
                          "</head><body>");
}

// Ends with the closing body and html tags, so nothing can be appended after it. The columns from
// 6 on get a background colour, matching the score headings from "Oud-" to "-New".
QString HtmlTabel(const QString& club) {
    const QString n = QString::number(HtmlKolommen);
    QString t = QStringLiteral("<table BORDER=1 FRAME=BOX RULES=ALL cellspacing=0>");
    t += QStringLiteral("<tr ><td colspan=") + n +
         QStringLiteral(" BGCOLOR=#99CCFF align=center><font size=5><b>Ranking-overzicht donderdagavond</b></font></td></tr>");
    t += QStringLiteral("<tr ><td colspan=") + n + QStringLiteral(" align=center><font size=2>Bridgeclub ") + club +
         QStringLiteral(".  Stand: 23 sept 2017</font></td></tr>");
    t += QStringLiteral("<tr ><td colspan=") + n + QStringLiteral("><font size=3>&nbsp;</font></td></tr>");
    t += QStringLiteral("<tr ><td colspan=") + n +
         QStringLiteral(" align=center><font size=3><b>Rankings per speler, gebaseerd op de 6 meest recente uitslagen.</b></font></td></tr>");
    t += QStringLiteral("<tr BGCOLOR=#E0E0E0 align=center>");
    const QStringList koppen =
        QStringLiteral("Rang,Speler, Gemidd. </br> Ranking, +/-,Verv,Oud-,-65-,-64-,-63-,-62-,-New").split(u',');
    for (const QString& k : koppen) t += QStringLiteral("<td valign=bottom><font size=2><b>") + k + QStringLiteral("</b></font></td>");
    t += QStringLiteral("</tr>");
    for (int r = 1; r <= HtmlRijen; ++r) {
        t += QStringLiteral("<tr align=center>");
        for (int c = 1; c <= HtmlKolommen; ++c) {
            const QString cel = QString::number(c);  // the sample table: each cell its column number
            if (c == 1) {
                t += QStringLiteral("<td><h5><b>") + QString::number(r) + QStringLiteral("</b></td>");
            } else if (c == 2) {
                t += QStringLiteral("<td align=left><h5>") + cel + QStringLiteral("</td>");
            } else if (c == 3) {
                t += QStringLiteral("<td > <h5><b>") + cel + QStringLiteral("</b></td>");
            } else {
                t += QStringLiteral("<td ") + (c >= 6 ? QStringLiteral("BGCOLOR=#C0FFFF") : QString()) +
                     (cel == u"0" ? QStringLiteral("> &nbsp;") : QStringLiteral("><h5>") + cel) + QStringLiteral("</td>");
            }
        }
        t += QStringLiteral("</tr>");
    }
    t += QStringLiteral("</table></body> </html>");
    return t;
}

}  // namespace

QString RankingHtml(const QString& clubNaam) { return HtmlKop() + HtmlTabel(clubNaam); }

bool MaakRankingHtml(RankStaat& st) {
    const QString pad = tlm::PadIn(st.RankingsMap, QStringLiteral("Slem1.html"));
    QString fout;
    // The empty-folder test comes first and stops the write, as the path would otherwise have no
    // Rankings folder in front of it. In that case fout is empty and the warning names just the
    // path. The page is passed as one list element, not split into lines.
    if (st.RankingsMap.isEmpty() || !tlm::SchrijfRegelsAtomair(pad, {RankingHtml(st.ClubNaam)}, &fout)) {
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van '") + pad + QStringLiteral("'.\r\n") + fout, st.titel);
        return false;
    }
    return true;
}

}  // namespace ranking::modMaakHtmls
