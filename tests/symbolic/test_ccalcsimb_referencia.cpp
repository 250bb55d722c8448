// SPDX-License-Identifier: GPL-3.0-or-later
// CCalcSimb against a plain, slow reading of its comparison and of the sum
// of polynomials, written here step by step on the class's splitters: the
// class skips work (signatures, simple texts, kinds of factors, exhausted
// terms) and must still give the same answers and the same texts. The
// splitters themselves, which cut in one pass, are checked against repeated
// searches for the next outer operator.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/NumberText.h"
#include "test_ccalcsimb_prueba.h"

namespace orvanta {
namespace {

using Lista = std::vector<std::string>;
using Par = std::pair<std::string, std::string>;

// Recomputes by exhaustive pairing what CCalcSimb answers, so that random texts can be run through
// both and compared. In Referencia, Sumas splits into terms, Terminos into a coefficient and
// factors, Factores into base and exponent, and Atomos goes back to Sumas with the text inside a
// quotient, parentheses or call. SumaPolinomios and AgruparPotencias are built on that equality.
// Generador supplies the texts for those tests, while LecturaDeCortes checks the splitters that
// Referencia itself relies on. Both sides of a comparison use the same calculator under one fixed
// separator.
class Referencia {
 public:
  explicit Referencia(CCalcSimb& c) : c_(c), p_(c) {}

  // Counts the terms of a that have an equal in b, then requires that count to be the size of both
  // lists. Order therefore does not matter, and an extra term on either side makes the sums
  // differ.
  bool Sumas(const std::string& a, const std::string& b) {
    const auto A = p_.Terminos(a), B = p_.Terminos(b);
    std::size_t cuenta = 0;
    for (const auto& t : A)
      for (const auto& u : B)
        if (Terminos(t, u)) {
          ++cuenta;
          // Each t may count once. With "x+y" against "x+x" the count is 1 and the sums differ;
          // without the break x would count twice and reach 2, the size of both lists.
          break;
        }
    return cuenta == A.size() && cuenta == B.size();
  }

  bool Terminos(const std::string& t1, const std::string& t2) {
    const auto [c1, r1] = p_.Coeficiente(t1);
    const auto [c2, r2] = p_.Coeficiente(t2);
    // Coefficients are compared as text, with no numeric tolerance. "1*x" still equals "x",
    // because a missing coefficient is read as "1".
    if (c1 != c2) return false;
    // For a bare number the rest is empty and splits into one empty factor, not into none. Two
    // equal constants therefore match through that single empty factor.
    const auto F = p_.Factores(r1), G = p_.Factores(r2);
    std::size_t cuenta = 0;
    for (const auto& f : F)
      for (const auto& g : G)
        if (Factores(f, g)) {
          ++cuenta;
          break;
        }
    return cuenta == F.size() && cuenta == G.size();
  }

  // A missing exponent is read as "1", so "x^1" equals "x". Exponents are compared as atoms too,
  // which makes "x^(a+b)" equal to "x^(b+a)".
  bool Factores(const std::string& f1, const std::string& f2) {
    const auto [b1, e1] = p_.Potencia(f1);
    const auto [b2, e2] = p_.Potencia(f2);
    return Atomos(b1, b2) && Atomos(e1, e2);
  }

  bool Atomos(const std::string& a1, const std::string& a2) {
    if (CCalcSimbPrueba::Mayusculas(a1) == CCalcSimbPrueba::Mayusculas(a2)) return true;
    const int p1 = c_.PosOperadorExterno(a1, "/", 1), p2 = c_.PosOperadorExterno(a2, "/", 1);
    // The quotient test has to come before the parentheses test: "(a+b)/(c)" also starts with "(",
    // and removing its first and last characters would leave "a+b)/(c". Positions are 1-based, so
    // for "a/b" p1 is 2 and the two cuts give "a" and "b".
    if (p1 >= 1 && p2 >= 1)
      return Sumas(a1.substr(0, p1 - 1), a2.substr(0, p2 - 1)) &&
             Sumas(a1.substr(p1), a2.substr(p2));
    if (!a1.empty() && !a2.empty() && a1[0] == '(' && a2[0] == '(')
      return Sumas(Interior(a1), Interior(a2));
    const auto q1 = a1.find('('), q2 = a2.find('(');
    // A parenthesis at index 0 means there is no name in front, so a group never equals a call.
    if (q1 == std::string::npos || q2 == std::string::npos || q1 == 0 || q2 == 0) return false;
    if (CCalcSimbPrueba::Mayusculas(a1.substr(0, q1)) !=
        CCalcSimbPrueba::Mayusculas(a2.substr(0, q2)))
      return false;
    return Sumas(Argumento(a1, q1), Argumento(a2, q2));
  }

