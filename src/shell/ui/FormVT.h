#pragma once

#include <QByteArray>
#include <QWidget>
#include <optional>

#include "platform/Resultado.h"
#include "platform/interfaz/PanelMensaje.h"
#include "shell/ServiciosZEL.h"
#include "window/ColoresTema.h"
#include "window/DisenoMenu.h"

class AyudaDiapositivas;
class CajaNuevoPaciente;
class PanelAgenda;
class PanelClave;
class PanelMensaje;
class PantallaGestion;
class PantallaMenu;
class PantallaPreferencias;
class QEventLoop;
class QTimer;

// ZEL_Test's one window. It owns the services, starts the program (the load stage in the
// constructor, the rest on the first tick of RelojInicio once the window is shown; the
// screens and boxes hidden at the menu once its first frame is out), and switches between its
// screens, each a page of its own built on the services it needs: the menu, patient
// management and the preferences. Above them lie the new-patient box, the PIN pad, the
// message panel and the help slides; the window leads from one to the other as the
// screens signal.
class FormVT : public QWidget {
  Q_OBJECT

 public:
  // With a place, the window is shown there (maximised) as soon as the cover is on it, and
  // the cover's first frame is out before the screens are built; without one the caller
  // shows the window.
  explicit FormVT(const QString& raiz, const QRect& lugar = QRect(), QWidget* padre = nullptr);
  ~FormVT() override;

  ServiciosZEL& servicios() { return s_; }
  const Resultado& errorFatal() const { return fatal_; }
  bool iniciado() const { return iniciado_; }

  // The way back to the menu: the menu and every panel placed by the window's size.
  void MuestraMenu();
  // The menu and every panel placed by the window's size, without showing the menu.
  void ColocaMenu();
  void OcultaAyuda();
  // The texts and slides of the language in Comunes, applied to every control.
  void AplicaIdioma();
  // The viewer of a test row (the workbook button of patient management).
  void ArrancaVisor(int prueba);

 signals:
  // The start-up is over: the menu is drawn and every screen built, or the start failed.
  void inicioTerminado();
  // The program ends with this code (main ends the event loop).
  void programaTerminado(int codigo);

 protected:
  void resizeEvent(QResizeEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private slots:
  void RelojInicio_Timer();

 private:
  enum class Pantalla { Menu, Gestion, Preferencias };

  // Step 2 of the load: the cover over the whole screen.
  void CubrePantalla();
  void MuestraCubierta(const QRect& lugar);
  void Form_Load(const QString& raiz);
  void Conecta();
  // The screens and boxes hidden at the menu are built after its first frame (or at once when the
  // examiner acts before that), each with what the start-up gave the others.
  void EsperaPrimerCuadro();
  void ConstruyeSiguiente();
  void ConstruyePantallas();
  PantallaGestion* Gestion();
  PantallaPreferencias* Preferencias();
  CajaNuevoPaciente* Nuevo();
  PanelClave* Clave();
  void ConectaGestion();
  void ConectaPreferencias();
  void ConectaNuevo();
  void ConectaClave();
  void PreparaPantalla(QWidget* pantalla, QWidget* debajoDe, QWidget* foco);
  void MuestraPantalla(Pantalla p);
  void MuestraGestion();
  void MuestraPreferencias();
  void AplicaColores();
  // Over the whole window, or over one screen's controls.
  void Pinta(const QList<Tema::Pintura>& tabla, QWidget* raiz = nullptr);
  void AplicaRotulos(const QWidget* raiz = nullptr);
  void CargaDiapositivas();
  void EjecutaMenu(int entrada);
  void Termina();
  void ArrancaModulo(int fila);
  void CompruebaPaciente();
  void AbreNuevoPaciente();
  void AbreNuevoDesdeMenu();
  bool TomaTDNI2(const QByteArray& texto);
  void TDNI2_Intro(const QByteArray& texto);
  void TDNI2_PierdeFoco(const QByteArray& texto);
  void VuelveMenu();
  void ClaveComprobada(const Resultado& grabacion);
  void CmdGrabaComandos_Click();
  void AvisaFallo(const Resultado& r);
  // With the menu alone again, the digit keys reach its key catcher; `cerrada` is the box
  // just closed, which may still hold the focus.
  void DevuelveFoco(const QWidget* cerrada);
  void terminaConError(const Resultado& r);

  ServiciosZEL s_;
  Resultado fatal_;
  bool iniciado_ = false;
  // A check of the menu's ID box is running: the focus it moves brings no second one.
  bool comprobando_ = false;

  QWidget* Portada = nullptr;
  PantallaMenu* menu_ = nullptr;
  PantallaGestion* gestion_ = nullptr;
  PantallaPreferencias* preferencias_ = nullptr;
  PanelAgenda* agenda_ = nullptr;
  CajaNuevoPaciente* nuevo_ = nullptr;
  PanelClave* clave_ = nullptr;
  PanelMensaje* mensaje_ = nullptr;
  AyudaDiapositivas* ayuda_ = nullptr;
  QTimer* RelojInicio = nullptr;
  // The cover's first frame is awaited this long at most (a display that never shows it).
  static constexpr int kEsperaCubiertaMs = 250;
  QEventLoop* esperaCubierta_ = nullptr;
  // Waits for the menu's first frame, and for the examiner's first action, while the
  // hidden screens are not built.
  QObject* esperaPantallas_ = nullptr;
  // The date box as the last layout placed it, for the calendar below it.
  DisenoMenu::Rect CFecha_;
  // The last layout, for a screen built after it.
  std::optional<DisenoMenu::Disposicion> disposicion_;
};
