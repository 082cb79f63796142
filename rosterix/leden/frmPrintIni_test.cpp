#include "frmPrintIni.h"

#include "Opmaakkeuring.h"
#include "Printen.h"
#include "TestOmgeving.h"
#include "UiTestHulp.h"
#include "Voorbeeldvenster.h"
#include "frmLedenAdmin.h"
#include "modLedenlijst.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace frmprintini_test {

using namespace rosterix;

namespace {

// Sets the mark of each item whose text equals `tekst` exactly. A text that is not in the list
// changes nothing, so a typing error shows only later, at cmdPrinten_Click.
void Vink(QListWidget* l, const QString& tekst, bool aan = true) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == tekst) l->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
}
// One title for each of columns 4 to 18, fifteen in all, so lstKeus gets items 0 to 14 in this
// order.
QStringList Titels() {
    return {"Voornaam", "Tusv", "Achternaam", "Telef", "Email", "Adres", "Postc", "Plaats",
            "Land",     "MV",   "Div1",       "Div2",  "Status", "Subgr", ""};
}
// No key is set: the choice window and its preview work without one. The subgroup is empty by
// default, which the window offers as "GEEN".
Rij PrintIniLid(const QString& groep, const QString& achter, const QString& sub = {}) {
    Rij r;
    r[kGroep] = groep;
    r[kVoornaam] = QStringLiteral("Jan");
    r[kAchternaam] = achter;
    r[kNBBgr] = sub;
    return r;
}

// A choice window on a member table of its own. The lambda reads `groep` at each call, so a test
// can change the group after the window is built. `f` is declared last and so destroyed first,
// before the state and the printer it holds references to.
struct Keuze {
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    QString groep = QStringLiteral("Gr01-Leden");
    std::unique_ptr<frmPrintIni> f;
    explicit Keuze(std::vector<Rij> rijen) {
        // The table must be filled before the window is made, since the window builds its subgroup
        // list from it on opening.
        t.st.SpelerTabel = std::move(rijen);
        t.st.AppExeNaam = QStringLiteral("Talmoro");
        printer.pdfMap = t.pad("pdf");
        QDir().mkpath(printer.pdfMap);
        f = std::make_unique<frmPrintIni>(t.st, [this] { return groep; }, Titels(), printer);
    }
};

}  // namespace

TEST(frmPrintIni, DemoclubLijstVoorbeeldEnPrinten) {
    TestStaat t;
    // The register works on a copy, so nothing done here can change the demo club itself.
    uitest::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    frmLedenAdmin a(t.st);
    ASSERT_TRUE(a.Laden(t.map.path()));
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = t.pad("pdf");
    QDir().mkpath(printer.pdfMap);
    // frmPrintIni takes its printer choice by reference when it is made, so this comes before
    // cmdPrint_Click.
    a.printerkeuze = &printer;
    a.show();
    frmPrintIni* f = a.cmdPrint_Click();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lblGroep->text(), QStringLiteral("Gr01-Dinsdag"));
    ASSERT_EQ(f->lstKeus->count(), 15);
    EXPECT_EQ(f->lstKeus->item(0)->text(), QStringLiteral("Voornaam"));
    // The default choice ends at item 7; looking at both sides of that edge catches a shift by
    // one.
    EXPECT_EQ(f->lstKeus->item(7)->checkState(), Qt::Checked);
    EXPECT_EQ(f->lstKeus->item(8)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->cmbSchaal->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(f->lblLeeg->isHidden());
    EXPECT_TRUE(f->cmdPrinten->isEnabled());
    // Demo group 1 has no subgroups: one entry "GEEN", to be ticked first.
    ASSERT_EQ(f->lstNBBgr->count(), 1);
    EXPECT_EQ(f->lstNBBgr->item(0)->text(), QStringLiteral("GEEN"));
    EXPECT_EQ(f->cmdPrinten_Click(), nullptr);
    EXPECT_EQ(t.env.meldingen.teksten().last(), QStringLiteral("U moet nog een subgroep kiezen."));
    Vink(f->lstNBBgr, QStringLiteral("GEEN"));
    uitest::Bewaar(*f, "ledenlijst-keuze.png");

    tlm::Voorbeeldvenster* v = f->cmdPrinten_Click();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Toon/print ...."));
    EXPECT_EQ(v->aantalPaginas(), 1);
    EXPECT_EQ(f->lblFormaat->text(), QStringLiteral("Printformaat: A4-staand"));
    EXPECT_EQ(v->cmdPrint->text(), QStringLiteral("Printen"));
    EXPECT_EQ(v->cmdEinde->text(), QStringLiteral("Terug"));
    ASSERT_EQ(f->document()->tabel().PrintDim.size(), 17u);   // Gr01- with its partner dummy
    // Row 0, third ticked column: Voornaam is 0, Tusv 1, Achternaam 2.
    EXPECT_EQ(f->document()->tabel().PrintDim[0][2], QStringLiteral("Bakker"));
    v->resize(900, 740);
    uitest::Bewaar(*v, "ledenlijst-voorbeeld.png");

    // A cancelled printer dialog must leave no file; after that the same button gives exactly one.
    printer.annuleren = true;
    v->cmdPrint->click();
    EXPECT_TRUE(printer.bestanden.isEmpty());
    printer.annuleren = false;
    v->cmdPrint->click();
    ASSERT_EQ(printer.bestanden.size(), 1);
    EXPECT_GT(QFileInfo(printer.bestanden[0]).size(), 1000);
}

