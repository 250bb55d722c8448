// SPDX-License-Identifier: GPL-3.0-or-later
// CSintaxExp: the declaration of parameters, a line «Parámetros: m, k»
// before the first equation. Its names are checked (one or two, neither a
// function nor a constant, each occurring in an equation) and the line is
// blanked before the equations are read, so that lines and columns stay.
#include "analysis/CSintaxExp.h"

#include "platform/Checked.h"
#include "platform/Error.h"
#include "symbolic/CFunConst.h"

namespace orvanta {

namespace {

// Reads the parameter declaration that may stand before the equations and later checks that each
// declared name was used. LeerDeclaracion skips blank and comment lines, lets TrasEncabezado
// recognise the heading and fills parametros_ and posicionesParametros_ in step, one position per
// name. ComprobarParametrosUsados compares those names with nombresVistos_, so it must run after
// the equations have been read. Failures of either step leave through RaiseEn, which stores place
// and message before it throws.
constexpr const char* kFuente = "CSintaxExp";

bool EsLetra(unsigned char c) {
  // Letters above 0x7F are the Windows-1252 accented vowels and Ñ, one byte each. The argument is
  // unsigned because a negative char would never match them.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC1 || c == 0xC9 || c == 0xCD ||
         c == 0xD3 || c == 0xDA || c == 0xD1 || c == 0xE1 || c == 0xE9 || c == 0xED || c == 0xF3 || c == 0xFA ||
         c == 0xF1;
}
bool EsDeNombre(unsigned char c) { return EsLetra(c) || (c >= '0' && c <= '9') || c == '_'; }
bool EsEspacio(char c) { return c == ' ' || c == '\t'; }

// The word upper case and without accents.
std::string Llana(std::string_view w) {
  std::string r;
  for (const char ch : w) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    if (c == 0xE1 || c == 0xC1) c = 'A';
    if (c == 0xE9 || c == 0xC9) c = 'E';
    if (c == 0xED || c == 0xCD) c = 'I';
    if (c == 0xF3 || c == 0xD3) c = 'O';
    if (c == 0xFA || c == 0xDA) c = 'U';
    r += static_cast<char>(c);
  }
  return r;
}

// Position just after the word and the ":" of a declaration, or npos.
std::size_t TrasEncabezado(std::string_view linea) {
  std::size_t i = 0;
  while (i < linea.size() && EsEspacio(linea[i])) ++i;
  const std::size_t inicio = i;
  while (i < linea.size() && EsDeNombre(static_cast<unsigned char>(linea[i]))) ++i;
  const std::string palabra = Llana(linea.substr(inicio, i - inicio));
  // The whole word is compared, so "Parametros2:" is no heading: the digit belongs to the word.
  if (palabra != "PARAMETROS" && palabra != "PARAMETRO") return std::string_view::npos;
  while (i < linea.size() && EsEspacio(linea[i])) ++i;
  if (i >= linea.size() || linea[i] != ':') return std::string_view::npos;
  // This equals linea.size() when nothing follows the colon; the caller has to test the bound
  // before reading.
  return i + 1;
}

}  // namespace

bool CSintaxExp::EsDeclaracion(std::string_view linea) { return TrasEncabezado(linea) != std::string_view::npos; }

std::string CSintaxExp::MayusculasNombre(std::string m) {
  for (char& ch : m) {
    const auto c = static_cast<unsigned char>(ch);
    // Lower-case letters lie 32 above their capitals in Windows-1252, except that 0xF7 is the
    // division sign. Accents are kept, unlike in Llana, so "á" and "a" stay different names.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = static_cast<char>(c - 32);
  }
  return m;
}

