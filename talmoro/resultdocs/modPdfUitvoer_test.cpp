// The PDF run of the session results on a small session of three lines, the second
// without pairs; the PDFs are checked with poppler's tools when they are installed.

#include "Toetsbestanden.h"
#include "modPdfUitvoer.h"

#include "Bestanden.h"
#include "ContractLezer.h"
#include "Document.h"
#include "Getallen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Opstart.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modpdfuitvoer_test {

namespace {

// The output of a poppler tool; empty when it is not installed.
QString Poppler(const QString& programma, const QStringList& args) {
    // The search follows PATH. An empty result also comes from a tool that starts but prints
    // nothing on standard output, so callers that skip on an empty text treat both cases alike.
    // The wait has no time limit, because the output may be read only once the tool has ended.
    const QString exe = QStandardPaths::findExecutable(programma);
    if (exe.isEmpty()) return QString();
    QProcess p;
    p.start(exe, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PdfRunTest : public ::testing::Test {
protected:
    // The order matters: the folder is made and loaded by Kopieer first, and the date is put in
    // afterwards, since Kopieer reads the session data into st. The date is written day first
    // here; the tests expect it year first in the file names, so 05-03-2024 becomes 2024-03-05.
    void SetUp() override {
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Paren";
        map = st.ZittingenMap + "/Paren";
        Kopieer(map);
        st.PDFMap = ts.pad("TLMpdfs");
        QDir().mkpath(st.PDFMap);
        st.ZittingDatum = "05-03-2024";
        st.Win2PDFaan = 1;
    }
    // The fixture session with a third line C that plays as line A, and line B emptied.
    void Kopieer(const QString& doel) {
        // Fills doel and then points st at the files in it, so a second call with another folder
        // moves the whole session there. It returns void because the ASSERT macros need that; a
        // failed one leaves this function.
        QDir().mkpath(doel);
        const QString bron = QStringLiteral(TLM_BRONMAP) + "/talmoro/scoring/testdata/paren";
        for (const QString& f : QDir(bron).entryList(QDir::Files)) {
            // QFile::copy refuses to overwrite, so a file left from an earlier call has to go
            // first.
            QFile::remove(doel + u'/' + f);
            ASSERT_TRUE(QFile::copy(bron + u'/' + f, doel + u'/' + f));
        }
        st.ZitdataBestand = doel + "/Zitdata.txt";
        st.SpelersBestand = doel + "/Spelers.txt";
        st.ContractenBestand = doel + "/HandCtr.txt";
        ASSERT_TRUE(modZitData::LeesZitdata(st));
        st.MaxParen = 4;
        ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
        // Both tables grow to a third row while keeping what was read, because row 1 is the model
        // for row 3 just below.
        st.LijnTabel.behoudMaak(3, 15);
        st.PaarTabel.behoudMaak(3, st.PaarTabel.bovenKolom());
        // All 15 columns come from line A; after that the number and letter are replaced, as they
        // must differ per line. Column 3 holds the number of pairs, so "0" there is what makes B a
        // line without pairs, although its row stays in the table.
        for (int k = 1; k <= 15; ++k) st.LijnTabel(3, k) = st.LijnTabel(1, k);
        st.LijnTabel(3, 1) = "3";
        st.LijnTabel(3, 2) = "C";
        st.LijnTabel(2, 3) = "0";
        // Gives line C its own player numbers: pair 1 becomes "301 - 302" and pair 4 becomes "307
        // - 308". They must stay apart from the numbers of line A, or a mix-up between the lines
        // would not show.
        for (int p = 1; p <= 4; ++p) st.PaarTabel(3, p) = QString("%1 - %2").arg(300 + 2 * p - 1).arg(300 + 2 * p);
        auto regels = tlm::LeesRegels(st.ContractenBestand).value_or(QStringList());
        // The loop walks over this copy because it appends to regels; walking over regels itself
        // while it grows would invalidate the iteration. Each record whose second field is "1" is
        // added again with "3" in that place and the other fields unchanged, so C gets exactly the
        // results of A.
        const QStringList a = regels;
        for (const QString& r : a)
            if (r.section(u',', 1, 1) == "\"1\"") regels << r.section(u',', 0, 0) + ",\"3\"," + r.section(u',', 2);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels));
        // The first list has all three lines and the second leaves out B. UitvLijn starts at the
        // last entry, so that a test can see the run put it back to 1.
        st.cmbUitvLijn = QStringList({"A", "B", "C"});
        st.cmbDummy = QStringList({"A", "C"});
        st.UitvLijn = 3;
    }
    // ts has to stand before st: members are initialised in the order of declaration, and st
    // refers to a part of ts.
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    modPdfUitvoer::UitslagBronnen bronnen;
    QString map;
};

// With Win2PDFaan on, each line with pairs gives two files, listed one after the other: the dated
// one in the session folder and the Rank0 one in PDFMap. So index 1 is the Rank0 file of A and
// index 2 the dated file of C. MaakPDFs also writes to soort, which is why it is a variable and
// not a literal.
TEST_F(PdfRunTest, Win2PdfNamenEnMappen) {
    QString soort = "Z";
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, bronnen);
    EXPECT_EQ(soort, "0");
    const QString uss = map + "/USS/PDFs/";
    EXPECT_EQ(gemaakt, QStringList({uss + "2024-03-05_ZitUitslag_lijn-A.pdf", st.PDFMap + "/Rank0-A.pdf",
                                    uss + "2024-03-05_ZitUitslag_lijn-C.pdf", st.PDFMap + "/Rank0-C.pdf"}));
    for (const QString& f : gemaakt) EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    // Lists everything in the folder, so a dated file or a temporary one left there would fail the
    // test too.
    EXPECT_EQ(QDir(st.PDFMap).entryList(QDir::Files), QStringList({"Rank0-A.pdf", "Rank0-C.pdf"}));
    EXPECT_EQ(ts.env.meldingen.teksten(),
              QStringList({"Gemaakt: PDF-Zittinguitslagen voor lijn: AC  (zonder paren: B)",
                           "De PDF-bestanden zijn opgeslagen in de volgende map: \r\n\r\n" +
                               QDir::toNativeSeparators(map + "/USS/PDFs") + "."}));
    EXPECT_EQ(st.UitvLijn, 1);   // the first entry chosen again

