#include "modRanking.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modConcept.h"
#include "modHoofdvenster.h"
#include "modKiesRoZi.h"

#include <gtest/gtest.h>
#include <set>
#include <iostream>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modranking_test {

using namespace seatora;

namespace {

// P complete pairs on the board (labels 2i-1, 2i with keys 100000 + label) and a ranking
// session "Winter" in which key k has average k % 1000 / 10.
struct RankStaatT : TestStaat {
    explicit RankStaatT(int paren, const QString& aantr = "AANTR=0") {
        modAlgemeen::StartInstellingen(st);
        st.RankingMap = pad("Rankings");
        st.lblN.assign(1, Naamlabel{});
        for (int i = 1; i <= 2 * paren; ++i)
            st.lblN.push_back(Naamlabel{("Speler" + QString::number(i)).leftJustified(50) + " #1#Gr01- #2#" + QString::number(100000 + i) +
                                        " #3#" + QString::number(i)});
        st.BordTabel.maak(paren + 1);
        for (int p = 1; p <= paren; ++p) {
            st.BordTabel(p, 1) = "A" + QString::number(p);
            st.BordTabel(p, 3) = "lbl" + QString::number(2 * p - 1);
            st.BordTabel(p, 4) = "+";
            st.BordTabel(p, 5) = "lbl" + QString::number(2 * p);
        }
        for (int r = 1; r <= st.BordTabel.N(); ++r) st.BordTabel(r, 7) = QString::number(r);
        modBord::ToonDim(st);
        schrijf("Rankings/Winter/Ranking.ini", {"\"COMPL=4\"", "\"" + aantr + "\""});
        QStringList dim = {"\"Winter\"," + QString::number(2 * paren) + ",5", "\"Key Naam Aant Gemidd +of-\"",
                           "1,2,3,4,5,6"};
        for (int i = 1; i <= 2 * paren; ++i)
            dim << "\"" + QString::number(100000 + i) + "\"" << "\"Speler\"" << "\"12\""
                << "\"" + QString::number(i % 1000 / 10.0) + "\"" << "\"0\"";
        schrijf("Rankings/Winter/RankDim.txt", dim);
    }
    QStringList lijnen() const {
        QStringList r;
        for (int i = 1; i <= st.BordTabel.N(); ++i) r << st.BordTabel(i, 1);
        return r;
    }
    int telLijn(QChar l) const {
        int n = 0;
        for (int i = 1; i <= st.BordTabel.N(); ++i)
            if (!st.BordTabel(i, 1).isEmpty() && st.BordTabel(i, 1)[0] == l) ++n;
        return n;
    }
};

TEST(Ranking, LijnGroottes) {
    struct Geval {
        int paren, lijnen, stilzit;
        std::vector<int> maat;
    };
    const Geval gevallen[] = {
        {59, 4, 1, {17, 14, 14, 14}},
        {56, 4, 0, {14, 14, 14, 14}},
        {62, 4, 0, {16, 16, 16, 14}},
        {16, 4, 0, {4, 4, 4, 4}},
        {9, 2, 2, {4, 5}},
    };
    for (const auto& g : gevallen) {
        TestStaat t;
        EXPECT_EQ(modRanking::LijnGroottes(t.st, g.paren, g.lijnen, g.stilzit), g.maat) << g.paren;
    }
    // At random: every line can get the odd pair.
    TestStaat t;
    t.st.toeval.seed(7);
    std::set<int> gekregen;
    for (int i = 0; i < 100; ++i) {
        const auto m = modRanking::LijnGroottes(t.st, 9, 2, 0);
        gekregen.insert(m[0] == 5 ? 1 : 2);
    }
    EXPECT_EQ(gekregen.size(), 2u);
}

TEST(Ranking, NegenenvijftigParenInVierLijnen) {
    RankStaatT t(59);
    modRanking::RankStaat rs;
    rs.sessie = "Winter";
    rs.lijnen = 4;
    ASSERT_TRUE(modRanking::IndelenNaarRanking(t.st, rs, []() { return 1; }, {}));
    EXPECT_EQ(t.telLijn('A'), 18);  // 17 pairs and a sit-out row
    EXPECT_EQ(t.telLijn('B'), 14);
    EXPECT_EQ(t.telLijn('D'), 14);
    EXPECT_EQ(t.st.BordTabel(18, 1), "A18");
    EXPECT_EQ(t.st.BordTabel(18, 3), "0");
    EXPECT_EQ(t.st.BordTabel(19, 1), "");
    EXPECT_EQ(t.st.BordTabel(20, 1), "B1");
    // The strongest pair (labels 117 and 118) heads line A.
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl117");
    EXPECT_TRUE(t.meldingen.getoond.empty());
    EXPECT_EQ(t.st.FoutGezien, 0);
}

TEST(Ranking, TeWeinigParen) {
    RankStaatT t(15);
    modRanking::RankStaat rs;
    rs.sessie = "Winter";
    rs.lijnen = 4;
    bool gevraagd = false;
    EXPECT_FALSE(modRanking::IndelenNaarRanking(t.st, rs, [&]() { gevraagd = true; return 0; }, {}));
    EXPECT_TRUE(gevraagd);  // the odd-count question comes first
    EXPECT_EQ(t.meldingen.teksten().value(0),
              "Het aantal paren is te klein om 4 lijnen met minimaal 4 paren te vullen!\r\nEr wordt afgebroken.");
    EXPECT_EQ(t.st.BordTabel(1, 1), "Ra");
}

// The ranking table cut short (a player fewer than its first line announces, or cut inside a
// player): refused naming the file and the line; nothing of it taken.
TEST(Ranking, AfgesnedenRankDimWordtGeweigerd) {
    RankStaatT t(2);
    const QStringList dim = tlm::LeesRegels(t.pad("Rankings/Winter/RankDim.txt")).value();
    ASSERT_EQ(dim.size(), 3 + 4 * 5);
    for (const int regels : {3 + 3 * 5, 3 + 3 * 5 + 2}) {
        t.schrijf("Rankings/Winter/RankDim.txt", dim.mid(0, regels));
        t.meldingen.getoond.clear();
        modRanking::RankStaat rs;
        rs.sessie = "Winter";
        EXPECT_FALSE(modRanking::LeesRankingDatabase(t.st, rs));
        EXPECT_TRUE(rs.lstRanks.isEmpty());
        ASSERT_EQ(t.meldingen.teksten().size(), 1);
        EXPECT_EQ(t.meldingen.teksten()[0], "Fout bij het lezen van de RankingDatabase.\r\n'" +
                                                QDir::toNativeSeparators(t.pad("Rankings/Winter/RankDim.txt")) +
                                                QStringLiteral("', regel %1: het bestand houdt op bij speler 4 van de 4.").arg(19));
    }
}

// The ranking table as the ranking program and clubs' files hold it, beside what is refused:
// one player a line or one cell a line, CR LF or LF, with or without a last line end or the old
// end-of-file mark, a blank line between players, names with a comma, an infix and accents,
// empty rows, a decimal comma or point. Refused, naming the file and the line: a player cut
// short, the last player missing, a cell more than the first line announces, a header that
// counts fewer players than the file holds.
TEST(Ranking, RankDimHeelOfGeweigerd) {
    const QByteArray kop = "\"Winter\",3,5\r\n\"Key,Naam,Aant,Gemidd,+of-\"\r\n\"0\",\"1\",\"2\",\"3\",\"4\",\"5\"\r\n";
    const QByteArray een = "\"100001\",\"Bart de Vries, jr.\",\"5\",\"69,46667\",\"-1,5\"\r\n";
    const QByteArray twee = "\"100017\",\"Ren\xe9" "e Dubois\",\"12\",\"73.5\",\"+2,3\"\r\n";
    const QByteArray leeg = "\"\",\"\",\"\",\"\",\"\"\r\n";
    const QStringList heel = {"100001-069.46667-05", "100017-073.50000-12"};
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        QString fout;   // empty: read whole as `heel`
    };
    QByteArray perCel = kop;
    for (const QByteArray& r : {een, twee, leeg}) perCel += QByteArray(r).replace("\",\"", "\"\r\n\"");
    const Geval gevallen[] = {
        {"een speler per regel", kop + een + twee + leeg, {}},
        {"een cel per regel", perCel, {}},
        {"LF", QByteArray(kop + een + twee + leeg).replace("\r\n", "\n"), {}},
        {"zonder laatste regeleinde", kop + een + twee + leeg.chopped(2), {}},
        {"met eindeteken", kop + een + twee + leeg + "\x1a", {}},
        {"lege regel tussen spelers", kop + een + "\r\n" + twee + leeg, {}},
        {"lege speler voorop", QByteArray(kop).replace(",3,", ",4,") + leeg + een + twee + leeg, {}},
        {"afgebroken in een speler", kop + een + twee.left(20), ", regel 5: het bestand houdt op bij speler 2 van de 3."},
        {"laatste speler ontbreekt", kop + een + twee, ", regel 6: het bestand houdt op bij speler 3 van de 3."},
        {"een cel te veel", kop + QByteArray(een).replace("\"-1,5\"", "\"-1,5\",\"\"") + twee + leeg,
         ", regel 6: het bestand houdt meer dan de 3 spelers van 5 kolommen die regel 1 noemt."},
        {"kop telt te weinig spelers", QByteArray(kop).replace(",3,", ",2,") + een + twee + leeg,
         ", regel 6: het bestand houdt meer dan de 2 spelers van 5 kolommen die regel 1 noemt."},
    };
    for (const Geval& g : gevallen) {
        RankStaatT t(2);
        const QString pad = t.pad("Rankings/Winter/RankDim.txt");
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(g.inhoud), g.inhoud.size());
        }
        modRanking::RankStaat rs;
        rs.sessie = "Winter";
        const bool gelezen = modRanking::LeesRankingDatabase(t.st, rs);
        if (g.fout.isEmpty()) {
            EXPECT_TRUE(gelezen) << g.naam << ": " << t.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(rs.lstRanks, heel) << g.naam;
            EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << g.naam;
            EXPECT_EQ(t.st.FoutVlag, 0) << g.naam;
            continue;
        }
        EXPECT_FALSE(gelezen) << g.naam;
        EXPECT_TRUE(rs.lstRanks.isEmpty()) << g.naam;
        EXPECT_EQ(t.st.FoutVlag, 1) << g.naam;
        EXPECT_EQ(t.meldingen.teksten(), QStringList{"Fout bij het lezen van de RankingDatabase.\r\n'" +
                                                     QDir::toNativeSeparators(pad) + "'" + g.fout})
            << g.naam;
    }
}

