// Every file format the suite reads is read whole or refused, by every program that reads it.
//
// One row per format (a fuzzing target of fuzz/doelen.cmake; a target read in two places has a
// row for each): a whole sample, the place in the demo club where the programs read it, where
// its records lie, and the programs' readers (their parts in fuzz/delen). The test makes of the
// sample the file cut off inside its first, a middle and its last record, the file without a
// record from the middle and the file with an empty line before that record, and writes each
// into a fresh copy of the demo club for each reader. A reader either refuses the file with a
// message that names it, or gives back what the file holds: as many records as the sample has
// (one fewer without the removed one, where nothing counts the records), never fewer than the
// file's own header, count or the session's line table says. Counts are those of the table,
// written by hand; the layout only says where the records are.
//
// Beside them stand the forms a good file takes on a club's computer: a final Ctrl-Z (after
// the last line end, or on a line of its own), a last line of blanks, a byte-order mark
// (saved as UTF-8; a file that has one saved without it), LF alone, no line end after the last
// line, blanks and tabs after every line, and, for a file a spreadsheet opens (.csv), lines of
// separators only in its middle and at its end; for a settings file of quoted items, blanks
// and tabs at the end of every value inside its quotes. Each is read exactly as the plain
// file: the same counts and texts of what was read, and not one message more. A format for
// which such a form makes no sense says why in its row. A settings file's readers name the
// values they take from the plain sample, written by hand in its row, so that every form is
// compared on the values themselves.
//
// A fuzzing target without a row fails the test, naming it.

#include "BwsBestand.h"
#include "Delen.h"
#include "FuzzHulp.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace formaten_test {

using fuzz::Uitkomst;

// What the records of a file are worth to its readers.
enum class Soort {
    // The file, or the session it belongs to, says how many records there are: a record fewer
    // is a damaged file.
    Geteld,
    // Nothing counts the records: a record fewer is another file, read as it stands.
    Ongeteld,
    // Keys and values with a default for each: a key fewer takes its default, a value cut
    // short is another value. Only the whole file is checked: read without refusal.
    Instellingen,
    // Lines of free text (a log): a line cut short is another line. Cut files are not judged;
    // a line fewer is read as it stands.
    Vrij,
};

// Where the records of the sample lie: `aantal` records of `per` lines from line `eerste`
// (from 1), or, with `begin`, a record at every line that starts with a match of that
// pattern, up to the next one (and not past a line that starts with `einde`).
struct Records {
    int eerste = 0;
    int aantal = 0;
    int per = 1;
    const char* begin = nullptr;
    const char* einde = nullptr;
    // Where a record is cut, in bytes from its start; -1: inside its first quoted text of two
    // characters or more, else in the middle of its first line.
    int snede = -1;
};

struct Lezer {
    const char* naam;                // the program and the routine
    std::function<Uitkomst()> lees;  // reads the club's file as the program does
    const char* telling = nullptr;   // the count of Uitkomst::aantallen that counts the records
    int perRecord = 1;               // what it counts in one record (two players in a pair)
    // What the reader must take from the whole sample, written by hand: a value of
    // Uitkomst::waarden by its name. Every reader of a settings file names the values it takes,
    // so that each form of the file is compared on them.
    std::vector<std::pair<const char*, const char*>> verwacht = {};
};

struct Rij {
    const char* doel;     // the fuzzing target, without "fuzz_"
    const char* bron;     // the sample, from the source folder
    const char* bestand;  // where the programs read it, in the club
    Soort soort;
    Records records;
    std::vector<Lezer> lezers;
    std::function<void()> voor = {};   // what the club needs before the file is written into it
    // Why the forms real files take (VormenVanEchteBestanden) make no sense for this format;
    // empty: they are all read.
    const char* zonderVormen = nullptr;
};

QString Club(const char* naam) { return fuzz::Pad(QStringLiteral("club/") + QString::fromUtf8(naam)); }

// A terminal database made from the text of its tables and rows in the club's `tekst`, at the
// club's `database`, as the fuzzing targets make it, and read by `lees`. A text that makes no
// database is refused by the making.
Uitkomst MetDatabase(const char* tekst, const char* database, const std::function<Uitkomst(const QString&)>& lees) {
    QFile f(Club(tekst));
    const QString pad = Club(database);
    QFile::remove(pad);
    QDir().mkpath(QFileInfo(pad).path());
    Uitkomst u;
    QString fout;
    if (!f.open(QIODevice::ReadOnly) || !platform::MaakSqliteBestand(pad, QString::fromUtf8(f.readAll()), &fout)) {
        fuzz::Reden(u, Club(tekst), QStringLiteral("er is geen database van te maken: ") + fout);
        return u;
    }
    return lees(pad);
}

std::vector<Rij> Tabel();

// ---- The variants of a sample.

struct Variant {
    QString naam;
    QByteArray inhoud;
    // What a reader may do with it: refuse, or read `aantal` records (-1: refuse only).
    int aantal = -1;
    bool weigeren = false;   // refusing is required
    // A form of the whole file as real files hold it: read exactly as the plain sample (the
    // same counts and the same messages), never refused.
    bool alsHeel = false;
};

QList<QByteArray> Regels(const QByteArray& inhoud) {
    QList<QByteArray> r = inhoud.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

// The records of a sample as [first line, last line] (from 0).
std::vector<std::pair<int, int>> RecordRegels(const QList<QByteArray>& regels, const Records& rec) {
    std::vector<std::pair<int, int>> uit;
    if (rec.begin) {
        const QRegularExpression begin(QStringLiteral("^(?:") + QString::fromLatin1(rec.begin) + u')');
        for (int i = 0; i < regels.size(); ++i) {
            if (rec.einde && regels[i].startsWith(rec.einde)) {
                if (!uit.empty() && uit.back().second < 0) uit.back().second = i - 1;
                break;
            }
            if (!begin.match(QString::fromLatin1(regels[i])).hasMatch()) continue;
            if (!uit.empty() && uit.back().second < 0) uit.back().second = i - 1;
            uit.emplace_back(i, -1);
        }
        if (!uit.empty() && uit.back().second < 0) uit.back().second = static_cast<int>(regels.size()) - 1;
        return uit;
    }
    for (int k = 0; k < rec.aantal; ++k) {
        const int a = rec.eerste - 1 + k * rec.per;
        uit.emplace_back(a, a + rec.per - 1);
    }
    return uit;
}

qsizetype BeginVanRegel(const QList<QByteArray>& regels, int i) {
    qsizetype p = 0;
    for (int k = 0; k < i; ++k) p += regels[k].size() + 1;
    return p;
}

// Where a record is cut: inside its first quoted text of two characters or more, else in the
// middle of its first line.
qsizetype SnedeIn(const QByteArray& regel) {
    for (qsizetype a = regel.indexOf('"'); a >= 0;) {
        const qsizetype b = regel.indexOf('"', a + 1);
        if (b < 0) break;
        if (b - a > 2) return a + 2;
        a = regel.indexOf('"', b + 1);
    }
    QByteArray r = regel;
    if (r.endsWith('\r')) r.chop(1);
    return std::max<qsizetype>(r.size() / 2, 1);
}

// The line end of a sample: CR LF when it holds one, else LF.
QByteArray RegelEinde(const QByteArray& heel) { return heel.contains("\r\n") ? "\r\n" : "\n"; }

// The separator of a file a spreadsheet opens: ";" or ",", whichever its first line holds more of.
char Scheidingsteken(const QByteArray& heel) {
    const QByteArray eerste = heel.left(heel.indexOf('\n'));
    return eerste.count(';') >= eerste.count(',') ? ';' : ',';
}

// The whole file in the forms that files of a club take on their way through an old copy
// tool, a text editor, a spreadsheet or a memory stick; each is read as the plain file. Forms
// that equal the plain file are left out.
std::vector<Variant> VormenVanEchteBestanden(const QByteArray& heel, const Rij& rij, int n) {
    std::vector<Variant> v;
    const QByteArray einde = RegelEinde(heel);
    const bool metEinde = heel.endsWith('\n');
    const auto vorm = [&](const char* naam, const QByteArray& inhoud) {
        if (inhoud != heel) v.push_back({QString::fromLatin1(naam), inhoud, n, false, true});
    };
    // The old end-of-file mark after the last line.
    vorm("met een Ctrl-Z aan het eind", heel + "\x1a");
    vorm("met een Ctrl-Z op een eigen regel", heel + (metEinde ? QByteArray() : einde) + "\x1a" + einde);
    // An editor that leaves the blanks of a last line.
    vorm("met een laatste regel van blanks", heel + (metEinde ? QByteArray() : einde) + "   " + einde);
    // Saved as UTF-8 by another editor: with its byte-order mark (a file that has one, saved
    // again in the code page of Windows, without it).
    const QByteArray bom("\xEF\xBB\xBF");
    if (heel.startsWith(bom)) {
        // (Only a sample whose letters Windows-1252 holds can be saved so.)
        if (const auto cp1252 = tlm::CodeerCp1252(tlm::VanBestandBytes(heel)).bytes())
            vorm("zonder byte-order mark, in Windows-1252", *cp1252);
    } else
        vorm("met een byte-order mark (UTF-8)", bom + tlm::VanBestandBytes(heel).toUtf8());
    // Copied from a Unix machine or a web page: LF alone.
    QByteArray lf = heel;
    lf.replace("\r\n", "\n");
    vorm("met alleen LF als regeleinde", lf);
    // The last line without its line end.
    QByteArray open = heel;
    while (open.endsWith('\n') || open.endsWith('\r')) open.chop(1);
    vorm("zonder regeleinde na de laatste regel", open);
    // An editor's blanks and tabs after the text of every line.
    QByteArray staart;
    const QList<QByteArray> regels = Regels(heel);
    for (int i = 0; i < regels.size(); ++i) {
        QByteArray r = regels[i];
        const bool cr = r.endsWith('\r');
        if (cr) r.chop(1);
        if (!r.isEmpty()) r += " \t ";
        staart += r + (cr ? "\r" : "") + (i + 1 < regels.size() || metEinde ? "\n" : "");
    }
    vorm("met blanks en tabs achter elke regel", staart);
    // A settings file whose lines are quoted items ("KEY=value"), edited by hand: the blanks
    // and tabs come before the closing quote, at the end of the value itself.
    if (rij.soort == Soort::Instellingen) {
        QByteArray binnen;
        for (int i = 0; i < regels.size(); ++i) {
            QByteArray r = regels[i];
            const bool cr = r.endsWith('\r');
            if (cr) r.chop(1);
            if (r.size() > 2 && r.startsWith('"') && r.endsWith('"') && r.contains('=')) r.insert(r.size() - 1, " \t ");
            binnen += r + (cr ? "\r" : "") + (i + 1 < regels.size() || metEinde ? "\n" : "");
        }
        vorm("met blanks en tabs achter elke waarde, binnen de aanhalingstekens", binnen);
    }
    // A file a spreadsheet opens and saves again: its empty lines become lines of separators,
    // and it adds such lines at the end.
    if (QString::fromUtf8(rij.bestand).endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) && n > 0) {
        const auto recs = RecordRegels(regels, rij.records);
        const char sep = Scheidingsteken(heel);
        const int velden = static_cast<int>(regels[recs.front().first].count(sep));
        const QByteArray leeg = QByteArray(std::max(velden, 1), sep) + einde;
        const int midden = recs[static_cast<size_t>(n / 2)].first;
        QByteArray uit;
        for (int i = 0; i < regels.size(); ++i) {
            if (i == midden) uit += leeg;
            uit += regels[i] + (i + 1 < regels.size() || metEinde ? "\n" : "");
        }
        if (!metEinde) uit += einde;
        vorm("met regels van alleen scheidingstekens", uit + leeg + leeg);
    }
    return v;
}

