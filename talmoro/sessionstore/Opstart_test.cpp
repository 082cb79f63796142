#include "Opstart.h"

#include "Bestandskenmerk.h"
#include "MappenIni.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace opstart_test {

using namespace talmoro;

namespace {
const QString kPersonal =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal";
}

TEST(Opstart, ZonderSchemabestandGemeld) {
    TestStaat t;
    QDir().mkpath(t.pad("Docs"));
    t.env.register_.zet(kPersonal, t.pad("Docs"));
    ZetProgrammaMappen(t.st, t.map.path());
    const auto v = Opstarten(t.st);
    EXPECT_EQ(1, t.st.OpstartGereed);
    ASSERT_FALSE(v.meldingen.isEmpty());
    EXPECT_TRUE(v.meldingen.front().startsWith("Schemabestand niet gelezen"));
}

TEST(Opstart, ZonderDocumentenStopt) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    const auto v = Opstarten(t.st);
    EXPECT_FALSE(v.documentenGevonden);
    EXPECT_EQ(0, t.st.OpstartGereed);
    EXPECT_FALSE(QFileInfo::exists(t.pad("Zittingen")));
    EXPECT_EQ(1, t.st.KnopRT);  // the settings were read all the same
}

TEST(Opstart, MaaktMappenEnMappenIni) {
    TestStaat t;
    QDir().mkpath(t.pad("Docs"));
    t.env.register_.zet(kPersonal, t.pad("Docs"));
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
    ZetProgrammaMappen(t.st, t.map.path());
    const auto v = Opstarten(t.st);
    EXPECT_TRUE(v.documentenGevonden);
    EXPECT_EQ(909, t.st.SchemaIndex.size());  // schemas up to 908, the individual
    EXPECT_TRUE(QFileInfo::exists(t.pad("TLMspelers/TLMspelers.txt")));  // made empty
    EXPECT_TRUE(v.meldingen.isEmpty()) << v.meldingen.join("; ").toStdString();
    EXPECT_EQ(1, t.st.OpstartGereed);
    for (const char* m : {"Zittingen", "TLMspelers/Parenmap", "Comps", "Rankings", "TLMpdfs", "Plinto",
                          "Docs/ZOD28-Uitslagen", "Docs/NBB4-VTzittingSlems"})
        EXPECT_TRUE(QFileInfo(t.pad(m)).isDir()) << m;
    EXPECT_EQ("Gr05-", t.st.StandaardImportGroep);
    // The 49 lines of the hand-over, then the computer that wrote them and its own folders.
    const QStringList r = tlm::LeesRegels(t.pad("Mappen.ini")).value_or(QStringList{});
    ASSERT_EQ(52, r.size());
    EXPECT_TRUE(r[48].startsWith("ODKEYS=")) << r[48].toStdString();
    EXPECT_TRUE(r[49].startsWith("TLMpc=")) << r[49].toStdString();
    EXPECT_TRUE(r[50].startsWith("TLMmap@") && r[50].endsWith("=" + t.map.path())) << r[50].toStdString();
    EXPECT_TRUE(r[51].startsWith("WINMAP@") && r[51].endsWith("=" + t.pad("Docs"))) << r[51].toStdString();
}

