#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <random>

#include "LibroPrueba.h"
#include "ModeloPrueba.h"
#include "SuiteModelo.h"
#include "VisorCargadoPrueba.h"
#include "VolcadoXlrd.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/Visor.h"

using LibroXlrd::texto;
using LibroXlrd::ultimaFila;

namespace {

// The export frame with the tests' own model and workbook layout.
class ExportacionLibroTest : public VisorCargadoPrueba<ModeloPrueba, SuiteModelo> {
 protected:
  // Lists the folder as the window does before an export, then exports.
  Resultado exporta(const QByteArray& nombre, const QByteArray& ID0 = "", bool signo = false) {
    avisos.clear();
    guardados = 0;
    visor.LlenaListado(ID0, signo, {});
    ExportacionLibro e(visor, libro);
    return e.CmdCopia(
        nombre, ID0, signo, [this](const QByteArray& n, const Resultado&) { avisos.append(n); },
        [this] { ++guardados; });
  }

  QJsonObject lee(const QString& nombre) { return leeLibroConXlrd(suite.ruta("ExcelFiles/" + nombre)); }
  QStringList ficherosExcel() const {
    QStringList l = QDir(suite.ruta("ExcelFiles")).entryList(QDir::Files);
    l.sort();
    return l;
  }
  void escribeResultados(int cuantos) {
    for (int i = 0; i < cuantos; ++i)
      suite.escribeResultado("P" + QByteArray::number(i) + "(2024-03-05)10h00m", FicheroPrueba{}.datos());
  }

  LibroPrueba libro{modelo};
  QList<QByteArray> avisos;
  int guardados = 0;
};

}  // namespace

TEST_F(ExportacionLibroTest, SoloLosFicherosDelFiltroYSinFilasVacias) {
  for (const QByteArray n : {"12(2024-03-05)10h00m", "123(2024-03-05)10h01m", "1A(2024-03-05)10h02m"})
    suite.escribeResultado(n, FicheroPrueba{}.datos());
  suite.escribeResultado("12-roto(2024-03-05)10h03m", "\"a\"");
  ASSERT_TRUE(exporta("Filtro", "12"));
  EXPECT_EQ(avisos, QList<QByteArray>{"12-roto(2024-03-05)10h03m"});
  const QJsonObject l = lee("Filtro.xls");
  EXPECT_EQ(ultimaFila(l), 4);
  QStringList ids = {texto(l, "A3"), texto(l, "A4")};
  ids.sort();
  EXPECT_EQ(ids, (QStringList{"12", "123"}));
}

// The export right after a listing takes what the listing read only of files that have not
// changed since: a file rewritten in between, even to the same size and modification time,
// is exported as it is now, and so is one written just before the listing and rewritten in
// the same moment; one removed is gone, one added is there.
TEST_F(ExportacionLibroTest, FicherosCambiadosTrasElListadoSeLeenDeNuevo) {
  FicheroPrueba antes, despues;
  despues.distancia = "41";
  ASSERT_EQ(antes.datos().size(), despues.datos().size());
  for (const QByteArray n : {"A(2024-03-05)10h00m", "B(2024-03-05)10h00m", "C(2024-03-05)10h00m"})
    suite.escribeResultado(n, antes.datos());
  // Older than the step of the file times, as results are when they are listed.
  QThread::msleep(1100);
  suite.escribeResultado("E(2024-03-05)10h00m", antes.datos());
  visor.LlenaListado("", false, {});
  suite.escribeResultado("E(2024-03-05)10h00m", despues.datos());

  // Rewritten in place, the same file with the modification time it had, to the nanosecond.
  const QByteArray a = QFile::encodeName(suite.ruta(SuiteModelo::carpeta() + "/A(2024-03-05)10h00m"));
  struct stat e0 {};
  ASSERT_EQ(::stat(a.constData(), &e0), 0);
  {
    QFile f(QFile::decodeName(a));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(despues.datos()), despues.datos().size());
  }
  const struct timespec tiempos[2] = {e0.st_atim, e0.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, a.constData(), tiempos, 0), 0);
  struct stat e1 {};
  ASSERT_EQ(::stat(a.constData(), &e1), 0);
  ASSERT_EQ(e1.st_ino, e0.st_ino);
  ASSERT_EQ(e1.st_size, e0.st_size);
  ASSERT_EQ(e1.st_mtim.tv_nsec, e0.st_mtim.tv_nsec);
  ASSERT_TRUE(QFile::remove(suite.ruta(SuiteModelo::carpeta() + "/B(2024-03-05)10h00m")));
  suite.escribeResultado("D(2024-03-05)10h00m", antes.datos());

  ExportacionLibro e(visor, libro);
  ASSERT_TRUE(e.CmdCopia("Cambios", "", false, {}, {}));
  const QJsonObject l = lee("Cambios.xls");
  ASSERT_EQ(ultimaFila(l), 6);
  QMap<QString, QString> distancias;
  for (int fila = 3; fila <= 6; ++fila) {
    const QByteArray id = "A" + QByteArray::number(fila), d = "D" + QByteArray::number(fila);
    distancias[texto(l, id.constData())] = texto(l, d.constData());
  }
  EXPECT_EQ(distancias, (QMap<QString, QString>{{"A", "41"}, {"C", "40"}, {"D", "40"}, {"E", "41"}}));
}

