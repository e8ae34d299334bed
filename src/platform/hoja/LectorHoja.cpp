/*
 * Reads one worksheet substream of a BIFF8 stream into ContenidoHoja. Records it does not model
 * are kept verbatim and in order in elementos. The first record of each group it does model
 * (cells, dimensions, column info, merged ranges) leaves a Hueco placeholder there instead, and
 * completaHuecos adds any placeholders the sheet lacked once EOF is reached. Cells go into a map
 * keyed by row and column, with styles translated through TablaEstilos, and every shared-string
 * reference is checked against numCadenas and counted in referencias; recorre only does that
 * counting.
 */
#include "platform/hoja/LectorHoja.h"

#include <QString>

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/LectorRegistros.h"
#include "platform/hoja/TablaEstilos.h"

using namespace CodigosBiff;
using Hueco = ContenidoHoja::Hueco;

namespace {

[[noreturn]] void falla(const char* motivo) {
  throw ErrorHoja(QStringLiteral("hoja dañada: %1").arg(QString::fromUtf8(motivo)));
}

void compruebaBof(const RegistroBiff& bof) {
  if (bof.tipo != kBof || bof.datos.size() < 4) falla("no empieza por BOF");
  if (BytesLE::u16(bof.datos, 0) != kVersionBiff8) falla("versión distinta de la del libro");
}

// Excel's default column: the characters of DEFCOLWIDTH plus padding, rounded up to
// whole multiples of 8 pixels, for a digit 7 pixels wide.
quint16 anchoDeDefColWidth(int caracteres) {
  // For 8 characters: 8*7+5 = 61 pixels, rounded up to 64, then 64*256/7 = 2340 in 1/256 of a
  // digit; the result is capped at 0xFFFF.
  int pixeles = caracteres * 7 + 5;
  pixeles = (pixeles + 7) / 8 * 8;
  return static_cast<quint16>(std::min(pixeles * 256 / 7, 0xFFFF));
}

bool esRegistroDeFormula(quint16 tipo) {
  // Records that may follow a FORMULA and belong to it; leeCelda keeps them with its cell.
  return tipo == kShrFmla || tipo == kArray || tipo == kTable || tipo == kString || tipo == kContinue;
}

// Builds the 10-byte payload of a single RK record from one MULRK entry, the length leeCelda
// requires of RK.
QByteArray celdaRk(quint16 fila, quint16 columna, quint16 xf, quint32 rk) {
  QByteArray d;
  BytesLE::anade16(d, fila);
  BytesLE::anade16(d, columna);
  BytesLE::anade16(d, xf);
  BytesLE::anade32(d, rk);
  return d;
}

}  // namespace

LectorHoja::LectorHoja(const QByteArray& flujo, qsizetype inicio, TablaEstilos& estilos, int numCadenas,
                       ContenidoHoja& hoja, int& referencias, size_t maxCeldas)
    : l_(flujo, inicio),
      estilos_(estilos),
      numCadenas_(numCadenas),
      hoja_(hoja),
      referencias_(referencias),
      maxCeldas_(maxCeldas) {}

