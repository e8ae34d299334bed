#pragma once

#include <QByteArray>
#include <QObject>

// The current patient and the logged-in user, shared by every screen. The logic sets the
// members on its way; Anuncia* tells the screens, whose ID boxes and user captions then
// show what stands here. The screens keep no copies of their own.
class PacienteYDoctor : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The current patient: its ID ("" for none) and name, whether the cleaned ID is not
  // empty and registered, and how many entries the last lookup found.
  QByteArray IDActual;
  QByteArray NombreActual;
  bool IDValido = false;
  bool PacienteExiste = false;
  int NumHallados = 0;

  // The last right PIN's doctor ("" for the administrator) and its caption.
  QByteArray CodigoDoctor;
  QByteArray RotuloDoctor;
  bool ClaveCorrecta = false;

  // The ID that the ID boxes show since the last announcement.
  const QByteArray& IDMostrado() const { return mostrado_; }

  void AnunciaPaciente();
  void AnunciaDoctor() { emit doctorCambiado(RotuloDoctor); }

 signals:
  void pacienteCambiado(const QByteArray& id);
  void doctorCambiado(const QByteArray& rotulo);

 private:
  QByteArray mostrado_;
};
