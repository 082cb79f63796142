#include "Bestandskenmerk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace bestandskenmerk_test {

namespace {

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The hook for as long as the object lives.
struct Haak {
    explicit Haak(std::function<void(const QString&)> h) { platform::ZetVoorHernoemen(std::move(h)); }
    ~Haak() { platform::ZetVoorHernoemen({}); }
    Haak(const Haak&) = delete;
    Haak& operator=(const Haak&) = delete;
};

}  // namespace

// Another start removes the temporary file of a write between its writing and its rename (it
// took it for a leftover): the write makes it once more and renames it. Removed again, the
// write fails with the true reason, and the file keeps its old bytes.
TEST(SchrijfViaTijdelijkPad, TijdelijkBestandWeggehaaldVoorHetHernoemen) {
    const struct {
        const char* wat;
        int wegHalen;  // how many times the hook removes the temporary file
        bool gelukt;
        int geschreven;  // how many times the temporary file is written
    } gevallen[] = {
        {"niet weggehaald", 0, true, 1},
        {"een keer weggehaald", 1, true, 2},
        {"steeds weggehaald", 99, false, 2},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString pad = d.filePath(QStringLiteral("TLMspelers.txt"));
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("HKEY=100003\r\n");
        }
        int gezien = 0, weg = 0;
        const Haak haak([&](const QString& tijdelijk) {
            ++gezien;
            EXPECT_TRUE(QFileInfo(tijdelijk).fileName().startsWith(QStringLiteral(".TLMspelers.txt.~tlm")));
            if (weg < g.wegHalen && QFile::remove(tijdelijk)) ++weg;
        });
        QString fout;
        EXPECT_EQ(platform::SchrijfViaTijdelijkPad(pad, "HKEY=100004\r\n", &fout), g.gelukt);
        EXPECT_EQ(gezien, g.geschreven);
        EXPECT_EQ(Lees(pad), g.gelukt ? QByteArray("HKEY=100004\r\n") : QByteArray("HKEY=100003\r\n"));
        if (g.gelukt) {
            EXPECT_TRUE(fout.isEmpty());
        } else {
            EXPECT_EQ(fout, QStringLiteral("het tijdelijke bestand waarin het werd geschreven, is twee keer weggehaald voordat "
                                           "het zijn plaats kon innemen (door een programma dat intussen werd gestart, "
                                           "misschien op een andere computer van de club); '") +
                                QDir::toNativeSeparators(pad) + QStringLiteral("' is gebleven zoals het was"));
        }
        // Nothing of the write is left beside the file.
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("TLMspelers.txt")});
    }
}

// A file made only when missing: one that is there already, or that another program (here, or
// on another computer of the club) puts there between the check and the step that names the
// new file, is kept byte for byte; the first making still works, and nothing is left beside it.
TEST(MaakBestandAlsNieuwPad, EenBestandDatIntussenKwamBlijft) {
    using platform::NieuwBestand;
    const QByteArray voorbeeld("[Machine]\r\nNr=1\r\n");
    const QByteArray vanAnder("[Machine]\r\nNr=7\r\n");
    const struct {
        const char* wat;
        bool alEr;          // the file is there before the call
        bool komtIntussen;  // another program makes the file after the check
        bool mapIntussen;   // ... or a folder by that name
        int wegHalen;       // how many times the temporary file is removed before it is named
        NieuwBestand uitkomst;
        const char* inhoud;  // what the name holds afterwards ("" for a folder or nothing)
        int geschreven;      // how many times the hook is called
    } gevallen[] = {
        {"eerste start", false, false, false, 0, NieuwBestand::Gemaakt, "[Machine]\r\nNr=1\r\n", 1},
        {"al aanwezig", true, false, false, 0, NieuwBestand::WasEr, "[Machine]\r\nNr=7\r\n", 0},
        {"intussen gemaakt", false, true, false, 0, NieuwBestand::WasEr, "[Machine]\r\nNr=7\r\n", 1},
        {"intussen een map", false, false, true, 0, NieuwBestand::WasEr, "", 1},
        {"tijdelijk bestand een keer weggehaald", false, false, false, 1, NieuwBestand::Gemaakt, "[Machine]\r\nNr=1\r\n", 2},
        {"tijdelijk bestand steeds weggehaald", false, false, false, 99, NieuwBestand::Mislukt, "", 2},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString pad = d.filePath(QStringLiteral("ZKR.ini"));
        const auto schrijfAnder = [&] {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::NewOnly));
            f.write(vanAnder);
        };
        if (g.alEr) schrijfAnder();
        int gezien = 0, weg = 0;
        const Haak haak([&](const QString& tijdelijk) {
            ++gezien;
            EXPECT_TRUE(QFileInfo(tijdelijk).fileName().startsWith(QStringLiteral(".ZKR.ini.~tlm")));
            if (g.komtIntussen) schrijfAnder();
            if (g.mapIntussen) EXPECT_TRUE(QDir(d.path()).mkdir(QStringLiteral("ZKR.ini")));
            if (weg < g.wegHalen && QFile::remove(tijdelijk)) ++weg;
        });
        QString fout;
        EXPECT_EQ(platform::MaakBestandAlsNieuwPad(pad, voorbeeld, &fout), g.uitkomst);
        EXPECT_EQ(gezien, g.geschreven);
        EXPECT_EQ(Lees(pad), QByteArray(g.inhoud));
        EXPECT_EQ(QFileInfo(pad).isDir(), g.mapIntussen);
        if (g.uitkomst == NieuwBestand::Mislukt)
            EXPECT_EQ(fout, QStringLiteral("het tijdelijke bestand waarin het werd geschreven, is twee keer weggehaald voordat "
                                           "het zijn plaats kon innemen (door een programma dat intussen werd gestart, "
                                           "misschien op een andere computer van de club); '") +
                                QDir::toNativeSeparators(pad) + QStringLiteral("' is niet gemaakt"));
        else
            EXPECT_TRUE(fout.isEmpty());
        const QStringList over = QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(over, g.uitkomst == NieuwBestand::Mislukt ? QStringList{} : QStringList{QStringLiteral("ZKR.ini")});
    }
}

// A folder that is not there: nothing is made, and the reason is true.
TEST(MaakBestandAlsNieuwPad, MapOntbreekt) {
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    QString fout;
    EXPECT_EQ(platform::MaakBestandAlsNieuwPad(d.filePath(QStringLiteral("weg/ZKU.ini")), "x", &fout), platform::NieuwBestand::Mislukt);
    EXPECT_EQ(fout, QStringLiteral("het bestand of de map bestaat niet"));
}

}  // namespace bestandskenmerk_test
