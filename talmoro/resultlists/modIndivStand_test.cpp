#include "modIndivStand.h"

#include "Codepagina.h"

#include "Afbreken.h"
#include "Alleenlezen.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "Tekst.h"
#include "modZitData.h"

#include <QDir>
#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace modindivstand_test {

namespace {

using modIndivStand::ZittingInfo;

void IsSchrijf(const QString& pad, const QStringList& regels) {
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, regels));
}

QString Rec(const QString& lijnPaar, const QString& paar, const QString& score, const QString& corr = "0") {
    return tlm::WriteRegel().tekst("1").tekst("1").tekst(lijnPaar).tekst(paar).tekst(score).tekst("24").tekst(corr).regel();
}

// A loose session folder with a line table and, when given, a result file.
void Zitting(const QString& basis, const QString& naam, const QString& datum, int butler, int schema,
             const QStringList& percZit, bool metUitslag = true) {
    talmoro::TekstTabel lt(1, 15);
    lt(1, 2) = "A";
    lt(1, 10) = "0";
    lt(1, 11) = QString::number(butler);
    lt(1, 12) = QString::number(schema);
    IsSchrijf(basis + "/" + naam + "/Zitdata.txt", modZitData::ZitdataRegels(naam, datum, lt));
    if (metUitslag) IsSchrijf(basis + "/" + naam + "/PercZit.txt", percZit);
}

class IndivTest : public ::testing::Test {
protected:
    // A Dutch machine: its decimal sign is a comma.
    talmoro::Landinstelling nl{"nl_NL"};
    void SetUp() override {
        basis = ts.pad("Zittingen");
        st.SchemaIndex = QStringList{"", "Howell 1", "Mitchell INDIV 5", "hervdoorw 7"};
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    QString basis;
};

TEST_F(IndivTest, LijstFiltertEnSorteert) {
    Zitting(basis, "Zomer week 2", "11-06-2024", 0, 1, {});
    Zitting(basis, "ZOMERAVOND 1", "2024-06-04", 0, 1, {});
    Zitting(basis, "Zomer indiv", "18-06-2024", 0, 2, {});
    Zitting(basis, "Zomer herv", "18-06-2024", 0, 3, {});
    Zitting(basis, "Zomer butler", "25-06-2024", 1, 1, {});
    Zitting(basis, "Winter", "01-01-2024", 0, 1, {});
    QDir().mkpath(basis + "/Leeg");
    const auto alle = modIndivStand::LeesZittingen(st, basis);
    EXPECT_EQ(alle.size(), 6u);
    auto namen = [](const std::vector<ZittingInfo>& l) {
        QStringList n;
        for (const auto& z : l) n << z.regel();
        return n;
    };
    EXPECT_EQ(namen(modIndivStand::FilterZittingen(alle, "zomer", false)),
              (QStringList{"2024-06-04 00 ZOMERAVOND 1", "2024-06-11 00 Zomer week 2"}));
    EXPECT_EQ(namen(modIndivStand::FilterZittingen(alle, "", true)), QStringList{"2024-06-25 01 Zomer butler"});
    // The active session's line table is not touched.
    EXPECT_EQ(st.LijnTabel.bovenRij(), -1);
}

TEST_F(IndivTest, StandOverZittingen) {
    Zitting(basis, "Z1", "04-06-2024", 0, 1,
            {Rec("A1", "101 - 102", "60,5"), Rec("A2", "103 - 104", "40"), Rec("B1", "105 - 106", "55"),
             Rec("A3", "230 - 107", "70")});
    Zitting(basis, "Z2", "11-06-2024", 0, 1, {Rec("A1", "101 - 103", "50", "1,5"), Rec("A2", "102 - 104", "51,5")});
    Zitting(basis, "Z3", "18-06-2024", 0, 1, {}, false);
    const auto lijst = modIndivStand::FilterZittingen(modIndivStand::LeesZittingen(st, basis), "", false);
    EXPECT_EQ(modIndivStand::VindLijnen(basis, lijst), "AB");
    modIndivStand::IndivStand stand;
    ASSERT_TRUE(modIndivStand::BerekenIndivStand(st, basis, lijst, "A", stand));
    EXPECT_EQ(stand.AantalZittingen, 2);
    EXPECT_EQ(stand.ZittingLijst, (QStringList{"", "2024-06-04", "2024-06-11"}));
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond[0].tekst, "Van zitting 'Z3' zijn nog geen uitslagen bekend!");
    // 101 and 102: 60.5 and 51.5 -> 56; 103 and 104: 40 and 51.5 -> 45.75. Of equal averages
    // the player whose text sorts later comes first.
    ASSERT_EQ(stand.Tabel.bovenRij(), 4);
    EXPECT_EQ(stand.Tabel(1, 3), "102");
    EXPECT_EQ(stand.Tabel(1, 4), "56");
    EXPECT_EQ(stand.Tabel(1, 2), "1");
    EXPECT_EQ(stand.Tabel(2, 3), "101");
    EXPECT_EQ(stand.Tabel(2, 6), "60,5");
    EXPECT_EQ(stand.Tabel(2, 7), "51,5");
    EXPECT_EQ(stand.Tabel(3, 3), "104");
    EXPECT_EQ(stand.Tabel(4, 3), "103");
    EXPECT_EQ(stand.Tabel(4, 4), "45,75");
    EXPECT_EQ(stand.Tabel(4, 6), "40");
}

TEST_F(IndivTest, ButlerNegatief) {
    Zitting(basis, "B1", "04-06-2024", 1, 1, {Rec("A1", "101 - 102", "9998,75"), Rec("A2", "103 - 104", "10003")});
    const auto lijst = modIndivStand::FilterZittingen(modIndivStand::LeesZittingen(st, basis), "", true);
    modIndivStand::IndivStand stand;
    ASSERT_TRUE(modIndivStand::BerekenIndivStand(st, basis, lijst, "A", stand));
    EXPECT_TRUE(stand.butler);
    EXPECT_EQ(stand.Tabel(3, 3), "102");
    EXPECT_EQ(stand.Tabel(3, 4), "-1,25");
    EXPECT_EQ(stand.Tabel(3, 6), "-1,25");
    EXPECT_EQ(stand.Tabel(1, 4), "3");
}

TEST_F(IndivTest, GeenZittingOfGeenScores) {
    modIndivStand::IndivStand stand;
    EXPECT_FALSE(modIndivStand::BerekenIndivStand(st, basis, {}, "A", stand));
    EXPECT_EQ(ts.env.meldingen.getoond.back().tekst, "U hebt nog geen zitting(en) geselecteerd!");
    Zitting(basis, "Z1", "04-06-2024", 0, 1, {Rec("A1", "101 - 102", "60")});
    const auto lijst = modIndivStand::FilterZittingen(modIndivStand::LeesZittingen(st, basis), "", false);
    EXPECT_FALSE(modIndivStand::BerekenIndivStand(st, basis, lijst, "", stand));
    EXPECT_EQ(ts.env.meldingen.getoond.back().tekst,
              "in de gekozen zitting(en) zijn geen scores of Spelernamen voorhanden!");
}

TEST(Stepbridge, Regels) {
    const QString verwacht = "\"1\",\"3\",\"A\",\"Aaa - Bbb\",\"56,73\",\"24\",\"0\"";
    EXPECT_EQ(modIndivStand::StepRegelNaarPercZit("3.\tAaa - Bbb*\t56,73%", false, true), verwacht);
    EXPECT_EQ(modIndivStand::StepRegelNaarPercZit("3. Aaa - Bbb* 56.73%", false, true), verwacht);
    EXPECT_TRUE(modIndivStand::StepRegelNaarPercZit("3.\tAaa - Bbb\t2.5 IMP", true, true).contains("\"10002,5\""));
    EXPECT_TRUE(modIndivStand::StepRegelNaarPercZit("3.\tAaa - Bbb\t-1 IMP", true, true).contains("\"9999\""));
    EXPECT_TRUE(modIndivStand::StepRegelNaarPercZit("3.\tA\"a - Bbb\t50%", false, true).contains("\"A'a - Bbb\""));
    EXPECT_EQ(modIndivStand::StepRegelNaarPercZit("UITSLAG B-LIJN", false, true), "");
    EXPECT_EQ(modIndivStand::StepRegelNaarPercZit("", false, true), "");
}

