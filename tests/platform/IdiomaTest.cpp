// The language in force: one number, set by whoever learns it, whose changes are signalled
// once each, and the built-in texts that follow it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Idioma.h"

TEST(Idioma, CadaCambioSeAvisaUnaVez) {
  std::vector<int> avisos;
  const QMetaObject::Connection c = QObject::connect(&Idioma::Aviso(), &Idioma::Avisador::cambiado,
                                                     [&avisos](int n) { avisos.push_back(n); });
  struct Paso {
    int fija;
    std::vector<int> avisos;  // the signals this step adds
    const char* texto;        // Elige("Sí", "Yes") afterwards
  };
  const Paso pasos[] = {
      {0, {}, "Sí"},      // the language every test starts in: no change
      {1, {1}, "Yes"},    // English
      {1, {}, "Yes"},     // the same again: nothing to tell
      {4, {4}, "Yes"},    // any language other than 0 has the English built-in texts
      {0, {0}, "Sí"},     // back to Spanish
      {-1, {-1}, "Yes"},  // a number no file has is still the one in force
  };
  for (const Paso& p : pasos) {
    avisos.clear();
    Idioma::Fija(p.fija);
    EXPECT_EQ(avisos, p.avisos) << p.fija;
    EXPECT_EQ(Idioma::EnVigor(), p.fija);
    EXPECT_EQ(Idioma::Elige("Sí", "Yes"), QString::fromUtf8(p.texto)) << p.fija;
  }
  // The language given outright, whatever is in force.
  EXPECT_EQ(Idioma::Elige(0, "Sí", "Yes"), QString::fromUtf8("Sí"));
  EXPECT_EQ(Idioma::Elige(2, "Sí", "Yes"), "Yes");
  QObject::disconnect(c);
}
