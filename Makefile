# The two commands of the README: play the game, or run every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test deps build-release build-ci bench clean

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build-release
	./build/release/app/dunecrawl $(ARGS)

build-ci: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)

test: build-ci
	ctest --preset ci -j $(JOBS)

bench: build-release
	cmake --build --preset release --target dunecrawl_bench dunecrawl_battle_bench -j $(JOBS)

clean:
	rm -rf build
