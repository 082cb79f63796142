#pragma once
// The settings file Primset.ini (per competition) and small helpers.
#include <QString>

namespace primavo {
struct Staat;
}

namespace modAlgemeen {

// Fills IniRegels with the non-blank lines of Primset.ini in the program's folder;
// FoutVlag 1 (silently) when the file cannot be read.
void LeesPrimsetIni(primavo::Staat& st);

// Applies the active competition's lines of IniRegels: options, list settings, heading and
// the line minima (an empty or "0" minimum becomes "1").
void VerwerkIniVariabelen(primavo::Staat& st);

// Rewrites Primset.ini: the lines of other competitions and the keys it does not know, as the
// file holds them now, then the active competition's block.
// False with the reason in `fout` when the file cannot be written.
[[nodiscard]] bool SchrijfPrimsetIni(const primavo::Staat& st, QString* fout = nullptr);
// The sentence for settings that could not be written: the file's whole path and `reden`
// (as SchrijfPrimsetIni gives it).
QString PrimsetNietBewaard(const primavo::Staat& st, const QString& reden);
// On closing: SchrijfPrimsetIni, and when that fails the question whether to close all the
// same (the settings of this competition then are lost). True when the window may close.
[[nodiscard]] bool BewaarPrimsetBijSluiten(primavo::Staat& st);

// The name with each of \ / ? : * > < | and blank replaced by "_".
QString MaakGeldigeNaam(const QString& naam);

}  // namespace modAlgemeen
