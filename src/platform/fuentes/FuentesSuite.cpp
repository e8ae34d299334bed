/*
 * Makes the Windows font names the programs use resolve to installed families. CargaFuentes first
 * waits for any fontconfig read that AdelantaFuentes started, then loads the Tahoma files by path
 * when no Tahoma is installed, then registers a Qt substitution for each missing Windows name
 * whose table entry finds an installed family. familiaInstalada and claseDe answer from the same
 * table.
 */
#include "platform/fuentes/FuentesSuite.h"

#ifdef ZEL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <future>

namespace {

struct Sustitutos {
  const char* nombre;
  QFont::StyleHint clase;
  QStringList familias;  // in order of preference, same widths first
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

// Asks Qt's font database on each call, case-insensitively, so fonts added by cargaTahoma count at
// once.
bool instalada(const QString& familia) {
  return QFontDatabase::families().contains(familia, Qt::CaseInsensitive);
}

void cargaTahoma() {
  if (instalada(QStringLiteral("Tahoma"))) return;
  for (const QString& carpeta : FuentesSuite::carpetasTahoma()) {
    bool alguna = false;
    for (const char* f : {"tahoma.ttf", "tahomabd.ttf"}) {
      const QString ruta = QDir(carpeta).filePath(QLatin1String(f));
      if (QFile::exists(ruta)) alguna |= QFontDatabase::addApplicationFont(ruta) >= 0;
    }
    // The first folder that gave either file ends the search.
    if (alguna) return;
  }
}

// The font configuration being read ahead; waited for before Qt's first look at the fonts.
std::future<void>& lecturaAdelantada() {
  static std::future<void> lectura;
  return lectura;
}

}  // namespace

namespace FuentesSuite {

void AdelantaFuentes() {
#ifdef ZEL_FONTCONFIG
  std::future<void>& lectura = lecturaAdelantada();
  // Qt asks fontconfig for the same configuration at its first font; read once, it is kept.
  if (!lectura.valid()) lectura = std::async(std::launch::async, [] { FcInit(); });
#endif
}

QStringList carpetasTahoma() {
  return {QStringLiteral("/usr/share/wine/fonts")};  // Debian's fonts-wine
}

void CargaFuentes() {
  static bool cargadas = false;
  if (cargadas) return;
  // Set before the work: the loop calls familiaInstalada, which calls CargaFuentes again and must
  // return at once.
  cargadas = true;
  // get waits for the read and leaves the future invalid, so it is waited for only once.
  if (std::future<void>& lectura = lecturaAdelantada(); lectura.valid()) lectura.get();
  cargaTahoma();
  for (const Sustitutos& s : tablaSustitutos()) {
    const QString nombre = QLatin1String(s.nombre);
    if (instalada(nombre)) continue;
    const QString f = familiaInstalada(nombre);
    // A name with no installed substitute gets none, and the system's nearest match applies.
    if (f != nombre) QFont::insertSubstitution(nombre, f);
  }
}

QString familiaInstalada(const QString& nombre) {
  CargaFuentes();
  if (instalada(nombre)) return nombre;
  if (const Sustitutos* s = buscaSustitutos(nombre))
    for (const QString& f : s->familias)
      if (instalada(f)) return f;
  return nombre;
}

QFont::StyleHint claseDe(const QString& nombre) {
  const Sustitutos* s = buscaSustitutos(nombre);
  return s ? s->clase : QFont::AnyStyle;
}

}  // namespace FuentesSuite
