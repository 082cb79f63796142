#include "modBWSspelverd.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spellen.h"

#include <QDir>

#include <map>

namespace modBWSspelverd {

namespace {

const char* const kSpelverdKolommen[] = {"NorthSpades", "NorthHearts", "NorthDiamonds", "NorthClubs",
                                         "EastSpades",  "EastHearts",  "EastDiamonds",  "EastClubs",
                                         "SouthSpades", "SouthHearts", "SouthDiamonds", "SouthClubs",
                                         "WestSpades",  "WestHearts",  "WestDiamonds",  "WestClubs"};
const char* const kSpelverdHanden[] = {"N", "O", "Z", "W"};

int SpelverdGetal(const QString& t) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

QStringList SpelverdelingRegels(talmoro::Staat& st, const platform::AccessTabel& hr, int lijn) {
    QStringList regels;
    for (size_t r = 0; r < hr.rijen.size(); ++r) {
        if (SpelverdGetal(hr.waarde(r, QStringLiteral("Section"))) != lijn) continue;
        const QString spel = hr.waarde(r, QStringLiteral("Board"));
        if (spel.isEmpty()) continue;   // takes a place in the table but is never written
        tlm::WriteRegel w;
        w.tekst(spel).tekst(modAlgemeen::GeverVanSpel(st, SpelverdGetal(spel)));
        for (int h = 0; h < 4; ++h) {
            w.tekst(QLatin1String(kSpelverdHanden[h]));
            for (int k = 0; k < 4; ++k)
                w.tekst(modAlgemeen::VertaalKaartLetters(hr.waarde(r, QLatin1String(kSpelverdKolommen[h * 4 + k]))));
        }
        regels << w.regel();
    }
    return regels;
}

Uitkomst SchrijfSpelverdelingen(talmoro::Staat& st, const platform::AccessTabel& hr, const QString& map) {
    Uitkomst u;
    if (hr.rijen.empty()) return u;
    // Lines in the order they first appear, with their number of boards.
    std::vector<int> lijnen;
    std::map<int, int> aantal;
    for (size_t r = 0; r < hr.rijen.size(); ++r) {
        const int l = SpelverdGetal(hr.waarde(r, QStringLiteral("Section")));
        if (l < 1 || l > 26) {
            u.fout = QStringLiteral("Spelverdelingen: lijnnummer '%1' ligt niet tussen 1 en 26; er is niets geschreven.")
                         .arg(hr.waarde(r, QStringLiteral("Section")));
            return u;
        }
        const QString spel = hr.waarde(r, QStringLiteral("Board"));
        const int s = SpelverdGetal(spel);
        if (!spel.isEmpty() && (s < 1 || s > 99)) {
            u.fout = QStringLiteral("Spelverdelingen: spelnummer '%1' ligt niet tussen 1 en 99; er is niets geschreven.").arg(spel);
            return u;
        }
        if (!aantal.count(l)) lijnen.push_back(l);
        if (++aantal[l] > kMaxSpellenPerLijn) {
            u.fout = QStringLiteral("Spelverdelingen: lijn %1 heeft meer dan %2 spellen; er is niets geschreven.")
                         .arg(QChar(static_cast<char16_t>(64 + l)))
                         .arg(kMaxSpellenPerLijn);
            return u;
        }
    }
    if (!modAlgemeen::MaakMapAlsNodig(map)) {
        u.fout = QStringLiteral("De map '") + map + QStringLiteral("' kan niet worden gemaakt.");
        return u;
    }
    modAlgemeen::VulGeverTabel(st);
    for (int l : lijnen) {
        const QString pad = QDir(map).filePath(QStringLiteral("SPVD-%1.txt").arg(QChar(static_cast<char16_t>(64 + l))));
        QString fout;
        if (!tlm::SchrijfRegelsAtomair(pad, SpelverdelingRegels(st, hr, l), &fout)) {
            u.fout = QStringLiteral("Het bestand '") + pad + QStringLiteral("' kan niet worden geschreven: ") + fout;
            return u;
        }
        u.geschreven << pad;
    }
    u.opgehaald = true;
    return u;
}

QString ActieveSpelverdMap(const talmoro::Staat& st) {
    const QString map = modAlgemeen::ZittingMap(st);
    return map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("SpelVerd"));
}

}  // namespace modBWSspelverd
