// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb: the symbolic calculator. Expressions are kept as plain text;
// Calc parses a text with its own lexical analyser and simplifies it while
// parsing, combining the simplified texts of the operands with string
// rewriting rules. Positions are 1-based, 0 means "not found", and an
// operator is outer when it stands outside all parentheses.
//
// Texts are Windows-1252 strings. Errors never escape Calc or Desp_axNb:
// they answer false, leave their argument unchanged and keep the reason in
// ErrDesc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/CAnaLex.h"
#include "numbers/CNumero.h"
#include "numbers/CUtil.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

class CCalcSimb {
 public:
  CCalcSimb();

  // Sets up `lexico` as the calculator reads expressions: comments, spaces
  // and line ends skipped, the locale's separator, and the operators with
  // the calculator's indices. Readers that must see the same tokens (the
  // solver's exact reader) use it too.
  static void ConfigurarLexico(CAnaLex& lexico);
  // Windows-1252 upper case, as names are compared (the readers of linear
  // forms key their names by it too).
  static std::string Mayusculas(std::string_view t);
  CCalcSimb(const CCalcSimb&) = delete;
  CCalcSimb& operator=(const CCalcSimb&) = delete;

  // Simplifies Expr in place. On failure Expr is unchanged, the answer is
  // false and ErrDesc holds the reason.
  bool Calc(std::string& Expr);
  // Description stored by the last failure of Calc or Desp_axNb.
  const std::string& ErrDesc() const { return errDesc_; }

  // Numeric flag: compute numeric quotients and function values. Setting it
  // sets the constants flag to the same value.
  bool CalcExpNum() const { return calcExpNum_; }
  void CalcExpNum(bool valor);
  // Constants flag: replace named constants by their values. It cannot be
  // turned off while the numeric flag is on (a warning is shown instead).
  bool ResolveConst() const { return resolveConst_; }
  void ResolveConst(bool valor);

  // Whether the grammar adds plain terms to a sum through SumaEnCurso (on,
  // the default) or always through Suma and Resta on the whole text (off:
  // the reference that differential tests compare against). The texts are
  // the same either way.
  bool SumasIncrementales() const { return sumasIncrementales_; }
  void SumasIncrementales(bool valor) { sumasIncrementales_ = valor; }

  // Position of the first outer operator at or after Inicio whose character
  // occurs in Operadores, or 0. Depth is counted from position 1. A "+" or
  // "-" after "*", "·", "/" or "^", or that is the sign of a number's
  // exponent, is not an operator. A scan that passes position 32 767 raises
  // the overflow error.
  std::int16_t PosOperadorExterno(const std::string& Expr, const std::string& Operadores,
                                  std::int16_t Inicio) const;
  // Expr without the parentheses that enclose all of it.
  std::string QuitarParentesisExternos(const std::string& Expr) const;

  // Solves Expr (read as equal to 0, in the shape A*x^N+B) for the variable
  // and writes the simplified (-B/A)^(1/N) into Expr.
  bool Desp_axNb(std::string& Expr, const std::string& Variable);

  // Error codes (the number raised is ERROR_BASE + code).
  static constexpr std::int32_t ERR_LITERAL_DESBORDADO = 513;
  static constexpr std::int32_t ERR_DIVISION_CERO = 514;
  static constexpr std::int32_t ERR_FALTA_PAR_ABRE = 515;
  static constexpr std::int32_t ERR_FALTA_PAR_CIERRA = 516;
  static constexpr std::int32_t ERR_FALTA_EXPRESION = 517;
  static constexpr std::int32_t ERR_FALTA_IGUAL = 518;
  static constexpr std::int32_t ERR_FALTA_FIN = 519;
  static constexpr std::int32_t ERR_NO_DESPEJABLE = 520;

 private:
  friend struct CCalcSimbPrueba;  // tests reach the rules and primitives

  using Vista = std::string_view;
  class SumaEnCurso;  // CCalcSimbSumaEnCurso.h

  // Pieces of a text (terms or factors) as views into it; the first few are
  // kept inline, so short splits allocate nothing.
  class Piezas {
   public:
    std::size_t size() const { return n_; }
    Vista operator[](std::size_t i) const { return i < kInline ? inline_[i] : resto_[i - kInline]; }
    void push_back(Vista v) {
      if (n_ < kInline) inline_[n_] = v; else resto_.push_back(v);
      ++n_;
    }
    void clear() { n_ = 0; resto_.clear(); profundidadFinal = 0; }
    // Depth at the end of the split text (SepararTerminos): 0 when every
    // piece closes all the parentheses it opens.
    int profundidadFinal = 0;

