#pragma once

#include <QAbstractListModel>

#include "patients/ListaPacientes.h"
#include "patients/RegistroPacientes.h"

// The rows of the patient list ListaID as a model over the register: a row's text is
// built when the row is drawn, so listing 32,000 patients inserts nothing.
class ModeloListaID : public QAbstractListModel {
  Q_OBJECT

 public:
  ModeloListaID(const RegistroPacientes& registro, const ListaPacientes& lista, QObject* padre)
      : QAbstractListModel(padre), registro_(registro), lista_(lista) {}

  // The rows changed (a new listing or search): the view reads them again.
  void Renueva() {
    beginResetModel();
    endResetModel();
  }
  // The same rows listed again: their texts are read again, and a click that began on one
  // of them still ends on it.
  void RefrescaTextos() {
    if (lista_.NumFilas > 0) emit dataChanged(index(0), index(lista_.NumFilas - 1));
  }

  int rowCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;

 private:
  const RegistroPacientes& registro_;
  const ListaPacientes& lista_;
};
