// The slam ranking: collecting the slams of 100 sessions of a club of 2,000 members, and
// importing 50 federation team-session files.
#include "Opzet.h"
#include "BwsBestand.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modKlassement.h"
#include "modNBB4leesBWS.h"
#include "modTLM.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// QFile does not make folders, so the parent path is created first. The text goes out as
// Windows-1252 bytes and replaces what an existing file held.
void SchrijfBench(const QString& pad, const QString& tekst) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(tlm::CodeerCp1252(tekst).bytes().value());
}

// A club of 2,000 members (key 1..2000, two groups, federation numbers 5000000 + key) with
// 100 loose sessions of 2 lines of 20 pairs, 24 boards a table, about one slam in ten.
struct BenchClub {
    // Everything is written below this folder, which is removed when the club is destroyed. Both
    // benchmarks hold their club in a static, so the files stay until the program ends.
    QTemporaryDir dir;
    QStringList regels;
    BenchClub() {
        const QString map = dir.path();
        SchrijfBench(map + "/Mappen.ini", "TLMmap=.\r\nZITmap=Zittingen\r\nCOMMAP=Comps\r\nSpeMap=TLMspelers\r\n"
                                          "WINMAP=Docs\r\nNBBSLMAP=Slems\r\nDFIMPG=Gr05-\r\n");
        QString leden = "HKEY=2000\r\n";
        // Odd keys fall in Gr01- and even keys in Gr05-. Key 7 gives "7,7,Gr01-,Voor7,,Achter7",
        // then M, and 5000007 as the last field.
        for (int k = 1; k <= 2000; ++k)
            leden += QString("%1,%1,%2,Voor%1,,Achter%1,,,,,,,M,,,,,%3\r\n").arg(k).arg(k % 2 ? "Gr01-" : "Gr05-").arg(5000000 + k);
        SchrijfBench(map + "/TLMspelers/TLMspelers.txt", leden);
        for (int z = 1; z <= 100; ++z) {
            // The number is padded to three digits, as in "Zitting 007". The session line added to
            // regels below must carry the same name as this folder.
            const QString zmap = map + QString("/Zittingen/Zitting %1").arg(z, 3, 10, QChar('0'));
            SchrijfBench(zmap + "/Zitdata.txt", QString("\"Z%1\"\r\n\"Z%1\"\r\n\"2026-01-01\"\r\n").arg(z));
            QString spelers;
            for (int l = 0; l < 2; ++l)
                for (int p = 1; p <= 20; ++p) {
                    // Each line takes 40 consecutive keys, so nobody plays twice in a session: in
                    // session 1, line A has 40 to 79 and line B 80 to 119. The modulo before
                    // adding 1 keeps keys within 1 to 2000.
                    const int a = 1 + (z * 37 + l * 40 + 2 * p) % 2000, b = 1 + (z * 37 + l * 40 + 2 * p + 1) % 2000;
                    spelers += QString("%1%2 %3 - %4\r\n").arg(QChar('A' + l)).arg(p, 2, 10, QChar('0')).arg(a).arg(b);
                }
            SchrijfBench(zmap + "/Spelers.txt", spelers);
            QString ctr;
            // The key runs on over both lines and all tables, from 1 to 480 in each session.
            int sleutel = 0;
            for (int l = 1; l <= 2; ++l)
                for (int t = 1; t <= 10; ++t)
                    for (int s = 0; s < 24; ++s) {
                        ++sleutel;
                        // As 7 and 10 share no factor, exactly 48 of the 480 keys are slams, and z
                        // shifts which ones. In session 1 key 7 gives 49 + 1 = 50, a slam at level
                        // 6; key 27 gives 190, and being divisible by 3 it gets level 7.
                        const bool slem = (sleutel * 7 + z) % 10 == 0;
                        // Table t seats pairs t and t + 10, so ten tables hold the 20 pairs. The
                        // slam keys of one session share their last digit, so its slams all have
                        // "-1" when z is a multiple of 5 and all have "C" otherwise.
                        ctr += QString("\"%1\",\"%2\",\"%3\",\"1\",\"%4\",\"%5\",\"%6\",\"%7\",\"%8\",\"S\",\"\",\"%9\",\"\"\r\n")
                                   .arg(sleutel).arg(l).arg(t).arg(t).arg(t + 10).arg(s + 1)
                                   .arg(sleutel % 2 ? "N" : "O").arg(slem ? (sleutel % 3 ? "6" : "7") : "4")
                                   .arg(sleutel % 5 ? "C" : "-1");
                    }
            SchrijfBench(zmap + "/HandCtr.txt", ctr);
            regels << modTLM::ZittingRegel(z, "2026-01-01", QString("Zitting %1").arg(z, 3, 10, QChar('0')));
        }
    }
};

