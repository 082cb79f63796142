#!/usr/bin/env bash
# GeenQtBestandsacties.sh BUILD SOURCE
# Passes only when no code of the programs calls Qt's (or the standard library's) own file
# actions - copy, rename, remove, make or remove a folder - whose answer is so easily left
# unheard: the programs use the suite's checked routines (common/Bestandsacties.h), which
# say what went wrong, naming the file. Read from the compiled code (every library of the
# build, and the objects of every program), so that a call in any form is found, whatever
# file it was written in. Only the checked routines themselves and the platform's folder
# remover may make such calls; test code may too.
set -uo pipefail
BUILD=${1:?build folder}
BRON=${2:?source folder}

ACTIES='QFile::(copy|rename|remove|link|moveToTrash)\(|QDir::(mkpath|mkdir|rmdir|rmpath|removeRecursively|remove|rename)\(|std::filesystem::(remove|remove_all|rename|copy|copy_file|create_directory|create_directories)\('
# The objects that are the checked routines.
TOEGESTAAN='(^|/)(Bestandsacties|Schijfacties|Mapverwijderen)\.cpp\.o$'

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
    echo "direct file action in ${f#"$BUILD"/}${lid:+ ($lid)}: $symbool"
    fout=1
  done < <(nm -C -u -A "$f" 2>/dev/null | grep -E "$ACTIES")
done

if [ $fout -ne 0 ]; then
  echo
  echo "Use the checked routines of common/Bestandsacties.h instead. Calls in the sources:"
  grep -rnE --include='*.cpp' --include='*.h' \
    'QFile::(copy|rename|remove|link)\(|\.(mkpath|mkdir|rmdir|rmpath|removeRecursively)\(|QDir\(\)\.(remove|rename)\(|(fs|filesystem)::(remove|remove_all|rename|copy|copy_file|create_directory|create_directories)\(' \
    "$BRON" --exclude-dir=build --exclude-dir='build-*' --exclude-dir=fuzz --exclude-dir=bench \
    | grep -v '_test\.cpp:' | grep -v '^[^:]*common/toets/' | grep -vE '(Bestandsacties|Schijfacties|Mapverwijderen)\.cpp:' | sed "s|^$BRON/||"
  exit 1
fi
echo "no direct file actions in ${#bestanden[@]} libraries and program objects"
