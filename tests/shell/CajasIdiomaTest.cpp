// Every message box and notice of ZEL_Test in the language in force, with the installed
// language files: Spanish as installed, English once chosen on the preferences screen,
// saved and the program started again. Each box is opened as the examiner opens it and
// read as it stands on the screen, its text and its buttons (Qt's own words).
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "CajasReales.h"
#include "VentanaPrueba.h"
#include "platform/impresora/Impresora.h"
#include "suite/Comunes.h"

#ifndef ZEL_TEXTOS_GENERADOS
#error "ZEL_TEXTOS_GENERADOS: the language files as the build made them"
#endif

namespace {

using Rol = QMessageBox::ButtonRole;

QString u8(const char* t) { return QString::fromUtf8(t); }

void copiaTextosInstalados(const SuiteTemporal& s) {
  for (const char* f : {"Idiomas", "General0", "General1"})
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(ZEL_TEXTOS_GENERADOS "/") + f, s.ruta(QStringLiteral("Pref/") + f)));
}

void abrePreferencias(VentanaPrueba& v) {
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  ASSERT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
}

void eligeIdioma(VentanaPrueba& v, int fila) {
  v.clic("LblIdioma");
  auto* lista = v.hijo<QListWidget>("ListIdioma");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
}

// A click on the first row of a list of the window.
void clicPrimeraFila(VentanaPrueba& v, const char* nombre) {
  if (auto* l = v.hijo<QListWidget>(nombre))
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
}

// Patient management with the first patient chosen.
void abreGestion(VentanaPrueba& v) {
  v.clic("CmdMenu(0)");
  v.teclea("Clave(0)", "1234");
  auto* l = v.hijo<QListView>("ListaID");
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(0, 0)).center());
}

// The report of the chosen patient's first test, its page shown.
void abreInforme(VentanaPrueba& v) {
  abreGestion(v);
  clicPrimeraFila(v, "ListaPruebas");
  v.clic("CmdInforme");
}

QString lineas(VentanaPrueba& v) {
  QStringList l;
  for (int i = 0; i < 3; ++i) {
    auto* linea = v.hijo<QLabel>(QStringLiteral("Lineas(%1)").arg(i));
    l << (linea->isVisibleTo(&v.f()) ? linea->text() : QStringLiteral("-"));
  }
  return l.join('|');
}

// The suite as installed, with a result for its first patient, started in Spanish; with
// language 1, English is chosen on the preferences screen and saved, and the program
// started again.
class CajasEnSuIdioma : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    copiaTextosInstalados(v.s);
    v.escribePreferencias();
    v.arranca();
    v.s.escribe("Resul/AV/0(2024-03-05)10h15m", "\"A\",\"B\",1\r\n\"OD 1.0\"\r\n1,2,3\r\n");
    if (GetParam() == 1) {
      abrePreferencias(v);
      eligeIdioma(v, 1);
      v.clic("CmdGuardaPrefe");
      v.reinicia();
    }
  }
  void TearDown() override { Impresora::quitaDestinoPdf(); }
  // The text for the language of the test.
  QString es(const char* espanol, const char* ingles) const { return u8(GetParam() == 0 ? espanol : ingles); }
  QStringList botones(QStringList espanol, QStringList ingles) const {
    return GetParam() == 0 ? espanol : ingles;
  }

  VentanaPrueba v;
};

}  // namespace

