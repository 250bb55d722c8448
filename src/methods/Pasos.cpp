// SPDX-License-Identifier: GPL-3.0-or-later
// CalcularPasos: the matrix in the order of first appearance, the method's
// stages, the discussion by ranks and the solution read from the last form.
#include "methods/Pasos.h"

#include <algorithm>

#include "exact/DiscusionParametro.h"
#include "methods/Eliminador.h"
#include "methods/PasosCramer.h"
#include "methods/PasosLectura.h"
#include "methods/PasosParametricos.h"
#include "platform/Cancel.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace pasos {

namespace {

// The Resultado's augmented matrix, dense, columns in the shown order.
Matriz Inicial(const Resultado& r, const std::vector<std::int32_t>& columnas) {
  // Builds the dense matrix with n coefficient columns in shown order and the constants in column
  // n. Expects columnas to be a permutation of 0..n-1, as OrdenColumnas returns it.
  const std::size_t n = columnas.size();
  // Inverse of columnas: lugar[c] is the shown position of Resultado column c. With columnas {2,
  // 0, 1} it becomes {1, 2, 0}, so a coefficient stored under column 2 lands in dense column 0.
  std::vector<std::int32_t> lugar(r.NumIncognitas(), 0);
  for (std::size_t k = 0; k < n; ++k) lugar[static_cast<std::size_t>(columnas[k])] = static_cast<std::int32_t>(k);
  Matriz a(r.matrizExacta.size(), std::vector<Racional>(n + 1));
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only the listed pairs are written; the other cells keep the zero of a default Racional.
    for (const auto& [c, q] : r.matrizExacta[i].coef) a[i][static_cast<std::size_t>(lugar[static_cast<std::size_t>(c)])] = q;
    a[i][n] = r.matrizExacta[i].termino;
  }
  return a;
}

// Reads both ranks off the pivots, so it must run after Adelante(n + 1), which lets the constants
// column hold a pivot. A pivot in column n is a row 0 = c with c != 0 and counts only for the
// augmented rank. With 3 unknowns, pivots {0, 1, 3} give ranks 2 and 3, incompatible; {0, 1} give
// 2 and 2, below 3, so indeterminate.
void Rangos(Pasos& p, const Eliminador& e) {
  const auto n = static_cast<std::int32_t>(p.nombres.size());
  p.rangoCoeficientes = 0;
  for (std::int32_t c : e.Pivotes()) p.rangoCoeficientes += c < n ? 1 : 0;
  p.rangoAmpliada = static_cast<std::int32_t>(e.Pivotes().size());
  if (p.rangoAmpliada > p.rangoCoeficientes)
    p.tipo = Resultado::SIS_INCOMPATIBLE;
  else
    p.tipo = p.rangoCoeficientes == n ? Resultado::SIS_DETERMINADO : Resultado::SIS_INDETERMINADO;
}

// A form constante + sum coef*x(f) over the free columns, dense.
struct Forma {
  // The vector has one slot per shown column, pivot columns included; those slots stay zero in a
  // finished form.
  Racional constante;
  std::vector<Racional> coef;
};

// Turns the dense form into the sparse Despeje the views read. Zero coefficients are dropped, so
// an unknown with a single value ends with empty terminos.
Despeje DeForma(std::int32_t columna, const Forma& f, std::string ecuacion) {
  Despeje d;
  d.columna = columna;
  d.ecuacion = std::move(ecuacion);
  d.constante = f.constante;
  for (std::size_t j = 0; j < f.coef.size(); ++j)
    if (sgn(f.coef[j]) != 0) d.terminos.emplace_back(static_cast<std::int32_t>(j), f.coef[j]);
  return d;
}

