// SPDX-License-Identifier: GPL-3.0-or-later
// The document's limits: the length of its lines before the syntax check;
// the number of equations, their length and the number of unknowns after
// it. The unknowns are counted in three steps of growing cost, so that an
// ordinary system pays for one scan of its bytes.
#include "solver/LimitesSistema.h"

#include <array>
#include <cstring>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/CSintaxExp.h"
#include "numbers/CUtil.h"
#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"
#include "solver/ErrorSintaxis.h"
#include "solver/NombresDelSistema.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

namespace {

constexpr const char* FUENTE = "CSistLin";
constexpr std::int32_t NUMERO = ERROR_BASE + CSistLin::ERR_DEMASIADO_GRANDE;

// «<sujeto> tiene <n> <unidad>; el máximo es <limite>».
std::string Mensaje(const std::string& sujeto, std::int64_t n, const char* unidad,
                    std::int64_t limite) {
  return sujeto + " tiene " + ConMiles(n) + " " + T(unidad) + T("; el máximo es ") + ConMiles(limite);
}

[[noreturn]] void RaiseEcuacion(const CSintaxExp& sintaxis, std::int64_t ecuacion,
                                const std::string& descripcion) {
  const auto i = static_cast<std::int32_t>(ecuacion);
  throw ErrorEcuacion(NUMERO, FUENTE, descripcion, i, sintaxis.LineaEcuacion(static_cast<std::size_t>(i)));
}

struct MenorSegunColacion {
  bool operator()(const std::string& a, const std::string& b) const { return CompareText(a, b) < 0; }
};

// The distinct spellings of a text's names, up to one more than the limit
// of unknowns: an open-addressing table of fixed size over views of the
// text (a dense system repeats its few names in every row, and a lookup
// that hits must cost a hash and one comparison).
class Grafias {
 public:
  // False once the table holds more spellings than the limit of unknowns.
  bool Anadir(std::string_view palabra) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : palabra) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    for (std::uint32_t i = h & kMascara;; i = (i + 1) & kMascara) {
      Casilla& c = casillas_[i];
      if (c.palabra.data() == nullptr) {
        c = {palabra, h};
        return ++usadas_ <= Limites::INCOGNITAS;
      }
      if (c.hash == h && c.palabra == palabra) return true;
    }
  }

 private:
  // Twice the spellings it may hold, so that probes stay short.
  static constexpr std::uint32_t kCasillas = 65536;
  static constexpr std::uint32_t kMascara = kCasillas - 1;
  static_assert(kCasillas >= 2 * (Limites::INCOGNITAS + 1));
  struct Casilla {
    std::string_view palabra;
    std::uint32_t hash = 0;
  };
  std::vector<Casilla> casillas_ = std::vector<Casilla>(kCasillas);
  std::int64_t usadas_ = 0;
};

void ComprobarIncognitas(const CSintaxExp& sintaxis) {
  const std::string& sist = sintaxis.Sist();
  // 1. Occurrences of names: few enough, and there are few enough unknowns.
  std::int64_t apariciones = 0;
  RecorrerNombres(sist, [&](std::string_view, std::int64_t) {
    return ++apariciones <= Limites::INCOGNITAS;
  });
  if (apariciones <= Limites::INCOGNITAS) return;
  // 2. Distinct spellings: a dense system repeats its names in every row,
  // most often in the same order, so a name that stands where it stood in
  // the previous equation is known without a lookup.
  Grafias grafias;
  bool pocas = true;
  std::vector<std::string_view> anterior, actual;
  std::int64_t ecuacionActual = 1;
  RecorrerNombres(sist, [&](std::string_view palabra, std::int64_t ecuacion) {
    if (ecuacion != ecuacionActual) {
      anterior.swap(actual);
      actual.clear();
      ecuacionActual = ecuacion;
    }
    const std::size_t k = actual.size();
    actual.push_back(palabra);
    if (k < anterior.size() && anterior[k] == palabra) return true;
    return pocas = grafias.Anadir(palabra);
  });
  if (pocas) return;
  // 3. Unknowns as the name store tells them apart, in order of first
  // appearance, to name the equation that brings the first one too many.
  const CFunConst funciones;
  std::unordered_set<std::string_view> vistas;
  std::set<std::string, MenorSegunColacion> incognitas;
  std::int64_t ecuacionDeMas = 0;
  RecorrerNombres(sist, [&](std::string_view palabra, std::int64_t ecuacion) {
    if (!vistas.insert(palabra).second) return true;
    const std::string nombre(palabra);
    if (funciones.PosFunc(nombre) >= 0 || funciones.PosConst(nombre) >= 0) return true;
    if (incognitas.insert(nombre).second &&
        static_cast<std::int64_t>(incognitas.size()) == Limites::INCOGNITAS + 1)
      ecuacionDeMas = ecuacion;
    return true;
  });
  if (ecuacionDeMas == 0) return;
  RaiseEcuacion(sintaxis, ecuacionDeMas,
                Mensaje("El sistema", static_cast<std::int64_t>(incognitas.size()), "incógnitas",
                        Limites::INCOGNITAS));
}

}  // namespace

