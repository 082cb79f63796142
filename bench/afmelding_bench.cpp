// The absence programs: 1,000 site notices repaired, read and sorted; the notice overview
// of 500 notices redrawn; the absence-list editor's board of 100 rows with 300 labels
// redrawn.
#include "BordTekening.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "OverzichtTekening.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAbsentor.h"
#include "modBord.h"
#include "modMeldingen.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The site's notice file: UTF-8 accents, LF line ends, a separator before each notice.
QByteArray AbMeldingen(int aantal, int dagen) {
    QByteArray b;
    for (int i = 0; i < aantal; ++i)
        b += QStringLiteral("-###-\n #zittingv=202612%1#zittingt=dinsdag-avond#verzonden=2026-12-01 %2#absentie=%3"
                            "#clubn=Democlub#idverz=%4#naverz=Ren\u00e9 Zo\u00ebt %4#idpart=%5#napart=G\u00e9rard"
                            "#idinval1=0#idinval3=0#nainval2=%6#nbbnr=0#invalkeus=ja\n")
                 .arg(i % dagen + 10)
                 .arg(i, 5, 10, QLatin1Char('0'))
                 .arg(i % 4)
                 .arg(100001 + i % 700)
                 .arg(100701 + i % 700)
                 .arg(i % 5 == 0 ? QStringLiteral("Buitenstaander") : QString())
                 .toUtf8();
    return b;
}

// 1,000 notices: line ends repaired, decoded, accents repaired, read, sorted (aim: 200 ms).
void BM_Meldingen1000Inlezen(benchmark::State& state) {
    const QByteArray bestand = AbMeldingen(1000, 8);
    for (auto _ : state) {
        afmelding::AfmeldGegevens g;
        const QString tekst = tlm::VanCp1252(afmelding::RegeleindenHerstellen(bestand));
        afmelding::LeesBestandSorteren(g, tekst, afmelding::DatumOptie::C, QDate(2026, 12, 1));
        afmelding::MaakDagenDim(g);
        for (int d = 1; d < g.DagenDim.size(); ++d) afmelding::DataNaarDimC(g, d, QString());
        benchmark::DoNotOptimize(g.lstA.size());
    }
}
BENCHMARK(BM_Meldingen1000Inlezen)->Unit(benchmark::kMillisecond);

// The overview of 500 notices over 5 dates: every date's tables filled, the rules applied and
// the blocks drawn on the screen page (aim, with the painting below: 300 ms).
afmelding::AfmeldGegevens AbOverzicht500() {
    afmelding::AfmeldGegevens g;
    afmelding::LeesBestandSorteren(g, tlm::VanCp1252(afmelding::RegeleindenHerstellen(AbMeldingen(500, 5))),
                                   afmelding::DatumOptie::C, QDate(2026, 12, 1));
    afmelding::MaakDagenDim(g);
    return g;
}

void BM_Overzicht500Tekenen(benchmark::State& state) {
    afmelding::AfmeldGegevens g = AbOverzicht500();
    const double hoogte = afmelding::OverzichtTekening::OverzichtHoogte(static_cast<int>(g.DagenDim.size()) - 1, 500);
    for (auto _ : state) {
        tlm::Opnamevlak opname(tlm::Paginaformaat{210, hoogte, {}});
        afmelding::OverzichtTekening::TekenScherm(opname, g, QString(), {QString()}, false, {QStringLiteral("Democlub"), false, 1.0},
                                                  [](const QString&) {});
        benchmark::DoNotOptimize(&opname);
    }
}
BENCHMARK(BM_Overzicht500Tekenen)->Unit(benchmark::kMillisecond);

// Painting the part of that page a window shows (200 x 150 mm at 96 dpi), as a repaint does.
void BM_Overzicht500Schilderen(benchmark::State& state) {
    afmelding::AfmeldGegevens g = AbOverzicht500();
    const double hoogte = afmelding::OverzichtTekening::OverzichtHoogte(static_cast<int>(g.DagenDim.size()) - 1, 500);
    tlm::Opnamevlak opname(tlm::Paginaformaat{210, hoogte, {}});
    afmelding::OverzichtTekening::TekenScherm(opname, g, QString(), {QString()}, false, {QStringLiteral("Democlub"), false, 1.0},
                                              [](const QString&) {});
    QImage beeld(static_cast<int>(200 * 3.78), static_cast<int>(150 * 3.78), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&beeld);
        p.setClipRect(beeld.rect());
        tlm::Schildervlak v(p, 3.78, 3.78, opname.formaatVanPagina(1));
        opname.speelAf(v, 1);
        benchmark::DoNotOptimize(beeld.bits());
    }
}
BENCHMARK(BM_Overzicht500Schilderen)->Unit(benchmark::kMillisecond);

// The editor's board (absence-address mode): 100 rows, 300 labels (aim: 50 ms).
void BM_EditorBord100Rijen(benchmark::State& state) {
    tlm::TestMeldingen meldingen;
    absentor::Staat st{meldingen};
    QTemporaryDir map;
    st.ProgrammaMap = map.path();
    absentor::modAbsentor::StartInstellingen(st);
    for (int i = 1; i <= 300; ++i)
        st.lstHulp << QStringLiteral("%1 #1#Gr%1-#a$Naam%2#n#%3 #1#Gr%1- #2#%4")
                          .arg(i % 9, 2, 10, QLatin1Char('0'))
                          .arg(i)
                          .arg(QStringLiteral("Voornaam Naam%1").arg(i).leftJustified(50))
                          .arg(100000 + i);
    afmelding::modBord::Maak_Naamlabels(st);
    st.BordTabel.maak(100);
    int label = 0;
    for (int r = 1; r <= 100; ++r) {
        st.BordTabel(r, 7) = QString::number(r);
        if (r % 14 == 0) continue;
        st.BordTabel(r, 1) = QChar(u'A' + r / 14) + QString::number(r % 14);
        st.BordTabel(r, 4) = QStringLiteral("+");
        for (int c : {3, 5}) st.BordTabel(r, c) = QStringLiteral("lbl") + QString::number(++label);
        if (r % 7 == 0) st.BordTabel(r, 6) = QStringLiteral(":afwezig");
    }
    // Half the players in the field, with the member groups' strips and initials beside them.
    st.LedenGroepenTabel.maak(8, 3);
    for (int g = 0; g <= 8; ++g) st.LedenGroepenTabel(g, 2) = QStringLiteral("33");
    afmelding::modBord::ToonDim(st);
    QImage veld(static_cast<int>(afmelding::BordTekening::BeschikbaarBreedte(st) * 4) + 1,
                static_cast<int>(afmelding::BordTekening::BeschikbaarHoogte(st) * 4) + 1, QImage::Format_RGB32);
    QImage bord(static_cast<int>(afmelding::BordTekening::BordBreedte(st) * 4) + 1,
                static_cast<int>(afmelding::BordTekening::BordHoogte(st) * 4) + 1, QImage::Format_RGB32);
    for (auto _ : state) {
        afmelding::modBord::ToonDim(st);
        afmelding::modBord::FoutControle(st);
        QPainter p(&bord);
        tlm::Schildervlak v(p, 4.0, 4.0);
        afmelding::BordTekening::TekenBord(v, st);
        QPainter q(&veld);
        tlm::Schildervlak w(q, 4.0, 4.0);
        afmelding::BordTekening::TekenBeschikbaar(w, st);
    }
}
BENCHMARK(BM_EditorBord100Rijen)->Unit(benchmark::kMillisecond);

}  // namespace
