#pragma once
// Read-only access to a scoring-terminal database. Two kinds of file carry the same tables:
// SQLite files (our own session databases and those made for demos and tests) and the
// Jet (.mdb) files of the terminal software. The kind is told by the file's first bytes;
// both come back as the same read-only table source: rows as text by column name, null
// as an empty text, filtering and ordering done by the caller.
//
//     QString fout;
//     auto db = platform::OpenBwsBestand(pad, &fout);    // opened per reading
//     if (!db) ...                                          // fout says why
//     auto rd = db->leesTabel(QStringLiteral("ReceivedData"));
//     if (rd.beschadigd()) ...                              // rd.reden() names the file

#include "AccessBestand.h"

#include <QString>
#include <memory>

class QSqlError;

namespace platform {

// SQLite files through Qt Sql, opened read-only; the connection closes with the object.
class SqliteBestand : public AccessBron {
public:
    explicit SqliteBestand(const QString& pad);
    ~SqliteBestand() override;
    SqliteBestand(const SqliteBestand&) = delete;
    SqliteBestand& operator=(const SqliteBestand&) = delete;

    [[nodiscard]] bool open() const override { return m_open; }
    QString fout() const { return m_fout; }
    // True when it did not open because another program writes it at this moment.
    bool inGebruik() const { return m_inGebruik; }
    QStringList tabellen() const override;
    [[nodiscard]] TabelLezing leesTabel(const QString& naam) const override;

private:
    // The names of the file's tables; nothing, with what the driver said, when the catalogue
    // cannot be read whole (`bezet`: because another program writes the file now).
    [[nodiscard]] std::optional<QStringList> catalogus(QString* fout = nullptr, bool* bezet = nullptr) const;

    // A table that cannot be read whole, with what the driver said: in use, or damaged.
    TabelLezing Beschadigd(const QString& tabel, const QSqlError& fout) const;

    QString m_verbinding;
    QString m_pad;
    bool m_open = false;
    QString m_fout;
    bool m_inGebruik = false;
};

// True when the file begins with the SQLite header.
bool IsSqliteBestand(const QString& pad);

// Opens the database at `pad` with the reader its first bytes call for. Null, with the
// reason in `fout`, when the file is missing or cannot be opened as either kind; `inGebruik`
// then tells whether that is because another program writes it at this moment (the reason
// says so, and a later try may succeed). A file another program writes is waited for half a
// second at most, at the opening and at each table.
std::unique_ptr<AccessBron> OpenBwsBestand(const QString& pad, QString* fout = nullptr, bool* inGebruik = nullptr);

// Makes a SQLite file in the shape of a terminal database from a small text, for tests,
// benchmarks and demos: a line "[Table] col|col|..." starts a table (text columns), every
// further line is a row "value|value|...", NULL for a null. An existing file is replaced.
[[nodiscard]] bool MaakSqliteBestand(const QString& pad, const QString& tekst, QString* fout = nullptr);

}  // namespace platform
