#include "frmContrIngWijz.h"

#include "Bestanden.h"
#include "Staat.h"
#include "Slotbestand.h"
#include "Printen.h"
#include "modHoofdvenster.h"
#include "frmMonitor.h"
#include "frmMain.h"
#include "Bestandskenmerk.h"
#include "Beschadigd.h"
#include "BwsBestand.h"
#include "Opnamevlak.h"
#include "Opstart.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "modCtrImport.h"
#include "Vensterkeuring.h"
#include "Toetsbestanden.h"
#include "modLeesCtrTbvWijz.h"
#include "modGenereerCtr.h"
#include "dlgArbScore.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmcontringwijz_test {

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmcontringwijz_test {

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

// Shift and a click on the composer's background.
void ToonAutomVolgende(frmContrIngWijz& f) {
    QMouseEvent druk(QEvent::MouseButtonPress, QPointF(3, 3), f.PP->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(f.PP, &druk);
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

// A contract holding an adjusted score, in the form the log import ("NZ100OW0") or the
// terminal import ("0-100") wrote it: the ARBS button opens the dialog on its shares, and
// its OK stores them in the contract line in the dialog's form.
TEST(frmContrIngWijz, ArbitraleScoreHoudtZijnAandelenDoorDeDialoog) {
    const struct {
        const char* inBestand;
        const char* nz;   // chosen in the dialog
        const char* ow;
        const char* bewaard;
    } gevallen[] = {
        {"NZ100OW0", "100%", "0%", "100-0"},
        {"0-100", "0%", "100%", "0-100"},
        {"NZ40OW60", "40%", "60%", "40-60"},
    };
    const auto gekozen = [](const QGroupBox* kant) {
        QStringList g;
        for (const QRadioButton* k : kant->findChildren<QRadioButton*>())
            if (k->isVisible() && k->isChecked()) g << k->text();
        return g.join(u'|').toStdString();
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.inBestand);
        DemoClub d;
        QStringList regels = d.records();
        ASSERT_TRUE(regels[16].startsWith(R"("17","1",)")) << regels[16].toStdString();
        regels[16] = QStringLiteral(R"("17","1","2","2","3","5","11","","ARBS","%1","","","")").arg(QString::fromLatin1(g.inBestand));
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.st.ContractenBestand, regels));
        frmContrIngWijz f(d.st);
        f.show();
        f.cmdS[17]->click();
        EXPECT_EQ(f.lblC[2]->text(), "ARBS");
        EXPECT_EQ(f.lblC[3]->text(), QString::fromLatin1(g.inBestand));
        bool gezien = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<dlgArbScore*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            gezien = true;
            EXPECT_EQ(gekozen(dlg->FrameNZ), g.nz);
            EXPECT_EQ(gekozen(dlg->FrameOW), g.ow);
            dlg->OKButton->click();
        });
        f.cH[10]->click();
        EXPECT_TRUE(gezien);
        EXPECT_EQ(Vakjes(f).join(u'|').toStdString(), std::string(".|ARBS|") + g.bewaard + "|.|.|.");
        f.cmdOK->click();
        EXPECT_EQ(d.records()[16].toStdString(),
                  QStringLiteral(R"("17","1","2","2","3","5","11","","ARBS","%1","","","")").arg(QString::fromLatin1(g.bewaard)).toStdString());
        f.close();
    }
}

TEST(frmContrIngWijz, DemoSchermafbeelding) {
    DemoClub d;
    frmContrIngWijz f(d.st);
    f.show();
    Kies(f, "B");
    f.cmdS[3]->click();
    // Shift on the composer's background shows "Automatisch volgende  regel na OK": its
    // caption wraps in its two-line box, and the whole window reads whole.
    ToonAutomVolgende(f);
    ASSERT_TRUE(f.chkAutomVolgende->isVisible());
    EXPECT_EQ(QStringList(), tlm::toets::KeurVenster(&f));
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING");
    if (!uit.isEmpty()) f.grab().save(uit);
    EXPECT_NE(f.raster().zoekTekst("B1"), nullptr);
    EXPECT_FALSE(f.overzicht().opdrachten().empty());
}

