// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin: solver of systems of linear equations. ResolverSistema takes the
// whole text of a system and runs it through the syntax check, preparation,
// reading of linear forms, elimination and classification; afterwards the
// kind, the rank and one solution text per unknown can be read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "solver/Resultado.h"

namespace orvanta {

class CFunConst;

class CSistLin {
 public:
  static constexpr std::int16_t SIS_INCOMPATIBLE = 0;
  static constexpr std::int16_t SIS_DETERMINADO = 1;
  static constexpr std::int16_t SIS_INDETERMINADO = 2;

  CSistLin();
  ~CSistLin();
  CSistLin(const CSistLin&) = delete;
  CSistLin& operator=(const CSistLin&) = delete;

  // Solves the system; raises orvanta::Error on failure: an ErrorSintaxis
  // when the syntax check fails (the previous results stay readable), an
  // ErrorEcuacion for an equation that is not linear or cannot be
  // simplified (see solver/ErrorSintaxis.h). A document beyond one of the
  // limits of solver/LimitesSistema.h (a line, an equation, the number of
  // equations or unknowns) raises one of the two with ERR_DEMASIADO_GRANDE
  // before anything changes.
  void ResolverSistema(const std::string& texto);

  // The same solve with explicit options, returning its data; the solver's
  // own settings and results are left as they were (see Resolver.h).
  Resultado Calcular(std::string_view texto, const Opciones& opciones);
  // The data of the last successful ResolverSistema.
  const Resultado& UltimoResultado() const { return resultado_; }

  // Solution text of the unknown at position i of the alphabetical order,
  // written as fractions when CvNumAFracc is on.
  std::string Sol(std::int16_t i) const;
  std::int16_t NSols() const;
  // Name of the unknown at position i of the alphabetical order.
  std::string IdIncog(std::int16_t i) const;

  std::int16_t CifrasRedondeo() const { return cifrasRedondeo_; }
  // 0..22 is stored; any other value shows a warning and is not stored.
  void CifrasRedondeo(std::int16_t valor);
  bool CvNumAFracc() const { return cvNumAFracc_; }
  void CvNumAFracc(bool valor) { cvNumAFracc_ = valor; }

  // Memory budget of a solve: a system whose coefficient matrix would need
  // more (equations × unknowns coefficients of BYTES_POR_COEFICIENTE bytes,
  // a double and its extended-precision witness during elimination) is
  // refused. 2 000 × 2 000 needs 92 MB and fits.
  static constexpr std::int64_t MEMORIA_MAXIMA = std::int64_t{256} * 1024 * 1024;
  static constexpr std::int64_t BYTES_POR_COEFICIENTE = sizeof(double) + sizeof(long double);
  static constexpr std::int32_t ERR_DEMASIADO_GRANDE = 516;
  // Raises ERR_DEMASIADO_GRANDE, naming the size, when a matrix of that
  // many equations and unknowns exceeds MEMORIA_MAXIMA. Every solving path
  // calls it before it allocates anything proportional to their product.
  static void ComprobarTamano(std::int64_t ecuaciones, std::int64_t incognitas);

  // Reference mode, for differential tests: every row below a pivot is
  // visited and every sum goes through the calculator's general rules. The
  // results are the same as in the normal mode, only slower.
  bool ModoReferencia() const { return modoReferencia_; }
  void ModoReferencia(bool valor);

  std::int32_t TipoSistema() const { return tipoSistema_; }
  // Exact road (on by default): a system of exact linear forms is solved
  // with rationals; off, every system takes the calculator's road.
  bool RutaExacta() const { return rutaExacta_; }
  void RutaExacta(bool valor) { rutaExacta_ = valor; }
  // Whether the last solve took the exact road.
  bool ResueltoExacto() const { return resuelto_ && resultado_.Exacto(); }
  std::int16_t Rango() const { return rango_; }

  // Position of the fault found by the last failed syntax check (line,
  // column, length of the faulty token), for selecting it in an editor.
  // All 0 until a syntax check fails.
  std::int32_t ErrLin() const { return errLin_; }
  std::int16_t ErrCol() const { return errCol_; }
  std::int32_t ErrLen() const { return errLen_; }

 private:
  friend class CSistLinPrueba;  // test access to the stages

