# Sourced by scripts/run and scripts/test, which share one build folder: both configure it with
# the same options, so the second compiles nothing the first already built.
# MARROWFEN_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; give it a
# build folder of its own (MARROWFEN_BUILD_DIR), since every file compiles anew.
configure_build() {
    local sanitize=OFF
    [[ ${MARROWFEN_SANITIZE:-0} == 1 ]] && sanitize=ON
    cmake -S "$repo" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWFEN_WERROR=ON \
        -DMARROWFEN_SANITIZE="$sanitize"
}
