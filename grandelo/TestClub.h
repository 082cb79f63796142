/*
 * Builds a throwaway club on disk and loads it into a ranking state, so that tests run the real
 * reading routines on real files. Constructing a Club writes the folder file and the members;
 * Zitting then adds session folders, with contract lines that Contract can make. Laad comes after
 * that and fills a Staat from the folder. The Club must outlive any use of its files, since its
 * temporary folder goes when it does.
 */
#pragma once
// A small club folder for the tests: Mappen.ini, a member file and session folders.
#include "Staat.h"
#include "Tekst.h"
#include "modTLM.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace grandelo_testclub {

inline void Schrijf(const QString& pad, const QString& tekst) {
    // Opening a file for writing does not create its folder, so the path is made first; one that
    // already exists is no problem.
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(tlm::CodeerCp1252(tekst).bytes().value());
}

// One contract record of 13 values: key, line, NS, EW, declarer, level, result.
inline QString Contract(const QString& sleutel, int lijn, int ns, int ow, const QString& leider, const QString& niveau,
                        const QString& uitslag) {
    // The last three texts go in with one arg call, so a "%" sign in one of them is not taken for
    // a place to fill.
    return QStringLiteral("\"%1\",\"%2\",\"1\",\"1\",\"%3\",\"%4\",\"1\",\"%5\",\"%6\",\"S\",\"\",\"%7\",\"\"\r\n")
        .arg(sleutel).arg(lijn).arg(ns).arg(ow).arg(leider, niveau, uitslag);
}

struct Club {
    QTemporaryDir dir;
    QString pad(const QString& p) const { return dir.filePath(p); }
    Club() {
        Schrijf(pad("Mappen.ini"), "TLMmap=.\r\nZITmap=Zittingen\r\nCOMMAP=Comps\r\nSpeMap=TLMspelers\r\nWINMAP=Docs\r\n"
                                   "NBBSLMAP=Slems\r\nDFIMPG=Gr05-\r\nClubna=De Test & Co\r\nTLMPDF=Pdfs\r\nWIN2PDF=1\r\n");
        // Keys 1..6 in Gr01-, 7 in Gr02-, 8 and 9 in Gr05- with federation numbers.
        QString leden = "HKEY=300\r\n";
        const char* namen[] = {"Jan-Piet", "Anna", "Bert", "Carla", "Dirk", "Els", "Fred", "Gerda", "Hans"};
        for (int k = 1; k <= 9; ++k) {
            // Columns 0 to 17, so that the federation number can sit in the last; those not set
            // below stay empty between their commas.
            QStringList v(18);
            v[0] = QString::number(k);
            v[1] = QString::number(k);
            v[2] = k <= 6 ? "Gr01-" : k == 7 ? "Gr02-" : "Gr05-";
            v[3] = namen[k - 1];
            v[4] = k == 2 ? "van" : "";
            v[5] = "Achter-Naam-" + QString::number(k);
            v[17] = k >= 8 ? QString::number(1000 + k) : "";
            leden += v.join(',') + "\r\n";
        }
        Schrijf(pad("TLMspelers/TLMspelers.txt"), leden);
        QDir().mkpath(pad("Docs/Slems"));
    }
    void Zitting(const QString& map, const QString& datum, const QString& spelers, const QString& contracten) {
        Schrijf(pad(map + "/Zitdata.txt"), "\"" + map + "\"\r\n\"" + map + "\"\r\n\"" + datum + "\"\r\n");
        Schrijf(pad(map + "/Spelers.txt"), spelers);
        // Null and empty differ here: QString() leaves HandCtr.txt out altogether, while "" writes
        // an empty one.
        if (!contracten.isNull()) Schrijf(pad(map + "/HandCtr.txt"), contracten);
    }
    void Laad(grandelo::Staat& st) const {
        // The folder comes first, then Mappen.ini, whose entries give the member folder that the
        // two later readings depend on.
        st.ProgrammaMap = dir.path();
        if (!modTLM::LeesMappenIni(st)) throw std::runtime_error("the test club's Mappen.ini cannot be read");
        modTLM::LeesSpelerHoofdbestand(st);
        modTLM::LeesGroepen(st);
    }
};

}  // namespace grandelo_testclub
