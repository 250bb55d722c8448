// SPDX-License-Identifier: GPL-3.0-or-later
// CSistLin, the exact road: a system whose equations are all exact linear
// forms is read with rationals, eliminated exactly and returned as exact
// data, in the same columns that the calculator's road gives. A system with
// functions, Pi, e or non-integer powers (or not linear) goes to the
// calculator's road.
#include <algorithm>

#include "exact/EliminacionExacta.h"
#include "exact/LectorExacto.h"
#include "platform/Cancel.h"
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
  std::stable_sort(fila.begin(), fila.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
  FilaExacta unida;
  unida.reserve(fila.size());
  for (auto& x : fila) {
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

}  // namespace

// Kept out of line: its locals must not enlarge the frame under which the
// calculator's road recurses when the system is not exact.
[[gnu::noinline]] bool CSistLin::ResolverExacto(const std::string& sistema, Resultado& r) {
  DividirSistema(sistema);
  TrasponerMiembros();
  const std::size_t m = ecuaciones_.size();
  std::vector<FormaExacta> formas(m);
  LectorExacto lector;
  for (std::size_t i = 0; i < m; ++i) {
    CheckCancel();
    switch (lector.Leer(ecuaciones_[i].texto, r.separador, formas[i])) {
      case LectorExacto::Lectura::Exacta:
        break;
      case LectorExacto::Lectura::NoExacta:
        return false;
      case LectorExacto::Lectura::Enorme:
        RaiseEcuacion(i, T("La ecuación n.º ") + std::to_string(i + 1) + T(" da un número de más de ") +
                             std::to_string(reglas::CIFRAS_MAXIMAS) + " cifras");
    }
  }
  // Columns by first appearance in the terms, as LeerEcuaciones numbers
  // them from the simplified texts.
  CAlmaNomb& incognitas = comp_->incognitas;
  incognitas.EraseNom();
  comp_->columnas.clear();
  numIncog_ = 0;
  for (Ecuacion& e : ecuaciones_) e.coef.clear();
  SistemaExacto sis;
  sis.filas.resize(m);
  sis.terminos.resize(m);
  // The store is asked once per key of the reader (one key for all the
  // spellings of a name).
  std::vector<std::int16_t> columnaDe;
  for (std::size_t i = 0; i < m; ++i) {
    FilaExacta& fila = sis.filas[i];
    fila.reserve(formas[i].t.size());
    for (TerminoExacto& x : formas[i].t) {
      if (x.clave < 0) {
        sis.terminos[i] = -x.coef;
        continue;
      }
      const std::size_t k = static_cast<std::size_t>(x.clave);
      if (k >= columnaDe.size()) columnaDe.resize(k + 1, -1);
      std::int16_t columna = columnaDe[k];
      if (columna < 0) {
        columna = incognitas.OrdNom(x.nombre);
        if (columna == -1) {
          incognitas.AddNom(x.nombre, 0);
          columna = static_cast<std::int16_t>(incognitas.Count() - 1);
        }
        columnaDe[k] = columna;
      }
      fila.emplace_back(columna, std::move(x.coef));
    }
    OrdenarFila(fila);
    formas[i] = FormaExacta();
  }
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
