#include "modNBB4leesBWS.h"
#include "Verzamelmap.h"

#include "Alleenlezen.h"
#include "Bestandskenmerk.h"
#include "BwsBestand.h"
#include "Bestanden.h"
#include "Codepagina.h"
#include "Samenopslag.h"
#include "Getallen.h"
#include "Ledenbestand.h"
#include "Mapverwijderen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "Terminalinvoer.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <map>
#include <cstdlib>
#include <unistd.h>

namespace modNBB4leesBWS {

namespace {

// One slam contract in the order of the contracts file.
using BwsSlem = QStringList;

struct BwsSpeler {
    QString nummer;
    bool gezien = false;
};

QString BwsSectieLetter(const QString& sectie) {
    const long long s = tlm::RondHalfEven(tlm::Val(sectie));
    return QString(QChar(static_cast<char16_t>(64 + std::clamp<long long>(s, 1, 26))));
}

}  // namespace

QString LokaleBwsMap() {
    return tlm::Versie4BwsMap(tlm::LokaleAppdataMap());
}

QString DocumentenBwsMap(const grandelo::Staat& st) {
    // The federation program's own folder stays in the Documents folder itself when the
    // exchange folders are gathered.
    return tlm::PadIn(tlm::DocumentenZelf(st.DocumentenMap), QStringLiteral("NBB-Rekenprogramma/BWSData"));
}

std::vector<BwsBestand> ZoekBwsBestanden(const QString& lokaal, const QString& documenten) {
    std::vector<BwsBestand> uit;
    const std::pair<QString, QString> mappen[] = {{lokaal, QStringLiteral("uitLocal")},
                                                  {documenten, QStringLiteral("uitDoc")}};
    for (const auto& [map, herkomst] : mappen) {
        if (map.isEmpty() || !tlm::BestaatMap(map)) continue;
        const QDir d(tlm::ZoekPad(map));
        for (const QString& naam : d.entryList({QStringLiteral("*.bws")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            if (naam.startsWith(u'v')) uit.push_back({d.filePath(naam), herkomst});
    }
    return uit;
}

int PaarNummer(int tafel, bool noordZuid) {
    if (tafel % 2 == 1) return noordZuid ? 2 * tafel - 1 : 2 * tafel + 1;
    return noordZuid ? 2 * tafel : 2 * tafel - 2;
}

QString VTnaam(const QString& sessie, const QString& herkomst) {
    QString n = QStringLiteral("VT-") + sessie + herkomst;
    n.replace(QLatin1String(".."), QLatin1String("_"));
    for (QChar& c : n)
        if (c == u'/' || c == u'\\' || c == u':' || c == u',' || c == u'"' || c.unicode() < 32) c = u'_';
    return n;
}

QStringList TeamMappen(const grandelo::Staat& st) {
    QStringList mappen;
    if (st.NBBSLMAP.isEmpty() || !tlm::IsEnkeleNaam(st.NBBSLMAP)) return mappen;
    const QString teams = tlm::ZoekPad(tlm::PadIn(st.VTbasis, st.NBBSLMAP));
    mappen << teams;
    for (const QString& n : QDir(teams).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (n.startsWith(QLatin1String("VT-"))) mappen << QDir(teams).filePath(n);
    return mappen;
}

std::vector<tlm::Schrijfmap> TeamSchrijfmappen(const grandelo::Staat& st) {
    const QStringList mappen = TeamMappen(st);
    std::vector<tlm::Schrijfmap> s;
    for (qsizetype i = 0; i < mappen.size(); ++i)
        s.push_back({mappen[i], i == 0 ? QStringList() : QStringList{QStringLiteral("*")}});
    return s;
}

namespace {

// True when everything in the folder `map` can be removed (as far as the system lets it be
// known beforehand: no entry in it that cannot change); else false with `fout` naming it.
bool Verwijderbaar(const QString& map, QString* fout) {
    QStringList mappen{map};
    for (QDirIterator it(map, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        mappen << it.next();
    for (const QString& p : mappen) {
        // A folder that takes no change (its entries cannot go) stops the read.
        QByteArray proef = platform::TijdelijkSjabloon(p, QStringLiteral("proef"));
        const int fd = ::mkstemp(proef.data());
        if (fd < 0) {
            if (fout) *fout = QStringLiteral("de map '") + QDir::toNativeSeparators(p) + QStringLiteral("' kan niet worden gewijzigd");
            return false;
        }
        ::close(fd);
        ::unlink(proef.constData());
    }
    return true;
}

}  // namespace

bool WisVTzittingen(grandelo::Staat& st, bool alleenToetsen) {
    if (st.NBBSLMAP.isEmpty() || !tlm::IsEnkeleNaam(st.NBBSLMAP)) {
        st.meldingen.waarschuwing(QStringLiteral("De map voor de viertallenzittingen (NBBSLMAP in Mappen.ini) is niet "
                                                 "goed opgegeven; er worden geen BWS-bestanden ingelezen."));
        return false;
    }
    const QString map = tlm::PadIn(st.VTbasis, st.NBBSLMAP);
    if (!tlm::BestaatMap(map)) return true;
    const QDir d(tlm::ZoekPad(map));
    for (const QString& naam : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!naam.startsWith(QLatin1String("VT-"))) continue;
        QString fout;
        if (!(alleenToetsen ? Verwijderbaar(d.filePath(naam), &fout) : platform::VerwijderMapBoom(d.filePath(naam), d.path(), &fout))) {
            st.meldingen.waarschuwing(QStringLiteral("De oude teamzitting '") + QDir::toNativeSeparators(d.filePath(naam)) +
                                      QStringLiteral("' kan niet worden verwijderd: ") + fout +
                                      QStringLiteral("\r\nEr worden geen BWS-bestanden ingelezen."));
            return false;
        }
    }
    return true;
}

namespace {

// The member key of each federation number of the import group's members (the first member
// with that number).
std::optional<QHash<QString, QString>> LeesImportLeden(grandelo::Staat& st) {
    // Read whole, or nothing: a member after a cut would lose the slams of the team evenings.
    QString fout;
    const auto gelezen = tlm::LeesLedenHeel(st.SpelerMap, &fout);
    if (!gelezen) {
        st.meldingen.waarschuwing(fout + QStringLiteral("\r\nEr worden geen BWS-bestanden ingelezen."));
        st.FoutVlag = 1;
        return std::nullopt;
    }
    QHash<QString, QString> leden;
    for (const QStringList& v : gelezen->leden) {
        if (!v.join(u',').contains(st.ImportGroep)) continue;
        const QString nummer = v.value(17);
        if (!leden.contains(nummer)) leden.insert(nummer, v.value(1));
    }
    return leden;
}

struct BwsSessie {
    QString naam;
    QString datum;
    QString spelers;
    std::vector<BwsSlem> slems;
};

// `inGebruik` is set, with the reason, when the terminal software writes the database at this
// moment; the caller decides whether to try again, nothing is said here then.
std::optional<BwsSessie> LeesBwsSessie(grandelo::Staat& st, const QString& pad, const QHash<QString, QString>& leden,
                                       QString& inGebruik) {
    QString reden;
    bool bezet = false;
    const auto db = platform::OpenBwsBestand(pad, &reden, &bezet);
    if (!db || !db->open()) {
        if (bezet) {
            inGebruik = QStringLiteral("Fout met verbinden BWS-bestand.\r\n\r\n") + reden;
            return std::nullopt;
        }
        st.meldingen.waarschuwing(QStringLiteral("Fout met verbinden BWS-bestand."));
        st.FoutVlag = 1;
        return std::nullopt;
    }
    // A table read in part would make a team session of the rows before the damage: a damaged
    // table is said, naming the file, and nothing of the database is written.
    BwsSessie s;
    const auto sessie = db->leesTabel(QStringLiteral("Session"));
    const auto rd = db->leesTabel(QStringLiteral("ReceivedData"));
    const auto pn = db->leesTabel(QStringLiteral("PlayerNumbers"));
    for (const platform::TabelLezing* t : {&sessie, &rd, &pn})
        if (t->inGebruik()) {
            inGebruik = t->reden();
            return std::nullopt;
        }
    for (const platform::TabelLezing* t : {&sessie, &rd, &pn})
        if (t->beschadigd()) {
            st.meldingen.waarschuwing(t->reden());
            st.FoutVlag = 1;
            return std::nullopt;
        }
    if (!sessie) {
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het ophalen van de BWS-files."));
        st.FoutVlag = 1;
    } else if (!sessie->rijen.empty()) {
        // The session's name goes into its folder's Zitdata.txt: a letter that file cannot
        // hold takes its nearest, said once.
        tlm::Cp1252Aanpassingen aangepast;
        s.naam = aangepast.pas(QDir::toNativeSeparators(pad), sessie->waarde(0, QStringLiteral("Name")));
        tlm::ZegAanpassingen(st.meldingen, aangepast);
        s.datum = sessie->waarde(0, QStringLiteral("Date"));
    }
    if (rd) {
        // The table keeps every entry a table made: a slam corrected to a part score, a
        // result sent twice, an erased entry. What counts is what each table last entered
        // for a board, and a slam only when that entry is one.
        for (const std::size_t r : tlm::LaatsteInvoer(*rd).rijen) {
            const QString contract = rd->waarde(r, QStringLiteral("Contract")).trimmed();
            if (!contract.startsWith(u'6') && !contract.startsWith(u'7')) continue;
            const QString t = contract.mid(1).trimmed();
            QString kleur = t.left(2).trimmed();
            if (kleur == u"C") kleur = QStringLiteral("K");
            else if (kleur == u"D") kleur = QStringLiteral("R");
            else if (kleur == u"NT") kleur = QStringLiteral("SA");
            QString leider = rd->waarde(r, QStringLiteral("NS/EW"));
            if (leider == u"S") leider = QStringLiteral("Z");
            else if (leider == u"E") leider = QStringLiteral("O");
            QString uitslag = rd->waarde(r, QStringLiteral("Result"));
            if (uitslag == u"=") uitslag = QStringLiteral("C");
            s.slems.push_back({QString::number(s.slems.size() + 1), rd->waarde(r, QStringLiteral("Section")),
                               rd->waarde(r, QStringLiteral("Table")), rd->waarde(r, QStringLiteral("Round")),
                               rd->waarde(r, QStringLiteral("PairNS")), rd->waarde(r, QStringLiteral("PairEW")),
                               rd->waarde(r, QStringLiteral("Board")), leider, contract.left(1), kleur,
                               t.mid(2).trimmed(), uitslag, QString()});
        }
    }
    // The players by section, table and seat; each table gives its NS and its EW pair.
    if (!pn || pn->rijen.empty() || pn->kolommen.size() < 4) {
        st.meldingen.waarschuwing(QStringLiteral("Geen BWS-namen voorhanden."));
        st.FoutVlag = 1;
        return s;
    }
    std::map<std::pair<QString, int>, std::map<QChar, QString>> tafels;
    for (const QStringList& rij : pn->rijen) {
        const QString richting = rij.value(2).trimmed().toUpper();
        if (richting.size() != 1 || !QStringLiteral("NSEW").contains(richting)) continue;
        const int tafel = tlm::RondGeheel(tlm::Val(rij.value(1)));
        tafels[{BwsSectieLetter(rij.value(0)), tafel}][richting.at(0)] = rij.value(3).trimmed();
    }
    for (const auto& [plek, stoelen] : tafels) {
        const auto& [letter, tafel] = plek;
        for (const bool ns : {true, false}) {
            const QChar a = ns ? u'N' : u'E', b = ns ? u'S' : u'W';
            const auto ia = stoelen.find(a), ib = stoelen.find(b);
            if (ia == stoelen.end() || ib == stoelen.end() || ia->second.isEmpty() || ib->second.isEmpty()) continue;
            const int nr = PaarNummer(tafel, ns);
            if (nr < 1 || nr > 99) continue;
            s.spelers += letter + tlm::MetNullen(nr, 2) + u' ' + leden.value(ia->second) + QStringLiteral(" - ") +
                         leden.value(ib->second) + QStringLiteral("\r\n");
        }
    }
    return s;
}

// The files of a team session.
std::vector<tlm::TeSchrijvenBestand> VTbestanden(const QString& teamMap, const QString& naam, const BwsSessie& s) {
    const QString map = tlm::PadIn(teamMap, naam);
    std::vector<tlm::TeSchrijvenBestand> bestanden;
    bestanden.emplace_back(tlm::PadIn(map, QStringLiteral("Zitdata.txt")), tlm::CodeerCp1252(tlm::VoegRegelsSamen({naam, naam, s.datum})));
    if (!s.spelers.isEmpty())
        bestanden.emplace_back(tlm::PadIn(map, QStringLiteral("Spelers.txt")),
                               tlm::CodeerCp1252(s.spelers + QStringLiteral("\r\n")));
    if (!s.slems.empty()) {
        QStringList regels;
        for (const BwsSlem& slem : s.slems) {
            tlm::WriteRegel w;
            for (const QString& v : slem) w.tekst(v);
            regels << w.regel();
        }
        bestanden.emplace_back(tlm::PadIn(map, QStringLiteral("HandCtr.txt")), tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)));
    }
    return bestanden;
}

}  // namespace

void LeesBWSbestanden(grandelo::Staat& st, const std::vector<BwsBestand>& bestanden) {
    st.FoutVlag = 0;
    // Without the members read whole no player is known: the team sessions of before stay.
    const auto leden = LeesImportLeden(st);
    if (!leden) return;
    // Team sessions that cannot be written again (the read-only mark on their folder, or on a
    // session or its files) are not removed: they stay as they are, and that is said.
    if (const QStringList vast = tlm::AlleenLezenIn(TeamSchrijfmappen(st)); !vast.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("De teamzittingen kunnen niet worden vernieuwd: '") +
                                  QDir::toNativeSeparators(vast.first()) +
                                  QStringLiteral("' heeft het kenmerk Alleen-lezen.\r\nEr worden geen BWS-bestanden ingelezen."));
        st.FoutVlag = 1;
        return;
    }
    if (!WisVTzittingen(st, true)) {
        st.FoutVlag = 1;
        return;
    }
    // The team sessions of before make way for those of the databases as one save: a power cut
    // leaves the team sessions of before or the new ones, never a part of either.
    const QString teamMap = tlm::ZoekPad(tlm::PadIn(st.VTbasis, st.NBBSLMAP));
    tlm::Samenopslag opslag;
    opslag.nieuweMap = teamMap;
    QStringList nieuw;
    for (const BwsBestand& b : bestanden) {
        QString inGebruik;
        auto s = LeesBwsSessie(st, b.pad, *leden, inGebruik);
        // A database the terminal software writes now: tried again when the user wishes; else
        // nothing is read and the team sessions stay as they were (its own would go otherwise).
        while (!inGebruik.isEmpty()) {
            if (!st.meldingen.vraagJaNee(inGebruik + QStringLiteral("\r\n\r\nWilt u het nu opnieuw proberen?"))) {
                st.FoutVlag = 1;
                return;
            }
            inGebruik.clear();
            s = LeesBwsSessie(st, b.pad, *leden, inGebruik);
        }
        if (!s || s->naam.isEmpty()) continue;
        const QString naam = VTnaam(s->naam, b.herkomst);
        if (!tlm::IsEnkeleNaam(naam) || nieuw.contains(naam, Qt::CaseInsensitive)) continue;
        nieuw << naam;
        for (auto& f : VTbestanden(teamMap, naam, *s)) opslag.schrijven.push_back(std::move(f));
    }
    QStringList oud;   // the old team sessions' folders
    QStringList doelen;
    for (const auto& f : opslag.schrijven) doelen << QDir::cleanPath(f.pad).toLower();
    for (const QString& m : TeamMappen(st).mid(1)) {
        oud << m;
        for (QDirIterator it(m, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            if (!doelen.contains(QDir::cleanPath(f).toLower())) opslag.verwijderen << f;
        }
    }
    QString fout;
    if (!tlm::SlaSamenOp(tlm::Opslag::GrandeloBwsZitting, opslag, &fout)) {
        st.meldingen.waarschuwing(QStringLiteral("De teamzittingen kunnen niet worden geschreven; ze zijn gebleven zoals ze "
                                                 "waren.\r\n\r\n") +
                                  fout);
        st.FoutVlag = 1;
        return;
    }
    // The folders of team sessions that are no more, now empty, go too (one that stays is not
    // counted: it holds no contracts).
    for (const QString& m : oud)
        if (!nieuw.contains(QFileInfo(m).fileName(), Qt::CaseInsensitive))
            static_cast<void>(platform::VerwijderMapBoom(m, teamMap));
}

}  // namespace modNBB4leesBWS
