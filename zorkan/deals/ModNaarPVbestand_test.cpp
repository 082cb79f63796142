#include "ModNaarPVbestand.h"

#include "Bestandsacties.h"
#include "Bestandskenmerk.h"
#include "Camera.h"
#include "Onleesbarekaart.h"
#include "TestMachine.h"
#include "ZKDbestand.h"
#include "Toetsbestanden.h"
#include "modOpstart.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace modnaarpvbestand_test {

using namespace zorkan;

QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Handgeschud, NewFileNames) {
    TestMachine t;
    HandgeschudStaat& h = t.st.Handgeschud;
    EXPECT_TRUE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, " zitting "));
    EXPECT_EQ(QFileInfo(h.HandgeschudBestand).fileName(), "zitting.zkd");
    EXPECT_TRUE(QFile::exists(h.HandgeschudBestand));
    EXPECT_EQ(t.meldingen.teksten().last(), "\r\nHet bestand 'zitting.zkd' is aangemaakt.\r\n\r\nOpen het bestand nu met de knop hiernaast.\r\n");
    EXPECT_TRUE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, "B.ZKD"));
    EXPECT_EQ(QFileInfo(h.HandgeschudBestand).fileName(), "B.ZKD.zkd");
    for (const char* c : {"/", ","}) {
        EXPECT_FALSE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, QStringLiteral("a%1b").arg(QLatin1String(c))));
        EXPECT_EQ(t.meldingen.teksten().last(), QStringLiteral("\r\nNiet toegestane karakter (%1) in bestandsnaam!\r\n").arg(QLatin1String(c)));
        EXPECT_TRUE(h.HandgeschudBestand.isEmpty());
    }
    // an existing file: Cancel keeps it as the chosen file, untouched
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(t.st.ZKDMap).filePath("zitting.zkd"), "01x\r\n"));
    t.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_FALSE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, "zitting"));
    EXPECT_EQ(QFileInfo(h.HandgeschudBestand).fileName(), "zitting.zkd");
    EXPECT_EQ(Inhoud(h.HandgeschudBestand), "01x\r\n");
}

TEST(Handgeschud, DeleteBoardRewritesTheRest) {
    TestMachine t;
    HandgeschudStaat& h = t.st.Handgeschud;
    QDir().mkpath(t.st.ZKDMap);
    const QString pad = QDir(t.st.ZKDMap).filePath("a.zkd");
    // four lines of whole boards, each its 52 cards in another order
    QByteArray a, b, c, d;
    for (int k = 1; k <= 52; ++k) {
        a += static_cast<char>(64 + k);
        b += static_cast<char>(64 + 53 - k);
        c += static_cast<char>(64 + (k + 25) % 52 + 1);
        d += static_cast<char>(64 + (k + 12) % 52 + 1);
    }
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, "01" + a + "\r\n03" + b + "\r\n\r\n02" + c + "\r\n03" + d + "\r\n"));
    ModNaarPVbestand::KiesBestand(t.st, h, "/elders/a.zkd");  // taken by its name from the deal folder
    EXPECT_EQ(h.HandgeschudBestand, pad);
    EXPECT_EQ(h.AanwezigeSpellen[3], 3);
    EXPECT_EQ(h.AanwezigeSpellen[4], 0);
    EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join("|").toStdString();
    h.HandgeschudSpelNr = 3;
    ModNaarPVbestand::VerwijderSpel(t.st, h);
    EXPECT_EQ(t.st.FoutStatus, 0);
    EXPECT_EQ(Inhoud(pad), "01" + a + "\r\n02" + c + "\r\n");
    EXPECT_EQ(h.AanwezigeSpellen[3], 0);
}

