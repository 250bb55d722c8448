// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the wait cursor while an object of this type lives.
#pragma once

#include <QApplication>

namespace orvanta {

struct CursorEspera {
  CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace orvanta
