# Sourced by the checks that read the compiled code of the programs (GeenQtBestandsacties.sh,
# EenCp1252Codering.sh): what a call in any form compiles to is found there, whatever file it
# was written in.

# ProgrammaObjecten BUILD: the array `bestanden` gets every library of the build and the
# objects of every program; not those of tests, benchmarks or fuzzing targets.
ProgrammaObjecten() {
  local build=$1 prog naam
  mapfile -t bestanden < <(
    find "$build" -name '*.a' -not -path '*/fuzz/*' -not -path '*/bench/*' -not -name '*toets*' -not -name '*test*' | sort
    for prog in "$build"/bin/*; do
      naam=$(basename "$prog")
      case "$naam" in *_test|*_bench|*.*) continue ;; esac
      [ -x "$prog" ] || continue
      find "$build" -path "*/CMakeFiles/$naam.dir/*" -name '*.o' | sort
    done)
  [ ${#bestanden[@]} -gt 0 ] || { echo "no compiled code found in $build" >&2; return 1; }
}

# Aanroepen BUILD SYMBOLEN TOEGESTAAN MELDING: for every object of `bestanden` but those whose
# name matches TOEGESTAAN, prints MELDING, the object and each symbol it uses that matches
# SYMBOLEN; false when it printed any.
Aanroepen() {
  local build=$1 symbolen=$2 toegestaan=$3 melding=$4 f regel lid rest symbool gevonden=0
  for f in "${bestanden[@]}"; do
    while IFS= read -r regel; do
      # "archive:member:  U symbol" or "object:  U symbol"
      lid=${regel%%:*}
      rest=${regel#*:}
      if [[ "$f" == *.a ]]; then lid=${rest%%:*}; fi
      [[ "$lid" =~ $toegestaan ]] && continue
      symbool=$(sed -E 's/^.*U //' <<<"$regel")
      echo "$melding ${f#"$build"/}${lid:+ ($lid)}: $symbool"
      gevonden=1
    done < <(nm -C -u -A "$f" 2>/dev/null | grep -E "$symbolen")
  done
  [ $gevonden -eq 0 ]
}

# Controleer BUILD BRON SYMBOLEN TOEGESTAAN MELDING ADVIES BRONPATROON BRONTOEGESTAAN GOED: the
# check itself. Passes (GOED and the number of objects read) when no object but those allowed
# uses a symbol of SYMBOLEN; else each use, ADVIES, and the lines of the sources that match
# BRONPATROON (not tests, nor the files of BRONTOEGESTAAN) to find them by.
Controleer() {
  local build=$1 bron=$2 symbolen=$3 toegestaan=$4 melding=$5 advies=$6 bronpatroon=$7 brontoegestaan=$8 goed=$9
  ProgrammaObjecten "$build" || return 1
  if ! Aanroepen "$build" "$symbolen" "$toegestaan" "$melding"; then
    echo
    echo "$advies Calls in the sources:"
    grep -rnE --include='*.cpp' --include='*.h' "$bronpatroon" \
      "$bron" --exclude-dir=build --exclude-dir='build-*' --exclude-dir=fuzz --exclude-dir=bench \
      | grep -v '_test\.cpp:' | grep -v '^[^:]*common/toets/' | grep -vE "$brontoegestaan" | sed "s|^$bron/||"
    return 1
  fi
  echo "$goed in ${#bestanden[@]} libraries and program objects"
}