// The composer with all three check boxes shown: each caption reads whole, line by line, in
// the letters at hand, and no box lies over another control of the composer, whatever level
// shows its result buttons and with the lead buttons of "Uitkomst-ingave" shown.
TEST(frmContrIngWijz, ComposerVakjesHeelEnVrij) {
    DemoClub d;
    frmContrIngWijz f(d.st);
    f.show();
    Kies(f, "B");
    f.cmdS[3]->click();
    ASSERT_TRUE(f.PP->isVisible());
    ToonAutomVolgende(f);
    const std::vector<QCheckBox*> vakjes{f.chkAutomVolgende, f.chkContrazit, f.chkUitkIngJa};
    for (bool uitkomst : {false, true}) {
        if (f.chkUitkIngJa->isChecked() != uitkomst) f.chkUitkIngJa->click();
        for (int niveau = 1; niveau <= 7; ++niveau) {
            f.cH[static_cast<size_t>(niveau)]->click();
            SCOPED_TRACE(QStringLiteral("niveau %1, uitkomst %2").arg(niveau).arg(uitkomst).toStdString());
            for (QCheckBox* c : vakjes) {
                ASSERT_TRUE(c->isVisible()) << c->objectName().toStdString();
                const QSize nodig = c->sizeHint();
                EXPECT_GE(c->width(), nodig.width()) << c->objectName().toStdString();
                EXPECT_GE(c->height(), nodig.height()) << c->objectName().toStdString();
                // Every line of the caption beside the box's indicator.
                QStyleOptionButton optie;
                optie.initFrom(c);
                const int indicator = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, &optie, c) +
                                      c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &optie, c);
                const QStringList regels = c->text().split(u'\n');
                for (const QString& r : regels)
                    EXPECT_LE(indicator + c->fontMetrics().horizontalAdvance(r), c->width())
                        << c->objectName().toStdString() << ": " << r.toStdString();
                EXPECT_LE(regels.size() * c->fontMetrics().lineSpacing(), c->height()) << c->objectName().toStdString();
                // Nothing of the composer lies over the box.
                for (QWidget* w : f.PP->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (w == c || !w->isVisible()) continue;
                    if (!qobject_cast<QAbstractButton*>(w) && !(qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty()))
                        continue;
                    const QRect s = c->geometry().intersected(w->geometry());
                    EXPECT_FALSE(s.width() > 1 && s.height() > 1)
                        << c->objectName().toStdString() << " onder " << w->objectName().toStdString();
                }
            }
        }
    }
    // The caption says what it always said, over its lines.
    EXPECT_EQ(QStringLiteral("Automatisch volgende regel na OK"), f.chkAutomVolgende->text().replace(u'\n', u' '));
    EXPECT_EQ(QStringList(), tlm::toets::KeurVenster(&f));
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
    // The question names the session; Enter answers "Annuleren" and nothing changes.
    EXPECT_TRUE(d.t.env.meldingen.teksten().last().contains("Eventueel bestaande contracten van zitting 'Demo dinsdag' worden "
                                                            "overschreven!"))
        << d.t.env.meldingen.teksten().last().toStdString();
    d.t.env.meldingen.alsEnter = true;
    f.cmdGenereerCTR->click();
    EXPECT_EQ(d.t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_EQ(d.contracten(), voor);
    EXPECT_FALSE(QFile::exists(d.sessie + "/HandCtr-oud.txt"));
    d.t.env.meldingen.alsEnter = false;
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

// Escape in the composer works its "Sluiten": the composer closes and the contract begun in
// it is not stored; Escape without the composer open leaves the window as it is.
TEST(frmContrIngWijz, EscapeSluitDeComposer) {
    DemoClub d;
    const QByteArray voor = d.contracten();
    frmContrIngWijz f(d.st);
    f.show();
    f.cmdS[1]->click();
    ASSERT_TRUE(f.PP->isVisible());
    f.cRi[1]->click();
    f.cH[4]->click();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(f.cH[4], &esc);
    EXPECT_FALSE(f.PP->isVisible());
    EXPECT_TRUE(f.isVisible());
    QKeyEvent nogmaals(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(&f, &nogmaals);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(d.contracten(), voor);
    EXPECT_TRUE(d.t.env.meldingen.getoond.empty()) << d.t.env.meldingen.teksten().join('|').toStdString();
}

// A whole contract composed and not stored (N 3 SA C on row 1) is asked about when another
// row or another line is chosen: "Annuleren" keeps row 1 in the composer with the contract and
// the line chosen, "Nee" shows the other and leaves HandCtr.txt as it was, "Ja" stores the
// contract (read back from the file: sans atout is stored as "N") and shows the other.
TEST(frmContrIngWijz, EenHeelContractWordtBijHetKiezenVanEenAnderSpelGevraagd) {
    struct Geval {
        bool lijn;  // another line, else another row
        tlm::Antwoord antwoord;
    };
    for (const Geval g : {Geval{false, tlm::Antwoord::Annuleren}, Geval{false, tlm::Antwoord::Nee},
                          Geval{false, tlm::Antwoord::Ja}, Geval{true, tlm::Antwoord::Annuleren},
                          Geval{true, tlm::Antwoord::Nee}, Geval{true, tlm::Antwoord::Ja}}) {
        SCOPED_TRACE(std::string(g.lijn ? "lijn " : "rij ") + std::to_string(static_cast<int>(g.antwoord)));
        DemoClub d;
        const QStringList voor = d.records();
        ASSERT_TRUE(voor.value(0).startsWith("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"4\",\"R\""));
        frmContrIngWijz f(d.st);
        f.show();
        auto& m = d.t.env.meldingen;
        ASSERT_EQ(f.cmbDummy->currentText(), "A");
        f.cmdS[1]->click();
        f.cmdClearPP->click();
        f.cRi[1]->click();  // N
        f.cH[3]->click();   // 3
        f.cK[1]->click();   // SA
        for (QPushButton* k : f.cRes)
            if (k && k->text() == "C") k->click();
        ASSERT_EQ(f.lblC[5]->text(), "C");
        m.getoond.clear();
        m.antwoorden.push_back(g.antwoord);
        if (g.lijn) Kies(f, "B");
        else f.cmdS[2]->click();
        ASSERT_EQ(m.getoond.size(), 1u) << m.teksten().join('|').toStdString();
        const QString naar = g.lijn ? "lijn B" : "spel 2 (tafel 1, ronde 1, lijn A)";
        EXPECT_EQ(m.getoond[0].knoppen, tlm::Knoppen::JaNeeAnnuleren);
        EXPECT_EQ(m.getoond[0].tekst,
                  "Het contract N 3 SA C voor spel 1 (tafel 1, ronde 1, lijn A) is nog niet opgeslagen.\r\n\r\n"
                  "Wilt u dit opslaan voordat u '" + naar + "' kiest?\r\n\r\nJa: opslaan en '" + naar +
                      "' kiezen.\r\nNee: '" + naar + "' kiezen zonder op te slaan.\r\nAnnuleren: 'spel 1 (tafel 1, "
                      "ronde 1, lijn A)' blijft gekozen, met wat u hebt ingevoerd.")
            << m.getoond[0].tekst.toStdString();
        const QStringList na = d.records();
        if (g.antwoord == tlm::Antwoord::Annuleren) {
            EXPECT_EQ(na, voor);
            EXPECT_TRUE(f.PP->isVisible());
            EXPECT_EQ(f.ActieveCtrRegel, 1);
            EXPECT_EQ(f.cmbDummy->currentText(), "A");
            EXPECT_EQ(f.lblC[3]->text(), "SA");
            // Stored with "OK" then, as typed.
            f.cmdOK->click();
            EXPECT_TRUE(d.records().value(0).startsWith("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"3\",\"N\",\"\",\"C\""))
                << d.records().value(0).toStdString();
            continue;
        }
        if (g.antwoord == tlm::Antwoord::Nee) EXPECT_EQ(na, voor);
        else {
            EXPECT_TRUE(na.value(0).startsWith("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"3\",\"N\",\"\",\"C\""))
                << na.value(0).toStdString();
            EXPECT_EQ(na.mid(1), voor.mid(1));
        }
        if (g.lijn) {
            EXPECT_EQ(f.cmbDummy->currentText(), "B");
            EXPECT_FALSE(f.PP->isVisible());
        } else {
            EXPECT_EQ(f.ActieveCtrRegel, 2);
            EXPECT_EQ(f.lblC[3]->text(), "SA");  // row 2 as the file holds it: W 5 SA +1
            EXPECT_EQ(f.lblC[1]->text(), "W");
        }
    }
}

// A whole contract composed and not stored (N 3 SA C): Escape and "Sluiten" ask, naming it;
// "Nee" (the default) keeps it in the composer, where "OK" stores it; "Ja" lets it go and the
// contracts file stays as it was. Opened and closed without a change, nothing is asked.
TEST(frmContrIngWijz, EenHeelContractWordtNietZonderVraagWeggegooid) {
    DemoClub d;
    const QByteArray voor = d.contracten();
    frmContrIngWijz f(d.st);
    f.show();
    auto& m = d.t.env.meldingen;
    f.cmdS[1]->click();
    ASSERT_TRUE(f.PP->isVisible());
    f.cmdAnnuPP->click();   // nothing composed: closes without a word
    EXPECT_FALSE(f.PP->isVisible());
    EXPECT_TRUE(m.getoond.empty()) << m.teksten().join('|').toStdString();

    f.cmdS[1]->click();
    f.cmdClearPP->click();
    f.cRi[1]->click();   // N
    f.cH[3]->click();    // 3
    f.cK[1]->click();    // SA
    QPushButton* c = nullptr;
    for (QPushButton* k : f.cRes)
        if (k && k->text() == "C") c = k;
    ASSERT_NE(c, nullptr);
    c->click();
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Sluiten");
        m.getoond.clear();
        m.antwoorden.push_back(tlm::Antwoord::Nee);
        if (escape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QApplication::sendEvent(f.cH[3], &esc);
        } else {
            f.cmdAnnuPP->click();
        }
        ASSERT_EQ(m.getoond.size(), 1u);
        EXPECT_TRUE(m.getoond[0].tekst.startsWith("Het contract N 3 SA C voor spel")) << m.getoond[0].tekst.toStdString();
        EXPECT_EQ(m.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
        EXPECT_TRUE(f.PP->isVisible());
        EXPECT_EQ(f.lblC[3]->text(), "SA");
        EXPECT_EQ(d.contracten(), voor);
    }
    m.getoond.clear();
    m.antwoorden.push_back(tlm::Antwoord::Ja);
    f.cmdAnnuPP->click();
    EXPECT_EQ(m.getoond.size(), 1u);
    EXPECT_FALSE(f.PP->isVisible());
    EXPECT_EQ(d.contracten(), voor);
}

// Where there is nothing to fill (a new club: the schema file is not there, so the session's
// contracts file has no records) "Vul willekeur contracten ..." says so instead of doing
// nothing, and writes no file; an empty contracts file gets no "Klaar" either.
TEST(frmContrIngWijz, WillekeurContractenZonderRegelsZegtWaarom) {
    DemoClub d(true);
    ASSERT_TRUE(QFile::remove(d.t.pad("Schemas.txt")));
    frmContrIngWijz f(d.st);
    f.show();
    EXPECT_EQ(d.t.env.meldingen.teksten().last(), "Geen lijnen aanwezig in het contractenbestand!");
    ASSERT_TRUE(f.cmdGenereerCTR->isVisible());
    ASSERT_TRUE(f.cmdGenereerCTR->isEnabled());
    d.t.env.meldingen.getoond.clear();
    f.cmdGenereerCTR->click();
    EXPECT_EQ(d.t.env.meldingen.teksten(),
              QStringList{"Er zijn geen willekeurige contracten gemaakt: het contractenbestand van zitting 'Demo dinsdag' "
                          "heeft geen contractregels om te vullen (geen lijn met tafels, rondes en spellen uit haar "
                          "schema)."});
    EXPECT_FALSE(QFile::exists(d.sessie + "/HandCtr-oud.txt"));

    // The routine itself on an empty contracts file: refused, said, nothing written.
    ASSERT_TRUE(tlm::SchrijfAtomair(d.st.ContractenBestand, QByteArray()));
    d.t.env.meldingen.getoond.clear();
    std::mt19937 toeval(3);
    EXPECT_FALSE(modGenereerCtr::GenereerTestContracten(d.st, d.sessie, toeval));
    EXPECT_EQ(d.t.env.meldingen.teksten(),
              QStringList{"Er zijn geen willekeurige contracten gemaakt: het contractenbestand '" +
                          QDir::toNativeSeparators(d.sessie + "/HandCtr.txt") + "' heeft geen contractregels om te vullen."});
    EXPECT_FALSE(QFile::exists(d.sessie + "/HandCtr-oud.txt"));
    EXPECT_EQ(d.contracten(), QByteArray());
}

// The contracts file with the read-only mark (copied from a CD): the contract typed and
// confirmed is not stored. The failure is said once, naming the file and the mark; the grid
// shows the file as it is (not the contract typed), and the composer keeps what was typed.
// Once the mark is gone, "OK" stores it. The same for a session folder that cannot be
// written for a while.
TEST(frmContrIngWijz, MislukteSchrijfactieLaatHetRasterZoalsHetBestandIs) {
    for (const bool alleenLezen : {true, false}) {
        SCOPED_TRACE(alleenLezen ? "alleen-lezen" : "map onveranderbaar");
        DemoClub d;
        const QStringList voor = d.records();
        frmContrIngWijz f(d.st);
        f.show();
        {
            std::optional<tlm::toets::Onveranderbaar> vast;
            if (alleenLezen) {
                ASSERT_TRUE(platform::ZetAlleenLezen(d.st.ContractenBestand, true));
            } else {
                vast.emplace(QFileInfo(d.st.ContractenBestand).absolutePath());
                if (!vast->gelukt) GTEST_SKIP() << "chattr +i is not possible here";
            }
            f.cmdS[5]->click();
            f.cmdClearPP->click();
            f.cRi[3]->click();
            f.cH[7]->click();
            f.cK[5]->click();
            f.cRes[8]->click();   // -1
            f.cmdOK->click();
            ASSERT_EQ(d.t.env.meldingen.getoond.size(), 1u);
            const QString fout = d.t.env.meldingen.getoond[0].tekst;
            EXPECT_TRUE(fout.startsWith("Het contractenbestand kon niet worden geschreven.\n" +
                                        QDir::toNativeSeparators(d.st.ContractenBestand) + "\n"))
                << fout.toStdString();
            EXPECT_EQ(fout.contains("het bestand heeft het kenmerk Alleen-lezen"), alleenLezen) << fout.toStdString();
            EXPECT_EQ(modLeesCtrTbvWijz::ContractRegelsUitIngave(d.st.CtrWTabel), voor);
            EXPECT_EQ(d.records(), voor);
            EXPECT_TRUE(f.PP->isVisible());
            EXPECT_EQ(f.lblC[5]->text(), "-1");   // the composer keeps what was typed
            if (alleenLezen) ASSERT_TRUE(platform::ZetAlleenLezen(d.st.ContractenBestand, false));
        }
        f.cmdOK->click();
        EXPECT_EQ(d.t.env.meldingen.getoond.size(), 1u);
        EXPECT_EQ(d.records()[4].split(',').mid(7),
                  QStringList({R"("Z")", R"("7")", R"("K")", R"("")", R"("-1")", R"("")"}));
        EXPECT_EQ(modLeesCtrTbvWijz::ContractRegelsUitIngave(d.st.CtrWTabel), d.records());
        f.close();
        EXPECT_EQ(d.t.env.meldingen.getoond.size(), 1u);
    }
}

// The session folder cannot be written: the contract typed stays in the composer only, the
// failure names the file, and "Einde" does not close the window over it (asked first; "Nee"
// and Enter keep it open). Once the folder can be written again, "OK" saves the contract and
// "Einde" closes.
TEST(frmContrIngWijz, MislukteOpslagHoudtHetVensterOpen) {
    DemoClub d;
    const QStringList voor = d.records();
    const QString naam = QDir::toNativeSeparators(d.st.ContractenBestand);
    frmContrIngWijz f(d.st);
    f.show();
    {
        tlm::toets::Onveranderbaar slot(d.sessie);
        ASSERT_TRUE(slot.gelukt);
        f.cmdS[2]->click();
        f.cmdClearPP->click();
        f.cH[8]->click();  // PAS
        f.cmdOK->click();
        ASSERT_EQ(d.t.env.meldingen.getoond.size(), 1u);
        const QString fout = d.t.env.meldingen.getoond[0].tekst;
        EXPECT_TRUE(fout.startsWith("Het contractenbestand kon niet worden geschreven.\n" + naam + "\n")) << fout.toStdString();
        EXPECT_EQ(modLeesCtrTbvWijz::ContractRegelsUitIngave(d.st.CtrWTabel), voor);  // the grid shows the file
        EXPECT_EQ(d.records(), voor);

        d.t.env.meldingen.antwoorden.push_back(tlm::Antwoord::Nee);
        f.cmdEinde->click();
        ASSERT_EQ(d.t.env.meldingen.getoond.size(), 2u);
        const auto& vraag = d.t.env.meldingen.getoond[1];
        EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
        EXPECT_EQ(vraag.tekst, "Het contract in het invoervak is niet opgeslagen: het contractenbestand kon niet worden "
                               "geschreven.\n\nAls u het venster nu sluit, gaat het verloren.\n\nWilt u het venster toch sluiten?");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(d.records(), voor);
        // Enter answers "Nee" too: the window stays with the contract typed.
        d.t.env.meldingen.alsEnter = true;
        f.cmdEinde->click();
        ASSERT_EQ(d.t.env.meldingen.getoond.size(), 3u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.PP->isVisible());
        d.t.env.meldingen.alsEnter = false;
    }
    f.cmdOK->click();
    EXPECT_EQ(d.t.env.meldingen.getoond.size(), 3u);
    EXPECT_NE(d.records()[1], voor[1]);
    EXPECT_TRUE(d.records()[1].contains(R"("PAS")")) << d.records()[1].toStdString();
    f.cmdEinde->click();
    EXPECT_EQ(d.t.env.meldingen.getoond.size(), 3u);
    EXPECT_FALSE(f.isVisible());
}

// "OK" with the important boxes empty asks before the board's contract goes, naming the
// board; Enter answers "Annuleren" and the contract stays, in the grid and in the file.
TEST(frmContrIngWijz, LegeVakjesVragenVoorHetContractVerdwijnt) {
    DemoClub d;
    const QStringList voor = d.records();
    frmContrIngWijz f(d.st);
    f.show();
    f.cmdS[3]->click();
    f.cmdClearPP->click();
    d.t.env.meldingen.alsEnter = true;
    f.cmdOK->click();
    ASSERT_EQ(d.t.env.meldingen.getoond.size(), 1u);
    const auto& vraag = d.t.env.meldingen.getoond[0];
    EXPECT_EQ(vraag.knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_EQ(vraag.tekst, "De belangrijke vakjes zijn leeg!\r\nWilt u de contractgegevens van dit spel (spel 3, tafel 1, "
                           "ronde 1 van lijn A) verwijderen cq leeglaten?\r\n");
    EXPECT_EQ(d.records(), voor);
    EXPECT_EQ(modLeesCtrTbvWijz::ContractRegelsUitIngave(d.st.CtrWTabel), voor);
    // "OK" empties the board.
    d.t.env.meldingen.alsEnter = false;
    f.cmdOK->click();
    EXPECT_EQ(d.records()[2].split(',').mid(7), QStringList({R"("")", R"("")", R"("")", R"("")", R"("")", R"("")"}));
}

// Closing a window whose every contract is saved writes nothing (a session folder that
// cannot be written does not keep it open).
TEST(frmContrIngWijz, SluitenZonderWijzigingSchrijftNiets) {
    DemoClub d;
    const QStringList voor = d.records();
    frmContrIngWijz f(d.st);
    f.show();
    tlm::toets::Onveranderbaar slot(d.sessie);
    ASSERT_TRUE(slot.gelukt);
    f.cmdEinde->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(d.t.env.meldingen.getoond.empty()) << d.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(d.records(), voor);
}

namespace {

// A terminal database in the session folder with two results for table 1 of line A and an
// erased one. The demo seats pair 8 north-south and pair 1 east-west there in round 1.
void MaakSessieBws(const QString& pad) {
    ASSERT_TRUE(platform::MaakSqliteBestand(
        pad, "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks\n"
             "1|1|1|8|1|1|S|3 NT x|=|CQ|NULL\n"
             "1|1|1|8|1|2|E|PASS||NULL|Wrong direction\n"
             "1|1|1|8|1|3|N|1 C|=|NULL|Result erased\n"));
}

}  // namespace

TEST(frmContrIngWijz, ImportUitDeBwsVanDeZittingWordtBewaard) {
    DemoClub d;
    MaakSessieBws(d.sessie + "/TLM00.bws");
    d.st.BWSok1 = 1;
    frmContrIngWijz f(d.st);
    f.show();
    ASSERT_TRUE(f.cmdImpBwsCtr->isEnabled());
    f.cmdImpBwsCtr->click();
    EXPECT_EQ(QStringList{"Er zijn 2 contracten opgehaald uit het BWS-bestand.\n"
                          "1 door de tafel gewist(e) resultaat/resultaten zijn overgeslagen."},
              d.t.env.meldingen.teksten());
    if (!qEnvironmentVariableIsEmpty("TLM_SCHERMAFBEELDING_BWS")) f.grab().save(qEnvironmentVariable("TLM_SCHERMAFBEELDING_BWS"));
    const QStringList r = d.records();
    EXPECT_EQ(QStringLiteral("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"Z\",\"3\",\"SA\",\"x\",\"C\",\"KV\""), r[0]);
    EXPECT_EQ(QStringLiteral("\"2_CONTRAZIT\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"\",\"PAS\",\"\",\"\",\"\",\"\""), r[1]);
    EXPECT_EQ(QStringLiteral("\"3\",\"1\",\"1\",\"1\",\"8\",\"1\",\"3\",\"N\",\"5\",\"S\",\"x\",\"-1\",\"SA\""), r[2]);
}

// The terminal software writes the session's database just when its contracts are fetched:
// said as in use, with the offer to try again; "Ja" tries again (still in use: asked again),
// and once the write is done the contracts come in. "Nee" leaves the contracts as they were,
// with nothing more said.
TEST(frmContrIngWijz, EenBwsInGebruikWordtOpnieuwGeprobeerd) {
    for (const bool opnieuw : {true, false}) {
        SCOPED_TRACE(opnieuw ? "opnieuw" : "niet opnieuw");
        DemoClub d;
        const QString bws = d.sessie + "/TLM00.bws";
        MaakSessieBws(bws);
        d.st.BWSok1 = 1;
        const QByteArray voor = d.contracten();
        frmContrIngWijz f(d.st);
        f.show();
        auto terminal = std::make_unique<tlm::toets::SqliteSchrijver>(
            bws, "INSERT INTO ReceivedData VALUES ('1','2','1','2','4','7','N','2 S','=',NULL,NULL)");
        ASSERT_TRUE(terminal->bezig());
        const QString vraag = QStringLiteral("Het bestand '") + bws +
                              "' is in gebruik: een ander programma schrijft er nu in, zodat het nu niet helemaal kan "
                              "worden gelezen.\r\nProbeer het over enkele seconden opnieuw.\r\n\r\nWilt u het nu opnieuw "
                              "proberen?";
        d.t.env.meldingen.antwoorden = opnieuw ? std::deque<tlm::Antwoord>{tlm::Antwoord::Ja, tlm::Antwoord::Ja}
                                               : std::deque<tlm::Antwoord>{tlm::Antwoord::Nee};
        // At the second question the write is done.
        d.t.env.meldingen.bijTonen = [&](const tlm::TestMeldingen::Getoond&) {
            if (d.t.env.meldingen.getoond.size() == 2) terminal.reset();
        };
        f.cmdImpBwsCtr->click();
        const auto& getoond = d.t.env.meldingen.getoond;
        if (!opnieuw) {
            ASSERT_EQ(getoond.size(), 1u);
            EXPECT_EQ(getoond[0].tekst.toStdString(), vraag.toStdString());
            EXPECT_EQ(getoond[0].knoppen, tlm::Knoppen::JaNee);
            EXPECT_EQ(f.FaalVlag, 1);
            EXPECT_EQ(d.contracten(), voor);
            continue;
        }
        ASSERT_EQ(getoond.size(), 3u) << d.t.env.meldingen.teksten().join("\n----\n").toStdString();
        EXPECT_EQ(getoond[0].tekst.toStdString(), vraag.toStdString());
        EXPECT_EQ(getoond[1].tekst.toStdString(), vraag.toStdString());
        EXPECT_EQ(getoond[2].tekst.toStdString(), "Er zijn 3 contracten opgehaald uit het BWS-bestand.\n"
                                                  "1 door de tafel gewist(e) resultaat/resultaten zijn overgeslagen.");
        EXPECT_EQ(f.FaalVlag, 0);
        // Board 7 at table 2, written by the terminal software meanwhile.
        EXPECT_EQ(d.records().value(3), "\"4\",\"1\",\"2\",\"1\",\"2\",\"4\",\"7\",\"N\",\"2\",\"S\",\"\",\"C\",\"\"");
        EXPECT_EQ(QStringLiteral("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"Z\",\"3\",\"SA\",\"x\",\"C\",\"KV\""),
                  d.records().value(0));
    }
}

// A board the table erased after an import loses the contract that import placed, in the
// grid and in the file; a later import places nothing over a contract typed by hand.
TEST(frmContrIngWijz, EenGewistResultaatVerdwijntUitDeInvoer) {
    DemoClub d;
    const QString bws = d.sessie + "/TLM00.bws";
    const QString kop = "[ReceivedData] ID|Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks|DateLog|TimeLog\n";
    const QString eerst = "1|1|1|1|8|1|1|S|3 NT x|=|CQ|NULL|2026-11-26|20:01:00\n"
                          "2|1|1|1|8|1|2|N|2 H|+1|NULL|NULL|2026-11-26|20:02:00\n";
    ASSERT_TRUE(platform::MaakSqliteBestand(bws, kop + eerst));
    d.st.BWSok1 = 1;
    frmContrIngWijz f(d.st);
    f.show();
    f.cmdImpBwsCtr->click();
    ASSERT_EQ(QStringLiteral("\"2\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"N\",\"2\",\"H\",\"\",\"+1\",\"\""), d.records().value(1));
    const QString handmatig = d.records().value(2);   // board 3, typed by hand in the demo
    ASSERT_TRUE(handmatig.contains("\"N\",\"5\",\"S\"")) << handmatig.toStdString();

    // The table erases board 2 (a later row, a later time), and board 3 it never entered.
    ASSERT_TRUE(QFile::remove(bws));
    ASSERT_TRUE(platform::MaakSqliteBestand(bws, kop + eerst +
                                                     "3|1|1|1|8|1|2|NULL|NULL|NULL|NULL|Result erased|2026-11-26|20:05:00\n"
                                                     "4|1|1|1|8|1|3|NULL|NULL|NULL|NULL|Result erased|2026-11-26|20:06:00\n"));
    d.t.env.meldingen.getoond.clear();
    f.cmdImpBwsCtr->click();
    EXPECT_EQ(QStringLiteral("\"2\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"\",\"\",\"\",\"\",\"\",\"\""), d.records().value(1));
    EXPECT_EQ(handmatig, d.records().value(2));
    EXPECT_EQ(QStringLiteral("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"Z\",\"3\",\"SA\",\"x\",\"C\",\"KV\""), d.records().value(0));
    EXPECT_EQ(QStringList{"Er zijn 1 contracten opgehaald uit het BWS-bestand.\n"
                          "1 eerdere invoer(en) van een spel, door de tafel later verbeterd of opnieuw verzonden, zijn "
                          "overgeslagen.\n"
                          "2 door de tafel gewist(e) resultaat/resultaten zijn overgeslagen; 1 eerder opgehaald(e) "
                          "contract(en) daarvan is/zijn weer uit de invoer gehaald."},
              d.t.env.meldingen.teksten());
    // Again: nothing comes back.
    f.cmdImpBwsCtr->click();
    EXPECT_EQ(QStringLiteral("\"2\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"\",\"\",\"\",\"\",\"\",\"\""), d.records().value(1));
    EXPECT_EQ(handmatig, d.records().value(2));
}

TEST(frmContrIngWijz, ZonderDatabaseVraagtHetDeKeuzeEnKlaarZonderKeuze) {
    DemoClub d;
    d.st.BWSok1 = 1;
    const QByteArray voor = d.contracten();
    frmContrIngWijz f(d.st);
    int gevraagd = 0;
    f.KiesBWSbestand = [&] {
        ++gevraagd;
        EXPECT_EQ(1, f.BWSzitContractModus);
        return QString();
    };
    f.cmdImpBwsCtr->click();
    EXPECT_EQ(1, gevraagd);
    EXPECT_EQ(0, f.BWSzitContractModus);
    EXPECT_TRUE(d.t.env.meldingen.getoond.empty());
    EXPECT_EQ(voor, d.contracten());
}

TEST(frmContrIngWijz, InternetStartHetProgrammaEnLeestZijnBestand) {
    DemoClub d;
    d.st.ScoreviaExe = d.t.pad("Scorevia/Scorevia-Deriz.exe");
    const QString pad = d.t.pad("Scorevia/Deriz_Demo_dinsdag/contractenNBB.txt");
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"\"1\",\"01\",\"1\",\"8\",\"1\",\"1\",\"W\",\"2\",\"H\",\"\",\"-1\",\"\""}));
    frmContrIngWijz f(d.st);
    f.cmdImportSiteCtr->click();
    ASSERT_EQ(1u, d.t.env.processen.starts.size());
    const auto& s = d.t.env.processen.starts[0];
    EXPECT_EQ(d.st.ScoreviaExe, s.programma);
    EXPECT_EQ((QStringList{"/TLM2", "/" + d.st.ProgrammaMap, "/1"}), s.argumenten);
    EXPECT_TRUE(s.verborgen);
    EXPECT_TRUE(s.wachten);
    EXPECT_EQ(QStringList{"1 contract(en) ingelezen van Internet."}, d.t.env.meldingen.teksten());
    EXPECT_EQ(1, f.InternetOpgehaald);
    EXPECT_EQ(QStringLiteral("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"W\",\"2\",\"H\",\"\",\"-1\",\"\""), d.records()[0]);

    // A missing program: the start routine reports it, the reader names the missing file.
    d.t.env.meldingen.getoond.clear();
    QFile::remove(pad);
    d.t.env.processen.ontbrekend << d.st.ScoreviaExe;
    f.MonitorOphalen = 1;
    f.cmdImportSiteCtr->click();
    EXPECT_EQ(-1, f.InternetOpgehaald);
    EXPECT_TRUE(d.t.env.meldingen.teksten().join('\n').contains("Geen contractenbestand voor '" + pad + "' aanwezig!"));
}