   private:
    static constexpr std::size_t kInline = 8;
    Vista inline_[kInline];
    std::vector<Vista> resto_;
    std::size_t n_ = 0;
  };

  // Operator sets of PosOp, one bit per operator character.
  static constexpr unsigned OP_MAS = 1, OP_MENOS = 2, OP_POR = 4, OP_PUNTO = 8, OP_DIV = 16,
                            OP_POT = 32;

  // --- Text primitives (CCalcSimbTexto.cpp) ---
  int PosOp(Vista e, unsigned ops, int inicio) const;
  static unsigned MascaraOperadores(Vista ops);
  Vista QuitarParentesis(Vista e) const;
  void SepararTerminos(Vista e, Piezas& out) const;
  // Whether the "+" or "-" at 1-based position i of e acts as an operator.
  static bool SignoOperador(Vista e, int i);
  void SepararFactores(Vista t, Piezas& out) const;
  void SepararCoeficiente(Vista t, Vista& coef, Vista& resto) const;
  void SepararFraccion(Vista e, Vista& num, Vista& den) const;
  void SepararPotencia(Vista f, Vista& base, Vista& exp) const;
  static std::string AplicarSigno(Vista signo, Vista t);
  // Appends AplicarSigno(negar ? "-" : "+", t) to acc.
  static void AgregarConSigno(std::string& acc, bool negar, Vista t);
  static std::string LimpiarSigno(std::string t);
  std::string EncerrarSuma(Vista e) const;
  std::string EncerrarBase(Vista e) const;
  std::string EncerrarExponente(Vista e) const;
  // Whether e has an outer "/"; if so, its numerator and denominator as
  // SepararFraccion gives them.
  bool PartirFraccion(Vista e, Vista& num, Vista& den) const;

  // --- Structural equality (CCalcSimbIgualdad.cpp) ---
  bool SumasIguales(Vista a, Vista b) const;
  bool TerminosIguales(Vista t1, Vista t2) const;
  bool FactoresIguales(Vista f1, Vista f2) const;
  bool AtomosIguales(Vista a1, Vista a2) const;

  // Texts without operators and parentheses, and their equality (the same
  // answer as SumasIguales, found without splitting).
  static bool EsSimple(Vista t);
  bool SimplesIguales(Vista a, Vista b) const;
  // Key of a simple text: SimplesIguales(a, b) implies equal keys.
  std::uint64_t ClaveSimple(Vista t) const;
  // Kind of a factor: equal factors (FactoresIguales) have equal kinds.
  std::uint64_t ClaveFactor(Vista f) const;
  // Cheap summary of a text read as a sum: when SumasIguales(a, b) holds,
  // Compatibles(firma(a), firma(b)) holds too, so a false answer of
  // Compatibles settles the comparison without splitting again.
  struct Firma {
    std::uint32_t terminos = 0;   // number of terms
    std::uint32_t factores = 0;   // single term: number of factors
    bool distintos = false;       // single term: no two factors of one kind
    std::uint64_t coef = 0;       // single term: hash of the coefficient text
    std::uint64_t mascara = 0;    // single term: one bit per factor kind
    std::uint64_t suma = 0;       // single term: sum of the factor kinds
  };
  Firma CalcularFirma(Vista e) const;
  static bool Compatibles(const Firma& a, const Firma& b);

  // --- Rules (CCalcSimbSumas.cpp, CCalcSimbProductos.cpp) ---
  std::string Opuesto(Vista a) const;
  static std::string ProductoCoeficiente(Vista c, Vista r);
  static std::string PotenciaSimple(Vista b, Vista e);
  std::string SumaPolinomios(Vista a, Vista b) const;
  std::string Suma(Vista a, Vista b) const;
  std::string Diferencia(Vista a, Vista b) const;
  std::string Resta(Vista a, Vista b) const;
  double MultiplicarCoeficientes(const Piezas& factores, std::string& resto) const;
  std::string AgruparPotencias(const Piezas& factores) const;
  std::string ReducirProducto(Vista p) const;
  std::string ProductoPolinomios(Vista a, Vista b) const;
  std::string Producto(Vista a, Vista b) const;
  bool ProductoNumeroNombre(Vista a, Vista b, std::string& r) const;
  std::string CocienteSimple(Vista a, Vista b) const;
  std::string Cociente(Vista a, Vista b) const;
  std::string Potencia(Vista b, Vista e) const;
  std::string PotenciaGeneral(Vista b, Vista e) const;

