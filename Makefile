# The two commands a player or developer needs: `make play` and `make test`.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)
# WERROR=ON turns warnings into errors (CI builds with it).
WERROR ?= OFF

.PHONY: play test deps build bench asan golden fuzz fuzz-build soak clean format icons models

play: build
	./tools/play.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	./tools/install-deps.sh

build: deps
	cmake --preset $(PRESET) -DFURROW_WERROR=$(WERROR) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

bench: build
	$(BUILD)/bench/core/furrow_bench_core
	$(BUILD)/bench/physics/furrow_bench_physics
	$(BUILD)/bench/game/furrow_bench_yard
	$(BUILD)/bench/render/furrow_bench_render

# Redraws the interface icons into assets/textures/ui (commit the result).
icons: build
	$(BUILD)/tools/make-icons/make-icons assets/textures/ui

# The generated models and the farm's ground: rebuilds them from tools/make-models (commit the
# result).
models: build
	$(BUILD)/tools/make-models/make-models assets

asan:
	$(MAKE) test PRESET=asan

# libFuzzer targets built by clang-16 with ASan and UBSan, each run for FUZZ_SECONDS over its seed
# corpus (fuzz/corpus/<target>); new finds go to build/fuzz/corpus/<target>, crashes to
# build/fuzz/crashes/. Installs clang-16 and its fuzzer runtime if missing.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := scene_loader input_script promo_reply icon_decoder
fuzz: fuzz-build
	./tools/fuzz.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-build:
	./tools/install-deps.sh --fuzz
	cmake --preset fuzz > /dev/null
	cmake --build build/fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))

# Every scene for SOAK_SECONDS of game time under random input: finite, above ground, flat
# memory, and two seeded runs alike.
SOAK_SECONDS ?= 600
soak: build
	$(BUILD)/tools/soak/furrow-soak --seconds $(SOAK_SECONDS)

# Rewrites the stored yard-drive dump after a deliberate change of the game's behaviour.
golden: build
	cmake --build $(BUILD) --target rewrite-golden

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