  struct Ecuacion {
    std::string texto;
    double termino = 0.0;
    std::vector<double> coef;
    // Elimination only: the same values carried in extended precision, a
    // witness of the rounding error that the doubles have accumulated.
    std::vector<long double> sombra;
    long double sombraTermino = 0.0L;
    // Elimination only: the columns from revisadaDesde on, and the term when
    // terminoRevisado, have been through the zero rules of elimination.
    std::int32_t revisadaDesde = 0;
    bool terminoRevisado = false;
  };
  struct Componentes;

  // Preparation.
  void DividirSistema(const std::string& texto);
  void TrasponerMiembros();
  void SimplificarEcuaciones();
  // Reading of linear forms.
  void LeerEcuaciones();
  void LeerEcuacion(std::int16_t i);
  void AsignarCoeficiente(std::int16_t i, double valor);
  void SiguienteToken();
  // Where the current token starts in the equation's text.
  std::size_t InicioToken() const;
  // Equation i is not a linear form; its term that starts at inicioTermino_
  // is named.
  [[noreturn]] void RaiseNoLineal(std::int16_t i) const;
  // Elimination and classification.
  void Triangular();
  void BuscarPivote(std::int16_t& fila, std::int16_t& columna) const;
  std::int16_t FilaPivoteEstable(std::int16_t fila, std::int16_t columna) const;
  void IntercambiarFilas(std::int16_t a, std::int16_t b);
  void AnularColumna(std::int16_t p, std::int16_t s, std::int16_t c);
  void RevisarFila(std::int16_t s, std::int16_t c);
  bool EsIncompatible() const;
  bool HayContradiccion();
  void Clasificar();
  std::int16_t PrimeraColumna(std::int16_t fila) const;
  // The exact road (CSistLinExacto.cpp): false hands the system to the
  // calculator's road.
  bool ResolverExacto(const std::string& sistema, Resultado& r);
  // The calculator's road, from the checked system to its data.
  void ResolverDoble(const std::string& sistema, Resultado& r);
  void ResolverParametrico(const std::string& sistema, const std::vector<std::string>& parametros,
                           bool declarados, Resultado& r);
  // Names by column and the orders of the block and of the alphabet.
  void NombrarColumnas(Resultado& r) const;
  // Columns in order of first appearance in the system's text.
  std::vector<std::int32_t> OrdenDeAparicion(const std::string& sistema) const;
  // Denominators with unknowns checked against the answer.
  void ComprobarDenominadores(Resultado& r);
  bool TieneIncognitas(const std::string& expresion);
  // The expression with every unknown that has a solution replaced by it,
  // simplified; false when the calculator cannot simplify it.
  bool Sustituir(const std::string& expresion, const Resultado& r, std::string& valor);
  // Solution texts.
  void ResolverDeterminado();
  void ResolverIndeterminado();
  std::string NombreColumna(std::int16_t columna) const;
  bool Simplificar(std::string& texto);

  [[noreturn]] void RaiseErr(std::int32_t codigo) const;
  std::string GetMsgErr(std::int32_t codigo) const;
  [[noreturn]] void RaiseMsg(const std::string& descripcion) const;
  // The same error, pointing at equation `i` (from 0) as a whole.
  [[noreturn]] void RaiseEcuacion(std::size_t i, const std::string& descripcion) const;

  std::unique_ptr<Componentes> comp_;
  std::vector<Ecuacion> ecuaciones_;
  std::int16_t ultEcuacion_ = -1;
  std::int16_t numIncog_ = 0;  // length of every coefficient row
  std::int32_t tokenActual_ = 0;
  std::size_t inicioTermino_ = 0;
  std::int16_t rango_ = 0;
  std::int16_t cifrasRedondeo_ = 10;
  bool cvNumAFracc_ = false;
  bool modoReferencia_ = false;
  std::vector<std::string> soluciones_;
  std::int16_t tipoSistema_ = SIS_INCOMPATIBLE;
  std::int32_t errLin_ = 0;
  std::int16_t errCol_ = 0;
  std::int32_t errLen_ = 0;
  bool rutaExacta_ = true;
  // The last successful solve.
  Resultado resultado_;
  bool resuelto_ = false;
  // Per equation (by index), the denominator with unknowns that preparation
  // dropped, if any.
  std::vector<std::string> denominadores_;
  // Names of functions and constants, which are not unknowns; made only
  // when a denominator with names has to be checked.
  std::unique_ptr<CFunConst> funciones_;
  CFunConst& Funciones();
};

}  // namespace orvanta
