#include "frmContrIngWijz.h"

#include "Bestanden.h"
#include "Opnamevlak.h"
#include "Opstart.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace talmoro;

namespace {

// The demo club in a temporary program folder, "Demo dinsdag" chosen.
struct DemoClub {
    TestStaat t;
    Staat& st = t.st;
    QString sessie;
    explicit DemoClub(bool zonderContracten = false) {
        const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag");
        sessie = t.pad("Zittingen/Demo dinsdag");
        QDir().mkpath(sessie);
        for (const QString& f : QDir(bron).entryList(QDir::Files))
            if (!(zonderContracten && f == "HandCtr.txt")) QFile::copy(bron + u'/' + f, sessie + u'/' + f);
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        ZetProgrammaMappen(st, t.map.path());
        EXPECT_TRUE(KiesZitting(st, "Demo dinsdag"));
    }
    QByteArray contracten() const {
        QFile f(st.ContractenBestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList records() const { return tlm::SplitsRegels(QString::fromLatin1(contracten())); }
};

void Kies(frmContrIngWijz& f, const QString& letter) {
    f.cmbDummy->setCurrentIndex(f.cmbDummy->findText(letter));
    emit f.cmbDummy->activated(f.cmbDummy->currentIndex());
}

QStringList Vakjes(const frmContrIngWijz& f) {
    QStringList v;
    for (int k = 1; k <= 6; ++k) v << f.lblC[static_cast<size_t>(k)]->text();
    return v;
}

}  // namespace

TEST(frmContrIngWijz, LijnBVierHartenDoorNoordWordtBewaard) {
    DemoClub d;
    const QStringList voor = d.records();
    frmContrIngWijz f(d.st);
    f.show();
    EXPECT_TRUE(d.t.env.meldingen.getoond.empty()) << d.t.env.meldingen.teksten().join('\n').toStdString();
    EXPECT_EQ(f.cmbIngW->count(), 2);
    EXPECT_EQ(d.st.ActieveCtrLijn, 1);
    Kies(f, "B");
    EXPECT_EQ(d.st.ActieveCtrLijn, 2);
    EXPECT_EQ(f.AantalRijen, 60);   // 6 pairs, 5 rounds, 4 boards a round
    EXPECT_TRUE(f.cmdS[60]->isVisible());

    f.cmdS[1]->click();
    EXPECT_TRUE(f.PP->isVisible());
    f.cmdClearPP->click();
    EXPECT_EQ(Vakjes(f), QStringList(6, "."));
    f.cRi[1]->click();
    f.cH[4]->click();
    EXPECT_TRUE(f.cRes[4]->isVisibleTo(f.PP));    // +3
    EXPECT_FALSE(f.cRes[5]->isVisibleTo(f.PP));   // +4 is not offered at level 4
    EXPECT_TRUE(f.cRes[17]->isVisibleTo(f.PP));   // -10
    EXPECT_FALSE(f.cRes[18]->isVisibleTo(f.PP));  // -11
    f.cK[3]->click();
    f.cD[1]->click();
    f.cRes[1]->click();
    EXPECT_EQ(Vakjes(f), QStringList({"N", "4", "Ha", "", "C", "."}));
    f.cmdOK->click();
    EXPECT_FALSE(f.PP->isVisible());

    // Written at once: only the first record of line B changed.
    const QStringList na = d.records();
    ASSERT_EQ(na.size(), voor.size());
    int eersteB = 0;
    while (!voor[eersteB].startsWith(QLatin1String(R"(")") + QString::number(eersteB + 1) + R"(","2")")) ++eersteB;
    QStringList velden = na[eersteB].split(',');
    EXPECT_EQ(velden.mid(7), QStringList({R"("N")", R"("4")", R"("H")", R"("")", R"("C")", R"("")"}));
    for (int i = 0; i < na.size(); ++i)
        if (i != eersteB) EXPECT_EQ(na[i], voor[i]) << i;

    f.close();
    EXPECT_EQ(d.records()[eersteB], na[eersteB]);
}

TEST(frmContrIngWijz, OnvolledigContractWordtNietBewaard) {
    DemoClub d;
    const QByteArray voor = d.contracten();
    frmContrIngWijz f(d.st);
    f.show();
    f.cmdS[2]->click();
    f.cmdClearPP->click();
    f.cRi[2]->click();
    f.cH[3]->click();
    f.cK[1]->click();
    f.cmdOK->click();   // no result
    EXPECT_EQ(d.t.env.meldingen.teksten(), QStringList({"Alleen de de vakken 'Dbl' en 'Uitkomst' mogen leeg blijven."}));
    EXPECT_TRUE(f.PP->isVisible());
    EXPECT_EQ(d.contracten(), voor);
    EXPECT_EQ(Vakjes(f), QStringList({"O", "3", "SA", "", "", ""}));
}

TEST(frmContrIngWijz, NieuweZittingKrijgtEenLeegContractenbestand) {
    DemoClub d(true);
    {
        frmContrIngWijz f(d.st);
        EXPECT_TRUE(d.t.env.meldingen.getoond.empty()) << d.t.env.meldingen.teksten().join('\n').toStdString();
        EXPECT_EQ(f.cmbIngW->count(), 2);
        // Line A: 4 tables x 7 rounds x 3 boards; line B: 3 tables x 5 rounds x 4 boards.
        EXPECT_EQ(d.records().size(), 84 + 60);
        f.cmdS[1]->click();
        f.cRi[4]->click();
        f.cH[8]->click();   // PAS
        EXPECT_FALSE(f.cRi[1]->isVisibleTo(f.PP));
        f.cmdOK->click();
        f.close();
    }
    EXPECT_EQ(d.records()[0], R"("1","1","1","1","8","1","1","","PAS","","","","")");
}

TEST(frmContrIngWijz, BeschadigdBestandWordtNooitOverschreven) {
    DemoClub d;
    QStringList regels = d.records();
    regels[5] = R"("6","1","1")";
    regels.removeLast();
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.st.ContractenBestand, regels));
    const QByteArray voor = d.contracten();
    {
        frmContrIngWijz f(d.st);
        ASSERT_EQ(d.t.env.meldingen.getoond.size(), 1u);
        EXPECT_TRUE(d.t.env.meldingen.getoond[0].tekst.contains("Regel 6"));
        EXPECT_EQ(f.cmbIngW->count(), 0);
        EXPECT_FALSE(f.Opslaan());
        f.close();
    }
    EXPECT_EQ(d.contracten(), voor);
}

TEST(frmContrIngWijz, ArbsEnContrazitEnAutomatischVolgende) {
    DemoClub d;
    frmContrIngWijz f(d.st);
    f.show();
    f.KiesArbScore = [](const QString& huidig) {
        EXPECT_EQ(huidig, ".");
        return QStringLiteral("60-40");
    };
    f.cmdS[17]->click();
    f.cmdClearPP->click();
    f.cH[10]->click();
    EXPECT_EQ(Vakjes(f), QStringList({".", "ARBS", "60-40", ".", ".", "."}));
    f.chkAutomVolgende->setChecked(true);
    f.chkContrazit->setChecked(true);
    f.cmdOK->click();
    EXPECT_TRUE(f.PP->isVisible());       // opened on row 18
    EXPECT_EQ(f.ActieveCtrRegel, 18);
    EXPECT_TRUE(d.records()[16].startsWith(R"("17_ContraZit","1",)")) << d.records()[16].toStdString();
    EXPECT_TRUE(d.records()[16].endsWith(R"(,"ARBS","60-40","","","")"));
}

TEST(frmContrIngWijz, DemoSchermafbeelding) {
    DemoClub d;
    frmContrIngWijz f(d.st);
    f.show();
    Kies(f, "B");
    f.cmdS[3]->click();
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING");
    if (!uit.isEmpty()) f.grab().save(uit);
    EXPECT_NE(f.raster().zoekTekst("B1"), nullptr);
    EXPECT_FALSE(f.overzicht().opdrachten().empty());
}

TEST(frmContrIngWijz, WillekeurContractenNaBevestiging) {
    DemoClub d;
    const QByteArray voor = d.contracten();
    frmContrIngWijz f(d.st);
    f.show();
    f.Toeval = std::make_unique<std::mt19937>(11);
    d.t.env.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    f.cmdGenereerCTR->click();
    EXPECT_EQ(d.contracten(), voor);
    EXPECT_FALSE(QFile::exists(d.sessie + "/HandCtr-oud.txt"));
    f.cmdGenereerCTR->click();
    EXPECT_NE(d.contracten(), voor);
    QFile oud(d.sessie + "/HandCtr-oud.txt");
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    EXPECT_EQ(oud.readAll(), voor);
    EXPECT_EQ(d.t.env.meldingen.teksten().last(),
              "Klaar, alle lijnen van deze zitting zijn gevuld met willekeurige contracten.");
    EXPECT_EQ(d.st.ActieveCtrLijn, 1);
    EXPECT_EQ(d.st.CtrWTabel.bovenLijn(), 2);

    d.st.OnderdrukCodes = "#GGVGIRZO#";
    frmContrIngWijz g(d.st);
    EXPECT_TRUE(g.cmdGenereerCTR->isHidden());
}

TEST(frmContrIngWijz, MislukteSchrijfactieWordtGemeldEnHetContractBlijft) {
    DemoClub d;
    const QString pad = d.st.ContractenBestand;
    frmContrIngWijz f(d.st);
    f.show();
    d.st.ContractenBestand = d.t.pad("bestaat-niet/HandCtr.txt");
    f.cmdS[5]->click();
    f.cmdClearPP->click();
    f.cRi[3]->click();
    f.cH[7]->click();
    f.cK[5]->click();
    f.cRes[8]->click();   // -1
    f.cmdOK->click();
    ASSERT_EQ(d.t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(d.t.env.meldingen.getoond[0].tekst.startsWith("Het contractenbestand kon niet worden geschreven."));
    EXPECT_TRUE(f.PP->isVisible());
    d.st.ContractenBestand = pad;
    f.close();   // the close writes the grid, with the contract
    EXPECT_EQ(d.records()[4].split(',').mid(7),
              QStringList({R"("Z")", R"("7")", R"("K")", R"("")", R"("-1")", R"("")"}));
}
