#include "modTLM.h"
#include "modBron.h"

#include "Bestanden.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Routines.h"
#include "Spelschrijvers.h"
#include "Spelverdeling.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace modtlm_test {

using namespace zkexporter;

// A session "Dinsdag-12" with lines A (16 boards), B (schema 805: 3 boards a round, 7
// tables), C (a combination-table line: its 8 boards end at board 24), D (no pairs), E (0 boards).
struct Sessie {
    QTemporaryDir dir;
    tlm::TestMeldingen m;
    Staat st{m};
    Sessie() {
        const QString sessie = dir.path() + "/Zittingen/Dinsdag-12";
        QDir().mkpath(sessie);
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(dir.path() + "/Mappen.ini", {"TLMmap=.", "ZITmap=Zittingen", "ACTZit=Dinsdag-12", "Compet=0",
                                                                          "ZinfoF=Zitdata.txt"}));
        tlm::TekstTabel t(5, 13);
        auto lijn = [&t](int r, const char* paren, const char* spellen, const char* perRonde, const char* combi, const char* schema,
                         const char* tafels) {
            t(r, 1) = QString::number(r);
            t(r, 2) = QString(QChar(64 + r));
            t(r, 3) = paren;
            t(r, 4) = spellen;
            t(r, 6) = perRonde;
            t(r, 7) = combi;
            t(r, 12) = schema;
            t(r, 13) = tafels;
        };
        lijn(1, "8", "16", "2", "0", "108", "4");
        lijn(2, "14", "24", "3", "0", "805", "7");
        lijn(3, "6", "24", "8", "1", "0", "3");
        lijn(4, "0", "24", "4", "0", "0", "3");
        lijn(5, "4", "0", "0", "0", "0", "2");
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(sessie + "/Zitdata.txt", tlm::ZitdataRegels("Dinsdag-12", "2024-03-12", t)));
        Routines::ZetMappen(st, 2, dir.path());
    }
    // A source series of n boards (Dutch letters) loaded as the readers leave it.
    void bron(int n) {
        st.Bron.begin();
        for (int b = 1; b <= n; ++b) {
            st.Bron.tabel(b, 1) = QString::number(b);
            st.Bron.tabel(b, 2) = tlm::GeverKwetsbaarVanSpel(b);
            static const char* const z[4] = {"N", "O", "Z", "W"};
            static const char* const suits[4][4] = {{"AH10", "AH10", "AH10", "AH10"}, {"VB9", "VB9", "VB9", "VB9"},
                                                    {"876", "876", "876", "876"}, {"5432", "5432", "5432", "5432"}};
            for (int h = 0; h < 4; ++h) {
                st.Bron.tabel(b, 3 + 5 * h) = QLatin1String(z[h]);
                for (int k = 0; k < 4; ++k) st.Bron.tabel(b, 4 + 5 * h + k) = QLatin1String(suits[h][k]);
            }
        }
        st.Bron.laag = 1;
        st.Bron.hoog = n;
        Routines::MaakZKDcodes(st);
        st.BronGeladen = 1;
    }
    QByteArray bestand(const QString& letter) {
        QFile f(st.SpelverdMap + "/SPVD-" + letter + ".txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST(modTLM, LinesAndBoardCounts) {
    Sessie s;
    modTLM::VulNBBlijnen(s.st);
    EXPECT_EQ(s.st.Lijnen, QStringList({"A", "B", "C", "E"}));
    EXPECT_EQ(s.st.ZittingDatum, "2024-03-12");
    modTLM::KiesLijn(s.st, "B");
    EXPECT_EQ(s.st.AantalLijnSpellen, 21);
    modTLM::KiesLijn(s.st, "C");
    EXPECT_EQ(s.st.AantalLijnSpellen, 8);
    EXPECT_EQ(s.st.EersteSpelnummer, 17);
    EXPECT_TRUE(s.st.Combitafel);
    modTLM::KiesLijn(s.st, "E");
    EXPECT_EQ(s.st.AantalLijnSpellen, 0);
    EXPECT_EQ(s.st.FoutStatus, 1);  // no file yet: silently empty

    Sessie geen;
    QFile::remove(geen.dir.path() + "/Zittingen/Dinsdag-12/Zitdata.txt");
    modTLM::VulNBBlijnen(geen.st);
    EXPECT_TRUE(geen.st.Lijnen.isEmpty());
    EXPECT_EQ(geen.m.teksten().last(), "Geen bestand met zittinggegevens aanwezig.\r\n");
}

// A line with more board groups than rounds plays every group: the exporter writes a deal for
// each board in play, and the deal files it writes for a session are the ones the transfer to
// the terminal database takes whole.
TEST(modTLM, EveryBoardInPlayAndTheTransferTakesTheFiles) {
    Sessie s;
    tlm::TekstTabel t(2, 14);
    const auto lijn = [&t](int r, const char* paren, const char* spellen, const char* groepen, const char* perRonde,
                           const char* schema, const char* tafels, const char* rondes) {
        t(r, 1) = QString::number(r);
        t(r, 2) = QString(QChar(64 + r));
        t(r, 3) = paren;
        t(r, 4) = spellen;   // boards each pair plays
        t(r, 5) = groepen;
        t(r, 6) = perRonde;
        t(r, 7) = "0";
        t(r, 12) = schema;
        t(r, 13) = tafels;
        t(r, 14) = rondes;
    };
    lijn(1, "6", "20", "6", "4", "106", "3", "5");    // Howell of 6 pairs: 6 groups in 5 rounds
    lijn(2, "16", "14", "8", "2", "208", "8", "7");   // skip Mitchell: 8 groups in 7 rounds
    const QString zitdata = s.dir.path() + "/Zittingen/Dinsdag-12/Zitdata.txt";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(zitdata, tlm::ZitdataRegels("Dinsdag-12", "2024-03-12", t)));
    modTLM::VulNBBlijnen(s.st);
    ASSERT_EQ(s.st.Lijnen, QStringList({"A", "B"}));
    // A source of 24 real deals: each hand one whole suit.
    s.bron(24);
    for (int b = 1; b <= 24; ++b)
        for (int h = 0; h < 4; ++h)
            for (int k = 0; k < 4; ++k) s.st.Bron.tabel(b, 4 + 5 * h + k) = k == h ? QStringLiteral("AHVB1098765432") : QStringLiteral("-");
    for (const auto& [letter, spellen] : {std::pair{"A", 24}, std::pair{"B", 16}}) {
        modTLM::KiesLijn(s.st, letter);
        EXPECT_EQ(s.st.AantalLijnSpellen, spellen) << letter;
        ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0) << letter;
        EXPECT_EQ(s.bestand(letter).count('\n'), spellen) << letter;
    }
    QString fout;
    const auto lijnen = tlm::LeesSpelverdMap(s.st.SpelverdMap, zitdata, &fout);
    ASSERT_TRUE(lijnen) << fout.toStdString();
    ASSERT_EQ(lijnen->size(), 2u);
}

