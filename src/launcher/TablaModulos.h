#pragma once

#include <QByteArray>
#include <QList>
#include <array>

#include "window/DisenoMenu.h"

// The suite's four module programs, looked for beside ZEL_Test at start-up; the logo of
// each one found stands in one column below the menu's new-patient button.
struct TablaModulos {
  static constexpr int kUltModulo = 4;            // rows 1 to 4
  static constexpr double kSeparacionFila = 120;  // between the buttons and a row of logos

  std::array<QByteArray, kUltModulo + 1> ProgramasModulo;
  std::array<QByteArray, kUltModulo + 1> CodigosModulo;
  std::array<bool, kUltModulo + 1> Hallado{};

  void llena();
  // A module is there when a file name contains ".exe" and begins with its program name
  // or its code, case counting. The program files of this system have no extension: the
  // file named exactly as the program counts too.
  void BuscaModulos(const QList<QByteArray>& ficherosRaiz);

  struct Lugar {
    int fila = 0;
    double Left = 0, Top = 0, Lado = 0;    // the square logo
    double LeftNombre = 0, TopNombre = 0;  // its name label
  };
  // The found modules in table order, from the new-patient button's place and height.
  QList<Lugar> ColocaLogos(double leftNuevo, double topNuevo, double altoNuevo) const;
  // The same column, kept clear of the menu's buttons (`rejilla`) and inside the window:
  // where it would run into them or out of the window (a narrow or low window), the logos
  // stand in a row below the buttons instead, 1.5 h apart from the new-patient button's left.
  QList<Lugar> ColocaLogos(double leftNuevo, double topNuevo, double altoNuevo,
                           const DisenoMenu::Rect& rejilla, double altoForm, double altoNombre) const;
};
