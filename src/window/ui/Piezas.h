#pragma once

class CuadroImagen;
class QFrame;
class QLabel;
class QString;
class QWidget;

// The pieces that the screens behind the PIN pad are built of: panels painted by the
// theme, the image buttons of their toolbars and the caption of their title bar.
namespace Piezas {

QFrame* panel(QWidget* padre, const char* nombre);
// A toolbar button, 735 twips square, at the given left and at top 120.
CuadroImagen* botonImagen(QWidget* barra, const char* nombre, const char* imagen, double left);
// The caption of the title bar Gestion: Arial 15.75 pt bold, white.
QLabel* titulo(QWidget* barra, const char* nombre, const QString& texto);

}  // namespace Piezas
