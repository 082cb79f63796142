#include "BwsBestand.h"

#include "Schijfacties.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <atomic>

namespace platform {

namespace {
std::atomic<int> bwsVerbindingTeller{0};

// How long a reading waits for a write of another program to end, in ms: a terminal's result
// is written in a moment; a file that stays locked longer is said to be in use.
constexpr int kBezetWacht = 500;

// The driver's answer when another program holds the file for its write: SQLite's "busy" and
// "locked" (5 and 6, also as the first byte of an extended code).
bool IsBezet(const QSqlError& e) {
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}
}

bool IsSqliteBestand(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

SqliteBestand::SqliteBestand(const QString& pad)
    : m_verbinding(QStringLiteral("tlm-bws-%1").arg(++bwsVerbindingTeller)), m_pad(pad) {
    if (!QFileInfo(pad).isFile()) {
        m_fout = QStringLiteral("Het bestand '") + pad + QStringLiteral("' is niet gevonden.");
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_verbinding);
    db.setDatabaseName(pad);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBezetWacht));
    if (!db.open()) {
        m_fout = QStringLiteral("Het bestand '") + pad + QStringLiteral("' kon niet worden geopend: ") +
                 db.lastError().text();
        return;
    }
    // A file with the header but a damaged catalogue, or one cut short, fails here rather
    // than on a table.
    QString oorzaak;
    if (!catalogus(&oorzaak, &m_inGebruik)) {
        m_fout = m_inGebruik ? InGebruikTekst(pad)
                             : QStringLiteral("Het bestand '") + pad + QStringLiteral("' is beschadigd: de inhoud kan niet worden gelezen") +
                                   (oorzaak.isEmpty() ? QString() : QStringLiteral(" (") + oorzaak + u')') + u'.';
        db.close();
        return;
    }
    m_open = true;
}

SqliteBestand::~SqliteBestand() {
    {
        QSqlDatabase db = QSqlDatabase::database(m_verbinding, false);
        if (db.isValid()) db.close();
    }
    if (QSqlDatabase::contains(m_verbinding)) QSqlDatabase::removeDatabase(m_verbinding);
}

std::optional<QStringList> SqliteBestand::catalogus(QString* fout, bool* bezet) const {
    QSqlQuery q(QSqlDatabase::database(m_verbinding, false));
    q.setForwardOnly(true);
    // The catalogue is read at the preparing already: a file another program holds fails there.
    if (!q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? ORDER BY rowid"))) {
        if (fout) *fout = q.lastError().databaseText();
        if (bezet) *bezet = IsBezet(q.lastError());
        return std::nullopt;
    }
    q.addBindValue(QStringLiteral("table"));
    QStringList namen;
    if (q.exec())
        while (q.next()) {
            const QString n = q.value(0).toString();
            if (!n.startsWith(QStringLiteral("sqlite_"))) namen << n;
        }
    // A walk that stops on an error has not seen every name.
    if (!q.isActive() || q.lastError().isValid()) {
        if (fout) *fout = q.lastError().databaseText();
        if (bezet) *bezet = IsBezet(q.lastError());
        return std::nullopt;
    }
    return namen;
}

QStringList SqliteBestand::tabellen() const {
    if (!m_open) return {};
    return catalogus().value_or(QStringList());
}

TabelLezing SqliteBestand::leesTabel(const QString& naam) const {
    if (!m_open) return std::nullopt;
    // Only a name from the file's own catalogue reaches the statement, quoted as an identifier.
    QString oorzaak;
    bool bezet = false;
    const auto namen = catalogus(&oorzaak, &bezet);
    if (!namen) return bezet ? TabelLezing::InGebruik(InGebruikTekst(m_pad)) : TabelLezing::Beschadigd(BeschadigdeTabel(m_pad, naam, oorzaak));
    QString echt;
    for (const QString& n : *namen)
        if (n.compare(naam, Qt::CaseInsensitive) == 0) {
            echt = n;
            break;
        }
    if (echt.isEmpty()) return std::nullopt;
    QString quoted = echt;
    quoted.replace(u'"', QStringLiteral("\"\""));
    QSqlQuery q(QSqlDatabase::database(m_verbinding, false));
    q.setForwardOnly(true);
    // A table without row ids is read in its own order. The first rows are fetched by the
    // statement itself, so a damaged first page fails both.
    if (!q.exec(QStringLiteral("SELECT * FROM \"") + quoted + QStringLiteral("\" ORDER BY rowid")) &&
        !q.exec(QStringLiteral("SELECT * FROM \"") + quoted + u'"'))
        return Beschadigd(echt, q.lastError());
    AccessTabel t;
    t.naam = echt;
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    for (int c = 0; c < n; ++c) t.kolommen << rec.fieldName(c);
    while (q.next()) {
        QStringList rij;
        rij.reserve(n);
        for (int c = 0; c < n; ++c) {
            const QVariant v = q.value(c);
            rij << (v.isNull() ? QString() : v.toString());
        }
        t.rijen.push_back(std::move(rij));
    }
    // The walk ends at the last row and at a page it cannot read alike: only the error tells.
    if (q.lastError().isValid()) return Beschadigd(echt, q.lastError());
    return t;
}

