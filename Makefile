# make run   installs what is missing, builds and starts Talmoro on the demo club
#            (with the terminal database template and a stand-in control software)
#            (make run P=Seatora starts another program of the suite on it;
#             Seatora seats SESSIE, "Demo dinsdag" unless given, e.g. SESSIE="Demo indeling",
#             or a session of a competition round: COMP=Demo_najaar RONDE=2 ZITTING=1;
#             its "Internet afmeldingen" reach demo/site through a local stand-in site,
#             as do those of Absentfetch and Absentor;
#             Zorkan-N runs the controller emulator on a pseudo-terminal;
#             QuadriloNBB4 has the team evening "Demo viertallen" active, VTSESSIE=... another)
# make test  installs what is missing, builds and runs every test, under C.UTF-8 and under
#            nl_NL.UTF-8 (TAALTESTS=... other languages)
# make fuzz  installs clang, builds the fuzzing targets of the file readers in build-fuzz and
#            runs each for FUZZ_S seconds (60), three at a time; stops on the first finding
BUILD   ?= build
JOBS    ?= $(shell nproc)
GEN     := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
DEMODIR := $(BUILD)/demo-club
P       ?= Talmoro
SESSIE  ?= Demo dinsdag
# ZKexporter starts as the main program starts it: "/TLM2 /" and the club folder.
PARGS    = $(if $(filter ZKexporter,$(P)),/TLM2 "/$(abspath $(DEMODIR))")
# Seatora on a session of a competition round instead, e.g. COMP=Demo_najaar RONDE=2 ZITTING=1
COMP    ?=
RONDE   ?= 1
ZITTING ?= 1
# QuadriloNBB4 on the demo's team evening, whose deal files its deal transfer copies
VTSESSIE ?= Demo viertallen
# The stand-in of the club's web site for Seatora's internet absence notices.
SITEPOORT ?= 8765

.PHONY: deps configure build test run bench clean sanitize fuzz

deps:
	@bash scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) -G "$(GEN)"; fi

build: configure
	@start=$$(date +%s); cmake --build $(BUILD) -j $(JOBS) || exit 1; \
	 echo "build time: $$(( $$(date +%s) - start )) s"

# The whole suite under each language of TAALTESTS (a club's computer is Dutch); every run
# goes on after a failure in the one before, and prints its own time. The tests labelled
# "wacht" (they start the programs and mostly wait for them) run beside the others, WACHTJOBS
# at once, so that their waits take no core from the rest; their report follows the others'.
TAALTESTS ?= C.UTF-8 nl_NL.UTF-8
WACHTJOBS ?= $(JOBS)
test: build
	@rc=0; for taal in $(TAALTESTS); do \
	   echo "tests under $$taal"; start=$$(date +%s); \
	   wachtlog=$(BUILD)/Testing/wacht-$$taal.log; mkdir -p $(BUILD)/Testing; \
	   env LANG=$$taal LC_ALL=$$taal QT_QPA_PLATFORM=offscreen \
	     ctest --test-dir $(BUILD) --output-on-failure -j $(WACHTJOBS) -L wacht > $$wachtlog 2>&1 & wacht=$$!; \
	   env LANG=$$taal LC_ALL=$$taal QT_QPA_PLATFORM=offscreen \
	     ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE wacht || rc=1; \
	   wait $$wacht || rc=1; echo "tests labelled wacht under $$taal:"; cat $$wachtlog; \
	   echo "test time ($$taal): $$(( $$(date +%s) - start )) s"; \
	 done; exit $$rc

# Every test once more on a build with AddressSanitizer and UndefinedBehaviorSanitizer, in its
# own build folder (slow; not part of `make test`). Any runtime error fails the test it is in.
SANBUILD ?= build-sanitize
SANFLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g1
sanitize: deps
	@if [ ! -f $(SANBUILD)/CMakeCache.txt ]; then cmake -S . -B $(SANBUILD) -G "$(GEN)" -DCMAKE_BUILD_TYPE=Release \
	  -DTLM_BENCH=OFF -DCMAKE_CXX_FLAGS="$(SANFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"; fi
	@start=$$(date +%s); ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANBUILD) -j $(JOBS) || exit 1; \
	 echo "sanitize build time: $$(( $$(date +%s) - start )) s"; start=$$(date +%s); \
	 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	 QT_QPA_PLATFORM=offscreen ctest --test-dir $(SANBUILD) --output-on-failure -j $(JOBS); rc=$$?; \
	 echo "sanitize test time: $$(( $$(date +%s) - start )) s"; exit $$rc

