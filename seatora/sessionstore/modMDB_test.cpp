#include "modMDB.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modHoofdvenster.h"
#include "Spelersbestand.h"

#include <QDir>
#include <algorithm>
#include <QFile>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modmdb_test {

using namespace seatora;

namespace {

struct ZittingStaat : TestStaat {
    ZittingStaat() {
        modAlgemeen::StartInstellingen(st);
        st.ZittingenMap = pad("Zittingen");
        st.CompetitiesMap = pad("Comps");
        st.SpelersMap = pad("TLMspelers");
        st.ActueleZitting = "Dinsdag 12";
        st.ZitdataNaam = "Zitdata.txt";
        st.SpelersNaam = "Spelers.txt";
        st.RondedataNaam = "Rondedata.txt";
        st.RondeSpelersNaam = "RondeSpelers.txt";
        st.RondeIndeling = "0";
        st.WijzigenToegestaan = 1;
    }
    // Labels carrying the given keys (label n carries keys[n-1]).
    void labels(const std::vector<long long>& keys) {
        st.lblN.assign(1, Naamlabel{});
        for (size_t i = 0; i < keys.size(); ++i)
            st.lblN.push_back(Naamlabel{"Speler" + QString::number(i + 1) + " #1#Gr01- #2#" + QString::number(keys[i]) +
                                        " #3#" + QString::number(i + 1)});
    }
    // Board rows: {col1, col3, col5}.
    void bord(const std::vector<std::array<QString, 3>>& rijen) {
        st.BordTabel.maak(static_cast<int>(rijen.size()));
        for (size_t i = 0; i < rijen.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            st.BordTabel(r, 1) = rijen[i][0];
            st.BordTabel(r, 3) = rijen[i][1];
            st.BordTabel(r, 5) = rijen[i][2];
            if (!rijen[i][0].isEmpty()) st.BordTabel(r, 4) = "+";
            st.BordTabel(r, 7) = QString::number(r);
        }
    }
};

QStringList Zitdata(int L, int C, const QString& naam = "Dinsdag 12") {
    QStringList r = {'"' + naam + '"', '"' + naam + '"', "\"2026-12-01\"", "\"\"", "\"\"", "\"\"", "\"\"",
                     QString::number(L) + ',' + QString::number(C)};
    for (int l = 1; l <= L; ++l)
        for (int c = 1; c <= C; ++c) {
            QString v;
            if (c == 1) v = QString::number(l);
            if (c == 2) v = QChar(64 + l);
            if (c == 3) v = "8";
            if (c == 6) v = "3";
            if (c == 12) v = "108";
            if (c == 14) v = "7";
            r << '"' + v + '"';
        }
    return r;
}

TEST(Paden, SoortZitting) {
    ZittingStaat t;
    EXPECT_EQ(modMDB::ZitdataPad(t.st), t.pad("Zittingen/Dinsdag 12/Zitdata.txt"));
    EXPECT_EQ(modMDB::SpelersPad(t.st), t.pad("Zittingen/Dinsdag 12/spelers.txt"));
    t.st.IsCompetitie = 1;
    t.st.ActueleCompetitie = "Voorjaar";
    t.st.ActueleRonde = 2;
    t.st.ActueleRondeZitting = 3;
    EXPECT_EQ(modMDB::ZitdataPad(t.st), t.pad("Comps/Voorjaar/Ronde-2/Zitting-3/Zitdata.txt"));
    EXPECT_EQ(modMDB::SpelersPad(t.st), t.pad("Comps/Voorjaar/Ronde-2/Zitting-3/Spelers.txt"));
    t.st.RondeIndeling = "1";
    EXPECT_EQ(modMDB::ZitdataPad(t.st), t.pad("Comps/Voorjaar/Ronde-2/Rondedata.txt"));
    EXPECT_EQ(modMDB::SpelersPad(t.st), t.pad("Comps/Voorjaar/Ronde-2/RondeSpelers.txt"));
    t.st.ActueleCompetitie = "../x";
    EXPECT_EQ(modMDB::ZitdataPad(t.st), "");  // not one plain folder name
}

TEST(Zitdata, RondreisBytesGelijk) {
    ZittingStaat t;
    t.schrijf("Zittingen/Dinsdag 12/Zitdata.txt", Zitdata(3, 15));
    const QByteArray voor = t.lees("Zittingen/Dinsdag 12/Zitdata.txt");
    modMDB::LeesZitdata(t.st);
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_EQ(t.st.LijnTabel.rijen(), 3);
    EXPECT_EQ(t.st.LijnTabel(3, 2), "C");
    EXPECT_EQ(t.st.ZittingDatum, "2026-12-01");
    ASSERT_TRUE(modMDB::SchrijfZitdata(t.st));
    EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/Zitdata.txt"), voor);
}

TEST(Zitdata, RecordTweeWint) {
    ZittingStaat t;
    QStringList r = Zitdata(1, 15);
    r[0] = "\"Oud\"";
    t.schrijf("Zittingen/Dinsdag 12/Zitdata.txt", r);
    modMDB::LeesZitdata(t.st);
    ASSERT_TRUE(modMDB::SchrijfZitdata(t.st));
    const auto regels = tlm::LeesRegels(t.pad("Zittingen/Dinsdag 12/Zitdata.txt"));
    EXPECT_EQ((*regels)[0], "\"Dinsdag 12\"");
    EXPECT_EQ((*regels)[1], "\"Dinsdag 12\"");
}

TEST(Zitdata, TeKortEnOntbrekend) {
    ZittingStaat t;
    modMDB::LeesZitdata(t.st);
    EXPECT_EQ(t.st.FoutVlag, 2);
    EXPECT_EQ(t.meldingen.teksten().value(0), "Geen bestand met zittinggegevens aanwezig.\r\n");
    QStringList r = Zitdata(3, 15);
    r.removeLast();  // 44 cells for 3 x 15
    t.schrijf("Zittingen/Dinsdag 12/Zitdata.txt", r);
    modMDB::LeesZitdata(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(t.meldingen.teksten().value(1), "Fout bij het inlezen van de zittinggegevens.\r\n");
}

TEST(Zitdata, MisluktSchrijvenMeldtEnBehoudt) {
    ZittingStaat t;
    t.schrijf("Zittingen/Dinsdag 12/Zitdata.txt", Zitdata(1, 15));
    modMDB::LeesZitdata(t.st);
    QDir(t.pad("Zittingen/Dinsdag 12")).removeRecursively();  // the folder went away
    EXPECT_FALSE(modMDB::SchrijfZitdata(t.st));
    EXPECT_EQ(t.st.FoutVlag, 1);
    // The file named, then the system's reason.
    EXPECT_TRUE(t.meldingen.teksten().value(0).startsWith(
        "Fout bij het schrijven naar Zitdata.txt ('" + QDir::toNativeSeparators(t.pad("Zittingen/Dinsdag 12/Zitdata.txt")) +
        "').\r\n"))
        << t.meldingen.teksten().value(0).toStdString();
}

TEST(LijnTabel, UitbreidenEnInkorten) {
    ZittingStaat t;
    t.st.LijnTabel.maak(25, 15);
    modMDB::LijnTabelUitbreiden(t.st);
    EXPECT_EQ(t.st.LijnTabel.rijen(), 26);
    EXPECT_EQ(t.st.LijnTabel(26, 2), "Z");
    EXPECT_EQ(t.st.LijnTabel(26, 1), "26");
    modMDB::LijnTabelUitbreiden(t.st);
    EXPECT_EQ(t.st.LijnTabel.rijen(), 26);
    t.st.LijnTabel.maak(1, 15);
    modMDB::LijnTabelInkorten(t.st);
    EXPECT_EQ(t.st.LijnTabel.rijen(), 1);
}

TEST(LijnInfo, Opmaak) {
    ZittingStaat t;
    t.st.LijnTabel.maak(2, 15);
    t.st.LijnTabel(1, 2) = "A";
    t.st.LijnTabel(1, 3) = "7";
    t.st.LijnTabel(1, 15) = "7";
    t.st.LijnTabel(2, 2) = "B";
    t.st.LijnTabel(2, 3) = "14";
    t.st.LijnTabel(2, 15) = "0";
    modMDB::ToonLijnInfo(t.st);
    EXPECT_EQ(t.st.txtLijnInfo, "Lijn Paren  Afw\r\nA      7     7\r\nB     14    \r\n");
}

TEST(Leden, NamenGroepenSleutels) {
    ZittingStaat t;
    auto lid = [](const QString& key, const QString& groep, const QString& voor, const QString& tus,
                  const QString& achter, const QString& status, const QString& sub, const QString& nbb) {
        QStringList f(18);
        f[1] = key; f[2] = groep; f[3] = voor; f[4] = tus; f[5] = achter; f[15] = status; f[16] = sub; f[17] = nbb;
        return f.join(',');
    };
    t.schrijf("TLMspelers/TLMspelers.txt",
              {"100004", lid("100001", "Gr05-", "Jan", "van der", "Berg", "", "dinsdag", "1234567"),
               lid("100002", "Gr05-", "Piet", "", "Smit", "overl", "dinsdag", ""),
               lid("100003", "Gr05-", "Kees", "van", "Dam", "", "dinsdag", ""), "",
               lid("100004", "Gr02-", "Els", "", "Bos", "", "", "")});
    modMDB::MaakLedengroepen(t.st);
    EXPECT_EQ(t.st.LedenGroepLijst, (QStringList{"Gr05-DINSDAG", "Gr02-"}));
    modMDB::LeesLedenbestand(t.st);
    EXPECT_EQ(t.st.LedenTabel.rijen(), 4);
    EXPECT_EQ(t.st.LedenTabel(3, 2), "100004");  // the deceased member is left out
    EXPECT_EQ(t.st.LedenTabel(4, 2), "");
    t.st.lstB = t.st.LedenGroepLijst;
    t.st.lstBGekozen = {true, false};
    modMDB::VulSpelersTabel(t.st);
    EXPECT_EQ(t.st.NaamPerSpeler[100001], "vd Berg");
    EXPECT_EQ(t.st.VolleNaamPerSpeler[100001], "Jan van der Berg");
    EXPECT_EQ(t.st.NaamPerSpeler[100003], "v Dam");
    EXPECT_EQ(t.st.GroepPerSpeler[100001], "Gr05-DINSDAG");
    // The member-group table: the ticked entry with its players, the other one empty.
    ASSERT_EQ(t.st.LedenGroepenTabel.rijen(), 1);
    EXPECT_EQ(t.st.LedenGroepenTabel(0, 1), "Gr05-DINSDAG");
    EXPECT_EQ(t.st.LedenGroepenTabel(0, 2), "2");
    EXPECT_EQ(t.st.LedenGroepenTabel(1, 1), "");
    EXPECT_EQ(t.st.LedenGroepenTabel(1, 2), "0");
    ASSERT_EQ(t.st.lstHulp.size(), 2);
    EXPECT_EQ(t.st.lstHulp[0], "00 #1#Gr05-DINSDAG#a$Berg#n#Jan van der Berg" + QString(50 - 16, ' ') +
                                   " #1#Gr05-DINSDAG #2#100001");
    modMDB::LeesLedenSleutels(t.st);
    EXPECT_EQ(t.st.LedenSleutels,
              "#100001,Gr05-,1234567##100002,Gr05-,---##100003,Gr05-,---##100004,Gr02-,---#");
}

// A member whose key lies beyond the board's tables is named, with why, instead of being
// left off the board without a word.
TEST(Leden, SleutelBovenDeGrensWordtGemeld) {
    ZittingStaat t;
    auto lid = [](const QString& key, const QString& voor, const QString& achter) {
        QStringList f(18);
        f[1] = key; f[2] = "Gr05-"; f[3] = voor; f[5] = achter;
        return f.join(',');
    };
    t.schrijf("TLMspelers/TLMspelers.txt",
              {"250000", lid("100001", "Jan", "Berg"), lid("200000", "Piet", "Smit"), lid("250000", "Kees", "Dam")});
    modMDB::MaakLedengroepen(t.st);
    t.st.lstB = t.st.LedenGroepLijst;
    t.st.lstBGekozen = {true};
    modMDB::VulSpelersTabel(t.st);
    EXPECT_EQ(t.st.lstHulp.size(), 1);
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    const QString m = t.meldingen.teksten()[0];
    EXPECT_TRUE(m.startsWith("De volgende leden kunnen niet op het bord worden geplaatst, omdat hun lidnummer niet tussen 0 en 199999 ligt:"))
        << m.toStdString();
    EXPECT_TRUE(m.contains("  Piet Smit (lidnummer 200000, Gr05-)\r\n  Kees Dam (lidnummer 250000, Gr05-)")) << m.toStdString();
    EXPECT_FALSE(m.contains("Berg"));
}

TEST(Leden, GeenLedenregelGeeftDeMeldingEnGeenCrash) {
    // A file with lines that are no member lines (say, left by an interrupted merge).
    ZittingStaat t;
    t.schrijf("TLMspelers/TLMspelers.txt", {"HKEY=100002", "<<<<<<< HEAD", "=======", ">>>>>>> x"});
    modMDB::LeesLedenbestand(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(t.meldingen.teksten().value(0),
              "Het spelers-bestand bestaat nog niet, u moet als eerste de spelers toevoegen!");
}

TEST(Leden, LeegBestand) {
    ZittingStaat t;
    t.schrijf("TLMspelers/TLMspelers.txt", {"0"});
    modMDB::LeesLedenbestand(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(t.meldingen.teksten().value(0),
              "Het spelers-bestand is nog leeg, u moet als eerste spelers toevoegen!");
    modMDB::MaakLedengroepen(t.st);
    EXPECT_TRUE(t.st.LedenGroepLijst.isEmpty());
}

TEST(Paren, NaarBord) {
    struct Geval {
        QStringList bron;
        bool indiv;
        std::vector<QString> kolom1;
    };
    const Geval gevallen[] = {
        {{"A01 100001 - 100002", "A02 0 - 0", "B01 100003 - 100004"}, false, {"A1", "A2", "", "B1", ""}},
        // A line of one pair at the top is followed by its empty row as well.
        {{"A01 100001 - 100002", "B01 100003 - 100004"}, false, {"A1", "", "B1", ""}},
        {{"# kop", "A01 1 - 2", "", "  # tussen", "A04 5 - 6  # opmerking"}, false, {"A1", "A4", ""}},
        {{"A03 100005"}, true, {"A3", ""}},
    };
    for (const auto& g : gevallen) {
        ZittingStaat t;
        t.st.IsIndividueel = g.indiv ? 1 : 0;
        modMDB::ParenNaarBord(t.st, g.bron, true);
        ASSERT_EQ(t.st.BordTabel.N(), static_cast<int>(g.kolom1.size())) << g.bron.join('|').toStdString();
        for (size_t i = 0; i < g.kolom1.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            EXPECT_EQ(t.st.BordTabel(r, 1), g.kolom1[i]);
            EXPECT_EQ(t.st.BordTabel(r, 7), QString::number(r));
        }
    }
    ZittingStaat t;
    modMDB::ParenNaarBord(t.st, {"A01 100001 - 100002", "A02 0 - 0"}, true);
    EXPECT_EQ(t.st.BordTabel(1, 3), "100001");
    EXPECT_EQ(t.st.BordTabel(1, 4), "+");
    EXPECT_EQ(t.st.BordTabel(1, 5), "100002");
    EXPECT_EQ(t.st.BordTabel(2, 3), "0");
    t.st.IsIndividueel = 1;
    modMDB::ParenNaarBord(t.st, {"A03 100005"}, true);
    EXPECT_EQ(t.st.BordTabel(1, 3), "100005");
    EXPECT_EQ(t.st.BordTabel(1, 4), "");
}

// A line that is no pair line refuses the source, with a message naming the line; the board
// stays empty.
TEST(Paren, OngeldigeRegelsGeweigerd) {
    struct Geval {
        QStringList bron;
        int regel;
    };
    const Geval gevallen[] = {
        {{"A01 100001 - 100002", "A2"}, 2},
        {{"A01 100001 - 100002", "A03   "}, 2},
        {{"A00 100001 - 100002"}, 1},
        {{"# kop", QString(QChar(0xff))}, 2},
        {{"a01 100001 - 100002"}, 1},
        {{"A01 100001 100002"}, 1},
        {{"A1 100001 - 100002"}, 1},
        {{"A01 100001 - 100002", "A02 100003 -"}, 2},
        {{"A01 - 100002"}, 1},
    };
    for (const auto& g : gevallen) {
        ZittingStaat t;
        VulBord(t.st, {"A1||lbl1|lbl2|"});
        EXPECT_FALSE(modMDB::ParenNaarBord(t.st, g.bron, true, "'Spelers.txt'")) << g.bron.join('|').toStdString();
        EXPECT_EQ(t.st.FoutVlag, 1);
        // The board keeps the seating it held.
        EXPECT_EQ(t.st.BordTabel.N(), 1);
        EXPECT_EQ(t.st.BordTabel(1, 3), "lbl1");
        ASSERT_EQ(t.meldingen.teksten().size(), 1);
        const QString m = t.meldingen.teksten()[0];
        EXPECT_TRUE(m.startsWith("De paren van 'Spelers.txt' kunnen niet worden opgehaald.")) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("Regel %1 is geen paarregel: '%2'").arg(g.regel).arg(g.bron[g.regel - 1].trimmed())))
            << m.toStdString();
    }
    // A recovered session names its players until they are linked to member keys.
    {
        ZittingStaat t;
        EXPECT_TRUE(modMDB::ParenNaarBord(t.st, {"A01 Anne de Wit - Bert Zwart", "A02 0 - 0"}, true));
        EXPECT_EQ(t.st.BordTabel(1, 3), "Anne de Wit");
        EXPECT_EQ(t.st.BordTabel(1, 5), "Bert Zwart");
    }
    // An individual session's line holds one key.
    ZittingStaat t;
    t.st.IsIndividueel = 1;
    EXPECT_TRUE(modMDB::ParenNaarBord(t.st, {"A01 100005", "A02 100006"}, true));
    EXPECT_FALSE(modMDB::ParenNaarBord(t.st, {"A01 100005", "A02 100006"}, false));
}

TEST(Paren, RondeSpelersPerLijn) {
    ZittingStaat t;
    t.st.IsCompetitie = 1;
    t.st.ActueleCompetitie = "Voorjaar";
    t.st.ActueleRonde = 1;
    t.st.LijnTabel.maak(2, 15);
    t.schrijf("Comps/Voorjaar/Ronde-1/RondeSpelers.txt",
              {"A01 100001 - 100002", "A02 230 - 100006", "A03 0 - 0", "B01 100230 - 100004"});
    modMDB::LeesRondeSpelers(t.st);
    EXPECT_EQ(t.st.RondeSpelersPerLijn[1], "-100001-100002-");
    EXPECT_EQ(t.st.RondeSpelersPerLijn[2], "-100230-100004-");  // whole keys compared
}

TEST(Paren, LijnParenNaarTekst) {
    struct Geval {
        int compet, indiv;
        QString verwacht;
    };
    const Geval gevallen[] = {
        {0, 0, "A04 100007 - 230\r\nA08 0 - 0\r\n"},
        {0, 1, "A04 100007\r\nA08 0\r\n"},
        {1, 1, "A04 100007 - 0\r\nA08 0 - 0\r\n"},
    };
    for (const auto& g : gevallen) {
        ZittingStaat t;
        t.st.IsCompetitie = g.compet;
        t.st.IsIndividueel = g.indiv;
        t.labels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100007});
        t.bord({{"A4", "lbl12", "(naam ontbreekt)"}, {"A8", "0", "0"}, {"", "", ""}});
        t.st.SpelersTekst.clear();
        modMDB::LijnParenNaarTekst(t.st, 1);
        EXPECT_EQ(t.st.SpelersTekst, g.verwacht) << g.compet << g.indiv;
    }
}

