// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb, structural equality: sums, terms, factors and atoms compared
// level by level through the splitters, in any order of terms and factors,
// names without regard to case; and the cheap signature that lets the rules
// skip comparisons that cannot succeed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/StackGuard.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {
namespace {

constexpr std::size_t kMaxRapido = 32766;  // longer texts take the full path (it may overflow)

// Windows-1252 upper case: a-z, the accented small letters and the four
// small letters of the 0x80-0x9F block.
constexpr std::array<unsigned char, 256> TablaMayusculas() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
  for (int c = 0xE0; c <= 0xFE; ++c)
    if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 32);
  t[0x9A] = 0x8A;
  t[0x9C] = 0x8C;
  t[0x9E] = 0x8E;
  t[0xFF] = 0x9F;
  return t;
}
constexpr std::array<unsigned char, 256> kMayus = TablaMayusculas();

bool IgualesMayus(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kMayus[static_cast<unsigned char>(a[i])] != kMayus[static_cast<unsigned char>(b[i])])
      return false;
  return true;
}

// An atom without "(", ")" and "/" equals another only when both are equal
// in upper case; every other atom gets one shared key.
bool EsAtomoLlano(std::string_view t) {
  for (char ch : t)
    if (ch == '(' || ch == ')' || ch == '/') return false;
  return true;
}

constexpr std::uint64_t kFnvBase = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrimo = 1099511628211ull;

std::uint64_t HashMayus(std::string_view t) {
  std::uint64_t h = kFnvBase;
  for (char ch : t) h = (h ^ kMayus[static_cast<unsigned char>(ch)]) * kFnvPrimo;
  return h;
}

std::uint64_t HashExacto(std::string_view t) {
  std::uint64_t h = kFnvBase ^ t.size();
  for (char ch : t) h = (h ^ static_cast<unsigned char>(ch)) * kFnvPrimo;
  return h;
}

std::uint64_t Mezclar(std::uint64_t a, std::uint64_t b) {
  std::uint64_t h = a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return h;
}

std::string_view Interior(std::string_view t) {
  return t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string_view();
}

}  // namespace

std::string CCalcSimb::Mayusculas(Vista t) {
  std::string r(t);
  for (char& ch : r) ch = static_cast<char>(kMayus[static_cast<unsigned char>(ch)]);
  return r;
}

bool CCalcSimb::EsSimple(Vista t) {
  for (char ch : t) {
    switch (static_cast<unsigned char>(ch)) {
      case '+': case '-': case '*': case 0xB7: case '/': case '^': case '(': case ')':
        return false;
      default:
        break;
    }
  }
  return true;
}

// Two simple texts are one term each: a number is its own coefficient with
// an empty rest, anything else has coefficient "1" and is its own rest (one
// factor, one atom, compared in upper case).
bool CCalcSimb::SimplesIguales(Vista a, Vista b) const {
  const bool na = !a.empty() && ((a[0] >= '0' && a[0] <= '9') || a[0] == sep_);
  const bool nb = !b.empty() && ((b[0] >= '0' && b[0] <= '9') || b[0] == sep_);
  const Vista ca = na ? a : Vista("1"), cb = nb ? b : Vista("1");
  const Vista ra = na ? Vista() : a, rb = nb ? Vista() : b;
  if (ca != cb) return false;
  if (ra.empty() || rb.empty()) return ra.empty() && rb.empty();
  return IgualesMayus(ra, rb);
}

std::uint64_t CCalcSimb::ClaveSimple(Vista t) const {
  const bool numero = !t.empty() && ((t[0] >= '0' && t[0] <= '9') || t[0] == sep_);
  return numero ? Mezclar(HashExacto(t), HashMayus(Vista()))
                : Mezclar(HashExacto("1"), HashMayus(t));
}

bool CCalcSimb::SumasIguales(Vista a, Vista b) const {
  if (a.size() <= kMaxRapido && b.size() <= kMaxRapido) {
    if (a == b) return true;
    if (EsSimple(a) && EsSimple(b)) return SimplesIguales(a, b);
  }
  // One stack check per round of the recursion SumasIguales -> TerminosIguales
  // -> FactoresIguales -> AtomosIguales -> SumasIguales.
  CheckStack();
  Piezas A, B;
  SepararTerminos(a, A);
  SepararTerminos(b, B);
  // Every term of a must find an equal term of b (one term of b may serve
  // several), and both must have the same number of terms.
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i) {
    bool hallado = false;
    for (std::size_t j = 0; j < B.size() && !hallado; ++j) hallado = TerminosIguales(A[i], B[j]);
    if (!hallado) return false;
  }
  return true;
}

