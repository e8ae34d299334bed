#pragma once

#include <QWidget>

#include "EstadoZEL.h"
#include "Resultado.h"

class QLabel;
class QTimer;

// ZEL_Test's one window. Its load stage runs in the constructor; the rest of the start-up
// runs on the first tick of RelojInicio, once the window is shown.
class FormVT : public QWidget {
  Q_OBJECT

 public:
  explicit FormVT(const QString& raiz, QWidget* padre = nullptr);

  EstadoZEL& estado() { return e_; }
  const Resultado& errorFatal() const { return fatal_; }
  bool iniciado() const { return iniciado_; }

 signals:
  void inicioTerminado();

 private slots:
  void RelojInicio_Timer();

 private:
  void Form_Load(const QString& raiz);
  void terminaConError(const Resultado& r);

  EstadoZEL e_;
  Resultado fatal_;
  bool iniciado_ = false;

  QWidget* Portada = nullptr;
  QWidget* FrmMenu = nullptr;
  QLabel* TFecha = nullptr;
  QTimer* RelojInicio = nullptr;
};
