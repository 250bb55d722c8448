// SPDX-License-Identifier: GPL-3.0-or-later
// LaTeX of a solve: amsmath environments only (aligned, array, vmatrix,
// \xrightarrow, \substack, \text).
#include "render/Latex.h"

#include <cctype>

#include "conversions/CConverMat.h"
#include "methods/PasosParametricos.h"
#include "platform/Text1252.h"
#include "solver/TextoSolucion.h"

namespace orvanta {

namespace {

// Turns a result, and optionally its steps, into a LaTeX fragment built up as one string.
// LatexResultado is the entry: a result with cases goes to LatexDiscusion, and any other is
// written as system, steps, kind of system and solution. The shared formatters produce the
// program's plain syntax first, and LatexExpresion or Formula then rewrites that text for math
// mode, while Texto wraps prose. Input strings are Windows-1252 and have to be converted once
// only, so text that has been through LatexExpresion or Texto must not go through either again.
bool Digito(char c) { return c >= '0' && c <= '9'; }

// Plain text inside \text{}: LaTeX's special characters escaped.
std::string Texto(const std::string& cp1252) {
  std::string t;
  // Converting before escaping is harmless: the bytes of a multibyte UTF-8 character are all above
  // 0x7F and match none of the cases. «a_1%» becomes \text{a\_1\%}.
  for (const char c : ToUtf8(cp1252)) {
    switch (c) {
      case '\\': t += "\\textbackslash{}"; break;
      case '{': case '}': case '$': case '&': case '#': case '_': case '%':
        t += '\\';
        t += c;
        break;
      case '^': t += "\\^{}"; break;
      case '~': t += "\\~{}"; break;
      default: t += c;
    }
  }
  return "\\text{" + t + "}";
}

// The sign stands outside the fraction, so -3/4 gives -\frac{3}{4}. The value must be in lowest
// terms: 4/2 left unreduced would be printed as a fraction, since its denominator is not 1.
std::string Numero(const Racional& q) {
  if (q.get_den() == 1) return q.get_num().get_str();
  const std::string signo = sgn(q) < 0 ? "-" : "";
  return signo + "\\frac{" + Entero(abs(q.get_num())).get_str() + "}{" + q.get_den().get_str() + "}";
}

// The first row sets the number of columns, so the rows must have equal length. With 4 columns,
// barra 3 gives the format rrr|r; barra 0 means no bar.
std::string Matriz_(const Matriz& a, std::size_t barra) {
  if (a.empty()) return "";
  const std::size_t columnas = a[0].size();
  std::string formato;
  for (std::size_t j = 0; j < columnas; ++j) formato += (barra > 0 && j == barra ? "|r" : "r");
  std::string t = "\\left(\\begin{array}{" + formato + "}\n";
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < a[i].size(); ++j) t += (j == 0 ? "" : " & ") + Numero(a[i][j]);
    t += i + 1 < a.size() ? " \\\\\n" : "\n";
  }
  return t + "\\end{array}\\right)";
}

std::string Determinante_(const Matriz& a) {
  std::string t = "\\begin{vmatrix}\n";
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < a[i].size(); ++j) t += (j == 0 ? "" : " & ") + Numero(a[i][j]);
    t += i + 1 < a.size() ? " \\\\\n" : "\n";
  }
  return t + "\\end{vmatrix}";
}

