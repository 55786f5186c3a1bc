# Shared by ./run, ./test and bench/run. Sourcing it moves to the project's root.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libgl1-mesa-dri fonts-dejavu-core
  librsvg2-dev librsvg2-bin libopenimageio-dev libbenchmark-dev
  xvfb xauth
)

export VYRGraphicPath="${VYRGraphicPath-$PWD/data/graphics}"

# install_packages [MORE...]: installs those of the project's Debian packages that are missing.
install_packages() {
  local missing=() as_root=() package
  for package in "${packages[@]}" "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${as_root:+through sudo }the missing packages: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

has_display() { [[ -n ${DISPLAY-} || -n ${WAYLAND_DISPLAY-} ]]; }

on_virtual_display() { env -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" "$@"; }
