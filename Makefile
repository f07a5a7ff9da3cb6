# Set-up, build and test in one place; see README.md.
.PHONY: all deps build test bench run screenshots fuzz dist clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@scripts/build.sh native win32 win64

test: deps
	@scripts/test.sh

# Core benchmarks, then the editor's timings under Wine (bench/ui)
bench: deps
	@scripts/bench.sh

run: deps
	@scripts/run.sh

# Pictures of each tab at the start size and at 1.5 times, in build/screenshots/
screenshots: deps
	@scripts/screenshots.sh

# dist/Mirvo12-Friendlies-Editor-<version>-win32.zip and -win64.zip
dist: deps
	@scripts/dist.sh

# make fuzz FUZZ_SECONDS=600
fuzz: deps
	@scripts/fuzz.sh

clean:
	rm -rf build
