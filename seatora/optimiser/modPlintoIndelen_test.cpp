#include "TestStaat.h"
#include "modPlintoIndelen.h"
#include "modPliData.h"
#include "modPlintoOpzet.h"
#include "Toetsbestanden.h"
#include "Alleenlezen.h"
#include "Bestandskenmerk.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace modplintoindelen_test {

using namespace seatora;
using modPlintoIndelen::ConsoleUitkomst;
using modPlintoIndelen::Einde;

// A ranking competition "Winter" of two standard lines: line A on the board with four
// registered pairs (slots 1..4, one reversed), line B with two (slots 5, 6).
struct PiOpzet : TestStaat {
    QStringList gestart;
    PiOpzet() {
        for (int i = 1; i <= 12; ++i)
            st.lblN.push_back(Naamlabel{QString("Speler %1 #1#Gr01- #2#%2 #3#%1").arg(i).arg(100000 + i)});
        VulBord(st, {"A1|+|lbl1|lbl2|", "A2|+|lbl3|lbl4|", "A3|+|lbl6|lbl5|", "A4|+|lbl7|lbl8|", "|||",
                     "B1|+|lbl9|lbl10|", "B2|+|lbl11|lbl12|", "|||"});
        st.lstLijn = QStringList{"A", "B"};
        st.LijnTabel.maak(2, 15);
        st.PlintoMap = pad("Plinto");
        EXPECT_TRUE(modPlintoOpzet::ZetRankPaden(st, "Winter"));
        for (int i = 1; i <= 125; ++i)
            st.lstPID << QString("%1\t0\t0\t%2").arg(i, 4, 10, QChar('0')).arg(
                i <= 6 ? QString("%1-%2-N%3 - N%4").arg(100000 + 2 * i - 1).arg(100000 + 2 * i).arg(2 * i - 1).arg(2 * i)
                       : QString("000000-000000"));
        st.AantalVasteParen = 6;
        st.MaxVasteParen = 125;
        st.AantalSamples = 200;
        st.NaamPerSpeler.assign(200000, QString());
        st.VolleNaamPerSpeler.assign(200000, QString());
    }
    modPlintoIndelen::Invoer invoer(int zitting, int hoogste) const {
        modPlintoIndelen::Invoer in;
        in.zittingNr = zitting;
        in.hoogsteZittingNr = hoogste;
        in.aantalOptLijnen = 2;
        in.aantalZittingLijnen = 2;
        in.rijen = {{true, false, "N104_Howell.txt", {}, false}, {true, false, "N104_Howell.txt", {}, false}};
        in.lijnRegels = modPlintoOpzet::BordNaarLijnRegels(st).lijnRegels;
        return in;
    }
    // Answers like the console: the seat list `indelingen[line]` into the script's export.
    modPlintoIndelen::Console console(QMap<QString, QString> indelingen) {
        return [this, indelingen](const QStringList& a) {
            gestart << a.join(' ');
            const QString script = QString::fromLatin1(lees("Plinto/" + a.value(1)));
            const QString exportRegel = script.split("\r\n").filter("EXPORT ").value(0);
            QString doel = exportRegel.mid(7).chopped(1).replace('\\', '/');
            const QString lijn = a.value(1).section('/', 2).left(4).right(1);
            if (indelingen.contains(lijn)) schrijf("Plinto/" + doel, {"Lijn Winter/A;", "Indeling " + indelingen[lijn] + ";"});
            return ConsoleUitkomst::Klaar;
        };
    }
    QString lijnA() const {
        QStringList r;
        for (int i = 1; i <= 4; ++i) r << st.BordTabel(i, 1) + ":" + st.BordTabel(i, 3);
        return r.join(' ');
    }
};

TEST(modPlintoIndelen, RankingZittingTweeLijnen) {
    PiOpzet t;
    const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(1, 0), t.console({{"A", "4 1 3 2"}, {"B", "6 5"}}));
    EXPECT_EQ(e, Einde::Klaar);
    EXPECT_EQ(t.gestart, QStringList({"-q Winter/A/R01A.vvv", "-q Winter/A/R01B.vvv"}));
    EXPECT_EQ(t.lijnA(), "A1:lbl7 A2:lbl1 A3:lbl6 A4:lbl3");
    EXPECT_EQ(t.st.BordTabel(6, 3), "lbl11");
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Winter/A/R01A.pro")));
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Winter/A/R01A.vvv")));
    EXPECT_EQ(t.meldingen.teksten().last(), "Klaar met indelen.");
}

