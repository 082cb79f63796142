#pragma once
// Read-only access to Access databases (.mdb) of outside parties. Tables are read
// whole by name; rows come back as text by column name; filtering and ordering are done
// by the caller in C++. Nothing is ever written into such a file.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

struct AccessTabel {
    QString naam;
    QStringList kolommen;
    std::vector<QStringList> rijen;  // one text per column, in column order

    // Column index by name, without regard to letter case; -1 when absent.
    int kolom(const QString& naam) const;
    // The text of a row's column (empty when the column is absent).
    QString waarde(size_t rij, const QString& kolomNaam) const;
    // The rows for which `houd` is true, in table order.
    AccessTabel filter(const std::function<bool(const AccessTabel&, size_t)>& houd) const;
    // Orders the rows by the text of a column, case ignored; stable.
    void sorteer(const QString& kolomNaam, bool numeriek = false);
};

// What reading a table gives: the whole table; nothing, because the file has no such table;
// or nothing, because the table is there but cannot be read whole (a damaged file, or one
// another program writes at this moment), with the reason, which names the file and the
// table. A part of a table is never given.
//
//     const auto t = db.leesTabel(QStringLiteral("leden"));
//     if (t.beschadigd()) ... t.reden() ...      // said, and nothing of it used
//     else if (!t) ...                           // no such table
//     if (t.inGebruik()) ...                     // the reader may try again in a moment
class [[nodiscard]] TabelLezing {
public:
    TabelLezing() = default;
    TabelLezing(std::nullopt_t) {}  // NOLINT: reads as the empty optional it stands for
    TabelLezing(AccessTabel t) : m_tabel(std::move(t)) {}  // NOLINT
    static TabelLezing Beschadigd(QString reden);
    // Not read whole because another program writes the file at this moment.
    static TabelLezing InGebruik(QString reden);

    bool has_value() const { return m_tabel.has_value(); }
    explicit operator bool() const { return m_tabel.has_value(); }
    const AccessTabel& operator*() const& { return *m_tabel; }
    AccessTabel& operator*() & { return *m_tabel; }
    AccessTabel&& operator*() && { return std::move(*m_tabel); }
    const AccessTabel* operator->() const { return &*m_tabel; }
    AccessTabel* operator->() { return &*m_tabel; }

    // True when the table is there but could not be read whole (also when the file is in use).
    bool beschadigd() const { return !m_reden.isEmpty(); }
    // True when it could not be read whole because another program writes the file now.
    bool inGebruik() const { return m_inGebruik; }
    // Why a damaged table gave nothing ("Het bestand '...' is beschadigd: ...", or "... is in
    // gebruik ..."); empty otherwise.
    const QString& reden() const { return m_reden; }
    // A caller's own message, followed by the reason when the table is damaged.
    QString metReden(const QString& melding, const QString& tussen = QStringLiteral("\r\n")) const {
        return beschadigd() ? melding + tussen + m_reden : melding;
    }

private:
    std::optional<AccessTabel> m_tabel;
    QString m_reden;
    bool m_inGebruik = false;
};

// The reason of a table of `pad` that cannot be read whole, with what the reader met.
QString BeschadigdeTabel(const QString& pad, const QString& tabel, const QString& oorzaak);
// The reason of a database `pad` that another program writes at this moment ("Het bestand '...'
// is in gebruik ..."), with the way forward; `slot` names the lock file that says so, when one
// does.
QString InGebruikTekst(const QString& pad, const QString& slot = QString());

// Source of tables: the real file reader, or fake tables in logic tests.
class AccessBron {
public:
    virtual ~AccessBron() = default;
    [[nodiscard]] virtual bool open() const = 0;
    virtual QStringList tabellen() const = 0;
    // The whole table, found by name without regard to case; nothing when absent, nothing
    // with a reason when the table cannot be read whole.
    [[nodiscard]] virtual TabelLezing leesTabel(const QString& naam) const = 0;
};

class AccessBestand : public AccessBron {
public:
    explicit AccessBestand(const QString& pad);
    ~AccessBestand() override;
    AccessBestand(const AccessBestand&) = delete;
    AccessBestand& operator=(const AccessBestand&) = delete;

    [[nodiscard]] bool open() const override;
    QString fout() const { return m_fout; }
    // True when it did not open because another program writes it at this moment.
    bool inGebruik() const { return m_inGebruik; }
    QStringList tabellen() const override;
    [[nodiscard]] TabelLezing leesTabel(const QString& naam) const override;

    // The answer to a request to write into such a file.
    static QString SchrijfWeigering(const QString& pad);

private:
    // What cannot be read of a file that the program that has it open writes (its lock file
    // beside it tells) is said as in use, not as damaged.
    TabelLezing Beschadigd(const QString& reden) const;

    struct Handvat;
    std::unique_ptr<Handvat> m_h;
    QString m_pad;
    QString m_fout;
    bool m_inGebruik = false;
};

// Fake tables for tests. A table named in `beschadigd` reads as damaged, with that reason.
class GeheugenAccess : public AccessBron {
public:
    [[nodiscard]] bool open() const override { return true; }
    QStringList tabellen() const override;
    [[nodiscard]] TabelLezing leesTabel(const QString& naam) const override;
    std::vector<AccessTabel> tabelLijst;
    std::map<QString, QString> beschadigd;  // table name (case ignored) -> reason
};

}  // namespace platform
