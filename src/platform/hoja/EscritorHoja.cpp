/*
 * Writes one worksheet's record stream from a ContenidoHoja. escribe walks the kept elements in
 * order, copying the uninterpreted records and filling each marked place with records built from
 * the model: COLINFO runs, DIMENSIONS, the cell table in blocks of 32 rows, and MERGEDCELLS.
 * Formats become XF indexes through TablaEstilos and texts become shared-string indexes through
 * TablaCadenas. The caller's referencias counter grows by one for each LABELSST cell written,
 * whether it was built here or read from the file.
 */
#include "platform/hoja/EscritorHoja.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/TablaCadenas.h"
#include "platform/hoja/TablaEstilos.h"

using namespace CodigosBiff;
using Hueco = ContenidoHoja::Hueco;

namespace {

constexpr int kFilasPorBloque = 32;
constexpr int kCombinadasPorRegistro = 1026;
constexpr quint32 kFilaAltoManual = 0x40;

// A cell record of the layer's own (blank, number, shared-string label): header, row,
// column, XF and the value's bytes, put into the stream in one piece.
class RegistroCelda {
 public:
  // Buffer layout: a 4-byte header, then row, column and XF at offsets 4, 6 and 8, then up to 8
  // value bytes. n_ starts at 10.
  RegistroCelda(quint16 tipo, int fila, int columna, int xf) {
    pon16(0, tipo);
    pon16(4, static_cast<quint16>(fila));
    pon16(6, static_cast<quint16>(columna));
    pon16(8, static_cast<quint16>(xf));
  }
  RegistroCelda& mas32(quint32 v) {
    qToLittleEndian<quint32>(v, b_ + n_);
    n_ += 4;
    return *this;
  }
  RegistroCelda& masDoble(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof v);
    qToLittleEndian<quint64>(bits, b_ + n_);
    n_ += 8;
    return *this;
  }
  void escribeEn(QByteArray& flujo) {
    // The length excludes the 4-byte header, so a number cell of 18 bytes records 14.
    pon16(2, static_cast<quint16>(n_ - 4));
    flujo.append(reinterpret_cast<const char*>(b_), n_);
  }

 private:
  void pon16(int p, quint16 v) { qToLittleEndian<quint16>(v, b_ + p); }
  // 18 bytes fit the largest cell built here, a number.
  uchar b_[18];
  int n_ = 10;
};

// Adjacent defined columns with equal width, options and XF share one COLINFO: columns 0 to 2
// alike give a single record with first 0 and last 2.
void escribeColumnas(const ContenidoHoja& hoja, TablaEstilos& estilos, QByteArray& flujo) {
  int c = 0;
  while (c < ContenidoHoja::kColumnas) {
    const auto& col = hoja.columnas[c];
    if (!col.definida) {
      ++c;
      continue;
    }
    const int xf = estilos.xfDe(col.estilo);
    int ultima = c;
    while (ultima + 1 < ContenidoHoja::kColumnas) {
      const auto& s = hoja.columnas[ultima + 1];
      if (!s.definida || s.ancho != col.ancho || s.opciones != col.opciones || estilos.xfDe(s.estilo) != xf)
        break;
      ++ultima;
    }
    RegistroBiff r{kColInfo, {}};
    BytesLE::anade16(r.datos, static_cast<quint16>(c));
    BytesLE::anade16(r.datos, static_cast<quint16>(ultima));
    BytesLE::anade16(r.datos, col.ancho);
    BytesLE::anade16(r.datos, static_cast<quint16>(xf));
    BytesLE::anade16(r.datos, col.opciones);
    // The final two-byte field is written as zero.
    BytesLE::anade16(r.datos, 0);
    r.escribeEn(flujo);
    c = ultima + 1;
  }
}

// Rows and columns are written as first and last-plus-one; a sheet without cells writes all zeros.
void escribeDimensiones(const ContenidoHoja& hoja, QByteArray& flujo) {
  RegistroBiff r{kDimensions, {}};
  quint32 fila1 = 0, fila2 = 0;
  quint16 col1 = 0, col2 = 0;
  if (!hoja.celdas.empty()) {
    // Keys are row * 256 + column, so the first and last keys give the row range, while the
    // columns need a scan.
    fila1 = ContenidoHoja::filaDe(hoja.celdas.begin()->first);
    fila2 = ContenidoHoja::filaDe(hoja.celdas.rbegin()->first) + 1;
    col1 = ContenidoHoja::kColumnas;
    for (const auto& [clave, celda] : hoja.celdas) {
      const int c = ContenidoHoja::columnaDe(clave);
      col1 = std::min<quint16>(col1, c);
      col2 = std::max<quint16>(col2, c + 1);
    }
  }
  BytesLE::anade32(r.datos, fila1);
  BytesLE::anade32(r.datos, fila2);
  BytesLE::anade16(r.datos, col1);
  BytesLE::anade16(r.datos, col2);
  BytesLE::anade16(r.datos, 0);
  r.escribeEn(flujo);
}