// columnas is the display order of the unknowns, and both the names and the coefficients are
// rearranged to follow it.
std::string Sistema(const Resultado& r, const std::vector<std::int32_t>& columnas) {
  std::vector<std::string> nombres;
  for (std::int32_t c : columnas) nombres.push_back(r.incognitas[static_cast<std::size_t>(c)]);
  std::string t = "\\[\n\\left\\{\\begin{aligned}\n";
  for (std::size_t i = 0; i < r.matrizExacta.size(); ++i) {
    // One slot more than the unknowns, for the constant. The rationals start at zero, so an
    // unknown missing from the equation keeps coefficient 0.
    std::vector<Racional> fila(columnas.size() + 1);
    // Moves each coefficient from its column to its display position: with columnas {2, 0}, the
    // coefficient of column 0 lands in fila[1].
    for (const auto& [c, q] : r.matrizExacta[i].coef)
      for (std::size_t k = 0; k < columnas.size(); ++k)
        if (columnas[k] == c) fila[k] = q;
    fila.back() = r.matrizExacta[i].termino;
    // GMP expects fractions in lowest terms with a positive denominator before they are compared
    // or used in arithmetic.
    fila.back().canonicalize();
    std::string e = LatexExpresion(TextoFila(fila, nombres, " "));
    // The first equals sign becomes the alignment point of the aligned environment. LatexExpresion
    // copies « = » unchanged, so it can still be found here.
    const std::size_t igual = e.find(" = ");
    if (igual != std::string::npos) e.replace(igual, 3, " &= ");
    t += e + (i + 1 < r.matrizExacta.size() ? " \\\\\n" : "\n");
  }
  return t + "\\end{aligned}\\right.\n\\]\n";
}

std::string Etapas(const std::vector<Etapa>& etapas) {
  std::string t;
  for (const Etapa& e : etapas) {
    t += "\\[\n";
    // A stage without operations, such as a starting matrix, gets no arrow; several operations are
    // stacked over a single one.
    if (!e.operaciones.empty()) {
      t += "\\xrightarrow{\\substack{";
      for (std::size_t k = 0; k < e.operaciones.size(); ++k)
        t += (k == 0 ? "" : " \\\\ ") + LatexExpresion(TextoOperacion(e.operaciones[k]));
      t += "}}\n";
    }
    // A determinant has no column of constants, so its stages are drawn without a bar whatever
    // e.barra holds.
    const std::size_t barra = e.clase == ClaseEtapa::Determinante ? 0 : static_cast<std::size_t>(e.barra);
    t += Matriz_(e.matriz, barra) + "\n\\]\n";
    for (const std::string& n : e.notas) t += "\\[" + Texto(n) + "\\]\n";
  }
  return t;
}

std::string Pasos_(const Pasos& p) {
  std::string t = "\\[" + Texto(TituloMetodo(p.metodo)) + "\\]\n";
  // Without steps there is only the title and the reason. A method that is merely not applicable
  // does not stop here: its reason is printed further down and the determinants, stages and
  // conclusion still follow.
  if (!p.disponible) return t + "\\[" + Texto(p.motivo) + "\\]\n";
  if (!p.decimales.empty()) {
    t += "\\[";
    for (std::size_t k = 0; k < p.decimales.size(); ++k)
      t += (k == 0 ? "" : ",\\quad ") + Texto(p.decimales[k].first) + " = " + Numero(p.decimales[k].second);
    t += "\\]\n";
  }
  if (!p.aplicable) t += "\\[" + Texto(p.motivo) + "\\]\n";
  for (const Determinante& d : p.determinantes) {
    t += "\\[\n\\det " + LatexExpresion(d.nombre) + " = " + Determinante_(d.matriz) + " = " + Numero(d.valor) + "\n\\]\n";
    t += Etapas(d.etapas);
  }
  t += Etapas(p.etapas);
  if (!p.inversa.empty()) t += "\\[\nA^{-1} = " + Matriz_(p.inversa, 0) + "\n\\]\n";
  t += "\\[" + Texto(TextoConclusion(p)) + "\\]\n";
  if (!p.despejes.empty()) {
    t += "\\[\n\\begin{aligned}\n";
    for (std::size_t k = 0; k < p.despejes.size(); ++k) {
      std::string e = LatexExpresion(TextoDespeje(p.despejes[k], p.nombres));
      const std::size_t igual = e.find(" = ");
      if (igual != std::string::npos) e.replace(igual, 3, " &= ");
      // The search text ends before the accented letter, so it matches whatever the encoding of
      // the rest. The remark is cut off and set again inside \text, since math mode would drop its
      // spaces and set it in italics.
      const std::size_t libre = e.find(" (inc");
      if (libre != std::string::npos) e = e.substr(0, libre) + "\\quad" + Texto(T(" (incógnita libre)"));
      t += e + (k + 1 < p.despejes.size() ? " \\\\\n" : "\n");
    }
    t += "\\end{aligned}\n\\]\n";
  }
  return t;
}

}  // namespace