    const QString info = Poppler("pdfinfo", {gemaakt[2]});
    // GTEST_SKIP returns from the test here; the names, files and messages above have been checked
    // by then, and just the contents of the PDFs go unchecked.
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) ontbreken: de PDF's zijn niet gecontroleerd";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1"))) << info.toStdString();
    // A4 in points: 210 / 25.4 * 72 is 595.28 and 297 / 25.4 * 72 is 841.89. The pattern takes 841
    // as well as 842, since the tool may print the height rounded or with decimals.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")));
    const QString tekst = Poppler("pdftotext", {"-layout", gemaakt[2], "-"});
    EXPECT_TRUE(tekst.contains("Zittinguitslag voor lijn C")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("C1"));
    EXPECT_TRUE(Poppler("pdftotext", {gemaakt[1], "-"}).contains("Zittinguitslag voor lijn A"));
    const QString kopie = qEnvironmentVariable("TLM_RUN_PDF");   // to look at by hand
    if (!kopie.isEmpty()) QFile::copy(gemaakt[2], kopie);
}

// With PDFauto on, the summary goes to the log file with " - " before it and no message is shown.
// In competition mode the dated PDFs belong under the competition, round and session folder, while
// the Rank0 files stay in PDFMap.
TEST_F(PdfRunTest, BatchInHetLogboekEnCompetitie) {
    st.PDFauto = 1;
    st.PDFLogNaam = "LogPdf.txt";
    st.CompetitieModus = 1;
    st.CompsMap = ts.pad("Comps");
    st.ActieveCompetitie = "Dinsdag";
    st.ActCompRonde = 2;
    st.ActCompZitting = 3;
    const QString comp = st.CompsMap + "/Dinsdag/Ronde-2/Zitting-3";
    // Loads the session again from the competition folder and repoints the file paths in st, so
    // the date has to be set once more after it.
    Kopieer(comp);
    st.ZittingDatum = "05-03-2024";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.PDFMap + "/Rank0-A.pdf", {"oud"}));
    QString soort = "ZR";
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, bronnen);
    ASSERT_EQ(gemaakt.size(), 4);
    EXPECT_EQ(gemaakt[0], comp + "/USS/PDFs/2024-03-05_ZitUitslag_lijn-A.pdf");
    // The old file held the single word "oud", far below 100 bytes, so a larger size proves that
    // new contents took its place.
    EXPECT_GT(QFileInfo(st.PDFMap + "/Rank0-A.pdf").size(), 100);   // replaced
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty());
    EXPECT_EQ(tlm::LeesRegels(ts.pad("LogPdf.txt")).value_or(QStringList()),
              QStringList{" - Gemaakt: PDF-Zittinguitslagen voor lijn: AC  (zonder paren: B)"});
}

