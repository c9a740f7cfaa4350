# Sourced by the scripts that start the program: Qt wants a private runtime folder
# (mode 0700); a desktop session has one, a bare shell or a container often not.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/marrowfen-runtime-$(id -u)"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    if [[ -L "$XDG_RUNTIME_DIR" || ! -O "$XDG_RUNTIME_DIR" ]]; then
        # Someone else's folder of that name: take a fresh one.
        XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/marrowfen-runtime-XXXXXX")"
    fi
    chmod 0700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi
