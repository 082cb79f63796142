#include "Samenopslag.h"

#include "Afbreken.h"
#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Bestandskenmerk.h"
#include "Houder.h"
#include "Mapverwijderen.h"
#include "Clubmappen.h"
#include "Samenschrijven.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace samenopslag_test {

using namespace tlm;

namespace {

// Every file of `map` and below that is not hidden, with its bytes in text: what a start finds.
std::string Stand(const QString& map) {
    QStringList r;
    for (const QString& regel : toets::InhoudVan(map)) {
        const QString pad = regel.section(u'=', 0, 0);
        if (pad.contains(QStringLiteral("/."))) continue;
        r << pad + u'=' + QString::fromLatin1(QByteArray::fromHex(regel.section(u'=', 1).toLatin1()));
    }
    return r.join(QStringLiteral(" | ")).toStdString();
}

// The hidden entries left anywhere below `map` (notes, files written beside their place,
// temporary files and folders).
std::string Verborgen(const QString& map) {
    QStringList r;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (QFileInfo(p).fileName().startsWith(u'.')) r << p.mid(map.size());
    }
    return r.join(u' ').toStdString();
}

// A session of two folders: the session with its line table and pairs, its deal folder with
// the deals of line A; the save writes a new line table, new pairs, the deals of a new line B
// and removes the reference of the pairs. Old and new states written by hand.
struct Twee {
    QTemporaryDir d;
    QString zitting = d.filePath("Zittingen/Dinsdag");
    QString spelverd = zitting + "/SpelVerd";
    Samenopslag opslag;
    Twee() {
        MaakMapPad(spelverd);
        Zet(zitting + "/Zitdata.txt", "oude lijnen\r\n");
        Zet(zitting + "/Spelers.txt", "A01 1 - 2\r\n");
        Zet(zitting + "/Referentie.txt", "A01 1 - 2\r\n");
        Zet(spelverd + "/SPVD-A.txt", "spellen A\r\n");
        opslag.schrijven.push_back({zitting + "/Zitdata.txt", QByteArray("nieuwe lijnen\r\n")});
        opslag.schrijven.push_back({zitting + "/Spelers.txt", QByteArray("A01 1 - 2\r\nB01 3 - 4\r\n")});
        opslag.schrijven.push_back({spelverd + "/SPVD-B.txt", QByteArray("spellen B\r\n")});
        opslag.verwijderen << zitting + "/Referentie.txt";
    }
    static void MaakMapPad(const QString& p) { ASSERT_TRUE(MaakMap(p)); }
    static void Zet(const QString& p, const QByteArray& b) { ASSERT_TRUE(SchrijfAtomair(p, b)); }
    static std::string Tekst(const QStringList& r) { return r.join(QStringLiteral(" | ")).toStdString(); }
    std::string oud() const {
        return Tekst({"/Zittingen/Dinsdag/Referentie.txt=A01 1 - 2\r\n", "/Zittingen/Dinsdag/SpelVerd/SPVD-A.txt=spellen A\r\n",
                      "/Zittingen/Dinsdag/Spelers.txt=A01 1 - 2\r\n", "/Zittingen/Dinsdag/Zitdata.txt=oude lijnen\r\n"});
    }
    std::string nieuw() const {
        return Tekst({"/Zittingen/Dinsdag/SpelVerd/SPVD-A.txt=spellen A\r\n", "/Zittingen/Dinsdag/SpelVerd/SPVD-B.txt=spellen B\r\n",
                      "/Zittingen/Dinsdag/Spelers.txt=A01 1 - 2\r\nB01 3 - 4\r\n", "/Zittingen/Dinsdag/Zitdata.txt=nieuwe lijnen\r\n"});
    }
};

}  // namespace

// The steps of a save of four files in a session and its deal folder: each new file written
// beside its place, the note in the session, the files in their places, the note gone.
TEST(Samenopslag, DeStappenVanEenOpslag) {
    Twee t;
    bool gelukt = false;
    const auto stappen = toets::StappenVan([&] { return SlaSamenOp(Opslag::Proef, t.opslag); }, &gelukt);
    ASSERT_TRUE(gelukt);
    QStringList soorten;
    for (const auto& s : stappen) soorten << s.soort + u' ' + (s.soort.startsWith(u"nota") ? QString() : s.bestand);
    EXPECT_EQ(soorten, QStringList({"schrijf Zitdata.txt", "schrijf Spelers.txt", "schrijf SPVD-B.txt", "nota ",
                                    "vervang Zitdata.txt", "vervang Spelers.txt", "vervang SPVD-B.txt", "weg Referentie.txt",
                                    "notaweg "}));
    EXPECT_EQ(Stand(t.d.path()), t.nieuw());
    EXPECT_EQ(Verborgen(t.d.path()), "");
}

// A power cut at every step of the save (in the middle of the bytes where the step writes):
// the next start that opens the session, or the folder of the sessions (the main program's
// start), finds every file old or every file new, and nothing of the save's own beside them
// once the start has cleared its folders.
TEST(Samenopslag, EenStroomuitvalBijElkeStapLaatOudOfNieuwHeel) {
    const auto stappen = [] {
        Twee t;
        return toets::StappenVan([&] { return SlaSamenOp(Opslag::Proef, t.opslag); });
    }();
    ASSERT_EQ(stappen.size(), 9);
    for (const auto& stap : stappen) {
        for (const bool deZitting : {true, false}) {
            SCOPED_TRACE(QStringLiteral("stap %1 (%2 %3), start in %4")
                             .arg(stap.nummer)
                             .arg(stap.soort, stap.bestand, deZitting ? "de zitting" : "de map van de zittingen")
                             .toStdString());
            Twee t;
            const auto a = toets::DraaiInKind(stap.nummer, "dood", [&] { return SlaSamenOp(Opslag::Proef, t.opslag); });
            ASSERT_TRUE(a.gedood);
            const QString map = deZitting ? t.zitting : QFileInfo(t.zitting).absolutePath();
            const QStringList af = MaakOnderbrokenOpslagenAf({map});
            // Before the note is whole the save has not begun (the old state); from then on it
            // is finished (steps 5 to 8: a file took its place or not yet), or it was done and
            // only its note was still to go (9).
            const bool nieuw = stap.nummer > 4;
            EXPECT_EQ(af, nieuw && stap.nummer <= 8 ? QStringList{"Proef"} : QStringList()) << af.join(' ').toStdString();
            EXPECT_EQ(Stand(t.d.path()), nieuw ? t.nieuw() : t.oud());
            RuimTijdelijkeBestandenOp({map, t.zitting, t.spelverd});
            EXPECT_EQ(Verborgen(t.d.path()), "");
        }
    }
}

// The save cut off with its note whole and no file in its place yet, the session's folder
// read-only since: the existence check and the folder listing answer as the note leaves the
// folders (by hand from the save: Referentie.txt gone, SPVD-B.txt there), in the order, letter
// case and kinds asked for, without the save's own files. Writable again, the listing's look
// finishes the save.
TEST(Samenopslag, BestaanEnMapinhoudVolgenEenOpslagDieNietKanWordenAfgemaakt) {
    int stap = 0;
    {
        Twee t;
        for (const auto& s : toets::StappenVan([&] { return SlaSamenOp(Opslag::Proef, t.opslag); }))
            if (s.soort == u"nota") stap = s.nummer + 1;
    }
    Twee t;
    ASSERT_TRUE(toets::DraaiInKind(stap, "dood", [&] { return SlaSamenOp(Opslag::Proef, t.opslag); }).gedood);
    ASSERT_TRUE(platform::ZetAlleenLezen(t.zitting, true));
    const auto lijst = [](const QStringList& l) { return l.join(u' ').toStdString(); };
    EXPECT_EQ(lijst(MapInhoud(t.zitting, {}, QDir::Files)), "Spelers.txt Zitdata.txt");
    EXPECT_EQ(lijst(MapInhoud(t.zitting, {}, QDir::Files | QDir::Hidden | QDir::System)), "Spelers.txt Zitdata.txt");
    EXPECT_EQ(lijst(MapInhoud(t.zitting, {"*.txt"}, QDir::Dirs | QDir::NoDotAndDotDot)), "");
    EXPECT_EQ(lijst(MapInhoud(t.zitting, {}, QDir::Dirs | QDir::NoDotAndDotDot)), "SpelVerd");
    EXPECT_EQ(lijst(MapInhoud(t.spelverd, {}, QDir::Files)), "SPVD-A.txt SPVD-B.txt");
    EXPECT_EQ(lijst(MapInhoud(t.spelverd, {"spvd-*.txt"}, QDir::Files)), "SPVD-A.txt SPVD-B.txt");
    EXPECT_EQ(lijst(MapInhoud(t.spelverd, {"spvd-*.txt"}, QDir::Files | QDir::CaseSensitive)), "");
    EXPECT_EQ(lijst(MapInhoud(t.spelverd, {"*-B.txt"}, QDir::Files)), "SPVD-B.txt");
    EXPECT_EQ(lijst(MapInhoud(t.spelverd, {}, QDir::Files, QDir::Name | QDir::Reversed)), "SPVD-B.txt SPVD-A.txt");
    EXPECT_EQ(lijst(MapInhoud(t.spelverd, {}, QDir::Dirs | QDir::NoDotAndDotDot)), "");
    EXPECT_FALSE(BestaatBestand(t.zitting + "/Referentie.txt"));
    EXPECT_FALSE(BestaatBestand(t.zitting + "/referentie.TXT"));
    EXPECT_FALSE(BestaatIets(t.zitting + "/Referentie.txt"));
    EXPECT_TRUE(BestaatBestand(t.spelverd + "/SPVD-B.txt"));
    EXPECT_TRUE(BestaatBestand(t.spelverd + "/spvd-b.txt"));
    EXPECT_TRUE(BestaatIets(t.spelverd + "/SPVD-B.txt"));
    EXPECT_TRUE(BestaatBestand(t.zitting + "/Zitdata.txt"));
    EXPECT_FALSE(BestaatBestand(t.spelverd + "/SPVD-C.txt"));
    EXPECT_TRUE(QFileInfo::exists(t.zitting + "/Referentie.txt")) << "the note was finished";
    ASSERT_TRUE(platform::ZetAlleenLezen(t.zitting, false));
    EXPECT_EQ(lijst(MapInhoud(t.zitting, {}, QDir::Files)), "Spelers.txt Zitdata.txt");
    EXPECT_EQ(Stand(t.d.path()), t.nieuw());
    EXPECT_EQ(Verborgen(t.d.path()), "");
}

