// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin: construction, the order of the stages of a solve, the results,
// the two settings and the error table.
#include "solver/CSistLin.h"

#include "exact/MemoriaGmp.h"

#include "solver/DescripcionSintaxis.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"
#include "solver/ErrorSintaxis.h"
#include "solver/LimitesSistema.h"
#include "solver/OrdenDelBloque.h"
#include "solver/TextoSolucion.h"
#include "platform/NumberText.h"

namespace orvanta {

namespace {
// Drives a solve from text to results. Calcular checks the text and then picks a road: the
// parametric one when there are parameters, the exact one when it is enabled and accepts the
// system, and otherwise elimination in doubles. The chosen road fills a Resultado, which
// ResolverSistema stores only after success and Sol later turns into text. The stages share the
// syntax checker, name store and calculator held in comp_, as well as the settings fields, so two
// solves on one object must not overlap.
constexpr const char* FUENTE = "CSistLin";
constexpr std::int32_t ERR_FORMATO = 513;
constexpr std::int32_t ERR_SIN_ECUACIONES = 514;
constexpr std::int32_t ERR_NO_IMPLEMENTADA = 515;

std::string MensajeDemasiadoGrande() { return T("El sistema es demasiado grande para resolverlo"); }

// Whether two names are one for the calculator (upper case alike).
bool MismoNombre(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto u = static_cast<unsigned char>(a[i]), v = static_cast<unsigned char>(b[i]);
    // Windows-1252 keeps most accented capitals 32 below their small letters. 0xF7 is the division
    // sign and would fold onto the multiplication sign at 0xD7, and 0xFF has its capital elsewhere
    // (0x9F), so both are left out.
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) u = static_cast<unsigned char>(u - 32);
    if ((v >= 'a' && v <= 'z') || (v >= 0xE0 && v <= 0xFE && v != 0xF7)) v = static_cast<unsigned char>(v - 32);
    if (u != v) return false;
  }
  return true;
}

// Megabytes (2^20 bytes), rounded up.
std::int64_t Megas(std::int64_t bytes) { return (bytes + (1 << 20) - 1) >> 20; }
}  // namespace

void CSistLin::ComprobarTamano(std::int64_t ecuaciones, std::int64_t incognitas) {
  if (ecuaciones <= 0 || incognitas <= 0) return;
  constexpr std::int64_t maxCoeficientes = MEMORIA_MAXIMA / BYTES_POR_COEFICIENTE;
  // Dividing instead of multiplying keeps the test itself free of overflow, and with whole numbers
  // it is equivalent to comparing the product. With 24-byte coefficients the maximum is 11184810;
  // for 4000 equations and 3000 unknowns the quotient is 3728, so the system is refused, and the
  // message gives 275 MB against 256.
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
  // Shares index 2 with the asterisk, so both multiplication signs read as the same operator.
  comp_->lexico.Operador_Add(2, "\xB7");
  comp_->calculadora.CalcExpNum(true);
  comp_->lexico.SepDecLocal(true);
  // The exact road reads the equations from the syntax check's tokens.
  comp_->sintaxis.GrabarPiezas(true);
}

// Defined here because the header only declares Componentes, and unique_ptr needs the complete
// type to destroy it.
CSistLin::~CSistLin() = default;

void CSistLin::ResolverSistema(const std::string& texto) {
  Opciones o;
  o.cifrasRedondeo = cifrasRedondeo_;
  o.fracciones = cvNumAFracc_;
  o.rutaExacta = rutaExacta_;
  o.modoReferencia = modoReferencia_;
  // Calcular may throw, so its answer goes to a local first and resultado_ keeps the previous
  // solve until this one has succeeded.
  Resultado r = Calcular(texto, o);
  resultado_ = std::move(r);
  resuelto_ = true;
  // Taken from the result because the check of denominators can change the kind after Clasificar
  // has set tipoSistema_.
  tipoSistema_ = resultado_.tipo;
  rango_ = static_cast<std::int16_t>(resultado_.rangoCoeficientes);
}

