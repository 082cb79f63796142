#include "modAlphalijst.h"

#include "Bestanden.h"
#include "Document.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "TestOmgeving.h"
#include "ToetsPaarnamen.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace modalphalijst_test {

namespace {

using modAlphalijst::Deelnemer;

class AlphaTest : public ::testing::Test {
protected:
    // The list of `d` drawn in every choice of the extra columns, on the screen and on paper,
    // each drawing handed to `kijk`.
    void ElkeKeuze(const modAlphalijst::Deelnemers& d,
                   const std::function<void(const modAlphalijst::Kolommen&, bool papier, const tlm::Opnamevlak&)>& kijk) {
        for (int keuze = 0; keuze < 8; ++keuze) {
            const modAlphalijst::Kolommen k{(keuze & 1) != 0, (keuze & 2) != 0, (keuze & 4) != 0};
            for (const bool papier : {false, true}) {
                SCOPED_TRACE(testing::Message() << keuze << (papier ? " papier" : " scherm"));
                tlm::Opnamevlak v;
                tlm::TekenDocument(papier ? *modAlphalijst::MaakPrintDocument(st, d, k) : *modAlphalijst::MaakSchermDocument(d, k), v);
                kijk(k, papier, v);
            }
        }
    }
    void SetUp() override {
        st.SpelersMap = ts.pad("TLMspelers");
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        QDir().mkpath(st.SpelersMap);
        QDir().mkpath(st.ZittingenMap + "/Dinsdag");
        QStringList leden{"HKEY=100006"};
        const char* namen[][5] = {{"100001", "Jan", "de", "Vriesema", ""}, {"100002", "Piet", "de", "Vries", "0102"},
                                  {"100003", "Els", "", "Vries", "0101"}, {"100004", "Kees", "", "Bakker", ""},
                                  {"100005", "Ria", "", "BOER", ""},    {"100006", "Ton", "", "Boer", ""}};
        for (auto& n : namen) {
            QStringList v(18);
            v[1] = n[0]; v[3] = n[1]; v[4] = n[2]; v[5] = n[3]; v[6] = n[4]; v[7] = "x@y.nl"; v[17] = "99";
            leden << v.join(',');
        }
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.SpelersMap + "/TLMspelers.txt", leden));
    }
    void Paren(const QStringList& regels) {
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ZittingenMap + "/Dinsdag/Spelers.txt", regels));
    }
    QStringList Volgorde(const modAlphalijst::Deelnemers& d) {
        QStringList l;
        for (const auto& p : d.lijst) l << p.code + ":" + p.achternaam;
        return l;
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(AlphaTest, VolgordeEnOverslaan) {
    Paren({"A01 100001 - 100002", "A02 100003 - 100004", "A03 0 - 0", "A04 100230 - 230", "A05 230 - 100005",
           "A07 100006 - 230", "A08 100009 - 100004"});
    const auto d = modAlphalijst::LeesDeelnemers(st);
    ASSERT_TRUE(d.ok);
    // "A04 100230 - 230" is a pair of player 100230 and one not yet named: the pair is split
    // at its " - ", so the player whose key ends in 230 is listed (his key is not in this
    // member file: no name).
    EXPECT_EQ(d.paren, 6);
    // The unknown keys first; Boer and BOER equal (reading order); Vries by telephone; Vriesema last.
    EXPECT_EQ(Volgorde(d), (QStringList{"A4:", "A8:", "A2:Bakker", "A8:Bakker", "A5:BOER", "A7:Boer", "A2:Vries",
                                        "A1:Vries", "A1:Vriesema"}));
    EXPECT_EQ(d.lijst[2].voornamen, "Kees");   // no blank for the missing infix
    EXPECT_EQ(d.lijst[7].voornamen, "Piet de");
}

// "#" starts a comment in a pairs file, on a line of its own or behind a pair: no "#0" rows
// and no players counted for it.
TEST_F(AlphaTest, CommentaarInHetParenbestand) {
    Paren({"# Dinsdagavond lijn A", "A01 100001 - 100002  # vaste paren", "#", "A02 100003 - 100004"});
    const auto d = modAlphalijst::LeesDeelnemers(st);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.paren, 2);
    EXPECT_EQ(d.lijst.size(), 4u);
    EXPECT_EQ(Volgorde(d), (QStringList{"A2:Bakker", "A2:Vries", "A1:Vries", "A1:Vriesema"}));
}

