// Workbooks the layer cannot carry over whole are refused, and the file is left as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>

#include "LibroDePrueba.h"
#include "SuiteTemporal.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/EscritorCompuesto.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LectorCompuesto.h"
#include "platform/hoja/LectorRegistros.h"
#include "platform/hoja/LibroHoja.h"

namespace {

using namespace CodigosBiff;

QByteArray libroValido() {
  SuiteTemporal s;
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksAdd();
  llenaComoVisor(libro.Worksheets(1), 3);
  libro.SaveAs(s.ruta("base"));
  return s.lee("base.xls");
}

EntradaCompuesta raizCon(const QString& nombre, const QByteArray& datos) {
  EntradaCompuesta raiz;
  raiz.nombre = QStringLiteral("Root Entry");
  raiz.tipo = EntradaCompuesta::kRaiz;
  EntradaCompuesta f;
  f.nombre = nombre;
  f.datos = datos;
  raiz.hijos.push_back(f);
  return raiz;
}

// The valid workbook with its Workbook stream changed.
QByteArray conFlujo(const std::function<void(QByteArray&)>& cambio) {
  EntradaCompuesta raiz = LectorCompuesto(libroValido()).lee();
  cambio(raiz.hijo(QStringLiteral("Workbook"))->datos);
  return EscritorCompuesto::escribe(raiz);
}

// Position of the data of the n-th record of a type in the stream.
qsizetype datosDe(const QByteArray& flujo, quint16 tipo, int n = 0) {
  LectorRegistros l(flujo, 0);
  while (!l.fin()) {
    const qsizetype p = l.posicion();
    if (l.siguiente().tipo == tipo && n-- == 0) return p + 4;
  }
  return -1;
}

QByteArray bof(quint16 version, quint16 tipo) {
  QByteArray d;
  BytesLE::anade16(d, kBof);
  BytesLE::anade16(d, 8);
  BytesLE::anade16(d, version);
  BytesLE::anade16(d, tipo);
  BytesLE::anade32(d, 0);
  return d + QByteArray("\x0A\x00\x00\x00", 4);
}

QByteArray muestra(const char* nombre) {
  QFile f(rutaFixture(QStringLiteral("xls-samples/") + nombre));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// The valid workbook with a full sheet of blank cells, 65,536 rows of MULBLANK over columns
// `desde` to IV, all in the XF `xf`, added to its sheet.
QByteArray conHojaLlena(int desde, std::function<quint16(const QByteArray&)> xf) {
  return conFlujo([&](QByteArray& f) {
    const quint16 x = xf(f);
    QByteArray filas;
    for (int fila = 0; fila < 65536; ++fila) {
      QByteArray d;
      BytesLE::anade16(d, static_cast<quint16>(fila));
      BytesLE::anade16(d, static_cast<quint16>(desde));
      for (int c = desde; c <= 255; ++c) BytesLE::anade16(d, x);
      BytesLE::anade16(d, 255);
      RegistroBiff{kMulBlank, d}.escribeEn(filas);
    }
    // Before the sheet's EOF; the sheet is the last substream, so nothing after it moves.
    LectorRegistros l(f, BytesLE::u32(f, datosDe(f, kBoundSheet)));
    qsizetype eof = -1;
    for (int nivel = 0; !l.fin();) {
      const qsizetype p = l.posicion();
      const quint16 t = l.siguiente().tipo;
      if (t == kBof) ++nivel;
      if (t == kEof && --nivel == 0) {
        eof = p;
        break;
      }
    }
    f.insert(eof, filas);
  });
}

// The XF of the first number cell: a format of its own, not the one a blank cell has anyway.
quint16 xfDeNumero(const QByteArray& f) { return BytesLE::u16(f, datosDe(f, kNumber) + 4); }

struct Ilegible {
  const char* nombre;
  std::function<QByteArray()> bytes;
};

class LibroIlegible : public ::testing::TestWithParam<Ilegible> {};

TEST_P(LibroIlegible, SeRechazaYElFicheroQuedaIntacto) {
  SuiteTemporal s;
  const QByteArray bytes = GetParam().bytes();
  s.escribe("Dispar(hoy).xls", bytes);
  AplicacionHoja app;
  try {
    app.WorkbooksOpen(s.ruta("Dispar(hoy)"));
    ADD_FAILURE() << "se leyó";
  } catch (const ErrorHoja& e) {
    EXPECT_TRUE(e.mensaje().contains(QStringLiteral("ilegible"))) << e.mensaje().toStdString();
  }
  EXPECT_EQ(app.ActiveWorkbook(), nullptr);
  EXPECT_TRUE(s.lee("Dispar(hoy).xls") == bytes);
  EXPECT_EQ(QDir(s.raiz()).entryList(QDir::Files), QStringList{"Dispar(hoy).xls"});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LibroIlegible,
    ::testing::Values(
        Ilegible{"Vacio", [] { return QByteArray(); }},
        Ilegible{"Basura",
                 [] {
                   QByteArray b(10000, '\0');
                   for (int i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 7919) >> 3);
                   return b;
                 }},
        Ilegible{"Texto", [] { return QByteArray("ID,Fecha,Hora\r\n\"12\",\"2024-03-05\"\r\n"); }},
        Ilegible{"SoloCabecera", [] { return libroValido().left(512); }},
        Ilegible{"CortadoAUnTercio", [] { return libroValido().left(libroValido().size() / 3); }},
        Ilegible{"Biff4SinContenedor", [] { return muestra("biff4_no_format_no_window2.xls"); }},
        Ilegible{
            "Biff5EnBook",
            [] { return EscritorCompuesto::escribe(raizCon(QStringLiteral("Book"), bof(0x0500, 0x0005))); }},
        Ilegible{"Biff5EnWorkbook",
                 [] {
                   return EscritorCompuesto::escribe(
                       raizCon(QStringLiteral("Workbook"), bof(0x0500, 0x0005)));
                 }},
        Ilegible{"SinLibro",
                 [] {
                   return EscritorCompuesto::escribe(raizCon(QStringLiteral("Otra"), QByteArray(5000, 'x')));
                 }},
        Ilegible{"Cifrado",
                 [] {
                   return conFlujo([](QByteArray& f) {
                     f.insert(20, QByteArray("\x2F\x00\x06\x00\x00\x00\x01\x00\x01\x00", 10));
                   });
                 }},
        Ilegible{"SinFinDeHoja", [] { return conFlujo([](QByteArray& f) { f.chop(4); }); }},
        Ilegible{"HojaFueraDelFlujo",
                 [] {
                   return conFlujo(
                       [](QByteArray& f) { BytesLE::pon32(f, datosDe(f, kBoundSheet), 0x00FFFFFF); });
                 }},
        Ilegible{
            "HojaDentroDeLosGlobales",
            [] { return conFlujo([](QByteArray& f) { BytesLE::pon32(f, datosDe(f, kBoundSheet), 0); }); }},
        Ilegible{"TextoQueNoEstaEnLaTabla",
                 [] {
                   return conFlujo([](QByteArray& f) { BytesLE::pon32(f, datosDe(f, kLabelSst) + 6, 9999); });
                 }},
        Ilegible{
            "FormatoDeCeldaInexistente",
            [] { return conFlujo([](QByteArray& f) { BytesLE::pon16(f, datosDe(f, kNumber) + 4, 4000); }); }},
        Ilegible{"TablaDeCadenasCortada",
                 [] {
                   return conFlujo([](QByteArray& f) {
                     const qsizetype p = datosDe(f, kSst);
                     BytesLE::pon16(f, p - 2, 12);  // counts and half a string
                   });
                 }},
        Ilegible{"CombinadaImposible",
                 [] {
                   return conFlujo(
                       [](QByteArray& f) { BytesLE::pon16(f, datosDe(f, kMergedCells) + 2, 500); });
                 }},
        // A second sheet entry aimed at the first sheet's records: each sheet is read once.
        Ilegible{"HojasQueCompartenSusDatos",
                 [] {
                   return conFlujo([](QByteArray& f) {
                     const qsizetype p = datosDe(f, kBoundSheet) - 4;
                     QByteArray copia = f.mid(p, 4 + BytesLE::u16(f, p + 2));
                     copia[copia.size() - 1] =
                         static_cast<char>(copia[copia.size() - 1] ^ 1);  // its own name
                     f.insert(p + copia.size(), copia);
                     for (int n = 0; datosDe(f, kBoundSheet, n) >= 0; ++n) {
                       const qsizetype d = datosDe(f, kBoundSheet, n);
                       BytesLE::pon32(f, d, BytesLE::u32(f, d) + static_cast<quint32>(copia.size()));
                     }
                   });
                 }},
        // 16.7 million cells, each formatted: more than a workbook may hold.
        Ilegible{"HojaLlenaDeCeldasConFormato", [] { return conHojaLlena(0, xfDeNumero); }},
        Ilegible{"HojaDeOtraVersion",
                 [] {
                   return conFlujo([](QByteArray& f) {
                     BytesLE::pon16(f, BytesLE::u32(f, datosDe(f, kBoundSheet)) + 4, 0x0500);
                   });
                 }}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A sheet full of blank cells in the format they would have anyway holds no cell: it
// opens, keeps its other cells, and saves.
TEST(HojaLlena, LosBlancosSinFormatoPropioNoOcupan) {
  SuiteTemporal s;
  // Columns K to IV have no format of their own: their cells take the workbook's default.
  s.escribe("llena.xls", conHojaLlena(10, [](const QByteArray&) { return quint16{15}; }));
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksOpen(s.ruta("llena"));
  EXPECT_LT(libro.contenido().subflujos[0].hoja->celdas.size(), 10000u);
  HojaCalculo& hoja = libro.Worksheets(1);
  EXPECT_EQ(hoja.LeeDato(65536, 256).tipo, DatoCelda::Tipo::Vacia);
  EXPECT_FLOAT_EQ(static_cast<float>(hoja.LeeDato(3, 6).numero), disparidadDeFila(3));
  hoja.setCells(65536, 256, QByteArray("fin"));
  libro.Save();
  AplicacionHoja otra;
  EXPECT_EQ(otra.WorkbooksOpen(s.ruta("llena")).Worksheets(1).LeeDato(65536, 256).texto, "fin");
}

// A save that fails part-way (the system refuses more than 4096 bytes) leaves the
// workbook that was there as it was, and no temporary file.
TEST(GuardarLibro, UnFalloAMitadDejaElFicheroAnterior) {
  SuiteTemporal s;
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksAdd();
  libro.SaveAs(s.ruta("libro"));
  const QByteArray antes = s.lee("libro.xls");
  ASSERT_LT(antes.size(), 4096);
  llenaComoVisor(libro.Worksheets(1), 253);

  struct rlimit limite;
  getrlimit(RLIMIT_FSIZE, &limite);
  const struct rlimit original = limite;
  auto senal = signal(SIGXFSZ, SIG_IGN);
  limite.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &limite);
  bool fallo = false;
  try {
    libro.Save();
  } catch (const ErrorHoja&) {
    fallo = true;
  }
  setrlimit(RLIMIT_FSIZE, &original);
  signal(SIGXFSZ, senal);

  EXPECT_TRUE(fallo);
  EXPECT_EQ(s.lee("libro.xls"), antes);
  EXPECT_EQ(QDir(s.raiz()).entryList(QDir::Files), QStringList{"libro.xls"});
  libro.Save();
  AplicacionHoja otra;
  EXPECT_EQ(otra.WorkbooksOpen(s.ruta("libro")).Worksheets(1).LeeDato(255, 1).texto, "\xD1u252");
}

}  // namespace
