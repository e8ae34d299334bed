#include <gtest/gtest.h>

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/LectorRegistros.h"
#include "platform/hoja/TablaCadenas.h"

namespace {

using namespace CodigosBiff;

struct Escrita {
  QByteArray flujo;
  QList<QByteArray> trozos;  // SST data, then each CONTINUE's
  QByteArray extsst;
};

Escrita escribe(const TablaCadenas& t, qsizetype delante = 0) {
  Escrita e;
  e.flujo = QByteArray(delante, '\0');
  t.escribe(e.flujo, 7);
  LectorRegistros l(e.flujo, delante);
  while (!l.fin()) {
    const RegistroBiff r = l.siguiente();
    EXPECT_LE(r.datos.size(), kMaxDatos);
    if (r.tipo == kSst || r.tipo == kContinue) e.trozos.append(r.datos);
    if (r.tipo == kExtSst) e.extsst = r.datos;
  }
  return e;
}

QString textoDe(int i) {
  QString t = QString::number(i) + QStringLiteral(": ");
  for (int k = 0; k < (i * 37) % 900; ++k) t.append(QChar(i % 4 ? 'a' + k % 26 : 0x20AC + k % 3));
  return t;
}

// EXTSST points at the first string of each bucket, counting from the header of the
// record that holds it.
TEST(TablaCadenas, LaIndiceExtSstApuntaAlPrincipioDeCadaGrupo) {
  for (int n : {0, 5, 300, 2000}) {
    TablaCadenas t;
    for (int i = 0; i < n; ++i) t.indiceDe(textoDe(i));
    const Escrita e = escribe(t, 1000);
    const int porCubo = BytesLE::u16(e.extsst, 0);
    EXPECT_EQ(porCubo, n < 1024 ? 8 : 1 + n / 128) << n;
    const int cubos = static_cast<int>((e.extsst.size() - 2) / 8);
    EXPECT_EQ(cubos, (n + porCubo - 1) / porCubo) << n;
    for (int b = 0; b < cubos; ++b) {
      const quint32 ib = BytesLE::u32(e.extsst, 2 + 8 * b);
      const quint16 desdeRegistro = BytesLE::u16(e.extsst, 6 + 8 * b);
      const quint16 tipo = BytesLE::u16(e.flujo, ib - desdeRegistro);
      EXPECT_TRUE(tipo == kSst || tipo == kContinue) << n << " cubo " << b;
      EXPECT_EQ(BytesLE::u16(e.flujo, ib), textoDe(b * porCubo).size()) << n << " cubo " << b;
    }
    TablaCadenas leida;
    leida.lee(e.trozos);
    ASSERT_EQ(leida.cuenta(), n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(leida.texto(i), textoDe(i)) << i;
    EXPECT_EQ(BytesLE::u32(e.trozos[0], 0), 7u);
  }
}

QByteArray cuentas(quint32 unicas) {
  QByteArray d;
  BytesLE::anade32(d, unicas);
  BytesLE::anade32(d, unicas);
  return d;
}

// Strings as other writers split them: the width changes at a CONTINUE, a header cut by a
// record boundary, rich-text runs and phonetic data that must be kept.
TEST(TablaCadenas, LeeLoQueEscribenOtros) {
  QByteArray primero = cuentas(3);
  primero.append(
      QByteArray("\x04\x00\x00"
                 "ab",
                 5));  // "abcd": two bytes here,
  QByteArray segundo(
      "\x01"
      "c\x00"
      "d\x00",
      5);                                 // then two-byte characters
  segundo.append(QByteArray("\x02", 1));  // header of "xy" cut after one byte
  QByteArray tercero(
      "\x00\x08\x01\x00"
      "xy",
      6);  // rich: one run
  tercero.append(QByteArray("\x00\x00\x05\x00", 4));
  tercero.append(
      QByteArray("\x01\x00\x04\x04\x00\x00\x00"
                 "z"
                 "\xAA\xBB\xCC\xDD",
                 12));  // phonetic
  TablaCadenas t;
  t.lee({primero, segundo, tercero});
  ASSERT_EQ(t.cuenta(), 3);
  EXPECT_EQ(t.texto(0), QStringLiteral("abcd"));
  EXPECT_EQ(t.texto(1), QStringLiteral("xy"));
  EXPECT_EQ(t.texto(2), QStringLiteral("z"));
  // Only plain strings are reused for new texts.
  EXPECT_EQ(t.indiceDe(QStringLiteral("abcd")), 0);
  EXPECT_EQ(t.indiceDe(QStringLiteral("xy")), 3);

  const Escrita e = escribe(t);
  QByteArray junto;
  for (const auto& trozo : e.trozos) junto.append(trozo);
  EXPECT_TRUE(junto.contains(QByteArray("\x00\x00\x05\x00", 4)));
  EXPECT_TRUE(junto.contains(QByteArray("\xAA\xBB\xCC\xDD", 4)));
  TablaCadenas otra;
  otra.lee(e.trozos);
  ASSERT_EQ(otra.cuenta(), 4);
  EXPECT_EQ(otra.texto(3), QStringLiteral("xy"));
  EXPECT_EQ(escribe(otra).trozos, e.trozos);
}

TEST(TablaCadenas, UnaCuentaMayorQueLasCadenasSeTolera) {
  QByteArray d = cuentas(5);
  d.append(
      QByteArray("\x01\x00\x00"
                 "q",
                 4));
  TablaCadenas t;
  t.lee({d});
  EXPECT_EQ(t.cuenta(), 1);
}

TEST(TablaCadenas, UnaCadenaCortadaEsUnError) {
  QByteArray d = cuentas(1);
  d.append(
      QByteArray("\x09\x00\x00"
                 "abc",
                 6));
  TablaCadenas t;
  EXPECT_THROW(t.lee({d}), ErrorHoja);
  QByteArray ancha = cuentas(1);
  ancha.append(
      QByteArray("\x02\x00\x01"
                 "a\x00"
                 "b",
                 6));  // half a two-byte character
  EXPECT_THROW(t.lee({ancha, QByteArray("\x00", 1)}), ErrorHoja);
}

}  // namespace