// The console's work folder "Indeling" in the optimiser folder: the console makes it when it is
// missing and writes its line's list there; a run removes it at its end. What a kill left of it
// (lists of an earlier run, a folder of them emptied entry by entry, no collected list) keeps
// no run from seating, and is gone after the run.
TEST(modPlintoIndelen, HalfVerwijderdeWerkmapHindertDeVolgendeRunNiet) {
    PiOpzet t;
    t.schrijf("Plinto/Indeling/Indeling_Oud/B.txt", {"LIJN Oud/B"});
    ASSERT_TRUE(QDir().mkpath(t.pad("Plinto/Indeling/Indeling_Winter")));
    const auto goed = t.console({{"A", "4 1 3 2"}, {"B", "6 5"}});
    const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(1, 0), [&](const QStringList& a) {
        // as the console writes its list: the folders of the line's name made where missing
        const QString lijst = "Plinto/Indeling/Indeling_Winter/" + a.value(1).section('/', 2).left(4).right(1) + ".txt";
        EXPECT_TRUE(QDir().mkpath(QFileInfo(t.pad(lijst)).path()));
        t.schrijf(lijst, {"LIJN Winter"});
        return goed(a);
    });
    EXPECT_EQ(e, Einde::Klaar);
    EXPECT_EQ(t.lijnA(), "A1:lbl7 A2:lbl1 A3:lbl6 A4:lbl3");
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Klaar met indelen."});
    // Gone, in one step: nothing of it left in the optimiser folder, under any name.
    EXPECT_EQ(QDir(t.pad("Plinto")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Winter"});
}

// A work folder that cannot be removed (it carries the read-only mark; it lies in a club this
// copy no longer holds, as its lock was taken over on another computer) stays as it is, and
// the run says so, naming the folder and why; the seating itself is done.
TEST(modPlintoIndelen, WerkmapDieNietWegKanWordtGezegd) {
    for (const bool overgenomen : {false, true}) {
        SCOPED_TRACE(overgenomen ? "club taken over" : "read-only");
        PiOpzet t;
        t.schrijf("Plinto/Indeling/Indeling_Winter/A.txt", {"LIJN Winter/A"});
        const QString werkmap = t.pad("Plinto/Indeling");
        QString reden;
        if (overgenomen) {
            reden = "de club wordt nu op de computer 'pc-ander' gebruikt";
            tlm::ZetClubAlleenBekijken(werkmap, reden);
        } else {
            ASSERT_TRUE(platform::ZetAlleenLezen(werkmap, true));
            reden = "de map '" + werkmap + "' heeft het kenmerk Alleen-lezen";
        }
        const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(1, 0), t.console({{"A", "4 1 3 2"}, {"B", "6 5"}}));
        tlm::ZetClubAlleenBekijken(QString(), QString());
        ASSERT_TRUE(platform::ZetAlleenLezen(werkmap, false));
        EXPECT_EQ(e, Einde::Klaar);
        EXPECT_EQ(t.lijnA(), "A1:lbl7 A2:lbl1 A3:lbl6 A4:lbl3");
        EXPECT_EQ(t.meldingen.teksten(),
                  QStringList({"De werkmap '" + werkmap + "' van plintoconsole kon niet worden verwijderd: " + reden +
                                   "\r\nDe indelingslijsten daarin worden bij de volgende run overschreven.",
                               "Klaar met indelen."}));
        EXPECT_EQ(t.lees("Plinto/Indeling/Indeling_Winter/A.txt"), "LIJN Winter/A\r\n");
    }
}

TEST(modPlintoIndelen, MislukteTeruglezingStoptDeVolgendeLijnNiet) {
    PiOpzet t;
    t.schrijf("Plinto/Winter/A/R01A.pro", {"Lijn Winter/A;", "Indeling 1 2 3 4;"});
    // Line A gets no export: its old export comes back, its script stays; line B is still done.
    const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(1, 1), t.console({{"B", "6 5"}}));
    EXPECT_EQ(e, Einde::Fout);
    ASSERT_EQ(t.meldingen.teksten().size(), 2);
    EXPECT_EQ(t.meldingen.teksten()[0], "Fout bij het ophalen van de indeling van lijn A.");
    EXPECT_TRUE(t.meldingen.teksten()[1].startsWith("Het indelen met Plinto is niet voor alle lijnen gelukt.\r\n\r\n"
                                                    "Lijn A: de indeling kon niet worden opgehaald."));
    EXPECT_EQ(t.lees("Plinto/Winter/A/R01A.pro"), "Lijn Winter/A;\r\nIndeling 1 2 3 4;\r\n");
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Winter/A/R01A.vvv")));
    EXPECT_EQ(t.lijnA(), "A1:lbl1 A2:lbl3 A3:lbl6 A4:lbl7");
    EXPECT_EQ(t.st.BordTabel(6, 3), "lbl11");
}

