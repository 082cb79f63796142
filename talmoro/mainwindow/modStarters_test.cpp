// Starting the other programs: argument lists, the checks before a start and the reports
// of a failed start. Real starts run small stub scripts that record what they got.

#include "modStarters.h"

#include "Bestanden.h"
#include "Opstart.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "modAlgemeen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modstarters_test {

using namespace talmoro;
namespace ms = modStarters;

namespace {

// A stub program that writes its arguments (one a line), its working folder and whether
// Mappen.ini was there into verslag.txt beside itself.
QString MaakStub(const QString& pad) {
    // The folder has to exist before the file can be opened for writing in it.
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    // The report is emptied first, so a second start does not add to the first. The closing "exit
    // 0" keeps a missing Mappen.ini from turning into a failing exit code of the script.
    f.write("#!/bin/sh\nuit=\"$(dirname \"$0\")/verslag.txt\"\n: > \"$uit\"\n"
            "for a in \"$@\"; do echo \"arg:$a\" >> \"$uit\"; done\n"
            "echo \"map:$(pwd)\" >> \"$uit\"\n"
            "[ -f \"$TLM_MAPPEN\" ] && echo mappen >> \"$uit\"\nexit 0\n");
    f.close();
    // Without the execute permission the system would refuse to start the script.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return pad;
}

QStringList Verslag(const QString& stub) {
    // No report gives an empty list, so a stub that never ran shows up as a failed comparison.
    // Skipping empty parts drops the piece after the last line break.
    const auto t = tlm::LeesTekstBestand(QFileInfo(stub).path() + "/verslag.txt");
    return t ? t->split('\n', Qt::SkipEmptyParts) : QStringList();
}

// A state whose processes are really started.
struct EchteStart {
    // Members are built in the order they are declared: omgeving needs env and echt, and st needs
    // omgeving. Changing the order would hand over objects that do not exist yet.
    TestOmgeving env;
    platform::EchteProcessen echt;
    Omgeving omgeving{env.meldingen, env.register_, echt, env.vensters};
    QTemporaryDir map;
    Staat st{omgeving};
    EchteStart() {
        // The blank in "Club Bridge" is deliberate: a folder passed without care would reach the
        // stub as two arguments.
        ZetProgrammaMappen(st, map.path() + "/Club Bridge");
        QDir().mkpath(st.ProgrammaMap);
        st.BinMap = map.path() + "/bin";
        // The stub inherits this variable and uses it to look for Mappen.ini. It belongs to the
        // whole test process, so each new EchteStart overwrites it.
        qputenv("TLM_MAPPEN", st.MappenBestand.toLocal8Bit());
    }
};

}  // namespace

TEST(modStarters, SuiteprogrammaKrijgtMapAlsEenArgument) {
    EchteStart s;
    const QString stub = MaakStub(s.st.BinMap + "/ZKexporter");
    // The text must be in the state before Mappen.ini is written, and the file must be there
    // before the start, because the stub reports whether it saw it.
    s.st.CTspelTekst = ms::CombiTafelSpellen(s.st);
    ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(s.st));
    EXPECT_TRUE(ms::StartEnWacht(s.st, ms::ZKexporter(s.st)));
    // The whole list is compared, so an extra or split argument fails as well. The folder line
    // shows that the program ran in the caller's current folder.
    EXPECT_EQ(QStringList({"arg:/TLM2", "arg:/" + s.st.ProgrammaMap, "map:" + QDir::currentPath(), "mappen"}),
              Verslag(stub));
    EXPECT_TRUE(s.env.meldingen.getoond.empty());
}

TEST(modStarters, BlankoraStartInZijnEigenMap) {
    EchteStart s;
    const QString stub = MaakStub(s.st.FormScannerMap + "/Blankora.exe");
    const QString eigen = QDir::currentPath();
    // Started here with waiting, so that the test sees what the stub wrote.
    EXPECT_TRUE(ms::StartEnWacht(s.st, ms::Blankora(s.st)));
    // The canonical path is used because the temporary folder may be reached through a symbolic
    // link, which the shell's pwd can show resolved.
    EXPECT_TRUE(Verslag(stub).contains("map:" + QDir(s.st.FormScannerMap).canonicalPath()))
        << Verslag(stub).join('|').toStdString();
    EXPECT_EQ(eigen, QDir::currentPath());  // the main program keeps its own folder
}

TEST(modStarters, MislukteStartWordtGemeld) {
    EchteStart s;
    // No stub was made, so there is nothing to start in the bin folder.
    EXPECT_FALSE(ms::StartNietWachten(s.st, ms::TLMpublish(s.st), "TLMpublish.exe"));
    EXPECT_EQ(QStringList({"Het programma 'TLMpublish.exe' is niet te vinden!"}), s.env.meldingen.teksten());
    // Emptied so that the count of one below covers the second start alone.
    s.env.meldingen.getoond.clear();
    EXPECT_FALSE(ms::StartEnWacht(s.st, ms::Rosterix(s.st)));
    ASSERT_EQ(1u, s.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("Error"), s.env.meldingen.getoond[0].titel);
    // Only the beginning is compared, as the reason after the line break comes from the system.
    EXPECT_TRUE(s.env.meldingen.getoond[0].tekst.startsWith("Error starting task: " + s.st.BinMap + "/Rosterix\n"));
}

