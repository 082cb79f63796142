/*
 * Checks the CTspecs files of a session: writing a table and reading it back, finding the files in
 * the session folder, and refusing damaged ones. The tests build a session in a test folder, call
 * modCTroutines on its state, and then look at that state and at the messages shown. The search
 * fills CTlijnen with the letters found, and loading then goes through those letters. Some tests
 * set CTlijnen by hand to load chosen files without searching first.
 */
#include "modCTroutines.h"

#include "Bestanden.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modctroutines_test {

namespace {

// A session of its own for one test or one case. The order of the members matters: st refers into
// ts, so ts must be declared, and therefore built, first.
struct Sessie {
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    QString map;
    Sessie() {
        st.CompetitieModus = 0;
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        map = st.ZittingenMap + "/Dinsdag";
        QDir().mkpath(map);
    }
    // A failing ASSERT leaves only this function; the calling test goes on.
    void schrijf(const QString& naam, const QStringList& regels) {
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + u'/' + naam, regels));
    }
};

// Gives aantal + 1 lines: the heading, rij1 and blank rows. Fourteen commas make one blank row of
// 15 empty fields.
QStringList Rijen(const QString& rij1, int aantal = 20) {
    QStringList r{QStringLiteral("26,20,15"), rij1};
    while (r.size() < aantal + 1) r << QString(14, u',');
    return r;
}

// Ten filled fields and five empty ones. Fields 3 and 4 hold the line letters A and B, fields 9
// and 10 the first and last board, 25 and 28.
const QString kRij1 = QStringLiteral("3,1,A,B,7,7,2,3,25,28,,,,,");

TEST(modCTroutines, SchrijvenEnTerugLezen) {
    Sessie s;
    modCTroutines::MaakCTspecsTabel(s.st);
    const QStringList rij1 = kRij1.split(u',');
    // The table counts from 1 and the split list from 0, hence v - 1.
    for (int v = 1; v <= 15; ++v) s.st.CTspecsTabel[3](1, v) = rij1[v - 1];
    s.st.CTspecsTabel[3](2, 2) = "2";
    const QString pad = modCTroutines::CTspecsPad(s.st, u'C');
    ASSERT_TRUE(modCTroutines::SchrijfCTspecs(s.st, 3, pad));

    const QStringList regels = *tlm::LeesRegels(pad);
    ASSERT_EQ(regels.size(), 21);
    EXPECT_EQ(regels[0], "26,20,15");
    EXPECT_EQ(regels[1], kRij1);
    EXPECT_EQ(regels[2], ",2,,,,,,,,,,,,,");
    EXPECT_EQ(regels[20], QString(14, u','));
    // Looks at the raw text, as the list of lines no longer shows how the last line ended.
    EXPECT_TRUE(tlm::LeesTekstBestand(pad)->endsWith("\r\n"));

    modCTroutines::ZoekCTspecsBestanden(s.st, s.map);
    EXPECT_EQ(s.st.CTlijnen, "C");
    // Emptied so that the values checked below must come from the file.
    s.st.CTspecsTabel.clear();
    modCTroutines::LeesCTspecs(s.st);
    EXPECT_EQ(s.st.LeesStatus, 0);
    EXPECT_TRUE(s.ts.env.meldingen.getoond.empty());
    // Index 0 plus one entry for each letter A to Z. File C is index 3 and its row names A and B,
    // so entries 1 and 2 point to 3, while C itself keeps 0.
    EXPECT_EQ(s.st.CombiTafelLijnen.size(), 27);
    EXPECT_EQ(s.st.CombiTafelLijnen[3], "AB");
    EXPECT_EQ(s.st.CTLijnVerwijzing[1], 3);
    EXPECT_EQ(s.st.CTLijnVerwijzing[2], 3);
    EXPECT_EQ(s.st.CTLijnVerwijzing[3], 0);
    EXPECT_EQ(modCTroutines::CTspecsWaarde(s.st, 3, 1, 9), "25");
    EXPECT_EQ(modCTroutines::CTspecsWaarde(s.st, 3, 1, 10), "28");
    EXPECT_EQ(modCTroutines::CTspecsWaarde(s.st, 3, 2, 2), "2");
    EXPECT_EQ(modCTroutines::CTspecsWaarde(s.st, 3, 20, 15), "");
    EXPECT_EQ(modCTroutines::CTspecsWaarde(s.st, 27, 1, 1), "");
}

TEST(modCTroutines, ZoekenInDeSessieMap) {
    Sessie s;
    // Leftovers of an earlier search, which a search without results must wipe out.
    s.st.CTlijnen = "X";
    s.st.CTLijnVerwijzing.assign(27, 5);
    modCTroutines::ZoekCTspecsBestanden(s.st, s.map);
    EXPECT_EQ(s.st.CTlijnen, "");
    EXPECT_EQ(s.st.CombiTafelLijnen, QStringList{QString()});
    EXPECT_EQ(s.st.CTLijnVerwijzing, std::vector<int>(27, 0));

    // The name matches whatever its case. D is written before C, yet the letters come out as CD.
    s.schrijf("ctspecs-D.TXT", Rijen(kRij1));
    s.schrijf("CTspecs-C.txt", Rijen(kRij1));
    s.schrijf("Andere-E.txt", Rijen(kRij1));
    modCTroutines::ZoekCTspecsBestanden(s.st, s.map);
    EXPECT_EQ(s.st.CTlijnen, "CD");
    EXPECT_EQ(s.st.CombiTafelLijnen.size(), 27);
}

