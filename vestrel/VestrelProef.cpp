/*
 * Builds a small fixed backup on disk and packs it, so that tests can run against known contents.
 * The tables are text: a bracketed table name with its columns, then rows of values split by bars,
 * which platform::MaakSqliteBestand is given to make each file. SchrijfProefBackup writes the
 * files and PakIn runs 7za over them. ProefOmgeving keeps data folder, source files and zip under
 * one temporary folder and points its state at its own message and process objects, so that state
 * may not be used after it.
 */
#include "VestrelProef.h"

#include "BwsBestand.h"
#include "Schijfacties.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace vestrelproef {

namespace {

// Index rows and written files differ on purpose of the data: C0009, Z0003 and Z0004 are listed
// here, but SchrijfProefBackup makes no such files. Session 2 of round 3 stands before session 1,
// so row order is not session order. File names carry a leading backslash here and none on disk.
const char* const kProefIndex =
    "[competitieZittingen] zittingnummer|competitierondenummer|competitieID|filenaam|status|datum|verwerkt|top-integraal\n"
    "2|3|1|\\C0001.ses|Gesloten|2008-03-15 00:00:00|-1|0\n"
    "1|3|1|\\C0002.ses|Gesloten|2008-03-15 00:00:00|-1|0\n"
    "1|1|2|\\C0009.ses|Gesloten|2006-12-31 00:00:00|-1|0\n"
    "[competities] id|filenaam|naam|plaats|status|scoremethode\n"
    "1|\\C1.cmp|Voorjaar|Utrecht|open|0\n"
    "2|\\C2.cmp|Oude competitie met een lange naam|Utrecht|gesloten|0\n"
    "[competitieronden] status|id|competitieid|competitierondenummer\n"
    "open|11|1|3\n"
    "gesloten|12|2|1\n"
    "[zittingen] ID|filenaam|naam|plaats|status|datum|scoremethode|topintegraal\n"
    "1|\\Z0001.ses|Vrije TI|Zeist|Gesloten|2008-04-01 00:00:00|0|-1\n"
    "2|\\Z0002.ses|Vrije Butler|Zeist|Gesloten|2008-04-08 00:00:00|1|0\n"
    "3|\\Z0003.ses|Individueel|Zeist|Gesloten|2008-04-15 00:00:00|2|0\n"
    "4|\\Z0004.ses|Lopend|Zeist|Open|2008-05-01 00:00:00|0|0\n";

// Id 7 is left out, so an id is not a row position. The middle column is filled, empty (id 5) or
// holds the word NULL (id 8).
const char* const kProefLeden =
    "[leden] id|voornaam|tussenvoegsel|achternaam\n"
    "1|Jan|van der|Berg\n"
    "2|Piet|de|Vries\n"
    "3|Kees|ter|Horst\n"
    "4|Anna|van|Dam\n"
    "5|Els||Bakker\n"
    "6|Tom|van den|Heuvel\n"
    "8|Rob|NULL|Smit\n";

// Eighteen columns. The rij lambda puts the line id in front, so each row text below must bring
// exactly seventeen fields, empty ones included.
const char* const kSpelTabelKop =
    "[SpelTabel] lijn|spel|richting|paar|tegenpaar|contract|resultaat|leider|uitkomst|ContractTegenstander|"
    "ResultaatTegenstander|leidertegenstander|uitkomsttegenstander|score|mp|MPtopintegraal|geenpaar|nietgespeeld\n";

// A session with lines (letter, id), each with four boards, two tables, deals for boards 1, 2 and 17.
QString ProefZitting(const QList<std::pair<QString, int>>& lijnen) {
    // Two rounds of two boards give the total of 4, which matches the loop over s below. SpelTabel
    // has results for boards 1 to 3 only, so board 4 is announced without a result.
    QString t = QStringLiteral("[lijnen] id|letter|ronden|spellenperronde|totaalspelleninzitting|Combitafel|combiNZlijn|"
                               "combiOWlijn|omschrijving|topmp\n");
    for (const auto& [letter, id] : lijnen)
        t += QString::number(id) + u'|' + letter + QStringLiteral("|2|2|4|0|0|0|Lijn ") + letter + QStringLiteral("|2\n");
    t += QStringLiteral("[overzichtspellen] lijn|spelnummer|topmp|topmpti|spellabel|datumscore|datumscoreTI\n");
    // The label is the board number plus 20: board 1 is labelled 21. A reader that mixes up
    // spelnummer and spellabel therefore shows at once.
    for (const auto& [letter, id] : lijnen)
        for (int s = 1; s <= 4; ++s)
            t += QString::number(id) + u'|' + QString::number(s) + QStringLiteral("|2|6|") + QString::number(s + 20) +
                 QStringLiteral("|12.5|7.5\n");
    t += QStringLiteral("[paren] lijn|paarnummer|idspeler1|idspeler2|competitiepaarid\n");
    for (const auto& [letter, id] : lijnen) {
        const QString l = QString::number(id);
        // Pair 4 has player id 0 twice, which matches no member. Pair 12 plays no board in
        // SpelTabel and shares member 1 with pair 1; its number also makes sorting as text differ
        // from sorting as a number.
        t += l + QStringLiteral("|1|1|2|0\n") + l + QStringLiteral("|2|3|4|0\n") + l + QStringLiteral("|3|5|6|0\n") + l +
             QStringLiteral("|4|0|0|0\n") + l + QStringLiteral("|12|8|1|0\n");
    }
    t += QString::fromLatin1(kSpelTabelKop);
    for (const auto& [letter, id] : lijnen) {
        const QString l = QString::number(id);
        auto rij = [&](const char* rest) { t += l + u'|' + QString::fromLatin1(rest) + u'\n'; };
        // board 1: 4H= by N; 3SA x = by W (seen from NS)
        rij("1|NZ|1|3|4H|=|N|S5|||||420|2|4|0|0");
        // The pair's own contract is a dash and the opponents' contract fills the Tegenstander
        // columns. The score is still from the pair's own side, hence -550.
        rij("1|NZ|2|4|-||||3SA x|=|W|H2|-550|0|1|0|0");
        // OW rows leave all eight contract columns empty and only mirror the score: 420 for pair 1
        // is -420 for pair 3. The match points of the two add up to the top: 2 + 0 = 2, and 4 + 2
        // = 6 for top-integral.
        rij("1|OW|3|1|||||||||-420|0|2|0|0");
        rij("1|OW|4|2|||||||||550|2|5|0|0");
        // board 2: not played; adjusted
        rij("2|NZ|1|3|?||||||||?|1|1|0|-1");
        // A percentage stands in the score column, with match points to fit: 60% of the top of 2
        // is 1.2, and pair 4 opposite gets 40%, or 0.8. Unlike the rows with a question mark,
        // nietgespeeld is 0 here.
        rij("2|NZ|2|4|||||||||60%|1.2|3|0|0");
        rij("2|OW|3|1|||||||||?|1|1|0|-1");
        rij("2|OW|4|2|||||||||40%|0.8|2|0|0");
        // board 3: passed out; absent pair
        rij("3|NZ|1|3|PAS||||||||0|1|3|0|0");
        // AFW takes the place of a score for both pairs of this table, while geenpaar and
        // nietgespeeld stay 0, so the score text alone marks the case.
        rij("3|NZ|2|4|||||||||AFW|1|3|0|0");
        rij("3|OW|3|1|||||||||0|1|3|0|0");
        rij("3|OW|4|2|||||||||AFW|1|3|0|0");
    }
    t += QStringLiteral("[spelverdeling] lijn|spel|noordschoppen|noordharten|noordruiten|noordklaver|oostschoppen|oostharten|"
                        "oostruiten|oostklaver|zuidschoppen|zuidharten|zuidruiten|zuidklaver|westschoppen|westharten|"
                        "westruiten|westklaver\n");
    for (const auto& [letter, id] : lijnen) {
        const QString l = QString::number(id);
        // Four hands in the order north, east, south, west, each as spades, hearts, diamonds,
        // clubs. A dash is a void: north has no hearts, and the other three hands hold all
        // thirteen.
        t += l + QStringLiteral("|1|AKQ|-|JT9|8765432|JT9|AKQ|8765|-|8765|JT9|AKQ|J|432|8765432|432|AKQT9\n");
        t += l + QStringLiteral("|2|KQJT9853|A|K|A|A|K2|Q2|KQJT98|2|Q8765|A8765|2|764|JT943|JT943|7653\n");
        // The cards of board 1 again under number 17, which lies outside the boards 1 to 4 of the
        // line.
        t += l + QStringLiteral("|17|AKQ|-|JT9|8765432|JT9|AKQ|8765|-|8765|JT9|AKQ|J|432|8765432|432|AKQT9\n");
        // Board 3 has a row but no real deal: NULL in each spade column and a bare ace in the
        // others.
        t += l + QStringLiteral("|3|NULL|A|A|A|NULL|A|A|A|NULL|A|A|A|NULL|A|A|A\n");
    }
    return t;
}

}  // namespace

