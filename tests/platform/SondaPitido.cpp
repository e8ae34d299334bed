// Sounds one beep through the sound layer, as ZEL_Test does, and prints how long it blocked:
//   sonda_pitido <Hz> <ms>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "platform/sonido/Sonido.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  QElapsedTimer reloj;
  reloj.start();
  Sonido::pita(atoi(argv[1]), atoi(argv[2]));
  std::printf("%lld\n", static_cast<long long>(reloj.elapsed()));
  return 0;
}
