#!/usr/bin/env bash
# The policy tool and the package's purge on cupsd.conf files: the driver's block goes in once
# and out again; a begin marker without its end leaves the file as it is and says so; adding
# names what the server's default policy lacks for the operations CUPS checks against it (a
# job's document, server-wide subscriptions, purging and cancelling under a claimed name), and
# nothing when the default policy has it.
set -euo pipefail
source_dir=$(realpath "$1")
. "$source_dir/tests/filter_job_common.sh"
tool=$source_dir/packaging/cups-policy
policy=$source_dir/ppd/corvalith-policy.conf
stock=/usr/share/cups/cupsd.conf.default
[ -f "$stock" ] || fail "no $stock (cups-daemon)"
work=$(mktemp -d /tmp/corvalith-policy-tool-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The operations that $1's default policy lacks, as the tool names them.
gaps() { "$tool" add "$1" "$policy" 2>&1 >/dev/null | sed -n 's/^  \([A-Za-z-]*\): .*/\1/p' | xargs; }

cp "$stock" "$work/stock.conf"
[ "$(gaps "$work/stock.conf")" = "Purge-Jobs Cancel-My-Jobs Create-Printer-Subscriptions" ] ||
    fail "Debian's default policy: $(gaps "$work/stock.conf")"
[ "$(grep -c '^<Policy corvalith>' "$work/stock.conf")" = 1 ] || fail "the policy was not added once"
printf 'LogLevel warn\n' >"$work/none.conf"
[ "$(gaps "$work/none.conf")" = \
    "CUPS-Get-Document Purge-Jobs Cancel-My-Jobs Create-Printer-Subscriptions" ] ||
    fail "no default policy: $(gaps "$work/none.conf")"
# A default policy named by DefaultPolicy, which lets anyone read documents; the stock one
# beside it is not the default.
{
    echo "DefaultPolicy open"
    sed -n '/^<Policy default>$/,/^<\/Policy>$/p' "$stock"
    sed -n '/^<Policy default>$/,/^<\/Policy>$/p' "$stock" | sed 's/^<Policy default>$/<Policy open>/' |
        awk '/<Limit CUPS-Get-Document>/ { skip = 1 } skip && /AuthType/ { skip = 0; next } 1'
} >"$work/named.conf"
[ "$(gaps "$work/named.conf")" = \
    "CUPS-Get-Document Purge-Jobs Cancel-My-Jobs Create-Printer-Subscriptions" ] ||
    fail "a named default policy without authentication for documents: $(gaps "$work/named.conf")"
# The lines the tool asks for, where it asks for them.
python3 - "$stock" "$work/mended.conf" <<'PY'
import sys
text = open(sys.argv[1]).read()
owners = '<Limit Send-Document Send-URI Hold-Job Release-Job Restart-Job Purge-Jobs'
text = text.replace(owners, '<Limit Create-Printer-Subscriptions>\n    AuthType Default\n'
                    '    Require user @SYSTEM\n  </Limit>\n\n  ' + owners, 1)
text = text.replace('Close-Job CUPS-Move-Job>\n    Require', 'Close-Job CUPS-Move-Job>\n'
                    '    AuthType Default\n    Require', 1)
open(sys.argv[2], 'w').write(text)
PY
"$tool" add "$work/mended.conf" "$policy" 2>"$work/mended.err"
[ ! -s "$work/mended.err" ] || fail "a default policy with the lines asked for: $(cat "$work/mended.err")"
"$tool" remove "$work/mended.conf"
grep -q 'corvalith' "$work/mended.conf" && fail "remove left the block"
echo "ok: adding names what the default policy lacks"

# The purge script as the package has it, on a cupsd.conf of the test's.
sed -e "s|@CORVALITH_CONFIG_DIR@|$work/etc|" -e 's|@CORVALITH_RESTART_CUPS@|echo restarted|' \
    "$source_dir/packaging/postrm.in" >"$work/postrm"
purge() { CORVALITH_CUPSD_CONF=$1 sh "$work/postrm" purge; }
printf 'LogLevel warn\n' >"$work/purge.conf"
cp "$work/purge.conf" "$work/purge.before"
"$tool" add "$work/purge.conf" "$policy" 2>/dev/null
[ "$(purge "$work/purge.conf")" = restarted ] || fail "the purge did not restart CUPS"
cmp -s "$work/purge.conf" "$work/purge.before" || fail "the purge left the policy"

# A block whose end line was lost: the lines after its begin are kept, and each says so.
begin='# BEGIN corvalith: the print driver'"'"'s operation policy (corvalith-cups-policy)'
printf '%s\n' 'LogLevel warn' "$begin" '<Policy corvalith>' '</Policy>' 'MaxJobs 500' \
    >"$work/cut.conf"
cp "$work/cut.conf" "$work/cut.before"
for action in add remove; do
    if "$tool" "$action" "$work/cut.conf" "$policy" 2>"$work/cut.err"; then
        fail "$action succeeded on a block without its end"
    fi
    cmp -s "$work/cut.conf" "$work/cut.before" || fail "$action changed a block without its end"
    grep -q "without its end line '# END corvalith'; nothing changed" "$work/cut.err" ||
        fail "$action did not say why: $(cat "$work/cut.err")"
done
[ -z "$(purge "$work/cut.conf" 2>"$work/cut.err")" ] || fail "the purge restarted CUPS for nothing"
cmp -s "$work/cut.conf" "$work/cut.before" || fail "the purge changed a block without its end"
grep -q "without its '# END corvalith'; left as it is" "$work/cut.err" ||
    fail "the purge did not say why: $(cat "$work/cut.err")"
[ ! -e "$work/cut.conf.corvalith-new" ] || fail "a half-made file was left"
echo "cups policy tool: all cases passed"
