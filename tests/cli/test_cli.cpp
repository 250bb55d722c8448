// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-resolver as a user runs it: options, exit status, standard input,
// files, --escribir on a copy, encodings and the terminal's character set.
#include "cli/EjecutarPrograma.h"

#include <thread>

namespace {

using namespace orvanta::prueba;
namespace fs = std::filesystem;

// The shared valid system: two equations joined by CRLF, with no line break after the last one.
// Adding them gives 2x = 4, so x = 2 and y = 1. Both details matter to the --escribir tests, which
// compare the file byte for byte after the block has been appended.
const std::string kDeterminado = "x+y=3\r\nx-y=1";
// The block as standard output carries it, with bare LF and a final line break. In a document the
// same block has CRLF and no final break, so this constant can't be compared with a file.
const std::string kBloqueDeterminado =
    "// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1\n";

TEST(Cli, VersionYAyuda) {
  const Resultado v = Ejecutar({"--version"});
  EXPECT_EQ(v.estado, 0);
  EXPECT_EQ(v.salida,
            "orvanta-resolver 1.0.0\n"
            "Licencia GPLv3+: GPL de GNU versión 3 o posterior <https://gnu.org/licenses/gpl.html>.\n"
            "Esto es software libre: puede modificarlo y redistribuirlo.\n"
            "No hay NINGUNA GARANTÍA, hasta donde permite la ley.\n");
  // The short form and an unambiguous prefix are compared with the first run, whose text was
  // checked in full above.
  EXPECT_EQ(Ejecutar({"-V"}).salida, v.salida);
  EXPECT_EQ(Ejecutar({"--vers"}).salida, v.salida);
  EXPECT_EQ(v.error, "");
  for (const char* opcion : {"--help", "-h", "--he"}) {
    const Resultado h = Ejecutar({opcion});
    EXPECT_EQ(h.estado, 0);
    // rfind with position 0 can match only at the very start, so the result 0 means "begins with".
    // The tests below use the same idiom for error messages.
    EXPECT_EQ(h.salida.rfind("Uso: orvanta-resolver [opciones] [ARCHIVO...]\n", 0), 0u);
    for (const char* o : {"--cifras N", "--fracciones", "--separador-decimal C", "--escribir",
                          "--codificacion", "--estado-por-tipo", "-V, --version",
                          "Estado de salida"}) {
      EXPECT_NE(h.salida.find(o), std::string::npos) << o;
    }
  }
}

TEST(Cli, UsoIncorrectoTerminaConEstado2) {
  const std::string rango =
      "orvanta-resolver: Las cifras de redondeo interno deben estar entre 0 y 22\n"
      "Pruebe «orvanta-resolver --help» para más información.\n";
  // Each case pairs the arguments with the opening of the expected error; some texts stop early
  // because only the prefix is compared. 23 and -1 lie just outside the range 0 to 22, and the
  // twenty-digit number, too large for 64 bits, must still get the range message and not "no es un
  // número entero". «--cif» fits one option, while «--c» fits three and is refused. In «-hx» the
  // unknown x wins over the valid h, so no help is printed.
  const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
      {{"--cifras", "23"}, rango},
      {{"--cifras", "-1"}, rango},
      {{"--cifras", "99999999999999999999"}, rango},
      {{"--cifras=1x"}, "orvanta-resolver: el valor «1x» de «--cifras» no es un número entero\n"},
      {{"--cifras", "abc"}, "orvanta-resolver: el valor «abc» de «--cifras» no es un número entero\n"},
      {{"--cifras", ""}, "orvanta-resolver: el valor «» de «--cifras» no es un número entero\n"},
      {{"--cif"}, "orvanta-resolver: la opción «--cif» necesita un valor\n"},
      {{"--c", "3"}, "orvanta-resolver: la opción «--c» es ambigua; puede ser: --cifras, --codificacion, --comprobar\n"},
      {{"--frac=1"}, "orvanta-resolver: la opción «--fracciones» no admite un valor\n"},
      {{"-hx"}, "orvanta-resolver: opción desconocida «-x»\n"},
      {{"--cifras"}, "orvanta-resolver: la opción «--cifras» necesita un valor\n"},
      {{"--separador-decimal", ";"}, "orvanta-resolver: el separador decimal debe ser «,» o «.»\n"},
      {{"--codificacion", "latin9"}, "orvanta-resolver: codificación desconocida «latin9»"},
      {{"--bogus"}, "orvanta-resolver: opción desconocida «--bogus»\n"},
      {{"-x"}, "orvanta-resolver: opción desconocida «-x»\n"},
      {{"--fracciones=1"}, "orvanta-resolver: la opción «--fracciones» no admite un valor\n"},
      {{"--escribir"}, "orvanta-resolver: la opción «--escribir» necesita un ARCHIVO"},
      {{"--escribir", "-"}, "orvanta-resolver: la opción «--escribir» necesita un ARCHIVO"},
      {{"a.txt", "--escribir", "-"}, "orvanta-resolver: la opción «--escribir» necesita un ARCHIVO"},
  };
  for (const auto& [args, mensaje] : casos) {
    SCOPED_TRACE(args.empty() ? "" : args[0]);
    // A solvable system goes in on standard input, so status 2 and the empty output can come only
    // from the arguments.
    const Resultado r = Ejecutar(args, kDeterminado);
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.error.rfind(mensaje, 0), 0u) << r.error;
    const std::string pista = "\nPruebe «orvanta-resolver --help» para más información.\n";
    // The size is tested first because the subtraction is unsigned and would wrap round for an
    // error shorter than the hint.
    EXPECT_TRUE(r.error.size() > pista.size() &&
                r.error.compare(r.error.size() - pista.size(), pista.size(), pista) == 0)
        << r.error;
  }
}

