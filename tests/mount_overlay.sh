# Sourced by tests that write under the machine's folders inside a mount namespace of their own
# (unshare --mount, as root): overlay_folders WORK FOLDER... makes each folder writable there
# only, by an overlay whose writes go below WORK. A folder that does not exist is made writable
# through its nearest existing parent; outer folders come first, since an overlay hides the
# mounts below it.
overlay_folders() {
    local work=$1 folder outer
    shift
    local existing=() overlaid=()
    for folder in "$@"; do
        while [ ! -d "$folder" ]; do folder=$(dirname "$folder"); done
        existing+=("$folder")
    done
    while read -r folder; do
        for outer in ${overlaid[@]+"${overlaid[@]}"}; do
            case $folder/ in "$outer"/*) continue 2 ;; esac
        done
        mkdir -p "$work/upper$folder" "$work/work$folder"
        mount -t overlay overlay \
            -o "lowerdir=$folder,upperdir=$work/upper$folder,workdir=$work/work$folder" "$folder" ||
            fail "cannot overlay $folder"
        overlaid+=("$folder")
    done < <(printf '%s\n' "${existing[@]}" | awk '{ print length($0), $0 }' | sort -n | cut -d' ' -f2-)
}

# overlay_emptied WORK FOLDER...: before overlay_folders WORK with a parent of each folder: the
# folder is empty there (an opaque folder of the overlay's upper layer), what the machine holds
# in it hidden, so that what the namespace reads and writes there is its own alone.
overlay_emptied() {
    local work=$1 folder
    shift
    for folder in "$@"; do
        mkdir -p "$work/upper$folder"
        python3 -c 'import os, sys; os.setxattr(sys.argv[1], "trusted.overlay.opaque", b"y")' \
            "$work/upper$folder" || fail "cannot hide the machine's $folder"
    done
}