TEST(frmContrIngWijz, HersteldeZittingLeestGeenScoreregelsAlsContract) {
    // The demo's recovered internet session: its contracts lie in the program's Scorevia folder.
    TestStaat t;
    const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club");
    for (const char* f : {"Zittingen/Proef_Rev/Zitdata.txt", "Zittingen/Proef_Rev/Spelers.txt",
                          "Scorevia/Rev_Clubnaam.txt", "Schemas.txt"}) {
        QDir().mkpath(QFileInfo(t.pad(f)).path());
        ASSERT_TRUE(QFile::copy(bron + u'/' + f, t.pad(f))) << f;
    }
    ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_TRUE(KiesZitting(t.st, "Proef_Rev"));
    frmContrIngWijz f(t.st);
    const auto& g = t.st.CtrWTabel;
    ASSERT_GE(g.aantalRecords(1), 3);
    const auto record = [&](int rij, const QString& niveau, const QString& kleur, const QString& ow) {
        return QStringLiteral("\"1\",\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"N\",\"%6\",\"%7\",\"\",\"C\",\"\"")
            .arg(g(1, rij, 3), g(1, rij, 4), g(1, rij, 5), ow, g(1, rij, 7), niveau, kleur);
    };
    const QString pad = modCtrImport::QVContractenPad(t.st);
    ASSERT_TRUE(pad.contains("/Scorevia/Demo_Proef_Rev/")) << pad.toStdString();
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {record(1, "3", "SA", g(1, 1, 6)),
                                                record(2, "SCOR", "120", g(1, 2, 6)),
                                                record(3, "4", "H", "0" + g(1, 3, 6)),
                                                record(1, "2", "S", "99")}));
    f.cmdImportSiteCtr->click();
    EXPECT_EQ(QStringList{"2 contract(en) ingelezen van Internet.\n1 score-regel(s) (SCOR) zijn geen contract en zijn "
                          "niet ingelezen.\n1 regel(s) horen bij geen spel van deze zitting en zijn niet ingelezen."},
              t.env.meldingen.teksten());
    EXPECT_EQ(QStringLiteral("3"), g(1, 1, 9));
    EXPECT_TRUE(g(1, 2, 9).isEmpty());      // the score stays out of the contracts file
    EXPECT_EQ(QStringLiteral("4"), g(1, 3, 9));  // EW with a leading zero found its row
    EXPECT_FALSE(tlm::LeesTekstBestand(t.st.ContractenBestand).value_or(QString()).contains("SCOR"));
}

