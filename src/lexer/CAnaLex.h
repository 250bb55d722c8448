// SPDX-License-Identifier: GPL-3.0-or-later
// CAnaLex: a configurable lexical analyser. Each user registers its own
// operators and reserved words, chooses which markers open comments, strings,
// character literals and continuations, and which tokens are skipped; then it
// loads a text with Buffer(texto) and calls Token() until it returns TOK_FA_.
//
// Texts are Windows-1252 strings (one byte per character). Errors of the class
// are orvanta::Error with Source "CAnalex", Description "CAnalex: " + message
// and Number ERROR_BASE + code (513..519). Col and UltCol are 16-bit: a token
// that would carry Col past 32 767 raises the platform's overflow error (6) and
// leaves the analyser exactly as it was before that Token call.
//
// Before any text was loaded the analyser behaves as if the empty text had
// been loaded: Buffer() is "", Token() returns TOK_FA_ with Lex "".
//
// Folder src/lexer/: the lexer layer, above numbers/ and below symbolic/,
// conversions/ and analysis/, which all read text through it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "numbers/CNumero.h"
#include "numbers/CUtil.h"

namespace orvanta {

class CAnaLex {
 public:
  CAnaLex();

  // Options; a change takes effect from the next Token.
  bool IgnorarFinalesLinea() const { return ignorarFinalesLinea_; }
  void IgnorarFinalesLinea(bool valor) { ignorarFinalesLinea_ = valor; }
  bool IgnorarComentarios() const { return ignorarComentarios_; }
  void IgnorarComentarios(bool valor) { ignorarComentarios_ = valor; }
  bool IgnorarEspacios() const { return ignorarEspacios_; }
  void IgnorarEspacios(bool valor) { ignorarEspacios_ = valor; }
  bool IgnorarMayusMinus() const { return ignorarMayusMinus_; }
  void IgnorarMayusMinus(bool valor) { ignorarMayusMinus_ = valor; }
  bool IgnorarContLinea() const { return ignorarContLinea_; }
  void IgnorarContLinea(bool valor) { ignorarContLinea_ = valor; }
  // 0 (MODEL_CHAR_USER_) or 1 (MODEL_CHAR_C_); any other value raises 516.
  std::int16_t ModelChar() const { return modelChar_; }
  void ModelChar(std::int16_t valor);

  // Loads a text (Windows-1252 bytes, NUL included) and resets the read
  // state. A text longer than the 32-bit positions allow raises 6.
  void Buffer(const std::string& texto);

  // Loads the bytes of a file and resets the read state; the buffer is
  // replaced only once the whole file was read. A missing file raises 53,
  // other failures 70 or 75 (platform file errors). The name is a
  // Windows-1252 text.
  void LoadFile(const std::string& nombreArchivo);
  // Writes the buffer's bytes to the file, replacing its content.
  void SaveFile(const std::string& nombreArchivo) const;

  // The whole buffer as text.
  std::string Buffer() const { return buffer_; }

  // Read-only state.
  std::int32_t pBuffer() const { return pBuffer_; }
  std::int32_t Lin() const { return lin_; }
  std::int16_t Col() const { return col_; }
  std::int16_t UltCol() const { return ultCol_; }
  const std::string& Lex() const { return lex_; }
  const std::string& LexCad() const { return lexCad_; }
  std::int16_t LexChar() const { return lexChar_; }

  bool SepDecLocal() const { return sepDecLocal_; }
  void SepDecLocal(bool valor) { sepDecLocal_ = valor; }

  std::int16_t IndCls() const { return indCls_; }
  std::int16_t UltInd() const { return ultInd_; }
  std::int16_t AntInd() const { return antInd_; }

  // Markers. Writing validates the text like an operator (518) and refuses a
  // registered operator (517).
  const std::string& OprCom() const { return oprCom_; }
  void OprCom(const std::string& valor);
  const std::string& OprComMLIni() const { return oprComMLIni_; }
  void OprComMLIni(const std::string& valor);
  const std::string& OprComMLFin() const { return oprComMLFin_; }
  void OprComMLFin(const std::string& valor);
  const std::string& OprCad() const { return oprCad_; }
  void OprCad(const std::string& valor);
  const std::string& OprCaracter() const { return oprCaracter_; }
  void OprCaracter(const std::string& valor);
  const std::string& OprContLinea() const { return oprContLinea_; }
  void OprContLinea(const std::string& valor);

