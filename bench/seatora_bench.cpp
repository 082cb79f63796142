// The seating board: rebuild from label positions, the check and the redraw of 26 lines
// of 28 rows with 1,000 name labels.
#include "BordTekening.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Processen.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modZoek.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Times the seating board: rebuilding and checking it, painting it whole or in part, and searching
// names. Bord makes the starting position, with name labels spread over the rows of 26 lines, and
// each benchmark builds its own, so changes to the board do not reach another benchmark.
// Bijwerken_RE brings the model up to date; BordTekening then paints from that same Staat onto an
// image in memory, so painting has to follow it.
struct Bord {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    seatora::Staat st{omgeving};
    Bord() {
        seatora::modAlgemeen::StartInstellingen(st);
        // The name is padded to 50 characters and the marked fields follow it: for label 1 these
        // are " #1#Gr01- #2#100001 #3#1".
        for (int i = 1; i <= 1000; ++i)
            st.lblN.push_back(seatora::Naamlabel{QStringLiteral("Speler %1").arg(i).leftJustified(50) +
                                                 QStringLiteral(" #1#Gr01- #2#%1 #3#%2").arg(100000 + i).arg(i)});
        seatora::modBord::LabelsTerugNaarP2(st);
        // 28 rows and one separator row per line, 754 in all. Row p of line l is at l * 29 + p, so
        // B1 is row 30.
        st.BordTabel.maak(26 * 29);
        int r = 0, label = 0;
        for (int l = 0; l < 26; ++l) {
            for (int p = 1; p <= 28; ++p) {
                ++r;
                st.BordTabel(r, 1) = QChar(u'A' + l) + QString::number(p);
                st.BordTabel(r, 4) = QStringLiteral("+");
                // Two labels per row: A1 gets lbl1 and lbl2. A line takes 56, so 17 lines use 952
                // and the last 48 fill R1 to R24; the rows after that get no label.
                for (int c : {3, 5})
                    if (label < 1000) st.BordTabel(r, c) = QStringLiteral("lbl") + QString::number(++label);
            }
            // Passes over the separator row, which gets no name or labels.
            ++r;
        }
        // Column 7 holds the row's own number, for the separator rows too.
        for (int i = 1; i <= st.BordTabel.N(); ++i) st.BordTabel(i, 7) = QString::number(i);
        seatora::modBord::ToonDim(st);
    }
};

void BM_BordHerbouwEnControle(benchmark::State& state) {
    Bord b;
    for (auto _ : state) {
        seatora::modBord::Bijwerken_RE(b.st);  // rebuild, redraw model, check
        benchmark::DoNotOptimize(b.st.FoutGezien);
    }
}
BENCHMARK(BM_BordHerbouwEnControle)->Unit(benchmark::kMillisecond);

void BM_BordTekenen(benchmark::State& state) {
    Bord b;
    // Done once here, so the loop times the painting alone.
    seatora::modBord::FoutControle(b.st);
    // The factor 4 is the scale given to Schildervlak below and has to change with it. The cast
    // drops the fraction and the + 1 makes up for it: 401.2 becomes 402 pixels.
    QImage beeld(static_cast<int>(seatora::BordTekening::BordBreedte(b.st) * 4) + 1,
                 static_cast<int>(seatora::BordTekening::BordHoogte(b.st) * 4) + 1, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&beeld);
        tlm::Schildervlak v(p, 4.0, 4.0);
        seatora::BordTekening::TekenBord(v, b.st);
    }
}
BENCHMARK(BM_BordTekenen)->Unit(benchmark::kMillisecond);

void BM_HerbouwControleTekenen(benchmark::State& state) {
    Bord b;
    QImage beeld(static_cast<int>(seatora::BordTekening::BordBreedte(b.st) * 4) + 1,
                 static_cast<int>(seatora::BordTekening::BordHoogte(b.st) * 4) + 1, QImage::Format_RGB32);
    for (auto _ : state) {
        seatora::modBord::Bijwerken_RE(b.st);
        QPainter p(&beeld);
        tlm::Schildervlak v(p, 4.0, 4.0);
        seatora::BordTekening::TekenBord(v, b.st);
    }
}
BENCHMARK(BM_HerbouwControleTekenen)->Unit(benchmark::kMillisecond);

// What the window does after a change: rebuild, check and paint the rows it shows
// (a view of 50 rows).
void BM_HerbouwControleTekenenZichtbaar(benchmark::State& state) {
    Bord b;
    QImage beeld(static_cast<int>(seatora::BordTekening::BordBreedte(b.st) * 4) + 1,
                 static_cast<int>(50 * b.st.RegelHoogte * 4) + 1, QImage::Format_RGB32);
    for (auto _ : state) {
        seatora::modBord::Bijwerken_RE(b.st);
        QPainter p(&beeld);
        // Moves the drawing up by 300 rows, so that the rows from 301 on fall within an image 50
        // rows high. The painter works in pixels, hence the factor 4 here as well. The shift, the
        // image height and the range 301 to 350 belong together.
        p.translate(0, -300 * b.st.RegelHoogte * 4);
        tlm::Schildervlak v(p, 4.0, 4.0);
        seatora::BordTekening::TekenBord(v, b.st, 301, 350);
    }
}
BENCHMARK(BM_HerbouwControleTekenenZichtbaar)->Unit(benchmark::kMillisecond);

// One keystroke of the name search: find among 1,000 labels and paint the list of
// available players.
void BM_ZoekToets(benchmark::State& state) {
    Bord b;
    // 7919 and 1000 have no common factor, so each number from 0 to 999 occurs once, in scattered
    // order: the first names are Naam919 and Naam838.
    for (int i = 1; i <= 1000; ++i)
        b.st.lstHulp << QStringLiteral("00 #1#Gr01-#a$%1#n#Piet %1").arg(QStringLiteral("Naam%1").arg(i * 7919 % 1000));
    seatora::modBord::LabelsTerugNaarP2(b.st);
    // Takes every second label off the board, so that the list of available players has something
    // to paint. It follows LabelsTerugNaarP2, so that call cannot change these flags afterwards.
    for (size_t i = 1; i < b.st.lblN.size(); i += 2) b.st.lblN[i].opBord = false;
    QImage beeld(static_cast<int>(seatora::BordTekening::BeschikbaarBreedte(b.st) * 4) + 1, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        benchmark::DoNotOptimize(seatora::modZoek::ZoekNamen(b.st, QStringLiteral("naam1")));
        QPainter p(&beeld);
        tlm::Schildervlak v(p, 4.0, 4.0);
        seatora::BordTekening::TekenBeschikbaar(v, b.st);
    }
}
BENCHMARK(BM_ZoekToets)->Unit(benchmark::kMillisecond);

}  // namespace
