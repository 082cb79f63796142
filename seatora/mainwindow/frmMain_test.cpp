#include "frmMain.h"
#include "Namen.h"

#include "BordToets.h"
#include "BordVlak.h"
#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modHoofdvenster.h"
#include "Tekst.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Printen.h"
#include "frmHelpVensters.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Toetsbestanden.h"
#include "Vensterkeuring.h"
#include "AfmeldVensters.h"
#include "diaKiesRoZi.h"
#include "frmNBBCompDeeln.h"
#include "ZittingHouders.h"
#include "ZittingSlot.h"
#include "Slotbestand.h"
#include "modMDB.h"
#include "SchemaVensters.h"
#include "frmSchemaWijz.h"
#include "Spelersbestand.h"
#include "Schuifvlak.h"

#include <QApplication>
#include <algorithm>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QFile>
#include <QComboBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmain_test {

// Every window these tests show is checked as it goes: it fits the small screen, its
// captions read whole and no control lies on another, but where the window's own layout
// puts one over another.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten({
    {"frmMain", "cmdPrintPR", "\"Print\" stands in the board's bottom right corner, over the board"},
    {"frmMain", "chkPrintNaarScherm", "\"Print naar scherm\" stands just left of \"Print\", over the board"},
});

// Every test closes the windows it opened, so that the tests pass in any order and any
// selection.
static const bool openVensters = tlm::toets::SluitVenstersNaElkeToets();

using namespace seatora;

namespace {

TEST(frmMain, DemoOphalenSlepenAkkoord) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    EXPECT_EQ(w.findChild<QLabel*>("lblKop")->text(), "Indelen van losse Zitting: Demo dinsdag");
    EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), "(Opgehaald uit de Actuele Zitting)");
    EXPECT_TRUE(t.meldingen.getoond.empty());  // the start-up fetch shows no message
    ASSERT_GT(t.st.BordTabel.N(), 10);
    EXPECT_EQ(t.st.BordTabel(1, 1), "A1");
    EXPECT_TRUE(t.st.BordTabel(1, 3).startsWith("lbl"));
    EXPECT_EQ(t.st.FoutGezien, 0);
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdIndelingAkkoord")->isEnabled());
    EXPECT_TRUE(w.findChild<QPlainTextEdit*>("txtLijnInfo")->toPlainText().startsWith("Lijn Paren  Afw"));

    // Drag the first player of A1 to the available list: a red box; back onto its place.
    const int n = modAlgemeen::LabelNummer(t.st.BordTabel(1, 3));
    w.LabelNaarBeschikbaar(n);
    EXPECT_EQ(t.st.BordTabel(1, 3), "");
    EXPECT_EQ(t.st.FoutGezien, 1);
    t.meldingen.antwoorden.clear();
    w.cmdIndelingAkkoord_Click();
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De rode vakjes"));
    EXPECT_TRUE(w.isVisible());
    // Swap: the player goes to A1's player place 1 (x inside column 3, row 1).
    w.LabelOpBord(n, 45.0, 2.0);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl" + QString::number(n));
    EXPECT_EQ(t.st.FoutGezien, 0);
    EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
    // A drop outside a player or auxiliary place is ignored.
    w.LabelOpBord(n, 72.0, 2.0);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl" + QString::number(n));

    const auto voor = tlm::LeesRegels(t.pad("Zittingen/Demo dinsdag/Spelers.txt"));
    ASSERT_TRUE(voor);
    ASSERT_TRUE(voor->value(0).startsWith("#"));
    w.cmdIndelingAkkoord_Click();
    EXPECT_FALSE(w.isVisible());
    const auto regels = tlm::LeesRegels(t.pad("Zittingen/Demo dinsdag/Spelers.txt"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->value(0), voor->value(0));  // the club's heading stays on top
    EXPECT_EQ(regels->value(1).left(4), "A01 ");
    EXPECT_EQ(*regels, *voor);  // the same pairs: the file stays as the club has it
    EXPECT_TRUE(QFile::exists(t.pad("Seatini.ini")));  // closing writes the settings
}

// "Demo dinsdag" copied from a CD (its files carry the read-only mark; the club's do not):
// the start says so once, naming the session, the files of it that this program writes (not
// the contracts or the results), the folder and the way forward; the
// board shows the pairs of its pairs file; a seating changed and accepted is not saved: the
// window stays, the board as the user left it, and no file of the session changes or is made.
TEST(frmMain, EenZittingVanEenCdEenMeldingEnNietsGeschreven) {
    DemoStaat t;
    t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});  // not played: the seating may change
    const QString zitting = t.pad("Zittingen/Demo dinsdag");
    const auto stand = [&zitting] { return tlm::toets::InhoudVan(zitting); };
    for (const QString& n : QDir(zitting).entryList(QDir::Files)) ASSERT_TRUE(platform::ZetAlleenLezen(zitting + u'/' + n, true));
    const QStringList voor = stand();
    const auto spelers = tlm::LeesRegels(zitting + "/Spelers.txt");
    ASSERT_TRUE(spelers);
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_EQ(t.meldingen.teksten().size(), 1) << t.meldingen.teksten().join("\n|").toStdString();
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith(
        "Er kan niets worden opgeslagen in de zitting 'Demo dinsdag', want deze hebben het kenmerk Alleen-lezen (zoals na "
        "kopiëren van een cd of een beveiligde stick): Spelers.txt, Zitdata.txt;"))
        << t.meldingen.teksten()[0].toStdString();
    EXPECT_TRUE(t.meldingen.teksten()[0].contains("haal dat kenmerk weg (Verkenner, Eigenschappen van de map '" +
                                                  QDir::toNativeSeparators(zitting) + "' en de bestanden erin)"));
    EXPECT_EQ(w.findChild<QLabel*>("lblKop")->text(), "Indelen van losse Zitting: Demo dinsdag");
    // The board as the pairs file holds it: its first pair ("A01 ...", after the club's heading).
    ASSERT_TRUE(spelers->value(1).startsWith("A01 ")) << spelers->value(1).toStdString();
    ASSERT_GT(t.st.BordTabel.N(), 10);
    EXPECT_EQ(t.st.BordTabel(1, 1), "A1");
    // The first players of A1 and A2 change places, and the seating is accepted.
    const auto y = [&t](int rij) { return (rij - 1) * t.st.RegelHoogte + 2.0; };
    const int a1 = modAlgemeen::LabelNummer(t.st.BordTabel(1, 3)), a2 = modAlgemeen::LabelNummer(t.st.BordTabel(2, 3));
    for (const int n : {a1, a2}) w.LabelNaarBeschikbaar(n);
    w.LabelOpBord(a1, 45.0, y(2));
    w.LabelOpBord(a2, 45.0, y(1));
    ASSERT_EQ(modAlgemeen::LabelNummer(t.st.BordTabel(1, 3)), a2);
    ASSERT_EQ(modAlgemeen::LabelNummer(t.st.BordTabel(2, 3)), a1);
    t.meldingen.getoond.clear();
    w.cmdIndelingAkkoord_Click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(modAlgemeen::LabelNummer(t.st.BordTabel(1, 3)), a2);
    // Asked whether the seating is right, then told it was not saved, naming the file.
    ASSERT_EQ(t.meldingen.teksten().size(), 2) << t.meldingen.teksten().join("\n|").toStdString();
    EXPECT_EQ(t.meldingen.teksten()[1], "Fout bij opslaan in Spelerbestand.\r\nHet bestand '" + zitting +
                                            "/Spelers.txt' kan niet worden geschreven: het bestand heeft het kenmerk "
                                            "Alleen-lezen\r\nDe lijnen en paren van de zitting zijn gebleven zoals ze waren.");
    EXPECT_EQ(stand(), voor);
}

