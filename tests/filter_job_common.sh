# Shared helpers of the filter's end-to-end tests (sourced).

fail() { echo "FAIL: $*" >&2; exit 1; }

# The PostScript part of a printer job: the PJL header and the closing UEL removed.
strip_pjl() {
    python3 - "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
uel = b'\x1b%-12345X'
if data.startswith(uel):
    start = data.index(b'@PJL ENTER LANGUAGE = POSTSCRIPT\n') + 33
    if not data.endswith(b'\n' + uel):
        sys.exit('job does not end in the UEL')
    data = data[start:-len(uel) - 1]
open(sys.argv[2], 'wb').write(data)
PY
}

# Number of pages Ghostscript renders of a PostScript file; fails when Ghostscript reports an
# error.
gs_pages() {
    local out
    out=$(gs -q -dBATCH -dSAFER -dNOPAUSE -sDEVICE=bbox "$1" 2>&1) || { echo "$out" >&2; return 1; }
    grep -q "Error" <<<"$out" && { echo "$out" >&2; return 1; }
    grep -c '^%%BoundingBox' <<<"$out"
}

# Writes a PostScript job of $2 pages of 200 comment lines each to $1: long enough to keep a
# filter at work while a test watches it.
long_postscript() {
    python3 - "$1" "$2" <<'PY'
import sys
pages = int(sys.argv[2])
with open(sys.argv[1], 'w') as out:
    out.write('%%!PS-Adobe-3.0\n%%%%Pages: %d\n%%%%EndComments\n%%%%BeginSetup\n%%%%EndSetup\n' % pages)
    for page in range(1, pages + 1):
        out.write('%%%%Page: %d %d\n' % (page, page))
        out.write(('%% filler ' + 'x' * 90 + '\n') * 200)
        out.write('showpage\n')
    out.write('%%Trailer\n%%EOF\n')
PY
}

# The size of each page Ghostscript renders of a PostScript file, one "width height" line per
# page in points; fails when Ghostscript does.
gs_page_sizes() {
    local pages
    pages=$(mktemp -d)
    gs -q -dBATCH -dSAFER -dNOPAUSE -sDEVICE=pbmraw -r72 -sOutputFile="$pages/%05d.pbm" "$1" \
        >/dev/null 2>&1 || { rm -rf "$pages"; return 1; }
    python3 - "$pages" <<'PY'
import os, sys
for name in sorted(os.listdir(sys.argv[1])):
    with open(os.path.join(sys.argv[1], name), 'rb') as page:
        words = [w for line in page.read(200).split(b'\n')[1:3] if not line.startswith(b'#')
                 for w in line.split()]
    print(words[0].decode(), words[1].decode())
PY
    rm -rf "$pages"
}
