#include "Routines.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modBron.h"
#include "modConvert.h"
#include "Proefserie.h"
#include "Spelschrijvers.h"
#include "modBigDeal.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace routines_test {

using namespace zkexporter;

const QString kDemo = QStringLiteral(TLM_BRONMAP "/demo/club");

// The demo's deal files copied to a folder of the test.
struct DemoSerie {
    QTemporaryDir dir;
    DemoSerie() {
        const QDir bron(kDemo + "/BridgeZK/Bigdeal");
        for (const QString& n : bron.entryList(QDir::Files)) QFile::copy(bron.filePath(n), dir.filePath(n));
    }
    QString pad(const QString& naam) const { return dir.filePath(naam); }
};

TEST(Opdrachtregel, StartWordAndFolder) {
    struct Geval {
        const char* regel;
        int modus;
        const char* map;
    } gevallen[] = {
        {"/TLM2 //home/club/TLM", 2, "/home/club/TLM"},
        {"/TLM2 / /home/club met blanco", 2, "/home/club met blanco"},
        {"/tlm2 //home/club", 0, "/home/club"},
        {" / TLM1 / /x", 1, "/x"},
        {"", 0, ""},
    };
    for (const Geval& g : gevallen) {
        const auto o = Routines::LeesOpdrachtregel(QString::fromUtf8(g.regel));
        EXPECT_EQ(o.modus, g.modus) << g.regel;
        EXPECT_EQ(o.map, QString::fromUtf8(g.map)) << g.regel;
    }
}

TEST(Routines, PathsAndCodes) {
    EXPECT_EQ(Routines::BestandsnaamKaal("C:\\Deals\\Serie1.test.pbn"), "Serie1");
    EXPECT_EQ(Routines::BestandsnaamKaal("/home/club/week"), "week");
    EXPECT_EQ(Routines::MapVanPad("C:\\Deals\\Serie1.pbn"), "C:\\Deals\\");
    EXPECT_EQ(Routines::MapVanPad("serie"), "serie");
    EXPECT_EQ(Routines::ZKDcode({"SA", "SH", "S10", "HV"}), "ABEP");
    EXPECT_EQ(Routines::ZKDcode({"X9"}), "A");  // no card: card 1
    QStringList rij(23);
    rij[4] = "A10";
    rij[5] = "-";
    rij[22] = "2";
    EXPECT_EQ(Routines::KaartTokens(rij), QStringList({"SA", "S10", "K2"}));
}

struct Club {
    QTemporaryDir dir;
    tlm::TestMeldingen m;
    Staat st{m};
    QString map() const { return dir.path(); }
    void schrijf(const QString& naam, const QStringList& regels) {
        QDir().mkpath(QFileInfo(QDir(map()).filePath(naam)).path());
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(QDir(map()).filePath(naam), regels));
    }
};

TEST(Routines, MappenIniAndSessionFolder) {
    Club c;
    c.schrijf("Mappen.ini", {"TLMmap=.", "ZITmap=Zittingen", "ACTZit=Dinsdag-12", "Compet=0", "ZinfoF=Zitdata.txt",
                             "Clubna=De Club", "TLMPDF=TLMpdfs", "WIN2PDF=1", "MAAKPDF=1", "ZITPDFMAP=PDFs", "PDFAUTO=1",
                             "PDFLOGN=LogPdf.txt", "PRIPVPDF=0", "SpInde=a=b"});
    QDir().mkpath(c.map() + "/Zittingen/Dinsdag-12");
    Routines::ZetMappen(c.st, 2, c.map());
    EXPECT_EQ(c.st.HoofdMap, c.map());
    EXPECT_EQ(c.st.ZittingNaam, "Dinsdag-12");
    EXPECT_EQ(c.st.MaakPDF, 1);
    EXPECT_EQ(c.st.PDFauto, 1);
    EXPECT_EQ(c.st.Win2PDFaan, 1);
    EXPECT_EQ(c.st.ZitPdfMap, "PDFs");
    EXPECT_EQ(c.st.BigdealMap, c.map() + "/BridgeZK/Bigdeal");
    EXPECT_EQ(c.st.ZKDiniPad, c.map() + "/BridgeZK/ZKexporter/ZKD.ini");
    EXPECT_EQ(c.st.SpelverdMap, c.map() + "/Zittingen/Dinsdag-12/SpelVerd");
    EXPECT_TRUE(QDir(c.st.SpelverdMap).exists());

    // a session name that is no plain folder name gives no session
    Club d;
    d.schrijf("Mappen.ini", {"ZITmap=Zittingen", "ACTZit=../buiten", "Compet=0"});
    Routines::ZetMappen(d.st, 2, d.map());
    EXPECT_TRUE(d.st.SpelverdMap.isEmpty());
    // a competition session
    Club e;
    e.schrijf("Mappen.ini", {"COMMAP=Comps", "ActCom=Winter", "ActCRo=3", "ActCZi=2", "Compet=1"});
    QDir().mkpath(e.map() + "/Comps/Winter/Ronde-3/Zitting-2");
    Routines::ZetMappen(e.st, 2, e.map());
    EXPECT_EQ(e.st.ZittingNaam, "Winter Ronde-3 Zitting-2");
    EXPECT_EQ(e.st.SpelverdMap, e.map() + "/Comps/Winter/Ronde-3/Zitting-2/SpelVerd");
}

