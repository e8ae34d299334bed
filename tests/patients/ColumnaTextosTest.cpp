#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "patients/ColumnaTextos.h"

namespace {

QList<QByteArray> todos(const ColumnaTextos& t) { return t.mid(0, t.size()); }

// A text of `largo` bytes that tells which step wrote it.
QByteArray texto(int paso, int largo) {
  QByteArray r = QByteArray::number(paso) + ':';
  while (r.size() < largo) r += static_cast<char>('a' + (paso + r.size()) % 26);
  return r.left(largo);
}

}  // namespace

TEST(ColumnaTextos, EntradasNuevasVacias) {
  ColumnaTextos t;
  t.resize(3);
  EXPECT_EQ(todos(t), (QList<QByteArray>{"", "", ""}));
  t.pon(1, "uno");
  t.resize(5);
  EXPECT_EQ(todos(t), (QList<QByteArray>{"", "uno", "", "", ""}));
  EXPECT_TRUE(t.vista(4).isEmpty());
  t.vacia();
  EXPECT_EQ(t.size(), 5);
  EXPECT_EQ(todos(t), QList<QByteArray>(5));
}

TEST(ColumnaTextos, PonMueveYCorta) {
  const QByteArray conNulo = QByteArrayLiteral(
      "\xD1"
      "-\0b");
  ColumnaTextos t;
  t.resize(4);
  t.pon(0, "cero");
  t.pon(1, "uno");
  t.pon(2, conNulo);
  t.pon(1, "otro uno, m\xE1s largo");
  t.mueve(0, 3);
  t.corta(1, 4);
  t.corta(2, 10);
  EXPECT_EQ(todos(t), (QList<QByteArray>{"", "otro", conNulo, "cero"}));
  t.mueve(2, 2);
  EXPECT_EQ(t[2], conNulo) << "an entry moved onto itself keeps its text";
}

// An entry set from another entry's text, also while the block grows or is rewritten.
TEST(ColumnaTextos, PonDesdeLaPropiaTabla) {
  ColumnaTextos t;
  t.resize(2);
  t.pon(0, texto(0, 3000));
  for (int paso = 1; paso < 200; ++paso) {
    t.pon(paso % 2, t.vista((paso + 1) % 2));
    ASSERT_EQ(t[0], texto(0, 3000)) << paso;
    ASSERT_EQ(t[1], texto(0, 3000)) << paso;
  }
}

// Texts written straight into room an entry was given, while the block is rewritten under
// the rewrites: every entry keeps its text, an entry given no room is empty.
TEST(ColumnaTextos, EscritoEnLaEntradaPreparada) {
  ColumnaTextos t;
  t.resize(3);
  t.pon(0, "fijo");
  for (int paso = 0; paso < 2000; ++paso) {
    const QByteArray esperado = texto(paso, paso % 50);
    char* p = t.preparaEntrada(1 + paso % 2, esperado.size());
    std::copy(esperado.begin(), esperado.end(), p);
    ASSERT_EQ(t[1 + paso % 2], esperado) << paso;
    ASSERT_EQ(t[0], "fijo") << paso;
    if (paso > 0) {
      ASSERT_EQ(t[2 - paso % 2], texto(paso - 1, (paso - 1) % 50)) << paso;
    }
  }
  t.preparaEntrada(2, 0);
  EXPECT_TRUE(t.vista(2).isEmpty());
}

// Many rewrites of a few entries: the block is rewritten from time to time and every entry
// keeps what was last put in it.
TEST(ColumnaTextos, ReescriturasRepetidas) {
  ColumnaTextos t;
  t.resize(7);
  std::vector<QByteArray> esperado(7);
  for (int paso = 0; paso < 5000; ++paso) {
    const int i = (paso * 5) % 7;
    esperado[i] = texto(paso, paso % 300);
    t.pon(i, esperado[i]);
    if (paso % 97 == 0) {
      t.corta(i, 5);
      esperado[i].truncate(5);
    }
  }
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t[i], esperado[i]) << i;
}

TEST(ColumnaTextos, CopiaIndependiente) {
  ColumnaTextos a;
  a.resize(2);
  a.pon(0, "A");
  a.pon(1, "B");
  ColumnaTextos b = a;
  b.pon(0, "cambio");
  b.mueve(1, 0);
  a.corta(1, 0);
  EXPECT_EQ(todos(a), (QList<QByteArray>{"A", ""}));
  EXPECT_EQ(todos(b), (QList<QByteArray>{"B", ""}));
}

TEST(ColumnaTextos, Reordena) {
  ColumnaTextos t;
  const int n = 500;
  t.resize(n + 1);
  t.pon(0, "fuera del orden");
  std::vector<int> orden(n);
  quint32 semilla = 3;
  for (int k = 0; k < n; ++k) {
    t.pon(k + 1, texto(k + 1, k % 40));
    orden[k] = k + 1;
  }
  // A permutation of many cycles, fixed points among them.
  for (int k = n - 1; k > 0; --k) {
    semilla = semilla * 1103515245u + 12345u;
    if (semilla % 5 != 0) std::swap(orden[k], orden[(semilla >> 8) % (k + 1)]);
  }
  t.reordena(orden, 1);
  EXPECT_EQ(t[0], "fuera del orden");
  for (int k = 0; k < n; ++k) EXPECT_EQ(t[k + 1], texto(orden[k], (orden[k] - 1) % 40)) << k;
}

// A table filled whole, in room that is right, too small (it grows) or none at all: each
// entry given holds its text, the others and what the table held before are empty, and the
// table takes changes as usual afterwards.
TEST(ColumnaTextos, RellenoDeUnaVez) {
  for (const qsizetype sitio : {qsizetype(0), qsizetype(10), qsizetype(100000)}) {
    ColumnaTextos t;
    t.resize(400);
    t.pon(0, "de antes");
    t.pon(399, "también de antes");
    std::vector<QByteArray> esperado(400);
    {
      ColumnaTextos::Relleno r(t, sitio);
      for (int i = 1; i < 399; i += 2) {
        esperado[i] = texto(i, i % 70);
        if (i % 4 == 1) {
          r.pon(i, esperado[i]);
        } else {
          char* p = r.entrada(i, esperado[i].size());
          std::copy(esperado[i].begin(), esperado[i].end(), p);
        }
      }
    }
    for (int i = 0; i < 400; ++i) ASSERT_EQ(t[i], esperado[i]) << sitio << ' ' << i;
    t.pon(2, "después");
    t.mueve(3, 0);
    EXPECT_EQ(t[2], "después");
    EXPECT_EQ(t[0], esperado[3]);
    EXPECT_EQ(t[5], esperado[5]);
  }
}
