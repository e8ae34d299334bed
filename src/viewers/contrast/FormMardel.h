#pragma once

#include "viewers/common/FormVisor.h"

// Mardel's window: the viewer shell with the contrast-sensitivity model and its workbook
// layout.
class FormMardel : public FormVisor {
  Q_OBJECT
 public:
  explicit FormMardel(const QString& carpetaPrograma, QWidget* padre = nullptr);
};
