// One session on two computers of a club that shares its folder: Talmoro at the scorer's table
// ("pc-zaal") has it active, a second Talmoro at the bar ("pc-bar") opens it anyway and runs the
// monitor on the terminal database. Each save of a contract window and each refresh of the
// monitor writes what that program changed onto the file as it is then: every change of each
// stays, and the first is told that its session was taken over.
#include "frmContrIngWijz.h"

#include "BwsBestand.h"
#include "Opstart.h"
#include "Printen.h"
#include "Slotbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "frmMain.h"
#include "frmMonitor.h"
#include "modHoofdvenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zittingoptweecomputers_test {

using namespace talmoro;

// The computer this process acts as, for as long as the object lives.
struct Als {
    explicit Als(const char* naam) { qputenv(tlm::kComputerNaamVar, naam); }
    ~Als() { qunsetenv(tlm::kComputerNaamVar); }
    Als(const Als&) = delete;
    Als& operator=(const Als&) = delete;
};

QStringList Records(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? tlm::SplitsRegels(QString::fromLatin1(f.readAll())) : QStringList();
}

// A contract typed in the composer of the window's line `letter`, row `rij`: declarer
// (1 N, 2 O, 3 Z, 4 W), level, denomination (1 SA, 2 S, 3 H, 4 R, 5 K), undoubled, made.
void Typ(frmContrIngWijz& f, const QString& letter, int rij, int leider, int niveau, int kleur) {
    f.cmbDummy->setCurrentIndex(f.cmbDummy->findText(letter));
    emit f.cmbDummy->activated(f.cmbDummy->currentIndex());
    f.cmdS[static_cast<size_t>(rij)]->click();
    f.cmdClearPP->click();
    f.cRi[static_cast<size_t>(leider)]->click();
    f.cH[static_cast<size_t>(niveau)]->click();
    f.cK[static_cast<size_t>(kleur)]->click();
    f.cD[1]->click();
    f.cRes[1]->click();
    f.cmdOK->click();
}

// What the terminal database received: line A, table 1, round 1, boards 1 and 2 (board 3 was
// entered and erased).
void MaakSessieBws(const QString& pad) {
    ASSERT_TRUE(platform::MaakSqliteBestand(
        pad, "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks\n"
             "1|1|1|8|1|1|S|3 NT x|=|CQ|NULL\n"
             "1|1|1|8|1|2|E|PASS||NULL|Wrong direction\n"
             "1|1|1|8|1|3|N|1 C|=|NULL|Result erased\n"));
}