// A pairs file with a pair beyond the lines of the session is named in a warning, instead
// of the session silently staying closed; a session without pairs file says nothing.
TEST(Opstart, OnplaatsbaarParenbestandGemeld) {
    const QString fixtures = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/zitting/");
    struct Geval {
        const char* naam;
        QByteArray paren;  // empty: no pairs file
        bool geopend;
    };
    for (const Geval& g : {Geval{"paar A99999999999", "A01 1 - 2\r\nA99999999999 3 - 4\r\n", false},
                           Geval{"geen parenbestand", {}, false}, Geval{"goed", "A01 1 - 2\r\n", true}}) {
        SCOPED_TRACE(g.naam);
        TestStaat t;
        ZetProgrammaMappen(t.st, t.map.path());
        const QString map = t.pad("Zittingen/Z");
        QDir().mkpath(map);
        ASSERT_TRUE(QFile::copy(fixtures + "Zitdata.txt", map + "/Zitdata.txt"));
        if (!g.paren.isEmpty()) {
            QFile f(map + "/Spelers.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(g.paren);
        }
        EXPECT_EQ(KiesZitting(t.st, "Z"), g.geopend);
        if (QByteArray(g.naam).startsWith("paar")) {
            EXPECT_EQ(t.env.meldingen.teksten(),
                      QStringList{"Fout bij het inlezen van de paren uit '" + t.st.SpelersBestand +
                                  "'.\r\nEen paar past niet bij de lijnen van deze zitting."});
            EXPECT_EQ(t.st.PaarTabel(1, 1), "1 - 2");  // the pairs before it stand
        } else {
            EXPECT_TRUE(t.env.meldingen.teksten().isEmpty());
        }
    }
}

// A pairs file saved as UTF-8 (here with byte order mark) is read as UTF-8.
TEST(Opstart, ParenbestandInUtf8) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    const QString map = t.pad("Zittingen/Z");
    QDir().mkpath(map);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/zitting/Zitdata.txt"),
                            map + "/Zitdata.txt"));
    QFile f(map + "/Spelers.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" "A01 Brouw\xC3\xA9r - 12\r\nA02 3 - 4\r\n");
    f.close();
    EXPECT_TRUE(KiesZitting(t.st, "Z"));
    EXPECT_EQ(t.st.PaarTabel(1, 1), QString::fromUtf8("Brouwér - 12"));
    EXPECT_EQ(t.st.PaarTabel(1, 2), "3 - 4");
}

}  // namespace opstart_test

namespace opstart_alleenlezen_test {

using namespace talmoro;

void MarkeerAlles(const QString& map) {
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) ASSERT_TRUE(platform::ZetAlleenLezen(it.next(), true));
}

// The demo club as a club copied from a CD has it.
struct CdClub {
    TestStaat t;
    CdClub() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        QDir().mkpath(t.pad("Documenten"));
        t.env.register_.zet(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
            t.pad("Documenten"));
        ZetProgrammaMappen(t.st, t.map.path());
    }
};

// A club whose files all carry the read-only mark: the start-up says so once, in one
// sentence with the way forward, writes nothing (not Mappen.ini, not said again either), and
// the session is read and shown as its files hold it.
TEST(OpstartAlleenLezen, EenClubVanEenCdEenMeldingEnNietsGeschreven) {
    CdClub c;
    MarkeerAlles(c.t.map.path());
    const QStringList voor = tlm::toets::InhoudVan(c.t.map.path());
    const auto v = Opstarten(c.t.st);
    EXPECT_EQ(1, c.t.st.OpstartGereed);
    EXPECT_TRUE(KiesZitting(c.t.st, "Demo dinsdag"));
    const QStringList teksten = c.t.env.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 1) << teksten.join("\n|").toStdString();
    EXPECT_TRUE(teksten[0].startsWith("Er kan niets worden opgeslagen in de clubmap, want deze hebben het kenmerk "
                                      "Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick): "))
        << teksten[0].toStdString();
    EXPECT_TRUE(teksten[0].endsWith("of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen."));
    EXPECT_EQ(tlm::toets::InhoudVan(c.t.map.path()), voor);
    // What the overview of the start-up lists, and what the files hold.
    EXPECT_TRUE(v.meldingen.join('\n').contains("Mappen.ini: het bestand heeft het kenmerk Alleen-lezen")) << v.meldingen.join('\n').toStdString();
    EXPECT_EQ(c.t.st.LijnTabel.bovenRij(), 2);
    EXPECT_FALSE(c.t.st.PaarTabel.waarde(1, 1).isEmpty());
}

