#include "modSvReverse.h"

#include "Tekstbronnen.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Downloader.h"
#include "Houder.h"
#include "Opstart.h"
#include "Spelersbestand.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "ZittingHouders.h"
#include "ZittingSlot.h"
#include "frmMainUitslag.h"
#include "modAlgemeen.h"
#include "modCtrImport.h"
#include "modHoofdvenster.h"
#include "modZitData.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modSvReverse_test {

namespace sv = modSvReverse;
using talmoro::TestStaat;

// --- The site's contract file -----------------------------------------------------------

QStringList Records(const char* tekst) { return sv::DecodeerSiteContracten(QString::fromUtf8(tekst)).records; }

TEST(SvReverseDecoderen, ElkeStatusEnHetDoubleren) {
    // The header gives line B -> "2", NS 3, EW 7, round and table behind their prefix; the
    // line before each separator is a "t=" line and is not decoded.
    const QStringList r = Records(
        "Zitting Avond\r\n"
        "SP0 - B_3_7_R2_T4_\r\n"
        "SP1 - 5_GESP_N_4_H_x._=_ck_\r\n"
        "SP2 - 6_NG_\r\n"
        "SP3 - 7_PAS_\r\n"
        "SP4 - 8_ARBS_NZ60_OW40_\r\n"
        "SP5 - 9_SCOR_420_\r\n"
        "SP6 - 10_X_O_3_SA_.._-1_h10_\r\n"
        "SP7 - 11_GESP_Z_2\r\n"
        "t=12:30\r\n"
        "------\r\n");
    const QStringList verwacht = {
        R"("2","4","2","3","7","5","N","4","H","x","=","CK")",
        R"("2","4","2","3","7","6","","NG","","","","")",
        R"("2","4","2","3","7","7","","PAS","","","","")",
        R"("2","4","2","3","7","8","","ARBS","NZ60OW40","","","")",
        R"("2","4","2","3","7","9","","SCOR","420","","","")",
        R"("2","4","2","3","7","10","O","3","SA","","-1","H10")",
        R"("2","4","2","3","7","11","Z","","","","","")",
    };
    EXPECT_EQ(verwacht, r);
}

// An adjusted score in the site's contract file is read as every reader reads a split (the
// shares after "NZ" and "OW", or on both sides of "-", however many digits) and stored in
// the long form; the shares worked out by hand. A split without shares is refused, naming
// the line, and nothing is stored.
TEST(SvReverseDecoderen, ArbitraleScoreInElkeVorm) {
    struct Geval {
        const char* delen;  // after "ARBS_"
        const char* split;  // stored; empty: refused
    };
    const Geval gevallen[] = {
        {"NZ40_OW60_", "NZ40OW60"},   {"NZ60_OW40_", "NZ60OW40"}, {"NZ100_OW0_", "NZ100OW0"},
        {"NZ0_OW100_", "NZ0OW100"},   {"NZ50_OW50_", "NZ50OW50"}, {"NZ100OW0_", "NZ100OW0"},
        {"40-60_", "NZ40OW60"},       {"60-40_", "NZ60OW40"},     {"100-0_", "NZ100OW0"},
        {"0-100_", "NZ0OW100"},       {"50-50_", "NZ50OW50"},     {"NZ100_OW0", "NZ100OW0"},
        {"abcd_efgh_", ""},           {"NZ150_OW0_", ""},         {"_", ""},
        {"A40__A60__", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.delen);
        const auto d = sv::DecodeerSiteContracten(QStringLiteral("SP0 - B_3_7_R2_T4_\r\nSP1 - 5_NG_\r\nSP2 - 8_ARBS_") +
                                                  QString::fromLatin1(g.delen) + QStringLiteral("\r\n---\r\n"));
        if (*g.split == 0) {
            EXPECT_TRUE(d.records.isEmpty());
            EXPECT_TRUE(d.fout.startsWith("Regel 3: een arbitrale score waarvan de verdeling niet te lezen is ('"))
                << d.fout.toStdString();
            continue;
        }
        EXPECT_EQ(d.fout, QString());
        ASSERT_EQ(d.records.size(), 2);
        EXPECT_EQ(d.records[1], QStringLiteral(R"("2","4","2","3","7","8","","ARBS","%1","","","")").arg(g.split));
    }
}

TEST(SvReverseDecoderen, BlokGrenzen) {
    // A second separator does not write the block again: every contract once; a last block
    // without separator is written too; an empty file gives no records.
    EXPECT_EQ(1, Records("SP0 - A_1_2_R1_T1_\r\nSP1 - 1_NG_\r\nt=1\r\n---\r\n---\r\n").size());
    EXPECT_EQ(QStringList{R"("1","1","1","1","2","1","","NG","","","","")"},
              Records("SP0 - A_1_2_R1_T1_\r\nSP1 - 1_NG_\r\n"));
    EXPECT_TRUE(Records("").isEmpty());
    // The contract line just before a separator is decoded, as any other.
    EXPECT_EQ((QStringList{R"("1","1","1","1","2","1","","NG","","","","")", R"("1","1","1","1","2","2","","NG","","","","")"}),
              Records("SP0 - A_1_2_R1_T1_\r\nSP1 - 1_NG_\r\nSP2 - 2_NG_\r\n---\r\n"));
    // Two blocks, each ended by its separator.
    EXPECT_EQ(2, Records("SP0 - A_1_2_R1_T1_\r\nSP1 - 1_NG_\r\n---\r\nSP0 - A_3_4_R1_T2_\r\nSP1 - 1_NG_\r\n---\r\n").size());
}

TEST(SvReverseDecoderen, MisvormdeBestandenGevenGeenRecords) {
    for (const char* tekst : {"SP0 - A_1_2_\r\nSP1 - 1_NG_\r\n",                  // short header
                              "SP1 - 1_NG_\r\n",                                     // contract before a header
                              "x\r\n---\r\n",                                        // block end before a header
                              "SP0 - A_1_2_R1_T1_\r\nSP1 - 1_SCOR_\r\n",             // score without value
                              "SP0 - A_1_2_R1_T1_\r\nSP1 - 1_NG_\r\nSP2 - 2_NG_\r\nSP3 - 3_NG_\r\nSP4 - 4_NG_\r\n"
                              "SP5 - 5_NG_\r\nSP6 - 6_NG_\r\nSP7 - 7_NG_\r\nSP8 - 8_NG_\r\nSP1 - 9_NG_\r\n"}) {
        const auto d = sv::DecodeerSiteContracten(QString::fromUtf8(tekst));
        EXPECT_FALSE(d.fout.isEmpty()) << tekst;
        EXPECT_TRUE(d.records.isEmpty()) << tekst;
    }
}

TEST(SvReverseDecoderen, BestandOpSchijfEnMeldingen) {
    TestStaat t;
    sv::Voortgang v;
    const QString ctr = t.pad("contractenNBB.txt");
    EXPECT_FALSE(sv::Decodeer_Contracten(t.map.path(), "Avond", v, t.env.meldingen));
    EXPECT_EQ(QStringLiteral("Contractenbestand nog niet voorhanden.\r\nNog geen contracten ingegeven.\r\nGeef minimaal 1 contract in."),
              t.env.meldingen.getoond.back().tekst);
    EXPECT_FALSE(QFile::exists(ctr));

    ASSERT_TRUE(tlm::SchrijfAtomair(t.pad("Avond.ctr"), "SP0 - A_1_2_R1_T3_\r\nSP1 - 4_NG_\r\nt=1\r\n---\r\n"));
    ASSERT_TRUE(sv::Decodeer_Contracten(t.map.path(), "Avond", v, t.env.meldingen));
    QFile f(ctr);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("\"1\",\"3\",\"1\",\"1\",\"2\",\"4\",\"\",\"NG\",\"\",\"\",\"\",\"\"\r\n"), f.readAll());
    f.close();
    EXPECT_EQ((QStringList{"14. Bestand 'contractenNBB.txt' gemaakt.", "15. Contracten gedecodeerd",
                           "16. Bestand 'contractenNBB.txt' opgeslagen."}),
              v.regels);

    // A malformed file leaves the earlier exchange file as it was.
    ASSERT_TRUE(tlm::SchrijfAtomair(t.pad("Avond.ctr"), "SP1 - 4_NG_\r\n"));
    EXPECT_FALSE(sv::Decodeer_Contracten(t.map.path(), "Avond", v, t.env.meldingen));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\"NG\""));
}

// --- Rebuilding the session --------------------------------------------------------------

// A line record: pairs at 3-4, column 5 at 15-16, boards a round at 22-23, rounds at 28-29,
// and the last two characters.
QString ZiRegel(int paren, int k15, int perRonde, int ronden, int laatste) {
    const auto twee = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    const QString info = "xx" + twee(paren) + "..........", deel2 = "....." ;
    return "zi[0]=abc" + info + twee(k15) + deel2 + twee(perRonde) + "...." + twee(ronden) + twee(laatste) + "\";";
}

QString Y2Regel(const QString& paarTekst) { return "y2[0]=\"" + paarTekst + "\";"; }

