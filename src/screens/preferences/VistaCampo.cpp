/*
 * Draws the examination-screen preview into an image and shows it. DibujaCampo passes the window
 * size, the left panel's position and a Tahoma text measurer at the preferred text size to
 * DisenoCampo, then moves the box and paints the result into imagen_, which paintEvent copies.
 * Clicks report their height within the box.
 */
#include "screens/preferences/VistaCampo.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/interfaz/Lienzo.h"
#include "platform/interfaz/Twips.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

VistaCampo::VistaCampo(PreferenciasZEL& preferencias, QWidget* pantalla)
    : QWidget(pantalla), preferencias_(preferencias) {
  setObjectName("Campo");
}

void VistaCampo::Abre(const DisenoPreferencias::Disposicion& d) {
  ponRect(this, d.Campo);
  show();
}

bool VistaCampo::DibujaCampo(const DisenoPreferencias::Disposicion& d, double anchoForm, double altoForm,
                             bool aditivo) {
  DisenoCampo::Entradas en;
  en.anchoForm = anchoForm;
  en.altoForm = altoForm;
  en.izquierdaFrmID = d.FrmID.Left;
  en.arribaFrmID = d.FrmID.Top;
  en.anchoListaID = d.AnchoListaID;
  en.aditivo = aditivo;
  const double ppt = Twips::pixelesPorTwip();
  Dibujo fuente;
  fuente.fuente = "Tahoma";
  fuente.puntos = preferencias_.Valores.TamTexto;
  const auto mide = [&](const QByteArray& t) { return Lienzo::MideTexto(fuente, t, ppt); };
  DisenoCampo::Campo c;
  // On failure, campo_, imagen_ and TamBoton keep their earlier values and the box stays where it
  // was.
  if (!DisenoCampo::DibujaCampo(preferencias_.Valores, en, mide, c)) return false;
  campo_ = c;
  // Every scale computation sets the menu buttons' picture.
  preferencias_.TamBoton = c.escala.TamBoton;
  const DisenoCampo::Lugar& l = c.lugar;
  ponRect(this, l.izquierda, l.arriba, l.ancho, l.alto);
  // This must come after ponRect, since the image takes the box's new size.
  imagen_ = Lienzo::Pinta(c.dibujo, size(), ppt);
  update();
  return true;
}

void VistaCampo::paintEvent(QPaintEvent*) {
  // Before the first successful drawing, the box paints nothing.
  if (imagen_.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, imagen_);
}

void VistaCampo::mousePressEvent(QMouseEvent* ev) {
  emit campoPulsado(ev->position().y(), height());
  QWidget::mousePressEvent(ev);
}
