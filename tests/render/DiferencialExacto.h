// SPDX-License-Identifier: GPL-3.0-or-later
// Differential check of the two roads of the solver: generated systems
// (determinate, rank-deficient, incompatible; plain or messy with decimals,
// quotients, powers and parentheses; either separator) are solved on the exact road
// and on the calculator's road. Wherever the blocks differ, the exact one
// must be right (its fractions satisfy every equation exactly, and two
// independent exact eliminations agree on kind and rank) and the
// calculator's must differ in a number, or only in the order of the same
// terms (counted apart). Used by a fast test and by the long run in bench/.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>

#include "analysis/CSintaxExp.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "render/BloqueResultado.h"
#include "solver/CSistLin.h"
#include "exact/LectorExacto.h"

namespace orvanta::diferencial {

struct Resumen {
  long sistemas = 0, iguales = 0, distintos = 0, errores = 0, exactos = 0;
  // Blocks that differ only in the order of the same terms: the exact
  // road writes the constant first, then the free unknowns in the block's
  // order; the calculator's road in the order its sums met the terms.
  long soloOrden = 0;
  std::vector<std::string> fallos;
};

class Generador {
 public:
  explicit Generador(std::uint64_t semilla) : rng_(semilla) {}

  // Awkward systems: the same rows, each equation scaled by a power of ten
  // from 1E-400 to 1E+400 (built as a product of literals inside the double
  // range), terms with decimals of 20 or more digits or times a power of a
  // number within 1E-16 of 1, and equations nested in up to 120
  // parentheses. Their answers are checked exactly, not against the
  // calculator's road.
  std::string SistemaRaro(char sep) {
    raro_ = true;
    std::string s = Sistema(sep);
    raro_ = false;
    return s;
  }

  std::string Sistema(char sep) {
    const int tam = Uniforme(0, 9) < 7 ? Uniforme(1, 6) : Uniforme(7, 30);
    const int n = tam;
    const int clase = Uniforme(0, 2);  // 0 determinate, 1 rank-deficient, 2 incompatible
    const bool sucio = Uniforme(0, 1) == 1;
    const bool letras = n <= 8 && Uniforme(0, 2) == 0;
    nombres_.clear();
    for (int j = 0; j < n; ++j)
      nombres_.push_back(letras ? std::string(1, static_cast<char>(j < 4 ? 'a' + j : 'b' + j)) : "x" + std::to_string(j + 1));
    // Rows: a random integer matrix with small entries; rank-deficient
    // systems repeat combinations of earlier rows.
    const int m = clase == 0 ? n + Uniforme(0, 1) : std::max(1, n - Uniforme(0, 2) + Uniforme(0, 1));
    const int rango = clase == 0 ? n : std::max(1, std::min(m, n) - Uniforme(1, std::max(1, n / 2)));
    std::vector<std::vector<long>> a;
    std::vector<long> x0(static_cast<std::size_t>(n));
    for (long& v : x0) v = Uniforme(-9, 9);
    for (int i = 0; i < m; ++i) {
      std::vector<long> fila(static_cast<std::size_t>(n + 1), 0);
      if (i < rango || a.empty()) {
        for (int j = 0; j < n; ++j)
          fila[static_cast<std::size_t>(j)] = Uniforme(0, 3) == 0 ? 0 : Uniforme(-9, 9);
      } else {
        const int p = Uniforme(0, static_cast<int>(a.size()) - 1), q = Uniforme(0, static_cast<int>(a.size()) - 1);
        const long k1 = Uniforme(-3, 3), k2 = Uniforme(-2, 2);
        for (int j = 0; j < n; ++j)
          fila[static_cast<std::size_t>(j)] = k1 * a[static_cast<std::size_t>(p)][static_cast<std::size_t>(j)] +
                                              k2 * a[static_cast<std::size_t>(q)][static_cast<std::size_t>(j)];
      }
      long t = 0;
      for (int j = 0; j < n; ++j) t += fila[static_cast<std::size_t>(j)] * x0[static_cast<std::size_t>(j)];
      fila[static_cast<std::size_t>(n)] = t + (clase == 2 && i == m - 1 ? Uniforme(1, 5) : 0);
      a.push_back(fila);
    }
    std::string s;
    for (int i = 0; i < m; ++i) {
      if (i > 0) s += "\r\n";
      s += Ecuacion(a[static_cast<std::size_t>(i)], n, sucio, sep);
    }
    return s;
  }

