// A frequency-sheet page of a backup session: a line of 30 boards at 14 tables, every
// result with names, six boards a page with deals.
#include "Opzet.h"
#include "BwsBestand.h"
#include "Frequentiestaten.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "modLeesNBBzittingen.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString BenchSessie() {
    // Each table is a header, its name in brackets and its columns, followed by one row per line.
    // The fields of a row must keep the order of the header.
    QString t = "[lijnen] id|letter|ronden|spellenperronde|totaalspelleninzitting|Combitafel|omschrijving|topmp\n"
                "1|A|15|2|30|0|Lijn A|26\n"
                "[overzichtspellen] lijn|spelnummer|topmp|topmpti|spellabel\n";
    for (int s = 1; s <= 30; ++s) t += QString("1|%1|26|26|%1\n").arg(s);
    t += "[paren] lijn|paarnummer|idspeler1|idspeler2\n";
    // Pair p gets players 2p - 1 and 2p, so the 28 pairs use the numbers 1 to 56, the same range
    // as the member list written below.
    for (int p = 1; p <= 28; ++p) t += QString("1|%1|%2|%3\n").arg(p).arg(2 * p - 1).arg(2 * p);
    t += "[SpelTabel] lijn|spel|richting|paar|tegenpaar|contract|resultaat|leider|uitkomst|score|mp|MPtopintegraal|"
         "geenpaar|nietgespeeld\n";
    for (int s = 1; s <= 30; ++s)
        for (int tafel = 1; tafel <= 14; ++tafel) {
            // The two rows of a table mirror each other, and their matchpoints add up to the top
            // of 26. At table 3 pair 3 scores 430 for 4 points, and pair 17 scores -430 for 28 - 6
            // = 22.
            t += QString("1|%1|NZ|%2|%3|4H|=|N|S5|%4|%5|%5|0|0\n").arg(s).arg(tafel).arg(tafel + 14).arg(400 + tafel * 10).arg(tafel * 2 - 2);
            t += QString("1|%1|OW|%2|%3|-||||%4|%5|%5|0|0\n").arg(s).arg(tafel + 14).arg(tafel).arg(-(400 + tafel * 10)).arg(28 - tafel * 2);
        }
    t += "[spelverdeling] lijn|spel|noordschoppen|noordharten|noordruiten|noordklaver|oostschoppen|oostharten|oostruiten|"
         "oostklaver|zuidschoppen|zuidharten|zuidruiten|zuidklaver|westschoppen|westharten|westruiten|westklaver\n";
    for (int s = 1; s <= 30; ++s) t += QString("1|%1|AKQ|-|JT9|8765432|JT9|AKQ|8765|-|8765|JT9|AKQ|J|432|8765432|432|AKQT9\n").arg(s);
    return t;
}

void BM_FrequentiestaatPagina(benchmark::State& state) {
    QTemporaryDir d;
    tlm::TestMeldingen m;
    vestrel::Staat st;
    // st keeps only a pointer, so m is declared before it and outlives it.
    st.meldingen = &m;
    st.ZittingBestand = d.path() + "/S.ses";
    st.LedenBestand = d.path() + "/Members.mdb";
    st.IndexBestand = d.path() + "/Index.dat";
    benchopzet::Moet(platform::MaakSqliteBestand(st.ZittingBestand, BenchSessie()));
    QString leden = "[leden] id|voornaam|tussenvoegsel|achternaam\n";
    for (int i = 1; i <= 56; ++i) leden += QString("%1|Voornaam%1|van der|Achternaam%1\n").arg(i);
    benchopzet::Moet(platform::MaakSqliteBestand(st.LedenBestand, leden));
    // The index gets its table but no rows.
    benchopzet::Moet(platform::MaakSqliteBestand(st.IndexBestand, "[zittingen] ID|filenaam\n"));
    st.LijnLijst << "A                   1         30";
    // The line is chosen by hand here; its id and its 30 boards must agree with the [lijnen] row
    // of BenchSessie.
    st.LijnId = 1;
    st.TotaalSpellen = 30;
    modLeesNBBzittingen::LeesLeden(st);
    // The session is opened before its deals are read, and a failure to open stops here instead of
    // timing an empty page.
    benchopzet::Moet(modLeesNBBzittingen::OpenZittingDB(st));
    modLeesNBBzittingen::LeesSpelverdelingen(st);
    const frequentiestaten::Opties o{true, QString(), true};
    const auto ind = frequentiestaten::LayoutData_Toekennen(st, o);
    for (auto _ : state) {
        // A new recording surface for each pass keeps the drawing of earlier passes out of the
        // count. Loading and layout are done once, above, and are not timed.
        tlm::Opnamevlak v;
        frequentiestaten::TekenPagina(v, st, o, ind, 1);
        benchmark::DoNotOptimize(v.opdrachten().size());
    }
}
BENCHMARK(BM_FrequentiestaatPagina)->Unit(benchmark::kMillisecond);

}  // namespace
