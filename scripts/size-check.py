#!/usr/bin/env python3
"""Lists functions over 120 lines and files over 800 lines in src/; exits 1 when any is found.

A function is measured from the first line of its signature to its closing brace at column 0.
"""
import pathlib
import re
import sys

MAX_FUNCTION = 120
MAX_FILE = 800
INIT_LIST = re.compile(r"\)\s*(noexcept\s*)?:(?!:)")
ROOT = pathlib.Path(__file__).resolve().parent.parent / "src"


def code_only(text):
    """Blanks comments, string and character literals, keeping line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i)
            delim = ")" + text[i + 2:k] + '"'
            j = text.find(delim, k)
            j = n if j < 0 else j + len(delim)
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(" " * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def long_functions(path):
    lines = code_only(path.read_text(encoding="utf-8", errors="replace")).split("\n")
    found = []
    stack = []  # kinds of the open braces: "scope" (namespace, class) or "body"
    start = None  # first line of the declaration being read at scope level
    head = ""
    body_start = None
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        if stripped.startswith("#"):
            continue
        for ch in line:
            if stack and stack[-1] == "init":
                head += ch
                if ch == "{":
                    stack.append("init")
                elif ch == "}":
                    stack.pop()
                continue
            if all(kind == "scope" for kind in stack):
                if ch == "{" and INIT_LIST.search(head) and re.search(r"[\w>]\s*$", head):
                    stack.append("init")  # a member initialised with braces
                    head += ch
                    continue
                if ch == "{":
                    words = head.split()
                    is_function = "(" in head and not (words and words[0] in ("namespace", "extern"))
                    is_scope = not is_function
                    if is_scope:
                        stack.append("scope")
                    else:
                        stack.append("body")
                        body_start = start
                    start, head = None, ""
                    continue
                if not head.strip() and not ch.isspace():
                    start = number
                if ch in ";}":
                    if ch == "}" and stack:
                        stack.pop()
                    start, head = None, ""
                    continue
                head += ch
            else:
                if ch == "{":
                    stack.append("body")
                elif ch == "}":
                    stack.pop()
                    if all(kind == "scope" for kind in stack):
                        size = number - body_start + 1
                        if size > MAX_FUNCTION:
                            found.append((body_start, size))
                        body_start = None
        head += " "
    return found


def main():
    over = []
    for path in sorted(ROOT.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        rel = path.relative_to(ROOT.parent)
        count = len(path.read_text(encoding="utf-8", errors="replace").splitlines())
        if count > MAX_FILE:
            over.append(f"{rel}: {count} lines (file over {MAX_FILE})")
        for line, size in long_functions(path):
            over.append(f"{rel}:{line}: function of {size} lines (over {MAX_FUNCTION})")
    for entry in over:
        print("size:", entry)
    if over:
        return 1
    print(f"size check: no function over {MAX_FUNCTION} lines, no file over {MAX_FILE} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main())
