/*
 * Turns each range operation into a change of the sheet's cells. Formatting calls check and
 * convert their argument first, then hand HojaCalculo::formatea a lambda that sets one attribute
 * of a FormatoCelda over the area. An unknown alignment constant throws before any cell changes.
 */
#include "platform/hoja/RangoHoja.h"

#include "platform/Texto1252.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/FormatoCelda.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"

namespace {

constexpr int kMaxCodigo = 255;

// Maps the spreadsheet constants to codes 0 to 7; kCentro, kJustificado and kDistribuido are
// shared with the vertical mapping, which gives them other codes.
int horizontalXF(int alineacion) {
  switch (alineacion) {
    case RangoHoja::kGeneral:
      return 0;
    case RangoHoja::kIzquierda:
      return 1;
    case RangoHoja::kCentro:
      return 2;
    case RangoHoja::kDerecha:
      return 3;
    case RangoHoja::kRelleno:
      return 4;
    case RangoHoja::kJustificado:
      return 5;
    case RangoHoja::kCentradoEnSeleccion:
      return 6;
    case RangoHoja::kDistribuido:
      return 7;
    default:
      throw ErrorHoja(QStringLiteral("Alineación horizontal no válida: %1").arg(alineacion));
  }
}

int verticalXF(int alineacion) {
  switch (alineacion) {
    case RangoHoja::kArriba:
      return 0;
    case RangoHoja::kCentro:
      return 1;
    case RangoHoja::kAbajo:
      return 2;
    case RangoHoja::kJustificado:
      return 3;
    case RangoHoja::kDistribuido:
      return 4;
    default:
      throw ErrorHoja(QStringLiteral("Alineación vertical no válida: %1").arg(alineacion));
  }
}

}  // namespace

void RangoHoja::ClearContents() { hoja_->borraContenido(area_); }

void RangoHoja::setColumnWidth(double caracteres) { hoja_->ponAncho(area_, caracteres); }

void RangoHoja::setFontBold(bool negrita) {
  hoja_->formatea(area_, [negrita](FormatoCelda& f) { f.ponNegrita(negrita); });
}

void RangoHoja::setFontSize(double puntos) {
  // The negated test also refuses NaN, which fails both comparisons.
  if (!(puntos >= 1 && puntos <= 409))
    throw ErrorHoja(QStringLiteral("Tamaño de letra no válido: %1").arg(puntos));
  // Sizes go in half points, as the spreadsheet keeps them.
  const int veintavos = qRound(puntos * 2) * 10;
  // The size is rounded to the nearest half point and kept in twentieths: 10.3 gives qRound(20.6)
  // = 21, so 210.
  hoja_->formatea(area_, [veintavos](FormatoCelda& f) { f.ponVeintavos(veintavos); });
}

void RangoHoja::setHorizontalAlignment(int alineacion) {
  const int codigo = horizontalXF(alineacion);
  hoja_->formatea(area_, [codigo](FormatoCelda& f) { f.ponHorizontal(codigo); });
}

void RangoHoja::setVerticalAlignment(int alineacion) {
  const int codigo = verticalXF(alineacion);
  hoja_->formatea(area_, [codigo](FormatoCelda& f) { f.ponVertical(codigo); });
}

void RangoHoja::setNumberFormat(const QByteArray& codigo) {
  // The open check comes first because the globals' format table is used before formatea is
  // reached.
  hoja_->libro_.compruebaAbierto();
  const QString texto = Texto1252::aUnicode(codigo);
  // The limit counts characters after conversion from Windows-1252, so 255 characters pass and 256
  // throw.
  if (texto.size() > kMaxCodigo) throw ErrorHoja(QStringLiteral("Formato de número demasiado largo"));
  const int indice = hoja_->libro_.contenido().globales.indiceFormato(texto);
  hoja_->formatea(area_, [indice](FormatoCelda& f) { f.ponFormato(indice); });
}

void RangoHoja::setWrapText(bool ajustar) {
  hoja_->formatea(area_, [ajustar](FormatoCelda& f) { f.ponAjuste(ajustar); });
}

void RangoHoja::Merge() { hoja_->combina(area_); }
