#!/usr/bin/env python3
"""Checks the two rules the unity build needs of the .cpp files under src,
tests, bench and fuzz (see CMakeLists.txt):
 - no `using namespace` (nor a `using X::y;` or `using enum`) at namespace
   scope: at file scope, in a named namespace or in an anonymous one, it
   reaches the files after it in the batch, which open the same namespaces.
   One inside a function body is fine, and so is one in a program of a
   single file (a benchmark or a fuzz target);
 - no name that one file of a library defines for itself at namespace scope
   and another file of the same library defines too. Such names are those in
   an anonymous namespace, static functions and variables, and the ones each
   file that holds them defines anew: the classes, structs, unions and enums
   (with an unscoped enum's enumerators) and the type aliases a file defines,
   const, constexpr and inline variables and functions, and function
   templates. Names in different named namespaces do not meet, and what a
   class or function body holds is not looked at.
Under the unity build several files are compiled as one, and a clash fails
only when the two happen to share a batch. What a pattern cannot see (a
function that argument-dependent lookup finds in two namespaces, ...)
scripts/check-one-batch.sh finds by compiling each target as one batch.

   scripts/check-unity.py [ROOT]

Prints each breach and exits 1 when there is one."""

import re
import sys
from collections import defaultdict
from pathlib import Path

root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)


def strip(text):
    """The code with comments, string and character literals and preprocessor
    lines blanked, lines kept."""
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
        elif c == "'" and re.search(r"(?<![\w.])\d[\w']*$", text[max(0, i - 64):i]):
            out.append(c)  # a digit separator (1'000), not a character literal
            i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j, n)
            closed = j < n and text[j] == c
            out.append(c + " " * (j - i - 1) + (c if closed else ""))
            i = j + 1 if closed else j
        else:
            out.append(c)
            i += 1
    return blank_directives("".join(out))


def blank_directives(code):
    """The code with its preprocessor lines (and their continuations) blanked,
    so that the declaration after an #include starts a statement of its own."""
    lines = code.split("\n")
    directive = False
    for k, line in enumerate(lines):
        if directive or line.lstrip().startswith("#"):
            directive = line.rstrip().endswith("\\")
            lines[k] = " " * len(line)
    return "\n".join(lines)


TEMPLATE = r"template\s*<(?:[^<>;{}]|<(?:[^<>;{}]|<[^<>;{}]*>)*>)*>\s*"
DECL = re.compile(
    r"^\s*(?P<template>" + TEMPLATE + r")?"
    r"(?P<specifiers>(?:(?:static|inline|constexpr|consteval|constinit|const|thread_local|unsigned|signed)\s+)*)"
    r"(?:(?P<kind>struct|class|enum(?:\s+(?:class|struct))?|union)\s+(?P<type>[A-Za-z_]\w*)\s*(?:final\s*)?(?::(?!:)|;|$)"
    r"|using\s+(?P<alias>[A-Za-z_]\w*)\s*="
    r"|(?=[A-Za-z_]|::)[\w:<>,\s\*&]+?[\s\*&](?P<name>[A-Za-z_]\w*)\s*(?P<after>\(|=|\[|\{|;))")


def local_names(path):
    """(name, line) of the file's local declarations, and (line, what) of its namespace-scope `using`s."""
    code = strip(path.read_text(encoding="latin-1"))
    names, usings = [], []
    # Stack of scopes: "ns:<name>", "anon", "enum" (the enumerators of an
    # unscoped enum being noted), "other" (a body not looked into).
    stack = []
    pending = ""  # text since the last ; { or }
    line = 1

    def looked_at():
        return all(s not in ("other", "enum") for s in stack)

    def enumerator():
        m = re.match(r"\s*([A-Za-z_]\w*)", pending)
        if m:
            note(m.group(1), [s for s in stack if s != "enum"], names, line)

    for ch in code:
        if ch == "\n":
            line += 1
        if stack and stack[-1] == "enum" and ch in ",}":
            enumerator()
            if ch == "}":
                stack.pop()
            pending = ""
        elif ch == "{":
            head = pending.strip()
            if re.search(r"\bnamespace\s*$", head):
                stack.append("anon")
            elif re.search(r"\bnamespace\s+[\w:]+\s*$", head):
                stack.append("ns:" + re.search(r"\bnamespace\s+([\w:]+)\s*$", head).group(1))
            else:
                noted = looked_at() and check(head, True, stack, names, line)
                unscoped_enum = re.match(r"(?:typedef\s+)?enum\b(?!\s+(?:class|struct)\b)", head)
                stack.append("enum" if noted and unscoped_enum else "other")
            pending = ""
        elif ch == "}":
            if stack:
                stack.pop()
            pending = ""
        elif ch == ";":
            head = pending.strip()
            if looked_at():
                # At namespace scope (the file's, a named or an anonymous
                # namespace's) a `using` reaches the later files of the batch:
                # they reopen the same namespaces.
                if re.match(r"using\s+namespace\b", head):
                    usings.append((line, "namespace-scope `using namespace`"))
                elif re.match(r"using\s+(?:enum\b|[\w:]*::\s*\w+\s*$)", head):
                    usings.append((line, "namespace-scope `using` declaration"))
                check(head + ";", False, stack, names, line)
            pending = ""
        else:
            pending += ch
    return names, usings


def check(head, opens, stack, names, line):
    """Notes the name the declaration `head` (followed by a body or an
    initialiser in braces when `opens`) makes when it is one another file
    could clash with; whether it did."""
    head = re.sub(r"\s+", " ", head).strip()
    if head.startswith(("using namespace", "friend", "return", "extern")):
        return False
    if head.startswith("typedef"):
        m = re.search(r"([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)*;$", head)
        if m and ("anon" in stack or not opens):
            note(m.group(1), stack, names, line)
        return bool(m)
    m = DECL.match(head)
    if not m:
        return False
    specifiers = m.group("specifiers").split()
    if "anon" in stack or "static" in specifiers:
        local = True  # internal linkage
    elif m.group("type"):
        local = opens  # a type defined here (not just declared)
    elif m.group("alias"):
        local = True
    else:
        function = m.group("after") == "("
        defined = opens or not function  # a function with its body, or a variable
        local = defined and (bool(m.group("template")) or
                             any(s in specifiers for s in ("const", "constexpr", "consteval", "constinit", "inline")))
    name = m.group("type") or m.group("alias") or m.group("name")
    if not local or not name or name in ("operator", "const", "override", "final"):
        return False
    note(name, stack, names, line)
    return True


def note(name, stack, names, line):
    # Names in different named namespaces do not meet.
    scope = "::".join(s[3:] for s in stack if s.startswith("ns:"))
    names.append((scope + "::" + name if scope else name, line))


def library(path):
    rel = path.relative_to(root).as_posix()
    if rel.startswith("src/"):
        return "screens" if "/screens/" in rel else "engine"
    return "/".join(rel.split("/")[:2])  # tests/<area>; a bench or fuzz program is its one file


def main():
    breaches = []
    seen = defaultdict(lambda: defaultdict(list))  # library -> name -> [(file, line)]
    for folder in ("src", "tests", "bench", "fuzz"):
        for path in sorted((root / folder).rglob("*.cpp")):
            names, usings = local_names(path)
            rel = path.relative_to(root).as_posix()
            if library(path) != rel:  # a one-file program has no batch to reach into
                for line, what in usings:
                    breaches.append(f"{rel}:{line}: {what}")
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
    print("check-unity: the unity-build rules hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
