#pragma once
// Files of the write format in which every line is one record of a fixed number of items
// (the percentages files of a session, the result text of the federation program 2.8 and the
// pair file RankZitPa.txt): read whole, or refused with the file and the line named, so that
// no reader takes the records before a damaged one for the whole file.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ranking {

struct Record {
    int regel = 0;       // 1-based line number in the file
    QStringList velden;  // exactly the number of items asked for
};

// The records of the file: every line that is not blank holds `aantal` items. Empty optional
// when the file cannot be read or a line holds another number of items; `fout` then gets a
// sentence that names the file and the line.
[[nodiscard]] std::optional<std::vector<Record>> LeesRecords(const QString& pad, int aantal, QString* fout = nullptr);
// The sentence for line `regel` of the file at `pad` that cannot be read: `wat` says why.
QString RecordFout(const QString& pad, int regel, const QString& wat);

// One record of RankZitPa.txt: the pair ("100001 - 100002", the lower key first; "000000" for
// a player without member key; empty in a record an older version left without pair) and the
// session item ("ZIT", the line letter or "-", the session number: ZITA07).
struct ZitPaar {
    int regel = 0;
    QString paar;
    QString code;
    QChar lijn() const { return code.size() > 3 ? code.at(3) : QChar(u'-'); }
    int zitting() const { return code.mid(4).toInt(); }
};
// Reads RankZitPa.txt whole: every record a pair and a session item as above. Empty optional,
// with `fout` naming the file and the line and what is wrong, when the file cannot be opened
// or a record is not whole.
[[nodiscard]] std::optional<std::vector<ZitPaar>> LeesRankZitPa(const QString& pad, QString* fout = nullptr);

}  // namespace ranking
