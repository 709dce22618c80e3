#!/usr/bin/env python3
"""Checks a product base CSV (name;P;F;C;kcal;gi;category;id;) for format and plausibility.

Usage: check_base.py PATH [--stats] [--published IDS.csv]
Prints every failure and the number of lines; exits 1 on any failure.
IDS.csv (id;name per line, default tools/ru_base/published_ids.csv) lists the published
identifiers: each must still be in the base with the same name, and each line of the base
must be in it. --stats adds the glycaemic index coverage and the lines per category.
"""
import os
import re
import sys

FIELDS = 9
NUMBER = re.compile(r'^\d+(,\d)?$')
WHOLE = re.compile(r'^\d+$')
GI_MAX = 110
# Products with at least this many grams of carbohydrates per 100 g count as carbohydrate foods.
CARB_FOOD = 10
PUBLISHED = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'ru_base', 'published_ids.csv')
# Energy of these comes mostly from alcohol or polyols, so P/F/C cannot explain it.
EXEMPT = re.compile(
    r'(?<!\w)(водк\w*|коньяк\w*|вин[оаеу]|пив[оаеу]|ликер\w*|виски|ром|джин\w*|шампанск\w*|'
    r'текил\w*|сидр\w*|настойк\w*|бальзам\w*|глинтвейн\w*|коктейль алкогольн\w*|'
    r'сахарозаменител\w*|ксилит\w*|сорбит\w*|эритрит\w*|стеви\w*|подсластител\w*)(?!\w)',
    re.IGNORECASE)


def number(text):
    return float(text.replace(',', '.'))


def fold(name):
    return name.casefold().replace('ё', 'е')


def read_published(path, failures):
    published = {}
    with open(path, encoding='utf-8') as fh:
        for no, line in enumerate(fh, 1):
            line = line.rstrip('\n')
            ident, sep, name = line.partition(';')
            if not WHOLE.match(ident) or not sep or not name:
                failures.append('%s line %d: expected id;name: %s' % (path, no, line))
            elif int(ident) in published:
                failures.append('%s line %d: identifier %s listed twice' % (path, no, ident))
            else:
                published[int(ident)] = name
    return published


def check(path, stats=False, published_path=PUBLISHED):
    failures = []
    with open(path, 'rb') as fh:
        data = fh.read()
    if data.startswith(b'\xef\xbb\xbf'):
        failures.append('file starts with a byte-order mark')
    if b'\r' in data:
        failures.append('file contains CR characters (LF line ends expected)')
    if data and not data.endswith(b'\n'):
        failures.append('last line has no line end')
    try:
        text = data.decode('utf-8')
    except UnicodeDecodeError as e:
        print('not UTF-8: %s' % e)
        return 1
    # Both faults are reported once above; strip them so the field checks still run.
    text = text[1:] if text.startswith('\ufeff') else text
    lines = [line[:-1] if line.endswith('\r') else line for line in text.split('\n')]
    if lines and lines[-1] == '':
        lines.pop()
    if not lines:
        failures.append('file has no lines')

    names = {}
    ids = {}
    names_by_id = {}
    categories = {}
    with_gi = carb_foods = carb_foods_with_gi = 0
    prev_id = None
    for no, line in enumerate(lines, 1):
        where = 'line %d' % no

        def fail(msg):
            failures.append('%s: %s: %s' % (where, msg, line))

        bad_chars = [ch for ch in line if ord(ch) < 32 or not ch.encode('cp1251', 'ignore')]
        if bad_chars:
            fail('characters outside Windows-1251 or control characters %r' % ''.join(sorted(set(bad_chars))))
        parts = line.split(';')
        if len(parts) != FIELDS or not line.endswith(';'):
            fail('expected %d fields ending with ";", got %d' % (FIELDS, len(parts)))
            continue
        name, p, f, c, kcal, gi, cat, ident, reserved = parts
        if not name.strip():
            fail('empty name')
        elif name != name.strip() or '  ' in name:
            fail('name has stray spaces')
        if not cat.strip():
            fail('empty category')
        if reserved:
            fail('reserved field is not empty')
        values = {}
        for label, value in (('proteins', p), ('fats', f), ('carbohydrates', c), ('kcal', kcal)):
            if not NUMBER.match(value):
                fail('%s %r is not a number with decimal comma and at most 1 decimal' % (label, value))
            else:
                values[label] = number(value)
        if gi and not (WHOLE.match(gi) and 0 <= int(gi) <= GI_MAX):
            fail('gi %r is not a whole number 0-%d' % (gi, GI_MAX))
        if not WHOLE.match(ident):
            fail('identifier %r is not a whole number' % ident)
        else:
            n = int(ident)
            if n in ids:
                fail('identifier %d repeats line %d' % (n, ids[n]))
            ids.setdefault(n, no)
            names_by_id.setdefault(n, name)
            expected = 100001 if prev_id is None else prev_id + 1
            if n != expected:
                fail('identifier %d, expected %d' % (n, expected))
            prev_id = n
        key = fold(name)
        if key in names:
            fail('name repeats line %d (case-insensitive)' % names[key])
        names.setdefault(key, no)
        categories[cat] = categories.get(cat, 0) + 1

        if gi:
            with_gi += 1
        if 'carbohydrates' in values:
            if gi and values['carbohydrates'] <= 0:
                fail('glycaemic index without carbohydrates')
            if values['carbohydrates'] >= CARB_FOOD:
                carb_foods += 1
                carb_foods_with_gi += 1 if gi else 0

        if len(values) == 4:
            pv, fv, cv, kv = values['proteins'], values['fats'], values['carbohydrates'], values['kcal']
            if pv + fv + cv > 100.05:
                fail('proteins+fats+carbohydrates exceed 100 g')
            if kv > 950:
                fail('kcal above 950 per 100 g')
            if not EXEMPT.search(fold(name)):
                atwater = 4 * pv + 9 * fv + 4 * cv
                if abs(kv - atwater) > max(0.15 * kv, 20):
                    fail('kcal %g differs from 4P+9F+4C = %.1f' % (kv, atwater))

    if published_path:
        published = read_published(published_path, failures)
        for n, name in sorted(published.items()):
            if n not in names_by_id:
                failures.append('published identifier %d (%s) is missing' % (n, name))
            elif names_by_id[n] != name:
                failures.append('published identifier %d was %r, now %r' % (n, name, names_by_id[n]))
        for n in sorted(set(names_by_id) - set(published)):
            failures.append('identifier %d (%s) is not in %s' % (n, names_by_id[n], published_path))

    for msg in failures:
        print(msg)
    print('%d lines, %d categories, %d failures' % (len(lines), len(categories), len(failures)))
    if stats:
        def share(part, whole):
            return '%d of %d (%.1f %%)' % (part, whole, 100.0 * part / whole if whole else 0)
        print('products with a glycaemic index: %s' % share(with_gi, len(lines)))
        print('products with >= %d g carbohydrates that have an index: %s'
              % (CARB_FOOD, share(carb_foods_with_gi, carb_foods)))
        for cat, count in sorted(categories.items(), key=lambda kv: (-kv[1], kv[0])):
            print('%5d  %s' % (count, cat))
    return 1 if failures else 0


def main(argv):
    args = argv[1:]
    stats = '--stats' in args
    args = [a for a in args if a != '--stats']
    published = PUBLISHED
    if '--published' in args:
        at = args.index('--published')
        if at + 1 >= len(args):
            print(__doc__.strip())
            return 2
        published = args[at + 1]
        del args[at:at + 2]
    if len(args) != 1:
        print(__doc__.strip())
        return 2
    return check(args[0], stats=stats, published_path=published)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
