# Run as a test: fails when a source file of a logic library includes a Qt Gui or Widgets
# header. ARCHIVOS holds the files to look at, separated by "|".
string(REPLACE "|" ";" archivos "${ARCHIVOS}")
set(prohibidos "QtWidgets|QtGui|QtPrintSupport|QWidget|QApplication|QGuiApplication|QPainter|QImage|QPixmap|QColor|QFont|QPrinter|QLabel|QPushButton|QMessageBox")
set(fallos "")
foreach(a IN LISTS archivos)
  file(STRINGS "${a}" lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${prohibidos})")
  foreach(l IN LISTS lineas)
    string(APPEND fallos "${a}: ${l}\n")
  endforeach()
endforeach()
if(fallos)
  message(FATAL_ERROR "Logic code includes widget or drawing headers:\n${fallos}")
endif()
