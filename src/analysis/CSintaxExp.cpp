// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax checker: construction of its lexer, the four checks, the
// recursive-descent routines of the grammar and the error routine that
// records where the first error stands.
#include "analysis/CSintaxExp.h"

#include "lexer/CAnaLex.h"
#include "numbers/CNumero.h"
#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/StackGuard.h"
#include "platform/Text1252.h"
#include "symbolic/CFunConst.h"

namespace orvanta {
namespace {

constexpr const char* kFuente = "CSintaxExp";

// Operator indices registered with the lexer.
constexpr std::int32_t OP_MAS = CSintaxExp::OP_MAS;
constexpr std::int32_t OP_MENOS = CSintaxExp::OP_MENOS;
constexpr std::int32_t OP_POR = CSintaxExp::OP_POR;
constexpr std::int32_t OP_DIV = CSintaxExp::OP_DIV;
constexpr std::int32_t OP_POT = CSintaxExp::OP_POT;
constexpr std::int32_t OP_ABRE = CSintaxExp::OP_ABRE;
constexpr std::int32_t OP_CIERRA = CSintaxExp::OP_CIERRA;
constexpr std::int32_t OP_MAYOR_IGUAL = 7;
constexpr std::int32_t OP_MENOR_IGUAL = 8;
constexpr std::int32_t OP_DISTINTO = 9;
constexpr std::int32_t OP_IGUAL = CSintaxExp::OP_IGUAL;
constexpr std::int32_t OP_MAYOR = 11;
constexpr std::int32_t OP_MENOR = 12;

constexpr std::int32_t TOK_FA_ = CAnaLex::TOK_FA_;
constexpr std::int32_t TOK_FL_ = CAnaLex::TOK_FL_;
constexpr std::int32_t TOK_ID_ = CAnaLex::TOK_ID_;
constexpr std::int32_t TOK_NUM_ = CAnaLex::TOK_NUM_;

// Longest piece of the text a message quotes whole.
constexpr std::size_t MAX_CITADO = 40;

struct Mensaje {
  std::int32_t codigo;
  const char* texto;  // UTF-8 in the source
};

constexpr Mensaje kMensajes[] = {
    {CSintaxExp::ERR_SE_ESPERABA_EXPRESION, "Se esperaba expresión"},
    {CSintaxExp::ERR_SE_ESPERABA_SIGNO_REL, "Se esperaba = ó > ó < ó >= ó <= ó <>"},
    {CSintaxExp::ERR_SE_ESPERABA_FIN_ARCHIVO, "Se esperaba el final de la ecuación"},
    {CSintaxExp::ERR_SE_ESPERABA_FIN_LINEA, "Se esperaba fin de línea"},
    {CSintaxExp::ERR_SE_ESPERABA_IGUAL, "Se esperaba ="},
    {CSintaxExp::ERR_SE_ESPERABA_ABRIR, "Se esperaba ("},
    {CSintaxExp::ERR_SE_ESPERABA_CERRAR, "Se esperaba )"},
    {CSintaxExp::ERR_DESBORDAMIENTO, "Desbordamiento"},
    {CSintaxExp::ERR_OPCION_NO_IMPLEMENTADA, "Opción no implementada"},
    {CSintaxExp::ERR_SE_ESPERABA_PARAMETRO, "Se esperaba el nombre de un parámetro"},
    {CSintaxExp::ERR_DEMASIADOS_PARAMETROS, "Se pueden declarar uno o dos parámetros"},
    {CSintaxExp::ERR_PARAMETRO_RESERVADO, "Un parámetro no puede llamarse como una función o una constante"},
    {CSintaxExp::ERR_PARAMETRO_AUSENTE, "El parámetro no aparece en ninguna ecuación"},
    {CSintaxExp::ERR_DECLARACION_FUERA, "La declaración de parámetros va antes de la primera ecuación"},
    {CSintaxExp::ERR_PARAMETRO_REPETIDO, "El parámetro está declarado dos veces"},
};

// An error raised by this class's RaiseErr: a number in the user-defined
// range and this class as its source. Anything else travels on unchanged.
bool EsErrorPropio(const Error& e) {
  return e.Number() >= ERROR_BASE + 513 && e.Number() <= ERROR_BASE + 65535 &&
         e.Source() == kFuente;
}

}  // namespace

CSintaxExp::CSintaxExp()
    : Lexico(std::make_unique<CAnaLex>()),
      numero_(std::make_unique<CNumero>()),
      funConst_(std::make_unique<CFunConst>()) {
  Lexico->IgnorarComentarios(true);
  Lexico->IgnorarFinalesLinea(false);
  Lexico->SepDecLocal(true);
  numero_->SepDecLocal(true);

  struct Registro {
    std::int16_t indice;
    const char* texto;  // UTF-8
  };
  static constexpr Registro kOperadores[] = {
      {OP_MAS, "+"},          {OP_MENOS, "-"},         {OP_POR, "*"},
      {OP_POR, "·"},          {OP_DIV, "/"},           {OP_POT, "^"},
      {OP_ABRE, "("},         {OP_CIERRA, ")"},        {OP_IGUAL, "="},
      {OP_MAYOR, ">"},        {OP_MENOR, "<"},         {OP_MAYOR_IGUAL, ">="},
      {OP_MAYOR_IGUAL, "=>"}, {OP_MENOR_IGUAL, "<="},  {OP_MENOR_IGUAL, "=<"},
      {OP_DISTINTO, "<>"},    {OP_DISTINTO, "><"},
  };
  for (const Registro& r : kOperadores) Lexico->Operador_Add(r.indice, T(r.texto));
}

// Released in the order of creation.
CSintaxExp::~CSintaxExp() {
  Lexico.reset();
  numero_.reset();
  funConst_.reset();
}

std::string CSintaxExp::IguCero() const { return mbrIz_ + "-(" + mbrDr_ + ")"; }

// ---------------------------------------------------------------- checks

bool CSintaxExp::SintaxExp(const std::string& texto) {
  try {
    TextoAnalizado.clear();
    IniciarLexico(texto);
    AnalizarExpresion();
    mbrIz_ = TextoAnalizado;
    SaltarFinesLinea();
    Consumir(TOK_FA_);
    return true;
  } catch (const Error& e) {
    if (EsErrorPropio(e)) return false;
    throw;
  }
}

bool CSintaxExp::SintaxEcu(const std::string& texto) {
  try {
    TextoAnalizado.clear();
    IniciarLexico(texto);
    AnalizarExpresion();
    mbrIz_ = TextoAnalizado;
    Consumir(OP_IGUAL);
    TextoAnalizado.clear();
    AnalizarExpresion();
    mbrDr_ = TextoAnalizado;
    SaltarFinesLinea();
    Consumir(TOK_FA_);
    return true;
  } catch (const Error& e) {
    if (EsErrorPropio(e)) return false;
    throw;
  }
}

bool CSintaxExp::SintaxDes(const std::string& texto) {
  try {
    TextoAnalizado.clear();
    IniciarLexico(texto);
    AnalizarExpresion();
    mbrIz_ = TextoAnalizado;
    AnalizarSignoRel();
    TextoAnalizado.clear();
    AnalizarExpresion();
    mbrDr_ = TextoAnalizado;
    SaltarFinesLinea();
    Consumir(TOK_FA_);
    return true;
  } catch (const Error& e) {
    if (EsErrorPropio(e)) return false;
    throw;
  }
}

bool CSintaxExp::SintaxSist(const std::string& textoOriginal) {
  try {
    TextoAnalizado.clear();
    lineasEcuaciones_.clear();
    parametros_.clear();
    posicionesParametros_.clear();
    nombresVistos_.clear();
    piezas_.clear();
    piezasActivas_ = grabarPiezas_;
    // About one piece for every two characters of a plain system (a term
    // « - 12*x3» makes four); pages never written to are never taken.
    if (piezasActivas_) piezas_.reserve(textoOriginal.size() / 2 + 16);
    // A copy only for a document that declares parameters: the plain solve
    // of a large document pays nothing for the declaration.
    std::string conDeclaracion;
    LeerDeclaracion(textoOriginal, conDeclaracion);
    recogerNombres_ = !parametros_.empty();
    IniciarLexico(recogerNombres_ ? conDeclaracion : textoOriginal);
    for (;;) {
      lineasEcuaciones_.push_back(Lexico->Lin());
      AnalizarExpresion();
      Escribir(OP_IGUAL);  // the "=" of a correct equation
      Consumir(OP_IGUAL);
      AnalizarExpresion();
      if (TokenActual != TOK_FL_) break;
      SaltarFinesLinea();
      if (TokenActual == TOK_FA_) break;
      Escribir(TOK_FL_, "\r\n");
    }
    Consumir(TOK_FA_);
    recogerNombres_ = false;
    piezasActivas_ = false;
    ComprobarParametrosUsados();
    sist_ = std::move(TextoAnalizado);
    TextoAnalizado.clear();
    return true;
  } catch (const Error& e) {
    recogerNombres_ = false;
    piezasActivas_ = false;
    piezas_.clear();
    if (!EsErrorPropio(e)) throw;
    // A declaration met among the equations is named as such.
    if (e.Number() < ERROR_BASE + ERR_SE_ESPERABA_PARAMETRO && errLin_ >= 1) {
      std::size_t inicio = 0;
      for (std::int32_t l = 1; l < errLin_ && inicio != std::string::npos; ++l) {
        inicio = textoOriginal.find('\n', inicio);
        if (inicio != std::string::npos) ++inicio;
      }
      if (inicio != std::string::npos) {
        const std::size_t fin = textoOriginal.find('\n', inicio);
        if (EsDeclaracion(std::string_view(textoOriginal).substr(inicio, fin == std::string::npos ? fin : fin - inicio)))
          errDesc_ = GetMsgErr(ERR_DECLARACION_FUERA);
      }
    }
    return false;
  }
}

// ------------------------------------------------------ token primitives

void CSintaxExp::IniciarLexico(const std::string& texto) {
  anidamiento_ = 0;
  Lexico->Buffer(texto);
  TokenActual = Lexico->Token();
  SaltarFinesLinea();
}

void CSintaxExp::Escribir(std::int16_t tipo) { Escribir(tipo, Lexico->Lex()); }

void CSintaxExp::Escribir(std::int16_t tipo, std::string_view texto) {
  if (piezasActivas_)
    piezas_.push_back(Pieza{static_cast<std::uint32_t>(TextoAnalizado.size()), static_cast<std::uint16_t>(texto.size()), tipo});
  TextoAnalizado += texto;
}

void CSintaxExp::SaltarFinesLinea() {
  while (TokenActual == TOK_FL_) TokenActual = Lexico->Token();
}

void CSintaxExp::Consumir(std::int32_t token) {
  if (TokenActual != token) RaiseErr(ErrorEsperado(token));
  TokenActual = Lexico->Token();
}

std::int32_t CSintaxExp::ErrorEsperado(std::int32_t token) const {
  switch (token) {
    case OP_ABRE: return ERR_SE_ESPERABA_ABRIR;
    case OP_CIERRA: return ERR_SE_ESPERABA_CERRAR;
    case TOK_FA_: return ERR_SE_ESPERABA_FIN_ARCHIVO;
    case TOK_FL_: return ERR_SE_ESPERABA_FIN_LINEA;
    case OP_IGUAL: return ERR_SE_ESPERABA_IGUAL;
    default: return 0;
  }
}

// ---------------------------------------------------------- the grammar

void CSintaxExp::AnalizarExpresion() {
  // The only recursive entry: every "(" and every function call comes back
  // here. The depth is bounded so that a pathological text fails with "out
  // of stack space" long before the thread's stack runs out.
  struct Nivel {
    int& n;
    explicit Nivel(int& contador) : n(contador) { ++n; }
    ~Nivel() { --n; }
  } nivel(anidamiento_);
  if (anidamiento_ > MAX_ANIDAMIENTO) RaisePlatform(ERR_PILA);
  CheckStack();

  AnalizarTermino();
  while (TokenActual == OP_MAS || TokenActual == OP_MENOS) {
    Escribir(static_cast<std::int16_t>(TokenActual));
    Consumir(TokenActual);
    AnalizarTermino();
  }
}

void CSintaxExp::AnalizarTermino() {
  AnalizarFactor();
  while (TokenActual == OP_POR || TokenActual == OP_DIV) {
    Escribir(static_cast<std::int16_t>(TokenActual));
    Consumir(TokenActual);
    AnalizarFactor();
  }
}

void CSintaxExp::AnalizarFactor() {
  AnalizarSigno();
  while (TokenActual == OP_POT) {
    Escribir(OP_POT);
    Consumir(OP_POT);
    AnalizarSigno();
  }
}

// A run of unary signs, read as a loop: a plus disappears, a minus turns a
// sign just written into its product ("+" - -> "-", "-" - -> "+") or is
// written itself. So «a + -b» is «a-b», «a - -b» is «a+b» and «--a» is «+a».
void CSintaxExp::AnalizarSigno() {
  for (;;) {
    if (TokenActual == OP_MAS) {
      Consumir(OP_MAS);
    } else if (TokenActual == OP_MENOS) {
      // A sign at the end of the text is the last piece, an operator.
      if (!TextoAnalizado.empty() && TextoAnalizado.back() == '+') {
        TextoAnalizado.back() = '-';
        if (piezasActivas_) piezas_.back().tipo = OP_MENOS;
      } else if (!TextoAnalizado.empty() && TextoAnalizado.back() == '-') {
        TextoAnalizado.back() = '+';
        if (piezasActivas_) piezas_.back().tipo = OP_MAS;
      } else {
        Escribir(OP_MENOS, "-");
      }
      Consumir(OP_MENOS);
    } else {
      break;
    }
  }
  AnalizarPrimario();
}

void CSintaxExp::AnalizarPrimario() {
  if (TokenActual == OP_ABRE) {
    Escribir(OP_ABRE, "(");
    Consumir(OP_ABRE);
    AnalizarExpresion();
    Escribir(OP_CIERRA);
    Consumir(OP_CIERRA);
  } else if (TokenActual == TOK_NUM_) {
    if (!numero_->EsDouble(Lexico->Lex())) {
      if (numero_->CodError() == CNumero::DESBORDAMIENTO_()) RaiseErr(ERR_DESBORDAMIENTO);
      RaiseErr(ERR_SE_ESPERABA_EXPRESION);  // malformed number (and any other refusal)
    }
    Escribir(TOK_NUM_);
    Consumir(TOK_NUM_);
  } else if (TokenActual == TOK_ID_) {
    const std::string& nombre = Lexico->Lex();
    std::int16_t funcion = -1, constante = -1;
    funConst_->PosFuncConst(nombre, funcion, constante);
    if (constante >= 0) {  // constants before functions
      Escribir(CAnaLex::TOK_PC_);
      Consumir(TOK_ID_);
    } else if (funcion >= 0) {
      Escribir(CAnaLex::TOK_PC_);
      Consumir(TOK_ID_);
      Escribir(OP_ABRE);
      Consumir(OP_ABRE);
      AnalizarExpresion();
      Escribir(OP_CIERRA);
      Consumir(OP_CIERRA);
    } else {  // the name of an unknown
      if (recogerNombres_) nombresVistos_.push_back(MayusculasNombre(nombre));
      Escribir(TOK_ID_);
      Consumir(TOK_ID_);
    }
  } else {
    RaiseErr(ERR_SE_ESPERABA_EXPRESION);
  }
}

void CSintaxExp::AnalizarSignoRel() {
  switch (TokenActual) {
    case OP_IGUAL: signoRel_ = REL_IGUAL; break;
    case OP_MENOR: signoRel_ = REL_MENOR; break;
    case OP_MAYOR: signoRel_ = REL_MAYOR; break;
    case OP_DISTINTO: signoRel_ = REL_DISTINTO; break;
    case OP_MENOR_IGUAL: signoRel_ = REL_MENOR_IGUAL; break;
    case OP_MAYOR_IGUAL: signoRel_ = REL_MAYOR_IGUAL; break;
    default: RaiseErr(ERR_SE_ESPERABA_SIGNO_REL);
  }
  Consumir(TokenActual);
}

// ---------------------------------------------------------------- errors

// Records the position of the current token (or, at a line end, the end of
// the line it closes) and the message, then raises the error.
void CSintaxExp::RaiseErr(std::int32_t codigo) {
  if (Lexico->UltInd() != TOK_FL_) {
    const auto largo = static_cast<long long>(Lexico->Lex().size());
    errLin_ = Lexico->Lin();
    errCol_ = checked::to16(Lexico->Col() - largo);
    errLen_ = checked::to16(largo);
  } else {
    errLin_ = checked::to32(static_cast<long long>(Lexico->Lin()) - 1);
    errCol_ = Lexico->UltCol();
    errLen_ = 0;
  }
  errDesc_ = GetMsgErr(codigo);
  // Where the text should have ended, the message names what came instead.
  if ((codigo == ERR_SE_ESPERABA_FIN_ARCHIVO || codigo == ERR_SE_ESPERABA_FIN_LINEA) && errLen_ > 0) {
    std::string encontrado = Lexico->Lex();
    if (encontrado.size() > MAX_CITADO) encontrado = encontrado.substr(0, MAX_CITADO) + T("…");
    errDesc_ += T(" y se encontró «") + encontrado + T("»");
  }
  throw Error(ERROR_BASE + codigo, kFuente, errDesc_);
}

// The message of a code; a code without one is itself the error 521.
std::string CSintaxExp::GetMsgErr(std::int32_t codigo) {
  for (const Mensaje& m : kMensajes)
    if (m.codigo == codigo) return T(m.texto);
  RaiseErr(ERR_OPCION_NO_IMPLEMENTADA);
}

}  // namespace orvanta