// Without a printer the member list still goes out: the preview's print says there is no
// printer and points at the PDF way; "PDF maken ..." beside it writes every page where the
// user chose and names that file.
TEST(frmPrintIni, ZonderPrinterEenPdf) {
    TestStaat t;
    t.st.SpelerTabel = {PrintIniLid("Gr01-Leden", "Vos"), PrintIniLid("Gr01-Leden", "Bakker")};
    t.st.AppExeNaam = QStringLiteral("Talmoro");
    tlm::SchermPrinterkeuze geenPrinter(nullptr, &t.env.meldingen);
    // The answer is fixed here, so the result does not depend on the printers of the machine that
    // runs the test.
    geenPrinter.printerAanwezig = [] { return false; };
    frmPrintIni f(t.st, [] { return QStringLiteral("Gr01-Leden"); }, Titels(), geenPrinter);
    tlm::Voorbeeldvenster* v = f.cmdPrinten_Click();
    ASSERT_NE(v, nullptr) << t.env.meldingen.teksten().join(u'|').toStdString();
    ASSERT_NE(f.cmdPDF, nullptr);
    EXPECT_TRUE(f.cmdPDF->isVisible());
    EXPECT_EQ(f.cmdPDF->text(), QStringLiteral("PDF maken ..."));
    // Messages from opening the preview are dropped, so the count of one below belongs to the
    // print click alone.
    t.env.meldingen.getoond.clear();
    v->cmdPrint->click();
    ASSERT_EQ(t.env.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.env.meldingen.teksten()[0].contains(QStringLiteral("geen printer")));
    EXPECT_TRUE(t.env.meldingen.teksten()[0].contains(QStringLiteral("PDF-bestand")));
    const QString pad = t.pad("uit/ledenlijst.pdf");
    // The answer for the file dialog has to be ready before the click that asks for it.
    t.env.meldingen.gekozenBestanden = {pad};
    f.cmdPDF->click();
    QFile pdf(pad);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(t.env.meldingen.teksten().back(), QStringLiteral("Het PDF-bestand is klaar:\r\n") + QDir::toNativeSeparators(pad));
    v->close();
}

TEST(frmPrintIni, GeenKolomOfLegeGroep) {
    Keuze k({PrintIniLid("Gr01-", "Vos")});
    k.f->cmdSelNiets->click();
    EXPECT_FALSE(k.f->cmdPrinten->isEnabled());
    // The method refuses by itself too, not only through the disabled button.
    EXPECT_EQ(k.f->cmdPrinten_Click(), nullptr);
    EXPECT_EQ(k.t.env.meldingen.teksten().last(), QStringLiteral("U moet minimaal de rubriek 'Achternaam' selecteren."));
    k.f->cmdSelAlles->click();
    EXPECT_TRUE(k.f->cmdPrinten->isEnabled());
    EXPECT_EQ(k.f->lstKeus->item(14)->checkState(), Qt::Checked);

    // The one member sits in Gr02- while the choice stays Gr01-Leden, so the group shown is empty.
    Keuze leeg({PrintIniLid("Gr02-", "Vos")});
    EXPECT_FALSE(leeg.f->lblLeeg->isHidden());
    EXPECT_FALSE(leeg.f->cmdPrinten->isEnabled());
}

TEST(frmPrintIni, SubgroepenEnBladwisseling) {
    std::vector<Rij> rijen;
    // Padded to two digits: Naam00 to Naam59. Their subgroup is a small "a" while the window lists
    // "A"; the tick must still find all 60 and leave out the one member of "B".
    for (int i = 0; i < 60; ++i) rijen.push_back(PrintIniLid("Gr01-", QStringLiteral("Naam%1").arg(i, 2, 10, QChar('0')), "a"));
    rijen.push_back(PrintIniLid("Gr01-", "Anders", "B"));
    Keuze k(std::move(rijen));
    ASSERT_EQ(k.f->lstNBBgr->count(), 2);
    Vink(k.f->lstNBBgr, QStringLiteral("A"));
    tlm::Voorbeeldvenster* v = k.f->cmdPrinten_Click();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(k.f->document()->tabel().PrintDim.size(), 60u);
    EXPECT_EQ(v->aantalPaginas(), 2);
    v->toonPagina(2);
    EXPECT_EQ(v->cmdPrint->text(), QStringLiteral("Print blad 2"));
    // Only the page shown is printed.
    v->cmdPrint->click();
    ASSERT_EQ(k.printer.bestanden.size(), 1);
    EXPECT_TRUE(k.t.env.meldingen.getoond.empty());
}

