// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's Spanish: its dialogs and context menus
// from Qt's translation, key names as the Spanish keyboard labels them
// («Ctrl+Mayús+S», «Ctrl+Intro», «Supr») and «archivo» where Qt says
// «fichero».
#pragma once

#include <QString>

namespace orvanta {

// Installs the translators on the running application, once (later calls
// do nothing). The program calls it at start-up and every window before it
// builds its menus, so that any program showing a window (the tests too)
// shows the same texts.
void InstalarTraducciones();

// The Spanish spelling of a key or modifier name of Qt's shortcut texts
// («Shift» -> «Mayús»); empty for a name it leaves to Qt's translation.
QString NombreTecla(const QString& nombreQt);

}  // namespace orvanta
