#include "Paarnamen.h"

#include "Contractformulier.h"
#include "Contractnotatie.h"
#include "Deelnemerslijst.h"
#include "Opnamevlak.h"
#include "Scorebriefjes.h"
#include "Scoreformulier.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "ToetsLeden.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace paarnamen_test {

namespace {

using tlm::toets::HeeftToetsNaam;
using tlm::toets::NamenOverDeKolom;
using tlm::toets::ToetsPaarnamen;
using tlm::toets::ToontPaar;
using tlm::toets::ToontSpeler;

// The players of a pair with the register's own fields where the pairs table holds keys,
// else parted from the name as it stands; a sit-out and an empty place as their text.
TEST(Paarnamen, SpelersUitHetRegister) {
    talmoro::TestStaat t;
    auto& st = t.st;
    st.SpelerNamen.zet(101, "Maria-José Oosterhout-van Schaijk");
    st.SpelerNaamdelen.insert(101, {QString::fromUtf16(u"Maria-José"), "", "Oosterhout-van Schaijk"});
    st.SpelerNamen.zet(102, "Carmen de la Fuente");
    st.SpelerNaamdelen.insert(102, {"Carmen", "de la", "Fuente"});
    st.SpelerNamen.zet(103, "Brouwer-Smit");
    st.SpelerNaamdelen.insert(103, {"", "", "Brouwer-Smit"});
    st.SpelerNamen.zet(104, "Bart de Vries");   // a name without its fields: parted from the text
    st.PaarTabel.maak(1, 5);
    st.PaarTabel(1, 1) = "101 - 102";
    st.PaarTabel(1, 2) = "103 - 104";
    st.PaarTabel(1, 3) = "0 - 0";
    st.PaarTabel(1, 4) = "0 - 103";
    st.PaarTabel(1, 5) = "";

    using Paarnamen::KortePaarNaam;
    EXPECT_EQ(KortePaarNaam(st, 1, 1), "Oosterhout-van Schaijk - de la Fuente");
    EXPECT_EQ(KortePaarNaam(st, 1, 2), "Brouwer-Smit - de Vries");
    EXPECT_EQ(KortePaarNaam(st, 1, 3), "-- Stilzit --");
    EXPECT_EQ(KortePaarNaam(st, 1, 4), "Brouwer-Smit");
    EXPECT_EQ(KortePaarNaam(st, 1, 5), "");
    const auto [a, b] = Paarnamen::Spelers(st, 1, 1);
    EXPECT_EQ(a, (tlm::Naamdelen{QString::fromUtf16(u"Maria-José"), "", "Oosterhout-van Schaijk"}));
    EXPECT_EQ(b, (tlm::Naamdelen{"Carmen", "de la", "Fuente"}));

    // An imported session's pairs table holds the names themselves.
    st.BWSimportZitting = 1;
    st.PaarTabel(1, 1) = "Anneke Brouwer-Smit - Carmen de la Fuente";
    EXPECT_EQ(KortePaarNaam(st, 1, 1), "Brouwer-Smit - de la Fuente");

    // Cut to a room in millimetres: both halves show.
    tlm::Opnamevlak v;
    v.zetLettertype({"Arial", 6});
    st.BWSimportZitting = 0;
    st.PaarTabel(1, 1) = "101 - 102";
    const QString kort = KortePaarNaam(st, 1, 1, v, 18.0);
    EXPECT_LE(v.tekstBreedte(kort), 18.0 + 1e-9);
    const auto [ka, kb] = tlm::SplitsPaarNaam(kort);
    EXPECT_TRUE(ka.startsWith("Oost")) << kort.toStdString();
    EXPECT_TRUE(kb.startsWith("de la") || kb.startsWith("dl ")) << kort.toStdString();   // the infix short before the surname is cut
}

// The register's fields of a key, as they stand; none for a key the register does not know,
// holds only blanks for, or knows a name of without its fields.
TEST(Paarnamen, NaamdelenUitHetRegister) {
    talmoro::TestStaat t;
    auto& st = t.st;
    st.SpelerNaamdelen.insert(102, {"Carmen", "de la", "Fuente"});
    st.SpelerNaamdelen.insert(103, {"", "", "Brouwer-Smit"});
    st.SpelerNaamdelen.insert(105, {" ", "", ""});
    st.SpelerNamen.zet(104, "Bart de Vries");
    EXPECT_EQ(Paarnamen::RegisterNaamdelen(st, 102), (tlm::Naamdelen{"Carmen", "de la", "Fuente"}));
    EXPECT_EQ(Paarnamen::RegisterNaamdelen(st, 103), (tlm::Naamdelen{"", "", "Brouwer-Smit"}));
    for (const int sleutel : {104, 105, 106, 0}) {
        SCOPED_TRACE(sleutel);
        EXPECT_EQ(Paarnamen::RegisterNaamdelen(st, sleutel), std::nullopt);
    }
}

// A player whose whole name does not fit even at the floor is cut with the mark, his first
// name kept (it was left out without a mark); "+" is never cut.
TEST(Paarnamen, SpelerOpZijnRegel) {
    tlm::Opnamevlak v;
    v.zetLettertype({"Arial", 8});
    const tlm::Naamdelen johanna{"Johanna Wilhelmina", "van", "Barneveld-Oudshoorn-Hoogendijk"};
    const double rechts = Paarnamen::TekenSpeler(v, 11, 25, 10, johanna, {}, "+");
    const auto t = v.tekstenOpPagina(1);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0].tekst.endsWith(QString(QChar(0x2026)) + "+")) << t[0].tekst.toStdString();
    // The first names to initials and the infix short before the surname is cut.
    EXPECT_TRUE(t[0].tekst.startsWith("J.W. v Barneveld")) << t[0].tekst.toStdString();
    EXPECT_EQ(t[0].lettertype, (tlm::Lettertype{"Arial Narrow", 6}));   // the floor, not below
    EXPECT_LE(t[0].rechts(), 36.0 + 1e-9);
    EXPECT_NEAR(rechts, t[0].rechts(), 1e-9);
    tlm::Opnamevlak w;
    w.zetLettertype({"Arial", 8});
    Paarnamen::TekenSpeler(w, 11, 25, 10, {"Jan", "", "Smit"}, {}, "+");
    EXPECT_NE(w.zoekTekst("Jan Smit+"), nullptr);
}

