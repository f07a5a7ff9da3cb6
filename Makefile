# Set-up, build and test in one place; see README.md.
.PHONY: all deps build test run fuzz clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	@scripts/build.sh native win32 win64

test: deps
	@scripts/test.sh

run: deps
	@scripts/run.sh

# make fuzz FUZZ_SECONDS=600
fuzz: deps
	@scripts/fuzz.sh

clean:
	rm -rf build