  // Each term of a absorbs at most one term of b with the same rest, and both are then emptied so
  // they are not used again. Combined terms are written first, then what is left of a, then what
  // is left of b: "x+y" and "y+z" give "2*y+x+z".
  std::string SumaPolinomios(const std::string& a, const std::string& b) {
    auto A = p_.Terminos(a), B = p_.Terminos(b);
    std::string acc;
    for (auto& ti : A) {
      const auto [ci, ri] = p_.Coeficiente(ti);
      for (auto& tj : B) {
        if (ti.empty()) break;
        if (tj.empty()) continue;
        const auto [cj, rj] = p_.Coeficiente(tj);
        if (!Sumas(ri, rj)) continue;
        const std::string s = text(value(ci) + value(cj));
        const std::string t =
            ri.empty() ? s : CCalcSimbPrueba(c_).Regla("ProductoCoeficiente", s, ri);
        // A pair that cancels writes nothing, yet both terms are still cleared below, or they
        // would reappear among the leftovers.
        if (t != "0") acc += CCalcSimbPrueba::AplicarSigno("+", t);
        ti.clear();
        tj.clear();
      }
    }
    for (const auto& t : A)
      if (!t.empty() && t != "0") acc += CCalcSimbPrueba::AplicarSigno("+", t);
    for (const auto& t : B)
      if (!t.empty() && t != "0") acc += CCalcSimbPrueba::AplicarSigno("+", t);
    return acc.empty() ? "0" : CCalcSimbPrueba::LimpiarSigno(acc);
  }

  // Each factor merges with at most one later factor of equal base. In "x*y*x*x" the first x takes
  // the third factor and becomes x^2, y stays, and the last x has no partner left, giving
  // "x^2*y*x".
  std::string AgruparPotencias(const std::string& producto) {
    CCalcSimbPrueba reglas(c_);
    auto f = p_.Factores(producto);
    std::string r;
    for (std::size_t i = 0; i < f.size(); ++i) {
      if (f[i].empty()) continue;
      const auto [bi, ei] = p_.Potencia(f[i]);
      for (std::size_t j = i + 1; j < f.size(); ++j) {
        if (f[j].empty()) continue;
        const auto [bj, ej] = p_.Potencia(f[j]);
        if (!Sumas(bi, bj)) continue;
        f[i] = reglas.Regla("PotenciaSimple", bi,
                            reglas.EncerrarExponente(reglas.Regla("Suma", ei, ej)));
        f[j].clear();
        // The loop must stop here, since bi and ei still describe the factor as it was before the
        // merge.
        break;
      }
      if (f[i] != "1") r += (r.empty() ? "" : "*") + f[i];
    }
    return r.empty() ? "1" : r;
  }

 private:
  static std::string Interior(const std::string& t) {
    return t.size() >= 2 ? t.substr(1, t.size() - 2) : "";
  }
  static std::string Argumento(const std::string& t, std::size_t q) {
    // Here q is the 0-based index of "(". For "f(x*y)", q is 1 and three characters are taken from
    // index 2. The size test keeps the unsigned subtraction from wrapping when the text ends at
    // "(".
    return q + 2 <= t.size() ? t.substr(q + 1, t.size() - q - 2) : "";
  }
  CCalcSimb& c_;
  CCalcSimbPrueba p_;
};

// Random sums of products of a few atoms, with coefficients, powers,
// fractions and calls, in both cases of letters.
class Generador {
 public:
  explicit Generador(unsigned semilla) : gen_(semilla) {}

  // A product of up to n factors, with numbers among them.
  std::string Producto(int n) {
    std::string p;
    const int k = Entre(1, n);
    for (int i = 0; i < k; ++i) {
      if (i > 0) p += '*';
      p += Entre(0, 5) == 0 ? std::string(Entre(0, 1) ? "2" : "1") : Factor();
    }
    return p;
  }

  std::string Suma(int maxTerminos) {
    std::string s;
    const int n = Entre(1, maxTerminos);
    for (int i = 0; i < n; ++i) {
      const int signo = Entre(0, 2);
      // A first term gets "-" one time in three and a leading "+" one time in twelve; later terms
      // always get a sign.
      if (i > 0 || signo == 0)
        s += signo == 0 ? "-" : "+";
      else if (signo == 1 && Entre(0, 3) == 0)
        s += "+";  // now and then a leading "+"
      s += Termino();
    }
    return s;
  }

 private:
  // The standard fixes the sequence of mt19937 but not the algorithm of uniform_int_distribution,
  // so a seed may produce other texts with another standard library.
  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }

