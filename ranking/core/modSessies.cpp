/*
 * Keeps the ranking sessions on disk as folders under RankingsMap, and loads one of them into the
 * shared RankStaat. Listing, making and deleting work from a session's name alone; reading the
 * table again relies on the paths that KiesSessie has set before. Refusals and failures are mostly
 * told through st.meldingen, with the return value for the caller to act on. The check for
 * repeated records and the reading of the fixed pairs show no message and change no state.
 */
#include "modSessies.h"

#include "Bestanden.h"
#include "Mapverwijderen.h"
#include "Melding.h"
#include "Samenopslag.h"
#include "RankStaat.h"
#include "Recordbestand.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modRKacties.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace ranking::modSessies {

QString VerbodenTekens() { return QStringLiteral(".,~/:+\\|{}\""); }

// Sorts on text: the date runs from year to millisecond in fixed width, so text order is time
// order. "2026-11-25 20:15:00.000##Winter" sorts before an older one and is cut back to "Winter".
QStringList VulRankComps(const RankStaat& st) {
    QDir d(tlm::ZoekPad(st.RankingsMap));
    QStringList sleutels;
    for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        sleutels << f.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral("##") +
                        f.fileName();
    // Compares b with a, which puts the newest first; folders of the same time come in descending
    // order of name.
    std::sort(sleutels.begin(), sleutels.end(),
              [](const QString& a, const QString& b) { return b.compare(a, Qt::CaseInsensitive) < 0; });
    QStringList r;
    // The time holds no "##", so the first one found is the separator, and a name with "##" in it
    // stays whole.
    for (const QString& s : sleutels) r << s.mid(s.indexOf(QStringLiteral("##")) + 2);
    return r;
}

// The trimmed name goes back to the caller through `naam`, also when the session is refused.
Aanmaak MaakSessie(RankStaat& st, QString& naam, const QString& kopieVan) {
    naam = naam.trimmed();
    const QString verboden = VerbodenTekens();
    // Goes by the order of the forbidden list, not of the name: "a:b.c" is refused for its full
    // stop.
    for (const QChar c : verboden)
        if (naam.contains(c)) {
            st.meldingen.waarschuwing(QStringLiteral("Het teken ") + c + QStringLiteral(" is niet toegestaan in de naam (") +
                                          naam + QStringLiteral(").\r\nNiet toegestaan zijn de tekens: ") + verboden +
                                          QStringLiteral("\r\n\r\nKies een andere naam."),
                                      st.titel);
            return Aanmaak::VerbodenTeken;
        }
    // An empty name, such as one of spaces only, gets the same message and result as a name
    // already taken.
    if (naam.isEmpty() || tlm::BestaatIets(tlm::PadIn(st.RankingsMap, naam))) {
        st.meldingen.waarschuwing(QStringLiteral("Deze Sessie bestaat al, maak een andere Sessie."), st.titel);
        return Aanmaak::Bestaat;
    }
    const QString map = tlm::PadIn(st.RankingsMap, naam);
    QString fout;
    // `fout` is captured by reference: the message shows what it holds at the time of the call,
    // and has no second line while it is empty.
    const auto mapNietGemaakt = [&] {
        st.meldingen.waarschuwing(QStringLiteral("De map van de Sessie '%1' kon niet worden aangemaakt.").arg(naam) +
                                      (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout),
                                  st.titel);
        return Aanmaak::Mislukt;
    };
    if (!tlm::IsEnkeleNaam(naam)) return mapNietGemaakt();
    if (kopieVan.isEmpty()) {
        if (!tlm::MaakMap(map, &fout)) return mapNietGemaakt();
        st.meldingen.informatie(QStringLiteral("De nieuwe Sessie '") + naam +
                                    QStringLiteral("' is aangemaakt.\r\nU moet nu de 'Instellingen' doen voordat de eerste "
                                                   "zittinguitslag wordt verwerkt."),
                                st.titel);
        return Aanmaak::Gemaakt;
    }
    // A session the source has no file of yet has nothing of it to copy; every file it has
    // is copied whole, or the new session is not made: half of a season is no session. The
    // new folder is built whole beside its place and takes it in one step, so that a power
    // cut leaves no session with the table and without its settings.
    const QString bron = tlm::PadIn(st.RankingsMap, kopieVan);
    const auto mislukt = [&](const QString& bestand) {
        st.meldingen.waarschuwing(
            QStringLiteral("De nieuwe Sessie '%1' is niet aangemaakt: het bestand '%2' kon niet worden gekopieerd uit '%3'.\r\n")
                    .arg(naam, bestand, kopieVan) +
                fout,
            st.titel);
        return Aanmaak::Mislukt;
    };
    tlm::Samenopslag kopie;
    kopie.nieuweMap = map;
    // All files are read into memory before anything is written, so a source that cannot be read
    // leaves no folder behind.
    for (const char* b : {"RankDim.txt", "Ranking.ini", "RankZitPa.txt"}) {
        const QString van = tlm::PadIn(bron, QString::fromLatin1(b));
        if (!tlm::BestaatIets(van)) continue;
        const auto inhoud = tlm::LeesBestand(tlm::ZoekPad(van), &fout);
        if (!inhoud) return mislukt(QString::fromLatin1(b));
        kopie.schrijven.emplace_back(tlm::PadIn(map, QString::fromLatin1(b)), *inhoud);
    }
    if (kopie.schrijven.empty()) {
        if (!tlm::MaakMap(map, &fout)) return mapNietGemaakt();
    } else if (QString reden; !tlm::SlaSamenOp(tlm::Opslag::RankingSessieKopie, kopie, &reden)) {
        // The file it could not write, by its name in the reason.
        QString bestand = QString::fromLatin1("RankDim.txt");
        // When the reason names none of the files, RankDim.txt stays the one reported.
        for (const auto& b : kopie.schrijven)
            if (reden.contains(QFileInfo(b.pad).fileName())) {
                bestand = QFileInfo(b.pad).fileName();
                break;
            }
        // `mislukt` prints `fout` last, so the source's path and the reason must be in it before
        // the call.
        fout = QDir::toNativeSeparators(tlm::ZoekPad(tlm::PadIn(bron, bestand))) + QStringLiteral(": ") + reden +
               (reden.endsWith(u'.') ? QString() : QStringLiteral("."));
        return mislukt(bestand);
    }
    st.meldingen.informatie(QStringLiteral("De nieuwe Sessie '") + naam +
                                QStringLiteral("' is aangemaakt.\r\n\r\nAlle instellingen en alle bestaande Rankingdata "
                                               "zijn gekopieerd uit '") +
                                kopieVan + QStringLiteral("'."),
                            st.titel);
    return Aanmaak::Gemaakt;
}

