# Shared by ./play, ./test and .ci/run, which source it from the top of the repository.

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
  local group package missing=()
  for group in "$@"; do
    for package in $(awk -v wanted="[$group]" \
      '/^\[/ { group = $0; next } group == wanted && /^[a-z]/' scripts/packages.txt); do
      dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
    done
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Install your system's form of: ${missing[*]}" >&2
    return 0
  fi
  echo "Installing these packages: ${missing[*]}"
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    # A minimal Debian has no sudo.
    if ! command -v sudo >/dev/null; then
      echo "Installing needs root: as root, apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE-OPTION...]: configures and builds everything, which bakes the content too.
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING "$@" >/dev/null
  cmake --build --preset "$preset"
}