  std::string Termino() {
    static const char* coefs[] = {"", "", "", "2*", "3*", "1*", "0,5*", "1E+20*", "2"};
    std::string t = coefs[Entre(0, 8)];
    // The empty test must come first, because back() on an empty string is undefined.
    if (!t.empty() && t.back() != '*') return t;  // a bare number
    const int n = Entre(1, 4);
    for (int i = 0; i < n; ++i) {
      if (i > 0) t += '*';
      t += Factor();
    }
    return t;
  }

  std::string Factor() {
    // Several atoms are equal only by reordering, such as "(a+b)" and "(b+a)", or by reordering
    // and case, such as "f(x*y)" and "F(y*x)"; "(a-b)" is a near miss. The range passed to Entre
    // must follow the size of this array.
    static const char* atomos[] = {"x", "X", "y", "z", "x1", "Sin(x)", "SIN(X)", "(a+b)",
                                   "(b+a)", "(a-b)", "f(x*y)", "F(y*x)"};
    std::string f = atomos[Entre(0, 11)];
    switch (Entre(0, 5)) {
      case 0: f += "^2"; break;
      case 1: f += "^1"; break;
      case 2: f += "^(a+b)"; break;
      default: break;
    }
    return f;
  }

  std::mt19937 gen_;
};

TEST(CCalcSimbReferencia, SumasIgualesComoLaLectura) {
  SeparadorFijo fijo(',');
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  Referencia ref(c);
  Generador g(2026);
  int iguales = 0;
  for (int n = 0; n < 4000; ++n) {
    // Every third pair repeats a, which gives 1334 equal pairs out of 4000 whatever the generator
    // draws.
    const std::string a = g.Suma(3), b = n % 3 == 0 ? a : g.Suma(3);
    const bool esperado = ref.Sumas(a, b);
    iguales += esperado;
    ASSERT_EQ(p.SumasIguales(a, b), esperado) << a << " / " << b;
  }
  EXPECT_GT(iguales, 1000);  // the generator does produce equal pairs
}

TEST(CCalcSimbReferencia, SumaPolinomiosComoLaLectura) {
  for (char sep : {',', '.'}) {
    SeparadorFijo fijo(sep);
    CCalcSimb c;
    CCalcSimbPrueba p(c);
    Referencia ref(c);
    // Seeded anew for each separator, so both rounds use the same sums, differing only in the
    // decimal character.
    Generador g(7);
    for (int n = 0; n < 3000; ++n) {
      const std::string a = ConSeparador(g.Suma(6), sep), b = ConSeparador(g.Suma(6), sep);
      ASSERT_EQ(p.Regla("SumaPolinomios", a, b), ref.SumaPolinomios(a, b)) << a << " / " << b;
    }
  }
}

TEST(CCalcSimbReferencia, AgruparPotenciasComoLaLectura) {
  SeparadorFijo fijo(',');
  CCalcSimb c;
  CCalcSimbPrueba p(c);
  Referencia ref(c);
  Generador g(99);
  for (int n = 0; n < 3000; ++n) {
    const std::string f = g.Producto(8);
    ASSERT_EQ(p.Regla("AgruparPotencias", f), ref.AgruparPotencias(f)) << f;
  }
}

// The splitters cut a text in one pass; here they are read as repeated
// searches for the next outer operator, on a plain character-by-character
// reading of the outer-operator scan.
class LecturaDeCortes {
 public:
  explicit LecturaDeCortes(char sep) : sep_(sep) {}

  static bool Digito(int c) { return c >= '0' && c <= '9'; }
  static bool Letra(int c) {
    static const std::string espanolas = "\xC1\xC9\xCD\xD3\xDA\xD1\xE1\xE9\xED\xF3\xFA\xF1";
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c > 0 && espanolas.find(static_cast<char>(c)) != std::string::npos);
  }

  // 1-based; characters outside the text read as 0.
  static int Car(const std::string& e, int i) {
    // The cast makes bytes above 0x7F positive. Where char is signed, 0xB7 would otherwise read as
    // negative and never match the product sign in Pos.
    return i >= 1 && i <= static_cast<int>(e.size()) ? static_cast<unsigned char>(e[i - 1]) : 0;
  }

