#include "FormQuintar.h"

#include "LibroQuintar.h"
#include "ModeloQuintar.h"

namespace {

PiezasVisor piezasQuintar() {
  auto modelo = std::make_unique<ModeloQuintar>();
  auto libro = std::make_unique<LibroQuintar>(*modelo);
  return {std::move(modelo), std::move(libro), QStringLiteral("FormQuintar")};
}

}  // namespace

FormQuintar::FormQuintar(const QString& carpetaPrograma, QWidget* padre)
    : FormVisor(piezasQuintar(), carpetaPrograma, padre) {}
