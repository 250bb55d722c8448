// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reading of linear forms: the calculator's grammar (sums, signs,
// products, quotients, powers grouped from the right, parentheses) read
// straight into rational linear forms, from the tokens of a text or from the
// pieces that the syntax check left of a system.
#include "exact/LectorExacto.h"

#include "platform/Cancel.h"
#include "platform/Error.h"
#include "platform/StackGuard.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {

namespace {

constexpr std::int32_t OPR_MAS = 0, OPR_MENOS = 1, OPR_POR = 2, OPR_DIV = 3, OPR_POT = 4,
                       OPR_ABRE = 5, OPR_CIERRA = 6;

}  // namespace

// The same tokens as the calculator, so that both read a text alike.
LectorExacto::LectorExacto() { CCalcSimb::ConfigurarLexico(lexico_); }

std::int32_t LectorExacto::Clave(const std::string& nombre) {
  const auto r = claves_.emplace(CCalcSimb::Mayusculas(nombre), static_cast<std::int32_t>(claves_.size()));
  if (r.second) aparicion_.push_back(r.first->second);
  return r.first->second;
}

LectorExacto::Lectura LectorExacto::Leer(const std::string& texto, char sep, FormaExacta& forma) {
  piezas_.clear();
  texto_ = texto;
  lexico_.Buffer(texto);
  for (std::int32_t t = lexico_.Token(); t != CAnaLex::TOK_FA_; t = lexico_.Token()) {
    const auto largo = static_cast<std::uint32_t>(lexico_.Lex().size());
    piezas_.push_back(Pieza{static_cast<std::uint32_t>(lexico_.pBuffer()) - largo, largo, t});
  }
  return LeerPiezas(sep, forma);
}

LectorExacto::Lectura LectorExacto::LeerEcuacion(std::string_view texto, const CSintaxExp::Pieza* desde,
                                                 const CSintaxExp::Pieza* hasta, char sep, FormaExacta& forma) {
  piezas_.clear();
  texto_ = texto;
  bool igual = false;
  for (const CSintaxExp::Pieza* p = desde; p != hasta; ++p) {
    if (p->tipo == CSintaxExp::OP_IGUAL && !igual) {
      // «A=B» is read as «A-(B)».
      igual = true;
      piezas_.push_back(Pieza{p->inicio, 0, OPR_MENOS});
      piezas_.push_back(Pieza{p->inicio, 0, OPR_ABRE});
      continue;
    }
    piezas_.push_back(Pieza{p->inicio, p->largo, p->tipo});
  }
  if (igual) piezas_.push_back(Pieza{0, 0, OPR_CIERRA});
  return LeerPiezas(sep, forma);
}

LectorExacto::Lectura LectorExacto::LeerPiezas(char sep, FormaExacta& forma) {
  sep_ = sep;
  nivel_ = 0;
  siguiente_ = 0;
  try {
    Siguiente();
    forma = Expresion();
    if (token_ != CAnaLex::TOK_FA_) return Lectura::NoExacta;
    return Lectura::Exacta;
  } catch (const NoExacto&) {
    return Lectura::NoExacta;
  } catch (const NumeroEnorme&) {
    return Lectura::Enorme;
  } catch (const Error& e) {
    // Nesting deeper than the stack allows here is left to the calculator's
    // road, which reports what it can do with it in its own words.
    if (e.Number() == ERR_PILA) return Lectura::NoExacta;
    throw;
  }
}

FormaExacta LectorExacto::Expresion() {
  CheckStack();
  const bool exterior = nivel_++ == 0;
  // A single term is read straight into its place at the end of the sum
  // (moving a rational costs an allocation), and left there or combined.
  FormaExacta r;
  r.t.emplace_back();
  if (FormaExacta d; !TerminoSimple(r.t.back(), d)) r = std::move(d);
  // Room for the terms of a long sum at once (a term is some three
  // pieces): every reallocation would move each rational.
  if (exterior) r.t.reserve(piezas_.size() / 3 + 1);
  std::size_t leidos = 0;
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    if ((++leidos & 1023) == 0) CheckCancel();
    const std::int32_t op = token_;
    Siguiente();
    FormaExacta d;
    r.t.emplace_back();
    if (TerminoSimple(r.t.back(), d)) {
      if (op == OPR_MENOS) r.t.back().coef = -r.t.back().coef;
      reglas::SumarUltimo(r);
      continue;
    }
    r.t.pop_back();
    if (d.t.size() == 1) {
      if (op == OPR_MENOS) d.t[0].coef = -d.t[0].coef;
      reglas::SumarTermino(r, std::move(d.t[0]));
    } else {
      r = op == OPR_MAS ? reglas::Suma(std::move(r), std::move(d)) : reglas::Resta(std::move(r), std::move(d));
    }
  }
  --nivel_;
  return r;
}