// A console that fails one line: the other line is seated, the failed one keeps its board
// rows, its script and its old export, and the run ends naming it with the console's output.
TEST(modPlintoIndelen, ConsoleFaaltVoorEenLijn) {
    PiOpzet t;
    t.schrijf("Plinto/Winter/A/R01A.pro", {"Lijn Winter/A;", "Indeling 1 2 3 4;"});
    const auto goed = t.console({{"B", "6 5"}});
    const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(1, 1), [&](const QStringList& a) -> modPlintoIndelen::ConsoleRun {
        if (a.value(1).endsWith("R01A.vvv")) return {ConsoleUitkomst::Mislukt, 255, "###Message: Plinto\nonbekend schema\nplintoconsole exit(-1)\n"};
        return goed(a);
    });
    EXPECT_EQ(e, Einde::Fout);
    const QString laatste = t.meldingen.teksten().last();
    EXPECT_TRUE(laatste.startsWith("Het indelen met Plinto is niet voor alle lijnen gelukt.\r\n\r\n"
                                   "Lijn A: plintoconsole stopte met een fout (status 255).")) << laatste.toStdString();
    EXPECT_TRUE(laatste.contains("Meldingen van plintoconsole:\r\n--- lijn A ---\r\n###Message: Plinto\nonbekend schema"));
    EXPECT_FALSE(t.meldingen.teksten().contains("Klaar met indelen."));
    EXPECT_EQ(t.lijnA(), "A1:lbl1 A2:lbl3 A3:lbl6 A4:lbl7");
    EXPECT_EQ(t.st.BordTabel(6, 3), "lbl11");  // line B seated
    EXPECT_EQ(t.lees("Plinto/Winter/A/R01A.pro"), "Lijn Winter/A;\r\nIndeling 1 2 3 4;\r\n");
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Winter/A/R01A.vvv")));
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Winter/A/R01B.pro")));

    // Every line failing: no line seated, both named; line B, which replays line A's export,
    // is not started without it and leaves no script behind.
    PiOpzet u;
    int starts = 0;
    EXPECT_EQ(modPlintoIndelen::Indelen(u.st, u.invoer(1, 0), [&](const QStringList&) {
                  ++starts;
                  return modPlintoIndelen::ConsoleRun{ConsoleUitkomst::Mislukt, 1, QString()};
              }),
              Einde::Fout);
    EXPECT_EQ(starts, 1);
    const QString alles = u.meldingen.teksten().last();
    EXPECT_TRUE(alles.contains("Lijn A: plintoconsole stopte met een fout (status 1).\r\n"
                               "Lijn B: niet ingedeeld, want de export R01A.pro waarop deze lijn voortbouwt ontbreekt."))
        << alles.toStdString();
    EXPECT_TRUE(alles.contains("\r\n\r\nGeen lijn is ingedeeld.")) << alles.toStdString();
    EXPECT_FALSE(alles.contains("De andere lijnen zijn wel ingedeeld"));
    EXPECT_FALSE(QFile::exists(u.pad("Plinto/Winter/A/R01B.vvv")));
    // One line seated and one not: the other lines are named as seated.
    EXPECT_TRUE(laatste.contains("De andere lijnen zijn wel ingedeeld"));
}

