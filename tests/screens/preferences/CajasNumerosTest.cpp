// The numbers typed into the boxes of the preferences screen, on a machine that writes "."
// and on one that writes ",": what each box takes, what it shows afterwards and what the
// save writes into PrefeZELV, driven as the examiner does (type, Enter, leave the box, Esc,
// the save button). A value refused is refused in words, and the box and the file then hold
// the value in force.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "VentanaPrueba.h"
#include "platform/Numeros.h"

namespace {

// How the typing ends.
enum class Fin { Intro, Sale, Esc, Guarda };

struct Caso {
  const char* tecleado;
  Fin fin;
  float vigente;     // the width in force afterwards
  const char* caja;  // what the box shows, "." standing for the machine's separator
  bool rechazado;    // a message says the text was not taken
};

// From a width of 102 each time.
const Caso kCasos[] = {
    {"20.5", Fin::Intro, 20.5f, "20.5", false}, {"20,5", Fin::Intro, 20.5f, "20.5", false},
    {"20.5", Fin::Sale, 20.5f, "20.5", false},  {"20,5", Fin::Guarda, 20.5f, "20.5", false},
    {" 57 ", Fin::Intro, 57, "57", false},      {"0", Fin::Intro, 102, "102", true},
    {"-5", Fin::Sale, 102, "102", true},        {"abc", Fin::Intro, 102, "102", true},
    {"1e30", Fin::Guarda, 102, "102", true},    {"99999999999", Fin::Intro, 102, "102", true},
    {"1.000,5", Fin::Intro, 102, "102", true},  {"", Fin::Esc, 102, "102", false},
};

QByteArray conSeparador(const char* t, char separador) {
  QByteArray r(t);
  r.replace('.', separador);
  return r;
}

class CajasNumerosTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina(GetParam());
    v.escribePreferencias();
    v.arranca();
    v.clic("CmdMenu(1)");
    v.teclea("Clave(0)", "1234");
    ASSERT_TRUE(v.hijo("FrmPrefe")->isVisible());
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }
  QLineEdit* caja(const QString& n) { return v.hijo<QLineEdit>(n); }
  // Item 1 of line 1 of PrefeZELV, without its quotes.
  QByteArray anchoEnFichero() {
    const QByteArray d = v.lee("Pref/PrefeZELV");
    return d.startsWith('"') ? d.mid(1, d.indexOf('"', 1) - 1) : QByteArray();
  }

  VentanaPrueba v;
};

}  // namespace

TEST_P(CajasNumerosTest, AnchoTecleadoValorCajaYFichero) {
  const char sep = GetParam();
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(QStringLiteral("\"%1\", fin %2, máquina '%3'")
                     .arg(c.tecleado)
                     .arg(static_cast<int>(c.fin))
                     .arg(sep)
                     .toStdString());
    // From 102, typed and saved.
    QLineEdit* ancho = caja("Prefe(0)");
    ancho->setFocus();
    ancho->selectAll();
    QTest::keyClicks(ancho, "102");
    QTest::keyClick(ancho, Qt::Key_Return);
    ASSERT_FLOAT_EQ(v.e().Preferencias.Valores.AnchoPantalla, 102);
    v.mensajes.clear();

    ancho->setFocus();
    ancho->selectAll();
    QTest::keyClick(ancho, Qt::Key_Delete);
    QTest::keyClicks(ancho, QString::fromLatin1(c.tecleado));
    switch (c.fin) {
      case Fin::Intro:
        QTest::keyClick(ancho, Qt::Key_Return);
        break;
      case Fin::Sale:
        v.clic("Prefe(1)");
        break;
      case Fin::Esc:
        QTest::keyClick(ancho, Qt::Key_Escape);
        EXPECT_EQ(ancho->text(), "") << "Esc empties the box";
        v.clic("Prefe(1)");
        break;
      case Fin::Guarda:
        break;
    }
    v.clic("CmdGuardaPrefe");
    EXPECT_FLOAT_EQ(v.e().Preferencias.Valores.AnchoPantalla, c.vigente);
    EXPECT_EQ(ancho->text(), QString::fromLatin1(conSeparador(c.caja, sep)));
    EXPECT_EQ(anchoEnFichero(), conSeparador(c.caja, sep));
    if (c.rechazado) {
      ASSERT_EQ(v.mensajes.size(), 1) << v.mensajes.join('|').toStdString();
      EXPECT_TRUE(v.mensajes[0].contains(QString::fromLatin1(c.tecleado).trimmed()))
          << v.mensajes[0].toStdString();
      EXPECT_TRUE(v.mensajes[0].contains(QString::fromLatin1("Sigue siendo 102")))
          << v.mensajes[0].toStdString();
    } else {
      EXPECT_TRUE(v.mensajes.isEmpty()) << v.mensajes.join('|').toStdString();
    }
    // The save says so only when the files hold what the screen shows.
    EXPECT_EQ(v.hijo<QLabel>("Lineas(1)")->text(), QStringLiteral("Se han grabado las preferencias"));
  }
}

