#include "modAlgemeen.h"

#include "Bestanden.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modalgemeen_test {

using namespace talmoro;

namespace {

void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

QStringList Regels(const QString& pad) { return tlm::LeesRegels(pad).value_or(QStringList{}); }

}  // namespace

TEST(Instellingen, ZonderBestandDeNegenStandaarden) {
    TestStaat t;
    modAlgemeen::LeesInstellingen(t.st);
    const Staat& s = t.st;
    EXPECT_EQ(1, s.KnopRT);
    EXPECT_EQ(1, s.RankAan);
    EXPECT_EQ(1, s.RankDecimalen);
    EXPECT_EQ(1, s.MaakPDF);
    EXPECT_EQ(1, s.TLMussAan);
    EXPECT_EQ(1, s.BWSok1);
    EXPECT_EQ(1, s.BWSok2);
    EXPECT_EQ(1, s.MinBWS);
    EXPECT_EQ(0, s.ZOD28Uit);
    EXPECT_EQ(0, s.CompetitieModus);
    EXPECT_EQ(0, s.Win2PDFaan);
    EXPECT_TRUE(s.ClubNaam.isEmpty());

    ASSERT_TRUE(modAlgemeen::SchrijfInstellingen(t.st));
    const QStringList r = Regels(t.pad("TLM.ini"));
    ASSERT_EQ(33, r.size());
    EXPECT_EQ("COMPE=0", r[0]);
    EXPECT_EQ("KNOPRT=1", r[4]);
    EXPECT_EQ("ODKEYS=", r[31]);
    EXPECT_EQ("GBPRMERK=", r[32]);  // no printer gets one job a sheet until one is named
}

TEST(Instellingen, LezenVanWaarden) {
    struct Geval {
        const char* regel;
        std::function<bool(const Staat&)> klopt;
    };
    const std::vector<Geval> gevallen = {
        {"CLUBN=BC Zuid, Oost", [](const Staat& s) { return s.ClubNaam == "BC Zuid"; }},
        {"clubn=BC Klein", [](const Staat& s) { return s.ClubNaam == "BC Klein"; }},
        {"RANKDEC=0", [](const Staat& s) { return s.RankDecimalen == 1; }},
        {"RANKDEC=3", [](const Staat& s) { return s.RankDecimalen == 3; }},
        {"KNOPRT=ja", [](const Staat& s) { return s.KnopRT == 0; }},
        {"COMPE=1", [](const Staat& s) { return s.CompetitieModus == 1; }},
        {"QVKNOP=2", [](const Staat& s) { return s.chkQVKnopAan == 2; }},
        {"ODKEYS=#ODNBB28#ODX", [](const Staat& s) { return s.OnderdrukCodes == "#ODNBB28#ODX"; }},
        {"COMPE=0\r\nCOMPE=1", [](const Staat& s) { return s.CompetitieModus == 1; }},
        {"MELDPAGR=1", [](const Staat& s) { return s.MeldingPaGr == 0; }},
    };
    for (const auto& g : gevallen) {
        TestStaat t;
        Schrijf(t.pad("TLM.ini"), QByteArray(g.regel) + "\r\n");
        modAlgemeen::LeesInstellingen(t.st);
        EXPECT_TRUE(g.klopt(t.st)) << g.regel;
    }
}

// One refused value must not cost the user the settings behind it: the next close
// writes the file back.
TEST(Instellingen, FouteWaardeLeestDoor) {
    TestStaat t;
    Schrijf(t.pad("TLM.ini"),
            "COMPE=1\r\nQVKNOP=5\r\nCLUBN=De Troef\r\nKNOPRT=0\r\nRANKDEC=99999\r\nGBZD=1\r\n");
    modAlgemeen::LeesInstellingen(t.st);
    EXPECT_EQ(1, t.st.CompetitieModus);
    EXPECT_EQ(0, t.st.chkQVKnopAan);
    EXPECT_EQ("De Troef", t.st.ClubNaam);
    EXPECT_EQ(0, t.st.KnopRT);
    EXPECT_EQ(1, t.st.RankDecimalen);  // out of range: its default
    EXPECT_EQ(1, t.st.GBZitnaam);
}