TEST(SvReverseZitting, SpelersEnZitdata) {
    // Pair records before their line record are kept, and the last line without CR LF too.
    // A pair of line A sits out by its record; line B's last pair has none and is its sit-out.
    const QString zitinfo = Y2Regel("A1 Jan de Vries - Ren\\u00E9 Bos") + "\r\n" + ZiRegel(3, 7, 4, 6, 6) + "\r\n" +
                            Y2Regel("A2 Afwezig - Afwezig") + "\r\n" + Y2Regel("A3 -- STILZIT --") + "\r\n" +
                            ZiRegel(2, 5, 3, 5, 5) + "\r\n" + Y2Regel("B1 Piet - Klaas");
    const QString html = "<p>,Schemanr 012 lijn A,Tafels 03,Lijn B schemanr 108,tafels 01\r\n";
    const auto s = sv::LeesSiteSessie(zitinfo, html, "Avond", "17-12-2026", QString());
    ASSERT_TRUE(s.fout.isEmpty()) << s.fout.toStdString();
    EXPECT_EQ((QStringList{QString::fromUtf8("A01 Jan de Vries - René Bos"), "A02 AFW Afwezig - AFW Afwezig",
                           "A03 -- STILZIT --", "B01 Piet - Klaas", "B02 STILZIT"}),
              s.spelers);
    // Header: the name with "_Rev" twice, the date, four empty texts, "2,15".
    EXPECT_EQ(QStringLiteral("\"Avond_Rev\""), s.zitdata[0]);
    EXPECT_EQ(QStringLiteral("\"17-12-2026\""), s.zitdata[2]);
    EXPECT_EQ(QStringLiteral("2,15"), s.zitdata[7]);
    const auto kolom = [&](int lijn, int k) { return s.zitdata[7 + (lijn - 1) * 15 + k]; };
    const QStringList lijnA = {"\"1\"", "\"A\"", "\"3\"", "\"24\"", "\"7\"", "\"4\"", "\"\"", "\"\"",
                               "\"\"", "\"\"", "\"\"", "\"12\"", "\"3\"", "\"6\"", "\"3\""};
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(lijnA[k - 1], kolom(1, k)) << k;
    EXPECT_EQ(QStringLiteral("\"108\""), kolom(2, 12));
    EXPECT_EQ(QStringLiteral("\"1\""), kolom(2, 13));
    EXPECT_EQ(QStringLiteral("\"2\""), kolom(2, 15));
    EXPECT_TRUE(s.schemas.isEmpty());
}

TEST(SvReverseZitting, BwsSchemaTekst) {
    QString zitinfo = ZiRegel(6, 3, 4, 3, 3) + "\r\n";
    for (int p = 1; p <= 6; ++p) zitinfo += Y2Regel(QStringLiteral("A%1 Speler - Speler").arg(p)) + "\r\n";
    const QString html =
        "Schemanr 001 lijn A,Tafels 03\r\n"
        "<tr>,---- LIJN A ----\r\n"
        "Mitchell 3 tafels\r\n"
        "Zitting: x\r\n"
        "Ronde 1| 1- 4:A| 2- 5:B| 3- 6:C\r\n"
        "Ronde 2| 1- 5:B\r\n"
        "einde\r\n";
    const auto s = sv::LeesSiteSessie(zitinfo, html, "BWS_Avond", "17-12-2026", QString());
    ASSERT_TRUE(s.fout.isEmpty()) << s.fout.toStdString();
    EXPECT_EQ(QStringLiteral("\"1\""), s.zitdata[7 + 9]);
    EXPECT_EQ((QStringList{"", "00000001P06R03T03G03##BWS", "Schemanr:1 BWS A-lijn", "          Mitchell 3 tafels",
                           "Ronde 1| 1- 4:A| 2- 5:B| 3- 6:C", "Ronde 2| 1- 5:B", "", ""}),
              s.schemas);
}

TEST(SvReverseZitting, FoutenEnIndividueel) {
    EXPECT_TRUE(sv::LeesSiteSessie("var INDIV=1;\r\n" + ZiRegel(4, 1, 1, 1, 1), "", "A", "d", QString()).individueel);
    // More pairs than the lines have, 27 lines, a schema of a line the session lacks.
    EXPECT_FALSE(sv::LeesSiteSessie(ZiRegel(1, 1, 1, 1, 1) + "\r\n" + Y2Regel("A1 x") + "\r\n" + Y2Regel("A2 y"), "", "A", "d", QString())
                     .fout.isEmpty());
    QString veel;
    for (int i = 0; i < 27; ++i) veel += ZiRegel(2, 1, 1, 1, 1) + "\r\n";
    EXPECT_FALSE(sv::LeesSiteSessie(veel, "", "A", "d", QString()).fout.isEmpty());
    const auto s = sv::LeesSiteSessie(ZiRegel(2, 1, 1, 1, 1) + "\r\n" + Y2Regel("A1 x") + "\r\n" + Y2Regel("A2 y"),
                                      "Schemanr 001 lijn C,Tafels 01", "A", "d", QString());
    EXPECT_TRUE(s.foutInSchemas);
}

// --- The whole run ------------------------------------------------------------------------

// Serves the site from a local folder.
class MapDownloader : public platform::Downloader {
public:
    explicit MapDownloader(QString map) : m_map(std::move(map)) {}
    bool aanwezig() const override { return true; }
    bool haal(const platform::FtpAccount& a, const QString& bron, const QString& doel, QString* fout) override {
        accounts.push_back(a);
        bronnen << bron;
        if (!QFile::copy(m_map + u'/' + bron, doel)) {
            *fout = "550 not found";
            return false;
        }
        return true;
    }
    std::vector<platform::FtpAccount> accounts;
    QStringList bronnen;

private:
    QString m_map;
};

struct Herstel {
    TestStaat t;
    QTemporaryDir site;
    sv::Voortgang v;
    Herstel() {
        talmoro::ZetProgrammaMappen(t.st, t.map.path());
        QDir().mkpath(t.st.ZittingenMap);
        const QString map = site.path() + "/domains/web.example/public_html/scorevia-De Klaver/ctr";
        QDir().mkpath(map + "/Avond 12-3");
        EXPECT_TRUE(tlm::SchrijfAtomair(map + "/Avond 12-3/zitinfo.js",
                                        tlm::CodeerCp1252(ZiRegel(4, 2, 2, 3, 3) + "\r\n" + Y2Regel("A1 An - Bo") + "\r\n" +
                                                        Y2Regel("A2 Cor - Dia") + "\r\n" + Y2Regel("A3 Eef - Fik") + "\r\n" +
                                                        Y2Regel("A4 Gijs - Hans") + "\r\n").bytes().value()));
        EXPECT_TRUE(tlm::SchrijfAtomair(map + "/Avond 12-3/schemas.html", "Schemanr 004 lijn A,Tafels 02\r\n"));
        EXPECT_TRUE(tlm::SchrijfAtomair(map + "/Avond 12-3.ctr", "SP0 - A_1_2_R1_T1_\r\nSP1 - 1_NG_\r\nt=1\r\n---\r\n"));
        QDir().mkpath(sv::ScoreviaMap(t.st));
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(sv::ScoreviaMap(t.st) + "/SvReverse.ini", {"SITEDOMEIN=web.example", "SITEACCOUNT=a12345"}));
    }
    sv::Einde start(const QString& ww = " geheim ", const QString& club = "De Klaver", const QString& zit = "Avond 12-3") {
        MapDownloader d(site.path());
        const auto e = sv::Start(t.st, d, club, zit, ww, "17-12-2026", v, t.env.meldingen);
        bronnen = d.bronnen;
        accounts = d.accounts;
        return e;
    }
    QStringList bronnen;
    std::vector<platform::FtpAccount> accounts;
};

TEST(SvReverseStart, HeleHerstelEnDeImportVindtDeContracten) {
    Herstel h;
    ASSERT_EQ(sv::Einde::Klaar, h.start());
    EXPECT_EQ(QStringLiteral("Klaar, volgende acties."), h.t.env.meldingen.getoond.back().tekst);
    EXPECT_EQ((QStringList{"domains/web.example/public_html/scorevia-De Klaver/ctr/Avond 12-3/zitinfo.js",
                           "domains/web.example/public_html/scorevia-De Klaver/ctr/Avond 12-3/schemas.html",
                           "domains/web.example/public_html/scorevia-De Klaver/ctr/Avond 12-3.ctr"}),
              h.bronnen);
    EXPECT_EQ(QStringLiteral("a12345"), h.accounts.front().gebruiker);
    EXPECT_EQ(QStringLiteral("geheim"), h.accounts.front().wachtwoord);
    EXPECT_EQ((QStringList{"1. PCmap aangemaakt ('De Klaver_Avond_12_3_Rev')", "2. 'zitinfo.js' gedownload.",
                           "3. 'schemas.html' gedownload.", "4. 'Avond 12-3.ctr' gedownload.", "5. 'Zitinfo.js' gelezen.",
                           "6. Aantal paren en aantal lijnen.", "7. Spelerdata gelezen.",
                           "8. 'Spelers.txt' gemaakt en gevuld.", "9. Datum onbetrouwbaar, neem vandaag.",
                           "10. Schemanrs en aantal tafels opgehaald.", "12. Nieuwe zittingmap gemaakt.",
                           "13. 2 bestanden naar zittingenmap.", "14. Bestand 'contractenNBB.txt' gemaakt.",
                           "15. Contracten gedecodeerd", "16. Bestand 'contractenNBB.txt' opgeslagen."}),
              h.v.regels);
    EXPECT_EQ((QStringList{"De Klaver", "Avond 12-3"}), sv::LeesRevClubnaam(h.t.st));
    const QString zitMap = h.t.st.ZittingenMap + "/Avond 12-3_Rev";
    EXPECT_TRUE(QFile::exists(zitMap + "/Zitdata.txt"));
    EXPECT_TRUE(QFile::exists(zitMap + "/Spelers.txt"));

    // The contract window of the recovered session reads the file the run wrote.
    h.t.st.ActieveZitting = "Avond 12-3_Rev";
    const QString pad = modCtrImport::QVContractenPad(h.t.st);
    EXPECT_EQ(QDir::cleanPath(sv::ScoreviaMap(h.t.st) + "/De Klaver_Avond_12_3_Rev/contractenNBB.txt"), QDir::cleanPath(pad));
    EXPECT_TRUE(QFile::exists(pad));
}