// The score of a result line, in both layouts: a number with a decimal comma or point, "%"
// or "IMP" after it with or without a blank. Anything else, and a percentage outside 0-100,
// is refused with its reason, and gives no record.
TEST(Stepbridge, ScoreTeksten) {
    struct Geval {
        const char* score;
        bool butler;
        const char* veld;   // field 5 of the record; nullptr: refused
        const char* reden;  // the reason's end
        bool alleenTab = false;  // in the blank layout the last word alone would be the score
    };
    const Geval gevallen[] = {
        {"61,25%", false, "61,25", nullptr},
        {"61,25 %", false, "61,25", nullptr},
        {"61.25%", false, "61,25", nullptr},
        {"0%", false, "0", nullptr},
        {"100,00%", false, "100,00", nullptr},
        {"2.5 IMP", true, "10002,5", nullptr},
        {"2,5IMP", true, "10002,5", nullptr},
        {"-1 IMP", true, "9999", nullptr},
        {"x5,0%", false, nullptr, "is geen getal met % of IMP erachter"},
        {"%", false, nullptr, "is geen getal met % of IMP erachter"},
        {"n.v.t.%", false, nullptr, "is geen getal met % of IMP erachter"},
        {"1e400%", false, nullptr, "is geen getal met % of IMP erachter"},
        {"5,%", false, nullptr, "is geen getal met % of IMP erachter"},
        {"61,25", false, nullptr, "is geen getal met % of IMP erachter"},
        {"61,25  %", false, nullptr, "is geen getal met % of IMP erachter", true},
        {"150 %", false, nullptr, "ligt niet tussen 0 en 100 %"},
        {"100,01%", false, nullptr, "ligt niet tussen 0 en 100 %"},
        {"-0,5%", false, nullptr, "ligt niet tussen 0 en 100 %"},
        {"2.5 IMP", false, nullptr, "is geen percentage (gekozen is Percentagetelling)"},
        {"61,25%", true, nullptr, "is geen IMP-score (gekozen is Butlertelling)"},
        {"IMP", true, nullptr, "is geen getal met % of IMP erachter"},
        {"2.5 imp", true, nullptr, "is geen getal met % of IMP erachter", true},
    };
    for (const Geval& g : gevallen) {
        for (const bool tab : {true, false}) {
            if (!tab && g.alleenTab) continue;
            const QString score = QString::fromUtf8(g.score);
            SCOPED_TRACE(testing::Message() << g.score << (tab ? " tab" : " blank"));
            const QString regel = tab ? "4.\tAnnekeB - bartdv\t" + score : "4. AnnekeB - bartdv " + score;
            QString fout = "x";
            const QString rec = modIndivStand::StepRegelNaarPercZit(regel, g.butler, true, &fout);
            if (g.veld) {
                EXPECT_EQ(rec, Rec("A", "AnnekeB - bartdv", QString::fromUtf8(g.veld)).replace(R"("1","1","A")", R"("1","4","A")"));
                EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
            } else {
                EXPECT_EQ(rec, "");
                EXPECT_EQ(fout, "de score '" + score + "' " + QString::fromUtf8(g.reden));
            }
        }
    }
    // A line that is no result line is no refusal.
    QString fout = "x";
    EXPECT_EQ(modIndivStand::StepRegelNaarPercZit("Rang\tPaar\tScore", false, true, &fout), "");
    EXPECT_TRUE(fout.isEmpty());
}

// The list of the blank layout with a blank before "%": every pair gets its score, none a
// name that holds it. A line whose score is refused is named with its file and line, and
// gets no record; the other lines are read.
TEST(Stepbridge, ImportNoemtDeRegelsDieNietTeLezenZijn) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Spatie/Step.txt"),
              {"Stepbridge clubdrive  12-7-2026", "", "1. AnnekeB - bartdv 61,25 %", "2. CarlaS - ElsM 55,10 %"});
    IsSchrijf(ts.pad("Stepbridge/Tab/Step.txt"),
              {"Stepbridge clubdrive  19-7-2026", "1.\tAa - Bb\t1e400%", "2.\tCc - Dd\t55,00%", "3.\tEe - Ff\t%",
               "4.\tGg - Hh\tn.v.t.%", "5.\tIi - Jj\tx5,0%", "6.\tKk - Ll\t150 %"});
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    EXPECT_EQ(tlm::LeesTekstBestand(ts.pad("SB/Spatie/PercZit.txt")).value_or("<geen>"),
              "\"1\",\"1\",\"A\",\"AnnekeB - bartdv\",\"61,25\",\"24\",\"0\"\r\n"
              "\"1\",\"2\",\"A\",\"CarlaS - ElsM\",\"55,10\",\"24\",\"0\"\r\n");
    EXPECT_EQ(tlm::LeesTekstBestand(ts.pad("SB/Tab/PercZit.txt")).value_or("<geen>"),
              "\"1\",\"2\",\"A\",\"Cc - Dd\",\"55,00\",\"24\",\"0\"\r\n");
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u) << ts.env.meldingen.teksten().join('|').toStdString();
    const QString tab = QDir::toNativeSeparators(ts.pad("Stepbridge/Tab/Step.txt"));
    EXPECT_EQ(ts.env.meldingen.getoond[0].tekst,
              "De volgende uitslagregel(s) van Stepbridge zijn niet ingelezen; hun paren krijgen in die zitting geen "
              "score:\r\n\r\n" +
                  tab + ", regel 2: de score '1e400%' is geen getal met % of IMP erachter\r\n" + tab +
                  ", regel 4: de score '%' is geen getal met % of IMP erachter\r\n" + tab +
                  ", regel 5: de score 'n.v.t.%' is geen getal met % of IMP erachter\r\n" + tab +
                  ", regel 6: de score 'x5,0%' is geen getal met % of IMP erachter\r\n" + tab +
                  ", regel 7: de score '150 %' ligt niet tussen 0 en 100 %");
    // In the standing these players have their scores; nobody is called "bartdv 61,25".
    const auto lijst = modIndivStand::FilterZittingen(modIndivStand::LeesZittingen(ts.st, ts.pad("SB")), "", false);
    ASSERT_EQ(lijst.size(), 2u);
    modIndivStand::IndivStand stand;
    ASSERT_TRUE(modIndivStand::BerekenIndivStand(ts.st, ts.pad("SB"), lijst, "A", stand));
    QStringList spelers;
    for (int r = 1; r <= stand.Tabel.bovenRij(); ++r) spelers << stand.Tabel(r, 3) + " " + stand.Tabel(r, 4);
    EXPECT_EQ(spelers, (QStringList{"bartdv 61.25", "AnnekeB 61.25", "ElsM 55.1", "CarlaS 55.1", "Dd 55", "Cc 55"}))
        << spelers.join('|').toStdString();
}

// A list that scores in the other way than chosen is not read with this choice: it would
// not be listed, and its lines are not refused one by one.
TEST(Stepbridge, LijstVanDeAndereTellingWordtOvergeslagen) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Procent/Step.txt"), {"Stepbridge 5-3-2024", "1.\tAa - Bb\t56,73%"});
    IsSchrijf(ts.pad("Stepbridge/Imps/Step.txt"), {"Stepbridge 6-3-2024", "1.\tCc - Dd\t2.5 IMP"});
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, true, true));
    EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(ts.pad("SB/Procent")));
    EXPECT_EQ(tlm::LeesTekstBestand(ts.pad("SB/Imps/PercZit.txt")).value_or("<geen>"),
              "\"1\",\"1\",\"A\",\"Cc - Dd\",\"10002,5\",\"24\",\"0\"\r\n");
}

TEST(Stepbridge, Datum) {
    EXPECT_EQ(modIndivStand::ZoekStepDatum("Uitslag 5-3-2024 avond"), "05-03-2024");
    EXPECT_EQ(modIndivStand::ZoekStepDatum("12-03-2024 en 5-3-2024"), "12-03-2024");
    EXPECT_EQ(modIndivStand::ZoekStepDatum("31-02-2024 en 12-03-2024"), "12-03-2024");
    EXPECT_EQ(modIndivStand::ZoekStepDatum("kort"), "");
    EXPECT_EQ(modIndivStand::ZoekStepDatum("31-02-2024"), "");
    EXPECT_EQ(modIndivStand::ZoekStepDatum("x 12-13-2024 y 1-2-2025"), "01-02-2025");
}

