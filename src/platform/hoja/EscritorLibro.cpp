#include "platform/hoja/EscritorLibro.h"

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/EscritorCompuesto.h"
#include "platform/hoja/EscritorHoja.h"
#include "platform/hoja/LectorRegistros.h"

using namespace CodigosBiff;

namespace {

// The INDEX record of a substream holds absolute positions in the stream (of its
// DEFCOLWIDTH and of every DBCELL); they move with the substream.
void corrigeIndice(QByteArray& subflujo, qint64 desplazamiento) {
  if (desplazamiento == 0) return;
  LectorRegistros l(subflujo, 0);
  int nivel = 0;
  while (!l.fin()) {
    const qsizetype p = l.posicion();
    const RegistroBiff r = l.siguiente();
    if (r.tipo == kBof) ++nivel;
    if (r.tipo == kEof && --nivel == 0) break;
    if (nivel != 1 || r.tipo != kIndex || r.datos.size() < 16) continue;
    for (qsizetype k = 12; k + 4 <= r.datos.size(); k += 4) {
      const quint32 v = BytesLE::u32(r.datos, k);
      if (v != 0) BytesLE::pon32(subflujo, p + 4 + k, static_cast<quint32>(v + desplazamiento));
    }
  }
}

}  // namespace

QByteArray EscritorLibro::escribeFlujo(ContenidoLibro& libro) {
  // Sheets first: what they add to the string table and the formats goes into the
  // globals, which come first in the stream.
  std::vector<QByteArray> cuerpos;
  std::vector<bool> nuevos;
  int referencias = 0;
  for (auto& s : libro.subflujos) {
    if (s.hoja && s.hoja->modificada) {
      int r = 0;
      cuerpos.push_back(EscritorHoja::escribe(*s.hoja, libro.estilos, libro.globales.cadenas(), r));
      referencias += r;
      nuevos.push_back(true);
    } else {
      cuerpos.push_back(s.original);
      referencias += s.referencias;
      nuevos.push_back(false);
    }
  }
  QByteArray flujo;
  std::vector<qsizetype> posiciones;
  libro.globales.escribe(flujo, static_cast<quint32>(referencias), posiciones);
  for (size_t i = 0; i < cuerpos.size(); ++i) {
    const qsizetype aqui = flujo.size();
    BytesLE::pon32(flujo, posiciones[i], static_cast<quint32>(aqui));
    if (!nuevos[i]) corrigeIndice(cuerpos[i], aqui - libro.subflujos[i].posicion);
    flujo.append(cuerpos[i]);
  }
  return flujo;
}

QByteArray EscritorLibro::escribe(ContenidoLibro& libro) {
  const QByteArray flujo = escribeFlujo(libro);
  EntradaCompuesta raiz = libro.raiz;
  raiz.hijo(QStringLiteral("Workbook"))->datos = flujo;
  return EscritorCompuesto::escribe(raiz);
}