// A competition's session, or a whole round seated at once, copied from a CD: the start
// says it once, naming the session or the round and its folder, and writes nothing there.
TEST(frmMain, EenCompetitiezittingOfRondeVanEenCdEenMelding) {
    struct Geval {
        QStringList extra;  // in Mappen.ini
        const char* map;    // below the club
        const char* wat;
    };
    const Geval gevallen[] = {
        {{"Compet=1", "SpInde=0", "ActCom=Demo_najaar", "ActCRo=2", "ActCZi=1"}, "Comps/Demo_najaar/Ronde-2/Zitting-1",
         "de zitting 'Demo_najaar  Zitting-1 (Ronde-2)'"},
        {{"Compet=1", "SpInde=1", "ActCom=Demo Voorjaarscompetitie", "ActCRo=1", "ActCZi=1"},
         "Comps/Demo Voorjaarscompetitie/Ronde-1", "de ronde 'Demo Voorjaarscompetitie  Ronde-1'"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DemoStaat t;
        QStringList mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value();
        mappen.removeAll("Compet=0");
        mappen.removeAll("SpInde=0");
        t.schrijf("Mappen.ini", mappen + g.extra);
        const QString map = t.pad(g.map);
        ASSERT_TRUE(QFileInfo(map).isDir()) << map.toStdString();
        for (const QString& n : QDir(map).entryList(QDir::Files)) ASSERT_TRUE(platform::ZetAlleenLezen(map + u'/' + n, true));
        const QStringList voor = tlm::toets::InhoudVan(map);
        static_cast<void>(modHoofdvenster::Opstarten(t.st));
        ASSERT_EQ(t.meldingen.teksten().size(), 1) << t.meldingen.teksten().join("\n|").toStdString();
        EXPECT_TRUE(t.meldingen.teksten()[0].startsWith(QStringLiteral("Er kan niets worden opgeslagen in ") + g.wat +
                                                        ", want deze hebben het kenmerk Alleen-lezen"))
            << t.meldingen.teksten()[0].toStdString();
        EXPECT_TRUE(t.meldingen.teksten()[0].contains("Eigenschappen van de map '" + QDir::toNativeSeparators(map) +
                                                      "' en de bestanden erin"))
            << t.meldingen.teksten()[0].toStdString();
        EXPECT_EQ(tlm::toets::InhoudVan(map), voor);
    }
}

// A played session: only the names may change. The schema button ends that, the second
// "Bewaar concept" stands on top where the processing panel stood, and the optimiser's
// synchronisation is offered; nothing that makes or moves pairs is: no pair source, no
// shuffle, no optimiser.
TEST(frmMain, AlleenNamenKnoppen) {
    DemoStaat t;
    frmMain w(t.st);
    w.VensterInstellen();
    w.show();
    w.Form_Load();
    ASSERT_EQ(t.st.CtrBestandBestaat, 1);
    auto* volgende = w.findChild<QPushButton*>("cmdSchemaWijz");
    EXPECT_EQ(volgende->text(), "Einde wijziging paarnamen");
    auto* bewaar = w.findChild<QPushButton*>("cmdBewaarConcept1");
    ASSERT_NE(bewaar, nullptr);
    ASSERT_TRUE(bewaar->isVisible());
    EXPECT_EQ(bewaar->toolTip(), "Deze zitting-indeling opslaan als concept voor hergebruik.");
    EXPECT_FALSE(w.findChild<QWidget*>("fraVerwerken")->isVisible());
    EXPECT_TRUE(w.findChild<QWidget*>("fraVerwerken")->geometry().contains(bewaar->geometry()));
    tlm::toets::BrengInBeeld(bewaar);   // (the window scrolls on a small screen)
    EXPECT_EQ(w.childAt(bewaar->mapTo(&w, bewaar->rect().center())), bewaar);
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdSync")->isVisible());
    for (const char* naam : {"fraParenOphalen", "cmdHaalParen", "cmdNaarPlinto", "cmdPlintoReset", "cmdHusselen"})
        EXPECT_FALSE(w.findChild<QWidget*>(naam)->isVisible()) << naam;
    // The board holds the session's own pairs.
    EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), "(Opgehaald uit de Actuele Zitting)");
    ASSERT_GT(t.st.BordTabel.N(), 10);
    // Saving the concept from there: the concept folder gets it.
    const int voor = QDir(t.st.ConceptenMap).entryList(QDir::Files).size();
    bewaar->click();
    EXPECT_GT(QDir(t.st.ConceptenMap).entryList(QDir::Files).size(), voor) << t.meldingen.teksten().join('|').toStdString();
}

// The optimiser switched off for the club: neither "Plinto" nor its synchronisation shows.
TEST(frmMain, ZonderPlinto) {
    DemoStaat t;
    t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});  // no contracts yet: the lines may change
    t.schrijf("Mappen.ini", tlm::LeesRegels(t.pad("Mappen.ini")).value() + QStringList{"ODKEYS=ODPLI#"});
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    for (const char* naam : {"cmdNaarPlinto", "cmdPlintoReset", "cmdSync"})
        EXPECT_FALSE(w.findChild<QPushButton*>(naam)->isVisible()) << naam;
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdHusselen")->isVisible());
}

// Messages that look at the window as they show: `bijTonen` runs while the box would stand
// on the screen.
struct KijkMeldingen : tlm::TestMeldingen {
    std::function<void(const QString&)> bijTonen;
    tlm::Antwoord toon(tlm::MeldingSoort soort, const QString& tekst, const QString& titel, tlm::Knoppen knoppen) override {
        if (bijTonen) bijTonen(tekst);
        return TestMeldingen::toon(soort, tekst, titel, knoppen);
    }
};

// The demo club on "Demo dinsdag", as DemoStaat, with those messages.
struct KijkStaat {
    KijkMeldingen meldingen;
    platform::TestProcessen processen;
    Omgeving omgeving{meldingen, processen};
    QTemporaryDir map;
    Staat st{omgeving};
    KijkStaat() {
        st.ProgrammaMap = st.DataMap = map.path();
        DemoStaat::kopieer(QStringLiteral(TLM_BRONMAP) + QStringLiteral("/demo/club"), map.path());
        const QString m = map.path();
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(m + "/Mappen.ini",
                                              {"TLMmap=" + m, "ZITmap=" + m + "/Zittingen", "SpeMap=" + m + "/TLMspelers",
                                               "COMMAP=" + m + "/Comps", "ACTZit=Demo dinsdag", "ONElin=0", "INDIVI=0", "WijzOk=1",
                                               "Compet=0", "SpInde=0", "RoDaFi=Rondedata.txt", "RoSpFi=RondeSpelers.txt",
                                               "ZinfoF=Zitdata.txt", "ZspeFi=Spelers.txt", "WINMAP=" + m + "/Documenten"}));
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(m + "/Zittingen/Demo dinsdag/HandCtr.txt", {}));  // not played: all sources
    }
};

// Choosing a pair source keeps the seating on the board: a fetch that is cancelled, or reads
// a file it cannot use, leaves it as it was, drawn; only a fetch that succeeds replaces it,
// and its message comes when the window shows the new board.
TEST(frmMain, BronKiezenHoudtHetBordTotHetOphalenLukt) {
    KijkStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_GT(t.st.BordTabel.N(), 10);
    const auto zitting = t.st.BordTabel.rijen;
    auto* label5 = w.findChild<QLabel*>("Label5");
    auto* lijnen = w.findChild<QListWidget*>("lstLijn");
    const int aantalLijnen = lijnen->count();
    ASSERT_GT(aantalLijnen, 0);
    const auto ongewijzigd = [&] {
        EXPECT_EQ(t.st.BordTabel.rijen, zitting);
        EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
        EXPECT_EQ(label5->text(), "(Opgehaald uit de Actuele Zitting)");
        EXPECT_EQ(lijnen->count(), aantalLijnen);
        EXPECT_TRUE(w.findChild<QPushButton*>("cmdIndelingAkkoord")->isEnabled());
    };

    // "uit de Comp-Ronde of losse Zitting", chooser cancelled.
    t.omgeving.kiesRondeZitting = [](const QStringList&, const QStringList&, bool) { return QString(); };
    w.findChild<QRadioButton*>("Opt_2")->click();
    ongewijzigd();
    w.findChild<QPushButton*>("cmdHaalParen")->click();
    ongewijzigd();
    // "uit bewaard Concept": dialog cancelled, then a damaged concept.
    t.omgeving.kiesBestand = [](const QString&, const QString&) { return QString(); };
    w.findChild<QRadioButton*>("Opt_5")->click();
    w.findChild<QPushButton*>("cmdHaalParen")->click();
    ongewijzigd();
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.ConceptenMap + "/Kapot.txt", {"---RE---^2000000000^7^x^", "---lstHulp---^1^-1^", "---Einde---^"}));
    t.omgeving.kiesBestand = [&](const QString&, const QString&) { return t.st.ConceptenMap + "/Kapot.txt"; };
    t.meldingen.bijTonen = [&](const QString&) { ongewijzigd(); };  // the board behind the message is the seating
    w.findChild<QPushButton*>("cmdHaalParen")->click();
    t.meldingen.bijTonen = nullptr;
    ongewijzigd();
    EXPECT_TRUE(t.meldingen.teksten().last().contains("regel 1: het aantal regels 2000000000 is meer dan 2000"));

    // "uit TLM-afmeldlijst": the list's board, drawn before its message speaks of it.
    const QString lijst = t.map.path() + "/Afmeldlijsten/Demo dinsdag.TLMafm";
    ASSERT_TRUE(QFile::exists(lijst));
    t.omgeving.kiesBestand = [&](const QString&, const QString&) { return lijst; };
    w.findChild<QRadioButton*>("Opt_6")->click();
    ongewijzigd();
    bool gezien = false;
    t.meldingen.bijTonen = [&](const QString& tekst) {
        if (!tekst.startsWith("Wat u ziet zijn de spelers")) return;
        gezien = true;
        EXPECT_GT(t.st.BordTabel.N(), 0);
        EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
        EXPECT_EQ(label5->text(), "(Opgehaald uit TLM-Afmeldlijst)");
        EXPECT_EQ(lijnen->count(), t.st.lstLijn.size());
        EXPECT_GE(w.bord()->height(), static_cast<int>(t.st.BordTabel.N() * t.st.RegelHoogte * BordVlak::kPxPerMm));
    };
    w.findChild<QPushButton*>("cmdHaalParen")->click();
    t.meldingen.bijTonen = nullptr;
    EXPECT_TRUE(gezien);

    // "Haal RankAfmParen" with its choice cancelled keeps the board too.
    const auto lijstBord = t.st.BordTabel.rijen;
    w.kiesRankAfmeldlijst = [] { return -2; };
    w.cmdHaalRankParen_Click();
    EXPECT_EQ(t.st.BordTabel.rijen, lijstBord);
    EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
    // "Clear" empties the board.
    w.findChild<QPushButton*>("cmdClearP1")->click();
    EXPECT_EQ(t.st.BordTabel.N(), 0);
    EXPECT_EQ(label5->text(), "...");
    EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
}