TEST(Paren, SchrijfSpelersEindigtMetLegeRegel) {
    ZittingStaat t;
    t.schrijf("Zittingen/Dinsdag 12/Spelers.txt", {"A01 1 - 2"});
    t.st.SpelersTekst = "A01 100001 - 100002\r\n";
    ASSERT_TRUE(modMDB::SchrijfSpelers(t.st));
    // One file whatever the case of its name.
    EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/Spelers.txt"), QByteArray("A01 100001 - 100002\r\n\r\n"));
    modMDB::LeesZittingParen(t.st);
    EXPECT_EQ(t.st.BordTabel.N(), 2);
}

// The comment lines of a pairs file stay where they stood, byte for byte, whatever the new
// pair lines are.
TEST(Paren, CommentaarRegelsBlijvenStaan) {
    struct Geval {
        QByteArray oud, nieuw, uit;
    };
    const Geval gevallen[] = {
        // No comment: the new lines as they are.
        {"A01 1 - 2\r\n", "A01 3 - 4\r\n\r\n", "A01 3 - 4\r\n\r\n"},
        // A heading stays on top, a note before line B stays before line B when line A grows.
        {"# Demo indeling\r\nA01 1 - 2\r\n  #  lijn B\r\nB01 3 - 4\r\n",
         "A01 1 - 2\r\nA02 5 - 6\r\nB01 3 - 4\r\n\r\n",
         "# Demo indeling\r\nA01 1 - 2\r\nA02 5 - 6\r\n  #  lijn B\r\nB01 3 - 4\r\n\r\n"},
        // Bytes beyond ASCII and a line end of LF only: the comment's bytes as they were.
        {"#\xe9\x81\x9d caf\xe9\nA01 1 - 2\n", "A01 7 - 8\r\n\r\n", "#\xe9\x81\x9d caf\xe9\r\nA01 7 - 8\r\n\r\n"},
        // A comment before a pair that is gone: before the first pair after it; one after the
        // last pair at the end, before the closing empty line.
        {"A01 1 - 2\r\n# weg\r\nA03 5 - 6\r\nB01 3 - 4\r\n# slot\r\n", "A01 1 - 2\r\nB01 3 - 4\r\n\r\n",
         "A01 1 - 2\r\n# weg\r\nB01 3 - 4\r\n# slot\r\n\r\n"},
        // Comments only, and several before one pair in their order.
        {"# een\r\n# twee\r\n", "A01 1 - 2\r\n\r\n", "A01 1 - 2\r\n# een\r\n# twee\r\n\r\n"},
        {"# een\r\n\r\n# twee\r\nA01 1 - 2\r\n", "A01 1 - 2\r\n\r\n", "# een\r\n# twee\r\nA01 1 - 2\r\n\r\n"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(tlm::MetCommentaarRegels(g.oud, g.nieuw), g.uit) << g.oud.toStdString();

    // The transfer keeps them in the session's file; the file reads back as before.
    ZittingStaat t;
    QDir().mkpath(t.pad("Zittingen/Dinsdag 12"));
    QFile f(t.pad("Zittingen/Dinsdag 12/Spelers.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# Dinsdag 12, caf\xe9\r\nA01 1 - 2\r\n");
    f.close();
    t.st.SpelersTekst = "A01 100001 - 100002\r\n";
    ASSERT_TRUE(modMDB::SchrijfSpelers(t.st));
    EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/Spelers.txt"), QByteArray("# Dinsdag 12, caf\xe9\r\nA01 100001 - 100002\r\n\r\n"));
    modMDB::LeesZittingParen(t.st);
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_EQ(t.st.BordTabel(1, 3), "100001");
}

// "Demo indeling" opens with its heading "# Demo indeling": the seating written back keeps it.
TEST(Overdracht, DemoIndelingHoudtZijnKop) {
    DemoStaat t("Demo indeling");
    const QByteArray voor = t.lees("Zittingen/Demo indeling/Spelers.txt");
    ASSERT_TRUE(voor.startsWith("# Demo indeling\r\n"));
    ASSERT_TRUE(modHoofdvenster::Opstarten(t.st));
    modMDB::LeesZittingParen(t.st);
    ASSERT_EQ(t.st.FoutVlag, 0);
    modLeesUitZitting::SpelerIdsNaarLabelnrs(t.st);
    t.st.GeenVraag = 1;
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st)) << t.meldingen.teksten().join('|').toStdString();
    const QByteArray na = t.lees("Zittingen/Demo indeling/Spelers.txt");
    EXPECT_TRUE(na.startsWith("# Demo indeling\r\nA01 ")) << na.toStdString();
    // The same pairs: the file is the same but for the empty line the transfer ends it with.
    EXPECT_EQ(na, voor.endsWith("\r\n\r\n") ? voor : voor + "\r\n");
}

struct Overdracht : ZittingStaat {
    Overdracht() {
        schrijf("Zittingen/Dinsdag 12/Zitdata.txt", Zitdata(3, 15));
        modMDB::LeesZitdata(st);
        labels({100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008});
    }
};

TEST(Overdracht, Regels) {
    struct Geval {
        std::vector<std::array<QString, 3>> bord;
        QString rondeIndeling;
        int indivVariant;
        QString melding;
    };
    const Geval gevallen[] = {
        {{{"A1", "lbl1", "lbl2"}, {"", "", ""}, {"B1", "lbl3", "lbl4"}, {"B2", "lbl5", "lbl6"}, {"B3", "lbl7", "lbl8"}, {"", "", ""}},
         "0", 0, "Lijn A moet een even aantal paren krijgen, maak eventueel een 'Stilzit'."},
        {{{"A1", "lbl1", "lbl2"}, {"A2", "0", "0"}, {"A3", "0", "0"}, {"A4", "lbl3", "lbl4"}, {"", "", ""}},
         "0", 0, "Lijn A heeft 2 of meer 'AFWEZIGE PAREN', dat is niet toegestaan."},
        {{{"A1", "lbl1", "lbl2"}, {"A2", "lbl3", ""}, {"", "", ""}},
         "0", 0, "De rode vakjes markeren de plaats waar een speler ontbreekt.\r\nU moet dit eerst oplossen voordat u verder kunt."},
        {{{"A1", "lbl1", "lbl2"}, {"", "", ""}}, "1", 0, "Zittingindeling OK?\r\n\r\n"},
        {{{"A1", "lbl1", "lbl2"}, {"", "", ""}}, "0", 1, "Zittingindeling OK?\r\n\r\n"},
    };
    for (const auto& g : gevallen) {
        Overdracht t;
        t.st.RondeIndeling = g.rondeIndeling;
        t.st.IndivVariant = g.indivVariant;
        t.bord(g.bord);
        t.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
        EXPECT_FALSE(modMDB::IndelingNaarZitting(t.st));
        EXPECT_EQ(t.meldingen.teksten().value(0), g.melding);
        EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/spelers.txt")));
    }
}

TEST(Overdracht, LosseZittingSchrijftBeide) {
    Overdracht t;
    t.bord({{"A1", "lbl1", "lbl2"}, {"A2", "lbl3", "lbl4"}, {"", "", ""}, {"B1", "lbl5", "lbl6"},
            {"B2", "0", "0"}, {"", "", ""}});
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/spelers.txt"),
              QByteArray("A01 100001 - 100002\r\nA02 100003 - 100004\r\nB01 100005 - 100006\r\nB02 0 - 0\r\n\r\n"));
    modMDB::LeesZitdata(t.st);
    EXPECT_EQ(t.st.LijnTabel.rijen(), 2);
    EXPECT_EQ(t.st.LijnTabel(1, 3), "2");
    EXPECT_EQ(t.st.LijnTabel(2, 3), "2");
    EXPECT_EQ(t.st.LijnTabel(2, 15), "2");
    EXPECT_EQ(t.st.LijnTabel(2, 12), "108");
}

