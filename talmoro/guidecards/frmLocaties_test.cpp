// The play-locations window on its real widgets, and the printed overview.

#include "frmLocaties.h"

#include "LocatieTekening.h"
#include "Opnamevlak.h"
#include "Opmaakkeuring.h"
#include "ToetsLangeNamen.h"
#include "Printen.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Codepaginagevallen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace frmlocaties_test {

namespace {

using talmoro::TestStaat;

QByteArray LocvBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void LocvZitting(TestStaat& t) {
    auto& st = t.st;
    st.ZittingenMap = t.pad(QStringLiteral("Zittingen"));
    st.ActieveZitting = QStringLiteral("Avond");
    QDir().mkpath(st.ZittingenMap + QStringLiteral("/Avond"));
    st.LijnTabel.maak(2, 15);
    st.LijnTabel(1, 2) = QStringLiteral("A");
    st.LijnTabel(1, 13) = QStringLiteral("3");
    st.LijnTabel(2, 2) = QStringLiteral("B");
    st.LijnTabel(2, 13) = QStringLiteral("2");
}

QString LocvBestand(const TestStaat& t) { return t.pad(QStringLiteral("Zittingen/Avond/GBlocaties/Locaties.txt")); }

// Writes the session's Locaties.txt: fifty empty location records, then `tafels` as record 51;
// `vervang` replaces records by their number.
QStringList SchrijfLocaties(const TestStaat& t, const QString& tafels, const std::map<int, QString>& vervang = {}) {
    QStringList regels;
    for (int n = 1; n <= 50; ++n) regels << QStringLiteral("%1,\"\",\"\",\"\"").arg(n);
    regels << tafels;
    for (const auto& [n, r] : vervang) regels[n - 1] = r;
    QDir().mkpath(QFileInfo(LocvBestand(t)).path());
    EXPECT_TRUE(tlm::SchrijfRegelsAtomair(LocvBestand(t), regels));
    return regels;
}

void Typ(QLineEdit* box, const QString& tekst) {
    for (const QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &e);
    }
}

TEST(LocatieVenster, EditsWordenDirectOpgeslagen) {
    TestStaat t;
    LocvZitting(t);
    tlm::TestPrinterkeuze printer;
    int schema = 0;
    frmLocaties v(t.st, printer, [&] { ++schema; });
    EXPECT_TRUE(v.windowTitle().contains(QStringLiteral("Speellocaties")));
    EXPECT_EQ(QStringLiteral("Avond"), v.lblZitting->text());
    ASSERT_EQ(5u, v.txt10.size());
    EXPECT_FALSE(QFile::exists(LocvBestand(t)));  // no file until the first edit

    // "0" in an empty box is refused, letters too; "3" and "10" pass.
    Typ(v.txt10[1], QStringLiteral("0a3"));
    EXPECT_EQ(QStringLiteral("3"), v.txt10[1]->text());
    v.txt10_LostFocus(2);
    QStringList regels = tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t))));
    ASSERT_EQ(51, regels.size());
    EXPECT_EQ(QStringLiteral("\"A0100,A0203,A0300,B0100,B0200,\""), regels[50]);

    // Above 50: the warning, nothing stored.
    v.txt10[4]->setText(QStringLiteral("51"));
    EXPECT_FALSE(v.txt10_LostFocus(5));
    EXPECT_EQ(QStringLiteral("Mag niet groter zijn dan 50"), t.env.meldingen.teksten().back());
    EXPECT_EQ(QString(), v.TafelLijst()[4].locatie);

    // A text with a comma, and a quote that cannot be typed: refused, and said on the window
    // (no box that would take the next keys).
    v.txtTekst[2][0]->setText(QStringLiteral("Zaal 1, boven"));
    v.txtTekst_LostFocus(3, 1);
    const auto gemeld = t.env.meldingen.getoond.size();
    EXPECT_TRUE(v.lblAanhaling->isHidden());
    Typ(v.txtTekst[2][1], QStringLiteral("\"De Kroon\""));
    EXPECT_EQ(QStringLiteral("De Kroon"), v.txtTekst[2][1]->text());
    EXPECT_EQ(t.env.meldingen.getoond.size(), gemeld);
    EXPECT_FALSE(v.lblAanhaling->isHidden());
    EXPECT_EQ(v.lblAanhaling->text(),
              "Een dubbel aanhalingsteken (\") kan niet in een locatietekst staan: het bestand Locaties.txt zet de "
              "teksten zelf tussen dubbele aanhalingstekens. Gebruik een enkel aanhalingsteken (') in plaats daarvan.");
    v.txtTekst_LostFocus(3, 2);
    regels = tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t))));
    EXPECT_EQ(QStringLiteral("3,\"Zaal 1, boven\",\"De Kroon\",\"\""), regels[2]);

    // Leaving a box unchanged rewrites the same bytes.
    const QByteArray voor = LocvBytes(LocvBestand(t));
    v.txtTekst_LostFocus(3, 1);
    EXPECT_EQ(voor, LocvBytes(LocvBestand(t)));

    v.cmdToonSchema->click();
    EXPECT_EQ(1, schema);

    // A new window shows what was stored.
    frmLocaties w(t.st, printer, {});
    EXPECT_EQ(QStringLiteral("Zaal 1, boven"), w.txtTekst[2][0]->text());
    EXPECT_EQ(QStringLiteral("3"), w.txt10[1]->text());
    EXPECT_EQ(QString(), w.txt10[0]->text());
}

