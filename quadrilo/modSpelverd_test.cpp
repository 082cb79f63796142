#include "BwsBestand.h"
#include "Melding.h"
#include "Tekst.h"
#include "Bestanden.h"
#include "diaKiesActVT.h"
#include "modAlgemeen.h"
#include "modSpelverd.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace modspelverd_test {

using namespace quadrilo;

QString HandRecordKop() {
    return "[HandRecord] Section|Board|NorthSpades|NorthHearts|NorthDiamonds|NorthClubs|EastSpades|EastHearts|"
           "EastDiamonds|EastClubs|SouthSpades|SouthHearts|SouthDiamonds|SouthClubs|WestSpades|WestHearts|"
           "WestDiamonds|WestClubs\n";
}

// Rows of HandRecord as "section/board/NorthSpades/EastSpades".
QStringList HandRecord(const QString& pad) {
    QStringList uit;
    const auto db = platform::OpenBwsBestand(pad);
    if (!db) return {"kan niet open"};
    const auto t = db->leesTabel("HandRecord");
    if (!t) return {"geen tabel"};
    for (size_t i = 0; i < t->rijen.size(); ++i)
        uit << t->waarde(i, "Section") + u'/' + t->waarde(i, "Board") + u'/' + t->waarde(i, "NorthSpades") + u'/' +
                   t->waarde(i, "EastSpades");
    return uit;
}

void Spelverdeling(const QString& pad, int spellen) {
    QStringList r;
    for (int b = 1; b <= spellen; ++b) {
        tlm::WriteRegel w;
        w.tekst(QString::number(b)).tekst("N / Niem").tekst("N").tekst("AHVB1098").tekst("H2").tekst("R3").tekst("K4");
        w.tekst("O").tekst("-").tekst("H3").tekst("R4").tekst("K5");
        w.tekst("Z").tekst("7").tekst("H4").tekst("R5").tekst("K6");
        w.tekst("W").tekst("6").tekst("H5").tekst("R6").tekst("K7");
        r << w.regel();
    }
    tlm::SchrijfRegelsAtomair(pad, r);
}

struct Opstelling {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    QString doel;
    Opstelling() {
        st.ProgrammaMap = map.path();
        st.ProfielMap = map.filePath("profiel");
        st.ZittingenMap = map.filePath("Zittingen");
        st.ActueleZitting = "Viertallen 3";
        QDir().mkpath(modSpelverd::BronMap(st));
        QDir().mkpath(modAlgemeen::BWSDataMap(st));
        doel = QDir(modAlgemeen::BWSDataMap(st)).filePath("viertallen ronde 2.bws");
        platform::MaakSqliteBestand(doel, HandRecordKop() + "2|7|AK|||||||||||||||\n");
    }
    QString spv(const QString& naam) { return QDir(modSpelverd::BronMap(st)).filePath(naam); }
};

TEST(modSpelverd, LijnenAEnCVervangenAlles) {
    Opstelling o;
    Spelverdeling(o.spv("SPVD-A.txt"), 2);
    Spelverdeling(o.spv("spvd-c.TXT"), 1);   // name in any case
    modSpelverd::SpelverdNaarBWS(o.st, o.doel);
    EXPECT_EQ(o.st.LijstenStatus, 0);
    EXPECT_EQ(HandRecord(o.doel), QStringList({"1/1/AKQJT98/", "1/2/AKQJT98/", "3/1/AKQJT98/"}));
    ASSERT_EQ(o.meldingen.teksten().size(), 1);
    EXPECT_EQ(o.meldingen.teksten()[0],
              "Klaar.\r\n\r\nDe spelverdelingen uit 'Viertallen 3' (2 lijnen: A, C) zijn naar het BWS-bestand overgebracht.");
}

QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ontbreekt)");
}

