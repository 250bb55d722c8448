// SPDX-License-Identifier: GPL-3.0-or-later
// The document layer: encodings, line ends, the appending of a result
// block, the one table of file messages, and the rewrite's last check.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/Archivo.h"
#include "document/Codificacion.h"
#include "document/ErroresArchivo.h"
#include "document/FinesDeLinea.h"
#include "platform/SafeRead.h"
#include "platform/Text1252.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// The block as the formatter writes it (CR LF), for «x+y=3», «x-y=1».
const std::string kBloque =
    "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = 2\r\n// y = 1";

// Drops a CR only when an LF follows it, so a lone CR stays. The bound on i + 1 keeps a CR at the
// very end of the text from looking past it.
std::string ConLf(std::string s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    r += s[i];
  }
  return r;
}

TEST(FinesDeLinea, ElBloqueTomaLosFinesDelDocumento) {
  const std::string lf = ConLf(kBloque);
  std::string cr = lf;
  // Starts from the LF form on purpose: changing the LFs of kBloque itself would turn each CR LF
  // into two CRs, which count as two line ends.
  for (char& c : cr) c = c == '\n' ? '\r' : c;
  struct Caso {
    const char* nombre;
    std::string documento, esperado;
  };
  // The block has no line end of its own at the end, so the result gets one exactly when the
  // document had one. On a tie, as with one LF and one CR LF, CR LF wins.
  const std::vector<Caso> casos = {
      {"CR LF sin final", "x+y=3\r\nx-y=1", "x+y=3\r\nx-y=1" + kBloque},
      {"CR LF con final", "x+y=3\r\nx-y=1\r\n", "x+y=3\r\nx-y=1\r\n" + kBloque + "\r\n"},
      {"LF sin final", "x+y=3\nx-y=1", "x+y=3\nx-y=1" + lf},
      {"LF con final", "x+y=3\nx-y=1\n", "x+y=3\nx-y=1\n" + lf + "\n"},
      {"CR solo", "x+y=3\rx-y=1\r", "x+y=3\rx-y=1\r" + cr + "\r"},
      // A document that mixes keeps its majority; the document itself is
      // never touched.
      {"mezcla, más LF", "a=1\r\nx+y=3\nx-y=1\n", "a=1\r\nx+y=3\nx-y=1\n" + lf + "\n"},
      {"mezcla, más CR LF", "a=1\nx+y=3\r\nx-y=1\r\n", "a=1\nx+y=3\r\nx-y=1\r\n" + kBloque + "\r\n"},
      {"empate", "x+y=3\nx-y=1\r\n", "x+y=3\nx-y=1\r\n" + kBloque + "\r\n"},
      // One line and no line end: the program's own CR LF.
      {"una línea", "x=1", "x=1" + kBloque},
      {"vacío", "", kBloque},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(AnadirBloque(c.documento, kBloque), c.esperado);
    // Whatever line ends the block came with.
    EXPECT_EQ(AnadirBloque(c.documento, lf), c.esperado);
    // Counting the expected text against the document checks the table itself as well as
    // ContarSaltos, since AnadirBloque has already been compared above.
    const SaltosDeLinea s = ContarSaltos(c.esperado);
    const SaltosDeLinea d = ContarSaltos(c.documento);
    EXPECT_EQ(s.alFinal, d.alFinal);
    // Only the document's majority kind grows.
    const FinDeLinea m = d.Mayoria();
    // Each comparison works both ways: the majority kind must grow, because the block contains
    // line ends, and the other two must stay equal. For a document with no line ends this also
    // requires Mayoria() to answer CrLf.
    EXPECT_EQ(s.crlf - d.crlf > 0, m == FinDeLinea::CrLf);
    EXPECT_EQ(s.lf - d.lf > 0, m == FinDeLinea::Lf);
    EXPECT_EQ(s.cr - d.cr > 0, m == FinDeLinea::Cr);
  }
}

