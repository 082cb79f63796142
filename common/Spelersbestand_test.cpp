// The pairs file: a writer never writes pair lines its readers would read otherwise.

#include "Spelersbestand.h"

#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Codepagina.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace spelersbestand_test {

namespace {

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}

}  // namespace

// The lines of real pairs files are written (guests, sit-outs, an empty place, blanks before
// the keys, comments, the empty last line); what a reader would take otherwise is refused,
// naming the line, and the file stays as it was.
TEST(ParenBestandSchrijven, WatDeLezersAndersLezenWordtNietGeschreven) {
    struct Geval {
        const char* naam;
        QStringList regels;
        const char* fout;  // empty: written
    };
    const Geval gevallen[] = {
        {"gewoon", {"A01 100001 - 100002", "A02 230 - 230", "A03 0 - 0", "B01 100017 - 100018", ""}, ""},
        {"lege-plaats-en-blanken", {"# Dinsdag", "A01    100001 - 100002", "A02", "  A03 100005 - 100006"}, ""},
        {"z99", {"Z99 1 - 2"}, ""},
        {"honderd-paren", {"A99 1 - 2", "A100 3 - 4"},
         "Regel 2 ('A100 3 - 4'): een paar begint met een lijnletter en een paarnummer van twee cijfers (A01 tot en met Z99)."},
        {"kleine-letter", {"a01 1 - 2"},
         "Regel 1 ('a01 1 - 2'): een paar begint met een lijnletter en een paarnummer van twee cijfers (A01 tot en met Z99)."},
        {"paar-nul", {"A00 1 - 2"},
         "Regel 1 ('A00 1 - 2'): een paar begint met een lijnletter en een paarnummer van twee cijfers (A01 tot en met Z99)."},
        {"komma", {"A01 1 - 2", "A02 3,4 - 5"}, "Regel 2 ('A02 3,4 - 5'): een komma, \"#\" of aanhalingsteken kan in een paar niet staan."},
        {"hekje", {"A01 1 - 2 #x"}, "Regel 1 ('A01 1 - 2 #x'): een komma, \"#\" of aanhalingsteken kan in een paar niet staan."},
        {"twee-keer", {"A01 1 - 2", "A02 3 - 4", "A01 5 - 6"}, "Regel 3 ('A01 5 - 6'): paar A01 staat er twee keer in."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir map;
        const QString pad = map.filePath("Spelers.txt");
        const QByteArray oud = "# Oud\r\nA01 7 - 8\r\n";
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, oud));
        EXPECT_EQ(tlm::ParenRegelsSchrijffout(g.regels), QString::fromUtf8(g.fout));
        QString fout;
        const bool geschreven = tlm::SchrijfParenBestand(pad, g.regels, &fout);
        EXPECT_EQ(geschreven, *g.fout == 0);
        if (!geschreven) {
            EXPECT_EQ(fout, QString::fromUtf8(g.fout));
            EXPECT_EQ(Lees(pad), oud);
            continue;
        }
        // Read back: every pair line as it was given, the old comment kept before its pair.
        QStringList verwacht;
        for (const QString& r : g.regels)
            if (!r.trimmed().isEmpty() && !r.trimmed().startsWith('#')) verwacht << r.trimmed();
        EXPECT_EQ(tlm::PaarItems(tlm::VanCp1252(Lees(pad))), verwacht);
        EXPECT_TRUE(Lees(pad).contains("# Oud\r\n")) << Lees(pad).toStdString();
    }
}

TEST(ParenBestandSchrijven, EenBestandDatNietTeLezenIsBlijft) {
    QTemporaryDir map;
    const QString pad = map.filePath("Spelers.txt");
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, "A01 1 - 2\r\n"));
    ASSERT_TRUE(QFile::setPermissions(pad, QFileDevice::WriteOwner));  // not readable
    if (QFile(pad).open(QIODevice::ReadOnly)) GTEST_SKIP() << "runs as a user who reads every file";
    QString fout;
    EXPECT_FALSE(tlm::SchrijfParenBestand(pad, {"A01 3 - 4"}, &fout));
    EXPECT_TRUE(fout.contains("Spelers.txt")) << fout.toStdString();
    ASSERT_TRUE(QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(Lees(pad), "A01 1 - 2\r\n");
}