// The date of a result list as the import stores it, and whether the user is told of none.
TEST(Stepbridge, DatumBijDeImport) {
    struct Geval { const char* kop; const char* datum; bool melding; };
    const Geval gevallen[] = {
        {"Stepbridge 31-02-2024 uitslag", "", true},      // no such day: not read as 1-02-2024
        {"Stepbridge 5-3-2024 uitslag", "05-03-2024", false},
        {"x 12-13-2024 y 1-2-2025", "01-02-2025", false},  // no month 13, nor "2-1-2024" inside it
        {"Stepbridge clubdrive uitslag", "", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.kop);
        talmoro::TestStaat ts;
        IsSchrijf(ts.pad("Stepbridge/Week 1/step.txt"), {g.kop, "1.\tAaa - Bbb\t56,73%"});
        ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
        QFile z(ts.pad("SB/Week 1/Zitdata.txt"));
        ASSERT_TRUE(z.open(QIODevice::ReadOnly));
        const auto lt = modZitData::LeesLijnTabel(QString::fromLatin1(z.readAll()));
        ASSERT_TRUE(lt.ok);
        EXPECT_EQ(*lt.datum, QString::fromLatin1(g.datum));
        // The session is still imported with its result.
        EXPECT_TRUE(QFile::exists(ts.pad("SB/Week 1/PercZit.txt")));
        const auto& getoond = ts.env.meldingen.getoond;
        if (g.melding) {
            ASSERT_EQ(getoond.size(), 1u);
            EXPECT_TRUE(getoond[0].tekst.contains("geen geldige datum"));
            EXPECT_TRUE(getoond[0].tekst.contains(QDir::toNativeSeparators(ts.pad("Stepbridge/Week 1/step.txt"))));
        } else {
            EXPECT_TRUE(getoond.empty());
        }
    }
}

TEST(Stepbridge, ImportEnSplitsing) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    const QStringList stap = {"Stepbridge clubdrive 5-3-2024", "UITSLAG A-LIJN", "Rang\tPaar\tScore",
                              "1.\tAnne-Marie Jansen - Piet Bos\t60,5%", "2.\tKees Smit* - Els Bakker\t39,5%",
                              "UITSLAG B-LIJN", "1.\tJan Vos - Ria Berg\t55,0%"};
    IsSchrijf(ts.pad("Stepbridge/Week 7/step.txt"), stap);
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(st, false, true));
    const auto perc = tlm::LeesTekstBestand(ts.pad("SB/Week 7/PercZit.txt"));
    ASSERT_TRUE(perc);
    EXPECT_EQ(*perc, "\"1\",\"1\",\"A\",\"Anne-Marie Jansen - Piet Bos\",\"60,5\",\"24\",\"0\"\r\n"
                     "\"1\",\"2\",\"A\",\"Kees Smit - Els Bakker\",\"39,5\",\"24\",\"0\"\r\n"
                     "\"1\",\"1\",\"A\",\"Jan Vos - Ria Berg\",\"55,0\",\"24\",\"0\"\r\n");
    // The working copy round-trips: Zitdata.txt as the session store reads and writes it.
    QFile z(ts.pad("SB/Week 7/Zitdata.txt"));
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    const QByteArray bytes = z.readAll();
    const auto g = modZitData::LeesLijnTabel(QString::fromLatin1(bytes));
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(*g.datum, "05-03-2024");
    EXPECT_EQ(g.tabel(1, 4), "24");
    EXPECT_EQ(g.tabel(1, 11), "0");
    QStringList opnieuw = modZitData::ZitdataRegels("Week 7", *g.datum, g.tabel);
    EXPECT_EQ(opnieuw.join("\r\n") + "\r\n", QString::fromLatin1(bytes));

    const QStringList nieuw = modIndivStand::SplitsStepLijnen(st, "Week 7");
    EXPECT_EQ(nieuw, (QStringList{"Week 7_A", "Week 7_B"}));
    const auto b = tlm::LeesTekstBestand(ts.pad("Stepbridge/Week 7_B/step.txt"));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->startsWith("Stepbridge clubdrive 5-3-2024\r\nUitslag Lijn_B\r\n"));
    EXPECT_TRUE(b->contains("Jan Vos"));
    EXPECT_FALSE(b->contains("Piet Bos"));
    EXPECT_TRUE(ts.env.meldingen.getoond.back().tekst.contains("Week 7_A\r\nWeek 7_B\r\n"));
    // A second import rebuilds the working copy with the split sessions.
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(st, false, true));
    EXPECT_TRUE(QFile::exists(ts.pad("SB/Week 7_A/PercZit.txt")));
}

// A line whose folder cannot be made is named, and the split is not reported as done.
TEST(Stepbridge, SplitsenDatMisluktWordtGemeld) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Week 7/step.txt"),
              {"Stepbridge clubdrive 5-3-2024", "UITSLAG A-LIJN", "1.\tAnne-Marie Jansen - Piet Bos\t60,5%",
               "UITSLAG B-LIJN", "1.\tJan Vos - Ria Berg\t55,0%"});
    ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad("Stepbridge/Week 7_B"), QByteArray("een bestand, geen map")));
    const QStringList nieuw = modIndivStand::SplitsStepLijnen(ts.st, "Week 7");
    EXPECT_EQ(nieuw, QStringList{"Week 7_A"});
    EXPECT_TRUE(QFile::exists(ts.pad("Stepbridge/Week 7_A/step.txt")));
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    const QString melding = ts.env.meldingen.getoond.back().tekst;
    EXPECT_FALSE(melding.startsWith("Klaar")) << melding.toStdString();
    EXPECT_TRUE(melding.contains("Deze mappen zijn niet aangemaakt:\r\n\r\nWeek 7_B: ")) << melding.toStdString();
    EXPECT_TRUE(melding.endsWith("Wel aangemaakt:\r\n\r\nWeek 7_A\r\n")) << melding.toStdString();
}

// A result list as its editor saved it: Windows-1252, UTF-8 with or without its byte order
// mark, or UTF-16 with its mark; every one gives the same session.
TEST(Stepbridge, CoderingenGevenDezelfdeZitting) {
    const QString tekst = QString::fromUtf8("Stepbridge clubdrive Bridgeclub De Demo  7-7-2026\r\n\r\nRang\tPaar\tScore\r\n"
                                            "1.\tJoëlle Brouwér - Piet Bos*\t61,25%\r\n2.\tCarla Smit - Els Maas\t38,75%\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    for (const QChar c : tekst) {
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
        utf16.append(static_cast<char>(c.unicode() >> 8));
    }
    const struct {
        const char* codering;
        QByteArray bytes;
    } gevallen[] = {{"cp1252", tlm::CodeerCp1252(tekst).bytes().value()},
                    {"UTF-8", tekst.toUtf8()},
                    {"UTF-8 met byte order mark", QByteArray("\xEF\xBB\xBF") + tekst.toUtf8()},
                    {"UTF-16 LE met byte order mark", utf16}};
    QByteArray eerste;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.codering);
        talmoro::TestStaat ts;
        QDir().mkpath(ts.pad("Stepbridge/Zomer 1"));
        ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad("Stepbridge/Zomer 1/Step.txt"), g.bytes));
        ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
        EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join("|").toStdString();
        QFile f(ts.pad("SB/Zomer 1/PercZit.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray perc = f.readAll();
        EXPECT_EQ(perc, tlm::CodeerCp1252(QString::fromUtf8("\"1\",\"1\",\"A\",\"Joëlle Brouwér - Piet Bos\",\"61,25\",\"24\",\"0\"\r\n"
                                                          "\"1\",\"2\",\"A\",\"Carla Smit - Els Maas\",\"38,75\",\"24\",\"0\"\r\n")).bytes().value());
        if (eerste.isEmpty()) eerste = perc;
        EXPECT_EQ(perc, eerste);
        const auto lt = modZitData::LeesLijnTabel(*tlm::LeesTekstBestand(ts.pad("SB/Zomer 1/Zitdata.txt")));
        ASSERT_TRUE(lt.ok);
        EXPECT_EQ(*lt.datum, "07-07-2026");
        EXPECT_EQ(lt.tabel(1, 11), "0");   // percentages
    }
}