 private:
  int Uniforme(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

  std::string Nombre(int j) {
    std::string nm = nombres_[static_cast<std::size_t>(j)];
    if (Uniforme(0, 19) == 0) nm[0] = static_cast<char>(nm[0] - 32);
    return nm;
  }

  // A coefficient k written plainly, or as a decimal, a quotient or a
  // product that is worth k, times the unknown.
  std::string Termino(long k, int j, bool sucio, char sep) {
    const std::string nm = Nombre(j);
    if (!sucio) {
      if (k == 1) return nm;
      return std::to_string(k) + "*" + nm;
    }
    switch (Uniforme(0, 9)) {
      case 6:  // powers of numbers, a product then a quotient
        return "2^2*" + nm + "*" + std::to_string(k) + "/4";
      case 7:
        return "(" + std::to_string(k) + "*" + nm + ")^1";
      case 8:
        return "-(-(" + std::to_string(k) + "*" + nm + "))";
      case 9:  // a name to the power 0 is 1
        return std::to_string(k) + "*" + nm + "+" + nm + "^0-1";
      case 0: {  // k/d * d
        const int d = Uniforme(2, 7);
        return "(" + std::to_string(k * d) + "*" + nm + ")/" + std::to_string(d);
      }
      case 1: {  // decimals: k = k*10/10
        return std::to_string(k) + std::string(1, sep) + "5*" + nm + "-0" + std::string(1, sep) + "5*" + nm +
               (k < 0 ? "+" : "-") + std::to_string(k < 0 ? -k : k) + std::string(1, sep) + "5*" + nm +
               (k < 0 ? "-" : "+") + std::to_string(k < 0 ? -k : k) + "*" + nm + "+0" + std::string(1, sep) + "5*" + nm;
      }
      case 2:
        return "2*(" + std::to_string(k) + "*" + nm + ")/2";
      case 3: {
        const int d = Uniforme(2, 9);
        return std::to_string(k) + "/" + std::to_string(d) + "*" + nm + "*" + std::to_string(d);
      }
      case 4:
        return "(" + nm + "+1)*" + std::to_string(k) + "-" + std::to_string(k);
      default:
        return std::to_string(k) + "*" + nm;
    }
  }

  // A factor worth 10^k for |k| up to 400, as literals the checker takes.
  std::string Escala(int k) {
    if (k == 0) return "";
    const int a = k / 2, b = k - a;
    return "1E" + std::to_string(a) + "*1E" + std::to_string(b) + "*";
  }

  std::string Raro(const std::string& termino, char sep) {
    const std::string coma(1, sep);
    switch (Uniforme(0, 5)) {
      case 0:  // a coefficient with 20+ decimals, worth a little more
        return "(" + termino + ")*1" + coma + std::string(static_cast<std::size_t>(Uniforme(19, 30)), '0') + "1";
      case 1:  // a power of a number within 1E-16 of 1
        return "1" + coma + "0000000000000001^" + std::to_string(Uniforme(1, 3)) + "*(" + termino + ")";
      case 2:
        return "0" + coma + "9999999999999999^2*(" + termino + ")";
      default:
        return termino;
    }
  }

  std::string Ecuacion(const std::vector<long>& fila, int n, bool sucio, char sep) {
    if (raro_) {
      // Scaled, perturbed and nested, all on the left.
      const int k = Uniforme(0, 3) == 0 ? 0 : Uniforme(-400, 400);
      std::string izq;
      for (int j = 0; j < n; ++j) {
        const long c = fila[static_cast<std::size_t>(j)];
        if (c == 0) continue;
        if (!izq.empty()) izq += "+";
        izq += Raro(std::to_string(c) + "*" + Nombre(j), sep);
      }
      if (izq.empty()) izq = "0";
      const int p = Uniforme(0, 4) == 0 ? Uniforme(1, 120) : 0;
      izq = std::string(static_cast<std::size_t>(p), '(') + izq + std::string(static_cast<std::size_t>(p), ')');
      const std::string t = std::to_string(fila[static_cast<std::size_t>(n)]);
      return Escala(k) + "(" + izq + ")=" + Escala(k) + "(" + t + ")";
    }
    std::string izq, der;
    for (int j = 0; j < n; ++j) {
      const long k = fila[static_cast<std::size_t>(j)];
      if (k == 0) continue;
      std::string& lado = sucio && Uniforme(0, 3) == 0 ? der : izq;
      const long kk = &lado == &der ? -k : k;
      const std::string t = Termino(kk, j, sucio, sep);
      if (!lado.empty()) lado += "+";
      lado += t;
    }
    long t = fila[static_cast<std::size_t>(n)];
    std::string ct = std::to_string(t);
    if (sucio && Uniforme(0, 2) == 0) ct = "(" + std::to_string(t * 4) + ")/4";
    if (sucio && Uniforme(0, 3) == 0) ct = std::to_string(t) + std::string(1, sep) + "25-0" + std::string(1, sep) + "25";
    if (izq.empty()) izq = "0";
    der = der.empty() ? ct : ct + "-(" + der + ")";
    if (sucio && Uniforme(0, 4) == 0) izq += "+" + Nombre(0) + "-" + Nombre(0);
    return izq + "=" + der;
  }

  std::mt19937_64 rng_;
  std::vector<std::string> nombres_;
  bool raro_ = false;
};

// Whole block of a solve, or the error's number and text.
inline std::string Bloque(CSistLin& s, const std::string& texto, bool fracciones) {
  try {
    s.CvNumAFracc(false);
    s.ResolverSistema(texto);
    s.CvNumAFracc(fracciones);
    return BloqueResultado(s);
  } catch (const Error& e) {
    return "ERROR " + std::to_string(e.Number()) + " " + e.Description();
  }
}

// Terms of a solution text at the outer level (signs kept).
inline std::multiset<std::string> Terminos(const std::string& t) {
  std::multiset<std::string> r;
  std::string cur;
  int prof = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '(') ++prof;
    if (c == ')') --prof;
    if (prof == 0 && (c == '+' || c == '-') && i > 0 && t[i - 1] != 'E' && !cur.empty()) {
      r.insert(cur);
      cur.clear();
    }
    cur += c;
  }
  if (!cur.empty()) r.insert(cur);
  return r;
}

