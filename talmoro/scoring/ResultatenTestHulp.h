#pragma once
// Helpers of the tests of the contracts readers and the result sheets: a session's line
// table, pairs and contracts file built in a temporary program folder.

#include "Bestanden.h"
#include "Opstart.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace resultatentest {

struct Lijn {
    int paren = 0;
    int groepen = 0;   // board groups in play (column 5)
    int perRonde = 0;  // boards per group (column 6)
    int rondes = 0;    // rounds of the schema (column 14)
};

// Line table, result line lists and pairs (line 1 pair 3 is "1031 - 1032").
inline void MaakLijnen(talmoro::Staat& st, const std::vector<Lijn>& lijnen) {
    const int n = static_cast<int>(lijnen.size());
    st.LijnTabel.maak(n, 15);
    st.cmbUitvLijn.clear();
    st.cmbDummy.clear();
    int maxParen = 0;
    for (const Lijn& l : lijnen) maxParen = std::max(maxParen, l.paren);
    st.PaarTabel.maak(n, std::max(maxParen + 2, 1));
    for (int i = 1; i <= n; ++i) {
        const Lijn& l = lijnen[static_cast<size_t>(i - 1)];
        const QString letter(QChar(static_cast<char16_t>(64 + i)));
        st.LijnTabel(i, 1) = QString::number(i);
        st.LijnTabel(i, 2) = letter;
        st.LijnTabel(i, 3) = QString::number(l.paren);
        st.LijnTabel(i, 4) = QString::number(l.groepen * l.perRonde);
        st.LijnTabel(i, 5) = QString::number(l.groepen);
        st.LijnTabel(i, 6) = QString::number(l.perRonde);
        st.LijnTabel(i, 14) = QString::number(l.rondes);
        st.LijnTabel(i, 15) = QStringLiteral("0");
        st.cmbUitvLijn << letter;
        if (l.paren > 0) st.cmbDummy << letter;
        for (int p = 1; p <= l.paren; ++p)
            st.PaarTabel(i, p) = QString::number(i * 1000 + p * 10 + 1) + QStringLiteral(" - ") +
                                 QString::number(i * 1000 + p * 10 + 2);
    }
    st.UitvLijn = 1;
}

// One record of the contracts file from its 13 fields.
inline QString Ctr(const QStringList& velden) {
    tlm::WriteRegel w;
    for (const QString& v : velden) w.tekst(v);
    return w.regel();
}

// A played record: line, round, NS, EW, board, declarer, level, denomination, doubling,
// result, lead; key "k".
inline QString Gespeeld(int lijn, int ronde, int nz, int ow, int spel, const QString& leider, const QString& niveau,
                        const QString& kleur, const QString& dbl, const QString& res, const QString& uitkomst = "H5",
                        const QString& sleutel = "1") {
    return Ctr({sleutel, QString::number(lijn), "1", QString::number(ronde), QString::number(nz), QString::number(ow),
                QString::number(spel), leider, niveau, kleur, dbl, res, uitkomst});
}

[[nodiscard]] inline bool SchrijfBestand(const QString& pad, const QStringList& regels) {
    return tlm::SchrijfRegelsAtomair(pad, regels);
}

// Copies the session of testdata/<naam> into Zittingen/Paren of the test's program folder
// (a Schemas.txt into the program folder), opens it as the active session and lists its
// lines in the result line lists. Call it through ASSERT_NO_FATAL_FAILURE.
inline void OpenTestZitting(talmoro::TestStaat& ts, const QString& naam) {
    talmoro::Staat& st = ts.st;
    st.ZittingenMap = ts.pad("Zittingen");
    const QString map = st.ZittingenMap + "/Paren";
    ASSERT_TRUE(tlm::MaakMap(map));
    const QString bron = QStringLiteral(TLM_BRONMAP) + "/talmoro/scoring/testdata/" + naam;
    for (const QString& f : QDir(bron).entryList(QDir::Files))
        ASSERT_TRUE(tlm::KopieerBestand(bron + u'/' + f, f == "Schemas.txt" ? ts.pad(f) : map + u'/' + f));
    ASSERT_TRUE(talmoro::KiesZitting(st, "Paren"));
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        st.cmbUitvLijn << st.LijnTabel(l, 2);
        st.cmbDummy << st.LijnTabel(l, 2);
    }
}

}  // namespace resultatentest
