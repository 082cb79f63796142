#include "modSessies.h"

#include "Bestanden.h"
#include "Melding.h"
#include "RankStaat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modRKacties.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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
    if (!tlm::IsEnkeleNaam(naam) || !QDir().mkdir(tlm::PadIn(st.RankingsMap, naam))) {
        st.meldingen.waarschuwing(QStringLiteral("De map van de Sessie '%1' kon niet worden aangemaakt.").arg(naam), st.titel);
        return Aanmaak::Mislukt;
    }
    const QString map = tlm::PadIn(st.RankingsMap, naam);
    if (kopieVan.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("De nieuwe Sessie '") + naam +
                                      QStringLiteral("' is aangemaakt.\r\nU moet nu de 'Instellingen' doen voordat de eerste "
                                                     "zittinguitslag wordt verwerkt."),
                                  st.titel);
    } else {
        const QString bron = tlm::PadIn(st.RankingsMap, kopieVan);
        for (const char* b : {"RankDim.txt", "Ranking.ini", "RankZitPa.txt"}) {
            const QString van = tlm::PadIn(bron, QString::fromLatin1(b));
            if (tlm::BestaatBestand(van)) QFile::copy(van, map + u'/' + QString::fromLatin1(b));
        }
        st.meldingen.waarschuwing(QStringLiteral("De nieuwe Sessie '") + naam +
                                      QStringLiteral("' is aangemaakt.\r\n\r\nAlle instellingen en alle bestaande Rankingdata "
                                                     "zijn gekopieerd uit '") +
                                      kopieVan + QStringLiteral("'."),
                                  st.titel);
    }
    return Aanmaak::Gemaakt;
}

bool VerwijderSessie(RankStaat& st, const QString& naam) {
    if (!tlm::IsEnkeleNaam(naam)) return false;
    const QString map = tlm::ZoekPad(tlm::PadIn(st.RankingsMap, naam));
    QDir d(map);
    bool goed = d.exists();
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QFile::remove(f.absoluteFilePath())) goed = false;
    if (goed) goed = QDir(tlm::ZoekPad(st.RankingsMap)).rmdir(QFileInfo(map).fileName());
    if (!goed)
        st.meldingen.waarschuwing(QStringLiteral("De Sessie '%1' kon niet helemaal worden verwijderd.").arg(naam), st.titel);
    return goed;
}

namespace {
bool LeesTabel(RankStaat& st) {
    QString fout;
    if (modRKacties::LeesRankDim(st, &fout)) return true;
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

QString DubbeleZitting(const QString& rankZitPaPad) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(rankZitPaPad));
    if (!inhoud) return QString();
    tlm::ItemLezer l(*inhoud);
    QSet<QString> gezien;
    QString eerste;
    while (!l.eindeBestand()) {
        const auto v = l.volgende(2);
        if (!v) break;
        if (v->at(0).isEmpty()) continue;
        const QString k = v->at(0) + v->at(1);
        if (gezien.contains(k)) {
            if (eerste.isEmpty()) eerste = k;
        } else {
            gezien.insert(k);
        }
    }
    return eerste.isEmpty() ? QString() : eerste.mid(19, 2);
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