// A new pairs file is made of its lines when none is there; one that another computer of the
// club made between the check and the making is kept byte for byte; lines a reader would take
// otherwise make nothing.
TEST(ParenBestandSchrijven, NieuwAlleenAlsErGeenIs) {
    QTemporaryDir map;
    const QString pad = map.filePath("Spelers.txt");
    QString fout;
    EXPECT_EQ(tlm::MaakParenBestandAlsNieuw(pad, {"A01 1 - 2", "A02 3 - 4"}, &fout), tlm::NieuwBestand::Gemaakt) << fout.toStdString();
    EXPECT_EQ(Lees(pad), "A01 1 - 2\r\nA02 3 - 4\r\n");
    ASSERT_TRUE(QFile::remove(pad));
    platform::ZetVoorHernoemen([&](const QString&) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::NewOnly));
        f.write("A01 7 - 8\r\n");
    });
    const tlm::NieuwBestand intussen = tlm::MaakParenBestandAlsNieuw(pad, {"A01 1 - 2"}, &fout);
    platform::ZetVoorHernoemen({});
    EXPECT_EQ(intussen, tlm::NieuwBestand::WasEr);
    EXPECT_EQ(Lees(pad), "A01 7 - 8\r\n");
    const QString ander = map.filePath("Ander.txt");
    EXPECT_EQ(tlm::MaakParenBestandAlsNieuw(ander, {"a01 1 - 2"}, &fout), tlm::NieuwBestand::Mislukt);
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_FALSE(QFile::exists(ander));
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Spelers.txt"});
}