// The site's files come into a work folder in this computer's folder of temporary files. A run
// removes its own when it ends, and those that killed runs left (their holder can no longer
// run); a run still going keeps its own, on this computer or on another one.
TEST(SvReverseStart, WerkmappenVanGestopteRunsGaanEenLopendeBlijft) {
    QTemporaryDir tijdelijk;
    ASSERT_TRUE(tijdelijk.isValid());
    struct Terug {
        QByteArray oud = qgetenv("TMPDIR");
        ~Terug() {
            if (oud.isEmpty()) qunsetenv("TMPDIR");
            else qputenv("TMPDIR", oud);
        }
    } terug;
    qputenv("TMPDIR", QFile::encodeName(tijdelijk.path()));
    const QString t = QDir::tempPath() + "/";
    ASSERT_EQ(QDir(t), QDir(tijdelijk.path()));
    const QString hier = platform::ComputerInBestandsnaam(platform::ComputerNaam());
    const QString dood = t + ".herstel-De Klaver_Avond_12_3_Rev.~tlm999999999@" + hier + "-abcdef";
    const QString eigen = t + ".herstel-Andere_Rev.~tlm" + QString::number(QCoreApplication::applicationPid()) + "@" + hier + "-ghijkl";
    const QString ander = t + ".herstel-Andere_Rev.~tlm999999999@andere-pc-mnopqr";
    for (const QString& m : {dood, eigen, ander}) {
        ASSERT_TRUE(tlm::MaakMap(m));
        ASSERT_TRUE(tlm::SchrijfAtomair(m + "/zitinfo.js", "var a;\r\n"));
    }
    {
        Herstel h;
        ASSERT_EQ(sv::Einde::Klaar, h.start());
    }
    QStringList over = QDir(t).entryList({".herstel-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList verwacht = {QFileInfo(eigen).fileName(), QFileInfo(ander).fileName()};   // young: that computer may still run
    over.sort();
    verwacht.sort();
    EXPECT_EQ(over, verwacht);
    EXPECT_TRUE(QFile::exists(eigen + "/zitinfo.js"));
    EXPECT_TRUE(QFile::exists(ander + "/zitinfo.js"));
}

TEST(SvReverseStart, GeenWachtwoordOfFouteNaamSchrijftNiets) {
    Herstel h;
    EXPECT_EQ(sv::Einde::GeenWachtwoord, h.start("   "));
    EXPECT_EQ(QStringLiteral("U moet voor deze handeling eerst een wachtwoord opgeven anders kunt u niet verder.\r\n"
                             "Vraag  bij ondergetekende."),
              h.t.env.meldingen.getoond.back().tekst);
    for (const char* naam : {"../x", "a/b", "a:b", "a*b", ""})
        EXPECT_EQ(sv::Einde::OngeldigeNaam, h.start("w", naam)) << naam;
    EXPECT_EQ(sv::Einde::OngeldigeNaam, h.start("w", "Klaver", ".."));
    EXPECT_FALSE(QFile::exists(sv::ScoreviaMap(h.t.st) + "/Rev_Clubnaam.txt"));
    EXPECT_TRUE(h.bronnen.isEmpty());
}

TEST(SvReverseStart, MislukteDownloadBouwtNietsEnOudeBestandenTellenNiet) {
    Herstel h;
    ASSERT_EQ(sv::Einde::Klaar, h.start());
    // The .ctr file disappears from the site: the earlier copy must not pass for a new one.
    QFile::remove(h.site.path() + "/domains/web.example/public_html/scorevia-De Klaver/ctr/Avond 12-3.ctr");
    QFile::remove(h.t.st.ZittingenMap + "/Avond 12-3_Rev/Spelers.txt");
    EXPECT_EQ(sv::Einde::DownloadMislukt, h.start());
    EXPECT_TRUE(h.t.env.meldingen.getoond.back().tekst.startsWith("Het downloaden is niet gelukt!"));
    EXPECT_TRUE(h.v.regels.contains("4. 'Avond 12-3.ctr' niet gedownload (550 not found)."));
    EXPECT_FALSE(QFile::exists(h.t.st.ZittingenMap + "/Avond 12-3_Rev/Spelers.txt"));
}

// A site without TLS, one that stalls past the time limit, and a proxy that lets no tunnel
// through: the first file fails with the reason, nothing else is tried, the message says why
// and nothing is built.
TEST(SvReverseStart, SiteZonderTlsOfZonderAntwoordZegtWaaromEnStopt) {
    const platform::FtpAccount site{"web.example", "a12345", "geheim"};
    struct Geval {
        QString waarom;
        int limiet;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {platform::CurlDownloader::GeenTlsMelding(site), 0, "De server web.example biedt geen beveiligde verbinding (TLS) aan."},
        {platform::CurlDownloader::TijdOpMelding(site, 60), 60,
         "De server web.example heeft het bestand niet binnen 60 seconden geleverd; het ophalen is afgebroken. "
         "Probeer het later opnieuw."},
        {platform::CurlDownloader::GeenTunnelMelding(site, {"http://proxy.club:3128", "ftp_proxy"}), 0,
         "De proxy http://proxy.club:3128 (ingesteld in ftp_proxy) laat geen tunnel naar de server web.example toe."},
    };
    for (const Geval& g : gevallen) {
        Herstel h;
        struct Weigerend : MapDownloader {
            Weigerend(QString map, const Geval& g) : MapDownloader(std::move(map)), geval(g) {}
            const Geval& geval;
            int tijdslimiet() const override { return geval.limiet; }
            bool haal(const platform::FtpAccount& a, const QString& bron, const QString&, QString* fout) override {
                accounts.push_back(a);
                bronnen << bron;
                *fout = geval.waarom;
                return false;
            }
        } d(h.site.path(), g);
        EXPECT_EQ(sv::Einde::DownloadMislukt, sv::Start(h.t.st, d, "De Klaver", "Avond 12-3", "geheim", "17-12-2026", h.v,
                                                       h.t.env.meldingen));
        EXPECT_EQ(1, d.bronnen.size()) << g.tekst;
        EXPECT_TRUE(g.waarom.contains(QString::fromUtf8(g.tekst))) << g.waarom.toStdString();
        EXPECT_EQ(g.waarom + "\r\n\r\nEr wordt afgebroken.", h.t.env.meldingen.getoond.back().tekst);
        EXPECT_TRUE(h.v.regels.contains("2. 'zitinfo.js' niet gedownload (" + g.waarom + ").")) << h.v.tekst().toStdString();
        EXPECT_FALSE(QDir(h.t.st.ZittingenMap + "/Avond 12-3_Rev").exists());
    }
}

// A second run over a session that holds nothing but what a recovery writes replaces it
// without a question.
TEST(SvReverseStart, TweedeRunOverEenOnaangerodeZittingVervangtHaar) {
    Herstel h;
    ASSERT_EQ(sv::Einde::Klaar, h.start());
    const QString zitMap = h.t.st.ZittingenMap + "/Avond 12-3_Rev";
    // The contract window's empty records and the empty result folders hold nothing entered.
    ASSERT_TRUE(tlm::SchrijfAtomair(zitMap + "/HandCtr.txt", "\"1\",\"1\",\"1\",\"1\",\"2\",\"1\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    ASSERT_TRUE(QDir().mkpath(zitMap + "/USS/PDFs"));
    const auto vragen = h.t.env.meldingen.getoond.size();
    ASSERT_EQ(sv::Einde::Klaar, h.start());
    EXPECT_TRUE(h.v.regels.contains("1. PCmap bestaat al ('De Klaver_Avond_12_3_Rev')"));
    for (auto i = vragen; i < h.t.env.meldingen.getoond.size(); ++i)
        EXPECT_NE(tlm::MeldingSoort::Vraag, h.t.env.meldingen.getoond[i].soort) << h.t.env.meldingen.getoond[i].tekst.toStdString();
    EXPECT_FALSE(QFile::exists(zitMap + "/HandCtr.txt"));
    EXPECT_TRUE(QFile::exists(zitMap + "/Zitdata.txt"));
    EXPECT_EQ(QStringList{"Avond 12-3_Rev"}, QDir(h.t.st.ZittingenMap).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The demo club's recovered session "Proef_Rev" (club "Demo" on the site) through the stand-in
// site: once its evening was entered, a second run asks first, naming what would be lost;
// "Nee" keeps every byte, "Ja" rebuilds it.
struct DemoHerstel {
    TestStaat t;
    QTemporaryDir site;
    sv::Voortgang v;
    QString zitMap;
    QString ctrMap;  // the club's contract folder on the site
    QStringList bronnen;
    DemoHerstel() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        talmoro::ZetProgrammaMappen(t.st, t.map.path());
        zitMap = t.st.ZittingenMap + "/Proef_Rev";
        ctrMap = site.path() + "/domains/scorevia.nl/public_html/scorevia-Demo/ctr";
        QDir().mkpath(ctrMap + "/Proef");
        ZetZitinfo(8);
        EXPECT_TRUE(tlm::SchrijfAtomair(ctrMap + "/Proef/schemas.html", "Schemanr 108 lijn A,Tafels 04\r\n"));
        EXPECT_TRUE(tlm::SchrijfAtomair(ctrMap + "/Proef.ctr", "SP0 - A_1_8_R1_T1_\r\nSP1 - 1_NG_\r\nt=1\r\n---\r\n"));
    }
    // The site's zitinfo.js of line A (8 pairs) with the records of its first `records` pairs.
    void ZetZitinfo(int records) {
        QString zitinfo = ZiRegel(8, 7, 3, 7, 7) + "\r\n";
        for (int p = 1; p <= records; ++p)
            zitinfo += Y2Regel(QStringLiteral("A%1 Speler %2 - Speler %3").arg(p).arg(2 * p - 1).arg(2 * p)) + "\r\n";
        EXPECT_TRUE(tlm::SchrijfAtomair(ctrMap + "/Proef/zitinfo.js", tlm::CodeerCp1252(zitinfo).bytes().value()));
    }
    QString PcMap() const { return sv::ScoreviaMap(t.st) + "/Demo_Proef_Rev"; }
    sv::Einde start() {
        MapDownloader d(site.path());
        const auto e = sv::Start(t.st, d, "Demo", "Proef", "geheim", "17-12-2026", v, t.env.meldingen);
        bronnen = d.bronnen;
        return e;
    }
    // The evening entered in the recovered session: the pairs with their members' keys,
    // contracts typed and imported, a result and its PDF.
    void SpeelDeAvond() {
        QStringList paren;
        for (int p = 1; p <= 8; ++p) paren << QStringLiteral("A%1 %2 - %3").arg(p, 2, 10, QChar(u'0')).arg(100000 + 2 * p - 1).arg(100000 + 2 * p);
        paren << "";
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(zitMap + "/Spelers.txt", paren));
        ASSERT_TRUE(tlm::SchrijfAtomair(zitMap + "/HandCtr.txt",
                                        "\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"4\",\"R\",\"\",\"+1\",\"K3\"\r\n"
                                        "\"2\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"W\",\"3\",\"SA\",\"\",\"=\",\"H2\"\r\n"
                                        "\"3\",\"1\",\"1\",\"1\",\"8\",\"1\",\"3\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                        "\"4\",\"1\",\"2\",\"1\",\"2\",\"7\",\"4\",\"\",\"PAS\",\"\",\"\",\"\",\"\"\r\n"));
        ASSERT_TRUE(tlm::SchrijfAtomair(zitMap + "/PercZit.txt", "\"A1\",\"1\",\"61,42\"\r\n"));
        ASSERT_TRUE(QDir().mkpath(zitMap + "/USS/PDFs"));
        ASSERT_TRUE(tlm::SchrijfAtomair(zitMap + "/USS/PDFs/2026-12-17_ZitUitslag_lijn-A.pdf", "%PDF-1.4\n"));
    }
    std::map<QString, QByteArray> Inhoud() const {
        std::map<QString, QByteArray> m;
        QDirIterator it(zitMap, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString pad = it.next();
            QFile f(pad);
            m[pad] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
        }
        return m;
    }
};

TEST(SvReverseStart, TweedeRunOpDeDemoVraagtEerstEnNeeLaatAllesStaan) {
    DemoHerstel h;
    // The demo's Proef_Rev holds only what a recovery writes: rebuilt without a question.
    ASSERT_EQ(sv::Einde::Klaar, h.start()) << h.t.env.meldingen.teksten().join('|').toStdString();
    ASSERT_EQ(1u, h.t.env.meldingen.getoond.size());
    ASSERT_NO_FATAL_FAILURE(h.SpeelDeAvond());
    const auto voor = h.Inhoud();
    QFile ctr(h.zitMap + "/HandCtr.txt");
    ASSERT_TRUE(ctr.open(QIODevice::ReadOnly));
    const QByteArray contracten = ctr.readAll();
    ctr.close();

    h.t.env.meldingen.getoond.clear();
    h.t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_EQ(sv::Einde::ZittingBehouden, h.start());
    // The question, and then where the site's contracts wait for the contract window.
    ASSERT_EQ(2u, h.t.env.meldingen.getoond.size()) << h.t.env.meldingen.teksten().join('|').toStdString();
    const auto& vraag = h.t.env.meldingen.getoond.front();
    EXPECT_EQ(tlm::MeldingSoort::Waarschuwing, vraag.soort);
    EXPECT_EQ(tlm::Knoppen::JaNeeStandaardNee, vraag.knoppen);
    EXPECT_EQ(QStringLiteral("De zitting 'Proef_Rev' bestaat al. Het herstel bouwt haar opnieuw op uit de bestanden van "
                             "de site; daarbij gaat verloren:\r\n"
                             "   - 'HandCtr.txt': 3 contracten\r\n"
                             "   - 'PercZit.txt': de uitslag\r\n"
                             "   - 'Spelers.txt': de paren met de TLM-keys van de spelers\r\n"
                             "   - de map 'USS' met 1 bestand\r\n"
                             "\r\nWilt u de zitting vervangen?\r\n(Bij 'Nee' blijft de zitting zoals ze is.)"),
              vraag.tekst);
    EXPECT_TRUE(h.v.regels.contains("12. De bestaande zitting 'Proef_Rev' is niet vervangen.")) << h.v.tekst().toStdString();
    ASSERT_TRUE(ctr.open(QIODevice::ReadOnly));
    EXPECT_EQ(contracten, ctr.readAll());  // byte for byte
    ctr.close();
    EXPECT_EQ(voor, h.Inhoud());
    EXPECT_EQ(QStringList{"Proef_Rev"},
              QDir(h.t.st.ZittingenMap).entryList({"*Proef*"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden));

    // "Ja": the session is the site's again.
    h.t.env.meldingen.getoond.clear();
    h.t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    EXPECT_EQ(sv::Einde::Klaar, h.start());
    EXPECT_EQ(QStringLiteral("Klaar, volgende acties."), h.t.env.meldingen.getoond.back().tekst);
    EXPECT_FALSE(QFile::exists(h.zitMap + "/HandCtr.txt"));
    EXPECT_FALSE(QFile::exists(h.zitMap + "/USS"));
    const auto spelers = tlm::LeesRegels(h.zitMap + "/Spelers.txt");
    ASSERT_TRUE(spelers.has_value());
    EXPECT_EQ(QStringLiteral("A01 Speler 1 - Speler 2"), spelers->value(0));
}

// The working files that the member register's "Herstel" puts back over the recovered session
// (the names in Scorevia) belong to the session as it is: a second run whose site now sends
// other names, answered "Nee", leaves them as the first run made them, byte for byte, like the
// session; "Ja" writes both anew. A run that fails (a site without the session) keeps the names
// typed for the next run, and leaves the working files as they were.
TEST(SvReverseStart, WerkbestandenHorenBijDeZittingZoalsZeIs) {
    DemoHerstel h;
    ASSERT_EQ(sv::Einde::Klaar, h.start()) << h.t.env.meldingen.teksten().join('|').toStdString();
    ASSERT_NO_FATAL_FAILURE(h.SpeelDeAvond());
    const QString namen = h.PcMap() + "/Spelers.txt", club = sv::ScoreviaMap(h.t.st) + "/Rev_Clubnaam.txt";
    const auto lees = [](const QString& pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(geen)");
    };
    ASSERT_TRUE(lees(namen).startsWith("A01 Speler 1 - Speler 2\r\n")) << lees(namen).toStdString();
    ASSERT_EQ(lees(club), "Demo\r\nProef\r\n");
    const QByteArray namenVoor = lees(namen), zitdataVoor = lees(h.PcMap() + "/Zitdata.txt");
    // The site's pairs renamed.
    QString zitinfo = ZiRegel(8, 7, 3, 7, 7) + "\r\n";
    for (int p = 1; p <= 8; ++p) zitinfo += Y2Regel(QStringLiteral("A%1 Nieuw %2 - Nieuw %3").arg(p).arg(2 * p - 1).arg(2 * p)) + "\r\n";
    ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef/zitinfo.js", tlm::CodeerCp1252(zitinfo).bytes().value()));
    h.t.env.meldingen.getoond.clear();
    h.t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_EQ(sv::Einde::ZittingBehouden, h.start());
    EXPECT_EQ(lees(namen), namenVoor);
    EXPECT_EQ(lees(h.PcMap() + "/Zitdata.txt"), zitdataVoor);
    EXPECT_EQ(lees(club), "Demo\r\nProef\r\n");
    // "Ja": the session and its names file anew, together.
    h.t.env.meldingen.getoond.clear();
    h.t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    EXPECT_EQ(sv::Einde::Klaar, h.start());
    EXPECT_TRUE(lees(namen).startsWith("A01 Nieuw 1 - Nieuw 2\r\n")) << lees(namen).toStdString();
    EXPECT_EQ(lees(namen), lees(h.zitMap + "/Spelers.txt"));
    EXPECT_EQ(lees(club), "Demo\r\nProef\r\n");
    // Another session that is not on the site: refused, and nothing of the working files changes.
    const QByteArray namenNa = lees(namen);
    MapDownloader d(h.site.path());
    EXPECT_EQ(sv::Einde::DownloadMislukt, sv::Start(h.t.st, d, "Demo", "Elders", "geheim", "17-12-2026", h.v, h.t.env.meldingen));
    EXPECT_EQ(lees(club), "Demo\r\nElders\r\n");
    EXPECT_EQ(lees(namen), namenNa);
    EXPECT_FALSE(QFile::exists(sv::ScoreviaMap(h.t.st) + "/Demo_Elders_Rev/Spelers.txt"));
}

// Names as the site holds them, through the stand-in site: an escape above "\u00FF", a name
// sent as its letters (the site's file in UTF-8), a name with a comma. The recovery ends with
// "Klaar", Spelers.txt holds each name as a pairs file can (the nearest letters, a blank for
// the comma) and the names changed are said once, naming the site's file; the next "Start"
// fetches the same session and says nothing more of them.
TEST(SvReverseStart, NamenZoalsDeSiteZeStuurt) {
    const struct {
        const char* site;          // as zitinfo.js holds it (UTF-8)
        const char16_t* gezien;    // as the recovery reads it
        const char16_t* spelers;   // as Spelers.txt holds it
    } gevallen[] = {
        {"\\u0141ukasz Nowak - Ma\\u0142gorzata W\\u00f3jcik", u"Łukasz Nowak - Małgorzata Wójcik",
         u"Lukasz Nowak - Malgorzata Wójcik"},
        {"Łukasz Nowak - Małgorzata Wójcik", u"Łukasz Nowak - Małgorzata Wójcik", u"Lukasz Nowak - Malgorzata Wójcik"},
        {"Jansen, P. - Zo\\u00EB Gro\\u00DF", u"Jansen, P. - Zoë Groß", u"Jansen P. - Zoë Groß"},
        {"Fran\\u00e7oise d'Ancona-Lef\\u00e9bure - Bo", nullptr, u"Françoise d'Ancona-Lefébure - Bo"},
        // the site's other escapes: a quote, a backslash, a slash, a tab
        {"Jan \\'t Hart - Piet \\'Bolle\\' Bakker", nullptr, u"Jan 't Hart - Piet 'Bolle' Bakker"},
        {"Fran\\u00e7oise d\\'Ancona - Kees \\\"Bolle\\\" de Boer", u"Françoise d'Ancona - Kees \"Bolle\" de Boer",
         u"Françoise d'Ancona - Kees 'Bolle' de Boer"},
        {"Anne\\/Bert\\tBos - Zo\\xEB \\\\ Groot", u"Anne/Bert Bos - Zoë \\ Groot", u"Anne/Bert Bos - Zoë \\ Groot"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.site);
        DemoHerstel h;
        QString zitinfo = ZiRegel(8, 7, 3, 7, 7) + "\r\n" + Y2Regel("A1 " + QString::fromUtf8(g.site)) + "\r\n";
        for (int p = 2; p <= 8; ++p) zitinfo += Y2Regel(QStringLiteral("A%1 Speler %2 - Speler %3").arg(p).arg(2 * p - 1).arg(2 * p)) + "\r\n";
        ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef/zitinfo.js", zitinfo.toUtf8()));
        ASSERT_EQ(sv::Einde::Klaar, h.start()) << h.v.tekst().toStdString() << h.t.env.meldingen.teksten().join('|').toStdString();
        const QByteArray spelers = tlm::toets::Bytes(h.zitMap + "/Spelers.txt");
        EXPECT_TRUE(spelers.startsWith(tlm::toets::Cp1252("A01 " + QString::fromUtf16(g.spelers) + "\r\nA02 Speler 3 - Speler 4\r\n")))
            << spelers.toStdString();
        EXPECT_EQ(tlm::toets::Bytes(h.PcMap() + "/Spelers.txt"), spelers);
        const QString gezien = g.gezien ? QString::fromUtf16(g.gezien) : QString::fromUtf16(g.spelers);
        tlm::toets::ControleerGezegd(h.t.env.meldingen.teksten(), "zitinfo.js", {gezien}, {QString::fromUtf16(g.spelers)});
        EXPECT_EQ(h.t.env.meldingen.teksten().last(), "Klaar, volgende acties.");
        // "Start" again: the same names, said before.
        h.t.env.meldingen.getoond.clear();
        h.t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};   // the earlier recovered session may go
        ASSERT_EQ(sv::Einde::Klaar, h.start()) << h.t.env.meldingen.teksten().join('|').toStdString();
        EXPECT_TRUE(h.t.env.meldingen.teksten().filter(tlm::AanpassingenInleiding()).isEmpty())
            << h.t.env.meldingen.teksten().join('|').toStdString();
    }
}

// A session in use is not rebuilt, whoever holds it: nothing is fetched, the lock and the
// session stay. The one this program has active is refused as well.
TEST(SvReverseStart, ZittingInGebruikWordtNietOpgebouwd) {
    DemoHerstel h;
    ASSERT_EQ(sv::Einde::Klaar, h.start());
    ASSERT_NO_FATAL_FAILURE(h.SpeelDeAvond());
    const auto voor = h.Inhoud();
    {
        tlm::toets::ZittingHouderProces seatora(tlm::toets::kSeatoraHouder, h.zitMap);
        ASSERT_TRUE(seatora.vast);
        const auto slot = h.Inhoud();
        h.t.env.meldingen.getoond.clear();
        EXPECT_EQ(sv::Einde::Geweigerd, h.start());
        EXPECT_TRUE(h.bronnen.isEmpty());
        ASSERT_EQ(1u, h.t.env.meldingen.getoond.size());
        const QString tekst = h.t.env.meldingen.getoond.front().tekst;
        EXPECT_EQ(tlm::MeldingSoort::Waarschuwing, h.t.env.meldingen.getoond.front().soort);
        EXPECT_TRUE(tekst.startsWith("De zitting 'Proef_Rev' is in gebruik bij Seatora en kan daarom niet opnieuw worden "
                                     "opgebouwd.")) << tekst.toStdString();
        EXPECT_EQ(slot, h.Inhoud());
        const auto houder = tlm::ZittingHouderVan(h.zitMap);
        ASSERT_TRUE(houder.has_value());
        EXPECT_EQ(QStringLiteral("Seatora"), houder->programma);
    }
    EXPECT_EQ(voor, h.Inhoud());

    ASSERT_EQ(tlm::ZittingSlot::Uitkomst::Gehouden, h.t.st.ZittingSlot.Houd(h.zitMap));
    h.t.env.meldingen.getoond.clear();
    EXPECT_EQ(sv::Einde::Geweigerd, h.start());
    EXPECT_TRUE(h.bronnen.isEmpty());
    ASSERT_EQ(1u, h.t.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("De zitting 'Proef_Rev' is de actieve zitting en kan daarom niet opnieuw worden opgebouwd.\r\n"
                             "Kies eerst een andere zitting (stap 3) en start het herstel dan opnieuw."),
              h.t.env.meldingen.getoond.front().tekst);
    h.t.st.ZittingSlot.LaatLos();
    h.t.st.ActieveZitting = "proef_rev";  // chosen, whatever the letter case
    EXPECT_EQ(sv::Einde::Geweigerd, h.start());
    h.t.st.ActieveZitting = "Demo dinsdag";
    h.t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_EQ(sv::Einde::ZittingBehouden, h.start());
    EXPECT_EQ(voor, h.Inhoud());
}

TEST(SvReverseStart, IndividueleZittingWordtGeweigerd) {
    Herstel h;
    ASSERT_TRUE(tlm::SchrijfAtomair(h.site.path() + "/domains/web.example/public_html/scorevia-De Klaver/ctr/Avond 12-3/zitinfo.js",
                                    "var INDIV=1;\r\n"));
    EXPECT_EQ(sv::Einde::Afgebroken, h.start());
    EXPECT_EQ(QStringLiteral("Dit is niet mogelijk bij Individuele zittingen!\r\n\r\nEr wordt afgebroken!"),
              h.t.env.meldingen.getoond.back().tekst);
    EXPECT_FALSE(QDir(h.t.st.ZittingenMap + "/Avond 12-3_Rev").exists());
}

// The site's contracts come on while the players go on entering: "Nee" to rebuilding the
// entered session keeps it byte for byte, and the newest contracts wait in the recovery's own
// folder for the contract window, said in the progress and in the closing message; Enter on
// the question does the same.
TEST(SvReverseStart, NeeOpDeTweedeRunHaaltDeNieuweContractenToch) {
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "Nee");
        DemoHerstel h;
        // First run: three contracts of table 1.
        ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef.ctr",
                                        "SP0 - A_1_8_R1_T1_\r\nSP1 - 1_GESP_N_4_H_.._+1_k3_\r\nSP2 - 2_GESP_W_3_SA_.._=_h2_\r\n"
                                        "SP3 - 3_PAS_\r\nt=1\r\n---\r\n"));
        ASSERT_EQ(sv::Einde::Klaar, h.start()) << h.t.env.meldingen.teksten().join('|').toStdString();
        ASSERT_NO_FATAL_FAILURE(h.SpeelDeAvond());
        const auto voor = h.Inhoud();
        // The site's file gets a second block: two contracts of table 2.
        ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef.ctr",
                                        "SP0 - A_1_8_R1_T1_\r\nSP1 - 1_GESP_N_4_H_.._+1_k3_\r\nSP2 - 2_GESP_W_3_SA_.._=_h2_\r\n"
                                        "SP3 - 3_PAS_\r\nt=1\r\n---\r\n"
                                        "SP0 - A_2_7_R1_T2_\r\nSP1 - 4_GESP_Z_2_S_x._-1_r10_\r\nSP2 - 5_NG_\r\nt=2\r\n---\r\n"));
        h.t.env.meldingen.getoond.clear();
        h.t.env.meldingen.alsEnter = enter;
        if (!enter) h.t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
        EXPECT_EQ(sv::Einde::ZittingBehouden, h.start());
        EXPECT_EQ(voor, h.Inhoud());  // the session byte for byte
        QFile ctr(h.PcMap() + "/contractenNBB.txt");
        ASSERT_TRUE(ctr.open(QIODevice::ReadOnly));
        EXPECT_EQ(QByteArray("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"N\",\"4\",\"H\",\"\",\"+1\",\"K3\"\r\n"
                             "\"1\",\"1\",\"1\",\"1\",\"8\",\"2\",\"W\",\"3\",\"SA\",\"\",\"=\",\"H2\"\r\n"
                             "\"1\",\"1\",\"1\",\"1\",\"8\",\"3\",\"\",\"PAS\",\"\",\"\",\"\",\"\"\r\n"
                             "\"1\",\"2\",\"1\",\"2\",\"7\",\"4\",\"Z\",\"2\",\"S\",\"x\",\"-1\",\"R10\"\r\n"
                             "\"1\",\"2\",\"1\",\"2\",\"7\",\"5\",\"\",\"NG\",\"\",\"\",\"\",\"\"\r\n"),
                  ctr.readAll());
        EXPECT_TRUE(h.v.regels.contains("12. De bestaande zitting 'Proef_Rev' is niet vervangen.")) << h.v.tekst().toStdString();
        EXPECT_TRUE(h.v.regels.contains("16. Bestand 'contractenNBB.txt' opgeslagen.")) << h.v.tekst().toStdString();
        EXPECT_EQ(QStringLiteral("17. De contracten van de site staan klaar voor de zitting 'Proef_Rev': importeer ze in het "
                                 "contractvenster met 'Importeer contracten van Internet'."),
                  h.v.regels.back());
        ASSERT_EQ(2u, h.t.env.meldingen.getoond.size()) << h.t.env.meldingen.teksten().join('|').toStdString();
        const auto& slot = h.t.env.meldingen.getoond.back();
        EXPECT_EQ(tlm::MeldingSoort::Informatie, slot.soort);
        EXPECT_EQ(QStringLiteral("De zitting 'Proef_Rev' is niet vervangen.\r\n\r\nDe contracten van de site zijn opnieuw "
                                 "opgehaald in '") +
                      QDir::toNativeSeparators(h.PcMap() + "/contractenNBB.txt") +
                      QStringLiteral("'.\r\nU kunt ze in het contractvenster (stap 6) importeren met de knop 'Importeer "
                                     "contracten van Internet'."),
                  slot.tekst);
        // The contract window of the recovered session reads exactly that file.
        h.t.st.ActieveZitting = "Proef_Rev";
        EXPECT_EQ(QDir::cleanPath(h.PcMap() + "/contractenNBB.txt"), QDir::cleanPath(modCtrImport::QVContractenPad(h.t.st)));
    }
}

