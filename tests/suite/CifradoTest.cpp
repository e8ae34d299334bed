#include <gtest/gtest.h>

#include <set>

#include "suite/Cifrado.h"

using namespace Cifrado;

namespace {

bool esSeguro(unsigned char c) { return c >= 32 && c != 127 && c != '"'; }

QByteArray caracteresDeNombres() {
  QByteArray r;
  for (int c = 0; c < 256; ++c)
    if (EsCifrable(static_cast<unsigned char>(c))) r.append(static_cast<char>(c));
  return r;
}

}  // namespace

// Every character a name, code or PIN can hold, at every place of the key cycle.
TEST(Cifrado, DescifraDeshaceCifraParaTodoCaracterYPosicion) {
  const QByteArray todos = caracteresDeNombres();
  // Printable ASCII without the quote, the upper half with accents, Ñ and ñ, and the
  // printable characters of 128 to 159.
  ASSERT_EQ(todos.size(), 94 + 27 + 96);
  ASSERT_TRUE(todos.contains('\xD1') && todos.contains('\xF1') && todos.contains(' ') &&
              todos.contains('\x8A'));
  for (int desplaza = 0; desplaza < 4; ++desplaza) {
    QByteArray texto = QByteArray(desplaza, 'a') + todos;
    const QByteArray cifrado = CifraTexto(texto);
    ASSERT_EQ(cifrado.size(), texto.size());
    EXPECT_EQ(DescifraTexto(cifrado), texto);
    for (char c : cifrado)
      EXPECT_TRUE(esSeguro(static_cast<unsigned char>(c))) << int(static_cast<unsigned char>(c));
  }
}

TEST(Cifrado, CifraDeVerdadYVacio) {
  EXPECT_EQ(CifraTexto(""), "");
  EXPECT_EQ(DescifraTexto(""), "");
  EXPECT_NE(CifraTexto("Ana Pérez"), "Ana Pérez");
  EXPECT_EQ(DescifraTexto(CifraTexto("Ana Pérez, 3º-B")), "Ana Pérez, 3º-B");
  // A quote cannot be stored: it is kept as an apostrophe.
  EXPECT_EQ(DescifraTexto(CifraTexto("O\"Brien")), "O'Brien");
}

// Characters a name may bring from an older register or a paste but the scrambler cannot
// carry: never stored as they are; an older file holding one still reads back.
TEST(Cifrado, CaracteresNoCifrablesSeSustituyen) {
  struct Caso {
    QByteArray nombre;
    QByteArray guardado;  // what descrambling the stored text gives
  };
  const Caso casos[] = {
      {"Ana\tP\xE9rez", "Ana P\xE9rez"},
      {"a\r\nb", "a  b"},
      {QByteArray("x\0y", 3), "x y"},
      {"\x1a\x1f", "  "},
      {"del\x7f", "del?"},
      {"\x81\x8d\x8f\x90\x9d", "?????"},
      {"O\"B", "O'B"},
  };
  for (const Caso& c : casos) {
    const QByteArray cifrado = CifraTexto(c.nombre);
    ASSERT_EQ(cifrado.size(), c.nombre.size());
    for (char b : cifrado)
      EXPECT_TRUE(esSeguro(static_cast<unsigned char>(b))) << c.nombre.toHex().constData();
    EXPECT_EQ(DescifraTexto(cifrado), c.guardado) << c.nombre.toHex().constData();
  }
  // An older writer left the byte in the scrambled text; the rest of the name still reads.
  QByteArray antiguo = CifraTexto("Ana Luz");
  antiguo[3] = '\t';
  EXPECT_EQ(DescifraTexto(antiguo), "Ana\tLuz");
}

TEST(Cifrado, BloqueDeClave) {
  const QByteArray caracteresClave = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz\xD1\xF1";
  std::set<int> inicios;
  // Every character of a PIN at every place of the PIN.
  for (char c : caracteresClave) {
    for (int lugar = 0; lugar < 4; ++lugar) {
      QByteArray clave = "0000";
      clave[lugar] = c;
      const QByteArray bloque = EscondeClave(clave);
      ASSERT_EQ(bloque.size(), 13);
      for (char b : bloque) EXPECT_TRUE(esSeguro(static_cast<unsigned char>(b)));
      EXPECT_EQ(ExtraeClave(bloque), clave);
      inicios.insert(static_cast<unsigned char>(bloque[0]));
    }
  }
  for (int i = 0; i < 2000 && inicios.size() < 8; ++i)
    inicios.insert(static_cast<unsigned char>(EscondeClave("1234")[0]));
  EXPECT_EQ(inicios.size(), 8u) << "all eight start positions are used";

  int iguales = 0;
  for (int i = 0; i < 20; ++i) iguales += EscondeClave("7a7B") == EscondeClave("7a7B");
  EXPECT_LT(iguales, 2);
}

TEST(Cifrado, BloqueDanadoNoDaClave) {
  for (const QByteArray& b : {QByteArray(), QByteArray("corto"), QByteArray(13, 'A'), QByteArray(13, 'z')})
    EXPECT_EQ(ExtraeClave(b), "") << b.constData();
}

// Bytes that stored registers, doctors files and journals already hold: a change of the
// key, of the character table or of the PIN block's layout makes every one of them
// unreadable, and shows here first.
TEST(Cifrado, VectoresConocidos) {
  const struct {
    QByteArray claro, guardado;
  } textos[] = {
      {"Ana P\xe9rez, 3\xba-B", QByteArray::fromHex("4679642955f4756d8037243bbf3845")},
      {"D1", "I<"},
      {"A12", "F<5"},
  };
  for (const auto& t : textos) {
    EXPECT_EQ(CifraTexto(t.claro), t.guardado) << t.claro.constData();
    EXPECT_EQ(DescifraTexto(t.guardado), t.claro) << t.claro.constData();
  }
  const struct {
    QByteArray bloque, clave;
  } bloques[] = {{"DS<l:J\\mFEJhn", "7a7B"}, {"EMz6=6<`FjlaZ", "1234"}};
  for (const auto& b : bloques) EXPECT_EQ(ExtraeClave(b.bloque), b.clave) << b.bloque.constData();
}
