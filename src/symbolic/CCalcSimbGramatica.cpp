// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb, entry point and grammar: Calc, the recursive-descent parser
// that simplifies while it reads, and the error codes and messages.
#include <new>

#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/StackGuard.h"
#include "platform/Text1252.h"
#include "symbolic/CCalcSimb.h"
#include "symbolic/CCalcSimbSumaEnCurso.h"

namespace orvanta {

// Reads an expression and simplifies it in the same pass: the result replaces the input only on
// success, while a failure leaves the input as it was and puts a message in errDesc_. Evaluar
// loads the text and starts the descent, from sums through terms, powers and signs down to
// primaries. The levels share two fields: TokenActual holds the one token of lookahead, and
// Resultado carries the text a level hands back. A level therefore has to save its left operand
// before it parses the right one.
bool CCalcSimb::Calc(std::string& Expr) {
  try {
    std::string r = Evaluar(Expr);
    Expr = std::move(r);
    return true;
  } catch (const Error& e) {
    AsignarErrDesc(e.Number(), e.Source(), e.Description());
  } catch (const std::bad_alloc&) {
    errDesc_ = T("Memoria insuficiente");
  } catch (...) {
    errDesc_ = PlatformDescription(ERR_DESBORDAMIENTO);
  }
  return false;
}

std::string CCalcSimb::Evaluar(const std::string& texto) {
  LeerSeparador();
  IniciarLexico(texto);
  AnalizarExpresion();
  // Whatever the grammar left unread is an error here: in "2)" the sum stops at the parenthesis,
  // which is not the end token.
  Consumir(CAnaLex::TOK_FA_);
  return std::move(Resultado);
}

void CCalcSimb::IniciarLexico(const std::string& texto) {
  Lexico.Buffer(texto);
  TokenActual = Lexico.Token();
}

void CCalcSimb::Consumir(std::int32_t clase) {
  if (TokenActual != clase) RaiseErr(ErrorEsperado(clase));
  TokenActual = Lexico.Token();
}

std::int32_t CCalcSimb::ErrorEsperado(std::int32_t clase) {
  switch (clase) {
    case 7: return ERR_FALTA_IGUAL;
    case CAnaLex::TOK_FA_: return ERR_FALTA_FIN;
    case 5: return ERR_FALTA_PAR_ABRE;
    case 6: return ERR_FALTA_PAR_CIERRA;
    // Operators, numbers and names are consumed only after the caller has tested for them, so they
    // do not fail in Consumir.
    default: return 0;
  }
}

void CCalcSimb::RaiseErr(std::int32_t codigo) { throw Error(ERROR_BASE + codigo, "", ""); }

std::string CCalcSimb::GetMsgErr(std::int32_t numero, const std::string& descActual) const {
  if (numero < ERROR_BASE + 513 || numero > ERROR_BASE + 65535) return descActual;
  switch (numero - ERROR_BASE) {
    case ERR_DIVISION_CERO: return T("Intentó dividir por cero");
    case ERR_FALTA_PAR_ABRE: return T("Se esperaba '('.");
    case ERR_FALTA_PAR_CIERRA: return T("Se esperaba ')'");
    case ERR_FALTA_EXPRESION: return T("Se esperaba expresión.");
    case ERR_FALTA_IGUAL: return T("Se esperaba el signo =");
    case ERR_FALTA_FIN: return T("Se esperaba el fin de la expresión.");
    case ERR_NO_DESPEJABLE: return T("No se pudo despejar la variable");
    default:
      MostrarAviso(T("Falta el mensaje de error"), IconoAviso::Critico);
      return "";
  }
}

// The calculator's own errors carry no source and get their message from the
// table; errors of the platform and of the owned objects keep their own
// description.
void CCalcSimb::AsignarErrDesc(std::int32_t numero, const std::string& source,
                               const std::string& descActual) {
  errDesc_ = source.empty() ? GetMsgErr(numero, descActual) : descActual;
}

void CCalcSimb::AnalizarExpresion() {
  CheckStack();
  AnalizarTermino();
  if (TokenActual != 0 && TokenActual != 1) return;
  if (!sumasIncrementales_) {
    while (TokenActual == 0 || TokenActual == 1) {
      const std::int32_t op = TokenActual;
      std::string izq = std::move(Resultado);
      Consumir(op);
      AnalizarTermino();
      // Folding at each operator groups from the left: a-b-c is (a-b)-c.
      Resultado = op == 0 ? Suma(izq, Resultado) : Resta(izq, Resultado);
    }
    return;
  }
  // The sum so far lives in `suma` while its terms are plain, else in
  // `texto`; each general step gives the list another chance.
  SumaEnCurso suma(*this);
  bool enLista = suma.Iniciar(Resultado);
  std::string texto = enLista ? std::string() : std::move(Resultado);
  while (TokenActual == 0 || TokenActual == 1) {
    const std::int32_t op = TokenActual;
    Consumir(op);
    AnalizarTermino();
    if (enLista && suma.Agregar(op == 1, Resultado)) continue;
    // Agregar refuses a term before it changes the sum in the list, so Texto still gives the sum
    // without that term.
    const std::string izq = enLista ? suma.Texto() : std::move(texto);
    texto = op == 0 ? Suma(izq, Resultado) : Resta(izq, Resultado);
    enLista = suma.Iniciar(texto);
    if (enLista) texto.clear();
  }
  Resultado = enLista ? suma.Texto() : std::move(texto);
}

void CCalcSimb::AnalizarTermino() {
  CheckStack();
  AnalizarFactor();
  while (TokenActual == 2 || TokenActual == 3) {
    const std::int32_t op = TokenActual;
    std::string izq = std::move(Resultado);
    Consumir(op);
    AnalizarFactor();
    Resultado = op == 2 ? Producto(izq, Resultado) : Cociente(izq, Resultado);
  }
}

// The sign is read below the power, and powers group from the right.
void CCalcSimb::AnalizarFactor() {
  CheckStack();
  AnalizarSigno();
  if (TokenActual == 4) {
    std::string izq = std::move(Resultado);
    Consumir(4);
    // The recursion takes a whole factor as exponent, so 2^3^2 is 2^9 and 2^-1 needs no
    // parentheses. The base already has its sign: -2^2 raises -2, not 2.
    AnalizarFactor();
    Resultado = Potencia(izq, Resultado);
  }
}

void CCalcSimb::AnalizarSigno() {
  CheckStack();
  if (TokenActual == 0 || TokenActual == 1) {
    const std::int32_t op = TokenActual;
    Consumir(op);
    AnalizarSigno();
    // Signs may be repeated, and each minus acts on the way out, so --x goes through Opuesto
    // twice. A plus changes nothing.
    if (op == 1) Resultado = Opuesto(Resultado);
  } else {
    AnalizarPrimario();
  }
}

void CCalcSimb::AnalizarPrimario() {
  CheckStack();
  if (TokenActual == 5) {
    Consumir(5);
    AnalizarExpresion();
    // Only the inner text stays in Resultado, without its parentheses.
    Consumir(6);
  } else if (TokenActual == CAnaLex::TOK_NUM_) {
    AnalizarNumero();
  } else if (TokenActual == CAnaLex::TOK_ID_) {
    const std::string& lex = Lexico.Lex();
    // A name found in both tables counts as a function; one found in neither is a variable and
    // stands for itself.
    if (funConst_.PosFunc(lex) >= 0) {
      AnalizarFuncion();
    } else if (funConst_.PosConst(lex) >= 0) {
      AnalizarConstante();
    } else {
      Resultado = lex;
      Consumir(CAnaLex::TOK_ID_);
    }
  } else {
    // An empty input, a missing operand as in "2*" and a ")" where a value should start all end
    // here.
    RaiseErr(ERR_FALTA_EXPRESION);
  }
}

}  // namespace orvanta
