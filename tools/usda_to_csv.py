#!/usr/bin/env python3
"""Convert USDA SR21 (FOOD_DES.txt + ABBREV.txt) into the English product base.

Output: one line per food, UTF-8 without BOM, LF line ends, no header:
    name;proteins;fats;carbohydrates;kcal;gi;category;identifier;
Values are per 100 g, with a decimal comma; gi is left empty (USDA has no GI).

Usage: usda_to_csv.py [SOURCE_DIR] [OUTPUT_CSV]
Defaults: ../shared/data/usda-sr21 and data/en_base.csv, relative to the repo root.
"""

import os
import re
import sys
import unicodedata
from decimal import Decimal, InvalidOperation, ROUND_HALF_EVEN

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_SOURCE = os.path.join(REPO_ROOT, "..", "shared", "data", "usda-sr21")
DEFAULT_OUTPUT = os.path.join(REPO_ROOT, "data", "en_base.csv")

FOOD_GROUPS = {
    "0100": "Dairy and Egg Products",
    "0200": "Spices and Herbs",
    "0300": "Baby Foods",
    "0400": "Fats and Oils",
    "0500": "Poultry Products",
    "0600": "Soups, Sauces, and Gravies",
    "0700": "Sausages and Luncheon Meats",
    "0800": "Breakfast Cereals",
    "0900": "Fruits and Fruit Juices",
    "1000": "Pork Products",
    "1100": "Vegetables and Vegetable Products",
    "1200": "Nut and Seed Products",
    "1300": "Beef Products",
    "1400": "Beverages",
    "1500": "Finfish and Shellfish Products",
    "1600": "Legumes and Legume Products",
    "1700": "Lamb, Veal, and Game Products",
    "1800": "Baked Products",
    "1900": "Sweets",
    "2000": "Cereal Grains and Pasta",
    "2100": "Fast Foods",
    "2200": "Meals, Entrees, and Side Dishes",
    "2500": "Snacks",
    "3500": "American Indian/Alaska Native Foods",
    "3600": "Restaurant Foods",
}

# Field positions (0-based) in the SR21 flat files.
FD_NDB, FD_GROUP, FD_LONG_DESC = 0, 1, 2
FD_FIELDS = 14
AB_NDB, AB_KCAL, AB_PROTEIN, AB_FAT, AB_CARB = 0, 3, 4, 5, 7
AB_MIN_FIELDS = 8

# Characters Windows-1251 lacks that NFKD decomposition does not turn into ASCII.
ASCII_FALLBACK = {
    "\u00c6": "AE", "\u00e6": "ae", "\u00d8": "O", "\u00f8": "o",
    "\u00df": "ss", "\u00d0": "D", "\u00f0": "d", "\u00de": "Th",
    "\u00fe": "th", "\u00d7": "x", "\u00f7": "/", "\u00bc": "1/4",
    "\u00bd": "1/2", "\u00be": "3/4", "\u00b2": "2", "\u00b3": "3",
    "\u00b9": "1", "\u00aa": "a", "\u00ba": "o", "\u00bf": "?",
    "\u00a1": "!", "\u00a2": "c", "\u00a3": "L", "\u00a5": "Y",
    "\u00a8": "\"", "\u00af": "-", "\u00b4": "'", "\u00b8": ",",
}

NDB_RE = re.compile(r"^\d{5}$")
TWO_PLACES = Decimal("0.01")


class ConversionError(Exception):
    pass


def to_cp1251_safe(text):
    """Return text with every character Windows-1251 lacks replaced by ASCII."""
    out = []
    for ch in text:
        try:
            ch.encode("cp1251")
            out.append(ch)
            continue
        except UnicodeEncodeError:
            pass
        if ch in ASCII_FALLBACK:
            out.append(ASCII_FALLBACK[ch])
            continue
        base = "".join(c for c in unicodedata.normalize("NFKD", ch)
                       if not unicodedata.combining(c))
        try:
            base.encode("ascii")
        except UnicodeEncodeError:
            raise ConversionError("no ASCII equivalent for U+%04X" % ord(ch))
        out.append(base)
    return "".join(out)