TEST(FinesDeLinea, CuentaYReescribe) {
  // A CR LF pair counts once as crlf and adds nothing to lf or cr.
  const SaltosDeLinea s = ContarSaltos("a\r\nb\nc\rd\r\n");
  EXPECT_EQ(s.crlf, 2u);
  EXPECT_EQ(s.lf, 1u);
  EXPECT_EQ(s.cr, 1u);
  EXPECT_TRUE(s.alFinal);
  // LF followed by CR is two line ends, not a reversed pair, so the text finishes with two LFs.
  EXPECT_EQ(ConFinDeLinea("a\r\nb\nc\rd\n\r", FinDeLinea::Lf), "a\nb\nc\nd\n\n");
  // In UTF-16 text the paragraph separator U+2029 is a line end too, and a CR directly before it
  // joins it into one: c and d end up a single CR LF apart.
  EXPECT_EQ(ConFinDeLinea(u"a\r\nb\u2029c\r\u2029d", FinDeLinea::CrLf), u"a\r\nb\r\nc\r\nd");
}

TEST(Codificacion, SeDetecta) {
  struct Caso {
    std::string bytes;
    Codificacion pedida, esperada;
  };
  // Plain ASCII is taken as Windows-1252 unless UTF-8 is requested. A byte order mark isn't enough
  // by itself: when the bytes after it aren't valid UTF-8, as with F1 followed by '=', the answer
  // is Cp1252. Requesting UTF-8 still reports the mark when there is one.
  const std::vector<Caso> casos = {
      {"x=1", Codificacion::Automatica, Codificacion::Cp1252},
      {"\xF1=1", Codificacion::Automatica, Codificacion::Cp1252},
      {"\xC3\xB1=1", Codificacion::Automatica, Codificacion::Utf8},
      {"\xEF\xBB\xBF\xC3\xB1=1", Codificacion::Automatica, Codificacion::Utf8ConBom},
      {"\xEF\xBB\xBFx=1", Codificacion::Automatica, Codificacion::Utf8ConBom},
      {"\xEF\xBB\xBF\xF1=1", Codificacion::Automatica, Codificacion::Cp1252},
      {"\xC3\xB1=1", Codificacion::Cp1252, Codificacion::Cp1252},
      {"x=1", Codificacion::Utf8, Codificacion::Utf8},
      {"\xEF\xBB\xBFx=1", Codificacion::Utf8, Codificacion::Utf8ConBom},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(DetectarCodificacion(c.bytes, c.pedida), c.esperada) << c.bytes;
  }
}

TEST(Codificacion, DecodificaYCodifica) {
  // Every byte of the code page comes back as itself, through the engine's
  // text and through the window's characters.
  std::string todos;
  // Includes bytes to which Windows-1252 assigns no character, such as 81; they must survive the
  // round trip too, or saving would alter a document the user hadn't edited there.
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  EXPECT_EQ(Decodificar(todos, Codificacion::Cp1252), todos);
  EXPECT_EQ(CodificarUtf16(DecodificarUtf16(todos, Codificacion::Cp1252), Codificacion::Cp1252), todos);
  // UTF-8: the mark is skipped; the engine's text is Windows-1252.
  EXPECT_EQ(Decodificar("\xEF\xBB\xBF\xC3\xB1=\xE2\x82\xAC", Codificacion::Utf8ConBom), "\xF1=\x80");
  // U+1D400 lies beyond the 16-bit range, so its four UTF-8 bytes must become a surrogate pair,
  // and the encoding further down must join the pair again.
  EXPECT_EQ(DecodificarUtf16("\xEF\xBB\xBF\xC3\xB1\xF0\x9D\x90\x80", Codificacion::Utf8ConBom),
            u"\u00F1\U0001D400");
  EXPECT_EQ(Codificar("\xF1=\x80", Codificacion::Utf8), "\xC3\xB1=\xE2\x82\xAC");
  EXPECT_EQ(CodificarUtf16(u"\u00F1\U0001D400", Codificacion::Utf8), "\xC3\xB1\xF0\x9D\x90\x80");
  // A character without a Windows-1252 byte becomes '?', which loses it for good; LineasQueNoCaben
  // is what tells which lines would suffer this.
  EXPECT_EQ(CodificarUtf16(u"\u00F1\u0394", Codificacion::Cp1252), "\xF1?");
  try {
    // F1 would open a four-byte sequence, but '=' can't continue one, so decoding must throw
    // rather than replace the byte.
    Decodificar("\xF1=1", Codificacion::Utf8);
    ADD_FAILURE() << "invalid UTF-8 accepted";
  } catch (const ErrorArchivo& e) {
    EXPECT_STREQ(e.what(), "El documento no está codificado en UTF-8 válido");
  }
}

