// SPDX-License-Identifier: GPL-3.0-or-later
// CAlmaNomb: the name store. Names are appended in insertion order; a sorted
// index of (insertion position, number) records gives alphabetical order and
// binary-search lookup under the locale-aware, case-insensitive comparison.
#include "numbers/CAlmaNomb.h"

#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

constexpr const char* kFuente = "CAlmaNomb";

struct Mensaje {
  std::int32_t codigo;
  const char* texto;  // UTF-8 in the source
};

constexpr Mensaje kMensajes[] = {
    {CAlmaNomb::ERR_NOMBRE_NO_VALIDO, "Nombre de identificador no válido"},
    {CAlmaNomb::ERR_NO_EXISTE, "No existe el nombre"},
    {CAlmaNomb::ERR_FUERA_INTERVALO, "El índice está fuera del intervalo"},
};

}  // namespace

void CAlmaNomb::EraseNom() {
  nombres_.clear();
  nombres_.shrink_to_fit();
  orden_.clear();
  orden_.shrink_to_fit();
  ultimo_ = -1;
}

std::int32_t CAlmaNomb::BuscarHueco(const std::string& nombre) const {
  if (ultimo_ < 0) return 0;
  std::int32_t bajo = 0, alto = ultimo_;
  for (;;) {
    std::int32_t medio = (bajo + alto) / 2;
    int c = CompareText(nombre, nombres_[static_cast<std::size_t>(orden_[medio].Ord)]);
    if (c > 0) {
      if (medio == alto) return medio + 1;
      bajo = medio + 1;
    } else if (c == 0) {
      return -1;
    } else {
      if (medio == bajo) return medio;
      alto = medio - 1;
    }
  }
}

void CAlmaNomb::AddNom(const std::string& nombre, std::int16_t numero) {
  std::int32_t hueco = BuscarHueco(nombre);
  if (hueco < 0) return;  // already present: the first number stays
  if (!util_.EsId(nombre)) RaiseErr(ERR_NOMBRE_NO_VALIDO);
  // The new last index and the new count must fit in 16 bits before
  // anything changes.
  std::int16_t nuevoUltimo = checked::to16(static_cast<long long>(ultimo_) + 1);
  checked::to16(static_cast<long long>(nuevoUltimo) + 1);
  // Room for the new record first; push_back keeps the names as they were
  // if it fails, and the insertion below then cannot fail.
  if (orden_.size() == orden_.capacity()) orden_.reserve(2 * orden_.size() + 8);
  nombres_.push_back(nombre);
  orden_.insert(orden_.begin() + hueco, Registro{nuevoUltimo, numero});
  ultimo_ = nuevoUltimo;
}

std::int32_t CAlmaNomb::PosNom(const std::string& nombre) const {
  std::int32_t bajo = 0, alto = ultimo_;
  while (bajo <= alto) {
    std::int32_t medio = (bajo + alto) / 2;
    int c = CompareText(nombre, nombres_[static_cast<std::size_t>(orden_[medio].Ord)]);
    if (c > 0) {
      bajo = medio + 1;
    } else if (c == 0) {
      return medio;
    } else {
      alto = medio - 1;
    }
  }
  return -1;
}

std::int32_t CAlmaNomb::IndNom(const std::string& nombre) const {
  std::int32_t p = PosNom(nombre);
  if (p < 0) RaiseErr(ERR_NO_EXISTE);
  return orden_[static_cast<std::size_t>(p)].Ind;
}

std::int16_t CAlmaNomb::OrdNom(const std::string& nombre) const {
  std::int32_t p = PosNom(nombre);
  if (p < 0) return -1;
  return static_cast<std::int16_t>(orden_[static_cast<std::size_t>(p)].Ord);
}

std::int16_t CAlmaNomb::Count() const { return checked::to16(static_cast<long long>(ultimo_) + 1); }

std::string CAlmaNomb::ListSort(std::int16_t posicion) const {
  if (posicion < 0 || posicion > ultimo_) RaiseErr(ERR_FUERA_INTERVALO);
  return nombres_[static_cast<std::size_t>(orden_[static_cast<std::size_t>(posicion)].Ord)];
}

std::int16_t CAlmaNomb::OrdSort(std::int16_t posicion) const {
  if (posicion < 0 || posicion > ultimo_) RaiseErr(ERR_FUERA_INTERVALO);
  return static_cast<std::int16_t>(orden_[static_cast<std::size_t>(posicion)].Ord);
}

std::string CAlmaNomb::ListUnSort(std::int16_t posicion) const {
  if (posicion < 0 || posicion > ultimo_) RaiseErr(ERR_FUERA_INTERVALO);
  return nombres_[static_cast<std::size_t>(posicion)];
}

void CAlmaNomb::RaiseErr(std::int32_t codigo) const {
  std::int32_t numero = ERROR_BASE + codigo;
  throw Error(numero, kFuente, GetMsgErr(numero));
}

// Message of a class error number. Numbers outside the class range have no
// pending error to describe here and give "".
std::string CAlmaNomb::GetMsgErr(std::int32_t numero) const {
  std::int64_t codigo = static_cast<std::int64_t>(numero) - ERROR_BASE;
  if (codigo < 513 || codigo > 65535) return "";
  for (const Mensaje& m : kMensajes)
    if (m.codigo == codigo) return T(m.texto);
  MostrarAviso(T("Falta el mensaje de error"), IconoAviso::Critico);
  return "";
}

}  // namespace orvanta