TEST_F(AlphaTest, BridgemateNamen) {
    st.BWSimportZitting = 1;
    st.ActieveZitting = "BWS-Dinsdag";
    QDir().mkpath(st.ZittingenMap + "/BWS-Dinsdag");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ZittingenMap + "/BWS-Dinsdag/Spelers.txt",
                                          {"A01 Anne-Marie Jansen - 100004", "A02 Jan de Vries - Bos"}));
    const auto d = modAlphalijst::LeesDeelnemers(st);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(Volgorde(d), (QStringList{"A1:Bakker", "A2:Bos", "A1:Jansen", "A2:Vries"}));
    EXPECT_EQ(d.lijst[2].voornamen, "Anne-Marie");
    EXPECT_EQ(d.lijst[3].voornamen, "Jan de");
    EXPECT_EQ(modAlphalijst::LijstTitel(st), "Dinsdag");
}

// Names of an imported session split as the register keeps them, in the Dutch order: an
// accented first letter under its base letter, the infix not counted.
TEST_F(AlphaTest, GeimporteerdeNamenInDeNederlandseVolgorde) {
    st.BWSimportZitting = 1;
    st.ActieveZitting = "BWS-Dinsdag";
    QDir().mkpath(st.ZittingenMap + "/BWS-Dinsdag");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ZittingenMap + "/BWS-Dinsdag/Spelers.txt",
                                          {QString::fromUtf8("A01 Carmen de la Fuente - Maria-José Oosterhout-van Schaijk"),
                                           QString::fromUtf8("A02 Aylin Çelik - Jan van der Berg"), "A03 Els Dekker - Zoe Zwart"}));
    const auto d = modAlphalijst::LeesDeelnemers(st);
    ASSERT_TRUE(d.ok);
    QStringList namen;
    for (const auto& p : d.lijst) namen << p.achternaam + "|" + p.voornamen;
    EXPECT_EQ(namen, (QStringList{"Berg|Jan van der", QString::fromUtf8("Çelik|Aylin"), "Dekker|Els", "Fuente|Carmen de la",
                                  QString::fromUtf8("Oosterhout-van Schaijk|Maria-José"), "Zwart|Zoe"}));
}

TEST_F(AlphaTest, OntbrekendBestand) {
    const auto d = modAlphalijst::LeesDeelnemers(st);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(st.LeesStatus, 1);
    EXPECT_EQ(ts.env.meldingen.getoond.back().tekst, "Fout bij het openen van 'Dinsdag'-spelerbestand.");
}

TEST_F(AlphaTest, AchtenvijftigPerPagina) {
    QStringList regels;
    for (int p = 1; p <= 30; ++p) regels << QStringLiteral("A%1 100001 - 100002").arg(p, 2, 10, QChar('0'));
    Paren(regels.mid(0, 29));
    auto d = modAlphalijst::LeesDeelnemers(st);
    EXPECT_EQ(modAlphalijst::MaakPrintDocument(st, d, {})->aantalPaginas(), 1);
    Paren(regels.mid(0, 30));
    d = modAlphalijst::LeesDeelnemers(st);
    auto doc = modAlphalijst::MaakPrintDocument(st, d, {true, true, true});
    EXPECT_EQ(doc->aantalPaginas(), 2);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    EXPECT_NE(v.zoekTekst("Zittingnamen Alphabetisch", 2), nullptr);
    EXPECT_NE(v.zoekTekst("Totaal aantal personen: 60", 2), nullptr);
    EXPECT_NE(v.zoekTekst("0102", 1), nullptr);
}