TEST_F(ExportacionLibroTest, LibroAnteriorBorradoSoloConSuNombre) {
  suite.escribeResultado("1234(2021-07-22)10h15m", FicheroPrueba{}.datos());
  for (const char* f :
       {"Dispar.xls", "Dispar.bak", "Dispar.x.y", "Dispar", "DisparX.xls", "Otro.xls", "xDispar.xls"})
    suite.escribe(QStringLiteral("ExcelFiles/") + f, "antes");
  ASSERT_TRUE(exporta("Dispar"));
  EXPECT_EQ(ficherosExcel(), (QStringList{"Dispar", "Dispar.xls", "DisparX.xls", "Otro.xls", "xDispar.xls"}));
  EXPECT_EQ(ultimaFila(lee("Dispar.xls")), 3);
  EXPECT_EQ(suite.lee("ExcelFiles/Dispar"), "antes");
}

// An old workbook and the files of its name written by other programs with single-byte
// names are deleted by the names they have.
TEST_F(ExportacionLibroTest, BorraLosFicherosDelNombreQueOtrosEscribieron) {
  suite.escribeResultado("1234(2021-07-22)10h15m", FicheroPrueba{}.datos());
  suite.escribeConNombre("ExcelFiles", "Ni\xF1o.xls", "antes");
  suite.escribeConNombre("ExcelFiles", "Ni\xF1o.bak", "antes");
  suite.escribeConNombre("ExcelFiles", "Ni\xC3\xB1o.old", "antes");
  suite.escribeConNombre("ExcelFiles", "Ni\xF1os.bak", "antes");
  ASSERT_TRUE(exporta("Ni\xF1o"));
  QList<QByteArray> quedan;
  for (const Ficheros::FicheroCarpeta& f : Ficheros::listaFicheros(suite.ruta("ExcelFiles")))
    quedan << f.NombreSistema;
  std::sort(quedan.begin(), quedan.end());
  EXPECT_EQ(quedan, (QList<QByteArray>{"Ni\xC3\xB1o.xls", "Ni\xF1os.bak"}));
}

TEST_F(ExportacionLibroTest, ExtensionEnMayusculasNoSeDetecta) {
  suite.escribeResultado("1234(2021-07-22)10h15m", FicheroPrueba{}.datos());
  suite.escribe("ExcelFiles/Dispar.XLS", "antes");
  suite.escribe("ExcelFiles/Dispar.bak", "antes");
  ASSERT_TRUE(exporta("Dispar"));
  EXPECT_EQ(ficherosExcel(), (QStringList{"Dispar.XLS", "Dispar.bak", "Dispar.xls"}));
}

TEST_F(ExportacionLibroTest, NombreQueNoEsUnPatron) {
  suite.escribeResultado("1234(2021-07-22)10h15m", FicheroPrueba{}.datos());
  for (const char* f : {"D.xls", "Dx.xls", "Dx.bak"})
    suite.escribe(QStringLiteral("ExcelFiles/") + f, "antes");
  // "D*" and "D?" are only names: no file of another name goes.
  ASSERT_TRUE(exporta("D*"));
  ASSERT_TRUE(exporta("D?"));
  EXPECT_EQ(ficherosExcel(), (QStringList{"D*.xls", "D.xls", "D?.xls", "Dx.bak", "Dx.xls"}));
}

TEST_F(ExportacionLibroTest, NombresQueSalenDeExcelFilesSeRechazan) {
  suite.escribeResultado("1234(2021-07-22)10h15m", FicheroPrueba{}.datos());
  suite.escribe("x.xls", "fuera");
  for (const QByteArray n : {"", "../x", "a/b", "a\\b", "..", "c:x", "x/..", "/tmp/x"}) {
    EXPECT_FALSE(exporta(n)) << n.constData();
    EXPECT_FALSE(ExportacionLibro::NombreValido(n)) << n.constData();
  }
  EXPECT_EQ(suite.lee("x.xls"), "fuera");
  EXPECT_FALSE(suite.existe("ExcelFiles"));
  EXPECT_EQ(guardados, 0);
  EXPECT_TRUE(ExportacionLibro::NombreValido("Dispar(2024-03-05)"));
  EXPECT_TRUE(ExportacionLibro::NombreValido(".oculto"));
}

TEST_F(ExportacionLibroTest, DoscientasCincuentaYTresFilas) {
  escribeResultados(253);
  ASSERT_TRUE(exporta("Lleno"));
  const QJsonObject l = lee("Lleno.xls");
  EXPECT_EQ(ultimaFila(l), 255);
}

