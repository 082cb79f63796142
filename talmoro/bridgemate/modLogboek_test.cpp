/*
 * Checks the log reader from single messages up to whole files. Contract messages and line parts
 * are parsed as plain strings, while the file readers run on the sample log in the source tree or
 * on logs written to a temporary folder. The file tests mostly follow the window's route:
 * LeesOpeningen lists the openings newest first, KeuzeUitRegel turns one listed line into a
 * choice, and LeesLogContracten reads the contracts under it. The tests share no state beyond a
 * constant path and one helper, so they can run in any order.
 */
#include "modLogboek.h"

#include "Toetsbestanden.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modlogboek_test {

using namespace talmoro;
namespace lb = talmoro::modLogboek;

namespace {
const QString kLogboekProef = QStringLiteral(TLM_BRONMAP "/talmoro/bridgemate/testdata/BMProlog.log");

// Puts fields 1..13 in a list, so position 0 of an expected list is Lijn and position 12 is Opm.
// Comparing lists shows the whole row when one field differs.
QStringList LogVelden(const lb::LogContractRegel& r) {
    QStringList s;
    for (int i = 1; i <= 13; ++i) s << r[i];
    return s;
}
}  // namespace

TEST(modLogboek, ContractVelden) {
    struct G { QString bericht; QStringList velden; };
    // The place of a remark matters. "SCORE GEWIST" at the end sets Opm to "Gewist", but in the
    // place of the pair numbers it leaves both pairs and Opm empty. In the same way "Verkeerde
    // richting" at the end gives "Contrazit", while in the place of the board it leaves the board
    // number and Opm empty.
    const std::vector<G> gevallen = {
        {"A1, 1-2, ronde 1, spel 1, 3 SA x = door N, uitkomst = SV",
         {"1", "1", "1", "1", "2", "1", "N", "3", "SA", "x", "C", "SV", ""}},
        {"B12, 3 - 14, ronde 4, spel 15, 4 H +1 door Z", {"2", "12", "4", "3", "14", "15", "Z", "4", "H", "", "+1", "", ""}},
        {"B2, 3-4, ronde 1, spel 5, 4 H +1 door Z, uitkomst = H10",
         {"2", "2", "1", "3", "4", "5", "Z", "4", "H", "", "+1", "H10", ""}},
        {"A3, 5-6, ronde 1, spel 1, PAS", {"1", "3", "1", "5", "6", "1", "", "PAS", "", "", "", "", ""}},
        {"A1, 1-2, ronde 1, spel 2, door (60%-40%)", {"1", "1", "1", "1", "2", "2", "", "ARBS", "NZ60OW40", "", "", "", ""}},
        // Adjusted scores: the numbers on both sides of "-", however many digits.
        {"A1, 1-2, ronde 1, spel 2, door (100%-0%)", {"1", "1", "1", "1", "2", "2", "", "ARBS", "NZ100OW0", "", "", "", ""}},
        {"A1, 1-2, ronde 1, spel 2, door (0%-100%)", {"1", "1", "1", "1", "2", "2", "", "ARBS", "NZ0OW100", "", "", "", ""}},
        {"A1, 1-2, ronde 1, spel 2, door (50%-50%)", {"1", "1", "1", "1", "2", "2", "", "ARBS", "NZ50OW50", "", "", "", ""}},
        {"A1, 1-2, ronde 1, spel 2, door (60 % - 40 %)", {"1", "1", "1", "1", "2", "2", "", "ARBS", "NZ60OW40", "", "", "", ""}},
        {"A1, 1-2, ronde 1, spel 2, door (40%-60%)", {"1", "1", "1", "1", "2", "2", "", "ARBS", "NZ40OW60", "", "", "", ""}},
        // Without two shares the line is not read: it is counted as unreadable.
        {"A1, 1-2, ronde 1, spel 2, door (60%)", {"", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {"A1, 1-2, ronde 1, spel 2, door (ab%-cd%)", {"", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {"A2, 3-4, ronde 1, spel 4, (niet gespeeld), uitkomst = SA",
         {"1", "2", "1", "3", "4", "4", "", "", "", "", "", "", "Verwijderd"}},
        {"A2, 3-4, ronde 1, spel 4, 2 S -1 door O, uitkomst = KH, SCORE GEWIST",
         {"1", "2", "1", "3", "4", "4", "O", "2", "S", "", "-1", "KH", "Gewist"}},
        {"A2, SCORE GEWIST, ronde 1, spel 4", {"1", "2", "1", "", "", "4", "", "", "", "", "", "", ""}},
        {"C1, 9-10, ronde 2, spel 7, 1 S = door W, uitkomst = R2, Verkeerde richting",
         {"3", "1", "2", "9", "10", "7", "W", "1", "S", "", "C", "R2", "Contrazit"}},
        {"C1, 9-10, ronde 2, VERKEERDE RICHTING, 1 S = door W", {"3", "1", "2", "9", "10", "", "W", "1", "S", "", "C", "", ""}},
    };
    for (const auto& g : gevallen) {
        const auto r = lb::LeesContract(g.bericht);
        // An adjusted score without two shares still has a value here, with thirteen empty fields;
        // an empty optional is kept for the director call checked after the loop.
        ASSERT_TRUE(r.has_value()) << g.bericht.toStdString();
        EXPECT_EQ(LogVelden(*r), g.velden) << g.bericht.toStdString();
    }
    // The call is recognised in lower case and also after a complete contract: the contract in
    // front of it does not make a row.
    EXPECT_FALSE(lb::LeesContract("A2, 3-4, ronde 1, spel 3, 2 S = door N, wl oproep").has_value());
}

TEST(modLogboek, RegelDelen) {
    EXPECT_EQ(lb::ZonderBMPro("Bridgemate Pro: A1, x"), "A1, x");
    // "Ax" is no letter with a digit, so the text is no contract and the leading words stay,
    // unlike the line above.
    EXPECT_EQ(lb::ZonderBMPro("BRIDGEMATE PRO: Ax"), "BRIDGEMATE PRO: Ax");
    EXPECT_FALSE(lb::IsContractBericht("a1, 1-2"));
    EXPECT_TRUE(lb::IsContractBericht("Z9"));
    // The name listed is not always the file's own name: the first case keeps four digits, and
    // TLM00.bws under BWSDATA is listed as "data".
    EXPECT_EQ(lb::DatabaseNaam("Openen database C:\\x\\Bwsdata\\20240305 Jan.bws"), "2024");
    EXPECT_EQ(lb::DatabaseNaam("Openen database C:\\x\\Bwsdata\\Dinsdagavond.bws"), "Dinsdagavond");
    EXPECT_EQ(lb::DatabaseNaam("Openen database C:\\x\\BWSDATA\\TLM00.bws"), "data");
    // The limit itself still takes the small step; one line more takes the large one.
    EXPECT_EQ(lb::VoortgangStap(10000), 200);
    EXPECT_EQ(lb::VoortgangStap(10001), 2000);
    QTemporaryDir d;
    QFile f(d.filePath("a.log"));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(123456, 'x'));
    f.close();
    // The size is counted in thousands of bytes: 123456 / 1000 gives 123, where 1024 would give
    // about 120.
    EXPECT_EQ(lb::BestandsInfo(f.fileName()).value_or("?"), "ca 123KB");
    // A folder, an empty path and a missing file all give no value, so the caller needs one check
    // for the three.
    EXPECT_FALSE(lb::BestandsInfo(d.path()).has_value());
    EXPECT_FALSE(lb::BestandsInfo("").has_value());
    EXPECT_FALSE(lb::BestandsInfo(d.filePath("geen.log")).has_value());
}

TEST(modLogboek, OpeningenEnHunContracten) {
    const auto o = lb::LeesOpeningen(kLogboekProef, {});
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->regels, QStringList({"05-03-2024  21:00:00   TLM00", "05-03-2024  20:30:00   data",
                                      "05-03-2024  19:01:00   TLM00"}));
    // The 11 contract lines add up from the checks below: the oldest opening has 7 rows, one
    // director call and one unreadable line, and the other two openings have one row each.
    EXPECT_EQ(o->telling(), "15 (11)");

    // The oldest opening of TLM00 runs up to the next opening (of "data" at 20:30): a
    // director call and a line in lower case (file line 12) are not shown, and said so.
    auto oud = lb::LeesLogContracten(kLogboekProef, lb::KeuzeUitRegel(o->regels[2], o->bestandsregels), {});
    ASSERT_TRUE(oud.has_value());
    QStringList spellen;
    for (const auto& r : oud->rijen) spellen << r[1] + r[6];
    EXPECT_EQ(spellen, QStringList({"11", "25", "11", "12", "14", "14", "37"}));
    EXPECT_EQ(oud->letters, "ABC");
    EXPECT_TRUE(oud->gevonden);
    EXPECT_EQ(oud->volgende, "05-03-2024  20:30:00");
    EXPECT_EQ(oud->oproepen, 1);
    EXPECT_EQ(oud->onleesbaar, 1);
    EXPECT_EQ(oud->eersteOnleesbaar, 12);
    // The file name is passed in because LogOpening does not hold it. A count of one takes the
    // singular words, which this text fixes.
    EXPECT_EQ(lb::NietGetoondTekst(*oud, "BMProlog.log"),
              "Gelezen tot de volgende opening (05-03-2024  20:30:00).\r\n"
              "Niet getoond: 1 regel met een oproep van de wedstrijdleiding (WL OPROEP); "
              "1 onleesbare contractregel: regel 12 van 'BMProlog.log'.");
    // The newest runs to the end of the file: its line at 23:59:59 is its own.
    auto nieuw = lb::LeesLogContracten(kLogboekProef, lb::KeuzeUitRegel(o->regels[0], o->bestandsregels), {});
    ASSERT_TRUE(nieuw.has_value());
    // ASSERT and not EXPECT, because the next line indexes the first row.
    ASSERT_EQ(nieuw->rijen.size(), 1u);
    EXPECT_EQ(nieuw->rijen[0][6], "5");
    // With nothing left out, the text is a single sentence without a line break.
    EXPECT_EQ(lb::NietGetoondTekst(*nieuw, "BMProlog.log"), "Gelezen tot het einde van het logbestand.");
    auto data = lb::LeesLogContracten(kLogboekProef, lb::KeuzeUitRegel(o->regels[1], o->bestandsregels), {});
    ASSERT_EQ(data->rijen.size(), 1u);
    EXPECT_EQ(data->rijen[0][6], "3");
    // An opening that is no longer in the file yields nothing, and says so.
    auto weg = lb::LeesLogContracten(kLogboekProef, lb::KeuzeUitRegel("05-03-2024  19:01:01   TLM00", 15), {});
    // The chosen time is one second off (19:01:01 against 19:01:00). A missing opening is a normal
    // outcome with a value, apart from a failed read, which gives none.
    ASSERT_TRUE(weg.has_value());
    EXPECT_FALSE(weg->gevonden);
    EXPECT_TRUE(weg->rijen.empty());
    EXPECT_EQ(lb::NietGetoondTekst(*weg, "BMProlog.log"), "Deze opening staat niet (meer) in 'BMProlog.log'.");
}

// An evening that runs past midnight: the contracts logged after 00:00 belong to the
// opening of the evening before, up to the next opening, which starts a session of its own
// (the same database, the next week).
TEST(modLogboek, NaMiddernachtHoortBijDeOpeningVanDeAvond) {
    QTemporaryDir d;
    QFile f(d.filePath("BMProlog.log"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Both openings have the same database name, so only the date and time tell them apart. The
    // first holds three contracts, a director call and a line that stops after the board.
    f.write("08-12-2026  19:30:05    Openen database C:\\Users\\club\\Bwsdata\\TLM00.bws\r\n"
            "08-12-2026  23:58:11    BRIDGEMATE PRO: A1, 1-8, ronde 7, spel 20, 3 SA = door N, uitkomst = S5\r\n"
            "09-12-2026  00:05:10    BRIDGEMATE PRO: A3, 3-6, ronde 7, spel 21, 4 H -1 door Z, uitkomst = SA\r\n"
            "09-12-2026  00:07:40    BRIDGEMATE PRO: B2, 2-5, ronde 7, spel 1, PAS\r\n"
            "09-12-2026  00:09:00    BRIDGEMATE PRO: B2, 2-5, ronde 7, spel 2, WL OPROEP\r\n"
            "09-12-2026  00:09:30    BRIDGEMATE PRO: B2, 2-5, ronde 7, spel 2\r\n"
            "15-12-2026  19:31:00    Openen database C:\\Users\\club\\Bwsdata\\TLM00.bws\r\n"
            "15-12-2026  19:50:00    BRIDGEMATE PRO: A1, 1-8, ronde 1, spel 1, PAS\r\n");
    // The readers open the file by its path, so the buffered text has to be on disk before they
    // start.
    f.close();
    const auto o = lb::LeesOpeningen(f.fileName(), {});
    ASSERT_EQ(o->regels.size(), 2);
    // The list is newest first, so index 1 is the evening that passes midnight and index 0 the
    // week after.
    const auto z = lb::LeesLogContracten(f.fileName(), lb::KeuzeUitRegel(o->regels[1], o->bestandsregels), {});
    ASSERT_TRUE(z.has_value());
    QStringList spellen;
    // Line, table and board: "1-3-21" is line A, table 3, board 21, logged after midnight.
    for (const auto& r : z->rijen) spellen << r[1] + u'-' + r[2] + u'-' + r[6];
    // B2 board 2: its line reached the board, but no contract field: a row of its own.
    EXPECT_EQ(spellen, QStringList({"1-1-20", "1-3-21", "2-2-1", "2-2-2"}));
    EXPECT_EQ(z->letters, "AB");
    EXPECT_EQ(z->oproepen, 1);
    EXPECT_EQ(z->onleesbaar, 0);
    EXPECT_EQ(z->volgende, "15-12-2026  19:31:00");
    const auto week2 = lb::LeesLogContracten(f.fileName(), lb::KeuzeUitRegel(o->regels[0], o->bestandsregels), {});
    ASSERT_EQ(week2->rijen.size(), 1u);
}

// Damaged logs the fuzzing found: each is read without a fault. A time that is no time of
// the day ("5555519:5:0") is not a time, so no contract is taken under it.
TEST(modLogboek, BeschadigdeLogboeken) {
    // The last second of the day: 23 * 3600 + 59 * 60 + 59 = 86399.
    EXPECT_EQ(lb::Seconden("23:59:59"), 86399);
    // "24:00:00" and "12:60:00" lie just past the limits. 5555519 hours are almost 20 milliard
    // seconds, far more than an int holds, so the hour has to be checked before it is multiplied.
    for (const char* tijd : {"5555519:5:0", "24:00:00", "12:60:00", "-1:00:00", "2147483647:59:59"})
        EXPECT_EQ(lb::Seconden(tijd), -1) << tijd;
    struct Geval { const char* naam; QByteArray inhoud; };
    const std::vector<Geval> gevallen = {
        {"uur-buiten-bereik", "08-12-2026   Openen database \n08-12-2026 5555519:5:0 "},
        {"contract-op-onmogelijk-uur",
         "08-12-2026  19:00:00   Openen database TLM00\n"
         "08-12-2026  5555519:00:00   A1, 1-2, ronde 1, spel 1, 3 SA = door N\n"},
    };
    QTemporaryDir d;
    for (const Geval& g : gevallen) {
        // The case name is also the file name, so it must stay free of characters a path cannot
        // hold.
        const QString pad = d.filePath(QString::fromLatin1(g.naam) + ".log");
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
        f.close();
        const auto o = lb::LeesOpeningen(pad, {});
        ASSERT_TRUE(o.has_value()) << g.naam;
        // Whatever openings a damaged log lists, choosing one must give a result without rows, not
        // a failed read.
        for (const QString& regel : o->regels) {
            const auto c = lb::LeesLogContracten(pad, lb::KeuzeUitRegel(regel, o->bestandsregels), {});
            ASSERT_TRUE(c.has_value()) << g.naam;
            EXPECT_TRUE(c->rijen.empty()) << g.naam;
        }
    }
}

// A log that opens but cannot be read is no log without openings or contracts: both readers
// give nothing, with a reason naming the file; a log that is not there says so too.
TEST(modLogboek, LeesfoutIsGeenEindeVanHetLogboek) {
    QTemporaryDir d;
    const QString kapot = d.filePath("BMProlog.log"), weg = d.filePath("weg.log");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(kapot));
    // Built by hand: the list of openings fails on this file, so there is no line to choose from.
    const lb::Keuze k{"05-03-2024  19:00:00", "TLM00", 15};
    QString fout;
    EXPECT_FALSE(lb::LeesOpeningen(kapot, {}, &fout).has_value());
    // Only the fixed start is compared, as the reason between the brackets can differ per system.
    EXPECT_TRUE(fout.startsWith("Het bestand '" + kapot + "' kan niet helemaal worden gelezen (")) << fout.toStdString();
    // Emptied so that the message of the first reader cannot pass for that of the second.
    fout.clear();
    EXPECT_FALSE(lb::LeesLogContracten(kapot, k, {}, &fout).has_value());
    EXPECT_TRUE(fout.startsWith("Het bestand '" + kapot + "' kan niet helemaal worden gelezen (")) << fout.toStdString();
    fout.clear();
    EXPECT_FALSE(lb::LeesOpeningen(weg, {}, &fout).has_value());
    // A file that does not open has its own message, without a reason, so it is compared whole.
    EXPECT_EQ(fout, "Het logbestand '" + weg + "' kan niet worden geopend.");
}

TEST(modLogboek, LangeNamenEnVeleOpeningen) {
    QTemporaryDir d;
    QStringList r;
    // The number becomes minutes and seconds, so each opening has its own time in rising order:
    // 1199 gives 19 minutes and 59 seconds.
    for (int i = 0; i < 1200; ++i)
        r << QStringLiteral("06-03-2024  10:%1:%2    Openen database C:\\Bwsdata\\Clubavond%3.bws")
                 .arg(i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')).arg(i);
    r << "06-03-2024  11:00:00    A1, 1-2, ronde 1, spel 1, PAS";
    QFile f(d.filePath("b.log"));
    f.open(QIODevice::WriteOnly);
    // Joining puts no line end after the last line, so the contract must also be read when the
    // file stops right behind it.
    f.write(r.join("\r\n").toLatin1());
    f.close();
    const auto o = lb::LeesOpeningen(f.fileName(), {});
    ASSERT_EQ(o->regels.size(), 1200);
    EXPECT_EQ(o->regels.first(), "06-03-2024  10:19:59   Clubavond1199");
    EXPECT_EQ(o->regels.last(), "06-03-2024  10:00:00   Clubavond0");
    // 1200 openings and one contract make 1201 lines; the contract comes after the last opening
    // and so belongs to the first of the list.
    const auto c = lb::LeesLogContracten(f.fileName(), lb::KeuzeUitRegel(o->regels.first(), 1201), {});
    ASSERT_EQ(c->rijen.size(), 1u);
}

TEST(modLogboek, Voortgang) {
    // One file on each side of the step limit.
    for (long n : {10000L, 10001L}) {
        QTemporaryDir d;
        QFile f(d.filePath("c.log"));
        f.open(QIODevice::WriteOnly);
        QByteArray b;
        b += "01-01-2024  10:00:00    Openen database C:\\Bwsdata\\TLM00.bws\r\n";
        // Starts at 1 because the opening is the first line: n lines in all, of which n - 1 are
        // contracts.
        for (long i = 1; i < n; ++i) b += "01-01-2024  10:00:01    A1, 1-2, ronde 1, spel 1, PAS\r\n";
        f.write(b);
        f.close();
        std::vector<long> stappen;
        const auto c = lb::LeesLogContracten(f.fileName(), {"01-01-2024  10:00:00", "TLM00", n},
                                             [&](long g, long t) {
                                                 EXPECT_EQ(t, n);
                                                 stappen.push_back(g);
                                                 // Returning false here would stop the reading and
                                                 // leave the result empty.
                                                 return true;
                                             });
        ASSERT_TRUE(c.has_value());
        EXPECT_EQ(c->rijen.size(), static_cast<size_t>(n - 1));
        // 10000 / 200 gives 50 calls. With 10001 lines the step is 2000, so the calls come at 2000
        // up to 10000: five, and none for the last line.
        EXPECT_EQ(stappen.size(), n == 10000 ? 50u : 5u);
        EXPECT_EQ(stappen.front(), n == 10000 ? 200 : 2000);
    }
}

}  // namespace modlogboek_test
