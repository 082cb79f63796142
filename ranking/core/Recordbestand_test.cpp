#include "Recordbestand.h"
#include "TestHulp.h"
#include "modBereken.h"
#include "modFederatie.h"
#include "modKampioen.h"
#include "modLijnSwitch.h"
#include "modOpschonen.h"
#include "modRKacties.h"
#include "modSessies.h"
#include "modUitvoer.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace recordbestand_test {

using namespace ranking;

namespace {

// What a reader made of a file: whether it took it, its records as text (when it did), and
// what it said (when it did not).
struct Uitkomst {
    bool gelezen = false;
    QStringList inhoud;
    QString melding;
};

// One reader of a format, on the file at `pad` of the environment.
struct Lezer {
    const char* naam;
    std::function<Uitkomst(test::Omgeving&, const QString& pad)> lees;
    bool eenOpEen = true;  // its records are those of the file, one for one, in file order
};

// A format: the file's place in the club folder, a whole sample (one record a line), and its
// readers. A reader's records of the whole sample are the sample's `inhoud` (each record as
// its reader gives it back); for a file with a record left out, or a blank line in it, it
// gives exactly what the file holds.
struct Formaat {
    const char* naam;
    QString pad;
    QStringList regels;
    int kopRegels = 0;  // lines before the records (a header the variants leave alone)
    bool telling = false;  // the file says how many records it holds: one left out is refused
    std::vector<Lezer> lezers;
};

QString Laatste(const test::Omgeving& o) { return o.meldingen.getoond.empty() ? QString() : o.meldingen.teksten().last(); }

QStringList Paren(const std::vector<ZitPaar>& recs) {
    QStringList r;
    for (const ZitPaar& z : recs) r << z.paar + u',' + z.code;
    return r;
}

const QStringList kZitPa = {"\"100001 - 100002\",\"ZITA06\"", "\"100003 - 100004\",\"ZITB06\"",
                            "\"000000 - 100005\",\"ZITA07\"", "\"100001 - 100002\",\"ZITB07\"",
                            "\"100003 - 100004\",\"ZITA08\""};
const QStringList kPerc = {"\"1\",\"1\",\"A1\",\"100001 - 100002\",\"60,50\",\"24\",\"0\"",
                           "\"1\",\"2\",\"A2\",\"100003 - 100004\",\"55,25\",\"24\",\"0\"",
                           "\"1\",\"(3)\",\"A3\",\"100005 - 100006\",\"47,00\",\"24\",\"+2\"",
                           "\"1\",\"1\",\"B1\",\"100007 - 100008\",\"52,10\",\"21\",\"0\"",
                           "\"1\",\"2\",\"B2\",\"100009 - 100010\",\"47,90\",\"21\",\"-3\""};
const QStringList kZod = {"\"1\",\"1\",\"A1\",\"1000001 - 1000002\",\"58,75\",\"24\",\"Anneke Brouwer - Bart de Vries\"",
                          "\"1\",\"2\",\"A2\",\"1000003 - 0\",\"51,25\",\"24\",\"Carla Smit - Gast\"",
                          "\"1\",\"3\",\"A3\",\"1000004 - 1000001\",\"40,00\",\"24\",\"Dirk van Dam - Anneke Brouwer\""};

std::vector<Formaat> Formaten() {
    std::vector<Formaat> f;
    // The pair file of the ranking session, with every reader of it.
    f.push_back({"RankZitPa.txt", "Rankings/S/RankZitPa.txt", kZitPa, 0, false, {}});
    auto& zp = f.back().lezers;
    zp.push_back({"LeesRankZitPa", [](test::Omgeving&, const QString& pad) {
                      QString fout;
                      const auto r = LeesRankZitPa(pad, &fout);
                      return r ? Uitkomst{true, Paren(*r), {}} : Uitkomst{false, {}, fout};
                  }});
    zp.push_back({"AlleParen", [](test::Omgeving&, const QString& pad) {
                      QString fout;
                      const auto r = modUitvoer::AlleParen(pad, &fout);
                      return r ? Uitkomst{true, r->split(u'#', Qt::SkipEmptyParts), {}} : Uitkomst{false, {}, fout};
                  }, false});
    zp.push_back({"modLijnSwitch::Lees", [](test::Omgeving& o, const QString& pad) {
                      const auto ov = modLijnSwitch::Lees(o.st, pad, nullptr);
                      return ov.gelezen ? Uitkomst{true, ov.entries, {}} : Uitkomst{false, {}, ov.fout};
                  }});
    zp.push_back({"DubbeleZitting", [](test::Omgeving&, const QString& pad) {
                      const auto d = modSessies::DubbeleZitting(pad);
                      return d.gelezen ? Uitkomst{true, {d.zitting}, {}} : Uitkomst{false, {}, d.fout};
                  }, false});
    zp.push_back({"WelkeLijnenInPa", [](test::Omgeving& o, const QString&) {
                      QString fout;
                      const bool ok = modKampioen::WelkeLijnenInPa(o.st, &fout);
                      return ok ? Uitkomst{true, {o.st.LijnenInRankZitPa}, {}} : Uitkomst{false, {}, fout};
                  }, false});
    zp.push_back({"HerschrijfRankZitPa", [](test::Omgeving& o, const QString& pad) {
                      // Taking out a session no record has: the records as they were, or a refusal.
                      const bool ok = modOpschonen::HerschrijfRankZitPa(o.st, 99, 0);
                      QString fout;
                      const auto r = LeesRankZitPa(pad, &fout);
                      return ok && r ? Uitkomst{true, Paren(*r), {}} : Uitkomst{false, {}, Laatste(o)};
                  }});
    // A session's percentages as step 1 and step 3 of the result window read them.
    f.push_back({"PercZit.txt", "Zittingen/Z/PercZit.txt", kPerc, 0, false, {}});
    auto& pz = f.back().lezers;
    pz.push_back({"MaakLijnTabel", [](test::Omgeving& o, const QString& pad) {
                      modBereken::Uitslag u;
                      if (!modBereken::MaakLijnTabel(o.st, pad, 0, 2, u)) return Uitkomst{false, {}, Laatste(o)};
                      QStringList r;
                      for (const QString& item : u.lijst) r << item.section(u'_', 4);
                      std::sort(r.begin(), r.end());
                      return Uitkomst{true, r, {}};
                  }, false});
    pz.push_back({"ZitParen", [](test::Omgeving&, const QString& pad) {
                      bool gelezen = false;
                      QString fout;
                      const QStringList r = modBereken::ZitParen(pad, 7, &gelezen, &fout);
                      return gelezen ? Uitkomst{true, r, {}} : Uitkomst{false, {}, fout};
                  }});
    // The result text of the federation program 2.8.
    f.push_back({"ZOD28-uitslag", "Documenten/ZOD28-Uitslagen/Avond_01-12-2026_0.txt", kZod, 0, false, {}});
    f.back().lezers.push_back({"LeesZOD28Uitslag", [](test::Omgeving& o, const QString& pad) {
                                   for (int k = 1; k <= 4; ++k)
                                       o.st.SpelerNBBnrs[static_cast<size_t>(100000 + k)] = QString::number(1000000 + k);
                                   if (!modFederatie::LeesZOD28Uitslag(o.st, pad)) return Uitkomst{false, {}, Laatste(o)};
                                   return Uitkomst{true, *tlm::LeesRegels(modFederatie::TussenPad(o.st, pad)), {}};
                               }});
    // The ranking table: its header says how many rows of how many cells it holds.
    f.push_back({"RankDim.txt", "Rankings/S/RankDim.txt",
                 {"\"S\",4,7", "\"Key,Naam,Aant,Gemidd,+of-,Zit-1,Zit-2\"", "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"",
                  "\"100001\",\"Anneke Brouwer\",\"2\",\"55,00000\",\"\",\"50\",\"60\"",
                  "\"100002\",\"Bart de Vries\",\"2\",\"45,00000\",\"\",\"40\",\"50\"",
                  "\"100003\",\"Carla Smit\",\"1\",\"70,00000\",\"\",\"\",\"70\"", "\"\",\"\",\"\",\"\",\"\",\"\",\"\""},
                 3, true, {}});
    f.back().lezers.push_back({"KiesSessie", [](test::Omgeving& o, const QString&) {
                                   if (!modSessies::KiesSessie(o.st, QStringLiteral("S"))) return Uitkomst{false, {}, Laatste(o)};
                                   QStringList r;
                                   for (int i = 1; i <= o.st.Tabel.R(); ++i) {
                                       QStringList cellen;
                                       for (int c = 1; c <= o.st.Tabel.C(); ++c) cellen << u'"' + o.st.Tabel(i, c) + u'"';
                                       r << cellen.join(u',');
                                   }
                                   return Uitkomst{true, r, {}};
                               }});
    // The member file (its first line the highest key).
    f.push_back({"TLMspelers.txt", "TLMspelers/TLMspelers.txt",
                 {"HKEY=100004", "1,100001,Gr01-,Anneke,,Brouwer,,,,,,,V,,,,,2100001",
                  "2,100002,Gr01-,Bart,de,Vries,,,,,,,M,,,,,2100002", "3,100003,Gr01-,Carla,,Smit,,,,,,,V,,,,,2100003",
                  "4,100004,Gr01-,Dirk,van,Dam,,,,,,,M,,,,,2100004"},
                 1, false, {}});
    f.back().lezers.push_back({"LeesSpelerHoofdbestand", [](test::Omgeving& o, const QString&) {
                                   modAlgemeen::LeesSpelerHoofdbestand(o.st);
                                   if (o.st.LeesFout != 0) return Uitkomst{false, {}, Laatste(o)};
                                   QStringList r;
                                   for (int k = 100001; k <= 100004; ++k)
                                       if (!o.st.SpelerNamen[static_cast<size_t>(k)].isEmpty())
                                           r << QString::number(k) + u',' + o.st.SpelerNamen[static_cast<size_t>(k)];
                                   return Uitkomst{true, r, {}};
                               }});
    return f;
}

// The environment with the file as these lines (bytes as given, CR LF after each line but a
// cut last one).
void Leg(test::Omgeving& o, const Formaat& f, const QByteArray& bytes) {
    o.sessie(QStringLiteral("S"));
    const QString pad = o.pad(f.pad);
    QDir().mkpath(QFileInfo(pad).path());
    QFile b(pad);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(bytes);
}

QByteArray Bytes(const QStringList& regels) {
    QByteArray b;
    for (const QString& r : regels) b += tlm::CodeerCp1252(r).bytes().value() + "\r\n";
    return b;
}

}  // namespace

