// The session result of a large club evening, byte for byte: the session result file and
// every table the result windows show, for matchpoints and Butler, with the contracts
// file read anew and taken unchanged from the last read, compared with what this code
// wrote when the files under testdata/grotezitting were made. Making the reading and
// scoring faster must leave all of it as it is.
//
// After a deliberate change of the results, TLM_GROTE_ZITTING_SCHRIJF=1 writes the files
// anew from the current code (look at the difference before committing it). Those files only
// say that nothing changed; what the line of 14 pairs should score comes from elsewhere: its
// figures in lijn14.referentie.txt are worked out by tools/zitting_referentie.py, which the
// switch does not run (it writes only the contracts file that script reads).

#include "Bestanden.h"
#include "GroteZitting.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "frmMainUitslag.h"
#include "mod1BerekenMPs.h"
#include "modVerzamelstaat.h"

#include <QCryptographicHash>
#include <QFile>
#include <cstring>
#include <map>
#include <string_view>
#include <gtest/gtest.h>

namespace grotezittinguitslag_test {

namespace {

QString ReferentieMap() { return QStringLiteral(TLM_BRONMAP) + "/talmoro/scoring/testdata/grotezitting/"; }

bool Schrijven() { return qEnvironmentVariableIntValue("TLM_GROTE_ZITTING_SCHRIJF") == 1; }

QByteArray LeesBytes(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<niet te lezen: ") + pad.toUtf8() + '>';
    return f.readAll();
}

void SchrijfBytes(const QString& pad, const QByteArray& bytes) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pad.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every table the result windows and the later passes read, as digests, one per line.
QByteArray Tabellen(const talmoro::Staat& st) {
    QByteArray uit;
    auto regel = [&uit](const char* naam, QCryptographicHash& h) {
        uit += QByteArray(naam) + ' ' + h.result().toHex() + '\n';
    };
    auto tekst = [](QCryptographicHash& h, const QString& t) {
        h.addData(t.toUtf8());
        h.addData(QByteArrayView("\x1f", 1));
    };
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        const talmoro::ScoreTabelT& t = st.ScoreTabel;
        h.addData(QByteArray::number(t.bovenLijn()) + ',' + QByteArray::number(t.bovenSpel()) + ',' +
                  QByteArray::number(t.bovenPaar()) + ';');
        for (int l = 0; l <= t.bovenLijn(); ++l)
            for (int s = 0; s <= t.bovenSpel(); ++s)
                for (int p = 0; p <= t.bovenPaar(); ++p)
                    for (int v = 0; v <= talmoro::ScoreTabelT::kBovenVeld; ++v) tekst(h, t(l, s, p, v));
        regel("ScoreTabel", h);
    }
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        const talmoro::UitslagTabelT& t = st.UitslagTabel;
        for (int l = 0; l <= t.bovenLijn(); ++l)
            for (int r = 0; r <= t.bovenRij(); ++r)
                for (int k = 0; k <= talmoro::UitslagTabelT::kBovenKolom; ++k) {
                    const float v = t(l, r, k);
                    char bytes[sizeof v];
                    std::memcpy(bytes, &v, sizeof v);
                    h.addData(QByteArrayView(bytes, sizeof v));
                }
        regel("UitslagTabel", h);
    }
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (int r = 0; r <= st.RangTabel.bovenRij(); ++r)
            for (int k = 0; k <= 2; ++k) tekst(h, st.RangTabel.waarde(r, k));
        for (const QString& s : st.lstSort1) tekst(h, s);
        regel("Rang", h);
    }
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const QString& s : st.DatumScores) tekst(h, s);
        for (const QString& s : st.SplitsTafels) tekst(h, s);
        regel("Datums", h);
    }
    uit += "UitvLijn " + QByteArray::number(st.UitvLijn) + " LeesStatus " + QByteArray::number(st.LeesStatus) +
           " TopPerSpel " + QByteArray::number(st.TopPerSpel) + '\n';
    return uit;
}