TEST(modTLM, TransferWritesTheLineOnly) {
    Sessie s;
    modTLM::VulNBBlijnen(s.st);
    modTLM::KiesLijn(s.st, "A");
    s.bron(24);
    EXPECT_EQ(s.st.OverTeBrengen.size(), 16);  // boards 17..24 are beyond the line
    ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0);
    const QList<QByteArray> regels = s.bestand("A").split('\n');
    ASSERT_EQ(regels.size(), 17);  // 16 records and the end
    EXPECT_EQ(regels[0], "\"1\",\"N / Niem\",\"N\",\"AH10\",\"AH10\",\"AH10\",\"AH10\",\"O\",\"VB9\",\"VB9\",\"VB9\",\"VB9\",\"Z\",\"876\",\"876\","
                         "\"876\",\"876\",\"W\",\"5432\",\"5432\",\"5432\",\"5432\"\r");
    // a second transfer of 12 boards leaves only those
    s.bron(12);
    ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0);
    EXPECT_EQ(s.bestand("A").count('\n'), 12);
    // the source table is not changed by the transfer
    EXPECT_EQ(s.st.Bron.tabel(1, 4), "AH10");
}

TEST(modTLM, EnglishLettersAndBoardsWithoutNorth) {
    Sessie s;
    modTLM::VulNBBlijnen(s.st);
    modTLM::KiesLijn(s.st, "A");
    s.bron(4);
    for (int k = 4; k <= 7; ++k) s.st.Bron.tabel(2, k).clear();
    s.st.ConvertEng = true;
    ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0);
    const QByteArray inhoud = s.bestand("A");
    EXPECT_TRUE(inhoud.startsWith("\"1\",\"N / Niem\",\"N\",\"AKT\",\"AKT\",\"AKT\",\"AKT\",\"O\",\"QJ9\""));
    EXPECT_FALSE(inhoud.contains("\"2\",\"O / N-Z\""));
    EXPECT_TRUE(inhoud.contains("\"3\",\"Z / O-W\""));
    // read back: rows by board number, the gap stays
    modTLM::KiesLijn(s.st, "A");
    EXPECT_EQ(s.st.FoutStatus, 0);
    EXPECT_EQ(s.st.DoelSpelverdelingTabel(3, 4), "AKT");
    EXPECT_FALSE(modTLM::DoelSpelAanwezig(s.st, 2));
    EXPECT_TRUE(modTLM::DoelSpelAanwezig(s.st, 3));
    EXPECT_EQ(s.st.DoelGevuld, 1);
}

