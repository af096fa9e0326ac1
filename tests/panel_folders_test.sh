#!/usr/bin/env bash
# The panels depend only downward: a panel's folder under wxUI/panels includes no other panel's
# folder (what several share lives in wxUI/panels/shared or wxUI/binding, their tests' fixtures in
# wxUI/panels/testing), the shared code includes nothing of the panels above it, and the bound
# controls nothing of the panels at all. A panel asks its host through PdPanelHost only: no
# panel's own code includes the main dialog or casts to it.
set -euo pipefail
source_dir=$(realpath "$1")
panels=wxUI/panels
cd "$source_dir"
found=0
report() {
    echo "$1"
    found=1
}
# Each include of a panels folder other than the file's own, testing or shared.
for folder in "$panels"/*/; do
    folder=$(basename "$folder")
    case "$folder" in testing | shared) continue ;; esac
    while IFS= read -r line; do
        report "$line"
    done < <(grep -rnHE "^#include \"$panels/[a-z_]+/" -- "$panels/$folder" |
        grep -vE "\"$panels/($folder|testing|shared)/" || true)
done
while IFS= read -r line; do
    report "$line"
done < <(grep -rnHE "^#include \"$panels/" --include='*.h' --include='*.cpp' -- "$panels/shared" |
    grep -v '_test\.cpp:' | grep -vE "\"$panels/shared/" || true)
while IFS= read -r line; do
    report "$line"
done < <(grep -rnHE "^#include \"$panels/" -- wxUI/binding || true)
while IFS= read -r line; do
    report "$line"
done < <(grep -rnHE "^#include \"$panels/main_dialog\.h\"|<MainDialog *\*>" \
    --include='*.h' --include='*.cpp' --exclude='*_test.cpp' --exclude='*_fixture.h' \
    -- "$panels"/*/ | grep -v "^$panels/testing/" || true)
[ "$found" = 0 ] || {
    echo "FAIL: the lines above reach across or up; move what they share down, ask the host through PdPanelHost"
    exit 1
}
echo "panel folders include only their own, testing, shared and the layers below"