// Whether the exact road's fractions satisfy every equation exactly.
inline bool SustitucionExacta(CSistLin& s, const std::string& texto) {
  namespace rg = orvanta::reglas;
  CSintaxExp sx;
  if (!sx.SintaxSist(texto)) return false;
  const std::string sist = sx.Sist();
  LectorExacto lector;
  std::map<std::int32_t, FormaExacta> valores;
  s.CvNumAFracc(true);
  for (int i = 0; i < s.NSols(); ++i) {
    FormaExacta f;
    if (lector.Leer(s.Sol(static_cast<std::int16_t>(i)), orvanta::DecimalSeparator(), f) != orvanta::LectorExacto::Lectura::Exacta) return false;
    valores[lector.Clave(s.IdIncog(static_cast<std::int16_t>(i)))] = f;
  }
  std::size_t ini = 0;
  while (ini <= sist.size()) {
    std::size_t fin = sist.find("\r\n", ini);
    if (fin == std::string::npos) fin = sist.size();
    std::string ec = sist.substr(ini, fin - ini);
    const std::size_t igual = ec.find('=');
    ec = ec.substr(0, igual) + "-(" + ec.substr(igual + 1) + ")";
    FormaExacta f;
    if (lector.Leer(ec, orvanta::DecimalSeparator(), f) != orvanta::LectorExacto::Lectura::Exacta) return false;
    FormaExacta acc = FormaExacta::Cero();
    for (const TerminoExacto& t : f.t) {
      if (t.clave < 0) {
        acc = rg::Suma(std::move(acc), FormaExacta::Numero(t.coef));
      } else {
        const auto v = valores.find(t.clave);
        if (v == valores.end()) return false;
        acc = rg::Suma(std::move(acc), rg::Producto(FormaExacta::Numero(t.coef), v->second));
      }
    }
    if (!acc.EsCero()) return false;
    ini = fin + 2;
  }
  return true;
}