// Only a session copied from a CD: the club starts without a word; choosing the session
// says it once, naming its files; choosing it again says nothing more.
TEST(OpstartAlleenLezen, EenZittingVanEenCdWordtBijHetKiezenEenKeerGemeld) {
    CdClub c;
    MarkeerAlles(c.t.pad("Zittingen/Demo dinsdag"));
    static_cast<void>(Opstarten(c.t.st));
    EXPECT_TRUE(c.t.env.meldingen.getoond.empty()) << c.t.env.meldingen.teksten().join("\n|").toStdString();
    EXPECT_TRUE(KiesZitting(c.t.st, "Demo dinsdag"));
    ASSERT_EQ(c.t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(c.t.env.meldingen.getoond[0].tekst.startsWith("Er kan niets worden opgeslagen in de zitting 'Demo dinsdag', "
                                                              "want deze hebben het kenmerk Alleen-lezen"));
    EXPECT_TRUE(c.t.env.meldingen.getoond[0].tekst.contains(": HandCtr.txt, "));
    EXPECT_TRUE(KiesZitting(c.t.st, "Demo live"));
    EXPECT_TRUE(KiesZitting(c.t.st, "Demo dinsdag"));
    EXPECT_EQ(c.t.env.meldingen.getoond.size(), 1u);
}

// A save of the contracts killed while writing left its temporary file in the session's
// folder (the old file whole): choosing the session clears it, and only it.
TEST(OpstartAlleenLezen, EenAchtergeblevenTijdelijkBestandGaatBijHetKiezenVanDeZitting) {
    CdClub c;
    QProcess p;
    p.start("true", {});
    p.waitForFinished();
    const QString zitting = c.t.pad("Zittingen/Demo dinsdag");
    const QString achter = zitting + QStringLiteral("/.HandCtr.txt.~tlm%1-Ab12Cd").arg(p.processId());
    const QString eigen = zitting + "/HandCtr.txt.bewaar";
    for (const QString& f : {achter, eigen}) ASSERT_TRUE(tlm::SchrijfAtomair(f, "half"));
    static_cast<void>(Opstarten(c.t.st));
    EXPECT_TRUE(QFileInfo::exists(achter));  // not a folder the start-up writes in
    EXPECT_TRUE(KiesZitting(c.t.st, "Demo dinsdag"));
    EXPECT_FALSE(QFileInfo::exists(achter));
    EXPECT_TRUE(QFileInfo::exists(eigen));
}

// Mappen.ini that cannot be written for another reason than the mark: said at the start,
// naming the file, once (the session choice that writes it again says nothing more).
TEST(OpstartAlleenLezen, MappenIniDieNietKanWordenGeschrevenWordtGezegd) {
    CdClub c;
    tlm::toets::Onveranderbaar vast(c.t.pad("Mappen.ini"));
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
    static_cast<void>(Opstarten(c.t.st));
    EXPECT_TRUE(KiesZitting(c.t.st, "Demo dinsdag"));
    const QStringList teksten = c.t.env.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 1) << teksten.join("\n|").toStdString();
    EXPECT_TRUE(teksten[0].startsWith("Het bestand Mappen.ini, waarin de andere programma's lezen welke zitting hier "
                                      "gekozen is, kon niet worden geschreven:\r\n" +
                                      QDir::toNativeSeparators(c.t.pad("Mappen.ini"))))
        << teksten[0].toStdString();
    EXPECT_TRUE(teksten[0].endsWith("Zolang dat niet lukt, start Talmoro geen ander programma."));
}

// A club folder with a letter Windows-1252 cannot hold ("Łódź"): Mappen.ini is written in
// UTF-8 with its byte order mark, and the shared reader gives every folder back as it is;
// a club whose paths fit keeps its Windows-1252 file ("Zoë" as the one byte EB).
TEST(OpstartAlleenLezen, MappenIniHoudtElkeLetterVanHetPad) {
    for (const QString& naam : {QStringLiteral("Bridgeclub \u0141\u00f3d\u017a"), QStringLiteral("Bridgeclub Zo\u00eb")}) {
        SCOPED_TRACE(naam.toStdString());
        TestStaat t;
        const QString club = t.pad(naam);
        QDir().mkpath(club + "/Documenten");
        t.env.register_.zet(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
            club + "/Documenten");
        ZetProgrammaMappen(t.st, club);
        static_cast<void>(Opstarten(t.st));
        QFile f(club + "/Mappen.ini");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const bool utf8 = naam.contains(QChar(0x0141));
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), utf8);
        EXPECT_EQ(bytes.contains("TLMmap=" + (utf8 ? club.toUtf8() : tlm::CodeerCp1252(club).bytes().value()) + "\r\n"), true);
        EXPECT_FALSE(bytes.contains('?'));
        const auto m = tlm::LeesMappenIni(club + "/Mappen.ini");
        ASSERT_TRUE(m);
        EXPECT_EQ(m->TLMMAP, club);
        EXPECT_EQ(m->ZITMAP, club + "/Zittingen");
        EXPECT_EQ(m->SPEMAP, club + "/TLMspelers");
        EXPECT_TRUE(QFileInfo(m->ZITMAP).isDir());
    }
}

}  // namespace opstart_alleenlezen_test
