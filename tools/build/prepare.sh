# Sourced by ./play and ./check, in the project's folder: installs what is missing, and builds.

install_packages() {
  local missing=() package sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID == 0)); then
    echo "Installing ${missing[*]}"
  else
    echo "Installing ${missing[*]}; this needs sudo."
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# prepare [EXTRA_PACKAGE...]
prepare() {
  local packages
  mapfile -t packages < <(grep -v '^#' tools/packages.txt)
  command -v npm >/dev/null || packages+=(npm)
  if command -v apt-get >/dev/null; then
    install_packages "${packages[@]}" "$@"
  elif [[ ! -d build ]]; then
    echo "There is no apt here. Dawnward needs your system's equivalents of: ${packages[*]} $*"
  fi

  local installed=tools/art/node_modules/.installed-lock.json
  if ! cmp -s tools/art/package-lock.json $installed; then
    echo "Installing the icon glyphs"
    (cd tools/art && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    cp tools/art/package-lock.json $installed
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1 werror=OFF
  shift
  [[ ${CI:-} ]] && werror=ON
  # A cache older than the presets would keep their old settings.
  if [[ ! -f build/$preset/build.ninja || CMakePresets.json -nt build/$preset/CMakeCache.txt ]] ||
    ! grep -qx "DAWNWARD_WERROR:BOOL=$werror" "build/$preset/CMakeCache.txt"; then
    cmake --preset "$preset" -DDAWNWARD_WERROR=$werror --log-level=WARNING >/dev/null
    touch "build/$preset/CMakeCache.txt"
  fi
  cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
}

# Fails on any tracked C++ file that clang-format would change.
check_format() {
  git rev-parse --git-dir >/dev/null 2>&1 || return 0
  git ls-files -z '*.h' '*.cpp' | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run -Werror
}
