// Every page the analysis windows show and print, drawn for the demo club whose register,
// club and session carry the longest names a Dutch club has: no two texts over each other,
// no text over a rule, a frame's side or a picture, nothing past the paper.

#include "AnalyseVensters.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Opstart.h"
#include "Printen.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "ToetsLangeNamen.h"
#include "Toetsbestanden.h"
#include "frmCtrAnalyse.h"
#include "frmLijnletters.h"
#include "frmOntmoetingen.h"
#include "frmOnwContr.h"
#include "frmPercentageRaden.h"
#include "frmRedactieTXT.h"
#include "frmSlems.h"
#include "frmZitTeamUitslag.h"
#include "frmZittingZoeken.h"
#include "modOntmoetingen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace analyseopmaak_test {

namespace {

using namespace talmoro;

// The demo club with its played session copied under the long session name and made active,
// the register's members and the club with their long names.
struct LangeDemoclub {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    LangeDemoclub() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        tlm::toets::KopieerMap(t.pad("Zittingen/Demo dinsdag"), t.pad("Zittingen/" + tlm::toets::LangeZittingnaam()));
        ZetProgrammaMappen(t.st, t.map.path());
        EXPECT_TRUE(KiesZitting(t.st, tlm::toets::LangeZittingnaam()));
        EXPECT_TRUE(toets::ZetLangeNamen(t.st));
        t.st.cmbUitvLijn = QStringList{"A", "B"};
        printer.pdfMap = t.pad("Documenten");
        QDir().mkpath(printer.pdfMap);
    }
    // The layout faults of a document, with its texts when there are any.
    static std::string Fouten(tlm::Document* doc) {
        if (!doc) return "geen document";
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        return Fouten(v);
    }
    static std::string Fouten(const tlm::Opnamevlak& v) { return toets::Opmaakfouten(v); }
    // What the last print sent.
    std::string Geprint() const {
        if (printer.opnames.empty()) return "niets geprint";
        return Fouten(*printer.opnames.back());
    }
    QStringList teksten() const { return t.env.meldingen.teksten(); }
};

// The team result of the session: each of its four views on the screen, and printed.
TEST(AnalyseOpmaak, ZitTeamUitslag) {
    LangeDemoclub d;
    frmZitTeamUitslag w(d.t.st, d.printer);
    for (QRadioButton* optie : {w.Option1, w.Option2, w.Option3, w.Option4}) {
        SCOPED_TRACE(optie->text().toStdString());
        optie->click();
        EXPECT_EQ(LangeDemoclub::Fouten(w.document()), "");
        const size_t voor = d.printer.opnames.size();
        w.cmdPrinten->click();
        ASSERT_EQ(d.printer.opnames.size(), voor + 1);
        EXPECT_EQ(d.Geprint(), "");
    }
}

// The slams of the session, printed.
TEST(AnalyseOpmaak, Slems) {
    LangeDemoclub d;
    frmSlems w(d.t.st, d.printer);
    w.Option5->click();
    ASSERT_FALSE(w.List1().isEmpty()) << d.teksten().join("|").toStdString();
    w.cmdPrint->click();
    EXPECT_EQ(d.Geprint(), "");
}

// The improbable contracts on the screen, and the window's picture printed.
TEST(AnalyseOpmaak, OnwaarschijnlijkeContracten) {
    LangeDemoclub d;
    frmOnwContr w(d.t.st, d.printer);
    w.cmbNiveau->setCurrentIndex(0);
    w.cmdToon_Click();
    ASSERT_FALSE(w.OnwTabel().empty());
    EXPECT_EQ(LangeDemoclub::Fouten(w.document()), "");
    w.cmdPrint->click();
    EXPECT_EQ(d.Geprint(), "");
}

// The contract analysis of the session, upright and landscape, on the screen and printed.
TEST(AnalyseOpmaak, ContractAnalyse) {
    LangeDemoclub d;
    frmCtrAnalyse a(d.t.st, d.printer);
    a.show();
    QApplication::processEvents();
    const auto items = a.List1->findItems(tlm::toets::LangeZittingnaam(), Qt::MatchStartsWith);
    ASSERT_EQ(items.size(), 1);
    a.List1->setCurrentItem(items[0]);
    a.List1_Click();
    ASSERT_GT(a.telling().n, 0);
    for (bool liggend : {false, true}) {
        SCOPED_TRACE(liggend);
        if (a.chkA4hor->isChecked() != liggend) a.chkA4hor->click();
        EXPECT_EQ(LangeDemoclub::Fouten(a.document()), "");
        a.cmdPrinten->click();
        EXPECT_EQ(d.Geprint(), "");
    }
}

