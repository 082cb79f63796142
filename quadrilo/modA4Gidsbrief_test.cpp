/*
 * Checks the guide cards by drawing them on a recording surface and searching what was drawn:
 * texts, frames, filled areas and lines, with their places, fonts and pen widths. Rij makes one
 * table row, Vel holds the state those rows go into, and its teken draws one sheet on a new
 * surface. The state must be filled before teken runs: the number of matches picks the drawing
 * function, and the rows give the sheet its content. The first three tests draw nothing and check
 * pens, texts and layout numbers directly.
 */
#include "Melding.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "modA4Gidsbrief.h"
#include "modZitspec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moda4gidsbrief_test {

using namespace quadrilo;
using namespace quadrilo::modA4Gidsbrief;

// A row of the guide-card table: label, name, table, direction, opponent, boards a-b.
QStringList Rij(const QString& label, const QString& naam, int tafel, const QString& ri, const QString& tegen,
                const QString& tegenNaam, int eerste, int laatste, int wed = 1, bool driehoek = false) {
    // Seventeen entries, so that the column numbers 1 to 16 serve as indexes; entry 0 is unused,
    // and columns 5 and 11 stay empty.
    QStringList r(17);
    const QString letter = label.left(1);
    r[1] = label;
    r[2] = naam;
    r[3] = "V..";
    r[4] = QString::number(wed);
    r[6] = "Tafel: " + letter + QString::number(tafel) + "   ri: " + ri + "    spellen: " + QString::number(eerste) + "-" +
           QString::number(laatste);
    r[7] = tegen;
    r[8] = tegenNaam;
    r[9] = "V..";
    // Tables borrow boards in pairs of odd and even: table 7 names table 8, and table 12 names
    // table 11.
    r[10] = letter + QString::number(tafel % 2 ? tafel + 1 : tafel - 1);
    r[12] = driehoek ? "1" : "0";
    r[13] = QString::number(eerste);
    r[14] = QString::number(laatste);
    // 'A' has code 65, so line A becomes 1 and line B 2. The label must not be empty, as its first
    // character is read here.
    r[15] = QString::number(letter.at(0).unicode() - 64);
    r[16] = "0";
    return r;
}

// One test's state with the sheet header already filled. meldingen is declared before st because
// members are built in that order and st is constructed from it.
struct Vel {
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    Vel() {
        // Row 0 is an empty filler, so the first row added by voeg gets index 1.
        st.A4BriefjesTabel.assign(1, QStringList(17));
        st.ZitKopTabel = QStringList(11);
        st.ZitKopTabel[1] = "Demo Viertallen";
        st.ZitKopTabel[2] = "10 dec 2026";
        st.ZitKopTabel[3] = "Bridgeclub De Demo";
        st.ZitKopTabel[4] = "(uit TLM-CSV)";
        st.ZitKopTabel[6] = "3";
    }
    void voeg(const QStringList& r) {
        st.A4BriefjesTabel.push_back(r);
    }
    // A two-match sheet of pair `label`: four rounds of n boards at table t.
    void tweeWedstrijden(const QString& label, int t, int n, bool driehoek = false, const QString& naam = "Anouk Bléker - Bas Zoëtelief") {
        // The rounds follow each other without gaps: with n = 8 they are boards 1-8, 9-16, 17-24
        // and 25-32. k / 2 + 1 puts the first two rounds in match 1 and the last two in match 2.
        for (int k = 0; k < 4; ++k) voeg(Rij(label, naam, t, "NZ", label.left(1) + "2", "Tegen - Paar", k * n + 1, k * n + n, k / 2 + 1, driehoek));
        // Row 0 is left out and a pair has four rows: after two pairs the table holds 9 rows, and
        // (9 - 1) / 4 gives 2 sheets. Calling this again adds a sheet, it replaces nothing.
        st.AantalA4Briefjes = static_cast<int>((st.A4BriefjesTabel.size() - 1) / 4);
    }
    std::unique_ptr<tlm::Opnamevlak> teken(int blad, const Opties& o = {}, bool papier = false) {
        auto v = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
        // The target is set before anything is drawn, because the pen widths depend on it.
        v->zetOpPapier(papier);
        // The caller sets AantalWedstrijden first. Cup sheets have it at 1 too, so they go through
        // TekenPagina1.
        if (st.AantalWedstrijden == 1) TekenPagina1(*v, st, o, blad);
        else TekenA4Blad(*v, st, o, blad);
        return v;
    }
};

