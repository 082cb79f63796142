#include "modAlg.h"

#include "HttpHaler.h"
#include "Melding.h"
#include "modMeldingen.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace modAlg_test {

using namespace afmelding;

class VasteHaler : public platform::HttpHaler {
public:
    platform::HttpAntwoord antwoord;
    QStringList adressen;
    platform::HttpAntwoord haal(const QString& adres) override {
        adressen << adres;
        return antwoord;
    }
};

QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<weg>");
}

TEST(modAlg, AdresEnLokaalPad) {
    EXPECT_EQ(modAlg::MaakAfmeldURL("mijnclub.nl", "donderdag-middag"), "http://www.mijnclub.nl/afm/donderdag-middag/afmelddata.txt");
    QTemporaryDir d;
    EXPECT_EQ(modAlg::AfmeldBestandPad(d.path(), "donderdag-middag"), d.path() + "/AfmeldData/donderdag-middag.txt");
    const QStringList s = modAlg::Speeldagen();
    ASSERT_EQ(s.size(), 25);
    EXPECT_EQ(s[0], "-------");
    EXPECT_EQ(s[6], "zaterdag");
    EXPECT_EQ(s[7], "maandag-morgen");
    EXPECT_EQ(s[24], "zaterdag-avond");
}

TEST(modAlg, QuellorIni) {
    QTemporaryDir d;
    auto leeg = modAlg::LeesQuellorIni(d.path());
    EXPECT_EQ(leeg.speeld, 0);
    EXPECT_TRUE(leeg.domein.isEmpty());
    EXPECT_FALSE(leeg.zoom.has_value());
    modAlg::QuellorInstellingen in{11, "  club.nl ", 3, 1};
    ASSERT_TRUE(modAlg::SchrijfQuellorIni(d.path(), in));
    EXPECT_EQ(Inhoud(d.filePath("Quellor.ini")), "SPEELD=11\r\nDOMNAAM=club.nl\r\nZOOM=3\r\nGEENVS=0\r\n");
    const auto uit = modAlg::LeesQuellorIni(d.path());
    EXPECT_EQ(uit.speeld, 11);
    EXPECT_EQ(uit.domein, "club.nl");
    EXPECT_EQ(uit.zoom.value_or(-1), 3);
    // A playing moment outside the list ends the reading there.
    QFile f(d.filePath("Quellor.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("domnaam=a.nl\r\nSPEELD=40\r\nZOOM=2\r\n");
    f.close();
    const auto stop = modAlg::LeesQuellorIni(d.path());
    EXPECT_EQ(stop.domein, "a.nl");
    EXPECT_EQ(stop.speeld, 0);
    EXPECT_FALSE(stop.zoom.has_value());
    // So does one too large for a whole number: it is not taken as what is left of it in 32
    // bits (4294967300 would be moment 4).
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("SPEELD=4294967300\r\nZOOM=2\r\n");
    f.close();
    const auto groot = modAlg::LeesQuellorIni(d.path());
    EXPECT_EQ(groot.speeld, 0);
    EXPECT_FALSE(groot.zoom.has_value());
}

TEST(modAlg, DownloadHoudtOudeKopieBijFout) {
    QTemporaryDir d;
    const QString pad = d.filePath("kopie.txt");
    struct Geval {
        const char* naam;
        int status;
        bool gelukt;
        QByteArray inhoud;
        QString melding;
        QByteArray daarna;  // the local copy afterwards
    };
    const QString mislukt = "Downloaden van het afmeld-bestand is niet gelukt!";
    const QString nietVoorhanden =
        "Het afmeld-bestand op de site is (nog) niet voorhanden.\r\nEr zijn waarschijnlijk nog geen afmeldingen.";
    const Geval gevallen[] = {
        {"200", 200, true, " #zittingv=1\n", "", " #zittingv=1\n"},
        {"403", 403, false, "<html>Forbidden</html>", mislukt, "oud"},
        {"500", 500, false, "<html>Server error</html>", mislukt, "oud"},
        {"geen verbinding", 0, false, "", mislukt, "oud"},
        {"404", 404, false, "<html>404</html>", nietVoorhanden, "<weg>"},
        {"pagina met not found", 200, true, "<h1>Not Found</h1>", nietVoorhanden, "<weg>"},
    };
    for (const auto& g : gevallen) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
        f.close();
        VasteHaler h;
        h.antwoord.status = g.status;
        h.antwoord.gelukt = g.gelukt;
        h.antwoord.inhoud = g.inhoud;
        tlm::TestMeldingen m;
        const bool ok = modAlg::DownloadAfmeldbestand(h, "http://www.club.nl/afm/x/afmelddata.txt", pad, m);
        EXPECT_EQ(ok, g.melding.isEmpty()) << g.naam;
        EXPECT_EQ(Inhoud(pad), g.daarna) << g.naam;
        if (g.melding.isEmpty())
            EXPECT_TRUE(m.getoond.empty()) << g.naam;
        else {
            ASSERT_EQ(m.getoond.size(), 1u) << g.naam;
            EXPECT_EQ(m.getoond[0].tekst, g.melding) << g.naam;
        }
    }
}

// Reading the notices leaves a file with CR LF line ends byte for byte, however often it is
// read; a file with bare line feeds is repaired once and then stays as it is.
// A copy of the notice file that opens but does not read to its end gives no notice, not the
// lines before the fault; it is not rewritten, and the reason names it. One not there is
// missing, as before.
TEST(modAlg, OnleesbareKopieGeeftGeenMeldingen) {
    QTemporaryDir d;
    const QString pad = d.filePath("dinsdag-avond.txt");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
    AfmeldGegevens g;
    g.lstA.push_back({"20261217_1_0", " #zittingv=20261217 #"});   // left from an earlier reading
    QString fout;
    EXPECT_EQ(modAlg::MeldingenInlezen(g, pad, DatumOptie::C, QDate(2026, 12, 15), &fout), modAlg::Inlezing::Onleesbaar);
    EXPECT_TRUE(fout.startsWith("Het bestand '" + pad + "' kan niet helemaal worden gelezen (")) << fout.toStdString();
    EXPECT_TRUE(g.lstA.empty());
    EXPECT_EQ(g.DagenDim, QStringList{QString()});
    EXPECT_TRUE(QFileInfo(pad).isSymLink());   // not written over
    fout.clear();
    EXPECT_EQ(modAlg::MeldingenInlezen(g, d.filePath("weg.txt"), DatumOptie::C, QDate(2026, 12, 15), &fout),
              modAlg::Inlezing::Ontbreekt);
}

TEST(modAlg, InlezenLaatHetBestandZoalsHetIs) {
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        QByteArray daarna;
    };
    const QByteArray a = " #zittingv=20261217#absentie=1#idverz=100001";
    const QByteArray b = " #zittingv=20261218#absentie=2#idverz=100002";
    const Geval gevallen[] = {
        {"CR LF", a + "\r\n" + b + "\r\n", a + "\r\n" + b + "\r\n"},
        {"CR LF zonder laatste regeleinde", a + "\r\n" + b, a + "\r\n" + b},
        {"al eens hersteld", a + "\r\n" + b + "\r\n\r\n", a + "\r\n" + b + "\r\n\r\n"},
        {"kale LF", a + "\n" + b + "\n", a + "\r\n" + b + "\r\n"},
        {"kale LF zonder laatste regeleinde", a + "\n" + b, a + "\r\n" + b + "\r\n"},
        {"gemengd", a + "\r\n" + b + "\n", a + "\r\n" + b + "\r\n"},
        {"leeg", "", ""},
    };
    for (const auto& g : gevallen) {
        QTemporaryDir d;
        const QString pad = d.filePath("dinsdag-avond.txt");
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
        f.close();
        for (int keer = 1; keer <= 3; ++keer) {
            AfmeldGegevens gg;
            EXPECT_EQ(modAlg::MeldingenInlezen(gg, pad, DatumOptie::C, QDate(2026, 12, 15)), modAlg::Inlezing::Gelezen)
                << g.naam;
            EXPECT_EQ(Inhoud(pad), g.daarna) << g.naam << " keer " << keer;
            if (!g.inhoud.isEmpty()) EXPECT_EQ(gg.DagenDim.size(), 3) << g.naam;
        }
    }
    // The demo site's notices as fetched (bare line feeds): repaired at the first read, then
    // left as they are; every read gives the same notices.
    QTemporaryDir d;
    const QString pad = d.filePath("dinsdag-avond.txt");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP "/demo/site/afm/dinsdag-avond/afmelddata.txt"), pad));
    QByteArray verwacht = Inhoud(pad);
    ASSERT_FALSE(verwacht.contains('\r'));
    verwacht.replace("\n", "\r\n");
    if (!verwacht.endsWith("\r\n")) verwacht += "\r\n";
    QStringList eerste;
    for (int keer = 1; keer <= 3; ++keer) {
        AfmeldGegevens gg;
        EXPECT_EQ(modAlg::MeldingenInlezen(gg, pad, DatumOptie::C, QDate(2026, 12, 15)), modAlg::Inlezing::Gelezen);
        EXPECT_EQ(Inhoud(pad), verwacht) << "keer " << keer;
        if (keer == 1) eerste = gg.DagenDim;
        EXPECT_EQ(gg.DagenDim, eerste) << "keer " << keer;
        EXPECT_GT(gg.DagenDim.size(), 1);
    }
}

