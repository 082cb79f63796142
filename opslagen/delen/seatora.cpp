// Seatora's saves: "Volgende stap" (the line table, the pairs and the contracts' reference) and
// the pairs alone, on the demo club's sessions.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Melding.h"
#include "Namen.h"
#include "Processen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "TestStaat.h"
#include "Tekst.h"
#include "modHoofdvenster.h"
#include "modCTroutines.h"
#include "modCombiTafels.h"
#include "modMDB.h"
#include "modPliData.h"
#include "modPlintoIndelen.h"
#include "modPlintoOpzet.h"
#include "Clubmappen.h"
#include "ZitdataBestand.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <map>

namespace opslagen {

namespace {

using seatora::DemoStaat;
using seatora::Staat;

// The player keys "a" to "b" (both in), with a blank between.
QString Sleutels(int a, int b) {
    QStringList r;
    for (int k = a; k <= b; ++k) r << QString::number(k);
    return r.join(u' ');
}

// The seating as the next start of Seatora opens it: whether it opens, every line with its
// pair count from the line table and the player keys its pairs file seats there, sorted, and
// what the start said.
QString Indeling(const QString& club, const QStringList& extra = {}) {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    Staat st(omgeving);
    st.ProgrammaMap = st.DataMap = club;
    const bool open = seatora::modHoofdvenster::Opstarten(st);
    QStringList delen{open ? QStringLiteral("geopend") : QStringLiteral("niet geopend")};
    std::map<QChar, QList<long long>> perLijn;
    const auto paren = tlm::LeesRegels(seatora::modMDB::SpelersPad(st));
    for (const QString& item : tlm::PaarItems(paren.value_or(QStringList()).join(QStringLiteral("\r\n")))) {
        const auto [een, twee] = tlm::SplitsPaarNaam(item.mid(4));
        perLijn[item.at(0)] << een.toLongLong() << twee.toLongLong();
    }
    for (int i = 1; i <= st.LijnTabel.rijen(); ++i) {
        QList<long long> k = perLijn[st.LijnTabel(i, 2).at(0)];
        std::sort(k.begin(), k.end());
        QStringList s;
        for (long long v : k) s << QString::number(v);
        delen << st.LijnTabel(i, 2) + u' ' + st.LijnTabel(i, 3) + QStringLiteral(": ") + s.join(u' ');
    }
    for (const QString& pad : extra) {
        const auto r = tlm::LeesRegels(QDir(seatora::modMDB::ZittingMap(st)).filePath(pad));
        delen << pad + QStringLiteral(": ") + (r ? tlm::PaarItems(r->join(QStringLiteral("\r\n"))).mid(0, 2).join(QStringLiteral(", "))
                                                 : QStringLiteral("geen"));
    }
    if (!meldingen.teksten().isEmpty()) delen << QStringLiteral("gezegd: ") + meldingen.teksten().join(QStringLiteral(" / "));
    return delen.join(QStringLiteral(" | "));
}

// "Volgende stap" of "Demo indeling": pairs B05 and B06 moved to line A (A09, A10).
struct Volgende : Geval {
    DemoStaat t{QStringLiteral("Demo indeling")};
    Volgende() {
        t.st.OphalenZonderMelding = 1;
        if (!seatora::modHoofdvenster::Opstarten(t.st) || !seatora::modHoofdvenster::HaalParen(t.st))
            throw std::runtime_error("Demo indeling does not open");
        // The board: A1..A8, an empty row, B1..B6, an empty row. B5 and B6 go behind A8.
        auto& b = t.st.BordTabel;
        std::vector<std::vector<QString>> rijen;
        const auto rij = [&](int r) {
            std::vector<QString> v;
            for (int c = 1; c <= 7; ++c) v.push_back(b(r, c));
            return v;
        };
        for (int r = 1; r <= 8; ++r) rijen.push_back(rij(r));
        for (int r : {14, 15}) {
            auto v = rij(r);
            v[0] = QStringLiteral("A") + QString::number(r - 5);
            rijen.push_back(v);
        }
        rijen.push_back({});
        for (int r = 10; r <= 13; ++r) rijen.push_back(rij(r));
        rijen.push_back({});
        b.maak(static_cast<int>(rijen.size()));
        for (size_t r = 0; r < rijen.size(); ++r) {
            for (size_t c = 0; c < rijen[r].size(); ++c) b(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = rijen[r][c];
            b(static_cast<int>(r) + 1, 7) = QString::number(r + 1);
        }
        t.st.GeenVraag = 1;
        t.meldingen.getoond.clear();
    }
    bool opslaan() override { return seatora::modMDB::IndelingNaarZitting(t.st); }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    QString stand() override { return Indeling(t.map.path()); }
    QStringList mappen() override { return {t.pad(QStringLiteral("Zittingen/Demo indeling"))}; }
};

// The pair names of "Demo dinsdag", which has contracts: the pairs of A01 and A02 change
// places, asked and answered "Ja"; the contracts' reference keeps where they played.
struct Paren : Geval {
    DemoStaat t;
    Paren() {
        if (!seatora::modHoofdvenster::Opstarten(t.st)) throw std::runtime_error("Demo dinsdag does not open");
        QStringList items = tlm::PaarItems(tlm::LeesRegels(t.pad(QStringLiteral("Zittingen/Demo dinsdag/Spelers.txt")))->join(QStringLiteral("\r\n")));
        items[0] = QStringLiteral("A01 100003 - 100004");
        items[1] = QStringLiteral("A02 100001 - 100002");
        t.st.SpelersTekst = items.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        t.meldingen.getoond.clear();
    }
    bool opslaan() override { return seatora::modMDB::SchrijfSpelers(t.st); }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    QString stand() override { return Indeling(t.map.path(), {QStringLiteral("Spelers.txt"), QStringLiteral("SpelersCtr.txt")}); }
    QStringList mappen() override { return {t.pad(QStringLiteral("Zittingen/Demo dinsdag"))}; }
};

// The combination tables of a session as the next start finds them once it opened the
// session's folder (what a cut-off save left there finished or gone), read through the suite's
// readers as the main program reads them (Seatora's own opening of a session without contracts
// sets its combination tables anew after the schema step, so it is not the one that reads
// them): the lines of the line table with their schemas, the table's own file and the
// session's schemas file.
QString Combitafels(const QString& map) {
    tlm::TestMeldingen m;
    static_cast<void>(tlm::OpenSchrijfmappen({{map, {QStringLiteral("Zitdata.txt"), QStringLiteral("CTspecs-*.txt"), QStringLiteral("Schemas.txt")}}},
                                             QStringLiteral("de zitting"), m));
    const auto zitdata = tlm::LeesBestand(QDir(map).filePath(QStringLiteral("Zitdata.txt")));
    const tlm::LijnTabelGelezen g = tlm::LeesLijnTabel(zitdata ? tlm::VanBestandBytes(*zitdata) : QString());
    QStringList lijnen;
    for (int i = 1; i <= g.tabel.bovenRij(); ++i) lijnen << g.tabel.waarde(i, 2) + u' ' + g.tabel.waarde(i, 12);
    const auto ct = tlm::LeesRegels(QDir(map).filePath(QStringLiteral("CTspecs-E.txt")));
    const auto schemas = tlm::LeesRegels(QDir(map).filePath(QStringLiteral("Schemas.txt")));
    QString r = QStringLiteral("lijnen ") + (g.ok ? lijnen.join(u',') : QStringLiteral("niet gelezen")) + QStringLiteral(" | CTspecs-E.txt ") +
                (ct ? ct->value(0) + QStringLiteral(", ") + ct->value(1) : QStringLiteral("geen")) + QStringLiteral(" | Schemas.txt ") +
                (schemas ? schemas->value(2) : QStringLiteral("geen"));
    if (!m.teksten().isEmpty()) r += QStringLiteral(" | gezegd: ") + m.teksten().join(QStringLiteral(" / "));
    return r;
}

// "Demo indeling" opened in Seatora; what its combination tables are read back as.
struct DemoIndeling : Geval {
    DemoStaat t{QStringLiteral("Demo indeling")};
    DemoIndeling() {
        t.st.OphalenZonderMelding = 1;
        if (!seatora::modHoofdvenster::Opstarten(t.st)) throw std::runtime_error("Demo indeling does not open");
    }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    QString stand() override { return Combitafels(mappen().first()); }
    QStringList mappen() override { return {t.pad(QStringLiteral("Zittingen/Demo indeling"))}; }
};

// "Demo indeling" laid out as four lines with a sit-out each (A: Howell 14, 8 rounds; B: Howell
// 10; C: Howell 12; D: Howell 6; 3 boards a round), its line table saved so; the combination
// table E of lines A and C chosen in the window ("Autom") and "OK".
struct CombitafelsInstellen : DemoIndeling {
    CombitafelsInstellen() {
        auto& l = t.st.LijnTabel;
        l.maak(4, 15);
        const int schema[] = {114, 110, 112, 106};
        for (int i = 1; i <= 4; ++i) {
            l(i, 1) = QString::number(i);
            l(i, 2) = QString(QChar(64 + i));
            l(i, 3) = QString::number(schema[i - 1] - 100);
            l(i, 6) = QStringLiteral("3");
            l(i, 12) = QString::number(schema[i - 1]);
            l(i, 14) = i == 1 ? QStringLiteral("8") : QString::number(schema[i - 1] - 101);
            l(i, 15) = QString::number(schema[i - 1] - 100);
        }
        if (!seatora::modMDB::SchrijfZitdata(t.st)) throw std::runtime_error("the line table of Demo indeling");
        t.meldingen.getoond.clear();
    }
    bool opslaan() override {
        return seatora::modCombiTafels::Akkoord(t.st, {QStringLiteral("Combitafel  E1:  Lijn A - Lijn C")}, true);
    }
};

// "Demo indeling" with a combination table C of its lines A and B (its line in the line table,
// its file and the session's schemas); the session opened again in Seatora without contracts,
// whose opening takes the combination tables away (they are set anew after the schema step).
struct CombitafelsWeg : DemoIndeling {
    CombitafelsWeg() {
        auto& l = t.st.LijnTabel;
        l.behoudMaak(3, 15);
        for (int c = 1; c <= 15; ++c) l(3, c) = QString();
        l(3, 1) = QStringLiteral("3");
        l(3, 2) = QStringLiteral("C");
        l(3, 3) = QStringLiteral("2");
        l(3, 6) = QStringLiteral("3");
        l(3, 7) = QStringLiteral("1");
        l(3, 12) = QStringLiteral("3");
        const QString map = mappen().first();
        if (!seatora::modMDB::SchrijfZitdata(t.st) ||
            !tlm::SchrijfRegelsAtomair(QDir(map).filePath(QStringLiteral("CTspecs-C.txt")), {QStringLiteral("26,20,15")}) ||
            !tlm::SchrijfRegelsAtomair(QDir(map).filePath(QStringLiteral("Schemas.txt")), {QString(), QStringLiteral("Schemanr:3  C-lijn (Combitafel AB)")}))
            throw std::runtime_error("the combination table of Demo indeling");
        t.meldingen.getoond.clear();
    }
    bool opslaan() override {
        seatora::modCTroutines::VerwijderCombitafels(t.st);
        return t.st.FoutVlag == 0 && t.st.LijnTabel.rijen() == 2 && !tlm::BestaatIets(QDir(mappen().first()).filePath(QStringLiteral("CTspecs-C.txt")));
    }
};

// The optimiser's data of the ranking competition "Demo ranking" (its pairs and a line's
// exports), "Verwijder de Plinto-data" of that competition.
struct PlintoDataWeg : Geval {
    DemoStaat t;
    QString map;
    PlintoDataWeg() {
        t.st.PlintoMap = t.pad(QStringLiteral("Plinto"));
        map = t.pad(QStringLiteral("Plinto/Demo_ranking"));
        if (!tlm::MaakMap(map) || !tlm::MaakMap(QDir(map).filePath(QStringLiteral("A"))) ||
            !tlm::SchrijfRegelsAtomair(QDir(map).filePath(QStringLiteral("ParenA.txt")), {QStringLiteral("100001-100002")}) ||
            !tlm::SchrijfRegelsAtomair(QDir(map).filePath(QStringLiteral("A/R01A.pro")), {QStringLiteral("x")}))
            throw std::runtime_error("the optimiser's data");
    }
    bool opslaan() override { return seatora::modPliData::VerwijderRankingData(t.st, QStringLiteral("Demo ranking")) && !tlm::BestaatIets(map); }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {t.pad(QStringLiteral("Plinto"))}; }
};

// A session of the ranking competition "Winter" of two lines seated by the optimiser: line A
// of four registered pairs, line B of two. The console stands in for itself as it works: it
// writes its line's seating list in its work folder "Indeling" (past the suite's routines, as
// the real one does) and the export its script names, whole.
struct PlintoIndelen : Geval {
    seatora::TestStaat t;
    PlintoIndelen() {
        for (int i = 1; i <= 12; ++i)
            t.st.lblN.push_back(seatora::Naamlabel{QStringLiteral("Speler %1 #1#Gr01- #2#%2 #3#%1").arg(i).arg(100000 + i)});
        seatora::VulBord(t.st, {QStringLiteral("A1|+|lbl1|lbl2|"), QStringLiteral("A2|+|lbl3|lbl4|"), QStringLiteral("A3|+|lbl6|lbl5|"),
                                QStringLiteral("A4|+|lbl7|lbl8|"), QStringLiteral("|||"), QStringLiteral("B1|+|lbl9|lbl10|"),
                                QStringLiteral("B2|+|lbl11|lbl12|"), QStringLiteral("|||")});
        t.st.lstLijn = QStringList{QStringLiteral("A"), QStringLiteral("B")};
        t.st.LijnTabel.maak(2, 15);
        t.st.PlintoMap = t.pad(QStringLiteral("Plinto"));
        if (!seatora::modPlintoOpzet::ZetRankPaden(t.st, QStringLiteral("Winter"))) throw std::runtime_error("the optimiser's folder");
        for (int i = 1; i <= 125; ++i)
            t.st.lstPID << QStringLiteral("%1\t0\t0\t%2").arg(i, 4, 10, QChar(u'0')).arg(
                i <= 6 ? QStringLiteral("%1-%2-N%3 - N%4").arg(100000 + 2 * i - 1).arg(100000 + 2 * i).arg(2 * i - 1).arg(2 * i)
                       : QStringLiteral("000000-000000"));
        t.st.AantalVasteParen = 6;
        t.st.MaxVasteParen = 125;
        t.st.AantalSamples = 200;
        t.st.NaamPerSpeler.assign(200000, QString());
        t.st.VolleNaamPerSpeler.assign(200000, QString());
        // What an earlier run left in the work folder.
        t.schrijf(QStringLiteral("Plinto/Indeling/Indeling_Winter/A.txt"), {QStringLiteral("LIJN Winter/A")});
    }
    bool opslaan() override {
        seatora::modPlintoIndelen::Invoer in;
        in.zittingNr = 1;
        in.aantalOptLijnen = in.aantalZittingLijnen = 2;
        in.rijen = {{true, false, QStringLiteral("N104_Howell.txt"), {}, false}, {true, false, QStringLiteral("N104_Howell.txt"), {}, false}};
        in.lijnRegels = seatora::modPlintoOpzet::BordNaarLijnRegels(t.st).lijnRegels;
        const QMap<QString, QString> indeling{{QStringLiteral("A"), QStringLiteral("4 1 3 2")}, {QStringLiteral("B"), QStringLiteral("6 5")}};
        const auto console = [this, indeling](const QStringList& a) {
            const QString lijn = a.value(1).section(u'/', 2).left(4).right(1);
            QFile lijst(t.pad(QStringLiteral("Plinto/Indeling/Indeling_Winter/") + lijn + QStringLiteral(".txt")));
            if (!QDir().mkpath(t.pad(QStringLiteral("Plinto/Indeling/Indeling_Winter"))) || !lijst.open(QIODevice::WriteOnly) ||
                lijst.write("LIJN Winter/" + lijn.toLatin1() + "\n") < 0)
                return seatora::modPlintoIndelen::ConsoleRun{seatora::modPlintoIndelen::ConsoleUitkomst::Mislukt};
            lijst.close();
            const QString uit = t.pad(QStringLiteral("Plinto/") + a.value(1).chopped(4) + QStringLiteral(".pro"));
            if (!tlm::SchrijfRegelsAtomair(uit, {QStringLiteral("Lijn Winter/A;"), QStringLiteral("Indeling ") + indeling.value(lijn) + u';'}))
                return seatora::modPlintoIndelen::ConsoleRun{seatora::modPlintoIndelen::ConsoleUitkomst::Mislukt};
            return seatora::modPlintoIndelen::ConsoleRun{};
        };
        return seatora::modPlintoIndelen::Indelen(t.st, in, console) == seatora::modPlintoIndelen::Einde::Klaar &&
               !tlm::BestaatIets(t.pad(QStringLiteral("Plinto/Indeling")));
    }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {t.pad(QStringLiteral("Plinto"))}; }
};

// What the optimiser window shows of the ranking competition whose line folder is `lijn` as
// it opens (its own folder, then the competition chosen): the sessions done, and what it said.
QString Plintostand(const QString& plinto, const QString& lijn) {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    Staat st(omgeving);
    st.PlintoMap = plinto;
    static_cast<void>(tlm::OpenSchrijfmappen({{plinto, {}}}, QStringLiteral("de Plinto-map"), meldingen, &st.AlleenLezenGemeld));
    static_cast<void>(seatora::modPliData::OpenLijnMap(st, lijn, QStringLiteral("de Plinto-data van 'Demo ranking'")));
    QString r = seatora::modPliData::LaatsteTekst(seatora::modPliData::BepaalKetenStand(lijn, u'R', 2));
    if (!meldingen.teksten().isEmpty()) r += QStringLiteral(" | gezegd: ") + meldingen.teksten().join(QStringLiteral(" / "));
    return r;
}

// The ranking competition "Demo ranking" of two lines, optimised for sessions 1 and 2;
// "Verwijder de data van de laatste zitting": session 2.
struct PlintoZittingWeg : Geval {
    seatora::TestStaat t;
    QString lijn = t.pad(QStringLiteral("Plinto/Demo_ranking/A"));
    PlintoZittingWeg() {
        t.st.PlintoMap = t.pad(QStringLiteral("Plinto"));
        for (const char* naam : {"R01A", "R01B", "R02A", "R02B"})
            t.schrijf(QStringLiteral("Plinto/Demo_ranking/A/") + QLatin1String(naam) + QStringLiteral(".pro"),
                      {QStringLiteral("Lijn Demo_ranking/A;"), QStringLiteral("Indeling 1 2 3 4;")});
    }
    bool opslaan() override { return seatora::modPliData::VerwijderZittingExports(t.st, lijn, u'R', 2); }
    QStringList meldingen() override { return t.meldingen.teksten(); }
    QString stand() override { return Plintostand(t.pad(QStringLiteral("Plinto")), lijn); }
    QStringList mappen() override { return {lijn}; }
};

}  // namespace