// Names as a club's online players have them, from a list saved as UTF-8 and one saved as
// Windows-1252. Zoë, Groß and Çelik fit the result file and stay as they are, without a word;
// Łukasz, Đorđe and Şahin take the nearest letter, said once for their list with the names
// changed, so that the summer standing has one Lukasz Kowalski over both sessions.
TEST(Stepbridge, NamenBuitenDeCodepaginaKrijgenDeDichtstbijzijndeLetter) {
    talmoro::Landinstelling nl{"nl_NL"};
    talmoro::TestStaat ts;
    const auto schrijf = [&](const QString& map, const QByteArray& bytes) {
        QDir().mkpath(ts.pad("Stepbridge/" + map));
        ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad("Stepbridge/" + map + "/Step.txt"), bytes));
    };
    schrijf("Zomer 1", QString::fromUtf8("Stepbridge clubdrive  7-7-2026\r\nRang\tPaar\tScore\r\n"
                                         "1.\tŁukasz Kowalski - Zoë Groß\t61,25%\r\n"
                                         "2.\tĐorđe Petrović - Emre Şahin\t55,00%\r\n"
                                         "3.\tAyla Çelik - Piet Bos\t45,00%\r\n")
                           .toUtf8());
    // The same players in a Windows-1252 list, written byte by byte: "Lukasz", "Dorde", "Sahin".
    schrijf("Zomer 2", QByteArray("Stepbridge clubdrive 14-7-2026\r\n1.\tLukasz Kowalski - Anna Nowak\t50,00%\r\n"
                                  "2.\tDorde Petrovic - Emre Sahin\t40,00%\r\n"));
    // Only letters the file holds, in UTF-8: nothing to say.
    schrijf("Zomer 3", QString::fromUtf8("Stepbridge clubdrive 21-7-2026\r\n1.\tZoë Groß - Ayla Çelik\t52,00%\r\n").toUtf8());
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));

    // The result files by hand, as the standing reads them.
    EXPECT_EQ(tlm::LeesTekstBestand(ts.pad("SB/Zomer 1/PercZit.txt")).value_or("<ontbreekt>"),
              QString::fromUtf8("\"1\",\"1\",\"A\",\"Lukasz Kowalski - Zoë Groß\",\"61,25\",\"24\",\"0\"\r\n"
                                "\"1\",\"2\",\"A\",\"Dorde Petrovic - Emre Sahin\",\"55,00\",\"24\",\"0\"\r\n"
                                "\"1\",\"3\",\"A\",\"Ayla Çelik - Piet Bos\",\"45,00\",\"24\",\"0\"\r\n"));
    const QByteArray zomer3 = *tlm::LeesBestand(ts.pad("SB/Zomer 3/PercZit.txt"));
    EXPECT_TRUE(zomer3.contains("\"Zo\xEB Gro\xDF - Ayla \xC7" "elik\"")) << zomer3.toStdString();

    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u) << ts.env.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(ts.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Informatie);
    const QString m = ts.env.meldingen.getoond[0].tekst;
    const QString lijst1 = QDir::toNativeSeparators(ts.pad("Stepbridge/Zomer 1/Step.txt"));
    EXPECT_TRUE(m.endsWith(lijst1 + QString::fromUtf8(":\r\n    'Łukasz Kowalski - Zoë Groß' wordt 'Lukasz Kowalski - Zoë Groß'\r\n"
                                                      "    'Đorđe Petrović - Emre Şahin' wordt 'Dorde Petrovic - Emre Sahin'")))
        << m.toStdString();
    EXPECT_EQ(m.count(lijst1), 1);
    EXPECT_FALSE(m.contains("Zomer 2")) << m.toStdString();
    EXPECT_FALSE(m.contains("Zomer 3")) << m.toStdString();
    EXPECT_TRUE(m.startsWith(tlm::AanpassingenInleiding() + "\r\n\r\n" + lijst1 + ":\r\n")) << m.toStdString();
    // The same lists imported again while the program runs: their names are not said again.
    ts.env.meldingen.getoond.clear();
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join("|").toStdString();

    // One player over both lists: Lukasz Kowalski (61,25 + 50) / 2 = 55,625; Dorde Petrovic
    // and Emre Sahin (55 + 40) / 2 = 47,5. Seven players, not ten.
    const auto lijst = modIndivStand::FilterZittingen(modIndivStand::LeesZittingen(ts.st, ts.pad("SB")), "", false);
    ASSERT_EQ(lijst.size(), 3u);
    modIndivStand::IndivStand stand;
    ASSERT_TRUE(modIndivStand::BerekenIndivStand(ts.st, ts.pad("SB"), lijst, "A", stand));
    std::map<QString, QString> gemiddelde;
    for (int r = 1; r <= stand.Tabel.bovenRij(); ++r) gemiddelde[stand.Tabel(r, 3)] = stand.Tabel(r, 4);
    EXPECT_EQ(gemiddelde.size(), 7u);
    EXPECT_EQ(gemiddelde["Lukasz Kowalski"], "55,625");
    EXPECT_EQ(gemiddelde["Dorde Petrovic"], "47,5");
    EXPECT_EQ(gemiddelde["Emre Sahin"], "47,5");
    EXPECT_EQ(gemiddelde[QString::fromUtf8("Zoë Groß")], "56,625");   // (61,25 + 52) / 2
}

// A session folder whose name the files cannot hold is listed under the nearest letters (ó is
// one of theirs),
// said with its list; the split of a UTF-8 list keeps every letter for the import.
TEST(Stepbridge, MapnaamEnSplitsingBuitenDeCodepagina) {
    talmoro::TestStaat ts;
    const QString map = QString::fromUtf8("Łódź 3");
    QDir().mkpath(ts.pad("Stepbridge/" + map));
    ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad("Stepbridge/" + map + "/step.txt"),
                                    QString::fromUtf8("Stepbridge 5-3-2024\r\nUITSLAG A-LIJN\r\n1.\tŁukasz Nowak - Piet Bos\t60,5%\r\n"
                                                      "UITSLAG B-LIJN\r\n1.\tJan Vos - Emre Şahin\t55,0%\r\n")
                                        .toUtf8()));
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    EXPECT_TRUE(tlm::LeesTekstBestand(ts.pad("SB/" + map + "/Zitdata.txt"))->startsWith(QString::fromUtf8("\"Lódz 3\"\r\n\"Lódz 3\"\r\n")));
    const QString m = ts.env.meldingen.teksten().join("|");
    EXPECT_TRUE(m.contains(QString::fromUtf8("    'Łódź 3' wordt 'Lódz 3'"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QString::fromUtf8("    'Jan Vos - Emre Şahin' wordt 'Jan Vos - Emre Sahin'"))) << m.toStdString();

    const QStringList nieuw = modIndivStand::SplitsStepLijnen(ts.st, map);
    EXPECT_EQ(nieuw, (QStringList{map + "_A", map + "_B"}));
    const auto b = tlm::LeesTekstBestand(ts.pad("Stepbridge/" + map + "_B/step.txt"));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->contains(QString::fromUtf8("Jan Vos - Emre Şahin"))) << b->toStdString();
    EXPECT_FALSE(b->contains(u'?'));
}

