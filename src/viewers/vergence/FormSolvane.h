#pragma once

#include "viewers/common/FormVisor.h"

// Solvane's window: the viewer shell with the vergence model and its workbook layout.
class FormSolvane : public FormVisor {
  Q_OBJECT
 public:
  explicit FormSolvane(const QString& carpetaPrograma, QWidget* padre = nullptr);
};
