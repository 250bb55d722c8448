// Parsing of the command line: long options with their value either in the
// next argument or after "=", "--" ending the options, one document at most.
#include "cli/Opciones.h"

#include <charconv>

namespace orvanta::cli {

namespace {

// The bounds here repeat the test in LeerCifras and the range printed by TextoAyuda, so the three
// must change together.
constexpr const char* RANGO_CIFRAS = "Las cifras de redondeo interno deben estar entre 0 y 22";

// Ends parsing by throwing, so a caller never gets half-filled options; Ejecutar prints the
// message and exits with 2. Because it is marked noreturn, LeerCodificacion can end with a call to
// it and no return.
[[noreturn]] void Uso(const std::string& mensaje) {
  throw ErrorUso{"orvanta-resolver: " + mensaje +
                 "\nPruebe «orvanta-resolver --help» para más información."};
}

// The number must fill the whole text: "10x" stops before fin, and "+5" or " 5" is not accepted by
// from_chars, so each is refused, as is a value too large for an int. "007" gives 7.
std::int16_t LeerCifras(const std::string& texto) {
  int valor = -1;
  const char* fin = texto.data() + texto.size();
  const auto [p, ec] = std::from_chars(texto.data(), fin, valor);
  if (texto.empty() || ec != std::errc() || p != fin || valor < 0 || valor > 22) {
    Uso(RANGO_CIFRAS);
  }
  // The range check above makes this narrowing lossless.
  return static_cast<std::int16_t>(valor);
}

// Letter case is ignored, so "UTF-8" is taken as "utf-8". Automatica is never returned: automatic
// detection is had only by leaving the option out.
Codificacion LeerCodificacion(const std::string& texto) {
  std::string s;
  // The cast to unsigned char is needed because tolower is undefined for the negative values that
  // non-ASCII bytes can have as plain char.
  for (char c : texto) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s == "cp1252" || s == "windows-1252") return Codificacion::Cp1252;
  if (s == "utf-8" || s == "utf8") return Codificacion::Utf8;
  Uso("codificación desconocida «" + texto + "» (use cp1252 o utf-8)");
}

}  // namespace

// One pass from left to right: a repeated option keeps its last value, and a bad argument raises
// the error even after "--help".
Opciones LeerOpciones(const std::vector<std::string>& argumentos) {
  Opciones o;
  bool hayArchivo = false;
  bool soloArchivos = false;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    // The size test leaves a bare "--" to its own branch below.
    if (!soloArchivos && a.size() > 2 && a.compare(0, 2, "--") == 0) {
      std::string nombre = a;
      std::optional<std::string> valor;
      // Only the first "=" splits. "--cifras=" yields an empty value that still counts as given,
      // so the next argument is not consumed and LeerCifras refuses it.
      const std::size_t igual = a.find('=');
      if (igual != std::string::npos) {
        nombre = a.substr(0, igual);
        valor = a.substr(igual + 1);
      }
      // Each option whose branch below reads *valor must be listed here, since this is what
      // guarantees that the value exists.
      const bool conValor =
          nombre == "--cifras" || nombre == "--separador-decimal" || nombre == "--codificacion";
      if (conValor && !valor) {
        if (i + 1 >= argumentos.size()) Uso("la opción «" + nombre + "» necesita un valor");
        // The next argument is taken whatever it looks like, even "--", and the increment keeps
        // the loop from reading it again as an option or document.
        valor = argumentos[++i];
      }
      if (!conValor && valor) Uso("la opción «" + nombre + "» no admite un valor");
      if (nombre == "--cifras") {
        o.cifras = LeerCifras(*valor);
      } else if (nombre == "--separador-decimal") {
        if (*valor != "," && *valor != ".") {
          Uso("el separador decimal debe ser «,» o «.»");
        }
        // The value is exactly one character by now, so '\0' stays free to mean the locale's
        // separator.
        o.separador = (*valor)[0];
      } else if (nombre == "--codificacion") {
        o.codificacion = LeerCodificacion(*valor);
      } else if (nombre == "--fracciones") {
        o.fracciones = true;
      } else if (nombre == "--escribir") {
        o.escribir = true;
      } else if (nombre == "--help") {
        o.ayuda = true;
      } else if (nombre == "--version") {
        o.version = true;
      } else {
        Uso("opción desconocida «" + nombre + "»");
      }
    } else if (!soloArchivos && a == "--") {
      soloArchivos = true;
    } else if (!soloArchivos && a == "-h") {
      o.ayuda = true;
    } else if (!soloArchivos && a.size() > 1 && a[0] == '-') {
      // A lone "-" passes this test and becomes the document. A file name such as "-datos" is
      // accepted only after "--".
      Uso("opción desconocida «" + a + "»");
    } else {
      // The flag is needed because archivo already starts as "-", so its value cannot tell whether
      // a document was given.
      if (hayArchivo) Uso("sobra el argumento «" + a + "»: se admite un solo documento");
      o.archivo = a;
      hayArchivo = true;
    }
  }
  // Tested after the loop so that the order of arguments does not matter.
  if (o.escribir && o.archivo == "-" && !o.ayuda && !o.version) {
    Uso("la opción «--escribir» necesita un ARCHIVO (no la entrada estándar)");
  }
  return o;
}

