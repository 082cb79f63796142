/*
 * Turns the rows of a HandRecord table into deal files, with the section number of a row choosing
 * the file. SchrijfSpelverdelingen walks the whole table first and stops at the first broken
 * limit, so a refusal comes before the folder or a file exists. Only then does it fill the dealer
 * table in the session state, let SpelverdelingRegels build the text of each line, and hand all
 * files to one joint save. The outcome tells an empty table (no error, nothing fetched) from a
 * refusal or a failed save (a reason in fout).
 */
#include "modBWSspelverd.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Samenopslag.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spellen.h"

#include <QDir>

#include <map>
#include <utility>

namespace modBWSspelverd {

namespace {

// Four suits per hand, indexed as hand * 4 + suit: hand 2, suit 1 is entry 9, SouthHearts. The
// hands must stay in the order of kSpelverdHanden, or cards land under the wrong seat.
const char* const kSpelverdKolommen[] = {"NorthSpades", "NorthHearts", "NorthDiamonds", "NorthClubs",
                                         "EastSpades",  "EastHearts",  "EastDiamonds",  "EastClubs",
                                         "SouthSpades", "SouthHearts", "SouthDiamonds", "SouthClubs",
                                         "WestSpades",  "WestHearts",  "WestDiamonds",  "WestClubs"};
const char* const kSpelverdHanden[] = {"N", "O", "Z", "W"};

// Text that is no whole number gives -1, which lies outside the section and board ranges, so the
// range checks refuse it too.
int SpelverdGetal(const QString& t) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

// Looks up the dealer through st, so SchrijfSpelverdelingen calls VulGeverTabel before it comes
// here.
QStringList SpelverdelingRegels(talmoro::Staat& st, const platform::AccessTabel& hr, int lijn) {
    QStringList regels;
    for (size_t r = 0; r < hr.rijen.size(); ++r) {
        if (SpelverdGetal(hr.waarde(r, QStringLiteral("Section"))) != lijn) continue;
        const QString spel = hr.waarde(r, QStringLiteral("Board"));
        if (spel.isEmpty()) continue;   // takes a place in the table but is never written
        tlm::WriteRegel w;
        // The board goes out as the database spells it; its number serves only to find dealer and
        // vulnerability.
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

Uitkomst SchrijfSpelverdelingen(talmoro::Staat& st, const platform::AccessTabel& hr, const QString& map, const QString& bron) {
    Uitkomst u;
    if (hr.rijen.empty()) return u;
    // Every call stands before the folder is made, which keeps the closing sentence of the message
    // true.
    const auto weiger = [&](const QString& wat) {
        u.fout = QStringLiteral("De tabel 'HandRecord' van '") + bron + QStringLiteral("' is niet in orde: ") + wat +
                 QStringLiteral(".\r\nEr is geen spelverdeling geschreven.");
        return u;
    };
    const auto letter = [](int l) { return QString(QChar(static_cast<char16_t>(64 + l))); };
    // Every row is checked before any file is written: lines in the order they first appear,
    // each board of a line once.
    std::vector<int> lijnen;
    // Counts rows, those with an empty board included, so such a row uses up one of the 50 places.
    std::map<int, int> aantal;
    std::map<std::pair<int, int>, bool> gezien;
    for (size_t r = 0; r < hr.rijen.size(); ++r) {
        const int l = SpelverdGetal(hr.waarde(r, QStringLiteral("Section")));
        if (l < 1 || l > 26)
            return weiger(QStringLiteral("rij %1 heeft sectie '%2', die ligt niet tussen 1 en 26 (lijn A tot en met Z)")
                              .arg(r + 1)
                              .arg(hr.waarde(r, QStringLiteral("Section"))));
        const QString spel = hr.waarde(r, QStringLiteral("Board"));
        const int s = SpelverdGetal(spel);
        if (!spel.isEmpty() && (s < 1 || s > 99))
            return weiger(QStringLiteral("lijn %1 heeft spelnummer '%2', dat ligt niet tussen 1 en 99").arg(letter(l), spel));
        // Marks the board and returns whether it was there already. The key holds numbers, so "1"
        // and "01" in one line clash, while board 1 in lines A and B does not.
        if (!spel.isEmpty() && std::exchange(gezien[{l, s}], true))
            return weiger(QStringLiteral("lijn %1 heeft spel %2 twee keer").arg(letter(l)).arg(s));
        if (!aantal.count(l)) lijnen.push_back(l);
        if (++aantal[l] > kMaxSpellenPerLijn)
            return weiger(QStringLiteral("lijn %1 heeft meer dan %2 spellen (spel %3 is het %4e)")
                              .arg(letter(l))
                              .arg(kMaxSpellenPerLijn)
                              .arg(spel)
                              .arg(kMaxSpellenPerLijn + 1));
    }
    // Made only after the checks, so a refused table leaves no new folder behind.
    if (!modAlgemeen::MaakMapAlsNodig(map)) {
        u.fout = QStringLiteral("De map '") + map + QStringLiteral("' kan niet worden gemaakt.\r\nEr is geen spelverdeling geschreven.");
        return u;
    }
    modAlgemeen::VulGeverTabel(st);
    std::vector<tlm::TeSchrijvenBestand> bestanden;
    for (int l : lijnen) {
        const QString pad = QDir(map).filePath(QStringLiteral("SPVD-%1.txt").arg(letter(l)));
        bestanden.push_back({pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(SpelverdelingRegels(st, hr, l)))});
    }
    // All the lines' files, or none: a failure leaves every deal file as it was.
    QString fout;
    if (!tlm::SchrijfAllesAtomair(tlm::Opslag::TalmoroBwsSpelverdelingen, bestanden, &fout)) {
        u.fout = fout + QStringLiteral("\r\nEr is geen spelverdeling geschreven; de spelverdelingen zijn zoals ze waren.");
        return u;
    }
    for (const auto& b : bestanden) u.geschreven << b.pad;
    u.opgehaald = true;
    return u;
}

// Empty when there is no session folder; the import then warns instead of writing.
QString ActieveSpelverdMap(const talmoro::Staat& st) {
    const QString map = modAlgemeen::ZittingMap(st);
    return map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("SpelVerd"));
}

}  // namespace modBWSspelverd
