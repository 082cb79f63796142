#include "AfmeldVensters.h"

#include "BordTekening.h"
#include "HttpHaler.h"
#include "ProefSite.h"
#include "TestStaat.h"
#include "frmAfmHalen.h"
#include "frmMain.h"
#include "modAlgemeen.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace AfmeldVensters_test {

using namespace seatora;

// The notice file `bestand` served for "dinsdag-avond" of democlub.nl, fetched through the
// board's "Internet afmeldingen" on 17 December: the fetch window, its overview shown.
afmelding::frmAfmHalen* HaalMeldingen(frmMain& w, platform::ProefSite& site, platform::QtHttpHaler& http,
                                      const QByteArray& bestand) {
    site.zetAntwoord("/afm/dinsdag-avond/afmelddata.txt", 200, bestand);
    EXPECT_TRUE(site.start());
    qputenv("http_proxy", site.proxyAdres().toLatin1());
    w.http = &http;
    auto* f = qobject_cast<afmelding::frmAfmHalen*>(w.cmdEmailAfm_Click());
    if (!f) {
        ADD_FAILURE() << "no fetch window";
        return nullptr;
    }
    f->vandaag = [] { return QDate(2026, 12, 17); };
    f->findChild<QComboBox*>("cmbSpeeldag")->setCurrentText("dinsdag-avond");
    f->findChild<QLineEdit*>("txtDomeinNaam")->setText("democlub.nl");
    EXPECT_TRUE(f->cmdToon_Click());
    EXPECT_NE(f->overzicht(), nullptr);
    return f;
}

TEST(InternetAfmeldingen, MeldingUitSiteHaaltSpelerVanBord) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_GT(t.st.BordTabel.N(), 2);
    const int n = modAlgemeen::LabelNummer(t.st.BordTabel(1, 3)), p = modAlgemeen::LabelNummer(t.st.BordTabel(1, 5));
    ASSERT_GT(n, 0);
    ASSERT_GT(p, 0);
    const Naamlabel& ln = t.st.lblN[static_cast<size_t>(n)];
    const Naamlabel& lp = t.st.lblN[static_cast<size_t>(p)];
    const QString id = QString::number(modAlgemeen::HaalIdUitTekst(ln.tekst)), idp = QString::number(modAlgemeen::HaalIdUitTekst(lp.tekst));
    const QString naam = BordTekening::LabelNaam(ln);
    // The sender of row 1 reports himself absent for the coming Tuesday.
    const QString regel = QStringLiteral(" #zittingv=20261222#zittingt=dinsdag-avond 22 dec#verzonden=2026-12-17 10:00#absentie=1"
                                         "#idverz=%1#naverz=%2#idpart=%3#napart=%4#idinval1=0#idinval3=0#nainval2=#invalkeus=nee\n")
                              .arg(id, naam, idp, BordTekening::LabelNaam(lp));
    platform::ProefSite site;
    platform::QtHttpHaler http;
    afmelding::frmAfmHalen* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(f = HaalMeldingen(w, site, http, regel.toLatin1()));
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->overzicht(), nullptr);
    EXPECT_EQ(w.cmdEmailAfm_Click(), f);  // one fetch window at a time
    t.meldingen.antwoorden.clear();
    f->overzicht()->cmdVerwerkEafm_Click();
    EXPECT_EQ(t.st.BordTabel(1, 3), "-" + naam.left(30).trimmed());
    EXPECT_FALSE(t.st.lblN[static_cast<size_t>(n)].opBord);
    EXPECT_EQ(t.st.InternetAfmVerwerkt, 1);
    EXPECT_EQ(t.meldingen.teksten().last(), "Alle 1 regels zijn doorlopen, 1 regels zijn verwerkt.");
    ASSERT_EQ(f->overzicht()->vinken().size(), 1u);
    EXPECT_EQ(f->overzicht()->vinken()[0].vinkOfKruis, 1);
    qunsetenv("http_proxy");
    f->close();
}

