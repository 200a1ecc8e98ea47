#!/bin/sh
# Installs what is missing, builds Vantify and runs the whole test suite through CTest: the
# Release build, the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, and
# the threading tests built with ThreadSanitizer.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Qt's platform plugins keep allocations until exit, so leak reports are switched off; every
# other report of either sanitizer fails the run.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTIFY_SANITIZE=address
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The tests of the worker threads (the fill, the history's writer), built with ThreadSanitizer.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTIFY_SANITIZE=thread
cmake --build build-tsan -j"$jobs" --target test_fill_window test_undofiles test_fill_threads \
    test_engine_structure test_toolobject
ctest --test-dir build-tsan --output-on-failure -L threads
