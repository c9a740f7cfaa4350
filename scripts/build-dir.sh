# Sourced by scripts/run and scripts/test, which share one build folder: both configure it with
# the same options, so the second compiles nothing the first already built.
configure_build() {
    cmake -S "$repo" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWFEN_WERROR=ON
}
