/*
 * Runs the making of a new session in a program folder of its own and compares the files on disk,
 * the state and the messages shown. OpzetStaat supplies the folders and a small SchemaIndex; its
 * keuze() gives the choice text a user would pick, its lees() the bytes of a written file. Answers
 * to questions are queued in env.meldingen.antwoorden before the call and taken in order; with
 * none queued, the schema question counts as accepted.
 */
#include "modZittingOpzet.h"

#include "Bestanden.h"
#include "Opstart.h"
#include "TestOmgeving.h"
#include "Tekst.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modzittingopzet_test {

using namespace talmoro;
using OpzetUitkomst = modZittingOpzet::Uitkomst;

namespace {

// A program folder with a Zittingen folder and a schema index of a pairs schema (14
// pairs), a MULTI family (three numbers, same name and rounds) and an individual schema.
struct OpzetStaat : TestStaat {
    // The paths in st are set first, because ZittingenMap is used right after. The index has 901
    // entries so that number 900 exists; the entries left empty are skipped by SchemaKeuzes.
    OpzetStaat() {
        ZetProgrammaMappen(st, map.path());
        QDir().mkpath(st.ZittingenMap);
        st.SchemaIndex = QStringList(901);
        st.SchemaIndex[140] = QStringLiteral("00000140P14R06T07G06##Howell_14");
        st.SchemaIndex[208] = QStringLiteral("00000208P08R06T04G06##Multi_6_ronden");
        st.SchemaIndex[210] = QStringLiteral("00000210P10R06T05G06##Multi_6_ronden");
        st.SchemaIndex[212] = QStringLiteral("00000212P12R06T06G06##Multi_6_ronden");
        st.SchemaIndex[900] = QStringLiteral("00000900P08R07T02G07##Individueel_8_spelers");
    }
    // The choices are built anew on each call, so a heading a test adds later is found. A
    // beginning that fits nothing gives an empty text, which MaakZitting takes as no schema
    // chosen.
    QString keuze(const char* begin) const {
        for (const QString& k : modZittingOpzet::SchemaKeuzes(st.SchemaIndex))
            if (k.startsWith(QLatin1String(begin))) return k;
        return QString();
    }
    // Reads without text translation, so line ends are compared too. A file that cannot be opened
    // gives "(ontbreekt)", which keeps it apart from an empty one.
    QByteArray lees(const QString& naam, const char* bestand) const {
        QFile f(st.ZittingenMap + u'/' + naam + u'/' + QLatin1String(bestand));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ontbreekt)");
    }
};

}  // namespace

TEST(ZittingOpzet, KeuzeTekstEnFamilieEenmaal) {
    OpzetStaat s;
    const QStringList k = modZittingOpzet::SchemaKeuzes(s.st.SchemaIndex);
    // Five headings give three choices, since 208, 210 and 212 share name and rounds. The order is
    // that of the numbers: 140, 208, 900.
    ASSERT_EQ(3, k.size());
    EXPECT_EQ(QStringLiteral("Howell_14, 6-ronden") + QString(35, ' ') + "0140-00000140-06", k[0]);
    EXPECT_TRUE(k[1].endsWith("0208-00000208-06"));  // the family under its lowest number
    EXPECT_EQ(208, modZittingOpzet::KeuzeSchemaNummer(k[1]));
    EXPECT_EQ(6, modZittingOpzet::KeuzeRondes(k[1]));
    EXPECT_EQ(1, modZittingOpzet::StandaardKeuze(k, "Multi_6"));
    EXPECT_EQ(0, modZittingOpzet::StandaardKeuze(k, "Bestaat niet"));
    EXPECT_EQ(0, modZittingOpzet::StandaardKeuze(k, ""));
}