// Without Win2PDFaan there is one file a line, under its dated name and directly in PDFMap, and no
// USS folder is made. Each line gets its own message before the summary.
TEST_F(PdfRunTest, ZonderWin2PdfEnGeweigerd) {
    st.Win2PDFaan = 0;
    QString soort = "Z";
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, bronnen);
    EXPECT_EQ(gemaakt, QStringList({st.PDFMap + "/2024-03-05_ZitUitslag_lijn-A.pdf",
                                    st.PDFMap + "/2024-03-05_ZitUitslag_lijn-C.pdf"}));
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList({"De PDF-Zittinguitslag van Lijn A is klaar.",
                                                       "De PDF-Zittinguitslag van Lijn C is klaar.",
                                                       "Gemaakt: PDF-Zittinguitslagen voor lijn: AC  (zonder paren: B)"}));
    EXPECT_FALSE(QDir(map + "/USS").exists());

    // A refused line (no contracts file): its own message, not listed, LeesStatus 0 again; with
    // no line made the summary says that none was, not "Gemaakt".
    ts.env.meldingen.getoond.clear();
    QFile::remove(st.ContractenBestand);
    // Set again because MaakPDFs changes the variable it is given. The refusal is expected twice,
    // once for A and once for C; B has no pairs and is not tried.
    soort = "Z";
    EXPECT_TRUE(modPdfUitvoer::MaakPDFs(st, soort, bronnen).isEmpty());
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList({"U moet eerst contracten ingeven in deze zitting!",
                                                       "U moet eerst contracten ingeven in deze zitting!",
                                                       "Niet gemaakt: PDF-Zittinguitslagen: van geen enkele lijn kon er een "
                                                       "worden gemaakt.  (zonder paren: B)"}));
}

TEST_F(PdfRunTest, MislukteMapWordtGemeld) {
    // "USS" is a file: the folder cannot be made. The failure is reported, the run ends,
    // nothing is left half and nothing else is touched.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/USS", {"geen map"}));
    // An older Rank0 file stands ready, so that the checks at the end can show that a run that
    // fails on the dated folder leaves its contents alone and adds no file beside it.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.PDFMap + "/Rank0-A.pdf", {"oud"}));
    QString soort = "Z";
    EXPECT_TRUE(modPdfUitvoer::MaakPDFs(st, soort, bronnen).isEmpty());
    EXPECT_EQ(soort, "0");
    const QStringList t = ts.env.meldingen.teksten();
    ASSERT_EQ(t.size(), 1);
    // Compares just the opening of the message; what follows it is left free. The check on the
    // size before it also guards t[0] against an empty list.
    EXPECT_TRUE(t[0].startsWith("Fout bij het maken van PDF-bestanden.\r\n")) << t[0].toStdString();
    EXPECT_EQ(tlm::LeesRegels(st.PDFMap + "/Rank0-A.pdf").value_or(QStringList()), QStringList{"oud"});
    EXPECT_EQ(QDir(st.PDFMap).entryList(QDir::Files), QStringList{"Rank0-A.pdf"});
}

TEST_F(PdfRunTest, PapierEnAndereSoorten) {
    // Takes the place of the printer: print notes the number of pages of each document and reports
    // success by returning true. voortgang notes the kind with the lines handled so far, so the
    // text grows from "ZA" to "ZAC".
    struct Papier : modPdfUitvoer::UitslagBronnen {
        QList<int> paginas;
        QStringList voortgangen;
        bool print(tlm::Document& d, QString*) override {
            paginas << d.aantalPaginas();
            return true;
        }
        void voortgang(QChar s, const QString& l) override { voortgangen << QString(s) + l; }
    } papier;
    // With PrintIpvPDF on, the documents go to print and no file is written, so the returned list
    // is empty although the run succeeded and the summary still says "Gemaakt".
    st.PrintIpvPDF = 1;
    QString soort = "Z";
    EXPECT_TRUE(modPdfUitvoer::MaakPDFs(st, soort, papier).isEmpty());
    EXPECT_EQ(papier.paginas, QList<int>({1, 1}));
    EXPECT_EQ(papier.voortgangen, QStringList({"ZA", "ZAC"}));
    EXPECT_FALSE(QDir(map + "/USS").exists());
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Gemaakt: PDF-Zittinguitslagen voor lijn: AC  (zonder paren: B)"});
    // The frequency tables of every line with pairs: one PDF a line.
    ts.env.meldingen.getoond.clear();
    st.PrintIpvPDF = 0;
    soort = "F";
    const QStringList fqs = modPdfUitvoer::MaakPDFs(st, soort, papier);
    ASSERT_EQ(fqs.size(), 2);
    for (const QString& f : fqs) EXPECT_TRUE(QFileInfo(f).size() > 0) << f.toStdString();
    EXPECT_TRUE(fqs[0].endsWith("_Freqstaat_lijn-A.pdf"));
    EXPECT_TRUE(ts.env.meldingen.teksten().contains("Gemaakt: PDF-frequentiestaten voor lijn: AC  (zonder paren: B)"));
    EXPECT_EQ(st.AlleenRekenLijn, 0);
}