TEST(Codificacion, NombraLasLineasQueNoCaben) {
  const std::u16string texto = u"x=1\r\n\u0394=2\n\u00F1=\u20AC\r\u03B1+\u03B2=3\u2029ok";
  EXPECT_EQ(LineasQueNoCaben(texto, Codificacion::Cp1252), (std::vector<std::size_t>{2, 4}));
  EXPECT_TRUE(LineasQueNoCaben(texto, Codificacion::Utf8).empty());
}

TEST(Codificacion, LoQueNoPareceTexto) {
  // The literal is split after 7F because a hex escape takes as many hex digits as follow it, and
  // the E of ELF would be read as one more.
  std::string ejecutable = "\x7F" "ELF\x02\x01\x01";
  ejecutable += std::string(9, '\0') + "\x03\x00\x3E";
  std::string control(100, 'x');
  // 31 control bytes in 100 count as Control and the 29 of pocoControl don't, so the two cases
  // hold the threshold between them. The step of 3 ends at index 90, inside the text.
  for (std::size_t i = 0; i < 31; ++i) control[i * 3] = '\x01';
  std::string pocoControl(100, 'x');
  for (std::size_t i = 0; i < 29; ++i) pocoControl[i * 3] = '\x02';
  // Tab, CR, LF and form feed are ordinary text here. Byte 81 alone is unassigned in Windows-1252,
  // and FF can't occur in UTF-8, so the text with both fits neither encoding; after C2 the same 81
  // is valid UTF-8.
  const std::vector<std::pair<std::string, Rareza>> casos = {
      {"x+y=1\r\n\tz=2\f", Rareza::Ninguna},
      {"\xF1=1 \x80", Rareza::Ninguna},              // Windows-1252
      {"\xC3\xB1=1 \xC2\x81", Rareza::Ninguna},     // UTF-8 (U+0081 is valid)
      {ejecutable, Rareza::BytesNulos},
      {control, Rareza::Control},
      {pocoControl, Rareza::Ninguna},
      {"a\x81\xFF\xFE", Rareza::SinCodificacion},  // neither
      {"", Rareza::Ninguna},
  };
  for (const auto& [bytes, rareza] : casos) EXPECT_EQ(RarezaDe(bytes), rareza) << bytes;
  EXPECT_EQ(DescribirRareza(Rareza::BytesNulos), "tiene bytes nulos");
  EXPECT_EQ(DescribirRareza(Rareza::Control), "tiene sobre todo caracteres de control");
  EXPECT_EQ(DescribirRareza(Rareza::SinCodificacion), "no es válido en UTF-8 ni en Windows-1252");
}

