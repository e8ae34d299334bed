#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <random>

#include "LibroDePrueba.h"
#include "SuiteTemporal.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LectorRegistros.h"
#include "platform/hoja/LibroHoja.h"
#include "platform/hoja/TablaCadenas.h"

namespace {

using namespace CodigosBiff;

struct Escrita {
  QByteArray flujo;
  QList<QByteArray> trozos;  // SST data, then each CONTINUE's
  QByteArray extsst;
};

Escrita escribe(const TablaCadenas& t, qsizetype delante = 0) {
  Escrita e;
  e.flujo = QByteArray(delante, '\0');
  t.escribe(e.flujo, 7);
  LectorRegistros l(e.flujo, delante);
  while (!l.fin()) {
    const RegistroBiff r = l.siguiente();
    EXPECT_LE(r.datos.size(), kMaxDatos);
    if (r.tipo == kSst || r.tipo == kContinue) e.trozos.append(r.datos);
    if (r.tipo == kExtSst) e.extsst = r.datos;
  }
  return e;
}

QString textoDe(int i) {
  QString t = QString::number(i) + QStringLiteral(": ");
  for (int k = 0; k < (i * 37) % 900; ++k) t.append(QChar(i % 4 ? 'a' + k % 26 : 0x20AC + k % 3));
  return t;
}

// EXTSST points at the first string of each bucket, counting from the header of the
// record that holds it.
TEST(TablaCadenas, LaIndiceExtSstApuntaAlPrincipioDeCadaGrupo) {
  for (int n : {0, 5, 300, 2000}) {
    TablaCadenas t;
    for (int i = 0; i < n; ++i) t.indiceDe(textoDe(i));
    const Escrita e = escribe(t, 1000);
    const int porCubo = BytesLE::u16(e.extsst, 0);
    EXPECT_EQ(porCubo, n < 1024 ? 8 : 1 + n / 128) << n;
    const int cubos = static_cast<int>((e.extsst.size() - 2) / 8);
    EXPECT_EQ(cubos, (n + porCubo - 1) / porCubo) << n;
    for (int b = 0; b < cubos; ++b) {
      const quint32 ib = BytesLE::u32(e.extsst, 2 + 8 * b);
      const quint16 desdeRegistro = BytesLE::u16(e.extsst, 6 + 8 * b);
      const quint16 tipo = BytesLE::u16(e.flujo, ib - desdeRegistro);
      EXPECT_TRUE(tipo == kSst || tipo == kContinue) << n << " cubo " << b;
      EXPECT_EQ(BytesLE::u16(e.flujo, ib), textoDe(b * porCubo).size()) << n << " cubo " << b;
    }
    TablaCadenas leida;
    leida.lee(e.trozos);
    ASSERT_EQ(leida.cuenta(), n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(leida.texto(i), textoDe(i)) << i;
    EXPECT_EQ(BytesLE::u32(e.trozos[0], 0), 7u);
  }
}

QByteArray cuentas(quint32 unicas) {
  QByteArray d;
  BytesLE::anade32(d, unicas);
  BytesLE::anade32(d, unicas);
  return d;
}

// Strings as other writers split them: the width changes at a CONTINUE, a header cut by a
// record boundary, rich-text runs and phonetic data that must be kept.
TEST(TablaCadenas, LeeLoQueEscribenOtros) {
  QByteArray primero = cuentas(3);
  primero.append(
      QByteArray("\x04\x00\x00"
                 "ab",
                 5));  // "abcd": two bytes here,
  QByteArray segundo(
      "\x01"
      "c\x00"
      "d\x00",
      5);                                 // then two-byte characters
  segundo.append(QByteArray("\x02", 1));  // header of "xy" cut after one byte
  QByteArray tercero(
      "\x00\x08\x01\x00"
      "xy",
      6);  // rich: one run
  tercero.append(QByteArray("\x00\x00\x05\x00", 4));
  tercero.append(
      QByteArray("\x01\x00\x04\x04\x00\x00\x00"
                 "z"
                 "\xAA\xBB\xCC\xDD",
                 12));  // phonetic
  TablaCadenas t;
  t.lee({primero, segundo, tercero});
  ASSERT_EQ(t.cuenta(), 3);
  EXPECT_EQ(t.texto(0), QStringLiteral("abcd"));
  EXPECT_EQ(t.texto(1), QStringLiteral("xy"));
  EXPECT_EQ(t.texto(2), QStringLiteral("z"));
  // Only plain strings are reused for new texts.
  EXPECT_EQ(t.indiceDe(QStringLiteral("abcd")), 0);
  EXPECT_EQ(t.indiceDe(QStringLiteral("xy")), 3);

  const Escrita e = escribe(t);
  QByteArray junto;
  for (const auto& trozo : e.trozos) junto.append(trozo);
  EXPECT_TRUE(junto.contains(QByteArray("\x00\x00\x05\x00", 4)));
  EXPECT_TRUE(junto.contains(QByteArray("\xAA\xBB\xCC\xDD", 4)));
  TablaCadenas otra;
  otra.lee(e.trozos);
  ASSERT_EQ(otra.cuenta(), 4);
  EXPECT_EQ(otra.texto(3), QStringLiteral("xy"));
  EXPECT_EQ(escribe(otra).trozos, e.trozos);
}

TEST(TablaCadenas, UnaCuentaMayorQueLasCadenasSeTolera) {
  QByteArray d = cuentas(5);
  d.append(
      QByteArray("\x01\x00\x00"
                 "q",
                 4));
  TablaCadenas t;
  t.lee({d});
  EXPECT_EQ(t.cuenta(), 1);
}

TEST(TablaCadenas, UnaCadenaCortadaEsUnError) {
  QByteArray d = cuentas(1);
  d.append(
      QByteArray("\x09\x00\x00"
                 "abc",
                 6));
  TablaCadenas t;
  EXPECT_THROW(t.lee({d}), ErrorHoja);
  QByteArray ancha = cuentas(1);
  ancha.append(
      QByteArray("\x02\x00\x01"
                 "a\x00"
                 "b",
                 6));  // half a two-byte character
  EXPECT_THROW(t.lee({ancha, QByteArray("\x00", 1)}), ErrorHoja);
}

}  // namespace

namespace {

int cadenasEn(const QString& ruta) {
  AplicacionHoja app;
  return app.WorkbooksOpen(ruta).contenido().globales.cadenas().cuenta();
}

}  // namespace

TEST(TablaCadenas, ConservaSoloLasMarcadasEnSuOrden) {
  TablaCadenas t;
  for (const char* c : {"a", "b", "c", "d"}) t.indiceDe(QString::fromLatin1(c));
  EXPECT_EQ(t.conserva({false, true, false, true}), (std::vector<int>{-1, 0, -1, 1}));
  ASSERT_EQ(t.cuenta(), 2);
  EXPECT_EQ(t.texto(0), "b");
  EXPECT_EQ(t.texto(1), "d");
  EXPECT_EQ(t.indiceDe(QStringLiteral("d")), 1) << "a kept text is still found";
  EXPECT_EQ(t.indiceDe(QStringLiteral("a")), 2) << "a dropped one comes back at the end";
}

// A workbook opened and saved again and again, each time with a new text in one cell,
// keeps only the texts its cells use, and every other cell keeps its text.
TEST(TablaCadenas, GuardarDejaFueraLosTextosQueNingunaCeldaUsa) {
  SuiteTemporal s;
  {
    AplicacionHoja app;
    LibroHoja& libro = app.WorkbooksAdd();
    llenaComoVisor(libro.Worksheets(1), 5);
    libro.Worksheets(1).setCells(200, 1, QByteArray("primero"));
    libro.SaveAs(s.ruta("libro"));
  }
  const int alPrincipio = cadenasEn(s.ruta("libro"));
  for (int i = 0; i < 100; ++i) {
    AplicacionHoja app;
    LibroHoja& libro = app.WorkbooksOpen(s.ruta("libro"));
    libro.Worksheets(1).setCells(200, 1, "texto " + QByteArray::number(i));
    libro.Save();
  }
  EXPECT_EQ(cadenasEn(s.ruta("libro")), alPrincipio);
  AplicacionHoja app;
  HojaCalculo& hoja = app.WorkbooksOpen(s.ruta("libro")).Worksheets(1);
  EXPECT_EQ(hoja.LeeDato(200, 1).texto, "texto 99");
  AplicacionHoja nuevo;
  LibroHoja& igual = nuevo.WorkbooksAdd();
  llenaComoVisor(igual.Worksheets(1), 5);
  for (int f = 1; f <= 7; ++f)
    for (int c = 1; c <= 10; ++c)
      ASSERT_EQ(hoja.LeeDato(f, c).texto, igual.Worksheets(1).LeeDato(f, c).texto);
}

// An unchanged sheet's bytes are written again as they were read, with the positions of
// its texts moved when texts before them are dropped; a save that fails half-way leaves
// the old file, and the workbook saves whole afterwards.
TEST(TablaCadenas, UnaHojaSinCambiosLeeSusTextosTrasQuitarLosSobrantes) {
  SuiteTemporal s;
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksAdd();
  HojaCalculo& hoja = libro.Worksheets(1);
  hoja.setCells(1, 1, QByteArray("uno"));
  hoja.setCells(2, 1, QByteArray("dos"));
  libro.SaveAs(s.ruta("libro"));
  libro.Close(false);

  LibroHoja& otra = app.WorkbooksOpen(s.ruta("libro"));
  // Texts that no cell uses, ahead of the used ones, as another program may leave them.
  TablaCadenas& cadenas = otra.contenido().globales.cadenas();
  TablaCadenas conSobrantes;
  for (const char* t : {"sobra", "tampoco"}) conSobrantes.indiceDe(QString::fromLatin1(t));
  for (int i = 0; i < cadenas.cuenta(); ++i) conSobrantes.indiceDe(cadenas.texto(i));
  cadenas = conSobrantes;
  auto& sub = otra.contenido().subflujos[0];
  for (auto& [clave, celda] : sub.hoja->celdas)
    if (celda.tipo == CeldaHoja::Tipo::Leida && celda.registros.front().tipo == kLabelSst) {
      QByteArray& d = celda.registros.front().datos;
      BytesLE::pon32(d, 6, BytesLE::u32(d, 6) + 2);
    }
  LectorRegistros l(sub.original, 0);
  while (!l.fin()) {
    const qsizetype p = l.posicion();
    if (l.siguiente().tipo == kLabelSst)
      BytesLE::pon32(sub.original, p + 10, BytesLE::u32(sub.original, p + 10) + 2);
  }
  ASSERT_FALSE(sub.hoja->modificada);
  EXPECT_EQ(otra.Worksheets(1).LeeDato(2, 1).texto, "dos");

  const QByteArray antes = s.lee("libro.xls");
  struct rlimit limite;
  getrlimit(RLIMIT_FSIZE, &limite);
  const struct rlimit original = limite;
  auto senal = signal(SIGXFSZ, SIG_IGN);
  limite.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &limite);
  EXPECT_THROW(otra.Save(), ErrorHoja);
  setrlimit(RLIMIT_FSIZE, &original);
  signal(SIGXFSZ, senal);
  EXPECT_EQ(s.lee("libro.xls"), antes);

