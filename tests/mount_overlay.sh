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