TEST(modStarters, CombitafelSpellen) {
    struct Geval {
        QStringList combi;  // CombiTafelLijnen
        std::vector<std::array<int, 3>> specs;  // line, first board, last board
        QString verwacht;
    } gevallen[] = {
        {{""}, {}, ""},
        {{"", "", "", "AB"}, {{3, 25, 32}}, "3,25,32"},
        {{"", "", "", "AB", "", "CD"}, {{3, 25, 32}, {5, 33, 40}}, "3,25,32#5,33,40"},
    };
    for (const Geval& g : gevallen) {
        TestStaat t;
        t.st.CombiTafelLijnen = g.combi;
        // Slots 0 to 26, so that a line number can be used directly as the index.
        t.st.CTspecsTabel.assign(27, TekstTabel());
        for (const auto& s : g.specs) {
            t.st.CTspecsTabel[s[0]].maak(20, 15);
            t.st.CTspecsTabel[s[0]](1, 9) = QString::number(s[1]);
            t.st.CTspecsTabel[s[0]](1, 10) = QString::number(s[2]);
        }
        // Each combination table is referred to from its first line.
        t.st.CTLijnVerwijzing[1] = 3;
        t.st.CTLijnVerwijzing[3] = 5;
        EXPECT_EQ(g.verwacht, ms::CombiTafelSpellen(t.st));
    }
}

TEST(modStarters, ScoreviaAlleenInHetEersteItem) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    EXPECT_EQ("Niet aanwezig", ms::ZoekScorevia(t.st));
    QDir().mkpath(t.pad("Scorevia-2.3"));
    ASSERT_TRUE(tlm::SchrijfAtomair(t.pad("Scorevia-2.3/Scorevia-2.3.exe"), "x"));
    EXPECT_EQ("Scorevia-\n2.3", ms::ZoekScorevia(t.st));
    EXPECT_TRUE(t.st.ScoreviaExe.endsWith("Scorevia-2.3/Scorevia-2.3.exe"));
    EXPECT_EQ("Scorevia-\n2.3", ms::HaalQVspecs(t.st));
    EXPECT_EQ(0, t.st.LeesStatus);
    // A name with another beginning must set the status back to 1 after the successful check
    // above.
    t.st.ScoreviaExe = "/c/Teller.exe";
    EXPECT_EQ("niet gevonden", ms::HaalQVspecs(t.st));
    EXPECT_EQ(1, t.st.LeesStatus);
    EXPECT_EQ("Scorevia-\n2.3", ms::QVlabel("Scorevia-2.3.exe"));
}

TEST(modStarters, ScoreviaOudVoorDeNieuweVindtNiets) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    QDir().mkpath(t.pad("Scorevia-oud"));
    QDir().mkpath(t.pad("Scorevia-2.3"));
    ASSERT_TRUE(tlm::SchrijfAtomair(t.pad("Scorevia-2.3/Scorevia-2.3.exe"), "x"));
    // The order is given by hand, because an unsorted folder listing could put either name first.
    // The empty folder comes first, and the program in the second is not looked for.
    EXPECT_EQ("Niet aanwezig", ms::ZoekScoreviaIn(t.st, {"Scorevia-oud", "Scorevia-2.3"}));
    EXPECT_TRUE(t.st.ScoreviaExe.isEmpty());
    EXPECT_EQ("Scorevia-\n2.3", ms::ZoekScoreviaIn(t.st, {"Scorevia-2.3", "Scorevia-oud"}));
}

TEST(modStarters, BlankoraVraagtPerLijnMetMeerDanVierSpellen) {
    // Lines A and C exceed four boards and B has exactly four. Cancelling at A leaves one box;
    // otherwise A and C each give one and the start is allowed.
    for (bool annuleer : {true, false}) {
        TestStaat t;
        t.st.LijnTabel.maak(3, 15);
        t.st.LijnTabel(1, 6) = "5";
        t.st.LijnTabel(2, 6) = "4";
        t.st.LijnTabel(3, 6) = "6";
        if (annuleer) t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
        EXPECT_EQ(!annuleer, ms::MagBlankoraStarten(t.st));
        ASSERT_EQ(annuleer ? 1u : 2u, t.env.meldingen.getoond.size());
        EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.startsWith("In lijn A is het aantal spellen per ronde groter dan 4."));
        if (!annuleer) EXPECT_TRUE(t.env.meldingen.getoond[1].tekst.startsWith("In lijn C "));
    }
    TestStaat t;
    t.st.IndivSchema = 1;
    EXPECT_FALSE(ms::MagBlankoraStarten(t.st));
    EXPECT_EQ(QStringList({"Individuele zittingen kunnen niet met de Blankora worden verwerkt."}), t.env.meldingen.teksten());
}

TEST(modStarters, BridgematesVanEenAndereZittingWeigeren) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    t.st.ActieveZitting = "Woensdag";
    t.st.BCSVensterTitel = QStringLiteral("Bridgemate® Control Software - ");
    EXPECT_TRUE(ms::MagBridgematesStarten(t.st));  // none running
    // The title names Dinsdag while Woensdag is active, so the same window must lead to a refusal
    // here and be accepted once its path names Woensdag.
    t.env.vensters.titels = {QStringLiteral("Bridgemate® Control Software - ") + t.st.ZittingenMap + "/Dinsdag/TLM00.bws"};
    EXPECT_FALSE(ms::MagBridgematesStarten(t.st));
    EXPECT_EQ(QStringList({"U moet het programma 'Bridgemate Control Software' eerst sluiten, want u hebt een andere "
                           "zitting gekozen!"}),
              t.env.meldingen.teksten());
    t.env.vensters.titels = {QStringLiteral("Bridgemate® Control Software - ") + t.st.ZittingenMap + "/Woensdag/TLM00.bws"};
    EXPECT_TRUE(ms::MagBridgematesStarten(t.st));
}

}  // namespace modstarters_test
