/*
 * Serialises an EntradaCompuesta tree as a compound file. The constructor flattens the tree
 * depth-first into nodos_, with the root at index 0, and links each storage's sorted children as a
 * balanced red-black tree. escribe then sizes everything up front and lays out, in this order, the
 * large stream sectors, the mini stream, the mini FAT, the directory, the FAT and the DIFAT,
 * before putting the 512-byte header in front. Sector numbers are handed out in that same order
 * through siguiente, so each chain is one contiguous run.
 */
#include "platform/hoja/EscritorCompuesto.h"

#include <algorithm>

#include "platform/hoja/BytesLE.h"

namespace {

constexpr quint32 kFinCadena = 0xFFFFFFFE;
constexpr quint32 kLibre = 0xFFFFFFFF;
constexpr quint32 kSectorFat = 0xFFFFFFFD;
constexpr quint32 kSectorDifat = 0xFFFFFFFC;
constexpr int kSector = 512;
constexpr int kMini = 64;
constexpr quint32 kCorte = 4096;

// Rounds up: 4097 bytes in 512-byte sectors take 9.
quint32 sectoresPara(quint64 bytes, int tam) { return static_cast<quint32>((bytes + tam - 1) / tam); }

// The order of the format: shorter names first, then code unit by code unit ignoring case.
bool antes(const EntradaCompuesta* a, const EntradaCompuesta* b) {
  // Example: "Data" (4 characters) sorts before "Workbook" (8) whatever the letters.
  if (a->nombre.size() != b->nombre.size()) return a->nombre.size() < b->nombre.size();
  return a->nombre.toUpper() < b->nombre.toUpper();
}

}  // namespace

EscritorCompuesto::EscritorCompuesto(const EntradaCompuesta& raiz) { aplana(raiz); }

QByteArray EscritorCompuesto::escribe(const EntradaCompuesta& raiz) {
  return EscritorCompuesto(raiz).escribe();
}

// Builds a size-balanced tree over the sorted siblings. Levels above the last complete
// one are black and the rest red, which keeps the red-black rules the format asks for.
quint32 EscritorCompuesto::arbol(const std::vector<quint32>& ids, int desde, int hasta, int profundidad,
                                 int negras) {
  // 0xFFFFFFFF marks no sibling or no child, as in Nodo's defaults.
  if (desde > hasta) return 0xFFFFFFFF;
  // Using the middle element as the subtree root keeps the two sides within one node of each
  // other.
  const int medio = (desde + hasta) / 2;
  const quint32 id = ids[medio];
  // Color 1 is black and 0 is red in the directory record.
  nodos_[id].color = profundidad < negras ? 1 : 0;
  nodos_[id].izquierda = arbol(ids, desde, medio - 1, profundidad + 1, negras);
  nodos_[id].derecha = arbol(ids, medio + 1, hasta, profundidad + 1, negras);
  return id;
}

quint32 EscritorCompuesto::aplana(const EntradaCompuesta& e) {
  const quint32 id = static_cast<quint32>(nodos_.size());
  nodos_.push_back(Nodo{&e});
  // A stream has no children, so its hijo stays 0xFFFFFFFF.
  if (e.tipo == EntradaCompuesta::kFlujo) return id;
  std::vector<const EntradaCompuesta*> hijos;
  for (const auto& h : e.hijos) hijos.push_back(&h);
  std::sort(hijos.begin(), hijos.end(), antes);
  std::vector<quint32> ids;
  ids.reserve(hijos.size());
  // Children receive their ids before the tree over them is built, so ids always refer to nodes
  // already in nodos_.
  for (const EntradaCompuesta* h : hijos) ids.push_back(aplana(*h));
  int negras = 0;
  while ((2 << negras) - 1 <= static_cast<int>(ids.size())) ++negras;
  nodos_[id].hijo = arbol(ids, 0, static_cast<int>(ids.size()) - 1, 0, negras);
  return id;
}

