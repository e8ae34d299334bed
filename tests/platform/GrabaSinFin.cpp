// Saves one file over and over with two contents in turn until it is killed; the tests kill
// it at random moments and look at what a save cut short leaves, or read the file meanwhile.
//   RUTA LARGO        the contents are LARGO times "a" and LARGO times "b"
//   RUTA DE_A DE_B    the contents are those of the files DE_A and DE_B
#include <QByteArray>
#include <QString>
#include <cstdio>

#include "platform/Ficheros.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  const QString ruta = QString::fromLocal8Bit(argv[1]);
  QByteArray contenidos[2];
  if (argc == 3) {
    const qsizetype largo = QByteArray(argv[2]).toLongLong();
    contenidos[0] = QByteArray(largo, 'a');
    contenidos[1] = QByteArray(largo, 'b');
  } else {
    for (int i = 0; i < 2; ++i)
      if (!Ficheros::lee(QString::fromLocal8Bit(argv[2 + i]), contenidos[i])) return 2;
  }
  std::fputs("listo\n", stdout);
  std::fflush(stdout);
  for (unsigned i = 0;; ++i)
    if (!Ficheros::graba(ruta, contenidos[i % 2])) return 1;
}
