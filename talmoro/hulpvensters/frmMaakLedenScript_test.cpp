// The member script window and the scripts dialog on their real widgets.

#include "frmMaakLedenScript.h"

#include "Bestanden.h"
#include "Printen.h"
#include "TestOmgeving.h"
#include "diaScripts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmaakledenscript_test {

using namespace talmoro;

namespace {

struct LsOpstelling {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    explicit LsOpstelling(const QByteArray& leden) {
        t.st.SpelersMap = t.pad("TLMspelers");
        QDir().mkpath(t.st.SpelersMap);
        EXPECT_TRUE(tlm::SchrijfAtomair(t.pad("TLMspelers/TLMspelers.txt"), leden));
        printer.pdfMap = t.pad("");
    }
    void vink(frmMaakLedenScript& v, const QString& groep, bool aan) {
        v.lst1->findItems(groep, Qt::MatchExactly).front()->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    }
};

const QByteArray kLsLeden =
    "HKEY=100005\r\n"
    "1,100001,Gr02-,Jan,,Partner_van_Jan,,,,,,,M,,,,,\r\n"
    "2,100002,Gr02-,Kees,,'t Hart,,,,,,,M,,,,,1234\r\n"
    "3,100003,Gr02-,Ren\xE9,,Smit,,,,,,,M,,,Overleden,,\r\n"
    "4,100004,Gr02-,Els,,Bos,,,,,,,V,,,,dinsdag,22\r\n"
    "5,100005,Gr02-,Ria,,Aa,,,,,,,V,,,,Dinsdag,\r\n";

}  // namespace

