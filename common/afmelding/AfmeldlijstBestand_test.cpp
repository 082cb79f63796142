#include "AfmeldlijstBestand.h"

#include "Tekst.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace AfmeldlijstBestand_test {

using namespace afmelding;

// A list as the absence-list editor writes it, with its auxiliary columns filled.
const QByteArray kLijst =
    "---Basis---,\r\n"
    "---RE---,3,7,C:\\TLM\\Afmeldlijsten\\Les.TLMafm,\r\n"
    "A2,,lbl1,+,-Bos,:Afwezig,2,\r\n"
    "A1,lbl4,lbl3,+,lbl2,,1,\r\n"
    ",,,,,,3,\r\n"
    "---lstB---,\r\n0,Gr01-,\r\n1,Gr02-,\r\n"
    "---lstHulp---,1,1,\r\n"
    "1,00 #1#Gr01-#a$Berg#n#Jan Berg #1#Gr01- #2#100001,\r\n"
    "2,00 #1#Gr01-#a$Smit#n#Piet Smit #1#Gr01- #2#100002,\r\n"
    "---SpLijn---,1,1,\r\n1,-100001-100002-,\r\n"
    "---LBdim---,1,3,\r\n0,Gr01-,05,,\r\n1,,7,,\r\n"
    "---Diverse---,\r\n654321,987654321,\r\n"
    "---Einde---,\r\n";

TEST(AfmeldlijstBestand, LezenEnByteVoorByteTerug) {
    Afmeldlijst l;
    ASSERT_TRUE(LeesAfmeldlijstTekst(tlm::VanCp1252(kLijst), "1,2,3,4,5,6,7,", true, l));
    // Rows go to the row their seventh value names.
    EXPECT_EQ(l.RE(1, 1), "A1");
    EXPECT_EQ(l.RE(2, 6), ":Afwezig");
    EXPECT_EQ(l.lstB, QStringList({"Gr01-", "Gr02-"}));
    EXPECT_EQ(l.lstHulp.size(), 2);
    EXPECT_EQ(l.LBdim(0, 2), "5");  // "05" reads 5
    EXPECT_EQ(l.LBdim(0, 3), "0");
    EXPECT_EQ(l.KleurVolgordeLijnen, "654321");
    // Written back with the auxiliary columns: the same bytes, rows in their order.
    QByteArray verwacht = kLijst;
    verwacht.replace("A2,,lbl1,+,-Bos,:Afwezig,2,\r\nA1,lbl4,lbl3,+,lbl2,,1,\r\n", "A1,lbl4,lbl3,+,lbl2,,1,\r\nA2,,lbl1,+,-Bos,:Afwezig,2,\r\n");
    verwacht.replace("0,Gr01-,05,,", "0,Gr01-,5,0,").replace("1,,7,,", "1,,7,0,");
    // The list names itself, not the folders of the computer that saved it.
    verwacht.replace("---RE---,3,7,C:\\TLM\\Afmeldlijsten\\Les.TLMafm,", "---RE---,3,7,Les.TLMafm,");
    EXPECT_EQ(tlm::NaarCp1252(tlm::VoegRegelsSamen(AfmeldlijstRegels(l, "C:\\TLM\\Afmeldlijsten\\Les.TLMafm", true))), verwacht);

    // A list the writer made comes back byte for byte.
    QTemporaryDir d;
    const QString pad = d.filePath("Kerst 2013.TLMafm");
    ASSERT_TRUE(SchrijfAfmeldlijstBestand(l, pad, true));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray eerste = f.readAll();
    EXPECT_TRUE(eerste.contains("---RE---,3,7,Kerst 2013.TLMafm,\r\n")) << eerste.left(80).toStdString();
    EXPECT_FALSE(eerste.contains(QFile::encodeName(d.path()))) << "het pad van deze computer staat in de lijst";
    Afmeldlijst terug;
    ASSERT_TRUE(LeesAfmeldlijstTekst(tlm::VanCp1252(eerste), "1,2,3,4,5,6,7,", true, terug));
    EXPECT_EQ(tlm::NaarCp1252(tlm::VoegRegelsSamen(AfmeldlijstRegels(terug, pad, true))), eerste);
}

TEST(AfmeldlijstBestand, NormaleModus) {
    Afmeldlijst l;
    ASSERT_TRUE(LeesAfmeldlijstTekst(tlm::VanCp1252(kLijst), "2,4,", false, l));
    EXPECT_EQ(l.AfmeldLabelTabel.value(2), "Piet Smit #1#Gr01- #2#100002");
    EXPECT_TRUE(l.lstB.isEmpty());  // "2,4," touches no other section
    EXPECT_EQ(l.KleurVolgordeLijnen, "123456");
    const QStringList uit = AfmeldlijstRegels(l, "x", false);
    EXPECT_EQ(uit[1], "---RE---,3,7,x,");
    EXPECT_EQ(uit[2], "A1,,lbl3,+,lbl2,,1,");  // auxiliary columns go out empty
    EXPECT_TRUE(uit.contains("---lstHulp---,1,-1,"));
}

