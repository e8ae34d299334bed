/*
 * Keeps the shared strings in order, with a hash from each plain string to its first index. Reads
 * them from SST data and writes them back split over SST and CONTINUE records plus an EXTSST
 * index. Strings with runs or extension bytes are kept but never reused by indiceDe, and conserva
 * compacts the list, returning the old-to-new index map.
 */
#include "platform/hoja/TablaCadenas.h"

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CadenaBiff.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/LectorContinuado.h"
#include "platform/hoja/RegistroBiff.h"

void TablaCadenas::lee(const QList<QByteArray>& trozos) {
  LectorContinuado l(trozos);
  l.u32();  // references in the workbook: recounted when written
  const quint32 unicas = l.u32();
  // A count larger than the strings present is tolerated (some writers get it wrong);
  // a string cut in the middle is not.
  for (quint32 i = 0; i < unicas && !l.fin(); ++i) {
    Cadena c;
    const int cuenta = l.u16();
    const quint8 opciones = l.u8();
    // Flag 0x08 adds a run count and 0x04 an extension length; each run takes 4 bytes.
    const int runs = (opciones & 0x08) ? l.u16() : 0;
    const qint64 ext = (opciones & 0x04) ? l.u32() : 0;
    c.anchos = opciones & 0x01;
    c.texto = l.caracteres(cuenta, c.anchos);
    c.runs = l.bytes(4LL * runs);
    c.ext = l.bytes(ext);
    // Only the first of equal plain strings enters simples_, so lookups return the lowest index.
    if (c.runs.isEmpty() && c.ext.isEmpty() && !simples_.contains(c.texto))
      simples_.insert(c.texto, static_cast<int>(cadenas_.size()));
    cadenas_.push_back(std::move(c));
  }
}

int TablaCadenas::indiceDe(const QString& texto) {
  const auto it = simples_.constFind(texto);
  if (it != simples_.constEnd()) return it.value();
  const int i = static_cast<int>(cadenas_.size());
  cadenas_.push_back(Cadena{texto, !CadenaBiff::cabeEnUnByte(texto), {}, {}});
  simples_.insert(texto, i);
  return i;
}

void TablaCadenas::preve(int n) {
  if (n <= 0) return;
  const size_t total = cadenas_.size() + static_cast<size_t>(n);
  cadenas_.reserve(total);
  simples_.reserve(static_cast<qsizetype>(simples_.size() + n));
}

std::vector<int> TablaCadenas::conserva(const std::vector<bool>& usadas) {
  // Dropped strings, and any past the end of usadas, map to -1: usadas {true, false, true} gives
  // {0, -1, 1}.
  std::vector<int> nuevo(cadenas_.size(), -1);
  std::vector<Cadena> quedan;
  QHash<QString, int> simples;
  for (size_t i = 0; i < cadenas_.size(); ++i) {
    if (i >= usadas.size() || !usadas[i]) continue;
    nuevo[i] = static_cast<int>(quedan.size());
    Cadena& c = cadenas_[i];
    if (c.runs.isEmpty() && c.ext.isEmpty() && !simples.contains(c.texto)) simples.insert(c.texto, nuevo[i]);
    quedan.push_back(std::move(c));
  }
  cadenas_ = std::move(quedan);
  simples_ = std::move(simples);
  return nuevo;
}

void TablaCadenas::escribe(QByteArray& flujo, quint32 referencias) const {
  using CodigosBiff::kMaxDatos;
  const int n = cuenta();
  // One EXTSST entry every porCubo strings: 8 below 1024 strings, otherwise 1 + n/128, so 2000
  // strings give one every 16.
  const int porCubo = n < 1024 ? 8 : 1 + n / 128;
  QByteArray extsst;
  BytesLE::anade16(extsst, static_cast<quint16>(porCubo));

  QByteArray actual;
  quint16 tipo = CodigosBiff::kSst;
  qsizetype inicioRegistro = flujo.size();
  auto cierra = [&]() {
    RegistroBiff{tipo, actual}.escribeEn(flujo);
    actual.clear();
    tipo = CodigosBiff::kContinue;
    inicioRegistro = flujo.size();
  };
  BytesLE::anade32(actual, referencias);
  BytesLE::anade32(actual, static_cast<quint32>(n));

  for (int i = 0; i < n; ++i) {
    const Cadena& c = cadenas_[i];
    QByteArray cabecera;
    BytesLE::anade16(cabecera, static_cast<quint16>(c.texto.size()));
    BytesLE::anade8(cabecera,
                    (c.anchos ? 0x01 : 0) | (c.runs.isEmpty() ? 0 : 0x08) | (c.ext.isEmpty() ? 0 : 0x04));
    if (!c.runs.isEmpty()) BytesLE::anade16(cabecera, static_cast<quint16>(c.runs.size() / 4));
    if (!c.ext.isEmpty()) BytesLE::anade32(cabecera, static_cast<quint32>(c.ext.size()));
    const int ancho = c.anchos ? 2 : 1;
    // The header and the first character go in the same record.
    if (actual.size() + cabecera.size() + (c.texto.isEmpty() ? 0 : ancho) > kMaxDatos) cierra();
    if (i % porCubo == 0) {
      // The entry holds the header's absolute stream offset, then its offset from the start of its
      // record counting the 4-byte header, then a zero word.
      const qsizetype ib = inicioRegistro + 4 + actual.size();
      BytesLE::anade32(extsst, static_cast<quint32>(ib));
      BytesLE::anade16(extsst, static_cast<quint16>(ib - inicioRegistro));
      BytesLE::anade16(extsst, 0);
    }
    actual.append(cabecera);
    const QByteArray caracteres = CadenaBiff::caracteres(c.texto, c.anchos);
    qsizetype hecho = 0;
    while (hecho < caracteres.size()) {
      qsizetype cabe = kMaxDatos - actual.size();
      // Space is rounded down to whole characters so a wide character is never split; each
      // CONTINUE that resumes a string opens with its width flag byte.
      cabe -= cabe % ancho;
      if (cabe <= 0) {
        cierra();
        BytesLE::anade8(actual, c.anchos ? 0x01 : 0);
        continue;
      }
      const qsizetype k = std::min(cabe, caracteres.size() - hecho);
      actual.append(caracteres.constData() + hecho, k);
      hecho += k;
    }
    // Runs go 4 bytes at a time and are never split across records, while extension bytes fill
    // each record up to the limit.
    for (qsizetype r = 0; r + 4 <= c.runs.size(); r += 4) {
      if (actual.size() + 4 > kMaxDatos) cierra();
      actual.append(c.runs.constData() + r, 4);
    }
    hecho = 0;
    while (hecho < c.ext.size()) {
      if (actual.size() >= kMaxDatos) cierra();
      const qsizetype k = std::min<qsizetype>(kMaxDatos - actual.size(), c.ext.size() - hecho);
      actual.append(c.ext.constData() + hecho, k);
      hecho += k;
    }
  }
  // The last record is always written, so an empty table still yields an SST holding its two
  // counts.
  cierra();
  RegistroBiff{CodigosBiff::kExtSst, extsst}.escribeEn(flujo);
}
