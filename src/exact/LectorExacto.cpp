// SPDX-License-Identifier: GPL-3.0-or-later
// Exact reading of linear forms: the calculator's grammar (sums, signs,
// products, quotients, powers grouped from the right, parentheses) read
// straight into rational linear forms.
#include "exact/LectorExacto.h"


#include "platform/Cancel.h"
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
  sep_ = sep;
  nivel_ = 0;
  longitud_ = texto.size();
  try {
    lexico_.Buffer(texto);
    Siguiente();
    forma = Expresion();
    if (token_ != CAnaLex::TOK_FA_) return Lectura::NoExacta;
    return Lectura::Exacta;
  } catch (const NoExacto&) {
    return Lectura::NoExacta;
  } catch (const NumeroEnorme&) {
    return Lectura::Enorme;
  }
}

FormaExacta LectorExacto::Expresion() {
  CheckStack();
  const bool exterior = nivel_++ == 0;
  FormaExacta r = Termino();
  // Room for the terms of a long sum at once (a term is some six
  // characters): every reallocation would move each rational.
  if (exterior) r.t.reserve(longitud_ / 6 + 1);
  std::size_t leidos = 0;
  while (token_ == OPR_MAS || token_ == OPR_MENOS) {
    if ((++leidos & 1023) == 0) CheckCancel();
    const std::int32_t op = token_;
    Siguiente();
    FormaExacta d = Termino();
    if (d.t.size() == 1) {
      if (op == OPR_MENOS) d.t[0].coef = -d.t[0].coef;
      reglas::SumarTermino(r, std::move(d.t[0]));
    } else {
      r = op == OPR_MAS ? reglas::Suma(std::move(r), d) : reglas::Resta(std::move(r), std::move(d));
    }
  }
  --nivel_;
  return r;
}

FormaExacta LectorExacto::Incognita(std::int32_t clave, std::string nombre) {
  FormaExacta r;
  r.t.emplace_back();
  r.t.back().clave = clave;
  r.t.back().nombre = std::move(nombre);
  r.t.back().coef = 1;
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
        FormaExacta b = Incognita(vista->second, std::move(nombre));
        Siguiente();
        FormaExacta e = Factor();
        r = reglas::Producto(r, reglas::Potencia(std::move(b), e));
        continue;
      }
    }
    FormaExacta d = Factor();
    if (op == OPR_POR && r.t.size() == 1 && d.t.size() == 1) {
      // A term times a term, in place: one term or "0".
      TerminoExacto& x = r.t[0];
      TerminoExacto& y = d.t[0];
      if (x.clave >= 0 && y.clave >= 0) throw NoExacto{};
      reglas::Multiplicar(x.coef, y.coef);
      if (sgn(x.coef) == 0) {
        r = FormaExacta::Cero();
        continue;
      }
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
  CheckStack();
  FormaExacta r = Signo();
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
    if (!LeerRacional(lexico_.Lex(), sep_, r.t.back().coef)) throw NoExacto{};
    reglas::ComprobarTamano(r.t.back().coef);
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
    FormaExacta r = Incognita(clave, nombre);
    Siguiente();
    return r;
  }
  throw NoExacto{};
}

}  // namespace orvanta
