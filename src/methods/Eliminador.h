// SPDX-License-Identifier: GPL-3.0-or-later
// The elimination a careful teacher writes out: pivots of 1 or -1 where a
// row offers one, otherwise the smallest in absolute value; swaps only when
// they bring a better pivot; the combinations under (or above) one pivot in
// one stage; integer rows kept integer and in lowest terms unless fractions
// are asked for. Shared by every method of the steps.
#pragma once

#include <cstdint>
#include <vector>

#include "methods/Pasos.h"

namespace orvanta::pasos {

class Eliminador {
 public:
  // `barra`: columns before the vertical bar of the stages' matrices.
  Eliminador(Matriz a, std::int32_t barra, bool enteros, std::vector<Etapa>& etapas);

  // The stage of the matrix as it is (no operations), with its notes.
  void EtapaInicial(ClaseEtapa clase = ClaseEtapa::Inicial);
  // Integer mode: every row with fractions or a common factor scaled to
  // integers in lowest terms, in one stage (none when nothing changes).
  void AEnteros(ClaseEtapa clase = ClaseEtapa::Enteros);
  // Forward elimination over the columns [0, hasta): row-echelon form.
  void Adelante(std::int32_t hasta, ClaseEtapa clase = ClaseEtapa::Eliminacion);
  // Elimination above every pivot, from the last up.
  void Atras();
  // Every pivot scaled to 1, in one stage.
  void Normalizar();

  const Matriz& A() const { return a_; }
  // Pivot column of each row of the echelon form, in order.
  const std::vector<std::int32_t>& Pivotes() const { return pivotes_; }
  // The row of the initial matrix each position started as.
  const std::vector<std::int32_t>& Origen() const { return origen_; }
  std::int32_t Intercambios() const { return intercambios_; }

 private:
  void Cerrar(ClaseEtapa clase, std::vector<Operacion> ops);
  void Hacer(const Operacion& op, std::vector<Operacion>& ops);
  void Combinar(std::int32_t i, std::int32_t k, std::int32_t c, std::vector<Operacion>& ops);
  void QuitarFactorComun(std::int32_t i, std::vector<Operacion>& ops);

  Matriz a_;
  std::int32_t barra_;
  bool enteros_;
  std::vector<Etapa>& etapas_;
  std::vector<std::int32_t> pivotes_;
  std::vector<std::int32_t> origen_;
  std::vector<char> notada_;
  std::int32_t intercambios_ = 0;
};

// The exact determinant of a square matrix (0 for an empty one: 1).
Racional DeterminanteDe(Matriz a);

}  // namespace orvanta::pasos