// The board numbers drawn in the first column of a grid at x, top to bottom.
std::vector<int> Spellen(const tlm::Opnamevlak& v, double x) {
    // Board numbers are recognised by their look: bold 10-point Times New Roman, within 6.5 mm of
    // the grid's left edge and below y 60. A change of that font or column width in the drawing
    // makes the list come back empty.
    std::vector<std::pair<double, int>> s;
    for (const auto& t : v.vanSoort(tlm::Opdrachtsoort::Tekst))
        if (t.lettertype.naam == "Times New Roman" && t.lettertype.punten == 10 && t.lettertype.vet && t.links >= x &&
            t.rechts() <= x + 6.5 && t.y > 60)
            s.emplace_back(t.y, t.tekst.toInt());
    // Sorted by y, so the result follows the rows on the sheet and not the order of drawing.
    std::sort(s.begin(), s.end());
    std::vector<int> uit;
    for (const auto& p : s) uit.push_back(p.second);
    return uit;
}

// Both ends are included; the list is empty when tot is below van.
std::vector<int> Reeks(int van, int tot) {
    std::vector<int> r;
    for (int i = van; i <= tot; ++i) r.push_back(i);
    return r;
}

TEST(modA4Gidsbrief, PennenPerDoel) {
    struct Geval {
        bool papier;
        int dpi;
        bool een;
        PenPixels verwacht;
    };
    // 599 and 600 dpi lie on either side of the bound for the heavier pens. The 1200 dpi case
    // without paper shows that the preview ignores the resolution.
    for (const Geval& g : {Geval{false, 96, false, {1, 2, 1}}, Geval{false, 1200, true, {1, 2, 1}},
                           Geval{true, 600, false, {2, 7, 4}}, Geval{true, 599, false, {1, 4, 2}},
                           Geval{true, 600, true, {2, 5, 4}}, Geval{true, 300, true, {1, 4, 2}}}) {
        const PenPixels p = Pennen(g.papier, g.dpi, g.een);
        EXPECT_EQ(p.normaal, g.verwacht.normaal) << g.dpi;
        EXPECT_EQ(p.dik, g.verwacht.dik) << g.dpi;
        EXPECT_EQ(p.middel, g.verwacht.middel) << g.dpi;
    }
}

TEST(modA4Gidsbrief, KwetsbaarheidEnTeksten) {
    EXPECT_EQ(KwbT1(1), "n");
    EXPECT_EQ(KwbT2(1), "niem");
    EXPECT_EQ(KwbT1(16), "w");
    EXPECT_EQ(KwbT2(16), "o-w");
    // Dealer and vulnerability repeat after 16 boards, so board 17 is the same as board 1, while
    // board 16 itself must not come out as board 0.
    EXPECT_EQ(KwbT1(17), "n");
    EXPECT_EQ(KwbT2(17), "niem");
    EXPECT_EQ(KwbT2(7), "allen");
    EXPECT_EQ(KwbT1(0), "");
    EXPECT_EQ(KwbT2(0), "");
    // Over the limit of 10, the first 10 - 4 = 6 characters are kept and followed by three dots.
    EXPECT_EQ(Teamoms_Inkorten("Klaverjager"), " (Klaver...)");   // 11 characters
    EXPECT_EQ(Teamoms_Inkorten("Noordster"), " (Noordster)");
    for (const auto& [item, n] : std::vector<std::pair<QString, int>>{
             {"6 spellen", 6}, {"7 spellen", 7}, {"9 t/m 10 spellen", 10}, {"13 t/m 14 spellen", 14}, {"30 t/m 32 spellen", 32}})
        EXPECT_EQ(BordenUitWPItem(item), n) << item.toStdString();
    const auto dh = DHSpelTabel(8);
    // Position 1 with 8 boards a round plays blocks 1, 2, 6 and 5: the third round starts at 5 x 8
    // + 1 = 41, the fourth at 4 x 8 + 1 = 33. Entry 0 is unused. The extra parentheses keep the
    // commas of the array from splitting the macro's arguments.
    EXPECT_EQ((std::array<int, 5>{0, 1, 9, 41, 33}), dh[1]);
    EXPECT_EQ((std::array<int, 5>{0, 17, 25, 1, 9}), dh[4]);
}