// A text with double quotes typed at speed into the shown window: the quotes are refused and
// said beside the texts, every key after them still goes into the box, and "OK" asks about
// the letters the file cannot hold ("Ja": the nearest ones) and stores the whole text.
TEST(LocatieVenster, AanhalingstekensSnelGetyptNemenGeenToetsenWeg) {
    TestStaat t;
    LocvZitting(t);
    tlm::TestPrinterkeuze printer;
    frmLocaties v(t.st, printer, {});
    v.show();
    QApplication::setActiveWindow(&v);
    QLineEdit* box = v.txtTekst[0][0];
    box->setFocus();
    QApplication::processEvents();
    // Key by key as the keyboard sends them (QTest::keyClicks knows only ASCII keys).
    for (const QChar c : QString::fromUtf8("Zaal \"De Kroon\" \u2013 \u0141\u00f3d\u017a")) {
        if (c.unicode() < 128) QTest::keyClick(box, static_cast<char>(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    EXPECT_EQ(QString::fromUtf8("Zaal De Kroon \u2013 \u0141\u00f3d\u017a"), box->text());
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
    EXPECT_TRUE(v.lblAanhaling->isVisible());
    EXPECT_TRUE(v.lblAanhaling->text().contains(QStringLiteral("dubbel aanhalingsteken")));

    t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    QTest::mouseClick(v.cmdEinde, Qt::LeftButton);
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains(QStringLiteral("Tekstvak 1 van locatie 1")));
    EXPECT_FALSE(v.isVisible());
    const QList<QByteArray> records = LocvBytes(LocvBestand(t)).split('\n');
    ASSERT_EQ(52, records.size());
    // Windows-1252: the en dash is 0x96, "o" with acute 0xF3; "L" and "z" stand for the letters it lacks.
    EXPECT_EQ(QByteArray("1,\"Zaal De Kroon \x96 L\xF3" "dz\",\"\",\"\"\r"), records[0]);
}

// A location text as a club types it (the shared cases): leaving the box names a letter the
// file cannot hold with the nearest one. "Ja" writes the proposal; "Nee" writes nothing and
// leaves the typed text in its box, and "OK" asks again before the window closes.
TEST(LocatieVenster, TekstMetLettersBuitenDeCodepagina) {
    tlm::toets::VoorElkGeval(tlm::toets::kTypgevallen, "Zaal ",
                             [&](const tlm::toets::Typgeval& g, const QString& getypt, tlm::Antwoord antwoord) {
        TestStaat t;
        LocvZitting(t);
        tlm::TestPrinterkeuze printer;
        frmLocaties v(t.st, printer, {});
        v.show();
        v.txtTekst[0][0]->setText(getypt);
        t.env.meldingen.antwoorden = {antwoord};
        EXPECT_EQ(antwoord == tlm::Antwoord::Ja, v.txtTekst_LostFocus(1, 1));
        tlm::toets::ControleerVraag(t.env.meldingen.teksten(), g, "Tekstvak 1 van locatie 1", getypt, "Locaties.txt");
        if (antwoord == tlm::Antwoord::Nee) {
            EXPECT_FALSE(QFile::exists(LocvBestand(t)));
            EXPECT_EQ(getypt, v.txtTekst[0][0]->text());
            EXPECT_EQ(QString(), t.st.LocatieTekst.waarde(1, 1));
            // "OK" asks again; "Nee" keeps the window, "Ja" saves the proposal and closes it.
            t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
            v.cmdEinde->click();
            EXPECT_TRUE(v.isVisible());
            EXPECT_EQ(2, t.env.meldingen.teksten().size());
            EXPECT_FALSE(QFile::exists(LocvBestand(t)));
            t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
            v.cmdEinde->click();
            EXPECT_FALSE(v.isVisible());
        }
        const QList<QByteArray> records = LocvBytes(LocvBestand(t)).split('\n');
        ASSERT_EQ(52, records.size());   // 51 records, each with its line end
        EXPECT_EQ(QByteArray("1,\"Zaal ") + g.bytes + "\",\"\",\"\"\r", records[0]);
    });
}

// A letter the file cannot hold, then a click on "OK": one click closes the window, after the
// question ("Ja" stores the nearest letter). The question does not come while the button is
// held down, where its box would take the button's release (on the screen "OK" then had to
// be clicked a second time).
TEST(LocatieVenster, EenKlikOpOKNaDeVraagOverEenLetter) {
    TestStaat t;
    LocvZitting(t);
    tlm::TestPrinterkeuze printer;
    frmLocaties v(t.st, printer, {});
    v.show();
    QApplication::setActiveWindow(&v);
    QLineEdit* box = v.txtTekst[0][0];
    box->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->setText(QString::fromUtf8("Zaal \u0142"));   // "ł": not in Windows-1252
    bool ingedrukt = false, vraagTijdensIndrukken = false;
    t.env.meldingen.bijTonen = [&](const tlm::TestMeldingen::Getoond&) { vraagTijdensIndrukken |= ingedrukt; };
    t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
    const QPointF midden = QPointF(v.cmdEinde->rect().center());
    QMouseEvent druk(QEvent::MouseButtonPress, midden, v.cmdEinde->mapToGlobal(midden), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    ingedrukt = true;
    QApplication::sendEvent(v.cmdEinde, &druk);
    ingedrukt = false;
    // A box that opens while the button is held takes its release, as on the screen.
    if (!vraagTijdensIndrukken) {
        QMouseEvent los(QEvent::MouseButtonRelease, midden, v.cmdEinde->mapToGlobal(midden), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(v.cmdEinde, &los);
    }
    t.env.meldingen.bijTonen = nullptr;
    EXPECT_FALSE(vraagTijdensIndrukken);
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains("Tekstvak 1 van locatie 1"))
        << t.env.meldingen.getoond[0].tekst.toStdString();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(LocvBestand(t)));
}

// A save that fails (the locations folder cannot be made) is told once, also when the
// message box takes the focus from the next box; what was typed stays, and "OK" saves it
// once the folder can be made. Still failing, "OK" asks before the typed locations are lost.
TEST(LocatieVenster, MisluktOpslaanEenKeerGemeldEnOpOKOpnieuw) {
    TestStaat t;
    LocvZitting(t);
    tlm::TestPrinterkeuze printer;
    // A file where the folder GBlocaties belongs: the folder cannot be made.
    const QString map = t.pad(QStringLiteral("Zittingen/Avond/GBlocaties"));
    ASSERT_TRUE(tlm::SchrijfAtomair(map, QByteArray("geen map")));
    {
        frmLocaties v(t.st, printer, {});
        v.txtTekst[0][0]->setText(QStringLiteral("Zaal 1"));
        v.txtTekst_LostFocus(1, 1);
        // The box the user clicked next loses the focus to the message box.
        v.txtTekst_LostFocus(2, 1);
        v.txtTekst[1][0]->setText(QStringLiteral("Zaal 2"));
        v.txtTekst_LostFocus(2, 1);
        ASSERT_EQ(t.env.meldingen.teksten().size(), 1) << t.env.meldingen.teksten().join("|").toStdString();
        EXPECT_TRUE(t.env.meldingen.teksten()[0].startsWith("De speellocaties konden niet worden opgeslagen in '"));
        // The folder can be made now: "OK" saves what was typed and closes.
        QFile::remove(map);
        v.show();
        v.cmdEinde->click();
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(t.env.meldingen.teksten().size(), 1);
        const QStringList regels = tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t))));
        ASSERT_EQ(51, regels.size());
        EXPECT_EQ(QStringLiteral("1,\"Zaal 1\",\"\",\"\""), regels[0]);
        EXPECT_EQ(QStringLiteral("2,\"Zaal 2\",\"\",\"\""), regels[1]);
    }
    // Failing at "OK" too: "Nee" keeps the window open with what was typed; "Ja" closes it.
    QDir(map).removeRecursively();
    ASSERT_TRUE(tlm::SchrijfAtomair(map, QByteArray("geen map")));
    t.env.meldingen.getoond.clear();
    frmLocaties v(t.st, printer, {});
    v.show();
    v.txtTekst[2][0]->setText(QStringLiteral("Zaal 3"));
    v.txtTekst_LostFocus(3, 1);
    ASSERT_EQ(t.env.meldingen.teksten().size(), 1);
    t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    v.cmdEinde->click();
    EXPECT_TRUE(v.isVisible());
    ASSERT_EQ(t.env.meldingen.getoond.size(), 2u);
    EXPECT_EQ(t.env.meldingen.getoond[1].knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_TRUE(t.env.meldingen.getoond[1].tekst.contains("gaan de ingetypte speellocaties verloren"));
    EXPECT_EQ(v.txtTekst[2][0]->text(), QStringLiteral("Zaal 3"));
    // Enter answers "Nee": the window stays open with what was typed.
    t.env.meldingen.alsEnter = true;
    v.cmdEinde->click();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.txtTekst[2][0]->text(), QStringLiteral("Zaal 3"));
    t.env.meldingen.alsEnter = false;
    v.cmdEinde->click();   // "Ja"
    EXPECT_FALSE(v.isVisible());
}

