// SPDX-License-Identifier: GPL-3.0-or-later
// Document commands: the unsaved question, open, save, save as, round trips
// of every byte, failed saves and opens, printing to PDF.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QUrl>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "ServiciosPrueba.h"
#include "app/Ajustes.h"
#include "app/EditorTexto.h"
#include "app/frmMain.h"

using namespace orvanta;

namespace {

// Runs the window's document commands against real files in a temporary folder, with scripted
// answers in place of dialogs. A case queues paths and replies in b->svc, triggers a menu action
// or calls the window directly, then checks the recorded messages, the editor's text and the bytes
// on disk. Answers have to be queued before the command that uses them. Every case starts with
// cleared settings and a new Banco, and cleanup fails it if the bench reports Faltas. The folder
// is shared by all cases, so files left by one are still there for the next.
QByteArray Leer(const QString& nombre) {
  QFile f(nombre);
  // A marker rather than an empty array, so that a file that cannot be opened does not compare
  // equal to an empty one.
  if (!f.open(QIODevice::ReadOnly)) return "<no se puede leer>";
  return f.readAll();
}

// Replaces any earlier content, since WriteOnly truncates. A failed check returns from this helper
// alone: the case is marked as failed, but its caller runs on.
void Escribir(const QString& nombre, const QByteArray& bytes) {
  QFile f(nombre);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(bytes), bytes.size());
}

// The question about unsaved changes names the document.
QString Pregunta(const QString& nombre = QStringLiteral("Sin título")) {
  return QStringLiteral("El documento «%1» no se ha guardado. ¿Desea guardarlo?").arg(nombre);
}

int Paginas(const QByteArray& pdf) {
  // The look-ahead turns down /Type /Pages, the node of the page tree, which would otherwise be
  // counted as a page. The optional space accepts both /Type/Page and /Type /Page.
  static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  // Latin-1 maps each byte to one character, so the binary parts of the PDF cannot upset the
  // conversion.
  return static_cast<int>(QString::fromLatin1(pdf).count(pagina));
}

}  // namespace