// A deal file the reader refuses: nothing reaches the team database, which stays as it was
// byte for byte, and the message names the file and the line; the deal files stay as well.
TEST(modSpelverd, BeschadigdSpelverdelingsbestand) {
    const QByteArray goed = "\"1\",\"N / Niem\",\"N\",\"AHVB1098\",\"H2\",\"R3\",\"K4\",\"O\",\"-\",\"H3\",\"R4\","
                            "\"K5\",\"Z\",\"7\",\"H4\",\"R5\",\"K6\",\"W\",\"6\",\"H5\",\"R6\",\"K7\"\r\n";
    struct Geval {
        const char* naam;
        QByteArray inhoud;     // line C's file
        const char* reden;     // what the message says after the file name
    };
    const Geval gevallen[] = {
        {"afgebroken", goed + goed.left(43), "', regel 2: het record is afgebroken"},
        {"te kort", goed + "\"2\",\"N / Niem\",\"N\",\"AH\"\r\n", "', regel 2: 4 velden in plaats van 22"},
        {"geen spelnummer", QByteArray(goed).replace("\"1\"", "\"een\""), "', regel 1: spelnummer 'een' is geen spelnummer"},
        {"leeg", "", ""},
        {"alleen witregels", "\r\n\r\n", ""},
    };
    for (const Geval& g : gevallen) {
        Opstelling o;
        Spelverdeling(o.spv("SPVD-A.txt"), 2);
        const QString c = o.spv("SPVD-C.txt");
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
        f.close();
        const QByteArray bws = Inhoud(o.doel), a = Inhoud(o.spv("SPVD-A.txt"));
        diaKiesActVT d(o.st);
        d.Combo1->setCurrentIndex(d.Combo1->findText("viertallen ronde 2.bws"));
        d.cmdOverbrengen_Click();
        EXPECT_EQ(o.st.LijstenStatus, 1) << g.naam;
        EXPECT_EQ(Inhoud(o.doel), bws) << g.naam;
        EXPECT_EQ(HandRecord(o.doel), QStringList({"2/7/AK/"})) << g.naam;
        EXPECT_EQ(Inhoud(c), g.inhoud) << g.naam;
        EXPECT_EQ(Inhoud(o.spv("SPVD-A.txt")), a) << g.naam;
        // The question, the read error, the dialog's own warning; no report of success.
        ASSERT_EQ(o.meldingen.teksten().size(), 3) << g.naam;
        const QString melding = o.meldingen.teksten()[1];
        const QString verwacht = *g.reden ? "Fout bij het lezen van de spelverdelingen, lijn C: '" + c + g.reden
                                          : "Fout bij het lezen van de spelverdelingen, lijn C: er zitten geen spellenverdelingen in '" + c + "'";
        EXPECT_EQ(melding.toStdString(),
                  (verwacht + "\r\n\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd.").toStdString()) << g.naam;
        EXPECT_EQ(o.meldingen.getoond[1].soort, tlm::MeldingSoort::Waarschuwing) << g.naam;
        EXPECT_EQ(o.meldingen.teksten()[2], "Fout bij het overbrengen.") << g.naam;
    }
}

TEST(modSpelverd, FoutLaatHandRecordStaan) {
    struct Geval {
        const char* naam;
        bool geenBestanden;
    };
    for (const Geval g : {Geval{"onleesbaar", false}, Geval{"schrijffout", false}, Geval{"access", false}, Geval{"leeg", true}}) {
        Opstelling o;
        QString doel = o.doel;
        if (QByteArray(g.naam) == "onleesbaar") {
            Spelverdeling(o.spv("SPVD-A.txt"), 2);
            QFile::link(o.spv("weg.txt"), o.spv("SPVD-B.txt"));   // line B's file cannot be read
        } else if (QByteArray(g.naam) == "schrijffout") {
            Spelverdeling(o.spv("SPVD-A.txt"), 2);
            QFile::remove(doel);
            platform::MaakSqliteBestand(doel, "[Andere] x\n1\n");
        } else if (QByteArray(g.naam) == "access") {
            Spelverdeling(o.spv("SPVD-A.txt"), 2);
            doel = QDir(modAlgemeen::BWSDataMap(o.st)).filePath("vjet.bws");
            QFile f(doel);
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray("\0\1\0\0Standard Jet DB", 19) + QByteArray(200, '\0'));
        }
        const QStringList voor = HandRecord(o.doel);
        modSpelverd::SpelverdNaarBWS(o.st, doel);
        EXPECT_EQ(o.st.LijstenStatus, g.geenBestanden ? 0 : 1) << g.naam;
        EXPECT_EQ(HandRecord(o.doel), voor) << g.naam;
        ASSERT_EQ(o.meldingen.teksten().size(), 1) << g.naam;
        const QString tekst = o.meldingen.teksten()[0];
        if (g.geenBestanden)
            EXPECT_EQ(tekst, "Er zijn in deze zitting geen spelverdelingen voorhanden.");
        else if (QByteArray(g.naam) == "access")
            EXPECT_TRUE(tekst.contains("alleen worden gelezen")) << tekst.toStdString();
        else if (QByteArray(g.naam) == "onleesbaar")
            EXPECT_EQ(tekst, "Fout bij het lezen van de spelverdelingen, lijn B: '" + o.spv("SPVD-B.txt") +
                                 "' kan niet worden gelezen\r\n\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd.");
        else
            EXPECT_TRUE(tekst.startsWith("Fout in Vul_HandRecord.")) << g.naam;
    }
}

