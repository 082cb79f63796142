/*
 * Makes the result documents of a session, kind by kind and line by line, and writes them as PDF
 * or prints them. MaakPDFs drives the run and asks a PdfBronnen for the lines, the group name and
 * each document; the sources compute results in the shared Staat and hand back a recording of the
 * drawing. Recording at once matters because the next line's computation changes that same state.
 * LeesStatus carries refusals from a source to the run, and failure from the run to its caller.
 */
#include "modPdfUitvoer.h"

#include "modZitData.h"

#include "FQSafdrukken.h"

#include "Bestanden.h"
#include "Document.h"
#include "Getallen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "PdfBestand.h"
#include "Staat.h"
#include "VerzamelstaatTITekening.h"
#include "VerzamelstaatTekening.h"
#include "frmMainUitslag.h"
#include "modAlgemeen.h"
#include "modCompstand_Verzamelstaat.h"
#include "modVerzamelstaatTI.h"

#include <QDate>
#include <QDir>

namespace modPdfUitvoer {

namespace {

// The run follows this order, whatever the order of the letters in PDFsoort.
constexpr char16_t kSoorten[] = {u'Z', u'F', u'C', u'E'};
const QString kZitPDFmapNaam = QStringLiteral("PDFs");

int Geheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

// A document drawn once, at the moment the result it shows is in the state.
class VastDocument : public tlm::Document {
public:
    // Draws the whole source into the recording here and keeps no reference to it, so callers may
    // pass a temporary document and change the state afterwards.
    explicit VastDocument(tlm::Document& bron) : m_opname(std::make_unique<tlm::Opnamevlak>(bron.formaat(1))) {
        tlm::TekenDocument(bron, *m_opname);
        m_doc = std::make_unique<tlm::OpnameDocument>(*m_opname);
    }
    int aantalPaginas() override { return m_doc->aantalPaginas(); }
    tlm::Paginaformaat formaat(int pagina) override { return m_doc->formaat(pagina); }
    void tekenPagina(tlm::Tekenvlak& vlak, int pagina) override { m_doc->tekenPagina(vlak, pagina); }

private:
    // Declared before m_doc, which is made from it, so that it is destroyed after m_doc.
    std::unique_ptr<tlm::Opnamevlak> m_opname;
    std::unique_ptr<tlm::OpnameDocument> m_doc;
};

// Captures the sheet the result action would show, drawn while its result is current
// (the action goes on to recompute the other lines afterwards). As the result windows do
// when they open, the sheet's own result is computed first from the scored boards.
struct Vangst : frmMainUitslag::UitslagVensters {
    Vangst(Staat& s, bool r) : st(s), rank(r) {}
    Staat& st;
    bool rank;
    // Stays null when the result action shows no sheet, and the line is then left out.
    std::unique_ptr<tlm::Document> doc;
    void toonVerzamelst() override {
        modCompstand::BerekenVerzamelstaat(st);
        VerzamelstaatTekening::Opties o;
        o.toonRank = rank;
        doc = std::make_unique<VastDocument>(*VerzamelstaatTekening::MaakDocument(st, o));
    }
    // A sheet loaded hidden is captured like a shown one, so both routes of the action give a
    // document.
    void laadVerzamelstVerborgen() override { toonVerzamelst(); }
    void toonVerzamelstTI() override {
        modVerzamelstaatTI::BerekenVerzamelstaatTI(st);
        VerzamelstaatTITekening::Opties o;
        o.toonRank = rank;
        doc = std::make_unique<VastDocument>(
            *VerzamelstaatTITekening::MaakDocument(st, o, VerzamelstaatTITekening::Doel::Printer));
    }
};

}  // namespace

QStringList PdfBronnen::lijnen(const Staat& st, QChar soort) {
    if (soort == u'Z' || soort == u'F') return st.cmbUitvLijn;
    return {};
}

namespace {

// The top-integral group of the results panel: one document for all its lines, under the
// first of them ("TopInt-AB"); none when the result is per line.
bool TIgroep(const Staat& st) { return st.chkUitslag_TI != 0; }
// The list holds just the first letter: "AB" gives one entry "A", so the loop in MaakPDFs asks for
// the group's document once. Without letters there is nothing to make.
QStringList TIgroepLijnen(const Staat& st) {
    return st.TIlijnen.isEmpty() ? QStringList() : QStringList{st.TIlijnen.left(1)};
}
// An empty name makes MaakPDFs fall back to naming by line letter.
QString TIgroepNaam(const Staat& st) {
    return !TIgroep(st) || st.TIlijnen.isEmpty() ? QString() : QStringLiteral("TopInt-") + st.TIlijnen;
}

}  // namespace

QStringList UitslagBronnen::lijnen(const Staat& st, QChar soort) {
    // Only kind Z is grouped; the frequency tables keep one document per line, also in a
    // top-integral session.
    if (soort == u'Z' && TIgroep(st)) return TIgroepLijnen(st);
    return PdfBronnen::lijnen(st, soort);
}

QString UitslagBronnen::groepNaam(const Staat& st, QChar soort) { return soort == u'Z' ? TIgroepNaam(st) : QString(); }

std::unique_ptr<tlm::Document> UitslagBronnen::document(Staat& st, QChar soort, int lijn, bool rankpunten) {
    if (soort == u'F') return FQSafdrukken::MaakPdfDocument(st, lijn);
    if (soort != u'Z') return nullptr;
    st.UitvLijn = lijn;
    // Cleared first, so that a 1 after the click can only come from this line being refused.
    st.LeesStatus = 0;
    Vangst vangst(st, rankpunten);
    frmMainUitslag::cmdZittingUitslag_Click(st, vangst);
    if (st.LeesStatus == 1) return nullptr;
    return std::move(vangst.doc);
}

QStringList ScorebriefBronnen::lijnen(const Staat& st, QChar soort) {
    if (soort != u'C') return {};
    if (TIgroep(st)) return TIgroepLijnen(st);
    return m_cmbLijn;
}

QString ScorebriefBronnen::groepNaam(const Staat& st, QChar soort) { return soort == u'C' ? TIgroepNaam(st) : QString(); }

std::unique_ptr<tlm::Document> ScorebriefBronnen::document(Staat& st, QChar soort, int lijn, bool rankpunten) {
    (void)lijn;
    // Without a top-integral group this gives null and no message. The line number is not used,
    // because the slips cover the whole group.
    if (soort != u'C' || st.chkUitslag_TI == 0) return nullptr;
    // A copy, so the ranking choice of this run does not alter the options kept in the source.
    ScorebriefTI::Opties o = m_opties;
    o.toonRank = rankpunten;
    const ScorebriefTI::Briefjes b = ScorebriefTI::BereidVoor(st, o);
    if (b.indeling.paginas <= 0) return nullptr;
    return std::make_unique<VastDocument>(*ScorebriefTI::MaakDocument(st, b.gegevens, o, b.indeling));
}

// MaakPDFs cuts these texts by position and by search, so their shape matters: samenvatting must
// start with the 9 characters "Gemaakt: " and perLijnVoor with the 7 of "De PDF-". The words "voor
// lijn: ", "lijn-" and "Lijn " mark where a group's name takes over. A kind other than Z, F or C
// gets the texts of E.
Soorttekst TekstVan(QChar soort) {
    switch (soort.unicode()) {
    case u'Z':
        return {QStringLiteral("Gemaakt: PDF-Zittinguitslagen voor lijn: "), QStringLiteral("_ZitUitslag_lijn-"),
                QStringLiteral("De PDF-Zittinguitslag van Lijn "), QStringLiteral(" is klaar.")};
    case u'F':
        return {QStringLiteral("Gemaakt: PDF-frequentiestaten voor lijn: "), QStringLiteral("_Freqstaat_lijn-"),
                QStringLiteral("De PDF-Frequentiestaat van Lijn "), QStringLiteral(" is klaar")};
    case u'C':
        return {QStringLiteral("Gemaakt: PDF-Scorebriefjes voor lijn: "), QStringLiteral("_Scorebr_lijn-"),
                QStringLiteral("De PDF-Scorebriefjes van Lijn "), QStringLiteral(" zijn klaar.")};
    default:
        return {QStringLiteral("Gemaakt: PDF-Competitiestanden voor lijn: "), QStringLiteral("_Competitiestand_lijn-"),
                QStringLiteral("De PDF-Competitiestand van Lijn "), QStringLiteral(" zijn klaar.")};
    }
}

// An empty result means that the session or competition name cannot serve as a single folder name;
// MaakPDFs then ends the run. A competition gives a path such as name/Ronde-2/Zitting-1 under
// CompsMap.
QString SessieMap(const Staat& st, QChar soort) {
    if (st.CompetitieModus == 0 && soort != u'E') {
        if (!tlm::IsEnkeleNaam(st.ActieveZitting)) return QString();
        return tlm::PadIn(st.ZittingenMap, st.ActieveZitting);
    }
    if (!tlm::IsEnkeleNaam(st.ActieveCompetitie)) return QString();
    return tlm::PadIn(st.CompsMap, st.ActieveCompetitie + QStringLiteral("/Ronde-") + QString::number(st.ActCompRonde) +
                                       QStringLiteral("/Zitting-") + QString::number(st.ActCompZitting));
}

QString DatumTekst(const Staat& st) {
    const QDate d = modZitData::LeesZittingDatum(st.ZittingDatum);
    // The date part of tlm::PdfNaam, without its ".pdf".
    if (d.isValid()) return tlm::PdfNaam(d, QString(), QString()).chopped(4);
    // A date that cannot be read goes into the file names as it stands, trimmed.
    return st.ZittingDatum.trimmed();
}

QStringList MaakPDFs(Staat& st, QString& PDFsoort, PdfBronnen& bronnen) {
    QStringList gemaakt;
    const bool papier = st.PrintIpvPDF == 1;
    const bool win2pdf = st.Win2PDFaan == 1;
    const QString D = papier ? QString() : DatumTekst(st);
    const QString crlf = QStringLiteral("\r\n");
    bool afgebroken = false;
    QString uitvoerMap;

    // Tells the failure and sets the flag, but does not leave the loop: each caller must break
    // after it.
    auto fout = [&](const QString& reden) {
        st.meldingen().waarschuwing((papier ? QStringLiteral("Fout bij het printen.")
                                            : QStringLiteral("Fout bij het maken van PDF-bestanden.")) +
                                    (reden.isEmpty() ? QString() : crlf + reden));
        afgebroken = true;
    };

    for (char16_t s : kSoorten) {
        const QChar soort(s);
        if (afgebroken || !PDFsoort.contains(soort)) continue;
        const Soorttekst tekst = TekstVan(soort);
        // R counts only directly behind its kind: "ZRF" gives Z with ranking points and F without.
        const bool rank = PDFsoort.contains(QString(soort) + u'R');
        QString letters;
        QString zonderParen;
        const QStringList lijst = bronnen.lijnen(st, soort);
        // A group's one document goes by the group's name ("TopInt-AB") where a line's goes by
        // "lijn-" and its letter: its file, its title and the messages.
        const QString groep = bronnen.groepNaam(st, soort);
        // Cuts a text just before the line word, so that a group name can follow:
        // "_ZitUitslag_lijn-" becomes "_ZitUitslag_", and with the group "_ZitUitslag_TopInt-AB".
        // Case is ignored because perLijnVoor writes "Lijn" with a capital. A text without the
        // word is returned whole.
        const auto lijnLoos = [](const QString& t, const QString& lijn) {
            const qsizetype i = t.indexOf(lijn, 0, Qt::CaseInsensitive);
            return i < 0 ? t : t.left(i);
        };
        for (const QString& entry : lijst) {
            if (entry.isEmpty()) continue;
            const QString L = entry.left(1);
            const int lijn = L.front().unicode() - 64;
            // A line without pairs is not asked for a document; the summary names it separately.
            if (Geheel(st.LijnTabel.waarde(lijn, 3)) == 0) {
                zonderParen += L;
                continue;
            }
            auto doc = bronnen.document(st, soort, lijn, rank);
            if (!doc) {
                // A refused line is skipped and the run goes on. Its status is cleared because a 1
                // left at the end would tell the caller that the run had failed.
                if (soort == u'Z' && st.LeesStatus == 1) st.LeesStatus = 0;
                continue;
            }
            QString reden;
            if (papier) {
                if (!bronnen.print(*doc, &reden)) {
                    fout(reden);
                    break;
                }
            } else {
                const QString naam = D + (groep.isEmpty() ? tekst.naamdeel + L : lijnLoos(tekst.naamdeel, "lijn-") + groep) +
                                     QStringLiteral(".pdf");
                // Dropping "De PDF-" leaves a title such as "Zittinguitslag van Lijn B".
                const QString titel =
                    groep.isEmpty() ? tekst.perLijnVoor.mid(7) + L : lijnLoos(tekst.perLijnVoor.mid(7), "lijn ") + groep;
                const tlm::PdfOpties opties{.maakMap = true, .titel = titel};
                // The line's PDF at `pad`, counted as made; false, told, when it cannot be written.
                auto schrijf = [&](const QString& pad) {
                    if (!tlm::SchrijfPdf(pad, *doc, opties, &reden)) {
                        fout(reden);
                        return false;
                    }
                    gemaakt << pad;
                    return true;
                };
                if (win2pdf) {
                    const QString S = SessieMap(st, soort);
                    if (S.isEmpty()) {
                        fout(QStringLiteral("De naam van de zitting kan geen mapnaam zijn."));
                        break;
                    }
                    uitvoerMap = S + QStringLiteral("/USS/") + kZitPDFmapNaam;
                    if (!schrijf(uitvoerMap + u'/' + naam)) break;
                    // The second copy of a session result has no date in its name, so its path is
                    // the same in every run. Both paths are counted in gemaakt.
                    if (soort == u'Z' &&
                        !schrijf(st.PDFMap + QStringLiteral("/Rank0-") + (groep.isEmpty() ? L : groep) + QStringLiteral(".pdf")))
                        break;
                } else {
                    const QString pad = bronnen.kiesPdfNaam(st.PDFMap + u'/' + naam);
                    // An empty choice passes over this line only; its letter does not reach the
                    // summary.
                    if (pad.isEmpty()) continue;
                    if (!schrijf(pad)) break;
                    // The competition standing reports its lines once, at the end.
                    if (soort != u'E')
                        st.meldingen().informatie((groep.isEmpty() ? tekst.perLijnVoor + L
                                                                   : lijnLoos(tekst.perLijnVoor, "lijn ") + groep) +
                                                  tekst.perLijnNa);
                }
            }
            // Reached only after the document was printed or written, so letters holds what was
            // really made: "A", then "AB".
            letters += L;
            bronnen.voortgang(soort, letters);
        }
        if (afgebroken) break;
        // Asking for the Z documents moved UitvLijn along the lines; it ends on the first line of
        // the list.
        if (soort == u'Z' && !lijst.isEmpty()) st.UitvLijn = lijst.first().front().unicode() - 64;
        // "Gemaakt" only for what was made: a kind of which no line gave a document (each said why
        // when it was asked) is named as not made.
        QString samenvatting = letters.isEmpty()
                                   ? QStringLiteral("Niet gemaakt: ") + lijnLoos(tekst.samenvatting.mid(9), " voor lijn") +
                                         QStringLiteral(": van geen enkele lijn kon er een worden gemaakt.")
                               : groep.isEmpty() ? tekst.samenvatting + letters
                                                 : lijnLoos(tekst.samenvatting, "lijn: ") + groep;
        if (!zonderParen.isEmpty()) samenvatting += QStringLiteral("  (zonder paren: ") + zonderParen + u')';
        // A group's one document has said that it is ready: the summary would say it again.
        const bool gezegd = !groep.isEmpty() && !letters.isEmpty() && !papier && !win2pdf && soort != u'E';
        // With PDFauto 1 the summary is passed on for the log, even when the group's message was
        // already given.
        if (st.PDFauto == 1) modAlgemeen::SchrijfPDFlogOfMeld(st, samenvatting);
        else if (!gezegd) st.meldingen().informatie(samenvatting);
    }
    // Set after a failed run too. "0" holds no kind letter, so the caller must fill PDFsoort again
    // before the next run.
    PDFsoort = QStringLiteral("0");
    if (afgebroken) st.LeesStatus = 1;   // the caller does not report the run as done
    // uitvoerMap is the folder of the last document handled, and is empty when no document got
    // that far.
    if (!afgebroken && !papier && win2pdf && st.PDFauto == 0 && !uitvoerMap.isEmpty())
        st.meldingen().informatie(QStringLiteral("De PDF-bestanden zijn opgeslagen in de volgende map: ") + crlf + crlf +
                                  QDir::toNativeSeparators(uitvoerMap) + u'.');
    return gemaakt;
}

}  // namespace modPdfUitvoer
