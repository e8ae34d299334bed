#include "platform/hoja/LectorLibro.h"

#include <map>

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
  // Each sheet's records are read once: sheet entries that point into records already
  // read (a crafted file can aim thousands at one sheet) make the workbook unreadable, so
  // the work stays within what the file's bytes hold.
  std::map<qsizetype, qsizetype> leidos;  // first byte -> byte past the end of each sheet
  const auto compartida = [&leidos](qsizetype inicio, qsizetype fin) {
    const auto despues = leidos.upper_bound(inicio);
    if (despues != leidos.begin() && std::prev(despues)->second > inicio) return true;
    return despues != leidos.end() && despues->first < fin;
  };
  // The cells of all sheets together: beyond what a workbook of this suite or an office
  // program's usual one holds, the workbook is refused before it takes gigabytes.
  size_t celdas = 0;
  for (const auto& h : libro->globales.hojas()) {
    SubflujoLibro s;
    s.posicion = h.posicion;
    if (s.posicion < finGlobales || s.posicion >= flujo.size())
      throw ErrorHoja(QStringLiteral("hoja \"%1\" fuera del flujo del libro").arg(h.nombre));
    if (compartida(s.posicion, s.posicion + 1))
      throw ErrorHoja(QStringLiteral("la hoja \"%1\" comparte sus datos con otra").arg(h.nombre));
    const bool esHoja =
        h.tipo == 0 && LectorRegistros(flujo, s.posicion).tipoSiguiente() == CodigosBiff::kBof &&
        s.posicion + 8 <= flujo.size() && flujo.mid(s.posicion + 6, 2) == QByteArray("\x10\x00", 2);
    qsizetype fin;
    if (esHoja) {
      s.hoja = std::make_unique<ContenidoHoja>();
      fin = LectorHoja::lee(flujo, s.posicion, libro->estilos, numCadenas, *s.hoja, s.referencias,
                            kMaxCeldas - celdas);
      celdas += s.hoja->celdas.size();
    } else {
      fin = LectorHoja::recorre(flujo, s.posicion, numCadenas, s.referencias);
    }
    if (compartida(s.posicion, fin))
      throw ErrorHoja(QStringLiteral("la hoja \"%1\" comparte sus datos con otra").arg(h.nombre));
    leidos.emplace(s.posicion, fin);
    s.original = flujo.mid(s.posicion, fin - s.posicion);
    libro->subflujos.push_back(std::move(s));
  }
  return libro;
}