TEST(modA4Gidsbrief, IndelingVanEenWedstrijd) {
    struct Geval {
        int spellen, rondes;
        bool twee;
        int regels;
    };
    // Up to 16 boards in all stay in one column; 17 is the first total that takes two. In two
    // columns the expected rows are a quarter of the total, rounded up, with 6 as the least: 28
    // boards give 7, 32 give 8, while 18 and 20 still give 6.
    for (const Geval& g : {Geval{6, 2, false, 6}, Geval{7, 2, false, 7}, Geval{8, 2, false, 8}, Geval{9, 2, true, 6},
                           Geval{12, 2, true, 6}, Geval{14, 2, true, 7}, Geval{16, 2, true, 8}, Geval{20, 1, true, 6},
                           Geval{17, 1, true, 6}, Geval{4, 1, false, 6}}) {
        bool twee = false;
        int regels = 0;
        IndelingEenWedstrijd(g.spellen, g.spellen * g.rondes, twee, regels);
        EXPECT_EQ(twee, g.twee) << g.spellen << "x" << g.rondes;
        EXPECT_EQ(regels, g.regels) << g.spellen << "x" << g.rondes;
    }
}

TEST(modA4Gidsbrief, TweeWedstrijdenBlad) {
    Vel vel;
    vel.st.AantalWedstrijden = 2;
    vel.tweeWedstrijden("A1", 7, 8);
    vel.tweeWedstrijden("A4", 12, 8);
    const Blad b = BepaalBlad2(vel.st, 1);
    EXPECT_EQ(b.AantalRegels, 8);
    // Two rounds of 8 rows share a height of 71 mm: 71 / 16 = 4.4375. The second round therefore
    // starts 35.5 mm below the first, which begins at y 69.
    EXPECT_DOUBLE_EQ(b.RegelHoogte, 4.4375);
    EXPECT_DOUBLE_EQ(b.VakXY[2][1], 69 + 8 * 4.4375);
    EXPECT_DOUBLE_EQ(b.VakXY[3][0], 158);
    auto v = vel.teken(1);
    // The blocks of both cards: frames of 122 x 138 from y 60 at x 17 and 158, pens 1, 2, 1.
    int blokken = 0;
    for (const auto& r : v->vanSoort(tlm::Opdrachtsoort::Rechthoek))
        if (r.breedte == 122 && r.hoogte == 138 && r.y == 60 && (r.x == 17 || r.x == 158)) {
            ++blokken;
            // The preview's thick pen of 2 pixels, turned into millimetres at 96 dpi.
            EXPECT_NEAR(r.lijndikte, 2 * 25.4 / 96, 1e-9);
        }
    EXPECT_EQ(blokken, 2);
    EXPECT_NE(v->zoekTekst("Ronde: 1"), nullptr);
    EXPECT_NE(v->zoekTekst("Ronde: 4"), nullptr);
    EXPECT_NE(v->zoekTekst("Leentafel: A8"), nullptr);       // table 7
    EXPECT_EQ(Spellen(*v, 17), Reeks(1, 16));
    EXPECT_EQ(Spellen(*v, 158), Reeks(17, 32));
    // The table follows the boards of one match, 2 x 8 = 16, and not the 32 of the whole session.
    EXPECT_NE(v->zoekTekst("Wedstrijdpunten voor 15 t/m 17 spellen"), nullptr);
    EXPECT_NE(v->zoekTekst("4000-meer"), nullptr);
    EXPECT_NE(v->zoekTekst("Demo Viertallen  Zitting:3"), nullptr);
    // Sheet 2 is pair A4 (rows 5 to 8); table 12 borrows table 11.
    auto v2 = vel.teken(2);
    EXPECT_NE(v2->zoekTekst("Lijn A   Paar: A4"), nullptr);
    EXPECT_NE(v2->zoekTekst("Leentafel: A11"), nullptr);
    // On a 600 dpi printer the frame is 7 pixels; at 599 dpi 4.
    Opties o;
    o.PrinterDpi = 600;
    auto p = vel.teken(1, o, true);
    // Relies on the thick frame being the first rectangle drawn. 7 pixels at 600 dpi are about 0.3
    // mm.
    EXPECT_NEAR(p->vanSoort(tlm::Opdrachtsoort::Rechthoek)[0].lijndikte, 7 * 25.4 / 600, 1e-9);
    o.PrinterDpi = 599;
    p = vel.teken(1, o, true);
    EXPECT_NEAR(p->vanSoort(tlm::Opdrachtsoort::Rechthoek)[0].lijndikte, 4 * 25.4 / 599, 1e-9);
}