  // Registration: 515 for an index above MAX_INDICE_USUARIO_, 514 for a word
  // that is not an identifier, 513 for a known word; 518 for an invalid
  // operator text, 517 for a known operator.
  void PalReser_Add(std::int16_t indice, const std::string& palabra);
  void Operador_Add(std::int16_t indice, const std::string& operador);

  // Reads the next token: an operator's or reserved word's index, or a class
  // constant TOK_..._.
  std::int32_t Token();
  // Look-ahead: the state (and the stack) are afterwards as before.
  bool EsClaseToken(std::int16_t clase);
  // Reads the next token only when Token would return `valor`.
  bool LeerToken(std::int16_t valor);
  bool VieneToken(std::int16_t valor);

  // Token classes.
  static constexpr std::int32_t TOK_CARACTER_ = 4097;
  static constexpr std::int32_t TOK_CAD_ = 4098;
  static constexpr std::int32_t TOK_COM_ = 4099;
  static constexpr std::int32_t TOK_DESC_ = 4100;
  static constexpr std::int32_t TOK_ESP_ = 4101;
  static constexpr std::int32_t TOK_FA_ = 4102;
  static constexpr std::int32_t TOK_FL_ = 4103;
  static constexpr std::int32_t TOK_ID_ = 4104;
  static constexpr std::int32_t TOK_NUM_ = 4105;
  static constexpr std::int32_t TOK_NUM_HEX_ = 4106;
  static constexpr std::int32_t TOK_OPR_ = 4107;
  static constexpr std::int32_t TOK_PC_ = 4108;
  static constexpr std::int32_t MAX_INDICE_USUARIO_ = 4096;
  static constexpr std::int16_t MODEL_CHAR_USER_ = 0;
  static constexpr std::int16_t MODEL_CHAR_C_ = 1;

  // Saved states: at most 16, the oldest dropped; Pop on an empty stack
  // raises 519.
  void Stack_Reset();
  void Push();
  void Pop();

 private:
  friend struct CAnaLexPrueba;  // tests reach the tables and the messages

  // Error codes.
  static constexpr std::int32_t ERR_ID_EXISTE = 513;
  static constexpr std::int32_t ERR_ID_NO_VALIDO = 514;
  static constexpr std::int32_t ERR_INDICE_MAXIMO = 515;
  static constexpr std::int32_t ERR_MODELO_CHAR = 516;
  static constexpr std::int32_t ERR_OPR_EXISTE = 517;
  static constexpr std::int32_t ERR_OPR_NO_VALIDO = 518;
  static constexpr std::int32_t ERR_PILA_VACIA = 519;
  static constexpr std::size_t kMaxPila = 16;

  // Byte classes of clase_.
  static constexpr std::uint8_t kLetra = 1;      // letters of CUtil.EsAlfa_Char
  static constexpr std::uint8_t kDigito = 2;     // 0-9
  static constexpr std::uint8_t kIdCont = 4;     // letter, digit or "_"
  static constexpr std::uint8_t kHex = 8;        // 0-9 A-F a-f
  static constexpr std::uint8_t kOctal = 16;     // 0-7
  static constexpr std::uint8_t kEspacio = 32;   // space, tab, vertical tab, form feed
  static constexpr std::uint8_t kFinLinea = 64;  // CR, LF
  static constexpr std::uint8_t kMarca = 128;    // first byte of a skippable marker

  struct PalabraReservada {
    std::string palabra;
    std::int16_t indice;
  };
  struct Operador {
    std::string texto;
    std::int16_t indice;
  };
  struct Inicial {
    std::int16_t codigo;
    std::int32_t inicio;
    std::int16_t cuenta;
  };
  // One saved state, in the order Push stores it.
  struct Estado {
    std::int32_t pBuffer;
    std::string lex;
    std::string lexCad;
    std::int16_t antInd, ultInd, indCls;
    std::int32_t lin;
    std::int16_t col, ultCol;
  };

