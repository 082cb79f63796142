#include "../core/TestHulp.h"
#include "Modaal.h"
#include "Opmaakkeuring.h"
#include "Overzichttoets.h"
#include "Printen.h"
#include "Raster.h"
#include "frmBereken.h"
#include "frmMain.h"
#include "frmToonRk.h"
#include "frmUitvoer.h"
#include "modRKacties.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include "Voorbeeldvenster.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFile>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmain_test {

using namespace ranking;

namespace {

// A small club: members, one loose session with its result, the ranking folder.
struct Club : test::Omgeving {
    Club() {
        QStringList leden = {"HKEY=100008"};
        const char* namen[] = {"Anneke", "Bart", "Carla", "Dirk", "Els", "Frits", "Greet", "Henk"};
        for (int i = 0; i < 8; ++i)
            leden << QStringLiteral("%1,%2,Gr01-,%3,,Lid%1,,,,,,,V,,,,,").arg(i + 1).arg(100001 + i).arg(namen[i]);
        schrijf("TLMspelers/TLMspelers.txt", leden);
        schrijf("Zittingen/Dinsdag/Zitdata.txt", {"\"Dinsdag\"", "\"Dinsdag\"", "\"01-12-2026\""});
        schrijf("Zittingen/Dinsdag/Spelers.txt",
                {"A01 100001 - 100002", "A02 100003 - 100004", "B01 100005 - 100006", "B02 100007 - 100008"});
        schrijf("Zittingen/Dinsdag/PercZit.txt",
                {"\"1\",\"1\",\"A1\",\"100001 - 100002\",\"57,30\",\"24\",\"0\"",
                 "\"1\",\"2\",\"A2\",\"100003 - 100004\",\"42,70\",\"24\",\"0\"",
                 "\"1\",\"1\",\"B1\",\"100005 - 100006\",\"50,00\",\"24\",\"0\"",
                 "\"1\",\"2\",\"B2\",\"100007 - 100008\",\"50,00\",\"24\",\"0\""});
        st.ParenPerGroep = 1;
        st.ActieveZitting = QStringLiteral("Dinsdag");
    }
};

// The window closed with "Ja" to the one question about Najaar's settings typed and not
// saved: Ranking.ini as it is afterwards.
QByteArray SluitMetJa(Club& o, frmMain& w) {
    o.meldingen.getoond.clear();
    o.meldingen.antwoorden = {tlm::Antwoord::Ja};
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(o.meldingen.getoond.size(), 1u) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(o.meldingen.teksten().value(0).startsWith("De instellingen van 'Najaar' zijn gewijzigd"));
    return o.bytes("Rankings/Najaar/Ranking.ini");
}

// The one question when another session or group is chosen (`van` to `naar`) with Najaar's
// top score typed (`typ`) and not saved, and after "Ja" to it the refusal of "abc".
void ControleerWisselvraag(Club& o, const std::string& typ, size_t antwoorden, const QString& van, const QString& naar) {
    ASSERT_EQ(o.meldingen.getoond.size(), antwoorden) << o.meldingen.teksten().join('|').toStdString();
    const auto& vraag = o.meldingen.getoond[0];
    EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeAnnuleren);
    const QString getypt = typ == "abc" ? "'abc'" : "'60,5'";
    EXPECT_EQ(vraag.tekst, "De instellingen van 'Najaar' zijn gewijzigd en nog niet opgeslagen in 'Ranking.ini':\r\n"
                           "TopScoreParen is " + getypt + "; opgeslagen is 63,5.\r\n\r\n"
                           "Wilt u dit opslaan voordat u '" + naar + "' kiest?\r\n\r\n"
                           "Ja: opslaan en '" + naar + "' kiezen.\r\nNee: '" + naar + "' kiezen zonder op te slaan.\r\n"
                           "Annuleren: '" + van + "' blijft gekozen, met wat u hebt ingevoerd.")
        << vraag.tekst.toStdString();
    if (antwoorden > 1)
        EXPECT_TRUE(o.meldingen.getoond[1].tekst.startsWith("Het vak 'TopScoreParen' bevat geen getal: 'abc'."))
            << o.meldingen.getoond[1].tekst.toStdString();
}

}  // namespace

// The start takes the session and its members' group as Ranking.ini names them: nothing
// changes, so nothing is written (the file keeps its bytes and its time); a group chosen
// anew is kept there.
TEST(frmMainVenster, DeStartSchrijftRankingIniNietAlsErNietsVerandert) {
    Club o;
    const QStringList ini = {"\"COMPL=2\"", "\"CTSP=63,5\"", "\"CTSB=2\"", "\"CTSV=0\"", "\"AANTR=5\"", "\"REKW=2\"",
                             "\"KIESC=0\"", "\"LZINDEX=0\"", "\"CCINDEX=0\"", "\"CRINDEX=0\"", "\"CZINDEX=0\"",
                             "\"TXTKL=0\"", "\"LEDENB=0\"", "\"LEDENBN=Gr01-\"", "\"KAMPA=0\""};
    o.schrijf("Rankings/Najaar/Ranking.ini", ini);
    o.schrijf("Ranks.ini", {"\"RCINDEX=0\"", "\"RCNAAM=Najaar\""});
    const QString pad = o.pad("Rankings/Najaar/Ranking.ini");
    const QByteArray voor = o.bytes("Rankings/Najaar/Ranking.ini");
    const QDateTime toen = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(toen, QFileDevice::FileModificationTime));
    }
    frmMain w(o.st);
    w.Form_Load();
    ASSERT_EQ(w.cmbRankComps->currentText(), "Najaar");
    ASSERT_EQ(w.cmbLidBestand->currentText(), "Gr01-");
    EXPECT_EQ(o.bytes("Rankings/Najaar/Ranking.ini"), voor);
    EXPECT_EQ(QFileInfo(pad).lastModified().toSecsSinceEpoch(), toen.toSecsSinceEpoch());
    EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
    // Another group is a change: kept in the file.
    w.cmbLidBestand->addItem("Gr02-");
    w.cmbLidBestand->setCurrentIndex(1);
    w.cmbLidBestand_Click();
    EXPECT_TRUE(o.bytes("Rankings/Najaar/Ranking.ini").contains("\"LEDENBN=Gr02-\""));
}

TEST(frmMainVenster, StartZonderSessiesEnAanmakenViaDeDialoog) {
    Club o;
    frmMain w(o.st);
    w.Form_Load();
    EXPECT_EQ(o.meldingen.teksten().value(0),
              "U moet beginnen met het aanmaken van een Ranking-competitie, daarna kunt u de instellingen doen.");
    EXPECT_FALSE(w.Frame6->isEnabled());
    EXPECT_FALSE(w.cmdToonRanking->isEnabled());
    EXPECT_EQ(w.cmbLn->currentText(), "4");
    EXPECT_EQ(w.cmbLidBestand->count(), 1);

    ToonModaal() = [](QDialog& d) {
        auto* dia = static_cast<diaNaamingave*>(&d);
        dia->txtSessie->setText(QStringLiteral("Na.jaar"));
        dia->cmdOK->click();
        EXPECT_FALSE(dia->result() == QDialog::Accepted);
        dia->txtSessie->setText(QStringLiteral("Najaar"));
        dia->cmdOK->click();
    };
    w.cmdMaakNieuw->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_EQ(w.cmbRankComps->currentText(), "Najaar");
    EXPECT_TRUE(w.Frame6->isEnabled());
    EXPECT_FALSE(QFile::exists(o.pad("Rankings/Najaar/RankDim.txt")));  // written at the first store
    EXPECT_TRUE(QFile::exists(o.pad("Rankings/Najaar/Ranking.ini")));
    w.txtTSP->setText(QStringLiteral("63.5"));
    emit w.txtTSP->editingFinished();
    EXPECT_EQ(w.txtTSP->text(), "63,5");
}