  // --- Numbers (CCalcSimbNumerico.cpp) ---
  // text(v, sep_), with recent answers remembered: the same coefficients
  // come back again and again, and writing a double is costly.
  std::string TextoNumero(double v) const;
  struct TextoRecordado {
    std::uint64_t bits = 0;
    char sep = '\0';  // '\0': free
    std::string texto;
  };
  static constexpr std::size_t kTextosRecordados = 256;
  mutable TextoRecordado textos_[kTextosRecordados];
  // value(t, sep_), with recent answers remembered in the same way.
  double ValorNumero(Vista t) const;
  struct ValorRecordado {
    char sep = '\0';  // '\0': free
    double valor = 0;
    std::string texto;
  };
  static constexpr std::size_t kValoresRecordados = 256;
  mutable ValorRecordado valores_[kValoresRecordados];
  // Whether the whole text is a number for CNumero.EsDouble.
  bool EsNumero(Vista t) const;
  void AnalizarNumero();
  void AnalizarConstante();
  void AnalizarFuncion();

  // --- Grammar and errors (CCalcSimbGramatica.cpp) ---
  std::string Evaluar(const std::string& texto);
  void IniciarLexico(const std::string& texto);
  void Consumir(std::int32_t clase);
  static std::int32_t ErrorEsperado(std::int32_t clase);
  [[noreturn]] static void RaiseErr(std::int32_t codigo);
  // Message of an error number; descActual is the description of the error
  // being handled, answered for numbers outside the class's range.
  std::string GetMsgErr(std::int32_t numero, const std::string& descActual) const;
  void AsignarErrDesc(std::int32_t numero, const std::string& source,
                      const std::string& descActual);
  void AnalizarExpresion();
  void AnalizarTermino();
  void AnalizarFactor();
  void AnalizarSigno();
  void AnalizarPrimario();

  // --- Isolation (CCalcSimbDespeje.cpp) ---
  bool DescomponerAxNb(Vista texto, const std::string& variable, std::string& A,
                       std::string& B, std::string& N) const;

  // Refreshes the decimal separator used by the splitters.
  void LeerSeparador();

  // The last sums built by SumaPolinomios, remembered with the coefficient
  // and rest of their terms: the grammar adds term after term to the sum
  // built so far, so a later call usually receives one of these very texts
  // and need not analyse its terms again. A term is reused only where the
  // fresh split of the text puts a term at exactly the same place.
  struct TerminoAnalizado {
    std::uint64_t clave = 0;            // ClaveSimple of a simple rest
    std::uint32_t inicio = 0, fin = 0;  // the term is [inicio, fin) of the text
    std::uint32_t coefDesdeFin = 0, coefLargo = 0;  // coefficient inside the term
    std::uint32_t restoLargo = 0;       // the rest is the end of the term
    bool hecho = false;                 // coefficient and rest known
    bool simple = false;                // the rest is simple (EsSimple)
    signed char coefFijo = 0;           // coefficient "1" (1), "-1" (-1) or in the text (0)
  };
  struct SumaRecordada {
    bool valida = false;
    char sep = '.';
    std::string texto;
    std::vector<TerminoAnalizado> terminos;
    int posDivision = -1;  // PosOp(texto, OP_DIV, 1) once known, else -1
    // The terms are exactly those SepararTerminos finds in the text (each
    // closes its parentheses and starts where the scan would cut).
    bool verificada = false;
  };
  static constexpr std::size_t kRecordadas = 4;
  // Shorter sums are analysed again: remembering them costs more.
  static constexpr std::size_t kMinRecordada = 48;
  mutable SumaRecordada recordadas_[kRecordadas];
  mutable std::size_t proximaRecordada_ = 0;
  // Table of terms SumaPolinomios builds for its result (its storage is
  // passed back and forth with the remembered sums).
  mutable std::vector<TerminoAnalizado> nuevos_;
  // The remembered sum equal to e, or null.
  SumaRecordada* Recordada(Vista e) const {
    if (e.size() < kMinRecordada) return nullptr;
    for (SumaRecordada& r : recordadas_)
      if (r.valida && r.sep == sep_ && e.size() == r.texto.size() && e == r.texto) return &r;
    return nullptr;
  }
  static void Recordar(Vista termino, Vista coef, Vista resto, bool simple, std::uint64_t clave,
                       TerminoAnalizado& r);
  static void Recuperar(Vista termino, const TerminoAnalizado& r, Vista& coef, Vista& resto);

  // Owned objects, in the order in which they are created.
  CAnaLex Lexico;
  CUtil util_;
  mutable CNumero numero_;  // EsDouble keeps the value it read
  CFunConst funConst_;

  std::int32_t TokenActual = CAnaLex::TOK_FA_;
  std::string errDesc_;
  std::string Resultado;
  bool calcExpNum_ = false;
  bool resolveConst_ = false;
  bool sumasIncrementales_ = true;
  char sep_ = '.';  // decimal separator in use, read at every Calc
};

}  // namespace orvanta
