// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin, the exact road: a system whose equations are all exact linear
// forms is read with rationals, eliminated exactly and returned as exact
// data, in the same columns that the calculator's road gives. A system with
// functions, Pi, e or non-integer powers (or not linear) goes to the
// calculator's road.
#include <algorithm>

#include "exact/EliminacionExacta.h"
#include "analysis/CSintaxExp.h"
#include "exact/LectorExacto.h"
#include "lexer/CAnaLex.h"
#include "platform/Cancel.h"
#include "platform/Checked.h"
#include "platform/Error.h"
#include "platform/Text1252.h"
#include "solver/CSistLinComponentes.h"

namespace orvanta {

namespace {

// Terms of one row sorted by column, two spellings of one column (which the
// name store takes as one name) added together.
void OrdenarFila(FilaExacta& fila) {
  if (std::is_sorted(fila.begin(), fila.end(), [](const auto& u, const auto& v) { return u.first < v.first; })) {
    bool repetida = false;
    for (std::size_t k = 1; k < fila.size() && !repetida; ++k) repetida = fila[k].first == fila[k - 1].first;
    if (!repetida) return;
  }
  // The order of a stable sort by column, found on (column, place) pairs
  // so that each rational moves once.
  std::vector<std::pair<std::int32_t, std::int32_t>> orden(fila.size());
  for (std::size_t k = 0; k < fila.size(); ++k) orden[k] = {fila[k].first, static_cast<std::int32_t>(k)};
  std::sort(orden.begin(), orden.end());
  FilaExacta unida;
  unida.reserve(fila.size());
  for (const auto& [columna, lugar] : orden) {
    auto& x = fila[static_cast<std::size_t>(lugar)];
    if (!unida.empty() && unida.back().first == x.first) {
      unida.back().second += x.second;
      if (sgn(unida.back().second) == 0) unida.pop_back();
    } else {
      unida.push_back(std::move(x));
    }
  }
  fila.swap(unida);
}

// The entries of the exact rows that the solver's memory budget holds, at
// the size of a rational and its column.
constexpr std::int64_t kBytesPorEntrada = sizeof(std::pair<std::int32_t, Racional>) + 16;
constexpr std::int64_t kMaxEntradas = CSistLin::MEMORIA_MAXIMA / kBytesPorEntrada;

// Whether the rows' envelopes (the columns from each row's first non-zero
// to its last) fit that budget.
bool EnvolventeCabe(const std::vector<FilaExacta>& filas) {
  std::int64_t entradas = 0;
  for (const FilaExacta& f : filas) {
    if (f.empty()) continue;
    entradas += f.back().first - f.front().first + 1;
    if (entradas > kMaxEntradas) return false;
  }
  return true;
}

// The terms of one exact form as its row and right-hand side, numbering
// new unknowns in the order their terms come (the store is asked once per
// key of the reader: one key for all the spellings of a name).
void FormaAFila(FormaExacta& forma, const LectorExacto& lector, CAlmaNomb& incognitas, std::vector<std::int16_t>& columnaDe, FilaExacta& fila,
                Racional& termino) {
  fila.reserve(forma.t.size());
  for (TerminoExacto& x : forma.t) {
    if (x.clave < 0) {
      termino = -x.coef;
      continue;
    }
    const std::size_t k = static_cast<std::size_t>(x.clave);
    if (k >= columnaDe.size()) columnaDe.resize(k + 1, -1);
    std::int16_t columna = columnaDe[k];
    if (columna < 0) {
      const std::string& nombre = lector.Nombre(x.grafia);
      columna = incognitas.OrdNom(nombre);
      if (columna == -1) {
        incognitas.AddNom(nombre, 0);
        columna = static_cast<std::int16_t>(incognitas.Count() - 1);
      }
      columnaDe[k] = columna;
    }
    fila.emplace_back(columna, std::move(x.coef));
  }
  OrdenarFila(fila);
}

// Lines of a checked system (joined by CR LF).
std::size_t ContarLineas(const std::string& sistema) {
  std::size_t m = 1;
  for (std::size_t p = sistema.find("\r\n"); p != std::string::npos; p = sistema.find("\r\n", p + 2)) ++m;
  return m;
}

// Where the pieces of each line start, and one past the last piece (the
// line ends between them are left out by the reader); empty when the pieces
// are not those of a text of `largo` characters with `m` lines.
std::vector<std::size_t> LineasDePiezas(const std::vector<CSintaxExp::Pieza>& piezas, std::size_t largo,
                                        std::size_t m) {
  std::vector<std::size_t> lineas;
  if (piezas.empty() || piezas.back().inicio + std::size_t{piezas.back().largo} != largo) return lineas;
  lineas.reserve(m + 1);
  lineas.push_back(0);
  for (std::size_t k = 0; k < piezas.size(); ++k)
    if (piezas[k].tipo == CAnaLex::TOK_FL_) lineas.push_back(k + 1);
  lineas.push_back(piezas.size() + 1);
  if (lineas.size() != m + 1) lineas.clear();
  return lineas;
}

}  // namespace

// Kept out of line: its locals must not enlarge the frame under which the
// calculator's road recurses when the system is not exact.
[[gnu::noinline]] bool CSistLin::ResolverExacto(const std::string& sistema, Resultado& r) {
  // The syntax check's pieces of each line, when they are those of this
  // text: the equations are then read without lexing them again, and
  // without texts of their own.
  const std::vector<CSintaxExp::Pieza>& piezas = comp_->sintaxis.Piezas();
  // Released once read, also when an equation raises an error.
  struct Soltar {
    CSintaxExp& s;
    ~Soltar() { s.SoltarPiezas(); }
  } soltar{comp_->sintaxis};
  const std::vector<std::size_t> lineas = LineasDePiezas(piezas, sistema.size(), ContarLineas(sistema));
  if (lineas.empty()) {
    DividirSistema(sistema);
    TrasponerMiembros();
  } else {
    ecuaciones_.assign(lineas.size() - 1, Ecuacion());
    ultEcuacion_ = checked::to16(static_cast<long long>(ecuaciones_.size()) - 1);
    numIncog_ = 0;
  }
  const std::size_t m = ecuaciones_.size();
  // Columns by first appearance in the terms, as LeerEcuaciones numbers
  // them from the simplified texts. Each form becomes its row as soon as it
  // is read, so only one form is held at a time; the solver's own store is
  // replaced only once every equation has been read (an equation that is
  // not exact hands the whole system to the calculator's road).
  CAlmaNomb nombres;
  SistemaExacto sis;
  sis.filas.resize(m);
  sis.terminos.resize(m);
  std::vector<std::int16_t> columnaDe;
  FormaExacta forma;
  LectorExacto lector;
  for (std::size_t i = 0; i < m; ++i) {
    CheckCancel();
    const LectorExacto::Lectura lectura =
        lineas.empty() ? lector.Leer(ecuaciones_[i].texto, r.separador, forma)
                       : lector.LeerEcuacion(sistema, piezas.data() + lineas[i], piezas.data() + lineas[i + 1] - 1,
                                             r.separador, forma);
    switch (lectura) {
      case LectorExacto::Lectura::Exacta:
        break;
      case LectorExacto::Lectura::NoExacta:
        return false;
      case LectorExacto::Lectura::Enorme:
        RaiseEcuacion(i, T("La ecuación n.º ") + std::to_string(i + 1) + T(" da un número de más de ") +
                             std::to_string(reglas::CIFRAS_MAXIMAS) + " cifras");
    }
    FormaAFila(forma, lector, nombres, columnaDe, sis.filas[i], sis.terminos[i]);
    forma = FormaExacta();
  }
  comp_->sintaxis.SoltarPiezas();
  CAlmaNomb& incognitas = comp_->incognitas;
  incognitas = std::move(nombres);
  comp_->columnas.clear();
  numIncog_ = 0;
  for (Ecuacion& e : ecuaciones_) e.coef.clear();
  const std::int16_t n = incognitas.Count();
  // The size limit of the calculator's road, which keeps a dense matrix;
  // the exact road keeps only what elimination can fill: within each row's
  // envelope (first to last non-zero column), so a banded or tridiagonal
  // system of any size that fits the budget is solved; beyond that, what
  // its structure predicts that the sparse eliminations fill in.
  if (n > 0 && !EnvolventeCabe(sis.filas)) {
    sis.n = n;
    if (!RellenoCabe(sis, static_cast<std::size_t>(kMaxEntradas))) ComprobarTamano(static_cast<std::int64_t>(m), n);
  }
  numIncog_ = n;
  sis.n = n;
  r.camino = Camino::Exacto;
  // Order of first appearance in the text: the reader's keys, as columns.
  std::vector<char> visto(static_cast<std::size_t>(n), 0);
  for (std::int32_t clave : lector.Aparicion()) {
    const std::size_t k = static_cast<std::size_t>(clave);
    if (k >= columnaDe.size() || columnaDe[k] < 0) continue;
    const auto c = static_cast<std::size_t>(columnaDe[k]);
    if (visto[c]) continue;
    visto[c] = 1;
    r.ordenAparicion.push_back(static_cast<std::int32_t>(c));
  }
  if (n == 0) {
    // Every equation lost its unknowns: a contradiction among them makes the
    // system incompatible; only identities leave no system at all.
    bool contradiccion = false;
    for (const Racional& t : sis.terminos) contradiccion = contradiccion || sgn(t) != 0;
    if (!contradiccion) RaiseErr(514);
    r.tipo = Resultado::SIS_INCOMPATIBLE;
    r.rangoCoeficientes = 0;
    r.rangoAmpliada = 1;
  } else {
    SolucionExacta sol = orvanta::ResolverExacto(sis);
    NombrarColumnas(r);
    r.rangoCoeficientes = sol.rango;
    r.rangoAmpliada = sol.rango + (sol.incompatible ? 1 : 0);
    if (sol.incompatible) {
      r.tipo = Resultado::SIS_INCOMPATIBLE;
    } else {
      r.tipo = sol.rango == n ? Resultado::SIS_DETERMINADO : Resultado::SIS_INDETERMINADO;
      // The free unknowns of each solution in the block's order.
      std::vector<std::int32_t> lugar(static_cast<std::size_t>(n));
      for (std::size_t k = 0; k < r.ordenBloque.size(); ++k)
        lugar[static_cast<std::size_t>(r.ordenBloque[k])] = static_cast<std::int32_t>(k);
      r.soluciones.resize(static_cast<std::size_t>(n));
      for (std::size_t c = 0; c < static_cast<std::size_t>(n); ++c) {
        CheckCancel();
        SolucionIncognita& s = r.soluciones[c];
        if (!sol.pivote[c]) {
          s.libre = true;
          continue;
        }
        // In lowest terms already (the elimination's own rule): a gcd of
        // numbers of many thousand digits only to find 1 would cost more
        // than the whole solve.
        s.constante = std::move(sol.valor[c]);
        s.terminos = std::move(sol.libres[c]);
        std::sort(s.terminos.begin(), s.terminos.end(), [&](const auto& u, const auto& v) {
          return lugar[static_cast<std::size_t>(u.first)] < lugar[static_cast<std::size_t>(v.first)];
        });
      }
    }
  }
  r.matrizExacta.resize(m);
  for (std::size_t i = 0; i < m; ++i) {
    r.matrizExacta[i].coef = std::move(sis.filas[i]);
    r.matrizExacta[i].termino = std::move(sis.terminos[i]);
  }
  return true;
}

}  // namespace orvanta
