// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb, rules for signs and sums: Opuesto, ProductoCoeficiente,
// PotenciaSimple, SumaPolinomios (like terms collected), Suma, Diferencia
// and Resta (fractions brought onto one fraction bar).
#include <algorithm>
#include <cstdint>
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

// The coefficient and rest of a term kept relative to the end of the term,
// so that they also hold for the term with a leading "+" added or removed.
void CCalcSimb::Recordar(Vista termino, Vista coef, Vista resto, bool simple,
                         std::uint64_t clave, TerminoAnalizado& r) {
  r.hecho = true;
  r.simple = simple;
  r.clave = clave;
  r.restoLargo = static_cast<std::uint32_t>(resto.size());
  // The coefficient is either a piece of the term or one of the literals
  // "1" and "-1" that SepararCoeficiente answers.
  const auto ini = reinterpret_cast<std::uintptr_t>(termino.data());
  const auto fin = ini + termino.size();
  const auto c = reinterpret_cast<std::uintptr_t>(coef.data());
  if (c >= ini && c + coef.size() <= fin) {
    r.coefFijo = 0;
    r.coefDesdeFin = static_cast<std::uint32_t>(fin - c);
    r.coefLargo = static_cast<std::uint32_t>(coef.size());
  } else {
    r.coefFijo = coef == "-1" ? -1 : 1;
  }
}

void CCalcSimb::Recuperar(Vista termino, const TerminoAnalizado& r, Vista& coef,
                          Vista& resto) {
  const std::size_t n = termino.size();
  resto = termino.substr(n - r.restoLargo);
  if (r.coefFijo == 0)
    coef = termino.substr(n - r.coefDesdeFin, r.coefLargo);
  else
    coef = r.coefFijo < 0 ? Vista("-1") : Vista("1");
}

