#pragma once

#include "viewers/common/FormVisor.h"

// Quintar's window: the viewer shell with the disparity model and its workbook layouts.
class FormQuintar : public FormVisor {
  Q_OBJECT
 public:
  explicit FormQuintar(const QString& carpetaPrograma, QWidget* padre = nullptr);
};