TEST_F(ExportacionLibroTest, LaFila254EsUnFalloYLosFicherosAnterioresQuedan) {
  escribeResultados(254);
  suite.escribe("ExcelFiles/Demasiado.xls", "el libro de antes");
  suite.escribe("ExcelFiles/Demasiado.bak", "la copia de antes");
  const Resultado r = exporta("Demasiado");
  EXPECT_FALSE(r);
  EXPECT_EQ(guardados, 0);
  // Nothing is stored until the new workbook is complete: the old files are untouched.
  EXPECT_EQ(suite.lee("ExcelFiles/Demasiado.xls"), "el libro de antes");
  EXPECT_EQ(suite.lee("ExcelFiles/Demasiado.bak"), "la copia de antes");
  EXPECT_EQ(ficherosExcel(), (QStringList{"Demasiado.bak", "Demasiado.xls"}));
}

TEST_F(ExportacionLibroTest, UnIlegibleNoCuentaComoFila) {
  escribeResultados(253);
  suite.escribeResultado("Q(2024-03-05)10h00m", "");
  ASSERT_TRUE(exporta("Justo"));
  EXPECT_EQ(avisos, QList<QByteArray>{"Q(2024-03-05)10h00m"});
  EXPECT_EQ(ultimaFila(lee("Justo.xls")), 255);
}

TEST_F(ExportacionLibroTest, ExcelFilesQueNoSePuedeCrear) {
  suite.escribe("ExcelFiles", "un fichero donde debía estar la carpeta");
  suite.escribeResultado("1234(2021-07-22)10h15m", FicheroPrueba{}.datos());
  EXPECT_FALSE(exporta("Dispar"));
}

// Killed at any moment, the export leaves either every old file as it was, or the new
// workbook complete: never a missing, empty or half-written one.
TEST_F(ExportacionLibroTest, ExportacionMatadaDejaElLibroAnteriorOElNuevoEntero) {
  escribeResultados(120);
  ASSERT_TRUE(exporta("Dispar"));
  const QByteArray nuevo = suite.lee("ExcelFiles/Dispar.xls");
  const QByteArray viejo = "el libro de antes";
  const auto exportaEnHijo = [this](QProcess& p) {
    p.start(QStringLiteral(ZEL_EXPORTA_HIJO), {suite.carpetaPrograma()});
    return p.waitForStarted();
  };
  QElapsedTimer reloj;
  reloj.start();
  {
    QProcess p;
    ASSERT_TRUE(exportaEnHijo(p));
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    ASSERT_EQ(suite.lee("ExcelFiles/Dispar.xls"), nuevo) << "the export gives the same bytes every time";
  }
  const qint64 duracion = std::max<qint64>(reloj.elapsed(), 1);
  std::mt19937 azar(20240305);
  std::uniform_int_distribution<qint64> momento(0, duracion * 1000);
  int viejos = 0, nuevos = 0;
  for (int i = 0; i < 40; ++i) {
    suite.escribe("ExcelFiles/Dispar.xls", viejo);
    suite.escribe("ExcelFiles/Dispar.bak", "la copia de antes");
    QProcess p;
    ASSERT_TRUE(exportaEnHijo(p));
    QThread::usleep(static_cast<unsigned long>(momento(azar)));
    p.kill();
    p.waitForFinished(60000);
    const QByteArray libro = suite.lee("ExcelFiles/Dispar.xls");
    if (libro == viejo) {
      ++viejos;
      EXPECT_EQ(suite.lee("ExcelFiles/Dispar.bak"), "la copia de antes") << i;
    } else {
      ++nuevos;
      EXPECT_EQ(libro, nuevo) << i << ": the workbook on disk is neither the old one nor the new one whole";
    }
  }
  EXPECT_GT(viejos + nuevos, 0);
}

// A write that fails half-way (the file-size limit) leaves the old files as they were.
TEST_F(ExportacionLibroTest, EscrituraQueFallaDejaLosFicherosAnteriores) {
  escribeResultados(40);
  ASSERT_TRUE(exporta("Lleno"));
  const qsizetype tamano = suite.lee("ExcelFiles/Lleno.xls").size();
  suite.escribe("ExcelFiles/Lleno.xls", "el libro de antes");
  suite.escribe("ExcelFiles/Lleno.bak", "la copia de antes");
  struct rlimit antes;
  getrlimit(RLIMIT_FSIZE, &antes);
  auto senal = signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = antes;
  limite.rlim_cur = static_cast<rlim_t>(tamano / 2);
  setrlimit(RLIMIT_FSIZE, &limite);
  const Resultado r = exporta("Lleno");
  setrlimit(RLIMIT_FSIZE, &antes);
  signal(SIGXFSZ, senal);
  EXPECT_FALSE(r);
  EXPECT_EQ(suite.lee("ExcelFiles/Lleno.xls"), "el libro de antes");
  EXPECT_EQ(suite.lee("ExcelFiles/Lleno.bak"), "la copia de antes");
}
