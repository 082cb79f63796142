#include "frmMaakBWS.h"

#include "MaakBWSTestHulp.h"
#include "TestKlik.h"
#include "Toetsbestanden.h"
#include "modAlgemeen.h"
#include "modBMPro.h"
#include "modMaakBWS.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmaakbws_test {

using namespace talmoro;

namespace {
struct MaakBWSVensterOpstelling : bwstest::MaakBWSOpstelling {
    MaakBWSVensterOpstelling() {
        t.st.BCSexe = t.pad("BMPro.exe");
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(t.st.BCSexe, {"stub"}));
    }
};
QByteArray InhoudVan(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(frmMaakBWS, ZonderSjabloon) {
    MaakBWSVensterOpstelling o;
    QFile::remove(o.t.pad("TLM00.bws"));
    frmMaakBWS f(o.t.st);
    EXPECT_EQ(o.t.env.meldingen.teksten().last(), "Het bestand 'TLM00.bws' ontbreekt in de hoofdmap, u kunt niet verder!");
    EXPECT_FALSE(f.fraSessie->isEnabled());
    EXPECT_FALSE(f.fraProgramma->isEnabled());
    EXPECT_TRUE(f.cmdTerug->isEnabled());
}

// "Spelverdeling uit Bridgemates overbrengen naar TLM": the success message only after a run
// that wrote every line's deal file; a refused run says why and writes none.
TEST(frmMaakBWS, SpelverdelingUitBridgematesHeelOfNiet) {
    for (const bool heel : {true, false}) {
        SCOPED_TRACE(heel);
        MaakBWSVensterOpstelling o;
        ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
        QStringList sql{"BEGIN"};
        for (int b = 1; b <= (heel ? 52 : 53); ++b)
            sql << QString("INSERT INTO HandRecord (\"Section\", \"Board\") VALUES (%1, %2)").arg(b <= 2 ? 1 : 2).arg(b);
        sql << "COMMIT";
        ASSERT_TRUE(bwstest::Voer(o.bws(), sql));
        frmMaakBWS f(o.t.st);
        o.t.env.meldingen.getoond.clear();
        f.show();
        ASSERT_TRUE(f.cmdSpelvBCSnaarTLM->isVisible());
        f.cmdSpelvBCSnaarTLM->click();
        const QStringList teksten = o.t.env.meldingen.teksten();
        ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
        if (heel) {
            EXPECT_EQ(teksten[0], "De spelverdeling uit 'BCS' is geimporteerd in 'TLM'!");
            EXPECT_TRUE(QFile::exists(o.map + "/SpelVerd/SPVD-A.txt"));
            EXPECT_TRUE(QFile::exists(o.map + "/SpelVerd/SPVD-B.txt"));
        } else {
            EXPECT_EQ(teksten[0], "De tabel 'HandRecord' van '" + o.bws() +
                                      "' is niet in orde: lijn B heeft meer dan 50 spellen (spel 53 is het 51e).\r\n"
                                      "Er is geen spelverdeling geschreven.");
            EXPECT_FALSE(QFile::exists(o.map + "/SpelVerd/SPVD-A.txt"));
        }
    }
}

TEST(frmMaakBWS, OpstartenEnContinueren) {
    MaakBWSVensterOpstelling o;
    auto& starts = o.t.env.processen.starts;
    {
        frmMaakBWS f(o.t.st);
        EXPECT_EQ(f.windowTitle(), "Starten Bridgemates voor zitting: Dinsdag");
        EXPECT_EQ(f.lblZitting->text(), "Actuele zitting:  Dinsdag");
        EXPECT_EQ(f.lblAanwezig->text(), "NEE");
        EXPECT_TRUE(f.cmdBMopstarten->isEnabled());
        EXPECT_FALSE(f.cmdBMcontinueren->isEnabled());
        EXPECT_EQ(f.lblBCSexe->text(), o.t.st.BCSexe);
        f.show();
        f.cmdBMopstarten->click();
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_TRUE(starts[0].argumenten.contains("/s"));
        EXPECT_EQ(starts[0].argumenten.at(3), "/h:[1,2]");
        EXPECT_EQ(f.lblAanwezig->text(), "JA");
        EXPECT_FALSE(f.cmdBMopstarten->isEnabled());
        EXPECT_FALSE(f.cmdKiesMap->isEnabled());
    }
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 1)",
                                        "INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 2)"}));
    frmMaakBWS f(o.t.st);
    EXPECT_EQ(f.lblAantal->text(), "2");
    EXPECT_FALSE(f.cmdBMopstarten->isEnabled());
    EXPECT_TRUE(f.cmdBMcontinueren->isEnabled());
    o.t.env.vensters.titels << "Verslag";
    f.show();
    f.cmdBMcontinueren->click();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_FALSE(starts[1].argumenten.contains("/s"));
    EXPECT_EQ(o.t.env.meldingen.teksten().last(), "Sluit het 'Verslag'-venster en ga verder.");
    EXPECT_EQ(modMaakBWS::AantalResultaten(o.map).value_or(-1), 2);
}

