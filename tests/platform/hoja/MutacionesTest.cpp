// Damaged workbooks, made by changing bytes of valid ones at random (with fixed seeds):
// the reader reads or refuses each, never crashes; what it reads it can change, write
// and read again.
#include <gtest/gtest.h>

#include <QFile>
#include <random>

#include "LibroDePrueba.h"
#include "SuiteTemporal.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/EscritorCompuesto.h"
#include "platform/hoja/EscritorLibro.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LectorCompuesto.h"
#include "platform/hoja/LectorLibro.h"
#include "platform/hoja/LibroHoja.h"

namespace {

QByteArray muta(QByteArray b, std::mt19937& azar) {
  if (b.isEmpty()) return b;
  auto en = [&](qsizetype n) {
    return static_cast<qsizetype>(azar() % static_cast<quint32>(std::max<qsizetype>(n, 1)));
  };
  switch (azar() % 6) {
    case 0: {
      const int n = 1 + static_cast<int>(azar() % 8);
      for (int i = 0; i < n; ++i) b[en(b.size())] = static_cast<char>(azar());
      break;
    }
    case 1:
      b.truncate(en(b.size()));
      break;
    case 2: {
      static const quint32 kValores[] = {0, 0xFFFFFFFF, 0xFFFFFFFE, 0x7FFFFFFF, 0x2020, 1, 4096, 0x00010000};
      const qsizetype p = en(b.size() / 4) * 4;
      const quint32 v = azar() % 2 ? kValores[azar() % 8] : azar() % 512;
      for (int i = 0; i < 4 && p + i < b.size(); ++i) b[p + i] = static_cast<char>(v >> (8 * i));
      break;
    }
    case 3:
      b.remove(en(b.size()), 1 + en(64));
      break;
    case 4: {
      const qsizetype p = en(b.size());
      b.insert(en(b.size()), b.mid(p, 1 + en(64)));
      break;
    }
    default: {
      // A 16-bit field near the start of a record: lengths, rows, columns, XF indices.
      const qsizetype p = en(b.size() - 1);
      b[p] = static_cast<char>(azar() % 4 == 0 ? 0xFF : azar());
      b[p + 1] = static_cast<char>(azar() % 2 ? 0 : azar());
      break;
    }
  }
  return b;
}

// Reads; when that works, uses the workbook through the layer, writes it and reads it back.
void pruebaBytes(const QByteArray& bytes, int& leidos) {
  std::unique_ptr<ContenidoLibro> contenido;
  try {
    contenido = LectorLibro::lee(bytes);
  } catch (const ErrorHoja&) {
    return;
  }
  ++leidos;
  AplicacionHoja app;
  LibroHoja libro(app, std::move(contenido), QString());
  if (libro.CuentaHojas() > 0) {
    HojaCalculo& h = libro.Worksheets(1);
    for (int f = 1; f <= 30; ++f)
      for (int c = 1; c <= 12; ++c) {
        try {
          h.LeeDato(f, c);
        } catch (const ErrorHoja&) {
        }
        h.LeeAspecto(f, c);
      }
    try {
      h.setName("Hoja mutada");
      h.Range("A:U").ClearContents();
      h.Range("A1:J2").setFontBold(true);
      h.Range("A:J").setHorizontalAlignment(-4108);
      h.Range("B3:B9").setNumberFormat("##0.00");
      h.Range("E1:G1").Merge();
      h.setCells(3, 2, 1.5f);
      h.setCells(1, 1, QByteArray("t\xEDtulo"));
    } catch (const ErrorHoja&) {
      // Formulas that cannot be changed in part, names already used: refused cleanly.
    }
  }
  const QByteArray escrito = EscritorLibro::escribe(libro.contenido());
  EXPECT_NO_THROW(LectorLibro::lee(escrito));
}

QByteArray libroDelVisor() {
  SuiteTemporal s;
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksAdd();
  llenaComoVisor(libro.Worksheets(1), 20);
  libro.SaveAs(s.ruta("base"));
  return s.lee("base.xls");
}

QByteArray muestra(const char* nombre) {
  QFile f(rutaFixture(QStringLiteral("xls-samples/") + nombre));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

TEST(Mutaciones, FicherosEnterosMutados) {
  int leidos = 0;
  int total = 0;
  for (const QByteArray& base : {libroDelVisor(), muestra("Formate.xls"), muestra("namesdemo.xls")}) {
    ASSERT_FALSE(base.isEmpty());
    for (int i = 0; i < 1500; ++i) {
      std::mt19937 azar(static_cast<quint32>(i * 2654435761u + base.size()));
      QByteArray m = muta(base, azar);
      if (azar() % 3 == 0) m = muta(m, azar);
      pruebaBytes(m, leidos);
      ++total;
    }
  }
  // Most single changes fall in data that does not matter or in structures that are
  // checked; both kinds must occur for the test to mean anything.
  RecordProperty("leidos", leidos);
  RecordProperty("total", total);
  EXPECT_GT(leidos, 0);
  EXPECT_LT(leidos, total);
}

// Changes inside the Workbook stream of an intact container reach the workbook reader.
TEST(Mutaciones, FlujoDelLibroMutado) {
  int leidos = 0;
  int total = 0;
  for (const QByteArray& base : {libroDelVisor(), muestra("xf_class.xls"), muestra("profiles.xls")}) {
    ASSERT_FALSE(base.isEmpty());
    const EntradaCompuesta raiz = LectorCompuesto(base).lee();
    for (int i = 0; i < 1500; ++i) {
      std::mt19937 azar(static_cast<quint32>(i * 40503u + 7));
      EntradaCompuesta r = raiz;
      QByteArray& flujo = r.hijo(QStringLiteral("Workbook"))->datos;
      flujo = muta(flujo, azar);
      if (azar() % 2) flujo = muta(flujo, azar);
      pruebaBytes(EscritorCompuesto::escribe(r), leidos);
      ++total;
    }
  }
  RecordProperty("leidos", leidos);
  RecordProperty("total", total);
  EXPECT_GT(leidos, 0);
  EXPECT_LT(leidos, total);
}

}  // namespace
