// Test helper: reports, as the suite's programs would see it, whether this machine has a
// default printer. Run by SinImpresoraTest with a CUPS server that does not exist.
//   exit 0: no printer, both checks failed with their message (printed on stdout)
//   exit 1: a printer was found (nothing is printed)
//   exit 2: a check failed with the wrong error
#include <QGuiApplication>
#include <QTextStream>

#include "platform/impresora/Impresora.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream salida(stdout);
  const Resultado comprueba = Impresora::compruebaImpresora();
  if (comprueba) return 1;
  Impresora imp;
  const Resultado comienza = imp.comienza();
  salida << comprueba.mensaje << '\n' << comienza.mensaje << '\n';
  const bool bien = comprueba.codigo == CodigoError::SinImpresora &&
                    comienza.codigo == CodigoError::SinImpresora && !comprueba.mensaje.isEmpty() &&
                    comienza.mensaje == comprueba.mensaje;
  return bien ? 0 : 2;
}