// A guest typed in by name (here at table 1 of line A, north) does not stop the start: the
// terminals are started and the guest gets his place without a member number, his partner
// with his. A pair with the missing player's key is refused, named with its line and pair.
// The window's count of received results follows the database while it is open.
TEST(frmMaakBWS, GastBijNaamStartMeeEnHetAantalVolgt) {
    MaakBWSVensterOpstelling o;
    auto& starts = o.t.env.processen.starts;
    o.t.st.PaarTabel(1, 1) = "Jan-Willem de Wit - 100002";
    o.t.st.PaarTabel(1, 2) = "230 - 100004";
    {
        frmMaakBWS f(o.t.st);
        f.show();
        f.cmdBMopstarten->click();
        EXPECT_TRUE(starts.empty());
        ASSERT_EQ(o.t.env.meldingen.teksten().size(), 1);
        EXPECT_TRUE(o.t.env.meldingen.teksten()[0].contains("\r\n\r\nLijn A, paar 2: 230 - 100004\r\n\r\n"))
            << o.t.env.meldingen.teksten()[0].toStdString();
    }
    o.t.st.PaarTabel(1, 2) = "100003 - 100004";
    o.t.env.meldingen.getoond.clear();
    frmMaakBWS f(o.t.st);
    f.show();
    f.cmdBMopstarten->click();
    EXPECT_TRUE(o.t.env.meldingen.getoond.empty()) << o.t.env.meldingen.teksten().join('|').toStdString();
    ASSERT_EQ(starts.size(), 1u);
    const auto p = o.rijen("SELECT * FROM PlayerNumbers WHERE \"Section\"=1 AND \"Table\"=1 ORDER BY rowid");
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0]["Direction"], "N");
    EXPECT_EQ(p[0]["Number"], "<null>");
    EXPECT_EQ(p[1]["Direction"], "S");
    EXPECT_EQ(p[1]["Number"], "100002");
    EXPECT_EQ(f.lblAanwezig->text(), "JA");
    EXPECT_EQ(f.lblAantal->text(), "0");

    // Results come in while the window is open: the count follows, every 10 seconds.
    EXPECT_TRUE(f.ScorebestandTimer.isActive());
    EXPECT_EQ(f.ScorebestandTimer.interval(), 10000);
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 1)",
                                        "INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 2)",
                                        "INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 3)"}));
    f.ToonScorebestand();
    EXPECT_EQ(f.lblAantal->text(), "3");
}

TEST(frmMaakBWS, WachtenEnHerstart) {
    MaakBWSVensterOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    frmMaakBWS f(o.t.st);
    EXPECT_EQ(f.lblAanwezig->text(), "JA");
    EXPECT_EQ(f.lblAantal->text(), "0");
    f.chkBMherstart->click();
    f.chkBMherstart->click();
    EXPECT_FALSE(f.cmdBMopstarten->isEnabled());
    EXPECT_FALSE(f.cmdBMcontinueren->isEnabled());
    // no report window: the wait ends at its time-out
    f.VerslagWachttijdMs = 30;
    f.show();
    f.cmdBMcontinueren_Click();
    EXPECT_TRUE(o.t.env.meldingen.teksten().last().contains("niet verschenen"));
    // a failed start does not wait
    const auto aantal = o.t.env.meldingen.getoond.size();
    o.t.env.processen.ontbrekend << o.t.st.BCSexe;
    f.cmdBMcontinueren_Click();
    EXPECT_EQ(o.t.env.meldingen.getoond.size(), aantal + 1);
    EXPECT_EQ(o.t.env.meldingen.teksten().last(), "Fout bij het opstarten van 'BMpro.exe'.");
    // unknown pairs stop a new start
    o.t.st.PaarTabel(3, 2) = "230 - 230";
    f.cmdBMopstarten_Click();
    EXPECT_TRUE(o.t.env.meldingen.teksten().last().startsWith("De volgende paren zijn niet bekend in TLM"));
    EXPECT_EQ(o.t.env.processen.starts.size(), 2u);
}