// The site's files are fetched into a folder of their own outside the club and read from
// there: a file of an earlier run in the working folder never passes for a new one, and none of
// them is left in the club. A working folder that cannot be written stops the run before
// anything changes, naming it.
TEST(SvReverseStart, EenWerkmapDieNietKanWordenGeschrevenStoptHetHerstel) {
    DemoHerstel h;
    ASSERT_EQ(sv::Einde::Klaar, h.start());
    for (const char* naam : {"zitinfo.js", "schemas.html", "Proef.ctr"}) EXPECT_FALSE(QFile::exists(h.PcMap() + "/" + naam)) << naam;
    const auto voor = h.Inhoud();
    tlm::toets::Onveranderbaar vast(h.PcMap());
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is hier niet mogelijk";
    h.t.env.meldingen.getoond.clear();
    EXPECT_NE(sv::Einde::Klaar, h.start());
    ASSERT_FALSE(h.t.env.meldingen.getoond.empty());
    const QString m = h.t.env.meldingen.getoond.back().tekst;
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(h.PcMap()))) << m.toStdString();
    EXPECT_FALSE(m.contains("Klaar")) << m.toStdString();
    EXPECT_EQ(voor, h.Inhoud());
}

// The site's contract file that cannot be decoded after a rebuilt session: said, and no "Klaar".
TEST(SvReverseStart, OnleesbaarContractbestandEindigtZonderKlaar) {
    DemoHerstel h;
    ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef.ctr", "SP1 - 4_NG_\r\n"));
    EXPECT_EQ(sv::Einde::ZonderContracten, h.start());
    EXPECT_TRUE(h.t.env.meldingen.getoond.back().tekst.startsWith("Het contractenbestand van de site is niet in orde."));
    for (const auto& g : h.t.env.meldingen.getoond) EXPECT_NE(QStringLiteral("Klaar, volgende acties."), g.tekst);
    EXPECT_TRUE(QFile::exists(h.zitMap + "/Spelers.txt"));
}

