#!/usr/bin/env python3
"""temp_names.py FILE...: the temporary names that test code writes without mkstemp or mkdtemp.

A name is at fault when it is written (made, opened or redirected to, or kept in a variable, which
can reach a write) and either fixed (no XXXXXX template: another user can plant a link at it
first) or a template under a literal /tmp rather than in the process's own temporary folder.
Names in comments and here-documents, and names a test only shows or compares (an argument of a
call that writes nothing, or inside a longer text), are not. C and C++ calls that guess names
(tmpnam, tempnam, mktemp) are always at fault. Prints each fault; exit status 1 when any.
"""
import re
import sys

# A name under a shared temporary folder, or under $TMPDIR; "$work/tmp/x" is a folder's own.
NAME = re.compile(r'(?<![\w.})$/])(?:/tmp|/var/tmp|/dev/shm|\$\{TMPDIR[^}]*\}|\$TMPDIR)/'
                  r'[^\s"\'`;)]*'
                  r'|temp_directory_path\(\)\s*/\s*"[^"]*')
GUESSERS = re.compile(r'(?<![\w.:>])(?:std::)?(tmpnam|tempnam|mktemp)\s*\(')
CXX_WRITERS = {'ofstream', 'fstream', 'fopen', 'freopen', 'open', 'openat', 'creat', 'mkdir',
               'mkfifo', 'rename', 'symlink', 'link', 'copy_file', 'create_directory',
               'create_directories', 'create_symlink', 'truncate', 'Write', 'bind'}
SHELL_WRITERS = {'touch', 'cp', 'mv', 'mkdir', 'ln', 'tee', 'install', 'dd', 'mkfifo', 'truncate',
                 'mktemp', 'tar', 'rsync', 'unzip'}


def cxx_code(text):
    """The text with comments blanked (line breaks kept); strings stay."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            end = n if end < 0 else end
            out.append(' ' * (end - i))
            i = end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:end]))
            i = end
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def cxx_written(code, at):
    """Whether the name at `at` reaches a write: kept (no call around it in its statement), or
    an argument of a writing call or of a declaration."""
    depth = 0
    for i in range(at - 1, -1, -1):
        c = code[i]
        if c in ';{}':
            return True
        if c == ')':
            depth += 1
        elif c == '(':
            if depth:
                depth -= 1
                continue
            before = code[:i].rstrip()
            callee = re.search(r'(\w+)$', before)
            if not callee:
                return True
            declared = re.search(r'[\w>&*]\s+\w+$', before) and \
                not re.search(r'\b(return|throw|co_return)\s+\w+$', before)
            return callee.group(1) in CXX_WRITERS or bool(declared)
    return True


def shell_code(text):
    """Lines with comments and here-document bodies blanked."""
    lines, out, ending = text.split('\n'), [], None
    for line in lines:
        if ending is not None:
            out.append('')
            if line.strip() == ending:
                ending = None
            continue
        code, quote = [], None
        for k, c in enumerate(line):
            if quote:
                quote = None if c == quote else quote
            elif c in '"\'':
                quote = c
            elif c == '#' and (k == 0 or line[k - 1] in ' \t;'):
                break
            code.append(c)
        code = ''.join(code)
        here = re.search(r'<<-?\s*["\']?(\w+)', code)
        if here:
            ending = here.group(1)
        out.append(code)
    return '\n'.join(out)


def shell_written(line, at):
    before = line[:at]
    if re.search(r'(?<!<)>[>|]?\s*["\']?$', before):
        return True
    segment = re.split(r'[;|&(`{]', before)[-1]
    if re.match(r'\s*((local|export|readonly|declare)\s+)?\w+=["\']?$', segment):
        return True
    words = [w for w in segment.split() if not re.match(r'\w+=', w)]
    while words and words[0] in ('exec', 'command', 'sudo', 'env', 'then', 'do', 'else', '!'):
        words.pop(0)
    return bool(words) and words[0] in SHELL_WRITERS


def shown_in_text(code, at):
    """The name is inside a longer text: its string has other characters before it."""
    line_start = code.rfind('\n', 0, at) + 1
    quote = max(code.rfind('"', line_start, at), code.rfind('\'', line_start, at))
    return quote >= 0 and code.count('"', line_start, quote) % 2 == 0 and \
        code[quote + 1:at].strip() != '' and not code[quote + 1:at].endswith('=')


def faults(path):
    try:
        text = open(path, encoding='utf-8', errors='replace').read()
    except OSError:
        return
    cxx = re.search(r'\.(cpp|cc|h|hpp)$', path)
    shell = re.search(r'\.sh$', path) or re.match(r'#!.*\b(ba)?sh\b', text)
    if not cxx and not shell:
        return
    code = cxx_code(text) if cxx else shell_code(text)

    def line(at):
        return code.count('\n', 0, at) + 1

    for match in NAME.finditer(code):
        name, at = match.group(0), match.start()
        if shown_in_text(code, at):
            continue
        if cxx:
            written = cxx_written(code, at)
        else:
            start = code.rfind('\n', 0, at) + 1
            written = shell_written(code[start:at + len(name)], at - start)
        if not written:
            continue
        shared = not name.startswith(('$', 'temp_directory_path'))
        if 'XXXXXX' not in name:
            yield line(at), name, 'a fixed name (use mkstemp, mkdtemp or mktemp)'
        elif shared:
            yield line(at), name, 'a template in the shared folder, not in $TMPDIR'
    if cxx:
        for match in GUESSERS.finditer(code):
            yield line(match.start()), match.group(1), 'guesses a name (use mkstemp or mkdtemp)'


def main():
    found = 0
    for path in sys.argv[1:]:
        for line, name, why in faults(path):
            print(f'{path}:{line}: {name}: {why}')
            found += 1
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
