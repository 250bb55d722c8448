// SPDX-License-Identifier: GPL-3.0-or-later
// CAnaLex: Token and its recognisers (identifiers, numbers, literals,
// operators, spaces, comments, line ends), the skipping of ignored material
// with the line/column bookkeeping, and the look-ahead operations.
//
// Folder src/lexer/: the lexer layer, above numbers/ and below symbolic/,
// conversions/ and analysis/, which all read text through it.
#include <cstring>
#include <limits>

#include "lexer/CAnaLex.h"
#include "platform/Error.h"

namespace orvanta {

// Read position, line and columns while a token is being read. They are wider
// than the fields so that an overflow can be detected before it is stored.
struct CAnaLex::Cursor {
  std::int32_t pos;
  std::int64_t lin;
  std::int64_t col;
  std::int64_t ultCol;
};

namespace {
constexpr std::int64_t kMaxCol = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kMaxLin = std::numeric_limits<std::int32_t>::max();

inline unsigned char Byte(const std::string& b, std::int32_t i) {
  return static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
}
}  // namespace

// Markers and operators are a few bytes long: a plain loop beats memcmp.
bool CAnaLex::CoincideEn(std::int32_t pos, const std::string& texto) const {
  const std::size_t m = texto.size();
  if (m > buffer_.size() - static_cast<std::size_t>(pos)) return false;
  const char* b = buffer_.data() + pos;
  const char* t = texto.data();
  for (std::size_t i = 0; i < m; ++i)
    if (b[i] != t[i]) return false;
  return true;
}

// Consumes the line end (CR LF, CR or LF) at the cursor.
void CAnaLex::SaltarFinLinea(Cursor& c) const {
  if (c.col > kMaxCol || c.lin >= kMaxLin) RaisePlatform(ERR_DESBORDAMIENTO);
  c.ultCol = c.col;
  const auto n = static_cast<std::int32_t>(buffer_.size());
  if (Byte(buffer_, c.pos) == '\r') {
    ++c.pos;
    if (c.pos < n && Byte(buffer_, c.pos) == '\n') ++c.pos;
  } else {
    ++c.pos;
  }
  c.col = 1;
  ++c.lin;
}

// A space, the continuation marker, optional spaces and a line end join two
// lines. The marker and the spaces after it do not count as columns.
bool CAnaLex::LeerContLinea(Cursor& c) const {
  if (c.pos == 0 || !(clase_[Byte(buffer_, c.pos - 1)] & kEspacio)) return false;
  if (!CoincideEn(c.pos, oprContLinea_)) return false;
  const auto n = static_cast<std::int32_t>(buffer_.size());
  std::int32_t p = c.pos + static_cast<std::int32_t>(oprContLinea_.size());
  while (p < n && (clase_[Byte(buffer_, p)] & kEspacio)) ++p;
  if (p >= n || !(clase_[Byte(buffer_, p)] & kFinLinea)) return false;
  c.pos = p;
  SaltarFinLinea(c);
  return true;
}

void CAnaLex::SaltarIgnorados(Cursor& c) const {
  const auto n = static_cast<std::int32_t>(buffer_.size());
  const char* b = buffer_.data();
  while (c.pos < n) {
    const unsigned char ch = Byte(buffer_, c.pos);
    const std::uint8_t k = clase_[ch];
    if (!(k & (kEspacio | kFinLinea | kMarca))) return;  // nothing to skip here
    if (k & kEspacio) {
      if (!ignorarEspacios_) return;
      ++c.pos;
      ++c.col;
      continue;
    }
    if (k & kFinLinea) {
      if (!ignorarFinalesLinea_) return;
      SaltarFinLinea(c);
      continue;
    }
    if (ignorarComentarios_ && ch == static_cast<unsigned char>(oprCom_[0]) &&
        CoincideEn(c.pos, oprCom_)) {
      // A single-line comment runs to the next line end or the end of the text.
      std::int32_t p = c.pos + static_cast<std::int32_t>(oprCom_.size());
      while (p < n && b[p] != '\r' && b[p] != '\n') ++p;
      c.col += p - c.pos;
      c.pos = p;
      if (p >= n || !ignorarFinalesLinea_) return;
      SaltarFinLinea(c);
      continue;
    }
    if (ignorarFinalesLinea_ && ignorarComentarios_ &&
        ch == static_cast<unsigned char>(oprComMLIni_[0]) && CoincideEn(c.pos, oprComMLIni_)) {
      // A multi-line comment ends at its closing marker or with the text.
      c.pos += static_cast<std::int32_t>(oprComMLIni_.size());
      c.col += static_cast<std::int64_t>(oprComMLIni_.size());
      const auto fin0 = static_cast<unsigned char>(oprComMLFin_[0]);
      while (c.pos < n) {
        const unsigned char x = Byte(buffer_, c.pos);
        if (clase_[x] & kFinLinea) {
          SaltarFinLinea(c);
        } else if (x == fin0 && CoincideEn(c.pos, oprComMLFin_)) {
          c.pos += static_cast<std::int32_t>(oprComMLFin_.size());
          c.col += static_cast<std::int64_t>(oprComMLFin_.size());
          break;
        } else {
          ++c.pos;
          ++c.col;
        }
      }
      continue;
    }
    if (ignorarContLinea_ && ch == static_cast<unsigned char>(oprContLinea_[0]) &&
        LeerContLinea(c))
      continue;
    return;
  }
}

// Unsigned decimal number: digits, optionally the separator and digits,
// optionally E e d F, a sign and digits. Incomplete parts are not taken.
std::int32_t CAnaLex::LeerNum(std::int32_t inicio) const {
  const auto n = static_cast<std::int32_t>(buffer_.size());
  auto digito = [&](std::int32_t i) { return i < n && (clase_[Byte(buffer_, i)] & kDigito); };
  std::int32_t p = inicio;
  while (digito(p)) ++p;
  if (p >= n || (clase_[Byte(buffer_, p)] & (kEspacio | kFinLinea))) return p - inicio;
  char sep = '.';
  if (sepDecLocal_) {
    std::string s = numero_.GetLocaleSDecimal();
    if (!s.empty()) sep = s[0];
  }
  if (buffer_[static_cast<std::size_t>(p)] == sep && digito(p + 1)) {
    p += 2;
    while (digito(p)) ++p;
  }
  if (p < n) {
    const char e = buffer_[static_cast<std::size_t>(p)];
    if (e == 'E' || e == 'e' || e == 'd' || e == 'F') {
      std::int32_t q = p + 1;
      if (q < n && (buffer_[static_cast<std::size_t>(q)] == '+' ||
                    buffer_[static_cast<std::size_t>(q)] == '-'))
        ++q;
      if (digito(q)) {
        while (digito(q)) ++q;
        p = q;
      }
    }
  }
  return p - inicio;
}

// "&", "H" or "h", one or more hexadecimal digits.
std::int32_t CAnaLex::LeerNumHex(std::int32_t inicio) const {
  const auto n = static_cast<std::int32_t>(buffer_.size());
  std::int32_t p = inicio + 1;
  if (p >= n || (buffer_[static_cast<std::size_t>(p)] != 'H' &&
                 buffer_[static_cast<std::size_t>(p)] != 'h'))
    return 0;
  ++p;
  if (p >= n || !(clase_[Byte(buffer_, p)] & kHex)) return 0;
  while (p < n && (clase_[Byte(buffer_, p)] & kHex)) ++p;
  return p - inicio;
}

// `n` digits of `base` from `pos`, whose value must not exceed `limite`.
bool CAnaLex::LeerDigitos(std::int32_t pos, int n, int base, int limite, int& valor) const {
  const auto largo = static_cast<std::int32_t>(buffer_.size());
  valor = 0;
  for (int i = 0; i < n; ++i, ++pos) {
    if (pos >= largo) return false;
    const unsigned char x = Byte(buffer_, pos);
    int d;
    if (x >= '0' && x <= '9') d = x - '0';
    else if (x >= 'A' && x <= 'F') d = x - 'A' + 10;
    else if (x >= 'a' && x <= 'f') d = x - 'a' + 10;
    else return false;
    if (d >= base) return false;
    valor = valor * base + d;
  }
  return valor <= limite;
}

std::int32_t CAnaLex::LeerCaracter(std::int32_t inicio, std::int16_t& codigo) const {
  const auto n = static_cast<std::int32_t>(buffer_.size());
  auto finLinea = [&](std::int32_t i) { return (clase_[Byte(buffer_, i)] & kFinLinea) != 0; };
  if (modelChar_ == MODEL_CHAR_C_) {
    // C model: '\'', a character or a backslash escape, '\''.
    if (Byte(buffer_, inicio) != '\'') return 0;
    std::int32_t p = inicio + 1;
    if (p >= n || finLinea(p)) return 0;
    unsigned char x = Byte(buffer_, p);
    if (x == '\\') {
      ++p;
      if (p >= n || finLinea(p)) return 0;
      const unsigned char e = Byte(buffer_, p++);
      int v = 0;
      switch (e) {
        case 'n': v = 10; break;
        case 't': v = 9; break;
        case 'v': v = 11; break;
        case 'b': v = 8; break;
        case 'r': v = 13; break;
        case 'f': v = 12; break;
        case 'a': v = 7; break;
        case '\'': v = 39; break;
        case ',': v = 44; break;
        case '\\': v = 92; break;
        case '0':
          if (!LeerDigitos(p, 3, 8, 255, v)) return 0;
          p += 3;
          break;
        case 'x':
          if (!LeerDigitos(p, 2, 16, 255, v)) return 0;
          p += 2;
          break;
        default: return 0;
      }
      codigo = static_cast<std::int16_t>(v);
    } else {
      if (x == '\'' || x == ',') return 0;
      codigo = x;
      ++p;
    }
    if (p >= n || Byte(buffer_, p) != '\'') return 0;
    return p + 1 - inicio;
  }
  // User model: delimiter, one character, delimiter.
  if (!CoincideEn(inicio, oprCaracter_)) return 0;
  const auto dl = static_cast<std::int32_t>(oprCaracter_.size());
  std::int32_t p = inicio + dl;
  if (p >= n || finLinea(p) || CoincideEn(p, oprCaracter_)) return 0;
  const unsigned char x = Byte(buffer_, p++);
  if (p >= n || finLinea(p) || !CoincideEn(p, oprCaracter_)) return 0;
  codigo = x;
  return p + dl - inicio;
}

// String literal on one line; a doubled delimiter stands for one.
std::int32_t CAnaLex::LeerCadena(std::int32_t inicio, bool& doblado) const {
  if (!CoincideEn(inicio, oprCad_)) return 0;
  const auto n = static_cast<std::int32_t>(buffer_.size());
  const auto dl = static_cast<std::int32_t>(oprCad_.size());
  const auto d0 = static_cast<unsigned char>(oprCad_[0]);
  doblado = false;
  std::int32_t p = inicio + dl;
  for (;;) {
    if (p >= n) return 0;
    const unsigned char x = Byte(buffer_, p);
    if (clase_[x] & kFinLinea) return 0;
    if (x == d0 && CoincideEn(p, oprCad_)) {
      p += dl;
      if (p < n && Byte(buffer_, p) == d0 && CoincideEn(p, oprCad_)) {
        doblado = true;
        p += dl;
        continue;
      }
      return p - inicio;
    }
    ++p;
  }
}

// Content of the literal of `largo` bytes at `inicio` that had doubled
// delimiters.
void CAnaLex::ContenidoCadena(std::int32_t inicio, std::int32_t largo,
                              std::string& contenido) const {
  const auto dl = static_cast<std::int32_t>(oprCad_.size());
  contenido.clear();
  contenido.reserve(256);
  std::int32_t p = inicio + dl;
  const std::int32_t fin = inicio + largo - dl;  // the closing delimiter
  while (p < fin) {
    if (CoincideEn(p, oprCad_)) {
      contenido += oprCad_;
      p += 2 * dl;
    } else {
      contenido += buffer_[static_cast<std::size_t>(p++)];
    }
  }
}

// Longest registered operator at `inicio`, among those of its first byte.
std::int32_t CAnaLex::LeerOperador(std::int32_t inicio, std::int16_t& indice) const {
  const std::int32_t g = grupo_[Byte(buffer_, inicio)];
  if (g < 0) return 0;
  const Inicial& grupo = iniciales_[static_cast<std::size_t>(g)];
  std::size_t mejor = 0;
  for (std::int32_t i = grupo.inicio; i < grupo.inicio + grupo.cuenta; ++i) {
    const Operador& op = operadores_[static_cast<std::size_t>(i)];
    // The first byte is the group's: a one-byte operator always stands there.
    if (op.texto.size() > mejor && (op.texto.size() == 1 || CoincideEn(inicio, op.texto))) {
      mejor = op.texto.size();
      indice = op.indice;
    }
  }
  return static_cast<std::int32_t>(mejor);
}

// A comment returned as a token; a multi-line one only while line ends are
// ignored.
bool CAnaLex::LeerComentario(Cursor& c) const {
  const auto n = static_cast<std::int32_t>(buffer_.size());
  if (CoincideEn(c.pos, oprCom_)) {
    std::int32_t p = c.pos + static_cast<std::int32_t>(oprCom_.size());
    while (p < n && !(clase_[Byte(buffer_, p)] & kFinLinea)) ++p;
    c.col += p - c.pos;
    c.pos = p;
    return true;
  }
  if (ignorarFinalesLinea_ && CoincideEn(c.pos, oprComMLIni_)) {
    c.pos += static_cast<std::int32_t>(oprComMLIni_.size());
    c.col += static_cast<std::int64_t>(oprComMLIni_.size());
    while (c.pos < n) {
      if (clase_[Byte(buffer_, c.pos)] & kFinLinea) {
        SaltarFinLinea(c);
      } else if (CoincideEn(c.pos, oprComMLFin_)) {
        c.pos += static_cast<std::int32_t>(oprComMLFin_.size());
        c.col += static_cast<std::int64_t>(oprComMLFin_.size());
        break;
      } else {
        ++c.pos;
        ++c.col;
      }
    }
    return true;
  }
  return false;
}

// Stores the token that runs from `inicio` to the cursor `fin`. Nothing is
// stored when the column overflows.
std::int32_t CAnaLex::Confirmar(const Cursor& fin, std::int32_t inicio, std::int32_t valor,
                                std::int32_t clase) {
  if (fin.col > kMaxCol) RaisePlatform(ERR_DESBORDAMIENTO);
  pBuffer_ = fin.pos;
  lin_ = static_cast<std::int32_t>(fin.lin);
  col_ = static_cast<std::int16_t>(fin.col);
  ultCol_ = static_cast<std::int16_t>(fin.ultCol);
  lex_.assign(buffer_.data() + inicio, static_cast<std::size_t>(fin.pos - inicio));
  antInd_ = ultInd_;
  ultInd_ = static_cast<std::int16_t>(valor);
  indCls_ = static_cast<std::int16_t>(clase);
  return valor;
}

std::int32_t CAnaLex::Token() {
  Cursor c{pBuffer_, lin_, col_, ultCol_};
  const auto n = static_cast<std::int32_t>(buffer_.size());
  if (c.pos < n && (clase_[Byte(buffer_, c.pos)] & (kEspacio | kFinLinea | kMarca)))
    SaltarIgnorados(c);
  const std::int32_t inicio = c.pos;
  if (inicio >= n) return Confirmar(c, inicio, TOK_FA_, TOK_FA_);

  auto avanzar = [&c](std::int32_t largo) {
    c.pos += largo;
    c.col += largo;
  };
  const unsigned char ch = Byte(buffer_, inicio);
  const std::uint8_t k = clase_[ch];

  if (k & kLetra) {
    std::int32_t p = inicio + 1;
    while (p < n && (clase_[Byte(buffer_, p)] & kIdCont)) ++p;
    avanzar(p - inicio);
    if (!palReser_.empty()) {
      scratch_.assign(buffer_, static_cast<std::size_t>(inicio), static_cast<std::size_t>(p - inicio));
      if (ignorarMayusMinus_ && TieneMayusculas(scratch_.data(), scratch_.size()))
        scratch_ = Minusculas(scratch_);
      const std::int32_t i = BuscarPalReser(scratch_);
      if (i >= 0) return Confirmar(c, inicio, palReser_[static_cast<std::size_t>(i)].indice, TOK_PC_);
    }
    return Confirmar(c, inicio, TOK_ID_, TOK_ID_);
  }
  if (k & kDigito) {
    avanzar(LeerNum(inicio));
    return Confirmar(c, inicio, TOK_NUM_, TOK_NUM_);
  }
  std::int32_t largo;
  if (ch == '&' && (largo = LeerNumHex(inicio)) > 0) {
    avanzar(largo);
    return Confirmar(c, inicio, TOK_NUM_HEX_, TOK_NUM_HEX_);
  }
  const unsigned char abreCaracter =
      modelChar_ == MODEL_CHAR_C_ ? '\'' : static_cast<unsigned char>(oprCaracter_[0]);
  std::int16_t codigo = 0;
  if (ch == abreCaracter && (largo = LeerCaracter(inicio, codigo)) > 0) {
    avanzar(largo);
    Confirmar(c, inicio, TOK_CARACTER_, TOK_CARACTER_);
    lexChar_ = codigo;
    return TOK_CARACTER_;
  }
  bool doblado = false;
  if (ch == static_cast<unsigned char>(oprCad_[0]) && (largo = LeerCadena(inicio, doblado)) > 0) {
    avanzar(largo);
    Confirmar(c, inicio, TOK_CAD_, TOK_CAD_);
    const auto dl = static_cast<std::int32_t>(oprCad_.size());
    if (doblado)
      ContenidoCadena(inicio, largo, lexCad_);
    else
      lexCad_.assign(buffer_, static_cast<std::size_t>(inicio + dl),
                     static_cast<std::size_t>(largo - 2 * dl));
    return TOK_CAD_;
  }
  std::int16_t indice = 0;
  if ((largo = LeerOperador(inicio, indice)) > 0) {
    avanzar(largo);
    return Confirmar(c, inicio, indice, TOK_OPR_);
  }
  if (!ignorarEspacios_ && (k & kEspacio)) {
    std::int32_t p = inicio + 1;
    while (p < n && (clase_[Byte(buffer_, p)] & kEspacio)) ++p;
    avanzar(p - inicio);
    return Confirmar(c, inicio, TOK_ESP_, TOK_ESP_);
  }
  if (!ignorarComentarios_ && (ch == static_cast<unsigned char>(oprCom_[0]) ||
                               ch == static_cast<unsigned char>(oprComMLIni_[0]))) {
    Cursor d = c;
    if (LeerComentario(d)) return Confirmar(d, inicio, TOK_COM_, TOK_COM_);
  }
  if (!ignorarFinalesLinea_ && (k & kFinLinea)) {
    SaltarFinLinea(c);
    return Confirmar(c, inicio, TOK_FL_, TOK_FL_);
  }
  avanzar(1);
  Confirmar(c, inicio, TOK_DESC_, TOK_DESC_);
  lexChar_ = ch;
  return TOK_DESC_;
}

// ---- look-ahead --------------------------------------------------------------
// The state before the call is kept locally instead of on the 16-entry stack,
// so a full stack is not disturbed and LexChar comes back too.

struct CAnaLex::Vistazo {
  CAnaLex& a;
  std::int32_t pBuffer, lin;
  std::int16_t col, ultCol, lexChar, indCls, ultInd, antInd;
  std::string lex, lexCad;
  bool restaurar = true;

