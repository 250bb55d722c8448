// SPDX-License-Identifier: GPL-3.0-or-later
// CSintaxExp: the syntax checker of expressions, equations, inequalities and
// systems of equations. A check either reports the first syntax error (line,
// column, length and message in ErrLin/ErrCol/ErrLen/ErrDesc, result false)
// or leaves the text normalised in its outputs: tokens as written, no spaces,
// comments, continuations or blank lines, unary plus dropped and pairs of
// signs merged. Errors that do not come from the grammar (the lexer's column
// overflow, out of stack space) reach the caller unchanged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class CAnaLex;
class CNumero;
class CFunConst;

class CSintaxExp {
 public:
  CSintaxExp();
  ~CSintaxExp();
  CSintaxExp(const CSintaxExp&) = delete;
  CSintaxExp& operator=(const CSintaxExp&) = delete;

  // The checks: true when the text is well formed.
  bool SintaxExp(const std::string& texto);   // expression -> MbrIz
  bool SintaxEcu(const std::string& texto);   // equation -> MbrIz, MbrDr
  bool SintaxSist(const std::string& texto);  // system -> Sist
  bool SintaxDes(const std::string& texto);   // inequality -> MbrIz, SignoRel, MbrDr

  // Where and why the last check failed.
  std::int32_t ErrLin() const { return errLin_; }
  std::int16_t ErrCol() const { return errCol_; }
  std::int16_t ErrLen() const { return errLen_; }  // 0 at a line end or the end of the text
  const std::string& ErrDesc() const { return errDesc_; }

  // Outputs of the last successful check.
  std::int32_t SignoRel() const { return signoRel_; }
  const std::string& MbrIz() const { return mbrIz_; }
  const std::string& MbrDr() const { return mbrDr_; }
  // One equation per line ("left=right"), joined by CR LF, none after the last.
  const std::string& Sist() const { return sist_; }
  // MbrIz-(MbrDr): the equation moved to one side.
  std::string IguCero() const;
  // Line of the text (from 1) where equation `i` (from 1) of the last
  // successful SintaxSist starts; 0 when there is no such equation.
  // The parameters that the last successful SintaxSist found declared in a
  // line «Parámetros: m, k» (or «Parámetro: m»; accents and case optional)
  // before the first equation, as written; empty without a declaration.
  const std::vector<std::string>& Parametros() const { return parametros_; }
  std::int32_t LineaEcuacion(std::size_t i) const {
    return i >= 1 && i <= lineasEcuaciones_.size() ? lineasEcuaciones_[i - 1] : 0;
  }

  // The tokens of Sist() as a successful SintaxSist wrote them, so that a
  // reader need not lex the normalised text again. Each has its place in
  // Sist() and its kind: an operator's index (OP_* below: + - * / ^ ( ) and
  // =), CAnaLex::TOK_NUM_ for a number, CAnaLex::TOK_ID_ for the name of an
  // unknown, CAnaLex::TOK_PC_ for the name of a function or a constant and
  // CAnaLex::TOK_FL_ for the line end between two equations. Kept only
  // while GrabarPiezas is on (off by default).
  struct Pieza {
    std::uint32_t inicio;
    std::uint16_t largo;
    std::int16_t tipo;
  };
  void GrabarPiezas(bool valor) { grabarPiezas_ = valor; }
  const std::vector<Pieza>& Piezas() const { return piezas_; }
  void SoltarPiezas() { std::vector<Pieza>().swap(piezas_); }
  static constexpr std::int16_t OP_MAS = 0, OP_MENOS = 1, OP_POR = 2, OP_DIV = 3, OP_POT = 4, OP_ABRE = 5,
                                OP_CIERRA = 6, OP_IGUAL = 10;

  // Relational sign codes held by SignoRel.
  static constexpr std::int32_t REL_IGUAL = 0;        // =
  static constexpr std::int32_t REL_MENOR = 1;        // <
  static constexpr std::int32_t REL_MAYOR = 2;        // >
  static constexpr std::int32_t REL_DISTINTO = 3;     // <> ><
  static constexpr std::int32_t REL_MENOR_IGUAL = 4;  // <= =<
  static constexpr std::int32_t REL_MAYOR_IGUAL = 5;  // >= =>