// Players seated by hand are kept until the user lets them go: the title bar's close button
// on a board where six players were put elsewhere asks, naming them and the window's own ways
// of keeping them; Enter ("Nee", the default) keeps the window open with the seating and the
// pairs file untouched, "Ja" closes. A board as it was fetched, or as it was saved as a
// concept, closes without a question.
TEST(frmMain, SluitenMetHandwerkVraagtEerst) {
    DemoStaat t;
    const QString spelersPad = t.pad("Zittingen/Demo dinsdag/Spelers.txt");
    const auto spelers = tlm::LeesBestand(spelersPad);
    ASSERT_TRUE(spelers);
    const QString vraag = QStringLiteral(
        "Er staan 6 spelers op het bord die u daar met de hand hebt neergezet; deze indeling is nog niet bewaard, niet "
        "in de zitting en niet als concept.\r\n\r\nAls u het venster nu sluit, gaat dat verloren; met 'Nee' blijft het "
        "venster open en kunt u het bewaren met 'Bewaar concept' of met 'Einde wijziging paarnamen'.\r\n\r\nWilt u het "
        "venster toch sluiten?");
    {
        frmMain w(t.st);
        w.show();
        w.Form_Load();
        ASSERT_GT(t.st.BordTabel.N(), 6);
        // The first players of rows 1..3 change places with those of rows 4..6: taken off the
        // board, and each put on the other's place.
        std::vector<int> labels;
        for (int r = 1; r <= 6; ++r) labels.push_back(modAlgemeen::LabelNummer(t.st.BordTabel(r, 3)));
        for (int n : labels) w.LabelNaarBeschikbaar(n);
        for (int r = 1; r <= 6; ++r) {
            const int n = labels[static_cast<size_t>((r + 2) % 6)];
            w.LabelOpBord(n, modBord::SlotLinks(t.st, 3) + 2, modBord::SlotBoven(t.st, r) + 1);
            ASSERT_EQ(t.st.BordTabel(r, 3), "lbl" + QString::number(n));
        }
        const auto bord = t.st.BordTabel.rijen;
        t.meldingen.getoond.clear();
        t.meldingen.alsEnter = true;
        EXPECT_FALSE(w.close());
        ASSERT_EQ(t.meldingen.getoond.size(), 1u);
        EXPECT_EQ(t.meldingen.getoond[0].tekst, vraag) << t.meldingen.getoond[0].tekst.toStdString();
        EXPECT_EQ(t.meldingen.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
        EXPECT_TRUE(w.isVisible());
        // The buttons the question names are on the window, shown: the session has contracts, so
        // the board hands its pair names over with "Einde wijziging paarnamen". "Indeling
        // Akkoord" and "Volgende stap" are not shown.
        for (const char* knop : {"Bewaar concept", "Einde wijziging paarnamen", "Indeling Akkoord",
                                 "Volgende stap: Naar Schema's  >>"}) {
            bool getoond = false;
            for (const QPushButton* k : w.findChildren<QPushButton*>())
                if (k->text() == QString::fromUtf8(knop) && k->isVisible() && k->isEnabled()) getoond = true;
            EXPECT_EQ(getoond, std::string(knop) == "Bewaar concept" || std::string(knop) == "Einde wijziging paarnamen")
                << knop;
        }
        EXPECT_EQ(t.st.BordTabel.rijen, bord);
        EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
        EXPECT_EQ(tlm::LeesBestand(spelersPad), spelers);

        t.meldingen.alsEnter = false;
        t.meldingen.antwoorden = {tlm::Antwoord::Ja};
        EXPECT_TRUE(w.close());
        EXPECT_EQ(t.meldingen.getoond.size(), 2u);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(tlm::LeesBestand(spelersPad), spelers);  // let go: the session keeps its pairs
    }
    {
        // As fetched: no question.
        frmMain w(t.st);
        w.show();
        w.Form_Load();
        t.meldingen.getoond.clear();
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
    }
    {
        // Moved, then saved as a concept: nothing is lost, no question.
        frmMain w(t.st);
        w.show();
        w.Form_Load();
        const int n = modAlgemeen::LabelNummer(t.st.BordTabel(1, 3));
        w.LabelOpBord(n, modBord::SlotLinks(t.st, 3) + 2, modBord::SlotBoven(t.st, 2) + 1);
        w.findChild<QPushButton*>("cmdBewaren")->click();
        t.meldingen.getoond.clear();
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
    }
}

// The players left in "Beschikbare spelers" stand one under the other, in label order,
// without the gaps of those seated ("Partner_van_Jan" of "Demo indeling" right above the
// next name); a player taken off the board comes back in his order, one seated leaves no gap.
TEST(frmMain, BeschikbareSpelersZonderGaten) {
    DemoStaat t("Demo indeling");
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_GT(t.st.BordTabel.N(), 10);
    auto* p2 = w.findChild<BordVlak*>("P2");
    ASSERT_NE(p2, nullptr);
    const auto lijst = [&] {
        std::vector<std::pair<double, int>> v;
        for (size_t n = 1; n < t.st.lblN.size(); ++n)
            if (!t.st.lblN[n].opBord) v.push_back({t.st.lblN[n].boven, static_cast<int>(n)});
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto aaneen = [&] {
        const auto v = lijst();
        ASSERT_FALSE(v.empty());
        for (size_t k = 0; k < v.size(); ++k) {
            EXPECT_NEAR(v[k].first, k * t.st.RegelHoogte + t.st.BordBoven, 1e-9) << k;
            if (k > 0) EXPECT_LT(v[k - 1].second, v[k].second);  // label order
            // The list itself finds the k-th name in the k-th row.
            EXPECT_EQ(p2->LabelOp(t.st.BeschikbaarLinks + 5, (k + 0.5) * t.st.RegelHoogte), v[k].second) << k;
        }
    };
    aaneen();
    int partner = 0;
    for (size_t n = 1; n < t.st.lblN.size(); ++n)
        if (t.st.lblN[n].tekst.contains("Partner_van_Jan")) partner = static_cast<int>(n);
    ASSERT_GT(partner, 0);
    ASSERT_FALSE(t.st.lblN[static_cast<size_t>(partner)].opBord);
    const auto v = lijst();
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[0].second, partner);
    EXPECT_NEAR(v[1].first - v[0].first, t.st.RegelHoogte, 1e-9);
    // Off the board and back on it: the list closes up each time.
    const int n = modAlgemeen::LabelNummer(t.st.BordTabel(1, 3));
    w.LabelNaarBeschikbaar(n);
    aaneen();
    w.LabelOpBord(n, modBord::SlotLinks(t.st, 3) + 2, modBord::SlotBoven(t.st, 1) + 1);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl" + QString::number(n));
    aaneen();
    EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
}

// The main program holds the session: the board frame with its column headings and empty
// grid stands behind the warning, not a blank frame.
TEST(frmMain, LetOpMetKolomkoppen) {
    KijkStaat t;
    tlm::toets::ZittingHouderProces talmoro(tlm::toets::kTalmoroHouder, t.map.path() + "/Zittingen/Demo dinsdag");
    frmMain w(t.st);
    w.show();
    auto* koppen = w.findChild<BordVlak*>("Koppen");
    ASSERT_NE(koppen, nullptr);
    bool gezien = false;
    t.meldingen.bijTonen = [&](const QString& tekst) {
        if (!tekst.startsWith("Let op.")) return;
        gezien = true;
        EXPECT_TRUE(koppen->isVisible());
        EXPECT_GE(koppen->width(), static_cast<int>(t.st.KolomPosities[8] * BordVlak::kPxPerMm));
        EXPECT_GT(koppen->height(), 5);
        EXPECT_GE(w.bord()->height(), static_cast<int>(t.st.AantalRasterRegels * t.st.RegelHoogte * BordVlak::kPxPerMm) / 2);
    };
    w.Form_Load();
    EXPECT_TRUE(gezien);
}

// A damaged line in the session's pairs file: the start-up says which line, and the board
// stays empty rather than show the other pairs.
TEST(frmMain, BeschadigdeParenregel) {
    DemoStaat t;
    QStringList spelers = tlm::LeesRegels(t.pad("Zittingen/Demo dinsdag/Spelers.txt")).value();
    spelers.insert(3, "A0");
    t.schrijf("Zittingen/Demo dinsdag/Spelers.txt", spelers);
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_FALSE(t.meldingen.teksten().isEmpty());
    const QString m = t.meldingen.teksten().first();
    EXPECT_TRUE(m.startsWith("De paren van '" + t.pad("Zittingen/Demo dinsdag/Spelers.txt") + "'")) << m.toStdString();
    EXPECT_TRUE(m.contains("Regel 4 is geen paarregel: 'A0'")) << m.toStdString();
    EXPECT_EQ(t.st.BordTabel.N(), 0);
}

// The main program holds the session open (another program has the lock of its active
// session): the session box warns, the frames and the board are disabled and nothing is
// fetched onto the board. Free, the session opens and is held here while it is seated.
TEST(frmMain, ZittingInTalmoroGeopend) {
    DemoStaat t;
    t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});
    {
        tlm::toets::ZittingHouderProces talmoro(tlm::toets::kTalmoroHouder, t.pad("Zittingen/Demo dinsdag"));
        frmMain w(t.st);
        w.show();
        w.Form_Load();
        ASSERT_EQ(t.meldingen.getoond.size(), 1u);
        EXPECT_EQ(t.meldingen.getoond.front().knoppen, tlm::Knoppen::OK);
        EXPECT_TRUE(t.meldingen.teksten().first().startsWith("Let op. De zitting 'Demo dinsdag' is in Talmoro geopend"))
            << t.meldingen.teksten().first().toStdString();
        for (const char* naam : {"fraSpelerGroepen", "fraParenOphalen", "fraVerwerken", "cmdSchemaWijz", "cmdNaarPlinto"})
            EXPECT_FALSE(w.findChild<QWidget*>(naam)->isEnabled()) << naam;
        EXPECT_FALSE(w.bord()->isEnabled());
        EXPECT_EQ(t.st.BordTabel.N(), 0);
        EXPECT_TRUE(w.findChild<QLabel*>("lblKop")->isVisible());
        EXPECT_TRUE(t.st.ZittingSlot.map().isEmpty());
    }

    // Released: the same session opens as always, and this program holds it: Talmoro
    // cannot take it meanwhile.
    DemoStaat u;
    u.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});
    frmMain v(u.st);
    v.show();
    v.Form_Load();
    EXPECT_TRUE(u.meldingen.teksten().isEmpty()) << u.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(v.findChild<QWidget*>("fraParenOphalen")->isEnabled());
    EXPECT_GT(u.st.BordTabel.N(), 10);
    EXPECT_EQ(u.st.ZittingSlot.map(), QDir::cleanPath(u.pad("Zittingen/Demo dinsdag")));
    QProcess talmoro;
    talmoro.start(QString::fromLocal8Bit(tlm::toets::kTalmoroHouder), {u.pad("Zittingen/Demo dinsdag")});
    ASSERT_TRUE(talmoro.waitForFinished(10000));
    EXPECT_EQ(talmoro.exitCode(), 1);  // it could not hold the session
}