TEST(modA4Gidsbrief, NamenEnTeamsOpHetBlad) {
    Vel vel;
    vel.st.AantalWedstrijden = 2;
    const QString lang = "Wilhelmina Annabella Vanderhoeven-Oudshoorn - Maximiliaan Bartholomeus Rijckevorsel";
    vel.tweeWedstrijden("A1", 1, 6, false, lang);
    // Changed after the rows were added and before the sheet is drawn. The team name appears only
    // with Teamnamen on, which is off by default.
    vel.st.A4BriefjesTabel[1][9] = "Klaverjagers";   // an opponent's team of 12 characters
    Opties o;
    o.Teamnamen = true;
    auto v = vel.teken(1, o);
    // The pair whole in the narrow face, or (where that would be more than a point smaller)
    // with the first names as initials: the surnames whole.
    const auto* naam = v->zoekTekstMet("Vanderhoeven-Oudshoorn");
    // ASSERT stops the test here when the name is not found; the lines below read through the
    // pointer.
    ASSERT_NE(naam, nullptr);
    const auto [a, b] = tlm::SplitsPaarNaam(lang);
    // Every form that the shared name helpers can give is accepted, since which one is drawn
    // depends on the room the text needs.
    const QStringList vormen = tlm::PaarNaamVormen(tlm::NaamdelenUitTekst(a), tlm::NaamdelenUitTekst(b));
    EXPECT_TRUE(vormen.contains(naam->tekst)) << naam->tekst.toStdString();
    EXPECT_TRUE(naam->tekst.contains("Rijckevorsel")) << naam->tekst.toStdString();
    EXPECT_NE(v->zoekTekstMet(" (Klaver...)"), nullptr);
    // 6 boards still give 6 rows a round
    EXPECT_DOUBLE_EQ(BepaalBlad2(vel.st, 1).RegelHoogte, 71.0 / 12);
    // Blank: the ten options off, the chosen column.
    o = Opties{};
    o.Blanco = true;
    o.Compnaam = o.Clubnaam = o.Datum = o.NamenTeg = o.Paarnrs = o.Ronde = o.Speelpaar = o.Nevenpaar = false;
    // On a blank sheet this option picks the victory-point table, whatever the rows say: they have
    // 12 boards a match, yet the table for 30 to 32 is expected. Its highest bound before the last
    // row is 76 IMPs, hence the "77 +" below.
    o.WPSpellen = 32;
    v = vel.teken(1, o);
    EXPECT_EQ(v->zoekTekst(lang), nullptr);
    EXPECT_EQ(v->zoekTekstMet("Tegen:"), nullptr);
    EXPECT_NE(v->zoekTekst("Wedstrijdpunten voor 30 t/m 32 spellen"), nullptr);
    EXPECT_NE(v->zoekTekst("77 +"), nullptr);
}

