#include "viewers/common/ImprimeListado.h"

#include <algorithm>

#include "platform/impresora/Impresora.h"

namespace {

// The printer's own size, which the list keeps unless its widest line would not fit.
constexpr double kPuntosImpresora = 10;
constexpr double kAnchoPagina = 1000;  // user units across the printable area

}  // namespace

Resultado ImprimeListado(const QByteArray& cabecera, const QList<QByteArray>& lineas) {
  if (Resultado r = Impresora::compruebaImpresora(); !r) return r;
  Impresora impresora;
  if (Resultado r = impresora.comienza(); !r) return r;
  impresora.escalaUsuario(kAnchoPagina, kAnchoPagina);
  impresora.fuente(QStringLiteral("Courier New"), 0, true);
  // A line wider than the page would lose its last columns on paper: the size goes down
  // just enough for the widest one.
  double ancho = impresora.anchoTexto(cabecera);
  for (const QByteArray& l : lineas) ancho = std::max(ancho, impresora.anchoTexto(l));
  if (ancho > kAnchoPagina) impresora.fuente({}, kPuntosImpresora * kAnchoPagina / ancho * 0.99, true);
  for (int i = 0; i < 3; ++i) impresora.imprimeLinea();
  impresora.imprimeLinea(cabecera);
  impresora.imprimeLinea();
  for (const QByteArray& l : lineas) impresora.imprimeLinea(l);
  return impresora.termina();
}