// Every sheet of a run shows its own line's result: line A of 4 pairs and line C of 6
// pairs (a third table where pairs 5 and 6 play every board), the run started straight
// after opening the session and again after a result of the other line.
TEST_F(PdfRunTest, ElkeLijnZijnEigenUitslag) {
    st.LijnTabel(3, 3) = "6";
    st.LijnTabel(3, 13) = "3";
    // The row has to be widened before pairs 5 and 6 can be written. Their numbers carry on the
    // series of Kopieer: 300 + 2 * 5 - 1 is 309, and pair 6 ends at 312.
    st.PaarTabel.behoudMaak(3, 6);
    st.PaarTabel(3, 5) = "309 - 310";
    st.PaarTabel(3, 6) = "311 - 312";
    auto regels = tlm::LeesRegels(st.ContractenBestand).value_or(QStringList());
    const QStringList a = regels;
    for (const QString& r : a) {
        if (r.section(u',', 1, 1) != "\"1\"" || r.section(u',', 2, 2) != "\"1\"") continue;
        // Splits at every comma, also one inside quotes, and needs at least 12 fields because
        // f[11] is written. The first field gets a 9 after its opening quote: "12" would become
        // "912". Fields not set here, such as f[3], stay those of the record of line A.
        QStringList f = r.split(u',');
        f[0] = "\"9" + f[0].mid(1);
        f[1] = "\"3\"";
        f[2] = "\"3\"";
        f[4] = "\"5\"";
        f[5] = "\"6\"";
        f[8] = "\"3\"";
        f[9] = "\"SA\"";
        f[11] = "\"C\"";
        regels << f.join(u',');
    }
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels));

    // Draws each document on a recording surface and keeps its texts, one list per print call. The
    // sheets can so be compared by exact text without a PDF or a tool to read it.
    struct Vastleggen : modPdfUitvoer::UitslagBronnen {
        QList<QStringList> bladen;
        bool print(tlm::Document& d, QString*) override {
            tlm::Opnamevlak v;
            tlm::TekenDocument(d, v);
            bladen << v.tekstregels();
            return true;
        }
    } bron;
    st.PrintIpvPDF = 1;
    // The sheets show percentages with the system's decimal sign, so the expected texts, written
    // with a point, are converted before they are compared.
    const QChar dec = tlm::SysteemDecimaalTeken();
    auto perc = [dec](const char* t) { return QString(t).replace(u'.', dec); };
    // The second round starts with whatever the sheet of C left in st. If A were drawn from
    // results still in memory, this round would show the figures of C on its sheet.
    for (int keer = 0; keer < 2; ++keer) {   // straight after opening, then after a result
        bron.bladen.clear();
        QString soort = "Z";
        modPdfUitvoer::MaakPDFs(st, soort, bron);
        ASSERT_EQ(bron.bladen.size(), 2) << keer;
        const QStringList& a = bron.bladen[0];
        const QStringList& c = bron.bladen[1];
        EXPECT_TRUE(a.contains("Zittinguitslag voor lijn A"));
        for (const char* t : {"A1", "A2", "A3", "A4"}) EXPECT_EQ(a.count(t), 1) << t << " " << keer;
        EXPECT_TRUE(a.contains(perc("83.33%"))) << a.join(u'|').toStdString();
        EXPECT_TRUE(a.contains(perc("16.67%")));
        // contains on a list compares whole texts, so "50.00%" would not count as "0.00%". The
        // counts of "A1" and the like work the same way.
        EXPECT_FALSE(a.contains(perc("0.00%")));
        EXPECT_TRUE(c.contains("Zittinguitslag voor lijn C"));
        for (const char* t : {"C1", "C2", "C3", "C4", "C5", "C6"}) EXPECT_EQ(c.count(t), 1) << t << " " << keer;
        // the six pairs share the matchpoints of their boards: on average 50%
        double som = 0;
        int n = 0;
        for (const QString& t : c)
            if (t.endsWith(u'%')) {
                som += QString(t).chopped(1).replace(dec, u'.').toDouble();
                ++n;
            }
        EXPECT_EQ(n, 6) << c.join(u'|').toStdString();
        // Rounding to two decimals shifts each figure by at most 0.005, so the average stays well
        // within 0.05. The max keeps the division from using zero when no percentage was found.
        EXPECT_NEAR(som / std::max(n, 1), 50.0, 0.05) << c.join(u'|').toStdString();
    }
}

