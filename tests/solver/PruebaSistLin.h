// SPDX-License-Identifier: GPL-3.0-or-later
// Test access to the solver's stages: loads an augmented matrix directly and
// runs elimination and classification on it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/CSistLin.h"

namespace orvanta {

class CSistLinPrueba : public ::testing::Test {
 protected:
  using Fila = std::vector<double>;

  // Rows hold the coefficients followed by the independent term.
  static void Cargar(CSistLin& s, const std::vector<Fila>& filas) {
    s.ecuaciones_.clear();
    for (const Fila& f : filas) {
      CSistLin::Ecuacion e;
      e.coef.assign(f.begin(), f.end() - 1);
      e.termino = f.back();
      s.ecuaciones_.push_back(e);
    }
    s.ultEcuacion_ = static_cast<std::int16_t>(filas.size() - 1);
    s.numIncog_ = filas.empty() ? 0 : static_cast<std::int16_t>(filas[0].size() - 1);
  }

  // Eliminates and answers the kind that Clasificar would set.
  static int Clase(CSistLin& s) {
    s.Triangular();
    if (s.EsIncompatible()) return CSistLin::SIS_INCOMPATIBLE;
    return s.rango_ == s.numIncog_ ? CSistLin::SIS_DETERMINADO : CSistLin::SIS_INDETERMINADO;
  }

  static void Triangular(CSistLin& s) { s.Triangular(); }

  // Splits and transposes a checked system; answers the equation texts.
  static std::vector<std::string> Preparar(CSistLin& s, const std::string& sistema) {
    s.DividirSistema(sistema);
    s.TrasponerMiembros();
    std::vector<std::string> textos;
    for (const auto& e : s.ecuaciones_) textos.push_back(e.texto);
    return textos;
  }

  // Reads already simplified equation texts into rows (coefficients, then
  // the independent term).
  static std::vector<Fila> Leer(CSistLin& s, const std::vector<std::string>& textos) {
    s.ecuaciones_.clear();
    for (const std::string& t : textos) {
      CSistLin::Ecuacion e;
      e.texto = t;
      s.ecuaciones_.push_back(e);
    }
    s.ultEcuacion_ = static_cast<std::int16_t>(textos.size() - 1);
    s.LeerEcuaciones();
    std::vector<Fila> filas;
    for (std::size_t r = 0; r < textos.size(); ++r) filas.push_back(FilaReducida(s, static_cast<int>(r)));
    return filas;
  }

  static Fila FilaReducida(const CSistLin& s, int r) {
    const auto& e = s.ecuaciones_[static_cast<std::size_t>(r)];
    Fila f = e.coef;
    f.push_back(e.termino);
    return f;
  }

  static std::vector<std::string> SolucionesDeterminado(CSistLin& s) {
    s.ResolverDeterminado();
    return s.soluciones_;
  }

  static std::string Mensaje(const CSistLin& s, std::int32_t codigo) { return s.GetMsgErr(codigo); }

  static std::string Nombre(const CSistLin& s, int columna) {
    return s.NombreColumna(static_cast<std::int16_t>(columna));
  }

  static int PrimeraColumna(const CSistLin& s, int r) {
    return s.PrimeraColumna(static_cast<std::int16_t>(r));
  }
};

}  // namespace orvanta
