#include <gtest/gtest.h>

#include <cerrno>

#include "platform/TextosFallo.h"

namespace {

// Every test leaves the built-in Spanish texts, as a program has them before its language loads.
struct TextosFalloPrueba : ::testing::Test {
  ~TextosFalloPrueba() override { TextosFallo::PonFijos(0); }
};

}  // namespace

TEST(TextosFallo, CausaDelNumeroDeError) {
  const std::pair<int, CausaFallo> casos[] = {
      {ENOSPC, CausaFallo::SinEspacio},
      {EDQUOT, CausaFallo::SinEspacio},
      {EACCES, CausaFallo::SinPermiso},
      {EPERM, CausaFallo::SinPermiso},
      {EROFS, CausaFallo::SoloLectura},
      {ENOTDIR, CausaFallo::FaltaCarpeta},
      {ENOENT, CausaFallo::FaltaFichero},
      {EEXIST, CausaFallo::DestinoExiste},
      {EIO, CausaFallo::Otra},
      {EFBIG, CausaFallo::Otra},
      {0, CausaFallo::Otra},
  };
  for (const auto& [e, causa] : casos) EXPECT_EQ(TextosFallo::CausaDe(e), causa) << e;
}

TEST_F(TextosFalloPrueba, MensajeEnElIdiomaDelPrograma) {
  const QString r = QStringLiteral("/s/Resul/Pacientes");
  EXPECT_EQ(
      TextosFallo::Mensaje(AccionFichero::Escribir, r, CausaFallo::SinEspacio),
      QStringLiteral("No se puede escribir el fichero /s/Resul/Pacientes: no queda espacio en el disco"));
  TextosFallo::PonFijos(3);
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Leer, r, CausaFallo::SinPermiso),
            QStringLiteral("Cannot read the file /s/Resul/Pacientes: you have no permission to do it"));
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Borrar, r, CausaFallo::Ninguna),
            QStringLiteral("Cannot delete the file /s/Resul/Pacientes: system error"));
  TextosFallo::PonFijos(0);
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::CrearCarpeta, r, CausaFallo::SoloLectura),
            QStringLiteral("No se puede crear la carpeta /s/Resul/Pacientes: es de solo lectura"));
}

// The language file's texts take their places; a file that lacks some (an older one) or
// leaves one empty keeps the built-in text of its language there.
TEST_F(TextosFalloPrueba, TextosDelFicheroDeIdioma) {
  QList<QByteArray> t;
  for (int i = 0; i < TextosFallo::kNumTextos; ++i) t.append("F" + QByteArray::number(i));
  t[1] =
      "Ne peut \xE9"
      "crire";
  TextosFallo::Pon(t, 2);
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Escribir, "x", CausaFallo::SinEspacio),
            QStringLiteral("Ne peut écrire x: F5"));
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Renombrar, "x", CausaFallo::Otra),
            QStringLiteral("F3 x: F11"));
  t[5] = "";
  TextosFallo::Pon(t.mid(0, 6), 2);
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Escribir, "x", CausaFallo::SinEspacio),
            QStringLiteral("Ne peut écrire x: there is no space left on the disk"));
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Leer, "x", CausaFallo::FaltaCarpeta),
            QStringLiteral("F0 x: the folder does not exist"));
  TextosFallo::Pon({}, 0);
  EXPECT_EQ(TextosFallo::Mensaje(AccionFichero::Leer, "x", CausaFallo::FaltaFichero),
            QStringLiteral("No se puede leer el fichero x: el fichero no existe"));
}
