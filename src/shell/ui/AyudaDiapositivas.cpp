#include "shell/ui/AyudaDiapositivas.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "platform/Texto1252.h"
#include "platform/interfaz/Twips.h"
#include "shell/ui/Diapositiva.h"
#include "window/DisenoMenu.h"

AyudaDiapositivas::AyudaDiapositivas(PaseDiapositivas& pase, QWidget* ventana)
    : QObject(ventana), pase_(pase), ventana_(ventana) {
  // Ayuda(0) exists from the start, as the model of the others.
  auto* d = new Diapositiva(0, ventana_);
  connect(d, &Diapositiva::pulsada, this, &AyudaDiapositivas::Pulsada);
  Ayuda.append(d);
}

QImage AyudaDiapositivas::Prepara(const QString& fichero, int j, const QSize& tamanoVacia,
                                  const QSize& tamano) const {
  QImageReader lector(fichero);
  QImage imagen = lector.read();
  if (imagen.isNull()) {
    imagen = QImage(tamanoVacia, QImage::Format_RGB32);
    imagen.fill(Qt::white);
  }
  imagen = imagen.convertToFormat(QImage::Format_RGB32);
  // Scaled before the label is drawn, so that the label keeps its size.
  if (tamano.isValid() && tamano != imagen.size())
    imagen = imagen.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
  // Only the sizes are read here; a slide is decoded when it is first shown. A blank page
  // takes the size of the first slide that reads, else a page of 640 x 480.
  QList<QSize> tamanos;
  vacia_ = QSize(640, 480);
  bool hallada = false;
  for (const QString& f : ficheros) {
    QImageReader r(f);
    const QSize t = r.canRead() ? r.size() : QSize();
    tamanos.append(t);
    if (!hallada && t.isValid()) {
      vacia_ = t;
      hallada = true;
    }
  }
  ficheros_ = ficheros;
  tamanos_ = tamanos;
  for (int j = 0; j < ficheros.size(); ++j) {
    // A language with more slides than the boxes made so far gets the missing ones.
    if (j >= Ayuda.size()) {
      auto* d = new Diapositiva(j, ventana_);
      connect(d, &Diapositiva::pulsada, this, &AyudaDiapositivas::Pulsada);
      Ayuda.append(d);
    }
    Diapositiva* d = Ayuda[j];
    d->ponImagen(QImage());
    d->resize(TamanoEnVentana(j));
    d->move((ventana_->width() - d->width()) / 2, (ventana_->height() - d->height()) / 2);
    d->raise();
  }
  for (int j = static_cast<int>(ficheros.size()); j < Ayuda.size(); ++j) Ayuda[j]->hide();
}

void AyudaDiapositivas::Decodifica(int j) {
  if (j < 0 || j >= ficheros_.size() || j >= Ayuda.size() || !Ayuda[j]->imagen().isNull()) return;
  const QPoint lugar = Ayuda[j]->pos();
  Ayuda[j]->ponImagen(Prepara(ficheros_[j], j, vacia_, Ayuda[j]->size()));
  Ayuda[j]->move(lugar);
}

void AyudaDiapositivas::GuardaVecinas(int indice) {
  // Only the shown slide and its two neighbours stay decoded; the one ahead is decoded
  // after the shown one is on the screen, so that the next click shows it at once.
  const int n = static_cast<int>(ficheros_.size());
  if (n == 0) return;
  auto vecina = [&](int j) { return j == indice || j == (indice + 1) % n || j == (indice + n - 1) % n; };
  for (int j = 0; j < n && j < Ayuda.size(); ++j)
    if (!vecina(j) && !Ayuda[j]->imagen().isNull()) Ayuda[j]->ponImagen(QImage(), false);
  QTimer::singleShot(0, this, [this, indice, n] {
    if (pase_.AyudaVisible && pase_.DiapositivaActual == indice) Decodifica((indice + 1) % n);
  });
}

const Diapositiva* AyudaDiapositivas::Modelo() const {
  if (pase_.UltDiapositiva < 0) return nullptr;
  return Ayuda[pase_.UltDiapositiva >= 1 && Ayuda.size() > 1 ? 1 : 0];
}

QSize AyudaDiapositivas::TamanoModelo() const {
  const Diapositiva* modelo = Modelo();
  return modelo ? modelo->size() : QSize();
}

QSize AyudaDiapositivas::TamanoEnVentana(int j) const {
  const QSize imagen = j < tamanos_.size() && tamanos_[j].isValid() ? tamanos_[j] : vacia_;
  const DisenoMenu::Rect r = DisenoMenu::TamanoAyuda(
      Twips::desdePixeles(imagen.width()), Twips::desdePixeles(imagen.height()),
      Twips::desdePixeles(ventana_->width()), Twips::desdePixeles(ventana_->height()));
  // A picture that fits keeps its own pixels.
  if (r.Width >= Twips::desdePixeles(imagen.width())) return imagen;
  return Twips::rectangulo(0, 0, r.Width, r.Height).size();
}

void AyudaDiapositivas::Coloca(double anchoForm, double altoForm) {
  OcultaTodas();
  // The window may have another size than at the loading: each box fits it again, and a
  // picture decoded at another size is decoded anew when shown.
  for (int j = 0; j < ficheros_.size() && j < Ayuda.size(); ++j) {
    const QSize t = TamanoEnVentana(j);
    if (Ayuda[j]->size() == t) continue;
    Ayuda[j]->ponImagen(QImage(), false);
    Ayuda[j]->resize(t);
  }
  const Diapositiva* modelo = Modelo();
  if (!modelo) return;
  const double w = Twips::desdePixeles(modelo->width()), h = Twips::desdePixeles(modelo->height());
  for (int j = 0; j <= pase_.UltDiapositiva && j < Ayuda.size(); ++j)
    Ayuda[j]->move(Twips::aPixeles((anchoForm - w) / 2), Twips::aPixeles((altoForm - h) / 1.6));
}

void AyudaDiapositivas::OcultaTodas() {
  for (Diapositiva* d : Ayuda) d->hide();
  pase_.OcultaAyuda();
}

void AyudaDiapositivas::OcultaActual() {
  const int i = pase_.DiapositivaActual;
  if (i >= 0 && i < Ayuda.size()) Ayuda[i]->hide();
  pase_.OcultaAyuda();
}

void AyudaDiapositivas::Muestra(int indice) {
  if (indice < 0 || indice >= Ayuda.size() || indice > pase_.UltDiapositiva) return;
  Decodifica(indice);
  // A hole in the slide where a help button lies: the button shows through it and takes the
  // clicks there, as if it lay on top.
  Diapositiva* d = Ayuda[indice];
  QRegion forma(d->rect());
  for (const QRect& r : libres_) forma -= r.translated(-d->pos());
  if (forma == QRegion(d->rect()))
    d->clearMask();
  else
    d->setMask(forma);
  Ayuda[indice]->show();
  Ayuda[indice]->raise();
  GuardaVecinas(indice);
}

void AyudaDiapositivas::PulsaAyuda(int inicio, const QList<QRect>& libres) {
  libres_ = libres;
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