// A session counts as done only when every line has its export. Session 1 with line B failed
// at the console is not done: session 2, which builds on it, is refused naming session 1 and
// its missing export, before any console starts; session 1 run again makes the chain whole,
// and session 2 then runs.
TEST(modPlintoIndelen, OnvolledigeZittingMoetEerstOpnieuw) {
    PiOpzet t;
    const auto goed = t.console({{"A", "4 1 3 2"}, {"B", "6 5"}});
    QStringList gestart;
    const auto faaltB = [&](const QStringList& a) -> modPlintoIndelen::ConsoleRun {
        gestart << a.value(1);
        if (a.value(1).endsWith("R01B.vvv")) return {ConsoleUitkomst::Mislukt, 255, "schema kapot"};
        return goed(a);
    };
    const QString map = modPlintoOpzet::LijnMap(t.st);
    EXPECT_EQ(modPlintoIndelen::Indelen(t.st, t.invoer(1, 0), faaltB), Einde::Fout);
    modPliData::KetenStand k = modPliData::BepaalKetenStand(map, u'R', 2);
    EXPECT_EQ(k.klaar, 0);
    EXPECT_EQ(k.hoogste, 1);
    EXPECT_EQ(k.onvolledig, 1);
    EXPECT_EQ(k.ontbrekend, QStringList{"R01B.pro"});
    EXPECT_EQ(modPliData::LaatsteTekst(k), "(Laatste was: 0; zitting 1 is onvolledig)");

    gestart.clear();
    t.meldingen.getoond.clear();
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, t.invoer(2, k.klaar)));
    EXPECT_EQ(t.meldingen.teksten(),
              QStringList{"Zitting 1 is niet voor alle lijnen geoptimaliseerd: de export van lijn B (R01B.pro) ontbreekt.\r\n\r\n"
                          "Zitting 2 bouwt daarop voort: optimaliseer (of synchroniseer) eerst zitting 1 opnieuw."});
    EXPECT_TRUE(gestart.isEmpty());

    // Session 1 again, as a new session: every line runs.
    ASSERT_TRUE(modPlintoIndelen::MagStarten(t.st, t.invoer(1, k.klaar)));
    EXPECT_EQ(modPlintoIndelen::Indelen(t.st, t.invoer(1, k.klaar), goed), Einde::Klaar);
    k = modPliData::BepaalKetenStand(map, u'R', 2);
    EXPECT_EQ(k.klaar, 1);
    EXPECT_EQ(k.onvolledig, 0);
    EXPECT_EQ(modPliData::LaatsteTekst(k), "(Laatste was: 1)");
    ASSERT_TRUE(modPlintoIndelen::MagStarten(t.st, t.invoer(2, k.klaar)));
    t.gestart.clear();
    EXPECT_EQ(modPlintoIndelen::Indelen(t.st, t.invoer(2, k.klaar), goed), Einde::Klaar);
    EXPECT_EQ(t.gestart, QStringList({"-q Winter/A/R02A.vvv", "-q Winter/A/R02B.vvv"}));
    EXPECT_EQ(modPliData::BepaalKetenStand(map, u'R', 2).klaar, 2);
    EXPECT_TRUE(QDir(t.pad("Plinto/Winter/A")).entryList({"*.vvv"}, QDir::Files).isEmpty());
}

// The chain's state from the exports alone: a later session does not make an earlier one done.
TEST(modPlintoIndelen, KetenStandVanDeExports) {
    PiOpzet t;
    const QString map = modPlintoOpzet::LijnMap(t.st);
    struct Geval {
        QStringList exports;
        int klaar, hoogste, onvolledig;
        QString tekst;
    };
    const Geval gevallen[] = {
        {{}, 0, 0, 0, "(Laatste was: 0)"},
        {{"R01A", "R01B"}, 1, 1, 0, "(Laatste was: 1)"},
        {{"R01A"}, 0, 1, 1, "(Laatste was: 0; zitting 1 is onvolledig)"},
        {{"R01A", "R01B", "R02B"}, 1, 2, 2, "(Laatste was: 1; zitting 2 is onvolledig)"},
        {{"R01A", "R02A", "R02B"}, 0, 2, 1, "(Laatste was: 0; zitting 1 is onvolledig)"},
        {{"r01a", "R01B", "C02A", "R01B"}, 1, 1, 0, "(Laatste was: 1)"},
    };
    for (const Geval& g : gevallen) {
        QDir(map).removeRecursively();
        QDir().mkpath(map);
        for (const QString& e : g.exports) t.schrijf("Plinto/Winter/A/" + e + ".pro", {"x"});
        const modPliData::KetenStand k = modPliData::BepaalKetenStand(map, u'R', 2);
        EXPECT_EQ(k.klaar, g.klaar) << g.exports.join(' ').toStdString();
        EXPECT_EQ(k.hoogste, g.hoogste) << g.exports.join(' ').toStdString();
        EXPECT_EQ(k.onvolledig, g.onvolledig) << g.exports.join(' ').toStdString();
        EXPECT_EQ(modPliData::LaatsteTekst(k), g.tekst);
        EXPECT_EQ(modPliData::OnvolledigeZittingFout(k, g.onvolledig).isEmpty(), true);
        EXPECT_EQ(modPliData::OnvolledigeZittingFout(k, g.onvolledig + 1).isEmpty(), g.onvolledig == 0);
    }
}

