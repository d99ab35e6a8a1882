#!/usr/bin/env python3
"""Finds the sources that must stay out of a unity build's batches.

Usage: scripts/unity_clashes.py <build-dir>      (a tree configured with -DCMAKE_UNITY_BUILD=ON)

In a unity build the sources of a target are compiled a batch at a time, one after the other in
one translation unit. What a source makes its own (names in an anonymous namespace, static
functions and variables, const variables at namespace scope, aliases, file-level using-declarations
and -directives, macros not undefined again) is then seen by the sources after it. Where such a
name is a word another source of the same target uses, the two may clash, or the later source's
code may quietly find the earlier one's name. This reads the batches that CMake wrote (every batch
of a target taken as one, as batches shift when sources come and go) and, for each target with
such pairs, prints the pairs and a small set of sources that, kept on their own, leave none: the
lines to add to cmake/Unity.cmake. It prints nothing when the batches are clean.

The reading is by tokens, not by a compiler: it errs on the side of a clash (a word in a comment
is ignored, but a member or a parameter of the same name counts). Sources a batch does not hold
(kept alone already, or with their own compile flags) are not read. Exits 1 if it found a clash.
"""
import re, sys, os, glob, json, collections

KEYWORDS = set("""alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class
concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default
delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline int long
mutable namespace new noexcept not nullptr operator or private protected public register reinterpret_cast
requires return short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while override final
TEST TEST_F TEST_P INSTANTIATE_TEST_SUITE_P std size_t""".split())

tok_re = re.compile(r'[A-Za-z_][A-Za-z_0-9]*|::|->|\S')

def strip(text):
    # Removes comments and string/char literals, keeps line structure.
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            i = n if j < 0 else j + 2
            out.append(' ')
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(')' + m.group(1) + '"', i)
                i = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""')
            else:
                out.append(c); i += 1
        elif c == '"' or (c == "'" and not (i > 0 and text[i-1].isalnum())):
            q = c; j = i + 1
            while j < n and text[j] != q:
                if text[j] == '\\': j += 1
                if text[j] == '\n': break
                j += 1
            i = j + 1
            out.append('""')
        else:
            out.append(c); i += 1
    return ''.join(out)

def analyse(path):
    text = strip(open(path, encoding='utf-8', errors='replace').read())
    macros = set()
    undefs = set()
    lines = []
    for line in text.split('\n'):
        s = line.strip()
        m = re.match(r'#\s*define\s+([A-Za-z_][A-Za-z_0-9]*)', s)
        if m: macros.add(m.group(1))
        m = re.match(r'#\s*undef\s+([A-Za-z_][A-Za-z_0-9]*)', s)
        if m: undefs.add(m.group(1))
        if s.startswith('#'):
            lines.append('')
        else:
            lines.append(line)
    body = '\n'.join(lines)
    toks = tok_re.findall(body)
    alltoks = set(t for t in toks if re.match(r'[A-Za-z_]', t))
    local = set()       # names declared file-locally
    directives = []     # file-level using-directives / using-declarations
    stack = []          # 'ns', 'anon', 'other'
    paren = 0
    stmt = []           # tokens of the current statement at namespace level
    pending_ns = None
    def at_ns_level():
        return all(k in ('ns', 'anon') for k in stack)
    def in_anon():
        return 'anon' in stack
    def record(stmt, brace_open):
        # A declaration at namespace level: its declared name(s).
        if not stmt:
            return
        is_static = stmt[0] == 'static' or (len(stmt) > 1 and stmt[0] in ('inline', 'constexpr') and 'static' in stmt[:3])
        if stmt[0] == 'using':
            if len(stmt) > 1 and stmt[1] == 'namespace':
                directives.append(' '.join(stmt))
                return
            if len(stmt) > 2 and stmt[2] == '=':
                if in_anon() or True:
                    local.add(stmt[1])  # alias: file level or anonymous
                return
            directives.append(' '.join(stmt))
            # using-declaration brings the last name
            names = [t for t in stmt if re.match(r'[A-Za-z_]', t)]
            if names: local.add(names[-1])
            return
        # const and constexpr variables at namespace scope are the file's own too
        is_const = stmt[0] in ('const', 'constexpr') and 'extern' not in stmt
        if not (in_anon() or is_static or is_const):
            return
        if stmt[0] in ('struct', 'class', 'union', 'enum'):
            j = 1
            if j < len(stmt) and stmt[j] in ('class', 'struct'): j += 1
            while j < len(stmt) and stmt[j] in ('alignas',):
                j += 1
            if j < len(stmt) and re.match(r'[A-Za-z_]', stmt[j]):
                local.add(stmt[j])
            if not brace_open or stmt[0] != 'enum':
                pass
            return
        # the declared names: the identifier before a function's parameters, or before each
        # declarator's = [ { , ;
        depth = 0; angle = 0; seen_eq = False
        def ident(k):
            return (k >= 0 and re.match(r'[A-Za-z_]', stmt[k]) and stmt[k] not in KEYWORDS
                    and not stmt[k].startswith('VIVAZE_'))  # (an attribute's macro)
        for k, t in enumerate(stmt):
            if t == '(':
                if depth == 0 and angle == 0 and not seen_eq and ident(k-1):
                    if k > 1 and stmt[k-2] == '::':
                        return  # a member's definition
                    if stmt[k-1] != 'operator' and (in_anon() or is_static):
                        local.add(stmt[k-1])  # (a const-returning function of its own namespace is not)
                    return
                depth += 1
            elif t in ')':
                depth -= 1
            elif t in '{[' and depth == 0 and angle == 0:
                if not seen_eq and ident(k-1): local.add(stmt[k-1])
                depth += 1
            elif t in '}]':
                depth -= 1
            elif depth == 0 and not seen_eq and t == '<' and ident(k-1):
                angle += 1
            elif depth == 0 and not seen_eq and t == '>' and angle:
                angle -= 1
            elif depth == 0 and angle == 0:
                if t == '=':
                    if not seen_eq and ident(k-1): local.add(stmt[k-1])
                    seen_eq = True
                elif t in (',', ';'):
                    if not seen_eq and ident(k-1): local.add(stmt[k-1])
                    seen_eq = False
    i = 0
    enum_pending = False
    while i < len(toks):
        t = toks[i]
        if t == '{':
            if at_ns_level() and paren == 0:
                if stmt[:1] == ['namespace']:
                    kind = 'anon' if len(stmt) == 1 else 'ns'
                    if len(stmt) > 1 and stmt[1] == 'inline': kind = 'ns'
                    stack.append(kind); stmt = []; i += 1; continue
                if stmt[:2] == ['extern', '""']:
                    stack.append('ns'); stmt = []; i += 1; continue
                record(stmt + ["{"], True)
                # unscoped enum inside anonymous namespace: its enumerators
                if stmt and stmt[0] == 'enum' and (len(stmt) < 2 or stmt[1] not in ('class', 'struct')) and in_anon():
                    j = i + 1; d = 0
                    expect = True
                    while j < len(toks) and not (toks[j] == '}' and d == 0):
                        if toks[j] in '({[': d += 1
                        elif toks[j] in ')}]': d -= 1
                        elif d == 0 and expect and re.match(r'[A-Za-z_]', toks[j]):
                            local.add(toks[j]); expect = False
                        elif d == 0 and toks[j] == ',': expect = True
                        j += 1
                stmt = ['{decl}']
            stack.append('other')
        elif t == '}':
            if stack:
                k = stack.pop()
                if k in ('ns', 'anon'):
                    stmt = []
            else:
                pass
        elif at_ns_level():
            if t == '(':
                paren += 1
            elif t == ')':
                paren -= 1
            if t == ';' and paren == 0:
                if stmt and stmt[0] != '{decl}':
                    record(stmt + [';'], False)
                stmt = []
            else:
                if stmt == ['{decl}']:
                    stmt = []
                    if t in (';',):
                        i += 1; continue
                stmt.append(t)
        i += 1
    macros -= undefs
    return {'local': local, 'macros': macros, 'directives': directives, 'tokens': alltoks}

