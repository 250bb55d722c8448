// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of the command line with the C library's getopt_long, with the
// messages in Spanish (getopt's own are switched off); the --help and
// --version texts.
#include "cli/Opciones.h"

#include <getopt.h>

#include <charconv>
#include <cstring>

namespace orvanta::cli {

namespace {

// Turns the command line into an Opciones value, or throws ErrorUso with a Spanish message that
// ends by pointing to --help. LeerOpciones drives getopt_long over a private copy of the arguments
// and passes each value to a small reader (LeerCifras, LeerMetodo and the like) that checks it on
// the spot. What getopt_long refuses goes to Rechazada, which searches the LARGAS table again to
// say why. The parser keeps its state in the C library's globals (optind, optarg, optopt), so two
// parses must not run at once.
constexpr const char* RANGO_CIFRAS = "Las cifras de redondeo interno deben estar entre 0 y 22";

// getopt_long's answers for the options without a short form.
enum : int {
  // Starts above the range of a char, so that no long option can be mistaken for 'h', 'V', ':' or
  // '?'. The rest count up from here: OPT_FRACCIONES is 257 and OPT_PARAMETROS 267.
  OPT_CIFRAS = 256,
  OPT_FRACCIONES,
  OPT_GEOMETRIA,
  OPT_SEPARADOR,
  OPT_ESCRIBIR,
  OPT_CODIFICACION,
  OPT_ESTADO_POR_TIPO,
  OPT_PASOS,
  OPT_PASOS_FRACCIONES,
  OPT_FORMATO,
  OPT_COMPROBAR,
  OPT_PARAMETROS,
};

// The null third field makes getopt_long return the fourth one. The row of zeros ends the table
// both for getopt_long and for the loop in Posibles. An optional_argument is taken only after «=»:
// «--pasos=cramer» sets the method, but in «--pasos cramer» the second word is a document. A new
// option needs a row here, a value in the enum, a case in LeerOpciones and its lines in the help.
constexpr option LARGAS[] = {
    {"cifras", required_argument, nullptr, OPT_CIFRAS},
    {"fracciones", no_argument, nullptr, OPT_FRACCIONES},
    {"geometria", no_argument, nullptr, OPT_GEOMETRIA},
    {"separador-decimal", required_argument, nullptr, OPT_SEPARADOR},
    {"escribir", no_argument, nullptr, OPT_ESCRIBIR},
    {"codificacion", required_argument, nullptr, OPT_CODIFICACION},
    {"estado-por-tipo", no_argument, nullptr, OPT_ESTADO_POR_TIPO},
    {"pasos", optional_argument, nullptr, OPT_PASOS},
    {"pasos-con-fracciones", no_argument, nullptr, OPT_PASOS_FRACCIONES},
    {"formato", required_argument, nullptr, OPT_FORMATO},
    {"comprobar", required_argument, nullptr, OPT_COMPROBAR},
    {"parametros", required_argument, nullptr, OPT_PARAMETROS},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};
// ":" first: a missing value is told apart from an unknown option.
constexpr const char* CORTAS = ":hV";

// Does not return, which is why the readers below can end with a call to it and no return
// statement.
[[noreturn]] void Uso(const std::string& mensaje) {
  throw ErrorUso{"orvanta-resolver: " + mensaje +
                 "\nPruebe «orvanta-resolver --help» para más información."};
}

// Accepts plain decimal digits for 0 to 22. from_chars skips no spaces and takes no «+», so « 5»
// and «+5» are refused as not being integers, while «-3» is read and then fails the range check.
std::int16_t LeerCifras(const std::string& texto) {
  int valor = -1;
  const char* fin = texto.data() + texto.size();
  const char* inicio = texto.data();
  const auto [p, ec] = std::from_chars(inicio, fin, valor);
  // Text left after the number («12a») or no number at all is not an integer. An overflow such as
  // «99999999999» is let through here, with p at the end, so that the next check reports it as out
  // of range, which is the more useful message.
  if (texto.empty() || p != fin || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    Uso("el valor «" + texto + "» de «--cifras» no es un número entero");
  }
  if (ec != std::errc() || valor < 0 || valor > 22) Uso(RANGO_CIFRAS);
  return static_cast<std::int16_t>(valor);
}

// «m» or «m,k» (spaces allowed around the names).
std::vector<std::string> LeerParametros(const std::string& texto) {
  // Cuts at each comma and trims each piece. For «m, k» the comma is at 1, the first piece is «m»,
  // inicio becomes 2 and the second piece « k» is trimmed to «k».
  std::vector<std::string> r;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t coma = texto.find(',', inicio);
    std::string nombre = texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
    const std::size_t a = nombre.find_first_not_of(" \t"), b = nombre.find_last_not_of(" \t");
    nombre = a == std::string::npos ? std::string() : nombre.substr(a, b - a + 1);
    // Catches an empty text, a doubled comma and a comma at the end: in «m,» inicio reaches the
    // size of the text, where substr still gives an empty string.
    if (nombre.empty()) Uso("falta el nombre de un parámetro en «--parametros " + texto + "»");
    r.push_back(nombre);
    if (coma == std::string::npos) break;
    inicio = coma + 1;
  }
  // Checked after the whole list is read, so «a,,b» is reported for its missing name and «a,b,c»
  // for having too many.
  if (r.size() > 2) Uso("«--parametros» admite uno o dos parámetros");
  return r;
}

Codificacion LeerCodificacion(const std::string& texto) {
  std::string s;
  // The cast to unsigned char is required: tolower is undefined for the negative values that bytes
  // above 127 can have as char. Lower-casing makes «UTF-8» and «Windows-1252» valid.
  for (char c : texto) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (s == "cp1252" || s == "windows-1252") return Codificacion::Cp1252;
  if (s == "utf-8" || s == "utf8") return Codificacion::Utf8;
  Uso("codificación desconocida «" + texto + "» (use cp1252 o utf-8)");
}

std::string LeerMetodo(const std::string& texto) {
  // Compared exactly, without folding case as LeerCodificacion does: «Gauss» is refused. The same
  // names appear in the error message and in the help.
  for (const char* m : {"gauss", "gauss-jordan", "cramer", "inversa", "discusion"})
    if (texto == m) return texto;
  Uso("método desconocido «" + texto + "» (use gauss, gauss-jordan, cramer, inversa o discusion)");
}

Formato LeerFormato(const std::string& texto) {
  if (texto == "texto") return Formato::Texto;
  if (texto == "json") return Formato::Json;
  if (texto == "latex") return Formato::Latex;
  Uso("formato desconocido «" + texto + "» (use texto, json o latex)");
}

// The long option that an argument names ("--cif=3" → "--cif"), and the
// options it could abbreviate.
std::string NombreLargo(const std::string& argumento) {
  // Without «=», find returns npos and the whole argument is the name.
  return argumento.substr(0, argumento.find('='));
}
// Expects a name that begins with «--», whose two characters it drops. «--es» gives --escribir and
// --estado-por-tipo; «--frac» gives only --fracciones; an unknown name gives an empty list.
std::vector<std::string> Posibles(const std::string& nombre) {
  std::vector<std::string> posibles;
  const std::string prefijo = nombre.substr(2);
  for (const option* o = LARGAS; o->name != nullptr; ++o) {
    if (std::strncmp(o->name, prefijo.c_str(), prefijo.size()) == 0) {
      posibles.push_back(std::string("--") + o->name);
    }
  }
  return posibles;
}

// The message for what getopt_long refused: `argumento` is the argument it
// was reading, `corta` the short option (0 for a long one).
[[noreturn]] void Rechazada(const std::string& argumento, int corta, bool faltaValor) {
  // corta alone does not settle it: for a known long option with a missing value getopt_long
  // leaves the option's number in optopt, such as 256 for --cifras. The leading «--» then marks it
  // as long.
  const bool larga = corta == 0 || argumento.rfind("--", 0) == 0;
  const std::string nombre = larga ? NombreLargo(argumento) : "-" + std::string(1, char(corta));
  if (faltaValor) Uso("la opción «" + nombre + "» necesita un valor");
  if (larga) {
    const std::vector<std::string> posibles = Posibles(nombre);
    // Several candidates mean an abbreviation that is too short, so they are all listed: «--es»
    // names both of its options.
    if (posibles.size() > 1) {
      std::string lista;
      for (const std::string& p : posibles) lista += (lista.empty() ? "" : ", ") + p;
      Uso("la opción «" + nombre + "» es ambigua; puede ser: " + lista);
    }
    // A single candidate together with «=» means that the name was understood but its value was
    // not wanted: «--frac=3» is answered with the full name, «--fracciones».
    if (posibles.size() == 1 && argumento.find('=') != std::string::npos) {
      Uso("la opción «" + posibles[0] + "» no admite un valor");
    }
  }
  Uso("opción desconocida «" + nombre + "»");
}

}  // namespace

