#include "preferences/DeslizadorValores.h"

#include <algorithm>
#include <cmath>

#include "platform/Numeros.h"

namespace {

constexpr int kColorMin = 0;
constexpr int kColorMax = 255;

// First box of the colour of group g: 4 + 3g (back, red and green of the subtractive kind,
// then of the additive one).
int primeraDeGrupo(int g) { return 4 + 3 * g; }
// A back-colour group moves red, green and blue; a filter group green and blue only.
bool esFondo(int g) { return g % 3 == 0; }

std::optional<double> numeroDe(const QByteArray& texto) { return Numeros::leeDecimal(texto); }

}  // namespace

void DeslizadorValores::AbreSonido(int i) {
  DeslizaSonido = true;
  DeslizaColor = false;
  IndiceSonido = static_cast<qint16>(std::clamp(i, 0, 4));
}

void DeslizadorValores::AbreGrupo(int g) {
  DeslizaSonido = false;
  DeslizaColor = true;
  DeslizaJuntos = true;
  IndicePrefe = static_cast<qint16>(std::clamp(g, 0, 5));
}

void DeslizadorValores::AbreTamano(int i) {
  DeslizaSonido = false;
  DeslizaColor = false;
  DeslizaJuntos = false;
  IndicePrefe = static_cast<qint16>(std::clamp(i, 0, 1));
}

void DeslizadorValores::AbrePrefe(int i) {
  DeslizaSonido = false;
  DeslizaColor = i > 2;
  DeslizaJuntos = false;
  // Boxes 2 and 3 hold nothing and the Syntonic boxes 31 to 39 have no slider.
  IndicePrefe = static_cast<qint16>(i > 2 ? std::clamp(i, 4, 30) : std::clamp(i, 0, 1));
}

DeslizadorValores::Objetivo DeslizadorValores::objetivo() const {
  if (DeslizaSonido) return Objetivo::Sonido;
  if (!DeslizaColor) return Objetivo::Pantalla;
  return DeslizaJuntos ? Objetivo::Grupo : Objetivo::Componente;
}

int DeslizadorValores::CajaSeguida() const {
  switch (objetivo()) {
    case Objetivo::Sonido:
      return -1;
    case Objetivo::Grupo:
      return primeraDeGrupo(IndicePrefe) + (esFondo(IndicePrefe) ? 0 : 1);
    default:
      return IndicePrefe;
  }
}

QList<int> DeslizadorValores::CajasMovidas() const {
  switch (objetivo()) {
    case Objetivo::Sonido:
      return {};
    case Objetivo::Grupo: {
      const int p = primeraDeGrupo(IndicePrefe);
      if (esFondo(IndicePrefe)) return {p, p + 1, p + 2};
      return {p + 1, p + 2};
    }
    default:
      return {IndicePrefe};
  }
}

QByteArray& DeslizadorValores::CajaObjetivo(Preferencias& p, CajasSonido& Soni) const {
  return DeslizaSonido ? Soni[IndiceSonido] : p.Prefe[CajaSeguida()];
}

const QByteArray& DeslizadorValores::CajaObjetivo(const Preferencias& p, const CajasSonido& Soni) const {
  return DeslizaSonido ? Soni[IndiceSonido] : p.Prefe[CajaSeguida()];
}

double DeslizadorValores::Acota(double v) const {
  return std::clamp(v, static_cast<double>(LimiteMin), static_cast<double>(LimiteMax));
}

// A box without a number stands for the lower limit.
double DeslizadorValores::ValorDeCaja(const QByteArray& texto) const {
  return numeroDe(texto).value_or(LimiteMin);
}

double DeslizadorValores::PreparaDeslizador(const Preferencias& p, const CajasSonido& Soni,
                                            const Pista& pista) {
  switch (objetivo()) {
    case Objetivo::Sonido:
      LimiteMin = p.MinDesliza[IndiceSonido + 1];
      LimiteMax = p.MaxDesliza[IndiceSonido + 1];
      break;
    case Objetivo::Pantalla:
      LimiteMin = p.MinDesliza[0];
      LimiteMax = p.MaxDesliza[0];
      break;
    default:
      LimiteMin = kColorMin;
      LimiteMax = kColorMax;
  }
  // Ranges come from PrefeZELV: bounds written the wrong way round are taken the right
  // way, and equal bounds give a track of one unit on which the value cannot move.
  if (LimiteMax < LimiteMin) std::swap(LimiteMin, LimiteMax);
  EscalaDesliza = static_cast<float>(pista.AnchoLinTrab / std::max(LimiteMax - LimiteMin, 1.0f));
  OrigenDesliza = static_cast<float>(Numeros::redondea(pista.LeftLinTrab - LimiteMin * EscalaDesliza) -
                                     std::floor(pista.AnchoDeslizador / 2));
  Arrastrando = false;
  // A number beyond the limits still puts the knob on the track.
  return LeftDeValor(Acota(ValorDeCaja(CajaObjetivo(p, Soni))));
}