  static int Pos(const std::string& e, const std::string& ops, int inicio) {
    int previo = 0, prof = 0;
    // The scan starts at 1 even when inicio is later, because depth and previous character must
    // already be right on reaching inicio. An unmatched ")" makes the depth negative, and nothing
    // is found until it returns to 0.
    for (int i = 1; i <= static_cast<int>(e.size()); ++i) {
      const int c = Car(e, i);
      if (c == '(') ++prof;
      if (c == ')') --prof;
      const bool en = ops.find(static_cast<char>(c)) != std::string::npos;
      if (prof == 0 && i >= inicio) {
        if (c == '*' || c == 0xB7 || c == '/' || c == '^') {
          if (en) return i;
        } else if (c == '+' || c == '-') {
          bool signo = previo == '*' || previo == 0xB7 || previo == '/' || previo == '^';
          // Tells the sign of a numeric exponent from an operator by walking back over the digits
          // before the letter. In "2,5E+3" the walk stops at the comma, so "+" is part of the
          // number; in "x1E+3" it stops at x, so "x1E" is a name and "+" is an operator.
          if (!signo && (previo == 'd' || previo == 'D' || previo == 'E' || previo == 'e') &&
              i - 2 >= 1 && Digito(Car(e, i - 2))) {
            int k = i - 2;
            while (k >= 1 && Digito(Car(e, k))) --k;
            signo = !Letra(Car(e, k)) && Car(e, k) != '_';
          }
          if (!signo && en) return i;
        }
      }
      previo = c;
    }
    return 0;
  }

  // Searching from inicio + 1 leaves an operator at the start of a piece inside it. With salto 0,
  // "-x+y" gives "-x" and "+y"; with salto 1 the operator is dropped, and "x*" gives "x" and an
  // empty piece.
  static Lista Cortar(const std::string& e, const std::string& ops, int salto) {
    Lista v;
    const int n = static_cast<int>(e.size());
    for (int inicio = 1;;) {
      const int sig = Pos(e, ops, inicio + 1);
      const int fin = sig != 0 ? sig - 1 : n;
      v.push_back(fin >= inicio ? e.substr(inicio - 1, fin - inicio + 1) : "");
      if (fin == n) return v;
      inicio = sig + salto;
    }
  }

  Par Coeficiente(const std::string& t) const {
    const int n = static_cast<int>(t.size());
    const int clase = Car(t, 1) == '+' ? 1 : (Car(t, 1) == '-' ? 2 : 3);
    const int s = clase == 3 ? 1 : 2;
    int m = Pos(t, "*\xB7", 1), p = Pos(t, "^", 1);
    // An absent operator counts as n + 1, just past the end. For "3" both positions are 2, so m <=
    // p holds and the whole text is the coefficient. For "2^x*3" the power comes first, so 2 is a
    // base and the coefficient is "1".
    if (m == 0) m = n + 1;
    if (p == 0) p = n + 1;
    if ((Digito(Car(t, s)) || Car(t, s) == static_cast<unsigned char>(sep_)) && m <= p)
      return {(clase == 2 ? "-" : "") + t.substr(s - 1, m - s), m <= n ? t.substr(m) : ""};
    return {clase == 2 ? "-1" : "1", s - 1 <= n ? t.substr(s - 1) : ""};
  }

  static Par Potencia(const std::string& f) {
    const int p = Pos(f, "^", 1);
    // An outer sum or product is not a single power. The "-" in "x^-1" is a sign to Pos, so that
    // text still splits into "x" and "-1".
    if (Pos(f, "+-*\xB7", 1) == 0 && p != 0) return {f.substr(0, p - 1), f.substr(p)};
    return {f, "1"};
  }

 private:
  char sep_;
};

TEST(CCalcSimbReferencia, CortesComoLaLectura) {
  // Letters are drawn independently, so unbalanced parentheses, doubled operators and empty texts
  // occur as well. Digits next to e, E, d, D and "_" exercise the exponent sign rule.
  const std::string alfabeto = "xXe E d D_1290,.+-*/^()\xB7\xF1\xFC";
  std::mt19937 gen(31);
  std::uniform_int_distribution<int> largo(0, 14),
      letra(0, static_cast<int>(alfabeto.size()) - 1);
  for (char sep : {',', '.'}) {
    SeparadorFijo fijo(sep);
    CCalcSimb c;
    CCalcSimbPrueba p(c);
    LecturaDeCortes lectura(sep);
    for (int n = 0; n < 20000; ++n) {
      std::string t;
      for (int k = largo(gen); k > 0; --k) t += alfabeto[letra(gen)];
      ASSERT_EQ(c.PosOperadorExterno(t, "+-*\xB7/^", 1), LecturaDeCortes::Pos(t, "+-*\xB7/^", 1))
          << t;
      ASSERT_EQ(c.PosOperadorExterno(t, "-", 2), LecturaDeCortes::Pos(t, "-", 2)) << t;
      ASSERT_EQ(p.Terminos(t), LecturaDeCortes::Cortar(t, "+-", 0)) << t;
      ASSERT_EQ(p.Factores(t), LecturaDeCortes::Cortar(t, "*\xB7", 1)) << t;
      ASSERT_EQ(p.Coeficiente(t), lectura.Coeficiente(t)) << t;
      ASSERT_EQ(p.Potencia(t), LecturaDeCortes::Potencia(t)) << t;
    }
  }
}

}  // namespace
}  // namespace orvanta
