# SPDX-License-Identifier: MIT
# Sourced by the build scripts, not run: the steps of one variant of
# CMakePresets.json (configure, build, test) in a build folder that may differ
# from the preset's own, and the scripts' shared option handling.
#
# The presets hold each variant's cache variables, build targets and test
# selection; a script only picks the folder (its ORMIC_*_DIR variable) and
# the parallel jobs (ORMIC_JOBS).

ormic_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ormic_jobs=${ORMIC_JOBS:-$(nproc)}

# ormic_help SCRIPT: prints the script's opening comment (after the licence
# line), which says what it does and lists its options and variables.
ormic_help() {
  sed -n '2,/^[^#]/{/^# SPDX/d;/^#/!d;s/^# \{0,1\}//;p}' "$1"
}

# ormic_usage USAGE: the one-line usage on standard error, exit code 2.
ormic_usage() {
  echo "$1" >&2
  exit 2
}

# ormic_take_help SCRIPT ARG...: when the first argument is -h or --help,
# prints the script's comment and ends with exit code 0.
ormic_take_help() {
  case "${2-}" in
    -h | --help)
      ormic_help "$1"
      exit 0
      ;;
  esac
}

# ormic_cmake_args SCRIPT USAGE ARG...: handles --help (as the first
# argument) and checks that every argument is a cache setting for cmake
# (-DVAR=VALUE or -UVAR); the settings are left in the array ormic_args.
# Anything else is a usage error.
ormic_cmake_args() {
  local script=$1 usage=$2
  shift 2
  ormic_take_help "$script" "$@"
  ormic_args=()
  for arg in "$@"; do
    case "$arg" in
      -D?* | -U?*) ormic_args+=("$arg") ;;
      *) ormic_usage "$usage" ;;
    esac
  done
}

# ormic_no_args SCRIPT USAGE ARG...: for a script without options; --help
# prints its comment, any other argument is a usage error.
ormic_no_args() {
  local script=$1 usage=$2
  shift 2
  ormic_take_help "$script" "$@"
  [ $# -eq 0 ] || ormic_usage "$usage"
}

# ormic_configure PRESET DIR [CMAKE-ARG...]: configures DIR from the preset.
ormic_configure() {
  local preset=$1 dir=$2
  shift 2
  cmake -S "$ormic_root" --preset "$preset" -B "$dir" "$@" >/dev/null
}

# ormic_preset_field KIND PRESET FIELD: one field of a preset, following its
# inherits; a list comes one item a line, an object as JSON, ${sourceDir}
# resolved. Nothing when no preset in the chain has the field.
ormic_preset_field() {
  python3 - "$ormic_root" "$@" <<'EOF'
import json, sys
root, kind, name, field = sys.argv[1:]
with open(f"{root}/CMakePresets.json", encoding="utf-8") as f:
    presets = {p["name"]: p for p in json.load(f)[kind]}
todo = [name]
while todo:
    preset = presets[todo.pop(0)]
    if field in preset:
        value = preset[field]
        for item in value if isinstance(value, list) else [value]:
            text = item if isinstance(item, str) else json.dumps(item)
            print(text.replace("${sourceDir}", root))
        break
    inherits = preset.get("inherits", [])
    todo[:0] = [inherits] if isinstance(inherits, str) else inherits
EOF
}

# ormic_build PRESET DIR: builds the preset's targets in DIR. In the preset's
# own folder this is the build preset itself; cmake cannot point a build
# preset elsewhere, so another folder is built with the preset's targets.
ormic_build() {
  local preset=$1 dir=$2 own
  own=$(ormic_preset_field configurePresets "$preset" binaryDir)
  if [ "$(realpath -m "$dir")" = "$(realpath -m "$own")" ]; then
    (cd "$ormic_root" && cmake --build --preset "$preset" --parallel "$ormic_jobs")
  else
    local targets
    mapfile -t targets < <(ormic_preset_field buildPresets "$preset" targets)
    cmake --build "$dir" --parallel "$ormic_jobs" ${targets[@]+--target "${targets[@]}"}
  fi
}

# ormic_test PRESET DIR [CTEST-ARG...]: runs the preset's tests in DIR.
ormic_test() {
  local preset=$1 dir
  dir=$(realpath -m "$2")
  shift 2
  (cd "$ormic_root" && ctest --preset "$preset" --test-dir "$dir" --parallel "$ormic_jobs" "$@")
}

# ormic_windows_preset TARGET: the preset of a Windows build named as in
# ORMIC_WINDOWS_TARGETS (win64, win32); another name is a usage error.
ormic_windows_preset() {
  case "$1" in
    win64) echo windows-x86_64 ;;
    win32) echo windows-i686 ;;
    *)
      echo "unknown Windows target '$1' (win64 or win32)" >&2
      exit 2
      ;;
  esac
}
