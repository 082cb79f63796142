#include "modNBB4ZitIndeling.h"

#include "Toetsbestanden.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Opstart.h"
#include "Schemabestand.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace modnbb4zitindeling_test {

using namespace modNBB4ZitIndeling;

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Nbbcr, SchemaNamenTabel) {
    const QStringList t = VulSchemaNamen();
    ASSERT_EQ(72, t.size());
    QList<int> leeg;
    for (int i = 0; i < t.size(); ++i)
        if (t[i].isEmpty()) leeg << i;
    EXPECT_EQ((QList<int>{0, 9, 10, 17, 20, 30, 40, 46, 47, 48, 49, 50, 58, 59, 71}), leeg);
    EXPECT_EQ(57, t.size() - leeg.size());
    EXPECT_EQ("OnvMitchell-16p,Mitchell,Onvolledig,Onvolledig Mitchell 8+8", t[12]);
    EXPECT_EQ("HervDoorw_14p,Import,HervDoorw,HervDoorw-14p", t[42]);
    EXPECT_EQ("MultiTeam_7r,Import,Import,Team_24p_7r", t[39]);
}

TEST(Nbbcr, MovementIds) {
    const QStringList t = VulSchemaNamen();
    const std::vector<std::pair<QString, QString>> gevallen{
        {"00000108P08R07T04G07##Howell_8", "Howell-Enkel-8-4-7-7-Howell 8"},
        {"00000106P12R06T06G06##Multiplex_93", "Multiplex-Multiplex 1993-12-6-6-6-mpx NBB '93"},
        {"00000201P10R06T05G06##MultiTeam_10", "Import-Import-10-5-6-6-Team_10p_6r"},
        {"00000202P14R06T07G06##MultiHAH-6r", "HAH-6-ronden gedraaid-14-7-6-6-HAH-6r-14p"},
        {"00000203P16R07T08G07##corona-16pa", "Scheveningen-Aarzelend-16-8-7-7-Corona Plus"},
        {"00000204P16R07T08G07##Eigen schema", ""},
    };
    for (const auto& [kop, id] : gevallen) EXPECT_EQ(id, MovementId(t, kop)) << kop.toStdString();
}

// What the round table of a movement is, read from its round lines ("01-03-| 1- 8:A| 2- 9:B"):
// "Howell P" when every pair meets every other pair once and plays every board group once,
// with a table for every two pairs in every round; "Mitchell N+N" when NS pair t sits at table
// t in every round, meets every EW pair once and every pair plays every group once; else "".
QString Rondetabel(const tlm::SchemaKopVelden& k, const QStringList& rondes) {
    if (rondes.size() != k.rondes) return QString();
    std::map<std::pair<int, int>, int> ontmoet;
    std::map<std::pair<int, QChar>, int> groep;
    bool stilNS = true;
    for (const QString& r : rondes) {
        const QStringList tafels = r.mid(r.indexOf(u'|') + 1).split(u'|');
        if (tafels.size() != k.tafels) return QString();
        for (int t = 0; t < tafels.size(); ++t) {
            const QString& v = tafels[t];
            const int ns = v.left(2).trimmed().toInt(), ow = v.mid(3, 2).trimmed().toInt();
            const QChar g = v.size() > 6 ? v.at(6) : QChar();
            if (ns < 1 || ow < 1 || ns > k.paren || ow > k.paren || ns == ow) return QString();
            if (ns != t + 1) stilNS = false;
            ++ontmoet[{std::min(ns, ow), std::max(ns, ow)}];
            ++groep[{ns, g}];
            ++groep[{ow, g}];
        }
    }
    const bool groepenEenmaal = std::all_of(groep.begin(), groep.end(), [](const auto& e) { return e.second == 1; });
    const bool eenmaal = std::all_of(ontmoet.begin(), ontmoet.end(), [](const auto& e) { return e.second == 1; });
    if (eenmaal && groepenEenmaal && k.tafels * 2 == k.paren && static_cast<int>(ontmoet.size()) == k.paren * (k.paren - 1) / 2)
        return QStringLiteral("Howell %1").arg(k.paren);
    const int n = k.tafels;
    if (eenmaal && groepenEenmaal && stilNS && k.paren == 2 * n && k.rondes == n && static_cast<int>(ontmoet.size()) == n * n)
        return QStringLiteral("Mitchell %1+%1").arg(n);
    return QString();
}