// A settings file that is no settings file at all is kept beside it before the settings
// are written over it, and that is said once.
TEST(Instellingen, OnleesbaarBestandWordtBewaard) {
    struct Geval {
        const char* naam;
        QByteArray inhoud;
    };
    const std::vector<Geval> gevallen = {
        {"willekeurige bytes", QByteArray::fromHex("8f1e00c3a9ff2c0d0a7f4b2c2c0d0a31322c3334000081e2")},
        {"geen enkele sleutel", "Dit is geen instellingenbestand\r\nmaar een brief\r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestStaat t;
        t.st.InstellingenBestand = t.pad("TLM.ini");
        Schrijf(t.pad("TLM.ini"), g.inhoud);
        t.st.KnopRT = 0;
        modAlgemeen::LeesInstellingen(t.st);
        EXPECT_EQ(1, t.st.KnopRT);  // the start values
        const QString kopie = t.pad("TLM.ini.onleesbaar");
        QFile f(kopie);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), g.inhoud);
        ASSERT_EQ(1, t.env.meldingen.teksten().size());
        EXPECT_EQ(t.env.meldingen.teksten()[0],
                  "Het instellingenbestand '" + t.pad("TLM.ini") + "' kon niet worden gelezen en is bewaard als '" +
                      kopie + "'.\r\nDe instellingen beginnen opnieuw met de standaardwaarden.");
        modAlgemeen::LeesInstellingen(t.st);  // the same file again: said once
        EXPECT_EQ(1, t.env.meldingen.teksten().size());
        ASSERT_TRUE(modAlgemeen::SchrijfInstellingen(t.st));
        EXPECT_EQ("KNOPRT=1", Regels(t.pad("TLM.ini")).value(4));
        // Another unreadable file later does not overwrite the first copy.
        Schrijf(t.pad("TLM.ini"), g.inhoud + "x\x01");
        modAlgemeen::LeesInstellingen(t.st);
        EXPECT_EQ(2, t.env.meldingen.teksten().size());
        EXPECT_TRUE(QFile::exists(t.pad("TLM.ini.onleesbaar-2")));
        QFile eerste(kopie);
        ASSERT_TRUE(eerste.open(QIODevice::ReadOnly));
        EXPECT_EQ(eerste.readAll(), g.inhoud);
    }
    // A readable file, also an empty one, is never copied.
    for (const QByteArray& goed : {QByteArray("CLUBN=BC\r\n"), QByteArray()}) {
        TestStaat t;
        t.st.InstellingenBestand = t.pad("TLM.ini");
        Schrijf(t.pad("TLM.ini"), goed);
        modAlgemeen::LeesInstellingen(t.st);
        EXPECT_FALSE(QFile::exists(t.pad("TLM.ini.onleesbaar")));
        EXPECT_TRUE(t.env.meldingen.teksten().isEmpty());
    }
}

// Rewriting TLM.ini keeps a key this version does not know, and a note, where they stood; its
// own keys take their places, the ones the file lacked come after it.
TEST(Instellingen, OnbekendeSleutelBlijftBijHetSchrijven) {
    TestStaat t;
    Schrijf(t.pad("TLM.ini"), "; eigen notitie\r\nCLUBN=De Troef \t\r\nNIEUWESLEUTEL=7\r\nKNOPRT=0\r\n   \r\n");
    modAlgemeen::LeesInstellingen(t.st);
    EXPECT_EQ("De Troef", t.st.ClubNaam);
    ASSERT_TRUE(modAlgemeen::SchrijfInstellingen(t.st));
    const QStringList r = Regels(t.pad("TLM.ini"));
    ASSERT_EQ(35, r.size());   // the 33 keys, the note and the unknown key
    EXPECT_EQ(r.mid(0, 4), QStringList({"; eigen notitie", "CLUBN=De Troef", "NIEUWESLEUTEL=7", "KNOPRT=0"}));
    EXPECT_EQ("COMPE=0", r[4]);
    EXPECT_EQ("GBPRMERK=", r[34]);
}

