// SPDX-License-Identifier: GPL-3.0-or-later
// The description of a failed syntax check, with a word on the decimal
// separator when the fault is the separator not in force.
#include "solver/DescripcionSintaxis.h"

#include "analysis/CSintaxExp.h"
#include "numbers/CUtil.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"

namespace orvanta {

namespace {

bool EsCifra(char c) { return c >= '0' && c <= '9'; }

// A character that can continue a name or a number: letter, digit or "_".
bool EsLetraDeNombre(char c) {
  return c == '_' || CUtil().EsAlfaNum_Char(static_cast<std::int16_t>(static_cast<unsigned char>(c)));
}

// When a syntax error falls on the decimal separator that is not in force,
// right after a number («2.5», «1.5E3», «Log(2,5)») or opening one («.5»),
// the sentence that says which separator is in force; "" otherwise. Lines
// end in CR LF, CR or LF and columns count characters from 1, as the
// lexer counts them.
std::string PistaSeparador(const std::string& texto, std::int32_t lin, std::int32_t col) {
  const char enUso = DecimalSeparator();
  if (enUso != ',' && enUso != '.') return "";
  const char otro = enUso == ',' ? '.' : ',';
  std::size_t inicio = 0;
  for (std::int32_t l = 1; l < lin; ++l) {
    const std::size_t fin = texto.find_first_of("\r\n", inicio);
    if (fin == std::string::npos) return "";
    inicio = fin + (texto.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
  }
  if (col < 1) return "";
  const std::size_t p = inicio + static_cast<std::size_t>(col - 1);
  if (p >= texto.size() || texto[p] != otro) return "";
  for (std::size_t i = inicio; i < p; ++i) {
    if (texto[i] == '\r' || texto[i] == '\n') return "";
  }
  // The word before the separator: a number when it starts with a digit.
  std::size_t palabra = p;
  while (palabra > inicio && EsLetraDeNombre(texto[palabra - 1])) --palabra;
  const bool trasNumero = palabra < p && EsCifra(texto[palabra]);
  const bool abreNumero = palabra == p && p + 1 < texto.size() && EsCifra(texto[p + 1]);
  if (!trasNumero && !abreNumero) return "";
  return enUso == ',' ? T(" El separador decimal en uso es la coma («,»).")
                      : T(" El separador decimal en uso es el punto («.»).");
}

}  // namespace

std::string DescripcionSintaxis(const std::string& texto, const CSintaxExp& sintaxis) {
  std::string descripcion = T("Error en línea ") + std::to_string(sintaxis.ErrLin()) +
                            ", columna " + std::to_string(sintaxis.ErrCol()) + ": " +
                            sintaxis.ErrDesc();
  const std::string pista = PistaSeparador(texto, sintaxis.ErrLin(), sintaxis.ErrCol());
  if (!pista.empty()) descripcion += "." + pista;
  return descripcion;
}

}  // namespace orvanta
