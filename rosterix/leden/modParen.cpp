/*
 * Keeps the fixed pairs of a group and subgroup: read from a text file, shown as list rows,
 * sorted, saved and exported. Spelers builds the pool of members, LeesParenBestand gives the
 * stored key pairs, and ToonGevormdeParen takes the paired members out of the pool and makes the
 * rows. From then on the row text itself carries the data: sorting, saving and the CSV all cut
 * keys or names back out of it, so the format made by PaarRij must stay in step with them. The
 * file holds keys only; names come from the member table.
 */
#include "modParen.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Tekst.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace rosterix::modParen {

namespace {

const QString kParenMapNaam = QStringLiteral("Parenmap");
const QString kParenOnbekend = QStringLiteral("??????");

}  // namespace

QString GroepSubgroep(const Rij& r) { return r[kGroep] + r[kNBBgr]; }

QStringList GroepSubgroepen(const Staat& st, const QString& groepCode) {
    QStringList uit;
    for (const Rij& r : st.SpelerTabel) {
        if (r[kGroep] != groepCode) continue;
        const QString gs = GroepSubgroep(r);
        if (!uit.contains(gs)) uit << gs;
    }
    // Stable, so entries that differ only in case stay in table order.
    std::stable_sort(uit.begin(), uit.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return uit;
}

// True for a piece of the word of at least five letters, in either case: "overl" counts, "over" is
// too short. A longer text such as "overleden lid" does not count.
bool IsOverleden(const QString& status) {
    return status.size() >= 5 && QStringLiteral("OVERLEDEN").contains(status.toUpper());
}

// Surname first, so that sorting on the whole text sorts by surname: "Vries Jan de". simplified()
// removes the double blanks that empty parts leave.
QString ToonNaam(const Rij& r) {
    return (r[kAchternaam] + u' ' + r[kVoornaam] + u' ' + r[kTusv]).simplified();
}

void SorteerSpelers(std::vector<LosseSpeler>& spelers) {
    // The Dutch order of names (Çelik under C, case ignored); the infix stands last in the name.
    std::stable_sort(spelers.begin(), spelers.end(), [](const LosseSpeler& a, const LosseSpeler& b) {
        const int c = tlm::VergelijkNederlands(a.naam, b.naam);
        // Namesakes are ordered by key, so their order does not depend on the table.
        return c != 0 ? c < 0 : a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });
}

std::vector<LosseSpeler> Spelers(const Staat& st, const QString& groepCode, const QString& groepSubgroep) {
    std::vector<LosseSpeler> uit;
    const QString gezocht = groepSubgroep.toUpper();
    for (const Rij& r : st.SpelerTabel) {
        // The group code must match exactly, while the subgroup ignores case.
        if (r[kGroep] != groepCode || GroepSubgroep(r).toUpper() != gezocht || IsOverleden(r[kStatus])) continue;
        uit.push_back({ToonNaam(r), r[kKey]});
    }
    SorteerSpelers(uit);
    return uit;
}

QString ParenMapPad(const Staat& st) { return tlm::PadIn(st.SpelerMap, kParenMapNaam); }

QString ParenBestandPad(const Staat& st, const QString& groepSubgroep) {
    const QString naam = groepSubgroep + QStringLiteral(".txt");
    // An empty path stands for a name that can't be a file name: LeesParenBestand then finds no
    // pairs, and SchrijfParenBestand refuses with a message.
    if (!tlm::IsEnkeleNaam(naam)) return QString();
    return tlm::PadIn(ParenMapPad(st), naam);
}

// An absent or blank file is normal and gives no pairs and no fout. A read error or a damaged line
// sets fout, also without pairs.
GelezenParen LeesParenBestand(const QString& pad) {
    GelezenParen uit;
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) return uit;
    QString leesfout;
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad), &leesfout);
    if (!regels) {
        uit.fout = leesfout;
        return uit;
    }
    // Only the last line that isn't blank counts; earlier lines are ignored.
    qsizetype n = regels->size() - 1;
    while (n >= 0 && regels->at(n).trimmed().isEmpty()) --n;
    if (n < 0) return uit;
    // A good line ends in "#", so the last piece is empty: "000123-000456#" splits into the pair
    // and "".
    QStringList stukken = regels->at(n).trimmed().split(u'#');
    // What follows the last "#" is an item cut short when it holds anything.
    for (qsizetype i = 0; i < stukken.size(); ++i) {
        const QString& s = stukken[i];
        const bool laatste = i == stukken.size() - 1;
        if (laatste && s.isEmpty()) break;
        // Six characters of key, a hyphen at index 6 and six more make 13. One bad piece discards
        // the pairs already read, so the caller never gets part of a list.
        if (laatste || s.size() != 13 || s.at(6) != u'-') {
            uit.paren.clear();
            // The arg calls bind to the last literal only, so a percent sign in the path is not
            // taken for a placeholder.
            uit.fout = QStringLiteral("Het parenbestand '") + QDir::toNativeSeparators(tlm::ZoekPad(pad)) +
                       QStringLiteral("' is beschadigd: regel %1, paar %2 ('%3') is geen paar van twee keys.")
                           .arg(n + 1)
                           .arg(i + 1)
                           .arg(s);
            return uit;
        }
        uit.paren << s;
    }
    return uit;
}

