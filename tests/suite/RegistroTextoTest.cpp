#include <gtest/gtest.h>

#include <QList>
#include <utility>

#include "platform/Idioma.h"
#include "suite/RegistroTexto.h"

TEST(LectorRegistro, ElementosPorOrdenAtraviesanLineas) {
  LectorRegistro r("\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  EXPECT_EQ(r.leeTexto(), "102");
  EXPECT_EQ(r.leeTexto(), "57");
  EXPECT_FALSE(r.leeLogico());
  EXPECT_EQ(r.leeEntero16(), 0);
  EXPECT_EQ(r.leeTexto(), "");
  EXPECT_EQ(r.leeTexto(), "1");
  EXPECT_EQ(r.leeEntero(), 60);
  EXPECT_EQ(r.leeEntero(), 1);
  EXPECT_DOUBLE_EQ(r.leeNumero(), 50);
  EXPECT_EQ(r.leeEntero(), 900);
  EXPECT_EQ(r.leeEntero(), 500);
  EXPECT_TRUE(r.fin());
}

TEST(LectorRegistro, ComasDentroDeComillasYLineasLibres) {
  // A reader that wants fewer items than a record holds leaves the rest for later.
  LectorRegistro r("\"Pérez, Ana\",\"x\"\r\n-1.25\n#TRUE#,\"a\"");
  EXPECT_EQ(r.leeTexto(), "Pérez, Ana");
  EXPECT_EQ(r.leeTexto(), "x");
  EXPECT_DOUBLE_EQ(r.leeNumero(), -1.25);
  EXPECT_TRUE(r.leeLogico());
  EXPECT_EQ(r.leeTexto(), "a");
  EXPECT_TRUE(r.fin());
}

namespace {

// Every item of the data read as a text, until the reader says the data are over.
QList<QByteArray> todosLosTextos(const QByteArray& datos) {
  QList<QByteArray> r;
  LectorRegistro l(datos);
  while (!l.fin()) r.append(l.leeTexto());
  return r;
}

}  // namespace

TEST(LectorRegistro, ElementoVacioAlFinDeLinea) {
  struct Caso {
    QByteArray datos;
    QList<QByteArray> textos;
  };
  const Caso casos[] = {
      {"\"x\",\r\ny", {"x", "", "y"}},
      {"\"x\",  \r\n\"y\"\r\n", {"x", "", "y"}},
      {"1,\n2", {"1", "", "2"}},
      {"\"x\",", {"x", ""}},
      {"\"x\",\"\"\r\n\"y\"\r\n", {"x", "", "y"}},
      {"\"a\",,\"b\"\r\n", {"a", "", "b"}},
      // Blank lines between records still carry no item.
      {"\"a\"\r\n\r\n\"b\"\r\n", {"a", "b"}},
      // A Ctrl-Z right after the last item ends the file, whatever follows it.
      {"\"a\",5\x1a", {"a", "5"}},
      {"\"a\"\x1a", {"a"}},
      {"\"a\"\r\n\x1a", {"a"}},
      {"\"a\",\x1a", {"a", ""}},
      {"7\x1a,\"oculto\"\r\n", {"7"}},
      // Inside quotes it is a character of the text.
      {"\"a\x1a\"", {"a\x1a"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(todosLosTextos(c.datos), c.textos) << c.datos.toHex(' ').constData();
}

// Skipping items keeps the reader where reading them would have left it, and fails as
// reading them would.
TEST(LectorRegistro, SaltarEsLeerSinGuardar) {
  const QByteArray datos = "\"a\",,\"b, c\"\r\n\r\n 7 ,\"d\",\r\n-1.5\x1a,\"oculto\"";
  const QList<QByteArray> todos = todosLosTextos(datos);
  ASSERT_EQ(todos.size(), 7);
  for (int k = 0; k <= todos.size(); ++k) {
    LectorRegistro r(datos);
    r.saltaTextos(k);
    QList<QByteArray> resto;
    while (!r.fin()) resto.append(r.leeTexto());
    EXPECT_EQ(resto, todos.mid(k)) << k;
  }
  for (const QByteArray& malo : {QByteArray("1,2"), QByteArray("1,\"sin cierre")}) {
    LectorRegistro leido(malo), saltado(malo);
    QString esperado, obtenido;
    try {
      for (int i = 0; i < 3; ++i) leido.leeTexto();
    } catch (const ErrorRegistro& e) {
      esperado = e.mensaje();
    }
    try {
      saltado.saltaTextos(3);
    } catch (const ErrorRegistro& e) {
      obtenido = e.mensaje();
    }
    EXPECT_FALSE(esperado.isEmpty()) << malo.constData();
    EXPECT_EQ(obtenido, esperado) << malo.constData();
  }
}

// Texts of every length up to a few words, read and skipped alike, the reader left at the
// same item; an unclosed one fails at its own item, read or skipped, at any length.
TEST(LectorRegistro, TextosDeTodoLargoSeLeenYSeSaltan) {
  for (int largo = 0; largo <= 40; ++largo) {
    const QByteArray texto(largo, 'x');
    const QByteArray datos = "\"" + texto + "\",\"" + texto + ",\"\r\n7\r\n";
    LectorRegistro leido(datos), saltado(datos);
    EXPECT_EQ(leido.leeTexto(), texto) << largo;
    EXPECT_EQ(leido.leeTexto(), texto + ',') << largo;
    saltado.saltaTextos(2);
    EXPECT_EQ(saltado.leeEntero(), 7) << largo;
    EXPECT_EQ(leido.leeEntero(), 7) << largo;
    for (const bool saltando : {false, true}) {
      LectorRegistro r("1,\"" + texto);
      try {
        r.leeTexto();
        saltando ? r.saltaTextos(1) : (void)r.leeTexto();
        ADD_FAILURE() << "an unclosed text of " << largo << " bytes was taken";
      } catch (const ErrorRegistro& e) {
        EXPECT_TRUE(e.mensaje().startsWith("item 2") || e.mensaje().startsWith("elemento 2"))
            << largo << " " << e.mensaje().toStdString();
      }
    }
  }
}

TEST(LectorRegistro, VacioAlFinDeLineaNoDesplazaLosSiguientes) {
  // A record whose last value an outside program left empty: the next record reads whole.
  LectorRegistro r("\"102\",\"57\",#FALSE#,0,\r\n\"1\",60\r\n");
  EXPECT_EQ(r.leeTexto(), "102");
  EXPECT_EQ(r.leeTexto(), "57");
  EXPECT_FALSE(r.leeLogico());
  EXPECT_EQ(r.leeEntero16(), 0);
  EXPECT_EQ(r.leeTexto(), "");
  EXPECT_EQ(r.leeTexto(), "1");
  EXPECT_EQ(r.leeEntero(), 60);
  EXPECT_TRUE(r.fin());
  EXPECT_THROW(r.leeTexto(), ErrorRegistro);
}

TEST(LectorRegistro, ErroresDeFormato) {
  struct Caso {
    QByteArray datos;
    int elementos;  // items to read as numbers before the error
  };
  const Caso casos[] = {
      {"", 0}, {"1,2", 2}, {"\"abc\"", 0}, {"\"sin cierre", 0}, {"70000", 0}, {"1e999", 0},
  };
  for (const Caso& c : casos) {
    LectorRegistro r(c.datos);
    for (int i = 0; i < c.elementos; ++i) r.leeNumero();
    EXPECT_THROW(r.leeEntero16(), ErrorRegistro) << c.datos.constData();
  }
  LectorRegistro r("\"sin cierre");
  EXPECT_THROW(r.leeTexto(), ErrorRegistro);
  LectorRegistro l("quizas");
  EXPECT_THROW(l.leeLogico(), ErrorRegistro);
}

// The messages name the item and what was expected in the program's language, the accents
// whole (a UTF-8 text once read as Latin-1 gave "nÃºmero").
TEST(LectorRegistro, MensajesEnLosDosIdiomas) {
  enum Lee { Numero, Texto, Logico, Entero16 };
  struct Caso {
    QByteArray datos;
    int antes;  // numbers read before the one that fails
    Lee lee;
    const char* es;
    const char* en;
  };
  const Caso casos[] = {
      {"", 0, Numero, "elemento 1: el fichero termina antes de un número",
       "item 1: the file ends before a number"},
      {"1", 1, Texto, "elemento 2: el fichero termina antes de un texto",
       "item 2: the file ends before a text"},
      {"1", 1, Logico, "elemento 2: el fichero termina antes de un valor lógico",
       "item 2: the file ends before a truth value"},
      {"x", 0, Numero, "elemento 1: se esperaba un número y hay \"x\"",
       "item 1: a number was expected and there is \"x\""},
      {"70000", 0, Entero16, "elemento 1: número fuera de rango", "item 1: number out of range"},
      {"quizas", 0, Logico, "elemento 1: se esperaba un valor lógico y hay \"quizas\"",
       "item 1: a truth value was expected and there is \"quizas\""},
      {"\"abc", 0, Texto, "elemento 1: texto sin comillas de cierre",
       "item 1: a text without its closing quote"},
  };
  for (const Caso& c : casos) {
    for (int idioma : {0, 1}) {
      Idioma::Fija(idioma);
      LectorRegistro r(c.datos);
      QString m;
      try {
        for (int i = 0; i < c.antes; ++i) r.leeNumero();
        if (c.lee == Numero) r.leeNumero();
        if (c.lee == Texto) r.leeTexto();
        if (c.lee == Logico) r.leeLogico();
        if (c.lee == Entero16) r.leeEntero16();
      } catch (const ErrorRegistro& e) {
        m = e.mensaje();
      }
      EXPECT_EQ(m, QString::fromUtf8(idioma == 0 ? c.es : c.en)) << c.datos.constData();
    }
  }
}

// A damaged first item of 50 MB: the error comes at once and quotes a short part of it.
TEST(LectorRegistro, ElementoEnormeDaUnMensajeBreve) {
  const QByteArray basura(50'000'000, '\x07');
  for (const QByteArray& datos : {basura, QByteArray("\"x\",") + basura + ",1\r\n"}) {
    LectorRegistro r(datos);
    if (datos.startsWith('"')) r.leeTexto();
    try {
      r.leeEntero16();
      FAIL() << "no error";
    } catch (const ErrorRegistro& e) {
      EXPECT_LT(e.mensaje().size(), 120) << e.mensaje().left(200).toStdString();
      EXPECT_TRUE(e.mensaje().endsWith(QStringLiteral("...\""))) << e.mensaje().toStdString();
    }
  }
  LectorRegistro l(basura);
  EXPECT_THROW(l.leeLogico(), ErrorRegistro);
}

// A view only comes from a reader that outlives the call, never from a temporary one.
template <class L>
concept DaVista = requires(L&& l) {
  std::forward<L>(l).leeVista();
};
static_assert(DaVista<LectorRegistro&>);
static_assert(!DaVista<LectorRegistro>);

// Items read as views give what leeTexto gives, keep their bytes while the reader reads on,
// and fail with the same messages.
TEST(LectorRegistro, VistaEsLeerTextoSinCopia) {
  const QByteArray datos =
      QByteArrayLiteral("\"a,b\" , bare  ,\"\",\r\n\"\xD1\x00\x1a\",x\r\n\"ultimo\"\x1a");
  LectorRegistro copias(datos);
  LectorRegistro vistas(datos);
  QList<QByteArrayView> leidas;
  while (!copias.fin()) {
    leidas.append(vistas.leeVista());
    EXPECT_EQ(leidas.last(), copias.leeTexto());
  }
  EXPECT_TRUE(vistas.fin());
  EXPECT_EQ(leidas,
            (QList<QByteArrayView>{"a,b", "bare", "", "", QByteArrayView("\xD1\x00\x1a", 3), "x", "ultimo"}));

  const QByteArray malos[] = {"", "\"sin cierre", "\"a\"\r\n", " \r\n\x1a"};
  for (const QByteArray& m : malos) {
    QString esperado, obtenido;
    try {
      LectorRegistro r(m);
      r.leeTexto();
      r.leeTexto();
    } catch (const ErrorRegistro& e) {
      esperado = e.mensaje();
    }
    try {
      LectorRegistro r(m);
      r.leeVista();
      r.leeVista();
    } catch (const ErrorRegistro& e) {
      obtenido = e.mensaje();
    }
    EXPECT_FALSE(esperado.isEmpty()) << m.constData();
    EXPECT_EQ(obtenido, esperado) << m.constData();
  }
}

TEST(LectorRegistro, EnteroRedondeaAlPar) {
  LectorRegistro r("2.5,3.5,-0.5");
  EXPECT_EQ(r.leeEntero16(), 2);
  EXPECT_EQ(r.leeEntero16(), 4);
  EXPECT_EQ(r.leeEntero16(), 0);
}

TEST(EscritorRegistro, BytesExactos) {
  EscritorRegistro e;
  e.texto("102").texto("57").logico(false).entero(0).texto("").finRegistro();
  e.texto("1").entero(60).entero(1).numero(50).entero(900).entero(500).finRegistro();
  e.numero(1.5).numero(-1).texto("\xD1u").finRegistro();
  EXPECT_EQ(e.datos(),
            QByteArray("\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n1.5,-1,\"\xD1u\"\r\n"));
}

TEST(EscritorRegistro, ComillasNuncaRompenElFichero) {
  EscritorRegistro e;
  e.texto("dice \"hola\", y sigue").texto("b").finRegistro();
  LectorRegistro r(e.datos());
  EXPECT_EQ(r.leeTexto(), "dice 'hola', y sigue");
  EXPECT_EQ(r.leeTexto(), "b");
  EXPECT_TRUE(r.fin());
}

// Records written together are the same bytes as their items one by one, at the start of a
// record, after items of it, with quotes and empty texts, and the next record starts anew.
TEST(EscritorRegistro, RegistrosEnUnPaso) {
  struct Caso {
    QByteArray texto, cifrar;
  };
  const QList<Caso> casos = {
      {"A12", "Ana P\xE9rez"}, {"", ""}, {"dice \"hola\"", "O\"Brien\t\x7f"}, {"x", ""}, {"\"", "\""}};
  const auto fila = [&casos](qsizetype k) {
    return std::pair(QByteArrayView(casos[k].texto), QByteArrayView(casos[k].cifrar));
  };
  for (bool conPrevio : {false, true}) {
    for (bool juntos : {false, true}) {
      EscritorRegistro uno, otro;
      if (juntos) {
        if (conPrevio) {
          uno.entero(7);
          otro.entero(7);
        }
        uno.registrosTextoYCifrado(casos.size(), fila);
        for (const Caso& c : casos) otro.texto(c.texto).textoCifrado(c.cifrar).finRegistro();
      } else {
        for (qsizetype k = 0; k < casos.size(); ++k) {
          if (conPrevio) {
            uno.entero(7);
            otro.entero(7);
          }
          uno.registrosTextoYCifrado(1, [&](qsizetype) { return fila(k); });
          otro.texto(casos[k].texto).textoCifrado(casos[k].cifrar).finRegistro();
        }
      }
      // No records at all change nothing, inside a record too.
      uno.registrosTextoYCifrado(0, fila);
      uno.entero(1).registrosTextoYCifrado(0, fila).finRegistro();
      otro.entero(1).finRegistro();
      EXPECT_EQ(uno.datos(), otro.datos()) << conPrevio << juntos;
    }
  }
}
