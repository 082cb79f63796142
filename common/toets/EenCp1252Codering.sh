#!/usr/bin/env bash
# EenCp1252Codering.sh BUILD SOURCE
# Passes only when no code of the programs turns a text into bytes past the one encoder of the
# suite's Windows-1252 files (CodeerCp1252, common/Tekst.h): Qt's Latin-1 conversion and its
# encoders make a "?" of a letter they cannot hold without a word, and Latin-1 is not
# Windows-1252 ("€", "–" and the curly quotes would be lost too). Read from the compiled code
# (every library of the build, and the objects of every program). Only the encoder itself may
# make such calls, and the stand-ins of the outside deal generator and the machine's controller
# (platform/), which write no file of the suite; test code may too.
set -uo pipefail
source "$(dirname "$0")/Programmacode.sh"
Controleer "${1:?build folder}" "${2:?source folder}" \
  'QString::toLatin1_helper|QStringEncoder|QStringConverter::encode|QTextStream::setEncoding|QTextCodec' \
  '(^|/)(Tekst|Bigdealx_main|ControllerEmulator)\.cpp\.o$' \
  "text turned into bytes past the encoder in" \
  "Write Windows-1252 files through CodeerCp1252 and the writers of common/Bestanden.h." \
  '\.toLatin1\(\)|QStringEncoder|QTextCodec|setEncoding\(' \
  '(common/Tekst|platform/Bigdealx_main|platform/ControllerEmulator)\.cpp:' \
  "no text turned into bytes past the encoder"