// The counts of a list are bounded by what a board holds: a count beyond it (one number
// changed in a mailed list) is a read error naming the line, and nothing is reserved for it.
TEST(AfmeldlijstBestand, AantallenBegrensd) {
    struct Geval {
        const char* naam;
        QByteArray vervang, door;
        const char* secties;
        bool adres;
        const char* fout;  // null: read
    };
    const Geval gevallen[] = {
        {"regels", "---RE---,3,7,", "---RE---,99999999,7,", "2,4,", false, "regel 2: het aantal regels 99999999 is meer dan 2000"},
        {"2000 regels", "---RE---,3,7,", "---RE---,2000,7,", "2,4,", false, nullptr},
        {"kolommen", "---RE---,3,7,", "---RE---,3,99999999,", "2,4,", false, "regel 2: het aantal kolommen 99999999 is meer dan 7"},
        {"namen", "---lstHulp---,1,1,", "---lstHulp---,1,99999999,", "2,4,", false, "regel 9: het aantal namen 100000000 is meer dan 200000"},
        {"lijnen", "---SpLijn---,1,1,", "---SpLijn---,1,99999999,", "1,2,3,4,5,6,7,", true, "regel 12: het aantal lijnen 99999999 is meer dan 26"},
        {"groepen", "---LBdim---,1,3,", "---LBdim---,99999999,3,", "1,2,3,4,5,6,7,", true, "regel 14: het aantal ledengroepen 99999999 is meer dan 999"},
        {"groepkolommen", "---LBdim---,1,3,", "---LBdim---,1,99999999,", "1,2,3,4,5,6,7,", true, "regel 14: het aantal kolommen 99999999 is meer dan 3"},
        {"rij buiten het bord", "A2,,lbl1,+,-Bos,:Afwezig,2,", "A2,,lbl1,+,-Bos,:Afwezig,9,", "2,4,", false, "regel 3: regelnummer 9 ligt buiten het bord"},
    };
    for (const Geval& g : gevallen) {
        QByteArray inhoud = kLijst;
        ASSERT_TRUE(inhoud.contains(g.vervang)) << g.naam;
        inhoud.replace(g.vervang, g.door);
        Afmeldlijst l;
        QString fout;
        const bool gelezen = LeesAfmeldlijstTekst(tlm::VanCp1252(inhoud), g.secties, g.adres, l, &fout);
        EXPECT_EQ(gelezen, g.fout == nullptr) << g.naam;
        if (g.fout) {
            EXPECT_TRUE(fout.startsWith(QString::fromLatin1(g.fout))) << g.naam << ": " << fout.toStdString();
            EXPECT_EQ(l.RE.bovenRij(), 0) << g.naam;
        }
    }
    EXPECT_EQ(AfmeldlijstLeesfout("/x/Kerst 2026.TLMafm", "regel 2: iets").toStdString(),
              "Fout bij het lezen van HV-afmeldlijst!\r\n\r\n'/x/Kerst 2026.TLMafm', regel 2: iets");
}

TEST(AfmeldlijstBestand, NamenEnFouten) {
    EXPECT_EQ(AfmeldlijstBestandsnaam("Kerst 2013"), "Kerst 2013.TLMafm");
    EXPECT_EQ(AfmeldlijstBestandsnaam("LesTLMafm"), "LesTLMafm");
    EXPECT_EQ(AfmeldlijstBestandsnaam("Les.tlmafm"), "Les.tlmafm.TLMafm");
    EXPECT_EQ(AfmeldlijstBestandsnaam("a/b"), "");
    struct Geval {
        const char* naam;
        QByteArray vervang, door;
        const char* secties;
        bool goed;
    };
    const Geval gevallen[] = {
        {"geen Einde: 2,4 gaat", "---Einde---,\r\n", "", "2,4,", true},
        {"geen Einde: 7 niet", "---Einde---,\r\n", "", "2,4,7,", false},
        {"korte rijregel", ",,,,,,3,", ",,3,", "2,", false},
        {"rij buiten de maat", ",,,,,,3,", ",,,,,,9,", "2,", false},
        {"label geen getal", "2,00 #1#Gr01-#a$Smit", "x,00 #1#Gr01-#a$Smit", "4,", false},
        {"sectie 8", "", "", "8,", false},
    };
    for (const auto& g : gevallen) {
        QByteArray b = kLijst;
        if (!g.vervang.isEmpty()) b.replace(g.vervang, g.door);
        Afmeldlijst l;
        EXPECT_EQ(LeesAfmeldlijstTekst(tlm::VanCp1252(b), g.secties, false, l), g.goed) << g.naam;
        if (!g.goed) EXPECT_LE(l.RE.bovenRij(), 0) << g.naam;
    }
}

TEST(AfmeldlijstBestand, LijstMetBondsnummers) {
    const struct {
        QStringList hulp;
        bool bond;
    } gevallen[] = {
        {{"01 #1#Gr01-#a$Smit#n#Jan Smit #1#Gr01- #2#12345"}, true},
        {{"01 #1#Gr01-#a$Smit#n#Jan Smit #1#Gr01- #2#100001"}, false},
        {{}, false},
        // A first entry without "#2#" or without a number after it does not decide: the first
        // one that has one does.
        {{"01 #1#Gr01-#a$Leeg", "01 #1#Gr01- #2#x", "02 #1#Gr02- #2#4711"}, true},
        {{"01 #1#Gr01-#a$Leeg", "02 #1#Gr02- #2#100002"}, false},
        {{"01 #1#Gr01-#a$Leeg"}, false},
    };
    for (const auto& g : gevallen) EXPECT_EQ(LijstMetBondsnummers(g.hulp), g.bond) << g.hulp.join('|').toStdString();
}

}  // namespace AfmeldlijstBestand_test
