// The kill table: every save of several files, and every file or folder made in steps, run on
// the programs' own saves with the demo club, and cut off as a power cut cuts it off: a kill at
// every step of the save (during each write, in the middle of its bytes, and after each file
// took its place), and a full disk at each write. After each, the program's next start opens
// the old state or the new one, whole, in the figures written by hand for the row, and says
// nothing false: a save cut off by a full disk says so, and never what it says on success.
// A save the programs make without a row here fails the table. The same saves are held at their
// steps while a program starts on the club's other computer.
#include "Opslagtabel.h"

#include "Afbreken.h"
#include "Alleenlezen.h"
#include "Bestandskenmerk.h"
#include "Clubmappen.h"
#include "Melding.h"
#include "Merken.h"
#include "Samenschrijven.h"
#include "Bestanden.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <cstdlib>
#include <filesystem>

namespace opslagen {

namespace {

// What a save cut off left of its own in the folders (and below them): notes, files written
// beside their place, temporary files and folders, a restore's work folder.
QStringList Resten(const QStringList& mappen) { return tlm::MerkenIn(mappen); }

std::string Tekst(const QString& t) { return t.toStdString(); }

// Every file below the folders (not the save's own), by folder name and relative path (the
// folders of one run lie elsewhere than those of the next, and a save may add one), with its
// bytes as they lie on disk.
// The run's own temporary folder (which the files may name, as a session names its database)
// as one word, so that two runs compare.
QByteArray ZonderRunmap(const QByteArray& inhoud, const QStringList& mappen) {
    if (mappen.isEmpty()) return inhoud;
    const QString tmp = QDir::cleanPath(QDir::tempPath()) + u'/';
    const QString eerste = QDir::cleanPath(mappen.first());
    if (!eerste.startsWith(tmp)) return inhoud;
    const QString run = tmp + eerste.mid(tmp.size()).section(u'/', 0, 0);
    return QByteArray(inhoud).replace(QFile::encodeName(run), "<run>");
}

QMap<QString, QByteArray> Bestanden(const QStringList& mappen) {
    QMap<QString, QByteArray> r;
    for (qsizetype i = 0; i < mappen.size(); ++i) {
        if (!QFileInfo(mappen.at(i)).isDir()) continue;
        QDirIterator it(mappen.at(i), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (tlm::IsMerk(p)) continue;
            QFile f(p);
            if (f.open(QIODevice::ReadOnly)) r.insert(QFileInfo(mappen.at(i)).fileName() + u':' + QDir(mappen.at(i)).relativeFilePath(p), ZonderRunmap(f.readAll(), mappen));
        }
    }
    return r;
}

// The run folder (the folder of the run's own below the temporary folder) that `map` lies in;
// empty when it lies elsewhere.
QString Runmap(const QString& map) {
    const QString tmp = QDir::cleanPath(QDir::tempPath()) + u'/';
    const QString m = QDir::cleanPath(map);
    if (!m.startsWith(tmp) || m.size() == tmp.size()) return QString();
    return tmp + m.mid(tmp.size()).section(u'/', 0, 0);
}

// Copies the folder `van` to `naar` (not there yet) with every file, folder and link below it,
// each with its time (a save and a start tell a mark's age by it).
bool Kopieer(const QString& van, const QString& naar) {
    namespace fs = std::filesystem;
    const fs::path bron(QFile::encodeName(van).toStdString()), doel(QFile::encodeName(naar).toStdString());
    std::error_code e;
    fs::copy(bron, doel, fs::copy_options::recursive | fs::copy_options::copy_symlinks, e);
    if (e) return false;
    // The folders' times last, deepest first: copying into a folder sets its time.
    std::vector<std::pair<fs::path, fs::path>> mappen{{bron, doel}};
    for (fs::recursive_directory_iterator it(bron, e), eind; !e && it != eind; it.increment(e)) {
        const fs::path naarPad = doel / it->path().lexically_relative(bron);
        if (it->is_symlink(e)) continue;
        if (it->is_directory(e)) mappen.emplace_back(it->path(), naarPad);
        else fs::last_write_time(naarPad, fs::last_write_time(it->path(), e), e);
        if (e) return false;
    }
    for (auto m = mappen.rbegin(); m != mappen.rend(); ++m) {
        fs::last_write_time(m->second, fs::last_write_time(m->first, e), e);
        if (e) return false;
    }
    return true;
}

// Makes the folder `naar` as `van` (its copy made by Kopieer) is again, each entry with its time:
// what `naar` holds and `van` does not goes, what differs from `van` (kind, size, time,
// permissions, a link's target) is copied anew from it, and what is as in `van` stays. A save
// and a start change the few entries they write (each gets a time of now), so that a club is
// put back in a fraction of a whole copy.
bool ZetTerugAls(const QString& van, const QString& naar) {
    namespace fs = std::filesystem;
    const fs::path bron(QFile::encodeName(van).toStdString()), doel(QFile::encodeName(naar).toStdString());
    std::error_code e;
    const auto gelijk = [&](const fs::path& a, const fs::path& b) {
        std::error_code f;
        const fs::file_status sa = fs::symlink_status(a, f), sb = fs::symlink_status(b, f);
        if (sa.type() != sb.type() || sa.permissions() != sb.permissions()) return false;
        if (fs::is_symlink(sa)) return fs::read_symlink(a, f) == fs::read_symlink(b, f);
        if (fs::is_directory(sa)) return true;
        return fs::file_size(a, f) == fs::file_size(b, f) && fs::last_write_time(a, f) == fs::last_write_time(b, f) && !f;
    };
    if (!fs::is_directory(fs::symlink_status(doel, e))) {
        fs::remove_all(doel, e);
        return !e && Kopieer(van, naar);
    }
    // What `naar` holds that is not as in `van` goes (a folder of the same name stays, and is
    // compared entry by entry).
    for (fs::recursive_directory_iterator it(doel, e), eind; !e && it != eind; it.increment(e)) {
        const fs::path hier = it->path(), daar = bron / hier.lexically_relative(doel);
        if (gelijk(daar, hier)) continue;
        it.disable_recursion_pending();
        fs::remove_all(hier, e);
        if (e) return false;
    }
    if (e) return false;
    // What is missing now comes from `van`, with its time.
    std::vector<std::pair<fs::path, fs::path>> mappen{{bron, doel}};
    for (fs::recursive_directory_iterator it(bron, e), eind; !e && it != eind; it.increment(e)) {
        const fs::path daar = it->path(), hier = doel / daar.lexically_relative(bron);
        const bool map = it->is_directory(e) && !it->is_symlink(e);
        if (fs::exists(fs::symlink_status(hier, e))) {
            if (map) mappen.emplace_back(daar, hier);
            continue;
        }
        if (map) {
            fs::create_directory(hier, daar, e);
            mappen.emplace_back(daar, hier);
        } else {
            fs::copy(daar, hier, fs::copy_options::copy_symlinks, e);
            if (!e && !it->is_symlink(e)) fs::last_write_time(hier, fs::last_write_time(daar, e), e);
        }
        if (e) return false;
    }
    if (e) return false;
    // The folders' times last, deepest first: a change in a folder sets its time.
    for (auto m = mappen.rbegin(); m != mappen.rend(); ++m) {
        fs::permissions(m->second, fs::status(m->first, e).permissions(), e);
        if (!e) fs::last_write_time(m->second, fs::last_write_time(m->first, e), e);
        if (e) return false;
    }
    return true;
}

// A row's club made once for all the steps of a column: the run folders its save writes in
// (the club, with what the row keeps beside it) are copied aside before the save, times and
// marks as they are, and copied back before each step. The program's state in memory stays
// as the row made it: the save, the other computer's start and the next start each run in a
// child process. A row whose folders lie outside the temporary folder is made anew per step.
class EenClub {
public:
    explicit EenClub(const Rij& rij) : rij_(rij), g_(rij.maak()) {
        for (const QString& m : g_->mappen()) {
            const QString run = Runmap(m);
            if (run.isEmpty()) {
                runs_.clear();
                return;
            }
            if (!runs_.contains(run)) runs_ << run;
        }
        for (qsizetype i = 0; i < runs_.size(); ++i)
            if (!Kopieer(runs_.at(i), opzij_.filePath(QString::number(i)))) throw std::runtime_error("the club is not copied aside");
    }
    // The club as the row made it, before the save.
    Geval& vers() {
        if (runs_.isEmpty()) {
            g_ = rij_.maak();
            return *g_;
        }
        if (gebruikt_)
            for (qsizetype i = 0; i < runs_.size(); ++i) {
                for (const QString& m : g_->mappen())
                    if (QFileInfo(m).isDir()) static_cast<void>(platform::ZetAlleenLezen(m, false));
                if (!ZetTerugAls(opzij_.filePath(QString::number(i)), runs_.at(i)))
                    throw std::runtime_error("the club is not put back");
            }
        gebruikt_ = true;
        return *g_;
    }
    // The steps of the save, run once whole on the club as made.
    QList<tlm::toets::Opslagstap> stappen(bool* gelukt) {
        Geval& g = vers();
        return tlm::toets::StappenVan([&g] { return g.opslaan(); }, gelukt);
    }
    // The next start, in a child process (so that what it keeps in memory, as a word said
    // once, is not kept for the next step).
    QString stand() { return tlm::toets::InKind([this] { return g_->stand(); }); }

private:
    const Rij& rij_;
    std::unique_ptr<Geval> g_;
    QTemporaryDir opzij_;
    QStringList runs_;
    bool gebruikt_ = false;
};

}  // namespace

class Opslagtabel : public testing::TestWithParam<size_t> {};

// Every save the programs make has its row (and every row a save): a save added later, which
// must name itself to the shared routine, fails here until the table runs it.
TEST(Opslagtabel, ElkeOpslagHeeftEenRij) {
    std::set<int> gezien;
    for (const Rij& r : Rijen()) gezien.insert(static_cast<int>(r.opslag));
    for (int i = 0; i < static_cast<int>(tlm::Opslag::Aantal); ++i)
        EXPECT_TRUE(gezien.count(i)) << "no row for the save " << tlm::OpslagNaam(static_cast<tlm::Opslag>(i));
}

TEST_P(Opslagtabel, AfgebrokenOpslagLaatOudOfNieuwHeel) {
    const Rij& rij = Rijen().at(GetParam());
    const std::string naam = tlm::OpslagNaam(rij.opslag);
    SCOPED_TRACE(naam + ": " + Tekst(rij.wat));
    // The old state as the program opens it, and the new one after the save run whole.
    {
        auto g = rij.maak();
        ASSERT_EQ(Tekst(g->stand()), Tekst(rij.oud));
    }
    QList<tlm::toets::Opslagstap> stappen;
    {
        auto g = rij.maak();
        bool gelukt = false;
        stappen = tlm::toets::StappenVan([&] { return g->opslaan(); }, &gelukt);
        ASSERT_TRUE(gelukt);
        EXPECT_EQ(Tekst(g->stand()), Tekst(rij.nieuw));
        EXPECT_TRUE(Resten(g->mappen()).isEmpty()) << Tekst(Resten(g->mappen()).join(u' '));
    }
    bool eigen = false;
    for (const auto& s : stappen) eigen = eigen || s.opslag == QString::fromLatin1(naam.c_str());
    ASSERT_TRUE(eigen) << "the save does not go through the shared routine under its own name";
    int gedood = 0, vol = 0;
    for (const auto& s : stappen) vol += s.schrijft();
    for (const auto& stap : stappen) {
        for (const char* wijze : {"dood", "vol"}) {
            const bool vol = QByteArray(wijze) == "vol";
            if (vol && !stap.schrijft()) continue;
            gedood += !vol;
            SCOPED_TRACE(QStringLiteral("stap %1 van %2 (%3 %4 %5), %6")
                             .arg(stap.nummer)
                             .arg(stappen.size())
                             .arg(stap.opslag, stap.soort, stap.bestand)
                             .arg(vol ? QStringLiteral("de schijf vol") : QStringLiteral("stroom uitgevallen"))
                             .toStdString());
            auto g = rij.maak();
            QTemporaryDir d;
            const QString uit = d.filePath(QStringLiteral("meldingen.txt"));
            const auto a = tlm::toets::DraaiInKind(
                stap.nummer, wijze,
                [&] {
                    const bool goed = g->opslaan();
                    QFile f(uit);
                    if (f.open(QIODevice::WriteOnly)) f.write(g->meldingen().join(QStringLiteral("\n|")).toUtf8());
                    return goed;
                },
                QString(), uit);
            if (!vol) {
                ASSERT_TRUE(a.gedood);
                const QString na = g->stand();
                EXPECT_TRUE(na == rij.oud || na == rij.nieuw) << Tekst(na);
            } else {
                ASSERT_FALSE(a.gedood);
                EXPECT_EQ(a.code, 1) << "a save that found the disk full says it succeeded";
                EXPECT_TRUE(a.uitvoer.contains(QStringLiteral("de schijf is vol"))) << Tekst(a.uitvoer);
                if (!rij.gelukt.isEmpty()) EXPECT_FALSE(a.uitvoer.contains(rij.gelukt)) << Tekst(a.uitvoer);
                EXPECT_EQ(Tekst(g->stand()), Tekst(rij.oud));
            }
            EXPECT_TRUE(Resten(g->mappen()).isEmpty()) << Tekst(Resten(g->mappen()).join(u' '));
        }
    }
    // What the row ran, for the test's report (--gtest_output=xml).
    RecordProperty("stappen", static_cast<int>(stappen.size()));
    RecordProperty("gedood", gedood);
    RecordProperty("volleSchijf", vol);
}

// A reader opened before any start: after a kill at every step, each file the save changes is
// read through the shared reader (which finishes the notes of its folder first), and what is
// read is the old state whole or the new one whole, never a mix. The restore of a backup is
// finished by every start before anything reads (its own row above), not by a reader.
TEST_P(Opslagtabel, EenLezerVoorElkeStartLeestOudOfNieuwHeel) {
    const Rij& rij = Rijen().at(GetParam());
    if (rij.opslag == tlm::Opslag::TalmoroBackupTerugzetten) GTEST_SKIP() << "every start finishes the restore first";
    if (rij.opslag == tlm::Opslag::TalmoroMappenVerzamelen) GTEST_SKIP() << "Talmoro's start finishes the gathering first";
    // Two saves one after the other: a reader between them sees the first whole, the second not yet.
    if (!rij.tweeOpslagen.isEmpty()) GTEST_SKIP() << Tekst(rij.tweeOpslagen);
    SCOPED_TRACE(std::string(tlm::OpslagNaam(rij.opslag)) + ": " + Tekst(rij.wat));
    QMap<QString, QByteArray> oud, nieuw;
    QList<tlm::toets::Opslagstap> stappen;
    {
        auto g = rij.maak();
        oud = Bestanden(g->mappen());
        bool gelukt = false;
        stappen = tlm::toets::StappenVan([&] { return g->opslaan(); }, &gelukt);
        ASSERT_TRUE(gelukt);
        nieuw = Bestanden(g->mappen());
    }
    QStringList sleutels;
    for (auto it = oud.cbegin(); it != oud.cend(); ++it)
        if (nieuw.value(it.key(), QByteArray("\x01weg")) != it.value()) sleutels << it.key();
    for (auto it = nieuw.cbegin(); it != nieuw.cend(); ++it)
        if (!oud.contains(it.key())) sleutels << it.key();
    ASSERT_FALSE(sleutels.isEmpty()) << "the save changes no file";
    const auto deel = [&sleutels](const QMap<QString, QByteArray>& stand) {
        QStringList r;
        for (const QString& k : sleutels) r << k + u'=' + (stand.contains(k) ? QString::number(qHash(stand.value(k))) : QStringLiteral("weg"));
        return r;
    };
    const QStringList verwachtOud = deel(oud), verwachtNieuw = deel(nieuw);
    for (const auto& stap : stappen) {
        SCOPED_TRACE(QStringLiteral("stap %1 van %2 (%3 %4 %5)").arg(stap.nummer).arg(stappen.size()).arg(stap.opslag, stap.soort, stap.bestand).toStdString());
        auto g = rij.maak();
        ASSERT_TRUE(tlm::toets::DraaiInKind(stap.nummer, "dood", [&] { return g->opslaan(); }).gedood);
        QMap<QString, QString> mappen;
        for (const QString& m : g->mappen()) mappen.insert(QFileInfo(m).fileName(), m);
        QStringList gelezen;
        for (const QString& k : sleutels) {
            const qsizetype dubbelepunt = k.indexOf(u':');
            const QString map = mappen.value(k.left(dubbelepunt));
            const auto b = map.isEmpty() ? std::nullopt : tlm::LeesBestand(QDir(map).filePath(k.mid(dubbelepunt + 1)));
            gelezen << k + u'=' + (b ? QString::number(qHash(ZonderRunmap(*b, g->mappen()))) : QStringLiteral("weg"));
        }
        EXPECT_TRUE(gelezen == verwachtOud || gelezen == verwachtNieuw) << Tekst(gelezen.join(u' ')) << "\n old: "
                                                                      << Tekst(verwachtOud.join(u' ')) << "\n new: "
                                                                      << Tekst(verwachtNieuw.join(u' '));
    }
}

// What one action changed, as the checked file routines noted it (TLM_WIJZIGINGEN): the
// files and folders changed outside a save of several files as one, those changed within one,
// and the folders removed entry by entry outside a save (a kill in the middle leaves part).
struct Wijzigingen {
    bool gelukt = false;
    QStringList los, inOpslag, boomLos;
    QStringList leeg;   // empty folders removed
};

Wijzigingen WijzigingenVan(Geval& g) {
    Wijzigingen w;
    QTemporaryDir d;
    const QString verslag = d.filePath(QStringLiteral("wijzigingen.txt"));
    const auto a = tlm::toets::DraaiInKind(0, "", [&] {
        ::setenv("TLM_WIJZIGINGEN", QFile::encodeName(verslag).constData(), 1);
        return g.opslaan();
    });
    w.gelukt = !a.gedood && a.code == 0;
    QFile f(verslag);
    if (!f.open(QIODevice::ReadOnly)) return w;
    for (const QByteArray& regel : f.readAll().split('\n')) {
        const QList<QByteArray> v = regel.split('\t');
        if (v.size() != 4) continue;
        for (int k = 1; k <= 2; ++k) {
            // A copy changes its target alone.
            if (v[0] == "kopieer" && k == 1) continue;
            const QString pad = QDir::cleanPath(QString::fromUtf8(v[k]));
            if (pad.isEmpty() || pad == u".") continue;
            // An empty folder removed (one step) holds nothing a reader reads.
            if (v[0] == "mapweg") {
                w.leeg << pad;
                continue;
            }
            // The save's own files beside their places, and what is built in a folder under a
            // name of its own (or removed there once renamed aside), are part of the change they make.
            bool eigen = false;
            for (const QString& naam : pad.split(u'/'))
                eigen = eigen || platform::IsNotaNaam(naam) || platform::IsKlaarNaam(naam) || platform::IsTijdelijkeNaam(naam);
            if (eigen) continue;
            QStringList& lijst = v[3].isEmpty() ? w.los : w.inOpslag;
            if (!lijst.contains(pad)) lijst << pad;
            if (v[3].isEmpty() && v[0] == "boomweg" && !w.boomLos.contains(pad)) w.boomLos << pad;
        }
    }
    return w;
}

// Every file and folder below `mappen` with its size and time: what changed on disk.
QMap<QString, QString> Momentopname(const QStringList& mappen) {
    QMap<QString, QString> r;
    for (const QString& m : mappen) {
        if (!QFileInfo(m).isDir()) continue;
        QDirIterator it(m, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = QDir::cleanPath(it.next());
            const QFileInfo i = it.fileInfo();
            r.insert(p, i.isDir() ? QStringLiteral("map") : QString::number(i.size()) + u' ' + QString::number(i.lastModified().toMSecsSinceEpoch()));
        }
    }
    return r;
}

// The guard for a save not yet on the shared form: the checked file routines note what one
// action writes, moves and removes, and the action changes at most one file or folder outside
// a save of several files as one (the table's save itself, or another on the shared form).
// A folder removed entry by entry outside a save counts as more than one: a kill leaves part of
// it; an empty folder removed (one step, nothing in it to read) does not count.
TEST_P(Opslagtabel, EenActieVerandertBuitenEenOpslagHoogstensEenBestand) {
    const Rij& rij = Rijen().at(GetParam());
    SCOPED_TRACE(std::string(tlm::OpslagNaam(rij.opslag)) + ": " + Tekst(rij.wat));
    auto g = rij.maak();
    const Wijzigingen w = WijzigingenVan(*g);
    ASSERT_TRUE(w.gelukt);
    ASSERT_FALSE(w.los.isEmpty() && w.inOpslag.isEmpty()) << "the action changes nothing";
    EXPECT_FALSE(w.inOpslag.isEmpty()) << "the save is not made as one";
    EXPECT_LE(w.los.size(), 1) << "changed outside a save of several files as one: " << Tekst(w.los.join(QStringLiteral(", ")));
    EXPECT_TRUE(w.boomLos.isEmpty()) << "removed entry by entry outside a save: " << Tekst(w.boomLos.join(QStringLiteral(", ")));
}

namespace {

std::vector<Actie> AlleActies() {
    std::vector<Actie> r;
    for (auto deel : {TalmoroActies, ZorkanActies, ZkexporterActies, RankingActies, WebkaloActies, SeatoraActies})
        for (Actie& a : deel()) r.push_back(std::move(a));
    return r;
}

const std::vector<Actie>& Acties() {
    static const std::vector<Actie> acties = AlleActies();
    return acties;
}

}  // namespace

// The same guard over the programs' actions that are no save of the table: each changes at most
// one file or folder outside a save of several files as one, and removes no folder entry by
// entry outside one. A file that is whole on its own and that nothing reads as a set (one per
// format of an export, the note of the last backup) is named in the action's list of
// exceptions, with why. What the action changed on disk (a program it runs, as 7za, writes
// past the checked routines) is all among what it noted, or the suite's own temporary names.
class Actietabel : public testing::TestWithParam<size_t> {};

TEST_P(Actietabel, EenActieVerandertBuitenEenOpslagHoogstensEenBestand) {
    const Actie& actie = Acties().at(GetParam());
    SCOPED_TRACE(Tekst(actie.wat));
    auto g = actie.maak();
    const QMap<QString, QString> voor = Momentopname(g->mappen());
    const Wijzigingen w = WijzigingenVan(*g);
    ASSERT_TRUE(w.gelukt) << Tekst(g->meldingen().join(QStringLiteral(" / ")));
    const QMap<QString, QString> na = Momentopname(g->mappen());
    ASSERT_FALSE(w.los.isEmpty() && w.inOpslag.isEmpty()) << "the action changes nothing";
    QStringList los, apart;
    const auto zelfstandig = [&actie](const QString& p) {
        for (const QString& z : actie.zelfstandig)
            if (QDir::match(z, QFileInfo(p).fileName())) return true;
        return false;
    };
    for (const QString& p : w.los) (zelfstandig(p) ? apart : los) << p;
    EXPECT_LE(los.size(), 1) << "changed outside a save of several files as one: " << Tekst(los.join(QStringLiteral(", ")));
    EXPECT_TRUE(w.boomLos.isEmpty()) << "removed entry by entry outside a save: " << Tekst(w.boomLos.join(QStringLiteral(", ")));
    for (const QString& z : actie.zelfstandig) {
        bool gezien = false;
        for (const QString& p : apart) gezien = gezien || QDir::match(z, QFileInfo(p).fileName());
        EXPECT_TRUE(gezien) << "an exception the action does not need: " << Tekst(z);
    }
    if (!actie.zelfstandig.isEmpty()) EXPECT_FALSE(actie.waarom.isEmpty()) << "an exception without its reason";
    // Everything that changed on disk was noted (a path noted, or in a folder noted).
    const auto genoteerd = [&w](const QString& p) {
        for (const QString& n : w.los + w.inOpslag + w.leeg)
            if (p == n || p.startsWith(n + u'/')) return true;
        return false;
    };
    QStringList ongenoteerd;
    for (auto it = na.cbegin(); it != na.cend(); ++it)
        if (voor.value(it.key()) != it.value() && !genoteerd(it.key())) ongenoteerd << it.key();
    for (auto it = voor.cbegin(); it != voor.cend(); ++it)
        if (!na.contains(it.key()) && !genoteerd(it.key())) ongenoteerd << it.key();
    // A folder's time changes with what is made or removed in it.
    ongenoteerd.removeIf([&](const QString& p) { return na.value(p) == u"map" && voor.value(p) == u"map"; });
    EXPECT_TRUE(ongenoteerd.isEmpty()) << "changed on disk without a note: " << Tekst(ongenoteerd.join(QStringLiteral(", ")));
}

INSTANTIATE_TEST_SUITE_P(Acties, Actietabel, testing::Range<size_t>(0, Acties().size()), [](const testing::TestParamInfo<size_t>& i) {
    QString n;
    for (const QChar c : Acties().at(i.param).wat)
        if (c.isLetterOrNumber() && c.unicode() < 128) n += c;
    return QString::number(i.param).toStdString() + '_' + n.left(60).toStdString();
});

// The figures a next start opened, without what it said.
QString Cijfers(const QString& stand) {
    const qsizetype i = stand.indexOf(QStringLiteral("gezegd: "));
    if (i < 0) return stand;
    return stand.left(i).chopped(stand.left(i).endsWith(QStringLiteral(" | ")) ? 3 : 0);
}

// Ranking's store killed between RankDim.txt and RankZitPa.txt, and its folder read-only at the
// next start (a stick write-protected since, a copy on a CD): the note cannot be finished. The
// start says so once, naming the save and the folder; the readers read the state the note
// describes (the store whole: its new RankZitPa.txt beside its place), not half of it. Once the
// folder can be written again, the next start finishes the save.
TEST(Opslagtabel, EenOpslagInEenMapDieNuAlleenLezenIsWordtGezegdEnHeelGelezen) {
    const Rij* rij = nullptr;
    for (const Rij& r : Rijen())
        if (r.opslag == tlm::Opslag::RankingOpslaan) rij = &r;
    ASSERT_NE(rij, nullptr);
    QList<tlm::toets::Opslagstap> stappen;
    {
        auto g = rij->maak();
        stappen = tlm::toets::StappenVan([&] { return g->opslaan(); });
    }
    int stap = 0;
    for (const auto& s : stappen)
        if (s.soort == u"vervang" && s.bestand == u"RankDim.txt") stap = s.nummer;
    ASSERT_GT(stap, 0) << "no step puts RankDim.txt in its place";
    auto g = rij->maak();
    ASSERT_TRUE(tlm::toets::DraaiInKind(stap, "dood", [&] { return g->opslaan(); }).gedood);
    const QString map = g->mappen().first();
    ASSERT_TRUE(platform::ZetAlleenLezen(map, true));
    tlm::TestMeldingen m;
    tlm::AlleenLezenGemeld gemeld;
    static_cast<void>(tlm::OpenSchrijfmappen({{map, {}}}, QStringLiteral("de rankings"), m, &gemeld));
    QStringList over;
    for (const QString& t : m.teksten())
        if (t.contains(QStringLiteral("RankingOpslaan"))) over << t;
    ASSERT_EQ(over.size(), 1) << Tekst(m.teksten().join(QStringLiteral(" / ")));
    EXPECT_TRUE(over.first().startsWith(QStringLiteral("De opslag 'RankingOpslaan' (RankDim.txt, RankZitPa.txt) in de map '") +
                                        QDir::toNativeSeparators(map) + QStringLiteral("' werd onderbroken en kan niet worden afgemaakt: ")))
        << Tekst(over.first());
    // Said once: the program opening the folder again says it no more.
    m.getoond.clear();
    static_cast<void>(tlm::OpenSchrijfmappen({{map, {}}}, QStringLiteral("de rankings"), m, &gemeld));
    for (const QString& t : m.teksten()) EXPECT_FALSE(t.contains(QStringLiteral("RankingOpslaan"))) << Tekst(t);
    // Read as the note describes it: the store whole (the next start says it again, as its own start).
    EXPECT_EQ(Tekst(Cijfers(g->stand())), Tekst(rij->nieuw));
    EXPECT_FALSE(Resten({map}).isEmpty()) << "the note of a read-only folder stays";
    // Writable again: the next start finishes it.
    ASSERT_TRUE(platform::ZetAlleenLezen(map, false));
    EXPECT_EQ(Tekst(g->stand()), Tekst(rij->nieuw));
    EXPECT_TRUE(Resten({map}).isEmpty()) << Tekst(Resten({map}).join(u' '));
}

// What the column finds and this version does not mend yet, by row, with why: the check
// named stays off for that row (every other check of the column runs).
struct AlleenLezenGat {
    bool gemengd = false;      // the next start shows a state that is neither old nor new
    bool nietGezegd = false;   // no start that the row makes says the save it cannot finish
    const char* waarom;
};
const std::map<tlm::Opslag, AlleenLezenGat> kAlleenLezenGaten = {
    {tlm::Opslag::TalmoroMappenVerzamelen,
     {true, false, "the folders move one by one: a start that cannot move the rest says which and why, and the moved ones "
                   "lie in the gathering folder while the others wait in the Documents folder"}},
};

// The two columns that run every step with a start after it are split, for a save of many
// steps, into parts that run apart (and side by side): part k of n takes every n-th step from
// the k-th on, so that each part holds steps of every kind.
struct Rijdeel {
    size_t rij;
    int deel, delen;
};

int DelenVan(tlm::Opslag o) { return o == tlm::Opslag::TalmoroBackupTerugzetten ? 3 : 1; }

const std::vector<Rijdeel>& Rijdelen() {
    static const std::vector<Rijdeel> delen = [] {
        std::vector<Rijdeel> r;
        for (size_t i = 0; i < Rijen().size(); ++i) {
            const int n = DelenVan(Rijen().at(i).opslag);
            for (int k = 0; k < n; ++k) r.push_back({i, k, n});
        }
        return r;
    }();
    return delen;
}

QList<tlm::toets::Opslagstap> StappenVanDeel(const QList<tlm::toets::Opslagstap>& stappen, const Rijdeel& d) {
    QList<tlm::toets::Opslagstap> r;
    for (qsizetype i = d.deel; i < stappen.size(); i += d.delen) r << stappen.at(i);
    return r;
}

class OpslagtabelInDelen : public testing::TestWithParam<size_t> {};

// After a kill at a step, the next start with the save's folders read-only (a stick
// write-protected since, a copy on a CD, a share with read rights only): it shows the old
// state or the new one whole (the state the note describes, its new files beside their
// places), and a save whose note it finds and cannot finish is said once, naming the save
// and the folder. The mark is honoured by the suite's checked routines for every user, so
// that the column runs the same as root (as in CI).
TEST_P(OpslagtabelInDelen, NaEenOnderbrekingStartInEenMapDieNuAlleenLezenIs) {
    const Rijdeel& deel = Rijdelen().at(GetParam());
    const Rij& rij = Rijen().at(deel.rij);
    const std::string naam = tlm::OpslagNaam(rij.opslag);
    SCOPED_TRACE(naam + ": " + Tekst(rij.wat));
    EenClub club(rij);
    bool gelukt = false;
    const QList<tlm::toets::Opslagstap> stappen = club.stappen(&gelukt);
    ASSERT_TRUE(gelukt);
    // Between the note and its removal the note is left for the start.
    int nota = 0, notaweg = 0;
    for (const auto& s : stappen) {
        if (s.opslag != QString::fromLatin1(naam.c_str())) continue;
        if (s.soort == u"nota" && nota == 0) nota = s.nummer;
        if (s.soort == u"notaweg") notaweg = s.nummer;
    }
    for (const auto& stap : StappenVanDeel(stappen, deel)) {
        SCOPED_TRACE(QStringLiteral("stap %1 van %2 (%3 %4 %5)").arg(stap.nummer).arg(stappen.size()).arg(stap.opslag, stap.soort, stap.bestand).toStdString());
        Geval& g = club.vers();
        ASSERT_TRUE(tlm::toets::DraaiInKind(stap.nummer, "dood", [&] { return g.opslaan(); }).gedood);
        QStringList alleenLezen;
        for (const QString& m : g.mappen())
            if (QFileInfo(m).isDir() && platform::ZetAlleenLezen(m, true)) alleenLezen << m;
        ASSERT_FALSE(alleenLezen.isEmpty());
        const QString na = club.stand();
        // The save's new files still beside their places: a save the start could not finish
        // (one whose files all took their places and only its note stays is done).
        bool onaf = false;
        for (const QString& r : Resten(g.mappen())) onaf = onaf || platform::IsKlaarNaam(QFileInfo(r).fileName());
        for (const QString& m : alleenLezen) static_cast<void>(platform::ZetAlleenLezen(m, false));
        const QString cijfers = Cijfers(na);
        const auto gat = kAlleenLezenGaten.find(rij.opslag);
        if (gat == kAlleenLezenGaten.end() || !gat->second.gemengd)
            EXPECT_TRUE(cijfers == rij.oud || cijfers == rij.nieuw || na == kNietGeopend) << Tekst(na);
        const QString zin = QStringLiteral("De opslag '") + QString::fromLatin1(naam.c_str()) + u'\'';
        const qsizetype keer = na.count(zin);
        EXPECT_LE(keer, 1) << Tekst(na);
        // The note left (its own row: the restore says what it found in its own words).
        const bool notaOver = rij.opslag != tlm::Opslag::TalmoroBackupTerugzetten && stap.opslag == QString::fromLatin1(naam.c_str()) &&
                              nota > 0 && stap.nummer > nota && (notaweg == 0 || stap.nummer < notaweg) && onaf &&
                              (gat == kAlleenLezenGaten.end() || !gat->second.nietGezegd);
        if (notaOver) {
            EXPECT_EQ(keer, 1) << "a save cut off that cannot be finished is not said: " << Tekst(na);
            bool map = false;
            for (const QString& m : alleenLezen)
                map = map || na.contains(QStringLiteral("in de map '") + QDir::toNativeSeparators(m)) ||
                      na.contains(QStringLiteral("in de map '") + QDir::toNativeSeparators(m.section(u'/', 0, -2)));
            EXPECT_TRUE(map) << "the folder is not named: " << Tekst(na);
        }
    }
}

// The club on two computers: every save held at its steps (by the shared save's hook, until
// the test lets it go) while the program starts on the other computer of the club (another
// computer name, a folder for temporary files of its own). While the save's marks are young
// the other start leaves them, and the save goes through. With them made old (the other start
// takes the save for one its computer cut off) the other start finishes or undoes it. Either
// way the next start opens the old state or the new one, whole, and the saving program said
// what is on disk: success only with the new state, and a failure only with the old.
TEST_P(OpslagtabelInDelen, EenStartOpDeAndereComputerTerwijlDeOpslagWacht) {
    const Rijdeel& deel = Rijdelen().at(GetParam());
    const Rij& rij = Rijen().at(deel.rij);
    SCOPED_TRACE(std::string(tlm::OpslagNaam(rij.opslag)) + ": " + Tekst(rij.wat));
    EenClub club(rij);
    bool gelukt = false;
    const QList<tlm::toets::Opslagstap> stappen = club.stappen(&gelukt);
    ASSERT_TRUE(gelukt);
    int gehouden = 0;
    for (const auto& stap : StappenVanDeel(stappen, deel)) {
        // Where the save held there has left no mark of its own yet, there is nothing to make
        // old: that run is the young one again, and is not made twice.
        bool merken = true;
        for (const bool oud : {false, true}) {
            if (oud && !merken) continue;
            SCOPED_TRACE(QStringLiteral("stap %1 van %2 (%3 %4 %5), %6")
                             .arg(stap.nummer)
                             .arg(stappen.size())
                             .arg(stap.opslag, stap.soort, stap.bestand)
                             .arg(oud ? QStringLiteral("de merken oud") : QStringLiteral("de merken jong"))
                             .toStdString());
            ++gehouden;
            Geval& g = club.vers();
            QTemporaryDir d;
            const QString uit = d.filePath(QStringLiteral("meldingen.txt"));
            bool bereikt = false;
            QString ander;
            const auto a = tlm::toets::HoudBijStap(
                stap.nummer,
                [&] {
                    const bool goed = g.opslaan();
                    QFile f(uit);
                    if (f.open(QIODevice::WriteOnly)) f.write(g.meldingen().join(QStringLiteral("\n|")).toUtf8());
                    return goed;
                },
                [&] {
                    if (!oud) merken = !Resten(g.mappen()).isEmpty();
                    if (oud) tlm::toets::MaakMerkenOud(g.mappen(), 3600);
                    ander = tlm::toets::OpAndereComputer(QStringLiteral("pc-ander"), [&] { return g.andereStart(); });
                },
                uit, &bereikt);
            ASSERT_TRUE(bereikt);
            ASSERT_FALSE(a.gedood);
            ASSERT_TRUE(a.code == 0 || a.code == 1) << a.code;
            const QString na = club.stand();
            if (a.code == 0) {
                EXPECT_EQ(Tekst(na), Tekst(rij.nieuw)) << "the save says it succeeded: " << Tekst(a.uitvoer);
            } else {
                EXPECT_EQ(Tekst(na), Tekst(rij.oud)) << "the save says it failed: " << Tekst(a.uitvoer);
                if (!rij.gelukt.isEmpty()) EXPECT_FALSE(a.uitvoer.contains(rij.gelukt)) << Tekst(a.uitvoer);
            }
            // Young marks are the other computer's: its start leaves them. Old ones it finished
            // or undid, and it opened the old state or the new one, whole.
            if (!oud) EXPECT_EQ(a.code, 0) << Tekst(a.uitvoer);
            else if (g.andereStartToontCijfers()) EXPECT_TRUE(Cijfers(ander) == rij.oud || Cijfers(ander) == rij.nieuw) << "the other start: " << Tekst(ander);
            EXPECT_TRUE(Resten(g.mappen()).isEmpty()) << Tekst(Resten(g.mappen()).join(u' '));
        }
    }
    RecordProperty("gehouden", gehouden);
}

INSTANTIATE_TEST_SUITE_P(Opslagen, Opslagtabel, testing::Range<size_t>(0, Rijen().size()),
                         [](const testing::TestParamInfo<size_t>& i) { return RijNaam(i.param); });

INSTANTIATE_TEST_SUITE_P(Opslagen, OpslagtabelInDelen, testing::Range<size_t>(0, Rijdelen().size()),
                         [](const testing::TestParamInfo<size_t>& i) {
                             const Rijdeel& d = Rijdelen().at(i.param);
                             return RijNaam(d.rij) + (d.delen > 1 ? "_deel" + std::to_string(d.deel + 1) : std::string());
                         });

}  // namespace opslagen
