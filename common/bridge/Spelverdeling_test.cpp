// The session's deal files as read by the terminal transfers: a damaged file is refused,
// naming the file and the line, and gives nothing that could replace good hands.
#include "Spelverdeling.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spelverdeling_test {

QByteArray Record(int bord) {
    return QByteArray("\"") + QByteArray::number(bord) +
           "\",\"N / Niem\",\"N\",\"B1064\",\"B86\",\"A8\",\"AHB5\",\"O\",\"A982\",\"107\",\"B943\",\"V76\",\"Z\",\"H\","
           "\"V5432\",\"HV10\",\"10983\",\"W\",\"V753\",\"AH9\",\"7652\",\"42\"\r\n";
}

QByteArray Spellen(int n) {
    QByteArray b;
    for (int i = 1; i <= n; ++i) b += Record(i);
    return b;
}

struct Geval {
    const char* naam;
    QByteArray inhoud;   // empty with `bestaat` false: no file
    bool bestaat;
    int spellen;         // boards read; -1: refused
    const char* fout;    // what the reason holds besides the file's name
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class Bestanden : public ::testing::TestWithParam<Geval> {};

TEST_P(Bestanden, HeelOfGeweigerdMetBestandEnRegel) {
    const Geval& g = GetParam();
    QTemporaryDir tmp;
    const QString pad = tmp.filePath("SPVD-A.txt");
    if (g.bestaat) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
    }
    QString fout;
    const auto rijen = tlm::LeesSPVDbestand(pad, &fout);
    if (g.spellen < 0) {
        EXPECT_FALSE(rijen.has_value());
        EXPECT_TRUE(fout.contains(pad)) << fout.toStdString();
        EXPECT_TRUE(fout.contains(QString::fromUtf8(g.fout))) << fout.toStdString();
    } else {
        ASSERT_TRUE(rijen.has_value()) << fout.toStdString();
        EXPECT_EQ(g.spellen, static_cast<int>(rijen->size()));
        for (const QStringList& r : *rijen) EXPECT_EQ(22, r.size());
        EXPECT_EQ("V5432", rijen->front().at(14));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Bestanden,
    ::testing::Values(
        Geval{"Heel", Spellen(3), true, 3, ""},
        Geval{"HeelMetLFenLegeRegel", Spellen(2).replace("\r\n", "\n") + "\n" + Record(3), true, 3, ""},
        Geval{"ZesendertigSpellen", Spellen(36), true, 36, ""},
        Geval{"AfgebrokenInEenVeld", Spellen(2) + Record(3).left(50), true, -1, "regel 3: het record is afgebroken"},
        Geval{"AfgebrokenTussenVelden", Spellen(1) + Record(2).left(19), true, -1, "regel 2: 4 velden in plaats van 22"},
        Geval{"KortRecord", Record(1).replace(",\"42\"", "") + Record(2), true, -1, "regel 1: 21 velden in plaats van 22"},
        Geval{"TeLangRecord", Record(1).replace("\"42\"", "\"42\",\"x\"") + Record(2), true, -1, "regel 1: 23 velden"},
        Geval{"GeenSpelnummer", Spellen(1) + Record(2).replace("\"2\"", "\"x7\""), true, -1, "regel 2: spelnummer 'x7'"},
        Geval{"TeveelSpellen", Spellen(37), true, -1, "regel 37: meer dan 36 spellen"},
        Geval{"Leeg", QByteArray(), true, -1, "geen spellenverdelingen"},
        Geval{"AlleenWitregels", QByteArray("\r\n  \r\n"), true, -1, "geen spellenverdelingen"},
        Geval{"Ontbreekt", QByteArray(), false, -1, "kan niet worden gelezen"}),
    [](const ::testing::TestParamInfo<Geval>& i) { return std::string(i.param.naam); });

TEST(Spelverdmap, EenBeschadigdBestandWeigertDeMapEnNoemtDeLijn) {
    QTemporaryDir tmp;
    const auto schrijf = [&](const char* naam, const QByteArray& inhoud) {
        QFile f(tmp.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    };
    schrijf("SPVD-A.txt", Spellen(21));
    schrijf("spvd-b.TXT", Spellen(24));
    QString fout;
    auto lijnen = tlm::LeesSpelverdMap(tmp.path(), &fout);
    ASSERT_TRUE(lijnen.has_value()) << fout.toStdString();
    ASSERT_EQ(2u, lijnen->size());
    EXPECT_EQ(2, lijnen->at(1).sectie);
    EXPECT_EQ(24u, lijnen->at(1).rijen.size());

    schrijf("spvd-b.TXT", Spellen(1) + Record(2).left(30));
    lijnen = tlm::LeesSpelverdMap(tmp.path(), &fout);
    EXPECT_FALSE(lijnen.has_value());
    EXPECT_TRUE(fout.startsWith("lijn B: ")) << fout.toStdString();
    EXPECT_TRUE(fout.contains("spvd-b.TXT', regel 2")) << fout.toStdString();
}

}  // namespace spelverdeling_test