TEST(modA4Gidsbrief, Driehoek) {
    Vel vel;
    vel.st.AantalWedstrijden = 2;
    // Index 1 is line A. Table 3 seats pairs 5 and 6, so A5 gets position 5 - 5 + 1 = 1 and A15
    // gets 15 - 5 + 1 = 11.
    vel.st.DriehoekTafels[1] = modZitspec::DriehoekTekst(3);   // tables 3, 4, 5: first pair 5
    const int n = 4;
    vel.tweeWedstrijden("A5", 3, n, true);
    vel.tweeWedstrijden("A15", 5, n, true);   // position 11: outside the triangle's six
    Blad b = BepaalBlad2(vel.st, 1);
    EXPECT_EQ(b.DHEerstePaar, 5);
    EXPECT_EQ(b.DHPositie, 1);
    auto v = vel.teken(1);
    EXPECT_NE(v->zoekTekst("Schema: Hele-Driehoek"), nullptr);
    EXPECT_NE(v->zoekTekst("Spellen schudden: ALLEEN bij de 1e ronde!"), nullptr);
    EXPECT_EQ(v->zoekTekstMet("Leentafel"), nullptr);
    std::vector<int> links = Spellen(*v, 17), rechts = Spellen(*v, 158);
    // Eight numbers a card, two rounds of 4 boards; the size is asserted first because the entries
    // are then read by index.
    ASSERT_EQ(links.size(), 8u);
    ASSERT_EQ(rechts.size(), 8u);
    EXPECT_EQ(links[0], 1);
    EXPECT_EQ(links[4], n + 1);
    // The triangle schedule goes before the rows: the row of round 3 says boards 9-12, but
    // position 1 plays from 5 x 4 + 1 = 21.
    EXPECT_EQ(rechts[0], 5 * n + 1);
    EXPECT_EQ(rechts[4], 4 * n + 1);
    // Position 1: green label box on the left card, orange on the right.
    std::vector<QColor> vlakken;
    for (const auto& r : v->vanSoort(tlm::Opdrachtsoort::Vlak)) vlakken.push_back(r.kleur);
    // The order counts as well: the left card's box is drawn before the right one's.
    EXPECT_EQ(vlakken, (std::vector<QColor>{QColor(128, 255, 128), QColor(255, 128, 0)}));
    Opties zonderKleur;
    zonderKleur.WijZijInKleur = false;
    EXPECT_TRUE(vel.teken(1, zonderKleur)->vanSoort(tlm::Opdrachtsoort::Vlak).empty());
    // Position 11: the boards of its own rows, no colours and no arrows.
    b = BepaalBlad2(vel.st, 2);
    // DHSpelTabel has entries for positions 1 to 6 only, so position 11 must not be looked up in
    // it.
    EXPECT_EQ(b.DHPositie, 11);
    auto v2 = vel.teken(2);
    EXPECT_EQ(Spellen(*v2, 17), Reeks(1, 8));
    EXPECT_TRUE(v2->vanSoort(tlm::Opdrachtsoort::Vlak).empty());
    // The arrows consist of lines, so a sheet without them has fewer.
    EXPECT_LT(v2->vanSoort(tlm::Opdrachtsoort::Lijn).size(), v->vanSoort(tlm::Opdrachtsoort::Lijn).size());
}

