# The two commands of the README, and a few more for developers.
#   make run   - install what is missing, build pardex (release), start it on the demo catalogue
#   make test  - install what is missing, build, run every test, then again under the sanitizers

SHELL := /bin/bash
JOBS  ?= $(shell nproc)
CTEST_ARGS ?=

.PHONY: run test deps build build-asan test-release test-asan bench demo format screenshot clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)

# run and demo build only the programs they start; build makes everything.
run: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target pardex
	@bash scripts/run-pardex.sh build/release/src/pardex $(ARGS)

demo: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target pardex pardex-services-sim pardex-signed-update
	@bash scripts/run-pardex.sh build/release/src/pardex --demo $(ARGS)

# Both suites run even if the first fails; the target fails if either did.
test: deps
	@status=0; \
	cmake --preset release >/dev/null && cmake --build --preset release -j $(JOBS) \
	  && ctest --preset release $(CTEST_ARGS) || status=1; \
	echo "== the same suite under AddressSanitizer and UndefinedBehaviorSanitizer =="; \
	cmake --preset asan >/dev/null && cmake --build --preset asan -j $(JOBS) \
	  && ctest --preset asan $(CTEST_ARGS) || status=1; \
	exit $$status

test-release: build
	@ctest --preset release $(CTEST_ARGS)

test-asan: build-asan
	@ctest --preset asan $(CTEST_ARGS)

# The start-up, model, search, filter and language benchmarks run on the release catalogue and on a
# 10x one (generated once into build/release/catalogue-10x by the target catalogue_10x) and are
# printed side by side (scripts/bench-scaled.sh); the others run on the release catalogue.
SCALED_BENCHES := catalogueload productmodel search filter language
bench: build
	@cmake --build --preset release --target benchmarks catalogue_10x -j $(JOBS)
	@for b in build/release/bench/bench_*; do [[ -f $$b && -x $$b ]] || continue; \
	  [[ " $(SCALED_BENCHES) " == *" $${b##*/bench_} "* ]] && continue; \
	  echo "== $$b"; run=""; \
	  [[ $$b == *clipboardwindow ]] && command -v xvfb-run >/dev/null && run="xvfb-run -a env QT_QPA_PLATFORM=xcb"; \
	  $$run $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || exit 1; done
	@bash scripts/bench-scaled.sh build/release

screenshot: build
	@bash scripts/screenshot.sh

format:
	@find src tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
