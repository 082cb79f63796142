// The files a save of the kill table removes and places, seen through the suite's one answer
// to "does this file exist" (BestaatBestand) and "which files does this folder hold"
// (MapInhoud): after a kill at every step of the program's own save, with the save's folders
// read-only at the look (a stick write-protected since, a copy on a CD), so that the note of
// the save stays, each answers as the shared reader reads: the old state whole or the new one
// whole, and the new one once the note is written whole (its files, those that had not taken
// their places or gone yet, as it leaves them). What each file's existence is in the old and the new state comes from the save run
// whole, not from the note.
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

// Every file below the save's folders, as it lies on disk (not the save's own): the name of
// the folder (the folders of one run lie elsewhere than those of the next) and the path below it.
QStringList Bestanden(const QStringList& mappen) {
    QStringList r;
    for (qsizetype i = 0; i < mappen.size(); ++i) {
        if (!QFileInfo(mappen.at(i)).isDir()) continue;
        QDirIterator it(mappen.at(i), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            bool eigen = false;
            for (const QString& deel : QDir(mappen.at(i)).relativeFilePath(p).split(u'/')) eigen = eigen || EigenNaam(deel);
            if (!eigen) r << QFileInfo(mappen.at(i)).fileName() + u':' + QDir(mappen.at(i)).relativeFilePath(p);
        }
    }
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
    QStringList oud, nieuw;
    QList<tlm::toets::Opslagstap> stappen;
    {
        auto g = rij.maak();
        oud = Bestanden(g->mappen());
        bool gelukt = false;
        stappen = tlm::toets::StappenVan([&] { return g->opslaan(); }, &gelukt);
        ASSERT_TRUE(gelukt);
        nieuw = Bestanden(g->mappen());
    }
    // The files the save removes and those it places.
    QStringList sleutels;
    for (const QString& k : oud)
        if (!nieuw.contains(k)) sleutels << k;
    for (const QString& k : nieuw)
        if (!oud.contains(k)) sleutels << k;
    if (sleutels.isEmpty()) GTEST_SKIP() << "the save neither removes nor places a file";
    const auto verwacht = [&sleutels](const QStringList& stand) {
        QStringList r;
        for (const QString& k : sleutels) r << k + (stand.contains(k) ? QStringLiteral("=er") : QStringLiteral("=weg"));
        return r;
    };
    const QStringList verwachtOud = verwacht(oud), verwachtNieuw = verwacht(nieuw);
    // The note whole: after the last of its copies is written, before it goes.
    int nota = 0, notaweg = 0;
    for (const auto& s : stappen) {
        if (s.opslag != naam || notaweg > 0) continue;
        if (s.soort == u"nota") nota = s.nummer;
        if (s.soort == u"notaweg") notaweg = s.nummer;
    }
    int nieuwGezien = 0;
    for (const auto& stap : stappen) {
        SCOPED_TRACE(QStringLiteral("stap %1 van %2 (%3 %4 %5)").arg(stap.nummer).arg(stappen.size()).arg(stap.opslag, stap.soort, stap.bestand).toStdString());
        auto g = rij.maak();
        ASSERT_TRUE(tlm::toets::DraaiInKind(stap.nummer, "dood", [&] { return g->opslaan(); }).gedood);
        const QStringList mappen = g->mappen();
        QStringList alleenLezen;
        for (const QString& m : mappen)
            if (QFileInfo(m).isDir() && platform::ZetAlleenLezen(m, true)) alleenLezen << m;
        QMap<QString, QString> opNaam;
        for (const QString& m : mappen) opNaam.insert(QFileInfo(m).fileName(), m);
        QStringList bestaat, inMap, inMapPatroon, eigen;
        for (const QString& k : sleutels) {
            const qsizetype dubbelepunt = k.indexOf(u':');
            const auto zeg = [&k](bool er) { return k + (er ? QStringLiteral("=er") : QStringLiteral("=weg")); };
            // A folder the save builds whole is not there before its one step: nothing in it is.
            if (!opNaam.contains(k.left(dubbelepunt))) {
                bestaat << zeg(false);
                inMap << zeg(false);
                inMapPatroon << zeg(false);
                continue;
            }
            const QString pad = QDir(opNaam.value(k.left(dubbelepunt))).filePath(k.mid(dubbelepunt + 1));
            const QString map = QFileInfo(pad).path(), bestand = QFileInfo(pad).fileName();
            bestaat << zeg(tlm::BestaatBestand(pad));
            const QStringList alles = tlm::MapInhoud(map, {}, QDir::Files | QDir::Hidden | QDir::System);
            inMap << zeg(alles.contains(bestand));
            // A pattern as the programs give it ("PercZit*.txt"): its first letter and what follows.
            inMapPatroon << zeg(tlm::MapInhoud(map, {bestand.left(1) + u'*'}, QDir::Files, QDir::Name).contains(bestand));
            for (const QString& n : alles)
                if (EigenNaam(n)) eigen << n;
        }
        for (const QString& m : alleenLezen) static_cast<void>(platform::ZetAlleenLezen(m, false));
        const bool notaHeel = stap.opslag == naam && nota > 0 && stap.nummer > nota && (notaweg == 0 || stap.nummer < notaweg);
        for (const QStringList* gezien : {&bestaat, &inMap, &inMapPatroon}) {
            if (notaHeel)
                EXPECT_EQ(Tekst(gezien->join(u' ')), Tekst(verwachtNieuw.join(u' '))) << "the note's state is not what is seen";
            else
                EXPECT_TRUE(*gezien == verwachtOud || *gezien == verwachtNieuw)
                    << Tekst(gezien->join(u' ')) << "\n old: " << Tekst(verwachtOud.join(u' ')) << "\n new: " << Tekst(verwachtNieuw.join(u' '));
        }
        EXPECT_TRUE(eigen.isEmpty()) << "the save's own files listed: " << Tekst(eigen.join(u' '));
        nieuwGezien += notaHeel;
    }
    RecordProperty("notaHeel", nieuwGezien);
}

INSTANTIATE_TEST_SUITE_P(Opslagen, Bestaantabel, testing::Range<size_t>(0, Rijen().size()),
                         [](const testing::TestParamInfo<size_t>& i) { return RijNaam(i.param); });

}  // namespace opslagen
