#pragma once
// Test helpers: a session of three lines on a program folder with the template database.
// Line A: 14 pairs on a 7-table Mitchell at 2 boards a round (pair 8 "0 - 0"), line B
// without pairs, line C like A with Butler scoring.

#include "BWSTestHulp.h"
#include "Bestanden.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace talmoro::bwstest {

inline const char* const kMaakBWSSchemas =
    "\r\n00000207P14R07T07G07##Mitchell_7_tafels\r\nSchemanr:207 Mitchell_7_tafels\r\n"
    "          T01     T02     T03     T04     T05     T06     T07   \r\n"
    "Ronde 1| 1- 8:A| 2- 9:B| 3-10:C| 4-11:D| 5-12:E| 6-13:F| 7-  :G\r\n"
    "Ronde 2| 1-14:B| 2- 8:C| 3- 9:D| 4-10:E| 5-11:F| 6-12:G| 7-13:A\r\n"
    "Ronde 3| 1-13:C| 2-14:D| 3- 8:E| 4- 9:F| 5-10:G| 6-11:A| 7-12:B\r\n"
    "Ronde 4| 1-12:D| 2-13:E| 3-14:F| 4- 8:G| 5- 9:A| 6-10:B| 7-11:C\r\n"
    "Ronde 5| 1-11:E| 2-12:F| 3-13:G| 4-14:A| 5- 8:B| 6- 9:C| 7-10:D\r\n"
    "Ronde 6| 1-10:F| 2-11:G| 3-12:A| 4-13:B| 5-14:C| 6- 8:D| 7- 9:E\r\n"
    "Ronde 7| 1- 9:G| 2-10:A| 3-11:B| 4-12:C| 5-13:D| 6-14:E| 7- 8:F\r\n\r\n";

// Lines A (Mitchell, 7 tables, 2 boards a round), B without pairs, C like A: the session
// "Dinsdag" under `root` with the template database; its session folder is returned.
inline QString VulMaakBWSZitting(Staat& st, const QString& root) {
    QFile s(root + "/Schemas.txt");
    s.open(QIODevice::WriteOnly);
    s.write(kMaakBWSSchemas);
    s.close();
    st.ZittingenMap = root + "/Zittingen";
    st.ActieveZitting = "Dinsdag";
    const QString map = root + "/Zittingen/Dinsdag";
    EXPECT_TRUE(tlm::MaakMap(map));
    st.ZitdataBestand = map + "/Zitdata.txt";
    EXPECT_TRUE(tlm::SchrijfRegelsAtomair(st.ZitdataBestand, {"\"Dinsdag\",\"x\",\"05-03-2024\""}));
    EXPECT_TRUE(MaakBWS(root + "/TLM00.bws"));
    auto& L = st.LijnTabel;
    L.maak(3, 15);
    const QStringList a{"1", "A", "14", "14", "7", "2", "", "", "", "0", "0", "207", "7", "7", "0"};
    const QStringList b{"2", "B", "0", "0", "0", "2", "", "", "", "", "", "0", "0", "0", ""};
    const QStringList c{"3", "C", "14", "14", "7", "2", "", "", "", "", "1", "207", "7", "7", "0"};
    for (int k = 1; k <= 15; ++k) {
        L(1, k) = a[k - 1];
        L(2, k) = b[k - 1];
        L(3, k) = c[k - 1];
    }
    st.PaarTabel.maak(3, 14);
    for (int p = 1; p <= 14; ++p) {
        st.PaarTabel(1, p) = QString::number(100000 + 2 * p - 1) + " - " + QString::number(100000 + 2 * p);
        st.PaarTabel(3, p) = QString::number(100100 + 2 * p - 1) + " - " + QString::number(100100 + 2 * p);
    }
    st.PaarTabel(1, 8) = "0 - 0";
    st.SpelerNamen.zet(100001, "Aaaaaaaa van der Bbbbbbbb");
    st.CombiTafelLijnen = QStringList(27);
    st.CTspecsTabel.resize(27);
    return map;
}

struct MaakBWSOpstelling {
    TestStaat t;
    QString map;
    MaakBWSOpstelling() { map = VulMaakBWSZitting(t.st, t.map.path()); }
    QString bws() const { return map + "/TLM00.bws"; }
    QVector<QMap<QString, QString>> rijen(const QString& sql) const { return Rijen(bws(), sql); }
};

}  // namespace talmoro::bwstest