// One-match sheets: a hand-made table of two rows a pair.
struct EenWedstrijd : Vel {
    // The Vel constructor has run by now, so the filler row is in place and the pair's rows are 1
    // and 2. A pair takes two rows even with one round; the second is then left empty.
    EenWedstrijd(int rondes, int spellen) {
        st.AantalWedstrijden = 1;
        st.ZitKopTabel[4] = "(uit NBB4-CSV)";
        st.LijnInfoTabel.zet(1, 4, QString::number(rondes));
        for (int r = 1; r <= 2; ++r)
            voeg(r <= rondes ? Rij("A1", "Anouk Bléker - Bas Zoëtelief  (De Ruiters)", 1, "NZ", "A3", "naam ontbreekt", (r - 1) * spellen + 1, r * spellen)
                             : QStringList(17));
        st.AantalA4Briefjes = 1;
    }
};

TEST(modA4Gidsbrief, EenWedstrijdBladen) {
    {
        EenWedstrijd e(2, 8);   // 16 boards: left column, 8 rows a round
        auto v = e.teken(1);
        EXPECT_EQ(Spellen(*v, 17), Reeks(1, 16));
        EXPECT_EQ(v->zoekTekst("Transport:"), nullptr);
        EXPECT_NE(v->zoekTekst("Wedstrijdpunten voor 15 t/m 17 spellen"), nullptr);
        EXPECT_NE(v->zoekTekst("Demo Viertallen   Zitting 3"), nullptr);
        EXPECT_NE(v->zoekTekst("Tegen: A3   naam ontbreekt"), nullptr);
        Opties o;
        o.OdrukOntbrN = true;
        // With OdrukOntbrN the text "naam ontbreekt" is dropped, but the label and the spaces
        // after it stay.
        EXPECT_NE(e.teken(1, o)->zoekTekst("Tegen: A3   "), nullptr);
    }
    {
        EenWedstrijd e(2, 9);   // 18 boards: both columns, 6 rows a half, two carry-over rows
        auto v = e.teken(1);
        EXPECT_EQ(Spellen(*v, 17), Reeks(1, 9));
        EXPECT_EQ(Spellen(*v, 158), Reeks(10, 18));
        EXPECT_EQ(v->zoekTeksten("Transport:").size(), 2u);
        EXPECT_NE(v->zoekTekst("Wedstrijdpunten voor 18 t/m 21 spellen"), nullptr);
    }
    // The left grid takes the even number nearest to half the boards: 17 splits into 8 and 9, 19
    // into 10 and 9, 21 into 10 and 11.
    for (const auto& [n, m] : std::vector<std::pair<int, int>>{{17, 8}, {19, 10}, {21, 10}, {23, 12}, {24, 12}}) {
        EenWedstrijd e(1, n);   // one round over two grids, each closed at its last board
        auto v = e.teken(1);
        EXPECT_EQ(Spellen(*v, 17), Reeks(1, m)) << n;
        EXPECT_EQ(Spellen(*v, 158), Reeks(m + 1, n)) << n;
        const Blad b = BepaalBlad1(e.st, 1);
        bool links = false, rechts = false;
        for (const auto& l : v->vanSoort(tlm::Opdrachtsoort::Lijn)) {
            // Looks for the closing line: horizontal, over the full card width of 122 and with the
            // thick pen, just under the last board of its grid. For 19 boards that is 10 rows
            // below y 69 on the left and 9 on the right.
            if (l.y == l.y2 && l.x2 - l.x == 122 && std::abs(l.lijndikte - 2 * 25.4 / 96) < 1e-9) {
                if (l.x == 17 && std::abs(l.y - (69 + m * b.RegelHoogte)) < 1e-9) links = true;
                if (l.x == 158 && std::abs(l.y - (69 + (n - m) * b.RegelHoogte)) < 1e-9) rechts = true;
            }
        }
        EXPECT_TRUE(links && rechts) << n;
    }
}

