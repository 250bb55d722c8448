// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin: reading of every simplified equation into its coefficient row
// and independent term, numbering the unknowns by first appearance.
#include <cctype>

#include "platform/Cancel.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"

namespace orvanta {

namespace {
constexpr std::int32_t OPR_MAS = 0;
constexpr std::int32_t OPR_MENOS = 1;
constexpr std::int32_t OPR_POR = 2;
// Longest term a message quotes whole.
constexpr std::size_t TERMINO_CITADO = 40;

// Whether the sign at `p` belongs to a number's exponent («1E-05»): an E
// after digits that do not end an identifier.
bool SignoDeExponente(const std::string& t, std::size_t p) {
  if (p < 2 || (t[p - 1] != 'E' && t[p - 1] != 'e')) return false;
  std::size_t q = p - 1;
  while (q > 0 && (std::isdigit(static_cast<unsigned char>(t[q - 1])) || t[q - 1] == '.' || t[q - 1] == ',')) --q;
  if (q == p - 1) return false;
  return q == 0 || !(std::isalpha(static_cast<unsigned char>(t[q - 1])) || t[q - 1] == '_' ||
                     static_cast<unsigned char>(t[q - 1]) >= 0xC0);
}

// The term of `texto` that starts at `inicio`: up to the next + or - that
// separates terms (outside parentheses, not a sign after an operator or in
// an exponent).
std::string TerminoDesde(const std::string& texto, std::size_t inicio) {
  if (inicio >= texto.size()) return {};
  int nivel = 0;
  std::size_t fin = inicio + 1;
  if (texto[inicio] == '(') nivel = 1;
  for (; fin < texto.size(); ++fin) {
    const char c = texto[fin];
    if (c == '(') ++nivel;
    if (c == ')') --nivel;
    if (nivel == 0 && (c == '+' || c == '-') && std::string("^*/(").find(texto[fin - 1]) == std::string::npos &&
        !SignoDeExponente(texto, fin)) {
      break;
    }
  }
  std::string termino = texto.substr(inicio, fin - inicio);
  if (termino.size() > TERMINO_CITADO) termino = termino.substr(0, TERMINO_CITADO) + T("…");
  return termino;
}
}  // namespace

void CSistLin::SiguienteToken() { tokenActual_ = comp_->lexico.Token(); }

std::size_t CSistLin::InicioToken() const {
  const auto fin = static_cast<std::size_t>(comp_->lexico.pBuffer());
  const std::size_t largo = comp_->lexico.Lex().size();
  return fin >= largo ? fin - largo : 0;
}

void CSistLin::RaiseNoLineal(std::int16_t i) const {
  const std::string& texto = ecuaciones_[static_cast<std::size_t>(i)].texto;
  std::string d = T("La ecuación n.º ") + std::to_string(i + 1) + T(" no tiene el formato de una ecuación lineal");
  const std::string termino = TerminoDesde(texto, inicioTermino_);
  if (termino.empty()) {
    d += T(": le falta un término.");
  } else {
    d += T(": el término «") + termino + T("» no es un número ni un número por una incógnita.");
  }
  RaiseEcuacion(static_cast<std::size_t>(i), d);
}

// Works in two passes, because the row length is known only once the last equation has been read.
// The first pass gathers (row, column, value) entries while LeerEcuacion and AsignarCoeficiente
// discover the unknowns; the second sizes each row to numIncog_ zeros and drops the entries in.
void CSistLin::LeerEcuaciones() {
  comp_->incognitas.EraseNom();
  comp_->columnas.clear();
  numIncog_ = 0;
  for (Ecuacion& e : ecuaciones_) e.coef.clear();
  comp_->entradas.clear();
  for (int i = 0; i <= ultEcuacion_; ++i) {
    CheckCancel();
    comp_->lexico.Buffer(ecuaciones_[static_cast<std::size_t>(i)].texto);
    SiguienteToken();
    LeerEcuacion(static_cast<std::int16_t>(i));
  }
  // Without unknowns a contradiction is an incompatible system; only a
  // system of identities has nothing to solve.
  if (comp_->incognitas.Count() == 0 && !HayContradiccion()) RaiseErr(514);
  // Runs before the rows are allocated, since they take equations times unknowns cells.
  ComprobarTamano(static_cast<std::int64_t>(ultEcuacion_) + 1, numIncog_);
  for (Ecuacion& e : ecuaciones_) e.coef.assign(static_cast<std::size_t>(numIncog_), 0.0);
  // Assigns instead of adding, so it counts on simplification having left each unknown once per
  // equation.
  for (const Componentes::Entrada& d : comp_->entradas)
    ecuaciones_[static_cast<std::size_t>(d.fila)].coef[static_cast<std::size_t>(d.columna)] = d.valor;
  comp_->entradas.clear();
}

void CSistLin::LeerEcuacion(std::int16_t i) {
  bool negativo = false;
  if (tokenActual_ == OPR_MENOS) {
    negativo = true;
    SiguienteToken();
  }
  while (true) {
    inicioTermino_ = InicioToken();
    if (tokenActual_ == CAnaLex::TOK_NUM_) {
      const double n = value(comp_->lexico.Lex());
      SiguienteToken();
      if (tokenActual_ == OPR_POR) {
        SiguienteToken();
        AsignarCoeficiente(i, negativo ? -n : n);
      } else {
        ecuaciones_[static_cast<std::size_t>(i)].termino = negativo ? n : -n;
      }
    } else {
      AsignarCoeficiente(i, negativo ? -1.0 : 1.0);
    }
    if (tokenActual_ == OPR_MAS || tokenActual_ == OPR_MENOS) {
      negativo = tokenActual_ == OPR_MENOS;
      SiguienteToken();
      continue;
    }
    if (tokenActual_ == CAnaLex::TOK_FA_) return;
    RaiseNoLineal(i);
  }
}

void CSistLin::AsignarCoeficiente(std::int16_t i, double valor) {
  if (tokenActual_ != CAnaLex::TOK_ID_) {
    RaiseNoLineal(i);
  }
  CAlmaNomb& incognitas = comp_->incognitas;
  const std::string& nombre = comp_->lexico.Lex();
  std::int16_t columna;
  const auto conocida = comp_->columnas.find(nombre);
  if (conocida != comp_->columnas.end()) {
    columna = conocida->second;
  } else {
    columna = incognitas.OrdNom(nombre);
    if (columna == -1) {
      incognitas.AddNom(nombre, 0);
      columna = static_cast<std::int16_t>(incognitas.Count() - 1);
      numIncog_ = incognitas.Count();
    }
    comp_->columnas.emplace(nombre, columna);
  }
  comp_->entradas.push_back({i, columna, valor});
  SiguienteToken();
}

}  // namespace orvanta
