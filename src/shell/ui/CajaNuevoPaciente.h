#pragma once

#include <QByteArray>
#include <QFrame>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The new-patient box NuevoPaciente: ID and name boxes, the add and cancel buttons, and
// the one-second notice YaEsta that the ID is already registered.
class CajaNuevoPaciente : public QFrame {
  Q_OBJECT

 public:
  explicit CajaNuevoPaciente(QWidget* padre);

  void PonColor(const QColor& fondo);
  void PonDNI2(const QByteArray& id);
  QByteArray TextoDNI2() const;
  QByteArray TextoNombre2() const;
  void LimpiaCajas();
  // The notice that the ID is already registered, for one second.
  void MuestraYaEsta();

  QGroupBox* FrmNuevo = nullptr;
  QLineEdit* DNI2 = nullptr;
  QLineEdit* Nombre2 = nullptr;
  QPushButton* CmdIncluye = nullptr;
  QPushButton* CmdCancelN = nullptr;
  QFrame* YaEsta = nullptr;
  QTimer* RelojYaesta = nullptr;

 signals:
  void dni2Intro();
  void incluyePulsado();
  void cancelaPulsado();

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;
};