TEST(frmContrIngWijz, LogboekMetLijnkeuzeEnScanner) {
    DemoClub d;
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.t.pad("LogCTR.temp"),
                                          {"\"05-03-2023  19:30:00   Demo.bws\"",
                                           "\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"O\",\"1\",\"K\",\"\",\"C\",\"\",\"Contrazit\""}));
    frmContrIngWijz f(d.st);
    QString kop, lijnen;
    f.KiesLogLijnen = [&](const QString& k, const QString& l) {
        kop = k;
        lijnen = l;
        return l;
    };
    f.cmdLogCtrImp->click();
    EXPECT_EQ(QStringLiteral("05-03-2023  19:30:00   Demo.bws"), kop);
    EXPECT_EQ(QStringLiteral("A"), lijnen);
    EXPECT_EQ(QStringList{"Er zijn 1 contracten geimporteerd uit het Logboekbestand."}, d.t.env.meldingen.teksten());
    f.cmdEinde->click();
    EXPECT_EQ(QStringLiteral("\"1_CONTRAZIT\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"O\",\"1\",\"K\",\"\",\"C\",\"\""), d.records()[0]);
}

// The log window here saved its contracts, then Talmoro on the other computer of the club wrote
// its own into the transfer file: they are not read into this session, and the user is told
// what to do. A file written over between the choice of lines and the reading, the same.
TEST(frmContrIngWijz, LogboekVanEenAndereComputerWordtNietIngelezen) {
    DemoClub d;
    const QString pad = d.t.pad("LogCTR.temp");
    const QStringList hier{"\"05-03-2023  19:30:00   Demo.bws\"",
                           "\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"O\",\"1\",\"K\",\"\",\"C\",\"\",\"\""};
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, hier));
    d.st.LogCTRGeschreven = *tlm::LeesBestand(pad);
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"\"06-03-2023  20:00:00   Ander.bws\"",
                                                "\"1\",\"1\",\"1\",\"9\",\"1\",\"1\",\"N\",\"3\",\"S\",\"\",\"C\",\"\",\"\""}));
    const auto voor = d.records();
    frmContrIngWijz f(d.st);
    bool gekozen = false;
    f.KiesLogLijnen = [&](const QString&, const QString& l) {
        gekozen = true;
        return l;
    };
    f.cmdLogCtrImp->click();
    EXPECT_FALSE(gekozen);
    ASSERT_EQ(1, d.t.env.meldingen.teksten().size());
    EXPECT_TRUE(d.t.env.meldingen.teksten()[0].startsWith("Het Loghulpbestand '" + QDir::toNativeSeparators(pad) +
                                                         "' is intussen overschreven"));
    // Written over while the lines were being chosen.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, hier));
    f.KiesLogLijnen = [&](const QString&, const QString& l) {
        gekozen = true;
        static_cast<void>(tlm::SchrijfRegelsAtomair(pad, {"\"ander\""}));
        return l;
    };
    f.cmdLogCtrImp->click();
    EXPECT_TRUE(gekozen);
    ASSERT_EQ(2, d.t.env.meldingen.teksten().size());
    EXPECT_TRUE(d.t.env.meldingen.teksten()[1].contains("' is intussen overschreven"));
    f.cmdEinde->click();
    EXPECT_EQ(voor, d.records());
}