// A record that cannot be read is named when the window opens and stays in the file as
// it was while the user goes from box to box; typing in its row replaces it.
TEST(LocatieVenster, OnleesbareRegelBlijftTotHijIsIngevuld) {
    TestStaat t;
    LocvZitting(t);
    const QString kapot = QStringLiteral("2,\"Serre \"west\"\",\"\",\"achter de bar\"");
    const QStringList regels = SchrijfLocaties(t, QStringLiteral("\"A0101,A0202,A0300,B0100,B0200,\""),
                                               {{1, QStringLiteral("1,\"Zaal\",\"\",\"\"")}, {2, kapot}});

    tlm::TestPrinterkeuze printer;
    frmLocaties v(t.st, printer, {});
    ASSERT_EQ(t.env.meldingen.teksten().size(), 1);
    const QString melding = t.env.meldingen.teksten()[0];
    EXPECT_TRUE(melding.contains(QDir::toNativeSeparators(LocvBestand(t)))) << melding.toStdString();
    EXPECT_TRUE(melding.contains(QStringLiteral("regel 2: ") + kapot)) << melding.toStdString();
    EXPECT_EQ(QStringLiteral("Zaal"), v.txtTekst[0][0]->text());

    // Click one text box, then another, as a user does: the file is written again, with
    // record 2 as it was.
    ASSERT_TRUE(QFile::remove(LocvBestand(t)));
    v.show();
    QApplication::setActiveWindow(&v);
    v.txtTekst[1][0]->setFocus();
    QApplication::processEvents();
    v.txtTekst[1][1]->setFocus();
    QApplication::processEvents();
    v.txtTekst[0][0]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(LocvBestand(t)));
    QStringList nu = tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t))));
    ASSERT_EQ(51, nu.size());
    EXPECT_EQ(kapot, nu[1]);
    EXPECT_EQ(regels, nu);

    // Typing in row 2 makes it a record of its own again.
    v.txtTekst[1][0]->setText(QStringLiteral("Serre west"));
    v.txtTekst_LostFocus(2, 1);
    nu = tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t))));
    EXPECT_EQ(QStringLiteral("2,\"Serre west\",\"\",\"\""), nu[1]);
    EXPECT_EQ(regels[50], nu[50]);
    v.close();
}

