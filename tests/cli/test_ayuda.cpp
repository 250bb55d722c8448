// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages promise only what the program does: every system they show
// is marked (<pre class="ejemplo">), solved here with orvanta-resolver and
// compared with the block or the message the page prints after it.
//
// Page conventions: the text of an example up to the last empty line before
// a line «// Sistema ...» is the document (as typed, without a final line
// break); from that line on, the block exactly as the program appends it
// (with --pasos or --comprobar in data-opciones, from their first line «// Pasos:» or
// «// Comprobación» on: the lines the program prints). An example without a block is followed by
// <p class="mensaje">, the message the program shows. data-opciones holds
// options of orvanta-resolver (the configuration dialog's settings); the
// decimal separator is the comma unless they say otherwise. Other <pre>
// blocks (commands to type) are marked class="orden".
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Proceso.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

struct Ejemplo {
  std::string donde;  // page and line, for the messages
  std::vector<std::string> opciones;
  std::string documento;
  std::string bloque;   // "" when a message is expected
  std::string mensaje;  // "" when a block is expected
};

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Entidades(std::string s) {
  const std::vector<std::pair<std::string, std::string>> tabla = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", "\xC2\xA0"}, {"&amp;", "&"}};
  for (const auto& [entidad, texto] : tabla) {
    for (std::size_t p = s.find(entidad); p != std::string::npos; p = s.find(entidad, p + texto.size())) {
      s.replace(p, entidad.size(), texto);
    }
  }
  return s;
}

std::string SinEtiquetas(const std::string& s) {
  std::string r;
  bool dentro = false;
  for (char c : s) {
    if (c == '<') dentro = true;
    if (!dentro) r += c;
    if (c == '>') dentro = false;
  }
  return r;
}

std::string Atributo(const std::string& etiqueta, const std::string& nombre) {
  const std::string clave = " " + nombre + "=\"";
  const std::size_t p = etiqueta.find(clave);
  if (p == std::string::npos) return "";
  const std::size_t inicio = p + clave.size();
  return Entidades(etiqueta.substr(inicio, etiqueta.find('"', inicio) - inicio));
}

// Every <pre> of the page; fails the test for one that is not marked.
std::vector<Ejemplo> EjemplosDe(const fs::path& pagina) {
  const std::string html = Leer(pagina);
  std::vector<Ejemplo> ejemplos;
  for (std::size_t p = html.find("<pre"); p != std::string::npos; p = html.find("<pre", p + 1)) {
    const std::size_t finEtiqueta = html.find('>', p);
    const std::size_t cierre = html.find("</pre>", finEtiqueta);
    const std::string etiqueta = html.substr(p, finEtiqueta - p);
    const std::string donde = pagina.filename().string() + ":" +
                              std::to_string(1 + std::count(html.begin(), html.begin() + p, '\n'));
    const std::string clase = Atributo(etiqueta, "class");
    if (clase == "orden") continue;
    if (clase != "ejemplo") {
      ADD_FAILURE() << donde << ": un <pre> sin class=\"ejemplo\" ni class=\"orden\"";
      continue;
    }
    const std::string crudo = html.substr(finEtiqueta + 1, cierre - finEtiqueta - 1);
    EXPECT_EQ(crudo.find('<'), std::string::npos) << donde << ": etiquetas dentro del ejemplo";
    Ejemplo e;
    e.donde = donde;
    std::istringstream opciones(Atributo(etiqueta, "data-opciones"));
    for (std::string o; opciones >> o;) e.opciones.push_back(o);
    if (std::find(e.opciones.begin(), e.opciones.end(), "--separador-decimal") == e.opciones.end()) {
      e.opciones.insert(e.opciones.end(), {"--separador-decimal", ","});
    }
    const std::string texto = Entidades(crudo);
    // The last block: a document may hold the block of an earlier solve.
    std::size_t bloque = texto.rfind("\n\n// Sistema ");
    // Or the block of a discussion by parameters.
    const std::size_t discusion = texto.rfind("\n\n// Discusión ");
    if (discusion != std::string::npos && (bloque == std::string::npos || discusion > bloque)) bloque = discusion;
    // With --pasos or --comprobar the output opens with their lines.
    for (const char* inicio : {"\n\n// Pasos: ", "\n\n// Comprobación "})
      if (const std::size_t p = texto.find(inicio); p != std::string::npos && p < bloque) bloque = p;
    if (bloque != std::string::npos) {
      e.documento = texto.substr(0, bloque);
      e.bloque = texto.substr(bloque + 2) + "\n";
    } else {
      e.documento = texto;
      const std::size_t siguiente = html.find_first_not_of(" \r\n", cierre + 6);
      const std::string marca = "<p class=\"mensaje\">";
      if (html.compare(siguiente, marca.size(), marca) != 0) {
        ADD_FAILURE() << donde << ": un ejemplo sin bloque «// Sistema» ni <p class=\"mensaje\">";
        continue;
      }
      const std::size_t inicio = siguiente + marca.size();
      std::string m = Entidades(SinEtiquetas(html.substr(inicio, html.find("</p>", inicio) - inicio)));
      std::replace(m.begin(), m.end(), '\n', ' ');
      e.mensaje = m + "\n";
    }
    ejemplos.push_back(e);
  }
  return ejemplos;
}

