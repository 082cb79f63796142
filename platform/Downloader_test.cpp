#include "Downloader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QHostAddress>
#include <QTcpServer>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

// The transfer through curl against a small local FTP server (testdata/FtpProefServer.py), when
// curl, python3 and openssl are here.

namespace Downloader_test {

using platform::CurlDownloader;
using platform::FtpAccount;

TEST(Downloader, AdresCodeertElkDeelApart) {
    const FtpAccount a{"web.example:2121", "s12345", "geheim"};
    EXPECT_EQ(QStringLiteral("ftp://web.example:2121/domains/web.example/public_html/scorevia-De%20Klaver/ctr/Avond%201.ctr"),
              CurlDownloader::Adres(a, "domains/web.example/public_html/scorevia-De Klaver/ctr/Avond 1.ctr"));
}

TEST(Downloader, WachtwoordAlleenInDeConfiguratieEnGeciteerd) {
    const FtpAccount a{"h", "s12345", "ge\"h\\eim\n"};
    EXPECT_EQ(QByteArray("user = \"s12345:ge\\\"h\\\\eim\"\n"), CurlDownloader::Configuratie(a));
    EXPECT_FALSE(CurlDownloader::Adres(a, "x/y").contains("eim"));
}

TEST(Downloader, OntbrekendProgramma) {
    CurlDownloader d(QStringLiteral("/bestaat/niet/curl"));
    EXPECT_FALSE(d.aanwezig());
    QString fout;
    EXPECT_FALSE(d.haal({"h", "u", "w"}, "a", "/tmp/x", &fout));
    EXPECT_FALSE(fout.isEmpty());
}

// A site that takes the connection and then says nothing: the transfer ends at its time
// limit, not at the connection time-out, and says why; no file is left.
TEST(Downloader, StilleSiteStoptNaDeTijdslimiet) {
    CurlDownloader d(QString(), 2);
    if (!d.aanwezig()) GTEST_SKIP() << "curl ontbreekt";
    EXPECT_EQ(2, d.tijdslimiet());
    QTcpServer stil;   // listens; the connection waits in its queue, never greeted
    ASSERT_TRUE(stil.listen(QHostAddress::LocalHost));
    const FtpAccount a{QStringLiteral("127.0.0.1:%1").arg(stil.serverPort()), "s12345", "geheim"};
    QTemporaryDir lokaal;
    const QString doel = lokaal.filePath("zitinfo.js");
    QElapsedTimer klok;
    klok.start();
    QString fout;
    EXPECT_FALSE(d.haal(a, "domains/h/zitinfo.js", doel, &fout));
    EXPECT_LT(klok.elapsed(), 20000);
    EXPECT_EQ(CurlDownloader::TijdOpMelding(a, 2), fout);
    EXPECT_TRUE(fout.contains("niet binnen 2 seconden")) << fout.toStdString();
    EXPECT_FALSE(QFile::exists(doel));
}

// A transfer program that does not end by itself is stopped shortly after the limit.
TEST(Downloader, HangendProgrammaWordtGestopt) {
    QTemporaryDir map;
    const QString stub = map.filePath("curl");
    QFile f(stub);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexec sleep 60\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CurlDownloader d(stub, 1);
    QElapsedTimer klok;
    klok.start();
    QString fout;
    EXPECT_FALSE(d.haal({"h", "u", "w"}, "a", map.filePath("a"), &fout));
    EXPECT_LT(klok.elapsed(), 15000);
    EXPECT_EQ(CurlDownloader::TijdOpMelding({"h", "u", "w"}, 1), fout);
}

// The proxy curl is given for an FTP address: the FTP and the general variable, each in either
// case, the lower case first; no_proxy's hosts and domains go without one; the HTTP variables
// are not for FTP.
TEST(Downloader, ProxyUitDeOmgeving) {
    struct Geval {
        std::vector<std::pair<const char*, const char*>> omgeving;
        const char* host;
        const char* adres;      // "" for no proxy
        const char* variabele;
    };
    const Geval gevallen[] = {
        {{}, "web.example", "", ""},
        {{{"http_proxy", "http://p:3128"}, {"HTTPS_PROXY", "http://p:3129"}}, "web.example", "", ""},
        {{{"ftp_proxy", "http://p:3128"}}, "web.example", "http://p:3128", "ftp_proxy"},
        {{{"FTP_PROXY", "http://p:3128"}}, "web.example", "http://p:3128", "FTP_PROXY"},
        {{{"all_proxy", "socks5://p:1080"}}, "web.example", "socks5://p:1080", "all_proxy"},
        {{{"ALL_PROXY", "p:8080"}}, "web.example:2121", "p:8080", "ALL_PROXY"},
        {{{"ALL_PROXY", "http://b:1"}, {"ftp_proxy", "http://a:1"}, {"FTP_PROXY", "http://c:1"}}, "web.example", "http://a:1",
         "ftp_proxy"},
        // a variable set empty is no proxy, and the next is not looked at (as curl does)
        {{{"ftp_proxy", ""}, {"all_proxy", "http://p:1"}}, "web.example", "", ""},
        {{{"ftp_proxy", "http://p:1"}, {"no_proxy", "*"}}, "web.example", "", ""},
        {{{"ftp_proxy", "http://p:1"}, {"no_proxy", "localhost, .example"}}, "web.example:21", "", ""},
        {{{"ftp_proxy", "http://p:1"}, {"NO_PROXY", "Web.Example"}}, "web.example", "", ""},
        {{{"ftp_proxy", "http://p:1"}, {"no_proxy", "example"}}, "ftp.web.example", "", ""},
        {{{"ftp_proxy", "http://p:1"}, {"no_proxy", "eb.example,other"}}, "web.example", "http://p:1", "ftp_proxy"},
        {{{"ftp_proxy", "http://p:1"}, {"no_proxy", "127.0.0.1"}}, "127.0.0.1:2121", "", ""},
    };
    for (const Geval& g : gevallen) {
        QProcessEnvironment omgeving;
        QString wat;
        for (const auto& [n, w] : g.omgeving) {
            omgeving.insert(QString::fromLatin1(n), QString::fromLatin1(w));
            wat += QStringLiteral("%1=%2 ").arg(QLatin1String(n), QLatin1String(w));
        }
        SCOPED_TRACE((wat + QLatin1String(g.host)).toStdString());
        const platform::FtpProxy p = CurlDownloader::ProxyVoor({QString::fromLatin1(g.host), "u", "w"}, omgeving);
        EXPECT_EQ(QString::fromLatin1(g.adres), p.adres);
        if (*g.adres) EXPECT_EQ(QString::fromLatin1(g.variabele), p.variabele);
    }
    // A proxy's own account is not shown.
    EXPECT_EQ(QStringLiteral("http://proxy:3128"), (platform::FtpProxy{"http://naam:ge@heim@proxy:3128", "ftp_proxy"}.getoond()));
    EXPECT_EQ(QStringLiteral("proxy:3128"), (platform::FtpProxy{"naam:w@proxy:3128", "ALL_PROXY"}.getoond()));
    EXPECT_EQ(QStringLiteral("http://proxy:3128"), (platform::FtpProxy{"http://proxy:3128", "ALL_PROXY"}.getoond()));
}

// A stand-in HTTP proxy (testdata/ProxyProefServer.py) on a free port that writes every byte a
// client sends it to `log`: as a tunnel, or refusing every tunnel.
class ProxyServer {
public:
    ProxyServer(bool tunnel, const QString& log) {
        m_p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TLM_BRONMAP "/platform/testdata/ProxyProefServer.py"),
                                                        tunnel ? QStringLiteral("tunnel") : QStringLiteral("weiger"), log});
        if (!m_p.waitForStarted(30000) || !m_p.waitForReadyRead(60000)) return;
        m_poort = QString::fromLatin1(m_p.readLine()).trimmed().toInt();
    }
    ~ProxyServer() {
        m_p.kill();
        m_p.waitForFinished(5000);
    }
    int poort() const { return m_poort; }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_poort); }