QByteArray datosFila(const ContenidoHoja& hoja, int fila) {
  const auto it = hoja.filas.find(fila);
  // ROW data read from the file is reused as it was; other rows get the default height.
  if (it != hoja.filas.end()) return it->second;
  QByteArray d;
  BytesLE::anade16(d, static_cast<quint16>(fila));
  BytesLE::anade16(d, 0);
  BytesLE::anade16(d, 0);
  BytesLE::anade16(d, hoja.altoFila);
  BytesLE::anade16(d, 0);
  BytesLE::anade16(d, 0);
  BytesLE::anade32(d, 0x000F0100);
  return d;
}

void escribeCelda(int fila, int columna, const CeldaHoja& celda, int xf, TablaCadenas& cadenas,
                  int& referencias, QByteArray& flujo) {
  switch (celda.tipo) {
    case CeldaHoja::Tipo::Vacia:
      RegistroCelda(kBlank, fila, columna, xf).escribeEn(flujo);
      break;
    case CeldaHoja::Tipo::Numero:
      RegistroCelda(kNumber, fila, columna, xf).masDoble(celda.numero).escribeEn(flujo);
      break;
    case CeldaHoja::Tipo::Texto:
      RegistroCelda(kLabelSst, fila, columna, xf)
          .mas32(static_cast<quint32>(cadenas.indiceDe(celda.texto)))
          .escribeEn(flujo);
      ++referencias;
      break;
    case CeldaHoja::Tipo::Leida: {
      // A read cell is expected to hold at least its own record. Only a copy of it is changed,
      // with the XF put at data offset 4 after row and column.
      RegistroBiff primero = celda.registros.front();
      BytesLE::pon16(primero.datos, 4, static_cast<quint16>(xf));
      if (primero.tipo == kLabelSst) ++referencias;
      primero.escribeEn(flujo);
      for (qsizetype i = 1; i < celda.registros.size(); ++i) celda.registros[i].escribeEn(flujo);
      break;
    }
  }
}

void escribeCeldas(const ContenidoHoja& hoja, TablaEstilos& estilos, TablaCadenas& cadenas, int& referencias,
                   QByteArray& flujo) {
  // Rows come both from stored ROW records and from cells, so they are sorted and deduplicated.
  std::vector<int> filas;
  filas.reserve(hoja.filas.size() + hoja.celdas.size());
  for (const auto& [fila, datos] : hoja.filas) filas.push_back(fila);
  int textos = 0;
  for (const auto& [clave, celda] : hoja.celdas) {
    filas.push_back(ContenidoHoja::filaDe(clave));
    textos += celda.tipo == CeldaHoja::Tipo::Texto;
  }
  // The shared string table grows once for every text this sheet may add.
  cadenas.preve(textos);
  std::sort(filas.begin(), filas.end());
  filas.erase(std::unique(filas.begin(), filas.end()), filas.end());

  size_t i = 0;
  while (i < filas.size()) {
    // Rows 0 to 31 form block 0. Within a block all ROW records come first, then the cells of
    // those rows.
    const int bloque = filas[i] / kFilasPorBloque;
    size_t fin = i;
    while (fin < filas.size() && filas[fin] / kFilasPorBloque == bloque) ++fin;
    for (size_t k = i; k < fin; ++k) {
      const int fila = filas[k];
      QByteArray d = datosFila(hoja, fila);
      auto desde = hoja.celdas.lower_bound(ContenidoHoja::clave(fila, 0));
      const auto hasta = hoja.celdas.lower_bound(ContenidoHoja::clave(fila + 1, 0));
      quint16 col1 = 0, col2 = 0;
      int fuenteMayor = 0;
      if (desde != hasta) {
        col1 = static_cast<quint16>(ContenidoHoja::columnaDe(desde->first));
        col2 = static_cast<quint16>(ContenidoHoja::columnaDe(std::prev(hasta)->first) + 1);
        for (auto it = desde; it != hasta; ++it)
          fuenteMayor = std::max(fuenteMayor, estilos.formato(it->second.estilo).veintavos());
      }
      // A row's column span is taken from its cells; a row without cells gets 0 and 0.
      BytesLE::pon16(d, 2, col1);
      BytesLE::pon16(d, 4, col2);
      // Rows nobody sized by hand grow to fit their largest font, as they would on screen.
      if (!(BytesLE::u32(d, 12) & kFilaAltoManual)) {
        const quint16 alto = BytesLE::u16(d, 6);
        const quint16 necesario = EscritorHoja::altoParaFuente(fuenteMayor);
        // The height is in the low 15 bits, and bit 0x8000 is kept as it was.
        if (necesario > (alto & 0x7FFF))
          BytesLE::pon16(d, 6, static_cast<quint16>((alto & 0x8000) | necesario));
      }
      RegistroBiff{kRow, d}.escribeEn(flujo);
    }
    for (size_t k = i; k < fin; ++k) {
      const int fila = filas[k];
      const auto hasta = hoja.celdas.lower_bound(ContenidoHoja::clave(fila + 1, 0));
      for (auto it = hoja.celdas.lower_bound(ContenidoHoja::clave(fila, 0)); it != hasta; ++it)
        escribeCelda(fila, ContenidoHoja::columnaDe(it->first), it->second, estilos.xfDe(it->second.estilo),
                     cadenas, referencias, flujo);
    }
    i = fin;
  }
}