// A setting typed and not saved ("TopScoreParen" 63,5 to "60.5", with a point, and Tab) is
// asked about when the window closes by its title bar's button: "Ja" saves it (read back as
// 60,5) and closes, "Nee" closes and leaves Ranking.ini as it was, "Annuleren" keeps the
// window open with what was typed. A value typed as it was saved ("63.50") asks nothing.
TEST(frmMainVenster, EenGetypteInstellingWordtBijHetSluitenGevraagd) {
    struct Geval {
        const char* typ;
        std::optional<tlm::Antwoord> antwoord;  // none: no question
        bool dicht;
        const char* ctsp;                       // CTSP in Ranking.ini afterwards
    };
    const Geval gevallen[] = {
        {"60.5", tlm::Antwoord::Ja, true, "\"CTSP=60,5\"\r\n"},
        {"60.5", tlm::Antwoord::Nee, true, "\"CTSP=63,5\"\r\n"},
        {"60.5", tlm::Antwoord::Annuleren, false, "\"CTSP=63,5\"\r\n"},
        {"63.50", std::nullopt, true, "\"CTSP=63,5\"\r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.typ) + " " + std::to_string(g.antwoord ? static_cast<int>(*g.antwoord) : -1));
        Club o;
        o.schrijf("Rankings/Najaar/Ranking.ini", {"\"COMPL=2\"", "\"CTSP=63,5\"", "\"CTSB=2\"", "\"CTSV=0\"", "\"AANTR=5\"",
                                                  "\"LEDENBN=Gr01-\""});
        o.schrijf("Ranks.ini", {"\"RCINDEX=0\"", "\"RCNAAM=Najaar\""});
        const QByteArray voor = o.bytes("Rankings/Najaar/Ranking.ini");
        frmMain w(o.st);
        w.show();
        w.Form_Load();
        ASSERT_EQ(w.cmbRankComps->currentText(), "Najaar");
        overzichttoets::TypTopScoreParen(w, QString::fromLatin1(g.typ));
        EXPECT_FALSE(w.txtTSP->hasFocus());
        o.meldingen.getoond.clear();
        if (g.antwoord) o.meldingen.antwoorden = {*g.antwoord};
        // What the title bar's close button sends.
        QCloseEvent sluit;
        QApplication::sendEvent(&w, &sluit);
        if (sluit.isAccepted()) w.hide();
        const QByteArray na = o.bytes("Rankings/Najaar/Ranking.ini");
        EXPECT_EQ(sluit.isAccepted(), g.dicht);
        EXPECT_TRUE(na.contains(g.ctsp)) << na.toStdString();
        if (!g.antwoord) {
            EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(na, voor);
            continue;
        }
        ASSERT_EQ(o.meldingen.getoond.size(), 1u) << o.meldingen.teksten().join('|').toStdString();
        const auto& vraag = o.meldingen.getoond[0];
        EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeAnnuleren);
        EXPECT_TRUE(vraag.tekst.startsWith("De instellingen van 'Najaar' zijn gewijzigd en nog niet opgeslagen in "
                                           "'Ranking.ini':\r\nTopScoreParen is '60,5'; opgeslagen is 63,5.\r\n\r\n"))
            << vraag.tekst.toStdString();
        EXPECT_TRUE(vraag.tekst.contains("Ja: opslaan en sluiten.\r\nNee: sluiten zonder op te slaan.\r\n"
                                         "Annuleren: het venster blijft open."))
            << vraag.tekst.toStdString();
        if (*g.antwoord == tlm::Antwoord::Nee) EXPECT_EQ(na, voor);
        if (*g.antwoord == tlm::Antwoord::Ja) {
            // Only the setting typed changed; the other items stand as they were.
            for (const char* item : {"\"COMPL=2\"", "\"CTSB=2\"", "\"AANTR=5\"", "\"LEDENBN=Gr01-\""})
                EXPECT_TRUE(na.contains(item)) << item;
        }
        if (*g.antwoord == tlm::Antwoord::Annuleren) {
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.txtTSP->text(), "60,5");
            // Asked again at the next close; saved then with "Ja".
            o.meldingen.antwoorden = {tlm::Antwoord::Ja};
            w.close();
            EXPECT_FALSE(w.isVisible());
            EXPECT_TRUE(o.bytes("Rankings/Najaar/Ranking.ini").contains("\"CTSP=60,5\"\r\n"));
        }
    }
}