void BM_SlemsOphalen(benchmark::State& state) {
    // The library may call this function several times to settle the number of iterations. The
    // static builds the 100 sessions once, outside the timed loop.
    static BenchClub club;
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    st.ProgrammaMap = club.dir.path();
    benchopzet::Moet(modTLM::LeesMappenIni(st));
    modTLM::LeesSpelerHoofdbestand(st);
    st.GRSTRING = "#Gr01-##Gr05-#";
    st.CMB6 = 1;
    st.CMB7 = 3;
    st.CMB6D = 1;
    st.CMB7D = 2;
    for (auto _ : state) {
        // Each pass runs the whole chain again, from the session lines through the slams to the
        // ranking.
        modTLM::ZfilesNaarDim(st, club.regels);
        modTLM::HaalSlems(st);
        modKlassement::Rangschik(st);
        benchmark::DoNotOptimize(st.Klassement.size());
    }
    state.counters["spelers"] = static_cast<double>(st.Klassement.size());
}
BENCHMARK(BM_SlemsOphalen)->Unit(benchmark::kMillisecond);

void BM_BwsImport(benchmark::State& state) {
    static BenchClub club;
    // The club is static, so files written in the first call are still there in later ones. The
    // flag keeps them from being made again.
    static bool gemaakt = false;
    // Docs is the folder that WINMAP names in the club's Mappen.ini.
    const QString bws = club.dir.path() + "/Docs/NBB-Rekenprogramma/BWSData";
    if (!gemaakt) {
        QDir().mkpath(bws);
        for (int f = 1; f <= 50; ++f) {
            QString t = QString("[Session] ID|Name|Date\n1|Match %1|2026-01-01\n"
                                "[PlayerNumbers] Section|Table|Direction|Number|Name\n").arg(f);
            // The direction letter counts as its character code: file 1, table 1, N gives 31 + 4 +
            // 78 = 113, so 5000113. The sums run from 104 to 1669, so every number belongs to a
            // club member.
            for (int tafel = 1; tafel <= 8; ++tafel)
                for (const char* d : {"N", "S", "E", "W"})
                    t += QString("1|%1|%2|%3|Speler\n").arg(tafel).arg(d).arg(5000000 + (f * 31 + tafel * 4 + d[0]) % 2000);
            t += "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result\n";
            // A file gets 8 x 24 = 192 records. Boards 8, 16 and 24 are 6 NT, which makes 24 slam
            // contracts a file.
            for (int tafel = 1; tafel <= 8; ++tafel)
                for (int b = 1; b <= 24; ++b)
                    t += QString("1|%1|1|%2|%3|%4|N|%5|=\n").arg(tafel).arg(tafel).arg(tafel + 1).arg(b).arg(b % 8 ? "4 S" : "6 NT");
            benchopzet::Moet(platform::MaakSqliteBestand(bws + QString("/vMatch%1.bws").arg(f), t));
        }
        gemaakt = true;
    }
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    st.ProgrammaMap = club.dir.path();
    benchopzet::Moet(modTLM::LeesMappenIni(st));
    // The search for the files is done once here, so only the import itself is timed.
    const auto bestanden = modNBB4leesBWS::ZoekBwsBestanden(QString(), modNBB4leesBWS::DocumentenBwsMap(st));
    for (auto _ : state) modNBB4leesBWS::LeesBWSbestanden(st, bestanden);
    state.counters["bestanden"] = static_cast<double>(bestanden.size());
}
BENCHMARK(BM_BwsImport)->Unit(benchmark::kMillisecond);

}  // namespace
