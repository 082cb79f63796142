#include "Ontmoetingen.h"

#include "Bestanden.h"
#include "Form1.h"
#include "Melding.h"
#include "Vensterkeuring.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <map>

namespace ontmoetingen_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

TEST(Schemalijst, ItemsWithoutIndividualAndSuitcaseSchemas) {
    QTemporaryDir map;
    const QString pad = map.filePath("Schemas.txt");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"00000102P08R07T04G07##Howell-8-kort", "x", "T", "Ronde 1| 1- 2:A",
                                                "Ronde 2| 1- 3:B", "Ronde 3| 1- 4:C", "Ronde 4| 1- 5:D", "Ronde 5| 1- 6:E",
                                                "Ronde 6| 1- 7:F", "Ronde 7| 1- 8:G", "00000300P10R05T05G05##Oefen koffer", "x",
                                                "T", "00000301P08R07T04G07##Indiv_8", "x", "T"}));
    const auto lijst = kruisor::LeesSchemaLijst(pad);
    ASSERT_TRUE(lijst);
    EXPECT_EQ(*lijst, QStringList({"Howell-8pa-7ro (nr102)"}));
    EXPECT_FALSE(kruisor::LeesSchemaLijst(map.filePath("geen.txt")));
}

// A schema file cut short (inside a header, within a schema's first lines, or within its
// round lines) gives no list: the message names the file and the line. The file as the
// suite ships it, with a blank line between the schemas and without the last line end, reads.
TEST(Schemalijst, EenAfgebrokenSchemabestandWordtGeweigerd) {
    const QByteArray heel = [] {
        QFile f(TLM_SCHEMAS);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(heel.isEmpty());
    const qsizetype kop = heel.indexOf("00000108P08R07");
    ASSERT_GT(kop, 0);
    const int kopRegel = static_cast<int>(heel.left(kop).count('\n')) + 1;
    const qsizetype ronde3 = heel.indexOf("Ronde 3|", kop);
    const struct {
        const char* naam;
        QByteArray inhoud;
        QString regel;   // empty: read
    } gevallen[] = {
        {"heel", heel, {}},
        {"zonder-laatste-regeleinde", heel.trimmed(), {}},
        {"in-een-kopregel", heel.left(kop + 10), QStringLiteral("regel %1").arg(kopRegel)},
        {"na-de-kopregel", heel.left(heel.indexOf('\n', kop) + 1), QStringLiteral("regel")},
        {"in-de-ronderegels", heel.left(ronde3 + 4), QStringLiteral("regel %1").arg(kopRegel + 5)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir map;
        const QString pad = map.filePath("Schemas.txt");
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(g.inhoud);
        }
        QString fout;
        const auto lijst = kruisor::LeesSchemaLijst(pad, &fout);
        if (g.regel.isEmpty()) {
            ASSERT_TRUE(lijst) << fout.toStdString();
            EXPECT_TRUE(lijst->contains("Howell_8_paren-8pa-7ro (nr108)"));
            continue;
        }
        EXPECT_FALSE(lijst);
        EXPECT_TRUE(fout.contains(QDir::toNativeSeparators(pad))) << fout.toStdString();
        EXPECT_TRUE(fout.contains(g.regel)) << fout.toStdString();
    }
}

TEST(Schemalijst, RoundLinesOfTheChosenSchema) {
    const auto lijst = kruisor::LeesSchemaLijst(TLM_SCHEMAS);
    ASSERT_TRUE(lijst);
    ASSERT_TRUE(lijst->contains("Howell_8_paren-8pa-7ro (nr108)"));
    const QString regels = kruisor::HaalRonderegels(TLM_SCHEMAS, "Howell_8_paren-8pa-7ro (nr108)");
    EXPECT_EQ(regels.count("\r\n"), 7);
    const kruisor::Ronderegels r = kruisor::LeesRonderegels(regels);
    EXPECT_EQ(r.aantalParen, 8);
    EXPECT_EQ(r.ontmoetingen.size(), 28);
}

// Every schema the suite ships reads whole.
TEST(Ronderegels, EverySchemaOfTheListReads) {
    const auto lijst = kruisor::LeesSchemaLijst(TLM_SCHEMAS);
    ASSERT_TRUE(lijst);
    for (const QString& item : *lijst) {
        const kruisor::Ronderegels r = kruisor::LeesRonderegels(kruisor::HaalRonderegels(TLM_SCHEMAS, item));
        EXPECT_TRUE(r.fout.isEmpty()) << item.toStdString() << ": " << r.fout.toStdString();
        EXPECT_GT(r.aantalParen, 0) << item.toStdString();
    }
}

// A typed or pasted line whose table is not two pair numbers is named; nothing is prepared.
TEST(Ronderegels, ALineThatIsNoTableIsNamed) {
    const struct {
        const char* tekst;
        const char* fout;
    } gevallen[] = {
        {"Ronde 1| 1- x:A| 3-", "regel 1: 'Ronde 1| 1- x:A| 3-'"},
        {"Ronde 1| 1- 2:A| 3- 4:A\r\nRonde 2| 1-3:B|", "regel 2: 'Ronde 2| 1-3:B|'"},
        {"Ronde 1|  - 2:A", "regel 1: 'Ronde 1|  - 2:A'"},
    };
    for (const auto& g : gevallen) {
        const kruisor::Ronderegels r = kruisor::LeesRonderegels(g.tekst);
        EXPECT_EQ(r.fout, g.fout) << g.tekst;
        EXPECT_TRUE(r.ontmoetingen.isEmpty()) << g.tekst;
        EXPECT_EQ(r.aantalParen, 0) << g.tekst;
    }
    tlm::TestMeldingen m;
    kruisor::Form1 f(TLM_SCHEMAS, m, 11);
    f.Laden();
    f.Text3->setPlainText("Ronde 1| 1- x:A| 3-");
    f.cmdAkkoord_Click();
    ASSERT_EQ(m.teksten().size(), 1);
    EXPECT_TRUE(m.teksten()[0].startsWith("Deze ronderegel kan niet worden gelezen, regel 1: 'Ronde 1| 1- x:A| 3-'"))
        << m.teksten()[0].toStdString();
    EXPECT_EQ(f.List1->count(), 0);
    f.cmdOntmoetingen_Click();
    EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
}

TEST(Ronderegels, MeetingsAndTheHighestPair) {
    const kruisor::Ronderegels r = kruisor::LeesRonderegels(kruisor::TestSchema() + "Ronde 4| 5- 6:A\r\n");
    EXPECT_EQ(r.ontmoetingen, QStringList({"01-02", "03-04", "01-03", "02-04", "01-04", "02-03", "05-06"}));
    EXPECT_EQ(r.aantalParen, 6);
}

TEST(Matrix, TestSchemaWithoutRenumberings) {
    const kruisor::Ronderegels r = kruisor::LeesRonderegels(kruisor::TestSchema());
    const QStringList paren = kruisor::Paren(r.aantalParen);
    std::mt19937 gen(1);
    const auto h = kruisor::Husselingen(paren, 0, gen);
    const kruisor::Matrix m = kruisor::BerekenOntmoetingen(r.ontmoetingen, h, r.aantalParen);
    for (int p = 1; p <= 4; ++p)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(m.cel[p][c], p == c ? -1 : 1) << p << "," << c;
    const QString tekst = kruisor::ToonMatrix(m, paren);
    const QStringList regels = tekst.split("\r\n");
    EXPECT_EQ(regels.at(0), "          01 02 03 04 ");
    EXPECT_EQ(regels.at(1), QString(21, '-'));
    // The label in 8 and a blank, then per column a blank and the count in two (blanks: never).
    EXPECT_EQ(regels.at(2), QString("01 paar ") + " " + "   " + "  1" + "  1" + "  1");
    EXPECT_EQ(regels.at(3), QString("02 paar ") + " " + "  1" + "   " + "  1" + "  1");
    EXPECT_TRUE(tekst.endsWith("\r\nGemiddeld aantal ontmoetingen: 1,00\r\nAfwijkingen: naar boven: 0,0  naar onderen: 0,0"));
}

// Under every numbering the pairs placed at two places meet: with renumberings each
// meeting is counted once per numbering.
TEST(Matrix, RenumberingsAddTheirMeetings) {
    const kruisor::Ronderegels r = kruisor::LeesRonderegels(kruisor::TestSchema());
    const QStringList paren = kruisor::Paren(4);
    std::mt19937 gen(5);
    const auto h = kruisor::Husselingen(paren, 3, gen);
    const kruisor::Matrix m = kruisor::BerekenOntmoetingen(r.ontmoetingen, h, 4);
    // A complete round robin stays complete under any renumbering.
    EXPECT_EQ(m.cel[1][2], 4);
    EXPECT_DOUBLE_EQ(m.gemiddelde, 4);
}

TEST(Husselingen, TableOfNumberings) {
    const QStringList paren = kruisor::Paren(4);
    std::mt19937 gen(7);
    const auto h = kruisor::Husselingen(paren, 30, gen);
    ASSERT_EQ(h.size(), 31u);
    const QStringList regels = kruisor::ToonHusselingen(h).split("\r\n");
    EXPECT_TRUE(regels.at(0).startsWith("    org      -01-    -02-    "));
    EXPECT_TRUE(regels.at(0).endsWith("-30-    "));
    EXPECT_TRUE(regels.at(1).startsWith("01  01paar  "));
    EXPECT_EQ(regels.at(1).size(), 4 + 31 * 8);
}

// A fixed seed repeats; every label is about equally likely at every place.
TEST(Husselingen, SeededAndEvenlySpread) {
    const QStringList paren = kruisor::Paren(6);
    std::mt19937 a(42), b(42);
    EXPECT_EQ(kruisor::Shuffle(paren, a), kruisor::Shuffle(paren, b));
    std::mt19937 gen(3);
    std::map<std::pair<int, QString>, int> telling;
    const int keer = 6000;
    for (int i = 0; i < keer; ++i) {
        const QStringList s = kruisor::Shuffle(paren, gen);
        ASSERT_EQ(s.size(), 7);
        QStringList gesorteerd = s.mid(1);
        gesorteerd.sort();
        ASSERT_EQ(gesorteerd, paren.mid(1));
        for (int p = 1; p <= 6; ++p) ++telling[{p, s.at(p)}];
    }
    for (const auto& [sleutel, n] : telling) {
        EXPECT_GT(n, keer / 6 * 0.85);
        EXPECT_LT(n, keer / 6 * 1.15);
    }
}

TEST(Form1, ChooseTestSchemaAndCompute) {
    QTemporaryDir map;
    tlm::TestMeldingen m;
    kruisor::Form1 f(TLM_SCHEMAS, m, 11);
    f.Laden();
    EXPECT_GT(f.Combo2->count(), 5);
    EXPECT_EQ(f.Combo2->currentText(), "Howell_4_paren_gedeelde_spellen-4pa-3ro (nr104)");
    EXPECT_FALSE(f.Text3->toPlainText().isEmpty());
    f.cmdTest_Click();
    f.cmdAkkoord_Click();
    EXPECT_EQ(f.Label5->text(), "Aantal paren: 4");
    EXPECT_EQ(f.List1->count(), 6);
    EXPECT_EQ(f.Combo1->count(), 15);
    f.cmdOntmoetingen_Click();
    EXPECT_TRUE(f.Text2->toPlainText().contains("Gemiddeld aantal ontmoetingen: 1,00"));
    // Choosing another schema clears what was there.
    f.Combo2->setCurrentIndex(2);
    f.Combo2_Click();
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
    EXPECT_TRUE(f.Text3->toPlainText().startsWith("Ronde"));
    EXPECT_TRUE(m.teksten().isEmpty());
    // Every button speaks Dutch.
    EXPECT_EQ(f.cmdClear->text(), "Wissen");
    f.cmdClear->click();
    EXPECT_TRUE(f.Text3->toPlainText().isEmpty());
}

// "Wissen" leaves no schema named whose lines are gone: the box shows none and the count of
// pairs goes; choosing the same schema again brings its lines back.
TEST(Form1, WissenLaatGeenSchemaGenoemd) {
    tlm::TestMeldingen m;
    kruisor::Form1 f(TLM_SCHEMAS, m, 11);
    f.Laden();
    f.show();
    ASSERT_EQ(f.Combo2->currentText(), "Howell_4_paren_gedeelde_spellen-4pa-3ro (nr104)");
    const QString regels = f.Text3->toPlainText();
    f.cmdAkkoord->click();
    ASSERT_EQ(f.Label5->text(), "Aantal paren: 4");
    f.cmdClear->click();
    EXPECT_TRUE(f.Text3->toPlainText().isEmpty());
    EXPECT_EQ(f.Combo2->currentText(), "");
    EXPECT_EQ(f.Combo2->currentIndex(), -1);
    EXPECT_EQ(f.Label5->text(), "Aantal paren");
    EXPECT_EQ(f.List1->count(), 0);
    EXPECT_GT(f.Combo2->count(), 5);
    // The same schema chosen again, as the user picks it in the box.
    f.Combo2->setCurrentIndex(0);
    emit f.Combo2->activated(0);
    EXPECT_EQ(f.Combo2->currentText(), "Howell_4_paren_gedeelde_spellen-4pa-3ro (nr104)");
    EXPECT_EQ(f.Text3->toPlainText(), regels);
    EXPECT_TRUE(m.teksten().isEmpty());
}

// Every schema of the file reads whole in the schema box of the window at its own size and on
// the smallest screen (the box showed "Howell_12_paren-12pa-11ro (nr1").
TEST(Form1, EveryEntryOfTheSchemaBoxReadsWhole) {
    tlm::TestMeldingen m;
    kruisor::Form1 f(TLM_SCHEMAS, m, 11);
    f.Laden();
    ASSERT_GT(f.Combo2->count(), 5);
    ASSERT_GE(f.Combo2->findText("Howell_12_paren", Qt::MatchStartsWith), 0);
    for (const QSize maat : {f.size(), QSize(800, 533)}) {
        f.resize(maat);
        f.show();
        QApplication::processEvents();
        QStyleOptionComboBox o;
        o.initFrom(f.Combo2);
        o.editable = false;
        const QRect veld = f.Combo2->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, f.Combo2);
        for (int i = 0; i < f.Combo2->count(); ++i)
            EXPECT_LE(f.Combo2->fontMetrics().horizontalAdvance(f.Combo2->itemText(i)), veld.width())
                << f.Combo2->itemText(i).toStdString() << " at " << maat.width();
        f.hide();
    }
}

