/*
 * Shows the slider frame of the preferences screen: a bold title, a track with a draggable thumb,
 * two step buttons and the current limits. Each Abre method first lets logica_ choose a target, a
 * sound, group, size or colour box, and then PreparaDeslizador places the frame, takes the thumb's
 * place, title and limits from the logic, and shows it. Thumb drags and step-button clicks go to
 * the logic together with the preferences and Soni, and any Cambio it returns goes to Aplica,
 * which moves the thumb and reports what was written through soniEscrita and prefeEscrita.
 */
#include "screens/preferences/PanelDeslizador.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/Numeros.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/Twips.h"
#include "preferences/DisenoDeslizador.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;
namespace DD = DisenoDeslizador;

namespace {

QLabel* etiqueta(QWidget* padre, const QString& nombre, const DisenoMenu::Rect& r, Qt::Alignment a) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  // The given horizontal alignment is always combined with vertical centring.
  l->setAlignment(a | Qt::AlignVCenter);
  ponRect(l, r);
  return l;
}

CuadroImagen* imagen(QWidget* padre, const char* nombre, const DisenoMenu::Rect& r) {
  auto* c = new CuadroImagen(QString::fromLatin1(nombre), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  ponRect(c, r);
  return c;
}

}  // namespace

PanelDeslizador::PanelDeslizador(PreferenciasZEL& preferencias, const TextosZEL& textos,
                                 const NombresColor& nombres, QWidget* pantalla)
    : QFrame(pantalla), preferencias_(preferencias), textos_(textos), nombres_(nombres) {
  setObjectName(Controles::FrmDesliza);
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  Label14 = etiqueta(this, Controles::Label14, DD::kLabel14, Qt::AlignHCenter);
  QFont f = Label14->font();
  f.setBold(true);
  Label14->setFont(f);
  LinTrab = imagen(this, "LinTrab", DD::kLinTrab);
  // The thumb starts at the track's left edge; PreparaDeslizador moves it to the value's place.
  Deslizador = imagen(this, "Deslizador",
                      {DD::kLinTrab.Left, DD::kTopDeslizador, DD::kAnchoDeslizador, DD::kAltoDeslizador});
  Deslizador->setCursor(Qt::SizeHorCursor);
  // The filter turns the thumb's mouse press, move and release into a drag.
  Deslizador->installEventFilter(this);
  DatMas = imagen(this, "DatMas", DD::kDatMas);
  DatMenos = imagen(this, "DatMenos", DD::kDatMenos);
  for (CuadroImagen* b : {DatMas, DatMenos}) b->setCursor(Qt::PointingHandCursor);
  // Index 0 of TexMin and TexMax holds the fixed words min and max; index 1 holds the numeric
  // limits, written each time the slider opens.
  for (int i = 0; i < 2; ++i) {
    TexMin[i] = etiqueta(this, Controles::Elemento(Controles::TexMin, i), DD::kTexMin[i], Qt::AlignLeft);
    TexMax[i] = etiqueta(this, Controles::Elemento(Controles::TexMax, i), DD::kTexMax[i], Qt::AlignRight);
  }
  TexMin[0]->setText(QStringLiteral("min"));
  TexMax[0]->setText(QStringLiteral("max"));

  connect(DatMas, &CuadroImagen::pulsado, this,
          [this] { Aplica(logica_.DatMas(preferencias_.Valores, Soni)); });
  connect(DatMenos, &CuadroImagen::pulsado, this,
          [this] { Aplica(logica_.DatMenos(preferencias_.Valores, Soni)); });
  // Hidden until one of the Abre methods opens it for a target.
  hide();
}

void PanelDeslizador::Abre(const DisenoPreferencias::Disposicion& d) {
  // Hides the frame, ends any drag left in the logic, and puts the frame back at the layout's
  // place.
  hide();
  logica_.MouseUp();
  ponRect(this, d.FrmDesliza);
}