  explicit Vistazo(CAnaLex& analizador)
      : a(analizador), pBuffer(a.pBuffer_), lin(a.lin_), col(a.col_), ultCol(a.ultCol_),
        lexChar(a.lexChar_), indCls(a.indCls_), ultInd(a.ultInd_), antInd(a.antInd_),
        lex(a.lex_), lexCad(a.lexCad_) {}
  // The token just read stays read.
  void Conservar() { restaurar = false; }
  ~Vistazo() {
    if (!restaurar) return;
    a.pBuffer_ = pBuffer;
    a.lin_ = lin;
    a.col_ = col;
    a.ultCol_ = ultCol;
    a.lexChar_ = lexChar;
    a.indCls_ = indCls;
    a.ultInd_ = ultInd;
    a.antInd_ = antInd;
    a.lex_ = lex;
    a.lexCad_ = lexCad;
  }
};

bool CAnaLex::EsClaseToken(std::int16_t clase) {
  Vistazo v(*this);
  Token();
  return indCls_ == clase;
}

bool CAnaLex::VieneToken(std::int16_t valor) {
  Vistazo v(*this);
  return Token() == valor;
}

bool CAnaLex::LeerToken(std::int16_t valor) {
  Vistazo v(*this);
  if (Token() != valor) return false;
  v.Conservar();
  return true;
}

}  // namespace orvanta
