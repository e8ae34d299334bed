#include "platform/hoja/EscritorLibro.h"

#include <algorithm>

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/EscritorCompuesto.h"
#include "platform/hoja/EscritorHoja.h"
#include "platform/hoja/LectorRegistros.h"

using namespace CodigosBiff;

namespace {

// Calls f(position, record) for every record of a substream's own level, not of the
// levels nested in it.
template <typename F>
void recorreNivel(const QByteArray& subflujo, F f) {
  LectorRegistros l(subflujo, 0);
  int nivel = 0;
  while (!l.fin()) {
    const qsizetype p = l.posicion();
    const RegistroBiff r = l.siguiente();
    if (r.tipo == kBof) ++nivel;
    if (r.tipo == kEof && --nivel == 0) break;
    if (nivel == 1) f(p, r);
  }
}

// The INDEX record of a substream holds absolute positions in the stream (of its
// DEFCOLWIDTH and of every DBCELL); they move with the substream.
void corrigeIndice(QByteArray& subflujo, qint64 desplazamiento) {
  if (desplazamiento == 0) return;
  recorreNivel(subflujo, [&](qsizetype p, const RegistroBiff& r) {
    if (r.tipo != kIndex || r.datos.size() < 16) return;
    for (qsizetype k = 12; k + 4 <= r.datos.size(); k += 4) {
      const quint32 v = BytesLE::u32(r.datos, k);
      if (v != 0) BytesLE::pon32(subflujo, p + 4 + k, static_cast<quint32>(v + desplazamiento));
    }
  });
}

// Calls f(position of the string index) for every LABELSST of a substream's own level.
template <typename F>
void recorreTextos(const QByteArray& subflujo, F f) {
  recorreNivel(subflujo, [&](qsizetype p, const RegistroBiff& r) {
    if (r.tipo == kLabelSst && r.datos.size() >= 10) f(p + 4 + 6);
  });
}

// The shared strings no cell uses any more are left out: a workbook that is opened and
// saved again and again does not keep every text it ever held. Cells and the bytes of the
// unchanged sheets get the new positions, so nothing has to be read again.
void quitaCadenasSinUso(ContenidoLibro& libro) {
  TablaCadenas& cadenas = libro.globales.cadenas();
  std::vector<bool> usadas(static_cast<size_t>(cadenas.cuenta()), false);
  const auto marca = [&usadas](quint32 i) {
    if (i < usadas.size()) usadas[i] = true;
  };
  for (auto& s : libro.subflujos) {
    if (s.hoja && s.hoja->modificada) {
      for (const auto& [clave, celda] : s.hoja->celdas)
        if (celda.tipo == CeldaHoja::Tipo::Leida && celda.registros.front().tipo == kLabelSst)
          marca(BytesLE::u32(celda.registros.front().datos, 6));
    } else {
      recorreTextos(s.original, [&](qsizetype p) { marca(BytesLE::u32(s.original, p)); });
    }
  }
  if (std::all_of(usadas.begin(), usadas.end(), [](bool u) { return u; })) return;
  const std::vector<int> nuevo = cadenas.conserva(usadas);
  const auto cambia = [&nuevo](QByteArray& datos, qsizetype p) {
    const quint32 i = BytesLE::u32(datos, p);
    if (i < nuevo.size()) BytesLE::pon32(datos, p, static_cast<quint32>(nuevo[i]));
  };
  for (auto& s : libro.subflujos) {
    if (s.hoja)
      for (auto& [clave, celda] : s.hoja->celdas)
        if (celda.tipo == CeldaHoja::Tipo::Leida && celda.registros.front().tipo == kLabelSst)
          cambia(celda.registros.front().datos, 6);
    if (!s.hoja || !s.hoja->modificada)
      recorreTextos(s.original, [&](qsizetype p) { cambia(s.original, p); });
  }
}

}  // namespace

QByteArray EscritorLibro::escribeFlujo(ContenidoLibro& libro) {
  quitaCadenasSinUso(libro);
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
