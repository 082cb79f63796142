#pragma once
// Fetching files from a club's web host by FTP. The transfer runs through the command-line
// client curl, started with an argument list; the password reaches it on its standard
// input, never on its command line or in a file. TLS is required: a server that does not
// offer it is refused before the account is sent. A transfer is bounded as a whole, from
// the connection to the last byte: a site that stalls ends it after the time limit.
// A proxy set for FTP in the environment (ftp_proxy, all_proxy, in either case; no_proxy
// names the hosts reached without it) is used only as a tunnel (CONNECT), inside which TLS
// runs from curl to the server: the proxy never sees the account. A proxy that lets no
// tunnel through is refused, naming it.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

struct FtpAccount {
    QString host;        // "host" or "host:port"
    QString gebruiker;
    QString wachtwoord;
};

class Downloader {
public:
    virtual ~Downloader() = default;
    // True when the transfer program is there.
    virtual bool aanwezig() const = 0;
    // Fetches `bron` (a path below the account's home folder, components separated by "/")
    // into the local file `doel`. True when the transfer ended with success; `fout` then
    // stays empty, else it says why.
    [[nodiscard]] virtual bool haal(const FtpAccount& account, const QString& bron, const QString& doel, QString* fout) = 0;
    // The seconds one whole transfer may take; 0: no limit.
    virtual int tijdslimiet() const { return 0; }
};

// The proxy a transfer to a host goes through, as curl would take it from the environment
// for an FTP address: empty `adres` when none.
struct FtpProxy {
    QString adres;     // as the variable gives it ("http://proxy:3128")
    QString variabele;  // the variable it came from ("ftp_proxy", "ALL_PROXY", ...)
    // The address without a user name or password in it, as a message may show it.
    QString getoond() const;
};

class CurlDownloader : public Downloader {
public:
    static constexpr int kTijdslimiet = 60;  // seconds for one file of the site (a few kB)
    // `programma` empty: curl found on the search path.
    explicit CurlDownloader(QString programma = QString(), int tijdslimiet = kTijdslimiet);
    // The environment curl runs in and the proxy is taken from (the system's as it is at the
    // transfer, unless set).
    void zetOmgeving(const QProcessEnvironment& omgeving) { m_omgeving = omgeving; }
    bool aanwezig() const override;
    [[nodiscard]] bool haal(const FtpAccount& account, const QString& bron, const QString& doel, QString* fout) override;
    int tijdslimiet() const override { return m_tijdslimiet; }

    // The address of a remote file: each path component percent-encoded.
    static QString Adres(const FtpAccount& account, const QString& bron);
    // What curl reads from its standard input ("-K -"): the account with the password,
    // quoted as its configuration syntax asks.
    static QByteArray Configuratie(const FtpAccount& account);
    // Why a server without TLS is refused (curl's exit code kGeenTls).
    static QString GeenTlsMelding(const FtpAccount& account);
    static constexpr int kGeenTls = 64;  // curl: the required TLS level could not be had
    // Why a transfer ended unfinished after `seconden` (curl's exit code kTijdOp, or curl
    // itself no longer answering).
    static QString TijdOpMelding(const FtpAccount& account, int seconden);
    static constexpr int kTijdOp = 28;  // curl: the operation timed out

    // The proxy of `omgeving` for the account's host: ftp_proxy, FTP_PROXY, all_proxy,
    // ALL_PROXY, the first that is set; none when no_proxy (or NO_PROXY) holds "*", the host,
    // or a domain the host lies in.
    static FtpProxy ProxyVoor(const FtpAccount& account,
                              const QProcessEnvironment& omgeving = QProcessEnvironment::systemEnvironment());
    // Why nothing was fetched through a proxy that lets no tunnel through.
    static QString GeenTunnelMelding(const FtpAccount& account, const FtpProxy& proxy);
    // True for a message of GeenTunnelMelding: every next file would be refused the same way.
    static bool IsGeenTunnelMelding(const QString& fout);

private:
    QString m_programma;
    int m_tijdslimiet;
    std::optional<QProcessEnvironment> m_omgeving;
};

}  // namespace platform
