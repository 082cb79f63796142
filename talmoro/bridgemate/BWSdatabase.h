#pragma once
// One connection to a scoring-terminal database. The suite's own databases and the test and
// demo copies of the federation program's databases are SQLite files; an Access (Jet) file of
// the federation program can only be read here, so opening one for writing reports that.
//
//     BWSVerbinding v(pad);
//     if (!v.open()) { meldingen.waarschuwing(v.melding()); return; }
//     QSqlQuery q(v.db());
//
// The connection has a name of its own and is removed when the object goes.

#include <QString>

class QSqlDatabase;

namespace talmoro {

class BWSVerbinding {
public:
    enum class Staat { Open, Ontbreekt, Access, Fout };
    explicit BWSVerbinding(const QString& pad);
    ~BWSVerbinding();
    BWSVerbinding(const BWSVerbinding&) = delete;
    BWSVerbinding& operator=(const BWSVerbinding&) = delete;

    [[nodiscard]] bool open() const { return m_staat == Staat::Open; }
    Staat staat() const { return m_staat; }
    QSqlDatabase db() const;
    QString pad() const { return m_pad; }
    // The Dutch text for a connection that did not open (empty when open).
    QString melding() const;

private:
    QString m_pad;
    QString m_naam;
    Staat m_staat = Staat::Fout;
    QString m_fout;
};

// What kind of file `pad` holds, by its first bytes.
enum class BWSsoort { Ontbreekt, SQLite, Access, Onbekend };
BWSsoort BepaalBWSsoort(const QString& pad);

// The Dutch text for an Access file that cannot be written here.
QString AccessAlleenLezen(const QString& pad);

}  // namespace talmoro

namespace talmoro {
// Makes a new SQLite database at `pad` (replacing none: false when it exists) from the
// statements of `sql`, separated by ";". False with `fout` filled on failure; a half-made
// file is removed.
[[nodiscard]] bool MaakBWSuitSql(const QString& sql, const QString& pad, QString* fout = nullptr);
}  // namespace talmoro

#include <QVariant>
namespace talmoro {
// A text to bind: an empty text is stored as "", never as NULL (the columns say NOT NULL).
inline QVariant BWSWaarde(const QVariant& v) {
    if (v.typeId() == QMetaType::QString && v.toString().isNull()) return QVariant(QStringLiteral(""));
    return v;
}
}  // namespace talmoro