// A table record that cannot be read is kept until a table gets its location anew.
TEST(LocatieVenster, OnleesbareTafelregelBlijftTotDeTafelsZijnIngevuld) {
    TestStaat t;
    LocvZitting(t);
    const QStringList regels = SchrijfLocaties(t, QStringLiteral("\"A0101,A02"));
    tlm::TestPrinterkeuze printer;
    frmLocaties v(t.st, printer, {});
    ASSERT_EQ(t.env.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.env.meldingen.teksten()[0].contains(QStringLiteral("regel 51: \"A0101,A02")));
    v.txtTekst_LostFocus(1, 1);
    EXPECT_EQ(regels, tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t)))));
    v.txt10[1]->setText(QStringLiteral("4"));
    v.txt10_LostFocus(2);
    EXPECT_EQ(QStringLiteral("\"A0100,A0204,A0300,B0100,B0200,\""),
              tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t)))).value(50));
}

TEST(LocatieVenster, AllesWissen) {
    TestStaat t;
    LocvZitting(t);
    tlm::TestPrinterkeuze printer;
    frmLocaties v(t.st, printer, {});
    v.txt10[0]->setText(QStringLiteral("4"));
    v.txt10_LostFocus(1);
    v.txtTekst[3][2]->setText(QStringLiteral("x"));
    v.txtTekst_LostFocus(4, 3);

    t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    v.cmdWisRechts->click();
    EXPECT_EQ(QStringLiteral("4"), v.txt10[0]->text());
    // Enter answers "Annuleren" on both questions: nothing is cleared, in the window or the file.
    const QByteArray voor = LocvBytes(LocvBestand(t));
    t.env.meldingen.alsEnter = true;
    v.cmdWisRechts->click();
    v.cmdWisLinks->click();
    EXPECT_EQ(QStringLiteral("4"), v.txt10[0]->text());
    EXPECT_EQ(QStringLiteral("x"), v.txtTekst[3][2]->text());
    EXPECT_EQ(voor, LocvBytes(LocvBestand(t)));
    EXPECT_EQ(t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    t.env.meldingen.alsEnter = false;
    v.cmdWisRechts->click();  // OK
    EXPECT_EQ(QString(), v.txt10[0]->text());
    EXPECT_EQ(QStringLiteral("Weet u zeker dat u alle locatienummers bij de tafels wilt verwijderen?"),
              t.env.meldingen.teksten().back());
    QStringList regels = tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t))));
    EXPECT_EQ(QStringLiteral("\"A0100,A0200,A0300,B0100,B0200,\""), regels[50]);
    EXPECT_EQ(QStringLiteral("4,\"\",\"\",\"x\""), regels[3]);

    v.cmdWisLinks->click();
    regels = tlm::SplitsRegels(tlm::VanCp1252(LocvBytes(LocvBestand(t))));
    EXPECT_EQ(QStringLiteral("4,\"\",\"\",\"\""), regels[3]);
    EXPECT_EQ(QString(), v.txtTekst[3][2]->text());
}

