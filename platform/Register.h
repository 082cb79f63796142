#pragma once
// Stand-in for the Windows registry: values named by their full path
// ("HKEY_CURRENT_USER\Software\...\Personal"). A path ending in "\" names the default
// value of a key, which is present as soon as the key has any value.

#include <QMap>
#include <QString>
#include <optional>

namespace platform {

class Register {
public:
    virtual ~Register() = default;
    [[nodiscard]] virtual std::optional<QString> lees(const QString& naam) const = 0;
    bool bestaat(const QString& naam) const { return lees(naam).has_value(); }
};

// Values kept in memory; also the base of the file-backed register.
class GeheugenRegister : public Register {
public:
    [[nodiscard]] std::optional<QString> lees(const QString& naam) const override;
    void zet(const QString& naam, const QString& waarde);
    void wis(const QString& naam);
protected:
    static QString sleutel(const QString& naam);
    QMap<QString, QString> m_waarden;  // by upper-cased name
};

// The register file "registry.ini" of the data folder: lines "name=value", names as full
// registry paths, compared without regard to letter case. Lines starting with ";" or "#"
// are comments.
// A file that is there but cannot be read whole gives no value at all (not the lines before
// the fault), and `fout` says so, naming the file.
class BestandRegister : public GeheugenRegister {
public:
    explicit BestandRegister(const QString& bestand);
    // Empty when the file was read whole or is not there.
    const QString& fout() const { return m_fout; }

private:
    QString m_fout;
};

}  // namespace platform
