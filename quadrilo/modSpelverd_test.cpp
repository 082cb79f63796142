#include "BwsBestand.h"
#include "Melding.h"
#include "Tekst.h"
#include "Bestanden.h"
#include "diaKiesActVT.h"
#include "modAlgemeen.h"
#include "modSpelverd.h"

#include "Bestandskenmerk.h"
#include "Toetsbestanden.h"
#include "ZitdataBestand.h"

#include <QComboBox>
#include <QMap>
#include <QSet>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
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

// A deal file of boards 1 .. `spellen`, each the same deal of 52 cards: north's spades
// "AHVB1098", east's spades "-".
QByteArray SpelverdelingInhoud(int spellen) {
    QByteArray b;
    for (int s = 1; s <= spellen; ++s) {
        tlm::WriteRegel w;
        w.tekst(QString::number(s)).tekst("N / Niem").tekst("N").tekst("AHVB1098").tekst("32").tekst("32").tekst("32");
        w.tekst("O").tekst("-").tekst("AHVB").tekst("AHVB").tekst("AHVB10");
        w.tekst("Z").tekst("765").tekst("10987").tekst("10987").tekst("98");
        w.tekst("W").tekst("432").tekst("654").tekst("654").tekst("7654");
        b += w.regel().toLatin1() + "\r\n";
    }
    return b;
}

void Spelverdeling(const QString& pad, int spellen) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SpelverdelingInhoud(spellen));
}

struct Opstelling {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    QString doel;
    // The session "Viertallen 3": lines A, B and C playing 3, 2 and 1 boards, as its
    // Zitdata.txt says; the team database holds one hand of line B.
    Opstelling() {
        st.ProgrammaMap = map.path();
        st.LokaleAppdataMap = map.filePath("profiel/Appdata/Local");
        st.ZittingenMap = map.filePath("Zittingen");
        st.ActueleZitting = "Viertallen 3";
        QDir().mkpath(modSpelverd::BronMap(st));
        QDir().mkpath(modAlgemeen::BWSDataMap(st));
        tlm::TekstTabel t;
        t.maak(3, 15);
        for (int l = 1; l <= 3; ++l) {
            t(l, 1) = QString::number(l), t(l, 2) = QChar(64 + l), t(l, 3) = "4";
            t(l, 5) = QString::number(4 - l), t(l, 6) = "1";
        }
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(modSpelverd::ZitdataPad(st), tlm::ZitdataRegels("Viertallen 3", "10-12-2026", t)));
        doel = QDir(modAlgemeen::BWSDataMap(st)).filePath("viertallen ronde 2.bws");
        EXPECT_TRUE(platform::MaakSqliteBestand(doel, HandRecordKop() + "2|7|AK|||||||||||||||\n"));
    }
    QString spv(const QString& naam) { return QDir(modSpelverd::BronMap(st)).filePath(naam); }
};

// Lines A and C have deal files: their sections are replaced, and line B keeps the hand the
// team database has of it; the report names each line with its boards.
TEST(modSpelverd, LijnenAEnCVervangenHunSecties) {
    Opstelling o;
    ASSERT_TRUE(platform::MaakSqliteBestand(o.doel, HandRecordKop() + "1|5|QQ|||||||||||||||\n2|7|AK|||||||||||||||\n3|9|JJ|||||||||||||||\n"));
    Spelverdeling(o.spv("SPVD-A.txt"), 3);
    Spelverdeling(o.spv("spvd-c.TXT"), 1);   // name in any case
    modSpelverd::SpelverdNaarBWS(o.st, o.doel);
    EXPECT_EQ(o.st.LijstenStatus, 0);
    EXPECT_EQ(HandRecord(o.doel), QStringList({"2/7/AK/", "1/1/AKQJT98/", "1/2/AKQJT98/", "1/3/AKQJT98/", "3/1/AKQJT98/"}));
    ASSERT_EQ(o.meldingen.teksten().size(), 1);
    EXPECT_EQ(o.meldingen.teksten()[0],
              "Klaar.\r\n\r\nDe spelverdelingen uit 'Viertallen 3' (lijn A: 3 spellen, lijn C: 1 spel) zijn naar het "
              "BWS-bestand overgebracht.");
    EXPECT_EQ(o.meldingen.getoond[0].soort, tlm::MeldingSoort::Informatie);
}

QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ontbreekt)");
}