TEST(Routines, ZkdIni) {
    Club c;
    Routines::ZetMappen(c.st, 2, c.map());
    EXPECT_EQ(Routines::LeesZKDini(c.st), 1);
    EXPECT_TRUE(c.m.teksten().last().contains("is niet te vinden!"));
    c.schrijf("BridgeZK/ZKexporter/ZKD.ini", {"alleenbd=1", "CONVERTENG= 1", "ONBEKEND=3"});
    EXPECT_EQ(Routines::LeesZKDini(c.st), 0);
    EXPECT_TRUE(c.st.AlleenBD);
    EXPECT_TRUE(c.st.ConvertEng);
    c.schrijf("BridgeZK/ZKexporter/ZKD.ini", {"ALLEENBD=0", "CONVERTENG=2"});  // another value reads as 0
    EXPECT_EQ(Routines::LeesZKDini(c.st), 0);
    EXPECT_FALSE(c.st.ConvertEng);
    c.st.AlleenBD = true;
    ASSERT_TRUE(Routines::SchrijfZKDini(c.st));
    QFile f(c.st.ZKDiniPad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "ALLEENBD=1\r\nCONVERTENG=0\r\n");
}

// The exporter on two computers of the club, both with ZKD.ini read: each save puts on only
// its own change, and a key it does not know stays.
TEST(Routines, ZkdIniOpTweeComputers) {
    Club c;
    Routines::ZetMappen(c.st, 2, c.map());
    c.schrijf("BridgeZK/ZKexporter/ZKD.ini", {"ALLEENBD=0", "CONVERTENG=0", "ONBEKEND=3"});
    tlm::TestMeldingen m2;
    Staat tweede(m2);
    Routines::ZetMappen(tweede, 2, c.map());
    ASSERT_EQ(Routines::LeesZKDini(c.st), 0);
    ASSERT_EQ(Routines::LeesZKDini(tweede), 0);
    c.st.AlleenBD = true;
    ASSERT_TRUE(Routines::SchrijfZKDini(c.st));
    tweede.ConvertEng = true;
    ASSERT_TRUE(Routines::SchrijfZKDini(tweede));
    EXPECT_TRUE(m2.teksten().isEmpty()) << m2.teksten().join('|').toStdString();
    const auto lees = [&] {
        QFile f(c.st.ZKDiniPad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(lees(), "ALLEENBD=1\r\nCONVERTENG=1\r\nONBEKEND=3\r\n");
    // The first takes its setting back; the second saves with nothing changed since: the
    // first's change stays.
    c.st.AlleenBD = false;
    ASSERT_TRUE(Routines::SchrijfZKDini(c.st));
    ASSERT_TRUE(Routines::SchrijfZKDini(tweede));
    EXPECT_EQ(lees(), "ALLEENBD=0\r\nCONVERTENG=1\r\nONBEKEND=3\r\n");
    EXPECT_TRUE(m2.teksten().isEmpty()) << m2.teksten().join('|').toStdString();
}

// The demo's BigDeal files of one series: BRI, DGE, DUP, CSV and DLM give the PBN's deals.
TEST(Bronnen, DemoFormatsGiveThePbnDeals) {
    tlm::TestMeldingen m;
    DemoSerie d;
    Staat pbn(m);
    Routines::ZetMappen(pbn, 0, kDemo);
    ASSERT_EQ(modBron::LeesBronBestand(pbn, d.pad("serie24.pbn")), 0);
    ASSERT_EQ(pbn.HoogsteBronSpel(), 24);
    for (const char* naam : {"serie24.bri", "serie24.dge", "serie24.csv"}) {
        Staat st(m);
        Routines::ZetMappen(st, 0, kDemo);
        ASSERT_EQ(modBron::LeesBronBestand(st, d.pad(naam)), 0) << naam;
        EXPECT_EQ(st.ZKDcodeTabel, pbn.ZKDcodeTabel) << naam;
        EXPECT_EQ(st.Bron.tabel(5, 2), pbn.Bron.tabel(5, 2)) << naam;
    }
    EXPECT_TRUE(m.getoond.empty()) << m.teksten().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(d.pad("serie24.pbntmp")));  // a PBN source is only read: nothing beside it
}

TEST(Bronnen, SourceKindsAndConversion) {
    tlm::TestMeldingen m;
    DemoSerie d;
    Staat st(m);
    Routines::ZetMappen(st, 0, kDemo);
    ASSERT_EQ(modBron::LeesBronBestand(st, d.pad("serie12.dlm")), 0);
    EXPECT_EQ(st.BronFormaat, "DLM");
    EXPECT_EQ(st.Bron.tabel(1, 13), "Z");  // the seats are put in
    EXPECT_TRUE(Routines::ConvertMogelijk(st));
    EXPECT_FALSE(modConvert::KeuzeMogelijk(st.BronFormaat, 2));
    EXPECT_TRUE(modConvert::KeuzeMogelijk(st.BronFormaat, 3));
    ASSERT_EQ(modBron::LeesBronBestand(st, d.pad("serie24.bri")), 0);
    EXPECT_FALSE(Routines::ConvertMogelijk(st));  // BRI and DGE are not converted
    st.Dup1 = true;
    ASSERT_EQ(modBron::LeesBronBestand(st, d.pad("serie24.pbn")), 0);
    EXPECT_EQ(st.BronFormaat, "DUP1");
    st.Dup1 = false;
    EXPECT_EQ(modConvert::DoelNaam("/x/club.week1.pbn", "csv"), "club.csv");

    // a Playbridge page must hold PBN
    QTemporaryDir dir;
    const QString pagina = dir.filePath("geen.html");
    ASSERT_TRUE(tlm::SchrijfAtomair(pagina, "<html><body>niets</body></html>\r\n"));
    st.BronKeuze = 1;
    EXPECT_EQ(modBron::LeesBronBestand(st, pagina), 1);
    EXPECT_EQ(m.teksten().last(), "De inhoud van dit HTML-bestand ('geen.html') is geen PBN-formaat!\r\n\r\nKies een ander bestand.");
    EXPECT_EQ(st.BronGeladen, 0);
}

// Deal files as both programs read them (the dealing program with its reader options, the
// exporter through its source choice): what each offers, or the refusal with its line. A file
// that promises boards it does not hold offers only those it holds; a board number that is no
// board, a board given twice, a tag order of PBN's own or blanks after its bracket, and the
// placeholder of a series with a gap.
TEST(Bronnen, DeelbestandenZoalsDeProgrammasZeLezen) {
    QRandomGenerator rng(74);
    const tlm::TekstTabel serie = ProefSerie(rng, 20);
    const QString pbn20 = tlm::modConvertToPBN::ConvNaarPBN(serie);
    // a series of boards 5 to 8, and one of 1 to 20 without 13, as the exporter's DLM file
    // held them before: "From board=1" and the placeholder in each gap
    tlm::TekstTabel vijfTotAcht = serie, zonder13 = serie;
    for (int b = 1; b <= 20; ++b)
        for (int k = 1; k <= 22; ++k) {
            if (b < 5 || b > 8) vijfTotAcht(b, k).clear();
            if (b == 13) zonder13(b, k).clear();
        }
    auto metPlaatshouder = [](const QString& dlm) {
        QString uit = dlm;
        uit.replace(QRegularExpression(QStringLiteral("From board=\\d+")), QStringLiteral("From board=1"));
        return uit;
    };
    const QString dlmKop = QStringLiteral("[Document]\r\nFrom board=1\r\nTo board=99\r\n");
    const QString dlmBord = QStringLiteral("aaaaaaffffffkkkkkkppppppbo");
    const QString dlmAnder = QStringLiteral("ffffffaaaaaakkkkkkppppppbo");   // north's and east's cards swapped
    auto pbnSpel = [](const QString& tags) { return tags + QStringLiteral("\r\n\r\n"); };
    const QString deal = QStringLiteral("[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]");
    const QString ander = QStringLiteral("[Deal \"N:T98.765.432.AKQJ AKQJ.T98.765.432 765.432.AKQJ.T98 432.AKQJ.T98.765\"]");
    auto csvRegel = [](const QString& bord, const QString& gever) {
        return QStringLiteral("\"AKQJ\",\"T98\",\"765\",\"432\",\"T98\",\"765\",\"432\",\"AKQJ\",\"765\",\"432\",\"AKQJ\",\"T98\",\"432\","
                              "\"AKQJ\",\"T98\",\"765\",\"%1\",\"%2\"\r\n")
            .arg(bord, gever);
    };
    struct Geval {
        const char* naam;
        QString inhoud;
        std::vector<int> borden;  // offered; empty: refused
        const char* melding;      // the start of the refusal
    };
    const Geval gevallen[] = {
        {"bereik.dlm", dlmKop + "Board 01=" + dlmBord + "\r\nBoard 02=" + dlmBord + "\r\n", {1, 2}, ""},
        {"herhaald.dlm", dlmKop + "Board 01=" + dlmBord + "\r\nBoard 02=" + dlmBord + "\r\nBoard 01=" + dlmAnder + "\r\n", {},
         "Spel 1 staat twee keer in het bestand 'herhaald.dlm' met een andere verdeling: op regel 4 en op regel 6."},
        {"zelfde.dlm", dlmKop + "Board 01=" + dlmBord + "\r\nBoard 02=" + dlmBord + "\r\nBoard 01=" + dlmBord + "\r\n", {1, 2}, ""},
        {"vijftotacht.dlm", metPlaatshouder(*tlm::modConvertToDLM::ConvNaarDLM(vijfTotAcht, 8)), {5, 6, 7, 8}, ""},
        {"gat.dlm", [&] {
             QString fout;
             // the file the exporter wrote before for 1..20 without 13: the placeholder on 13
             QString t = *tlm::modConvertToDLM::ConvNaarDLM(serie, 20);
             const QString b13 = QStringLiteral("Board 13=");
             const qsizetype p = t.indexOf(b13);
             return t.replace(p + b13.size(), 29, QStringLiteral("aaaaaabffffffkkkkkklpppppp") +
                                                       tlm::modConvertToDLM::DLMcontrolegetal(13, QStringLiteral("aaaaaabffffffkkkkkklpppppp")));
         }(),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20}, ""},
        {"gat.pbn", QString(pbn20).remove(QRegularExpression(QStringLiteral("\\[Board \"13\"\\][^\\[]*\\[Dealer[^\\n]*\\n[^\\n]*\\n[^\\n]*\\n\\r\\n"))),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20}, ""},
        {"volgorde.pbn",
         pbnSpel(QStringLiteral("[Vulnerable \"All\"]\r\n[Dealer \"E\"]\r\n") + deal + QStringLiteral("\r\n[Board \"2\"]")) +
             pbnSpel(QStringLiteral("[Board  \"1\" ]   \r\n[Dealer \"N\"]  \r\n[Vulnerable \"None\"]\t\r\n") + deal + QStringLiteral("   ")),
         {1, 2}, ""},
        {"woord.pbn", pbnSpel(QStringLiteral("[Board \"abc\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n") + deal), {},
         "Regel 1 van het bestand 'woord.pbn': het spelnummer 'abc' is geen getal van 1 tot 36."},
        {"nul.pbn", pbnSpel(QStringLiteral("[Board \"0\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n") + deal), {},
         "Regel 1 van het bestand 'nul.pbn': het spelnummer '0' is geen getal van 1 tot 36."},
        // a board given again: with another deal it is refused, with the same deal (one game for
        // every table that played it, its tags given again or as "#") it is one board
        {"herhaald.pbn", pbnSpel(QStringLiteral("[Board \"4\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n") + deal) +
                             pbnSpel(QStringLiteral("[Board \"4\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n") + ander),
         {}, "Spel 4 staat twee keer in het bestand 'herhaald.pbn' met een andere verdeling: op regel 1 en op regel 6."},
        {"zelfde.pbn", pbnSpel(QStringLiteral("[Board \"4\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n") + deal) +
                           pbnSpel(QStringLiteral("[Board \"4\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n") + deal) +
                           pbnSpel(QStringLiteral("[Board \"#\"]\r\n[Dealer \"#\"]\r\n[Vulnerable \"#\"]\r\n[Deal \"#\"]")),
         {4}, ""},
        {"gever.pbn", pbnSpel(QStringLiteral("[Board \"1\"]\r\n[Vulnerable \"None\"]\r\n") + deal), {},
         "Regel 1 van het bestand 'gever.pbn': bij spel 1 ontbreekt de tag [Dealer]."},
        // a first line that names the columns is passed over
        {"kop.csv", QStringLiteral("\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\",\"m\",\"n\",\"o\",\"p\",\"Board\",\"Dealer\"\r\n") +
                        csvRegel("1", "N/-"),
         {1}, ""},
        {"nul.csv", csvRegel("0", "N/-"), {}, "Regel 1 van het bestand 'nul.csv': het spelnummer '0' is geen getal van 1 tot 36."},
        {"herhaald.csv", csvRegel("2", "O/N-Z") + csvRegel("3", "Z/O-W") + csvRegel("2", "W/Allen"), {},
         "Spel 2 staat twee keer in het bestand 'herhaald.csv' met een andere verdeling: op regel 1 en op regel 3."},
        {"zelfde.csv", csvRegel("2", "O/N-Z") + csvRegel("3", "Z/O-W") + csvRegel("2", "O/N-Z"), {2, 3}, ""},
        {"nl.csv", csvRegel("1", "N/Niem") + csvRegel("2", "O/N-Z") + csvRegel("3", "Z/O-W") + csvRegel("4", "W/Allen"), {1, 2, 3, 4}, ""},
        // tabs and blanks between every tag's name and its value, inside its brackets and after it
        {"tabs.pbn",
         pbnSpel(QStringLiteral("[Board\t\"1\"]\r\n[Dealer\t \t\"N\"]\r\n[Vulnerable\t\"None\"]\r\n") +
                 QString(deal).replace(QStringLiteral("[Deal "), QStringLiteral("[Deal\t"))) +
             pbnSpel(QStringLiteral("[ Board \t \"2\" ]\t\r\n\t[Dealer  \"E\"\t]\r\n [ Vulnerable\t\t\"All\"]\r\n") +
                     QString(deal).replace(QStringLiteral("[Deal "), QStringLiteral("[\tDeal \t "))),
         {1, 2}, ""},
        // a tag that cannot be read is named on its own line
        {"zonderwaarde.pbn", pbnSpel(QStringLiteral("[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal\t]")), {},
         "Regel 4 van het bestand 'zonderwaarde.pbn': de regel is geen PBN-tag in de vorm [Naam \"waarde\"]."},
        // blanks and tabs around a DLM line's names and values, at its "=" too
        {"blanks.dlm", QStringLiteral("[Document]\r\nFrom board = 1\r\n\tTo  board\t=\t99 \r\n") + "Board 01 = " + dlmBord +
                           "\r\nBoard\t02=\t" + dlmBord + " \r\n",
         {1, 2}, ""},
        // blanks and tabs around the fields of a CSV line, after its commas too
        {"blanks.csv", QString(csvRegel("1", "N/Niem")).replace(u',', QStringLiteral(", ")) +
                           QString(csvRegel("2", "O/N-Z")).replace(u',', QStringLiteral(" ,\t")).prepend(QStringLiteral("  ")),
         {1, 2}, ""},
    };
    for (const Geval& g : gevallen) {
        QTemporaryDir dir;
        const QString pad = dir.filePath(QLatin1String(g.naam));
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, tlm::CodeerCp1252(g.inhoud).bytes().value()));
        // the dealing program's reading, then the exporter's
        for (bool exporter : {false, true}) {
            tlm::TestMeldingen m;
            Staat st(m);
            Routines::ZetMappen(st, 0, kDemo);
            tlm::SpelTabel zorkan;
            const int status = exporter ? modBron::LeesBronBestand(st, pad) : tlm::LeesBigDealBestand(pad, zorkan, m);
            const tlm::SpelTabel& t = exporter ? st.Bron : zorkan;
            std::vector<int> borden;
            for (int b = 0; b <= 36; ++b)
                if (!t.tabel(b, 1).isEmpty()) borden.push_back(b);
            const char* wie = exporter ? "exporter" : "dealing program";
            EXPECT_EQ(borden, g.borden) << g.naam << ", " << wie;
            if (g.borden.empty()) {
                EXPECT_EQ(status, 1) << g.naam << ", " << wie;
                ASSERT_FALSE(m.getoond.empty()) << g.naam << ", " << wie;
                EXPECT_TRUE(m.teksten().last().startsWith(QLatin1String(g.melding))) << g.naam << ", " << wie << ": "
                                                                                      << m.teksten().last().toStdString();
                continue;
            }
            EXPECT_EQ(status, 0) << g.naam << ", " << wie << ": " << m.teksten().join('|').toStdString();
            EXPECT_EQ(t.laag, g.borden.front()) << g.naam << ", " << wie;
            EXPECT_EQ(t.hoog, g.borden.back()) << g.naam << ", " << wie;
            if (QLatin1String(g.naam) == QLatin1String("nl.csv")) {
                // the Dutch vulnerability words read as written
                EXPECT_EQ(t.tabel(1, 2), "N / Niem") << wie;
                EXPECT_EQ(t.tabel(4, 2), "W / Allen") << wie;
            }
            if (QLatin1String(g.naam) == QLatin1String("tabs.pbn") || QLatin1String(g.naam) == QLatin1String("blanks.csv")) {
                EXPECT_EQ(t.tabel(1, 2), "N / Niem") << g.naam << ", " << wie;
                EXPECT_EQ(t.tabel(2, 2), g.naam[0] == 't' ? "O / Allen" : "O / N-Z") << g.naam << ", " << wie;
                EXPECT_EQ(t.tabel(1, 4), "AHVB") << g.naam << ", " << wie;
                EXPECT_EQ(t.tabel(2, 19), "432") << g.naam << ", " << wie;
            }
            if (QLatin1String(g.naam) == QLatin1String("volgorde.pbn")) {
                EXPECT_EQ(t.tabel(2, 2), "O / Allen") << wie;
                EXPECT_EQ(t.tabel(1, 2), "N / Niem") << wie;
                EXPECT_EQ(t.tabel(1, 4), "AHVB") << wie;
            }
        }
    }
}

