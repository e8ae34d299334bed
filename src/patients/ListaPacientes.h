#pragma once

#include <QByteArray>

#include "patients/RegistroPacientes.h"

// The rows of the patient list ListaID: which register entry each row shows (the row map
// PacientesLista of the register) and the row's text, built when the row is drawn, so a
// list of every patient costs no more than its map.
class ListaPacientes {
 public:
  // MuestraPacientes: the entries of one ID in register order, or with an empty ID every
  // patient, the register sorted by ID and its IDs cut to 9 characters.
  void MuestraPacientes(RegistroPacientes& r, const QByteArray& idActual);
  // BuscaNombre: with an empty name every patient sorted by name; else the entries whose
  // lowered name equals the lowered typed name (rows show the name as typed) or, when none
  // does, those whose lowered name contains it.
  void BuscaNombre(RegistroPacientes& r, const QByteArray& nombre);
  void Vacia() { NumFilas = 0; }

  int Indice(const RegistroPacientes& r, int fila) const { return r.PacientesLista[fila]; }
  QByteArray TextoFila(const RegistroPacientes& r, int fila) const;

  // The ID padded with blanks to 9 characters, " - ", the name.
  static QByteArray Fila(const QByteArray& id, const QByteArray& nombre);
  // Windows-1252 text with its capitals lowered (accented ones too).
  static QByteArray Minusculas(QByteArrayView texto);

  int NumFilas = 0;
  // One ID: whether it is registered, how many rows, the name of the last one (TNombre).
  bool PacienteExiste = false;
  int NumHallados = 0;
  QByteArray NombreHallado;
  // Exact name search: the ID of the last match ("" when the search was partial or found
  // nothing).
  QByteArray IDHallado;

 private:
  void mapea(RegistroPacientes& r, int indice) { r.PacientesLista[NumFilas++] = static_cast<qint16>(indice); }
  void limpiaMapa(RegistroPacientes& r);

  QByteArray nombreTecleado_;  // rows of an exact search show it instead of the stored name
  bool exacta_ = false;
};
