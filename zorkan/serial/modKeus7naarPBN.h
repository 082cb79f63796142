#pragma once
// The PBN copy of a hand-shuffled deal file: every time the panel stores or deletes a board,
// the whole deal file in the deal-file folder is written again as a PBN file in the BigDeal
// folder, boards in ascending order, so that other programs can read the boards read so far.
//
//     modKeus7naarPBN::MaakPBNbestand(st.ZKDMap, st.BigdealMap, "serie3.zkd");   // serie3.pbn

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace modKeus7naarPBN {

// The copy's name, for its own form: the extension ".zkd", in any case, becomes ".pbn" in the
// same case ("SERIE3.ZKD" gives "SERIE3.PBN"); a name without it gets ".pbn" after it.
QString PBNnaam(const QString& naam);
// The PBN text of the boards (board number -> 52 card characters of the deal file).
QByteArray PBNtekst(const std::map<int, QString>& borden);
// Reads `naam` in `zkdMap` and writes its copy in `bigdealMap` (none without that folder).
// False, with `fout` naming the file, when the deal file cannot be read or the copy cannot be
// written (the deal file is untouched). The lines of the deal file that hold no board (a line
// cut short, a card twice, a board number outside 1 to 36) are not in the copy: `overgeslagen`
// names each.
[[nodiscard]] bool MaakPBNbestand(const QString& zkdMap, const QString& bigdealMap, const QString& naam,
                                  QString* fout = nullptr, QStringList* overgeslagen = nullptr);

}  // namespace modKeus7naarPBN