// Delete and add over the forms a deal file comes in: plain, coded (the whole text as one line
// of binary digits, seven per character, which always starts with "01"), and plain with a
// byte-order mark before it; each on the first, a middle and the last board. The file holds
// boards 2, 4 and 6; afterwards it holds what the action says, in its own form (a coded file
// stays coded, the mark goes), or, for a board that is not there, it is as it was and the
// panel says so. The expected files are made here by hand.
TEST(Handgeschud, VerwijderenEnToevoegenInElkeVorm) {
    // A board's 52 cards: a rotation of the card characters.
    const auto kaarten = [](int draai) {
        QByteArray k;
        for (int i = 0; i < 52; ++i) k += static_cast<char>(64 + (i + draai) % 52 + 1);
        return k;
    };
    const std::map<int, QByteArray> borden{{2, kaarten(5)}, {4, kaarten(17)}, {6, kaarten(40)}};
    // The cards the machine reads for an added board: the card numbers in order, read
    // north, east, west and south; stored north, east, south, west.
    QByteArray gelezen;
    for (int n : {1, 14, 40, 27})
        for (int k = n; k < n + 13; ++k) gelezen += static_cast<char>(64 + k);
    const auto plat = [](const std::map<int, QByteArray>& b, const std::pair<int, QByteArray>& erbij = {}) {
        QByteArray t;
        for (const auto& [n, k] : b) t += QByteArray::number(n).rightJustified(2, '0') + k + "\r\n";
        if (erbij.first) t += QByteArray::number(erbij.first).rightJustified(2, '0') + erbij.second + "\r\n";
        return t;
    };
    const auto codeer = [](const QByteArray& t) {
        QByteArray c;
        for (char ch : t)
            for (int bit = 6; bit >= 0; --bit) c += (static_cast<unsigned char>(ch) >> bit) & 1 ? '1' : '0';
        return c + "\r\n";
    };
    enum class Vorm { Plat, Gecodeerd, Bom };
    const auto inVorm = [&](Vorm v, const QByteArray& t) {
        if (t.isEmpty()) return QByteArray();
        return v == Vorm::Gecodeerd ? codeer(t) : v == Vorm::Bom ? QByteArray("\xEF\xBB\xBF") + t : t;
    };
    const auto naVorm = [&](Vorm v, const QByteArray& t) { return v == Vorm::Gecodeerd ? codeer(t) : t; };
    struct Geval {
        const char* wat;
        bool verwijder;
        int spel;
    };
    const Geval gevallen[] = {{"het eerste verwijderd", true, 2}, {"het middelste verwijderd", true, 4},
                              {"het laatste verwijderd", true, 6}, {"er niet: niets verwijderd", true, 5},
                              {"ervoor toegevoegd", false, 1},      {"ertussen toegevoegd", false, 3},
                              {"erachter toegevoegd", false, 7},    {"een bestaand opnieuw", false, 4}};
    for (const Vorm vorm : {Vorm::Plat, Vorm::Gecodeerd, Vorm::Bom})
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(vorm == Vorm::Plat ? "plat, " : vorm == Vorm::Gecodeerd ? "gecodeerd, " : "met BOM, ") + g.wat);
            TestMachine t;
            HandgeschudStaat& h = t.st.Handgeschud;
            QDir().mkpath(t.st.ZKDMap);
            const QString pad = QDir(t.st.ZKDMap).filePath("hand.zkd");
            const QByteArray voor = inVorm(vorm, plat(borden));
            if (vorm == Vorm::Gecodeerd) ASSERT_TRUE(voor.startsWith("01"));
            ASSERT_TRUE(tlm::SchrijfAtomair(pad, voor));
            ModNaarPVbestand::KiesBestand(t.st, h, pad);
            ASSERT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join("|").toStdString();
            for (int b : {2, 4, 6}) ASSERT_EQ(h.AanwezigeSpellen[static_cast<size_t>(b)], b);
            h.HandgeschudSpelNr = g.spel;
            std::map<int, QByteArray> na = borden;
            QByteArray verwacht;
            if (g.verwijder) {
                ModNaarPVbestand::VerwijderSpel(t.st, h);
                if (!borden.count(g.spel)) {
                    EXPECT_EQ(t.st.FoutStatus, 1);
                    EXPECT_EQ(Inhoud(pad), voor);
                    ASSERT_EQ(t.meldingen.teksten().size(), 1);
                    EXPECT_EQ(t.meldingen.teksten()[0], "Spel 5 staat niet in het bestand 'hand.zkd': er is niets verwijderd.");
                    continue;
                }
                na.erase(g.spel);
                verwacht = naVorm(vorm, plat(na));
            } else {
                t.st.HandgeschuddeKaarten = QStringList{QString()};
                for (int k = 1; k <= 52; ++k) t.st.HandgeschuddeKaarten << tlm::ZkdKaartCode(k);
                ModNaarPVbestand::SchrijfHandgeschudSpel(t.st, h);
                na.erase(g.spel);
                verwacht = naVorm(vorm, plat(na, {g.spel, gelezen}));
                na[g.spel] = gelezen;
            }
            EXPECT_EQ(t.st.FoutStatus, 0);
            EXPECT_EQ(t.meldingen.teksten().join("|").toStdString(), "");
            EXPECT_EQ(Inhoud(pad).toStdString(), verwacht.toStdString());
            // Read back, the file holds the boards the action says.
            HandgeschudStaat terug;
            ModNaarPVbestand::KiesBestand(t.st, terug, pad);
            EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join("|").toStdString();
            for (int b = 1; b <= 36; ++b)
                EXPECT_EQ(terug.AanwezigeSpellen[static_cast<size_t>(b)], na.count(b) ? b : 0) << b;
            const tlm::ZkdInhoud z = tlm::LeesZkd(Inhoud(pad));
            EXPECT_EQ(z.gecodeerd, vorm == Vorm::Gecodeerd);
            ASSERT_EQ(z.borden.size(), na.size());
            for (const auto& [b, k] : na) EXPECT_EQ(z.borden.at(b), QString::fromLatin1(k)) << b;
        }
}

