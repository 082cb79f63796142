// The logo library window on its real widgets.

#include "frmMaakLogos.h"

#include "Bestanden.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Codepaginagevallen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace frmmaaklogos_test {

using namespace Qt::StringLiterals;

namespace {

using talmoro::TestStaat;

// A tiny picture of 40 x 20 pixels on disk.
QString KleinPlaatje(const TestStaat& t, const char* naam) {
    QImage b(40, 20, QImage::Format_RGB32);
    b.fill(QColor(200, 0, 0));
    const QString pad = t.pad(QString::fromLatin1(naam));
    // QImage picks the file format from the suffix, so the name passed in must end in one Qt can
    // write, such as .png. A failed save shows up later, when the chosen picture stays null.
    b.save(pad);
    return pad;
}

// Gives the library file as decoded lines, with the quotes round each record still on. A file that
// cannot be opened gives an empty list, so a test fails on its comparison and needs no check of
// its own.
QStringList LogoRegelsOpSchijf(const TestStaat& t) {
    QFile f(t.pad(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return tlm::SplitsRegels(tlm::VanCp1252(f.readAll()));
}

// One window goes through the whole session, and each step builds on the state the step before
// left: scale, place, name box and list. Moving or dropping a step changes the records expected
// further down.
TEST(LogoVenster, KiesSchaalSleepEnBewaar) {
    TestStaat t;
    // The mode goes in before the window is built, because the label with the mode is checked
    // straight after construction.
    t.st.LogoModus = QStringLiteral("GIDS");
    int terug = 0;
    frmMaakLogos v(t.st, QImage(), [&] { ++terug; });
    EXPECT_EQ(QStringLiteral("Aanmaken en onderhouden van logo's voor gebruik op gidsbriefjes."), v.windowTitle());
    EXPECT_EQ(QStringLiteral("Bezig met de 'Gidsbriefjes'"), v.lblModus->text());
    // The bar runs against the scale: value = 100 - percentage. At 50 the two are equal, so only
    // the steps to 99 and 0 below show the direction.
    EXPECT_EQ(50, v.HScroll2->value());
    EXPECT_EQ(0, v.List1->count());
    EXPECT_TRUE(v.cmdSitOpslaan->isEnabled());
    EXPECT_FALSE(v.cmdVerwijderLogo->isEnabled());

    // Cancelled dialog, then a file that is no picture: nothing changes.
    v.cmdKiesAfb_Click();
    EXPECT_TRUE(v.Afbeelding().isNull());
    QFile geen(t.pad(QStringLiteral("geen.bmp")));
    ASSERT_TRUE(geen.open(QIODevice::WriteOnly));
    geen.write("geen plaatje");
    geen.close();
    // This list feeds the file dialog. The click before it had no file waiting, which is how the
    // cancelled dialog is played.
    t.env.meldingen.gekozenBestanden = {geen.fileName()};
    t.env.meldingen.getoond.clear();
    v.cmdKiesAfb_Click();
    EXPECT_TRUE(v.Afbeelding().isNull());
    // The dialog in Dutch with a picture filter; a file that is no picture is said, by name.
    EXPECT_TRUE(t.env.meldingen.bestandVragen.last().startsWith(QStringLiteral("Kies een afbeelding voor het logo|")));
    EXPECT_EQ(QStringLiteral("Afbeeldingen (*.bmp *.gif *.jpg *.jpeg *.png *.ico)"), t.env.meldingen.bestandFilters.last());
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_EQ(tlm::MeldingSoort::Waarschuwing, t.env.meldingen.getoond[0].soort);
    EXPECT_EQ(QStringLiteral("Het bestand '") + QDir::toNativeSeparators(geen.fileName()) +
                  QStringLiteral("' is geen afbeelding die kan worden gelezen.\r\n"
                                 "Kies een afbeelding van het soort bmp, gif, jpg, png of ico."),
              t.env.meldingen.teksten()[0]);

    t.env.meldingen.gekozenBestanden = {KleinPlaatje(t, "klein.png")};
    v.cmdKiesAfb_Click();
    ASSERT_FALSE(v.Afbeelding().isNull());
    // 40 x 20 pixels = 600 x 300 twips; at 50 %: 300 x 150 twips = 5.3 x 2.6 mm.
    EXPECT_EQ(300, v.LogoBreedte());
    EXPECT_EQ(150, v.LogoHoogte());
    // 300 twips / 1440 * 25.4 = 5.29 mm. Only the whole millimetres are compared, which leaves the
    // decimal mark and the rounding open.
    EXPECT_TRUE(v.lblAfmeting->text().startsWith(QStringLiteral("Printafmeting: 5")));
    // setValue reaches the window through the bar's own signal, as a user's drag would;
    // HScroll2_Change is not called by hand.
    v.HScroll2->setValue(99);  // left end
    EXPECT_EQ(1, v.Verkleining);
    EXPECT_TRUE(v.lblVerkleining->text().endsWith(QStringLiteral("01x")));
    v.HScroll2->setValue(0);
    EXPECT_EQ(100, v.Verkleining);
    // Back to 50, since the record expected below holds scale 50 and the size 300 x 150 that goes
    // with it.
    v.HScroll2->setValue(50);
    v.ZetPositie(600, 1200);

    // Names: empty, a refused character, then a good one.
    t.env.meldingen.getoond.clear();
    v.txtLogonaam->setText(QStringLiteral("  "));
    v.cmdSitOpslaan_Click();
    v.txtLogonaam->setText(QStringLiteral("Kerst/2014"));
    v.cmdSitOpslaan_Click();
    // The comma separates the fields of a record. Inside a name it would shift the numbers behind
    // it, so the name has to be refused before anything is written.
    v.txtLogonaam->setText(QStringLiteral("Kerst,2014"));
    v.cmdSitOpslaan_Click();
    EXPECT_EQ(0, v.List1->count());
    ASSERT_EQ(3u, t.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("U dient een naam op te geven voor deze instellingen, bijv 'LogoA'."),
              t.env.meldingen.teksten()[0]);
    EXPECT_EQ(QStringLiteral("Deze letters mag u niet gebruiken: *:|/\\'!@%$&\""), t.env.meldingen.teksten()[1]);

    v.txtLogonaam->setText(QStringLiteral("#1p Kerst 2014"));
    v.cmdSitOpslaan_Click();
    EXPECT_EQ(QStringLiteral("De afbeelding '#1p Kerst 2014' is opgeslagen."), t.env.meldingen.teksten().back());
    ASSERT_EQ(1, v.List1->count());
    // Record layout: the name padded to 70 characters, then scale, left, top, width and height.
    // The places are in twips, and the size is the one after scaling (300 x 150), not the full 600
    // x 300.
    const QString record = QStringLiteral("#1p Kerst 2014").leftJustified(70, u' ') + QStringLiteral(",50,600,1200,300,150");
    EXPECT_EQ(record, v.List1->item(0)->text());
    // On disk the same record stands between double quotes; the list shows it without them.
    EXPECT_EQ(QStringList{u'"' + record + u'"'}, LogoRegelsOpSchijf(t));
    // The chosen file was a png, yet the library keeps its copy as a bmp under the logo's name.
    EXPECT_TRUE(QFile::exists(t.pad(QStringLiteral("Logos/LogoAfb/#1p Kerst 2014.bmp"))));
    EXPECT_EQ(QString(), v.txtLogonaam->text());

    // The same name again: asked; Cancel keeps the entry, OK replaces it.
    v.ZetPositie(0, 0);
    v.txtLogonaam->setText(QStringLiteral("#1p Kerst 2014"));
    t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    v.cmdSitOpslaan_Click();
    EXPECT_EQ(QStringLiteral("De naam bestaat al, overschrijven?"), t.env.meldingen.teksten().back());
    EXPECT_EQ(record, v.List1->item(0)->text());
    // Enter answers "Annuleren": the entry, its file line and its picture stay as they were.
    const QByteArray beeld = tlm::LeesBestand(t.pad(QStringLiteral("Logos/LogoAfb/#1p Kerst 2014.bmp"))).value_or(QByteArray());
    // While this flag is set a question gets its default button as answer. It is cleared right
    // after the save, because the last attempt below must be accepted.
    t.env.meldingen.alsEnter = true;
    v.txtLogonaam->setText(QStringLiteral("#1p Kerst 2014"));
    v.cmdSitOpslaan_Click();
    t.env.meldingen.alsEnter = false;
    EXPECT_EQ(t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_EQ(record, v.List1->item(0)->text());
    EXPECT_EQ(QStringList{u'"' + record + u'"'}, LogoRegelsOpSchijf(t));
    EXPECT_EQ(beeld, tlm::LeesBestand(t.pad(QStringLiteral("Logos/LogoAfb/#1p Kerst 2014.bmp"))).value_or(QByteArray()));
    v.txtLogonaam->setText(QStringLiteral("#1p Kerst 2014"));
    v.cmdSitOpslaan_Click();
    ASSERT_EQ(1, v.List1->count());
    // Still one entry, now with 0,0: the record was replaced and not added beside the old one.
    EXPECT_TRUE(v.List1->item(0)->text().endsWith(QStringLiteral(",50,0,0,300,150")));

    // Goes through the real button, so its connection is tested too. The counter must be exactly
    // 1: no earlier step may have run the callback.
    v.cmdEinde->click();
    EXPECT_EQ(1, terug);
}

// A logo name as a club types it (the shared cases): "Situatie opslaan" names a letter the
// library cannot hold with the nearest one. "Ja" saves under the proposal, the picture too;
// "Nee" saves nothing and keeps the typed name. ("≥" would become ">=", which no file name
// may hold: that name is refused as any other with a ">".)
TEST(LogoVenster, NaamMetLettersBuitenDeCodepagina) {
    tlm::toets::VoorElkGeval(tlm::toets::kTypgevallen, "#1 ",
                             [&](const tlm::toets::Typgeval& g, const QString& getypt, tlm::Antwoord antwoord) {
        if (getypt.contains(u'≥')) return;
        // A fresh environment for each case, so that files and messages of one name cannot
        // influence the next.
        TestStaat t;
        // The callback is empty here, and calling an empty std::function throws; this test
        // therefore never presses cmdEinde.
        frmMaakLogos v(t.st, QImage(), {});
        t.env.meldingen.gekozenBestanden = {KleinPlaatje(t, "klein.png")};
        v.cmdKiesAfb_Click();
        ASSERT_FALSE(v.Afbeelding().isNull());
        v.txtLogonaam->setText(getypt);
        t.env.meldingen.getoond.clear();
        t.env.meldingen.antwoorden = {antwoord};
        v.cmdSitOpslaan_Click();
        QStringList teksten = t.env.meldingen.teksten();
        // After "Ja" the question is followed by the report of the save. Without that last text
        // both answers leave the same list for ControleerVraag.
        if (antwoord == tlm::Antwoord::Ja) teksten.removeLast();   // "De afbeelding ... is opgeslagen."
        tlm::toets::ControleerVraag(teksten, g, "Naam", getypt, "LogoInfo.txt");
        if (antwoord == tlm::Antwoord::Nee) {
            EXPECT_EQ(0, v.List1->count());
            EXPECT_EQ(getypt, v.txtLogonaam->text());
            EXPECT_FALSE(QFile::exists(t.pad(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt"))));
            EXPECT_TRUE(QDir(t.pad(QStringLiteral("Logos/LogoAfb"))).isEmpty());
            // Ends this case only; the remaining names and answers still run.
            return;
        }
        const QByteArray opgeslagen = QByteArray("#1 ") + g.bytes;
        EXPECT_EQ("De afbeelding '" + tlm::VanCp1252(opgeslagen) + "' is opgeslagen.", t.env.meldingen.teksten().back());
        QFile f(t.pad(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compares raw bytes, so the stored code page is tested and not just the decoded text. The
        // spaces are the start of the padding and prove that the name ends there.
        EXPECT_TRUE(f.readAll().startsWith('"' + opgeslagen + "      ")) << getypt.toStdString();
        EXPECT_TRUE(QFile::exists(t.pad("Logos/LogoAfb/" + tlm::VanCp1252(opgeslagen) + ".bmp")));
    });
}

// The library lists its logos in the Dutch order: case ignored, an accented first letter
// with its base letter (written by hand).
TEST(LogoVenster, NederlandseVolgorde) {
    TestStaat t;
    // The folders are made first because neither QImage::save nor writing a file creates them.
    QDir().mkpath(t.pad(QStringLiteral("Logos/LogoInfoMap")));
    QDir().mkpath(t.pad(QStringLiteral("Logos/LogoAfb")));
    QImage b(10, 10, QImage::Format_RGB32);
    b.fill(Qt::blue);
    QStringList regels;
    for (const QString& naam : {u"Zomer"_s, u"Émile"_s, u"appel"_s, u"Çelik"_s, u"Dekker"_s}) {
        b.save(t.pad(QStringLiteral("Logos/LogoAfb/") + naam + QStringLiteral(".bmp")), "BMP");
        regels << u'"' + naam + QStringLiteral(",50,0,0,10,10\"");
    }
    // The file must be complete before the window is built, since the list is checked without any
    // further load.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.pad(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt")), regels));
    frmMaakLogos v(t.st, QImage(), {});
    QStringList namen;
    // The name is all text before the first comma; trimming takes off the padding.
    for (int i = 0; i < v.List1->count(); ++i) namen << v.List1->item(i)->text().section(u',', 0, 0).trimmed();
    // Sorting by plain character code would give Dekker, Zomer, appel, Çelik, Émile: capitals
    // first and accented letters last.
    EXPECT_EQ(namen, (QStringList{u"appel"_s, u"Çelik"_s, u"Dekker"_s, u"Émile"_s, u"Zomer"_s}));
}

// Starts from a prepared file with three lines: a record without a picture, an unreadable line and
// a complete record. Each must be treated differently on loading, clicking and removing.
TEST(LogoVenster, VerdwenenAfbeeldingEnVerwijderen) {
    TestStaat t;
    QDir().mkpath(t.pad(QStringLiteral("Logos/LogoInfoMap")));
    QDir().mkpath(t.pad(QStringLiteral("Logos/LogoAfb")));
    QImage b(10, 10, QImage::Format_RGB32);
    b.fill(Qt::blue);
    b.save(t.pad(QStringLiteral("Logos/LogoAfb/Clublogo.bmp")), "BMP");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.pad(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt")),
                                          {QStringLiteral("\"Weg,50,0,0,10,10\""), QStringLiteral("\"kapot\""),
                                           QStringLiteral("\"Clublogo,40,567,567,60,60\"")}));
    frmMaakLogos v(t.st, QImage(), {});
    // The record without a picture is still listed; its loss is noticed only when it is clicked.
    // Only the unreadable line is left out, and it is reported by its place in the file, counted
    // from 1.
    ASSERT_EQ(2, v.List1->count());
    EXPECT_TRUE(t.env.meldingen.teksten().back().contains(QStringLiteral("Regel 2 van LogoInfo.txt")));
    EXPECT_TRUE(v.List1->item(0)->text().startsWith(QStringLiteral("Clublogo ")));  // sorted

    v.List1->setCurrentRow(0);
    v.List1_Click();
    EXPECT_EQ(QStringLiteral("Clublogo"), v.txtLogonaam->text());
    EXPECT_EQ(40, v.Verkleining);
    // Scale 40 puts the bar at 100 - 40 = 60.
    EXPECT_EQ(60, v.HScroll2->value());
    // 567 twips is 37.8 pixels at 15 twips each, so loading must keep the stored place and not
    // round it to whole pixels.
    EXPECT_EQ(567, v.LogoLinks());
    EXPECT_TRUE(v.cmdVerwijderLogo->isEnabled());

    v.List1->setCurrentRow(1);
    v.List1_Click();  // its picture is gone
    EXPECT_EQ(QStringLiteral("De bijbehorende afbeelding is verdwenen, de regel wordt verwijderd!"),
              t.env.meldingen.teksten().back());
    // Dropping the entry also rewrites the file: the remaining record comes first, now padded to
    // 70 characters, and the unreadable line moves behind it.
    ASSERT_EQ(1, v.List1->count());
    // The unreadable line stays in the file.
    EXPECT_EQ(QStringList({QStringLiteral("\"") + QStringLiteral("Clublogo").leftJustified(70, u' ') +
                               QStringLiteral(",40,567,567,60,60\""),
                           QStringLiteral("\"kapot\"")}),
              LogoRegelsOpSchijf(t));

    v.List1->setCurrentRow(0);
    // Enter answers "Annuleren": the logo stays, in the list and in the file.
    const QStringList opSchijf = LogoRegelsOpSchijf(t);
    t.env.meldingen.alsEnter = true;
    v.cmdVerwijderLogo_Click();
    t.env.meldingen.alsEnter = false;
    EXPECT_EQ(QStringLiteral("Weet u zeker dat u 'Clublogo' wilt verwijderen?"), t.env.meldingen.teksten().back());
    EXPECT_EQ(t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_EQ(1, v.List1->count());
    EXPECT_EQ(opSchijf, LogoRegelsOpSchijf(t));
    // The row is selected again so that the removal has a logo to work on. This time Enter is not
    // simulated and the question is accepted.
    v.List1->setCurrentRow(0);
    v.cmdVerwijderLogo_Click();
    EXPECT_EQ(QStringLiteral("Weet u zeker dat u 'Clublogo' wilt verwijderen?"), t.env.meldingen.teksten().back());
    EXPECT_EQ(0, v.List1->count());
    EXPECT_TRUE(QFile::exists(t.pad(QStringLiteral("Logos/LogoAfb/Clublogo.bmp"))));  // the picture stays
    // The number of messages so far; if it is unchanged after the next click, no question was
    // shown.
    const auto aantal = t.env.meldingen.getoond.size();
    v.cmdVerwijderLogo_Click();  // nothing selected: nothing asked, nothing removed
    EXPECT_EQ(aantal, t.env.meldingen.getoond.size());

    v.cmdToelicht_Click();
    EXPECT_EQ(QStringLiteral("Toelichting op het geven van een (bewaar-)naam."), t.env.meldingen.getoond.back().titel);
    EXPECT_TRUE(t.env.meldingen.teksten().back().startsWith(
        QStringLiteral("Je mag elke willekeurige naam opgeven, bijv:  Kerst 2014\r\n")));
}

}  // namespace

}  // namespace frmmaaklogos_test
