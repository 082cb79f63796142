#include "Routines.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modBron.h"
#include "modConvert.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace routines_test {

using namespace zkexporter;

const QString kDemo = QStringLiteral(TLM_BRONMAP "/demo/club");

// The demo's deal files copied to a folder of the test (reading a PBN file writes a copy beside it).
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
    Routines::LeesZKDini(c.st);
    EXPECT_FALSE(c.st.ConvertEng);
    c.st.AlleenBD = true;
    ASSERT_TRUE(Routines::SchrijfZKDini(c.st));
    QFile f(c.st.ZKDiniPad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "ALLEENBD=1\r\nCONVERTENG=0\r\n");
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
    EXPECT_FALSE(QFile::exists(d.pad("serie24.pbntmp")));  // the copy of a PBN source is removed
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
    EXPECT_EQ(m.teksten().last(), "De inhoud van dit HTML-bestand is geen PBN-formaat!\r\n\r\nKies een ander bestand.");
    EXPECT_EQ(st.BronGeladen, 0);
}

}  // namespace routines_test