FormaExacta LectorExacto::Unica(TerminoExacto&& y) {
  FormaExacta r;
  r.t.push_back(std::move(y));
  return r;
}

FormaExacta LectorExacto::Incognita(std::int32_t grafia) {
  const Grafia& g = grafias_[static_cast<std::size_t>(grafia)];
  FormaExacta r;
  r.t.emplace_back();
  r.t.back().clave = g.clave;
  r.t.back().grafia = grafia;
  r.t.back().coef = 1;
  return r;
}

// The common terms read without a form of their own; whatever else the
// term turns out to be goes on where the general reading would be.
bool LectorExacto::TerminoSimple(TerminoExacto& y, FormaExacta& d) {
  y.clave = -1;
  y.grafia = -1;
  bool negativo = false;
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    negativo = negativo != (token_ == OPR_MENOS);
    Siguiente();
  }
  std::int32_t g = -1;
  if (token_ == CAnaLex::TOK_NUM_) {
    if (!LeerRacional(lex_, sep_, y.coef)) throw NoExacto{};
    reglas::ComprobarTamano(y.coef);
    if (negativo) y.coef = -y.coef;
  } else if (token_ == CAnaLex::TOK_ID_ && (g = BuscarGrafia()) >= 0) {
    y.clave = grafias_[static_cast<std::size_t>(g)].clave;
    y.grafia = g;
    y.coef = negativo ? -1 : 1;
  } else {
    FormaExacta p = Primario();
    d = RestoTermino(Potencia(negativo ? reglas::Opuesto(std::move(p)) : std::move(p)));
    return false;
  }
  Siguiente();
  if (token_ == OPR_POT) {
    d = RestoTermino(Potencia(Unica(std::move(y))));
    return false;
  }
  while (token_ == OPR_POR) {
    Siguiente();
    if (!FactorSimple(y, d)) return false;
  }
  if (token_ == OPR_DIV) {
    d = RestoTermino(Unica(std::move(y)));
    return false;
  }
  return true;
}

// As Paso reads «y*factor» for a number or a known unknown not raised to a
// power, in place.
bool LectorExacto::FactorSimple(TerminoExacto& y, FormaExacta& d) {
  if (token_ == CAnaLex::TOK_NUM_) {
    if (!LeerRacional(lex_, sep_, factor_)) throw NoExacto{};
    reglas::ComprobarTamano(factor_);
    Siguiente();
    if (token_ == OPR_POT) {
      d = Unica(std::move(y));
      Producto(d, OPR_POR, Potencia(FormaExacta::Numero(factor_)));
      d = RestoTermino(std::move(d));
      return false;
    }
    reglas::Multiplicar(y.coef, factor_);
    if (sgn(y.coef) == 0) {
      y.clave = -1;
      y.grafia = -1;
    }
    return true;
  }
  const std::int32_t g = token_ == CAnaLex::TOK_ID_ && y.clave < 0 ? BuscarGrafia() : -1;
  if (g < 0) {
    d = Unica(std::move(y));
    Paso(d, OPR_POR);
    d = RestoTermino(std::move(d));
    return false;
  }
  Siguiente();
  if (token_ == OPR_POT) {
    FormaExacta b = Incognita(g);
    Siguiente();
    FormaExacta e = Factor();
    d = RestoTermino(reglas::Producto(Unica(std::move(y)), reglas::Potencia(std::move(b), e)));
    return false;
  }
  if (sgn(y.coef) != 0) {
    y.clave = grafias_[static_cast<std::size_t>(g)].clave;
    y.grafia = g;
  }
  return true;
}

FormaExacta LectorExacto::Termino() { return RestoTermino(Factor()); }

FormaExacta LectorExacto::RestoTermino(FormaExacta r) {
  while (token_ == OPR_POR || token_ == OPR_DIV) {
    const std::int32_t op = token_;
    Siguiente();
    Paso(r, op);
  }
  return r;
}