QByteArray EscritorCompuesto::escribe() {
  // Where each stream goes: the FAT for large ones, the mini stream for small ones.
  quint32 sectoresGrandes = 0;
  quint32 sectoresMini = 0;
  for (auto& n : nodos_) {
    if (n.entrada->tipo != EntradaCompuesta::kFlujo) continue;
    n.tam = static_cast<quint32>(n.entrada->datos.size());
    // A stream of exactly 4096 bytes goes to the FAT, matching the cutoff written in the header.
    if (n.tam >= kCorte)
      sectoresGrandes += sectoresPara(n.tam, kSector);
    else
      sectoresMini += sectoresPara(n.tam, kMini);
  }
  const quint32 bytesMini = sectoresMini * kMini;
  const quint32 sectoresFlujoMini = sectoresPara(bytesMini, kSector);
  const quint32 sectoresMiniFat = sectoresPara(static_cast<quint64>(sectoresMini) * 4, kSector);
  const quint32 sectoresDirectorio = sectoresPara(static_cast<quint64>(nodos_.size()) * 128, kSector);
  const quint32 base = sectoresGrandes + sectoresFlujoMini + sectoresMiniFat + sectoresDirectorio;
  quint32 numFat = 1;
  quint32 numDifat = 0;
  // The FAT must number every sector, including its own and the DIFAT's, at 128 entries a sector.
  // The header lists 109 FAT sectors and each DIFAT sector lists 127 more. With base 200, one FAT
  // sector (128 entries) is too few for 201 sectors, while two give 256 for 202.
  for (;;) {
    numDifat = numFat > 109 ? sectoresPara(numFat - 109, 127) : 0;
    if (static_cast<quint64>(numFat) * 128 >= static_cast<quint64>(base) + numFat + numDifat) break;
    ++numFat;
  }
  const quint32 total = base + numFat + numDifat;

  // The FAT fills whole sectors, so entries past the last used sector stay free.
  std::vector<quint32> fat(static_cast<size_t>(numFat) * 128, kLibre);
  auto encadena = [&fat](quint32 inicio, quint32 cuenta) {
    for (quint32 i = 0; i < cuenta; ++i) fat[inicio + i] = i + 1 < cuenta ? inicio + i + 1 : kFinCadena;
  };
  QByteArray sectores;
  sectores.reserve(static_cast<qsizetype>(total) * kSector);
  auto completa = [&sectores]() {
    const qsizetype resto = sectores.size() % kSector;
    if (resto) sectores.append(QByteArray(kSector - resto, '\0'));
  };

  std::vector<quint32> miniFat(static_cast<size_t>(sectoresMiniFat) * (kSector / 4), kLibre);
  QByteArray flujoMini;
  quint32 siguiente = 0;
  quint32 siguienteMini = 0;
  for (auto& n : nodos_) {
    // Empty streams get no sectors and keep the end-of-chain start from Nodo.
    if (n.entrada->tipo != EntradaCompuesta::kFlujo || n.tam == 0) continue;
    if (n.tam >= kCorte) {
      const quint32 cuenta = sectoresPara(n.tam, kSector);
      n.inicio = siguiente;
      encadena(siguiente, cuenta);
      sectores.append(n.entrada->datos);
      // Padding makes the next stream start on a sector boundary, so the sector numbers agree with
      // siguiente.
      completa();
      siguiente += cuenta;
    } else {
      const quint32 cuenta = sectoresPara(n.tam, kMini);
      n.inicio = siguienteMini;
      for (quint32 i = 0; i < cuenta; ++i)
        miniFat[siguienteMini + i] = i + 1 < cuenta ? siguienteMini + i + 1 : kFinCadena;
      flujoMini.append(n.entrada->datos);
      // Each small stream fills whole 64-byte mini sectors, so the next one starts at
      // siguienteMini * 64.
      flujoMini.append(QByteArray(static_cast<qsizetype>(cuenta) * kMini - n.tam, '\0'));
      siguienteMini += cuenta;
    }
  }
  Nodo& raiz = nodos_[0];
  // The root entry records where the mini stream starts and how long it is.
  raiz.tam = bytesMini;
  raiz.inicio = kFinCadena;
  if (sectoresFlujoMini) {
    raiz.inicio = siguiente;
    encadena(siguiente, sectoresFlujoMini);
    sectores.append(flujoMini);
    completa();
    siguiente += sectoresFlujoMini;
  }
  quint32 primerMiniFat = kFinCadena;
  if (sectoresMiniFat) {
    primerMiniFat = siguiente;
    encadena(siguiente, sectoresMiniFat);
    // miniFat already spans whole sectors, so no padding is needed.
    for (quint32 v : miniFat) BytesLE::anade32(sectores, v);
    siguiente += sectoresMiniFat;
  }

  const quint32 primerDirectorio = siguiente;
  encadena(siguiente, sectoresDirectorio);
  for (const auto& n : nodos_) {
    QByteArray d(128, '\0');
    // At most 31 code units, leaving room in the 64-byte field for the terminating zero that the
    // length includes: "Workbook" gives 18.
    const QString nombre = n.entrada->nombre.left(31);
    for (int i = 0; i < nombre.size(); ++i) BytesLE::pon16(d, 2 * i, nombre[i].unicode());
    BytesLE::pon16(d, 0x40, static_cast<quint16>((nombre.size() + 1) * 2));
    d[0x42] = static_cast<char>(n.entrada->tipo);
    d[0x43] = static_cast<char>(n.color);
    BytesLE::pon32(d, 0x44, n.izquierda);
    BytesLE::pon32(d, 0x48, n.derecha);
    BytesLE::pon32(d, 0x4C, n.hijo);
    d.replace(0x50, 16, n.entrada->clsid.leftJustified(16, '\0', true));
    BytesLE::pon32(d, 0x60, n.entrada->estado);
    d.replace(0x64, 16, n.entrada->fechas.leftJustified(16, '\0', true));
    const bool almacen = n.entrada->tipo == EntradaCompuesta::kAlmacen;
    // Storages record start 0 and size 0.
    BytesLE::pon32(d, 0x74, almacen ? 0 : n.inicio);
    BytesLE::pon32(d, 0x78, almacen ? 0 : n.tam);
    sectores.append(d);
  }
  // Free directory slots fill out the last sector, with their sibling and child links set to none.
  while (sectores.size() % kSector) {
    QByteArray vacia(128, '\0');
    BytesLE::pon32(vacia, 0x44, 0xFFFFFFFF);
    BytesLE::pon32(vacia, 0x48, 0xFFFFFFFF);
    BytesLE::pon32(vacia, 0x4C, 0xFFFFFFFF);
    sectores.append(vacia);
  }
  siguiente += sectoresDirectorio;

  const quint32 primerFat = siguiente;
  // The FAT and DIFAT sectors are marked with their own special values instead of chains.
  for (quint32 i = 0; i < numFat; ++i) fat[primerFat + i] = kSectorFat;
  const quint32 primerDifat = primerFat + numFat;
  for (quint32 i = 0; i < numDifat; ++i) fat[primerDifat + i] = kSectorDifat;
  for (quint32 v : fat) BytesLE::anade32(sectores, v);
  // Each DIFAT sector lists the FAT sectors after the first 109 and ends with the number of the
  // next DIFAT sector.
  for (quint32 i = 0; i < numDifat; ++i) {
    for (quint32 j = 0; j < 127; ++j) {
      const quint32 k = 109 + i * 127 + j;
      BytesLE::anade32(sectores, k < numFat ? primerFat + k : kLibre);
    }
    BytesLE::anade32(sectores, i + 1 < numDifat ? primerDifat + i + 1 : kFinCadena);
  }

  QByteArray cabecera(kSector, '\0');
  cabecera.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
  BytesLE::pon16(cabecera, 0x18, 0x003E);
  BytesLE::pon16(cabecera, 0x1A, 0x0003);
  BytesLE::pon16(cabecera, 0x1C, 0xFFFE);
  // A sector shift of 9 gives 512-byte sectors, and the mini shift of 6 gives 64-byte mini
  // sectors.
  BytesLE::pon16(cabecera, 0x1E, 9);
  BytesLE::pon16(cabecera, 0x20, 6);
  BytesLE::pon32(cabecera, 0x2C, numFat);
  BytesLE::pon32(cabecera, 0x30, primerDirectorio);
  // Readers use this cutoff to decide which streams live in the mini stream.
  BytesLE::pon32(cabecera, 0x38, kCorte);
  BytesLE::pon32(cabecera, 0x3C, primerMiniFat);
  BytesLE::pon32(cabecera, 0x40, sectoresMiniFat);
  BytesLE::pon32(cabecera, 0x44, numDifat ? primerDifat : kFinCadena);
  BytesLE::pon32(cabecera, 0x48, numDifat);
  for (quint32 i = 0; i < 109; ++i)
    BytesLE::pon32(cabecera, 0x4C + 4 * i, i < numFat ? primerFat + i : kLibre);
  // Sector 0 is the first one after the header.
  return cabecera + sectores;
}
