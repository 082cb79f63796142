#pragma once
// A small web site on 127.0.0.1 that stands in for a club's site: it answers requests made
// to it as a proxy (the full address in the request line) or directly, from a folder (the
// address's path below it) and from answers set by a test (status and body per path).
// It runs on the event loop of the thread that made it.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace platform {

class ProefSite : public QObject {
    Q_OBJECT
public:
    // `map`: the folder served; may be empty (then only the set answers exist).
    explicit ProefSite(QString map = QString(), QObject* ouder = nullptr);
    ~ProefSite() override;
    // Listens on 127.0.0.1; port 0 takes a free one. False when it could not listen.
    [[nodiscard]] bool start(quint16 poort = 0);
    quint16 poort() const;
    // The proxy setting that sends requests here: "http://127.0.0.1:<port>".
    QString proxyAdres() const;
    // A fixed answer for a path ("/afm/x/afmelddata.txt").
    void zetAntwoord(const QString& pad, int status, const QByteArray& inhoud);
    // The request lines received, in order ("GET http://www.club.nl/afm/... HTTP/1.1").
    QStringList verzoeken;

private:
    void behandel(QTcpSocket* s);
    QString m_map;
    QTcpServer* m_server = nullptr;
    struct Vast {
        int status;
        QByteArray inhoud;
    };
    QHash<QString, Vast> m_vast;
};

}  // namespace platform
