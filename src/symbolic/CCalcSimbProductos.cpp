// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb, rules for products, quotients and powers: coefficients
// multiplied, equal bases merged into powers, products expanded over sums,
// quotients and powers with their trivial and numeric cases.
#include <vector>

#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "platform/StackGuard.h"
#include "symbolic/CCalcSimb.h"
#include "symbolic/CCalcSimbSumaEnCurso.h"

namespace orvanta {

double CCalcSimb::MultiplicarCoeficientes(const Piezas& factores, std::string& resto) const {
  double k = 1.0;
  resto.clear();
  for (std::size_t i = 0; i < factores.size(); ++i) {
    Vista c, r;
    SepararCoeficiente(factores[i], c, r);
    const double v = c == "1" ? 1.0 : (c == "-1" ? -1.0 : ValorNumero(c));
    k = checked::mul(k, v);
    if (!r.empty()) {
      if (!resto.empty()) resto += '*';
      resto.append(r);
    }
  }
  return k;
}

std::string CCalcSimb::AgruparPotencias(const Piezas& factores) const {
  CheckStack();
  const std::size_t n = factores.size();
  // One factor has nothing to merge with ("1" stays "1", none gives "1");
  // one too long for 16-bit positions still takes the scan, which overflows.
  if (n == 1 && factores[0].size() < 32767) return factores[0].empty() ? std::string("1") : std::string(factores[0]);
  // Bases and exponents are split once; a factor merged into an earlier one
  // is emptied, and a merged factor is never looked at again.
  // Simple bases (names, numbers) get a key, and two simple bases are
  // compared only when their keys agree.
  std::vector<Vista> bases(n), exps(n);
  std::vector<char> vacio(n, 0), simple(n, 0);
  std::vector<std::uint64_t> clave(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    vacio[i] = factores[i].empty();
    if (vacio[i]) continue;
    SepararPotencia(factores[i], bases[i], exps[i]);
    simple[i] = EsSimple(bases[i]);
    if (simple[i]) clave[i] = ClaveSimple(bases[i]);
  }
  auto iguales = [&](std::size_t i, std::size_t j) {
    if (simple[i] && simple[j]) return clave[i] == clave[j] && SimplesIguales(bases[i], bases[j]);
    return SumasIguales(bases[i], bases[j]);
  };
  std::string result;
  std::string unido;
  for (std::size_t i = 0; i < n; ++i) {
    if (vacio[i]) continue;
    Vista fi = factores[i];
    for (std::size_t j = i + 1; j < n; ++j) {
      if (vacio[j] || !iguales(i, j)) continue;
      unido = PotenciaSimple(bases[i], EncerrarExponente(Suma(exps[i], exps[j])));
      fi = unido;
      vacio[j] = 1;
      break;
    }
    if (fi != "1") {
      if (!result.empty()) result += '*';
      result.append(fi);
    }
  }
  if (result.empty()) return "1";
  return result;
}

std::string CCalcSimb::ReducirProducto(Vista p) const {
  CheckStack();
  Piezas F;
  SepararFactores(p, F);
  std::string r;
  const double k = MultiplicarCoeficientes(F, r);
  if (!r.empty()) {
    Piezas G;
    SepararFactores(r, G);
    r = AgruparPotencias(G);
  }
  std::string tk = TextoNumero(k);
  if (r == "1") return tk;
  return ProductoCoeficiente(tk, r);
}

std::string CCalcSimb::ProductoPolinomios(Vista a, Vista b) const {
  CheckStack();
  Piezas A, B;
  SepararTerminos(a, A);
  SepararTerminos(b, B);
  std::string acc = "0";
  std::string prod, parcial;
  // The partial sums are added to the sum so far as the grammar adds terms:
  // through SumaEnCurso while they are plain, else through Suma.
  SumaEnCurso suma(*this);
  bool enLista = sumasIncrementales_ && suma.Iniciar(acc);
  for (std::size_t i = 0; i < A.size(); ++i) {
    parcial.clear();
    for (std::size_t j = 0; j < B.size(); ++j) {
      prod.assign(A[i]);
      prod += '*';
      prod.append(B[j]);
      const std::string p = ReducirProducto(prod);
      if (p != "0") AgregarConSigno(parcial, false, p);
    }
    const std::string termino = parcial.empty() ? std::string("0") : LimpiarSigno(parcial);
    if (enLista && suma.Agregar(false, termino)) continue;
    if (enLista) acc = suma.Texto();
    acc = Suma(acc, termino);
    enLista = sumasIncrementales_ && suma.Iniciar(acc);
  }
  return enLista ? suma.Texto() : acc;
}

// A number times a name («3*x1», «-0,5*y», «1E-05*z»), the product the
// grammar meets in every term of a linear equation, answered as
// ProductoPolinomios answers it without building and splitting «a*b»: the
// coefficient k = 1·a·1 is written and put before the name, and adding the
// term to "0" leaves it as it is. False when a or b has another shape.
bool CCalcSimb::ProductoNumeroNombre(Vista a, Vista b, std::string& r) const {
  if (b.empty() || b.size() >= 32767 || !EsSimple(b) || (b[0] >= '0' && b[0] <= '9') || b[0] == sep_)
    return false;
  if (a.empty() || a.size() >= 32767) return false;
  for (char ch : a) {
    if (ch == '(' || ch == ')' || ch == '/' || ch == '*' || ch == '\xB7' || ch == '^') return false;
  }
  Piezas A;
  SepararTerminos(a, A);
  if (A.size() != 1) return false;
  Vista c, resto;
  SepararCoeficiente(a, c, resto);
  if (!resto.empty()) return false;
  const double v = c == "1" ? 1.0 : (c == "-1" ? -1.0 : ValorNumero(c));
  const double k = checked::mul(checked::mul(1.0, v), 1.0);
  r = ProductoCoeficiente(TextoNumero(k), b);
  return true;
}

std::string CCalcSimb::Producto(Vista a, Vista b) const {
  CheckStack();
  if (sumasIncrementales_) {
    std::string r;
    if (ProductoNumeroNombre(a, b, r)) return r;
  }
  Vista na, da, nb, db;
  const bool fa = PartirFraccion(a, na, da);
  const bool fb = PartirFraccion(b, nb, db);
  if (fa && fb) return Cociente(ProductoPolinomios(na, nb), ProductoPolinomios(da, db));
  if (fa) return Cociente(ProductoPolinomios(na, b), da);
  if (fb) return Cociente(ProductoPolinomios(a, nb), db);
  return ProductoPolinomios(a, b);
}

std::string CCalcSimb::CocienteSimple(Vista a, Vista b) const {
  CheckStack();
  if (b == "1") return std::string(a);
  if (b == "-1") return Opuesto(a);
  if (b == "0") RaiseErr(ERR_DIVISION_CERO);
  if (a == "0") return "0";
  if (calcExpNum_ && EsNumero(b)) {
    if (EsNumero(a)) return TextoNumero(checked::div(value(a, sep_), value(b, sep_)));
    return Producto(TextoNumero(checked::div(1.0, value(b, sep_))), a);
  }
  if (SumasIguales(a, b)) return "1";
  if (SumasIguales(a, Opuesto(b))) return "-1";
  std::string s = EncerrarSuma(a);
  s += '/';
  s += EncerrarExponente(b);
  return s;
}

std::string CCalcSimb::Cociente(Vista a, Vista b) const {
  CheckStack();
  Vista na, da, nb, db;
  const bool fa = PartirFraccion(a, na, da);
  const bool fb = PartirFraccion(b, nb, db);
  if (fa && fb) return CocienteSimple(Producto(na, db), Producto(da, nb));
  if (fa) return CocienteSimple(na, Producto(da, b));
  if (fb) return CocienteSimple(Producto(a, db), nb);
  return CocienteSimple(a, b);
}

std::string CCalcSimb::Potencia(Vista b, Vista e) const {
  CheckStack();
  if (e == "0") return "1";
  if (e == "1") return std::string(b);
  if (b == "0") {
    // Computing with numbers, 0 to a negative power is 1/0: a division by
    // zero, never 0.
    if (calcExpNum_ && EsNumero(e) && value(e, sep_) < 0.0) RaiseErr(ERR_DIVISION_CERO);
    return "0";
  }
  if (b == "1") return "1";
  return PotenciaGeneral(b, e);
}

std::string CCalcSimb::PotenciaGeneral(Vista b, Vista e) const {
  CheckStack();
  if (EsNumero(b) && EsNumero(e))
    return TextoNumero(checked::pow(value(b, sep_), value(e, sep_)));
  // A power of a power multiplies the exponents. A quotient is taken whole:
  // its first "^" may belong to the numerator only.
  Vista bb = b, eb = "1";
  if (PosOp(b, OP_DIV, 1) == 0) SepararPotencia(b, bb, eb);
  return PotenciaSimple(EncerrarBase(bb), EncerrarExponente(Producto(eb, e)));
}

}  // namespace orvanta
