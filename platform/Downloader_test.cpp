#include "Downloader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The transfer through curl against a small local FTP server (pyftpdlib), when both are here.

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

// A local FTP server on a free port with one account, serving `map`.
class FtpServer {
public:
    explicit FtpServer(const QString& map) {
        const QString script = QStringLiteral(
            "import sys\n"
            "from pyftpdlib.authorizers import DummyAuthorizer\n"
            "from pyftpdlib.handlers import FTPHandler\n"
            "from pyftpdlib.servers import FTPServer\n"
            "import logging\n"
            "logging.disable(logging.CRITICAL)\n"
            "a = DummyAuthorizer()\n"
            "a.add_user('s12345', 'ge\"heim', sys.argv[1], perm='elr')\n"
            "h = FTPHandler\n"
            "h.authorizer = a\n"
            "h.auth_failed_timeout = 0.1\n"
            "s = FTPServer(('127.0.0.1', 0), h)\n"
            "print(s.socket.getsockname()[1], flush=True)\n"
            "s.serve_forever()\n");
        m_p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, map});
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

TEST(Downloader, HaaltBestandenVanEenFtpServer) {
    CurlDownloader d;
    if (!d.aanwezig()) GTEST_SKIP() << "curl ontbreekt";
    QTemporaryDir site, lokaal;
    ASSERT_TRUE(QDir(site.path()).mkpath("domains/h/public_html/scorevia-Klaver/ctr/Avond 1"));
    QFile f(site.filePath("domains/h/public_html/scorevia-Klaver/ctr/Avond 1/zitinfo.js"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("zi[0]=\r\n");
    f.close();
    FtpServer server(site.path());
    if (server.poort() == 0) GTEST_SKIP() << "pyftpdlib ontbreekt";
    const QString host = QStringLiteral("127.0.0.1:%1").arg(server.poort());
    const QString doel = lokaal.filePath("zitinfo.js");
    QString fout;
    ASSERT_TRUE(d.haal({host, "s12345", "ge\"heim"}, "domains/h/public_html/scorevia-Klaver/ctr/Avond 1/zitinfo.js", doel, &fout))
        << fout.toStdString();
    QFile g(doel);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("zi[0]=\r\n"), g.readAll());

    // A missing file and a wrong password both fail, with the reason.
    EXPECT_FALSE(d.haal({host, "s12345", "ge\"heim"}, "domains/h/public_html/scorevia-Klaver/ctr/x.ctr",
                        lokaal.filePath("x.ctr"), &fout));
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_FALSE(d.haal({host, "s12345", "fout"}, "domains/h/public_html/scorevia-Klaver/ctr/Avond 1/zitinfo.js",
                        lokaal.filePath("y.js"), &fout));
}

}  // namespace Downloader_test