TEST(Form1, MessagesWithoutSchemaFileOrRoundLines) {
    QTemporaryDir map;
    tlm::TestMeldingen m;
    kruisor::Form1 f(map.filePath("Schemas.txt"), m, 1);
    f.Laden();
    EXPECT_EQ(f.SchemaFout, 1);
    f.cmdAkkoord_Click();
    EXPECT_EQ(m.teksten(), QStringList({"Het Schema-bestand is niet te vinden!",
                                        "U moet eerst alle 'Ronderegels' kopieren naar het sschemavak"}));
    f.cmdOntmoetingen_Click();
    EXPECT_TRUE(f.Text2->toPlainText().isEmpty());
}

// A schema file cut short is named with its line, not said to be missing; no schema is offered.
TEST(Form1, EenAfgebrokenSchemabestandWordtGenoemd) {
    QTemporaryDir map;
    const QString pad = map.filePath("Schemas.txt");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, {"00000104P04R03T02G03##Howell_4", "Schemanr:104 Howell_4", "   T01  T02",
                                                "Ronde 1| 4- 1:A| 2- 3:A", "Ronde 2| 4- 2:B| 3- 1:B"}));
    tlm::TestMeldingen m;
    kruisor::Form1 f(pad, m, 1);
    f.Laden();
    EXPECT_EQ(f.SchemaFout, 1);
    EXPECT_EQ(f.Combo2->count(), 0);
    ASSERT_EQ(m.teksten().size(), 1);
    EXPECT_EQ(m.teksten()[0], "Het schemabestand '" + QDir::toNativeSeparators(pad) +
                                  "' is niet heel: schema 104 heeft 3 ronden, maar regel 6 is geen ronderegel.");
}

}  // namespace ontmoetingen_test