// The pages show the window's messages; the command-line solver prints the
// same words after the program's name and the document's place:
// «orvanta-resolver: (entrada estándar):2:7: Se esperaba expresión» is the
// window's «Error en línea 2, columna 7: Se esperaba expresión», and the line
// of an equation («…:2: La ecuación n.º 2 …») is only in the solver's form.
std::string MensajeDeLaVentana(const std::string& error) {
  const std::string prefijo = "orvanta-resolver: (entrada estándar)";
  if (error.rfind(prefijo, 0) != 0) return "(sin el prefijo «" + prefijo + "»): " + error;
  std::string resto = error.substr(prefijo.size());
  std::vector<std::string> numeros;
  while (resto.size() > 1 && resto[0] == ':' && std::isdigit(static_cast<unsigned char>(resto[1]))) {
    std::size_t fin = 1;
    while (std::isdigit(static_cast<unsigned char>(resto[fin]))) ++fin;
    numeros.push_back(resto.substr(1, fin - 1));
    resto.erase(0, fin);
  }
  if (resto.rfind(": ", 0) != 0) return error;
  resto.erase(0, 2);
  if (numeros.size() == 2) return "Error en línea " + numeros[0] + ", columna " + numeros[1] + ": " + resto;
  return resto;
}

TEST(Ayuda, CadaEjemploDaLoQueDiceLaPagina) {
  const fs::path carpeta = fs::path(ORVANTA_RAIZ) / "src/app/ayuda";
  std::vector<fs::path> paginas;
  for (const auto& entrada : fs::directory_iterator(carpeta)) {
    if (entrada.path().extension() == ".html") paginas.push_back(entrada.path());
  }
  std::sort(paginas.begin(), paginas.end());
  ASSERT_FALSE(paginas.empty()) << carpeta;
  std::size_t vistos = 0;
  for (const fs::path& pagina : paginas) {
    for (const Ejemplo& e : EjemplosDe(pagina)) {
      SCOPED_TRACE(e.donde);
      ++vistos;
      const prueba::Salida s = prueba::Resolutor(e.opciones, e.documento);
      if (e.mensaje.empty()) {
        EXPECT_EQ(s.estado, 0) << s.error;
        EXPECT_EQ(s.salida, e.bloque);
      } else {
        EXPECT_EQ(s.estado, 1);
        EXPECT_EQ(s.salida, "");
        EXPECT_EQ(MensajeDeLaVentana(s.error), e.mensaje) << s.error;
      }
    }
  }
  // A page whose markup the reader no longer understands must not pass
  // with nothing checked.
  EXPECT_GT(vistos, 0u);
}

// The claims of a text written as «system» da «line» (the block holds the
// line «// line») and «expression» es number (x = expression gives that
// number), and every «...» between them is checked.
void ComprobarAfirmaciones(const std::string& texto, const std::string& origen) {
  const std::string abre = "«", cierra = "»";
  std::size_t vistas = 0;
  for (std::size_t p = texto.find(abre); p != std::string::npos; p = texto.find(abre, p + 1)) {
    const std::size_t inicio = p + abre.size();
    const std::size_t fin = texto.find(cierra, inicio);
    if (fin == std::string::npos) break;
    const std::string a = texto.substr(inicio, fin - inicio);
    std::string resto = texto.substr(fin + cierra.size(), 64);
    std::replace(resto.begin(), resto.end(), '\n', ' ');
    std::string sistema, linea;
    if (resto.rfind(" da " + abre, 0) == 0) {
      const std::size_t b = 4 + abre.size();
      sistema = a;
      linea = "// " + resto.substr(b, resto.find(cierra, b) - b) + "\n";
    } else if (resto.rfind(" es ", 0) == 0 && resto.size() > 4 && std::isdigit(static_cast<unsigned char>(resto[4]))) {
      std::size_t n = 4;
      while (n < resto.size() && (std::isdigit(static_cast<unsigned char>(resto[n])) || resto[n] == ',')) ++n;
      while (n > 4 && resto[n - 1] == ',') --n;
      sistema = "x = " + a;
      linea = "// x = " + resto.substr(4, n - 4) + "\n";
    } else {
      continue;
    }
    SCOPED_TRACE(origen + ": «" + a + "»");
    ++vistas;
    const prueba::Salida s = prueba::Resolutor({"--separador-decimal", ","}, sistema);
    EXPECT_EQ(s.estado, 0) << s.error;
    EXPECT_NE(s.salida.find("\n" + linea), std::string::npos) << s.salida << " / " << linea;
  }
  EXPECT_GT(vistas, 0u) << origen;
}

TEST(Ayuda, LasAfirmacionesDeHelpSeCumplen) {
  const prueba::Salida ayuda = prueba::Resolutor({"--help"});
  ASSERT_EQ(ayuda.estado, 0);
  ComprobarAfirmaciones(ayuda.salida, "--help");
}

TEST(Ayuda, ElReadmeDiceLoQueHaceElPrograma) {
  const std::string readme = Leer(fs::path(ORVANTA_RAIZ) / "README.md");
  ComprobarAfirmaciones(readme, "README.md");
  // Its example: the fenced system and the fenced block after it.
  std::vector<std::string> bloques;
  std::istringstream lineas(readme);
  bool dentro = false;
  for (std::string linea; std::getline(lineas, linea);) {
    if (linea.rfind("```", 0) == 0) {
      dentro = !dentro;
      if (dentro) bloques.emplace_back();
    } else if (dentro) {
      bloques.back() += linea + "\n";
    }
  }
  std::size_t ejemplos = 0;
  for (std::size_t i = 1; i < bloques.size(); ++i) {
    if (bloques[i].rfind("\n// Sistema ", 0) != 0) continue;
    ++ejemplos;
    const prueba::Salida s = prueba::Resolutor({"--separador-decimal", ","}, bloques[i - 1]);
    EXPECT_EQ(s.estado, 0) << s.error;
    EXPECT_EQ(s.salida, bloques[i].substr(1));
  }
  EXPECT_GT(ejemplos, 0u);
}

}  // namespace
}  // namespace orvanta
