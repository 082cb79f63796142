// The windows where a user can lose what the club stored, and what reaches the windows from
// the member file and the federation's files.
#include "../core/TestHulp.h"
#include "Dialogen.h"
#include "Modaal.h"
#include "Overzichttoets.h"
#include "Raster.h"
#include "SchermMeldingen.h"
#include "Toetsbestanden.h"
#include "modSessies.h"
#include "frmBereken.h"
#include "frmMain.h"
#include "frmToonRk.h"
#include "frmUitvoer.h"
#include "modRKacties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace verliesvragen_test {

using namespace ranking;

namespace {

// A club with four members, a ranking session "Winter" whose table holds three of them with
// scores in Zit-6 to Zit-8 (the first five columns the start rankings) and its pair file.
struct Club : test::Omgeving {
    Club() {
        schrijf("TLMspelers/TLMspelers.txt",
                {"HKEY=100004", "1,100001,Gr01-,Anneke,,Brouwer,,,,,,,V,,,,,2100001", "2,100002,Gr01-,Bart,de,Vries,,,,,,,M,,,,,2100002",
                 "3,100003,Gr01-,Carla,,Smit,,,,,,,V,,,,,2100003", "4,100004,Gr01-,Dirk,van,Dam,,,,,,,M,,,,,2100004"});
        sessie(QStringLiteral("Winter"));
        st.SessieNaam = QStringLiteral("Winter");
        st.ParenPerGroep = 1;
        modRKacties::NieuweTabel(st, 200, 65);
        const char* namen[] = {"Anneke Brouwer", "Bart de Vries", "Carla Smit"};
        for (int r = 1; r <= 3; ++r) {
            st.Tabel(r, 1) = QString::number(100000 + r);
            st.Tabel(r, 2) = QString::fromLatin1(namen[r - 1]);
            st.Tabel(r, 5) = QStringLiteral("+1,5");
            for (int z = 1; z <= 8; ++z) st.Tabel(r, 5 + z) = QString::number(40 + z + r);
        }
        st.AantRanks = 5;
        EXPECT_TRUE(modRKacties::BerekenGemiddelden(st, 5));
        EXPECT_TRUE(modRKacties::SchrijfRankDim(st));
        schrijf("Rankings/Winter/Ranking.ini", {"\"COMPL=2\"", "\"CTSP=63,5\"", "\"CTSB=2\"", "\"CTSV=0\"", "\"AANTR=5\"",
                                                "\"LEDENBN=Gr01-\""});
        schrijf("Rankings/Winter/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\"", "\"100003 - 100004\",\"ZITA07\""});
    }
    // Every file of the session, to see that nothing changed.
    QByteArray bestanden() const {
        return bytes("Rankings/Winter/RankDim.txt") + '|' + bytes("Rankings/Winter/RankZitPa.txt") + '|' +
               bytes("Rankings/Winter/Ranking.ini");
    }
};

// The table in memory, cell by cell.
QStringList Tabel(const RankStaat& st) {
    QStringList r;
    for (int i = 1; i <= st.Tabel.R(); ++i)
        for (int c = 1; c <= st.Tabel.C(); ++c)
            if (!st.Tabel(i, c).isEmpty()) r << QStringLiteral("%1,%2=").arg(i).arg(c) + st.Tabel(i, c);
    return r;
}

// The main window of the club shown, with its result window opened.
struct Verwerkvenster {
    frmMain w;
    explicit Verwerkvenster(Club& o) : w(o.st) {
        w.show();
        w.Form_Load();
        w.chkAan->setChecked(false);
        w.cmdVerwerkUitslag->click();
    }
};