class PruebaDocumentos : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  QTemporaryDir dir;
  frmMain& v() { return *b->ventana; }
  QString Ruta(const QString& nombre) { return dir.filePath(nombre); }
  QString Texto() { return Editor(v())->toPlainText(); }
  // Replaces the text as typing would (an edit, so the document is modified).
  void Teclear(const QString& t) {
    Editor(v())->selectAll();
    // setPlainText would clear the undo history and the modified flag; inserting over the
    // selection keeps the change undoable, which cerrarSinPreguntarConDocumentoVacio relies on.
    Editor(v())->insertPlainText(t);
  }

  // A document read from `nombre` and then edited.
  void DocumentoConNombre(const QString& nombre, const QByteArray& bytes) {
    Escribir(nombre, bytes);
    v().LeerDocumento(nombre);
    // The document is left unmodified here; a caller that needs unsaved changes makes the edit
    // itself.
    QVERIFY(!v().Modificado());
  }

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
    QVERIFY(dir.isValid());
  }
  void init() {
    // No recent documents from an earlier case.
    {
      // Cleared, synced and closed before Banco builds the window, so the window starts from empty
      // settings.
      std::unique_ptr<QSettings> s(AbrirAjustes());
      s->clear();
      s->sync();
    }
    b = std::make_unique<Banco>();
  }
  void cleanup() {
    // Read while the bench still exists, and checked after the reset because a failing check
    // returns at once.
    QString faltas = b->Faltas();
    b.reset();
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
  }

  void abrirSinPreguntarConDocumentoVacio() {
    // An empty document that was never changed has nothing to lose.
    Escribir(Ruta("a.txt"), "x+y=3\r\nx-y=1");
    b->svc.abrir = {Ruta("a.txt")};
    Accion(v(), "mnuFileOpen")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
    QCOMPARE(b->svc.titulos, QStringList{"Abrir"});
    QCOMPARE(b->svc.filtros, QStringList{"Documentos de texto (*.txt);;Todos los archivos (*)"});
    // The CR LF of the file is a single line break in the editor.
    QCOMPARE(Texto(), QStringLiteral("x+y=3\nx-y=1"));
    QCOMPARE(Editor(v())->NombreArchivo(), Ruta("a.txt"));
    QVERIFY(!v().Modificado());

    // Unchanged and named: no question; the dialog starts in its folder.
    b->svc.mensajes.clear();
    b->svc.abrir = {std::nullopt};  // cancelled: nothing happens, nothing shown
    Accion(v(), "mnuFileOpen")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
    QCOMPARE(b->svc.carpetaAbrir, QFileInfo(Ruta("a.txt")).absolutePath());
    QCOMPARE(Texto(), QStringLiteral("x+y=3\nx-y=1"));

    // Typed and deleted again: changed, so the question comes.
    b->ventana = std::make_unique<frmMain>(b->svc);
    Teclear("x");
    Editor(v())->textCursor().deletePreviousChar();
    // Deleting is a further edit, not an undo, so the empty text still counts as modified. An undo
    // back to empty text does clear the flag, as cerrarSinPreguntarConDocumentoVacio checks.
    QVERIFY(Editor(v())->document()->isEmpty() && v().Modificado());
    b->svc.respuestas = {Respuesta::Cancelar};
    Accion(v(), "mnuFileOpen")->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, Pregunta());
    QCOMPARE(b->svc.mensajes[0].icono, Icono::Exclamacion);
    QCOMPARE(b->svc.mensajes[0].botones, Botones::GuardarNoGuardarCancelar);
    QCOMPARE(b->svc.mensajes[0].titulo, QStringLiteral("Orvanta"));
  }

  // The question before "Nuevo", "Abrir" and closing, with each answer.
  void preguntaAntesDeOtraAccion_data() {
    QTest::addColumn<QString>("orden");
    QTest::addColumn<bool>("conNombre");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<bool>("guardarComo");  // the save-as dialog answers with a path
    QTest::addColumn<bool>("sigue");        // the command goes on
    QTest::addColumn<bool>("escrito");      // the document was written
    // Three commands by five answers make 15 rows. The column guardarComo matters just for the
    // unnamed document answered with Sí, the one combination for which a save-as path is queued.
    for (const char* orden : {"nuevo", "abrir", "cerrar"}) {
      QByteArray o(orden);
      QString q = QString::fromLatin1(o);
      QTest::newRow(o + " cancelar") << q << true << int(Respuesta::Cancelar) << false << false << false;
      QTest::newRow(o + " no") << q << true << int(Respuesta::No) << false << true << false;
      QTest::newRow(o + " sí con nombre") << q << true << int(Respuesta::Si) << false << true << true;
      QTest::newRow(o + " sí sin nombre, cancela") << q << false << int(Respuesta::Si) << false << false << false;
      QTest::newRow(o + " sí sin nombre, guarda") << q << false << int(Respuesta::Si) << true << true << true;
    }
  }
  void preguntaAntesDeOtraAccion() {
    QFETCH(QString, orden);
    QFETCH(bool, conNombre);
    QFETCH(int, respuesta);
    QFETCH(bool, guardarComo);
    QFETCH(bool, sigue);
    QFETCH(bool, escrito);
    const QString original = Ruta("original.txt");
    const QString nuevo = Ruta("guardado.txt");
    // Rows share the folder: «nuevo sí sin nombre, guarda» leaves x=2 in this file, and a later
    // row that cancels the save would then seem to have written it.
    QFile::remove(nuevo);
    if (conNombre) {
      DocumentoConNombre(original, "x=1");
    }
    Teclear("x=2");
    b->svc.respuestas = {Respuesta(respuesta)};
    if (!conNombre && respuesta == int(Respuesta::Si)) {
      // nullopt plays a cancelled save-as dialog, which has to stop the whole command and not just
      // the save.
      b->svc.guardar = {guardarComo ? std::optional<QString>(nuevo) : std::nullopt};
    }
    Escribir(Ruta("otro.txt"), "z=9");
    // Queued just for the rows that go on: after Cancelar, or a cancelled save, the command ends
    // before it asks for a file.
    if (orden == "abrir" && sigue) b->svc.abrir = {Ruta("otro.txt")};

    bool cerrada = false;
    if (orden == "nuevo") Accion(v(), "mnuFileNew")->trigger();
    if (orden == "abrir") Accion(v(), "mnuFileOpen")->trigger();
    if (orden == "cerrar") cerrada = v().close();

    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto,
             conNombre ? Pregunta(QStringLiteral("original.txt")) : Pregunta());
    const QString destino = conNombre ? original : nuevo;
    // One check for both outcomes: x=2 is on disk exactly when escrito is true. A named document
    // that was not saved still holds x=1, and an unnamed one has no file, so Leer gives its
    // marker.
    QCOMPARE(Leer(destino) == "x=2", escrito);
    if (orden == "nuevo") {
      QCOMPARE(Texto(), sigue ? QString() : QStringLiteral("x=2"));
      if (sigue) {
        QVERIFY(!v().Modificado());
        QVERIFY(Editor(v())->NombreArchivo().isEmpty());  // forgotten
      }
    } else if (orden == "abrir") {
      QCOMPARE(Texto(), sigue ? QStringLiteral("z=9") : QStringLiteral("x=2"));
    } else {
      // close() returns false when the window refuses to close, which is how a cancelled question
      // shows here.
      QCOMPARE(cerrada, sigue);
    }
    // A command that stopped must not touch the name either: the original path stays, or none if
    // there was none.
    if (!sigue) QCOMPARE(Editor(v())->NombreArchivo(), conNombre ? original : QString());
  }

  void cerrarSinPreguntarConDocumentoVacio() {
    // Never changed: closes at once, for «Salir» and for the window's close.
    v().show();
    Accion(v(), "mnuFileExit")->trigger();
    // Proves something only because the window was shown first; a window never shown is not
    // visible either.
    QVERIFY(!v().isVisible());
    QVERIFY(b->svc.mensajes.isEmpty());
    // Changed and undone back to nothing: unchanged again.
    b->ventana = std::make_unique<frmMain>(b->svc);
    Teclear("x=1");
    // Undo returns the document to its unmodified state, so the flag goes off again and closing
    // asks nothing.
    Accion(v(), "mnuEditUndo")->trigger();
    QVERIFY(!v().Modificado());
    QVERIFY(v().close());
    QVERIFY(b->svc.mensajes.isEmpty());
    // A «Nuevo» over an untouched new document asks nothing either.
    b->ventana = std::make_unique<frmMain>(b->svc);
    Accion(v(), "mnuFileNew")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
  }

  void guardarComoPropone() {
    b->svc.guardar = {std::nullopt};
    Accion(v(), "mnuFileSave")->trigger();  // no name yet: save as
    QCOMPARE(b->svc.titulos, QStringList{"Guardar como"});
    QCOMPARE(b->svc.filtros, QStringList{"Documentos de texto (*.txt);;Todos los archivos (*)"});
    // Without a name, the proposal is a default one in the current directory; a named document
    // proposes its own path, as checked below.
    QCOMPARE(b->svc.inicialGuardar, QDir::current().filePath("sin_nombre.txt"));
    QVERIFY(b->svc.mensajes.isEmpty());

    DocumentoConNombre(Ruta("p.txt"), "a=1");
    b->svc.guardar = {Ruta("q.txt")};
    Accion(v(), "mnuFileSaveAs")->trigger();
    QCOMPARE(b->svc.inicialGuardar, Ruta("p.txt"));
    // After a save as, the document belongs to the new file, and later saves go there.
    QCOMPARE(Editor(v())->NombreArchivo(), Ruta("q.txt"));
    QCOMPARE(Leer(Ruta("q.txt")), QByteArray("a=1"));
  }

  void todosLosBytesIdaYVuelta() {
    // Every byte except the line breaks comes back unchanged...
    QByteArray todos;
    for (int i = 0; i < 256; ++i) {
      // CR and LF are left out because reading turns them into line breaks; the other 254 values
      // have to survive, even those Windows-1252 leaves unassigned, such as 0x81.
      if (i != '\r' && i != '\n') todos.append(char(i));
    }
    QByteArray documento = "x=1\r\n" + todos + "\r\n\r\n" + todos;
    // A NUL byte: opened after the question about files that are not text.
    b->svc.elecciones = {"Abrir de todas formas", "Abrir de todas formas", "Guardar"};
    // Uses the first queued choice. The second goes to saltos.txt, which also begins with a NUL,
    // and «Guardar» to the save of that file.
    DocumentoConNombre(Ruta("bytes.txt"), documento);
    Editor(v())->insertPlainText("");  // unchanged
    b->svc.guardar = {Ruta("bytes2.txt")};
    Accion(v(), "mnuFileSaveAs")->trigger();
    QCOMPARE(Leer(Ruta("bytes2.txt")), documento);

    // ...and CR, LF and CR LF all read as one line break, written as CR LF.
    QByteArray saltos;
    // All 256 values this time, with the lone LF (10) and the lone CR (13) among them.
    for (int i = 0; i < 256; ++i) saltos.append(char(i));
    saltos += "a\rb\nc\r\nd\n\re";
    DocumentoConNombre(Ruta("saltos.txt"), saltos);
    // Two breaks come from the byte run, its LF and its CR, and five from the tail: CR, LF, CR LF,
    // and then LF CR, which counts as two. Seven breaks separate eight blocks.
    QCOMPARE(Editor(v())->document()->blockCount(), 8);  // 7 breaks
    // Such a file is rewritten only once edited, and after a question.
    Editor(v())->insertPlainText(" ");
    // Leaves the text as it was but the document modified, so the save really rewrites the file.
    Editor(v())->textCursor().deletePreviousChar();
    Accion(v(), "mnuFileSave")->trigger();
    // An empty queue shows that both openings and the save asked their question.
    QVERIFY(b->svc.elecciones.isEmpty());
    QByteArray esperado = saltos;
    // CR LF has to be reduced first: replacing the lone CR before it would turn "c\r\nd" into two
    // breaks. Once LF is the one break left, the last step expands each to CR LF.
    esperado.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    QCOMPARE(Leer(Ruta("saltos.txt")), esperado);
  }

  void utf8ConservaSuCodificacion_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("sin BOM") << QByteArray("a\xC3\xB1o + b = 3\r\n// \xCE\xB1\xE2\x82\xAC\r\na\xC3\xB1o-b=1");
    // The literal is split after the BOM because a hex escape takes every hex digit that follows;
    // joined, the "a" of the text would become part of \xBF.
    QTest::newRow("con BOM") << QByteArray("\xEF\xBB\xBF" "a\xC3\xB1o + b = 3\r\na\xC3\xB1o-b=1");
  }
  void utf8ConservaSuCodificacion() {
    QFETCH(QByteArray, bytes);
    DocumentoConNombre(Ruta("utf8.txt"), bytes);
    // Holds for both rows, so the BOM is not part of the text the editor shows.
    QVERIFY(Texto().startsWith(QStringLiteral("año + b = 3\n")));
    Resolver(v());
    QVERIFY(b->svc.mensajes.isEmpty());
    Accion(v(), "mnuFileSave")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
    // Adding the equations gives 2*año = 4, so año = 2 and b = 1. The ñ the solver writes back has
    // to come out as the two UTF-8 bytes C3 B1, and the breaks as CR LF.
    QByteArray bloque = "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// a\xC3\xB1o = 2\r\n// b = 1";
    // Comparing from the first byte also checks the BOM: kept in one row, not added in the other.
    QCOMPARE(Leer(Ruta("utf8.txt")), bytes + bloque);
  }

  void caracteresFueraDe1252SePreguntan_data() {
    QTest::addColumn<int>("respuesta");
    QTest::newRow("sí") << int(Respuesta::Si);
    QTest::newRow("no") << int(Respuesta::No);
  }
  void caracteresFueraDe1252SePreguntan() {
    QFETCH(int, respuesta);
    const QString nombre = Ruta("alfa.txt");
    DocumentoConNombre(nombre, "x=1");
    // The file read was plain ASCII, so the save uses Windows-1252, which has ¿ but no α.
    Teclear(QStringLiteral("α + x = 1 ¿?"));
    b->svc.respuestas = {Respuesta(respuesta)};
    Accion(v(), "mnuFileSave")->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].botones, Botones::SiNo);
    QVERIFY(b->svc.mensajes[0].texto.contains("Windows-1252"));
    if (respuesta == int(Respuesta::Si)) {
      // The α is replaced by a question mark, ¿ becomes the single byte BF, and the real question
      // mark at the end stays.
      QCOMPARE(Leer(nombre), QByteArray("? + x = 1 \xBF?"));
      QVERIFY(!v().Modificado());
    } else {
      QCOMPARE(Leer(nombre), QByteArray("x=1"));
      // Declining leaves the file alone and the document modified, so the changes still count as
      // unsaved.
      QVERIFY(v().Modificado());
    }
    // Text the code page holds is saved without asking.
    b->svc.mensajes.clear();
    Teclear(QStringLiteral("x = 1 ¿? € ·"));
    Accion(v(), "mnuFileSave")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
    // The euro sign is 80 and the middle dot B7 in Windows-1252, so a non-ASCII character alone is
    // no reason to ask.
    QCOMPARE(Leer(nombre), QByteArray("x = 1 \xBF? \x80 \xB7"));
  }

  void guardarMasCortoNoDejaRestos() {
    DocumentoConNombre(Ruta("cien.txt"), QByteArray(100, 'x'));
    QTextCursor c = Editor(v())->textCursor();
    c.setPosition(0);
    c.setPosition(50, QTextCursor::KeepAnchor);
    // The cursor is a copy of the editor's, but its edits go to the same document. Of 100 letters
    // 50 remain; writing over the old file without shortening it would leave 100 on disk.
    c.removeSelectedText();
    QVERIFY(v().Modificado());
    Accion(v(), "mnuFileSave")->trigger();
    QCOMPARE(Leer(Ruta("cien.txt")), QByteArray(50, 'x'));
    QVERIFY(!v().Modificado());
  }

  void guardarSobreUnArchivoInmutable() {
    // Permissions allow it, even root's; the file system refuses the
    // rename: the message gives the table's cause and what to do instead of
    // the system's bare reason.
    const QString destino = Ruta("inmutable.txt");
    DocumentoConNombre(destino, "x=1");
    // Setting the attribute needs privileges and a file system that supports it. A nonzero result
    // also covers a chattr that cannot be started.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), destino}) != 0) {
      QSKIP("sin atributo inmutable aquí");
    }
    Teclear("x=2");
    Accion(v(), "mnuFileSave")->trigger();
    // Taken off before the checks: a failing one returns, and the temporary folder could not then
    // delete the file.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), destino});
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto,
             QStringLiteral("No se puede guardar el documento en «%1»: permiso denegado. Guárdelo en otra "
                            "carpeta con «Guardar como…».")
                 .arg(QDir::toNativeSeparators(destino)));
    QVERIFY(v().Modificado());
    QCOMPARE(Leer(destino), QByteArray("x=1"));
  }

  void guardadoFallidoSigueModificado() {
    // A folder we cannot write to (for root, which writes anywhere, a path
    // below a file).
    QString carpeta = Ruta("solo-lectura");
    QDir().mkpath(carpeta);
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    QString destino = carpeta + "/doc.txt";
    // Permission bits do not stop root, so actually creating the file is the deciding test. If
    // that works, the probe is removed and the target moves below a regular file, where no user
    // can create anything.
    if (QFileInfo(carpeta).isWritable() || QFile(destino).open(QIODevice::WriteOnly)) {
      QFile::remove(destino);
      Escribir(Ruta("un-archivo"), "x");
      destino = Ruta("un-archivo") + "/doc.txt";
    }
    Teclear("x+y=1");
    b->svc.guardar = {destino};
    Accion(v(), "mnuFileSave")->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    // The cause from the one table, a full stop, and what to do.
    const QString causa = destino.startsWith(carpeta)
                              ? QStringLiteral("permiso denegado. Guárdelo en otra carpeta con «Guardar como…».")
                              : QStringLiteral("una parte de la ruta no es una carpeta. Elija una carpeta "
                                               "que exista con «Guardar como…».");
    QCOMPARE(b->svc.mensajes[0].texto, QStringLiteral("No se puede guardar el documento en «%1»: %2")
                                           .arg(QDir::toNativeSeparators(destino), causa));
    QCOMPARE(b->svc.mensajes[0].icono, Icono::Ninguno);
    QVERIFY(v().Modificado());
    // The chosen path becomes the document's name only if the save succeeds.
    QVERIFY(Editor(v())->NombreArchivo().isEmpty());
    QVERIFY(!QFileInfo::exists(destino));

    // Closing: "Sí", the save fails, the window stays open.
    b->svc.respuestas = {Respuesta::Si};
    // The document still has no name, so Sí leads to the save-as dialog again and needs a second
    // path.
    b->svc.guardar = {destino};
    QVERIFY(!v().close());
    QVERIFY(v().Modificado());
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void guardadoFallidoConservaElArchivo() {
    // The old file is replaced only once the new text is completely written:
    // when the save cannot even start, it stays as it was.
    QString carpeta = Ruta("protegida");
    QDir().mkpath(carpeta);
    Escribir(carpeta + "/doc.txt", "contenido antiguo");
    v().LeerDocumento(carpeta + "/doc.txt");
    Teclear("contenido nuevo");
    // Done after reading and editing. The folder now refuses new files and renames, while doc.txt
    // itself stays writable: a save that wrote over it in place would succeed and be caught by the
    // content check below.
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(carpeta).isWritable()) {
      QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      QSKIP("the folder stays writable for this user (root)");
    }
    Accion(v(), "mnuFileSave")->trigger();
    // Restored before the checks, so that a failing one does not leave the folder locked.
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(Leer(carpeta + "/doc.txt"), QByteArray("contenido antiguo"));
    QVERIFY(v().Modificado());
  }

  void abrirArchivosImposibles_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("mensaje");
    // The document layer's one wording, as a sentence.
    QTest::newRow("no existe") << "no-existe.txt" << "No se puede abrir «%1»: no existe.";
    QTest::newRow("carpeta") << "una-carpeta" << "No se puede leer «%1»: es una carpeta.";
    QTest::newRow("demasiado grande") << "enorme.txt"
                                      << "No se puede leer «%1»: el documento supera el máximo de 64 MB.";
    QTest::newRow("línea demasiado larga")
        << "larga.txt"
        << "No se puede abrir «%1»: tiene líneas de más de 250 000 caracteres, demasiado largas para "
           "mostrarlas.";
    // A named pipe without a writer: refused at once, never waited for.
    QTest::newRow("tubería") << "tubo" << "No se puede leer «%1»: no es un archivo normal.";
  }
  void abrirArchivosImposibles() {
    QFETCH(QString, nombre);
    QFETCH(QString, mensaje);
    QDir().mkpath(Ruta("una-carpeta"));
    // The function runs once for each row in the same folder, and mkfifo fails on a path that
    // already exists.
    if (!QFileInfo::exists(Ruta("tubo"))) QCOMPARE(mkfifo(QFile::encodeName(Ruta("tubo")).constData(), 0600), 0);
    {
      QFile f(Ruta("enorme.txt"));
      QVERIFY(f.open(QIODevice::WriteOnly));
      // One megabyte over the limit of 64 that the message names.
      QVERIFY(f.resize(65LL * 1024 * 1024));  // sparse
    }
    // One character over the limit of 250 000, between two short lines: a single long line is
    // enough to refuse the file.
    Escribir(Ruta("larga.txt"), "x=1\r\n" + QByteArray(250001, 'x') + "\r\ny=2");
    Editor(v())->setPlainText("x=1");
    // The text would be lost, so the question comes first and the refusal is the second message.
    // No lets the command go on to the file.
    b->svc.respuestas = {Respuesta::No};
    b->svc.abrir = {Ruta(nombre)};
    Accion(v(), "mnuFileOpen")->trigger();
    QCOMPARE(b->svc.mensajes.size(), 2);
    QCOMPARE(b->svc.mensajes[1].texto, mensaje.arg(QDir::toNativeSeparators(Ruta(nombre))));
    QCOMPARE(b->svc.mensajes[1].icono, Icono::Ninguno);
    // A refused file leaves the previous text in place, and its path is not taken as the name.
    QCOMPARE(Texto(), QStringLiteral("x=1"));
    QVERIFY(Editor(v())->NombreArchivo().isEmpty());
    QFile::remove(Ruta("enorme.txt"));
  }

  void abrirDiezMegas() {
    QByteArray linea = "x + 2*y - 3*z = 14   // comentario\r\n";
    QByteArray grande;
    while (grande.size() < 10 * 1024 * 1024) grande += linea;
    Escribir(Ruta("diez.txt"), grande);
    v().LeerDocumento(Ruta("diez.txt"));
    // The line has 36 bytes, so 291272 copies are needed to reach 10 MB. Each ends in a break, and
    // the empty block after the last one makes 291273.
    QCOMPARE(Editor(v())->document()->blockCount(), int(grande.size() / linea.size()) + 1);
    QFile::remove(Ruta("diez.txt"));
  }

  void abrirDesdeLaLineaDeOrdenes() {
    Escribir(Ruta("arg.txt"), "a=1");
    v().AbrirAlInicio(Ruta("arg.txt"));
    QCOMPARE(Texto(), QStringLiteral("a=1"));
    // A missing file gives one message and leaves the document already open as it was.
    v().AbrirAlInicio(Ruta("falta.txt"));
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(Texto(), QStringLiteral("a=1"));
    // «orvanta TUBERÍA» starts with a message instead of waiting for a writer.
    const QString tubo = Ruta("inicio-tubo");
    QCOMPARE(mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    v().AbrirAlInicio(tubo);
    QCOMPARE(b->svc.mensajes.size(), 2);
    QVERIFY2(b->svc.mensajes[1].texto.contains(QStringLiteral("no es un archivo normal")),
             qPrintable(b->svc.mensajes[1].texto));
    QCOMPARE(Texto(), QStringLiteral("a=1"));
    QFile::remove(tubo);
  }

  void soltarUnArchivoLoAbre() {
    Escribir(Ruta("soltado.txt"), "s=1");
    Teclear("q=2");
    // Dropping a file replaces the document, so the typed text brings up the same question as
    // «Abrir».
    b->svc.respuestas = {Respuesta::No};
    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(Ruta("soltado.txt"))});
    QVERIFY(Editor(v())->canInsertFromMimeData(&datos));
    // Called directly because Qt routes both pasted and dropped data through this method.
    Editor(v())->insertFromMimeData(&datos);
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto, Pregunta());
    QCOMPARE(Texto(), QStringLiteral("s=1"));
    QCOMPARE(Editor(v())->NombreArchivo(), Ruta("soltado.txt"));
    // Dropped text is still inserted as text.
    QMimeData texto;
    texto.setText("t=2");
    Editor(v())->insertFromMimeData(&texto);
    // The cursor is at the start of the newly opened document, so the text lands before s=1.
    QCOMPARE(Texto(), QStringLiteral("t=2s=1"));
  }

  void imprimirPdf_data() {
    QTest::addColumn<bool>("seleccion");
    QTest::newRow("todo") << false;
    QTest::newRow("selección") << true;
  }
  void imprimirPdf() {
    QFETCH(bool, seleccion);
    const int lineas = 300;
    const double puntos = 10;
    QStringList texto;
    // arg() fills both places of %1 with the same number, as in "x7 + y = 7".
    for (int i = 1; i <= lineas; ++i) texto << QStringLiteral("x%1 + y = %1").arg(i);
    Editor(v())->setPlainText(texto.join('\n'));
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSizeF(puntos);
    Editor(v())->setFont(f);
    if (seleccion) {
      QTextCursor c = Editor(v())->textCursor();
      c.setPosition(0);
      // Selects the first five characters, "x1 + ", which must fit on one page while the whole
      // text needs several.
      c.setPosition(5, QTextCursor::KeepAnchor);
      Editor(v())->setTextCursor(c);
    }
    const QString pdf = Ruta(seleccion ? "sel.pdf" : "todo.pdf");
    // Plays the print dialog: it sends the output to a PDF and returns true to accept. The
    // captures by reference hold because the action prints while this function is still running.
    b->svc.imprimir = [&](QPrinter& p, bool haySeleccion) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      p.setPageSize(QPageSize(QPageSize::A4));
      p.setPrintRange(haySeleccion ? QPrinter::Selection : QPrinter::AllPages);
      return true;
    };
    Accion(v(), "mnuFilePrint")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
    // The dialog has to be told whether there is a selection; the handler picks the print range
    // from that same flag.
    QCOMPARE(b->svc.seleccionImprimir, seleccion);
    QByteArray datos = Leer(pdf);
    QVERIFY(datos.startsWith("%PDF"));
    int paginas = Paginas(datos);
    if (seleccion) {
      QCOMPARE(paginas, 1);
    } else {
      // A4 is 842 points high; lines of a 10-point font take between 1 and
      // 1.6 times that height. A font taken as pixels of the printer would
      // put everything on one page.
      int minimo = int(std::ceil(lineas * puntos / 842.0));
      // 300 lines of 10 points take 3000 points, and 3000 / 842 rounds up to 4 pages at least. At
      // 1.6 times the height they take 4800, and with 72 points off at top and bottom 4800 / 698
      // rounds up to 7 at most.
      int maximo = int(std::ceil(lineas * puntos * 1.6 / (842.0 - 2 * 72)));
      QVERIFY2(paginas >= minimo && paginas <= maximo, qPrintable(QString::number(paginas)));
    }
  }

  void imprimirCancelado() {
    Editor(v())->setPlainText("x=1");
    // Returning false plays a cancelled dialog, which has to end the command without a message.
    b->svc.imprimir = [](QPrinter&, bool) { return false; };
    Accion(v(), "mnuFilePrint")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
  }
};

QTEST_MAIN(PruebaDocumentos)
#include "test_app_documentos.moc"