// The exporter's DLM file of a series: "From board=" its lowest board; a gap is refused, as
// the DUP writer refuses it; what it writes reads back with no placeholder taken for a deal.
TEST(Bronnen, DlmVanEenSerieMetGat) {
    QRandomGenerator rng(13);
    const tlm::TekstTabel serie = ProefSerie(rng, 20);
    tlm::TekstTabel vijfTotAcht = serie, zonder13 = serie;
    for (int b = 1; b <= 20; ++b)
        for (int k = 1; k <= 22; ++k) {
            if (b < 5 || b > 8) vijfTotAcht(b, k).clear();
            if (b == 13) zonder13(b, k).clear();
        }
    const auto vijf = tlm::modConvertToDLM::ConvNaarDLM(vijfTotAcht, 8);
    ASSERT_TRUE(vijf);
    EXPECT_TRUE(vijf->contains("From board=5\r\nTo board=8\r\n"));
    QString fout;
    EXPECT_FALSE(tlm::modConvertToDLM::ConvNaarDLM(zonder13, 20, &fout));
    EXPECT_EQ(fout, "Spel 13 heeft geen volledige spelverdeling.");
    EXPECT_FALSE(tlm::modConvertToDUP::ConvNaarDUP(zonder13, 20, 0, &fout));
    EXPECT_EQ(fout, "Spel 13 heeft geen volledige spelverdeling.");

    // through the conversion window's action: the message, nothing written
    tlm::TestMeldingen m;
    Staat st(m);
    st.Bron.begin();
    for (int b = 1; b <= 20; ++b)
        for (int k = 1; k <= 22; ++k) st.Bron.tabel(b, k) = zonder13(b, k);
    st.Bron.laag = 1;
    st.Bron.hoog = 20;
    EXPECT_FALSE(modConvert::MaakTekst(st, 2));
    EXPECT_EQ(st.FoutStatus, 1);
    EXPECT_EQ(m.teksten().last(), "\r\nBij het converteren naar DLM-formaat is een fout opgetreden!\r\nSpel 13 heeft geen volledige spelverdeling.\r\n");
}

}  // namespace routines_test