bool VerwijderSessie(RankStaat& st, const QString& naam) {
    // Refused without a message, before a path is made of the name.
    if (!tlm::IsEnkeleNaam(naam)) return false;
    const QString map = tlm::PadIn(st.RankingsMap, naam);
    QString fout;
    // In one step: a power cut leaves the session whole in the list, or gone from it.
    const bool goed = tlm::BestaatMapOpSchijf(map) && platform::VerwijderMapInEenStap(tlm::ZoekPad(map), tlm::ZoekPad(st.RankingsMap), &fout);
    // With no folder on disk the removal is not tried, and the message comes without a reason.
    if (!goed)
        st.meldingen.waarschuwing(QStringLiteral("De Sessie '%1' kon niet helemaal worden verwijderd.").arg(naam) +
                                      (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout),
                                  st.titel);
    return goed;
}

namespace {
bool LeesTabel(RankStaat& st) {
    QString fout;
    if (modRKacties::LeesRankDim(st, &fout)) {
        // The key is the player: the name is the one the member file gives him now.
        modRKacties::VervangNamen(st);
        return true;
    }
    // One arg call fills all three places, so a "%2" inside a path or reason is left as it is.
    st.meldingen.waarschuwing(QStringLiteral("Het bestand '%1' kan niet worden gelezen: %2.\r\n\r\nDe Sessie '%3' wordt niet "
                                             "geopend. Herstel het bestand, of verwijder de Sessie.")
                                  .arg(tlm::ZoekPad(st.RankDimPad), fout, st.SessieNaam),
                              st.titel);
    return false;
}
}  // namespace

// The paths come first, as the table is looked for at RankDimPad. AlleenLezen is cleared before
// reading; left over from a refused session, it would make LeesTabelOpnieuw return false for this
// one too.
bool KiesSessie(RankStaat& st, const QString& naam) {
    modAlgemeen::MaakSessiePaden(st, naam);
    modAlgemeen::LeesRankingIni(st);
    st.AlleenLezen = false;
    if (tlm::BestaatBestand(st.RankDimPad)) return LeesTabel(st);
    // A new session's table lives in memory until something is stored in it: choosing a
    // session writes nothing.
    modRKacties::NieuweTabel(st, StandaardRegels, StandaardZittingen + VasteKolommen);
    return true;
}

bool LeesTabelOpnieuw(RankStaat& st) {
    if (st.AlleenLezen) return false;
    // Without a file the table in memory is the only one, and it is kept.
    if (!tlm::BestaatBestand(st.RankDimPad)) return true;
    return LeesTabel(st);
}

DubbeleCheck DubbeleZitting(const QString& rankZitPaPad) {
    DubbeleCheck d;
    if (!tlm::BestaatBestand(rankZitPaPad)) return d;
    const auto recs = LeesRankZitPa(rankZitPaPad, &d.fout);
    if (!recs) {
        d.gelezen = false;
        return d;
    }
    QSet<QString> gezien;
    for (const ZitPaar& z : *recs) {
        // Records without a pair would otherwise count as repeats of each other on the code alone.
        if (z.paar.isEmpty()) continue;
        const QString k = z.paar + z.code;
        if (gezien.contains(k)) {
            // Counts on a pair of 15 characters: in "100001 - 100002ZITA07" the code starts at 15
            // and its digits "07" at 19.
            d.zitting = k.mid(19, 2);
            break;
        }
        gezien.insert(k);
    }
    return d;
}

QString HaalPaarkeys(const RankStaat& st, const QString& groep) {
    QString pad;
    // With pairs per group, "Gr01-Zuid" reads Parenmap/Gr01-Zuid.txt; otherwise one file serves
    // all groups and `groep` is not used.
    if (st.ParenPerGroep != 0) {
        if (!tlm::IsEnkeleNaam(groep + QStringLiteral(".txt"))) return QString();
        pad = tlm::PadIn(tlm::PadIn(st.SpelersMap, QStringLiteral("Parenmap")), groep + QStringLiteral(".txt"));
    } else {
        pad = tlm::PadIn(st.SpelersMap, QStringLiteral("TLMparen.txt"));
    }
    const auto regels = tlm::LeesRegels(pad);
    // An unreadable file, an empty one and a refused group name all give an empty string; the
    // caller cannot tell them apart.
    if (!regels || regels->isEmpty()) return QString();
    return regels->first();
}

}  // namespace ranking::modSessies