// A scanner over Windows-1252 bytes in which each branch consumes a whole token and moves i past
// it. «F2 -> F2 - 3/4·F1» becomes F_{2} \to F_{2} - \frac{3}{4} \cdot F_{1}. What no branch
// recognises is copied, converted to UTF-8.
std::string LatexExpresion(const std::string& s) {
  std::string t;
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 5, " <-> ") == 0) {
      t += " \\leftrightarrow ";
      i += 5;
    } else if (s.compare(i, 4, " -> ") == 0) {
      t += " \\to ";
      i += 4;
    } else if (s[i] == '\xB7') {
      // The middle dot is the single byte B7 here, which is why the text must not have been
      // converted to UTF-8 before.
      t += " \\cdot ";
      ++i;
    } else if (s[i] == 'F' && i + 1 < s.size() && Digito(s[i + 1]) && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
      // An F is a row only when a digit follows and no letter or digit precedes it; in «xF2» both
      // the F and the 2 are copied as they stand.
      std::size_t j = i + 1;
      while (j < s.size() && Digito(s[j])) ++j;
      t += "F_{" + s.substr(i + 1, j - i - 1) + "}";
      i = j;
    } else if (Digito(s[i]) && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
      std::size_t j = i;
      while (j < s.size() && Digito(s[j])) ++j;
      // Digits are needed on both sides of the slash: «3/4» becomes a fraction, while «3/x» keeps
      // its slash. The test on j + 1 keeps the look-ahead inside the string.
      if (j + 1 < s.size() && s[j] == '/' && Digito(s[j + 1])) {
        std::size_t k = j + 1;
        while (k < s.size() && Digito(s[k])) ++k;
        t += "\\frac{" + s.substr(i, j - i) + "}{" + s.substr(j + 1, k - j - 1) + "}";
        i = k;
      } else {
        t += s.substr(i, j - i);
        i = j;
      }
    } else if (s[i] == '_') {
      // A_x: the subscript braced.
      std::size_t j = i + 1;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
      // Further underscores belong to the same subscript, so «A_b_c» gives A_{b_c}; two subscripts
      // in a row on one base would be an error in TeX.
      t += "_{" + s.substr(i + 1, j - i - 1) + "}";
      i = j;
    } else {
      // Converting one byte at a time works because each Windows-1252 character is exactly one
      // byte.
      t += ToUtf8(std::string(1, s[i]));
      ++i;
    }
  }
  return t;
}

// An expression of the program's syntax in LaTeX: products as \cdot, the
// exponent in braces («(m+1)^2», «2^(1/2)»).
std::string Formula(const std::string& s) {
  // Unlike LatexExpresion, this leaves quotients with their slash and gives rows and underscores
  // no treatment; only products and exponents are rewritten.
  std::string t;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '*' || c == '\xB7') {
      t += "\\cdot ";
    } else if (c == '^' && i + 1 < s.size() && s[i + 1] == '(') {
      // Counts the nesting to find the parenthesis that closes the exponent: «2^((m+1)/2)» becomes
      // 2^{(m+1)/2}. The outer pair is replaced by the braces, and the recursion handles powers
      // inside the exponent. If nothing closes it, the rest of the string is the exponent.
      int nivel = 0;
      std::size_t j = i + 1;
      for (; j < s.size(); ++j) {
        if (s[j] == '(') ++nivel;
        if (s[j] == ')' && --nivel == 0) break;
      }
      t += "^{" + Formula(s.substr(i + 2, j - i - 2)) + "}";
      i = j;
    } else if (c == '^') {
      std::size_t j = i + 1;
      while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == '.' || s[j] == ',')) ++j;
      // The braces hold the whole number together: without them TeX would raise only the 1 of
      // «m^12».
      t += "^{" + s.substr(i + 1, j - i - 1) + "}";
      // One step back, because the loop's own increment then lands on the first character after
      // the exponent.
      i = j - 1;
    } else {
      t += c;
    }
  }
  return t;
}

