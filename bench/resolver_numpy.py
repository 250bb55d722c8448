#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The numeric column of bench/tabla_exactos: reads a document of linear
equations (one a line, «.» as the decimal separator) and solves it with numpy
in doubles, as a numpy user would.

    resolver_numpy.py [--rango] DOCUMENTO

Plain lines («-12*x1 + 5*x2 = 37») are read with one regular expression;
any other line (decimals, parentheses, terms on both sides, functions and
constants as Orvanta names them) by a small reader of linear forms. The
system is solved with numpy.linalg.solve; a large banded one (numpy has no
sparse solver) by elimination on its band; with --rango, the ranks come
first (numpy.linalg.matrix_rank) and lstsq gives one solution. Prints the
kind, the ranks and the first values."""
import math
import re
import sys

import numpy as np

PLANO_TERMINO = r"\s*[+-]?\s*\d+\s*\*\s*[A-Za-z_]\w*"
PLANO = re.compile(r"^(?:%s)(?:\s*[+-]\s*\d+\s*\*\s*[A-Za-z_]\w*)*\s*=\s*([+-]?\s*\d+)\s*$" % PLANO_TERMINO)
TERMINO = re.compile(r"([+-]?)\s*(\d+)\s*\*\s*([A-Za-z_]\w*)")
FICHA = re.compile(r"\s*(?:(\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+)|([A-Za-z_]\w*)|(\S))")

# The calculator's values: its Pi and e are stored with 15 digits.
CONSTANTES = {"pi": 3.14159265358979, "e": 2.71828182845905}
FUNCIONES = {"sin": math.sin, "cos": math.cos, "tg": math.tan, "ln": math.log, "log": math.log10,
             "exp": math.exp, "arctg": math.atan, "sinh": math.sinh, "cosh": math.cosh, "tgh": math.tanh}


class Lector:
    """Recursive descent over the tokens of one side; a linear form is a
    (dict of coefficients, constant) pair, added in place."""

    def __init__(self, texto):
        self.fichas = [(n, m, o) for n, m, o in FICHA.findall(texto)]
        self.i = 0

    def ver(self):
        return self.fichas[self.i][2] if self.i < len(self.fichas) else None

    def suma(self):
        coef, const = self.producto()
        while self.ver() in ("+", "-"):
            signo = 1.0 if self.fichas[self.i][2] == "+" else -1.0
            self.i += 1
            c2, k2 = self.producto()
            for nombre, v in c2.items():
                coef[nombre] = coef.get(nombre, 0.0) + signo * v
            const += signo * k2
        return coef, const

    def producto(self):
        coef, const = self.potencia()
        while self.ver() in ("*", "/"):
            op = self.fichas[self.i][2]
            self.i += 1
            c2, k2 = self.potencia()
            if op == "/":
                if c2:
                    raise ValueError("divisor con incógnitas")
                coef, const = {n: v / k2 for n, v in coef.items()}, const / k2
            elif not coef:
                coef, const = {n: v * const for n, v in c2.items()}, const * k2
            elif not c2:
                coef, const = {n: v * k2 for n, v in coef.items()}, const * k2
            else:
                raise ValueError("producto de incógnitas")
        return coef, const

    def potencia(self):
        coef, const = self.unario()
        if self.ver() == "^":
            self.i += 1
            c2, k2 = self.potencia()
            if coef or c2:
                raise ValueError("potencia con incógnitas")
            return {}, math.pow(const, k2)
        return coef, const

    def unario(self):
        numero, nombre, op = self.fichas[self.i]
        self.i += 1
        if op == "-":
            coef, const = self.unario()
            return {n: -v for n, v in coef.items()}, -const
        if op == "+":
            return self.unario()
        if op == "(":
            forma = self.suma()
            self.esperar(")")
            return forma
        if numero:
            return {}, float(numero)
        clave = nombre.lower()
        if clave in FUNCIONES and self.ver() == "(":
            self.i += 1
            coef, const = self.suma()
            self.esperar(")")
            if coef:
                raise ValueError("función de una incógnita")
            return {}, FUNCIONES[clave](const)
        if clave in CONSTANTES:
            return {}, CONSTANTES[clave]
        if nombre:
            return {clave: 1.0}, 0.0
        raise ValueError("se esperaba un número o una incógnita")

    def esperar(self, c):
        if self.ver() != c:
            raise ValueError("se esperaba «%s»" % c)
        self.i += 1


def leer(ruta):
    """Triplets (row, column, value), the right-hand sides and the names."""
    columnas, filas, cols, vals, b = {}, [], [], [], []
    with open(ruta, encoding="cp1252") as f:
        for linea in f:
            linea = linea.strip()
            if not linea or linea.startswith("//"):
                continue
            i = len(b)
            plano = PLANO.match(linea)
            if plano:
                terminos = [(s, c, n.lower()) for s, c, n in TERMINO.findall(linea.split("=")[0])]
                for signo, c, nombre in terminos:
                    filas.append(i)
                    cols.append(columnas.setdefault(nombre, len(columnas)))
                    vals.append(-float(c) if signo == "-" else float(c))
                b.append(float(plano.group(1).replace(" ", "")))
                continue
            izquierda, derecha = linea.split("=")
            ci, ki = Lector(izquierda).suma()
            cd, kd = Lector(derecha).suma()
            for nombre, v in cd.items():
                ci[nombre] = ci.get(nombre, 0.0) - v
            for nombre, v in ci.items():
                filas.append(i)
                cols.append(columnas.setdefault(nombre, len(columnas)))
                vals.append(v)
            b.append(kd - ki)
    return np.array(filas), np.array(cols), np.array(vals), np.array(b), list(columnas)


def banda(filas, cols, vals, b, w):
    """Gaussian elimination without pivoting on the band (strictly diagonally
    dominant systems); None when a pivot is too small for that."""
    n = len(b)
    ab = np.zeros((n, 2 * w + 1))
    np.add.at(ab, (filas, cols - filas + w), vals)
    y = b.astype(float).copy()
    for k in range(n - 1):
        pivote = ab[k, w]
        if abs(pivote) < 1e-8 * np.abs(ab[k]).sum():
            return None
        fin = min(w, n - 1 - k)
        for r in range(1, fin + 1):
            f = ab[k + r, w - r] / pivote
            if f:
                ab[k + r, w - r:2 * w - r + 1] -= f * ab[k, w:2 * w + 1]
                y[k + r] -= f * y[k]
    x = np.zeros(n)
    for k in range(n - 1, -1, -1):
        fin = min(w, n - 1 - k)
        x[k] = (y[k] - ab[k, w + 1:w + 1 + fin] @ x[k + 1:k + 1 + fin]) / ab[k, w]
    return x


def main():
    args = sys.argv[1:]
    con_rango = "--rango" in args
    args = [a for a in args if a != "--rango"]
    filas, cols, vals, b, nombres = leer(args[0])
    m, n = len(b), len(nombres)
    w = int(np.abs(filas - cols).max()) if len(filas) else 0
    x = None
    if not con_rango and m == n and n >= 500 and w <= 50:
        x = banda(filas, cols, vals, b, w)
    if x is None:
        a = np.zeros((m, n))
        np.add.at(a, (filas, cols), vals)
        if con_rango or m != n:
            r = np.linalg.matrix_rank(a)
            ra = np.linalg.matrix_rank(np.column_stack([a, b]))
            x = np.linalg.lstsq(a, b, rcond=None)[0]
            tipo = "incompatible" if ra > r else ("determinado" if r == n else "indeterminado")
            print("%s, rangos %d y %d" % (tipo, r, ra))
        else:
            x = np.linalg.solve(a, b)
    for nombre, v in list(zip(nombres, x))[:3]:
        print("%s = %.15g" % (nombre, v))


if __name__ == "__main__":
    main()