QByteArray Meldingen(const talmoro::TestOmgeving& env) {
    QByteArray uit;
    for (const auto& m : env.meldingen.getoond) uit += m.tekst.toUtf8() + '\n';
    return uit;
}

// One result action as the live monitor runs it, then the session result file and the
// tables against the reference files `<naam>.PercZit.txt` and `<tabellen>.tabellen.txt`.
void Vergelijk(talmoro::TestStaat& ts, const QString& naam, bool opnieuw, QString tabellenNaam = QString()) {
    if (tabellenNaam.isEmpty()) tabellenNaam = naam;
    talmoro::Staat& st = ts.st;
    if (opnieuw) st.ContractenGelezen.reset();
    ts.env.meldingen.getoond.clear();
    st.AlleenBerekenen = 1;
    frmMainUitslag::UitslagVensters vensters;
    frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
    const QByteArray percZit = LeesBytes(modVerzamelstaat::PercZitPad(st));
    const QByteArray tabellen = Tabellen(st) + "-- meldingen\n" + Meldingen(ts.env);
    const QString basis = ReferentieMap() + naam;
    if (Schrijven()) {
        SchrijfBytes(basis + ".PercZit.txt", percZit);
        SchrijfBytes(ReferentieMap() + tabellenNaam + ".tabellen.txt", tabellen);
        return;
    }
    const QByteArray verwacht = LeesBytes(basis + ".PercZit.txt");
    EXPECT_EQ(percZit.size(), verwacht.size()) << naam.toStdString();
    // The first difference, as text, when the files differ.
    if (percZit != verwacht) {
        qsizetype i = 0;
        while (i < percZit.size() && i < verwacht.size() && percZit[i] == verwacht[i]) ++i;
        ADD_FAILURE() << naam.toStdString() << ": PercZit.txt differs from byte " << i << ":\n  now   "
                      << percZit.mid(std::max<qsizetype>(0, i - 40), 120).toStdString() << "\n  before "
                      << verwacht.mid(std::max<qsizetype>(0, i - 40), 120).toStdString();
    }
    EXPECT_EQ(tabellen.toStdString(), LeesBytes(ReferentieMap() + tabellenNaam + ".tabellen.txt").toStdString())
        << tabellenNaam.toStdString();
}

}  // namespace

// 26 lines x 32 pairs x 36 boards with every kind of record: matchpoints read anew, Butler
// from the records of the last read, matchpoints again from those records, and Butler read
// anew and then from the same records.
TEST(GroteZittingUitslag, ElkUitvoerbestandBlijftGelijk) {
    talmoro::TestStaat ts;
    grotezitting::MaakZitting(ts, 26, 32, 36, 7, true);
    ASSERT_NO_FATAL_FAILURE(Vergelijk(ts, "parenlijnen", true));
    ts.st.chkImpScores = 1;
    mod1BerekenMPs::VulImpSchaal(ts.st);
    ASSERT_NO_FATAL_FAILURE(Vergelijk(ts, "butler", false));
    // The board datums of the Butler run stay in the state: a later run shows them.
    ts.st.chkImpScores = 0;
    ASSERT_NO_FATAL_FAILURE(Vergelijk(ts, "parenlijnen", false, "parenlijnen_na_butler"));
    ts.st.chkImpScores = 1;
    ASSERT_NO_FATAL_FAILURE(Vergelijk(ts, "butler", true));
    // Butler again on the same records: every board takes the result it had, datums included.
    ASSERT_NO_FATAL_FAILURE(Vergelijk(ts, "butler", false));
}

// The plain records the benchmark times, and one line of 14 pairs.
TEST(GroteZittingUitslag, BenchmarkZittingenBlijvenGelijk) {
    talmoro::TestStaat groot;
    grotezitting::MaakZitting(groot, 26, 32, 36, 7);
    ASSERT_NO_FATAL_FAILURE(Vergelijk(groot, "benchmark", true));
    ASSERT_NO_FATAL_FAILURE(Vergelijk(groot, "benchmark", false));
    talmoro::TestStaat klein;
    grotezitting::MaakZitting(klein, 1, 14, 28, 7, true);
    ASSERT_NO_FATAL_FAILURE(Vergelijk(klein, "lijn14", true));
    ASSERT_NO_FATAL_FAILURE(Vergelijk(klein, "lijn14", false));
}

