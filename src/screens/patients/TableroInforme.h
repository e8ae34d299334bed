#pragma once

#include <QFrame>
#include <QImage>

#include "launcher/SuiteInstalada.h"
#include "patients/EstadoPizarra.h"
#include "patients/InformeResultados.h"
#include "patients/PacienteYDoctor.h"
#include "preferences/PreferenciasZEL.h"
#include "window/DisenoMenu.h"
#include "window/MensajesZEL.h"
#include "window/TextosZEL.h"

class QPushButton;
class QScrollBar;

// The report board Pizarra on the right of patient management: the heads of the result
// files of the chosen session or test, page by page, drawn into an image; the page button
// and the mouse turn the pages, and the page shown can be printed. A change of the current
// patient that resets the report closes it.
class TableroInforme : public QFrame {
  Q_OBJECT

 public:
  TableroInforme(const SuiteInstalada& suite, PacienteYDoctor& actual, const PreferenciasZEL& preferencias,
                 const TextosZEL& textos, MensajesZEL& mensajes, QWidget* padre);

  // A report of patient `id` built by the sessions panel, shown from page 1 with the board's
  // top there, clear of the report and print buttons.
  void Abre(const InformeResultados& informe, const QByteArray& id, bool porSesiones,
            const QByteArray& fechaSesion, double top, const DisenoMenu::Rect& botones);
  void Cierra();
  // Places the board and draws page n.
  void MuestraPagina(int n);
  // Prints the page shown and says so; a failure is told in a message box.
  void ImprimePagina();

  // The page as drawn; on a low board taller than the board, which then scrolls.
  const QImage& imagen() const { return imagen_; }
  const InformeResultados& informe() const { return informe_; }

 signals:
  // How an event of the board left the report and print buttons.
  void botonesCambiados(const EstadoPizarra::Estado& e);

 protected:
  void paintEvent(QPaintEvent* ev) override;
  void mousePressEvent(QMouseEvent* ev) override;
  void wheelEvent(QWheelEvent* ev) override;

 private:
  void Avanza(EstadoPizarra::Evento e);

  const PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
  MensajesZEL& mensajes_;
  InformeResultados informe_;
  QByteArray id_;  // the patient whose report it is
  bool porSesiones_ = false;
  QByteArray fechaSesion_;
  double top_ = 0;
  DisenoMenu::Rect botones_;
  QImage imagen_;
  QPushButton* CmdPagina = nullptr;
  QScrollBar* Desplaza = nullptr;  // shown when the drawing is taller than the board
};