void PanelDeslizador::AbreSonido(int i, const Rect& lugar) {
  logica_.AbreSonido(i);
  PreparaDeslizador(lugar);
}

void PanelDeslizador::AbreGrupo(int g, const Rect& lugar) {
  logica_.AbreGrupo(g);
  PreparaDeslizador(lugar);
}

void PanelDeslizador::AbreTamano(int i, const Rect& lugar) {
  logica_.AbreTamano(i);
  PreparaDeslizador(lugar);
}

void PanelDeslizador::AbrePrefe(int i, const Rect& lugar) {
  logica_.AbrePrefe(i);
  PreparaDeslizador(lugar);
}

// The track's left and width and the thumb's width, with which the logic turns a value into the
// thumb's left and back.
DeslizadorValores::Pista PanelDeslizador::pista() const {
  return {izquierda(LinTrab), ancho(LinTrab), ancho(Deslizador)};
}

void PanelDeslizador::PreparaDeslizador(const Rect& lugar) {
  // The frame goes to the caller's place, which replaces the layout rectangle Abre set.
  ponRect(this, lugar);
  const double left = logica_.PreparaDeslizador(preferencias_.Valores, Soni, pista());
  std::array<QByteArray, 5> label4;
  // The title is built from the five Label4 and two Label1 captions as the texts read now, along
  // with the component names in nombres_.
  for (int i = 0; i < 5; ++i) label4[i] = textos_.rotulo(Controles::Elemento(Controles::Label4, i));
  const std::array<QByteArray, 2> label1 = {textos_.rotulo(Controles::Elemento(Controles::Label1, 0)),
                                            textos_.rotulo(Controles::Elemento(Controles::Label1, 1))};
  Label14->setText(Texto1252::aUnicode(logica_.Titulo(nombres_, label4, label1)));
  TexMin[1]->setText(QString::fromLatin1(Numeros::aTextoMaquina(logica_.LimiteMin)));
  TexMax[1]->setText(QString::fromLatin1(Numeros::aTextoMaquina(logica_.LimiteMax)));
  ponLugar(Deslizador, left, DD::kTopDeslizador);
  show();
  raise();
}

void PanelDeslizador::Aplica(const DeslizadorValores::Cambio& c) {
  ponLugar(Deslizador, c.LeftDeslizador, DD::kTopDeslizador);
  // A sound change sends its index and its new value from Soni; a change of colour boxes sends the
  // list of boxes written.
  if (c.Sonido) emit soniEscrita(logica_.IndiceSonido, Soni[logica_.IndiceSonido]);
  if (!c.CajasPrefe.isEmpty()) emit prefeEscrita(c.CajasPrefe);
}

bool PanelDeslizador::eventFilter(QObject* objeto, QEvent* ev) {
  // Only the thumb is handled here; other watched objects go to the base filter.
  if (objeto != Deslizador) return QFrame::eventFilter(objeto, ev);
  // Cast only once the type says it is a mouse event.
  const auto m = [ev] { return static_cast<const QMouseEvent*>(ev); };
  switch (ev->type()) {
    case QEvent::MouseButtonPress:
      if (m()->button() == Qt::LeftButton)
        logica_.MouseDown(Twips::desdePixeles(qRound(m()->position().x())));
      // Press, move and release on the thumb are always swallowed, whatever the button.
      return true;
    case QEvent::MouseMove:
      // A move works from the thumb's current left and the pointer's x; when the logic returns no
      // Cambio there is nothing to apply.
      if (const auto c =
              logica_.MouseMove(izquierda(Deslizador), Twips::desdePixeles(qRound(m()->position().x())),
                                preferencias_.Valores, Soni))
        Aplica(*c);
      return true;
    case QEvent::MouseButtonRelease:
      if (m()->button() == Qt::LeftButton) logica_.MouseUp();
      return true;
    default:
      return QFrame::eventFilter(objeto, ev);
  }
}