// Every movement the suite ships: either its federation entry is known to be the same
// movement, which its own round table shows (a complete Howell for "Howell P"), or it is named
// unknown (no identifier: the export refuses the line). The federation's Mitchells are its
// incomplete ones ("Onvolledig Mitchell N+N"): no Mitchell of the suite is known to be one, the
// plain ones (as many rounds as tables) nor the skip Mitchells, whatever their names begin with.
TEST(Nbbcr, MeegeleverdeSchemas) {
    const auto inhoud = tlm::LeesTekstBestand(QStringLiteral(TLM_BRONMAP) + "/talmoro/sessionstore/data/Schemas.txt");
    ASSERT_TRUE(inhoud);
    const tlm::SchemaLijstGelezen g = tlm::LeesSchemaLijst(*inhoud);
    ASSERT_TRUE(g.ok);
    std::map<int, std::string> verwacht{
        {104, "Howell-Enkel-4-2-3-3-Howell 4"},
        {105, ""},  // nor a Howell of 5 pairs
        {106, "Howell-Enkel-6-3-5-6-Howell 6"},
        {108, "Howell-Enkel-8-4-7-7-Howell 8"},
        {110, "Howell-Enkel-10-5-9-9-Howell 10"},
        {112, ""},  // the federation table has no Howell of 12 or 14 pairs
        {114, ""},
        {205, ""},  // nor a Mitchell of 5 tables
        {206, ""},  // the skip Mitchells: the federation's Mitchell of that many pairs may be another movement
        {207, ""},  // a plain Mitchell plays every round: not the federation's incomplete one
        {208, ""},
        {209, ""},
        {210, ""},
    };
    // Nor one for the suite's own multi-line group (6 rounds 308..324, 7 rounds 408..428).
    for (int nr = 308; nr <= 324; nr += 2) verwacht[nr] = "";
    for (int nr = 408; nr <= 428; nr += 2) verwacht[nr] = "";
    verwacht[908] = "";  // nor for the suite's own individual of 8 players
    const QStringList t = VulSchemaNamen();
    std::map<int, std::string> gevonden;
    int bekend = 0;
    for (int nr = 0; nr < g.lijst.size(); ++nr) {
        if (g.lijst[nr].isEmpty()) continue;
        const QString id = MovementId(t, g.lijst[nr]);
        gevonden[nr] = id.toStdString();
        if (id.isEmpty()) continue;
        ++bekend;
        // Known as the same movement: the round table is the movement the entry names.
        const tlm::SchemaKopVelden k = tlm::LeesSchemaKop(g.lijst[nr]);
        QStringList rondes;
        for (const QString& r : tlm::SchemaRondes(*inhoud, 1, nr).regels) rondes << r;
        const QString soort = Rondetabel(k, rondes);
        const QString naam = id.section(u'-', 6);
        EXPECT_EQ(soort, naam) << nr << " " << id.toStdString();
    }
    EXPECT_EQ(verwacht, gevonden);
    EXPECT_EQ(bekend, 4);
    // The plain Mitchells are what their round tables say, and still not mapped.
    for (int nr : {207, 209}) {
        const tlm::SchemaKopVelden k = tlm::LeesSchemaKop(g.lijst[nr]);
        EXPECT_EQ(Rondetabel(k, tlm::SchemaRondes(*inhoud, 1, nr).regels), QStringLiteral("Mitchell %1+%1").arg(k.tafels)) << nr;
    }
    // The skip Mitchell is no plain Mitchell by its round table either.
    {
        const tlm::SchemaKopVelden k = tlm::LeesSchemaKop(g.lijst[208]);
        EXPECT_EQ(Rondetabel(k, tlm::SchemaRondes(*inhoud, 1, 208).regels), "");
    }
    EXPECT_EQ("Howell_4", EigenSchemaSleutel("Howell_4_paren_gedeelde_spellen", 4, 3, 2));
    EXPECT_EQ("", MovementId(t, "00000207P14R07T07G07##mitchell_7_TAFELS"));
    // The name with another shape is not the same movement.
    EXPECT_EQ("", EigenSchemaSleutel("Howell_8_paren", 8, 6, 4));
    EXPECT_EQ("", MovementId(t, "00000108P08R06T04G06##Howell_8_paren"));
    EXPECT_EQ("Mitchell_8_tafels_OW_slaat_over_na_ronde_4", EigenSchemaSleutel("Mitchell_8_tafels_OW_slaat_over_na_ronde_4", 16, 7, 8));
    EXPECT_EQ("", MovementId(t, "00000208P16R07T08G08##Mitchell_8_tafels_OW_slaat_over_na_ronde_4"));
    EXPECT_EQ("Eigen_schema", EigenSchemaSleutel("Eigen_schema", 8, 7, 4));
}

