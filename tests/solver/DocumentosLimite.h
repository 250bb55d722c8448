// SPDX-License-Identifier: GPL-3.0-or-later
// Documents built around the 16-bit limits of the engine: the number of
// equations, of unknowns, the length of a line and the number of tokens in
// it, the length of an equation joined by continuations, with the answer
// each one must get. Shared by the limit tests, the
// program's tests and the fuzz target that walks the same edges.
#pragma once

#include <cstdint>
#include <string>

namespace orvanta::limites {

// Ecuacion: one equation of short lines joined by continuations, as long
// as the limit of an equation read again as «A-(B)» allows.
enum class Eje { Ecuaciones, Incognitas, Linea, Tokens, Ecuacion };

// What a solve of the document must give: a kind with its first solution,
// or the error that names the limit it goes beyond (CSistLin's 516).
struct Esperado {
  bool excede = false;
  std::string mensaje;       // the error's Description (Windows-1252) when it exceeds
  std::int16_t tipo = 0;     // CSistLin kind when it is solved
  std::int32_t nSols = 0;    // number of unknowns
  std::string primera;       // Sol(0), or "" for an incompatible system
};

// A count of five or six digits as the messages write it: «32 769».
inline std::string Miles(int n) {
  const std::string resto = std::to_string(n % 1000);
  return std::to_string(n / 1000) + " " + std::string(3 - resto.size(), '0') + resto;
}

// Unknowns are spread over lines of this many terms: short enough for the
// column counter, and the cheapest split to simplify (the rows grow with
// the number of lines, the simplification of a line faster than its length).
constexpr int kTerminosPorLinea = 1000;

// A document of `n` units along the axis. `variante` changes the shape
// without changing the count: an incompatible last equation, a different
// spelling of the unknowns, spaces instead of padding at the end.
inline std::string Documento(Eje eje, int n, unsigned variante = 0) {
  std::string t;
  switch (eje) {
    case Eje::Ecuaciones: {
      // n lines «x=1»; the odd variants make the last one contradict them.
      const std::string linea = (variante & 2) ? "X = 1" : "x=1";
      t.reserve(static_cast<std::size_t>(n) * (linea.size() + 2));
      for (int i = 0; i < n; ++i) {
        if (i) t += "\r\n";
        t += (i == n - 1 && (variante & 1)) ? "x=2" : linea;
      }
      break;
    }
    case Eje::Incognitas: {
      // x1 … xn summed in lines of kTerminosPorLinea terms, each equal to 1,
      // then the first line again equal to 2: incompatible, so no solution
      // texts are built and the size of the system stays cheap to solve.
      const std::string prefijo = (variante & 2) ? "v" : "x";
      std::string primera;
      for (int i = 1; i <= n; ++i) {
        if (i > 1) t += (i - 1) % kTerminosPorLinea == 0 ? "=1\r\n" : "+";
        if (i == kTerminosPorLinea + 1) primera = t.substr(0, t.size() - 4);
        t += prefijo + std::to_string(i);
      }
      if (primera.empty()) primera = t;
      t += "=1\r\n" + primera + "=2";
      break;
    }
    case Eje::Linea: {
      // «x=1» padded to n characters with spaces (or a comment).
      t = "x=1";
      if (variante & 1) {
        t += " //";
      }
      if (static_cast<int>(t.size()) < n) t += std::string(static_cast<std::size_t>(n) - t.size(), (variante & 1) ? 'c' : ' ');
      break;
    }
    case Eje::Tokens: {
      // A line of n characters of one-character tokens, «x=1+1-1+1-1…»,
      // with up to three spaces at the end.
      t = "x=1";
      while (static_cast<int>(t.size()) + 4 <= n) t += "+1-1";
      if (static_cast<int>(t.size()) < n) t += std::string(static_cast<std::size_t>(n) - t.size(), ' ');
      break;
    }
    case Eje::Ecuacion: {
      // «x=1+1+…+1» (or «…+11» for an even n) of n characters once the
      // syntax check joined its lines of «1+ _» and dropped the spaces;
      // the odd variants write the lines with more spaces.
      const int unos = n % 2 ? (n - 3) / 2 : (n - 4) / 2;
      const std::string trozo = (variante & 1) ? "  1  +   _\r\n" : "1+ _\r\n";
      t = (variante & 2) ? "X = _\r\n" : "x= _\r\n";
      t.reserve(static_cast<std::size_t>(unos) * trozo.size() + 16);
      for (int i = 0; i < unos; ++i) t += trozo;
      t += n % 2 ? "1" : "11";
      break;
    }
  }
  return t;
}

// The answer for a document of `n` units along the axis. `lineaLarga` is
// the line number that the only line of a Linea or Tokens document has
// once other lines were put before it.
inline Esperado Respuesta(Eje eje, int n, unsigned variante = 0, int lineaLarga = 1) {
  Esperado e;
  switch (eje) {
    case Eje::Ecuaciones:
      // The last equation index is 16-bit: 32 768 equations at most.
      e.excede = n > 32768;
      e.mensaje = "El sistema tiene " + Miles(n) + " ecuaciones; el m\xE1ximo es 32 768";
      e.tipo = (variante & 1) ? 0 : 1;
      e.nSols = 1;
      e.primera = (variante & 1) ? "" : "1";
      break;
    case Eje::Incognitas:
      // The name store counts in 16 bits: 32 767 names at most.
      e.excede = n > 32767;
      e.mensaje = "El sistema tiene " + Miles(n) + " inc\xF3gnitas; el m\xE1ximo es 32 767";
      e.tipo = 0;
      e.nSols = n;
      break;
    case Eje::Linea:
    case Eje::Tokens:
      // The column counter is 16-bit: a line of 32 766 characters at most.
      e.excede = n > 32766;
      e.mensaje = "La l\xEDnea " + std::to_string(lineaLarga) + " tiene " + Miles(n) +
                  " caracteres; el m\xE1ximo es 32 766";
      e.tipo = 1;
      e.nSols = 1;
      e.primera = "1";
      break;
    case Eje::Ecuacion:
      // Read again as «x-(1+…)», three characters longer, by a lexer whose
      // column is 16-bit: 32 763 characters at most.
      e.excede = n > 32763;
      e.mensaje = "La ecuaci\xF3n n.\xBA 1 tiene " + Miles(n) +
                  " caracteres sin contar espacios ni comentarios; el m\xE1ximo es 32 763";
      e.tipo = 1;
      e.nSols = 1;
      e.primera = std::to_string(n % 2 ? (n - 3) / 2 + 1 : (n - 4) / 2 + 11);
      break;
  }
  return e;
}

}  // namespace orvanta::limites