// A list without a single result line makes no session (nobody would seem to have played)
// and is named; the other lists are imported.
TEST(Stepbridge, LijstZonderUitslagregelWordtGeweigerd) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Leeg/Step.txt"), {"Stepbridge clubdrive 5-3-2024", "Rang\tPaar\tScore"});
    IsSchrijf(ts.pad("Stepbridge/Week 2/Step.txt"), {"Stepbridge clubdrive 12-3-2024", "1.\tAaa - Bbb\t56,73%"});
    QDir().mkpath(ts.pad("Stepbridge/Zonder bestand"));
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    EXPECT_FALSE(QFileInfo::exists(ts.pad("SB/Leeg")));
    EXPECT_FALSE(QFileInfo::exists(ts.pad("SB/Zonder bestand")));
    EXPECT_TRUE(QFile::exists(ts.pad("SB/Week 2/PercZit.txt")));
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    const QString m = ts.env.meldingen.getoond[0].tekst;
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(ts.pad("Stepbridge/Leeg/Step.txt")) + ": er staat geen uitslagregel in"))
        << m.toStdString();
    EXPECT_TRUE(m.contains("Zonder bestand")) << m.toStdString();
    const auto zittingen = modIndivStand::LeesZittingen(ts.st, ts.pad("SB"));
    EXPECT_EQ(zittingen.size(), 1u);
    // Only empty lists: nothing imported, and the caller is told so.
    QDir(ts.pad("Stepbridge/Week 2")).removeRecursively();
    ts.env.meldingen.getoond.clear();
    EXPECT_FALSE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    EXPECT_EQ(ts.env.meldingen.getoond.size(), 1u);
}

// A name with double quotes is written by the shared writer of the format: read back, the
// record holds all seven fields and the name whole, each quote an apostrophe.
TEST(Stepbridge, NaamMetAanhalingstekensKomtHeelTerug) {
    const QString rec = modIndivStand::StepRegelNaarPercZit("2.\tOlga \"Oli\" Hendriks - Piet \"P\" Bos\t51,5%", false, true);
    EXPECT_EQ(rec, "\"1\",\"2\",\"A\",\"Olga 'Oli' Hendriks - Piet 'P' Bos\",\"51,5\",\"24\",\"0\"");
    tlm::ItemLezer lezer(rec + "\r\n");
    const auto velden = lezer.volgende(7);
    ASSERT_TRUE(velden);
    EXPECT_EQ(*velden, (QStringList{"1", "2", "A", "Olga 'Oli' Hendriks - Piet 'P' Bos", "51,5", "24", "0"}));
}

// The files of one session are written as one. When one cannot be written, the import names
// the session, the file and the reason, and every file an earlier import wrote for that
// session is as it was; the other sessions are renewed, and one taken away leaves the copy.
TEST(Stepbridge, MisluktSchrijvenWordtGemeldEnDeOudeZittingBlijft) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Week 7/Step.txt"), {"Stepbridge clubdrive 5-3-2024", "1.\tAaa - Bbb\t56,73%"});
    IsSchrijf(ts.pad("Stepbridge/Week 8/Step.txt"), {"Stepbridge clubdrive 12-3-2024", "1.\tCcc - Ddd\t51,00%"});
    IsSchrijf(ts.pad("Stepbridge/Week 9/Step.txt"), {"Stepbridge clubdrive 19-3-2024", "1.\tEee - Fff\t49,00%"});
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    const auto bytes = [&](const char* pad) { return tlm::LeesBestand(ts.pad(pad)).value_or("<geen>"); };
    const char* const kWeek7[] = {"SB/Week 7/Step.txt", "SB/Week 7/Zitdata.txt", "SB/Week 7/PercZit.txt"};
    QList<QByteArray> oud;
    for (const char* b : kWeek7) oud << bytes(b);
    ASSERT_EQ(oud[2], "\"1\",\"1\",\"A\",\"Aaa - Bbb\",\"56,73\",\"24\",\"0\"\r\n");

    // New lists: week 7 corrected, with another date; week 8 too; week 9 taken away.
    IsSchrijf(ts.pad("Stepbridge/Week 7/Step.txt"), {"Stepbridge clubdrive 6-3-2024", "1.\tAaa - Bbb\t58,10%"});
    IsSchrijf(ts.pad("Stepbridge/Week 8/Step.txt"), {"Stepbridge clubdrive 12-3-2024", "1.\tCcc - Ddd\t53,00%"});
    QDir(ts.pad("Stepbridge/Week 9")).removeRecursively();
    ts.env.meldingen.getoond.clear();
    {
        tlm::toets::Onveranderbaar vast(ts.pad("SB/Week 7/PercZit.txt"));
        if (!vast.gelukt) GTEST_SKIP() << "chattr +i is hier niet mogelijk";
        EXPECT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));   // week 8 is renewed
    }
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u) << ts.env.meldingen.teksten().join('|').toStdString();
    const QString m = ts.env.meldingen.getoond[0].tekst;
    EXPECT_TRUE(m.startsWith("Van de volgende uitslag(en) kon de zitting niet worden geschreven; wat een eerdere inlezing "
                             "ervan schreef, is gebleven zoals het was:\r\n\r\nWeek 7: Het bestand '" +
                             ts.pad("SB/Week 7/PercZit.txt") + "' kan niet worden geschreven: "))
        << m.toStdString();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bytes(kWeek7[i]), oud[i]) << kWeek7[i];
    EXPECT_EQ(bytes("SB/Week 8/PercZit.txt"), "\"1\",\"1\",\"A\",\"Ccc - Ddd\",\"53,00\",\"24\",\"0\"\r\n");
    EXPECT_FALSE(QFileInfo::exists(ts.pad("SB/Week 9")));
    EXPECT_TRUE(QDir(ts.pad("SB/Week 7")).entryList(QDir::Files | QDir::Hidden).size() == 3);   // no temporary left
    // The standing still has week 7, as it was read before.
    const auto zittingen = modIndivStand::LeesZittingen(ts.st, ts.pad("SB"));
    ASSERT_EQ(zittingen.size(), 2u);
    EXPECT_EQ(zittingen[0].naam, "Week 7");
    EXPECT_EQ(zittingen[0].datum, "2024-03-05");
    // Writable again: the correction comes in.
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    EXPECT_EQ(bytes("SB/Week 7/PercZit.txt"), "\"1\",\"1\",\"A\",\"Aaa - Bbb\",\"58,10\",\"24\",\"0\"\r\n");
}

// A result list that opens but cannot be read to its end makes no session, not one of the
// lines before the fault: it is named with the reason, and an earlier copy of it goes.
TEST(Stepbridge, LijstDieNietHeelTeLezenIsWordtGeweigerd) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Week 7/Step.txt"), {"Stepbridge clubdrive 5-3-2024", "1.\tAaa - Bbb\t56,73%"});
    IsSchrijf(ts.pad("Stepbridge/Week 8/Step.txt"), {"Stepbridge clubdrive 12-3-2024", "1.\tCcc - Ddd\t51,00%"});
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    const QString kapot = ts.pad("Stepbridge/Week 8/Step.txt");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(kapot));
    ts.env.meldingen.getoond.clear();
    EXPECT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u) << ts.env.meldingen.teksten().join('|').toStdString();
    const QString m = ts.env.meldingen.getoond[0].tekst;
    EXPECT_TRUE(m.contains("er is geen zitting van gemaakt:\r\n\r\nHet bestand '" + kapot +
                           "' kan niet helemaal worden gelezen ("))
        << m.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ts.pad("SB/Week 8")));
    EXPECT_TRUE(QFile::exists(ts.pad("SB/Week 7/PercZit.txt")));
    // The split of such a list says so and writes nothing.
    ts.env.meldingen.getoond.clear();
    EXPECT_TRUE(modIndivStand::SplitsStepLijnen(ts.st, "Week 8").isEmpty());
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.startsWith("Het bestand '" + kapot + "' kan niet helemaal worden gelezen ("));
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.endsWith("\r\n\r\nEr is niets gesplitst."));
    EXPECT_EQ(QDir(ts.pad("Stepbridge")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"Week 7", "Week 8"}));
}