// A new start over received contracts asks first, counting them as the database holds them
// at the click (they came in after the window was opened); "Nee" leaves the database byte
// for byte and starts nothing.
TEST(frmMaakBWS, NieuweStartOverOntvangenContractenVraagtEerst) {
    MaakBWSVensterOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    frmMaakBWS f(o.t.st);
    ASSERT_EQ(f.lblAantal->text(), "0");
    ASSERT_TRUE(f.cmdBMopstarten->isEnabled());
    f.show();
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 3)",
                                        "INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 4)",
                                        "INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 5)"}));
    const QByteArray voor = InhoudVan(o.bws());
    o.t.env.meldingen.antwoorden.push_back(tlm::Antwoord::Nee);
    f.cmdBMopstarten->click();
    const QString vraag = o.t.env.meldingen.teksten().value(o.t.env.meldingen.teksten().size() - 1);
    EXPECT_TRUE(vraag.startsWith("De Bridgemate-database van zitting 'Dinsdag' ('")) << vraag.toStdString();
    EXPECT_TRUE(vraag.contains("') bevat 3 ontvangen contracten.\nBij opnieuw opstarten worden ze verwijderd."))
        << vraag.toStdString();
    EXPECT_TRUE(o.t.env.processen.starts.empty());
    EXPECT_EQ(voor, InhoudVan(o.bws()));
    EXPECT_EQ(f.lblAantal->text(), "3");
    // Enter answers "Nee": nothing is started, the contracts stay.
    o.t.env.meldingen.alsEnter = true;
    f.cmdBMopstarten->click();
    EXPECT_EQ(o.t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_TRUE(o.t.env.processen.starts.empty());
    EXPECT_EQ(voor, InhoudVan(o.bws()));
    o.t.env.meldingen.alsEnter = false;
    // "Ja": the new start empties them.
    f.cmdBMopstarten->click();
    EXPECT_EQ(o.t.env.processen.starts.size(), 1u);
    EXPECT_EQ(modMaakBWS::AantalResultaten(o.map).value_or(-1), 0);
}

// The window belongs to the session it was opened on: once another session is the active
// one, nothing is started or written for either.
TEST(frmMaakBWS, NaEenAndereZittingGebeurtNiets) {
    MaakBWSVensterOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 6)"}));
    frmMaakBWS f(o.t.st);
    f.VerslagWachttijdMs = 30;
    f.show();
    ASSERT_TRUE(f.cmdBMcontinueren->isEnabled());
    const QByteArray voor = InhoudVan(o.bws());
    QDir().mkpath(o.t.pad("Zittingen/Woensdag"));
    o.t.st.ActieveZitting = "Woensdag";
    o.t.st.ZittingTitel = "Woensdag";
    f.cmdBMcontinueren->click();
    const QString melding = o.t.env.meldingen.teksten().value(o.t.env.meldingen.teksten().size() - 1);
    EXPECT_TRUE(melding.startsWith("Dit venster hoort bij zitting 'Dinsdag', maar de actieve zitting is nu 'Woensdag'."))
        << melding.toStdString();
    f.chkBMherstart->click();
    f.cmdBMopstarten->click();
    EXPECT_TRUE(o.t.env.processen.starts.empty());
    EXPECT_EQ(voor, InhoudVan(o.bws()));
    EXPECT_FALSE(QFileInfo::exists(o.t.pad("Zittingen/Woensdag/TLM00.bws")));
}

TEST(frmMaakBWS, ProgrammaKiezen) {
    MaakBWSVensterOpstelling o;
    o.t.st.BCSexe.clear();
    frmMaakBWS f(o.t.st);
    EXPECT_FALSE(f.fraSessie->isEnabled());
    f.cmdKiesMap->click();   // cancelled
    EXPECT_FALSE(f.fraSessie->isEnabled());
    o.t.env.meldingen.gekozenBestanden.push_back(o.t.pad("BMPro.exe"));
    f.cmdKiesMap->click();
    EXPECT_TRUE(f.fraSessie->isEnabled());
    EXPECT_EQ(o.t.st.BCSexe, o.t.pad("BMPro.exe"));
}

// TLM.ini that cannot be written: the choices that it would keep are said (naming the
// file) and not taken; the box and the program chosen stay as they were.
TEST(frmMaakBWS, InstellingDieNietBewaardKanWorden) {
    MaakBWSVensterOpstelling o;
    const QString ini = o.t.pad("TLM.ini");
    o.t.st.InstellingenBestand = ini;
    ASSERT_TRUE(modAlgemeen::SchrijfInstellingen(o.t.st));
    frmMaakBWS f(o.t.st);
    o.t.env.meldingen.getoond.clear();
    const QString voor = o.t.st.BCSexe;
    const int spelverd = o.t.st.SpelverdNaarBM;
    tlm::toets::Onveranderbaar slot(ini);
    ASSERT_TRUE(slot.gelukt);
    f.chkSVautom->click();
    ASSERT_EQ(1, o.t.env.meldingen.teksten().size());
    EXPECT_TRUE(o.t.env.meldingen.teksten()[0].startsWith("De instellingen kunnen niet opgeslagen worden in " +
                                                          QDir::toNativeSeparators(ini) + ":\r\n"));
    EXPECT_EQ(spelverd, o.t.st.SpelverdNaarBM);
    EXPECT_EQ(spelverd == 1, f.chkSVautom->isChecked());
    o.t.env.meldingen.gekozenBestanden.push_back(o.t.pad("Ander/BMPro.exe"));
    f.cmdKiesMap->click();
    EXPECT_EQ(2, o.t.env.meldingen.teksten().size());
    EXPECT_EQ(voor, o.t.st.BCSexe);
    EXPECT_EQ(voor.trimmed(), f.lblBCSexe->text());
}

