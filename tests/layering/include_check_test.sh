#!/usr/bin/env bash
# cmake/include_check.cmake on small trees of its own: a tree whose includes
# all go down the order passes; each wrong-way include planted into it, in
# each of the forms an include can take, fails with its own message.
#   include_check_test.sh <cmake> <include_check.cmake>
set -euo pipefail
cmake="$1"
check="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# A tree whose every include is allowed: its own folder (plain and
# relative), folders below, the generated version header, system headers.
clean_tree() {
  local root="$1"
  mkdir -p "$root"/engine/{text,reader,tiff,xmp,makernote,containers,loader} \
    "$root"/{page/win32,cli,shell,viewer,installer,linux/nautilus,tests/fixtures,tests/loader,tools}
  echo '#include <string>' >"$root/engine/text/a.h"
  printf '#include "engine/text/a.h"\n#include "b2.h"\n' >"$root/engine/tiff/b.h"
  : >"$root/engine/tiff/b2.h"
  echo '#include "../tiff/b.h"' >"$root/engine/xmp/x.cpp"
  : >"$root/engine/makernote/m.h"
  echo '#  include <engine/tiff/b.h>' >"$root/engine/containers/c.cpp"
  printf '#include "engine/xmp/x.cpp"\n#include "engine/makernote/m.h"\n' >"$root/engine/loader/l.h"
  printf '#include "engine/loader/l.h"\n#include "kelvane_version.h"\n' >"$root/page/p.h"
  printf '#include <windows.h>\n#include "page/p.h"\n' >"$root/page/win32/w.h"
  echo '#include "page/p.h"' >"$root/cli/c.h"
  echo '#include "page/win32/w.h"' >"$root/shell/s.cpp"
  echo '#include "kelvane_version.h"' >"$root/shell/s.rc"
  printf '#include "cli/c.h"\n#include "page/win32/w.h"\n' >"$root/viewer/v.cpp"
  echo '#include "cli/c.h"' >"$root/installer/i.cpp"
  echo '#include "cli/c.h"' >"$root/linux/nautilus/n.cpp"
  echo '#include <cstdint>' >"$root/tests/fixtures/f.h"
  printf '#include "tests/fixtures/f.h"\n#include "viewer/v.cpp"\n#include "shell/s.cpp"\n' \
    >"$root/tests/loader/l_test.cpp"
  : >"$root/tools/z.h"
}

# run <name> <expected rc> <expected text or ""> [file include-line]...
run() {
  local name="$1" want_rc="$2" want_text="$3"
  shift 3
  local root="$work/$name"
  clean_tree "$root"
  while [ $# -gt 0 ]; do
    echo "$2" >>"$root/$1"
    shift 2
  done
  local rc=0
  "$cmake" -DROOT="$root" -DSTAMP="$root/stamp" -P "$check" >"$root.out" 2>&1 || rc=$?
  local text
  text="$(tr -s ' \n' ' ' <"$root.out")"
  if { [ "$want_rc" = 0 ] && [ "$rc" != 0 ]; } || { [ "$want_rc" != 0 ] && [ "$rc" = 0 ]; }; then
    echo "FAIL $name: exit $rc"; cat "$root.out"; failures=$((failures + 1)); return
  fi
  if [ -n "$want_text" ] && [[ "$text" != *"$want_text"* ]]; then
    echo "FAIL $name: no \"$want_text\" in:"; cat "$root.out"; failures=$((failures + 1)); return
  fi
  if [ "$want_rc" = 0 ] && [ ! -f "$root/stamp" ]; then
    echo "FAIL $name: passed without touching its stamp"; failures=$((failures + 1)); return
  fi
  if [ "$want_rc" != 0 ] && { [ -f "$root/stamp" ] || [[ "$text" != *"1 #include(s) against"* ]]; }; then
    echo "FAIL $name: not exactly one failure reported, or the stamp touched:"; cat "$root.out"
    failures=$((failures + 1)); return
  fi
  echo "ok $name"
}

run clean 0 ""
run upward_header 1 "engine/text/a.h: #include \"engine/loader/l.h\": engine/text may not include engine/loader (it may include nothing outside itself)" \
  engine/text/a.h '#include "engine/loader/l.h"'
run sideways 1 "engine/xmp may not include engine/makernote" \
  engine/xmp/x.cpp '#include "engine/makernote/m.h"'
run relative_upward 1 "engine/tiff may not include engine/loader" \
  engine/tiff/b2.h '#include "../loader/l.h"'
run angle_brackets 1 "engine/reader may not include engine/tiff" \
  engine/reader/r.h '#include <engine/tiff/b.h>'
run page_into_front_end 1 "page may not include cli" \
  page/p.h '#include "cli/c.h"'
run windows_shell_into_cli 1 "shell may not include cli" \
  shell/s.cpp '#include "cli/c.h"'
run windows_page_into_viewer 1 "page/win32 may not include viewer" \
  page/win32/w.h '#include "viewer/v.cpp"'
run resource_script 1 "installer/i.rc: #include \"shell/s.cpp\": installer may not include shell" \
  installer/i.rc '#include "shell/s.cpp"'
run fixtures_into_engine 1 "tests/fixtures may not include engine/text" \
  tests/fixtures/f.h '#include "engine/text/a.h"'
run engine_into_tests 1 "engine/loader may not include tests/fixtures" \
  engine/loader/l.h '#include "tests/fixtures/f.h"'
run outside_the_table 1 "tools/z.h is in no folder of the include order" \
  engine/text/a.h '#include "tools/z.h"'

[ "$failures" = 0 ]