TEST_F(Carpeta, ResuelveArchivoYEntradaEstandar) {
  const std::string ruta = Crear("sistema.txt", kDeterminado);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{ruta}, {"-"}, {}, {"--", ruta}}) {
    // The empty list is tested before args[0] is read. Where a path is given, also after «--»,
    // standard input stays empty, so the solution can come only from the file.
    const Resultado r = Ejecutar(args, args.empty() || args[0] == "-" ? kDeterminado : "");
    EXPECT_EQ(r.estado, 0) << r.error;
    EXPECT_EQ(r.salida, kBloqueDeterminado);
    EXPECT_EQ(r.error, "");
  }
  // An incompatible system is a solved one too.
  const Resultado inc = Ejecutar({}, "x+y=1\r\nx+y=2\r\n");
  EXPECT_EQ(inc.estado, 0);
  EXPECT_EQ(inc.salida, "// Sistema incompatible\n");
}

TEST(Cli, OpcionesDeResolucion) {
  // `salida` is a fragment looked for anywhere in the output, not the whole of it.
  struct Caso {
    std::vector<std::string> args;
    std::string entrada, salida;
  };
  // The last three systems are equal on paper: 0*Pi adds nothing, and subtracting the equations
  // gives 0.001*y = 0.002, so y = 2 and x = -1. With two digits, 1.001 and 1.002 both round to 1
  // and the equations coincide, yet that result is expected only where Pi appears. Without Pi the
  // system must stay determinate, with 2 digits as with 10.
  const std::vector<Caso> casos = {
      {{"--separador-decimal", ","}, "2*x=1", "// x = 0,5\n"},
      {{"--separador-decimal=."}, "2*x=1", "// x = 0.5\n"},
      {{"--fracciones", "--separador-decimal", ","}, "2*x=1", "// x = (1/2)\n"},
      {{"--separador-decimal", ".", "--cifras", "2"}, "x+y=1\r\nx+1.001*y=1.002+0*Pi",
       "// Sistema compatible indeterminado"},
      {{"--separador-decimal", ".", "--cifras", "2"}, "x+y=1\r\nx+1.001*y=1.002",
       "// Sistema compatible determinado"},
      {{"--separador-decimal", ".", "--cifras=10"}, "x+y=1\r\nx+1.001*y=1.002",
       "// Sistema compatible determinado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    const Resultado r = Ejecutar(c.args, c.entrada);
    EXPECT_EQ(r.estado, 0) << r.error;
    EXPECT_NE(r.salida.find(c.salida), std::string::npos) << r.salida;
  }
  // Without the option the separator is the locale's, for reading too.
  EXPECT_NE(Ejecutar({}, "2*x=1", "es_ES.UTF-8").salida.find("// x = 0,5\n"), std::string::npos);
  // Here the comma is in the input: it has to be read as a decimal separator as well as printed as
  // one.
  EXPECT_NE(Ejecutar({}, "x=0,5", "es_ES.UTF-8").salida.find("// x = 0,5\n"), std::string::npos);
  EXPECT_NE(Ejecutar({}, "2*x=1", "en_US.UTF-8").salida.find("// x = 0.5\n"), std::string::npos);
}

TEST_F(Carpeta, LosFallosTerminanConEstado1) {
  // The program, the document and the place, then the error's description.
  const Resultado sintaxis = Ejecutar({}, "x+y=3\r\nx-y=");
  EXPECT_EQ(sintaxis.estado, 1);
  EXPECT_EQ(sintaxis.salida, "");
  // Line and column count from 1. The second line, «x-y=», has four characters, so the missing
  // expression is reported at column 5, just past its end.
  EXPECT_EQ(sintaxis.error, "orvanta-resolver: (entrada estándar):2:5: Se esperaba expresión\n");
  const Resultado lineal = Ejecutar({}, "x+y=3\r\nx*y=1");
  EXPECT_EQ(lineal.estado, 1);
  // An equation that parses but is not linear is placed by its line alone, without a column.
  EXPECT_EQ(lineal.error,
            "orvanta-resolver: (entrada estándar):2: La ecuación n.º 2 no tiene el formato de una "
            "ecuación lineal: el término «x*y» no es un número ni un número por una incógnita.\n");
  const Resultado vacio = Ejecutar({}, "x=x");
  EXPECT_EQ(vacio.estado, 1);
  // x = x leaves no equation to point at, so the message names the document without a line.
  EXPECT_EQ(vacio.error,
            "orvanta-resolver: (entrada estándar): El sistema no tiene ecuaciones: todas se reducen a "
            "0 = 0.\n");

  const Resultado falta = Ejecutar({(dir_ / "no-existe.txt").string()});
  EXPECT_EQ(falta.estado, 1);
  EXPECT_EQ(falta.error, "orvanta-resolver: No se puede abrir «" + (dir_ / "no-existe.txt").string() + "»: no existe\n");
  const Resultado carpeta = Ejecutar({dir_.string()});
  EXPECT_EQ(carpeta.estado, 1);
  EXPECT_EQ(carpeta.error, "orvanta-resolver: No se puede leer «" + dir_.string() + "»: es una carpeta\n");
}

TEST_F(Carpeta, EscribirAnadeElBloqueSinDanarElOriginal) {
  const std::string ruta = Crear("doc.txt", kDeterminado);
  // Mode 0640: the check after the run shows that adding the block keeps the document's own
  // permissions.
  fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const Resultado r = Ejecutar({"--escribir", ruta});
  ASSERT_EQ(r.estado, 0) << r.error;
  EXPECT_EQ(r.salida, kBloqueDeterminado);
  // The appended block uses CRLF, is set off by an empty line and ends without a line break, just
  // as the document did.
  EXPECT_EQ(Leer(ruta), kDeterminado +
                            "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n"
                            "// x = 2\r\n// y = 1");
  EXPECT_EQ(fs::status(ruta).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Contenido(), std::vector<std::string>{"doc.txt"});  // no temporary left

  // Solving the document again ignores the first block and appends a second.
  const Resultado otra = Ejecutar({"--escribir", ruta});
  ASSERT_EQ(otra.estado, 0) << otra.error;
  const std::string dos = Leer(ruta);
  // The last match before the final one must be the first match, so there are no more than two
  // blocks. The next check, that first and last differ, rules out a single one.
  EXPECT_EQ(dos.find("// Sistema"), dos.rfind("// Sistema", dos.rfind("// Sistema") - 1));
  EXPECT_NE(dos.rfind("// Sistema"), dos.find("// Sistema"));

  // A failed solve leaves the file as it was.
  const std::string malo = Crear("malo.txt", "x+y=\r\n");
  EXPECT_EQ(Ejecutar({"--escribir", malo}).estado, 1);
  EXPECT_EQ(Leer(malo), "x+y=\r\n");

  // Only a regular file is read as ARCHIVO: a named pipe is refused at
  // once, with or without a writer, and is not opened for reading.
  const std::string tubo = (dir_ / "tubo").string();
  ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--escribir", tubo}, std::vector<std::string>{tubo}}) {
    // Opening a pipe for reading blocks while it has no writer, and Ejecutar waits until the child
    // closes its outputs. A program that opened it would therefore hang this test instead of
    // failing it.
    const Resultado dispositivo = Ejecutar(args);
    EXPECT_EQ(dispositivo.estado, 1);
    EXPECT_EQ(dispositivo.error, "orvanta-resolver: No se puede leer «" + tubo + "»: no es un archivo normal\n");
  }
  fs::remove(tubo);

  // A link is followed: the target gets the block, the link stays a link.
  const std::string destino = Crear("destino.txt", "2*x=4");
  const std::string enlace = (dir_ / "enlace.txt").string();
  fs::create_symlink(destino, enlace);
  // Renaming a new file over the link's own path would replace the link with a regular file, hence
  // the checks on both the link and its target.
  ASSERT_EQ(Ejecutar({"--escribir", enlace}).estado, 0);
  EXPECT_TRUE(fs::is_symlink(enlace));
  EXPECT_EQ(Leer(destino), "2*x=4\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = 2");
}

