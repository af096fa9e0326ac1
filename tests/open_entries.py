#!/usr/bin/env python3
"""The entries under a test's folder that another local user could reach and write.

    open_entries.py [--open FOLDER] TOP          prints them once; exits 1 when there is any
    open_entries.py [--open FOLDER] TOP REPORT   watches: looks every 20 ms (less often at a
                                      large folder) and writes each entry
                                      to REPORT (made here, which says the watch is ready) the
                                      first time it is seen, until SIGTERM (one last look then),
                                      until TOP is gone or the process that started it has ended

The one rule, for every folder (a 1777 one too), file, socket (connecting needs write), FIFO and
device under TOP: it is open when a user other than the runner, root, the print filters' user
(lp) and the users a test made (their GECOS starts with "corvalith-test ") may write it and may
pass every folder from TOP down to it. Rights are as the kernel grants them: the owner's, a named
user's or group's entry of the access list (under its mask), the owning group's (to its members,
by /etc/group and their primary group), else others'. An entry another user owns is open where
she reaches it, since she may change its mode. TOP, the folders above it, and with --open FOLDER
that folder and the folders directly in it, count as letting everyone pass: they are the
launcher's (scripts/test-home: its folder, the folders it makes there, those each test case gets
there anew), closed for every test at once, and an entry is judged as it would stand if they
were not; below them every folder counts as it is (the private cupsd's socket, open to all by
cupsd's doing, in a folder of the runner's and the test's group's, is not open). Symbolic links
are not followed: what they point to is judged where it lies if it is under TOP. One line per
entry: its kind, its mode in octal, its path and who could write it.
Used by scripts/test-home, which watches every test process's folder while it runs, and by
tests/private_cupsd.sh, which looks at its server's folder before removing it."""
import grp
import os
import pwd
import signal
import stat
import struct
import sys
import time

READ, WRITE, PASS = 4, 2, 1
KINDS = ((stat.S_ISDIR, 'folder'), (stat.S_ISSOCK, 'socket'), (stat.S_ISFIFO, 'fifo'),
         (stat.S_ISREG, 'file'))
MARK = 'corvalith-test '
# A user who is no one in particular: neither owner nor named nor in any group.
ANYONE = None
ACL_USER_OBJ, ACL_USER, ACL_GROUP_OBJ, ACL_GROUP, ACL_MASK, ACL_OTHER = 1, 2, 4, 8, 0x10, 0x20


class Accounts:
    """The machine's users and groups, read again when /etc/passwd or /etc/group changes."""

    def __init__(self):
        self.stamp = None

    def refresh(self):
        stamp = tuple(os.stat(f).st_mtime_ns for f in ('/etc/passwd', '/etc/group'))
        if stamp == self.stamp:
            return
        self.stamp = stamp
        users = pwd.getpwall()
        names = {user.pw_name: user.pw_uid for user in users}
        self.members = {}
        for user in users:
            self.members.setdefault(user.pw_gid, set()).add(user.pw_uid)
        for group in grp.getgrall():
            self.members.setdefault(group.gr_gid, set()).update(
                names[name] for name in group.gr_mem if name in names)
        self.trusted = {0, os.geteuid()} | {user.pw_uid for user in users
                                            if user.pw_name == 'lp' or
                                            user.pw_gecos.startswith(MARK)}
        self.names = {uid: name for name, uid in names.items()}

    def in_group(self, uid, gid):
        return uid in self.members.get(gid, ())

    def outside(self, uid):
        return uid not in self.trusted

    def who(self, uid):
        return 'any user' if uid is ANYONE else 'user %s' % self.names.get(uid, uid)


def access_list(path):
    """The entries (tag, permissions, id) of path's access list; none without one."""
    try:
        data = os.getxattr(path, 'system.posix_acl_access', follow_symlinks=False)
    except OSError:
        return []
    return [struct.unpack_from('<HHI', data, offset) for offset in range(4, len(data), 8)]


