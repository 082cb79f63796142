#include "Downloader.h"

#include "Schijfacties.h"

#include <QFile>
#include <QProcess>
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
    // -q first: no personal configuration file; -K -: the account comes on standard input.
    // --ssl-reqd: TLS or nothing, so that the account never travels in clear. --max-time
    // bounds the whole transfer; should curl itself not end, it is stopped a little later.
    const QString limiet = QString::number(m_tijdslimiet);
    p.start(m_programma, {QStringLiteral("-q"), QStringLiteral("--silent"), QStringLiteral("--show-error"),
                          QStringLiteral("--ssl-reqd"), QStringLiteral("--connect-timeout"),
                          QString::number(std::min(30, m_tijdslimiet)), QStringLiteral("--max-time"), limiet,
                          QStringLiteral("-K"), QStringLiteral("-"), QStringLiteral("-o"), doel, Adres(account, bron)});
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
    if (p.exitCode() != 0)
        return mislukt(QString::fromLocal8Bit(p.readAllStandardError()).trimmed() +
                       QStringLiteral(" (curl %1)").arg(p.exitCode()));
    if (fout) fout->clear();
    return true;
}

}  // namespace platform