// Without the folder of the ranking sessions nothing is read, and the message says where the
// folder is to be named.
TEST(Ranking, ZonderRankingMapGeenTabel) {
    RankStaatT t(2);
    t.st.RankingMap.clear();
    modRanking::RankStaat rs;
    rs.sessie = "Winter";
    EXPECT_FALSE(modRanking::LeesRankingDatabase(t.st, rs));
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Fout bij het lezen van de RankingDatabase.\r\nDe map van de Ranking-sessies "
                                                 "is niet bekend: 'Mappen.ini' noemt haar niet (RANKMAP=), of de sessie "
                                                 "'Winter' is geen mapnaam."});
}

TEST(Ranking, GelijkeSomHogereSleutelEerst) {
    RankStaatT t(2);
    modRanking::RankStaat rs;
    rs.sessie = "Winter";
    ASSERT_TRUE(modRanking::LeesRankingDatabase(t.st, rs));
    // Both pairs: 0.1 + 0.4 and 0.2 + 0.3 -> equal sums.
    rs.lstRanks = {"100001-000.10000-12", "100002-000.40000-12", "100003-000.20000-12", "100004-000.30000-12"};
    modRanking::RankingImporteren(t.st, rs);
    modRanking::RankParen_NaarRE(t.st, rs);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl3");
    EXPECT_EQ(t.st.BordTabel(2, 3), "lbl1");
}