class Entry:
    def __init__(self, path, info):
        self.path, self.info = path, info
        self.acl = access_list(path)

    def principals(self, accounts):
        """The users outside whose rights here differ from anyone's."""
        found = {self.info.st_uid}
        groups = {self.info.st_gid}
        for tag, _, ident in self.acl:
            if tag == ACL_USER:
                found.add(ident)
            elif tag == ACL_GROUP:
                groups.add(ident)
        for gid in groups:
            found |= accounts.members.get(gid, set())
        return {uid for uid in found if accounts.outside(uid)}

    def rights(self, uid, accounts):
        """What user uid (ANYONE: no one in particular) may do here, as the kernel checks it."""
        mode = self.info.st_mode
        if uid is not ANYONE and uid == self.info.st_uid:
            return 7  # the owner may give herself any right
        if not self.acl:
            if uid is not ANYONE and accounts.in_group(uid, self.info.st_gid):
                return (mode >> 3) & 7
            return mode & 7
        mask = next((perm for tag, perm, _ in self.acl if tag == ACL_MASK), 7)
        if uid is not ANYONE:
            named = [perm for tag, perm, ident in self.acl if tag == ACL_USER and ident == uid]
            if named:
                return named[0] & mask
            groups = [perm for tag, perm, ident in self.acl
                      if (tag == ACL_GROUP_OBJ and accounts.in_group(uid, self.info.st_gid)) or
                      (tag == ACL_GROUP and accounts.in_group(uid, ident))]
            if groups:
                rights = 0
                for perm in groups:
                    rights |= perm & mask
                return rights
        return next((perm for tag, perm, _ in self.acl if tag == ACL_OTHER), mode & 7)


def kind(mode):
    return next((name for test, name in KINDS if test(mode)), 'device')


def open_entries(top, launcher=None, accounts=None):
    """The open entries under top (top included), each as a line; launcher is --open's FOLDER."""
    accounts = accounts or Accounts()
    accounts.refresh()
    top = os.path.abspath(top)
    launcher = launcher and os.path.abspath(launcher)

    def passable(path):
        return path == top or path == launcher or os.path.dirname(path) == launcher
    found = []

    def reaches(uid, folders):
        return all(folder.rights(uid, accounts) & PASS for folder in folders)

    # strangers: the outside users the folders on the way name (owner, group, access list): one
    # may pass where anyone may not, and so reach what lies open to all below.
    def visit(entry, folders, strangers):
        if stat.S_ISLNK(entry.info.st_mode):
            return
        named = entry.principals(accounts)
        for uid in [ANYONE] + sorted(named | strangers):
            if entry.rights(uid, accounts) & WRITE and reaches(uid, folders):
                found.append('%s %04o %s (%s)' % (kind(entry.info.st_mode),
                                                  entry.info.st_mode & 0o7777, entry.path,
                                                  accounts.who(uid)))
                break
        if not stat.S_ISDIR(entry.info.st_mode):
            return
        if passable(entry.path):
            below, beyond = folders, strangers
        else:
            below, beyond = folders + [entry], strangers | named
        try:
            listing = list(os.scandir(entry.path))
        except OSError:
            return
        for item in listing:
            try:
                visit(Entry(item.path, item.stat(follow_symlinks=False)), below, beyond)
            except OSError:
                pass  # gone since the listing

    try:
        visit(Entry(top, os.lstat(top)), [], set())
    except OSError:
        pass
    return found


def watch(top, report, passable):
    parent = os.getppid()
    stopping = []
    signal.signal(signal.SIGTERM, lambda *_: stopping.append(True))
    accounts = Accounts()
    seen = set()
    out = None
    while True:
        last = bool(stopping) or os.getppid() != parent or not os.path.isdir(top)
        started = time.monotonic()
        lines = open_entries(top, passable, accounts)
        if out is None:
            # Made anew, never through a link planted in its place, once the first look is done.
            out = os.fdopen(os.open(report, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW,
                                    0o600), 'w')
        for line in lines:
            if line not in seen:
                seen.add(line)
                out.write(line + '\n')
                out.flush()
        if last:
            out.close()
            return
        # A large folder is looked at less often, so that the watch takes a third of a core at most.
        time.sleep(max(0.02, 2 * (time.monotonic() - started)))


def main(arguments):
    passable = None
    if arguments[:1] == ['--open'] and len(arguments) > 1:
        passable, arguments = arguments[1], arguments[2:]
    if len(arguments) == 2:
        watch(arguments[0], arguments[1], passable)
        return 0
    if len(arguments) == 1:
        lines = open_entries(arguments[0], passable)
        for line in lines:
            print(line)
        return 1 if lines else 0
    sys.exit(__doc__)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