// Row k with the unknowns after its pivot replaced by their values, when
// they all have one («y - 2·3 = -4»); empty otherwise.
std::string Sustituida(const Pasos& p, const std::vector<Racional>& fila, std::size_t c, const std::vector<Forma>& x) {
  const std::size_t n = p.nombres.size();
  // A row with just the pivot term and the constant lets TextoFila write the left side in its
  // usual style; the right side is then cut off at the last " = " and added again at the end.
  std::vector<Racional> sola(n + 1);
  sola[c] = fila[c];
  sola[n] = fila[n];
  std::string t = TextoFila(sola, p.nombres);
  t.erase(t.rfind(" = "));
  bool alguna = false;
  for (std::size_t j = c + 1; j < n; ++j) {
    if (sgn(fila[j]) == 0) continue;
    // One later unknown that still depends on a free one has no plain number to show, so the whole
    // substituted text is given up.
    for (const Racional& q : x[j].coef)
      if (sgn(q) != 0) return {};
    const Racional m = abs(fila[j]);
    const Racional& v = x[j].constante;
    // Negative values and fractions go in parentheses, since the sign of the coefficient is
    // written before them: -3 times a value of -2 reads " - 3·(-2)". A coefficient of 1 or -1
    // leaves only its sign.
    const std::string valor = sgn(v) < 0 || v.get_den() != 1 ? "(" + TextoNumero(v) + ")" : TextoNumero(v);
    t += (sgn(fila[j]) < 0 ? " - " : " + ") + (m == 1 ? std::string() : TextoNumero(m) + "\xB7") + valor;
    alguna = true;
  }
  // Without any later unknown the text would merely repeat the row, so an empty string tells
  // Sustitucion to add no arrow.
  return alguna ? t + " = " + TextoNumero(fila[n]) : std::string();
}

// Free unknowns first, then each pivot unknown from the last pivot up,
// substituting the ones already found.
void Sustitucion(Pasos& p, const Matriz& a, const std::vector<std::int32_t>& pivotes) {
  // x[j] holds each unknown written over the free ones. For x + 2y - z = 3 and y + z = 4 with z
  // free, the last row gives y = 4 - z; the first then gives constant 3 - 2·4 = -5 and z
  // coefficient 2 + 1 = 3, so x = -5 + 3z.
  const std::size_t n = p.nombres.size();
  std::vector<char> pivote(n, 0);
  for (std::int32_t c : pivotes) pivote[static_cast<std::size_t>(c)] = 1;
  std::vector<Forma> x(n, Forma{0, std::vector<Racional>(n)});
  for (std::size_t c = 0; c < n; ++c) {
    if (pivote[c]) continue;
    // A free unknown is the form 0 + 1·itself, which lets the loop below substitute free and pivot
    // unknowns in the same way.
    x[c].coef[c] = 1;
    Despeje d;
    d.columna = static_cast<std::int32_t>(c);
    d.libre = true;
    p.despejes.push_back(d);
  }
  // The test comes before the decrement, so the unsigned k runs from the last pivot to 0 and an
  // empty list is skipped. Going upwards matters: a column to the right of the pivot is either
  // free or the pivot of a lower row, so its form is already in x.
  for (std::size_t k = pivotes.size(); k-- > 0;) {
    CheckCancel();
    const auto c = static_cast<std::size_t>(pivotes[k]);
    Forma f{a[k][n], std::vector<Racional>(n)};
    for (std::size_t j = c + 1; j < n; ++j) {
      if (sgn(a[k][j]) == 0) continue;
      f.constante -= a[k][j] * x[j].constante;
      for (std::size_t t = 0; t < n; ++t) f.coef[t] -= a[k][j] * x[j].coef[t];
    }
    // Gauss's route never calls Normalizar, so the pivot may be other than 1 and has to be divided
    // out of the constant and the coefficients.
    f.constante /= a[k][c];
    for (Racional& q : f.coef) q /= a[k][c];
    std::string ecuacion = "F" + std::to_string(k + 1) + ": " + TextoFila(a[k], p.nombres);
    if (const std::string sustituida = Sustituida(p, a[k], c, x); !sustituida.empty())
      ecuacion += "  ->  " + sustituida;
    x[c] = f;
    p.despejes.push_back(DeForma(static_cast<std::int32_t>(c), f, std::move(ecuacion)));
  }
}

// Gauss–Jordan: each pivot row of the reduced form gives its unknown.
void LecturaReducida(Pasos& p, const Matriz& a, const std::vector<std::int32_t>& pivotes) {
  // Needs the matrix after Atras and Normalizar: with pivots of 1 and zeros in the other pivot
  // columns, a row can be read without substitution.
  const std::size_t n = p.nombres.size();
  std::vector<char> pivote(n, 0);
  for (std::int32_t c : pivotes) pivote[static_cast<std::size_t>(c)] = 1;
  for (std::size_t k = 0; k < pivotes.size(); ++k) {
    const auto c = static_cast<std::size_t>(pivotes[k]);
    Forma f{a[k][n], std::vector<Racional>(n)};
    // Free terms change sign as they cross to the right: x - 3z = -5 becomes x = -5 + 3z. Pivot
    // columns are skipped, or the unknown's own 1 would enter its form.
    for (std::size_t j = 0; j < n; ++j)
      if (!pivote[j]) f.coef[j] = -a[k][j];
    p.despejes.push_back(DeForma(static_cast<std::int32_t>(c), f, "F" + std::to_string(k + 1) + ": " + TextoFila(a[k], p.nombres)));
  }
  // Here the free unknowns follow the pivot ones; Sustitucion lists them first.
  for (std::size_t c = 0; c < n; ++c) {
    if (pivote[c]) continue;
    Despeje d;
    d.columna = static_cast<std::int32_t>(c);
    d.libre = true;
    p.despejes.push_back(d);
  }
}