// A pairs file saved as UTF-8 begins with a byte-order mark: the comment on its first line is
// kept all the same, without the mark and in the new file's code page; the file ends as the
// new lines end, however the old one ended.
TEST(ParenBestandSchrijven, CommentaarNaEenByteOrderMark) {
    const struct {
        const char* wat;
        QByteArray oud;
    } gevallen[] = {
        {"met mark", "\xEF\xBB\xBF# Dinsdag bij Ren\xC3\xA9" "e\r\nA01 1 - 2\r\nA02 3 - 4\r\n"},
        {"met mark en lege regels aan het eind", "\xEF\xBB\xBF# Dinsdag bij Ren\xC3\xA9" "e\nA01 1 - 2\nA02 3 - 4\n\n\n"},
        {"zonder mark", "# Dinsdag bij Ren\xE9" "e\r\nA01 1 - 2\r\nA02 3 - 4"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EXPECT_EQ(QByteArray("# Dinsdag bij Ren\xE9" "e\r\nA01 5 - 6\r\nA02 3 - 4\r\n\r\n"),
                  tlm::MetCommentaarRegels(g.oud, "A01 5 - 6\r\nA02 3 - 4\r\n\r\n"));
    }
}

// A pairs file an editor saved as UTF-8, its pairs named instead of keyed: every reader gets
// each pair as the suite's files can hold it, the pair code as it stands; with a place to note
// them, the pairs changed are noted once under the file.
TEST(ParenItems, NamenUitEenUtf8BestandKrijgenDeLetterDieErOpLijkt) {
    const QString inhoud = QString::fromUtf8("A01 Łukasz Kowalski - Zoë Groß\r\nA02 100001 - 100002 # Ślęzak\r\n"
                                             "A03 Małgorzata Wójcik - Ingrid \U0001F600 Bakker\r\nA04 Łukasz Kowalski - Zoë Groß\r\n");
    const QStringList verwacht{QString::fromUtf8("A01 Lukasz Kowalski - Zoë Groß"), "A02 100001 - 100002",
                               QString::fromUtf8("A03 Malgorzata Wójcik - Ingrid Bakker"),
                               QString::fromUtf8("A04 Lukasz Kowalski - Zoë Groß")};
    EXPECT_EQ(tlm::PaarItems(inhoud), verwacht);
    tlm::Cp1252Aanpassingen a;
    EXPECT_EQ(tlm::PaarItems(inhoud, &a, "Spelers.txt"), verwacht);
    EXPECT_EQ(a.overzicht(), QString::fromUtf8("Spelers.txt:\r\n"
                                               "    'Łukasz Kowalski - Zoë Groß' wordt 'Lukasz Kowalski - Zoë Groß'\r\n"
                                               "    'Małgorzata Wójcik - Ingrid 😀 Bakker' wordt 'Malgorzata Wójcik - Ingrid Bakker' "
                                               "('😀' weggelaten: daar lijkt geen letter op)"));
    // What is read so is written and read back the same.
    QTemporaryDir map;
    ASSERT_TRUE(tlm::SchrijfParenBestand(map.filePath("Spelers.txt"), tlm::PaarItems(inhoud)));
    EXPECT_EQ(tlm::PaarItems(tlm::VanCp1252(Lees(map.filePath("Spelers.txt")))), verwacht);
}

// A file read in the wrong code (a UTF-16 mark before Windows-1252 bytes) can hold entries of
// only letters the suite's files have no near letter for: they are no entries, so a reader never
// meets an empty one.
TEST(ParenItems, EenItemZonderEnigeLetterDieErOpLijktIsErNiet) {
    const QString inhoud = QString::fromUtf8("A01 1 - 2\r\n😀😀\r\n\xE4\xB8\xAD\xE6\x96\x87\r\nA02 3 - 4\r\n");
    EXPECT_EQ(tlm::PaarItems(inhoud), (QStringList{"A01 1 - 2", "A02 3 - 4"}));
    tlm::Cp1252Aanpassingen a;
    EXPECT_EQ(tlm::PaarItems(inhoud, &a, "Spelers.txt"), (QStringList{"A01 1 - 2", "A02 3 - 4"}));
}

// A name from a terminal database or the internet-scoring site as a pairs file holds it, as
// the terminal import has always made it: a comma or "#" a blank, a double quote an
// apostrophe, a letter the suite's files cannot hold its nearest; each change noted with why.
TEST(ParenItems, EenNaamVanBuitenAlsHetParenbestandHemHoudt) {
    const struct {
        const char16_t* naam;
        const char16_t* wordt;
        const char16_t* genoteerd;   // null: nothing noted
    } gevallen[] = {
        {u"Jan de Vries", u"Jan de Vries", nullptr},
        {u"  Jan   de Vries ", u"Jan de Vries", nullptr},
        {u"Françoise d'Ancona-Lefébure", u"Françoise d'Ancona-Lefébure", nullptr},
        {u"Brink, J.P.", u"Brink J.P.", u"'Brink, J.P.' wordt 'Brink J.P.' (een komma of '#' is een spatie geworden)"},
        {u"Jan #2", u"Jan 2", u"'Jan #2' wordt 'Jan 2' (een komma of '#' is een spatie geworden)"},
        {u"Jan \"Kat\" Smit", u"Jan 'Kat' Smit", u"'Jan \"Kat\" Smit' wordt 'Jan 'Kat' Smit' (een aanhalingsteken een apostrof)"},
        {u"Łukasz Nowak", u"Lukasz Nowak", u"'Łukasz Nowak' wordt 'Lukasz Nowak'"},
        {u"Nowak, Ł.", u"Nowak L.", u"'Nowak, Ł.' wordt 'Nowak L.' (een komma of '#' is een spatie geworden)"},
        {u"Ingrid \U0001F600 Bakker", u"Ingrid Bakker",
         u"'Ingrid \U0001F600 Bakker' wordt 'Ingrid Bakker' ('\U0001F600' weggelaten: daar lijkt geen letter op)"},
    };
    for (const auto& g : gevallen) {
        const QString naam = QString::fromUtf16(g.naam);
        SCOPED_TRACE(naam.toStdString());
        EXPECT_EQ(tlm::NaamVoorParenBestand(naam), QString::fromUtf16(g.wordt));
        tlm::Cp1252Aanpassingen a;
        EXPECT_EQ(tlm::NaamVoorParenBestand(naam, &a, "PlayerNumbers"), QString::fromUtf16(g.wordt));
        EXPECT_EQ(a.overzicht(), g.genoteerd ? "PlayerNumbers:\r\n    " + QString::fromUtf16(g.genoteerd) : QString());
        // A pairs file holds it as it is.
        EXPECT_EQ(tlm::ParenRegelsSchrijffout({"A01 " + QString::fromUtf16(g.wordt) + " - Bo"}), QString());
    }
}

// "No pair" as the pairs files of every program hold it: the seating's "0 - 0", the
// recovery's "A08 STILZIT", an empty place, and the lists' "-- Stilzit --"; every other pair,
// also one of players not yet named or of one player, seats a pair.
TEST(GeenPaar, ElkeVormVanGeenPaar) {
    const struct {
        const char16_t* paar;
        bool geen;
    } gevallen[] = {
        {u"", true},
        {u"   ", true},
        {u"0 - 0", true},
        {u"0-0", true},
        {u" 0  -  0 ", true},
        {u"00 - 0", true},
        {u" - ", true},
        {u"0", true},
        {u"STILZIT", true},
        {u"stilzit", true},
        {u"Stilzit", true},
        {u"-- Stilzit --", true},
        {u"-- STILZIT --", true},
        {u"100001 - 100002", false},
        {u"230 - 230", false},
        {u"100001 - 0", false},
        {u"0 - 100002", false},
        {u"100001", false},
        {u"Anne de Wit-Bakker - Bert Zwart", false},
        {u"Eva Smit - AFW Afwezig", false},
        {u"Jan Stilzitter - Piet Kok", false},
        {u"10 - 0", false},
    };
    for (const auto& g : gevallen) {
        const QString paar = QString::fromUtf16(g.paar);
        EXPECT_EQ(tlm::IsGeenPaar(paar), g.geen) << '"' << paar.toStdString() << '"';
    }
}

}  // namespace spelersbestand_test