// A setting typed and not saved in one session ("Najaar": TopScoreParen 63,5 to "60.5") is
// asked about when another session ("Voorjaar") is chosen in the list with the keyboard: "Ja"
// saves it in Najaar's Ranking.ini and shows Voorjaar, "Nee" shows Voorjaar and leaves the
// file as it was, "Annuleren" keeps Najaar chosen with what was typed. A box that holds no
// number is not saved: the box is named and Najaar stays. Nothing typed: no question.
TEST(frmMainVenster, EenGetypteInstellingWordtBijHetKiezenVanEenAndereSessieGevraagd) {
    struct Geval {
        const char* typ;
        std::vector<tlm::Antwoord> antwoorden;  // empty: no question
        const char* daarna;                     // the session chosen afterwards
        const char* ctsp;                       // CTSP in Najaar's Ranking.ini afterwards
        const char* vak;                        // txtTSP afterwards
    };
    const Geval gevallen[] = {
        {"60.5", {tlm::Antwoord::Ja}, "Voorjaar", "\"CTSP=60,5\"\r\n", "55"},
        {"60.5", {tlm::Antwoord::Nee}, "Voorjaar", "\"CTSP=63,5\"\r\n", "55"},
        {"60.5", {tlm::Antwoord::Annuleren}, "Najaar", "\"CTSP=63,5\"\r\n", "60,5"},
        {"abc", {tlm::Antwoord::Ja, tlm::Antwoord::OK}, "Najaar", "\"CTSP=63,5\"\r\n", "abc"},
        {"63.50", {}, "Voorjaar", "\"CTSP=63,5\"\r\n", "55"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.typ) + " " + std::to_string(g.antwoorden.size()) + " " + g.daarna);
        Club o;
        o.schrijf("Rankings/Najaar/Ranking.ini", {"\"COMPL=2\"", "\"CTSP=63,5\"", "\"CTSB=2\"", "\"CTSV=0\"", "\"AANTR=5\"",
                                                  "\"LEDENBN=Gr01-\""});
        o.schrijf("Rankings/Voorjaar/Ranking.ini", {"\"COMPL=2\"", "\"CTSP=55\"", "\"CTSB=3\"", "\"CTSV=0\"", "\"AANTR=4\"",
                                                    "\"LEDENBN=Gr01-\""});
        o.schrijf("Ranks.ini", {"\"RCINDEX=0\"", "\"RCNAAM=Najaar\""});
        const QByteArray voor = o.bytes("Rankings/Najaar/Ranking.ini");
        const QByteArray voorjaar = o.bytes("Rankings/Voorjaar/Ranking.ini");
        frmMain w(o.st);
        w.show();
        w.Form_Load();
        ASSERT_EQ(w.cmbRankComps->currentText(), "Najaar");
        // The list holds the session changed last first; the other one is next to it.
        const int najaar = w.cmbRankComps->currentIndex(), voorjaarI = w.cmbRankComps->findText("Voorjaar");
        ASSERT_EQ(std::abs(voorjaarI - najaar), 1);
        overzichttoets::TypTopScoreParen(w, QString::fromLatin1(g.typ));
        o.meldingen.getoond.clear();
        o.meldingen.antwoorden = {g.antwoorden.begin(), g.antwoorden.end()};
        // The other session of the list, chosen with the arrow key.
        w.cmbRankComps->setFocus();
        QTest::keyClick(w.cmbRankComps, voorjaarI > najaar ? Qt::Key_Down : Qt::Key_Up);
        const QByteArray na = o.bytes("Rankings/Najaar/Ranking.ini");
        EXPECT_EQ(w.cmbRankComps->currentText(), QString::fromLatin1(g.daarna));
        EXPECT_EQ(o.st.RankSessieNaam, QString::fromLatin1(g.daarna));
        EXPECT_EQ(w.txtTSP->text(), QString::fromLatin1(g.vak));
        EXPECT_TRUE(na.contains(g.ctsp)) << na.toStdString();
        EXPECT_EQ(o.bytes("Rankings/Voorjaar/Ranking.ini"), voorjaar);
        if (g.antwoorden.empty()) {
            EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(na, voor);
            continue;
        }
        ControleerWisselvraag(o, g.typ, g.antwoorden.size(), "Najaar", "Voorjaar");
        if (*g.antwoorden.begin() == tlm::Antwoord::Nee) EXPECT_EQ(na, voor);
        if (*g.antwoorden.begin() == tlm::Antwoord::Ja && std::string(g.daarna) == "Voorjaar")
            for (const char* item : {"\"COMPL=2\"", "\"CTSB=2\"", "\"AANTR=5\"", "\"LEDENBN=Gr01-\""})
                EXPECT_TRUE(na.contains(item)) << item;
        if (std::string(g.daarna) == "Najaar" && std::string(g.typ) == "60.5") {
            // Still Najaar's unsaved setting: asked again at the close, and saved there with "Ja".
            EXPECT_TRUE(SluitMetJa(o, w).contains("\"CTSP=60,5\"\r\n"));
        }
    }
}

// A member group chosen in the list (Gr01- to Gr02-) while a setting is typed and not saved
// (TopScoreParen 63,5 to "60.5"): asked about as when another session is chosen. "Ja" saves the
// setting and the group, "Nee" keeps the group with the settings as saved (what was typed stays
// in its box, asked about again at the close), "Annuleren" keeps Gr01- chosen and the file as
// it was; a top score that does not read is named and nothing is written. Nothing typed: no
// question, the group kept. The group chosen again writes nothing.
TEST(frmMainVenster, EenGetypteInstellingWordtBijHetKiezenVanEenAndereGroepGevraagd) {
    struct Geval {
        const char* typ;
        std::vector<tlm::Antwoord> antwoorden;  // empty: no question
        const char* groep;                      // the group chosen afterwards
        const char* ctsp;                       // CTSP in Ranking.ini afterwards, empty: the file unchanged
        const char* vak;                        // txtTSP afterwards
    };
    const Geval gevallen[] = {
        {"60.5", {tlm::Antwoord::Ja}, "Gr02-", "\"CTSP=60,5\"", "60,5"},
        {"60.5", {tlm::Antwoord::Nee}, "Gr02-", "\"CTSP=63,5\"", "60,5"},
        {"60.5", {tlm::Antwoord::Annuleren}, "Gr01-", "", "60,5"},
        {"abc", {tlm::Antwoord::Ja, tlm::Antwoord::OK}, "Gr01-", "", "abc"},
        {"63.50", {}, "Gr02-", "\"CTSP=63,5\"", "63,5"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.typ) + " " + std::to_string(g.antwoorden.size()) + " " + g.groep);
        Club o;
        // The club's eight members of Gr01- and one of Gr02-.
        QStringList leden = {"HKEY=100009"};
        for (int i = 1; i <= 9; ++i)
            leden << QStringLiteral("%1,%2,%3,Lid,,Nr%1,,,,,,,V,,,,,").arg(i).arg(100000 + i).arg(i < 9 ? "Gr01-" : "Gr02-");
        o.schrijf("TLMspelers/TLMspelers.txt", leden);
        o.schrijf("Rankings/Najaar/Ranking.ini", {"\"COMPL=2\"", "\"CTSP=63,5\"", "\"CTSB=2\"", "\"CTSV=0\"", "\"AANTR=5\"",
                                                  "\"LEDENB=0\"", "\"LEDENBN=Gr01-\""});
        o.schrijf("Ranks.ini", {"\"RCINDEX=0\"", "\"RCNAAM=Najaar\""});
        const QByteArray voor = o.bytes("Rankings/Najaar/Ranking.ini");
        frmMain w(o.st);
        w.show();
        w.Form_Load();
        ASSERT_EQ(w.cmbRankComps->currentText(), "Najaar");
        ASSERT_EQ(w.cmbLidBestand->count(), 2);
        ASSERT_EQ(w.cmbLidBestand->currentText(), "Gr01-");
        ASSERT_EQ(o.bytes("Rankings/Najaar/Ranking.ini"), voor);
        overzichttoets::TypTopScoreParen(w, QString::fromLatin1(g.typ));
        o.meldingen.getoond.clear();
        o.meldingen.antwoorden = {g.antwoorden.begin(), g.antwoorden.end()};
        // The other group, chosen with the arrow key.
        w.cmbLidBestand->setFocus();
        QTest::keyClick(w.cmbLidBestand, Qt::Key_Down);
        const QByteArray na = o.bytes("Rankings/Najaar/Ranking.ini");
        EXPECT_EQ(w.cmbLidBestand->currentText(), QString::fromLatin1(g.groep));
        EXPECT_EQ(o.st.LedenGroepNaam, QString::fromLatin1(g.groep));
        EXPECT_EQ(w.txtTSP->text(), QString::fromLatin1(g.vak));
        if (*g.ctsp) {
            EXPECT_TRUE(na.contains(g.ctsp)) << na.toStdString();
            EXPECT_TRUE(na.contains("\"LEDENBN=Gr02-\"")) << na.toStdString();
            EXPECT_TRUE(na.contains("\"LEDENB=1\"")) << na.toStdString();
            for (const char* item : {"\"COMPL=2\"", "\"CTSB=2\"", "\"AANTR=5\""}) EXPECT_TRUE(na.contains(item)) << item;
        } else {
            EXPECT_EQ(na, voor);
        }
        if (g.antwoorden.empty()) {
            EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
        } else {
            ControleerWisselvraag(o, g.typ, g.antwoorden.size(), "Gr01-", "Gr02-");
        }
        // The group now chosen, chosen again: nothing is written, nothing asked.
        const QByteArray daarna = o.bytes("Rankings/Najaar/Ranking.ini");
        o.meldingen.getoond.clear();
        emit w.cmbLidBestand->activated(w.cmbLidBestand->currentIndex());
        EXPECT_EQ(o.bytes("Rankings/Najaar/Ranking.ini"), daarna);
        EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
        if (std::string(g.typ) == "60.5" && *g.antwoorden.begin() != tlm::Antwoord::Ja) {
            // What was typed is still unsaved: asked at the close, and saved there with "Ja".
            const QByteArray dicht = SluitMetJa(o, w);
            EXPECT_TRUE(dicht.contains("\"CTSP=60,5\"")) << dicht.toStdString();
            EXPECT_TRUE(dicht.contains(QByteArray("\"LEDENBN=") + g.groep + '"')) << dicht.toStdString();
        }
    }
}

