// Exact reading of linear forms: the calculator's grammar and its rules for
// sums, signs, products, quotients and powers, on rational coefficients.
#include "exact/LectorExacto.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numbers/CNumero.h"
#include "platform/NumberText.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {

namespace {

constexpr std::int32_t OPR_MAS = 0, OPR_MENOS = 1, OPR_POR = 2, OPR_DIV = 3, OPR_POT = 4,
                       OPR_ABRE = 5, OPR_CIERRA = 6;
constexpr int kProfundidadMaxima = 200;

// Windows-1252 upper case, as the calculator compares names.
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

// Off only while a check reads exact texts back (LectorExacto::SinLimites).
thread_local bool tLimites = true;

void ComprobarRango(const Racional& q) {
  if (tLimites && sgn(q) != 0 && !EnRangoDouble(q)) throw NoExacto{};
}

// What the calculator keeps of a computed double: its 15-digit text, read
// back. (Past the double range, met only by checks that read exact texts
// back, it is left as it is.)
double R15(double x) {
  if (!(std::fabs(x) < 1e300)) return x;
  return value(text(x, '.'), '.');
}

// A product of two coefficients as the calculator forms it.
double ProductoCalc(double a, double b) {
  if (a == 1.0) return b;
  if (b == 1.0) return a;
  if (a == -1.0) return -b;
  if (b == -1.0) return -a;
  return R15(a * b);
}

// A value the calculator would write as "1" or "-1" without being it: the
// calculator's choice between its rules cannot be told exactly.
bool CasiUno(const Racional& v) {
  const Racional d = abs(abs(v) - 1);
  return sgn(d) != 0 && d < Racional(1, Entero("100000000000000"));
}

}  // namespace

Racional FormaExacta::Valor() const {
  Racional v;
  for (const TerminoExacto& x : t) v += x.coef;
  return v;
}

double FormaExacta::ValorCalc() const {
  double v = 0.0;
  for (const TerminoExacto& x : t) v += x.calc;
  return v;
}

FormaExacta FormaExacta::Cero() {
  FormaExacta f;
  f.t.push_back(TerminoExacto{});
  return f;
}

FormaExacta FormaExacta::Numero(const Racional& q, double calc) {
  FormaExacta f;
  f.t.push_back(TerminoExacto{-1, std::string(), q, calc});
  return f;
}

long FormaExacta::Buscar(std::int32_t clave) const {
  const std::size_t n = t.size();
  if (n <= 16) {
    for (std::size_t i = 0; i < n; ++i)
      if (t[i].clave == clave) return static_cast<long>(i);
    return -1;
  }
  if (!conIndice) {
    indice.assign(indice.size(), -1);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t k = static_cast<std::size_t>(t[i].clave + 1);
      if (k >= indice.size()) indice.resize(k + 1, -1);
      indice[k] = static_cast<std::int32_t>(i);
    }
    conIndice = true;
  }
  const std::size_t k = static_cast<std::size_t>(clave + 1);
  return k < indice.size() ? indice[k] : -1;
}

