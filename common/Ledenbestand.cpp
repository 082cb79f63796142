#include "Ledenbestand.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Namen.h"
#include "Tekst.h"

#include <QDir>

#include <algorithm>

namespace tlm {

QStringList LedenRegelVelden(const QString& regel) {
    if (!regel.contains(u'"')) return regel.split(u',');
    QStringList velden;
    const qsizetype n = regel.size();
    for (qsizetype i = 0;;) {
        // A field whose first sign (after blanks) is a quote and whose closing quote stands at
        // its end (before blanks) is a quoted field; anything else is taken as it stands.
        qsizetype b = i;
        while (b < n && (regel[b] == u' ' || regel[b] == u'\t')) ++b;
        bool klaar = false;
        if (b < n && regel[b] == u'"') {
            QString veld;
            qsizetype k = b + 1;
            for (; k < n; ++k) {
                if (regel[k] != u'"') veld += regel[k];
                else if (k + 1 < n && regel[k + 1] == u'"') veld += u'"', ++k;
                else break;
            }
            qsizetype e = k + 1;
            while (e < n && (regel[e] == u' ' || regel[e] == u'\t')) ++e;
            if (k < n && (e >= n || regel[e] == u',')) {
                velden << veld;
                if (e >= n) return velden;
                i = e + 1;
                klaar = true;
            }
        }
        if (klaar) continue;
        const qsizetype komma = regel.indexOf(u',', i);
        velden << regel.mid(i, komma < 0 ? -1 : komma - i);
        if (komma < 0) return velden;
        i = komma + 1;
    }
}

QStringList LedenVeldenCp1252(const QStringList& velden, const QString& pad, Cp1252Aanpassingen* aangepast) {
    // A file of the suite holds nothing else: at once.
    if (std::all_of(velden.cbegin(), velden.cend(), [](const QString& v) { return LetterlijkInCp1252(v); })) return velden;
    const QString wie = VolleNaam(NaamdelenUitLedenregel(velden));
    if (aangepast) return aangepast->pasVelden(QDir::toNativeSeparators(pad), velden, wie);
    QStringList uit;
    for (const QString& v : velden) uit << Cp1252Voorstel(v);   // composed, and fit
    return uit;
}

std::optional<std::vector<QStringList>> LeesLedenVelden(const QString& spelersMap, Cp1252Aanpassingen* aangepast) {
    const QString pad = ZoekPad(PadIn(spelersMap, kLedenBestandNaam));
    const auto regels = LeesRegels(pad);
    if (!regels) return std::nullopt;
    std::vector<QStringList> uit;
    for (qsizetype i = 1; i < regels->size(); ++i) {
        const QString r = regels->at(i).trimmed();
        if (!r.isEmpty()) uit.push_back(LedenVeldenCp1252(LedenRegelVelden(r), pad, aangepast));
    }
    return uit;
}

std::optional<LedenGelezen> LeesLedenHeel(const QString& spelersMap, QString* fout, Cp1252Aanpassingen* aangepast) {
    const QString pad = ZoekPad(PadIn(spelersMap, kLedenBestandNaam));
    const QString naam = QDir::toNativeSeparators(pad);
    const auto weiger = [&](const QString& reden) -> std::optional<LedenGelezen> {
        if (fout) *fout = reden;
        return std::nullopt;
    };
    QString leesfout;
    const auto regels = LeesRegels(pad, &leesfout);
    if (!regels)
        return weiger(!leesfout.isEmpty() ? leesfout
                                          : QStringLiteral("Het ledenbestand '%1' kan niet worden gelezen.").arg(naam));
    LedenGelezen uit;
    bool kopGelezen = false;
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString r = regels->at(i).trimmed();
        if (r.isEmpty()) continue;
        if (!kopGelezen) {
            uit.kop = r;
            kopGelezen = true;
            continue;
        }
        const QStringList v = LedenRegelVelden(r);
        const int regel = static_cast<int>(i) + 1;
        if (v.size() < kLedenVelden)
            return weiger(QStringLiteral("Het ledenbestand '%1' is niet heel: regel %2 heeft %3 van de %4 velden van een "
                                         "lid (het bestand is daar afgebroken of beschadigd).")
                              .arg(naam)
                              .arg(regel)
                              .arg(v.size())
                              .arg(kLedenVelden));
        const QString sleutel = v[1].trimmed();
        bool cijfers = !sleutel.isEmpty() && sleutel.size() <= 9;
        for (const QChar c : sleutel) cijfers = cijfers && c >= u'0' && c <= u'9';
        if (!cijfers)
            return weiger(QStringLiteral("Het ledenbestand '%1' is niet heel: regel %2 heeft '%3' als spelersleutel, "
                                         "geen getal.")
                              .arg(naam)
                              .arg(regel)
                              .arg(v[1].left(20)));
        uit.leden.push_back(LedenVeldenCp1252(v, pad, aangepast));
        uit.regels.push_back(regel);
    }
    if (!kopGelezen)
        return weiger(QStringLiteral("Het ledenbestand '%1' is leeg: het heeft geen kopregel met de hoogste sleutel.")
                          .arg(naam));
    return uit;
}

}  // namespace tlm