// zitinfo.js as the site gives it, and cut short or damaged: each is taken with exactly the
// pairs it holds, or refused naming the file and what is wrong.
TEST(SvReverseZitting, ZitinfoHeelOfGeweigerd) {
    const QString zi = ZiRegel(8, 7, 3, 7, 7);
    const auto paren = [](int van, int tot) {
        QString t;
        for (int p = van; p <= tot; ++p) t += Y2Regel(QStringLiteral("A%1 Speler - Partner").arg(p)) + "\r\n";
        return t;
    };
    struct Geval {
        const char* wat;
        QString zitinfo;
        QString fout;         // empty: taken
        QString laatste = {}; // taken: the last line of Spelers.txt
        QString stilzit = {}; // taken: column 15 of line A
    };
    const std::vector<Geval> gevallen = {
        {"heel", zi + "\r\n" + paren(1, 8), {}, "A08 Speler - Partner", "\"0\""},
        {"een lege regel ertussen", zi + "\r\n\r\n" + paren(1, 4) + "\r\n" + paren(5, 8), {}, "A08 Speler - Partner", "\"0\""},
        {"zonder CR LF na de laatste regel", zi + "\r\n" + paren(1, 8).chopped(2), {}, "A08 Speler - Partner", "\"0\""},
        {"het laatste paar zonder record zit stil", zi + "\r\n" + paren(1, 7), {}, "A08 STILZIT", "\"8\""},
        {"het stilzittende paar met zijn record", zi + "\r\n" + paren(1, 7) + Y2Regel("A8 -- STILZIT --") + "\r\n", {},
         "A08 -- STILZIT --", "\"8\""},
        {"5 van de 8 paren", zi + "\r\n" + paren(1, 5),
         "'zitinfo.js': het bestand is onvolledig (afgebroken?): het noemt 5 van de 8 paren; er ontbreken A06 t/m A08."},
        {"een paar uit het midden weg", zi + "\r\n" + paren(1, 3) + paren(5, 8),
         "'zitinfo.js': het bestand is onvolledig (afgebroken?): het noemt 7 van de 8 paren; er ontbreekt A04."},
        {"stilzit en een paar zonder record", zi + "\r\n" + Y2Regel("A1 -- STILZIT --") + "\r\n" + paren(2, 7),
         "'zitinfo.js': het bestand is onvolledig (afgebroken?): het noemt 7 van de 8 paren; er ontbreekt A08."},
        {"afgebroken in het laatste record", zi + "\r\n" + paren(1, 7) + "y2[7]=\"A8 Lotte Dek",
         "'zitinfo.js', regel 9: de paarregel is afgebroken."},
        {"afgebroken in de lijnregel", zi.left(20), "'zitinfo.js', regel 1: de lijnregel is afgebroken."},
        {"leeg", "", "'zitinfo.js': het bestand noemt geen enkele lijn; het is leeg of afgebroken."},
        {"een paar twee keer", zi + "\r\n" + paren(1, 3) + paren(3, 3) + paren(5, 8),
         "'zitinfo.js', regel 5: het paar A03 staat er al, in regel 4."},
        {"een paar van een lijn die er niet is", zi + "\r\n" + paren(1, 7) + Y2Regel("C1 X - Y") + "\r\n",
         "'zitinfo.js', regel 9: het paar C01 hoort bij geen lijn van de zitting."},
        {"een paarnummer boven de lijn", zi + "\r\n" + paren(1, 7) + Y2Regel("A9 X - Y") + "\r\n",
         "'zitinfo.js', regel 9: het paar A09 hoort bij geen lijn van de zitting."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const auto s = sv::LeesSiteSessie(g.zitinfo, "Schemanr 108 lijn A,Tafels 04", "Avond", "17-12-2026", QString());
        EXPECT_EQ(g.fout, s.fout);
        EXPECT_FALSE(s.foutInSchemas);
        if (!g.fout.isEmpty()) continue;
        ASSERT_EQ(8, s.spelers.size());
        EXPECT_EQ(g.laatste, s.spelers.back());
        EXPECT_EQ(g.stilzit, s.zitdata[7 + 15]);
    }
}

// A place of zitinfo.js without its record is the line's sit-out only when the site's
// contracts do not show that pair playing; otherwise the file lost the record, and the run
// refuses it naming the file and the pair (the pair would get no result, its opponents would
// lose those boards).
TEST(SvReverseZitting, LegePlekIsAlleenStilzitAlsDeContractenHetZeggen) {
    QString zitinfo = ZiRegel(8, 7, 3, 7, 7) + "\r\n";
    for (int p = 1; p <= 7; ++p) zitinfo += Y2Regel(QStringLiteral("A%1 Speler - Partner").arg(p)) + "\r\n";
    const QString speelt = QStringLiteral("'zitinfo.js': het bestand heeft geen regel voor paar A08, terwijl de contracten "
                                          "van de site dit paar laten spelen; het bestand is onvolledig (afgebroken?).");
    struct Geval {
        const char* wat;
        std::optional<QString> ctr;
        QString fout;  // empty: A08 is the sit-out
    };
    const std::vector<Geval> gevallen = {
        {"nog geen contracten", QString(), {}},
        {"A08 alleen bij spellen die niet gespeeld zijn", QStringLiteral("SP0 - A_1_8_R1_T1_\r\nSP1 - 1_NG_\r\nSP2 - 2_NG_\r\n---\r\n"
                                                                      "SP0 - A_2_3_R1_T2_\r\nSP1 - 1_N_3_SA_.._=_h2_\r\n---\r\n"), {}},
        {"A08 noord-zuid met een contract", QStringLiteral("SP0 - A_8_3_R2_T1_\r\nSP1 - 4_N_3_SA_.._=_h2_\r\n---\r\n"), speelt},
        {"A08 oost-west met een pas", QStringLiteral("SP0 - A_2_8_R3_T4_\r\nSP1 - 7_NG_\r\nSP2 - 8_PAS_\r\n---\r\n"), speelt},
        {"A08 met een arbitrale score", QStringLiteral("SP0 - A_8_1_R1_T1_\r\nSP1 - 1_ARBS_NZ40_OW60_\r\n---\r\n"), speelt},
        {"een paar 8 van een andere lijn telt niet", QStringLiteral("SP0 - B_8_3_R2_T1_\r\nSP1 - 4_N_3_SA_.._=_h2_\r\n---\r\n"), {}},
        {"contracten die niet te lezen zijn", QStringLiteral("SP1 - 4_NG_\r\n"),
         "'zitinfo.js': het bestand heeft geen regel voor paar A08, en de contracten van de site zijn niet te lezen (Regel 1: "
         "een contract staat voor de eerste tafelkop.): of dit paar de stilzitter is, is niet na te gaan."},
        {"geen contractenbestand", std::nullopt,
         "'zitinfo.js': het bestand heeft geen regel voor paar A08, en de contracten van de site zijn niet te lezen (het "
         "bestand is er niet): of dit paar de stilzitter is, is niet na te gaan."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const auto s = sv::LeesSiteSessie(zitinfo, "Schemanr 108 lijn A,Tafels 04", "Avond", "17-12-2026", g.ctr);
        EXPECT_EQ(g.fout, s.fout);
        if (!g.fout.isEmpty()) {
            EXPECT_TRUE(s.spelers.isEmpty());
            EXPECT_TRUE(s.zitdata.isEmpty());
            continue;
        }
        ASSERT_EQ(8, s.spelers.size());
        EXPECT_EQ(QStringLiteral("A08 STILZIT"), s.spelers.back());
        EXPECT_EQ(QStringLiteral("\"8\""), s.zitdata.value(7 + 15));
        EXPECT_EQ(QStringList{"A08"}, s.stilzitters);
    }
    // A whole file asks nothing of the contracts: no sit-out is taken from them.
    const auto heel = sv::LeesSiteSessie(zitinfo + Y2Regel("A8 Laatste - Paar") + "\r\n", "Schemanr 108 lijn A,Tafels 04",
                                         "Avond", "17-12-2026", std::nullopt);
    EXPECT_EQ(QString(), heel.fout);
    EXPECT_TRUE(heel.stilzitters.isEmpty());
}

// schemas.html gives every line its schema and its tables, or it is refused naming it.
TEST(SvReverseZitting, SchemasHeelOfGeweigerd) {
    QString zitinfo = ZiRegel(4, 2, 2, 3, 3) + "\r\n" + ZiRegel(2, 1, 2, 3, 3) + "\r\n";
    for (const char* p : {"A1 a - b", "A2 c - d", "A3 e - f", "A4 g - h", "B1 i - j", "B2 k - l"}) zitinfo += Y2Regel(p) + "\r\n";
    struct Geval {
        const char* html;
        const char* fout;
    };
    const Geval gevallen[] = {
        {"Schemanr 004 lijn A,Tafels 02\r\nSchemanr 101 lijn B,Tafels 01\r\n", ""},
        {"Schemanr 004 lijn A,Tafels 02\r\n\r\nSchemanr 101 lijn B,Tafels 01", ""},
        {"", "'schemas.html' is leeg of onvolledig (afgebroken?): er staat geen schema met tafels in voor de lijnen A, B."},
        {"Schemanr 004 lijn A,Tafels 02\r\n",
         "'schemas.html' is leeg of onvolledig (afgebroken?): er staat geen schema met tafels in voor lijn B."},
        {"Schemanr 004 lijn A,Tafels 02\r\nSchemanr 101 lijn B,Tafels 00\r\n",
         "'schemas.html' is leeg of onvolledig (afgebroken?): er staat geen schema met tafels in voor lijn B."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.html);
        const auto s = sv::LeesSiteSessie(zitinfo, QString::fromUtf8(g.html), "Avond", "17-12-2026", QString());
        EXPECT_EQ(QString::fromUtf8(g.fout), s.fout);
        EXPECT_EQ(*g.fout != 0, s.foutInSchemas);
    }
}

// The club's member script writes every letter above 160 as "\u00XX", in either case, and a
// letter above "\u00FF" as its own escape: each comes back as its letter, and one the
// session's files cannot hold takes its nearest ("Ł" is "L", an emoji nothing). A blank of any
// kind is an ordinary one in the pairs file, as the terminal import writes it. What is no
// escape of four hexadecimal digits stays as it stands.
TEST(SvReverseZitting, ElkeLetterTerug) {
    struct Geval {
        const char* site;
        const char* naam;
    };
    const Geval gevallen[] = {
        {"\\u0141ukasz Nowak", "Lukasz Nowak"},
        {"Ma\\u0142gorzata W\\u00f3jcik", "Malgorzata Wójcik"},
        {"Ingrid \\ud83d\\ude00 Bakker", "Ingrid Bakker"},
        {"Piet\\u000aJansen", "Piet Jansen"},
        {"Sjoerd Zo\\u00EBtmulder", "Sjoerd Zoëtmulder"},
        {"Sjoerd Zo\\u00ebtmulder", "Sjoerd Zoëtmulder"},
        {"Fran\\u00e7ois Ma\\u00EFs", "François Maïs"},
        {"\\u00C9lise L\\u00f3pez-\\u00C1lvarez", "Élise López-Álvarez"},
        {"J\\u00FCrgen M\\u00f6ller", "Jürgen Möller"},
        {"Ren\\u00e9e \\u00e0 la Fa\\u00E4\\u00f4", "Renée à la Faäô"},
        {"Gro\\u00DF \\u00FFmke", "Groß ÿmke"},
        {"A\\u00A0B", "A B"},
        {"\\u0041nna \\u0141ukasz \\u00Zx \\u00", "Anna Lukasz \\u00Zx \\u00"},
    };
    for (const Geval& g : gevallen) {
        const QString zitinfo = ZiRegel(2, 1, 1, 1, 1) + "\r\n" + Y2Regel(QStringLiteral("A1 ") + QString::fromUtf8(g.site) + " - Bo") +
                                "\r\n" + Y2Regel("A2 Cor - Dia") + "\r\n";
        const auto s = sv::LeesSiteSessie(zitinfo, "Schemanr 001 lijn A,Tafels 01", "Avond", "17-12-2026", QString());
        ASSERT_TRUE(s.fout.isEmpty()) << s.fout.toStdString();
        EXPECT_EQ(QStringLiteral("A01 ") + QString::fromUtf8(g.naam) + " - Bo", s.spelers.value(0)) << g.site;
    }
    // Every code from A0 to FF, its hex digits in upper and in lower case, inside a name.
    for (int code = 0xA0; code <= 0xFF; ++code) {
        for (const bool hoofd : {true, false}) {
            const QString hex = QString::number(code, 16);
            const QString escape = QStringLiteral("\\u00") + (hoofd ? hex.toUpper() : hex.toLower());
            const QString zitinfo = ZiRegel(2, 1, 1, 1, 1) + "\r\n" + Y2Regel("A1 Zo" + escape + "tmulder - Bo") + "\r\n" +
                                    Y2Regel("A2 Cor - Dia") + "\r\n";
            const auto s = sv::LeesSiteSessie(zitinfo, "Schemanr 001 lijn A,Tafels 01", "Avond", "17-12-2026", QString());
            ASSERT_TRUE(s.fout.isEmpty()) << escape.toStdString() << ": " << s.fout.toStdString();
            EXPECT_EQ(QStringLiteral("A01 Zo") + QChar(static_cast<char16_t>(code == 0xA0 ? u' ' : code)) +
                          QStringLiteral("tmulder - Bo"),
                      s.spelers.value(0))
                << escape.toStdString();
        }
    }
}

// The recovery writes no session file its own readers refuse: a line of more boards than a
// line holds is said naming the site's file; what a club's site holds beside it is taken. A
// name with a comma or "#", which would end the pair entry, is taken with a blank in its place,
// as the terminal import writes it, and noted to be said.
TEST(SvReverseZitting, SchrijftGeenBestandDatDeLezerWeigert) {
    struct Geval {
        const char* wat;
        int perRonde;
        int ronden;
        const char* naam;
        const char* fout;      // empty: taken
        const char* geschreven = nullptr;   // the pair's line in Spelers.txt, when other than the site's name
        const char* genoteerd = "";          // what is noted of it to be said
    };
    const Geval gevallen[] = {
        {"gewoon", 3, 7, "Jan de Vries", ""},
        {"99 spellen", 9, 11, "Jan de Vries", ""},
        {"streepjes, van der, 't en accenten", 3, 7, "Jan-Willem van der Berg-'t Hart", ""},
        {"een apostrof", 3, 7, "Ren\\u00e9e d'Hondt", "", "A01 Renée d'Hondt - Bo"},
        {"105 spellen", 15, 7, "Jan de Vries",
         "'zitinfo.js' en 'schemas.html' geven een zitting die niet kan worden opgeslagen: Lijn A: het aantal spellen "
         "(kolom 4) wordt 105; een lijn kan ten hoogste 99 spellen hebben."},
        {"693 spellen", 99, 7, "Jan de Vries",
         "'zitinfo.js' en 'schemas.html' geven een zitting die niet kan worden opgeslagen: Lijn A: het aantal spellen "
         "(kolom 4) wordt 693; een lijn kan ten hoogste 99 spellen hebben."},
        {"een komma in een naam", 3, 7, "Vries, Jan", "", "A01 Vries Jan - Bo",
         "zitinfo.js:\r\n    'Vries, Jan - Bo' wordt 'Vries Jan - Bo' (een komma of '#' is een spatie geworden)"},
        {"een hekje in een naam", 3, 7, "Jan #2", "", "A01 Jan 2 - Bo",
         "zitinfo.js:\r\n    'Jan #2 - Bo' wordt 'Jan 2 - Bo' (een komma of '#' is een spatie geworden)"},
        {"een aanhalingsteken in een naam", 3, 7, "Jan \"de Kat\" Smit", "", "A01 Jan 'de Kat' Smit - Bo",
         "zitinfo.js:\r\n    'Jan \"de Kat\" Smit - Bo' wordt 'Jan 'de Kat' Smit - Bo' (een aanhalingsteken een apostrof)"},
        {"een letter die de bestanden niet kennen", 3, 7, "\\u0141ukasz Nowak", "", "A01 Lukasz Nowak - Bo",
         "zitinfo.js:\r\n    'Łukasz Nowak - Bo' wordt 'Lukasz Nowak - Bo'"},
        {"een komma en een emoji", 3, 7, "Jansen, P. \\ud83d\\ude00", "", "A01 Jansen P. - Bo",
         "zitinfo.js:\r\n    'Jansen, P. 😀 - Bo' wordt 'Jansen P. - Bo' (een komma of '#' is een spatie geworden) "
         "('😀' weggelaten: daar lijkt geen letter op)"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const QString zitinfo = ZiRegel(2, 1, g.perRonde, g.ronden, g.ronden) + "\r\n" +
                                Y2Regel(QStringLiteral("A1 ") + QString::fromUtf8(g.naam) + " - Bo") + "\r\n" +
                                Y2Regel("A2 Cor - Dia") + "\r\n";
        const auto s = sv::LeesSiteSessie(zitinfo, "Schemanr 001 lijn A,Tafels 01", "Avond", "17-12-2026", QString());
        EXPECT_EQ(QString::fromUtf8(g.fout), s.fout);
        if (*g.fout) {
            EXPECT_TRUE(s.zitdata.isEmpty());
            continue;
        }
        // What is written reads back whole.
        const auto terug = tlm::LeesLijnTabel(tlm::VoegRegelsSamen(s.zitdata));
        ASSERT_TRUE(terug.ok);
        EXPECT_EQ(QString::number(g.perRonde * g.ronden), terug.tabel.waarde(1, 4));
        EXPECT_EQ(QString(), tlm::ParenRegelsSchrijffout(s.spelers));
        EXPECT_EQ(2, s.spelers.size());
        const QString site = QStringLiteral("A01 ") + QString::fromUtf8(g.naam) + " - Bo";
        EXPECT_EQ(g.geschreven ? QString::fromUtf8(g.geschreven) : site, s.spelers.value(0));
        // What changed is noted under the site's file, as it was and as it is written.
        EXPECT_EQ(QString::fromUtf8(g.genoteerd), s.aangepast.overzicht());
    }
}

// Through the stand-in site: a site whose line has more boards than a line holds builds no
// session, and the run says why naming the file.
TEST(SvReverseStart, TeVeelSpellenBouwtGeenZitting) {
    DemoHerstel h;
    ASSERT_EQ(sv::Einde::Klaar, h.start());
    const auto voor = h.Inhoud();
    ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef/zitinfo.js", (ZiRegel(2, 1, 15, 7, 7) + "\r\n" + Y2Regel("A1 a - b") +
                                                                      "\r\n" + Y2Regel("A2 c - d") + "\r\n")
                                                                         .toLatin1()));
    h.t.env.meldingen.getoond.clear();
    EXPECT_EQ(sv::Einde::Fout, h.start());
    EXPECT_TRUE(h.v.regels.contains("'zitinfo.js' en 'schemas.html' geven een zitting die niet kan worden opgeslagen: Lijn A: "
                                    "het aantal spellen (kolom 4) wordt 105; een lijn kan ten hoogste 99 spellen hebben."))
        << h.v.tekst().toStdString();
    EXPECT_EQ(voor, h.Inhoud());
}

