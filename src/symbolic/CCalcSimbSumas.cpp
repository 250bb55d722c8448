// CCalcSimb, rules for signs and sums: Opuesto, ProductoCoeficiente,
// PotenciaSimple, SumaPolinomios (like terms collected), Suma, Diferencia
// and Resta (fractions brought onto one fraction bar).
#include <vector>

#include "platform/Checked.h"
#include "platform/NumberText.h"
#include "platform/StackGuard.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {

std::string CCalcSimb::Opuesto(Vista a) const {
  CheckStack();
  Piezas T;
  SepararTerminos(a, T);
  std::string acc;
  acc.reserve(a.size() + 2);
  for (std::size_t i = 0; i < T.size(); ++i) AgregarConSigno(acc, true, T[i]);
  return LimpiarSigno(std::move(acc));
}

std::string CCalcSimb::ProductoCoeficiente(Vista c, Vista r) {
  if (c == "0") return "0";
  if (c == "1") return r.empty() ? std::string("1") : std::string(r);
  std::string s;
  if (c == "-1") {
    if (r.empty()) return "-1";
    s.reserve(r.size() + 1);
    s += '-';
    s.append(r);
    return s;
  }
  if (r.empty()) return std::string(c);
  s.reserve(c.size() + r.size() + 1);
  s.append(c);
  s += '*';
  s.append(r);
  return s;
}

std::string CCalcSimb::PotenciaSimple(Vista b, Vista e) {
  if (e == "0") return "1";
  if (e == "1") return std::string(b);
  std::string s;
  s.reserve(b.size() + e.size() + 1);
  s.append(b);
  s += '^';
  s.append(e);
  return s;
}

namespace {

// A term of SumaPolinomios split once: its coefficient, its rest, whether the
// rest is simple and, when first needed, the signature of the rest.
struct TerminoPartido {
  std::string_view termino, coef, resto;
  bool simple = false;
  std::uint64_t clave = 0;  // of a simple rest
  bool vaciado = false;
  bool conFirma = false;
};

}  // namespace

std::string CCalcSimb::SumaPolinomios(Vista a, Vista b) const {
  CheckStack();
  Piezas A, B;
  SepararTerminos(a, A);
  SepararTerminos(b, B);
  std::vector<TerminoPartido> tb(B.size());
  std::vector<Firma> fb(B.size());
  std::size_t activos = 0;  // terms of b that may still be combined
  for (std::size_t j = 0; j < B.size(); ++j) {
    tb[j].termino = B[j];
    SepararCoeficiente(B[j], tb[j].coef, tb[j].resto);
    tb[j].simple = EsSimple(tb[j].resto);
    if (tb[j].simple) tb[j].clave = ClaveSimple(tb[j].resto);
    if (!B[j].empty()) ++activos;
  }
  // Whether rest ri (of a term of a) equals the rest of term j of b, as
  // SumasIguales answers: identical and simple rests are settled at once,
  // the signatures rule out most other pairs before the full comparison.
  Firma fi;
  bool conFi = false;
  auto iguales = [&](Vista ri, bool simple, std::uint64_t clave, std::size_t j) {
    TerminoPartido& bj = tb[j];
    if (simple && bj.simple) return clave == bj.clave && SimplesIguales(ri, bj.resto);
    if (ri == bj.resto) return true;
    if (!conFi) {
      fi = CalcularFirma(ri);
      conFi = true;
    }
    if (!bj.conFirma) {
      fb[j] = CalcularFirma(bj.resto);
      bj.conFirma = true;
    }
    return Compatibles(fi, fb[j]) && SumasIguales(ri, bj.resto);
  };
  std::vector<char> vaciadoA(A.size(), 0);
  std::string acc;
  acc.reserve(a.size() + b.size() + 8);
  for (std::size_t i = 0; i < A.size() && activos > 0; ++i) {
    const Vista ti = A[i];
    if (ti.empty()) continue;
    Vista ci, ri;
    SepararCoeficiente(ti, ci, ri);
    const bool simple = EsSimple(ri);
    const std::uint64_t clave = simple ? ClaveSimple(ri) : 0;
    conFi = false;
    for (std::size_t j = 0; j < B.size(); ++j) {
      TerminoPartido& bj = tb[j];
      if (bj.vaciado || bj.termino.empty() || !iguales(ri, simple, clave, j)) continue;
      const double s = checked::add(value(ci, sep_), value(bj.coef, sep_));
      const std::string ts = text(s, sep_);
      const std::string t = ri.empty() ? ts : ProductoCoeficiente(ts, ri);
      if (t != "0") AgregarConSigno(acc, false, t);
      vaciadoA[i] = 1;
      bj.vaciado = true;
      --activos;
      break;
    }
  }
  for (std::size_t i = 0; i < A.size(); ++i)
    if (!vaciadoA[i] && !A[i].empty() && A[i] != "0") AgregarConSigno(acc, false, A[i]);
  for (std::size_t j = 0; j < B.size(); ++j)
    if (!tb[j].vaciado && !B[j].empty() && B[j] != "0") AgregarConSigno(acc, false, B[j]);
  if (acc.empty()) return "0";
  return LimpiarSigno(std::move(acc));
}

std::string CCalcSimb::Suma(Vista a, Vista b) const {
  CheckStack();
  a = QuitarParentesis(a);
  b = QuitarParentesis(b);
  Vista na, da, nb, db;
  const bool fa = PartirFraccion(a, na, da);
  const bool fb = PartirFraccion(b, nb, db);
  if (!fa && !fb) return SumaPolinomios(a, b);
  std::string num, den;
  if (fa && fb) {
    if (SumasIguales(da, db)) {
      num = SumaPolinomios(na, nb);
      den = da;
    } else {
      num = SumaPolinomios(Producto(na, db), Producto(da, nb));
      den = Producto(da, db);
    }
  } else if (fa) {
    num = SumaPolinomios(na, Producto(da, b));
    den = da;
  } else {
    num = SumaPolinomios(Producto(a, db), nb);
    den = db;
  }
  return Cociente(num, den);
}

std::string CCalcSimb::Diferencia(Vista a, Vista b) const {
  CheckStack();
  return Suma(a, Opuesto(b));
}

std::string CCalcSimb::Resta(Vista a, Vista b) const {
  CheckStack();
  Vista na, da, nb, db;
  const bool fa = PartirFraccion(a, na, da);
  const bool fb = PartirFraccion(b, nb, db);
  if (!fa && !fb) return Diferencia(a, b);
  std::string num, den;
  if (fa && fb) {
    num = Diferencia(Producto(na, db), Producto(da, nb));
    den = Producto(da, db);
  } else if (fa) {
    num = Diferencia(na, Producto(da, b));
    den = da;
  } else {
    num = Diferencia(Producto(a, db), nb);
    den = db;
  }
  return Cociente(num, den);
}

}  // namespace orvanta