def read_text(path, stats):
    """Read a source file: ASCII expected, Latin-1 if any byte is not ASCII."""
    with open(path, "rb") as f:
        raw = f.read()
    non_ascii = sum(1 for b in raw if b >= 0x80)
    if non_ascii:
        stats["non_ascii"].append((os.path.basename(path), non_ascii))
        return raw.decode("latin-1")
    return raw.decode("ascii")


def split_record(line):
    """Split one '^'-separated record; text fields are wrapped in '~'."""
    fields = []
    i, n = 0, len(line)
    while True:
        if i < n and line[i] == "~":
            end = line.find("~", i + 1)
            if end < 0:
                raise ConversionError("unterminated text field: %r" % line)
            fields.append(line[i + 1:end])
            i = end + 1
            if i < n and line[i] != "^":
                raise ConversionError("text after closing '~': %r" % line)
        else:
            end = line.find("^", i)
            if end < 0:
                end = n
            fields.append(line[i:end])
            i = end
        if i >= n:
            return fields
        i += 1  # skip '^'
        if i == n:
            fields.append("")
            return fields


def records(text):
    for lineno, line in enumerate(text.split("\n"), 1):
        line = line.rstrip("\r")
        if line.strip():
            yield lineno, split_record(line)


def format_number(raw):
    """Decimal comma, at most 2 decimals (half to even), no trailing zeros."""
    try:
        value = Decimal(raw)
    except InvalidOperation:
        raise ConversionError("not a number: %r" % raw)
    value = value.quantize(TWO_PLACES, rounding=ROUND_HALF_EVEN)
    if value == 0:
        return "0"
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text.replace(".", ",")


def parse_number(text):
    return Decimal(text.replace(",", "."))


def load_foods(path, stats):
    foods = {}
    for lineno, f in records(read_text(path, stats)):
        if len(f) != FD_FIELDS:
            raise ConversionError("%s:%d: %d fields, expected %d"
                                  % (path, lineno, len(f), FD_FIELDS))
        ndb = f[FD_NDB]
        if not NDB_RE.match(ndb):
            raise ConversionError("%s:%d: bad NDB number %r" % (path, lineno, ndb))
        if ndb in foods:
            raise ConversionError("%s:%d: duplicate NDB number %s" % (path, lineno, ndb))
        group = f[FD_GROUP]
        if group not in FOOD_GROUPS:
            raise ConversionError("%s:%d: unknown food group code %r"
                                  % (path, lineno, group))
        foods[ndb] = (group, f[FD_LONG_DESC])
    return foods


def load_nutrients(path, stats):
    nutrients = {}
    for lineno, f in records(read_text(path, stats)):
        if len(f) < AB_MIN_FIELDS:
            raise ConversionError("%s:%d: only %d fields" % (path, lineno, len(f)))
        ndb = f[AB_NDB]
        if not NDB_RE.match(ndb):
            raise ConversionError("%s:%d: bad NDB number %r" % (path, lineno, ndb))
        if ndb in nutrients:
            raise ConversionError("%s:%d: duplicate NDB number %s" % (path, lineno, ndb))
        nutrients[ndb] = tuple(f[i].strip() for i in
                               (AB_PROTEIN, AB_FAT, AB_CARB, AB_KCAL))
    return nutrients


def atwater_ok(p, f, c, kcal):
    """Energy within max(15 %, 20 kcal) of the 4/9/4 estimate."""
    estimate = 4 * p + 9 * f + 4 * c
    return abs(kcal - estimate) <= max(Decimal("0.15") * kcal, Decimal(20))