private:
    QProcess m_p;
    int m_poort = 0;
};

// A local FTP server on a free port with one account, serving `map` (testdata/FtpProefServer.py,
// the Python standard library alone): with TLS on a certificate made for 127.0.0.1, or without.
class FtpServer {
public:
    FtpServer(const QString& map, bool tls, const QString& cert, const QString& sleutel, const QString& log) {
        m_p.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(TLM_BRONMAP "/platform/testdata/FtpProefServer.py"), map,
                   tls ? QStringLiteral("tls") : QStringLiteral("plat"), cert, sleutel, log});
        if (!m_p.waitForStarted(30000) || !m_p.waitForReadyRead(60000)) return;  // slow on a busy machine
        m_poort = QString::fromLatin1(m_p.readLine()).trimmed().toInt();
    }
    ~FtpServer() {
        m_p.kill();
        m_p.waitForFinished(5000);
    }
    int poort() const { return m_poort; }

private:
    QProcess m_p;
    int m_poort = 0;
};

// The site, a certificate for 127.0.0.1 that curl is told to trust, and a server of each kind.
class FtpSite : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.aanwezig()) GTEST_SKIP() << "curl ontbreekt";
        if (!QFile::exists("/usr/bin/python3")) GTEST_SKIP() << "python3 ontbreekt";
        const QString openssl = QStandardPaths::findExecutable("openssl");
        if (openssl.isEmpty()) GTEST_SKIP() << "openssl ontbreekt";
        ASSERT_TRUE(QDir(site.path()).mkpath("domains/h/public_html/scorevia-Klaver/ctr/Avond 1"));
        QFile f(site.filePath("domains/h/public_html/scorevia-Klaver/ctr/Avond 1/zitinfo.js"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("zi[0]=\r\n");
        f.close();
        cert = lokaal.filePath("cert.pem");
        sleutel = lokaal.filePath("key.pem");
        QProcess p;
        p.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", sleutel, "-out", cert, "-days", "2",
                          "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_TRUE(QFile::exists(cert)) << p.readAllStandardError().toStdString();
        for (const char* n : {"CURL_CA_BUNDLE", "SSL_CERT_FILE"}) {
            m_oud.emplace_back(n, qEnvironmentVariableIsSet(n) ? std::optional(qgetenv(n)) : std::nullopt);
            qputenv(n, cert.toLocal8Bit());
        }
    }
    void TearDown() override {
        for (const auto& [n, w] : m_oud) {
            if (w) qputenv(n, *w);
            else qunsetenv(n);
        }
    }
    QStringList Log() const {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts) : QStringList();
    }
    CurlDownloader d;
    QTemporaryDir site, lokaal;
    QString cert, sleutel, log = lokaal.filePath("server.log");
    const QString bron = "domains/h/public_html/scorevia-Klaver/ctr/Avond 1/zitinfo.js";

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_oud;
};

