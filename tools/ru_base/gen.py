# Builds data/ru_base.csv from the product tables in tools/ru_base/d*.py.
# Usage: python3 tools/ru_base/gen.py [--publish] [OUT.csv]
# Where the values come from: SOURCES.md.
#
# Identifiers are kept in published_ids.csv (id;name): a published product keeps its
# identifier for good, whatever the order of the tables; a new product gets the next free
# one. --publish appends the new products to published_ids.csv. Lines are written in
# identifier order.
import glob, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))

ROWS = []

def fmt(x):
    x = round(float(x) + 0.0, 1)
    if abs(x - round(x)) < 1e-9:
        return str(int(round(x)))
    return ('%.1f' % x).replace('.', ',')

def add(cat, name, p, f, c, k=None, gi=''):
    p, f, c = round(p, 1), round(f, 1), round(c, 1)
    if k is None:
        k = round(4 * p + 9 * f + 4 * c)
    ROWS.append([name.strip(), p, f, c, k, str(gi).strip(), cat])

def T(cat, text):
    for raw in text.strip('\n').splitlines():
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        parts = [s.strip() for s in line.split('|')]
        if len(parts) < 4 or len(parts) > 6:
            raise SystemExit('bad row: ' + line)
        parts += [''] * (6 - len(parts))
        name, p, f, c, k, gi = parts
        add(cat, name, float(p), float(f), float(c), float(k) if k else None, gi)

ADJ = {
    'f': dict(raw='сырая', boil='отварная', stew='тушёная', fry='жареная', bake='запечённая'),
    'm': dict(raw='сырой', boil='отварной', stew='тушёный', fry='жареный', bake='запечённый'),
    'n': dict(raw='сырое', boil='отварное', stew='тушёное', fry='жареное', bake='запечённое'),
    'p': dict(raw='сырые', boil='отварные', stew='тушёные', fry='жареные', bake='запечённые'),
}
INV = dict(grill='на гриле', steam='на пару')
# (protein factor, fat factor, fat added, carbohydrate added): water loss concentrates
# protein; frying adds oil (and flour for fish).
FACT = {
    'meat': dict(raw=(1, 1, 0, 0), boil=(1.4, 1.05, 0, 0), stew=(1.3, 1.1, 0, 0),
                 fry=(1.35, 1.1, 3, 0), bake=(1.4, 1.0, 0, 0), grill=(1.45, 0.9, 0, 0)),
    'bird': dict(raw=(1, 1, 0, 0), boil=(1.27, 1.0, 0, 0), stew=(1.2, 1.0, 0, 0),
                 fry=(1.3, 1.05, 4, 0), bake=(1.3, 1.05, 0, 0), grill=(1.32, 0.95, 0, 0),
                 steam=(1.25, 1.0, 0, 0)),
    'fish': dict(raw=(1, 1, 0, 0), boil=(1.15, 1.0, 0, 0), steam=(1.12, 1.0, 0, 0),
                 fry=(1.15, 1.0, None, 4), bake=(1.2, 1.05, 0, 0), grill=(1.22, 1.0, 0, 0)),
}

def cook(cat, base, g, p, f, c=0.0, kind='meat', methods=('raw', 'boil', 'stew', 'fry', 'bake')):
    for m in methods:
        kp, kf, addf, addc = FACT[kind][m]
        if addf is None:
            addf = 6 if f < 5 else (4 if f < 10 else 2)
        name = base + ' ' + (INV[m] if m in INV else ADJ[g][m])
        add(cat, name, p * kp, f * kf + addf, c + addc)

G = dict(T=T, add=add, cook=cook)
for path in sorted(glob.glob(os.path.join(HERE, 'd*.py'))):
    exec(compile(open(path, encoding='utf-8').read(), path, 'exec'), G)

seen = {}
for r in ROWS:
    key = r[0].lower().replace('ё', 'е')
    if key in seen:
        raise SystemExit('duplicate name: %s' % r[0])
    seen[key] = 1

PUBLISHED = os.path.join(HERE, 'published_ids.csv')

def read_published(path):
    by_name = {}
    with open(path, encoding='utf-8') as fh:
        for no, line in enumerate(fh, 1):
            line = line.rstrip('\n')
            if not line:
                continue
            ident, _, name = line.partition(';')
            if not ident.isdigit() or not name:
                raise SystemExit('%s line %d: expected id;name' % (path, no))
            by_name[name] = int(ident)
    return by_name

args = [a for a in sys.argv[1:] if a != '--publish']
publish = '--publish' in sys.argv[1:]
published = read_published(PUBLISHED)
names = set(r[0] for r in ROWS)
gone = sorted((i, n) for n, i in published.items() if n not in names)
if gone:
    raise SystemExit('published products missing from the tables (an identifier never changes '
                     'its name):\n' + '\n'.join('%d;%s' % g for g in gone))

next_id = max(published.values(), default=100000) + 1
lines, new = [], []
for name, p, f, c, k, gi, cat in ROWS:
    ident = published.get(name)
    if ident is None:
        ident = next_id
        next_id += 1
        new.append((ident, name))
    lines.append((ident, ';'.join([name, fmt(p), fmt(f), fmt(c), fmt(k), gi, cat, str(ident), ''])))
lines.sort()

out = args[0] if args else os.path.join(HERE, '..', '..', 'data', 'ru_base.csv')
with open(out, 'w', encoding='utf-8', newline='\n') as fh:
    for _, line in lines:
        fh.write(line + '\n')
print(len(ROWS), 'rows ->', out)
if new and publish:
    with open(PUBLISHED, 'a', encoding='utf-8', newline='\n') as fh:
        for ident, name in new:
            fh.write('%d;%s\n' % (ident, name))
    print(len(new), 'new products published ->', PUBLISHED)
elif new:
    print(len(new), 'new products not yet in published_ids.csv (run with --publish)')
