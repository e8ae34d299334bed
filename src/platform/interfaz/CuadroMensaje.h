#pragma once

#include <QString>
#include <functional>

class QWidget;

// Modal message boxes behind one hook, so tests answer them without a person.
namespace CuadroMensaje {

enum class Botones { Aceptar, AceptarCancelar, SiNo };
enum class Respuesta { Aceptar, Cancelar, Si, No };
enum class Icono { Ninguno, Informacion, Pregunta, Error };

Respuesta muestra(QWidget* padre, const QString& texto, const QString& titulo = {},
                  Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno);

// While set, boxes are not shown: the function receives the text and gives the answer.
using Respondedor = std::function<Respuesta(const QString& texto)>;
void fijaRespondedor(Respondedor r);
void quitaRespondedor();

}  // namespace CuadroMensaje