// A full disk at every write of the save: the save says so, naming the file, and every file
// stays as it was, with nothing of the save left beside them.
TEST(Samenopslag, EenVolleSchijfBijElkeSchrijfstapLaatAllesZoalsHetWas) {
    const auto stappen = [] {
        Twee t;
        return toets::StappenVan([&] { return SlaSamenOp(Opslag::Proef, t.opslag); });
    }();
    int schrijfstappen = 0;
    for (const auto& stap : stappen) {
        if (!stap.schrijft()) continue;
        ++schrijfstappen;
        SCOPED_TRACE(QStringLiteral("stap %1 (%2 %3)").arg(stap.nummer).arg(stap.soort, stap.bestand).toStdString());
        Twee t;
        QTemporaryDir u;
        const QString uit = u.filePath("fout.txt");
        const auto a = toets::DraaiInKind(
            stap.nummer, "vol",
            [&] {
                QString fout;
                const bool goed = SlaSamenOp(Opslag::Proef, t.opslag, &fout);
                QFile f(uit);
                if (f.open(QIODevice::WriteOnly)) f.write(fout.toUtf8());
                return goed;
            },
            QString(), uit);
        ASSERT_FALSE(a.gedood);
        EXPECT_EQ(a.code, 1);
        if (stap.soort == u"nota") {
            // The note failed, not a file of the save: its folder and disk are named, no file.
            EXPECT_TRUE(a.uitvoer.startsWith("De notitie van de opslag kan niet worden geschreven in de map '" +
                                             QDir::toNativeSeparators(t.zitting) + "'"))
                << a.uitvoer.toStdString();
            EXPECT_TRUE(a.uitvoer.contains("' op de schijf '")) << a.uitvoer.toStdString();
            EXPECT_FALSE(a.uitvoer.contains(".txt")) << a.uitvoer.toStdString();
            EXPECT_TRUE(a.uitvoer.endsWith("': de schijf is vol")) << a.uitvoer.toStdString();
        } else {
            // The file whose write failed.
            EXPECT_TRUE(a.uitvoer.startsWith("Het bestand '")) << a.uitvoer.toStdString();
            EXPECT_TRUE(a.uitvoer.contains(stap.bestand)) << a.uitvoer.toStdString();
            EXPECT_TRUE(a.uitvoer.endsWith("' kan niet worden geschreven: de schijf is vol")) << a.uitvoer.toStdString();
        }
        EXPECT_EQ(Stand(t.d.path()), t.oud());
        EXPECT_EQ(Verborgen(t.d.path()), "");
    }
    EXPECT_EQ(schrijfstappen, 4);   // three files, the note
}

// A note of a save that still runs is left to it, whichever program starts meanwhile: its files
// and the new files beside them stay. A note whose process number came round again (another
// process now, after a restart) is finished.
TEST(Samenopslag, DeOpslagVanEenProgrammaDatNogLooptBlijft) {
    QTemporaryDir d;
    const QString map = d.path();
    ASSERT_TRUE(SchrijfAtomair(map + "/Spelers.txt", "oud"));
    ASSERT_TRUE(SchrijfAtomair(map + "/Zitdata.txt", "oud"));
    // A note as a save of process `proces` with mark `merk` writes it, with its two new files.
    const auto nota = [&](long long proces, const QString& merk) {
        const QString sp = QStringLiteral(".Spelers.txt.~tlmnieuw%1-aaaaaa").arg(proces);
        const QString zd = QStringLiteral(".Zitdata.txt.~tlmnieuw%1-bbbbbb").arg(proces);
        const QString naam = QStringLiteral(".tlmopslag%1-cccccc").arg(proces);
        EXPECT_TRUE(SchrijfAtomair(map + u'/' + sp, "nieuw"));
        EXPECT_TRUE(SchrijfAtomair(map + u'/' + zd, "nieuw"));
        EXPECT_TRUE(SchrijfAtomair(map + u'/' + naam,
                                   ("TLM-opslag 1\nopslag\tSeatoraIndeling\nproces\t" + QString::number(proces) + u'\t' + merk +
                                    "\nvervang\t" + zd + "\tZitdata.txt\nvervang\t" + sp + "\tSpelers.txt\nnota\t" + naam + "\neinde\n")
                                       .toUtf8()));
        return naam;
    };
    // This test's own parent runs: its save stays as it is.
    const long long ouder = ::getppid();
    const QString levend = nota(ouder, platform::Procesmerk(ouder));
    EXPECT_TRUE(MaakOnderbrokenOpslagenAf({map}).isEmpty());
    RuimTijdelijkeBestandenOp({map});
    EXPECT_TRUE(QFile::exists(map + u'/' + levend));
    EXPECT_EQ(LeesBestand(map + "/Spelers.txt"), QByteArray("oud"));
    EXPECT_EQ(QDir(map).entryList(QDir::Files | QDir::Hidden).size(), 5);
    // The same number with another mark: another process than the one that wrote the note.
    ASSERT_TRUE(VerwijderBestand(map + u'/' + levend));
    nota(ouder, QStringLiteral("ander-systeem/1"));
    EXPECT_EQ(MaakOnderbrokenOpslagenAf({map}), QStringList{"SeatoraIndeling"});
    EXPECT_EQ(LeesBestand(map + "/Spelers.txt"), QByteArray("nieuw"));
    EXPECT_EQ(LeesBestand(map + "/Zitdata.txt"), QByteArray("nieuw"));
    EXPECT_EQ(QDir(map).entryList(QDir::Files | QDir::Hidden), QStringList({"Spelers.txt", "Zitdata.txt"}));
}

// A note that does not read whole (a hand-made one, a disk that failed) is not acted on: the
// files it might name stay, and so do the new files beside them.
TEST(Samenopslag, EenOnleesbareNotaBlijftMetZijnBestanden) {
    QTemporaryDir d;
    const QString map = d.path();
    ASSERT_TRUE(SchrijfAtomair(map + "/Spelers.txt", "oud"));
    ASSERT_TRUE(SchrijfAtomair(map + "/.Spelers.txt.~tlmnieuw999999-aaaaaa", "nieuw"));
    ASSERT_TRUE(SchrijfAtomair(map + "/.tlmopslag999999-cccccc", "TLM-opslag 1\nopslag\tProef\nproces\t999999\t\nvervang\t"));
    EXPECT_TRUE(MaakOnderbrokenOpslagenAf({map}).isEmpty());
    EXPECT_EQ(LeesBestand(map + "/Spelers.txt"), QByteArray("oud"));
    EXPECT_TRUE(QFile::exists(map + "/.Spelers.txt.~tlmnieuw999999-aaaaaa"));
}

