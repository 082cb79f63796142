#include "Downloader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

}  // namespace Downloader_test
