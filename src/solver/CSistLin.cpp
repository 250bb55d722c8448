// CSistLin: construction, the order of the stages of a solve, the results,
// the two settings and the error table.
#include "solver/CSistLin.h"

#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"
#include "solver/ResultadoExacto.h"

namespace orvanta {

namespace {
constexpr const char* FUENTE = "CSistLin";
constexpr std::int32_t ERR_FORMATO = 513;
constexpr std::int32_t ERR_SIN_ECUACIONES = 514;
constexpr std::int32_t ERR_NO_IMPLEMENTADA = 515;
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
    RaiseMsg(T("Error en línea ") + std::to_string(errLin_) + ", columna " +
             std::to_string(errCol_) + ": " + sintaxis.ErrDesc());
  }
  const std::string sistema = sintaxis.Sist();
  // Exact systems take the exact road; every other one the calculator's.
  if (rutaExacta_ && ResolverExacto(sistema)) return;
  exacto_ = false;
  exactos_.reset();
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
  if (cvNumAFracc_ && exacto_) return exactos_->Fraccion(static_cast<std::size_t>(columna));
  return cvNumAFracc_ ? comp_->conversor.CExprToFrac(texto) : texto;
}

std::int16_t CSistLin::NSols() const { return comp_->incognitas.Count(); }

std::string CSistLin::IdIncog(std::int16_t i) const { return comp_->incognitas.ListSort(i); }

void CSistLin::CifrasRedondeo(std::int16_t valor) {
  if (valor < 0 || valor > 22) {
    MostrarAviso(T("Las cifras de redondeo interno debe ser un valor entre 0 y 22"),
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