// A save cut off whose folder is read-only at the next start (the suite's read-only mark): it
// cannot be finished and stays, told with its name, its files and the folder; a reader reads
// the files as the note leaves them (the new Spelers.txt whole beside its place), and so does a
// reader in a folder below it. A note that does not read is told too. Once the mark is gone, a
// reader finishes the save.
TEST(Samenopslag, EenOpslagDieNietKanWordenAfgemaaktWordtGenoemdEnHeelGelezen) {
    QTemporaryDir d;
    const QString map = d.path() + "/Dinsdag";
    ASSERT_TRUE(MaakMap(map + "/SpelVerd"));
    ASSERT_TRUE(SchrijfAtomair(map + "/Spelers.txt", "oud"));
    ASSERT_TRUE(SchrijfAtomair(map + "/Zitdata.txt", "nieuw"));   // in its place before the cut
    ASSERT_TRUE(SchrijfAtomair(map + "/SpelVerd/SPVD-A.txt", "oud"));
    const QString sp = ".Spelers.txt.~tlmnieuw999999-aaaaaa", spvd = ".SPVD-A.txt.~tlmnieuw999999-dddddd";
    const QString naam = ".tlmopslag999999-cccccc";
    ASSERT_TRUE(SchrijfAtomair(map + u'/' + sp, "nieuw"));
    ASSERT_TRUE(SchrijfAtomair(map + "/SpelVerd/" + spvd, "nieuw"));
    ASSERT_TRUE(SchrijfAtomair(map + u'/' + naam,
                               ("TLM-opslag 1\nopslag\tSeatoraIndeling\nproces\t999999\tweg/1\nvervang\t.Zitdata.txt.~tlmnieuw999999-bbbbbb"
                                "\tZitdata.txt\nvervang\t" + sp + "\tSpelers.txt\nvervang\tSpelVerd/" + spvd + "\tSpelVerd/SPVD-A.txt\nnota\t" +
                                naam + "\neinde\n").toUtf8()));
    ASSERT_TRUE(platform::ZetAlleenLezen(map, true));
    std::vector<OnafgemaakteOpslag> onaf;
    EXPECT_TRUE(MaakOnderbrokenOpslagenAf({map}, &onaf).isEmpty());
    ASSERT_EQ(onaf.size(), 1u);
    EXPECT_EQ(OnafgemaakteOpslagTekst(onaf.front()),
              "De opslag 'SeatoraIndeling' (Zitdata.txt, Spelers.txt, SPVD-A.txt) in de map '" + QDir::toNativeSeparators(map) +
                  "' werd onderbroken en kan niet worden afgemaakt: " + onaf.front().reden +
                  ".\r\nDe programma's lezen de bestanden zoals die opslag ze achterliet; maak de map schrijfbaar en start opnieuw om "
                  "de opslag af te maken.");
    EXPECT_FALSE(onaf.front().reden.isEmpty());
    EXPECT_EQ(LeesBestand(map + "/Spelers.txt"), QByteArray("nieuw"));
    EXPECT_EQ(LeesBestand(map + "/Zitdata.txt"), QByteArray("nieuw"));
    EXPECT_EQ(LeesBestand(map + "/SpelVerd/SPVD-A.txt"), QByteArray("nieuw"));
    EXPECT_TRUE(QFile::exists(map + u'/' + naam));
    ASSERT_TRUE(platform::ZetAlleenLezen(map, false));
    EXPECT_EQ(LeesBestand(map + "/SpelVerd/SPVD-A.txt"), QByteArray("nieuw"));
    EXPECT_FALSE(QFile::exists(map + u'/' + naam));
    EXPECT_EQ(QDir(map).entryList(QDir::Files | QDir::Hidden), QStringList({"Spelers.txt", "Zitdata.txt"}));

    // A note that does not read.
    ASSERT_TRUE(SchrijfAtomair(map + "/.tlmopslag999998-eeeeee", "TLM-opslag 1\nopslag\tProef\n"));
    onaf.clear();
    static_cast<void>(MaakOnderbrokenOpslagenAf({map}, &onaf));
    ASSERT_EQ(onaf.size(), 1u);
    EXPECT_EQ(OnafgemaakteOpslagTekst(onaf.front()),
              "In de map '" + QDir::toNativeSeparators(map) + "' staat een notitie van een onderbroken opslag die niet kan worden "
              "gelezen ('.tlmopslag999998-eeeeee'); de bestanden ernaast blijven staan zoals ze zijn.");
}

// A new folder with its files is made whole in one step: a power cut at any step leaves the
// folder whole or not there (its name free), and the next start clears what was being built.
TEST(Samenopslag, EenNieuweMapIsHeelOfNietEr) {
    const auto opslaan = [](const QString& ouder) {
        return SchrijfAllesAtomair(Opslag::Proef,
                                   {{ouder + "/Nieuw/Zitdata.txt", QByteArray("lijnen")},
                                    {ouder + "/Nieuw/SpelVerd/SPVD-A.txt", QByteArray("spellen")}},
                                   nullptr, ouder + "/Nieuw");
    };
    const std::string heel = "/Nieuw/SpelVerd/SPVD-A.txt=spellen | /Nieuw/Zitdata.txt=lijnen";
    const auto stappen = [&] {
        QTemporaryDir d;
        return toets::StappenVan([&] { return opslaan(d.path()); });
    }();
    QStringList soorten;
    for (const auto& s : stappen) soorten << s.soort + u' ' + s.bestand;
    ASSERT_EQ(soorten, QStringList({"map Nieuw", "schrijf Zitdata.txt", "schrijf SPVD-A.txt", "vervang Nieuw"}));
    for (const auto& stap : stappen) {
        for (const char* wijze : {"dood", "vol"}) {
            if (QByteArray(wijze) == "vol" && !stap.schrijft()) continue;
            SCOPED_TRACE(QStringLiteral("stap %1 %2").arg(stap.nummer).arg(wijze).toStdString());
            QTemporaryDir d;
            const auto a = toets::DraaiInKind(stap.nummer, wijze, [&] { return opslaan(d.path()); });
            EXPECT_EQ(a.gedood, QByteArray(wijze) == "dood");
            MaakOnderbrokenOpslagenAf({d.path()});
            EXPECT_EQ(Stand(d.path()), stap.soort == u"vervang" ? heel : std::string());
            EXPECT_EQ(Verborgen(d.path()), "");
        }
    }
    // The name is taken meanwhile: nothing is written into what is there.
    QTemporaryDir d;
    ASSERT_TRUE(MaakMap(d.path() + "/Nieuw"));
    ASSERT_TRUE(SchrijfAtomair(d.path() + "/Nieuw/Eigen.txt", "van de club"));
    ASSERT_TRUE(opslaan(d.path()));   // a folder that is there takes the files as any save does
    EXPECT_EQ(LeesBestand(d.path() + "/Nieuw/Eigen.txt"), QByteArray("van de club"));
    EXPECT_EQ(LeesBestand(d.path() + "/Nieuw/Zitdata.txt"), QByteArray("lijnen"));
}

// A save into a folder that is gone (a session removed meanwhile) fails, naming the file, and
// does not make the folder anew.
TEST(Samenopslag, EenVerdwenenMapWordtNietOpnieuwGemaakt) {
    QTemporaryDir d;
    const QString weg = d.path() + "/Zittingen/Weg";
    QString fout;
    EXPECT_FALSE(SchrijfAllesAtomair(Opslag::Proef, {{weg + "/Zitdata.txt", QByteArray("a")}, {weg + "/Spelers.txt", QByteArray("b")}}, &fout));
    EXPECT_EQ(fout, "Het bestand '" + weg + "/Zitdata.txt' kan niet worden geschreven: het bestand of de map bestaat niet");
    EXPECT_FALSE(QFileInfo::exists(d.path() + "/Zittingen"));
}

// A folder a cut-off "new session" of an earlier version left, holding nothing but its
// temporary file, goes at the start of the main program: its name is free again. A folder
// with anything of the club's, an empty folder and the temporary file of a program that still
// runs stay.
TEST(Samenopslag, EenMapMetAlleenEenTijdelijkBestandGaat) {
    QTemporaryDir d;
    const QString z = d.path() + "/Zittingen";
    QProcess p;
    p.start("true", {});
    p.waitForFinished();
    const long long dood = p.processId() > 0 ? p.processId() : 999999;
    const auto bestand = [](const QString& pad) { ASSERT_TRUE(SchrijfAtomair(pad, "x")); };
    ASSERT_TRUE(MaakMap(z + "/Afgebroken"));
    bestand(z + QStringLiteral("/Afgebroken/.Zitdata.txt.~tlm%1-a1b2c3").arg(dood));
    ASSERT_TRUE(MaakMap(z + "/Bezig"));
    bestand(z + QStringLiteral("/Bezig/.Zitdata.txt.~tlm%1-a1b2c3").arg(::getppid()));
    ASSERT_TRUE(MaakMap(z + "/Eigen"));
    bestand(z + QStringLiteral("/Eigen/.Zitdata.txt.~tlm%1-a1b2c3").arg(dood));
    bestand(z + "/Eigen/notities.txt");
    ASSERT_TRUE(MaakMap(z + "/Leeg"));
    ASSERT_TRUE(MaakMap(z + QStringLiteral("/.Nieuw.~tlm%1-q9w8e7").arg(dood)));   // a new folder being built
    bestand(z + QStringLiteral("/.Nieuw.~tlm%1-q9w8e7/Zitdata.txt").arg(dood));
    EXPECT_EQ(RuimAfgebrokenMappenOp({z}), QStringList{z + "/Afgebroken"});
    EXPECT_EQ(QDir(z).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"Bezig", "Eigen", "Leeg"}));
}

