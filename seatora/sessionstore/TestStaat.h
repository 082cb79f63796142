/*
 * Gives tests a Staat that works on a temporary folder of its own. TestStaat starts with an empty
 * folder, to be filled through schrijf and VulBord; DemoStaat copies the demo club into it and
 * then writes a Mappen.ini that points there. Setup that fails throws, so a test does not run on
 * half-made data.
 */
#pragma once
// A seating state on a fresh data folder, with recorded messages and processes.

#include "Bestanden.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

namespace seatora {

// Board rows written "col1|col2|col3|col5|col6": "+" beside a line cell, the row number in column 7.
inline void VulBord(Staat& st, const QStringList& rijen) {
    st.BordTabel.maak(static_cast<int>(rijen.size()));
    for (int r = 1; r <= rijen.size(); ++r) {
        // "A1|+|lbl1|lbl2|" puts lbl1 in column 3 and lbl2 in column 5. Missing parts read as
        // empty, so "|||" makes the empty row that ends a line, with only its row number filled.
        const QStringList v = rijen[r - 1].split(u'|');
        st.BordTabel(r, 1) = v.value(0);
        st.BordTabel(r, 2) = v.value(1);
        st.BordTabel(r, 3) = v.value(2);
        st.BordTabel(r, 5) = v.value(3);
        st.BordTabel(r, 6) = v.value(4);
        if (!v.value(0).isEmpty()) st.BordTabel(r, 4) = QStringLiteral("+");
        st.BordTabel(r, 7) = QString::number(r);
    }
}

struct TestStaat {
    // The order of these members matters: omgeving refers to the two recorders and st refers to
    // omgeving, so each must be built before, and destroyed after, what refers to it.
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    Omgeving omgeving{meldingen, processen};
    QTemporaryDir map;
    Staat st{omgeving};
    TestStaat() {
        st.ProgrammaMap = map.path();
        st.DataMap = map.path();
    }
    QString pad(const QString& naam) const { return map.path() + u'/' + naam; }
    void schrijf(const QString& naam, const QStringList& regels) {
        const QString p = pad(naam);
        if (!tlm::MaakMap(p.left(p.lastIndexOf(u'/'))) || !tlm::SchrijfRegelsAtomair(p, regels))
            throw std::runtime_error("the test's file " + p.toStdString() + " could not be written");
    }
    // An empty result means an empty file or one that could not be opened.
    QByteArray lees(const QString& naam) const {
        QFile f(pad(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The demo club's data folder copied into a fresh folder, with Mappen.ini for one of its
// sessions ("Demo dinsdag" unless named).
struct DemoStaat : TestStaat {
    // Only the file is written here: apart from DataMap, the fields of st that come from
    // Mappen.ini keep their defaults until a test has it read.
    explicit DemoStaat(const QString& zitting = QStringLiteral("Demo dinsdag")) {
        kopieer(QStringLiteral(TLM_BRONMAP) + QStringLiteral("/demo/club"), map.path());
        const QString m = map.path();
        schrijf(QStringLiteral("Mappen.ini"),
                {"TLMmap=" + m, "ZITmap=" + m + "/Zittingen", "SpeMap=" + m + "/TLMspelers", "COMMAP=" + m + "/Comps",
                 "ACTZit=" + zitting, "ONElin=0", "INDIVI=0", "WijzOk=1", "Compet=0", "SpInde=0",
                 "RoDaFi=Rondedata.txt", "RoSpFi=RondeSpelers.txt", "ZinfoF=Zitdata.txt", "ZspeFi=Spelers.txt",
                 "WINMAP=" + m + "/Documenten"});
    }
    static void kopieer(const QString& van, const QString& naar) {
        QDir d(van);
        QString fout;
        if (!tlm::MaakMap(naar, &fout)) throw std::runtime_error(fout.toStdString());
        // Without NoDotAndDotDot the recursion would enter the folder itself and its parent
        // without end.
        for (const QFileInfo& i : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (i.isDir())
                kopieer(i.filePath(), naar + u'/' + i.fileName());
            else if (!tlm::KopieerBestand(i.filePath(), naar + u'/' + i.fileName(), &fout))
                throw std::runtime_error("the demo club could not be copied: " + fout.toStdString());
        }
    }
};

}  // namespace seatora
