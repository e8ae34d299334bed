#pragma once

#include <QFrame>
#include <QListWidget>
#include <array>

#include "launcher/SuiteInstalada.h"
#include "patients/DisenoGestion.h"
#include "patients/EstadoPizarra.h"
#include "patients/InformeResultados.h"
#include "patients/PacienteYDoctor.h"
#include "patients/PacientesYDiario.h"
#include "patients/SesionesPaciente.h"
#include "platform/Resultado.h"
#include "platform/interfaz/ListaElegible.h"
#include "preferences/PreferenciasZEL.h"
#include "window/TextosZEL.h"

class CuadroImagen;
class QLabel;
class QPushButton;

// The right panel FrmGestion of patient management: the sessions and tests of the current
// patient, in the sessions view or the tests view, found in the result folders by their
// names; a click on one result reopens it in its test's program; the report and print
// buttons of the board and the viewer button of the chosen test. It follows the current
// patient alone: a patient chosen is listed; a new listing of the patients, or any other
// patient made current, empties the lists and closes the report.
class PanelSesiones : public QFrame {
  Q_OBJECT

 public:
  PanelSesiones(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                const PreferenciasZEL& preferencias, const TextosZEL& textos, QWidget* padre);

  void Abre(const DisenoGestion::Disposicion& d);

  // The lists emptied, with the link rows that their clicks would reopen.
  void VaciaListas();
  // The board closed and both its buttons off.
  void ReponeInforme();
  // The board's buttons as an event of the board left them.
  void PonBotones(const EstadoPizarra::Estado& e);
  // The report and print hints hidden, as a move over the panel hides them.
  void OcultaRotulos();

  void CambiaModoLista();
  void BuscaSesiones();
  void BuscaPruebasSesion();
  void BuscaPruebas();
  void BuscaSesionesPrueba();

 signals:
  // The viewer of a test row (the workbook button).
  void visorPedido(int prueba);
  // A test's program could not be started to reopen a result.
  void arranqueFallido(const Resultado& r);
  // The report built for the board, to be shown from page 1: its patient, the board's top
  // here and the place of the report and print buttons, which the board leaves free.
  void informePedido(const InformeResultados& informe, const QByteArray& id, bool porSesiones,
                     const QByteArray& fechaSesion, double top, const DisenoMenu::Rect& botones);
  void informeCerrado();
  void impresionPedida();
  void ayudaOcultada();

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;
  // Over the panel itself the report and print hints go.
  void mouseMoveEvent(QMouseEvent* ev) override;

 private:
  // The right panel's part of a change of the current patient.
  void SiguePaciente(const AvisoPaciente& aviso);
  void CmdCambio_Click(int indice);
  void ListaSesiones_Click(int fila);
  void ListaPruebas_Click(int fila);
  void Lbl_Click(int indice);
  void CmdInforme_Click();
  void CmdPrinter_Click();
  void Reabre(int fila);
  void Llena(QListWidget* lista, const QList<QByteArray>& lineas);
  // A results folder that could not be listed by the last search is named in a message.
  void AvisaCarpetas();
  QByteArray Texto(const char* es, const char* en) const;

  const SuiteInstalada& suite_;
  PacienteYDoctor& actual_;
  const PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
  bool pizarraAbierta_ = false;
  int pagina_ = 1;
  int numPaginas_ = 1;
  std::array<QLabel*, 13> LbM{};  // 8, 9 and 12
  bool PorSesiones = false;
  SesionesPaciente Sesiones;

  ListaElegible<QListWidget>* ListaSesiones = nullptr;
  ListaElegible<QListWidget>* ListaPruebas = nullptr;
  std::array<QPushButton*, 2> CmdCambio{};
  std::array<QLabel*, 3> Lbl{};  // 1 and 2
  CuadroImagen* CmdExcel = nullptr;
  CuadroImagen* CmdInforme = nullptr;
  CuadroImagen* CmdPrinter = nullptr;
};