// A matrix of entries in the parameter.
std::string MatrizParametrica_(const MatrizParametrica& a, std::size_t barra, const std::string& m) {
  if (a.empty()) return "";
  std::string formato;
  for (std::size_t j = 0; j < a[0].size(); ++j) formato += (barra > 0 && j == barra ? "|c" : "c");
  std::string t = "\\left(\\begin{array}{" + formato + "}\n";
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The entry is requested with «*» for products, the sign that Formula turns into \cdot.
    for (std::size_t j = 0; j < a[i].size(); ++j) t += (j == 0 ? "" : " & ") + Formula(TextoEntrada(a[i][j], m, "*"));
    t += i + 1 < a.size() ? " \\\\\n" : "\n";
  }
  return t + "\\end{array}\\right)";
}

// Gauss's method with the parameter in the entries, the conditions, and
// each case with the steps of its rational value.
std::string Parametrico(const Pasos& p) {
  // The caller must have checked that p.parametrico is not null, as LatexDiscusion does.
  const PasosParametricos& q = *p.parametrico;
  const std::string& m = q.parametro;
  std::string t = "\\[" + Texto(TituloMetodo(p.metodo)) + "\\]\n";
  for (std::size_t k = 0; k < q.etapas.size(); ++k) {
    const EtapaParametrica& e = q.etapas[k];
    t += "\\[\n";
    if (!e.operaciones.empty()) {
      t += "\\xrightarrow{\\substack{";
      for (std::size_t i = 0; i < e.operaciones.size(); ++i)
        t += (i == 0 ? "" : " \\\\ ") + LatexExpresion(TextoOperacion(e.operaciones[i], m));
      t += "}}\n";
    }
    t += MatrizParametrica_(e.matriz, static_cast<std::size_t>(e.barra), m) + "\n\\]\n";
    for (const std::string& n : e.notas) t += "\\[" + Texto(n) + "\\]\n";
    // The conditions are one flat list for the whole method; scanning it for each stage puts them
    // under the matrix they belong to. A condition with etapa 1 appears below the second matrix.
    for (const CondicionParametrica& c : q.condiciones)
      if (static_cast<std::size_t>(c.etapa) == k) t += "\\[" + Texto(c.texto) + "\\]\n";
  }
  if (!q.despejes.empty()) {
    t += "\\[\n\\begin{aligned}\n";
    for (std::size_t k = 0; k < q.despejes.size(); ++k) {
      std::string e = Formula(TextoDespeje(q.despejes[k], p.nombres, m, "*"));
      const std::size_t libre = e.find(" (inc");
      if (libre != std::string::npos) e = e.substr(0, libre) + "\\quad" + Texto(T(" (incógnita libre)"));
      const std::size_t igual = e.find(" = ");
      if (igual != std::string::npos) e.replace(igual, 3, " &= ");
      t += e + (k + 1 < q.despejes.size() ? " \\\\\n" : "\n");
    }
    t += "\\end{aligned}\n\\]\n";
  }
  for (const CasoPasos& c : q.casos) {
    t += "\\[" + Texto(c.texto) + "\\]\n";
    // A case with steps is written by the same function as an ordinary numeric solve, complete
    // with its title; a case without them is just its sentence.
    if (c.pasos != nullptr) t += "\\[" + Texto("Con " + m + " = " + c.valor + ":") + "\\]\n" + Pasos_(*c.pasos);
  }
  return t;
}