// Every file format of the ranking program, each by every one of its readers: the whole
// sample is read as it is; the sample cut inside a record (the file ends there) is refused,
// naming the file and the line of that record, and no reader gives the records before it;
// a record left out of the middle is read as the file holds it (or refused, where the file
// counts its records); a blank line inside holds nothing.
TEST(RankBestanden, HeelOfGeweigerdMetBestandEnRegel) {
    for (const Formaat& f : Formaten()) {
        SCOPED_TRACE(f.naam);
        // The whole sample: what each reader makes of it.
        std::vector<QStringList> heel;
        for (const Lezer& l : f.lezers) {
            SCOPED_TRACE(l.naam);
            test::Omgeving o;
            Leg(o, f, Bytes(f.regels));
            const Uitkomst u = l.lees(o, o.pad(f.pad));
            ASSERT_TRUE(u.gelezen) << u.melding.toStdString();
            EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
            heel.push_back(u.inhoud);
        }
        // A blank line (and a second one) between two records: the same.
        QStringList leeg = f.regels;
        leeg.insert(f.kopRegels + 2, QString());
        leeg.insert(f.kopRegels + 2, QStringLiteral("   "));
        for (size_t i = 0; i < f.lezers.size(); ++i) {
            SCOPED_TRACE(std::string(f.lezers[i].naam) + ", blank line");
            test::Omgeving o;
            Leg(o, f, Bytes(leeg));
            const Uitkomst u = f.lezers[i].lees(o, o.pad(f.pad));
            ASSERT_TRUE(u.gelezen) << u.melding.toStdString();
            EXPECT_EQ(u.inhoud, heel[i]);
        }
        // The file cut inside the record on line k: at its start, inside its first item, after
        // its first item and before its last item.
        const int k = f.kopRegels + 2;  // 1-based: the second record
        const QString rec = f.regels[k - 1];
        const QByteArray voor = Bytes(f.regels.mid(0, k - 1));
        for (const int tot : {1, 6, static_cast<int>(rec.indexOf(u',')), static_cast<int>(rec.lastIndexOf(u','))}) {
            const QByteArray bytes = voor + tlm::CodeerCp1252(rec.left(tot)).bytes().value();
            for (const Lezer& l : f.lezers) {
                SCOPED_TRACE(std::string(l.naam) + ", cut after " + std::to_string(tot) + ": " + rec.left(tot).toStdString());
                test::Omgeving o;
                Leg(o, f, bytes);
                const Uitkomst u = l.lees(o, o.pad(f.pad));
                EXPECT_FALSE(u.gelezen) << u.inhoud.join('|').toStdString();
                EXPECT_TRUE(u.melding.contains(QDir::toNativeSeparators(o.pad(f.pad)))) << u.melding.toStdString();
                EXPECT_TRUE(u.melding.contains(QStringLiteral("regel %1").arg(k))) << u.melding.toStdString();
                // A file that did not read is not written by its reader.
                QFile b(o.pad(f.pad));
                ASSERT_TRUE(b.open(QIODevice::ReadOnly));
                EXPECT_EQ(b.readAll(), bytes);
            }
        }
        // A record left out of the middle: read as the file holds it, or refused where the
        // file counts its records.
        QStringList zonder = f.regels;
        zonder.removeAt(k);
        for (size_t i = 0; i < f.lezers.size(); ++i) {
            SCOPED_TRACE(std::string(f.lezers[i].naam) + ", a record left out");
            test::Omgeving o;
            Leg(o, f, Bytes(zonder));
            const Uitkomst u = f.lezers[i].lees(o, o.pad(f.pad));
            if (f.telling) {
                EXPECT_FALSE(u.gelezen);
                EXPECT_TRUE(u.melding.contains(QDir::toNativeSeparators(o.pad(f.pad)))) << u.melding.toStdString();
                continue;
            }
            ASSERT_TRUE(u.gelezen) << u.melding.toStdString();
            if (!f.lezers[i].eenOpEen) continue;
            QStringList verwacht = heel[i];
            verwacht.removeAt(k - f.kopRegels);
            EXPECT_EQ(u.inhoud, verwacht);
        }
    }
}

