/*
 * Builds the byte stream of a new workbook record by record: the globals, then one worksheet
 * substream, each opening with BOF and closing with EOF. The globals leave a placeholder for the
 * sheet's position in their BOUNDSHEET record. crea fills it once the globals' length is known,
 * wraps the stream as the "Workbook" child of a root entry and reads it with LectorLibro.
 */
#include "platform/hoja/PlantillaLibro.h"

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CadenaBiff.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/LectorLibro.h"
#include "platform/hoja/RegistroBiff.h"

using namespace CodigosBiff;

namespace PlantillaLibro {

namespace {

void reg(QByteArray& f, quint16 tipo, const QByteArray& datos = {}) {
  RegistroBiff{tipo, datos}.escribeEn(f);
}

void reg16(QByteArray& f, quint16 tipo, quint16 valor) {
  QByteArray d;
  BytesLE::anade16(d, valor);
  reg(f, tipo, d);
}

QByteArray palabras(std::initializer_list<quint16> valores) {
  QByteArray d;
  for (quint16 v : valores) BytesLE::anade16(d, v);
  return d;
}

QByteArray bof(quint16 tipo) {
  QByteArray d = palabras({kVersionBiff8, tipo, 0x0DBB, 0x07CC});
  BytesLE::anade32(d, 0);
  BytesLE::anade32(d, 6);
  return d;
}

// The 200 is the height in twentieths of a point, so 10 points, as RangoHoja also keeps sizes; the
// name follows as a short string.
QByteArray arial10() {
  QByteArray d = palabras({200, 0, 0x7FFF, 400, 0});
  d.append(QByteArray(4, '\0'));  // underline, family, character set, reserved
  return d + CadenaBiff::corta(QStringLiteral("Arial"));
}

QByteArray xf(quint16 fuente, quint16 tipo, quint8 usados) {
  QByteArray d = palabras({fuente, 0, tipo});
  BytesLE::anade8(d, 0x20);  // bottom aligned
  BytesLE::anade8(d, 0);
  BytesLE::anade8(d, 0);
  BytesLE::anade8(d, usados);
  d.append(QByteArray(8, '\0'));
  BytesLE::anade16(d, 0x20C0);
  return d;
}

// The globals; posicionHoja receives where the sheet's position goes.
QByteArray globales(qsizetype& posicionHoja) {
  QByteArray f;
  // The WRITEACCESS body is a zero-length name, its count and option byte, padded with spaces to
  // 112 bytes.
  QByteArray acceso = palabras({0});
  BytesLE::anade8(acceso, 0);
  acceso.append(QByteArray(112 - acceso.size(), ' '));
  reg(f, kBof, bof(kBofGlobales));
  reg16(f, kInterfaceHdr, 0x04B0);
  reg16(f, kInterfaceMms, 0);
  reg(f, kInterfaceEnd);
  reg(f, kWriteAccess, acceso);
  reg16(f, kCodePage, 1200);
  reg16(f, kDsf, 0);
  reg16(f, kTabId, 1);
  reg16(f, kFnGroupCount, 0x000E);
  for (quint16 t : {kWindowProtect, kProtect, kPassword, kProt4Rev, kProt4RevPass, kBackup, kHideObj})
    reg16(f, t, 0);
  reg(f, kWindow1, palabras({0x0168, 0x001E, 0x3A5C, 0x23BE, 0x0038, 0, 0, 1, 0x0258}));
  reg16(f, kDateMode, 0);
  reg16(f, kPrecision, 1);
  reg16(f, kRefreshAll, 0);
  reg16(f, kBookBool, 0);
  // Four copies of the normal font, then the one after the gap at index 4.
  for (int i = 0; i < 5; ++i) reg(f, kFont, arial10());
  reg(f, kXf, xf(0, 0xFFF5, 0));
  // Indices 1 and 2 take font 1, 3 and 4 take font 2, and 5 to 14 take font 0.
  for (int i = 1; i < 15; ++i) reg(f, kXf, xf(i <= 2 ? 1 : (i <= 4 ? 2 : 0), 0xFFF5, 0xF4));
  reg(f, kXf, xf(0, 0x0001, 0));
  reg(f, kStyle, palabras({0x8000, 0xFF00}));
  reg16(f, kUsesElfs, 1);
  QByteArray hoja;
  BytesLE::anade32(hoja, 0);
  BytesLE::anade16(hoja, 0);
  hoja.append(CadenaBiff::corta(QStringLiteral("Hoja1")));
  // The position is written as zero below; posicionHoja skips the 4-byte record header to point at
  // these first four data bytes, which crea overwrites.
  posicionHoja = f.size() + 4;
  reg(f, kBoundSheet, hoja);
  reg(f, kCountry, palabras({34, 34}));
  QByteArray sst;
  BytesLE::anade32(sst, 0);
  BytesLE::anade32(sst, 0);
  // An empty shared string table: zero references and zero unique strings.
  reg(f, kSst, sst);
  // Eight strings per bucket, the value TablaCadenas writes for fewer than 1024 strings.
  reg16(f, kExtSst, 8);
  reg(f, kEof);
  return f;
}

QByteArray hoja() {
  QByteArray f;
  QByteArray delta;
  BytesLE::anadeDoble(delta, 0.001);
  QByteArray ventana = palabras({0x06B6, 0, 0, 0x0040, 0, 0, 0});
  BytesLE::anade32(ventana, 0);
  reg(f, kBof, bof(kBofHoja));
  reg16(f, kCalcMode, 1);
  reg16(f, kCalcCount, 100);
  reg16(f, kRefMode, 1);
  reg16(f, kIteration, 0);
  reg(f, kDelta, delta);
  reg16(f, kSaveRecalc, 1);
  reg16(f, kPrintHeaders, 0);
  reg16(f, kPrintGridlines, 0);
  reg16(f, kGridSet, 1);
  reg(f, kGuts, QByteArray(8, '\0'));
  reg(f, kDefaultRowHeight, palabras({0, 255}));
  reg16(f, kWsBool, 0x04C1);
  reg(f, kHeader);
  reg(f, kFooter);
  reg16(f, kHCenter, 0);
  reg16(f, kVCenter, 0);
  reg16(f, kDefColWidth, 8);
  reg(f, kDimensions, QByteArray(14, '\0'));
  reg(f, kWindow2, ventana);
  reg(f, kEof);
  return f;
}

}  // namespace

std::unique_ptr<ContenidoLibro> crea() {
  qsizetype posicionHoja = 0;
  QByteArray flujo = globales(posicionHoja);
  // The sheet is appended right after the globals, so their length is exactly the sheet's offset:
  // globals of N bytes put the sheet's BOF at byte N.
  BytesLE::pon32(flujo, posicionHoja, static_cast<quint32>(flujo.size()));
  flujo.append(hoja());
  EntradaCompuesta raiz;
  raiz.nombre = QStringLiteral("Root Entry");
  raiz.tipo = EntradaCompuesta::kRaiz;
  // The class of Excel workbooks, as Excel writes it.
  raiz.clsid = QByteArray("\x20\x08\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
  EntradaCompuesta libro;
  libro.nombre = QStringLiteral("Workbook");
  libro.datos = flujo;
  raiz.hijos.push_back(std::move(libro));
  // Reading it back through LectorLibro::lee gives a new workbook the same parsed content,
  // substreams and original bytes as one opened from a file.
  return LectorLibro::lee(std::move(raiz));
}

}  // namespace PlantillaLibro