// The list on the screen has its headings over the columns they name, for every choice of
// the three extra columns; a heading of a column not ticked is not there.
TEST_F(AlphaTest, KoppenStaanBovenHunKolommen) {
    Paren({"A01 100002 - 100003"});
    const auto d = modAlphalijst::LeesDeelnemers(st);
    ASSERT_EQ(d.lijst.size(), 2u);
    const Deelnemer& p = d.lijst[0];
    for (int keuze = 0; keuze < 8; ++keuze) {
        const modAlphalijst::Kolommen k{(keuze & 1) != 0, (keuze & 2) != 0, (keuze & 4) != 0};
        SCOPED_TRACE(keuze);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*modAlphalijst::MaakSchermDocument(d, k), v);
        const struct {
            const char* kop;
            QString waarde;
            bool getoond;
        } kolommen[] = {{"Paar", p.code, true},
                        {"Achternaam", p.achternaam, true},
                        {"Voornamen", p.voornamen, true},
                        {"NBBnr", p.nbbnr, k.nbbnr},
                        {"Telnr", p.telefoon, k.telefoon},
                        {"Emailadres", p.email, k.email}};
        double vorigeRechts = -1;
        for (const auto& kol : kolommen) {
            const tlm::Tekenopdracht* kop = v.zoekTekst(QString::fromLatin1(kol.kop));
            if (!kol.getoond) {
                EXPECT_EQ(kop, nullptr) << kol.kop;
                continue;
            }
            ASSERT_NE(kop, nullptr) << kol.kop;
            ASSERT_FALSE(kol.waarde.isEmpty()) << kol.kop;
            const tlm::Tekenopdracht* w = v.zoekTekst(kol.waarde);
            ASSERT_NE(w, nullptr) << kol.kop << " " << kol.waarde.toStdString();
            EXPECT_DOUBLE_EQ(kop->x, w->x) << kol.kop;
            EXPECT_LT(kop->y, w->y) << kol.kop;
            // A heading ends before the next one begins.
            EXPECT_GT(kop->x, vorigeRechts) << kol.kop;
            vorigeRechts = kop->x + kop->breedte;
        }
    }
}

// Every player of the names table on the screen list and on the printed list, for every
// choice of the extra columns: surname and first names each end left of the next column,
// the first letters whole.
TEST_F(AlphaTest, ElkeNaamEindigtVoorDeVolgendeKolom) {
    modAlphalijst::Deelnemers d;
    d.ok = true;
    for (const auto& paar : tlm::toets::ToetsPaarnamen())
        for (const auto& n : {paar.eerste, paar.tweede}) {
            Deelnemer p;
            p.code = "A1";
            p.achternaam = n.achternaam;
            p.voornamen = tlm::VoegNaamSamen({n.voornaam, n.tussenvoegsel});
            p.nbbnr = "12345678";
            p.telefoon = "06-12345678";
            p.email = "x@y.nl";
            d.lijst.push_back(p);
        }
    ElkeKeuze(d, [&](const modAlphalijst::Kolommen&, bool papier, const tlm::Opnamevlak& v) {
        // The columns take the room their texts need: on each row every text ends before the
        // next one begins, the last within the sheet (190 mm on the screen, 188 on paper).
        std::vector<tlm::Tekenopdracht> teksten;
        for (const auto& t : v.tekstenOpPagina(1))
            if (t.y >= 22 && !t.tekst.trimmed().isEmpty() && !t.tekst.startsWith("Totaal")) teksten.push_back(t);
        std::sort(teksten.begin(), teksten.end(), [](const auto& a, const auto& b) { return a.links < b.links; });
        for (const auto& t : teksten) {
            EXPECT_LE(t.rechts(), (papier ? 188.0 : 190.0) + 1e-6) << t.tekst.toStdString();
            for (const auto& u : teksten)
                if (u.links > t.links + 1e-6 && std::abs((u.y + u.hoogte / 2) - (t.y + t.hoogte / 2)) < 1.0)
                    EXPECT_LE(t.rechts(), u.links + 1e-6) << t.tekst.toStdString() << " | " << u.tekst.toStdString();
        }
        for (const Deelnemer& p : d.lijst)
            if (!p.achternaam.isEmpty())
                EXPECT_NE(v.zoekTekstMet(p.achternaam.left(3)), nullptr) << p.achternaam.toStdString();
    });
}