namespace {

// The computer name as a test sets it, put back after.
class Computer {
public:
    explicit Computer(const QByteArray& naam) : m_oud(qgetenv("TLM_COMPUTERNAAM")), m_had(qEnvironmentVariableIsSet("TLM_COMPUTERNAAM")) {
        qputenv("TLM_COMPUTERNAAM", naam);
    }
    ~Computer() {
        if (m_had) qputenv("TLM_COMPUTERNAAM", m_oud);
        else qunsetenv("TLM_COMPUTERNAAM");
    }

private:
    QByteArray m_oud;
    bool m_had;
};

long long GeendigdProces() {
    QProcess p;
    p.start("true", {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

}  // namespace

// The names of what a save leaves while it runs say which computer made them, and are read
// back so; an earlier version's names, without the computer, are read still.
TEST(Samenopslag, DeNamenNoemenDeComputer) {
    const Computer pc("pc zaal");
    const QString eigen = QString::number(::getpid());
    long long proces = 0;
    QString computer;
    const QString klaar = QFileInfo(QFile::decodeName(platform::KlaarSjabloon("/club", "Spelers.txt"))).fileName();
    EXPECT_EQ(klaar, ".Spelers.txt.~tlmnieuw" + eigen + "@pc%20zaal-XXXXXX");
    EXPECT_TRUE(platform::IsKlaarNaam(QString(klaar).replace("XXXXXX", "aB3dE9"), &proces, &computer));
    EXPECT_EQ(proces, ::getpid());
    EXPECT_EQ(computer, "pc zaal");
    const QString nota = QFileInfo(QFile::decodeName(platform::NotaSjabloon("/club"))).fileName();
    EXPECT_EQ(nota, ".tlmopslag" + eigen + "@pc%20zaal-XXXXXX");
    EXPECT_TRUE(platform::IsNotaNaam(QString(nota).replace("XXXXXX", "cccccc"), &proces, &computer));
    EXPECT_EQ(computer, "pc zaal");
    const QString tijdelijk = QFileInfo(QFile::decodeName(platform::TijdelijkSjabloon("/club", "Nieuw"))).fileName();
    EXPECT_EQ(tijdelijk, ".Nieuw.~tlm" + eigen + "@pc%20zaal-XXXXXX");
    EXPECT_TRUE(platform::IsTijdelijkeNaam(QString(tijdelijk).replace("XXXXXX", "q9w8e7"), &proces, &computer));
    EXPECT_EQ(computer, "pc zaal");
    // An earlier version's: the process alone.
    EXPECT_TRUE(platform::IsKlaarNaam(".Spelers.txt.~tlmnieuw123-aaaaaa", &proces, &computer));
    EXPECT_EQ(proces, 123);
    EXPECT_EQ(computer, "");
    EXPECT_TRUE(platform::IsTijdelijkeNaam(".Spelers.txt.~tlm77-aB3dE9", &proces, &computer));
    EXPECT_EQ(computer, "");
    EXPECT_FALSE(platform::IsTijdelijkeNaam(".Spelers.txt.~tlm77@-aB3dE9"));
    EXPECT_FALSE(platform::IsNotaNaam(".tlmopslag77@pc zaal-cccccc"));
}

// A temporary file, a new file of a save not begun and a folder being built that another
// computer left are its own while they are young, whatever process numbers run here; once
// old (that computer stopped), a start clears them, saying so once and naming the computer.
TEST(Samenopslag, WatDeAndereComputerMaaktBlijftTotHetOudIs) {
    const Computer pc("pc-zaal");
    QTemporaryDir d;
    const QString map = d.path();
    const QString dood = QString::number(GeendigdProces());
    ASSERT_TRUE(SchrijfAtomair(map + "/Spelers.txt", "oud"));
    ASSERT_TRUE(SchrijfAtomair(map + "/Zitdata.txt", "oud"));
    ASSERT_TRUE(SchrijfAtomair(map + "/.Spelers.txt.~tlm" + dood + "@pc-bar-aB3dE9", "nieuw"));
    ASSERT_TRUE(SchrijfAtomair(map + "/.Zitdata.txt.~tlmnieuw" + dood + "@pc-bar-aaaaaa", "nieuw"));
    ASSERT_TRUE(MaakMap(map + "/.Nieuw.~tlm" + dood + "@pc-bar-q9w8e7"));
    ASSERT_TRUE(SchrijfAtomair(map + "/.Nieuw.~tlm" + dood + "@pc-bar-q9w8e7/Zitdata.txt", "lijnen"));
    const QStringList alles = {".Nieuw.~tlm" + dood + "@pc-bar-q9w8e7", ".Spelers.txt.~tlm" + dood + "@pc-bar-aB3dE9",
                               ".Zitdata.txt.~tlmnieuw" + dood + "@pc-bar-aaaaaa", "Spelers.txt", "Zitdata.txt"};
    const auto inhoud = [&] { return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name); };
    QStringList berichten;
    EXPECT_EQ(RuimTijdelijkeBestandenOp({map}, nullptr, &berichten), 0);
    EXPECT_EQ(inhoud(), alles);
    EXPECT_EQ(berichten, QStringList());
    toets::MaakMerkenOud({map}, 3600);
    EXPECT_EQ(RuimTijdelijkeBestandenOp({map}, nullptr, &berichten), 1);
    EXPECT_EQ(inhoud(), QStringList({"Spelers.txt", "Zitdata.txt"}));
    const QString m = QDir::toNativeSeparators(map);
    EXPECT_EQ(berichten.join("\n").toStdString(),
              ("De computer 'pc-bar' was de map '" + m + QDir::separator() +
               "Nieuw' aan het maken en is daarmee gestopt. Wat er van die map klaar was, is weggehaald; de map is niet gemaakt.\n"
               "De computer 'pc-bar' was in '" + m +
               "' aan het opslaan en is daarmee gestopt voordat er iets was vervangen. De bestanden daar zijn gebleven zoals ze "
               "waren.\nDe computer 'pc-bar' was in '" + m +
               "' een bestand aan het schrijven en is daarmee gestopt voordat het klaar was. Het bestand is gebleven zoals het was.")
                  .toStdString());
    EXPECT_EQ(LeesBestand(map + "/Spelers.txt"), QByteArray("oud"));
    // Said once: nothing is left to say.
    berichten.clear();
    EXPECT_EQ(RuimTijdelijkeBestandenOp({map}, nullptr, &berichten), 0);
    EXPECT_EQ(berichten, QStringList());
}

// A folder removed in one step (a session, a competition): renamed aside, then removed. Cut
// off between the two, what lies aside goes at the next start that clears the folder, this
// computer's once its process ended, another computer's only once it is old, and that start
// says so of the other computer's.
TEST(Samenopslag, EenVerwijderingDieWerdOnderbrokenWordtAfgemaakt) {
    QTemporaryDir d;
    const QString map = d.path();
    for (const char* m : {"/Dinsdag", "/Woensdag"})
        ASSERT_TRUE(MaakMap(map + m) && SchrijfAtomair(map + m + "/Spelers.txt", "paren"));
    ASSERT_TRUE(platform::VerwijderMapInEenStap(map + "/Dinsdag", map));
    const auto inhoud = [&] { return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name); };
    EXPECT_EQ(inhoud(), QStringList{"Woensdag"});
    // Refused outside its folder, and a folder that is not there is gone already.
    QTemporaryDir ander;
    EXPECT_FALSE(platform::VerwijderMapInEenStap(map + "/Woensdag", ander.path()));
    EXPECT_TRUE(platform::VerwijderMapInEenStap(map + "/Donderdag", map));
    EXPECT_EQ(inhoud(), QStringList{"Woensdag"});
    // Cut off after the rename: this computer's (its process ended), and another computer's.
    const QString dood = QString::number(GeendigdProces());
    const QString hier = ".Dinsdag.~weg.~tlm" + dood + "@" + platform::ComputerInBestandsnaam(platform::ComputerNaam()) + "-aB3dE9";
    const QString daar = ".Vrijdag.~weg.~tlm" + dood + "@pc-bar-q9w8e7";
    for (const QString& m : {hier, daar}) ASSERT_TRUE(MaakMap(map + "/" + m) && SchrijfAtomair(map + "/" + m + "/Spelers.txt", "paren"));
    QString doel;
    EXPECT_TRUE(platform::IsWegNaam(hier, &doel));
    EXPECT_EQ(doel, "Dinsdag");
    EXPECT_FALSE(platform::IsWegNaam(".Dinsdag.~tlm" + dood + "@pc-bar-q9w8e7"));
    QStringList berichten;
    static_cast<void>(MaakOnderbrokenOpslagenAf({map}, nullptr, &berichten));
    EXPECT_EQ(inhoud(), QStringList({daar, "Woensdag"}));
    EXPECT_EQ(berichten, QStringList());
    toets::MaakMerkenOud({map}, 3600);
    static_cast<void>(MaakOnderbrokenOpslagenAf({map}, nullptr, &berichten));
    EXPECT_EQ(inhoud(), QStringList{"Woensdag"});
    EXPECT_EQ(berichten.join("\n").toStdString(),
              ("De computer 'pc-bar' was de map '" + QDir::toNativeSeparators(map) + QDir::separator() +
               "Vrijdag' aan het verwijderen en is daarmee gestopt. Die verwijdering is nu afgemaakt.")
                  .toStdString());
}

// A save of one computer held at each of its steps while a program starts on the other
// computer of the club: while its marks are young the other start leaves them, and the save
// goes through. Once they are old (the other start takes the save for one its computer cut
// off), the other start finishes or undoes it, and the save, let go, says what is on disk:
// done (finished by the other program, saying so) or nothing saved.
TEST(Samenopslag, EenOpslagDieWachtTerwijlDeAndereComputerStart) {
    const Computer pc("pc-zaal");
    // By hand, from the steps (DeStappenVanEenOpslag): held before a write, after any other step.
    // Old: before the first write nothing is there yet; from the second write to the note the
    // other start removes the new files (no note yet): the save finds them gone, nothing saved;
    // from the first rename on it finishes the save from its note (the save, let go, finds the
    // files it was still to put in place there already, and succeeds); after the note went
    // nothing is left of it.
    // The new files not begun are said for each folder they lay in (the deal folder too).
    const QString afgemaakt = "afgemaakt", nietBegonnen = "niet begonnen";
    const auto NietBegonnen = [](const QString& map) {
        return "De computer 'pc-zaal' was in '" + QDir::toNativeSeparators(map) +
               "' aan het opslaan en is daarmee gestopt voordat er iets was vervangen. De bestanden daar zijn gebleven zoals ze "
               "waren.";
    };
    const struct {
        int stap;
        bool gelukt;
        QString gezegd;       // what the other start says of it
    } oud[] = {{1, true, ""},           {2, false, nietBegonnen}, {3, false, nietBegonnen},
               {4, false, nietBegonnen}, {5, true, afgemaakt},     {6, true, afgemaakt},
               {7, true, afgemaakt},     {8, true, afgemaakt},     {9, true, ""}};
    for (const auto& o : oud) {
        for (const bool verouderd : {false, true}) {
            SCOPED_TRACE(QStringLiteral("stap %1, %2").arg(o.stap).arg(verouderd ? "oud" : "jong").toStdString());
            Twee t;
            QStringList berichten;
            QString fout;
            QTemporaryDir elders;
            const QString uit = elders.filePath("fout.txt");
            bool bereikt = false;
            const auto a = toets::HoudBijStap(
                o.stap,
                [&] {
                    const bool goed = SlaSamenOp(Opslag::Proef, t.opslag, &fout);
                    QFile f(uit);
                    if (f.open(QIODevice::WriteOnly)) f.write(fout.toUtf8());
                    return goed;
                },
                [&] {
                    if (verouderd) toets::MaakMerkenOud({t.zitting}, 3600);
                    const Computer ander("pc-bar");
                    RuimTijdelijkeBestandenOp({t.zitting, t.spelverd}, nullptr, &berichten);
                },
                uit, &bereikt);
            ASSERT_TRUE(bereikt);
            const bool gelukt = verouderd ? o.gelukt : true;
            EXPECT_EQ(a.code, gelukt ? 0 : 1) << a.uitvoer.toStdString();
            // This computer's next start finds the state the save said.
            RuimTijdelijkeBestandenOp({t.zitting, t.spelverd});
            EXPECT_EQ(Stand(t.d.path()), gelukt ? t.nieuw() : t.oud());
            EXPECT_EQ(Verborgen(t.d.path()), "");
            const QString gezegd = verouderd ? o.gezegd : QString();
            const QString verwacht =
                gezegd == afgemaakt
                    ? "De computer 'pc-zaal' was in '" + QDir::toNativeSeparators(t.zitting) +
                          "' aan het opslaan en is daarmee gestopt voordat het klaar was. Die opslag is nu afgemaakt: Zitdata.txt, "
                          "Spelers.txt, SPVD-B.txt, Referentie.txt."
                : gezegd == nietBegonnen ? NietBegonnen(t.zitting) + (o.stap == 4 ? "\n" + NietBegonnen(t.spelverd) : QString())
                                         : QString();
            EXPECT_EQ(berichten.join("\n").toStdString(), verwacht.toStdString());
            if (gelukt)
                EXPECT_EQ(a.uitvoer.toStdString(), "");
            else {
                EXPECT_TRUE(a.uitvoer.startsWith("Het bestand '")) << a.uitvoer.toStdString();
                // The file the scorer knows, not the name of its new version beside it, and
                // that file once.
                EXPECT_FALSE(a.uitvoer.contains("~tlm")) << a.uitvoer.toStdString();
                EXPECT_FALSE(a.uitvoer.contains(QDir::separator() + QStringLiteral("."))) << a.uitvoer.toStdString();
                EXPECT_EQ(a.uitvoer.count("Het bestand '"), 1) << a.uitvoer.toStdString();
            }
        }
    }
}

// A session's folder removed from every round of a competition: gathered in one folder and
// removed in one step. Cut off while gathering (one round's moved, the other's not) the next
// start puts it back, so every round holds it; cut off after the one step every round lacks it.
TEST(Samenopslag, MappenVanElkeRondeGaanInEenStap) {
    QTemporaryDir d;
    const QString comp = d.path() + "/Najaar";
    for (const char* r : {"Ronde-1", "Ronde-2"})
        ASSERT_TRUE(MaakMap(comp + "/" + r + "/Zitting-3") && SchrijfAtomair(comp + "/" + r + "/Zitting-3/Spelers.txt", "paren"));
    const auto zittingen = [&] {
        QStringList r;
        for (const char* ronde : {"Ronde-1", "Ronde-2"})
            for (const QString& z : QDir(comp + "/" + ronde).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
                r << QString(ronde) + "/" + z;
        return r;
    };
    const auto inhoud = [&] { return QDir(comp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name); };
    const QString dood = QString::number(GeendigdProces());
    const QString pc = platform::ComputerInBestandsnaam(platform::ComputerNaam());
    // Cut off while gathering: Ronde-1's moved, Ronde-2's still in place.
    const QString samen = ".Zitting-3.~samen.~tlm" + dood + "@" + pc + "-aB3dE9";
    QString doel;
    ASSERT_TRUE(platform::IsSamenNaam(samen, &doel));
    EXPECT_EQ(doel, "Zitting-3");
    EXPECT_FALSE(platform::IsWegNaam(samen));
    ASSERT_TRUE(MaakMap(comp + "/" + samen));
    ASSERT_TRUE(platform::HernoemBestandPad(comp + "/Ronde-1/Zitting-3", comp + "/" + samen + "/Ronde-1"));
    static_cast<void>(MaakOnderbrokenOpslagenAf({comp}));
    EXPECT_EQ(zittingen(), QStringList({"Ronde-1/Zitting-3", "Ronde-2/Zitting-3"}));
    EXPECT_EQ(inhoud(), QStringList({"Ronde-1", "Ronde-2"}));
    EXPECT_EQ(LeesBestand(comp + "/Ronde-1/Zitting-3/Spelers.txt"), QByteArray("paren"));
    // Cut off after the one step: the gathered folder renamed aside goes at the next start.
    const QString weg = ".Zitting-3.~weg.~tlm" + dood + "@" + pc + "-q9w8e7";
    ASSERT_TRUE(MaakMap(comp + "/" + weg));
    for (const char* r : {"Ronde-1", "Ronde-2"}) ASSERT_TRUE(platform::HernoemBestandPad(comp + "/" + r + "/Zitting-3", comp + "/" + weg + "/" + r));
    static_cast<void>(MaakOnderbrokenOpslagenAf({comp}));
    EXPECT_EQ(zittingen(), QStringList());
    EXPECT_EQ(inhoud(), QStringList({"Ronde-1", "Ronde-2"}));
    // The routine itself: both go, nothing left aside; refused outside the competition.
    for (const char* r : {"Ronde-1", "Ronde-2"})
        ASSERT_TRUE(MaakMap(comp + "/" + r + "/Zitting-2") && SchrijfAtomair(comp + "/" + r + "/Zitting-2/Spelers.txt", "paren"));
    QTemporaryDir ander;
    EXPECT_FALSE(platform::VerwijderMappenInEenStap({comp + "/Ronde-1/Zitting-2", comp + "/Ronde-2/Zitting-2"}, ander.path()));
    EXPECT_EQ(zittingen(), QStringList({"Ronde-1/Zitting-2", "Ronde-2/Zitting-2"}));
    EXPECT_TRUE(platform::VerwijderMappenInEenStap({comp + "/Ronde-1/Zitting-2", comp + "/Ronde-2/Zitting-2"}, comp));
    EXPECT_EQ(zittingen(), QStringList());
    EXPECT_EQ(inhoud(), QStringList({"Ronde-1", "Ronde-2"}));
}

namespace {

// A competition of two rounds of three sessions, and a save of fewer sessions: its data file
// with the new count, the third session's folder of every round going with it. Old and new
// states written by hand.
struct Minder {
    QTemporaryDir d;
    QString comp = d.filePath("Comps/Najaar");
    Samenopslag opslag;
    Minder() {
        for (const char* r : {"Ronde-1", "Ronde-2"})
            for (const char* z : {"Zitting-1", "Zitting-3"}) {
                Twee::MaakMapPad(comp + "/" + r + "/" + z);
                Twee::Zet(comp + "/" + r + "/" + z + "/Spelers.txt", QByteArray(r) + " " + z);
            }
        Twee::Zet(comp + "/Compdata.txt", "3 zittingen\r\n");
        Twee::Zet(comp + "/Ronde-1/Zitting-3/HandCtr.txt", "contracten");
        opslag.schrijven.push_back({comp + "/Compdata.txt", QByteArray("2 zittingen\r\n")});
        opslag.mappenWeg << comp + "/Ronde-1/Zitting-3" << comp + "/Ronde-2/Zitting-3";
    }
    static std::string oud() {
        return Twee::Tekst({"/Comps/Najaar/Compdata.txt=3 zittingen\r\n", "/Comps/Najaar/Ronde-1/Zitting-1/Spelers.txt=Ronde-1 Zitting-1",
                            "/Comps/Najaar/Ronde-1/Zitting-3/HandCtr.txt=contracten",
                            "/Comps/Najaar/Ronde-1/Zitting-3/Spelers.txt=Ronde-1 Zitting-3",
                            "/Comps/Najaar/Ronde-2/Zitting-1/Spelers.txt=Ronde-2 Zitting-1",
                            "/Comps/Najaar/Ronde-2/Zitting-3/Spelers.txt=Ronde-2 Zitting-3"});
    }
    static std::string nieuw() {
        return Twee::Tekst({"/Comps/Najaar/Compdata.txt=2 zittingen\r\n", "/Comps/Najaar/Ronde-1/Zitting-1/Spelers.txt=Ronde-1 Zitting-1",
                            "/Comps/Najaar/Ronde-2/Zitting-1/Spelers.txt=Ronde-2 Zitting-1"});
    }
    // What the start that finishes it says.
    QString afgemaakt() const {
        return "Een opslag in de map '" + QDir::toNativeSeparators(comp) + "' werd onderbroken en is nu afgemaakt: Compdata.txt; de mappen '" +
               QDir::toNativeSeparators("Ronde-1/Zitting-3") + "', '" + QDir::toNativeSeparators("Ronde-2/Zitting-3") + "' verwijderd.";
    }
};

}  // namespace

// Folders that go as steps of one save with a file: the file written beside its place, the
// note, the file in its place, each folder renamed aside, each folder aside removed, the note
// gone.
TEST(Samenopslag, MappenDieGaanZijnStappenVanDeOpslag) {
    Minder t;
    bool gelukt = false;
    const auto stappen = toets::StappenVan([&] { return SlaSamenOp(Opslag::Proef, t.opslag); }, &gelukt);
    ASSERT_TRUE(gelukt);
    QStringList soorten;
    for (const auto& s : stappen) soorten << s.soort + u' ' + (s.soort.startsWith(u"nota") ? QString() : s.bestand);
    EXPECT_EQ(soorten, QStringList({"schrijf Compdata.txt", "nota ", "vervang Compdata.txt", "vervang Zitting-3", "vervang Zitting-3",
                                    "weg Zitting-3", "weg Zitting-3", "notaweg "}));
    EXPECT_EQ(Stand(t.d.path()), t.nieuw());
    EXPECT_EQ(Verborgen(t.d.path()), "");
}

// A power cut at each of those steps: the next start that opens the competition finds the old
// count with every session, or the new count with the session gone from every round, never
// the session gone from one round alone or the old count without it; it says a save it
// finished, and leaves nothing aside. A full disk at each write leaves everything as it was.
TEST(Samenopslag, EenStroomuitvalBijEenMapDieGaatLaatOudOfNieuwHeel) {
    // By hand, from the steps above: 1 and 2 write (the file, the note), before the note is
    // whole nothing has changed; 3 to 7 leave the note for the start, which finishes it; 8 is
    // after the note went.
    for (int stap = 1; stap <= 8; ++stap) {
        for (const char* wijze : {"dood", "vol"}) {
            const bool vol = QByteArray(wijze) == "vol";
            if (vol && stap > 2) continue;
            SCOPED_TRACE(QStringLiteral("stap %1 %2").arg(stap).arg(wijze).toStdString());
            Minder t;
            QTemporaryDir uitMap;
            const QString uit = uitMap.filePath("fout.txt");
            const auto a = toets::DraaiInKind(stap, wijze, [&] {
                QString fout;
                const bool goed = SlaSamenOp(Opslag::Proef, t.opslag, &fout);
                QFile f(uit);
                if (f.open(QIODevice::WriteOnly)) f.write(fout.toUtf8());
                return goed;
            }, QString(), uit);
            EXPECT_EQ(a.gedood, !vol);
            if (vol) EXPECT_TRUE(a.uitvoer.contains("de schijf is vol")) << a.uitvoer.toStdString();
            QStringList berichten;
            const QStringList af = MaakOnderbrokenOpslagenAf({t.d.filePath("Comps")}, nullptr, &berichten);
            const bool nieuw = !vol && stap >= 3;
            EXPECT_EQ(af, !vol && stap >= 3 && stap <= 7 ? QStringList{"Proef"} : QStringList());
            EXPECT_EQ(berichten, !vol && stap >= 3 && stap <= 7 ? QStringList{t.afgemaakt()} : QStringList())
                << berichten.join(" / ").toStdString();
            EXPECT_EQ(Stand(t.d.path()), nieuw ? t.nieuw() : t.oud());
            EXPECT_EQ(Verborgen(t.d.path()), "");
        }
    }
}

// Cut off after the first folder went aside, the competition read-only at the next start: the
// start says the save it cannot finish, naming the folders; a reader of the session that goes
// finds it gone (the state the note describes), of the data file its new version. Writable
// again, the next start finishes it.
TEST(Samenopslag, EenMapDieGaatInEenMapDieNuAlleenLezenIs) {
    Minder t;
    ASSERT_TRUE(toets::DraaiInKind(4, "dood", [&] { return SlaSamenOp(Opslag::Proef, t.opslag); }).gedood);
    ASSERT_TRUE(platform::ZetAlleenLezen(t.comp, true));
    ASSERT_TRUE(platform::ZetAlleenLezen(t.comp + "/Ronde-2", true));
    std::vector<OnafgemaakteOpslag> onaf;
    EXPECT_TRUE(MaakOnderbrokenOpslagenAf({t.d.filePath("Comps")}, &onaf).isEmpty());
    ASSERT_EQ(onaf.size(), 1u);
    EXPECT_EQ(onaf.front().bestanden, QStringList({"Compdata.txt", QDir::toNativeSeparators("Ronde-1/Zitting-3"),
                                                   QDir::toNativeSeparators("Ronde-2/Zitting-3")}));
    EXPECT_TRUE(OnafgemaakteOpslagTekst(onaf.front()).startsWith("De opslag 'Proef' (Compdata.txt, "));
    EXPECT_EQ(LeesBestand(t.comp + "/Compdata.txt"), QByteArray("2 zittingen\r\n"));
    EXPECT_EQ(LeesBestand(t.comp + "/Ronde-2/Zitting-3/Spelers.txt"), std::nullopt);
    EXPECT_EQ(LeesBestand(t.comp + "/Ronde-2/Zitting-1/Spelers.txt"), QByteArray("Ronde-2 Zitting-1"));
    EXPECT_TRUE(QDir(t.comp + "/Ronde-2/Zitting-3").exists());
    ASSERT_TRUE(platform::ZetAlleenLezen(t.comp + "/Ronde-2", false));
    ASSERT_TRUE(platform::ZetAlleenLezen(t.comp, false));
    EXPECT_EQ(MaakOnderbrokenOpslagenAf({t.d.filePath("Comps")}), QStringList{"Proef"});
    EXPECT_EQ(Stand(t.d.path()), t.nieuw());
    EXPECT_EQ(Verborgen(t.d.path()), "");
}

// A new folder with files outside it: the folder is built whole beside its place, and its
// rename into its place is a step of the note with the other files. A power cut at each step
// leaves the folder not there and the files outside it as they were, or the folder in its
// place with every file new; a start that undoes a save begun says so.
TEST(Samenopslag, EenNieuweMapMetBestandenErbuitenIsEenOpslag) {
    struct Zo {
        QTemporaryDir d;
        Samenopslag opslag;
        Zo() {
            Twee::MaakMapPad(d.filePath("Scorevia"));
            Twee::Zet(d.filePath("Scorevia/Rev.txt"), "oude namen");
            Twee::MaakMapPad(d.filePath("Zittingen"));
            opslag.nieuweMap = d.filePath("Zittingen/Nieuw");
            opslag.schrijven.push_back({d.filePath("Zittingen/Nieuw/Zitdata.txt"), QByteArray("lijnen")});
            opslag.schrijven.push_back({d.filePath("Scorevia/Rev.txt"), QByteArray("nieuwe namen")});
        }
        QStringList mappen() const { return {d.filePath("Zittingen"), d.filePath("Scorevia")}; }
    };
    const std::string oud = "/Scorevia/Rev.txt=oude namen", nieuw = "/Scorevia/Rev.txt=nieuwe namen | /Zittingen/Nieuw/Zitdata.txt=lijnen";
    QList<toets::Opslagstap> stappen;
    {
        Zo z;
        bool gelukt = false;
        stappen = toets::StappenVan([&] { return SlaSamenOp(Opslag::Proef, z.opslag); }, &gelukt);
        ASSERT_TRUE(gelukt);
        EXPECT_EQ(Stand(z.d.path()), nieuw);
    }
    QStringList soorten;
    for (const auto& s : stappen) soorten << s.soort + u' ' + (s.soort.startsWith(u"nota") ? QString() : s.bestand);
    ASSERT_EQ(soorten, QStringList({"map Nieuw", "schrijf Zitdata.txt", "schrijf Rev.txt", "nota ", "nota ", "vervang Rev.txt",
                                    "vervang Nieuw", "notaweg ", "notaweg "}));
    // By hand: up to the first note nothing has begun; cut off in the second note's write the
    // save had begun (the first note whole) and is undone, said; from the second note whole
    // until the notes go it is finished, said; once the first note went, the save was done.
    for (int stap = 1; stap <= 9; ++stap) {
        SCOPED_TRACE(stap);
        Zo z;
        ASSERT_TRUE(toets::DraaiInKind(stap, "dood", [&] { return SlaSamenOp(Opslag::Proef, z.opslag); }).gedood);
        QStringList berichten;
        static_cast<void>(MaakOnderbrokenOpslagenAf(z.mappen(), nullptr, &berichten));
        EXPECT_EQ(Stand(z.d.path()), stap >= 6 ? nieuw : oud);
        QStringList zinnen;
        if (stap == 5)
            zinnen << "Een opslag in de map '" + QDir::toNativeSeparators(z.d.filePath("Scorevia")) +
                          "' werd onderbroken voordat er iets was veranderd en is ongedaan gemaakt: de bestanden en mappen daar zijn "
                          "gebleven zoals ze waren.";
        EXPECT_EQ(berichten.size(), stap == 5 || (stap >= 6 && stap <= 7) ? 1 : 0) << berichten.join(" / ").toStdString();
        if (stap == 5) EXPECT_EQ(berichten, zinnen);
        if (stap >= 6 && stap <= 7)
            EXPECT_TRUE(berichten.value(0).endsWith(" werd onderbroken en is nu afgemaakt: Rev.txt; de map 'Nieuw' gemaakt."))
                << berichten.value(0).toStdString();
        RuimTijdelijkeBestandenOp(z.mappen());
        EXPECT_EQ(Verborgen(z.d.path()), "");
    }
}

namespace {

// A competition's session replaced whole by a new one in its place (an imported session made
// plain): the old folder goes, the new one with its files is built beside its place. Old and
// new states written by hand.
struct Vervang {
    QTemporaryDir d;
    QString ronde = d.filePath("Comps/Najaar/Ronde-1");
    Samenopslag opslag;
    Vervang() {
        Twee::MaakMapPad(ronde + "/Zitting-1/SpelVerd");
        Twee::Zet(ronde + "/Zitting-1/Spelers.txt", "A01 100029 - 100030");
        Twee::Zet(ronde + "/Zitting-1/SpelVerd/SPVD-A.txt", "spellen");
        Twee::Zet(ronde + "/Rondedata.txt", "ronde");
        opslag.mappenWeg << ronde + "/Zitting-1";
        opslag.nieuweMap = ronde + "/Zitting-1";
        opslag.schrijven.push_back({ronde + "/Zitting-1/Zitdata.txt", QByteArray("lijn A")});
        opslag.schrijven.push_back({ronde + "/Zitting-1/Spelers.txt", QByteArray("A01 230 - 230")});
    }
    static std::string oud() {
        return Twee::Tekst({"/Comps/Najaar/Ronde-1/Rondedata.txt=ronde", "/Comps/Najaar/Ronde-1/Zitting-1/SpelVerd/SPVD-A.txt=spellen",
                            "/Comps/Najaar/Ronde-1/Zitting-1/Spelers.txt=A01 100029 - 100030"});
    }
    static std::string nieuw() {
        return Twee::Tekst({"/Comps/Najaar/Ronde-1/Rondedata.txt=ronde", "/Comps/Najaar/Ronde-1/Zitting-1/Spelers.txt=A01 230 - 230",
                            "/Comps/Najaar/Ronde-1/Zitting-1/Zitdata.txt=lijn A"});
    }
    QString afgemaakt() const {
        return "Een opslag in de map '" + QDir::toNativeSeparators(ronde) +
               "' werd onderbroken en is nu afgemaakt: de map 'Zitting-1' vervangen door een nieuwe.";
    }
};

}  // namespace

// A folder that goes giving its place to a new folder of the same save: the new one built
// beside it, the note, the old one aside, the new one in its place, the old one removed, the
// note gone. A power cut at each step leaves the old session whole or the new one, never
// neither nor a mix; the start that finishes it says so; nothing is left aside.
TEST(Samenopslag, EenMapVervangenDoorEenNieuweOpZijnPlaats) {
    {
        Vervang t;
        bool gelukt = false;
        const auto stappen = toets::StappenVan([&] { return SlaSamenOp(Opslag::Proef, t.opslag); }, &gelukt);
        ASSERT_TRUE(gelukt);
        QStringList soorten;
        for (const auto& s : stappen) soorten << s.soort + u' ' + (s.soort.startsWith(u"nota") ? QString() : s.bestand);
        EXPECT_EQ(soorten, QStringList({"map Zitting-1", "schrijf Zitdata.txt", "schrijf Spelers.txt", "nota ", "vervang Zitting-1",
                                        "vervang Zitting-1", "weg Zitting-1", "notaweg "}));
        EXPECT_EQ(Stand(t.d.path()), t.nieuw());
        EXPECT_EQ(Verborgen(t.d.path()), "");
    }
    // By hand, from the steps above: up to the note's write nothing has changed; 5 to 7 leave
    // the note for the start (7: the old folder removed already, the new one in its place stays);
    // 8 is after the note went.
    for (int stap = 1; stap <= 8; ++stap) {
        for (const char* wijze : {"dood", "vol"}) {
            const bool vol = QByteArray(wijze) == "vol";
            if (vol && (stap < 2 || stap > 4)) continue;
            SCOPED_TRACE(QStringLiteral("stap %1 %2").arg(stap).arg(wijze).toStdString());
            Vervang t;
            const auto a = toets::DraaiInKind(stap, wijze, [&] { return SlaSamenOp(Opslag::Proef, t.opslag); });
            EXPECT_EQ(a.gedood, !vol);
            // The start opens the competition with its rounds (a folder being built goes from a
            // folder opened itself).
            QStringList berichten;
            const QStringList af = MaakOnderbrokenOpslagenAf({t.d.filePath("Comps/Najaar"), t.ronde}, nullptr, &berichten);
            const bool klaar = !vol && stap >= 5;
            EXPECT_EQ(af, klaar && stap <= 7 ? QStringList{"Proef"} : QStringList());
            EXPECT_EQ(berichten, klaar && stap <= 7 ? QStringList{t.afgemaakt()} : QStringList()) << berichten.join(" / ").toStdString();
            EXPECT_EQ(Stand(t.d.path()), klaar ? t.nieuw() : t.oud());
            EXPECT_EQ(Verborgen(t.d.path()), "");
        }
    }
}

// Cut off with the old folder aside and the new one still beside its place, the round
// read-only at the next start: the start says the save it cannot finish; a reader of the
// session reads the new files (beside their place), and a file of the old session alone as
// gone. Cut off with the new one in its place and the old one aside: the same new files in
// their place. Writable again, the next start finishes it.
TEST(Samenopslag, EenVervangenMapInEenMapDieNuAlleenLezenIs) {
    for (const int stap : {5, 6}) {
        SCOPED_TRACE(stap);
        Vervang t;
        ASSERT_TRUE(toets::DraaiInKind(stap, "dood", [&] { return SlaSamenOp(Opslag::Proef, t.opslag); }).gedood);
        ASSERT_TRUE(platform::ZetAlleenLezen(t.ronde, true));
        std::vector<OnafgemaakteOpslag> onaf;
        EXPECT_TRUE(MaakOnderbrokenOpslagenAf({t.d.filePath("Comps/Najaar")}, &onaf).isEmpty());
        ASSERT_EQ(onaf.size(), 1u);
        EXPECT_EQ(onaf.front().bestanden, QStringList({"Zitting-1", "Zitting-1"}));
        EXPECT_EQ(LeesBestand(t.ronde + "/Zitting-1/Spelers.txt"), QByteArray("A01 230 - 230"));
        EXPECT_EQ(LeesBestand(t.ronde + "/Zitting-1/Zitdata.txt"), QByteArray("lijn A"));
        EXPECT_EQ(LeesBestand(t.ronde + "/Zitting-1/SpelVerd/SPVD-A.txt"), std::nullopt);
        EXPECT_EQ(LeesBestand(t.ronde + "/Rondedata.txt"), QByteArray("ronde"));
        ASSERT_TRUE(platform::ZetAlleenLezen(t.ronde, false));
        EXPECT_EQ(MaakOnderbrokenOpslagenAf({t.d.filePath("Comps/Najaar")}), QStringList{"Proef"});
        EXPECT_EQ(Stand(t.d.path()), t.nieuw());
        EXPECT_EQ(Verborgen(t.d.path()), "");
    }
}

// A note an earlier version wrote (files alone, "TLM-opslag 1", no computer) is finished as
// before; a note with folders ("TLM-opslag 2"), written by hand, is finished with them.
TEST(Samenopslag, EenNotaVanEenEerdereVersieEnEenMetMappenWordtAfgemaakt) {
    QTemporaryDir d;
    const QString map = d.path() + "/Najaar";
    const QString dood = QString::number(GeendigdProces());
    ASSERT_TRUE(MaakMap(map + "/Ronde-1/Zitting-3") && SchrijfAtomair(map + "/Ronde-1/Zitting-3/Spelers.txt", "paren"));
    ASSERT_TRUE(SchrijfAtomair(map + "/Compdata.txt", "oud"));
    ASSERT_TRUE(SchrijfAtomair(map + "/Oud.txt", "weg"));
    const QString klaar = ".Compdata.txt.~tlmnieuw" + dood + "-aaaaaa";
    ASSERT_TRUE(SchrijfAtomair(map + "/" + klaar, "nieuw"));
    const QString eerder = ".tlmopslag" + dood + "-bbbbbb";
    ASSERT_TRUE(SchrijfAtomair(map + "/" + eerder, ("TLM-opslag 1\nopslag\tProef\nproces\t" + dood + "\tweg/1\nvervang\t" + klaar +
                                                    "\tCompdata.txt\nweg\tOud.txt\nnota\t" + eerder + "\neinde\n").toUtf8()));
    EXPECT_EQ(MaakOnderbrokenOpslagenAf({map}), QStringList{"Proef"});
    EXPECT_EQ(Stand(map), "/Compdata.txt=nieuw | /Ronde-1/Zitting-3/Spelers.txt=paren");
    // With folders: a new one built beside its place, one that goes renamed aside.
    const QString bouw = ".Nieuw.~tlm" + dood + "-cccccc";
    ASSERT_TRUE(MaakMap(map + "/" + bouw) && SchrijfAtomair(map + "/" + bouw + "/Zitdata.txt", "lijnen"));
    const QString opzij = ".Zitting-3.~weg.~tlm" + dood + "-dddddd";
    const QString met = ".tlmopslag" + dood + "-eeeeee";
    ASSERT_TRUE(SchrijfAtomair(map + "/" + met, ("TLM-opslag 2\nopslag\tProef\nproces\t" + dood + "\tweg/1\nmap\t" + bouw +
                                                 "\tNieuw\nmapweg\tRonde-1/" + opzij + "\tRonde-1/Zitting-3\nnota\t" + met + "\neinde\n")
                                                    .toUtf8()));
    QStringList berichten;
    EXPECT_EQ(MaakOnderbrokenOpslagenAf({map}, nullptr, &berichten), QStringList{"Proef"});
    EXPECT_EQ(Stand(map), "/Compdata.txt=nieuw | /Nieuw/Zitdata.txt=lijnen");
    EXPECT_EQ(Verborgen(map), "");
    EXPECT_EQ(berichten, QStringList{"Een opslag in de map '" + QDir::toNativeSeparators(map) +
                                     "' werd onderbroken en is nu afgemaakt: de map 'Nieuw' gemaakt; de map '" +
                                     QDir::toNativeSeparators("Ronde-1/Zitting-3") + "' verwijderd."});
}

}  // namespace samenopslag_test

namespace samenopslag_test {

namespace {

// A note written by hand for a competition: the session "Ronde-1/Zitting-3" goes (still in its
// place), a new folder "Nieuw" is built whole beside its place (with its deal folder), and the
// session "Ronde-1/Zitting-1" is replaced by a new one built beside it (without a deal folder).
// The save's process has ended, no step is done yet.
struct MetMappen {
    QTemporaryDir d;
    QString map = d.path() + "/Najaar";
    QString ronde = map + "/Ronde-1";
    QString nota;
    MetMappen() {
        const QString dood = QString::number(GeendigdProces());
        Twee::MaakMapPad(ronde + "/Zitting-3/SpelVerd");
        Twee::Zet(ronde + "/Zitting-3/Spelers.txt", "paren 3");
        Twee::MaakMapPad(ronde + "/Zitting-1/SpelVerd");
        Twee::Zet(ronde + "/Zitting-1/Spelers.txt", "oude paren 1");
        Twee::Zet(map + "/Compdata.txt", "oud");
        const QString nieuw = ".Nieuw.~tlm" + dood + "-aaaaaa", zit1 = ".Zitting-1.~tlm" + dood + "-bbbbbb";
        Twee::MaakMapPad(map + "/" + nieuw + "/SpelVerd");
        Twee::Zet(map + "/" + nieuw + "/Zitdata.txt", "lijnen");
        Twee::MaakMapPad(ronde + "/" + zit1);
        Twee::Zet(ronde + "/" + zit1 + "/Spelers.txt", "nieuwe paren 1");
        nota = map + "/.tlmopslag" + dood + "-cccccc";
        Twee::Zet(nota,
                  ("TLM-opslag 2\nopslag\tProef\nproces\t" + dood + "\tweg/1\nmap\t" + nieuw + "\tNieuw\nmapweg\tRonde-1/.Zitting-3.~weg.~tlm" +
                   dood + "-dddddd\tRonde-1/Zitting-3\nmapweg\tRonde-1/.Zitting-1.~weg.~tlm" + dood +
                   "-eeeeee\tRonde-1/Zitting-1\nmap\tRonde-1/" + zit1 + "\tRonde-1/Zitting-1\nnota\t" + QFileInfo(nota).fileName() + "\neinde\n")
                      .toUtf8());
    }
    // The files once the save is done, by hand.
    static std::string nieuw() {
        return "/Compdata.txt=oud | /Nieuw/Zitdata.txt=lijnen | /Ronde-1/Zitting-1/Spelers.txt=nieuwe paren 1";
    }
};

}  // namespace

// The folder check answers as the note leaves the folders (by hand from the note): with the
// competition read-only the note stays and the session that goes is gone, the new folder and
// what it holds are there (in other letters too), the replaced session is there without the
// old one's deal folder; the folder listings say the same.
TEST(Samenopslag, BestaatMapVolgtEenNotaInEenMapDieNuAlleenLezenIs) {
    MetMappen t;
    ASSERT_TRUE(platform::ZetAlleenLezen(t.ronde, true));
    ASSERT_TRUE(platform::ZetAlleenLezen(t.map, true));
    const auto lijst = [](const QStringList& l) { return l.join(u' ').toStdString(); };
    EXPECT_FALSE(BestaatMap(t.ronde + "/Zitting-3"));
    EXPECT_FALSE(BestaatMap(t.ronde + "/zitting-3"));
    EXPECT_FALSE(BestaatMap(t.ronde + "/Zitting-3/SpelVerd"));
    EXPECT_FALSE(BestaatIets(t.ronde + "/Zitting-3"));
    EXPECT_TRUE(BestaatMap(t.map + "/Nieuw"));
    EXPECT_TRUE(BestaatMap(t.map + "/nieuw"));
    EXPECT_TRUE(BestaatMap(t.map + "/Nieuw/SpelVerd"));
    EXPECT_TRUE(BestaatIets(t.map + "/Nieuw"));
    EXPECT_FALSE(BestaatBestand(t.map + "/Nieuw"));
    EXPECT_FALSE(BestaatMap(t.map + "/Nieuw/Zitdata.txt"));
    EXPECT_TRUE(BestaatBestand(t.map + "/Nieuw/Zitdata.txt"));
    EXPECT_TRUE(BestaatMap(t.ronde + "/Zitting-1"));
    EXPECT_TRUE(BestaatIets(t.ronde + "/Zitting-1"));
    EXPECT_FALSE(BestaatMap(t.ronde + "/Zitting-1/SpelVerd"));
    EXPECT_TRUE(BestaatMap(t.ronde));
    EXPECT_FALSE(BestaatMap(t.map + "/Ronde-2"));
    EXPECT_EQ(lijst(MapInhoud(t.map, {}, QDir::Dirs | QDir::NoDotAndDotDot)), "Nieuw Ronde-1");
    EXPECT_EQ(lijst(MapInhoud(t.ronde, {}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)), "Zitting-1");
    EXPECT_EQ(lijst(MapInhoud(t.ronde + "/Zitting-1", {}, QDir::AllEntries | QDir::NoDotAndDotDot)), "Spelers.txt");
    EXPECT_EQ(lijst(MapInhoud(t.map + "/Nieuw", {}, QDir::AllEntries | QDir::NoDotAndDotDot)), "SpelVerd Zitdata.txt");
    // What lies on disk is left as it lay.
    EXPECT_TRUE(BestaatMapOpSchijf(t.ronde + "/Zitting-3"));
    EXPECT_FALSE(BestaatMapOpSchijf(t.map + "/Nieuw"));
    EXPECT_TRUE(BestaatMapOpSchijf(t.ronde + "/Zitting-1/SpelVerd"));
    ASSERT_TRUE(platform::ZetAlleenLezen(t.map, false));
    ASSERT_TRUE(platform::ZetAlleenLezen(t.ronde, false));
    EXPECT_EQ(MaakOnderbrokenOpslagenAf({t.map}), QStringList{"Proef"});
    EXPECT_EQ(Stand(t.map), MetMappen::nieuw());
    EXPECT_EQ(Verborgen(t.map), "");
}

// With the folders writable, the first folder check finishes the save before it answers,
// whichever folder it asks about: the answers are those of the save done, and the note is gone.
TEST(Samenopslag, BestaatMapMaaktEenOnderbrokenOpslagEerstAf) {
    const struct {
        const char* map;
        bool er;
    } vragen[] = {{"Ronde-1/Zitting-3", false}, {"Nieuw", true}, {"Nieuw/SpelVerd", true},
                  {"Ronde-1/Zitting-1", true}, {"Ronde-1/Zitting-1/SpelVerd", false}};
    for (const auto& v : vragen) {
        SCOPED_TRACE(v.map);
        MetMappen t;
        EXPECT_EQ(BestaatMap(t.map + "/" + v.map), v.er);
        EXPECT_EQ(Verborgen(t.map), "") << "the note stays";
        EXPECT_EQ(Stand(t.map), MetMappen::nieuw());
        EXPECT_EQ(BestaatMapOpSchijf(t.map + "/" + v.map), v.er);
    }
}

// A note that does not read (cut short, without its end): the folder check answers as the
// folders lie on disk, as before, and the note stays beside them (the start says it).
TEST(Samenopslag, BestaatMapBijEenNotaDieNietLeest) {
    MetMappen t;
    // Read as it lies (the shared reader would finish the save first).
    QFile f(t.nota);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray heel = f.readAll();
    f.close();
    Twee::Zet(t.nota, heel.left(heel.indexOf("einde")));
    EXPECT_TRUE(BestaatMap(t.ronde + "/Zitting-3"));
    EXPECT_FALSE(BestaatMap(t.map + "/Nieuw"));
    EXPECT_TRUE(BestaatMap(t.ronde + "/Zitting-1/SpelVerd"));
    EXPECT_TRUE(QFileInfo::exists(t.nota));
}

}  // namespace samenopslag_test