TEST(modSpelverd, LijnenInHetVerslag) {
    EXPECT_EQ(modSpelverd::LijnenTekst({{2, {}}}), "1 lijn: B");
    EXPECT_EQ(modSpelverd::LijnenTekst({{1, {}}, {3, {}}, {26, {}}}), "3 lijnen: A, C, Z");
}

TEST(diaKiesActVT, LijstEnWeigeringen) {
    Opstelling o;
    const QString map = modAlgemeen::BWSDataMap(o.st);
    for (const char* n : {"Viertallen.bws", "bws-oud.bws", "vb.BWS", "v-notitie.txt"}) QFile(QDir(map).filePath(n)).open(QIODevice::WriteOnly);
    Spelverdeling(o.spv("SPVD-A.txt"), 1);
    {
        diaKiesActVT d(o.st);
        QStringList namen;
        for (int i = 0; i < d.Combo1->count(); ++i) namen << d.Combo1->itemText(i);
        EXPECT_EQ(namen, QStringList({"vb.BWS", "viertallen ronde 2.bws"}));
        EXPECT_TRUE(d.cmdOverbrengen->isEnabled());
        d.Combo1->setCurrentIndex(1);
        // Cancel changes nothing
        o.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
        d.cmdOverbrengen_Click();
        EXPECT_EQ(HandRecord(o.doel), QStringList({"2/7/AK/"}));
        for (const char* zitting : {"BWS-Viertallen", "bWs-x", ""}) {
            o.meldingen.getoond.clear();
            o.st.ActueleZitting = zitting;
            d.cmdOverbrengen_Click();
            ASSERT_EQ(o.meldingen.teksten().size(), 1);
            EXPECT_TRUE(o.meldingen.teksten()[0].startsWith(*zitting ? "U moet vanuit de oorspronkelijke" : "Er is nog geen zitting"));
            EXPECT_EQ(HandRecord(o.doel), QStringList({"2/7/AK/"}));
        }
        o.st.ActueleZitting = "Viertallen 3";
        o.meldingen.getoond.clear();
        d.cmdOverbrengen_Click();
        EXPECT_EQ(HandRecord(o.doel), QStringList({"1/1/AKQJT98/"}));
    }
    // no folder: the warning, an empty list, the button off
    o.st.ProfielMap = o.map.filePath("elders");
    o.meldingen.getoond.clear();
    diaKiesActVT leeg(o.st);
    EXPECT_EQ(leeg.Combo1->count(), 0);
    EXPECT_FALSE(leeg.cmdOverbrengen->isEnabled());
    EXPECT_EQ(o.meldingen.teksten(),
              QStringList({"Fout bij het lezen van map '" + QDir::toNativeSeparators(modAlgemeen::BWSDataMap(o.st)) + "'."}));
    // The folder as it is on this machine.
    EXPECT_EQ(leeg.Label1->text(), "(in map: " + QDir::toNativeSeparators(modAlgemeen::BWSDataMap(o.st)) + ")");
}

}  // namespace modspelverd_test