// The three readers of the pair file beside the pair championship: a damaged record is
// refused by each, naming the file and the line, as the championship refuses it; the line
// switches, the list of all pairs and the check for repeated sessions show nothing of the
// records before it.
TEST(RankBestanden, ParenbestandMetEenOnleesbaarRecordOveralGeweigerd) {
    test::Omgeving o;
    o.sessie(QStringLiteral("S"));
    o.schrijf("Rankings/S/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\"", "\"100001 - 100002\",\"ZITA06\"",
                                            "\"100003 - 100004\",\"ZITB6\"", "\"100003 - 100004\",\"ZITB07\""});
    const QString pad = QDir::toNativeSeparators(o.st.RankZitPaPad);
    const QString reden = "Het bestand '" + pad +
                          "' kan niet worden gelezen: regel 3 noemt 'ZITB6' waar de lijn en de zitting staan (zoals ZITA07).";
    QString fout;
    EXPECT_FALSE(modUitvoer::AlleParen(o.st.RankZitPaPad, &fout));
    EXPECT_EQ(fout, reden);
    const auto ov = modLijnSwitch::Lees(o.st, o.st.RankZitPaPad, nullptr);
    EXPECT_FALSE(ov.gelezen);
    EXPECT_TRUE(ov.entries.isEmpty());
    EXPECT_EQ(ov.fout, reden);
    const auto d = modSessies::DubbeleZitting(o.st.RankZitPaPad);
    EXPECT_FALSE(d.gelezen);
    EXPECT_EQ(d.zitting, "");  // not the repeat of session 06 before the fault
    EXPECT_EQ(d.fout, reden);
    // The pair championship names it the same way.
    modUitvoer::Uitvoer u;
    modKampioen::Uitkomst uit;
    o.st.Kamp.GekozenKolommen = QStringLiteral(",11,");
    EXPECT_FALSE(modKampioen::BerekenKampioenParen(o.st, {}, u, uit));
    EXPECT_EQ(o.meldingen.teksten().last(), reden);
    EXPECT_EQ(o.st.LijnenInRankZitPa, "");
    // A pair that is not two member keys.
    o.schrijf("Rankings/S/RankZitPa.txt", {"\"100001 - 100002\",\"ZITA06\"", "\"10001 - 100002\",\"ZITA07\""});
    EXPECT_FALSE(modUitvoer::AlleParen(o.st.RankZitPaPad, &fout));
    EXPECT_EQ(fout, "Het bestand '" + pad +
                        "' kan niet worden gelezen: regel 2 noemt '10001 - 100002' waar een paar van twee spelerkeys staat "
                        "(zoals 100001 - 100002).");
    // What real files hold beside it is read: a record without a line letter, a three-digit
    // session, a record an older version left without its pair, a file without a last line end.
    o.schrijf("Rankings/S/RankZitPa.txt",
              {"\"100001 - 100002\",\"ZIT-06\"", "\"100001 - 100002\",\"ZITA100\"", "\"\",\"ZITA07\""});
    const auto recs = LeesRankZitPa(o.st.RankZitPaPad, &fout);
    ASSERT_TRUE(recs) << fout.toStdString();
    ASSERT_EQ(recs->size(), 3u);
    EXPECT_EQ((*recs)[0].lijn(), u'-');
    EXPECT_EQ((*recs)[1].zitting(), 100);
    EXPECT_EQ(modUitvoer::AlleParen(o.st.RankZitPaPad, &fout).value_or("?"), "100001-100002#");
}

}  // namespace recordbestand_test
