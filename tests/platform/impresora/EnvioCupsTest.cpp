#include <gtest/gtest.h>

#include "platform/Idioma.h"
#include "platform/impresora/EnvioCups.h"

// What lp answers (in the C locale it is run in) becomes a reason in the program's language
// with what to do; lp's own English words never reach a Spanish message.
TEST(EnvioCups, MotivoDeLpEnLosDosIdiomas) {
  struct Caso {
    const char* salida;
    int codigo;
    const char* es;  // the reason, before the advice
    const char* en;
  };
  const Caso casos[] = {
      {"lp: Error - The printer or class does not exist.", 1,
       "la impresora no existe en el sistema de impresión, o el servicio de impresión no está en marcha",
       "the printer does not exist in the printing system, or the printing service is not running"},
      {"lp: Error - Destination \"PDF\" is not accepting jobs.", 1,
       "la impresora no acepta documentos en este momento",
       "the printer does not accept documents at the moment"},
      {"lp: Error - Forbidden", 1, "no tiene permiso para imprimir en esa impresora",
       "you have no permission to print on that printer"},
      {"lp: Error - Unable to connect to server", 1, "el servicio de impresión no responde",
       "the printing service does not respond"},
      {"lp: Error - unable to access \"/tmp/x.pdf\" - No such file or directory", 1,
       "el sistema de impresión no pudo leer el documento preparado",
       "the printing system could not read the document prepared"},
      {"lp: something else entirely", 3, "el sistema de impresión rechazó el documento (código 3)",
       "the printing system refused the document (code 3)"},
      {"", 5, "el sistema de impresión rechazó el documento (código 5)",
       "the printing system refused the document (code 5)"},
  };
  for (const Caso& c : casos) {
    Idioma::Fija(0);
    const QString es = EnvioCups::MotivoLp(QString::fromUtf8(c.salida), c.codigo);
    EXPECT_TRUE(es.startsWith(QString::fromUtf8(c.es) + ".\n")) << es.toStdString();
    EXPECT_FALSE(es.contains(QStringLiteral("lp:"))) << es.toStdString();
    Idioma::Fija(1);
    const QString en = EnvioCups::MotivoLp(QString::fromUtf8(c.salida), c.codigo);
    EXPECT_TRUE(en.startsWith(QString::fromUtf8(c.en) + ".\n")) << en.toStdString();
    // Each says what to do, on its own line.
    EXPECT_GT(es.section('\n', 1).size(), 10) << es.toStdString();
    EXPECT_GT(en.section('\n', 1).size(), 10) << en.toStdString();
  }
}
