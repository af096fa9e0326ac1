# The two entry points: `make test` and `make demo`. Both install what is missing first.
JOBS ?= $(shell nproc)
GEN := -G Ninja
# Each phase's wall-clock and CPU time go to build/phase-times; `make test` prints them at the end.
TIMED := bash $(CURDIR)/scripts/timed

.PHONY: all deps phases-start build release-programs asan-build test test-release test-asan test-steady fuzz fuzz-long format-check bench demo demo-ui screenshots format clean package uninstall

all: build

deps:
	@$(TIMED) deps bash scripts/install-deps

# Whether build folder $(1) was configured with cache entry $(2); a folder from before an entry
# was added is set up anew.
configured-with = $(shell grep -s '^$(2)' build/$(1)/CMakeCache.txt)

# The release build has the package's hardening flags, so that the tests run what users get and
# the package's objects come from the compiler cache.
build/release/build.ninja: $(if $(call configured-with,release,CORVALITH_HARDENING:BOOL=ON),,FORCE) | deps
	$(TIMED) "configure release" cmake -S . -B build/release $(GEN) -DCMAKE_BUILD_TYPE=Release \
	    -DCORVALITH_HARDENING=ON

# One clang build serves the sanitizer tests and the fuzz targets: its libraries carry the
# sanitizers and the fuzzers' coverage hooks, so that nothing is compiled a third time. A
# build/asan of GCC from before is set up anew, since CMake keeps a folder's first compiler.
build/asan/build.ninja: $(if $(call configured-with,asan,CORVALITH_FUZZ:BOOL=ON),,FORCE) | deps
	rm -rf build/asan/CMakeCache.txt build/asan/CMakeFiles
	CC=clang CXX=clang++ $(TIMED) "configure asan" cmake -S . -B build/asan $(GEN) \
	    -DCMAKE_BUILD_TYPE=Debug -DCORVALITH_SANITIZE=ON -DCORVALITH_FUZZ=ON -DCORVALITH_BENCH=OFF

.PHONY: FORCE
FORCE:

build: build/release/build.ninja
	$(TIMED) "build release" cmake --build build/release -j $(JOBS)

# ctest hands each test that keeps a core busy one of the cores (cores.json, RESOURCE_GROUPS
# cores:1); GUI batches, which mostly wait for their X server's frames, take only a place of -j,
# of which there are TEST_PLACES per core. Each wait of a GUI test is for its condition, so two
# batches a core only take longer; under the sanitizers one a core left a 2-core machine idle a
# quarter of its time.
TEST_PLACES ?= 2
ASAN_TEST_PLACES ?= 2
CTEST = ctest --output-on-failure -j $$(($(JOBS) * $(1))) \
    --resource-spec-file $(CURDIR)/build/cores.json -O ctest.log
RELEASE_TESTS = CORVALITH_UNIT_TESTS=OFF $(1) $(call CTEST,$(TEST_PLACES)) -LE unit_programs
ASAN_TESTS = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(1) \
    $(call CTEST,$(ASAN_TEST_PLACES))

.PHONY: build/cores.json
build/cores.json:
	@mkdir -p build
	@printf '{"version": {"major": 1, "minor": 0}, "local": [{"cores": [{"id": "0", "slots": %d}]}]}\n' \
	    $(JOBS) >$@

# Each test phase runs as on the machine of a user of the driver, whose home and the machine's
# folders are read-only to it, with a /tmp of its own (scripts/as-a-user); every test process has
# its own folder there (scripts/test-home).
AS_A_USER = bash $(CURDIR)/scripts/as-a-user $(CURDIR)/build/user-home/$(1)

# What the release tests run: the programs and the package.
release-programs: build/release/build.ninja build/cores.json
	$(TIMED) "build release" cmake --build build/release -j $(JOBS) --target corvalith_programs
	$(MAKE) --no-print-directory package-deb

asan-build: build/asan/build.ninja build/cores.json
	$(TIMED) "build asan" cmake --build build/asan -j $(JOBS)

# The release build's tests are the end-to-end ones, on the optimised programs; the unit tests run
# in test-asan, under the sanitizers. `make build` still compiles the unit tests with GCC.
test-release: release-programs
	cd build/release && $(call RELEASE_TESTS,$(call AS_A_USER,release) $(TIMED) "test release")
	bash scripts/check-skips build/release/ctest.log

test-asan: asan-build
	cd build/asan && $(call ASAN_TESTS,$(call AS_A_USER,asan) $(TIMED) "test asan")
	bash scripts/check-skips build/asan/ctest.log