TEST(LocatieVenster, PrintenEnAnnuleren) {
    TestStaat t;
    LocvZitting(t);
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = t.pad(QString());
    frmLocaties v(t.st, printer, {});
    printer.annuleren = true;
    v.cmdPrint->click();
    EXPECT_EQ(1, t.st.LeesStatus);
    EXPECT_TRUE(printer.bestanden.isEmpty());
    printer.annuleren = false;
    v.cmdPrint->click();
    EXPECT_EQ(0, t.st.LeesStatus);
    EXPECT_EQ(1, printer.bestanden.size());
}

// The overview: fifty rows; a long table list goes to its own line, right-aligned at 195 mm;
// rows past the bottom continue on a new page.
TEST(LocatieOverzicht, RegelsEnNieuweBladzijde) {
    TestStaat t;
    t.st.ActieveZitting = QStringLiteral("Avond");
    t.st.LocatieTekst(1, 1) = QStringLiteral("Zaal");
    std::vector<modLocaties::TafelLocatie> rijen;
    for (int i = 1; i <= 20; ++i) rijen.push_back({u'A', i, QStringLiteral("1")});
    rijen.push_back({u'B', 1, QStringLiteral("2")});
    // Locations 3..27 with twelve tables each: every one of them takes two lines.
    for (int n = 3; n <= 27; ++n)
        for (int i = 1; i <= 12; ++i) rijen.push_back({QChar(u'A' + n - 2), i, QString::number(n)});
    tlm::Opnamevlak v;
    TekenLocatieOverzicht(v, t.st, rijen, QStringLiteral("Avond"));
    const auto* kop = v.zoekTekst(QStringLiteral("Overzicht locaties en tafels voor: Avond"));
    ASSERT_NE(nullptr, kop);
    EXPECT_TRUE(kop->lettertype.vet);
    EXPECT_DOUBLE_EQ(18.0, kop->y);
    const auto* lang = v.zoekTekstMet(QStringLiteral("Tafels: A1, A2"));
    ASSERT_NE(nullptr, lang);
    EXPECT_NEAR(195.0, lang->rechts(), 0.01);
    const auto* kort = v.zoekTekst(QStringLiteral("B1"));
    ASSERT_NE(nullptr, kort);
    EXPECT_DOUBLE_EQ(135.0, kort->x);
    EXPECT_NEAR(v.zoekTekst(QStringLiteral("2"))->y, kort->y, 0.001);
    EXPECT_EQ(2, v.aantalPaginas());
    for (const auto& o : v.opdrachten()) EXPECT_LT(o.y, 290.0) << o.tekst.toStdString();
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("50"), 2));
}

