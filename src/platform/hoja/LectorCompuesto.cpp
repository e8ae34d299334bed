/*
 * Parses a compound file into a tree of EntradaCompuesta. lee checks the header, builds the FAT
 * from the header and DIFAT sectors, reads the directory and the mini FAT through that FAT, and
 * loads the mini stream named by the root entry; only then does it walk the directory tree, taking
 * each stream's bytes from the FAT or the mini stream according to its size. usados_ is shared by
 * every FAT chain, miniUsados_ by every mini chain and visitadas_ by the whole directory walk, so
 * no sector, mini sector or entry can be claimed twice. Every failure throws ErrorHoja through
 * falla.
 */
#include "platform/hoja/LectorCompuesto.h"

#include <QString>

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/ErrorHoja.h"

namespace {

// Ends a chain in the FAT and the mini FAT; kSinEntrada ends a branch of the directory tree.
constexpr quint32 kFinCadena = 0xFFFFFFFE;
constexpr quint32 kSinEntrada = 0xFFFFFFFF;
constexpr quint32 kMaxSector = 0xFFFFFFFA;
// Mini sectors are 64 bytes; lee rejects any header whose mini sector shift is not 6.
constexpr int kTamMini = 64;
// Limit on nested storages, checked on each leeHijos call.
constexpr int kProfundidadMaxima = 32;
const char kFirma[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

}  // namespace

LectorCompuesto::LectorCompuesto(const QByteArray& fichero) : f_(fichero) {}

void LectorCompuesto::falla(const char* motivo) const {
  throw ErrorHoja(QStringLiteral("fichero compuesto dañado: %1").arg(QString::fromUtf8(motivo)));
}

const char* LectorCompuesto::sector(quint32 n) const {
  // The first tamSector_ bytes hold the header, so sector n starts one sector further on: with
  // 512-byte sectors, sector 0 is at 512 and sector 3 is at 2048.
  const qint64 desde = (static_cast<qint64>(n) + 1) * tamSector_;
  if (desde + tamSector_ <= f_.size()) return f_.constData() + desde;
  // The last sector may be cut short; it reads as if padded with zeros.
  QByteArray& r = relleno_;
  r = f_.mid(desde);
  r.append(QByteArray(tamSector_ - r.size(), '\0'));
  return r.constData();
}

// Follows tabla from inicio until kFinCadena, marking each sector in usados. A step past the
// table, past limite or onto a marked sector throws, which catches loops, chains sharing sectors
// and special values such as kSinEntrada, since they exceed any valid index.
std::vector<quint32> LectorCompuesto::cadena(quint32 inicio, const std::vector<quint32>& tabla,
                                             quint64 limite, std::vector<char>& usados) const {
  std::vector<quint32> r;
  quint32 s = inicio;
  while (s != kFinCadena) {
    if (s >= tabla.size() || s >= limite || s >= usados.size()) falla("cadena de sectores fuera del fichero");
    if (usados[s]) falla("cadenas de sectores que se solapan o dan la vuelta");
    usados[s] = 1;
    r.push_back(s);
    s = tabla[s];
  }
  return r;
}

void LectorCompuesto::leeFat() {
  // The header counts the FAT sectors; the numbers of the first 109 sit in the header itself from
  // 0x4C, the rest in DIFAT sectors.
  const quint32 numFat = BytesLE::u32(f_, 0x2C);
  if (numFat == 0 || numFat > numSectores_) falla("número de sectores de la FAT imposible");
  std::vector<quint32> sectoresFat;
  sectoresFat.reserve(numFat);
  for (int i = 0; i < 109 && sectoresFat.size() < numFat; ++i)
    sectoresFat.push_back(BytesLE::u32(f_, 0x4C + 4 * i));
  quint32 difat = BytesLE::u32(f_, 0x44);
  // Each DIFAT sector holds tamSector_/4 - 1 FAT sector numbers and ends with the number of the
  // next DIFAT sector: 127 numbers with 512-byte sectors.
  const int porDifat = tamSector_ / 4 - 1;
  while (sectoresFat.size() < numFat) {
    // DIFAT and FAT sectors are marked in usados_ too, so no stream chain read later can run
    // through them.
    if (difat >= numSectores_ || usados_[difat]) falla("cadena DIFAT rota");
    usados_[difat] = 1;
    const QByteArray d = QByteArray::fromRawData(sector(difat), tamSector_);
    for (int i = 0; i < porDifat && sectoresFat.size() < numFat; ++i)
      sectoresFat.push_back(BytesLE::u32(d, 4 * i));
    difat = BytesLE::u32(d, 4 * porDifat);
  }
  const int porSector = tamSector_ / 4;
  fat_.reserve(static_cast<size_t>(numFat) * porSector);
  for (quint32 s : sectoresFat) {
    if (s >= numSectores_ || usados_[s]) falla("sector de la FAT fuera del fichero o repetido");
    usados_[s] = 1;
    const QByteArray d = QByteArray::fromRawData(sector(s), tamSector_);
    // The FAT may list more entries than the file has sectors; cadena bounds every chain by
    // numSectores_, so those trailing entries are never followed.
    for (int i = 0; i < porSector; ++i) fat_.push_back(BytesLE::u32(d, 4 * i));
  }
}

QByteArray LectorCompuesto::leeCadena(quint32 inicio, quint64 tam) {
  const std::vector<quint32> sectores = cadena(inicio, fat_, numSectores_, usados_);
  // The chain must cover tam; extra sectors are allowed, and only the first tam bytes are copied,
  // the last sector in part.
  if (static_cast<quint64>(sectores.size()) * tamSector_ < tam) falla("flujo más corto que su tamaño");
  QByteArray r;
  r.reserve(static_cast<qsizetype>(tam));
  for (quint32 s : sectores) {
    if (static_cast<quint64>(r.size()) >= tam) break;
    r.append(sector(s), static_cast<qsizetype>(std::min<quint64>(tamSector_, tam - r.size())));
  }
  return r;
}

QByteArray LectorCompuesto::leeMini(quint32 inicio, quint64 tam) {
  // Mini sector numbers are bounded by the number of 64-byte blocks in the mini stream; with no
  // mini stream the limit is 0, so any mini chain that does not end at once throws.
  const quint64 numMini = static_cast<quint64>(miniFlujo_.size()) / kTamMini;
  const std::vector<quint32> sectores = cadena(inicio, miniFat_, numMini, miniUsados_);
  if (static_cast<quint64>(sectores.size()) * kTamMini < tam) falla("flujo pequeño más corto que su tamaño");
  QByteArray r;
  r.reserve(static_cast<qsizetype>(tam));
  for (quint32 s : sectores) {
    if (static_cast<quint64>(r.size()) >= tam) break;
    r.append(miniFlujo_.constData() + static_cast<qsizetype>(s) * kTamMini,
             static_cast<qsizetype>(std::min<quint64>(kTamMini, tam - r.size())));
  }
  return r;
}

QByteArray LectorCompuesto::leeFlujo(quint32 inicio, quint64 tam) {
  if (tam == 0) return {};
  // Streams shorter than the header's cutoff live in the mini stream; one exactly at the cutoff is
  // read through the FAT.
  if (tam < corte_) return leeMini(inicio, tam);
  return leeCadena(inicio, tam);
}

quint64 LectorCompuesto::tamEntrada(quint32 id) const {
  // Directory entries are 128 bytes each; the size is two 32-bit halves at 0x78 and 0x7C.
  const qsizetype p = static_cast<qsizetype>(id) * 128;
  const quint64 bajo = BytesLE::u32(directorio_, p + 0x78);
  const quint64 alto = BytesLE::u32(directorio_, p + 0x7C);
  // Version 3 files only use the low half; old writers left garbage in the high one.
  if (!version4_) return bajo;
  if (alto != 0) falla("flujo demasiado grande");
  return bajo;
}

EntradaCompuesta LectorCompuesto::entrada(quint32 id) const {
  const qsizetype p = static_cast<qsizetype>(id) * 128;
  EntradaCompuesta e;
  const int largo = BytesLE::u16(directorio_, p + 0x40);
  // The length field counts bytes including the terminating null: 10 gives 4 characters. The count
  // is clamped to 0..31, and a null ends the name earlier.
  const int caracteres = std::clamp(largo / 2 - 1, 0, 31);
  for (int i = 0; i < caracteres; ++i) {
    const char16_t c = BytesLE::u16(directorio_, p + 2 * i);
    if (c == 0) break;
    e.nombre.append(QChar(c));
  }
  e.tipo = BytesLE::u8(directorio_, p + 0x42);
  e.clsid = directorio_.mid(p + 0x50, 16);
  e.estado = BytesLE::u32(directorio_, p + 0x60);
  e.fechas = directorio_.mid(p + 0x64, 16);
  return e;
}

void LectorCompuesto::leeHijos(quint32 id, EntradaCompuesta& padre, int profundidad) {
  if (profundidad > kProfundidadMaxima) falla("almacenes anidados demasiado hondo");
  // In-order walk of the sibling tree, with an explicit stack so that a degenerate tree
  // cannot exhaust the call stack.
  std::vector<quint32> pila;
  quint32 actual = id;
  // Left links (0x44) are pushed until they end, then the top entry is taken and the walk moves to
  // its right link (0x48); visitadas_ makes any link to an entry already seen throw.
  while (actual != kSinEntrada || !pila.empty()) {
    while (actual != kSinEntrada) {
      if (actual >= numEntradas_ || visitadas_[actual]) falla("árbol del directorio roto");
      visitadas_[actual] = 1;
      pila.push_back(actual);
      actual = BytesLE::u32(directorio_, static_cast<qsizetype>(actual) * 128 + 0x44);
    }
    const quint32 n = pila.back();
    pila.pop_back();
    const qsizetype p = static_cast<qsizetype>(n) * 128;
    const quint8 tipo = BytesLE::u8(directorio_, p + 0x42);
    // A storage recurses into its own child tree (0x4C) one level deeper; a stream reads its bytes
    // from the start sector at 0x74. Type 0 entries are skipped, but their right link is still
    // followed.
    if (tipo == EntradaCompuesta::kAlmacen || tipo == EntradaCompuesta::kFlujo) {
      EntradaCompuesta e = entrada(n);
      if (tipo == EntradaCompuesta::kAlmacen)
        leeHijos(BytesLE::u32(directorio_, p + 0x4C), e, profundidad + 1);
      else
        e.datos = leeFlujo(BytesLE::u32(directorio_, p + 0x74), tamEntrada(n));
      padre.hijos.push_back(std::move(e));
    } else if (tipo != 0) {
      falla("entrada del directorio de tipo desconocido");
    }
    actual = BytesLE::u32(directorio_, p + 0x48);
  }
}

EntradaCompuesta LectorCompuesto::lee() {
  if (f_.size() < 512 || !f_.startsWith(QByteArray::fromRawData(kFirma, 8)))
    throw ErrorHoja(QStringLiteral("no es un fichero compuesto de Office"));
  if (BytesLE::u16(f_, 0x1C) != 0xFFFE) falla("orden de bytes desconocido");
  const int desplazamiento = BytesLE::u16(f_, 0x1E);
  // Only 512-byte (shift 9) and 4096-byte (shift 12) sectors are accepted; the latter marks the
  // file as version 4 for tamEntrada.
  if (desplazamiento != 9 && desplazamiento != 12) falla("tamaño de sector no admitido");
  if (BytesLE::u16(f_, 0x20) != 6) falla("tamaño de sector pequeño no admitido");
  tamSector_ = 1 << desplazamiento;
  version4_ = desplazamiento == 12;
  if (f_.size() <= tamSector_) falla("fichero sin sectores");
  const qint64 datos = f_.size() - tamSector_;
  // Rounds up because a short last sector is allowed: a 1300-byte file with 512-byte sectors has
  // 788 data bytes and 2 sectors.
  const qint64 numSectores = (datos + tamSector_ - 1) / tamSector_;
  // Staying below kMaxSector keeps every sector number apart from the FAT's special values.
  if (numSectores > kMaxSector) falla("fichero demasiado grande");
  numSectores_ = static_cast<quint32>(numSectores);
  usados_.assign(numSectores_, 0);
  corte_ = BytesLE::u32(f_, 0x38);

  leeFat();

  // The directory has no size of its own: it is its whole chain.
  for (quint32 s : cadena(BytesLE::u32(f_, 0x30), fat_, numSectores_, usados_))
    directorio_.append(sector(s), tamSector_);
  numEntradas_ = static_cast<quint32>(directorio_.size() / 128);
  if (numEntradas_ == 0) falla("directorio vacío");
  visitadas_.assign(numEntradas_, 0);
  // Entry 0 must be the root; marking it visited keeps any sibling or child link from reaching it.
  if (BytesLE::u8(directorio_, 0x42) != EntradaCompuesta::kRaiz) falla("la primera entrada no es la raíz");
  visitadas_[0] = 1;

  const quint32 numMiniFat = BytesLE::u32(f_, 0x40);
  if (numMiniFat > 0) {
    const std::vector<quint32> sectores = cadena(BytesLE::u32(f_, 0x3C), fat_, numSectores_, usados_);
    miniFat_.reserve(sectores.size() * (tamSector_ / 4));
    for (quint32 s : sectores) {
      const QByteArray d = QByteArray::fromRawData(sector(s), tamSector_);
      for (int i = 0; i < tamSector_ / 4; ++i) miniFat_.push_back(BytesLE::u32(d, 4 * i));
    }
  }
  // The mini stream is the root entry's own stream and is always read through the FAT; it must be
  // in memory before leeHijos reads any small stream.
  const quint64 tamMini = tamEntrada(0);
  if (tamMini > 0) {
    miniFlujo_ = leeCadena(BytesLE::u32(directorio_, 0x74), tamMini);
    miniUsados_.assign(static_cast<size_t>(miniFlujo_.size() / kTamMini), 0);
  }

  EntradaCompuesta raiz = entrada(0);
  // The root's child tree starts at its field 0x4C; depth 0 is the root's children.
  leeHijos(BytesLE::u32(directorio_, 0x4C), raiz, 0);
  return raiz;
}
