#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the build's Windows zip with CPack into a folder of its own, unpacks
# it and checks what a Windows user gets: the license, the readme and the
# third-party notices at the top; the two programs and ormic.dll in bin/;
# the control's headers in include/ormic/, its import library and .def in
# lib/ and its example in examples/win32-dialog/; nothing else. The texts
# with CR LF line ends, the license the project's own; a notice for each
# run-time library the binaries show they hold; the binaries stripped, and
# importing system DLLs alone (ormic.exe: ormic.dll too). Then the example
# is built from the unpacked zip alone, as a user builds it (its include/ and
# lib/, the build's mingw-w64 tool chain), and the unpacked ormic-eval.exe,
# run under Wine from bin/, evaluates expressions from its arguments and from
# standard input.
#
#   package_check.sh CPACK BUILD_DIR WINE_RUN OBJDUMP SOURCE_DIR PACKAGE_NAME
set -euo pipefail
cpack=$1 build=$2 wine_run=$3 objdump=$4 source=$5 name=$6

fail() {
  echo "package_check: $*" >&2
  exit 1
}

work="$build/package-check"
rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" --config "$build/CPackConfig.cmake" -G ZIP -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
zip="$work/$name.zip"
[ -f "$zip" ] || fail "cpack made no $name.zip: $(ls "$work")"

# The file list, directories left out.
expected=$(printf "$name/%s\n" LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt bin/ormic-eval.exe bin/ormic.dll \
  bin/ormic.exe examples/win32-dialog/CMakeLists.txt examples/win32-dialog/dialog.rc examples/win32-dialog/main.c \
  examples/win32-dialog/resource.h examples/win32-dialog/win32-dialog.manifest include/ormic/eval_export.h \
  include/ormic/evaluate.h include/ormic/ormic_win32.h include/ormic/version.h lib/libormic.dll.a lib/ormic.def |
  LC_ALL=C sort)
listed=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
if [ "$listed" != "$expected" ]; then
  printf 'package_check: %s holds\n%s\ninstead of\n%s\n' "$name.zip" "$listed" "$expected" >&2
  exit 1
fi
unzip -q "$zip" -d "$work/unpacked"
dir="$work/unpacked/$name"

for text in LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt; do
  [ -s "$dir/$text" ] || fail "$text is empty"
  bare=$(grep -c -v $'\r$' "$dir/$text" || true)
  [ "$bare" = 0 ] || fail "$text has $bare lines without CR LF"
done
tr -d '\r' <"$dir/LICENSE.txt" | cmp -s - "$source/LICENSE" || fail "LICENSE.txt is not the project's LICENSE"

system_dlls='^(kernel32|user32|gdi32|gdiplus|comctl32|shell32|msvcrt|advapi32|ole32|oleaut32|version)\.dll$'
for exe in bin/ormic.exe bin/ormic-eval.exe bin/ormic.dll; do
  # (grep reads a finished listing: an early match must not cut off objdump
  # and turn the pipeline's status into a pass)
  if grep -q '\.debug_' <<<"$("$objdump" -h "$dir/$exe")"; then
    fail "$exe in the zip still has its debugging information"
  fi
  # No run-time DLL to ship beside them: system DLLs, and ormic.dll.
  while read -r dll; do
    lower=$(echo "$dll" | tr 'A-Z' 'a-z')
    [[ "$lower" =~ $system_dlls ]] || [ "$lower" = ormic.dll ] || fail "$exe imports $dll"
  done < <("$objdump" -p "$dir/$exe" | sed -n 's/^\tDLL Name: //p')
done
grep -qi 'DLL Name: ormic.dll' <<<"$("$objdump" -p "$dir/bin/ormic.exe")" || fail "ormic.exe does not use ormic.dll"

# The run-time libraries a stripped program still shows (the source paths
# of their assertions), each with the heading its notice has. A part found
# in a program without its notice fails; so does a table that recognises
# nothing, which would mean the programs no longer show these paths.
recognised=0
strings -a "$dir/bin/ormic.dll" >"$work/ormic.strings"
strings -a "$dir/bin/ormic-eval.exe" >"$work/ormic-eval.strings"
while IFS='|' read -r marker heading; do
  for exe in ormic.dll ormic-eval.exe; do
    if grep -qF "$marker" "$work/${exe%.*}.strings"; then
      recognised=$((recognised + 1))
      grep -qF "$heading" "$dir/THIRD-PARTY-NOTICES.txt" ||
        fail "$exe holds $marker, but THIRD-PARTY-NOTICES.txt has no \"$heading\""
    fi
  done
done <<'PARTS'
mingw-w64-libraries/winpthreads/|1. winpthreads
libstdc++-v3/src/c++17/ryu/|Ryu (writing numbers in the GNU C++ library
libstdc++-v3/src/c++17/fast_float/|4. fast_float
mingw-w64-crt/gdtoa/|3. gdtoa
PARTS
[ "$recognised" -gt 0 ] || fail "no run-time library recognised in the programs"
grep -qF 'Copyright (c) 2011-2016 mingw-w64 project' "$dir/THIRD-PARTY-NOTICES.txt" ||
  fail "THIRD-PARTY-NOTICES.txt lacks the winpthreads copyright"

# The example, built from the zip's own files with the build's tool chain.
toolchain=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$toolchain" ] || fail "no tool chain file in $build/CMakeCache.txt"
example="$work/example-build"
if ! { cmake -S "$dir/examples/win32-dialog" -B "$example" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" &&
  cmake --build "$example"; } >"$work/example.log" 2>&1; then
  cat "$work/example.log" >&2
  fail "the zip's example does not build from the zip"
fi
[ -f "$example/win32-dialog.exe" ] && [ -f "$example/ormic.dll" ] || fail "the example build made no program beside ormic.dll"
imports=$("$objdump" -p "$example/win32-dialog.exe" | sed -n '/DLL Name: ormic.dll/,/^$/p')
for function in OrmicInit ormic_format; do
  grep -q "[0-9] *$function\$" <<<"$imports" || fail "the example does not import $function from ormic.dll by its plain name"
done

# The unpacked program, run from its own folder.
cd "$dir/bin"
status=0
out=$("$wine_run" ./ormic-eval.exe "1/3" "2*(-3)" "2*-3" "(1+2)*4") || status=$?
want=$(printf '%s\n' 0.333333333333333 -6 "error: syntax at 2:1" 12)
[ "$out" = "$want" ] || fail "ormic-eval.exe printed \"$out\", not \"$want\""
[ "$status" = 1 ] || fail "ormic-eval.exe exited with $status after a failed expression, not 1"
out=$(printf '2^10\r\n7 mod 3\r\n' | "$wine_run" ./ormic-eval.exe) || fail "ormic-eval.exe failed on standard input"
want=$(printf '%s\n' 1024 1)
[ "$out" = "$want" ] || fail "ormic-eval.exe printed \"$out\" for standard input, not \"$want\""
out=$("$wine_run" ./ormic-eval.exe --version)
[ "$out" = "ormic-eval 1.0" ] || fail "ormic-eval.exe --version printed \"$out\""
echo "$name.zip: $(echo "$listed" | wc -l) files; the example builds from it; the unpacked ormic-eval.exe evaluates under Wine"