std::vector<Variant> Varianten(const QByteArray& heel, const Rij& rij, QString* fout) {
    std::vector<Variant> v;
    const QList<QByteArray> regels = Regels(heel);
    const auto recs = RecordRegels(regels, rij.records);
    const int n = static_cast<int>(recs.size());
    if (n != rij.records.aantal) {
        *fout = QStringLiteral("de tabel noemt %1 records, het voorbeeld heeft er %2").arg(rij.records.aantal).arg(n);
        return v;
    }
    v.push_back({QStringLiteral("heel"), heel, n, false});
    if (!rij.zonderVormen)
        for (Variant& w : VormenVanEchteBestanden(heel, rij, n)) v.push_back(std::move(w));
    if (rij.soort == Soort::Instellingen || n == 0) return v;
    const bool geteld = rij.soort == Soort::Geteld;
    const bool vrij = rij.soort == Soort::Vrij;
    const int midden = n / 2;
    const char* const plaatsen[] = {"eerste", "middelste", "laatste"};
    const int recordNrs[] = {0, midden, n - 1};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && recordNrs[i] == recordNrs[i - 1]) continue;
        const int r = recordNrs[i];
        const int eerste = recs[static_cast<size_t>(r)].first;
        const qsizetype p = BeginVanRegel(regels, eerste) + (rij.records.snede >= 0 ? rij.records.snede : SnedeIn(regels[eerste]));
        if (!vrij) v.push_back({QStringLiteral("afgebroken in het %1 record").arg(QLatin1String(plaatsen[i])), heel.left(p), -1, true});
    }
    const auto [a, b] = recs[static_cast<size_t>(midden)];
    QByteArray zonder;
    QByteArray leeg;
    const QByteArray einde = heel.contains("\r\n") ? "\r\n" : "\n";
    for (int i = 0; i < regels.size(); ++i) {
        const QByteArray regel = regels[i] + (i + 1 < regels.size() || heel.endsWith('\n') ? "\n" : "");
        if (i < a || i > b) zonder += regel;
        if (i == a) leeg += einde;
        leeg += regel;
    }
    v.push_back({QStringLiteral("zonder het middelste record"), zonder, geteld ? -1 : n - 1, geteld});
    v.push_back({QStringLiteral("met een lege regel voor het middelste record"), leeg, n, false});
    return v;
}

// ---- The outcome of one reader on one variant.

bool NoemtBestand(const Uitkomst& u, const QString& bestand) {
    const QString naam = QFileInfo(bestand).fileName();
    for (const QString& m : u.meldingen)
        if (m.contains(naam, Qt::CaseInsensitive)) return true;
    return false;
}

// Empty when the reader did what it may with the variant; otherwise what it did wrong.
QString Oordeel(const Rij& rij, const Lezer& l, const Variant& v, const Uitkomst& u) {
    const bool geweigerd = NoemtBestand(u, QString::fromUtf8(rij.bestand));
    const auto telling = l.telling ? u.aantallen.constFind(QString::fromUtf8(l.telling)) : u.aantallen.cend();
    const bool geteld = l.telling && telling != u.aantallen.cend();
    const QString gezegd = u.meldingen.isEmpty() ? QStringLiteral("geen melding")
                                                 : QStringLiteral("meldingen: ") + u.meldingen.join(QStringLiteral(" | "));
    if (v.naam == QStringLiteral("heel")) {
        if (geweigerd) return QStringLiteral("het hele bestand is geweigerd (") + gezegd + u')';
        QStringList anders;
        for (const auto& [naam, waarde] : l.verwacht) {
            const QString sleutel = QString::fromUtf8(naam);
            if (!u.waarden.contains(sleutel)) anders << QStringLiteral("geen waarde '%1'").arg(sleutel);
            else if (u.waarden.value(sleutel) != QString::fromUtf8(waarde))
                anders << QStringLiteral("'%1' gelezen als '%2' in plaats van '%3'").arg(sleutel, u.waarden.value(sleutel), QString::fromUtf8(waarde));
        }
        if (!anders.isEmpty()) return QStringLiteral("uit het hele bestand: ") + anders.join(QStringLiteral("; "));
        if (rij.soort == Soort::Instellingen || !l.telling) return {};
        if (!geteld) return QStringLiteral("het hele bestand gaf geen telling '") + QString::fromUtf8(l.telling) + QStringLiteral("' (") + gezegd + u')';
        if (*telling != v.aantal * l.perRecord)
            return QStringLiteral("uit het hele bestand %1 gelezen in plaats van %2").arg(*telling).arg(v.aantal * l.perRecord);
        return {};
    }
    if (geweigerd) return {};
    // A reader that counts and gave no count stopped: with a message that does not name the
    // file, or without a word.
    if (l.telling && !geteld)
        return u.meldingen.isEmpty() ? QStringLiteral("gestopt zonder melding")
                                     : QStringLiteral("geweigerd zonder het bestand te noemen (") + gezegd + u')';
    if (v.weigeren)
        return (u.meldingen.isEmpty() ? QStringLiteral("gelezen zonder melding") : QStringLiteral("gemeld zonder het bestand te noemen (") + gezegd + u')') +
               (geteld ? QStringLiteral(", %1 gelezen").arg(*telling) : QString());
    if (!l.telling) return {};
    if (*telling != v.aantal * l.perRecord)
        return QStringLiteral("%1 gelezen in plaats van %2, zonder melding die het bestand noemt (").arg(*telling).arg(v.aantal * l.perRecord) +
               gezegd + u')';
    return {};
}

