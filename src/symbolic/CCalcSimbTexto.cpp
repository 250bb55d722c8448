// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb, text primitives: construction, the outer-operator scan, the
// removal of enclosing parentheses, the splitters (terms, factors,
// coefficient, fraction, power), the sign routines and the bracket routines.
#include <cstddef>
#include <cstring>

#include "platform/Error.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {
namespace {

// The scan counts positions in 16 bits: passing this one overflows.
constexpr int kUltimaPosicion = 32767;

constexpr unsigned char kPunto = 0xB7;  // middle dot, a product like "*"

inline bool EsDig(unsigned char c) { return c >= '0' && c <= '9'; }

// Letters: A-Z, a-z and the twelve Spanish letters of Windows-1252.
inline bool EsLetra(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  switch (c) {
    case 0xC1: case 0xC9: case 0xCD: case 0xD3: case 0xDA: case 0xD1:
    case 0xE1: case 0xE9: case 0xED: case 0xF3: case 0xFA: case 0xF1:
      return true;
    default:
      return false;
  }
}

// Characters the splitters must look at; the scans skip all others.
struct TablaCaracteres {
  bool c[256] = {};
  constexpr explicit TablaCaracteres(std::string_view cs) {
    for (char ch : cs) c[static_cast<unsigned char>(ch)] = true;
  }
  constexpr bool operator[](unsigned char ch) const { return c[ch]; }
};
constexpr TablaCaracteres kEnTerminos("()+-");
constexpr TablaCaracteres kEnFactores("()*\xB7");
constexpr TablaCaracteres kEnCoeficiente("()*\xB7^");

}  // namespace

void CCalcSimb::ConfigurarLexico(CAnaLex& lexico) {
  lexico.IgnorarComentarios(true);
  lexico.IgnorarEspacios(true);
  lexico.IgnorarFinalesLinea(true);
  lexico.SepDecLocal(true);
  lexico.Operador_Add(0, "+");
  lexico.Operador_Add(1, "-");
  lexico.Operador_Add(2, "*");
  lexico.Operador_Add(2, "\xB7");
  lexico.Operador_Add(3, "/");
  lexico.Operador_Add(4, "^");
  lexico.Operador_Add(5, "(");
  lexico.Operador_Add(6, ")");
  lexico.Operador_Add(7, "=");
}

CCalcSimb::CCalcSimb() {
  ConfigurarLexico(Lexico);
  numero_.SepDecLocal(true);
  util_.SepDecLocal(true);
  calcExpNum_ = false;
  resolveConst_ = false;
  LeerSeparador();
}

void CCalcSimb::LeerSeparador() {
  const std::string s = numero_.GetSepDecimal();
  sep_ = s.empty() ? '.' : s[0];
}

// Bit of an operator character in the operator sets, 0 for any other.
static inline unsigned BitOperador(unsigned char c) {
  switch (c) {
    case '+': return 1;
    case '-': return 2;
    case '*': return 4;
    case kPunto: return 8;
    case '/': return 16;
    case '^': return 32;
    default: return 0;
  }
}

// Whether the "+" or "-" at 1-based position i of e acts as an operator:
// not after "*", "·", "/" or "^", and not as the sign of a number's
// exponent («1E-05»). Digits preceded by a letter or "_" belong to a name
// («x2E-05», «x_1e-y»), so there the sign is an operator.
static inline bool SignoEsOperador(std::string_view e, int i) {
  if (i < 2) return true;
  const unsigned char prev = static_cast<unsigned char>(e[i - 2]);
  if (prev == '*' || prev == kPunto || prev == '/' || prev == '^') return false;
  if ((prev == 'd' || prev == 'D' || prev == 'E' || prev == 'e') && i - 2 >= 1 &&
      EsDig(static_cast<unsigned char>(e[i - 3]))) {
    int k = i - 2;  // 1-based position of the digit before the letter
    while (k >= 1 && EsDig(static_cast<unsigned char>(e[k - 1]))) --k;
    if (k < 1) return false;
    const unsigned char antes = static_cast<unsigned char>(e[k - 1]);
    if (!EsLetra(antes) && antes != '_') return false;
  }
  return true;
}

bool CCalcSimb::SignoOperador(Vista e, int i) { return SignoEsOperador(e, i); }

unsigned CCalcSimb::MascaraOperadores(Vista ops) {
  unsigned m = 0;
  for (char c : ops) m |= BitOperador(static_cast<unsigned char>(c));
  return m;
}

// Whether e holds any character of the operator set; memchr is much faster
// than the scan below, and most texts lack most operators.
static bool TieneOperador(std::string_view e, unsigned ops) {
  if (e.empty()) return false;
  static constexpr char kCaracteres[] = {'+', '-', '*', static_cast<char>(kPunto), '/', '^'};
  for (int k = 0; k < 6; ++k)
    if ((ops & (1u << k)) && std::memchr(e.data(), kCaracteres[k], e.size()) != nullptr) return true;
  return false;
}