// --- Every print of this folder with the table of pair names ---

Scorebriefjes::Keuzes MetNamen() {
    Scorebriefjes::Keuzes k;
    k.opties.chkNamenTja = true;
    k.opties.decimaalTeken = u',';
    return k;
}

class NamenSlipTest : public ::testing::Test {
protected:
    void SetUp() override {
        st.ZittingenMap = t.pad("Zittingen");
        st.ActieveZitting = "Avond";
        QDir().mkpath(t.pad("Zittingen/Avond"));
        QFile f(t.pad("Zittingen/Avond/PercZit.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"x\",\"3\",\"A1\",\"\",\"51,44\",\"\",\"1,5\"\r\n");   // 52,94 % with the correction
        f.close();
        st.LijnTabel.maak(1, 15);
        st.LijnTabel(1, 2) = "A";
        st.ScoreTabel.maak(1, 8, 3);
        st.ZittingDatum = "05-03-2024";
        st.ZittingTitel = "Demo dinsdag";
        st.ClubNaam = "BC Troef";
        b.LijnNr = 1;
        b.LijnLetter = "A";
        b.LijnTop = 4;
        b.keuzes = MetNamen();
        b.keuzes.opties.chkZitRang = true;
        b.indeling = Scorebriefjes::LayoutData_Toekennen(2, 2, 2, b.keuzes, false);
        b.List1 = {"A01R0102:0102T01#01", "A01R0203:0103T01#03", "A02R0101-0102T01#01", "A03R0201-0103T01#03"};
    }
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    Scorebriefjes::Briefjes b;
};

// The score slips' head and opponents' cells with each pair of the table, pair 1 against
// pairs 2 and 3 of the same names: no name runs over the session line or out of its round
// column, and both players show.
TEST_F(NamenSlipTest, KopEnTegenstandersBinnenHunKolom) {
    for (const auto& paar : ToetsPaarnamen()) {
        SCOPED_TRACE(paar.naam().toStdString());
        st.SpelerNamen.wis();
        st.SpelerNaamdelen.clear();
        st.PaarTabel.maak(1, 3);
        int sleutel = 100001;
        for (int p = 1; p <= 3; ++p) {
            st.SpelerNamen.zet(sleutel, tlm::VolleNaam(paar.eerste));
            st.SpelerNaamdelen.insert(sleutel, paar.eerste);
            st.SpelerNamen.zet(sleutel + 1, tlm::VolleNaam(paar.tweede));
            st.SpelerNaamdelen.insert(sleutel + 1, paar.tweede);
            st.PaarTabel(1, p) = QString::number(sleutel) + " - " + QString::number(sleutel + 1);
            sleutel += 2;
        }
        tlm::Opnamevlak v;
        Scorebriefjes::Printing(v, st, b, 1, 1);
        EXPECT_EQ(NamenOverDeKolom(v, HeeftToetsNaam), QStringList());
        const auto* zitting = v.zoekTekstMet("Zitting%:");
        ASSERT_NE(zitting, nullptr);
        EXPECT_EQ(zitting->tekst, "Zitting%:52,94%  (Corr=1,5)   Rang:3");
        const auto* kop = v.zoekTekstMet("A1 ");
        ASSERT_NE(kop, nullptr);
        EXPECT_LE(kop->rechts(), zitting->links - 1.0);
        EXPECT_TRUE(ToontPaar(QString(kop->tekst).remove(QRegularExpression("^A1\\s+")), paar)) << kop->tekst.toStdString();
        // Round 1's names band: the first player with "+", the second below.
        const double namenTop = 8 + b.indeling.KopHoogte, kolom = b.indeling.KolomBreedte;
        QStringList regels;
        for (const auto& o : v.tekstenInBand(1, namenTop + 3.0, namenTop + b.indeling.NamenHoogte))
            if (o.links < 10 + kolom) {
                regels << o.tekst;
                EXPECT_LE(o.rechts(), 10 + kolom - 0.5) << o.tekst.toStdString();
            }
        std::sort(regels.begin(), regels.end(), [&](const QString& x, const QString& y) {
            return v.zoekTekst(x)->y < v.zoekTekst(y)->y;
        });
        ASSERT_EQ(regels.size(), 2) << regels.join(" | ").toStdString();
        EXPECT_TRUE(regels[0].endsWith("+"));
        EXPECT_TRUE(ToontSpeler(regels[0], paar.eerste)) << regels[0].toStdString();
        EXPECT_TRUE(ToontSpeler(regels[1], paar.tweede.leeg() ? paar.eerste : paar.tweede)) << regels[1].toStdString();
    }
}

// The individual slips: head, partner and opponents of each round within their place.
TEST(NamenIndivSlip, PartnerEnTegenstandersBinnenHunKolom) {
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 2) = "A";
    st.ZittingTitel = "Demo individueel met een lange titel";
    st.ZittingDatum = "05-03-2024";
    st.PaarTabel.maak(1, 14);
    int p = 1;
    for (const auto& paar : ToetsPaarnamen())
        for (const tlm::Naamdelen* d : {&paar.eerste, &paar.tweede}) {
            st.SpelerNamen.zet(p, tlm::VolleNaam(*d));
            st.SpelerNaamdelen.insert(p, *d);
            st.PaarTabel(1, p) = QString::number(p);
            ++p;
        }
    st.ScoreTabel.maak(1, 2, 2);
    Scorebriefjes::Briefjes b;
    b.indiv = true;
    b.LijnNr = 1;
    b.LijnLetter = "A";
    b.LijnTop = 2;
    b.keuzes = MetNamen();
    b.keuzes.opties.chkZitPerc = true;
    b.indeling = Scorebriefjes::LayoutData_Toekennen(12, 1, 2, b.keuzes, true);
    // North 9, South 11 (Johanna ...), East 10, West 12: player 11 with partner 9 against
    // 10 and 12, player 12 with partner 10 against 9 and 11.
    b.List1 = {"A11R0109-09_1110_12T01#01", "A12R0110-09_1110_12T01#01"};
    tlm::Opnamevlak v;
    for (int blad = 1; blad <= b.indeling.AantBladen; ++blad) Scorebriefjes::PrintingIndiv(v, st, b, blad, blad);
    EXPECT_EQ(NamenOverDeKolom(v, HeeftToetsNaam), QStringList());
    EXPECT_NE(v.zoekTekstMet("+A9 "), nullptr);
    EXPECT_NE(v.zoekTekstMet("+A10 "), nullptr);
}