// The meetings table of line A over the single sessions, plain and coloured, on the screen
// and printed: every pair shows both its players, cut with a mark where the column ends.
TEST(AnalyseOpmaak, Ontmoetingen) {
    LangeDemoclub d;
    const auto lijst = modOntmoetingen::LeesLosseZittingen(d.t.st);
    std::vector<modOntmoetingen::Item> gekozen;
    for (const auto& it : lijst.items)
        if (it.naam == tlm::toets::LangeZittingnaam() || it.naam == QStringLiteral("Demo dinsdag")) gekozen.push_back(it);
    ASSERT_EQ(gekozen.size(), 2u);
    frmOntmoetingen w(d.t.st, d.printer, gekozen, 1);
    ASSERT_GT(w.uitkomst().n(), 0);
    for (bool kleur : {false, true}) {
        SCOPED_TRACE(kleur);
        if (w.chkKleur->isChecked() != kleur) w.chkKleur->click();
        EXPECT_EQ(LangeDemoclub::Fouten(w.document()), "");
        w.cmdPrinten->click();
        EXPECT_EQ(d.Geprint(), "");
    }
    tlm::Opnamevlak v;
    tlm::TekenDocument(*w.document(), v);
    // Every pair of the table shows both its players, each whole, in a shorter form of the one
    // order of names (initials, the infix short) or cut with the mark.
    QStringList heel, achter;
    for (const auto& d : tlm::toets::LangeSpelers()) {
        heel << tlm::VolleNaam(d) << tlm::NaamVormen(d);
        achter << d.achternaam.left(8);
    }
    int paren = 0;
    for (const auto& t : v.tekstenOpPagina(1)) {
        const bool lang = std::any_of(achter.cbegin(), achter.cend(), [&](const QString& n) { return t.tekst.contains(n); });
        if (!lang) continue;
        ++paren;
        const auto [a, b] = tlm::SplitsPaarNaam(t.tekst);
        EXPECT_FALSE(b.isEmpty()) << t.tekst.toStdString();
        for (const QString& speler : {a, b})
            EXPECT_TRUE(speler.endsWith(QChar(0x2026)) || heel.contains(speler)) << t.tekst.toStdString();
    }
    EXPECT_GE(paren, w.uitkomst().n() / 2);
}

// A player's sessions: the list printed, with the long names and the long session.
TEST(AnalyseOpmaak, KomtVoorIn) {
    LangeDemoclub d;
    frmKomtVoorIn k(d.t.st, d.printer);
    const auto anne = k.lstSpelers->findItems("100001 ", Qt::MatchStartsWith);
    ASSERT_EQ(anne.size(), 1);
    k.lstSpelers->setCurrentItem(anne[0]);
    ASSERT_GT(k.List1->count(), 0);
    k.cmdPrint->click();
    EXPECT_EQ(d.Geprint(), "");
}

// The line letters: a long title over the letters, upright and landscape.
TEST(AnalyseOpmaak, Lijnletters) {
    LangeDemoclub d;
    frmLijnletters l(d.t.st, d.printer);
    l.txtTitel->setText(tlm::toets::LangeClubnaam());
    for (QRadioButton* stand : {l.optStaand, l.optLiggend}) {
        SCOPED_TRACE(stand->text().toStdString());
        stand->click();
        l.TekenLetters();
        EXPECT_EQ(LangeDemoclub::Fouten(l.document()), "");
        l.cmdPrinten->click();
        EXPECT_EQ(d.Geprint(), "");
    }
}

// The percentage game: the fill-in forms and the results per line and in one overview.
TEST(AnalyseOpmaak, PercentageRaden) {
    LangeDemoclub d;
    {
        frmPercentageRaden invul(d.t.st, d.printer, false);
        EXPECT_EQ(LangeDemoclub::Fouten(invul.document()), "");
        invul.cmdPrinten->click();
        EXPECT_EQ(d.Geprint(), "");
    }
    frmPercentageRaden w(d.t.st, d.printer, true);
    ASSERT_FALSE(w.gegevens().sleutels.isEmpty()) << d.teksten().join("|").toStdString();
    for (bool totaal : {false, true}) {
        SCOPED_TRACE(totaal);
        if (w.chkTotaal->isChecked() != totaal) w.chkTotaal->click();
        EXPECT_EQ(LangeDemoclub::Fouten(w.document()), "");
        w.cmdPrinten->click();
        EXPECT_EQ(d.Geprint(), "");
    }
}

// The press text of a result with the long pairs, printed in each size.
TEST(AnalyseOpmaak, RedactieTekst) {
    LangeDemoclub d;
    QStringList rang;
    for (int i = 0; i < 8; ++i)
        rang << QStringLiteral("%1 %2 %3%").arg(i + 1).arg(tlm::toets::LangePaarnaam(i)).arg(62 - 2 * i);
    d.t.st.RedactieTekst = QStringLiteral("Zittinguitslag: ") + tlm::toets::LangeZittingnaam() +
                           QStringLiteral("\r\n\r\nLijn-A\r\n") + rang.join(QStringLiteral(", "));
    frmRedactieTXT w(d.t.st, d.printer);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        w.optSize[k]->click();
        w.cmdPrint->click();
        EXPECT_EQ(d.Geprint(), "");
    }
}

}  // namespace

}  // namespace analyseopmaak_test