// A board counts as present only with a line of its 52 cards: a line cut short (the program
// stopped while it wrote it), one with a card twice or with a character that is no card is
// named, with the file, and its board shows as not there.
TEST(Handgeschud, OnlyAWholeLineIsAPresentBoard) {
    TestMachine t;
    HandgeschudStaat& h = t.st.Handgeschud;
    QDir().mkpath(t.st.ZKDMap);
    const QString pad = QDir(t.st.ZKDMap).filePath("avond.zkd");
    QByteArray heel;
    for (int k = 1; k <= 52; ++k) heel += static_cast<char>(64 + k);
    QByteArray dubbel = heel, vreemd = heel;
    dubbel[10] = dubbel[11];
    vreemd[0] = '#';
    ASSERT_TRUE(tlm::SchrijfAtomair(pad, "02" + heel + "\r\n05" + heel.left(30) + "\r\n07" + dubbel + "\r\n08" + vreemd + "\r\n11" +
                                             heel + "\r\n"));
    ModNaarPVbestand::KiesBestand(t.st, h, pad);
    for (int b = 1; b <= 36; ++b) EXPECT_EQ(h.AanwezigeSpellen[static_cast<size_t>(b)], b == 2 || b == 11 ? b : 0) << b;
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_EQ(t.meldingen.teksten().first(), "In het bestand '" + QDir::toNativeSeparators(pad) +
                                                 "' worden deze regels overgeslagen:\r\n"
                                                 "Regel van spel 5 heeft geen 52 geldige kaarten.\r\n"
                                                 "Regel van spel 7 heeft geen 52 geldige kaarten.\r\n"
                                                 "Regel van spel 8 heeft geen 52 geldige kaarten.");
}