TEST(modA4Gidsbrief, BekerBladen) {
    Vel vel;
    vel.st.AantalWedstrijden = 1;
    vel.st.BekerWedstrijd = 1;
    // The cup's round count goes in here, while the plain one-match sheets above take theirs from
    // LijnInfoTabel.
    vel.st.LijnGegevens.zet(1, 1, "4");
    for (const QString& label : {"A1", "A2"})
        for (int r = 1; r <= 6; ++r)
            vel.voeg(r <= 4 ? Rij(label, label == "A1" ? "Een - Twee  (Noordster)" : "Drie - Vier  (Dubbel Fit)", 1, "NZ", "A3", "",
                                  7 * (r - 1) + 1, 7 * r)
                            : QStringList(17));
    vel.st.AantalA4Briefjes = 2;
    Blad b = BepaalBlad1(vel.st, 2);
    EXPECT_EQ(b.EersteRij, 7);             // six rows a pair, also with four rounds
    EXPECT_EQ(b.AantalRegels, 11);         // 1.5 x 7 rounded up
    EXPECT_TRUE(b.TweeKolommen);
    auto v = vel.teken(2);
    EXPECT_NE(v->zoekTekst("Drie - Vier  (Dubbel Fit)"), nullptr);
    EXPECT_EQ(Spellen(*v, 17), Reeks(1, 21));     // rounds 1-3 in the left grid
    EXPECT_EQ(Spellen(*v, 158), Reeks(22, 28));   // round 4 in the right grid
    EXPECT_NE(v->zoekTekst("Bekerwedstrijd  Demo Viertallen"), nullptr);
    EXPECT_EQ(v->zoekTekst("imp-verschil:"), nullptr);
    EXPECT_EQ(v->zoekTekstMet("Wedstrijdpunten"), nullptr);   // only on a blank cup sheet
    Opties o;
    o.Blanco = true;
    o.WPSpellen = 14;
    EXPECT_NE(vel.teken(2, o)->zoekTekst("Wedstrijdpunten voor 13 t/m 14 spellen"), nullptr);
    // The last board row of round 3 stays above the carry-over row.
    const double rh = b.RegelHoogte;
    // 118 + 80 = 198 is the bottom of the frame (60 + 138), so the carry-over row is the frame's
    // last row. Round 3 starts at VakXY[3] and its 7 rows must end at or above the top of that
    // row.
    const double transport = 118 - rh + 80;
    EXPECT_LE(b.VakXY[3][1] + 7 * rh, transport + 1e-9);
}