// The participant list: every pair's names within the table, both players showing.
TEST(NamenDeelnemerslijst, ElkPaarBinnenDeTabel) {
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 2) = "A";
    const int n = talmoro::toets::ZetToetsParen(st);
    st.LijnTabel(1, 3) = QString::number(n);
    tlm::Opnamevlak v;
    Deelnemerslijst::PrintDeelnemers(v, st, 1, 1.0);
    EXPECT_EQ(NamenOverDeKolom(v, HeeftToetsNaam), QStringList());
    const auto paren = tlm::toets::GetoondeParen(v);
    for (const auto& o : paren) {
        EXPECT_GE(o.links, 35.0 - 1e-9);
        EXPECT_LE(o.rechts(), 141.0 - 1.0 + 1e-9) << o.tekst.toStdString();
    }
    EXPECT_EQ(paren.size(), static_cast<size_t>(n));
}

// The contract forms: both pairs of each table within the form.
TEST(NamenContractformulier, ParenBinnenHetFormulier) {
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 2) = "A";
    st.LijnTabel(1, 6) = "4";
    st.LijnTabel(1, 14) = "1";
    const int n = talmoro::toets::ZetToetsParen(st);
    st.LijnTabel(1, 3) = QString::number(n);
    st.cmbPrL = {"A"};
    Contractformulier::Gegevens g;
    g.PaarLabels = Contractformulier::NBBzitparenNaarDim(st, {"A"}, 1);
    for (int tafel = 1; tafel <= n / 2 + 1; ++tafel)
        g.List3 << QStringLiteral("AR01T%1-%2%3#%4")
                       .arg(tafel, 2, 10, QChar('0'))
                       .arg(std::min(2 * tafel - 1, n), 2, 10, QChar('0'))
                       .arg(std::min(2 * tafel, n), 2, 10, QChar('0'))
                       .arg(1, 2, 10, QChar('0'));
    const auto lay = Contractformulier::KolomLayout_Toekennen(Contractformulier::Optie::B);
    const QList<int> alle = Contractformulier::AlleFormulieren(g);
    tlm::Opnamevlak v;
    for (int blad = 1; blad <= Contractformulier::AantalPaginas(alle, lay); ++blad) {
        if (blad > 1) v.nieuwePagina();
        Contractformulier::TekenPagina(v, st, g, lay, alle, blad);
    }
    EXPECT_EQ(NamenOverDeKolom(v, HeeftToetsNaam), QStringList());
    int paren = 0;
    for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Tekst))
        for (const auto& paar : ToetsPaarnamen())
            if (ToontPaar(QString(o.tekst).remove(QRegularExpression("^A\\d+\\s+")), paar)) {
                ++paren;
                break;
            }
    EXPECT_GE(paren, n);
}