std::vector<Actie> SeatoraActies() {
    return {{QStringLiteral("Seatora, een zitting openen die combitafels heeft"), [] { return std::make_unique<CombitafelsWeg>(); }, {}, {}},
            {QStringLiteral("Seatora, de Plinto-data van een ranking-competitie verwijderen"), [] { return std::make_unique<PlintoDataWeg>(); }, {}, {}},
            {QStringLiteral("Seatora, een ranking-zitting van twee lijnen indelen met Plinto"), [] { return std::make_unique<PlintoIndelen>(); },
             {QStringLiteral("*.vvv"), QStringLiteral("*.pro")},
             QStringLiteral("Per lijn een script voor de console (na haar run weer weg) en de export die zij daarvan maakt, elk heel: "
                            "de lijnen worden na elkaar ingedeeld, want elke export bouwt voort op die ervoor; een zitting waarvan "
                            "niet elke lijn haar export heeft, telt als niet klaar en wordt zo genoemd en opnieuw aangeboden.")},
            {QStringLiteral("Seatora, de Plinto-data van de laatste zitting verwijderen"), [] { return std::make_unique<PlintoZittingWeg>(); }, {}, {}}};
}

std::vector<Rij> SeatoraRijen() {
    // "Demo indeling": line A of 8 pairs (keys 100001-100016), line B of 6 (100017-100028).
    const QString oud = QStringLiteral("geopend | A 8: ") + Sleutels(100001, 100016) + QStringLiteral(" | B 6: ") +
                        Sleutels(100017, 100028);
    // B05 (100025 - 100026) and B06 (100027 - 100028) seated in line A: A 10 pairs, B 4.
    const QString nieuw = QStringLiteral("geopend | A 10: ") + Sleutels(100001, 100016) + u' ' + Sleutels(100025, 100028) +
                          QStringLiteral(" | B 4: ") + Sleutels(100017, 100024);
    // "Demo dinsdag": lines A and B of 8 and 6 pairs as above, so the same keys in each line;
    // what changes is which pair sits at A01 and A02, and the reference of where they played.
    const QString dinsdag = QStringLiteral("geopend | A 8: ") + Sleutels(100001, 100016) + QStringLiteral(" | B 6: ") +
                            Sleutels(100017, 100028);
    return {
        {tlm::Opslag::SeatoraIndeling, QStringLiteral("Seatora, 'Volgende stap': paren van lijn B naar lijn A"),
         [] { return std::make_unique<Volgende>(); }, oud, nieuw, QString()},
        {tlm::Opslag::SeatoraParen, QStringLiteral("Seatora, paarnamen van een gespeelde zitting: A01 en A02 van plaats"),
         [] { return std::make_unique<Paren>(); },
         dinsdag + QStringLiteral(" | Spelers.txt: A01 100001 - 100002, A02 100003 - 100004 | SpelersCtr.txt: geen"),
         // The reference of the two places moved holds the pairs now there, those of every other
         // place the pairs the contracts were entered with.
         dinsdag + QStringLiteral(" | Spelers.txt: A01 100003 - 100004, A02 100001 - 100002 | SpelersCtr.txt: A01 100003 - 100004, "
                                  "A02 100001 - 100002"),
         QString()},
        // The table E of A (Howell 14, its pair 14 out) and C (Howell 12, pair 12 out): schema
        // number 5, written as the fifth line of the table; its file begins with the table's
        // bounds and its first row: E, round 1, lines A and C, the pairs that meet the sit-outs
        // in round 1 (demo Schemas.txt: "14- 1:A" and "12- 1:A", so pairs 1 and 1, groups A and
        // A), and the boards after line A's highest group M (13 x 3): 40 to 42.
        {tlm::Opslag::SeatoraCombitafels, QStringLiteral("Seatora, een combitafel van twee lijnen instellen"),
         [] { return std::make_unique<CombitafelsInstellen>(); },
         QStringLiteral("lijnen A 114,B 110,C 112,D 106 | CTspecs-E.txt geen | Schemas.txt geen"),
         QStringLiteral("lijnen A 114,B 110,C 112,D 106,E 5 | CTspecs-E.txt 26,20,15, 5,1,A,C,1,1,1,1,40,42,,,,, | Schemas.txt Schemanr:5  E-lijn (Combitafel AC)"),
         QString()},
        // Sessions 1 and 2 done for both lines; after the removal session 1 is the last.
        {tlm::Opslag::SeatoraPlintoZittingWeg, QStringLiteral("Seatora, de Plinto-data van de laatste zitting verwijderen"),
         [] { return std::make_unique<PlintoZittingWeg>(); }, QStringLiteral("(Laatste was: 2)"), QStringLiteral("(Laatste was: 1)"),
         QStringLiteral("Verwijderd: plintodata van Zitting 2!")},
    };
}

}  // namespace opslagen