// The printed overview of a session under the long session name, whose locations are named
// as fully as a club names its rooms: the title, each location text and the tables keep to
// their own columns and to the paper.
TEST(LocatieOverzicht, LangeNamenBlijvenInHunKolom) {
    TestStaat t;
    auto& st = t.st;
    const QString zitting = tlm::toets::LangeZittingnaam();
    st.ZittingenMap = t.pad(QStringLiteral("Zittingen"));
    st.ActieveZitting = zitting;
    QDir().mkpath(st.ZittingenMap + u'/' + zitting + QStringLiteral("/GBlocaties"));
    st.LijnTabel.maak(2, 15);
    st.LijnTabel(1, 2) = QStringLiteral("A");
    st.LijnTabel(1, 13) = QStringLiteral("12");
    st.LijnTabel(2, 2) = QStringLiteral("B");
    st.LijnTabel(2, 13) = QStringLiteral("12");
    QStringList regels;
    for (int n = 1; n <= 50; ++n)
        regels << (n <= 3 ? QStringLiteral("%1,\"Grote zaal van ") + tlm::toets::LangeClubnaam().replace(u'\'', u' ') +
                                QStringLiteral("\",\"begane grond links naast de garderobe\",\"achter de bar bij het raam\"")
                          : QStringLiteral("%1,\"\",\"\",\"\""))
                     .arg(n);
    QString tafels = QStringLiteral("\"");
    for (const char lijn : {'A', 'B'})
        for (int tafel = 1; tafel <= 12; ++tafel)
            tafels += QChar(lijn) + QStringLiteral("%1%2,").arg(tafel, 2, 10, QChar(u'0')).arg(tafel <= 6 ? 1 : 2, 2, 10, QChar(u'0'));
    regels << tafels + u'"';
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ZittingenMap + u'/' + zitting + QStringLiteral("/GBlocaties/Locaties.txt"), regels));
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = t.pad(QString());
    frmLocaties v(st, printer, {});
    v.cmdPrint->click();
    ASSERT_EQ(1u, printer.opnames.size());
    const tlm::Opnamevlak& o = *printer.opnames[0];
    EXPECT_EQ(talmoro::toets::Opmaakfouten(o), "") << tlm::toets::Teksten(o).toStdString();
    EXPECT_NE(nullptr, o.zoekTekstMet(QStringLiteral("Overzicht locaties en tafels voor: ")));
    EXPECT_NE(nullptr, o.zoekTekstMet(QStringLiteral("A1, A2")));
}

}  // namespace

}  // namespace frmlocaties_test
