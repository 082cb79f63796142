/*
 * Takes the players of a recovered session into the member table and replaces their names in the
 * session by keys. LeesZittingSpelers turns pair lines into two players each, BestaandeLeden looks
 * up who is already a member, RevNamenToevoegen issues the other keys and returns the new session
 * text, and SlaRevSpelersOp saves members and session together. The caller must keep the table and
 * highest key from before the change, as the save compares with them and puts them back on
 * failure. LaatsteRevHerstel and HerstelRevSpelers find the last recovery's player file and copy
 * it over the session's.
 */
#include "modRev.h"

#include "Clubmappen.h"
#include "Samenopslag.h"

#include "Scorevia.h"

#include "Bestanden.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Tekst.h"
#include "modLeden.h"
#include "modRegels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace rosterix::modRev {

namespace {
// Accepts 0 to 9 only, not the digits of other scripts that QChar::isDigit would take. An empty
// text passes.
bool AlleenCijfers(const QString& t) {
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}
// Splits at the first and the last blank: "Jan van der Berg" gives "Jan", "van der" and "Berg".
// With one blank there is no particle, and without a blank the whole text is the surname.
RevSpeler Splits(const QString& naam, const QString& code) {
    RevSpeler s;
    s.paarCode = code;
    const qsizetype eerste = naam.indexOf(u' '), laatste = naam.lastIndexOf(u' ');
    if (eerste < 0) {
        s.achternaam = naam;
        return s;
    }
    s.voornaam = naam.left(eerste);
    s.tussen = laatste > eerste ? naam.mid(eerste + 1, laatste - eerste - 1).trimmed() : QString();
    s.achternaam = naam.mid(laatste + 1);
    return s;
}
}  // namespace

