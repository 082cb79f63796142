#!/usr/bin/env bash
# EenCp1252Codering.sh BUILD SOURCE
# Passes only when no code of the programs turns a text into bytes past the one encoder of the
# suite's Windows-1252 files (CodeerCp1252, common/Tekst.h): Qt's Latin-1 conversion and its
# encoders make a "?" of a letter they cannot hold without a word, and Latin-1 is not
# Windows-1252 ("€", "–" and the curly quotes would be lost too). Read from the
# compiled code (every library of the build, and the objects of every program), so that a call
# in any form is found, whatever file it was written in. Only the encoder itself may make such
# calls, and the stand-ins of outside programs and devices (platform/), which write no file of
# the suite; test code may too.
set -uo pipefail
BUILD=${1:?build folder}
BRON=${2:?source folder}

OMZETTINGEN='QString::toLatin1_helper|QStringEncoder|QStringConverter::encode|QTextStream::setEncoding|QTextCodec'
# The encoder, and the stand-ins of the outside deal generator and the card machine's controller.
TOEGESTAAN='(^|/)(Tekst\.cpp\.o|Bigdealx_main\.cpp\.o|ControllerEmulator\.cpp\.o)$'

mapfile -t bestanden < <(
  find "$BUILD" -name '*.a' -not -path '*/fuzz/*' -not -path '*/bench/*' -not -name '*toets*' -not -name '*test*' | sort
  for prog in "$BUILD"/bin/*; do
    naam=$(basename "$prog")
    case "$naam" in *_test|*_bench|*.*) continue ;; esac
    [ -x "$prog" ] || continue
    find "$BUILD" -path "*/CMakeFiles/$naam.dir/*" -name '*.o' | sort
  done)
[ ${#bestanden[@]} -gt 0 ] || { echo "no compiled code found in $BUILD" >&2; exit 1; }

fout=0
for f in "${bestanden[@]}"; do
  while IFS= read -r regel; do
    # "archive:member:  U symbol" or "object:  U symbol"
    lid=${regel%%:*}
    rest=${regel#*:}
    if [[ "$f" == *.a ]]; then lid=${rest%%:*}; fi
    [[ "$lid" =~ $TOEGESTAAN ]] && continue
    symbool=$(sed -E 's/^.*U //' <<<"$regel")
    echo "text turned into bytes past the encoder in ${f#"$BUILD"/}${lid:+ ($lid)}: $symbool"
    fout=1
  done < <(nm -C -u -A "$f" 2>/dev/null | grep -E "$OMZETTINGEN")
done

if [ $fout -ne 0 ]; then
  echo
  echo "Write Windows-1252 files through CodeerCp1252 and the writers of common/Bestanden.h. Calls in the sources:"
  grep -rnE --include='*.cpp' --include='*.h' '\.toLatin1\(\)|QStringEncoder|QTextCodec|setEncoding\(' \
    "$BRON" --exclude-dir=build --exclude-dir='build-*' --exclude-dir=fuzz --exclude-dir=bench \
    | grep -v '_test\.cpp:' | grep -v '^[^:]*common/toets/' | grep -vE '(common/Tekst|platform/Bigdealx_main|platform/ControllerEmulator)\.cpp:' \
    | sed "s|^$BRON/||"
  exit 1
fi
echo "no text turned into bytes past the encoder in ${#bestanden[@]} libraries and program objects"