TEST(modCTroutines, LeesfoutenStoppenHetLaden) {
    struct Geval {
        const char* naam;
        QStringList regels;
    };
    QStringList teVeel = Rijen(kRij1, 21);
    QStringList kort = Rijen(kRij1);
    // Thirteen commas make 14 fields, one fewer than the heading asks for.
    kort[5] = QString(13, u',');
    QStringList afgebroken = Rijen(kRij1);
    afgebroken = afgebroken.mid(0, 11);  // cut after its tenth row
    const Geval gevallen[] = {
        {"afgebroken na tien rijen", afgebroken},
        {"te weinig velden", kort},
        {"kop geen drie getallen", QStringList{"26,20"} + Rijen(kRij1).mid(1)},
        {"kop niet numeriek", QStringList{"a,b,c"} + Rijen(kRij1).mid(1)},
        {"meer dan 20 rijen", teVeel},
        {"meer dan 15 velden", QStringList{"26,20,16"} + Rijen(kRij1 + ",x").mid(1)},
        {"lijn NZ leeg", Rijen(",1,,B,7,7,2,3,25,28,,,,,")},
        {"lijnletter buiten bereik", Rijen(",1,a,B,7,7,2,3,25,28,,,,,")},
        {"alleen een kop", QStringList{"26,20,15"}},
        {"laatste spel 99999999", Rijen("3,1,A,B,7,7,2,3,25,99999999,,,,,")},
        {"eerste spel geen getal", Rijen("3,1,A,B,7,7,2,3,1e9,28,,,,,")},
        {"laatste spel negatief", Rijen("3,1,A,B,7,7,2,3,25,-2,,,,,")},
    };
    // B is the damaged file and C a good one after it, so anything loaded from C would show that
    // reading went on past the error.
    for (const auto& g : gevallen) {
        Sessie s;
        s.schrijf("CTspecs-B.txt", g.regels);
        // naam is a plain char pointer; without QByteArray the comparison would be between
        // addresses. The check shows that this case is refused with text in the file, not because
        // the file is empty.
        if (QByteArray(g.naam) == "afgebroken na tien rijen")
            EXPECT_FALSE(tlm::LeesTekstBestand(s.map + "/CTspecs-B.txt")->isEmpty());
        s.schrijf("CTspecs-C.txt", Rijen(kRij1));
        s.st.CTlijnen = "BC";
        modCTroutines::LeesCTspecs(s.st);
        EXPECT_EQ(s.st.LeesStatus, 1) << g.naam;
        ASSERT_EQ(s.ts.env.meldingen.teksten().size(), 1) << g.naam;
        // The message names the file and the line.
        EXPECT_TRUE(s.ts.env.meldingen.teksten()[0].startsWith("Geen CTspecs-bestand aanwezig.\r\n'" +
                                                              QDir::toNativeSeparators(s.map + "/CTspecs-B.txt") + "', regel "))
            << g.naam << ": " << s.ts.env.meldingen.teksten()[0].toStdString();
        // value() gives an empty text when the list is too short, so this holds whatever length
        // the failed load leaves.
        EXPECT_EQ(s.st.CombiTafelLijnen.value(3), QString()) << g.naam;  // C is not read
        EXPECT_NE(s.st.CTLijnVerwijzing[1], 3) << g.naam;
    }

    Sessie s;  // a missing file
    s.st.CTlijnen = "F";
    modCTroutines::LeesCTspecs(s.st);
    EXPECT_EQ(s.st.LeesStatus, 1);
    EXPECT_EQ(s.ts.env.meldingen.teksten().size(), 1);
}

TEST(modCTroutines, KopBepaaltHetAantalVelden) {
    Sessie s;
    QStringList r = Rijen(kRij1);
    // The heading asks for 10 fields while the rows have 15. Longer rows are accepted, and column
    // 10 is still read.
    r[0] = "26,20,10";
    s.schrijf("CTspecs-C.txt", r);
    s.st.CTlijnen = "C";
    modCTroutines::LeesCTspecs(s.st);
    EXPECT_EQ(s.st.LeesStatus, 0);
    EXPECT_EQ(modCTroutines::CTspecsWaarde(s.st, 3, 1, 10), "28");
    EXPECT_EQ(modCTroutines::CTspecsWaarde(s.st, 3, 1, 9), "25");
    EXPECT_EQ(s.st.CombiTafelLijnen[3], "AB");
}

}  // namespace

}  // namespace modctroutines_test