QStringList RevZittingen(const Staat& st) {
    const QDir map(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Zittingen")));
    QStringList namen;
    // The ending is compared with case, so a name on "_rev" is not listed.
    for (const QString& n : map.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
        if (n.endsWith(QStringLiteral("_Rev"))) namen << n;
    return namen;
}

QString ZittingSpelersPad(const Staat& st, const QString& zitting) {
    return tlm::PadIn(tlm::PadIn(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Zittingen")), zitting),
                      QStringLiteral("Spelers.txt"));
}

ZittingSpelers LeesZittingSpelers(const QString& pad) {
    ZittingSpelers z;
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    if (!inhoud) return z;
    const QString eerste = tlm::ItemLezer(*inhoud).volgende().value_or(QString());
    // The characters after "A01 " decide: "A01 100001 - 100002" gives "100001" and is already
    // keyed, while "A01 Jan Bos - ..." gives "Jan Bo" and is read as names. Only the first item is
    // looked at.
    if (!eerste.isEmpty() && AlleenCijfers(eerste.mid(4, 6))) {
        z.heeftKeys = true;
        return z;
    }
    static const QRegularExpression paarCode(QStringLiteral("^[A-Za-z]\\d\\d$"));
    const QStringList regels = inhoud->split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (qsizetype n = 0; n < regels.size(); ++n) {
        // An item is a line or the part of it up to a comma, as the recovery writes them.
        tlm::ItemLezer items(regels[n]);
        while (auto item = items.volgende()) {
            if (item->isEmpty()) continue;
            const QString code = item->left(3);
            const QString rest = z.aangepast.pas(QDir::toNativeSeparators(tlm::ZoekPad(pad)), item->mid(3).trimmed());
            // Drops the players read so far, so a damaged line never yields part of a session. The
            // quoted item is cut to 60 characters to keep the message readable.
            const auto fout = [&](const QString& wat) {
                z.spelers.clear();
                z.fout = QStringLiteral("regel %1: %2: %3").arg(n + 1).arg(wat, item->left(60));
            };
            // A bare "A01" is allowed, and the size test keeps at(3) within the text. "A011 Jan"
            // is refused: its first three characters fit, but a blank must follow them.
            if (!paarCode.match(code).hasMatch() || (item->size() > 3 && item->at(3) != u' ')) {
                fout(QStringLiteral("geen paarcode (zoals A01) aan het begin"));
                return z;
            }
            // No pair: the recovery's "STILZIT", "0 - 0", an empty place.
            const bool stilzit = tlm::IsGeenPaar(rest);
            if (!stilzit && !tlm::HeeftPaarStreep(rest)) {
                fout(QStringLiteral("geen '-' tussen de twee spelers"));
                return z;
            }
            // A hyphen inside a name ("Anne de Wit-Bakker", "Marie-Louise Jansen") is part of it:
            // the pair splits at its " - ".
            const auto [een, twee] = tlm::SplitsPaarNaam(rest);
            // A place without a pair still adds two players, so indexes 2k and 2k + 1 remain one
            // pair. RevNamenToevoegen relies on this, and recognises "STIL" and "ZIT" after the
            // split.
            z.spelers.push_back(Splits(stilzit ? QStringLiteral("STIL ZIT") : een, code));
            z.spelers.push_back(Splits(stilzit ? QStringLiteral("STIL ZIT") : twee, code));
        }
    }
    return z;
}

// The result runs parallel to `spelers`; 0 means no member was found.
std::vector<long> BestaandeLeden(const Staat& st, const std::vector<RevSpeler>& spelers) {
    std::vector<long> keys(spelers.size(), 0);
    // A member row serves one player only. With two players "Jan Bos" and one such member, the
    // first gets that key and the second stays 0.
    std::vector<bool> gebruikt(st.SpelerTabel.size(), false);
    for (size_t i = 0; i < spelers.size(); ++i) {
        const RevSpeler& s = spelers[i];
        if (s.achternaam.trimmed().isEmpty()) continue;
        for (size_t r = 0; r < st.SpelerTabel.size(); ++r) {
            const Rij& rij = st.SpelerTabel[r];
            if (gebruikt[r] || rij[kGroep] != DoelGroep || rij[kVoornaam] != s.voornaam.trimmed() ||
                rij[kTusv] != s.tussen.trimmed() || rij[kAchternaam] != s.achternaam.trimmed())
                continue;
            bool ok = false;
            const long key = rij[kKey].toLong(&ok);
            // A row without a usable key is passed over and the search goes on, as a later row may
            // hold the same name with a good key.
            if (!ok || key <= 0) continue;
            gebruikt[r] = true;
            keys[i] = key;
            break;
        }
    }
    return keys;
}

void VerwijderGroepSpelers(Staat& st, const QString& groep) {
    std::vector<int> weg;
    for (size_t i = 0; i < st.SpelerTabel.size(); ++i)
        if (st.SpelerTabel[i][kGroep] == groep) weg.push_back(static_cast<int>(i + 1));
    // One call for all the rows: removing them one by one would shift the numbers of those still
    // to go.
    modRegels::VerwijderRegels(st, weg);
}

std::optional<QString> RevNamenToevoegen(Staat& st, const std::vector<RevSpeler>& spelers,
                                         const std::vector<long>& hergebruik) {
    // New rows go into a copy that replaces the table only after the last player. If a key cannot
    // be issued, the table is untouched and just the highest key has to be put back.
    std::vector<Rij> kopie = st.SpelerTabel;
    const long hoogste = st.HoogsteKey;
    QString tekst;
    for (size_t i = 0; i < spelers.size(); ++i) {
        const RevSpeler& s = spelers[i];
        const bool afwezig = s.voornaam == u"AFW" && s.achternaam.startsWith(QStringLiteral("Afw"));
        const bool stilzit = s.voornaam == u"STIL" && s.achternaam == u"ZIT";
        // A member without a surname does not exist: the member file leaves such a line out,
        // so its key would be named by the session alone.
        const bool naamloos = s.achternaam.trimmed().isEmpty();
        long key = 0;
        // `hergebruik` may be shorter than `spelers` or hold zeros; in both cases the player is
        // treated as not yet a member. A reused key adds no row.
        if (i < hergebruik.size() && hergebruik[i] > 0) {
            key = hergebruik[i];
        } else if (!afwezig && !stilzit && !naamloos) {
            const auto k = modLeden::VolgendeKey(st);
            if (!k) {
                st.HoogsteKey = hoogste;
                return std::nullopt;
            }
            key = *k;
            Rij r{};
            r[kNr] = QString::number(kopie.size() + 1);
            r[kKey] = QString::number(key);
            r[kGroep] = DoelGroep;
            r[kVoornaam] = s.voornaam.trimmed();
            r[kTusv] = s.tussen.trimmed();
            r[kAchternaam] = s.achternaam.trimmed();
            kopie.push_back(std::move(r));
        }
        // The even player opens the line and the odd one closes it, giving "A01 100001 - 100002".
        // Players who get no key are written as 0, so a pair sitting out becomes "A02 0 - 0".
        if (i % 2 == 0) tekst += s.paarCode + u' ' + QString::number(key) + QStringLiteral(" - ");
        else tekst += QString::number(key) + QStringLiteral("\r\n");
    }
    st.SpelerTabel = std::move(kopie);
    return tekst;
}

RevOpslag SlaRevSpelersOp(Staat& st, const QString& zittingPad, const QString& paren, std::vector<Rij> voor,
                          long voorKey) {
    // When all the keys were reused, nothing about the members has changed; then the member file
    // is neither written nor does MagSchrijven have a say.
    const bool nieuweLeden = st.SpelerTabel != voor || st.HoogsteKey != voorKey;
    // Moves `voor` back into the table, so it can run once only; both callers return at once.
    const auto terug = [&] {
        st.SpelerTabel = std::move(voor);
        st.HoogsteKey = voorKey;
        return RevOpslag::LedenNiet;
    };
    if (nieuweLeden && !modLeden::MagSchrijven(st)) return terug();
    // Comes after the comparison, so raising the key to the minimum does not by itself count as a
    // change of members.
    if (st.HoogsteKey < MinimumKey) st.HoogsteKey = MinimumKey;
    // The new members and the session's pairs with their keys as one save: a power cut leaves
    // both as they were or both new, never members in the file whose session still holds names.
    std::vector<tlm::TeSchrijvenBestand> bestanden;
    if (nieuweLeden)
        bestanden.push_back(modLeden::SpelerBestand(st));
    // One CR LF after every pair line, and no empty line after the last.
    const QString tekst = paren.endsWith(QStringLiteral("\r\n")) ? paren : paren + QStringLiteral("\r\n");
    bestanden.emplace_back(zittingPad, tlm::CodeerCp1252(tekst));
    QString fout;
    if (!tlm::SchrijfAllesAtomair(tlm::Opslag::RosterixRevSpelers, bestanden, &fout)) {
        const QString leden = tlm::ZoekPad(st.SpelerBestandPad);
        const QString kop = QStringLiteral("' kan niet worden geschreven: ");
        // Keeps only the cause behind the fixed phrase, as the warning names the file itself. A
        // message without that phrase is shown whole.
        const QString reden = fout.contains(kop) ? fout.mid(fout.indexOf(kop) + kop.size()) : fout;
        st.env.meldingen.waarschuwing(
            (fout.contains(leden) ? QStringLiteral("Het spelerbestand '") + QDir::toNativeSeparators(leden)
                                  : QStringLiteral("Het bestand '") + QDir::toNativeSeparators(zittingPad)) +
            QStringLiteral("' kon niet worden geschreven: ") + reden +
            QStringLiteral("\r\nHet ledenbestand en de zitting zijn gebleven zoals ze waren."));
        return terug();
    }
    return RevOpslag::Opgeslagen;
}

std::optional<RevHerstel> LaatsteRevHerstel(const Staat& st) {
    // The recovery saves its working files with its session as one: a save of it cut off is
    // finished (or its new files go) before they are read.
    static_cast<void>(tlm::RuimTijdelijkeBestandenOp(
        tlm::RevWerkMappen(tlm::ZoekPad(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Scorevia"))))));
    const auto inhoud = tlm::LeesTekstBestand(
        tlm::ZoekPad(tlm::PadIn(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Scorevia")), QStringLiteral("Rev_Clubnaam.txt"))));
    if (!inhoud) return std::nullopt;
    tlm::ItemLezer items(*inhoud);
    const QString club = items.volgende().value_or(QString());
    const QString zit = items.volgende().value_or(QString());
    const QString herstelMap = tlm::RevHerstelMap(club, zit);
    const QString zitting = zit + QStringLiteral("_Rev");
    // Both names come from a text file and become parts of a path, so each must be one plain name
    // before it is used; a separator in it would lead to another folder.
    if (club.isEmpty() || !tlm::IsEnkeleNaam(herstelMap) || !tlm::IsEnkeleNaam(zitting)) return std::nullopt;
    RevHerstel h;
    h.bron = tlm::ZoekPad(tlm::PadIn(tlm::PadIn(tlm::PadIn(st.ProgrammaMap, QStringLiteral("Scorevia")), herstelMap),
                                     QStringLiteral("Spelers.txt")));
    h.doel = tlm::ZoekPad(ZittingSpelersPad(st, zitting));
    h.zitting = zitting;
    // The source must exist as a file, but of the target only the folder: the player file there
    // may be missing, since the restore writes it.
    if (!tlm::BestaatBestand(h.bron) || !tlm::BestaatMap(QFileInfo(h.doel).absolutePath())) return std::nullopt;
    return h;
}

bool HerstelRevSpelers(const RevHerstel& h, QString* fout) {
    QFile f(h.bron);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fout) *fout = f.errorString();
        return false;
    }
    const QByteArray inhoud = f.readAll();
    // readAll returns whatever it got before a read error, so without this test a cut-off copy
    // could replace the session's players.
    if (f.error() != QFile::NoError) {
        if (fout) *fout = f.errorString();
        return false;
    }
    // The bytes are passed on as read, without decoding, so the encoding and line ends stay those
    // of the recovery.
    return tlm::SchrijfAtomair(h.doel, inhoud, fout);
}

}  // namespace rosterix::modRev
