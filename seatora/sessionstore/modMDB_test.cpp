#include "modMDB.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modConcept.h"
#include "modHoofdvenster.h"
#include "Bestanden.h"
#include "Spelersbestand.h"
#include "Tekstbronnen.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <QFile>
#include <QRegularExpression>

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
    // The file and the line named: 8 header lines and 44 cells, so the file ends after line 52,
    // in the last column of line C.
    EXPECT_EQ(t.meldingen.teksten().value(1),
              "Fout bij het inlezen van de zittinggegevens.\r\n'" + QDir::toNativeSeparators(t.pad("Zittingen/Dinsdag 12/Zitdata.txt")) +
                  "', het bestand houdt op na regel 52, in lijn C vanaf kolom 15 van de 15, terwijl het 3 lijnen aankondigt."
                  "\r\n\r\nDe zitting wordt niet geopend en Seatora schrijft er niets naar. Herstel het bestand, of zet in het "
                  "hoofdprogramma een backup van de club terug als u die hebt.");
    // Nothing of the cut file is taken, and nothing of the session is written.
    EXPECT_EQ(t.st.LijnTabel.rijen(), 0);
    EXPECT_FALSE(modMDB::SchrijfZitdata(t.st));
    EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/Zitdata.txt"), tlm::CodeerCp1252(tlm::VoegRegelsSamen(r)).bytes().value());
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

// The available players in the Dutch order: by group, then surname with the infix apart
// ("van der Berg" under B), case ignored, an accented first letter as its base letter; the
// order written by hand.
TEST(Leden, BeschikbareSpelersInDeNederlandseVolgorde) {
    ZittingStaat t;
    const QStringList leden = {
        // key, group, first name, infix, surname
        "100001,Gr01-,Ana,,Wójcik", "100002,Gr01-,Mehmet,,Çelik", "100003,Gr01-,Jan,van der,Berg",
        "100004,Gr01-,Lars,,Østergaard", "100005,Gr01-,Pieter,de,Vries", "100006,Gr01-,José,,Álvarez",
        "100007,Gr01-,Émile,,Dekker", "100008,Gr01-,Eva,,dekker", "100009,Gr01-,Sjoerd,,Zoëtmulder",
        "100010,Gr01-,Kees,,Zwart", "100011,Gr01-,Ab,,Celik", "100012,Gr02-,Aad,,Aarts", "100013,Gr01-,,,Mulder"};
    QStringList regels{"100012"};
    for (const QString& l : leden) {
        const QStringList v = l.split(',');
        QStringList f(18);
        f[1] = v[0]; f[2] = v[1]; f[3] = v[2]; f[4] = v[3]; f[5] = v[4];
        regels << f.join(',');
    }
    regels[0] = "100013";
    t.schrijf("TLMspelers/TLMspelers.txt", regels);
    modMDB::MaakLedengroepen(t.st);
    t.st.lstB = t.st.LedenGroepLijst;
    t.st.lstBGekozen = {true, true};
    modMDB::VulSpelersTabel(t.st);
    QStringList namen;
    for (const QString& e : t.st.lstHulp) namen << e.mid(e.indexOf("#n#") + 3, e.indexOf(" #1#", e.indexOf("#n#")) - e.indexOf("#n#") - 3).trimmed();
    // The same surname in other case: by first name (Émile as Emile, before Eva).
    EXPECT_EQ(namen, (QStringList{"José Álvarez", "Jan van der Berg", "Ab Celik", "Mehmet Çelik", "Émile Dekker", "Eva dekker",
                                  "Mulder", "Lars Østergaard", "Pieter de Vries", "Ana Wójcik", "Sjoerd Zoëtmulder",
                                  "Kees Zwart", "Aad Aarts"}))
        << namen.join(" | ").toStdString();
    EXPECT_EQ(t.st.VolleNaamPerSpeler[100013], "Mulder");  // no blank before it
    EXPECT_EQ(t.st.VolleNaamPerSpeler[100003], "Jan van der Berg");
}

// A member of the register whose name holds a letter the concept file cannot (a register
// an editor saved as UTF-8 with its mark): "Bewaar concept" writes the concept, the member
// with the nearest letters under his key, and the register's name is said once, naming the
// register; a register in Windows-1252 says nothing. (The member is found by key; the name
// is its caption.)
TEST(Tekstbronnen, ConceptVanLedenUitHetRegister) {
    for (const tlm::toets::Tekstbron bron : {tlm::toets::Tekstbron::RegisterUtf8, tlm::toets::Tekstbron::Register1252}) {
        for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
            if (bron == tlm::toets::Tekstbron::Register1252 && !g.inCp1252) continue;
            SCOPED_TRACE(std::string(tlm::toets::BronNaam(bron)) + ": " + g.naam().toStdString());
            ZittingStaat t;
            ASSERT_TRUE(tlm::MaakMap(t.pad("TLMspelers")));
            QStringList lid(18), ander(18);
            lid[0] = "1"; lid[1] = "100003"; lid[2] = "Gr01-"; lid[3] = QString::fromUtf16(g.voornaam);
            lid[5] = QString::fromUtf16(g.achternaam);
            ander[0] = "2"; ander[1] = "100004"; ander[2] = "Gr01-"; ander[3] = "Jan"; ander[5] = "Berg";
            ASSERT_TRUE(tlm::SchrijfAtomair(t.pad("TLMspelers/TLMspelers.txt"),
                                            tlm::toets::BronBytes(bron, "HKEY=100004\r\n" + lid.join(',') + "\r\n" +
                                                                            ander.join(',') + "\r\n")));
            modMDB::MaakLedengroepen(t.st);
            t.st.lstB = t.st.LedenGroepLijst;
            t.st.lstBGekozen = {true};
            modMDB::VulSpelersTabel(t.st);
            ASSERT_EQ(t.st.FoutVlag, 0);
            ASSERT_EQ(t.st.lstHulp.size(), 2);
            const QString naam = modAlgemeen::BewaarConcept(t.st);
            ASSERT_FALSE(naam.isEmpty()) << t.meldingen.teksten().join('|').toStdString();
            const QByteArray bestand = t.lees("SeatiniConcepten/" + naam);
            EXPECT_TRUE(tlm::toets::HoudtTekst(bestand, "#n#" + g.geschreven())) << bestand.toStdString();
            EXPECT_TRUE(bestand.contains("#2#100003^")) << bestand.toStdString();
            tlm::toets::ControleerGezegd(t.meldingen.teksten(), QDir::toNativeSeparators(t.pad("TLMspelers/TLMspelers.txt")),
                                         {g.naam()}, {g.geschreven()});
            EXPECT_EQ(t.meldingen.teksten().last(), "De huidige indeling is bewaard onder de naam: \r\n\r\n" + naam);
            // The board filled again from the register: nothing more is said.
            const auto voor = t.meldingen.teksten().size();
            modMDB::VulSpelersTabel(t.st);
            EXPECT_EQ(t.meldingen.teksten().size(), voor) << t.meldingen.teksten().join('|').toStdString();
        }
    }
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

