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
    EXPECT_EQ(tlm::CodeerCp1252(tlm::VoegRegelsSamen(AfmeldlijstRegels(l, "C:\\TLM\\Afmeldlijsten\\Les.TLMafm", true))).bytes().value(), verwacht);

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
    EXPECT_EQ(tlm::CodeerCp1252(tlm::VoegRegelsSamen(AfmeldlijstRegels(terug, pad, true))).bytes().value(), eerste);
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
    // The board section of kLijst, and one of 2000 rows.
    const QByteArray kRE = "---RE---,3,7,C:\\TLM\\Afmeldlijsten\\Les.TLMafm,\r\nA2,,lbl1,+,-Bos,:Afwezig,2,\r\n"
                           "A1,lbl4,lbl3,+,lbl2,,1,\r\n,,,,,,3,\r\n";
    QByteArray tweeduizend = "---RE---,2000,7,Les.TLMafm,\r\n";
    for (int r = 1; r <= 2000; ++r) tweeduizend += "A" + QByteArray::number(r) + ",,lbl1,+,lbl2,," + QByteArray::number(r) + ",\r\n";
    const Geval gevallen[] = {
        {"regels", "---RE---,3,7,", "---RE---,99999999,7,", "2,4,", false, "regel 2: het aantal regels 99999999 is meer dan 2000"},
        {"2000 regels", "---RE---,3,7,", "---RE---,2000,7,", "2,4,", false, "regel 2: er staan 3 regels van het bord waar de kop 2000 noemt"},
        {"2000 regels die er staan", kRE, tweeduizend, "2,4,", false, nullptr},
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

// The demo club's list and what a mail program, a cut-off download or a hand in a text editor
// does to it: the list is read whole or refused with its line, in both modes. The counts are
// the demo list's own: 14 board rows, 2 member groups, 28 names, no line players, groups 0-1.
// Beside them the variants real lists hold, which read as they stand.
TEST(AfmeldlijstBestand, HeelOfGeweigerd) {
    QFile f(QStringLiteral(TLM_BRONMAP "/demo/club/Afmeldlijsten/Demo dinsdag.TLMafm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray demo = f.readAll();
    const QList<QByteArray> regels = demo.split('\n');   // regels[i] is line i + 1, with its CR
    ASSERT_EQ(regels.value(24), "5,00 #1#Gr01-#a$Dekker#n#Karin Dekker                                       #1#Gr01- #2#100011,\r");
    // The file without lines `van` to `tot` (from 1, as sed counts), or with `invoeg` before line `voor`.
    const auto zonder = [&](int van, int tot) {
        QByteArray b;
        for (int i = 0; i < regels.size(); ++i)
            if (i + 1 < van || i + 1 > tot) b += regels[i] + (i + 1 < regels.size() ? "\n" : "");
        return b;
    };
    const auto met = [&](int voor, const QByteArray& invoeg) {
        QByteArray b;
        for (int i = 0; i < regels.size(); ++i) b += (i + 1 == voor ? invoeg : QByteArray()) + regels[i] + (i + 1 < regels.size() ? "\n" : "");
        return b;
    };
    // The file cut off in the middle of line `regel`.
    const auto afgebroken = [&](int regel) {
        qsizetype p = 0;
        for (int i = 1; i < regel; ++i) p = demo.indexOf('\n', p) + 1;
        return demo.left(p + regels[regel - 1].size() / 2);
    };
    QByteArray lf = demo;
    lf.replace("\r\n", "\n");
    QByteArray namen = demo;   // hyphens, "van der", accents and an empty slot on the board
    namen.replace("#n#Piet Bakker     ", "#n#Anne-Marie van der Wit-Bakker").replace("A8,,lbl6,+,lbl1,,8,", "A8,,lbl6,+,,,8,");
    namen.replace("#a$Bakker#n#", "#a$Wit-Bakker#n#");
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        const char* fout;   // the start of the reason; null: read whole
    };
    const Geval gevallen[] = {
        {"heel", demo, nullptr},
        {"LF als regeleinde", lf, nullptr},
        {"streepjes, van der, accenten en een lege plaats", namen, nullptr},
        {"lege regel tussen de namen", met(31, "\r\n"), nullptr},
        {"lege regels tussen de bordregels en achteraan", met(9, "\r\n  \r\n") + "\r\n\r\n", nullptr},
        {"drie namen weg (sed 25,27d)", zonder(25, 27), "regel 25: naamnummer 8 staat waar nummer 5 hoort"},
        {"laatste naam weg", zonder(48, 48), "regel 20: er staan 27 namen waar de kop 28 noemt"},
        {"bordregel weg", zonder(8, 8), "regel 2: er staan 13 regels van het bord waar de kop 14 noemt"},
        {"eerste ledengroep weg", zonder(18, 18), "regel 18: ledengroep nummer 1 staat waar nummer 0 hoort"},
        {"groepregel weg", zonder(52, 52), "regel 50: er staan 1 ledengroepen waar de kop 2 noemt"},
        {"kleurvolgorden weg", zonder(54, 54), "regel 53: de kleurvolgorden ontbreken"},
        {"afgebroken in een bordregel", afgebroken(10), "---lstB--- ontbreekt"},
        {"afgebroken in een naam", afgebroken(30), "---SpLijn--- ontbreekt"},
        {"afgebroken in de kleurvolgorden", afgebroken(54), "---Einde--- ontbreekt"},
    };
    for (const Geval& g : gevallen) {
        for (const bool adres : {true, false}) {
            SCOPED_TRACE(std::string(g.naam) + (adres ? " (afmeldadres)" : " (normaal)"));
            Afmeldlijst l;
            QString fout;
            const bool gelezen = LeesAfmeldlijstTekst(tlm::VanBestandBytes(g.inhoud), "1,2,3,4,5,6,7,", adres, l, &fout);
            ASSERT_EQ(gelezen, g.fout == nullptr) << fout.toStdString();
            if (!gelezen) {
                EXPECT_TRUE(fout.startsWith(QString::fromLatin1(g.fout))) << fout.toStdString();
                EXPECT_EQ(l.RE.bovenRij(), 0);
                continue;
            }
            EXPECT_EQ(l.RE.bovenRij(), 14);
            EXPECT_EQ(l.RE(8, 1), "A8");
            EXPECT_EQ(l.RE(14, 5), "lbl19");
            EXPECT_EQ(l.lstB, QStringList({"Gr01-", "Gr02-"}));
            EXPECT_EQ(l.LBdim.bovenRij(), 1);
            EXPECT_EQ(l.LBdim(1, 2), "12");
            EXPECT_EQ(l.KleurVolgordeGroepen, "123456789");
            if (adres) {
                ASSERT_EQ(l.lstHulp.size(), 28);
                EXPECT_TRUE(l.lstHulp[17].contains("#n#Ren\u00e9e Dubois")) << l.lstHulp[17].toStdString();
                EXPECT_TRUE(l.lstHulp[27].endsWith("#2#100018"));
            } else {
                ASSERT_EQ(l.AfmeldLabelTabel.size(), 29);
                EXPECT_TRUE(l.AfmeldLabelTabel[15].startsWith("Bart de Vries ")) << l.AfmeldLabelTabel[15].toStdString();
            }
        }
    }
    // Only the sections asked for are needed whole: a list cut off behind its names still gives
    // the board and the names.
    Afmeldlijst l;
    EXPECT_TRUE(LeesAfmeldlijstTekst(tlm::VanBestandBytes(afgebroken(54)), "2,4,", false, l));
    EXPECT_EQ(l.RE.bovenRij(), 14);
    EXPECT_EQ(l.AfmeldLabelTabel.size(), 29);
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
