# `make run` plays the game and `make test` checks it. Both install what is missing first.

BIN := build/release/bin
SOURCES = $(shell find src tools tests bench fuzz -name '*.h' -o -name '*.cpp')

.PHONY: run build test test-threads fuzz shots bench check format packages clean

run: build
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY)$(findstring --headless,$(ARGS)),)
	@tools/scripts/play_offscreen.sh $(ARGS)
else
	$(BIN)/sweetspot $(ARGS)
endif

build: build/release/build.ninja
	cmake --build --preset release

test: build check build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $$(nproc)
	mkdir -p build/smoke
	$(BIN)/sweetspot --headless --frames 300 --data-dir build/smoke --screenshot build/smoke/lobby.png
	$(BIN)/playtest campaign
	$(BIN)/playtest kills --times 20
	build/sanitize/bin/playtest monkey --frames 30000 --package build/release/package

test-threads: build/threads/build.ninja
	cmake --build --preset threads --target thread_tests
	ctest --preset threads --label-regex '^threads$$' --parallel $$(nproc)

fuzz: packages
	@tools/scripts/install_packages.sh clang-16 libclang-rt-16-dev
	cmake --preset fuzz
	cmake --build --preset fuzz
	tools/scripts/fuzz.sh $(or $(FUZZ_SECONDS),180)

shots: build
	rm -rf build/shots && mkdir build/shots
	$(BIN)/playtest shots build/shots $(ARGS)

bench: build
	cmake --build --preset release --target bench
	$(BIN)/bench $(ARGS)

check: packages
	@clang-format --dry-run --Werror $(SOURCES)
	@tools/scripts/check_includes.sh

format: packages
	@clang-format -i $(SOURCES)

packages:
	@tools/scripts/install_packages.sh

# A build folder is configured when it is new or the presets have changed. After that its build
# runs CMake again by itself when a CMakeLists.txt changes. CMake leaves an unchanged build.ninja
# as it was, hence the touch.
build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
	@touch $@

clean:
	rm -rf build
