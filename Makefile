# The two commands a player or developer needs: `make play` and `make test`.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)
# WERROR=ON turns warnings into errors (CI builds with it).
WERROR ?= OFF
# UNITY=ON compiles each target's sources in batches: faster from scratch, slower after a
# one-file change (CI builds with it).
UNITY ?= OFF

.PHONY: play test deps build bench asan golden fuzz fuzz-build soak clean format icons models \
        web web-deps web-serve test-web

play: build
	./tools/play.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The clang-16 presets (fuzz, asan-fuzz) need clang and its fuzzer runtime installed first.
deps:
	./tools/install-deps.sh $(if $(filter fuzz asan-fuzz,$(PRESET)),--fuzz)

build: deps
	cmake --preset $(PRESET) -DFURROW_WERROR=$(WERROR) -DFURROW_UNITY=$(UNITY) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

bench: build
	$(BUILD)/bench/core/furrow_bench_core
	$(BUILD)/bench/physics/furrow_bench_physics
	$(BUILD)/bench/game/furrow_bench_yard
	$(BUILD)/bench/render/furrow_bench_render
	taskset -c 0 $(BUILD)/bench/rigs/furrow_bench_rigs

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
# build/fuzz/crashes/. Installs clang-16 and its fuzzer runtime if missing. FUZZ_PRESET=asan-fuzz
# takes the targets from the tree that also runs the sanitizer suite (CI builds it anyway).
FUZZ_SECONDS ?= 60
FUZZ_PRESET ?= fuzz
FUZZ_TARGETS := scene_loader input_script promo_reply icon_decoder
fuzz: fuzz-build
	./tools/fuzz.sh build/$(FUZZ_PRESET) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-build:
	./tools/install-deps.sh --fuzz
	cmake --preset $(FUZZ_PRESET) > /dev/null
	cmake --build build/$(FUZZ_PRESET) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))

# Every scene for SOAK_SECONDS of game time under random input: finite, above ground, flat
# memory, and two seeded runs alike.
SOAK_SECONDS ?= 600
soak: build
	$(BUILD)/tools/soak/furrow-soak --seconds $(SOAK_SECONDS)

# Rewrites the stored yard-drive dump after a deliberate change of the game's behaviour.
golden: build
	cmake --build $(BUILD) --target rewrite-golden

# The browser build (WebAssembly + WebGL 2) in build/web. The libraries it links are compiled
# from Debian's sources once into WEB_DEPS, outside the clone, so that every clone and CI run on
# this machine reuses them.
WEB_DEPS ?= $(HOME)/.cache/furrow-web
export NODE_PATH ?= /usr/share/nodejs
# ccache, where installed, keeps a CI machine's rebuilds of the wasm objects short.
WEB_LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

web-deps:
	./tools/install-deps.sh --web
	./tools/web/build-deps.sh $(WEB_DEPS)

web: web-deps
	cmake --preset web -DFURROW_WEB_DEPS=$(WEB_DEPS)/prefix -DFURROW_UNITY=$(UNITY) $(WEB_LAUNCHER) \
	  > /dev/null
	cmake --build build/web -j $(JOBS)

# Serves build/web on 127.0.0.1 (WEB_PORT, default 8000) beside the local promotion server.
web-serve: web build
	./tools/web/serve.sh $(BUILD) $(WEB_PORT)

# Plays the browser build in headless Chromium: home screen, level 1 to its finish, a reload.
test-web: web build
	./tools/web/test.sh $(BUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