// A lock that Talmoro left on another computer (clubs share the session folders): after the
// warning the session may be opened anyway, the risk named; "Nee" keeps it closed, "Ja"
// opens it and takes the lock over.
TEST(frmMain, ZittingOpEenAndereComputerGeopend) {
    for (const bool toch : {false, true}) {
        DemoStaat t;
        t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});
        const QString slot = t.pad("Zittingen/Demo dinsdag/") + tlm::kZittingSlotBestand;
        {
            QFile f(slot);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("12345\nTalmoro\nanderepc\n");
        }
        t.meldingen.antwoorden = {toch ? tlm::Antwoord::Ja : tlm::Antwoord::Nee};
        frmMain w(t.st);
        w.show();
        w.Form_Load();
        ASSERT_FALSE(t.meldingen.getoond.empty());
        const auto& vraag = t.meldingen.getoond.front();
        EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
        EXPECT_TRUE(vraag.tekst.startsWith("Let op. De zitting 'Demo dinsdag' is in Talmoro geopend als actieve zitting."));
        EXPECT_TRUE(vraag.tekst.contains("De zitting is geopend door Talmoro op de computer 'anderepc' (sinds "))
            << vraag.tekst.toStdString();
        EXPECT_TRUE(vraag.tekst.contains("dan overschrijven de twee computers elkaars indeling, paren en contracten."));
        EXPECT_EQ(w.findChild<QWidget*>("fraParenOphalen")->isEnabled(), toch) << toch;
        EXPECT_EQ(w.bord()->isEnabled(), toch);
        EXPECT_EQ(t.st.BordTabel.N() > 10, toch);
        EXPECT_EQ(t.st.ZittingSlot.map().isEmpty(), !toch);
        // Opened anyway, the lock is this program's own now.
        QFile f(slot);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"), toch);
    }
}

// Seated here, the session is opened anyway by Talmoro on another computer: Seatora says so
// once, naming that computer, and writes its seating no more (the other computer's stays).
TEST(frmMain, ZittingElderTochGeopendWordtGemeld) {
    DemoStaat t;
    qputenv(tlm::kComputerNaamVar, "pc-zaal");
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join('|').toStdString();
    const QString map = t.pad("Zittingen/Demo dinsdag");
    ASSERT_EQ(t.st.ZittingSlot.map(), QDir::cleanPath(map));
    EXPECT_TRUE(modMDB::MagZittingSchrijven(t.st));
    tlm::ZittingSlot daar;
    qputenv(tlm::kComputerNaamVar, "pc-bar");
    ASSERT_EQ(daar.NeemOver(map), tlm::ZittingSlot::Uitkomst::Gehouden);
    qputenv(tlm::kComputerNaamVar, "pc-zaal");
    EXPECT_FALSE(t.st.ZittingSlot.Controleer());   // as its watch looks, every few seconds
    EXPECT_FALSE(t.st.ZittingSlot.Controleer());
    ASSERT_EQ(t.meldingen.teksten().size(), 1) << t.meldingen.teksten().join('|').toStdString();
    const QString m = t.meldingen.teksten()[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("Let op. De zitting 'Demo dinsdag' is intussen toch geopend door ") +
                             QCoreApplication::applicationName() + QStringLiteral(" op de computer 'pc-bar' (sinds ")))
        << m.toStdString();
    EXPECT_TRUE(m.contains("Wat hier is ingedeeld, wordt niet meer naar de zitting geschreven")) << m.toStdString();
    EXPECT_FALSE(modMDB::MagZittingSchrijven(t.st));
    qunsetenv(tlm::kComputerNaamVar);
}

// Contracts that reach the session while it is seated here (Talmoro's step 6 wrote them)
// stop the write of its lines and pairs: "Laatste lijn B verwijderen" and "Volgende stap"
// leave Zitdata.txt and Spelers.txt as they were, with one warning. Without contracts the
// same steps write the session of one line.
TEST(frmMain, ContractenTijdensHetIndelenStoppenHetSchrijven) {
    for (const bool contracten : {true, false}) {
        DemoStaat t(QStringLiteral("Demo indeling"));
        frmMain w(t.st);
        w.show();
        w.Form_Load();
        ASSERT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join('|').toStdString();
        const QByteArray zitdata = t.lees("Zittingen/Demo indeling/Zitdata.txt");
        const QByteArray spelers = t.lees("Zittingen/Demo indeling/Spelers.txt");
        if (contracten)
            t.schrijf("Zittingen/Demo indeling/HandCtr.txt", {R"("1","1","1","1","8","1","1","N","4","R","","+1","K3")"});
        auto* laatste = w.findChild<QPushButton*>("cmdLaatsteLijnVerw");
        ASSERT_EQ(laatste->text(), "Laatste lijn B verwijderen");
        ASSERT_TRUE(laatste->isEnabled());
        laatste->click();
        auto* volgende = w.findChild<QPushButton*>("cmdSchemaWijz");
        ASSERT_TRUE(volgende->isEnabled());
        volgende->click();
        const QStringList waarschuwingen = t.meldingen.teksten().filter("contracten ingevoerd nadat Seatora");
        if (contracten) {
            EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata);
            EXPECT_EQ(t.lees("Zittingen/Demo indeling/Spelers.txt"), spelers);
            ASSERT_EQ(waarschuwingen.size(), 1) << t.meldingen.teksten().join('|').toStdString();
            EXPECT_TRUE(waarschuwingen.front().startsWith(
                "Let op. In deze zitting zijn contracten ingevoerd nadat Seatora haar opende.\r\n\r\n"
                "De indeling wordt niet naar de zitting geschreven"));
            for (QWidget* v : QApplication::topLevelWidgets())
                EXPECT_FALSE(v->isVisible() && v != &w) << "open: " << v->metaObject()->className();
        } else {
            EXPECT_TRUE(waarschuwingen.isEmpty());
            // "Klaar" ends the schema step: then the seating is written.
            frmSchemaWijz* schemas = nullptr;
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<frmSchemaWijz*>(v); s && s->isVisible()) schemas = s;
            ASSERT_NE(schemas, nullptr);
            schemas->beeindigProgramma = [] {};
            schemas->cmdEindeOpzetten->click();
            EXPECT_TRUE(t.lees("Zittingen/Demo indeling/Zitdata.txt").contains("\r\n1,15\r\n"))
                << t.lees("Zittingen/Demo indeling/Zitdata.txt").toStdString();
        }
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != &w && v->isVisible()) v->close();
    }
}

// "Demo indeling" with its pair A08 kept as two placeholders ("230 - 230", as a new session
// of an odd number of pairs leaves it): "Volgende stap" and "Indeling Akkoord" name the row
// with the ways on and write nothing. Made a sit-out ("0 - 0"), the seating is handed over.
TEST(frmMain, RegelVanTweePlaatshoudersBijDeOverdracht) {
    for (const bool stilzit : {false, true}) {
        SCOPED_TRACE(stilzit ? "stilzit" : "plaatshouders");
        DemoStaat t(QStringLiteral("Demo indeling"));
        const QString pad = t.pad("Zittingen/Demo indeling/Spelers.txt");
        QStringList paren = tlm::LeesRegels(pad).value();
        bool gezet = false;
        for (QString& r : paren)
            if (r.startsWith("A08 ")) {
                r = stilzit ? "A08 0 - 0" : "A08 230 - 230";
                gezet = true;
            }
        ASSERT_TRUE(gezet);
        t.schrijf("Zittingen/Demo indeling/Spelers.txt", paren);
        const QByteArray zitdata = t.lees("Zittingen/Demo indeling/Zitdata.txt");
        const QByteArray spelers = t.lees("Zittingen/Demo indeling/Spelers.txt");
        frmMain w(t.st);
        w.show();
        w.Form_Load();
        ASSERT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join('|').toStdString();
        auto* volgende = w.findChild<QPushButton*>("cmdSchemaWijz");
        ASSERT_TRUE(volgende->isEnabled());
        volgende->click();
        if (stilzit) {
            EXPECT_TRUE(t.meldingen.teksten().filter("heeft geen spelers").isEmpty()) << t.meldingen.teksten().join('|').toStdString();
            EXPECT_TRUE(t.lees("Zittingen/Demo indeling/Spelers.txt").contains("A08 0 - 0\r\n"));
        } else {
            const QString melding = "Paar A8 heeft geen spelers: beide plaatsen zijn '(naam ontbreekt)'.\r\nMaak er een "
                                    "'Stilzit' van, zet er de spelers op, of haal de regel weg; daarna kunt u verder.";
            EXPECT_EQ(t.meldingen.teksten(), QStringList{melding});
            t.meldingen.getoond.clear();
            w.cmdIndelingAkkoord_Click();
            EXPECT_EQ(t.meldingen.teksten(), QStringList{melding});
            EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata);
            EXPECT_EQ(t.lees("Zittingen/Demo indeling/Spelers.txt"), spelers);
        }
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != &w && v->isVisible()) v->close();
        w.close();
    }
}