TEST(frmPrintIni, DertigEenPaginasWaarschuwtEenmaal) {
    // At 55 rows a page, 31 * 55 = 1705 rows make 31 pages, one over the limit.
    std::vector<Rij> rijen(31 * 55, PrintIniLid("Gr01-", "Vos"));
    Keuze k(std::move(rijen));
    Vink(k.f->lstNBBgr, QStringLiteral("GEEN"));
    tlm::Voorbeeldvenster* v = k.f->cmdPrinten_Click();
    ASSERT_NE(v, nullptr);
    // Comparing the whole list proves that the warning came once and that nothing else was said.
    EXPECT_EQ(k.t.env.meldingen.teksten(),
              QStringList{QStringLiteral("\nEr worden niet meer dan 30 pagina's tegelijk geprint!\n")});
    EXPECT_EQ(v->getoondePaginas(), 30);
}

TEST(frmPrintIni, TeBreedVoorLiggendA4) {
    Rij r = PrintIniLid("Gr01-", "Vos");
    // Adres is item 5 and so ticked by default; 120 wide letters are too much even for landscape.
    r[kAdres] = QString(120, u'W');
    Keuze k({r});
    Vink(k.f->lstNBBgr, QStringLiteral("GEEN"));
    // Too wide is a warning, not a refusal: the preview still opens.
    ASSERT_NE(k.f->cmdPrinten_Click(), nullptr);
    EXPECT_EQ(k.t.env.meldingen.teksten(),
              QStringList{QStringLiteral("De printbreedte is groter dan het liggende A4.\nRechts ontbreken dus kolommen!")});
    EXPECT_EQ(k.f->lblFormaat->text(), QStringLiteral("Printformaat: A4-liggend"));
}

// The page "Printen" sends, with a club's longest names and a long group and subgroups, in
// every column the window offers: within the paper, the columns that do not fit left out.
TEST(frmPrintIni, BladMetLangeNamen) {
    std::vector<Rij> rijen;
    for (const auto& d : tlm::toets::LangeSpelers()) {
        // The subgroup is built from the surname, so different surnames give different, long
        // entries in lstNBBgr.
        Rij r = PrintIniLid("Gr01-", d.achternaam, QStringLiteral("DINSDAGAVOND-") + d.achternaam.toUpper());
        r[kVoornaam] = d.voornaam;
        r[kAdres] = QStringLiteral("Burgemeester van Oldenbarneveltstraat 123-bis");
        rijen.push_back(r);
    }
    Keuze k(rijen);
    k.groep = QStringLiteral("Gr01-") + tlm::toets::LangeClubnaam();
    // The window was built while the group was still Gr01-Leden, so it is filled again after the
    // change.
    k.f->VulSubgroepen();
    for (int i = 0; i < k.f->lstKeus->count(); ++i) k.f->lstKeus->item(i)->setCheckState(Qt::Checked);
    for (int i = 0; i < k.f->lstNBBgr->count(); ++i) k.f->lstNBBgr->item(i)->setCheckState(Qt::Checked);
    ASSERT_NE(k.f->cmdPrinten_Click(), nullptr) << k.t.env.meldingen.teksten().join(u'|').toStdString();
    const auto blad = k.f->Blad(k.f->voorbeeld()->pagina());
    ASSERT_NE(blad, nullptr);
    tlm::Opnamevlak v;
    // The page is drawn on a surface that records its texts, so it can be searched without a
    // printer.
    tlm::TekenDocument(*blad, v);
    // The long name must be found first: a page without texts would have no layout errors to
    // report and would pass the check below.
    ASSERT_NE(v.zoekTekstMet(QStringLiteral("Oldenbarnevelt-Schimmelpenninck")), nullptr) << tlm::toets::Teksten(v).toStdString();
    // First name, infix and surname each in a column of their own.
    const tlm::toets::Naamkeuring velden{.spelers = tlm::toets::NaamVelden(tlm::toets::LangeSpelers(), true)};
    const QString fouten = tlm::toets::Opmaakfouten(v, velden).join(u'\n');
    EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString();
    k.f->voorbeeld()->close();
}

}  // namespace frmprintini_test
