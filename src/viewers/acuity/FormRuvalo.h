#pragma once

#include "viewers/common/FormVisor.h"

// Ruvalo's window: the viewer shell with the acuity model and its workbook layout. Its
// reading message has two lines, and its help picture is part of the language loading.
class FormRuvalo : public FormVisor {
  Q_OBJECT
 public:
  explicit FormRuvalo(const QString& carpetaPrograma, QWidget* padre = nullptr);

 protected:
  bool LecturaEnDosLineas() const override { return true; }
  bool AyudaConIdioma() const override { return true; }
};
