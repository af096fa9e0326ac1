#!/usr/bin/env python3
"""run_once.py PROGRAM: a Google Benchmark program's run in `make test`, so that a benchmark that
breaks fails there, at little cost: every benchmark one iteration, and of the instances that
differ only in their arguments the one of the smallest. Fails when the program fails, when a
benchmark chosen reports no row, an error, more than one iteration, or a figure that is not a
finite number.
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

# An argument of an instance's name (`4096`, `rows:30`); the library's own settings are not.
ARGUMENT = re.compile(r'(?:(\w+):)?(-?\d+)')
SETTINGS = {'iterations', 'repeats', 'threads'}
# The fields of a row that are not figures.
TEXTS = {'name', 'run_name', 'run_type', 'aggregate_name', 'aggregate_unit', 'time_unit', 'label',
         'error_message', 'big_o'}
# Characters special in the library's extended regular expressions, escaped by a backslash;
# `]` and `}` are not special there, and a bracket takes them literally.
SPECIAL = re.compile(r'([.[\\()*+?{|^$])')


def smallest_instances(names):
    """Per benchmark (its name without the arguments), its instance of the smallest arguments."""
    chosen = {}
    for name in names:
        family, arguments = [], []
        for part in name.split('/'):
            argument = ARGUMENT.fullmatch(part)
            if argument and argument.group(1) not in SETTINGS:
                arguments.append(int(argument.group(2)))
            else:
                family.append(part)
        key = '/'.join(family)
        if key not in chosen or arguments < chosen[key][0]:
            chosen[key] = (arguments, name)
    return [name for _, name in chosen.values()]


def literal(name):
    return SPECIAL.sub(r'\\\1', name).replace(']', '[]]').replace('}', '[}]')


def faults(row):
    if row.get('error_occurred'):
        return [f"error: {row.get('error_message', '')}"]
    found = [] if row.get('iterations') == 1 else [f"{row.get('iterations')} iterations"]
    for field, value in row.items():
        if field in TEXTS or isinstance(value, bool):
            continue
        if not isinstance(value, (int, float)) or not math.isfinite(value):
            found.append(f'{field} = {value!r}')
    return found


def run(command):
    if subprocess.run(command).returncode != 0:
        sys.exit(f'failed: {" ".join(command)}')


def main():
    program = sys.argv[1]
    # A benchmark of a fixed number of iterations runs one (bench/iterations.h).
    os.environ['CORVALITH_BENCH_ITERATIONS'] = '1'
    with tempfile.TemporaryDirectory() as work:
        listing = os.path.join(work, 'listing')
        with open(listing, 'w') as out:
            if subprocess.run([program, '--benchmark_list_tests=true'], stdout=out).returncode:
                sys.exit(f'{program} did not list its benchmarks')
        with open(listing) as listed_lines:
            listed = listed_lines.read().splitlines()
        if not listed:
            sys.exit(f'{program} lists no benchmark')
        names = smallest_instances(listed)
        rows = os.path.join(work, 'rows.json')
        run([program, f'--benchmark_filter=^({"|".join(map(literal, names))})$',
             '--benchmark_min_time=0', '--benchmark_repetitions=1', f'--benchmark_out={rows}',
             '--benchmark_out_format=json'])
        with open(rows) as report:
            reported = {row['name']: row for row in json.load(report)['benchmarks']}
    failed = [f'{name}: {fault}' for name in names
              for fault in (faults(reported[name]) if name in reported else ['no row'])]
    if failed:
        sys.exit('\n'.join(failed))
    print(f'{len(names)} of the {len(listed)} instances ran, one iteration each: rows sane')


if __name__ == '__main__':
    main()
