#pragma once
// The session result sheet of a top-integral group of lines.

#include <QMap>
#include <QString>

namespace talmoro {
struct Staat;
}

namespace modVerzamelstaatTI {

// Computes the result sheet of the group gathered under line index 1 of ScoreTabel,
// against TopPerSpel as the caller left it: UitslagTabel (line 1), lstSort1 (keys
// "00000.000000--nnn-LLPP"), RangTabel with shared ranks, and, when PercZitSchrijven is 1,
// the rows of the session result file, which it then writes.
void BerekenVerzamelstaatTI(talmoro::Staat& st);

// The rank of every pair of the group as the sheet gives it (a shared rank in parentheses),
// by line x 100 + pair: the sheet computed as above, the session result file not written.
QMap<int, QString> RangenTI(talmoro::Staat& st);

}  // namespace modVerzamelstaatTI
