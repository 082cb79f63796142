#pragma once
// Fetching files from a club's web host by FTP. The transfer runs through the command-line
// client curl, started with an argument list; the password reaches it on its standard
// input, never on its command line or in a file. TLS is required: a server that does not
// offer it is refused before the account is sent.

#include <QString>
#include <QStringList>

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
    virtual bool haal(const FtpAccount& account, const QString& bron, const QString& doel, QString* fout) = 0;
};

class CurlDownloader : public Downloader {
public:
    // `programma` empty: curl found on the search path.
    explicit CurlDownloader(QString programma = QString());
    bool aanwezig() const override;
    bool haal(const FtpAccount& account, const QString& bron, const QString& doel, QString* fout) override;

    // The address of a remote file: each path component percent-encoded.
    static QString Adres(const FtpAccount& account, const QString& bron);
    // What curl reads from its standard input ("-K -"): the account with the password,
    // quoted as its configuration syntax asks.
    static QByteArray Configuratie(const FtpAccount& account);
    // Why a server without TLS is refused (curl's exit code kGeenTls).
    static QString GeenTlsMelding(const FtpAccount& account);
    static constexpr int kGeenTls = 64;  // curl: the required TLS level could not be had

private:
    QString m_programma;
};

}  // namespace platform