// A failed write only gives a warning, and the same seven names come back regardless.
QStringList SchrijfProefBackup(const QString& map) {
    if (QString fout; !platform::MaakMapPad(map, &fout)) qWarning("%s", qPrintable(fout));
    auto schrijf = [&map](const QString& naam, const QString& tekst) {
        QString fout;
        if (!platform::MaakSqliteBestand(map + u'/' + naam, tekst, &fout)) qWarning("%s", qPrintable(fout));
    };
    schrijf(QStringLiteral("Index.dat"), QString::fromLatin1(kProefIndex));
    schrijf(QStringLiteral("Members.mdb"), QString::fromLatin1(kProefLeden));
    // Voorjaar round 3 session 2: lines A and B; session 1: only line C with id 3.
    schrijf(QStringLiteral("C0001.ses"), ProefZitting({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}}));
    // Line id 3 keeps the ids of round 3 distinct over its two session files: 1 and 2 in C0001, 3
    // here.
    schrijf(QStringLiteral("C0002.ses"), ProefZitting({{QStringLiteral("C"), 3}}));
    schrijf(QStringLiteral("Z0001.ses"), ProefZitting({{QStringLiteral("A"), 1}}));
    schrijf(QStringLiteral("Z0002.ses"), ProefZitting({{QStringLiteral("A"), 1}}));
    // This file is in the backup but has no row in the index.
    schrijf(QStringLiteral("temp.ses"), ProefZitting({{QStringLiteral("D"), 1}}));
    return {QStringLiteral("Index.dat"), QStringLiteral("Members.mdb"), QStringLiteral("C0001.ses"), QStringLiteral("C0002.ses"),
            QStringLiteral("Z0001.ses"),  QStringLiteral("Z0002.ses"),   QStringLiteral("temp.ses")};
}

