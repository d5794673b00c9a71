# Fetching Debian's source packages with apt's own options pointed at a
# folder of a cache (a sources list, package lists and cache of its own), so
# that nothing outside the cache changes and no root is needed. Sourced by
# the scripts that build from Debian's sources (windows-qt.sh,
# third-party-sources.sh).

# apt's options for the sources list, package lists and cache in APT_DIR.
private_apt_options() {
    local apt=$1
    echo -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d" \
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
    # As root apt downloads as the user _apt, who cannot write into a home folder.
    [ "$(id -u)" -ne 0 ] || echo -o APT::Sandbox::User=root
}

# The system's archive entries, as source entries, in APT_DIR's own list.
write_source_entries() {
    local apt=$1
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    : > "$apt/sources.list"
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$list" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >> "$apt/sources.list"
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$list" > "$apt/sources.list.d/${list##*/}"
    done
}

# Unpacks the source packages PACKAGE... (each NAME or NAME=VERSION) into
# the folder WORK, with apt's folder WORK/apt; its logs stay in WORK.
fetch_debian_sources() {
    local work=$1
    shift
    write_source_entries "$work/apt"
    # shellcheck disable=SC2046 # the options are words of their own
    apt-get $(private_apt_options "$work/apt") update -qq > "$work/update.log" 2>&1 \
        || { cat "$work/update.log" >&2; return 1; }
    # shellcheck disable=SC2046
    (cd "$work" && apt-get $(private_apt_options "$work/apt") source -qq "$@" > source.log 2>&1) \
        || { cat "$work/source.log" >&2; return 1; }
}