// The line of 14 pairs scored apart from the program: the figures of
// testdata/grotezitting/lijn14.referentie.txt come from tools/zitting_referentie.py on the
// contracts file this test makes (kept beside it, so that the two cannot drift apart). The
// line holds two passed boards, an arbitral score (60-40 on board 15: 7.2 and 4.8 of the top
// 12, +3 and -3 imps; the other six tables compared among themselves and scaled up to seven),
// two redoubles, and three boards played at six tables only, as their records have a declarer
// in lower case and are refused. Every pair's percentage, boards and rank in the session
// result file are the independent ones, in matchpoints and in Butler imps.
TEST(GroteZittingUitslag, Lijn14IsDeOnafhankelijkBerekende) {
    talmoro::TestStaat ts;
    grotezitting::MaakZitting(ts, 1, 14, 28, 7, true);
    const QByteArray contracten = LeesBytes(ts.st.ContractenBestand);
    if (Schrijven()) {
        ASSERT_NO_FATAL_FAILURE(SchrijfBytes(ReferentieMap() + "lijn14.HandCtr.txt", contracten));
        return;
    }
    ASSERT_EQ(contracten, LeesBytes(ReferentieMap() + "lijn14.HandCtr.txt"));
    struct Ref {
        QString score, spellen, rang;
    };
    std::map<QString, std::map<int, Ref>> ref;  // "MP" or "BUTLER" -> pair -> figures
    const auto referentie = tlm::LeesRegels(ReferentieMap() + "lijn14.referentie.txt");
    ASSERT_TRUE(referentie.has_value());
    for (const QString& r : *referentie) {
        if (r.startsWith(u'#') || r.isEmpty()) continue;
        const QStringList v = r.split(u'|');
        ASSERT_GE(v.size(), 5) << r.toStdString();
        ref[v[0]][v[1].toInt()] = Ref{v[2], v[3], v[4]};
    }
    for (const char* soort : {"MP", "BUTLER"}) {
        SCOPED_TRACE(soort);
        std::map<int, Ref> paren = ref[QString::fromLatin1(soort)];
        ASSERT_EQ(paren.size(), 14u);
        ts.st.chkImpScores = std::string_view(soort) == "BUTLER" ? 1 : 0;
        if (ts.st.chkImpScores == 1) mod1BerekenMPs::VulImpSchaal(ts.st);
        ts.st.AlleenBerekenen = 1;
        frmMainUitslag::UitslagVensters vensters;
        frmMainUitslag::cmdZittingUitslag_Click(ts.st, vensters);
        const auto regels = tlm::LeesRegels(modVerzamelstaat::PercZitPad(ts.st));
        ASSERT_TRUE(regels.has_value());
        ASSERT_EQ(regels->size(), 14);
        for (const QString& regel : *regels) {
            tlm::ItemLezer lz(regel);
            const auto v = lz.volgende(7);
            ASSERT_TRUE(v.has_value()) << regel.toStdString();
            ASSERT_TRUE(v->at(2).startsWith(u'A')) << regel.toStdString();
            const auto r = paren.find(v->at(2).mid(1).toInt());
            ASSERT_NE(r, paren.end()) << regel.toStdString();
            SCOPED_TRACE(v->at(2).toStdString());
            EXPECT_NEAR(QString(v->at(4)).replace(u',', u'.').toDouble(), r->second.score.toDouble(), 1e-4);
            EXPECT_EQ(v->at(5), r->second.spellen);
            EXPECT_EQ(v->at(1), r->second.rang);
            paren.erase(r);
        }
        EXPECT_TRUE(paren.empty());
    }
}

}  // namespace grotezittinguitslag_test
