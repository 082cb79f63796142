# The fuzzing targets: tlm_fuzz(<format> <libraries>), source <format>_fuzz.cpp. The parts of
# the other programs (delen/) are linked as fuzzdeel_<program>.
add_subdirectory(delen)
set(D fuzzdeel_)

# Files of a session and of the main program, with the other programs that read them too.
tlm_fuzz(zitdata ${D}talmoro ${D}seatora ${D}zkexporter ${D}tlmpublish)
tlm_fuzz(spelers ${D}talmoro ${D}seatora ${D}tlmpublish ${D}rosterix)
tlm_fuzz(handctr ${D}talmoro ${D}grandelo)
tlm_fuzz(leden ${D}talmoro ${D}seatora ${D}ranking ${D}rosterix ${D}tlmpublish ${D}primavo ${D}grandelo ${D}webkalo)
tlm_fuzz(groepen ${D}talmoro ${D}rosterix ${D}grandelo)
tlm_fuzz(schemas ${D}talmoro ${D}seatora)
tlm_fuzz(compdata ${D}talmoro ${D}primavo)
tlm_fuzz(perczit ${D}talmoro ${D}primavo)
tlm_fuzz(compbums ${D}talmoro ${D}primavo)
tlm_fuzz(perczitlos ${D}talmoro ${D}tlmpublish ${D}ranking)
tlm_fuzz(rankingini ${D}talmoro ${D}ranking)
tlm_fuzz(spvd ${D}talmoro ${D}gemeen ${D}zkexporter)
tlm_fuzz(stepbridge ${D}talmoro)
foreach(f tlmini rondespelers rondedata promdegr minzit locaties logoinfo gbopm percra logboek ctspecs
          tigroepen zitcorr rankformules)
  tlm_fuzz(${f} ${D}talmoro)
endforeach()

# Files the other programs read.
tlm_fuzz(mappenini ${D}seatora ${D}ranking ${D}rosterix ${D}tlmpublish ${D}primavo ${D}grandelo ${D}quadrilo
         ${D}zkexporter tlm_common)
# The other programs' settings files, one target each, built from instelling_fuzz.cpp: the
# target's name chooses the file and its readers there.
foreach(f seatini ranksini spadmini slemsini vtalgdataini quellorini primsetini tlmpublini zkdini
          afmscriptini inikopini momentini zkuini zkrini tiksetini tlmpliini ontmini svreverseini bigdealini)
  tlm_fuzz_bron(${f} instelling_fuzz.cpp ${D}seatora ${D}ranking ${D}rosterix ${D}tlmpublish ${D}primavo
                ${D}grandelo ${D}quadrilo ${D}zkexporter ${D}absentor ${D}webkalo ${D}zorkan ${D}gemeen ${D}talmoro tlm_common)
  tlm_fuzz_definitie(${f} FUZZ_DOEL="${f}")
endforeach()
tlm_fuzz(rankdim ${D}ranking ${D}seatora tlm_common)
tlm_fuzz(rankzitpa ${D}ranking tlm_common)
tlm_fuzz(nbbxml ${D}ranking ${D}quadrilo tlm_common)
tlm_fuzz(zod28 ${D}ranking tlm_common)
tlm_fuzz(ledenxml ${D}rosterix tlm_common)
tlm_fuzz(ledencsv ${D}rosterix tlm_common)
tlm_fuzz(gidscsv ${D}quadrilo tlm_common)
tlm_fuzz(parenbestand ${D}rosterix ${D}webkalo tlm_common)
tlm_fuzz(afmeldlijst ${D}gemeen ${D}seatora ${D}absentor tlm_common)
tlm_fuzz(meldingen ${D}gemeen tlm_common)
tlm_fuzz(concept ${D}seatora tlm_common)
tlm_fuzz(plintoexport ${D}seatora tlm_common)
foreach(f pbn bri dge dup csv dlm playbridge)
  tlm_fuzz(${f} ${D}zkexporter ${D}zorkan tlm_common)
endforeach()
tlm_fuzz(excelcsv ${D}zkexporter tlm_common)
foreach(f zkd rusttafel kruisor testlog)
  tlm_fuzz(${f} ${D}gemeen tlm_common)
endforeach()
tlm_fuzz(publafb ${D}tlmpublish tlm_common)
tlm_fuzz(bws ${D}talmoro)
# Terminal databases built from the input (a text of tables and rows, as MaakSqliteBestand
# reads it), so the fuzzer reaches the readers of their rows instead of the database engine.
tlm_fuzz(teambws ${D}grandelo ${D}quadrilo tlm_common)
tlm_fuzz(vestrelzitting ${D}vestrel tlm_common)
