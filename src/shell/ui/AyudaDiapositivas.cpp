#include "shell/ui/AyudaDiapositivas.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

#include "platform/Texto1252.h"
#include "platform/interfaz/Twips.h"
#include "shell/ui/Diapositiva.h"

AyudaDiapositivas::AyudaDiapositivas(PaseDiapositivas& pase, QWidget* ventana)
    : QObject(ventana), pase_(pase), ventana_(ventana) {
  // Ayuda(0) exists from the start, as the model of the others.
  auto* d = new Diapositiva(0, ventana_);
  connect(d, &Diapositiva::pulsada, this, &AyudaDiapositivas::Pulsada);
  Ayuda.append(d);
}

QImage AyudaDiapositivas::Prepara(const QString& fichero, int j, const QSize& tamanoVacia) const {
  QImageReader lector(fichero);
  QImage imagen = lector.read();
  if (imagen.isNull()) {
    imagen = QImage(tamanoVacia, QImage::Format_RGB32);
    imagen.fill(Qt::white);
  }
  imagen = imagen.convertToFormat(QImage::Format_RGB32);
  // The page label is part of the picture: it stays while the slide is hidden and shown.
  const QByteArray rotulo = pase_.RotuloPagina(j);
  QPainter p(&imagen);
  const QFont f = Ayuda[0]->font();
  p.setFont(f);
  p.setPen(ventana_->palette().color(QPalette::WindowText));
  const double x = PaseDiapositivas::IzquierdaRotulo(Twips::desdePixeles(imagen.width()), rotulo);
  const int y = Twips::aPixeles(PaseDiapositivas::kArribaRotulo) + QFontMetrics(f).ascent();
  p.drawText(Twips::aPixeles(x), y, Texto1252::aUnicode(rotulo));
  return imagen;
}

void AyudaDiapositivas::CargaDiapositivas(const QList<QString>& ficheros) {
  // A blank page takes the size of the first slide that reads, else a page of 640 x 480.
  QSize vacia(640, 480);
  for (const QString& f : ficheros) {
    QImageReader r(f);
    if (r.canRead() && r.size().isValid()) {
      vacia = r.size();
      break;
    }
  }
  for (int j = 0; j < ficheros.size(); ++j) {
    // A language with more slides than the boxes made so far gets the missing ones.
    if (j >= Ayuda.size()) {
      auto* d = new Diapositiva(j, ventana_);
      connect(d, &Diapositiva::pulsada, this, &AyudaDiapositivas::Pulsada);
      Ayuda.append(d);
    }
    Diapositiva* d = Ayuda[j];
    d->ponImagen(Prepara(ficheros[j], j, vacia));
    d->move((ventana_->width() - d->width()) / 2, (ventana_->height() - d->height()) / 2);
    d->raise();
  }
  for (int j = static_cast<int>(ficheros.size()); j < Ayuda.size(); ++j) Ayuda[j]->hide();
}

void AyudaDiapositivas::Coloca(double anchoForm, double altoForm) {
  OcultaTodas();
  if (pase_.UltDiapositiva < 0) return;
  const Diapositiva* modelo = Ayuda[pase_.UltDiapositiva >= 1 ? 1 : 0];
  const double w = Twips::desdePixeles(modelo->width()), h = Twips::desdePixeles(modelo->height());
  for (int j = 0; j <= pase_.UltDiapositiva && j < Ayuda.size(); ++j)
    Ayuda[j]->move(Twips::aPixeles((anchoForm - w) / 2), Twips::aPixeles((altoForm - h) / 1.6));
}

void AyudaDiapositivas::OcultaTodas() {
  for (Diapositiva* d : Ayuda) d->hide();
  pase_.OcultaAyuda();
}

void AyudaDiapositivas::Muestra(int indice) {
  if (indice < 0 || indice >= Ayuda.size() || indice > pase_.UltDiapositiva) return;
  Ayuda[indice]->show();
  Ayuda[indice]->raise();
}

void AyudaDiapositivas::PulsaAyuda(int inicio) {
  const int s = pase_.PulsaAyuda(inicio);
  if (s < 0) {
    for (Diapositiva* d : Ayuda) d->hide();
    return;
  }
  Muestra(s);
}

void AyudaDiapositivas::Pulsada(int indice, Qt::MouseButton boton, Qt::KeyboardModifiers teclas) {
  Ayuda[indice]->hide();
  const int s = pase_.Pasa(boton == Qt::RightButton, teclas == Qt::ControlModifier);
  if (s >= 0) Muestra(s);
}
