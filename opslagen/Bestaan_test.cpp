// The files and folders a save of the kill table removes and places, seen through the suite's
// one answer to "does this file exist" (BestaatBestand), "does this folder exist" (BestaatMap)
// and "which files or folders does this folder hold" (MapInhoud): after a kill at every step of
// the program's own save, first with the save's folders read-only at the look (a stick
// write-protected since, a copy on a CD), so that the note of the save stays, then writable
// again, so that the look finishes the save first. Each answers as the shared reader reads: the
// old state whole or the new one whole, and the new one once the note is written whole (read-only:
// its files and folders, those that had not taken their places or gone yet, as it leaves them;
// writable: the save finished, its note gone). What each file's and folder's existence is in the
// old and the new state comes from the save run whole, not from the note.
#include "Opslagtabel.h"

#include "Afbreken.h"
#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Samenschrijven.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace opslagen {

namespace {

bool EigenNaam(const QString& naam) {
    return platform::IsNotaNaam(naam) || platform::IsKlaarNaam(naam) || platform::IsTijdelijkeNaam(naam);
}

// Every file (`soort` QDir::Files) or every folder (QDir::Dirs) below the save's folders, as it
// lies on disk (not the save's own): the name of the folder (the folders of one run lie
// elsewhere than those of the next) and the path below it; with folders, each of the save's
// folders itself too, by its name and ":".
QStringList Namen(const QStringList& mappen, QDir::Filter soort) {
    QStringList r;
    for (const QString& m : mappen) {
        if (!QFileInfo(m).isDir()) continue;
        const QDir d(m);
        if (soort == QDir::Dirs) r << d.dirName() + u':';
        QDirIterator it(m, soort | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = d.relativeFilePath(it.next());
            bool eigen = false;
            for (const QString& deel : rel.split(u'/')) eigen = eigen || EigenNaam(deel);
            if (!eigen) r << d.dirName() + u':' + rel;
        }
    }
    return r;
}
QStringList Bestanden(const QStringList& mappen) { return Namen(mappen, QDir::Files); }
QStringList Mappen(const QStringList& mappen) { return Namen(mappen, QDir::Dirs); }

// The notes of saves left below the save's folders.
QStringList Notas(const QStringList& mappen) {
    QStringList r;
    for (const QString& m : mappen) {
        if (!QFileInfo(m).isDir()) continue;
        QDirIterator it(m, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString p = it.next(); platform::IsNotaNaam(QFileInfo(p).fileName())) r << p;
    }
    return r;
}

// Whether the folder holds a file, in it or below, as the folder listings give them.
bool HoudtBestand(const QString& map) {
    if (!tlm::MapInhoud(map, {}, QDir::Files | QDir::Hidden | QDir::System).isEmpty()) return true;
    for (const QString& m : tlm::MapInhoud(map, {}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (HoudtBestand(QDir(map).filePath(m))) return true;
    return false;
}

// The keys (as Bestanden and Mappen name them) of what the save removes and what it places.
QStringList Verschil(const QStringList& oud, const QStringList& nieuw) {
    QStringList r;
    for (const QString& k : oud)
        if (!nieuw.contains(k)) r << k;
    for (const QString& k : nieuw)
        if (!oud.contains(k)) r << k;
    return r;
}

std::string Tekst(const QString& t) { return t.toStdString(); }

}  // namespace

class Bestaantabel : public testing::TestWithParam<size_t> {};

TEST_P(Bestaantabel, BestaanEnMapinhoudZoalsDeNotitieZeAchterlaat) {
    const Rij& rij = Rijen().at(GetParam());
    const QString naam = QString::fromLatin1(tlm::OpslagNaam(rij.opslag));
    SCOPED_TRACE(Tekst(naam + QStringLiteral(": ") + rij.wat));
    // Every start finishes the restore first (its own row in the kill table); two saves one after
    // the other are each whole, not the two together.
    if (rij.opslag == tlm::Opslag::TalmoroBackupTerugzetten) GTEST_SKIP() << "every start finishes the restore first";
    if (rij.opslag == tlm::Opslag::TalmoroMappenVerzamelen) GTEST_SKIP() << "Talmoro's start finishes the gathering first";
    if (!rij.tweeOpslagen.isEmpty()) GTEST_SKIP() << Tekst(rij.tweeOpslagen);
    QStringList oud, nieuw, oudeMappen, nieuweMappen;
    QList<tlm::toets::Opslagstap> stappen;
    {
        auto g = rij.maak();
        oud = Bestanden(g->mappen());
        oudeMappen = Mappen(g->mappen());
        bool gelukt = false;
        stappen = tlm::toets::StappenVan([&] { return g->opslaan(); }, &gelukt);
        ASSERT_TRUE(gelukt);
        nieuw = Bestanden(g->mappen());
        nieuweMappen = Mappen(g->mappen());
    }
    // The files and the folders the save removes and those it places.
    const QStringList sleutels = Verschil(oud, nieuw), mapsleutels = Verschil(oudeMappen, nieuweMappen);
    if (sleutels.isEmpty() && mapsleutels.isEmpty()) GTEST_SKIP() << "the save neither removes nor places a file or a folder";
    const auto verwacht = [](const QStringList& sleutels, const QStringList& stand) {
        QStringList r;
        for (const QString& k : sleutels) r << k + (stand.contains(k) ? QStringLiteral("=er") : QStringLiteral("=weg"));
        return r;
    };
    const QStringList verwachtOud = verwacht(sleutels, oud), verwachtNieuw = verwacht(sleutels, nieuw);
    const QStringList mappenOud = verwacht(mapsleutels, oudeMappen), mappenNieuw = verwacht(mapsleutels, nieuweMappen);
    // The same for the folders that hold a file below them in that state.
    const auto metBestand = [&mapsleutels](const QStringList& mappen, const QStringList& bestanden) {
        QStringList r;
        for (const QString& k : mapsleutels) {
            const QString voor = k.endsWith(u':') ? k : k + u'/';
            bool er = false;
            for (const QString& b : bestanden) er = er || b.startsWith(voor);
            r << k + (mappen.contains(k) && er ? QStringLiteral("=er") : QStringLiteral("=weg"));
        }
        return r;
    };
    const QStringList mappenOudMetBestand = metBestand(oudeMappen, oud), mappenNieuwMetBestand = metBestand(nieuweMappen, nieuw);
    // The note whole: after the last of its copies is written, before it goes.
    int nota = 0, notaweg = 0;
    for (const auto& s : stappen) {
        if (s.opslag != naam || notaweg > 0) continue;
        if (s.soort == u"nota") nota = s.nummer;
        if (s.soort == u"notaweg") notaweg = s.nummer;
    }
    // What one look sees: each file's and each folder's existence, and whether its folder lists it.
    struct Gezien {
        QStringList bestaat, inMap, inMapPatroon, mapBestaat, mapInMap, eigen;
        // The folder answers with a folder that holds no file (below it) taken for one not there.
        QStringList mapBestaatMetBestand, mapInMapMetBestand;
    };
    const auto kijk = [&sleutels, &mapsleutels](const QStringList& mappen) {
        QMap<QString, QString> opNaam;
        for (const QString& m : mappen) opNaam.insert(QFileInfo(m).fileName(), m);
        Gezien g;
        for (const QString& k : sleutels) {
            const qsizetype dubbelepunt = k.indexOf(u':');
            const auto zeg = [&k](bool er) { return k + (er ? QStringLiteral("=er") : QStringLiteral("=weg")); };
            // A folder the save builds whole is not there before its one step: nothing in it is.
            if (!opNaam.contains(k.left(dubbelepunt))) {
                g.bestaat << zeg(false);
                g.inMap << zeg(false);
                g.inMapPatroon << zeg(false);
                continue;
            }
            const QString pad = QDir(opNaam.value(k.left(dubbelepunt))).filePath(k.mid(dubbelepunt + 1));
            const QString map = QFileInfo(pad).path(), bestand = QFileInfo(pad).fileName();
            g.bestaat << zeg(tlm::BestaatBestand(pad));
            const QStringList alles = tlm::MapInhoud(map, {}, QDir::Files | QDir::Hidden | QDir::System);
            g.inMap << zeg(alles.contains(bestand));
            // A pattern as the programs give it ("PercZit*.txt"): its first letter and what follows.
            g.inMapPatroon << zeg(tlm::MapInhoud(map, {bestand.left(1) + u'*'}, QDir::Files, QDir::Name).contains(bestand));
            for (const QString& n : alles)
                if (EigenNaam(n)) g.eigen << n;
        }
        for (const QString& k : mapsleutels) {
            const qsizetype dubbelepunt = k.indexOf(u':');
            const auto zeg = [&k](bool er) { return k + (er ? QStringLiteral("=er") : QStringLiteral("=weg")); };
            const QString basis = opNaam.value(k.left(dubbelepunt));
            const QString pad = k.mid(dubbelepunt + 1).isEmpty() ? basis : QDir(basis).filePath(k.mid(dubbelepunt + 1));
            const bool er = tlm::BestaatMap(pad);
            g.mapBestaat << zeg(er);
            const QStringList alles = tlm::MapInhoud(QFileInfo(pad).path(), {}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            const bool gelijst = alles.contains(QFileInfo(pad).fileName());
            g.mapInMap << zeg(gelijst);
            const bool bestand = er && HoudtBestand(pad);
            g.mapBestaatMetBestand << zeg(bestand);
            g.mapInMapMetBestand << zeg(gelijst && bestand);
            for (const QString& n : alles)
                if (EigenNaam(n)) g.eigen << n;
        }
        return g;
    };
    const auto vergelijk = [&](const Gezien& g, bool notaHeel) {
        const auto een = [notaHeel](const QStringList& gezien, const QStringList& oud, const QStringList& nieuw) {
            if (notaHeel)
                EXPECT_EQ(Tekst(gezien.join(u' ')), Tekst(nieuw.join(u' '))) << "the note's state is not what is seen";
            else
                EXPECT_TRUE(gezien == oud || gezien == nieuw)
                    << Tekst(gezien.join(u' ')) << "\n old: " << Tekst(oud.join(u' ')) << "\n new: " << Tekst(nieuw.join(u' '));
        };
        for (const QStringList* gezien : {&g.bestaat, &g.inMap, &g.inMapPatroon}) een(*gezien, verwachtOud, verwachtNieuw);
        // Folders as the state holds them, or, for a folder that holds no file, either way: the
        // shared form makes the folders it writes in before its first step (the folder a new
        // folder is built in, a working folder), and a program removes the folders a save left
        // empty after it; such a folder holds nothing a reader could take for part of a state.
        const auto map = [&een](const QStringList& gezien, const QStringList& metBestand, const QStringList& oud, const QStringList& nieuw,
                                const QStringList& oudMetBestand, const QStringList& nieuwMetBestand) {
            if (gezien == oud || gezien == nieuw) return een(gezien, oud, nieuw);
            een(metBestand, oudMetBestand, nieuwMetBestand);
        };
        map(g.mapBestaat, g.mapBestaatMetBestand, mappenOud, mappenNieuw, mappenOudMetBestand, mappenNieuwMetBestand);
        map(g.mapInMap, g.mapInMapMetBestand, mappenOud, mappenNieuw, mappenOudMetBestand, mappenNieuwMetBestand);
        EXPECT_TRUE(g.eigen.isEmpty()) << "the save's own files listed: " << Tekst(g.eigen.join(u' '));
    };
    int nieuwGezien = 0;
    for (const auto& stap : stappen) {
        SCOPED_TRACE(QStringLiteral("stap %1 van %2 (%3 %4 %5)").arg(stap.nummer).arg(stappen.size()).arg(stap.opslag, stap.soort, stap.bestand).toStdString());
        auto g = rij.maak();
        ASSERT_TRUE(tlm::toets::DraaiInKind(stap.nummer, "dood", [&] { return g->opslaan(); }).gedood);
        const QStringList mappen = g->mappen();
        const bool notaHeel = stap.opslag == naam && nota > 0 && stap.nummer > nota && (notaweg == 0 || stap.nummer < notaweg);
        QStringList alleenLezen;
        for (const QString& m : mappen)
            if (QFileInfo(m).isDir() && platform::ZetAlleenLezen(m, true)) alleenLezen << m;
        {
            SCOPED_TRACE("read-only");
            vergelijk(kijk(mappen), notaHeel);
        }
        for (const QString& m : alleenLezen) static_cast<void>(platform::ZetAlleenLezen(m, false));
        if (notaHeel) ASSERT_FALSE(Notas(mappen).isEmpty()) << "the read-only look took the note away";
        // Writable again, the same state: the look finishes the save first.
        {
            SCOPED_TRACE("writable");
            vergelijk(kijk(mappen), notaHeel);
            if (notaHeel) EXPECT_EQ(Tekst(Notas(mappen).join(u' ')), "") << "the look left the note";
        }
        nieuwGezien += notaHeel;
    }
    RecordProperty("notaHeel", nieuwGezien);
}

INSTANTIATE_TEST_SUITE_P(Opslagen, Bestaantabel, testing::Range<size_t>(0, Rijen().size()),
                         [](const testing::TestParamInfo<size_t>& i) { return RijNaam(i.param); });

}  // namespace opslagen