TEST(frmMaakBWS, HelpOpentDeUitleg) {
    MaakBWSVensterOpstelling o;
    frmMaakBWS f(o.t.st);
    const auto voor = o.t.env.meldingen.teksten().size();
    QStringList getoond;
    f.toonModaal = [&getoond](QDialog& d) { getoond << d.objectName() + u':' + d.windowTitle(); };
    f.cmdBMhelp->click();
    EXPECT_EQ(QStringList({"frmBMhelp:Uitleg over het gebruik van Bridgemates met TLM."}), getoond);
    EXPECT_EQ(voor, o.t.env.meldingen.teksten().size());
}

// With the demo club's stand-in of the control software and the suite's own window finder:
// the stand-in announces its windows, so "ACTIVEREN" and "Bridgemates continueren" end their
// wait on its report window (the message says so) instead of at the time-out.
TEST(frmMaakBWS, WachtOpHetVerslagVanDeStandIn) {
    if (QStandardPaths::findExecutable("python3").isEmpty()) GTEST_SKIP() << "python3 ontbreekt voor de stand-in";
    QTemporaryDir d;
    const QByteArray oudeMap = qgetenv("TLM_VENSTERMAP");
    qputenv("TLM_VENSTERMAP", d.filePath("vensters").toUtf8());
    qputenv("BMPRO_DUUR", "4");
    qputenv("BMPRO_VERSLAG", "2");
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister register_;
    platform::EchteProcessen processen;
    platform::VensterZoeker vensters;
    Omgeving omgeving{meldingen, register_, processen, vensters};
    Staat st(omgeving);
    st.ProgrammaMap = d.path();
    const QString map = bwstest::VulMaakBWSZitting(st, d.path());
    st.BCSexe = d.filePath("BMPro.exe");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP "/demo/BMPro.exe"), st.BCSexe));
    QFile::setPermissions(st.BCSexe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString titel = modBMPro::kBCSvenstertitel + modBMPro::SessieBWSpad(map);
    const auto wacht = [](const std::function<bool()>& klaar) {
        QElapsedTimer k;
        k.start();
        while (!klaar() && k.elapsed() < 15000) QThread::msleep(50);
        return klaar();
    };
    {
        frmMaakBWS f(st);
        f.VerslagWachttijdMs = 20000;
        f.show();
        f.cmdBMopstarten->click();
        // The stand-in's main window shows this session's database; no report after a new start.
        ASSERT_TRUE(wacht([&] { return vensters.vind(titel); })) << platform::AangekondigdeVensters().join('|').toStdString();
        EXPECT_FALSE(modBMPro::VerslagZichtbaar(vensters));
        EXPECT_EQ(vensters.vindMetDeel(modBMPro::kBCSvenstertitel), titel);
        // ACTIVEREN: the stand-in takes the mark in and opens its report; the wait ends then.
        ASSERT_TRUE(talmoro::toets::Klikbaar(f.cmdActivateBMinst));
        talmoro::toets::KlikOpPlaats(f.cmdActivateBMinst);
        EXPECT_EQ(meldingen.teksten().last(), "Sluit het 'Verslag'-venster en ga verder.");
    }
    // Once it has ended its windows are gone; a continued start waits for its report.
    ASSERT_TRUE(wacht([&] { return !vensters.vind(titel); }));
    frmMaakBWS f(st);
    f.VerslagWachttijdMs = 20000;
    f.show();
    ASSERT_TRUE(talmoro::toets::Klikbaar(f.cmdBMcontinueren));
    talmoro::toets::KlikOpPlaats(f.cmdBMcontinueren);
    EXPECT_EQ(meldingen.teksten().last(), "Sluit het 'Verslag'-venster en ga verder.") << meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(wacht([&] { return !vensters.vind(titel); }));
    qunsetenv("BMPRO_DUUR");
    qunsetenv("BMPRO_VERSLAG");
    if (oudeMap.isEmpty()) qunsetenv("TLM_VENSTERMAP");
    else qputenv("TLM_VENSTERMAP", oudeMap);
}

}  // namespace frmmaakbws_test