int CCalcSimb::PosOp(Vista e, unsigned ops, int inicio) const {
  const int n = static_cast<int>(e.size());
  // Without any of the operators the answer is 0, unless the scan would have
  // passed the last position and overflowed.
  if (n < kUltimaPosicion && !TieneOperador(e, ops)) return 0;
  int prof = 0;
  for (int i = 1; i <= n; ++i) {
    const unsigned char c = static_cast<unsigned char>(e[i - 1]);
    if (c == '(') {
      ++prof;
    } else if (c == ')') {
      --prof;
    } else if (prof == 0 && i >= inicio) {
      const unsigned bit = BitOperador(c);
      if (bit & (OP_POR | OP_PUNTO | OP_DIV | OP_POT)) {
        if (ops & bit) return i;
      } else if (bit != 0) {
        if ((ops & bit) && SignoEsOperador(e, i)) return i;
      }
    }
    if (i == kUltimaPosicion) RaisePlatform(ERR_DESBORDAMIENTO);
  }
  return 0;
}

std::int16_t CCalcSimb::PosOperadorExterno(const std::string& Expr, const std::string& Operadores,
                                           std::int16_t Inicio) const {
  return static_cast<std::int16_t>(PosOp(Expr, MascaraOperadores(Operadores), Inicio));
}

CCalcSimb::Vista CCalcSimb::QuitarParentesis(Vista e) const {
  constexpr unsigned todos = OP_MAS | OP_MENOS | OP_POR | OP_PUNTO | OP_DIV | OP_POT;
  while (!e.empty() && e.front() == '(' && e.back() == ')' && e.size() >= 2 &&
         PosOp(e, todos, 1) == 0)
    e = e.substr(1, e.size() - 2);
  return e;
}

std::string CCalcSimb::QuitarParentesisExternos(const std::string& Expr) const {
  return std::string(QuitarParentesis(Expr));
}

// One pass over the text cuts it at every outer "+" or "-" that acts as an
// operator after the first character of the current term; this is the
// repeated scan "next operator from start + 1" done once.
void CCalcSimb::SepararTerminos(Vista e, Piezas& out) const {
  out.clear();
  const int n = static_cast<int>(e.size());
  if (n >= kUltimaPosicion) RaisePlatform(ERR_DESBORDAMIENTO);
  int inicio = 1;
  int prof = 0;
  for (int i = 1; i <= n; ++i) {
    const unsigned char c = static_cast<unsigned char>(e[i - 1]);
    if (!kEnTerminos[c]) continue;
    if (c == '(') {
      ++prof;
    } else if (c == ')') {
      --prof;
    } else if (prof == 0 && i > inicio && SignoEsOperador(e, i)) {
      out.push_back(e.substr(inicio - 1, i - inicio));
      inicio = i;
    }
  }
  out.push_back(e.substr(inicio - 1));
  out.profundidadFinal = prof;
}

// Factors: the operator belongs to neither piece, and the next cut is looked
// for from the second character of the next factor on.
void CCalcSimb::SepararFactores(Vista t, Piezas& out) const {
  out.clear();
  const int n = static_cast<int>(t.size());
  if (n >= kUltimaPosicion) RaisePlatform(ERR_DESBORDAMIENTO);
  int inicio = 1;
  int prof = 0;
  for (int i = 1; i <= n; ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i - 1]);
    if (!kEnFactores[c]) continue;
    if (c == '(') {
      ++prof;
    } else if (c == ')') {
      --prof;
    } else if (prof == 0 && i > inicio) {
      out.push_back(t.substr(inicio - 1, i - inicio));
      inicio = i + 1;
    }
  }
  out.push_back(inicio - 1 <= n ? t.substr(inicio - 1) : Vista());
}