QByteArray DeslizadorValores::Titulo(const NombresColor& n, const std::array<QByteArray, 5>& Label4,
                                     const std::array<QByteArray, 2>& Label1) const {
  switch (objetivo()) {
    case Objetivo::Sonido:
      return Label4[IndiceSonido];
    case Objetivo::Pantalla:
      return Label1[IndicePrefe];
    case Objetivo::Grupo: {
      const int modo = IndicePrefe < 3 ? 0 : 1;
      return n.NombresModo[modo] + " - " + n.NombresComponente[IndicePrefe % 3];
    }
    case Objetivo::Componente:
      return n.NombresComponente[IndicePrefe];
  }
  return {};
}

double DeslizadorValores::LeftDeValor(double v) const {
  return Numeros::redondea(v * EscalaDesliza + OrigenDesliza);
}

double DeslizadorValores::ValorDeLeft(double left) const { return (left - OrigenDesliza) / EscalaDesliza; }

void DeslizadorValores::MouseDown(double x) {
  Arrastrando = true;
  XInicial = static_cast<qint32>(Numeros::redondeaEntero(x));
}

void DeslizadorValores::MouseUp() { Arrastrando = false; }

std::optional<DeslizadorValores::Cambio> DeslizadorValores::MouseMove(double left, double x, Preferencias& p,
                                                                      CajasSonido& Soni) {
  if (!Arrastrando) return std::nullopt;
  Cambio c;
  double v = Numeros::redondea(ValorDeLeft(left + x - XInicial));
  switch (objetivo()) {
    case Objetivo::Sonido:
      v = Acota(v);
      Soni[IndiceSonido] = QByteArray::number(static_cast<int>(v));
      c.Sonido = true;
      break;
    case Objetivo::Componente:
    case Objetivo::Pantalla:
      v = Acota(v);
      p.Prefe[IndicePrefe] = QByteArray::number(static_cast<int>(v));
      c.CajasPrefe = {IndicePrefe};
      c.Redibuja = true;
      break;
    case Objetivo::Grupo: {
      v = Acota(v);
      const int d = CajaSeguida();
      // A box without a number takes the knob's value and moves nothing else.
      const double anterior = numeroDe(p.Prefe[d]).value_or(v);
      for (int caja : CajasMovidas()) {
        const double nuevo =
            caja == d ? v : std::clamp(numeroDe(p.Prefe[caja]).value_or(0) + (v - anterior), 0.0, 255.0);
        p.Prefe[caja] = QByteArray::number(static_cast<int>(Numeros::redondea(nuevo)));
      }
      c.CajasPrefe = CajasMovidas();
      c.Redibuja = true;
      break;
    }
  }
  c.LeftDeslizador = LeftDeValor(v);
  return c;
}

DeslizadorValores::Cambio DeslizadorValores::Paso(int paso, Preferencias& p, CajasSonido& Soni) {
  Cambio c;
  // One box steps by itself: only while it lies inside the limits on the side it moves to;
  // a number beyond them, or none, comes back inside.
  // Colour components stay whole; screen sizes keep three decimals; sound values as typed.
  auto pasa = [&](QByteArray& caja, double minimo, double maximo, int decimales) {
    double v = numeroDe(caja).value_or(minimo);
    if (paso > 0 ? v < maximo : v > minimo) v += paso;
    v = std::clamp(v, minimo, maximo);
    if (decimales >= 0) v = Numeros::redondea(v, decimales);
    const QByteArray texto = Numeros::aTextoMaquina(v);
    if (texto == caja) return false;
    caja = texto;
    return true;
  };
  switch (objetivo()) {
    case Objetivo::Sonido:
      c.Sonido = pasa(Soni[IndiceSonido], LimiteMin, LimiteMax, -1);
      break;
    case Objetivo::Pantalla:
    case Objetivo::Componente:
    case Objetivo::Grupo:
      for (int caja : CajasMovidas())
        if (pasa(p.Prefe[caja], LimiteMin, LimiteMax, objetivo() == Objetivo::Pantalla ? 3 : 0))
          c.CajasPrefe << caja;
      c.Redibuja = !c.CajasPrefe.isEmpty();
      break;
  }
  c.LeftDeslizador = LeftDeValor(Acota(ValorDeCaja(CajaObjetivo(p, Soni))));
  return c;
}