// A member file cut short (its last line cut inside the member, or its first) is refused
// naming the file and the line: nothing of it is taken.
TEST(Leden, AfgesnedenLedenbestandWordtGeweigerd) {
    for (const bool eerste : {false, true}) {
        ZittingStaat t;
        QStringList f(18);
        f[1] = "100001"; f[2] = "Gr05-"; f[3] = "Jan"; f[5] = "Berg";
        const QString heel = f.join(',');
        t.schrijf("TLMspelers/TLMspelers.txt", eerste ? QStringList{"100002", "100002,Gr05-,Pie"}
                                                      : QStringList{"100002", heel, "100002,Gr05-,Pie"});
        modMDB::LeesLedenbestand(t.st);
        EXPECT_EQ(t.st.FoutVlag, 1);
        EXPECT_EQ(t.st.LedenTabel.rijen(), 0);
        ASSERT_EQ(t.meldingen.teksten().size(), 1);
        EXPECT_EQ(t.meldingen.teksten()[0], "Het spelers-bestand '" + QDir::toNativeSeparators(t.pad("TLMspelers/TLMspelers.txt")) +
                                                "' is niet heel: de regel '100002,Gr05-,Pie' heeft 3 van de 18 velden van een lid.");
    }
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
    // The board table of a recovered session: each pair split at its " - " only, whatever
    // hyphens the names hold; "STILZIT" is the line's sit-out, as "0 - 0".
    {
        ZittingStaat t;
        const struct {
            const char* regel;
            const char* een;
            const char* twee;
        } paren[] = {
            {"A01 Anne de Wit-Bakker - Bert Zwart", "Anne de Wit-Bakker", "Bert Zwart"},
            {"A02 Bert Zwart - Anne de Wit-Bakker", "Bert Zwart", "Anne de Wit-Bakker"},
            {"A03 Marie-Louise Jansen - Gerda Post", "Marie-Louise Jansen", "Gerda Post"},
            {"A04 Jan-Willem van der Berg-de Vries - Zoë van 't Hof-Müller", "Jan-Willem van der Berg-de Vries",
             "Zoë van 't Hof-Müller"},
            {"A05 100009 - AFW Afwezig", "100009", "AFW Afwezig"},
            {"A06 STILZIT", "0", "0"},
        };
        QStringList bron;
        for (const auto& p : paren) bron << QString::fromUtf8(p.regel);
        ASSERT_TRUE(modMDB::ParenNaarBord(t.st, bron, true)) << t.meldingen.teksten().join('|').toStdString();
        for (int r = 1; r <= 6; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(t.st.BordTabel(r, 1), "A" + QString::number(r));
            EXPECT_EQ(t.st.BordTabel(r, 3), QString::fromUtf8(paren[r - 1].een));
            EXPECT_EQ(t.st.BordTabel(r, 5), QString::fromUtf8(paren[r - 1].twee));
        }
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

// A pairs file that is there but does not read to its end is not written over with the new
// pairs: its comment lines (and whatever else it holds) are not known; the refusal names it.
TEST(Paren, SchrijfSpelersOverEenLeesfoutNiet) {
    ZittingStaat t;
    const QString pad = t.pad("Zittingen/Dinsdag 12/Spelers.txt");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
    t.st.SpelersTekst = "A01 100001 - 100002\r\n";
    EXPECT_FALSE(modMDB::SchrijfSpelers(t.st));
    EXPECT_EQ(t.st.FoutVlag, 1);
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Fout bij opslaan in Spelerbestand.\r\nHet bestand '" + pad +
                                                    "' kan niet helemaal worden gelezen ("))
        << t.meldingen.teksten()[0].toStdString();
    // Still the file that failed, not a new one made of the pairs.
    EXPECT_TRUE(QFileInfo(pad).isSymLink());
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
    // The same pairs: the file is not written, and stays as the club has it.
    EXPECT_EQ(na, voor);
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

// A row of two placeholders ("(naam ontbreekt)" twice, as a new session of an odd number of
// pairs keeps it on a movement of one pair more) is named at the hand-over with the ways on,
// and nothing is written; made a sit-out, or every row named, the seating is handed over.
TEST(Overdracht, RegelVanTweePlaatshoudersWordtGenoemd) {
    struct Geval {
        const char* naam;
        bool competitie;
        bool plaatshouders;   // the eighth row holds two placeholders
        bool stilzit;         // ... or is the sit-out "0 - 0"
    };
    const Geval gevallen[] = {{"alles benoemd", false, false, false},
                              {"plaatshouders aan het eind", false, true, false},
                              {"als stilzit", false, false, true},
                              {"competitie van zeven", true, true, false}};
    const QString fout = "Paar A8 heeft geen spelers: beide plaatsen zijn '(naam ontbreekt)'.\r\n"
                         "Maak er een 'Stilzit' van, zet er de spelers op, of haal de regel weg; daarna kunt u verder.";
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Overdracht t;
        t.labels({100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 100009, 100010, 100011, 100012,
                  100013, 100014, 100015, 100016});
        t.st.IsCompetitie = g.competitie ? 1 : 0;
        std::vector<std::array<QString, 3>> rijen;
        for (int p = 1; p <= 7; ++p)
            rijen.push_back({"A" + QString::number(p), "lbl" + QString::number(2 * p - 1), "lbl" + QString::number(2 * p)});
        if (g.plaatshouders) rijen.push_back({"A8", "(naam ontbreekt)", "(naam ontbreekt)"});
        else if (g.stilzit) rijen.push_back({"A8", "0", "0"});
        else rijen.push_back({"A8", "lbl15", "lbl16"});
        rijen.push_back({"", "", ""});
        t.bord(rijen);
        t.st.GeenVraag = 1;
        const bool gelukt = modMDB::IndelingNaarZitting(t.st);
        if (g.plaatshouders) {
            EXPECT_FALSE(gelukt);
            EXPECT_EQ(t.meldingen.teksten(), QStringList{fout});
            EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/spelers.txt")));
            continue;
        }
        ASSERT_TRUE(gelukt) << t.meldingen.teksten().join('|').toStdString();
        const QByteArray paren = t.lees("Zittingen/Dinsdag 12/spelers.txt");
        EXPECT_TRUE(paren.contains(g.stilzit ? "A08 0 - 0\r\n" : "A08 100015 - 100016\r\n")) << paren.toStdString();
        EXPECT_EQ(t.st.LijnTabel(1, 15), g.stilzit ? "8" : "0");
    }
}