// A long surname beside short first names: its column takes the room the row has, so the
// surname stands whole in the row's own size (9 points bold on the screen, 10 on paper), in
// every choice of columns; the full check finds no name shrunk beside free room.
TEST_F(AlphaTest, LangeAchternaamKrijgtDeRuimteVanDeRij) {
    modAlphalijst::Deelnemers d;
    d.ok = true;
    const std::vector<tlm::Naamdelen> spelers = {{"Cornelis Johannes", "van", "Oldenbarnevelt-Schimmelpenninck"},
                                                 {QString::fromUtf16(u"Françoise"), "d'", QString::fromUtf16(u"Ancona-Lefébure")},
                                                 {"Ingrid", "de la", "Rie"},
                                                 {"Johanna Wilhelmina Frederika", "van", "Barneveld-Oudshoorn-Hoogendijk"}};
    for (const auto& n : spelers) {
        Deelnemer p;
        p.code = "A1";
        p.achternaam = n.achternaam;
        p.voornamen = tlm::VoegNaamSamen({n.voornaam, n.tussenvoegsel});
        p.nbbnr = "12345678";
        p.telefoon = "06-12345678";
        p.email = "c.j@zwaan.nl";
        d.lijst.push_back(p);
    }
    const tlm::toets::Naamkeuring velden{.spelers = tlm::toets::NaamVelden(spelers)};
    ElkeKeuze(d, [&](const modAlphalijst::Kolommen&, bool papier, const tlm::Opnamevlak& v) {
        for (const auto& n : spelers) {
            const tlm::Tekenopdracht* t = v.zoekTekst(n.achternaam);
            ASSERT_NE(t, nullptr) << n.achternaam.toStdString() << "\n" << tlm::toets::Teksten(v).toStdString();
            EXPECT_DOUBLE_EQ(t->lettertype.punten, papier ? 10.0 : 9.0) << n.achternaam.toStdString();
            EXPECT_TRUE(t->lettertype.vet);
        }
        EXPECT_EQ(tlm::toets::Opmaakfouten(v, velden).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
    });
}

// The list with the club's longest names, a session named at length and the club's long name,
// in every choice of columns, on the screen and on paper: no text over another or past the
// paper.
TEST_F(AlphaTest, LangeNamenOpmaak) {
    st.ActieveZitting = tlm::toets::LangeZittingnaam();
    st.ClubNaam = tlm::toets::LangeClubnaam();
    modAlphalijst::Deelnemers d;
    d.ok = true;
    for (const auto& n : tlm::toets::LangeSpelers()) {
        Deelnemer p;
        p.code = "B12";
        p.achternaam = n.achternaam;
        p.voornamen = tlm::VoegNaamSamen({n.voornaam, n.tussenvoegsel});
        p.nbbnr = "12345678";
        p.telefoon = "+31 (0)73-6123456";
        p.email = "johanna.van.barneveld-oudshoorn@bridgeclubhoekje.nl";
        d.lijst.push_back(p);
    }
    // The surname and the first names stand in columns of their own.
    const tlm::toets::Naamkeuring velden{.spelers = tlm::toets::NaamVelden(tlm::toets::LangeSpelers())};
    ElkeKeuze(d, [&](const modAlphalijst::Kolommen&, bool, const tlm::Opnamevlak& v) {
        EXPECT_EQ(tlm::toets::Opmaakfouten(v, velden).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
    });
}

}  // namespace

}  // namespace modalphalijst_test