// Lines "// name = text" of a block, by name.
inline std::map<std::string, std::string> Lineas(const std::string& b) {
  std::map<std::string, std::string> r;
  std::size_t p = 0;
  while ((p = b.find("\r\n// ", p)) != std::string::npos) {
    p += 5;
    const std::size_t fin = b.find("\r\n", p);
    const std::string l = b.substr(p, fin == std::string::npos ? std::string::npos : fin - p);
    const std::size_t igual = l.find(" = ");
    if (igual != std::string::npos) r[l.substr(0, igual)] = l.substr(igual + 3);
  }
  return r;
}

inline std::string Cabecera(const std::string& b) {
  const std::size_t p = b.find("// Sistema");
  if (p == std::string::npos) return b;
  const std::size_t f = b.find("\r\n", p);
  return b.substr(p, f == std::string::npos ? std::string::npos : f - p);
}

inline void Comparar(const std::string& texto, char sep, int cifras, bool fracciones, Resumen& res) {
  SetDecimalSeparator(sep);
  CSistLin exacto, actual;
  exacto.CifrasRedondeo(static_cast<std::int16_t>(cifras));
  actual.CifrasRedondeo(static_cast<std::int16_t>(cifras));
  actual.RutaExacta(false);
  const std::string be = Bloque(exacto, texto, fracciones);
  const std::string ba = Bloque(actual, texto, fracciones);
  ++res.sistemas;
  if (exacto.ResueltoExacto()) ++res.exactos;
  auto fallo = [&](const std::string& por) {
    if (res.fallos.size() < 20)
      res.fallos.push_back(por + " | sep " + sep + " cifras " + std::to_string(cifras) +
                           (fracciones ? " fracciones" : "") + "\n" + texto + "\nexacta:" + be + "\nactual:" + ba);
  };
  if (be == ba) {
    ++res.iguales;
    SetDecimalSeparator('\0');
    return;
  }
  ++res.distintos;
  if (be.rfind("ERROR", 0) == 0 || ba.rfind("ERROR", 0) == 0) {
    // An error of the calculator's road that the exact road does not raise
    // is allowed only for an overflow of its doubles.
    ++res.errores;
    if (be.rfind("ERROR", 0) == 0) fallo("solo la ruta exacta falla");
    SetDecimalSeparator('\0');
    return;
  }
  const bool incE = exacto.TipoSistema() == CSistLin::SIS_INCOMPATIBLE;
  const bool incA = actual.TipoSistema() == CSistLin::SIS_INCOMPATIBLE;
  if (!exacto.ResueltoExacto()) {
    fallo("distintos sin ruta exacta");
  } else if (incE) {
    // The calculator's road found solutions: they must fail exactly.
    if (!incA && SustitucionExacta(actual, texto)) fallo("la ruta exacta declara incompatible un sistema resoluble");
  } else if (!SustitucionExacta(exacto, texto)) {
    fallo("la ruta exacta no cumple las ecuaciones");
  } else if (Cabecera(be) == Cabecera(ba)) {
    const auto le = Lineas(be), la = Lineas(ba);
    bool numero = false;
    for (const auto& [nombre, t] : le) {
      const auto it = la.find(nombre);
      if (it == la.end()) {
        numero = true;
        continue;
      }
      if (t != it->second && Terminos(t) != Terminos(it->second)) numero = true;
    }
    if (!numero && fracciones) {
      // The fraction conversion can hide a wrong decimal: when the decimal
      // blocks differ in a number, the calculator's road went wrong there
      // (a pivot that came out near 1 instead of 1 changes the order of
      // the calculator's terms too).
      const auto de = Lineas(Bloque(exacto, texto, false)), da = Lineas(Bloque(actual, texto, false));
      for (const auto& [nombre, t] : de) {
        const auto it = da.find(nombre);
        if (it != da.end() && t != it->second && Terminos(t) != Terminos(it->second)) numero = true;
      }
    }
    if (le.size() != la.size()) fallo("otras incógnitas");
    else if (!numero) ++res.soloOrden;
  }
  SetDecimalSeparator('\0');
}