// "Zittingindeling OK?" writes the session's lines and pairs over what they held: Enter
// ("Annuleren" is the default) writes nothing.
TEST(Overdracht, EnterBijZittingindelingOKSchrijftNiets) {
    Overdracht t;
    t.bord({{"A1", "lbl1", "lbl2"}, {"A2", "lbl3", "lbl4"}, {"", "", ""}});
    const QByteArray zitdata = t.lees("Zittingen/Dinsdag 12/Zitdata.txt");
    t.meldingen.alsEnter = true;
    EXPECT_FALSE(modMDB::IndelingNaarZitting(t.st));
    ASSERT_EQ(t.meldingen.getoond.size(), 1u);
    EXPECT_EQ(t.meldingen.getoond[0].knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/Zitdata.txt"), zitdata);
    EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/spelers.txt")));
    // "OK" writes both.
    t.meldingen.alsEnter = false;
    EXPECT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_TRUE(QFile::exists(t.pad("Zittingen/Dinsdag 12/spelers.txt")));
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
    const QStringList teksten = t.meldingen.teksten();
    EXPECT_TRUE(std::any_of(teksten.begin(), teksten.end(),
                            [](const QString& m) { return m.startsWith("Fout bij het schrijven naar Zitdata.txt ('"); }));
}


// ---------------------------------------------------------------- whole or refused

// Every session of the demo club, loose and of a competition (per session and a whole round),
// reads whole: its line table, its pairs (sit-outs, placeholders of a new session, names of a
// recovered session, a combination table, an individual session, comment lines); nothing is
// refused at opening.
TEST(Heel, DemoZittingenOpenen) {
    DemoStaat t;
    const QStringList mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value();
    // The start-up of a fresh program on the session that Mappen.ini names.
    const auto opstarten = [&t](const QStringList& regels, const std::string& naam) {
        t.schrijf("Mappen.ini", regels);
        t.meldingen.getoond.clear();
        Staat st(t.omgeving);
        st.ProgrammaMap = st.DataMap = t.map.path();
        EXPECT_TRUE(modHoofdvenster::Opstarten(st)) << naam << ": " << t.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(st.ZittingFout.toStdString(), "") << naam;
        EXPECT_GE(st.LijnTabel.rijen(), 1) << naam;
        EXPECT_TRUE(t.meldingen.teksten().filter("Fout bij").isEmpty()) << naam << ": " << t.meldingen.teksten().join('|').toStdString();
        modMDB::LeesZittingParen(st);
        EXPECT_EQ(st.FoutVlag, 0) << naam << ": " << t.meldingen.teksten().join('|').toStdString();
        EXPECT_GT(st.BordTabel.N(), 2) << naam;
        // A recovered session names its players until they are linked; its sit-out line
        // "A08 STILZIT" is the line's sit-out, as every program takes it.
        if (naam == "Proef_Rev") {
            ASSERT_GE(st.BordTabel.N(), 8);
            EXPECT_EQ(st.BordTabel(1, 3), "Anne de Wit");
            EXPECT_EQ(st.BordTabel(1, 5), "Bert Zwart");
            EXPECT_EQ(st.BordTabel(8, 1), "A8");
            EXPECT_EQ(st.BordTabel(8, 3), "0");
            EXPECT_EQ(st.BordTabel(8, 5), "0");
        }
    };
    const QStringList zittingen = QDir(t.pad("Zittingen")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_GE(zittingen.size(), 10);
    for (const QString& z : zittingen) {
        QStringList m = mappen;
        m.replaceInStrings("ACTZit=Demo dinsdag", "ACTZit=" + z);
        if (z.contains("individueel")) m.replaceInStrings("INDIVI=0", "INDIVI=1");
        opstarten(m, z.toStdString());
    }
    struct Comp {
        const char* comp;
        int ronde, zitting;
        const char* perRonde;
    };
    for (const Comp& c : {Comp{"Demo competitie", 1, 1, "1"}, Comp{"Demo Voorjaarscompetitie", 1, 2, "0"},
                          Comp{"Demo Voorjaarscompetitie", 1, 1, "1"}, Comp{"Demo_najaar", 2, 1, "0"},
                          Comp{"Demo_najaar", 1, 1, "1"}}) {
        QStringList m = mappen;
        m.replaceInStrings("Compet=0", "Compet=1").replaceInStrings("SpInde=0", QStringLiteral("SpInde=") + c.perRonde);
        m << QStringLiteral("ACTCOM=") + c.comp << "ACTCRO=" + QString::number(c.ronde) << "ACTCZI=" + QString::number(c.zitting);
        const QString ronde = t.pad(QStringLiteral("Comps/%1/Ronde-%2").arg(c.comp).arg(c.ronde));
        ASSERT_TRUE(QFile::exists(QString(c.perRonde) == "1" ? ronde + "/Rondedata.txt"
                                                            : ronde + QStringLiteral("/Zitting-%1/Zitdata.txt").arg(c.zitting)))
            << c.comp;
        opstarten(m, c.comp);
    }
}

// A pairs file read against the line table of its session: every pair position of every line
// with pairs, or the lines that lack are named. What real files hold beside a cut reads
// whole: comment lines, a blank line among the pairs, a sit-out, placeholders, LF line ends,
// pairs out of order, a recovered session's names, a line without pairs, a combination table.
TEST(Heel, OntbrekendeParenTegenDeLijntabel) {
    TekstTabel lijnen;
    lijnen.maak(3, 15);
    lijnen(1, 3) = "4";
    lijnen(2, 3) = "2";
    lijnen(3, 3) = "6";
    lijnen(3, 7) = "1";  // line C: a combination table, no pairs of its own
    struct Geval {
        const char* naam;
        QString tekst;
        QString ontbreekt;
    };
    const QString heel = "A01 1 - 2\r\nA02 3 - 4\r\nA03 5 - 6\r\nA04 0 - 0\r\nB01 7 - 8\r\nB02 9 - 10\r\n";
    const Geval gevallen[] = {
        {"heel", heel, ""},
        {"commentaar en een lege regel", "# Dinsdag\r\nA01 1 - 2\r\nA02 3 - 4 # laat\r\n\r\nA03 5 - 6\r\nA04 0 - 0\r\n  #  lijn B\r\nB01 7 - 8\r\nB02 9 - 10\r\n\r\n", ""},
        {"LF en door elkaar", "B02 9 - 10\nA03 5 - 6\nA01 1 - 2\nB01 7 - 8\nA04 0 - 0\nA02 3 - 4\n", ""},
        {"nieuwe zitting", "A01 230 - 230\r\nA02 230 - 230\r\nA03 230 - 230\r\nA04 230 - 230\r\nB01 230 - 230\r\nB02 230 - 230\r\n", ""},
        {"namen", "A01 Anne de Wit - Bert Zwart\r\nA02 Carla van der Berg - Daan Kok\r\nA03 x - y\r\nA04 AFW - Afwezig\r\nB01 p - q\r\nB02 r - s\r\n", ""},
        {"lijn B weg", "A01 1 - 2\r\nA02 3 - 4\r\nA03 5 - 6\r\nA04 0 - 0\r\n", "lijn B (alle 2 paren)"},
        {"laatste paar weg", heel.left(heel.lastIndexOf("B02")), "lijn B (B02)"},
        {"uit het midden", QString(heel).remove("A02 3 - 4\r\n").remove("A03 5 - 6\r\n"), "lijn A (A02, A03)"},
        {"twee lijnen", "A01 1 - 2\r\nA02 3 - 4\r\n", "de lijnen A (A03, A04) en B (alle 2 paren)"},
        {"leeg", "", "de lijnen A (alle 4 paren) en B (alle 2 paren)"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(modMDB::OntbrekendeParen(lijnen, tlm::PaarItems(g.tekst)), g.ontbreekt) << g.naam;
    // A line without pairs in its table expects none.
    lijnen(2, 3) = "";
    EXPECT_EQ(modMDB::OntbrekendeParen(lijnen, tlm::PaarItems("A01 1 - 2\r\nA02 3 - 4\r\nA03 5 - 6\r\nA04 0 - 0\r\n")), "");
}

// "Demo indeling" with its pairs file cut before line B, cut inside line B and with a line of
// B cut in its record, and with its line table cut in line B: each is refused at opening,
// naming the file and the line; nothing of it is taken, and no writer of the session writes.
TEST(Heel, AfgesnedenZittingWordtGeweigerd) {
    struct Geval {
        const char* bestand;
        int regels;          // the first lines kept
        QString extra;       // what follows them (a record cut short)
        QString melding;     // what the refusal says after the file's name
    };
    const Geval gevallen[] = {
        {"Spelers.txt", 9, "", "': Het bestand mist de paren van lijn B (alle 6 paren)."},
        {"Spelers.txt", 12, "", "': Het bestand mist de paren van lijn B (B04, B05, B06)."},
        {"Spelers.txt", 12, "B04 1000", "': Het bestand mist de paren van lijn B (B05, B06)."},
        {"Spelers.txt", 6, "\r\n\r\nB01 100017 - 100018", "': Het bestand mist de paren van de lijnen A (A06, A07, A08) en B (B02, B03, B04, B05, B06)."},
        {"Zitdata.txt", 30, "", "', het bestand houdt op na regel 30, in lijn B vanaf kolom 8 van de 15, terwijl het 2 lijnen aankondigt."},
        {"Zitdata.txt", 24, "\"2", "', het bestand houdt op na regel 25, in lijn B vanaf kolom 3 van de 15, terwijl het 2 lijnen aankondigt."},
        {"Zitdata.txt", 7, "", "', regel 8: het aantal lijnen en kolommen is niet te lezen."},
    };
    DemoStaat t("Demo indeling");
    const QByteArray zitdataHeel = t.lees("Zittingen/Demo indeling/Zitdata.txt");
    const QByteArray spelersHeel = t.lees("Zittingen/Demo indeling/Spelers.txt");
    const auto zet = [&t](const QString& naam, const QByteArray& inhoud) {
        QFile f(t.pad("Zittingen/Demo indeling/" + naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
    };
    for (const Geval& g : gevallen) {
        zet("Zitdata.txt", zitdataHeel);
        zet("Spelers.txt", spelersHeel);
        const QString pad = t.pad(QStringLiteral("Zittingen/Demo indeling/") + g.bestand);
        QByteArray inhoud;
        const QList<QByteArray> regels = (QString(g.bestand) == "Zitdata.txt" ? zitdataHeel : spelersHeel).split('\n');
        for (int i = 0; i < g.regels; ++i) inhoud += regels[i] + '\n';
        inhoud += g.extra.toLatin1();
        zet(g.bestand, inhoud);
        const QByteArray zitdata = t.lees("Zittingen/Demo indeling/Zitdata.txt");
        const QByteArray spelers = t.lees("Zittingen/Demo indeling/Spelers.txt");
        t.meldingen.getoond.clear();
        // The question whether to open the places a pairs file lacks empty, as Enter answers it.
        t.meldingen.alsEnter = true;
        Staat st(t.omgeving);
        st.ProgrammaMap = st.DataMap = t.map.path();
        EXPECT_FALSE(modHoofdvenster::Opstarten(st)) << g.bestand << g.regels;
        t.meldingen.alsEnter = false;
        const QString verwacht = QDir::toNativeSeparators(pad) + g.melding;
        EXPECT_EQ(st.ZittingFout.count(verwacht), 1) << st.ZittingFout.toStdString() << "\n" << verwacht.toStdString();
        EXPECT_EQ(t.meldingen.teksten().filter(verwacht).size(), 1) << t.meldingen.teksten().join('|').toStdString();
        // Nothing of a cut line table taken; the session's own pairs refused as a source too.
        if (QString(g.bestand) == "Zitdata.txt") EXPECT_EQ(st.LijnTabel.rijen(), 0);
        modMDB::LeesZittingParen(st);
        if (QString(g.bestand) == "Spelers.txt") EXPECT_EQ(st.FoutVlag, 1);
        // Every writer of the session tried: nothing written.
        st.BordTabel.maak(0);
        st.GeenVraag = 1;
        EXPECT_FALSE(modMDB::IndelingNaarZitting(st));
        EXPECT_FALSE(modMDB::SchrijfZitdata(st));
        st.SpelersTekst = "A01 100001 - 100002\r\n";
        EXPECT_FALSE(modMDB::SchrijfSpelers(st));
        EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata) << g.bestand << g.regels;
        EXPECT_EQ(t.lees("Zittingen/Demo indeling/Spelers.txt"), spelers) << g.bestand << g.regels;
        EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Demo indeling/Zitini.txt")));  // not made either
    }
}

// "Demo indeling" whose line table was saved without the pairs of B04-B06 (its pairs file cut
// there, as an earlier version's "Volgende stap" cut off between its files left it): at opening
// the question names the places and offers the way forward, "Nee" its default; "Ja" opens the
// session with those places empty on the board, to be seated again before the seating is saved.
TEST(Heel, OntbrekendePlaatsenLeegOpenen) {
    DemoStaat t("Demo indeling");
    const QString pad = t.pad("Zittingen/Demo indeling/Spelers.txt");
    const QStringList heel = tlm::LeesRegels(pad).value();
    ASSERT_EQ(heel.at(11).left(3), "B03");   // the heading, A01-A08, B01-B03
    t.schrijf("Zittingen/Demo indeling/Spelers.txt", heel.mid(0, 12));
    const QByteArray zitdata = t.lees("Zittingen/Demo indeling/Zitdata.txt");
    Staat st(t.omgeving);
    st.ProgrammaMap = st.DataMap = t.map.path();
    t.meldingen.getoond.clear();
    ASSERT_TRUE(modHoofdvenster::Opstarten(st));
    ASSERT_EQ(t.meldingen.getoond.size(), 1u) << t.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(t.meldingen.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_EQ(t.meldingen.getoond[0].tekst,
              "Fout bij het lezen van de Zittingparen.\r\n'" + QDir::toNativeSeparators(pad) +
                  "': Het bestand mist de paren van lijn B (B04, B05, B06).\r\n\r\nWilt u de zitting openen met deze "
                  "plaatsen leeg, om ze opnieuw in te delen? Er wordt niets opgeslagen voordat u de indeling zelf opslaat."
                  "\r\nBij 'Nee' wordt de zitting niet geopend en schrijft Seatora er niets naar.");
    EXPECT_TRUE(st.ZittingFout.isEmpty());
    EXPECT_EQ(st.LegePlaatsen, QStringList({"B04 230 - 230", "B05 230 - 230", "B06 230 - 230"}));
    EXPECT_EQ(t.lees("Zittingen/Demo indeling/Spelers.txt"), tlm::CodeerCp1252(tlm::VoegRegelsSamen(heel.mid(0, 12))).bytes().value());
    modMDB::LeesZittingParen(st);
    ASSERT_EQ(st.FoutVlag, 0);
    // The board: A1-A8, an empty row, B1-B6 with B4-B6 empty (key 230), an empty row.
    QStringList bord;
    for (int r = 1; r <= st.BordTabel.N(); ++r) bord << st.BordTabel(r, 1) + u':' + st.BordTabel(r, 3) + u'/' + st.BordTabel(r, 5);
    ASSERT_EQ(bord.size(), 16) << bord.join(' ').toStdString();
    EXPECT_EQ(bord.mid(9, 6).join(' ').section(' ', 3), "B4:230/230 B5:230/230 B6:230/230");
    // Not saved while a place is empty: the board marks the places still to be seated (the
    // way forward is to seat them), and both files stay as they are.
    st.GeenVraag = 1;
    EXPECT_FALSE(modMDB::IndelingNaarZitting(st));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De rode vakjes markeren de plaats waar een speler ontbreekt."));
    EXPECT_EQ(t.lees("Zittingen/Demo indeling/Spelers.txt"), tlm::CodeerCp1252(tlm::VoegRegelsSamen(heel.mid(0, 12))).bytes().value());
    EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata);   // the line table stays
}

// Another session's pairs as the source: whole as its own line table has it, or refused
// naming the file.
TEST(Heel, ParenVanEenAndereZitting) {
    DemoStaat t("Demo dinsdag");
    ASSERT_TRUE(modHoofdvenster::Opstarten(t.st));
    t.st.GekozenRondeZitting = "2026-12-08  Demo indeling";
    modMDB::LeesSpelersTxt(t.st);
    ASSERT_EQ(t.st.FoutVlag, 0) << t.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(t.st.BordTabel(t.st.BordTabel.N() - 1, 1), "B6");
    QStringList spelers = tlm::LeesRegels(t.pad("Zittingen/Demo indeling/Spelers.txt")).value();
    t.schrijf("Zittingen/Demo indeling/Spelers.txt", spelers.mid(0, 9));
    const auto voor = t.st.BordTabel.rijen;
    modMDB::LeesSpelersTxt(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(t.meldingen.teksten().last(),
              "De paren van '" + QDir::toNativeSeparators(t.pad("Zittingen/Demo indeling/Spelers.txt")) +
                  "' kunnen niet worden opgehaald: het bestand mist de paren van lijn B (alle 6 paren).\r\n\r\n"
                  "Seatora neemt geen paren uit dit bestand over.");
    EXPECT_EQ(t.st.BordTabel.rijen, voor);
    // Its line table cut: named as well.
    t.schrijf("Zittingen/Demo indeling/Spelers.txt", spelers);
    t.schrijf("Zittingen/Demo indeling/Zitdata.txt", tlm::LeesRegels(t.pad("Zittingen/Demo indeling/Zitdata.txt")).value().mid(0, 30));
    modMDB::LeesSpelersTxt(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_TRUE(t.meldingen.teksten().last().contains(QDir::toNativeSeparators(t.pad("Zittingen/Demo indeling/Zitdata.txt")) +
                                                     "', het bestand houdt op na regel 30, in lijn B"))
        << t.meldingen.teksten().last().toStdString();
}

// Zitini.txt: 0 or 1 is read; a value it cannot hold, or a file that does not read, is said
// naming the file and left as it is.
TEST(Heel, ZitiniWordtNietOverschreven) {
    struct Geval {
        QByteArray inhoud;
        int multi;
        bool melding;
    };
    const Geval gevallen[] = {{"1\r\n", 1, false}, {"0\r\n", 0, false}, {" 1 \n", 1, false}, {"", 0, true}, {"ja\r\n", 0, true}};
    DemoStaat t("Demo indeling");
    const QString pad = t.pad("Zittingen/Demo indeling/Zitini.txt");
    const auto opstarten = [&t] {
        t.meldingen.getoond.clear();
        auto st = std::make_unique<Staat>(t.omgeving);
        st->ProgrammaMap = st->DataMap = t.map.path();
        EXPECT_TRUE(modHoofdvenster::Opstarten(*st)) << t.meldingen.teksten().join('|').toStdString();
        return st;
    };
    for (const Geval& g : gevallen) {
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(g.inhoud);
        }
        const auto st = opstarten();
        EXPECT_EQ(st->MultiUit, g.multi) << g.inhoud.toStdString();
        EXPECT_EQ(t.meldingen.teksten().filter(QDir::toNativeSeparators(pad)).size(), g.melding ? 1 : 0)
            << t.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitini.txt"), g.inhoud);
    }
    // Missing: read as 0, and not made (a start writes nothing the user did not change).
    ASSERT_TRUE(QFile::remove(pad));
    EXPECT_EQ(opstarten()->MultiUit, 0);
    EXPECT_FALSE(QFile::exists(pad));
    // Not to be read: said, and not written over.
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
    EXPECT_EQ(opstarten()->MultiUit, 0);
    EXPECT_EQ(t.meldingen.teksten().filter(pad).size(), 1) << t.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(QFileInfo(pad).isSymLink());
}

// A contracts file that is there but does not read may hold contracts: only the names may change.
TEST(Heel, OnleesbaarContractenbestandIsGespeeld) {
    DemoStaat t("Demo indeling");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(t.pad("Zittingen/Demo indeling/HandCtr.txt")));
    static_cast<void>(modHoofdvenster::Opstarten(t.st));
    EXPECT_EQ(t.st.CtrBestandBestaat, 1);
    EXPECT_TRUE(modHoofdvenster::AlleenNamen(t.st));
    EXPECT_EQ(t.meldingen.teksten().filter("alleen de paarnamen kunnen worden gewijzigd").size(), 1);
}

// ---------------------------------------------------------------- a session with contracts

// Whole pairs put on other positions, told apart from players exchanged between pairs.
TEST(GespeeldeZitting, VerplaatsteParen) {
    ZittingStaat t;
    const QStringList oud = tlm::PaarItems("A01 1 - 2\r\nA02 3 - 4\r\nA03 5 - 6\r\nA04 0 - 0\r\nB01 230 - 230\r\nB02 230 - 7\r\nB03 Jan - Piet\r\n");
    struct Geval {
        const char* naam;
        QString nieuw;
        QStringList verplaatst;
    };
    const Geval gevallen[] = {
        {"dezelfde", "A01 1 - 2\r\nA02 3 - 4\r\nA03 5 - 6\r\nA04 0 - 0\r\nB01 230 - 230\r\nB02 230 - 7\r\nB03 Jan - Piet\r\n", {}},
        {"spelers omgedraaid", "A01 2 - 1\r\nA02 4 - 3\r\nA03 5 - 6\r\nA04 0 - 0\r\nB01 230 - 230\r\nB02 7 - 230\r\nB03 Piet - Jan\r\n", {}},
        {"spelers uitgewisseld", "A01 1 - 4\r\nA02 3 - 2\r\nA03 6 - 5\r\nA04 0 - 0\r\nB01 230 - 230\r\nB02 230 - 7\r\nB03 Jan - Piet\r\n", {}},
        {"invaller", "A01 1 - 9\r\nA02 3 - 4\r\nA03 5 - 6\r\nA04 0 - 0\r\nB01 230 - 230\r\nB02 230 - 7\r\nB03 Jan - Piet\r\n", {}},
        {"twee paren gewisseld", "A01 3 - 4\r\nA02 1 - 2\r\nA03 5 - 6\r\nA04 0 - 0\r\n", {"A01 (1 - 2) naar A02", "A02 (3 - 4) naar A01"}},
        {"gehusseld over lijnen", "A01 1 - 2\r\nA02 7 - 230\r\nB02 3 - 4\r\nB03 Piet - Jan\r\n", {"A02 (3 - 4) naar B02", "B02 (230 - 7) naar A02"}},
        {"naar de stilzit", "A01 1 - 2\r\nA02 0 - 0\r\nA03 5 - 6\r\nA04 3 - 4\r\n", {"A02 (3 - 4) naar A04"}},
        {"twee ontbrekende spelers", "B01 230 - 7\r\nB02 230 - 230\r\n", {"B02 (230 - 7) naar B01"}},
        {"namen", "B01 Jan - Piet\r\n", {"B03 (Jan - Piet) naar B01"}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(modMDB::VerplaatsteParen(t.st, oud, tlm::PaarItems(g.nieuw)), g.verplaatst) << g.naam;
    // The players by their names where the member file gives them.
    t.st.VolleNaamPerSpeler.assign(10, QString());
    t.st.VolleNaamPerSpeler[3] = "Anneke Brouwer";
    t.st.VolleNaamPerSpeler[4] = "Renée Dubois";
    EXPECT_EQ(modMDB::VerplaatsteParen(t.st, oud, tlm::PaarItems("A01 3 - 4\r\n")),
              QStringList{"A02 (Anneke Brouwer - Renée Dubois) naar A01"});
}

// A played session ("Demo dinsdag" with its contracts) opened for its names, the board as the
// session holds it: A02 and A05 on the board.
struct GespeeldBord : DemoStaat {
    QByteArray zitdata, spelers;
    GespeeldBord() {
        Open();
        zitdata = lees("Zittingen/Demo dinsdag/Zitdata.txt");
        spelers = lees("Zittingen/Demo dinsdag/Spelers.txt");
    }
    // The session opened and its pairs put on the board, as a start of the program does.
    void Open() {
        if (!modHoofdvenster::Opstarten(st) || st.CtrBestandBestaat != 1) throw std::runtime_error("Demo dinsdag did not open as played");
        modMDB::LeesZittingParen(st);
        modLeesUitZitting::SpelerIdsNaarLabelnrs(st);
        if (st.BordTabel(2, 1) != u"A2" || st.BordTabel(5, 1) != u"A5") throw std::runtime_error("the board is not as expected");
        st.GeenVraag = 1;
        meldingen.getoond.clear();
    }
    // The pair entries of the session's pairs file as it is now.
    QStringList paren() const { return tlm::PaarItems(tlm::VanCp1252(lees("Zittingen/Demo dinsdag/Spelers.txt"))); }
    QString op(const QString& plek) const { return paren().filter(QRegularExpression("^" + plek + " ")).value(0).mid(4); }
};

// Two whole pairs exchanged ("these two pairs sat at each other's places") are asked about,
// naming both pairs and what their places' results then count for, "Nee" the default: "Nee"
// leaves Zitdata.txt and Spelers.txt byte for byte and keeps no reference either. Two players
// exchanged between pairs are written without a question, and the pairs keep their positions.
TEST(GespeeldeZitting, ParenBlijvenOpHunPlaats) {
    for (const bool heelPaar : {true, false}) {
        GespeeldBord t;
        std::swap(t.st.BordTabel(2, 3), t.st.BordTabel(5, 3));
        if (heelPaar) std::swap(t.st.BordTabel(2, 5), t.st.BordTabel(5, 5));
        const TekstTabel lijnen = t.st.LijnTabel;
        t.meldingen.alsEnter = true;  // Enter: the default button
        EXPECT_EQ(modMDB::IndelingNaarZitting(t.st), !heelPaar) << t.meldingen.teksten().join('|').toStdString();
        if (heelPaar) {
            ASSERT_EQ(t.meldingen.getoond.size(), 1u) << t.meldingen.teksten().join('|').toStdString();
            const auto& v = t.meldingen.getoond.back();
            EXPECT_EQ(v.knoppen, tlm::Knoppen::JaNeeStandaardNee);
            EXPECT_EQ(v.tekst.toStdString(),
                      "In deze zitting zijn al contracten ingevoerd; die horen bij de plaats van elk paar. Met deze indeling "
                      "zitten paren op een andere plaats dan toen de contracten werden ingevoerd:\r\n\r\n"
                      "  A02 (Carla Smit - Dirk van Dam) naar A05\r\n  A05 (Ineke Hoekstra - Jan Kuipers) naar A02\r\n\r\n"
                      "De uitslagen die op hun plaatsen zijn ingevoerd tellen dan voor de gewisselde namen: die van A05 voor "
                      "Carla Smit - Dirk van Dam en die van A02 voor Ineke Hoekstra - Jan Kuipers.\r\n\r\n"
                      "Zo opslaan? Kies alleen 'Ja' als deze paren echt op elkaars plaats hebben gezeten.");
            EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Zitdata.txt"), t.zitdata);
            EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Spelers.txt"), t.spelers);
            EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Demo dinsdag/SpelersCtr.txt")));
            EXPECT_EQ(t.st.LijnTabel(1, 3), lijnen(1, 3));
        } else {
            EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join('|').toStdString();
            // A02 and A05 exchanged their first players; every other line as it was.
            const QStringList voor = tlm::PaarItems(tlm::VanCp1252(t.spelers));
            const QStringList na = t.paren();
            ASSERT_EQ(na.size(), voor.size());
            const auto eerste = [](const QString& item) { return item.mid(4, item.indexOf('-') - 4).trimmed(); };
            const auto tweede = [](const QString& item) { return item.mid(item.indexOf('-') + 1).trimmed(); };
            for (int i = 0; i < voor.size(); ++i) {
                if (voor[i].startsWith("A02") || voor[i].startsWith("A05")) continue;
                EXPECT_EQ(na[i], voor[i]);
            }
            const int i2 = static_cast<int>(voor.indexOf(voor.filter(QRegularExpression("^A02 ")).value(0)));
            const int i5 = static_cast<int>(voor.indexOf(voor.filter(QRegularExpression("^A05 ")).value(0)));
            EXPECT_EQ(eerste(na[i2]), eerste(voor[i5]));
            EXPECT_EQ(eerste(na[i5]), eerste(voor[i2]));
            EXPECT_EQ(tweede(na[i2]), tweede(voor[i2]));
            EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Zitdata.txt"), t.zitdata);  // the lines as they were
            // The pairs as the contracts found them are kept for the next save.
            EXPECT_EQ(tlm::PaarItems(tlm::VanCp1252(t.lees("Zittingen/Demo dinsdag/SpelersCtr.txt"))), voor);
        }
    }
}

// "Ja" to the two pairs exchanged: the pairs file holds them at each other's place, the line
// table stays, and a save after it asks nothing more about them.
TEST(GespeeldeZitting, ParenGewisseldMetJa) {
    GespeeldBord t;
    const QString a2 = t.op("A02"), a5 = t.op("A05");
    ASSERT_EQ(a2, "100003 - 100004");
    ASSERT_EQ(a5, "100009 - 100010");
    std::swap(t.st.BordTabel(2, 3), t.st.BordTabel(5, 3));
    std::swap(t.st.BordTabel(2, 5), t.st.BordTabel(5, 5));
    t.meldingen.antwoorden = {tlm::Antwoord::Ja};
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st)) << t.meldingen.teksten().join('|').toStdString();
    ASSERT_EQ(t.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(t.meldingen.getoond[0].tekst.startsWith("In deze zitting zijn al contracten ingevoerd"));
    EXPECT_EQ(t.op("A02"), a5);
    EXPECT_EQ(t.op("A05"), a2);
    EXPECT_EQ(t.paren().size(), tlm::PaarItems(tlm::VanCp1252(t.spelers)).size());
    EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Zitdata.txt"), t.zitdata);
    // The same board saved again: nothing to ask.
    t.meldingen.getoond.clear();
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join('|').toStdString();
}

// The same exchange done one player at a time, over two saves: the first save writes without a
// word (the pairs stay where they were), the second puts both pairs at each other's place since
// the contracts were entered and asks; "Nee" leaves the file as the first save left it.
TEST(GespeeldeZitting, SpelersEenVoorEenWordenEenPaar) {
    GespeeldBord t;
    const QString a2 = t.op("A02"), a5 = t.op("A05");
    std::swap(t.st.BordTabel(2, 3), t.st.BordTabel(5, 3));
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st)) << t.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(t.op("A02"), "100009 - 100004");
    const QByteArray halverwege = t.lees("Zittingen/Demo dinsdag/Spelers.txt");
    const QByteArray referentie = t.lees("Zittingen/Demo dinsdag/SpelersCtr.txt");
    // In a later run of the program: the second players exchanged.
    t.Open();
    ASSERT_EQ(t.op("A02"), "100009 - 100004");
    std::swap(t.st.BordTabel(2, 5), t.st.BordTabel(5, 5));
    t.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_FALSE(modMDB::IndelingNaarZitting(t.st));
    ASSERT_EQ(t.meldingen.getoond.size(), 1u) << t.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(t.meldingen.getoond[0].tekst.contains("  A02 (Carla Smit - Dirk van Dam) naar A05\r\n"
                                                      "  A05 (Ineke Hoekstra - Jan Kuipers) naar A02\r\n"))
        << t.meldingen.getoond[0].tekst.toStdString();
    EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Spelers.txt"), halverwege);
    EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/SpelersCtr.txt"), referentie);
    EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Zitdata.txt"), t.zitdata);
    // "Ja": written, both pairs at each other's place.
    t.meldingen.antwoorden = {tlm::Antwoord::Ja};
    ASSERT_TRUE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_EQ(t.op("A02"), a5);
    EXPECT_EQ(t.op("A05"), a2);
}

// The line table and the pairs are written as one: a pairs file that cannot be written leaves
// Zitdata.txt as it was and the line table in memory as well.
TEST(Overdracht, ParenNietTeSchrijvenLaatZitdataStaan) {
    DemoStaat t("Demo indeling");
    ASSERT_TRUE(modHoofdvenster::Opstarten(t.st));
    modMDB::LeesZittingParen(t.st);
    modLeesUitZitting::SpelerIdsNaarLabelnrs(t.st);
    // Another date: the line table's file would change; and two first players exchanged: the
    // pairs file would too (one that stays the same is not written).
    t.st.ZittingDatum = "2026-12-09";
    std::swap(t.st.BordTabel(1, 3), t.st.BordTabel(2, 3));
    const QByteArray zitdata = t.lees("Zittingen/Demo indeling/Zitdata.txt");
    const TekstTabel lijnen = t.st.LijnTabel;
    tlm::toets::Onveranderbaar vast(t.pad("Zittingen/Demo indeling/Spelers.txt"));
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    t.st.GeenVraag = 1;
    ASSERT_FALSE(modMDB::IndelingNaarZitting(t.st));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Fout bij opslaan in Spelerbestand.\r\n")) << t.meldingen.teksten().last().toStdString();
    EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata);
    EXPECT_EQ(t.st.LijnTabel(2, 12), lijnen(2, 12));
    EXPECT_EQ(t.st.LijnTabel(2, 3), lijnen(2, 3));
}

}  // namespace

}  // namespace modmdb_test
