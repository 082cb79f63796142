#include "Downloader.h"

#include "Schijfacties.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace platform {

CurlDownloader::CurlDownloader(QString programma, int tijdslimiet)
    : m_programma(std::move(programma)), m_tijdslimiet(tijdslimiet > 0 ? tijdslimiet : kTijdslimiet) {
    if (m_programma.isEmpty()) m_programma = QStandardPaths::findExecutable(QStringLiteral("curl"));
}

bool CurlDownloader::aanwezig() const { return !m_programma.isEmpty() && QFile::exists(m_programma); }

QString CurlDownloader::Adres(const FtpAccount& account, const QString& bron) {
    QString pad;
    for (const QString& deel : bron.split(u'/', Qt::SkipEmptyParts))
        pad += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(deel));
    return QStringLiteral("ftp://") + account.host + pad;
}

QByteArray CurlDownloader::Configuratie(const FtpAccount& account) {
    QString waarde = account.gebruiker + u':' + account.wachtwoord;
    waarde.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    waarde.remove(u'\r').remove(u'\n');
    return "user = \"" + waarde.toUtf8() + "\"\n";
}

QString CurlDownloader::GeenTlsMelding(const FtpAccount& account) {
    return QStringLiteral("De server ") + account.host +
           QStringLiteral(" biedt geen beveiligde verbinding (TLS) aan. Zonder TLS zouden de gebruikersnaam en het "
                          "wachtwoord onversleuteld over het internet gaan; daarom is er niets opgehaald. Vraag de "
                          "beheerder van de site om FTP met TLS (FTPS).");
}

QString FtpProxy::getoond() const {
    // "http://naam:geheim@proxy:3128": the part before "@" is the proxy's own account
    const qsizetype schema = adres.indexOf(QStringLiteral("://"));
    const qsizetype begin = schema < 0 ? 0 : schema + 3;
    const qsizetype apestaart = adres.lastIndexOf(u'@');
    if (apestaart < begin) return adres;
    return adres.left(begin) + adres.mid(apestaart + 1);
}

FtpProxy CurlDownloader::ProxyVoor(const FtpAccount& account, const QProcessEnvironment& omgeving) {
    // The order curl looks in for an ftp:// address; the first variable set counts, also
    // when it is empty (then there is no proxy).
    FtpProxy p;
    for (const char* naam : {"ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY"}) {
        const QString n = QString::fromLatin1(naam);
        if (!omgeving.contains(n)) continue;
        p.adres = omgeving.value(n).trimmed();
        p.variabele = n;
        break;
    }
    if (p.adres.isEmpty()) return {};
    const QString geen = omgeving.contains(QStringLiteral("no_proxy")) ? omgeving.value(QStringLiteral("no_proxy"))
                                                                         : omgeving.value(QStringLiteral("NO_PROXY"));
    // the host without its port ("host:2121", "[::1]:21")
    QString host = account.host.trimmed();
    if (host.startsWith(u'[')) host = host.mid(1, host.indexOf(u']') - 1);
    else if (host.count(u':') == 1) host = host.left(host.indexOf(u':'));
    for (QString naam : geen.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        if (naam == u"*") return {};
        while (naam.startsWith(u'.')) naam.remove(0, 1);
        if (naam.isEmpty()) continue;
        if (host.compare(naam, Qt::CaseInsensitive) == 0 || host.endsWith(u'.' + naam, Qt::CaseInsensitive)) return {};
    }
    return p;
}

QString CurlDownloader::GeenTunnelMelding(const FtpAccount& account, const FtpProxy& proxy) {
    return QStringLiteral("De proxy ") + proxy.getoond() + QStringLiteral(" (ingesteld in ") + proxy.variabele +
           QStringLiteral(") laat geen tunnel naar de server ") + account.host +
           QStringLiteral(" toe. Alleen door een tunnel gaan de gebruikersnaam en het wachtwoord beveiligd (TLS) langs een "
                          "proxy; daarom is er niets opgehaald. Vraag de beheerder van het netwerk om een tunnel (CONNECT) "
                          "naar deze server toe te laten, of haal de proxy weg uit ") +
           proxy.variabele + u'.';
}