def convert(source_dir, output_path):
    stats = {"non_ascii": [], "empty": {}, "replaced_semicolons": 0,
             "transliterated": 0, "empty_records": []}
    foods = load_foods(os.path.join(source_dir, "FOOD_DES.txt"), stats)
    nutrients = load_nutrients(os.path.join(source_dir, "ABBREV.txt"), stats)

    missing = sorted(set(foods) - set(nutrients))
    extra = sorted(set(nutrients) - set(foods))
    if missing or extra:
        raise ConversionError("FOOD_DES/ABBREV mismatch: %d without nutrients %s, "
                              "%d without description %s"
                              % (len(missing), missing[:5], len(extra), extra[:5]))

    value_names = ("proteins", "fats", "carbohydrates", "kcal")
    empty = {name: 0 for name in value_names}
    lines, failing, names, groups_used = [], [], {}, {}
    for ndb in sorted(foods, key=int):
        group, desc = foods[ndb]
        if ";" in desc:
            stats["replaced_semicolons"] += 1
        name = desc.replace(";", ",").strip()
        safe = to_cp1251_safe(name)
        if safe != name:
            stats["transliterated"] += 1
        name = safe
        if not name:
            raise ConversionError("%s: empty name" % ndb)

        values = []
        raw_values = nutrients[ndb]
        if all(not v for v in raw_values):
            stats["empty_records"].append(ndb)
        for label, raw in zip(value_names, raw_values):
            if raw == "":
                empty[label] += 1
                values.append("0")
            else:
                values.append(format_number(raw))

        category = FOOD_GROUPS[group]
        groups_used[group] = groups_used.get(group, 0) + 1
        fields = [name] + values + ["", category, ndb, ""]
        for field in fields:
            if ";" in field or "\n" in field or "\r" in field:
                raise ConversionError("%s: bad character in field %r" % (ndb, field))
        line = ";".join(fields)
        line.encode("cp1251")
        lines.append(line)
        names[name] = names.get(name, 0) + 1

        p, f, c, kcal = (parse_number(v) for v in values)
        if not atwater_ok(p, f, c, kcal):
            failing.append(ndb)

    out_dir = os.path.dirname(os.path.abspath(output_path))
    os.makedirs(out_dir, exist_ok=True)
    with open(output_path, "w", encoding="utf-8", newline="\n") as out:
        for line in lines:
            out.write(line + "\n")

    total = len(lines)
    duplicate_names = {n: k for n, k in names.items() if k > 1}
    print("written: %s" % output_path)
    print("lines: %d (unique identifiers: %d)" % (total, len(set(foods))))
    print("food groups: %d" % len(groups_used))
    for code in sorted(groups_used):
        print("  %s %-40s %5d" % (code, FOOD_GROUPS[code], groups_used[code]))
    unused = sorted(set(FOOD_GROUPS) - set(groups_used))
    if unused:
        print("  known groups without foods: %s" % ", ".join(unused))
    print("empty source values written as 0: %d (%s)"
          % (sum(empty.values()),
             ", ".join("%s %d" % (k, empty[k]) for k in value_names)))
    if stats["empty_records"]:
        print("foods with no nutrient values at all: %s"
              % ", ".join(stats["empty_records"]))
    print("names with ';' replaced by ',': %d" % stats["replaced_semicolons"])
    print("names transliterated for Windows-1251: %d" % stats["transliterated"])
    for fname, count in stats["non_ascii"]:
        print("non-ASCII bytes read as Latin-1: %s (%d)" % (fname, count))
    print("duplicate names: %d names on %d lines"
          % (len(duplicate_names), sum(duplicate_names.values())))
    print("Atwater check |kcal - (4P+9F+4C)| <= max(15%%, 20 kcal): "
          "%d pass, %d fail (%.2f %% pass)"
          % (total - len(failing), len(failing),
             100.0 * (total - len(failing)) / total if total else 0.0))
    return 0


def main(argv):
    if len(argv) > 3 or any(a in ("-h", "--help") for a in argv[1:]):
        print(__doc__.strip())
        return 0 if len(argv) <= 3 else 2
    source_dir = argv[1] if len(argv) > 1 else DEFAULT_SOURCE
    output_path = argv[2] if len(argv) > 2 else DEFAULT_OUTPUT
    try:
        return convert(source_dir, output_path)
    except (ConversionError, OSError, UnicodeError) as exc:
        print("error: %s" % exc, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