TEST_F(FtpSite, HaaltBestandenOverTls) {
    FtpServer server(site.path(), true, cert, sleutel, log);
    ASSERT_NE(0, server.poort());
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.poort());
    const QString doel = lokaal.filePath("zitinfo.js");
    QString fout;
    ASSERT_TRUE(d.haal({host, "s12345", "ge\"heim"}, bron, doel, &fout)) << fout.toStdString() << "\n"
                                                                         << Log().join('|').toStdString();
    QFile g(doel);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("zi[0]=\r\n"), g.readAll());
    // The account went over TLS: AUTH came before the user and the password.
    const QStringList l = Log();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l.front().startsWith("AUTH ")) << l.join('|').toStdString();
    EXPECT_LT(l.indexOf(QRegularExpression("^AUTH TLS$|^AUTH SSL$")), l.indexOf("PASS ***"));
    EXPECT_TRUE(l.contains("PROT P")) << l.join('|').toStdString();

    // A missing file and a wrong password both fail, with the reason.
    EXPECT_FALSE(d.haal({host, "s12345", "ge\"heim"}, "domains/h/public_html/scorevia-Klaver/ctr/x.ctr",
                        lokaal.filePath("x.ctr"), &fout));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_FALSE(d.haal({host, "s12345", "fout"}, bron, lokaal.filePath("y.js"), &fout));
    EXPECT_FALSE(fout.isEmpty());
}