TEST_F(Carpeta, UnaEscrituraInterrumpidaDejaElOriginal) {
  // The disk refuses the bytes past the original's size: the write of the
  // temporary file fails halfway, and the document must stay whole.
  std::string largo;
  // 10 lines of 6 bytes, 90 of 8 and 300 of 10 make 3780 bytes. The cap below is 64 more, 3844,
  // while the block needs a line for each of the 400 unknowns, so the limit is hit after the
  // original text has fitted.
  for (int i = 0; i < 400; ++i) largo += "x" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  const std::string doc = Crear("largo.txt", largo);
  const Resultado r = Ejecutar({"--escribir", doc}, "", "C.UTF-8", static_cast<long>(largo.size()) + 64);
  EXPECT_EQ(r.estado, 1);
  // The solution is not printed either when the document can't be written.
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(r.error, "orvanta-resolver: No se puede escribir «" + doc + "»: el archivo es demasiado grande\n");
  EXPECT_EQ(Leer(doc), largo);
  EXPECT_EQ(Contenido(), std::vector<std::string>{"largo.txt"});
}

TEST_F(Carpeta, EscribirSinPermisoFallaSinTocarNada) {
  // Files readable by everyone, writable by their owner only; as root the
  // program runs as another user.
  const bool root = geteuid() == 0;
  if (root) {
    if (ProgramaParaNadie().empty()) GTEST_SKIP() << "ninguna carpeta deja ejecutar una copia del programa a otro usuario";
    // This must come before any file is created: it deletes the current folder and points dir_ at
    // a new one.
    if (!CarpetaParaNadie()) GTEST_SKIP() << "ninguna carpeta temporal es accesible para otro usuario";
  }
  const auto lectura = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto carpeta = lectura | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const std::string soloLectura = Crear("ro.txt", kDeterminado);
  // Run as root, the file belongs to root and the program, as kNadie, falls under "others", who
  // may only read. Otherwise the program runs as the file's owner, so the owner's write bit has to
  // go too.
  fs::permissions(soloLectura, root ? lectura | fs::perms::owner_write : lectura);
  fs::permissions(dir_, carpeta | fs::perms::owner_write);
  const Resultado r = Ejecutar({"--escribir", soloLectura}, "", "C.UTF-8", 0, true);
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.error, "orvanta-resolver: No se puede escribir «" + soloLectura + "»: permiso denegado\n");
  EXPECT_EQ(Leer(soloLectura), kDeterminado);

  // A folder where no temporary file can be created.
  const std::string doc = Crear("doc.txt", kDeterminado);
  // Mode 0646 lets both the owner and kNadie write the document, which leaves the folder as the
  // only obstacle. The folder loses its write bit only after the file has been created in it.
  fs::permissions(doc, lectura | fs::perms::owner_write | fs::perms::others_write);
  fs::permissions(dir_, carpeta);
  const Resultado c = Ejecutar({"--escribir", doc}, "", "C.UTF-8", 0, true);
  EXPECT_EQ(c.estado, 1);
  EXPECT_EQ(c.error, "orvanta-resolver: No se puede crear un archivo temporal en «" + dir_.string() + "»: permiso denegado\n");
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Leer(doc), kDeterminado);
  EXPECT_EQ(Contenido(), (std::vector<std::string>{"doc.txt", "ro.txt"}));
}

