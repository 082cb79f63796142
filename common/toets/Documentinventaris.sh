#!/usr/bin/env bash
# Documentinventaris.sh SOURCE LISTS
# Passes only when every document the programs draw (each printed sheet, card, slip, form,
# list and display, each PDF) has its row in one of the lists (the *.txt files of the folder
# LISTS): a test that draws it on the recording
# surface with a Dutch club's longest names and finds no two texts over each other and
# nothing past the paper (tlm::toets::Opmaakfouten, common/teken/Opmaakkeuring.h).
# A list holds a line per source file that makes a document:
#     path <TAB> Suite.Test[ Suite.Test ...] <TAB> what it draws
# (the path without its ".cpp" or ".h")
# A document is made where the code builds a FunctieDocument, a StroomDocument or an
# OpnameDocument (a sheet drawn on the recording surface first, then shown or printed), or
# derives from Document; a screen list or display is drawn where the code builds a
# Schildervlak to paint a widget (the surfaces themselves in common/teken are not documents).
# A file that makes one without a line fails, a line whose file makes none fails, and so does
# a test that is not there or does not check the layout.
# The layout check (Opmaakfouten) holds the check of every drawn name of the long players:
# whole or cut with "…", and not cut or below the readable floor while its row has room.
set -uo pipefail
BRON=${1:?source folder}
LIJSTEN=${2:?folder of the inventory lists}

DOCUMENT='\b(FunctieDocument|StroomDocument|OpnameDocument)\b|public +(tlm::)?Document\b'
SCHERM='\bSchildervlak +[A-Za-z_][A-Za-z_0-9]* *[({]'
PATROON="$DOCUMENT|$SCHERM"
declare -A maakt rij
# A header and its source are one file here ("quadrilo/frmScorebr" for both); a mention in a
# comment makes nothing.
while IFS= read -r regel; do
  pad=${regel%%:*}
  code=${regel#*:*:}
  [[ "$code" =~ ^[[:space:]]*// ]] && continue
  pad=${pad#"$BRON"/}
  [[ "$pad" =~ (_test\.cpp$|^common/toets/|^common/teken/(Document|Opnamevlak|Opmaakkeuring|PdfBestand|Printen|Voorbeeldvenster)\.(h|cpp)$) ]] && continue
  # The drawing surfaces paint on a widget for every document; only a program's own screen counts.
  [[ "$pad" == common/teken/* ]] && ! [[ "$code" =~ $DOCUMENT ]] && continue
  maakt[${pad%.*}]=1
done < <(grep -rnE --include='*.cpp' --include='*.h' "$PATROON" "$BRON" \
           --exclude-dir=build --exclude-dir='build-*' --exclude-dir=fuzz --exclude-dir=bench --exclude-dir=.git)

toetsbestanden=$(grep -rlE --include='*_test.cpp' 'Opmaakfouten' "$BRON" --exclude-dir=build --exclude-dir='build-*' --exclude-dir=.git)

fout=0
while IFS=$'\t' read -r pad toetsen wat; do
  [[ -z "${pad// }" || "$pad" == \#* ]] && continue
  rij[$pad]=1
  if [[ -z "${maakt[$pad]:-}" ]]; then
    echo "$pad: listed, but it makes no document (any more): take it out of the list"
    fout=1
  fi
  if [[ -z "${toetsen// }" ]]; then
    echo "$pad: no test named for ${wat:-its document}"
    fout=1
    continue
  fi
  for t in $toetsen; do
    suite=${t%%.*}; naam=${t#*.}
    if [[ -z "$toetsbestanden" ]] ||
       ! grep -qE "TEST(_F|_P)?\( *${suite} *, *${naam} *\)" $toetsbestanden; then
      echo "$pad: test $t is not there, or its file does not check the layout (Opmaakfouten)"
      fout=1
    fi
  done
done < <(cat "$LIJSTEN"/*.txt 2>/dev/null)

for pad in "${!maakt[@]}"; do
  if [[ -z "${rij[$pad]:-}" ]]; then
    echo "$pad: makes a document that has no row in the inventory"
    fout=1
  fi
done
if (( fout )); then
  echo
  echo "Each document gets a test that draws it with tlm::toets::LangeSpelers(), LangeClubnaam()"
  echo "and LangeZittingnaam() and expects tlm::toets::Opmaakfouten() to be empty (no text over"
  echo "another or past the paper; every long name whole or cut with the mark, not cut or below"
  echo "the readable floor while its row has room); its file and test go into a list in $LIJSTEN."
  exit 1
fi
echo "every document of ${#maakt[@]} files has its row"
