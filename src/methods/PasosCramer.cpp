// SPDX-License-Identifier: GPL-3.0-or-later
// Cramer's rule (each determinant written out) and the inverse matrix by
// Gauss–Jordan on (A | I).
#include "methods/PasosCramer.h"

#include "methods/Eliminador.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta::pasos {

namespace {

// A factor of a written-out product: negative numbers and fractions in
// parentheses.
std::string Factor(const Racional& q) {
  // So 5 stays 5, -3 becomes (-3) and 1/2 becomes (1/2).
  const std::string t = TextoNumero(q);
  return sgn(q) < 0 || q.get_den() != 1 ? "(" + t + ")" : t;
}

// The factors 2, -3 and 1/2 give 2·(-3)·(1/2); an empty list gives an empty string.
std::string Producto(const std::vector<Racional>& f) {
  std::string t;
  for (const Racional& q : f) t += (t.empty() ? "" : "\xB7") + Factor(q);
  return t;
}

// Compares rows with unknowns and, on a mismatch, leaves the reason in p.motivo for the caller to
// show.
bool Cuadrado(Pasos& p, const Matriz& inicial, const char* metodo) {
  const std::size_t n = p.nombres.size(), m = inicial.size();
  if (n == m) return true;
  p.motivo = T(metodo) + T(" solo se aplica a sistemas con tantas ecuaciones como incógnitas; este tiene ") +
             std::to_string(m) + (m == 1 ? T(" ecuación y ") : T(" ecuaciones y ")) + std::to_string(n) +
             (n == 1 ? T(" incógnita") : T(" incógnitas"));
  return false;
}

Matriz Coeficientes(const Matriz& inicial) {
  Matriz a = inicial;
  // The constants are the last cell of each row, so removing it leaves A.
  for (auto& f : a) f.pop_back();
  return a;
}

}  // namespace

// Expects a square matrix of order at least 1. The closing line with the value is added for every
// order, so a 1×1 determinant has that line alone.
Determinante CalcularDeterminante(std::string nombre, std::int32_t columna, const Matriz& a, bool enteros) {
  Determinante d;
  d.nombre = std::move(nombre);
  d.columna = columna;
  d.matriz = a;
  const std::string det = "det " + d.nombre + " = ";
  const std::size_t n = a.size();
  if (n == 1) {
    d.valor = a[0][0];
  } else if (n == 2) {
    // For rows (1, 2) and (3, 4) the lines are 1·4 - 2·3, then 4 - 6, then the value -2.
    const Racional u = a[0][0] * a[1][1], v = a[0][1] * a[1][0];
    d.valor = u - v;
    d.desarrollo.push_back(det + Producto({a[0][0], a[1][1]}) + " - " + Producto({a[0][1], a[1][0]}));
    d.desarrollo.push_back("= " + Factor(u) + " - " + Factor(v));
  } else if (n == 3) {
    // Sarrus: three diagonals down to the right, three to the left.
    static constexpr int kMas[3][3][2] = {{{0, 0}, {1, 1}, {2, 2}}, {{0, 1}, {1, 2}, {2, 0}}, {{0, 2}, {1, 0}, {2, 1}}};
    // Each triple lists the (row, column) cells of one diagonal; these three are subtracted, those
    // of kMas added.
    static constexpr int kMenos[3][3][2] = {{{0, 2}, {1, 1}, {2, 0}}, {{0, 0}, {1, 2}, {2, 1}}, {{0, 1}, {1, 0}, {2, 2}}};
    std::string productos = det, valores = "= ";
    d.valor = 0;
    for (int signo = 0; signo < 2; ++signo) {
      for (int t = 0; t < 3; ++t) {
        const auto& diag = signo == 0 ? kMas[t] : kMenos[t];
        std::vector<Racional> f;
        for (const auto& ij : diag) f.push_back(a[static_cast<std::size_t>(ij[0])][static_cast<std::size_t>(ij[1])]);
        const Racional v = f[0] * f[1] * f[2];
        // The explicit Racional gives both branches of the conditional the same type; the negation
        // alone may be an unevaluated expression.
        d.valor += signo == 0 ? v : Racional(-v);
        const bool primero = signo == 0 && t == 0;
        productos += (primero ? "" : signo == 0 ? " + " : " - ") + Producto(f);
        valores += (primero ? "" : signo == 0 ? " + " : " - ") + Factor(v);
      }
    }
    d.desarrollo.push_back(productos);
    d.desarrollo.push_back(valores);
  } else {
    // Elimination: a swap changes the sign, F(i) -> a·F(i) + b·F(j) and
    // F(i) -> a·F(i) multiply the determinant by a; integer rows stay
    // integer unless fractions are asked for, and the factors are divided
    // out at the end.
    Eliminador e(a, static_cast<std::int32_t>(n), enteros, d.etapas);
    e.EtapaInicial(ClaseEtapa::Determinante);
    e.AEnteros(ClaseEtapa::Determinante);
    // There is no constants column here, so the pivots are sought in the n columns of the matrix
    // itself.
    e.Adelante(static_cast<std::int32_t>(n), ClaseEtapa::Determinante);
    d.intercambios = e.Intercambios();
    std::vector<Racional> diagonal, factores;
    // A square echelon form is upper triangular, so the diagonal product is its determinant. A
    // singular matrix leaves a zero on the diagonal and the value comes out as 0.
    for (std::size_t i = 0; i < n; ++i) diagonal.push_back(e.A()[i][i]);
    // Covers the scaling to integers as well as the elimination, since both write their operations
    // to d.etapas. Missing one would leave the value multiplied by that factor.
    for (const Etapa& etapa : d.etapas)
      for (const Operacion& op : etapa.operaciones)
        if (op.tipo != Operacion::Tipo::Intercambio && op.factor != 1) factores.push_back(op.factor);
    Racional producto = 1, divisor = 1;
    for (const Racional& q : diagonal) producto *= q;
    for (const Racional& q : factores) divisor *= q;
    // With one swap, a diagonal product of 24 and factors 2 and 3, the value is -24 / 6 = -4. Row
    // factors are non-zero, so the division is defined.
    d.valor = (d.intercambios % 2 != 0 ? Racional(-producto) : producto) / divisor;
    std::string t = det + (d.intercambios % 2 != 0 ? "-" : "") + T("(producto de la diagonal)");
    if (!factores.empty()) t += T(" / (producto de los factores de las filas)");
    d.desarrollo.push_back(t);
    t = std::string("= ") + (d.intercambios % 2 != 0 ? "-" : "") + "(" + Producto(diagonal) + ")";
    if (!factores.empty()) t += " / (" + Producto(factores) + ")";
    d.desarrollo.push_back(t);
  }
  d.desarrollo.push_back(det + TextoNumero(d.valor));
  return d;
}

