/*
 * Routes every sound call either to a test hook or to the player that reproductor() loads from the
 * module at the first call that needs it. The listener takes only reproduce and reproduceDesde;
 * the registry takes loops, beeps and commands, and both stop prepara. gReproductor holds the
 * player once it is loaded, so paraBucle and commands other than an open reach it without loading
 * it. Commands are checked here before the player sees them.
 */
#include "platform/sonido/Sonido.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <chrono>

#include "platform/sonido/ComandoMultimedia.h"
#include "platform/sonido/Pitido.h"
#include "platform/sonido/Reproductor.h"

namespace Sonido {

namespace {

Oyente gOyente;
Registro gRegistro;

Reproductor* gReproductor = nullptr;

// The player module, looked for beside the program (an installed suite) and then where
// this build made it (the build's own programs and tests). Loaded once, at the first
// sound; none found plays nothing.
Reproductor* reproductor() {
  // Runs once per process: the first path whose module exports the entry point wins, and a failure
  // is kept, so a missing module is never looked for again.
  static Reproductor* const r = []() -> Reproductor* {
#ifdef ZEL_MODULO_SONIDO
    QStringList rutas;
    // The program's directory is known only once an application object exists; without one, only
    // the build's path is tried.
    if (QCoreApplication::instance())
      rutas << QCoreApplication::applicationDirPath() + QStringLiteral("/" ZEL_NOMBRE_MODULO_SONIDO);
    rutas << QStringLiteral(ZEL_MODULO_SONIDO);
    for (const QString& ruta : rutas) {
      if (!QFileInfo(ruta).isFile()) continue;
      QLibrary modulo(ruta);
      const auto crea =
          reinterpret_cast<Reproductor::FuncionModulo>(modulo.resolve(Reproductor::kFuncionModulo));
      if (crea) return crea();
    }
#endif
    return nullptr;
  }();
  // gReproductor stays null until some call has loaded the player.
  gReproductor = r;
  return r;
}

int ejecuta(const ComandoMultimedia& c) {
  using V = ComandoMultimedia::Verbo;
  if (c.verbo == V::Desconocido) return Reproductor::kComandoDesconocido;
  if (c.verbo == V::Abre && !QFileInfo(c.fichero).isFile()) return Reproductor::kFicheroNoExiste;
  // With a registry set, an unknown verb or a missing file still gets its error, and everything
  // else answers done without the player.
  if (gRegistro) return Reproductor::kHecho;
  // Only an open needs the player: before one, no device is open.
  if (Reproductor* r = c.verbo == V::Abre ? reproductor() : gReproductor) return r->ejecuta(c);
  if (c.verbo == V::Abre) return Reproductor::kNoSePuedeCargar;
  // With no player loaded, closing all has nothing to close, and any other verb names an alias
  // that cannot be open.
  return c.verbo == V::Cierra && c.todos ? Reproductor::kHecho : Reproductor::kDispositivoDesconocido;
}

}  // namespace

void fijaOyente(Oyente o) { gOyente = std::move(o); }
void quitaOyente() { gOyente = nullptr; }
void fijaRegistro(Registro r) { gRegistro = std::move(r); }
void quitaRegistro() { gRegistro = nullptr; }

void prepara(const QStringList& rutasWav) {
  if (gOyente || gRegistro) return;
  if (Reproductor* r = reproductor()) r->prepara(rutasWav);
}

qint64 instante() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void reproduce(const QString& rutaWav) { reproduceDesde(rutaWav, instante()); }

void reproduceDesde(const QString& rutaWav, qint64 instanteNs) {
  if (gOyente) {
    gOyente(rutaWav);
    return;
  }
  if (!QFileInfo(rutaWav).isFile()) return;
  if (Reproductor* r = reproductor()) r->reproduce(rutaWav, instanteNs);
}

void reproduceEnBucle(const QString& rutaWav) {
  if (gRegistro) {
    gRegistro(QStringLiteral("bucle ") + rutaWav);
    return;
  }
  // Stops the current loop before the file is checked, so asking for a missing file still ends the
  // one playing.
  paraBucle();
  if (!QFileInfo(rutaWav).isFile()) return;
  if (Reproductor* r = reproductor()) r->reproduceEnBucle(rutaWav);
}

void paraBucle() {
  if (gRegistro) {
    gRegistro(QStringLiteral("para"));
    return;
  }
  // Nothing loops before the player has been loaded.
  if (gReproductor) gReproductor->paraBucle();
}

void pita(int hercios, int ms) {
  if (gRegistro) {
    gRegistro(QStringLiteral("pita %1 %2").arg(hercios).arg(ms));
    return;
  }
  const QByteArray muestras = Pitido::Genera(hercios, ms);
  // An invalid beep returns here without loading the player.
  if (muestras.isEmpty()) return;
  if (Reproductor* r = reproductor()) r->pita(muestras, ms);
}

int enviaComando(const QString& comando) {
  const ComandoMultimedia c = ComandoMultimedia::Analiza(comando);
  // The command is checked and carried out before the registry hears of it.
  const int r = ejecuta(c);
  if (gRegistro) gRegistro(QStringLiteral("comando ") + comando);
  return r;
}

}  // namespace Sonido