bool CurlDownloader::IsGeenTunnelMelding(const QString& fout) {
    return fout.startsWith(QStringLiteral("De proxy ")) && fout.contains(QStringLiteral(") laat geen tunnel naar de server "));
}

QString CurlDownloader::TijdOpMelding(const FtpAccount& account, int seconden) {
    return QStringLiteral("De server ") + account.host + QStringLiteral(" heeft het bestand niet binnen %1 seconden geleverd; "
                                                                        "het ophalen is afgebroken. Probeer het later opnieuw.")
                                                             .arg(seconden);
}

bool CurlDownloader::haal(const FtpAccount& account, const QString& bron, const QString& doel, QString* fout) {
    const auto mislukt = [&](const QString& t) {
        if (fout) *fout = t;
        return false;
    };
    if (!aanwezig()) return mislukt(QStringLiteral("curl is niet gevonden"));
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const QProcessEnvironment omgeving = m_omgeving.value_or(QProcessEnvironment::systemEnvironment());
    p.setProcessEnvironment(omgeving);
    // -q first: no personal configuration file; -K -: the account comes on standard input.
    // --ssl-reqd: TLS or nothing, so that the account never travels in clear. --max-time
    // bounds the whole transfer; should curl itself not end, it is stopped a little later.
    // A proxy is given to curl here, or none, so that curl takes none from the environment on
    // its own: through a proxy only as a tunnel (a plain HTTP proxy would get the address with
    // the account in it and fetch the file itself, without TLS).
    const QString limiet = QString::number(m_tijdslimiet);
    const FtpProxy proxy = ProxyVoor(account, omgeving);
    const QStringList viaProxy = proxy.adres.isEmpty()
                                     ? QStringList{QStringLiteral("--noproxy"), QStringLiteral("*")}
                                     : QStringList{QStringLiteral("--proxy"), proxy.adres, QStringLiteral("--proxytunnel"),
                                                   QStringLiteral("--noproxy"), QString()};
    p.start(m_programma, QStringList{QStringLiteral("-q"), QStringLiteral("--silent"), QStringLiteral("--show-error"),
                                     QStringLiteral("--ssl-reqd"), QStringLiteral("--connect-timeout"),
                                     QString::number(std::min(30, m_tijdslimiet)), QStringLiteral("--max-time"), limiet} +
                             viaProxy +
                             QStringList{QStringLiteral("-K"), QStringLiteral("-"), QStringLiteral("-o"), doel,
                                         Adres(account, bron)});
    if (!p.waitForStarted(-1)) return mislukt(p.errorString());
    p.write(Configuratie(account));
    p.closeWriteChannel();
    if (!p.waitForFinished((m_tijdslimiet + 5) * 1000)) {
        p.kill();
        p.waitForFinished(5000);
        // What came before the end is no file of the site; the time-out is what the user needs
        // to hear, and a part that stays is never taken for the file (the caller reads nothing
        // after a failure).
        (void)VerwijderBestandPad(doel);
        return mislukt(TijdOpMelding(account, m_tijdslimiet));
    }
    if (p.exitStatus() != QProcess::NormalExit) return mislukt(QStringLiteral("curl is afgebroken"));
    if (p.exitCode() == kGeenTls) return mislukt(GeenTlsMelding(account));
    if (p.exitCode() == kTijdOp) {
        (void)VerwijderBestandPad(doel);   // what came before the end is no file of the site (as above)
        return mislukt(TijdOpMelding(account, m_tijdslimiet));
    }
    if (p.exitCode() != 0) {
        const QString reden = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        // curl's words for a CONNECT that the proxy refused (older and newer versions)
        if (!proxy.adres.isEmpty() && (reden.contains(QStringLiteral("CONNECT tunnel failed"), Qt::CaseInsensitive) ||
                                       reden.contains(QStringLiteral("after CONNECT"), Qt::CaseInsensitive)))
            return mislukt(GeenTunnelMelding(account, proxy));
        return mislukt((proxy.adres.isEmpty() ? QString()
                                              : QStringLiteral("Via de proxy ") + proxy.getoond() + QStringLiteral(" (") +
                                                    proxy.variabele + QStringLiteral("): ")) +
                       reden + QStringLiteral(" (curl %1)").arg(p.exitCode()));
    }
    if (fout) fout->clear();
    return true;
}

}  // namespace platform
