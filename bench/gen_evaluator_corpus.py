#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the evaluator benchmark corpus (bench/corpus/evaluator.txt).

Each line is "common<TAB>text<TAB>muparser text" or "extended<TAB>text".
Common-tier texts use only arithmetic, "^", parentheses, signs and the
functions sin, cos, tan, sqrt, exp, ln, abs, min, max, in forms that mean the
same to both evaluators: a sign only right after "(" or ",", never before a
"^" operand; no chained "^"; bounded function arguments, so that no value
comes near a fault or a steep slope. The muparser text differs only in the
name of the tangent ("tg" here). Extended-tier texts use the rest of the
language: div, mod, and/or/xor, comparisons, hexadecimal numbers, rounding
and the other functions, constants, upper-case names, blanks inside numbers.
Every text evaluates without an error. Texts are bucketed by length:
up to 16, 17 to 64 and 65 to 256 characters.

The output is fixed by the seed; run it again only to change the corpus.
"""
import math
import random
import sys

BUCKETS = [(1, 16), (17, 64), (65, 256)]
PER_BUCKET_AND_TIER = 400


def literal(r):
    k = r.random()
    if k < 0.5:
        return str(r.randint(1, 999))
    if k < 0.8:
        return f"{r.randint(0, 99)}.{r.randint(1, 99)}"
    return f"0.{r.randint(1, 999):03d}"


class Common:
    """Expressions of the common tier, with their muparser spelling."""

    def __init__(self, r):
        self.r = r

    def atom(self, depth):
        r = self.r
        k = r.random()
        if depth <= 0 or k < 0.35:
            return (literal(r),) * 2
        if k < 0.5:
            a, b = self.expr(depth - 1)
            return f"({a})", f"({b})"
        if k < 0.6:
            a, b = self.atom(depth - 1)
            return f"(-{a})", f"(-{b})"
        return self.call(depth - 1)

    def call(self, depth):
        r = self.r
        a, b = self.expr(depth)
        k = r.randrange(9)
        if k == 0:
            return f"sin({a})", f"sin({b})"
        if k == 1:
            return f"cos({a})", f"cos({b})"
        if k == 2:
            return f"tg(sin({a}))", f"tan(sin({b}))"
        if k == 3:
            return f"sqrt(abs({a}))", f"sqrt(abs({b}))"
        if k == 4:
            return f"exp(cos({a}))", f"exp(cos({b}))"
        if k == 5:
            return f"ln(abs({a})+1)", f"ln(abs({b})+1)"
        if k == 6:
            return f"abs({a})", f"abs({b})"
        name = "min" if k == 7 else "max"
        args = [self.expr(depth) for _ in range(r.randint(1, 3))]
        return (f"{name}({a},{','.join(x for x, _ in args)})",
                f"{name}({b},{','.join(y for _, y in args)})")

    def power(self, depth):
        r = self.r
        if r.random() < 0.15:
            base = str(r.randint(1, 12)) if r.random() < 0.7 else f"({r.randint(1, 9)}.5)"
            e = r.choice(["2", "3", "0.5", "1.5", "(1/3)"])
            return (f"{base}^{e}",) * 2
        return self.atom(depth)

    def term(self, depth):
        r = self.r
        a, b = self.power(depth)
        for _ in range(r.randint(0, 2)):
            op = r.choice("**/")
            if op == "/":
                k = r.random()
                if k < 0.6:
                    d = (str(r.randint(1, 99)),) * 2
                elif k < 0.8:
                    x, y = self.expr(depth - 1)
                    d = f"(abs({x})+1)", f"(abs({y})+1)"
                else:
                    x, y = self.expr(depth - 1)
                    d = f"exp(sin({x}))", f"exp(sin({y}))"
            else:
                d = self.power(depth - 1)
            a, b = a + op + d[0], b + op + d[1]
        return a, b

    def expr(self, depth):
        r = self.r
        a, b = self.term(depth)
        for _ in range(r.randint(0, 3)):
            op = r.choice("+-")
            x, y = self.term(depth - 1)
            sp = " " if r.random() < 0.2 else ""
            a, b = a + sp + op + sp + x, b + sp + op + sp + y
        return a, b


class Extended:
    """Expressions of the extended tier (this evaluator only)."""

    def __init__(self, r):
        self.r = r

    def number(self):
        r = self.r
        k = r.random()
        if k < 0.15:
            return f"${r.randint(1, 0xFFFF):x}"
        if k < 0.25:
            return f"0x{r.randint(1, 0xFFF):X}"
        if k < 0.35:
            return f"{r.randint(1, 9)}.{r.randint(0, 9)} e {r.choice(['', '+', '-'])}{r.randint(0, 3)}"
        return literal(r)

    def atom(self, depth):
        r = self.r
        k = r.random()
        if depth <= 0 or k < 0.35:
            return self.number()
        if k < 0.45:
            return r.choice(["pi", "e", "PI", "%0"])
        if k < 0.6:
            return f"({self.expr(depth - 1)})"
        return self.call(depth - 1)

    def call(self, depth):
        r = self.r
        a = self.expr(depth)
        forms = [
            f"round({a})", f"round({a},0.01)", f"trunc({a})", f"trunc({a},5)",
            f"frac({a})", f"floor({a})", f"ceil({a})", f"odd({a})", f"even({a})",
            f"sign({a})", f"sqr(sin({a}))", f"lg(abs({a})+1)", f"log(2,abs({a})+1)",
            f"arctg({a})", f"atan({a},2)", f"arcctg({a})", f"th(sin({a}))",
            f"ch(sin({a}))", f"sh(cos({a}))", f"arcsh({a})", f"arcsin(sin({a}))",
            f"arccos(cos({a}))", f"ROUND({a})", f"Abs({a})",
            f"min({a},{self.expr(depth)})", f"max({a},{self.expr(depth)},{self.number()})",
        ]
        return r.choice(forms)

    def logical(self, depth):
        r = self.r
        a = self.atom(depth)
        for _ in range(r.randint(0, 1)):
            a += f" {r.choice(['and', 'or', 'xor', 'AND'])} {self.atom(depth - 1)}"
        return a

    def signed(self, depth):
        return self.logical(depth)

    def term(self, depth):
        r = self.r
        a = self.signed(depth)
        for _ in range(r.randint(0, 2)):
            k = r.random()
            if k < 0.3:
                a += f" {r.choice(['div', 'mod', 'DIV'])} {r.randint(1, 97)}"
            elif k < 0.5:
                a += f"/{r.randint(1, 99)}"
            elif k < 0.6:
                a += f"^{r.randint(1, 3)}"
            else:
                a += "*" + self.signed(depth - 1)
        return a

    def sum(self, depth):
        r = self.r
        a = self.term(depth)
        for _ in range(r.randint(0, 2)):
            a += r.choice("+-") + self.term(depth - 1)
        return a

    def expr(self, depth):
        r = self.r
        a = self.sum(depth)
        if r.random() < 0.25:
            a += r.choice(["<", ">", "=", "<=", ">="]) + self.sum(depth - 1)
        if r.random() < 0.1:
            a = "-" + a
        return a


class Steep(Exception):
    pass


def _trig(f):
    def g(x):
        # A large argument turns a last-bit difference in the decimal
        # conversion into a visible difference of the result.
        if abs(x) > 50:
            raise Steep()
        return f(x)
    return g


_ENV = {"sin": _trig(math.sin), "cos": _trig(math.cos), "tan": _trig(math.tan),
        "sqrt": math.sqrt, "exp": math.exp, "ln": math.log, "abs": abs, "min": min, "max": max}


def well_conditioned(mu_text):
    """True when the common-tier text evaluates with every trigonometric
    argument small (Python's ** is muparser's ^ for these forms)."""
    try:
        v = eval(mu_text.replace("^", "**"), {"__builtins__": {}}, dict(_ENV))
        return isinstance(v, float) or isinstance(v, int)
    except (Steep, OverflowError, ValueError, ZeroDivisionError):
        return False


def bucket_of(text):
    for i, (lo, hi) in enumerate(BUCKETS):
        if lo <= len(text) <= hi:
            return i
    return None


def main():
    r = random.Random(20240603)
    common, extended = Common(r), Extended(r)
    lines = []
    for tier, make in (("common", lambda d: common.expr(d)), ("extended", lambda d: (extended.expr(d),) * 2)):
        counts = [0] * len(BUCKETS)
        seen = set()
        while min(counts) < PER_BUCKET_AND_TIER:
            a, b = make(r.randint(0, 4))
            k = bucket_of(a)
            if k is None or counts[k] >= PER_BUCKET_AND_TIER or a in seen:
                continue
            if tier == "common" and not well_conditioned(b):
                continue
            seen.add(a)
            counts[k] += 1
            lines.append(f"common\t{a}\t{b}" if tier == "common" else f"extended\t{a}")
    out = sys.argv[1] if len(sys.argv) > 1 else "bench/corpus/evaluator.txt"
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