namespace reglas {

// One term added (see Suma): combined with its like term, which then comes
// first, or appended; "0" and terms that come to 0 are left out.
void SumarTermino(FormaExacta& a, TerminoExacto y) {
  const long i = a.Buscar(y.clave);
  if (i < 0) {
    if (a.EsCero()) {
      a.t.clear();
      a.conIndice = false;
    }
    if (sgn(y.coef) != 0) {
      if (a.conIndice) {
        const std::size_t k = static_cast<std::size_t>(y.clave + 1);
        if (k >= a.indice.size()) a.indice.resize(k + 1, -1);
        a.indice[k] = static_cast<std::int32_t>(a.t.size());
      }
      a.t.push_back(std::move(y));
    }
    if (a.t.empty()) a = FormaExacta::Cero();
    return;
  }
  const std::size_t k = static_cast<std::size_t>(i);
  a.t[k].coef += y.coef;
  a.t[k].calc = R15(a.t[k].calc + y.calc);
  a.conIndice = false;
  if (sgn(a.t[k].coef) == 0) {
    a.t.erase(a.t.begin() + i);
  } else {
    ComprobarRango(a.t[k].coef);
    std::rotate(a.t.begin(), a.t.begin() + i, a.t.begin() + i + 1);
  }
  if (a.t.empty()) a = FormaExacta::Cero();
}

// Like terms are combined; the combined terms come first (in the order of
// a), then the other terms of a, then those of b; terms that come to 0 and
// the text "0" itself are left out.
FormaExacta Suma(FormaExacta a, const FormaExacta& b) {
  const std::size_t na = a.t.size(), nb = b.t.size();
  if (nb == 1) {
    SumarTermino(a, b.t[0]);
    return a;
  }
  std::vector<long> enA(nb, -1);
  bool alguno = false;
  for (std::size_t j = 0; j < nb; ++j) {
    enA[j] = a.Buscar(b.t[j].clave);
    alguno = alguno || enA[j] >= 0;
  }
  if (!alguno) {
    if (a.EsCero()) {
      a.t.clear();
      a.conIndice = false;
    }
    for (const TerminoExacto& x : b.t) {
      if (sgn(x.coef) == 0) continue;
      if (a.conIndice) {
        const std::size_t k = static_cast<std::size_t>(x.clave + 1);
        if (k >= a.indice.size()) a.indice.resize(k + 1, -1);
        a.indice[k] = static_cast<std::int32_t>(a.t.size());
      }
      a.t.push_back(x);
    }
    if (a.t.empty()) return FormaExacta::Cero();
    return a;
  }
  std::vector<long> enB(na, -1);
  for (std::size_t j = 0; j < nb; ++j)
    if (enA[j] >= 0) enB[static_cast<std::size_t>(enA[j])] = static_cast<long>(j);
  FormaExacta r;
  r.t.reserve(na + nb);
  for (std::size_t i = 0; i < na; ++i) {
    if (enB[i] < 0) continue;
    const TerminoExacto& y = b.t[static_cast<std::size_t>(enB[i])];
    Racional s = a.t[i].coef + y.coef;
    if (sgn(s) == 0) continue;
    ComprobarRango(s);
    r.t.push_back(TerminoExacto{a.t[i].clave, std::move(a.t[i].nombre), std::move(s), R15(a.t[i].calc + y.calc)});
  }
  for (std::size_t i = 0; i < na; ++i)
    if (enB[i] < 0 && sgn(a.t[i].coef) != 0) r.t.push_back(std::move(a.t[i]));
  for (std::size_t j = 0; j < nb; ++j)
    if (enA[j] < 0 && sgn(b.t[j].coef) != 0) r.t.push_back(b.t[j]);
  if (r.t.empty()) return FormaExacta::Cero();
  return r;
}

FormaExacta Opuesto(FormaExacta a) {
  for (TerminoExacto& x : a.t) {
    x.coef = -x.coef;
    x.calc = -x.calc;
  }
  return a;
}


FormaExacta Resta(FormaExacta a, FormaExacta b) { return Suma(std::move(a), Opuesto(std::move(b))); }

// Term by term of a: the products with every term of b form one partial
// sum, which is added to the result so far (which starts as "0").
FormaExacta Producto(const FormaExacta& a, const FormaExacta& b) {
  const bool ca = a.Constante(), cb = b.Constante();
  if (!ca && !cb) throw NoExacto{};
  if (a.t.size() == 1 && b.t.size() == 1) {
    // A number times a term: one term, or "0".
    Racional p = a.t[0].coef * b.t[0].coef;
    if (sgn(p) == 0) return FormaExacta::Cero();
    ComprobarRango(p);
    const TerminoExacto& nombre = a.t[0].clave >= 0 ? a.t[0] : b.t[0];
    FormaExacta r;
    r.t.push_back(TerminoExacto{nombre.clave, nombre.nombre, std::move(p), ProductoCalc(a.t[0].calc, b.t[0].calc)});
    return r;
  }
  FormaExacta acc = FormaExacta::Cero();
  FormaExacta parcial;
  for (const TerminoExacto& x : a.t) {
    parcial.t.clear();
    for (const TerminoExacto& y : b.t) {
      Racional p = x.coef * y.coef;
      if (sgn(p) == 0) continue;
      ComprobarRango(p);
      const TerminoExacto& nombre = x.clave >= 0 ? x : y;
      parcial.t.push_back(TerminoExacto{nombre.clave, nombre.nombre, std::move(p), ProductoCalc(x.calc, y.calc)});
    }
    if (parcial.t.empty()) parcial = FormaExacta::Cero();
    acc = Suma(std::move(acc), parcial);
  }
  return acc;
}

// The calculator's choices follow its own value of the divisor; the
// values here stay exact.
FormaExacta Cociente(FormaExacta a, const FormaExacta& b) {
  if (!b.Constante()) throw NoExacto{};
  const Racional v = b.Valor();
  const double vc = b.ValorCalc();
  if (sgn(v) == 0) throw NoExacto{};  // the calculator's division by zero
  if (vc == 1.0 || vc == -1.0) {
    // The calculator keeps the dividend (or its opposite) as it is.
    for (TerminoExacto& x : a.t) {
      if (v != 1) x.coef /= v;
      if (vc == -1.0) x.calc = -x.calc;
    }
    return a;
  }
  if (a.EsCero()) return FormaExacta::Cero();
  if (a.Constante()) {
    Racional q = a.Valor() / v;
    ComprobarRango(q);
    return FormaExacta::Numero(q, R15(a.ValorCalc() / vc));
  }
  Racional inv = 1 / v;
  ComprobarRango(inv);
  return Producto(FormaExacta::Numero(inv, R15(1.0 / vc)), a);
}

FormaExacta Potencia(FormaExacta b, const FormaExacta& e) {
  if (!e.Constante()) throw NoExacto{};
  const Racional ev = e.Valor();
  if (CasiUno(ev)) throw NoExacto{};
  if (sgn(ev) == 0) return FormaExacta::Numero(1, 1.0);
  if (ev == 1) return b;
  // 0 to a negative power is the calculator's division by zero.
  if (b.EsCero()) {
    if (sgn(ev) < 0) throw NoExacto{};
    return FormaExacta::Cero();
  }
  if (!b.Constante()) throw NoExacto{};
  const Racional bv = b.Valor();
  if (CasiUno(bv)) throw NoExacto{};
  if (bv == 1) return FormaExacta::Numero(1, 1.0);
  if (ev.get_den() != 1) throw NoExacto{};
  const Entero& n = ev.get_num();
  if (bv == -1) return FormaExacta::Numero(mpz_odd_p(n.get_mpz_t()) ? -1 : 1, mpz_odd_p(n.get_mpz_t()) ? -1.0 : 1.0);
  const long mag = MagnitudBinaria(bv);
  const Entero limite = Entero(990) / (mag < 0 ? -mag + 1 : mag + 1);
  if (abs(n) > limite) throw NoExacto{};
  const unsigned long k = Entero(abs(n)).get_ui();
  Racional r;
  mpz_pow_ui(r.get_num_mpz_t(), bv.get_num_mpz_t(), k);
  mpz_pow_ui(r.get_den_mpz_t(), bv.get_den_mpz_t(), k);
  r.canonicalize();
  if (sgn(n) < 0) r = 1 / r;
  ComprobarRango(r);
  return FormaExacta::Numero(r, R15(std::pow(b.ValorCalc(), e.ValorCalc())));
}

}  // namespace reglas