# A test that passes once may still race: the sanitizer build's GUI entries twice each while half
# the cores are kept busy, then the whole suite of both builds STEADY_RUNS times; the first
# failure stops it.
STEADY_RUNS ?= 5
test-steady: release-programs asan-build
	cd build/asan && $(call ASAN_TESTS,bash $(CURDIR)/scripts/cpu-burner $$(($$(nproc) / 2))) \
	    -L gui --repeat until-fail:2
	for run in $$(seq $(STEADY_RUNS)); do \
	    echo "make test-steady: run $$run of $(STEADY_RUNS)"; \
	    (cd build/release && $(call RELEASE_TESTS)) && (cd build/asan && $(call ASAN_TESTS)) || exit 1; \
	done

# Alone, `make fuzz` builds the fuzz targets and what they link, nothing else; after test-asan
# there is nothing left to build.
fuzz: build/asan/build.ninja
	$(TIMED) "build fuzz" cmake --build build/asan -j $(JOBS) --target fuzzers
	FUZZ_JOBS=$(JOBS) $(call AS_A_USER,fuzz) $(TIMED) fuzz bash scripts/run-fuzzers build/asan

# Each target for longer; what reaches new code is kept in fuzz/corpus/ to be committed.
fuzz-long: build/asan/build.ninja
	cmake --build build/asan -j $(JOBS) --target fuzzers
	FUZZ_SECONDS=$${FUZZ_SECONDS:-300} FUZZ_KEEP=1 FUZZ_JOBS=$(JOBS) bash scripts/run-fuzzers build/asan

format-check:
	git ls-files '*.cpp' '*.h' | $(TIMED) format-check xargs -P $(JOBS) -n 100 clang-format --dry-run -Werror

phases-start:
	@mkdir -p build && rm -f build/phase-times && date +%s >build/phase-start

test: phases-start format-check test-release test-asan fuzz
	@echo "make test: wall-clock and CPU time (user + system) per phase"
	@cat build/phase-times
	@printf '%-18s %6d s wall %8.1f s CPU\n' total $$(($$(date +%s) - $$(cat build/phase-start))) \
	    $$(awk '{ for (i = 3; i <= NF; i++) if ($$i == "CPU") cpu += $$(i - 2) } END { print cpu + 0 }' build/phase-times)

# Through the build's launcher and test-environment, as ctest runs them: on nothing of the machine's.
# The settings window's instruction counts come from callgrind, here only: `make test` runs its
# scripts without it.
bench: build
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && build/release/test-home \
	    --environment build/release/test-environment "$$b" --benchmark_min_time=0.05; done
	bash bench/compare_filter.sh build/release
	bash bench/window_first_frame.sh build/release
	bash bench/window_panel_displays.sh build/release

# The demos build only the programs they run.
demo: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target demo_programs
	bash scripts/demo build/release

# The settings window on a fake printer of a private cupsd; with no display (or CI=true) it
# closes itself after the first job. Run by a user, her own cupsd refuses a job with secrets:
# the demo says so first and, for such a job, ends as not checked (exit 77), which make passes.
demo-ui: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target demo_ui_programs
	bash scripts/demo-ui build/release || [ $$? = 77 ]

# PNGs of the windows the GUI tests show, written into build/screenshots/ for review.
screenshots: build
	rm -rf build/screenshots
	cd build/release && CORVALITH_SCREENSHOT_DIR=$(CURDIR)/build/screenshots \
	    ctest -L gui -j $(JOBS) --output-on-failure
	@ls build/screenshots

# The Debian package, from a build for /usr and /etc with Debian's hardening flags, without tests
# or benchmarks, and its check (in `make test` by the release build's ctest).
build/package/build.ninja: $(if $(call configured-with,package,CORVALITH_HARDENING:BOOL=ON),,FORCE) | deps
	$(TIMED) "configure package" cmake -S . -B build/package $(GEN) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_SYSCONFDIR=/etc -DCORVALITH_TESTS=OFF \
	    -DCORVALITH_BENCH=OFF -DCORVALITH_HARDENING=ON

.PHONY: package-deb
package-deb: build/package/build.ninja
	$(TIMED) "build package" cmake --build build/package -j $(JOBS)
	cd build/package && rm -f corvalith_*.deb && $(TIMED) "cpack package" cpack -G DEB

# Run by a user, the check says first what needs root (the maintainer scripts) and skips it
# (exit 77): the package is made and the rest of it checked, so `make package` succeeds.
package: package-deb
	bash scripts/test-home bash tests/package_test.sh . build/package || [ $$? = 77 ]

# Takes away what `cmake --install build/release` installed, by its manifest.
uninstall:
	bash scripts/uninstall build/release/install_manifest.txt

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