// The demo club's own session, seated with the shipped movements, goes over whole.
TEST(Nbbcr, DemoZitting) {
    talmoro::TestStaat t;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    QDir().mkpath(t.pad("Documenten"));
    t.env.register_.zet(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal"),
                        t.pad("Documenten"));
    talmoro::ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_TRUE(talmoro::Opstarten(t.st).documentenGevonden);
    ASSERT_TRUE(talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag")));
    MaakNbbcrBestand(t.st);
    const QStringList teksten = t.env.meldingen.teksten();
    ASSERT_FALSE(teksten.isEmpty());
    EXPECT_TRUE(teksten.last().startsWith("De ZITTING-INDELING van 'Demo dinsdag' is opgeslagen.")) << teksten.join('|').toStdString();
    // The folder as this system writes it, with its own separators.
    EXPECT_TRUE(teksten.last().contains("Zie de map:\r\n'" + QDir::toNativeSeparators(t.pad("Documenten/NBB4-ZittingIndelingen")) +
                                        "'.\r\n\r\n"))
        << teksten.last().toStdString();
    EXPECT_FALSE(teksten.last().contains("Documenten\\NBB4"));
    EXPECT_TRUE(QFile::exists(t.pad("Documenten/NBB4-ZittingIndelingen/Demo dinsdag.nbbcr")));
}

// The demo club's session with guests: one by name in place of a key, one by a key of the
// register without a federation number. Every such player is named with his pair, once, with
// what to do; no file is made (NBB-4 takes a player by his number alone), and one made before
// stays as it was. With the numbers filled in, the same session goes over.
TEST(Nbbcr, GastenZonderNbbNummerWordenGenoemd) {
    talmoro::TestStaat t;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    QDir().mkpath(t.pad("Documenten/NBB4-ZittingIndelingen"));
    t.env.register_.zet(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal"),
                        t.pad("Documenten"));
    talmoro::ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_TRUE(talmoro::Opstarten(t.st).documentenGevonden);
    const QString spelers = t.pad("Zittingen/Demo dinsdag/Spelers.txt");
    const QString demo = QString::fromLatin1(Lees(spelers));
    ASSERT_TRUE(demo.contains("A02 100003 - 100004")) << demo.toStdString();
    ASSERT_TRUE(demo.contains("B03 100021 - 100022")) << demo.toStdString();
    ASSERT_TRUE(tlm::SchrijfAtomair(spelers, QString(demo)
                                                 .replace("A02 100003 - 100004", "A02 100003 - Gast Jansen")
                                                 .replace("B03 100021 - 100022", "B03 199990 - 100022")
                                                 .toLatin1()));
    const QString bestand = t.pad("Documenten/NBB4-ZittingIndelingen/Demo dinsdag.nbbcr");
    ASSERT_TRUE(tlm::SchrijfAtomair(bestand, "oud"));
    ASSERT_TRUE(talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag")));
    t.st.SpelerNamen.zet(199990, "Françoise d'Ancona-Lefébure");
    MaakNbbcrBestand(t.st);
    const QStringList teksten = t.env.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 2) << teksten.join('|').toStdString();
    EXPECT_TRUE(teksten[0].startsWith("Van deze spelers is geen NBB-nummer bekend:\r\n    paar A2: Gast Jansen\r\n"
                                      "    paar B3: Françoise d'Ancona-Lefébure (199990)\r\n\r\n"))
        << teksten[0].toStdString();
    EXPECT_TRUE(teksten[0].contains("daarom is er geen bestand gemaakt")) << teksten[0].toStdString();
    EXPECT_TRUE(teksten[0].contains("Vul het NBB-nummer (NBBnr) van de speler in bij de ledenadministratie (Rosterix)"));
    EXPECT_EQ(teksten[1], "Fout bij het maken van het NBB4-zittingindelings-bestand.");
    EXPECT_EQ(Lees(bestand), "oud");
    // The numbers known: made, with the guest's number for his pair.
    t.env.meldingen.getoond.clear();
    ASSERT_TRUE(tlm::SchrijfAtomair(spelers, QString(demo).replace("B03 100021 - 100022", "B03 199990 - 100022").toLatin1()));
    t.st.SpelerKenmerken.zetRij(199990, {QString(), "199990", "Gr05", "V", "A", "7654321"});
    MaakNbbcrBestand(t.st);
    ASSERT_FALSE(t.env.meldingen.teksten().isEmpty());
    EXPECT_TRUE(t.env.meldingen.teksten().last().startsWith("De ZITTING-INDELING van 'Demo dinsdag' is opgeslagen."))
        << t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(Lees(bestand).contains("<LeagueId>7654321</LeagueId>"));
}

TEST(Nbbcr, XmlTekst) {
    EXPECT_EQ("Jan &amp; Piet &lt;x&gt; Ren&#233;e", XmlTekst(QStringLiteral("Jan & Piet <x> Ren\u00e9e")));
}

struct NbbcrZitting {
    talmoro::TestStaat t;
    NbbcrZitting() {
        auto& st = t.st;
        st.ActieveZitting = QStringLiteral("Club & co");
        st.ZittingDatum = "05-03-2024";
        st.ZittingenMap = t.pad("Zittingen");
        st.DocumentenMap = t.pad("Documenten");
        QDir().mkpath(st.ZittingenMap + "/Club & co");
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 6) = "2";
        st.LijnTabel(1, 12) = "108";
        st.LijnTabel(2, 6) = "3";
        st.LijnTabel(2, 7) = "1";
        st.LijnTabel(2, 11) = "1";
        st.LijnTabel(2, 12) = "4";
        st.SchemaIndex = QStringList(200);
        st.SchemaIndex[108] = "00000108P04R03T02G03##Howell_4";
        st.SchemaIndex[4] = "00000004P04R03T02G03##Howell_4";
        for (int k : {100001, 100002, 100003, 100004, 100005})
            st.SpelerKenmerken.zetRij(k, {QString(), QString::number(k), "Gr05", "M", "A", QString::number(k + 2000000)});
    }
    void spelers(const QStringList& regels) {
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.ZittingenMap + "/Club & co/Spelers.txt", regels));
    }
    QStringList teksten() const {
        QStringList r;
        for (const auto& g : t.env.meldingen.getoond) r << g.tekst;
        return r;
    }
    QString bestand() const { return t.st.DocumentenMap + "/NBB4-ZittingIndelingen/Club & co.nbbcr"; }
};