qsizetype LectorHoja::lee() {
  const RegistroBiff bof = l_.siguiente();
  compruebaBof(bof);
  hoja_.estiloPorDefecto = estilos_.porDefecto();
  anade(bof);
  for (;;) {
    RegistroBiff r = l_.siguiente();
    switch (r.tipo) {
      case kEof:
        anade(r);
        // EOF is appended first, so completaHuecos can place missing groups before it.
        completaHuecos();
        return l_.posicion();
      case kBof:
        anadeAnidado(r);
        break;
      case kIndex:
      case kDbCell:
        break;  // positions of the old cell table: rebuilt or left out
      case kDimensions:
        hueco(Hueco::Dimensiones);
        break;
      case kColInfo:
        hueco(Hueco::Columnas);
        leeColumnas(r.datos);
        break;
      case kDefColWidth:
        // DEFCOLWIDTH sets the default only while no STANDARDWIDTH has been seen, and
        // STANDARDWIDTH always overwrites it, so STANDARDWIDTH wins in either order; both records
        // are still kept.
        if (r.datos.size() >= 2 && !anchoEstandar_)
          hoja_.anchoPorDefecto = anchoDeDefColWidth(BytesLE::u16(r.datos, 0));
        anade(r);
        break;
      case kStandardWidth:
        if (r.datos.size() >= 2) {
          hoja_.anchoPorDefecto = BytesLE::u16(r.datos, 0);
          anchoEstandar_ = true;
        }
        anade(r);
        break;
      case kDefaultRowHeight:
        // The second 16-bit field without its top bit is taken as the row height.
        if (r.datos.size() >= 4) hoja_.altoFila = BytesLE::u16(r.datos, 2) & 0x7FFF;
        anade(r);
        break;
      case kMergedCells:
        hueco(Hueco::Combinadas);
        leeCombinadas(r.datos);
        break;
      case kRow:
        hueco(Hueco::Celdas);
        if (r.datos.size() < 16) falla("registro ROW corto");
        // ROW records are kept whole, keyed by row number; a later ROW for the same row replaces
        // the earlier one.
        hoja_.filas[BytesLE::u16(r.datos, 0)] = r.datos;
        break;
      case kNumber:
      case kRk:
      case kLabelSst:
      case kLabel:
      case kRString:
      case kBoolErr:
      case kBlank:
      case kFormula:
        hueco(Hueco::Celdas);
        leeCelda(std::move(r));
        break;
      case kMulRk:
        hueco(Hueco::Celdas);
        leeMulRk(r.datos);
        break;
      case kMulBlank:
        hueco(Hueco::Celdas);
        leeMulBlank(r.datos);
        break;
      default:
        anade(r);
        break;
    }
  }
}

void LectorHoja::anade(const RegistroBiff& r) { hoja_.elementos.append({Hueco::Ninguno, r}); }

void LectorHoja::hueco(Hueco h) {
  // Only the first record of each group leaves a placeholder, so a group whose records are spread
  // through the sheet collapses into one place.
  bool& puesto = puestos_[static_cast<int>(h)];
  if (puesto) return;
  puesto = true;
  hoja_.elementos.append({h, {}});
}

int LectorHoja::indiceHueco(Hueco h) const {
  for (int i = 0; i < hoja_.elementos.size(); ++i)
    if (hoja_.elementos[i].hueco == h) return i;
  return -1;
}

// Places for what the file lacked, where the format's record order puts them.
void LectorHoja::completaHuecos() {
  auto& e = hoja_.elementos;
  // Missing cells go right after the dimensions placeholder; without one, before the first WINDOW2
  // after BOF; failing that, just before EOF.
  if (indiceHueco(Hueco::Celdas) < 0) {
    const int d = indiceHueco(Hueco::Dimensiones);
    int i = d >= 0 ? d + 1 : -1;
    if (i < 0) {
      i = static_cast<int>(e.size()) - 1;
      for (int k = 1; k < e.size(); ++k)
        if (e[k].registro.tipo == kWindow2 && e[k].hueco == Hueco::Ninguno) {
          i = k;
          break;
        }
    }
    e.insert(i, {Hueco::Celdas, {}});
  }
  // Dimensions then go immediately before the cells, and column info immediately before the
  // dimensions; each index is looked up again because every insert shifts the later ones.
  if (indiceHueco(Hueco::Dimensiones) < 0) e.insert(indiceHueco(Hueco::Celdas), {Hueco::Dimensiones, {}});
  if (indiceHueco(Hueco::Columnas) < 0) e.insert(indiceHueco(Hueco::Dimensiones), {Hueco::Columnas, {}});
  // Merged ranges go after the first WINDOW2 past the cells and the SCL, PANE and SELECTION
  // records that follow it, never after EOF; without such a WINDOW2 they go just before EOF.
  if (indiceHueco(Hueco::Combinadas) < 0) {
    int i = static_cast<int>(e.size()) - 1;
    for (int k = indiceHueco(Hueco::Celdas) + 1; k < e.size(); ++k) {
      if (e[k].hueco == Hueco::Ninguno && e[k].registro.tipo == kWindow2) {
        i = k + 1;
        while (
            i < e.size() - 1 && e[i].hueco == Hueco::Ninguno &&
            (e[i].registro.tipo == kScl || e[i].registro.tipo == kPane || e[i].registro.tipo == kSelection))
          ++i;
        break;
      }
    }
    e.insert(i, {Hueco::Combinadas, {}});
  }
}

