/*
 * Adds to SuitePacientes the seven results folders under "Resul", ways to write and list their
 * files, and a call of CambioID::CambiaID on the suite's register with those folders. Each
 * folder's listing is sorted, so it can be compared with a fixed list.
 */
#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include "SuitePacientes.h"
#include "patients/CambioID.h"

// A results folder with the seven test folders, for the changes of ID.
struct SuiteCambio : SuitePacientes {
  using SuitePacientes::SuitePacientes;
  static inline const QStringList kCarpetas = {"AV",         "Estereo", "CSF",  "Dispar",
                                               "Vergencias", "Hess",    "Worth"};

  QList<QString> carpetas() const {
    QList<QString> c;
    for (const QString& n : kCarpetas) c << s.ruta("Resul/" + n);
    return c;
  }
  void resultado(const QString& carpeta, const QString& nombre, const QByteArray& datos = "r") const {
    // An empty datos writes the file's own name, in UTF-8, as its content.
    s.escribe("Resul/" + carpeta + '/' + nombre, datos.isEmpty() ? nombre.toUtf8() : datos);
  }
  QStringList ficheros(const QString& carpeta) const {
    QStringList l = QDir(s.ruta("Resul/" + carpeta)).entryList(QDir::Files);
    l.sort();
    return l;
  }
  // Every result file of every folder, as "folder/name".
  QStringList todos() const {
    QStringList l;
    for (const QString& c : kCarpetas)
      for (const QString& f : ficheros(c)) l << c + '/' + f;
    return l;
  }
  CambioID cambia(const QByteArray& viejo, const QByteArray& textoID2, const QByteArray& confirmada = "") {
    // Runs with a default ReglaID, and confirmada is empty unless given.
    return CambioID::CambiaID(registro, ReglaID(), carpetas(), viejo, textoID2, confirmada);
  }
  QString pendiente() const { return s.ruta("Resul/Pacientes.cambio"); }
};
