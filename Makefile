# `make run` plays the game and `make test` checks it. Both install what is missing first.

BIN := build/release/bin
SOURCES = $(shell find src tools tests bench -name '*.h' -o -name '*.cpp')

.PHONY: run build test bench check format packages clean

run: build
	$(BIN)/sweetspot $(ARGS)

build: packages
	cmake --preset release
	cmake --build --preset release

test: build check
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $$(nproc)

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

clean:
	rm -rf build