TEST(Instellingen, SchrijvenLeegtScoreviaMapZonderKnop) {
    TestStaat t;
    t.st.ScoreviaMap = "/x";
    t.st.chkQVKnopAan = 0;
    ASSERT_TRUE(modAlgemeen::SchrijfInstellingen(t.st));
    EXPECT_TRUE(t.st.ScoreviaMap.isEmpty());
    t.st.ScoreviaMap = "/x";
    t.st.chkQVKnopAan = 1;
    t.st.ClubNaam = QString::fromUtf8("Café €, Zuid");
    ASSERT_TRUE(modAlgemeen::SchrijfInstellingen(t.st));
    EXPECT_EQ("/x", t.st.ScoreviaMap);
    QFile f(t.pad("TLM.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("CLUBN=Caf\xE9 \x80, Zuid\r\n"));
}

TEST(DocumentenMap, UitHetRegister) {
    const QString shell = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal";
    const QString user = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders\\Personal";
    TestStaat t;
    modAlgemeen::LeesDocumentenMap(t.st);
    EXPECT_TRUE(t.st.DocumentenMap.isEmpty());
    t.env.register_.zet(user, "/home/u/Docs2");
    modAlgemeen::LeesDocumentenMap(t.st);
    EXPECT_EQ("/home/u/Docs2", t.st.DocumentenMap);
    t.env.register_.zet(shell, "/home/u/Docs");
    modAlgemeen::LeesDocumentenMap(t.st);
    EXPECT_EQ("/home/u/Docs", t.st.DocumentenMap);
    EXPECT_EQ(-1, modAlgemeen::BestaatRegisterWaarde(t.st, "HKEY_CURRENT_USER\\Software\\Microsoft\\"));
    EXPECT_EQ(0, modAlgemeen::BestaatRegisterWaarde(t.st, "HKEY_LOCAL_MACHINE\\Software\\"));
}

TEST(KleineBestanden, LaatsteBackupEnPdfLog) {
    TestStaat t;
    modAlgemeen::ToonLaatsteBackup(t.st);
    EXPECT_TRUE(t.st.LaatsteBackupTekst.isEmpty());
    ASSERT_TRUE(modAlgemeen::SchrijfLaatsteBackup(t.st, "TLM-2026-12-01"));
    modAlgemeen::ToonLaatsteBackup(t.st);
    EXPECT_EQ("(TLM-2026-12-01)", t.st.LaatsteBackupTekst);

    ASSERT_TRUE(modAlgemeen::SchrijfPDFlog(t.st, "een"));
    ASSERT_TRUE(modAlgemeen::SchrijfPDFlog(t.st, "twee"));
    EXPECT_EQ(QStringList({"een", "twee"}), Regels(t.pad("LogPdf.txt")));
}

TEST(KleineBestanden, RankFormulesEnKeuze) {
    TestStaat t;
    Schrijf(t.pad("RankFormulesKort.csv"),
            "2;1;A;9;9;9;9;9;9\r\n\r\n2;2;Formule;1,5;2.5;3;4;5;6\r\n3;1;TI;1;1;1;1;1;1\r\n");
    modAlgemeen::LeesRankFormules(t.st);
    ASSERT_EQ(5, t.st.RankFormuleRijen.size());  // element 0 plus four rows, the empty one too
    EXPECT_TRUE(t.st.RankFormuleRijen[2].isEmpty());
    t.st.RankCompl = 2;
    t.st.RankAantalLijnen = 2;
    modAlgemeen::KiesRankFormule(t.st);
    EXPECT_EQ("Formule", t.st.RankFormuleTekst);
    EXPECT_FLOAT_EQ(1.5f, t.st.RankParam[1]);
    EXPECT_FLOAT_EQ(2.5f, t.st.RankParam[2]);
    EXPECT_FLOAT_EQ(6.0f, t.st.RankParam[6]);

    t.st.RankCompl = 3;
    t.st.RankAantalLijnen = 4;
    t.st.chkUitslag_TI = 1;  // top-integral counts as one line
    modAlgemeen::KiesRankFormule(t.st);
    EXPECT_EQ(1, t.st.RankAantalLijnen);
    EXPECT_EQ("TI", t.st.RankFormuleTekst);

    // Saved again by a spreadsheet: its empty row is its separators, and it adds such rows at
    // the end. They are empty rows, and the formulas are the same.
    Schrijf(t.pad("RankFormulesKort.csv"),
            "2;1;A;9;9;9;9;9;9\r\n;;;;;;;;\r\n2;2;Formule;1,5;2.5;3;4;5;6\r\n3;1;TI;1;1;1;1;1;1\r\n;;;;;;;;\r\n");
    t.env.meldingen.getoond.clear();
    modAlgemeen::LeesRankFormules(t.st);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
    ASSERT_EQ(6, t.st.RankFormuleRijen.size());
    EXPECT_TRUE(t.st.RankFormuleRijen[2].isEmpty());
    EXPECT_TRUE(t.st.RankFormuleRijen[5].isEmpty());
    t.st.RankCompl = 2;
    t.st.RankAantalLijnen = 2;
    t.st.chkUitslag_TI = 0;
    modAlgemeen::KiesRankFormule(t.st);
    EXPECT_EQ("Formule", t.st.RankFormuleTekst);
    EXPECT_FLOAT_EQ(2.5f, t.st.RankParam[2]);

    // Cut inside its second formula: said, naming the file and the line, and none is taken.
    Schrijf(t.pad("RankFormulesKort.csv"), "2;1;A;9;9;9;9;9;9\r\n2;2;Formule;1,5;2.");
    t.env.meldingen.getoond.clear();
    modAlgemeen::LeesRankFormules(t.st);
    EXPECT_EQ(1, t.st.RankFormuleRijen.size());
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains("RankFormulesKort.csv is beschadigd: regel 2 is geen hele formule."))
        << t.env.meldingen.getoond[0].tekst.toStdString();
}

TEST(KleineBestanden, SpelSplitsingen) {
    TestStaat t;
    t.st.SplitsingenBestand = t.pad("SpelSplitsingen.txt");
    modAlgemeen::LeesSpelSplitsingen(t.st);
    EXPECT_EQ(1, t.st.LeesStatus);
    Schrijf(t.st.SplitsingenBestand, "A,1\r\n\r\nB,2\r\n");
    modAlgemeen::LeesSpelSplitsingen(t.st);
    EXPECT_EQ(0, t.st.LeesStatus);
    EXPECT_EQ(QStringList({"", "A,1", "B,2"}), t.st.SplitsRegels);
    EXPECT_EQ(QColor(192, 255, 255), t.st.GroepKleuren[2]);
}

TEST(Mappen, UssMapEnMakenAlsNodig) {
    TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    ASSERT_TRUE(modAlgemeen::MaakMapAlsNodig(t.st.ZittingenMap));
    ASSERT_TRUE(modAlgemeen::MaakMapAlsNodig(t.st.ZittingenMap));
    t.st.ActieveZitting = "Di 1 dec";
    QDir().mkpath(t.pad("Zittingen/Di 1 dec"));
    ASSERT_TRUE(modAlgemeen::MaakUSSmap(t.st));
    EXPECT_TRUE(QFileInfo(t.pad("Zittingen/Di 1 dec/USS/PDFs")).isDir());
    t.st.ActieveZitting = "../buiten";
    EXPECT_FALSE(modAlgemeen::MaakUSSmap(t.st));
}

// This computer's name for the length of a test.
class OpComputer {
public:
    explicit OpComputer(const char* naam) : m_had(qEnvironmentVariableIsSet("TLM_COMPUTERNAAM")), m_oud(qgetenv("TLM_COMPUTERNAAM")) {
        qputenv("TLM_COMPUTERNAAM", naam);
    }
    ~OpComputer() {
        if (m_had) qputenv("TLM_COMPUTERNAAM", m_oud);
        else qunsetenv("TLM_COMPUTERNAAM");
    }
    OpComputer(const OpComputer&) = delete;
    OpComputer& operator=(const OpComputer&) = delete;

private:
    bool m_had;
    QByteArray m_oud;
};

TEST(MappenIni, VolledigEnButlerLijnen) {
    const OpComputer computer("pc-zaal");
    TestStaat t;
    t.st.ClubNaam = "BC Noord, Zuid";
    t.st.DocumentenMap = "/home/zaal/Documents";
    // Before a session is chosen: still complete, Butlyn empty; then the computer that wrote
    // it and its own folders.
    ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(t.st));
    QStringList r = Regels(t.pad("Mappen.ini"));
    ASSERT_EQ(52, r.size());
    EXPECT_EQ("TLMpc=pc-zaal", r[49]);
    EXPECT_EQ("TLMmap@pc-zaal=" + t.map.path(), r[50]);
    EXPECT_EQ("WINMAP@pc-zaal=/home/zaal/Documents", r[51]);
    EXPECT_EQ("Butlyn=", r[29]);
    EXPECT_EQ("NEWPAGR=1", r[38]);
    EXPECT_EQ("Clubna=BC Noord, Zuid", r[30]);
    const QStringList sleutels = {"TLMmap=", "AppExe=", "ZITmap=", "ADMMap=", "INDmap=", "SpeMap=", "FSCMAP=",
        "FSctrM=", "FSctrF=", "COMMAP=", "ACTZit=", "ONElin=", "INDIVI=", "MULTIE=", "AantRo=", "SpelPR=",
        "ScheTy=", "WijzOk=", "Compet=", "SpInde=", "RoDaFi=", "RoSpFi=", "ActCom=", "ActCRo=", "ActCZi=",
        "ZinfoF=", "ZspeFi=", "CompTI=", "INDIPL=", "Butlyn=", "Clubna=", "CTspel=", "DFIMPG=", "RANKMAP=",
        "RANKAAN=", "TLMPDF=", "WIN2PDF=", "MAAKPDF=", "NEWPAGR=", "ZITPDFMAP=", "PDFAUTO=", "PDFLOGN=",
        "NBBSLMAP=", "RANKDEC=", "ZOD28UIT=", "PLINTOMAP=", "WINMAP=", "PRIPVPDF=", "ODKEYS="};
    for (int i = 0; i < 49; ++i) EXPECT_TRUE(r[i].startsWith(sleutels[i])) << i << " " << r[i].toStdString();

    // Line A in Butler over three lines: all lines follow.
    t.st.LijnTabel.maak(3, 15);
    t.st.LijnTabel(1, 11) = "1";
    t.st.LijnTabel(2, 11) = "0";
    t.st.lblActSchema = "Howell 7 paren 00000012 07";
    ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(t.st));
    r = Regels(t.pad("Mappen.ini"));
    EXPECT_EQ("Butlyn=ABC", r[29]);
    EXPECT_EQ("AantRo=7", r[14]);
    EXPECT_EQ("1", t.st.LijnTabel(2, 11));
    EXPECT_EQ("1", t.st.LijnTabel(3, 11));

    t.st.LijnTabel(1, 11) = "0";
    ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(t.st));
    EXPECT_EQ("Butlyn=", Regels(t.pad("Mappen.ini"))[29]);
    EXPECT_TRUE(t.st.LijnTabel(2, 11).isEmpty());
}