// An emptied or mistyped top score is refused naming its box, and nothing is stored (before,
// an empty box was stored as "CTSP=0"); a number is stored.
TEST(frmMainVenster, LegeOfFouteTopScoreWordtGeweigerd) {
    struct Geval {
        const char* paren;
        const char* butler;
        const char* melding;   // empty: stored
    };
    const Geval gevallen[] = {
        {"", "2", "Het vak 'TopScoreParen' is leeg.\r\nVul er een getal in (bijv: 63,5); de wijzigingen zijn niet opgeslagen."},
        {"6x", "2", "Het vak 'TopScoreParen' bevat geen getal: '6x'.\r\nVul er een getal in (bijv: 63,5); de wijzigingen zijn niet "
                    "opgeslagen."},
        {"63,5", " ", "Het vak 'TopScreButler' is leeg.\r\nVul er een getal in (bijv: 2); de wijzigingen zijn niet opgeslagen."},
        {"60", "2,5", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.paren);
        Club o;
        o.schrijf("Rankings/Najaar/Ranking.ini", {"\"COMPL=2\"", "\"CTSP=63,5\"", "\"CTSB=2\""});
        frmMain w(o.st);
        w.Form_Load();
        ASSERT_EQ(w.cmbRankComps->currentText(), "Najaar");
        const QByteArray voor = o.bytes("Rankings/Najaar/Ranking.ini");
        o.meldingen.getoond.clear();
        w.txtTSP->setText(QString::fromUtf8(g.paren));
        w.txtTSB->setText(QString::fromUtf8(g.butler));
        w.cmdWijzOpslaan->click();
        const QByteArray na = o.bytes("Rankings/Najaar/Ranking.ini");
        if (*g.melding) {
            EXPECT_EQ(o.meldingen.teksten(), QStringList{QString::fromUtf8(g.melding)});
            EXPECT_EQ(na, voor);
            EXPECT_FLOAT_EQ(o.st.TopScoreParen, 63.5f);
        } else {
            EXPECT_TRUE(o.meldingen.teksten().isEmpty()) << o.meldingen.teksten().join('|').toStdString();
            EXPECT_TRUE(na.contains("CTSP=60")) << na.toStdString();
            EXPECT_TRUE(na.contains("CTSB=2,5")) << na.toStdString();
        }
        EXPECT_FALSE(na.contains("CTSP=0\"")) << na.toStdString();
    }
}

// A session that cannot be deleted whole is not reported as deleted.
TEST(frmMainVenster, SessieVerwijderenDatMisluktHeetNietGelukt) {
    Club o;
    o.schrijf("Rankings/Najaar/Ranking.ini", {"\"COMPL=2\""});
    frmMain w(o.st);
    w.Form_Load();
    ASSERT_EQ(w.cmbRankComps->currentText(), "Najaar");
    const QString map = o.pad("Rankings/Najaar");
    {
        const test::Onveranderbaar vast(map);
        if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not possible here";
        o.meldingen.getoond.clear();
        o.meldingen.antwoorden = {tlm::Antwoord::OK};
        w.cmdVerwijder->click();
        // The message names what could not go, with the reason.
        EXPECT_TRUE(o.meldingen.teksten().last().startsWith("De Sessie 'Najaar' kon niet helemaal worden verwijderd.\r\n"))
            << o.meldingen.teksten().last().toStdString();
        EXPECT_TRUE(o.meldingen.teksten().last().contains(map)) << o.meldingen.teksten().last().toStdString();
        EXPECT_TRUE(o.meldingen.teksten().filter("zijn verwijderd").isEmpty());
        EXPECT_EQ(w.cmbRankComps->findText("Najaar"), 0);
    }
    o.meldingen.antwoorden = {tlm::Antwoord::OK};
    w.cmdVerwijder->click();
    EXPECT_EQ(o.meldingen.teksten().last(), "Alle gegevens van Ranking Najaar zijn verwijderd!");
    EXPECT_FALSE(QFileInfo::exists(map));
}