TEST(Overdracht, NieuweLijnNeemtLijnAOver) {
    Overdracht t;
    t.st.LijnTabel.maak(1, 15);
    t.st.LijnTabel(1, 6) = "3";
    t.st.LijnTabel(1, 14) = "7";
    t.st.LijnTabel(1, 13) = "4";
    t.st.LijnTabel(1, 12) = "108";
    t.bord({{"A1", "lbl1", "lbl2"}, {"A2", "lbl3", "lbl4"}, {"", "", ""}, {"B1", "lbl5", "lbl6"},
            {"B2", "lbl7", "lbl8"}, {"", "", ""}});
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_EQ(t.st.LijnTabel(2, 2), "B");
    EXPECT_EQ(t.st.LijnTabel(2, 14), "7");
    EXPECT_EQ(t.st.LijnTabel(2, 4), "21");
    EXPECT_EQ(t.st.LijnTabel(2, 12), "");
    t.st.SchemaLijst = QStringList(109);
    t.st.SchemaLijst[108] = "00000108P08R07T04G07##MULTI_8";
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_EQ(t.st.LijnTabel(2, 12), "108");
}

TEST(Overdracht, GatInLettersSchrijftOnderZelfdeNummer) {
    Overdracht t;
    t.bord({{"A1", "lbl1", "lbl2"}, {"A2", "lbl3", "lbl4"}, {"", "", ""}, {"C1", "lbl5", "lbl6"},
            {"C2", "lbl7", "lbl8"}, {"", "", ""}});
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/spelers.txt"),
              QByteArray("A01 100001 - 100002\r\nA02 100003 - 100004\r\nB01 100005 - 100006\r\nB02 100007 - 100008\r\n\r\n"));
    EXPECT_EQ(t.st.LijnTabel(2, 3), "2");
}

