// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb::SumaEnCurso: the sum that the grammar builds term after term
// («3*x1-2*x2+0,5*x3-...»), kept as a list of terms with a hash of their
// keys instead of as one text, so that adding one more term costs the size
// of that term and not of the whole sum. It answers exactly what Suma and
// Resta answer on the text, and takes on only the shapes where that is
// plain to see: terms without parentheses, quotients or powers, whose rests
// (what follows the numeric coefficient) are simple. Anything else is left
// to the general rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "symbolic/CCalcSimb.h"

namespace orvanta {

class CCalcSimb::SumaEnCurso {
 public:
  explicit SumaEnCurso(const CCalcSimb& calc) : calc_(calc) {}

  // Takes the text as the sum so far; false when its shape is not one this
  // class handles (the state is then empty and must not be used).
  bool Iniciar(const std::string& texto);
  // The sum so far with the term added (restar: subtracted), as
  // Suma(Texto(), termino) or Resta(Texto(), termino) would answer. False,
  // with nothing changed, when the general rules must do it.
  bool Agregar(bool restar, const std::string& termino);
  // The text of the sum so far.
  std::string Texto() const;

 private:
  struct Nodo {
    // The term with its sign ("+3*x1", "-y", "+5"): texto_[ini, ini + largo).
    std::uint32_t ini = 0, largo = 0;
    std::uint32_t coefIni = 0, coefLargo = 0;  // coefficient inside texto
    signed char coefFijo = 0;  // coefficient "1" (1), "-1" (-1) or in texto (0)
    std::uint32_t restoIni = 0;  // the rest is texto from here to the end
    std::uint64_t clave = 0;     // ClaveSimple of the rest
    std::int64_t orden = 0;      // order in the sum: smaller is further left
    int anterior = -1, siguiente = -1;  // neighbours in the sum
    int mismaClave = -1;                // next node with the same key
    bool vivo = false;
  };
  Vista TextoDe(const Nodo& n) const { return Vista(textos_).substr(n.ini, n.largo); }
  Vista Coef(const Nodo& n) const;
  Vista Resto(const Nodo& n) const { return TextoDe(n).substr(n.restoIni); }
  // Open-addressing table from a key to the first node of its chain.
  int* Cadena(std::uint64_t clave, bool crear);

  bool Sumar(Vista b, bool llano);  // llano: b has no parentheses nor "/"
  // Adds a node for the term t at the left end or the right end.
  void Insertar(Vista t, Vista coef, Vista resto, std::uint64_t clave, bool izquierda);
  void Quitar(int nodo);
  // Whether t (a whole term) may stand in the list: no parentheses,
  // quotients or powers, not a signed zero, and a last character after
  // which a sign is an operator.
  static bool Llano(Vista t);

  const CCalcSimb& calc_;
  std::vector<Nodo> nodos_;
  std::string textos_;  // the texts of all nodes, one after the other
  struct Casilla {
    std::uint64_t clave = 0;
    int nodo = -1;        // first node of the key's chain, -1 when it has none left
    bool usada = false;   // a key stays in its slot once placed
  };
  std::vector<Casilla> tabla_;  // size a power of two, at most half full
  std::size_t ocupadas_ = 0;
  int primero_ = -1, ultimo_ = -1;
  int vivos_ = 0;
  std::int64_t minOrden_ = 0, maxOrden_ = 0;
  std::size_t longitud_ = 0;  // of the text, leading "+" included
  bool cero_ = false;         // the sum is the text "0"
  bool cambiada_ = false;     // Texto() differs from original_ in form
  std::string original_;
};

}  // namespace orvanta