// Steps 2 and 3 of a fetched result of Anneke Brouwer - Bart de Vries and Carla Smit with a
// guest, stored in Zit-9: the members' points are stored, the guest's pair is named as not
// stored, and the pair file holds the pair with the guest as no member.
void VerwerkInZit9MetGast(Club& o, frmBereken* b) {
    EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
    ASSERT_TRUE(b->cmdBerekenRP->isEnabled());
    b->cmdBerekenRP->click();
    ASSERT_TRUE(b->cmdVulRankingDim->isEnabled());
    ToonModaal() = [](QDialog& d) {
        auto& dia = static_cast<diaRankzit&>(d);
        dia.cmbOpslagKol->setEditText(QStringLiteral("Zit-9"));
        dia.cmdOpslaan->click();
    };
    b->cmdVulRankingDim->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_EQ(o.meldingen.teksten().last().toStdString(),
              "2 rankings verwerkt.\r\n\r\nNiet verwerkt: het paar van de gast zonder NBBnr (partner van Carla Smit).");
    EXPECT_FALSE(o.st.Tabel(1, 14).isEmpty());  // Anneke's points in Zit-9
    EXPECT_FALSE(o.st.Tabel(2, 14).isEmpty());
    EXPECT_TRUE(o.st.Tabel(3, 14).isEmpty());
    EXPECT_TRUE(o.bytes("Rankings/Winter/RankZitPa.txt").contains("\"000000 - 100003\",\"ZITA09\""));
}

}  // namespace