// A split whose line list cannot replace the one there from before names it with the
// reason, and that file stays byte for byte; the other line is written.
TEST(Stepbridge, SplitsenDatNietKanSchrijvenHoudtHetOudeBestand) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Week 7/step.txt"),
              {"Stepbridge clubdrive 5-3-2024", "UITSLAG A-LIJN", "1.\tAnne-Marie Jansen - Piet Bos\t60,5%",
               "UITSLAG B-LIJN", "1.\tJan Vos - Ria Berg\t55,0%"});
    const QString oudB = ts.pad("Stepbridge/Week 7_B/step.txt");
    IsSchrijf(oudB, {"Stepbridge clubdrive 5-3-2024", "Uitslag Lijn_B", "1.\tJan Vos - Ria Berg\t54,0%"});
    const QByteArray oud = tlm::LeesBestand(oudB).value_or("<geen>");
    QStringList nieuw;
    {
        tlm::toets::Onveranderbaar vast(oudB);
        if (!vast.gelukt) GTEST_SKIP() << "chattr +i is hier niet mogelijk";
        nieuw = modIndivStand::SplitsStepLijnen(ts.st, "Week 7");
    }
    EXPECT_EQ(nieuw, QStringList{"Week 7_A"});
    EXPECT_EQ(tlm::LeesBestand(oudB).value_or("<geen>"), oud);
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    const QString m = ts.env.meldingen.getoond[0].tekst;
    EXPECT_FALSE(m.startsWith("Klaar")) << m.toStdString();
    EXPECT_TRUE(m.contains("Deze mappen zijn niet aangemaakt:\r\n\r\nWeek 7_B: ")) << m.toStdString();
    EXPECT_TRUE(tlm::LeesTekstBestand(ts.pad("Stepbridge/Week 7_A/step.txt")).value_or("").contains("Piet Bos"));
}

// The split of lines A and B as one line's save each: into new folders or over the folders of
// an earlier split (an earlier copy of the list, other scores), with every line written, or
// with line B unable to be written (the disk full at its list; its old folder read-only). Each
// line folder reads back whole, as it was or as split; a line that fails keeps its old folder
// and list byte for byte and is named, while the other line is split, and no success is said.
TEST(Stepbridge, SplitsenPerLijnHeelOfZoalsHetWas) {
    const QByteArray bron = "Stepbridge clubdrive 5-3-2024\r\nUITSLAG A-LIJN\r\n1.\tAnne-Marie Jansen - Piet Bos\t60,5%\r\n"
                            "UITSLAG B-LIJN\r\n1.\tJan Vos - Ria Berg\t55,0%\r\n";
    // The lines as the split writes them: the head, "Uitslag Lijn_" and the letter, the section
    // behind the line's heading.
    const QByteArray nieuwA = "Stepbridge clubdrive 5-3-2024\r\nUitslag Lijn_A\r\n\r\n1.\tAnne-Marie Jansen - Piet Bos\t60,5%\r\n";
    const QByteArray nieuwB = "Stepbridge clubdrive 5-3-2024\r\nUitslag Lijn_B\r\n\r\n1.\tJan Vos - Ria Berg\t55,0%\r\n";
    const QByteArray oudA = "Stepbridge clubdrive 5-3-2024\r\nUitslag Lijn_A\r\n\r\n1.\tAnne-Marie Jansen - Piet Bos\t59,5%\r\n";
    const QByteArray oudB = "Stepbridge clubdrive 5-3-2024\r\nUitslag Lijn_B\r\n\r\n1.\tJan Vos - Ria Berg\t54,0%\r\n";
    enum class B { Gelukt, SchijfVol, AlleenLezen };
    struct Geval {
        bool eerder;   // lines A and B split before, off the earlier copy
        B b;
    };
    const Geval gevallen[] = {{false, B::Gelukt}, {false, B::SchijfVol}, {true, B::Gelukt}, {true, B::SchijfVol}, {true, B::AlleenLezen}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.eerder ? "opnieuw" : "nieuw") + (g.b == B::Gelukt ? ", alles" : g.b == B::SchijfVol ? ", B schijf vol" : ", B alleen-lezen"));
        // The club made as the case starts.
        const auto maak = [&](talmoro::TestStaat& ts) {
            ASSERT_TRUE(tlm::MaakMap(ts.pad("Stepbridge/Week 7")));
            ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad("Stepbridge/Week 7/step.txt"), bron));
            if (!g.eerder) return;
            for (const auto& [lijn, inhoud] : {std::pair{"A", oudA}, std::pair{"B", oudB}}) {
                ASSERT_TRUE(tlm::MaakMap(ts.pad(QStringLiteral("Stepbridge/Week 7_") + lijn)));
                ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad(QStringLiteral("Stepbridge/Week 7_") + lijn + "/step.txt"), inhoud));
            }
        };
        // Line B's list is written first (the split goes from Z to A): the first step that writes.
        int stap = 0;
        if (g.b == B::SchijfVol) {
            talmoro::TestStaat proef;
            maak(proef);
            for (const auto& s : tlm::toets::StappenVan([&] { return !modIndivStand::SplitsStepLijnen(proef.st, "Week 7").isEmpty(); }))
                if (stap == 0 && s.opslag == u"TalmoroStepbridgeSplitsen" && s.schrijft()) stap = s.nummer;
            ASSERT_GT(stap, 0);
        }
        talmoro::TestStaat ts;
        maak(ts);
        const QString mapB = ts.pad("Stepbridge/Week 7_B");
        if (g.b == B::AlleenLezen) ASSERT_TRUE(platform::ZetAlleenLezen(mapB, true));
        QTemporaryDir d;
        const QString uit = d.filePath("meldingen.txt");
        const auto a = tlm::toets::DraaiInKind(stap, "vol", [&] {
            const QStringList nieuw = modIndivStand::SplitsStepLijnen(ts.st, "Week 7");
            QFile f(uit);
            if (f.open(QIODevice::WriteOnly)) f.write(ts.env.meldingen.teksten().join("\n|").toUtf8() + "\n#" + nieuw.join(",").toUtf8());
            return true;
        }, QString(), uit);
        if (g.b == B::AlleenLezen) ASSERT_TRUE(platform::ZetAlleenLezen(mapB, false));
        ASSERT_FALSE(a.gedood);
        const QString melding = a.uitvoer.section("\n#", 0, 0);
        const QString nieuw = a.uitvoer.section("\n#", 1);
        ASSERT_FALSE(melding.contains("\n|")) << "said once: " << melding.toStdString();
        // Nothing of the saves is left beside the folders.
        QStringList mappen{"Week 7", "Week 7_A"};
        if (g.b == B::Gelukt || g.eerder) mappen << "Week 7_B";
        EXPECT_EQ(QDir(ts.pad("Stepbridge")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name), mappen);
        EXPECT_EQ(QDir(ts.pad("Stepbridge/Week 7_A")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"step.txt"});
        EXPECT_EQ(tlm::LeesBestand(ts.pad("Stepbridge/Week 7_A/step.txt")).value_or("<geen>"), nieuwA);
        if (g.b == B::Gelukt) {
            EXPECT_EQ(tlm::LeesBestand(ts.pad("Stepbridge/Week 7_B/step.txt")).value_or("<geen>"), nieuwB);
            EXPECT_EQ(nieuw, "Week 7_A,Week 7_B");
            EXPECT_EQ(melding, "Klaar.\r\nDe volgende mappen met inhoud zijn aangemaakt:\r\n\r\nWeek 7_A\r\nWeek 7_B\r\n");
            continue;
        }
        if (g.eerder) {
            EXPECT_EQ(QDir(mapB).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList{"step.txt"});
            EXPECT_EQ(tlm::LeesBestand(ts.pad("Stepbridge/Week 7_B/step.txt")).value_or("<geen>"), oudB);
        }
        EXPECT_EQ(nieuw, "Week 7_A");
        EXPECT_FALSE(melding.startsWith("Klaar")) << melding.toStdString();
        EXPECT_TRUE(melding.startsWith("Niet alle lijnen konden worden gesplitst. Deze mappen zijn niet aangemaakt:\r\n\r\nWeek 7_B: "))
            << melding.toStdString();
        EXPECT_TRUE(melding.contains(g.b == B::SchijfVol ? "de schijf is vol" : "Alleen-lezen")) << melding.toStdString();
        EXPECT_EQ(melding.contains("De map van de eerdere splitsing is gebleven zoals hij was."), g.eerder) << melding.toStdString();
        EXPECT_TRUE(melding.endsWith("Wel aangemaakt:\r\n\r\nWeek 7_A\r\n")) << melding.toStdString();
    }
}

