// CSistLin: construction, the order of the stages of a solve, the results,
// the two settings and the error table.
#include "solver/CSistLin.h"

#include "solver/DescripcionSintaxis.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"
#include "solver/ErrorSintaxis.h"
#include "solver/LimitesSistema.h"
#include "solver/ResultadoExacto.h"

namespace orvanta {

namespace {
constexpr const char* FUENTE = "CSistLin";
constexpr std::int32_t ERR_FORMATO = 513;
constexpr std::int32_t ERR_SIN_ECUACIONES = 514;
constexpr std::int32_t ERR_NO_IMPLEMENTADA = 515;

std::string MensajeDemasiadoGrande() { return T("El sistema es demasiado grande para resolverlo"); }

// Megabytes (2^20 bytes), rounded up.
std::int64_t Megas(std::int64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; }
}  // namespace

void CSistLin::ComprobarTamano(std::int64_t ecuaciones, std::int64_t incognitas) {
  if (ecuaciones <= 0 || incognitas <= 0) return;
  constexpr std::int64_t maxCoeficientes = MEMORIA_MAXIMA / BYTES_POR_COEFICIENTE;
  if (ecuaciones <= maxCoeficientes / incognitas) return;
  // Both counts are 16-bit in practice, so the product cannot overflow.
  const std::int64_t bytes = ecuaciones * incognitas * BYTES_POR_COEFICIENTE;
  throw Error(ERROR_BASE + ERR_DEMASIADO_GRANDE, FUENTE,
              MensajeDemasiadoGrande() + ": " + std::to_string(ecuaciones) + T(" ecuaciones con ") +
                  std::to_string(incognitas) + T(" incógnitas necesitarían ") +
                  std::to_string(Megas(bytes)) + T(" MB de memoria y el límite es de ") +
                  std::to_string(Megas(MEMORIA_MAXIMA)) + " MB");
}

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
  // The document's limits are named before any 16-bit counter can overflow.
  ComprobarLineas(texto);
  if (!sintaxis.SintaxSist(texto)) {
    errLin_ = sintaxis.ErrLin();
    errCol_ = sintaxis.ErrCol();
    errLen_ = sintaxis.ErrLen();
    throw ErrorSintaxis(ERROR_BASE + ERR_FORMATO, FUENTE, DescripcionSintaxis(texto, sintaxis), errLin_,
                        errCol_, errLen_);
  }
  ComprobarSistema(sintaxis);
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
    MostrarAviso(T("Las cifras de redondeo interno deben estar entre 0 y 22"),
                 IconoAviso::Exclamacion, APP_TITLE);
    return;
  }
  cifrasRedondeo_ = valor;
}

void CSistLin::ModoReferencia(bool valor) {
  modoReferencia_ = valor;
  comp_->calculadora.SumasIncrementales(!valor);
}

std::string CSistLin::NombreColumna(std::int16_t columna) const {
  return comp_->incognitas.ListUnSort(columna);
}

bool CSistLin::Simplificar(std::string& texto) { return comp_->calculadora.Calc(texto); }

void CSistLin::RaiseMsg(const std::string& descripcion) const {
  throw Error(ERROR_BASE + ERR_FORMATO, FUENTE, descripcion);
}

void CSistLin::RaiseEcuacion(std::size_t i, const std::string& descripcion) const {
  const auto numero = static_cast<std::int32_t>(i + 1);
  throw ErrorEcuacion(ERROR_BASE + ERR_FORMATO, FUENTE, descripcion, numero,
                      comp_->sintaxis.LineaEcuacion(i + 1));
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
    case ERR_DEMASIADO_GRANDE:
      return MensajeDemasiadoGrande();
    default:
      RaiseErr(ERR_NO_IMPLEMENTADA);
  }
}

}  // namespace orvanta