std::string TextoAyuda() {
  return "Uso: orvanta-resolver [opciones] [ARCHIVO]\n"
         "Resuelve el sistema de ecuaciones lineales del documento ARCHIVO (o de la\n"
         "entrada estándar si no se indica o es «-») como la orden «Resolver» de Orvanta,\n"
         "y escribe el bloque de resultados desde la línea «// Sistema …».\n"
         "\n"
         "Los sistemas escritos solo con números, incógnitas, + - * /, potencias de\n"
         "exponente entero y paréntesis se resuelven de forma exacta, sin redondeo. Las\n"
         "incógnitas se listan por orden alfabético (x1, x2, …, x10 por el valor de sus\n"
         "números); las mayúsculas no distinguen incógnitas («X + x = 2» da «X = 1»).\n"
         "\n"
         "Opciones:\n"
         "  --cifras N               cifras de redondeo interno, de 0 a 22 (10 por\n"
         "                           omisión); solo cuentan si intervienen funciones,\n"
         "                           Pi o e: deciden cuándo un valor calculado cuenta\n"
         "                           como cero (con 0 a 2 cifras la respuesta puede ser\n"
         "                           falsa); no redondean los resultados, que se\n"
         "                           escriben con hasta 15 cifras significativas\n"
         "  --fracciones             escribe los números de las soluciones como fracciones\n"
         "  --separador-decimal C    separador decimal: «,» o «.» (por omisión, el de la\n"
         "                           configuración regional)\n"
         "  --escribir               añade el bloque de resultados al final del ARCHIVO,\n"
         "                           en su misma codificación, sin dejarlo nunca a medias\n"
         "  --codificacion COD       codificación del documento: cp1252 o utf-8 (por\n"
         "                           omisión, utf-8 si el documento es UTF-8 válido con\n"
         "                           algún carácter no ASCII; si no, cp1252)\n"
         "  -h, --help               muestra esta ayuda y termina\n"
         "  --version                muestra la versión y termina\n"
         "\n"
         "Estado de salida: 0 si el sistema se ha resuelto, 1 si falla la resolución o\n"
         "un archivo, 2 si la orden está mal escrita, 3 si con «--escribir» el bloque ya\n"
         "se ha añadido al ARCHIVO pero no se ha podido escribir en la salida estándar\n"
         "(no lo añada otra vez), 130 si se interrumpe con Ctrl+C (128 más el número de\n"
         "la señal con SIGTERM o SIGHUP; el ARCHIVO queda como estaba).\n";
}

}  // namespace orvanta::cli
