#include "Spelverdeling.h"

#include "Bestanden.h"
#include "Tekst.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tlm {

namespace {
const QStringList kSpelverdelingKolommen = {
    QStringLiteral("NorthSpades"), QStringLiteral("NorthHearts"), QStringLiteral("NorthDiamonds"), QStringLiteral("NorthClubs"),
    QStringLiteral("EastSpades"),  QStringLiteral("EastHearts"),  QStringLiteral("EastDiamonds"),  QStringLiteral("EastClubs"),
    QStringLiteral("SouthSpades"), QStringLiteral("SouthHearts"), QStringLiteral("SouthDiamonds"), QStringLiteral("SouthClubs"),
    QStringLiteral("WestSpades"),  QStringLiteral("WestHearts"),  QStringLiteral("WestDiamonds"),  QStringLiteral("WestClubs")};
// Deal-file fields (from 1) of the sixteen suit columns.
constexpr int kSpelverdelingVelden[16] = {4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};

// An empty text is stored as "", never as NULL (the columns say NOT NULL).
QVariant SpelverdelingWaarde(const QString& t) { return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t); }
}  // namespace

QString ToEng(const QString& k) {
    if (k == u"-") return QString();
    QString t = k;
    t.replace(u'H', u'K').replace(u'V', u'Q').replace(u'B', u'J').replace(QStringLiteral("10"), QStringLiteral("T"));
    return t;
}

QStringList SpelverdLetters(const QString& spelverdMap) {
    QStringList letters(27);
    const QStringList namen = QDir(spelverdMap).entryList(QDir::Files | QDir::System);   // a broken link too: it is reported
    for (const QString& n : namen) {
        if (n.size() < 6 || !n.startsWith(QStringLiteral("SPVD-"), Qt::CaseInsensitive) ||
            !n.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            continue;
        const QChar c = n[5].toUpper();
        if (c >= u'A' && c <= u'Z') letters[c.unicode() - 64] = QString(c);
    }
    return letters;
}

std::optional<std::vector<QStringList>> LeesSPVDbestand(const QString& pad, QString* fout) {
    const auto weiger = [&](const QString& reden) -> std::optional<std::vector<QStringList>> {
        if (fout) *fout = reden;
        return std::nullopt;
    };
    const auto regels = LeesRegels(pad);
    if (!regels) return weiger(QStringLiteral("'") + pad + QStringLiteral("' kan niet worden gelezen"));
    constexpr int kVelden = 22;
    std::vector<QStringList> rijen;
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString& regel = regels->at(i);
        if (regel.trimmed().isEmpty()) continue;
        const auto fouteRegel = [&](const QString& wat) {
            return weiger(QStringLiteral("'") + pad + QStringLiteral("', regel ") + QString::number(i + 1) + QStringLiteral(": ") + wat);
        };
        // A quote that is not closed means the record was cut inside a field.
        if (regel.count(u'"') % 2 != 0) return fouteRegel(QStringLiteral("het record is afgebroken"));
        QStringList velden;
        ItemLezer lezer(regel);
        while (!lezer.eindeBestand() && velden.size() <= kVelden) {
            const auto v = lezer.volgende();
            if (!v) break;
            velden << *v;
        }
        if (lezer.naKomma()) velden << QString();
        if (velden.size() != kVelden)
            return fouteRegel(QString::number(velden.size()) + QStringLiteral(" velden in plaats van ") + QString::number(kVelden));
        const QString bord = velden[0].trimmed();
        bool getal = bord.isEmpty();
        if (!getal) {
            const int n = bord.toInt(&getal);
            getal = getal && n > 0;
        }
        if (!getal) return fouteRegel(QStringLiteral("spelnummer '") + velden[0] + QStringLiteral("' is geen spelnummer"));
        if (static_cast<int>(rijen.size()) == kMaxSPVDspellen)
            return fouteRegel(QStringLiteral("meer dan ") + QString::number(kMaxSPVDspellen) + QStringLiteral(" spellen"));
        rijen.push_back(std::move(velden));
    }
    if (rijen.empty()) return weiger(QStringLiteral("er zitten geen spellenverdelingen in '") + pad + u'\'');
    return rijen;
}

std::optional<std::vector<SpelvLijn>> LeesSpelverdMap(const QString& spelverdMap, QString* fout) {
    const QStringList letters = SpelverdLetters(spelverdMap);
    std::vector<SpelvLijn> lijnen;
    for (int s = 1; s <= 26; ++s) {
        if (letters[s].isEmpty()) continue;
        const QString pad = PadIn(spelverdMap, QStringLiteral("SPVD-") + letters[s] + QStringLiteral(".txt"));
        QString reden;
        auto rijen = LeesSPVDbestand(pad, &reden);
        if (!rijen) {
            if (fout) *fout = QStringLiteral("lijn ") + letters[s] + QStringLiteral(": ") + reden;
            return std::nullopt;
        }
        lijnen.push_back({s, std::move(*rijen)});
    }
    return lijnen;
}

QString Vul_HandRecord(QSqlDatabase& db, const std::vector<SpelvLijn>& lijnen) {
    QSqlQuery q(db);
    auto fout = [&](const QString& wat) {
        db.rollback();
        return wat.isEmpty() ? QStringLiteral("onbekende fout") : wat;
    };
    if (!db.transaction()) return fout(db.lastError().text());
    if (!q.exec(QStringLiteral("DELETE FROM HandRecord"))) return fout(q.lastError().text());
    QStringList kol{QStringLiteral("\"Section\""), QStringLiteral("\"Board\"")}, plek{QStringLiteral("?"), QStringLiteral("?")};
    for (const QString& k : kSpelverdelingKolommen) {
        kol << u'"' + k + u'"';
        plek << QStringLiteral("?");
    }
    QSqlQuery ins(db);
    if (!ins.prepare(QStringLiteral("INSERT INTO HandRecord (") + kol.join(u',') + QStringLiteral(") VALUES (") +
                     plek.join(u',') + u')'))
        return fout(ins.lastError().text());
    for (const SpelvLijn& l : lijnen) {
        for (const QStringList& r : l.rijen) {
            if (r.value(0).isEmpty()) continue;
            ins.bindValue(0, l.sectie);
            ins.bindValue(1, SpelverdelingWaarde(r.value(0)));
            for (int i = 0; i < 16; ++i) ins.bindValue(2 + i, SpelverdelingWaarde(ToEng(r.value(kSpelverdelingVelden[i] - 1))));
            if (!ins.exec())
                return fout(QStringLiteral("lijn ") + QChar(u'A' + l.sectie - 1) + QStringLiteral(", spel ") + r.value(0) +
                            QStringLiteral(": ") + ins.lastError().text());
        }
    }
    if (!db.commit()) return fout(db.lastError().text());
    return QString();
}

}  // namespace tlm