TEST(ZittingOpzet, NaamGetrimdEnUnderscoresBestandenByteVoorByte) {
    OpzetStaat s;
    s.st.cmbZittingen = QStringList{"Oud1", "Oud2"};
    // Blanks at both ends go and the inner ones become "_"; the new name is put before the names
    // already listed.
    QString naam = QStringLiteral("  Club avond 1 ");
    ASSERT_EQ(OpzetUitkomst::Gemaakt, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Howell")));
    EXPECT_EQ(QStringLiteral("Club_avond_1"), naam);
    EXPECT_EQ(QStringList({"Club_avond_1", "Oud1", "Oud2"}), s.st.cmbZittingen);
    const QString datum = QDate::currentDate().toString("dd-MM-yyyy");
    EXPECT_EQ(datum, s.st.ZittingDatum);
    // The file opens with the name twice, the date and four empty values, then the size of the
    // table, 1 line by 15 columns.
    QByteArray zitdata = "\"Club_avond_1\"\r\n\"Club_avond_1\"\r\n\"" + datum.toLatin1() +
                         "\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1,15\r\n";
    // The 15 columns in order: after the pair count 14 comes 24, from 6 rounds times 4; columns 7
    // to 11 are empty; then follow schema number 140, "07" copied from the heading with its zero,
    // the 6 rounds and 0.
    for (const char* c : {"1", "A", "14", "24", "6", "4", "", "", "", "", "", "140", "07", "6", "0"})
        zitdata += "\"" + QByteArray(c) + "\"\r\n";
    EXPECT_EQ(zitdata, s.lees(naam, "Zitdata.txt"));
    QByteArray spelers;
    for (int p = 1; p <= 14; ++p) spelers += "A" + QByteArray::number(p).rightJustified(2, '0') + " 230 - 230\r\n";
    // The extra line end is the empty last entry of EersteParen.
    EXPECT_EQ(spelers + "\r\n", s.lees(naam, "Spelers.txt"));
    EXPECT_EQ(1, s.st.EenLijn);
    EXPECT_EQ(0, s.st.MultiSchema);
    EXPECT_EQ(s.keuze("Howell"), s.st.lblActSchema);
}

// The first pairs file of a new session is written only as its readers take it back: a line
// of more pairs than two digits number is refused, said naming the file, and nothing is
// written; 99 pairs are written whole.
TEST(ZittingOpzet, EerstePaarbestandAlleenAlsHetTeLezenIs) {
    TestStaat t;
    t.st.LijnTabel.maak(1, 15);
    // Column 3 is the one value EersteParen needs from the table, so no schema is chosen here.
    // With 100 the last place becomes "A100", which has three digits; 99 gives "A99" and passes.
    t.st.LijnTabel(1, 3) = QStringLiteral("100");
    const QString map = t.pad("Nieuw");
    ASSERT_TRUE(QDir().mkpath(map));
    EXPECT_FALSE(modZittingOpzet::MaakSpelersBestand(t.st, map));
    EXPECT_FALSE(QFileInfo::exists(map + "/Spelers.txt"));
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("Het bestand '") + map + QStringLiteral("/Spelers.txt' kan niet geschreven worden.\r\n") +
                  QStringLiteral("Regel 100 ('A100 230 - 230'): een paar begint met een lijnletter en een paarnummer van twee "
                                 "cijfers (A01 tot en met Z99)."),
              t.env.meldingen.getoond[0].tekst);
    // The same folder is used again: the refused attempt left no Spelers.txt, so this call really
    // writes and does not return early on an existing file.
    t.st.LijnTabel(1, 3) = QStringLiteral("99");
    ASSERT_TRUE(modZittingOpzet::MaakSpelersBestand(t.st, map));
    QFile f(map + "/Spelers.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    EXPECT_TRUE(inhoud.endsWith("A99 230 - 230\r\n\r\n"));
    EXPECT_EQ(99 + 1, inhoud.count("\r\n"));
}

TEST(ZittingOpzet, MultiEnIndiv) {
    OpzetStaat s;
    QString naam = QStringLiteral("Multi");
    // The choice is number 208, whose heading says 8 pairs, but a MULTI line gets 12.
    ASSERT_EQ(OpzetUitkomst::Gemaakt, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Multi")));
    QByteArray spelers;
    for (int p = 1; p <= 12; ++p) spelers += "A" + QByteArray::number(p).rightJustified(2, '0') + " 230 - 230\r\n";
    EXPECT_EQ(spelers + "\r\n", s.lees(naam, "Spelers.txt"));
    EXPECT_EQ(QStringLiteral("12"), s.st.LijnTabel(1, 3));
    EXPECT_EQ(QStringLiteral("MULTI"), s.st.SchemaSoort);
    EXPECT_EQ(1, s.st.MultiSchema);
    EXPECT_EQ(0, s.st.EenLijn);

    naam = QStringLiteral("Indiv");
    ASSERT_EQ(OpzetUitkomst::Gemaakt, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Individueel")));
    // An individual session has one number to a place instead of a pair.
    EXPECT_TRUE(s.lees(naam, "Spelers.txt").startsWith("A01 230\r\nA02 230\r\n"));
    EXPECT_EQ(1, s.st.IndivSchema);
    EXPECT_EQ(QStringLiteral("INDIV"), s.st.SchemaSoort);
    // The heading's "R07" gives 7 rounds, times 4.
    EXPECT_EQ(QStringLiteral("28"), s.st.LijnTabel(1, 4));
}

TEST(ZittingOpzet, VerbodenTekensGeweigerd) {
    OpzetStaat s;
    const QString verboden = modZittingOpzet::VerbodenTekens();
    EXPECT_TRUE(verboden.startsWith(QStringLiteral(".,~/:+\\|{}")));
    QString alle = verboden;
    // A tab stands for the control characters, which VerbodenTekens does not list.
    alle += QChar(9);
    for (QChar c : alle) {
        // Messages pile up in env, so they are cleared for the count of one below to hold in each
        // round.
        s.env.meldingen.getoond.clear();
        // The character stands inside the name: at an end, the tab would be trimmed away before
        // the check.
        QString naam = QStringLiteral("Club") + c + QStringLiteral("x");
        EXPECT_EQ(OpzetUitkomst::Geweigerd, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Howell"))) << int(c.unicode());
        ASSERT_EQ(1u, s.env.meldingen.getoond.size());
        EXPECT_EQ(QStringLiteral("De letters '") + verboden + "' zijn niet toegestaan in de zittingnaam (" + naam +
                      ").\r\n\r\nKies een andere naam.",
                  s.env.meldingen.getoond[0].tekst);
    }
    // The refusal comes before anything is written, so after all rounds the folder is still empty.
    EXPECT_TRUE(QDir(s.st.ZittingenMap).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A name with a letter the session's files cannot hold is asked before the schema: "Ja"
// makes the session under the letters that look like it (an "ó" the files hold stays), "Nee" makes nothing and keeps the
// name for the field; a name with a letter that nothing comes near is only said.
TEST(ZittingOpzet, EenLetterBuitenDeBestandenWordtEerstGevraagd) {
    {
        OpzetStaat s;
        // Ja answers the question on the letters, OK the one on the schema.
        s.env.meldingen.antwoorden = {tlm::Antwoord::Ja, tlm::Antwoord::OK};
        QString naam = QStringLiteral("Woensdag Łódź");
        EXPECT_EQ(OpzetUitkomst::Gemaakt, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Howell")));
        ASSERT_EQ(2u, s.env.meldingen.getoond.size());
        EXPECT_TRUE(s.env.meldingen.getoond[0].tekst.contains(QStringLiteral("'Ł' wordt 'L'"))) << s.env.meldingen.getoond[0].tekst.toStdString();
        EXPECT_TRUE(s.env.meldingen.getoond[0].tekst.contains(QStringLiteral("Ja: 'Woensdag Lódz' opslaan.")));
        EXPECT_TRUE(s.env.meldingen.getoond[1].tekst.startsWith(QStringLiteral("Gekozen schema is:")));
        EXPECT_EQ(QStringLiteral("Woensdag_Lódz"), naam);
        // The literal is split after \xf3, the byte for "ó" in code page 1252: written together,
        // the "d" would be read as one more hex digit.
        EXPECT_TRUE(s.lees(QStringLiteral("Woensdag_Lódz"), "Zitdata.txt").startsWith("\"Woensdag_L\xf3" "dz\""))
            << s.lees(QStringLiteral("Woensdag_Lódz"), "Zitdata.txt").left(60).constData();
    }
    {
        OpzetStaat s;
        s.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
        QString naam = QStringLiteral("Woensdag Łódź");
        EXPECT_EQ(OpzetUitkomst::Geweigerd, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Howell")));
        // One message means that the schema question was not reached. The name comes back with its
        // blank, since "_" is put in later.
        ASSERT_EQ(1u, s.env.meldingen.getoond.size());
        EXPECT_EQ(QStringLiteral("Woensdag Łódź"), naam);
        EXPECT_TRUE(QDir(s.st.ZittingenMap).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
}

TEST(ZittingOpzet, BestaandeNaamOokAndereLetters) {
    OpzetStaat s;
    // The folder is written "Dinsdag", the name "DINSDAG". The single message shows that this
    // check comes before the schema question.
    QDir().mkpath(s.st.ZittingenMap + "/Dinsdag");
    QString naam = QStringLiteral("DINSDAG");
    EXPECT_EQ(OpzetUitkomst::Bestaat, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Howell")));
    EXPECT_EQ(QStringList{"Deze zittingnaam 'DINSDAG' bestaat al!\r\n\r\nKies een andere naam."},
              s.env.meldingen.teksten());
}

TEST(ZittingOpzet, AnnulerenEnGeenSchemaMakenNiets) {
    OpzetStaat s;
    // One answer is queued, for the first call. The second call finds none and counts as OK, which
    // leads past the question to the test for an empty choice.
    s.env.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    QString naam = QStringLiteral("Nieuw");
    EXPECT_EQ(OpzetUitkomst::Geannuleerd, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Howell")));
    ASSERT_EQ(1u, s.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("Gekozen schema is:   Howell_14, 6-ronden\r\n\r\nIs dat akkoord?"), s.env.meldingen.getoond[0].tekst);
    EXPECT_EQ(OpzetUitkomst::GeenSchema, modZittingOpzet::MaakZitting(s.st, naam, QString()));
    EXPECT_EQ(QStringLiteral("Er is nog geen schema gekozen."), s.env.meldingen.teksten().last());
    EXPECT_FALSE(QFileInfo::exists(s.st.ZittingenMap + "/Nieuw"));
    QString leeg = QStringLiteral("   ");
    EXPECT_EQ(OpzetUitkomst::LeegeNaam, modZittingOpzet::MaakZitting(s.st, leeg, s.keuze("Howell")));
}

// A long schema name is asked whole, its rounds too.
TEST(ZittingOpzet, LangeSchemanaamHeelInDeVraag) {
    OpzetStaat s;
    // The heading's "R03" shows as "3-ronden", without the zero. Cancel ends the call right after
    // the question, so that is the one message to compare.
    s.st.SchemaIndex[330] = QStringLiteral("00000330P26R03T13G02##Mitchell_13_tafels_zonder_arrow-switch");
    s.env.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    QString naam = QStringLiteral("Nieuw");
    EXPECT_EQ(OpzetUitkomst::Geannuleerd, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Mitchell_13")));
    EXPECT_EQ(QStringList{"Gekozen schema is:   Mitchell_13_tafels_zonder_arrow-switch, 3-ronden\r\n\r\nIs dat akkoord?"},
              s.env.meldingen.teksten());
}

TEST(ZittingOpzet, MapDieNietGemaaktKanWordenLaatNietsAchter) {
    OpzetStaat s;
    // No folder can be made below a file, so making the session's folder fails whatever rights the
    // user has.
    s.st.ZittingenMap = s.pad("Zittingen/bestand.txt/sub");  // a file stands in the way
    ASSERT_TRUE(tlm::SchrijfAtomair(s.pad("Zittingen/bestand.txt"), "x"));
    QString naam = QStringLiteral("Nieuw");
    EXPECT_EQ(OpzetUitkomst::Mislukt, modZittingOpzet::MaakZitting(s.st, naam, s.keuze("Howell")));
    EXPECT_TRUE(s.env.meldingen.teksten().last().contains("kan niet gemaakt worden"));
    EXPECT_EQ(1, s.st.LeesStatus);
}

// What a schema choice text shows, from hand-written texts: the name and rounds whole, however
// long, inner blanks kept; the codes behind the 35 blanks never; a text without codes whole.
TEST(ZittingOpzet, KeuzeNaamHeelZonderCodes) {
    const QString b35(35, u' ');
    struct Geval {
        QString keuze, getoond;
    };
    // A run of 35 blanks is what splits the text, so the two blanks in "Howell  8 paren" stay;
    // blanks at the ends go.
    const Geval gevallen[] = {
        {"Howell_8_paren, 7-ronden" + b35 + "0108-00000108-07", "Howell_8_paren, 7-ronden"},
        // 53 characters: longer than the 30 and the 40 the old cuts kept.
        {"Mitchell_10_tafels_OW_slaat_over_na_ronde_5, 9-ronden" + b35 + "0210-00000210-09",
         "Mitchell_10_tafels_OW_slaat_over_na_ronde_5, 9-ronden"},
        {"Mitchell MULTI, 7-ronden" + b35 + "0009-00000009-07", "Mitchell MULTI, 7-ronden"},
        {"Howell  8 paren, 7-ronden" + b35 + "0108-00000108-07", "Howell  8 paren, 7-ronden"},
        {"Howell_8_paren, 7-ronden", "Howell_8_paren, 7-ronden"},
        {"  Howell_8_paren, 7-ronden  ", "Howell_8_paren, 7-ronden"},
        {"", ""},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(g.getoond, modZittingOpzet::KeuzeNaam(g.keuze)) << g.keuze.toStdString();
    // As the schema index gives it.
    EXPECT_EQ("Mitchell_10_tafels_OW_slaat_over_na_ronde_5, 9-ronden",
              modZittingOpzet::KeuzeNaam(modZittingOpzet::SchemaKeuzeTekst(
                  "00000210P20R09T10G10##Mitchell_10_tafels_OW_slaat_over_na_ronde_5", 210)));
}

// Two schemas whose names agree in their first 30 characters: the one stored as the
// preference is the one chosen the next time.
TEST(ZittingOpzet, VoorkeurVanEenLangeNaamKiestDieNaam) {
    OpzetStaat s;
    // The two names differ in their last character, 4 or 5. A stored text cut before it would pick
    // number 150, the first that fits.
    s.st.SchemaIndex[150] = QStringLiteral("00000150P20R09T10G10##Mitchell_10_tafels_OW_slaat_over_na_ronde_4");
    s.st.SchemaIndex[151] = QStringLiteral("00000151P20R09T10G10##Mitchell_10_tafels_OW_slaat_over_na_ronde_5");
    const QStringList keuzes = modZittingOpzet::SchemaKeuzes(s.st.SchemaIndex);
    const QString vijf = s.keuze("Mitchell_10_tafels_OW_slaat_over_na_ronde_5");
    ASSERT_TRUE(vijf.endsWith("0151-00000151-09"));
    ASSERT_TRUE(modZittingOpzet::OpslaanAlsVoorkeur(s.st, vijf));
    EXPECT_EQ(QStringLiteral("Mitchell_10_tafels_OW_slaat_over_na_ronde_5, 9-ronden"), s.st.StandaardSchema);
    // The way back: the stored text must select the very entry it came from.
    EXPECT_EQ(vijf, keuzes.value(modZittingOpzet::StandaardKeuze(keuzes, s.st.StandaardSchema)));
    // The variable has the name of the namespace. This compiles because a name before "::" is not
    // looked up among variables; from here on, "tlm->" means the variable.
    const auto tlm = tlm::LeesTekstBestand(s.st.InstellingenBestand);
    ASSERT_TRUE(tlm.has_value());
    // The line end straight after "9-ronden" shows that the codes are not stored.
    EXPECT_TRUE(tlm->contains("DEFSCH=Mitchell_10_tafels_OW_slaat_over_na_ronde_5, 9-ronden\r\n"));
    // A preference stored shorter, as earlier versions did, still finds its schema.
    EXPECT_EQ(keuzes.indexOf(s.keuze("Multi")), modZittingOpzet::StandaardKeuze(keuzes, "Multi_6_ronden, 6-r"));
}

TEST(ZittingOpzet, VoorkeurNaarTLMini) {
    OpzetStaat s;
    ASSERT_TRUE(modZittingOpzet::OpslaanAlsVoorkeur(s.st, s.keuze("Multi")));
    EXPECT_EQ(QStringLiteral("Multi_6_ronden, 6-ronden"), s.st.StandaardSchema);
    const auto tlm = tlm::LeesTekstBestand(s.st.InstellingenBestand);
    ASSERT_TRUE(tlm.has_value());
    EXPECT_TRUE(tlm->contains("DEFSCH=Multi_6_ronden, 6-ronden"));
}

}  // namespace modzittingopzet_test