// Every non-zero minor that fixes a rank: rows of the initial matrix that
// became the echelon form's pivot rows, and the pivot columns.
void Menores(Pasos& p, const Matriz& inicial, const Eliminador& e) {
  // Uses the ranks in p, so Rangos must have run on the same Eliminador.
  const auto piv = e.Pivotes();
  // Takes the first orden pivots. They come in increasing column order, so a pivot in the
  // constants column is the last one and stays out of the coefficient minor.
  auto menor = [&](std::size_t orden) {
    Menor m;
    for (std::size_t k = 0; k < orden; ++k) {
      m.filas.push_back(e.Origen()[k]);
      m.columnas.push_back(piv[k]);
    }
    // The rows keep pivot order, which need not be ascending, so a row swap can change the sign of
    // valor; for the rank only its being non-zero counts.
    for (std::int32_t f : m.filas) {
      std::vector<Racional> fila;
      for (std::int32_t c : m.columnas) fila.push_back(inicial[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]);
      m.matriz.push_back(std::move(fila));
    }
    m.valor = DeterminanteDe(m.matriz);
    p.menores.push_back(std::move(m));
  };
  // Rank 0 has no minor to show. When the ranks are equal this one minor serves both; ranks 2 and
  // 3 add a second, of order 3, that includes the constants column.
  if (p.rangoCoeficientes > 0) menor(static_cast<std::size_t>(p.rangoCoeficientes));
  if (p.rangoAmpliada > p.rangoCoeficientes) menor(static_cast<std::size_t>(p.rangoAmpliada));
}

// Appends its stages to p.etapas through the Eliminador, so a caller that has already stored
// stages there must clear them first.
void Discutir(Pasos& p, const Matriz& inicial) {
  const auto n = static_cast<std::int32_t>(p.nombres.size());
  Eliminador e(inicial, n, !p.fracciones, p.etapas);
  e.EtapaInicial();
  e.AEnteros();
  e.Adelante(n + 1);
  Rangos(p, e);
  Menores(p, inicial, e);
}

// A discussion by parameters: Gauss's method (or the discussion by ranks,
// which is its triangular form) with the parameter in the entries.
Pasos PasosConParametros(const Resultado& r, Metodo metodo, bool fracciones) {
  Pasos p;
  p.metodo = metodo;
  p.fracciones = fracciones;
  p.separador = r.separador;
  const std::size_t n = r.NumIncognitas();
  // The early returns leave disponible false, so motivo is what a view has to show.
  if (r.sistemaParametrico == nullptr || r.parametros.size() != 1) {
    p.motivo = T("Los pasos con dos parámetros no se muestran todavía: el bloque da cada caso");
    return p;
  }
  if (metodo == Metodo::Cramer || metodo == Metodo::Inversa) {
    p.motivo = T("Con parámetros, los pasos se muestran con los métodos de Gauss y de Gauss-Jordan o la "
                 "discusión por rangos: el bloque da cada caso");
    return p;
  }
  const std::size_t filas = r.sistemaParametrico->filas.size();
  if (n > MAX_PASOS || filas > MAX_PASOS) {
    p.motivo = T("Los pasos se muestran para sistemas de hasta 12 ecuaciones y 12 incógnitas; este tiene ") +
               std::to_string(filas) + (filas == 1 ? T(" ecuación y ") : T(" ecuaciones y ")) + std::to_string(n) +
               (n == 1 ? T(" incógnita") : T(" incógnitas"));
    return p;
  }
  p.disponible = true;
  p.columnas = OrdenColumnas(r);
  for (std::int32_t c : p.columnas) p.nombres.push_back(r.incognitas[static_cast<std::size_t>(c)]);
  // No elimination runs on p here, so Rangos has nothing to read; type and ranks are copied from
  // the Resultado.
  p.tipo = r.tipo;
  p.rangoCoeficientes = r.rangoCoeficientes;
  p.rangoAmpliada = r.rangoAmpliada;
  p.parametrico = CalcularPasosParametricos(r, p.columnas, metodo,
                                            fracciones);
  return p;
}

}  // namespace

}  // namespace pasos