// The personal score forms: the own pair in the head, both pairs of each round within the
// form's width, both players showing.
TEST(NamenScoreformulier, ParenBinnenHetFormulier) {
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 2) = "A";
    st.LijnTabel(1, 6) = "3";
    st.LijnTabel(1, 14) = "1";
    const int n = talmoro::toets::ZetToetsParen(st);
    st.LijnTabel(1, 3) = QString::number(n);
    Scoreformulier::Gegevens g;
    g.PaarLabels = Contractformulier::NBBzitparenNaarDim(st, {"A"}, 1);
    for (int p = 1; p <= n; ++p) {
        const int q = p % n + 1;
        g.List1 << QStringLiteral("A%1R01%2:%3%4T01#01")
                       .arg(p, 2, 10, QChar('0'))
                       .arg(q, 2, 10, QChar('0'))
                       .arg(p, 2, 10, QChar('0'))
                       .arg(q, 2, 10, QChar('0'));
    }
    g.List1.sort();
    g.geselecteerd = [](int, int) { return true; };
    const auto lay = Scoreformulier::KolomLayout_Toekennen(Scoreformulier::Optie::D);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(g.List1[i].toStdString());
        tlm::Opnamevlak v;
        Scoreformulier::TekenFormulierKop(v, st, g, lay, 13, 21, i);
        Scoreformulier::TekenRondeVak(v, st, g, lay, 13, 31, i);
        EXPECT_EQ(NamenOverDeKolom(v, HeeftToetsNaam), QStringList());
        for (const auto& o : v.tekstenOpPagina(1))
            if (HeeftToetsNaam(o.tekst))
                EXPECT_LE(o.rechts(), (o.y >= 31 ? 13 + lay.FormBreedte : lay.BladBreedte - 13) + 1e-9) << o.tekst.toStdString();
        int paren = 0;
        for (const auto& o : v.tekstenOpPagina(1))
            for (const auto& paar : ToetsPaarnamen())
                if (ToontPaar(QString(o.tekst).remove(QRegularExpression("^(Voor paar:\\s+)?A\\d+\\s+")), paar)) {
                    ++paren;
                    break;
                }
        EXPECT_EQ(paren, 3);   // the head, North-South and East-West
    }
}

}  // namespace
}  // namespace paarnamen_test
