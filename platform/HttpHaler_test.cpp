/*
 * Runs QtHttpHaler against a local ProefSite that acts as its HTTP proxy, so the made-up hosts
 * need not exist. The proxy is passed in http_proxy, which is state of the whole process: the
 * fixture sets it before each test and removes it after, and a test may point it elsewhere
 * halfway.
 */
#include "HttpHaler.h"
#include "ProefSite.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace HttpHaler_test {

// Requests go through the local site as the proxy, so the address keeps its own form.
class HttpHalerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(site.start());
        qputenv("http_proxy", site.proxyAdres().toLatin1());
        // A no_proxy from the environment could send a request past the site.
        qunsetenv("no_proxy");
    }
    void TearDown() override { qunsetenv("http_proxy"); }
    platform::ProefSite site;
};

TEST_F(HttpHalerTest, StatusEnInhoud) {
    site.zetAntwoord("/afm/dinsdag/afmelddata.txt", 200, "a\nb\n");
    site.zetAntwoord("/fout.txt", 500, "Internal error");
    struct Geval {
        const char* pad;
        bool gelukt;
        int status;
        QByteArray inhoud;
    };
    const Geval gevallen[] = {{"/afm/dinsdag/afmelddata.txt", true, 200, "a\nb\n"},
                              {"/weg.txt", false, 404, {}},
                              {"/fout.txt", false, 500, "Internal error"}};
    platform::QtHttpHaler haler;
    for (const auto& g : gevallen) {
        const auto a = haler.haal(QStringLiteral("http://www.mijnclub.nl") + QString::fromLatin1(g.pad));
        EXPECT_EQ(a.gelukt, g.gelukt) << g.pad;
        EXPECT_EQ(a.status, g.status) << g.pad;
        // An empty expected body is not compared: the table leaves the text of the 404 open.
        if (!g.inhoud.isEmpty()) EXPECT_EQ(a.inhoud, g.inhoud) << g.pad;
        EXPECT_EQ(a.fout.isEmpty(), g.gelukt) << g.pad;
    }
    ASSERT_FALSE(site.verzoeken.isEmpty());
    // A client that talks to a proxy puts the whole address in the request line, not only the
    // path.
    EXPECT_EQ(site.verzoeken.first(), "GET http://www.mijnclub.nl/afm/dinsdag/afmelddata.txt HTTP/1.1");
}

TEST_F(HttpHalerTest, TeGrootBestandGeweigerd) {
    site.zetAntwoord("/groot.txt", 200, QByteArray(5000, 'x'));
    // A cap of 1000 bytes against a body of 5000: the answer must come back empty, not cut off at
    // the cap.
    platform::QtHttpHaler haler(1000);
    const auto a = haler.haal("http://www.mijnclub.nl/groot.txt");
    EXPECT_FALSE(a.gelukt);
    EXPECT_TRUE(a.inhoud.isEmpty());
}

TEST_F(HttpHalerTest, BestandUitMapEnGeenVerbinding) {
    QTemporaryDir map;
    QDir().mkpath(map.filePath("afm/x"));
    QFile f(map.filePath("afm/x/afmelddata.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("regel\n");
    f.close();
    platform::ProefSite mapSite(map.path());
    ASSERT_TRUE(mapSite.start());
    // Takes the place of the fixture's site; haal makes a new network manager on each call, so the
    // next request goes here.
    qputenv("http_proxy", mapSite.proxyAdres().toLatin1());
    platform::QtHttpHaler haler;
    EXPECT_EQ(haler.haal("http://www.club.nl/afm/x/afmelddata.txt").inhoud, "regel\n");
    // Nothing outside the folder is served.
    EXPECT_EQ(haler.haal("http://www.club.nl/afm/../../geheim.txt").status, 404);
    // Nobody listens on the proxy's port: no status, an error.
    qputenv("http_proxy", QByteArray("http://127.0.0.1:1"));
    const auto a = haler.haal("http://www.club.nl/afm/x/afmelddata.txt");
    EXPECT_FALSE(a.gelukt);
    EXPECT_EQ(a.status, 0);
    EXPECT_FALSE(a.fout.isEmpty());
}

}  // namespace HttpHaler_test

int main(int argc, char** argv) {
    // Has to outlive the test run, since haal waits in an event loop.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