// When det A is zero it returns false but leaves det A in p.determinantes, so the views can still
// show why the rule fails.
bool Cramer(Pasos& p, const Matriz& inicial) {
  if (!Cuadrado(p, inicial, "La regla de Cramer")) return false;
  const std::size_t n = p.nombres.size();
  const Matriz a = Coeficientes(inicial);
  p.determinantes.push_back(CalcularDeterminante("A", -1, a, !p.fracciones));
  // A copy, not a reference: the later push_back calls may move the vector's elements.
  const Racional detA = p.determinantes[0].valor;
  if (sgn(detA) == 0) {
    p.motivo = T("det A = 0: la regla de Cramer no se aplica");
    return false;
  }
  for (std::size_t c = 0; c < n; ++c) {
    CheckCancel();
    Matriz ac = a;
    // Column c of A is replaced by the constants; a fresh copy of A is taken each time so that
    // earlier replacements do not remain.
    for (std::size_t i = 0; i < n; ++i) ac[i][c] = inicial[i][n];
    p.determinantes.push_back(CalcularDeterminante("A_" + p.nombres[c], static_cast<std::int32_t>(c), ac, !p.fracciones));
  }
  for (std::size_t c = 0; c < n; ++c) {
    Despeje d;
    d.columna = static_cast<std::int32_t>(c);
    // Index 0 is det A, so the determinant for column c is at c + 1. For 2x + y = 5 and x + y = 3,
    // det A_x = 2 and det A = 1 give x = 2.
    const Racional& dc = p.determinantes[c + 1].valor;
    d.constante = dc / detA;
    d.ecuacion = "det A_" + p.nombres[c] + " / det A = " + Factor(dc) + " / " + Factor(detA);
    p.despejes.push_back(std::move(d));
  }
  // A non-zero det A already fixes both ranks at n, so no elimination is needed to find them.
  p.rangoCoeficientes = p.rangoAmpliada = static_cast<std::int32_t>(n);
  p.tipo = Resultado::SIS_DETERMINADO;
  return true;
}

bool Inversa(Pasos& p, const Matriz& inicial) {
  if (!Cuadrado(p, inicial, "El método de la matriz inversa")) return false;
  const std::size_t n = p.nombres.size();
  const Matriz a = Coeficientes(inicial);
  // The plain value is enough for the test; the determinant is written out only when it is zero
  // and has to justify the refusal.
  const Racional detA = DeterminanteDe(a);
  if (sgn(detA) == 0) {
    p.determinantes.push_back(CalcularDeterminante("A", -1, a, !p.fracciones));
    p.motivo = T("det A = 0: la matriz A no tiene inversa");
    return false;
  }
  Matriz ai = a;
  for (std::size_t i = 0; i < n; ++i) {
    // Each row is widened to 2n with the identity on the right: row (1, 2) of a 2×2 matrix becomes
    // (1, 2, 1, 0).
    ai[i].resize(2 * n);
    ai[i][n + i] = 1;
  }
  Eliminador e(ai, static_cast<std::int32_t>(n), !p.fracciones, p.etapas);
  e.EtapaInicial();
  e.AEnteros();
  // Pivots are sought only in the n columns of A. As det A != 0 each of them gets one, so after
  // Atras and Normalizar the left half is the identity and the right half the inverse.
  e.Adelante(static_cast<std::int32_t>(n));
  e.Atras();
  e.Normalizar();
  p.inversa.assign(n, std::vector<Racional>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) p.inversa[i][j] = e.A()[i][n + j];
  for (std::size_t c = 0; c < n; ++c) {
    Despeje d;
    d.columna = static_cast<std::int32_t>(c);
    std::string suma;
    d.constante = 0;
    for (std::size_t j = 0; j < n; ++j) {
      // Row c of the inverse times the constants. For the system 2x + y = 5, x + y = 3 the inverse
      // has rows (1, -1) and (-1, 2), so x = 5 - 3 = 2 and y = -5 + 6 = 1; the text for x is 1·5 +
      // (-1)·3.
      d.constante += p.inversa[c][j] * inicial[j][n];
      suma += (j == 0 ? "" : " + ") + Factor(p.inversa[c][j]) + "\xB7" + Factor(inicial[j][n]);
    }
    d.ecuacion = suma;
    p.despejes.push_back(std::move(d));
  }
  p.rangoCoeficientes = p.rangoAmpliada = static_cast<std::int32_t>(n);
  p.tipo = Resultado::SIS_DETERMINADO;
  return true;
}

}  // namespace orvanta::pasos