void LectorExacto::Paso(FormaExacta& r, std::int32_t op) {
  if (op == OPR_POR && token_ == CAnaLex::TOK_ID_ && r.t.size() == 1 && r.t[0].clave < 0) {
    // A number times a known unknown not raised to a power («3*x», the
    // common term): the unknown goes into the number's term at once.
    const std::int32_t g = BuscarGrafia();
    if (g >= 0) {
      Siguiente();
      if (token_ != OPR_POT) {
        TerminoExacto& x = r.t[0];
        if (sgn(x.coef) == 0) {
          r = FormaExacta::Cero();
        } else {
          x.clave = grafias_[static_cast<std::size_t>(g)].clave;
          x.grafia = g;
        }
        r.conIndice = false;
        return;
      }
      // Raised to a power: as Factor reads it.
      FormaExacta b = Incognita(g);
      Siguiente();
      FormaExacta e = Factor();
      r = reglas::Producto(r, reglas::Potencia(std::move(b), e));
      return;
    }
  }
  Producto(r, op, Factor());
}

void LectorExacto::Producto(FormaExacta& r, std::int32_t op, FormaExacta d) {
  if (op == OPR_POR && r.t.size() == 1 && d.t.size() == 1) {
    // A term times a term, in place: one term or "0".
    TerminoExacto& x = r.t[0];
    TerminoExacto& y = d.t[0];
    if (x.clave >= 0 && y.clave >= 0) throw NoExacto{};
    reglas::Multiplicar(x.coef, y.coef);
    if (sgn(x.coef) == 0) {
      r = FormaExacta::Cero();
      return;
    }
    if (x.clave < 0) {
      x.clave = y.clave;
      x.grafia = y.grafia;
    }
    r.conIndice = false;
    return;
  }
  // A number times a group or a group times a number: the group's own terms
  // multiplied where they stand.
  if (op == OPR_POR && r.t.size() == 1 && r.t[0].clave < 0 && reglas::PorNumeroEnSitio(d, r.t[0].coef, true)) {
    r = std::move(d);
    return;
  }
  if (op == OPR_POR && d.t.size() == 1 && d.t[0].clave < 0 && reglas::PorNumeroEnSitio(r, d.t[0].coef, false)) return;
  r = op == OPR_POR ? reglas::Producto(r, d) : reglas::Cociente(std::move(r), d);
}

// The sign is read below the power, and powers group from the right.
FormaExacta LectorExacto::Factor() {
  CheckStack();
  return Potencia(Signo());
}

FormaExacta LectorExacto::Potencia(FormaExacta r) {
  if (token_ == OPR_POT) {
    Siguiente();
    FormaExacta e = Factor();
    r = reglas::Potencia(std::move(r), e);
  }
  return r;
}

FormaExacta LectorExacto::Signo() {
  bool negativo = false;
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    negativo = negativo != (token_ == OPR_MENOS);
    Siguiente();
  }
  FormaExacta r = Primario();
  if (negativo) return reglas::Opuesto(std::move(r));
  return r;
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
    if (!LeerRacional(lex_, sep_, r.t.back().coef)) throw NoExacto{};
    reglas::ComprobarTamano(r.t.back().coef);
    Siguiente();
    return r;
  }
  if (token_ == CAnaLex::TOK_ID_) {
    // A spelling met before is an unknown with a known key.
    std::int32_t g = BuscarGrafia();
    if (g < 0) g = NuevaGrafia();
    FormaExacta r = Incognita(g);
    Siguiente();
    return r;
  }
  throw NoExacto{};
}

std::int32_t LectorExacto::BuscarGrafia() {
  std::int32_t& prevista = anterior_ < 0 ? primera_ : grafias_[static_cast<std::size_t>(anterior_)].siguiente;
  if (prevista >= 0 && grafias_[static_cast<std::size_t>(prevista)].texto == lex_) return anterior_ = prevista;
  const auto vista = indiceGrafias_.find(lex_);
  if (vista == indiceGrafias_.end()) return -1;
  prevista = vista->second;
  return anterior_ = vista->second;
}

std::int32_t LectorExacto::NuevaGrafia() {
  std::string nombre(lex_);
  if (funConst_.PosFunc(nombre) >= 0 || funConst_.PosConst(nombre) >= 0) throw NoExacto{};
  const auto g = static_cast<std::int32_t>(grafias_.size());
  grafias_.push_back(Grafia{nombre, Clave(nombre)});
  indiceGrafias_.emplace(std::move(nombre), g);
  (anterior_ < 0 ? primera_ : grafias_[static_cast<std::size_t>(anterior_)].siguiente) = g;
  anterior_ = g;
  return g;
}

}  // namespace orvanta