// The equations' texts, one per row, for the views that name them.
static std::vector<std::string> TextosDeEcuaciones(const std::string& sistema) {
  std::vector<std::string> textos;
  for (std::size_t inicio = 0;;) {
    const std::size_t fin = sistema.find("\r\n", inicio);
    textos.push_back(sistema.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
    if (fin == std::string::npos) break;
    inicio = fin + 2;
  }
  return textos;
}

Resultado CSistLin::Calcular(std::string_view texto, const Opciones& o) {
  // Raises an error, unlike the CifrasRedondeo setter, which shows a warning and keeps the old
  // value.
  if (o.cifrasRedondeo < 0 || o.cifrasRedondeo > 22) RaisePlatform(ERR_ARGUMENTO);
  // Every number of this solve is read and written with its separator, on
  // this thread alone.
  const ThreadSeparatorScope separador(o.separador);
  // An allocation that GMP or FLINT cannot make is «Memoria insuficiente»,
  // not an abort of the process.
  InstalarMemoriaGmp();
  // The stages read these settings from the members, not from the options, so the caller's values
  // are put in place for the duration of the solve and the old ones kept for Restaurar.
  const std::int16_t cifras = cifrasRedondeo_;
  const bool referencia = modoReferencia_;
  cifrasRedondeo_ = o.cifrasRedondeo;
  ModoReferencia(o.modoReferencia);
  struct Restaurar {
    CSistLin& s;
    std::int16_t cifras;
    bool referencia;
    // Runs on every exit, including a throw from any later stage. The mode goes back through its
    // setter so that the calculator is restored too.
    ~Restaurar() {
      s.cifrasRedondeo_ = cifras;
      s.ModoReferencia(referencia);
    }
  } restaurar{*this, cifras, referencia};

  CSintaxExp& sintaxis = comp_->sintaxis;
  const std::string textoCompleto(texto);
  // The document's limits are named before any 16-bit counter can overflow.
  ComprobarLineas(textoCompleto);
  if (!sintaxis.SintaxSist(textoCompleto)) {
    // The position is stored before throwing, so ErrLin, ErrCol and ErrLen can be read once the
    // exception is caught.
    errLin_ = sintaxis.ErrLin();
    errCol_ = sintaxis.ErrCol();
    errLen_ = sintaxis.ErrLen();
    throw ErrorSintaxis(ERROR_BASE + ERR_FORMATO, FUENTE, DescripcionSintaxis(textoCompleto, sintaxis), errLin_,
                        errCol_, errLen_);
  }
  ComprobarSistema(sintaxis);
  // The checked text stays in the syntax check until the next solve.
  const std::string& sistema = sintaxis.Sist();
  Resultado r;
  r.separador = DecimalSeparator();
  r.fracciones = o.fracciones;
  r.cifrasRedondeo = o.cifrasRedondeo;
  r.interpretacionGeometrica = o.interpretacionGeometrica;
  // Entries left from an earlier solve would otherwise be tested against this answer by
  // ComprobarDenominadores.
  denominadores_.clear();
  // Declared parameters and those given from outside: a discussion.
  std::vector<std::string> parametros = sintaxis.Parametros();
  const bool declarados = !parametros.empty();
  for (const std::string& p : o.parametros) {
    bool repetido = false;
    // Compares with the list as it grows, so a name repeated within the options is dropped as well
    // as one already declared.
    for (const std::string& q : parametros) repetido = repetido || MismoNombre(p, q);
    if (!repetido) parametros.push_back(p);
  }
  if (!parametros.empty()) {
    sintaxis.SoltarPiezas();
    // The flag is true only when the text declares parameters and the options add no new one. With
    // «a» declared, an option «A» leaves it true, while «b» makes it false.
    ResolverParametrico(sistema, parametros, declarados && parametros.size() == sintaxis.Parametros().size(), r);
    r.ecuaciones = TextosDeEcuaciones(sistema);
    return r;
  }
  // Exact systems take the exact road; every other one the calculator's.
  if (!(o.rutaExacta && ResolverExacto(sistema, r))) {
    sintaxis.SoltarPiezas();
    // ResolverExacto may have filled part of r before declining, so the double road starts from a
    // fresh result with the options copied again.
    r = Resultado();
    r.separador = DecimalSeparator();
    r.fracciones = o.fracciones;
    r.cifrasRedondeo = o.cifrasRedondeo;
    r.interpretacionGeometrica = o.interpretacionGeometrica;
    ResolverDoble(sistema, r);
  }
  r.ecuaciones = TextosDeEcuaciones(sistema);
  return r;
}

void CSistLin::ResolverDoble(const std::string& sistema, Resultado& r) {
  r.camino = Camino::Doble;
  DividirSistema(sistema);
  TrasponerMiembros();
  SimplificarEcuaciones();
  LeerEcuaciones();
  // Copied before Triangular, which overwrites the coefficients and terms in place; the result
  // keeps the system as it was read.
  r.matrizDoble.resize(ecuaciones_.size());
  for (std::size_t i = 0; i < ecuaciones_.size(); ++i) {
    r.matrizDoble[i].coef = ecuaciones_[i].coef;
    r.matrizDoble[i].termino = ecuaciones_[i].termino;
  }
  Triangular();
  Clasificar();
  NombrarColumnas(r);
  r.ordenAparicion = OrdenDeAparicion(sistema);
  r.tipo = tipoSistema_;
  r.rangoCoeficientes = rango_;
  // An incompatible system has a row of zeros with a non-zero term, which adds one to the
  // augmented rank: x+y=1 with x+y=2 gives ranks 1 and 2.
  r.rangoAmpliada = rango_ + (tipoSistema_ == SIS_INCOMPATIBLE ? 1 : 0);
  if (tipoSistema_ != SIS_INCOMPATIBLE) {
    const std::size_t n = static_cast<std::size_t>(numIncog_);
    r.soluciones.resize(n);
    std::vector<char> pivote(n, 0);
    // The first rango_ rows each hold a non-zero coefficient after elimination, so PrimeraColumna
    // finds their pivot. For x+y=2 only the column of x is marked, and y is free.
    for (std::int16_t i = 0; i < rango_; ++i) pivote[static_cast<std::size_t>(PrimeraColumna(i))] = 1;
    for (std::size_t c = 0; c < n; ++c) {
      r.soluciones[c].libre = !pivote[c];
      if (pivote[c]) r.soluciones[c].texto = std::move(soluciones_[c]);
    }
  }
  soluciones_.clear();
  // Comes last because it substitutes the solutions found above; it may turn the system
  // incompatible or add free unknowns and name the columns again.
  ComprobarDenominadores(r);
}

// Columns follow the store's unsorted order. With y stored before x, incognitas is {y, x} and
// ordenAlfabetico is {1, 0}. The lists are cleared first because ComprobarDenominadores can call
// this a second time on the same result.
void CSistLin::NombrarColumnas(Resultado& r) const {
  const CAlmaNomb& incognitas = comp_->incognitas;
  const std::int16_t n = incognitas.Count();
  r.incognitas.clear();
  r.ordenAlfabetico.clear();
  std::vector<std::string> alfabetico;
  for (std::int16_t c = 0; c < n; ++c) r.incognitas.push_back(incognitas.ListUnSort(c));
  for (std::int16_t i = 0; i < n; ++i) {
    r.ordenAlfabetico.push_back(incognitas.OrdSort(i));
    alfabetico.push_back(r.incognitas[static_cast<std::size_t>(r.ordenAlfabetico.back())]);
  }
  r.ordenBloque.clear();
  // OrdenDelBloque answers with positions in the alphabetical list, so each is translated into a
  // column.
  for (const std::int16_t i : OrdenDelBloque(alfabetico))
    r.ordenBloque.push_back(r.ordenAlfabetico[static_cast<std::size_t>(i)]);
}

std::string CSistLin::Sol(std::int16_t i) const {
  // An index outside the list is the name store's own error.
  comp_->incognitas.ListSort(i);
  if (!resuelto_ || i < 0 || static_cast<std::size_t>(i) >= resultado_.ordenAlfabetico.size()) {
    RaisePlatform(ERR_SUBINDICE);
  }
  const auto columna = static_cast<std::size_t>(resultado_.ordenAlfabetico[static_cast<std::size_t>(i)]);
  // On the double road an incompatible system has names but no solutions, so asking for one ends
  // here as a subscript error.
  if (columna >= resultado_.soluciones.size()) RaisePlatform(ERR_SUBINDICE);
  return TextoSolucion(resultado_, columna, cvNumAFracc_, comp_->conversor);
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
  // The calculator's flag is the opposite of this one and must change with it, so other code
  // should use this setter rather than write modoReferencia_ directly.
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
  // Equations are numbered from 1 in errors and in LineaEcuacion: index 0 is reported as equation
  // 1.
  const auto numero = static_cast<std::int32_t>(i + 1);
  throw ErrorEcuacion(ERROR_BASE + ERR_FORMATO, FUENTE, descripcion, numero,
                      comp_->sintaxis.LineaEcuacion(i + 1));
}

void CSistLin::RaiseErr(std::int32_t codigo) const {
  // The text is obtained before throwing, so for a code without a message it is GetMsgErr that
  // throws, with ERR_NO_IMPLEMENTADA instead of the code asked for.
  const std::string mensaje = GetMsgErr(codigo);
  throw Error(ERROR_BASE + codigo, FUENTE, mensaje);
}

std::string CSistLin::GetMsgErr(std::int32_t codigo) const {
  switch (codigo) {
    case ERR_SIN_ECUACIONES:
      return T("El sistema no tiene ecuaciones: todas se reducen a 0 = 0.");
    case ERR_NO_IMPLEMENTADA:
      return T("Opción no implementada");
    case ERR_DEMASIADO_GRANDE:
      return MensajeDemasiadoGrande();
    default:
      // RaiseErr calls back into this function with ERR_NO_IMPLEMENTADA, and the recursion ends
      // there only because that code has its own case above. Removing that case would make it
      // endless.
      RaiseErr(ERR_NO_IMPLEMENTADA);
  }
}

}  // namespace orvanta