TEST(modTLM, CombinationLine) {
    Sessie s;
    modTLM::VulNBBlijnen(s.st);
    modTLM::KiesLijn(s.st, "C");
    s.bron(10);
    for (int k = 4; k <= 7; ++k) s.st.Bron.tabel(2, k) = "-";  // board 2 has no north: not written
    EXPECT_EQ(s.st.OverTeBrengen.size(), 8);  // transferable: the other hands hold cards
    ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0);
    const QByteArray inhoud = s.bestand("C");
    EXPECT_TRUE(inhoud.startsWith("\"17\","));
    EXPECT_FALSE(inhoud.contains("\"18\","));
    EXPECT_TRUE(inhoud.contains("\"24\","));
    EXPECT_FALSE(inhoud.contains("\"25\","));
    modTLM::KiesLijn(s.st, "C");
    // records are placed by their board number: board 19 in row 3, row 2 stays empty
    EXPECT_EQ(s.st.DoelSpelverdelingTabel(3, 1), "3");
    EXPECT_EQ(s.st.DoelSpelverdelingTabel(3, 2), "Z / O-W");
    EXPECT_EQ(s.st.DoelSpelverdelingTabel(2, 1), "");
    EXPECT_EQ(s.st.DoelSpelverdelingTabel(8, 1), "8");
}

TEST(modTLM, FailedWriteKeepsTheOldFile) {
    Sessie s;
    modTLM::VulNBBlijnen(s.st);
    modTLM::KiesLijn(s.st, "A");
    s.bron(3);
    ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0);
    const QByteArray oud = s.bestand("A");
    // the file cannot be replaced: a folder of that name holds something
    const QString goed = s.st.SpelverdMap;
    s.st.SpelverdMap = s.dir.path() + "/Vast";
    QDir().mkpath(s.st.SpelverdMap + "/SPVD-A.txt/bezet");
    s.bron(5);
    EXPECT_EQ(modTLM::SchrijfSPVDbestand(s.st), 1);
    EXPECT_TRUE(QDir(s.st.SpelverdMap + "/SPVD-A.txt/bezet").exists());
    s.st.SpelverdMap = goed;
    EXPECT_EQ(s.st.FoutStatus, 1);
    EXPECT_TRUE(s.m.teksten().last().startsWith("De spelverdeling voor lijn 'A' kon niet worden weggeschreven."));
    EXPECT_EQ(s.bestand("A"), oud);
}