void CSintaxExp::RaiseEn(std::int32_t codigo, std::int32_t linea, std::size_t columna, std::size_t largo,
                         const std::string& nombre) {
  errLin_ = linea;
  // columna counts from 0 and errCol_ from 1.
  errCol_ = checked::to16(static_cast<long long>(columna) + 1);
  errLen_ = checked::to16(static_cast<long long>(largo));
  errDesc_ = GetMsgErr(codigo);
  if (!nombre.empty()) errDesc_ += ": " + nombre;
  throw Error(ERROR_BASE + codigo, kFuente, errDesc_);
}

// Names are appended, so both parameter lists must be empty on entry. sinLinea is written only
// when a declaration is found; otherwise it keeps what the caller put there.
void CSintaxExp::LeerDeclaracion(const std::string& texto, std::string& sinLinea) {
  std::size_t inicio = 0;
  for (std::int32_t linea = 1; inicio <= texto.size(); ++linea) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::size_t finLinea = fin;
    // The CR of a CR LF pair is left out of the line, so it is neither parsed nor blanked.
    if (finLinea > inicio && texto[finLinea - 1] == '\r') --finLinea;
    const std::string_view l = std::string_view(texto).substr(inicio, finLinea - inicio);
    std::size_t i = 0;
    while (i < l.size() && EsEspacio(l[i])) ++i;
    if (i == l.size() || l.substr(i, 2) == "//") {  // blank lines and comments come before
      inicio = fin + 1;
      continue;
    }
    std::size_t p = TrasEncabezado(l);
    if (p == std::string_view::npos) return;  // the first equation: no declaration
    for (;;) {
      while (p < l.size() && EsEspacio(l[p])) ++p;
      const std::size_t a = p;
      if (p < l.size() && EsLetra(static_cast<unsigned char>(l[p])))
        while (p < l.size() && EsDeNombre(static_cast<unsigned char>(l[p]))) ++p;
      // Nothing was consumed: a digit, a sign or the end of the line stands where a name must
      // begin. The length is 0 at the end, as in "m,".
      if (p == a) RaiseEn(ERR_SE_ESPERABA_PARAMETRO, linea, a, p < l.size() ? 1 : 0, "");
      const std::string nombre(l.substr(a, p - a));
      // Tested before adding, so in "m, k, n" the error marks n.
      if (parametros_.size() == MAX_PARAMETROS) RaiseEn(ERR_DEMASIADOS_PARAMETROS, linea, a, p - a, "");
      if (funConst_->PosConst(nombre) >= 0 || funConst_->PosFunc(nombre) >= 0)
        RaiseEn(ERR_PARAMETRO_RESERVADO, linea, a, p - a, nombre);
      for (const std::string& otro : parametros_)
        if (MayusculasNombre(otro) == MayusculasNombre(nombre)) RaiseEn(ERR_PARAMETRO_REPETIDO, linea, a, p - a, nombre);
      parametros_.push_back(nombre);
      posicionesParametros_.push_back({linea, a});
      while (p < l.size() && EsEspacio(l[p])) ++p;
      if (p < l.size() && l[p] == ',') {
        ++p;
        continue;
      }
      if (p == l.size() || l.substr(p, 2) == "//") break;
      // Reached for names without a comma: "m k" is reported at k.
      RaiseEn(ERR_SE_ESPERABA_PARAMETRO, linea, p, 1, "");
    }
    sinLinea = texto;
    // Overwriting with the same number of blanks keeps every later offset, line and column
    // unchanged.
    for (std::size_t k = inicio; k < finLinea; ++k) sinLinea[k] = ' ';
    return;
  }
}

void CSintaxExp::ComprobarParametrosUsados() {
  for (std::size_t k = 0; k < parametros_.size(); ++k) {
    const std::string clave = MayusculasNombre(parametros_[k]);
    bool visto = false;
    for (const std::string& n : nombresVistos_) visto = visto || n == clave;
    if (!visto)
      RaiseEn(ERR_PARAMETRO_AUSENTE, posicionesParametros_[k].linea, posicionesParametros_[k].columna,
              parametros_[k].size(), parametros_[k]);
  }
}

}  // namespace orvanta
