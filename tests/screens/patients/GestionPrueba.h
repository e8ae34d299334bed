#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>

#include "VentanaPrueba.h"
#include "patients/RegistroDoctores.h"
#include "patients/RegistroPacientes.h"

using PacientesPrueba = std::initializer_list<std::pair<const char*, const char*>>;

// The register of the suite holding these patients, the doctors (administrator PIN 1234,
// doctor D1 with PIN 5678) and the preference files, as an earlier start leaves them.
inline void escribeRegistro(VentanaPrueba& v, PacientesPrueba pacientes) {
  RegistroPacientes r;
  for (auto [id, nombre] : pacientes) r.AnadePaciente(id, nombre);
  v.s.escribe("Resul/Pacientes", r.datosFichero());
  RegistroDoctores d;
  d.NumDoctores = 1;
  d.ClaveAdmin = "1234";
  d.CodigosDoctor[1] = "D1";
  d.ClavesDoctor[1] = "5678";
  d.NombresDoctor[1] = "Ruiz";
  v.s.escribe("Resul/Doctores", d.datosFichero());
  v.escribePreferencias();
}

// ZEL_Test's window on a suite whose register holds the given patients, started and opened
// on patient management with the administrator's PIN (1234), as the examiner opens it:
// menu entry 0, then the PIN typed. What the tests do on it they do with the mouse and
// the keyboard.
class GestionPrueba {
 public:
  using Pacientes = PacientesPrueba;

  // `antes` writes what the suite holds besides the register (result files) before the start.
  explicit GestionPrueba(Pacientes pacientes, const std::function<void(SuiteTemporal&)>& antes = {}) {
    v.s.creaCarpeta("Resul");
    escribeRegistro(v, pacientes);
    if (antes) antes(v.s);
    v.arranca();
    v.clic("CmdMenu(0)");
    v.teclea("Clave(0)", "1234");
  }

  // The head of a result file whose report lines are these.
  static QByteArray cabeza(const QList<QByteArray>& lineas) {
    QByteArray d = "\"A\",\"B\"," + QByteArray::number(lineas.size()) + "\r\n";
    for (const QByteArray& l : lineas) d += '"' + l + "\"\r\n";
    return d + "1,2,3\r\n";
  }

  QStringList filasID() {
    QStringList f;
    auto* m = v.hijo<QListView>("ListaID")->model();
    for (int i = 0; i < m->rowCount(); ++i) f << m->index(i, 0).data().toString();
    return f;
  }
  static QStringList filas(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
  }
  QStringList sesiones() { return filas(v.hijo<QListWidget>("ListaSesiones")); }
  QStringList pruebas() { return filas(v.hijo<QListWidget>("ListaPruebas")); }

  // A click on row `fila` of the patient list, or below its last row.
  void eligeFila(int fila) {
    auto* l = v.hijo<QListView>("ListaID");
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(fila, 0)).center());
  }
  // A press on row `fila` that slips to the next row before the button is released.
  void arrastraFila(int fila) {
    auto* l = v.hijo<QListView>("ListaID");
    const QPoint de = l->visualRect(l->model()->index(fila, 0)).center();
    const QPoint a = l->visualRect(l->model()->index(fila + 1, 0)).center();
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, de);
    QMouseEvent mueve(QEvent::MouseMove, a, l->viewport()->mapToGlobal(a), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &mueve);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, a);
  }
  void clicBajoLista() {
    auto* l = v.hijo<QListView>("ListaID");
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(10, l->viewport()->height() - 3));
  }
  // A click on a row of a list of the right panel, as far as it has one.
  static void clicFila(QListWidget* l, int fila) {
    if (fila >= l->count()) return;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
  }
  void clicSesion(int fila) { clicFila(v.hijo<QListWidget>("ListaSesiones"), fila); }
  void clicPrueba(int fila) { clicFila(v.hijo<QListWidget>("ListaPruebas"), fila); }

  // A box's text replaced as the examiner does it: a click in it, everything selected,
  // the new text typed.
  void escribe(const char* caja, const QString& texto) {
    auto* c = v.hijo<QLineEdit>(caja);
    QTest::mouseClick(c, Qt::LeftButton);
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c, texto);
  }
  QString texto(const char* caja) { return v.hijo<QLineEdit>(caja)->text(); }

  RegistroPacientes enDisco() {
    RegistroPacientes r;
    EXPECT_TRUE(r.CargaPacientes(v.s.ruta("Resul/Pacientes")));
    return r;
  }

  VentanaPrueba v;
};

// Enlace as the start-up leaves it: no result handed over.
inline const QByteArray kEnlaceInicial = "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n";