LectorExacto::SinLimites::SinLimites() : antes_(tLimites) { tLimites = false; }
LectorExacto::SinLimites::~SinLimites() { tLimites = antes_; }

// The same tokens as the calculator, so that both read a text alike.
LectorExacto::LectorExacto() { CCalcSimb::ConfigurarLexico(lexico_); }

std::int32_t LectorExacto::Clave(const std::string& nombre) {
  std::string m(nombre);
  for (char& ch : m) ch = static_cast<char>(kMayus[static_cast<unsigned char>(ch)]);
  const auto r = claves_.emplace(std::move(m), static_cast<std::int32_t>(claves_.size()));
  return r.first->second;
}

bool LectorExacto::Leer(const std::string& texto, FormaExacta& forma) {
  CNumero numero;
  numero.SepDecLocal(true);
  const std::string s = numero.GetSepDecimal();
  sep_ = s.empty() ? '.' : s[0];
  profundidad_ = 0;
  longitud_ = texto.size();
  try {
    lexico_.Buffer(texto);
    Siguiente();
    forma = Expresion();
    if (token_ != CAnaLex::TOK_FA_) return false;
    return true;
  } catch (const NoExacto&) {
    return false;
  }
}

FormaExacta LectorExacto::Expresion() {
  if (++profundidad_ > kProfundidadMaxima) throw NoExacto{};
  FormaExacta r = Termino();
  // Room for the terms of a long sum at once (a term is some six
  // characters): every reallocation would move each rational.
  if (profundidad_ == 1) r.t.reserve(longitud_ / 6 + 1);
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    const std::int32_t op = token_;
    Siguiente();
    FormaExacta d = Termino();
    if (d.t.size() == 1) {
      if (op == OPR_MENOS) {
        d.t[0].coef = -d.t[0].coef;
        d.t[0].calc = -d.t[0].calc;
      }
      reglas::SumarTermino(r, std::move(d.t[0]));
    } else {
      r = op == OPR_MAS ? reglas::Suma(std::move(r), d) : reglas::Resta(std::move(r), std::move(d));
    }
  }
  --profundidad_;
  return r;
}