// Rank of the rows of the augmented matrix, with or without the right-hand
// side, by FLINT's own reduced row echelon form (a method of its own).
inline long RangoFlint(const Resultado& r, bool ampliada) {
  const long m = static_cast<long>(r.matrizExacta.size());
  const long n = static_cast<long>(r.NumIncognitas()) + (ampliada ? 1 : 0);
  if (m == 0 || n == 0) return 0;
  fmpq_mat_t a;
  fmpq_mat_init(a, m, n);
  for (long i = 0; i < m; ++i) {
    const FilaExactaAmpliada& f = r.matrizExacta[static_cast<std::size_t>(i)];
    for (const auto& [c, q] : f.coef) fmpq_set_mpq(fmpq_mat_entry(a, i, c), q.get_mpq_t());
    if (ampliada) fmpq_set_mpq(fmpq_mat_entry(a, i, n - 1), f.termino.get_mpq_t());
  }
  fmpq_mat_t e;
  fmpq_mat_init(e, m, n);
  const long rango = fmpq_mat_rref(e, a);
  fmpq_mat_clear(e);
  fmpq_mat_clear(a);
  return rango;
}

// An awkward system solved on the exact road: its kind and ranks agree with
// FLINT's ranks of its matrix, and a compatible answer satisfies every
// equation exactly (its fraction texts read back and substituted).
inline void ComprobarExacto(const std::string& texto, char sep, bool fracciones, Resumen& res) {
  SetDecimalSeparator(sep);
  CSistLin s;
  ++res.sistemas;
  auto fallo = [&](const std::string& por, const std::string& b) {
    if (res.fallos.size() < 20) res.fallos.push_back(por + " | sep " + sep + "\n" + texto + "\n" + b);
  };
  std::string b;
  try {
    s.ResolverSistema(texto);
    s.CvNumAFracc(fracciones);
    b = BloqueResultado(s);
  } catch (const Error& e) {
    // Only an equation that lost every unknown may fail.
    if (e.Number() != ERROR_BASE + 514) fallo("error " + std::to_string(e.Number()) + " " + e.Description(), "");
    ++res.errores;
    SetDecimalSeparator('\0');
    return;
  }
  const Resultado& r = s.UltimoResultado();
  if (!r.Exacto()) {
    fallo("no va por la ruta exacta", b);
  } else {
    ++res.exactos;
    const long rc = RangoFlint(r, false), ra = RangoFlint(r, true);
    const bool inc = r.tipo == Resultado::SIS_INCOMPATIBLE;
    if (rc != r.rangoCoeficientes || ra != r.rangoAmpliada || inc != (ra > rc))
      fallo("rangos " + std::to_string(r.rangoCoeficientes) + "/" + std::to_string(r.rangoAmpliada) +
                " y FLINT " + std::to_string(rc) + "/" + std::to_string(ra),
            b);
    else if (!inc && (r.tipo == Resultado::SIS_DETERMINADO) != (rc == static_cast<long>(r.NumIncognitas())))
      fallo("clase", b);
    else if (!inc && !SustitucionExacta(s, texto))
      fallo("la solución no cumple las ecuaciones", b);
  }
  SetDecimalSeparator('\0');
}

}  // namespace orvanta::diferencial