  [[noreturn]] void RaiseErr(std::int32_t codigo) const;
  std::string GetMsgErr(std::int32_t codigo) const;

  void Reiniciar();
  void AsignarMarcador(std::string& marcador, const std::string& valor);
  static bool EsTextoOperador(const std::string& texto);
  // Windows-1252 lower case of a text; whether lower case changes any byte.
  static std::string Minusculas(const std::string& texto);
  static bool TieneMayusculas(const char* p, std::size_t n);
  std::int32_t BuscarPalReser(const std::string& palabra) const;
  std::int32_t BuscarOperador(const std::string& operador) const;
  std::int32_t BuscarInicial(std::int16_t codigo) const;
  void RecalcularTablas();
  static const std::array<std::uint8_t, 256>& ClasesBase();
  void MarcarIniciosMarcadores();

  Estado Guardar() const;
  void Restaurar(Estado&& e);

  // Token's recognisers work on a cursor (position, line, column) held in
  // locals and committed only once the token is complete, so an overflow
  // leaves the analyser as it was. The Leer* recognisers that cannot span
  // lines answer the token's length from `inicio`, 0 when they do not apply.
  struct Cursor;
  struct Vistazo;
  void SaltarIgnorados(Cursor& c) const;
  void SaltarFinLinea(Cursor& c) const;
  bool LeerContLinea(Cursor& c) const;
  bool CoincideEn(std::int32_t pos, const std::string& texto) const;
  std::int32_t LeerNum(std::int32_t inicio) const;
  std::int32_t LeerNumHex(std::int32_t inicio) const;
  std::int32_t LeerCaracter(std::int32_t inicio, std::int16_t& codigo) const;
  std::int32_t LeerCadena(std::int32_t inicio, bool& doblado) const;
  void ContenidoCadena(std::int32_t inicio, std::int32_t largo, std::string& contenido) const;
  std::int32_t LeerOperador(std::int32_t inicio, std::int16_t& indice) const;
  bool LeerComentario(Cursor& c) const;
  bool LeerDigitos(std::int32_t pos, int n, int base, int limite, int& valor) const;
  std::int32_t Confirmar(const Cursor& fin, std::int32_t inicio, std::int32_t valor,
                         std::int32_t clase);

  // Auxiliary objects: letter tests and the locale's decimal separator.
  CUtil util_;
  CNumero numero_;

  std::string buffer_;
  std::int32_t pBuffer_ = 0;
  std::int32_t lin_ = 1;
  std::int16_t col_ = 1;
  std::int16_t ultCol_ = 1;
  std::string lex_;
  std::string lexCad_;
  std::int16_t lexChar_ = 0;
  std::int16_t indCls_ = TOK_FA_;
  std::int16_t ultInd_ = TOK_FA_;
  std::int16_t antInd_ = TOK_FA_;

  bool ignorarFinalesLinea_ = false;
  bool ignorarComentarios_ = true;
  bool ignorarEspacios_ = true;
  bool ignorarMayusMinus_ = true;
  bool ignorarContLinea_ = true;
  std::int16_t modelChar_ = MODEL_CHAR_USER_;
  bool sepDecLocal_ = true;

  std::string oprCom_ = "//";
  std::string oprComMLIni_ = "/*";
  std::string oprComMLFin_ = "*/";
  std::string oprCad_ = "\"";
  std::string oprCaracter_ = "'";
  std::string oprContLinea_ = "_";

  std::vector<PalabraReservada> palReser_;
  std::vector<Operador> operadores_;
  std::vector<Inicial> iniciales_;
  std::deque<Estado> pila_;

  // Byte classes (letter, digit, ...) built from CUtil at construction, and
  // for each byte the position in iniciales_ of its operator group (-1: none).
  std::array<std::uint8_t, 256> clase_{};
  std::array<std::int32_t, 256> grupo_{};
  std::string scratch_;  // lower-case form of an identifier
};

}  // namespace orvanta
