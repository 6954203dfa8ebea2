# Two set-up commands: `make run` and `make test`. Both install what is missing first.
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
BUILD_TYPE ?= Debug
else
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
endif
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# ccache, when the machine has it, makes rebuilds and builds of other checkouts cheap;
# paths are taken relative to this folder so that checkouts share one cache. A build with
# debug information would otherwise hash its own folder into every entry (so another
# checkout never hits): the debug paths are mapped to this folder instead.
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
export CCACHE_BASEDIR := $(CURDIR)
LAUNCHER := -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_CXX_FLAGS=-fdebug-prefix-map=$(CURDIR)=.
# The precompiled Qt and GoogleTest headers are cached only with these (ccache's manual).
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
endif

# The Debian 12 packages each command needs. `make run` installs only what building and
# running the game takes; the others add theirs.
PACKAGES = cmake make g++ pkg-config ccache \
           qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins libgl-dev \
           qt6-charts-dev libqt6charts6 libqt6opengl6-dev zlib1g-dev \
           fonts-liberation fonts-liberation2 fonts-dejavu-core

# What `make package` adds: the tools cpack's Debian generator runs, and lintian, which checks
# the packages it makes.
PACKAGE_PACKAGES = dpkg-dev file lintian

# What `make test` adds: GoogleTest, the validators and lintian the install tests run (they
# build the package too), and chromium, which prints the teacher's report to PDF.
TEST_PACKAGES = libgtest-dev libgmock-dev desktop-file-utils appstream lintian chromium poppler-utils \
                $(PACKAGE_PACKAGES)

# What `make bench` adds to the tests': Google Benchmark, and an X server, so that start-up
# and the summary are timed on a real display, as a player sees them, and the soak's rounds
# play in real windows. The check of the real program from outside
# (bench/real_window_soak.sh) types with xdotool and needs a window manager (openbox) to tell
# which window is active.
BENCH_PACKAGES = libbenchmark-dev xvfb xdotool openbox

# What `make fuzz` adds: clang with libFuzzer and the sanitizers' run-time.
FUZZ_PACKAGES = clang libclang-rt-14-dev

# Installs those of the packages given that are missing.
define install_missing
	@missing=""; \
	for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y --no-install-recommends $$missing </dev/null; \
	fi
endef

# Where `make install` puts the game; `make install PREFIX=~/.local` for one user.
PREFIX ?= /usr/local

.PHONY: all deps test-deps bench-deps package-deps fuzz-deps configure build game run test \
        bench install package fuzz clean

all: build

deps:
	$(call install_missing,$(PACKAGES))

test-deps: deps
	$(call install_missing,$(TEST_PACKAGES))

bench-deps: test-deps
	$(call install_missing,$(BENCH_PACKAGES))

package-deps: deps
	$(call install_missing,$(PACKAGE_PACKAGES))

fuzz-deps: deps
	$(call install_missing,$(FUZZ_PACKAGES))

# The tests and benchmarks are configured when GoogleTest and Google Benchmark are installed.
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DGAVELMOOR_SANITIZE=$(SANITIZE) $(LAUNCHER)

# Everything configured: the game, its tools and (when configured) the tests.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone: the program, its modules and the run folder (with the asset generator that
# paints its pictures), no test, benchmark or other tool.
game: configure
	cmake --build $(BUILD) -j $(JOBS) --target gavelmoor_game

run: game
	cd $(BUILD)/run && ./gavelmoor

# Installs the tests' packages before configuring, so that the tests are configured.
test: test-deps
	$(MAKE) build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: bench-deps
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target gavelmoor_game gavelmoor_benches
	cd $(BUILD)/run && for b in ../bench/gavelmoor-bench-*; do [ -x "$$b" ] && "$$b"; done; true
	cd $(BUILD)/run && ../bench/gavelmoor-bench-soak --rounds=200; true

# Both build only what is installed, not the tests.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target gavelmoor_installed
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian packages gavelmoor_<version>_<arch>.deb (programs and modules) and
# gavelmoor-data_<version>_all.deb (content), in $(BUILD)/package/, then linted as the
# install tests lint them.
package: package-deps
	$(MAKE) configure
	cmake --build $(BUILD) -j $(JOBS) --target gavelmoor_installed
	cd $(BUILD) && cpack --config CPackConfig.cmake
	lintian --pedantic -I -E --fail-on error,warning --tag-display-limit 0 \
	    $(BUILD)/package/gavelmoor_*.deb $(BUILD)/package/gavelmoor-data_*_all.deb

# Fuzzing: a clang build of only the readers with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then each target for FUZZ_SECONDS on its seeds and dictionary.
# New inputs go to build-fuzz/corpus; a crash stops with the input saved beside them.
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
FUZZ_TARGETS ?= rtf content essay history_line history_scan history_long report presidents

fuzz: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DGAVELMOOR_FUZZ=ON -DGAVELMOOR_TESTS=OFF $(LAUNCHER)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  log=$(FUZZ_BUILD)/fuzz_$$t.log; \
	  if ! $(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	      -rss_limit_mb=2048 -print_final_stats=1 -dict=tests/fuzz/dict/$$t.dict \
	      -artifact_prefix=$(FUZZ_BUILD)/crash-$$t- \
	      $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t >$$log 2>&1; then \
	    tail -n 40 $$log; echo "fuzz_$$t FAILED (input saved as $(FUZZ_BUILD)/crash-$$t-*)"; exit 1; \
	  fi; \
	  echo "fuzz_$$t: $$(grep -E '^#[0-9]+' $$log | tail -n 1)"; \
	  grep -E 'stat::number_of_executed_units' $$log; \
	done

clean:
	rm -rf build build-asan build-fuzz