TEST(frmMainVenster, LosseZittingMethodeDrieOpslaanInZitZesEnTonen) {
    Club o;
    o.sessie(QStringLiteral("Winter"));
    frmMain w(o.st);
    w.Form_Load();
    ASSERT_EQ(w.cmbRankComps->currentText(), "Winter");
    w.chkAan->setChecked(false);  // no start rankings: Zit-6 is offered as it stands
    w.cmdVerwerkUitslag->click();
    frmBereken* b = w.bereken();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->optKiesLosseZit->isChecked());
    EXPECT_EQ(b->cmbZittingen->currentText(), "Dinsdag");
    b->opt1[2]->click();
    b->cmdHaalZit->click();
    ASSERT_TRUE(b->cmdBerekenRP->isEnabled()) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(b->txtLz->text(), "2");
    EXPECT_EQ(b->txtRf->text(), "1,400000");
    b->cmdBerekenRP->click();
    ASSERT_TRUE(b->cmdVulRankingDim->isEnabled());
    EXPECT_TRUE(b->Text1->toPlainText().contains("Anneke Lid1 - Bart Lid2"));
    ToonModaal() = [](QDialog& d) {
        auto* dia = static_cast<diaRankzit*>(&d);
        EXPECT_EQ(dia->cmbOpslagKol->currentText(), "Zit-1");
        dia->cmbOpslagKol->setEditText(QStringLiteral("Zit-6"));
        dia->cmdOpslaan->click();
    };
    b->cmdVulRankingDim->click();
    ToonModaal() = [](QDialog& d) { d.exec(); };
    EXPECT_TRUE(o.meldingen.teksten().contains("8 rankings verwerkt."));
    // Line A with 2 lines: Bz 56, Sz 14; 57.3 % gives 72 + 7.3/13.5 * 28.
    const auto regels = tlm::LeesRegels(o.st.RankDimPad);
    ASSERT_TRUE(regels);
    EXPECT_TRUE(regels->filter("\"100001\",\"Anneke Lid1\",\"1\",\"87,14074\"").size() == 1);
    EXPECT_TRUE(regels->at(2).contains("\"1-dec-2026    Dinsdag\""));
    int rij = 0;
    for (int r = 1; r <= 8; ++r)
        if (o.st.Tabel(r, 1) == "100001") rij = r;
    ASSERT_GT(rij, 0);
    EXPECT_EQ(o.st.Tabel(rij, 11), " 87,14074");
    const auto paren = tlm::LeesRegels(o.st.RankZitPaPad);
    ASSERT_TRUE(paren);
    EXPECT_EQ(paren->size(), 4);
    EXPECT_EQ(paren->at(2), "\"100005 - 100006\",\"ZITB06\"");

    w.cmdToonRanking->click();
    frmToonRk* v = w.viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "Ranking-overzicht voor Winter");
    EXPECT_EQ(v->P1->koppen.value(11), "Zit-6");
    EXPECT_TRUE(v->P1->gevuld[11]);
    EXPECT_EQ(v->P1->tooltips.value(11), "1-dec-2026    Dinsdag");
    v->cmdSorteerRank->click();
    EXPECT_EQ(v->SorteerModus, modRKacties::Volgorde::Rank);
    const QImage beeld = v->grab().toImage();
    EXPECT_FALSE(beeld.isNull());

    // The ranking per player of the group shows the stored session.
    w.cmbLidBestand->setCurrentIndex(0);
    w.cmbLidBestand_Click();
    EXPECT_EQ(o.st.LedenGroepNaam, "Gr01-");
    w.cmdRankSpeler->click();
    ASSERT_NE(w.uitvoer(), nullptr);
    const auto& u = w.uitvoer()->uitvoer();
    ASSERT_EQ(u.aantalRegels(), 8);
    // Anneke and Bart share the first place; the higher table row comes first.
    EXPECT_EQ(u.tabel[1][1], "(1)");
    EXPECT_EQ(u.tabel[2][1], "(1)");
    EXPECT_EQ(u.tabel[2][2], "Anneke Lid1");
    EXPECT_EQ(u.tabel[1][3], "87,14074");
    EXPECT_EQ(u.tabel[1][11], "87,1");
    EXPECT_EQ(w.uitvoer()->Label6->text(), "Aantal spelers: 8");
    EXPECT_FALSE(w.uitvoer()->P1->beeld().isNull());
}

TEST(frmUitvoerVenster, PdfDirectInDePdfMapEnLegeLijst) {
    Club o;
    o.sessie(QStringLiteral("Winter"));
    o.st.Win2PdfAan = 1;
    o.st.MaakPDF = 1;
    o.st.PdfMap = o.pad("TLMpdfs");
    o.st.SessieNaam = QStringLiteral("Winter");
    modRKacties::NieuweTabel(o.st, 200, 65);
    o.st.LedenGroepNaam = QStringLiteral("Gr01-");
    frmUitvoer leeg(o.st, 1);
    EXPECT_FALSE(leeg.MaakUitvoerLijst());
    EXPECT_EQ(o.meldingen.teksten().last(), "Er zijn nog geen scores voor deze groep.");
    leeg.cmdMaakPdf->click();
    EXPECT_FALSE(QFile::exists(o.pad("TLMpdfs/Rank1.pdf")));
    EXPECT_EQ(o.meldingen.teksten().last(), "Er is geen lijst om als PDF-bestand op te slaan.");

    o.st.SpelerGroepen[100001] = QStringLiteral("Gr01-");
    o.st.Tabel(1, 1) = QStringLiteral("100001");
    o.st.Tabel(1, 2) = QStringLiteral("Anneke Lid1");
    o.st.Tabel(1, 6) = QStringLiteral(" 63,50000");
    o.st.Tabel(1, 4) = QStringLiteral("63,50000");
    EXPECT_TRUE(modRKacties::SchrijfRankDim(o.st));
    frmUitvoer w(o.st, 1);
    ASSERT_TRUE(w.MaakUitvoerLijst());
    w.cmdMaakPdf->click();
    ASSERT_TRUE(QFile::exists(o.pad("TLMpdfs/Rank1.pdf")));
    EXPECT_EQ(o.meldingen.teksten().last(),
              "Het PDF-bestand 'Rank1.pdf' is opgeslagen in de map: \r\n\r\n" + o.pad("TLMpdfs") + ".");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {o.pad("TLMpdfs/Rank1.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.simplified().contains("Ranking-sessie: Winter")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Anneke Lid1"));
    // Without Win2PDF the name is asked, with the usual name proposed.
    o.st.Win2PdfAan = 0;
    QString voorstel;
    w.KiesPdfNaam = [&](const QString& v) {
        voorstel = v;
        return o.pad("ander.pdf");
    };
    w.cmdMaakPdf->click();
    EXPECT_EQ(voorstel, o.pad("TLMpdfs/Rank1.pdf"));
    EXPECT_TRUE(QFile::exists(o.pad("ander.pdf")));
    EXPECT_EQ(o.meldingen.teksten().last(), "Het PDF-bestand ander.pdf is aangemaakt.");
}

namespace {
void Typ(QWidget* w, const QString& tekst) {
    for (QChar c : tekst) {
        QKeyEvent in(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &in);
    }
}
}  // namespace

TEST(frmToonRkVenster, RechtsklikWijzigtEenCelEnWeigertEenTweedeKomma) {
    Club o;
    o.sessie(QStringLiteral("Winter"));
    o.st.SessieNaam = QStringLiteral("Winter");
    modRKacties::NieuweTabel(o.st, 200, 65);
    o.st.Tabel(1, 1) = QStringLiteral("100001");
    o.st.Tabel(1, 6) = QStringLiteral("50");
    o.st.AantRanks = 5;
    o.st.SpelerNamen[100001] = QStringLiteral("Anneke Lid1");
    EXPECT_TRUE(modRKacties::SchrijfRankDim(o.st));
    frmToonRk v(o.st);
    v.show();
    v.Starten();
    EXPECT_EQ(o.st.Tabel(1, 2), "Anneke Lid1");  // the name from the member file
    v.StartWijziging(8, 1);                      // Zit-2 of the first player
    ASSERT_TRUE(v.txtCorr->isVisible());
    Typ(v.txtCorr, QStringLiteral("5.2.1x-"));
    EXPECT_EQ(v.txtCorr->text(), "5,21");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(v.txtCorr, &enter);
    EXPECT_FALSE(v.txtCorr->isVisible());
    EXPECT_EQ(o.st.Tabel(1, 7), "5,21");
    EXPECT_EQ(o.st.Tabel(1, 4), "27,60500");
    EXPECT_TRUE(tlm::LeesRegels(o.st.RankDimPad)->at(3).contains("\"5,21\""));
    // A row without a player and a fixed column change nothing.
    v.StartWijziging(8, 2);
    EXPECT_FALSE(v.txtCorr->isVisible());
    v.StartWijziging(3, 1);
    EXPECT_FALSE(v.txtCorr->isVisible());
}