// The sheets of a run (with and without ranking points) with the club's longest names: the
// document the run prints or writes has nothing over another text, a rule or the paper's edge.
TEST_F(PdfRunTest, LangeNamenOpmaak) {
    const auto& lang = tlm::toets::LangeSpelers();
    for (int l = 1; l <= 3; ++l)
        for (int p = 1; p <= 4; ++p) {
            const auto [a, b] = tlm::SplitsPaarNaam(st.PaarTabel(l, p));
            if (b.isEmpty()) continue;
            // Pair p takes names p - 1 and p of the list, so neighbouring pairs share one; the
            // remainder wraps round at the end. With a list of four, pair 4 would get names 3 and
            // 0. The full name and its parts are set together, so both describe the same player.
            st.SpelerNamen.zet(a.toInt(), tlm::VolleNaam(lang[static_cast<size_t>(p - 1) % lang.size()]));
            st.SpelerNamen.zet(b.toInt(), tlm::VolleNaam(lang[static_cast<size_t>(p) % lang.size()]));
            st.SpelerNaamdelen[a.toInt()] = lang[static_cast<size_t>(p - 1) % lang.size()];
            st.SpelerNaamdelen[b.toInt()] = lang[static_cast<size_t>(p) % lang.size()];
        }
    st.ClubNaam = tlm::toets::LangeClubnaam();
    st.ZittingTitel = tlm::toets::LangeZittingnaam();
    // A local struct cannot use the variables of the test around it, so print fetches the long
    // names again. It looks for their opening characters, which lets a name that was shortened at
    // its end still count.
    struct Vastleggen : modPdfUitvoer::UitslagBronnen {
        QStringList fouten;
        int bladen = 0;
        int lang = 0;   // sheets that show the long names
        bool print(tlm::Document& d, QString*) override {
            tlm::Opnamevlak v;
            tlm::TekenDocument(d, v);
            ++bladen;
            if (v.zoekTekstMet(tlm::toets::LangeClubnaam().left(20)) && v.zoekTekstMet(tlm::toets::LangeSpelers()[1].achternaam.left(7)) &&
                v.zoekTekstMet(tlm::toets::LangeZittingnaam().left(20)))
                ++lang;
            fouten << tlm::toets::Opmaakfouten(v);
            return true;
        }
    } bron;
    st.PrintIpvPDF = 1;
    for (const QString soort : {"Z", "ZR"}) {
        // MaakPDFs needs a string it can change, so each round hands it a copy. Two kinds for
        // lines A and C make the four sheets expected below.
        QString s = soort;
        modPdfUitvoer::MaakPDFs(st, s, bron);
    }
    // These counts come before the check on layout errors: with no sheet drawn, or none with the
    // long names, an empty list of errors would prove nothing.
    EXPECT_EQ(bron.bladen, 4);
    EXPECT_EQ(bron.lang, 4);
    EXPECT_EQ(bron.fouten.join(u'\n').toStdString(), "");
}

using tlm::toets::KopieerMap;

