#pragma once

#include <QFrame>
#include <array>
#include <cstdint>

#include "launcher/SuiteInstalada.h"
#include "preferences/PreferenciasZEL.h"
#include "window/DisenoMenu.h"
#include "window/TextosZEL.h"

class QLabel;
class QPushButton;

// The month calendar Agenda that opens below the menu's date box: today's month with today
// marked, Sundays and the holidays in red, the time of opening and the buttons to step
// through the months. A click anywhere on it closes it.
class PanelAgenda : public QFrame {
  Q_OBJECT

 public:
  PanelAgenda(const SuiteInstalada& suite, const TextosZEL& textos, const PreferenciasZEL& preferencias,
              QWidget* ventana);

  // Opens the calendar at today's month under the date box (in the window's twips), or
  // closes it when it is open.
  void MuestraAgenda(const DisenoMenu::Rect& CFecha);
  // Draws AnioAgenda / MesAgenda in the current language, open or not.
  void DibujaMes();

  std::int16_t DiaAgenda = 0, MesAgenda = 0, AnioAgenda = 0;
  bool SemanaDomingo = false;

 protected:
  void mousePressEvent(QMouseEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void PasaMes(int paso);

  const SuiteInstalada& suite_;
  const TextosZEL& textos_;
  const PreferenciasZEL& preferencias_;
  QLabel* LblHora = nullptr;
  QFrame* FrmCalendar = nullptr;
  QPushButton* CmdMesMenos = nullptr;
  QPushButton* CmdMesMas = nullptr;
  QLabel* LblMes = nullptr;
  QWidget* MesP = nullptr;
  std::array<QLabel*, 7> LblS{};
  std::array<QLabel*, 31> Dias{};  // Dias[d - 1] is day d
};
