#include "platform/sonido/Sonido.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>

#ifdef ZEL_CON_MULTIMEDIA
#include <QSoundEffect>
#endif

namespace Sonido {

namespace {
Oyente gOyente;
}

void fijaOyente(Oyente o) { gOyente = std::move(o); }
void quitaOyente() { gOyente = nullptr; }

void reproduce(const QString& rutaWav) {
  if (gOyente) {
    gOyente(rutaWav);
    return;
  }
  if (!QFileInfo(rutaWav).isFile()) return;
#ifdef ZEL_CON_MULTIMEDIA
  // One effect per file, kept for the run: it must outlive its playing, and a second play
  // of the same sound restarts it as the system's own asynchronous play does.
  static QHash<QString, QSoundEffect*> efectos;
  QSoundEffect*& efecto = efectos[rutaWav];
  if (!efecto) {
    efecto = new QSoundEffect();
    efecto->setSource(QUrl::fromLocalFile(rutaWav));
  }
  efecto->stop();
  efecto->play();
#endif
}

}  // namespace Sonido
