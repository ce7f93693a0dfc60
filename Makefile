# The two commands a player or developer needs: `make play` and `make test`.
PRESET ?= release
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: play test deps build bench asan clean format icons models

play: build
	./tools/play.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	./tools/install-deps.sh

build: deps
	cmake --preset $(PRESET) > /dev/null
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

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
