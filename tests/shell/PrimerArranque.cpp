// Runs ZEL_Test's start-up logic on the suite folder given, for the tests that kill it
// part-way. Exit code: 0 started without a message, 2 started with the trapped settings
// message, 1 could not start.
#include <QString>
#include <cstdio>

#include "shell/Arranque.h"

int main(int argc, char** argv) {
  if (argc != 2) return 3;
  std::fputs("listo\n", stdout);
  std::fflush(stdout);
  ServiciosZEL e;
  const QString raiz = QString::fromLocal8Bit(argv[1]);
  Resultado r = Arranque::CargaInicial(e, raiz);
  Arranque::Inicio inicio;
  if (r) {
    inicio = Arranque::IniciaPrograma(e);
    r = inicio.fatal;
  }
  if (r) r = Arranque::CargaFinal(e);
  if (!r) {
    std::fputs(r.mensaje.toLocal8Bit().constData(), stderr);
    return 1;
  }
  std::fputs(inicio.aviso.toLocal8Bit().constData(), stderr);
  return inicio.aviso.isEmpty() ? 0 : 2;
}