// A colour box emptied or given a text without a number, and a sound box given a number in
// the other form: each shows the value in force, and Enter in Soni(2) rewrites "1.5" or
// "1,5" as the machine writes it.
TEST_P(CajasNumerosTest, ColoresYSonidosMuestranLoVigente) {
  const char sep = GetParam();
  QLineEdit* rojo = caja("Prefe(22)");
  const QString antes = rojo->text();
  rojo->setFocus();
  QTest::keyClick(rojo, Qt::Key_Escape);
  EXPECT_EQ(rojo->text(), "");
  v.clic("CmdGuardaPrefe");
  EXPECT_EQ(rojo->text(), antes);
  EXPECT_TRUE(v.mensajes.isEmpty());
  rojo->setFocus();
  rojo->selectAll();
  QTest::keyClicks(rojo, "rojo");
  QTest::keyClick(rojo, Qt::Key_Return);
  EXPECT_EQ(rojo->text(), antes);
  ASSERT_EQ(v.mensajes.size(), 1);
  EXPECT_TRUE(v.mensajes[0].contains("rojo"));
  v.mensajes.clear();
  v.clic("CmdGuardaPrefe");
  EXPECT_EQ(v.lee("Pref/ColorZV").split('\n').value(6).trimmed(), antes.toLatin1() + ",0,100");

  v.clic("CmdMetro");
  QLineEdit* ms = caja("Soni(2)");
  for (const char* t : {"1.5", "1,5"}) {
    ms->setFocus();
    ms->selectAll();
    QTest::keyClicks(ms, QString::fromLatin1(t));
    QTest::keyClick(ms, Qt::Key_Return);
    EXPECT_EQ(ms->text(), QString::fromLatin1(conSeparador("1.5", sep))) << t;
    EXPECT_FLOAT_EQ(v.e().Preferencias.Valores.DuracionPitido, 1.5f) << t;
  }
  EXPECT_TRUE(v.mensajes.isEmpty()) << v.mensajes.join('|').toStdString();
}

// A width and a beep typed with the machine's separator, a height stepped by the slider, then
// saved: Comunes and PrefeZELV hold the sizes and the factor as texts in the machine's form and
// the beep as a bare "." number, byte for byte. The next start shows the same values; a start
// on files written on the other kind of machine takes them as written, and its save gives the
// same bytes again.
TEST_P(CajasNumerosTest, GuardadoLeidoYDeLaOtraMaquina) {
  const char sep = GetParam();
  const char otro = sep == '.' ? ',' : '.';
  const auto teclea = [this](const QString& nombre, const QByteArray& texto) {
    QLineEdit* c = caja(nombre);
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, QString::fromLatin1(texto));
    QTest::keyClick(c, Qt::Key_Return);
  };
  teclea("Prefe(0)", conSeparador("30.5", sep));
  teclea("Prefe(1)", conSeparador("20.25", sep));
  v.clic("Label1(1)");
  v.clic("DatMas");
  v.clic("CmdMetro");
  teclea("Soni(2)", conSeparador("50.5", sep));
  v.clic("CmdGuardaPrefe");
  ASSERT_TRUE(v.mensajes.isEmpty()) << v.mensajes.join('|').toStdString();

  const QByteArray comunes =
      conSeparador("\"30.5\",\"21.25\",", sep) + "#FALSE#,0,\"\"\r\n\"1\",60,1,50.5,900,500\r\n";
  const QByteArray prefe = conSeparador("\"30.5\",\"21.25\",", sep) + "#FALSE#,0,\"" + v.e().Suite.Hoy +
                           "\"\r\n0,60,1,50.5,900,500\r\n" + conSeparador("\"14.33\"", sep) + ",18,18,0\r\n";
  EXPECT_EQ(v.lee("Pref/Comunes"), comunes);
  EXPECT_TRUE(v.lee("Pref/PrefeZELV").startsWith(prefe)) << v.lee("Pref/PrefeZELV").constData();

  // Written on this machine, then on the other kind: the texts with the other separator.
  for (const bool deLaOtra : {false, true}) {
    SCOPED_TRACE(deLaOtra ? "files of the other machine" : "files of this machine");
    if (deLaOtra) {
      for (const char* f : {"Pref/Comunes", "Pref/PrefeZELV"}) {
        QByteArray d = v.lee(f);
        for (const char* t : {"30.5", "21.25", "14.33"})
          d.replace(conSeparador(t, sep), conSeparador(t, otro));
        v.s.escribe(f, d);
      }
    }
    v.arranca();
    v.clic("CmdMenu(1)");
    v.teclea("Clave(0)", "1234");
    const Preferencias& p = v.e().Preferencias.Valores;
    EXPECT_FLOAT_EQ(p.AnchoPantalla, 30.5f);
    EXPECT_FLOAT_EQ(p.AltoPantalla, 21.25f);
    EXPECT_FLOAT_EQ(p.DuracionPitido, 50.5f);
    EXPECT_FLOAT_EQ(p.ConstantePrefe, 14.33f);
    EXPECT_EQ(caja("Prefe(0)")->text(), QString::fromLatin1(conSeparador("30.5", sep)));
    EXPECT_EQ(caja("Prefe(1)")->text(), QString::fromLatin1(conSeparador("21.25", sep)));
    v.clic("CmdMetro");
    EXPECT_EQ(caja("Soni(2)")->text(), QString::fromLatin1(conSeparador("50.5", sep)));
    v.clic("CmdGuardaPrefe");
    EXPECT_EQ(v.lee("Pref/Comunes"), comunes);
    EXPECT_TRUE(v.lee("Pref/PrefeZELV").startsWith(prefe)) << v.lee("Pref/PrefeZELV").constData();
    EXPECT_TRUE(v.mensajes.isEmpty()) << v.mensajes.join('|').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Separadores, CajasNumerosTest, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& i) {
                           return std::string(i.param == '.' ? "Punto" : "Coma");
                         });
