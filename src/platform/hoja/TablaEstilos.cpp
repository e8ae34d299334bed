/*
 * Maps the workbook's XF numbers to small format ids and back. deXF splits an XF into its font,
 * number format and remaining raw bytes, with the two indices zeroed in those bytes; interna gives
 * each distinct format one id, and cambia copies, edits and interns it. xfDe rebuilds the raw
 * record with font and format put back and asks the globals for an XF only for an id that has
 * none.
 */
#include "platform/hoja/TablaEstilos.h"

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/GlobalesLibro.h"

TablaEstilos::TablaEstilos(GlobalesLibro& globales) : globales_(globales) {}

bool TablaEstilos::existeXF(int xf) const { return xf >= 0 && xf < globales_.numXF(); }

int TablaEstilos::deXF(int xf) {
  const auto it = porXF_.constFind(xf);
  if (it != porXF_.constEnd()) return it.value();
  if (!existeXF(xf))
    throw ErrorHoja(QStringLiteral("libro dañado: celda con un formato que no existe (%1)").arg(xf));
  const QByteArray& datos = globales_.xf(xf);
  FormatoCelda f;
  f.fuenteOriginal = BytesLE::u16(datos, 0);
  f.fuente = globales_.fuente(f.fuenteOriginal);
  f.formato = BytesLE::u16(datos, 2);
  f.xf = datos;
  BytesLE::pon16(f.xf, 0, 0);
  BytesLE::pon16(f.xf, 2, 0);
  const int id = static_cast<int>(entradas_.size());
  // A second XF equal to an earlier one keeps the earlier id in the index, yet gets its own id
  // here, so it is still written back under its own XF.
  if (!indice_.contains(f)) indice_.insert(f, id);
  entradas_.push_back(Entrada{std::move(f), xf});
  porXF_.insert(xf, id);
  return id;
}

int TablaEstilos::porDefecto() { return deXF(globales_.xfPorDefecto()); }

int TablaEstilos::interna(FormatoCelda f) {
  const auto it = indice_.constFind(f);
  if (it != indice_.constEnd()) return it.value();
  const int id = static_cast<int>(entradas_.size());
  indice_.insert(f, id);
  entradas_.push_back(Entrada{std::move(f), -1});
  return id;
}

int TablaEstilos::cambia(int id, const std::function<void(FormatoCelda&)>& cambio) {
  FormatoCelda f = entradas_[id].formato;
  cambio(f);
  if (f == entradas_[id].formato) return id;
  return interna(std::move(f));
}

int TablaEstilos::xfDe(int id) {
  Entrada& e = entradas_[id];
  if (e.xf >= 0) return e.xf;
  QByteArray datos = e.formato.xf;
  const int fuente =
      e.formato.fuenteOriginal >= 0 ? e.formato.fuenteOriginal : globales_.indiceFuente(e.formato.fuente);
  BytesLE::pon16(datos, 0, static_cast<quint16>(fuente));
  BytesLE::pon16(datos, 2, static_cast<quint16>(e.formato.formato));
  e.xf = globales_.indiceXF(datos);
  return e.xf;
}