TEST(frmMaakLedenScript, AanvinkenPartnerEnScript) {
    LsOpstelling o(kLsLeden);
    frmMaakLedenScript v(o.t.st, o.printer);
    ASSERT_EQ(2, v.lst1->count());
    EXPECT_EQ("Gr02-", v.lst1->item(0)->text());
    EXPECT_EQ("Gr02-DINSDAG", v.lst1->item(1)->text());
    EXPECT_EQ("Aantal regels: 0", v.Label6->text());
    EXPECT_FALSE(v.cmdMaakLedenScript->isEnabled());
    EXPECT_TRUE(QFileInfo(o.t.pad("LedenScript")).isDir());
    o.vink(v, "Gr02-", true);
    EXPECT_EQ("Aantal regels: 2", v.Label6->text());  // the deceased member is out
    v.chkPartner->click();
    EXPECT_EQ("Aantal regels: 1", v.Label6->text());
    o.vink(v, "Gr02-DINSDAG", true);
    EXPECT_EQ("Aantal regels: 3", v.Label6->text());
    EXPECT_TRUE(v.txt1->toPlainText().startsWith("0001  Gr02-         100002      1234  Kees 't Hart\n"));
    v.cmdMaakLedenScript->click();
    EXPECT_EQ("\nHet scriptfile 'leden.js' is aangemaakt en bevindt zich in de map:\n\n" + o.t.pad("LedenScript"),
              o.t.env.meldingen.teksten().back());
    QFile f(o.t.pad("LedenScript/leden.js"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray js = f.readAll();
    EXPECT_TRUE(js.contains("lid[1]='Kees \\'t Hart';\r\nbnr[1]='00001234';\r\n"));
    EXPECT_TRUE(js.contains("lid[2]='Ria Aa';\r\n"));
    EXPECT_TRUE(js.contains("lid[3]='Els Bos';\r\nbnr[3]='00000022';\r\n"));
    EXPECT_TRUE(js.endsWith("}\r\n}\r\n\r\n"));
}

// The demo club's members show every filter: the deceased member, the partner dummy, the
// particle with an apostrophe, accents, a short federation number and subgroups of Gr02-
// that differ only in case.
TEST(frmMaakLedenScript, DemoLedenTonenDeFilters) {
    QFile demo(QStringLiteral(TLM_BRONMAP "/demo/club/TLMspelers/TLMspelers.txt"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    LsOpstelling o(demo.readAll());
    frmMaakLedenScript v(o.t.st, o.printer);
    QStringList groepen;
    for (int i = 0; i < v.lst1->count(); ++i) groepen << v.lst1->item(i)->text();
    EXPECT_EQ(QStringList({"Gr01-", "Gr02-", "Gr02-AVOND", "Gr02-MIDDAG", "Gr05-", "Gr05-CLUBLEDEN", "Gr05-VRIJDAG"}),
              groepen);
    o.vink(v, "Gr02-MIDDAG", true);
    // Hugo Overmars has died: 't Hart and Müller remain.
    EXPECT_EQ("Aantal regels: 2", v.Label6->text());
    EXPECT_FALSE(v.txt1->toPlainText().contains("Overmars"));
    o.vink(v, "Gr01-", true);
    const bool partner = v.chkPartner->isChecked();
    EXPECT_EQ(partner ? "Aantal regels: 19" : "Aantal regels: 18", v.Label6->text());
    v.chkPartner->click();
    EXPECT_EQ(partner ? "Aantal regels: 18" : "Aantal regels: 19", v.Label6->text());
    if (!v.chkPartner->isChecked()) v.chkPartner->click();
    EXPECT_TRUE(v.txt1->toPlainText().contains("Partner_van_Jan"));
    v.cmdMaakLedenScript->click();
    QFile f(o.t.pad("LedenScript/leden.js"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray js = f.readAll();
    EXPECT_TRUE(js.contains("='Joost \\'t Hart';\r\nbnr[")) << js.toStdString();
    EXPECT_TRUE(js.contains("='00004711';\r\n"));
    EXPECT_TRUE(js.contains("='Zo\\u00EB M\\u00FCller';\r\n"));
    EXPECT_TRUE(js.contains("='Partner_van_Jan';\r\n"));
    EXPECT_FALSE(js.contains("Overmars"));
    EXPECT_LE(v.chkPartner->sizeHint().width(), v.chkPartner->width());   // its caption whole
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_LEDENSCRIPT");
    if (!uit.isEmpty()) {
        v.show();
        v.grab().save(uit);
    }
}

// A member file cut inside its last member (or damaged since the window opened) gives no
// script: the file and the line are named, and an earlier leden.js stays as it was.
TEST(frmMaakLedenScript, AfgebrokenLedenbestandGeeftGeenScript) {
    LsOpstelling o(kLsLeden);
    frmMaakLedenScript v(o.t.st, o.printer);
    ASSERT_TRUE(tlm::SchrijfAtomair(o.t.pad("LedenScript/leden.js"), "oud"));
    o.vink(v, "Gr02-", true);
    ASSERT_TRUE(v.cmdMaakLedenScript->isEnabled());
    const QString pad = o.t.pad("TLMspelers/TLMspelers.txt");
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, kLsLeden.left(kLsLeden.indexOf("4,100004") + 20)));
    v.cmdMaakLedenScript->click();
    EXPECT_EQ(QStringList{"Het ledenbestand '" + QDir::toNativeSeparators(pad) +
                          "' is niet in orde: regel 5 heeft 6 van de 18 velden.\nHet scriptfile 'leden.js' is niet gemaakt."},
              o.t.env.meldingen.teksten());
    QFile f(o.t.pad("LedenScript/leden.js"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("oud"), f.readAll());
}

// The member file as a copy tool or an editor leaves it (an end-of-file mark, a last line of
// blanks, blanks and tabs after the lines) gives the groups, the names and the script of the
// file itself, without a message.
TEST(frmMaakLedenScript, EindtekenEnBlankeRegelsAlsHetBestandZelf) {
    QByteArray staart = kLsLeden;
    staart.replace("\r\n", " \t\r\n");
    const struct {
        const char* naam;
        QByteArray leden;
    } gevallen[] = {{"Ctrl-Z", kLsLeden + "\x1a"},
                    {"Ctrl-Z op een eigen regel", kLsLeden + "\x1a\r\n"},
                    {"laatste regel van blanks", kLsLeden + "   \r\n"},
                    {"blanks en tabs achter de regels", staart}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        LsOpstelling o(g.leden);
        frmMaakLedenScript v(o.t.st, o.printer);
        ASSERT_EQ(2, v.lst1->count());
        EXPECT_EQ("Gr02-", v.lst1->item(0)->text());
        EXPECT_EQ("Gr02-DINSDAG", v.lst1->item(1)->text());
        o.vink(v, "Gr02-", true);
        o.vink(v, "Gr02-DINSDAG", true);
        v.chkPartner->click();   // without the partner dummy
        ASSERT_FALSE(v.chkPartner->isChecked());
        // Kees 't Hart, Ria Aa, Els Bos; not the partner of Jan, not René Smit (deceased).
        EXPECT_EQ("Aantal regels: 3", v.Label6->text());
        v.cmdMaakLedenScript->click();
        EXPECT_EQ(QStringList({"\nHet scriptfile 'leden.js' is aangemaakt en bevindt zich in de map:\n\n" + o.t.pad("LedenScript")}),
                  o.t.env.meldingen.teksten());
        QFile f(o.t.pad("LedenScript/leden.js"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray js = f.readAll();
        EXPECT_TRUE(js.contains("lid[1]='Kees \\'t Hart';\r\nbnr[1]='00001234';\r\n")) << js.toStdString();
        EXPECT_TRUE(js.contains("lid[2]='Ria Aa';\r\nbnr[2]='00000000';\r\n")) << js.toStdString();
        EXPECT_TRUE(js.contains("lid[3]='Els Bos';\r\nbnr[3]='00000022';\r\n")) << js.toStdString();
        EXPECT_FALSE(js.contains("lid[4]"));
    }
}

TEST(frmMaakLedenScript, GeenNamen) {
    LsOpstelling o("HKEY=100000\r\n");
    frmMaakLedenScript v(o.t.st, o.printer);
    EXPECT_EQ(0, v.lst1->count());
    EXPECT_FALSE(v.cmdMaakLedenScript->isEnabled());
    v.cmdMaakLedenScript_Click();
    EXPECT_EQ(QStringList({"Geen namen voorhanden!"}), o.t.env.meldingen.teksten());
    EXPECT_FALSE(QFileInfo::exists(o.t.pad("LedenScript/leden.js")));
}

TEST(diaScripts, CodesEnEnter) {
    struct Geval {
        const char* codes;
        bool afmeld, aanmeld;
    } gevallen[] = {{"", true, true}, {"#odafm", false, true}, {"#ODAANM", true, false}, {"#ODAFM#ODAANM", false, false}};
    for (const Geval& g : gevallen) {
        LsOpstelling o(kLsLeden);
        o.t.st.OnderdrukCodes = g.codes;
        diaScripts d(o.t.st, o.printer);
        d.show();
        EXPECT_EQ(g.afmeld, d.Frame1->isVisible()) << g.codes;
        EXPECT_EQ(g.aanmeld, d.Frame2->isVisible()) << g.codes;
        EXPECT_TRUE(d.cmdTerug->isVisible());
    }
    LsOpstelling o(kLsLeden);
    o.t.st.BinMap = "/bin/suite";
    diaScripts d(o.t.st, o.printer);
    QStringList getoond;
    d.toonModaal = [&getoond](QDialog& v) { getoond << v.objectName(); };
    d.show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&d, &enter);
    EXPECT_EQ(QStringList({"frmMaakLedenScript"}), getoond);
    // The absence-site maker is started and waited for; a failed start has its own box.
    o.t.env.processen.ontbrekend << "/bin/suite/Webkalo";
    d.cmdScript1->click();
    ASSERT_EQ(1u, o.t.env.processen.starts.size());
    EXPECT_TRUE(o.t.env.processen.starts[0].wachten);
    EXPECT_EQ("Error", o.t.env.meldingen.getoond.back().titel);
}

}  // namespace frmmaakledenscript_test