TEST(ErroresArchivo, UnaTablaDeCausas) {
  // A missing file is 53, lack of permission 70 and the rest 75. The two LECTURA_ codes are the
  // program's own and share the table with the errno values; an unlisted code is reported by its
  // number.
  const std::vector<std::tuple<int, const char*, std::int32_t>> casos = {
      {ENOENT, "no existe", 53},
      {EACCES, "permiso denegado", 70},
      {EPERM, "permiso denegado", 70},
      {EISDIR, "es una carpeta", 75},
      {ENOTDIR, "una parte de la ruta no es una carpeta", 75},
      {EROFS, "el sistema de archivos es de solo lectura", 75},
      {ENOSPC, "no queda espacio en el disco", 75},
      {EDQUOT, "se ha superado la cuota de disco", 75},
      {ENAMETOOLONG, "el nombre es demasiado largo", 75},
      {ELOOP, "demasiados enlaces simbólicos", 75},
      {EIO, "error de entrada/salida", 75},
      {EFBIG, "el archivo es demasiado grande", 75},
      {EBUSY, "el archivo está en uso", 75},
      {EMFILE, "hay demasiados archivos abiertos", 75},
      {LECTURA_NO_REGULAR, "no es un archivo normal", 75},
      {LECTURA_DEMASIADO_GRANDE, "el documento supera el máximo de 64 MB", 75},
      {12345, "error del sistema 12345", 75},
  };
  for (const auto& [err, causa, numero] : casos) {
    EXPECT_EQ(CausaArchivo(err), causa);
    EXPECT_EQ(NumeroErrorArchivo(err), numero) << causa;
  }
  try {
    FalloArchivo("No se puede abrir", "/a/b.txt", ENOENT);
  } catch (const ErrorArchivo& e) {
    // The message joins the caller's opening words, the path in «» and the cause from the table;
    // Ruta() keeps the path without the quotes.
    EXPECT_STREQ(e.what(), "No se puede abrir «/a/b.txt»: no existe");
    EXPECT_EQ(e.Ruta(), "/a/b.txt");
    EXPECT_EQ(e.Numero(), 53);
  }
  EXPECT_EQ(ConsejoGuardar(EROFS), "Guárdelo en otra carpeta con «Guardar como…».");
  EXPECT_EQ(ConsejoGuardar(0), "Guárdelo en otra carpeta o con otro nombre con «Guardar como…».");
  EXPECT_EQ(ConsejoGuardar(EIO), "");
}

// Gives each test a new temporary directory of its own, so Cuantos() sees just what that test has
// made.
class Archivos : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place with a unique ending, so it needs a writable string
    // and dir_ can be set only after the call.
    std::string plantilla = (fs::temp_directory_path() / "orvanta-doc-XXXXXX").string();
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    dir_ = plantilla;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(dir_, ec);
  }
  std::string Crear(const std::string& nombre, const std::string& bytes) {
    const std::string ruta = (dir_ / nombre).string();
    // The stream is a temporary destroyed at the end of this statement, so the bytes are written
    // and the file closed before the path is returned.
    std::ofstream(ruta, std::ios::binary) << bytes;
    return ruta;
  }
  static std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // Counts the entries directly inside dir_, which shows whether a rewrite has left a temporary
  // file beside the document.
  std::size_t Cuantos() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

// Set by the test hook: the file another program writes in the last
// instant before the rewrite takes its place.
std::string gOtro;

TEST_F(Archivos, UnCambioEnElUltimoInstanteNoSePierde) {
  const std::string ruta = Crear("doc.txt", "x=1\n");
  Huella h;
  // The text and the fingerprint h come from the same read and go together into ReemplazarArchivo,
  // which uses them to tell whether the file is still the one that was read.
  const std::string leido = LeerBytes(ruta, &h, Vigia{});
  Vigia v;
  v.antesDeReemplazar = [](const std::string& destino) {
    // Appending, not truncating, lets the final check tell that both the original line and the
    // other program's line are still there.
    std::ofstream(destino, std::ios::binary | std::ios::app) << "y=2\n";
    gOtro = destino;
  };
  try {
    ReemplazarArchivo(ruta, leido, h, AnadirBloque(leido, kBloque), v);
    ADD_FAILURE() << "the change was written over";
  } catch (const ErrorArchivo& e) {
    EXPECT_EQ(e.what(), "El archivo «" + ruta + "» ha cambiado mientras se resolvía; no se ha modificado");
  }
  // The hook receives the resolved path, which can differ from ruta when the temporary directory
  // is reached through a symbolic link.
  EXPECT_EQ(gOtro, fs::canonical(ruta).string());
  EXPECT_EQ(Leer(ruta), "x=1\ny=2\n");
  EXPECT_EQ(Cuantos(), 1u);  // no temporary left

  // Without a change, the same rewrite goes through.
  const std::string ahora = LeerBytes(ruta, &h, Vigia{});
  ReemplazarArchivo(ruta, ahora, h, AnadirBloque(ahora, kBloque), Vigia{});
  EXPECT_EQ(Leer(ruta), "x=1\ny=2\n" + ConLf(kBloque) + "\n");
  EXPECT_EQ(Cuantos(), 1u);
}

