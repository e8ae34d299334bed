// Saves one file over and over with two contents in turn until it is killed; the tests kill
// it at random moments and look at what a save cut short leaves.
#include <QByteArray>
#include <QString>
#include <cstdio>

#include "platform/Ficheros.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const QString ruta = QString::fromLocal8Bit(argv[1]);
  const qsizetype largo = QByteArray(argv[2]).toLongLong();
  const QByteArray contenidos[2] = {QByteArray(largo, 'a'), QByteArray(largo, 'b')};
  std::fputs("listo\n", stdout);
  std::fflush(stdout);
  for (unsigned i = 0;; ++i)
    if (!Ficheros::graba(ruta, contenidos[i % 2])) return 1;
}