// The first split of a list of two lines cut off by a power cut at each of its steps: every line
// folder is there whole with its list, or not there at all (never an empty folder, which the
// import then calls a session without its list), and the import after it reads each line
// folder there without a word about a missing list.
TEST(Stepbridge, SplitsenOnderbrokenLaatElkeLijnmapHeelOfAfwezig) {
    const QByteArray bron = "Stepbridge clubdrive 5-3-2024\r\nUITSLAG A-LIJN\r\n1.\tAnne-Marie Jansen - Piet Bos\t60,5%\r\n"
                            "UITSLAG B-LIJN\r\n1.\tJan Vos - Ria Berg\t55,0%\r\n";
    const std::map<QString, QByteArray> lijnen = {
        {"Week 7_A", "Stepbridge clubdrive 5-3-2024\r\nUitslag Lijn_A\r\n\r\n1.\tAnne-Marie Jansen - Piet Bos\t60,5%\r\n"},
        {"Week 7_B", "Stepbridge clubdrive 5-3-2024\r\nUitslag Lijn_B\r\n\r\n1.\tJan Vos - Ria Berg\t55,0%\r\n"}};
    const auto maak = [&](talmoro::TestStaat& ts) {
        ASSERT_TRUE(tlm::MaakMap(ts.pad("Stepbridge/Week 7")));
        ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad("Stepbridge/Week 7/step.txt"), bron));
    };
    QList<tlm::toets::Opslagstap> stappen;
    {
        talmoro::TestStaat proef;
        maak(proef);
        stappen = tlm::toets::StappenVan([&] { return modIndivStand::SplitsStepLijnen(proef.st, "Week 7").size() == 2; });
    }
    // Per line: its folder built beside its place, its list written there, the folder in its place.
    ASSERT_EQ(stappen.size(), 6);
    for (const auto& stap : stappen) {
        SCOPED_TRACE(QStringLiteral("stap %1 (%2 %3)").arg(stap.nummer).arg(stap.soort, stap.bestand).toStdString());
        talmoro::TestStaat ts;
        maak(ts);
        ASSERT_TRUE(tlm::toets::DraaiInKind(stap.nummer, "dood", [&] { return !modIndivStand::SplitsStepLijnen(ts.st, "Week 7").isEmpty(); }).gedood);
        int heel = 0;
        for (const QString& z : QDir(ts.pad("Stepbridge")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (z == "Week 7") continue;
            ASSERT_TRUE(lijnen.count(z)) << z.toStdString();
            EXPECT_EQ(QDir(ts.pad("Stepbridge/" + z)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      QStringList{"step.txt"});
            EXPECT_EQ(tlm::LeesBestand(ts.pad("Stepbridge/" + z + "/step.txt")).value_or("<geen>"), lijnen.at(z));
            ++heel;
        }
        // B first (from Z to A): after B's folder took its place, B is there; A only at the end.
        EXPECT_EQ(heel, stap.nummer >= 6 ? 2 : stap.nummer >= 3 ? 1 : 0);
        ts.env.meldingen.getoond.clear();
        ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
        EXPECT_FALSE(ts.env.meldingen.teksten().join("|").contains("ontbreekt")) << ts.env.meldingen.teksten().join("|").toStdString();
        EXPECT_EQ(QDir(ts.pad("SB")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1 + heel);
    }
}

// A split again of a list whose lines were split before as it gives them writes nothing: the
// line folders keep their files as they are, and the split says it is done.
TEST(Stepbridge, SplitsenVanDezelfdeLijstSchrijftNiets) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Week 7/step.txt"),
              {"Stepbridge clubdrive 5-3-2024", "UITSLAG A-LIJN", "1.\tAnne-Marie Jansen - Piet Bos\t60,5%",
               "UITSLAG B-LIJN", "1.\tJan Vos - Ria Berg\t55,0%"});
    ASSERT_EQ(modIndivStand::SplitsStepLijnen(ts.st, "Week 7"), (QStringList{"Week 7_A", "Week 7_B"}));
    bool gelukt = false;
    const auto stappen = tlm::toets::StappenVan([&] { return modIndivStand::SplitsStepLijnen(ts.st, "Week 7").size() == 2; }, &gelukt);
    EXPECT_TRUE(gelukt);
    EXPECT_TRUE(stappen.isEmpty()) << stappen.size();
    ts.env.meldingen.getoond.clear();
    EXPECT_EQ(modIndivStand::SplitsStepLijnen(ts.st, "Week 7"), (QStringList{"Week 7_A", "Week 7_B"}));
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.startsWith("Klaar.")) << ts.env.meldingen.getoond[0].tekst.toStdString();
}

// A pair's name splits at its " - " only: a hyphen inside a name keeps the player whole, and
// every player keeps his sessions; infixes, "'t", accents and any blank stay as written.
TEST_F(IndivTest, PaarNamenSplitsenBijDeStreepTussenDeSpelers) {
    struct Geval {
        const char* regel;  // a Stepbridge result line
        const char* een;
        const char* twee;
    };
    const Geval gevallen[] = {
        {"1.\tjan-willem - ElsM\t60,00%", "jan-willem", "ElsM"},
        {"2.\tvan der Berg - 't Hart\t55,00%", "van der Berg", "'t Hart"},
        {"3. Renée Dubois - Brouwer-Smit 50,00 %", "Renée Dubois", "Brouwer-Smit"},
        {"4.\tOosterhout-van Schaijk - Maria-José\t45,00%", "Oosterhout-van Schaijk", "Maria-José"},
        {"5.\tAnna\u00A0-\u00A0Bo\t40,00%", "Anna", "Bo"},
        {"6.\tZoë  de  Wit - Çelik\t35,00%", "Zoë de Wit", "Çelik"},
    };
    QStringList records;
    for (const Geval& g : gevallen) {
        QString fout;
        const QString rec = modIndivStand::StepRegelNaarPercZit(QString::fromUtf8(g.regel), false, true, &fout);
        ASSERT_FALSE(rec.isEmpty()) << g.regel << ": " << fout.toStdString();
        records << rec;
    }
    // Another session: "jan" is another player than jan-willem, ElsM plays again.
    Zitting(basis, "S1", "04-06-2024", 0, 1, records);
    Zitting(basis, "S2", "11-06-2024", 0, 1, {Rec("A", "jan - ElsM", "70"), Rec("A", "101-102", "52")});
    const auto lijst = modIndivStand::FilterZittingen(modIndivStand::LeesZittingen(st, basis), "", false);
    modIndivStand::IndivStand stand;
    ASSERT_TRUE(modIndivStand::BerekenIndivStand(st, basis, lijst, "A", stand));
    std::map<QString, QString> gemiddelde;
    for (int r = 1; r <= stand.Tabel.bovenRij(); ++r) gemiddelde[stand.Tabel(r, 3)] = stand.Tabel(r, 4);
    const std::map<QString, QString> verwacht = {
        {"jan-willem", "60"}, {"ElsM", "65"},  // (60 + 70) / 2
        {"jan", "70"},        {"van der Berg", "55"}, {"'t Hart", "55"}, {QString::fromUtf8("Renée Dubois"), "50"},
        {"Brouwer-Smit", "50"}, {"Oosterhout-van Schaijk", "45"}, {QString::fromUtf8("Maria-José"), "45"},
        {"Anna", "40"},       {"Bo", "40"},           {QString::fromUtf8("Zoë de Wit"), "35"},
        {QString::fromUtf8("Çelik"), "35"}, {"101", "52"}, {"102", "52"}};
    EXPECT_EQ(verwacht, gemiddelde);
}