void CCalcSimb::SepararCoeficiente(Vista t, Vista& coef, Vista& resto) const {
  const int n = static_cast<int>(t.size());
  const int clase = (n > 0 && t[0] == '+') ? 1 : ((n > 0 && t[0] == '-') ? 2 : 3);
  const int s = clase == 3 ? 1 : 2;
  const bool numerico =
      s <= n && (EsDig(static_cast<unsigned char>(t[s - 1])) || t[s - 1] == sep_);
  // Only a term that begins with a number needs the positions of its first
  // product m and first power p. Whichever comes first decides m <= p, so
  // the scan stops there; a text too long for 16-bit positions is scanned
  // as far as both scans would go, since they overflow.
  if (numerico || n >= kUltimaPosicion) {
    int m = 0, p = 0, prof = 0;
    const bool largo = n >= kUltimaPosicion;
    if (!largo) {
      // The first outer product or power ends the scan.
      for (int i = 1; i <= n; ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i - 1]);
        if (!kEnCoeficiente[c]) continue;
        if (c == '(') {
          ++prof;
        } else if (c == ')') {
          --prof;
        } else if (prof == 0) {
          (c == '^' ? p : m) = i;
          break;
        }
      }
    }
    for (int i = 1; largo && i <= n && (m == 0 || p == 0); ++i) {
      const unsigned char c = static_cast<unsigned char>(t[i - 1]);
      if (c == '(') {
        ++prof;
      } else if (c == ')') {
        --prof;
      } else if (prof == 0) {
        if (m == 0 && (c == '*' || c == kPunto)) m = i;
        if (p == 0 && c == '^') p = i;
        if (!largo && (m != 0 || p != 0)) break;
      }
      if (i == kUltimaPosicion && (m == 0 || p == 0)) RaisePlatform(ERR_DESBORDAMIENTO);
    }
    if (m == 0) m = n + 1;
    if (p == 0) p = n + 1;
    if (numerico && m <= p) {
      // "-" and the digits are the term's first m - 1 characters.
      coef = clase == 2 ? t.substr(0, m - 1) : t.substr(s - 1, m - s);
      resto = m <= n ? t.substr(m) : Vista();
      return;
    }
  }
  coef = clase == 2 ? Vista("-1") : Vista("1");
  resto = s - 1 <= n ? t.substr(s - 1) : Vista();
}

void CCalcSimb::SepararFraccion(Vista e, Vista& num, Vista& den) const {
  const int p = PosOp(e, OP_DIV, 1);
  if (p != 0) {
    num = QuitarParentesis(e.substr(0, p - 1));
    den = QuitarParentesis(e.substr(p));
  } else {
    num = e;
    den = "1";
  }
}

bool CCalcSimb::PartirFraccion(Vista e, Vista& num, Vista& den) const {
  int p;
  if (SumaRecordada* r = Recordada(e)) {
    // The sum built so far is asked again and again as the grammar goes on.
    if (r->posDivision < 0) r->posDivision = PosOp(e, OP_DIV, 1);
    p = r->posDivision;
  } else {
    p = PosOp(e, OP_DIV, 1);
  }
  if (p == 0) return false;
  num = QuitarParentesis(e.substr(0, p - 1));
  den = QuitarParentesis(e.substr(p));
  return true;
}

void CCalcSimb::SepararPotencia(Vista f, Vista& base, Vista& exp) const {
  const int n = static_cast<int>(f.size());
  int p = 0, prof = 0;
  for (int i = 1; i <= n; ++i) {
    const unsigned char c = static_cast<unsigned char>(f[i - 1]);
    if (c == '(') {
      ++prof;
    } else if (c == ')') {
      --prof;
    } else if (prof == 0) {
      if (c == '*' || c == kPunto || ((c == '+' || c == '-') && SignoEsOperador(f, i))) {
        base = f;
        exp = "1";
        return;
      }
      if (p == 0 && c == '^') p = i;
    }
    if (i == kUltimaPosicion) RaisePlatform(ERR_DESBORDAMIENTO);
  }
  if (p != 0) {
    base = f.substr(0, p - 1);
    exp = f.substr(p);
  } else {
    base = f;
    exp = "1";
  }
}

std::string CCalcSimb::AplicarSigno(Vista signo, Vista t) {
  std::string r;
  AgregarConSigno(r, signo == "-", t);
  return r;
}

void CCalcSimb::AgregarConSigno(std::string& acc, bool negar, Vista t) {
  const char f = t.empty() ? '\0' : t[0];
  if (negar) {
    if (f == '+') {
      acc += '-';
      acc.append(t.substr(1));
    } else if (f == '-') {
      acc += '+';
      acc.append(t.substr(1));
    } else {
      acc += '-';
      acc.append(t);
    }
  } else {
    if (f != '+' && f != '-') acc += '+';
    acc.append(t);
  }
}

std::string CCalcSimb::LimpiarSigno(std::string t) {
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t == "-0") t = "0";
  return t;
}

static std::string EntreParentesis(std::string_view e) {
  std::string r;
  r.reserve(e.size() + 2);
  r += '(';
  r.append(e);
  r += ')';
  return r;
}

std::string CCalcSimb::EncerrarSuma(Vista e) const {
  return PosOp(e, OP_MAS | OP_MENOS, 1) != 0 ? EntreParentesis(e) : std::string(e);
}

std::string CCalcSimb::EncerrarBase(Vista e) const {
  return PosOp(e, OP_MAS | OP_MENOS | OP_POR | OP_DIV | OP_POT, 1) != 0 ? EntreParentesis(e)
                                                                        : std::string(e);
}

std::string CCalcSimb::EncerrarExponente(Vista e) const {
  if (PosOp(e, OP_MAS | OP_POR | OP_DIV | OP_POT, 1) != 0 || PosOp(e, OP_MENOS, 2) != 0)
    return EntreParentesis(e);
  return std::string(e);
}

}  // namespace orvanta