// Options may come in any order and between the documents; when one that takes a value is
// repeated, the last value stands. --help and --version are only noted, so a mistake elsewhere on
// the line is still reported.
Opciones LeerOpciones(const std::vector<std::string>& argumentos) {
  // getopt_long permutes the pointers of argv (not the strings): it gets a
  // copy of them, with the program's name first, as main() has it.
  std::vector<std::string> copia;
  copia.reserve(argumentos.size() + 1);
  copia.push_back("orvanta-resolver");
  copia.insert(copia.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv;
  // The pointers are taken once copia has its final size. Adding a string later could move the
  // others and leave these dangling.
  for (std::string& a : copia) argv.push_back(a.data());
  // A null after the last argument, as main() receives it; argc does not count it.
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copia.size());

  Opciones o;
  // Stops getopt_long from printing its own messages to standard error.
  opterr = 0;
  optind = 0;  // glibc: start over (a previous parse leaves its state behind)
  for (;;) {
    const int c = getopt_long(argc, argv.data(), CORTAS, LARGAS, nullptr);
    if (c == -1) break;
    // A refused long option is the argument before optind (getopt_long
    // steps past it before it answers); a short one is named by optopt.
    const auto leido = [&] { return std::string(argv[optind > 1 ? optind - 1 : 1]); };
    switch (c) {
      case OPT_CIFRAS: o.cifras = LeerCifras(optarg); break;
      case OPT_FRACCIONES: o.fracciones = true; break;
      case OPT_GEOMETRIA: o.geometria = true; break;
      case OPT_SEPARADOR:
        // Only a string of exactly one comma or one point passes, so optarg[0] below is the whole
        // value.
        if (std::strcmp(optarg, ",") != 0 && std::strcmp(optarg, ".") != 0) {
          Uso("el separador decimal debe ser «,» o «.»");
        }
        o.separador = optarg[0];
        break;
      case OPT_ESCRIBIR: o.escribir = true; break;
      case OPT_CODIFICACION: o.codificacion = LeerCodificacion(optarg); break;
      case OPT_ESTADO_POR_TIPO: o.estadoPorTipo = true; break;
      case OPT_PASOS:
        o.pasos = true;
        // optarg is null when «--pasos» comes without «=», and metodo then keeps its default.
        if (optarg != nullptr) o.metodo = LeerMetodo(optarg);
        break;
      case OPT_PASOS_FRACCIONES: o.pasosFracciones = true; break;
      case OPT_FORMATO: o.formato = LeerFormato(optarg); break;
      case OPT_COMPROBAR:
        o.comprobar = true;
        // Kept as written; the assignments in it are not checked during parsing.
        o.valores = optarg;
        break;
      case OPT_PARAMETROS: o.parametros = LeerParametros(optarg); break;
      case 'h': o.ayuda = true; break;
      case 'V': o.version = true; break;
      // The answer for a missing value, given because CORTAS begins with a colon. No break is
      // needed, since Rechazada does not return.
      case ':': Rechazada(leido(), optopt, true);
      default: Rechazada(leido(), optopt, false);
    }
  }
  // The documents: what getopt_long has moved after the options.
  if (optind < argc) o.archivos.assign(argv.begin() + optind, argv.begin() + argc);
  // Done after the loop, so it holds wherever --escribir stands among the arguments. With --help
  // or --version the check is skipped.
  if (o.escribir && !o.ayuda && !o.version) {
    for (const std::string& a : o.archivos) {
      if (a == "-") Uso("la opción «--escribir» necesita un ARCHIVO (no la entrada estándar)");
    }
  }
  return o;
}