TEST(Nbbcr, GoudenBestand) {
    NbbcrZitting z;
    // Line B comes first, "#" lines are no line, a missing pair number is an empty place.
    z.spelers({"# opmerking", "B01 100001 - 100002", "B02 0 - 0", "A01 100003 - 100004", "A02 100005 - 100001",
               "A03 100002 - 0", "A04 100003 - 100004"});
    MaakNbbcrBestand(z.t.st);
    ASSERT_EQ(1, z.teksten().size()) << z.teksten().join('|').toStdString();
    EXPECT_TRUE(z.teksten()[0].endsWith("Schema's:\r\nLijn B: Howell-Enkel-4-2-3-3-Howell 4\r\nLijn A: Howell-Enkel-4-2-3-3-Howell 4\r\n"));
    const QByteArray inhoud = Lees(z.bestand());
    const QByteArray gouden = Lees(QStringLiteral(TLM_BRONMAP "/talmoro/bridgemate/testdata/Club.nbbcr"));
    ASSERT_FALSE(gouden.isEmpty());
    EXPECT_EQ(gouden, inhoud);
    EXPECT_TRUE(inhoud.endsWith("</ProposedSession>\n\r\n"));
    EXPECT_TRUE(inhoud.contains("<Name>Club &amp; co</Name>\n<DatePlayed>2024-03-05T00:00:00</DatePlayed>"));
    EXPECT_TRUE(inhoud.contains("<Letters>B</Letters>\n<Number>2</Number>\n<MovementId>Howell-Enkel-4-2-3-3-Howell 4</MovementId>\n"
                                "<NumberOfBoardsPerRound>3</NumberOfBoardsPerRound>\n<Scoremethod>1</Scoremethod>\n"
                                "<IsCombiSection>true</IsCombiSection>"));
    EXPECT_TRUE(inhoud.contains("<Number>3</Number>\n<SectionNumber>1</SectionNumber>\n<PlayerOne>\n<LeagueId>0</LeagueId>"));
}

