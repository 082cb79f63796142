#include "modControleNBB.h"

#include "Document.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"

#include <limits>

#include <gtest/gtest.h>

namespace modcontrolenbb_test {

using namespace rosterix;
using modControleNBB::ControleRegel;

namespace {
// An import item: first, prefix, surname, four address fields, phone, email, gender, number.
QString CtlItem(const QString& voor, const QString& tusv, const QString& achter, const QString& mv, const QString& nr) {
    return QStringList{voor, tusv, achter, "", "", "", "", "", "", mv, nr}.join(u',');
}
}  // namespace

TEST(modControleNBB, RegelIndelingPerVolgorde) {
    struct Geval {
        QString item, label;
        bool opNaam;
        QString regel;
        bool rood;
    } gevallen[] = {
        {CtlItem("Jan", "van", "Dijk", "M", "123"), "Club", false,
         "       123  M  Club        Jan van Dijk", false},
        // no number: ten blanks, bold red
        {CtlItem("Ria", "", "Mol", "V", ""), "Club", false, "            V  Club        Ria Mol", true},
        // no gender: the rest stands one place to the left
        {CtlItem("Ria", "", "Mol", "", "7"), "Club", false, "         7    Club        Ria Mol", true},
        // a long label is cut to ten characters
        {CtlItem("A", "", "B", "M", "1"), "Ledenlijst123", false, "         1  M  Ledenlijst  A B", false},
        // "Partner van ..." keeps its words together
        {CtlItem("", "", "Partner van lid 12", "M", "5"), "X", false, "         5  M  X            Partner_van_lid_12", false},
        // by name: a sort column of one blank and the surname in 20 characters, a longer one
        // cut with the mark (the whole name follows)
        {CtlItem("Jan", "", "Dijk", "M", "123"), "Club", true,
         " Dijk                       123  M  Club        Jan Dijk", false},
        {CtlItem("Jan", "", "Abcdefghijklmnopqrstuvwxy", "M", "1"), "C", true,
         " Abcdefghijklmnopqr\u2026          1  M  C           Jan Abcdefghijklmnopqrstuvwxy", false},
        {CtlItem("Jan", "", "Abcdefghijklmnopqrs", "M", "1"), "C", true,
         " Abcdefghijklmnopqrs          1  M  C           Jan Abcdefghijklmnopqrs", false},
        // an infix with an apostrophe joins the surname
        {CtlItem("Fran\u00e7oise", "d'", "Ancona", "V", "8"), "C", false,
         "         8  V  C           Fran\u00e7oise d'Ancona", false},
    };
    for (const Geval& g : gevallen) {
        ControleRegel r;
        ASSERT_TRUE(modControleNBB::MaakRegel(g.item, g.label, g.opNaam, r)) << g.item.toStdString();
        EXPECT_EQ(g.regel, r.tekst);
        EXPECT_EQ(g.rood, r.rood) << g.item.toStdString();
    }
    ControleRegel r;
    EXPECT_FALSE(modControleNBB::MaakRegel("a,b,c", "C", false, r));
    EXPECT_EQ(22, modControleNBB::Kop(true).indexOf("NBBnr"));
    EXPECT_EQ("NBBnr      M/V    NBBgroep    Naam", modControleNBB::Kop(false));
}

TEST(modControleNBB, VolgordeOpNummerZetOntbrekendeNummersVoorop) {
    std::vector<ControleRegel> lijst;
    ASSERT_TRUE(modControleNBB::VoegBestandToe(
        lijst, {CtlItem("A", "", "Aap", "M", "1000"), CtlItem("B", "", "Beer", "V", ""), CtlItem("C", "", "Cavia", "M", "99")},
        "Een", false));
    // the same player in a second file stands beside the first
    ASSERT_TRUE(modControleNBB::VoegBestandToe(lijst, {CtlItem("C", "", "Cavia", "M", "99")}, "Twee", false));
    ASSERT_EQ(4u, lijst.size());
    EXPECT_TRUE(lijst[0].tekst.contains("Beer"));
    EXPECT_TRUE(lijst[1].tekst.contains("Een"));
    EXPECT_TRUE(lijst[2].tekst.contains("Twee"));
    EXPECT_TRUE(lijst[3].tekst.contains("Aap"));

    std::vector<ControleRegel> opNaam;
    ASSERT_TRUE(modControleNBB::VoegBestandToe(
        opNaam, {CtlItem("Z", "", "zwart", "M", "1"), CtlItem("A", "", "Bos", "M", "2"), CtlItem("A", "", "Akker", "M", "3")},
        "Een", true));
    EXPECT_TRUE(opNaam[0].tekst.startsWith(" Akker"));
    EXPECT_TRUE(opNaam[1].tekst.startsWith(" Bos"));
    EXPECT_TRUE(opNaam[2].tekst.startsWith(" zwart"));
    // a broken item stops the file; the lines before it stay
    EXPECT_FALSE(modControleNBB::VoegBestandToe(opNaam, {CtlItem("Q", "", "Q", "M", "4"), "kapot"}, "X", true));
    EXPECT_EQ(4u, opNaam.size());
}

// The list by name in the Dutch order of surnames, written by hand (Çelik before Wójcik,
// Ödegaard under O, case ignored); equal surnames by number, as the list by number has them.
TEST(modControleNBB, VolgordeOpNaamIsDeNederlandse) {
    std::vector<ControleRegel> lijst;
    ASSERT_TRUE(modControleNBB::VoegBestandToe(lijst,
                                               {CtlItem("Piotr", "", QString::fromUtf16(u"Wójcik"), "M", "5"),
                                                CtlItem("Emre", "", QString::fromUtf16(u"Çelik"), "M", "6"),
                                                CtlItem("Kari", "", QString::fromUtf16(u"Ödegaard"), "V", "7"),
                                                CtlItem("Ria", "", "Mol", "V", "10"), CtlItem("Ad", "", "Mol", "M", "9"),
                                                CtlItem("Zoë", "", "zwart", "V", "4"),
                                                CtlItem("Greet", "van der", "Berg", "V", "8")},
                                               "Een", true));
    QStringList namen;
    for (const ControleRegel& r : lijst) namen << r.tekst.left(21).trimmed() + u' ' + r.tekst.mid(21, 10).trimmed();
    QStringList verwacht;
    for (const char16_t* n : {u"Berg 8", u"Çelik 6", u"Mol 9", u"Mol 10", u"Ödegaard 7", u"Wójcik 5", u"zwart 4"}) verwacht << QString::fromUtf16(n);
    EXPECT_EQ(verwacht, namen);
}

TEST(modControleNBB, PaginasVan65RegelsMetKopEnRodeRegels) {
    std::vector<ControleRegel> lijst;
    for (int i = 1; i <= 200; ++i) lijst.push_back({QStringLiteral("regel %1").arg(i), i == 70});
    EXPECT_EQ(4, modControleNBB::AantalPaginas(200));
    EXPECT_EQ(1, modControleNBB::AantalPaginas(65));
    EXPECT_EQ(2, modControleNBB::AantalPaginas(66));
    EXPECT_EQ(1, modControleNBB::AantalPaginas(0));
    auto doc = modControleNBB::MaakDocument(lijst, false);
    tlm::Opnamevlak v;
    // pages 2 to 3: lines 66 to 195, the header above lines 66 and 131
    EXPECT_EQ(2, tlm::TekenDocument(*doc, v, 2, 3));
    const QStringList p1 = v.tekstregels(1), p2 = v.tekstregels(2);
    ASSERT_EQ(66, p1.size());
    EXPECT_EQ(modControleNBB::Kop(false), p1[0]);
    EXPECT_EQ("regel 66", p1[1]);
    EXPECT_EQ("regel 130", p1.last());
    EXPECT_EQ(modControleNBB::Kop(false), p2[0]);
    EXPECT_EQ("regel 131", p2[1]);
    EXPECT_EQ("regel 195", p2.last());
    const tlm::Tekenopdracht* eerste = v.zoekTekst("regel 66");
    ASSERT_NE(nullptr, eerste);
    EXPECT_NEAR(20.0, eerste->x, 1e-9);
    EXPECT_NEAR(15.0 + 3.8, eerste->y, 1e-9);
    EXPECT_EQ("Courier New", eerste->lettertype.naam);
    EXPECT_FALSE(eerste->lettertype.vet);
    const tlm::Tekenopdracht* rood = v.zoekTekst("regel 70");
    ASSERT_NE(nullptr, rood);
    EXPECT_TRUE(rood->lettertype.vet);
    EXPECT_EQ(QColor(255, 0, 0), rood->kleur);
    EXPECT_NEAR(13.0, v.zoekTekst(modControleNBB::Kop(false))->y, 1e-9);
}

// The check list of a club's longest names, each once with a federation number and once, with
// more first names, without one, in a long subgroup.
namespace {
std::vector<ControleRegel> LangeControlelijst(bool opNaam) {
    std::vector<ControleRegel> lijst;
    QStringList items;
    int nr = 1000001;
    for (const auto& d : tlm::toets::LangeSpelers()) {
        items << CtlItem(d.voornaam, d.tussenvoegsel, d.achternaam, "V", QString::number(nr++));
        items << CtlItem(d.voornaam + QStringLiteral(" Theodora Wilhelmina"), d.tussenvoegsel, d.achternaam, "", "");
    }
    EXPECT_TRUE(modControleNBB::VoegBestandToe(lijst, items, QStringLiteral("DINSDAGAVOND-ZUID"), opNaam));
    return lijst;
}
// The players of that list, for the check of the names drawn.
tlm::toets::Naamkeuring LangeControleNamen() {
    tlm::toets::Naamkeuring k;
    for (const auto& d : tlm::toets::LangeSpelers()) {
        k.spelers.push_back(d);
        k.spelers.push_back({d.voornaam + QStringLiteral(" Theodora Wilhelmina"), d.tussenvoegsel, d.achternaam});
        k.spelers.push_back({QString(), QString(), d.achternaam});   // the sort column of the list by name
    }
    // The sort column is a field of 20 characters of the fixed-pitch line: its surname is cut
    // with the mark whatever the line leaves beside it (the whole name follows on the line).
    k.ruimte = std::numeric_limits<double>::infinity();
    return k;
}
}  // namespace

// The printed check list with a club's longest names and subgroups, by number and by name:
// every line on the paper, the columns in place, a long name smaller or cut with a mark.
TEST(modControleNBB, OpmaakMetLangeNamen) {
    for (const bool opNaam : {false, true}) {
        const std::vector<ControleRegel> lijst = LangeControlelijst(opNaam);
        ASSERT_FALSE(lijst.empty());
        auto doc = modControleNBB::MaakDocument(lijst, opNaam);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        const QString fouten = tlm::toets::Opmaakfouten(v, LangeControleNamen()).join(u'\n');
        EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString() << "\nop naam " << opNaam;
        // The number column stays where the header puts it.
        const auto* regel = v.zoekTekstMet(QStringLiteral("1000001"));
        ASSERT_NE(regel, nullptr);
        EXPECT_NEAR(regel->x, 20.0, 1e-9);
    }
}

// The check list in its window, as the dialog paints it from the screen margins, at the
// widths the window is given: every line within the panel, a long name smaller or cut.
TEST(modControleNBB, SchermlijstMetLangeNamen) {
    const std::vector<ControleRegel> lijst = LangeControlelijst(false);
    ASSERT_FALSE(lijst.empty());
    const int n = static_cast<int>(lijst.size());
    for (const double breedte : {200.0, 150.0, 110.0}) {
        tlm::Opnamevlak v(tlm::Paginaformaat{breedte, modControleNBB::SchermHoogte(n), {}});
        modControleNBB::TekenRegels(v, lijst, false, 0, n, modControleNBB::SchermBoven, modControleNBB::SchermLinks);
        const QString fouten = tlm::toets::Opmaakfouten(v, LangeControleNamen()).join(u'\n');
        EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString() << "\nbreedte " << breedte;
        EXPECT_NE(v.zoekTekstMet(QStringLiteral("1000001")), nullptr) << tlm::toets::Teksten(v).toStdString();
    }
}

}  // namespace modcontrolenbb_test
