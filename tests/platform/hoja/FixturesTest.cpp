// Workbooks written by Excel and other programs, read in place: each one is read or
// refused cleanly, and one that is read can be changed on its first sheet and saved with
// everything else it held.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>

#include "LibroDePrueba.h"
#include "SuiteTemporal.h"
#include "VolcadoXlrd.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/DireccionRango.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/EscritorLibro.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LectorCompuesto.h"
#include "platform/hoja/LectorLibro.h"
#include "platform/hoja/LectorRegistros.h"
#include "platform/hoja/LibroHoja.h"

namespace {

QByteArray leeFixture(const char* nombre) {
  QFile f(rutaFixture(QStringLiteral("xls-samples/") + nombre));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QString sinExtension(const char* nombre) {
  QString n = QString::fromLatin1(nombre);
  n.chop(4);
  return rutaFixture(QStringLiteral("xls-samples/") + n);
}

struct Muestra {
  const char* nombre;
  bool legible;
};

class CadaMuestra : public ::testing::TestWithParam<Muestra> {};

// What the reader takes in, it writes out again and reads back with the same cells.
TEST_P(CadaMuestra, SeLeeYSeReescribeOSeRechaza) {
  const QByteArray bytes = leeFixture(GetParam().nombre);
  ASSERT_FALSE(bytes.isEmpty()) << "falta la muestra " << GetParam().nombre;
  if (!GetParam().legible) {
    AplicacionHoja app;
    try {
      app.WorkbooksOpen(sinExtension(GetParam().nombre));
      ADD_FAILURE() << "se leyó";
    } catch (const ErrorHoja& e) {
      EXPECT_TRUE(e.mensaje().contains(QStringLiteral("ilegible"))) << e.mensaje().toStdString();
    }
    return;
  }
  auto libro = LectorLibro::lee(bytes);
  const QByteArray escrito = EscritorLibro::escribe(*libro);
  auto otra = LectorLibro::lee(escrito);
  ASSERT_EQ(otra->subflujos.size(), libro->subflujos.size());
  EXPECT_EQ(otra->globales.cadenas().cuenta(), libro->globales.cadenas().cuenta());
  EXPECT_EQ(otra->globales.numXF(), libro->globales.numXF());
  for (size_t i = 0; i < libro->subflujos.size(); ++i) {
    EXPECT_EQ(otra->globales.hojas()[i].nombre, libro->globales.hojas()[i].nombre);
    EXPECT_EQ(otra->subflujos[i].original.size(), libro->subflujos[i].original.size());
    if (libro->subflujos[i].hoja) {
      EXPECT_EQ(otra->subflujos[i].hoja->celdas.size(), libro->subflujos[i].hoja->celdas.size());
    }
  }
  // The compound file's other streams and storages come through unchanged.
  EntradaCompuesta antes = LectorCompuesto(bytes).lee();
  EntradaCompuesta despues = LectorCompuesto(escrito).lee();
  ASSERT_EQ(despues.hijos.size(), antes.hijos.size());
  for (const auto& h : antes.hijos) {
    const EntradaCompuesta* d = despues.hijo(h.nombre);
    ASSERT_NE(d, nullptr) << h.nombre.toStdString();
    if (h.nombre != QStringLiteral("Workbook")) {
      EXPECT_TRUE(d->datos == h.datos) << h.nombre.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Muestras, CadaMuestra,
    ::testing::Values(Muestra{"Formate.xls", true}, Muestra{"formula_test_names.xls", true},
                      Muestra{"formula_test_sjmachin.xls", true}, Muestra{"invalid_formula.xls", true},
                      Muestra{"issue20.xls", true}, Muestra{"namesdemo.xls", true},
                      Muestra{"picture_in_cell.xls", true}, Muestra{"profiles.xls", true},
                      Muestra{"ragged.xls", true}, Muestra{"xf_class.xls", true},
                      Muestra{"biff4_no_format_no_window2.xls", false},
                      Muestra{"corrupted_error.xls", false}),
    [](const auto& info) {
      std::string n = info.param.nombre;
      n.resize(n.size() - 4);
      std::erase_if(n, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return n;
    });

// A substream with each text cell's position in the string table replaced by the text it
// names: the table loses the texts no cell uses when saved, so the positions may move.
QByteArray conTextos(const ContenidoLibro& libro, QByteArray subflujo) {
  QByteArray textos;
  LectorRegistros l(subflujo, 0);
  while (!l.fin()) {
    const qsizetype p = l.posicion();
    if (l.siguiente().tipo != CodigosBiff::kLabelSst) continue;
    textos +=
        libro.globales.cadenas().texto(static_cast<int>(BytesLE::u32(subflujo, p + 10))).toUtf8() + '\0';
    BytesLE::pon32(subflujo, p + 10, 0);
  }
  return subflujo + textos;
}

bool tieneIndice(const QByteArray& subflujo) {
  LectorRegistros l(subflujo, 0);
  while (!l.fin())
    if (l.siguiente().tipo == CodigosBiff::kIndex) return true;
  return false;
}

// Every INDEX of a sheet written as it was points where it must in the new stream: its
// DEFCOLWIDTH and each of its DBCELLs.
void compruebaIndices(const QByteArray& fichero, int& comprobados) {
  EntradaCompuesta raiz = LectorCompuesto(fichero).lee();
  const QByteArray& flujo = raiz.hijo(QStringLiteral("Workbook"))->datos;
  GlobalesLibro g;
  g.lee(flujo);
  auto tipoEn = [&flujo](quint32 p) { return p + 4 <= flujo.size() ? BytesLE::u16(flujo, p) : 0; };
  for (const auto& h : g.hojas()) {
    LectorRegistros l(flujo, h.posicion);
    for (int nivel = 0;;) {
      const RegistroBiff r = l.siguiente();
      if (r.tipo == CodigosBiff::kBof) ++nivel;
      if (r.tipo == CodigosBiff::kEof && --nivel == 0) break;
      if (nivel != 1 || r.tipo != CodigosBiff::kIndex) continue;
      ++comprobados;
      // Some writers leave the DEFCOLWIDTH position at 0.
      const quint32 ancho = BytesLE::u32(r.datos, 12);
      if (ancho != 0) {
        EXPECT_EQ(tipoEn(ancho), CodigosBiff::kDefColWidth) << h.nombre.toStdString();
      }
      for (qsizetype k = 16; k + 4 <= r.datos.size(); k += 4)
        EXPECT_EQ(tipoEn(BytesLE::u32(r.datos, k)), CodigosBiff::kDbCell) << h.nombre.toStdString();
    }
  }
}

class PrimeraHojaCambiada : public ::testing::TestWithParam<const char*> {};

TEST_P(PrimeraHojaCambiada, LasDemasHojasQuedanComoEran) {
  SuiteTemporal s;
  const QString copia = s.ruta("copia");
  {
    AplicacionHoja app;
    LibroHoja& libro = app.WorkbooksOpen(sinExtension(GetParam()));
    llenaComoVisor(libro.Worksheets(1), 12);
    libro.SaveAs(copia);
    app.Quit();
  }
  const QByteArray original = leeFixture(GetParam());
  const QByteArray escrito = s.lee("copia.xls");

  // Other sheets: their substreams byte for byte, apart from INDEX positions and the
  // positions of their texts in the string table.
  auto antes = LectorLibro::lee(original);
  auto despues = LectorLibro::lee(escrito);
  ASSERT_EQ(despues->subflujos.size(), antes->subflujos.size());
  for (size_t i = 1; i < antes->subflujos.size(); ++i) {
    EXPECT_EQ(despues->globales.hojas()[i].nombre, antes->globales.hojas()[i].nombre);
    EXPECT_EQ(despues->subflujos[i].original.size(), antes->subflujos[i].original.size());
    if (!tieneIndice(antes->subflujos[i].original)) {
      EXPECT_TRUE(conTextos(*despues, despues->subflujos[i].original) ==
                  conTextos(*antes, antes->subflujos[i].original))
          << i;
    }
  }
  int indices = 0;
  compruebaIndices(original, indices);
  compruebaIndices(escrito, indices);
  if (tieneIndice(antes->subflujos.back().original)) {
    EXPECT_GT(indices, 0);
  }

  // Our reader sees the first sheet as it was filled.
  AplicacionHoja app;
  HojaCalculo& h = app.WorkbooksOpen(copia).Worksheets(1);
  EXPECT_EQ(h.LeeNombre(), "Disparidad de fijaci\xF3n");
  EXPECT_NEAR(h.LeeDato(14, 6).numero, 0.15, 1e-6);
  EXPECT_TRUE(h.LeeAspecto(1, 1).negrita);

  // So does xlrd, and it sees the other sheets' cells, formats and merges unchanged.
  const VolcadoXlrd v = vuelcaConXlrd(s.ruta("copia.xls"));
  EXIGE_XLRD(v);
  ASSERT_TRUE(v.error.isEmpty()) << v.error.toStdString();
  const VolcadoXlrd w = vuelcaConXlrd(rutaFixture(QStringLiteral("xls-samples/") + GetParam()));
  ASSERT_TRUE(w.error.isEmpty()) << w.error.toStdString();
  const QJsonArray hojas = v.datos["hojas"].toArray();
  ASSERT_EQ(hojas.size(), w.datos["hojas"].toArray().size());
  EXPECT_EQ(v.hoja(0)["nombre"].toString(), QString::fromUtf8("Disparidad de fijación"));
  EXPECT_EQ(v.celda(0, 1, 1)["alto"].toInt(), 280);
  EXPECT_EQ(v.celda(0, 3, 1)["valor"].toString(), QString::fromUtf8("Ñu0"));
  EXPECT_EQ(v.celda(0, 5, 6)["formato"].toString(), "##0.00");
  for (int i = 1; i < hojas.size(); ++i) EXPECT_EQ(v.hoja(i), w.hoja(i)) << "hoja " << i;
}

// Excel-written (with INDEX and DBCELL), LibreOffice-written and others; one sheet with
// only four fonts (the next one added goes after the gap at index 4).
INSTANTIATE_TEST_SUITE_P(Muestras, PrimeraHojaCambiada,
                         ::testing::Values("Formate.xls", "namesdemo.xls", "xf_class.xls", "profiles.xls",
                                           "formula_test_sjmachin.xls", "formula_test_names.xls",
                                           "issue20.xls", "ragged.xls", "picture_in_cell.xls"),
                         [](const auto& info) {
                           std::string n = info.param;
                           n.resize(n.size() - 4);
                           std::erase_if(n,
                                         [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return n;
                         });

}  // namespace