std::string ConMiles(std::int64_t n) {
  const bool negativo = n < 0;
  std::string cifras = std::to_string(n);
  if (negativo) cifras.erase(0, 1);
  if (cifras.size() >= 5) {
    for (std::size_t p = cifras.size(); p > 3; p -= 3) cifras.insert(p - 3, " ");
  }
  return negativo ? "-" + cifras : cifras;
}

void ComprobarLineas(const std::string& texto) {
  // A shorter text has no line too long.
  if (texto.size() <= static_cast<std::size_t>(Limites::CARACTERES_LINEA)) return;
  const char* const principio = texto.data();
  const char* const fin = principio + texto.size();
  const char* inicio = principio;
  std::int64_t linea = 1;
  // The next CR at or after the line's start, found once for all the lines
  // before it (nullptr: there is none), so that a text with LF line ends
  // is not searched to its end for every line.
  const char* cr = static_cast<const char*>(std::memchr(inicio, '\r', texto.size()));
  for (;;) {
    // The line ends at the first CR or LF (memchr is much faster than a
    // loop over both).
    if (cr != nullptr && cr < inicio)
      cr = static_cast<const char*>(std::memchr(inicio, '\r', static_cast<std::size_t>(fin - inicio)));
    const char* lf = static_cast<const char*>(
        std::memchr(inicio, '\n', static_cast<std::size_t>((cr != nullptr ? cr : fin) - inicio)));
    const char* final = lf != nullptr ? lf : cr != nullptr ? cr : fin;
    const auto largo = static_cast<std::int64_t>(final - inicio);
    if (largo > Limites::CARACTERES_LINEA) {
      // The selection covers the characters beyond the limit.
      const auto exceso = largo - Limites::CARACTERES_LINEA;
      throw ErrorSintaxis(NUMERO, FUENTE,
                          Mensaje(T("La línea ") + std::to_string(linea), largo, "caracteres",
                                  Limites::CARACTERES_LINEA),
                          static_cast<std::int32_t>(linea), Limites::CARACTERES_LINEA + 1,
                          static_cast<std::int32_t>(exceso));
    }
    if (final == fin) return;
    inicio = final + (final[0] == '\r' && final + 1 < fin && final[1] == '\n' ? 2 : 1);
    ++linea;
  }
}

void ComprobarSistema(const CSintaxExp& sintaxis) {
  const std::string& sist = sintaxis.Sist();
  std::int64_t ecuaciones = 0;
  std::size_t inicio = 0;
  for (;;) {
    ++ecuaciones;
    std::size_t fin = sist.find("\r\n", inicio);
    if (fin == std::string::npos) fin = sist.size();
    const auto largo = static_cast<std::int64_t>(fin - inicio);
    if (largo > Limites::CARACTERES_ECUACION && ecuaciones <= Limites::ECUACIONES) {
      RaiseEcuacion(sintaxis, ecuaciones,
                    Mensaje(T("La ecuación n.º ") + std::to_string(ecuaciones), largo,
                            "caracteres sin contar espacios ni comentarios",
                            Limites::CARACTERES_ECUACION));
    }
    if (fin == sist.size()) break;
    inicio = fin + 2;
  }
  if (ecuaciones > Limites::ECUACIONES) {
    RaiseEcuacion(sintaxis, Limites::ECUACIONES + 1,
                  Mensaje("El sistema", ecuaciones, "ecuaciones", Limites::ECUACIONES));
  }
  ComprobarIncognitas(sintaxis);
}

}  // namespace orvanta