// Line A's deal file through the dialog: only the whole file changes the team database; every
// other one leaves it byte for byte (and the deal files as they were), with one message that
// names the line, the file and the line of the file or both counts.
TEST(modSpelverd, AlleenEenHeelSpelverdelingsbestandGaatOver) {
    const QByteArray drie = SpelverdelingInhoud(3), twee = SpelverdelingInhoud(2), eerste = SpelverdelingInhoud(1);
    const QByteArray tweede = twee.mid(eerste.size()), derde = drie.mid(twee.size());
    struct Geval {
        const char* naam;
        QByteArray inhoud;     // line A's file (the line plays boards 1 to 3)
        const char* reden;     // what the message says after the file's name; null: taken
    };
    const Geval gevallen[] = {
        {"heel", drie, nullptr},
        {"afgebroken bij een recordgrens", twee, "' heeft 2 spellen; de lijn speelt er 3"},
        {"afgebroken in een record", twee + derde.left(43), "', regel 3: het record is afgebroken"},
        {"te kort", twee + "\"3\",\"N / Niem\",\"N\",\"AH\"\r\n", "', regel 3: 4 velden in plaats van 22"},
        {"een spel twee keer", twee + eerste, "', regel 3: spel 1 komt twee keer voor (ook op regel 1)"},
        {"een gat", eerste + derde + derde, "', regel 2: spel 2 ontbreekt: na spel 1 komt spel 3"},
        {"een spel te veel", drie + QByteArray(derde).replace("\"3\"", "\"4\""), "' heeft 4 spellen; de lijn speelt er 3"},
        {"een onmogelijke kaart", QByteArray(eerste).replace("\"AHVB1098\"", "\"AHVB10X8\"") + tweede + derde,
         "', regel 1: spel 1 is geen geldige spelverdeling: onbekende kaart 'X' in de hand van Noord"},
        {"geen spelnummer", QByteArray(eerste).replace("\"1\"", "\"een\"") + tweede + derde,
         "', regel 1: spelnummer 'een' is geen spelnummer"},
        {"leeg", "", ""},
        {"alleen witregels", "\r\n\r\n", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opstelling o;
        const QString a = o.spv("SPVD-A.txt");
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
        f.close();
        Spelverdeling(o.spv("SPVD-C.txt"), 1);
        const QByteArray bws = Inhoud(o.doel), c = Inhoud(o.spv("SPVD-C.txt"));
        diaKiesActVT d(o.st);
        d.Combo1->setCurrentIndex(d.Combo1->findText("viertallen ronde 2.bws"));
        d.cmdOverbrengen_Click();
        // The question, then one message.
        ASSERT_EQ(o.meldingen.teksten().size(), 2) << o.meldingen.teksten().join('|').toStdString();
        const QString melding = o.meldingen.teksten()[1];
        if (!g.reden) {
            EXPECT_EQ(o.st.LijstenStatus, 0);
            EXPECT_EQ(HandRecord(o.doel), QStringList({"2/7/AK/", "1/1/AKQJT98/", "1/2/AKQJT98/", "1/3/AKQJT98/", "3/1/AKQJT98/"}));
            EXPECT_TRUE(melding.startsWith("Klaar.")) << melding.toStdString();
            continue;
        }
        EXPECT_EQ(o.st.LijstenStatus, 1);
        EXPECT_EQ(Inhoud(o.doel), bws);
        EXPECT_EQ(Inhoud(a), g.inhoud);
        EXPECT_EQ(Inhoud(o.spv("SPVD-C.txt")), c);
        const QString verwacht = *g.reden ? "Fout bij het lezen van de spelverdelingen, lijn A: '" + a + g.reden
                                          : "Fout bij het lezen van de spelverdelingen, lijn A: er zitten geen spellenverdelingen in '" + a + "'";
        EXPECT_EQ(melding.toStdString(),
                  (verwacht + ".\r\n\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd.").toStdString());
        EXPECT_EQ(o.meldingen.getoond[1].soort, tlm::MeldingSoort::Waarschuwing);
    }
}

// Every failure leaves HandRecord as it was and is said in one message.
TEST(modSpelverd, FoutLaatHandRecordStaan) {
    for (const char* naam : {"onleesbaar", "schrijffout", "access", "ontbreekt", "geen zitdata", "leeg"}) {
        SCOPED_TRACE(naam);
        const QByteArray g(naam);
        Opstelling o;
        QString doel = o.doel;
        if (g != "leeg") Spelverdeling(o.spv("SPVD-A.txt"), 3);
        if (g == "onleesbaar") {
            QFile::link(o.spv("weg.txt"), o.spv("SPVD-B.txt"));   // line B's file cannot be read
        } else if (g == "schrijffout") {
            QFile::remove(doel);
            ASSERT_TRUE(platform::MaakSqliteBestand(doel, "[Andere] x\n1\n"));
        } else if (g == "access") {
            doel = QDir(modAlgemeen::BWSDataMap(o.st)).filePath("vjet.bws");
            QFile f(doel);
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray("\0\1\0\0Standard Jet DB", 19) + QByteArray(200, '\0'));
        } else if (g == "ontbreekt") {
            doel = QDir(modAlgemeen::BWSDataMap(o.st)).filePath("vweg.bws");
        } else if (g == "geen zitdata") {
            QFile::remove(modSpelverd::ZitdataPad(o.st));
        }
        const QByteArray voor = Inhoud(doel);
        modSpelverd::SpelverdNaarBWS(o.st, doel);
        EXPECT_EQ(o.st.LijstenStatus, g == "leeg" ? 0 : 1);
        EXPECT_EQ(Inhoud(doel), voor);
        ASSERT_EQ(o.meldingen.teksten().size(), 1);
        const QString tekst = o.meldingen.teksten()[0];
        const QString ongewijzigd = "\r\n\r\nDe spelverdelingen in het BWS-bestand zijn niet veranderd.";
        if (g == "leeg")
            EXPECT_EQ(tekst, "Er zijn in deze zitting geen spelverdelingen voorhanden.");
        else if (g == "access")
            EXPECT_TRUE(tekst.contains("alleen worden gelezen")) << tekst.toStdString();
        else if (g == "ontbreekt")
            EXPECT_EQ(tekst, "Het BWS-bestand '" + QDir::toNativeSeparators(doel) + "' is niet gevonden.");
        else if (g == "onleesbaar")
            EXPECT_EQ(tekst, "Fout bij het lezen van de spelverdelingen, lijn B: '" + o.spv("SPVD-B.txt") + "' kan niet worden gelezen." +
                                 ongewijzigd);
        else if (g == "geen zitdata")
            EXPECT_EQ(tekst, "Fout bij het lezen van de spelverdelingen, de lijnen van de zitting zijn niet bekend, '" +
                                 modSpelverd::ZitdataPad(o.st) + "' kan niet worden gelezen." + ongewijzigd);
        else
            EXPECT_EQ(tekst.toStdString(), ("De spelverdelingen kunnen niet in het BWS-bestand '" + QDir::toNativeSeparators(doel) +
                                            "' worden geschreven: het bestand heeft geen tabel HandRecord." + ongewijzigd)
                                               .toStdString());
        if (g != "leeg") EXPECT_EQ(o.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    }
}

// A team database that cannot be written (protected, as a file of the federation program
// can be): the message names the file and says why in Dutch, and the hands stay.
TEST(modSpelverd, EenBeveiligdBestandWordtGenoemd) {
    Opstelling o;
    Spelverdeling(o.spv("SPVD-A.txt"), 3);
    const QByteArray voor = Inhoud(o.doel);
    tlm::toets::Onveranderbaar vast(o.doel);
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    modSpelverd::SpelverdNaarBWS(o.st, o.doel);
    EXPECT_EQ(o.st.LijstenStatus, 1);
    ASSERT_EQ(o.meldingen.teksten().size(), 1);
    const QString tekst = o.meldingen.teksten()[0];
    EXPECT_EQ(tekst.toStdString(), ("De spelverdelingen kunnen niet in het BWS-bestand '" + QDir::toNativeSeparators(o.doel) +
                                    "' worden geschreven: het bestand kan alleen worden gelezen (het is beveiligd of staat "
                                    "op een schijf waarop niet geschreven kan worden).\r\n\r\nDe spelverdelingen in het "
                                    "BWS-bestand zijn niet veranderd.")
                                       .toStdString());
    EXPECT_EQ(Inhoud(o.doel), voor);
}

// A team database copied from a CD (the read-only mark, which the database routines would
// pass by for the administrator), chosen in the transfer dialog: no question, one message
// naming the file, the mark and the way forward, and the hands stay; its folder with the mark
// says the same.
TEST(modSpelverd, EenBestandMetHetKenmerkAlleenLezenWordtNietGeschreven) {
    for (const bool map : {false, true}) {
        SCOPED_TRACE(map ? "de map" : "het bestand");
        Opstelling o;
        Spelverdeling(o.spv("SPVD-A.txt"), 3);
        const QByteArray voor = Inhoud(o.doel);
        const QString gemarkeerd = map ? QFileInfo(o.doel).absolutePath() : o.doel;
        ASSERT_TRUE(platform::ZetAlleenLezen(gemarkeerd, true));
        diaKiesActVT d(o.st);
        d.Combo1->setCurrentIndex(d.Combo1->findText("viertallen ronde 2.bws"));
        ASSERT_GE(d.Combo1->currentIndex(), 0);
        d.cmdOverbrengen_Click();
        EXPECT_EQ(o.st.LijstenStatus, 1);
        ASSERT_EQ(o.meldingen.teksten().size(), 1) << o.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(o.meldingen.teksten()[0].toStdString(),
                  ("De spelverdelingen kunnen niet in het BWS-bestand '" + QDir::toNativeSeparators(o.doel) +
                   "' worden geschreven: " +
                   (map ? "de map '" + QDir::toNativeSeparators(gemarkeerd) + "' heeft het kenmerk Alleen-lezen"
                        : QString("het bestand heeft het kenmerk Alleen-lezen")) +
                   " (zoals na kopiëren van een cd of een beveiligde stick); haal dat kenmerk weg (Verkenner, Eigenschappen "
                   "van het bestand) en breng ze dan opnieuw over.\r\n\r\nDe spelverdelingen in het BWS-bestand zijn "
                   "niet veranderd.")
                      .toStdString());
        EXPECT_EQ(Inhoud(o.doel), voor);
        ASSERT_TRUE(platform::ZetAlleenLezen(gemarkeerd, false));
    }
}

TEST(modSpelverd, LijnenInHetVerslag) {
    const QStringList spel{"1"};
    EXPECT_EQ(modSpelverd::LijnenTekst({{2, {spel}}}), "lijn B: 1 spel");
    EXPECT_EQ(modSpelverd::LijnenTekst({{1, std::vector<QStringList>(24, spel)}, {3, std::vector<QStringList>(12, spel)},
                                         {26, {spel, spel}}}),
              "lijn A: 24 spellen, lijn C: 12 spellen, lijn Z: 2 spellen");
}

TEST(diaKiesActVT, LijstEnWeigeringen) {
    Opstelling o;
    const QString map = modAlgemeen::BWSDataMap(o.st);
    for (const char* n : {"Viertallen.bws", "bws-oud.bws", "vb.BWS", "v-notitie.txt"}) QFile(QDir(map).filePath(n)).open(QIODevice::WriteOnly);
    Spelverdeling(o.spv("SPVD-A.txt"), 3);
    {
        diaKiesActVT d(o.st);
        QStringList namen;
        for (int i = 0; i < d.Combo1->count(); ++i) namen << d.Combo1->itemText(i);
        EXPECT_EQ(namen, QStringList({"vb.BWS", "viertallen ronde 2.bws"}));
        EXPECT_TRUE(d.cmdOverbrengen->isEnabled());
        d.Combo1->setCurrentIndex(1);
        // Cancel changes nothing, and neither does Enter: the question's default is "Annuleren".
        o.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
        d.cmdOverbrengen_Click();
        EXPECT_EQ(HandRecord(o.doel), QStringList({"2/7/AK/"}));
        o.meldingen.alsEnter = true;
        d.cmdOverbrengen_Click();
        EXPECT_EQ(o.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
        EXPECT_EQ(HandRecord(o.doel), QStringList({"2/7/AK/"}));
        o.meldingen.alsEnter = false;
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
        EXPECT_EQ(HandRecord(o.doel), QStringList({"2/7/AK/", "1/1/AKQJT98/", "1/2/AKQJT98/", "1/3/AKQJT98/"}));
    }
    // no folder: the warning, an empty list, the button off
    o.st.LokaleAppdataMap = o.map.filePath("elders");
    o.meldingen.getoond.clear();
    diaKiesActVT leeg(o.st);
    EXPECT_EQ(leeg.Combo1->count(), 0);
    EXPECT_FALSE(leeg.cmdOverbrengen->isEnabled());
    EXPECT_EQ(o.meldingen.teksten(),
              QStringList({"Fout bij het lezen van map '" + QDir::toNativeSeparators(modAlgemeen::BWSDataMap(o.st)) + "'."}));
    // The folder as it is on this machine.
    EXPECT_EQ(leeg.Label1->text(), "(in map: " + QDir::toNativeSeparators(modAlgemeen::BWSDataMap(o.st)) + ")");
}

// The demo's team evening agrees with itself: the federation program's guide cards and the
// results in its team database, the main program's line table of "Demo viertallen" and its
// deal files give the same lines, each with the same boards.
TEST(modSpelverd, DemoViertallenStemtOvereen) {
    const QString club = QStringLiteral(TLM_BRONMAP "/demo/club/");
    using Spellen = QMap<QString, QList<int>>;   // line letter -> its boards, ascending
    const auto reeks = [](int van, int tot) {
        QList<int> r;
        for (int b = van; b <= tot; ++b) r << b;
        return r;
    };
    // Guide cards: per pair a heading "A1;..." and its rounds, boards in the column "Spellen".
    Spellen gidsbriefjes;
    {
        QFile f(club + "Documenten/NBB-Rekenprogramma/Export/Viertallen ronde 2.csv");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString lijn;
        QSet<QPair<QString, int>> gezien;
        for (const QString& regel : QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split("\r\n")) {
            const QStringList v = regel.split(u';');
            if (v.size() < 7) continue;
            if (!v[0].isEmpty() && v[0][0].isLetter() && v[0] != "Ronde") lijn = v[0].left(1);
            const QStringList ab = v[6].split(u'-');
            if (ab.size() != 2 || lijn.isEmpty()) continue;
            for (int b = ab[0].toInt(); b <= ab[1].toInt(); ++b)
                if (!gezien.contains({lijn, b})) gezien.insert({lijn, b}), gidsbriefjes[lijn] << b;
        }
        for (auto& b : gidsbriefjes) std::sort(b.begin(), b.end());
    }
    // The results in the team database of the evening, by section.
    Spellen uitslagen;
    {
        const auto db = platform::OpenBwsBestand(club + "Profiel/Appdata/Local/NBB-Rekenprogramma-4/BWSData/"
                                                        "vDemo Viertallen - Competitieronde 2 - Zitting 3.bws");
        ASSERT_NE(db, nullptr);
        const auto rd = db->leesTabel("ReceivedData");
        ASSERT_TRUE(rd.has_value());
        for (size_t i = 0; i < rd->rijen.size(); ++i) {
            const QString lijn(QChar(u'A' + rd->waarde(i, "Section").toInt() - 1));
            const int b = rd->waarde(i, "Board").toInt();
            if (!uitslagen[lijn].contains(b)) uitslagen[lijn] << b;
        }
        for (auto& b : uitslagen) std::sort(b.begin(), b.end());
    }
    // The main program's session: its line table and its deal files read whole against it.
    const QString sessie = club + "Zittingen/Demo viertallen/";
    Spellen lijntabel, spelverdelingen;
    {
        QFile f(sessie + "Zitdata.txt");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto t = tlm::LeesLijnTabel(QString::fromLatin1(f.readAll()));
        ASSERT_TRUE(t.ok);
        for (int l = 1; l <= t.tabel.bovenRij(); ++l) {
            const tlm::LijnSpellen s = tlm::SpellenVanLijn(t.tabel, l);
            lijntabel[t.tabel(l, 2)] = reeks(s.eerste, s.eerste + s.aantal - 1);
        }
        QString fout;
        const auto lijnen = tlm::LeesSpelverdMap(sessie + "Spelverd", sessie + "Zitdata.txt", &fout);
        ASSERT_TRUE(lijnen.has_value()) << fout.toStdString();
        for (const tlm::SpelvLijn& l : *lijnen)
            for (const QStringList& r : l.rijen) spelverdelingen[QString(QChar(u'A' + l.sectie - 1))] << r.value(0).toInt();
    }
    EXPECT_EQ(gidsbriefjes.keys(), QStringList({"A", "B"}));
    EXPECT_EQ(gidsbriefjes["A"], reeks(1, 32));
    EXPECT_EQ(uitslagen, gidsbriefjes);
    EXPECT_EQ(lijntabel, gidsbriefjes);
    EXPECT_EQ(spelverdelingen, gidsbriefjes);
}

}  // namespace modspelverd_test
