// SPDX-License-Identifier: GPL-3.0-or-later
// CAlmaNomb on a series of names cut from the input at blanks (a byte 0x01
// empties the store). Properties: an invalid name raises 513 and changes
// nothing; both orders stay consistent with each other and with a model
// kept here: ListUnSort is the insertion order of the first spellings,
// ListSort is strictly ascending for CompareText, OrdNom, PosNom and IndNom
// agree with both, and positions outside the store raise 515.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCommon.h"
#include "numbers/CAlmaNomb.h"
#include "numbers/CUtil.h"
#include "platform/Locale.h"

using orvanta::CAlmaNomb;

namespace {

struct Modelo {
  std::vector<std::string> nombres;  // first spellings, in insertion order
  std::vector<std::int16_t> numeros;
  int Buscar(const std::string& n) const {
    for (std::size_t i = 0; i < nombres.size(); ++i)
      if (orvanta::CompareText(nombres[i], n) == 0) return static_cast<int>(i);
    return -1;
  }
};

void Verificar(const CAlmaNomb& a, const Modelo& m, const std::string& q) {
  fuzz::Exigir(a.Count() == static_cast<int>(m.nombres.size()), "Count: " + q);
  for (int i = 0; i < a.Count(); ++i) {
    const auto k = static_cast<std::int16_t>(i);
    fuzz::Exigir(a.ListUnSort(k) == m.nombres[k], "ListUnSort(" + std::to_string(i) + "): " + q);
    const std::string s = a.ListSort(k);
    if (i > 0)
      fuzz::Exigir(orvanta::CompareText(a.ListSort(static_cast<std::int16_t>(i - 1)), s) < 0,
                   "ListSort no está ordenado en " + std::to_string(i) + ": " + q);
    const int o = a.OrdNom(s);
    fuzz::Exigir(o >= 0 && o < a.Count() && m.nombres[o] == s, "OrdNom de \"" + fuzz::Mostrar(s) + "\": " + q);
    fuzz::Exigir(a.PosNom(s) == i, "PosNom de \"" + fuzz::Mostrar(s) + "\": " + q);
    fuzz::Exigir(a.IndNom(s) == m.numeros[o], "IndNom de \"" + fuzz::Mostrar(s) + "\": " + q);
  }
  for (int fuera : {-1, static_cast<int>(a.Count())}) {
    for (int lista = 0; lista < 2; ++lista) {
      bool falla = false;
      try {
        lista ? a.ListSort(static_cast<std::int16_t>(fuera)) : a.ListUnSort(static_cast<std::int16_t>(fuera));
      } catch (const orvanta::Error& e) {
        falla = e.Number() == orvanta::ERROR_BASE + 515;
      }
      fuzz::Exigir(falla, "una posición fuera de la lista no da 515: " + q);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Preparar();
  const std::string s = fuzz::Texto(data, size);
  const std::string q = "\"" + fuzz::Mostrar(s) + "\"";
  orvanta::CUtil u;
  CAlmaNomb a;
  Modelo m;
  std::string nombre;
  std::int16_t numero = 0;
  auto anadir = [&] {
    if (nombre.empty()) return;
    ++numero;
    const int ya = m.Buscar(nombre);
    bool fallo = false;
    try {
      a.AddNom(nombre, numero);
    } catch (const orvanta::Error& e) {
      fallo = true;
      fuzz::Exigir(e.Number() == orvanta::ERROR_BASE + 513, "AddNom: error " + std::to_string(e.Number()));
    }
    if (ya >= 0) {
      fuzz::Exigir(!fallo, "AddNom de un nombre ya guardado falló: " + q);
    } else if (u.EsId(nombre)) {
      fuzz::Exigir(!fallo, "AddNom rechazó el identificador \"" + fuzz::Mostrar(nombre) + "\"");
      m.nombres.push_back(nombre);
      m.numeros.push_back(numero);
    } else {
      fuzz::Exigir(fallo, "AddNom aceptó \"" + fuzz::Mostrar(nombre) + "\"");
    }
    nombre.clear();
  };
  for (char c : s) {
    if (c == ' ' || c == '\n') {
      anadir();
    } else if (c == '\x01') {
      anadir();
      a.EraseNom();
      m = Modelo{};
    } else {
      nombre += c;
    }
  }
  anadir();
  Verificar(a, m, q);
  return 0;
}