TEST(Overdracht, WijzigenNietToegestaanHoudtLijnen) {
    Overdracht t;
    t.st.WijzigenToegestaan = 0;
    t.bord({{"A1", "lbl1", "lbl2"}, {"A2", "0", "0"}, {"", "", ""}});
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_EQ(t.st.LijnTabel.rijen(), 3);
    EXPECT_EQ(t.st.LijnTabel(1, 3), "2");
    EXPECT_EQ(t.st.LijnTabel(1, 15), "2");
}

TEST(Overdracht, HeleRonde) {
    Overdracht t;
    t.st.IsCompetitie = 1;
    t.st.RondeIndeling = "1";
    t.st.ActueleCompetitie = "Voorjaar";
    t.st.ActueleRonde = 2;
    t.st.SpellenPerRonde = 4;
    std::vector<std::array<QString, 3>> b;
    for (int i = 1; i <= 14; ++i) b.push_back({"A" + QString::number(i), "230", "230"});
    b.push_back({"", "", ""});
    for (int i = 1; i <= 12; ++i) b.push_back({"B" + QString::number(i), "(naam ontbreekt)", "(naam ontbreekt)"});
    b.push_back({"", "", ""});
    t.bord(b);
    for (int r = 1; r <= t.st.BordTabel.N(); ++r)
        if (t.st.BordTabel(r, 3) == "230") t.st.BordTabel(r, 3) = t.st.BordTabel(r, 5) = "(naam ontbreekt)";
    QDir().mkpath(t.pad("Comps/Voorjaar/Ronde-2"));
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_EQ(t.st.LijnTabel.rijen(), 2);
    EXPECT_EQ(t.st.LijnTabel(1, 3), "14");
    EXPECT_EQ(t.st.LijnTabel(2, 3), "12");
    EXPECT_EQ(t.st.LijnTabel(1, 6), "4");
    EXPECT_EQ(t.st.LijnTabel(1, 12), "");
    EXPECT_EQ(t.st.LijnTabel(2, 14), "");
    EXPECT_TRUE(QFile::exists(t.pad("Comps/Voorjaar/Ronde-2/Rondedata.txt")));
    EXPECT_TRUE(t.lees("Comps/Voorjaar/Ronde-2/RondeSpelers.txt").startsWith("A01 230 - 230\r\n"));
}

TEST(Overdracht, MisluktSchrijvenHoudtVensterOpen) {
    Overdracht t;
    t.bord({{"A1", "lbl1", "lbl2"}, {"A2", "lbl3", "lbl4"}, {"", "", ""}});
    QDir(t.pad("Zittingen/Dinsdag 12")).removeRecursively();
    EXPECT_FALSE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_TRUE(std::any_of(t.meldingen.teksten().begin(), t.meldingen.teksten().end(),
                            [](const QString& m) { return m.startsWith("Fout bij het schrijven naar Zitdata.txt ('"); }));
}

}  // namespace

}  // namespace modmdb_test