TEST(frmContrIngWijz, IndividueleZittingToontDeSpelersVanElkZetelpaar) {
    // Line A of "Demo dinsdag" on an individual schema of eight players, line B empty: the
    // window builds the empty file with seat-pair numbers and shows the players of each.
    DemoClub d(true);
    QFile schemas(d.t.pad("Schemas.txt"));
    ASSERT_TRUE(schemas.open(QIODevice::Append));
    schemas.write("00000950P08R02T02G02##Individueel_acht\r\nSchemanr:950 Individueel\r\n"
                  "             T01           T02\r\nRonde 1|01_02-03_04:A|05_06-07_08:B\r\n"
                  "Ronde 2|01_03-02_04:B|05_07-06_08:A\r\n\r\n");
    schemas.close();
    d.st.IndivSchema = 1;
    d.st.LijnTabel(1, 3) = "8";
    d.st.LijnTabel(1, 6) = "2";
    d.st.LijnTabel(1, 12) = "950";
    d.st.LijnTabel(1, 14) = "2";
    d.st.LijnTabel(2, 3) = "0";
    d.st.cmbPr = QStringList{"A"};
    frmContrIngWijz f(d.st);
    f.show();
    EXPECT_TRUE(d.t.env.meldingen.getoond.empty()) << d.t.env.meldingen.teksten().join('\n').toStdString();
    ASSERT_EQ(d.records().size(), 8);   // two tables, two rounds, two boards
    EXPECT_EQ(d.records()[4], R"("5","1","1","2","1","2","3","","","","","","")");
    EXPECT_EQ(f.AantalRijen, 8);
    for (const char* spelers : {"1,2", "3,4", "5,6", "7,8", "1,3", "2,4", "5,7", "6,8"})
        EXPECT_NE(f.raster().zoekTekst(spelers), nullptr) << spelers;
    EXPECT_FALSE(f.Check1->isVisible());   // no pair search
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_INDIV");
    if (!uit.isEmpty()) f.grab().save(uit);
}

