#pragma once

#include <QFrame>

#include "shell/PacienteYDoctor.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

// The report board Pizarra on the right of patient management: the heads of the result
// files of the chosen session or test, page by page, ready to print. Hidden until the
// report button opens it; its pages come with their own work.
class TableroInforme : public QFrame {
  Q_OBJECT

 public:
  TableroInforme(const SuiteInstalada& suite, PacienteYDoctor& actual, const TextosZEL& textos,
                 QWidget* padre);

 private:
  const SuiteInstalada& suite_;
  PacienteYDoctor& actual_;
  const TextosZEL& textos_;
};
