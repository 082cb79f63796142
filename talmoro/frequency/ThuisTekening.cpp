#include "ThuisTekening.h"

#include "Document.h"
#include "FQSafdrukken.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Spellen.h"
#include "modFQSthuis.h"

#include <QDate>

#include <algorithm>

namespace ThuisTekening {

namespace {

constexpr double kThKolomX[9] = {0, 0, 11, 22, 30, 43, 56, 63, 70};
const char* const kThKoppen[8] = {"", "N-Z", "O-W", "Res", "N-Z", "O-W", "nz", "ow"};

// A text centred in the box (x, y, b, h), all already on the page.
void ThMidden(tlm::Tekenvlak& v, double x, double y, double b, double h, const QString& t) {
    v.tekst(x + (b - v.tekstBreedte(t)) / 2.0, y + (h - v.tekstHoogte()) / 2.0, t);
}

bool ThGekozen(const Opties& o, int b) {
    return o.GekozenSpelnummers.contains(u'-' + tlm::MetNullen(b, 2) + u'-');
}

void ThKaart(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int b, double X, double Y) {
    const double s = ind.schaal;
    auto px = [&](double x) { return X + x * s; };
    double top = Y;
    auto py = [&](double y) { return top + y * s; };
    if (o.spelverdelingen) {
        v.zetLijndikte(0.25);
        if (o.layout3x1) v.rechthoek(px(5), py(0), 60 * s, 55 * s);
        else v.rechthoek(px(0), py(0), 70 * s, 55 * s);
        v.zetLijndikte(0.1);
        // Deals exist for boards 0 to 36 only: a higher board gets an empty deal box.
        if (b <= st.SpelverdelingTabel.bovenRij()) {
            modFQSthuis::TekenWindroos(v, px(29), py(21.5) + 0.5, s);
            v.zetLettertype({QStringLiteral("Arial"), 10 * s});
            const QString gever = st.SpelverdelingTabel.waarde(b, 2);
            if (!gever.isEmpty()) v.tekst(px(7), py(2), gever);
            static const char* const kKleur[4] = {"S", "H", "R", "K"};
            struct Zit { int veld; int regel; double x; bool smal; };
            const Zit zitten[4] = {{4, 0, 29, false}, {9, 4, 43, true}, {14, 8, 29, false}, {19, 4, 7, true}};
            for (const Zit& z : zitten) {
                for (int k = 0; k < 4; ++k) {
                    const int r = z.regel + k;
                    QString& cel = st.SpelverdelingTabel(b, z.veld + k);
                    if (cel.isEmpty()) cel = QStringLiteral("-");
                    FQSafdrukken::PrintSymb(v, QLatin1String(kKleur[k]), px(z.x), py(3.2 + 4.2 * r), 12 * s, 2.2,
                                            10 * s);
                    const QString kaarten = modFQSthuis::VertaalKaartTekens(cel, o.engels);
                    v.zetLettertype({z.smal && kaarten.size() > 9 ? QStringLiteral("Arial Narrow")
                                                                  : QStringLiteral("Arial"),
                                     10 * s});
                    v.tekst(px(z.x + 3.6), py(2 + 4.2 * r), kaarten);
                }
            }
        }
        top += (ind.tussen + 55) * s;
    }
    // Frame.
    v.vulRechthoek(px(0), py(0), 70 * s, 19 * s, QColor(210, 210, 210));
    v.zetLijndikte(0.3);
    v.rechthoek(px(0), py(0), 70 * s, 7 * s);
    v.rechthoek(px(0), py(7), 70 * s, 6 * s);
    v.rechthoek(px(30), py(7), 26 * s, 6 * s);
    v.rechthoek(px(0), py(13), 70 * s, 6 * s);
    for (int k = 1; k <= 8; ++k) v.lijn(px(kThKolomX[k]), py(13), px(kThKolomX[k]), py(85));
    for (int k = 1; k <= 11; ++k) v.lijn(px(0), py(19 + 6 * k), px(70), py(19 + 6 * k));
    v.zetLijndikte(0.2);
    // Texts.
    v.zetLettertype({QStringLiteral("Arial"), 12 * s, true});
    ThMidden(v, px(0), py(0), 70 * s, 7 * s, QStringLiteral("SPEL ") + QString::number(b));
    v.zetLettertype({QStringLiteral("Arial"), 10 * s, true});
    ThMidden(v, px(0), py(7), 30 * s, 6 * s, QStringLiteral("Contract"));
    ThMidden(v, px(30), py(7), 26 * s, 6 * s, QStringLiteral("Score"));
    ThMidden(v, px(56), py(7), 14 * s, 6 * s, QStringLiteral("w.p."));
    for (int k = 1; k <= 7; ++k)
        ThMidden(v, px(kThKolomX[k]), py(13), (kThKolomX[k + 1] - kThKolomX[k]) * s, 6 * s,
                 QLatin1String(kThKoppen[k]));
    v.zetLettertype({QStringLiteral("Arial"), 9 * s});
    const auto punten = modFQSthuis::VerdeelPunten(
        modFQSthuis::VerzamelUitslagen(st, b, o.dblUitsluiten, o.redblUitsluiten));
    for (int k = 1; k <= 11; ++k)
        for (int l = 1; l <= 7; ++l) {
            const QString t = punten.waarde(k, l);
            if (!t.isEmpty())
                ThMidden(v, px(kThKolomX[l]), py(19 + 6 * (k - 1)), (kThKolomX[l + 1] - kThKolomX[l]) * s, 6 * s, t);
        }
    const QString lijn = st.cmbUitvLijn.value(st.UitvLijn - 1).left(2).trimmed();
    v.tekst(px(0), py(85), StempelDatum(st.ZittingDatum) + lijn);
}

}  // namespace

QString StempelDatum(const QString& datum) {
    for (const char* vorm : {"d-M-yyyy", "yyyy-M-d", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(datum.trimmed(), QLatin1String(vorm));
        if (d.isValid()) return d.toString(QStringLiteral("yyyyMMdd"));
    }
    return QString();
}

bool BereidVoor(Staat& st, int maxSpelnummer) {
    modAlgemeen::LeesContracten(st);
    if (st.LeesStatus != 0) return false;
    modAlgemeen::BepaalTopLijn(st, st.RekenLijn);
    for (int b = 1; b <= std::min(maxSpelnummer, st.ScoreTabel.bovenSpel()); ++b)
        mod1BerekenMPs::BerekenSpelLijn(st, st.RekenLijn, b);
    return true;
}

Indeling BepaalIndeling(Staat& st, const Opties& o) {
    Indeling ind;
    st.LeesStatus = 0;
    ind.schaal = o.layout3x1 ? 1.0 : 0.8;
    ind.tussen = o.layout3x1 ? 15.0 : 0.0;
    ind.perPagina = o.layout3x1 ? 3 : 4;
    ind.kaartHoogte = o.spelverdelingen ? 7 + ind.tussen + 55 + 12 + 66 : 85.0;
    ind.kaarten = o.alleSpellen ? o.MaxSpelnummer : static_cast<int>(o.GekozenSpelnummers.size() / 4);
    ind.aantalPaginas = ind.kaarten <= 0 ? 0 : (ind.kaarten - 1) / ind.perPagina + 1;
    if (!o.alleSpellen && o.txtSpelnr.trimmed().isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Geen spelnummer opgegeven!\r\n"));
        st.LeesStatus = 1;
        return ind;
    }
    ind.geldig = true;
    return ind;
}

void KaartOorsprong(const Indeling& ind, bool layout3x1, int p, double* x, double* y) {
    if (layout3x1) {
        *x = 297.0 * (2 * p - 1) / 6.0 - 35.0;
        *y = (210.0 - ind.kaartHoogte) / 2.0;
    } else {
        *x = (p == 1 || p == 3) ? 24.5 : 129.5;
        *y = (148.5 - 0.8 * ind.kaartHoogte) / 2.0 + (p >= 3 ? 148.5 : 0.0);
    }
}

void TekenPagina(tlm::Tekenvlak& v, Staat& st, const Opties& o, const Indeling& ind, int pagina) {
    if (!ind.geldig) return;
    int blad = 1, plaats = 0;
    for (int b = 1; b <= o.MaxSpelnummer; ++b) {
        if (!o.alleSpellen && !ThGekozen(o, b)) continue;
        if (++plaats > ind.perPagina) {
            ++blad;
            plaats = 1;
        }
        if (blad > pagina) break;
        if (blad < pagina) continue;
        double x = 0, y = 0;
        KaartOorsprong(ind, o.layout3x1, plaats, &x, &y);
        ThKaart(v, st, o, ind, b, x, y);
    }
}

std::unique_ptr<tlm::Document> MaakDocument(Staat& st, const Opties& o, const Indeling& ind) {
    const auto formaat = tlm::Paginaformaat::A4(o.layout3x1 ? tlm::Stand::Liggend : tlm::Stand::Staand);
    return std::make_unique<tlm::FunctieDocument>(
        ind.aantalPaginas, formaat, [&st, o, ind](tlm::Tekenvlak& v, int pagina) { TekenPagina(v, st, o, ind, pagina); });
}

double InvulRijHoogte(int rondes, int perRonde) { return 152.0 / ((perRonde + 1) * rondes); }

void TekenInvulformulier(tlm::Tekenvlak& v, int rondes, int perRonde) {
    static const double kRand[7] = {0, 13, 47, 59, 79, 95, 103};
    const double rij = InvulRijHoogte(rondes, perRonde);
    const int spellen = rondes * perRonde;
    for (int f = 0; f < 2; ++f) {
        const double L = 22.75 + 148.5 * f;
        v.zetLijndikte(0.2);
        v.rechthoek(L, 10, 103, 183);
        v.zetLettertype({QStringLiteral("Arial"), 14, true});
        v.tekstInKolom(L, 103, 10, QStringLiteral("Bridge Invulformulier"));
        v.zetLettertype({QStringLiteral("Arial"), 10});
        v.tekst(L + 1, 17, QStringLiteral("Paarnr of Spelernr:"));
        v.tekst(L + 1, 21.5, QStringLiteral("Speler(s):"));
        v.lijn(L, 27, L + 103, 27);
        for (int k = 0; k < 4; ++k) v.rechthoek(L + kRand[k], 27, kRand[k + 1] - kRand[k], 8);
        struct Kop { int kolom; const char* tekst; double punten; double y; };
        const Kop koppen[] = {{0, "Spelnr", 10, 30.7}, {1, "Contract en Ri", 10, 27}, {1, "(bijv: 3SA NZ)", 8, 31},
                              {2, "Res", 10, 30.7},    {3, "Punten w.p.", 10, 27},   {3, "volgens tabel", 8, 31}};
        for (const Kop& k : koppen) {
            v.zetLettertype({QStringLiteral("Arial"), k.punten});
            v.tekstInKolom(L + kRand[k.kolom], kRand[k.kolom + 1] - kRand[k.kolom], k.y, QLatin1String(k.tekst));
        }
        // The rows: per round its boards and a table total.
        double y = 35;
        int spel = 0;
        for (int r = 0; r < rondes; ++r) {
            for (int b = 0; b < perRonde; ++b) {
                ++spel;
                for (int k = 0; k < 4; ++k) v.rechthoek(L + kRand[k], y, kRand[k + 1] - kRand[k], rij);
                v.zetLettertype({QStringLiteral("Arial"), spellen <= 28 ? 10.0 : 8.0});
                v.tekst(L + (13 - v.tekstBreedte(QString::number(spel))) / 2.0, v.midden(y, rij), QString::number(spel));
                y += rij;
            }
            v.rechthoek(L + 79, y, 16, rij);
            v.zetLettertype({QStringLiteral("Arial"), 8});
            v.tekst(L + 79 - 1, v.midden(y, rij), QStringLiteral("Totaal voor deze tafel:"), tlm::Uitlijning::Rechts);
            v.tekst(L + 95 + 1, v.midden(y, rij), QStringLiteral("w.p."));
            y += rij;
        }
        v.lijn(L, 187, L + 103, 187);
        v.zetLettertype({QStringLiteral("Arial"), 12});
        v.tekst(L + 79 - 1.5, v.midden(187, 6), QStringLiteral("Eindtotaal:"), tlm::Uitlijning::Rechts);
        v.rechthoek(L + 79, 187, 24, 6);
    }
    v.lijn(148.5, 0, 148.5, 10);
    v.lijn(148.5, 210, 148.5, 200);
}

}  // namespace ThuisTekening