TEST_F(Archivos, SoloSeEscribeSobreArchivosNormales) {
  const std::string normal = Crear("normal.txt", "x");
  const std::string tubo = (dir_ / "tubo").string();
  ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
  const std::string aNormal = (dir_ / "a-normal").string();
  const std::string aDispositivo = (dir_ / "a-dispositivo").string();
  const std::string colgado = (dir_ / "colgado").string();
  fs::create_symlink(normal, aNormal);
  fs::create_symlink("/dev/null", aDispositivo);
  // A link to a missing target is refused, although a name that doesn't exist at all, such as
  // nuevo.txt, is accepted as a new file. The other two links are judged by what they point to.
  fs::create_symlink(dir_ / "no-esta", colgado);
  EXPECT_EQ(ComprobarDestino(normal), 0);
  EXPECT_EQ(ComprobarDestino(aNormal), 0);
  EXPECT_EQ(ComprobarDestino((dir_ / "nuevo.txt").string()), 0);
  EXPECT_EQ(ComprobarDestino(dir_.string()), EISDIR);
  EXPECT_EQ(ComprobarDestino(tubo), LECTURA_NO_REGULAR);
  EXPECT_EQ(ComprobarDestino(aDispositivo), LECTURA_NO_REGULAR);
  EXPECT_EQ(ComprobarDestino(colgado), LECTURA_NO_REGULAR);
  // Here the folder is at fault, not the file: the parent is missing in the first path and is a
  // regular file in the second.
  EXPECT_EQ(DiagnosticarEscritura((dir_ / "no-esta" / "x.txt").string()), ENOENT);
  EXPECT_EQ(DiagnosticarEscritura((dir_ / "normal.txt" / "x.txt").string()), ENOTDIR);
}

// Sets or clears the immutable attribute; false where the file system or
// the user cannot.
bool Inmutable(const std::string& ruta, bool valor) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int atributos = 0;
  bool hecho = ::ioctl(fd, FS_IOC_GETFLAGS, &atributos) == 0;
  // Changes one bit of the flags just read so that the file's other attributes are kept. If that
  // read failed, hecho is already false and the next line writes nothing.
  atributos = valor ? (atributos | FS_IMMUTABLE_FL) : (atributos & ~FS_IMMUTABLE_FL);
  hecho = hecho && ::ioctl(fd, FS_IOC_SETFLAGS, &atributos) == 0;
  ::close(fd);
  return hecho;
}

TEST_F(Archivos, UnArchivoOCarpetaInmutableNoSePuedeReemplazar) {
  // Permissions allow the save (even root's), the attribute does not: the
  // diagnosis names it instead of leaving the system's bare reason.
  const std::string archivo = Crear("fijo.txt", "x");
  fs::create_directory(dir_ / "fija");
  const std::string carpeta = (dir_ / "fija").string();
  // Setting the attribute needs a privilege and a file system that supports it, so an ordinary
  // user's run is skipped here rather than failed.
  if (!Inmutable(archivo, true)) GTEST_SKIP() << "sin atributo inmutable aquí";
  EXPECT_EQ(DiagnosticarEscritura(archivo), EPERM);
  // Must be cleared before the test ends: not even root can delete an immutable file, and TearDown
  // would leave the directory behind.
  EXPECT_TRUE(Inmutable(archivo, false));
  EXPECT_EQ(DiagnosticarEscritura(archivo), 0);
  ASSERT_TRUE(Inmutable(carpeta, true));
  // An immutable folder accepts no new entries, so a file that doesn't exist yet is refused
  // because of its parent.
  EXPECT_EQ(DiagnosticarEscritura(carpeta + "/nuevo.txt"), EPERM);
  EXPECT_TRUE(Inmutable(carpeta, false));
}

}  // namespace
}  // namespace orvanta
