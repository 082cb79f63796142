/*
 * Fetches one address with a GET and waits for it in a local event loop, so the caller gets a
 * finished answer instead of signals. The outcome is judged in a fixed order: size first, then a
 * failed transfer, then the status; only a reply that passes all three sets gelukt.
 */
#include "HttpHaler.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace platform {

QtHttpHaler::QtHttpHaler(qint64 maximumBytes, int tijdslimietMs) : m_maximum(maximumBytes), m_tijdslimiet(tijdslimietMs) {}

HttpAntwoord QtHttpHaler::haal(const QString& adres) {
    HttpAntwoord a;
    const QUrl url(adres);
    if (!url.isValid() || url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0) {
        a.fout = QStringLiteral("Ongeldig adres: ") + adres;
        return a;
    }
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QNetworkAccessManager nam;
    QNetworkRequest verzoek(url);
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    verzoek.setTransferTimeout(m_tijdslimiet);
    QNetworkReply* antwoord = nam.get(verzoek);
    QEventLoop lus;
    bool teGroot = false;
    QObject::connect(antwoord, &QNetworkReply::downloadProgress, &lus, [&](qint64 ontvangen, qint64 totaal) {
        // The total is -1 when the server names no length, so the bytes received count too. A body
        // of exactly the maximum passes.
        if (ontvangen > m_maximum || totaal > m_maximum) {
            teGroot = true;
            antwoord->abort();
        }
    });
    QObject::connect(antwoord, &QNetworkReply::finished, &lus, &QEventLoop::quit);
    // A reply that has already finished would not signal again, and the loop would never end.
    if (!antwoord->isFinished()) lus.exec();
    a.status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!teGroot) a.inhoud = antwoord->readAll();
    if (teGroot || a.inhoud.size() > m_maximum) {
        a.inhoud.clear();
        a.fout = QStringLiteral("Het bestand is groter dan ") + QString::number(m_maximum) + QStringLiteral(" bytes.");
    } else if (antwoord->error() != QNetworkReply::NoError && a.status < 400) {
        // Qt reports a 404 as an error as well; the test on 400 leaves it to the next branch,
        // which names the status.
        a.fout = antwoord->errorString();
    } else if (a.status < 200 || a.status > 299) {
        a.fout = QStringLiteral("De server antwoordde met status ") + QString::number(a.status) + u'.';
    } else {
        a.gelukt = true;
    }
    antwoord->deleteLater();
    return a;
}

}  // namespace platform