// One literal, joined by the compiler. It repeats by hand what the code above enforces, such as
// the range 0 to 22 and the lists of methods, formats and encodings, so a change there has to be
// made here too.
std::string TextoAyuda() {
  return "Uso: orvanta-resolver [opciones] [ARCHIVO...]\n"
         "Resuelve el sistema de ecuaciones lineales de cada documento ARCHIVO (o de la\n"
         "entrada estándar si no se indica ninguno o es «-») como la orden «Resolver» de\n"
         "Orvanta, y escribe el bloque de resultados desde la línea «// Sistema …». Con\n"
         "varios documentos, los resuelve en orden y antepone a cada bloque una línea\n"
         "«==> ARCHIVO <==».\n"
         "\n"
         "Los sistemas escritos solo con números, incógnitas, + - * /, potencias de\n"
         "exponente entero y paréntesis se resuelven de forma exacta, sin redondeo. Las\n"
         "incógnitas se listan por orden alfabético (x1, x2, …, x10 por el valor de sus\n"
         "números); las mayúsculas no distinguen incógnitas («X + x = 2» da «X = 1»).\n"
         "\n"
         "Opciones (se pueden abreviar mientras no haya ambigüedad, como «--frac»; el\n"
         "valor va en el argumento siguiente o tras «=»; «--» termina las opciones):\n"
         "  --cifras N               cifras de redondeo interno, de 0 a 22 (10 por\n"
         "                           omisión); solo cuentan si intervienen funciones,\n"
         "                           Pi o e: deciden cuándo un valor calculado cuenta\n"
         "                           como cero (con 0 a 2 cifras la respuesta puede ser\n"
         "                           falsa); no redondean los resultados, que se\n"
         "                           escriben con hasta 15 cifras significativas\n"
         "  --fracciones             escribe los números de las soluciones como fracciones\n"
         "  --geometria              añade al bloque la posición de las rectas (2\n"
         "                           incógnitas) o de los planos (3 incógnitas), como\n"
         "                           «// Las dos rectas se cortan en el punto (2, 1)»\n"
         "  --separador-decimal C    separador decimal: «,» o «.» (por omisión, el de la\n"
         "                           configuración regional)\n"
         "  --escribir               añade el bloque de resultados al final de cada\n"
         "                           ARCHIVO, en su misma codificación, sin dejarlo nunca\n"
         "                           a medias; un bloque de cualquier tamaño (también de\n"
         "                           más de 1 MB, que la ventana pregunta antes de añadir)\n"
         "                           se añade sin preguntar\n"
         "  --codificacion COD       codificación del documento: cp1252 o utf-8 (por\n"
         "                           omisión, utf-8 si el documento es UTF-8 válido con\n"
         "                           algún carácter no ASCII; si no, cp1252)\n"
         "  --estado-por-tipo        el estado de salida dice el tipo de sistema: 0 si\n"
         "                           es compatible determinado, 4 si es indeterminado,\n"
         "                           5 si es incompatible\n"
         "  --pasos[=MÉTODO]         escribe antes del bloque, como líneas de comentario\n"
         "                           «//», los pasos de MÉTODO: gauss (por omisión),\n"
         "                           gauss-jordan, cramer, inversa o discusion (hasta 12\n"
         "                           ecuaciones y 12 incógnitas); con un parámetro,\n"
         "                           gauss, gauss-jordan y discusion lo llevan en las\n"
         "                           entradas; con «--escribir», los añade también\n"
         "                           al ARCHIVO\n"
         "  --pasos-con-fracciones   en los pasos, combina filas con fracciones (si no,\n"
         "                           las filas de números enteros siguen siendo enteras)\n"
         "  --formato FORMATO        texto (por omisión), json (un objeto por documento,\n"
         "                           en una línea, con «\"version\": 1») o latex (un\n"
         "                           fragmento que compila con amsmath)\n"
         "  --comprobar VALORES      comprueba, sustituyendo de forma exacta, si\n"
         "                           VALORES («x=2; y=1/3») cumplen cada ecuación\n"
         "  --parametros M[,K]       discute el sistema según los valores del parámetro\n"
         "                           M (o de los dos, M y K), como la línea\n"
         "                           «Parámetros: M» del documento: todos los casos, de\n"
         "                           forma exacta\n"
         "  -h, --help               muestra esta ayuda y termina\n"
         "  -V, --version            muestra la versión y la licencia y termina\n"
         "\n"
         "Estado de salida: 0 si el sistema se ha resuelto (con «--estado-por-tipo», 0,\n"
         "4 o 5 según su tipo), 1 si falla la resolución o un archivo, 2 si la orden\n"
         "está mal escrita, 3 si con «--escribir» el bloque ya se ha añadido al ARCHIVO\n"
         "pero no se ha podido escribir en la salida estándar (no lo añada otra vez),\n"
         "130 si se interrumpe con Ctrl+C (128 más el número de la señal con SIGTERM o\n"
         "SIGHUP; el ARCHIVO queda como estaba). Con varios documentos, el peor de sus\n"
         "estados, de menor a mayor gravedad: 0, 4, 5, 1, 3.\n"
         "\n"
         "Los mensajes de error nombran el documento y, si se sabe, la línea y la\n"
         "columna, como «orvanta-resolver: sistema.txt:2:7: Se esperaba expresión».\n";
}

std::string TextoVersion() {
  // ORVANTA_VERSION has to be a macro that expands to a string literal, because it is joined to
  // its neighbours at compile time.
  return "orvanta-resolver " ORVANTA_VERSION "\n"
         "Licencia GPLv3+: GPL de GNU versión 3 o posterior "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "Esto es software libre: puede modificarlo y redistribuirlo.\n"
         "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n";
}

}  // namespace orvanta::cli
