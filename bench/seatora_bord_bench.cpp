// The seating board of a large club: name labels for 2,000 members, the redraw of a board
// of 300 rows with 2,000 labels, a print of three pages, and 2,000 internet notices read,
// sorted and put into their per-date tables.
#include "BordTekening.h"
#include "Document.h"
#include "Melding.h"
#include "PdfBestand.h"
#include "Processen.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modMeldingen.h"
#include "modPrScherm.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

struct GrootBord {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    seatora::Staat st{omgeving};
    explicit GrootBord(int rijen = 300) {
        seatora::modAlgemeen::StartInstellingen(st);
        for (int i = 1; i <= 2000; ++i)
            st.lstHulp << QStringLiteral("%1 #1#Gr%1-#a$Naam%2#n#%3 #1#Gr%1- #2#%4")
                              .arg(i % 9, 2, 10, QLatin1Char('0'))
                              .arg(i)
                              .arg(QStringLiteral("Voornaam Naam%1").arg(i).leftJustified(50))
                              .arg(100000 + i);
        seatora::modBord::Maak_Naamlabels(st);
        st.BordTabel.maak(rijen);
        int label = 0;
        for (int r = 1; r <= rijen; ++r) {
            if (r % 25 == 0) continue;  // a blank row after each line of 24 pairs
            st.BordTabel(r, 1) = QChar(u'A' + r / 25) + QString::number(r % 25);
            st.BordTabel(r, 4) = QStringLiteral("+");
            for (int c : {3, 5}) st.BordTabel(r, c) = QStringLiteral("lbl") + QString::number(++label);
        }
        for (int r = 1; r <= rijen; ++r) st.BordTabel(r, 7) = QString::number(r);
        seatora::modBord::ToonDim(st);
        seatora::modBord::FoutControle(st);
    }
};

// Name labels for 2,000 members (aim: under 0.5 s).
void BM_Naamlabels2000(benchmark::State& state) {
    GrootBord b;
    for (auto _ : state) {
        seatora::modBord::Maak_Naamlabels(b.st);
        seatora::modBord::ToonDim(b.st);
        benchmark::DoNotOptimize(b.st.lblN.size());
    }
}
BENCHMARK(BM_Naamlabels2000)->Unit(benchmark::kMillisecond);

// The whole board of 300 rows and the list of available players, 2,000 labels (aim: under
// 100 ms).
void BM_Tekenen300Rijen2000Labels(benchmark::State& state) {
    GrootBord b;
    QImage bord(static_cast<int>(seatora::BordTekening::BordBreedte(b.st) * 4) + 1,
                static_cast<int>(seatora::BordTekening::BordHoogte(b.st) * 4) + 1, QImage::Format_RGB32);
    QImage lijst(static_cast<int>(seatora::BordTekening::BeschikbaarBreedte(b.st) * 4) + 1, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        {
            QPainter p(&bord);
            tlm::Schildervlak v(p, 4.0, 4.0);
            seatora::BordTekening::TekenBord(v, b.st);
        }
        QPainter p(&lijst);
        tlm::Schildervlak v(p, 4.0, 4.0);
        seatora::BordTekening::TekenBeschikbaar(v, b.st);
    }
}
BENCHMARK(BM_Tekenen300Rijen2000Labels)->Unit(benchmark::kMillisecond);

// A print of three pages (130 rows: 61, 61 and 8) to PDF (aim: under 2 s).
void BM_Print3Bladen(benchmark::State& state) {
    GrootBord b(130);
    for (auto _ : state) {
        auto doc = seatora::modPrScherm::PrintDocument(b.st);
        const QByteArray pdf = tlm::MaakPdf(*doc);
        benchmark::DoNotOptimize(pdf.size());
        state.counters["bladen"] = doc->aantalPaginas();
    }
}
BENCHMARK(BM_Print3Bladen)->Unit(benchmark::kMillisecond);

// 2,000 notice lines over 20 dates: read, sorted, dates counted and every date's tables
// filled with the blocking rules (aim: under 1 s).
void BM_Meldingen2000(benchmark::State& state) {
    QString bestand;
    for (int i = 0; i < 2000; ++i)
        bestand += QStringLiteral(" #zittingv=202612%1#zittingt=dinsdag-avond#verzonden=2026-12-01 %2#absentie=%3"
                                  "#idverz=%4#naverz=Ren\u00C3\u00A9 %4#idpart=%5#napart=Partner#idinval1=0#idinval3=0"
                                  "#nainval2=#invalkeus=ja\r\n")
                       .arg(i % 20 + 10)
                       .arg(i, 5, 10, QLatin1Char('0'))
                       .arg(i % 4)
                       .arg(100001 + i % 700)
                       .arg(100701 + i % 700);
    for (auto _ : state) {
        afmelding::AfmeldGegevens g;
        afmelding::LeesBestandSorteren(g, bestand, afmelding::DatumOptie::C, QDate(2026, 12, 1));
        afmelding::MaakDagenDim(g);
        for (int d = 1; d < g.DagenDim.size(); ++d) {
            afmelding::DataNaarDimC(g, d, QString());
            afmelding::Uitsluitingen_Bepalen(g.AfmeldDimC);
            afmelding::Uitsl_Speler_Bepalen(g.AfmeldDimC);
        }
        benchmark::DoNotOptimize(g.AfmeldDimC.bovenRij());
    }
}
BENCHMARK(BM_Meldingen2000)->Unit(benchmark::kMillisecond);

}  // namespace
