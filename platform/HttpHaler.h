#pragma once
// Fetching one file over plain HTTP: the whole body as bytes, or an error with the server's
// status. The system's proxy setting (http_proxy) is honoured, a body above the size cap is
// refused, and a transfer that stalls ends after the time-out.

#include <QByteArray>
#include <QString>

namespace platform {

struct HttpAntwoord {
    bool gelukt = false;  // a whole body came with a 2xx status
    int status = 0;       // the HTTP status; 0 when no answer came (no connection, time-out)
    QByteArray inhoud;    // the body (also of an error page)
    QString fout;         // why it failed, empty on success
};

class HttpHaler {
public:
    virtual ~HttpHaler() = default;
    [[nodiscard]] virtual HttpAntwoord haal(const QString& adres) = 0;
};

class QtHttpHaler : public HttpHaler {
public:
    static constexpr qint64 kStandaardMaximum = 16 * 1024 * 1024;
    explicit QtHttpHaler(qint64 maximumBytes = kStandaardMaximum, int tijdslimietMs = 30000);
    // Runs a local event loop until the transfer ends; needs a QCoreApplication.
    [[nodiscard]] HttpAntwoord haal(const QString& adres) override;

private:
    qint64 m_maximum;
    int m_tijdslimiet;
};

}  // namespace platform
