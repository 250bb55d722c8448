// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb, the sum in progress of the grammar: Suma and Resta of a sum of
// plain terms and one more plain term, done on a list of terms with a hash
// of their keys (see CCalcSimbSumaEnCurso.h).
//
// What SumaPolinomios(a, b) answers when b is one term with a simple rest
// and every term of a has one too: the first term of a (from the left)
// whose rest equals b's rest is combined with it, and the combined term
// (when it is not "0") comes first, followed by the other terms of a in
// their order; with no such term, b is appended (unless it is "0"). A term
// "0" of a that is not combined is dropped, and an empty result is "0".
#include "symbolic/CCalcSimbSumaEnCurso.h"

#include "platform/Checked.h"
#include "platform/StackGuard.h"

namespace orvanta {
namespace {

// Texts at least this long take the general rules, whose scans count
// positions in 16 bits and overflow near 32 767.
constexpr std::size_t kMaxLongitud = 30000;

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CCalcSimb::Vista CCalcSimb::SumaEnCurso::Coef(const Nodo& n) const {
  if (n.coefFijo != 0) return n.coefFijo < 0 ? Vista("-1") : Vista("1");
  return TextoDe(n).substr(n.coefIni, n.coefLargo);
}

int* CCalcSimb::SumaEnCurso::Cadena(std::uint64_t clave, bool crear) {
  if (crear && 2 * (ocupadas_ + 1) > tabla_.size()) {
    std::vector<Casilla> vieja;
    vieja.swap(tabla_);
    tabla_.assign(vieja.empty() ? 64 : 2 * vieja.size(), Casilla());
    ocupadas_ = 0;
    for (const Casilla& c : vieja) {
      if (c.usada && c.nodo >= 0) *Cadena(c.clave, true) = c.nodo;
    }
  }
  if (tabla_.empty()) return nullptr;
  const std::size_t mascara = tabla_.size() - 1;
  for (std::size_t i = (clave * 0x9E3779B97F4A7C15ull) >> 40 & mascara;; i = (i + 1) & mascara) {
    Casilla& c = tabla_[i];
    if (!c.usada) {
      if (!crear) return nullptr;
      c.usada = true;
      c.clave = clave;
      c.nodo = -1;  // the caller links it
      ++ocupadas_;
      return &c.nodo;
    }
    if (c.clave == clave) return &c.nodo;
  }
}

bool CCalcSimb::SumaEnCurso::Llano(Vista t) {
  if (t.empty()) return false;
  for (char ch : t) {
    if (ch == '(' || ch == ')' || ch == '/' || ch == '^') return false;
  }
  const Vista sinSigno = (t[0] == '+' || t[0] == '-') ? t.substr(1) : t;
  if (sinSigno.empty() || sinSigno == "0") return false;
  // A sign right after the term must be an operator (SignoOperador): not
  // after a product sign, nor where it could be a number's exponent sign.
  const char u = t.back();
  if (u == '*' || u == '\xB7' || u == '+' || u == '-') return false;
  if ((u == 'd' || u == 'D' || u == 'e' || u == 'E') && t.size() >= 2 && EsDigito(t[t.size() - 2]))
    return false;
  return true;
}

bool CCalcSimb::SumaEnCurso::Iniciar(const std::string& texto) {
  nodos_.clear();
  textos_.clear();
  for (Casilla& c : tabla_) c = Casilla();
  ocupadas_ = 0;
  primero_ = ultimo_ = -1;
  vivos_ = 0;
  minOrden_ = maxOrden_ = 0;
  longitud_ = 0;
  cero_ = false;
  cambiada_ = false;
  original_ = texto;
  if (texto.size() >= kMaxLongitud) return false;
  if (texto == "0") {
    cero_ = true;
    return true;
  }
  for (char ch : texto) {
    if (ch == '(' || ch == ')' || ch == '/' || ch == '^') return false;
  }
  Piezas P;
  calc_.SepararTerminos(texto, P);
  if (P.profundidadFinal != 0) return false;
  for (std::size_t i = 0; i < P.size(); ++i) {
    const Vista t = P[i];
    if (!Llano(t)) return false;
    Vista c, r;
    calc_.SepararCoeficiente(t, c, r);
    if (!EsSimple(r)) return false;
    Insertar(t, c, r, calc_.ClaveSimple(r), false);
  }
  return true;
}

void CCalcSimb::SumaEnCurso::Insertar(Vista t, Vista coef, Vista resto, std::uint64_t clave,
                                      bool izquierda) {
  Nodo n;
  const bool conSigno = t[0] == '+' || t[0] == '-';
  n.ini = static_cast<std::uint32_t>(textos_.size());
  if (!conSigno) textos_ += '+';
  textos_.append(t);
  n.largo = static_cast<std::uint32_t>(textos_.size() - n.ini);
  const std::size_t desplazamiento = conSigno ? 0 : 1;
  const auto ini = reinterpret_cast<std::uintptr_t>(t.data());
  const auto c = reinterpret_cast<std::uintptr_t>(coef.data());
  if (c >= ini && c + coef.size() <= ini + t.size()) {
    n.coefFijo = 0;
    n.coefIni = static_cast<std::uint32_t>(c - ini + desplazamiento);
    n.coefLargo = static_cast<std::uint32_t>(coef.size());
  } else {
    n.coefFijo = coef == "-1" ? -1 : 1;
  }
  n.restoIni = static_cast<std::uint32_t>(n.largo - resto.size());
  n.clave = clave;
  n.vivo = true;
  const int k = static_cast<int>(nodos_.size());
  if (izquierda) {
    n.orden = --minOrden_;
    n.siguiente = primero_;
    if (primero_ >= 0) nodos_[static_cast<std::size_t>(primero_)].anterior = k;
    primero_ = k;
    if (ultimo_ < 0) ultimo_ = k;
  } else {
    n.orden = ++maxOrden_;
    n.anterior = ultimo_;
    if (ultimo_ >= 0) nodos_[static_cast<std::size_t>(ultimo_)].siguiente = k;
    ultimo_ = k;
    if (primero_ < 0) primero_ = k;
  }
  int* cabeza = Cadena(clave, true);
  n.mismaClave = *cabeza;
  *cabeza = k;
  longitud_ += n.largo;
  ++vivos_;
  nodos_.push_back(std::move(n));
}

void CCalcSimb::SumaEnCurso::Quitar(int k) {
  Nodo& n = nodos_[static_cast<std::size_t>(k)];
  if (n.anterior >= 0) nodos_[static_cast<std::size_t>(n.anterior)].siguiente = n.siguiente;
  else primero_ = n.siguiente;
  if (n.siguiente >= 0) nodos_[static_cast<std::size_t>(n.siguiente)].anterior = n.anterior;
  else ultimo_ = n.anterior;
  n.vivo = false;
  longitud_ -= n.largo;
  --vivos_;
  // It leaves its key's chain when the chain is next walked.
}

bool CCalcSimb::SumaEnCurso::Agregar(bool restar, const std::string& termino) {
  CheckStack();
  if (longitud_ >= kMaxLongitud || termino.size() >= kMaxLongitud) return false;
  // Without parentheses and quotients (nor does Opuesto add any), b has
  // nothing for QuitarParentesis and PartirFraccion to find.
  bool llano = true;
  for (char ch : termino) {
    if (ch == '(' || ch == ')' || ch == '/') {
      llano = false;
      break;
    }
  }
  if (!restar) return Sumar(termino, llano);
  // Resta(a, b) with a without quotients: Suma(a, Opuesto(b)) unless b is
  // a quotient.
  Vista num, den;
  if (!llano && calc_.PartirFraccion(termino, num, den)) return false;
  const std::string opuesto = calc_.Opuesto(termino);
  return Sumar(opuesto, llano);
}

// Suma(a, b) with a the sum in the list: a has no enclosing parentheses and
// no quotient, so it is SumaPolinomios(a, b) once b is no quotient either.
bool CCalcSimb::SumaEnCurso::Sumar(Vista b, bool llano) {
  if (!llano) {
    b = calc_.QuitarParentesis(b);
    Vista num, den;
    if (calc_.PartirFraccion(b, num, den)) return false;
  }
  Piezas B;
  calc_.SepararTerminos(b, B);
  if (B.size() != 1 || B.profundidadFinal != 0) return false;
  const Vista t = B[0];
  const bool esCero = t == "0";
  if (!esCero && !Llano(t)) return false;
  Vista cb, rb;
  calc_.SepararCoeficiente(t, cb, rb);
  if (!EsSimple(rb)) return false;
  const std::uint64_t clave = calc_.ClaveSimple(rb);

  // The leftmost term whose rest equals rb; the text "0" is one term with
  // coefficient "0" and an empty rest.
  int hallado = -1;
  bool ceroHallado = false;
  if (cero_) {
    ceroHallado = calc_.SimplesIguales(Vista(), rb);
  } else if (int* enlace = Cadena(clave, false)) {
    while (*enlace >= 0) {
      Nodo& n = nodos_[static_cast<std::size_t>(*enlace)];
      if (!n.vivo) {
        *enlace = n.mismaClave;
        continue;
      }
      if ((hallado < 0 || n.orden < nodos_[static_cast<std::size_t>(hallado)].orden) &&
          calc_.SimplesIguales(Resto(n), rb))
        hallado = *enlace;
      enlace = &n.mismaClave;
    }
  }

  if (hallado >= 0 || ceroHallado) {
    const Nodo* n = hallado >= 0 ? &nodos_[static_cast<std::size_t>(hallado)] : nullptr;
    const Vista ci = n != nullptr ? Coef(*n) : Vista("0");
    const Vista ri = n != nullptr ? Resto(*n) : Vista();
    const double s = checked::add(calc_.ValorNumero(ci), calc_.ValorNumero(cb));
    const std::string ts = calc_.TextoNumero(s);
    const std::string combinado = ri.empty() ? ts : ProductoCoeficiente(ts, ri);
    if (combinado != "0") {
      if (!Llano(combinado)) return false;
      Piezas Q;
      calc_.SepararTerminos(combinado, Q);
      if (Q.size() != 1 || Q.profundidadFinal != 0) return false;
      Vista c2, r2;
      calc_.SepararCoeficiente(combinado, c2, r2);
      if (!EsSimple(r2)) return false;
      if (hallado >= 0) Quitar(hallado);
      cero_ = false;
      Insertar(combinado, c2, r2, calc_.ClaveSimple(r2), true);
    } else if (hallado >= 0) {
      Quitar(hallado);
    }
  } else {
    cero_ = false;  // an uncombined "0" is dropped
    if (!esCero) Insertar(t, cb, rb, clave, false);
  }
  if (vivos_ == 0) cero_ = true;
  cambiada_ = true;
  return true;
}

std::string CCalcSimb::SumaEnCurso::Texto() const {
  if (!cambiada_) return original_;
  if (cero_) return "0";
  std::string r;
  r.reserve(longitud_);
  for (int k = primero_; k >= 0; k = nodos_[static_cast<std::size_t>(k)].siguiente)
    r += TextoDe(nodos_[static_cast<std::size_t>(k)]);
  if (!r.empty() && r[0] == '+') r.erase(0, 1);
  return r;
}

}  // namespace orvanta