// A result file that ends inside a record, or holds a record that is not whole, does not count
// with the records before the fault: it is named with its line and the session is left out.
// A blank line inside is no fault.
TEST_F(IndivTest, AfgebrokenUitslagTeltNietMee) {
    // Whole, with a blank line inside, a name with a comma in its quotes and the end-of-file
    // mark an editor may leave.
    Zitting(basis, "Z1", "04-06-2024", 0, 1,
            {Rec("A1", "101 - 102", "60"), "", Rec("A2", "103 - 104", "40"), Rec("A3", "Jan, de Wit - Bos", "50"), "\x1a"});
    Zitting(basis, "Z2", "11-06-2024", 0, 1, {Rec("A1", "101 - 103", "50"), Rec("A2", "102 - 104", "50")});
    const QString pad = basis + "/Z2/PercZit.txt";
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, "\"1\",\"1\",\"B1\",\"101 - 103\",\"50\",\"24\",\"0\"\r\n\"1\",\"2\",\"A2\",\"102 - 1"));
    const auto lijst = modIndivStand::FilterZittingen(modIndivStand::LeesZittingen(st, basis), "", false);
    modIndivStand::IndivStand stand;
    ASSERT_TRUE(modIndivStand::BerekenIndivStand(st, basis, lijst, "A", stand));
    EXPECT_EQ(stand.AantalZittingen, 1);
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond[0].tekst,
              "Het uitslagbestand '" + QDir::toNativeSeparators(pad) +
                  "' is niet in orde: regel 2 heeft 4 van de 7 velden.\r\nDe zitting 'Z2' telt daarom niet mee in dit overzicht.");
    ASSERT_EQ(stand.Tabel.bovenRij(), 6);
    EXPECT_EQ(stand.Tabel(1, 3), "102");
    EXPECT_EQ(stand.Tabel(1, 4), "60");
    EXPECT_EQ(stand.Tabel(3, 3), "Jan, de Wit");
    // Only what the whole file holds gives lines to choose.
    EXPECT_EQ(modIndivStand::VindLijnen(basis, lijst), "A");
}

// A score with any blank before its sign is read, with a decimal comma or point; two blanks
// and other signs stay refused.
TEST(Stepbridge, ScoreMetElkeBlanco) {
    struct Geval {
        const char* score;
        bool butler;
        const char* veld;   // nullptr: refused
    };
    const Geval gevallen[] = {
        {"61,25%", false, "61,25"},
        {"61,25 %", false, "61,25"},
        {"61.25 %", false, "61,25"},
        {"61,25\u00A0%", false, "61,25"},
        {"61.25\u00A0%", false, "61,25"},
        {"61,25\u202F%", false, "61,25"},
        {"61,25\u2009%", false, "61,25"},
        {"2.5\u00A0IMP", true, "10002,5"},
        {"61,25\u00A0\u00A0%", false, nullptr},
        {"61;25%", false, nullptr},
        {"61,25\u00A0procent", false, nullptr},
    };
    for (const Geval& g : gevallen) {
        for (const bool tab : {true, false}) {
            const QString score = QString::fromUtf8(g.score);
            SCOPED_TRACE(testing::Message() << g.score << (tab ? " tab" : " blank"));
            const QString regel = tab ? "4.\tAnnekeB - bartdv\t" + score : "4. AnnekeB - bartdv " + score;
            QString fout;
            const QString rec = modIndivStand::StepRegelNaarPercZit(regel, g.butler, true, &fout);
            if (g.veld) {
                EXPECT_EQ(rec, "\"1\",\"4\",\"A\",\"AnnekeB - bartdv\",\"" + QString::fromUtf8(g.veld) + "\",\"24\",\"0\"");
                EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
            } else {
                EXPECT_EQ(rec, "");
                EXPECT_FALSE(fout.isEmpty());
            }
        }
    }
}

// Ranks as Stepbridge writes them, tied or not, with or without a dot, and lines that begin
// with blanks: each a record with its rank, names and score; a line that begins like a result
// line and cannot be read is refused with its reason; other lines are no result lines.
TEST(Stepbridge, RangenEnRegelbegin) {
    struct Geval {
        const char* regel;
        const char* rang;    // nullptr: no record
        bool geweigerd = false;
    };
    const Geval gevallen[] = {
        {"1.\tCarlaS - ElsM\t55,10%", "1"},
        {"=2\tCarlaS - ElsM\t55,10%", "2"},
        {"2=\tCarlaS - ElsM\t55,10%", "2"},
        {"=2.\tCarlaS - ElsM\t55,10%", "2"},
        {"2\tCarlaS - ElsM\t55,10%", "2"},
        {"2= CarlaS - ElsM 55,10%", "2"},
        {"=2. CarlaS - ElsM 55,10%", "2"},
        {"=2 CarlaS - ElsM 55,10%", "2"},
        {"2 CarlaS - ElsM 55,10%", "2"},
        {" 2.\tCarlaS - ElsM\t55,10%", "2"},
        {"\u00A02. CarlaS - ElsM 55,10%", "2"},
        {"\t12.\tCarlaS - ElsM\t55,10%", "12"},
        {"2.\tCarlaS - ElsM 55,10%", "2"},
        {"2.CarlaS - ElsM 55,10%", "2"},
        {"2 CarlaS - ElsM", nullptr, true},
        {"=3", nullptr, true},
        {"=3.\t\t55,10%", nullptr, true},
        {"24 spellen", nullptr, true},
        {"Rang\tPaar\tScore", nullptr},
        {"12-06-2024 Zomerdrive", nullptr},
        {"20:00 uur", nullptr},
        {"UITSLAG A-LIJN", nullptr},
        {"1e plaats", nullptr},
        {"   ", nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel);
        QString fout;
        const QString rec = modIndivStand::StepRegelNaarPercZit(QString::fromUtf8(g.regel), false, true, &fout);
        if (g.rang) {
            EXPECT_EQ(rec, "\"1\",\"" + QString::fromLatin1(g.rang) + "\",\"A\",\"CarlaS - ElsM\",\"55,10\",\"24\",\"0\"");
            EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
        } else {
            EXPECT_EQ(rec, "");
            EXPECT_EQ(g.geweigerd, !fout.isEmpty()) << fout.toStdString();
        }
    }
}

// Two lists with tied ranks and ranks without a dot: every pair is in its session, and a line
// that cannot be read is named with its file and line number.
TEST(Stepbridge, GelijkeRangenKomenAllemaalBinnen) {
    talmoro::TestStaat ts;
    IsSchrijf(ts.pad("Stepbridge/Tab/Step.txt"),
              {"Stepbridge clubdrive 12-7-2026", "Rang\tPaar\tScore", "1.\tAa - Bb\t60,00%", "=2\tCarlaS - ElsM\t55,10%",
               "=2\tDd - Ee\t55,10%", "4\tFf - Gg\t48,00%", " 5.\tHh - Ii\t40,00%"});
    IsSchrijf(ts.pad("Stepbridge/Blank/Step.txt"),
              {"Stepbridge clubdrive 19-7-2026", "1. Aa - Bb 60,00 %", "2= CarlaS - ElsM 55,10 %", "=2. Dd - Ee 55,10 %",
               "4 Ff - Gg 48,00 %", "\u00A05 Hh - Ii 40,00\u00A0%", "6 Jj - Kk"});
    ASSERT_TRUE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    const QString verwacht = "\"1\",\"1\",\"A\",\"Aa - Bb\",\"60,00\",\"24\",\"0\"\r\n"
                             "\"1\",\"2\",\"A\",\"CarlaS - ElsM\",\"55,10\",\"24\",\"0\"\r\n"
                             "\"1\",\"2\",\"A\",\"Dd - Ee\",\"55,10\",\"24\",\"0\"\r\n"
                             "\"1\",\"4\",\"A\",\"Ff - Gg\",\"48,00\",\"24\",\"0\"\r\n"
                             "\"1\",\"5\",\"A\",\"Hh - Ii\",\"40,00\",\"24\",\"0\"\r\n";
    EXPECT_EQ(tlm::LeesTekstBestand(ts.pad("SB/Tab/PercZit.txt")).value_or("<geen>"), verwacht);
    EXPECT_EQ(tlm::LeesTekstBestand(ts.pad("SB/Blank/PercZit.txt")).value_or("<geen>"), verwacht);
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u) << ts.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(ts.env.meldingen.getoond[0].tekst,
              "De volgende uitslagregel(s) van Stepbridge zijn niet ingelezen; hun paren krijgen in die zitting geen "
              "score:\r\n\r\n" +
                  QDir::toNativeSeparators(ts.pad("Stepbridge/Blank/Step.txt")) +
                  ", regel 7: de score 'Kk' is geen getal met % of IMP erachter");
}

TEST(Stepbridge, GeenMap) {
    talmoro::TestStaat ts;
    EXPECT_FALSE(modIndivStand::ImporteerStepZittingen(ts.st, false, true));
    EXPECT_TRUE(ts.env.meldingen.getoond.back().tekst.contains("ontbreekt de map 'Stepbridge'"));
}

}  // namespace

}  // namespace modindivstand_test
