# Everything goes through CMake presets; this file only strings the steps together.
PRESET ?= mingw
BUILD  := build

.PHONY: all deps configure build example bench test lint format format-check clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

# Builds only what the example needs, then runs it.
example: configure
	@cmake --build --preset $(PRESET) --target example

# Builds only what the benchmark needs, then runs it; it prints figures and fails only when a
# call fails.
bench: configure
	@cmake --build --preset $(PRESET) --target bench

test: build
	@scripts/run-tests.sh

lint: configure
	@scripts/lint.sh

# Builds the text-only code natively with libFuzzer and the sanitizers, and runs each fuzzer for
# FUZZ_SECONDS over its corpus; it fails when an input breaks a property.
FUZZ_SECONDS ?= 20
.PHONY: fuzz
fuzz:
	@scripts/install-deps.sh fuzz
	@cmake -S tests/fuzz --preset fuzz -B $(BUILD)/fuzz >/dev/null
	@cmake --build $(BUILD)/fuzz
	@tests/fuzz/run.sh $(BUILD)/fuzz $(FUZZ_SECONDS)

format:
	@scripts/format.sh fix

format-check:
	@scripts/format.sh check

clean:
	@scripts/wine-env.sh stop 2>/dev/null || true
	rm -rf $(BUILD)