// Gives "000123 Vries Jan de", ten blanks, "+" and the second player. The first plus sign is where
// the row is split again, so the left part must not contain one.
QString PaarRij(const QString& rij1, const QString& rij2) {
    return rij1 + QString(10, u' ') + u'+' + rij2;
}

// kant 0 is the player left of the plus, any other value the one right of it. The trim removes the
// filling blanks before the key is cut off.
QString PaarKey(const QString& paarRij, int kant) {
    const qsizetype plus = paarRij.indexOf(u'+');
    const QString deel = (kant == 0 ? paarRij.left(plus) : paarRij.mid(plus + 1)).trimmed();
    return deel.left(6);
}

QString PaarNaam(const QString& paarRij, int kant) {
    const qsizetype plus = paarRij.indexOf(u'+');
    const QString deel = (kant == 0 ? paarRij.left(plus) : paarRij.mid(plus + 1)).trimmed();
    return deel.mid(6).trimmed();
}

// Writes what LeesParenBestand reads. The closing "#" after the last pair is needed, or that pair
// would be read as cut short.
QString ParenRegel(const QStringList& paarRijen) {
    QString regel;
    for (const QString& r : paarRijen) regel += PaarKey(r, 0) + u'-' + PaarKey(r, 1) + u'#';
    return regel;
}

bool SchrijfParenBestand(const QString& pad, const QStringList& paarRijen, QString* fout) {
    if (pad.isEmpty()) {
        if (fout) *fout = QStringLiteral("de naam van de groep-subgroep kan geen bestandsnaam zijn");
        return false;
    }
    const QString map = QFileInfo(pad).absolutePath();
    if (!tlm::MaakMap(map, fout)) return false;
    // The whole file is replaced by this one line; no earlier pairs are kept.
    return tlm::SchrijfRegelsAtomair(tlm::ZoekPad(pad), {ParenRegel(paarRijen)}, fout);
}

void SorteerParen(QStringList& paarRijen) {
    std::vector<std::pair<QString, QString>> sleutels;
    sleutels.reserve(paarRijen.size());
    for (qsizetype i = 0; i < paarRijen.size(); ++i) {
        const QString& r = paarRijen[i];
        // Sorts on the left player's name, then key, then old position: row 0 gives "Vries Jan de
        // 000123  000". The right player plays no part.
        sleutels.emplace_back(PaarNaam(r, 0) + QStringLiteral("  ") + PaarKey(r, 0) + QStringLiteral("  ") +
                                  tlm::MetNullen(static_cast<int>(i), 3),
                              r);
    }
    std::stable_sort(sleutels.begin(), sleutels.end(),
                     [](const auto& a, const auto& b) { return tlm::NederlandsVoor(a.first, b.first); });
    // The rows were copied into sleutels, so the list can be emptied and refilled.
    paarRijen.clear();
    for (auto& s : sleutels) paarRijen << s.second;
}

