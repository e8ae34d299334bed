/*
 * Turns the five sound box texts into the sound values and back again. It also derives the
 * metronome interval, beep length and click pitch, and drives binaural playback through injected
 * command and loop callbacks. IntroSoni rewrites a box into the machine's number form and then
 * reads all five boxes again through LeeSonidos. SuenaBinaural always closes "music1" before
 * opening it again. ParaBinaural stops both the command device and the fallback loop.
 */
#include "preferences/Sonidos.h"

#include <cmath>
#include <optional>

namespace Sonidos {

namespace {

std::optional<double> numero(const QByteArray& t) { return Numeros::leeDecimal(t); }

// minimo sets the lower bound, and 32767 is the upper bound. When a text is rejected, valor is
// left as it was.
bool tomaEntero(const QByteArray& t, int minimo, qint16& valor) {
  const auto v = numero(t);
  if (!v) return false;
  const double r = std::nearbyint(*v);
  if (r < minimo || r > 32767) return false;
  valor = static_cast<qint16>(r);
  return true;
}

}  // namespace

Lectura LeeSonidos(Preferencias& p, const Cajas& soni) {
  Lectura l;
  l.rechazada[0] = !tomaEntero(soni[0], 1, p.PulsosMetro);
  l.rechazada[1] = !tomaEntero(soni[1], -32768, p.VariacionPulsos);
  // The duration keeps its fraction. It is rounded only when a beep is played (MsPitido).
  const auto d = numero(soni[2]);
  if (d && *d >= 0 && *d <= kPitidoMaximo)
    p.DuracionPitido = static_cast<float>(*d);
  else
    l.rechazada[2] = true;
  l.rechazada[3] = !tomaEntero(soni[3], -32768, p.SonidoAlto);
  l.rechazada[4] = !tomaEntero(soni[4], -32768, p.SonidoBajo);
  // Uses PulsosMetro as it stands after the read, so a rejected box still yields the interval of
  // the kept value.
  l.intervalo = IntervaloMetro(p.PulsosMetro);
  return l;
}

Cajas TextosSonidos(const Preferencias& p) {
  return {QByteArray::number(p.PulsosMetro), QByteArray::number(p.VariacionPulsos),
          Numeros::aTextoMaquina(p.DuracionPitido), QByteArray::number(p.SonidoAlto),
          QByteArray::number(p.SonidoBajo)};
}

int IntervaloMetro(qint16 pulsos) {
  // Values read from older files may still be 0 or below: the slowest beat then.
  if (pulsos < 1) pulsos = 1;
  // For example, 60 beats give 1000 ms and 7 beats give 8571 ms.
  return 60000 / pulsos;
}

int MsPitido(float duracion) {
  if (!std::isfinite(duracion) || duracion <= 0) return 0;
  // Any duration that is not finite, or is 0 or below, gives no beep. The duration is capped at
  // kPitidoMaximo before rounding.
  return static_cast<int>(Numeros::redondeaEntero(std::min<double>(duracion, kPitidoMaximo)));
}

int TonoCampo(double y, double alto) { return y < alto / 2 ? kTonoCampoAlto : kTonoCampoBajo; }

bool IntroSoni(Preferencias& p, Cajas& soni, int i, Lectura& lectura) {
  if (i < 0 || i >= kCajas) return false;
  // Numeric in either form: "1.5" and "1,5" are both rewritten as the machine writes 1.5.
  const auto v = numero(soni[i]);
  if (!v) return false;
  // The box is rewritten before the read, so LeeSonidos and the display both see the machine form.
  soni[i] = Numeros::aTextoMaquina(static_cast<float>(*v));
  lectura = LeeSonidos(p, soni);
  return true;
}

void SuenaBinaural(const QString& rutaCorta, const EnviaComando& envia, const ReproduceEnBucle& bucle) {
  envia(QStringLiteral("close music1 "));
  // A result of 0 means the open succeeded.
  if (envia(QStringLiteral("open ") + rutaCorta + QStringLiteral(" TYPE MPEGVideo alias music1")) == 0) {
    envia(QStringLiteral("set music1 volume to 300"));
    envia(QStringLiteral("play music1 repeat"));
    return;
  }
  // A failed open is closed again before the fallback takes over.
  envia(QStringLiteral("close music1 "));
  bucle(rutaCorta);
}

void ParaBinaural(const EnviaComando& envia, const std::function<void()>& paraBucle) {
  envia(QStringLiteral("close all"));
  paraBucle();
}

}  // namespace Sonidos