// An embedded chart or other substream inside the sheet: kept whole, in its place.
void LectorHoja::anadeAnidado(const RegistroBiff& bof) {
  anade(bof);
  // Counting BOF against EOF lets substreams inside the nested one end it only at its own EOF.
  int nivel = 1;
  while (nivel > 0) {
    RegistroBiff r = l_.siguiente();
    if (r.tipo == kBof) ++nivel;
    if (r.tipo == kEof) --nivel;
    anade(r);
  }
}

void LectorHoja::leeColumnas(const QByteArray& d) {
  if (d.size() < 10) falla("registro COLINFO corto");
  const int primera = BytesLE::u16(d, 0);
  // Columns past the last one are cut off; if the first is beyond it, the record sets nothing.
  const int ultima = std::min<int>(BytesLE::u16(d, 2), ContenidoHoja::kColumnas - 1);
  const int estilo = estilos_.deXF(BytesLE::u16(d, 6));
  for (int c = primera; c <= ultima; ++c) {
    auto& col = hoja_.columnas[c];
    col.definida = true;
    col.ancho = BytesLE::u16(d, 4);
    col.estilo = estilo;
    col.opciones = BytesLE::u16(d, 8);
  }
}

void LectorHoja::leeCombinadas(const QByteArray& d) {
  if (d.size() < 2) falla("registro MERGEDCELLS corto");
  const int n = BytesLE::u16(d, 0);
  // Each range takes 8 bytes after the 2-byte count; the sum is computed in 64 bits.
  if (2 + 8LL * n > d.size()) falla("registro MERGEDCELLS corto");
  for (int i = 0; i < n; ++i) {
    const qsizetype p = 2 + 8 * i;
    AreaHoja a;
    a.fila1 = BytesLE::u16(d, p);
    a.fila2 = BytesLE::u16(d, p + 2);
    a.columna1 = BytesLE::u16(d, p + 4);
    a.columna2 = BytesLE::u16(d, p + 6);
    if (a.fila1 > a.fila2 || a.columna1 > a.columna2 || a.columna2 >= ContenidoHoja::kColumnas)
      falla("rango combinado imposible");
    hoja_.combinadas.anade(a);
  }
}

void LectorHoja::pon(int fila, int columna, CeldaHoja c) {
  if (columna >= ContenidoHoja::kColumnas) falla("celda fuera de la última columna");
  const quint32 k = ContenidoHoja::clave(fila, columna);
  // A blank cell in the format it has anyway adds nothing: a sheet full of them holds no
  // cell at all, as the model keeps it.
  if (c.tipo == CeldaHoja::Tipo::Vacia && c.estilo == hoja_.estiloHeredado(fila, columna, estilos_)) {
    // Erasing also drops an earlier cell at the same place, so a later blank undoes an earlier
    // value.
    hoja_.celdas.erase(k);
    return;
  }
  const auto [it, nueva] = hoja_.celdas.insert_or_assign(k, std::move(c));
  // Only new keys count toward maxCeldas_, so overwriting a cell never reaches the limit.
  if (nueva && hoja_.celdas.size() > maxCeldas_)
    throw ErrorHoja(QStringLiteral("libro con más celdas de las que se pueden abrir (%1)").arg(maxCeldas_));
}