// Empty when a form of the whole file was read as the plain file; otherwise how it differs:
// another count of anything the readers took, or a message the plain file did not give.
QString VergelijkMetHeel(const Uitkomst& heel, const Uitkomst& u) {
    QStringList verschil;
    for (auto i = heel.aantallen.cbegin(); i != heel.aantallen.cend(); ++i) {
        const auto j = u.aantallen.constFind(i.key());
        if (j == u.aantallen.cend())
            verschil << QStringLiteral("geen telling '%1' (het hele bestand: %2)").arg(i.key()).arg(i.value());
        else if (*j != i.value())
            verschil << QStringLiteral("%1 '%2' in plaats van %3").arg(*j).arg(i.key()).arg(i.value());
    }
    for (auto j = u.aantallen.cbegin(); j != u.aantallen.cend(); ++j)
        if (!heel.aantallen.contains(j.key())) verschil << QStringLiteral("een telling '%1' die het hele bestand niet gaf").arg(j.key());
    for (auto i = heel.waarden.cbegin(); i != heel.waarden.cend(); ++i) {
        const QString w = u.waarden.value(i.key());
        if (w != i.value())
            verschil << QStringLiteral("'%1' gelezen als '%2' in plaats van '%3'").arg(i.key(), w.left(200), i.value().left(200));
    }
    QStringList nieuw;
    for (const QString& m : u.meldingen)
        if (!heel.meldingen.contains(m)) nieuw << m;
    if (!nieuw.isEmpty()) verschil << QStringLiteral("meldingen: ") + nieuw.join(QStringLiteral(" | "));
    return verschil.join(QStringLiteral("; "));
}

QByteArray LeesBron(const char* bron) {
    QFile f(QStringLiteral(TLM_BRONMAP "/") + QString::fromUtf8(bron));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SchrijfInClub(const char* bestand, const QByteArray& inhoud) {
    fuzz::SchrijfInClub(QString::fromUtf8(bestand), inhoud);
}

class Formaat : public ::testing::TestWithParam<size_t> {};

TEST_P(Formaat, HeelOfGeweigerd) {
    static const std::vector<Rij> tabel = Tabel();
    const Rij& rij = tabel[GetParam()];
    const QByteArray heel = LeesBron(rij.bron);
    ASSERT_FALSE(heel.isEmpty()) << "het voorbeeld " << rij.bron << " ontbreekt";
    QString fout;
    const std::vector<Variant> varianten = Varianten(heel, rij, &fout);
    ASSERT_TRUE(fout.isEmpty()) << rij.doel << ": " << fout.toStdString();
    for (const Lezer& l : rij.lezers) {
        Uitkomst alsHeel;
        for (const Variant& v : varianten) {
            fuzz::NieuweClub();
            if (rij.voor) rij.voor();
            SchrijfInClub(rij.bestand, v.inhoud);
            const Uitkomst u = l.lees();
            if (v.naam == QStringLiteral("heel")) alsHeel = u;
            const QString oordeel = v.alsHeel ? VergelijkMetHeel(alsHeel, u) : Oordeel(rij, l, v, u);
            const QString sleutel = QString::fromUtf8(rij.doel) + QStringLiteral(" | ") + QString::fromUtf8(l.naam) +
                                    QStringLiteral(" | ") + v.naam;
            EXPECT_TRUE(oordeel.isEmpty()) << sleutel.toStdString() << ": " << oordeel.toStdString();
        }
    }
}

std::string RijNaam(const ::testing::TestParamInfo<size_t>& info) {
    static const std::vector<Rij> tabel = Tabel();
    std::string naam = tabel[info.param].doel;
    // A target with more than one row: the rows after the first get their number.
    int eerder = 0;
    for (size_t i = 0; i < info.param; ++i) eerder += tabel[i].doel == tabel[info.param].doel ? 1 : 0;
    if (std::string(tabel[info.param].doel) == naam && eerder > 0) naam += "_" + std::to_string(eerder + 1);
    return naam;
}

INSTANTIATE_TEST_SUITE_P(Tabel, Formaat, ::testing::Range<size_t>(0, Tabel().size()), RijNaam);

// Every fuzzing target of the build has a row, and every row a target: a format that gets a
// target gets its row.
TEST(Formaten, ElkDoelHeeftEenRij) {
    QSet<QString> rijen;
    for (const Rij& r : Tabel()) rijen.insert(QStringLiteral("fuzz_") + QString::fromUtf8(r.doel));
    const QStringList doelen = QStringLiteral(TLM_FUZZ_DOELEN).split(u',', Qt::SkipEmptyParts);
    ASSERT_GT(doelen.size(), 50);
    QStringList zonderRij, zonderDoel;
    for (const QString& d : doelen)
        if (!rijen.contains(d)) zonderRij << d;
    for (const QString& r : rijen)
        if (!doelen.contains(r)) zonderDoel << r;
    EXPECT_TRUE(zonderRij.isEmpty()) << "fuzzing targets without a row in the format table: " << zonderRij.join(u' ').toStdString();
    EXPECT_TRUE(zonderDoel.isEmpty()) << "rows of the format table without a fuzzing target: " << zonderDoel.join(u' ').toStdString();
}

// Every reader of a settings file names the values it takes from the sample, so that each form
// of the file is compared on what the program goes on with, not only on being read.
TEST(Formaten, ElkeInstellingNoemtZijnWaarden) {
    QStringList zonder;
    for (const Rij& r : Tabel()) {
        if (!QString::fromUtf8(r.bestand).endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive)) continue;
        for (const Lezer& l : r.lezers)
            if (l.verwacht.empty()) zonder << QString::fromUtf8(r.doel) + QStringLiteral(" | ") + QString::fromUtf8(l.naam);
    }
    EXPECT_TRUE(zonder.isEmpty()) << "settings readers without the values they take: " << zonder.join(QStringLiteral(", ")).toStdString();
}

// ---- The table.

