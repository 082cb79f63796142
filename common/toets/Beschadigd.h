#pragma once
// Damaged databases for the tests of every reader: the page and table layout of a SQLite
// file, a page overwritten with zeros as a failing disk leaves it, a file cut short as an
// interrupted copy leaves it; and a database another program writes at that moment.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <map>

namespace tlm::toets {

struct SqlitePaginas {
    int grootte = 0;                 // bytes per page
    int aantal = 0;                  // pages in the file
    std::map<QString, int> wortel;   // table -> its first page (counted from 1)
};

// The layout of the SQLite file at `pad`, read apart from the readers under test.
inline SqlitePaginas LeesSqlitePaginas(const QString& pad) {
    SqlitePaginas p;
    const QString verbinding = QStringLiteral("toets-paginas");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding);
        db.setDatabaseName(pad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next()) p.grootte = q.value(0).toInt();
            if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next()) p.aantal = q.value(0).toInt();
            if (q.exec(QStringLiteral("SELECT name, rootpage FROM sqlite_master WHERE type = 'table'")))
                while (q.next()) p.wortel[q.value(0).toString()] = q.value(1).toInt();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(verbinding);
    return p;
}

// Overwrites page `pagina` (counted from 1) of `grootte` bytes with zeros.
[[nodiscard]] inline bool NulPagina(const QString& pad, int pagina, int grootte = 4096) {
    QFile f(pad);
    if (pagina < 1 || !f.open(QIODevice::ReadWrite) || !f.seek(qint64(pagina - 1) * grootte)) return false;
    return f.write(QByteArray(grootte, '\0')) == grootte;
}

// Cuts the file short after `lengte` bytes.
[[nodiscard]] inline bool KapAf(const QString& pad, qint64 lengte) { return QFile::resize(pad, lengte); }

// Another program (the terminal software) with a write of its own going on in the SQLite file
// at `pad`: from its making it holds the file's write lock, with `opdracht` done, until Klaar
// (or its end) finishes the write.
class SqliteSchrijver {
public:
    SqliteSchrijver(const QString& pad, const QString& opdracht) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_verbinding);
        db.setDatabaseName(pad);
        QSqlQuery q(db);
        m_bezig = db.open() && q.exec(QStringLiteral("BEGIN EXCLUSIVE")) && q.exec(opdracht);
    }
    ~SqliteSchrijver() { Klaar(); }
    SqliteSchrijver(const SqliteSchrijver&) = delete;
    SqliteSchrijver& operator=(const SqliteSchrijver&) = delete;
    // True while it holds the lock.
    bool bezig() const { return m_bezig; }
    void Klaar() {
        if (!QSqlDatabase::contains(m_verbinding)) return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_verbinding, false);
            QSqlQuery q(db);
            if (m_bezig) q.exec(QStringLiteral("COMMIT"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_verbinding);
        m_bezig = false;
    }

private:
    QString m_verbinding = QStringLiteral("toets-schrijver");
    bool m_bezig = false;
};

}  // namespace tlm::toets