std::vector<std::int32_t> OrdenColumnas(const Resultado& r) {
  const std::size_t n = r.NumIncognitas();
  std::vector<std::int32_t> columnas;
  std::vector<char> esta(n, 0);
  for (std::int32_t c : r.ordenAparicion) {
    // Out-of-range and repeated columns are skipped and the loop below adds those never listed, so
    // the result is a permutation. With n = 3, {2, 2, 5} gives {2}, then {2, 0, 1}.
    if (c < 0 || static_cast<std::size_t>(c) >= n || esta[static_cast<std::size_t>(c)]) continue;
    esta[static_cast<std::size_t>(c)] = 1;
    columnas.push_back(c);
  }
  for (std::size_t c = 0; c < n; ++c)
    if (!esta[c]) columnas.push_back(static_cast<std::int32_t>(c));
  // The result block's free unknowns go last: the echelon form's pivots are
  // then the block's pivot unknowns, and back substitution leaves free the
  // unknowns that the block leaves free.
  if (r.tipo == Resultado::SIS_INDETERMINADO && r.soluciones.size() == n)
    std::stable_partition(columnas.begin(), columnas.end(),
                          [&](std::int32_t c) { return !r.soluciones[static_cast<std::size_t>(c)].libre; });
  // The partition is stable, so each group keeps its order: {2, 0, 1} with 0 free becomes {2, 1,
  // 0}.
  return columnas;
}

Pasos CalcularPasos(const Resultado& r, std::string_view texto, Metodo metodo, bool fracciones) {
  using namespace pasos;
  Pasos p;
  p.metodo = metodo;
  p.fracciones = fracciones;
  p.separador = r.separador;
  const std::size_t n = r.NumIncognitas(), m = r.matrizExacta.size();
  // Goes before the exactness and size checks, since a result with cases takes its own route with
  // its own limits.
  if (!r.casos.empty()) return PasosConParametros(r, metodo, fracciones);
  if (!r.Exacto()) {
    p.motivo = T("Los pasos se muestran solo para sistemas exactos (sin funciones, Pi, e ni potencias no enteras)");
    return p;
  }
  if (n > MAX_PASOS || m > MAX_PASOS) {
    p.motivo = T("Los pasos se muestran para sistemas de hasta 12 ecuaciones y 12 incógnitas; este tiene ") +
               std::to_string(m) + (m == 1 ? T(" ecuación y ") : T(" ecuaciones y ")) + std::to_string(n) +
               (n == 1 ? T(" incógnita") : T(" incógnitas"));
    return p;
  }
  if (n == 0) {
    p.motivo = T("El sistema no tiene incógnitas");
    return p;
  }
  p.disponible = true;
  p.columnas = OrdenColumnas(r);
  for (std::int32_t c : p.columnas) p.nombres.push_back(r.incognitas[static_cast<std::size_t>(c)]);
  // Stays unchanged throughout: the reading, the minors and the determinants need the matrix as it
  // was before any row operation.
  const Matriz inicial = Inicial(r, p.columnas);
  p.lectura = Lectura(texto, inicial, p.nombres);
  p.decimales = Decimales(texto, r.separador);
  const auto ni = static_cast<std::int32_t>(n);

  switch (metodo) {
    case Metodo::Gauss:
    case Metodo::GaussJordan: {
      Eliminador e(inicial, ni, !fracciones, p.etapas);
      e.EtapaInicial();
      e.AEnteros();
      // The extra column lets the constants hold a pivot, which is how Rangos detects an
      // incompatible system.
      e.Adelante(ni + 1);
      Rangos(p, e);
      if (metodo == Metodo::GaussJordan) {
        e.Atras();
        e.Normalizar();
      }
      // An incompatible system has no values to read, so despejes stays empty while the stages and
      // ranks remain.
      if (p.tipo != Resultado::SIS_INCOMPATIBLE) {
        if (metodo == Metodo::Gauss)
          Sustitucion(p, e.A(), e.Pivotes());
        else
          LecturaReducida(p, e.A(), e.Pivotes());
      }
      break;
    }
    case Metodo::Discusion:
      Discutir(p, inicial);
      break;
    case Metodo::Cramer:
    case Metodo::Inversa:
      // On failure motivo is already set and disponible stays true. The stages are cleared so that
      // the discussion starts its own list, while a det A already stored in determinantes is kept.
      if (!(metodo == Metodo::Cramer ? Cramer(p, inicial) : Inversa(p, inicial))) {
        p.aplicable = false;
        p.etapas.clear();
        Discutir(p, inicial);
      }
      break;
  }
  return p;
}

}  // namespace orvanta
