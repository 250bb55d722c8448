// SPDX-License-Identifier: GPL-3.0-or-later
// CAlmaNomb: a store of distinct identifiers, each with a number chosen by
// the caller, kept both in insertion order and in alphabetical order
// (locale-aware, case-insensitive) for binary search.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/CUtil.h"

namespace orvanta {

class CAlmaNomb {
 public:
  CAlmaNomb() = default;

  void EraseNom();
  void AddNom(const std::string& nombre, std::int16_t numero);
  std::int32_t PosNom(const std::string& nombre) const;
  std::int32_t IndNom(const std::string& nombre) const;
  std::int16_t OrdNom(const std::string& nombre) const;
  std::int16_t Count() const;
  std::string ListSort(std::int16_t posicion) const;
  std::string ListUnSort(std::int16_t posicion) const;
  // Insertion position of the name at alphabetical position `posicion`
  // (no comparison of texts).
  std::int16_t OrdSort(std::int16_t posicion) const;

  // Error codes of this class.
  static constexpr std::int32_t ERR_NOMBRE_NO_VALIDO = 513;
  static constexpr std::int32_t ERR_NO_EXISTE = 514;
  static constexpr std::int32_t ERR_FUERA_INTERVALO = 515;

 private:
  friend struct CAlmaNombPrueba;  // tests reach the message table

  struct Registro {
    std::int32_t Ord;  // insertion position of the name
    std::int32_t Ind;  // number given with the name
  };

  std::int32_t BuscarHueco(const std::string& nombre) const;
  [[noreturn]] void RaiseErr(std::int32_t codigo) const;
  std::string GetMsgErr(std::int32_t numero) const;

  std::vector<std::string> nombres_;  // insertion order
  std::vector<Registro> orden_;       // alphabetical order
  std::int16_t ultimo_ = -1;          // last valid index
  CUtil util_;
};

}  // namespace orvanta
