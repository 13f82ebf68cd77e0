#!/bin/sh
# How the built binaries are linked: the data and driver tests without a Qt GUI library, and one
# copy of the screen framework in the process (neither the host nor the plug-in defines its code).
# Usage: linkage.sh BIN_DIR LIB_DIR
set -eu
bin=$1 lib=$2
status=0

for t in data_tests drivers_tests; do
  if ldd "$bin/$t" | grep -E 'libQt6(Gui|Widgets|PrintSupport)'; then
    echo "FAIL: $t links a Qt GUI library"; status=1
  fi
done

# The framework's own functions (strong text symbols), then any binary that defines one again.
framework=$(mktemp) && trap 'rm -f "$framework"' EXIT
nm -D --defined-only "$lib/libvorne_framework.so" | awk '$2 == "T" { print $3 }' | sort -u > "$framework"
[ -s "$framework" ] || { echo "FAIL: libvorne_framework.so exports nothing"; exit 1; }
for b in "$bin/vorne-host" "$lib/libvorneplugin.so"; do
  readelf -d "$b" | grep -q 'NEEDED.*libvorne_framework.so' || { echo "FAIL: $b does not use libvorne_framework.so"; status=1; }
  copies=$(nm --defined-only "$b" | awk '$2 == "T" || $2 == "t" { print $3 }' | sort -u | comm -12 - "$framework" | wc -l)
  if [ "$copies" -ne 0 ]; then
    echo "FAIL: $b holds its own copy of $copies framework functions"; status=1
  fi
done
[ $status -eq 0 ] && echo "linkage as designed"
exit $status
