#!/usr/bin/env python3
"""Checks the exercise table (TSV: name, muscles, picture, description, link).

Usage: check_exercises.py TSV [CATS] [--min N]
CATS is the list of muscle groups, one a line (default data/program/cats.txt).
The first line is the header. Every other line must have five tab-separated fields:
a name unique without regard to case (and "ё"), muscles as "1.Грудь,2.Трицепс" with
degrees 1-3 and groups from CATS (an entry may add " : muscle" after the group), an empty
picture and link, and a description. No field may hold ";" and every character must
exist in Windows-1251. Prints every failure and the count; exits 1 on any failure.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATS = os.path.join(ROOT, 'data', 'program', 'cats.txt')
HEADER = ['Название', 'Мышцы', 'Картинка', 'Описание', 'Ссылка']
ENTRY = re.compile(r'^([1-3])\.(.+)$')


def fold(name):
    return name.casefold().replace('ё', 'е')


def read_groups(path):
    with open(path, encoding='utf-8-sig') as fh:
        return [line.strip() for line in fh if line.strip()]


def check_muscles(field, groups, fail):
    if not field:
        fail('no muscles')
        return
    seen = set()
    for entry in field.split(','):
        m = ENTRY.match(entry)
        if not m:
            fail('muscle entry %r is not degree 1-3, "." and a group' % entry)
            continue
        group, sep, muscle = m.group(2).partition(' : ')
        if group not in groups:
            fail('unknown muscle group %r' % group)
        if sep and not muscle.strip():
            fail('entry %r names no muscle after " : "' % entry)
        if group in seen:
            fail('muscle group %r named twice' % group)
        seen.add(group)


def check(path, cats=CATS, minimum=0):
    failures = []
    groups = read_groups(cats)
    with open(path, 'rb') as fh:
        data = fh.read()
    if data.startswith(b'\xef\xbb\xbf'):
        failures.append('file starts with a byte-order mark')
    if b'\r' in data:
        failures.append('file contains CR characters (LF line ends expected)')
    try:
        text = data.decode('utf-8')
    except UnicodeDecodeError as e:
        print('not UTF-8: %s' % e)
        return 1
    lines = text.lstrip('\ufeff').split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    if not lines or lines[0].split('\t') != HEADER:
        failures.append('line 1: header must be %s' % '\t'.join(HEADER))
    names = {}
    records = lines[1:]
    for no, line in enumerate(records, 2):
        def fail(msg, no=no, line=line):
            failures.append('line %d: %s: %s' % (no, msg, line))

        if ';' in line:
            fail('";" inside a field')
        bad = sorted({ch for ch in line if (ord(ch) < 32 and ch != '\t') or not ch.encode('cp1251', 'ignore')})
        if bad:
            fail('characters outside Windows-1251 or control characters %r' % ''.join(bad))
        fields = line.split('\t')
        if len(fields) != len(HEADER):
            fail('expected %d tab-separated fields, got %d' % (len(HEADER), len(fields)))
            continue
        name, muscles, picture, description, link = fields
        if not name.strip():
            fail('empty name')
        elif name != name.strip() or '  ' in name:
            fail('name has stray spaces')
        key = fold(name)
        if key in names:
            fail('name repeats line %d (case-insensitive)' % names[key])
        names.setdefault(key, no)
        check_muscles(muscles, groups, fail)
        if picture or link:
            fail('picture and link must stay empty')
        if not description.strip():
            fail('empty description')
    if len(records) < minimum:
        failures.append('%d exercises, at least %d expected' % (len(records), minimum))
    for msg in failures:
        print(msg)
    print('%d lines, %d failures' % (len(records), len(failures)))
    return 1 if failures else 0


def main(argv):
    args = argv[1:]
    minimum = 0
    if '--min' in args:
        at = args.index('--min')
        if at + 1 >= len(args) or not args[at + 1].isdigit():
            print(__doc__.strip())
            return 2
        minimum = int(args[at + 1])
        del args[at:at + 2]
    if len(args) not in (1, 2):
        print(__doc__.strip())
        return 2
    return check(args[0], args[1] if len(args) == 2 else CATS, minimum)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