TEST(Ranking, Rapport) {
    RankStaatT t(2, "AANTR=13");
    t.st.lblN[4].tekst = QString("Onbekend").leftJustified(50) + " #1#Gr01- #2#199999 #3#4";
    modRanking::RankStaat rs;
    rs.sessie = "Winter";
    rs.lijnen = 2;
    QString rapport;
    t.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_FALSE(modRanking::IndelenNaarRanking(t.st, rs, {}, [&](const QString& r) { rapport = r; }));
    EXPECT_TRUE(rapport.startsWith("Beoordeel de VOLGENDE MELDINGEN!\r\n\r\nSPELERS MET RANKING = 0.\r\n" +
                                   QString(36, '-') + "\r\n - Onbekend\r\n\r\nSPELERS met MINDER dan 13 SCORES."));
    EXPECT_TRUE(rapport.contains(" - Speler1:  12\r\n"));
    EXPECT_TRUE(rapport.contains(" - Onbekend:  0\r\n"));
    EXPECT_EQ(t.st.BordTabel(1, 1), "A1");  // cancelled: board unchanged
}

TEST(Ranking, SessiesEnCompl) {
    RankStaatT t(4);
    EXPECT_EQ(modRanking::RankingSessies(t.st), QStringList{"Winter"});
    EXPECT_EQ(modRanking::RankingIniWaarde(t.st, "Winter", "COMPL="), 4);
    EXPECT_EQ(modRanking::RankingIniWaarde(t.st, "Zomer", "COMPL="), -1);
    EXPECT_EQ(modRanking::ActueleParen(t.st), 4);
}

