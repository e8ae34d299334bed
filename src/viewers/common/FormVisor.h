#pragma once

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "viewers/common/DisenoLibro.h"
#include "viewers/common/ModeloVisor.h"
#include "viewers/common/Visor.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class PanelMensaje;

// What a viewer's window is made of: its model and its workbook layout.
struct PiezasVisor {
  std::unique_ptr<ModeloVisor> modelo;
  std::unique_ptr<DisenoLibro> libro;
};

// The window that every viewer shares: buttons with hover captions, the ID filter, the
// workbook name, the list, the help picture and the message panel. The logic is the
// Visor's; this class moves values between it and the controls. Where viewers differ, it
// follows the model's description.
class FormVisor : public QWidget {
  Q_OBJECT
 public:
  FormVisor(PiezasVisor piezas, const QString& carpetaPrograma, QWidget* padre = nullptr);
  ~FormVisor() override;

  Visor& visor() { return visor_; }
  const QList<QByteArray>& lineasListado() const { return lineas_; }

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  void creaBotones();
  void creaCampos();
  void creaListado();
  void AplicaTextos();
  void ColocaControles();
  void CargaAyuda();

  void Carga_Timer();
  void LeeDatos();
  void LlenaListado();
  void AjustaLetraListado();
  void CmdImprime_Click();
  void CmdCopia_Click();
  void CmdAyuda_Click();
  void ChkSigno_Click();
  void TerminaVisor();
  // A start that cannot go on: the message over an empty window, then the end.
  void TerminaConAviso(const QString& texto);

  void MuestraTexCmd(int indice);  // -1 hides all five
  void Avisa(const QByteArray& texto1252);
  void Avisa(const QString& texto);
  bool Signo() const;
  QByteArray TextoDe(const QLineEdit* caja) const;
  // The window's picture of that name; each is parsed once and keeps what it drew at each size.
  QIcon Imagen(const QString& recurso);

  std::unique_ptr<ModeloVisor> modelo_;
  std::unique_ptr<DisenoLibro> libro_;
  Visor visor_;
  QList<QByteArray> lineas_;  // the list as shown, in Windows-1252
  QHash<QString, QIcon> imagenes_;

  QFrame* Frame1 = nullptr;
  std::array<QToolButton*, 5> Botones{};  // CmdLee, CmdImprime, CmdCopia, CmdAyuda, CmdFin
  std::array<QLabel*, 5> Image1{};
  std::array<QLabel*, 5> TexCmd{};
  QFrame* FrameID = nullptr;  // Frame4 in Quintar
  QLineEdit* ID0 = nullptr;
  QLabel* Label2 = nullptr;
  QFrame* Frame2 = nullptr;
  QLineEdit* Nombre = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* ChkSigno = nullptr;
  QLabel* Etiqueta = nullptr;
  QListWidget* Listado = nullptr;
  QLabel* Ayuda = nullptr;
  QPixmap imagenAyuda_;  // the help picture as its file holds it
  PanelMensaje* Mensaje = nullptr;
  QTimer Carga;
};

// One viewer's window: the shared window with that viewer's model and workbook layout,
// whose constructor takes the model.
template <class Modelo, class Libro>
class VentanaVisor : public FormVisor {
 public:
  explicit VentanaVisor(const QString& carpetaPrograma, QWidget* padre = nullptr)
      : FormVisor(piezas(), carpetaPrograma, padre) {}

 private:
  static PiezasVisor piezas() {
    auto modelo = std::make_unique<Modelo>();
    auto libro = std::make_unique<Libro>(*modelo);
    return {std::move(modelo), std::move(libro)};
  }
};
