/*
 * Builds Mardel's window by giving the viewer shell a CSF model and a workbook layout that reads
 * from that same model, then puts placeholder texts in two widgets.
 */
#include "viewers/contrast/FormMardel.h"

#include <QLabel>
#include <QLineEdit>

#include "viewers/contrast/LibroMardel.h"
#include "viewers/contrast/ModeloMardel.h"

namespace {

PiezasVisor piezasMardel() {
  auto modelo = std::make_unique<ModeloMardel>();
  // The layout keeps a reference to the model; moving the unique_ptr only hands on ownership of
  // the same object, so that reference stays valid inside PiezasVisor.
  auto libro = std::make_unique<LibroMardel>(*modelo);
  return {std::move(modelo), std::move(libro), QStringLiteral("FormMardel")};
}

}  // namespace

FormMardel::FormMardel(const QString& carpetaPrograma, QWidget* padre)
    : FormVisor(piezasMardel(), carpetaPrograma, padre) {
  // What the window shows until the language texts replace it.
  if (auto* etiqueta = findChild<QLabel*>(QStringLiteral("Etiqueta")))
    etiqueta->setText(QStringLiteral("CSF"));
  if (auto* nombre = findChild<QLineEdit*>(QStringLiteral("Nombre")))
    nombre->setText(QStringLiteral("DatosCSF"));
}