# Every file reader of the suite under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, one target per format (fuzz/), in its own build folder with
# clang; it builds only the fuzzing targets and what they link. Not part of `make test`; CI
# builds it and runs every target a few seconds (.ci/run). FUZZ_S seconds a target, FUZZ_PAR
# targets at a time.
FUZZBUILD ?= build-fuzz
FUZZ_S    ?= 60
FUZZ_PAR  ?= 3
FUZZ_DOELEN ?=
FUZZFLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
fuzz:
	@bash scripts/install-deps fuzz
	@if [ ! -f $(FUZZBUILD)/CMakeCache.txt ]; then cmake -S . -B $(FUZZBUILD) -G "$(GEN)" -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g1" -DTLM_FUZZ=ON -DTLM_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$(FUZZFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"; fi
	@start=$$(date +%s); cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzz_alle || exit 1; \
	 echo "fuzz build time: $$(( $$(date +%s) - start )) s"
	@bash scripts/fuzz-run $(FUZZBUILD) $(FUZZ_S) $(FUZZ_PAR) $(FUZZ_DOELEN)

# The demo club gets a fresh data folder with its own Documents folder.
run: build
	@rm -rf $(DEMODIR) && mkdir -p $(DEMODIR)/Documenten && cp -r demo/club/. $(DEMODIR)/
	@printf '%s=%s\n' 'HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders\Personal' \
	  "$(abspath $(DEMODIR))/Documenten" > $(DEMODIR)/registry.ini
	@if [ "$(P)" = NBBgaps ]; then printf '%s=%s\n' 'HKEY_CURRENT_USER\Software\VB and VBA Program Settings\NBB-Rekenprogramma\Options\DataRoot' \
	  "$(abspath $(DEMODIR))/NBB-Rekenprogramma" >> $(DEMODIR)/registry.ini; fi
	@if [ "$(P)" = Seatora ]; then $(BUILD)/bin/SchrijfDemoMappen $(DEMODIR) "$(SESSIE)" $(if $(COMP),"$(COMP)" $(RONDE) $(ZITTING)); fi
	@if [ "$(P)" = QuadriloNBB4 ]; then $(BUILD)/bin/SchrijfDemoMappen $(DEMODIR) "$(VTSESSIE)"; fi
	@if [ "$(P)" = Zorkan ]; then printf '%s=%s\n' 'HKEY_CURRENT_USER\Software\Zorkan\MotorBord' simulator >> $(DEMODIR)/registry.ini; fi
	@if [ "$(P)" = Zorkan-N ]; then printf '%s=%s\n' 'HKEY_CURRENT_USER\Software\Talmoro\Zorkan-N\Controller' emulator >> $(DEMODIR)/registry.ini; fi
	@cp $(BUILD)/bin/TLM00.bws demo/BMPro.exe demo/BMProlog.log $(DEMODIR)/ && \
	  printf 'BCSEXE=%s\r\n' "$(abspath $(DEMODIR))/BMPro.exe" >> $(DEMODIR)/TLM.ini
	@if [ "$(P)" = Seatora ] || [ "$(P)" = Absentfetch ] || [ "$(P)" = Absentor ]; then \
	  $(BUILD)/bin/ProefSite demo/site $(SITEPOORT) & site=$$!; \
	  http_proxy=http://127.0.0.1:$(SITEPOORT) TLM_MAP=$(abspath $(DEMODIR)) $(BUILD)/bin/$(P); rc=$$?; \
	  kill $$site; exit $$rc; \
	else TLM_MAP=$(abspath $(DEMODIR)) userprofile=$(abspath $(DEMODIR))/Profiel $(BUILD)/bin/$(P) $(PARGS); fi

bench: build
	@for b in $(BUILD)/bin/*_bench; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
