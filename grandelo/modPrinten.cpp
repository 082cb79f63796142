#include "modPrinten.h"

#include "Tekst.h"

#include "Bestanden.h"
#include "Document.h"
#include "Lettertypen.h"
#include "Melding.h"
#include "Naampassing.h"
#include "PdfBestand.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modMaakUitvoer.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace modPrinten {

namespace {

const QColor kSlemRegelKleur(12, 12, 12);
// The widest the name column gets, in mm.
constexpr double kMaxNaamKolom = 100;

const std::vector<grandelo::KlassementRij>& PrintTabel(const grandelo::Staat& st) {
    return st.RangExEquo == 1 ? st.KlassementExEquo : st.Klassement;
}

int PrintKolommen(const grandelo::Staat& st) {
    int n = 3 + static_cast<int>(st.GroeperenAan == 1 ? st.GroepRegels.size() : st.ZitKolomLabels.size());
    for (const auto& r : st.Klassement) n = std::max(n, static_cast<int>(r.size()));
    return n;
}

void PrintPaginaKop(tlm::Tekenvlak& v, const grandelo::Staat& st, const PaginaIndeling& p, const QDate& datum) {
    v.vulRechthoek(p.links, p.boven + 10.7 - 0.4, p.bruikbaar(), 0.4, Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    v.tekst(p.links + 1, p.boven, QStringLiteral("Grandelo (per ") + grandelo::KorteDatum(datum) + u')');
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
    v.tekst(p.breedte - p.links - 1, p.boven + 2, tlm::BridgeclubNaam(st.ClubNaam), tlm::Uitlijning::Rechts);
}

void PrintKolomKoppen(tlm::Tekenvlak& v, const grandelo::Staat& st, const PaginaIndeling& p, double y1) {
    const double y = y1 - 4.5;
    const auto& X = p.KolomX;
    v.zetLettertype({QStringLiteral("Arial Narrow"), 10, true});
    v.tekstInKolom(p.links + X[1], X[2] - X[1], y, QStringLiteral("Rang"));
    v.tekst(p.links + X[2], y, QStringLiteral("Speler"));
    v.tekstInKolom(p.links + X[3], X[4] - X[3], y, QStringLiteral("Totaal"));
    QStringList titels;
    double dy = 0;
    if (st.GroeperenAan == 1) {
        for (const QString& g : st.GroepRegels) titels << g.left(std::max<qsizetype>(g.indexOf(u':'), 0));
    } else {
        titels = st.ZitKolomLabels;
        if (st.ZitKolomLabels.size() > 30) {
            v.zetLettertype({QStringLiteral("Arial Narrow"), 8, false});
            dy = 0.7;
        }
    }
    for (int s = 1; s <= titels.size(); ++s) {
        const size_t c = static_cast<size_t>(s + 3);
        if (c >= X.size()) break;
        if (s > p.KolommenPerPagina) {
            v.tekst(p.links + X[c], y + dy, QStringLiteral(">>"));
            break;
        }
        v.tekstInKolom(p.links + X[c], p.KolomBreedte, y + dy, titels[s - 1]);
    }
}

void PrintRegel(tlm::Tekenvlak& v, const grandelo::Staat& st, const PaginaIndeling& p, int r, double y, double offset) {
    const auto& X = p.KolomX;
    const double ty = y + offset;
    const auto& rij = PrintTabel(st)[static_cast<size_t>(r - 1)];
    // The columns the page has room for; the headings show ">>" for the rest.
    const int zichtbaar = 3 + p.KolommenPerPagina;
    for (int c = 1; c <= rij.size() && static_cast<size_t>(c) < X.size() && c <= zichtbaar; ++c) {
        QString cel = rij[c - 1];
        if (cel == u"0" || cel.isEmpty()) continue;
        if (c == 1) {
            v.zetLettertype({QStringLiteral("Arial Narrow"), 10, true});
            v.tekstInKolom(p.links + X[1], X[2] - X[1], ty, cel);
        } else if (c == 2) {
            v.zetLettertype({QStringLiteral("Arial Narrow"), 10, false});
            // A name beyond the widest column is drawn smaller, then cut with a mark.
            tlm::TekenPassend(v, p.links + X[2], X[3] - X[2] - 1.5, ty, cel);
        } else if (c == 3) {
            v.zetLettertype({QStringLiteral("Arial Narrow"), 10, true});
            v.tekstInKolom(p.links + X[3], X[4] - X[3], ty, cel);
        } else {
            v.zetLettertype({QStringLiteral("Arial Narrow"), 10, false});
            v.tekstInKolom(p.links + X[static_cast<size_t>(c)], p.KolomBreedte, ty, cel);
        }
    }
    v.zetKleur(kSlemRegelKleur);
    const auto streep = [&](double x) { v.lijn(p.links + x, y, p.links + x, y + p.rijHoogte); };
    for (double x : {X[1], X[2] - 1, X[3], X[4], X[3] + 0.3, X[4] + 0.3}) streep(x);
    const int laatste = std::min(static_cast<int>(X.size()) - 1, 4 + p.KolommenPerPagina);
    const int stap = st.GroeperenAan == 1 ? 1 : 5;
    for (int k = 4 + stap; k <= laatste; k += stap) streep(X[4] + (k - 4) * p.KolomBreedte);
    v.zetKleur(Qt::black);
}

}  // namespace

PaginaIndeling PaginaInstellen(const grandelo::Staat& st, int groepBreedte) {
    PaginaIndeling p;
    const int kolommen = PrintKolommen(st);
    p.KolomBreedte = st.GroeperenAan == 1 ? std::clamp(groepBreedte, 6, 25) : 6;
    // The name column is 31 mm, or as wide as the longest name needs (up to a bound that keeps
    // room for the session columns); only a name beyond that bound is cut.
    double naam = 31;
    const tlm::Lettertype naamLetter{QStringLiteral("Arial Narrow"), 10, false};
    for (const auto& rij : PrintTabel(st))
        if (rij.size() > 1) naam = std::max(naam, tlm::TekstBreedteMm(naamLetter, rij[1]) + 2);
    naam = std::min(naam, kMaxNaamKolom);
    const double vast = 11 + naam + 12;
    const float g = static_cast<float>(st.GroepRegels.size());
    p.Liggend = static_cast<float>(vast + p.links + p.rechts) + g * static_cast<float>(p.KolomBreedte) > 210.0f;
    p.breedte = p.Liggend ? 297 : 210;
    p.hoogte = p.Liggend ? 210 : 297;
    p.KolomX.assign(static_cast<size_t>(kolommen) + 2, 0.0);
    p.KolomX[1] = 0;
    p.KolomX[2] = 11;
    p.KolomX[3] = 11 + naam;
    p.KolomX[4] = vast;
    for (size_t c = 5; c < p.KolomX.size(); ++c) p.KolomX[c] = p.KolomX[c - 1] + p.KolomBreedte;
    p.KolommenPerPagina = static_cast<int>(std::floor((p.bruikbaar() - vast) / p.KolomBreedte + 0.001));
    return p;
}

void PrintKlassement(tlm::Tekenvlak& v, const grandelo::Staat& st, const PaginaIndeling& p, const QDate& datum) {
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    const double offset = (p.rijHoogte - v.tekstHoogte()) / 2;
    const int n = static_cast<int>(PrintTabel(st).size());
    float y = 0;
    for (int r = 1; r <= n; ++r) {
        if (y == 0) {
            PrintPaginaKop(v, st, p, datum);
            const float y1 = static_cast<float>(p.boven + p.kopBand);
            PrintKolomKoppen(v, st, p, y1);
            v.lijn(p.links, y1, p.links + p.bruikbaar(), y1);
            y = y1;
        }
        PrintRegel(v, st, p, r, y, offset);
        const float onder = y + static_cast<float>(p.rijHoogte);
        v.lijn(p.links, onder, p.links + p.bruikbaar(), onder);
        y = onder;
        if (static_cast<float>(p.hoogte - p.onder) < y) {
            v.nieuwePagina();
            y = 0;
        }
    }
}

std::unique_ptr<tlm::Document> KlassementDocument(const grandelo::Staat& st, int groepBreedte, const QDate& datum) {
    const PaginaIndeling p = PaginaInstellen(st, groepBreedte);
    const auto formaat = tlm::Paginaformaat::A4(p.Liggend ? tlm::Stand::Liggend : tlm::Stand::Staand);
    return std::make_unique<tlm::StroomDocument>(formaat, [&st, p, datum](tlm::Tekenvlak& v) {
        PrintKlassement(v, st, p, datum);
    });
}

bool MaakSlemsPdf(grandelo::Staat& st, int groepBreedte) {
    st.FoutVlag = 0;
    const auto mislukt = [&st](const QString& reden = QString()) {
        st.meldingen.informatie(
            QStringLiteral("Er is een fout opgetreden bij het maken van het PDF-bestand of er is afgebroken.") +
            (reden.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reden));
        st.FoutVlag = 1;
        return false;
    };
    QString pad;
    const QString map = st.PdfMap.isEmpty() ? tlm::PadIn(st.DataMap, QStringLiteral("TLMpdfs")) : st.PdfMap;
    if (st.Win2PdfKeuze != 0) {
        pad = tlm::PadIn(map, QStringLiteral("Grandelo.pdf"));
    } else {
        // The dialog opens in the PDF folder with the name proposed and only PDF files in view;
        // a folder that cannot be made is said when the file is written there.
        (void)tlm::MaakMap(map);
        pad = st.meldingen.kiesOpslaanBestandMetFilter(QStringLiteral("Opslaan als Grandelo.pdf"),
                                                       tlm::PadIn(map, QStringLiteral("Grandelo.pdf")),
                                                       QStringLiteral("PDF-bestanden (*.pdf)"));
        if (pad.isEmpty()) return mislukt();
        if (!pad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pad += QStringLiteral(".pdf");
    }
    const auto doc = KlassementDocument(st, groepBreedte, QDate::currentDate());
    QString fout;
    if (!tlm::SchrijfPdf(pad, *doc, {.maakMap = true, .titel = QStringLiteral("Grandelo")}, &fout)) return mislukt(fout);
    st.meldingen.informatie(QStringLiteral("Het PDF-bestand van het Grandelo is klaar.\r\n\r\nHet bevindt zich in de map '") +
                            QFileInfo(pad).absolutePath() + QStringLiteral("'."));
    return true;
}

}  // namespace modPrinten
