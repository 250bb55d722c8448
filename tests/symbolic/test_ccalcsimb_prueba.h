// SPDX-License-Identifier: GPL-3.0-or-later
// Test access to the private routines of CCalcSimb, and helpers shared by its
// test files. Every call first reads the decimal separator in force, as Calc
// does.
#pragma once

#include "EntornoPrueba.h"

#include <string>
#include <vector>

#include "platform/NumberText.h"
#include "symbolic/CCalcSimb.h"

namespace orvanta {

// Gives tests plain strings in and out of CCalcSimb, which is held by reference and keeps its
// state between calls. The splitting, comparing and rule calls run LeerSeparador first, so a
// change of separator between two calls takes effect on the same object. The static forwards, the
// Encerrar methods and the two error methods pass straight through without that step. Results that
// come back as pieces or views are copied into strings before returning. Regla picks a routine by
// name, which lets a test table hold rules as text.
struct CCalcSimbPrueba {
  using Vista = std::string_view;
  // A reference, so the calculator must outlive this wrapper.
  CCalcSimb& c;

  explicit CCalcSimbPrueba(CCalcSimb& calc) : c(calc) {}

  std::vector<std::string> Terminos(Vista e) {
    c.LeerSeparador();
    CCalcSimb::Piezas p;
    c.SepararTerminos(e, p);
    return Lista(p);
  }
  std::vector<std::string> Factores(Vista e) {
    c.LeerSeparador();
    CCalcSimb::Piezas p;
    c.SepararFactores(e, p);
    return Lista(p);
  }
  // The two views are output arguments. They are copied into strings, so the pair stays valid
  // after the text behind t is gone. For "-x" the pair is "-1" and "x".
  std::pair<std::string, std::string> Coeficiente(Vista t) {
    c.LeerSeparador();
    Vista a, b;
    c.SepararCoeficiente(t, a, b);
    return {std::string(a), std::string(b)};
  }
  std::pair<std::string, std::string> Fraccion(Vista t) {
    c.LeerSeparador();
    Vista a, b;
    c.SepararFraccion(t, a, b);
    return {std::string(a), std::string(b)};
  }
  // A text without an outer "^" gets the exponent "1", so "x" yields "x" and "1".
  std::pair<std::string, std::string> Potencia(Vista t) {
    c.LeerSeparador();
    Vista a, b;
    c.SepararPotencia(t, a, b);
    return {std::string(a), std::string(b)};
  }
  static std::string Mayusculas(Vista t) { return CCalcSimb::Mayusculas(t); }
  static std::string AplicarSigno(Vista s, Vista t) { return CCalcSimb::AplicarSigno(s, t); }
  static std::string LimpiarSigno(Vista t) { return CCalcSimb::LimpiarSigno(std::string(t)); }
  std::string EncerrarSuma(Vista t) { return c.EncerrarSuma(t); }
  std::string EncerrarBase(Vista t) { return c.EncerrarBase(t); }
  std::string EncerrarExponente(Vista t) { return c.EncerrarExponente(t); }

  bool SumasIguales(Vista a, Vista b) { c.LeerSeparador(); return c.SumasIguales(a, b); }
  bool TerminosIguales(Vista a, Vista b) { c.LeerSeparador(); return c.TerminosIguales(a, b); }
  bool FactoresIguales(Vista a, Vista b) { c.LeerSeparador(); return c.FactoresIguales(a, b); }
  bool AtomosIguales(Vista a, Vista b) { c.LeerSeparador(); return c.AtomosIguales(a, b); }
  // Whether the signatures of two texts allow them to be equal.
  bool Compatibles(Vista a, Vista b) {
    c.LeerSeparador();
    return CCalcSimb::Compatibles(c.CalcularFirma(a), c.CalcularFirma(b));
  }

  // Rules by name: "Suma", "Resta", "Producto", ...; unary ones ignore b.
  std::string Regla(const std::string& nombre, Vista a, Vista b = {}) {
    c.LeerSeparador();
    if (nombre == "Opuesto") return c.Opuesto(a);
    if (nombre == "ProductoCoeficiente") return CCalcSimb::ProductoCoeficiente(a, b);
    if (nombre == "PotenciaSimple") return CCalcSimb::PotenciaSimple(a, b);
    if (nombre == "SumaPolinomios") return c.SumaPolinomios(a, b);
    if (nombre == "Suma") return c.Suma(a, b);
    if (nombre == "Diferencia") return c.Diferencia(a, b);
    if (nombre == "Resta") return c.Resta(a, b);
    if (nombre == "ReducirProducto") return c.ReducirProducto(a);
    // The routine works on pieces rather than text, so the product is split here first; b is
    // ignored.
    if (nombre == "AgruparPotencias") {
      CCalcSimb::Piezas p;
      c.SepararFactores(a, p);
      return c.AgruparPotencias(p);
    }
    if (nombre == "ProductoPolinomios") return c.ProductoPolinomios(a, b);
    if (nombre == "Producto") return c.Producto(a, b);
    if (nombre == "CocienteSimple") return c.CocienteSimple(a, b);
    if (nombre == "Cociente") return c.Cociente(a, b);
    if (nombre == "Potencia") return c.Potencia(a, b);
    if (nombre == "PotenciaGeneral") return c.PotenciaGeneral(a, b);
    // A misspelt rule name does not throw: it comes back as this text, which then fails the
    // comparison with the expected result.
    return "?regla desconocida";
  }
  // MultiplicarCoeficientes over the factors of a product: text of the
  // coefficient and the rest.
  std::pair<std::string, std::string> Coeficientes(Vista p) {
    c.LeerSeparador();
    CCalcSimb::Piezas f;
    c.SepararFactores(p, f);
    std::string resto;
    // The number is the return value and the remaining factors land in resto: "2*x*-3*y" gives -6
    // and "x*y".
    double k = c.MultiplicarCoeficientes(f, resto);
    return {text(k), resto};
  }
  bool Descomponer(Vista t, const std::string& var, std::string& A, std::string& B,
                   std::string& N) {
    c.LeerSeparador();
    return c.DescomponerAxNb(t, var, A, B, N);
  }
  std::string GetMsgErr(std::int32_t numero, const std::string& desc = "") {
    return c.GetMsgErr(numero, desc);
  }
  void AsignarErrDesc(std::int32_t numero, const std::string& source, const std::string& desc) {
    c.AsignarErrDesc(numero, source, desc);
  }

 private:
  static std::vector<std::string> Lista(const CCalcSimb::Piezas& p) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < p.size(); ++i) v.emplace_back(p[i]);
    return v;
  }
};

using prueba::SeparadorFijo;

// Writes a text with "," as separator in the given separator (test tables are
// written with ",").
inline std::string ConSeparador(std::string s, char sep) {
  // Replaces each comma, so the text must not use one for anything but a decimal separator.
  for (char& ch : s)
    if (ch == ',') ch = sep;
  return s;
}

}  // namespace orvanta