namespace {
// Three players with five scores each, their averages and their +of- as a store left them.
struct Overzicht : Club {
    frmToonRk v{st};
    Overzicht() {
        sessie(QStringLiteral("Winter"));
        st.SessieNaam = QStringLiteral("Winter");
        modRKacties::NieuweTabel(st, 200, 65);
        st.AantRanks = 5;
        const char* scores[3][5] = {{"80", "80", "80", "80", " 81,33333"}, {"70", "60", "50", "60", "70"},
                                    {"90", "90", "85", "80", "75"}};
        for (int r = 1; r <= 3; ++r) {
            st.Tabel(r, 1) = QString::number(100000 + r);
            st.SpelerNamen[static_cast<size_t>(100000 + r)] = QStringLiteral("Speler %1").arg(r);
            for (int z = 0; z < 5; ++z) st.Tabel(r, 6 + z) = QString::fromLatin1(scores[r - 1][z]);
        }
        modRKacties::BerekenGemiddelden(st, 5);
        st.Tabel(1, 5) = QStringLiteral("+1,3");
        st.Tabel(2, 5) = QStringLiteral("-2,0");
        st.Tabel(3, 5) = QStringLiteral("-1,0");
        EXPECT_TRUE(modRKacties::SchrijfRankDim(st));
        v.show();
        QApplication::setActiveWindow(&v);
        v.Starten();
    }
};
}  // namespace

