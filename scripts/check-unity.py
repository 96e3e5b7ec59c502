#!/usr/bin/env python3
"""Checks the two rules the unity build needs of every .cpp file (see
CMakeLists.txt): no file-scope `using namespace`, and no name local to one
file (in an anonymous namespace, or a static function or variable at namespace
scope) that another file of the same library also declares locally. Under the
unity build such files are compiled as one, and a clash fails only when the two
happen to share a batch.

   scripts/check-unity.py [ROOT]

Prints each breach and exits 1 when there is one."""

import re
import sys
from collections import defaultdict
from pathlib import Path

root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)


def strip(text):
    """The code with comments, string and character literals blanked, lines kept."""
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
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                end = n if end < 0 else end + len(m.group(1)) + 2
                out.append(re.sub(r"[^\n]", " ", text[i:end]))
                i = end
            else:
                out.append(c)
                i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


DECL = re.compile(
    r"^\s*(?:template\s*<[^;{]*>\s*)?(?:(?:static|inline|constexpr|const|extern|thread_local|unsigned|signed)\s+)*"
    r"(?:(?:struct|class|enum(?:\s+class)?|union)\s+(?P<type>[A-Za-z_]\w*)"
    r"|using\s+(?P<alias>[A-Za-z_]\w*)\s*="
    r"|[\w:<>,\s\*&]+?[\s\*&](?P<name>[A-Za-z_]\w*)\s*(?:\(|=|\[|\{|;))")


def local_names(path):
    """(name, line) of the file's local declarations, and the lines of its file-scope `using namespace`."""
    code = strip(path.read_text(encoding="latin-1"))
    names, usings = [], []
    # Stack of scopes: "ns:<name>", "anon", "other".
    stack = []
    pending = ""  # text since the last ; { or }
    line = 1
    for ch in code:
        if ch == "\n":
            line += 1
        if ch == "{":
            head = pending.strip()
            if re.search(r"\bnamespace\s*$", head):
                stack.append("anon")
            elif re.search(r"\bnamespace\s+[\w:]+\s*$", head):
                stack.append("ns:" + re.search(r"\bnamespace\s+([\w:]+)\s*$", head).group(1))
            else:
                if all(s != "other" for s in stack):
                    check(head, stack, names, line)
                stack.append("other")
            pending = ""
        elif ch == "}":
            if stack:
                stack.pop()
            pending = ""
        elif ch == ";":
            head = pending.strip()
            if all(s != "other" for s in stack):
                if re.match(r"using\s+namespace\b", head) and not stack:
                    usings.append(line)
                check(head + ";", stack, names, line)
            pending = ""
        else:
            pending += ch
    return names, usings


def check(head, stack, names, line):
    head = re.sub(r"\s+", " ", head)
    anon = "anon" in stack
    static = re.match(r"(?:template ?<[^>]*> ?)?static\b", head) is not None
    if not (anon or static) or head.startswith(("using namespace", "friend", "return", "typedef")):
        return
    if head.startswith("extern"):
        return
    m = DECL.match(head)
    if not m:
        return
    name = m.group("type") or m.group("alias") or m.group("name")
    if name and name not in ("operator", "const", "override", "final"):
        # Names in different named namespaces do not meet.
        scope = "::".join(s[3:] for s in stack if s.startswith("ns:"))
        names.append((scope + "::" + name if scope else name, line))


def library(path):
    rel = path.relative_to(root).as_posix()
    if rel.startswith("src/"):
        return "screens" if "/screens/" in rel else "engine"
    return "/".join(rel.split("/")[:2])  # tests/<area>, bench, fuzz


def main():
    breaches = []
    seen = defaultdict(lambda: defaultdict(list))  # library -> name -> [(file, line)]
    for folder in ("src", "tests", "bench", "fuzz"):
        for path in sorted((root / folder).rglob("*.cpp")):
            names, usings = local_names(path)
            rel = path.relative_to(root).as_posix()
            for line in usings:
                breaches.append(f"{rel}:{line}: file-scope `using namespace`")
            for name, line in set(names):
                seen[library(path)][name].append((rel, line))
    for lib, table in seen.items():
        for name, places in sorted(table.items()):
            files = sorted({f for f, _ in places})
            if len(files) > 1:
                where = ", ".join(f"{f}:{l}" for f, l in sorted(places))
                breaches.append(f"`{name}` is local to more than one file of {lib}: {where}")
    for b in breaches:
        print(b)
    if breaches:
        print(f"check-unity: {len(breaches)} breach(es) of the unity-build rules (see CMakeLists.txt)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
