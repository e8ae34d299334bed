#pragma once

// A header no target lists, with a drawing header in it.
#include <QtCore/QByteArray>
#include <QtGui/QBrush>
