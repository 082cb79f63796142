#pragma once
// Read-only access to Access databases (.mdb) of outside parties. Tables are read
// whole by name; rows come back as text by column name; filtering and ordering are done
// by the caller in C++. Nothing is ever written into such a file.

#include <QString>
#include <QStringList>
#include <functional>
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

// Source of tables: the real file reader, or fake tables in logic tests.
class AccessBron {
public:
    virtual ~AccessBron() = default;
    virtual bool open() const = 0;
    virtual QStringList tabellen() const = 0;
    // The whole table, found by name without regard to case; empty when absent.
    virtual std::optional<AccessTabel> leesTabel(const QString& naam) const = 0;
};

class AccessBestand : public AccessBron {
public:
    explicit AccessBestand(const QString& pad);
    ~AccessBestand() override;
    AccessBestand(const AccessBestand&) = delete;
    AccessBestand& operator=(const AccessBestand&) = delete;

    bool open() const override;
    QString fout() const { return m_fout; }
    QStringList tabellen() const override;
    std::optional<AccessTabel> leesTabel(const QString& naam) const override;

    // The answer to a request to write into such a file.
    static QString SchrijfWeigering(const QString& pad);

private:
    struct Handvat;
    std::unique_ptr<Handvat> m_h;
    QString m_fout;
};

// Fake tables for tests.
class GeheugenAccess : public AccessBron {
public:
    bool open() const override { return true; }
    QStringList tabellen() const override;
    std::optional<AccessTabel> leesTabel(const QString& naam) const override;
    std::vector<AccessTabel> tabelLijst;
};

}  // namespace platform
