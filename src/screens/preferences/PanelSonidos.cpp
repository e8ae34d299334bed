#include "screens/preferences/PanelSonidos.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/sonido/Sonido.h"
#include "preferences/DisenoSonidos.h"
#include "preferences/TextosPreferencias.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;
namespace DS = DisenoSonidos;

namespace {

const QColor kAmarilloClaro(255, 255, 192);

QPushButton* boton(QWidget* padre, const char* nombre, int fila) {
  // The buttons try the value of their row out: a play sign in any language.
  auto* b = new QPushButton(QStringLiteral("\u25B6"), padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setCursor(Qt::PointingHandCursor);
  ponRect(b, DS::Boton(fila));
  return b;
}

}  // namespace

PanelSonidos::PanelSonidos(const SuiteInstalada& suite, PreferenciasZEL& preferencias, QWidget* pantalla)
    : QGroupBox(pantalla), suite_(suite), preferencias_(preferencias) {
  setObjectName(Controles::FrmSonidos);
  setTitle(QStringLiteral("Sonidos"));
  setAutoFillBackground(true);
  for (int i = 0; i < Sonidos::kCajas; ++i) {
    Label4[i] = new QLabel(this);
    Label4[i]->setObjectName(Controles::Elemento(Controles::Label4, i));
    Label4[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4[i]->setCursor(Qt::PointingHandCursor);
    Label4[i]->installEventFilter(this);
    ponRect(Label4[i], DS::Etiqueta(i));
    SoniCaja[i] = new QLineEdit(this);
    SoniCaja[i]->setObjectName(Controles::Elemento(Controles::Soni, i));
    SoniCaja[i]->setAlignment(Qt::AlignRight);
    SoniCaja[i]->installEventFilter(this);
    ponRect(SoniCaja[i], DS::Caja(i));
  }
  CmdMetronomo = boton(this, "CmdMetronomo", 0);
  CmdAlto = boton(this, "CmdAlto", 3);
  CmdBajo = boton(this, "CmdBajo", 4);
  Metro = new QTimer(this);
  Metro->setObjectName("Metro");
  // A coarse timer may fire a twentieth of its interval late: 50 ms at 60 beats.
  Metro->setTimerType(Qt::PreciseTimer);
  connect(Metro, &QTimer::timeout, this, &PanelSonidos::Metro_Timer);
  connect(CmdMetronomo, &QPushButton::clicked, this, &PanelSonidos::CmdMetronomo_Click);
  connect(CmdAlto, &QPushButton::clicked, this, [this] { Pita(CmdAlto, preferencias_.Valores.SonidoAlto); });
  connect(CmdBajo, &QPushButton::clicked, this, [this] { Pita(CmdBajo, preferencias_.Valores.SonidoBajo); });

  Binaurales = new ListaElegible<QListWidget>(pantalla);
  Binaurales->setObjectName("Binaurales");
  Binaurales->setSpacing(3);
  QFont letra = Binaurales->font();
  letra.setPointSizeF(11);
  Binaurales->setFont(letra);
  Binaurales->hide();
  Binaurales->alElegir = [this](int fila) { Binaurales_Click(fila); };
  hide();
}

void PanelSonidos::Abre(const DisenoPreferencias::Disposicion& d) {
  Cierra();
  // A sound device may take a second or two to start playing a stream just opened: opened
  // with the screen, it plays by the time the metronome can be started.
  PreparaMetronomo();
  ponRect(this, d.FrmSonidos);
  ponRect(Binaurales, d.FrmSonidos);
  // The list does not change while the program runs; its rows are the table's indexes.
  const Preferencias& p = preferencias_.Valores;
  if (Binaurales->count() != p.NombresBinaural.size()) {
    Binaurales->clear();
    for (const QByteArray& n : p.NombresBinaural) Binaurales->addItem(Texto1252::aUnicode(n));
  }
  // As high as its rows, within the frame's place.
  if (Binaurales->count() > 0) {
    const int filas = Binaurales->count() * (Binaurales->sizeHintForRow(0) + 2 * Binaurales->spacing());
    Binaurales->resize(Binaurales->width(),
                       std::min(Binaurales->height(), filas + 2 * Binaurales->frameWidth()));
  }
}

void PanelSonidos::Cierra() {
  ParaMetronomo();
  hide();
  Binaurales->hide();
}

bool PanelSonidos::Metronomo() const { return Metro->isActive(); }

void PanelSonidos::CmdMetro_Click() {
  if (isVisible()) {
    hide();
    return;
  }
  MuestraSonidos();
  Binaurales->hide();
  show();
  raise();
}

void PanelSonidos::PreparaMetronomo() {
  // The ticks decoded and their stream opened before the first of them is asked for.
  const Preferencias& p = preferencias_.Valores;
  Sonido::prepara({p.SonidosMetro[0], p.SonidosMetro[1]});
}

void PanelSonidos::MuestraSonidos() {
  soni_ = Sonidos::TextosSonidos(preferencias_.Valores);
  for (int i = 0; i < Sonidos::kCajas; ++i) SoniCaja[i]->setText(QString::fromLatin1(soni_[i]));
  emit soniCambiadas(soni_);
}

void PanelSonidos::LeeSonidos() {
  for (int i = 0; i < Sonidos::kCajas; ++i) soni_[i] = Texto1252::desdeUnicode(SoniCaja[i]->text());
  Preferencias& p = preferencias_.Valores;
  const Sonidos::Lectura l = Sonidos::LeeSonidos(p, soni_);
  PonIntervalo(l.intervalo);
  // A box whose text was not taken shows the value that was kept, and says so unless it
  // was only emptied.
  const Sonidos::Cajas validas = Sonidos::TextosSonidos(p);
  QStringList avisos;
  for (int i = 0; i < Sonidos::kCajas; ++i) {
    if (!l.rechazada[i]) continue;
    if (!soni_[i].trimmed().isEmpty()) {
      using R = TextosPreferencias::Regla;
      const R regla = i == 0 ? R::Pulsos : (i == 2 ? R::Duracion : R::Entero);
      avisos << TextosPreferencias::ValorRechazado(soni_[i], Texto1252::desdeUnicode(Label4[i]->text()),
                                                   regla, validas[i], Idioma::EnVigor());
    }
    soni_[i] = validas[i];
    SoniCaja[i]->setText(QString::fromLatin1(soni_[i]));
  }
  emit soniCambiadas(soni_);
  if (!avisos.isEmpty())
    CuadroMensaje::muestra(window(), avisos.join('\n'), QStringLiteral("ZEL Test"),
                           CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Informacion);
}

void PanelSonidos::PonSoni(int i, const QByteArray& texto) {
  if (i < 0 || i >= Sonidos::kCajas) return;
  SoniCaja[i]->setText(QString::fromLatin1(texto));
  LeeSonidos();
}

void PanelSonidos::CmdMetronomo_Click() {
  metro_.arranca();
  PonIntervalo(Sonidos::IntervaloMetro(preferencias_.Valores.PulsosMetro));
  if (Metro->isActive()) {
    ParaMetronomo();
    return;
  }
  PreparaMetronomo();
  caraMetronomo_ = CmdMetronomo->palette();
  ponFondo(CmdMetronomo, kAmarilloClaro);
  Metro->start();
  debido_ = Sonido::instante();
}

void PanelSonidos::PonIntervalo(int ms) {
  if (ms == Metro->interval()) return;
  // A new interval starts the timer's count again, from now.
  Metro->setInterval(ms);
  debido_ = Sonido::instante();
}

void PanelSonidos::ParaMetronomo() {
  if (!Metro->isActive()) return;
  Metro->stop();
  CmdMetronomo->setPalette(caraMetronomo_);
}

void PanelSonidos::Metro_Timer() {
  const int tic = metro_.tic();
  // Each tick sounds when it was due, even when a busy machine fires the timer late; a
  // timer that fell behind by half a beat or more counts from now.
  const qint64 intervalo = qint64(Metro->interval()) * 1000000, ahora = Sonido::instante();
  debido_ += intervalo;
  if (ahora - debido_ > intervalo / 2) debido_ = ahora;
  Sonido::reproduceDesde(preferencias_.Valores.SonidosMetro[static_cast<size_t>(tic)], debido_);
}

void PanelSonidos::Pita(QPushButton* b, int hercios) {
  // The button stays yellow while the beep sounds: the beep returns when it has ended.
  const QPalette cara = b->palette();
  ponFondo(b, kAmarilloClaro);
  b->repaint();
  Sonido::pita(hercios, Sonidos::MsPitido(preferencias_.Valores.DuracionPitido));
  b->setPalette(cara);
}

void PanelSonidos::Campo_MouseDown(double y, double alto) {
  const Preferencias& p = preferencias_.Valores;
  if (!p.PitidoCampo) return;
  Sonido::pita(Sonidos::TonoCampo(y, alto), Sonidos::MsPitido(p.DuracionPitido));
}

void PanelSonidos::CmdBinaural_Click() {
  Binaurales->setVisible(!Binaurales->isVisible());
  if (Binaurales->isVisible()) {
    hide();
    emit ocultaDeslizador();
    Binaurales->raise();
  }
  if (!BinauralSonando_) return;
  BinauralSonando_ = false;
  Binaurales->clearSelection();
  // The fallback's loop stops too: nothing else could ever stop it.
  Sonidos::ParaBinaural(Sonido::enviaComando, Sonido::paraBucle);
  emit binauralCambiado(false);
}

void PanelSonidos::OcultaBinaurales() { Binaurales->hide(); }

void PanelSonidos::Binaurales_Click(int fila) {
  const Preferencias& p = preferencias_.Valores;
  if (fila < 0 || fila >= p.FicherosBinaural.size()) return;
  BinauralSonando_ = true;
  emit binauralCambiado(true);
  BinauralElegido = p.FicherosBinaural[fila];
  RutaCortaBinaural = Ficheros::rutaCorta(BinauralElegido);
  // A file played by the fallback before is not left looping under the new one.
  Sonido::paraBucle();
  Sonidos::SuenaBinaural(RutaCortaBinaural, Sonido::enviaComando, Sonido::reproduceEnBucle);
  Binaurales->hide();
}

void PanelSonidos::mousePressEvent(QMouseEvent* ev) {
  // A click on the frame itself, not on a box or a button, closes it.
  if (ev->button() == Qt::LeftButton) {
    hide();
    ParaMetronomo();
  }
  QGroupBox::mousePressEvent(ev);
}

bool PanelSonidos::eventFilter(QObject* objeto, QEvent* ev) {
  for (int i = 0; i < Sonidos::kCajas; ++i) {
    if (objeto == Label4[i] && ev->type() == QEvent::MouseButtonPress) {
      emit soniClic(i);
      return true;
    }
    if (objeto != SoniCaja[i]) continue;
    switch (ev->type()) {
      case QEvent::MouseButtonPress:
        emit soniClic(i);
        return false;  // the box still places its cursor
      case QEvent::FocusOut:
        LeeSonidos();
        return false;
      case QEvent::KeyPress: {
        const int k = static_cast<QKeyEvent*>(ev)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        for (int j = 0; j < Sonidos::kCajas; ++j) soni_[j] = Texto1252::desdeUnicode(SoniCaja[j]->text());
        Sonidos::Lectura l;
        // Enter is swallowed, number or not.
        if (Sonidos::IntroSoni(preferencias_.Valores, soni_, i, l)) {
          SoniCaja[i]->setText(QString::fromLatin1(soni_[i]));
          LeeSonidos();
          emit soniClic(i);
        }
        return true;
      }
      default:
        return false;
    }
  }
  return QGroupBox::eventFilter(objeto, ev);
}