// Typing in the cell editor replaces the selection at the cursor, as in any text box; a
// change recomputes that player only.
TEST(frmToonRkVenster, TypenVervangtDeSelectieEnAlleenDieSpelerVerandert) {
    Overzicht o;
    o.v.StartWijziging(11, 1);  // Zit-5 of the first player
    ASSERT_TRUE(o.v.txtCorr->isVisible());
    EXPECT_EQ(o.v.txtCorr->text(), " 81,33333");
    QTest::keyClick(o.v.txtCorr, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(o.v.txtCorr, QStringLiteral("5.2.1"));
    EXPECT_EQ(o.v.txtCorr->text(), "5,21");
    QTest::keyClick(o.v.txtCorr, Qt::Key_Return);
    EXPECT_FALSE(o.v.txtCorr->isVisible());
    EXPECT_EQ(o.st.Tabel(1, 10), "5,21");
    EXPECT_EQ(o.st.Tabel(1, 4), "65,04200");
    EXPECT_EQ(o.st.Tabel(1, 5), "-15,2");  // 65,042 against 80,26667
    // The other players keep their average and their +of-.
    EXPECT_EQ(o.st.Tabel(2, 5), "-2,0");
    EXPECT_EQ(o.st.Tabel(3, 5), "-1,0");
    EXPECT_EQ(o.st.Tabel(3, 4), "84,00000");
    EXPECT_TRUE(tlm::LeesRegels(o.st.RankDimPad)->at(3).contains("\"5,21\""));

    // In the middle of the text, at the cursor.
    o.v.StartWijziging(7, 2);  // Zit-1 of the second player: 70
    QTest::keyClick(o.v.txtCorr, Qt::Key_Home);
    QTest::keyClick(o.v.txtCorr, Qt::Key_Right);
    QTest::keyClicks(o.v.txtCorr, QStringLiteral("5"));
    EXPECT_EQ(o.v.txtCorr->text(), "750");
    // Pasting follows the same rule: a second comma or a letter is not taken.
    QApplication::clipboard()->setText(QStringLiteral("1,2,3"));
    o.v.txtCorr->paste();
    EXPECT_EQ(o.v.txtCorr->text(), "750");
    QTest::keyClick(o.v.txtCorr, Qt::Key_Return);
    EXPECT_EQ(o.st.Tabel(2, 6), "750");
}

// Leaving the box by clicking elsewhere, or starting a second change, ends the first one:
// nothing typed is dropped.
TEST(frmToonRkVenster, VerlatenOfEenTweedeWijzigingSluitDeEersteAf) {
    Overzicht o;
    o.v.StartWijziging(7, 3);  // Zit-1 of the third player: 90
    QTest::keyClick(o.v.txtCorr, Qt::Key_Backspace);
    QTest::keyClicks(o.v.txtCorr, QStringLiteral("5"));
    QTest::mouseClick(o.v.cmdHints, Qt::LeftButton);
    EXPECT_FALSE(o.v.txtCorr->isVisible());
    EXPECT_EQ(o.st.Tabel(3, 6), "95");
    o.v.StartWijziging(7, 1);
    QTest::keyClicks(o.v.txtCorr, QStringLiteral("1"));
    o.v.StartWijziging(8, 1);
    EXPECT_EQ(o.st.Tabel(1, 6), "801");
    EXPECT_TRUE(o.v.txtCorr->isVisible());
    EXPECT_EQ(o.v.txtCorr->text(), "80");
    // Nothing typed: leaving stores the same value.
    QTest::mouseClick(o.v.cmdHints, Qt::LeftButton);
    EXPECT_FALSE(o.v.txtCorr->isVisible());
    EXPECT_EQ(o.st.Tabel(1, 7), "80");
}

// A right click on a cell of the grid, in the order by name and with the grid scrolled
// sideways, opens the yellow box over that very cell, for the player shown there; a right
// click on a column that cannot be changed opens nothing.
TEST(frmToonRkVenster, RechtsklikOpEenCelOpentHetVakDaar) {
    Overzicht o;
    o.st.Tabel(4, 1) = QStringLiteral("100004");  // a player without scores
    EXPECT_TRUE(modRKacties::SchrijfRankDim(o.st));
    o.st.SpelerNamen[100001] = QStringLiteral("Zeger Zwart");
    o.st.SpelerNamen[100002] = QStringLiteral("Anna Appel");
    o.st.SpelerNamen[100003] = QStringLiteral("Mia Mol");
    o.st.SpelerNamen[100004] = QStringLiteral("Bert Bos");
    o.v.Starten();
    QTest::mouseClick(o.v.cmdSortNaam, Qt::LeftButton);  // Appel, Bos, Mol, Zwart
    QScrollBar* h = o.v.P1->horizontalScrollBar();
    ASSERT_GT(h->maximum(), h->singleStep());
    h->setValue(h->singleStep());
    QWidget* vlak = o.v.P1->viewport();
    const auto midden = [&](int d, int positie) {
        const RasterMaten& m = o.v.P1->maten;
        const double k = m.pxPerMm;
        const double x = (m.links[static_cast<size_t>(d - 1)] + m.links[static_cast<size_t>(d)]) / 2 * k -
                         (d >= 7 ? h->value() : 0);
        const double y = (m.kop + (positie - 0.5) * m.rij) * k - o.v.P1->verticalScrollBar()->value();
        return QPoint(static_cast<int>(x), static_cast<int>(y));
    };
    const auto rechtsklik = [&](int d, int positie) {
        const QPoint p = midden(d, positie);
        EXPECT_EQ(QApplication::widgetAt(vlak->mapToGlobal(p)), vlak) << d << "," << positie;
        QTest::mouseClick(vlak, Qt::RightButton, {}, p);
        return p;
    };
    for (int d : {1, 2, 3, 4, 6}) {  // nr, Key, Naam, Aant, +of-
        rechtsklik(d, 4);
        EXPECT_FALSE(o.v.txtCorr->isVisible()) << d;
    }
    const QByteArray voor = o.bytes("Rankings/Winter/RankDim.txt");

    // Zit-5 of the fourth name, Zeger Zwart: table row 1.
    const QPoint cel = rechtsklik(11, 4);
    ASSERT_TRUE(o.v.txtCorr->isVisible());
    EXPECT_EQ(QApplication::widgetAt(vlak->mapToGlobal(cel)), o.v.txtCorr);  // on top, at the cell
    EXPECT_TRUE(o.v.txtCorr->hasFocus());
    EXPECT_EQ(o.v.txtCorr->text(), " 81,33333");  // as stored, not as drawn
    EXPECT_GE(o.v.txtCorr->width(), o.v.txtCorr->fontMetrics().horizontalAdvance(o.v.txtCorr->text()));
    // Escape is refused like any other character; it does not undo.
    QTest::keyClick(o.v.txtCorr, Qt::Key_Escape);
    EXPECT_TRUE(o.v.txtCorr->isVisible());
    EXPECT_EQ(voor, o.bytes("Rankings/Winter/RankDim.txt"));
    // Emptied and left: the cell is empty, the average is that of the other four scores.
    QTest::keyClick(o.v.txtCorr, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(o.v.txtCorr, Qt::Key_Delete);
    QTest::keyClick(o.v.txtCorr, Qt::Key_Return);
    EXPECT_FALSE(o.v.txtCorr->isVisible());
    EXPECT_EQ(o.st.Tabel(1, 10), "");
    EXPECT_EQ(o.st.Tabel(1, 3), "4");
    EXPECT_EQ(o.st.Tabel(1, 4), "80,00000");
    EXPECT_EQ(o.st.Tabel(2, 6), "70");  // the others are as they were
    EXPECT_TRUE(o.bytes("Rankings/Winter/RankDim.txt").contains("\"100001\",\"Zeger Zwart\",\"4\",\"80,00000\""));

    // "Gemidd" of a player without scores keeps what is typed.
    rechtsklik(5, 2);  // Bert Bos
    ASSERT_TRUE(o.v.txtCorr->isVisible());
    EXPECT_EQ(QApplication::widgetAt(vlak->mapToGlobal(midden(5, 2))), o.v.txtCorr);
    QTest::keyClicks(o.v.txtCorr, QStringLiteral("55.5"));
    QTest::keyClick(o.v.txtCorr, Qt::Key_Return);
    EXPECT_EQ(o.st.Tabel(4, 4), "55,5");
    // "Gemidd" of a player with scores: the average of the scores comes back, "+of-" shows
    // the difference with what was typed.
    rechtsklik(5, 1);  // Anna Appel: 70, 60, 50, 60, 70
    QTest::keyClick(o.v.txtCorr, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(o.v.txtCorr, QStringLiteral("50"));
    QTest::keyClick(o.v.txtCorr, Qt::Key_Return);
    EXPECT_EQ(o.st.Tabel(2, 4), "62,00000");
    EXPECT_EQ(o.st.Tabel(2, 5), "+12,0");
    EXPECT_EQ(o.st.Tabel(4, 4), "55,5");
}

// Emptying every score of a player in the viewer, one cell after the other, empties his
// "Aant" and "Gemidd" in the grid's table and in the file; the other players keep theirs.
TEST(frmToonRkVenster, AlleScoresLeegMaaktAantEnGemiddLeeg) {
    Overzicht o;
    for (int z = 1; z <= 5; ++z) {
        o.v.StartWijziging(6 + z, 2);  // Zit-z of the second player
        ASSERT_TRUE(o.v.txtCorr->isVisible());
        QTest::keyClick(o.v.txtCorr, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(o.v.txtCorr, Qt::Key_Delete);
        QTest::keyClick(o.v.txtCorr, Qt::Key_Return);
        EXPECT_EQ(o.st.Tabel(2, 3), z < 5 ? QString::number(5 - z) : QString()) << z;
    }
    EXPECT_EQ(o.st.Tabel(2, 4), "");
    EXPECT_EQ(o.st.Tabel(1, 3), "5");
    EXPECT_TRUE(o.bytes("Rankings/Winter/RankDim.txt").contains("\"100002\",\"Speler 2\",\"\",\"\","));
}

// The clean-ups and the print of the viewer: each asks first, writes at once and redraws.
// The viewer's name column: a name wider than its 40 mm gives way in the one order of names
// and is cut with the mark (it was cut without one), a name that fits stands whole; the printed overview cuts at 25 with the mark.
TEST(frmToonRkVenster, EenLangeNaamIngekortMetHetTeken) {
    Overzicht o;
    const QString lang = tlm::VolleNaam(tlm::toets::LangeSpelers()[0]);
    o.st.Tabel(1, 2) = lang;
    o.st.Tabel(2, 2) = QStringLiteral("Jan Smit");
    const Raster r = BouwRaster(o.st, {1, 2}, o.st.AantRanks);
    const QString naam = r.tekst(1, 3);
    EXPECT_TRUE(naam.endsWith(QChar(0x2026))) << naam.toStdString();
    // In the one order of names: the first names to initials and the infix short before the
    // surname is cut.
    EXPECT_TRUE(tlm::NaamVormen(tlm::toets::LangeSpelers()[0]).back().startsWith(naam.chopped(1))) << naam.toStdString();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(9);
    EXPECT_LE(QFontMetricsF(f).horizontalAdvance(naam) / (96.0 / 25.4), 38.0 + 1e-9);
    EXPECT_EQ(r.tekst(2, 3), "Jan Smit");
    const QString print = o.v.PrintTekst();
    EXPECT_TRUE(print.contains(lang.left(24) + QChar(0x2026))) << print.toStdString();
    EXPECT_TRUE(print.contains(QStringLiteral("Jan Smit") + QString(17, u' '))) << print.toStdString();
}

// In the overview a drag on a heading's edge sets that column's width and leaves the order
// as it was; a click on a heading sorts; a press on an edge let go without moving sorts
// nothing. The name column takes the room its widest name needs, so that "Jan-Willem van 't
// Hoff-Smit" stands whole beside the empty session columns, and the names fit the width
// dragged.
TEST(frmToonRkVenster, KopRandSlepenVerbreedtEnKlikSorteert) {
    Overzicht o;
    const QString lang = QStringLiteral("Jan-Willem van 't Hoff-Smit");
    o.st.SpelerNamen[100002] = lang;
    o.v.Starten();
    QApplication::processEvents();
    RasterVlak* p1 = o.v.P1;
    QWidget* vlak = p1->viewport();
    const auto sleutels = [&] {
        QStringList r;
        for (int pos = 1; pos <= p1->raster.spelers; ++pos) r << p1->raster.tekst(pos, 2);
        return r;
    };
    const auto naamVan = [&](const QString& sleutel) {
        for (int pos = 1; pos <= p1->raster.spelers; ++pos)
            if (p1->raster.tekst(pos, 2) == sleutel) return p1->raster.tekst(pos, 3);
        return QString();
    };
    const auto breedte = [&](int d) {
        return p1->maten.links[static_cast<size_t>(d)] - p1->maten.links[static_cast<size_t>(d - 1)];
    };
    ASSERT_EQ(o.v.SorteerModus, modRKacties::Volgorde::Regnr);
    const QStringList opRegel = sleutels();
    ASSERT_EQ(opRegel, (QStringList{"100001", "100002", "100003"}));
    // The name whole, in a column as wide as it needs (measured apart: Arial 9 on the screen,
    // a millimetre on each side).
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(9);
    const double nodig = QFontMetricsF(f).horizontalAdvance(lang) / (96.0 / 25.4) + 2;
    ASSERT_GT(nodig, 40.0);  // it did not fit the old 40 mm
    EXPECT_EQ(naamVan("100002"), lang);
    EXPECT_GE(breedte(3), nodig - 1e-9);
    EXPECT_LE(breedte(3), nodig + 1.0);

    const double k = p1->maten.pxPerMm;
    const int kopY = static_cast<int>(p1->maten.kop * k / 2);
    const auto rand = [&](int d) {
        const bool stil = d <= 6;
        return QPoint(static_cast<int>(std::lround(p1->maten.links[static_cast<size_t>(d)] * k)) -
                          (stil ? 0 : p1->horizontalScrollBar()->value()),
                      kopY);
    };
    const auto sleep = [&](int d, int dx) {
        const QPoint van = rand(d);
        EXPECT_EQ(p1->kopRandOp(van), d);
        QTest::mousePress(vlak, Qt::LeftButton, {}, van);
        QTest::mouseMove(vlak, van + QPoint(dx / 2, 0));
        QTest::mouseMove(vlak, van + QPoint(dx, 0));
        QTest::mouseRelease(vlak, Qt::LeftButton, {}, van + QPoint(dx, 0));
    };
    // The name column's edge dragged 80 px to the left: narrower by 80 px, the order kept, the
    // long name now in the one order of names within the new room.
    const double naamVoor = breedte(3);
    sleep(3, -80);
    EXPECT_NEAR(breedte(3), naamVoor - 80 / k, 0.3);
    EXPECT_EQ(o.v.SorteerModus, modRKacties::Volgorde::Regnr);
    EXPECT_EQ(sleutels(), opRegel);
    const QString kort = naamVan("100002");
    EXPECT_NE(kort, lang);
    EXPECT_LE(QFontMetricsF(f).horizontalAdvance(kort) / (96.0 / 25.4), breedte(3) - 2 + 1e-9) << kort.toStdString();
    // In the one order of names: a shortened form of it, cut only after its last form.
    const QStringList vormen = tlm::NaamVormen(tlm::NaamdelenUitTekst(lang));
    if (kort.endsWith(QChar(0x2026)))
        EXPECT_TRUE(vormen.back().startsWith(kort.chopped(1))) << kort.toStdString() << " | " << vormen.join('|').toStdString();
    else
        EXPECT_TRUE(vormen.contains(kort)) << kort.toStdString() << " | " << vormen.join('|').toStdString();
    // A session column's edge, behind the scroll bar: 60 px wider; the columns after it move.
    const double zit1 = breedte(7);
    sleep(7, 60);
    EXPECT_NEAR(breedte(7), zit1 + 60 / k, 0.3);
    EXPECT_EQ(o.v.SorteerModus, modRKacties::Volgorde::Regnr);
    EXPECT_EQ(sleutels(), opRegel);
    // A press on an edge let go where it was: no sort.
    QTest::mouseClick(vlak, Qt::LeftButton, {}, rand(1));
    EXPECT_EQ(o.v.SorteerModus, modRKacties::Volgorde::Regnr);
    // A click in the middle of the "Naam" heading sorts by name; the widths dragged stay.
    const double naamNa = breedte(3);
    const QPoint naamKop(static_cast<int>((p1->maten.links[2] + p1->maten.links[3]) / 2 * k), kopY);
    EXPECT_EQ(p1->kopRandOp(naamKop), 0);
    QTest::mouseClick(vlak, Qt::LeftButton, {}, naamKop);
    EXPECT_EQ(o.v.SorteerModus, modRKacties::Volgorde::Naam);
    QStringList opNaam;
    for (int r : modRKacties::SorteerVolgorde(o.st, modRKacties::Volgorde::Naam)) opNaam << o.st.Tabel(r, 1);
    EXPECT_EQ(sleutels(), opNaam);
    EXPECT_NEAR(breedte(3), naamNa, 1e-9);
}

TEST(frmToonRkVenster, KolomZesLegenTabelLegenEnPrinten) {
    Overzicht o;
    o.st.SpelerNamen[100002] = QStringLiteral("Een naam van dertig tekens lang");
    o.v.Starten();
    EXPECT_FALSE(o.v.cmdClearTabel->isEnabled());  // session values exist
    EXPECT_EQ(o.v.cmdClearTabel->text(), "Maak kolom 1 t/m 6 schoon");
    const QByteArray voor = o.bytes("Rankings/Winter/RankDim.txt");
    o.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    o.v.cmdVerwKolom6->click();
    EXPECT_EQ(o.meldingen.teksten().last(), "Weet u zeker dat alle gegevens van kolom 6 gewist mogen worden?");
    EXPECT_EQ(voor, o.bytes("Rankings/Winter/RankDim.txt"));
    const QString gem = o.st.Tabel(1, 4);
    o.v.cmdVerwKolom6->click();
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(o.st.Tabel(r, 5), "") << r;
    EXPECT_EQ(o.st.Tabel(1, 4), gem);
    EXPECT_FALSE(o.bytes("Rankings/Winter/RankDim.txt").contains("-2,0"));

    tlm::TestPrinterkeuze printer;
    printer.pdfMap = o.pad("pdf");
    QDir().mkpath(printer.pdfMap);
    o.v.printerkeuze = &printer;
    printer.annuleren = true;
    o.v.cmdPrint->click();
    EXPECT_EQ(o.st.LeesFout, 1);
    EXPECT_TRUE(printer.bestanden.isEmpty());
    printer.annuleren = false;
    o.v.cmdPrint->click();
    EXPECT_EQ(o.st.LeesFout, 0);
    ASSERT_EQ(printer.bestanden.size(), 1);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printer.bestanden[0], QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("Overzicht Ranking-punten in Winter")) << tekst.toStdString();
    // Cut to its field of 25 with the mark (it was cut after 25 without one).
    EXPECT_TRUE(tekst.contains(QString::fromUtf16(u"Een naam van dertig teke\u2026"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("dertig tekens"));

    // A table without session values: emptying it, confirmed, also removes the pairs file.
    o.schrijf("Rankings/Winter/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\""});
    for (int r = 1; r <= 3; ++r)
        for (int c = 6; c <= 10; ++c) o.st.Tabel(r, c).clear();
    EXPECT_TRUE(modRKacties::SchrijfRankDim(o.st));
    o.v.Starten();
    ASSERT_TRUE(o.v.cmdClearTabel->isEnabled());
    o.v.cmdClearTabel->click();
    EXPECT_TRUE(o.meldingen.teksten().contains("De tabel is nu schoon!"));
    EXPECT_FALSE(QFile::exists(o.pad("Rankings/Winter/RankZitPa.txt")));
    EXPECT_EQ(o.st.Tabel(1, 1), "");
    EXPECT_FALSE(o.bytes("Rankings/Winter/RankDim.txt").contains("100001"));
}

}  // namespace frmmain_test