// Every question of Ranking whose "OK" deletes or overwrites what the club stored has
// "Annuleren" as its default: Enter on each keeps the session's table, its pairs and its files.
TEST(RankVerliesvragen, EnterHoudtDeGegevens) {
    Club o;
    o.meldingen.alsEnter = true;
    const QByteArray voor = o.bestanden();
    const QStringList tabel = Tabel(o.st);
    const auto gevraagd = [&](const char* wat) {
        SCOPED_TRACE(wat);
        ASSERT_FALSE(o.meldingen.getoond.empty());
        EXPECT_EQ(o.meldingen.getoond.front().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren)
            << o.meldingen.getoond.front().tekst.toStdString();
        EXPECT_EQ(o.bestanden(), voor);
        EXPECT_EQ(Tabel(o.st), tabel);
        o.meldingen.getoond.clear();
    };
    {
        frmToonRk v(o.st);
        v.show();
        v.Starten();
        v.cmdVerwKolom6->click();
        gevraagd("kolom 6 leegmaken");
        ToonModaal() = [](QDialog& d) {
            auto& dia = static_cast<diaClearKol&>(d);
            ASSERT_GT(dia.cmbClearKol->count(), 0);
            dia.cmbClearKol->setCurrentIndex(0);
            dia.cmdVerwijder->click();
        };
        v.cmdClearkol->click();
        gevraagd("een Zit-kolom leegmaken");
        ToonModaal() = [](QDialog& d) { static_cast<diaNieuwSeizoen&>(d).cmdStartIndeling->click(); };
        v.cmdNieuwSeizoen->click();
        gevraagd("opschonen voor een nieuw seizoen");
        ToonModaal() = [](QDialog& d) { d.exec(); };
        // The whole table: the button is there while no session column holds a score.
        for (int r = 1; r <= 3; ++r)
            for (int c = 6; c <= 13; ++c) o.st.Tabel(r, c).clear();
        ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
        const QByteArray leeg = o.bestanden();
        const QStringList leegTabel = Tabel(o.st);
        v.Starten();
        ASSERT_TRUE(v.cmdClearTabel->isEnabled());
        v.cmdClearTabel->click();
        ASSERT_FALSE(o.meldingen.getoond.empty());
        EXPECT_EQ(o.meldingen.getoond.front().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
        EXPECT_EQ(o.bestanden(), leeg);
        EXPECT_EQ(Tabel(o.st), leegTabel);
        EXPECT_TRUE(o.meldingen.teksten().filter("schoon!").isEmpty());
        o.meldingen.getoond.clear();
        v.close();
    }
    // The whole session from the main window.
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    ASSERT_EQ(w.cmbRankComps->currentText(), "Winter");
    o.meldingen.getoond.clear();
    w.cmdVerwijder->click();
    ASSERT_FALSE(o.meldingen.getoond.empty());
    EXPECT_EQ(o.meldingen.getoond.front().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_TRUE(o.meldingen.getoond.front().tekst.contains("'Winter'"));
    EXPECT_TRUE(QFileInfo::exists(o.pad("Rankings/Winter/RankDim.txt")));
    EXPECT_EQ(w.cmbRankComps->currentText(), "Winter");
    EXPECT_TRUE(o.meldingen.teksten().filter("zijn verwijderd").isEmpty());
    w.close();
}

namespace {
// Ticks the players with these keys in "Speler verwijderen" and clicks "Verwijder".
void VerwijderSpelersMetSleutels(diaVerwSpeler& dia, const QStringList& sleutels) {
    for (int i = 0; i < dia.List2->count(); ++i)
        for (const QString& k : sleutels)
            if (dia.List2->item(i)->text().endsWith("##" + k)) dia.List2->item(i)->setCheckState(Qt::Checked);
    ASSERT_TRUE(dia.cmdVerwijder->isEnabled());
    dia.cmdVerwijder->click();
}
}  // namespace

// "Verwijder speler(s)" asks first, naming each player, with "Nee" as the default: Enter
// keeps the players, their points and the files; "Ja" removes them.
TEST(RankVerliesvragen, SpelersVerwijderenVraagtMetHunNamen) {
    Club o;
    o.meldingen.alsEnter = true;
    const QByteArray voor = o.bestanden();
    const QStringList tabel = Tabel(o.st);
    frmToonRk v(o.st);
    v.show();
    v.Starten();
    ToonModaal() = [](QDialog& d) { VerwijderSpelersMetSleutels(static_cast<diaVerwSpeler&>(d), {"100001", "100003"}); };
    v.cmdVerwSpeler->click();
    ASSERT_EQ(o.meldingen.getoond.size(), 1u);
    EXPECT_EQ(o.meldingen.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_EQ(o.meldingen.getoond[0].tekst,
              "Wilt u deze 2 spelers met al hun punten uit de Ranking-sessie 'Winter' verwijderen?\r\n\r\n"
              "   Anneke Brouwer (100001)\r\n   Carla Smit (100003)\r\n\r\n"
              "Elk paar waarin een van hen voorkomt, wordt ontbonden.");
    EXPECT_EQ(o.bestanden(), voor);
    EXPECT_EQ(Tabel(o.st), tabel);
    // One player, answered "Ja": gone from the table and its file.
    o.meldingen.getoond.clear();
    o.meldingen.alsEnter = false;
    o.meldingen.antwoorden.push_back(tlm::Antwoord::Ja);
    ToonModaal() = [](QDialog& d) { VerwijderSpelersMetSleutels(static_cast<diaVerwSpeler&>(d), {"100002"}); };
    v.cmdVerwSpeler->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    ASSERT_FALSE(o.meldingen.getoond.empty());
    EXPECT_EQ(o.meldingen.getoond[0].tekst,
              "Wilt u deze speler met al zijn punten uit de Ranking-sessie 'Winter' verwijderen?\r\n\r\n"
              "   Bart de Vries (100002)\r\n\r\nElk paar waarin een van hen voorkomt, wordt ontbonden.");
    EXPECT_FALSE(Tabel(o.st).join('|').contains("=100002"));
    EXPECT_FALSE(o.bytes("Rankings/Winter/RankDim.txt").contains("Bart de Vries"));
}

// The same question on the real message box: "Nee" is its default button, and Enter keeps
// the players.
TEST(RankVerliesvragen, SpelersVerwijderenOpDeEchteBoxEnterHoudtZe) {
    Club o;
    const QByteArray voor = o.bestanden();
    tlm::SchermMeldingen scherm;
    RankStaat echt{scherm};
    echt.ProgrammaMap = o.st.ProgrammaMap;
    echt.RankingsMap = o.st.RankingsMap;
    echt.RanksIniPad = o.st.RanksIniPad;
    echt.SpelersMap = o.st.SpelersMap;
    echt.ParenPerGroep = 1;
    echt.SpelerNamen.assign(MaxSleutel + 1, QString());
    echt.SpelerGroepen.assign(MaxSleutel + 1, QString());
    echt.SpelerNBBnrs.assign(MaxSleutel + 1, QString());
    ASSERT_TRUE(modSessies::KiesSessie(echt, "Winter"));
    const QStringList tabel = Tabel(echt);
    ASSERT_TRUE(tabel.join('|').contains("=Carla Smit"));
    frmToonRk v(echt);
    v.show();
    v.Starten();
    QString tekst, standaard;
    QTimer kijk;
    QObject::connect(&kijk, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        tekst = box->text();
        standaard = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    kijk.start(20);
    ToonModaal() = [](QDialog& d) { VerwijderSpelersMetSleutels(static_cast<diaVerwSpeler&>(d), {"100003"}); };
    v.cmdVerwSpeler->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    kijk.stop();
    EXPECT_TRUE(tekst.contains("Carla Smit (100003)")) << tekst.toStdString();
    EXPECT_EQ(standaard.remove(u'&'), "Nee");
    EXPECT_EQ(Tabel(echt), tabel);
    EXPECT_EQ(o.bestanden(), voor);
}

// "Kopieer alle Ranking-data" from a session whose table cannot be copied (no room left for
// RankDim.txt): no success is said, the file is named, and no half session is made or chosen;
// the session chosen before stays chosen.
TEST(RankVensters, KopieZonderRuimteVoorRankDimKiestGeenHalveSessie) {
    Club o;
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    ASSERT_EQ(w.cmbRankComps->currentText(), "Winter");
    const QByteArray voor = o.bestanden();
    o.meldingen.getoond.clear();
    {
        const test::Schrijfgrens grens(4096);  // RankDim.txt of 200 rows is about 14 kB
        ToonModaal() = [](QDialog& d) {
            auto& dia = static_cast<diaNaamingave&>(d);
            dia.txtSessie->setText(QStringLiteral("Voorjaar"));
            dia.Check1->setChecked(true);
            ASSERT_GE(dia.cmbUit->findText(QStringLiteral("Winter")), 0);
            dia.cmbUit->setCurrentIndex(dia.cmbUit->findText(QStringLiteral("Winter")));
            dia.cmdOK->click();
        };
        w.cmdMaakNieuw->click();
        ToonModaal() = [](QDialog& d) { d.exec(); };
    }
    ASSERT_EQ(o.meldingen.getoond.size(), 1u) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(o.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    const QString m = o.meldingen.teksten()[0];
    EXPECT_TRUE(m.startsWith("De nieuwe Sessie 'Voorjaar' is niet aangemaakt: het bestand 'RankDim.txt' kon niet worden "
                             "gekopieerd uit 'Winter'."))
        << m.toStdString();
    EXPECT_TRUE(m.contains(o.pad("Rankings/Winter/RankDim.txt"))) << m.toStdString();
    EXPECT_FALSE(m.contains("gekopieerd uit 'Winter'.\r\n\r\nAlle"));
    EXPECT_EQ(w.cmbRankComps->findText("Voorjaar"), -1);
    EXPECT_EQ(w.cmbRankComps->currentText(), "Winter");
    EXPECT_EQ(o.st.SessieNaam, "Winter");
    EXPECT_FALSE(QFileInfo::exists(o.pad("Rankings/Voorjaar")));
    EXPECT_EQ(o.bestanden(), voor);
    // With room the copy is made and chosen, and its success is a note, not a warning.
    o.meldingen.getoond.clear();
    ToonModaal() = [](QDialog& d) {
        auto& dia = static_cast<diaNaamingave&>(d);
        dia.txtSessie->setText(QStringLiteral("Voorjaar"));
        dia.Check1->setChecked(true);
        dia.cmbUit->setCurrentIndex(dia.cmbUit->findText(QStringLiteral("Winter")));
        dia.cmdOK->click();
    };
    w.cmdMaakNieuw->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    ASSERT_FALSE(o.meldingen.getoond.empty());
    EXPECT_EQ(o.meldingen.getoond[0].soort, tlm::MeldingSoort::Informatie);
    EXPECT_TRUE(o.meldingen.teksten()[0].contains("zijn gekopieerd uit 'Winter'."));
    EXPECT_EQ(w.cmbRankComps->currentText(), "Voorjaar");
    EXPECT_EQ(o.bytes("Rankings/Voorjaar/RankZitPa.txt"), o.bytes("Rankings/Winter/RankZitPa.txt"));
    w.close();
}

// The headings of the table viewer read whole in their columns ("Aant" in its 7 mm), in a
// smaller letter where the normal one does not fit; a heading too long even then is cut with
// "..." as its mark.
TEST(RankVensters, KoppenVanHetOverzichtHeel) {
    Club o;
    frmToonRk v(o.st);
    v.show();
    v.Starten();
    const RasterMaten& m = v.P1->maten;
    ASSERT_GE(v.P1->koppen.size(), 7);
    EXPECT_EQ(v.P1->koppen[3], "Aant");
    for (int d = 1; d <= v.P1->koppen.size(); ++d) {
        const QString& titel = v.P1->koppen[d - 1];
        SCOPED_TRACE(titel.toStdString());
        const double breedte = m.links[static_cast<size_t>(d)] - m.links[static_cast<size_t>(d - 1)];
        const KopTekst k = KortTitelIn(titel, breedte, 9, v.P1->viewport(), m.pxPerMm);
        EXPECT_EQ(k.tekst, titel);
        EXPECT_GE(k.punten, KopMinPunten);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSize(k.punten);
        f.setBold(true);
        EXPECT_LE(QFontMetricsF(f, v.P1->viewport()).horizontalAdvance(k.tekst) / m.pxPerMm, breedte - 1);
    }
    EXPECT_LT(KortTitelIn(QStringLiteral("Aant"), 7, 9).punten, 9);  // it needs the smaller letter
    EXPECT_EQ(KortTitelIn(QStringLiteral("Gemidd"), 18, 9).punten, 9);
    const KopTekst lang = KortTitelIn(QStringLiteral("Aantal zittingen"), 7, 9);
    EXPECT_TRUE(lang.tekst.endsWith("...")) << lang.tekst.toStdString();
    EXPECT_EQ(lang.punten, KopMinPunten);
    v.close();
}

// A name the member file corrects reaches the ranking at once: the main window, the ranking
// per player and the viewer show the member file's name of each key, and the next write of
// the table stores it; a player whose key the member file no longer holds keeps his name.
TEST(RankVensters, GecorrigeerdeNaamInDeLijstenEnHetOverzicht) {
    Club o;
    o.st.Tabel(2, 2) = QStringLiteral("Bart Vries");    // as stored before the member file had "de"
    o.st.Tabel(3, 1) = QStringLiteral("100009");        // a member who has left
    o.st.Tabel(3, 2) = QStringLiteral("Oud Lid");
    ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
    QStringList leden = QString::fromLatin1(o.bytes("TLMspelers/TLMspelers.txt")).split(QStringLiteral("\r\n"));
    leden.removeLast();
    leden[1] = QString::fromUtf8("1,100001,Gr01-,Anneke,,Brouwer-Zo\xc3\xabtmulder,,,,,,,V,,,,,2100001");
    o.schrijf("TLMspelers/TLMspelers.txt", leden);
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    ASSERT_EQ(w.cmbRankComps->currentText(), "Winter");
    EXPECT_EQ(o.st.Tabel(1, 2), QString::fromUtf8("Anneke Brouwer-Zo\xc3\xabtmulder"));
    EXPECT_EQ(o.st.Tabel(2, 2), "Bart de Vries");
    EXPECT_EQ(o.st.Tabel(3, 2), "Oud Lid");
    o.st.ParenPerGroep = 2;  // every player of the table in the list
    w.cmdRankSpeler->click();
    ASSERT_NE(w.uitvoer(), nullptr);
    QStringList namen;
    const auto& u = w.uitvoer()->uitvoer();
    for (int j = 1; j <= u.aantalRegels(); ++j) namen << u.tabel[static_cast<size_t>(j)][2];
    namen.sort();
    EXPECT_EQ(namen, QStringList({QString::fromUtf8("Anneke Brouwer-Zo\xc3\xabtmulder"), "Bart de Vries", "Oud Lid"}));
    w.uitvoer()->close();
    w.cmdToonRanking->click();
    ASSERT_NE(w.viewer(), nullptr);
    EXPECT_EQ(o.st.Tabel(2, 2), "Bart de Vries");
    EXPECT_EQ(o.st.Tabel(3, 2), "Oud Lid");
    w.viewer()->close();
    w.close();
}

// A federation XML result in which one pair's second player is a guest without a number
// (<LeagueId></LeagueId><Name>Gast</Name>) is read through the window: the evening goes
// through steps 1 to 3, every member pair gets its points and the guest's pair is named as
// not stored; a number the club does not hold still refuses the file.
TEST(RankVensters, FederatieUitslagMetEenGastWordtVerwerkt) {
    Club o;
    o.st.DocumentenMap = o.pad("Documenten");
    const auto xml = [&](const QString& tweede) {
        return QStringList{
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "<SessionResultExport>",
            "<Session><SessionName>Caf\u00e9avond</SessionName><SessionDate>2026-12-10</SessionDate></Session><Results>",
            "<ReportableSessionResult><ScoreMethod>Matchpoint</ScoreMethod><PlayerOne><LeagueId>2100001</LeagueId></PlayerOne>"
            "<PlayerTwo><LeagueId>2100002</LeagueId></PlayerTwo><ParticipantLabel>A1</ParticipantLabel>"
            "<ParticipantRank>1</ParticipantRank><Result>57.20</Result><NumberOfBoards>24</NumberOfBoards>"
            "</ReportableSessionResult>",
            "<ReportableSessionResult><ScoreMethod>Matchpoint</ScoreMethod><PlayerOne><LeagueId>2100003</LeagueId></PlayerOne>"
            "<PlayerTwo>" + tweede + "</PlayerTwo><ParticipantLabel>A2</ParticipantLabel>"
            "<ParticipantRank>2</ParticipantRank><Result>42.80</Result><NumberOfBoards>24</NumberOfBoards>"
            "</ReportableSessionResult>",
            "</Results></SessionResultExport>"};
    };
    o.schrijf("Documenten/NBB4-Uitslagen/Gast.xml", xml(QStringLiteral("<LeagueId></LeagueId><Name>Gast</Name>")));
    o.schrijf("Documenten/NBB4-Uitslagen/Vreemd.xml", xml(QStringLiteral("<LeagueId>7777777</LeagueId><Name>Vreemd</Name>")));
    Verwerkvenster v(o);
    frmMain& w = v.w;
    frmBereken* b = w.bereken();
    ASSERT_NE(b, nullptr);
    QString gekozen = o.pad("Documenten/NBB4-Uitslagen/Vreemd.xml");
    b->KiesBestand = [&](const QString&, const QString&, const QString&) { return gekozen; };
    b->optUitslagNBBR4->click();
    b->cmdKiesXML->click();
    o.meldingen.getoond.clear();
    b->cmdHaalZit->click();
    EXPECT_FALSE(b->cmdBerekenRP->isEnabled());
    ASSERT_EQ(o.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(o.meldingen.teksten()[0].contains("paar A2, speler 2: NBBnr 7777777 (= VREEMD)"));
    gekozen = o.pad("Documenten/NBB4-Uitslagen/Gast.xml");
    b->cmdKiesXML->click();
    EXPECT_EQ(b->Label19->text(), QStringLiteral("Caf\u00e9avond    10-dec-2026"));
    o.meldingen.getoond.clear();
    b->cmdHaalZit->click();
    // The processing list names the guest as the export does, where it showed "?".
    EXPECT_TRUE(b->Text1->toPlainText().contains("Carla Smit - Gast")) << b->Text1->toPlainText().toStdString();
    EXPECT_FALSE(b->Text1->toPlainText().contains("?")) << b->Text1->toPlainText().toStdString();
    VerwerkInZit9MetGast(o, b);
    b->close();
    w.close();
}

// A result text of the federation program 2.8 in which a guest plays numbered 0, or without a
// number, is read through the window: every member pair gets its points, the guests' pairs are
// named as not stored; a number the club does not hold still stops that pair.
TEST(RankVensters, Zod28UitslagMetEenGastWordtVerwerkt) {
    struct Geval {
        const char* gast;   // the guest's number as the file writes it
        bool verwerkt;
    } gevallen[] = {{"0", true}, {"", true}, {"0000000", true}, {"7777777", false}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string("'") + g.gast + "'");
        Club o;
        o.st.DocumentenMap = o.pad("Documenten");
        const QString bestand = QStringLiteral("Documenten/ZOD28-Uitslagen/Clubavond_10-12-2026_0.txt");
        o.schrijf(bestand, {"\"1\",\"1\",\"A1\",\"2100001 - 02100002\",\"57,20\",\"24\",\"Anneke Brouwer - Bart de Vries\"",
                            QStringLiteral("\"1\",\"2\",\"A2\",\"2100003 - %1\",\"42,80\",\"24\",\"Carla Smit - Gast\"")
                                .arg(QString::fromLatin1(g.gast))});
        Verwerkvenster v(o);
        frmMain& w = v.w;
        frmBereken* b = w.bereken();
        ASSERT_NE(b, nullptr);
        b->KiesBestand = [&](const QString&, const QString&, const QString&) { return o.pad(bestand); };
        b->optKiesZOD28->click();
        b->cmdKiesZOD28->click();
        o.meldingen.getoond.clear();
        b->cmdHaalZit->click();
        if (!g.verwerkt) {
            EXPECT_FALSE(b->cmdBerekenRP->isEnabled());
            ASSERT_FALSE(o.meldingen.getoond.empty());
            EXPECT_TRUE(o.meldingen.teksten()[0].startsWith("Van de speler met NBBnr 7777777 (= GAST) bestaat geen NBBnr"))
                << o.meldingen.teksten()[0].toStdString();
            b->close();
            w.close();
            continue;
        }
        VerwerkInZit9MetGast(o, b);
        b->close();
        w.close();
    }
}

// A top score typed in the main window and not saved there (TopScoreParen 63,5 to "60.5") is not
// carried into Ranking.ini by another window's choice: the overview's "Tekst verkleinen" and the
// result window's choice of a kind of result keep their own item with the top score as saved.
TEST(RankVerliesvragen, EenGetypteInstellingGaatNietMetEenAndereKeuzeMee) {
    Club o;
    frmMain w(o.st);
    w.show();
    w.Form_Load();
    ASSERT_EQ(w.cmbRankComps->currentText(), "Winter");
    overzichttoets::TypTopScoreParen(w, QStringLiteral("60.5"));
    ASSERT_EQ(w.OngeslagenInstellingen().size(), 1);
    w.cmdToonRanking->click();
    frmToonRk* v = w.viewer();
    ASSERT_NE(v, nullptr);
    v->chkTekstklein->click();
    QByteArray ini = o.bytes("Rankings/Winter/Ranking.ini");
    EXPECT_TRUE(ini.contains("\"TXTKL=1\"")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("\"CTSP=63,5\"")) << ini.toStdString();
    v->close();
    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    ASSERT_NE(b, nullptr);
    b->optKiesZOD28->click();
    ini = o.bytes("Rankings/Winter/Ranking.ini");
    EXPECT_TRUE(ini.contains("\"KIESC=3\"")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("\"CTSP=63,5\"")) << ini.toStdString();
    b->close();
    // Still unsaved in the main window: asked at its close, and saved there with "Ja".
    o.meldingen.getoond.clear();
    o.meldingen.antwoorden = {tlm::Antwoord::Ja};
    w.close();
    ASSERT_EQ(o.meldingen.getoond.size(), 1u) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(o.bytes("Rankings/Winter/Ranking.ini").contains("\"CTSP=60,5\""));
}

// The number of last scores chosen in "Opschoning bij aanvang van een nieuw Sessie" belongs to
// the clean-up: chosen and left with "Terug", or the clean-up's question answered "Annuleren",
// nothing is written (Ranking.ini keeps AANTR=5) and the main window keeps 5; the clean-up
// agreed stores the cleaned table and AANTR=3, and the main window shows 3.
TEST(RankVerliesvragen, HetAantalScoresVanDeOpschoningPasNaAkkoord) {
    struct Geval {
        const char* wat;
        bool opschonen;                      // "Opschonen en opslaan" pressed
        std::vector<tlm::Antwoord> antwoorden;
        bool opgeslagen;
    };
    const Geval gevallen[] = {
        {"Terug", false, {}, false},
        {"Annuleren", true, {tlm::Antwoord::Annuleren, tlm::Antwoord::OK}, false},
        {"OK", true, {tlm::Antwoord::OK}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Club o;
        const QByteArray voor = o.bestanden();
        frmMain w(o.st);
        w.show();
        w.Form_Load();
        ASSERT_EQ(w.cmbRankComps->currentText(), "Winter");
        ASSERT_EQ(w.cmbAantRanks->currentText(), "5");
        w.cmdToonRanking->click();
        frmToonRk* v = w.viewer();
        ASSERT_NE(v, nullptr);
        o.meldingen.getoond.clear();
        o.meldingen.antwoorden = {g.antwoorden.begin(), g.antwoorden.end()};
        const bool opschonen = g.opschonen;
        ToonModaal() = [opschonen](QDialog& d) {
            auto& dia = static_cast<diaNieuwSeizoen&>(d);
            dia.show();
            // 3 chosen in the list, as a click in its popup chooses it.
            const int drie = dia.cmb1->findText("3");
            ASSERT_GE(drie, 0);
            dia.cmb1->setCurrentIndex(drie);
            emit dia.cmb1->activated(drie);
            ASSERT_EQ(dia.cmb1->currentText(), "3");
            if (opschonen) dia.cmdStartIndeling->click();
            dia.cmdEinde->click();
        };
        v->cmdNieuwSeizoen->click();
        ToonModaal() = [](QDialog& d) { d.exec(); };
        const QByteArray ini = o.bytes("Rankings/Winter/Ranking.ini");
        if (!g.opgeslagen) {
            EXPECT_EQ(o.bestanden(), voor);
            EXPECT_EQ(w.cmbAantRanks->currentText(), "5");
            EXPECT_EQ(o.st.AantRanks, 5);
        } else {
            EXPECT_NE(o.bytes("Rankings/Winter/RankDim.txt"), voor.split('|').value(0));
            EXPECT_TRUE(ini.contains("\"AANTR=3\"")) << ini.toStdString();
            EXPECT_TRUE(ini.contains("\"CTSP=63,5\"")) << ini.toStdString();
            EXPECT_EQ(w.cmbAantRanks->currentText(), "3");
            EXPECT_EQ(o.st.AantRanks, 3);
        }
        EXPECT_TRUE(w.OngeslagenInstellingen().isEmpty()) << w.OngeslagenInstellingen().join('|').toStdString();
        v->close();
        w.close();
    }
}

}  // namespace verliesvragen_test
