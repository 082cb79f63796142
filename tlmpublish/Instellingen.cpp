/*
 * Keeps the display's choices in two text files: the program's settings as KEY=value lines, and
 * for each session a picture folder followed by flagged file names. Each reader has a writer that
 * produces the form it expects, so the two must change together. The picture list of a session is
 * read from its file, while AfbeeldingBestanden looks at what a folder really holds.
 */
#include "Instellingen.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Getallen.h"
#include "Instellingbestand.h"
#include "Staat.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>

namespace tlmpublish {

namespace {

QString IniPad(const Staat& st) { return tlm::PadIn(st.ProgrammaMap, QStringLiteral("TLMpubl.ini")); }

}  // namespace

// Lines may come in any order and case; when a key occurs twice the last one counts. Values set
// before a rejected line stay in force.
void LeesPublIni(Staat& st) {
    const auto regels = tlm::LeesRegels(IniPad(st));
    if (!regels) return;
    struct Sleutel {
        const char* naam;
        int* veld;
        int max;
    };
    // `max` is the highest list position a choice may have. For the window fields 1 << 30 also
    // marks that negative values are allowed, as a window can stand left of or above the main
    // screen.
    Keuzes& k = st.keuzes;
    const Sleutel sleutels[] = {{"TOONSP=", &k.toonSp, 1},    {"KOPITEM=", &k.kopItem, 1},
                                {"LIJNIV=", &k.lijnInterval, 29}, {"SCRSTEP=", &k.scroll, 13},
                                {"SCRSEC=", &k.scrollSec, 14}, {"SCHAAL=", &k.schaal, 23},
                                {"MARGELR=", &k.margeLR, 25}, {"PAUZE1=", &k.pauze1, 39},
                                {"PAUZE2=", &k.pauze2, 39},   {"MEHOOG=", &st.MeHoog, 1 << 30},
                                {"MELEFT=", &st.MeLeft, 1 << 30}, {"METOP=", &st.MeTop, 1 << 30}};
    for (const QString& regel : *regels) {
        for (const Sleutel& s : sleutels) {
            const QLatin1StringView naam(s.naam);
            if (regel.left(naam.size()).toUpper() != naam) continue;
            const long long v = tlm::RondHalfEven(tlm::Val(tlm::InstellingWaarde(regel)));
            // Checked while still a long long, before the narrowing to int. SCHAAL=23 is taken;
            // SCHAAL=24 ends the reading, and the lines below it are not looked at.
            if (v < (s.max == 1 << 30 ? -(1 << 30) : 0) || v > s.max) return;   // not in its list: stop
            *s.veld = static_cast<int>(v);
        }
    }
}

// The keys must be spelled as in the table of LeesPublIni, otherwise a value is written but never
// read back.
bool SchrijfPublIni(const Staat& st, QString* fout) {
    const Keuzes& k = st.keuzes;
    const auto n = [](int v) { return QString::number(v); };
    return tlm::SchrijfEigenRegels(
        IniPad(st), {"TOONSP=" + n(k.toonSp), "KOPITEM=" + n(k.kopItem), "LIJNIV=" + n(k.lijnInterval),
                     "SCRSTEP=" + n(k.scroll), "SCRSEC=" + n(k.scrollSec), "SCHAAL=" + n(k.schaal),
                     "MARGELR=" + n(k.margeLR), "PAUZE1=" + n(k.pauze1), "PAUZE2=" + n(k.pauze2),
                     "MEHOOG=" + n(st.MeHoog), "MELEFT=" + n(st.MeLeft), "METOP=" + n(st.MeTop)},
        fout);
}

// The list is emptied even when the answer is false; `map` then keeps its old value.
bool LeesPublAfb(const QString& zittingMap, QString& map, std::vector<AfbeeldingKeuze>& lijst) {
    lijst.clear();
    const auto regels = tlm::LeesRegels(tlm::PadIn(zittingMap, QStringLiteral("PublAfb.txt")));
    if (!regels || regels->isEmpty()) return false;
    map = regels->front().trimmed();
    if (map.startsWith(u'"') && map.endsWith(u'"') && map.size() >= 2) map = map.mid(1, map.size() - 2);
    // The colon test keeps a path with a drive letter as it is, also where Qt does not regard such
    // a path as absolute.
    if (!map.isEmpty() && QDir::isRelativePath(map) && !map.contains(u':'))
        map = QDir::cleanPath(QDir(tlm::ZoekPad(zittingMap)).filePath(map));
    for (qsizetype i = 1; i < regels->size(); ++i) {
        const QString r = regels->at(i).trimmed();
        // The leading digits and minus signs form the flag, the rest is the name: "1  a.jpg" gives
        // a.jpg, chosen.
        qsizetype j = 0;
        while (j < r.size() && (r.at(j).isDigit() || r.at(j) == u'-')) ++j;
        const QString naam = r.mid(j).trimmed();
        if (naam.isEmpty()) continue;
        lijst.push_back({naam, tlm::Val(r.left(j)) == 1});
    }
    return true;
}

bool SchrijfPublAfb(const QString& zittingMap, const QString& map, const std::vector<AfbeeldingKeuze>& lijst,
                    QString* fout) {
    // A folder in the session is kept relative to it (as the demo has it): a copied club
    // shows its own pictures.
    QStringList regels = {tlm::PadVanafClub(zittingMap, map)};
    // The spaces end the flag for the reader; without them the digits of a name such as 12.jpg
    // would be read as part of it.
    for (const auto& a : lijst) regels << QString::number(a.gekozen ? 1 : 0) + QStringLiteral("  ") + a.naam;
    return tlm::SchrijfRegelsAtomair(tlm::PadIn(zittingMap, QStringLiteral("PublAfb.txt")), regels, fout);
}

QStringList AfbeeldingBestanden(const QString& map) {
    QStringList uit;
    const QDir d(tlm::ZoekPad(map));
    if (map.isEmpty() || !d.exists()) return uit;
    // Two passes keep the jpg files in front: b.jpg comes before a.bmp.
    for (const char* ext : {".jpg", ".bmp"}) {
        QStringList groep;
        for (const QFileInfo& f : d.entryInfoList(QDir::Files, QDir::Name))
            if (f.fileName().endsWith(QLatin1String(ext), Qt::CaseInsensitive)) groep << f.fileName();
        uit += groep;
    }
    return uit;
}

}  // namespace tlmpublish