TEST(modTLM, PbnOfALine) {
    Sessie s;
    modTLM::VulNBBlijnen(s.st);
    modTLM::KiesLijn(s.st, "A");
    EXPECT_EQ(modTLM::PBNbestandsnaam(s.st, "pbn"), "Dinsdag-12_LijnA.pbn");
    s.bron(3);
    ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0);
    modTLM::KiesLijn(s.st, "A");
    ASSERT_EQ(modTLM::BewaarPBN(s.st), 0);
    const auto tekst = tlm::LeesTekstBestand(s.dir.path() + "/BridgeZK/BigDeal/Spelverdeling_UitZittingen/Dinsdag-12_LijnA.pbn");
    ASSERT_TRUE(tekst);
    EXPECT_TRUE(tekst->contains("[Board \"3\"]\r\n[Dealer \"S\"]\r\n[Vulnerable \"EW\"]\r\n[Deal \"N:AKT.AKT.AKT.AKT QJ9.QJ9.QJ9.QJ9"));
    EXPECT_TRUE(s.m.teksten().last().contains("De spelverdelingen van lijn A zijn opgeslagen."));
    // a file that cannot be written there (a folder in its place) is named, with the reason
    const QString pbn = s.dir.path() + "/BridgeZK/BigDeal/Spelverdeling_UitZittingen/Dinsdag-12_LijnA.pbn";
    ASSERT_TRUE(QFile::remove(pbn));
    ASSERT_TRUE(QDir().mkpath(pbn + "/bezet"));
    EXPECT_EQ(modTLM::BewaarPBN(s.st), 1);
    EXPECT_TRUE(s.m.teksten().last().startsWith("Er is een probleem met het opslaan van de spelverdeling.\r\nHet bestand '" +
                                                 QDir::toNativeSeparators(pbn) + "' kan niet worden geschreven: "))
        << s.m.teksten().last().toStdString();
    EXPECT_TRUE(s.m.teksten().last().endsWith("Deze aktie wordt afgebroken!\r\n")) << s.m.teksten().last().toStdString();

    Staat comp(s.m);
    comp.CompetitieModus = 1;
    comp.ActieveCompetitie = "Winter";
    comp.ActCompRonde = 3;
    comp.ActCompZitting = 2;
    comp.DoelLijn = "B";
    EXPECT_EQ(modTLM::PBNbestandsnaam(comp, "pbn"), "Winter_Ro3_Zi2_LijnB.pbn");
}

TEST(modTLM, DeleteAndSpvdRoundTrip) {
    Sessie s;
    modTLM::VulNBBlijnen(s.st);
    modTLM::KiesLijn(s.st, "A");
    s.bron(16);
    for (bool engels : {false, true}) {
        s.st.ConvertEng = engels;
        ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0);
        modTLM::KiesLijn(s.st, "A");
        for (int b = 1; b <= 16; ++b) {
            EXPECT_EQ(s.st.DoelSpelverdelingTabel(b, 2), s.st.Bron.tabel(b, 2));
            for (int k = 4; k <= 22; ++k) {
                const QString bron = s.st.Bron.tabel(b, k);
                EXPECT_EQ(s.st.DoelSpelverdelingTabel(b, k), engels && k != 8 && k != 13 && k != 18 ? tlm::NaarEngelseKaarten(bron) : bron);
            }
        }
    }
    // the end-of-file character some editors leave after the last record is no record
    {
        QFile f(s.st.SpelverdMap + "/SPVD-A.txt");
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\x1a");
    }
    EXPECT_EQ(modTLM::LeesSPVDbestand(s.st), 0);
    EXPECT_EQ(s.st.FoutStatus, 0);
    EXPECT_EQ(s.st.DoelSpelverdelingTabel(16, 4), tlm::NaarEngelseKaarten(s.st.Bron.tabel(16, 4)));
    EXPECT_TRUE(modTLM::VerwijderSPVDbestand(s.st));
    EXPECT_FALSE(QFile::exists(s.st.SpelverdMap + "/SPVD-A.txt"));
    EXPECT_TRUE(modTLM::VerwijderSPVDbestand(s.st));  // a missing file is no failure
}

// The file dialog of the deal sources names its file kinds in Dutch.
TEST(modBron, TheFileKindsAreDutch) {
    EXPECT_EQ(zkexporter::modBron::BronFilter(0),
              "Spelverdelingen (*.pbn *.csv *.bri *.dge *.dup *.dlm *.PBN *.CSV *.BRI *.DGE *.DUP *.DLM);;Alle bestanden (*)");
    EXPECT_EQ(zkexporter::modBron::BronFilter(1), "Playbridge-pagina's (*.html *.HTML)");
    EXPECT_EQ(zkexporter::modBron::BronFilter(2), "Excel CSV-bestanden (*.CSV *.csv)");
}