// The demo club as a new user finds it: both sessions give a sheet for every line with
// every pair once, by name, and a result. TLM_DEMO_PDF names a folder for copies.
TEST(PdfRunDemo, BeideZittingenVanDeDemoclub) {
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), ts.map.path());
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), ts.pad("Schemas.txt"));
    QDir().mkpath(ts.pad("Docs"));
    // The documents folder is looked up in the test's own register, so this entry has to exist
    // before Opstarten runs and reports whether it found the documents.
    ts.env.register_.zet(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
        ts.pad("Docs"));
    talmoro::ZetProgrammaMappen(st, ts.map.path());
    ASSERT_TRUE(talmoro::Opstarten(st).documentenGevonden);
    st.Win2PDFaan = 1;
    const QString kopie = qEnvironmentVariable("TLM_DEMO_PDF");
    struct Zitting { QString naam; QString titel; int lijnen; };
    for (const Zitting& z : {Zitting{"Demo dinsdag", "Zittinguitslag voor lijn ", 2},
                             Zitting{"Demo november Butler", "Zittinguitslag in Butler-IMPs voor lijn ", 1}}) {
        ASSERT_TRUE(talmoro::KiesZitting(st, z.naam)) << z.naam.toStdString();
        st.ActieveZitting = z.naam;
        // Emptied for each session, or the two lines of the first would still be listed when the
        // second, with one line, is run.
        st.cmbUitvLijn.clear();
        st.cmbDummy.clear();
        for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
            st.cmbUitvLijn << st.LijnTabel(l, 2);
            st.cmbDummy << st.LijnTabel(l, 2);
        }
        // Column 11 of the first line decides whether the sheet is in IMPs; the second session is
        // expected to have "1" there and so to get the Butler title.
        st.chkImpScores = st.LijnTabel.waarde(1, 11) == "1" ? 1 : 0;
        ASSERT_EQ(st.cmbUitvLijn.size(), z.lijnen);
        QString soort = "Z";
        modPdfUitvoer::UitslagBronnen bronnen;
        const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, bronnen);
        ASSERT_EQ(gemaakt.size(), 2 * z.lijnen) << ts.env.meldingen.teksten().join(u'|').toStdString();
        for (int l = 1; l <= z.lijnen; ++l) {
            const QString letter = st.LijnTabel(l, 2);
            const QString pdf = gemaakt[2 * (l - 1)];
            const QString tekst = Poppler("pdftotext", {"-layout", pdf, "-"});
            if (tekst.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) ontbreekt";
            EXPECT_TRUE(tekst.contains(z.titel + letter)) << tekst.toStdString();
            const int paren = st.LijnTabel(l, 3).toInt();
            for (int p = 1; p <= paren; ++p) {
                // White space is required on both sides of the pair, so a search for pair 1 does
                // not also count pair 10 or 11, and something must follow it on the row.
                const QRegularExpression rij("\\s" + letter + QString::number(p) + "\\s+\\S");
                EXPECT_EQ(tekst.count(rij), 1) << letter.toStdString() << p << "\n" << tekst.toStdString();
            }
            // With 8 pairs this would look for pair 9: the sheet may not go on past the last pair.
            EXPECT_FALSE(tekst.contains(letter + QString::number(paren + 1) + " "));
            EXPECT_FALSE(tekst.contains("ontbreekt")) << tekst.toStdString();
            EXPECT_FALSE(tekst.contains("Stilzit"));
            if (!kopie.isEmpty()) {
                QDir().mkpath(kopie);
                QFile::remove(kopie + u'/' + QFileInfo(pdf).fileName());
                QFile::copy(pdf, kopie + u'/' + QFileInfo(pdf).fileName());
            }
        }
    }
}

// The message is put together as the run does it, with the line letter between two parts, and
// compared character by character, so a change in spacing or closing punctuation shows up here.
TEST(PdfRun, Teksten) {
    struct Geval { QChar soort; const char* deel; const char* bericht; };
    for (const Geval& g : std::vector<Geval>{{u'Z', "_ZitUitslag_lijn-", "De PDF-Zittinguitslag van Lijn B is klaar."},
                                             {u'F', "_Freqstaat_lijn-", "De PDF-Frequentiestaat van Lijn B is klaar"},
                                             {u'C', "_Scorebr_lijn-", "De PDF-Scorebriefjes van Lijn B zijn klaar."},
                                             {u'E', "_Competitiestand_lijn-", "De PDF-Competitiestand van Lijn B zijn klaar."}}) {
        const auto t = modPdfUitvoer::TekstVan(g.soort);
        EXPECT_EQ(t.naamdeel, g.deel);
        EXPECT_EQ(t.perLijnVoor + "B" + t.perLijnNa, g.bericht);
    }
}

}  // namespace

}  // namespace modpdfuitvoer_test