// "Demo indeling" with its pairs file without line B (its first 9 lines: the heading and
// A01-A08) and with its line table cut in line B (its first 30 lines): opened, each is refused
// naming the file and the line; the window offers nothing that could change the session, and
// "Volgende stap" (and "Indeling Akkoord") leave Zitdata.txt and Spelers.txt byte for byte.
TEST(frmMain, AfgesnedenZittingOpentNiets) {
    struct Geval {
        const char* bestand;
        int regels;
        const char* melding;
    };
    for (const Geval& g : {Geval{"Spelers.txt", 9, "': Het bestand mist de paren van lijn B (alle 6 paren)."},
                           Geval{"Zitdata.txt", 30, "', het bestand houdt op na regel 30, in lijn B vanaf kolom 8 van de 15"}}) {
        DemoStaat t(QStringLiteral("Demo indeling"));
        const QString pad = t.pad(QStringLiteral("Zittingen/Demo indeling/") + g.bestand);
        t.schrijf(QStringLiteral("Zittingen/Demo indeling/") + g.bestand, tlm::LeesRegels(pad).value().mid(0, g.regels));
        const QByteArray zitdata = t.lees("Zittingen/Demo indeling/Zitdata.txt");
        const QByteArray spelers = t.lees("Zittingen/Demo indeling/Spelers.txt");
        frmMain w(t.st);
        w.VensterInstellen();
        w.show();
        t.meldingen.alsEnter = true;   // "Nee" to opening the missing places empty, as Enter answers it
        w.Form_Load();
        t.meldingen.alsEnter = false;
        ASSERT_FALSE(t.meldingen.teksten().isEmpty()) << g.bestand;
        EXPECT_TRUE(t.meldingen.teksten().first().contains(QDir::toNativeSeparators(pad) + g.melding))
            << t.meldingen.teksten().first().toStdString();
        EXPECT_EQ(t.st.BordTabel.N(), 0);
        if (!qEnvironmentVariableIsEmpty("SEATORA_AFDRUK"))
            w.grab().save(qEnvironmentVariable("SEATORA_AFDRUK") + "/geweigerd-" + g.bestand + ".png");
        for (const char* naam : {"fraParenOphalen", "fraVerwerken", "fraSpelerGroepen", "cmdSchemaWijz"})
            EXPECT_FALSE(w.findChild<QWidget*>(naam)->isEnabled()) << naam;
        w.findChild<QPushButton*>("cmdSchemaWijz")->click();
        EXPECT_EQ(cmdSchemaWijz_Click(w, t.st), nullptr);
        w.cmdIndelingAkkoord_Click();
        EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata) << g.bestand;
        EXPECT_EQ(t.lees("Zittingen/Demo indeling/Spelers.txt"), spelers) << g.bestand;
        for (QWidget* v : QApplication::topLevelWidgets())
            EXPECT_FALSE(v->isVisible() && v != &w) << "open: " << v->metaObject()->className();
        w.close();
    }
}

// "Demo dinsdag" with its contracts, started for its pair names as Talmoro's step 3 does
// ("Paarnamen wijzigen": no changes of the lines): no shuffle, no optimiser, no pair source;
// the board holds the session's own pairs whatever the default source. Two pairs exchanged by
// dragging are asked about at "Einde wijziging paarnamen", naming both: "Nee" leaves
// Zitdata.txt and Spelers.txt byte for byte. A player exchanged between two pairs is written
// without a word; the partners exchanged after that add up to the two pairs at each other's
// place since the contracts, and are asked about as well: "Ja" writes them.
TEST(frmMain, GespeeldeZittingAlleenPaarnamen) {
    DemoStaat t;
    QStringList mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value();
    mappen.replaceInStrings("WijzOk=1", "WijzOk=0");
    t.schrijf("Mappen.ini", mappen);
    t.schrijf("Seatini.ini", {"STAOPH=6"});  // the absence list as the default source
    frmMain w(t.st);
    w.VensterInstellen();
    w.show();
    w.Form_Load();
    ASSERT_EQ(t.st.CtrBestandBestaat, 1);
    EXPECT_TRUE(t.meldingen.bestandVragen.isEmpty());  // no absence list asked for
    EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), "(Opgehaald uit de Actuele Zitting)");
    for (const char* naam : {"cmdHusselen", "cmdHusselReset", "cmdNaarPlinto", "cmdPlintoReset", "fraParenOphalen",
                             "cmdHaalParen", "fraVerwerken"})
        EXPECT_FALSE(w.findChild<QWidget*>(naam)->isVisible()) << naam;
    auto* einde = w.findChild<QPushButton*>("cmdSchemaWijz");
    ASSERT_EQ(einde->text(), "Einde wijziging paarnamen");
    if (!qEnvironmentVariableIsEmpty("SEATORA_AFDRUK")) w.grab().save(qEnvironmentVariable("SEATORA_AFDRUK") + "/paarnamen.png");
    EXPECT_FALSE(cmdHusselen_Click(w, t.st));  // and asked for all the same: refused
    EXPECT_TRUE(t.meldingen.teksten().last().contains("husselen kan niet meer")) << t.meldingen.teksten().last().toStdString();

    const QByteArray zitdata = t.lees("Zittingen/Demo dinsdag/Zitdata.txt");
    const QByteArray spelers = t.lees("Zittingen/Demo dinsdag/Spelers.txt");
    ASSERT_EQ(t.st.BordTabel(2, 1), "A2");
    ASSERT_EQ(t.st.BordTabel(5, 1), "A5");
    // The players of A2 and A5 dragged off the board, and back on each other's places: the two
    // pairs change places.
    const auto y = [&t](int rij) { return (rij - 1) * t.st.RegelHoogte + 2.0; };
    const int a2een = modAlgemeen::LabelNummer(t.st.BordTabel(2, 3)), a2twee = modAlgemeen::LabelNummer(t.st.BordTabel(2, 5));
    const int a5een = modAlgemeen::LabelNummer(t.st.BordTabel(5, 3)), a5twee = modAlgemeen::LabelNummer(t.st.BordTabel(5, 5));
    for (const int n : {a2een, a2twee, a5een, a5twee}) w.LabelNaarBeschikbaar(n);
    w.LabelOpBord(a2een, 45.0, y(5));
    w.LabelOpBord(a2twee, 80.0, y(5));
    w.LabelOpBord(a5een, 45.0, y(2));
    w.LabelOpBord(a5twee, 80.0, y(2));
    ASSERT_EQ(modAlgemeen::LabelNummer(t.st.BordTabel(5, 3)), a2een);
    ASSERT_EQ(modAlgemeen::LabelNummer(t.st.BordTabel(5, 5)), a2twee);
    ASSERT_EQ(modAlgemeen::LabelNummer(t.st.BordTabel(2, 3)), a5een);
    ASSERT_EQ(modAlgemeen::LabelNummer(t.st.BordTabel(2, 5)), a5twee);
    t.meldingen.getoond.clear();
    t.meldingen.alsEnter = true;  // Enter: the default button
    einde->click();
    ASSERT_EQ(t.meldingen.getoond.size(), 1u) << t.meldingen.teksten().join('|').toStdString();
    const auto vraag = t.meldingen.getoond.back();
    EXPECT_EQ(vraag.knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_TRUE(vraag.tekst.startsWith("In deze zitting zijn al contracten ingevoerd")) << vraag.tekst.toStdString();
    EXPECT_TRUE(vraag.tekst.contains("  A02 (Carla Smit - Dirk van Dam) naar A05\r\n  A05 (Ineke Hoekstra - Jan Kuipers) naar A02"))
        << vraag.tekst.toStdString();
    EXPECT_TRUE(vraag.tekst.contains("tellen dan voor de gewisselde namen: die van A05 voor Carla Smit - Dirk van Dam en "
                                     "die van A02 voor Ineke Hoekstra - Jan Kuipers."))
        << vraag.tekst.toStdString();
    EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Zitdata.txt"), zitdata);
    EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Spelers.txt"), spelers);
    EXPECT_TRUE(w.isVisible());
    // The second players back: A2 and A5 have exchanged their first players only.
    w.LabelNaarBeschikbaar(a2twee);
    w.LabelNaarBeschikbaar(a5twee);
    w.LabelOpBord(a2twee, 80.0, y(2));
    w.LabelOpBord(a5twee, 80.0, y(5));
    ASSERT_EQ(modAlgemeen::LabelNummer(t.st.BordTabel(2, 5)), a2twee);
    t.meldingen.getoond.clear();
    einde->click();
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join('|').toStdString();
    const QByteArray eenSpeler = t.lees("Zittingen/Demo dinsdag/Spelers.txt");
    EXPECT_NE(eenSpeler, spelers);
    EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Zitdata.txt"), zitdata);
    // Then the partners: asked, as the two pairs now sit at each other's place; "Ja".
    w.LabelNaarBeschikbaar(a2twee);
    w.LabelNaarBeschikbaar(a5twee);
    w.LabelOpBord(a2twee, 80.0, y(5));
    w.LabelOpBord(a5twee, 80.0, y(2));
    t.meldingen.antwoorden = {tlm::Antwoord::Ja};
    einde->click();
    ASSERT_EQ(t.meldingen.getoond.size(), 1u) << t.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(t.meldingen.getoond[0].tekst.contains("  A02 (Carla Smit - Dirk van Dam) naar A05\r\n"));
    const QStringList na = tlm::PaarItems(tlm::VanCp1252(t.lees("Zittingen/Demo dinsdag/Spelers.txt")));
    const QStringList voor = tlm::PaarItems(tlm::VanCp1252(spelers));
    EXPECT_EQ(na.filter(QRegularExpression("^A02 ")).value(0).mid(4), voor.filter(QRegularExpression("^A05 ")).value(0).mid(4));
    EXPECT_EQ(na.filter(QRegularExpression("^A05 ")).value(0).mid(4), voor.filter(QRegularExpression("^A02 ")).value(0).mid(4));
    EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Zitdata.txt"), zitdata);
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v != &w && v->isVisible()) v->close();
}

