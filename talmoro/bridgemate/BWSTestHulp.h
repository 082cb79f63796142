#pragma once
// Test helpers: databases made from the suite's SQL text, and rows read back.

#include "BWSdatabase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

namespace talmoro::bwstest {

inline QString SjabloonSql() {
    QFile f(QStringLiteral(TLM_BRONMAP "/talmoro/bridgemate/TLM00.sql"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// A new database at `pad` with the template's tables.
[[nodiscard]] inline bool MaakBWS(const QString& pad) { return MaakBWSuitSql(SjabloonSql(), pad); }

// Runs statements on the database at `pad`.
inline bool Voer(const QString& pad, const QStringList& opdrachten) {
    BWSVerbinding v(pad);
    if (!v.open()) return false;
    QSqlQuery q(v.db());
    for (const QString& o : opdrachten)
        if (!q.exec(o)) return false;
    return true;
}

// The rows of a query, each a map of column name to text.
inline QVector<QMap<QString, QString>> Rijen(const QString& pad, const QString& sql) {
    QVector<QMap<QString, QString>> uit;
    BWSVerbinding v(pad);
    if (!v.open()) return uit;
    QSqlQuery q(v.db());
    if (!q.exec(sql)) return uit;
    while (q.next()) {
        QMap<QString, QString> r;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            r[rec.fieldName(i)] = q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString();
        uit << r;
    }
    if (q.lastError().isValid()) return {};   // never the rows before a read error
    return uit;
}

}  // namespace talmoro::bwstest