TEST_F(Carpeta, Codificaciones) {
  // "ñ+b=3", "ñ-b=1" in Windows-1252 and in UTF-8.
  const std::string cp1252 = "\xF1+b=3\r\n\xF1-b=1";
  const std::string utf8 = "\xC3\xB1+b=3\r\n\xC3\xB1-b=1";
  const std::string lineas = "// Sistema compatible determinado. Soluciones:\n\n// b = 1\n// \xC3\xB1 = 2\n";
  // Stops just before the second unknown's name, so that each check can add ñ in the bytes of its
  // own encoding: F1, or C3 B1.
  const std::string bloque = "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// b = 1\r\n// ";

  const std::string a = Crear("a.txt", cp1252);
  const Resultado ra = Ejecutar({"--escribir", a});
  ASSERT_EQ(ra.estado, 0) << ra.error;
  EXPECT_EQ(ra.salida, lineas);  // the terminal gets UTF-8
  EXPECT_EQ(Leer(a), cp1252 + bloque + "\xF1 = 2");

  const std::string b = Crear("b.txt", utf8);
  const Resultado rb = Ejecutar({"--escribir", b});
  ASSERT_EQ(rb.estado, 0) << rb.error;
  EXPECT_EQ(rb.salida, lineas);
  EXPECT_EQ(Leer(b), utf8 + bloque + "\xC3\xB1 = 2");  // written back in UTF-8

  // A byte-order mark is kept in the file and not read as text.
  const std::string c = Crear("c.txt", "\xEF\xBB\xBF" + utf8);
  // A mark taken as text would stick to the first ñ and make it a different unknown from the one
  // in the second equation.
  EXPECT_EQ(Ejecutar({c}).salida, lineas);

  // Forcing the encoding: UTF-8 read as Windows-1252 is no longer a system
  // of these unknowns; Windows-1252 bytes are not valid UTF-8.
  EXPECT_EQ(Ejecutar({"--codificacion", "cp1252", b}).estado, 1);
  EXPECT_EQ(Ejecutar({"--codificacion=utf-8"}, utf8).salida, lineas);
  // In UTF-8 the byte F1 opens a four-byte sequence, and the «+» after it can't continue one.
  const Resultado invalido = Ejecutar({"--codificacion", "utf-8", a});
  EXPECT_EQ(invalido.estado, 1);
  EXPECT_EQ(invalido.error, "orvanta-resolver: " + a + ": El documento no está codificado en UTF-8 válido\n");

  // A terminal without UTF-8 gets what its character set can show.
  const Resultado ascii = Ejecutar({a}, "", "C");
  EXPECT_EQ(ascii.estado, 0);
  // One question mark stands for the whole character, though ñ takes two bytes in UTF-8.
  EXPECT_NE(ascii.salida.find("// ? = 2\n"), std::string::npos) << ascii.salida;
  const Resultado msg = Ejecutar({}, "x+y=3\r\nx*y=1", "C");
  // Error messages go through the same replacement, including the quotation marks and the º.
  EXPECT_EQ(msg.error,
            "orvanta-resolver: (entrada est?ndar):2: La ecuaci?n n.? 2 no tiene el formato de una ecuaci?n lineal: "
            "el t?rmino ?x*y? no es un n?mero ni un n?mero por una inc?gnita.\n");
}

}  // namespace