// "Einde wijziging paarnamen" without a change writes neither file: not Spelers.txt (as the
// club has it: its heading, a byte-order mark before it, the line end or empty line it ends
// with), nor Zitdata.txt. A player exchanged between two pairs is written, the heading kept
// without the mark, and the file ends as the pairs files end: the last pair, then one empty
// line; a second "Einde" after it writes nothing.
TEST(frmMain, EindeWijzigingPaarnamenZonderWijzigingSchrijftNiets) {
    const QByteArray demo = [] {
        QFile f(QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag/Spelers.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(demo.startsWith("# Demo dinsdag\r\nA01 "));
    const struct {
        const char* wat;
        QByteArray spelers;
    } gevallen[] = {
        {"zoals de demo", demo},
        {"met een lege regel aan het eind", demo + "\r\n"},
        {"met een byte-order mark voor het commentaar", "\xEF\xBB\xBF" + demo},
        {"met regeleinden LF", QByteArray(demo).replace("\r\n", "\n")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        DemoStaat t;
        const QString spelers = t.pad("Zittingen/Demo dinsdag/Spelers.txt"), zitdata = t.pad("Zittingen/Demo dinsdag/Zitdata.txt");
        ASSERT_TRUE(tlm::SchrijfAtomair(spelers, g.spelers));
        const QDateTime gisteren = QDateTime::currentDateTime().addDays(-1);
        for (const QString& pad : {spelers, zitdata}) {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(gisteren, QFileDevice::FileModificationTime));
        }
        const QByteArray zitdataVoor = t.lees("Zittingen/Demo dinsdag/Zitdata.txt");
        frmMain w(t.st);
        w.VensterInstellen();
        w.show();
        w.Form_Load();
        auto* einde = w.findChild<QPushButton*>("cmdSchemaWijz");
        ASSERT_EQ(einde->text(), "Einde wijziging paarnamen");
        for (int keer = 0; keer < 2; ++keer) {
            einde->click();
            EXPECT_EQ(g.spelers, t.lees("Zittingen/Demo dinsdag/Spelers.txt")) << keer;
            EXPECT_EQ(zitdataVoor, t.lees("Zittingen/Demo dinsdag/Zitdata.txt")) << keer;
            for (const QString& pad : {spelers, zitdata})
                EXPECT_EQ(gisteren.toSecsSinceEpoch(), QFileInfo(pad).lastModified().toSecsSinceEpoch())
                    << keer << " " << pad.toStdString();
        }
        EXPECT_FALSE(t.meldingen.teksten().join('|').contains("Fout")) << t.meldingen.teksten().join('|').toStdString();

        // The first players of A2 and A5 exchanged: written, once.
        const auto y = [&t](int rij) { return (rij - 1) * t.st.RegelHoogte + 2.0; };
        ASSERT_EQ(t.st.BordTabel(2, 1), "A2");
        ASSERT_EQ(t.st.BordTabel(5, 1), "A5");
        const int a2 = modAlgemeen::LabelNummer(t.st.BordTabel(2, 3)), a5 = modAlgemeen::LabelNummer(t.st.BordTabel(5, 3));
        w.LabelNaarBeschikbaar(a2);
        w.LabelNaarBeschikbaar(a5);
        w.LabelOpBord(a2, 45.0, y(5));
        w.LabelOpBord(a5, 45.0, y(2));
        einde->click();
        const QByteArray na = t.lees("Zittingen/Demo dinsdag/Spelers.txt");
        EXPECT_TRUE(na.startsWith("# Demo dinsdag\r\nA01 100001 - 100002\r\nA02 100009 - 100004\r\n")) << na.toStdString();
        EXPECT_TRUE(na.contains("\r\nA05 100003 - 100010\r\n")) << na.toStdString();
        EXPECT_TRUE(na.endsWith("\r\nB06 100027 - 100028\r\n\r\n")) << na.toStdString();
        einde->click();
        EXPECT_EQ(na, t.lees("Zittingen/Demo dinsdag/Spelers.txt"));
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != &w && v->isVisible()) v->close();
    }
}

// "Maak afmeldlijsten" opens a window that fits the screen with its frame, from its first
// show on (at 1366 x 768; run with TLM_TOETS_SCHERM=echt on Xvfb with a window manager to see
// it with real frames).
TEST(frmMain, MaakAfmeldlijstenPastOpHetScherm) {
    DemoStaat t(QStringLiteral("Demo indeling"));
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    tlm::toets::WachtOpVensterbeheer();
    auto* knop = w.findChild<QPushButton*>("cmdHVafmDataSave");
    ASSERT_NE(knop, nullptr);
    if (knop->isHidden()) {
        // Ctrl+Shift and a click on the frame "Verwerken van de spelers" show it.
        QWidget* frame = knop->parentWidget();
        QMouseEvent druk(QEvent::MouseButtonPress, QPointF(3, 3), frame->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                         Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(frame, &druk);
    }
    ASSERT_TRUE(knop->isVisible());
    knop->click();
    QWidget* lijsten = nullptr;
    for (QWidget* v : QApplication::topLevelWidgets())
        if (v->isVisible() && v->windowTitle() == "Maken van Afmeldlijsten") lijsten = v;
    ASSERT_NE(lijsten, nullptr);
    tlm::toets::WachtOpVensterbeheer();
    EXPECT_EQ(tlm::toets::PastOpHetScherm(&w), QString());
    EXPECT_EQ(tlm::toets::PastOpHetScherm(lijsten), QString());
    lijsten->close();
}

TEST(frmMain, DemoRankingEnEerdereRonde) {
    DemoStaat t;
    t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});  // no contracts yet: the lines may change
    t.schrijf("Mappen.ini", tlm::LeesRegels(t.pad("Mappen.ini")).value() +
                                QStringList{"RANKMAP=" + t.pad("Rankings"), "RANKAAN=1"});
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_TRUE(w.findChild<QPushButton*>("cmdRanking")->isVisible());
    w.kiesRankingSessie = []() { return std::pair<QString, int>{"Winter 2026", 2}; };
    w.cmdRanking_Click();
    // 14 pairs in 2 lines: A 8, B 6; players with too few scores were reported first.
    int a = 0, b = 0;
    for (int r = 1; r <= t.st.BordTabel.N(); ++r) {
        if (t.st.BordTabel(r, 1).startsWith('A')) ++a;
        if (t.st.BordTabel(r, 1).startsWith('B')) ++b;
    }
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 6);
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("Zie het venster met de meldingen!"));
    // The report stands in a window of its own, which goes with the seating window.
    QWidget* rapport = w.findChild<QPlainTextEdit*>("Text1");
    ASSERT_NE(rapport, nullptr);
    EXPECT_TRUE(rapport->isWindow());
    EXPECT_TRUE(rapport->isVisible());

    EXPECT_EQ(t.st.FoutGezien, 0);
    EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");

    // An earlier competition round as the source.
    t.omgeving.kiesRondeZitting = [](const QStringList& ronden, const QStringList&, bool) {
        const QStringList gevonden = ronden.filter("  Demo competitie - Ronde-1");
        EXPECT_EQ(gevonden.size(), 1) << ronden.join('|').toStdString();
        return gevonden.value(0);
    };
    const auto gerankt = t.st.BordTabel.rijen;
    w.findChild<QRadioButton*>("Opt_2")->click();
    EXPECT_EQ(t.st.BordTabel.rijen, gerankt);  // choosing the source keeps the seating
    EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
    w.cmdHaalParen_Click();
    EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), "(Opgehaald uit: Demo competitie - Ronde-1)");
    EXPECT_EQ(t.meldingen.teksten().last(),
              "De paren/spelers zijn opgehaald uit: \n\n\tDemo competitie - Ronde-1");
    EXPECT_EQ(t.st.BordTabel(1, 1), "A1");
    EXPECT_TRUE(t.st.BordTabel(1, 3).startsWith("lbl"));
    EXPECT_EQ(BordAfwijkingen(t.st, *w.bord()), "");
    w.close();
    EXPECT_FALSE(rapport->isVisible());
}

// The choosers the seating window opens, each at the size it opens with and closed again by
// the user, on the small screen: the check sees each of them as it closes.
TEST(frmMain, KeuzevenstersOpHetKleineScherm) {
    DemoStaat t;
    t.schrijf("Mappen.ini", tlm::LeesRegels(t.pad("Mappen.ini")).value() +
                                QStringList{"RANKMAP=" + t.pad("Rankings"), "RANKAAN=1"});
    tlm::TestPrinterkeuze printer;
    frmMain w(t.st);
    w.printerkeuze = &printer;
    w.VensterInstellen();
    w.show();
    w.Form_Load();
    QStringList gezien;
    // The modal window that opens next is closed as soon as it shows.
    QTimer wachter;
    wachter.setInterval(10);
    QObject::connect(&wachter, &QTimer::timeout, [&gezien, &wachter] {
        QWidget* venster = QApplication::activeModalWidget();
        if (!venster) return;
        wachter.stop();
        gezien << venster->objectName();
        venster->close();
    });
    const auto sluitStraks = [&wachter] { wachter.start(); };
    sluitStraks();
    EXPECT_TRUE(w.kiesRankingSessie().first.isEmpty());
    sluitStraks();
    KiesRankAfmeldlijst(t.st, &w);
    sluitStraks();
    EXPECT_TRUE(diaKiesRoZi::Kies({"Demo competitie - Ronde-1", "Demo competitie - Ronde-2"}, {"Demo indeling"}, true, &w)
                    .isEmpty());
    sluitStraks();
    EXPECT_FALSE(frmNBBCompDeeln::Toon(t.st, &w));
    t.st.PlintoMap = t.pad("Plinto");
    t.schrijf("Plinto/Voorjaar_Ronde2/Rustta-A.txt",
              {"\"A\",1,4", "\"1\",\"100001-100002 Jan Jansen - Piet Pietersen\",\"1\",\"1\""});
    sluitStraks();
    w.cmdToonRusttafels_Click();
    EXPECT_EQ(gezien, QStringList({"diaKiesSessie", "diaRankAfm", "diaKiesRoZi", "frmNBBCompDeeln", "frmToonRusttafels"}));
}

