// SPDX-License-Identifier: GPL-3.0-or-later
// CSintaxExp.SintaxSist on arbitrary text (and the other three checks on the
// same text, for their coverage). Properties:
//  - a check answers true or false; the only errors that may leave it are
//    the platform's (overflow of the column counter, out of stack space);
//  - after false the error position is a real one and ErrDesc is not empty;
//  - after true, Sist holds one "left=right" per CR LF separated line, with
//    no blanks, and SintaxSist accepts Sist again and gives the same Sist.
//    The one exception is a unary "+" that the merging of two signs leaves
//    («--a» gives «+a»): the second reading drops it, so there only the
//    third reading must equal the second.
#include <cstdint>
#include <string>

#include "FuzzCommon.h"
#include "analysis/CSintaxExp.h"

using orvanta::CSintaxExp;

namespace {

// A "+" where an operand begins: at the start of a member or after an
// operator or "(".
bool TieneMasUnario(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '+') continue;
    if (i == 0) return true;
    const char p = s[i - 1];
    if (p == '=' || p == '(' || p == '*' || p == '/' || p == '^' || p == '\xB7' || p == '\n')
      return true;
  }
  return false;
}

void ComprobarError(const CSintaxExp& c, const std::string& q) {
  fuzz::Exigir(c.ErrLin() >= 1 && c.ErrCol() >= 1 && c.ErrLen() >= 0 && !c.ErrDesc().empty(),
               "posición o mensaje de error inválidos (lín " + std::to_string(c.ErrLin()) +
                   ", col " + std::to_string(c.ErrCol()) + ", long " +
                   std::to_string(c.ErrLen()) + "): " + q);
}

bool Plataforma(const orvanta::Error& e) {
  return e.Number() == orvanta::ERR_DESBORDAMIENTO || e.Number() == orvanta::ERR_PILA;
}

void ComprobarSist(const std::string& sist, const std::string& q) {
  fuzz::Exigir(!sist.empty(), "Sist vacío tras un éxito: " + q);
  std::size_t ini = 0;
  while (true) {
    std::size_t fin = sist.find("\r\n", ini);
    const std::string linea = sist.substr(ini, fin == std::string::npos ? fin : fin - ini);
    int iguales = 0;
    for (char c : linea) {
      iguales += c == '=';
      fuzz::Exigir(c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f',
                   "Sist con blancos o finales de línea sueltos: " + q);
    }
    fuzz::Exigir(iguales == 1 && linea.front() != '=' && linea.back() != '=',
                 "una línea de Sist no es «izq=der»: \"" + fuzz::Mostrar(linea) + "\" de " + q);
    if (fin == std::string::npos) break;
    ini = fin + 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  const std::string q = "\"" + fuzz::Mostrar(s) + "\"";
  fuzz::ConAmbosSeparadores([&](char) {
    CSintaxExp c;
    bool ok = false;
    try {
      ok = c.SintaxSist(s);
    } catch (const orvanta::Error& e) {
      fuzz::Exigir(Plataforma(e), "SintaxSist lanzó el error " + std::to_string(e.Number()) +
                                      " (" + fuzz::Mostrar(e.Description()) + "): " + q);
      return;
    }
    if (!ok) {
      ComprobarError(c, q);
    } else {
      const std::string sist1 = c.Sist();
      ComprobarSist(sist1, q);
      CSintaxExp d;
      fuzz::Exigir(d.SintaxSist(sist1), "SintaxSist rechaza su propio Sist \"" +
                                            fuzz::Mostrar(sist1) + "\" (" +
                                            fuzz::Mostrar(d.ErrDesc()) + "): " + q);
      const std::string sist2 = d.Sist();
      if (TieneMasUnario(sist1)) {
        fuzz::Exigir(d.SintaxSist(sist2) && d.Sist() == sist2,
                     "la normalización no llega a un punto fijo: " + q);
      } else {
        fuzz::Exigir(sist2 == sist1, "releer Sist da otro Sist: \"" + fuzz::Mostrar(sist1) +
                                         "\" -> \"" + fuzz::Mostrar(sist2) + "\"");
      }
    }
    // The other checks on the same text: only their answers' shape matters.
    for (int k = 0; k < 3; ++k) {
      bool r = false;
      try {
        r = k == 0 ? c.SintaxExp(s) : k == 1 ? c.SintaxEcu(s) : c.SintaxDes(s);
      } catch (const orvanta::Error& e) {
        fuzz::Exigir(Plataforma(e), "una comprobación lanzó el error " +
                                        std::to_string(e.Number()) + ": " + q);
        continue;
      }
      if (!r) ComprobarError(c, q);
      if (r && k == 1) {
        fuzz::Exigir(c.IguCero() == c.MbrIz() + "-(" + c.MbrDr() + ")", "IguCero: " + q);
      }
      if (r && k == 2) fuzz::Exigir(c.SignoRel() >= 0 && c.SignoRel() <= 5, "SignoRel: " + q);
    }
  });
  return 0;
}
