#include "platform/hoja/LectorLibro.h"

#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/LectorCompuesto.h"
#include "platform/hoja/LectorHoja.h"
#include "platform/hoja/LectorRegistros.h"

std::unique_ptr<ContenidoLibro> LectorLibro::lee(const QByteArray& fichero) {
  return lee(LectorCompuesto(fichero).lee());
}

std::unique_ptr<ContenidoLibro> LectorLibro::lee(EntradaCompuesta raiz) {
  auto libro = std::make_unique<ContenidoLibro>();
  libro->raiz = std::move(raiz);
  const EntradaCompuesta* flujoLibro = libro->raiz.hijo(QStringLiteral("Workbook"));
  if (!flujoLibro || flujoLibro->tipo != EntradaCompuesta::kFlujo) {
    if (libro->raiz.hijo(QStringLiteral("Book")))
      throw ErrorHoja(QStringLiteral("libro de Excel 5/95 (BIFF5), no admitido"));
    throw ErrorHoja(QStringLiteral("el fichero compuesto no contiene un libro"));
  }
  const QByteArray& flujo = flujoLibro->datos;
  const qsizetype finGlobales = libro->globales.lee(flujo);
  const int numCadenas = libro->globales.cadenas().cuenta();
  for (const auto& h : libro->globales.hojas()) {
    SubflujoLibro s;
    s.posicion = h.posicion;
    if (s.posicion < finGlobales || s.posicion >= flujo.size())
      throw ErrorHoja(QStringLiteral("hoja \"%1\" fuera del flujo del libro").arg(h.nombre));
    const bool esHoja =
        h.tipo == 0 && LectorRegistros(flujo, s.posicion).tipoSiguiente() == CodigosBiff::kBof &&
        s.posicion + 8 <= flujo.size() && flujo.mid(s.posicion + 6, 2) == QByteArray("\x10\x00", 2);
    qsizetype fin;
    if (esHoja) {
      s.hoja = std::make_unique<ContenidoHoja>();
      fin = LectorHoja::lee(flujo, s.posicion, libro->estilos, numCadenas, *s.hoja, s.referencias);
    } else {
      fin = LectorHoja::recorre(flujo, s.posicion, numCadenas, s.referencias);
    }
    s.original = flujo.mid(s.posicion, fin - s.posicion);
    libro->subflujos.push_back(std::move(s));
  }
  return libro;
}