void LectorHoja::leeCelda(RegistroBiff r) {
  static const std::map<quint16, int> kLargos = {{kNumber, 14}, {kRk, 10},     {kLabelSst, 10},
                                                 {kLabel, 8},   {kRString, 8}, {kBoolErr, 8},
                                                 {kBlank, 6},   {kFormula, 22}};
  // Minimum payload length for each cell type; a shorter record throws before any field is read.
  if (r.datos.size() < kLargos.at(r.tipo)) falla("registro de celda corto");
  const int fila = BytesLE::u16(r.datos, 0);
  const int columna = BytesLE::u16(r.datos, 2);
  CeldaHoja c;
  c.estilo = estilos_.deXF(BytesLE::u16(r.datos, 4));
  if (r.tipo == kLabelSst) {
    // Shared-string indexes must be below numCadenas_; each record is counted, even if a later
    // record overwrites its cell.
    if (BytesLE::u32(r.datos, 6) >= static_cast<quint32>(numCadenas_))
      falla("texto que no está en la tabla de cadenas");
    ++referencias_;
  }
  // A blank cell keeps only its style; other cells keep their original records.
  if (r.tipo != kBlank) {
    c.tipo = CeldaHoja::Tipo::Leida;
    const bool formula = r.tipo == kFormula;
    c.registros.append(std::move(r));
    while (formula && esRegistroDeFormula(l_.tipoSiguiente())) c.registros.append(l_.siguiente());
  }
  pon(fila, columna, std::move(c));
}

void LectorHoja::leeMulRk(const QByteArray& d) {
  // The layout is row, first column, 6 bytes per cell and a trailing 2 bytes: a 24-byte record
  // holds (24-6)/6 = 3 cells, at offsets 4, 10 and 16.
  if (d.size() < 12 || (d.size() - 6) % 6 != 0) falla("registro MULRK dañado");
  const quint16 fila = BytesLE::u16(d, 0);
  const int primera = BytesLE::u16(d, 2);
  const int n = static_cast<int>((d.size() - 6) / 6);
  for (int i = 0; i < n; ++i) {
    const qsizetype p = 4 + 6 * i;
    const quint16 xf = BytesLE::u16(d, p);
    CeldaHoja c;
    c.estilo = estilos_.deXF(xf);
    c.tipo = CeldaHoja::Tipo::Leida;
    const int columna = primera + i;
    c.registros.append({kRk, celdaRk(fila, static_cast<quint16>(columna), xf, BytesLE::u32(d, p + 2))});
    pon(fila, columna, std::move(c));
  }
}

void LectorHoja::leeMulBlank(const QByteArray& d) {
  // Same layout with a 2-byte style index per cell: a 12-byte record holds (12-6)/2 = 3 blank
  // cells.
  if (d.size() < 8 || (d.size() - 6) % 2 != 0) falla("registro MULBLANK dañado");
  const int fila = BytesLE::u16(d, 0);
  const int primera = BytesLE::u16(d, 2);
  const int n = static_cast<int>((d.size() - 6) / 2);
  for (int i = 0; i < n; ++i) {
    CeldaHoja c;
    c.estilo = estilos_.deXF(BytesLE::u16(d, 4 + 2 * i));
    // A column beyond the last one throws in pon, so a long run stops there.
    pon(fila, primera + i, std::move(c));
  }
}

qsizetype LectorHoja::lee(const QByteArray& flujo, qsizetype inicio, TablaEstilos& estilos, int numCadenas,
                          ContenidoHoja& hoja, int& referencias, size_t maxCeldas) {
  return LectorHoja(flujo, inicio, estilos, numCadenas, hoja, referencias, maxCeldas).lee();
}

// Only LABELSST records at nesting level 1 are checked and counted, so those of nested substreams
// are skipped; the result is the position after the sheet's own EOF.
qsizetype LectorHoja::recorre(const QByteArray& flujo, qsizetype inicio, int numCadenas, int& referencias) {
  LectorRegistros l(flujo, inicio);
  compruebaBof(l.siguiente());
  int nivel = 1;
  while (nivel > 0) {
    const RegistroBiff r = l.siguiente();
    if (r.tipo == kBof) ++nivel;
    if (r.tipo == kEof) --nivel;
    if (nivel == 1 && r.tipo == kLabelSst) {
      if (r.datos.size() < 10 || BytesLE::u32(r.datos, 6) >= static_cast<quint32>(numCadenas))
        falla("texto que no está en la tabla de cadenas");
      ++referencias;
    }
  }
  return l.posicion();
}
