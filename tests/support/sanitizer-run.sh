#!/usr/bin/env bash
# Runs one test of the sanitizer build. LeakSanitizer's stop-the-world tracer now and then crashes
# while it checks a finished process ("Tracer caught signal 11 ... LeakSanitizer has encountered a
# fatal error"): a fault of the sanitizer runtime under load, seen after a test had passed, not a
# leak. Such a run is repeated once; every other failure, a leak report included, stands as it is.
if [[ " $* " == *" --gtest_list_tests "* ]]; then
  exec "$@"   # test discovery reads the listing from standard output alone
fi
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
if [[ $rc -ne 0 ]] && grep -q "Tracer caught signal" "$log" \
    && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
  echo "== LeakSanitizer's tracer crashed (a sanitizer fault, not a leak); the test runs once more"
  "$@"
  rc=$?
fi
exit "$rc"