TabelLezing SqliteBestand::Beschadigd(const QString& tabel, const QSqlError& e) const {
    if (IsBezet(e)) return TabelLezing::InGebruik(InGebruikTekst(m_pad));
    return TabelLezing::Beschadigd(BeschadigdeTabel(m_pad, tabel, e.databaseText()));
}

std::unique_ptr<AccessBron> OpenBwsBestand(const QString& pad, QString* fout, bool* inGebruik) {
    QString reden;
    bool bezet = false;
    std::unique_ptr<AccessBron> uit;
    if (!QFileInfo(pad).isFile()) {
        reden = QStringLiteral("Het bestand '") + pad + QStringLiteral("' is niet gevonden.");
    } else if (IsSqliteBestand(pad)) {
        auto s = std::make_unique<SqliteBestand>(pad);
        bezet = s->inGebruik();
        if (s->open()) uit = std::move(s);
        else reden = s->fout();
    } else {
        auto a = std::make_unique<AccessBestand>(pad);
        bezet = a->inGebruik();
        if (a->open()) uit = std::move(a);
        else reden = a->fout();
    }
    if (fout) *fout = reden;
    if (inGebruik) *inGebruik = !uit && bezet;
    return uit;
}

bool MaakSqliteBestand(const QString& pad, const QString& tekst, QString* fout) {
    const QString verbinding = QStringLiteral("tlm-bws-maak-%1").arg(++bwsVerbindingTeller);
    const auto naam = [](QString n) { return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
    QString reden;
    // A database made anew: whatever stood under the name goes first, or nothing is made.
    if (!VerwijderBestandPad(pad, fout)) return false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding);
        db.setDatabaseName(pad);
        if (!db.open()) {
            reden = db.lastError().text();
        } else {
            QSqlQuery q(db);
            db.transaction();
            QString tabel;
            qsizetype kolommen = 0;
            for (const QString& regel : tekst.split(u'\n', Qt::SkipEmptyParts)) {
                if (!reden.isEmpty()) break;
                if (regel.startsWith(u'[')) {
                    const qsizetype dicht = regel.indexOf(u']');
                    tabel = regel.mid(1, dicht - 1);
                    QStringList k = regel.mid(dicht + 1).trimmed().split(u'|');
                    kolommen = k.size();
                    for (QString& c : k) c = naam(c) + QStringLiteral(" TEXT");
                    if (!q.exec(QStringLiteral("CREATE TABLE ") + naam(tabel) + u'(' + k.join(u',') + u')'))
                        reden = q.lastError().text();
                    continue;
                }
                const QStringList w = regel.split(u'|');
                if (w.size() != kolommen) {
                    reden = QStringLiteral("rij met %1 waarden in tabel %2: %3").arg(w.size()).arg(tabel, regel);
                    break;
                }
                q.prepare(QStringLiteral("INSERT INTO ") + naam(tabel) + QStringLiteral(" VALUES (") +
                          QStringList(w.size(), QStringLiteral("?")).join(u',') + u')');
                for (const QString& x : w) q.addBindValue(x == QLatin1String("NULL") ? QVariant() : QVariant(x));
                if (!q.exec()) reden = q.lastError().text();
            }
            db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(verbinding);
    if (fout) *fout = reden;
    return reden.isEmpty();
}

}  // namespace platform