TEST(Concept, NummersEnRondreis) {
    RankStaatT t(3);
    t.st.ActueleZitting = "Dinsdag 12";
    for (int i = 1; i <= 6; ++i)
        t.st.lstHulp << "00 #1#Gr01-#a$X#n#" + ("Speler" + QString::number(i)).leftJustified(50) +
                            " #1#Gr01- #2#10000" + QString::number(i);
    EXPECT_EQ(modAlgemeen::BewaarConcept(t.st), "Concept van Dinsdag 12_00.txt");
    EXPECT_EQ(modAlgemeen::BewaarConcept(t.st), "Concept van Dinsdag 12_01.txt");
    EXPECT_EQ(modAlgemeen::BewaarConcept(t.st), "Concept van Dinsdag 12_02.txt");
    QFile::remove(t.pad("SeatiniConcepten/Concept van Dinsdag 12_01.txt"));
    EXPECT_EQ(modAlgemeen::BewaarConcept(t.st), "Concept van Dinsdag 12_01.txt");
    const QByteArray bytes = t.lees("SeatiniConcepten/Concept van Dinsdag 12_00.txt");
    EXPECT_TRUE(bytes.startsWith("---RE---^4^7^Concept van Dinsdag 12^\r\nA1^^lbl1^+^lbl2^^1^\r\n"));
    EXPECT_TRUE(bytes.contains("---lstHulp---^1^5^\r\n1^00 #1#Gr01-#a$X#n#Speler1 "));
    EXPECT_TRUE(bytes.endsWith("#2#100006^\r\n---Einde---^\r\n"));  // every field ends in "^"
    // Labels built anew in another order: the names find their labels.
    std::swap(t.st.lblN[1], t.st.lblN[3]);
    // Read back: rows by their number, labels found by name.
    t.st.ConceptBestandNaam = t.pad("SeatiniConcepten/Concept van Dinsdag 12_00.txt");
    EXPECT_TRUE(modAlgemeen::LeesConcept(t.st, "1,2,"));
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_EQ(t.st.BordTabel.N(), 4);
    modBord::LabelnrsNaarRE_vanuitClient(t.st);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl3");
    EXPECT_EQ(t.st.BordTabel(2, 3), "lbl1");
    EXPECT_EQ(t.st.BordTabel(1, 4), "+");
    EXPECT_EQ(t.st.BordTabel(4, 4), "");
    t.st.ActueleCompetitie = "Voorjaar";
    t.st.IsCompetitie = 1;
    t.st.ActueleRonde = 2;
    t.st.ActueleRondeZitting = 3;
    EXPECT_EQ(modAlgemeen::ConceptBasisNaam(t.st), "Concept van Voorjaar Zitting-3 (Ronde-2)");
    t.st.RondeIndeling = "1";
    EXPECT_EQ(modAlgemeen::ConceptBasisNaam(t.st), "Concept van Voorjaar Ronde-2");
}

