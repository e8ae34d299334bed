#pragma once

#include <QByteArray>
#include <QObject>

// The current patient as the screens share it: its ID ("" for none) and name, whether the
// cleaned ID is not empty and registered, and how many entries the last lookup found.
// Procedures work on a copy and hand it back through PacienteYDoctor::CambiaPaciente.
struct EstadoPaciente {
  QByteArray IDActual;
  QByteArray NombreActual;
  bool IDValido = false;
  bool PacienteExiste = false;
  int NumHallados = 0;
  friend bool operator==(const EstadoPaciente&, const EstadoPaciente&) = default;
};

// What brought a change of the current patient, which tells each screen what follows from
// it: a new listing of the patient list empties the sessions and tests lists, a choice
// lists the chosen patient's sessions, and any other change of the ID leaves no list or
// report of the patient before on screen.
enum class OrigenCambio {
  MuestraPacientes,  // the list refilled from the ID box
  BuscaNombre,       // the list refilled from the name box; the ID box shows what it found
  Eleccion,          // a patient chosen in the list, or found alone by a search by ID
  SinEleccion,       // a click on the list that chose no row
  Comprobacion,      // the menu's ID box looked up (CompruebaPaciente)
  Sesiones,          // a session search marked the patient as one whose results may reopen
  Edicion,           // an update of the register begins: the report of the patient closes
  Otro,              // an ID typed, cleaned, cleared or handed over
};

struct AvisoPaciente {
  EstadoPaciente antes;
  EstadoPaciente ahora;
  OrigenCambio origen = OrigenCambio::Otro;

  bool CambiaID() const { return antes.IDActual != ahora.IDActual; }
  // The right panel shows and its first list is filled for the patient now current.
  bool AbrePanel() const { return origen == OrigenCambio::Eleccion || origen == OrigenCambio::SinEleccion; }
  // The sessions and tests lists of the patient before are emptied.
  bool VaciaListas() const {
    return origen == OrigenCambio::MuestraPacientes || origen == OrigenCambio::BuscaNombre || CambiaID();
  }
  // The report board closes and its two buttons go off.
  bool ReponeInforme() const { return AbrePanel() || VaciaListas() || origen == OrigenCambio::Edicion; }
  // The ID boxes show the current ID; a search by name shows in its box what it found.
  bool MuestraID() const { return origen != OrigenCambio::BuscaNombre || CambiaID(); }
};

// The current patient and the logged-in user, shared by every screen. The patient changes
// only through CambiaPaciente, which tells the screens; they show what stands here and
// keep no copies of their own.
class PacienteYDoctor : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  const EstadoPaciente& Paciente() const { return paciente_; }
  const QByteArray& IDActual() const { return paciente_.IDActual; }
  bool PacienteExiste() const { return paciente_.PacienteExiste; }
  int NumHallados() const { return paciente_.NumHallados; }

  // The one way the current patient changes: its fields take the new values (the ID, the
  // name, then the flags and the count), and every screen is told what came of it.
  void CambiaPaciente(const EstadoPaciente& nuevo, OrigenCambio origen = OrigenCambio::Otro);
  // The ID alone, the rest kept as it stands.
  void CambiaID(const QByteArray& id, OrigenCambio origen = OrigenCambio::Otro);

  // The last right PIN's doctor ("" for the administrator) and its caption.
  QByteArray CodigoDoctor;
  QByteArray RotuloDoctor;
  bool ClaveCorrecta = false;

  void AnunciaDoctor() { emit doctorCambiado(RotuloDoctor); }

 signals:
  void pacienteCambiado(const AvisoPaciente& aviso);
  void doctorCambiado(const QByteArray& rotulo);

 private:
  EstadoPaciente paciente_;
};