// A scanner, internet or log file that does not read whole changes no row: the window says
// which file and line, nothing is saved, and closing the window leaves the contracts file of
// the demo's "Demo dinsdag" byte for byte.
TEST(frmContrIngWijz, EenBeschadigdImportbestandVeranderdGeenContract) {
    const QString goed = "\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"O\",\"1\",\"K\",\"\",\"C\"";
    const QString lijnC = "\"3\",\"1\",\"1\",\"8\",\"1\",\"2\",\"O\",\"1\",\"K\",\"\",\"C\"";
    for (const char* soort : {"scanner", "internet", "logboek"}) {
        SCOPED_TRACE(soort);
        DemoClub d;
        const QByteArray voor = d.contracten();
        ASSERT_FALSE(voor.isEmpty());
        frmContrIngWijz f(d.st);
        QString pad;
        bool gekozen = false;
        if (QByteArray(soort) == "scanner") {
            pad = d.sessie + "/FSctr.txt";
            ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"\"\"," + goed, "\"\"," + lijnC}));
            f.cmdImportCTR_Click();
        } else if (QByteArray(soort) == "internet") {
            d.st.ScoreviaExe = d.t.pad("Scorevia/Scorevia-Deriz.exe");
            pad = d.t.pad("Scorevia/Deriz_Demo_dinsdag/contractenNBB.txt");
            QDir().mkpath(QFileInfo(pad).path());
            ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {goed + ",\"\"", lijnC + ",\"\""}));
            f.cmdImportSiteCtr->click();
        } else {
            pad = d.t.pad("LogCTR.temp");
            ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"\"05-03-2023  19:30:00   Demo.bws\"", goed + ",\"\",\"\"",
                                                        lijnC + ",\"\",\"\""}));
            f.KiesLogLijnen = [&](const QString&, const QString& l) {
                gekozen = true;
                return l;
            };
            f.cmdLogCtrImp->click();
            EXPECT_TRUE(gekozen);   // lines A and C are offered; C is a line the session lacks
        }
        const QStringList teksten = d.t.env.meldingen.teksten();
        ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
        EXPECT_TRUE(teksten[0].contains("'" + pad + "', regel " + (QByteArray(soort) == "logboek" ? "3" : "2") +
                                        ": het lijnnummer '3' is geen lijn van deze zitting (die heeft 2 lijnen).\r\n"
                                        "Er is geen contract uit ingelezen."))
            << teksten[0].toStdString();
        EXPECT_EQ(f.FaalVlag, 1);
        EXPECT_EQ(d.contracten(), voor);
        f.cmdEinde->click();
        EXPECT_EQ(d.contracten(), voor);
    }
}