TEST(frmMain, GroepenlijstWijzigenEnAkkoord) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    auto* lijst = w.findChild<QListWidget*>("lstB");
    ASSERT_EQ(lijst->count(), t.st.lstB.size());
    ASSERT_GE(lijst->count(), 2);
    EXPECT_FALSE(lijst->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>("LBakkoord")->isEnabled());
    const size_t labels = t.st.lblN.size();
    w.findChild<QPushButton*>("cmdVolgorde")->click();  // "Wijzigen", the warning answered OK
    EXPECT_EQ(t.meldingen.teksten().last(), "Als u verder gaat worden alle namen verwijderd en opnieuw opgehaald!");
    EXPECT_TRUE(lijst->isEnabled());
    EXPECT_FALSE(w.findChild<QWidget*>("fraParenOphalen")->isEnabled());
    EXPECT_EQ(t.st.BordTabel.N(), 0);
    // Only the first group stays chosen.
    for (int i = 1; i < lijst->count(); ++i) lijst->item(i)->setCheckState(Qt::Unchecked);
    w.findChild<QPushButton*>("LBakkoord")->click();
    EXPECT_FALSE(lijst->isEnabled());
    EXPECT_TRUE(w.findChild<QWidget*>("fraParenOphalen")->isEnabled());
    EXPECT_TRUE(t.st.GroepenKeuze.startsWith("00-1-"));
    EXPECT_TRUE(t.st.GroepenKeuze.contains("01-0-"));
    EXPECT_LT(t.st.lblN.size(), labels);
}

TEST(frmMain, VastPaarViaHetPopMenu) {
    DemoStaat t;
    t.schrijf("Mappen.ini", tlm::LeesRegels(t.pad("Mappen.ini")).value() + QStringList{"NEWPAGR=1"});
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_GT(t.st.BordTabel.N(), 2);
    const bool eerst = std::find(t.st.VastePaarRegels.begin(), t.st.VastePaarRegels.end(), 1) != t.st.VastePaarRegels.end();
    t.st.GekozenRegel = 1;
    modHoofdvenster::VoerUit(t.st, modHoofdvenster::PopActie::VastPaar, 1);
    const bool daarna = std::find(t.st.VastePaarRegels.begin(), t.st.VastePaarRegels.end(), 1) != t.st.VastePaarRegels.end();
    EXPECT_NE(eerst, daarna);
}

TEST(frmMain, ZittingKeuze) {
    // Loose session and competition session: the chooser holds the active session only,
    // disabled; choosing it (the start does) hides it and its caption and shows the heading
    // and the default pair source.
    struct Geval {
        QStringList extra;
        const char* item;
        const char* kop;
    } gevallen[] = {
        {{}, "Demo dinsdag", "Indelen van losse Zitting: Demo dinsdag"},
        {{"Compet=1", "ActCom=Demo_najaar", "ActCRo=2", "ActCZi=1"}, "Demo_najaar",
         "Indelen van Competitie: Demo_najaar  Zitting-1 (Ronde-2)"},
    };
    for (const Geval& g : gevallen) {
        DemoStaat t;
        QStringList mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value();
        if (!g.extra.isEmpty()) mappen.removeAll("Compet=0");
        t.schrijf("Mappen.ini", mappen + g.extra + QStringList{"STAOPH=0"});
        frmMain w(t.st);
        w.show();
        auto* keuze = w.findChild<QComboBox*>("cmbZittingen");
        auto* kop = w.findChild<QLabel*>("lblKop");
        ASSERT_NE(keuze, nullptr);
        EXPECT_TRUE(keuze->isVisible());
        EXPECT_FALSE(kop->isVisible());
        w.Form_Load();
        ASSERT_EQ(keuze->count(), 1) << g.item;
        EXPECT_EQ(keuze->itemText(0), g.item);
        EXPECT_FALSE(keuze->isEnabled());
        EXPECT_FALSE(keuze->isVisible());
        EXPECT_FALSE(w.findChild<QLabel*>("Label7")->isVisible());
        EXPECT_TRUE(kop->isVisible());
        EXPECT_EQ(kop->text(), g.kop);
        EXPECT_TRUE(w.findChild<QRadioButton*>("Opt_0")->isChecked());
        EXPECT_TRUE(w.findChild<QWidget*>("fraParenOphalen")->isEnabled());
        EXPECT_GT(t.st.BordTabel.N(), 0) << g.item;  // the start fetched the pairs after the choice
        // Loading the window again chooses the same session again; the list keeps one entry.
        w.Form_Load();
        EXPECT_EQ(keuze->count(), 1);
        EXPECT_EQ(kop->text(), g.kop);
    }
}

TEST(frmMain, ZittingKeuzeLeeg) {
    // No active session named: the chooser stays empty and says so; it stands in the top
    // right corner, its caption left of it.
    DemoStaat t;
    QStringList mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value();
    mappen.replaceInStrings("ACTZit=Demo dinsdag", "ACTZit=");
    t.schrijf("Mappen.ini", mappen);
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    EXPECT_TRUE(t.meldingen.teksten().contains("cmbZittingen is leeg"));
    auto* keuze = w.findChild<QComboBox*>("cmbZittingen");
    auto* kop7 = w.findChild<QLabel*>("Label7");
    EXPECT_EQ(keuze->count(), 0);
    EXPECT_TRUE(keuze->isVisible());
    EXPECT_EQ(kop7->text(), "Actuele zitting:");
    // (on the window's surface: its page, where the window scrolls on a small screen)
    EXPECT_NEAR(keuze->geometry().right() + 1, tlm::Werkvlak(&w)->width() - VensterPx(120), 1);
    EXPECT_NEAR(kop7->geometry().right() + 1, keuze->x() - VensterPx(100), 1);
    EXPECT_FALSE(w.findChild<QLabel*>("lblKop")->isVisible());
}

// "Demo indeling" with the demo's ranking sessions in use (and `extra` keys of Mappen.ini).
struct RankingDemo : DemoStaat {
    explicit RankingDemo(const QStringList& extra = {}) : DemoStaat(QStringLiteral("Demo indeling")) {
        schrijf("Mappen.ini", tlm::LeesRegels(pad("Mappen.ini")).value() +
                                  QStringList{"RANKMAP=" + pad("Rankings"), "RANKAAN=1"} + extra);
    }
    // The window as the program shows it, its lines made by "Indelen naar Ranking" ("Winter
    // 2026", 2 lines).
    static void NaarRanking(frmMain& w) {
        w.VensterInstellen();
        w.show();
        w.Form_Load();
        w.kiesRankingSessie = []() { return std::pair<QString, int>{"Winter 2026", 2}; };
        w.cmdRanking_Click();
    }
};

// The report of "Indelen naar Ranking" ("Meldingen") lies wholly on the small screen with its
// frame (a title bar of at least 30 pixels and borders of 4, whatever the platform reports).
TEST(frmMain, RankingMeldingenPastOpHetScherm) {
    RankingDemo t;
    frmMain w(t.st);
    RankingDemo::NaarRanking(w);
    auto* rapport = w.findChild<QPlainTextEdit*>("Text1");
    ASSERT_NE(rapport, nullptr);
    ASSERT_TRUE(rapport->isVisible());
    tlm::toets::WachtOpVensterbeheer();
    const QRect ruimte = rapport->screen()->availableGeometry();
    ASSERT_LE(ruimte.height(), tlm::toets::KleinScherm.height());
    const QRect g = rapport->geometry(), f = rapport->frameGeometry();
    const QRect kader = g.marginsAdded(QMargins(std::max(g.left() - f.left(), 4), std::max(g.top() - f.top(), 30),
                                                std::max(f.right() - g.right(), 4), std::max(f.bottom() - g.bottom(), 4)));
    EXPECT_TRUE(ruimte.contains(kader)) << kader.x() << "," << kader.y() << " " << kader.width() << "x" << kader.height();
    EXPECT_GE(rapport->height(), 300);  // the messages keep their room
    EXPECT_FALSE(rapport->toPlainText().isEmpty());
    rapport->close();
}

// A picture of the window on the demo club, for a look by eye:
//   SEATORA_SCHERMAFDRUK=/tmp/bord.png seatora_ui_test --gtest_filter=*Schermafdruk*
TEST(frmMain, Schermafdruk) {
    const QString doel = qEnvironmentVariable("SEATORA_SCHERMAFDRUK");
    if (doel.isEmpty()) GTEST_SKIP() << "SEATORA_SCHERMAFDRUK not set";
    RankingDemo t({"NEWPAGR=1"});
    frmMain w(t.st);
    // Lines by ranking, a player parked in an auxiliary place, and a name search.
    RankingDemo::NaarRanking(w);
    const int n = modAlgemeen::LabelNummer(t.st.BordTabel(3, 5));
    w.LabelOpBord(n, 110.0, 5.0);
    w.findChild<QLineEdit*>("Text2")->setText("d");
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(doel));
}

}  // namespace


