#include "modSessies.h"

#include "Bestanden.h"
#include "Melding.h"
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

QStringList VulRankComps(const RankStaat& st) {
    QDir d(tlm::ZoekPad(st.RankingsMap));
    QStringList sleutels;
    for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        sleutels << f.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral("##") +
                        f.fileName();
    std::sort(sleutels.begin(), sleutels.end(),
              [](const QString& a, const QString& b) { return b.compare(a, Qt::CaseInsensitive) < 0; });
    QStringList r;
    for (const QString& s : sleutels) r << s.mid(s.indexOf(QStringLiteral("##")) + 2);
    return r;
}

Aanmaak MaakSessie(RankStaat& st, QString& naam, const QString& kopieVan) {
    naam = naam.trimmed();
    const QString verboden = VerbodenTekens();
    for (const QChar c : verboden)
        if (naam.contains(c)) {
            st.meldingen.waarschuwing(QStringLiteral("Het teken ") + c + QStringLiteral(" is niet toegestaan in de naam (") +
                                          naam + QStringLiteral(").\r\nNiet toegestaan zijn de tekens: ") + verboden +
                                          QStringLiteral("\r\n\r\nKies een andere naam."),
                                      st.titel);
            return Aanmaak::VerbodenTeken;
        }
    if (naam.isEmpty() || tlm::BestaatIets(tlm::PadIn(st.RankingsMap, naam))) {
        st.meldingen.waarschuwing(QStringLiteral("Deze Sessie bestaat al, maak een andere Sessie."), st.titel);
        return Aanmaak::Bestaat;
    }
    const QString map = tlm::PadIn(st.RankingsMap, naam);
    QString fout;
    if (!tlm::IsEnkeleNaam(naam) || !tlm::MaakMap(map, &fout)) {
        st.meldingen.waarschuwing(QStringLiteral("De map van de Sessie '%1' kon niet worden aangemaakt.").arg(naam) +
                                      (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout),
                                  st.titel);
        return Aanmaak::Mislukt;
    }
    if (kopieVan.isEmpty()) {
        st.meldingen.informatie(QStringLiteral("De nieuwe Sessie '") + naam +
                                    QStringLiteral("' is aangemaakt.\r\nU moet nu de 'Instellingen' doen voordat de eerste "
                                                   "zittinguitslag wordt verwerkt."),
                                st.titel);
        return Aanmaak::Gemaakt;
    }
    // A session the source has no file of yet has nothing of it to copy; every file it has
    // is copied whole, or the new session is not made: half of a season is no session.
    const QString bron = tlm::PadIn(st.RankingsMap, kopieVan);
    for (const char* b : {"RankDim.txt", "Ranking.ini", "RankZitPa.txt"}) {
        const QString van = tlm::PadIn(bron, QString::fromLatin1(b));
        if (!tlm::BestaatIets(van)) continue;
        if (tlm::KopieerBestand(van, tlm::PadIn(map, QString::fromLatin1(b)), &fout)) continue;
        QString weg;
        const bool opgeruimd = tlm::VerwijderMapMetInhoud(map, &weg);
        st.meldingen.waarschuwing(
            QStringLiteral("De nieuwe Sessie '%1' is niet aangemaakt: het bestand '%2' kon niet worden gekopieerd uit '%3'.\r\n")
                    .arg(naam, QString::fromLatin1(b), kopieVan) +
                fout +
                (opgeruimd ? QString()
                           : QStringLiteral("\r\n\r\nDe half gekopieerde map '%1' kon niet worden verwijderd: ")
                                     .arg(QDir::toNativeSeparators(tlm::ZoekPad(map))) +
                                 weg + QStringLiteral("\r\nVerwijder die map voordat u de Sessie opnieuw aanmaakt.")),
            st.titel);
        return Aanmaak::Mislukt;
    }
    st.meldingen.informatie(QStringLiteral("De nieuwe Sessie '") + naam +
                                QStringLiteral("' is aangemaakt.\r\n\r\nAlle instellingen en alle bestaande Rankingdata "
                                               "zijn gekopieerd uit '") +
                                kopieVan + QStringLiteral("'."),
                            st.titel);
    return Aanmaak::Gemaakt;
}

bool VerwijderSessie(RankStaat& st, const QString& naam) {
    if (!tlm::IsEnkeleNaam(naam)) return false;
    const QString map = tlm::PadIn(st.RankingsMap, naam);
    QString fout;
    const bool goed = tlm::BestaatMap(map) && tlm::VerwijderMapMetInhoud(map, &fout);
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
    st.meldingen.waarschuwing(QStringLiteral("Het bestand '%1' kan niet worden gelezen: %2.\r\n\r\nDe Sessie '%3' wordt niet "
                                             "geopend. Herstel het bestand, of verwijder de Sessie.")
                                  .arg(tlm::ZoekPad(st.RankDimPad), fout, st.SessieNaam),
                              st.titel);
    return false;
}
}  // namespace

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
        if (z.paar.isEmpty()) continue;
        const QString k = z.paar + z.code;
        if (gezien.contains(k)) {
            d.zitting = k.mid(19, 2);
            break;
        }
        gezien.insert(k);
    }
    return d;
}

QString HaalPaarkeys(const RankStaat& st, const QString& groep) {
    QString pad;
    if (st.ParenPerGroep != 0) {
        if (!tlm::IsEnkeleNaam(groep + QStringLiteral(".txt"))) return QString();
        pad = tlm::PadIn(tlm::PadIn(st.SpelersMap, QStringLiteral("Parenmap")), groep + QStringLiteral(".txt"));
    } else {
        pad = tlm::PadIn(st.SpelersMap, QStringLiteral("TLMparen.txt"));
    }
    const auto regels = tlm::LeesRegels(pad);
    if (!regels || regels->isEmpty()) return QString();
    return regels->first();
}

}  // namespace ranking::modSessies