// The contracts file gets the read-only mark after the window opened, then an import reads
// a contract for board 1 of line A (the terminal database of the session, the internet
// program's file, the log file, the form scanner's file): the save fails. One message names
// the file and the mark, no message says what was imported, the file stays byte for byte and
// the grid shows what the file holds. Once the mark is gone, the same import stores the
// contract and says so.
TEST(frmContrIngWijz, EenImportDieNietKanWordenBewaardLaatHetBestandZoalsHetIs) {
    const QString bord1 = "\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"O\",\"1\",\"K\",\"\",\"C\"";
    struct Import {
        const char* naam;
        QString gelukt;   // the message of the import that is stored
        QString record;   // board 1 of line A in the file then
    };
    const Import imports[] = {
        {"database", "Er zijn 2 contracten opgehaald uit het BWS-bestand.\n"
                     "1 door de tafel gewist(e) resultaat/resultaten zijn overgeslagen.",
         R"("1","1","1","1","8","1","1","Z","3","SA","x","C","KV")"},
        {"internet", "1 contract(en) ingelezen van Internet.", R"("1","1","1","1","8","1","1","O","1","K","","C","")"},
        {"logboek", "Er zijn 1 contracten geimporteerd uit het Logboekbestand.",
         R"("1_CONTRAZIT","1","1","1","8","1","1","O","1","K","","C","")"},
        {"scanner", "1 contracten ingelezen uit Formulier-Scanner.", R"("1","1","1","1","8","1","1","O","1","K","","C","")"},
    };
    for (const Import& i : imports) {
        SCOPED_TRACE(i.naam);
        const QByteArray soort(i.naam);
        DemoClub d;
        const QByteArray voor = d.contracten();
        ASSERT_TRUE(voor.startsWith(R"("1","1","1","1","8","1","1","N","4","R","","+1","K3")"));
        if (soort == "database") {
            MaakSessieBws(d.sessie + "/TLM00.bws");
            d.st.BWSok1 = 1;
        } else if (soort == "internet") {
            d.st.ScoreviaExe = d.t.pad("Scorevia/Scorevia-Deriz.exe");
            const QString pad = d.t.pad("Scorevia/Deriz_Demo_dinsdag/contractenNBB.txt");
            QDir().mkpath(QFileInfo(pad).path());
            ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {bord1 + ",\"\""}));
        } else if (soort == "logboek") {
            ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.t.pad("LogCTR.temp"),
                                                  {"\"05-03-2023  19:30:00   Demo.bws\"", bord1 + ",\"\",\"Contrazit\""}));
        } else {
            ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.sessie + "/FSctr.txt", {"\"\"," + bord1}));
            d.st.ScannerAanwezig = 1;
        }
        frmContrIngWijz f(d.st);
        f.KiesLogLijnen = [](const QString&, const QString& l) { return l; };
        f.show();
        // What the grid draws, as text (legible when a test fails).
        const auto rasterTekst = [&f] { return f.raster().tekstregels().join(u'|').toStdString(); };
        const std::string raster = rasterTekst();
        QPushButton* knop = soort == "database" ? f.cmdImpBwsCtr
                            : soort == "internet" ? f.cmdImportSiteCtr
                            : soort == "logboek"  ? f.cmdLogCtrImp
                                                  : f.cmdImportCTR;
        ASSERT_TRUE(knop->isVisible() && knop->isEnabled());
        ASSERT_TRUE(platform::ZetAlleenLezen(d.st.ContractenBestand, true));
        knop->click();
        const QStringList teksten = d.t.env.meldingen.teksten();
        ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
        EXPECT_TRUE(teksten[0].startsWith("Het contractenbestand kon niet worden geschreven.\n" +
                                          QDir::toNativeSeparators(d.st.ContractenBestand) + "\n"))
            << teksten[0].toStdString();
        EXPECT_TRUE(teksten[0].contains("het bestand heeft het kenmerk Alleen-lezen")) << teksten[0].toStdString();
        EXPECT_EQ(d.contracten(), voor);
        EXPECT_EQ(modLeesCtrTbvWijz::ContractRegelsUitIngave(d.st.CtrWTabel), d.records());
        EXPECT_EQ(rasterTekst(), raster);

        ASSERT_TRUE(platform::ZetAlleenLezen(d.st.ContractenBestand, false));
        d.t.env.meldingen.getoond.clear();
        knop->click();
        EXPECT_EQ(d.t.env.meldingen.teksten(), QStringList{i.gelukt});
        EXPECT_EQ(d.records().value(0), i.record);
        EXPECT_EQ(modLeesCtrTbvWijz::ContractRegelsUitIngave(d.st.CtrWTabel), d.records());
        EXPECT_NE(rasterTekst(), raster);
        f.cmdEinde->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(d.t.env.meldingen.getoond.size(), 1u);
    }
}