// The notices file as an editor or a copy tool leaves it: a byte-order mark before the first
// notice (saved as UTF-8), an end-of-file mark after the last. Every notice is read, the first
// one too, and none is said to be unreadable.
TEST(modAlg, InlezenMetByteOrderMarkEnEindteken) {
    const QByteArray a = " #zittingv=20261217#verzonden=1#absentie=1#idverz=100001#naverz=Jo\xC3\xABlle";
    const QByteArray b = " #zittingv=20261217#verzonden=2#absentie=2#idverz=100002#naverz=Piet";
    const QByteArray c = " #zittingv=20261218#verzonden=3#absentie=1#idverz=100003#naverz=Kees";
    const struct {
        const char* naam;
        QByteArray inhoud;
    } gevallen[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + a + "\r\n" + b + "\r\n" + c + "\r\n"},
        {"byte-order mark, kale LF", "\xEF\xBB\xBF" + a + "\n" + b + "\n" + c + "\n"},
        {"Ctrl-Z", "\xEF\xBB\xBF" + a + "\r\n" + b + "\r\n" + c + "\r\n\x1a"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir d;
        const QString pad = d.filePath("dinsdag-avond.txt");
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
        f.close();
        AfmeldGegevens gg;
        ASSERT_EQ(modAlg::MeldingenInlezen(gg, pad, DatumOptie::C, QDate(2026, 12, 15)), modAlg::Inlezing::Gelezen);
        EXPECT_TRUE(gg.OnleesbareRegels.empty());
        ASSERT_EQ(gg.lstA.size(), 3u);
        EXPECT_EQ(gg.lstA[0].sleutel, "20261217_1_1");
        EXPECT_TRUE(gg.lstA[0].regel.contains(QString::fromUtf8("#naverz=Joëlle"))) << gg.lstA[0].regel.toStdString();
        EXPECT_EQ(gg.lstA[1].sleutel, "20261217_2_2");
        EXPECT_EQ(gg.lstA[2].sleutel, "20261218_3_1");
        EXPECT_EQ(gg.DagenDim, QStringList({QString(), "20261217-2", "20261218-1"}));
    }
}

}  // namespace modAlg_test
