// CSistLin, the exact road: a system whose equations are all exact linear
// forms is read with rationals, eliminated exactly and given exact results,
// in the same columns, kinds and texts that the calculator's road gives
// wherever that road is right. Anything the exact reader is unsure of goes
// back to the calculator's road.
#include <algorithm>
#include <cmath>

#include <flint/ulong_extras.h>

#include "platform/Cancel.h"
#include "platform/Error.h"
#include "platform/NumberText.h"
#include "solver/CSistLinComponentes.h"
#include "exact/EliminacionExacta.h"
#include "exact/LectorExacto.h"
#include "solver/ResultadoExacto.h"

namespace orvanta {

namespace {

// ----------------------------------------------------------- modular forms
// The texts of an indeterminate solution are built by the calculator one
// step at a time; the order of their terms
// depends on which terms meet and cancel on the way. That history is
// replayed here modulo a prime, on the reduced rows the calculator's road
// would have, and the exact coefficients are then written in that order.

constexpr std::uint64_t P = 2147483629ULL;

std::uint64_t Inv(std::uint64_t a) {
  std::uint64_t r = 1, b = a % P, e = P - 2;
  while (e) {
    if (e & 1) r = r * b % P;
    b = b * b % P;
    e >>= 1;
  }
  return r;
}

bool Modulo(const Racional& q, std::uint64_t& v) {
  const std::uint64_t d = mpz_fdiv_ui(q.get_den_mpz_t(), P);
  if (d == 0) return false;
  v = mpz_fdiv_ui(q.get_num_mpz_t(), P) * n_invmod(d, P) % P;
  return true;
}

struct TermMod {
  std::int32_t clave;  // -1: constant, else column
  std::uint32_t v;
};
using FormaMod = std::vector<TermMod>;

FormaMod CeroMod() { return FormaMod{{-1, 0}}; }
bool EsCeroMod(const FormaMod& f) { return f.size() == 1 && f[0].clave < 0 && f[0].v == 0; }

// The calculator's sum (see reglas::Suma) on modular forms; pos is a scratch
// table of positions by column + 1, all -1 on entry and on exit.
FormaMod SumaMod(const FormaMod& a, const FormaMod& b, std::vector<long>& pos) {
  for (std::size_t i = 0; i < a.size(); ++i) pos[static_cast<std::size_t>(a[i].clave + 1)] = static_cast<long>(i);
  std::vector<long> enB(a.size(), -1);
  bool alguno = false;
  for (std::size_t j = 0; j < b.size(); ++j) {
    const long i = pos[static_cast<std::size_t>(b[j].clave + 1)];
    if (i >= 0) {
      enB[static_cast<std::size_t>(i)] = static_cast<long>(j);
      alguno = true;
    }
  }
  for (const TermMod& x : a) pos[static_cast<std::size_t>(x.clave + 1)] = -1;
  FormaMod r;
  r.reserve(a.size() + b.size());
  std::vector<char> usadoB;
  if (alguno) {
    usadoB.assign(b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (enB[i] < 0) continue;
      usadoB[static_cast<std::size_t>(enB[i])] = 1;
      const std::uint32_t s = static_cast<std::uint32_t>((a[i].v + static_cast<std::uint64_t>(b[static_cast<std::size_t>(enB[i])].v)) % P);
      if (s != 0) r.push_back({a[i].clave, s});
    }
  }
  for (std::size_t i = 0; i < a.size(); ++i)
    if (enB[i] < 0 && a[i].v != 0) r.push_back(a[i]);
  for (std::size_t j = 0; j < b.size(); ++j)
    if ((!alguno || !usadoB[j]) && b[j].v != 0) r.push_back(b[j]);
  if (r.empty()) return CeroMod();
  return r;
}

// a + [clave: v] in place (see reglas::SumarTermino).
void SumarTerminoMod(FormaMod& a, std::int32_t clave, std::uint32_t v) {
  std::size_t i = 0;
  while (i < a.size() && a[i].clave != clave) ++i;
  if (i == a.size()) {
    if (EsCeroMod(a)) a.clear();
    if (v != 0) a.push_back({clave, v});
    if (a.empty()) a = CeroMod();
    return;
  }
  a[i].v = static_cast<std::uint32_t>((a[i].v + static_cast<std::uint64_t>(v)) % P);
  if (a[i].v == 0) {
    a.erase(a.begin() + static_cast<long>(i));
    if (a.empty()) a = CeroMod();
  } else {
    std::rotate(a.begin(), a.begin() + static_cast<long>(i), a.begin() + static_cast<long>(i) + 1);
  }
}

// sc - k·f in place, as the calculator reads «sc-k*(f)» (see SumaMod and
// ProductoMod): the product has its constant first, then the terms of f;
// the terms of sc that meet one of them come first. pos is a scratch table
// by key + 1 (all -1 on entry and on exit); tmp and usado scratch storage.
void RestarProductoMod(FormaMod& sc, std::uint64_t k, const FormaMod& f, std::vector<long>& pos,
                       FormaMod& tmp, std::vector<char>& usado) {
  long constante = -1;
  for (std::size_t t = 0; t < f.size(); ++t) {
    pos[static_cast<std::size_t>(f[t].clave + 1)] = static_cast<long>(t);
    if (f[t].clave < 0) constante = static_cast<long>(t);
  }
  usado.assign(f.size(), 0);
  tmp.clear();
  auto menos = [&](std::size_t t) { return static_cast<std::uint32_t>((P - k * f[t].v % P) % P); };
  for (const TermMod& x : sc) {
    const long t = pos[static_cast<std::size_t>(x.clave + 1)];
    if (t < 0) continue;
    usado[static_cast<std::size_t>(t)] = 1;
    const std::uint32_t v = static_cast<std::uint32_t>((x.v + static_cast<std::uint64_t>(menos(static_cast<std::size_t>(t)))) % P);
    if (v != 0) tmp.push_back({x.clave, v});
  }
  for (const TermMod& x : sc)
    if (pos[static_cast<std::size_t>(x.clave + 1)] < 0 && x.v != 0) tmp.push_back(x);
  if (constante >= 0 && !usado[static_cast<std::size_t>(constante)])
    tmp.push_back({-1, menos(static_cast<std::size_t>(constante))});
  for (std::size_t t = 0; t < f.size(); ++t)
    if (static_cast<long>(t) != constante && !usado[t]) tmp.push_back({f[t].clave, menos(t)});
  for (const TermMod& x : f) pos[static_cast<std::size_t>(x.clave + 1)] = -1;
  if (tmp.empty()) tmp = CeroMod();
  sc.swap(tmp);
}

// k * f as the calculator multiplies a number by a sum: the partial
// products added to "0" (a constant term comes first).
FormaMod ProductoMod(std::uint64_t k, const FormaMod& f, std::vector<long>& pos) {
  FormaMod parcial;
  for (const TermMod& x : f) {
    const std::uint32_t v = static_cast<std::uint32_t>(k * x.v % P);
    if (v != 0) parcial.push_back({x.clave, v});
  }
  if (parcial.empty()) parcial = CeroMod();
  return SumaMod(CeroMod(), parcial, pos);
}

FormaMod OpuestoMod(FormaMod f) {
  for (TermMod& x : f) x.v = static_cast<std::uint32_t>((P - x.v) % P);
  return f;
}

// Order of the terms of every pivot column's text, as the calculator's road
// builds them: its forward elimination (first non-zero row, leftmost column,
// a larger pivot below only when the first is a million times smaller),
// then the rows from the bottom up. False when the replay cannot be made.
bool OrdenTextos(const SistemaExacto& s, std::vector<FormaMod>& S) {
  const std::size_t n = static_cast<std::size_t>(s.n), m = s.filas.size();
  std::vector<std::uint32_t> a(m * n, 0);
  std::vector<std::uint32_t> t(m, 0);
  std::vector<double> d(m * n, 0.0);
  for (std::size_t i = 0; i < m; ++i) {
    std::uint64_t v;
    const bool conSombra = i < s.sombras.size() && s.sombras[i].size() == s.filas[i].size();
    for (std::size_t k = 0; k < s.filas[i].size(); ++k) {
      const auto& x = s.filas[i][k];
      if (!Modulo(x.second, v)) return false;
      a[i * n + static_cast<std::size_t>(x.first)] = static_cast<std::uint32_t>(v);
      // The calculator's own value where known.
      d[i * n + static_cast<std::size_t>(x.first)] = conSombra ? s.sombras[i][k] : x.second.get_d();
    }
    if (!Modulo(s.terminos[i], v)) return false;
    t[i] = static_cast<std::uint32_t>(v);
  }
  auto primera = [&](std::size_t r) {
    for (std::size_t j = 0; j < n; ++j)
      if (a[r * n + j] != 0) return j;
    return n;
  };
  std::size_t k = m;
  std::vector<std::size_t> nz;
  for (std::size_t i = 0; i < m; ++i) {
    std::size_t r = i, c = n;
    for (; r < m; ++r) {
      c = primera(r);
      if (c < n) break;
    }
    if (r == m) {
      k = i;
      break;
    }
    CheckCancel();
    double mayor = std::fabs(d[r * n + c]);
    const double umbral = mayor / 1e-6;
    std::size_t elegida = r;
    for (std::size_t q = r + 1; q < m; ++q) {
      const double v = std::fabs(d[q * n + c]);
      if (v <= mayor || a[q * n + c] == 0 || primera(q) < c) continue;
      mayor = v;
      elegida = q;
    }
    if (mayor > umbral) r = elegida;
    if (r != i) {
      std::swap_ranges(a.begin() + static_cast<long>(i * n), a.begin() + static_cast<long>((i + 1) * n),
                       a.begin() + static_cast<long>(r * n));
      std::swap_ranges(d.begin() + static_cast<long>(i * n), d.begin() + static_cast<long>((i + 1) * n),
                       d.begin() + static_cast<long>(r * n));
      std::swap(t[i], t[r]);
    }
    const std::uint32_t* fp = &a[i * n];
    const double* dp = &d[i * n];
    // The calculator's road would hold a pivot of 0 here (its doubles lost
    // what the rationals keep): its course cannot be replayed.
    if (!(std::fabs(dp[c]) > 0.0) || !std::isfinite(dp[c])) return false;
    const std::uint64_t inv = Inv(fp[c]);
    nz.clear();
    for (std::size_t j = c + 1; j < n; ++j)
      if (fp[j] != 0 || dp[j] != 0.0) nz.push_back(j);
    for (std::size_t q = i + 1; q < m; ++q) {
      std::uint32_t* fs = &a[q * n];
      if (fs[c] == 0) continue;
      double* ds = &d[q * n];
      const std::uint64_t f = P - fs[c] * inv % P;
      const double fd = -ds[c] / dp[c];
      fs[c] = 0;
      ds[c] = 0.0;
      for (std::size_t j : nz) {
        fs[j] = static_cast<std::uint32_t>((fs[j] + f * fp[j]) % P);
        ds[j] = fs[j] == 0 ? 0.0 : ds[j] + fd * dp[j];
      }
      t[q] = static_cast<std::uint32_t>((t[q] + f * t[i]) % P);
    }
  }
  S.assign(n, FormaMod());
  std::vector<long> pos(n + 1, -1);
  FormaMod tmp;
  std::vector<char> usado;
  for (std::size_t ii = k; ii-- > 0;) {
    CheckCancel();
    const std::size_t c = primera(ii);
    if (c == n) return false;
    FormaMod sc = t[ii] == 0 ? CeroMod() : FormaMod{{-1, t[ii]}};
    for (std::size_t j = c + 1; j < n; ++j) {
      if (S[j].empty()) S[j] = FormaMod{{static_cast<std::int32_t>(j), 1}};
      const std::uint64_t k = a[ii * n + j];
      if (k == 0) {
        // Minus 0 times anything is "0", and adding "0" brings the
        // constant to the front.
        SumarTerminoMod(sc, -1, 0);
      } else if (S[j].size() == 1) {
        SumarTerminoMod(sc, S[j][0].clave, static_cast<std::uint32_t>((P - k * S[j][0].v % P) % P));
      } else {
        RestarProductoMod(sc, k, S[j], pos, tmp, usado);
      }
    }
    if (!std::isfinite(d[ii * n + c])) return false;
    const std::string piv = text(d[ii * n + c]);
    if (piv == "1") {
    } else if (piv == "-1") {
      sc = OpuestoMod(std::move(sc));
    } else if (!EsCeroMod(sc)) {
      sc = ProductoMod(Inv(a[ii * n + c]), sc, pos);
    }
    S[c] = std::move(sc);
  }
  return true;
}

// ------------------------------------------------------------------ texts

void Agregar(std::string& acc, const std::string& pieza) {
  if (!acc.empty() && pieza[0] != '-') acc += '+';
  acc += pieza;
}

// A term's decimal text, as the calculator writes it.
void TextoTermino(const Racional& q, const std::string* nombre, std::string& dec) {
  const std::string tq = TextoRacional(q);
  if (nombre == nullptr) {
    Agregar(dec, tq);
  } else if (tq == "1" || tq == "-1") {
    Agregar(dec, (sgn(q) < 0 ? "-" : "") + *nombre);
  } else {
    Agregar(dec, tq + "*" + *nombre);
  }
}

}  // namespace

// The decimal text with every number rewritten as its exact fraction and
// every product sign as the middle dot.
std::string ResultadoExacto::Fraccion(std::size_t columna) const {
  std::string frac;
  for (const auto& [clave, q] : terminos[columna]) {
    const std::string signo = sgn(q) < 0 ? "-" : "";
    if (clave < 0) {
      Agregar(frac, signo + FraccionRacional(q));
      continue;
    }
    const std::string& nombre = nombres[static_cast<std::size_t>(clave)];
    // Only an exact 1 goes unwritten: a coefficient that merely rounds to 1
    // keeps its fraction (the decimal text has no room for it).
    if (cmp(abs(q.get_num()), q.get_den()) == 0)
      Agregar(frac, signo + nombre);
    else
      Agregar(frac, signo + FraccionRacional(q) + "\xB7" + nombre);
  }
  return frac.empty() ? std::string("0") : frac;
}

// Kept out of line: its locals must not enlarge the frame under which the
// calculator's road recurses when the system is handed back to it.
[[gnu::noinline]] bool CSistLin::ResolverExacto(const std::string& sistema) {
  DividirSistema(sistema);
  TrasponerMiembros();
  exacto_ = false;
  exactos_.reset();
  const std::size_t m = ecuaciones_.size();
  std::vector<FormaExacta> formas(m);
  {
    // A rational costs far more memory than a double: past this many terms
    // the system is left to the calculator's road (and its size guard).
    constexpr std::size_t kMaxTerminos = 1000000;
    std::size_t terminos = 0;
    LectorExacto lector;
    for (std::size_t i = 0; i < m; ++i) {
      CheckCancel();
      if (!lector.Leer(ecuaciones_[i].texto, formas[i])) return false;
      terminos += formas[i].t.size();
      if (terminos > kMaxTerminos) return false;
    }
  }
  SistemaExacto sis;
  sis.filas.resize(m);
  sis.terminos.resize(m);
  sis.sombras.resize(m);
  try {
    // Columns by first appearance in the terms, as LeerEcuaciones numbers
    // them from the simplified texts.
    CAlmaNomb& incognitas = comp_->incognitas;
    incognitas.EraseNom();
    comp_->columnas.clear();
    numIncog_ = 0;
    for (Ecuacion& e : ecuaciones_) e.coef.clear();
    // The store is asked once per name of the calculator (one key for all
    // its spellings, which the store's comparison also takes as one).
    std::vector<std::int16_t> columnaDe;
    for (std::size_t i = 0; i < m; ++i) {
      FilaExacta& fila = sis.filas[i];
      std::vector<double>& sombra = sis.sombras[i];
      fila.reserve(formas[i].t.size());
      sombra.reserve(formas[i].t.size());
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
        sombra.push_back(x.calc);
      }
      if (!std::is_sorted(fila.begin(), fila.end(),
                          [](const auto& u, const auto& v) { return u.first < v.first; })) {
        std::vector<std::size_t> orden(fila.size());
        for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = k;
        std::sort(orden.begin(), orden.end(),
                  [&](std::size_t u, std::size_t v) { return fila[u].first < fila[v].first; });
        FilaExacta f2;
        std::vector<double> s2;
        f2.reserve(fila.size());
        s2.reserve(fila.size());
        for (std::size_t k : orden) {
          f2.push_back(std::move(fila[k]));
          s2.push_back(sombra[k]);
        }
        fila.swap(f2);
        sombra.swap(s2);
      }
      // Two of the calculator's names in one column: the calculator's road
      // keeps only the last one; leave such a system to it.
      for (std::size_t k = 1; k < fila.size(); ++k)
        if (fila[k].first == fila[k - 1].first) return false;
      formas[i] = FormaExacta();
    }
  } catch (const Error& e) {
    if (e.Number() == ERR_INTERRUPCION) throw;
    return false;
  }
  const std::int16_t n = comp_->incognitas.Count();
  // The same size limit as on the calculator's road, so that both roads
  // accept and refuse the same systems.
  if (n > 0) ComprobarTamano(static_cast<std::int64_t>(m), n);
  numIncog_ = n;
  sis.n = n;
  soluciones_.clear();
  if (n == 0) {
    // Every equation lost its unknowns: a contradiction among them makes the
    // system incompatible; only identities leave no system at all.
    bool contradiccion = false;
    for (const Racional& t : sis.terminos) contradiccion = contradiccion || sgn(t) != 0;
    if (!contradiccion) RaiseErr(514);
    rango_ = 0;
    tipoSistema_ = SIS_INCOMPATIBLE;
    exacto_ = true;
    return true;
  }
  const SolucionExacta sol = orvanta::ResolverExacto(sis);
  rango_ = static_cast<std::int16_t>(sol.rango);
  if (sol.incompatible) {
    tipoSistema_ = SIS_INCOMPATIBLE;
    exacto_ = true;
    return true;
  }
  const std::size_t nn = static_cast<std::size_t>(n);
  std::vector<std::string> dec(nn);
  auto res = std::make_unique<ResultadoExacto>();
  res->terminos.resize(nn);
  res->nombres.resize(nn);
  for (std::size_t c = 0; c < nn; ++c) res->nombres[c] = NombreColumna(static_cast<std::int16_t>(c));
  if (sol.rango == n) {
    for (std::size_t c = 0; c < nn; ++c) {
      dec[c] = TextoRacional(sol.valor[c]);
      res->terminos[c].emplace_back(-1, sol.valor[c]);
    }
    tipoSistema_ = SIS_DETERMINADO;
  } else {
    std::vector<FormaMod> orden;
    if (!OrdenTextos(sis, orden)) return false;
    const std::vector<std::string>& nombres = res->nombres;
    std::vector<const Racional*> coef(nn, nullptr);
    for (std::size_t c = 0; c < nn; ++c) {
      if (!sol.pivote[c]) {
        dec[c] = nombres[c];
        res->terminos[c].emplace_back(static_cast<std::int32_t>(c), Racional(1));
        continue;
      }
      // The replayed order must hold exactly the exact terms.
      for (const auto& x : sol.libres[c]) coef[static_cast<std::size_t>(x.first)] = &x.second;
      const FormaMod& f = orden[c];
      std::size_t vistos = 0;
      bool constante = false, bien = true;
      for (const TermMod& x : f) {
        if (x.v == 0) continue;
        const Racional* q;
        if (x.clave < 0) {
          q = &sol.valor[c];
          bien = bien && sgn(*q) != 0;
          constante = true;
        } else {
          q = coef[static_cast<std::size_t>(x.clave)];
          bien = bien && q != nullptr;
          ++vistos;
        }
        if (!bien) break;
        std::uint64_t mv;
        if (Modulo(*q, mv) && mv != x.v) {
          bien = false;
          break;
        }
        TextoTermino(*q, x.clave < 0 ? nullptr : &nombres[static_cast<std::size_t>(x.clave)], dec[c]);
        res->terminos[c].emplace_back(x.clave, *q);
      }
      for (const auto& x : sol.libres[c]) coef[static_cast<std::size_t>(x.first)] = nullptr;
      if (!bien || vistos != sol.libres[c].size() || (!constante && sgn(sol.valor[c]) != 0)) return false;
      if (dec[c].empty()) dec[c] = "0";
    }
    tipoSistema_ = SIS_INDETERMINADO;
  }
  soluciones_ = std::move(dec);
  exactos_ = std::move(res);
  exacto_ = true;
  return true;
}

}  // namespace orvanta