TEST(frmContrIngWijz, ImportsGeweigerdBijIndividueel) {
    DemoClub d;
    frmContrIngWijz f(d.st);
    d.st.IndivSchema = 1;
    f.cmdImpBwsCtr_Click();
    f.cmdImportCTR_Click();
    f.cmdLogCtrImp_Click();
    EXPECT_EQ(QStringList(3, "Bij 'Individueel schema 'niet mogelijk!"), d.t.env.meldingen.teksten());
}

// The monitor opened from the contract window fits the screen with its frame, from its
// first show on, as the contract window itself does (at 1366 x 768; run with
// TLM_TOETS_SCHERM=echt on Xvfb with a window manager to see it with real frames).
TEST(frmContrIngWijz, MonitorPastOpHetScherm) {
    DemoClub d;
    frmContrIngWijz f(d.st);
    f.show();
    tlm::toets::WachtOpVensterbeheer();
    f.cmdMonitor->click();
    QWidget* monitor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "frmMonitor") monitor = w;
    ASSERT_NE(monitor, nullptr);
    tlm::toets::WachtOpVensterbeheer();
    EXPECT_EQ(tlm::toets::PastOpHetScherm(&f), QString());
    EXPECT_EQ(tlm::toets::PastOpHetScherm(monitor), QString());
    monitor->close();
}

// One session on two computers of a club that shares its folder: Talmoro at the scorer's table
// ("pc-zaal") has it active, a second Talmoro at the bar ("pc-bar") opens it anyway and runs the
// monitor on the terminal database. Each save of a contract window and each refresh of the
// monitor writes what that program changed onto the file as it is then: every change of each
// stays, and the first is told that its session was taken over.
namespace {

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

}  // namespace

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

}  // namespace frmcontringwijz_test
}  // namespace frmcontringwijz_test