  // Error codes (the number raised internally is ERROR_BASE + code).
  static constexpr std::int32_t ERR_SE_ESPERABA_EXPRESION = 513;
  static constexpr std::int32_t ERR_SE_ESPERABA_SIGNO_REL = 514;
  static constexpr std::int32_t ERR_SE_ESPERABA_FIN_ARCHIVO = 515;
  static constexpr std::int32_t ERR_SE_ESPERABA_FIN_LINEA = 516;
  static constexpr std::int32_t ERR_SE_ESPERABA_IGUAL = 517;
  static constexpr std::int32_t ERR_SE_ESPERABA_ABRIR = 518;
  static constexpr std::int32_t ERR_SE_ESPERABA_CERRAR = 519;
  static constexpr std::int32_t ERR_DESBORDAMIENTO = 520;
  static constexpr std::int32_t ERR_OPCION_NO_IMPLEMENTADA = 521;
  // The declaration of parameters.
  static constexpr std::int32_t ERR_SE_ESPERABA_PARAMETRO = 530;
  static constexpr std::int32_t ERR_DEMASIADOS_PARAMETROS = 531;
  static constexpr std::int32_t ERR_PARAMETRO_RESERVADO = 532;
  static constexpr std::int32_t ERR_PARAMETRO_AUSENTE = 533;
  static constexpr std::int32_t ERR_DECLARACION_FUERA = 534;
  static constexpr std::int32_t ERR_PARAMETRO_REPETIDO = 535;
  // Most parameters that a discussion takes.
  static constexpr std::size_t MAX_PARAMETROS = 2;
  // Whether a line is a declaration of parameters (its word and ":").
  static bool EsDeclaracion(std::string_view linea);

  // Deepest nesting of expressions (the whole text counts as one level, each
  // "(" or function call as one more) that a check accepts; deeper texts
  // raise the platform's "out of stack space" error (28). About 200 bytes of
  // stack per level, so the limit costs under 1 MB; on a smaller stack the
  // stack guard raises the same error earlier.
  static constexpr int MAX_ANIDAMIENTO = 4000;

 private:
  friend struct CSintaxExpPrueba;  // tests reach the message table

  void IniciarLexico(const std::string& texto);
  // Appends the current token (or `texto`) to the normalised text, and its
  // piece while pieces are recorded.
  void Escribir(std::int16_t tipo);
  void Escribir(std::int16_t tipo, std::string_view texto);
  void SaltarFinesLinea();
  void Consumir(std::int32_t token);
  std::int32_t ErrorEsperado(std::int32_t token) const;

  void AnalizarExpresion();
  void AnalizarTermino();
  void AnalizarFactor();
  void AnalizarSigno();
  void AnalizarPrimario();
  void AnalizarSignoRel();

  // Finds the declaration before the first equation: its names go to
  // parametros_, and `sinLinea` gets the text with the line blanked
  // (columns kept).
  void LeerDeclaracion(const std::string& texto, std::string& sinLinea);
  void ComprobarParametrosUsados();
  // A name in upper case, as the calculator compares names.
  static std::string MayusculasNombre(std::string nombre);
  [[noreturn]] void RaiseEn(std::int32_t codigo, std::int32_t linea, std::size_t columna, std::size_t largo,
                            const std::string& nombre);

  [[noreturn]] void RaiseErr(std::int32_t codigo);
  std::string GetMsgErr(std::int32_t codigo);

  std::unique_ptr<CAnaLex> Lexico;
  std::unique_ptr<CNumero> numero_;
  std::unique_ptr<CFunConst> funConst_;

  std::int32_t TokenActual = 0;
  std::string TextoAnalizado;
  bool grabarPiezas_ = false;
  bool piezasActivas_ = false;  // during a SintaxSist that records them
  std::vector<Pieza> piezas_;
  int anidamiento_ = 0;  // current depth of the recursive routines

  std::int32_t errLin_ = 0;
  std::int16_t errCol_ = 0;
  std::int16_t errLen_ = 0;
  std::string errDesc_;
  std::string mbrIz_;
  std::string mbrDr_;
  std::int32_t signoRel_ = 0;
  std::string sist_;
  std::vector<std::int32_t> lineasEcuaciones_;
  std::vector<std::string> parametros_;
  struct PosicionNombre {
    std::int32_t linea;
    std::size_t columna;
  };
  std::vector<PosicionNombre> posicionesParametros_;
  bool recogerNombres_ = false;        // while a declaration waits to be checked
  std::vector<std::string> nombresVistos_;  // upper case, the unknowns' names met
};

}  // namespace orvanta