FormaExacta LectorExacto::Termino() {
  FormaExacta r = Factor();
  while (token_ == OPR_POR || token_ == OPR_DIV) {
    const std::int32_t op = token_;
    Siguiente();
    if (op == OPR_POR && token_ == CAnaLex::TOK_ID_ && r.t.size() == 1 && r.t[0].clave < 0) {
      // A number times a known unknown not raised to a power («3*x», the
      // common term): the unknown goes into the number's term at once.
      const auto vista = incognitas_.find(lexico_.Lex());
      if (vista != incognitas_.end()) {
        std::string nombre = lexico_.Lex();
        Siguiente();
        if (token_ != OPR_POT) {
          TerminoExacto& x = r.t[0];
          if (sgn(x.coef) == 0) {
            r = FormaExacta::Cero();
          } else {
            x.clave = vista->second;
            x.nombre = std::move(nombre);
          }
          r.conIndice = false;
          continue;
        }
        // Raised to a power: as Factor reads it.
        FormaExacta b;
        b.t.emplace_back();
        b.t.back().clave = vista->second;
        b.t.back().nombre = std::move(nombre);
        b.t.back().coef = 1;
        b.t.back().calc = 1.0;
        Siguiente();
        if (++profundidad_ > kProfundidadMaxima) throw NoExacto{};
        FormaExacta e = Factor();
        --profundidad_;
        FormaExacta d = reglas::Potencia(std::move(b), e);
        r = reglas::Producto(r, d);
        continue;
      }
    }
    FormaExacta d = Factor();
    if (op == OPR_POR && r.t.size() == 1 && d.t.size() == 1) {
      // A term times a term, in place: one term or "0".
      TerminoExacto& x = r.t[0];
      TerminoExacto& y = d.t[0];
      if (x.clave >= 0 && y.clave >= 0) throw NoExacto{};
      x.coef *= y.coef;
      x.calc = ProductoCalc(x.calc, y.calc);
      if (sgn(x.coef) == 0) {
        r = FormaExacta::Cero();
        continue;
      }
      ComprobarRango(x.coef);
      if (x.clave < 0) {
        x.clave = y.clave;
        x.nombre = std::move(y.nombre);
      }
      r.conIndice = false;
      continue;
    }
    r = op == OPR_POR ? reglas::Producto(r, d) : reglas::Cociente(std::move(r), d);
  }
  return r;
}

// The sign is read below the power, and powers group from the right.
FormaExacta LectorExacto::Factor() {
  if (++profundidad_ > kProfundidadMaxima) throw NoExacto{};
  FormaExacta r = Signo();
  if (token_ == OPR_POT) {
    Siguiente();
    FormaExacta e = Factor();
    r = reglas::Potencia(std::move(r), e);
  }
  --profundidad_;
  return r;
}

FormaExacta LectorExacto::Signo() {
  if (token_ == OPR_MAS || token_ == OPR_MENOS) {
    if (++profundidad_ > kProfundidadMaxima) throw NoExacto{};
    const std::int32_t op = token_;
    Siguiente();
    FormaExacta r = Signo();
    --profundidad_;
    return op == OPR_MENOS ? reglas::Opuesto(std::move(r)) : r;
  }
  return Primario();
}

FormaExacta LectorExacto::Primario() {
  if (token_ == OPR_ABRE) {
    Siguiente();
    FormaExacta r = Expresion();
    if (token_ != OPR_CIERRA) throw NoExacto{};
    Siguiente();
    return r;
  }
  if (token_ == CAnaLex::TOK_NUM_) {
    // Read straight into its term: moving a rational costs an allocation.
    FormaExacta r;
    r.t.emplace_back();
    Racional& q = r.t.back().coef;
    const std::string& lex = lexico_.Lex();
    if (!LeerRacional(lex, sep_, q)) throw NoExacto{};
    ComprobarRango(q);
    // The calculator keeps the literal's double at 15 digits.
    double& c = r.t.back().calc;
    c = value(lex, sep_);
    if (lex.size() > 15) c = R15(c);
    Siguiente();
    return r;
  }
  if (token_ == CAnaLex::TOK_ID_) {
    const std::string& nombre = lexico_.Lex();
    // A spelling met before is an unknown with a known key.
    std::int32_t clave;
    const auto vista = incognitas_.find(nombre);
    if (vista != incognitas_.end()) {
      clave = vista->second;
    } else {
      if (funConst_.PosFunc(nombre) >= 0 || funConst_.PosConst(nombre) >= 0) throw NoExacto{};
      clave = Clave(nombre);
      incognitas_.emplace(nombre, clave);
    }
    FormaExacta r;
    r.t.emplace_back();
    r.t.back().clave = clave;
    r.t.back().nombre = nombre;
    r.t.back().coef = 1;
    r.t.back().calc = 1.0;
    Siguiente();
    return r;
  }
  throw NoExacto{};
}

}  // namespace orvanta