TEST(Concept, OudBestand) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    t.schrijf("c.txt", {"---RE---^1^7^x^", "A1^^1^", "---lstHulp---^1^-1^", "---Einde---"});
    t.st.ConceptBestandNaam = t.pad("c.txt");
    EXPECT_FALSE(modAlgemeen::LeesConcept(t.st, "1,2,"));
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_TRUE(t.meldingen.teksten().value(0).startsWith("Er is een fout opgetreden bij het lezen van het Concept-bestand."));
}

// The peak of the process's resident memory, in kB, from the moment it was last reset; -1
// where the system does not let the test reset it.
long PiekGeheugenKb(bool opnieuw) {
    if (opnieuw) {
        QFile f("/proc/self/clear_refs");
        if (!f.open(QIODevice::WriteOnly) || f.write("5") != 1) return -1;
    }
    QFile s("/proc/self/status");
    if (!s.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& r : s.readAll().split('\n'))
        if (r.startsWith("VmHWM:")) return r.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A concept whose counts are beyond what a board holds, or whose lines do not fit its counts:
// refused naming the file and the line, nothing reserved for the count, and the board and
// its label texts as they were.
TEST(Concept, BeschadigdeAantallenVeranderenNiets) {
    struct Geval {
        QStringList regels;
        QString reden;
    };
    const QStringList hulp{"---lstHulp---^1^1^", "1^00 #1#Gr01-#a$X#n#Speler1^", "2^00 #1#Gr01-#a$X#n#Speler2^", "---Einde---^"};
    const Geval gevallen[] = {
        {QStringList{"---RE---^2000000000^7^x^"} + hulp, "regel 1: het aantal regels 2000000000 is meer dan 2000 (het bestand is beschadigd)"},
        {QStringList{"---RE---^99999999999999^7^x^"} + hulp, "regel 1: het aantal regels 99999999999999 is meer dan 2000 (het bestand is beschadigd)"},
        {QStringList{"---RE---^1^7^x^", "A1^^lbl1^+^lbl2^^1^", "---lstHulp---^1^2000000000^", "---Einde---^"},
         "regel 3: het aantal namen 2000000001 is meer dan 200000 (het bestand is beschadigd)"},
        {QStringList{"---RE---^-5^7^x^"} + hulp, "regel 1: het aantal regels is negatief"},
        {QStringList{"---RE---^2^70^x^"} + hulp, "regel 1: het aantal kolommen 70 is meer dan 7 (het bestand is beschadigd)"},
        {QStringList{"---RE---^1^7^x^", "A1^^lbl1^+^lbl2^^2^"} + hulp, "regel 2: regelnummer 2 ligt buiten het bord"},
        {QStringList{"---RE---^1^7^x^", "A1^^lbl1^+^lbl2^^1^", "---lstHulp---^1^0^", "1^a^", "2^b^", "---Einde---^"},
         "regel 5: naamnummer 2 ligt buiten de lijst"},
        {QStringList{"# kop", "---RE---^1^7^x^", "A1^^lbl1^"} + hulp, "regel 3: minder dan 7 waarden"},
        {QStringList{"---RE---^1^7^x^", "A1^^lbl1^+^lbl2^^1^"}, "---lstHulp--- ontbreekt"},
        // Cut short or a record gone: fewer rows or names than the file announces.
        {QStringList{"---RE---^2^7^x^", "A1^^lbl1^+^lbl2^^1^"} + hulp, "regel 1: het bord heeft 2 regels, het bestand houdt er 1"},
        {QStringList{"---RE---^1^7^x^", "A1^^lbl1^+^lbl2^^1^", "---lstHulp---^1^1^", "1^00 #1#Gr01-#a$X#n#Speler1^", "---Einde---^"},
         "regel 3: de lijst heeft 2 namen, het bestand houdt er 1"},
        {QStringList{"---RE---^2^7^x^", "A1^^lbl1^+^lbl2^^1^", "A1^^lbl1^+^lbl2^^1^"} + hulp, "regel 3: regelnummer 1 staat er twee keer in"},
    };
    for (const Geval& g : gevallen) {
        RankStaatT t(2);
        t.st.LabelTekstTabel = {"", "eerder"};
        const auto bord = t.st.BordTabel.rijen;
        t.schrijf("SeatiniConcepten/Kapot.txt", g.regels);
        t.st.ConceptBestandNaam = t.pad("SeatiniConcepten/Kapot.txt");
        const long voor = PiekGeheugenKb(true);
        EXPECT_FALSE(modAlgemeen::LeesConcept(t.st, "1,2,")) << g.reden.toStdString();
        const long na = PiekGeheugenKb(false);
        if (voor > 0 && na > 0) EXPECT_LT(na - voor, 32 * 1024) << g.reden.toStdString();
        EXPECT_EQ(t.st.FoutVlag, 1);
        EXPECT_EQ(t.st.BordTabel.rijen, bord);
        EXPECT_EQ(t.st.LabelTekstTabel, (std::vector<QString>{"", "eerder"}));
        ASSERT_EQ(t.meldingen.teksten().size(), 1) << g.reden.toStdString();
        EXPECT_EQ(t.meldingen.teksten()[0],
                  "Er is een fout opgetreden bij het lezen van het Concept-bestand.\r\n\r\n'" + t.pad("SeatiniConcepten/Kapot.txt") +
                      "'" + (g.reden.startsWith("regel") ? ", " : ": ") + g.reden + "\r\n\r\n"
                      "Waarschijnlijk is het een oude indeling. Verwijder het bestand en maak een nieuw.")
            << t.meldingen.teksten()[0].toStdString();
    }
}

// "uit bewaard Concept" with a damaged concept: the seating on the board stays, labels and
// heading included; a sound concept then replaces it.
TEST(Concept, BronVijfHoudtHetBordBijEenFout) {
    RankStaatT t(2);
    t.st.ConceptenMap = t.pad("SeatiniConcepten");
    t.st.Label5 = "(Opgehaald uit de Actuele Zitting)";
    const auto bord = t.st.BordTabel.rijen;
    const auto labels = t.st.lblN;
    t.schrijf("SeatiniConcepten/Kapot.txt", {"---RE---^2000000000^7^x^", "---lstHulp---^1^-1^", "---Einde---^"});
    QString gekozen = t.pad("SeatiniConcepten/Kapot.txt");
    t.omgeving.kiesBestand = [&](const QString&, const QString&) { return gekozen; };
    modHoofdvenster::Opt_Click(t.st, 5);
    EXPECT_FALSE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(t.st.BordTabel.rijen, bord);
    for (size_t n = 1; n < labels.size(); ++n) EXPECT_EQ(t.st.lblN[n].opBord, labels[n].opBord) << n;
    EXPECT_EQ(t.st.Label5, "(Opgehaald uit de Actuele Zitting)");
    EXPECT_TRUE(t.meldingen.teksten().value(0).contains("Kapot.txt', regel 1: het aantal regels 2000000000 is meer dan 2000 (het bestand is beschadigd)"));
    // A sound concept: the board it holds.
    t.schrijf("SeatiniConcepten/Goed.txt", {"---RE---^2^7^x^", "A1^^lbl2^+^lbl1^^1^", "^^^^^^2^", "---lstHulp---^1^1^",
                                            "1^00 #1#Gr01-#a$X#n#Speler1^", "2^00 #1#Gr01-#a$X#n#Speler2^", "---Einde---^"});
    gekozen = t.pad("SeatiniConcepten/Goed.txt");
    EXPECT_TRUE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(t.st.BordTabel.N(), 2);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl2");
    EXPECT_EQ(t.st.Label5, "(Opgehaald uit Concept)");
}

// The demo club's loose sessions, whose pairs files open with a comment line, are offered
// to a new seating of "Demo dinsdag"; "Demo dinsdag" itself is not.
TEST(KiesRoZi, DemoZittingen) {
    DemoStaat t;
    modAlgemeen::StartInstellingen(t.st);
    const QStringList losse = modKiesRoZi::VulLosseZittingen(t.st);
    EXPECT_TRUE(losse.contains("Demo indeling")) << losse.join('|').toStdString();
    EXPECT_TRUE(losse.contains("Demo combitafel")) << losse.join('|').toStdString();
    EXPECT_FALSE(losse.contains("Demo dinsdag"));
    EXPECT_GE(modKiesRoZi::VulcmbKeus(t.st, losse).size(), 4);
}

TEST(KiesRoZi, KandidatenNieuwsteEerst) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.CompetitiesMap = t.pad("Comps");
    t.st.SpelersNaam = "Spelers.txt";
    auto zit = [&](const QString& map, const QString& datum) {
        t.schrijf(map, {"\"x\"", "\"x\"", "\"" + datum + "\"", "\"\"", "\"\"", "\"\"", "\"\"", "0,15"});
    };
    zit("Zittingen/Dinsdag/Zitdata.txt", "2026-12-01");
    t.schrijf("Zittingen/Dinsdag/Spelers.txt", {"A01 1 - 2"});
    zit("Zittingen/Woensdag/Zitdata.txt", "01-12-2026");
    t.schrijf("Zittingen/Woensdag/Spelers.txt", {"A01 1 - 2"});
    zit("Zittingen/Leeg/Zitdata.txt", "2026-12-09");
    t.schrijf("Zittingen/Leeg/Spelers.txt", {"# kop"});
    // A pairs file that opens with comment lines, and the session being seated itself.
    zit("Zittingen/Met kop/Zitdata.txt", "2026-11-24");
    t.schrijf("Zittingen/Met kop/Spelers.txt", {"# Met kop", "# tweede regel", "A01 3 - 4"});
    zit("Zittingen/Vandaag/Zitdata.txt", "2026-12-15");
    t.schrijf("Zittingen/Vandaag/Spelers.txt", {"A01 1 - 2"});
    t.st.ActueleZitting = "vandaag";
    zit("Comps/Voorjaar/Ronde-1/Rondedata.txt", "2026-11-03");
    QDir().mkpath(t.pad("Comps/Voorjaar/Ranglijst"));
    const QStringList losse = modKiesRoZi::VulLosseZittingen(t.st);
    EXPECT_EQ(losse, (QStringList{"Dinsdag", "Met kop", "Woensdag"}));
    QStringList zonderKop = losse;
    zonderKop.removeAll("Met kop");
    EXPECT_EQ(modKiesRoZi::VulcmbKeus(t.st, zonderKop), (QStringList{"2026-12-01  Woensdag", "2026-12-01  Dinsdag"}));
    EXPECT_EQ(modKiesRoZi::VulcmbKeus(t.st, modKiesRoZi::VulCompetitieRonden(t.st)),
              QStringList{"2026-11-03  Voorjaar - Ronde-1"});
    t.st.IsCompetitie = 1;
    t.st.ActueleCompetitie = "Voorjaar";
    t.st.ActueleRonde = 2;
    EXPECT_TRUE(modKiesRoZi::VulcmbKeus(t.st, modKiesRoZi::VulCompetitieRonden(t.st)).isEmpty());
}

}  // namespace

}  // namespace modranking_test