std::vector<Rij> Tabel() {
    using S = Soort;
    // The readers, by program, on the club's files.
    const auto talmoro = [] { return fuzz::talmoro::Zitting(QStringLiteral("Demo dinsdag")); };
    const auto seatora = [] { return fuzz::seatora::Zitting(); };
    const auto tlmpublish = [] { return fuzz::tlmpublish::Start(); };
    const auto primavo = [] { return fuzz::primavo::Start(); };
    const auto grandelo = [] { return fuzz::grandelo::Start(); };
    const auto rosterix = [] { return fuzz::rosterix::Leden(); };
    const auto ranking = [] { return fuzz::ranking::Sessie(); };
    const auto zkexporter = [] { return fuzz::zkexporter::Zitting(); };
    const auto compstand = [] { return fuzz::talmoro::CompStand(); };
    const auto afmeldlijst = [] {
        const QString pad = Club("Afmeldlijsten/Demo dinsdag.TLMafm");
        QFile f(pad);
        return fuzz::gemeen::Afmeldlijst(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), pad);
    };
    const auto seatoraAfm = [] { return fuzz::seatora::Afmeldlijst(Club("Afmeldlijsten/Demo dinsdag.TLMafm")); };
    const auto absentorAfm = [] { return fuzz::absence::Afmeldlijst(Club("Afmeldlijsten/Demo dinsdag.TLMafm")); };
    // A deal file as both the exporter and the dealing program load it.
    const auto spellen = [](const char* bestand, int bron, const char* telling = nullptr) {
        return std::vector<Lezer>{
            {"ZKexporter modBron::LeesBronBestand", [bestand, bron] { return fuzz::zkexporter::Bron(Club(bestand), bron); }, telling},
            {"Zorkan ModSpelKeus::LaadSpellenbestand", [bestand, bron] { return fuzz::zorkan::Spellenbestand(Club(bestand), bron); }, telling}};
    };
    const auto eigen = [](const char* naam, std::function<Uitkomst()> f, const char* telling = nullptr) {
        return std::vector<Lezer>{{naam, std::move(f), telling}};
    };
    using Waarden = std::vector<std::pair<const char*, const char*>>;
    const auto instelling = [](const char* naam, std::function<Uitkomst()> f, Waarden verwacht) {
        return std::vector<Lezer>{{naam, std::move(f), nullptr, 1, std::move(verwacht)}};
    };
    const char* const afm = "demo/club/Afmeldlijsten/Demo dinsdag.TLMafm";
    const char* const afmClub = "Afmeldlijsten/Demo dinsdag.TLMafm";
    const char* const webkalo = "AfmeldSiteScript/dinsdag-avond";

    return {
        // The absence list: its names, and its board rows.
        {"afmeldlijst", afm, afmClub, S::Geteld, {21, 28},
         {{"gemeen LeesAfmeldlijstTekst", afmeldlijst, "namen (afmeldadres)"},
          {"Seatora modAfmeldlijst::LeesAfmeldlijst", seatoraAfm, "namen"},
          {"Absentor Afmeldlijst OPHALEN", absentorAfm, "namen (afmeldadres)"}}},
        {"afmeldlijst", afm, afmClub, S::Geteld, {3, 14},
         {{"gemeen LeesAfmeldlijstTekst", afmeldlijst, "bordregels"},
          {"Seatora modAfmeldlijst::LeesAfmeldlijst", seatoraAfm, "bordregels"},
          {"Absentor Afmeldlijst OPHALEN", absentorAfm, "bordregels (afmeldadres)"}}},

        // A session's files: two lines of 15 values after the header and their count.
        {"zitdata", "demo/club/Zittingen/Demo dinsdag/Zitdata.txt", "Zittingen/Demo dinsdag/Zitdata.txt", S::Geteld, {9, 2, 15},
         {{"Talmoro KiesZitting", talmoro, "lijnen"},
          {"Seatora modMDB::LeesZitdata", seatora, "lijnen"},
          {"ZKexporter modTLM::LeesZitdata", zkexporter, "lijnen"},
          {"TLMpublish modAlg::LeesZitdata", tlmpublish, "lijnen"}}},
        // The pairs of the session's 8 + 6 pairs of its line table.
        {"spelers", "demo/club/Zittingen/Demo dinsdag/Spelers.txt", "Zittingen/Demo dinsdag/Spelers.txt", S::Geteld, {2, 14},
         {{"Talmoro KiesZitting", talmoro},
          {"Seatora modMDB::LeesZittingParen", seatora, "paren"},
          {"TLMpublish modAlg::LeesSpelers", tlmpublish}}},
        // A rebuilt session's pairs file: pair code and two names.
        {"spelers", "demo/club/Zittingen/Proef_Rev/Spelers.txt", "Zittingen/Proef_Rev/Spelers.txt", S::Ongeteld, {1, 8},
         {{"Rosterix modRev::LeesZittingSpelers", [] { return fuzz::rosterix::RevSpelers(Club("Zittingen/Proef_Rev/Spelers.txt")); }, "spelers", 2}}},
        // A contract fewer is a board not played yet.
        {"handctr", "demo/club/Zittingen/Demo dinsdag/HandCtr.txt", "Zittingen/Demo dinsdag/HandCtr.txt", S::Ongeteld, {1, 144},
         {{"Talmoro KiesZitting", talmoro}, {"Grandelo modTLM::TelSlems", grandelo}}},
        // The pairs' results of the session's 8 + 6 pairs.
        {"perczitlos", "demo/club/Zittingen/Demo dinsdag/PercZit.txt", "Zittingen/Demo dinsdag/PercZit.txt", S::Geteld, {1, 14},
         {{"Talmoro modPercRaden::HaalParenEnUitslag", [] { return fuzz::talmoro::PercZitLos(); }},
          {"TLMpublish modAlg::LeesLijnUitslag", tlmpublish},
          {"Ranking modBereken::MaakLijnTabel", [] { return fuzz::ranking::Uitslag(Club("Zittingen/Demo dinsdag/PercZit.txt")); }, "paren"}}},
        // A guess fewer is a pair not guessed.
        {"percra", "demo/club/Zittingen/Demo dinsdag/PercRa.txt", "Zittingen/Demo dinsdag/PercRa.txt", S::Ongeteld, {1, 14},
         eigen("Talmoro modPercRaden::HaalParenEnUitslag", [] { return fuzz::talmoro::PercRa(); })},
        {"zitcorr", "fuzz/zaden/fuzz_zitcorr/correcties.txt", "Zittingen/Demo dinsdag/PercZitGecorr.txt", S::Geteld, {2, 2},
         eigen("Talmoro LeesZitCorrecties", talmoro)},
        {"tigroepen", "fuzz/zaden/fuzz_tigroepen/drie.txt", "Zittingen/Demo dinsdag/TIgr.txt", S::Ongeteld, {1, 1},
         eigen("Talmoro modTIgroepen::Lees", [] { return fuzz::talmoro::TIgroepen(Club("Zittingen/Demo dinsdag")); })},
        // The session of a combination table, from the scoring tests.
        {"ctspecs", "talmoro/scoring/testdata/combitafel/CTspecs-C.txt", "Zittingen/Combi/CTspecs-C.txt", S::Ongeteld, {1, 1},
         eigen("Talmoro KiesZitting", [] { return fuzz::talmoro::Zitting(QStringLiteral("Combi")); }),
         [] { fuzz::talmoro::TestZitting(QStringLiteral("combitafel"), QStringLiteral("Combi")); }},
        {"spvd", "demo/club/Zittingen/Demo dinsdag/Spelverd/SPVD-A.txt", "Zittingen/Demo dinsdag/Spelverd/SPVD-A.txt", S::Geteld, {1, 21},
         {{"gemeen LeesSPVDbestand", [] { return fuzz::gemeen::Spvd(Club("Zittingen/Demo dinsdag/Spelverd/SPVD-A.txt")); }, "spellen"},
          {"ZKexporter modTLM::KiesLijn", zkexporter},
          {"Talmoro LeesSpelverdelingen", [] { return fuzz::talmoro::Spelverdelingen(); }}}},
        // The folder and the picture names, plain text.
        {"publafb", "demo/club/Zittingen/Demo dinsdag/PublAfb.txt", "Zittingen/Demo dinsdag/PublAfb.txt", S::Vrij, {2, 2},
         eigen("TLMpublish LeesPublAfb", [] { return fuzz::tlmpublish::PublAfb(Club("Zittingen/Demo dinsdag/")); }, "afbeeldingen")},
        {"locaties", "demo/club/Zittingen/Demo dinsdag/GBlocaties/Locaties.txt", "Zittingen/Demo dinsdag/GBlocaties/Locaties.txt",
         S::Geteld, {1, 51},
         eigen("Talmoro modLocaties::LeesLocaties", [] { return fuzz::talmoro::Locaties(Club("Zittingen/Demo dinsdag/GBlocaties/Locaties.txt")); })},
        {"gbopm", "demo/club/Zittingen/Demo dinsdag/GBopm/GBopm.txt", "Zittingen/Demo dinsdag/GBopm/GBopm.txt", S::Instellingen, {},
         eigen("Talmoro LeesGBopm", [] { return fuzz::talmoro::GBopm(Club("Zittingen/Demo dinsdag/GBopm/GBopm.txt"), Club("GBopmAlg/GBopmAlg.txt")); })},
        {"logoinfo", "demo/club/Logos/LogoInfoMap/LogoInfo.txt", "Logos/LogoInfoMap/LogoInfo.txt", S::Ongeteld, {1, 2},
         eigen("Talmoro modLogos::LeesLogoInfo", [] { return fuzz::talmoro::LogoInfo(Club("Logos/LogoInfoMap/LogoInfo.txt")); }, "logos")},
        // The control software's log, lines of free text; its last line may be being written.
        {"logboek", "demo/BMProlog.log", "BMProlog.log", S::Vrij, {1, 12},
         eigen("Talmoro modLogboek::LeesOpeningen", [] { return fuzz::talmoro::Logboek(Club("BMProlog.log")); })},
        {"stepbridge", "demo/club/Stepbridge/Zomer online 1/Step.txt", "Stepbridge/Zomer online 1/Step.txt", S::Ongeteld, {4, 5},
         eigen("Talmoro modIndivStand::ImporteerStepZittingen", [] { return fuzz::talmoro::Stepbridge(); })},
        {"bws", "demo/club/Documenten/NBB-Rekenprogramma/BWSdata/Demo BWS.bws", "Documenten/NBB-Rekenprogramma/BWSdata/Fuzz.bws",
         S::Instellingen, {}, eigen("Talmoro modBWSzitting::HaalBWSzittingOp", [] { return fuzz::talmoro::Bws(Club("Documenten/NBB-Rekenprogramma/BWSdata/Fuzz.bws")); }),
         {}, "a binary database: it has no lines, marks or blanks of a text"},

        // The member register.
        {"leden", "demo/club/TLMspelers/TLMspelers.txt", "TLMspelers/TLMspelers.txt", S::Ongeteld, {2, 41},
         {{"Talmoro LeesLedenVelden", [] { return fuzz::talmoro::Leden(); }, "leden"},
          {"Seatora modMDB::LeesLedenbestand", seatora, "leden"},
          {"Ranking modAlgemeen::LeesSpelerHoofdbestand", ranking},
          {"Rosterix modLeden::LeesSpelerHoofdbestand", rosterix, "leden"},
          {"TLMpublish modAlg::LeesSpelerNamen", tlmpublish},
          {"Primavo modTLM::LeesSpelerHoofdbestand", primavo},
          {"Grandelo modTLM::LeesSpelerHoofdbestand", grandelo},
          {"Webkalo LeesLedenVelden", [] { return fuzz::absence::WebkaloLeden(Club("TLMspelers")); }, "leden"}}},
        // Group code and free name: a name cut short is another name.
        {"groepen", "demo/club/TLMspelers/TLMGroepen.txt", "TLMspelers/TLMGroepen.txt", S::Vrij, {1, 50},
         {{"Talmoro modHoofdvenster::LeesGroepen", [] { return fuzz::talmoro::Groepen(); }},
          {"Rosterix modLeden::LeesGroepNamen", rosterix},
          {"Grandelo modTLM::LeesGroepen", grandelo}}},
        {"parenbestand", "demo/club/TLMspelers/Parenmap/Gr01-.txt", "TLMspelers/Parenmap/Gr01-.txt", S::Ongeteld, {1, 1},
         {{"Rosterix modParen::LeesParenBestand", [] { return fuzz::rosterix::Paren(Club("TLMspelers/Parenmap/Gr01-.txt")); }},
          {"Webkalo LeesPartnerbestand", [] { return fuzz::absence::WebkaloPartners(Club("TLMspelers/Parenmap/Gr01-.txt")); }}}},
        {"ledencsv", "demo/club/Documenten/NBB4-Leden/Clubleden.csv", "Documenten/NBB4-Leden/Leden.csv", S::Ongeteld, {2, 6},
         eigen("Rosterix modImportNBB::LeesLedenCsv", [] { return fuzz::rosterix::LedenCsv(Club("Documenten/NBB4-Leden/Leden.csv")); }, "leden")},
        {"ledenxml", "demo/club/Documenten/NBB4-Leden/Vrijdag 20261201.xml", "Documenten/NBB4-Leden/Leden.xml", S::Ongeteld,
         {0, 5, 1, " *<ReportableMember>", " *</Members>"},
         eigen("Rosterix modImportNBB::XmlNaarCsv", [] { return fuzz::rosterix::LedenXml(Club("Documenten/NBB4-Leden/Leden.xml")); }, "leden")},

        // Competitions: the main program's "Demo_najaar", the championship's "Demo Voorjaarscompetitie".
        {"compdata", "demo/club/Comps/Demo_najaar/Compdata.txt", "Comps/Demo_najaar/Compdata.txt", S::Geteld, {25, 30},
         eigen("Talmoro modComp::LeesCompdata", compstand)},
        {"compdata", "demo/club/Comps/Demo Voorjaarscompetitie/Compdata.txt", "Comps/Demo Voorjaarscompetitie/Compdata.txt", S::Geteld,
         {25, 20}, eigen("Primavo modTLM::LeesCompData", primavo)},
        {"perczit", "demo/club/Comps/Demo_najaar/Ronde-1/Zitting-1/PercZit-1.txt", "Comps/Demo_najaar/Ronde-1/Zitting-1/PercZit-1.txt",
         S::Geteld, {1, 16}, eigen("Talmoro modCompstand::BouwCompOverzicht", compstand)},
        {"perczit", "demo/club/Comps/Demo Voorjaarscompetitie/Ronde-1/Zitting-1/PercZit-1.txt",
         "Comps/Demo Voorjaarscompetitie/Ronde-1/Zitting-1/PercZit-1.txt", S::Geteld, {1, 14},
         eigen("Primavo modTLM::LeesCompPercentages", primavo)},
        {"compbums", "demo/club/Comps/Demo_najaar/Ronde-1/CompBums.txt", "Comps/Demo_najaar/Ronde-1/CompBums.txt", S::Geteld, {2, 16},
         eigen("Talmoro modCompstand::LeesCompBums", compstand)},
        {"compbums", "demo/club/Comps/Demo Voorjaarscompetitie/Ronde-1/CompBums.txt",
         "Comps/Demo Voorjaarscompetitie/Ronde-1/CompBums.txt", S::Geteld, {2, 14}, eigen("Primavo modTLM::LeesCompBums", primavo)},
        {"rondespelers", "demo/club/Comps/Demo_najaar/Ronde-1/RondeSpelers.txt", "Comps/Demo_najaar/Ronde-1/RondeSpelers.txt",
         S::Geteld, {1, 16}, eigen("Talmoro modCompstand::BouwCompOverzicht", compstand)},
        {"rondedata", "demo/club/Comps/Demo_najaar/Ronde-1/Rondedata.txt", "Comps/Demo_najaar/Ronde-1/Rondedata.txt", S::Geteld,
         {9, 2, 15}, eigen("Talmoro modZitData::LeesRondedata", [] { return fuzz::talmoro::Rondedata(); }, "lijnen")},
        {"promdegr", "demo/club/Comps/Demo_najaar/Ronde-1/PromDegr.txt", "Comps/Demo_najaar/Ronde-1/PromDegr.txt", S::Geteld, {3, 1},
         eigen("Talmoro modComp::LeesPromDegr", [] { return fuzz::talmoro::PromDegr(); })},
        {"minzit", "demo/club/Comps/Demo_najaar/Ronde-1/MinZit.txt", "Comps/Demo_najaar/Ronde-1/MinZit.txt", S::Instellingen, {},
         eigen("Talmoro modCompGrid::LeesMinZit", [] { return fuzz::talmoro::MinZit(); })},

        // Ranking competitions.
        {"rankdim", "demo/club/Rankings/Demo ranking/RankDim.txt", "Rankings/Demo ranking/RankDim.txt", S::Geteld, {4, 200},
         {{"Ranking modRKacties::LeesRankDim", ranking}, {"Seatora modRanking::LeesRankingDatabase", [] { return fuzz::seatora::RankDim(); }}}},
        {"rankzitpa", "demo/club/Rankings/Demo ranking/RankZitPa.txt", "Rankings/Demo ranking/RankZitPa.txt", S::Ongeteld, {1, 60},
         eigen("Ranking modLijnSwitch::Lees", [] { return fuzz::ranking::LijnSwitch(); }, "records")},
        {"nbbxml", "demo/club/Documenten/NBB4-Uitslagen/Federatie avond.xml", "Documenten/NBB4-Uitslagen/Uitslag.xml", S::Ongeteld,
         {0, 6, 1, " *<ReportableSessionResult>", " *</Results>"},
         {{"Ranking modFederatie::LeesXmlUitslag", [] { return fuzz::ranking::FederatieXml(Club("Documenten/NBB4-Uitslagen/Uitslag.xml")); }, "paren"},
          {"QuadriloNBB4 modZitspec::LeesVTParenzitUitslagXML", [] { return fuzz::quadrilo::UitslagXml(Club("Documenten/NBB4-Uitslagen/Uitslag.xml")); }}}},
        {"zod28", "demo/club/Documenten/ZOD28-Uitslagen/Clubdrive_03-12-2026_0.txt", "Documenten/ZOD28-Uitslagen/Clubavond_01-12-2026_0.txt",
         S::Ongeteld, {1, 6},
         eigen("Ranking modFederatie::LeesZOD28Uitslag", [] { return fuzz::ranking::Zod28(Club("Documenten/ZOD28-Uitslagen/Clubavond_01-12-2026_0.txt")); }, "paren")},

        // The seating program's own files.
        {"schemas", "demo/club/Schemas.txt", "Schemas.txt", S::Ongeteld, {0, 34, 1, "[0-9]{8}P"},
         {{"Talmoro modHaalSchemadata::LeesSchemaIndex", [] { return fuzz::talmoro::Schemas(); }, "schemas"},
          {"Seatora modSchemas::LeesSchemasTxt", [] { return fuzz::seatora::Schemas(); }, "schemas"}}},
        {"concept", "fuzz/zaden/fuzz_concept/concept.txt", "Concept00.txt", S::Geteld, {7, 6},
         eigen("Seatora uit bewaard Concept", [] { return fuzz::seatora::Concept(Club("Concept00.txt")); })},
        {"plintoexport", "demo/club/Plinto/seed.txt", "Plinto/Export.txt", S::Instellingen, {},
         eigen("Seatora modTerugNaarBord::HaalNieuweIndeling", [] { return fuzz::seatora::PlintoExport(Club("Plinto/Export.txt")); })},
        {"rusttafel", "demo/club/Plinto/Demo Voorjaarscompetitie_Ronde2/Rustta-A.txt", "Plinto/Demo Voorjaarscompetitie_Ronde1/Rustta-A.txt",
         S::Geteld, {2, 6},
         eigen("gemeen LeesRusttafel", [] { return fuzz::gemeen::Rusttafel(Club("Plinto/Demo Voorjaarscompetitie_Ronde1")); }, "paren")},
        {"kruisor", "demo/club/Schemas.txt", "Plinto/Schema/NBB/Schema.txt", S::Ongeteld, {0, 34, 1, "[0-9]{8}P"},
         // (It lists the schemas that are not individual: 33 of the 34.)
         eigen("Kruisor LeesSchemaLijst", [] { return fuzz::gemeen::Kruisor(Club("Plinto/Schema/NBB/Schema.txt")); })},

        // Deal files.
        {"pbn", "demo/club/BridgeZK/Bigdeal/serie24.pbn", "BridgeZK/BigDeal/Serie.pbn", S::Ongeteld, {0, 24, 1, "\\[Board "},
         spellen("BridgeZK/BigDeal/Serie.pbn", 0, "spellen")},
        // One line of fixed-width deals, cut inside the thirteenth.
        {"bri", "demo/club/BridgeZK/Bigdeal/serie24.bri", "BridgeZK/BigDeal/Serie.bri", S::Ongeteld, {1, 1, 1, nullptr, nullptr, 941},
         spellen("BridgeZK/BigDeal/Serie.bri", 0)},
        {"dge", "demo/club/BridgeZK/Bigdeal/serie24.dge", "BridgeZK/BigDeal/Serie.dge", S::Ongeteld, {1, 1, 1, nullptr, nullptr, 941},
         spellen("BridgeZK/BigDeal/Serie.dge", 0)},
        {"dup", "demo/club/BridgeZK/Bigdeal/serie24.dup", "BridgeZK/BigDeal/Serie.dup", S::Ongeteld, {1, 1, 1, nullptr, nullptr, 941},
         spellen("BridgeZK/BigDeal/Serie.dup", 0)},
        {"csv", "demo/club/BridgeZK/Bigdeal/serie24.csv", "BridgeZK/BigDeal/Serie.csv", S::Ongeteld, {1, 24},
         spellen("BridgeZK/BigDeal/Serie.csv", 0, "spellen")},
        {"dlm", "demo/club/BridgeZK/Bigdeal/serie12.dlm", "BridgeZK/BigDeal/Serie.dlm", S::Ongeteld, {5, 12},
         spellen("BridgeZK/BigDeal/Serie.dlm", 0, "spellen")},
        {"playbridge", "demo/club/BridgeZK/PlayBridge/playbridge-goulash.html", "BridgeZK/Playbridge/Serie.html", S::Ongeteld,
         {0, 8, 1, "\\[Board "},
         eigen("ZKexporter modBron::LeesBronBestand", [] { return fuzz::zkexporter::Bron(Club("BridgeZK/Playbridge/Serie.html"), 1); }, "spellen")},
        // The hand generator's page, as the dealing program takes it.
        {"playbridge", "demo/club/BridgeZK/PlayBridge/playbridge-demo.txt", "BridgeZK/Playbridge/Serie.html", S::Ongeteld,
         {0, 8, 1, "BOARD: "},
         eigen("Zorkan ModSpelKeus::LaadSpellenbestand", [] { return fuzz::zorkan::Spellenbestand(Club("BridgeZK/Playbridge/Serie.html"), 1); }, "spellen")},
        {"excelcsv", "demo/club/BridgeZK/Excelmap/cursus-les1.csv", "BridgeZK/Excel/Serie.csv", S::Ongeteld, {3, 8},
         eigen("ZKexporter modExcelCSV", [] { return fuzz::zkexporter::Bron(Club("BridgeZK/Excel/Serie.csv"), 2); }, "spellen")},
        {"zkd", "demo/club/BridgeZK/ZKDmap/handgeschud.zkd", "BridgeZK/Serie.zkd", S::Ongeteld, {1, 6},
         eigen("gemeen LeesZkdBestand", [] { return fuzz::gemeen::Zkd(Club("BridgeZK/Serie.zkd")); }, "spellen")},
        {"gidscsv", "demo/club/Documenten/NBB-Rekenprogramma/Export/Beker ronde 1.csv", "Documenten/NBB-Rekenprogramma/Export/Ronde.csv",
         S::Ongeteld, {0, 4, 1, "\\xEF?\\xBB?\\xBF?[A-Z][0-9]+;"},
         eigen("QuadriloNBB4 modZitspec::LeesGidsbriefjesCSV", [] { return fuzz::quadrilo::GidsCsv(Club("Documenten/NBB-Rekenprogramma/Export/Ronde.csv")); }, "records")},

        // Files of the small tools and of the club's site.
        // The notices of every playing date; those of the coming date are listed.
        // Fields "#name=value" without an end mark: a line cut short keeps the fields a notice needs.
        {"meldingen", "demo/site/afm/dinsdag-avond/afmelddata.txt", "afmelddata.txt", S::Vrij, {0, 342, 1, " #zittingv="},
         eigen("gemeen modAlg::MeldingenInlezen", [] { return fuzz::gemeen::Meldingen(Club("afmelddata.txt")); }, "meldingen")},
        {"testlog", "fuzz/zaden/fuzz_testlog/testlog.txt", "Zorkan/Testlog.txt", S::Vrij, {1, 6},
         eigen("Zorkan-N LogAnalyse::LeesTestlog", [] { return fuzz::gemeen::Testlog(Club("Zorkan/Testlog.txt")); }, "regels")},

        // Terminal databases built from the text of their tables and rows.
        // (A row cut short is a row with empty values, which a database can hold.)
        {"teambws", "fuzz/zaden/fuzz_teambws/demo-viertallen.txt", "vFuzz.txt", S::Vrij, {0, 17, 1, "[^\\[]"},
         {{"Grandelo modNBB4leesBWS::LeesBWSbestanden",
           [] { return MetDatabase("vFuzz.txt", "Documenten/NBB-Rekenprogramma/BWSdata/vFuzz.bws", fuzz::grandelo::Bws); }},
          {"QuadriloNBB4 modTeamuitslag::Uitslagen::Lees",
           [] { return MetDatabase("vFuzz.txt", "Documenten/NBB-Rekenprogramma/BWSdata/vFuzz.bws", fuzz::quadrilo::Bws); }}},
         {}, "a database made from the text of its rows: the text is no file of a club"},
        {"vestrelzitting", "fuzz/zaden/fuzz_vestrelzitting/twee-lijnen.txt", "C0001.txt", S::Vrij, {0, 52, 1, "[^\\[]"},
         eigen("Vestrel-ZOD28 modLeesNBBzittingen", [] { return MetDatabase("C0001.txt", "invoer.ses", fuzz::vestrel::Zitting); }),
         {}, "a database made from the text of its rows: the text is no file of a club"},

        // Settings files: the hand-over file and each program's own. Each reader names the values
        // it takes from the sample (folders as the club holds them), written here by hand.
        {"tlmini", "demo/club/TLM.ini", "TLM.ini", S::Instellingen, {},
         instelling("Talmoro LeesInstellingen", [] { return fuzz::talmoro::Instellingen(); },
                    {{"Talmoro CLUBN", "Bridgeclub De Demo"}, {"Talmoro KNOPRT", "1"}, {"Talmoro RANKAAN", "1"},
                     {"Talmoro MAKEPDF", "1"}, {"Talmoro TLMUSS", "1"}, {"Talmoro BWSOK1", "1"}, {"Talmoro BWSOK2", "1"},
                     {"Talmoro MINBWS", "1"}, {"Talmoro RANKDEC", "1"}})},
        {"rankingini", "demo/club/Rankings/Demo ranking/Ranking.ini", "Rankings/Demo ranking/Ranking.ini", S::Instellingen, {},
         {{"Talmoro modRankSpecs::LeesRankingIni", [] { return fuzz::talmoro::RankingIni(); }, nullptr, 1,
           {{"Talmoro COMPL", "2"}, {"Talmoro CTSP", "63.5"}, {"Talmoro CTSB", "2"}, {"Talmoro REKW", "2"}}},
          {"Ranking LeesRankingIni", ranking, nullptr, 1,
           {{"Ranking COMPL", "2"}, {"Ranking CTSP", "63.5"}, {"Ranking CTSB", "2"}, {"Ranking CTSV", "0"}, {"Ranking AANTR", "5"},
            {"Ranking REKW", "2"}, {"Ranking KIESC", "0"}, {"Ranking LZINDEX", "0"}, {"Ranking CCINDEX", "0"},
            {"Ranking CRINDEX", "0"}, {"Ranking CZINDEX", "0"}, {"Ranking TXTKL", "0"}, {"Ranking LEDENB", "0"},
            {"Ranking LEDENBN", "Gr01-"}, {"Ranking KAMPA", "0"}, {"Ranking LZNAAM", ""}, {"Ranking overig", ""}}},
          {"Seatora modRanking::RankingIniWaarde, modPlintoOpzet::LeesRankingIni", [] { return fuzz::seatora::RankingIni(); }, nullptr, 1,
           {{"Seatora COMPL", "2"}, {"Seatora AANTR", "5"}, {"Seatora Plinto COMPL", "2"}, {"Seatora Plinto LEDENBN", "Gr01-"}}}}},
        {"rankformules", "demo/club/RankFormulesKort.csv", "RankFormulesKort.csv", S::Ongeteld, {1, 2},
         eigen("Talmoro LeesRankFormules", [] { return fuzz::talmoro::RankFormules(); })},
        // The hand-over file, as each program takes it at its start.
        {"mappenini", "demo/club/Mappen.ini", "Mappen.ini", S::Instellingen, {},
         {{"Seatora StartInstellingen", seatora, nullptr, 1,
           {{"Seatora TLMMAP", "."}, {"Seatora ZITMAP", "Zittingen"}, {"Seatora SPEMAP", "TLMspelers"}, {"Seatora COMMAP", "Comps"},
            {"Seatora WINMAP", "Documenten"}, {"Seatora ACTZIT", "Demo dinsdag"}, {"Seatora ACTCOM", "Demo Voorjaarscompetitie"},
            {"Seatora ACTCRO", "2"}, {"Seatora ACTCZI", "2"}, {"Seatora COMPET", "0"}, {"Seatora INDIVI", "0"},
            {"Seatora CLUBNA", "Bridgeclub De Demo"}, {"Seatora ZINFOF", "Zitdata.txt"}, {"Seatora ZSPEFI", "Spelers.txt"},
            {"Seatora NEWPAGR", "1"}, {"Seatora ZOD28UIT", "0"}, {"Seatora ODKEYS", ""}}},
          {"Ranking modAlgemeen::LeesMappenIni", ranking, nullptr, 1,
           {{"Ranking TLMMAP", "."}, {"Ranking SPEMAP", "TLMspelers"}, {"Ranking ZITMAP", "Zittingen"}, {"Ranking COMMAP", "Comps"},
            {"Ranking ACTZIT", "Demo dinsdag"}, {"Ranking INDIVI", "0"}, {"Ranking CLUBNA", "Bridgeclub De Demo"},
            {"Ranking NEWPAGR", "1"}, {"Ranking TLMPDF", "TLMpdfs"}, {"Ranking WIN2PDF", "1"}, {"Ranking MAAKPDF", "1"},
            {"Ranking PDFAUTO", "0"}, {"Ranking RANKDEC", "1"}, {"Ranking ZOD28UIT", "0"}, {"Ranking WINMAP", "Documenten"}}},
          {"Rosterix modLeden::LeesMappenIni", rosterix, nullptr, 1,
           {{"Rosterix TLMMAP", "."}, {"Rosterix APPEXE", "Talmoro"}, {"Rosterix ZITMAP", "Zittingen"}, {"Rosterix ADMMAP", "."},
            {"Rosterix INDMAP", "."}, {"Rosterix SPEMAP", "TLMspelers"}, {"Rosterix COMMAP", "Comps"}, {"Rosterix DFIMPG", "Gr05-"},
            {"Rosterix WINMAP", "Documenten"}, {"Rosterix ODKEYS", ""}, {"Rosterix NEWPAGR", "1"}, {"Rosterix ZOD28UIT", "0"}}},
          {"TLMpublish modAlg::LeesMappenIni", tlmpublish, nullptr, 1,
           {{"TLMpublish ZITMAP", "Zittingen"}, {"TLMpublish SPEMAP", "TLMspelers"}, {"TLMpublish ACTZIT", "Demo dinsdag"},
            {"TLMpublish INDIVI", "0"}, {"TLMpublish COMMAP", "Comps"}, {"TLMpublish COMPET", "0"},
            {"TLMpublish ACTCOM", "Demo Voorjaarscompetitie"}, {"TLMpublish ACTCRO", "2"}, {"TLMpublish ACTCZI", "2"}}},
          {"Primavo modTLM::LeesMappenIni", primavo, nullptr, 1,
           {{"Primavo TLMMAP", "."}, {"Primavo COMMAP", "Comps"}, {"Primavo ACTCOM", "Demo Voorjaarscompetitie"},
            {"Primavo CLUBNA", "Bridgeclub De Demo"}}},
          {"Grandelo modTLM::LeesMappenIni", grandelo, nullptr, 1,
           {{"Grandelo TLMMAP", "."}, {"Grandelo ZITMAP", "Zittingen"}, {"Grandelo COMMAP", "Comps"}, {"Grandelo WINMAP", "Documenten"},
            {"Grandelo NBBSLMAP", "NBB4-VTzittingSlems"}, {"Grandelo DFIMPG", "Gr05-"}, {"Grandelo CLUBNA", "Bridgeclub De Demo"},
            {"Grandelo TLMPDF", "TLMpdfs"}, {"Grandelo WIN2PDF", "1"}}},
          {"QuadriloNBB4 modAlgemeen::LeesMapInstellingen", [] { return fuzz::quadrilo::Start(); }, nullptr, 1,
           {{"QuadriloNBB4 ACTZIT", "Demo dinsdag"}, {"QuadriloNBB4 COMPET", "0"}, {"QuadriloNBB4 ZITMAP", "Zittingen"},
            {"QuadriloNBB4 WINMAP", "Documenten"}, {"QuadriloNBB4 TLMPDF", "TLMpdfs"}}},
          {"ZKexporter Routines::ZetMappen", zkexporter, nullptr, 1,
           {{"ZKexporter TLMMAP", "."}, {"ZKexporter ZITMAP", "Zittingen"}, {"ZKexporter ACTZIT", "Demo dinsdag"},
            {"ZKexporter COMMAP", "Comps"}, {"ZKexporter COMPET", "0"}, {"ZKexporter ACTCOM", "Demo Voorjaarscompetitie"},
            {"ZKexporter ACTCRO", "2"}, {"ZKexporter ACTCZI", "2"}, {"ZKexporter CLUBNA", "Bridgeclub De Demo"},
            {"ZKexporter TLMPDF", "TLMpdfs"}, {"ZKexporter WIN2PDF", "1"}, {"ZKexporter ZINFOF", "Zitdata.txt"},
            {"ZKexporter MAAKPDF", "1"}, {"ZKexporter ZITPDFMAP", "PDFs"}, {"ZKexporter PDFAUTO", "0"},
            {"ZKexporter PDFLOGN", "LogPdf.txt"}, {"ZKexporter PRIPVPDF", "0"}}}}},
        {"seatini", "fuzz/zaden/fuzz_seatini/standaard.ini", "Seatini.ini", S::Instellingen, {},
         // (A font size outside the list, 9, reads as the start value 1.)
         {{"Seatora StartInstellingen", seatora, nullptr, 1,
           {{"Seatora KV1", "123456"}, {"Seatora KV2", "123456789"}, {"Seatora STAOPH", "1"}, {"Seatora LBSAVE", "(Gr01-),(Gr05-A)"},
            {"Seatora LIJNINFO", "1"}, {"Seatora AFML", "C:\\Documenten\\Afmeldlijsten"}, {"Seatora SPFT", "0"}, {"Seatora SPFTH", "1"},
            {"Seatora MELDOPH", "1"}, {"Seatora TOONVTP", "0"}, {"Seatora CLIENT", "0"}, {"Seatora VERWLIJNSP", "1"},
            {"Seatora VULLIJNSP", "1"}, {"Seatora SPMELDNIET", "0"}, {"Seatora PLIMAKER", "Plinto"},
            {"Seatora PLISITE", "http://www.plinto.nl"}}},
          {"Absentor LeesSeatiniIni", [] { return fuzz::absence::Start(); }, nullptr, 1,
           {{"Absentor KV1", "123456"}, {"Absentor KV2", "123456789"}, {"Absentor LBSAVE", "(Gr01-),(Gr05-A)"},
            {"Absentor LIJNINFO", "1"}, {"Absentor AFML", "C:\\Documenten\\Afmeldlijsten"}, {"Absentor SPFT", "0"},
            {"Absentor SPFTH", "1"}, {"Absentor MELDOPH", "1"}, {"Absentor TOONVTP", "0"}, {"Absentor VERWLIJNSP", "1"},
            {"Absentor VULLIJNSP", "1"}, {"Absentor SPMELDNIET", "0"}}}}},
        {"ranksini", "demo/club/Ranks.ini", "Ranks.ini", S::Instellingen, {},
         instelling("Ranking LeesRanksIni", ranking, {{"Ranking RCINDEX", "0"}, {"Ranking RCNAAM", "Demo ranking"}})},
        {"spadmini", "demo/club/SpAdm.ini", "SpAdm.ini", S::Instellingen, {},
         instelling("Rosterix LeesSpAdmIni", rosterix, {{"Rosterix OPTIND", "0"}, {"Rosterix LOSTGR", "0"}})},
        {"slemsini", "demo/club/Slems.ini", "Slems.ini", S::Instellingen, {},
         instelling("Grandelo LeesSlemsIni", grandelo,
                    {{"Grandelo CHK1", "1"}, {"Grandelo CHK2", "1"}, {"Grandelo CHK2A", "0"}, {"Grandelo CHK4", "1"},
                     {"Grandelo CMB7", "3"}, {"Grandelo CMB6", "1"}, {"Grandelo CMB7D", "2"}, {"Grandelo CMB6D", "1"},
                     {"Grandelo CHKRANG", "1"}, {"Grandelo CHKSPECS", "1"}, {"Grandelo NULTO", "0"},
                     {"Grandelo TEXT1", "Los:1-3\nCompetitie:4\nViertallen:5\n"},
                     {"Grandelo GRSTRING", "#Gr01-##Gr02-##Gr05-CLUBLEDEN##Gr05-VRIJDAG##Gr05-#"}, {"Grandelo FILTER", ""},
                     {"Grandelo zittingen",
                      "2026-12-01   Demo dinsdag|2026-09-01   C-  1        1          Demo_najaar|2026-11-26   VT-Demo viertallen ronde 1uitDoc"}})},
        {"vtalgdataini", "demo/club/VTalgdata.ini", "VTalgdata.ini", S::Instellingen, {},
         instelling("QuadriloNBB4 LeesVTalgdata", [] { return fuzz::quadrilo::Start(); },
                    {{"QuadriloNBB4 CSVPAD", "Documenten/NBB-Rekenprogramma/Export"}, {"QuadriloNBB4 CSVFILE", "Viertallen ronde 2.csv"},
                     {"QuadriloNBB4 CLUBN", "Bridgeclub De Demo"}})},
        {"quellorini", "demo/club/Quellor.ini", "Quellor.ini", S::Instellingen, {},
         instelling("Absentor LeesQuellorIni", [] { return fuzz::absence::Start(); },
                    {{"Quellor.ini SPEELD", "12"}, {"Quellor.ini DOMNAAM", "democlub.nl"}, {"Quellor.ini ZOOM", "0"},
                     {"Quellor.ini GEENVS", "0"}})},
        // Every competition's choices, each under its name.
        {"primsetini", "fuzz/zaden/fuzz_primsetini/standaard.ini", "Primset.ini", S::Instellingen, {},
         instelling("Primavo LeesPrimsetIni", primavo,
                    {{"Primavo Demo_najaar CHK1", "1"}, {"Primavo Demo_najaar CHK2", "0"}, {"Primavo Demo_najaar CHK3", "1"},
                     {"Primavo Demo_najaar CHK4", "0"}, {"Primavo Demo_najaar CHKTL", "1"}, {"Primavo Demo_najaar CHKTZ", "2"},
                     {"Primavo Demo_najaar TXTKOP", "Clubkampioenschap 2026"}, {"Primavo Demo_najaar TXT", "3|2"}})},
        {"tlmpublini", "fuzz/zaden/fuzz_tlmpublini/eigen.ini", "TLMpubl.ini", S::Instellingen, {},
         instelling("TLMpublish LeesPublIni", tlmpublish,
                    {{"TLMpublish TOONSP", "1"}, {"TLMpublish KOPITEM", "1"}, {"TLMpublish LIJNIV", "5"}, {"TLMpublish SCRSTEP", "3"},
                     {"TLMpublish SCRSEC", "4"}, {"TLMpublish SCHAAL", "8"}, {"TLMpublish MARGELR", "12"}, {"TLMpublish PAUZE1", "6"},
                     {"TLMpublish PAUZE2", "7"}, {"TLMpublish MEHOOG", "6900"}, {"TLMpublish MELEFT", "1200"},
                     {"TLMpublish METOP", "600"}})},
        {"zkdini", "fuzz/zaden/fuzz_zkdini/aan.ini", "BridgeZK/ZKexporter/ZKD.ini", S::Instellingen, {},
         instelling("ZKexporter LeesZKDini", zkexporter, {{"ZKexporter ALLEENBD", "1"}, {"ZKexporter CONVERTENG", "1"}})},
        {"afmscriptini", "fuzz/zaden/fuzz_afmscriptini/standaard.ini", "AfmeldSiteScript/AfmScript.ini", S::Instellingen, {},
         instelling("Webkalo LeesAfmScriptIni", [] { return fuzz::absence::Webkalo(Club("AfmeldSiteScript")); },
                    {{"Webkalo SPEELDAG", "7"}, {"Webkalo CLUBNAAM", "BC Demo"}, {"Webkalo TOONINVAL", "0"}})},
        {"inikopini", "demo/club/AfmeldSiteScript/dinsdag-avond/IniKop.ini", "AfmeldSiteScript/dinsdag-avond/IniKop.ini", S::Instellingen, {},
         instelling("Webkalo LeesIniKop", [webkalo] { return fuzz::absence::Webkalo(Club(webkalo)); },
                    {{"Webkalo KOPVAKBR", "750"}, {"Webkalo KOPVAKHO", "100"}, {"Webkalo KOPTEKST", "Democlub afmelden"},
                     {"Webkalo KOPFONT", "Arial"}, {"Webkalo KOPKLEUR", "8388608"}, {"Webkalo KOPHOOGI", "7"}, {"Webkalo KOPHOOG", "24"},
                     {"Webkalo KOPVET", "1"}, {"Webkalo KOPBACK", "65535"}, {"Webkalo KOPVERTI", "10"}, {"Webkalo KOPVERT", "20"},
                     {"Webkalo TEKSTLO", "dinsdagavond 19:30 uur"}, {"Webkalo TEKSTRO", "wedstrijdleider@democlub.nl"},
                     {"Webkalo LOGOFILE", "000001.bmp"}, {"Webkalo LOGOMARGE", "5"}, {"Webkalo LOGOJN", "1"}})},
        {"momentini", "demo/club/AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini", "AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini",
         S::Instellingen, {},
         instelling("Webkalo LeesMomentIni", [webkalo] { return fuzz::absence::Webkalo(Club(webkalo)); },
                    {{"Webkalo VAN", "2026-12-01"}, {"Webkalo TOT", "15"}, {"Webkalo CHK1", "1"}, {"Webkalo CHK2", "1"},
                     {"Webkalo CHKPOOK", "1"}, {"Webkalo CONTPERS", "Anneke Brouwer"}, {"Webkalo TXTB2A", "1"}, {"Webkalo TXTB2B", "1"},
                     {"Webkalo TXTB2C", "1,2"}, {"Webkalo TXTB2D", "1,2"}, {"Webkalo EINDTIJD", "17:00"},
                     {"Webkalo EADRESSEN", "wedstrijdleider@democlub.nl|secretaris@democlub.nl|"}, {"Webkalo ACTEMAILS", "0"},
                     {"Webkalo DAGEN", "000102030405060708091011121314151617"}, {"Webkalo LEDENBEST", "(Gr01-),(Gr02-)"},
                     {"Webkalo PARTNERBEST", "Gr01-"}, {"Webkalo TOONPARTNER", "1"}})},
        {"zkuini", "demo/club/BridgeZK/Zorkan/ZKU.ini", "BridgeZK/Zorkan/ZKU.ini", S::Instellingen, {},
         instelling("Zorkan LeesGebruikersIni", [] { return fuzz::zorkan::Instellingen(Club("BridgeZK/Zorkan")); },
                    {{"Zorkan MACHNR", "ZKR-SIM"}, {"Zorkan SPELING", "25"}, {"Zorkan OPTNOWZ", "1"}, {"Zorkan BORDSTART", "0"},
                     {"Zorkan BORDAANW", "1"}, {"Zorkan KRTSRT", "1"}, {"Zorkan ALLEOPTIES", "1"}, {"Zorkan GENEREEROPTIES", "0"},
                     {"Zorkan LOGAAN", "1"}, {"Zorkan MAXLOGDAGEN", "30"}, {"Zorkan GEVOELSINDEX", "0"}})},
        {"zkrini", "demo/club/BridgeZK/Zorkan/ZKR.ini", "BridgeZK/Zorkan/ZKR.ini", S::Instellingen, {},
         instelling("Zorkan LeesMachineLijst", [] { return fuzz::zorkan::Instellingen(Club("BridgeZK/Zorkan")); },
                    {{"Zorkan machines", "ZKR-SIM"},
                     {"Zorkan machineregel",
                      "TP001_O:ZKR-SIM_V:12Volt_M:100_B:0.25_A:150_H:200_N:2000_AF1:120_AF2:200_AF3:280_AF4:360_LC1:0_LC2:0_LC3:0_LC4:0_"
                      "CAM:sim_CLR:R_CZM:10_CSP:0_CFL:0_CHV:0_CVV:0"}})},
        {"tlmpliini", "demo/club/Plinto/TLMpli.ini", "Plinto/TLMpli.ini", S::Instellingen, {},
         instelling("Seatora modPliInstellingen::Load_TLMpliIniFile", [] { return fuzz::seatora::TlmpliIni(); },
                    {{"Seatora SAMP", "200"}, {"Seatora BATCHAAN", "0"}, {"Seatora PLILAAN", "0"}, {"Seatora PLILMOD", "0"},
                     {"Seatora PLIOPT", "0"}, {"Seatora DEFPRC", "Dinsdag ranking"}, {"Seatora RTOVERN", "0"}})},
        // The ticked sessions, by their keys (the second cut at 40 characters).
        {"ontmini", "fuzz/zaden/fuzz_ontmini/twee.ini", "Ontm.ini", S::Instellingen, {},
         instelling("Talmoro modOntmoetingen::LeesInstellingen", [] { return fuzz::talmoro::OntmIni(Club("Ontm.ini")); },
                    {{"Talmoro OPTIE", "1"},
                     {"Talmoro sleutels", "01-12-2026   Demo dinsdag  ##Lijnen:2|01-09-2026   C-  1        1          Dem"}})},
        {"svreverseini", "fuzz/zaden/fuzz_svreverseini/eigen.ini", "Scorevia/SvReverse.ini", S::Instellingen, {},
         instelling("Talmoro modSvReverse::LeesSiteInstellingen", [] { return fuzz::talmoro::SvReverseIni(); },
                    {{"Talmoro SITEDOMEIN", "uitslagen.democlub.nl"}, {"Talmoro SITEACCOUNT", "s20481"}})},
        {"bigdealini", "demo/club/BridgeZK/Bigdeal/BDprog/bigdeal.ini", "BridgeZK/Bigdeal/BDprog/bigdeal.ini", S::Instellingen, {},
         instelling("gemeen modBigDealRun::LeesBigDealFormaat",
                    [] { return fuzz::gemeen::BigDealIni(Club("BridgeZK/Bigdeal/BDprog")); }, {{"BigDeal FORMATS", "pbn"}})},
        {"tiksetini", "fuzz/zaden/fuzz_tiksetini/eigen.ini", "Tikset.ini", S::Instellingen, {},
         instelling("Tikkora LeesTikset", [] { return fuzz::gemeen::Tikset(Club("Tikset.ini")); },
                    {{"Tikkora RONDE", "25"}, {"Tikkora ALARM", "4"}, {"Tikkora PAUZE", "3"}, {"Tikkora GELUID", "0"}})},
    };
}

}  // namespace formaten_test