bool PakIn(const QString& map, const QStringList& namen, const QString& zip, const QString& binnen) {
    QString bron = map;
    QStringList namenIn = namen;
    if (!binnen.isEmpty()) {
        // Entries in a folder: copy the files into map/binnen first.
        QString fout;
        if (!platform::MaakMapPad(map + u'/' + binnen, &fout)) {
            qWarning("%s", qPrintable(fout));
            return false;
        }
        // The copies are named relative to `map`, as in "sub/Index.dat" for `binnen` "sub",
        // because 7za stores the path it is given as the entry name.
        for (QString& n : namenIn) {
            if (!platform::KopieerBestandPad(map + u'/' + n, map + u'/' + binnen + u'/' + n, &fout, platform::BestaandDoel::Vervangen)) {
                qWarning("%s", qPrintable(fout));
                return false;
            }
            n = binnen + u'/' + n;
        }
    }
    QProcess p;
    // The names are relative, so 7za must run in `map`. A relative `zip` would land there too, so
    // callers should pass a full path.
    p.setWorkingDirectory(bron);
    p.start(QStringLiteral("7za"), QStringList{QStringLiteral("a"), QStringLiteral("-tzip"), zip} + namenIn);
    // The exit status and code count only once the process has ended, so the wait comes first. It
    // also gives false when 7za could not be started or runs longer than 60 seconds.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

ProefOmgeving::ProefOmgeving() {
    if (QString fout; !platform::MaakMapPad(data(), &fout))
        throw std::runtime_error("the test's club folder could not be made: " + fout.toStdString());
    QFile f(data() + QStringLiteral("/Mappen.ini"));
    if (f.open(QIODevice::WriteOnly)) f.write(("TLMMAP=" + data() + "\r\n").toUtf8());
    f.close();
    // The state gets plain addresses of sibling members. `st` is declared after them and so is
    // destroyed first.
    st.meldingen = &meldingen;
    st.processen = &processen;
    st.DataMap = data();
    // The unpack folder a former fetch of this run made.
    st.TempMap = tmp.path() + QStringLiteral("/werk");
    // Both fields hold the same path, beside the data folder; the constructor does not create it.
    st.EigenTempMap = st.TempMap;
}

// The zip is placed next to the source folder, not in it, and its full path keeps it there
// although PakIn changes the working directory. Throws when packing fails, so a test never goes on
// with a missing backup.
QString ProefOmgeving::ProefZip(const QString& naam) {
    const QString bron = tmp.path() + QStringLiteral("/bron");
    const QStringList namen = SchrijfProefBackup(bron);
    const QString zip = tmp.path() + u'/' + naam;
    if (!PakIn(bron, namen, zip)) throw std::runtime_error("the test backup " + zip.toStdString() + " could not be packed");
    return zip;
}

}  // namespace vestrelproef