// The session file cut short or with a value lost is named with its line, and no line is
// offered; as a club's copies hold it (line ends CR LF or LF, no line end after the last
// value, an end-of-file character) it reads whole.
TEST(modTLM, ASessionFileCutShortIsNamedWithItsLine) {
    Sessie s;
    const QString pad = s.dir.path() + "/Zittingen/Dinsdag-12/Zitdata.txt";
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray heel = f.readAll();
    f.close();
    ASSERT_TRUE(heel.endsWith("\r\n"));
    const QList<QByteArray> regels = heel.split('\n');
    QByteArray zonderRegel;  // line 20 (a value of line A) taken out
    for (int i = 0; i < regels.size(); ++i)
        if (i != 19) zonderRegel += regels[i] + (i + 1 < regels.size() ? "\n" : "");
    const QByteArray zonderEinde = heel.chopped(2);
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        const char* regel;  // the refusal's end; nullptr: read whole
    };
    const Geval gevallen[] = {
        {"heel", heel, nullptr},
        {"lf", QByteArray(heel).replace("\r\n", "\n"), nullptr},
        {"zonder regeleinde", zonderEinde, nullptr},
        {"ctrl-z", heel + "\x1a", nullptr},
        {"afgebroken in lijn B", heel.left(heel.indexOf("\"B\"") + 1), "het bestand houdt op voor het einde van de lijntabel"},
        {"afgebroken in de kop", heel.left(heel.indexOf("\r\n") + 4), "regel 2 is niet te lezen"},
        {"zonder een regel", zonderRegel, "het bestand houdt op voor het einde van de lijntabel"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, g.inhoud));
        s.m.getoond.clear();
        modTLM::VulNBBlijnen(s.st);
        if (!g.regel) {
            EXPECT_EQ(s.st.Lijnen, QStringList({"A", "B", "C", "E"}));
            EXPECT_TRUE(s.m.getoond.empty()) << s.m.teksten().join("|").toStdString();
            continue;
        }
        EXPECT_TRUE(s.st.Lijnen.isEmpty());
        ASSERT_EQ(s.m.teksten().size(), 1);
        const QString tekst = s.m.teksten().first();
        EXPECT_TRUE(tekst.startsWith("Fout bij het inlezen van de zittinggegevens.\r\n\r\nHet bestand '" + QDir::toNativeSeparators(pad) + "': "))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QLatin1String(g.regel))) << tekst.toStdString();
    }
}

// A line's deal file that reads but lacks a board the line plays (a record taken out, the file
// cut after a whole record) is said, naming the file and the board, and the strip shows the
// boards that are there; whole, in the forms a copy holds it, nothing is said.
TEST(modTLM, ALineFileWithoutABoardIsSaid) {
    Sessie s;
    modTLM::VulNBBlijnen(s.st);
    modTLM::KiesLijn(s.st, "A");
    s.bron(16);  // real deals: each hand one whole suit
    for (int b = 1; b <= 16; ++b)
        for (int h = 0; h < 4; ++h)
            for (int k = 0; k < 4; ++k) s.st.Bron.tabel(b, 4 + 5 * h + k) = k == h ? QStringLiteral("AHVB1098765432") : QStringLiteral("-");
    ASSERT_EQ(modTLM::SchrijfSPVDbestand(s.st), 0);
    const QByteArray heel = s.bestand("A");
    const QString pad = s.st.SpelverdMap + "/SPVD-A.txt";
    QList<QByteArray> regels = heel.split('\n');
    ASSERT_EQ(regels.size(), 17);
    QByteArray zonderAcht;
    for (int i = 0; i < 16; ++i)
        if (i != 7) zonderAcht += regels[i] + "\n";
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        int ontbreekt;  // the board the file lacks; 0: whole
    };
    const Geval gevallen[] = {
        {"heel", heel, 0},
        {"lf", QByteArray(heel).replace("\r\n", "\n"), 0},
        {"zonder regeleinde", heel.chopped(2), 0},
        {"ctrl-z", heel + "\x1a", 0},
        {"zonder spel 8", zonderAcht, 8},
        {"zonder de laatste", heel.left(heel.indexOf("\"16\"")), 16},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, g.inhoud));
        s.m.getoond.clear();
        modTLM::KiesLijn(s.st, "A");
        for (int b = 1; b <= 16; ++b) EXPECT_EQ(modTLM::DoelSpelAanwezig(s.st, b), b != g.ontbreekt) << b;
        if (g.ontbreekt == 0) {
            EXPECT_TRUE(s.m.getoond.empty()) << s.m.teksten().join("|").toStdString();
            continue;
        }
        ASSERT_EQ(s.m.teksten().size(), 1);
        const QString tekst = s.m.teksten().first();
        EXPECT_TRUE(tekst.startsWith("De spelverdelingen van lijn A worden zo niet naar de scoringsterminals overgebracht:")) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains("SPVD-A.txt")) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(g.ontbreekt == 8 ? QStringLiteral("regel 8: spel 8 ontbreekt")
                                                    : QStringLiteral("heeft 15 spellen; de lijn speelt er 16")))
            << tekst.toStdString();
    }
}

}  // namespace modtlm_test