TEST(modPlintoIndelen, AnnulerenZetDeOudeExportTerug) {
    PiOpzet t;
    t.schrijf("Plinto/Winter/A/R01A.pro", {"sessie 1"});
    t.schrijf("Plinto/Winter/A/R01B.pro", {"sessie 1"});
    t.schrijf("Plinto/Winter/A/R02A.pro", {"oud"});
    int keer = 0;
    const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(2, 2), [&](const QStringList&) {
        ++keer;
        return ConsoleUitkomst::Geannuleerd;
    });
    EXPECT_EQ(e, Einde::Afgebroken);
    EXPECT_EQ(keer, 1);
    EXPECT_EQ(t.lees("Plinto/Winter/A/R02A.pro"), "oud\r\n");
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Winter/A/R02A.vvv")));
    EXPECT_EQ(t.meldingen.teksten().value(0), "Het optimaliseren is afgebroken bij lijn A.\r\nGeen lijn is ingedeeld.");
}

// An old export that does not read to its end could not be put back after a failed run: its
// line is not started and the export is left as it is; the end names the file. The line after
// it, which builds on it, is seated as ever.
TEST(modPlintoIndelen, OudeExportMetLeesfoutWordtNietWeggehaald) {
    PiOpzet t;
    const QString oud = t.pad("Plinto/Winter/A/R01A.pro");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(oud));
    const auto goed = t.console({{"B", "6 5"}});
    const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(1, 1), [&](const QStringList& a) -> modPlintoIndelen::ConsoleRun {
        if (a.value(1).endsWith("R01A.vvv")) return {ConsoleUitkomst::Mislukt, 1, QString()};
        return goed(a);
    });
    EXPECT_EQ(e, Einde::Fout);
    EXPECT_EQ(t.gestart, QStringList{"-q Winter/A/R01B.vvv"});
    const QString laatste = t.meldingen.teksten().last();
    EXPECT_TRUE(laatste.contains("Lijn A: niet ingedeeld, want de vorige export kan niet worden gelezen. Het bestand '" + oud +
                                 "' kan niet helemaal worden gelezen ("))
        << laatste.toStdString();
    EXPECT_TRUE(QFileInfo(oud).isSymLink());
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Winter/A/R01A.vvv")));
    EXPECT_EQ(t.lijnA(), "A1:lbl1 A2:lbl3 A3:lbl6 A4:lbl7");
    EXPECT_EQ(t.st.BordTabel(6, 3), "lbl11");
}

TEST(modPlintoIndelen, GeweigerdeLijnVerwijdertAlleenWatDezeRunSchreef) {
    PiOpzet t;
    // Line B seats the players of registered pairs 5 and 6 crosswise: refused.
    t.st.BordTabel(6, 5) = "lbl11";
    t.st.BordTabel(7, 3) = "lbl10";
    t.schrijf("Plinto/Winter/A/R01B.pro", {"van een eerdere run"});
    const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(1, 1), t.console({{"A", "4 1 3 2"}}));
    EXPECT_EQ(e, Einde::Geweigerd);
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Winter/A/R01A.pro")));
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Winter/A/R01A.vvv")));
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Winter/A/R01B.pro")));
    EXPECT_TRUE(t.meldingen.teksten().value(0).contains("met een andere partner"));
}

TEST(modPlintoIndelen, SynchroniserenSchrijftDeGespeeldeIndeling) {
    PiOpzet t;
    t.st.SyncModus = 1;
    const auto voor = t.lijnA();
    const Einde e = modPlintoIndelen::Indelen(t.st, t.invoer(1, 1), [](const QStringList&) {
        ADD_FAILURE() << "no console in synchronise mode";
        return ConsoleUitkomst::Klaar;
    });
    EXPECT_EQ(e, Einde::Klaar);
    EXPECT_EQ(t.lijnA(), voor);
    const QString pro = QString::fromLatin1(t.lees("Plinto/Winter/A/R01B.pro"));
    EXPECT_TRUE(pro.contains("Indeling 5 6;")) << pro.toStdString();
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Winter/A/R01B.vvv")));
    EXPECT_EQ(t.meldingen.teksten().last(), "Klaar met synchroniseren van deze Ranking-zitting.");
}

