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

}  // namespace bestandskenmerk_test