  otra.Save();
  otra.Close(false);
  EXPECT_EQ(cadenasEn(s.ruta("libro")), 2);
  AplicacionHoja tercera;
  HojaCalculo& leida = tercera.WorkbooksOpen(s.ruta("libro")).Worksheets(1);
  EXPECT_EQ(leida.LeeDato(1, 1).texto, "uno");
  EXPECT_EQ(leida.LeeDato(2, 1).texto, "dos");
}

// Killed at any moment of a save that leaves texts out, the workbook on disk is the old
// one or the new one whole.
TEST(TablaCadenas, GuardadoMatadoDejaElLibroAnteriorOElNuevoEntero) {
  SuiteTemporal s;
  {
    AplicacionHoja app;
    LibroHoja& libro = app.WorkbooksAdd();
    llenaComoVisor(libro.Worksheets(1), 250);
    libro.Worksheets(1).setCells(200, 1, QByteArray("viejo"));
    libro.SaveAs(s.ruta("libro"));
  }
  const QByteArray viejo = s.lee("libro.xls");
  const auto guardaEnHijo = [&s](QProcess& p) {
    p.start(QStringLiteral(ZEL_GUARDA_HIJO), {s.ruta("libro")});
    return p.waitForStarted();
  };
  QElapsedTimer reloj;
  reloj.start();
  {
    QProcess p;
    ASSERT_TRUE(guardaEnHijo(p));
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
  }
  const qint64 duracion = std::max<qint64>(reloj.elapsed(), 1);
  const QByteArray nuevo = s.lee("libro.xls");
  ASSERT_NE(nuevo, viejo);
  std::mt19937 azar(20241216);
  std::uniform_int_distribution<qint64> momento(0, duracion * 1000);
  for (int i = 0; i < 30; ++i) {
    s.escribe("libro.xls", viejo);
    QProcess p;
    ASSERT_TRUE(guardaEnHijo(p));
    QThread::usleep(static_cast<unsigned long>(momento(azar)));
    p.kill();
    p.waitForFinished(60000);
    const QByteArray libro = s.lee("libro.xls");
    EXPECT_TRUE(libro == viejo || libro == nuevo) << i << ": neither the old workbook nor the new one whole";
  }
}