// The questions before a run replaces what the optimiser keeps of a session (a ranking
// session run again, a competition session synchronised) have "Annuleren" as their default:
// Enter starts nothing.
TEST(modPlintoIndelen, EnterBijVervangenStartNiets) {
    PiOpzet t;
    t.meldingen.alsEnter = true;
    auto in = t.invoer(2, 2);
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    t.st.SyncModus = 1;
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    EXPECT_EQ(t.st.SyncModus, 0);
    in.competitie = true;
    t.st.ActueleCompetitie = "Winter";
    t.st.ActueleRonde = 2;
    t.st.ActueleRondeZitting = 1;
    t.st.SyncModus = 1;
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    EXPECT_EQ(t.st.SyncModus, 0);
    ASSERT_EQ(t.meldingen.getoond.size(), 3u) << t.meldingen.teksten().join('|').toStdString();
    for (const auto& g : t.meldingen.getoond) EXPECT_EQ(g.knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren) << g.tekst.toStdString();
    // "OK" starts the competition session's synchronising.
    t.meldingen.alsEnter = false;
    t.st.SyncModus = 1;
    EXPECT_TRUE(modPlintoIndelen::MagStarten(t.st, in));
}

TEST(modPlintoIndelen, StartControles) {
    PiOpzet t;
    auto in = t.invoer(0, 0);
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    in.zittingNr = 3;
    in.hoogsteZittingNr = 3;
    t.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    in.hoogsteZittingNr = 2;
    in.rijen[1].schemaBestand.clear();
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    in.rijen[1].aangevinkt = false;
    EXPECT_TRUE(modPlintoIndelen::MagStarten(t.st, in));
    in.rijen[0].aangevinkt = false;
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    EXPECT_EQ(t.meldingen.teksten(),
              QStringList({"U moet nog een zittingnummer opgegeven, groter dan 0!",
                           "Het gekozen zittingnummer bestaat al, dat mag. Blijkbaar wilt u de indeling hiervan wijzigen.\r\n\r\nWilt u doorgaan?",
                           "Het schema van lijn B is nog niet bekend!", "U hebt nog geen lijn(en) gekozen!"}));

    // A ranking session number beyond the last one plus one is refused, not only warned of.
    {
        PiOpzet u;
        auto r = u.invoer(3, 1);
        EXPECT_FALSE(modPlintoIndelen::MagStarten(u.st, r));
        EXPECT_EQ(u.meldingen.teksten(), QStringList{"Het Ranking-zittingnr mag niet groter zijn dan 2, wel kleiner."});
        r.zittingNr = 2;
        EXPECT_TRUE(modPlintoIndelen::MagStarten(u.st, r));
    }

    // A competition round's session 2 needs line A's export of session 1.
    in.competitie = true;
    in.rijen[0].aangevinkt = true;
    t.st.ActueleCompetitie = "Winter";
    t.st.ActueleRonde = 2;
    t.st.ActueleRondeZitting = 2;
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    EXPECT_EQ(t.meldingen.teksten().last(),
              "De vorige zitting is nog niet geoptimaliseerd, dat moet eerst!\r\n\r\n"
              "Zitting 1 mist de export van lijn A (C01A.pro): optimaliseer (of synchroniseer) eerst zitting 1 opnieuw.");
    t.schrijf("Plinto/Winter_Ronde2/A/C01A.pro", {"x"});
    EXPECT_TRUE(modPlintoIndelen::MagStarten(t.st, in));
    // A chosen line B needs its own export of session 1 too: its script replays it.
    in.rijen[1].aangevinkt = true;
    in.rijen[1].schemaBestand = "N104_Howell.txt";
    EXPECT_FALSE(modPlintoIndelen::MagStarten(t.st, in));
    EXPECT_TRUE(t.meldingen.teksten().last().endsWith("Zitting 1 mist de export van lijn B (C01B.pro): optimaliseer (of synchroniseer) eerst zitting 1 opnieuw."));
    t.schrijf("Plinto/Winter_Ronde2/B/C01B.pro", {"x"});
    EXPECT_TRUE(modPlintoIndelen::MagStarten(t.st, in));
    EXPECT_EQ(modPlintoIndelen::TijdTekst(3250, true).right(3), "sec");
    EXPECT_EQ(modPlintoIndelen::TijdTekst(3250, false).right(4), " sec");
}

}  // namespace modplintoindelen_test
