# Entry points; everything else is CMake.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# WERROR=ON makes every warning stop the build, as CI does.
WERROR ?= OFF

.PHONY: deps configure build run test test-elsewhere test-tmpdirs gallery setup deb deb-check bench sanitize fuzz clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DTZ_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/talvane-zuvazeza

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tests again where the clock and the texts are not the build machine's: a time zone
# half an hour off whole hours and a German locale.
test-elsewhere: build
	@cd $(BUILD) && TZ=Asia/Kolkata LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen \
	  ctest -L "logic|scenario|window" --output-on-failure -j $(JOBS)

# The tests again with temporary folders whose names are awkward: letters the tests look
# for at the end, blanks, letters outside Latin-1, and over 200 characters of depth.
test-tmpdirs: build
	@scripts/test-tmpdirs $(BUILD) $(JOBS)

gallery: build
	@$(BUILD)/tz-gallery $(BUILD)/gallery
	@QT_SCALE_FACTOR=2 $(BUILD)/tz-gallery $(BUILD)/gallery/hidpi

# The suite's own setup program, with the main program and the uninstaller inside.
setup: configure
	@cmake --build $(BUILD) -j $(JOBS) --target setup-package

# The suite as a Debian package (build/deb/*.deb), from the built tree; deb-check checks it
# as CI does (lintian, desktop-file-validate, appstreamcli, the unpacked programs).
deb: configure
	@cmake --build $(BUILD) -j $(JOBS) --target deb

deb-check: deb
	@packaging/check-deb $(BUILD)/deb/*.deb

bench: build
	@cmake --build $(BUILD) --target run-benchmarks

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTZ_SANITIZE=ON -DTZ_WERROR=$(WERROR) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# libFuzzer targets (clang); FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 60
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTZ_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@scripts/run-fuzzers build-fuzz $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD) build-asan build-fuzz