def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().split('\n\n')[1], file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    top = None
    cache_file = os.path.join(build, 'CMakeCache.txt')
    if os.path.exists(cache_file):
        m = re.search(r'^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$', open(cache_file).read(), re.M)
        if m: top = m.group(1).rstrip('/') + '/'
    targets = collections.OrderedDict()
    for unity in sorted(glob.glob(os.path.join(build, '**/Unity/unity_*.cxx'), recursive=True)):
        target_dir = os.path.dirname(os.path.dirname(unity))
        name = os.path.basename(target_dir)[:-len('.dir')]
        batch = int(re.search(r'unity_(\d+)_', os.path.basename(unity)).group(1))
        sources = re.findall(r'#include "([^"]+)"', open(unity).read())
        targets.setdefault((target_dir, name), []).append((batch, sources))
    cache = {}
    def info(path):
        if path not in cache: cache[path] = analyse(path)
        return cache[path]
    found = False
    for (target_dir, name), batches in targets.items():
        sources = [s for _, b in sorted(batches) for s in b]
        for s in sources:
            if not os.path.exists(s):
                print(f'{name}: {s} not made yet (build the tree first); not read', file=sys.stderr)
        sources = [s for s in sources if os.path.exists(s)]
        if len(sources) < 2:
            continue
        edges = collections.defaultdict(set)
        why = []
        for i, a in enumerate(sources):
            A = info(a)
            a_decls = {d.split()[-2]: d for d in A['directives'] if d.split()[1] != 'namespace'}
            a_dirs = [d for d in A['directives'] if d.split()[1] == 'namespace']
            for b in sources[i + 1:]:
                B = info(b)
                b_decls = {d.split()[-2]: d for d in B['directives'] if d.split()[1] != 'namespace'}
                # the same using-declaration in both names the same thing: no clash
                hits = [h for h in sorted((A['local'] | A['macros']) & B['tokens'])
                        if not (h in a_decls and a_decls[h] == b_decls.get(h))]
                hits += [d for d in a_dirs if d not in B['directives']]
                if hits:
                    edges[a].add(b); edges[b].add(a)
                    why.append((a, b, hits))
        if not why:
            continue
        found = True
        # a small set of sources that touches every pair, the most entangled first
        alone = set()
        left = {k: set(v) for k, v in edges.items()}
        while any(left.values()):
            v = max(sorted(left), key=lambda k: len(left[k]))
            alone.add(v)
            for u in left[v]: left[u].discard(v)
            left[v] = set()
        rel = lambda p: p[len(top):] if top and p.startswith(top) else p
        print(f'# {name}:')
        for a, b, hits in why:
            print(f'#   {rel(a)} -> {rel(b)}: {" ".join(hits)}')
        print(f'vivaze_unity_alone({name}')
        print('\n'.join(f'  {rel(s)}' for s in sorted(alone)) + ')')
    return 1 if found else 0

if __name__ == '__main__':
    sys.exit(main())