// A server without TLS is refused before the account is sent, and the message says why.
TEST_F(FtpSite, ServerZonderTlsWordtGeweigerd) {
    FtpServer server(site.path(), false, cert, sleutel, log);
    ASSERT_NE(0, server.poort());
    const platform::FtpAccount account{QStringLiteral("127.0.0.1:%1").arg(server.poort()), "s12345", "ge\"heim"};
    const QString doel = lokaal.filePath("zitinfo.js");
    QString fout;
    EXPECT_FALSE(d.haal(account, bron, doel, &fout));
    EXPECT_EQ(CurlDownloader::GeenTlsMelding(account), fout);
    EXPECT_TRUE(fout.contains("geen beveiligde verbinding (TLS)")) << fout.toStdString();
    EXPECT_TRUE(fout.contains(account.host));
    EXPECT_FALSE(QFile::exists(doel));
    const QStringList l = Log();
    EXPECT_FALSE(l.isEmpty());
    for (const QString& r : l) {
        EXPECT_FALSE(r.startsWith("USER")) << r.toStdString();
        EXPECT_FALSE(r.startsWith("PASS")) << r.toStdString();
    }
}

// What a log file of the stand-in servers holds from byte `vanaf` on (the servers keep their
// log open, so a test reads on from where it was rather than removing it).
QByteArray LogVanaf(const QString& pad, qint64 vanaf) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().mid(vanaf);
}

// The environment of the system without any proxy variable, and with `naam`=`waarde`.
QProcessEnvironment MetProxy(const QString& naam, const QString& waarde) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ftp_proxy", "FTP_PROXY", "all_proxy",
                          "ALL_PROXY", "no_proxy", "NO_PROXY"})
        e.remove(QString::fromLatin1(n));
    if (!naam.isEmpty()) e.insert(naam, waarde);
    return e;
}

// The account in each form it could take past a proxy: as typed, in an address, and as an
// HTTP authorisation.
QList<QByteArray> AccountVormen() {
    return {QByteArray("ge\"heim"), QByteArray("ge%22heim"), QByteArray("s12345:ge\"heim").toBase64(),
            QByteArray("USER s12345"), QByteArray("s12345:")};
}

// Under each proxy variable (upper and lower case) the account goes only inside TLS: a proxy
// for FTP (ftp_proxy, all_proxy) is used as a tunnel, the server sees AUTH before the account,
// and no byte the proxy got holds the account; the HTTP variables do not send FTP through a
// proxy at all.
TEST_F(FtpSite, OnderElkeProxyAlleenBinnenTls) {
    FtpServer server(site.path(), true, cert, sleutel, log);
    ASSERT_NE(0, server.poort());
    const QString proxyLog = lokaal.filePath("proxy.log");
    ProxyServer proxy(true, proxyLog);
    ASSERT_NE(0, proxy.poort());
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.poort());
    struct Geval {
        const char* variabele;
        bool viaProxy;
    };
    const Geval gevallen[] = {{"http_proxy", false}, {"HTTP_PROXY", false}, {"https_proxy", false}, {"HTTPS_PROXY", false},
                              {"ftp_proxy", true},   {"FTP_PROXY", true},   {"all_proxy", true},    {"ALL_PROXY", true}};
    int n = 0;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.variabele);
        const qint64 serverVanaf = QFileInfo(log).size(), proxyVanaf = QFileInfo(proxyLog).size();
        d.zetOmgeving(MetProxy(QString::fromLatin1(g.variabele), proxy.adres()));
        const QString doel = lokaal.filePath(QStringLiteral("zitinfo-%1.js").arg(++n));
        QString fout;
        ASSERT_TRUE(d.haal({host, "s12345", "ge\"heim"}, bron, doel, &fout)) << fout.toStdString();
        QFile g2(doel);
        ASSERT_TRUE(g2.open(QIODevice::ReadOnly));
        EXPECT_EQ(QByteArray("zi[0]=\r\n"), g2.readAll());
        const QStringList l = QString::fromUtf8(LogVanaf(log, serverVanaf)).split('\n', Qt::SkipEmptyParts);
        const auto auth = l.indexOf(QRegularExpression("^AUTH TLS$|^AUTH SSL$"));
        ASSERT_GE(auth, 0) << l.join('|').toStdString();
        EXPECT_LT(auth, l.indexOf("USER s12345")) << l.join('|').toStdString();
        EXPECT_LT(auth, l.indexOf("PASS ***")) << l.join('|').toStdString();
        // The proxy relays the end of the case before's tunnel on its own time, so those bytes
        // may still come ahead of this case's request in the log.
        const QByteArray langs = LogVanaf(proxyLog, proxyVanaf);
        EXPECT_EQ(g.viaProxy, langs.contains("CONNECT 127.0.0.1:" + QByteArray::number(server.poort()) + " "))
            << langs.left(200).toStdString();
        for (const QByteArray& v : AccountVormen()) EXPECT_FALSE(langs.contains(v)) << v.toStdString();
    }
}