TEST(Nbbcr, Weigeringen) {
    const auto tekst = [](const std::function<void(NbbcrZitting&)>& zet) {
        NbbcrZitting z;
        z.spelers({"A01 100003 - 100004"});
        zet(z);
        MaakNbbcrBestand(z.t.st);
        EXPECT_FALSE(QFile::exists(z.bestand()));
        return z.teksten().join('|');
    };
    EXPECT_EQ("Een BWS-zitting is niet toegestaan!", tekst([](NbbcrZitting& z) {
                  z.t.st.ActieveZitting = "bWs-avond";
                  z.t.st.IndivSchema = 1;
              }));
    EXPECT_EQ("Een Individuele-zitting is niet toegestaan!", tekst([](NbbcrZitting& z) { z.t.st.IndivSchema = 1; }));
    EXPECT_EQ("Dit is een zitting die als BWS-zitting is geimporteerd in TLM.\r\nDit is niet toegestaan!",
              tekst([](NbbcrZitting& z) { z.t.st.SchemaIndex[108] = "00000108P04R03T02G03##BWS"; }));
    EXPECT_EQ("Waarschijnlijk zijn nog geen spelers ingedeeld.", tekst([](NbbcrZitting& z) { z.spelers({}); }));
    EXPECT_EQ("Van deze speler is geen NBB-nummer bekend:\r\n    paar A1: speler 230\r\n\r\nNBB-4 kent een speler in een "
              "zittingindeling alleen aan zijn NBB-nummer; daarom is er geen bestand gemaakt, ook niet voor de andere paren.\r\n"
              "Vul het NBB-nummer (NBBnr) van de speler in bij de ledenadministratie (Rosterix) en maak de indeling opnieuw, of "
              "zet de zitting in NBB-4 zelf in.|Fout bij het maken van het NBB4-zittingindelings-bestand.",
              tekst([](NbbcrZitting& z) { z.spelers({"A01 100003 - 230"}); }));
    EXPECT_EQ("Er zijn geen schemagegevens voor lijn C!|Fout bij het maken van het NBB4-zittingindelings-bestand.",
              tekst([](NbbcrZitting& z) { z.spelers({"C01 100003 - 100004"}); }));
    EXPECT_EQ("Het schema 'Eigen' van lijn A is in NBBR-4 niet bekend.|Fout bij het maken van het NBB4-zittingindelings-bestand.",
              tekst([](NbbcrZitting& z) { z.t.st.SchemaIndex[108] = "00000108P04R03T02G03##Eigen"; }));
    // A pairs file that lacks a pair of its line (cut short) sends nobody as absent.
    EXPECT_EQ("Het parenbestand van deze zitting mist paar A3 (lijn A heeft 4 paren); er wordt afgebroken!|Fout bij het maken "
              "van het NBB4-zittingindelings-bestand.",
              tekst([](NbbcrZitting& z) {
                  z.t.st.LijnTabel(1, 3) = "4";
                  z.spelers({"A01 100003 - 100004", "A02 100005 - 100001"});
              }));
    // A sit-out written as "0 - 0" and every pair there: made.
    {
        NbbcrZitting z;
        z.t.st.LijnTabel(1, 3) = "4";
        z.spelers({"A01 100003 - 100004", "A02 100005 - 100001", "A03 100002 - 100003", "A04 0 - 0"});
        MaakNbbcrBestand(z.t.st);
        EXPECT_TRUE(QFile::exists(z.bestand())) << z.teksten().join('|').toStdString();
    }
    // A pairs file that cannot be read to its end is named.
    {
        NbbcrZitting z;
        const QString pad = z.t.st.ZittingenMap + "/Club & co/Spelers.txt";
        ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
        MaakNbbcrBestand(z.t.st);
        EXPECT_FALSE(QFile::exists(z.bestand()));
        ASSERT_EQ(1, z.teksten().size());
        EXPECT_TRUE(z.teksten()[0].startsWith("Het bestand '")) << z.teksten()[0].toStdString();
        EXPECT_TRUE(z.teksten()[0].endsWith("Er is geen zittingindeling gemaakt.")) << z.teksten()[0].toStdString();
    }
}

TEST(Nbbcr, MislukteExportLaatOudBestandStaan) {
    NbbcrZitting z;
    QDir().mkpath(z.t.st.DocumentenMap + "/NBB4-ZittingIndelingen");
    ASSERT_TRUE(tlm::SchrijfAtomair(z.bestand(), "oud"));
    z.spelers({"A01 100003 - 230"});
    MaakNbbcrBestand(z.t.st);
    EXPECT_EQ("oud", Lees(z.bestand()));
}

}  // namespace modnbb4zitindeling_test