std::string CCalcSimb::SumaPolinomios(Vista a, Vista b) const {
  CheckStack();
  // Working tables, kept from call to call so that their storage is reused.
  // Nothing this routine calls comes back into it, so one set per thread is
  // enough.
  struct Apoyo {
    Piezas A, B, P;
    std::vector<TerminoPartido> tb;
    std::vector<Firma> fb;
    std::vector<TerminoAnalizado> propios;
    std::vector<char> vaciadoA;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> claves;
    std::vector<std::uint32_t> compuestos;
  };
  static thread_local Apoyo apoyo;
  Piezas& A = apoyo.A;
  Piezas& B = apoyo.B;
  SumaRecordada* rec = Recordada(a);
  if (rec != nullptr && rec->verificada) {
    A.clear();
    for (const TerminoAnalizado& t : rec->terminos) A.push_back(a.substr(t.inicio, t.fin - t.inicio));
  } else {
    SepararTerminos(a, A);
  }
  SepararTerminos(b, B);
  std::vector<TerminoPartido>& tb = apoyo.tb;
  tb.assign(B.size(), TerminoPartido());
  std::vector<Firma>& fb = apoyo.fb;
  if (fb.size() < B.size()) fb.resize(B.size());
  std::size_t activos = 0;  // terms of b that may still be combined
  for (std::size_t j = 0; j < B.size(); ++j) {
    tb[j].termino = B[j];
    SepararCoeficiente(B[j], tb[j].coef, tb[j].resto);
    tb[j].simple = EsSimple(tb[j].resto);
    if (tb[j].simple) tb[j].clave = ClaveSimple(tb[j].resto);
    if (!B[j].empty()) ++activos;
  }
  // With many terms in b, the terms of b are found by key: the simple ones
  // sorted by (key, position), the others listed by position. A term of a
  // with a simple rest can only equal a simple term of b with its key or a
  // term of b that is not simple, so only those are compared, in the order
  // of b as the plain scan compares them.
  const bool indexar = sumasIncrementales_ && B.size() >= 16;
  std::vector<std::pair<std::uint64_t, std::uint32_t>>& claves = apoyo.claves;
  std::vector<std::uint32_t>& compuestos = apoyo.compuestos;
  if (indexar) {
    claves.clear();
    compuestos.clear();
    for (std::size_t j = 0; j < B.size(); ++j) {
      if (B[j].empty()) continue;
      if (tb[j].simple)
        claves.emplace_back(tb[j].clave, static_cast<std::uint32_t>(j));
      else
        compuestos.push_back(static_cast<std::uint32_t>(j));
    }
    std::sort(claves.begin(), claves.end());
  }
  // Terms of a already analysed when a is the remembered sum.
  // A verified sum lends its own table, which also keeps the terms analysed
  // now; otherwise the analyses found at the same places are copied.
  std::vector<TerminoAnalizado>& propios = apoyo.propios;
  TerminoAnalizado* ta;
  if (rec != nullptr && rec->verificada) {
    ta = rec->terminos.data();
  } else {
    propios.assign(A.size(), TerminoAnalizado());
    ta = propios.data();
  }
  if (rec != nullptr && !rec->verificada) {
    const std::vector<TerminoAnalizado>& previos = rec->terminos;
    std::size_t k = 0;
    for (std::size_t i = 0; i < A.size(); ++i) {
      const auto ini = static_cast<std::uint32_t>(A[i].data() - a.data());
      const auto fin = static_cast<std::uint32_t>(ini + A[i].size());
      while (k < previos.size() && previos[k].inicio < ini) ++k;
      if (k < previos.size() && previos[k].inicio == ini && previos[k].fin == fin && previos[k].hecho)
        ta[i] = previos[k];
    }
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
  std::vector<char>& vaciadoA = apoyo.vaciadoA;
  vaciadoA.assign(A.size(), 0);
  std::string acc;
  acc.reserve(a.size() + b.size() + 8);
  // The terms of the result as they are appended, for the next call.
  std::vector<TerminoAnalizado>& nuevos = nuevos_;
  nuevos.clear();
  nuevos.reserve(A.size() + B.size());
  // Whether the appended terms are still exactly the terms of acc: each one
  // is a whole term that closes its parentheses, and the scan cuts before
  // each sign that joins two of them. A term keeps its inner cuts wherever it
  // stands, since it starts with a sign or at the start of the text.
  bool verificada = true;
  Piezas& P = apoyo.P;
  auto agregar = [&](Vista t, const TerminoAnalizado* analisis, bool entero) {
    TerminoAnalizado r;
    if (analisis != nullptr) r = *analisis;
    r.inicio = static_cast<std::uint32_t>(acc.size());
    AgregarConSigno(acc, false, t);
    r.fin = static_cast<std::uint32_t>(acc.size());
    if (verificada) {
      if (!entero) {
        SepararTerminos(t, P);
        entero = P.size() == 1 && P.profundidadFinal == 0;
      }
      verificada = entero && (r.inicio == 0 || SignoOperador(acc, static_cast<int>(r.inicio) + 1));
    }
    nuevos.push_back(r);
  };
  const bool enterosA = A.profundidadFinal == 0, enterosB = B.profundidadFinal == 0;
  for (std::size_t i = 0; i < A.size() && activos > 0; ++i) {
    const Vista ti = A[i];
    if (ti.empty()) continue;
    Vista ci, ri;
    if (ta[i].hecho) {
      // A simple rest whose key no term of b has needs no comparison.
      if (ta[i].simple && !indexar) {
        bool posible = false;
        for (std::size_t j = 0; j < B.size() && !posible; ++j)
          posible = !tb[j].vaciado && !tb[j].termino.empty() &&
                    (!tb[j].simple || tb[j].clave == ta[i].clave);
        if (!posible) continue;
      }
      Recuperar(ti, ta[i], ci, ri);
    } else {
      SepararCoeficiente(ti, ci, ri);
      const bool s = EsSimple(ri);
      Recordar(ti, ci, ri, s, s ? ClaveSimple(ri) : 0, ta[i]);
    }
    const bool simple = ta[i].simple;
    const std::uint64_t clave = ta[i].clave;
    conFi = false;
    std::size_t desde = 0, hasta = B.size();
    if (indexar && simple) {
      // The first candidate of b, in the order of b, that equals ri.
      constexpr std::uint32_t kNinguno = 0xFFFFFFFFu;
      auto p = std::lower_bound(claves.begin(), claves.end(), std::make_pair(clave, std::uint32_t{0}));
      std::size_t q = 0;
      std::uint32_t hallado = kNinguno;
      while (true) {
        const std::uint32_t jk = (p != claves.end() && p->first == clave) ? p->second : kNinguno;
        const std::uint32_t jc = q < compuestos.size() ? compuestos[q] : kNinguno;
        if (jk == kNinguno && jc == kNinguno) break;
        std::uint32_t j;
        if (jk < jc) {
          j = jk;
          ++p;
        } else {
          j = jc;
          ++q;
        }
        if (!tb[j].vaciado && iguales(ri, simple, clave, j)) {
          hallado = j;
          break;
        }
      }
      if (hallado == kNinguno) continue;
      desde = hallado;
      hasta = hallado + 1;
    }
    for (std::size_t j = desde; j < hasta; ++j) {
      TerminoPartido& bj = tb[j];
      if (bj.vaciado || bj.termino.empty() || !iguales(ri, simple, clave, j)) continue;
      const double s = checked::add(ValorNumero(ci), ValorNumero(bj.coef));
      const std::string ts = TextoNumero(s);
      const std::string t = ri.empty() ? ts : ProductoCoeficiente(ts, ri);
      if (t != "0") agregar(t, nullptr, false);
      vaciadoA[i] = 1;
      bj.vaciado = true;
      --activos;
      break;
    }
  }
  // The terms of a that stay are appended run by run: after the first term of
  // a run the others already start with their sign and lie side by side in
  // a, so the whole run is copied at once, and the cuts between them are the
  // cuts the scan found in a.
  auto queda = [&](std::size_t i) { return !vaciadoA[i] && !A[i].empty() && A[i] != "0"; };
  for (std::size_t i = 0; i < A.size();) {
    if (!queda(i)) {
      ++i;
      continue;
    }
    agregar(A[i], &ta[i], enterosA);
    std::size_t k = i + 1;
    while (k < A.size() && queda(k)) ++k;
    if (k > i + 1) {
      const char* ini = A[i + 1].data();
      const char* fin = A[k - 1].data() + A[k - 1].size();
      const std::size_t base = acc.size();
      acc.append(ini, static_cast<std::size_t>(fin - ini));
      for (std::size_t m = i + 1; m < k; ++m) {
        TerminoAnalizado r = ta[m];
        r.inicio = static_cast<std::uint32_t>(base + static_cast<std::size_t>(A[m].data() - ini));
        r.fin = static_cast<std::uint32_t>(r.inicio + A[m].size());
        nuevos.push_back(r);
      }
      if (!enterosA) verificada = false;
    }
    i = k;
  }
  for (std::size_t j = 0; j < B.size(); ++j) {
    if (tb[j].vaciado || B[j].empty() || B[j] == "0") continue;
    TerminoAnalizado r;
    Recordar(B[j], tb[j].coef, tb[j].resto, tb[j].simple, tb[j].clave, r);
    agregar(B[j], &r, enterosB);
  }
  if (acc.empty()) return "0";
  std::string res = LimpiarSigno(std::move(acc));
  if (res.size() >= kMinRecordada && res.size() < 32000) {
    if (res.size() + 1 == static_cast<std::size_t>(nuevos.back().fin)) {
      // LimpiarSigno took the leading "+": every term moves one place back.
      for (TerminoAnalizado& r : nuevos) {
        if (r.inicio > 0) --r.inicio;
        --r.fin;
      }
    }
    // The same text may already be remembered, with fewer terms analysed.
    SumaRecordada* r = Recordada(res);
    if (r == nullptr) {
      r = &recordadas_[proximaRecordada_];
      proximaRecordada_ = (proximaRecordada_ + 1) % kRecordadas;
      r->texto.assign(res);
      r->posDivision = -1;
    }
    r->terminos.swap(nuevos);
    r->verificada = verificada;
    r->sep = sep_;
    r->valida = true;
  }
  return res;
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
