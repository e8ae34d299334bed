#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

#include "SuiteTemporal.h"
#include "patients/RegistroCompartido.h"
#include "platform/Reloj.h"
#include "suite/RegistroTexto.h"

// A results folder with a real register and journal, the clock fixed at 09:05 on
// 2024-03-05, and a shared register on it as ZEL_Test keeps one.
struct SuitePacientes {
  explicit SuitePacientes(std::initializer_list<std::pair<const char*, const char*>> pacientes = {
                              {"0", "Primero"}, {"zz", "Zeta"}}) {
    Reloj::fija(QDateTime(QDate(2024, 3, 5), QTime(9, 5)));
    s.creaCarpeta("Resul");
    RegistroPacientes r;
    for (auto [id, nombre] : pacientes) r.AnadePaciente(id, nombre);
    s.escribe("Resul/Pacientes", r.datosFichero());
    registro.EsperaCerrojo = std::chrono::milliseconds(300);
    EXPECT_TRUE(registro.CargaPacientes());
  }
  ~SuitePacientes() { Reloj::usaDelSistema(); }

  QString fichero() const { return s.ruta("Resul/Pacientes"); }
  QString diario() const { return s.ruta("Resul/Cam-2024-03"); }
  // Another program's view of the same register.
  RegistroCompartido otro() const {
    RegistroCompartido o(fichero(), DiarioCambios(diario(), "2024-03-05"));
    o.CargaPacientes();
    return o;
  }
  // The register as the file holds it now.
  RegistroPacientes enDisco() const {
    RegistroPacientes r;
    bool antiguo = false;
    r.LeePacientes(s.lee("Resul/Pacientes"), fichero(), antiguo);
    return r;
  }
  // The journal's records, seven items each.
  QList<QList<QByteArray>> registrosDiario() const {
    QList<QList<QByteArray>> r;
    LectorRegistro l(s.lee("Resul/Cam-2024-03"));
    while (!l.fin()) {
      QList<QByteArray> rec;
      rec << l.leeTexto() << l.leeTexto() << QByteArray::number(l.leeEntero())
          << QByteArray::number(l.leeEntero()) << l.leeTexto() << l.leeTexto() << l.leeTexto();
      r << rec;
    }
    return r;
  }

  SuiteTemporal s;
  RegistroCompartido registro{s.ruta("Resul/Pacientes"),
                              DiarioCambios(s.ruta("Resul/Cam-2024-03"), "2024-03-05")};
};