// Site files cut short, through the stand-in site: the run stops naming the file, and an
// earlier recovered session stays as it was.
TEST(SvReverseStart, AfgebrokenSitebestandenWordenGeweigerd) {
    struct Geval {
        const char* wat;
        std::function<void(DemoHerstel&)> zet;
        QString regel;   // the progress line that names the fault
    };
    const std::vector<Geval> gevallen = {
        {"zitinfo.js met 5 van de 8 paren", [](DemoHerstel& h) { h.ZetZitinfo(5); },
         "'zitinfo.js': het bestand is onvolledig (afgebroken?): het noemt 5 van de 8 paren; er ontbreken A06 t/m A08."},
        {"lege schemas.html",
         [](DemoHerstel& h) { ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef/schemas.html", "")); },
         "'schemas.html' is leeg of onvolledig (afgebroken?): er staat geen schema met tafels in voor lijn A."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DemoHerstel h;
        ASSERT_EQ(sv::Einde::Klaar, h.start());
        const auto voor = h.Inhoud();
        g.zet(h);
        h.t.env.meldingen.getoond.clear();
        EXPECT_EQ(sv::Einde::Fout, h.start());
        EXPECT_TRUE(h.v.regels.contains(g.regel)) << h.v.tekst().toStdString();
        EXPECT_EQ(QStringList{QStringLiteral("Er is iets fout gegaan met het verzamelen van de data, zie hierna.")},
                  h.t.env.meldingen.teksten());
        EXPECT_EQ(voor, h.Inhoud());
    }
}

// A site that gives no record for the pair that sits out: the recovered session holds that
// slot as the sit-out, and the main window's check before "Akkoord" takes it.
TEST(SvReverseStart, LegePlekIsDeStilzitter) {
    DemoHerstel h;
    h.ZetZitinfo(7);
    ASSERT_EQ(sv::Einde::Klaar, h.start()) << h.t.env.meldingen.teksten().join('|').toStdString();
    const auto spelers = tlm::LeesRegels(h.zitMap + "/Spelers.txt");
    ASSERT_TRUE(spelers.has_value());
    EXPECT_EQ((QStringList{"A01 Speler 1 - Speler 2", "A02 Speler 3 - Speler 4", "A03 Speler 5 - Speler 6",
                           "A04 Speler 7 - Speler 8", "A05 Speler 9 - Speler 10", "A06 Speler 11 - Speler 12",
                           "A07 Speler 13 - Speler 14", "A08 STILZIT"}),
              *spelers);
    ASSERT_TRUE(modHoofdvenster::MaakPaden(h.t.st, "Proef_Rev"));
    ASSERT_TRUE(modZitData::LeesZitdata(h.t.st));
    EXPECT_EQ(QStringLiteral("8"), h.t.st.LijnTabel.waarde(1, 15));  // the line's sit-out pair
    h.t.st.MaxParen = 8;
    EXPECT_EQ(QString(), modHoofdvenster::ParenBestandFout(h.t.st));
    // The evening played on it: the seven pairs of the Howell (pair 8 sits out at table 1),
    // every board at its three tables 3 SA made, so every pair scores 50 %. The result holds
    // the seven pairs that played, each at 50,00, and none for the sit-out.
    {
        // Schema 108: per round the tables 2..4 (NS, EW, board group).
        const int tafels[7][3][3] = {
            {{2, 4, 3}, {3, 7, 5}, {5, 6, 2}}, {{3, 5, 4}, {4, 1, 6}, {6, 7, 3}}, {{4, 6, 5}, {5, 2, 7}, {7, 1, 4}},
            {{5, 7, 6}, {6, 3, 1}, {1, 2, 5}}, {{6, 1, 7}, {7, 4, 2}, {2, 3, 6}}, {{7, 2, 1}, {1, 5, 3}, {3, 4, 7}},
            {{1, 3, 2}, {2, 6, 4}, {4, 5, 1}}};
        QByteArray ctr;
        int nr = 0;
        for (int r = 1; r <= 7; ++r)
            for (int t = 0; t < 3; ++t)
                for (int b = 1; b <= 3; ++b) {
                    const int* tf = tafels[r - 1][t];
                    ctr += QStringLiteral("\"%1\",\"1\",\"%2\",\"%3\",\"%4\",\"%5\",\"%6\",\"N\",\"3\",\"SA\",\"\",\"C\",\"H2\"\r\n")
                               .arg(++nr)
                               .arg(r)
                               .arg(t + 2)
                               .arg(tf[0])
                               .arg(tf[1])
                               .arg((tf[2] - 1) * 3 + b)
                               .toLatin1();
                }
        ASSERT_TRUE(tlm::SchrijfAtomair(h.zitMap + "/HandCtr.txt", ctr));
        TestStaat u;
        talmoro::ZetProgrammaMappen(u.st, h.t.map.path());
        u.st.SchemaBestand = u.st.ProgrammaMap + "/Schemas.txt";
        modAlgemeen::LeesInstellingen(u.st);
        ASSERT_TRUE(talmoro::KiesZitting(u.st, "Proef_Rev")) << u.env.meldingen.teksten().join('|').toStdString();
        u.st.cmbUitvLijn = u.st.cmbDummy = QStringList{"A"};
        u.st.UitvLijn = 1;
        u.st.AlleenBerekenen = 1;
        frmMainUitslag::UitslagVensters vensters;
        frmMainUitslag::cmdZittingUitslag_Click(u.st, vensters);
        ASSERT_EQ(0, u.st.LeesStatus) << u.env.meldingen.teksten().join('|').toStdString();
        const auto uitslag = tlm::LeesRegels(h.zitMap + "/PercZit.txt");
        ASSERT_TRUE(uitslag.has_value());
        QStringList paren;
        for (const QString& r : *uitslag) {
            if (r.trimmed().isEmpty()) continue;
            tlm::ItemLezer lezer(r);
            const QStringList v = lezer.volgende(7).value_or(QStringList());
            paren << v.value(2);
            EXPECT_EQ(QStringLiteral("50"), v.value(4)) << r.toStdString();
        }
        paren.sort();
        EXPECT_EQ((QStringList{"A1", "A2", "A3", "A4", "A5", "A6", "A7"}), paren);
    }
    // The same file with that slot empty, as the recovery wrote it before, is taken as well: the
    // line table names pair 8 the line's absent pair, which seats no pair. Without that, the
    // check refuses it.
    QStringList leeg = *spelers;
    leeg.back().clear();
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(h.zitMap + "/Spelers.txt", leeg));
    EXPECT_EQ(QString(), modHoofdvenster::ParenBestandFout(h.t.st));
    h.t.st.LijnTabel(1, 15) = "0";
    EXPECT_TRUE(modHoofdvenster::ParenBestandFout(h.t.st).contains("(A08)"));
}

// Through the stand-in site: zitinfo.js lacks pair 8's record while the site's contracts
// show pair 8 playing. The run stops naming the file and the pair, builds no session and
// ends without "Klaar"; the same file without those contracts makes pair 8 the sit-out, and
// the progress says so.
TEST(SvReverseStart, OntbrekendPaarDatSpeeltWordtGeweigerd) {
    DemoHerstel h;
    const auto voor = h.Inhoud();  // the demo's recovered session
    h.ZetZitinfo(7);
    ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef.ctr", "SP0 - A_8_1_R1_T1_\r\nSP1 - 1_N_4_H_.._=_s2_\r\n"
                                                             "SP2 - 2_O_3_SA_.._-1_h3_\r\nt=1\r\n---\r\n"));
    EXPECT_EQ(sv::Einde::Fout, h.start());
    EXPECT_TRUE(h.v.regels.contains("'zitinfo.js': het bestand heeft geen regel voor paar A08, terwijl de contracten van de "
                                    "site dit paar laten spelen; het bestand is onvolledig (afgebroken?)."))
        << h.v.tekst().toStdString();
    EXPECT_EQ(QStringList{QStringLiteral("Er is iets fout gegaan met het verzamelen van de data, zie hierna.")},
              h.t.env.meldingen.teksten());
    EXPECT_EQ(voor, h.Inhoud());
    EXPECT_FALSE(QFile::exists(h.PcMap() + "/Spelers.txt"));

    // Pair 8 at the site's table only with boards not played: the sit-out, said in the progress.
    ASSERT_TRUE(tlm::SchrijfAtomair(h.ctrMap + "/Proef.ctr", "SP0 - A_8_1_R1_T1_\r\nSP1 - 1_NG_\r\nSP2 - 2_NG_\r\nt=1\r\n---\r\n"));
    h.t.env.meldingen.getoond.clear();
    ASSERT_EQ(sv::Einde::Klaar, h.start()) << h.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(h.v.regels.contains("7a. Paar A08 heeft geen regel in 'zitinfo.js' en speelt in geen contract van de site: "
                                    "het is de stilzitter van lijn A."))
        << h.v.tekst().toStdString();
    EXPECT_EQ(QStringLiteral("A08 STILZIT"), tlm::LeesRegels(h.zitMap + "/Spelers.txt").value_or(QStringList{""}).back());
}

TEST(SvReverse, WerkvolgordeHeeftDertigRegels) {
    const QString w = sv::Werkvolgorde();
    EXPECT_TRUE(w.endsWith("\r\n"));
    const QStringList r = w.split("\r\n");
    EXPECT_EQ(31, r.size());
    EXPECT_EQ(QStringLiteral("\tWerkvolgorde voor het veiligstellen van een Internet-Scorevia-zitting."), r[0]);
    EXPECT_EQ(QStringLiteral("Als er wat mis is gegaan doet u opnieuw deze 4 stappen."), r[29]);
}

}  // namespace modSvReverse_test