// A file of the program's own that does not read to its end: nothing of it is shown or
// written, and the message names it. Each case: the file made unreadable, what the user does,
// the file that must not appear (empty: the unreadable file must stay as it is) and the
// message expected before the reason.
TEST(Handgeschud, EenLeesfoutGeeftNietsVanHetBestand) {
    struct Geval {
        const char* naam;
        const char* onleesbaar;   // in the program folder, or "ZKD:" in the deal folder
        std::function<void(TestMachine&, const QString&)> doe;
        const char* nietGemaakt;
        QString melding;
    };
    const Geval gevallen[] = {
        {"een spelbestand kiezen", "ZKD:a.zkd",
         [](TestMachine& t, const QString& pad) { ModNaarPVbestand::KiesBestand(t.st, t.st.Handgeschud, pad); }, "", QString()},
        {"een spel verwijderen", "ZKD:a.zkd",
         [](TestMachine& t, const QString& pad) {
             t.st.Handgeschud.HandgeschudBestand = pad;
             t.st.Handgeschud.HandgeschudSpelNr = 3;
             ModNaarPVbestand::VerwijderSpel(t.st, t.st.Handgeschud);
             EXPECT_EQ(t.st.FoutStatus, 1);
         },
         "", "Er is een fout opgetreden bij het verwijderen.\r\n"},
        {"de instellingen bij de eerste start", "ZKU-voorbeeld.txt",
         [](TestMachine& t, const QString&) {
             QFile::remove(t.pad("ZKU.ini"));
             EXPECT_FALSE(modOpstart::MaakInstellingenAan(t.st));
         },
         "ZKU.ini", "Het bestand 'ZKU.ini' is niet aangemaakt.\r\n"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestMachine t;
        t.meldingen.getoond.clear();
        QDir().mkpath(t.st.ZKDMap);
        const QString naam = QString::fromLatin1(g.onleesbaar);
        const QString pad = naam.startsWith("ZKD:") ? QDir(t.st.ZKDMap).filePath(naam.mid(4)) : t.pad(naam);
        ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
        g.doe(t, pad);
        EXPECT_EQ(t.meldingen.teksten().size(), 1) << t.meldingen.teksten().join("|").toStdString();
        EXPECT_TRUE(t.meldingen.teksten().value(0).startsWith(g.melding + "Het bestand '" + pad + "' kan niet helemaal worden gelezen ("))
            << t.meldingen.teksten().value(0).toStdString();
        EXPECT_TRUE(QFileInfo(pad).isSymLink());
        if (*g.nietGemaakt) EXPECT_FALSE(QFile::exists(t.pad(g.nietGemaakt)));
        for (int b = 1; b < static_cast<int>(t.st.Handgeschud.AanwezigeSpellen.size()); ++b)
            EXPECT_EQ(t.st.Handgeschud.AanwezigeSpellen[static_cast<size_t>(b)], 0) << b;
    }
}

struct CameraMachine {
    TestMachine t;
    CameraKaartLezer lezer{t.st};
    SimBeeldBron bron{t.sim, lezer};
    CameraMachine() {
        lezer.zetBron(&bron);
        t.st.lezer = &lezer;
        t.st.CameraAangesloten = 1;
        modOpstart::Option1_Click(t.st, 8);  // option 9
    }
};

TEST(Handgeschud, TheMachineStoresAHandShuffledBoard) {
    CameraMachine c;
    TestMachine& t = c.t;
    HandgeschudStaat& h = t.st.Handgeschud;
    ASSERT_TRUE(ModNaarPVbestand::MaakNieuwBestand(t.st, h, "avond"));
    ModNaarPVbestand::KiesBestand(t.st, h, h.HandgeschudBestand);
    h.HandgeschudSpelNr = 5;
    // the stack: north, east, west, south; within each hand any order
    QStringList pak = TestMachine::GesorteerdPak();
    std::reverse(pak.begin(), pak.end());
    t.sim.vulBak(pak);
    ModNaarPVbestand::LeesHandgeschudSpel(t.st, h);
    EXPECT_EQ(t.st.FoutStatus, 0) << t.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(h.Label54, "Verwerkt");
    EXPECT_EQ(h.AanwezigeSpellen[5], 5);
    const tlm::ZkdInhoud z = tlm::LeesZkd(Inhoud(h.HandgeschudBestand));
    ASSERT_EQ(z.borden.count(5), 1u);
    QStringList n, o, zd, w;
    for (int i = 0; i < 13; ++i) {
        n << pak[i];
        o << pak[13 + i];
        w << pak[26 + i];
        zd << pak[39 + i];
    }
    EXPECT_EQ(z.borden.at(5), tlm::ZkdVanGelezenKaarten(n + o + w + zd));
    // west's cards (read third) stand in places 40 to 52
    int hoogste = 0;
    for (const QString& k : w) hoogste = std::max(hoogste, tlm::ZkdKaartNummer(k));
    EXPECT_EQ(z.borden.at(5).at(51).unicode() - 64, hoogste);
}

// A deal file copied from a CD (the read-only mark on the file, or on the deal folder):
// choosing it says so once, naming the file, the folder and the way forward, and shows its
// boards as the file holds them; reading a board for it leaves the stack in the machine and
// the file and its boards as they are.
TEST(Handgeschud, EenBestandVanEenCdWordtBijHetKiezenGemeld) {
    for (const bool map : {false, true}) {
        SCOPED_TRACE(map ? "de map" : "het bestand");
        CameraMachine c;
        TestMachine& t = c.t;
        HandgeschudStaat& h = t.st.Handgeschud;
        QDir().mkpath(t.st.ZKDMap);
        const QString pad = QDir(t.st.ZKDMap).filePath("avond.zkd");
        QByteArray a;
        for (int k = 1; k <= 52; ++k) a += static_cast<char>(64 + k);
        ASSERT_TRUE(tlm::SchrijfAtomair(pad, "02" + a + "\r\n"));
        const QString gemarkeerd = map ? QDir(t.st.ZKDMap).absolutePath() : pad;
        ASSERT_TRUE(platform::ZetAlleenLezen(gemarkeerd, true));
        ModNaarPVbestand::KiesBestand(t.st, h, pad);
        ASSERT_EQ(t.meldingen.teksten().size(), 1) << t.meldingen.teksten().join("|").toStdString();
        // The folder: its properties; the file alone: the file named as read-only, and its own
        // properties.
        EXPECT_EQ(t.meldingen.teksten()[0],
                  map ? "Er kan niets worden opgeslagen in het spelverdelingsbestand 'avond.zkd', want dit heeft het kenmerk "
                        "Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick): " +
                            QFileInfo(gemarkeerd).fileName() + ";\r\nhaal dat kenmerk weg (Verkenner, Eigenschappen van de map '" +
                            QDir::toNativeSeparators(QDir(t.st.ZKDMap).absolutePath()) +
                            "' en de bestanden erin) en open het opnieuw, of bekijk het nu alleen: wat u wijzigt, wordt niet "
                            "opgeslagen."
                      : "Er kan niets worden opgeslagen in het spelverdelingsbestand 'avond.zkd', want het bestand 'avond.zkd' "
                        "heeft het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick);\r\nhaal dat "
                        "kenmerk weg (Verkenner, Eigenschappen van het bestand '" +
                            QDir::toNativeSeparators(QFileInfo(pad).absoluteFilePath()) +
                            "') en open het opnieuw, of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen.");
        EXPECT_EQ(h.AanwezigeSpellen[2], 2);
        EXPECT_EQ(h.AanwezigeSpellen[5], 0);
        h.HandgeschudSpelNr = 5;
        QStringList pak = TestMachine::GesorteerdPak();
        t.sim.vulBak(pak);
        ModNaarPVbestand::LeesHandgeschudSpel(t.st, h);
        EXPECT_EQ(t.st.FoutStatus, 1);
        ASSERT_EQ(t.meldingen.teksten().size(), 2);
        EXPECT_TRUE(t.meldingen.teksten()[1].startsWith("Spel 5 kan niet worden opgeslagen in het bestand 'avond.zkd': "))
            << t.meldingen.teksten()[1].toStdString();
        EXPECT_EQ(Inhoud(pad), "02" + a + "\r\n");
        EXPECT_EQ(h.AanwezigeSpellen[5], 0);
        EXPECT_NE(h.Label54, "Verwerkt");
        ASSERT_TRUE(platform::ZetAlleenLezen(gemarkeerd, false));
    }
}

TEST(Handgeschud, RefusedStacks) {
    {  // 51 cards
        CameraMachine c;
        HandgeschudStaat& h = c.t.st.Handgeschud;
        ASSERT_TRUE(ModNaarPVbestand::MaakNieuwBestand(c.t.st, h, "x"));
        QStringList pak = TestMachine::GesorteerdPak();
        pak.removeLast();
        c.t.sim.vulBak(pak);
        h.HandgeschudSpelNr = 1;
        ModNaarPVbestand::LeesHandgeschudSpel(c.t.st, h);
        EXPECT_EQ(c.t.meldingen.teksten().last(), "Er zijn 51 kaarten gelezen, in plaats van 52.\r\n\r\nEr wordt afgebroken!");
        EXPECT_TRUE(Inhoud(h.HandgeschudBestand).isEmpty());
    }
    {  // a card read twice
        CameraMachine c;
        HandgeschudStaat& h = c.t.st.Handgeschud;
        ASSERT_TRUE(ModNaarPVbestand::MaakNieuwBestand(c.t.st, h, "x"));
        QStringList pak = TestMachine::GesorteerdPak();
        pak[10] = pak[3];
        c.t.sim.vulBak(pak);
        h.HandgeschudSpelNr = 1;
        ModNaarPVbestand::LeesHandgeschudSpel(c.t.st, h);
        EXPECT_TRUE(c.t.meldingen.teksten().join("|").contains("De machine heeft 1 of meerdere kaarten niet kunnen lezen!"));
        EXPECT_TRUE(Inhoud(h.HandgeschudBestand).isEmpty());
    }
    {  // no file
        CameraMachine c;
        ModNaarPVbestand::LeesHandgeschudSpel(c.t.st, c.t.st.Handgeschud);
        EXPECT_EQ(c.t.meldingen.teksten().last(), "\r\nU hebt nog geen bestand gekozen!\r\n");
    }
}

// A hand-shuffled board in which a card lay under the camera but was not read (its rank sign
// printed over) stops with what to try; a card read twice stops as before, without it. Nothing
// is stored either way. The texts written out by hand.
TEST(Handgeschud, ACardThatLiesThereUnreadSaysWhatToTry) {
    for (bool dubbel : {false, true}) {
        SCOPED_TRACE(dubbel ? "read twice" : "unread");
        CameraMachine c;
        HandgeschudStaat& h = c.t.st.Handgeschud;
        ASSERT_TRUE(ModNaarPVbestand::MaakNieuwBestand(c.t.st, h, "x"));
        QStringList pak = TestMachine::GesorteerdPak();
        if (dubbel) pak[10] = pak[3];
        else c.bron.bewerk = toets::LettersAlsBlok(c.lezer, {"RV"});
        c.t.sim.vulBak(pak);
        h.HandgeschudSpelNr = 1;
        c.t.meldingen.getoond.clear();
        ModNaarPVbestand::LeesHandgeschudSpel(c.t.st, h);
        // (a card read twice also brings the run's report of its faults first)
        ASSERT_EQ(c.t.meldingen.teksten().size(), dubbel ? 2 : 1);
        EXPECT_FALSE(dubbel && c.t.meldingen.teksten().join(u'|').contains("Speling"));
        EXPECT_EQ(c.t.meldingen.teksten().last(),
                  (dubbel ? QStringLiteral("De machine heeft 1 of meerdere kaarten niet kunnen lezen!\r\n\r\nEr wordt afgebroken!")
                                     : QStringLiteral("De machine heeft 1 of meerdere kaarten niet kunnen lezen!\r\n\r\n"
                                                      "1 kaart lag onder de camera, maar is niet gelezen.\r\n\r\n"
                                                      "Probeer een grotere 'Speling' (nu 25, bijvoorbeeld 50) of stel de camera scherper.\r\n\r\n"
                                                      "Er wordt afgebroken!")));
        EXPECT_EQ(c.t.st.FoutStatus, 1);
        EXPECT_TRUE(Inhoud(h.HandgeschudBestand).isEmpty());
    }
}

// A file of the new name that another Zorkan (on the club's other computer) makes between this
// one's check and its making of the file is not emptied unasked: the question for a file that
// is there comes, "Annuleren" keeps its boards byte for byte as the chosen file, "OK" empties it.
// With nothing there meanwhile the file is made without a question. Nothing is left beside it.
TEST(Handgeschud, EenBestandDatIntussenKwamWordtGevraagd) {
    const QByteArray vanAnder = "01KQJT98765432AKQJT98765432AKQJT98765432AKQJT98765432\r\n";
    const struct {
        const char* wat;
        bool intussen;
        tlm::Antwoord antwoord;
        bool gelukt;
    } gevallen[] = {
        {"niets intussen", false, tlm::Antwoord::OK, true},
        {"intussen, Annuleren", true, tlm::Antwoord::Annuleren, false},
        {"intussen, OK", true, tlm::Antwoord::OK, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TestMachine t;
        HandgeschudStaat& h = t.st.Handgeschud;
        ASSERT_TRUE(tlm::MaakMap(t.st.ZKDMap));
        const QString pad = QDir(t.st.ZKDMap).filePath(QStringLiteral("avond.zkd"));
        bool gekomen = false;
        platform::ZetVoorHernoemen([&](const QString& tijdelijk) {
            if (!g.intussen || gekomen || !QFileInfo(tijdelijk).fileName().startsWith(QStringLiteral(".avond.zkd."))) return;
            gekomen = true;
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::NewOnly));
            f.write(vanAnder);
        });
        t.meldingen.getoond.clear();
        t.meldingen.antwoorden = {g.antwoord};
        const bool gelukt = ModNaarPVbestand::MaakNieuwBestand(t.st, h, QStringLiteral("avond"));
        platform::ZetVoorHernoemen({});
        EXPECT_EQ(gelukt, g.gelukt);
        EXPECT_EQ(gekomen, g.intussen);
        EXPECT_EQ(h.HandgeschudBestand, pad);
        EXPECT_EQ(Inhoud(pad), g.gelukt ? QByteArray() : vanAnder);
        const QStringList teksten = t.meldingen.teksten();
        ASSERT_EQ(teksten.size(), (g.intussen ? 1 : 0) + (g.gelukt ? 1 : 0)) << teksten.join('|').toStdString();
        if (g.intussen) EXPECT_EQ(teksten[0], "\r\nHet bestand 'avond.zkd' bestaat al!\r\n\r\nHet bestaande bestand overschrijven?");
        if (g.gelukt)
            EXPECT_EQ(teksten.last(), "\r\nHet bestand 'avond.zkd' is aangemaakt.\r\n\r\nOpen het bestand nu met de knop hiernaast.\r\n");
        EXPECT_EQ(QDir(t.st.ZKDMap).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("avond.zkd")});
    }
}

}  // namespace modnaarpvbestand_test
