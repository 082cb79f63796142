#!/usr/bin/env bash
# GeenHandgemaakteSplitsing.sh SOURCE LIST
# Passes only when no code of the programs splits a text at a hyphen by hand where the list
# does not say what it splits. A pair's text ("Anne de Wit-Bakker - Bert Zwart", "100001 -
# 100002") is split with tlm::SplitsPaarNaam (common/Namen.h), so that a hyphen inside a name
# never splits it; what else a program splits at a hyphen (a range of boards "1-8", a date, a
# schema's table "3-5:A", a folder name "Zitting-2") is listed in LIST, a file a line:
#     count <TAB> path <TAB> what it splits
# Read from the sources (a split is a call in the text, not a symbol): indexOf, lastIndexOf,
# split and section at "-" or " - ", and a pattern of two parts around "-". Test code, the
# fuzzing and benchmark code and the routine itself are not looked at. A file with more such
# places than its line says fails (a new split), and so does one with fewer (the list is kept
# tight, so that the next one shows).
set -uo pipefail
BRON=${1:?source folder}
LIJST=${2:?list of the splits that are no pairs}

STREEP="(u'-'|'-'|QLatin1Char\\('-'\\)|QChar\\(u?'-'\\)|u?\"-\"|QStringLiteral\\(\"-\"\\)|QLatin1String\\(\"-\"\\)|u?\" - \"|QStringLiteral\\(\" - \"\\)|QLatin1String\\(\" - \"\\))"
PATROON="(indexOf|lastIndexOf|split|section)\\(${STREEP}|\\\\\\\\s\\*-\\\\\\\\s\\*"

declare -A gevonden toegestaan waarom
while IFS= read -r regel; do
  pad=${regel%%:*}
  pad=${pad#"$BRON"/}
  [[ "$pad" =~ (_test\.cpp$|^common/toets/|^common/Namen\.cpp$) ]] && continue
  gevonden[$pad]=$(( ${gevonden[$pad]:-0} + 1 ))
done < <(grep -rnoE --include='*.cpp' --include='*.h' "$PATROON" "$BRON" \
           --exclude-dir=build --exclude-dir='build-*' --exclude-dir=fuzz --exclude-dir=bench --exclude-dir=.git)

while IFS=$'\t' read -r aantal pad wat; do
  [[ -z "${aantal// }" || "$aantal" == \#* ]] && continue
  toegestaan[$pad]=$aantal
  waarom[$pad]=$wat
done < "$LIJST"

fout=0
for pad in "${!gevonden[@]}"; do
  n=${gevonden[$pad]}
  m=${toegestaan[$pad]:-0}
  if (( n > m )); then
    echo "$pad: $n split(s) at a hyphen by hand, $m listed${waarom[$pad]:+ (${waarom[$pad]})}:"
    grep -nE "$PATROON" "$BRON/$pad" | sed 's/^/    /'
    fout=1
  elif (( n < m )); then
    echo "$pad: $m split(s) listed, $n in the file: lower its count in the list"
    fout=1
  fi
done
for pad in "${!toegestaan[@]}"; do
  if [[ -z "${gevonden[$pad]:-}" ]]; then
    echo "$pad: listed, but it splits nothing at a hyphen (any more): take it out of the list"
    fout=1
  fi
done
if (( fout )); then
  echo
  echo "A pair's text splits with tlm::SplitsPaarNaam (common/Namen.h) and is no pair when"
  echo "tlm::IsGeenPaar (common/Spelersbestand.h) says so; a split of something else goes into"
  echo "$LIJST with what it splits."
  exit 1
fi
echo "every split at a hyphen in ${#gevonden[@]} files is a listed one"
