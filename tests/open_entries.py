#!/usr/bin/env python3
"""The entries under a test's folder that another local user could write.

    open_entries.py [--group] FOLDER            prints them once; exits 1 when there is any
    open_entries.py [--group] FOLDER REPORT     watches: looks every 20 ms and appends each entry to REPORT
                                      the first time it is seen, until SIGTERM (one last look
                                      then), until FOLDER is gone or the process that started it
                                      has ended

An entry is open when its mode lets "others" (a user neither its owner nor of its group) write
it, whatever it is: a folder (a 1777 one too), a file, a socket (connecting needs write
permission), a FIFO; and when every folder from / down to it lets others pass (x). Symbolic links
are not followed: their own mode means nothing, and what they point to is checked where it lies
if it is under FOLDER. One line per entry: its kind, its mode in octal and its path. With
--group the same is judged by the group's rights in place of others', so that the check's own
test plants nothing another user could write.
Used by tests/private_cupsd.sh, whose every server folder is watched while its test runs."""
import os
import signal
import stat
import sys
import time

# Whose rights are judged: others' (write, pass), or the group's with --group.
RIGHTS = {'others': (stat.S_IWOTH, stat.S_IXOTH), 'group': (stat.S_IWGRP, stat.S_IXGRP)}
WRITE, PASS = RIGHTS['others']

KINDS = ((stat.S_ISDIR, 'folder'), (stat.S_ISSOCK, 'socket'), (stat.S_ISFIFO, 'fifo'),
         (stat.S_ISREG, 'file'))


def passable(mode):
    return bool(mode & PASS)


def kind(mode):
    return next((name for test, name in KINDS if test(mode)), 'device')


def open_entries(top):
    """The open entries under top (top included), each as a line."""
    top = os.path.abspath(top)
    # The folders above top: others reach nothing below one they cannot pass.
    above = top
    while above != '/':
        above = os.path.dirname(above)
        try:
            if not passable(os.stat(above).st_mode):
                return []
        except OSError:
            return []
    found = []

    def visit(path, info):
        if stat.S_ISLNK(info.st_mode):
            return
        if info.st_mode & WRITE:
            found.append('%s %04o %s' % (kind(info.st_mode), info.st_mode & 0o7777, path))
        if stat.S_ISDIR(info.st_mode) and passable(info.st_mode):
            try:
                entries = list(os.scandir(path))
            except OSError:
                return
            for entry in entries:
                try:
                    visit(entry.path, entry.stat(follow_symlinks=False))
                except OSError:
                    pass  # gone since the listing

    try:
        visit(top, os.lstat(top))
    except OSError:
        pass
    return found


def watch(top, report):
    parent = os.getppid()
    stopping = []
    signal.signal(signal.SIGTERM, lambda *_: stopping.append(True))
    seen = set()
    with open(report, 'a') as out:
        while True:
            last = bool(stopping) or os.getppid() != parent or not os.path.isdir(top)
            for line in open_entries(top):
                if line not in seen:
                    seen.add(line)
                    out.write(line + '\n')
                    out.flush()
            if last:
                return
            time.sleep(0.02)


if __name__ == '__main__':
    arguments = sys.argv[1:]
    if arguments[:1] == ['--group']:
        WRITE, PASS = RIGHTS['group']
        arguments = arguments[1:]
    if len(arguments) == 2:
        watch(arguments[0], arguments[1])
    elif len(arguments) == 1:
        lines = open_entries(arguments[0])
        for line in lines:
            print(line)
        sys.exit(1 if lines else 0)
    else:
        sys.exit(__doc__)