// A discussion by parameters: each case's sentence, then its solutions.
std::string LatexDiscusion(const Resultado& r, const Pasos* pasos) {
  std::string t = "% Orvanta: amsmath\n";
  // Parametric steps take precedence over the numeric ones when the method carries them.
  if (pasos != nullptr) t += pasos->parametrico != nullptr ? Parametrico(*pasos) : Pasos_(*pasos);
  for (const CasoDiscusion& k : r.casos) {
    // The last text is the fallback for any type other than the three named ones.
    const std::string tipo = k.tipo == Resultado::SIS_DETERMINADO     ? T(": sistema compatible determinado")
                             : k.tipo == Resultado::SIS_INDETERMINADO ? T(": sistema compatible indeterminado")
                             : k.tipo == Resultado::SIS_INCOMPATIBLE  ? T(": sistema incompatible")
                                                                      : T(": una ecuación no está definida");
    t += "\\[" + Texto(k.texto + tipo) + "\\]\n";
    // Without solutions the sentence is enough, and an empty aligned block is avoided.
    if (k.soluciones.empty()) continue;
    t += "\\[\n\\begin{aligned}\n";
    for (const auto& [c, e] : k.soluciones)
      t += Texto(r.incognitas[static_cast<std::size_t>(c)]) + " &= " + Formula(e) + " \\\\\n";
    t += "\\end{aligned}\n\\]\n";
  }
  return t;
}

std::string LatexResultado(const Resultado& r, const Pasos* pasos) {
  if (!r.casos.empty()) return LatexDiscusion(r, pasos);
  const std::vector<std::int32_t> columnas = OrdenColumnas(r);
  std::string t = "% Orvanta: amsmath\n";
  // The system is built from the exact matrix, so an inexact result starts directly with its steps
  // or its solution.
  if (r.Exacto()) t += Sistema(r, columnas);
  if (pasos != nullptr) t += Pasos_(*pasos);
  const char* tipo = r.tipo == Resultado::SIS_DETERMINADO     ? "Sistema compatible determinado"
                     : r.tipo == Resultado::SIS_INDETERMINADO ? "Sistema compatible indeterminado"
                                                              : "Sistema incompatible";
  t += "\\[" + Texto(tipo) + "\\]\n";
  // An incompatible system has no values to list, so the solution block is not even opened.
  if (r.tipo == Resultado::SIS_INCOMPATIBLE) return t;
  CConverMat conversor;
  t += "\\[\n\\begin{aligned}\n";
  for (std::size_t k = 0; k < columnas.size(); ++k) {
    const auto c = static_cast<std::size_t>(columnas[k]);
    std::string s;
    if (r.Exacto()) {
      // From the exact data: fractions without the block's parentheses.
      const SolucionIncognita& u = r.soluciones[c];
      Despeje d;
      // The position in the display order, not the column in r: it must index nombres, which is
      // built below in that same order. With columnas {2, 0}, the first unknown gets 0 and
      // nombres[0] is the name of column 2.
      d.columna = static_cast<std::int32_t>(k);
      d.libre = u.libre;
      d.constante = u.constante;
      d.constante.canonicalize();
      for (const auto& [f, q] : u.terminos)
        for (std::size_t j = 0; j < columnas.size(); ++j)
          if (columnas[j] == f) {
            // The free unknown f is renumbered in the same way, from its column in r to its
            // display position j.
            d.terminos.emplace_back(static_cast<std::int32_t>(j), q);
            d.terminos.back().second.canonicalize();
          }
      std::vector<std::string> nombres;
      for (std::int32_t x : columnas) nombres.push_back(r.incognitas[static_cast<std::size_t>(x)]);
      // TextoDespeje starts with the name and « = », which are cut off because the left side is
      // written separately with its alignment mark; for «x1» that is 2 + 3 = 5 characters. A free
      // unknown is shown equal to itself.
      s = d.libre ? r.incognitas[c] : TextoDespeje(d, nombres).substr(r.incognitas[c].size() + 3);
    } else {
      s = TextoSolucion(r, c, true, conversor);
    }
    t += LatexExpresion(r.incognitas[c]) + " &= " + LatexExpresion(s) + (k + 1 < columnas.size() ? " \\\\\n" : "\n");
  }
  return t + "\\end{aligned}\n\\]\n";
}

}  // namespace orvanta
