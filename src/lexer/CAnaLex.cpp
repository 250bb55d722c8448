// SPDX-License-Identifier: GPL-3.0-or-later
// CAnaLex: construction, options, markers, the tables of reserved words and
// operators with their searches, the text buffer, the stack of saved states
// and the error messages. Token and its recognisers are in CAnaLexToken.cpp.
//
// Folder src/lexer/: the lexer layer, above numbers/ and below symbolic/,
// conversions/ and analysis/, which all read text through it.
#include "lexer/CAnaLex.h"

#include <algorithm>
#include <limits>

#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace {

// Windows-1252 lower case: A-Z, the accented capitals, Š Œ Ž Ÿ.
char Minuscula(char ch) {
  auto c = static_cast<unsigned char>(ch);
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<char>(c + 32);
  switch (c) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return ch;
  }
}

}  // namespace

std::string CAnaLex::Minusculas(const std::string& texto) {
  std::string r = texto;
  for (char& ch : r) ch = Minuscula(ch);
  return r;
}

bool CAnaLex::TieneMayusculas(const char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (Minuscula(p[i]) != p[i]) return true;
  return false;
}

// The byte classes without markers, the same for every analyser: computed
// once.
const std::array<std::uint8_t, 256>& CAnaLex::ClasesBase() {
  static const std::array<std::uint8_t, 256> tabla = [] {
    std::array<std::uint8_t, 256> t{};
    const CUtil util;
    for (int c = 0; c < 256; ++c) {
      std::uint8_t k = 0;
      auto codigo = static_cast<std::int16_t>(c);
      if (util.EsAlfa_Char(codigo)) k |= kLetra | kIdCont;
      if (c >= '0' && c <= '9') k |= kDigito | kIdCont | kHex;
      if (c >= '0' && c <= '7') k |= kOctal;
      if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) k |= kHex;
      if (c == '_') k |= kIdCont;
      if (c == ' ' || c == '\t' || c == '\v' || c == '\f') k |= kEspacio;
      if (c == '\r' || c == '\n') k |= kFinLinea;
      t[static_cast<std::size_t>(c)] = k;
    }
    return t;
  }();
  return tabla;
}

CAnaLex::CAnaLex() : clase_(ClasesBase()) {
  grupo_.fill(-1);
  MarcarIniciosMarcadores();
  scratch_.reserve(64);
  Reiniciar();
}

void CAnaLex::ModelChar(std::int16_t valor) {
  if (valor != MODEL_CHAR_USER_ && valor != MODEL_CHAR_C_) RaiseErr(ERR_MODELO_CHAR);
  modelChar_ = valor;
}

void CAnaLex::Buffer(const std::string& texto) {
  // The last index is a 32-bit value: a longer text cannot be analysed.
  if (texto.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    RaisePlatform(ERR_DESBORDAMIENTO);
  buffer_ = texto;
  Reiniciar();
}

void CAnaLex::Reiniciar() {
  pBuffer_ = 0;
  lin_ = 1;
  col_ = 1;
  ultCol_ = 1;
  indCls_ = ultInd_ = antInd_ = static_cast<std::int16_t>(TOK_FA_);
}

// ---- markers ---------------------------------------------------------------

void CAnaLex::OprCom(const std::string& v) { AsignarMarcador(oprCom_, v); }
void CAnaLex::OprComMLIni(const std::string& v) { AsignarMarcador(oprComMLIni_, v); }
void CAnaLex::OprComMLFin(const std::string& v) { AsignarMarcador(oprComMLFin_, v); }
void CAnaLex::OprCad(const std::string& v) { AsignarMarcador(oprCad_, v); }
void CAnaLex::OprCaracter(const std::string& v) { AsignarMarcador(oprCaracter_, v); }
void CAnaLex::OprContLinea(const std::string& v) { AsignarMarcador(oprContLinea_, v); }

void CAnaLex::AsignarMarcador(std::string& marcador, const std::string& valor) {
  if (!EsTextoOperador(valor)) RaiseErr(ERR_OPR_NO_VALIDO);
  if (BuscarOperador(valor) >= 0) RaiseErr(ERR_OPR_EXISTE);
  marcador = valor;
  MarcarIniciosMarcadores();
}

// The first bytes of the comment and continuation markers, where skipping
// may have to look further.
void CAnaLex::MarcarIniciosMarcadores() {
  for (auto& k : clase_) k = static_cast<std::uint8_t>(k & ~kMarca);
  for (const std::string* m : {&oprCom_, &oprComMLIni_, &oprContLinea_})
    clase_[static_cast<unsigned char>((*m)[0])] |= kMarca;
}

// Not empty, and every character printable ASCII punctuation or ¡ · º.
bool CAnaLex::EsTextoOperador(const std::string& texto) {
  if (texto.empty()) return false;
  for (char ch : texto) {
    auto c = static_cast<unsigned char>(ch);
    bool ok = (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
              (c >= 123 && c <= 126) || c == 161 || c == 183 || c == 186;
    if (!ok) return false;
  }
  return true;
}

// ---- tables ----------------------------------------------------------------

void CAnaLex::PalReser_Add(std::int16_t indice, const std::string& palabra) {
  if (indice > MAX_INDICE_USUARIO_) RaiseErr(ERR_INDICE_MAXIMO);
  std::string p = ignorarMayusMinus_ ? Minusculas(palabra) : palabra;
  if (!util_.EsId(p)) RaiseErr(ERR_ID_NO_VALIDO);
  if (BuscarPalReser(p) >= 0) RaiseErr(ERR_ID_EXISTE);
  auto it = std::upper_bound(palReser_.begin(), palReser_.end(), p,
                             [](const std::string& a, const PalabraReservada& b) { return a < b.palabra; });
  palReser_.insert(it, PalabraReservada{std::move(p), indice});
}

void CAnaLex::Operador_Add(std::int16_t indice, const std::string& operador) {
  if (indice > MAX_INDICE_USUARIO_) RaiseErr(ERR_INDICE_MAXIMO);
  if (!EsTextoOperador(operador)) RaiseErr(ERR_OPR_NO_VALIDO);
  if (BuscarOperador(operador) >= 0) RaiseErr(ERR_OPR_EXISTE);
  auto codigo = static_cast<std::int16_t>(static_cast<unsigned char>(operador[0]));
  std::int32_t p = BuscarInicial(codigo);
  // A group counts its operators in 16 bits: one more than it can hold is an
  // overflow, raised before anything changes.
  if (p >= 0 && iniciales_[static_cast<std::size_t>(p)].cuenta ==
                    std::numeric_limits<std::int16_t>::max())
    RaisePlatform(ERR_DESBORDAMIENTO);
  auto it = std::upper_bound(operadores_.begin(), operadores_.end(), operador,
                             [](const std::string& a, const Operador& b) { return a < b.texto; });
  operadores_.insert(it, Operador{operador, indice});
  if (p >= 0) {
    ++iniciales_[static_cast<std::size_t>(p)].cuenta;
  } else {
    iniciales_.insert(iniciales_.begin() + (-p - 1), Inicial{codigo, 0, 1});
  }
  RecalcularTablas();
}

// Starts of the operator groups, and the byte -> group map used by Token.
void CAnaLex::RecalcularTablas() {
  std::int32_t inicio = 0;
  grupo_.fill(-1);
  for (std::size_t i = 0; i < iniciales_.size(); ++i) {
    iniciales_[i].inicio = inicio;
    inicio += iniciales_[i].cuenta;
    grupo_[static_cast<std::size_t>(iniciales_[i].codigo)] = static_cast<std::int32_t>(i);
  }
}

// std::string compares bytes as unsigned characters: ordinal order.
std::int32_t CAnaLex::BuscarPalReser(const std::string& palabra) const {
  std::size_t lo = 0, hi = palReser_.size();
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    int c = palReser_[mid].palabra.compare(palabra);
    if (c == 0) return static_cast<std::int32_t>(mid);
    if (c < 0) lo = mid + 1; else hi = mid;
  }
  return -1;
}

std::int32_t CAnaLex::BuscarOperador(const std::string& operador) const {
  std::size_t lo = 0, hi = operadores_.size();
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    int c = operadores_[mid].texto.compare(operador);
    if (c == 0) return static_cast<std::int32_t>(mid);
    if (c < 0) lo = mid + 1; else hi = mid;
  }
  return -1;
}