bool CCalcSimb::TerminosIguales(Vista t1, Vista t2) const {
  Vista c1, r1, c2, r2;
  SepararCoeficiente(t1, c1, r1);
  SepararCoeficiente(t2, c2, r2);
  if (c1 != c2) return false;
  Piezas F, G;
  SepararFactores(r1, F);
  SepararFactores(r2, G);
  const std::size_t n = F.size();
  if (n != G.size()) return false;
  if (n == 1) return FactoresIguales(F[0], G[0]);
  // Only factors of the same kind can be equal: the kinds are computed once
  // and the full comparison runs only for pairs of one kind.
  std::vector<std::uint64_t> kF(n), kG(n);
  for (std::size_t i = 0; i < n; ++i) {
    kF[i] = ClaveFactor(F[i]);
    kG[i] = ClaveFactor(G[i]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    bool hallado = false;
    for (std::size_t j = 0; j < n && !hallado; ++j)
      hallado = kF[i] == kG[j] && FactoresIguales(F[i], G[j]);
    if (!hallado) return false;
  }
  return true;
}

bool CCalcSimb::FactoresIguales(Vista f1, Vista f2) const {
  Vista b1, e1, b2, e2;
  SepararPotencia(f1, b1, e1);
  SepararPotencia(f2, b2, e2);
  return AtomosIguales(b1, b2) && AtomosIguales(e1, e2);
}

bool CCalcSimb::AtomosIguales(Vista a1, Vista a2) const {
  if (IgualesMayus(a1, a2)) return true;
  CheckStack();
  const int p1 = PosOp(a1, OP_DIV, 1);
  const int p2 = PosOp(a2, OP_DIV, 1);
  if (p1 >= 1 && p2 >= 1)
    return SumasIguales(a1.substr(0, p1 - 1), a2.substr(0, p2 - 1)) &&
           SumasIguales(a1.substr(p1), a2.substr(p2));
  if (!a1.empty() && !a2.empty() && a1[0] == '(' && a2[0] == '(')
    return SumasIguales(Interior(a1), Interior(a2));
  // Function calls: equal names (the characters before the first "(") and
  // equal arguments (between that "(" and the last character).
  const std::size_t q1 = a1.find('('), q2 = a2.find('(');
  if (q1 == Vista::npos || q2 == Vista::npos || q1 == 0 || q2 == 0) return false;
  if (!IgualesMayus(a1.substr(0, q1), a2.substr(0, q2))) return false;
  const Vista arg1 = q1 + 2 <= a1.size() ? a1.substr(q1 + 1, a1.size() - q1 - 2) : Vista();
  const Vista arg2 = q2 + 2 <= a2.size() ? a2.substr(q2 + 1, a2.size() - q2 - 2) : Vista();
  return SumasIguales(arg1, arg2);
}

// An atom without "(", ")" and "/" equals another only when both are equal
// in upper case, so its upper-case hash is its kind; all other atoms share
// one kind.
std::uint64_t CCalcSimb::ClaveFactor(Vista f) const {
  constexpr std::uint64_t kCompuesto = 0x5DEECE66Dull;
  Vista b, x;
  SepararPotencia(f, b, x);
  const std::uint64_t kb = EsAtomoLlano(b) ? HashMayus(b) : kCompuesto;
  const std::uint64_t kx = EsAtomoLlano(x) ? HashMayus(x) : kCompuesto;
  return Mezclar(kb, kx);
}

CCalcSimb::Firma CCalcSimb::CalcularFirma(Vista e) const {
  Firma f;
  Piezas T;
  SepararTerminos(e, T);
  f.terminos = static_cast<std::uint32_t>(T.size());
  if (T.size() != 1) return f;
  Vista coef, resto;
  SepararCoeficiente(T[0], coef, resto);
  f.coef = HashExacto(coef);
  Piezas F;
  SepararFactores(resto, F);
  f.factores = static_cast<std::uint32_t>(F.size());
  std::vector<std::uint64_t> claves(F.size());
  for (std::size_t i = 0; i < F.size(); ++i) {
    claves[i] = ClaveFactor(F[i]);
    f.mascara |= std::uint64_t{1} << (claves[i] & 63u);
    f.suma += claves[i];
  }
  std::sort(claves.begin(), claves.end());
  f.distintos = std::adjacent_find(claves.begin(), claves.end()) == claves.end();
  return f;
}

// SumasIguales(a, b) on single terms needs equal coefficients, as many
// factors in both, and every factor kind of a among those of b. When the
// kinds of a are all different, b then holds exactly the same kinds, so
// their sums agree.
bool CCalcSimb::Compatibles(const Firma& a, const Firma& b) {
  if (a.terminos != b.terminos) return false;
  if (a.terminos != 1) return true;
  if (a.coef != b.coef || a.factores != b.factores) return false;
  if ((a.mascara & ~b.mascara) != 0) return false;
  if (a.distintos) return b.distintos && a.suma == b.suma;
  return true;
}

}  // namespace orvanta
