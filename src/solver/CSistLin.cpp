// CSistLin: construction, the order of the stages of a solve, the results,
// the two settings and the error table.
#include "solver/CSistLin.h"

#include "numbers/CUtil.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"

namespace orvanta {

namespace {
constexpr const char* FUENTE = "CSistLin";
constexpr std::int32_t ERR_FORMATO = 513;
constexpr std::int32_t ERR_SIN_ECUACIONES = 514;
constexpr std::int32_t ERR_NO_IMPLEMENTADA = 515;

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

CSistLin::CSistLin() : comp_(std::make_unique<Componentes>()) {
  // The reading of linear forms relies on these operator indices.
  comp_->lexico.Operador_Add(0, "+");
  comp_->lexico.Operador_Add(1, "-");
  comp_->lexico.Operador_Add(2, "*");
  comp_->lexico.Operador_Add(2, "\xB7");
  comp_->calculadora.CalcExpNum(true);
  comp_->lexico.SepDecLocal(true);
}

CSistLin::~CSistLin() = default;

void CSistLin::ResolverSistema(const std::string& texto) {
  CSintaxExp& sintaxis = comp_->sintaxis;
  if (!sintaxis.SintaxSist(texto)) {
    errLin_ = sintaxis.ErrLin();
    errCol_ = sintaxis.ErrCol();
    errLen_ = sintaxis.ErrLen();
    std::string descripcion = T("Error en línea ") + std::to_string(errLin_) + ", columna " +
                              std::to_string(errCol_) + ": " + sintaxis.ErrDesc();
    const std::string pista = PistaSeparador(texto, errLin_, errCol_);
    if (!pista.empty()) descripcion += "." + pista;
    RaiseMsg(descripcion);
  }
  const std::string sistema = sintaxis.Sist();
  DividirSistema(sistema);
  TrasponerMiembros();
  SimplificarEcuaciones();
  LeerEcuaciones();
  Triangular();
  Clasificar();
}

std::string CSistLin::Sol(std::int16_t i) const {
  const std::string nombre = comp_->incognitas.ListSort(i);
  const std::int16_t columna = comp_->incognitas.OrdNom(nombre);
  if (columna < 0 || static_cast<std::size_t>(columna) >= soluciones_.size()) {
    RaisePlatform(ERR_SUBINDICE);
  }
  const std::string& texto = soluciones_[static_cast<std::size_t>(columna)];
  return cvNumAFracc_ ? comp_->conversor.CExprToFrac(texto) : texto;
}

std::int16_t CSistLin::NSols() const { return comp_->incognitas.Count(); }

std::string CSistLin::IdIncog(std::int16_t i) const { return comp_->incognitas.ListSort(i); }

void CSistLin::CifrasRedondeo(std::int16_t valor) {
  if (valor < 0 || valor > 22) {
    MostrarAviso(T("Las cifras de redondeo interno deben estar entre 0 y 22"),
                 IconoAviso::Exclamacion, APP_TITLE);
    return;
  }
  cifrasRedondeo_ = valor;
}

std::string CSistLin::NombreColumna(std::int16_t columna) const {
  return comp_->incognitas.ListUnSort(columna);
}

bool CSistLin::Simplificar(std::string& texto) { return comp_->calculadora.Calc(texto); }

void CSistLin::RaiseMsg(const std::string& descripcion) const {
  throw Error(ERROR_BASE + ERR_FORMATO, FUENTE, descripcion);
}

void CSistLin::RaiseErr(std::int32_t codigo) const {
  const std::string mensaje = GetMsgErr(codigo);
  throw Error(ERROR_BASE + codigo, FUENTE, mensaje);
}

std::string CSistLin::GetMsgErr(std::int32_t codigo) const {
  switch (codigo) {
    case ERR_SIN_ECUACIONES:
      return T("Su sistema no posee ecuaciones o bien degeneró a uno sin ecuaciones");
    case ERR_NO_IMPLEMENTADA:
      return T("Opción no implementada");
    default:
      RaiseErr(ERR_NO_IMPLEMENTADA);
  }
}

}  // namespace orvanta
