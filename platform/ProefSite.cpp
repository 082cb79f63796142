#include "ProefSite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace platform {

namespace {

QByteArray PsStatusTekst(int status) {
    switch (status) {
    case 200: return "OK";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

ProefSite::ProefSite(QString map, QObject* ouder) : QObject(ouder), m_map(std::move(map)), m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_server->nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { behandel(s); });
            // The server owns the sockets it hands out; without this they would pile up until the
            // server itself goes.
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

ProefSite::~ProefSite() = default;

bool ProefSite::start(quint16 poort) { return m_server->listen(QHostAddress::LocalHost, poort); }

quint16 ProefSite::poort() const { return m_server->serverPort(); }

QString ProefSite::proxyAdres() const { return QStringLiteral("http://127.0.0.1:") + QString::number(poort()); }

void ProefSite::zetAntwoord(const QString& pad, int status, const QByteArray& inhoud) { m_vast.insert(pad, {status, inhoud}); }

void ProefSite::behandel(QTcpSocket* s) {
    // The request is complete at its empty line; a GET carries no body.
    QByteArray binnen = s->property("psBinnen").toByteArray() + s->readAll();
    // A request may arrive in several pieces, so what came so far is kept on the socket itself.
    s->setProperty("psBinnen", binnen);
    if (!binnen.contains("\r\n\r\n")) return;
    const QByteArray regel = binnen.left(binnen.indexOf("\r\n"));
    verzoeken << QString::fromLatin1(regel);
    const QList<QByteArray> delen = regel.split(' ');
    const QString doel = delen.size() >= 2 ? QString::fromLatin1(delen[1]) : QString();
    // A full address and a bare path both come down to the path, so the host and a query play no
    // part in the choice.
    const QString pad = QUrl(doel).path();
    int status = 404;
    QByteArray inhoud = "<html><body><h1>404 Not Found</h1></body></html>";
    if (m_vast.contains(pad)) {
        status = m_vast[pad].status;
        inhoud = m_vast[pad].inhoud;
    } else if (!m_map.isEmpty() && !pad.split(u'/').contains(QStringLiteral(".."))) {
        // Without its leading slash the path is relative; filePath would return an absolute one as
        // it is, outside m_map.
        QFile f(QDir(m_map).filePath(pad.mid(1)));
        if (QFileInfo(f.fileName()).isFile() && f.open(QIODevice::ReadOnly)) {
            // A file that does not read whole is not served as if it were all there.
            const QByteArray gelezen = f.readAll();
            status = f.error() == QFileDevice::NoError ? 200 : 500;
            if (status == 200) inhoud = gelezen;
            else inhoud = "<html><body><h1>500 Internal Server Error</h1></body></html>";
        }
    }
    QByteArray uit = "HTTP/1.1 " + QByteArray::number(status) + ' ' + PsStatusTekst(status) +
                     "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(inhoud.size()) + "\r\n\r\n" + inhoud;
    s->write(uit);
    s->disconnectFromHost();
}

}  // namespace platform
