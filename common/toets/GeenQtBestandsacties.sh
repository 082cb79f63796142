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
source "$(dirname "$0")/Programmacode.sh"
Controleer "${1:?build folder}" "${2:?source folder}" \
  'QFile::(copy|rename|remove|link|moveToTrash)\(|QDir::(mkpath|mkdir|rmdir|rmpath|removeRecursively|remove|rename)\(|std::filesystem::(remove|remove_all|rename|copy|copy_file|create_directory|create_directories)\(' \
  '(^|/)(Bestandsacties|Schijfacties|Mapverwijderen)\.cpp\.o$' \
  "direct file action in" \
  "Use the checked routines of common/Bestandsacties.h instead." \
  'QFile::(copy|rename|remove|link)\(|\.(mkpath|mkdir|rmdir|rmpath|removeRecursively)\(|QDir\(\)\.(remove|rename)\(|(fs|filesystem)::(remove|remove_all|rename|copy|copy_file|create_directory|create_directories)\(' \
  '(Bestandsacties|Schijfacties|Mapverwijderen)\.cpp:' \
  "no direct file actions"