TEST_P(CajasEnSuIdioma, CadaCajaConSusTextosYSusBotones) {
  struct Caja {
    QStringList partes;  // pieces of the text, in order
    QStringList botones;
  };
  struct Caso {
    const char* que;
    std::function<void(VentanaPrueba&)> abre;
    QList<Rol> respuestas;
    QList<Caja> cajas;
  };
  const QStringList aceptar = botones({"Aceptar"}, {"OK"});
  const Caso casos[] = {
      {"a test whose program is missing",
       [](VentanaPrueba& w) {
         w.hijo<QLineEdit>("TDNI2")->setText("0");
         w.tecla("Entra", Qt::Key_2);
       },
       {},
       {{{es("No se ha podido iniciar el programa", "The program could not be started"),
          es("no está instalado.\nInstale ese programa", "it is not installed.\nInstall that program")},
         aceptar}}},
      {"the print question, cancelled",
       [](VentanaPrueba& w) {
         abreInforme(w);
         w.clic("CmdPrinter");
       },
       {Rol::RejectRole},
       {{{es("¿Desea imprimir esta página del informe?", "Print this report page?")},
         botones({"Aceptar", "Cancelar"}, {"OK", "Cancel"})}}},
      {"the print question, then a printer that fails",
       [](VentanaPrueba& w) {
         abreInforme(w);
         // A document that cannot be begun, also for root: its folder is a file.
         Impresora::fijaDestinoPdf(w.s.ruta("Resul/Pacientes/informe.pdf"));
         w.clic("CmdPrinter");
       },
       {Rol::AcceptRole},
       {{{es("¿Desea imprimir esta página del informe?", "Print this report page?")},
         botones({"Aceptar", "Cancelar"}, {"OK", "Cancel"})},
        {{es("No se pudo imprimir la página.", "The page could not be printed."),
          es("No se pudo comenzar el documento", "The document could not be begun"),
          es("Compruebe la impresora", "Check the printer")},
         aceptar}}},
      {"the delete question, answered No",
       [](VentanaPrueba& w) {
         abreGestion(w);
         w.clic("CmdEditor");
         w.clic("CmdBorra");
       },
       {Rol::NoRole},
       {{{es("¿Desea eliminar este paciente de la base de datos?", "Delete this patient from the register?")},
         botones({u8("Sí"), "No"}, {"Yes", "No"})}}},
      {"a patient saved without a name",
       [](VentanaPrueba& w) {
         abreGestion(w);
         w.clic("CmdEditor");
         auto* nombre = w.hijo<QLineEdit>("TNombre");
         QTest::mouseClick(nombre, Qt::LeftButton);
         QTest::keyClick(nombre, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(nombre, Qt::Key_Delete);
         w.clic("CmdActualiza");
       },
       {},
       {{{es("Falta el ID o el nombre del paciente.\nEscriba los dos antes de guardar.",
             "The patient's ID or name is missing.\nEnter both before saving.")},
         aceptar}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    v.reinicia();
    const QList<CajaVista> vistas = LeeCajas([&] { c.abre(v); }, c.respuestas);
    ASSERT_EQ(vistas.size(), c.cajas.size());
    for (qsizetype i = 0; i < vistas.size(); ++i) {
      qsizetype desde = 0;
      for (const QString& parte : c.cajas[i].partes) {
        const qsizetype en = vistas[i].texto.indexOf(parte, desde);
        EXPECT_GE(en, 0) << "\"" << parte.toStdString() << "\" in:\n" << vistas[i].texto.toStdString();
        desde = std::max(desde, en);
      }
      EXPECT_EQ(vistas[i].botones.join('|').toStdString(), c.cajas[i].botones.join('|').toStdString())
          << vistas[i].texto.toStdString();
    }
  }
}

TEST_P(CajasEnSuIdioma, CadaAvisoDelPanelEnSuIdioma) {
  struct Caso {
    const char* que;
    std::function<void(VentanaPrueba&)> muestra;
    QString lineas;  // upper|middle|lower, "-" for a hidden line
  };
  const Caso casos[] = {
      {"a test chosen without an ID", [](VentanaPrueba& w) { w.tecla("Entra", Qt::Key_2); },
       es("Escriba el ID del paciente|-|para iniciar una prueba",
          "Enter the patient's ID|-|to start a test")},
      {"a wrong PIN on the keypad",
       [](VentanaPrueba& w) {
         w.clic("CmdMenu(0)");
         w.clic("FrmClave");
         for (int k : {9, 9, 9, 9}) w.clic(QStringLiteral("Tecla(%1)").arg(k));
       },
       es("-|Clave errónea|-", "-|Wrong PIN|-")},
      {"the preferences saved",
       [](VentanaPrueba& w) {
         abrePreferencias(w);
         w.clic("CmdGuardaPrefe");
       },
       es("-|Se han grabado las preferencias|-", "-|Preferences saved|-")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    v.reinicia();
    c.muestra(v);
    ASSERT_TRUE(v.hijo("Mensaje")->isVisible());
    EXPECT_EQ(lineas(v).toStdString(), c.lineas.toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CajasEnSuIdioma, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "es" : "en"; });

// The defaults button sets language 0, which the files and the viewers then take: the
// screen and its messages take it at once, not only at the next start.
TEST(CajasIdioma, PreferenciasPorDefectoHablanElIdiomaQueGuardan) {
  VentanaPrueba v;
  copiaTextosInstalados(v.s);
  v.escribePreferencias();
  v.arranca();
  abrePreferencias(v);
  eligeIdioma(v, 1);
  ASSERT_EQ(v.hijo<QLabel>("LabelPrefe")->text().toStdString(), "Preferences");

  v.clic("CmdDefecto");
  v.clic("CmdGuardaPrefe");
  Comunes c;
  ASSERT_TRUE(c.LeePrimerRegistro(v.s.ruta("Pref/")));
  ASSERT_EQ(c.NIdioma, 0) << "the defaults' language, for the viewers";
  EXPECT_EQ(v.hijo<QLabel>("LabelPrefe")->text().toStdString(), "Preferencias");
  EXPECT_EQ(v.hijo<QLabel>("LblIdioma")->text().toStdString(), "Español");
  EXPECT_EQ(lineas(v).toStdString(), "-|Se han grabado las preferencias|-");

  v.clic("CmdValeP");
  const QList<CajaVista> vistas = LeeCajas([&] {
    v.hijo<QLineEdit>("TDNI2")->setText("0");
    v.tecla("Entra", Qt::Key_2);
  });
  ASSERT_EQ(vistas.size(), 1);
  EXPECT_TRUE(vistas[0].texto.startsWith(u8("No se ha podido iniciar el programa")))
      << vistas[0].texto.toStdString();
  EXPECT_EQ(vistas[0].botones.join('|').toStdString(), "Aceptar");
}