// A club's longest names on every kind of sheet: the pair heading with its team, the
// neighbour pair, the opponents, the club, the competition and the date each in their own
// room, within the card and the paper.
TEST(modA4Gidsbrief, LangeNamenOpElkSoortBlad) {
    using tlm::toets::LangePaarnaam;
    struct Geval {
        const char* wat;
        int wedstrijden;
        bool beker;
    };
    for (const Geval& g : {Geval{"two matches", 2, false}, Geval{"one match", 1, false}, Geval{"cup match", 1, true}}) {
        Vel vel;
        vel.st.AantalWedstrijden = g.wedstrijden;
        vel.st.BekerWedstrijd = g.beker ? 1 : 0;
        vel.st.ZitKopTabel[1] = tlm::toets::LangeZittingnaam();
        vel.st.ZitKopTabel[3] = tlm::toets::LangeClubnaam();
        vel.st.ZitKopTabel[2] = "30 december 2026";
        const int lijnA = 1;
        for (int p = 1; p <= 4; ++p) {
            const QString label = "A" + QString::number(p);
            vel.st.List2.push_back(QStringList{"", "", label, LangePaarnaam(p - 1), "3", "Klaverjagers Noord"});
            // Shifted by two against List2, so a pair number has another name in each match.
            vel.st.List3.push_back(QStringList{"", "", label, LangePaarnaam(p + 1), "3"});
            // A flat table with 33 places a line and 3 fields a place: for A1 the index is (33 +
            // 1) x 3 + 1 = 103.
            vel.st.ParenXMLTabel[static_cast<size_t>((lijnA * 33 + p) * 3 + 1)] = "Klaverjagers Noord";
        }
        const QString team = "  (Klaverjagers Noord)";
        if (g.wedstrijden == 2) {
            for (int k = 0; k < 4; ++k)
                vel.voeg(Rij("A1", LangePaarnaam(0), 7, "NZ", "A2", LangePaarnaam(1 + k), k * 8 + 1, k * 8 + 8, k / 2 + 1));
            vel.st.AantalA4Briefjes = 1;
        } else {
            vel.st.LijnInfoTabel.zet(1, 4, "2");
            vel.st.LijnGegevens.zet(1, 1, "4");
            // 2 x 9 = 18 boards force the two-column layout. The cup gets six rows, of which only
            // four are filled.
            const int rondes = g.beker ? 6 : 2, spellen = g.beker ? 7 : 9;
            for (int r = 1; r <= rondes; ++r)
                vel.voeg(r <= (g.beker ? 4 : 2) ? Rij("A1", LangePaarnaam(0) + team, 1, "NZ", "A3", LangePaarnaam(r) + team,
                                                      (r - 1) * spellen + 1, r * spellen)
                                                : QStringList(17));
            vel.st.AantalA4Briefjes = 1;
        }
        Opties o;
        // In the one-match and cup rows the team is already part of the name, so the option is on
        // for two matches only.
        o.Teamnamen = g.wedstrijden == 2;
        o.OpmNietWassen = g.wedstrijden == 1;
        o.ParaafvakTonen = true;
        // Preview and paper are both checked, as their pens differ.
        for (bool papier : {false, true}) {
            auto v = vel.teken(1, o, papier);
            const QStringList fouten = tlm::toets::Opmaakfouten(*v);
            EXPECT_TRUE(fouten.isEmpty()) << g.wat << (papier ? " on paper: " : " on screen: ") << fouten.join("\n").toStdString();
            EXPECT_NE(v->zoekTekstMet("Veld-Groot"), nullptr) << g.wat;   // the surname stays whole longest
        }
    }
}

// With the competition name empty the header says the session alone, no placeholder; with
// the club name empty no placeholder for the club either.
TEST(modA4Gidsbrief, LegeKopgegevensGevenGeenVeldnaam) {
    // Both drawing functions are covered, as each builds its own header: with a name they write
    // "Zitting:3" and "Zitting 3", without one both must give "Zitting 3".
    for (int wedstrijden : {2, 1}) {
        Vel vel;
        vel.st.AantalWedstrijden = wedstrijden;
        vel.st.ZitKopTabel[1].clear();
        vel.st.ZitKopTabel[3].clear();
        if (wedstrijden == 2) vel.tweeWedstrijden("A1", 7, 8);
        else {
            vel.st.LijnInfoTabel.zet(1, 4, "2");
            for (int r = 1; r <= 2; ++r) vel.voeg(Rij("A1", "Een - Twee", 1, "NZ", "A3", "Drie - Vier", (r - 1) * 8 + 1, r * 8));
            vel.st.AantalA4Briefjes = 1;
        }
        auto v = vel.teken(1);
        EXPECT_EQ(v->zoekTekstMet("Compnaam"), nullptr) << wedstrijden;
        EXPECT_EQ(v->zoekTekst("Club"), nullptr) << wedstrijden;
        EXPECT_NE(v->zoekTekst("Zitting 3"), nullptr) << wedstrijden << ": " << tlm::toets::Teksten(*v).toStdString();
        EXPECT_TRUE(tlm::toets::Opmaakfouten(*v).isEmpty()) << tlm::toets::Opmaakfouten(*v).join("\n").toStdString();
    }
}

}  // namespace moda4gidsbrief_test