// Position of the entry for `codigo`, or -(p + 1) with p its insertion place.
std::int32_t CAnaLex::BuscarInicial(std::int16_t codigo) const {
  std::size_t lo = 0, hi = iniciales_.size();
  while (lo < hi) {
    std::size_t mid = lo + (hi - lo) / 2;
    if (iniciales_[mid].codigo == codigo) return static_cast<std::int32_t>(mid);
    if (iniciales_[mid].codigo < codigo) lo = mid + 1; else hi = mid;
  }
  return -static_cast<std::int32_t>(lo) - 1;
}

// ---- stack of saved states -------------------------------------------------

CAnaLex::Estado CAnaLex::Guardar() const {
  return Estado{pBuffer_, lex_, lexCad_, antInd_, ultInd_, indCls_, lin_, col_, ultCol_};
}

void CAnaLex::Restaurar(Estado&& e) {
  pBuffer_ = e.pBuffer;
  lex_ = std::move(e.lex);
  lexCad_ = std::move(e.lexCad);
  antInd_ = e.antInd;
  ultInd_ = e.ultInd;
  indCls_ = e.indCls;
  lin_ = e.lin;
  col_ = e.col;
  ultCol_ = e.ultCol;
}

void CAnaLex::Stack_Reset() { pila_.clear(); }

void CAnaLex::Push() {
  Estado e = Guardar();
  if (pila_.size() >= kMaxPila) pila_.pop_front();
  pila_.push_back(std::move(e));
}

void CAnaLex::Pop() {
  if (pila_.empty()) RaiseErr(ERR_PILA_VACIA);
  Restaurar(std::move(pila_.back()));
  pila_.pop_back();
}

// ---- errors ----------------------------------------------------------------

void CAnaLex::RaiseErr(std::int32_t codigo) const {
  throw Error(ERROR_BASE + codigo, "CAnalex", "CAnalex: " + GetMsgErr(codigo));
}

std::string CAnaLex::GetMsgErr(std::int32_t codigo) const {
  switch (codigo) {
    case ERR_ID_EXISTE: return T("El identificador ya existe");
    case ERR_ID_NO_VALIDO: return T("El símbolo no es un identificador válido");
    case ERR_INDICE_MAXIMO:
      return T("El valor máximo del índice es: ") + std::to_string(MAX_INDICE_USUARIO_);
    case ERR_MODELO_CHAR: return T("Modelo de carácter no válido");
    case ERR_OPR_EXISTE: return T("El operador ya existe");
    case ERR_OPR_NO_VALIDO: return T("El operador no es válido");
    case ERR_PILA_VACIA: return T("La pila del analizador está vacía");
    default:
      MostrarAviso(T("CAnalex.GetMsgErr: Opción no implementada"), IconoAviso::Critico);
      return "";
  }
}

}  // namespace orvanta
