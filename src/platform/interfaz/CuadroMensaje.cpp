#include "platform/interfaz/CuadroMensaje.h"

#include <QMessageBox>

namespace CuadroMensaje {

namespace {
Respondedor gRespondedor;
}

void fijaRespondedor(Respondedor r) { gRespondedor = std::move(r); }
void quitaRespondedor() { gRespondedor = nullptr; }

Respuesta muestra(QWidget* padre, const QString& texto, const QString& titulo, Botones botones, Icono icono) {
  // The logic separates the lines of a message with a carriage return, as Windows does.
  QString lineas = texto;
  lineas.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (gRespondedor) return gRespondedor(lineas);
  QMessageBox caja(padre);
  caja.setText(lineas);
  caja.setWindowTitle(titulo.isEmpty() ? QStringLiteral("ZEL") : titulo);
  switch (icono) {
    case Icono::Informacion:
      caja.setIcon(QMessageBox::Information);
      break;
    case Icono::Pregunta:
      caja.setIcon(QMessageBox::Question);
      break;
    case Icono::Error:
      caja.setIcon(QMessageBox::Critical);
      break;
    case Icono::Ninguno:
      break;
  }
  switch (botones) {
    case Botones::Aceptar:
      caja.setStandardButtons(QMessageBox::Ok);
      break;
    case Botones::AceptarCancelar:
      caja.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case Botones::SiNo:
      caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
  }
  const int pulsado = caja.exec();
  // Without a window manager the window under the box does not get its activation back by
  // itself, and the keys typed next would reach no control.
  if (padre && padre->window()->isVisible()) padre->window()->activateWindow();
  switch (botones) {
    case Botones::Aceptar:
      return Respuesta::Aceptar;
    case Botones::AceptarCancelar:
      return pulsado == QMessageBox::Ok ? Respuesta::Aceptar : Respuesta::Cancelar;
    case Botones::SiNo:
      return pulsado == QMessageBox::Yes ? Respuesta::Si : Respuesta::No;
  }
  return Respuesta::Aceptar;
}

}  // namespace CuadroMensaje