// A club shared by two computers: the main program of one rewrites Mappen.ini with its own
// values and its own folders, and leaves the other computer's folders and a key it does not
// know (of another program or version) as they were.
TEST(MappenIni, DeMappenVanDeAndereComputerBlijvenStaan) {
    const OpComputer computer("pc-bar");
    TestStaat t;
    t.st.DocumentenMap = "/home/bar/Documents";
    Schrijf(t.pad("Mappen.ini"), "TLMmap=Z:\\Bridge\\Club\r\nZITmap=Z:\\Bridge\\Club\\Zittingen\r\n"
                                 "WINMAP=C:\\Users\\Zaal\\Documents\r\nSTAOPH=0\r\nTLMpc=pc-zaal\r\n"
                                 "TLMmap@pc-zaal=Z:\\Bridge\\Club\r\nWINMAP@pc-zaal=C:\\Users\\Zaal\\Documents\r\n");
    ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(t.st));
    const QStringList r = Regels(t.pad("Mappen.ini"));
    ASSERT_EQ(55, r.size()) << r.join(" | ").toStdString();
    EXPECT_EQ("TLMmap=" + t.map.path(), r[0]);
    EXPECT_EQ("WINMAP=/home/bar/Documents", r[46]);
    EXPECT_EQ((QStringList{"TLMpc=pc-bar", "TLMmap@pc-bar=" + t.map.path(), "WINMAP@pc-bar=/home/bar/Documents", "STAOPH=0",
                           "TLMmap@pc-zaal=Z:\\Bridge\\Club", "WINMAP@pc-zaal=C:\\Users\\Zaal\\Documents"}),
              r.mid(49));
    EXPECT_EQ(1, r.filter(QRegularExpression("^ZITmap=")).size());
    // pc-zaal's main program then: pc-bar's folders stay in their turn.
    {
        const OpComputer zaal("pc-zaal");
        t.st.DocumentenMap = "C:\\Users\\Zaal\\Documents";
        ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(t.st));
    }
    const QStringList z = Regels(t.pad("Mappen.ini"));
    EXPECT_TRUE(z.contains("TLMmap@pc-bar=" + t.map.path()));
    EXPECT_TRUE(z.contains("WINMAP@pc-bar=/home/bar/Documents"));
    EXPECT_TRUE(z.contains("WINMAP@pc-zaal=C:\\Users\\Zaal\\Documents"));
    EXPECT_TRUE(z.contains("TLMpc=pc-zaal"));
    EXPECT_TRUE(z.contains("STAOPH=0"));
    EXPECT_EQ(55, z.size());
    // pc-bar's Documents folder moves: its own line changes, once; pc-zaal's stays.
    t.st.DocumentenMap = "/data/bar/Documenten";
    ASSERT_TRUE(modAlgemeen::SchrijfMappenIni(t.st));
    const QStringList b = Regels(t.pad("Mappen.ini"));
    EXPECT_EQ(55, b.size());
    EXPECT_TRUE(b.contains("WINMAP@pc-bar=/data/bar/Documenten"));
    EXPECT_EQ(1, b.filter(QRegularExpression("^WINMAP@pc-bar=")).size());
    EXPECT_TRUE(b.contains("WINMAP@pc-zaal=C:\\Users\\Zaal\\Documents"));
    EXPECT_TRUE(b.contains("TLMmap@pc-zaal=" + t.map.path()));
}

}  // namespace modalgemeen_test