void escribeCombinadas(const ContenidoHoja& hoja, QByteArray& flujo) {
  const std::vector<AreaHoja> c = hoja.combinadas.lista();
  // 1026 ranges make 2 + 1026 * 8 = 8210 bytes, under kMaxDatos; 1030 ranges become records of
  // 1026 and 4.
  for (size_t i = 0; i < c.size(); i += kCombinadasPorRegistro) {
    const size_t n = std::min<size_t>(kCombinadasPorRegistro, c.size() - i);
    RegistroBiff r{kMergedCells, {}};
    BytesLE::anade16(r.datos, static_cast<quint16>(n));
    for (size_t k = i; k < i + n; ++k) {
      BytesLE::anade16(r.datos, static_cast<quint16>(c[k].fila1));
      BytesLE::anade16(r.datos, static_cast<quint16>(c[k].fila2));
      BytesLE::anade16(r.datos, static_cast<quint16>(c[k].columna1));
      BytesLE::anade16(r.datos, static_cast<quint16>(c[k].columna2));
    }
    r.escribeEn(flujo);
  }
}

}  // namespace

quint16 EscritorHoja::altoParaFuente(int veintavos) {
  // Font size in twentieths of a point, times 1.3 for line spacing, converted to 96-dpi pixels:
  // 200 gives 10 points, 13, then 17.33, which rounds to 17 pixels.
  const double pixeles = std::round(veintavos / 20.0 * 1.3 * 96.0 / 72.0);
  // A pixel is 15 twips at 96 dpi, so 17 pixels give 255 twips; the result is capped at 8192.
  return static_cast<quint16>(std::min(pixeles * 15.0, 8192.0));
}

QByteArray EscritorHoja::escribe(const ContenidoHoja& hoja, TablaEstilos& estilos, TablaCadenas& cadenas,
                                 int& referencias) {
  // Room for the kept records, a row record and a number record per cell, and the column
  // formats: the stream is not regrown record after record.
  qsizetype previsto = 0;
  for (const auto& e : hoja.elementos)
    if (e.hueco == Hueco::Ninguno) previsto += e.registro.tamTotal();
  // 38 bytes a cell cover a ROW record (20) and a number record (18).
  previsto += static_cast<qsizetype>(hoja.celdas.size()) * 38 + ContenidoHoja::kColumnas * 16;
  QByteArray flujo;
  flujo.reserve(previsto);
  for (const auto& e : hoja.elementos) {
    switch (e.hueco) {
      case Hueco::Ninguno:
        e.registro.escribeEn(flujo);
        break;
      case Hueco::Columnas:
        escribeColumnas(hoja, estilos, flujo);
        break;
      case Hueco::Dimensiones:
        escribeDimensiones(hoja, flujo);
        break;
      case Hueco::Celdas:
        escribeCeldas(hoja, estilos, cadenas, referencias, flujo);
        break;
      case Hueco::Combinadas:
        escribeCombinadas(hoja, flujo);
        break;
    }
  }
  return flujo;
}
