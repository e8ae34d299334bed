/*
 * Draws one page of a results report into an image and shows it in a framed board over the
 * management screen. Abre stores the report and its placement and shows page 1. MuestraPagina
 * sizes the board with DisenoGestion::Pizarra, scales the letters to the room there is, draws the
 * page into imagen_ and sets the scroll bar, and paintEvent copies the image shifted by the bar.
 * Presses on the board and the page button pass through EstadoPizarra::Avanza, which picks the
 * next page or closes the board, and botonesCambiados reports that state. A patient change whose
 * notice asks for it closes the board.
 */
#include "screens/patients/TableroInforme.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "patients/DisenoGestion.h"
#include "patients/DisenoPizarra.h"
#include "patients/ImprimePagina.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/interfaz/Twips.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

namespace {

// Arial at a fractional point size, as the scaled sizes below need.
QFont fuente(double puntos, bool negrita) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

}  // namespace

TableroInforme::TableroInforme(const SuiteInstalada&, PacienteYDoctor& actual,
                               const PreferenciasZEL& preferencias, const TextosZEL& textos,
                               MensajesZEL& mensajes, QWidget* padre)
    : QFrame(padre), preferencias_(preferencias), textos_(textos), mensajes_(mensajes) {
  setObjectName("Pizarra");
  setFrameShape(QFrame::Box);
  CmdPagina = new QPushButton(QStringLiteral("../."), this);
  CmdPagina->setObjectName("CmdPagina");
  CmdPagina->setFocusPolicy(Qt::NoFocus);
  // The page button has no focus and steps the board through Avanza.
  connect(CmdPagina, &QPushButton::clicked, this, [this] { Avanza(EstadoPizarra::Evento::Pagina); });
  Desplaza = new QScrollBar(Qt::Vertical, this);
  Desplaza->setObjectName("DesplazaPizarra");
  Desplaza->hide();
  // Each scroll step repaints the board with the image shifted.
  connect(Desplaza, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  connect(&actual, &PacienteYDoctor::pacienteCambiado, this, [this](const AvisoPaciente& aviso) {
    if (aviso.ReponeInforme()) Cierra();
  });
  hide();
}

// Stores the report, patient, view, session date and placement that later pages and printing
// reuse, then shows page 1.
void TableroInforme::Abre(const InformeResultados& informe, const QByteArray& id, bool porSesiones,
                          const QByteArray& fechaSesion, double top, const DisenoMenu::Rect& botones) {
  informe_ = informe;
  id_ = id;
  botones_ = botones;
  porSesiones_ = porSesiones;
  fechaSesion_ = fechaSesion;
  top_ = top;
  MuestraPagina(1);
}

void TableroInforme::Cierra() { hide(); }

// Places and raises the board, labels the page button, then draws page n into imagen_ from
// scratch.
void TableroInforme::MuestraPagina(int n) {
  using namespace DisenoPizarra;
  const DisenoMenu::Rect r =
      DisenoGestion::Pizarra(ancho(parentWidget()), alto(parentWidget()), top_, botones_);
  ponRect(this, r);
  show();
  raise();
  informe_.PaginaActual = n;
  CmdPagina->setText(QString::fromLatin1(informe_.RotuloPagina()));
  // Too low for lines of the smallest letters one unit apart: the drawing keeps that unit and
  // the board scrolls, its bar at the right edge, clear of the page button.
  const double alto = AltoDibujo(
      r.Height,
      Twips::desdePixeles(static_cast<int>(std::ceil(QFontMetricsF(fuente(kPuntosMinimos, true)).height()))));
  // The bar appears only when the drawing is taller than the board, and only then takes width.
  const bool desplaza = Twips::aPixeles(alto) > height();
  const int barra = desplaza ? Desplaza->sizeHint().width() : 0;
  Desplaza->setGeometry(width() - frameWidth() - barra, frameWidth(), barra, height() - 2 * frameWidth());
  // The range is the height that does not fit: a drawing 900 pixels tall on a 700-pixel board
  // scrolls from 0 to 200.
  Desplaza->setRange(0, desplaza ? Twips::aPixeles(alto) - height() : 0);
  Desplaza->setPageStep(height());
  Desplaza->setValue(0);
  Desplaza->setVisible(desplaza);
  // The page button is placed within the width left of the bar.
  const Punto b = DisenoPizarra::CmdPagina(r.Width - Twips::desdePixeles(barra));
  ponRect(CmdPagina, b.X, b.Y, 600, 375);
  CmdPagina->show();
  CmdPagina->raise();

  informe_.CabeceraInforme = InformeResultados::Cabecera(id_, porSesiones_, fechaSesion_);
  // The image leaves out the bar's width and is as tall as the whole drawing.
  imagen_ = QImage(width() - barra, Twips::aPixeles(alto), QImage::Format_RGB32);
  imagen_.fill(Qt::white);
  QPainter p(&imagen_);
  p.setPen(Qt::black);
  const double u = Unidad(alto);
  const auto texto = [&p](const Punto& en, const QByteArray& t) {
    p.drawText(QPointF(Twips::aPixeles(en.X), Twips::aPixeles(en.Y) + p.fontMetrics().ascent()),
               Texto1252::aUnicode(t));
  };
  // On a board too low for its letters one unit apart (a window of 720 pixels) the title
  // and header are drawn smaller, the title's letters within its unit, and so are the
  // lines, one line within a unit, so that nothing runs into anything else.
  const double unidad = Twips::aPixeles(u);
  // Scale of at most 1 that fits the title's ascent into one unit: a 12-pixel unit and a 16-pixel
  // ascent give 0.75, so the title is drawn at 9 points and the header at 7.5.
  const double cabeza = std::min(1.0, unidad / QFontMetricsF(fuente(12, true)).ascent());
  p.setFont(fuente(12 * cabeza, true));
  texto(Titulo(u), "ZELVision");
  p.setFont(fuente(10 * cabeza, true));
  texto(Cabecera(u), informe_.CabeceraInforme);
  // Line letters are scaled so a line's height fits one unit, never above 9 points nor below
  // kPuntosMinimos.
  const double puntos =
      std::clamp(9.0 * unidad / QFontMetricsF(fuente(9, true)).height(), kPuntosMinimos, 9.0);
  const QList<InformeResultados::LineaPagina> lineas = informe_.LineasConSangria(n);
  for (int k = 0; k < lineas.size(); ++k) {
    p.setFont(fuente(puntos, lineas[k].negrita));
    texto(Linea(k, u), lineas[k].texto);
  }
  p.end();
  update();
}

// Prints the current page with the report title from the preferences; a failure shows its message,
// a success shows message 20 with the page number appended.
void TableroInforme::ImprimePagina() {
  const Resultado r =
      ::ImprimePagina(informe_, preferencias_.Valores.TituloInforme, id_, porSesiones_, fechaSesion_);
  if (!r) {
    CuadroMensaje::muestra(
        this,
        Idioma::Elige("No se pudo imprimir la página.", "The page could not be printed.") + '\n' + r.mensaje,
        QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Error);
    return;
  }
  mensajes_.MuestraMensaje(textos_.Men.value(20) + QByteArray::number(informe_.PaginaActual),
                           textos_.Men.value(21));
}

// The board's visibility serves as its open state; a close keeps the page Avanza returns, so a
// later event can use it.
void TableroInforme::Avanza(EstadoPizarra::Evento e) {
  const EstadoPizarra::Estado s =
      EstadoPizarra::Avanza(e, isVisible(), informe_.PaginaActual, informe_.NumPaginas);
  if (s.Abierta)
    MuestraPagina(s.Pagina);
  else {
    informe_.PaginaActual = s.Pagina;
    hide();
  }
  emit botonesCambiados(s);
}

// The image is drawn shifted up by the scroll value, and the frame is painted over it afterwards.
void TableroInforme::paintEvent(QPaintEvent* ev) {
  QPainter p(this);
  p.drawImage(0, -Desplaza->value(), imagen_);
  p.end();
  QFrame::paintEvent(ev);
}

// Any press on the board is an event for EstadoPizarra, the right button told apart from the
// others.
void TableroInforme::mousePressEvent(QMouseEvent* ev) {
  Avanza(ev->button() == Qt::RightButton ? EstadoPizarra::Evento::BotonDerecho
                                         : EstadoPizarra::Evento::OtroBoton);
}

// Without the bar the wheel goes to QFrame; with it a standard notch of 120 moves the bar 60
// pixels, kept within its range by QScrollBar.
void TableroInforme::wheelEvent(QWheelEvent* ev) {
  if (!Desplaza->isVisible()) return QFrame::wheelEvent(ev);
  Desplaza->setValue(Desplaza->value() - ev->angleDelta().y() / 2);
  ev->accept();
}
