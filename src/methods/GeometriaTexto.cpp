// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence of the geometric position: the textbook's words for each
// code, with the number of lines or planes, the point's coordinates and a
// note on the equations that read 0 = 0.
#include "conversions/CConverMat.h"
#include "methods/Geometria.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "solver/TextoSolucion.h"

namespace orvanta {

namespace {

// «dos» to «diez» in words, larger numbers in digits.
std::string Cuantas(std::int32_t k) {
  static const char* const palabras[] = {"dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez"};
  // The table starts at two, so 2 reads entry 0 and 10 reads entry 8; 0 and 1 fall through to
  // digits.
  if (k >= 2 && k <= 10) return palabras[k - 2];
  return std::to_string(k);
}

// «(2, 1)», or «(2,5; 1)» with the decimal comma.
std::string Parentesis(const std::vector<std::string>& coordenadas, char separador) {
  // With a decimal comma, a comma between coordinates would make (2,5, 1) ambiguous.
  const std::string entre = separador == ',' ? "; " : ", ";
  std::string t = "(";
  for (std::size_t k = 0; k < coordenadas.size(); ++k) t += (k ? entre : "") + coordenadas[k];
  return t + ")";
}

// «el punto (2, 1)»; «un punto» when its coordinates are not known.
std::string Punto(const std::vector<std::string>& coordenadas, char separador) {
  return coordenadas.empty() ? std::string("un punto") : "el punto " + Parentesis(coordenadas, separador);
}

// «n.º 3», «n.º 3 y 5», «n.º 2, 3 y 5».
std::string Numeros(const std::vector<std::int32_t>& ecuaciones) {
  // Literals with characters outside ASCII go through T, since the sentence is Windows-1252; plain
  // ASCII ones have the same bytes there and are joined as they are.
  std::string t = T("n.º ");
  for (std::size_t k = 0; k < ecuaciones.size(); ++k) {
    if (k > 0) t += k + 1 == ecuaciones.size() ? " y " : ", ";
    t += std::to_string(ecuaciones[k]);
  }
  return t;
}

// The counts in these sentences come from figuras, which includes coincident lines; the branches
// for two lines or one only choose more natural wording.
std::string Rectas(const PosicionGeometrica& p, const std::string& punto) {
  namespace c = codigo_geometria;
  const std::string n = Cuantas(p.figuras);
  if (p.codigo == c::PUNTO) {
    std::string t = p.figuras == 2 ? "Las dos rectas se cortan en " + punto
                                   : "Las " + n + " rectas pasan por " + punto;
    return p.hayCoincidentes ? t + T("; dos o más coinciden") : t;
  }
  if (p.codigo == c::COINCIDENTES) {
    if (p.figuras == 1) return T("La ecuación es una recta: todos sus puntos son solución");
    return (p.figuras == 2 ? std::string("Las rectas") : "Las " + n + " rectas") +
           T(" coinciden: todos sus puntos son solución");
  }
  if (p.codigo == c::PARALELAS) {
    // Two lines with this code cannot coincide, as the rank with the constants would then be 1, so
    // the note on coincident lines is left to larger systems.
    if (p.figuras == 2) return T("Las rectas son paralelas: el sistema no tiene solución");
    return "Las " + n + " rectas son paralelas" + (p.hayCoincidentes ? T(" (dos o más coinciden)") : "") +
           T(": el sistema no tiene solución");
  }
  // From here the code is sin_punto_comun, and hayParalelas chooses between the two ways lines can
  // miss a common point.
  if (p.hayParalelas)
    return "Las " + n + T(" rectas no pasan por un mismo punto: dos o más son paralelas y el sistema no tiene solución");
  return "Las " + n + T(" rectas se cortan dos a dos sin un punto común: el sistema no tiene solución");
}

// Same scheme as Rectas: each code has its sentence, with a special wording where the number of
// planes fixes the whole picture.
std::string Planos(const PosicionGeometrica& p, const std::string& punto) {
  namespace c = codigo_geometria;
  const std::string n = Cuantas(p.figuras);
  const std::string ninguna = T(": el sistema no tiene solución");
  const std::string todos = T(": todos sus puntos son solución");
  if (p.codigo == c::PUNTO) {
    std::string t = p.figuras == 3 ? "Los tres planos se cortan en " + punto
                                   : "Los " + n + " planos pasan por " + punto;
    return p.hayCoincidentes ? t + T("; dos o más coinciden") : t;
  }
  if (p.codigo == c::RECTA_HAZ) {
    if (p.figuras == 2) return "Los dos planos se cortan en una recta" + todos;
    return "Los " + n + " planos se cortan en una recta (forman un haz)" + todos;
  }
  if (p.codigo == c::RECTA_COINCIDENTES) {
    // With three planes and rank 2 exactly one pair coincides, since three coincident planes would
    // have rank 1; that is what lets the sentence speak of the third.
    if (p.figuras == 3) return "Dos planos coinciden y el tercero los corta en una recta" + todos;
    return "Los " + n + T(" planos se cortan en una recta y dos o más coinciden") + todos;
  }
  if (p.codigo == c::PLANO) {
    if (p.figuras == 1) return T("La ecuación es un plano") + todos;
    return "Los " + n + " planos coinciden" + todos;
  }
  if (p.codigo == c::PRISMA) {
    // Asks for distintas, not figuras, so a repeated plane does not spoil the prism: x = 0, y = 0,
    // x + y = 1 and 2x = 0 are four planes but three distinct ones. Four or more distinct planes
    // get the general sentence.
    if (p.distintas == 3)
      return "Los planos se cortan dos a dos en tres rectas paralelas (forman un prisma triangular)" + ninguna;
    return T("Los planos se cortan dos a dos en rectas paralelas, sin un punto común a todos") + ninguna;
  }
  if (p.codigo == c::PARALELOS_Y_SECANTE) {
    // Ranks 2 and 3 with three planes and a parallel pair leave the third plane crossing both.
    if (p.figuras == 3) return "Dos planos son paralelos y el tercero los corta" + ninguna;
    return T("Dos o más de los ") + n + " planos son paralelos y otro los corta" + ninguna;
  }
  if (p.codigo == c::PARALELOS) return "Los " + n + " planos son paralelos" + ninguna;
  if (p.codigo == c::PARALELOS_COINCIDENTES) {
    if (p.figuras == 3) return "Dos planos coinciden y el tercero es paralelo a ellos" + ninguna;
    return "Los " + n + T(" planos son paralelos y dos o más coinciden") + ninguna;
  }
  // Left for ranks 3 and 4, which take at least four planes.
  return "Los " + n + T(" planos no tienen ningún punto común") + ninguna;
}

}  // namespace

// An empty punto is allowed and gives «un punto» in place of coordinates. The impossible equation
// replaces the whole description of the figures, but the note on the equations 0 = 0 is added in
// both cases.
std::string TextoPosicion(const PosicionGeometrica& p, const std::vector<std::string>& punto, char separador) {
  const std::string figura = p.dimension == 2 ? "una recta" : "un plano";
  std::string t;
  if (p.codigo == codigo_geometria::ECUACION_IMPOSIBLE) {
    t = T("La ecuación n.º ") + std::to_string(p.imposible) + " se reduce a 0 = " + p.constanteImposible +
        ", que no es " + figura + T(" y no se cumple nunca: el sistema no tiene solución");
  } else {
    t = p.dimension == 2 ? Rectas(p, Punto(punto, separador)) : Planos(p, Punto(punto, separador));
  }
  // For x + y = 1, x - y = 0 and a third row 0 = 0, this adds «; la ecuación n.º 3 se reduce a 0 =
  // 0 y no es una recta». The verbs, the nouns and the article all follow varias.
  if (!p.identidades.empty()) {
    const bool varias = p.identidades.size() > 1;
    t += (varias ? "; las ecuaciones " : T("; la ecuación ")) + Numeros(p.identidades) +
         (varias ? " se reducen a 0 = 0 y no son " + std::string(p.dimension == 2 ? "rectas" : "planos")
                 : " se reduce a 0 = 0 y no es " + figura);
  }
  return t;
}

namespace {

// The coordinates come from the solve when the system has one solution, in the order of
// ordenBloque. Otherwise the list stays empty, except for a point ruled out by a denominator,
// which is read from Figura; its axes follow the same order.
std::vector<std::string> Coordenadas(const Resultado& r, bool fracciones) {
  std::vector<std::string> punto;
  if (r.tipo == Resultado::SIS_DETERMINADO && r.soluciones.size() == r.NumIncognitas()) {
    CConverMat conversor;
    for (const std::int32_t c : r.ordenBloque)
      punto.push_back(TextoSolucion(r, static_cast<std::size_t>(c), fracciones, conversor));
  } else if (r.ecuacionIndefinida > 0 && !r.todasAnulan) {
    // The point that a denominator excludes is no solution, so the solve
    // gives no text of it: the one the calculator's road gives.
    const FiguraGeometrica f = Figura(r);
    if (f.hayPunto)
      for (int k = 0; k < f.dimension; ++k) punto.push_back(text(f.punto[static_cast<std::size_t>(k)], r.separador));
  }
  return punto;
}

}  // namespace

std::string TextoDelPunto(const Resultado& r, bool fracciones) {
  const std::vector<std::string> punto = Coordenadas(r, fracciones);
  return punto.empty() ? std::string() : Parentesis(punto, r.separador);
}

// Classifies first, so a system without a picture returns before any text is made. Coordinates are
// worked out only for the code punto, the only one whose sentence uses them.
std::optional<InterpretacionGeometrica> Interpretar(const Resultado& r, bool fracciones) {
  std::optional<PosicionGeometrica> p = ClasificarPosicion(r, fracciones);
  if (!p) return std::nullopt;
  std::vector<std::string> punto;
  if (p->codigo == codigo_geometria::PUNTO) punto = Coordenadas(r, fracciones);
  std::string texto = TextoPosicion(*p, punto, r.separador);
  // Added last, after any note on the equations 0 = 0, because it qualifies the whole sentence:
  // the figures may meet and yet the points they share are excluded by a denominator. todasAnulan
  // chooses between all the points and the single one.
  if (r.ecuacionIndefinida > 0)
    texto += (r.todasAnulan ? ", pero todos anulan el denominador " : ", pero ese punto anula el denominador ") +
             r.denominadorNulo + T(" de la ecuación n.º ") + std::to_string(r.ecuacionIndefinida);
  return InterpretacionGeometrica{p->codigo, std::move(texto)};
}

std::optional<InterpretacionGeometrica> Interpretar(const Resultado& r) { return Interpretar(r, r.fracciones); }

}  // namespace orvanta
