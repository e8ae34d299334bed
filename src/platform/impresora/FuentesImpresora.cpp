#include "platform/impresora/FuentesImpresora.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

struct Sustitutos {
  const char* nombre;
  QFont::StyleHint clase;
  QStringList familias;  // in order of preference, closest look and widths first
};

const QList<Sustitutos>& tablaSustitutos() {
  static const QList<Sustitutos> tabla = {
      {"Courier New",
       QFont::Monospace,
       {"Liberation Mono", "Cousine", "Nimbus Mono PS", "DejaVu Sans Mono", "Noto Sans Mono", "FreeMono"}},
      {"Tahoma", QFont::SansSerif, {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Nimbus Sans"}},
      {"Arial", QFont::SansSerif, {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans", "Noto Sans"}},
  };
  return tabla;
}

const Sustitutos* buscaSustitutos(const QString& nombre) {
  for (const Sustitutos& s : tablaSustitutos())
    if (nombre.compare(QLatin1String(s.nombre), Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

}  // namespace

namespace FuentesImpresora {

QString familiaInstalada(const QString& nombre) {
  const QStringList instaladas = QFontDatabase::families();
  auto instalada = [&instaladas](const QString& f) { return instaladas.contains(f, Qt::CaseInsensitive); };
  if (instalada(nombre)) return nombre;
  if (const Sustitutos* s = buscaSustitutos(nombre))
    for (const QString& f : s->familias)
      if (instalada(f)) return f;
  return nombre;
}

QFont creaFuente(const QString& nombre, double puntos, bool negrita) {
  QFont fuente(familiaInstalada(nombre));
  if (const Sustitutos* s = buscaSustitutos(nombre)) fuente.setStyleHint(s->clase);
  fuente.setPointSizeF(puntos);
  fuente.setBold(negrita);
  // As the Windows printer sets text: no kerning; no hinting, so widths grow with the size.
  fuente.setHintingPreference(QFont::PreferNoHinting);
  fuente.setKerning(false);
  return fuente;
}

}  // namespace FuentesImpresora
