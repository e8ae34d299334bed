/*
 * Loads a language text table, from a file or from bytes: a 16-bit count, then that many texts,
 * read with LectorRegistro.
 */
#include "suite/TablaTextos.h"

#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "suite/RegistroTexto.h"

Resultado TablaTextos::cargaDatos(const QByteArray& datos) {
  // The table is emptied first and gets the new texts only after all of them are read, so a failed
  // load leaves it empty.
  textos_.clear();
  try {
    LectorRegistro r(datos);
    const int n = r.leeEntero16();
    if (n < 0) throw ErrorRegistro(Idioma::Elige("cuenta negativa", "negative count"));
    QList<QByteArray> t;
    t.reserve(n);
    for (int i = 0; i < n; ++i) t.append(r.leeTexto());
    textos_ = std::move(t);
  } catch (const ErrorRegistro& e) {
    return Resultado::Error(CodigoError::FormatoIncorrecto, e.mensaje());
  }
  return Resultado::Bien();
}

Resultado TablaTextos::carga(const QString& ruta) {
  QByteArray datos;
  if (Resultado r = Ficheros::lee(ruta, datos); !r) return r;
  Resultado r = cargaDatos(datos);
  // Only format errors get the path in front; an error from Ficheros::lee is returned unchanged.
  if (!r) r.mensaje = QStringLiteral("%1: %2").arg(ruta, r.mensaje);
  return r;
}
