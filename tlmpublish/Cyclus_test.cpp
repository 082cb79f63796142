/*
 * Runs the cycle against a fake display on a simulated clock, so that no test really waits. Scherm
 * stands in for the environment and logs pages, scrolls and marker steps; its loop moves the clock
 * to each time that tik returns. The tests then compare the logged texts and times, which follow
 * from the default choices unless a test sets others.
 */
#include "Cyclus.h"

#include "Staat.h"

#include <gtest/gtest.h>

#include <QStringList>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace cyclus_test {

namespace {

// A display of `hoogtes.size()` pages; records what the cycle does and when.
struct Scherm : tlmpublish::CyclusOmgeving {
    std::vector<double> hoogtes;
    std::vector<bool> over;
    double viewport = 100;
    double top = 0;
    int huidig = 0;
    tlmpublish::Keuzes k;
    QStringList log;
    qint64 nu = 0;

    int aantalPaginas() override { return static_cast<int>(hoogtes.size()); }
    // Pages beyond the end of `over` are not skipped, so a test that skips nothing can leave it
    // empty.
    bool overslaan(int p) override { return p <= static_cast<int>(over.size()) && over[static_cast<size_t>(p - 1)]; }
    void toonPagina(int p) override {
        huidig = p;
        // A new page starts unscrolled; the cycle reads this top to decide whether the end is in
        // view.
        top = 0;
        log << QStringLiteral("pagina %1 @%2").arg(p).arg(nu);
    }
    // Valid only after toonPagina has set `huidig`; the cycle asks for the height in its scroll
    // phase, which comes after the drawing.
    double paginaHoogte() override { return hoogtes[static_cast<size_t>(huidig - 1)]; }
    double viewportHoogte() override { return viewport; }
    double paginaTop() override { return top; }
    void zetPaginaTop(double t) override {
        top = t;
        log << QStringLiteral("scroll %1").arg(t);
    }
    void zetMarker(int stap, int) override { log << QStringLiteral("marker %1 @%2").arg(stap).arg(nu); }
    const tlmpublish::Keuzes& keuzes() override { return k; }

    // Runs the cycle until `tot`, calling tik at the times it asks for.
    void loop(tlmpublish::Cyclus& c, qint64 tot) {
        qint64 volgende = c.tik(nu);
        while (volgende >= 0 && volgende <= tot) {
            nu = volgende;
            volgende = c.tik(nu);
        }
        // The clock ends at `tot` even when the next call is due later, so a following loop goes
        // on from there.
        nu = tot;
    }
};

}  // namespace

TEST(Cyclus, DefaultsGiveThreePlusThreePointThreePlusThreeSeconds) {
    Scherm s;
    s.hoogtes = {50, 50};
    tlmpublish::Cyclus c(s);
    c.start(0);
    // The begin pause ends at 3000, eleven marker steps of 300 ms last until 6300, and the end
    // pause until 9300.
    s.loop(c, 9300);
    EXPECT_EQ(s.log.filter("pagina"), (QStringList{"pagina 1 @0", "pagina 2 @9300"}));
    EXPECT_EQ(s.log.filter("marker").front(), "marker 0 @3300");
    EXPECT_EQ(s.log.filter("marker").back(), "marker 10 @6300");
    EXPECT_EQ(s.log.filter("marker").size(), 11);
    EXPECT_TRUE(s.log.filter("scroll").isEmpty());
}

TEST(Cyclus, ScrollsUntilTheEndIsInView) {
    Scherm s;
    s.hoogtes = {120};
    s.k.schaal = 3;      // 1.0
    s.k.scroll = 2;      // 4 mm
    s.k.scrollSec = 0;   // every second
    tlmpublish::Cyclus c(s);
    c.start(0);
    // At top -24 the view reaches 24 + 100 - 5 = 119 of 120 mm, so a seventh step to -28 is
    // needed. The run stops 1 ms before the end pause is over.
    s.loop(c, 6300 + 7000 + 3000 - 1);
    EXPECT_EQ(s.log.filter("scroll").size(), 7);
    EXPECT_EQ(s.log.filter("scroll").back(), "scroll -28");
    s.loop(c, 6300 + 7000 + 3000);
    EXPECT_EQ(s.log.filter("pagina").back(), "pagina 1 @16300");   // next pass
}

TEST(Cyclus, SkippedLineHasNoPause) {
    Scherm s;
    s.hoogtes = {50, 50, 50};
    s.over = {false, true, false};
    tlmpublish::Cyclus c(s);
    c.start(0);
    s.loop(c, 9300);
    EXPECT_EQ(s.log.filter("pagina"), (QStringList{"pagina 1 @0", "pagina 3 @9300"}));
}

TEST(Cyclus, StopEndsAtTheNextTickAndStartBeginsAtTheFirstLine) {
    Scherm s;
    s.hoogtes = {50, 50};
    tlmpublish::Cyclus c(s);
    c.start(0);
    s.loop(c, 10000);
    EXPECT_EQ(c.pagina(), 2);
    c.stop();
    EXPECT_EQ(c.tik(10001), -1);
    const qsizetype voor = s.log.size();
    c.start(11000);
    // The log takes its times from the display's own clock, which must therefore follow the
    // restart by hand.
    s.nu = 11000;
    c.tik(11000);
    EXPECT_EQ(s.log.size(), voor + 1);
    EXPECT_EQ(s.log.back(), "pagina 1 @11000");
}

TEST(Cyclus, ChangedPauseTakesEffectAtItsNextUse) {
    Scherm s;
    s.hoogtes = {50};
    tlmpublish::Cyclus c(s);
    c.start(0);
    s.loop(c, 1000);
    // The end pause is read when it begins, at 6300, so a change made at 1000 is in time and the
    // page returns at 7300.
    s.k.pauze2 = 0;   // 1 s end pause from now on
    s.loop(c, 7300);
    EXPECT_EQ(s.log.filter("pagina").back(), "pagina 1 @7300");
}

}  // namespace cyclus_test