// Changes the pool: who is paired is removed, and who remains is still free. A key that occurs a
// second time is therefore no longer found and shows as unknown.
GevormdeParen ToonGevormdeParen(const QStringList& paren, std::vector<LosseSpeler>& pool) {
    GevormdeParen uit;
    const auto neem = [&pool](const QString& key) {
        const auto it = std::find_if(pool.begin(), pool.end(), [&key](const LosseSpeler& s) { return s.key == key; });
        if (it == pool.end()) return QString();
        // The name is copied first, because erase invalidates the iterator.
        const QString naam = it->naam;
        pool.erase(it);
        return naam;
    };
    for (const QString& p : paren) {
        const QString k1 = p.left(6), k2 = p.mid(7, 6);
        QString n1 = neem(k1), n2 = neem(k2);
        // A pair with an unknown key is reported in losseSpelers but still gets its row, so its
        // keys are not lost on saving.
        if (n1.isEmpty() || n2.isEmpty()) {
            if (n1.isEmpty()) n1 = kParenOnbekend;
            if (n2.isEmpty()) n2 = kParenOnbekend;
            uit.losseSpelers << k1 + u' ' + n1 + QStringLiteral(" - ") + k2 + u' ' + n2;
        }
        uit.rijen << PaarRij(k1 + u' ' + n1, k2 + u' ' + n2);
    }
    return uit;
}

// Looks through the whole table, not the pool, so the status of a member doesn't matter. Keys are
// compared by numeric value, and a key that isn't found is returned as it is.
QString CsvNaam(const Staat& st, const QString& key) {
    const double gezocht = tlm::Val(key);
    for (const Rij& r : st.SpelerTabel) {
        if (tlm::Val(r[kKey]) != gezocht) continue;
        // The parts there are, one blank between them: a member without a first name is
        // "Mulder", not " Mulder".
        return tlm::VolleNaam({r[kVoornaam], r[kTusv], r[kAchternaam]});
    }
    return key;
}

QStringList ParenCSV(const Staat& st, const QStringList& paarRijen, int soort) {
    QStringList regels;
    for (qsizetype i = 0; i < paarRijen.size(); ++i) {
        const QString& r = paarRijen[i];
        const QString n1 = CsvNaam(st, r.left(6));
        const QString n2 = CsvNaam(st, r.mid(r.indexOf(u'+') + 1, 6));
        // With soort 1 the pair shares one field, "1;Jan de Vries - Piet Smit"; otherwise each
        // player has a field, "1;Jan de Vries;Piet Smit".
        regels << QString::number(i + 1) + u';' + n1 + (soort == 1 ? QStringLiteral(" - ") : QStringLiteral(";")) + n2;
    }
    return regels;
}

bool SchrijfParenCSV(Staat& st, const QStringList& paarRijen, int soort) {
    const QString map = tlm::PadIn(st.ProgrammaMap, QStringLiteral("DiverseUitvoer"));
    // The kind is part of the file name, so the two exports don't overwrite each other, but a
    // repeat replaces its predecessor.
    const QString naam = QStringLiteral("TLMparenCSV%1.csv").arg(soort);
    QString fout;
    // Writing is tried only once the folder is there; fout then comes from the step that failed.
    if (!tlm::MaakMap(map, &fout) || !tlm::SchrijfRegelsAtomair(tlm::PadIn(map, naam), ParenCSV(st, paarRijen, soort), &fout)) {
        st.env.meldingen.informatie(QStringLiteral("Er is een fout opgetreden, probeer het opnieuw.\r\n\r\n") + fout);
        return false;
    }
    st.env.meldingen.informatie(QStringLiteral("Het parenbestand '") + naam +
                                QStringLiteral("' is opgeslagen in de map: \r\n\r\n") + QDir::toNativeSeparators(map));
    return true;
}

}  // namespace rosterix::modParen