// A proxy that lets no tunnel through: nothing is fetched, the message names the proxy and the
// variable it is set in, and neither the proxy nor the server got the account.
TEST_F(FtpSite, ProxyZonderTunnelWordtGeweigerd) {
    FtpServer server(site.path(), true, cert, sleutel, log);
    ASSERT_NE(0, server.poort());
    const QString proxyLog = lokaal.filePath("proxy.log");
    ProxyServer proxy(false, proxyLog);
    ASSERT_NE(0, proxy.poort());
    const platform::FtpAccount account{QStringLiteral("127.0.0.1:%1").arg(server.poort()), "s12345", "ge\"heim"};
    for (const char* variabele : {"ftp_proxy", "ALL_PROXY"}) {
        SCOPED_TRACE(variabele);
        const qint64 proxyVanaf = QFileInfo(proxyLog).size();
        // the proxy's own account in its address is not shown
        const QString adres = proxy.adres().replace("http://", "http://wie:pw@");
        d.zetOmgeving(MetProxy(QString::fromLatin1(variabele), adres));
        const QString doel = lokaal.filePath("zitinfo.js");
        QString fout;
        EXPECT_FALSE(d.haal(account, bron, doel, &fout));
        EXPECT_EQ(QStringLiteral("De proxy %1 (ingesteld in %2) laat geen tunnel naar de server %3 toe. Alleen door een "
                                 "tunnel gaan de gebruikersnaam en het wachtwoord beveiligd (TLS) langs een proxy; daarom is "
                                 "er niets opgehaald. Vraag de beheerder van het netwerk om een tunnel (CONNECT) naar deze "
                                 "server toe te laten, of haal de proxy weg uit %2.")
                      .arg(proxy.adres(), QString::fromLatin1(variabele), account.host),
                  fout);
        EXPECT_EQ(CurlDownloader::GeenTunnelMelding(account, CurlDownloader::ProxyVoor(account, MetProxy(variabele, adres))),
                  fout);
        EXPECT_FALSE(QFileInfo(doel).size() > 0);
        const QByteArray langs = LogVanaf(proxyLog, proxyVanaf);
        EXPECT_TRUE(langs.startsWith("CONNECT ")) << langs.toStdString();
        for (const QByteArray& v : AccountVormen()) EXPECT_FALSE(langs.contains(v)) << v.toStdString();
    }
    for (const QString& r : Log()) {
        EXPECT_FALSE(r.startsWith("USER")) << r.toStdString();
        EXPECT_FALSE(r.startsWith("PASS")) << r.toStdString();
    }
}

}  // namespace Downloader_test
