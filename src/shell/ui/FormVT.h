#pragma once

#include <QByteArray>
#include <QWidget>

#include "platform/Resultado.h"
#include "platform/interfaz/PanelMensaje.h"
#include "shell/EstadoZEL.h"

class AyudaDiapositivas;
class CajaNuevoPaciente;
class PanelClave;
class PantallaGestion;
class PantallaMenu;
class QTimer;

// ZEL_Test's one window. Its load stage runs in the constructor; the rest of the start-up
// runs on the first tick of RelojInicio, once the window is shown. Its screens are page
// widgets of their own (the menu, the screens behind the PIN pad), shown by one switch;
// the PIN pad, the new-patient box, the message panel and the help slides lie above them.
class FormVT : public QWidget {
  Q_OBJECT

 public:
  explicit FormVT(const QString& raiz, QWidget* padre = nullptr);

  EstadoZEL& estado() { return e_; }
  const Resultado& errorFatal() const { return fatal_; }
  bool iniciado() const { return iniciado_; }

  // What every screen uses.
  void MuestraMenu();
  // A notice in the message panel; one closed by its caller is hidden by the caller.
  void MuestraMensaje(const QByteArray& texto, PanelMensaje::Cierre cierre = PanelMensaje::Cierre::Reloj);
  void MuestraMensaje(const QByteArray& arriba, const QByteArray& abajo,
                      PanelMensaje::Cierre cierre = PanelMensaje::Cierre::Reloj);
  void OcultaAyuda();
  void AplicaIdioma();
  void MuestraGestion();
  void MuestraPreferencias();
  // The viewer of a test row (the workbook button of patient management).
  void ArrancaVisor(int prueba);

  // Entry i chosen by a click or a digit key.
  void EligeEntrada(int entrada);

 signals:
  void inicioTerminado();
  // The program ends with this code (main ends the event loop).
  void programaTerminado(int codigo);

 protected:
  void resizeEvent(QResizeEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private slots:
  void RelojInicio_Timer();

 private:
  enum class Pantalla { Menu, Gestion };

  void Form_Load(const QString& raiz);
  void Conecta();
  void MuestraPantalla(Pantalla p);
  void AplicaColores();
  void AplicaRotulos();
  void CargaDiapositivas();
  void MuestraLogos();
  void EjecutaMenu(int entrada);
  void Termina();
  void ArrancaModulo(int fila);
  void CompruebaPaciente();
  void AbreNuevoPaciente();
  void Label10_Click();
  void DNI2_Intro();
  void CmdIncluye_Click();
  void CmdCancelN_Click();
  void TDNI2_Intro();
  void TDNI2_PierdeFoco();
  void VuelveMenu();
  void ClaveComprobada(const Resultado& grabacion);
  void CmdGrabaComandos_Click();
  void PonIDEnCajas();
  void AvisaFallo(const Resultado& r);
  void terminaConError(const Resultado& r);
  QList<QWidget*> Controles(const QByteArray& nombre);

  EstadoZEL e_;
  Resultado fatal_;
  bool iniciado_ = false;
  bool comprobando_ = false;
  // The ID box of patient management, whose text the menu keeps in step with its own.
  QByteArray textoTDNI_;

  QWidget* Portada = nullptr;
  PantallaMenu* menu_ = nullptr;
  PantallaGestion* gestion_ = nullptr;
  CajaNuevoPaciente* nuevo_ = nullptr;
  PanelClave* clave_ = nullptr;
  PanelMensaje* mensaje_ = nullptr;
  AyudaDiapositivas* ayuda_ = nullptr;
  QTimer* RelojInicio = nullptr;
};