TEST(frmMain, PrintHintsEnToelichting) {
    DemoStaat t;
    frmMain w(t.st);
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = t.pad("pdf");
    QDir().mkpath(printer.pdfMap);
    w.printerkeuze = &printer;
    w.show();
    w.Form_Load();
    ASSERT_GT(t.st.BordTabel.N(), 10);
    // Cancel prints nothing; then the board goes to the printer.
    printer.annuleren = true;
    EXPECT_FALSE(w.cmdPrintPR_Click());
    EXPECT_EQ(1, t.st.FoutVlag);
    EXPECT_TRUE(printer.bestanden.isEmpty());
    printer.annuleren = false;
    EXPECT_TRUE(w.cmdPrintPR_Click());
    ASSERT_EQ(1, printer.bestanden.size());
    EXPECT_GT(QFileInfo(printer.bestanden[0]).size(), 1000);
    if (!qEnvironmentVariableIsEmpty("SEATORA_AFDRUK"))
        QFile::copy(printer.bestanden[0], qEnvironmentVariable("SEATORA_AFDRUK") + "/bord.pdf");

    // One hints window however often it is asked for; the notes print without a dialog.
    QWidget* h = w.cmdHelp1_Click();
    EXPECT_EQ(h, w.cmdHelp1_Click());
    EXPECT_EQ("Hints", h->windowTitle());
    EXPECT_TRUE(frmHelp1::Tekst().startsWith("\t\t\tHints voor indeling van de spelers:\r\nAlgemeen\r\n"));
    EXPECT_EQ(22, frmHelp1::Tekst().count("\r\n"));
    auto* toel = dynamic_cast<frmToelichting*>(w.cmdToelichting_Click());
    ASSERT_NE(nullptr, toel);
    EXPECT_EQ(36, frmToelichting::Tekst().count("\r\n") + 1);
    const qsizetype vragen = printer.vragen.size();
    EXPECT_TRUE(toel->cmdPrintToel_Click());
    EXPECT_EQ(vragen, static_cast<qsizetype>(printer.vragen.size()));
    EXPECT_EQ(2, printer.bestanden.size());
    if (!qEnvironmentVariableIsEmpty("SEATORA_AFDRUK")) {
        w.grab().save(qEnvironmentVariable("SEATORA_AFDRUK") + "/seatora.png");
        toel->grab().save(qEnvironmentVariable("SEATORA_AFDRUK") + "/toelichting.png");
    }
    w.close();
    EXPECT_TRUE(h->isHidden());

    // An empty board has nothing to print.
    t.st.BordTabel.maak(0);
    EXPECT_FALSE(w.cmdPrintPR_Click());
    EXPECT_EQ("Er is niets te printen.", t.meldingen.teksten().last());
}

// The printed notes: the program's own text and a text with the club's and the session's long
// names, tabs and lines longer than the paper, over more than one page: every line on the
// paper, none over another.
TEST(frmToelichting, ToelichtingOpPapierZonderOverlap) {
    QString lang = frmToelichting::Tekst() + "\r\n";
    for (int i = 0; i < 70; ++i)
        lang += "\t" + tlm::toets::LangeClubnaam() + "\t" + tlm::toets::LangeZittingnaam() + " " + tlm::toets::LangePaarnaam(i) + "\r\n";
    for (const QString& tekst : {frmToelichting::Tekst(), lang}) {
        tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [&tekst](tlm::Tekenvlak& v) { TekenToelichting(v, tekst); });
        tlm::Opnamevlak v;
        tlm::TekenDocument(doc, v);
        const QStringList fouten = tlm::toets::Opmaakfouten(v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString();
        EXPECT_GE(v.aantalPaginas(), tekst == lang ? 2 : 1);
    }
}

namespace gast_test {

// The Spelers.txt of "Demo dinsdag" with its line A07 replaced by `a07`.
QByteArray DinsdagMet(const QString& a07) {
    QFile f(QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag/Spelers.txt"));
    QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    return b.replace("A07 100013 - 100014", a07.toLatin1());
}

}  // namespace gast_test

// A guest the terminal import named by his name ("A07 100013 - Gast Jansen", the pairs file
// as Talmoro writes it) is a player: the board shows him without a red box; "Einde wijziging
// paarnamen" without a change writes nothing and ends the seating; a change of another pair
// is written with the guest kept as he stands, and ends it too.
TEST(frmMain, GastBijNaamBlijftBijEindeWijzigingPaarnamen) {
    for (const QString a07 : {QStringLiteral("A07 100013 - Gast Jansen"), QStringLiteral("A07 Gast  de Wit-Bakker - Leo Peeters")}) {
        SCOPED_TRACE(a07.toStdString());
        DemoStaat t;
        const QByteArray voor = gast_test::DinsdagMet(a07);
        ASSERT_TRUE(tlm::SchrijfAtomair(t.pad("Zittingen/Demo dinsdag/Spelers.txt"), voor));
        const QByteArray zitdata = t.lees("Zittingen/Demo dinsdag/Zitdata.txt");
        for (const bool wijzig : {false, true}) {
            SCOPED_TRACE(wijzig ? "A2 en A5 gewisseld" : "geen wijziging");
            frmMain w(t.st);
            w.VensterInstellen();
            w.show();
            w.Form_Load();
            auto* einde = w.findChild<QPushButton*>("cmdSchemaWijz");
            ASSERT_EQ(einde->text(), "Einde wijziging paarnamen");
            ASSERT_EQ(t.st.BordTabel(7, 1), "A7");
            const auto [een, twee] = tlm::SplitsPaarNaam(a07.mid(4));
            if (een.startsWith("Gast")) EXPECT_EQ(t.st.BordTabel(7, 3), een);
            else EXPECT_TRUE(t.st.BordTabel(7, 3).startsWith("lbl")) << t.st.BordTabel(7, 3).toStdString();
            EXPECT_EQ(t.st.BordTabel(7, 5), twee);
            EXPECT_EQ(t.st.FoutGezien, 0);
            if (!qEnvironmentVariableIsEmpty("SEATORA_AFDRUK")) w.grab().save(qEnvironmentVariable("SEATORA_AFDRUK") + "/gast.png");
            if (wijzig) {
                const auto y = [&t](int rij) { return (rij - 1) * t.st.RegelHoogte + 2.0; };
                const int a2 = modAlgemeen::LabelNummer(t.st.BordTabel(2, 3)), a5 = modAlgemeen::LabelNummer(t.st.BordTabel(5, 3));
                w.LabelNaarBeschikbaar(a2);
                w.LabelNaarBeschikbaar(a5);
                w.LabelOpBord(a2, 45.0, y(5));
                w.LabelOpBord(a5, 45.0, y(2));
            }
            t.meldingen.getoond.clear();
            einde->click();
            EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join('|').toStdString();
            EXPECT_FALSE(w.isVisible());
            const QByteArray na = t.lees("Zittingen/Demo dinsdag/Spelers.txt");
            if (!wijzig) {
                EXPECT_EQ(na, voor);
            } else {
                EXPECT_TRUE(na.contains("\r\nA02 100009 - 100004\r\n")) << na.toStdString();
                EXPECT_TRUE(na.contains("\r\nA05 100003 - 100010\r\n")) << na.toStdString();
                // The guest as the file had him (a run of blanks in his name one blank).
                EXPECT_TRUE(na.contains("\r\n" + tlm::GewoneBlanco(a07).toLatin1() + "\r\n")) << na.toStdString();
            }
            EXPECT_EQ(t.lees("Zittingen/Demo dinsdag/Zitdata.txt"), zitdata);
            for (QWidget* v : QApplication::topLevelWidgets())
                if (v != &w && v->isVisible()) v->close();
        }
    }
}

// A competition's session with contracts: "Einde wijziging paarnamen" ends the seating,
// with nothing to write or with a pair changed (written); a whole round: "Einde ronde
// indelen" writes the round's pairs and ends it.
TEST(frmMain, EindeVanDeIndelingSluitHetVenster) {
    struct Geval {
        QStringList extra;
        const char* knop;
        const char* bestand;   // below the club
    };
    const Geval gevallen[] = {
        {{"Compet=1", "SpInde=0", "ActCom=Demo Voorjaarscompetitie", "ActCRo=1", "ActCZi=1"}, "Einde wijziging paarnamen",
         "Comps/Demo Voorjaarscompetitie/Ronde-1/Zitting-1/Spelers.txt"},
        {{"Compet=1", "SpInde=1", "ActCom=Demo Voorjaarscompetitie", "ActCRo=1", "ActCZi=1"}, "Einde ronde indelen",
         "Comps/Demo Voorjaarscompetitie/Ronde-1/RondeSpelers.txt"},
    };
    for (const Geval& g : gevallen) {
        for (const bool wijzig : {false, true}) {
            SCOPED_TRACE(std::string(g.knop) + (wijzig ? ", A2 en A5 gewisseld" : ", geen wijziging"));
            DemoStaat t;
            QStringList mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value();
            mappen.removeAll("Compet=0");
            mappen.removeAll("SpInde=0");
            t.schrijf("Mappen.ini", mappen + g.extra);
            const QByteArray voor = t.lees(g.bestand);
            frmMain w(t.st);
            w.VensterInstellen();
            w.show();
            w.Form_Load();
            auto* einde = w.findChild<QPushButton*>("cmdSchemaWijz");
            ASSERT_EQ(einde->text(), g.knop);
            ASSERT_GT(t.st.BordTabel.N(), 5);
            ASSERT_EQ(t.st.BordTabel(2, 1), "A2");
            ASSERT_EQ(t.st.BordTabel(5, 1), "A5");
            if (wijzig) {
                const auto y = [&t](int rij) { return (rij - 1) * t.st.RegelHoogte + 2.0; };
                const int a2 = modAlgemeen::LabelNummer(t.st.BordTabel(2, 3)), a5 = modAlgemeen::LabelNummer(t.st.BordTabel(5, 3));
                ASSERT_GT(a2, 0);
                ASSERT_GT(a5, 0);
                w.LabelNaarBeschikbaar(a2);
                w.LabelNaarBeschikbaar(a5);
                w.LabelOpBord(a2, 45.0, y(5));
                w.LabelOpBord(a5, 45.0, y(2));
            }
            t.meldingen.getoond.clear();
            t.meldingen.alsEnter = false;
            t.meldingen.antwoorden = {tlm::Antwoord::Ja};
            einde->click();
            EXPECT_FALSE(w.isVisible()) << t.meldingen.teksten().join('|').toStdString();
            const QByteArray na = t.lees(g.bestand);
            if (wijzig) {
                EXPECT_TRUE(na.contains("A02 100009 - 100004")) << na.toStdString();
                EXPECT_TRUE(na.contains("A05 100003 - 100010")) << na.toStdString();
            } else if (std::string(g.knop) == "Einde wijziging paarnamen") {
                EXPECT_EQ(na, voor);
            }
            for (QWidget* v : QApplication::topLevelWidgets())
                if (v != &w && v->isVisible()) v->close();
        }
    }
}

}  // namespace frmmain_test