TEST(ZittingOpTweeComputers, ElkeWijzigingVanElkeComputerBlijft) {
    // The club with "Demo dinsdag", active in Talmoro at the scorer's table.
    TestStaat zaal;
    const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag");
    const QString sessie = zaal.pad("Zittingen/Demo dinsdag");
    QDir().mkpath(sessie);
    for (const QString& f : QDir(bron).entryList(QDir::Files)) QFile::copy(bron + u'/' + f, sessie + u'/' + f);
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), zaal.pad("Schemas.txt"));
    MaakSessieBws(sessie + "/TLM00.bws");
    const QString handctr = sessie + "/HandCtr.txt";
    const QStringList demo = Records(handctr);
    ASSERT_EQ(demo.size(), 144);
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = zaal.pad("pdf");

    std::unique_ptr<frmMain> hoofdZaal;
    std::unique_ptr<frmContrIngWijz> zaalVenster;
    {
        Als a("pc-zaal");
        ZetProgrammaMappen(zaal.st, zaal.map.path());
        ASSERT_TRUE(KiesZitting(zaal.st, "Demo dinsdag"));
        hoofdZaal = std::make_unique<frmMain>(zaal.st);
        zaalVenster = std::make_unique<frmContrIngWijz>(zaal.st);
        zaalVenster->show();
    }

    // At the bar the session is opened anyway: the question names the other computer, with
    // "Nee" as its default; "Ja" takes the session, whole.
    TestStaat bar;
    std::unique_ptr<frmMain> hoofdBar;
    std::unique_ptr<frmContrIngWijz> barVenster;
    std::unique_ptr<frmMonitor> monitor;
    {
        Als a("pc-bar");
        ZetProgrammaMappen(bar.st, zaal.map.path());
        hoofdBar = std::make_unique<frmMain>(bar.st);
        bar.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
        const auto beeld = modHoofdvenster::LaadZitting(bar.st, "Demo dinsdag");
        ASSERT_FALSE(beeld.vast);
        ASSERT_EQ(bar.env.meldingen.getoond.size(), 1u) << bar.env.meldingen.teksten().join('\n').toStdString();
        const auto& vraag = bar.env.meldingen.getoond.front();
        EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
        EXPECT_TRUE(vraag.tekst.contains(QStringLiteral("op de computer 'pc-zaal' (sinds "))) << vraag.tekst.toStdString();
        EXPECT_TRUE(vraag.tekst.endsWith(QStringLiteral("Wilt u de zitting toch openen?")));
        EXPECT_EQ(bar.st.LijnTabel.bovenRij(), 2);   // the session read, not half of it
        bar.env.meldingen.getoond.clear();
        bar.st.BWSok1 = 1;
        bar.st.MonitorUitgebreid = 1;
        bar.st.cmbUitvLijn = {"A", "B"};
        bar.st.UitvLijn = 1;
        barVenster = std::make_unique<frmContrIngWijz>(bar.st);
        barVenster->show();
        monitor = std::make_unique<frmMonitor>(bar.st, &printer, nullptr);
        ASSERT_TRUE(monitor->chkBM1->isEnabled());
        monitor->chkBM1->setChecked(true);
        monitor->chkBron1_Click();
    }

    const QString b1 = "\"85\",\"2\",\"1\",\"1\",\"6\",\"1\",\"1\",\"N\",\"4\",\"H\",\"\",\"C\",\"\"";
    const QString b2 = "\"86\",\"2\",\"1\",\"1\",\"6\",\"1\",\"2\",\"Z\",\"3\",\"SA\",\"\",\"C\",\"\"";
    const QString b3 = "\"87\",\"2\",\"1\",\"1\",\"6\",\"1\",\"3\",\"W\",\"2\",\"S\",\"\",\"C\",\"\"";
    const QString a1 = "\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"Z\",\"3\",\"SA\",\"x\",\"C\",\"KV\"";
    const QString a2 = "\"2_CONTRAZIT\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"\",\"PAS\",\"\",\"\",\"\",\"\"";
    {
        Als a("pc-zaal");
        Typ(*zaalVenster, "B", 1, 1, 4, 3);   // a correction at the scorer's table
        ASSERT_EQ(Records(handctr).value(84), b1);
    }
    {
        Als a("pc-bar");
        monitor->cmdToon_Click();   // the monitor fetches what the tables entered
        EXPECT_EQ(monitor->Label2->text(), "Er zijn 2 BRIDGEMATE-contracten opgehaald.");
        // What the tables entered replaced the demo's contracts of those boards, as it says.
        ASSERT_EQ(bar.env.meldingen.teksten().size(), 1);
        EXPECT_TRUE(bar.env.meldingen.teksten()[0].endsWith("lijn A, ronde 1, tafel 1, spel 2: 5SA +1 (W) werd PAS"))
            << bar.env.meldingen.teksten()[0].toStdString();
        bar.env.meldingen.getoond.clear();
        EXPECT_EQ(Records(handctr).value(84), b1) << "the correction typed in the hall is undone";
        Typ(*barVenster, "B", 2, 3, 3, 1);
        // The window shows what the other computer saved too.
        EXPECT_EQ(bar.st.CtrWTabel.waarde(2, 1, 9), "4");
    }
    {
        Als a("pc-zaal");
        EXPECT_TRUE(zaal.env.meldingen.getoond.empty()) << zaal.env.meldingen.teksten().join('\n').toStdString();
        Typ(*zaalVenster, "B", 3, 4, 2, 2);
        // Told once that the session was opened at the bar, naming that computer.
        EXPECT_EQ(zaal.env.meldingen.teksten().size(), 1) << zaal.env.meldingen.teksten().join('\n').toStdString();
        const QString melding = zaal.env.meldingen.teksten().value(0);
        EXPECT_TRUE(melding.startsWith(QStringLiteral("Let op. De zitting 'Demo dinsdag' is intussen toch geopend door ") +
                                       QCoreApplication::applicationName() + QStringLiteral(" op de computer 'pc-bar' (sinds ")))
            << melding.toStdString();
        EXPECT_TRUE(melding.contains(QStringLiteral("per contract samengevoegd"))) << melding.toStdString();
        // Its grid holds what the bar fetched and typed.
        EXPECT_EQ(zaal.st.CtrWTabel.waarde(1, 1, 9), "3");
        EXPECT_EQ(zaal.st.CtrWTabel.waarde(2, 2, 9), "3");
        zaalVenster->close();
    }
    {
        Als a("pc-bar");
        monitor->cmdToon_Click();   // the next refresh
        barVenster->close();
        EXPECT_TRUE(bar.env.meldingen.getoond.empty()) << bar.env.meldingen.teksten().join('\n').toStdString();
    }
    // Every change of each computer is in the file; every other record is the demo's.
    QStringList verwacht = demo;
    verwacht[0] = a1;
    verwacht[1] = a2;
    verwacht[84] = b1;
    verwacht[85] = b2;
    verwacht[86] = b3;
    const QStringList na = Records(handctr);
    ASSERT_EQ(na.size(), verwacht.size());
    for (int i = 0; i < na.size(); ++i) EXPECT_EQ(na[i].toStdString(), verwacht[i].toStdString()) << "record " << i + 1;
    {
        Als a("pc-zaal");
        hoofdZaal.reset();
    }
    hoofdBar.reset();
}

}  // namespace zittingoptweecomputers_test