// Three notices, of which two do nothing: members the register does not know, and a
// substitute whose name is not the register's. The report counts only the notice that was
// applied and names the rows that were not, with whom they concern.
TEST(InternetAfmeldingen, NietVerwerkteRegelsWordenGenoemd) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_GT(t.st.BordTabel.N(), 4);
    const auto lid = [&](int rij, int kolom) {
        const Naamlabel& l = t.st.lblN[static_cast<size_t>(modAlgemeen::LabelNummer(t.st.BordTabel(rij, kolom)))];
        return std::pair{QString::number(modAlgemeen::HaalIdUitTekst(l.tekst)), BordTekening::LabelNaam(l)};
    };
    const auto [id1, naam1] = lid(1, 3);
    const auto [id2, naam2] = lid(1, 5);
    const auto [id3, naam3] = lid(2, 3);
    const auto [id4, naam4] = lid(2, 5);
    const auto [id5, naam5] = lid(3, 3);
    const QString kop = QStringLiteral(" #zittingv=20261222#zittingt=dinsdag-avond 22 dec#verzonden=2026-12-17 10:0");
    const QString bestand =
        // Row 1's sender is absent: applied.
        kop + QStringLiteral("0#absentie=1#idverz=%1#naverz=%2#idpart=%3#napart=%4#idinval1=0#idinval3=0#nainval2=#invalkeus=nee\n")
                  .arg(id1, naam1, id2, naam2) +
        // Two players the register does not know, both absent.
        kop + QStringLiteral("1#absentie=0#idverz=199990#naverz=Onbekend Lid#idpart=199991#napart=Ander Lid\n") +
        // Row 2's sender absent, his substitute under a name the register does not have.
        kop + QStringLiteral("2#absentie=1#idverz=%1#naverz=%2#idpart=%3#napart=%4#idinval1=%5#nainval1=Verkeerde Naam#invalkeus=ja\n")
                  .arg(id3, naam3, id4, naam4, id5);
    platform::ProefSite site;
    platform::QtHttpHaler http;
    afmelding::frmAfmHalen* f = nullptr;
    ASSERT_NO_FATAL_FAILURE(f = HaalMeldingen(w, site, http, bestand.toUtf8()));
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->overzicht(), nullptr);
    t.meldingen.getoond.clear();
    t.meldingen.antwoorden.clear();
    f->overzicht()->cmdVerwerkEafm_Click();
    const QStringList teksten = t.meldingen.teksten();
    ASSERT_FALSE(teksten.isEmpty());
    EXPECT_EQ(teksten.last(), "Alle 3 regels zijn doorlopen, 1 regels zijn verwerkt.\r\n\r\nNiet verwerkt (zie de "
                              "kruisjes en de meldingen); verwerk deze met de hand:\r\nregel 2: Onbekend Lid en Ander "
                              "Lid\r\nregel 3: invaller Verkeerde Naam")
        << teksten.join("\n|").toStdString();
    EXPECT_EQ(t.st.BordTabel(1, 3), "-" + naam1.left(30).trimmed());
    qunsetenv("http_proxy");
    f->close();
}

}  // namespace AfmeldVensters_test

namespace AfmeldVensters_demo_test {

using namespace seatora;

// The demo club: its settings and the notice file of its stand-in site, as `make run` has them.
TEST(InternetAfmeldingen, DemoSite) {
    DemoStaat t;
    frmMain w(t.st);
    w.VensterInstellen();
    w.show();
    w.Form_Load();
    platform::ProefSite site(QStringLiteral(TLM_BRONMAP) + "/demo/site");
    ASSERT_TRUE(site.start());
    qputenv("http_proxy", site.proxyAdres().toLatin1());
    platform::QtHttpHaler http;
    w.http = &http;
    auto* f = qobject_cast<afmelding::frmAfmHalen*>(w.cmdEmailAfm_Click());
    ASSERT_NE(f, nullptr);
    f->vandaag = [] { return QDate(2026, 12, 17); };
    EXPECT_EQ(f->findChild<QComboBox*>("cmbSpeeldag")->currentText(), "dinsdag-avond");
    ASSERT_TRUE(f->cmdToon_Click());
    auto& g = f->gegevens();
    EXPECT_EQ(g.DagenDim, QStringList({"", "20261222-6"}));
    // The cancelled notice (row 4) is blocked by the later one of the same pair.
    EXPECT_TRUE(afmelding::IsGeblokkeerd(g.AfmeldDimC, 4));
    EXPECT_EQ(g.AfmeldDim(2, 3), QStringLiteral("Renée Dubois"));
    EXPECT_EQ(g.AfmeldDim(2, 5), QStringLiteral("     Gérard Buitenhuis"));
    EXPECT_EQ(g.AfmeldDim(6, 5), QStringLiteral("     Jörg Schröder"));
    const QString schermafdruk = qEnvironmentVariable("SEATORA_AFMELDINGEN");
    if (!schermafdruk.isEmpty()) {
        f->overzicht()->grab().save(schermafdruk);
        f->grab().save(schermafdruk + ".halen.png");
    }
    t.meldingen.antwoorden.clear();
    f->overzicht()->cmdVerwerkEafm_Click();
    EXPECT_EQ(t.meldingen.teksten().last(), "Alle 6 regels zijn doorlopen, 5 regels zijn verwerkt.");
    // Carla Smit and Dirk van Dam left the board; Renée Dubois too, her substitute beside Sjoerd.
    bool smit = false, dubois = false, schroder = false;
    for (int r = 1; r <= t.st.BordTabel.N(); ++r) {
        for (int c : {2, 6}) schroder = schroder || t.st.BordTabel(r, c) == QStringLiteral(":Jörg Schröder");
        smit = smit || t.st.BordTabel(r, 3) == "-Carla Smit";
        if (t.st.BordTabel(r, 3) == QStringLiteral("-Renée Dubois")) {
            dubois = true;
            EXPECT_EQ(t.st.BordTabel(r, 6), QStringLiteral(":Gérard Buitenhuis"));
        }
    }
    EXPECT_TRUE(smit);
    EXPECT_TRUE(dubois);
    EXPECT_TRUE(schroder);
    if (!schermafdruk.isEmpty()) {
        f->overzicht()->grab().save(schermafdruk + ".verwerkt.png");
        w.grab().save(schermafdruk + ".bord.png");
    }
    qunsetenv("http_proxy");
    f->close();
}

}  // namespace AfmeldVensters_demo_test
